#pragma once

// The furnace controller as the panel sees it: it polls the panel over the
// line, sends device data, programs, progress reports and device events, and
// acts on every request the panel sends back.

#include "firing.h"
#include "programs.h"
#include "updatesender.h"
#include "wire.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

class QTimer;

namespace ovcsim {

class Link;

struct FurnaceConfig
{
    // Line and polling.
    int pollMs = 200;        // one message every pollMs
    int answerMs = 1000;     // an answer later than this counts as missing
    int lostAfter = 25;      // missing answers in a row before the panel counts as gone
    int maxItems = 8;        // items per message (a message holds at most one program)
    int chunkDelayMs = 2;    // pause between the chunks of a split message
    bool waitPanel = true;   // hold back items until the panel answers for the first time
    // Periodic reports (real milliseconds; 0 = never).
    int tempMs = 1000;
    int infoMs = 1000;
    int deviceMs = 60000;
    // Device data.
    QString name = QStringLiteral("Sinterofen ZS 1600 (Simulator)");
    QString serialNo = QStringLiteral("SIM-20240001");
    QString hwVersion = QStringLiteral("2.1");
    QString swVersion = QStringLiteral("3.4.7");
    double opHours = 1234;
    int maxRate = 60;
    QString code = QStringLiteral("5917"); // service PIN sent to the panel
    bool argon = false;
    QString lang = QStringLiteral("deutsch");
    QString unit = QStringLiteral("c");
    bool initialStart = false;
    QDateTime clock;         // invalid: the host's local time
    // Model.
    double speed = 1;        // simulated seconds per real second
    double ambient = 25;
    double startTemp = 25;
    FiringParams firing;
    int doorMs = 1500;
    int selftestStepMs = 600;
    int usbMs = 1500;
    // Self-test results ("pass" or anything else); overall "auto" = pass if all lines pass.
    QString stDoor = QStringLiteral("pass"), stHeater = QStringLiteral("pass"),
            stCooling = QStringLiteral("pass"), stArgon = QStringLiteral("pass"),
            stOverall = QStringLiteral("auto");
    QString usbResult = QStringLiteral("done");
    int failSegment = 0;     // a firing fails when it reaches this segment (0 = never)
    bool lateEstTime = false; // an end-time estimate follows the end of a firing, as a slow furnace sends it
    QString failCode = QStringLiteral("E21");
    // Update.
    QString updateFile;
    int blockSize = 512;
    int blockMs = 20;
    int updateIdleMs = 3000;
    QString stickPrograms;   // programs a "load" from the stick adds
    // Memory.
    QString programsFile;
    bool noPrograms = false;
    QString stateFile;
    bool verbose = false;    // also log empty polls and every block
};

struct Stats
{
    qint64 polls = 0, answered = 0, ack = 0, nack = 0, wrongstatus = 0, unanswered = 0, late = 0,
           badframe = 0, badcrc = 0, requests = 0, problems = 0, blocks = 0, resends = 0;
    QMap<QString, qint64> toMap() const;
};

class Furnace : public QObject
{
    Q_OBJECT
public:
    Furnace(const FurnaceConfig& config, Link* link, QObject* parent = nullptr);
    ~Furnace() override;

    // Loads the memory (state file, program file or built-in set) and starts polling.
    bool start(QString* error);

    // Device commands of the scenario language (see README). Returns false with
    // *error set for an unknown command or bad arguments.
    bool execute(const QString& command, const QString& args, QString* error);
    bool setOption(const QString& key, const QString& value, QString* error);
    // furnace_commands.cpp: the tables of the settings and of the commands.
    friend struct Settings;
    friend struct Commands;

    // Queues an item for the next message; state items ("temp", "time", ...)
    // replace a queued item of the same key.
    void queueItem(const QString& item);
    void queueState(const QString& item);

    const Stats& stats() const { return m_stats; }
    void resetStats() { m_stats = Stats(); }
    QString statsLine() const;
    const ProgramMemory& memory() const { return m_memory; }
    bool connected() const { return m_connected; }
    void saveState();

private:
    enum class Door { Closed, Opening, Open, Closing };
    // Queued: "update==" waits in the queue; Announced: it is out, its answer
    // is awaited; Streaming: the panel is in update mode and gets blocks.
    enum class UpdateState { None, Queued, Announced, Streaming };
    struct Poll
    {
        qint64 seq;
        QByteArray body;
        QByteArray expected; // "ack" or "nack"
        QString reason;
        qint64 sentAt;
        bool startsUpdate;
        int endOffset; // end of its frame in the bytes written with it
        QStringList tags; // faults put on this message
    };
    struct FaultState
    {
        int badcrc = 0, garbage = 0, strayStx = 0, truncate = 0, split = 0, splitSize = 1;
        // -1 = until "fault off"
    };

    // Line.
    void pollTick();
    void sendPoll(bool emptyOnly);
    // Builds one message with the faults that are due; appends its bytes to
    // *bytes and its record to *polls.
    void buildMessage(const QList<QByteArray>& items, bool startsUpdate, bool faults, QByteArray* bytes,
                      QList<Poll>* polls);
    void transmit(const QByteArray& bytes, const QList<Poll>& polls, int chunkSize);
    QList<QByteArray> takeItems(bool* startsUpdate);
    void onBytes(const QByteArray& bytes);
    void onFrame(const QByteArray& body);
    void checkTimeouts();
    void setConnected(bool on);
    static bool consume(int& counter);

    // Requests (furnace_requests.cpp: one row per request in PanelRequests).
    friend struct PanelRequests;
    void handleRequest(const QString& text);
    void problem(const QString& text);
    void note(const QString& text);
    void event(const QString& text);

    // Model.
    void modelTick();
    QDateTime now() const;
    void setClock(const QDateTime& t);
    void sendDeviceData();
    void sendStartup();
    void sendAllPrograms();
    void sendTemp();
    void sendClock();
    void sendInfo();
    void startFiring(const QString& name, int preDry, const QString& how);
    void beginFiring();
    void endFiring(bool success, const QString& why);
    void stopFiring();
    // The furnace loses power and starts again: what it was doing is gone.
    void powerCut();
    void moveDoor(bool open, const QString& why);
    void runSelftest();
    void usbOperation(const QString& op);
    void startUpdate();
    void updateTick();
    void finishUpdate(bool ok, const QString& why);
    void storeProgram(const QString& text, bool change);
    bool loadState(QString* error);

    FurnaceConfig m_cfg;
    Link* m_link;
    QTimer* m_pollTimer;
    QTimer* m_modelTimer;
    QTimer* m_blockTimer;

    // Line state.
    wire::FrameSplitter m_splitter;
    QList<QByteArray> m_out;
    QList<Poll> m_outstanding;
    qint64 m_seq = 0;
    int m_missedInRow = 0;
    bool m_connected = false;
    qint64 m_silentUntil = 0;
    FaultState m_faults;
    int m_pack = 0;
    QElapsedTimer m_real;
    Stats m_stats;

    // Device state.
    ProgramMemory m_memory;
    FiringModel m_firing;
    double m_temp = 25;
    // The chamber as the thermocouple measures it: during a firing it follows
    // the controller's curve (m_temp) with a lag and overshoots a little at
    // the start of a hold (a damped second-order response); otherwise it is
    // the chamber temperature itself.
    double m_actual = 25;
    double m_actualRate = 0; // degrees per minute
    void followCurve(double dtMin);
    double measured() const { return m_firing.running() ? m_actual : m_temp; }
    Door m_door = Door::Closed;
    int m_doorGeneration = 0;
    bool m_userInteraction = false;
    bool m_insulationMissing = false;
    QString m_pendingMaterial;
    bool m_usbPlugged = false;
    QStringList m_activeErrors;
    QStringList m_errorHistory;
    QString m_panelPage;
    QDateTime m_clockBase;
    qint64 m_clockRef = 0;
    QString m_lastMinute, m_lastDate;
    qint64 m_lastModelMs = 0, m_lastTempMs = 0, m_lastInfoMs = 0, m_lastDeviceMs = 0;
    bool m_selftestRunning = false;
    int m_selftestGeneration = 0;
    // Firing start requests waiting for the door or for their time.
    struct PendingStart
    {
        QString name;
        int preDry = 0;
        QDateTime at; // invalid: as soon as the door is closed
    };
    bool m_hasPending = false;
    PendingStart m_pending;

    // Update.
    UpdateState m_updateState = UpdateState::None;
    UpdateSender m_update;
    QMap<int, UpdateSender::Fault> m_updateFaults;
    qint64 m_updateLastActivity = 0;
    bool m_updateLastResent = false;
    // The panel took an update announcement and has not answered with a status
    // since: it may still be in update mode, where it answers only messages for
    // which it has requests, without a status, and skips the others.
    bool m_panelUpdating = false;
    int m_updateAbandonAfter = -1; // the next update stops after this many blocks (-1: never)
};

} // namespace ovcsim
