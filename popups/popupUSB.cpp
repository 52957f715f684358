/*
 * Overlay popup for USB operations: the message goes into one plain text field and the progress
 * into another, which SetProgressText keeps centred in 16 pt Montserrat. The OK button starts
 * hidden, and SlotShowButton and SlotHideButton switch it. Releasing it hides it again and closes
 * the popup, so the next opening starts without it. Translate re-runs the form's texts and then
 * clears the progress.
 */
#include "popupUSB.h"
#include "ui_popupUSB.h"

#include "popupstyle.h"

#include <QDebug>
#include <QTextBlockFormat>
#include <QTextCursor>

namespace fenra {
namespace Popups {

PopupUSB::PopupUSB(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::PopupUSB)
{
    MakeOverlay(this);
    ui->setupUi(this);
    SetupOverlayPopup(this);
    ApplyShadow(ui->frame);
    ApplyShadow(ui->widget_processUSBInfoOK);
    ui->widget_processUSBInfoOK->hide();
    // Like the panel's image buttons, the OK button acts when the finger lifts.
    connect(ui->widget_processUSBInfoOK, &QPushButton::released, this, &PopupUSB::OKButtonClicked);
    SetProgressText(QString());
}

PopupUSB::~PopupUSB()
{
    delete ui;
}

void PopupUSB::SetUSBPopupText(const QString& text)
{
    ui->textEdit_processUSBInfo->setPlainText(text);
}

QString PopupUSB::USBPopupText() const
{
    return ui->textEdit_processUSBInfo->toPlainText();
}

QString PopupUSB::ProgressText() const
{
    return ui->textEdit_progressLabel->toPlainText();
}

bool PopupUSB::ButtonShown() const
{
    // isHidden reads the button's own flag, so the answer holds even while the popup itself is
    // closed.
    return !ui->widget_processUSBInfoOK->isHidden();
}

void PopupUSB::Translate()
{
    ui->retranslateUi(this);
    SetProgressText(QString());
}

void PopupUSB::SlotShowButton()
{
    ui->widget_processUSBInfoOK->show();
}

void PopupUSB::SlotHideButton()
{
    ui->widget_processUSBInfoOK->hide();
}

void PopupUSB::SlotUpdateProgress(const QString& progress)
{
    qDebug().noquote() << "update progress:" << progress;
    SetProgressText(progress);
}

void PopupUSB::OKButtonClicked()
{
    ui->widget_processUSBInfoOK->hide();
    close();
}

void PopupUSB::SetProgressText(const QString& text)
{
    QTextEdit* field = ui->textEdit_progressLabel;
    field->setPlainText(text);
    QTextCursor cursor(field->document());
    // The format is merged over the whole document, so every line of a multi-line progress text is
    // centred.
    cursor.select(QTextCursor::Document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignCenter);
    cursor.mergeBlockFormat(centred);
    QTextCharFormat font;
    font.setFontFamily(QStringLiteral("Montserrat"));
    font.setFontPointSize(16);
    cursor.mergeCharFormat(font);
    // An empty field keeps the format for the next text typed into it.
    field->setAlignment(Qt::AlignCenter);
}

} // namespace Popups
} // namespace fenra
