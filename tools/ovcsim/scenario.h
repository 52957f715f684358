#pragma once

// Runs scenario lines, from a file or typed on standard input, one after the
// other: control lines (expect, reject, wait, assert, echo, quit) are handled
// here, everything else is a furnace command.

#include <QObject>
#include <QRegularExpression>
#include <QStringList>

class QTimer;

namespace ovcsim {

class Furnace;

class ScenarioRunner : public QObject
{
    Q_OBJECT
public:
    // stopOnFailure: a failed expectation ends this runner (a file); otherwise
    // it is reported and the runner goes on (interactive input).
    ScenarioRunner(Furnace* furnace, const QString& source, bool stopOnFailure, QObject* parent = nullptr);

    void addLines(const QStringList& lines);
    // No more lines will come: finished() is emitted once all have run.
    void close();
    int failures() const { return m_failures; }
    bool done() const { return m_done; }

Q_SIGNALS:
    void finished(bool ok);
    void quitRequested(int code); // "quit" with or without an exit code (-1: decide by the results)

private:
    enum class Wait { None, Timer, Expect, Reject };
    void run();
    bool step(const QString& line); // false: wait before the next line
    void fail(const QString& text);
    void onLine(const QString& text);
    void onTimeout();
    bool scanFrom(qint64 from, qint64* hit) const;

    Furnace* m_furnace;
    QString m_source;
    bool m_stopOnFailure;
    QStringList m_lines;
    int m_lineNo = 0;
    bool m_closed = false;
    bool m_done = false;
    int m_failures = 0;
    bool m_running = false;

    Wait m_wait = Wait::None;
    QTimer* m_timer;
    QRegularExpression m_re;
    bool m_requestsOnly = true;
    QString m_waitText;
    qint64 m_cursorRequests = 0; // next log line an "expect" looks at
    qint64 m_cursorLines = 0;    // next log line an "expectline" looks at
    qint64 m_rejectFrom = 0;
};

} // namespace ovcsim
