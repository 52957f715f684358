// What the operator sees stays true: the error list after a self-test, the
// failure history, the process page at and after the end of a firing, the
// delayed start, the over-temperature warning over a firing, the door button the
// furnace asks for, and the time left and step of a firing.
//
// The furnace's messages go through the message handler as they arrive on the
// serial line; the operator's taps go to the widgets of the shown main window.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "button.h"
#include "devicesettings.h"
#include "displayelementicon.h"
#include "errorhandler.h"
#include "iconbutton.h"
#include "message_handler.h"
#include "panelfixture.h"
#include "popupStop.h"
#include "popupTempWarning.h"
#include "program.h"
#include "program_handler.h"
#include "testenv.h"
#include "testfiles.h"
#include "timerpopup.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QtTest>

using namespace fenra;
using P = GlobalElements::Pageinterface;
using GlobalElements::Iconbutton;
using GlobalElements::Program;

namespace {
QPushButton* inner(QWidget* b) { return b->findChild<QPushButton*>(); }
void tap(QWidget* b) { QTest::mouseClick(inner(b), Qt::LeftButton); }
QString shown(const GlobalElements::DisplayElementIcon* e) { return e->GetText().trimmed(); }

bool sameImage(const QIcon& icon, const QString& path)
{
    const QSize size(32, 32);
    return !icon.isNull() && icon.pixmap(size).toImage() == QIcon(path).pixmap(size).toImage();
}

Popups::TimerPopup* timerPopup()
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<Popups::TimerPopup*>(top))
            return p;
    return nullptr;
}

// Confirms the stop popup as soon as it is on screen (it runs its own event loop).
void confirmStopWhenShown(QWidget* window)
{
    auto* poll = new QTimer(window);
    QObject::connect(poll, &QTimer::timeout, window, [window, poll] {
        auto* popup = window->findChild<Popups::PopupStop*>();
        if (popup && popup->isVisible()) {
            poll->deleteLater();
            poll->stop();
            popup->findChild<QPushButton*>("pushButton_OKPopup")->click();
        }
    });
    poll->start(10);
}

// Seen by the operator: the widget and all its parents up to the window are shown.
bool onScreen(QWidget* widget) { return widget->isVisible(); }
} // namespace

class TestOperatorView : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    // errors
    void errorsBackAfterSelftest_data();
    void errorsBackAfterSelftest();
    void failureListOpensAtNewestLine();
    void longReportsRefreshOnceAndHistoryIsBounded();

    // process and program pages
    void emptyReportShowsTheWayOut();
    void noEndTimeAfterTheFiring_data();
    void noEndTimeAfterTheFiring();
    void cancelledDelayedStartLeavesNothing();
    void timerPopupClosedOutsideReleasesTheButton();
    void stopReachableUnderTheWarning();
    void requestedDoorButtonStays();
    void timeLeftAndStep_data();
    void timeLeftAndStep();
    void timeLeftAndStepTranslated();

private:
    void feed(const QStringList& items)
    {
        const QByteArray answer = w->GetMessageHandler()->HandleMessage(testenv::furnaceMessage(items));
        QVERIFY2(answer.mid(1, 3) == "ack", answer.constData());
    }
    QStringList takeRequests()
    {
        const QStringList r = w->GetMessageHandler()->Requests();
        w->GetMessageHandler()->ResetRequest();
        return r;
    }
    Mainwindow::Ui::MainWindow* ui() const { return w->GetForm(); }
    // The furnace runs a firing of a program; its first report opens the process page.
    void running(const QString& name)
    {
        feed({"hpinfo==" + name + ";242;1;heat"});
        QCOMPARE(int(w->CurrentPage()), int(P::page_processProg));
        QVERIFY(onScreen(ui()->widget_stopProcessProg));
    }
    void verifyErrorsOnMainMenu();

    testenv::PanelFixture* fixture = nullptr;
    Mainwindow::MainWindow* w = nullptr;
};

void TestOperatorView::init()
{
    fixture = new testenv::PanelFixture;
    w = new Mainwindow::MainWindow;
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    feed({"date==20240131", "time==0900", "temp==298"});
    // T = 25 °C, clock 09:00: 87 + 5 + 30 + 120 = 242 minutes, the estimate is 13:02.
    w->GetProgramStore()->Slot_AddReceivedProgram(
        new Program("Test", "Zirkon", {{10, 900, 5}, {20, 1500, 120}}, "user", false));
    // Up to 1500, down to 900 and held there for 30 minutes.
    w->GetProgramStore()->Slot_AddReceivedProgram(
        new Program("Down", "Zirkon", {{10, 1500, 10}, {20, 900, 30}}, "Acme", false));
    w->Statemachine(P::page_MainMenu);
    takeRequests();
}

void TestOperatorView::cleanup()
{
    delete w;
    w = nullptr;
    delete fixture;
    while (Popups::TimerPopup* p = timerPopup())
        delete p;
}

void TestOperatorView::verifyErrorsOnMainMenu()
{
    QCOMPARE(ui()->stackedWidget->currentIndex(), int(P::page_MainMenu));
    QVERIFY(onScreen(ui()->pushButton_infoMainMenu));
    QVERIFY(onScreen(ui()->textEdit_mainMenu));
    QVERIFY(sameImage(ui()->pushButton_infoMainMenu->icon(), ":/Failure/schwer.png"));
    QCOMPARE(ui()->textEdit_mainMenu->toPlainText(), QString("I2051\nW104\nE12\n"));
}

void TestOperatorView::errorsBackAfterSelftest_data()
{
    QTest::addColumn<bool>("fromService");
    QTest::addColumn<QString>("result");
    QTest::newRow("start-up, passed") << false << "pass";
    QTest::newRow("start-up, failed, left with exit") << false << "fail";
    QTest::newRow("service menu, passed, left with exit") << true << "pass";
    QTest::newRow("service menu, failed, left with exit") << true << "fail";
}

void TestOperatorView::errorsBackAfterSelftest()
{
    QFETCH(bool, fromService);
    QFETCH(QString, result);
    feed({"error==E12,W104,I2051"});
    verifyErrorsOnMainMenu();

    if (fromService) {
        tap(ui()->widget_MainMenuButtonService);
        QCOMPARE(int(w->CurrentPage()), int(P::page_Service));
        tap(ui()->widget_ServiceSelftest);
    } else {
        w->Slot_StartSelftest(); // what the start-up timer runs
    }
    QCOMPARE(int(w->CurrentPage()), int(P::page_Selftest));
    QVERIFY(!onScreen(ui()->textEdit_test)); // put away while the test runs
    feed({"stdoor==pass", "stheater==pass", "stcooling==" + result, "st==" + result});
    if (w->CurrentPage() == P::page_Selftest) {
        QVERIFY(onScreen(ui()->widget_exitSelftest));
        tap(ui()->widget_exitSelftest);
    }
    verifyErrorsOnMainMenu();
    // The error is still active for every other display as well.
    QVERIFY(!ui()->widget_processErrorInfo->isHidden());
}

void TestOperatorView::failureListOpensAtNewestLine()
{
    for (int i = 0; i < 60; ++i)
        feed({QStringLiteral("error==E%1").arg(i, 2, 10, QLatin1Char('0'))});
    tap(ui()->widget_MainMenuButtonService);
    tap(ui()->widget_ServiceFailureMM);
    QCOMPARE(int(w->CurrentPage()), int(P::page_FailureList));
    QTextEdit* list = ui()->textEdit_FailureList;
    QTRY_VERIFY(list->verticalScrollBar()->maximum() > 0); // more lines than fit
    QCOMPARE(list->verticalScrollBar()->value(), 0);
    QCOMPARE(list->cursorForPosition(QPoint(4, 4)).block().text(), QString("31.01.2024, 09:00: E59"));

    // Scrolled down by the operator, left, more reports, back again: newest on top.
    list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
    tap(ui()->widget_backFailureList);
    feed({"error==E60"});
    tap(ui()->widget_ServiceFailureMM);
    QCOMPARE(list->verticalScrollBar()->value(), 0);
    QCOMPARE(list->cursorForPosition(QPoint(4, 4)).block().text(), QString("31.01.2024, 09:00: E60"));
}

void TestOperatorView::longReportsRefreshOnceAndHistoryIsBounded()
{
    QSignalSpy refreshed(w->errorList(), &GlobalElements::ErrorHandler::SignalErrorListChanged);
    QStringList codes;
    for (int i = 0; i < 700; ++i)
        codes << QStringLiteral("C%1").arg(i, 4, 10, QLatin1Char('0'));
    feed({"error==" + codes.mid(0, 300).join(',')});
    QCOMPARE(refreshed.count(), 1);
    feed({"error==" + codes.mid(300).join(',')});
    QCOMPARE(refreshed.count(), 2);

    // Newest first everywhere: the last code of the last report on top.
    QStringList listed = ui()->textEdit_mainMenu->toPlainText().split('\n', Qt::SkipEmptyParts);
    QCOMPARE(listed.size(), 700);
    QCOMPARE(listed.first(), QString("C0699"));
    QCOMPARE(listed.last(), QString("C0000"));
    QVERIFY(sameImage(ui()->pushButton_infoMainMenu->icon(), ":/Failure/info.png"));

    // 1,400 lines reported; the history keeps the newest 1,000.
    feed({"error==" + codes.join(',')});
    QTextDocument* history = ui()->textEdit_FailureList->document();
    const QStringList lines = history->toPlainText().split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1000);
    QCOMPARE(lines.first(), QString("31.01.2024, 09:00: C0699"));
    QCOMPARE(lines.at(699), QString("31.01.2024, 09:00: C0000"));
    QCOMPARE(lines.at(700), QString("31.01.2024, 09:00: C0699")); // the report before
    QCOMPARE(lines.last(), QString("31.01.2024, 09:00: C0400"));
    QVERIFY(!history->isUndoAvailable());

    // One report longer than the history keeps its own newest lines.
    QStringList many;
    for (int i = 0; i < 1200; ++i)
        many << QStringLiteral("D%1").arg(i, 4, 10, QLatin1Char('0'));
    feed({"error==" + many.join(',')});
    const QStringList after = history->toPlainText().split('\n', Qt::SkipEmptyParts);
    QCOMPARE(after.size(), 1000);
    QCOMPARE(after.first(), QString("31.01.2024, 09:00: D1199"));
    QCOMPARE(after.last(), QString("31.01.2024, 09:00: D0200"));

    // The lists keep their newest 1,000 codes (the repeats went first): the
    // last report's D0200 .. D1199.
    listed = ui()->textEdit_mainMenu->toPlainText().split('\n', Qt::SkipEmptyParts);
    QCOMPARE(listed.size(), 1000);
    QCOMPARE(listed.first(), QString("D1199"));
    QCOMPARE(listed.last(), QString("D0200"));

    // Withdrawal of many codes: one refresh, and only those codes go.
    refreshed.clear();
    feed({"reseterror==" + many.mid(0, 600).join(',') + "," + codes.join(',')});
    QCOMPARE(refreshed.count(), 1);
    listed = ui()->textEdit_mainMenu->toPlainText().split('\n', Qt::SkipEmptyParts);
    QCOMPARE(listed.size(), 600);
    QCOMPARE(listed.first(), QString("D1199"));
    QCOMPARE(listed.last(), QString("D0600"));
}

void TestOperatorView::emptyReportShowsTheWayOut()
{
    running("Test");
    QVERIFY(!onScreen(ui()->widget_exitProcessProg));
    QVERIFY(!onScreen(ui()->widget_backProcessProg));

    feed({"hpsuccess", "hpinfo=="});
    feed({"hpinfo=="}); // the furnace may repeat it
    QVERIFY(onScreen(ui()->widget_exitProcessProg));
    QVERIFY(onScreen(ui()->widget_backProcessProg));
    QVERIFY(inner(ui()->widget_exitProcessProg)->isEnabled());
    QVERIFY(inner(ui()->widget_backProcessProg)->isEnabled());
    QVERIFY(!onScreen(ui()->widget_stopProcessProg));

    // An empty report alone (the firing ended without a result the panel saw).
    w->Statemachine(P::page_MainMenu);
    running("Test");
    feed({"hpinfo=="});
    QVERIFY(onScreen(ui()->widget_exitProcessProg));
    QVERIFY(onScreen(ui()->widget_backProcessProg));
    QVERIFY(!onScreen(ui()->widget_stopProcessProg));
    takeRequests();
    tap(ui()->widget_backProcessProg);
    QCOMPARE(int(w->CurrentPage()), int(P::page_playProg));
    QVERIFY(!takeRequests().contains("hpstop"));
}

void TestOperatorView::noEndTimeAfterTheFiring_data()
{
    QTest::addColumn<QString>("end");
    QTest::newRow("stop") << "stop";
    QTest::newRow("success") << "hpsuccess";
    QTest::newRow("failure") << "hpfailed";
    QTest::newRow("empty report") << "hpinfo==";
}

void TestOperatorView::noEndTimeAfterTheFiring()
{
    QFETCH(QString, end);
    running("Test");
    feed({"time==1000", "hpinfo==Test;95;2;heat", "esttime==11:35"});
    QCOMPARE(shown(ui()->widget_showProcessTime), QString("11:35"));
    QCOMPARE(shown(ui()->widget_showPlayTime), QString("11:35"));

    if (end == "stop") {
        confirmStopWhenShown(w);
        tap(ui()->widget_stopProcessProg);
        QVERIFY(takeRequests().contains("hpstop"));
    } else {
        feed({end});
    }
    QCOMPARE(shown(ui()->widget_showProcessTime), QString());
    QVERIFY(!onScreen(ui()->label_processTimeLeft));
    // A firing that ends without a result says so; the others show their picture.
    QCOMPARE(onScreen(ui()->label_processStep), end == "hpinfo==");
    if (end == "hpinfo==")
        QCOMPARE(ui()->label_processStep->text(), QString("Ohne Ergebnis beendet"));

    // Back on the program page: an estimate for the program from now (10:00 + 242 min).
    tap(ui()->widget_backProcessProg);
    QCOMPARE(int(w->CurrentPage()), int(P::page_playProg));
    QCOMPARE(ui()->label_Name->text(), QString("Test"));
    QCOMPARE(shown(ui()->widget_showPlayTime), QString("14:02"));
}

void TestOperatorView::cancelledDelayedStartLeavesNothing()
{
    w->Slot_ShowChoosenProgram(w->GetProgramStore()->GetProgramByName("Test"));
    takeRequests();
    QVERIFY(onScreen(ui()->widget_playProgChange));
    tap(ui()->widget_timerPlayProg);
    Popups::TimerPopup* popup = timerPopup();
    QVERIFY(popup && popup->isVisible());
    QTest::mouseClick(popup->findChild<QPushButton*>("pushButton_ok"), Qt::LeftButton);
    QWidget* actions = ui()->verticalLayout_33->parentWidget();
    QCOMPARE(actions->findChildren<QPlainTextEdit*>().size(), 1);
    QVERIFY(actions->findChildren<QPlainTextEdit*>().first()->toPlainText().contains("Autostart"));
    QVERIFY(ui()->widget_timerPlayProg->IsChecked());

    tap(ui()->widget_playNewProg); // start at the chosen time
    QVERIFY(takeRequests().first().startsWith("timer==20240131,"));
    w->EnablePlay();
    tap(ui()->widget_playNewProg); // cancel
    QCOMPARE(takeRequests(), (QStringList{"hpstop", "timer=="}));
    QVERIFY(actions->findChildren<QPlainTextEdit*>().isEmpty());
    QVERIFY(!ui()->widget_timerPlayProg->IsChecked());
    QVERIFY(onScreen(ui()->widget_playProgChange));
    QVERIFY(onScreen(ui()->widget_playProgDelete));
    QCOMPARE(shown(ui()->widget_showPlayTime), QString("13:02"));

    // A start after the cancel starts at once.
    w->EnablePlay();
    tap(ui()->widget_playNewProg);
    QCOMPARE(takeRequests(), QStringList{"hpstart==Test,0"});
}

void TestOperatorView::timerPopupClosedOutsideReleasesTheButton()
{
    w->Slot_ShowChoosenProgram(w->GetProgramStore()->GetProgramByName("Test"));
    takeRequests();
    tap(ui()->widget_timerPlayProg);
    Popups::TimerPopup* popup = timerPopup();
    QVERIFY(popup && popup->isVisible());
    QVERIFY(ui()->widget_timerPlayProg->IsChecked());
    // A tap beside the popup goes to the popup, which closes.
    QTest::mouseClick(popup, Qt::LeftButton, {}, QPoint(-20, -20));
    QVERIFY(!popup->isVisible());
    QVERIFY(!ui()->widget_timerPlayProg->IsChecked());
    QVERIFY(ui()->verticalLayout_33->parentWidget()->findChildren<QPlainTextEdit*>().isEmpty());
    tap(ui()->widget_playNewProg);
    QCOMPARE(takeRequests(), QStringList{"hpstart==Test,0"});

    // The timer button opens the popup again.
    w->EnablePlay();
    tap(ui()->widget_playNewProg); // cancel
    takeRequests();
    tap(ui()->widget_timerPlayProg);
    QVERIFY(timerPopup()->isVisible());
    QVERIFY(ui()->widget_timerPlayProg->IsChecked());
}

void TestOperatorView::stopReachableUnderTheWarning()
{
    auto underFinger = [this](QWidget* target) {
        const QPoint centre = target->mapTo(w, target->rect().center());
        QWidget* hit = w->childAt(centre);
        return hit && (hit == target || target->isAncestorOf(hit));
    };

    // The door open and 301 °C: the warning covers the main menu.
    feed({"dooropen", "temp==574"});
    auto* warning = w->findChild<Popups::PopupTempWarning*>(); // built when first needed
    QVERIFY(warning);
    QVERIFY(onScreen(warning));
    QVERIFY(!underFinger(ui()->widget_MainMenuButtonService));

    // A firing: the warning stays, the stop button is free and stops the firing.
    running("Test");
    feed({"hpinfo==Test;200;1;heat", "temp==575"});
    QVERIFY(onScreen(warning));
    QVERIFY(underFinger(ui()->widget_stopProcessProg));
    QVERIFY(!underFinger(ui()->widget_chart_process));
    takeRequests();
    confirmStopWhenShown(w);
    QWidget* target = w->childAt(ui()->widget_stopProcessProg->mapTo(w, ui()->widget_stopProcessProg->rect().center()));
    QTest::mouseClick(target, Qt::LeftButton);
    QVERIFY(takeRequests().contains("hpstop"));

    // Stopped: nothing is left to stop, the warning covers everything again.
    QVERIFY(onScreen(warning));
    QVERIFY(!underFinger(ui()->widget_backProcessProg));
    QVERIFY(warning->mask().isEmpty());
    // The door reported closed ends the warning.
    feed({"doorclosed"});
    QVERIFY(!onScreen(warning));
}

void TestOperatorView::requestedDoorButtonStays()
{
    running("Test");
    QVERIFY(!onScreen(ui()->widget_doorProcessProg));
    feed({"waitforuserinteraction"});
    QVERIFY(onScreen(ui()->widget_doorProcessProg));
    feed({"hpinfo==Test;200;1;hold"});
    feed({"hpinfo==Test;199;1;hold"});
    QVERIFY(onScreen(ui()->widget_doorProcessProg));

    // The page left and brought back by the next report: the button is still there.
    w->Statemachine(P::page_MainMenu);
    feed({"hpinfo==Test;198;1;hold"});
    QCOMPARE(int(w->CurrentPage()), int(P::page_processProg));
    QVERIFY(onScreen(ui()->widget_doorProcessProg));

    // Pressed: the door moves and the button goes with the next report.
    takeRequests();
    tap(ui()->widget_doorProcessProg);
    QCOMPARE(takeRequests(), QStringList{"movedoor"});
    QVERIFY(!onScreen(ui()->widget_doorProcessProg));
    feed({"hpinfo==Test;197;1;hold"});
    QVERIFY(!onScreen(ui()->widget_doorProcessProg));

    // A request the firing's end answers is not carried into the next firing.
    feed({"waitforuserinteraction"});
    feed({"hpfailed", "hpinfo=="});
    w->Statemachine(P::page_MainMenu);
    running("Test");
    feed({"hpinfo==Test;196;1;hold"});
    QVERIFY(!onScreen(ui()->widget_doorProcessProg));
}

void TestOperatorView::timeLeftAndStep_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("reports");
    QTest::addColumn<QString>("timeLeft");
    QTest::addColumn<QString>("step");
    QTest::newRow("pre-drying") << "Test" << QStringList{"Test;257;pre;heat"} << "Restzeit: 4:17" << "Vortrocknen";
    QTest::newRow("heating") << "Test" << QStringList{"Test;125;2;heat"} << "Restzeit: 2:05"
                             << "Aufheizen auf Segment 2";
    QTest::newRow("holding") << "Test" << QStringList{"Test;64;2;hold"} << "Restzeit: 1:04" << "Halten Segment 2";
    QTest::newRow("under an hour") << "Test" << QStringList{"Test;9;2;hold"} << "Restzeit: 0:09"
                                   << "Halten Segment 2";
    QTest::newRow("ramp down") << "Down" << QStringList{"Down;70;2;heat"} << "Restzeit: 1:10"
                               << "Abkühlen auf Segment 2";
    // The furnace reports its cooling as the hold of the last segment.
    QTest::newRow("last hold not yet over") << "Down" << QStringList{"Down;50;2;hold", "Down;21;2;hold"}
                                            << "Restzeit: 0:21" << "Halten Segment 2";
    QTest::newRow("cooling after the last hold") << "Down" << QStringList{"Down;50;2;hold", "Down;20;2;hold"}
                                                 << "Restzeit: 0:20" << "Abkühlen";
    QTest::newRow("a segment beyond the program") << "Down" << QStringList{"Down;5;3;heat"} << "Restzeit: 0:05"
                                                  << "Abkühlen";
    QTest::newRow("not a number counts as nothing left") << "Test" << QStringList{"Test;soon;1;heat"}
                                                         << "Restzeit: 0:00" << "Aufheizen auf Segment 1";
    QTest::newRow("unknown phase: no step") << "Test" << QStringList{"Test;30;1;xyz"} << "Restzeit: 0:30" << "";
}

void TestOperatorView::timeLeftAndStep()
{
    QFETCH(QString, program);
    QFETCH(QStringList, reports);
    QFETCH(QString, timeLeft);
    QFETCH(QString, step);
    // The first report opens the page and already shows where the firing is.
    feed({"hpinfo==" + program + ";300;1;heat"});
    QCOMPARE(int(w->CurrentPage()), int(P::page_processProg));
    QVERIFY(onScreen(ui()->label_processTimeLeft));
    QCOMPARE(ui()->label_processTimeLeft->text(), QString("Restzeit: 5:00"));
    QCOMPARE(ui()->label_processStep->text(), QString("Aufheizen auf Segment 1"));
    for (const QString& report : reports)
        feed({"hpinfo==" + report});
    QVERIFY(onScreen(ui()->label_processTimeLeft));
    QCOMPARE(ui()->label_processTimeLeft->text(), timeLeft);
    QCOMPARE(onScreen(ui()->label_processStep), !step.isEmpty());
    QCOMPARE(ui()->label_processStep->text(), step);
    // The specified widgets keep their places: the new lines sit below them.
    for (QWidget* label : {static_cast<QWidget*>(ui()->label_processTimeLeft), static_cast<QWidget*>(ui()->label_processStep)}) {
        QVERIFY(!label->geometry().intersects(ui()->widget_chart_process->geometry()));
        QVERIFY(!label->geometry().intersects(ui()->widget_processPreDryInfo->geometry()));
        QVERIFY(!label->geometry().intersects(ui()->widget_processErrorInfo->geometry()));
        QVERIFY(!label->geometry().intersects(ui()->widget_stopProcessProg->geometry()));
        QVERIFY(!label->geometry().intersects(ui()->widget_doorProcessProg->geometry()));
    }
}

void TestOperatorView::timeLeftAndStepTranslated()
{
    const QString built = testenv::binaryDir() + "/translations/translation_en_US.qm";
    if (!QFile::exists(built))
        QSKIP("translations not built");
    QVERIFY(QFile::copy(built, GlobalElements::DeviceSettings::translationsDir() + "translation_en_US.qm"));
    feed({"lang==englischUS"});
    running("Down");
    feed({"hpinfo==Down;70;2;heat"});
    QCOMPARE(ui()->label_processTimeLeft->text(), QString("Time left: 1:10"));
    QCOMPARE(ui()->label_processStep->text(), QString("Cooling to segment 2"));
    feed({"hpinfo==Down;30;2;hold"});
    QCOMPARE(ui()->label_processStep->text(), QString("Holding segment 2"));
}

QTEST_MAIN(TestOperatorView)
#include "tst_operatorview.moc"
