// Failures on the main window: severity symbols, error lists, the dated
// history on the failure list page, withdrawal, clearing and the failure popup.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "button.h"
#include "iconbutton.h"
#include "message_handler.h"
#include "panelfixture.h"
#include "popupDeleteFailureList.h"
#include "popupfailure.h"
#include "testfiles.h"

#include <QPushButton>
#include <QtTest>

using namespace fenra;
using P = GlobalElements::Pageinterface;

namespace {
using testenv::furnaceMessage;
// Wraps the key==value items into a furnace message using the shared test helper.
QString message(const QStringList& items) { return furnaceMessage(items); }

// Compares the icon with the image file, both rendered at 32x32. An empty path requires a null
// icon. An icon that renders nothing never matches.
bool sameImage(const QIcon& icon, const QString& path)
{
    if (path.isEmpty())
        return icon.isNull();
    const QSize size(32, 32);
    const QImage shown = icon.pixmap(size).toImage();
    return !shown.isNull() && shown == QIcon(path).pixmap(size).toImage();
}
} // namespace

// Drives failure reports through the main window's message handler and checks every place that
// shows them.
class TestFailures : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void severity_data();
    void severity();
    void historyLines();
    void withdrawal();
    void clearing();
    void cancelKeepsEverything();
    void failurePopupShowsProcessErrors();

private:
    // Returns the handler's reply bytes, which severity() checks for the acknowledgement.
    QByteArray feed(const QStringList& items) { return w->GetMessageHandler()->HandleMessage(message(items)); }
    // Everything the operator can see of the error list.
    void verifyNothingShown();
    // The first push button inside the process-error widget, which is the button that opens the
    // failure popup.
    QPushButton* processInfo() const { return ui->widget_processErrorInfo->findChild<QPushButton*>(); }

    testenv::PanelFixture* fixture = nullptr;
    Mainwindow::MainWindow* w = nullptr;
    Mainwindow::Ui::MainWindow* ui = nullptr;
    // The failures of the firing (built with the first failure; null before).
    Popups::PopupFailure* popup() const { return w->findChild<Popups::PopupFailure*>(); }
};

// Each test gets a new fixture and window. The date and time fed here stamp every history line as
// "31.01.2024, 14:05". ResetRequest drops any requests made so far, so Requests() later shows only
// the test's own.
void TestFailures::init()
{
    fixture = new testenv::PanelFixture;
    w = new Mainwindow::MainWindow;
    ui = w->GetForm();
    feed({QStringLiteral("date==20240131"), QStringLiteral("time==1405")});
    w->GetMessageHandler()->ResetRequest();
}

void TestFailures::cleanup()
{
    // The window is deleted before the fixture, the reverse of the order they were made.
    delete w;
    delete fixture;
}

// Both symbol buttons, both lists and the process-error widget are hidden. The popup button is
// disabled and neither button has an icon.
void TestFailures::verifyNothingShown()
{
    QVERIFY(ui->pushButton_info->isHidden());
    QVERIFY(ui->textEdit_test->isHidden());
    QVERIFY(ui->pushButton_infoMainMenu->isHidden());
    QVERIFY(ui->textEdit_mainMenu->isHidden());
    QVERIFY(ui->widget_processErrorInfo->isHidden());
    QVERIFY(!processInfo()->isEnabled());
    QVERIFY(ui->pushButton_info->icon().isNull());
    QVERIFY(ui->pushButton_infoMainMenu->icon().isNull());
}

void TestFailures::severity_data()
{
    QTest::addColumn<QStringList>("reports");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("list");

    QTest::newRow("severe") << QStringList{"E12"} << ":/Failure/schwer.png" << "E12\n";
    QTest::newRow("medium") << QStringList{"W104"} << ":/Failure/mittel.png" << "W104\n";
    QTest::newRow("information") << QStringList{"I2051"} << ":/Failure/info.png" << "I2051\n";
    QTest::newRow("medium beats information") << QStringList{"I2051", "W104"} << ":/Failure/mittel.png"
                                              << "W104\nI2051\n";
    QTest::newRow("severe beats both") << QStringList{"I2051", "W104", "E12"} << ":/Failure/schwer.png"
                                       << "E12\nW104\nI2051\n";
    // A single report "E12,I2051" lists I2051 above E12, so codes within one report also go newest
    // first. The icon still comes from E12, the worst code.
    QTest::newRow("worst found behind a lesser one") << QStringList{"E12,I2051"} << ":/Failure/schwer.png"
                                                     << "I2051\nE12\n";
    QTest::newRow("six characters have no level") << QStringList{"ABCDEF"} << "" << "ABCDEF\n";
    QTest::newRow("two characters have no level") << QStringList{"E1"} << "" << "E1\n";
    // "W104,,", split at commas, gives W104 and two empty codes. Newest first, that is
    // "\n\nW104\n". The icon comes from W104, since empty codes have no level.
    QTest::newRow("empty codes are skipped") << QStringList{"W104,,"} << ":/Failure/mittel.png" << "\n\nW104\n";
}

void TestFailures::severity()
{
    QFETCH(QStringList, reports);
    QFETCH(QString, icon);
    QFETCH(QString, list);

    for (const QString& codes : reports)
        QCOMPARE(feed({QStringLiteral("error==") + codes}).mid(1, 3), QByteArray("ack"));

    QVERIFY(!ui->pushButton_info->isHidden());
    QVERIFY(!ui->textEdit_test->isHidden());
    QVERIFY(!ui->pushButton_infoMainMenu->isHidden());
    QVERIFY(!ui->textEdit_mainMenu->isHidden());
    QVERIFY(!ui->widget_processErrorInfo->isHidden());
    QVERIFY(processInfo()->isEnabled());
    QVERIFY(sameImage(ui->pushButton_info->icon(), icon));
    QVERIFY(sameImage(ui->pushButton_infoMainMenu->icon(), icon));
    const QString style = icon.isEmpty() ? QString() : QStringLiteral("background-image: url(%1);").arg(icon);
    // The process-error widget shows the same icon as its background image, or no style at all.
    QCOMPARE(ui->widget_processError->styleSheet(), style);
    QCOMPARE(ui->textEdit_test->toPlainText(), list);
    QCOMPARE(ui->textEdit_mainMenu->toPlainText(), list);
    // The failure popup holds the same list as both text views.
    QCOMPARE(popup()->FailurePopupText(), list);
}

void TestFailures::historyLines()
{
    feed({QStringLiteral("error==E12,W104")});
    // Each code gets its own history line, stamped with the date and time from init, newest first.
    QCOMPARE(ui->textEdit_FailureList->toPlainText(),
             QStringLiteral("31.01.2024, 14:05: W104\n31.01.2024, 14:05: E12\n"));
    QCOMPARE(ui->textEdit_test->toPlainText(), QStringLiteral("W104\nE12\n"));

    // Later reports go on top with their own time; codes are shown as they come,
    // never read as markup.
    feed({QStringLiteral("time==1510"), QStringLiteral("error==<b>I2051</b>")});
    QCOMPARE(ui->textEdit_FailureList->toPlainText(),
             QStringLiteral("31.01.2024, 15:10: <b>I2051</b>\n31.01.2024, 14:05: W104\n31.01.2024, 14:05: E12\n"));
    QCOMPARE(ui->textEdit_test->toPlainText(), QStringLiteral("<b>I2051</b>\nW104\nE12\n"));

    // Two commas in a row give an empty line.
    ui->textEdit_FailureList->clear();
    // "E12,,W104" gives three history lines. The middle one has the stamp and nothing after it.
    feed({QStringLiteral("error==E12,,W104")});
    QCOMPARE(ui->textEdit_FailureList->toPlainText(),
             QStringLiteral("31.01.2024, 15:10: W104\n31.01.2024, 15:10: \n31.01.2024, 15:10: E12\n"));
}

void TestFailures::withdrawal()
{
    feed({QStringLiteral("error==E12")});
    feed({QStringLiteral("error==W104")});
    feed({QStringLiteral("error==E12")});
    const QString history = ui->textEdit_FailureList->toPlainText();
    // The repeated E12 is listed twice, newest first.
    QCOMPARE(ui->textEdit_test->toPlainText(), QStringLiteral("E12\nW104\nE12\n"));

    // One withdrawal removes one of two equal codes.
    feed({QStringLiteral("reseterror==E12")});
    QCOMPARE(ui->textEdit_test->toPlainText(), QStringLiteral("W104\nE12\n"));
    // One E12 is still listed, so the symbol stays severe.
    QVERIFY(sameImage(ui->pushButton_info->icon(), QStringLiteral(":/Failure/schwer.png")));

    // A code that is not listed changes nothing.
    feed({QStringLiteral("reseterror==X999")});
    QCOMPARE(ui->textEdit_test->toPlainText(), QStringLiteral("W104\nE12\n"));

    feed({QStringLiteral("reseterror==E12")});
    // With both E12 gone, only W104 remains and the symbol drops to medium.
    QVERIFY(sameImage(ui->pushButton_info->icon(), QStringLiteral(":/Failure/mittel.png")));
    QCOMPARE(ui->widget_processError->styleSheet(), QStringLiteral("background-image: url(:/Failure/mittel.png);"));

    feed({QStringLiteral("reseterror==W104")});
    verifyNothingShown();
    // The history keeps every report.
    QCOMPARE(ui->textEdit_FailureList->toPlainText(), history);
    // Three reports gave three history lines.
    QCOMPARE(history.count(QLatin1Char('\n')), 3);
}

void TestFailures::clearing()
{
    feed({QStringLiteral("error==E12,W104")});
    // Any request made while going to the failure list page is cleared, so Requests() below shows
    // only the clear.
    w->Statemachine(P::page_FailureList);
    w->GetMessageHandler()->ResetRequest();

    // (the question is built when it is first asked)
    bool wasOpen = false;
    // The emit below does not return until the question closes. The click therefore has to be
    // queued before the emit, to run while the question is open.
    QTimer::singleShot(0, w, [&] {
        auto* confirm = w->findChild<Popups::PopupDeleteFailureList*>();
        wasOpen = confirm && !confirm->isHidden();
        // OK confirms the clear.
        QTest::mouseClick(confirm->findChild<QPushButton*>(QStringLiteral("pushButton_OKDel")), Qt::LeftButton);
        confirm->close(); // never leave the modal loop running
    });
    emit ui->widget_deleteFailureList->SignalButtonClicked(P::page_None);
    QVERIFY(wasOpen);
    auto* confirm = w->findChild<Popups::PopupDeleteFailureList*>();
    QVERIFY(confirm->isHidden());

    QVERIFY(ui->textEdit_FailureList->toPlainText().isEmpty());
    QVERIFY(ui->textEdit_test->toPlainText().isEmpty());
    QVERIFY(ui->textEdit_mainMenu->toPlainText().isEmpty());
    QVERIFY(popup()->FailurePopupText().isEmpty());
    verifyNothingShown();
    // Confirming sends exactly one request, deletefailurelist, to the furnace.
    QCOMPARE(w->GetMessageHandler()->Requests(), QStringList{QStringLiteral("deletefailurelist")});

    // The errors of the running firing come back with the next report.
    feed({QStringLiteral("error==I2051")});
    QCOMPARE(ui->textEdit_test->toPlainText(), QStringLiteral("I2051\n"));
    // The popup shows the process list, which still held W104 and E12, with the new code on top.
    // The history holds only the new line, still stamped 14:05.
    QCOMPARE(popup()->FailurePopupText(), QStringLiteral("I2051\nW104\nE12\n"));
    QCOMPARE(ui->textEdit_FailureList->toPlainText(), QStringLiteral("31.01.2024, 14:05: I2051\n"));
}

void TestFailures::cancelKeepsEverything()
{
    feed({QStringLiteral("error==E12")});
    const QString history = ui->textEdit_FailureList->toPlainText();
    w->GetMessageHandler()->ResetRequest();
    // The queued click presses the question's cancel button, pushButton_XDel.
    QTimer::singleShot(0, w, [&] {
        auto* confirm = w->findChild<Popups::PopupDeleteFailureList*>();
        QTest::mouseClick(confirm->findChild<QPushButton*>(QStringLiteral("pushButton_XDel")), Qt::LeftButton);
        confirm->close();
    });
    emit ui->widget_deleteFailureList->SignalButtonClicked(P::page_None);
    QVERIFY(w->findChild<Popups::PopupDeleteFailureList*>()->isHidden());
    QCOMPARE(ui->textEdit_FailureList->toPlainText(), history);
    QCOMPARE(ui->textEdit_test->toPlainText(), QStringLiteral("E12\n"));
    // Cancelling sends no request and leaves the history and the list unchanged.
    QVERIFY(w->GetMessageHandler()->Requests().isEmpty());
}

void TestFailures::failurePopupShowsProcessErrors()
{
    // One report "W104,E12" puts E12 on top.
    feed({QStringLiteral("error==W104,E12")});
    QString shown;
    QTimer::singleShot(0, w, [&] {
        // Records the popup's text if the popup is open when the queued call runs, and "not open"
        // otherwise.
        shown = !popup()->isHidden() ? popup()->FailurePopupText() : QStringLiteral("not open");
        if (auto* ok = popup()->findChild<QPushButton*>(QStringLiteral("widget_processInfoOK")))
            QTest::mouseClick(ok, Qt::LeftButton);
        // If OK did not close the popup, the test fails and the popup is closed so the test does
        // not hang.
        if (!popup()->isHidden()) {
            shown = QStringLiteral("OK button did not close the popup");
            popup()->close();
        }
    });
    // The check is queued first because the popup is expected to be open once this click returns
    // to the event loop.
    QTest::mouseClick(processInfo(), Qt::LeftButton);
    QCOMPARE(shown, QStringLiteral("E12\nW104\n"));
    QVERIFY(popup()->isHidden());
}

QTEST_MAIN(TestFailures)
#include "tst_failures.moc"
