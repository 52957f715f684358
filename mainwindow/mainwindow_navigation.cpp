// Page state machine, back/forward/exit navigation and the page report.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "furnacestate.h"

#include "button.h"
#include "chart.h"
#include "devicesettings.h"
#include "displayelementicon.h"
#include "housestyle.h"
#include "iconbutton.h"
#include "message_handler.h"
#include "new_program.h"
#include "numpad.h"
#include "program.h"
#include "program_handler.h"
#include "requests.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimer>
#include <QVBoxLayout>

namespace fenra {
namespace Mainwindow {

using P = GlobalElements::Pageinterface;

namespace {
// Page titles are looked up in this context so that existing translations keep working.
constexpr const char* kTitleContext = "fenra::MainWindow::MainWindow";

// Walks the brace list in order and returns false for an empty list, so a page counts only when it
// is named in the list.
bool isOneOf(P::en_pages page, std::initializer_list<P::en_pages> pages)
{
    for (P::en_pages p : pages)
        if (p == page)
            return true;
    return false;
}

// A menu button: its text and the page it leads to.
void menu(GlobalElements::Button* button, const QString& text, P::en_pages target)
{
    // Text and target are set again each time a page's entry action runs, so tr() is evaluated
    // again on every visit to the menu.
    button->SetText(text);
    button->SetNextPageIndex(target);
}
} // namespace

// The pages of the main window, one row each, in the order of the page numbers:
// the header title, where back and forward lead, and what entering the page does.
// The program page and the process page are entered by the state machine itself
// (EnterPlayProg, EnterProcessProg); the program change (page_ChangeProg) opens
// the editor page with the program's name as its title.
struct PageTable
{
    using Page = P::en_pages;
    // Rows are reached only through row(). back is used only when backRule is null. A null title
    // and an empty one both give an empty string from TitleSource.
    struct Row
    {
        const char* title;               // source text in kTitleContext; null: no title of its own
        Page back;                       // where back leads ...
        // A rule may do more than choose: backFromEditor ends the program change before it returns
        // a page.
        Page (*backRule)(MainWindow&);   // ... unless this chooses
        Page forward;                    // where forward leads
        // Run by RunEntryActions only when the state machine runs entry actions, so never for the
        // program page or the process page.
        void (*enter)(MainWindow&);      // entry actions; null: none
    };
    // Indexed by page number, from page_StartUp (0) up to page_ChangeProg. The static_assert after
    // the table keeps the row count equal to the enumeration's range.
    static const Row rows[];
    static const Row* row(Page page)
    {
        // Negative numbers and numbers past page_ChangeProg give null, and callers then fall back
        // to the main menu or to no title and no entry. With 26 rows page_ChangeProg is 25, so
        // page 30 sent by the furnace yields nullptr.
        return int(page) >= 0 && int(page) <= int(P::page_ChangeProg) ? &rows[int(page)] : nullptr;
    }

    // ---- where back leads when it depends on the way in
    static Page backFromHitlist(MainWindow& w)
    {
        // hitlist() records any page except the program page. Only the main menu and the lists
        // page are honoured here; any other recorded page leads back to the main menu.
        return isOneOf(w.hitlistReturnPage, {P::page_MainMenu, P::page_Lists}) ? w.hitlistReturnPage : P::page_MainMenu;
    }
    static Page backFromDeviceData(MainWindow& w)
    {
        // Device data opened from the service page go back there. From anywhere else, back follows
        // the settings sequence to the date and time page.
        return w.deviceDataOrigin == P::page_Service ? P::page_Service : P::page_DateTime;
    }
    static Page backFromEditor(MainWindow& w)
    {
        // Back from the editor ends the change and resets the editor's name before the target is
        // chosen, so the editor is left with no change marked.
        w.EndProgramChange();
        w.newProgram->ResetName();
        // editorReturnPage is set by the newProg and changeProg entries. Any page outside these
        // three falls back to the program options page.
        return isOneOf(w.editorReturnPage, {P::page_MyProgs, P::page_playProg, P::page_processProg}) ? w.editorReturnPage
                                                                                                   : P::page_Progs;
    }
    static Page backFromProgram(MainWindow& w)
    {
        // The list the program was opened from is where back leads.
        if (isOneOf(w.programReturnPage, {P::page_MyHitlist, P::page_MyProgs, P::page_FixProgs, P::page_ServiceProgs}))
            return w.programReturnPage;
        // A program reached from the editor goes back to the own programs, not into the editor
        // again.
        if (w.programReturnPage == P::page_NewProg)
            return P::page_MyProgs;
        return P::page_MainMenu;
    }
    static Page backFromFilters(MainWindow& w)
    {
        // Set by displayOptions from the program options or settings page. Otherwise back leads to
        // the main menu.
        return isOneOf(w.filterReturnPage, {P::page_Settings, P::page_Progs}) ? w.filterReturnPage : P::page_MainMenu;
    }

    // ---- entry actions
    static void deviceData(MainWindow& w)
    {
        // Entering this page ends the start-up. It starts the gui-state timer that drives the page
        // report and sets startupShown, after which Statemachine refuses page_DeviceData and maps
        // page_None to the main menu.
        Ui::MainWindow* ui = w.ui;
        ui->label_Data1->setText(MainWindow::tr("Typ + Baureihe:"));
        ui->label_Data2->setText(MainWindow::tr("Seriennummer:"));
        ui->label_Data3->setText(MainWindow::tr("Hardwareversion:"));
        ui->label_Data4->setText(MainWindow::tr("Softwareversion:"));
        ui->label_Data5->setText(MainWindow::tr("Betriebsstunden:"));
        // During the first setup the self-test start timer is left alone.
        if (!w.initialSetup)
            w.selftestStartTimer->start(7000);
        w.guistateTimer->start();
        w.startupShown = true;
    }
    static void selftest(MainWindow& w)
    {
        // Entry actions run before currentPage is updated, so currentPage is still the page being
        // left. Only a visit from the service page is recorded as the origin; other entries keep
        // the origin recorded before.
        if (w.currentPage == P::page_Service)
            w.selftestOrigin = w.currentPage;
        w.PreparePageSelftest();
    }
    static void mainMenu(MainWindow& w)
    {
        Ui::MainWindow* ui = w.ui;
        menu(ui->widget_MainMenuButtonHitlist, MainWindow::tr("Favoriten"), P::page_MyHitlist);
        menu(ui->widget_MainMenuButtonSettings, MainWindow::tr("Einstellungen"), P::page_Settings);
        menu(ui->widget_MainMenuButtonProgs, MainWindow::tr("Programmoptionen"), P::page_Progs);
        menu(ui->widget_MainMenuButtonService, MainWindow::tr("Service"), P::page_Service);
        ui->widget_USBMenuQRCode->SetText(MainWindow::tr("QR Code erzeugen"));
        ui->widget_MainMenuButtonDoor->SetText(MainWindow::tr("Tür öffnen/schließen"));
    }
    static void hitlist(MainWindow& w)
    {
        w.PreparePageMyHitlist();
        // An entry from the program page keeps the earlier return page, so back still leads to
        // where the hitlist was first opened from.
        if (w.currentPage != P::page_playProg)
            w.hitlistReturnPage = w.currentPage;
    }
    static void progs(MainWindow& w)
    {
        Ui::MainWindow* ui = w.ui;
        menu(ui->widget_ProgsButtonLists, MainWindow::tr("Programme"), P::page_Lists);
        menu(ui->widget_ProgsButtonNew, MainWindow::tr("Neues Programm"), P::page_NewProg);
        menu(ui->widget_ProgsButtonService, MainWindow::tr("Service Programme"), P::page_ServiceProgs);
        ui->widget_ProgsButtonDisplayOptions->SetText(MainWindow::tr("Filteroptionen"));
        // The filter entry of this menu is hidden and disabled on every visit.
        ui->widget_ProgsButtonDisplayOptions->hide();
        ui->widget_ProgsButtonDisplayOptions->setEnabled(false);
    }
    static void settings(MainWindow& w)
    {
        Ui::MainWindow* ui = w.ui;
        menu(ui->widget_SettingsButtonLangSelect, MainWindow::tr("Sprache"), P::page_LangSelect);
        menu(ui->widget_SettingsButtonUnitSelect, MainWindow::tr("Temperatureinheit"), P::page_UnitSelect);
        menu(ui->widget_SettingsButtonDateTime, MainWindow::tr("Datum && Uhrzeit"), P::page_DateTime);
        menu(ui->widget_SettingsButtonDeviceData, MainWindow::tr("Gerätedaten"), P::page_DeviceData2);
        ui->widget_SettingsButtonDisplayOptions->SetText(MainWindow::tr("Filteroptionen"));
        ui->widget_SettingsButtonDisplayOptions->hide();
        ui->widget_SettingsButtonDisplayOptions->setEnabled(false);
        ui->widget_SettingsButtonDeviceReset->SetText(MainWindow::tr("Werkseinstellungen"));
    }
    static void service(MainWindow& w)
    {
        Ui::MainWindow* ui = w.ui;
        menu(ui->widget_ServiceDeviceData, MainWindow::tr("Gerätedaten"), P::page_DeviceData2);
        menu(ui->widget_ServiceFailureMM, MainWindow::tr("Fehler"), P::page_FailureList);
        menu(ui->widget_ServiceSelftest, MainWindow::tr("Systemtest"), P::page_Selftest);
        ui->widget_LicenseButton->SetText(MainWindow::tr("Lizenz"));
        ui->widget_ServiceRecords->SetText(MainWindow::tr("Brennprotokolle"));
        ui->widget_ServiceAllowOlder->SetText(MainWindow::tr("Downgrade erlauben"));
        // The unpack script takes the leave with the next update.
        ui->widget_ServiceAllowOlder->SetChecked(MainWindow::IsOlderUpdateAllowed());
        // The lab view's switch and address are read again on every entry to the service page.
        w.ShowLabViewState();
    }
    static void servicePin(MainWindow& w)
    {
        // The PIN field is emptied on every entry and given to the numpad. The numpad's
        // SignalCorrectCode is wired to Statemachine.
        w.ui->lineEdit_servicePin->clear();
        w.ui->widget_numpad->initializeNumPad(w.ui->lineEdit_servicePin);
    }
    static void lists(MainWindow& w)
    {
        Ui::MainWindow* ui = w.ui;
        menu(ui->widget_ListsButtonHitlist, MainWindow::tr("Favoriten"), P::page_MyHitlist);
        menu(ui->widget_ListsButtonMyProgs, MainWindow::tr("Meine Programme"), P::page_MyProgs);
        menu(ui->widget_ListsButtonStaticProgs, MainWindow::tr("Feste Programme"), P::page_FixProgs);
    }
    static void myProgs(MainWindow& w) { w.PreparePageMyPrograms(); }
    static void fixProgs(MainWindow& w) { w.PreparePageFixPrograms(); }
    static void langSelect(MainWindow& w) { w.ShowOfferedLanguages(); }
    static void unitSelect(MainWindow& w)
    {
        // Exactly one of the two unit buttons is checked, taken from the furnace state.
        w.ui->widget_UnitC->SetChecked(!w.furnaceState->IsFahrenheit());
        w.ui->widget_UnitF->SetChecked(w.furnaceState->IsFahrenheit());
    }
    static void dateTime(MainWindow& w)
    {
        w.ui->widget_DateTimeAdjust->SetText(MainWindow::tr("Datum && Uhrzeit einstellen"));
    }
    static void deviceData2(MainWindow& w) { w.PreparePageDeviceData(); }
    static void newProg(MainWindow& w)
    {
        // Only the program options and own programs pages are recorded. From anywhere else the
        // earlier value stays, and backFromEditor still checks it.
        if (w.currentPage == P::page_Progs || w.currentPage == P::page_MyProgs)
            w.editorReturnPage = w.currentPage;
    }
    static void serviceProgs(MainWindow& w) { w.PreparePageServicePrograms(); }
    static void failureList(MainWindow& w)
    {
        w.ui->widget_deleteFailureList->SetText(MainWindow::tr("Fehler löschen"));
        w.ShowFailureHistoryFromTop();
    }
    static void displayOptions(MainWindow& w)
    {
        // Like the editor, this records only the two pages its back rule accepts.
        if (w.currentPage == P::page_Progs || w.currentPage == P::page_Settings)
            w.filterReturnPage = w.currentPage;
        w.PreparePageDisplayOptions();
    }
    static void displayManufacturer(MainWindow& w) { w.PreparePageDisplayManufacturer(); }
    static void displayMaterial(MainWindow& w) { w.PreparePageDisplayMaterial(); }
    static void usb(MainWindow& w) { w.PreparePageUSBMenu(); }
    static void changeProg(MainWindow& w)
    {
        // Copied because PreparePageChangeProgram takes a non-const reference. currentPage is
        // still the page the change was started from.
        QString name = w.furnaceState->GetShownProgram();
        if (isOneOf(w.currentPage, {P::page_Progs, P::page_MyProgs, P::page_playProg, P::page_processProg}))
            w.editorReturnPage = w.currentPage;
        w.PreparePageChangeProgram(name);
    }
};

// clang-format off
const PageTable::Row PageTable::rows[] = {
    // title (source text in kTitleContext); back; rule choosing back; forward; entry actions
    {"",                                                                      P::page_MainMenu,            nullptr,            P::page_MainMenu,        nullptr            }, // page_StartUp
    {QT_TRANSLATE_NOOP("fenra::MainWindow::MainWindow", "Gerätedaten"),       P::page_MainMenu,            nullptr,            P::page_MainMenu,        deviceData         }, // page_DeviceData
    {QT_TRANSLATE_NOOP("fenra::MainWindow::MainWindow", "Systemtest"),        P::page_Service,             nullptr,            P::page_MainMenu,        selftest           }, // page_Selftest
    {QT_TRANSLATE_NOOP("fenra::MainWindow::MainWindow", "Hauptmenü"),         P::page_MainMenu,            nullptr,            P::page_MainMenu,        mainMenu           }, // page_MainMenu
    {QT_TRANSLATE_NOOP("fenra::MainWindow::MainWindow", "Favoriten"),         P::page_MainMenu,            backFromHitlist,    P::page_MainMenu,        hitlist            }, // page_MyHitlist
    {QT_TRANSLATE_NOOP("fenra::MainWindow::MainWindow", "Programmoptionen"),  P::page_MainMenu,            nullptr,            P::page_MainMenu,        progs              }, // page_Progs
    {QT_TRANSLATE_NOOP("fenra::MainWindow::MainWindow", "Einstellungen"),     P::page_MainMenu,            nullptr,            P::page_MainMenu,        settings           }, // page_Settings
    {QT_TRANSLATE_NOOP("fenra::MainWindow::MainWindow", "Service"),           P::page_MainMenu,            nullptr,            P::page_MainMenu,        service            }, // page_Service
    {QT_TRANSLATE_NOOP("fenra::MainWindow::MainWindow", "Service"),           P::page_MainMenu,            nullptr,            P::page_MainMenu,        servicePin         }, // page_ServicePIN
    {QT_TRANSLATE_NOOP("fenra::MainWindow::MainWindow", "Programme"),         P::page_Progs,               nullptr,            P::page_MainMenu,        lists              }, // page_Lists
    {QT_TRANSLATE_NOOP("fenra::MainWindow::MainWindow", "Meine Programme"),   P::page_Lists,               nullptr,            P::page_MainMenu,        myProgs            }, // page_MyProgs
    {QT_TRANSLATE_NOOP("fenra::MainWindow::MainWindow", "Feste Programme"),   P::page_Lists,               nullptr,            P::page_MainMenu,        fixProgs           }, // page_FixProgs
    {QT_TRANSLATE_NOOP("fenra::MainWindow::MainWindow", "Sprache"),           P::page_Settings,            nullptr,            P::page_UnitSelect,      langSelect         }, // page_LangSelect
    {QT_TRANSLATE_NOOP("fenra::MainWindow::MainWindow", "Temperatureinheit"), P::page_LangSelect,          nullptr,            P::page_DateTime,        unitSelect         }, // page_UnitSelect
    {QT_TRANSLATE_NOOP("fenra::MainWindow::MainWindow", "Datum & Uhrzeit"),   P::page_UnitSelect,          nullptr,            P::page_DeviceData2,     dateTime           }, // page_DateTime
    {QT_TRANSLATE_NOOP("fenra::MainWindow::MainWindow", "Gerätedaten"),       P::page_DateTime,            backFromDeviceData, P::page_Settings,        deviceData2        }, // page_DeviceData2
    {QT_TRANSLATE_NOOP("fenra::MainWindow::MainWindow", "Neues Programm"),    P::page_Progs,               backFromEditor,     P::page_Progs,           newProg            }, // page_NewProg
    {"",                                                                      P::page_MainMenu,            backFromProgram,    P::page_MainMenu,        nullptr            }, // page_playProg: program name
    {"",                                                                      P::page_playProg,            nullptr,            P::page_MainMenu,        nullptr            }, // page_processProg: program name
    {QT_TRANSLATE_NOOP("fenra::MainWindow::MainWindow", "Service Programme"), P::page_Progs,               nullptr,            P::page_MainMenu,        serviceProgs       }, // page_ServiceProgs
    {QT_TRANSLATE_NOOP("fenra::MainWindow::MainWindow", "Fehler"),            P::page_Service,             nullptr,            P::page_MainMenu,        failureList        }, // page_FailureList
    {QT_TRANSLATE_NOOP("fenra::MainWindow::MainWindow", "Filteroptionen"),    P::page_MainMenu,            backFromFilters,    P::page_MainMenu,        displayOptions     }, // page_DisplayOptions
    {QT_TRANSLATE_NOOP("fenra::MainWindow::MainWindow", "Filteroptionen"),    P::page_DisplayOptions,      nullptr,            P::page_DisplayMaterial, displayManufacturer}, // page_DisplayManufacturer
    {QT_TRANSLATE_NOOP("fenra::MainWindow::MainWindow", "Filteroptionen"),    P::page_DisplayManufacturer, nullptr,            P::page_Progs,           displayMaterial    }, // page_DisplayMaterial
    {QT_TRANSLATE_NOOP("fenra::MainWindow::MainWindow", "USB Stick erkannt"), P::page_MainMenu,            nullptr,            P::page_MainMenu,        usb                }, // page_USB
    {nullptr,                                                                 P::page_MainMenu,            nullptr,            P::page_MainMenu,        changeProg         }, // page_ChangeProg: program name
};
// clang-format on
static_assert(sizeof PageTable::rows / sizeof PageTable::rows[0] == int(P::page_ChangeProg) + 1,
              "one row per page up to page_ChangeProg");

// The way between pages: exit, back and forward buttons, the menu buttons that
// carry their page, the service PIN, pages commanded by the furnace and the
// once-a-second page report.
void MainWindow::ConnectNavigation()
{
    using Communication::MessageHandler;
    using GlobalElements::Button;
    using GlobalElements::Iconbutton;
    // Every exit button goes through SlotExitButtonClicked, which ends any program change before
    // the main menu is shown.
    for (Iconbutton* b : {ui->widget_exitHitlist, ui->widget_exitSettings, ui->widget_exitLists, ui->widget_exitProgs,
                          ui->widget_exitFixProgs, ui->widget_exitServiceProgs, ui->widget_exitService,
                          ui->widget_exitLang, ui->widget_exitUnit, ui->widget_exitDateTime,
                          ui->widget_exitDeviceData2, ui->widget_exitMyProgs, ui->widget_exitSelftest,
                          ui->widget_exitServicePin, ui->widget_exitFailureList, ui->widget_exitDisplayOptions,
                          ui->widget_exitDisplayManufacturer, ui->widget_exitDisplayMaterial, ui->widget_exitUSBMenu,
                          ui->widget_exitPlayNewProg, ui->widget_exitProcessProg})
        connect(b, &Iconbutton::Signal_ButtonClicked, this, &MainWindow::SlotExitButtonClicked);
    // The editor's own exit takes the same way.
    connect(newProgram, &GlobalElements::NewProgram::SignalExitNewProg, this, &MainWindow::SlotExitButtonClicked);
    // Back buttons share one slot, which looks up the row of the page the stacked widget shows.
    for (Iconbutton* b : {ui->widget_backProg, ui->widget_backMyProgs, ui->widget_backFixProgs,
                          ui->widget_backServiceProgs, ui->widget_backLang, ui->widget_backUnit,
                          ui->widget_backDateTime, ui->widget_backDeviceData2, ui->widget_backPlayNewProg,
                          ui->widget_backHitlist, ui->widget_backSelftest, ui->widget_backFailureList,
                          ui->widget_backDisplayOptions, ui->widget_backDisplayManufacturer,
                          ui->widget_backDisplayMaterial, ui->widget_backUSBMenu, ui->widget_backProcessProg})
        connect(b, &Iconbutton::Signal_ButtonClicked, this, &MainWindow::SlotBackButtonClicked);
    // The editor's back signal uses the same table row, so backFromEditor applies.
    connect(newProgram, &GlobalElements::NewProgram::SignalBackToProgs, this, &MainWindow::SlotBackButtonClicked);
    // Forward buttons sit only on the settings sequence and the filter pages, whose rows chain
    // forward (language, unit, date and time, device data, settings).
    for (Iconbutton* b : {ui->widget_fwdLang, ui->widget_fwdUnit, ui->widget_fwdDateTime, ui->widget_fwdDeviceData2,
                          ui->widget_fwdDisplayManufacturer, ui->widget_fwdDisplayMaterial})
        connect(b, &Iconbutton::Signal_ButtonClicked, this, &MainWindow::SlotFwdButtonClicked);
    // (The self-test button of the service page is wired with the self-test.)
    for (Button* b : {ui->widget_MainMenuButtonHitlist, ui->widget_MainMenuButtonSettings,
                      ui->widget_MainMenuButtonProgs, ui->widget_MainMenuButtonService, ui->widget_ProgsButtonLists,
                      ui->widget_ProgsButtonService, ui->widget_ProgsButtonDisplayOptions,
                      ui->widget_ListsButtonHitlist, ui->widget_ListsButtonMyProgs,
                      ui->widget_ListsButtonStaticProgs, ui->widget_SettingsButtonLangSelect,
                      ui->widget_SettingsButtonUnitSelect, ui->widget_SettingsButtonDateTime,
                      ui->widget_SettingsButtonDeviceData, ui->widget_SettingsButtonDisplayOptions,
                      ui->widget_DisplayButtonManufacturer, ui->widget_DisplayButtonMaterial,
                      ui->widget_ServiceDeviceData, ui->widget_ServiceFailureMM})
        connect(b, &Button::SignalButtonClicked, this, &MainWindow::Statemachine);
    // A correct PIN is passed to the state machine as a page change.
    connect(ui->widget_numpad, &GlobalElements::NumPad::SignalCorrectCode, this, &MainWindow::Statemachine);
    // The furnace's connection is passed to the state machine as a page change as well.
    connect(msgHandler, &MessageHandler::SignalOvenConnected, this, &MainWindow::Statemachine);
    // Page numbers sent by the furnace as text go through SlotSetRecvGuiState, which closes open
    // questions first.
    connect(msgHandler, &MessageHandler::SignalGuiState, this, &MainWindow::SlotSetRecvGuiState);
    // EnablePlay stops this timer itself, so each start enables Start and the door button once.
    connect(enablePlayTimer, &QTimer::timeout, this, &MainWindow::EnablePlay);
    // Each tick of the gui-state timer, started on the device data page, queues the page report.
    connect(guistateTimer, &QTimer::timeout, this, &MainWindow::PulsePreDryTimeout);
}

// Returns the untranslated source text. Statemachine translates it in kTitleContext, which is why
// the table holds QT_TRANSLATE_NOOP texts.
QString MainWindow::TitleSource(en_pages page) const
{
    const PageTable::Row* row = PageTable::row(page);
    // The row exists and its title is null: the result is an empty string, as for "" rows.
    return row && row->title ? QString::fromUtf8(row->title) : QString();
}

void MainWindow::SetTitle(const QString& sourceText)
{
    // The text is set as given, with no translation and no upper case.
    ui->label_Name->setText(sourceText);
}

void MainWindow::SendGuiState(en_pages page)
{
    // The page number is sent unsigned, so a number the furnace sent comes back unchanged.
    msgHandler->SetRequest(Communication::Request::GuiState(static_cast<uint>(page)));
}

// Every way out of the editor ends the change completely: the main window's, the
// store's and the editor's marks go, so the next save is an ordinary one.
void MainWindow::EndProgramChange()
{
    // All three marks are cleared together; clearing only one would let the next save still count
    // as a change.
    changeInProcess = false;
    progHandler->EndChange();
    newProgram->EndChange();
}

// Changes to the given page. It applies the start-up and setup guards, shows the program or
// process page or runs the table entry, sets the header, switches the stacked widget, reports the
// page and records it.
void MainWindow::Statemachine(en_pages page)
{
    QString title;
    bool runEntry = true;

    // Any other page leaves the editor, also one the furnace commands.
    if (currentPage == P::page_NewProg && page != P::page_NewProg && page != P::page_ChangeProg)
        EndProgramChange();

    // 1. start-up guard
    if (startupShown) {
        // After the start-up, page_DeviceData is refused, also when the furnace commands it.
        if (page == P::page_DeviceData)
            return;
        if (page == P::page_None)
            page = P::page_MainMenu;
    }

    // 2. setup rule
    if (initialSetup && page == P::page_MainMenu) {
        // During the first setup, the first request for the main menu from the language page only
        // ends the setup and stays where it is. The next request goes through.
        if (currentPage == P::page_LangSelect) {
            initialSetup = false;
            return;
        }
    }

    if (page == P::page_playProg) {
        // 3. program page. It shows the program shown last (named in the
        // header); when the furnace commands this page while no stored program
        // carries that name, the main menu is shown instead of a missing program.
        if (!progHandler->GetProgramByName(furnaceState->GetShownProgram())) {
            // The recursive call completes the whole change to the main menu, so this call must
            // return at once.
            Statemachine(P::page_MainMenu);
            return;
        }
        EnterPlayProg();
        title = furnaceState->GetShownProgram();
        // EnterPlayProg switches stackedWidget_main itself, so the table's entry step is skipped.
        runEntry = false;
    } else {
        // 4.
        ui->widget_temp->setVisible(true);
        // The process page takes the program name as its title and has no table entry action.
        if (page == P::page_processProg) {
            EnterProcessProg();
            title = furnaceState->GetShownProgram();
            runEntry = false;
        }
    }

    if (runEntry) {
        // 5. + 6.
        ui->stackedWidget_main->setCurrentIndex(0);
        title.clear();
        // The program change takes the shown program's name as its title, as its row has none.
        if (page == P::page_ChangeProg)
            title = furnaceState->GetShownProgram();
        else
            title = TitleSource(page);
        // Runs before currentPage changes, so entry actions see the page being left.
        RunEntryActions(page);
    }

    // A re-entered state machine (the program page re-showing its program) has
    // already completed this page change.
    // 7. tail
    if (page == P::page_playProg || page == P::page_processProg) {
        // A program name is shown as it is, neither translated nor in upper case.
        ui->label_Name->setText(title);
    } else {
        const bool fromProgramPage = currentPage == P::page_playProg || currentPage == P::page_processProg;
        if (page == P::page_ChangeProg) {
            // page_ChangeProg has no page of its own in the stacked widget and is shown as the
            // editor. For a program "Glaze 1" changed from the own programs, the header shows
            // "GLAZE 1"; from the program page it shows "Glaze 1".
            page = P::page_NewProg;
            ui->label_Name->setText(fromProgramPage ? title : title.toUpper());
        } else if (page == P::page_NewProg) {
            // The header names a page, no program.
            furnaceState->SetShownProgram(QString());
            // The title is translated in the context the table's texts were marked in.
            const QString translated = QCoreApplication::translate(kTitleContext, title.toUtf8().constData());
            ui->label_Name->setText(fromProgramPage ? translated : translated.toUpper());
        } else {
            // On any page other than the program page, the process page or the change, the header
            // names no program.
            furnaceState->SetShownProgram(QString());
            ui->label_Name->setText(
                QCoreApplication::translate(kTitleContext, title.toUtf8().constData()).toUpper());
        }
    }

    // While a program change is in process, the stacked widget stays on the editor for any other
    // page. Numbers outside the widget's page count change nothing on screen, but currentPage and
    // the report below still take them.
    if (!(changeInProcess && page != P::page_NewProg) && int(page) >= 0 && int(page) < ui->stackedWidget->count())
        ui->stackedWidget->setCurrentIndex(int(page));
    // Only a real change is reported here; the gui-state timer repeats the report.
    if (page != currentPage)
        SendGuiState(page);
    // The self-test page puts the error list away while it runs.
    if (currentPage == P::page_Selftest && page != P::page_Selftest)
        ShowActiveErrors();
    // Set last, so every step above sees the page being left.
    currentPage = page;
}

// The program page is reset to show the header's program with no start time, no pre-drying and
// Start not yet pressed.
void MainWindow::EnterPlayProg()
{
    ui->widget_temp->setVisible(true);
    ui->stackedWidget_main->setCurrentIndex(0);
    const QString name = furnaceState->GetShownProgram();
    // The page shows the program named in the header, whatever it showed before
    // (a firing of another program renames the header).
    Program* program = progHandler->GetProgramByName(name);
    // The chart is rebuilt only when it was never set up or when the header names a different
    // program, compared by address. Re-entering the same program keeps its chart.
    if (!ui->widget_chart_play->GetInitChart() || program != playPageProgram) {
        ui->widget_showPlayTime->SetText(QString());
        ShowEndTimeNote(EndTimeNote::None);
        if (program)
            Slot_ShowChoosenProgram(program, P::page_playProg);
    }
    // A fresh estimate, not the end time of the firing last shown.
    if (program)
        CalculateProcessTime(program, 0, QTime());
    ui->widget_timerPlayProg->SetChecked(false);
    // A start time shown earlier goes with its widget.
    RemoveTimerInfo();
    ui->widget_temp->setVisible(false);
    ui->widget_playProgDelete->SetText(tr("Programm löschen"));
    ui->widget_playProgChange->SetText(tr("Programm ändern"));
    ui->widget_backPlayNewProg->show();
    ui->widget_doorPlayNewProg->show();
    ui->widget_playNewProg->SetChecked(false);
    ui->widget_timerPreDry->SetIcon(GlobalElements::HouseStyle::artworkIcon(QStringLiteral(":/Vortrocknen/Dry_Up_Timer.png")));
    ui->widget_timerPreDry->SetChecked(false);
    // The page shows no pre-drying, so Start sends none.
    preDryMinutes = 0;
    // Recorded only from the lists and the editor, which are the pages backFromProgram
    // understands. Entering from elsewhere keeps the earlier value.
    if (isOneOf(currentPage, {P::page_MyHitlist, P::page_MyProgs, P::page_FixProgs, P::page_NewProg,
                              P::page_ServiceProgs}))
        programReturnPage = currentPage;
}

void MainWindow::RemoveTimerInfo()
{
    // With no widget shown this does nothing, and the pointer is cleared below, so a second call
    // is harmless.
    if (!timerInfoWidget)
        return;
    ui->verticalLayout_33->removeWidget(timerInfoWidget);
    // Spacing goes back to 6 once the timer info is gone.
    ui->verticalLayout_33->setSpacing(6);
    delete timerInfoWidget;
    timerInfoWidget = nullptr;
    timerInfoShown = false;
}

// Resets the process page to a plain running firing. Error info is disabled and hidden, exit and
// back are hidden so only stop leads out, and the door button shows only while the furnace waits
// for an interaction. The pre-drying info is hidden, unchecked and ignores taps.
void MainWindow::EnterProcessProg()
{
    ui->stackedWidget_main->setCurrentIndex(0);
    ui->widget_temp->setVisible(false);
    ui->widget_processErrorInfo->Disable();
    ui->widget_processErrorInfo->hide();
    ui->widget_processError->setStyleSheet(QStringLiteral("background: rgba(0,0,0,0);"));
    ui->widget_exitProcessProg->hide();
    ui->widget_backProcessProg->hide();
    ui->widget_doorProcessProg->setVisible(furnaceState->IsInteractionPending());
    ui->widget_stopProcessProg->show();
    ui->widget_processPreDryInfo->hide();
    ui->widget_processPreDryInfo->SetChecked(false);
    ui->widget_processPreDryInfo->setAttribute(Qt::WA_TransparentForMouseEvents, true);
}

void MainWindow::RunEntryActions(en_pages page)
{
    const PageTable::Row* row = PageTable::row(page);
    // Pages outside the table and rows with no action run nothing.
    if (row && row->enter)
        row->enter(*this);
}

void MainWindow::SlotBackButtonClicked()
{
    // Looks up the stacked widget's page rather than currentPage, so during a program change back
    // is the editor's back.
    const PageTable::Row* row = PageTable::row(static_cast<en_pages>(ui->stackedWidget->currentIndex()));
    // From page_MyProgs, back leads to page_Lists. From the hitlist opened from the lists,
    // backFromHitlist gives page_Lists. A page with no row goes to the main menu.
    Statemachine(!row ? P::page_MainMenu : row->backRule ? row->backRule(*this) : row->back);
}

void MainWindow::SlotFwdButtonClicked()
{
    const PageTable::Row* row = PageTable::row(static_cast<en_pages>(ui->stackedWidget->currentIndex()));
    // Rows without their own forward target lead to the main menu.
    Statemachine(row ? row->forward : P::page_MainMenu);
}

void MainWindow::SlotExitButtonClicked()
{
    // Exit from any page, the editor included, ends the change first, so the main menu is never
    // reached with a change marked.
    EndProgramChange();
    newProgram->ResetName();
    Statemachine(P::page_MainMenu);
}

void MainWindow::SlotSetRecvGuiState(const QString& value)
{
    // The furnace commands the page: what the operator was asked before no
    // longer stands in its way.
    CloseQuestions();
    bool ok = false;
    // Text that is not a number gives 0, the start-up page.
    const uint number = value.toUInt(&ok);
    // A page number beyond the enumeration is kept as the furnace sent it (any
    // unsigned 32-bit value); the state machine shows no page for it but reports
    // it back.
    Statemachine(static_cast<en_pages>(ok ? int(number) : 0));
}

void MainWindow::PulsePreDryTimeout()
{
    // The same text SendGuiState would send for the current page.
    const QString report = Communication::Request::GuiState(static_cast<uint>(currentPage));
    // While the furnace is silent one waiting report is enough: the queue must not grow.
    if (!msgHandler->Requests().contains(report))
        msgHandler->SetRequest(report);
}

void MainWindow::EnablePlay()
{
    ui->widget_playNewProg->Enable();
    ui->widget_doorPlayNewProg->Enable();
    // Stopped here, so Start and the door are enabled once for each start of the timer.
    enablePlayTimer->stop();
}

} // namespace Mainwindow
} // namespace fenra
