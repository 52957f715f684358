#pragma once

#include "runningfiring.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>

class QTimer;

namespace fenra {
namespace Programs {
class FiringRecordStore;
}
namespace Mainwindow {

// The lab's view of the furnace in a browser. The panel itself listens on no
// network: a web server of the package hands out the view's static page, the
// records folder and one status file, read-only, while the view is switched on.
// This class holds the switch (the technician's, on the service page, unless
// /etc/default/furnacepanel decides) and, while the view is on, writes the
// status of the running firing: from the firing model and the running record's
// samples, atomically, at most every kWriteSeconds.
class LabView : public QObject
{
    Q_OBJECT

public:
    // What /etc/default/furnacepanel says (FURNACE_LABVIEW, handed over by the unit).
    enum class Setting { Switch, On, Off };
    static Setting SettingFromEnvironment();

    static constexpr int kWriteSeconds = 10;
    // Without a firing only the chamber's temperature changes: less often then.
    static constexpr int kIdleWriteSeconds = 60;
    // Samples of the running firing in the status, evenly spread over it.
    static constexpr int kMaxSamples = 240;
    // Record names in the status, newest first (the store keeps no more).
    static constexpr int kMaxRecords = 500;

    // A monotonic clock in milliseconds (tests give their own).
    using Clock = std::function<qint64()>;
    LabView(const RunningFiring* firing, const Programs::FiringRecordStore* store, Setting setting,
            QObject* parent = nullptr, Clock clock = Clock());

    Setting GetSetting() const { return setting; }
    // The view is served (the setting, or the technician's switch).
    bool IsOn() const;
    // The technician's switch on the service page; false with the reason when
    // the switch could not be written. The setting of the default file wins.
    bool SetSwitch(bool on, QString* error = nullptr);
    bool IsSwitchedOn() const;
    // The address to type in the lab: http://<the device's IPv4 address>/
    // (empty when the device has no address on a network).
    static QString Address();

    // The status as written (JSON).
    QByteArray StatusJson() const;

public Q_SLOTS:
    // Something the status shows has changed: written within kWriteSeconds.
    void SlotChanged();
    // A temperature report: within kWriteSeconds during a firing, else within
    // kIdleWriteSeconds.
    void SlotTemperature();
    void SlotSerialNumber(const QString& serial);
    // A firing has ended: its result stays the last one while the next runs.
    void SlotEnded(fenra::Mainwindow::RunningFiring::Result result);
    // "de" or "en": the panel's language, which the page follows.
    void SlotLanguage(const QString& code);
    // Writes the status now (while the view is on) unless it is what the
    // file already holds; false when it could not.
    bool WriteNow();

private:
    // Writes within `seconds` of the last write.
    void Schedule(int seconds);

    const RunningFiring* firing = nullptr;
    const Programs::FiringRecordStore* store = nullptr;
    Setting setting = Setting::Switch;
    bool switchedOn = false;
    Clock clock;
    QTimer* timer = nullptr;
    qint64 lastWriteMs = -1;
    QByteArray lastWritten;
    QString serialNumber;
    RunningFiring::Result lastResult = RunningFiring::Result::None;
    QString lastProgram;
    QString language = QStringLiteral("de");
};

} // namespace Mainwindow
} // namespace fenra
