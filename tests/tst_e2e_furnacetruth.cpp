// What the furnace holds and does is what the operator sees, also when the
// furnace goes its own way: a program with a hold-only segment travels from
// the furnace to the pages and back whole; a delayed start the furnace lost in
// a power cut is told; a line that falls silent shows as silent; a firing that
// has ended cannot be stopped any more. The real main window in this process,
// its real serial link to the furnace simulator, finger taps.
#include "chart.h"
#include "delayedstart.h"
#include "popupTempWarning.h"
#include "livepanel.h"
#include "mainwindow.h"
#include "new_program.h"
#include "program.h"
#include "program_handler.h"
#include "runningfiring.h"
#include "table_row.h"
#include "testenv.h"
#include "testprograms.h"
#include "ui_mainwindow.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QLabel>
#include <QLineSeries>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QtTest>

using testenv::LivePanel;
using fenra::GlobalElements::SegmentMatrix;

class TestE2eFurnaceTruth : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void holdOnlySegmentTravelsWhole();
    void lostDelayedStartIsTold_data();
    void lostDelayedStartIsTold();
    void stopAfterTheEndDoesNothing();
    void silentLineShowsAsSilent();
    void changeInTheEditorOutlivesAFiring();
    // Last: they replace the main window.
    void panelRestartWithoutFiringLeavesTheStartUpPicture();
    void panelRestartDuringAFiring();

private:
    testenv::OperatorHands& hands() { return panel.hands(); }
    OvcSimProcess& sim() { return panel.sim(); }
    fenra::Mainwindow::Ui::MainWindow* ui() const { return panel.window()->GetForm(); }
    const fenra::Mainwindow::RunningFiring* firing() const { return panel.window()->GetFiring(); }
    QString log(int from) const { return panel.sim().lines().mid(from).join('\n').right(4000); }
    // Taps through buttons ("row:NAME" taps a program's row); false at the
    // first step that finds nothing to tap.
    bool walk(const QStringList& steps);

    // Taps a number into a field of the start-timer popup, as the operator does.
    bool typeInto(QWidget* popup, const char* field, const QString& digits);
    // The delayed-start information on the program page ("" when none shows).
    QString startInfo() const;
    // The values of the process page drawn faded: no pixel of them as dark
    // as the page's text colour.
    static bool drawnFaded(QWidget* value);

    QTemporaryDir dir;
    LivePanel panel;
    int from = 0;
};

void TestE2eFurnaceTruth::initTestCase()
{
    // "Halten" heats to 900 °C and then holds there for 30 minutes in a segment
    // of its own, without a ramp, as the furnace keeps such programs. "Kurz"
    // runs for about 40 s at 60 times the furnace's speed.
    using testenv::simProgram;
    // "Flink" is over in about 8 s, "Heiss" ends hot (the final cooling goes to
    // 100 °C unless a case sets it otherwise), "Lang" holds 10 minutes.
    const QJsonArray programs{simProgram("Halten", {{10, 900, 0}, {0, 900, 30}}),
                              simProgram("Kurz", {{50, 300, 1}, {60, 600, 2}}),
                              simProgram("Flink", {{30, 150, 1}}),
                              simProgram("Heiss", {{60, 800, 1}}),
                              simProgram("Lang", {{60, 400, 10}})};
    QFile file(dir.filePath("programs.json"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(QJsonObject{{"programs", programs}}).toJson());
    file.close();
    if (!panel.start({"--speed", "60", "--programs", file.fileName(), "--set", "end-temp=100", "--set",
                      "cool-rate=20"}))
        QSKIP(qPrintable("no live panel: " + panel.errorText()));
}

void TestE2eFurnaceTruth::init()
{
    QVERIFY2(panel.home(), qPrintable(hands().shownPage()));
    panel.pump(300);
    from = sim().mark();
}

void TestE2eFurnaceTruth::cleanup()
{
    sim().command("set speed 60");
    sim().command("stop");
    panel.pump(500);
    QVERIFY2(panel.home(), qPrintable(hands().shownPage()));
    const QStringList problems = panel.problems(from);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
}

bool TestE2eFurnaceTruth::walk(const QStringList& steps)
{
    for (const QString& s : steps) {
        const bool ok = s.startsWith("row:") ? hands().tapRow(s.mid(4)) : hands().tap(s);
        if (!ok) {
            fprintf(stderr, "nothing to tap for %s on %s\n", qPrintable(s), qPrintable(hands().shownPage()));
            return false;
        }
        panel.pump(150);
    }
    return true;
}

// The furnace sends its program "Halten" with a second segment that only holds
// (rate 0, 900 °C, 30 minutes). The program page draws that hold at 900 °C,
// the editor shows it, and saving it unchanged sends both segments back whole,
// so the furnace's program keeps its hold.
void TestE2eFurnaceTruth::holdOnlySegmentTravelsWhole()
{
    const SegmentMatrix sent{{10, 900, 0}, {0, 900, 30}};
    QVERIFY(walk({"widget_MainMenuButtonProgs", "widget_ProgsButtonLists", "widget_ListsButtonMyProgs", "row:Halten"}));
    QVERIFY(panel.waitForPage("page_playProg"));
    QCOMPARE(hands().title(), QString("Halten"));
    // The set curve is the program: up to 900 °C in S1, held there through S2.
    const QtCharts::QLineSeries* curve = ui()->widget_chart_play->GetCurveSeries();
    QVector<QPointF> expected{{0, 0}};
    for (int k = 1; k <= sent.size(); ++k)
        expected << QPointF(2 * k - 1, sent.at(k - 1).at(1)) << QPointF(2 * k, sent.at(k - 1).at(1));
    QCOMPARE(curve->pointsVector(), expected);
    QCOMPARE(ui()->widget_chart_play->GetHoldTimes(), (QList<quint32>{0, 30}));

    QVERIFY(walk({"widget_playProgChange"}));
    QVERIFY(panel.waitForPage("page_NewProg"));
    const fenra::GlobalElements::NewProgram* editor = ui()->widget_newProg;
    QStringList shown;
    for (int i = 0; editor->Row(i); ++i)
        shown << QString("%1/%2/%3").arg(editor->Row(i)->RateField()->text(), editor->Row(i)->TempField()->text(),
                                         editor->Row(i)->TimeField()->text());
    QCOMPARE(shown, (QStringList{"10/900/0", "0/900/30"}));

    // Saved unchanged under its own name (the furnace's program is replaced).
    QVERIFY(walk({"widget_fwdNewProg"}));
    QTRY_VERIFY_WITH_TIMEOUT(hands().find("widget_saveProgButton"), testenv::scaled(2000));
    QVERIFY(walk({"widget_saveProgButton"}));
    QTRY_VERIFY_WITH_TIMEOUT(hands().find("widget_keyboard"), testenv::scaled(2000));
    QCOMPARE(hands().find("lineEdit_saveName")->property("text").toString(), QString("Halten"));
    hands().answerPopup("pushButton_okQuit");
    QVERIFY(hands().tap(hands().find("widget_keyboard")->findChild<QWidget*>("pushButton_enter")));
    QVERIFY(hands().answered());
    QVERIFY2(sim().waitForLine("^EVENT program 'Halten' replaced \\(2 segments\\)", 5000, from) >= 0,
             qPrintable(log(from)));
    const QStringList saves = panel.actions(from).filter(QRegularExpression("^(heatfile|hpchange)=="));
    QCOMPARE(saves.size(), 1);
    QVERIFY2(saves.first().endsWith("[1];rate=10;temp=1173;hold=0;[2];rate=0;temp=1173;hold=1800;"),
             qPrintable(saves.first()));
    QCOMPARE(*panel.window()->GetProgramStore()->GetProgramByName("Halten")->GetMatrix(), sent);
}

bool TestE2eFurnaceTruth::typeInto(QWidget* popup, const char* field, const QString& digits)
{
    if (!hands().tap(popup->findChild<QWidget*>(field)))
        return false;
    for (const QChar digit : digits)
        if (!hands().tap(popup->findChild<QWidget*>(QString("pushButton_") + digit)))
            return false;
    return true;
}

QString TestE2eFurnaceTruth::startInfo() const
{
    for (QPlainTextEdit* e : panel.window()->findChildren<QPlainTextEdit*>())
        if (e->isVisible() && e->toPlainText().contains("Autostart"))
            return e->toPlainText().simplified();
    return QString();
}

bool TestE2eFurnaceTruth::drawnFaded(QWidget* value)
{
    // (grabbed as the window paints it, with its effect)
    const QImage picture = value->window()->grab(QRect(value->mapTo(value->window(), QPoint(0, 0)), value->size()))
                               .toImage();
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            if (c.red() < 120 && c.green() < 120 && c.blue() < 120)
                return false;
        }
    return true;
}

void TestE2eFurnaceTruth::lostDelayedStartIsTold_data()
{
    QTest::addColumn<QString>("minute");         // the start time set: 10:<minute>
    QTest::addColumn<QStringList>("furnace");    // how the furnace loses it
    QTest::addColumn<QString>("offered");        // the start time offered again
    // The furnace loses power before the time: it comes back with its start-up data.
    QTest::newRow("power cut of the furnace") << "30" << QStringList{"restart"} << "10:30";
    // The furnace forgets the start without a word; its clock passes the time.
    QTest::newRow("time passed without a firing")
        << "02" << QStringList{"request timer==", "clock 20261214 1004"} << "10:04";
}

// A delayed start is set for "Kurz" and sent; the furnace loses it. The
// operator is told, the program page lets go of the start (Start up, no start
// time, back there again), the furnace hears that no start time is set, and
// the offer to set it again opens the start time with the lost time (or the
// present one, once that has passed), which Start sends again.
void TestE2eFurnaceTruth::lostDelayedStartIsTold()
{
    QFETCH(QString, minute);
    QFETCH(QStringList, furnace);
    QFETCH(QString, offered);
    // The furnace's clock at 10:00 and at its own pace, so that the time set is ahead.
    sim().command("set speed 1");
    sim().command("clock 20261214 1000");
    QTRY_COMPARE_WITH_TIMEOUT(ui()->widget_time->text().trimmed(), QString("10:00"), testenv::scaled(3000));
    QVERIFY(walk({"widget_MainMenuButtonProgs", "widget_ProgsButtonLists", "widget_ListsButtonMyProgs", "row:Kurz",
                  "widget_timerPlayProg"}));
    QWidget* popup = hands().find("TimerPopup");
    QVERIFY(popup);
    QVERIFY(typeInto(popup, "lineEdit_minute", minute));
    QVERIFY(walk({"pushButton_ok"}));
    QVERIFY2(startInfo().contains("10:" + minute), qPrintable(startInfo()));
    panel.pump(1200); // (the start button is locked a second after a press)
    QVERIFY(walk({"widget_playNewProg"}));
    const QString request = "timer==20261214,10" + minute + ",Kurz,0";
    QVERIFY2(sim().waitForRequest("^" + request + "$", 5000, from) >= 0, qPrintable(log(from)));
    QVERIFY(!hands().find("widget_backPlayNewProg"));

    const int lost = sim().mark();
    QString told;
    hands().answerPopup("pushButton_OKPopup", 15000, [&](QWidget* question) {
        for (QLabel* l : question->findChildren<QLabel*>())
            told += l->text();
    });
    for (const QString& c : furnace)
        sim().command(c);
    QTRY_VERIFY_WITH_TIMEOUT(hands().answered(), testenv::scaled(15000));
    QVERIFY2(told.contains("Kurz") && told.contains("10:" + minute + " 14.12.2026"), qPrintable(told));
    // The furnace holds no start time now.
    QVERIFY2(sim().waitForRequest("^timer==$", 5000, lost) >= 0, qPrintable(log(lost)));
    // Set again: the program page with the start-timer popup at the time offered.
    QVERIFY(panel.waitForPage("page_playProg"));
    QCOMPARE(hands().title(), QString("Kurz"));
    QTRY_VERIFY_WITH_TIMEOUT((popup = hands().find("TimerPopup")), testenv::scaled(3000));
    const QString shown = popup->findChild<QLineEdit*>("lineEdit_hour")->text() + ":"
                          + popup->findChild<QLineEdit*>("lineEdit_minute")->text();
    QCOMPARE(shown, offered);
    // Meanwhile the page is free: Start up, back there, no start time shown.
    QVERIFY(!ui()->widget_playNewProg->IsChecked());
    QVERIFY(hands().find("widget_backPlayNewProg"));
    QVERIFY(!panel.window()->GetDelayedStart()->IsPending());
    // Nothing was started or asked to start after the loss.
    QVERIFY2(panel.actions(lost).filter(QRegularExpression("^(hpstart|timer==.)")).isEmpty(),
             qPrintable(panel.actions(lost).join('\n')));
    // Set for half past and started, it goes to the furnace again; then cancelled.
    const int again = sim().mark();
    QVERIFY(typeInto(popup, "lineEdit_minute", "30"));
    QVERIFY(walk({"pushButton_ok"}));
    QVERIFY2(startInfo().contains("10:30"), qPrintable(startInfo()));
    panel.pump(1200);
    QVERIFY(walk({"widget_playNewProg"}));
    QVERIFY2(sim().waitForRequest("^timer==20261214,1030,Kurz,0$", 5000, again) >= 0, qPrintable(log(again)));
    QVERIFY(panel.window()->GetDelayedStart()->IsPending());
    panel.pump(1200);
    QVERIFY(walk({"widget_playNewProg"}));
    QVERIFY2(sim().waitForLine("^EVENT start of 'Kurz' cancelled", 5000, again) >= 0, qPrintable(log(again)));
    QVERIFY(!panel.window()->GetDelayedStart()->IsPending());
    QCOMPARE(startInfo(), QString());
}

// The operator asks to stop "Flink"; the furnace ends the firing with success
// before the answer. The question goes with the firing, and a stop confirmed
// after the end would send nothing and keep the success.
void TestE2eFurnaceTruth::stopAfterTheEndDoesNothing()
{
    sim().command("start Flink");
    QVERIFY(panel.waitForPage("page_processProg", 10000));
    QTRY_VERIFY_WITH_TIMEOUT(ui()->widget_stopProcessProg->isVisible(), testenv::scaled(3000));
    bool seen = false, stillOpen = false;
    int ended = -1;
    // Once the question shows (inside its own event loop), the furnace ends the
    // firing; then the operator confirms whatever is still on screen.
    QTimer poll;
    QElapsedTimer clock;
    clock.start();
    poll.setInterval(50);
    connect(&poll, &QTimer::timeout, this, [&] {
        if (!hands().find("pushButton_XPopup") && clock.elapsed() < testenv::scaled(5000))
            return;
        poll.stop();
        seen = hands().find("pushButton_XPopup");
        if (!seen)
            return;
        ended = sim().waitForLine("^EVENT firing 'Flink' succeeded", testenv::scaled(60000), from);
        panel.pump(1000);
        if (QWidget* ok = hands().find("pushButton_OKPopup")) {
            stillOpen = true;
            hands().tap(ok);
        }
    });
    poll.start();
    QVERIFY(hands().tap("widget_stopProcessProg"));
    QVERIFY(seen);
    QVERIFY2(ended >= 0, qPrintable(log(from)));
    QVERIFY2(!stillOpen, "the stop question stayed open after the end of the firing");
    panel.pump(500);
    QVERIFY2(!sim().requests(ended).contains("hpstop"), qPrintable(sim().requests(ended).join('\n')));
    QVERIFY(ui()->widget_processError->styleSheet().contains("success.png"));
    QCOMPARE(firing()->GetResult(), fenra::Mainwindow::RunningFiring::Result::Success);
}

// The furnace falls silent in the middle of "Kurz" and fires on. After the
// watchdog's time the header says that the furnace is not answering and the
// values of the firing are drawn faded; the first report shows the truth again.
void TestE2eFurnaceTruth::silentLineShowsAsSilent()
{
    sim().command("start Kurz");
    QVERIFY(panel.waitForPage("page_processProg", 10000));
    QTRY_VERIFY_WITH_TIMEOUT(ui()->label_processStep->isVisible(), testenv::scaled(5000));
    QWidget* notice = panel.window()->findChild<QLabel*>("label_lineNotice");
    QVERIFY(notice);
    QVERIFY(!notice->isVisible());
    QVERIFY(!drawnFaded(ui()->label_processTimeLeft));
    const int silence = sim().mark();
    sim().command("fault silence 26");
    const QString before = ui()->label_processStep->text();
    // Within the watchdog's time the page stands as it was.
    panel.pump(15000);
    QVERIFY(!notice->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(notice->isVisible(), testenv::scaled(8000));
    QCOMPARE(static_cast<QLabel*>(notice)->text(), QString("Ofen antwortet nicht"));
    for (QWidget* value : {static_cast<QWidget*>(ui()->label_processTimeLeft),
                           static_cast<QWidget*>(ui()->label_processStep),
                           static_cast<QWidget*>(ui()->widget_showProcessTime),
                           static_cast<QWidget*>(ui()->widget_showProcessTemp)})
        QVERIFY2(drawnFaded(value), qPrintable(value->objectName()));
    QCOMPARE(ui()->label_processStep->text(), before);
    // The furnace speaks again: its first report is on the page, unfaded.
    const int back = sim().waitForLine("^SEND #\\d+ .*hpinfo==Kurz;", testenv::scaled(15000), silence + 1);
    QVERIFY2(back >= 0, qPrintable(log(silence)));
    QTRY_VERIFY_WITH_TIMEOUT(!notice->isVisible(), testenv::scaled(3000));
    QTRY_VERIFY_WITH_TIMEOUT(!drawnFaded(ui()->label_processStep), testenv::scaled(3000));
    QVERIFY(!drawnFaded(ui()->label_processTimeLeft));
    QVERIFY2(ui()->label_processStep->text() != before, qPrintable(before));
}

// The operator changes the hold of "Kurz" S2 from 2 to 9 minutes in the
// editor, unsaved; the furnace starts "Flink" meanwhile and brings its firing
// to the front. After the firing, "Programm ändern" of "Kurz" opens the table
// with the change as it was typed; nothing was sent for it.
void TestE2eFurnaceTruth::changeInTheEditorOutlivesAFiring()
{
    QVERIFY(walk({"widget_MainMenuButtonProgs", "widget_ProgsButtonLists", "widget_ListsButtonMyProgs", "row:Kurz",
                  "widget_playProgChange"}));
    QVERIFY(panel.waitForPage("page_NewProg"));
    const fenra::GlobalElements::NewProgram* editor = ui()->widget_newProg;
    QVERIFY(editor->Row(1));
    QVERIFY(hands().tap(editor->Row(1)->TimeField()));
    QVERIFY(walk({"pushButton_table_clr", "pushButton_table_9"}));
    QCOMPARE(editor->Row(1)->TimeField()->text(), QString("9"));

    sim().command("start Flink");
    QVERIFY(panel.waitForPage("page_processProg", 10000));
    QVERIFY2(sim().waitForLine("^EVENT firing 'Flink' succeeded", testenv::scaled(60000), from) >= 0,
             qPrintable(log(from)));
    panel.pump(500);
    QVERIFY(panel.home());
    QVERIFY(walk({"widget_MainMenuButtonProgs", "widget_ProgsButtonLists", "widget_ListsButtonMyProgs", "row:Kurz",
                  "widget_playProgChange"}));
    QVERIFY(panel.waitForPage("page_NewProg"));
    QStringList shown;
    for (int i = 0; editor->Row(i); ++i)
        shown << QString("%1/%2/%3").arg(editor->Row(i)->RateField()->text(), editor->Row(i)->TempField()->text(),
                                         editor->Row(i)->TimeField()->text());
    QCOMPARE(shown, (QStringList{"50/300/1", "60/600/9"}));
    QVERIFY(panel.actions(from).filter(QRegularExpression("^(heatfile|hpchange)==")).isEmpty());
    // Left with back, the change is gone: the next opening shows the program.
    QVERIFY(walk({"widget_backNewProg"}));
    QVERIFY(panel.waitForPage("page_playProg"));
    QVERIFY(walk({"widget_playProgChange"}));
    QVERIFY(panel.waitForPage("page_NewProg"));
    QCOMPARE(editor->Row(1)->TimeField()->text(), QString("2"));
}

// The panel alone is switched off and on while the furnace is idle: the
// furnace sends no start-up data (and, here, no device data for minutes). The
// start-up picture gives way once the furnace answers, and the day goes on to
// the main menu.
void TestE2eFurnaceTruth::panelRestartWithoutFiringLeavesTheStartUpPicture()
{
    sim().command("set lost-after 100000");
    sim().command("set device-ms 600000");
    QVERIFY(panel.restartPanel(1000));
    const int restarted = sim().mark();
    QVERIFY2(panel.waitForPage("page_MainMenu", 25000), qPrintable(hands().shownPage() + "\n" + log(restarted)));
    QVERIFY2(sim().waitForLine("^SEND #\\d+ .*ophours==", 0, restarted) < 0, "the furnace sent its device data");
    sim().command("set lost-after 25");
    sim().command("set device-ms 60000");
    from = sim().mark();
}

// The panel is switched off and on while "Heiss" heats; the furnace does not
// notice. The firing ends at about 750 °C behind the closed door: the finished
// page shows no hot-chamber warning. While the furnace holds the 10 minutes of
// "Lang" after another restart, the time left of the hold is never shown
// with the final cooling in it.
void TestE2eFurnaceTruth::panelRestartDuringAFiring()
{
    sim().command("set lost-after 100000");
    sim().command("set end-temp 750");
    sim().command("start Heiss");
    QVERIFY(panel.waitForPage("page_processProg", 10000));
    QVERIFY(panel.restartPanel(1500));
    int restarted = sim().mark();
    QVERIFY2(sim().waitForLine("^EVENT firing 'Heiss' succeeded", testenv::scaled(60000), restarted) >= 0,
             qPrintable(log(restarted)));
    panel.pump(3000);
    QCOMPARE(hands().shownPage(), QString("page_processProg"));
    QVERIFY(ui()->widget_processError->styleSheet().contains("success.png"));
    QVERIFY(firing()->GetTemperature() > 700);
    const auto* warning = panel.window()->findChild<fenra::Popups::PopupTempWarning*>();
    QVERIFY2(!warning || !warning->isVisible(), "a hot-chamber warning over the closed furnace's finished page");
    QVERIFY(hands().tap("widget_exitProcessProg"));
    QVERIFY(panel.waitForPage("page_MainMenu"));
    // The door opens: now the hot chamber is warned about.
    sim().command("door open");
    QTRY_VERIFY_WITH_TIMEOUT(warning = panel.window()->findChild<fenra::Popups::PopupTempWarning*>(),
                             testenv::scaled(5000));
    QTRY_VERIFY_WITH_TIMEOUT(warning->isVisible(), testenv::scaled(5000));
    sim().command("door close");
    QTRY_VERIFY_WITH_TIMEOUT(!warning->isVisible(), testenv::scaled(8000));

    // "Lang": 25 °C... heats to 400 °C, holds 10 minutes, cools 15 minutes to 100 °C.
    sim().command("set end-temp 100");
    sim().command("temp 25");
    const int lang = sim().mark();
    sim().command("start Lang");
    QVERIFY(panel.waitForPage("page_processProg", 10000));
    QVERIFY2(sim().waitForLine("^EVENT firing segment 1 hold", testenv::scaled(30000), lang) >= 0, qPrintable(log(lang)));
    panel.pump(2000);
    QVERIFY(panel.restartPanel(1000));
    restarted = sim().mark();
    QStringList shown;
    QElapsedTimer t;
    t.start();
    while (sim().waitForLine("^EVENT firing cooling", 0, restarted) < 0 && t.elapsed() < testenv::scaled(30000)) {
        const QLabel* progress = panel.window()->findChild<QLabel*>("label_processProgress");
        const QRegularExpressionMatch m = QRegularExpression("Halten noch (\\d+):(\\d\\d)").match(
            progress && progress->isVisible() ? progress->text() : QString());
        if (m.hasMatch() && firing()->IsRunning()) {
            // What the furnace's time left holds besides the hold: 15 minutes of cooling.
            const long long holdLeft = firing()->GetRemainingMinutes() - 15;
            const long long said = m.captured(1).toLongLong() * 60 + m.captured(2).toLongLong();
            if (said > holdLeft + 1)
                shown << QString("%1 of %2").arg(said).arg(holdLeft);
        }
        panel.pump(100);
    }
    QVERIFY2(sim().waitForLine("^EVENT firing cooling", 0, restarted) >= 0, qPrintable(log(restarted)));
    QVERIFY2(shown.isEmpty(), qPrintable("hold time left shown with the cooling in it: " + shown.join(", ")));
    sim().command("set lost-after 25");
}

QTEST_MAIN(TestE2eFurnaceTruth)
#include "tst_e2e_furnacetruth.moc"
