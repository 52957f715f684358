/*
 * Keeps a JSON status file of the running firing up to date for a browser view, but only while the
 * view is on: fixed on or off by the environment, or in switch mode by an on/off file read once at
 * construction and then held by SetSwitch. The slots, fed with changes, temperatures, serial
 * number, language and end results, call Schedule, which arms one single-shot timer so that writes
 * come at most once per interval after the last one. When the timer runs out it calls WriteNow,
 * which builds the document with StatusJson from the firing model, the record store and the state
 * the slots keep. WriteNow writes atomically, and only when the content differs from the last
 * successful write.
 */
#include "labview.h"

#include "atomicfile.h"
#include "devicesettings.h"
#include "firingrecord.h"

#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkInterface>
#include <QTimer>

namespace fenra {
namespace Mainwindow {

using GlobalElements::DeviceSettings;

namespace {
// Maps a step to the key the status carries; None gives an empty string.
QString stepKey(RunningFiring::Step step)
{
    switch (step) {
    case RunningFiring::Step::PreDrying: return QStringLiteral("predrying");
    case RunningFiring::Step::HeatingTo: return QStringLiteral("heating");
    case RunningFiring::Step::CoolingTo: return QStringLiteral("cooling");
    case RunningFiring::Step::Holding: return QStringLiteral("holding");
    case RunningFiring::Step::Cooling: return QStringLiteral("final cooling");
    case RunningFiring::Step::None: break;
    }
    return QString();
}

// None gives an empty string, so "last_result" stays empty until SlotEnded has run.
QString resultKey(RunningFiring::Result result)
{
    switch (result) {
    case RunningFiring::Result::Success: return QStringLiteral("completed");
    case RunningFiring::Result::Failed: return QStringLiteral("failed");
    case RunningFiring::Result::Stopped: return QStringLiteral("stopped");
    case RunningFiring::Result::EndedWithoutResult: return QStringLiteral("no result");
    case RunningFiring::Result::None: break;
    }
    return QString();
}

// The switch file holds "on" or "off"; anything else (a folder, a link, junk)
// is off.
bool readSwitch()
{
    const QString path = DeviceSettings::labViewSwitchFile();
    const QFileInfo info(path);
    if (!info.isFile() || info.isSymLink())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Only the first 16 bytes are read and trimmed, so "on\n" as SetSwitch writes it counts as on.
    return file.read(16).trimmed() == "on";
}
} // namespace

LabView::Setting LabView::SettingFromEnvironment()
{
    // Case and surrounding whitespace are ignored, so " ON " gives On; an unset, empty or any
    // other value leaves the decision to the switch file.
    const QByteArray value = qgetenv(DeviceSettings::labViewVariable).trimmed().toLower();
    if (value == "on")
        return Setting::On;
    if (value == "off")
        return Setting::Off;
    return Setting::Switch;
}

LabView::LabView(const RunningFiring* firing, const Programs::FiringRecordStore* store, Setting setting,
                 QObject* parent, Clock clock)
    : QObject(parent), firing(firing), store(store), setting(setting), clock(std::move(clock))
{
    // Without a caller's clock, a QElapsedTimer started here gives milliseconds since
    // construction; the shared pointer keeps it alive inside the stored lambda.
    if (!this->clock) {
        auto elapsed = std::make_shared<QElapsedTimer>();
        elapsed->start();
        this->clock = [elapsed] { return elapsed->elapsed(); };
    }
    // Only the panel writes the switch: read once, then kept.
    switchedOn = readSwitch();
    // The one timer holds the single pending write: Schedule restarts it and WriteNow stops it.
    timer = new QTimer(this);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, &LabView::WriteNow);
    // The server may have been switched on while the panel was off: the
    // status of its start, written once the firing model has settled.
    if (IsOn())
        QTimer::singleShot(0, this, &LabView::SlotChanged);
}

// Reads the file anew on each call, unlike IsOn, which uses the value kept since construction or
// the last SetSwitch.
bool LabView::IsSwitchedOn() const { return readSwitch(); }

bool LabView::IsOn() const
{
    switch (setting) {
    case Setting::On: return true;
    case Setting::Off: return false;
    case Setting::Switch: break;
    }
    return switchedOn;
}

bool LabView::SetSwitch(bool on, QString* error)
{
    // A fixed setting from the environment cannot be changed by the switch.
    if (setting != Setting::Switch) {
        if (error)
            *error = QStringLiteral("the lab view is set in /etc/default/furnacepanel");
        return false;
    }
    const bool before = switchedOn;
    // Switched on, the status is there before the server starts on the switch.
    if (on) {
        switchedOn = true;
        // WriteNow runs while switchedOn is already true, so the status file exists before the
        // switch file says on.
        WriteNow();
    }
    if (!GlobalElements::AtomicFile::write(DeviceSettings::labViewSwitchFile(), on ? "on\n" : "off\n",
                                           QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                               | QFileDevice::ReadOther,
                                           error)) {
        // The kept state goes back to what it was; if the view was off, the status just written is
        // removed again.
        switchedOn = before;
        if (!before)
            QFile::remove(DeviceSettings::labViewStatusFile());
        return false;
    }
    switchedOn = on;
    qDebug().noquote() << (on ? "lab view: switched on" : "lab view: switched off");
    if (!on) {
        // Drops any pending write; with IsOn now false, WriteNow would not write anyway.
        timer->stop();
        // What the server would hand out next time must not be a stale firing.
        QFile::remove(DeviceSettings::labViewStatusFile());
    }
    return true;
}

QString LabView::Address()
{
    // The first IPv4 address of an interface that is up, not the loopback.
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface& interface : interfaces) {
        const auto flags = interface.flags();
        if (!(flags & QNetworkInterface::IsUp) || !(flags & QNetworkInterface::IsRunning)
            || (flags & QNetworkInterface::IsLoopBack))
            continue;
        const QList<QNetworkAddressEntry> entries = interface.addressEntries();
        for (const QNetworkAddressEntry& entry : entries) {
            const QHostAddress ip = entry.ip();
            if (ip.protocol() != QAbstractSocket::IPv4Protocol || ip.isLoopback())
                continue;
            // The default HTTP port is left out; with 8080 the result ends in ":8080/".
            const QString port =
                DeviceSettings::labViewPort == 80 ? QString() : QStringLiteral(":%1").arg(DeviceSettings::labViewPort);
            return QStringLiteral("http://%1%2/").arg(ip.toString(), port);
        }
    }
    // Empty when no interface that is up, running and not loopback has an IPv4 address.
    return QString();
}

void LabView::SlotChanged() { Schedule(kWriteSeconds); }

void LabView::SlotTemperature() { Schedule(firing->IsRunning() ? kWriteSeconds : kIdleWriteSeconds); }

void LabView::Schedule(int seconds)
{
    if (!IsOn())
        return;
    const qint64 interval = seconds * 1000LL;
    // Example: interval 10000 ms, last write at 3000, clock at 8000 gives a wait of 5000; a write
    // longer ago than the interval, or none yet (lastWriteMs −1), gives 0.
    const qint64 wait = qBound<qint64>(0, lastWriteMs < 0 ? 0 : lastWriteMs + interval - clock(), interval);
    // A write already due sooner stays; a change that matters more comes sooner.
    if (timer->isActive() && timer->remainingTime() <= wait)
        return;
    timer->start(int(wait));
}

void LabView::SlotSerialNumber(const QString& serial)
{
    if (serial == serialNumber)
        return;
    // Kept to 64 characters.
    serialNumber = serial.left(64);
    SlotChanged();
}

void LabView::SlotEnded(RunningFiring::Result result)
{
    lastResult = result;
    // The program name is read from the firing model as it is when the end arrives.
    lastProgram = firing->GetName();
    SlotChanged();
}

void LabView::SlotLanguage(const QString& code)
{
    // Any code other than "de" is taken as "en".
    const QString lang = code == QLatin1String("de") ? code : QStringLiteral("en");
    if (lang == language)
        return;
    language = lang;
    SlotChanged();
}

QByteArray LabView::StatusJson() const
{
    QJsonObject status;
    status[QStringLiteral("version")] = 1;
    status[QStringLiteral("language")] = language;
    status[QStringLiteral("serial")] = serialNumber;
    QJsonObject live;
    live[QStringLiteral("running")] = firing->IsRunning();
    live[QStringLiteral("program")] = firing->GetName();
    live[QStringLiteral("step")] = stepKey(firing->GetStep());
    live[QStringLiteral("segment")] = firing->GetSegment();
    live[QStringLiteral("segments")] = firing->GetSegments().size();
    // A negative temperature is written as null.
    live[QStringLiteral("actual_C")] = firing->GetTemperature() >= 0 ? QJsonValue(firing->GetTemperature()) : QJsonValue();
    live[QStringLiteral("remaining_min")] = firing->IsRunning() ? QJsonValue(double(firing->GetRemainingMinutes()))
                                                                 : QJsonValue();
    live[QStringLiteral("end")] = firing->IsRunning() && firing->GetEndTime().isValid()
                                      ? QJsonValue(firing->GetEndTime().toString(QStringLiteral("HH:mm")))
                                      : QJsonValue();
    live[QStringLiteral("last_result")] = resultKey(lastResult);
    live[QStringLiteral("last_program")] = lastProgram;
    QJsonArray segments;
    for (const auto& row : firing->GetSegments()) {
        QJsonArray r;
        for (const auto& value : row)
            r.append(double(value));
        segments.append(r);
    }
    live[QStringLiteral("program_segments")] = segments;
    // The chart: the running record's samples (set and actual, the panel's own
    // curve), at most kMaxSamples of them evenly over the whole firing.
    QJsonArray samples;
    QJsonValue set;
    // Samples come only from the store's current record, and only when its program name matches
    // the running firing.
    if (firing->IsRunning() && store && store->IsOpen() && store->Current().program == firing->GetName()) {
        const auto& all = store->Current().samples;
        const int n = all.size();
        // Example: 1000 samples with kMaxSamples 240 give stride (1000+239)/240 = 5, so indices 0,
        // 5, …, 995 (200 points).
        const int stride = n > kMaxSamples ? (n + kMaxSamples - 1) / kMaxSamples : 1;
        for (int i = 0; i < n; i += stride)
            samples.append(QJsonArray{double(all.at(i).seconds), all.at(i).actual, all.at(i).set});
        if (n > 0) {
            // The newest sample is added when the stride skipped it (index 999 above), so the
            // chart can have one point more than kMaxSamples.
            if ((n - 1) % stride != 0)
                samples.append(QJsonArray{double(all.last().seconds), all.last().actual, all.last().set});
            // set_C is the set value of the newest sample, or null without samples.
            set = all.last().set;
        }
    }
    live[QStringLiteral("set_C")] = set;
    live[QStringLiteral("samples")] = samples;
    status[QStringLiteral("firing")] = live;
    // The records, newest first, by their file names (the server lists no folder).
    QJsonArray records;
    if (store) {
        const QStringList files = store->Files();
        // File names only, the first kMaxRecords in the store's order.
        for (int i = 0; i < files.size() && i < kMaxRecords; ++i)
            records.append(QFileInfo(files.at(i)).fileName());
    }
    status[QStringLiteral("records")] = records;
    return QJsonDocument(status).toJson(QJsonDocument::Compact) + '\n';
}

bool LabView::WriteNow()
{
    timer->stop();
    if (!IsOn())
        return false;
    // Set before the content check, so the next Schedule counts from this attempt even when
    // nothing is written.
    lastWriteMs = clock();
    const QString path = DeviceSettings::labViewStatusFile();
    const QByteArray json = StatusJson();
    // Nothing new: the card is spared.
    if (json == lastWritten && QFileInfo::exists(path))
        return true;
    // Cleared before the attempt, so after a failure the next call writes again instead of seeing
    // unchanged content.
    lastWritten.clear();
    QString error;
    // The status folder is made first; a failure there or in the write leaves lastWritten empty.
    if (!QDir().mkpath(QFileInfo(path).absolutePath())
        || !GlobalElements::AtomicFile::write(path, json,
                                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                                  | QFileDevice::ReadOther,
                                              &error)) {
        qDebug().noquote() << "lab view: the status could not be written:" << error;
        return false;
    }
    lastWritten = json;
    return true;
}

} // namespace Mainwindow
} // namespace fenra
