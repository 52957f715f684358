// The operator writes a program, marks favourites, enters the service PIN,
// changes the language and uses the USB menu, by taps alone: the real main
// window in this process, its real serial link to the furnace simulator over a
// pseudo-terminal, finger taps on the widgets the operator sees. Each case checks
// what reached the furnace, in order, and that the simulator found no fault.
#include "livepanel.h"
#include "testenv.h"
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QtTest>

using testenv::LivePanel;

class TestE2eOperatorMenus : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void writeAndSaveProgram();
    void favouriteStar();
    void servicePin();
    void languageChange();
    void usbMenu();

private:
    bool tapAll(const QStringList& names)
    {
        for (const QString& n : names) {
            if (!hands().tap(n)) {
                qWarning("no %s on %s", qPrintable(n), qPrintable(hands().shownPage()));
                return false;
            }
            panel.pump(100);
        }
        return true;
    }
    testenv::OperatorHands& hands() { return panel.hands(); }
    OvcSimProcess& sim() { return panel.sim(); }
    QString log(int from) const { return panel.sim().lines().mid(from).join('\n').right(4000); }
    // The texts of the visible text buttons of the displayed page.
    QStringList buttonTexts() const;

    LivePanel panel;
    int from = 0;
};

QStringList TestE2eOperatorMenus::buttonTexts() const
{
    QStringList out;
    QWidget* page = panel.window()->GetForm()->stackedWidget->currentWidget();
    for (QPushButton* b : page->findChildren<QPushButton*>("pushButton_title"))
        if (b->isVisible())
            out << b->text().trimmed();
    return out;
}

void TestE2eOperatorMenus::initTestCase()
{
    // A service code of the furnace's own, a stick that the furnace reports later.
    if (!panel.start({"--code", "4711", "--set", "usb-ms=300"}))
        QSKIP(qPrintable("no live panel: " + panel.errorText()));
}

void TestE2eOperatorMenus::init()
{
    QVERIFY2(panel.home(), qPrintable(hands().shownPage()));
    panel.pump(300);
    from = sim().mark();
}

void TestE2eOperatorMenus::cleanup()
{
    panel.pump(300);
    const QStringList problems = panel.problems(from);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
}

// A new program typed on the editor's number pad, previewed and named on the
// on-screen keyboard reaches the furnace once, opens on its program page and
// stands in the own programs.
void TestE2eOperatorMenus::writeAndSaveProgram()
{
    QVERIFY(tapAll({"widget_MainMenuButtonProgs", "widget_ProgsButtonNew"}));
    QVERIFY2(panel.waitForPage("page_NewProg"), qPrintable(hands().shownPage()));
    QWidget* row = hands().find("widget_tableRow1");
    QVERIFY(row);
    const QList<QPair<const char*, QString>> fields{{"lineEdit_rate", "20"}, {"lineEdit_temp", "1000"},
                                                    {"lineEdit_time", "10"}};
    for (const auto& f : fields) {
        auto* field = row->findChild<QLineEdit*>(f.first);
        QVERIFY(hands().tap(field));
        QVERIFY(hands().tap("pushButton_table_clr"));
        QVERIFY(hands().typeNumber(f.second));
        QCOMPARE(field->text(), f.second);
    }
    QVERIFY(hands().tap("widget_fwdNewProg"));
    QTRY_VERIFY_WITH_TIMEOUT(hands().find("widget_saveProgButton"), testenv::scaled(2000));
    QVERIFY(hands().find("widget_chart"));
    QVERIFY(hands().tap("widget_saveProgButton"));
    QTRY_VERIFY_WITH_TIMEOUT(hands().find("widget_keyboard"), testenv::scaled(2000));
    QVERIFY(hands().typeName("Mein1"));
    QCOMPARE(hands().find("lineEdit_saveName")->property("text").toString(), QString("Mein1"));
    QVERIFY(hands().tap(hands().find("widget_keyboard")->findChild<QWidget*>("pushButton_enter")));

    QVERIFY2(panel.waitForPage("page_playProg"), qPrintable(hands().shownPage()));
    QCOMPARE(hands().title(), QString("Mein1"));
    QVERIFY2(sim().waitForLine("^EVENT program 'Mein1' ", 5000, from) >= 0, qPrintable(log(from)));
    panel.pump(500);
    QCOMPARE(panel.actions(from),
             QStringList{"heatfile==[metainfo];name=Mein1;manufacturer=user;material=Zirkon;favorite=false;"
                         "[1];rate=20;temp=1273;hold=600;"});
    // An own program can be changed and deleted from its page.
    QVERIFY(hands().find("widget_playProgChange"));
    QVERIFY(hands().find("widget_playProgDelete"));

    QVERIFY(panel.home());
    QVERIFY(tapAll({"widget_MainMenuButtonProgs", "widget_ProgsButtonLists", "widget_ListsButtonMyProgs"}));
    QVERIFY2(hands().row("Mein1"), qPrintable(buttonTexts().join(", ")));
}

// The star of a row marks and unmarks a favourite; the favourites list follows.
void TestE2eOperatorMenus::favouriteStar()
{
    const QString name = "Schnell 1450";
    QVERIFY(tapAll({"widget_MainMenuButtonProgs", "widget_ProgsButtonLists", "widget_ListsButtonMyProgs"}));
    QVERIFY(hands().row(name));
    QVERIFY(hands().tapStar(name));
    auto* star = hands().row(name)->findChild<QPushButton*>("pushButton_fav");
    QVERIFY(star->isChecked());
    QVERIFY2(sim().waitForLine("^EVENT program '" + name + "' favourite", 5000, from) >= 0, qPrintable(log(from)));

    QVERIFY(tapAll({"widget_backMyProgs", "widget_ListsButtonHitlist"}));
    QVERIFY2(panel.waitForPage("page_MyHitlist"), qPrintable(hands().shownPage()));
    QVERIFY2(hands().row(name), qPrintable(buttonTexts().join(", ")));
    // Unmarked on the favourites list itself: the row stays, its star off, until
    // the list is entered again.
    QVERIFY(hands().tapStar(name));
    QVERIFY(hands().row(name));
    QVERIFY(!hands().row(name)->findChild<QPushButton*>("pushButton_fav")->isChecked());
    QVERIFY(tapAll({"widget_backHitlist", "widget_ListsButtonHitlist"}));
    QVERIFY2(panel.waitForPage("page_MyHitlist"), qPrintable(hands().shownPage()));
    QVERIFY2(!hands().row(name), qPrintable(buttonTexts().join(", ")));
    QVERIFY(hands().row("Speed 1500"));
    panel.pump(500);
    QCOMPARE(panel.actions(from), (QStringList{"tofavorite==" + name + ",true", "tofavorite==" + name + ",false"}));
}

// The furnace asks for the PIN page; a wrong code is refused, the furnace's code
// opens the service menu. Nothing of it goes to the furnace but the pages.
void TestE2eOperatorMenus::servicePin()
{
    sim().command("send guistate==8");
    QVERIFY2(panel.waitForPage("page_ServicePIN"), qPrintable(hands().shownPage()));
    auto* field = qobject_cast<QLineEdit*>(hands().find("lineEdit_servicePin"));
    QVERIFY(field);
    QVERIFY(hands().typePin("5917")); // the code of the device settings, not this furnace's
    QCOMPARE(hands().shownPage(), QString("page_ServicePIN"));
    QCOMPARE(field->text(), QString());
    QVERIFY(hands().tap("pushButton_pin_4"));
    QCOMPARE(field->text(), QString("*"));
    QVERIFY(hands().tap("pushButton_pin_clr"));
    QCOMPARE(field->text(), QString());
    QVERIFY(hands().typePin("4711"));
    QVERIFY2(panel.waitForPage("page_Service"), qPrintable(hands().shownPage()));
    QVERIFY(hands().find("widget_ServiceSelftest"));
    panel.pump(300);
    QCOMPARE(panel.actions(from), QStringList{});
    QVERIFY(panel.pages(from).endsWith("guistate==7"));
}

// English chosen on the language page: the furnace hears it, the panel speaks
// it at once; back to German the same way.
void TestE2eOperatorMenus::languageChange()
{
    QVERIFY(tapAll({"widget_MainMenuButtonSettings", "widget_SettingsButtonLangSelect"}));
    QVERIFY2(panel.waitForPage("page_LangSelect"), qPrintable(hands().shownPage()));
    QCOMPARE(hands().title(), QString("SPRACHE"));
    QVERIFY(hands().tap("widget_Lang2")); // English US
    QCOMPARE(hands().title(), QString("LANGUAGE"));
    QVERIFY(tapAll({"widget_backLang"}));
    QVERIFY2(buttonTexts().contains("Language"), qPrintable(buttonTexts().join(", ")));
    QVERIFY(tapAll({"widget_SettingsButtonLangSelect", "widget_Lang1"})); // Deutsch
    QCOMPARE(hands().title(), QString("SPRACHE"));
    panel.pump(500);
    QCOMPARE(panel.actions(from), (QStringList{"lang==englischUS", "lang==deutsch"}));
}

// The furnace reports a stick: the USB menu opens; saving the own programs
// sends "save", waits in a popup and reports the result.
void TestE2eOperatorMenus::usbMenu()
{
    sim().command("usb plugged");
    QVERIFY2(panel.waitForPage("page_USB"), qPrintable(hands().shownPage()));
    QVERIFY(hands().find("widget_exitUSBMenu"));
    QString shown;
    hands().answerPopup("widget_processUSBInfoOK", 10000, [&shown](QWidget* popup) {
        for (QTextEdit* t : popup->findChildren<QTextEdit*>())
            if (t->isVisible())
                shown += t->toPlainText();
    });
    QVERIFY(hands().tap("widget_USBMenuSaveMyProgs"));
    QVERIFY(hands().answered());
    QVERIFY2(shown.contains("Erfolgreich."), qPrintable(shown));
    QVERIFY2(sim().waitForLine("^EVENT USB save done", 0, from) >= 0, qPrintable(log(from)));
    // The menu is free again.
    QVERIFY(hands().find("widget_exitUSBMenu"));
    QCOMPARE(panel.actions(from), QStringList{"save"});
    sim().command("usb unplugged");
    QVERIFY2(panel.waitForPage("page_MainMenu"), qPrintable(hands().shownPage()));
}

QTEST_MAIN(TestE2eOperatorMenus)
#include "tst_e2e_operator_menus.moc"
