// Construction of the main window: components, icons and connections.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "button.h"
#include "chart.h"
#include "communicator.h"
#include "displayelement.h"
#include "displayelementicon.h"
#include "errorhandler.h"
#include "housestyle.h"
#include "iconbutton.h"
#include "internalCommunicator.h"
#include "message_handler.h"
#include "new_program.h"
#include "numpad.h"
#include "program.h"
#include "program_handler.h"
#include "testdisplayelement.h"

#include "popup.h"
#include "popupArgonFailure.h"
#include "popupDeleteFailureList.h"
#include "popupDeleteProgram.h"
#include "popupLicense.h"
#include "popupQRCode.h"
#include "popupSettings.h"
#include "popupStop.h"
#include "popupTempWarning.h"
#include "popupTimeAdjust.h"
#include "popupUSB.h"
#include "popupfailure.h"
#include "timerpopup.h"

#include "devicesettings.h"

#include <QCursor>
#include <QPainter>
#include <QProcess>
#include <QScroller>
#include <QStackedWidget>
#include <QTimer>

namespace fenra {
namespace Mainwindow {

using P = GlobalElements::Pageinterface;
using GlobalElements::Button;
using GlobalElements::Iconbutton;
using Communication::MessageHandler;

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent), ui(new Ui::MainWindow)
{
    ui->setupUi(this);
    setMinimumSize(800, 480);
    setCursor(QCursor(Qt::BlankCursor));
    // The header keeps the whole title as its text (pages look programs up by
    // it) and draws it elided.
    ui->label_Name->installEventFilter(this);
    for (QScrollArea* area : findChildren<QScrollArea*>())
        QScroller::grabGesture(area->viewport(), QScroller::LeftMouseButtonGesture);

    CreateComponents();
    SetupIcons();
    MakeConnections();
    ConnectRecords();

    ui->widget_LicenseButton->SetText(tr("Lizenz"));
    ui->stackedWidget_main->setCurrentIndex(1);
    ui->widget_timerPlayProg->SetCheckable(true);
    ui->widget_timerPreDry->SetCheckable(true);
    ui->widget_processPreDryInfo->SetCheckable(true);
    ui->widget_playNewProg->SetCheckable(true);
    selftestElements = {ui->widget_testDoor, ui->widget_testHeatsystem, ui->widget_testCooling};
    ui->textEdit_mainMenu->hide();
    ui->pushButton_infoMainMenu->hide();
    ui->widget_exitPlayNewProg->hide();
    // The history keeps no undo steps: they would grow with every report.
    ui->textEdit_FailureList->setUndoRedoEnabled(false);
    PreparePageUnitSelect();
    PreparePageLanguageSelect();
    ui->progressBar_selftest->setMaximum(75);
    scriptPaths = QStringList{GlobalElements::DeviceSettings::makeExecutableScript(),
                              GlobalElements::DeviceSettings::startScript(),
                              GlobalElements::DeviceSettings::unpackScript(),
                              GlobalElements::DeviceSettings::displayButtonScript()};
    RewriteExternalScripts();
}

MainWindow::~MainWindow()
{
    // On the device the window lives as long as the program. When it is torn
    // down all the same (tests, a clean exit) it takes everything it made along.
    // The serial link goes first, so that no message is handled half way.
    delete communicator;
    communicator = nullptr;
    // The start-timer popup outlives the pages its watcher would touch.
    timerPopup->removeEventFilter(this);
    delete qrProcess;
    qrProcess = nullptr;
    delete scriptProcess;
    scriptProcess = nullptr;
    // The pages, list buttons and popups hold borrowed pointers to the handler,
    // the error lists and the programs: they go before those.
    qDeleteAll(findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
    delete timerPopup;
    timerPopup = nullptr;
    delete popupLicense;
    popupLicense = nullptr;
    delete popupTimeAdjust;
    popupTimeAdjust = nullptr;
    delete errorHandler;
    errorHandler = nullptr;
    delete msgHandler;
    msgHandler = nullptr;
    if (progHandler) {
        // The store leaves its live programs to their owner, which is this window.
        qDeleteAll(*progHandler->GetProgramList());
        progHandler->GetProgramList()->clear();
        delete progHandler;
        progHandler = nullptr;
    }
    delete ui;
}

void MainWindow::CreateComponents()
{
    errorHandler = new GlobalElements::ErrorHandler();
    newProgram = ui->widget_newProg;

    popupMaterial = new Popups::Popup(this);
    popupSettings = new Popups::PopupSettings(this);
    popupDeleteFailureList = new Popups::PopupDeleteFailureList(this);
    timerPopup = new Popups::TimerPopup();
    // The licence notice (a long rich text) is built when it is first asked for.
    popupTimeAdjust = new Popups::PopupTimeAdjust();
    popupFailure = new Popups::PopupFailure(errorHandler, this);
    popupStop = new Popups::PopupStop(this);
    popupUSB = new Popups::PopupUSB(this);
    popupQRCode = new Popups::PopupQRCode(this);
    popupArgonFailure = new Popups::PopupArgonFailure(this);

    progHandler = new ProgramHandler::ProgramHandler();
    newProgram->Init(this);
    newProgram->SetProgramStore(progHandler);

    msgHandler = new MessageHandler();
    communicator = new Communication::Communicator(msgHandler);
    internalCommunicator = new Communication::InternalCommunicator(this);

    popupDeleteProgram = new Popups::PopupDeleteProgram(this);
    popupTempWarning = new Popups::PopupTempWarning(this);

    guistateTimer = new QTimer(this);
    guistateTimer->setInterval(1000);
    selftestStartTimer = new QTimer(this);
    selftestStartTimer->setSingleShot(true);
    enablePlayTimer = new QTimer(this);
    enablePlayTimer->setInterval(1000);
    enablePlayTimer->setSingleShot(true);
    qrProcess = new QProcess();
    scriptProcess = new QProcess();
}

void MainWindow::SetupIcons()
{
    for (Iconbutton* b : findChildren<Iconbutton*>()) {
        const QString name = b->objectName();
        if (name.startsWith(QLatin1String("widget_exit")))
            b->SetupIconbutton(QStringLiteral(":/Hintergrund/Hauptmenu.PNG"), QStringLiteral(":/Hintergrund/Hauptmenu.PNG"));
        else if (name.startsWith(QLatin1String("widget_back")))
            b->SetupIconbutton(QStringLiteral(":/Icons/back.png"), QStringLiteral(":/Icons/back.png"));
        else if (name.startsWith(QLatin1String("widget_fwd")))
            b->SetupIconbutton(QStringLiteral(":/Icons/next.png"), QStringLiteral(":/Icons/next.png"));
    }
    auto both = [](Iconbutton* b, const QString& path) { b->SetupIconbutton(path, path); };
    both(ui->widget_doorPlayNewProg, QStringLiteral(":/Door/Door_Up.png"));
    both(ui->widget_doorProcessProg, QStringLiteral(":/Door/Door_Down.png"));
    both(ui->widget_playNewProg, QStringLiteral(":/Play/Play.png"));
    both(ui->widget_timerPlayProg, QStringLiteral(":/Timer/timer.png"));
    both(ui->widget_timerPreDry, QStringLiteral(":/Vortrocknen/Dry_Up_Timer.png"));
    both(ui->widget_stopProcessProg, QStringLiteral(":/Stop/Stop.png"));
    both(ui->widget_processErrorInfo, QStringLiteral(":/Info/released.png"));
    ui->widget_processErrorInfo->SetStyleSheet(QStringLiteral(
        "QPushButton{border-radius: 8px; background: qlineargradient(spread:pad, x1:0.477, y1:0, x2:0.494, y2:1, "
        "stop:0 rgba(245, 69, 2, 255), stop:1 rgba(207, 35, 0, 255));}"));
    both(ui->widget_acceptMaterialChanged, QStringLiteral(":/Icons/check.png"));
    both(ui->widget_doorIsolation_accept, QStringLiteral(":/Icons/check.png"));
    both(ui->widget_rejectMaterialChanged, QStringLiteral(":/Icons/abbrechen.png"));
    // The picture of the two question pages is the page's background, not the
    // buttons': without this they would show its top-left corner as their face,
    // pressed or not.
    for (Iconbutton* b : {ui->widget_acceptMaterialChanged, ui->widget_rejectMaterialChanged, ui->widget_doorIsolation_accept})
        // (the shorthand in front resets the inherited image, the house rules then set the face)
        b->SetStyleSheet(QStringLiteral("QPushButton{background: transparent;}\n") + GlobalElements::HouseStyle::imageButtonStyle());
    ui->widget_showPlayMaterial->SetupIconbutton(QStringLiteral(":/Play/Gas.png"));
    ui->widget_showProcessMaterial->SetupIconbutton(QStringLiteral(":/Play/Gas.png"));
    ui->widget_showPlayTemp->SetupIconbutton(QStringLiteral(":/Play/temp.png"));
    ui->widget_showProcessTemp->SetupIconbutton(QStringLiteral(":/Play/temp.png"));
    ui->widget_showPlayTime->SetupIconbutton(QStringLiteral(":/Play/time.png"));
    ui->widget_showProcessTime->SetupIconbutton(QStringLiteral(":/Play/time.png"));
}

void MainWindow::MakeConnections()
{
    // Navigation
    for (Iconbutton* b : {ui->widget_exitHitlist, ui->widget_exitSettings, ui->widget_exitLists, ui->widget_exitProgs,
                          ui->widget_exitFixProgs, ui->widget_exitServiceProgs, ui->widget_exitService,
                          ui->widget_exitLang, ui->widget_exitUnit, ui->widget_exitDateTime,
                          ui->widget_exitDeviceData2, ui->widget_exitMyProgs, ui->widget_exitSelftest,
                          ui->widget_exitServicePin, ui->widget_exitFailureList, ui->widget_exitDisplayOptions,
                          ui->widget_exitDisplayManufacturer, ui->widget_exitDisplayMaterial, ui->widget_exitUSBMenu,
                          ui->widget_exitPlayNewProg, ui->widget_exitProcessProg})
        connect(b, &Iconbutton::Signal_ButtonClicked, this, &MainWindow::SlotExitButtonClicked);
    connect(newProgram, &GlobalElements::NewProgram::SignalExitNewProg, this, &MainWindow::SlotExitButtonClicked);
    for (Iconbutton* b : {ui->widget_backProg, ui->widget_backMyProgs, ui->widget_backFixProgs,
                          ui->widget_backServiceProgs, ui->widget_backLang, ui->widget_backUnit,
                          ui->widget_backDateTime, ui->widget_backDeviceData2, ui->widget_backPlayNewProg,
                          ui->widget_backHitlist, ui->widget_backSelftest, ui->widget_backFailureList,
                          ui->widget_backDisplayOptions, ui->widget_backDisplayManufacturer,
                          ui->widget_backDisplayMaterial, ui->widget_backUSBMenu, ui->widget_backProcessProg})
        connect(b, &Iconbutton::Signal_ButtonClicked, this, &MainWindow::SlotBackButtonClicked);
    connect(newProgram, &GlobalElements::NewProgram::SignalBackToProgs, this, &MainWindow::SlotBackButtonClicked);
    for (Iconbutton* b : {ui->widget_fwdLang, ui->widget_fwdUnit, ui->widget_fwdDateTime, ui->widget_fwdDeviceData2,
                          ui->widget_fwdDisplayManufacturer, ui->widget_fwdDisplayMaterial})
        connect(b, &Iconbutton::Signal_ButtonClicked, this, &MainWindow::SlotFwdButtonClicked);
    // The self-test of the service page is requested before its page is reported.
    connect(ui->widget_ServiceSelftest, &Button::SignalButtonClicked, this, &MainWindow::SlotServiceSelftest);
    for (Button* b : {ui->widget_MainMenuButtonHitlist, ui->widget_MainMenuButtonSettings,
                      ui->widget_MainMenuButtonProgs, ui->widget_MainMenuButtonService, ui->widget_ProgsButtonLists,
                      ui->widget_ProgsButtonService, ui->widget_ProgsButtonDisplayOptions,
                      ui->widget_ListsButtonHitlist, ui->widget_ListsButtonMyProgs,
                      ui->widget_ListsButtonStaticProgs, ui->widget_SettingsButtonLangSelect,
                      ui->widget_SettingsButtonUnitSelect, ui->widget_SettingsButtonDateTime,
                      ui->widget_SettingsButtonDeviceData, ui->widget_SettingsButtonDisplayOptions,
                      ui->widget_DisplayButtonManufacturer, ui->widget_DisplayButtonMaterial,
                      ui->widget_ServiceDeviceData, ui->widget_ServiceSelftest, ui->widget_ServiceFailureMM})
        connect(b, &Button::SignalButtonClicked, this, &MainWindow::Statemachine);
    connect(ui->widget_numpad, &GlobalElements::NumPad::SignalCorrectCode, this, &MainWindow::Statemachine);
    connect(msgHandler, &MessageHandler::SignalOvenConnected, this, &MainWindow::Statemachine);

    // Buttons and popups
    for (Button* b : {ui->widget_MainMenuButtonDoor})
        connect(b, &Button::SignalButtonClicked, this, &MainWindow::SlotMoveDoor);
    connect(ui->widget_doorPlayNewProg, &Iconbutton::Signal_ButtonClicked, this, &MainWindow::SlotMoveDoor);
    connect(ui->widget_doorProcessProg, &Iconbutton::Signal_ButtonClicked, this, &MainWindow::SlotMoveDoor);
    connect(ui->widget_USBMenuQRCode, &Button::SignalButtonClicked, this, &MainWindow::GenerateQRCode);
    for (Button* b : {ui->widget_ProgsButtonNew, ui->widget_myProgsNew}) {
        connect(b, &Button::SignalButtonClicked, popupMaterial, &Popups::Popup::on_pushButton_ZirkonPopup_clicked);
        connect(b, &Button::SignalButtonClicked, newProgram, &GlobalElements::NewProgram::SlotSetNewProgram);
    }
    connect(popupMaterial, &Popups::Popup::SignalPopupButton, this, &MainWindow::Slot_MaterialSelected);
    connect(ui->widget_playProgChange, &Button::SignalButtonClicked, this, &MainWindow::SlotChangeProg);
    connect(ui->widget_playProgDelete, &Button::SignalButtonClicked, popupDeleteProgram, [this] {
        // The question acts on the program it was asked about, whatever the
        // header shows by the time it is answered.
        deleteQuestionName = ui->label_Name->text();
        popupDeleteProgram->exec();
        deleteQuestionName.clear();
    });
    connect(popupDeleteProgram, &Popups::PopupDeleteProgram::SignalDeleteProgram, this, &MainWindow::SlotDeleteProg);
    connect(ui->widget_SettingsButtonDeviceReset, &Button::SignalButtonClicked, popupSettings, [this] { popupSettings->exec(); });
    connect(popupSettings, &Popups::PopupSettings::SignalPopupSettingsButton, this, &MainWindow::SlotResetDeviceSettings);
    connect(ui->widget_DateTimeAdjust, &Button::SignalButtonClicked, this, &MainWindow::Slot_ShowTimeAdjustPopup);
    connect(popupTimeAdjust, &Popups::PopupTimeAdjust::SignalTimeAdjust, this, &MainWindow::SlotAddTimeToRequest);
    connect(popupTimeAdjust, &Popups::PopupTimeAdjust::SignalDateAdjust, this, &MainWindow::SlotAddDateToRequest);
    connect(ui->widget_UnitF, &Button::SignalButtonClicked, this, &MainWindow::SlotUnitChanged);
    connect(ui->widget_UnitC, &Button::SignalButtonClicked, this, &MainWindow::SlotUnitChanged);
    for (Button* b : {ui->widget_Lang1, ui->widget_Lang2, ui->widget_Lang3, ui->widget_Lang4, ui->widget_Lang5,
                      ui->widget_Lang6, ui->widget_Lang7, ui->widget_Lang8, ui->widget_Lang9, ui->widget_Lang10,
                      ui->widget_Lang11, ui->widget_Lang12})
        connect(b, &Button::SignalButtonClicked, this, &MainWindow::SlotLanguageChange);
    connect(ui->widget_redoSelftest, &Button::SignalButtonClicked, this, &MainWindow::Slot_StartSelftest);
    for (GlobalElements::TestDisplayElement* t : {ui->widget_testDoor, ui->widget_testHeatsystem, ui->widget_testCooling})
        connect(t, &GlobalElements::TestDisplayElement::SignalSelftestResult, this, &MainWindow::SlotIncreaseSelftestProgress);
    connect(ui->widget_LicenseButton, &Button::SignalButtonClicked, this, &MainWindow::SlotShowLicense);
    for (Button* b : {ui->widget_USBMenuFWUpdate, ui->widget_USBMenuConfigUpdate, ui->widget_USBMenuLoadMyProgs,
                      ui->widget_USBMenuSaveMyProgs, ui->widget_USBMenuBackup})
        connect(b, &Button::SignalButtonClicked, this, &MainWindow::SlotUSBInProgress);
    connect(ui->widget_timerPreDry, &Iconbutton::Signal_ButtonClicked, this, &MainWindow::SlotIncPreDryTime);
    connect(ui->widget_timerPlayProg, &Iconbutton::Signal_ButtonClicked, this, &MainWindow::Slot_ShowTimerPopup);
    connect(ui->widget_playNewProg, &Iconbutton::Signal_ButtonClicked, this, &MainWindow::SlotGenerateProgRequest);
    connect(timerPopup, &Popups::TimerPopup::SignalAutoStartTimerSet, this, &MainWindow::UpdateProcessTime);
    timerPopup->installEventFilter(this);
    connect(ui->widget_stopProcessProg, &Iconbutton::Signal_ButtonClicked, popupStop, [this] { popupStop->exec(); });
    connect(popupStop, &Popups::PopupStop::SignalPopupStopButton, this, &MainWindow::SlotReqStopHeatfile);
    connect(ui->widget_chart_process, &GlobalElements::Chart::SignalChartClicked, this, &MainWindow::SlotChartClicked);
    connect(ui->widget_processErrorInfo, &Iconbutton::Signal_ButtonClicked, popupFailure, [this] { popupFailure->exec(); });
    connect(ui->widget_deleteFailureList, &Button::SignalButtonClicked, popupDeleteFailureList,
            [this] { popupDeleteFailureList->exec(); });
    connect(popupDeleteFailureList, &Popups::PopupDeleteFailureList::SignalPopupDeleteFailureListButton, this,
            &MainWindow::SlotDeleteFailure);
    connect(errorHandler, &GlobalElements::ErrorHandler::SignalErrorListChanged, this, &MainWindow::ErrorHandling);
    connect(ui->widget_acceptMaterialChanged, &Iconbutton::Signal_ButtonClicked, this, &MainWindow::SlotMaterialChangedReaction);
    connect(ui->widget_rejectMaterialChanged, &Iconbutton::Signal_ButtonClicked, this, &MainWindow::SlotMaterialChangedReaction);
    connect(ui->widget_doorIsolation_accept, &Iconbutton::Signal_ButtonClicked, this, &MainWindow::SlotDoorIsolationInsert);
    connect(ui->stackedWidget_main, &QStackedWidget::currentChanged, this, &MainWindow::ReleaseQuestionBackgrounds);
    connect(popupTempWarning, &Popups::PopupTempWarning::SignalRequestDoorClose, this, &MainWindow::SlotRequestDoorClose);
    connect(internalCommunicator, &Communication::InternalCommunicator::SignalReceivedTouchEvent, this,
            &MainWindow::Slot_SetTouchEnable);
    connect(newProgram, &GlobalElements::NewProgram::SignalSaveNewProg, progHandler,
            &ProgramHandler::ProgramHandler::Slot_AddProgramToList);
    connect(newProgram, &GlobalElements::NewProgram::SignalSaveNewProg, this, &MainWindow::ReleaseRetiredPrograms);
    connect(progHandler, &ProgramHandler::ProgramHandler::SignalSendProgToOVC, msgHandler, &MessageHandler::SetRequest);
    connect(progHandler, &ProgramHandler::ProgramHandler::SignalSendProgToOVC, this, &MainWindow::CheckChangeInProcess);
    connect(progHandler, &ProgramHandler::ProgramHandler::SignalAddToRequest, msgHandler, &MessageHandler::SetRequest);
    connect(progHandler, &ProgramHandler::ProgramHandler::SignalShowProg, this,
            [this](GlobalElements::Program* program) { Slot_ShowChoosenProgram(program); });
    connect(enablePlayTimer, &QTimer::timeout, this, &MainWindow::EnablePlay);
    connect(selftestStartTimer, &QTimer::timeout, this, &MainWindow::Slot_StartSelftest);
    connect(guistateTimer, &QTimer::timeout, this, &MainWindow::PulsePreDryTimeout);

    // Message handler
    connect(msgHandler, &MessageHandler::SignalTypeModelSeries, ui->widget_Data1, &GlobalElements::DisplayElement::SetText);
    connect(msgHandler, &MessageHandler::SignalSerialNumber, ui->widget_Data2, &GlobalElements::DisplayElement::SetText);
    connect(msgHandler, &MessageHandler::SignalHWVersion, ui->widget_Data3, &GlobalElements::DisplayElement::SetText);
    connect(msgHandler, &MessageHandler::SignalSWVersion, ui->widget_Data4, &GlobalElements::DisplayElement::SetText);
    connect(msgHandler, &MessageHandler::SignalOperatingHours, ui->widget_Data5, &GlobalElements::DisplayElement::SetText);
    connect(msgHandler, &MessageHandler::SignalTypeModelSeries, ui->widget_Data12, &GlobalElements::DisplayElement::SetText);
    connect(msgHandler, &MessageHandler::SignalSerialNumber, ui->widget_Data22, &GlobalElements::DisplayElement::SetText);
    connect(msgHandler, &MessageHandler::SignalHWVersion, ui->widget_Data32, &GlobalElements::DisplayElement::SetText);
    connect(msgHandler, &MessageHandler::SignalSWVersion, ui->widget_Data42, &GlobalElements::DisplayElement::SetText);
    connect(msgHandler, &MessageHandler::SignalOperatingHours, ui->widget_Data52, &GlobalElements::DisplayElement::SetText);
    connect(msgHandler, &MessageHandler::SignalGuiState, this, &MainWindow::SlotSetRecvGuiState);
    connect(msgHandler, &MessageHandler::SignalTime, ui->label_Time, &QLabel::setText);
    connect(msgHandler, &MessageHandler::SignalTime, ui->widget_time, &QLabel::setText);
    connect(msgHandler, &MessageHandler::SignalDate, ui->label_Date, &QLabel::setText);
    connect(msgHandler, &MessageHandler::SignalTemperature, this, &MainWindow::SlotTempReceived);
    ConnectFiring();
    connect(msgHandler, &MessageHandler::SignalSelftestDoor, ui->widget_testDoor, &GlobalElements::TestDisplayElement::SetIconResult);
    connect(msgHandler, &MessageHandler::SignalSelftestHeater, ui->widget_testHeatsystem, &GlobalElements::TestDisplayElement::SetIconResult);
    connect(msgHandler, &MessageHandler::SignalSelftestCooling, ui->widget_testCooling, &GlobalElements::TestDisplayElement::SetIconResult);
    connect(msgHandler, &MessageHandler::SignalSelftestResult, this, &MainWindow::SlotSelftestResult);
    connect(msgHandler, &MessageHandler::SignalArgon, this, &MainWindow::SlotSetArgonOven);
    connect(msgHandler, &MessageHandler::SignalFailure, this, &MainWindow::SlotErrorHandling);
    connect(msgHandler, &MessageHandler::SignalResetFailure, this, &MainWindow::SlotResetError);
    connect(msgHandler, &MessageHandler::SignalMaxRate, newProgram, &GlobalElements::NewProgram::SetMaxHeatRate);
    connect(msgHandler, &MessageHandler::SignalHeatfileReceived, progHandler, &ProgramHandler::ProgramHandler::Slot_AddReceivedProgram);
    // After the store: a resend of the furnace's programs replaces every one of them.
    connect(msgHandler, &MessageHandler::SignalHeatfileReceived, this, &MainWindow::ReleaseRetiredPrograms);
    connect(msgHandler, &MessageHandler::SignalSetProgToFav, this, &MainWindow::SlotSetProgToFav);
    connect(msgHandler, &MessageHandler::SignalHeatfileCount, this, &MainWindow::SlotCheckHeatfileCount);
    connect(msgHandler, &MessageHandler::SignalServicePin, ui->widget_numpad, &GlobalElements::NumPad::SetCode);
    connect(msgHandler, &MessageHandler::SignalUSB, this, &MainWindow::SlotCheckUsbStick);
    connect(msgHandler, &MessageHandler::SignalUpdateProgress, popupUSB, &Popups::PopupUSB::SlotUpdateProgress);
    connect(msgHandler, &MessageHandler::SignalMaterialChanged, this, &MainWindow::SlotMaterialChanged);
    connect(msgHandler, &MessageHandler::SignalInsulationMissing, this, &MainWindow::SlotInsulationMissing);
    connect(msgHandler, &MessageHandler::SignalDoor, this, &MainWindow::SlotDoor);
    connect(msgHandler, &MessageHandler::SignalUserInteractionRequest, this, &MainWindow::SlotUserInteractionRequest);
    connect(msgHandler, &MessageHandler::SignalSetLanguage, this, &MainWindow::SlotSetLanguage);
    connect(msgHandler, &MessageHandler::SignalSetUnit, this, &MainWindow::SlotSetUnit);
    connect(msgHandler, &MessageHandler::SignalSetInitalStartup, this, &MainWindow::SlotSetInitialStartup);
}

QString MainWindow::ShownTitle() const
{
    const QLabel* label = ui->label_Name;
    return label->fontMetrics().elidedText(label->text(), Qt::ElideRight, label->contentsRect().width());
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    WatchTimerPopup(watched, event);
    if (watched == ui->label_Name && event->type() == QEvent::Paint) {
        QLabel* label = ui->label_Name;
        QPainter painter(label);
        painter.setFont(label->font());
        painter.setPen(label->palette().color(label->foregroundRole()));
        painter.drawText(label->contentsRect(), int(label->alignment()), ShownTitle());
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace Mainwindow
} // namespace fenra
