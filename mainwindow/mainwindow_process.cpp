// Process page: progress reports, end time, stop, result and change of the
// running program.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "chart.h"
#include "displayelementicon.h"
#include "iconbutton.h"
#include "message_handler.h"
#include "program_handler.h"

#include <QTime>

namespace fenra {
namespace Mainwindow {

using P = GlobalElements::Pageinterface;

void MainWindow::SlotHeatfileInProgress(const QString& info)
{
    if (info.isEmpty()) {
        EndChangeOfEndedFiring();
        ui->widget_exitPlayNewProg->Enable();
        ui->widget_backPlayNewProg->Enable();
        ui->widget_exitProcessProg->Enable();
        ui->widget_backProcessProg->Enable();
        ui->widget_doorProcessProg->show();
        ui->widget_processPreDryInfo->hide();
        ui->widget_processPreDryInfo->SetChecked(false);
        preDryActive = false;
        return;
    }
    const QStringList fields = info.split(QLatin1Char(';'));
    if (fields.size() < 4)
        return;
    if (currentPage == P::page_processProg) {
        if (changeInProcess)
            return;
        ui->widget_backProcessProg->Disable();
        ui->widget_exitProcessProg->Disable();
        ui->widget_doorProcessProg->hide();
        DisplayRemainingTime(fields.at(1));
        if (fields.at(2) == QLatin1String("pre")) {
            preDryActive = true;
            ui->widget_processPreDryInfo->SetupIconbutton(QStringLiteral(":/Vortrocknen/Dry_Up_Timer.png"),
                                                          QStringLiteral(":/Vortrocknen/Dry_Up_Timer.png"));
            ui->widget_processPreDryInfo->show();
            ui->widget_processPreDryInfo->SetChecked(true);
        } else {
            preDryActive = false;
            ui->widget_processPreDryInfo->hide();
            ui->widget_processPreDryInfo->SetChecked(false);
            ui->widget_chart_process->UpdateChart(fields.at(2).toUInt(), fields.at(3),
                                                  static_cast<unsigned int>(qMax(0, lastTemperature)));
        }
        return;
    }
    if (changeInProcess)
        return;
    if (GlobalElements::Program* program = progHandler->GetProgramByName(fields.at(0)))
        Slot_ShowChoosenProgram(program, P::page_processProg);
}

void MainWindow::DisplayRemainingTime(const QString& minutes)
{
    const QStringList clock = ui->widget_time->text().trimmed().split(QLatin1Char(':'));
    QTime now(clock.value(0).toInt(), clock.value(1).toInt(), 0);
    if (!now.isValid())
        now = QTime(0, 0, 0);
    const long long remaining = minutes.trimmed().toLongLong(); // not a number: 0
    const long long seconds = ((remaining % 1440) + 1440) % 1440 * 60;
    const QString end = now.addSecs(int(seconds)).toString(QStringLiteral("hh:mm"));
    ui->widget_showPlayTime->SetText(end);
    ui->widget_showProcessTime->SetText(end);
}

void MainWindow::SlotReqStopHeatfile(bool stop)
{
    if (!stop)
        return;
    if (!ui->widget_processError->styleSheet().contains(QLatin1String("Failure")))
        ui->widget_processError->setStyleSheet(QStringLiteral("background-image: url(:/Prozess/abort.png);"));
    msgHandler->SetRequest(QStringLiteral("hpstop"));
    ui->widget_exitProcessProg->show();
    ui->widget_backProcessProg->show();
    ui->widget_stopProcessProg->hide();
    ui->widget_doorProcessProg->show();
}

// The firing whose program is being changed has ended: the change ends with it,
// and the operator sees the process page of the ended firing.
void MainWindow::EndChangeOfEndedFiring()
{
    if (!changeInProcess)
        return;
    const bool inEditor = currentPage == P::page_NewProg;
    EndProgramChange();
    if (!inEditor)
        return;
    Statemachine(P::page_processProg);
    ui->widget_exitProcessProg->show();
    ui->widget_backProcessProg->show();
    ui->widget_stopProcessProg->hide();
    ui->widget_doorProcessProg->show();
}

void MainWindow::SlotSetHeatProcessResult(const QString& result)
{
    EndChangeOfEndedFiring();
    if (result == QLatin1String("hpsuccess")) {
        ui->widget_processError->setStyleSheet(QStringLiteral("background-image: url(:/Prozess/success.png);"));
        ui->widget_chart_process->UpdateChart(99, QStringLiteral("done"),
                                              static_cast<unsigned int>(qMax(0, lastTemperature)));
    } else {
        ui->widget_processError->setStyleSheet(QStringLiteral("background-image: url(:/Prozess/abort.png);"));
    }
    ui->widget_exitProcessProg->show();
    ui->widget_backProcessProg->show();
    ui->widget_stopProcessProg->hide();
    ui->widget_doorProcessProg->show();
}

void MainWindow::SlotChartClicked()
{
    if (ui->widget_stopProcessProg->isHidden())
        return;
    changeInProcess = true;
    progHandler->SetChangeInProcess();
    Statemachine(P::page_ChangeProg);
}

} // namespace Mainwindow
} // namespace fenra
