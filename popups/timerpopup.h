#pragma once

#include "datetimepopup.h"

#include <QDate>
#include <QTime>

namespace Ui {
class TimerPopup;
}

#include <QDateTime>

namespace fenra {
namespace Popups {

// Sets the time at which a program starts by itself. OK stores the request
// "timer==YYYYMMDD,HHMM", which the main window adds to the start request.
class TimerPopup : public DateTimePopup
{
    Q_OBJECT

public:
    explicit TimerPopup(QWidget* parent = nullptr);
    ~TimerPopup() override;

    void Translate() override;
    // Keeps the start from lying before the present moment and every field in
    // its range.
    void CheckInput() override;

    // The requested timer text, empty when none is set.
    QString GetRequestedTimer() const { return requestedTimer; }
    // The same start as a time on the furnace's clock (which has no zone: kept
    // as UTC); invalid when none is set.
    QDateTime GetRequestedStart() const { return requestedStart; }
    void ResetRequest();
    // Puts a start time into the fields (as if typed), kept from lying before
    // the present moment; the operator confirms it with OK.
    void ProposeStart(const QDate& date, const QTime& time);

Q_SIGNALS:
    void SignalAutoStartTimerSet();

private Q_SLOTS:
    void on_pushButton_ok_clicked();

private:
    Ui::TimerPopup* ui;
    QString requestedTimer;
    QDateTime requestedStart;
};

} // namespace Popups
} // namespace fenra
