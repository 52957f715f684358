/*
 * Overlay popup listing the firing's errors: the constructor makes it a shadowed child overlay and
 * connects the OK button's release to OKButtonClicked, which closes it. The text is set and read
 * as plain text.
 */
#include "popupfailure.h"
#include "ui_popupfailure.h"

#include "popupstyle.h"

namespace fenra {
namespace Popups {

PopupFailure::PopupFailure(GlobalElements::ErrorHandler* errorHandler, QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::PopupFailure)
    , errorHandler(errorHandler)
{
    MakeOverlay(this);
    ui->setupUi(this);
    SetupOverlayPopup(this);
    ApplyShadow(ui->frame);
    ApplyShadow(ui->widget_processInfoOK);
    // Like the panel's image buttons, the OK button acts when the finger lifts.
    connect(ui->widget_processInfoOK, &QPushButton::released, this, &PopupFailure::OKButtonClicked);
}

PopupFailure::~PopupFailure()
{
    delete ui;
}

void PopupFailure::SetFailurePopupText(const QString& text)
{
    // setPlainText replaces everything shown, so each call must pass the whole text.
    ui->textEdit_processErrorInfo->setPlainText(text);
}

QString PopupFailure::FailurePopupText() const
{
    return ui->textEdit_processErrorInfo->toPlainText();
}

void PopupFailure::OKButtonClicked()
{
    close();
}

} // namespace Popups
} // namespace fenra
