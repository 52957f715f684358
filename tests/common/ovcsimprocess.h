#pragma once

// Runs the furnace simulator (ovcsim) and, on request, the real panel program
// against it over the simulator's pseudo-terminal, for end-to-end tests.
//
//   OvcSimProcess sim;
//   QVERIFY2(sim.start({"--poll-ms", "50"}), qPrintable(sim.errorText()));
//   QVERIFY2(sim.startPanel(), qPrintable(sim.errorText()));
//   QVERIFY(sim.waitForLine("^CONNECTED$", 10000));
//   sim.command("request hpstart==Test,0");
//   QVERIFY(sim.waitForRequest("^guistate==18$", 5000));
//
// Every line the simulator prints is kept (lines()); waits look at the lines
// from a given index on (default: from the start; use mark() to take the
// current end). stop() ends both programs; the destructor does it too.

#include <QMap>
#include <QObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// A child process that the system ends (SIGTERM) when the process that
// started it dies, so a crashed or killed test leaves nothing running.
class BoundChildProcess : public QProcess
{
protected:
    void setupChildProcess() override;
};

class OvcSimProcess : public QObject
{
    Q_OBJECT
public:
    explicit OvcSimProcess(QObject* parent = nullptr);
    ~OvcSimProcess() override;

    // Starts the simulator with these extra arguments and waits for its PTY
    // line. False (with errorText()) if the binary is missing or does not start.
    bool start(const QStringList& simArgs = {}, int timeoutMs = 10000);
    // Starts the panel program on the simulator's line with a temporary root
    // folder and QT_QPA_PLATFORM=offscreen; it runs in <root>/home/pi/Downloads/build, as on the device.
    bool startPanel(const QStringList& extraArgs = {});
    // Ends the panel only (the simulator keeps running), e.g. to restart it.
    void stopPanel();
    // Sends "quit" to the simulator and waits for it to end (kills it after
    // timeoutMs); ends the panel. Returns the simulator's exit code (-1 if killed).
    int stop(int timeoutMs = 5000);

    QString ptyPath() const { return m_pty; }
    QString rootDir() const { return m_root ? m_root->path() : QString(); }
    QString errorText() const { return m_error; }
    QProcess* simProcess() { return &m_sim; }
    QProcess* panelProcess() { return &m_panel; }
    bool panelRunning() const { return m_panel.state() != QProcess::NotRunning; }
    QByteArray panelOutput() const { return m_panelOutput; }
    // The panel's log files (<root>/home/pi/Downloads/logs), oldest first.
    QString panelLog() const;

    // One command line to the simulator (scenario language).
    void command(const QString& line);

    const QStringList& lines() const { return m_lines; }
    int mark() const { return m_lines.size(); }
    // Request texts (REQ lines) from index `from` of lines() on.
    QStringList requests(int from = 0) const;

    // Waits until a line from index `from` on matches; returns its index or -1.
    int waitForLine(const QString& regex, int timeoutMs, int from = 0);
    // The same for request texts (the text after "REQ ").
    int waitForRequest(const QString& regex, int timeoutMs, int from = 0);
    // Waits until the message of the SEND line at index sendLine has been
    // answered (or counted as unanswered) and returns the index of the line that
    // settled it, or -1. Needs a simulator started with --verbose (every poll has
    // a SEND line) whose ANSWER lines are not made quiet: the answers come back in
    // the order of the messages.
    int waitForAnswerTo(int sendLine, int timeoutMs);
    // Sends "stats" and returns the counters of the STATS line it prints.
    QMap<QString, qint64> stats(int timeoutMs = 3000);
    // Lets the event loop run for ms milliseconds, collecting output.
    void pump(int ms);

    // Last lines of the simulator's output, for failure messages.
    QString tail(int n = 30) const;

private:
    void readSim();
    int findLine(const QRegularExpression& re, int from, bool requestsOnly) const;

    BoundChildProcess m_sim;
    BoundChildProcess m_panel;
    std::unique_ptr<QTemporaryDir> m_root;
    QString m_pty;
    QString m_error;
    QByteArray m_partial;
    QStringList m_lines;
    QByteArray m_panelOutput;
};
