// End to end: the first start of a new furnace. The furnace simulator announces a
// first start over a real serial line; the panel window runs in this process so
// the test can press its buttons like the operator: door insulation, self-test,
// language, unit, date and time, device data, settings menu.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "button.h"
#include "devicesettings.h"
#include "displayelement.h"
#include "iconbutton.h"
#include "ovcsimprocess.h"
#include "panelfixture.h"
#include "popupTimeAdjust.h"
#include "testenv.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace fenra;
using P = GlobalElements::Pageinterface;

class TestE2eFirstStart : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void firstStart();

private:
    static Popups::PopupTimeAdjust* visibleTimeAdjustPopup()
    {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<Popups::PopupTimeAdjust*>(top))
                if (p->isVisible())
                    return p;
        return nullptr;
    }
    static void press(GlobalElements::Button* button) { button->GetPushButtonObject()->click(); }
    static void press(GlobalElements::Iconbutton* button) { emit button->Signal_ButtonClicked(); }
};

void TestE2eFirstStart::firstStart()
{
    OvcSimProcess sim;
    if (!sim.start({"--poll-ms", "50", "--initial-start", "--lang", "deutsch", "--unit", "c", "--selftest", "pass",
                    "--set", "selftest-ms=100", "--clock", "20240615 1430", "--serialno", "SN-0815", "--quiet",
                    "ANSWER ack"}))
        QSKIP(qPrintable("simulator not available: " + sim.errorText()));

    testenv::PanelFixture fixture;
    const QString qmDir = testenv::binaryDir() + "/translations/";
    for (const QString& name : QDir(qmDir).entryList({"*.qm"}, QDir::Files))
        QVERIFY(QFile::copy(qmDir + name, fixture.devicePath("/home/pi/Downloads/translations/") + name));
    GlobalElements::DeviceSettings::setSerialPort(sim.ptyPath());
    Mainwindow::MainWindow w;
    auto* f = w.GetForm();

    // Start-up: the device data page, then the furnace asks for the door insulation.
    QVERIFY2(sim.waitForLine("^CONNECTED$", 20000) >= 0, qPrintable(sim.tail()));
    QVERIFY2(sim.waitForRequest("^guistate==1$", 20000) >= 0, qPrintable(sim.tail()));
    QCOMPARE(int(w.CurrentPage()), int(P::page_DeviceData));
    QVERIFY2(sim.waitForRequest("^lang==deutsch$", 5000) >= 0, qPrintable(sim.tail()));
    QVERIFY2(sim.waitForLine("^SEND .*insulationmissing", 20000) >= 0, qPrintable(sim.tail()));
    sim.pump(300);
    // In setup mode the device data page leaves the self-test to the insulation step.
    QVERIFY(!sim.requests().contains("redost"));

    if (f->stackedWidget_main->currentIndex() == 3) {
        // The operator confirms the insulation; the self-test follows 7 s later.
        press(f->widget_doorIsolation_accept);
        QVERIFY2(sim.waitForRequest("^insulationinsert$", 5000) >= 0, qPrintable(sim.tail()));
        QVERIFY2(sim.waitForRequest("^redost$", 15000) >= 0, qPrintable(sim.tail()));
    } else {
        // Without the insulation page the furnace opens the self-test page and runs it.
        QWARN("door insulation page not shown; the self-test is started by the furnace");
        sim.command("send guistate==2");
        QVERIFY2(sim.waitForRequest("^guistate==2$", 5000) >= 0, qPrintable(sim.tail()));
        sim.command("selftest");
    }
    // A passed self-test leads to the language page.
    QVERIFY2(sim.waitForRequest("^guistate==12$", 15000) >= 0, qPrintable(sim.tail()));
    QCOMPARE(f->stackedWidget->currentIndex(), int(P::page_LangSelect));
    QCOMPARE(f->label_Name->text(), QString("SPRACHE"));
    QVERIFY(f->widget_Lang1->isChecked());

    // Language: Spanish. The furnace stores it and sends it back once; the panel
    // does not answer its own word again.
    int mark = sim.mark();
    press(f->widget_Lang4);
    QCOMPARE(f->label_Name->text(), QString("IDIOMA"));
    QVERIFY2(sim.waitForRequest("^lang==spanisch$", 5000, mark) >= 0, qPrintable(sim.tail()));
    QVERIFY2(sim.waitForLine("^SEND .*lang==spanisch", 5000, mark) >= 0, qPrintable(sim.tail()));
    sim.pump(500);
    QCOMPARE(sim.requests(mark).count("lang==spanisch"), 1);

    // Unit: Fahrenheit.
    press(f->widget_fwdLang);
    QCOMPARE(int(w.CurrentPage()), int(P::page_UnitSelect));
    QCOMPARE(f->label_Name->text(), QString("UNIDAD DE TEMPERATURA"));
    QVERIFY(f->widget_UnitC->isChecked());
    mark = sim.mark();
    press(f->widget_UnitF);
    QVERIFY2(sim.waitForRequest("^unit==f$", 5000, mark) >= 0, qPrintable(sim.tail()));

    // Date and time: the popup starts from the furnace clock; the furnace takes the
    // new values and reports them back.
    press(f->widget_fwdUnit);
    QCOMPARE(int(w.CurrentPage()), int(P::page_DateTime));
    QCOMPARE(f->label_Date->text(), QString("15.06.2024"));
    press(f->widget_DateTimeAdjust);
    Popups::PopupTimeAdjust* popup = visibleTimeAdjustPopup();
    QVERIFY2(popup, "the date and time popup did not open");
    const QList<QPair<const char*, const char*>> entries{
        {"lineEdit_day", "2"}, {"lineEdit_month", "1"}, {"lineEdit_year", "2025"},
        {"lineEdit_hour", "8"}, {"lineEdit_minute", "9"}};
    for (const auto& e : entries) {
        auto* field = popup->findChild<QLineEdit*>(e.first);
        QVERIFY(field);
        field->setText(e.second);
    }
    mark = sim.mark();
    popup->findChild<QPushButton*>("pushButton_ok")->click();
    QVERIFY2(sim.waitForRequest("^date==20250102$", 5000, mark) >= 0, qPrintable(sim.tail()));
    QVERIFY2(sim.waitForRequest("^time==0809$", 5000, mark) >= 0, qPrintable(sim.tail()));
    QTRY_COMPARE_WITH_TIMEOUT(f->label_Date->text(), QString("02.01.2025"), testenv::scaled(5000));
    QTRY_VERIFY_WITH_TIMEOUT(f->label_Time->text().startsWith("08:"), testenv::scaled(5000));

    // Device data, forward to the settings menu.
    press(f->widget_fwdDateTime);
    QCOMPARE(int(w.CurrentPage()), int(P::page_DeviceData2));
    QVERIFY(!f->widget_fwdDeviceData2->isHidden());
    QCOMPARE(f->label_Data22->text(), QString::fromUtf8("Número de serie:"));
    QCOMPARE(f->widget_Data22->GetText().trimmed(), QString("SN-0815"));
    press(f->widget_fwdDeviceData2);
    QCOMPARE(int(w.CurrentPage()), int(P::page_Settings));
    QCOMPARE(f->label_Name->text(), QString("AJUSTES"));

    // The main menu; the furnace saw a clean conversation.
    press(f->widget_exitSettings);
    QCOMPARE(int(w.CurrentPage()), int(P::page_MainMenu));
    QVERIFY2(sim.waitForRequest("^guistate==3$", 5000) >= 0, qPrintable(sim.tail()));
    const QMap<QString, qint64> s = sim.stats();
    QVERIFY2(!s.isEmpty(), qPrintable(sim.tail()));
    QCOMPARE(s.value("wrongstatus"), 0);
    QCOMPARE(s.value("problems"), 0);
    QCOMPARE(s.value("badcrc"), 0);
}

QTEST_MAIN(TestE2eFirstStart)
#include "tst_e2e_firststart.moc"
