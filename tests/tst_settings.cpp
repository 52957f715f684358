// Settings pages: language and unit from the furnace and from the operator,
// date and time, device data, factory reset.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "button.h"
#include "displayelement.h"
#include "iconbutton.h"
#include "message_handler.h"
#include "panelfixture.h"
#include "popupSettings.h"
#include "popupTimeAdjust.h"
#include "program.h"
#include "program_handler.h"
#include "testenv.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QtTest>

using namespace fenra;
using P = GlobalElements::Pageinterface;

namespace {
constexpr const char* kTitleContext = "fenra::MainWindow::MainWindow";

QString title(const char* source)
{
    return QCoreApplication::translate(kTitleContext, source);
}
} // namespace

class TestSettings : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void languageFromFurnace_data();
    void languageFromFurnace();
    void sameLanguageTwiceFromFurnace();
    void languageButtons();
    void languagesTheFurnaceSetsAreNamed();
    void editorTitleFollowsTheLanguage();
    void missingTranslationFile();
    void runTimeTextsSurviveLanguageChange();
    void pageOnScreenRelabelled_data();
    void pageOnScreenRelabelled();
    void licenseButtonTranslated();
    void leaveForAnOlderUpdate();
    void unitFromFurnace_data();
    void unitFromFurnace();
    void unitButtons();
    void dateAndTime();
    void deviceDataPage();
    void factoryReset_data();
    void factoryReset();
    void factoryResetThroughPopup();

private:
    QStringList takeRequests()
    {
        const QStringList r = w->GetMessageHandler()->Requests();
        w->GetMessageHandler()->ResetRequest();
        return r;
    }
    QStringList requestsWithout(const QString& prefix)
    {
        QStringList out;
        for (const QString& r : takeRequests())
            if (!r.startsWith(prefix))
                out << r;
        return out;
    }
    QList<GlobalElements::Button*> langButtons() const
    {
        auto* f = w->GetForm();
        return {f->widget_Lang1, f->widget_Lang2, f->widget_Lang3,  f->widget_Lang4,
                f->widget_Lang5, f->widget_Lang6, f->widget_Lang7,  f->widget_Lang8,
                f->widget_Lang9, f->widget_Lang10, f->widget_Lang11, f->widget_Lang12};
    }
    int checkedLanguage() const
    {
        const auto buttons = langButtons();
        int found = -1;
        for (int i = 0; i < buttons.size(); ++i)
            if (buttons.at(i)->isChecked()) {
                if (found >= 0)
                    return -2; // more than one
                found = i;
            }
        return found;
    }
    // The date and time popup has no parent and outlives its window: take the one
    // created with this test's window.
    static QList<Popups::PopupTimeAdjust*> timeAdjustPopups()
    {
        QList<Popups::PopupTimeAdjust*> found;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<Popups::PopupTimeAdjust*>(top))
                found << p;
        return found;
    }
    Popups::PopupTimeAdjust* timeAdjustPopup() const
    {
        for (Popups::PopupTimeAdjust* p : timeAdjustPopups())
            if (!earlierPopups.contains(p))
                return p;
        return nullptr;
    }
    // (the popup is built when it is first opened)
    bool timeAdjustShown() const
    {
        const Popups::PopupTimeAdjust* p = timeAdjustPopup();
        return p && p->isVisible();
    }
    void furnaceDateTime(const QString& date, const QString& time)
    {
        emit w->GetMessageHandler()->SignalDate(date);
        emit w->GetMessageHandler()->SignalTime(time);
    }
    void start()
    {
        emit w->GetMessageHandler()->SignalOvenConnected(P::page_DeviceData);
        takeRequests();
    }

    QString qmDir;
    QList<Popups::PopupTimeAdjust*> earlierPopups;
    testenv::PanelFixture* fixture = nullptr;
    Mainwindow::MainWindow* w = nullptr;
};

void TestSettings::initTestCase()
{
    qmDir = testenv::binaryDir() + "/translations";
    QVERIFY2(QFile::exists(qmDir + "/translation_es.qm"), qPrintable("translations not built in " + qmDir));
}

void TestSettings::init()
{
    fixture = new testenv::PanelFixture;
    const QString target = fixture->devicePath("/home/pi/Downloads/translations/");
    for (const QString& name : QDir(qmDir).entryList({"*.qm"}, QDir::Files))
        QVERIFY(QFile::copy(qmDir + "/" + name, target + name));
    earlierPopups = timeAdjustPopups();
    w = new Mainwindow::MainWindow;
    takeRequests();
}

void TestSettings::cleanup()
{
    delete w;
    w = nullptr;
    delete fixture;
    fixture = nullptr;
}

void TestSettings::languageFromFurnace_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("languageTitle");
    QTest::newRow("german") << "deutsch" << 0 << "Sprache";
    QTest::newRow("spanish") << "spanisch" << 3 << "Idioma";
    // Hidden on the page, but the furnace may set it.
    QTest::newRow("chinese, hidden") << "chinesisch" << 10 << "语言";
    QTest::newRow("russian, hidden") << "russisch" << 9 << "Язык";
    // A word outside the table loads English US and is sent back as it came.
    QTest::newRow("misspelt") << "englishUS" << 1 << "Language";
    QTest::newRow("wrong case") << "Spanisch" << 1 << "Language";
    QTest::newRow("path in the word") << "../../etc/passwd" << 1 << "Language";
}

void TestSettings::languageFromFurnace()
{
    QFETCH(QString, word);
    QFETCH(int, button);
    QFETCH(QString, languageTitle);
    w->SlotSetLanguage(word);
    QCOMPARE(checkedLanguage(), button);
    QCOMPARE(title("Sprache"), languageTitle);
    QCOMPARE(takeRequests(), QStringList{"lang==" + word});
}

void TestSettings::sameLanguageTwiceFromFurnace()
{
    w->SlotSetLanguage("italienisch");
    QCOMPARE(takeRequests(), QStringList{"lang==italienisch"});
    // The furnace repeats the word it was sent: nothing happens.
    emit w->GetMessageHandler()->SignalSetLanguage("italienisch");
    QVERIFY(takeRequests().isEmpty());
    QCOMPARE(title("Einstellungen"), QString("Impostazioni"));
    // The first German word after the start is applied like any other.
    w->SlotSetLanguage("deutsch");
    QCOMPARE(takeRequests(), QStringList{"lang==deutsch"});
    w->SlotSetLanguage("deutsch");
    QVERIFY(takeRequests().isEmpty());
    QCOMPARE(checkedLanguage(), 0);
}

void TestSettings::languageButtons()
{
    auto* f = w->GetForm();
    // The page offers six languages; all twelve carry their native names.
    w->Statemachine(P::page_LangSelect);
    const QList<int> offered{0, 1, 3, 4, 5, 8};
    for (int i = 0; i < 12; ++i)
        QCOMPARE(!langButtons().at(i)->isHidden(), offered.contains(i));
    QCOMPARE(f->widget_Lang10->text().trimmed(), QString::fromUtf8("Pусский"));
    QCOMPARE(checkedLanguage(), 0);
    takeRequests();

    // Choosing the language already shown loads and sends it again.
    f->widget_Lang1->GetPushButtonObject()->click();
    QCOMPARE(takeRequests(), QStringList{"lang==deutsch"});
    f->widget_Lang1->GetPushButtonObject()->click();
    QCOMPARE(takeRequests(), QStringList{"lang==deutsch"});

    // A label with a blank inside ("English US") is found.
    f->widget_Lang2->GetPushButtonObject()->click();
    QCOMPARE(takeRequests(), QStringList{"lang==englischUS"});
    QCOMPARE(checkedLanguage(), 1);
    QCOMPARE(f->label_Name->text(), QString("LANGUAGE"));

    f->widget_Lang5->GetPushButtonObject()->click();
    QCOMPARE(takeRequests(), QStringList{"lang==franzoesisch"});
    QCOMPARE(checkedLanguage(), 4);
    QCOMPARE(f->label_Name->text(), QString("LANGUE"));

    // The furnace echoing the choice changes nothing.
    w->SlotSetLanguage("franzoesisch");
    QVERIFY(takeRequests().isEmpty());

    // The setup chain goes on in the new language.
    w->SlotFwdButtonClicked();
    QCOMPARE(f->label_Name->text(), QString::fromUtf8("UNITÉ DE TEMPÉRATURE"));
}

// The page offers six languages; when the furnace has set one of the others no
// button is checked, and the page says in words which language is active. Every
// language is named in its own words.
void TestSettings::languagesTheFurnaceSetsAreNamed()
{
    auto* f = w->GetForm();
    const QStringList names{"Deutsch", "English US", "English UK", "Español", "Français", "Italiano",
                            QString::fromUtf8("日本語"), QString::fromUtf8("한국어"), QString::fromUtf8("Português"),
                            QString::fromUtf8("Pусский"), QString::fromUtf8("简体中文"), QString::fromUtf8("繁體中文")};
    for (int i = 0; i < 12; ++i)
        QCOMPARE(langButtons().at(i)->text().trimmed(), names.at(i));

    const struct
    {
        const char* word;
        int button;
        const char* said; // empty: the page says nothing
    } cases[] = {
        {"chinesisch", 10, "当前语言：简体中文"},
        {"japanisch", 6, "現在の言語：日本語"},
        {"russisch", 9, "Текущий язык: Pусский"},
        {"englischUK", 2, "Active language: English UK"},
        {"spanisch", 3, ""},
        {"taiwanesisch", 11, "目前語言：繁體中文"},
        {"deutsch", 0, ""},
    };
    w->Statemachine(P::page_LangSelect);
    for (const auto& c : cases) {
        w->SlotSetLanguage(c.word);
        QCOMPARE(checkedLanguage(), c.button);
        QCOMPARE(langButtons().at(c.button)->isHidden(), !QString(c.said).isEmpty());
        QCOMPARE(f->label_activeLanguage->isHidden(), QString(c.said).isEmpty());
        if (*c.said)
            QCOMPARE(f->label_activeLanguage->text(), QString::fromUtf8(c.said));
    }
    // Chosen on the page, an offered language is checked there: nothing to say.
    w->SlotSetLanguage("koreanisch");
    QVERIFY(!f->label_activeLanguage->isHidden());
    f->widget_Lang5->GetPushButtonObject()->click();
    QVERIFY(f->label_activeLanguage->isHidden());
}

// The editor of a new program shows its title in the language just chosen, as
// every other page does; the editor of a stored program keeps the program's name.
void TestSettings::editorTitleFollowsTheLanguage()
{
    auto* f = w->GetForm();
    start();
    w->SlotSetLanguage("deutsch");
    w->Statemachine(P::page_Progs);
    f->widget_ProgsButtonNew->GetPushButtonObject()->click();
    QCOMPARE(int(w->CurrentPage()), int(P::page_NewProg));
    QCOMPARE(f->label_Name->text(), QString("NEUES PROGRAMM"));
    w->SlotSetLanguage("franzoesisch");
    QCOMPARE(f->label_Name->text(), QString("NOUVEAU PROGRAMME"));
    w->SlotSetLanguage("spanisch");
    QCOMPARE(f->label_Name->text(), QString("NUEVO PROGRAMA"));
}

void TestSettings::missingTranslationFile()
{
    auto* f = w->GetForm();
    w->SlotSetLanguage("spanisch");
    takeRequests();
    const QString file = fixture->devicePath("/home/pi/Downloads/translations/translation_it.qm");
    const QString aside = file + ".aside";
    QVERIFY(QFile::rename(file, aside));

    w->SlotSetLanguage("italienisch");
    // Nothing sent, the German source texts show, the attempt's button is checked.
    QVERIFY(takeRequests().isEmpty());
    QCOMPARE(title("Sprache"), QString("Sprache"));
    QCOMPARE(checkedLanguage(), 5);
    // The same word is tried again; the previous language was not kept either.
    f->widget_Lang6->GetPushButtonObject()->click();
    QVERIFY(takeRequests().isEmpty());
    QCOMPARE(f->label_Name->text(), QString("SPRACHE"));

    QVERIFY(QFile::rename(aside, file));
    w->SlotSetLanguage("italienisch");
    QCOMPARE(takeRequests(), QStringList{"lang==italienisch"});
    QCOMPARE(title("Sprache"), QString("Lingua"));
}

// Texts the program sets while running (date, time, clock, temperature, title,
// device data) are kept over a language change; the date and time page can still
// be adjusted at once.
void TestSettings::runTimeTextsSurviveLanguageChange()
{
    auto* f = w->GetForm();
    auto* mh = w->GetMessageHandler();
    emit mh->SignalSerialNumber("SN-4711");
    emit mh->SignalOperatingHours("1234");
    start();
    furnaceDateTime("15.06.2024", "14:30");
    f->widget_temp->setText("1200 °C");
    w->Statemachine(P::page_Settings);
    w->Statemachine(P::page_DeviceData2);
    w->Statemachine(P::page_DateTime);

    // from the furnace, with the date and time page shown
    w->SlotSetLanguage("spanisch");
    QCOMPARE(f->label_Date->text(), QString("15.06.2024"));
    QCOMPARE(f->label_Time->text(), QString("14:30"));
    QCOMPARE(f->widget_time->text(), QString("14:30"));
    QCOMPARE(f->widget_temp->text(), QString("1200 °C"));
    QCOMPARE(f->label_Name->text(), QString("FECHA Y HORA"));
    QCOMPARE(f->label_Data22->text(), QString::fromUtf8("Número de serie:"));
    QCOMPARE(f->label_Data2->text(), QString::fromUtf8("Número de serie:"));
    QCOMPARE(f->widget_Data2->GetText().trimmed(), QString("SN-4711"));
    QCOMPARE(f->widget_Data52->GetText().trimmed(), QString("1234"));

    QVERIFY(!timeAdjustShown());
    f->widget_DateTimeAdjust->GetPushButtonObject()->click();
    QVERIFY(timeAdjustShown());
    timeAdjustPopup()->hide();

    // from the language page
    w->Statemachine(P::page_LangSelect);
    f->widget_Lang9->GetPushButtonObject()->click();
    QCOMPARE(f->label_Name->text(), QString("IDIOMA"));
    QCOMPARE(f->label_Date->text(), QString("15.06.2024"));
    QCOMPARE(f->label_Time->text(), QString("14:30"));
    w->Statemachine(P::page_DateTime);
    f->widget_DateTimeAdjust->GetPushButtonObject()->click();
    QVERIFY(timeAdjustShown());
    timeAdjustPopup()->hide();
}

void TestSettings::pageOnScreenRelabelled_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("japanese");
    QTest::newRow("main menu") << int(P::page_MainMenu) << "widget_MainMenuButtonSettings" << "設定";
    QTest::newRow("service") << int(P::page_Service) << "widget_ServiceSelftest" << "システムテスト";
    QTest::newRow("service, license") << int(P::page_Service) << "widget_LicenseButton" << "ライセンス";
    QTest::newRow("self-test") << int(P::page_Selftest) << "widget_redoSelftest" << "テストを再実行";
    QTest::newRow("USB menu") << int(P::page_USB) << "widget_USBMenuBackup" << "データバックアップ";
    QTest::newRow("own programs") << int(P::page_MyProgs) << "widget_myProgsNew" << "新規プログラム";
}

// A language commanded by the furnace relabels the page on screen at once, title
// and buttons alike.
void TestSettings::pageOnScreenRelabelled()
{
    QFETCH(int, page);
    QFETCH(QString, button);
    QFETCH(QString, japanese);
    auto* target = w->findChild<GlobalElements::Button*>(button);
    QVERIFY(target);
    start();
    // German as the furnace sets it (its file may spell a text otherwise than the source).
    w->GetMessageHandler()->HandleMessage(testenv::furnaceMessage({"lang==deutsch"}));
    w->GetMessageHandler()->HandleMessage(testenv::furnaceMessage({"guistate==" + QString::number(page)}));
    QCOMPARE(w->GetForm()->stackedWidget->currentIndex(), page);
    const QString germanTitle = w->GetForm()->label_Name->text();
    const QString germanText = target->text();

    w->GetMessageHandler()->HandleMessage(testenv::furnaceMessage({"lang==japanisch"}));
    QCOMPARE(w->GetForm()->stackedWidget->currentIndex(), page);
    QCOMPARE(target->text().trimmed(), japanese);
    QVERIFY(w->GetForm()->label_Name->text() != germanTitle);
    // Back to German, still on the same page.
    w->GetMessageHandler()->HandleMessage(testenv::furnaceMessage({"lang==deutsch"}));
    QCOMPARE(target->text(), germanText);
    QCOMPARE(w->GetForm()->label_Name->text(), germanTitle);
}

// "Lizenz" follows the language like the other buttons of the service page.
void TestSettings::licenseButtonTranslated()
{
    auto* f = w->GetForm();
    start();
    w->Statemachine(P::page_MainMenu);
    w->SlotSetLanguage("spanisch");
    QTest::mouseClick(f->widget_MainMenuButtonService->GetPushButtonObject(), Qt::LeftButton);
    QCOMPARE(f->stackedWidget->currentIndex(), int(P::page_Service));
    QCOMPARE(f->widget_LicenseButton->text().trimmed(), QString("Licencia"));
}

// The service technician allows the next update to be an older version: the
// mark the unpack script looks for is there while the button shows it, a second
// tap takes it back, the button shows what is on the disk when the page opens
// (the script takes the mark with the update), and a restart of the panel
// takes a leave that was not used.
void TestSettings::leaveForAnOlderUpdate()
{
    auto* f = w->GetForm();
    const QString mark = fixture->devicePath("/home/pi/Downloads/update_allow_older");
    start();
    w->Statemachine(P::page_Service);
    auto* leave = f->widget_ServiceAllowOlder;
    QCOMPARE(leave->text().trimmed(), QString("Downgrade erlauben"));
    QVERIFY(!leave->isChecked());
    auto tap = [&] { QTest::mouseClick(leave->GetPushButtonObject(), Qt::LeftButton); };
    tap();
    QVERIFY(leave->isChecked());
    QVERIFY(QFile::exists(mark));
    tap();
    QVERIFY(!leave->isChecked());
    QVERIFY(!QFile::exists(mark));
    tap();
    QVERIFY(QFile::remove(mark)); // the unpack script took it with an update
    w->Statemachine(P::page_MainMenu);
    w->Statemachine(P::page_Service);
    QVERIFY(!leave->isChecked());
    tap();
    QVERIFY(QFile::exists(mark));
    delete w;
    w = new Mainwindow::MainWindow;
    QVERIFY(!QFile::exists(mark));

    // A folder or a link in its place is no leave the button could show, and a
    // restart takes it as it takes a leave (the link's target stays).
    const QString target = fixture->devicePath("/home/pi/allowed");
    QVERIFY(testenv::writeFile(target, "allowed\n"));
    for (const QString& odd : {"folder", "link"}) {
        if (odd == "folder")
            QVERIFY(QDir().mkpath(mark + "/inside"));
        else
            QVERIFY(QFile::link(target, mark));
        f = w->GetForm();
        w->Statemachine(P::page_MainMenu);
        w->Statemachine(P::page_Service);
        QVERIFY2(!f->widget_ServiceAllowOlder->isChecked(), qPrintable(odd));
        delete w;
        w = new Mainwindow::MainWindow;
        QVERIFY2(!QFileInfo(mark).exists() && !QFileInfo(mark).isSymLink(), qPrintable(odd));
    }
    QVERIFY(QFile::exists(target));
}

void TestSettings::unitFromFurnace_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("fahrenheit");
    QTest::newRow("f") << "f" << true;
    QTest::newRow("c") << "c" << false;
    QTest::newRow("capital F") << "F" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("f with blank") << "f " << false;
}

void TestSettings::unitFromFurnace()
{
    QFETCH(QString, value);
    QFETCH(bool, fahrenheit);
    auto* f = w->GetForm();
    // Start from the opposite unit so that every row shows a change.
    w->SlotSetUnit(fahrenheit ? "c" : "f");
    emit w->GetMessageHandler()->SignalSetUnit(value);
    QVERIFY(takeRequests().isEmpty());
    w->Statemachine(P::page_UnitSelect);
    QCOMPARE(f->widget_UnitF->isChecked(), fahrenheit);
    QCOMPARE(f->widget_UnitC->isChecked(), !fahrenheit);
}

void TestSettings::unitButtons()
{
    auto* f = w->GetForm();
    QCOMPARE(f->widget_UnitC->text().trimmed(), QString::fromUtf8("°C"));
    QCOMPARE(f->widget_UnitF->text().trimmed(), QString::fromUtf8("°F"));
    QVERIFY(f->widget_UnitC->isChecked());
    w->Statemachine(P::page_UnitSelect);
    takeRequests();
    f->widget_UnitF->GetPushButtonObject()->click();
    QVERIFY(f->widget_UnitF->isChecked() && !f->widget_UnitC->isChecked());
    // A click on the unit already chosen sends it again.
    f->widget_UnitF->GetPushButtonObject()->click();
    f->widget_UnitC->GetPushButtonObject()->click();
    QCOMPARE(takeRequests(), (QStringList{"unit==f", "unit==f", "unit==c"}));
    QVERIFY(!f->widget_UnitF->isChecked() && f->widget_UnitC->isChecked());
}

void TestSettings::dateAndTime()
{
    auto* f = w->GetForm();
    start();
    w->Statemachine(P::page_DateTime);
    takeRequests();

    // Before the furnace has sent date and time the adjust button opens nothing.
    QCOMPARE(f->label_Date->text(), QString("TextLabel"));
    f->widget_DateTimeAdjust->GetPushButtonObject()->click();
    QVERIFY(!timeAdjustShown());
    // Texts that do not split into date and time parts open nothing either.
    furnaceDateTime("15-06-2024", "14:30");
    f->widget_DateTimeAdjust->GetPushButtonObject()->click();
    QVERIFY(!timeAdjustShown());

    furnaceDateTime("15.06.2024", "14:30");
    f->widget_DateTimeAdjust->GetPushButtonObject()->click();
    QVERIFY(timeAdjustShown());
    auto* popup = timeAdjustPopup();
    QCOMPARE(popup->CurrentDateTime(), (QStringList{"15", "06", "2024", "14", "30"}));
    auto* ok = popup->findChild<QPushButton*>("pushButton_ok");
    QVERIFY(ok);
    ok->click();
    QVERIFY(!popup->isVisible());
    QCOMPARE(takeRequests(), (QStringList{"date==20240615", "time==1430"}));
    // The labels wait for the furnace.
    QCOMPARE(f->label_Date->text(), QString("15.06.2024"));

    // The requests carry the popup's texts unchanged.
    emit popup->SignalDateAdjust("20250202");
    emit popup->SignalTimeAdjust("0905");
    QCOMPARE(takeRequests(), (QStringList{"date==20250202", "time==0905"}));
}

void TestSettings::deviceDataPage()
{
    auto* f = w->GetForm();
    start();
    // from the service menu: no way forward, back to the service menu
    w->Statemachine(P::page_Service);
    w->Statemachine(P::page_DeviceData2);
    QVERIFY(f->widget_fwdDeviceData2->isHidden());
    QCOMPARE(f->label_Data12->text(), QString("Typ + Baureihe:"));
    QCOMPARE(f->label_Data52->text(), QString("Betriebsstunden:"));
    // The furnace commanding the page that is shown keeps where it came from.
    emit w->GetMessageHandler()->SignalGuiState("15");
    QVERIFY(f->widget_fwdDeviceData2->isHidden());
    w->SlotBackButtonClicked();
    QCOMPARE(int(w->CurrentPage()), int(P::page_Service));

    // from the settings menu: forward leads back to the settings menu
    w->Statemachine(P::page_Settings);
    w->SlotSetLanguage("englischUK");
    w->Statemachine(P::page_DeviceData2);
    QVERIFY(!f->widget_fwdDeviceData2->isHidden());
    QCOMPARE(f->label_Data32->text(), QString("Hardware version:"));
    w->SlotFwdButtonClicked();
    QCOMPARE(int(w->CurrentPage()), int(P::page_Settings));
    w->Statemachine(P::page_DeviceData2);
    w->SlotBackButtonClicked();
    QCOMPARE(int(w->CurrentPage()), int(P::page_DateTime));
}

void TestSettings::factoryReset_data()
{
    QTest::addColumn<QStringList>("ownPrograms");
    QTest::addColumn<QString>("languageBefore");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("no own programs") << QStringList() << "spanisch"
                                     << QStringList{"defaultsettings", "lang==englischUS"};
    QTest::newRow("three own programs")
        << QStringList{"Alpha", "Beta", "Gamma"} << "spanisch"
        << QStringList{"hpdelete==Gamma", "hpdelete==Beta", "hpdelete==Alpha", "defaultsettings", "lang==englischUS"};
    // English US already: the language is neither loaded nor sent again.
    QTest::newRow("already english") << QStringList{"Alpha"} << "englischUS"
                                     << QStringList{"hpdelete==Alpha", "defaultsettings"};
}

void TestSettings::factoryReset()
{
    QFETCH(QStringList, ownPrograms);
    QFETCH(QString, languageBefore);
    QFETCH(QStringList, expected);
    auto* f = w->GetForm();
    auto* store = w->GetProgramStore();
    start();
    store->Slot_AddReceivedProgram(new GlobalElements::Program("Fixed", "Zirkon", {{10, 1500, 60}}, "Acme", true));
    for (const QString& name : ownPrograms)
        store->Slot_AddReceivedProgram(new GlobalElements::Program(name, "Zirkon", {{10, 900, 5}}, "user", false));
    w->SlotSetLanguage(languageBefore);
    w->SlotSetUnit("f");
    w->Statemachine(P::page_Settings);
    takeRequests();

    w->SlotResetDeviceSettings(false);
    QVERIFY(takeRequests().isEmpty());
    QCOMPARE(store->GetProgramList()->size(), ownPrograms.size() + 1);

    w->SlotResetDeviceSettings(true);
    QCOMPARE(requestsWithout("guistate=="), expected);
    QCOMPARE(store->GetProgramList()->size(), 1);
    QVERIFY(store->GetProgramByName("Fixed"));
    QCOMPARE(checkedLanguage(), 1);
    QCOMPARE(title("Einstellungen"), QString("Settings"));
    QCOMPARE(int(w->CurrentPage()), int(P::page_Settings));
    QCOMPARE(f->label_Name->text(), QString("SETTINGS"));
    w->Statemachine(P::page_UnitSelect);
    QVERIFY(f->widget_UnitC->isChecked() && !f->widget_UnitF->isChecked());
}

void TestSettings::factoryResetThroughPopup()
{
    auto* f = w->GetForm();
    auto* store = w->GetProgramStore();
    start();
    store->Slot_AddReceivedProgram(new GlobalElements::Program("Mine", "Zirkon", {{10, 900, 5}}, "user", false));
    w->Statemachine(P::page_Settings);
    takeRequests();
    // Cancel, then confirm; the modal popup (built when first asked) is
    // answered from the event loop.
    for (const char* answer : {"pushButton_XPopup", "pushButton_OKPopup"}) {
        bool answered = false;
        QTimer::singleShot(0, w, [&] {
            auto* popup = w->findChild<Popups::PopupSettings*>();
            if (!popup)
                return;
            if (auto* b = popup->findChild<QPushButton*>(answer)) {
                answered = !popup->isHidden();
                b->click();
            }
            if (!popup->isHidden())
                popup->reject();
        });
        f->widget_SettingsButtonDeviceReset->GetPushButtonObject()->click();
        QVERIFY(answered);
        if (QByteArray(answer) == "pushButton_XPopup")
            QVERIFY(takeRequests().isEmpty());
    }
    QCOMPARE(requestsWithout("guistate=="), (QStringList{"hpdelete==Mine", "defaultsettings", "lang==englischUS"}));
}

QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
