// What the furnace may do behind the operator's back: lose a delayed start in a
// power cut, or fall silent on its line. Both are told on screen, so that
// nothing the furnace no longer does looks as if it were still going on.
#include "mainwindow.h"
#include "ui_mainwindow.h"
#include "recordscontroller.h"
#include "popuphost.h"

#include "furnacestate.h"

#include "communicator.h"
#include "dateform.h"
#include "delayedstart.h"
#include "iconbutton.h"
#include "message_handler.h"
#include "popupLostStart.h"
#include "program.h"
#include "program_handler.h"
#include "requests.h"
#include "runningfiring.h"
#include "timerpopup.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QTimer>

namespace fenra {
namespace Mainwindow {

using P = GlobalElements::Pageinterface;

void MainWindow::ConnectFurnaceWatch()
{
    using Communication::MessageHandler;

    // ---- A delayed start the furnace lost.
    delayedStart = new DelayedStart(this);
    connect(furnaceState, &Furnace::FurnaceState::SignalDateChanged, delayedStart, &DelayedStart::FurnaceDate);
    connect(furnaceState, &Furnace::FurnaceState::SignalTimeChanged, delayedStart, &DelayedStart::FurnaceTime);
    // Only the furnace's start-up sends its rate limit.
    connect(msgHandler, &MessageHandler::SignalMaxRate, delayedStart, &DelayedStart::FurnaceStartedUp);
    connect(firing, &RunningFiring::SignalStarted, delayedStart, &DelayedStart::FiringReported);
    connect(delayedStart, &DelayedStart::SignalLost, this, &MainWindow::SlotDelayedStartLost);

    // ---- A silent line: after the watchdog's time without a message the
    // furnace's values on screen are no longer its values.
    lineNotice = new QLabel(ui->widget_time->parentWidget());
    lineNotice->setObjectName(QStringLiteral("label_lineNotice"));
    lineNotice->setGeometry(500, 8, 280, 44);
    lineNotice->setAlignment(Qt::AlignCenter);
    lineNotice->setWordWrap(true);
    lineNotice->setStyleSheet(QStringLiteral("QLabel{background: rgb(207, 35, 0); color: white; border-radius: 8px;"
                                             " font-size: 16px; font-weight: bold;}"));
    lineNotice->hide();
    connect(furnaceState, &Furnace::FurnaceState::SignalLinkLostChanged, this, &MainWindow::SetLineSilent);
    // ---- A panel started while the furnace was already on: the furnace sends
    // its device data only at its own start-up (or now and then), and no
    // request asks for them. When it answers without them, the start-up
    // picture gives way as if they had come; the device data follow when the
    // furnace sends them.
    startUpWait = new QTimer(this);
    startUpWait->setSingleShot(true);
    startUpWait->setInterval(kStartUpAnswerMs);
    connect(msgHandler, &MessageHandler::SignalMessageUnderstood, this, [this] {
        if (!startupShown && !startUpWaitStarted) {
            startUpWaitStarted = true;
            startUpWait->start();
        }
    });
    connect(startUpWait, &QTimer::timeout, this, [this] {
        if (!startupShown && ui->stackedWidget_main->currentIndex() == kStartUpScreen)
            Statemachine(P::page_DeviceData);
    });

    // The first report after the silence shows the firing's truth again
    // (connected after the process page, which shows it first).
    connect(msgHandler, &MessageHandler::SignalHeatfileInfo, this, [this] { MarkFiringValuesStale(false); });
}

// ---- A delayed start the furnace lost

void MainWindow::SlotDelayedStartLost()
{
    // Whatever the furnace still holds, it holds no start time now, as the
    // page is going to say.
    msgHandler->SetRequest(Communication::Request::ClearTimer());
    // The program page waiting for the start lets go: Start up, the start
    // time gone, back and door there again.
    if (ui->widget_playNewProg->IsChecked()) {
        ui->widget_playNewProg->SetChecked(false);
        ui->widget_timerPlayProg->SetChecked(false);
        if (timerPopup) {
            timerPopup->ResetRequest();
            timerPopup->hide();
        }
        UpdateProcessTime();
        ui->widget_backPlayNewProg->show();
        ui->widget_doorPlayNewProg->show();
    }
    const QDateTime at = delayedStart->GetStartAt();
    LostStartQuestion()->SetLostStart(delayedStart->GetProgram(),
                                      at.isValid() ? at.toString(QStringLiteral("HH:mm ")) + GlobalElements::DateForm::Date(at.date()) : QString());
    // Not modal in a loop of its own: the answer to the furnace's message that
    // told the loss must not wait for the operator.
    popupLostStart->open();
}

void MainWindow::SlotSetDelayedStartAgain(bool again)
{
    if (!again || firing->IsRunning())
        return;
    Program* program = progHandler->GetProgramByName(delayedStart->GetProgram());
    if (!program)
        return;
    furnaceState->SetShownProgram(program->GetName());
    ui->label_Name->setText(program->GetName());
    Slot_ShowChoosenProgram(program, P::page_playProg);
    if (currentPage != P::page_playProg)
        return;
    // The pre-drying of the lost start, then its start time in the popup (or
    // the present moment, once that time has passed).
    for (int i = 0; i < 5 && preDryMinutes != delayedStart->GetPreDryMinutes(); ++i)
        SlotIncPreDryTime();
    ui->widget_timerPlayProg->SetChecked(true);
    Slot_ShowTimerPopup();
    const QDateTime now = delayedStart->GetFurnaceNow();
    const QDateTime at = delayedStart->GetStartAt();
    if (timerPopup && timerPopup->isVisible() && at.isValid() && (!now.isValid() || at > now))
        timerPopup->ProposeStart(at.date(), at.time());
}

Popups::PopupLostStart* MainWindow::LostStartQuestion()
{
    if (!popupLostStart) {
        popupLostStart = new Popups::PopupLostStart(this);
        // The notice keeps the texts it was told in.
        popupHost->Register(popupLostStart, Popups::PopupHost::ClosesOnFurnaceCommand);
        connect(popupLostStart, &Popups::PopupLostStart::SignalSetAgain, this, &MainWindow::SlotSetDelayedStartAgain);
    }
    return popupLostStart;
}

// ---- A silent line

void MainWindow::SetLineSilent(bool silent)
{
    lineNotice->setText(tr("Ofen antwortet nicht"));
    // (before the end of the start-up the start-up picture says that the
    // furnace has not answered yet)
    lineNotice->setVisible(silent && startupShown);
    if (silent) {
        lineNotice->raise();
        MarkFiringValuesStale(true);
    } else if (!firing->IsRunning()) {
        MarkFiringValuesStale(false);
    }
    // (a running firing's values come back with its next report)
}

void MainWindow::MarkFiringValuesStale(bool stale)
{
    if (firingValuesStale == stale)
        return;
    firingValuesStale = stale;
    QList<QWidget*> values{ui->label_processTimeLeft, ui->label_processStep, ui->widget_showProcessTime,
                           ui->widget_showProcessTemp, ui->widget_showPlayTemp};
    if (records && records->GetProgressLabel())
        values << records->GetProgressLabel();
    for (QWidget* value : values) {
        if (stale) {
            auto* faded = new QGraphicsOpacityEffect(value);
            faded->setOpacity(0.3);
            value->setGraphicsEffect(faded);
        } else {
            value->setGraphicsEffect(nullptr);
        }
        value->setProperty("stale", stale);
    }
}

} // namespace Mainwindow
} // namespace fenra
