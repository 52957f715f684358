/*
 * Confirmation popup for a lost delayed start: SetLostStart fills the question with the program
 * and its time, and each button emits SignalSetAgain (true for OK, false for X) before the popup
 * closes.
 */
#include "popupLostStart.h"
#include "ui_popupLostStart.h"

namespace fenra {
namespace Popups {

PopupLostStart::PopupLostStart(QWidget* parent)
    : ConfirmationPopup(parent)
    , ui(setUpForm<Ui::PopupLostStart>({&Ui::PopupLostStart::pushButton_OKPopup, &Ui::PopupLostStart::pushButton_XPopup}))
{
}

void PopupLostStart::SetLostStart(const QString& name, const QString& time)
{
    program = name;
    when = time;
    // Both placeholders are filled in one arg call, so a program name containing %2 is not
    // substituted again.
    ui->label_popup->setText(tr("Der Ofen hat den verzögerten Start von „%1“ (%2) verloren, das Programm startet "
                                "nicht. Erneut einstellen?")
                                 .arg(program, when));
}

QString PopupLostStart::GetText() const
{
    return ui->label_popup->text();
}

void PopupLostStart::on_pushButton_OKPopup_clicked()
{
    Q_EMIT SignalSetAgain(true);
    close();
}

void PopupLostStart::on_pushButton_XPopup_clicked()
{
    Q_EMIT SignalSetAgain(false);
    close();
}

} // namespace Popups
} // namespace fenra
