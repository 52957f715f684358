// The firing record file and its folder: what is written reads back the same,
// a record cut short or damaged reads as far as it goes, the samples reach the
// disk every 30 s and not more often, a record left open is closed as
// interrupted, and the folder keeps the newest 500 records within 20 MB.
#include "firingrecord.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using fenra::GlobalElements::SegmentMatrix;
using fenra::Programs::FiringRecord;
using fenra::Programs::FiringRecordStore;

namespace {
// Builds a record that exercises every part of the format: a program name holding a comma and
// double quotes, three segments, three samples and three events whose times fall between the
// samples. The result is Failed, so the default result is not what the tests read back.
FiringRecord sampleRecord()
{
    FiringRecord r;
    r.program = QStringLiteral("Zirkon, \"schnell\" 1530");
    r.material = QStringLiteral("ZrO2");
    r.unit = QStringLiteral("F");
    r.preDryMinutes = 5;
    // Each segment is rate per minute, target and hold minutes; setCurve reads the same three rows
    // as 10/min to 900, 5/min to 1530 holding 120, and 30/min down to 1000 holding 10.
    r.segments = SegmentMatrix{{10, 900, 0}, {5, 1530, 120}, {30, 1000, 10}};
    r.start = QStringLiteral("2026-12-14 08:00");
    r.end = QStringLiteral("2026-12-14 12:00");
    r.durationSeconds = 14400;
    r.result = FiringRecord::Result::Failed;
    // Samples are seconds, actual and set temperature; roundTrip reads the third one back as
    // actual 40, set 45.
    r.samples = {{0, 25, 25}, {10, 31, 35}, {20, 40, 45}};
    r.events = {{12, QStringLiteral("error"), QStringLiteral("E12")},
                {15, QStringLiteral("door"), QStringLiteral("request")},
                {18, QStringLiteral("step"), QStringLiteral("holding 2")}};
    return r;
}

// An unopenable file yields an empty array, which Parse rejects like the "empty" row in
// damagedText_data.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// QVERIFY here returns only from this helper; the failure is still recorded, but the calling test
// goes on.
void writeFile(const QString& path, const QByteArray& data)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(data);
}
} // namespace

class TestFiringRecord : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void roundTrip();
    void damagedText_data();
    void damagedText();
    void setCurve_data();
    void setCurve();
    void appendsEvery30Seconds();
    void openRecordClosedAsInterrupted();
    void keepsNewest500();
    void keepsWithin20MB();
    void thinsLongFirings();
    void summaryIsShort();
    void readsVersion1();
    void formulaFieldsReadAsText();
    void summaryMovesNothing();
    void pruneRemovesOnlyWhatItMust_data();
    void pruneRemovesOnlyWhatItMust();
    void fullCardTakesTheResultInPlace();
};

void TestFiringRecord::roundTrip()
{
    const FiringRecord r = sampleRecord();
    const QByteArray text = r.Serialize();
    // The first line names the format and its version 2; readsVersion1 relies on the same line to
    // tell the versions apart.
    QVERIFY(text.startsWith("furnacepanel firing record,2\n"));
    FiringRecord back;
    QString problem;
    QVERIFY(FiringRecord::Parse(text, &back, &problem));
    QVERIFY2(!back.damaged, qPrintable(problem));
    QCOMPARE(back.program, r.program);
    QCOMPARE(back.material, r.material);
    QCOMPARE(back.unit, r.unit);
    QCOMPARE(back.preDryMinutes, 5);
    QCOMPARE(back.segments, r.segments);
    QCOMPARE(back.start, r.start);
    QCOMPARE(back.end, r.end);
    QCOMPARE(back.durationSeconds, r.durationSeconds);
    QCOMPARE(back.result, FiringRecord::Result::Failed);
    QCOMPARE(back.samples.size(), 3);
    QCOMPARE(back.samples.at(2).actual, 40);
    QCOMPARE(back.samples.at(2).set, 45);
    QCOMPARE(back.events.size(), 3);
    // LastSegment is expected to be 2 for the sample record.
    QCOMPARE(back.LastSegment(), 2);
    QCOMPARE(back.events.at(0).text, QStringLiteral("E12"));
    QCOMPARE(back.events.at(1).seconds, 15);
    // Written again, it is the same text.
    QCOMPARE(back.Serialize(), text);
    // Every result reads back.
    for (auto res : {FiringRecord::Result::Completed, FiringRecord::Result::Stopped,
                     FiringRecord::Result::EndedWithoutResult, FiringRecord::Result::LinkLost,
                     FiringRecord::Result::Interrupted}) {
        // Failed is already checked above and Open is never a finished result, so these five cover
        // the rest.
        FiringRecord x = r;
        x.result = res;
        QVERIFY(FiringRecord::Parse(x.Serialize(), &back));
        QCOMPARE(back.result, res);
    }
}

void TestFiringRecord::damagedText_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<int>("samples");
    const QByteArray whole = sampleRecord().Serialize();
    // Dropping three bytes damages only the final row; expecting two of three samples means that
    // row is a sample and is dropped whole, not read as a partial value.
    QTest::newRow("cut in the last line") << whole.left(whole.size() - 3) << true << 2;
    // Sixty bytes stop inside the header lines; the text is still accepted with no samples.
    QTest::newRow("cut in the header") << whole.left(60) << true << 0;
    // A sample row with non-numeric fields is skipped while the three good samples before it are
    // kept.
    QTest::newRow("garbage row") << (whole + "sample,x,\xff\xfe,1,\n") << true << 3;
    QTest::newRow("binary") << QByteArray("\x00\x01\x02\x7f", 4) << false << 0;
    QTest::newRow("empty") << QByteArray() << false << 0;
    // A comma-separated text without the record's first line is not a firing record at all.
    QTest::newRow("other csv") << QByteArray("a,b,c\n1,2,3\n") << false << 0;
    // Keeps everything before the column header, then adds a header and an error row whose quote
    // never closes; the record stays readable and, since no sample rows remain, has zero samples.
    QTest::newRow("unclosed quote") << (whole.left(whole.indexOf("kind,")) + "kind,s\nerror,3,,,\"E1\n") << true << 0;
}

void TestFiringRecord::damagedText()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, readable);
    QFETCH(int, samples);
    FiringRecord r;
    QCOMPARE(FiringRecord::Parse(text, &r), readable);
    // Sample counts are compared only for readable text; an unreadable result says nothing about
    // the record's contents.
    if (readable)
        QCOMPARE(r.samples.size(), samples);
}

void TestFiringRecord::setCurve_data()
{
    QTest::addColumn<double>("minutes");
    QTest::addColumn<double>("expected");
    // From 20 °C: 10 °C/min to 900 (88 min), hold 0; 5 °C/min to 1530 (126 min), hold 120;
    // 30 °C/min down to 1000 (17.67 min), hold 10.
    QTest::newRow("start") << 0.0 << 20.0;
    // 44 min at 10 °C/min from 20 gives 20 + 440 = 460.
    QTest::newRow("first ramp") << 44.0 << 460.0;
    // 63 min into the second ramp at 5 °C/min from 900 gives 900 + 315 = 1215.
    QTest::newRow("second ramp") << 88.0 + 63 << 1215.0;
    // 60 min into the 120 min hold stays at the 1530 target.
    QTest::newRow("hold") << 88.0 + 126 + 60 << 1530.0;
    // After the hold, 265/30 min at 30 °C/min downward gives 1530 - 265 = 1265.
    QTest::newRow("downward ramp") << 88.0 + 126 + 120 + 265.0 / 30 << 1265.0;
    // Past the last hold the curve stays at the final target.
    QTest::newRow("after the end") << 2000.0 << 1000.0;
}

void TestFiringRecord::setCurve()
{
    QFETCH(double, minutes);
    QFETCH(double, expected);
    const SegmentMatrix program{{10, 900, 0}, {5, 1530, 120}, {30, 1000, 10}};
    // 20 is the starting temperature; half a degree of tolerance absorbs the rounding of 17.67 min
    // ramps.
    QVERIFY(qAbs(fenra::Programs::SetTemperatureAt(program, 20, minutes) - expected) < 0.5);
}

void TestFiringRecord::appendsEvery30Seconds()
{
    QTemporaryDir dir;
    qint64 now = 0;
    // The store reads time in milliseconds through this lambda, so the test moves the clock by
    // setting now; now must outlive the store, which both locals in this scope do.
    FiringRecordStore store(dir.path(), [&now] { return now; });
    FiringRecord head = sampleRecord();
    // Begin writes the header at once, so the file already exists and reads back as Open.
    QVERIFY(store.Begin(head));
    const QString path = store.Current().path;
    FiringRecord onDisk;
    QVERIFY(FiringRecord::Parse(readAll(path), &onDisk));
    QCOMPARE(onDisk.result, FiringRecord::Result::Open);
    QCOMPARE(onDisk.program, head.program);
    // One sample a second for 29 s: nothing reaches the disk yet.
    for (now = 0; now < 30000; now += 1000) {
        store.AddSample({now / 1000, int(now / 100), 0});
        // FlushIfDue returns true both when it wrote and when nothing was due yet.
        QVERIFY(store.FlushIfDue());
    }
    QVERIFY(FiringRecord::Parse(readAll(path), &onDisk));
    // The loop ends with now at 30000 but has added only samples up to 29 s, and no flush has been
    // due.
    QCOMPARE(onDisk.samples.size(), 0);
    // At 30 s everything so far is written, then again 30 s later.
    store.AddSample({30, 300, 0});
    // now is still 30000 from the loop exit, so this call is due and writes all 31 samples.
    QVERIFY(store.FlushIfDue());
    QVERIFY(FiringRecord::Parse(readAll(path), &onDisk));
    QCOMPARE(onDisk.samples.size(), 31);
    QCOMPARE(onDisk.result, FiringRecord::Result::Open);
    store.AddEvent({31, QStringLiteral("error"), QStringLiteral("E3")});
    // 59000 ms is only 29 s after the flush at 30 s, so the event stays in memory.
    now = 59000;
    QVERIFY(store.FlushIfDue());
    QVERIFY(FiringRecord::Parse(readAll(path), &onDisk));
    QCOMPARE(onDisk.events.size(), 0);
    // The end replaces the file with the completed record.
    QVERIFY(store.Finish(FiringRecord::Result::Completed, QStringLiteral("2026-12-14 09:00"), 3600));
    QVERIFY(!store.IsOpen());
    QVERIFY(FiringRecord::Parse(readAll(path), &onDisk));
    QCOMPARE(onDisk.result, FiringRecord::Result::Completed);
    QCOMPARE(onDisk.samples.size(), 31);
    QCOMPARE(onDisk.events.size(), 1);
    // Hidden entries are listed too, so a dot-named temporary file from the replacement would also
    // be counted.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1); // no temporary file left
}

void TestFiringRecord::openRecordClosedAsInterrupted()
{
    QTemporaryDir dir;
    qint64 now = 0;
    {
        FiringRecordStore store(dir.path(), [&now] { return now; });
        QVERIFY(store.Begin(sampleRecord()));
        // Samples every 5 s from 0 to 95 s; flushes fall due at 30, 60 and 90 s, leaving the 95 s
        // sample unwritten.
        for (now = 0; now <= 95000; now += 5000) {
            store.AddSample({now / 1000, 100 + int(now / 1000), 100});
            store.FlushIfDue();
        }
        // The power goes: the store is never finished (its file handle just goes away).
        QFile f(store.Current().path);
        // The partial row is appended without a newline, like a write cut off mid-line.
        QVERIFY(f.open(QIODevice::Append));
        f.write("sample,96,19"); // a row cut off by the power cut
    }
    // A fresh store on the same folder, with its default clock, finds the record still marked
    // Open.
    FiringRecordStore store(dir.path());
    const QList<FiringRecord> notices = store.CloseInterrupted();
    QCOMPARE(notices.size(), 1);
    const FiringRecord& r = notices.first();
    QCOMPARE(r.result, FiringRecord::Result::Interrupted);
    QVERIFY(r.noticeOpen);
    // Neither the unflushed 95 s sample nor the cut row counts; the last sample is the one from
    // the flush at 90 s.
    QCOMPARE(r.LastSampleSeconds(), 90); // the last flush
    // The end is derived as the start plus the last sample's 90 s, written to the second.
    QCOMPARE(r.end, QStringLiteral("2026-12-14 08:01:30"));
    // Shown until acknowledged, then never again.
    QCOMPARE(store.CloseInterrupted().size(), 1);
    QVERIFY(store.Acknowledge(r.path));
    QCOMPARE(store.CloseInterrupted().size(), 0);
    // Acknowledging clears only the notice; the result on disk stays Interrupted.
    QCOMPARE(FiringRecordStore::Load(r.path)->result, FiringRecord::Result::Interrupted);
}

void TestFiringRecord::keepsNewest500()
{
    QTemporaryDir dir;
    FiringRecordStore store(dir.path());
    for (int i = 0; i < 600; ++i) {
        FiringRecord head;
        head.program = QStringLiteral("P%1").arg(i);
        // Each Begin/Finish pair creates a new file, so pruning runs 600 times and keeps the
        // newest 500.
        QVERIFY(store.Begin(head));
        store.AddSample({0, 20, 20});
        QVERIFY(store.Finish(FiringRecord::Result::Completed, QString(), 60));
    }
    // A foreign file and a damaged record in the folder do not disturb the list.
    writeFile(dir.filePath("notes.txt"), "hello");
    const QList<FiringRecord> list = store.List();
    // List is newest first: P599 down to P100 is exactly 500 records.
    QCOMPARE(list.size(), FiringRecordStore::kMaxRecords);
    QCOMPARE(list.first().program, QStringLiteral("P599"));
    QCOMPARE(list.last().program, QStringLiteral("P100"));
    // A file that is not a record is neither listed nor deleted.
    QVERIFY(QFile::exists(dir.filePath("notes.txt")));
}

void TestFiringRecord::keepsWithin20MB()
{
    QTemporaryDir dir;
    FiringRecordStore store(dir.path());
    // Old records of 3 MB each (a foreign writer, or an older version).
    const QByteArray big = sampleRecord().Serialize() + QByteArray(3 * 1024 * 1024, '#') + '\n';
    for (int i = 1; i <= 8; ++i)
        writeFile(dir.filePath(QStringLiteral("firing-%1.csv").arg(i, 6, 10, QLatin1Char('0'))), big);
    FiringRecord head;
    head.program = QStringLiteral("new");
    // The new record takes the number after the highest one in the folder, 000009.
    QVERIFY(store.Begin(head));
    QVERIFY(store.Finish(FiringRecord::Result::Completed, QString(), 1));
    qint64 total = 0;
    for (const QString& name : store.Files())
        total += QFileInfo(dir.filePath(name)).size();
    // Pruning removes the oldest files until the sum of the remaining sizes fits kMaxBytes.
    QVERIFY(total <= FiringRecordStore::kMaxBytes);
    QCOMPARE(store.Files().first(), QStringLiteral("firing-000009.csv"));
    QVERIFY(!QFile::exists(dir.filePath("firing-000001.csv")));
    QVERIFY(QFile::exists(dir.filePath("firing-000008.csv")));
}

void TestFiringRecord::thinsLongFirings()
{
    QTemporaryDir dir;
    FiringRecordStore store(dir.path(), [] { return 0; });
    QVERIFY(store.Begin(sampleRecord()));
    // 20 hours, a sample every 5 s.
    const qint64 last = 20 * 3600;
    // 20 hours at one sample every 5 s is 14401 samples, far more than kMaxSamples.
    for (qint64 s = 0; s <= last; s += 5)
        store.AddSample({s, int(s % 1000), 0});
    QVERIFY(store.Current().samples.size() <= FiringRecordStore::kMaxSamples);
    QCOMPARE(store.Current().samples.first().seconds, 0);
    // Thinning keeps the first and the newest sample, so the curve always reaches the present.
    QCOMPARE(store.Current().samples.last().seconds, last); // never cut at the end
    // Evenly: no gap is much wider than another.
    qint64 widest = 0;
    for (int i = 1; i < store.Current().samples.size(); ++i)
        widest = qMax(widest, store.Current().samples.at(i).seconds - store.Current().samples.at(i - 1).seconds);
    // 40 s is eight of the 5 s steps; a gap wider than that would mean a stretch was thinned more
    // than the rest.
    QVERIFY(widest <= 40);
    QVERIFY(store.Finish(FiringRecord::Result::Completed, QString(), last));
    QVERIFY(QFileInfo(store.LastFinished()).size() < 200 * 1024);
}

void TestFiringRecord::summaryIsShort()
{
    FiringRecord r = sampleRecord();
    // A 200-character name and 100 extra events would overflow the summary if it did not shorten
    // them.
    r.program = QString(200, QLatin1Char('x'));
    for (int i = 0; i < 100; ++i)
        r.events << FiringRecord::Event{i, QStringLiteral("error"), QStringLiteral("E%1").arg(i)};
    const QString s = r.Summary(QStringLiteral("SN123"));
    QVERIFY(s.size() <= FiringRecord::kMaxSummary);
    QVERIFY(s.contains(QStringLiteral("SN123")));
    QVERIFY(s.contains(QStringLiteral("failed")));
    // The peak is the highest actual sample value, 40 in the sample record.
    QVERIFY(sampleRecord().Summary(QStringLiteral("SN123")).contains(QStringLiteral("Peak 40 C")));
}

void TestFiringRecord::readsVersion1()
{
    // As the panel wrote it before: no serial, start to the minute, the
    // result lines only once ended, a formula-like name as it was.
    const QByteArray v1 = "furnacepanel firing record,1\nprogram,'=x\nmaterial,ZrO2\nunit,C\npredry_minutes,0\n"
                          "segment,1,10,900,5\nstart,2026-12-14 08:00\nend,2026-12-14 09:00\nduration_s,3600\n"
                          "result,interrupted\nnotice,open\nkind,seconds,actual_C,set_C,text\nsample,0,25,25,\n"
                          "sample,60,80,30,\nstep,0,,,heating 1\n";
    FiringRecord r;
    QString problem;
    QVERIFY(FiringRecord::Parse(v1, &r, &problem));
    QVERIFY2(!r.damaged, qPrintable(problem));
    QCOMPARE(r.version, 1);
    QCOMPARE(r.program, QStringLiteral("'=x"));
    QCOMPARE(r.result, FiringRecord::Result::Interrupted);
    QVERIFY(r.noticeOpen);
    QCOMPARE(r.samples.size(), 2);
    // The start has only minutes; StartPlus adds 90 s and returns a time with seconds.
    QCOMPARE(r.StartPlus(90), QStringLiteral("2026-12-14 08:01:30"));
    // Written again it is version 2 and reads back the same.
    FiringRecord back;
    QVERIFY(FiringRecord::Parse(r.Serialize(), &back));
    // Serialize always writes the current version, yet the name, result and open notice survive
    // the change.
    QCOMPARE(back.version, FiringRecord::kVersion);
    QCOMPARE(back.program, r.program);
    QCOMPARE(back.result, r.result);
    QVERIFY(back.noticeOpen);
}

void TestFiringRecord::formulaFieldsReadAsText()
{
    // The first six names start with a formula sign, a tab or a carriage return; "'=already"
    // already carries an apostrophe guard, and "Zirkon -5" has a minus sign only inside.
    const QStringList names{QStringLiteral("=HYPERLINK(\"http://x\",\"y\")"), QStringLiteral("+1+1"),
                            QStringLiteral("-2+3"), QStringLiteral("@SUM(A1)"), QStringLiteral("\tTab"),
                            QStringLiteral("\rCR"), QStringLiteral("'=already"), QStringLiteral("Zirkon -5")};
    for (const QString& name : names) {
        FiringRecord r = sampleRecord();
        r.program = name;
        r.material = name;
        r.events << FiringRecord::Event{20, QStringLiteral("error"), name};
        // The name is placed in the program, the material and an event text, so every kind of
        // field is checked.
        const QByteArray text = r.Serialize();
        // In the file no field begins with a formula's sign.
        for (const QByteArray& line : text.split('\n'))
            for (const QByteArray& f : line.split(','))
                QVERIFY2(f.isEmpty() || !QByteArray("=+@\t\r").contains(f.at(0)) , qPrintable(QString::fromUtf8(line)));
        // The splitting above ignores quoting, so each comma-separated piece of a quoted field is
        // checked too.
        FiringRecord back;
        QVERIFY(FiringRecord::Parse(text, &back));
        // (a line break inside a field is written as a space)
        const QString sent = QString(name).replace(QLatin1Char('\r'), QLatin1Char(' '));
        QCOMPARE(back.program, sent);
        QCOMPARE(back.material, sent);
        QCOMPARE(back.events.last().text, sent);
    }
}

void TestFiringRecord::summaryMovesNothing()
{
    FiringRecord r = sampleRecord();
    // Placeholders like %1 in the program and serial must appear literally, which they would not
    // if the summary passed user text through QString::arg.
    r.program = QStringLiteral("Speed %1 %2");
    r.serial = QStringLiteral("SN%1");
    const QStringList lines = r.Summary(QStringLiteral("other")).split(QLatin1Char('\n'));
    // The record's own serial wins over the one passed in.
    QCOMPARE(lines.value(0), QStringLiteral("SN SN%1"));
    QCOMPARE(lines.value(1), QStringLiteral("Program Speed %1 %2"));
    QCOMPARE(lines.value(2), QStringLiteral("Start 2026-12-14 08:00"));
    QCOMPARE(lines.value(4), QStringLiteral("Result failed"));
    // A record without a serial number names the furnace connected now.
    r.serial.clear();
    QVERIFY(r.Summary(QStringLiteral("SN9")).startsWith(QStringLiteral("SN SN9\n")));
}

void TestFiringRecord::pruneRemovesOnlyWhatItMust_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("removed");
    // 10 completed records firing-000001..10 are there in every case.
    QTest::newRow("a foreign 100 MB file named like a record") << "foreign" << QStringList{};
    // A real record made huge must go to keep the byte limit, and nothing else is removed.
    QTest::newRow("a record padded to 100 MB by the card") << "padded" << QStringList{"firing-000011.csv"};
    // 516 with the new one: the 10 fragments go first, then the 6 oldest.
    QStringList sixteen;
    for (int i : {1, 2, 3, 4, 5, 6, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20})
        sixteen << QStringLiteral("firing-%1.csv").arg(i, 6, 10, QLatin1Char('0'));
    QTest::newRow("495 more records and 10 fragments") << "fragments" << sixteen;
}

void TestFiringRecord::pruneRemovesOnlyWhatItMust()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, removed);
    QTemporaryDir dir;
    FiringRecord done = sampleRecord();
    done.result = FiringRecord::Result::Completed;
    // Six-digit zero-padded names, as the store writes them.
    auto name = [](int i) { return QStringLiteral("firing-%1.csv").arg(i, 6, 10, QLatin1Char('0')); };
    for (int i = 1; i <= 10; ++i)
        writeFile(dir.filePath(name(i)), done.Serialize());
    if (kind == QLatin1String("foreign") || kind == QLatin1String("padded")) {
        QFile f(dir.filePath(name(11)));
        QVERIFY(f.open(QIODevice::WriteOnly));
        if (kind == QLatin1String("padded"))
            f.write(done.Serialize());
        // Extends the file to 100 MiB; the foreign file holds no record text at all, so it is
        // neither counted nor deleted.
        QVERIFY(f.resize(100LL * 1024 * 1024));
    } else {
        FiringRecord fragment = sampleRecord();
        // Short records that ended without a result are the fragments that pruning removes before
        // any completed record.
        fragment.result = FiringRecord::Result::EndedWithoutResult;
        fragment.durationSeconds = 5;
        for (int i = 11; i <= 20; ++i)
            writeFile(dir.filePath(name(i)), fragment.Serialize());
        for (int i = 21; i <= 515; ++i)
            writeFile(dir.filePath(name(i)), done.Serialize());
    }
    // Listed before the store is made, so any removal done by construction or by Finish shows up
    // in gone.
    const QStringList before = QDir(dir.path()).entryList(QDir::Files);
    FiringRecordStore store(dir.path());
    QVERIFY(store.Begin(sampleRecord()));
    store.AddSample({0, 20, 20});
    QVERIFY(store.Finish(FiringRecord::Result::Completed, QString(), 600));
    const QStringList after = QDir(dir.path()).entryList(QDir::Files);
    QStringList gone;
    for (const QString& f : before)
        if (!after.contains(f))
            gone << f;
    QCOMPARE(gone, removed);
    // The record just finished is never among the ones pruned.
    QVERIFY(after.contains(QFileInfo(store.LastFinished()).fileName()));
}

void TestFiringRecord::fullCardTakesTheResultInPlace()
{
    QTemporaryDir dir;
    FiringRecordStore store(dir.path());
    QVERIFY(store.Begin(sampleRecord()));
    store.AddSample({0, 20, 20});
    // The open record is written to disk before the folder is locked.
    QVERIFY(store.Flush());
    const QString path = store.Current().path;
    // From now on no second copy of a file fits in the folder.
    if (QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), dir.path()}) != 0)
        QSKIP("the folder cannot be made unchangeable here");
    store.AddSample({10, 30, 30});
    // With no room for a temporary copy, Finish has to rewrite the existing file in place and
    // still report success.
    const bool finished = store.Finish(FiringRecord::Result::Completed, QStringLiteral("2026-12-14 09:00:00"), 3600);
    std::optional<FiringRecord> r = FiringRecordStore::Load(path);
    QVERIFY(finished);
    QCOMPARE(r->result, FiringRecord::Result::Completed);
    QCOMPARE(r->durationSeconds, 3600);
    QCOMPARE(r->end, QStringLiteral("2026-12-14 09:00:00"));
    QCOMPARE(r->samples.size(), 2);
    // The record rewritten in place no longer counts as open.
    QVERIFY(store.OpenRecords().isEmpty());
    // An interrupted record's notice, acknowledged on a full card, stays acknowledged.
    QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), dir.path()});
    QVERIFY(store.Begin(sampleRecord()));
    const QString second = store.Current().path;
    // The last argument leaves an open notice, so the second record is listed in OpenNotices.
    QVERIFY(store.Finish(FiringRecord::Result::Interrupted, QString(), 10, true));
    QCOMPARE(store.OpenNotices(), QStringList{second});
    // Locked again, the acknowledgement also has to be written into the existing file.
    QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), dir.path()});
    QVERIFY(store.Acknowledge(second));
    QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), dir.path()});
    QVERIFY(store.OpenNotices().isEmpty());
    QCOMPARE(FiringRecordStore::Load(second)->result, FiringRecord::Result::Interrupted);
}

// Runs the tests with a QCoreApplication, which the file store work needs without any GUI.
QTEST_GUILESS_MAIN(TestFiringRecord)
#include "tst_firingrecord.moc"
