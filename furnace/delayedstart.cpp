#include "delayedstart.h"

namespace fenra {
namespace Mainwindow {

DelayedStart::DelayedStart(QObject* parent) : QObject(parent) {}

void DelayedStart::Sent(const QString& timerText, const QDateTime& at, const QString& name, int minutes)
{
    pending = true;
    timer = timerText;
    program = name;
    preDryMinutes = minutes;
    startAt = at;
}

void DelayedStart::Cancelled()
{
    pending = false;
}

void DelayedStart::FurnaceDate(const QDate& date)
{
    if (date.isValid())
        furnaceDate = date;
}

void DelayedStart::FurnaceTime(const QTime& time)
{
    if (!time.isValid())
        return;
    furnaceTime = time;
    FurnaceTimeChanged();
}

void DelayedStart::FurnaceTimeChanged()
{
    // Judged on the time only: the furnace sends its date before its time, so a
    // new day is known by the time its first minute comes.
    const QDateTime now = GetFurnaceNow();
    if (pending && now.isValid() && startAt.isValid() && now >= startAt.addSecs(60 * kLateMinutes))
        Lose();
}

QDateTime DelayedStart::GetFurnaceNow() const
{
    return furnaceDate.isValid() && furnaceTime.isValid() ? QDateTime(furnaceDate, furnaceTime, Qt::UTC) : QDateTime();
}

void DelayedStart::FurnaceStartedUp()
{
    if (pending)
        Lose();
}

void DelayedStart::FiringReported()
{
    pending = false;
}

void DelayedStart::Lose()
{
    pending = false;
    Q_EMIT SignalLost();
}

} // namespace Mainwindow
} // namespace fenra
