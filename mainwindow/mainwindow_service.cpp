// Service area and self-test.
#include "mainwindow.h"
#include "ui_mainwindow.h"
#include "popuphost.h"

#include "atomicfile.h"
#include "button.h"
#include "devicesettings.h"
#include "iconbutton.h"
#include "message_handler.h"
#include "popupLicense.h"
#include "requests.h"
#include "runningfiring.h"
#include "testdisplayelement.h"
#include "numpad.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

namespace fenra {
namespace Mainwindow {

using P = GlobalElements::Pageinterface;

// The self-test (its start after start-up, the service page's button, the
// furnace's results), the licence notice and the service PIN.
void MainWindow::ConnectService()
{
    using Communication::MessageHandler;
    using GlobalElements::Button;
    // The self-test of the service page is requested before its page is reported.
    connect(ui->widget_ServiceSelftest, &Button::SignalButtonClicked, this, &MainWindow::SlotServiceSelftest);
    // Qt calls the slots of one signal in the order they were connected, so this line must stay
    // after the one above for the request to go out before the page changes.
    connect(ui->widget_ServiceSelftest, &Button::SignalButtonClicked, this, &MainWindow::Statemachine);
    connect(ui->widget_redoSelftest, &Button::SignalButtonClicked, this, &MainWindow::Slot_StartSelftest);
    // SlotIncreaseSelftestProgress tells the three lines apart by sender(), so any further test
    // line also needs its own branch there.
    for (GlobalElements::TestDisplayElement* t : {ui->widget_testDoor, ui->widget_testHeatsystem, ui->widget_testCooling})
        connect(t, &GlobalElements::TestDisplayElement::SignalSelftestResult, this, &MainWindow::SlotIncreaseSelftestProgress);
    connect(ui->widget_LicenseButton, &Button::SignalButtonClicked, this, &MainWindow::SlotShowLicense);
    connect(ui->widget_ServiceAllowOlder, &Button::SignalButtonClicked, this, &MainWindow::SlotAllowOlderUpdate);
    // The timer's start can still come to nothing: Slot_StartSelftest returns without a request
    // while a firing runs or is on screen.
    connect(selftestStartTimer, &QTimer::timeout, this, &MainWindow::Slot_StartSelftest);
    connect(msgHandler, &MessageHandler::SignalSelftestDoor, ui->widget_testDoor, &GlobalElements::TestDisplayElement::SetIconResult);
    connect(msgHandler, &MessageHandler::SignalSelftestHeater, ui->widget_testHeatsystem, &GlobalElements::TestDisplayElement::SetIconResult);
    connect(msgHandler, &MessageHandler::SignalSelftestCooling, ui->widget_testCooling, &GlobalElements::TestDisplayElement::SetIconResult);
    connect(msgHandler, &MessageHandler::SignalSelftestResult, this, &MainWindow::SlotSelftestResult);
    connect(msgHandler, &MessageHandler::SignalServicePin, ui->widget_numpad, &GlobalElements::NumPad::SetCode);
}

// The device refuses an update older than the program it runs; the service
// technician can allow one for the next update (the unpack script takes the
// leave with it), and take the leave back with a second tap.
void MainWindow::SlotAllowOlderUpdate()
{
    // The leave is only the presence of this file; its content is written but never read here.
    const QString mark = GlobalElements::DeviceSettings::updateAllowOlderFile();
    const bool allow = ui->widget_ServiceAllowOlder->isChecked();
    QString error;
    if (allow) {
        // Written atomically with owner read and write only, so the unpack script never finds a
        // half-written mark.
        if (GlobalElements::AtomicFile::write(mark, QByteArrayLiteral("allowed\n"),
                                              QFileDevice::ReadOwner | QFileDevice::WriteOwner, &error))
            qDebug().noquote() << "service: the next update may install an older version";
        else
            qDebug().noquote() << "service: the leave for an older version could not be written:" << error;
    } else if (!TakeOlderUpdateLeaveBack()) {
        qDebug().noquote() << "service: the leave for an older version could not be taken back";
    } else {
        qDebug().noquote() << "service: older updates are refused again";
    }
    // The button shows what the unpack script will find.
    ui->widget_ServiceAllowOlder->SetChecked(IsOlderUpdateAllowed());
}

// Counts only a regular file that is not a symlink; QFileInfo::isFile follows links, so a link to
// a file would otherwise count as a leave.
bool MainWindow::IsOlderUpdateAllowed()
{
    const QFileInfo mark(GlobalElements::DeviceSettings::updateAllowOlderFile());
    return mark.isFile() && !mark.isSymLink();
}

bool MainWindow::TakeOlderUpdateLeaveBack()
{
    const QString mark = GlobalElements::DeviceSettings::updateAllowOlderFile();
    const QFileInfo info(mark);
    // A real directory at the path goes recursively; anything else, including a dangling symlink
    // (for which exists() is false), is removed as a single entry, never the link's target.
    if (info.isDir() && !info.isSymLink())
        QDir(mark).removeRecursively();
    else if (info.exists() || info.isSymLink())
        QFile::remove(mark);
    // Succeeds only when nothing at all is left at the path, not even a broken link.
    return !QFileInfo(mark).exists() && !QFileInfo(mark).isSymLink();
}

// Reached from the start-up timer and from the redo button, unlike the service page's button,
// which goes through SlotServiceSelftest.
void MainWindow::Slot_StartSelftest()
{
    // A firing on screen has priority: the self-test waits for another occasion.
    if (currentPage == P::page_processProg || firing->IsRunning())
        return;
    Statemachine(P::page_Selftest);
    msgHandler->SetRequest(Communication::Request::RedoSelftest());
}

// Sends the request only; the page switch comes from the second connection of the same button.
void MainWindow::SlotServiceSelftest()
{
    msgHandler->SetRequest(Communication::Request::RedoSelftest());
}

// Every line goes back to its empty icon and every done flag is cleared, so a repeated test counts
// from zero; the exit, redo and back buttons stay hidden until SlotSelftestResult shows them.
void MainWindow::PreparePageSelftest()
{
    for (GlobalElements::TestDisplayElement* element : qAsConst(selftestElements))
        element->SetIconResult(QStringLiteral("delete"));
    selftestDoorDone = false;
    selftestHeaterDone = false;
    selftestCoolingDone = false;
    ui->widget_exitSelftest->hide();
    ui->widget_redoSelftest->hide();
    ui->widget_backSelftest->hide();
    ui->pushButton_info->hide();
    ui->pushButton_infoMainMenu->hide();
    ui->textEdit_test->hide();
    ui->textEdit_mainMenu->hide();
    SetSelftestTexts();
    ui->progressBar_selftest->setValue(0);
}

void MainWindow::SetSelftestTexts()
{
    ui->widget_redoSelftest->SetText(tr("Systemtest wiederholen"));
    ui->widget_testDoor->SetText(tr("Türmechanik"));
    ui->widget_testHeatsystem->SetText(tr("Heizsystem"));
    ui->widget_testCooling->SetText(tr("Kühlsystem"));
}

// Each line adds 25 at most once: with door, door, heater the bar reads 25, 25, 50. With all three
// lines it reaches 75 here.
void MainWindow::SlotIncreaseSelftestProgress(const QString&)
{
    int value = ui->progressBar_selftest->value();
    QObject* line = sender();
    // When called without a sender, no branch matches and the value is set back unchanged.
    if (line == ui->widget_testHeatsystem && !selftestHeaterDone) {
        value += 25;
        selftestHeaterDone = true;
    } else if (line == ui->widget_testCooling && !selftestCoolingDone) {
        value += 25;
        selftestCoolingDone = true;
    } else if (line == ui->widget_testDoor && !selftestDoorDone) {
        value += 25;
        selftestDoorDone = true;
    }
    ui->progressBar_selftest->setValue(value);
}

void MainWindow::SlotSelftestResult(const QString& result)
{
    // Any text other than the pass word counts as a failure and offers a retry or a way out.
    if (result != selftestPassWord) {
        ui->widget_redoSelftest->show();
        ui->widget_exitSelftest->show();
        return;
    }
    // A passed test started from the service page stays on its page with every way out offered.
    if (selftestOrigin == P::page_Service) {
        ui->widget_backSelftest->show();
        ui->widget_exitSelftest->show();
        ui->widget_redoSelftest->show();
        ui->widget_redoSelftest->setEnabled(true);
        return;
    }
    // During the first start a passed test leads on to the language choice.
    Statemachine(initialSetup ? P::page_LangSelect : P::page_MainMenu);
}

void MainWindow::SlotShowLicense()
{
    // Built on first use; registered as owned by the host, so the window does not parent it.
    if (!popupLicense) {
        popupLicense = new Popups::PopupLicense();
        // The licence text is the framework's own and keeps its language.
        popupHost->Register(popupLicense, Popups::PopupHost::ClosesOnFurnaceCommand | Popups::PopupHost::OwnedByHost);
    }
    popupLicense->show();
}

} // namespace Mainwindow
} // namespace fenra
