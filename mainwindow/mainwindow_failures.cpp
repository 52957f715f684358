// Failures: error list, severity symbols, failure history.
#include "mainwindow.h"
#include "ui_mainwindow.h"
#include "popuphost.h"

#include "furnacestate.h"

#include "errorhandler.h"
#include "housestyle.h"
#include "iconbutton.h"
#include "message_handler.h"
#include "popupfailure.h"
#include "requests.h"
#include "button.h"
#include "popupDeleteFailureList.h"

#include <QIcon>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace fenra {
namespace Mainwindow {

using P = GlobalElements::Pageinterface;
using GlobalElements::ErrorHandler;

namespace {
// The failure history keeps this many of its newest lines.
constexpr int kHistoryLines = 1000;
} // namespace

// Errors reported by the furnace, the error list and the failure list.
void MainWindow::ConnectFailures()
{
    using Communication::MessageHandler;
    using GlobalElements::Button;
    using GlobalElements::Iconbutton;
    connect(ui->widget_processErrorInfo, &Iconbutton::Signal_ButtonClicked, this, [this] { FailurePopup()->exec(); });
    connect(ui->widget_deleteFailureList, &Button::SignalButtonClicked, this, [this] { DeleteFailuresQuestion()->exec(); });
    connect(errorHandler, &GlobalElements::ErrorHandler::SignalErrorListChanged, this, &MainWindow::ErrorHandling);
    connect(msgHandler, &MessageHandler::SignalFailure, this, &MainWindow::SlotErrorHandling);
    connect(msgHandler, &MessageHandler::SignalResetFailure, this, &MainWindow::SlotResetError);
}

// The furnace reports one or more codes, separated by commas. Each is listed and
// gets a dated line on top of the history, so the newest code comes first. The
// displays are refreshed once for the whole report, however many codes it holds.
void MainWindow::SlotErrorHandling(const QString& value)
{
    const QStringList codes = value.split(QLatin1Char(','));
    errorHandler->AddErrors(codes);
    AddFailureHistoryLines(codes);
}

void MainWindow::AddFailureHistoryLines(const QStringList& codes)
{
    const QString stamp = furnaceState->GetDateText() + QStringLiteral(", ") + furnaceState->GetTimeText() + QStringLiteral(": ");
    // Only the lines that stay are written: the newest codes of the report.
    const int first = qMax(0, codes.size() - kHistoryLines);
    QString lines;
    for (int i = codes.size() - 1; i >= first; --i)
        lines += stamp + codes.at(i) + QLatin1Char('\n');
    // Inserted as plain text at the top: the codes come from the furnace and are
    // never read as markup, and a long history is not rebuilt for every report.
    QTextDocument* history = ui->textEdit_FailureList->document();
    QTextCursor cursor(history);
    cursor.beginEditBlock();
    cursor.movePosition(QTextCursor::Start);
    cursor.insertText(lines);
    // Every line ends with a line break, so the block after the last line kept
    // starts what goes.
    const QTextBlock firstGone = history->findBlockByNumber(kHistoryLines);
    if (firstGone.isValid()) {
        cursor.setPosition(firstGone.position());
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    cursor.endEditBlock();
}

// The newest lines are on top: the history opens there, wherever the operator
// left it or the inserted lines pushed its cursor.
void MainWindow::ShowFailureHistoryFromTop()
{
    ui->textEdit_FailureList->moveCursor(QTextCursor::Start);
    ui->textEdit_FailureList->verticalScrollBar()->setValue(0);
}

// Withdrawn codes leave the lists; the history keeps its lines.
void MainWindow::SlotResetError(const QString& value)
{
    errorHandler->ResetErrors(value.split(QLatin1Char(',')));
}

// Brings every error display in line with the error list. The shortest code
// present decides the severity symbol.
void MainWindow::ErrorHandling()
{
    worstErrorLevel = ErrorHandler::noLevel;
    QString icon;
    QString style;

    const QStringList codes = errorHandler->ErrorCodes();
    if (codes.isEmpty()) {
        ui->pushButton_info->hide();
        ui->textEdit_test->hide();
        ui->textEdit_mainMenu->hide();
        ui->pushButton_infoMainMenu->hide();
        ui->pushButton_info->setIcon(QIcon());
        ui->pushButton_infoMainMenu->setIcon(QIcon());
        ui->widget_processErrorInfo->Disable();
        ui->widget_processErrorInfo->hide();
        return;
    }

    ui->pushButton_info->show();
    ui->textEdit_test->show();
    ui->textEdit_mainMenu->show();
    ui->pushButton_infoMainMenu->show();
    for (const QString& code : codes) {
        if (code.isEmpty())
            continue;
        const int level = ErrorHandler::SeverityLevel(code);
        if (level != 0 && level < worstErrorLevel) {
            icon = ErrorHandler::SeverityIcon(level);
            style = ErrorHandler::SeverityStyle(level);
            worstErrorLevel = static_cast<qint8>(level);
        }
    }
    const QIcon symbol = GlobalElements::HouseStyle::artworkIcon(icon);
    ui->pushButton_info->setIcon(symbol);
    ui->pushButton_infoMainMenu->setIcon(symbol);
    ui->widget_processErrorInfo->Enable();
    ui->widget_processErrorInfo->show();
    ui->widget_processError->setStyleSheet(style);
    const QString list = errorHandler->GetErrorList();
    ui->textEdit_test->setPlainText(list);
    ui->textEdit_mainMenu->setPlainText(list);
    FailurePopup()->SetFailurePopupText(errorHandler->GetProcessErrorList());
}

void MainWindow::ShowActiveErrors()
{
    if (errorHandler->ErrorCodes().isEmpty())
        return;
    ui->pushButton_info->show();
    ui->textEdit_test->show();
    ui->textEdit_mainMenu->show();
    ui->pushButton_infoMainMenu->show();
}

// "Fehler löschen" confirmed on the failure list page: history and error list go.
void MainWindow::SlotDeleteFailure()
{
    ui->textEdit_FailureList->clear();
    ui->textEdit_test->clear();
    ui->textEdit_mainMenu->clear();
    ui->textEdit_test->hide();
    ui->textEdit_mainMenu->hide();
    ui->widget_processErrorInfo->Disable();
    ui->widget_processErrorInfo->hide();
    if (popupFailure)
        popupFailure->SetFailurePopupText(QString());
    errorHandler->DeleteErrorListByService();
    ui->pushButton_info->setIcon(QIcon());
    ui->pushButton_infoMainMenu->setIcon(QIcon());
    msgHandler->SetRequest(Communication::Request::DeleteFailureList());
}

Popups::PopupDeleteFailureList* MainWindow::DeleteFailuresQuestion()
{
    if (!popupDeleteFailureList) {
        popupDeleteFailureList = new Popups::PopupDeleteFailureList(this);
        popupHost->Register(popupDeleteFailureList, Popups::PopupHost::ClosesOnFurnaceCommand
                            | Popups::PopupHost::FollowsLanguage,
                            [this] { popupDeleteFailureList->Translate(); });
        connect(popupDeleteFailureList, &Popups::PopupDeleteFailureList::SignalPopupDeleteFailureListButton, this,
                &MainWindow::SlotDeleteFailure);
    }
    return popupDeleteFailureList;
}

Popups::PopupFailure* MainWindow::FailurePopup()
{
    if (!popupFailure) {
        popupFailure = new Popups::PopupFailure(errorHandler, this);
        // The failures keep the texts they were told in.
        popupHost->Register(popupFailure, Popups::PopupHost::ClosesOnFurnaceCommand);
        ApplyScrollBarLook(popupFailure);
    }
    return popupFailure;
}

} // namespace Mainwindow
} // namespace fenra
