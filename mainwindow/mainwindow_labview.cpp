// The lab view in a browser: the status the web server hands out, and the
// service page's switch with the address to type.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "button.h"
#include "firingrecorder.h"
#include "labview.h"
#include "message_handler.h"
#include "runningfiring.h"

#include <QDebug>
#include <QPushButton>

namespace fenra {
namespace Mainwindow {

void MainWindow::ConnectLabView()
{
    using Communication::MessageHandler;
    labView = new LabView(firing, recordStore, LabView::SettingFromEnvironment(), this);
    labView->setObjectName(QStringLiteral("labView"));
    connect(firing, &RunningFiring::SignalChanged, labView, &LabView::SlotChanged);
    connect(firing, &RunningFiring::SignalEnded, labView, &LabView::SlotEnded);
    connect(msgHandler, &MessageHandler::SignalTemperature, labView, &LabView::SlotTemperature);
    connect(msgHandler, &MessageHandler::SignalSerialNumber, labView, &LabView::SlotSerialNumber);
    connect(recorder, &FiringRecorder::SignalRecordsChanged, labView, &LabView::SlotChanged);

    ui->widget_ServiceLabView->SetCheckable(true);
    connect(ui->widget_ServiceLabView, &GlobalElements::Button::SignalButtonClicked, this,
            &MainWindow::SlotLabViewSwitch);
    // The address to type, below the switch while the view is on; a tap shows its QR code.
    labViewAddress = new QPushButton(ui->page_Service);
    labViewAddress->setObjectName(QStringLiteral("pushButton_labViewAddress"));
    labViewAddress->setGeometry(170, 362, 460, 44);
    labViewAddress->setFocusPolicy(Qt::NoFocus);
    labViewAddress->setStyleSheet(QStringLiteral(
        "QPushButton{border: 2px solid rgb(83, 88, 91); border-radius: 8px; background: white;"
        " color: rgb(83, 88, 91); font-size: 18px; font-weight: bold;}"));
    labViewAddress->hide();
    connect(labViewAddress, &QPushButton::clicked, this, &MainWindow::ShowLabViewQRCode);
}

void MainWindow::ShowLabViewState()
{
    auto* button = ui->widget_ServiceLabView;
    button->SetText(tr("Laboransicht"));
    const bool on = labView->IsOn();
    button->SetChecked(on);
    // /etc/default/furnacepanel decides: the switch shows it but does not move.
    button->setEnabled(labView->GetSetting() == LabView::Setting::Switch);
    const QString address = LabView::Address();
    labViewAddress->setText(address.isEmpty() ? tr("Kein Netzwerk") : address);
    labViewAddress->setEnabled(!address.isEmpty());
    labViewAddress->setVisible(on);
}

void MainWindow::SlotLabViewSwitch()
{
    QString error;
    if (!labView->SetSwitch(ui->widget_ServiceLabView->isChecked(), &error))
        qDebug().noquote() << "lab view: the switch could not be written:" << error;
    ShowLabViewState();
}

void MainWindow::ShowLabViewQRCode()
{
    const QString address = LabView::Address();
    QString failure;
    if (!address.isEmpty() && !ShowQRCodeOf(address, QStringLiteral("/home/pi/Downloads/LabViewQRCode"), 10000, &failure))
        qDebug().noquote() << "QR code script failed for the lab view's address:" << failure;
}

} // namespace Mainwindow
} // namespace fenra
