// Service area and self-test.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "message_handler.h"

namespace fenra {
namespace Mainwindow {

using P = GlobalElements::Pageinterface;


void MainWindow::Slot_StartSelftest() {}
void MainWindow::SlotServiceSelftest() {}
void MainWindow::SlotIncreaseSelftestProgress(const QString&) {}
void MainWindow::SlotSelftestResult(const QString&) {}
void MainWindow::SlotShowLicense() {}
void MainWindow::PreparePageSelftest() {}

} // namespace Mainwindow
} // namespace fenra
