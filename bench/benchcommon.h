#pragma once

// What the benchmarks that run the real panel against the simulator share:
// finding the built programs, a free port, the resident memory of a process,
// and the simulator with its output lines.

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
