// The demo's scripted operator (tools/operatorday) against the furnace simulator,
// as scripts/demo runs it without a display: the simulator reads its commands
// from a named pipe and logs to a file; the operator's day leaves one screenshot
// per step, in order, and a summary of what the furnace received.
#include "testenv.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

class TestE2eOperatorDay : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void dayAtTheFurnace();
};

void TestE2eOperatorDay::dayAtTheFurnace()
{
    const QString simProgram = testenv::builtProgram("ovcsim");
    const QString dayProgram = testenv::builtProgram("operatorday");
    if (simProgram.isEmpty() || dayProgram.isEmpty())
        QSKIP("ovcsim or operatorday is not built");
    QTemporaryDir demo;
    QVERIFY(demo.isValid());
    for (const char* d : {"home/pi/Downloads/build", "home/pi/Downloads/translations", "home/pi/DispOn"})
        QVERIFY(QDir().mkpath(demo.filePath(d)));
    const QDir built(testenv::binaryDir() + "/translations");
    for (const QString& qm : built.entryList({"*.qm"}, QDir::Files))
        QFile::copy(built.filePath(qm), demo.filePath("home/pi/Downloads/translations/" + qm));

    // The command pipe, held open for writing as the demo script does.
    const QString fifo = demo.filePath("ovcsim.in");
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const int keep = ::open(QFile::encodeName(fifo).constData(), O_RDWR);
    QVERIFY(keep >= 0);
    const QString log = demo.filePath("ovcsim.log");
    QProcess sim;
    sim.setStandardInputFile(fifo);
    sim.setStandardOutputFile(log);
    sim.setStandardErrorFile(log, QIODevice::Append);
    sim.start(simProgram, {"--speed", "60", "--quiet", "ANSWER ack"});
    QVERIFY(sim.waitForStarted());
    QString pty;
    for (int i = 0; i < 100 && pty.isEmpty(); ++i) {
        QTest::qWait(50);
        QFile f(log);
        if (f.open(QIODevice::ReadOnly))
            pty = QRegularExpression("^PTY (\\S+)", QRegularExpression::MultilineOption)
                      .match(QString::fromUtf8(f.readAll()))
                      .captured(1);
    }
    QVERIFY2(!pty.isEmpty(), "the simulator printed no PTY line");

    const QString out = demo.filePath("shots");
    QProcess day;
    day.setProcessChannelMode(QProcess::MergedChannels);
    day.setWorkingDirectory(demo.filePath("home/pi/Downloads/build"));
    day.start(dayProgram, {"--serial-port", pty, "--root", demo.path(), "--button-port",
                           QString::number(20000 + (QCoreApplication::applicationPid() % 20000)), "--sim-log", log,
                           "--sim-input", fifo, "--out", out, "--seconds", "200"});
    QVERIFY(day.waitForStarted());
    const bool finished = day.waitForFinished(240000);
    const QString said = QString::fromUtf8(day.readAll());
    sim.terminate();
    sim.waitForFinished(3000);
    ::close(keep);
    QVERIFY2(finished, qPrintable(said));
    // (the end of what it said: the step it stopped at and why)
    QVERIFY2(day.exitCode() == 0, qPrintable(said.right(500)));
    QVERIFY2(said.trimmed().split('\n').last().contains("The day is over"), qPrintable(said));

    // One picture per step, numbered in order, each the size of the screen.
    const QStringList shots = QDir(out).entryList({"*.png"}, QDir::Files, QDir::Name);
    QVERIFY2(shots.size() >= 15, qPrintable(shots.join(", ")));
    for (int i = 0; i < shots.size(); ++i) {
        QVERIFY2(shots.at(i).startsWith(QString("%1_").arg(i + 1, 2, 10, QChar('0'))), qPrintable(shots.join(", ")));
        QCOMPARE(QImage(QDir(out).filePath(shots.at(i))).size(), QSize(800, 480));
    }

    // The firing records and the power cut are part of the day, in this order.
    int step = -1;
    for (const QString& name : {QString("_records_list.png"), QString("_record_chart.png"),
                                QString("_interrupted_notice.png"), QString("_interrupted_ok.png")}) {
        const int found = shots.indexOf(QRegularExpression("^\\d\\d" + QRegularExpression::escape(name)));
        QVERIFY2(found > step, qPrintable(name + ": " + shots.join(", ")));
        step = found;
    }

    // The summary tells what reached the furnace, in the order of the day.
    QFile summaryFile(QDir(out).filePath("summary.txt"));
    QVERIFY(summaryFile.open(QIODevice::ReadOnly));
    const QString summary = QString::fromUtf8(summaryFile.readAll());
    int at = 0;
    for (const QString& expected : {QString("-> redost"), QString("-> hpstart==Speed 1550,15"), QString("-> hpstop"),
                                    QString("-> heatfile==[metainfo];name=Mein1;manufacturer=user;"),
                                    QString("-> tofavorite==Mein1,true"), QString("-> hpstart==Mein1,0"),
                                    QString("-> lang==englischUS")}) {
        const int found = summary.indexOf(expected, at);
        QVERIFY2(found >= 0, qPrintable(expected + "\n" + summary));
        at = found;
    }
    QVERIFY2(summary.contains("The simulator found no fault with the panel."), qPrintable(summary));
}

QTEST_GUILESS_MAIN(TestE2eOperatorDay)
#include "tst_e2e_operatorday.moc"
