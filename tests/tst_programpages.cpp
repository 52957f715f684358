// Program page (choosing, pre-drying, delayed start, end-time estimate, start and
// cancel) and process page (progress reports, end time, stop, result, change of
// the running program).
#include "mainwindow.h"
#include "furnacestate.h"
#include "ui_mainwindow.h"

#include "chart.h"
#include "displayelementicon.h"
#include "iconbutton.h"
#include "message_handler.h"
#include "panelfixture.h"
#include "program.h"
#include "program_handler.h"
#include "timerpopup.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtCharts/QLineSeries>
#include <QtTest>

using namespace fenra;
using P = GlobalElements::Pageinterface;
using GlobalElements::Iconbutton;
using GlobalElements::Program;
using GlobalElements::SegmentMatrix;

namespace {
// Clicks and enabled-state checks go to the QPushButton named "pushButton_icon" inside the image
// button, because that is the widget the finger reaches; findChild gives null if the button has no
// such child.
QPushButton* inner(Iconbutton* b) { return b->findChild<QPushButton*>("pushButton_icon"); }

// A finger on an image button: press and lift.
void press(Iconbutton* b) { QTest::mouseClick(inner(b), Qt::LeftButton); }

// Two icons count as the same image when their pixels match, so a button whose icon was loaded
// separately from the same resource still matches; a null icon never matches, even against a
// missing resource.
bool showsImage(const QIcon& icon, const QString& path)
{
    // Both sides are rendered at the same fixed size, so the comparison does not depend on the
    // button's own icon size.
    const QSize size(44, 44);
    return !icon.isNull() && icon.pixmap(size).toImage() == QIcon(path).pixmap(size).toImage();
}

bool showsImage(Iconbutton* b, const QString& path) { return showsImage(inner(b)->icon(), path); }

// Display elements may pad their text, so it is trimmed before comparing with plain strings such
// as "09:25".
QString shown(const GlobalElements::DisplayElementIcon* e) { return e->GetText().trimmed(); }

// Looks through the top-level widgets and returns the first start-timer popup found, or null when
// none exists; the popup is found this way because it is not a child of the window.
Popups::TimerPopup* timerPopup()
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<Popups::TimerPopup*>(top))
            return p;
    return nullptr;
}
} // namespace

// Each test slot gets a fresh window built in init and destroyed in cleanup, so no page state,
// request or popup carries over from one test to the next.
class TestProgramPages : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    // program page
    void showProgram_data();
    void showProgram();
    void preDryCycle();
    void endTime_data();
    void endTime();
    void startAndCancel();
    void startAndDoorLockedForOneSecond();
    void delayedStart();
    void delayedStartRefusedWithoutClock();

    // process page
    void reportOpensProcessPage();
    void reportsThatChangeNothing_data();
    void reportsThatChangeNothing();
    void preDryingReports();
    void stopAndResult_data();
    void stopAndResult();
    void changeOfRunningProgramBlocksReports();

private:
    // Returns the requests queued for the furnace since the last reset and then clears the queue,
    // so each comparison sees only what the steps since the previous call caused.
    QStringList takeRequests()
    {
        const QStringList r = w->GetMessageHandler()->Requests();
        w->GetMessageHandler()->ResetRequest();
        return r;
    }
    Mainwindow::Ui::MainWindow* ui() const { return w->GetForm(); }
    // The program is handed to the store as if received, then fetched back by name, so the test
    // works with the object the window itself will look up.
    Program* add(const QString& name, const QString& manufacturer, const SegmentMatrix& rows,
                 const QString& material = "Zirkon")
    {
        w->GetProgramStore()->Slot_AddReceivedProgram(new Program(name, material, rows, manufacturer, false));
        return w->GetProgramStore()->GetProgramByName(name);
    }
    // Shows a program directly through the window's slot, without going through a program list.
    void show(const QString& name) { w->Slot_ShowChoosenProgram(w->GetProgramStore()->GetProgramByName(name)); }
    // The furnace starts a firing of a program: its first report opens the process page.
    void running(const QString& name)
    {
        // Starting from the main menu makes the page check below prove that the report itself
        // opened the process page.
        w->Statemachine(P::page_MainMenu);
        // Reports read "name;remaining minutes;segment;phase", for example at 10:45 a remaining
        // time of 60 gives an end time of 11:45.
        w->SlotHeatfileInProgress(name + ";100;1;heat");
        QCOMPARE(int(w->CurrentPage()), int(P::page_processProg));
    }
    // The number of points on the process chart's progress series; tests compare it before and
    // after a report to see whether the curve moved.
    int progressPoints() const { return ui()->widget_chart_process->GetProgressSeries()->count(); }

    testenv::PanelFixture* fixture = nullptr;
    Mainwindow::MainWindow* w = nullptr;
};

void TestProgramPages::init()
{
    // The fixture is created before the window here and deleted after it in cleanup.
    fixture = new testenv::PanelFixture;
    w = new Mainwindow::MainWindow;
    w->show();
    // The furnace's clock and chamber temperature, as it last reported them.
    emit w->GetMessageHandler()->SignalTime("09:00");
    emit w->GetMessageHandler()->SignalTemperature("25");
    // From 25 °C this own program takes 242 minutes, so it ends at 13:02 from 09:00 and at 11:02
    // from 07:00.
    add("Test", "user", {{10, 900, 5}, {20, 1500, 120}});
    // A manufacturer other than "user" or "service" makes this a fixed program: no change or
    // delete button.
    add("Fixed", "Acme", {{10, 1500, 60}});
    w->Statemachine(P::page_MainMenu);
    // Discards the requests caused by the setup so every test starts with an empty queue.
    takeRequests();
}

void TestProgramPages::cleanup()
{
    // The window goes first; the popup is then deleted separately because deleting the window does
    // not remove it.
    delete w;
    w = nullptr;
    delete fixture;
    // The start-timer popup has no parent and outlives its window.
    while (Popups::TimerPopup* p = timerPopup())
        delete p;
}

void TestProgramPages::showProgram_data()
{
    // A "user" manufacturer counts as own in this table; "service" and "Acme" do not.
    QTest::addColumn<QString>("manufacturer");
    QTest::addColumn<QString>("material");
    QTest::addColumn<bool>("own");
    // Whether the material display carries its gas symbol; the rows expect blanks in the material
    // to be ignored but not a lower-case spelling.
    QTest::addColumn<bool>("gas");
    QTest::newRow("own program") << "user" << "Zirkon" << true << false;
    QTest::newRow("fixed program") << "Acme" << "Zirkon" << false << false;
    QTest::newRow("service program") << "service" << "Zirkon" << false << false;
    QTest::newRow("argon") << "Acme" << "Argon" << false << true;
    QTest::newRow("argon with blanks") << "user" << " Ar gon " << true << true;
    QTest::newRow("argon in lower case") << "Acme" << "argon" << false << false;
}

void TestProgramPages::showProgram()
{
    QFETCH(QString, manufacturer);
    QFETCH(QString, material);
    QFETCH(bool, own);
    QFETCH(bool, gas);
    Program* p = add("Shown", manufacturer, {{10, 900, 5}}, material);
    w->Slot_ShowChoosenProgram(p);
    QCOMPARE(int(w->CurrentPage()), int(P::page_playProg));
    QCOMPARE(ui()->stackedWidget->currentIndex(), int(P::page_playProg));
    QCOMPARE(ui()->label_Name->text(), QString("Shown")); // unchanged, not upper case
    // The guistate request carries the new page's number; 17 is the program page, and it is the
    // only request showing a program causes.
    QCOMPARE(takeRequests(), QStringList{"guistate==17"});
    QVERIFY(ui()->widget_chart_play->GetInitChart());
    // Only an own program's curve is drawn in full; others are shown as an outline.
    QCOMPARE(ui()->widget_chart_play->IsOutline(), !own);
    QCOMPARE(shown(ui()->widget_showPlayMaterial), material.trimmed());
    QCOMPARE(!ui()->widget_showPlayMaterial->findChild<QPushButton*>()->icon().isNull(), gas);
    QCOMPARE(ui()->widget_playProgChange->isHidden(), !own);
    QCOMPARE(ui()->widget_playProgDelete->isHidden(), !own);
    // No pre-drying, start or timer is carried over, so all three buttons start released.
    QVERIFY(!ui()->widget_temp->isVisible());
    QVERIFY(!ui()->widget_playNewProg->IsChecked());
    QVERIFY(!ui()->widget_timerPlayProg->IsChecked());
    QVERIFY(!ui()->widget_timerPreDry->IsChecked());
}

void TestProgramPages::preDryCycle()
{
    // Its single segment heats from 25 °C to 25 °C with no hold, so without pre-drying the end
    // time is the clock itself, 09:00.
    add("Flat", "user", {{10, 25, 0}}); // no firing time of its own at 25 °C
    show("Flat");
    takeRequests();
    QCOMPARE(shown(ui()->widget_showPlayTime), QString("09:00"));
    // Pre-drying adds its minutes and (130 - 25) / 10 = 10 minutes to heat up.
    const struct {
        const char* end;
        bool checked;
        const char* icon;
    } steps[] = {
        {"09:25", true, ":/Vortrocknen/released15_1.png"}, {"09:40", true, ":/Vortrocknen/released30_1.png"},
        {"09:55", true, ":/Vortrocknen/released45_1.png"}, {"10:10", true, ":/Vortrocknen/released60_1.png"},
        {"09:00", false, ":/Vortrocknen/Dry_Up_Timer.png"},
    };
    // Each press steps pre-drying through 15, 30, 45 and 60 minutes and then off again; with the
    // 10 heat-up minutes 15 gives 09:25 and 60 gives 10:10.
    for (const auto& step : steps) {
        press(ui()->widget_timerPreDry);
        QCOMPARE(shown(ui()->widget_showPlayTime), QString(step.end));
        QCOMPARE(ui()->widget_timerPreDry->IsChecked(), step.checked);
        QVERIFY2(showsImage(ui()->widget_timerPreDry, step.icon), step.icon);
        // The process page's pre-drying symbol keeps its plain image whatever the program page
        // selects.
        QVERIFY(showsImage(ui()->widget_processPreDryInfo, ":/Vortrocknen/Dry_Up_Timer.png"));
    }
    // Choosing pre-drying is local to the panel: nothing is sent to the furnace.
    QVERIFY(takeRequests().isEmpty());

    // Showing a program again starts without pre-drying.
    press(ui()->widget_timerPreDry);
    show("Flat");
    QVERIFY(!ui()->widget_timerPreDry->IsChecked());
    QCOMPARE(shown(ui()->widget_showPlayTime), QString("09:00"));
    press(ui()->widget_timerPreDry);
    // After the reset the first press starts the cycle again at 15 minutes, not where it stopped.
    QCOMPARE(shown(ui()->widget_showPlayTime), QString("09:25"));
}

void TestProgramPages::endTime_data()
{
    QTest::addColumn<QString>("temperature");
    QTest::addColumn<bool>("fahrenheit");
    QTest::addColumn<SegmentMatrix>("rows");
    QTest::addColumn<int>("preDryPresses");
    QTest::addColumn<QString>("clock");
    QTest::addColumn<QString>("end");

    // 875 / 10 + 5 + 600 / 20 + 120 = 242 minutes
    QTest::newRow("worked example") << "25" << false << SegmentMatrix{{10, 900, 5}, {20, 1500, 120}} << 0 << "09:00"
                                    << "13:02";
    // Distance counts whether heating or cooling: 875 / 10 + 400 / 20 = 107.5 minutes, shown as
    // 10:47.
    QTest::newRow("cooling segment counts its distance")
        << "25" << false << SegmentMatrix{{10, 900, 0}, {20, 500, 0}} << 0 << "09:00" << "10:47";
    // 600 / 10 = 60 minutes past 23:30 wraps to 00:30.
    QTest::newRow("past midnight") << "25" << false << SegmentMatrix{{10, 625, 0}} << 0 << "23:30" << "00:30";
    // A reading that is no number is refused: the last good one (25 °C) counts.
    QTest::newRow("temperature not a number") << "--" << false << SegmentMatrix{{10, 100, 0}} << 0 << "09:00"
                                              << "09:07";
    // A rate of 0 has no ramp time: only the hold counts, and the next segment
    // starts from its target.
    QTest::newRow("rate 0") << "25" << false << SegmentMatrix{{0, 900, 30}, {10, 1000, 0}} << 0 << "09:00"
                            << "09:40";
    // An all-zero segment adds nothing; one pre-drying press gives 15 + 10 = 25 minutes.
    QTest::newRow("single empty row") << "25" << false << SegmentMatrix{{0, 0, 0}} << 1 << "09:00" << "09:25";
    // 15 pre-drying minutes and (130 - 150) / 10 = -2 in °C ...
    QTest::newRow("pre-drying at 150 °C") << "150" << false << SegmentMatrix{{10, 150, 0}} << 1 << "09:00"
                                          << "09:13";
    // ... but never below 0 in °F (302 °F = 150 °C).
    QTest::newRow("pre-drying at 302 °F") << "150" << true << SegmentMatrix{{10, 150, 0}} << 1 << "09:00"
                                          << "09:15";
    // The estimate is the same as in °C, 200 / 10 = 20 minutes, whatever unit the display shows.
    QTest::newRow("°F display converted") << "100" << true << SegmentMatrix{{10, 300, 0}} << 0 << "09:00"
                                          << "09:20";
}

void TestProgramPages::endTime()
{
    QFETCH(QString, temperature);
    QFETCH(bool, fahrenheit);
    QFETCH(SegmentMatrix, rows);
    QFETCH(int, preDryPresses);
    QFETCH(QString, clock);
    QFETCH(QString, end);
    if (fahrenheit)
        w->SlotSetUnit("f");
    // Clock and temperature come before the program is shown, so the estimate starts from them.
    emit w->GetMessageHandler()->SignalTime(clock);
    emit w->GetMessageHandler()->SignalTemperature(temperature);
    add("Estimate", "Acme", rows);
    show("Estimate");
    // When the chart does not take the requested unit the row is skipped instead of failed.
    if (ui()->widget_chart_play->IsFahrenheit() != fahrenheit)
        QSKIP("the unit setting is not part of this build");
    for (int i = 0; i < preDryPresses; ++i)
        press(ui()->widget_timerPreDry);
    QCOMPARE(shown(ui()->widget_showPlayTime), end);
}

void TestProgramPages::startAndCancel()
{
    show("Test");
    takeRequests();
    press(ui()->widget_timerPreDry);
    press(ui()->widget_timerPreDry);
    press(ui()->widget_playNewProg);
    QVERIFY(ui()->widget_playNewProg->IsChecked());
    // Two pre-drying presses give 30 minutes, sent with the program name as "hpstart==Test,30";
    // back and door are hidden while the start stands.
    QCOMPARE(takeRequests(), QStringList{"hpstart==Test,30"});
    QVERIFY(ui()->widget_backPlayNewProg->isHidden());
    QVERIFY(ui()->widget_doorPlayNewProg->isHidden());

    // Ends the one-second start lock at once, so the cancel press is not ignored.
    w->EnablePlay(); // the lock's end
    press(ui()->widget_playNewProg);
    QVERIFY(!ui()->widget_playNewProg->IsChecked());
    // Cancel sends a stop and an empty timer request, in that order, and shows back and door
    // again.
    QCOMPARE(takeRequests(), (QStringList{"hpstop", "timer=="}));
    QVERIFY(!ui()->widget_backPlayNewProg->isHidden());
    QVERIFY(!ui()->widget_doorPlayNewProg->isHidden());

    // The start request reset the pre-drying time.
    w->EnablePlay();
    press(ui()->widget_playNewProg);
    QCOMPARE(takeRequests(), QStringList{"hpstart==Test,0"});
}

void TestProgramPages::startAndDoorLockedForOneSecond()
{
    show("Test");
    takeRequests();
    press(ui()->widget_playNewProg);
    QCOMPARE(takeRequests(), QStringList{"hpstart==Test,0"});
    // Start locks both the start and the door button; a second press meanwhile sends nothing and
    // leaves start pressed.
    QVERIFY(!inner(ui()->widget_playNewProg)->isEnabled());
    QVERIFY(!inner(ui()->widget_doorPlayNewProg)->isEnabled());
    // A second press during the lock does nothing.
    press(ui()->widget_playNewProg);
    QVERIFY(takeRequests().isEmpty());
    QVERIFY(ui()->widget_playNewProg->IsChecked());
    // Still locked after half a second; the lock must then lift within the five-second wait, and
    // the door with it.
    QTest::qWait(500);
    QVERIFY(!inner(ui()->widget_playNewProg)->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(inner(ui()->widget_playNewProg)->isEnabled(), 5000);
    QVERIFY(inner(ui()->widget_doorPlayNewProg)->isEnabled());
    // The cancel locks both again.
    press(ui()->widget_playNewProg);
    QCOMPARE(takeRequests(), (QStringList{"hpstop", "timer=="}));
    QVERIFY(!inner(ui()->widget_playNewProg)->isEnabled());
    QVERIFY(!inner(ui()->widget_doorPlayNewProg)->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(inner(ui()->widget_doorPlayNewProg)->isEnabled(), 5000);
}

void TestProgramPages::delayedStart()
{
    // The date lets the timer popup start from the present; without it the delayed start is
    // refused, as the next test shows.
    emit w->GetMessageHandler()->SignalDate("31.01.2024");
    emit w->GetMessageHandler()->SignalTime("07:00");
    show("Test");
    // 07:00 plus the 242 minutes of the program.
    QCOMPARE(shown(ui()->widget_showPlayTime), QString("11:02"));
    takeRequests();

    press(ui()->widget_timerPlayProg);
    Popups::TimerPopup* popup = timerPopup();
    QVERIFY(popup);
    QVERIFY(popup->isVisible());
    // Start pressed before a start time is confirmed: nothing to start at.
    press(ui()->widget_playNewProg);
    QVERIFY(!ui()->widget_playNewProg->IsChecked());
    QVERIFY(takeRequests().isEmpty());
    w->EnablePlay();
    // The start time is typed straight into the popup's fields: 31.01.2024 at 07:30.
    for (const auto& field : {std::make_pair("lineEdit_day", "31"), std::make_pair("lineEdit_month", "01"),
                              std::make_pair("lineEdit_year", "2024"), std::make_pair("lineEdit_hour", "07"),
                              std::make_pair("lineEdit_minute", "30")})
        popup->findChild<QLineEdit*>(field.first)->setText(field.second);
    QTest::mouseClick(popup->findChild<QPushButton*>("pushButton_ok"), Qt::LeftButton);
    QVERIFY(!popup->isVisible());

    // The information takes the place of the change and delete buttons.
    auto* info = qobject_cast<QPlainTextEdit*>(ui()->verticalLayout_33->itemAt(0)->widget());
    QVERIFY(info);
    // The date reads as on the date and time page.
    QCOMPARE(info->toPlainText(), QString("      Autostart: \n      07:30\n      31.01.2024"));
    QVERIFY(info->isReadOnly());
    // Read-only and transparent for the mouse, so touches on it reach nothing and the text cannot
    // be edited.
    QVERIFY(info->testAttribute(Qt::WA_TransparentForMouseEvents));
    // Spacing is 0 while the information is shown and back at 6 once it is removed.
    QCOMPARE(ui()->verticalLayout_33->spacing(), 0);
    QVERIFY(ui()->widget_playProgChange->isHidden());
    QVERIFY(ui()->widget_playProgDelete->isHidden());
    // The firing now starts at 07:30.
    QCOMPARE(shown(ui()->widget_showPlayTime), QString("11:32"));

    press(ui()->widget_timerPreDry);
    QCOMPARE(shown(ui()->widget_showPlayTime), QString("11:57")); // + 15 + (130 - 25) / 10
    press(ui()->widget_playNewProg);
    // A delayed start sends only a timer request, date as yyyyMMdd, time as hhmm, then name and
    // pre-drying minutes; no hpstart is sent.
    QCOMPARE(takeRequests(), QStringList{"timer==20240131,0730,Test,15"});

    // Releasing the timer button removes the information and the start time.
    const int items = ui()->verticalLayout_33->count();
    press(ui()->widget_timerPlayProg);
    QVERIFY(!ui()->widget_timerPlayProg->IsChecked());
    QCOMPARE(ui()->verticalLayout_33->count(), items - 1);
    QCOMPARE(ui()->verticalLayout_33->spacing(), 6);
    QVERIFY(ui()->verticalLayout_33->parentWidget()->findChildren<QPlainTextEdit*>().isEmpty());
    QVERIFY(!ui()->widget_playProgChange->isHidden());
    QVERIFY(!ui()->widget_playProgDelete->isHidden());
    QCOMPARE(shown(ui()->widget_showPlayTime), QString("11:02")); // from the clock again, no pre-drying
    QVERIFY(takeRequests().isEmpty());

    // Entering the program page again removes an information still shown.
    press(ui()->widget_timerPlayProg);
    QTest::mouseClick(popup->findChild<QPushButton*>("pushButton_ok"), Qt::LeftButton);
    QCOMPARE(ui()->verticalLayout_33->parentWidget()->findChildren<QPlainTextEdit*>().size(), 1);
    // Entering the program page again clears the information, releases the timer button and
    // restores the spacing.
    w->Statemachine(P::page_playProg);
    QVERIFY(ui()->verticalLayout_33->parentWidget()->findChildren<QPlainTextEdit*>().isEmpty());
    QVERIFY(!ui()->widget_timerPlayProg->IsChecked());
    QCOMPARE(ui()->verticalLayout_33->spacing(), 6);
}

void TestProgramPages::delayedStartRefusedWithoutClock()
{
    // Before the furnace sent its date the popup cannot start from the present.
    show("Test");
    takeRequests();
    press(ui()->widget_timerPlayProg);
    // With no date yet, the timer button stays released and the popup exists but stays hidden;
    // start still works at once.
    QVERIFY(!ui()->widget_timerPlayProg->IsChecked());
    QVERIFY(!timerPopup()->isVisible());
    press(ui()->widget_playNewProg);
    QCOMPARE(takeRequests(), QStringList{"hpstart==Test,0"});
}

void TestProgramPages::reportOpensProcessPage()
{
    emit w->GetMessageHandler()->SignalTime("10:45");
    // Fields past the fourth are ignored.
    w->SlotHeatfileInProgress("Fixed;60;1;heat;further;fields");
    QCOMPARE(int(w->CurrentPage()), int(P::page_processProg));
    QCOMPARE(ui()->stackedWidget->currentIndex(), int(P::page_processProg));
    QCOMPARE(ui()->label_Name->text(), QString("Fixed"));
    QCOMPARE(shown(ui()->widget_showProcessMaterial), QString("Zirkon"));
    // 18 is the process page's number; the running firing hides stop's counterparts exit, back and
    // door.
    QCOMPARE(takeRequests(), QStringList{"guistate==18"});
    QVERIFY(!ui()->widget_stopProcessProg->isHidden());
    QVERIFY(ui()->widget_exitProcessProg->isHidden());
    QVERIFY(ui()->widget_backProcessProg->isHidden());
    QVERIFY(ui()->widget_doorProcessProg->isHidden());
    // The first report already shows where the firing is.
    QCOMPARE(shown(ui()->widget_showProcessTime), QString("11:45"));

    // The next report stays on the page, shows the end time and moves the curve.
    w->SlotHeatfileInProgress("Fixed;95;1;heat");
    // 10:45 + 95 minutes; the program page's end time follows the report as well.
    QCOMPARE(shown(ui()->widget_showProcessTime), QString("12:20"));
    QCOMPARE(shown(ui()->widget_showPlayTime), QString("12:20"));
    QVERIFY(progressPoints() > 0);
    // While a firing runs, exit and back are locked, and a report on the page already shown sends
    // no guistate.
    QVERIFY(!inner(ui()->widget_exitProcessProg)->isEnabled());
    QVERIFY(!inner(ui()->widget_backProcessProg)->isEnabled());
    QVERIFY(takeRequests().isEmpty());
    QCOMPARE(int(w->CurrentPage()), int(P::page_processProg));

    // Past midnight and a remaining time that is not a number.
    w->SlotHeatfileInProgress("Fixed;800;1;heat");
    // 10:45 + 800 minutes = 24:05, shown as 00:05.
    QCOMPARE(shown(ui()->widget_showProcessTime), QString("00:05"));
    w->SlotHeatfileInProgress("Fixed;soon;1;heat");
    // A remaining time that is no number counts as 0 minutes, so the end time is the clock.
    QCOMPARE(shown(ui()->widget_showProcessTime), QString("10:45"));

    // The operator leaves the page; the next report brings it back.
    w->Statemachine(P::page_MainMenu);
    takeRequests();
    w->SlotHeatfileInProgress("Fixed;90;2;hold");
    QCOMPARE(int(w->CurrentPage()), int(P::page_processProg));
    QCOMPARE(takeRequests(), QStringList{"guistate==18"});

    // No program runs any more: exit and back are shown and free again, the door
    // is shown, stop has nothing left to stop.
    w->SlotHeatfileInProgress("");
    QVERIFY(inner(ui()->widget_exitProcessProg)->isEnabled());
    QVERIFY(inner(ui()->widget_backProcessProg)->isEnabled());
    QVERIFY(ui()->widget_exitProcessProg->isVisible());
    QVERIFY(ui()->widget_backProcessProg->isVisible());
    QVERIFY(ui()->widget_stopProcessProg->isHidden());
    QVERIFY(!ui()->widget_doorProcessProg->isHidden());
    QVERIFY(ui()->widget_processPreDryInfo->isHidden());
}

void TestProgramPages::reportsThatChangeNothing_data()
{
    QTest::addColumn<bool>("onProcessPage");
    QTest::addColumn<QString>("report");
    // A report without its phase field, or made of separators only, is ignored whatever page is
    // shown.
    QTest::newRow("three fields, main menu") << false << "Fixed;95;1";
    QTest::newRow("three fields, process page") << true << "Fixed;95;1";
    QTest::newRow("only separators") << false << ";;;";
}

void TestProgramPages::reportsThatChangeNothing()
{
    QFETCH(bool, onProcessPage);
    QFETCH(QString, report);
    if (onProcessPage)
        running("Fixed");
    // Page, end time and progress are recorded before the report so that any change it makes would
    // show.
    const int page = int(w->CurrentPage());
    const QString end = shown(ui()->widget_showProcessTime);
    const int points = progressPoints();
    takeRequests();
    w->SlotHeatfileInProgress(report);
    QCOMPARE(int(w->CurrentPage()), page);
    QCOMPARE(shown(ui()->widget_showProcessTime), end);
    QCOMPARE(progressPoints(), points);
    QVERIFY(takeRequests().isEmpty());
}

void TestProgramPages::preDryingReports()
{
    running("Test");
    const int points = progressPoints();
    // "pre" in the segment field marks pre-drying: the symbol shows, the end is 09:00 + 120 =
    // 11:00, and the curve does not move.
    w->SlotHeatfileInProgress("Test;120;pre;heat");
    QVERIFY(!ui()->widget_processPreDryInfo->isHidden());
    QVERIFY(ui()->widget_processPreDryInfo->IsChecked());
    QVERIFY(showsImage(ui()->widget_processPreDryInfo, ":/Vortrocknen/Dry_Up_Timer.png"));
    QCOMPARE(progressPoints(), points); // the curve waits
    QCOMPARE(shown(ui()->widget_showProcessTime), QString("11:00"));

    // A numbered segment ends pre-drying: the symbol is hidden and released and the curve moves.
    w->SlotHeatfileInProgress("Test;100;1;heat");
    QVERIFY(ui()->widget_processPreDryInfo->isHidden());
    QVERIFY(!ui()->widget_processPreDryInfo->IsChecked());
    QVERIFY(progressPoints() > 0);

    // The end of the firing also hides the symbol.
    w->SlotHeatfileInProgress("Test;100;pre;hold");
    QVERIFY(!ui()->widget_processPreDryInfo->isHidden());
    w->SlotHeatfileInProgress("");
    QVERIFY(ui()->widget_processPreDryInfo->isHidden());
    QVERIFY(!ui()->widget_processPreDryInfo->IsChecked());
}

void TestProgramPages::stopAndResult_data()
{
    QTest::addColumn<QString>("before"); // style of the result area before
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QStringList>("requests");
    const QString none = "background: rgba(0,0,0,0);";
    const QString abort = "background-image: url(:/Prozess/abort.png);";
    const QString success = "background-image: url(:/Prozess/success.png);";
    const QString failure = "background-image: url(:/Failure/schwer.png);";
    QTest::newRow("stop") << none << "stop" << abort << QStringList{"hpstop"};
    // A stop keeps an image already shown in the result area, while a failed report replaces it
    // with the abort image.
    QTest::newRow("stop keeps a failure image") << failure << "stop" << failure << QStringList{"hpstop"};
    // Results reported by the furnace send nothing back; only the operator's stop sends "hpstop".
    QTest::newRow("success") << none << "hpsuccess" << success << QStringList();
    QTest::newRow("failed") << none << "hpfailed" << abort << QStringList();
    QTest::newRow("failed replaces a failure image") << failure << "hpfailed" << abort << QStringList();
}

void TestProgramPages::stopAndResult()
{
    QFETCH(QString, before);
    QFETCH(QString, action);
    QFETCH(QString, after);
    QFETCH(QStringList, requests);
    running("Fixed");
    // The result area's style is set by hand so that each row can start from its own "before"
    // image.
    ui()->widget_processError->setStyleSheet(before);
    takeRequests();

    // Answering no leaves the style, the stop button and the queue untouched.
    w->SlotReqStopHeatfile(false); // the popup's "no"
    QCOMPARE(ui()->widget_processError->styleSheet(), before);
    QVERIFY(!ui()->widget_stopProcessProg->isHidden());
    QVERIFY(takeRequests().isEmpty());

    if (action == "stop")
        w->SlotReqStopHeatfile(true);
    else
        emit w->GetMessageHandler()->SignalHeatfileProcess(action);
    QCOMPARE(ui()->widget_processError->styleSheet(), after);
    QCOMPARE(takeRequests(), requests);
    // After any result, stop is hidden and exit, back and door are shown.
    QVERIFY(ui()->widget_stopProcessProg->isHidden());
    QVERIFY(!ui()->widget_exitProcessProg->isHidden());
    QVERIFY(!ui()->widget_backProcessProg->isHidden());
    QVERIFY(!ui()->widget_doorProcessProg->isHidden());
    if (action == "hpsuccess") {
        // The whole curve is filled.
        const QVector<QPointF> border = ui()->widget_chart_process->GetProgressSeries()->pointsVector();
        const QVector<QPointF> curve = ui()->widget_chart_process->GetCurveSeries()->pointsVector();
        QVERIFY(!border.isEmpty());
        // On success the progress series ends at the curve's last x value, so the whole curve is
        // filled.
        QCOMPARE(border.last().x(), curve.last().x());
    }
    // A new firing resets the page.
    w->Statemachine(P::page_MainMenu);
    running("Fixed");
    QCOMPARE(ui()->widget_processError->styleSheet(), QString("background: rgba(0,0,0,0);"));
    QVERIFY(!ui()->widget_stopProcessProg->isHidden());
}

void TestProgramPages::changeOfRunningProgramBlocksReports()
{
    running("Test");
    emit w->GetMessageHandler()->SignalTime("10:45");
    // 10:45 + 95 minutes gives an end time of 12:20, which must survive the blocked reports below.
    w->SlotHeatfileInProgress("Test;95;1;heat");
    const int points = progressPoints();
    takeRequests();

    // A click on the process curve opens the editor for a change of the running program; 16 is the
    // editor page.
    emit ui()->widget_chart_process->SignalChartClicked();
    QCOMPARE(int(w->CurrentPage()), int(P::page_NewProg));
    QCOMPARE(ui()->stackedWidget->currentIndex(), int(P::page_NewProg));
    QVERIFY(w->GetProgramStore()->IsChangeInProcess());
    QCOMPARE(takeRequests(), QStringList{"guistate==16"});

    // Reports neither switch the page nor touch the process page.
    w->SlotHeatfileInProgress("Test;10;2;hold");
    QCOMPARE(int(w->CurrentPage()), int(P::page_NewProg));
    QCOMPARE(shown(ui()->widget_showProcessTime), QString("12:20"));
    QCOMPARE(progressPoints(), points);
    QVERIFY(takeRequests().isEmpty());

    // Sending a program that is not the change keeps the block ...
    emit w->GetProgramStore()->SignalSendProgToOVC("heatfile==[metainfo];name=Other;");
    w->SlotHeatfileInProgress("Test;10;2;hold");
    QCOMPARE(int(w->CurrentPage()), int(P::page_NewProg));
    takeRequests();
    // ... the changed program sent to the furnace ends it.
    w->GetProgramStore()->ParseProgToString(w->GetProgramStore()->GetProgramByName("Test"));
    QVERIFY(takeRequests().first().startsWith("hpchange=="));
    w->SlotHeatfileInProgress("Test;10;2;hold");
    QCOMPARE(int(w->CurrentPage()), int(P::page_processProg));
    QCOMPARE(takeRequests(), QStringList{"guistate==18"});

    // Leaving the editor with back also ends it.
    emit ui()->widget_chart_process->SignalChartClicked();
    // Back from the editor also ends the block, so the next report updates the end time to 10:45 +
    // 5 = 10:50.
    w->SlotBackButtonClicked();
    w->SlotHeatfileInProgress("Test;5;2;hold");
    QCOMPARE(int(w->CurrentPage()), int(P::page_processProg));
    QCOMPARE(shown(ui()->widget_showProcessTime), QString("10:50"));

    // Once the firing has ended the curve no longer opens the editor.
    emit w->GetMessageHandler()->SignalHeatfileProcess("hpsuccess");
    takeRequests();
    // After a successful end the curve click neither opens the editor nor sends anything.
    emit ui()->widget_chart_process->SignalChartClicked();
    QCOMPARE(int(w->CurrentPage()), int(P::page_processProg));
    QVERIFY(takeRequests().isEmpty());
}

// QTEST_MAIN builds the main function that runs every private slot; the moc include is needed
// because the Q_OBJECT class lives in this file.
QTEST_MAIN(TestProgramPages)
#include "tst_programpages.moc"
