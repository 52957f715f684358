// Drop shadows on the screen: a key's shadow must not be cut off by the edge of
// its keypad (a cut shadow leaves hard-edged fragments around the pad), typing
// leaves on the screen what a fresh paint of the page shows, and the
// over-temperature image really goes and comes on screen while it blinks.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "keyboard.h"
#include "message_handler.h"
#include "panelfixture.h"
#include "popupTempWarning.h"
#include "testfiles.h"

#include <QGraphicsDropShadowEffect>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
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

    // Keys of the name page's keyboard, tapped one after the other: what is on
    // the screen afterwards (painted piece by piece as keys went down and up)
    // is what the whole window painted afresh shows.
    void typingLeavesNoShadowBehind()
    {
        w->GetMessageHandler()->HandleMessage(testenv::furnaceMessage({"guistate==16"}));
        settle();
        auto* namePage = w->findChild<QWidget*>("page_save");
        QVERIFY(namePage);
        qobject_cast<QStackedWidget*>(namePage->parentWidget())->setCurrentWidget(namePage);
        settle();
        auto* keyboard = w->findChild<GlobalElements::Keyboard*>("widget_keyboard");
        QVERIFY(keyboard && keyboard->isVisible());
        for (const char* key : {"shift", "Q", "A", "Y", "2", "P", "L", "M", "0", "del", "X", "US", "K", "CS"}) {
            auto* button = keyboard->findChild<QPushButton*>(QStringLiteral("pushButton_") + key);
            QVERIFY2(button, key);
            QTest::mousePress(button, Qt::LeftButton);
            settle();
            QTest::mouseRelease(button, Qt::LeftButton);
            settle();
        }
        const QRect area(keyboard->mapTo(w, QPoint(-20, -20)), keyboard->size() + QSize(40, 40));
        const QImage shown = w->screen()->grabWindow(w->winId()).toImage().copy(area).convertToFormat(QImage::Format_RGB32);
        w->repaint();
        const QImage fresh = w->screen()->grabWindow(w->winId()).toImage().copy(area).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.size(), fresh.size());
        QStringList differing;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                const QColor a = shown.pixelColor(x, y), b = fresh.pixelColor(x, y);
                if (qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue()) > 6
                    && differing.size() < 10)
                    differing << QString("(%1,%2)").arg(x + area.x()).arg(y + area.y());
            }
        }
        QVERIFY2(differing.isEmpty(), qPrintable("stale pixels at " + differing.join(' ')));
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
