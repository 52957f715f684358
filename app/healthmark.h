#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>

namespace fenra {
namespace GlobalElements {

// A new program is on trial after an update: the start script starts it with
// the stamp of the pending update in the environment variable
// DeviceSettings::trialVariable, and keeps the previous program until this
// one has proven itself in service. It has once it has painted its window and
// then either answered the furnace's messages for kServiceMs in all (the time
// between two understood messages counts when it is at most kMessageGapMs; a
// silent or switched-off furnace adds nothing) or seen a firing completed,
// whichever comes first. Then it writes the stamp into the health mark
// (DeviceSettings::healthMarkFile()). Outside a trial nothing is written.
class HealthMark : public QObject
{
    Q_OBJECT
public:
    static constexpr qint64 kServiceMs = 30 * 60 * 1000;
    static constexpr qint64 kMessageGapMs = 10 * 1000;

    // Null when the program is not on trial (no stamp, or not a stamp).
    static HealthMark* FromEnvironment(QObject* parent);
    HealthMark(const QString& stamp, QObject* parent, qint64 serviceMs = kServiceMs,
               qint64 messageGapMs = kMessageGapMs);
    ~HealthMark() override;

    bool IsWritten() const { return written; }
    qint64 ServiceMs() const { return service; }

public Q_SLOTS:
    // A valid message of the furnace has been answered.
    void SlotMessageUnderstood();
    // The furnace has reported a firing completed.
    void SlotFiringCompleted();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void WriteWhenProven();

    QString stamp;
    qint64 serviceNeeded;
    qint64 messageGap;
    bool painted = false;
    QElapsedTimer lastMessage;
    qint64 service = 0;
    bool firingCompleted = false;
    bool written = false;
};

} // namespace GlobalElements
} // namespace fenra
