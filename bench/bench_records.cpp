// The cost of firing records: CPU per furnace message during a firing with
// and without a running record (the same messages through the same handler
// and firing model, the record's writer connected or not), bytes written to
// the card per hour of firing, and the time to open the list of 500 records.
// Instructions are counted by the processor where the kernel allows it
// (perf_event_open); times are given beside a floor measured in the same run.
#include "benchcommon.h"
#include "firingrecord.h"
#include "firingrecorder.h"
#include "message_handler.h"
#include "program.h"
#include "recordsview.h"
#include "runningfiring.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QListWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <linux/perf_event.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <unistd.h>

using fenra::Communication::MessageHandler;
using fenra::Mainwindow::FiringRecorder;
using fenra::Mainwindow::RunningFiring;
using fenra::Programs::FiringRecord;
using fenra::Programs::FiringRecordStore;

namespace {
// Instructions of this thread in user space; -1 when the kernel does not count them.
class InstructionCounter
{
public:
    InstructionCounter()
    {
        perf_event_attr attr;
        std::memset(&attr, 0, sizeof attr);
        attr.type = PERF_TYPE_HARDWARE;
        attr.size = sizeof attr;
        attr.config = PERF_COUNT_HW_INSTRUCTIONS;
        attr.exclude_kernel = 1;
        attr.exclude_hv = 1;
        fd = int(syscall(__NR_perf_event_open, &attr, 0, -1, -1, 0));
    }
    ~InstructionCounter()
    {
        if (fd >= 0)
            close(fd);
    }
    long long Read() const
    {
        long long value = -1;
        if (fd < 0 || read(fd, &value, sizeof value) != sizeof value)
            return -1;
        return value;
    }

private:
    int fd = -1;
};

double threadCpuUs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e6 + t.tv_nsec / 1e3;
}

struct Run
{
    double cpuUsPerMessage = 0;
    double instructionsPerMessage = -1;
    qint64 bytes = 0;
    int writes = 0;
};

const fenra::GlobalElements::SegmentMatrix kProgram{{10, 900, 5}, {20, 1500, 120}, {30, 1000, 10}};

// One hour of firing, one message a second (temperature and progress, as the
// furnace sends them), through the message handler into the firing model and,
// with `recording`, into the record's writer.
Run oneHour(bool recording, const QString& folder, int messages = 3600)
{
    qint64 nowMs = 0;
    auto clock = [&nowMs] { return nowMs; };
    MessageHandler handler;
    RunningFiring firing([](const QString&) { return std::optional<fenra::GlobalElements::SegmentMatrix>(kProgram); });
    QObject::connect(&handler, &MessageHandler::SignalHeatfileInfo, &firing,
                     [&firing](const QString& info) { firing.Report(info, QTime(8, 0)); });
    QObject::connect(&handler, &MessageHandler::SignalTemperature, &firing,
                     [&firing](const QString& kelvin) { firing.Temperature(kelvin.toInt() - 273); });
    FiringRecorder* recorder = nullptr;
    auto* store = new FiringRecordStore(folder, clock);
    if (recording) {
        recorder = new FiringRecorder(&firing, store, nullptr, nullptr, clock);
        QObject::connect(&firing, &RunningFiring::SignalChanged, recorder, &FiringRecorder::SlotFiringChanged);
        QObject::connect(&firing, &RunningFiring::SignalEnded, recorder, &FiringRecorder::SlotFiringEnded);
        QObject::connect(&handler, &MessageHandler::SignalTemperature, recorder, &FiringRecorder::SlotTemperature);
    } else {
        delete store;
    }

    InstructionCounter counter;
    double cpu = 0;
    long long instructions = 0;
    double temperature = 25;
    qint64 lastFlushBytes = 0;
    int writes = 0;
    for (int i = 0; i < messages; ++i) {
        nowMs = i * 1000LL;
        // Ramp at 10 °C/min to 900, then hold.
        temperature = std::min(900.0, 25 + i / 6.0);
        const int minutesLeft = 300 - i / 60;
        const QString segment = temperature < 900 ? QStringLiteral("1;heat") : QStringLiteral("1;hold");
        const QString body = bench::message({QStringLiteral("temp==%1").arg(qRound(temperature) + 273),
                                             QStringLiteral("hpinfo==Bench;%1;%2").arg(minutesLeft).arg(segment)});
        const long long before = counter.Read();
        const double start = threadCpuUs();
        handler.HandleMessage(body);
        if (recorder && store->FlushDue()) {
            // What the recorder's ticker does every 30 s.
            store->Flush();
        }
        cpu += threadCpuUs() - start;
        const long long after = counter.Read();
        if (before >= 0 && after >= 0)
            instructions += after - before;
        if (recorder && store->BytesWritten() != lastFlushBytes) {
            lastFlushBytes = store->BytesWritten();
            ++writes;
        }
    }
    Run run;
    run.cpuUsPerMessage = messages ? cpu / messages : 0;
    run.instructionsPerMessage = counter.Read() >= 0 && messages ? double(instructions) / messages : -1;
    if (recorder) {
        store->Finish(FiringRecord::Result::Completed, QString(), 3600);
        run.bytes = store->BytesWritten();
        run.writes = writes + 1;
        delete recorder; // and its store
    }
    return run;
}

void makeRecords(const QString& folder, int count)
{
    FiringRecordStore store(folder);
    FiringRecord head;
    head.segments = kProgram;
    head.start = QStringLiteral("2026-12-14 08:00");
    for (int i = 0; i < count; ++i) {
        head.program = QStringLiteral("Program %1").arg(i);
        store.Begin(head);
        // A firing of three hours, a sample every 10 s.
        for (int s = 0; s < 3 * 3600; s += 10)
            store.AddSample({s, 25 + s / 12, 25 + s / 12});
        store.Finish(FiringRecord::Result::Completed, QStringLiteral("2026-12-14 11:00"), 3 * 3600);
    }
}
} // namespace

// Instructions of `bench_records count with|without N` under callgrind: the
// whole program, so the caller subtracts a run of 0 messages. -1 without valgrind.
long long callgrindInstructions(const QString& self, bool recording, int messages)
{
    QProcess p;
    p.start(QStringLiteral("valgrind"), {QStringLiteral("--tool=callgrind"), QStringLiteral("--callgrind-out-file=/dev/null"),
                                         self, QStringLiteral("count"),
                                         recording ? QStringLiteral("with") : QStringLiteral("without"),
                                         QString::number(messages)});
    if (!p.waitForFinished(600000) || p.exitCode() != 0)
        return -1;
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Collected : (\\d+)")).match(QString::fromLocal8Bit(p.readAllStandardError()));
    return m.hasMatch() ? m.captured(1).toLongLong() : -1;
}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QTemporaryDir dir;
    const QStringList args = app.arguments();
    if (args.value(1) == QLatin1String("count")) {
        oneHour(args.value(2) == QLatin1String("with"), dir.filePath(QStringLiteral("count")), args.value(3).toInt());
        return 0;
    }

    // Alternating, so that a change in the machine's load hits both alike.
    QList<double> with, without, withInstr, withoutInstr;
    Run recorded;
    for (int round = 0; round < 5; ++round) {
        const Run a = oneHour(false, dir.filePath(QStringLiteral("none")));
        QDir(dir.filePath(QStringLiteral("r%1").arg(round))).removeRecursively();
        const Run b = oneHour(true, dir.filePath(QStringLiteral("r%1").arg(round)));
        without << a.cpuUsPerMessage;
        with << b.cpuUsPerMessage;
        withoutInstr << a.instructionsPerMessage;
        withInstr << b.instructionsPerMessage;
        recorded = b;
    }
    auto median = [](QList<double> v) {
        std::sort(v.begin(), v.end());
        return v.at(v.size() / 2);
    };
    auto spread = [](QList<double> v) {
        std::sort(v.begin(), v.end());
        return QStringLiteral("%1..%2").arg(v.first(), 0, 'f', 2).arg(v.last(), 0, 'f', 2);
    };
    std::printf("firing records: one hour of firing, one furnace message a second (5 rounds)\n");
    // Exact counts under callgrind where it is installed (a run of 0 messages subtracted).
    const int counted = 1200;
    long long ir[2][2] = {{-1, -1}, {-1, -1}};
    if (qEnvironmentVariableIsEmpty("BENCH_RECORDS_NO_CALLGRIND"))
        for (int rec = 0; rec < 2; ++rec)
            for (int n = 0; n < 2; ++n)
                ir[rec][n] = callgrindInstructions(app.applicationFilePath(), rec == 1, n ? counted : 0);
    if (ir[0][0] >= 0 && ir[0][1] >= 0 && ir[1][0] >= 0 && ir[1][1] >= 0) {
        const double without = double(ir[0][1] - ir[0][0]) / counted;
        const double with = double(ir[1][1] - ir[1][0]) / counted;
        std::printf("  instructions per message   without record %10.0f   with record %10.0f   ratio %.3f   (callgrind, %d messages)\n",
                    without, with, with / without, counted);
    }
    if (median(withInstr) >= 0)
        std::printf("  instructions per message   without record %10.0f   with record %10.0f   ratio %.3f\n",
                    median(withoutInstr), median(withInstr), median(withInstr) / median(withoutInstr));
    else
        std::printf("  instructions per message   (no hardware counter here)\n");
    std::printf("  CPU per message (us)       without record %10.2f   with record %10.2f   ratio %.3f\n",
                median(without), median(with), median(with) / median(without));
    std::printf("    spread                   without record %s   with record %s\n", qPrintable(spread(without)),
                qPrintable(spread(with)));
    std::printf("  bytes written per hour     %lld in %d writes (%.1f writes a minute)\n",
                static_cast<long long>(recorded.bytes), recorded.writes, recorded.writes / 60.0);

    // The list of 500 records, as the operator opens it.
    const QString folder = dir.filePath(QStringLiteral("list"));
    makeRecords(folder, FiringRecordStore::kMaxRecords);
    FiringRecordStore store(folder);
    QWidget window;
    window.resize(800, 480);
    fenra::Mainwindow::RecordsView view(&store, &window);
    QList<double> open, floor;
    for (int i = 0; i < 7; ++i) {
        QElapsedTimer t;
        t.start();
        // Floor: the folder's entries and each file opened and its first line read.
        for (const QString& name : QDir(folder).entryList(QDir::Files)) {
            QFile f(QDir(folder).filePath(name));
            if (f.open(QIODevice::ReadOnly))
                f.readLine(200);
        }
        floor << t.nsecsElapsed() / 1e6;
        t.restart();
        view.ShowList();
        open << t.nsecsElapsed() / 1e6;
    }
    std::printf("  open the list of %d records: %.1f ms (spread %s), floor (open each file, read a line) %.1f ms\n",
                view.List()->count(), median(open), qPrintable(spread(open)), median(floor));
    return view.List()->count() == FiringRecordStore::kMaxRecords ? 0 : 1;
}
