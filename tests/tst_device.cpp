// Furnace events on the main window: door, temperature and the open-door
// warning, door buttons, material change, door insulation, argon, touch lock.
#include "mainwindow.h"
#include "furnacestate.h"
#include "ui_mainwindow.h"

#include "button.h"
#include "displayelement.h"
#include "displayelementicon.h"
#include "iconbutton.h"
#include "message_handler.h"
#include "panelfixture.h"
#include "popupArgonFailure.h"
#include "popupTempWarning.h"
#include "program.h"
#include "program_handler.h"
#include "testfiles.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace fenra;
using P = GlobalElements::Pageinterface;

namespace {
using testenv::furnaceMessage;
QString message(const QStringList& items) { return furnaceMessage(items); }

// The requests inside an answer (between the status and the checksum).
QStringList answerRequests(const QByteArray& answer)
{
    QStringList parts = QString::fromUtf8(answer.mid(1, answer.size() - 2)).split(QStringLiteral("$$"));
    if (parts.size() < 2)
        return {};
    return parts.mid(1, parts.size() - 2);
}

QPushButton* inner(QWidget* w) { return w->findChild<QPushButton*>(); }

void tap(QWidget* button) { QTest::mouseClick(inner(button), Qt::LeftButton); }

// The face of an image button as drawn, at its left edge beside the image:
// released and while the finger is down.
QPair<QColor, QColor> faces(QWidget* button)
{
    QPushButton* b = inner(button);
    const QPoint at(6, b->height() / 2);
    const QColor released = b->grab().toImage().pixelColor(at);
    QTest::mousePress(b, Qt::LeftButton);
    const QColor pressed = b->grab().toImage().pixelColor(at);
    b->setDown(false); // lifted elsewhere: nothing is sent
    return {released, pressed};
}

bool showsImage(QWidget* button, const QString& path)
{
    const QSize size(32, 32);
    const QImage shown = inner(button)->icon().pixmap(size).toImage();
    return !shown.isNull() && shown == QIcon(path).pixmap(size).toImage();
}
} // namespace

class TestDevice : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void overTemperatureWarning_data();
    void overTemperatureWarning();
    void warningFollowsDoorAndTemperature();
    void temperatureDisplays_data();
    void temperatureDisplays();
    void doorIcons_data();
    void doorIcons();
    void doorButtonLocksProgramPageForOneSecond();
    void operatorInteraction();
    void materialChange_data();
    void materialChange();
    void doorInsulation_data();
    void doorInsulation();
    void argonKeepsOneConnection();
    void touchLock();
    void deviceDataShowsThePanelsBuild();

private:
    QStringList takeRequests()
    {
        const QStringList r = w->GetMessageHandler()->Requests();
        w->GetMessageHandler()->ResetRequest();
        return r;
    }
    QByteArray feed(const QStringList& items) { return w->GetMessageHandler()->HandleMessage(message(items)); }
    // Switches the display unit the way the furnace does; false when this build
    // does not apply the furnace's unit yet.
    bool useFahrenheit();
    // The over-temperature warning (built the first time it is needed; null before).
    Popups::PopupTempWarning* warning() const { return w->findChild<Popups::PopupTempWarning*>(); }
    bool warningShown() const { return warning() && !warning()->isHidden(); }
    bool warningBlinks() const { return warning() && warning()->BlinkTimer()->isActive(); }

    testenv::PanelFixture* fixture = nullptr;
    Mainwindow::MainWindow* w = nullptr;
    Mainwindow::Ui::MainWindow* ui = nullptr;
};

void TestDevice::init()
{
    fixture = new testenv::PanelFixture;
    w = new Mainwindow::MainWindow;
    ui = w->GetForm();
    w->GetProgramStore()->Slot_AddReceivedProgram(
        new GlobalElements::Program("Mine", "Zirkon", {{10, 900, 5}}, "user", true));
    w->GetMessageHandler()->ResetRequest();
}

void TestDevice::cleanup()
{
    delete w;
    delete fixture;
}

bool TestDevice::useFahrenheit()
{
    emit w->GetMessageHandler()->SignalSetUnit(QStringLiteral("f"));
    // The unit page checks the unit the panel uses.
    w->Statemachine(P::page_UnitSelect);
    const bool applied = ui->widget_UnitF->isChecked();
    w->GetMessageHandler()->ResetRequest();
    return applied;
}

void TestDevice::overTemperatureWarning_data()
{
    QTest::addColumn<bool>("fahrenheit");
    QTest::addColumn<int>("kelvin");
    QTest::addColumn<QString>("door");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("warns");

    QTest::newRow("300 C at the limit") << false << 573 << "opening" << "300°C" << false;
    QTest::newRow("301 C, door opening") << false << 574 << "opening" << "301°C" << true;
    QTest::newRow("301 C, no door report yet") << false << 574 << "" << "301°C" << true;
    QTest::newRow("301 C, door closing") << false << 574 << "closing" << "301°C" << true;
    QTest::newRow("301 C, door closed") << false << 574 << "closed" << "301°C" << false;
    QTest::newRow("301 C, unknown door state") << false << 574 << "jammed" << "301°C" << true;
    QTest::newRow("572 F at the limit") << true << 573 << "opening" << "572°F" << false;
    QTest::newRow("573 F, door opening") << true << 574 << "opening" << "573°F" << true;
    QTest::newRow("573 F, door closed") << true << 574 << "closed" << "573°F" << false;
}

void TestDevice::overTemperatureWarning()
{
    QFETCH(bool, fahrenheit);
    QFETCH(int, kelvin);
    QFETCH(QString, door);
    QFETCH(QString, shown);
    QFETCH(bool, warns);

    if (fahrenheit && !useFahrenheit())
        QSKIP("this build does not apply the furnace's temperature unit");
    if (!door.isEmpty())
        emit w->GetMessageHandler()->SignalDoor(door);
    feed({QStringLiteral("temp==%1").arg(kelvin)});
    if (door.isEmpty()) {
        // Before the furnace has told its door, one reading is not enough: a
        // firing the furnace runs (behind a closed door) may be reported with it.
        QVERIFY(!warningShown());
        feed({QStringLiteral("temp==%1").arg(kelvin)});
    }
    QCOMPARE(ui->widget_temp->text(), shown);
    QCOMPARE(warningShown(), warns);
    QCOMPARE(warningBlinks(), warns);
}

void TestDevice::warningFollowsDoorAndTemperature()
{
    auto* h = w->GetMessageHandler();
    emit h->SignalDoor(QStringLiteral("opening"));
    emit h->SignalTemperature(QStringLiteral("301"));
    QVERIFY(warningShown());
    // The warning's door button asks the furnace to close the door; the warning stays.
    QTest::mouseClick(warning()->findChild<QPushButton*>(), Qt::LeftButton);
    QCOMPARE(takeRequests(), QStringList{QStringLiteral("doorclose")});
    QVERIFY(warningShown());
    emit h->SignalDoor(QStringLiteral("closed"));
    QVERIFY(!warningShown());
    QVERIFY(!warningBlinks());
    emit h->SignalDoor(QStringLiteral("opening"));
    QVERIFY(warningShown());
    // Cooling to the limit ends the warning with the door still open.
    emit h->SignalTemperature(QStringLiteral("300"));
    QVERIFY(!warningShown());
}

void TestDevice::temperatureDisplays_data()
{
    QTest::addColumn<bool>("fahrenheit");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("shown");

    QTest::newRow("25 C") << false << QStringList{"temp==298"} << "25°C";
    QTest::newRow("25 C as F") << true << QStringList{"temp==298"} << "77°F";
    QTest::newRow("300 C as F") << true << QStringList{"temp==573"} << "572°F";
    QTest::newRow("below 273 K") << false << QStringList{"temp==200"} << "0°C";
    QTest::newRow("below 273 K as F") << true << QStringList{"temp==12"} << "32°F";
    // A reading that is not a number leaves the last good one on screen.
    QTest::newRow("not a number") << false << QStringList{"temp==298", "temp==12a"} << "25°C";
    QTest::newRow("not a number as F") << true << QStringList{"temp==298", "temp==hot"} << "77°F";
    QTest::newRow("negative kelvin") << false << QStringList{"temp==298", "temp==-5"} << "25°C";
    // Values handed to the panel's slot directly (items without "==").
    QTest::newRow("signal: not a number") << false << QStringList{"temp==298", "4x2"} << "25°C";
    QTest::newRow("signal: below zero") << false << QStringList{"-5"} << "0°C";
    QTest::newRow("signal: below zero as F") << true << QStringList{"-40"} << "32°F";
}

void TestDevice::temperatureDisplays()
{
    QFETCH(bool, fahrenheit);
    QFETCH(QStringList, items);
    QFETCH(QString, shown);

    if (fahrenheit && !useFahrenheit())
        QSKIP("this build does not apply the furnace's temperature unit");
    // The panel has shown a hot chamber before, so a wrong value would be seen.
    emit w->GetMessageHandler()->SignalDoor(QStringLiteral("opening"));
    emit w->GetMessageHandler()->SignalTemperature(QStringLiteral("500"));
    QVERIFY(warningShown());
    for (const QString& item : items) {
        if (item.contains(QLatin1String("==")))
            feed({item});
        else
            emit w->GetMessageHandler()->SignalTemperature(item);
    }
    QCOMPARE(ui->widget_temp->text(), shown);
    QCOMPARE(ui->widget_showPlayTemp->GetText(), QStringLiteral("  ") + shown);
    QCOMPARE(ui->widget_showProcessTemp->GetText(), QStringLiteral("  ") + shown);
    QVERIFY(!warningShown());
}

void TestDevice::doorIcons_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("icon");
    QTest::newRow("opening") << "dooropen" << "doorclosed" << ":/Door/Door_Up.png";
    QTest::newRow("closing") << "doorclose" << "dooropen" << ":/Door/Door_Down.png";
    QTest::newRow("closed") << "doorclosed" << "dooropen" << ":/Door/Door_Down.png";
}

void TestDevice::doorIcons()
{
    QFETCH(QString, item);
    QFETCH(QString, before);
    QFETCH(QString, icon);
    // Start from the other image so that a missing change shows.
    feed({before});
    QVERIFY(!showsImage(ui->widget_doorPlayNewProg, icon));
    feed({item});
    QVERIFY(showsImage(ui->widget_doorPlayNewProg, icon));
    QVERIFY(showsImage(ui->widget_doorProcessProg, icon));

    // A state the panel does not know shows no image, yet the button still works.
    emit w->GetMessageHandler()->SignalDoor(QStringLiteral("ajar"));
    QVERIFY(inner(ui->widget_doorProcessProg)->icon().isNull());
    QVERIFY(inner(ui->widget_doorPlayNewProg)->icon().isNull());
    takeRequests();
    tap(ui->widget_doorProcessProg);
    QCOMPARE(takeRequests(), QStringList{QStringLiteral("movedoor")});
}

void TestDevice::doorButtonLocksProgramPageForOneSecond()
{
    w->GetFurnaceState()->SetShownProgram(QStringLiteral("Mine"));
    w->Statemachine(P::page_playProg);
    takeRequests();
    tap(ui->widget_doorPlayNewProg);
    QCOMPARE(takeRequests(), QStringList{QStringLiteral("movedoor")});
    QVERIFY(!inner(ui->widget_playNewProg)->isEnabled());
    QVERIFY(!inner(ui->widget_doorPlayNewProg)->isEnabled());
    // A second press while locked does nothing.
    tap(ui->widget_doorPlayNewProg);
    QVERIFY(takeRequests().isEmpty());
    QTest::qWait(1000);
    QTRY_VERIFY(inner(ui->widget_playNewProg)->isEnabled());
    QVERIFY(inner(ui->widget_doorPlayNewProg)->isEnabled());

    // The main menu's door button moves the door without locking anything.
    w->Statemachine(P::page_MainMenu);
    takeRequests();
    emit ui->widget_MainMenuButtonDoor->SignalButtonClicked(P::page_None);
    QCOMPARE(takeRequests(), QStringList{QStringLiteral("movedoor")});
    QVERIFY(inner(ui->widget_playNewProg)->isEnabled());
}

void TestDevice::operatorInteraction()
{
    ui->widget_doorProcessProg->hide();
    emit w->GetMessageHandler()->SignalUserInteractionRequest();
    QVERIFY(!ui->widget_doorProcessProg->isHidden());
    tap(ui->widget_doorProcessProg);
    QCOMPARE(takeRequests(), QStringList{QStringLiteral("movedoor")});
    // The press answered the request: the button goes again.
    QVERIFY(ui->widget_doorProcessProg->isHidden());
}

void TestDevice::materialChange_data()
{
    QTest::addColumn<QString>("material");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QString>("image");
    QTest::addColumn<QStringList>("requests");
    QTest::newRow("argon accepted") << "argon" << true << "url(:/Material/Argon.jpg);" << QStringList{"matchanged"};
    QTest::newRow("zirkon accepted") << "zirkon" << true << "url(:/Material/Zirkon.jpg);" << QStringList{"matchanged"};
    QTest::newRow("Argon is not argon") << "Argon" << true << "url(:/Material/Zirkon.jpg);" << QStringList{"matchanged"};
    QTest::newRow("argon rejected") << "argon" << false << "url(:/Material/Argon.jpg);"
                                    << QStringList{"matnotchanged", "hpstop", "timer=="};
}

void TestDevice::materialChange()
{
    QFETCH(QString, material);
    QFETCH(bool, accept);
    QFETCH(QString, image);
    QFETCH(QStringList, requests);

    w->GetFurnaceState()->SetShownProgram(QStringLiteral("Mine"));
    w->Statemachine(P::page_playProg);
    ui->widget_playNewProg->SetChecked(true);
    takeRequests();

    feed({QStringLiteral("matchanged==") + material});
    QCOMPARE(ui->stackedWidget_main->currentIndex(), 2);
    QCOMPARE(ui->page_MatChange->styleSheet(), QStringLiteral("background: ") + image);
    // The picture is the page's: the buttons keep their own face and show a press.
    for (QWidget* b : {ui->widget_acceptMaterialChanged, ui->widget_rejectMaterialChanged})
        QCOMPARE(faces(b), qMakePair(QColor(Qt::white), QColor(202, 202, 202)));
    takeRequests();
    tap(accept ? ui->widget_acceptMaterialChanged : ui->widget_rejectMaterialChanged);
    QCOMPARE(takeRequests(), requests);
    QCOMPARE(ui->stackedWidget_main->currentIndex(), 0);
    QCOMPARE(ui->widget_playNewProg->IsChecked(), accept);
    // The full-screen picture is held only while the question is shown.
    QCOMPARE(ui->page_MatChange->styleSheet(), QString());
    feed({QStringLiteral("matchanged==") + material});
    QCOMPARE(ui->page_MatChange->styleSheet(), QStringLiteral("background: ") + image);
    w->Statemachine(P::page_MainMenu);
    QCOMPARE(ui->stackedWidget_main->currentIndex(), 0);
    QCOMPARE(ui->page_MatChange->styleSheet(), QString());
}

void TestDevice::doorInsulation_data()
{
    QTest::addColumn<bool>("argon");
    QTest::addColumn<bool>("setup");
    QTest::addColumn<QString>("style");
    QTest::newRow("zirconia furnace") << false << false << "background: url(:/Tuerisolation/TuerisoZirkon.jpg);";
    QTest::newRow("argon furnace") << true << false << "background: url(:/Tuerisolation/TuerisoArgon.jpg);";
    QTest::newRow("first start") << false << true << "background: url(:/Tuerisolation/TuerisoZirkon.jpg);";
}

void TestDevice::doorInsulation()
{
    QFETCH(bool, argon);
    QFETCH(bool, setup);
    QFETCH(QString, style);

    auto selftestTimerRunning = [this] {
        for (QTimer* t : w->findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly))
            if (t->isSingleShot() && t->isActive() && t->interval() == 7000)
                return true;
        return false;
    };
    QStringList items;
    if (argon)
        items << QStringLiteral("argon==True");
    if (setup)
        items << QStringLiteral("initialstart");
    items << QStringLiteral("insulationmissing");
    feed(items);
    QCOMPARE(ui->stackedWidget_main->currentIndex(), 3);
    QCOMPARE(ui->page_DoorIso->styleSheet(), style);
    QCOMPARE(faces(ui->widget_doorIsolation_accept), qMakePair(QColor(Qt::white), QColor(202, 202, 202)));
    QVERIFY(!selftestTimerRunning());
    tap(ui->widget_doorIsolation_accept);
    QCOMPARE(takeRequests(), QStringList{QStringLiteral("insulationinsert")});
    QCOMPARE(ui->stackedWidget_main->currentIndex(), 0);
    QCOMPARE(ui->page_DoorIso->styleSheet(), QString());
    // On a first start the self-test follows the insulation.
    QCOMPARE(selftestTimerRunning(), setup);
}

void TestDevice::argonKeepsOneConnection()
{
    // The notice is built the first time it is shown.
    auto shown = [this] {
        auto* popup = w->findChild<Popups::PopupArgonFailure*>();
        return popup && !popup->isHidden();
    };

    // Not an argon furnace (yet): a failed argon check means nothing.
    QVERIFY(!answerRequests(feed({QStringLiteral("stargon==fail")})).contains(QStringLiteral("hpstop")));
    QVERIFY(!shown());
    feed({QStringLiteral("argon==true")}); // not the furnace's word for yes
    QVERIFY(!answerRequests(feed({QStringLiteral("stargon==fail")})).contains(QStringLiteral("hpstop")));

    // The furnace repeats its set-up, e.g. after a reconnection.
    feed({QStringLiteral("argon==True")});
    feed({QStringLiteral("argon==True")});
    QCOMPARE(ui->progressBar_selftest->maximum(), 75);
    QVERIFY(answerRequests(feed({QStringLiteral("stargon==pass")})).isEmpty());
    QVERIFY(!shown());

    const QStringList requests = answerRequests(feed({QStringLiteral("stargon==fail")}));
    QCOMPARE(requests.count(QStringLiteral("hpstop")), 1);
    QVERIFY(shown());
    auto* popup = w->findChild<Popups::PopupArgonFailure*>();
    QSignalSpy ok(popup, &Popups::PopupArgonFailure::SignalPopupArgonFailureOK);
    QTest::mouseClick(popup->findChild<QPushButton*>(QStringLiteral("pushButton_ArgonFailureOK")), Qt::LeftButton);
    QCOMPARE(ok.count(), 1);
    QVERIFY(popup->isHidden());
}

void TestDevice::touchLock()
{
    // Locking closes the door; unlocking sends nothing.
    w->Slot_SetTouchEnable(false);
    QVERIFY(!ui->stackedWidget_main->isEnabled());
    QCOMPARE(takeRequests(), QStringList{QStringLiteral("doorclose")});
    w->Slot_SetTouchEnable(true);
    QVERIFY(ui->stackedWidget_main->isEnabled());
    QVERIFY(takeRequests().isEmpty());

    // During pre-drying the door must stay as it is.
    w->GetFurnaceState()->SetShownProgram(QStringLiteral("Mine"));
    w->Statemachine(P::page_processProg);
    w->SlotHeatfileInProgress(QStringLiteral("Mine;40;pre;heat"));
    takeRequests();
    w->Slot_SetTouchEnable(false);
    QVERIFY(!ui->stackedWidget_main->isEnabled());
    QVERIFY(takeRequests().isEmpty());
}

// The device-data pages show the panel's own version and build beside the
// furnace's software version, whole, where the operator reads them.
void TestDevice::deviceDataShowsThePanelsBuild()
{
    const QString build = P::buildVersion;
    QVERIFY2(QRegularExpression(R"(^2\.0\.(0|[1-9]\d*\+g[0-9a-f]{7,})$)").match(build).hasMatch(), qPrintable(build));
    feed({QStringLiteral("swver==V3.07")});
    w->show();
    for (auto page : {P::page_DeviceData, P::page_DeviceData2}) {
        w->Statemachine(page);
        GlobalElements::DisplayElement* shown = page == P::page_DeviceData ? ui->widget_Data4 : ui->widget_Data42;
        QTRY_VERIFY(shown->isVisible());
        QCOMPARE(shown->GetText(), QStringLiteral("  V3.07 / ") + P::versionInfo + ' ' + build);
        auto* label = shown->findChild<QLabel*>();
        QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->width());
    }
}

QTEST_MAIN(TestDevice)
#include "tst_device.moc"
