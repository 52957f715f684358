// Furnace events: door, temperature, material change, door insulation, argon, touch lock.
#include "mainwindow.h"
#include "ui_mainwindow.h"
#include "popuphost.h"

#include "displayelementicon.h"
#include "iconbutton.h"
#include "firingrecorder.h"
#include "furnacestate.h"
#include "message_handler.h"
#include "popupArgonFailure.h"
#include "popupTempWarning.h"
#include "program.h"
#include "requests.h"
#include "runningfiring.h"
#include "button.h"
#include "internalCommunicator.h"

#include <QPixmapCache>
#include <QDebug>
#include <QIcon>
#include <QTimer>

#include <limits>
#include <QStackedWidget>

namespace fenra {
namespace Mainwindow {

using P = GlobalElements::Pageinterface;

namespace {
// Index of the pages of the outer stack.
constexpr int kOuterNormal = 0;
constexpr int kOuterMaterialChange = 2;
constexpr int kOuterDoorInsulation = 3;
} // namespace

// The furnace's events and the buttons that answer them: door, temperature,
// material change, door insulation, argon, and the touch lock of the display button.
void MainWindow::ConnectDeviceEvents()
{
    using Communication::MessageHandler;
    using GlobalElements::Button;
    using GlobalElements::Iconbutton;
    for (Button* b : {ui->widget_MainMenuButtonDoor})
        connect(b, &Button::SignalButtonClicked, this, &MainWindow::SlotMoveDoor);
    connect(ui->widget_doorPlayNewProg, &Iconbutton::Signal_ButtonClicked, this, &MainWindow::SlotMoveDoor);
    connect(ui->widget_doorProcessProg, &Iconbutton::Signal_ButtonClicked, this, &MainWindow::SlotMoveDoor);
    connect(ui->widget_acceptMaterialChanged, &Iconbutton::Signal_ButtonClicked, this, &MainWindow::SlotMaterialChangedReaction);
    connect(ui->widget_rejectMaterialChanged, &Iconbutton::Signal_ButtonClicked, this, &MainWindow::SlotMaterialChangedReaction);
    connect(ui->widget_doorIsolation_accept, &Iconbutton::Signal_ButtonClicked, this, &MainWindow::SlotDoorIsolationInsert);
    connect(ui->stackedWidget_main, &QStackedWidget::currentChanged, this, &MainWindow::ReleaseQuestionBackgrounds);
    connect(internalCommunicator, &Communication::InternalCommunicator::SignalReceivedTouchEvent, this,
            &MainWindow::Slot_SetTouchEnable);
    connect(msgHandler, &MessageHandler::SignalTemperature, this, &MainWindow::SlotTempReceived);
    connect(msgHandler, &MessageHandler::SignalArgon, this, &MainWindow::SlotSetArgonOven);
    connect(msgHandler, &MessageHandler::SignalMaterialChanged, this, &MainWindow::SlotMaterialChanged);
    connect(msgHandler, &MessageHandler::SignalInsulationMissing, this, &MainWindow::SlotInsulationMissing);
    connect(msgHandler, &MessageHandler::SignalDoor, this, &MainWindow::SlotDoor);
    connect(msgHandler, &MessageHandler::SignalUserInteractionRequest, this, &MainWindow::SlotUserInteractionRequest);
}

// The door icon of the program and process pages follows the furnace's report.
void MainWindow::SlotDoor(const QString& state)
{
    furnaceState->SetDoorText(state);
    QString icon;
    switch (furnaceState->GetDoor()) {
    case Furnace::FurnaceState::Door::Closing:
    case Furnace::FurnaceState::Door::Closed: icon = QStringLiteral(":/Door/Door_Down.png"); break;
    case Furnace::FurnaceState::Door::Opening: icon = QStringLiteral(":/Door/Door_Up.png"); break;
    case Furnace::FurnaceState::Door::Unknown: break;
    }
    for (GlobalElements::Iconbutton* door : {ui->widget_doorPlayNewProg, ui->widget_doorProcessProg}) {
        if (icon.isEmpty())
            // Only the image goes: the button keeps its stored images and stays usable.
            door->SetIcon(QIcon());
        else
            door->SetupIconbutton(icon, icon);
    }
    CheckTempDoor();
}

// The furnace reports the chamber temperature in whole degrees Celsius.
void MainWindow::SlotTempReceived(const QString& value)
{
    bool ok = false;
    qlonglong celsius = value.trimmed().toLongLong(&ok);
    if (!ok) {
        // Keep the last good reading on screen rather than showing garbage.
        qDebug().noquote() << QStringLiteral("temperature not shown, not a number: ") + value;
        return;
    }
    // The chamber is never below freezing; a negative reading would wrap in the
    // unsigned comparison and raise a false warning.
    celsius = qBound<qlonglong>(0, celsius, std::numeric_limits<int>::max());
    furnaceState->SetTemperature(static_cast<int>(celsius));

    const QString text = QString::number(furnaceState->GetShownTemperature())
                         + (furnaceState->IsFahrenheit() ? QStringLiteral("°F") : QStringLiteral("°C"));
    ui->widget_showPlayTemp->SetText(text);
    ui->widget_showProcessTemp->SetText(text);
    ui->widget_temp->setText(text);
    CheckTempDoor();
}

// A hot chamber behind a door that is not closed is warned about until the door
// is reported closed or the chamber has cooled to the limit.
int MainWindow::DoorTempLimitFor(bool fahrenheit) { return fahrenheit ? 572 : 300; }

void MainWindow::CheckTempDoor()
{
    // Until the furnace has reported its door (a panel started while the
    // furnace was already on), a firing seen since the start means a closed
    // door, also once it has ended (the furnace reports the door when it opens
    // it), and otherwise the warning waits for a second reading, by which a
    // firing that runs has been reported.
    const bool doorOpen = furnaceState->IsDoorKnown() ? !furnaceState->IsDoorClosed()
                                                      : !firing->HasFiring() && furnaceState->GetTemperatureReadings() >= 2;
    const bool warn = static_cast<unsigned int>(furnaceState->GetShownTemperature())
                          > static_cast<unsigned int>(doorTempLimit)
                      && doorOpen;
    if (warn) {
        // Built the first time it is needed.
        if (!popupTempWarning) {
            popupTempWarning = new Popups::PopupTempWarning(this);
            // A warning of a hot chamber stays while the chamber is hot; it keeps its texts.
            popupHost->Register(popupTempWarning, Popups::PopupHost::None);
            connect(popupTempWarning, &Popups::PopupTempWarning::SignalRequestDoorClose, this,
                    &MainWindow::SlotRequestDoorClose);
        }
        if (popupTempWarning->isHidden())
            popupTempWarning->Show();
    } else if (popupTempWarning && !popupTempWarning->isHidden()) {
        popupTempWarning->Hide();
    }
    KeepStopReachable();
}

// The warning covers the whole window, but during a firing it leaves the stop
// button of the process page free: whatever the door, the operator can always
// stop the firing.
void MainWindow::KeepStopReachable()
{
    QWidget* stop = ui->widget_stopProcessProg;
    if (!popupTempWarning || popupTempWarning->isHidden() || currentPage != P::page_processProg || stop->isHidden()) {
        if (popupTempWarning && !popupTempWarning->mask().isEmpty())
            popupTempWarning->clearMask();
        return;
    }
    const QRect area(popupTempWarning->mapFrom(this, stop->mapTo(this, QPoint(0, 0))), stop->size());
    popupTempWarning->setMask(QRegion(popupTempWarning->rect()).subtracted(QRegion(area)));
}

void MainWindow::SlotMoveDoor()
{
    if (sender() == ui->widget_doorPlayNewProg) {
        // The start and door buttons rest for a second so that the door
        // movement and a start cannot be fired together.
        ui->widget_playNewProg->Disable();
        ui->widget_doorPlayNewProg->Disable();
        enablePlayTimer->start();
    }
    msgHandler->SetRequest(Communication::Request::MoveDoor());
    if (furnaceState->IsInteractionPending()) {
        furnaceState->SetInteractionPending(false);
        ui->widget_doorProcessProg->hide();
    }
}

// The furnace waits for the operator: the door may be moved from the process page.
void MainWindow::SlotUserInteractionRequest()
{
    furnaceState->SetInteractionPending(true);
    ui->widget_doorProcessProg->show();
}

void MainWindow::SlotMaterialChanged(const QString& material)
{
    const QString image = material == QLatin1String("argon") ? QStringLiteral("url(:/Material/Argon.jpg);")
                                                             : QStringLiteral("url(:/Material/Zirkon.jpg);");
    ui->page_MatChange->setStyleSheet(QStringLiteral("background: ") + image);
    CloseQuestions();
    ui->stackedWidget_main->setCurrentIndex(kOuterMaterialChange);
}

// The two question pages cover the whole window with a picture. The picture is
// held only while its page is shown: a page that is left gives its picture up,
// and shows it again the next time the furnace asks.
void MainWindow::ReleaseQuestionBackgrounds(int shownIndex)
{
    bool released = false;
    if (shownIndex != kOuterMaterialChange && !ui->page_MatChange->styleSheet().isEmpty()) {
        ui->page_MatChange->setStyleSheet(QString());
        released = true;
    }
    if (shownIndex != kOuterDoorInsulation && !ui->page_DoorIso->styleSheet().isEmpty()) {
        ui->page_DoorIso->setStyleSheet(QString());
        released = true;
    }
    // The style engine files the decoded picture (1.5 MB) in the pixmap cache,
    // where it would stay until other pictures push it out.
    if (released)
        QPixmapCache::clear();
}

void MainWindow::SlotMaterialChangedReaction()
{
    QObject* button = sender();
    if (button == ui->widget_acceptMaterialChanged) {
        msgHandler->SetRequest(Communication::Request::MaterialChanged(true));
    } else if (button == ui->widget_rejectMaterialChanged) {
        msgHandler->SetRequest(Communication::Request::MaterialChanged(false));
        // With the start button unchecked this cancels the chosen program.
        ui->widget_playNewProg->SetChecked(false);
        SlotGenerateProgRequest();
    }
    ui->stackedWidget_main->setCurrentIndex(kOuterNormal);
}

void MainWindow::SlotInsulationMissing()
{
    ui->page_DoorIso->setStyleSheet(furnaceState->IsArgonFurnace() ? QStringLiteral("background: url(:/Tuerisolation/TuerisoArgon.jpg);")
                                              : QStringLiteral("background: url(:/Tuerisolation/TuerisoZirkon.jpg);"));
    CloseQuestions();
    ui->stackedWidget_main->setCurrentIndex(kOuterDoorInsulation);
}

void MainWindow::SlotDoorIsolationInsert()
{
    msgHandler->SetRequest(Communication::Request::InsulationInserted());
    ui->stackedWidget_main->setCurrentIndex(kOuterNormal);
    // On a first start the self-test follows the insulation.
    if (initialSetup)
        selftestStartTimer->start(7000);
}

// The door button of the hot chamber's warning: the operator asks the furnace
// to close its door, and the firing's record notes it.
void MainWindow::SlotRequestDoorClose()
{
    msgHandler->SetRequest(Communication::Request::DoorClose());
    recorder->SlotOperatorDoor(QStringLiteral("close"));
}

void MainWindow::SlotSetArgonOven(const QString& value)
{
    if (value == QLatin1String("True")) {
        furnaceState->SetArgonFurnace(true);
        // The furnace repeats its set-up after every reconnection; one failure
        // report must still open one popup and stop the firing once.
        connect(msgHandler, &Communication::MessageHandler::SignalSelftestArgon, this,
                &MainWindow::SlotArgonPressureFailure, Qt::UniqueConnection);
    }
    ui->progressBar_selftest->setMaximum(75);
}

void MainWindow::SlotArgonPressureFailure(const QString& value)
{
    if (value == selftestPassWord)
        return;
    ArgonFailureNotice()->show();
    SlotReqStopHeatfile(true);
}

// The display button locks and unlocks the touch input. Locking also closes the
// door, unless a pre-drying needs it open.
void MainWindow::Slot_SetTouchEnable(bool enable)
{
    ui->stackedWidget_main->setEnabled(enable);
    if (!enable && !preDryActive)
        msgHandler->SetRequest(Communication::Request::DoorClose());
}

Popups::PopupArgonFailure* MainWindow::ArgonFailureNotice()
{
    if (!popupArgonFailure) {
        popupArgonFailure = new Popups::PopupArgonFailure(this);
        // The argon failure is told until the operator has read it, whatever the furnace commands.
        popupHost->Register(popupArgonFailure, Popups::PopupHost::FollowsLanguage,
                            [this] { popupArgonFailure->Translate(); });
    }
    return popupArgonFailure;
}

} // namespace Mainwindow
} // namespace fenra
