// Page state machine: navigation tables, start-up guard, setup mode, page report.
#include "mainwindow.h"
#include "furnacestate.h"
#include "ui_mainwindow.h"

#include "button.h"
#include "message_handler.h"
#include "panelfixture.h"
#include "program.h"
#include "program_handler.h"
#include "testfiles.h"

#include <QtTest>

using namespace fenra;
using P = GlobalElements::Pageinterface;
// Lets en_pages be stored in a QVariant and used as test data.
Q_DECLARE_METATYPE(P::en_pages)

class TestNavigation : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void tables_data();
    void tables();
    void startUpGuard();
    void samePageNotReported();
    void unknownPageKeptAndReported_data();
    void unknownPageKeptAndReported();
    void serviceSelftestRequestedBeforePageReport();
    void changeProgReportedAsEditor();
    void setupModeSwallowsOneMainMenu();
    void pageReportOncePerSecondWithoutGrowth();
    void runningProgramChangeEndsWhenEditorIsLeft();
    void commandedProgramPageWithoutProgram();

private:
    // Returns the queued requests and clears the queue, so each check sees only what the steps
    // since the previous call have queued.
    QStringList takeRequests()
    {
        const QStringList r = w->GetMessageHandler()->Requests();
        w->GetMessageHandler()->ResetRequest();
        return r;
    }
    // Drives the page state machine directly, as the furnace's page command would.
    void go(P::en_pages page) { w->Statemachine(page); }
    // Both pointers are created anew in init and deleted in cleanup, so each test function and
    // each data row gets a fresh window.
    testenv::PanelFixture* fixture = nullptr;
    Mainwindow::MainWindow* w = nullptr;
};

void TestNavigation::init()
{
    // The fixture is built before the window and deleted after it.
    fixture = new testenv::PanelFixture;
    w = new Mainwindow::MainWindow;
    // The store holds one own and one fixed program.
    auto* store = w->GetProgramStore();
    store->Slot_AddReceivedProgram(new GlobalElements::Program("Mine", "Zirkon", {{10, 900, 5}}, "user", true));
    store->Slot_AddReceivedProgram(new GlobalElements::Program("Fixed", "Zirkon", {{10, 1500, 60}}, "Acme", false));
    // Clears what building the window and filling the store have queued, so every test starts with
    // an empty request queue.
    w->GetMessageHandler()->ResetRequest();
}

void TestNavigation::cleanup()
{
    delete w;
    delete fixture;
}

// Selects the button slot that tables() calls after following the path.
enum Action { Back, Fwd, Exit };
Q_DECLARE_METATYPE(Action)

void TestNavigation::tables_data()
{
    QTest::addColumn<QList<int>>("path");
    QTest::addColumn<Action>("action");
    QTest::addColumn<int>("expected");
    auto row = [](const char* name, QList<int> path, Action a, P::en_pages e) {
        QTest::newRow(name) << path << a << int(e);
    };
    // Each row names the pages visited, in order, the button pressed and the page expected
    // afterwards; for some pages the result of Back depends on the page visited before.
    row("selftest back", {P::page_Service, P::page_Selftest}, Back, P::page_Service);
    row("failure list back", {P::page_FailureList}, Back, P::page_Service);
    row("hitlist from main menu", {P::page_MainMenu, P::page_MyHitlist}, Back, P::page_MainMenu);
    row("hitlist from lists", {P::page_Lists, P::page_MyHitlist}, Back, P::page_Lists);
    // Back from the hitlist returns to the lists only when it came from there; from any other page
    // except the main menu it goes to the main menu.
    row("hitlist from elsewhere", {P::page_Settings, P::page_MyHitlist}, Back, P::page_MainMenu);
    row("lists back", {P::page_Lists}, Back, P::page_Progs);
    row("service progs back", {P::page_ServiceProgs}, Back, P::page_Progs);
    row("my progs back", {P::page_MyProgs}, Back, P::page_Lists);
    row("fix progs back", {P::page_FixProgs}, Back, P::page_Lists);
    row("lang back", {P::page_LangSelect}, Back, P::page_Settings);
    row("unit back", {P::page_UnitSelect}, Back, P::page_LangSelect);
    row("date back", {P::page_DateTime}, Back, P::page_UnitSelect);
    row("device data from service", {P::page_Service, P::page_DeviceData2}, Back, P::page_Service);
    // Entered from the settings, the device data page belongs to the set-up sequence (language,
    // unit, date and time), so Back leads to the date page.
    row("device data from settings", {P::page_Settings, P::page_DeviceData2}, Back, P::page_DateTime);
    row("editor from my progs", {P::page_MyProgs, P::page_NewProg}, Back, P::page_MyProgs);
    row("editor from progs", {P::page_Progs, P::page_NewProg}, Back, P::page_Progs);
    row("process back", {P::page_processProg}, Back, P::page_playProg);
    row("filters from settings", {P::page_Settings, P::page_DisplayOptions}, Back, P::page_Settings);
    row("filters from elsewhere", {P::page_Lists, P::page_DisplayOptions}, Back, P::page_MainMenu);
    row("manufacturer back", {P::page_DisplayManufacturer}, Back, P::page_DisplayOptions);
    row("material back", {P::page_DisplayMaterial}, Back, P::page_DisplayManufacturer);
    row("usb back", {P::page_USB}, Back, P::page_MainMenu);
    // Fwd walks the same sequence the other way: language, unit, date and time, device data, then
    // settings.
    row("lang fwd", {P::page_LangSelect}, Fwd, P::page_UnitSelect);
    row("unit fwd", {P::page_UnitSelect}, Fwd, P::page_DateTime);
    row("date fwd", {P::page_DateTime}, Fwd, P::page_DeviceData2);
    row("device data fwd", {P::page_DeviceData2}, Fwd, P::page_Settings);
    row("editor fwd", {P::page_NewProg}, Fwd, P::page_Progs);
    row("manufacturer fwd", {P::page_DisplayManufacturer}, Fwd, P::page_DisplayMaterial);
    row("material fwd", {P::page_DisplayMaterial}, Fwd, P::page_Progs);
    row("other fwd", {P::page_Service}, Fwd, P::page_MainMenu);
    row("exit", {P::page_USB}, Exit, P::page_MainMenu);
}

void TestNavigation::tables()
{
    QFETCH(QList<int>, path);
    QFETCH(Action, action);
    QFETCH(int, expected);
    w->GetFurnaceState()->SetShownProgram("Mine"); // the program pages show this stored program
    for (int p : path)
        go(static_cast<P::en_pages>(p));
    // Page numbers are indices into the inner stack, so each path must end with that index shown.
    QCOMPARE(w->GetForm()->stackedWidget->currentIndex(), path.last());
    if (action == Back)
        w->SlotBackButtonClicked();
    else if (action == Fwd)
        w->SlotFwdButtonClicked();
    else
        w->SlotExitButtonClicked();
    // The state machine's current page and the visible page must match after the button.
    QCOMPARE(int(w->CurrentPage()), expected);
    QCOMPARE(w->GetForm()->stackedWidget->currentIndex(), expected);
}

void TestNavigation::startUpGuard()
{
    // Index 1 of the outer stack is the start-up screen and index 0 holds the page stack.
    QCOMPARE(w->GetForm()->stackedWidget_main->currentIndex(), 1); // start-up screen
    // The first connection leaves the start-up screen for the commanded page and reports it.
    emit w->GetMessageHandler()->SignalOvenConnected(P::page_DeviceData);
    QCOMPARE(w->GetForm()->stackedWidget_main->currentIndex(), 0);
    QCOMPARE(int(w->CurrentPage()), int(P::page_DeviceData));
    QCOMPARE(takeRequests(), QStringList{"guistate==1"});
    go(P::page_Service);
    takeRequests();
    // Later connections neither move the page nor queue a report.
    emit w->GetMessageHandler()->SignalOvenConnected(P::page_DeviceData);
    QCOMPARE(int(w->CurrentPage()), int(P::page_Service));
    QVERIFY(takeRequests().isEmpty());
    // After start-up "no page" means the main menu.
    go(P::page_None);
    QCOMPARE(int(w->CurrentPage()), int(P::page_MainMenu));
}

void TestNavigation::samePageNotReported()
{
    go(P::page_Settings);
    // Each page change queues one "guistate==" report with the page number; 6 is the settings
    // page.
    QCOMPARE(takeRequests(), QStringList{"guistate==6"});
    go(P::page_Settings);
    // Going to the page already shown queues nothing.
    QVERIFY(takeRequests().isEmpty());
    QCOMPARE(w->GetForm()->label_Name->text(), QString("EINSTELLUNGEN"));
}

void TestNavigation::unknownPageKeptAndReported_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("reported");
    // Page numbers with no page are reported back exactly as received, up to the largest unsigned
    // 32-bit value.
    QTest::newRow("99") << "99" << "99";
    QTest::newRow("65535") << "65535" << "65535";
    QTest::newRow("65536") << "65536" << "65536";
    QTest::newRow("largest unsigned 32-bit") << "4294967295" << "4294967295";
}

void TestNavigation::unknownPageKeptAndReported()
{
    QFETCH(QString, value);
    QFETCH(QString, reported);
    go(P::page_Settings);
    takeRequests();
    // The answer to the command carries the page report.
    const QByteArray answer = w->GetMessageHandler()->HandleMessage(testenv::furnaceMessage({"guistate==" + value}));
    QVERIFY2(answer.contains("$$guistate==" + reported.toLatin1() + "$$"), answer.constData());
    // The visible page stays where it was, and only the header is blanked.
    QCOMPARE(w->GetForm()->stackedWidget->currentIndex(), int(P::page_Settings));
    QCOMPARE(w->GetForm()->stackedWidget_main->currentIndex(), 0);
    QCOMPARE(w->GetForm()->label_Name->text(), QString());
    // One pulse of this timeout queues the kept unknown page number again.
    w->PulsePreDryTimeout();
    QCOMPARE(takeRequests(), QStringList{"guistate==" + reported});
    // Not an unsigned 32-bit number: the blank start-up page.
    for (const char* bad : {"abc", "4294967296", "-1"}) {
        // Text that is no unsigned 32-bit number leads to the start-up page.
        w->SlotSetRecvGuiState(bad);
        QCOMPARE(int(w->CurrentPage()), int(P::page_StartUp));
        // Settings is shown again so that each bad value starts from the same page.
        go(P::page_Settings);
    }
}

// From the service page the self-test is asked for before the page is reported.
void TestNavigation::serviceSelftestRequestedBeforePageReport()
{
    go(P::page_MainMenu);
    // Clicks the real buttons, so the connections set up by the form are tested too.
    QTest::mouseClick(w->GetForm()->widget_MainMenuButtonService->GetPushButtonObject(), Qt::LeftButton);
    QCOMPARE(w->GetForm()->stackedWidget->currentIndex(), int(P::page_Service));
    takeRequests();
    QTest::mouseClick(w->GetForm()->widget_ServiceSelftest->GetPushButtonObject(), Qt::LeftButton);
    QCOMPARE(w->GetForm()->stackedWidget->currentIndex(), int(P::page_Selftest));
    // The self-test request "redost" is queued ahead of the page report for the self-test page.
    QCOMPARE(takeRequests(), (QStringList{"redost", "guistate==2"}));
}

void TestNavigation::changeProgReportedAsEditor()
{
    go(P::page_MyProgs);
    takeRequests();
    w->GetFurnaceState()->SetShownProgram("Mine");
    go(P::page_ChangeProg);
    // Page 25 is reported as 16 and shown on the editor's page, because it has no page of its own.
    QCOMPARE(takeRequests(), QStringList{"guistate==16"});
    QCOMPARE(int(w->CurrentPage()), int(P::page_NewProg));
    QCOMPARE(w->GetForm()->stackedWidget->currentIndex(), int(P::page_NewProg));
}

void TestNavigation::setupModeSwallowsOneMainMenu()
{
    // Enters setup mode.
    w->SlotSetInitialStartup();
    go(P::page_LangSelect);
    takeRequests();
    // On the language page the first exit is swallowed without a report, and setup mode ends.
    w->SlotExitButtonClicked(); // swallowed once, ends setup mode
    QCOMPARE(int(w->CurrentPage()), int(P::page_LangSelect));
    QVERIFY(takeRequests().isEmpty());
    w->SlotExitButtonClicked();
    QCOMPARE(int(w->CurrentPage()), int(P::page_MainMenu));

    // On another page the main menu opens and setup mode stays.
    w->SlotSetInitialStartup();
    go(P::page_UnitSelect);
    // On the unit page exit opens the main menu and setup mode stays, so the next exit on the
    // language page is still swallowed.
    w->SlotExitButtonClicked();
    QCOMPARE(int(w->CurrentPage()), int(P::page_MainMenu));
    go(P::page_LangSelect);
    w->SlotExitButtonClicked();
    QCOMPARE(int(w->CurrentPage()), int(P::page_LangSelect));
}

void TestNavigation::pageReportOncePerSecondWithoutGrowth()
{
    emit w->GetMessageHandler()->SignalOvenConnected(P::page_DeviceData);
    takeRequests();
    // The furnace is silent: one waiting report, however many seconds pass.
    QTRY_COMPARE_WITH_TIMEOUT(w->GetMessageHandler()->Requests(), QStringList{"guistate==1"}, 3000);
    QTest::qWait(2300);
    // 2.3 s later the queue still holds a single report: an unsent report is not added again.
    QCOMPARE(w->GetMessageHandler()->Requests(), QStringList{"guistate==1"});
    // Other requests are queued as they come, the report stays single.
    w->GetMessageHandler()->SetRequest("movedoor");
    w->GetMessageHandler()->SetRequest("movedoor");
    QTest::qWait(1200);
    // Other requests are appended behind the report, duplicates included, and the report stays
    // single.
    QCOMPARE(w->GetMessageHandler()->Requests(), (QStringList{"guistate==1", "movedoor", "movedoor"}));
}

void TestNavigation::runningProgramChangeEndsWhenEditorIsLeft()
{
    // The own program is opened on the process page to start a change while it runs.
    GlobalElements::Program* fixed = w->GetProgramStore()->GetProgramByName("Mine");
    w->Slot_ShowChoosenProgram(fixed, P::page_processProg);
    QCOMPARE(int(w->CurrentPage()), int(P::page_processProg));
    // Clicking the chart opens the running program in the editor for change.
    w->SlotChartClicked();
    QCOMPARE(int(w->CurrentPage()), int(P::page_NewProg));
    takeRequests();
    go(P::page_MainMenu); // any other page leaves the editor at once and ends the change
    QCOMPARE(int(w->CurrentPage()), int(P::page_MainMenu));
    QCOMPARE(w->GetForm()->stackedWidget->currentIndex(), int(P::page_MainMenu));
    QCOMPARE(takeRequests(), QStringList{"guistate==3"});
    // Leaving the editor ends the change in both the store and the editor widget.
    QVERIFY(!w->GetProgramStore()->IsChangeInProcess());
    QVERIFY(!w->GetForm()->widget_newProg->IsChangeInProcess());

    // The main-menu button inside the change editor: one press is enough.
    w->Slot_ShowChoosenProgram(fixed, P::page_processProg);
    w->SlotChartClicked();
    // In the change editor a single exit press reaches the main menu.
    w->SlotExitButtonClicked();
    QCOMPARE(int(w->CurrentPage()), int(P::page_MainMenu));
    QCOMPARE(w->GetForm()->stackedWidget->currentIndex(), int(P::page_MainMenu));
}

void TestNavigation::commandedProgramPageWithoutProgram()
{
    go(P::page_Settings);
    takeRequests();
    // Page 17 needs a program matching the header; with none it falls back to the main menu.
    w->SlotSetRecvGuiState("17"); // header "EINSTELLUNGEN": no such program
    QCOMPARE(int(w->CurrentPage()), int(P::page_MainMenu));
    QCOMPARE(w->GetForm()->stackedWidget->currentIndex(), int(P::page_MainMenu));

    w->Slot_ShowChoosenProgram(w->GetProgramStore()->GetProgramByName("Fixed"));
    QCOMPARE(int(w->CurrentPage()), int(P::page_playProg));
    QCOMPARE(w->GetForm()->label_Name->text(), QString("Fixed"));
    // The queue holds the main-menu report from the fallback, followed by the report of the play
    // page that the default of Slot_ShowChoosenProgram opened.
    QCOMPARE(takeRequests(), (QStringList{"guistate==3", "guistate==17"}));
}

// Uses QTEST_MAIN, unlike the message handler test, because the window needs a GUI application.
QTEST_MAIN(TestNavigation)
#include "tst_navigation.moc"
