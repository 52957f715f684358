// USB menu and QR code.
//
// The stick is plugged into the furnace controller, not into the panel: the
// furnace reports the stick and the result of every stick operation with the key
// "usb", the panel offers the operations on page_USB, sends the chosen one as a
// request and shows a waiting popup until the result arrives. A firmware update
// reports its result from the panel's own unpack step.
#include "mainwindow.h"
#include "ui_mainwindow.h"
#include "popuphost.h"

#include "button.h"
#include "devicesettings.h"
#include "displayelement.h"
#include "iconbutton.h"
#include "message_handler.h"
#include "popupQRCode.h"
#include "popupUSB.h"
#include "requests.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QProcess>

namespace fenra {
namespace Mainwindow {

using P = GlobalElements::Pageinterface;
using GlobalElements::Button;
using GlobalElements::DeviceSettings;

namespace {

// The texts of the main window are looked up in this context so that existing
// translations keep working.
constexpr const char* kContext = "fenra::MainWindow::MainWindow";

QString Translated(const char* sourceText)
{
    return QCoreApplication::translate(kContext, sourceText);
}

struct UsbOperation {
    const char* label;
    QString (*request)();
    const char* waitingText;
};

// In the order of usbButtons().
const UsbOperation kOperations[] = {
    {QT_TRANSLATE_NOOP("fenra::MainWindow::MainWindow", "Firmware Aktualisierung"), Communication::Request::UsbFirmwareUpdate,
     QT_TRANSLATE_NOOP("fenra::MainWindow::MainWindow", "  Firmware Aktualisierung...\n  Bitte warten...")},
    {QT_TRANSLATE_NOOP("fenra::MainWindow::MainWindow", "Konfiguration aktualisieren"), Communication::Request::UsbConfigUpdate,
     QT_TRANSLATE_NOOP("fenra::MainWindow::MainWindow", "  Konfiguration aktualisieren...\n  Bitte warten...")},
    {QT_TRANSLATE_NOOP("fenra::MainWindow::MainWindow", "Meine Programme laden"), Communication::Request::UsbLoadMyPrograms,
     QT_TRANSLATE_NOOP("fenra::MainWindow::MainWindow", "  Meine Programme werden geladen.\n  Bitte warten...")},
    {QT_TRANSLATE_NOOP("fenra::MainWindow::MainWindow", "Meine Programme sichern"), Communication::Request::UsbSaveMyPrograms,
     QT_TRANSLATE_NOOP("fenra::MainWindow::MainWindow", "  Meine Programme werden gesichert.\n  Bitte warten...")},
    {QT_TRANSLATE_NOOP("fenra::MainWindow::MainWindow", "Daten sichern"), Communication::Request::UsbBackup,
     QT_TRANSLATE_NOOP("fenra::MainWindow::MainWindow", "  Daten sichern.\n  Bitte warten...")},
};

const char* const kSuccessText = QT_TRANSLATE_NOOP("fenra::MainWindow::MainWindow", "  Erfolgreich.");
const char* const kFailureText = QT_TRANSLATE_NOOP("fenra::MainWindow::MainWindow", "  Fehlgeschlagen.");
// An operation that ends without a result: the stick was pulled, or the furnace
// reported a state the panel does not know.
const char* const kUnpluggedText = QT_TRANSLATE_NOOP("fenra::MainWindow::MainWindow", "  USB-Stick entfernt.");
const char* const kUnknownStateText =
    QT_TRANSLATE_NOOP("fenra::MainWindow::MainWindow", "  Unbekannter Zustand des USB-Sticks.");

// Labels of the QR text; the code is read by service tools, so they stay German.
const char* const kQrLabels[] = {"Typ + Baureihe:", "Seriennummer:", "Hardwareversion:", "Softwareversion:",
                                 "Betriebsstunden:"};

// How long the QR script may run before it counts as failed.
constexpr int kQrScriptTimeout = 5000000;

QList<Button*> usbButtons(Ui::MainWindow* ui)
{
    return {ui->widget_USBMenuFWUpdate, ui->widget_USBMenuConfigUpdate, ui->widget_USBMenuLoadMyProgs,
            ui->widget_USBMenuSaveMyProgs, ui->widget_USBMenuBackup};
}

// Enables the five operations and shows the ways out of the page again; with
// uncheck the operation that ran loses its tick.
void unlockUsbMenu(Ui::MainWindow* ui, bool uncheck)
{
    for (Button* b : usbButtons(ui)) {
        if (uncheck)
            b->SetChecked(false);
        b->setEnabled(true);
    }
    ui->widget_exitUSBMenu->show();
    ui->widget_backUSBMenu->show();
}

} // namespace

// The USB menu, its progress and result, and the QR code.
void MainWindow::ConnectUsb()
{
    using Communication::MessageHandler;
    connect(ui->widget_USBMenuQRCode, &Button::SignalButtonClicked, this, &MainWindow::GenerateQRCode);
    for (Button* b : {ui->widget_USBMenuFWUpdate, ui->widget_USBMenuConfigUpdate, ui->widget_USBMenuLoadMyProgs,
                      ui->widget_USBMenuSaveMyProgs, ui->widget_USBMenuBackup})
        connect(b, &Button::SignalButtonClicked, this, &MainWindow::SlotUSBInProgress);
    connect(msgHandler, &MessageHandler::SignalUSB, this, &MainWindow::SlotCheckUsbStick);
    connect(msgHandler, &MessageHandler::SignalUpdateProgress, this,
            [this](const QString& progress) { UsbPopup()->SlotUpdateProgress(progress); });
}

void MainWindow::PreparePageUSBMenu()
{
    const QList<Button*> buttons = usbButtons(ui);
    for (int i = 0; i < buttons.size(); ++i) {
        buttons.at(i)->SetText(Translated(kOperations[i].label));
        buttons.at(i)->SetCheckable(true);
    }
}

void MainWindow::SlotUSBInProgress()
{
    QString request;
    const char* waitingText = "";
    const QList<Button*> buttons = usbButtons(ui);
    const int index = buttons.indexOf(qobject_cast<Button*>(sender()));
    if (index >= 0) {
        request = kOperations[index].request();
        waitingText = kOperations[index].waitingText;
    }

    for (Button* b : buttons)
        b->setEnabled(false);
    ui->widget_exitUSBMenu->hide();
    ui->widget_backUSBMenu->hide();

    if (!request.isEmpty())
        msgHandler->SetRequest(request);
    // Every operation waits without OK button: closing the popup now would leave
    // the locked menu without a way out until the result arrives.
    UsbPopup()->SlotHideButton();
    UsbPopup()->SetUSBPopupText(waitingText[0] ? Translated(waitingText) : QString());
    UsbPopup()->exec();
}

void MainWindow::SlotCheckUsbStick(const QString& state)
{
    const char* text = usbFailed ? kFailureText : "";

    if (state == QLatin1String("plugged")) {
        usbFailed = false;
        unlockUsbMenu(ui, false);
        CloseQuestions();
        Statemachine(P::page_USB);
    } else if (state == QLatin1String("done") && !usbFailed) {
        text = kSuccessText;
        UsbPopup()->SlotShowButton();
        unlockUsbMenu(ui, true);
    } else if (state == QLatin1String("failed")) {
        text = kFailureText;
        usbFailed = true;
        UsbPopup()->SlotShowButton();
        unlockUsbMenu(ui, true);
    } else {
        // The stick was pulled, the state is unknown, or a success came after a
        // failure of the same stick: the main menu. An operation still waiting
        // ends here, so its popup says why and can be closed; a result already
        // on the popup stays.
        const bool shown = popupUSB && popupUSB->isVisible();
        if (shown && UsbPopup()->ButtonShown()) {
            Statemachine(P::page_MainMenu);
            return;
        }
        if (shown) {
            if (state == QLatin1String("unplugged"))
                text = kUnpluggedText;
            else if (!usbFailed)
                text = kUnknownStateText;
            UsbPopup()->SlotShowButton();
            unlockUsbMenu(ui, true);
        }
        Statemachine(P::page_MainMenu);
    }
    UsbPopup()->SetUSBPopupText(text[0] ? Translated(text) : QString());
}

void MainWindow::GenerateQRCode()
{
    const GlobalElements::DisplayElement* fields[] = {ui->widget_Data1, ui->widget_Data2, ui->widget_Data3,
                                                      ui->widget_Data4, ui->widget_Data5};
    QString text;
    for (int i = 0; i < 5; ++i)
        text += QLatin1String(kQrLabels[i]) + QLatin1Char(' ') + fields[i]->GetText() + QLatin1Char('\n');

    QString failure;
    if (!ShowQRCodeOf(text, QStringLiteral("/home/pi/Downloads/QRCode"), kQrScriptTimeout, &failure))
        qDebug().noquote() << QStringLiteral("QR code script failed: ") + failure;
}

bool MainWindow::ShowQRCodeOf(const QString& text, const QString& devicePath, int timeoutMs, QString* failure)
{
    const QString outputName = DeviceSettings::path(devicePath);
    const QString imagePath = outputName + QStringLiteral(".png");
    // An image of an earlier run must not stand in for one the script did not write.
    QFile::remove(imagePath);

    // Argument list, no shell: the text cannot change what runs.
    qrProcess->start(QStringLiteral("python"), QStringList{DeviceSettings::qrScript(), text, outputName});
    if (!qrProcess->waitForFinished(timeoutMs) && qrProcess->state() != QProcess::NotRunning) {
        // A script that hangs is ended, so that the next press can run it again.
        qrProcess->kill();
        qrProcess->waitForFinished(1000);
    }
    const QString output = QString::fromLocal8Bit(qrProcess->readAllStandardOutput());
    const QString errorText = QString::fromLocal8Bit(qrProcess->readAllStandardError()).trimmed();
    if (!output.contains(QLatin1String("done"))) {
        *failure = (qrProcess->error() == QProcess::UnknownError ? QStringLiteral("exit code %1").arg(qrProcess->exitCode())
                                                                 : qrProcess->errorString())
                   + (errorText.isEmpty() ? QString() : QStringLiteral(": ") + errorText);
        return false;
    }

    // The popup opens only with the new image: after the notice that it could not
    // be loaded it would show the code of an earlier run, or none.
    Popups::PopupQRCode* popup = QRCodePopup();
    const qint64 shownBefore = popup->ShownImage().cacheKey();
    popup->InitQRCode(imagePath);
    if (popup->ShownImage().cacheKey() != shownBefore)
        popup->exec();
    return true;
}

Popups::PopupQRCode* MainWindow::QRCodePopup()
{
    if (!popupQRCode) {
        popupQRCode = new Popups::PopupQRCode(this);
        // The QR code carries no text of its own.
        popupHost->Register(popupQRCode, Popups::PopupHost::ClosesOnFurnaceCommand);
        ApplyScrollBarLook(popupQRCode);
    }
    return popupQRCode;
}

Popups::PopupUSB* MainWindow::UsbPopup()
{
    if (!popupUSB) {
        popupUSB = new Popups::PopupUSB(this);
        // A USB operation runs on whatever the furnace commands: its popup stays.
        popupHost->Register(popupUSB, Popups::PopupHost::FollowsLanguage, [this] { popupUSB->Translate(); });
        ApplyScrollBarLook(popupUSB);
    }
    return popupUSB;
}

} // namespace Mainwindow
} // namespace fenra
