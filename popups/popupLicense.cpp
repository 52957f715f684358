/*
 * Shows the licence text in a frameless popup of 800 by 480 pixels. The text edit is grown to the
 * height of its document, so the scroll area around it does the scrolling. FitTextToContent runs
 * at construction, on every resize of the edit through the event filter, and on each show, which
 * also scrolls back to the top.
 */
#include "popupLicense.h"
#include "ui_popupLicense.h"

#include "popupstyle.h"

#include <QEvent>
#include <QtMath>
#include <QScrollBar>
#include <QTextDocument>

namespace fenra {
namespace Popups {

PopupLicense::PopupLicense(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::PopupLicense)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_StyledBackground, true);
    setGeometry(0, 0, 800, 480);
    ApplyShadow(ui->pushButton_ok);
    ui->textEdit->installEventFilter(this);
    FitTextToContent();
    hide();
}

PopupLicense::~PopupLicense()
{
    delete ui;
}

bool PopupLicense::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->textEdit && event->type() == QEvent::Resize)
        FitTextToContent();
    return QWidget::eventFilter(watched, event);
}

void PopupLicense::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    ui->scrollArea->verticalScrollBar()->setValue(0);
    FitTextToContent();
}

void PopupLicense::on_pushButton_ok_clicked()
{
    hide();
}

void PopupLicense::FitTextToContent()
{
    QTextEdit* text = ui->textEdit;
    // Before the first layout the viewport can be zero wide, and the scroll area's width is used
    // in its place.
    const int width = text->viewport()->width() > 0 ? text->viewport()->width() : ui->scrollArea->width();
    text->document()->setTextWidth(width);
    const int height = qCeil(text->document()->size().height()) + text->frameWidth() * 2;
    // The minimum is set only when it changes, because a new minimum can resize the edit and bring
    // the event filter back into this method.
    if (text->minimumHeight() != height)
        text->setMinimumHeight(height);
}

} // namespace Popups
} // namespace fenra
