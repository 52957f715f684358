// The operator fires programs by taps alone: the real main window in this
// process, its real serial link to the furnace simulator over a pseudo-terminal,
// and finger taps on the widgets the operator sees. Each case checks what reached
// the furnace, in order, and that the simulator found no fault with the panel.
#include "livepanel.h"
#include "testenv.h"
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest>

using testenv::LivePanel;

class TestE2eOperatorFiring : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void startFromEachList_data();
    void startFromEachList();
    void delayedStartAndCancel();
    void changeRunningProgramAndBackOut();
    void changeRunningProgramAndSend();

private:
    // Taps through the menus to a program's page.
    bool openProgram(const QStringList& path, const QString& program);
    // Taps the stop button and confirms; the firing ends.
    void stopFiring(const QString& program);
    // The chart the operator sees on the process page: the firing over time
    // once the firing is written down (the default), else the segments' curve.
    QWidget* shownChart();
    testenv::OperatorHands& hands() { return panel.hands(); }
    OvcSimProcess& sim() { return panel.sim(); }
    // The page reports since the case began on the main menu (whose own
    // once-a-second report may come first).
    QStringList pagesFromMenu() const
    {
        QStringList p = panel.pages(from);
        if (p.value(0) == "guistate==3")
            p.removeFirst();
        return p;
    }
    QString log(int from) const { return panel.sim().lines().mid(from).join('\n').right(4000); }

    LivePanel panel;
    int from = 0;
};

void TestE2eOperatorFiring::initTestCase()
{
    // The firings run fast enough to see their stages, not to end on their own.
    if (!panel.start({"--speed", "20", "--clock", "20261213 0930"}))
        QSKIP(qPrintable("no live panel: " + panel.errorText()));
    // The header clock follows the furnace's clock, which runs 20 times faster here.
    const QRegularExpression time("\\btime==(\\d\\d)(\\d\\d)\\b");
    const int since = sim().mark();
    QVERIFY2(sim().waitForLine("^SEND .*\\btime==", 10000, since) >= 0, qPrintable(sim().tail()));
    panel.pump(500);
    QString latest;
    for (const QString& line : sim().lines())
        if (line.startsWith("SEND ") && time.match(line).hasMatch())
            latest = time.match(line).captured(1) + ":" + time.match(line).captured(2);
    QVERIFY(latest > "09:30");
    QCOMPARE(panel.window()->GetForm()->widget_time->text().trimmed(), latest);
}

void TestE2eOperatorFiring::init()
{
    QVERIFY2(panel.home(), qPrintable(hands().shownPage()));
    panel.pump(300);
    from = sim().mark();
}

void TestE2eOperatorFiring::cleanup()
{
    panel.pump(300);
    const QStringList problems = panel.problems(from);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
}

QWidget* TestE2eOperatorFiring::shownChart()
{
    auto* timeChart = panel.window()->findChild<QWidget*>(QStringLiteral("widget_processTimeChart"));
    for (int i = 0; i < 100 && timeChart && !timeChart->isVisible(); ++i)
        panel.pump(100);
    if (timeChart && timeChart->isVisible())
        return timeChart;
    return panel.window()->GetForm()->widget_chart_process;
}

bool TestE2eOperatorFiring::openProgram(const QStringList& path, const QString& program)
{
    for (const QString& button : path) {
        if (!hands().tap(button)) {
            qWarning("no button %s on %s", qPrintable(button), qPrintable(hands().shownPage()));
            return false;
        }
        panel.pump(100);
    }
    if (!hands().tapRow(program)) {
        qWarning("no row %s on %s", qPrintable(program), qPrintable(hands().shownPage()));
        return false;
    }
    return panel.waitForPage("page_playProg") && hands().title() == program;
}

void TestE2eOperatorFiring::stopFiring(const QString& program)
{
    QVERIFY(hands().find("widget_stopProcessProg"));
    hands().answerPopup("pushButton_OKPopup");
    QVERIFY(hands().tap("widget_stopProcessProg"));
    QVERIFY(hands().answered());
    QVERIFY2(sim().waitForLine("^EVENT firing '" + QRegularExpression::escape(program) + "' stopped", 5000, from) >= 0,
             qPrintable(log(from)));
    // The process page offers the ways out again.
    QTRY_VERIFY_WITH_TIMEOUT(hands().find("widget_exitProcessProg"), testenv::scaled(5000));
    QVERIFY(!hands().find("widget_stopProcessProg"));
}

void TestE2eOperatorFiring::startFromEachList_data()
{
    QTest::addColumn<QStringList>("path");
    QTest::addColumn<QString>("program");
    QTest::addColumn<int>("preDryTaps");
    QTest::addColumn<QStringList>("pages");
    QTest::addColumn<QString>("start");
    const QStringList lists{"widget_MainMenuButtonProgs", "widget_ProgsButtonLists"};
    QTest::newRow("fixed, pre-drying 15")
        << (lists + QStringList{"widget_ListsButtonStaticProgs"}) << "Speed 1550" << 1
        << QStringList{"guistate==5", "guistate==9", "guistate==11", "guistate==17", "guistate==18"}
        << "hpstart==Speed 1550,15";
    QTest::newRow("own") << (lists + QStringList{"widget_ListsButtonMyProgs"}) << "Schnell 1450" << 0
                         << QStringList{"guistate==5", "guistate==9", "guistate==10", "guistate==17", "guistate==18"}
                         << "hpstart==Schnell 1450,0";
    QTest::newRow("service") << QStringList{"widget_MainMenuButtonProgs", "widget_ProgsButtonService"}
                             << "Reinigungsbrand" << 0
                             << QStringList{"guistate==5", "guistate==19", "guistate==17", "guistate==18"}
                             << "hpstart==Reinigungsbrand,0";
    QTest::newRow("favourite, pre-drying 30")
        << QStringList{"widget_MainMenuButtonHitlist"} << "Speed 1500" << 2
        << QStringList{"guistate==4", "guistate==17", "guistate==18"} << "hpstart==Speed 1500,30";
}

void TestE2eOperatorFiring::startFromEachList()
{
    QFETCH(QStringList, path);
    QFETCH(QString, program);
    QFETCH(int, preDryTaps);
    QFETCH(QStringList, pages);
    QFETCH(QString, start);

    QVERIFY2(openProgram(path, program), qPrintable(hands().shownPage() + " " + hands().title()));
    for (int i = 0; i < preDryTaps; ++i)
        QVERIFY(hands().tap("widget_timerPreDry"));
    QVERIFY(hands().tap("widget_playNewProg"));
    QVERIFY2(sim().waitForLine("^EVENT firing '" + QRegularExpression::escape(program) + "' started, pre-drying "
                                   + QString::number(15 * preDryTaps) + " min",
                               5000, from)
                 >= 0,
             qPrintable(log(from)));
    // The furnace's first report opens the process page, with the program's name.
    QVERIFY2(panel.waitForPage("page_processProg", 10000), qPrintable(hands().shownPage()));
    QCOMPARE(hands().title(), program);
    QVERIFY(!hands().find("widget_exitProcessProg"));
    if (preDryTaps > 0) // the pre-drying symbol shows while the furnace pre-dries
        QTRY_VERIFY_WITH_TIMEOUT(hands().find("widget_processPreDryInfo"), testenv::scaled(5000));

    stopFiring(program);
    QCOMPARE(panel.actions(from), (QStringList{start, "hpstop"}));
    QCOMPARE(pagesFromMenu(), pages);
}

// A start time set in the timer popup goes with the start; cancelling clears it.
void TestE2eOperatorFiring::delayedStartAndCancel()
{
    QVERIFY(openProgram({"widget_MainMenuButtonProgs", "widget_ProgsButtonLists", "widget_ListsButtonStaticProgs"},
                        "Speed 1550"));
    QVERIFY(hands().tap("widget_timerPlayProg"));
    QWidget* popup = hands().find("TimerPopup");
    QVERIFY(popup);
    // The popup starts at the furnace's date and time; the start goes an hour
    // later, at half past.
    auto* hour = popup->findChild<QLineEdit*>("lineEdit_hour");
    auto* minute = popup->findChild<QLineEdit*>("lineEdit_minute");
    const int now = hour->text().toInt();
    QVERIFY(now >= 9 && now < 22);
    const QString later = QString("%1").arg(now + 1, 2, 10, QChar('0'));
    const QString date = popup->findChild<QLineEdit*>("lineEdit_year")->text()
                         + popup->findChild<QLineEdit*>("lineEdit_month")->text()
                         + popup->findChild<QLineEdit*>("lineEdit_day")->text();
    QCOMPARE(date, QString("20261213"));
    QVERIFY(hands().tap(hour));
    for (const QChar digit : later)
        QVERIFY(hands().tap(popup->findChild<QWidget*>(QString("pushButton_") + digit)));
    QVERIFY(hands().tap(minute));
    for (const char* key : {"pushButton_3", "pushButton_0"})
        QVERIFY(hands().tap(popup->findChild<QWidget*>(key)));
    QCOMPARE(hour->text(), later);
    QCOMPARE(minute->text(), QString("30"));
    QVERIFY(hands().tap(popup->findChild<QWidget*>("pushButton_ok")));
    QVERIFY(!popup->isVisible());
    // The page tells when the program will start.
    QPlainTextEdit* info = nullptr;
    for (QPlainTextEdit* e : panel.window()->findChildren<QPlainTextEdit*>())
        if (e->isVisible() && e->toPlainText().contains("Autostart"))
            info = e;
    QVERIFY(info);
    QVERIFY2(info->toPlainText().contains(later + ":30") && info->toPlainText().contains("13.12.2026"),
             qPrintable(info->toPlainText()));

    QVERIFY(hands().tap("widget_playNewProg"));
    QVERIFY2(sim().waitForLine("^EVENT start of 'Speed 1550' at 2026-12-13T" + later + ":30", 5000, from) >= 0,
             qPrintable(log(from)));
    QCOMPARE(hands().shownPage(), QString("page_playProg"));
    QVERIFY(!hands().find("widget_backPlayNewProg"));
    // The start button is locked for a second after a press; then it cancels.
    panel.pump(1200);
    QVERIFY(hands().tap("widget_playNewProg"));
    QVERIFY2(sim().waitForLine("^EVENT start of 'Speed 1550' cancelled", 5000, from) >= 0, qPrintable(log(from)));
    QVERIFY2(sim().waitForRequest("^timer==$", 5000, from) >= 0, qPrintable(log(from)));
    QTRY_VERIFY_WITH_TIMEOUT(hands().find("widget_backPlayNewProg"), testenv::scaled(3000));
    QCOMPARE(panel.actions(from), (QStringList{"timer==20261213," + later + "30,Speed 1550,0", "hpstop", "timer=="}));
    QVERIFY(sim().waitForLine("^EVENT firing", 0, from) < 0);
}

// Tapping the curve of a running own program opens it in the editor; backing out
// leads to the running firing again and sends nothing.
void TestE2eOperatorFiring::changeRunningProgramAndBackOut()
{
    QVERIFY(openProgram({"widget_MainMenuButtonProgs", "widget_ProgsButtonLists", "widget_ListsButtonMyProgs"},
                        "Test"));
    QVERIFY(hands().tap("widget_playNewProg"));
    QVERIFY2(panel.waitForPage("page_processProg", 10000), qPrintable(log(from)));

    QVERIFY(hands().tap(shownChart()));
    QVERIFY2(panel.waitForPage("page_NewProg"), qPrintable(hands().shownPage()));
    QCOMPARE(hands().title(), QString("Test"));
    // The table holds the running program.
    auto* rate = hands().find("widget_tableRow1")->findChild<QLineEdit*>("lineEdit_rate");
    QCOMPARE(rate->text(), QString("10"));
    const int changing = sim().mark();
    panel.pump(1500);
    // While it is being changed, the furnace still hears the editor page, nothing else.
    QCOMPARE(panel.actions(changing), QStringList{});
    QVERIFY(sim().requests(changing).contains("guistate==16"));

    QVERIFY(hands().tap("widget_backNewProg"));
    QVERIFY2(panel.waitForPage("page_processProg"), qPrintable(hands().shownPage()));
    QCOMPARE(hands().title(), QString("Test"));
    QVERIFY(hands().find("widget_stopProcessProg"));
    // The page still follows the firing.
    const int back = sim().mark();
    QVERIFY2(sim().waitForRequest("^guistate==18$", 3000, back) >= 0, qPrintable(log(back)));

    stopFiring("Test");
    QCOMPARE(panel.actions(from), (QStringList{"hpstart==Test,0", "hpstop"}));
    QCOMPARE(pagesFromMenu(),
             (QStringList{"guistate==5", "guistate==9", "guistate==10", "guistate==17", "guistate==18", "guistate==16",
                          "guistate==18"}));
}

// A value of the running own program changed in the editor goes to the furnace
// as a change of that program, with everything else it has (material,
// favourite), and the process page follows the firing again.
void TestE2eOperatorFiring::changeRunningProgramAndSend()
{
    QVERIFY(openProgram({"widget_MainMenuButtonProgs", "widget_ProgsButtonLists", "widget_ListsButtonMyProgs"},
                        "Test"));
    QVERIFY(hands().tap("widget_playNewProg"));
    QVERIFY2(panel.waitForPage("page_processProg", 10000), qPrintable(log(from)));
    QVERIFY(hands().tap(shownChart()));
    QVERIFY2(panel.waitForPage("page_NewProg"), qPrintable(hands().shownPage()));
    // The hold time of the second segment (120 minutes).
    QLineEdit* hold = nullptr;
    for (QLineEdit* e : panel.window()->findChildren<QLineEdit*>("lineEdit_time"))
        if (e->isVisible() && e->text() == "120")
            hold = e;
    QVERIFY(hold);
    QVERIFY(hands().tap(hold));
    QVERIFY(hands().tap("pushButton_table_clr"));
    QVERIFY(hands().tap("pushButton_table_clr"));
    QVERIFY(hands().tap("pushButton_table_clr"));
    QVERIFY(hands().typeNumber("90"));
    QCOMPARE(hold->text(), QString("90"));
    QVERIFY(hands().tap("widget_fwdNewProg"));
    QVERIFY2(sim().waitForLine("^EVENT running program 'Test' changed", 5000, from) >= 0, qPrintable(log(from)));
    QVERIFY2(panel.waitForPage("page_processProg"), qPrintable(hands().shownPage()));
    QCOMPARE(hands().title(), QString("Test"));

    stopFiring("Test");
    QCOMPARE(panel.actions(from),
             (QStringList{"hpstart==Test,0",
                          "hpchange==[metainfo];name=Test;manufacturer=user;material=Zirkon;favorite=true;"
                          "[1];rate=10;temp=1173;hold=300;[2];rate=20;temp=1773;hold=5400;",
                          "hpstop"}));
}

QTEST_MAIN(TestE2eOperatorFiring)
#include "tst_e2e_operator_firing.moc"
