#pragma once

#include "firingrecord.h"
#include "runningfiring.h"

#include <QObject>
#include <QString>

#include <functional>

class QTimer;

namespace fenra {
namespace Mainwindow {

// Writes the running firing down: a record begins with the firing's first
// progress report and ends with its result (or the loss of the link). It reads
// the firing model and what the furnace reports beside it (temperature,
// errors, door, its clock), and samples the chamber temperature at least
// every kSampleSeconds and on every change of kSampleDelta degrees.
class FiringRecorder : public QObject
{
    Q_OBJECT

public:
    static constexpr int kSampleSeconds = 10;
    static constexpr int kSampleDelta = 2;

    // Details of the program the panel holds (material, pre-drying minutes asked for).
    struct ProgramDetails
    {
        QString material;
        int preDryMinutes = 0;
        bool fahrenheit = false;
    };
    using DetailsLookup = std::function<ProgramDetails(const QString& name)>;

    // A monotonic clock in milliseconds (the benchmark gives its own).
    using Clock = std::function<qint64()>;

    // Takes the store over.
    FiringRecorder(const RunningFiring* firing, Programs::FiringRecordStore* store, DetailsLookup details,
                   QObject* parent = nullptr, Clock clock = Clock());
    ~FiringRecorder() override;

    Programs::FiringRecordStore* Store() const { return store; }
    bool IsRecording() const { return store->IsOpen(); }
    // Seconds since the record of the running firing began.
    qint64 ElapsedSeconds() const;

public Q_SLOTS:
    // The firing has changed (connected to RunningFiring::SignalChanged).
    void SlotFiringChanged();
    void SlotFiringEnded(fenra::Mainwindow::RunningFiring::Result result);
    // A temperature report (the firing already holds it).
    void SlotTemperature();
    void SlotError(const QString& code);
    void SlotDoor(const QString& state);
    void SlotDoorRequest();
    // The operator tapped a door button and the panel asked the furnace to
    // "move" its door, or to "close" it (the hot chamber's warning).
    void SlotOperatorDoor(const QString& request);
    void SlotDate(const QString& ddmmyyyy);
    void SlotTime(const QString& hhmm);
    // No message for the watchdog's time.
    void SlotLinkLost();

Q_SIGNALS:
    // A record has been completed (or closed); the list of records changed.
    void SignalRecordsChanged();

private:
    void Begin();
    void Sample(bool force);
    void AddEvent(const QString& kind, const QString& text);
    QString FurnaceNow() const;
    int SetTemperatureNow() const;

    const RunningFiring* firing = nullptr;
    Programs::FiringRecordStore* store = nullptr;
    DetailsLookup details;
    QTimer* ticker = nullptr;
    Clock clock;
    qint64 beginMs = 0;
    qint64 Since() const { return clock() - beginMs; }
    QString furnaceDate; // YYYY-MM-DD
    QString furnaceDateText; // as the furnace last sent it (DD.MM.YYYY)
    QString furnaceTime; // HH:MM
    // The set curve's origin: ms since the record began at which the program's
    // first segment began (-1: not yet, pre-drying or unknown).
    qint64 curveOriginMs = -1;
    double curveStartTemp = 20;
    qint64 lastSampleMs = -1;
    int lastSampleTemp = 0;
    int lastStep = -1; // step * 100000 + segment
};

} // namespace Mainwindow
} // namespace fenra
