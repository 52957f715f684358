// Firing records on the live panel: every way a firing ends leaves a record
// with that result, the process page shows the step and the time view without
// hiding Stop, and the operator opens the list and a record with its chart.
// The real main window in this process, its real serial link to the furnace
// simulator, finger taps.
#include "firingrecord.h"
#include "firingrecorder.h"
#include "fingertap.h"
#include "livepanel.h"
#include "mainwindow.h"
#include "recordsview.h"
#include "runningfiring.h"
#include "testenv.h"
#include "testprograms.h"
#include "ui_mainwindow.h"

#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using fenra::Programs::FiringRecord;
using fenra::Programs::FiringRecordStore;
using testenv::LivePanel;

class TestE2eRecords : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void recordForEachResult_data();
    void recordForEachResult();
    void operatorDoorTapsAreRecorded();
    void processPageShowsStepsAndTimeView();
    void listAndRecordOfPastFirings();

private:
    testenv::OperatorHands& hands() { return panel.hands(); }
    OvcSimProcess& sim() { return panel.sim(); }
    fenra::Mainwindow::Ui::MainWindow* ui() const { return panel.window()->GetForm(); }
    QString recordsDir() const { return panel.root() + "/home/pi/records"; }
    QStringList recordFiles() const { return FiringRecordStore(recordsDir()).Files(); }
    // The newest record, once it has a result (waits up to timeoutMs).
    std::optional<FiringRecord> newestFinished(int before, int timeoutMs);
    bool walk(const QStringList& steps);

    QTemporaryDir dir;
    LivePanel panel;
    int from = 0;
};

void TestE2eRecords::initTestCase()
{
    // "Kurz" runs for about 40 s at 60 times the furnace's speed; "Lang" for hours.
    const QJsonArray programs{testenv::simProgram("Kurz", {{50, 300, 1}, {60, 600, 2}}),
                              testenv::simProgram("Lang", {{10, 900, 5}, {20, 1500, 120}})};
    QFile file(dir.filePath("programs.json"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(QJsonObject{{"programs", programs}}).toJson());
    file.close();
    if (!panel.start({"--speed", "60", "--programs", file.fileName(), "--set", "end-temp=100", "--set",
                      "cool-rate=20"}))
        QSKIP(qPrintable("no live panel: " + panel.errorText()));
}

void TestE2eRecords::init()
{
    QVERIFY2(panel.home(), qPrintable(hands().shownPage()));
    panel.pump(300);
    from = sim().mark();
}

void TestE2eRecords::cleanup()
{
    sim().command("fault off");
    sim().command("stop");
    panel.pump(500);
    QVERIFY2(panel.home(), qPrintable(hands().shownPage()));
    QStringList problems = panel.problems(from);
    // A silent furnace leaves its polls unanswered on purpose.
    problems.erase(std::remove_if(problems.begin(), problems.end(),
                                  [](const QString& l) { return l.startsWith("NOANSWER") || l.startsWith("LATE"); }),
                   problems.end());
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
}

bool TestE2eRecords::walk(const QStringList& steps)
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

std::optional<FiringRecord> TestE2eRecords::newestFinished(int before, int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < testenv::scaled(timeoutMs)) {
        const QStringList files = recordFiles();
        if (files.size() > before) {
            auto r = FiringRecordStore::Load(QDir(recordsDir()).filePath(files.first()));
            if (r && r->result != FiringRecord::Result::Open)
                return r;
        }
        panel.pump(200);
    }
    return std::nullopt;
}

void TestE2eRecords::recordForEachResult_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("result");
    QTest::newRow("completed, started by taps") << "taps" << "Kurz" << "completed";
    QTest::newRow("failed") << "fail E12" << "Lang" << "failed";
    QTest::newRow("stopped by the operator") << "stop button" << "Lang" << "stopped";
    QTest::newRow("furnace power cut: interrupted") << "restart" << "Lang" << "interrupted";
    // The link comes back within the firing: one record goes on to the end.
    QTest::newRow("furnace silent, then stopped") << "fault silence 30" << "Lang" << "no result";
}

void TestE2eRecords::recordForEachResult()
{
    QFETCH(QString, how);
    QFETCH(QString, program);
    QFETCH(QString, result);
    const int before = recordFiles().size();
    if (how == "taps") {
        QVERIFY(walk({"widget_MainMenuButtonProgs", "widget_ProgsButtonLists", "widget_ListsButtonMyProgs",
                      "row:" + program, "widget_playNewProg"}));
        QVERIFY(sim().waitForRequest("^hpstart==" + program, 5000, from) >= 0);
    } else {
        sim().command("start " + program);
    }
    QVERIFY(panel.waitForPage("page_processProg", 10000));
    // A while of firing: samples, and an error report during it.
    panel.pump(4000);
    sim().command("error E7");
    panel.pump(1500);
    if (how == "stop button") {
        hands().answerPopup("pushButton_OKPopup");
        QVERIFY(hands().tap("widget_stopProcessProg"));
        QVERIFY(hands().answered());
    } else if (how.startsWith("fault silence")) {
        sim().command(how);
        panel.pump(32000);
        sim().command("stop");
    } else if (how != "taps") {
        sim().command(how);
    }
    const std::optional<FiringRecord> r = newestFinished(before, how == "taps" ? 90000 : 40000);
    QVERIFY2(r, qPrintable(sim().tail()));
    QCOMPARE(FiringRecord::ResultKey(r->result), result);
    QCOMPARE(r->program, program);
    QCOMPARE(r->material, QString("Zirkon"));
    QVERIFY(!r->segments.isEmpty());
    QVERIFY(!r->start.isEmpty());
    QVERIFY2(r->samples.size() >= 3, qPrintable(QString::number(r->samples.size())));
    QVERIFY(r->PeakTemperature() > 25);
    // The set temperature follows the program: it rises during the first ramp.
    QVERIFY(r->samples.last().set > r->samples.first().set || result == "completed");
    QVERIFY(r->ErrorCount() >= 1);
    if (how == "fail E12")
        QVERIFY(std::any_of(r->events.cbegin(), r->events.cend(), [](const auto& e) { return e.text == "E12"; }));
    if (how.startsWith("fault silence"))
        QVERIFY(std::any_of(r->events.cbegin(), r->events.cend(), [](const auto& e) { return e.text == "link lost"; }));
    if (how == "restart") {
        // Cut short by the furnace's power cut: the operator is told.
        panel.pump(300);
        QVERIFY(panel.home());
        QVERIFY(hands().tap("pushButton_interruptedOK"));
    }
    QCOMPARE(recordFiles().size(), before + 1);
}

void TestE2eRecords::operatorDoorTapsAreRecorded()
{
    const int before = recordFiles().size();
    sim().command("start Lang");
    QVERIFY(panel.waitForPage("page_processProg", 10000));
    sim().command("temp 100");
    panel.pump(1000);
    auto waitUntil = [this](const std::function<bool()>& done) {
        QElapsedTimer t;
        t.start();
        while (!done() && t.elapsed() < testenv::scaled(5000))
            panel.pump(50);
        return done();
    };
    // The furnace lets the door be moved; the operator taps the door button of
    // the process page and the door opens.
    int asked = sim().mark();
    sim().command("userinteraction");
    QVERIFY(waitUntil([this] { return ui()->widget_doorProcessProg->isVisible(); }));
    QVERIFY(hands().tap("widget_doorProcessProg"));
    QVERIFY2(sim().waitForRequest("^movedoor$", 5000, asked) >= 0, qPrintable(sim().tail()));
    QVERIFY(sim().waitForLine("^SEND .*dooropen", 10000, asked) >= 0);
    panel.pump(500);
    // The chamber is hot behind the open door: the warning's button closes it.
    asked = sim().mark();
    sim().command("temp 900");
    QVERIFY(waitUntil([this] { return hands().find("widget_doorClose") != nullptr; }));
    QVERIFY(hands().tap("widget_doorClose"));
    QVERIFY2(sim().waitForRequest("^doorclose$", 5000, asked) >= 0, qPrintable(sim().tail()));
    QVERIFY(sim().waitForLine("^SEND .*doorclosed", 10000, asked) >= 0);
    panel.pump(500);
    sim().command("stop");
    const std::optional<FiringRecord> r = newestFinished(before, 20000);
    QVERIFY2(r, qPrintable(sim().tail()));
    QCOMPARE(r->program, QString("Lang"));
    // The door rows in the order of the day: the furnace's request, the
    // operator's tap, the door opening; the operator's close and the door closed.
    QStringList door;
    qint64 last = -1;
    for (const FiringRecord::Event& e : r->events) {
        if (e.kind != "door")
            continue;
        door << e.text;
        QVERIFY(e.seconds >= last);
        last = e.seconds;
    }
    const QString rows = door.join(", ");
    QCOMPARE(door.count("operator move"), 1);
    QCOMPARE(door.count("operator close"), 1);
    QVERIFY2(QRegularExpression("request, operator move, .*operator close").match(rows).hasMatch(), qPrintable(rows));
    QVERIFY2(door.last() == "closed", qPrintable(rows));
    // The rows are in the file as a spreadsheet reads them.
    QFile file(r->path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    for (const char* row : {"operator move", "operator close"})
        QVERIFY2(text.contains(QRegularExpression(QString("\\ndoor,\\d+,,,%1\\n").arg(row))), qPrintable(text));
    // The chamber cools down again for the next firing.
    sim().command("temp 25");
}

void TestE2eRecords::processPageShowsStepsAndTimeView()
{
    sim().command("start Lang");
    QVERIFY(panel.waitForPage("page_processProg", 10000));
    panel.pump(3000);
    auto* progress = panel.window()->findChild<QLabel*>("label_processProgress");
    QVERIFY(progress && progress->isVisible());
    // Two segments, no pre-drying: heat 1, hold 1, heat 2, hold 2, cooling.
    QVERIFY2(progress->text().contains(QRegularExpression("1\\D+5")), qPrintable(progress->text()));
    QVERIFY(progress->text().contains(QRegularExpression("0:0\\d")));

    // One chart: the firing over time, not over the segment curve; Stop stays in reach.
    auto* view = panel.window()->findChild<fenra::Mainwindow::TemperatureTimeChart*>("widget_processTimeChart");
    QVERIFY(view && view->isVisible());
    QVERIFY(!ui()->widget_chart_process->isVisible());
    for (QWidget* w : {static_cast<QWidget*>(ui()->widget_stopProcessProg), hands().find("pushButton_processView")}) {
        QVERIFY(w && w->isVisible());
        QVERIFY(!view->geometry().intersects(w->geometry()));
    }
    panel.pump(12000);
    QVERIFY(view->SampleCount() >= 2);
    // The view button brings the segment curve instead, and back.
    QVERIFY(hands().tap("pushButton_processView"));
    QVERIFY(!view->isVisible());
    QVERIFY(ui()->widget_chart_process->isVisible());
    QVERIFY(ui()->widget_stopProcessProg->isVisible());
    QVERIFY(hands().tap("pushButton_processView"));
    QVERIFY(view->isVisible() && !ui()->widget_chart_process->isVisible());
}

void TestE2eRecords::listAndRecordOfPastFirings()
{
    // A record damaged on the card and a file that is no record at all.
    QDir().mkpath(recordsDir());
    const QStringList existing = recordFiles();
    const int next = existing.isEmpty() ? 1 : existing.first().mid(7, 6).toInt() + 1;
    {
        FiringRecord r;
        r.program = "Beschädigt";
        r.start = "2026-01-01 10:00";
        r.samples = {{0, 20, 20}, {10, 40, 35}};
        r.result = FiringRecord::Result::Completed;
        QFile f(QDir(recordsDir()).filePath(QString("firing-%1.csv").arg(next, 6, 10, QChar('0'))));
        QVERIFY(f.open(QIODevice::WriteOnly));
        const QByteArray text = r.Serialize();
        f.write(text.left(text.size() - 4));
        QFile g(QDir(recordsDir()).filePath(QString("firing-%1.csv").arg(next + 1, 6, 10, QChar('0'))));
        QVERIFY(g.open(QIODevice::WriteOnly));
        g.write(QByteArray("\x7f" "ELF\x02\x01 not a record", 20));
    }
    const int records = recordFiles().size();

    QVERIFY(walk({"widget_MainMenuButtonService", "widget_ServiceRecords"}));
    auto* view = panel.window()->findChild<fenra::Mainwindow::RecordsView*>();
    QVERIFY(view && view->isVisible());
    // Nothing of the page below (its title, its buttons) shows through the view:
    // the screen is the same with and without that page.
    // (the header, with the chamber temperature, stays in sight above the view)
    auto coversThePage = [this, view] {
        const QRect area(view->mapTo(panel.window(), QPoint(0, 0)), view->size());
        QWidget* below = ui()->stackedWidget;
        const QImage shown = panel.window()->grab(area).toImage();
        below->hide();
        const QImage alone = panel.window()->grab(area).toImage();
        below->show();
        return shown == alone && ui()->widget_temp->isVisible() && !view->geometry().intersects(ui()->widget_temp->geometry());
    };
    QVERIFY(coversThePage());
    QListWidget* list = view->List();
    // Newest first; the file that is no record is left out.
    QCOMPARE(list->count(), records - 1);
    QVERIFY2(list->item(0)->text().contains("Beschädigt"), qPrintable(list->item(0)->text()));
    // The damaged record opens as far as it can be read.
    testenv::fingerTap(list->viewport(), list->visualItemRect(list->item(0)).center().x(),
                       list->visualItemRect(list->item(0)).center().y());
    panel.pump(300);
    QVERIFY(view->ShowsRecord());
    QCOMPARE(view->Chart()->SampleCount(), 1);
    // A complete record of this run: chart, result, errors, and the QR button.
    QVERIFY(hands().tap(view->BackButton()));
    QVERIFY(!view->ShowsRecord() && view->isVisible());
    int row = -1;
    for (int i = 0; i < list->count() && row < 0; ++i)
        if (list->item(i)->text().contains("Kurz"))
            row = i;
    if (row < 0)
        QSKIP("no record of a completed firing from the earlier case");
    list->scrollToItem(list->item(row));
    testenv::fingerTap(list->viewport(), list->visualItemRect(list->item(row)).center().x(),
                       list->visualItemRect(list->item(row)).center().y());
    panel.pump(300);
    QVERIFY(view->ShowsRecord());
    QVERIFY(coversThePage());
    QVERIFY(view->Chart()->SampleCount() >= 3);
    QVERIFY(view->RecordText()->text().contains(fenra::Mainwindow::RecordsView::ResultWord(FiringRecord::Result::Completed)));
    QVERIFY(view->QrButton()->isVisible());
    const QString summary = view->ShownRecord().Summary("X");
    QVERIFY(summary.size() <= 300 && summary.contains("Kurz"));

    // The furnace starts a firing: its page is on top, the view is gone.
    sim().command("start Lang");
    QVERIFY(panel.waitForPage("page_processProg", 10000));
    panel.pump(300);
    QVERIFY(!view->isVisible());
}

QTEST_MAIN(TestE2eRecords)
#include "tst_e2e_records.moc"
