#include "delayedstart.h"

namespace fenra {
namespace Mainwindow {

DelayedStart::DelayedStart(QObject* parent) : QObject(parent) {}

void DelayedStart::Sent(const QString& timerText, const QString& name, int minutes)
{
    pending = true;
    timer = timerText;
    program = name;
    preDryMinutes = minutes;
    // "timer==YYYYMMDD,HHMM"
    const QString when = timerText.section(QStringLiteral("=="), 1);
    startAt = QDateTime(QDate::fromString(when.section(QLatin1Char(','), 0, 0), QStringLiteral("yyyyMMdd")),
                        QTime::fromString(when.section(QLatin1Char(','), 1, 1), QStringLiteral("HHmm")), Qt::UTC);
}

void DelayedStart::Cancelled()
{
    pending = false;
}

void DelayedStart::FurnaceDate(const QString& date)
{
    // The furnace may repeat its date and time in every message: read on change.
    if (date == dateText)
        return;
    dateText = date;
    const QDate read = QDate::fromString(date, QStringLiteral("dd.MM.yyyy"));
    if (read.isValid())
        furnaceDate = read;
}

void DelayedStart::FurnaceTime(const QString& time)
{
    if (time == timeText)
        return;
    timeText = time;
    const QTime read = QTime::fromString(time, QStringLiteral("HH:mm"));
    if (!read.isValid())
        return;
    furnaceTime = read;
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
