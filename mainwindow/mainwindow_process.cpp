// Process page: progress reports, end time, stop, result and change of the
// running program.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "chart.h"
#include "displayelementicon.h"
#include "iconbutton.h"
#include "message_handler.h"
#include "program.h"
#include "program_handler.h"
#include "requests.h"

#include <QTime>

namespace fenra {
namespace Mainwindow {

using P = GlobalElements::Pageinterface;

void MainWindow::SlotHeatfileInProgress(const QString& info)
{
    if (info.isEmpty()) {
        // No program runs (any more): the way out is back, the stop button has
        // nothing left to stop.
        EndChangeOfEndedFiring();
        ui->widget_exitPlayNewProg->Enable();
        ui->widget_backPlayNewProg->Enable();
        ui->widget_exitProcessProg->Enable();
        ui->widget_backProcessProg->Enable();
        ui->widget_processPreDryInfo->hide();
        ui->widget_processPreDryInfo->SetChecked(false);
        preDryActive = false;
        ShowFiringEnded();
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
        // A door button the furnace has asked for stays until it is pressed.
        ui->widget_doorProcessProg->setVisible(userInteractionPending);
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
        DisplayFiringProgress(fields);
        KeepStopReachable();
        return;
    }
    if (changeInProcess)
        return;
    if (GlobalElements::Program* program = progHandler->GetProgramByName(fields.at(0))) {
        Slot_ShowChoosenProgram(program, P::page_processProg);
        if (currentPage == P::page_processProg)
            DisplayFiringProgress(fields);
        KeepStopReachable();
    }
}

// Time left and the step in words, from a progress report. The furnace reports
// the cooling after the last segment as the hold of that segment: once the
// remaining time has gone down by the segment's hold minutes since its hold
// began, the furnace is cooling.
void MainWindow::DisplayFiringProgress(const QStringList& fields)
{
    bool number = false;
    const long long remaining = qBound(0LL, fields.at(1).trimmed().toLongLong(&number), 999LL * 60 + 59);
    ui->label_processTimeLeft->setText(
        tr("Restzeit: %1").arg(QStringLiteral("%1:%2").arg(remaining / 60).arg(remaining % 60, 2, 10, QLatin1Char('0'))));

    const QString segmentText = fields.at(2).trimmed();
    const QString phase = fields.at(3).trimmed();
    QString step;
    bool isSegment = false;
    const uint segment = segmentText.toUInt(&isSegment);
    const GlobalElements::Program* program = progHandler->GetProgramByName(fields.at(0));
    const GlobalElements::SegmentMatrix rows = program ? *program->GetMatrix() : GlobalElements::SegmentMatrix();
    auto target = [&rows](uint n) -> long long {
        return n >= 1 && n <= uint(rows.size()) && rows.at(int(n) - 1).size() >= 3 ? rows.at(int(n) - 1).at(1) : -1;
    };
    if (segmentText == QLatin1String("pre")) {
        step = tr("Vortrocknen");
    } else if (isSegment && segment >= 1 && !rows.isEmpty() && segment > uint(rows.size())) {
        step = tr("Abkühlen");
    } else if (isSegment && segment >= 1 && phase == QLatin1String("heat")) {
        const bool downwards = segment >= 2 && target(segment) >= 0 && target(segment - 1) > target(segment);
        step = (downwards ? tr("Abkühlen auf Segment %1") : tr("Aufheizen auf Segment %1")).arg(segment);
    } else if (isSegment && segment >= 1 && phase == QLatin1String("hold")) {
        if (int(segment) != holdSegment) {
            holdSegment = int(segment);
            holdStartRemaining = remaining;
        }
        const bool last = segment == uint(rows.size());
        const long long holdMinutes = last && rows.last().size() >= 3 ? rows.last().at(2) : -1;
        const bool cooling = holdMinutes >= 0 && number && holdStartRemaining - remaining >= holdMinutes;
        step = cooling ? tr("Abkühlen") : tr("Halten Segment %1").arg(segment);
    }
    if (phase != QLatin1String("hold") || !isSegment)
        holdSegment = -1;
    ui->label_processStep->setText(step);
    ui->label_processTimeLeft->show();
    ui->label_processStep->setVisible(!step.isEmpty());
}

// After a stop, a success, a failure or the report that no program runs: the
// page shows the way out and no time that belongs to the ended firing.
void MainWindow::ShowFiringEnded()
{
    // The progress reports locked exit and back; shown, they work.
    ui->widget_exitProcessProg->Enable();
    ui->widget_backProcessProg->Enable();
    ui->widget_exitProcessProg->show();
    ui->widget_backProcessProg->show();
    ui->widget_stopProcessProg->hide();
    ui->widget_doorProcessProg->show();
    userInteractionPending = false;
    ui->widget_showProcessTime->SetText(QString());
    ui->label_processTimeLeft->clear();
    ui->label_processTimeLeft->hide();
    ui->label_processStep->clear();
    ui->label_processStep->hide();
    holdSegment = -1;
    KeepStopReachable();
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
    msgHandler->SetRequest(Communication::Request::Stop());
    ShowFiringEnded();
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
    ShowFiringEnded();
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
    ShowFiringEnded();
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
