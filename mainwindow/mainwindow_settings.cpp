// Settings: language, unit, date and time, device data, factory reset, first start.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "message_handler.h"

namespace fenra {
namespace Mainwindow {

using P = GlobalElements::Pageinterface;


void MainWindow::SlotLanguageChange() {}
void MainWindow::SlotSetLanguage(const QString&) {}
void MainWindow::SlotUnitChanged() {}
void MainWindow::SlotSetUnit(const QString&) {}
void MainWindow::SlotSetInitialStartup() { initialSetup = true; }
void MainWindow::Slot_ShowTimeAdjustPopup() {}
void MainWindow::SlotAddTimeToRequest(const QString&) {}
void MainWindow::SlotAddDateToRequest(const QString&) {}
void MainWindow::SlotResetDeviceSettings(bool) {}
void MainWindow::PreparePageUnitSelect() {}
void MainWindow::PreparePageLanguageSelect() {}
void MainWindow::PreparePageDeviceData() { deviceDataOrigin = currentPage; }
void MainWindow::ApplyLanguage(const QString&, bool) {}

} // namespace Mainwindow
} // namespace fenra
