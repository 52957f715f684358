#pragma once

// What the benchmarks that run the real panel against the simulator share:
// finding the built programs, a free port, the resident memory of a process,
// starting the panel, the furnace's frames, and the simulator with its output
// lines.

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace bench {

// A built program below FURNACE_BINARY_DIR (environment, else the build's).
QString findProgram(const QString& name);
// A loopback port that was free a moment ago.
quint16 freePort();
// VmRSS of a process in kB, -1 when unknown.
qint64 residentKb(qint64 pid);
// The machine's load average over the last minute, -1 when unknown.
double loadAverage();

// Starts the real panel (furnacepanel) headless on the serial line `serialPort`,
// with the device tree below `root` and its working folder where the device has
// it; its output is discarded, its diagnostics go to stderr. The caller waits for
// it to start.
// `wrapper`: a program and its arguments the panel is run under (valgrind).
void startPanel(QProcess& panel, const QString& serialPort, const QString& root,
                const QStringList& wrapper = {});

// Exact figures that do not depend on the machine's load.
// valgrind --tool=callgrind with its output in `outPattern` (%p: the pid) and
// further options; empty when valgrind is not installed.
QStringList callgrindWrapper(const QString& outPattern, const QStringList& options = {});
// The instructions (Ir) a callgrind output file counts, -1 when unreadable.
qint64 callgrindInstructions(const QString& file);
// Waits up to timeoutMs for a file to exist and be complete (callgrind writes
// its totals last).
bool waitForCallgrindFile(const QString& file, int timeoutMs);

// System calls of a running process, counted by strace -c (all threads).
class SyscallCount
{
public:
    ~SyscallCount();
    // Attaches to `pid`; false when strace is missing or cannot attach.
    bool start(qint64 pid);
    // Detaches; the counts per system call and their sum.
    bool stop();
    qint64 total() const { return m_total; }
    // The calls, most frequent first, as "name count" pairs.
    QList<QPair<QString, qint64>> calls() const { return m_calls; }

private:
    QProcess m_proc;
    QString m_file;
    qint64 m_total = -1;
    QList<QPair<QString, qint64>> m_calls;
};

// One furnace message as it crosses the line: STX, each item followed by "$$",
// the checksum (the byte sum of the items, negated, modulo 256), ETX.
QByteArray frame(const QList<QByteArray>& items);
// One furnace message of at least one item as the frame collector hands it on:
// the frame without its ETX.
QString message(const QStringList& items);

// The simulator (ovcsim) with its output lines, each stamped with the time it
// was read on `clock` (when started).
class Sim
{
public:
    ~Sim();
    // Starts the simulator and waits for its pseudo-terminal.
    bool start(const QStringList& args);
    QString pty() const { return m_pty; }
    void command(const QByteArray& line) { m_proc.write(line + '\n'); }
    // Index of the first line from `from` on matching regex, or -1 after timeoutMs.
    int waitFor(const QString& regex, int timeoutMs, int from = 0);
    qint64 stampOf(int i) const { return m_stamps.at(i); }
    // The index the next line will get.
    int mark();
    const QStringList& lines() const { return m_lines; }
    // The counters of the simulator's "stats" command.
    QMap<QString, qint64> stats();
    // Keeps only the recent lines once there are more than `lines` (0: all).
    void setLineLimit(int lines) { m_lineLimit = lines; }
    QElapsedTimer clock;

private:
    void read();
    QProcess m_proc;
    QString m_pty;
    QByteArray m_partial;
    QStringList m_lines;
    QList<qint64> m_stamps;
    int m_lineLimit = 0;
};

} // namespace bench
