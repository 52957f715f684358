// Failures: error list, severity symbols, failure history.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "errorhandler.h"
#include "housestyle.h"
#include "iconbutton.h"
#include "message_handler.h"
#include "popupfailure.h"

#include <QIcon>
#include <QTextCursor>
#include <QTextDocument>

namespace fenra {
namespace Mainwindow {

using P = GlobalElements::Pageinterface;
using GlobalElements::ErrorHandler;

// The furnace reports one or more codes, separated by commas. Each is listed and
// gets a dated line on top of the history, so the newest code comes first.
void MainWindow::SlotErrorHandling(const QString& value)
{
    const QStringList codes = value.split(QLatin1Char(','));
    for (const QString& code : codes) {
        errorHandler->AddError(code);
        AddFailureHistoryLine(code);
    }
}

void MainWindow::AddFailureHistoryLine(const QString& code)
{
    const QString line =
        ui->label_Date->text() + QStringLiteral(", ") + ui->widget_time->text() + QStringLiteral(": ") + code + QLatin1Char('\n');
    // Inserted as plain text at the top: the codes come from the furnace and are
    // never read as markup, and a long history is not rebuilt for every line.
    QTextCursor cursor(ui->textEdit_FailureList->document());
    cursor.movePosition(QTextCursor::Start);
    cursor.insertText(line);
}

// Withdrawn codes leave the lists; the history keeps its lines.
void MainWindow::SlotResetError(const QString& value)
{
    const QStringList codes = value.split(QLatin1Char(','));
    for (const QString& code : codes)
        errorHandler->ResetError(code);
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
    popupFailure->SetFailurePopupText(errorHandler->GetProcessErrorList());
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
    popupFailure->SetFailurePopupText(QString());
    errorHandler->DeleteErrorListByService();
    ui->pushButton_info->setIcon(QIcon());
    ui->pushButton_infoMainMenu->setIcon(QIcon());
    msgHandler->SetRequest(QStringLiteral("deletefailurelist"));
}

} // namespace Mainwindow
} // namespace fenra
