// Page state machine, back/forward/exit navigation and the page report.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "button.h"
#include "chart.h"
#include "displayelementicon.h"
#include "housestyle.h"
#include "iconbutton.h"
#include "message_handler.h"
#include "new_program.h"
#include "numpad.h"
#include "program.h"
#include "program_handler.h"

#include <QCoreApplication>
#include <QTimer>
#include <QVBoxLayout>

namespace fenra {
namespace Mainwindow {

using P = GlobalElements::Pageinterface;

namespace {
// Page titles are looked up in this context so that existing translations keep working.
constexpr const char* kTitleContext = "fenra::MainWindow::MainWindow";

const char* const kTitles[] = {
    "",                                                                    // page_StartUp
    QT_TRANSLATE_NOOP("fenra::MainWindow::MainWindow", "Gerätedaten"),       // page_DeviceData
    QT_TRANSLATE_NOOP("fenra::MainWindow::MainWindow", "Systemtest"),        // page_Selftest
    QT_TRANSLATE_NOOP("fenra::MainWindow::MainWindow", "Hauptmenü"),         // page_MainMenu
    QT_TRANSLATE_NOOP("fenra::MainWindow::MainWindow", "Favoriten"),         // page_MyHitlist
    QT_TRANSLATE_NOOP("fenra::MainWindow::MainWindow", "Programmoptionen"),  // page_Progs
    QT_TRANSLATE_NOOP("fenra::MainWindow::MainWindow", "Einstellungen"),     // page_Settings
    QT_TRANSLATE_NOOP("fenra::MainWindow::MainWindow", "Service"),           // page_Service
    QT_TRANSLATE_NOOP("fenra::MainWindow::MainWindow", "Service"),           // page_ServicePIN
    QT_TRANSLATE_NOOP("fenra::MainWindow::MainWindow", "Programme"),         // page_Lists
    QT_TRANSLATE_NOOP("fenra::MainWindow::MainWindow", "Meine Programme"),   // page_MyProgs
    QT_TRANSLATE_NOOP("fenra::MainWindow::MainWindow", "Feste Programme"),   // page_FixProgs
    QT_TRANSLATE_NOOP("fenra::MainWindow::MainWindow", "Sprache"),           // page_LangSelect
    QT_TRANSLATE_NOOP("fenra::MainWindow::MainWindow", "Temperatureinheit"), // page_UnitSelect
    QT_TRANSLATE_NOOP("fenra::MainWindow::MainWindow", "Datum & Uhrzeit"),   // page_DateTime
    QT_TRANSLATE_NOOP("fenra::MainWindow::MainWindow", "Gerätedaten"),       // page_DeviceData2
    QT_TRANSLATE_NOOP("fenra::MainWindow::MainWindow", "Neues Programm"),    // page_NewProg
    "",                                                                    // page_playProg: program name
    "",                                                                    // page_processProg: program name
    QT_TRANSLATE_NOOP("fenra::MainWindow::MainWindow", "Service Programme"), // page_ServiceProgs
    QT_TRANSLATE_NOOP("fenra::MainWindow::MainWindow", "Fehler"),            // page_FailureList
    QT_TRANSLATE_NOOP("fenra::MainWindow::MainWindow", "Filteroptionen"),    // page_DisplayOptions
    QT_TRANSLATE_NOOP("fenra::MainWindow::MainWindow", "Filteroptionen"),    // page_DisplayManufacturer
    QT_TRANSLATE_NOOP("fenra::MainWindow::MainWindow", "Filteroptionen"),    // page_DisplayMaterial
    QT_TRANSLATE_NOOP("fenra::MainWindow::MainWindow", "USB Stick erkannt"), // page_USB
};

bool isOneOf(P::en_pages page, std::initializer_list<P::en_pages> pages)
{
    for (P::en_pages p : pages)
        if (p == page)
            return true;
    return false;
}
} // namespace

QString MainWindow::TitleSource(en_pages page) const
{
    const int index = int(page);
    if (index < 0 || index >= int(sizeof kTitles / sizeof kTitles[0]))
        return QString();
    return QString::fromUtf8(kTitles[index]);
}

void MainWindow::SetTitle(const QString& sourceText)
{
    ui->label_Name->setText(sourceText);
}

void MainWindow::SendGuiState(en_pages page)
{
    msgHandler->SetRequest(QStringLiteral("guistate==") + QString::number(int(page)));
}

void MainWindow::Statemachine(en_pages page)
{
    QString title;
    bool runEntry = true;

    // 1. start-up guard
    if (startupShown) {
        if (page == P::page_DeviceData)
            return;
        if (page == P::page_None)
            page = P::page_MainMenu;
    }

    // 2. setup rule
    if (initialSetup && page == P::page_MainMenu) {
        if (currentPage == P::page_LangSelect) {
            initialSetup = false;
            return;
        }
    }

    if (page == P::page_playProg) {
        // 3. program page. It shows the program named in the header; when the
        // furnace commands this page while no stored program carries that name,
        // the main menu is shown instead of a missing program.
        if (!progHandler->GetProgramByName(ui->label_Name->text())) {
            Statemachine(P::page_MainMenu);
            return;
        }
        EnterPlayProg();
        title = ui->label_Name->text();
        runEntry = false;
    } else {
        // 4.
        ui->widget_temp->setVisible(true);
        if (page == P::page_processProg) {
            EnterProcessProg();
            title = ui->label_Name->text();
            runEntry = false;
        }
    }

    if (runEntry) {
        // 5. + 6.
        ui->stackedWidget_main->setCurrentIndex(0);
        title.clear();
        if (page == P::page_ChangeProg)
            title = ui->label_Name->text();
        else
            title = TitleSource(page);
        RunEntryActions(page);
    }

    // A re-entered state machine (the program page re-showing its program) has
    // already completed this page change.
    // 7. tail
    if (page == P::page_playProg || page == P::page_processProg) {
        ui->label_Name->setText(title);
    } else {
        const bool fromProgramPage = currentPage == P::page_playProg || currentPage == P::page_processProg;
        if (page == P::page_ChangeProg) {
            page = P::page_NewProg;
            ui->label_Name->setText(fromProgramPage ? title : title.toUpper());
        } else if (page == P::page_NewProg) {
            const QString translated = QCoreApplication::translate(kTitleContext, title.toUtf8().constData());
            ui->label_Name->setText(fromProgramPage ? translated : translated.toUpper());
        } else {
            ui->label_Name->setText(
                QCoreApplication::translate(kTitleContext, title.toUtf8().constData()).toUpper());
        }
    }

    if (!(changeInProcess && page != P::page_NewProg) && int(page) >= 0 && int(page) < ui->stackedWidget->count())
        ui->stackedWidget->setCurrentIndex(int(page));
    if (page != currentPage)
        SendGuiState(page);
    currentPage = page;
}

void MainWindow::EnterPlayProg()
{
    ui->widget_temp->setVisible(true);
    ui->stackedWidget_main->setCurrentIndex(0);
    const QString name = ui->label_Name->text();
    if (!ui->widget_chart_play->GetInitChart()) {
        ui->widget_showPlayTime->SetText(QString());
        Program* program = progHandler->GetProgramByName(name);
        if (program) {
            Slot_ShowChoosenProgram(program, P::page_playProg);
        }
    }
    ui->widget_timerPlayProg->SetChecked(false);
    RemoveTimerInfo();
    ui->widget_temp->setVisible(false);
    ui->widget_playProgDelete->SetText(tr("Programm löschen"));
    ui->widget_playProgChange->SetText(tr("Programm ändern"));
    ui->widget_backPlayNewProg->show();
    ui->widget_doorPlayNewProg->show();
    ui->widget_playNewProg->SetChecked(false);
    ui->widget_timerPreDry->SetIcon(GlobalElements::HouseStyle::artworkIcon(QStringLiteral(":/Vortrocknen/Dry_Up_Timer.png")));
    ui->widget_timerPreDry->SetChecked(false);
    if (isOneOf(currentPage, {P::page_MyHitlist, P::page_MyProgs, P::page_FixProgs, P::page_NewProg,
                              P::page_ServiceProgs}))
        programReturnPage = currentPage;
}

void MainWindow::RemoveTimerInfo()
{
    if (!timerInfoWidget)
        return;
    ui->verticalLayout_33->removeWidget(timerInfoWidget);
    ui->verticalLayout_33->setSpacing(6);
    delete timerInfoWidget;
    timerInfoWidget = nullptr;
    timerInfoShown = false;
}

void MainWindow::EnterProcessProg()
{
    ui->stackedWidget_main->setCurrentIndex(0);
    ui->widget_temp->setVisible(false);
    ui->widget_processErrorInfo->Disable();
    ui->widget_processErrorInfo->hide();
    ui->widget_processError->setStyleSheet(QStringLiteral("background: rgba(0,0,0,0);"));
    ui->widget_exitProcessProg->hide();
    ui->widget_backProcessProg->hide();
    ui->widget_doorProcessProg->hide();
    ui->widget_stopProcessProg->show();
    ui->widget_processPreDryInfo->hide();
    ui->widget_processPreDryInfo->SetChecked(false);
    ui->widget_processPreDryInfo->setAttribute(Qt::WA_TransparentForMouseEvents, true);
}

void MainWindow::RunEntryActions(en_pages page)
{
    auto menu = [](GlobalElements::Button* button, const QString& text, en_pages target) {
        button->SetText(text);
        button->SetNextPageIndex(target);
    };
    switch (page) {
    case P::page_DeviceData:
        ui->label_Data1->setText(tr("Typ + Baureihe:"));
        ui->label_Data2->setText(tr("Seriennummer:"));
        ui->label_Data3->setText(tr("Hardwareversion:"));
        ui->label_Data4->setText(tr("Softwareversion:"));
        ui->label_Data5->setText(tr("Betriebsstunden:"));
        if (!initialSetup)
            selftestStartTimer->start(7000);
        guistateTimer->start();
        startupShown = true;
        break;
    case P::page_Selftest:
        if (currentPage == P::page_Service)
            selftestOrigin = currentPage;
        PreparePageSelftest();
        break;
    case P::page_MainMenu:
        menu(ui->widget_MainMenuButtonHitlist, tr("Favoriten"), P::page_MyHitlist);
        menu(ui->widget_MainMenuButtonSettings, tr("Einstellungen"), P::page_Settings);
        menu(ui->widget_MainMenuButtonProgs, tr("Programmoptionen"), P::page_Progs);
        menu(ui->widget_MainMenuButtonService, tr("Service"), P::page_Service);
        ui->widget_USBMenuQRCode->SetText(tr("QR Code erzeugen"));
        ui->widget_MainMenuButtonDoor->SetText(tr("Tür öffnen/schließen"));
        break;
    case P::page_MyHitlist:
        PreparePageMyHitlist();
        if (currentPage != P::page_playProg)
            hitlistReturnPage = currentPage;
        break;
    case P::page_Progs:
        menu(ui->widget_ProgsButtonLists, tr("Programme"), P::page_Lists);
        menu(ui->widget_ProgsButtonNew, tr("Neues Programm"), P::page_NewProg);
        menu(ui->widget_ProgsButtonService, tr("Service Programme"), P::page_ServiceProgs);
        ui->widget_ProgsButtonDisplayOptions->SetText(tr("Filteroptionen"));
        ui->widget_ProgsButtonDisplayOptions->hide();
        ui->widget_ProgsButtonDisplayOptions->setEnabled(false);
        break;
    case P::page_Settings:
        menu(ui->widget_SettingsButtonLangSelect, tr("Sprache"), P::page_LangSelect);
        menu(ui->widget_SettingsButtonUnitSelect, tr("Temperatureinheit"), P::page_UnitSelect);
        menu(ui->widget_SettingsButtonDateTime, tr("Datum && Uhrzeit"), P::page_DateTime);
        menu(ui->widget_SettingsButtonDeviceData, tr("Gerätedaten"), P::page_DeviceData2);
        ui->widget_SettingsButtonDisplayOptions->SetText(tr("Filteroptionen"));
        ui->widget_SettingsButtonDisplayOptions->hide();
        ui->widget_SettingsButtonDisplayOptions->setEnabled(false);
        ui->widget_SettingsButtonDeviceReset->SetText(tr("Werkseinstellungen"));
        break;
    case P::page_Service:
        menu(ui->widget_ServiceDeviceData, tr("Gerätedaten"), P::page_DeviceData2);
        menu(ui->widget_ServiceFailureMM, tr("Fehler"), P::page_FailureList);
        menu(ui->widget_ServiceSelftest, tr("Systemtest"), P::page_Selftest);
        break;
    case P::page_ServicePIN:
        ui->lineEdit_servicePin->clear();
        ui->widget_numpad->initializeNumPad(ui->lineEdit_servicePin);
        break;
    case P::page_Lists:
        menu(ui->widget_ListsButtonHitlist, tr("Favoriten"), P::page_MyHitlist);
        menu(ui->widget_ListsButtonMyProgs, tr("Meine Programme"), P::page_MyProgs);
        menu(ui->widget_ListsButtonStaticProgs, tr("Feste Programme"), P::page_FixProgs);
        break;
    case P::page_MyProgs:
        PreparePageMyPrograms();
        break;
    case P::page_FixProgs:
        PreparePageFixPrograms();
        break;
    case P::page_LangSelect:
        for (auto* b : {ui->widget_Lang2, ui->widget_Lang4, ui->widget_Lang5, ui->widget_Lang6, ui->widget_Lang9})
            b->show();
        for (auto* b : {ui->widget_Lang3, ui->widget_Lang7, ui->widget_Lang8, ui->widget_Lang10, ui->widget_Lang11,
                        ui->widget_Lang12})
            b->hide();
        break;
    case P::page_UnitSelect:
        ui->widget_UnitC->SetChecked(!unitFahrenheit);
        ui->widget_UnitF->SetChecked(unitFahrenheit);
        break;
    case P::page_DateTime:
        ui->widget_DateTimeAdjust->SetText(tr("Datum && Uhrzeit einstellen"));
        break;
    case P::page_DeviceData2:
        PreparePageDeviceData();
        break;
    case P::page_NewProg:
        if (currentPage == P::page_Progs || currentPage == P::page_MyProgs)
            editorReturnPage = currentPage;
        break;
    case P::page_ServiceProgs:
        PreparePageServicePrograms();
        break;
    case P::page_FailureList:
        ui->widget_deleteFailureList->SetText(tr("Fehler löschen"));
        break;
    case P::page_DisplayOptions:
        if (currentPage == P::page_Progs || currentPage == P::page_Settings)
            filterReturnPage = currentPage;
        PreparePageDisplayOptions();
        break;
    case P::page_DisplayManufacturer:
        PreparePageDisplayManufacturer();
        break;
    case P::page_DisplayMaterial:
        PreparePageDisplayMaterial();
        break;
    case P::page_USB:
        PreparePageUSBMenu();
        break;
    case P::page_ChangeProg: {
        QString name = ui->label_Name->text();
        if (isOneOf(currentPage, {P::page_Progs, P::page_MyProgs, P::page_playProg, P::page_processProg}))
            editorReturnPage = currentPage;
        PreparePageChangeProgram(name);
        break;
    }
    default:
        break;
    }
}

void MainWindow::SlotBackButtonClicked()
{
    const auto shown = static_cast<en_pages>(ui->stackedWidget->currentIndex());
    en_pages target = P::page_MainMenu;
    switch (shown) {
    case P::page_Selftest:
    case P::page_FailureList:
        target = P::page_Service;
        break;
    case P::page_MyHitlist:
        target = isOneOf(hitlistReturnPage, {P::page_MainMenu, P::page_Lists}) ? hitlistReturnPage : P::page_MainMenu;
        break;
    case P::page_Lists:
    case P::page_ServiceProgs:
        target = P::page_Progs;
        break;
    case P::page_MyProgs:
    case P::page_FixProgs:
        target = P::page_Lists;
        break;
    case P::page_LangSelect:
        target = P::page_Settings;
        break;
    case P::page_UnitSelect:
        target = P::page_LangSelect;
        break;
    case P::page_DateTime:
        target = P::page_UnitSelect;
        break;
    case P::page_DeviceData2:
        target = deviceDataOrigin == P::page_Service ? P::page_Service : P::page_DateTime;
        break;
    case P::page_NewProg:
        changeInProcess = false;
        newProgram->ResetName();
        target = isOneOf(editorReturnPage, {P::page_MyProgs, P::page_playProg, P::page_processProg}) ? editorReturnPage
                                                                                                    : P::page_Progs;
        break;
    case P::page_playProg:
        if (isOneOf(programReturnPage, {P::page_MyHitlist, P::page_MyProgs, P::page_FixProgs, P::page_ServiceProgs}))
            target = programReturnPage;
        else if (programReturnPage == P::page_NewProg)
            target = P::page_MyProgs;
        else
            target = P::page_MainMenu;
        break;
    case P::page_processProg:
        target = P::page_playProg;
        break;
    case P::page_DisplayOptions:
        target = isOneOf(filterReturnPage, {P::page_Settings, P::page_Progs}) ? filterReturnPage : P::page_MainMenu;
        break;
    case P::page_DisplayManufacturer:
        target = P::page_DisplayOptions;
        break;
    case P::page_DisplayMaterial:
        target = P::page_DisplayManufacturer;
        break;
    default:
        target = P::page_MainMenu;
        break;
    }
    Statemachine(target);
}

void MainWindow::SlotFwdButtonClicked()
{
    const auto shown = static_cast<en_pages>(ui->stackedWidget->currentIndex());
    en_pages target = P::page_MainMenu;
    switch (shown) {
    case P::page_LangSelect: target = P::page_UnitSelect; break;
    case P::page_UnitSelect: target = P::page_DateTime; break;
    case P::page_DateTime: target = P::page_DeviceData2; break;
    case P::page_DeviceData2: target = P::page_Settings; break;
    case P::page_NewProg: target = P::page_Progs; break;
    case P::page_DisplayManufacturer: target = P::page_DisplayMaterial; break;
    case P::page_DisplayMaterial: target = P::page_Progs; break;
    default: target = P::page_MainMenu; break;
    }
    Statemachine(target);
}

void MainWindow::SlotExitButtonClicked()
{
    newProgram->ResetName();
    Statemachine(P::page_MainMenu);
    changeInProcess = false;
}

void MainWindow::SlotSetRecvGuiState(const QString& value)
{
    bool ok = false;
    const uint number = value.toUInt(&ok);
    // A page number beyond the enumeration is kept as the furnace sent it; the
    // state machine shows no page for it but reports it back.
    Statemachine(static_cast<en_pages>(ok && number <= 0xFFFF ? number : 0));
}

void MainWindow::PulsePreDryTimeout()
{
    const QString report = QStringLiteral("guistate==") + QString::number(int(currentPage));
    // While the furnace is silent one waiting report is enough: the queue must not grow.
    if (!msgHandler->Requests().contains(report))
        msgHandler->SetRequest(report);
}

void MainWindow::EnablePlay()
{
    ui->widget_playNewProg->Enable();
    ui->widget_doorPlayNewProg->Enable();
    enablePlayTimer->stop();
}

} // namespace Mainwindow
} // namespace fenra
