// Program page: showing a program, pre-drying, delayed start, end-time estimate,
// start and cancel.
#include "mainwindow.h"
#include "ui_mainwindow.h"
#include "popuphost.h"

#include "furnacestate.h"

#include "button.h"
#include "chart.h"
#include "delayedstart.h"
#include "displayelementicon.h"
#include "errorhandler.h"
#include "iconbutton.h"
#include "message_handler.h"
#include "new_program.h"
#include "program.h"
#include "program_handler.h"
#include "requests.h"
#include "runningfiring.h"
#include "timerpopup.h"
#include "popup.h"
#include "popupDeleteProgram.h"

#include <QEvent>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScroller>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdlib>

namespace fenra {
namespace Mainwindow {

using P = GlobalElements::Pageinterface;

namespace {
const QString kUser = QStringLiteral("user");

bool isArgon(QString material)
{
    material.remove(QLatin1Char(' '));
    return material == QLatin1String("Argon");
}
} // namespace

// The program page and the way into the editor: material choice for a new
// program, change and delete of the program shown, pre-drying, start timer and
// start, the program the store shows, and the editor's rate limit.
void MainWindow::ConnectProgramPages()
{
    using Communication::MessageHandler;
    using GlobalElements::Button;
    using GlobalElements::Iconbutton;
    for (Button* b : {ui->widget_ProgsButtonNew, ui->widget_myProgsNew}) {
        connect(b, &Button::SignalButtonClicked, this, [this] { MaterialQuestion()->on_pushButton_ZirkonPopup_clicked(); });
        connect(b, &Button::SignalButtonClicked, newProgram, &GlobalElements::NewProgram::SlotSetNewProgram);
    }
    connect(ui->widget_playProgChange, &Button::SignalButtonClicked, this, &MainWindow::SlotChangeProg);
    connect(ui->widget_playProgDelete, &Button::SignalButtonClicked, this, [this] {
        // The question acts on the program it was asked about, whatever the
        // header shows by the time it is answered.
        deleteQuestionName = furnaceState->GetShownProgram();
        DeleteProgramQuestion()->exec();
        deleteQuestionName.clear();
    });
    connect(ui->widget_timerPreDry, &Iconbutton::Signal_ButtonClicked, this, &MainWindow::SlotIncPreDryTime);
    connect(ui->widget_timerPlayProg, &Iconbutton::Signal_ButtonClicked, this, &MainWindow::Slot_ShowTimerPopup);
    connect(ui->widget_playNewProg, &Iconbutton::Signal_ButtonClicked, this, &MainWindow::SlotGenerateProgRequest);
    // After the link to the furnace (ConnectComponents): the request is queued first.
    connect(progHandler, &ProgramHandler::ProgramHandler::SignalSendProgToOVC, this, &MainWindow::CheckChangeInProcess);
    connect(progHandler, &ProgramHandler::ProgramHandler::SignalShowProg, this,
            [this](GlobalElements::Program* program) { Slot_ShowChoosenProgram(program); });
    connect(msgHandler, &MessageHandler::SignalMaxRate, newProgram, &GlobalElements::NewProgram::SetMaxHeatRate);
    // The editor is built when first opened; its table scrolls by finger as the
    // window's other lists do.
    connect(newProgram, &GlobalElements::NewProgram::SignalFormBuilt, this, [this] {
        for (QScrollArea* area : newProgram->findChildren<QScrollArea*>())
            QScroller::grabGesture(area->viewport(), QScroller::LeftMouseButtonGesture);
        ApplyScrollBarLook(newProgram);
    });
}

void MainWindow::Slot_ShowChoosenProgram(GlobalElements::Program* program, en_pages page)
{
    if (!program)
        return;
    const bool outline = program->GetManufacturer() != kUser;
    if (page == P::page_playProg) {
        playPageProgram = program;
        ui->widget_chart_play->CreateChart(program->GetMatrix(), outline, furnaceState->IsFahrenheit());
        ui->widget_showPlayMaterial->SetText(program->GetMaterial());
        ui->widget_showPlayMaterial->SetupIconbutton(isArgon(program->GetMaterial()) ? QStringLiteral(":/Play/Gas.png")
                                                                                      : QString());
        if (timerInfoWidget && !ui->widget_timerPlayProg->IsChecked())
            RemoveTimerInfo();
        ui->widget_playProgChange->hide();
        ui->widget_timerPlayProg->SetChecked(false);
        if (timerPopup)
            timerPopup->ResetRequest();
        preDryMinutes = 0;
        CalculateProcessTime(program, 0, RequestedStart().time());
        const bool own = program->GetManufacturer() == kUser;
        ui->widget_playProgChange->setVisible(own);
        ui->widget_playProgDelete->setVisible(own);
    } else {
        ui->widget_chart_process->CreateChart(program->GetMatrix(), outline, furnaceState->IsFahrenheit());
        ui->widget_showProcessMaterial->SetText(program->GetMaterial());
        ui->widget_showProcessMaterial->SetupIconbutton(
            isArgon(program->GetMaterial()) ? QStringLiteral(":/Play/Gas.png") : QString());
    }
    furnaceState->SetShownProgram(program->GetName());
    ui->label_Name->setText(program->GetName());
    Statemachine(page);
}

void MainWindow::Slot_MaterialSelected(QString material)
{
    newProgram->SetSelectedMaterial(material);
    Statemachine(P::page_NewProg);
}

void MainWindow::SlotIncPreDryTime()
{
    QString icon;
    switch (preDryMinutes) {
    case 0: preDryMinutes = 15; icon = QStringLiteral(":/Vortrocknen/released15_1.png"); break;
    case 15: preDryMinutes = 30; icon = QStringLiteral(":/Vortrocknen/released30_1.png"); break;
    case 30: preDryMinutes = 45; icon = QStringLiteral(":/Vortrocknen/released45_1.png"); break;
    case 45: preDryMinutes = 60; icon = QStringLiteral(":/Vortrocknen/released60_1.png"); break;
    default: preDryMinutes = 0; icon = QStringLiteral(":/Vortrocknen/Dry_Up_Timer.png"); break;
    }
    ui->widget_timerPreDry->SetChecked(preDryMinutes != 0);
    if (GlobalElements::Program* program = progHandler->GetProgramByName(furnaceState->GetShownProgram()))
        CalculateProcessTime(program, static_cast<unsigned short>(preDryMinutes), RequestedStart().time());
    ui->widget_processPreDryInfo->SetupIconbutton(QStringLiteral(":/Vortrocknen/Dry_Up_Timer.png"),
                                                  QStringLiteral(":/Vortrocknen/Dry_Up_Timer.png"));
    ui->widget_timerPreDry->SetupIconbutton(icon, icon);
}

void MainWindow::Slot_ShowTimerPopup()
{
    if (ui->widget_timerPlayProg->IsChecked() && !timerInfoWidget) {
        Popups::TimerPopup* popup = TimerPopupWidget();
        if (!popup->SetDateTime(furnaceState->GetDateText(), furnaceState->GetTimeText())) {
            ui->widget_timerPlayProg->SetChecked(false);
            return;
        }
        popup->show();
        return;
    }
    if (timerPopup)
        timerPopup->ResetRequest();
    UpdateProcessTime();
}

void MainWindow::UpdateProcessTime()
{
    GlobalElements::Program* program = progHandler->GetProgramByName(furnaceState->GetShownProgram());
    if (program)
        CalculateProcessTime(program, static_cast<unsigned short>(preDryMinutes), RequestedStart().time());
    if (!timerInfoWidget) {
        if (ui->widget_timerPlayProg->IsChecked())
            BuildTimerInfo();
        return;
    }
    if (!ui->widget_timerPlayProg->IsChecked()) {
        RemoveTimerInfo();
        if (program && program->GetManufacturer() == kUser) {
            ui->widget_playProgChange->show();
            ui->widget_playProgDelete->show();
        }
    }
}

void MainWindow::BuildTimerInfo()
{
    const QDateTime start = RequestedStart();
    const QString six(6, QLatin1Char(' '));
    // The date reads as on the date and time page (DD.MM.YYYY).
    const QString text = six + tr("Autostart:") + QLatin1Char(' ') + QLatin1Char('\n') + six
                         + start.time().toString(QStringLiteral("hh:mm")) + QLatin1Char('\n') + six
                         + start.date().toString(QStringLiteral("dd.MM.yyyy"));
    auto* info = new QPlainTextEdit();
    info->setPlainText(text);
    info->setReadOnly(true);
    QFont font(QStringLiteral("Montserrat"));
    font.setPointSize(16);
    info->setFont(font);
    info->setStyleSheet(QStringLiteral("QPlainTextEdit{\n border: 0px;\n color: rgb(83, 88, 91);\n}"));
    info->setFocusPolicy(Qt::NoFocus);
    // The text stands on the page itself, without a face of its own.
    info->setFrameShape(QFrame::NoFrame);
    QPalette palette = info->palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    info->setPalette(palette);
    info->viewport()->setAutoFillBackground(false);
    info->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    ApplyScrollBarLook(info);
    timerInfoWidget = info;
    if (!timerInfoShown && ui->verticalLayout_33->count() < 4) {
        ui->verticalLayout_33->insertWidget(0, info);
        ui->verticalLayout_33->setSpacing(0);
        ui->widget_playProgDelete->hide();
        ui->widget_playProgChange->hide();
    }
    timerInfoShown = true;
}

void MainWindow::CalculateProcessTime(GlobalElements::Program* program, unsigned short preDry, const QTime& startAt)
{
    if (!program || !program->GetMatrix())
        return;
    const GlobalElements::SegmentMatrix& matrix = *program->GetMatrix();

    // The chamber as the furnace last reported it (0 °C before its first reading).
    const long long temperature = furnaceState->GetTemperature();

    long long minutes = 0;
    long long previous = temperature;
    for (const GlobalElements::SegmentRow& row : matrix) {
        if (row.size() < 3)
            continue;
        const long long rate = row.at(0);
        const long long target = row.at(1);
        // A segment without a rate has no ramp time of its own; only its hold counts.
        if (rate > 0)
            minutes += std::llabs(target - previous) / rate;
        minutes += row.at(2);
        previous = target;
    }
    // The furnace adds its final cooling to a firing; once a firing of this
    // program has told how long that takes, the estimate includes it, and the
    // note under the end time says which it is.
    const std::optional<long long> cooling = firing->GetCoolingMinutes(program->GetName());
    if (cooling)
        minutes += *cooling;
    ShowEndTimeNote(cooling ? EndTimeNote::WithCooling : EndTimeNote::WithoutCooling);
    if (preDry != 0) {
        long long allowance = (130 - temperature) / 10;
        if (furnaceState->IsFahrenheit() && allowance < 0)
            allowance = 0;
        minutes += preDry + allowance;
    }

    // From the start time set, else from the furnace's clock (midnight while it has not told it).
    QTime start = startAt.isValid() ? startAt : furnaceState->GetTime();
    if (!start.isValid())
        start = QTime(0, 0, 0);
    const long long seconds = (minutes % (24 * 60) + 24 * 60) % (24 * 60) * 60;
    ui->widget_showPlayTime->SetText(start.addSecs(int(seconds)).toString(QStringLiteral("hh:mm")));
}

void MainWindow::ShowEndTimeNote(EndTimeNote note)
{
    endTimeNote = note;
    switch (note) {
    case EndTimeNote::None:
        ui->label_playTimeNote->clear();
        break;
    case EndTimeNote::WithoutCooling:
        ui->label_playTimeNote->setText(tr("Geschätztes Ende, ohne Abkühlzeit"));
        break;
    case EndTimeNote::WithCooling:
        ui->label_playTimeNote->setText(tr("Geschätztes Ende, mit Abkühlzeit"));
        break;
    }
}

void MainWindow::SlotGenerateProgRequest()
{
    errorHandler->DeleteProcessErrorList();
    ui->widget_playNewProg->Disable();
    ui->widget_doorPlayNewProg->Disable();
    enablePlayTimer->start(1000);
    if (ui->widget_playNewProg->IsChecked()) {
        const QString name = furnaceState->GetShownProgram();
        const QString minutes = QString::number(preDryMinutes);
        QString request;
        if (!ui->widget_timerPlayProg->IsChecked()) {
            request = Communication::Request::Start(name, minutes);
        } else {
            const QString timer = RequestedStartTimer();
            if (timer.isEmpty()) {
                // The timer button is down but no start time has been confirmed
                // yet: there is nothing to start at, and a start request without
                // its time would not be understood by the furnace.
                ui->widget_playNewProg->SetChecked(false);
                return;
            }
            request = Communication::Request::TimedStart(timer, name, minutes);
            // Watched until the furnace starts it: a power cut of the furnace loses it.
            delayedStart->Sent(timer, RequestedStart(), name, preDryMinutes);
        }
        // The firing's record tells the minutes as asked for.
        furnaceState->SetStartRequested(name, preDryMinutes);
        preDryMinutes = 0;
        msgHandler->SetRequest(request);
        ui->widget_backPlayNewProg->hide();
        ui->widget_doorPlayNewProg->hide();
    } else {
        SlotReqStopHeatfile(true);
        msgHandler->SetRequest(Communication::Request::ClearTimer());
        delayedStart->Cancelled();
        // The delayed start is gone with the cancel: its information and the
        // timer button go too.
        if (ui->widget_timerPlayProg->IsChecked() || timerInfoWidget) {
            ui->widget_timerPlayProg->SetChecked(false);
            if (timerPopup) {
                timerPopup->ResetRequest();
                timerPopup->hide();
            }
            UpdateProcessTime();
        }
        ui->widget_backPlayNewProg->show();
        ui->widget_doorPlayNewProg->show();
    }
}

// The start-timer popup closes on a tap outside it. Closed without a confirmed
// start time, it leaves no delayed start behind: the timer button goes up.
void MainWindow::WatchTimerPopup(QObject* watched, QEvent* event)
{
    if (timerPopup && watched == timerPopup && event->type() == QEvent::Hide && RequestedStartTimer().isEmpty()
        && ui->widget_timerPlayProg->IsChecked()) {
        ui->widget_timerPlayProg->SetChecked(false);
        UpdateProcessTime();
    }
}

// Built when the operator first asks for a start time: the popup is not needed
// before, and building it costs the window's start-up.
Popups::TimerPopup* MainWindow::TimerPopupWidget()
{
    if (!timerPopup) {
        timerPopup = new Popups::TimerPopup();
        popupHost->Register(timerPopup, Popups::PopupHost::ClosesOnFurnaceCommand | Popups::PopupHost::FollowsLanguage
                            | Popups::PopupHost::OwnedByHost,
                            [this] { timerPopup->Translate(); });
        connect(timerPopup, &Popups::TimerPopup::SignalAutoStartTimerSet, this, &MainWindow::UpdateProcessTime);
        timerPopup->installEventFilter(this);
    }
    return timerPopup;
}

QString MainWindow::RequestedStartTimer() const
{
    return timerPopup ? timerPopup->GetRequestedTimer() : QString();
}

QDateTime MainWindow::RequestedStart() const
{
    return timerPopup ? timerPopup->GetRequestedStart() : QDateTime();
}

void MainWindow::CheckChangeInProcess(const QString& text)
{
    if (text.contains(QLatin1String("hpchange"))) {
        changeInProcess = false;
        firing->ProgramChanged();
    }
}

Popups::PopupDeleteProgram* MainWindow::DeleteProgramQuestion()
{
    if (!popupDeleteProgram) {
        popupDeleteProgram = new Popups::PopupDeleteProgram(this);
        popupHost->Register(popupDeleteProgram, Popups::PopupHost::ClosesOnFurnaceCommand
                            | Popups::PopupHost::FollowsLanguage,
                            [this] { popupDeleteProgram->Translate(); });
        connect(popupDeleteProgram, &Popups::PopupDeleteProgram::SignalDeleteProgram, this, &MainWindow::SlotDeleteProg);
    }
    return popupDeleteProgram;
}

Popups::Popup* MainWindow::MaterialQuestion()
{
    if (!popupMaterial) {
        popupMaterial = new Popups::Popup(this);
        popupHost->Register(popupMaterial, Popups::PopupHost::ClosesOnFurnaceCommand
                            | Popups::PopupHost::FollowsLanguage,
                            [this] { popupMaterial->Translate(); });
        connect(popupMaterial, &Popups::Popup::SignalPopupButton, this, &MainWindow::Slot_MaterialSelected);
    }
    return popupMaterial;
}

} // namespace Mainwindow
} // namespace fenra
