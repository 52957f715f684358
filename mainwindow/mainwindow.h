#pragma once

#include "pageinterface.h"

#include <QList>
#include <QMainWindow>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QTranslator>

class QButtonGroup;
class QLabel;
class QPushButton;
class QProcess;
class QTimer;
class QWidget;

namespace fenra {
namespace Communication {
class MessageHandler;
class Communicator;
class InternalCommunicator;
} // namespace Communication
namespace ProgramHandler {
class ProgramHandler;
}
namespace GlobalElements {
class Program;
class ProgramButton;
class Button;
class TestDisplayElement;
class ErrorHandler;
class NewProgram;
} // namespace GlobalElements
namespace Programs {
class FiringRecordStore;
struct FiringRecord;
} // namespace Programs
namespace Popups {
class Popup;
class PopupSettings;
class PopupDeleteFailureList;
class TimerPopup;
class PopupLicense;
class PopupTimeAdjust;
class PopupFailure;
class PopupStop;
class PopupUSB;
class PopupQRCode;
class PopupArgonFailure;
class PopupDeleteProgram;
class PopupTempWarning;
class PopupLostStart;
} // namespace Popups

namespace Mainwindow {

class RunningFiring;
class DelayedStart;
class FiringRecorder;
class RecordsView;
class LabView;
class TemperatureTimeChart;

namespace Ui {
class MainWindow;
}

// The one window of the panel. It owns every page and popup, creates the furnace
// link and the program store, and wires them together. The implementation is
// split by concern over the mainwindow_*.cpp files; each concern connects its own
// signals in a Connect... function of its file, called by the constructor.
class MainWindow : public QMainWindow
{
    Q_OBJECT
    // One section per concern, in the order of the files that implement them;
    // each section holds its slots, helpers and state, under its own access
    // specifiers.

    // ---- Construction, components and wiring (mainwindow.cpp)
public:
    using en_pages = GlobalElements::Pageinterface::en_pages;
    using Program = GlobalElements::Program;

    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // Access for tests and tools.
    Ui::MainWindow* GetForm() const { return ui; }
    Communication::MessageHandler* GetMessageHandler() const { return msgHandler; }
    ProgramHandler::ProgramHandler* GetProgramStore() const { return progHandler; }
    GlobalElements::ErrorHandler* errorList() const { return errorHandler; }
    const RunningFiring* GetFiring() const { return firing; }
    const FiringRecorder* GetRecorder() const { return recorder; }
    en_pages CurrentPage() const { return currentPage; }
    // The header as drawn: the title, elided with "…" where it is too long.
    QString ShownTitle() const;
    // The popup of the USB operations and the QR code popup, built (and wired)
    // when they are first asked for (mainwindow_usb.cpp).
    Popups::PopupUSB* UsbPopup();
    Popups::PopupQRCode* QRCodePopup();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void CreateComponents();
    void SetupIcons();
    // The backgrounds the window paints itself (the pages' gradient, the
    // start-up picture); part of eventFilter.
    bool PaintBackground(QObject* watched, QEvent* event);
    // The panel's scroll-bar look, given to the vertical scroll bars under
    // `root` that have no look of their own; for every part of the window,
    // also the ones built later.
    static void ApplyScrollBarLook(QWidget* root);
    QPixmap startUpPicture;
    // The components' links to each other (store, message handler); each
    // concern below connects its own signals in its Connect... function.
    void ConnectComponents();

    Ui::MainWindow* ui = nullptr;

    // Components created by the constructor.
    GlobalElements::ErrorHandler* errorHandler = nullptr;
    GlobalElements::NewProgram* newProgram = nullptr;
    Popups::Popup* popupMaterial = nullptr;
    Popups::PopupSettings* popupSettings = nullptr;
    Popups::PopupDeleteFailureList* popupDeleteFailureList = nullptr;
    Popups::TimerPopup* timerPopup = nullptr;
    Popups::PopupLicense* popupLicense = nullptr;
    Popups::PopupTimeAdjust* popupTimeAdjust = nullptr;
    Popups::PopupFailure* popupFailure = nullptr;
    Popups::PopupStop* popupStop = nullptr;
    Popups::PopupUSB* popupUSB = nullptr;
    Popups::PopupQRCode* popupQRCode = nullptr;
    Popups::PopupArgonFailure* popupArgonFailure = nullptr;
    Popups::PopupDeleteProgram* popupDeleteProgram = nullptr;
    Popups::PopupTempWarning* popupTempWarning = nullptr;
    ProgramHandler::ProgramHandler* progHandler = nullptr;
    Communication::MessageHandler* msgHandler = nullptr;
    Communication::Communicator* communicator = nullptr;
    Communication::InternalCommunicator* internalCommunicator = nullptr;

    // ---- Navigation (mainwindow_navigation.cpp)
public Q_SLOTS:
    void Statemachine(fenra::GlobalElements::Pageinterface::en_pages page);
    void SlotExitButtonClicked();
    void SlotBackButtonClicked();
    void SlotFwdButtonClicked();
    void SlotSetRecvGuiState(const QString& value);
    void PulsePreDryTimeout();
    void EnablePlay();

private:
    void ConnectNavigation();
    friend struct PageTable; // the page table (mainwindow_navigation.cpp)
    void RunEntryActions(en_pages page);
    void EnterPlayProg();
    void EnterProcessProg();
    void SetTitle(const QString& sourceText);
    QString TitleSource(en_pages page) const;
    void RemoveTimerInfo();
    void SendGuiState(en_pages page);
    // Ends a change of a program on every way out of the editor.
    void EndProgramChange();

    bool startupShown = false;
    bool initialSetup = false;
    en_pages currentPage = GlobalElements::Pageinterface::page_None;
    en_pages programReturnPage = GlobalElements::Pageinterface::page_None;
    en_pages editorReturnPage = GlobalElements::Pageinterface::page_None;
    en_pages selftestOrigin = GlobalElements::Pageinterface::page_None;
    en_pages filterReturnPage = GlobalElements::Pageinterface::page_None;
    en_pages hitlistReturnPage = GlobalElements::Pageinterface::page_None;
    en_pages deviceDataOrigin = GlobalElements::Pageinterface::page_None;
    QTimer* guistateTimer = nullptr;
    QTimer* enablePlayTimer = nullptr;

    // ---- Program page and start (mainwindow_programpages.cpp)
public Q_SLOTS:
    void Slot_ShowChoosenProgram(fenra::GlobalElements::Program* program,
                                 fenra::GlobalElements::Pageinterface::en_pages page =
                                     fenra::GlobalElements::Pageinterface::page_playProg);
    void Slot_MaterialSelected(QString material);
    void SlotIncPreDryTime();
    void Slot_ShowTimerPopup();
    void UpdateProcessTime();
    void SlotGenerateProgRequest();
    void CheckChangeInProcess(const QString& text);

private:
    void ConnectProgramPages();
    // The question before a program is deleted, built when first asked.
    Popups::PopupDeleteProgram* DeleteProgramQuestion();
    // The material question, built when first asked.
    Popups::Popup* MaterialQuestion();
    void CalculateProcessTime(GlobalElements::Program* program, unsigned short preDry, QString timer);
    // What the note under the program page's end time says: nothing (no
    // estimate shown), or whether the estimate includes the final cooling.
    enum class EndTimeNote { None, WithoutCooling, WithCooling };
    void ShowEndTimeNote(EndTimeNote note);
    EndTimeNote endTimeNote = EndTimeNote::None;
    void BuildTimerInfo();
    // Part of eventFilter: a start-timer popup closed without a time.
    void WatchTimerPopup(QObject* watched, QEvent* event);
    // The start-timer popup, built (and wired) when it is first asked for.
    Popups::TimerPopup* TimerPopupWidget();
    // The start time confirmed in the start-timer popup ("" when none).
    QString RequestedStartTimer() const;

    // The program the program page's curve, material and end time belong to.
    const GlobalElements::Program* playPageProgram = nullptr;
    bool timerInfoShown = false;
    QWidget* timerInfoWidget = nullptr;
    int preDryMinutes = 0;
    // The program the open delete question was asked about.
    QString deleteQuestionName;

    // ---- Process page (mainwindow_process.cpp)
public Q_SLOTS:
    void SlotHeatfileInProgress(const QString& info);
    void SlotReqStopHeatfile(bool stop);
    void SlotSetHeatProcessResult(const QString& result);
    void SlotChartClicked();

private:
    // Wires the furnace's firing reports to the firing and the firing to the
    // pages, and the process page's stop button and chart.
    void ConnectFiring();
    // The question before a firing is stopped, built when first asked.
    Popups::PopupStop* StopQuestion();
    // Puts the running firing on the process page: its program from the store,
    // or what the furnace reports when the store does not hold it.
    void ShowFiringPage();
    void DisplayFiringProgress();
    void ShowFiringEnded();
    void DisplayRemainingTime(const QString& minutes);
    void ShowEndTime();
    void EndChangeOfEndedFiring();
    void SlotFiringStarted();
    void SlotFiringEnded();
    // Closes every question the operator has open, as if cancelled: the furnace
    // has commanded a page or started a firing, and what was asked may be stale.
    void CloseQuestions();

    // The firing as the furnace reports it; the process page reads it.
    RunningFiring* firing = nullptr;
    bool changeInProcess = false;
    bool preDryActive = false;
    // The process page shows the firing reported last (not an earlier one).
    bool firingOnPage = false;

    // ---- Device events (mainwindow_device.cpp)
public Q_SLOTS:
    void SlotTempReceived(const QString& value);
    void SlotMoveDoor();
    void SlotDoor(const QString& state);
    void SlotUserInteractionRequest();
    void SlotMaterialChanged(const QString& material);
    void SlotMaterialChangedReaction();
    void SlotInsulationMissing();
    void SlotDoorIsolationInsert();
    void SlotRequestDoorClose();
    void SlotSetArgonOven(const QString& value);
    void SlotArgonPressureFailure(const QString& value);
    void Slot_SetTouchEnable(bool enable);

private:
    void ConnectDeviceEvents();
    // The notice of a failed argon pressure, built when first shown.
    Popups::PopupArgonFailure* ArgonFailureNotice();
    // Drops the picture of the material change or door insulation page once it is not shown.
    void ReleaseQuestionBackgrounds(int shownIndex);
    // Shows or hides the over-temperature warning from lastTemperature and doorClosed.
    void CheckTempDoor();
    // The door temperature limit in a display unit: 300 °C, the same as 572 °F.
    static int DoorTempLimitFor(bool fahrenheit);
    // Keeps the stop button of a running firing free of the over-temperature warning.
    void KeepStopReachable();

    bool argonOven = false;
    bool userInteractionPending = false;
    bool doorClosed = false;
    // The furnace has reported its door since the panel started.
    bool doorKnown = false;
    int temperatureReadings = 0;
    int doorTempLimit = DoorTempLimitFor(false); // set with the unit (ApplyUnit)
    int lastTemperature = 0;

    // ---- Lists, favourites, program count (mainwindow_lists.cpp)
public Q_SLOTS:
    void SlotSetProgToFav(bool favourite, fenra::GlobalElements::Program* program);
    void SlotChangeProg();
    void SlotDeleteProg();
    void SlotCheckHeatfileCount(int count);

protected:
    virtual void PreparePageMyHitlist();

private:
    void ConnectLists();
    void PreparePageMyPrograms();
    void PreparePageFixPrograms();
    void PreparePageServicePrograms();
    void CheckForFilterOption(QList<GlobalElements::Program*>* list);
    void PreparePageDisplayOptions();
    void PreparePageDisplayManufacturer();
    void PreparePageDisplayMaterial();
    void PreparePageChangeProgram(QString& name);
    void FillProgramList(QList<GlobalElements::ProgramButton*>& buttons, QLayout* layout,
                         QList<GlobalElements::Program*>* programs, bool starsAlwaysOn);
    // Frees the replaced programs that no list row and no program page still points at.
    void ReleaseRetiredPrograms();

    quint8 hfResendCount = 0;
    QList<GlobalElements::ProgramButton*> myProgButtons;
    QList<GlobalElements::ProgramButton*> fixProgButtons;
    QList<GlobalElements::ProgramButton*> serviceProgButtons;
    QList<GlobalElements::ProgramButton*> hitlistButtons;
    QList<GlobalElements::Button*> manufacturerButtons;
    QList<GlobalElements::Button*> materialButtons;

    // ---- Failures (mainwindow_failures.cpp)
public Q_SLOTS:
    void SlotErrorHandling(const QString& value);
    void SlotResetError(const QString& value);
    void ErrorHandling();
    void SlotDeleteFailure();

private:
    void ConnectFailures();
    // The question before the failure history is deleted, built when first asked.
    Popups::PopupDeleteFailureList* DeleteFailuresQuestion();
    // The failures of the firing, built when the first failure comes.
    Popups::PopupFailure* FailurePopup();
    // Puts one dated line per code on top of the failure history, the last code
    // first, and keeps the newest lines of the history.
    void AddFailureHistoryLines(const QStringList& codes);
    void ShowFailureHistoryFromTop();
    // Shows the error list again where a page had put it away.
    void ShowActiveErrors();

    qint8 worstErrorLevel = 10;
    qint8 levelInfo = 5;
    qint8 levelMedium = 4;
    qint8 levelSevere = 3;

    // ---- Service and self-test (mainwindow_service.cpp)
public Q_SLOTS:
    void Slot_StartSelftest();
    void SlotServiceSelftest();
    // The service page's leave for the next update to install an older version.
    void SlotAllowOlderUpdate();
    void SlotIncreaseSelftestProgress(const QString& value);
    void SlotSelftestResult(const QString& result);
    void SlotShowLicense();

public:
    // The technician's leave for an older update: only the file the panel
    // writes is one; taking it back removes whatever is at its place.
    static bool IsOlderUpdateAllowed();
    static bool TakeOlderUpdateLeaveBack();

private:
    void ConnectService();
    void PreparePageSelftest();
    void SetSelftestTexts();

    QTimer* selftestStartTimer = nullptr;
    bool selftestDoorDone = false;
    bool selftestHeaterDone = false;
    bool selftestCoolingDone = false;
    QString selftestPassWord = QStringLiteral("pass");
    QList<GlobalElements::TestDisplayElement*> selftestElements;

    // ---- Settings: language, unit, date and time, device data (mainwindow_settings.cpp)
public Q_SLOTS:
    void SlotLanguageChange();
    void SlotSetLanguage(const QString& word);
    void SlotUnitChanged();
    void SlotSetUnit(const QString& unit);
    void SlotSetInitialStartup();
    void Slot_ShowTimeAdjustPopup();
    void SlotAddTimeToRequest(const QString& time);
    void SlotAddDateToRequest(const QString& date);
    void SlotResetDeviceSettings(bool reset);

private:
    void ConnectSettings();
    // The question before the factory reset, built when first asked.
    Popups::PopupSettings* ResetQuestion();
    void PreparePageUnitSelect();
    void PreparePageLanguageSelect();
    // Sets the display unit and what is held in it (door limit, editor).
    void ApplyUnit(bool fahrenheit);
    void PreparePageDeviceData();
    void ApplyLanguage(const QString& word, bool sendToFurnace);
    QList<GlobalElements::Button*> LanguageButtons() const;
    void RetextPopups();
    void RetranslateForm();
    // The date-and-time popup, built (and wired) when it is first asked for.
    Popups::PopupTimeAdjust* TimeAdjustPopupWidget();
    void SetDeviceDataCaptions();
    void RetextCurrentPage();
    void ShowActiveLanguage();

    bool unitFahrenheit = false;
    QString currentLanguage;
    QTranslator translator;
    QButtonGroup* languageGroup = nullptr;
    QButtonGroup* unitGroup = nullptr;

    // ---- USB and QR code (mainwindow_usb.cpp)
public Q_SLOTS:
    void SlotCheckUsbStick(const QString& state);
    void SlotUSBInProgress();
    void GenerateQRCode();

private:
    void ConnectUsb();
    void PreparePageUSBMenu();
    // Runs the QR-code script on the text, writing <devicePath>.png, and shows
    // the image in the QR popup. False with the reason when the script failed.
    bool ShowQRCodeOf(const QString& text, const QString& devicePath, int timeoutMs, QString* failure);

    bool usbFailed = false;
    QProcess* qrProcess = nullptr;

    // ---- External scripts (mainwindow_scripts.cpp)
public:
    QString GetFileMD5Hash(const QString& path) const;

private:
    void RewriteExternalScripts();

    QStringList scriptPaths;
    QProcess* scriptProcess = nullptr;

    // ---- Firing records (mainwindow_records.cpp)
private:
    // Makes the recorder of the running firing and the record views, and wires them.
    void ConnectRecords();
    void RetextRecords();
    // The notice of firings a power cut interrupted, on the main menu until OK.
    void ShowInterruptedNotice();
    // Step n of N, time elapsed and the time view of the process page.
    void ShowFiringExtras();
    // Called with CloseQuestions: the furnace asks for a page.
    void CloseRecordViews();
    void ShowRecordQRCode(const Programs::FiringRecord& record);

    Programs::FiringRecordStore* recordStore = nullptr; // owned by the recorder
    FiringRecorder* recorder = nullptr;
    RecordsView* recordsView = nullptr;
    // The records' entry on the main menu, for the operators.
    GlobalElements::Button* recordsMenuButton = nullptr;
    QWidget* interruptedNotice = nullptr;
    QLabel* interruptedLabel = nullptr;
    // Records of interrupted firings whose notice is not yet acknowledged, newest first.
    QStringList interruptedPaths;
    // The program and pre-drying minutes of the panel's last start request
    // (the play page forgets its minutes once the request is queued).
    QString requestedProgram;
    int requestedPreDryMinutes = 0;
    QLabel* firingProgressLabel = nullptr;
    QPushButton* firingViewButton = nullptr;
    TemperatureTimeChart* firingTimeChart = nullptr;

    // ---- The lab view in a browser (mainwindow_labview.cpp)
private:
    // Makes the lab view's status writer and wires it and the service page's switch.
    void ConnectLabView();
    // The switch and the address to type, as the service page shows them.
    void ShowLabViewState();
    void SlotLabViewSwitch();
    void ShowLabViewQRCode();

    LabView* labView = nullptr;
    QPushButton* labViewAddress = nullptr;

    // ---- What the furnace does behind the operator's back: a lost delayed
    // start, a silent line (mainwindow_furnacewatch.cpp)
public:
    const DelayedStart* GetDelayedStart() const { return delayedStart; }

private Q_SLOTS:
    void SlotDelayedStartLost();
    void SlotSetDelayedStartAgain(bool again);

private:
    void ConnectFurnaceWatch();
    // The notice of a lost delayed start, built when first needed.
    Popups::PopupLostStart* LostStartQuestion();
    // The line has been silent for the watchdog's time, or answers again.
    void SetLineSilent(bool silent);
    // Greys the furnace's values of the firing while they are not its values.
    void MarkFiringValuesStale(bool stale);

    // After the furnace's first message, this long for its start-up data
    // before the start-up picture gives way without them.
    static constexpr int kStartUpAnswerMs = 5000;
    // The start-up picture's index in the outer page stack.
    static constexpr int kStartUpScreen = 1;
    QTimer* startUpWait = nullptr;
    bool startUpWaitStarted = false;
    DelayedStart* delayedStart = nullptr;
    Popups::PopupLostStart* popupLostStart = nullptr;
    QLabel* lineNotice = nullptr;
    bool lineSilent = false;
    bool firingValuesStale = false;
};

} // namespace Mainwindow
} // namespace fenra
