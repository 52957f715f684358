#pragma once

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTime>

namespace fenra {
namespace Mainwindow {

// The delayed start the operator has set, from its request until the furnace
// starts a firing. The furnace loses a start time in a power cut: when it
// reports its start-up, or its own clock passes the start time by more than
// kLateMinutes without a firing, the start is lost and SignalLost tells it.
// Fed only by the furnace's reports (its date and time, its start-up, its
// firing) and by the operator's start and cancel.
class DelayedStart : public QObject
{
    Q_OBJECT

public:
    // Minutes past the start time, on the furnace's clock, after which a start
    // that brought no firing is lost.
    static constexpr int kLateMinutes = 1;

    explicit DelayedStart(QObject* parent = nullptr);

    // ---- The operator
    // The start request has been sent: timer is its "timer==YYYYMMDD,HHMM",
    // at the same start on the furnace's clock.
    void Sent(const QString& timer, const QDateTime& at, const QString& program, int preDryMinutes);
    // The delayed start was withdrawn (or is settled otherwise).
    void Cancelled();

    // ---- The furnace
    // The furnace's date and time, as the furnace state reads its items (each
    // told when it changes).
    void FurnaceDate(const QDate& date);
    void FurnaceTime(const QTime& time);
    // The furnace reported its start-up: a start time set before is gone.
    void FurnaceStartedUp();
    // The furnace reports a firing: the start has come (or another firing runs).
    void FiringReported();

    // ---- What the pages read
    bool IsPending() const { return pending; }
    QString GetTimer() const { return timer; }
    QString GetProgram() const { return program; }
    int GetPreDryMinutes() const { return preDryMinutes; }
    // The start time set; invalid when the timer text was no date and time.
    QDateTime GetStartAt() const { return startAt; }
    // The furnace's clock as last reported; invalid until date and time came.
    QDateTime GetFurnaceNow() const;

Q_SIGNALS:
    // The furnace no longer holds the delayed start; the pending start is
    // cleared before this is emitted, its data stay readable.
    void SignalLost();

private:
    void Lose();
    void FurnaceTimeChanged();

    bool pending = false;
    QString timer;
    QString program;
    int preDryMinutes = 0;
    QDateTime startAt;
    QDate furnaceDate;
    QTime furnaceTime;
};

} // namespace Mainwindow
} // namespace fenra
