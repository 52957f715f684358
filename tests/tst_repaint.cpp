// Drop shadows on the screen: a key's shadow must not be cut off by the edge of
// its keypad (a cut shadow leaves hard-edged fragments around the pad), and the
// over-temperature image really goes and comes on screen while it blinks.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "message_handler.h"
#include "panelfixture.h"
#include "popupTempWarning.h"
#include "testfiles.h"

#include <QGraphicsDropShadowEffect>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtTest>

using namespace fenra;

namespace {
void settle()
{
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        QTest::qWait(10);
    }
}
} // namespace

class TestRepaint : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        fixture = new testenv::PanelFixture;
        w = new Mainwindow::MainWindow;
        w->resize(800, 480);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
    }
    void cleanup()
    {
        delete w;
        delete fixture;
    }

    void keyShadowsInsideTheirPad_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("pad");
        QTest::newRow("PIN pad") << "8" << "widget_numpad";
        QTest::newRow("editor number pad") << "16" << "widget_numPad";
    }
    void keyShadowsInsideTheirPad()
    {
        QFETCH(QString, page);
        QFETCH(QString, pad);
        w->GetMessageHandler()->HandleMessage(testenv::furnaceMessage({"guistate==" + page}));
        settle();
        auto* keypad = w->findChild<QWidget*>(pad);
        QVERIFY(keypad && keypad->isVisible());
        const QList<QPushButton*> keys = keypad->findChildren<QPushButton*>();
        QCOMPARE(keys.size(), 13);
        for (QPushButton* key : keys) {
            auto* shadow = qobject_cast<QGraphicsDropShadowEffect*>(key->graphicsEffect());
            QVERIFY2(shadow, qPrintable(key->objectName()));
            const QRect drawn = shadow->boundingRectFor(QRectF(key->geometry())).toAlignedRect();
            QVERIFY2(keypad->rect().contains(drawn), qPrintable(key->objectName()));
        }
    }

    // What the screen shows at the middle of the warning image while it blinks.
    void warningImageBlinksOnScreen()
    {
        auto* h = w->GetMessageHandler();
        h->HandleMessage(testenv::furnaceMessage({"guistate==3"}));
        h->HandleMessage(testenv::furnaceMessage({"dooropen", "temp==700"}));
        auto* warning = w->findChild<Popups::PopupTempWarning*>();
        QVERIFY(warning && warning->isVisible());
        const_cast<QTimer*>(warning->BlinkTimer())->stop(); // stepped by hand
        auto* view = warning->findChild<QWidget*>("graphicsView");
        const QPoint middle = view->mapTo(w, view->rect().center());
        auto shownColour = [&] {
            settle();
            return w->screen()->grabWindow(w->winId()).toImage().pixelColor(middle);
        };
        const QColor white(Qt::white);
        QVERIFY(shownColour() != white);
        for (int i = 0; i < 4; ++i) {
            QMetaObject::invokeMethod(warning, "SlotToggleGraphic");
            QCOMPARE(shownColour() == white, i % 2 == 0);
        }
        h->HandleMessage(testenv::furnaceMessage({"doorclosed"}));
        QVERIFY(!warning->isVisible());
    }

private:
    testenv::PanelFixture* fixture = nullptr;
    Mainwindow::MainWindow* w = nullptr;
};

QTEST_MAIN(TestRepaint)
#include "tst_repaint.moc"
