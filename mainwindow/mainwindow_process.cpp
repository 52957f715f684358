// Process page: progress reports, end time, stop, result and change of the
// running program.
#include "mainwindow.h"
#include "ui_mainwindow.h"
#include "recordscontroller.h"
#include "popuphost.h"

#include "chart.h"
#include "displayelementicon.h"
#include "iconbutton.h"
#include "message_handler.h"
#include "program.h"
#include "program_handler.h"
#include "requests.h"
#include "furnacestate.h"
#include "runningfiring.h"

#include "new_program.h"
#include "popup.h"
#include "popupDeleteFailureList.h"
#include "popupDeleteProgram.h"
#include "popupLicense.h"
#include "popupLostStart.h"
#include "popupQRCode.h"
#include "popupSettings.h"
#include "popupStop.h"
#include "popupTimeAdjust.h"
#include "popupfailure.h"
#include "timerpopup.h"

#include <QTime>

namespace fenra {
namespace Mainwindow {

using P = GlobalElements::Pageinterface;

namespace {
// The furnace's time of day (midnight while it has not told it).
QTime furnaceClock(const Furnace::FurnaceState* state)
{
    return state->GetTime().isValid() ? state->GetTime() : QTime(0, 0, 0);
}
} // namespace

void MainWindow::ConnectFiring()
{
    using Communication::MessageHandler;
    using GlobalElements::Iconbutton;
    connect(ui->widget_stopProcessProg, &Iconbutton::Signal_ButtonClicked, this, [this] { StopQuestion()->exec(); });
    connect(ui->widget_chart_process, &GlobalElements::Chart::SignalChartClicked, this, &MainWindow::SlotChartClicked);
    // (the firing itself is part of the furnace state)
    connect(msgHandler, &MessageHandler::SignalHeatfileInfo, this, &MainWindow::SlotHeatfileInProgress);
    connect(msgHandler, &MessageHandler::SignalHeatfileProcess, this, &MainWindow::SlotSetHeatProcessResult);
    // One end time on screen: the furnace's estimate goes through the firing,
    // which shows it only while the firing runs.
    connect(msgHandler, &MessageHandler::SignalRemainingTime, firing, &RunningFiring::EstimatedEnd);
    // Only the furnace's start-up sends its rate limit and service PIN.
    connect(msgHandler, &MessageHandler::SignalServicePin, firing, &RunningFiring::FurnaceStartedUp);
    connect(msgHandler, &MessageHandler::SignalMaxRate, firing, &RunningFiring::FurnaceStartedUp);
    connect(firing, &RunningFiring::SignalStarted, this, &MainWindow::SlotFiringStarted);
    connect(firing, &RunningFiring::SignalEnded, this, &MainWindow::SlotFiringEnded);
    connect(firing, &RunningFiring::SignalChanged, this, [this] {
        if (firing->IsRunning() && firingOnPage && currentPage == P::page_processProg && !changeInProcess)
            DisplayFiringProgress();
        else
            ShowEndTime();
    });
}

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
        firing->Report(info, furnaceClock(furnaceState));
        return;
    }
    const bool knewProgram = firing->KnowsProgram();
    // The report is read once, by the firing.
    const bool reported = firing->Report(info, furnaceClock(furnaceState));
    // A program that has arrived since the firing was first shown gets its curve.
    if (!knewProgram && firing->KnowsProgram())
        firingOnPage = false;
    if (!reported || changeInProcess)
        return;
    if (currentPage != P::page_processProg || !firingOnPage) {
        // A running firing always brings the process page back, also after the
        // operator has left it, and also for a program the panel does not hold.
        ShowFiringPage();
        if (currentPage != P::page_processProg)
            return;
    }
    ui->widget_backProcessProg->Disable();
    ui->widget_exitProcessProg->Disable();
    // A door button the furnace has asked for stays until it is pressed.
    ui->widget_doorProcessProg->setVisible(furnaceState->IsInteractionPending());
    if (firing->GetStep() == RunningFiring::Step::PreDrying) {
        preDryActive = true;
        ui->widget_processPreDryInfo->SetupIconbutton(QStringLiteral(":/Vortrocknen/Dry_Up_Timer.png"),
                                                      QStringLiteral(":/Vortrocknen/Dry_Up_Timer.png"));
        ui->widget_processPreDryInfo->show();
        ui->widget_processPreDryInfo->SetChecked(true);
    } else {
        preDryActive = false;
        ui->widget_processPreDryInfo->hide();
        ui->widget_processPreDryInfo->SetChecked(false);
        const quint32 temperature = static_cast<quint32>(qMax(0, furnaceState->GetShownTemperature()));
        // The fill of a hold follows the furnace's time left, also for a hold
        // that began before the panel started.
        if (firing->KnowsProgram())
            ui->widget_chart_process->UpdateChart(firing->GetReportedSegment(), firing->GetPhaseText(), temperature,
                                                  firing->GetHoldElapsedSeconds());
        else
            ui->widget_chart_process->UpdateChart(firing->GetReportedSegment(), firing->GetPhaseText(), temperature);
    }
    // Time left, step and end time followed the firing's change.
    KeepStopReachable();
}

void MainWindow::ShowFiringPage()
{
    if (GlobalElements::Program* program = progHandler->GetProgramByName(firing->GetName())) {
        Slot_ShowChoosenProgram(program, P::page_processProg);
    } else {
        // The furnace fires a program the panel does not hold (received late, or
        // deleted): the page shows what the furnace reports, and Stop.
        const GlobalElements::SegmentMatrix none;
        ui->widget_chart_process->CreateChart(&none, false, furnaceState->IsFahrenheit());
        ui->widget_showProcessMaterial->SetText(QString());
        ui->widget_showProcessMaterial->SetupIconbutton(QString());
        furnaceState->SetShownProgram(firing->GetName());
        ui->label_Name->setText(firing->GetName());
        Statemachine(P::page_processProg);
    }
    firingOnPage = currentPage == P::page_processProg;
    if (firingOnPage)
        DisplayFiringProgress();
}

void MainWindow::SlotFiringStarted()
{
    // A firing the furnace has started (at once, at its set time or at the
    // furnace) is on top: what was asked before it may no longer hold.
    firingOnPage = false;
    CloseQuestions();
    // A change of a program in the editor is kept for when the operator opens
    // the program again.
    if (currentPage == P::page_NewProg)
        newProgram->KeepChange();
    // A firing of a program the panel does not hold (the panel started after
    // the furnace had sent its programs): the furnace is asked for them once,
    // so that the page gets the program's curve and steps.
    if (!firing->KnowsProgram())
        msgHandler->SetRequest(Communication::Request::HeatfileResend());
}

void MainWindow::SlotFiringEnded()
{
    // The question whether to stop the firing has no firing left to stop.
    if (popupStop && popupStop->isVisible())
        popupStop->reject();
    if (firing->GetResult() != RunningFiring::Result::EndedWithoutResult)
        return;
    // The furnace no longer runs the firing and has given no result (it has
    // started up again, or reports that no program runs).
    EndChangeOfEndedFiring();
    if (!firingOnPage)
        return;
    ShowFiringEnded();
    ui->label_processStep->setText(tr("Ohne Ergebnis beendet"));
    ui->label_processStep->show();
}

void MainWindow::CloseQuestions()
{
    // Each popup says where it is built whether it closes so (popuphost.h).
    popupHost->CloseAll();
    newProgram->CloseQuestions();
    records->CloseViews();
}

// Time left and the step in words, as the firing reports them.
void MainWindow::DisplayFiringProgress()
{
    const long long remaining = firing->GetRemainingMinutes();
    ui->label_processTimeLeft->setText(
        tr("Restzeit: %1").arg(QStringLiteral("%1:%2").arg(remaining / 60).arg(remaining % 60, 2, 10, QLatin1Char('0'))));
    QString step;
    const int segment = firing->GetSegment();
    switch (firing->GetStep()) {
    case RunningFiring::Step::PreDrying: step = tr("Vortrocknen"); break;
    case RunningFiring::Step::HeatingTo: step = tr("Aufheizen auf Segment %1").arg(segment); break;
    case RunningFiring::Step::CoolingTo: step = tr("Abkühlen auf Segment %1").arg(segment); break;
    case RunningFiring::Step::Holding: step = tr("Halten Segment %1").arg(segment); break;
    case RunningFiring::Step::Cooling: step = tr("Abkühlen"); break;
    case RunningFiring::Step::None: break;
    }
    ui->label_processStep->setText(step);
    ui->label_processTimeLeft->show();
    ui->label_processStep->setVisible(!step.isEmpty());
    ShowEndTime();
}

void MainWindow::ShowEndTime()
{
    // While the running program is being changed, the page stands still.
    if (!firing->IsRunning() || !firing->GetEndTime().isValid() || changeInProcess)
        return;
    const QString end = firing->GetEndTime().toString(QStringLiteral("hh:mm"));
    ui->widget_showPlayTime->SetText(end);
    // The furnace's own end time includes its final cooling.
    if (endTimeNote != EndTimeNote::WithCooling)
        ShowEndTimeNote(EndTimeNote::WithCooling);
    ui->widget_showProcessTime->SetText(end);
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
    furnaceState->SetInteractionPending(false);
    ui->widget_showProcessTime->SetText(QString());
    ui->label_processTimeLeft->clear();
    ui->label_processTimeLeft->hide();
    ui->label_processStep->clear();
    ui->label_processStep->hide();
    KeepStopReachable();
}

void MainWindow::DisplayRemainingTime(const QString& minutes)
{
    const QTime now = furnaceClock(furnaceState);
    const long long remaining = minutes.trimmed().toLongLong(); // not a number: 0
    const long long seconds = ((remaining % 1440) + 1440) % 1440 * 60;
    const QString end = now.addSecs(int(seconds)).toString(QStringLiteral("hh:mm"));
    ui->widget_showPlayTime->SetText(end);
    // The furnace's own end time includes its final cooling.
    if (endTimeNote != EndTimeNote::WithCooling)
        ShowEndTimeNote(EndTimeNote::WithCooling);
    ui->widget_showProcessTime->SetText(end);
}

void MainWindow::SlotReqStopHeatfile(bool stop)
{
    if (!stop)
        return;
    if (!ui->widget_processError->styleSheet().contains(QLatin1String("Failure")))
        ui->widget_processError->setStyleSheet(QStringLiteral("background-image: url(:/Prozess/abort.png);"));
    msgHandler->SetRequest(Communication::Request::Stop());
    firing->Stopped();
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
    firing->Finished(result);
    if (result == QLatin1String("hpsuccess")) {
        ui->widget_processError->setStyleSheet(QStringLiteral("background-image: url(:/Prozess/success.png);"));
        ui->widget_chart_process->UpdateChart(99, QStringLiteral("done"),
                                              static_cast<unsigned int>(qMax(0, furnaceState->GetShownTemperature())));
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

Popups::PopupStop* MainWindow::StopQuestion()
{
    if (!popupStop) {
        popupStop = new Popups::PopupStop(this);
        popupHost->Register(popupStop, Popups::PopupHost::ClosesOnFurnaceCommand | Popups::PopupHost::FollowsLanguage,
                            [this] { popupStop->Translate(); });
        // A stop confirmed after the firing has ended has nothing to stop: it
        // sends nothing and leaves the result as the furnace reported it.
        connect(popupStop, &Popups::PopupStop::SignalPopupStopButton, this, [this](bool stop) {
            if (firing->IsRunning())
                SlotReqStopHeatfile(stop);
        });
    }
    return popupStop;
}

} // namespace Mainwindow
} // namespace fenra
