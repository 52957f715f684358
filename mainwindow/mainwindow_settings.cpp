// Settings: language, unit, date and time, device data, factory reset, first start.
#include "mainwindow.h"
#include "labview.h"
#include "ui_mainwindow.h"
#include "popuphost.h"

#include "furnacestate.h"

#include "button.h"
#include "devicesettings.h"
#include "housestyle.h"
#include "iconbutton.h"
#include "message_handler.h"
#include "new_program.h"
#include "program.h"
#include "program_handler.h"

#include "popup.h"
#include "popupArgonFailure.h"
#include "popupDeleteFailureList.h"
#include "popupDeleteProgram.h"
#include "popupSettings.h"
#include "popupStop.h"
#include "popupTimeAdjust.h"
#include "popupUSB.h"
#include "requests.h"
#include "timerpopup.h"
#include "displayelement.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QScopedPointer>

namespace fenra {
namespace Mainwindow {

using P = GlobalElements::Pageinterface;
using GlobalElements::Button;

namespace {

// Page titles and the device-data captions of the settings menu are looked up in
// this context so that existing translations keep working.
constexpr const char* kTitleContext = "fenra::MainWindow::MainWindow";

// One row per language button, in button order (widget_Lang1 ... widget_Lang12).
// The label is the native name on the button; it is never translated. The word is
// what the furnace and the panel exchange with "lang==". A word from the furnace
// chooses a file only through this table.
// The language page offers six of them; the others the furnace can still set.
// Chinese, Japanese and Korean are drawn with the font of their own script.
struct Language
{
    const char* label;
    const char* word;
    const char* file;
    bool offered;
    const char* scriptFont;
};

// "Pусский" starts with a Latin capital P; the same text is set and compared.
const Language kLanguages[] = {
    {"Deutsch", "deutsch", "translation_de.qm", true, ""},
    {"English US", "englischUS", "translation_en_US.qm", true, ""},
    {"English UK", "englischUK", "translation_en_UK.qm", false, ""},
    {"Español", "spanisch", "translation_es.qm", true, ""},
    {"Français", "franzoesisch", "translation_fr.qm", true, ""},
    {"Italiano", "italienisch", "translation_it.qm", true, ""},
    {"日本語", "japanisch", "translation_jp.qm", false, "Noto Sans CJK JP"},
    {"한국어", "koreanisch", "translation_kr.qm", false, "Noto Sans CJK KR"},
    {"Português", "portugisisch", "translation_br.qm", true, ""},
    {"Pусский", "russisch", "translation_ru.qm", false, ""},
    {"简体中文", "chinesisch", "translation_cn.qm", false, "Noto Sans CJK SC"},
    {"繁體中文", "taiwanesisch", "translation_tw.qm", false, "Noto Sans CJK TC"},
};
constexpr int kLanguageCount = int(sizeof kLanguages / sizeof kLanguages[0]);
// Fallback for a word or label that is not in the table.
constexpr int kEnglishUS = 1;

int IndexOfWord(const QString& word)
{
    for (int i = 0; i < kLanguageCount; ++i)
        if (word == QString::fromUtf8(kLanguages[i].word))
            return i;
    return -1;
}

const char* const kDeviceDataCaptions[] = {
    QT_TRANSLATE_NOOP("fenra::MainWindow::MainWindow", "Typ + Baureihe:"),
    QT_TRANSLATE_NOOP("fenra::MainWindow::MainWindow", "Seriennummer:"),
    QT_TRANSLATE_NOOP("fenra::MainWindow::MainWindow", "Hardwareversion:"),
    QT_TRANSLATE_NOOP("fenra::MainWindow::MainWindow", "Softwareversion:"),
    QT_TRANSLATE_NOOP("fenra::MainWindow::MainWindow", "Betriebsstunden:"),
};

QString TranslatedTitle(const char* source)
{
    return QCoreApplication::translate(kTitleContext, source);
}

} // namespace

// Language, unit, date and time, factory reset, the device data and the header
// clock, from the operator's buttons and from the furnace.
void MainWindow::ConnectSettings()
{
    using Communication::MessageHandler;
    using GlobalElements::DisplayElement;
    connect(ui->widget_SettingsButtonDeviceReset, &Button::SignalButtonClicked, this, [this] { ResetQuestion()->exec(); });
    connect(ui->widget_DateTimeAdjust, &Button::SignalButtonClicked, this, &MainWindow::Slot_ShowTimeAdjustPopup);
    connect(ui->widget_UnitF, &Button::SignalButtonClicked, this, &MainWindow::SlotUnitChanged);
    connect(ui->widget_UnitC, &Button::SignalButtonClicked, this, &MainWindow::SlotUnitChanged);
    for (Button* b : LanguageButtons())
        connect(b, &Button::SignalButtonClicked, this, &MainWindow::SlotLanguageChange);
    connect(msgHandler, &MessageHandler::SignalTypeModelSeries, ui->widget_Data1, &DisplayElement::SetText);
    connect(msgHandler, &MessageHandler::SignalSerialNumber, ui->widget_Data2, &DisplayElement::SetText);
    connect(msgHandler, &MessageHandler::SignalHWVersion, ui->widget_Data3, &DisplayElement::SetText);
    connect(msgHandler, &MessageHandler::SignalSWVersion, ui->widget_Data4, &DisplayElement::SetText);
    connect(msgHandler, &MessageHandler::SignalOperatingHours, ui->widget_Data5, &DisplayElement::SetText);
    connect(msgHandler, &MessageHandler::SignalTypeModelSeries, ui->widget_Data12, &DisplayElement::SetText);
    connect(msgHandler, &MessageHandler::SignalSerialNumber, ui->widget_Data22, &DisplayElement::SetText);
    connect(msgHandler, &MessageHandler::SignalHWVersion, ui->widget_Data32, &DisplayElement::SetText);
    connect(msgHandler, &MessageHandler::SignalSWVersion, ui->widget_Data42, &DisplayElement::SetText);
    connect(msgHandler, &MessageHandler::SignalOperatingHours, ui->widget_Data52, &DisplayElement::SetText);
    connect(msgHandler, &MessageHandler::SignalTime, ui->label_Time, &QLabel::setText);
    connect(msgHandler, &MessageHandler::SignalTime, ui->widget_time, &QLabel::setText);
    connect(msgHandler, &MessageHandler::SignalDate, ui->label_Date, &QLabel::setText);
    connect(msgHandler, &MessageHandler::SignalSetLanguage, this, &MainWindow::SlotSetLanguage);
    connect(msgHandler, &MessageHandler::SignalSetUnit, this, &MainWindow::SlotSetUnit);
    connect(msgHandler, &MessageHandler::SignalSetInitalStartup, this, &MainWindow::SlotSetInitialStartup);
}

// The form's buttons of the table's languages, in the table's order
// (widget_Lang1 ... widget_LangN), found once.
QList<Button*> MainWindow::LanguageButtons() const
{
    if (languageButtons.isEmpty()) {
        for (int i = 0; i < kLanguageCount; ++i) {
            Button* button = findChild<Button*>(QStringLiteral("widget_Lang%1").arg(i + 1));
            Q_ASSERT(button);
            if (button)
                languageButtons.append(button);
        }
    }
    return languageButtons;
}

// The language page shows the languages the table offers; the furnace can set the others.
void MainWindow::ShowOfferedLanguages()
{
    const QList<Button*> buttons = LanguageButtons();
    for (int i = 0; i < buttons.size(); ++i)
        buttons.at(i)->setVisible(kLanguages[i].offered);
}

void MainWindow::PreparePageLanguageSelect()
{
    languageGroup = new QButtonGroup(this);
    const QList<Button*> buttons = LanguageButtons();
    for (int i = 0; i < buttons.size(); ++i) {
        Button* button = buttons.at(i);
        button->SetText(QString::fromUtf8(kLanguages[i].label));
        button->SetCheckable(true);
        if (i == 0)
            button->SetChecked(true);
        else if (button->isHidden())
            // A button that is not hidden is shown with its page; showing it
            // here would lay it out (and load the fonts of its script) now.
            button->setVisible(true);
        languageGroup->addButton(button->GetPushButtonObject());
    }
    languageGroup->setExclusive(true);
    ShowActiveLanguage();
}

void MainWindow::PreparePageUnitSelect()
{
    unitGroup = new QButtonGroup(this);
    ui->widget_UnitC->SetText(QStringLiteral("°C"));
    ui->widget_UnitF->SetText(QStringLiteral("°F"));
    ui->widget_UnitC->SetCheckable(true);
    ui->widget_UnitF->SetCheckable(true);
    unitGroup->addButton(ui->widget_UnitC->GetPushButtonObject());
    unitGroup->addButton(ui->widget_UnitF->GetPushButtonObject());
    unitGroup->setExclusive(true);
    ui->widget_UnitC->SetChecked(!furnaceState->IsFahrenheit());
    ui->widget_UnitF->SetChecked(furnaceState->IsFahrenheit());
}

// A language word sent by the furnace (or applied by the factory reset).
void MainWindow::SlotSetLanguage(const QString& word)
{
    if (word == furnaceState->GetLanguage())
        return;
    QCoreApplication::removeTranslator(&translator);
    int index = IndexOfWord(word);
    if (index < 0)
        index = kEnglishUS;
    LanguageButtons().at(index)->SetChecked(true);
    // The word goes back to the furnace as it came, even one outside the table.
    ApplyLanguage(word, true);
    RetranslateForm();
}

// The language page shows six languages; when the furnace has set one of the
// others, the page names it, since no button of the page is checked then.
void MainWindow::ShowActiveLanguage()
{
    const QList<Button*> buttons = LanguageButtons();
    int active = -1;
    for (int i = 0; i < buttons.size(); ++i)
        if (buttons.at(i)->isChecked())
            active = i;
    const bool hidden = active >= 0 && !kLanguages[active].offered;
    ui->label_activeLanguage->setVisible(hidden);
    if (hidden)
        ui->label_activeLanguage->setText(tr("Aktive Sprache: %1").arg(QString::fromUtf8(kLanguages[active].label)));
}

// A language button of the language page. Choosing the current language loads
// and sends it again; the exclusive group has already checked the button.
void MainWindow::SlotLanguageChange()
{
    // The buttons stand in the order of the table of languages.
    auto* button = qobject_cast<Button*>(sender());
    QCoreApplication::removeTranslator(&translator);
    const int index = button ? LanguageButtons().indexOf(button) : -1;
    const QString word = index >= 0 ? QString::fromUtf8(kLanguages[index].word) : QString();
    // An empty word would be a request without a value; English US is loaded
    // for it but nothing is sent.
    ApplyLanguage(word, !word.isEmpty());
    RetranslateForm();
    ui->label_Name->setText(TranslatedTitle(QT_TRANSLATE_NOOP("fenra::MainWindow::MainWindow", "Sprache")).toUpper());
}

// Loads the translation of `word` (English US for a word outside the table). Only
// when the file loads is it installed, are the editor and the popups re-texted and
// does `word` become the current language (and, with sendToFurnace, go to the
// furnace). Otherwise the translator stays removed and nothing is sent, so the
// same word is tried again when it comes again.
void MainWindow::ApplyLanguage(const QString& word, bool sendToFurnace)
{
    int index = IndexOfWord(word);
    if (index < 0)
        index = kEnglishUS;
    const QString path =
        GlobalElements::DeviceSettings::translationsDir() + QString::fromUtf8(kLanguages[index].file);
    if (!translator.load(path))
        return;
    GlobalElements::HouseStyle::useScriptFont(QString::fromLatin1(kLanguages[index].scriptFont));
    QCoreApplication::installTranslator(&translator);
    RetextPopups();
    if (sendToFurnace)
        msgHandler->SetRequest(Communication::Request::Language(word));
    furnaceState->SetLanguage(word);
    if (labView)
        labView->SlotLanguage(index == 0 ? QStringLiteral("de") : QStringLiteral("en"));
}

// The editor and the popups that outlive a language change; each popup says
// where it is built whether it follows the language (popuphost.h). The popups
// built later take the language when they are built.
void MainWindow::RetextPopups()
{
    newProgram->Translate();
    popupHost->RetextAll();
}

// Sets the form's texts again in the current language. The generated retranslation
// also writes the form's placeholders over the texts the program sets at run time
// (clock, date, temperature, title, info texts, device-data captions); those are
// kept, or translated anew where they have a source text, so that for example the
// date and time page can still be adjusted right after a change of language.
void MainWindow::RetranslateForm()
{
    QLabel* const keptLabels[] = {ui->label_Date, ui->label_Time, ui->label_Name};
    QPushButton* const keptButtons[] = {ui->pushButton_info, ui->pushButton_infoMainMenu};
    QStringList labelTexts;
    for (QLabel* label : keptLabels)
        labelTexts << label->text();
    QStringList buttonTexts;
    for (QPushButton* button : keptButtons)
        buttonTexts << button->text();
    const QString time = ui->widget_time->text();
    const QString temperature = ui->widget_temp->text();

    ui->retranslateUi(this);

    for (int i = 0; i < labelTexts.size(); ++i)
        keptLabels[i]->setText(labelTexts.at(i));
    for (int i = 0; i < buttonTexts.size(); ++i)
        keptButtons[i]->setText(buttonTexts.at(i));
    ui->widget_time->setText(time);
    ui->widget_temp->setText(temperature);

    // Captions of the start-up device data page (set there with the form's context)
    // and of the settings device data page.
    ui->label_Data1->setText(tr("Typ + Baureihe:"));
    ui->label_Data2->setText(tr("Seriennummer:"));
    ui->label_Data3->setText(tr("Hardwareversion:"));
    ui->label_Data4->setText(tr("Softwareversion:"));
    ui->label_Data5->setText(tr("Betriebsstunden:"));
    SetDeviceDataCaptions();
    ShowEndTimeNote(endTimeNote);

    // A page with a fixed title shows it in the new language at once, and so does
    // the editor of a new program; the program pages and the editor of a stored
    // program keep what they show (the program's name).
    const QString title = TitleSource(currentPage);
    if (currentPage != P::page_NewProg) {
        if (!title.isEmpty())
            ui->label_Name->setText(TranslatedTitle(title.toUtf8().constData()).toUpper());
    } else if (newProgram->IsNewProgram() && !title.isEmpty()) {
        const QString shown = ui->label_Name->text();
        const QString translated = TranslatedTitle(title.toUtf8().constData());
        ui->label_Name->setText(shown == shown.toUpper() ? translated.toUpper() : translated);
    }
    RetextCurrentPage();
    ShowActiveLanguage();
}

// The buttons of the page on screen take the new language at once, not only at
// the next entry of the page.
void MainWindow::RetextCurrentPage()
{
    switch (currentPage) {
    case P::page_MainMenu:
    case P::page_Progs:
    case P::page_Settings:
    case P::page_Service:
    case P::page_Lists:
    case P::page_DateTime:
    case P::page_FailureList:
    case P::page_DisplayOptions:
    case P::page_USB:
        // Their entry actions set texts and targets only.
        RunEntryActions(currentPage);
        break;
    case P::page_Selftest:
        SetSelftestTexts();
        break;
    case P::page_MyProgs:
        ui->widget_myProgsNew->SetText(tr("Neues Programm"));
        break;
    case P::page_playProg:
        ui->widget_playProgDelete->SetText(tr("Programm löschen"));
        ui->widget_playProgChange->SetText(tr("Programm ändern"));
        break;
    default:
        break;
    }
}

void MainWindow::SetDeviceDataCaptions()
{
    QLabel* const captions[] = {ui->label_Data12, ui->label_Data22, ui->label_Data32, ui->label_Data42,
                                ui->label_Data52};
    for (int i = 0; i < 5; ++i)
        captions[i]->setText(TranslatedTitle(kDeviceDataCaptions[i]));
}

void MainWindow::SlotUnitChanged()
{
    const bool fahrenheit = sender() == ui->widget_UnitF;
    msgHandler->SetRequest(Communication::Request::Unit(fahrenheit));
    ApplyUnit(fahrenheit);
}

// The unit sent by the furnace: exactly "f" is Fahrenheit, anything else Celsius.
// The unit page checks its buttons when it is entered.
void MainWindow::SlotSetUnit(const QString& unit) { ApplyUnit(unit == QLatin1String("f")); }

// The one place the display unit changes, and with it what is held in that unit.
void MainWindow::ApplyUnit(bool fahrenheit)
{
    furnaceState->SetFahrenheit(fahrenheit);
    doorTempLimit = DoorTempLimitFor(fahrenheit);
    newProgram->SetUnitToFahrenheit(fahrenheit);
}

void MainWindow::SlotSetInitialStartup() { initialSetup = true; }

// The popup starts from the date and time the furnace last reported; before the
// furnace has reported them the labels hold no date and nothing opens.
void MainWindow::Slot_ShowTimeAdjustPopup()
{
    Popups::PopupTimeAdjust* popup = TimeAdjustPopupWidget();
    if (popup->SetDateTime(furnaceState->GetDateText(), furnaceState->GetTimeText()))
        popup->show();
}

Popups::PopupSettings* MainWindow::ResetQuestion()
{
    if (!popupSettings) {
        popupSettings = new Popups::PopupSettings(this);
        popupHost->Register(popupSettings, Popups::PopupHost::ClosesOnFurnaceCommand
                            | Popups::PopupHost::FollowsLanguage,
                            [this] { popupSettings->Translate(); });
        connect(popupSettings, &Popups::PopupSettings::SignalPopupSettingsButton, this, &MainWindow::SlotResetDeviceSettings);
    }
    return popupSettings;
}

// Built when the operator first opens it.
Popups::PopupTimeAdjust* MainWindow::TimeAdjustPopupWidget()
{
    if (!popupTimeAdjust) {
        popupTimeAdjust = new Popups::PopupTimeAdjust();
        popupHost->Register(popupTimeAdjust, Popups::PopupHost::ClosesOnFurnaceCommand
                            | Popups::PopupHost::FollowsLanguage | Popups::PopupHost::OwnedByHost,
                            [this] { popupTimeAdjust->Translate(); });
        connect(popupTimeAdjust, &Popups::PopupTimeAdjust::SignalTimeAdjust, this, &MainWindow::SlotAddTimeToRequest);
        connect(popupTimeAdjust, &Popups::PopupTimeAdjust::SignalDateAdjust, this, &MainWindow::SlotAddDateToRequest);
    }
    return popupTimeAdjust;
}

// The labels change only when the furnace sends its new date and time back.
void MainWindow::SlotAddTimeToRequest(const QString& time)
{
    msgHandler->SetRequest(Communication::Request::Time(time));
}

void MainWindow::SlotAddDateToRequest(const QString& date)
{
    msgHandler->SetRequest(Communication::Request::Date(date));
}

// Entry of the settings device data page. Back returns to the page it came from;
// from the service menu there is no way forward, from the settings menu and in
// the first-start sequence forward leads on to the settings menu.
void MainWindow::PreparePageDeviceData()
{
    // Entering the page again while it is shown keeps its origin.
    if (currentPage != P::page_DeviceData2)
        deviceDataOrigin = currentPage;
    ui->widget_fwdDeviceData2->setVisible(deviceDataOrigin != P::page_Service);
    SetDeviceDataCaptions();
}

// Factory reset, confirmed in its popup: the operator's own programs are deleted
// (each deletion asks the furnace to delete it too), the furnace resets its own
// settings, and the panel goes back to English US and Celsius. Fixed and service
// programs, date and time stay.
void MainWindow::SlotResetDeviceSettings(bool reset)
{
    if (!reset)
        return;
    QStringList ownNames;
    {
        QScopedPointer<QList<Program*>> own(
            progHandler->GetProgramListSortedByManufacturer(QStringLiteral("user")));
        for (const Program* program : qAsConst(*own))
            ownNames << program->GetName();
    }
    for (int i = ownNames.size() - 1; i >= 0; --i)
        progHandler->Slot_DeleteProgramFromList(ownNames.at(i));
    playPageProgram = nullptr; // the program page may have shown a deleted one
    LanguageButtons().at(kEnglishUS)->SetChecked(true);
    ui->widget_UnitC->SetChecked(true);
    msgHandler->SetRequest(Communication::Request::DefaultSettings());
    SlotSetLanguage(QStringLiteral("englischUS"));
    SlotSetUnit(QStringLiteral("c"));
    Statemachine(P::page_Settings);
}

} // namespace Mainwindow
} // namespace fenra
