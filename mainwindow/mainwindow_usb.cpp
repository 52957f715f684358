// USB menu and QR code.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "message_handler.h"

namespace fenra {
namespace Mainwindow {

using P = GlobalElements::Pageinterface;


void MainWindow::SlotCheckUsbStick(const QString&) {}
void MainWindow::SlotUSBInProgress() {}
void MainWindow::GenerateQRCode() {}
void MainWindow::PreparePageUSBMenu() {}

} // namespace Mainwindow
} // namespace fenra
