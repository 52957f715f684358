#pragma once

#include "datetimepopup.h"

namespace Ui {
class PopupTimeAdjust;
}

namespace fenra {
namespace Popups {

// Sets the furnace's date and time. OK reports the date (YYYYMMDD) and then the
// time (HHMM); the main window turns them into the requests "date==" and "time==".
class PopupTimeAdjust : public DateTimePopup
{
    Q_OBJECT

public:
    explicit PopupTimeAdjust(QWidget* parent = nullptr);
    ~PopupTimeAdjust() override;

    void Translate() override;
    // Out-of-range entries take the present value; one-digit values get a
    // leading zero.
    void CheckInput() override;

Q_SIGNALS:
    void SignalTimeAdjust(QString time);
    void SignalDateAdjust(QString date);

private Q_SLOTS:
    void on_pushButton_ok_clicked();

private:
    Ui::PopupTimeAdjust* ui;
};

} // namespace Popups
} // namespace fenra
