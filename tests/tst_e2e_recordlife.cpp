// The firing records over the furnace's whole life, against the furnace
// simulator with the real main window: the panel goes away in the middle of a
// firing and comes back, the furnace loses its power, the panel joins a firing
// in its second segment, the furnace holds longer than programmed, the card is
// full at the end, a foreign file sits in the folder, the line flips the
// program's name. Every record is checked as a lab reads it: one per firing,
// its result, and its set curve against the program as the furnace fired it.
#include "firingrecord.h"
#include "firingrecorder.h"
#include "livepanel.h"
#include "mainwindow.h"
#include "testenv.h"
#include "testprograms.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using fenra::Programs::FiringRecord;
using fenra::Programs::FiringRecordStore;
using testenv::LivePanel;

class TestE2eRecordLife : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void panelAwayWhileTheFurnaceFiresOn_data();
    void panelAwayWhileTheFurnaceFiresOn();
    void furnacePowerCutToldOnce();
    void recordBegunInSegmentTwo();
    void furnaceHoldsLongerThanProgrammed();
    void fullCardAtTheEnd();
    void foreignFileAndEarlierRecordsKept();
    void noisyLineFlipsTheName();
    void preDryingIsStepOneAndRecorded();

private:
    testenv::OperatorHands& hands() { return panel.hands(); }
    OvcSimProcess& sim() { return panel.sim(); }
    QString recordsDir() const { return panel.root() + "/home/pi/records"; }
    QStringList recordFiles() const { return FiringRecordStore(recordsDir()).Files(); }
    QString newestPath() const
    {
        const QStringList files = recordFiles();
        return files.isEmpty() ? QString() : QDir(recordsDir()).filePath(files.first());
    }
    // Waits until the newest record has a result.
    std::optional<FiringRecord> waitForResult(int timeoutMs);
    bool noticeShown() { return hands().find("frame_interruptedNotice") != nullptr; }
    // Every sample's set temperature is the program's, laid along the steps
    // the furnace reported (a ramp at its rate from where it began, the
    // target during a hold); fails with the first sample that is not.
    static QString setCurveAgainstProgram(const FiringRecord& r);

    QTemporaryDir dir;
    LivePanel panel;
    int from = 0;
};

namespace {
const QList<QList<int>> kShort{{50, 300, 1}, {60, 600, 2}};
const QList<QList<int>> kLong{{10, 900, 5}, {20, 1500, 120}};
} // namespace

void TestE2eRecordLife::initTestCase()
{
    // "Kurz" runs for about 40 s at 60 times the furnace's speed, "Lang" for hours.
    const QJsonArray programs{testenv::simProgram("Kurz", kShort), testenv::simProgram("Lang", kLong)};
    QFile file(dir.filePath("programs.json"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(QJsonObject{{"programs", programs}}).toJson());
    file.close();
    if (!panel.start({"--speed", "60", "--programs", file.fileName(), "--set", "end-temp=100", "--set",
                      "cool-rate=20", "--serialno", "SN%1-77"}))
        QSKIP(qPrintable("no live panel: " + panel.errorText()));
}

void TestE2eRecordLife::init()
{
    QVERIFY2(panel.home(), qPrintable(hands().shownPage()));
    panel.pump(300);
    from = sim().mark();
}

void TestE2eRecordLife::cleanup()
{
    QProcess::execute("chattr", {"-i", recordsDir()});
    sim().command("set hold-extra 0");
    sim().command("stop");
    sim().command("temp 25");
    panel.pump(800);
    if (hands().find("pushButton_interruptedOK"))
        hands().tap("pushButton_interruptedOK");
    QVERIFY2(panel.home(), qPrintable(hands().shownPage()));
    QStringList problems = panel.problems(from);
    // A panel away leaves the furnace's messages unanswered.
    problems.erase(std::remove_if(problems.begin(), problems.end(),
                                  [](const QString& l) { return l.startsWith("NOANSWER") || l.startsWith("LATE"); }),
                   problems.end());
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
}

std::optional<FiringRecord> TestE2eRecordLife::waitForResult(int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < testenv::scaled(timeoutMs)) {
        if (auto r = FiringRecordStore::Load(newestPath()); r && r->result != FiringRecord::Result::Open)
            return r;
        panel.pump(200);
    }
    return std::nullopt;
}

QString TestE2eRecordLife::setCurveAgainstProgram(const FiringRecord& r)
{
    if (r.segments.isEmpty())
        return "no segments in the record";
    struct Span
    {
        qint64 from;
        QString step;
    };
    QList<Span> steps;
    for (const FiringRecord::Event& e : r.events)
        if (e.kind == "step")
            steps << Span{e.seconds, e.text};
    auto cell = [&](int n, int c) { return int(r.segments.at(n - 1).at(c)); };
    int checked = 0;
    QString rampStep;
    for (const FiringRecord::Sample& s : r.samples) {
        int i = -1;
        for (int k = 0; k < steps.size() && steps.at(k).from <= s.seconds; ++k)
            i = k;
        // (a sample of the very second a step began may lie on either side of it)
        if (i < 0 || steps.at(i).from == s.seconds)
            continue;
        const QString step = steps.at(i).step;
        const int n = step.section(' ', 1, 1).toInt();
        if (step.startsWith("holding")) {
            if (s.set != cell(n, 1))
                return QString("%1 s in %2: set %3, the program holds %4").arg(s.seconds).arg(step).arg(s.set).arg(cell(n, 1));
            ++checked;
        } else if (step.startsWith("heating") || step.startsWith("cooling ")) {
            if (rampStep != step) {
                rampStep = step;
                continue;
            }
            const double target = cell(n, 1);
            if (n >= 2 && (s.set < qMin<double>(cell(n - 1, 1), target) - 1 || s.set > qMax<double>(cell(n - 1, 1), target) + 1))
                return QString("%1 s in %2: set %3 outside the ramp").arg(s.seconds).arg(step).arg(s.set);
            ++checked;
        }
    }
    // The rate: between two samples of one ramp the set rises by the rate times the furnace's minutes.
    for (int k = 1; k < r.samples.size(); ++k) {
        const auto& a = r.samples.at(k - 1);
        const auto& b = r.samples.at(k);
        int i = -1, j = -1;
        for (int x = 0; x < steps.size(); ++x) {
            if (steps.at(x).from <= a.seconds)
                i = x;
            if (steps.at(x).from <= b.seconds)
                j = x;
        }
        if (i < 0 || i != j || !steps.at(i).step.startsWith("heating"))
            continue;
        const int n = steps.at(i).step.section(' ', 1, 1).toInt();
        const double target = cell(n, 1);
        if (b.set >= target || a.set >= target)
            continue;
        const double want = cell(n, 0) * (b.seconds - a.seconds) / 60.0;
        const double got = b.set - a.set;
        if (std::abs(got - want) > 1.5 + 0.1 * want)
            return QString("%1..%2 s in %3: set rose %4, the program's rate gives %5")
                .arg(a.seconds).arg(b.seconds).arg(steps.at(i).step).arg(got).arg(want);
    }
    return checked >= 3 ? QString() : QString("only %1 samples in steps").arg(checked);
}

void TestE2eRecordLife::panelAwayWhileTheFurnaceFiresOn_data()
{
    QTest::addColumn<int>("awayMs");
    QTest::addColumn<QString>("how");
    QTest::newRow("the panel restarts") << 6000 << "restart";
    QTest::newRow("the line goes silent") << 25000 << "silence";
}

void TestE2eRecordLife::panelAwayWhileTheFurnaceFiresOn()
{
    QFETCH(int, awayMs);
    QFETCH(QString, how);
    const int before = recordFiles().size();
    sim().command("start Kurz");
    QVERIFY(panel.waitForPage("page_processProg", 10000));
    panel.pump(4000);
    if (how == "restart") {
        QVERIFY(panel.restartPanel(awayMs));
    } else {
        sim().command("fault silence " + QString::number(awayMs / 1000));
        panel.pump(awayMs + 1000);
    }
    const std::optional<FiringRecord> r = waitForResult(90000);
    QVERIFY2(r, qPrintable(sim().tail()));
    // One record of the one firing, completed, and no notice.
    QCOMPARE(recordFiles().size(), before + 1);
    QCOMPARE(FiringRecord::ResultKey(r->result), QString("completed"));
    panel.pump(500);
    QVERIFY(panel.home());
    QVERIFY(!noticeShown());
    const auto away = std::find_if(r->events.cbegin(), r->events.cend(), [](const FiringRecord::Event& e) {
        return e.kind == "note" && (e.text.startsWith("panel away") || e.text.startsWith("link back"));
    });
    QVERIFY2(away != r->events.cend(), qPrintable(QString::fromUtf8(r->Serialize())));
    // The time axis runs on: the furnace's seconds, never back, about the
    // whole firing (some 40 furnace minutes).
    for (int i = 1; i < r->samples.size(); ++i)
        QVERIFY(r->samples.at(i).seconds >= r->samples.at(i - 1).seconds);
    QVERIFY2(r->durationSeconds > 30 * 60 && r->durationSeconds < 50 * 60, qPrintable(QString::number(r->durationSeconds)));
    QVERIFY2(setCurveAgainstProgram(*r).isEmpty(), qPrintable(setCurveAgainstProgram(*r)));
    QCOMPARE(r->serial, QString("SN%1-77"));
}

void TestE2eRecordLife::furnacePowerCutToldOnce()
{
    const int before = recordFiles().size();
    sim().command("start Lang");
    QVERIFY(panel.waitForPage("page_processProg", 10000));
    panel.pump(4000);
    sim().command("restart");
    const std::optional<FiringRecord> r = waitForResult(40000);
    QVERIFY2(r, qPrintable(sim().tail()));
    QCOMPARE(FiringRecord::ResultKey(r->result), QString("interrupted"));
    QCOMPARE(recordFiles().size(), before + 1);
    QVERIFY(panel.home());
    QVERIFY(noticeShown());
    const QString text = panel.window()->findChild<QLabel*>("label_interruptedNotice")->text();
    // The last sample really recorded, and its segment.
    QVERIFY2(text.contains(QString("%1\u00a0°C").arg(r->samples.last().actual)) && text.contains("Segment 1"), qPrintable(text));
    QVERIFY(hands().tap("pushButton_interruptedOK"));
    panel.pump(200);
    QVERIFY(!noticeShown());
    // Once: the panel's next start tells nothing more.
    // (the furnace loses its power too and sends its start-up data to the new panel)
    QVERIFY(panel.restartPanel(500));
    sim().command("restart");
    QVERIFY(panel.waitForPage("page_MainMenu", 40000));
    panel.pump(1000);
    QVERIFY(!noticeShown());
    QCOMPARE(FiringRecordStore::Load(r->path)->result, FiringRecord::Result::Interrupted);
}

void TestE2eRecordLife::recordBegunInSegmentTwo()
{
    const int before = recordFiles().size();
    // The furnace starts while the panel is away and is on its ramp to
    // segment 2 (from 6.5 to 11.5 furnace minutes) when it comes.
    // (the line is silent meanwhile: the panel going away hears nothing of it)
    sim().command("fault silence 8");
    panel.pump(200);
    sim().command("start Kurz");
    QVERIFY(panel.restartPanel(1000));
    // The furnace sends its programs to the new panel, with its first reports.
    sim().command("programs");
    // The process page counts the firing's time, not the panel's: some ten
    // furnace minutes in, on the way to segment 2.
    auto progress = [this] {
        auto* label = panel.window()->findChild<QLabel*>("label_processProgress");
        return label && label->isVisible() ? label->text() : QString();
    };
    QTRY_VERIFY2_WITH_TIMEOUT(progress().contains(QRegularExpression("Schritt [34] von 5 .* 0:(0[6-9]|1\\d) ")),
                              qPrintable(progress()), testenv::scaled(10000));
    // The rows reach the card within 30 s.
    const std::optional<FiringRecord> open = [&]() -> std::optional<FiringRecord> {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < testenv::scaled(45000)) {
            panel.pump(500);
            if (recordFiles().size() > before)
                if (auto r = FiringRecordStore::Load(newestPath()); r && r->samples.size() >= 4)
                    return r;
        }
        return std::nullopt;
    }();
    QVERIFY2(open, qPrintable(sim().tail()));
    const FiringRecord& r = *open;
    // The header is complete, the record starts where the firing was.
    QCOMPARE(r.program, QString("Kurz"));
    QCOMPARE(r.segments.size(), 2);
    QCOMPARE(r.material, QString("Zirkon"));
    QVERIFY(!r.start.isEmpty());
    QVERIFY2(r.samples.first().seconds > 6 * 60, qPrintable(QString::number(r.samples.first().seconds)));
    // Set from the first sample on: on the ramp between the targets, near the
    // chamber, then rising at the rate (or holding the target).
    const FiringRecord::Sample& first = r.samples.first();
    QVERIFY2(first.set >= 300 && first.set <= 600 && std::abs(first.set - first.actual) <= 70,
             qPrintable(QString("%1 / %2").arg(first.set).arg(first.actual)));
    // To its end, one record, its set curve the program's.
    const std::optional<FiringRecord> done = waitForResult(60000);
    QVERIFY2(done, qPrintable(sim().tail()));
    QCOMPARE(recordFiles().size(), before + 1);
    QCOMPARE(FiringRecord::ResultKey(done->result), QString("completed"));
    QVERIFY2(setCurveAgainstProgram(*done).isEmpty(), qPrintable(setCurveAgainstProgram(*done)));
}

void TestE2eRecordLife::furnaceHoldsLongerThanProgrammed()
{
    const int before = recordFiles().size();
    // Every hold lasts 3 minutes longer than the program says.
    sim().command("set hold-extra 3");
    sim().command("start Kurz");
    QVERIFY(panel.waitForPage("page_processProg", 10000));
    panel.pump(8000);
    // The elapsed time is the furnace's: minutes, not the panel's seconds.
    auto* progress = panel.window()->findChild<QLabel*>("label_processProgress");
    QVERIFY2(progress->text().contains(QRegularExpression("0:(0[5-9]|1\\d) ")), qPrintable(progress->text()));
    const std::optional<FiringRecord> r = waitForResult(90000);
    QVERIFY2(r, qPrintable(sim().tail()));
    QCOMPARE(recordFiles().size(), before + 1);
    QCOMPARE(FiringRecord::ResultKey(r->result), QString("completed"));
    // Ramps 5.5 + 5 min, holds 4 + 5 min, cooling 25 min: some 44 furnace minutes.
    QVERIFY2(r->durationSeconds > 38 * 60 && r->durationSeconds < 50 * 60, qPrintable(QString::number(r->durationSeconds)));
    QVERIFY2(setCurveAgainstProgram(*r).isEmpty(), qPrintable(setCurveAgainstProgram(*r)));
    // The peak of the set curve is the program's peak, reached as the chamber was.
    int peakSet = 0;
    for (const auto& s : r->samples)
        peakSet = qMax(peakSet, s.set);
    QCOMPARE(peakSet, 600);
}

void TestE2eRecordLife::fullCardAtTheEnd()
{
    const int before = recordFiles().size();
    sim().command("start Kurz");
    QVERIFY(panel.waitForPage("page_processProg", 10000));
    panel.pump(5000);
    // No room for a second copy of any file in the folder from now on.
    if (QProcess::execute("chattr", {"+i", recordsDir()}) != 0)
        QSKIP("the records folder cannot be made unchangeable here");
    const std::optional<FiringRecord> r = waitForResult(90000);
    QVERIFY2(r, qPrintable(sim().tail()));
    QCOMPARE(FiringRecord::ResultKey(r->result), QString("completed"));
    QCOMPARE(recordFiles().size(), before + 1);
    QProcess::execute("chattr", {"-i", recordsDir()});
    // The next start tells nothing of an interruption.
    // (the furnace loses its power too and sends its start-up data to the new panel)
    QVERIFY(panel.restartPanel(500));
    sim().command("restart");
    QVERIFY(panel.waitForPage("page_MainMenu", 40000));
    panel.pump(16000);
    QVERIFY(!noticeShown());
    QCOMPARE(FiringRecordStore::Load(r->path)->result, FiringRecord::Result::Completed);
}

void TestE2eRecordLife::foreignFileAndEarlierRecordsKept()
{
    // Ten records of earlier firings and a 100 MB file that only looks like one.
    const QStringList earlier = recordFiles();
    QVERIFY(earlier.size() >= 1);
    for (int i = 0; i < 10; ++i)
        QVERIFY(QFile::copy(QDir(recordsDir()).filePath(earlier.last()),
                            QDir(recordsDir()).filePath(QString("firing-%1.csv").arg(500 + i, 6, 10, QChar('0')))));
    const QString foreign = QDir(recordsDir()).filePath("firing-000400.csv");
    {
        QFile f(foreign);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.resize(100LL * 1024 * 1024));
    }
    const QStringList kept = recordFiles();
    sim().command("start Kurz");
    QVERIFY(panel.waitForPage("page_processProg", 10000));
    const std::optional<FiringRecord> r = waitForResult(90000);
    QVERIFY2(r, qPrintable(sim().tail()));
    QCOMPARE(FiringRecord::ResultKey(r->result), QString("completed"));
    for (const QString& name : kept)
        QVERIFY2(recordFiles().contains(name), qPrintable(name + " removed"));
    QCOMPARE(QFileInfo(foreign).size(), 100LL * 1024 * 1024);
    QFile::remove(foreign);
}

void TestE2eRecordLife::noisyLineFlipsTheName()
{
    const int before = recordFiles().size();
    sim().command("start Kurz");
    QVERIFY(panel.waitForPage("page_processProg", 10000));
    // (into the second segment: the other name's step lies behind)
    panel.pump(8000);
    // Reports with another name come between the furnace's own.
    for (int i = 0; i < 6; ++i) {
        sim().command(QString("frame hpinfo==%1;30;1;heat").arg(i % 2 ? "Kurz" : "Lang"));
        panel.pump(700);
    }
    const std::optional<FiringRecord> r = waitForResult(90000);
    QVERIFY2(r, qPrintable(sim().tail()));
    QCOMPARE(recordFiles().size(), before + 1);
    QCOMPARE(r->program, QString("Kurz"));
    QCOMPARE(FiringRecord::ResultKey(r->result), QString("completed"));
}

void TestE2eRecordLife::preDryingIsStepOneAndRecorded()
{
    const int before = recordFiles().size();
    for (const QString& t : {"widget_MainMenuButtonProgs", "widget_ProgsButtonLists", "widget_ListsButtonMyProgs"}) {
        QVERIFY(hands().tap(t));
        panel.pump(150);
    }
    QVERIFY(hands().tapRow("Kurz"));
    panel.pump(150);
    // 15 minutes of pre-drying, then Start.
    QVERIFY(hands().tap("widget_timerPreDry"));
    QVERIFY(hands().tap("widget_playNewProg"));
    QVERIFY2(sim().waitForRequest("^hpstart==Kurz,15$", 5000, from) >= 0, qPrintable(sim().tail()));
    QVERIFY(panel.waitForPage("page_processProg", 10000));
    auto progress = [this] {
        auto* label = panel.window()->findChild<QLabel*>("label_processProgress");
        return label && label->isVisible() ? label->text() : QString();
    };
    // Two segments and the pre-drying: six steps, the pre-drying the first.
    QTRY_VERIFY2_WITH_TIMEOUT(progress().contains("Schritt 1 von 6"), qPrintable(progress()), testenv::scaled(5000));
    // The panel restarts while the furnace pre-dries.
    QVERIFY(panel.restartPanel(1500));
    QVERIFY(panel.waitForPage("page_processProg", 20000));
    QTRY_VERIFY2_WITH_TIMEOUT(progress().contains("Schritt 1 von 6"), qPrintable(progress()), testenv::scaled(10000));
    // Heating to segment 1 is the second step.
    QTRY_VERIFY2_WITH_TIMEOUT(progress().contains("Schritt 2 von 6"), qPrintable(progress()), testenv::scaled(40000));
    const std::optional<FiringRecord> r = waitForResult(90000);
    QVERIFY2(r, qPrintable(sim().tail()));
    QCOMPARE(recordFiles().size(), before + 1);
    QCOMPARE(r->preDryMinutes, 15);
    QVERIFY(r->HadPreDrying());
}

QTEST_MAIN(TestE2eRecordLife)
#include "tst_e2e_recordlife.moc"
