// The furnace's whole life around a firing, with the operator busy elsewhere:
// the furnace starts firings on its own (a set start time coming due, a start at
// the furnace), reports programs the panel does not hold, loses power and comes
// back without the firing, commands pages while a question is open, and the
// panel itself is restarted in the middle of a firing. The real main window in
// this process, its real serial link to the furnace simulator, finger taps.
#include "chart.h"
#include "livepanel.h"
#include "mainwindow.h"
#include "popupTempWarning.h"
#include "program_handler.h"
#include "runningfiring.h"
#include "testenv.h"
#include "testprograms.h"
#include "ui_mainwindow.h"

#include <QDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineSeries>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

using testenv::LivePanel;

class TestE2eFiringLife : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void deleteQuestionAsTheFurnaceStartsAFiring();
    void reportOfAProgramThePanelDoesNotHold();
    void questionsGiveWayToWhatTheFurnaceCommands_data();
    void questionsGiveWayToWhatTheFurnaceCommands();
    void furnacePowerCutEndsTheFiring();
    void preDryingShownIsPreDryingSent();
    void oneSteadyEndTimeAndNoneAfterTheEnd();
    void programPageSaysWhetherTheEndIncludesTheCooling();
    // Last: it replaces the main window.
    void panelRestartDuringTheFinalCooling_data();
    void panelRestartDuringTheFinalCooling();

private:
    testenv::OperatorHands& hands() { return panel.hands(); }
    OvcSimProcess& sim() { return panel.sim(); }
    fenra::Mainwindow::Ui::MainWindow* ui() const { return panel.window()->GetForm(); }
    const fenra::Mainwindow::RunningFiring* firing() const { return panel.window()->GetFiring(); }
    QString log(int from) const { return panel.sim().lines().mid(from).join('\n').right(4000); }
    // Taps through buttons ("row:NAME" taps a program's row, "pin:DIGITS" types
    // on the PIN pad); false at the first step that finds nothing to tap.
    bool walk(const QStringList& steps);
    // Once the popup holding `button` is shown (inside its own event loop),
    // runs `meanwhile`; then reports whether the popup was still open, and
    // confirms it (tapping `button`) if it was, as an operator would.
    // The watch belongs to `scope`: it ends with the case, also one that fails
    // before the question shows.
    void whileQuestionOpen(QObject* scope, const QString& button, std::function<void()> meanwhile, bool* seen,
                           bool* stillOpen);
    // Stops a running firing from the furnace side and leaves it quiet.
    void stopAtTheFurnace();
    bool stopShown() const { return ui()->widget_stopProcessProg->isVisible(); }
    QString step() const { return ui()->label_processStep->isVisible() ? ui()->label_processStep->text() : QString(); }

    QTemporaryDir dir;
    LivePanel panel;
    int from = 0;
};

void TestE2eFiringLife::initTestCase()
{
    // A short program ("Kurz": two segments, the final cooling down to 100 °C at
    // 20 °C a minute) runs for about 40 s at 60 times the furnace's speed.
    using testenv::simProgram;
    const QJsonArray programs{simProgram("Test", {{10, 900, 5}, {20, 1500, 120}}),
                              simProgram("Kurz", {{50, 300, 1}, {60, 600, 2}}),
                              simProgram("Nie", {{10, 900, 5}}), // never fired here
                              simProgram("Speed 1500", {{25, 900, 10}, {15, 1500, 60}}, "Musterkeramik")};
    QFile file(dir.filePath("programs.json"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(QJsonObject{{"programs", programs}}).toJson());
    file.close();
    if (!panel.start({"--speed", "60", "--programs", file.fileName(), "--set", "end-temp=100", "--set",
                      "cool-rate=20"}))
        QSKIP(qPrintable("no live panel: " + panel.errorText()));
}

void TestE2eFiringLife::init()
{
    QVERIFY2(panel.home(), qPrintable(hands().shownPage()));
    panel.pump(300);
    from = sim().mark();
}

void TestE2eFiringLife::cleanup()
{
    stopAtTheFurnace();
    QVERIFY2(panel.home(), qPrintable(hands().shownPage()));
    const QStringList problems = panel.problems(from);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
}

void TestE2eFiringLife::stopAtTheFurnace()
{
    sim().command("stop");
    panel.pump(500);
}

bool TestE2eFiringLife::walk(const QStringList& steps)
{
    for (const QString& s : steps) {
        bool ok = false;
        if (s.startsWith("row:"))
            ok = hands().tapRow(s.mid(4));
        else if (s.startsWith("pin:"))
            ok = hands().typePin(s.mid(4));
        else
            ok = hands().tap(s);
        if (!ok) {
            fprintf(stderr, "nothing to tap for %s on %s\n", qPrintable(s), qPrintable(hands().shownPage()));
            return false;
        }
        panel.pump(150);
    }
    return true;
}

void TestE2eFiringLife::whileQuestionOpen(QObject* scope, const QString& button, std::function<void()> meanwhile,
                                          bool* seen, bool* stillOpen)
{
    *seen = false;
    *stillOpen = false;
    auto* poll = new QTimer(scope);
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    poll->setInterval(50);
    QObject::connect(poll, &QTimer::timeout, poll, [=] {
        QWidget* shown = hands().find(button);
        if (!shown && clock->elapsed() <= testenv::scaled(5000))
            return;
        poll->stop();
        if (shown) {
            *seen = true;
            meanwhile();
            if (QWidget* still = hands().find(button)) {
                *stillOpen = true;
                hands().tap(still);
            }
        }
        poll->deleteLater();
    });
    poll->start();
}

// The operator asks to delete own program "Test"; before the answer the furnace
// starts "Speed 1500" (a set start time came due), whose report renames the
// header. The question goes with the firing, nothing is deleted, and the
// firing stays in view with its Stop.
void TestE2eFiringLife::deleteQuestionAsTheFurnaceStartsAFiring()
{
    QVERIFY(walk({"widget_MainMenuButtonProgs", "widget_ProgsButtonLists", "widget_ListsButtonMyProgs", "row:Test"}));
    QVERIFY(panel.waitForPage("page_playProg"));
    QObject scope;
    bool seen = false, stillOpen = false;
    whileQuestionOpen(&scope, "pushButton_okDelete", [this] {
        sim().command("start Speed 1500");
        QTRY_VERIFY_WITH_TIMEOUT(firing()->IsRunning(), testenv::scaled(5000));
        panel.pump(500);
    }, &seen, &stillOpen);
    QVERIFY(hands().tap("widget_playProgDelete"));
    QVERIFY(seen);
    QVERIFY2(!stillOpen, "the delete question stayed open over the furnace's firing");
    panel.pump(500);
    const QStringList actions = panel.actions(from);
    QVERIFY2(actions.filter(QRegularExpression("^hpdelete")).isEmpty(), qPrintable(actions.join('\n')));
    QVERIFY(panel.window()->GetProgramStore()->GetProgramByName("Speed 1500"));
    QVERIFY(panel.window()->GetProgramStore()->GetProgramByName("Test"));
    QVERIFY(panel.waitForPage("page_processProg"));
    QCOMPARE(hands().title(), QString("Speed 1500"));
    QVERIFY(stopShown());
}

// The furnace fires a program the panel does not hold: the process page shows
// its name, time left, step and a Stop that reaches the furnace.
void TestE2eFiringLife::reportOfAProgramThePanelDoesNotHold()
{
    sim().command("send hpinfo==Fremd 1600;30;1;heat");
    QVERIFY2(panel.waitForPage("page_processProg"), qPrintable(hands().shownPage()));
    QCOMPARE(hands().title(), QString("Fremd 1600"));
    QVERIFY(ui()->label_processTimeLeft->isVisible());
    QCOMPARE(ui()->label_processTimeLeft->text(), QString("Restzeit: 0:30"));
    QCOMPARE(step(), QString("Aufheizen auf Segment 1"));
    QVERIFY(stopShown());
    hands().answerPopup("pushButton_OKPopup");
    QVERIFY(hands().tap("widget_stopProcessProg"));
    QVERIFY(hands().answered());
    QVERIFY2(sim().waitForRequest("^hpstop$", 5000, from) >= 0, qPrintable(log(from)));
    QTRY_VERIFY_WITH_TIMEOUT(ui()->widget_exitProcessProg->isVisible(), testenv::scaled(3000));
}

void TestE2eFiringLife::questionsGiveWayToWhatTheFurnaceCommands_data()
{
    QTest::addColumn<QStringList>("way");      // taps to the page of the question
    QTest::addColumn<QString>("opener");       // the tap that asks
    QTest::addColumn<QString>("question");     // a button of the question
    QTest::addColumn<QString>("command");      // what the furnace does meanwhile
    QTest::addColumn<QString>("page");         // the page it asks for
    QTest::addColumn<QStringList>("answer");   // the operator's taps there
    QTest::addColumn<QString>("request");      // what the furnace then hears

    const QStringList editor{"widget_MainMenuButtonProgs", "widget_ProgsButtonNew"};
    QTest::newRow("editor's quit question, stick plugged")
        << editor << "widget_exitNewProg" << "pushButton_okQuit" << "usb plugged" << "page_USB"
        << QStringList{"widget_backUSBMenu"} << "^guistate==3$";
    QTest::newRow("editor's quit question, PIN page")
        << editor << "widget_exitNewProg" << "pushButton_okQuit" << "send guistate==8" << "page_ServicePIN"
        << QStringList{"pin:5917"} << "^guistate==7$";
    QTest::newRow("delete question, material change")
        << QStringList{"widget_MainMenuButtonProgs", "widget_ProgsButtonLists", "widget_ListsButtonMyProgs", "row:Test"}
        << "widget_playProgDelete" << "pushButton_okDelete" << "matchanged argon" << "page_MatChange"
        << QStringList{"widget_acceptMaterialChanged"} << "^matchanged$";
    QTest::newRow("factory reset question, door insulation")
        << QStringList{"widget_MainMenuButtonSettings"} << "widget_SettingsButtonDeviceReset" << "pushButton_OKPopup"
        << "insulationmissing" << "page_DoorIso" << QStringList{"widget_doorIsolation_accept"} << "^insulationinsert$";
    QTest::newRow("failure list question, the furnace starts a firing")
        << QStringList{"widget_MainMenuButtonService", "widget_ServiceFailureMM"}
        << "widget_deleteFailureList" << "pushButton_OKDel" << "start Kurz" << "page_processProg"
        << QStringList{} << "^guistate==18$";
}

// A question left open when the furnace commands a page is closed as if
// cancelled: the page the furnace asks for is on top and answers taps, and the
// question can no longer act.
void TestE2eFiringLife::questionsGiveWayToWhatTheFurnaceCommands()
{
    QFETCH(QStringList, way);
    QFETCH(QString, opener);
    QFETCH(QString, question);
    QFETCH(QString, command);
    QFETCH(QString, page);
    QFETCH(QStringList, answer);
    QFETCH(QString, request);

    QVERIFY(walk(way));
    QObject scope;
    bool seen = false, stillOpen = false;
    int commanded = 0;
    whileQuestionOpen(&scope, question, [&] {
        commanded = sim().mark();
        sim().command(command);
        QTRY_COMPARE_WITH_TIMEOUT(hands().shownPage(), page, testenv::scaled(5000));
        panel.pump(300);
    }, &seen, &stillOpen);
    QVERIFY(hands().tap(opener));
    QVERIFY2(seen, qPrintable(hands().shownPage() + "\n" + log(from)));
    QVERIFY2(!stillOpen, "the question stayed open over the page the furnace commanded");
    QCOMPARE(hands().shownPage(), page);
    // Nothing of the question happened.
    const QStringList actions = panel.actions(from);
    QVERIFY2(actions.filter(QRegularExpression("^(hpdelete|defaultsettings|deletefailurelist)")).isEmpty(),
             qPrintable(actions.join('\n')));
    const int answering = sim().mark();
    QVERIFY(walk(answer));
    QVERIFY2(sim().waitForRequest(request, 5000, qMin(commanded, answering)) >= 0, qPrintable(log(commanded)));
    if (page == "page_USB")
        sim().command("usb unplugged");
}

// The furnace loses power in the middle of a firing and comes back with its
// start-up data and no firing: the panel ends the firing as ended without a
// result and offers the ways out.
void TestE2eFiringLife::furnacePowerCutEndsTheFiring()
{
    sim().command("start Kurz");
    QVERIFY(panel.waitForPage("page_processProg", 10000));
    QCOMPARE(hands().title(), QString("Kurz"));
    QTRY_VERIFY_WITH_TIMEOUT(ui()->label_processTimeLeft->isVisible(), testenv::scaled(5000));
    sim().command("restart");
    QVERIFY2(sim().waitForLine("^EVENT power cut", 5000, from) >= 0, qPrintable(log(from)));
    QTRY_COMPARE_WITH_TIMEOUT(step(), QString("Ohne Ergebnis beendet"),
                              testenv::scaled(fenra::Mainwindow::RunningFiring::kStartUpGraceMs + 5000));
    QVERIFY(!stopShown());
    QVERIFY(ui()->widget_exitProcessProg->isVisible());
    QVERIFY(ui()->widget_backProcessProg->isVisible());
    QVERIFY(!ui()->label_processTimeLeft->isVisible());
    QCOMPARE(ui()->widget_showProcessTime->GetText().trimmed(), QString());
    QVERIFY(!firing()->IsRunning());
}

// Pre-drying chosen, then "Programm ändern" and back: the page shows no
// pre-drying, and Start sends none.
void TestE2eFiringLife::preDryingShownIsPreDryingSent()
{
    QVERIFY(walk({"widget_MainMenuButtonProgs", "widget_ProgsButtonLists", "widget_ListsButtonMyProgs", "row:Test",
                  "widget_timerPreDry"}));
    QVERIFY(ui()->widget_timerPreDry->IsChecked());
    QVERIFY(walk({"widget_playProgChange"}));
    QVERIFY(panel.waitForPage("page_NewProg"));
    QVERIFY(walk({"widget_backNewProg"}));
    QVERIFY(panel.waitForPage("page_playProg"));
    QVERIFY(!ui()->widget_timerPreDry->IsChecked());
    QVERIFY(walk({"widget_playNewProg"}));
    QVERIFY2(sim().waitForRequest("^hpstart==", 5000, from) >= 0, qPrintable(log(from)));
    QCOMPARE(panel.actions(from).filter(QRegularExpression("^hpstart==")), QStringList{"hpstart==Test,0"});
}

// Through a whole firing the end time on the process page never goes back to
// a value it has left, and an estimate that comes after the end is not shown.
void TestE2eFiringLife::oneSteadyEndTimeAndNoneAfterTheEnd()
{
    sim().command("set late-esttime 1");
    sim().command("start Kurz");
    QVERIFY(panel.waitForPage("page_processProg", 10000));
    QStringList shown;
    QElapsedTimer t;
    t.start();
    while (sim().waitForLine("^EVENT firing 'Kurz' succeeded", 0, from) < 0 && t.elapsed() < testenv::scaled(90000)) {
        const QString now = ui()->widget_showProcessTime->GetText().trimmed();
        if (!now.isEmpty() && (shown.isEmpty() || shown.last() != now))
            shown << now;
        panel.pump(50);
    }
    sim().command("set late-esttime 0");
    QVERIFY2(sim().waitForLine("^EVENT firing 'Kurz' succeeded", 0, from) >= 0, qPrintable(log(from)));
    for (int i = 0; i < shown.size(); ++i)
        QVERIFY2(shown.indexOf(shown.at(i), i + 1) < 0, qPrintable("the end time flickered: " + shown.join(' ')));
    panel.pump(1500);
    QVERIFY(sim().waitForLine("^SEND .*esttime==", 0, sim().waitForLine("^EVENT firing 'Kurz' succeeded", 0, from))
            >= 0);
    QCOMPARE(ui()->widget_showProcessTime->GetText().trimmed(), QString());
    QVERIFY(ui()->widget_processError->styleSheet().contains("success.png"));
}

// The program page's end time is an estimate: until a firing of the program
// has shown how long the furnace's final cooling takes, the page says that the
// cooling is not in it; afterwards the cooling is in it, and the page says so.
void TestE2eFiringLife::programPageSaysWhetherTheEndIncludesTheCooling()
{
    if (!firing()->GetCoolingMinutes("Kurz")) {
        sim().command("start Kurz");
        QVERIFY2(sim().waitForLine("^EVENT firing 'Kurz' succeeded", testenv::scaled(90000), from) >= 0,
                 qPrintable(log(from)));
        panel.pump(500);
        QVERIFY(panel.home());
    }
    QVERIFY(firing()->GetCoolingMinutes("Kurz"));
    QVERIFY(!firing()->GetCoolingMinutes("Nie"));
    const struct
    {
        QString program, note;
    } cases[] = {{"Nie", "Geschätztes Ende, ohne Abkühlzeit"}, {"Kurz", "Geschätztes Ende, mit Abkühlzeit"}};
    for (const auto& c : cases) {
        QVERIFY(panel.home());
        QVERIFY(walk({"widget_MainMenuButtonProgs", "widget_ProgsButtonLists", "widget_ListsButtonMyProgs",
                      "row:" + c.program}));
        QVERIFY(panel.waitForPage("page_playProg"));
        QVERIFY(!ui()->widget_showPlayTime->GetText().trimmed().isEmpty());
        QVERIFY2(ui()->label_playTimeNote->isVisible(), qPrintable(c.program));
        QCOMPARE(ui()->label_playTimeNote->text(), c.note);
    }
}

void TestE2eFiringLife::panelRestartDuringTheFinalCooling_data()
{
    QTest::addColumn<bool>("noticed");
    // Long enough for the furnace to count the panel as gone: it sends its
    // start-up data and programs again.
    QTest::newRow("noticed by the furnace") << true;
    // So short that the furnace does not notice: the new panel hears only the
    // furnace's periodic reports.
    QTest::newRow("too short for the furnace to notice") << false;
}

// The panel is switched off for two seconds while the furnace cools after the
// last hold. The new panel raises no over-temperature warning (the door of a
// firing furnace is closed), asks for no self-test while the firing runs, and,
// once it holds the program, shows the cooling with the last hold filled.
void TestE2eFiringLife::panelRestartDuringTheFinalCooling()
{
    QFETCH(bool, noticed);
    sim().command(noticed ? "set answer-ms 200" : "set lost-after 100000");
    sim().command("set device-ms 1000");
    sim().command("start Kurz");
    QVERIFY(panel.waitForPage("page_processProg", 10000));
    QVERIFY2(sim().waitForLine("^EVENT firing cooling", 30000, from) >= 0, qPrintable(log(from)));
    QVERIFY(panel.restartPanel(2000));
    const int restarted = sim().mark();
    // (the warning is built the first time it is needed)
    auto warningShown = [this] {
        const auto* warning = panel.window()->findChild<fenra::Popups::PopupTempWarning*>();
        return warning && warning->isVisible();
    };
    QStringList steps;
    double frontWhenCooling = -1;
    bool warned = false, stopSeen = false;
    QElapsedTimer t;
    t.start();
    const QString end = "^EVENT firing 'Kurz' succeeded";
    while (sim().waitForLine(end, 0, restarted) < 0 && t.elapsed() < testenv::scaled(60000)) {
        warned = warned || warningShown();
        if (hands().shownPage() == "page_processProg") {
            stopSeen = stopSeen || stopShown();
            if (!step().isEmpty() && (steps.isEmpty() || steps.last() != step())) {
                steps << step();
                // Where the curve's fill stands when the cooling first shows.
                const QtCharts::QLineSeries* progress = ui()->widget_chart_process->GetProgressSeries();
                if (step() == "Abkühlen" && frontWhenCooling < 0 && progress->count() > 1)
                    frontWhenCooling = progress->at(1).x();
            }
        }
        panel.pump(50);
    }
    sim().command("set lost-after 25");
    sim().command("set answer-ms 5000");
    sim().command("set device-ms 60000");
    QVERIFY2(sim().waitForLine(end, 0, restarted) >= 0, qPrintable(log(restarted)));
    QVERIFY2(!warned, "an over-temperature warning while the furnace fired behind its closed door");
    QVERIFY2(!sim().requests(restarted).contains("redost"), qPrintable(sim().requests(restarted).join('\n')));
    QVERIFY(stopSeen);
    // Unnoticed, the panel asks for the programs it lacks.
    if (!noticed)
        QVERIFY(sim().requests(restarted).contains("hfresend"));
    // The messages the panel missed while it was off are no fault of the new one.
    from = sim().mark();
    QVERIFY2(steps.contains("Abkühlen"), qPrintable(steps.join(" | ")));
    QVERIFY2(steps.mid(steps.indexOf("Abkühlen")).filter("Halten").isEmpty(), qPrintable(steps.join(" | ")));
    // Two segments: the last hold ends at x = 4 and is full once the cooling shows.
    QVERIFY2(frontWhenCooling >= 4.0, qPrintable(QString::number(frontWhenCooling)));
}

QTEST_MAIN(TestE2eFiringLife)
#include "tst_e2e_firinglife.moc"
