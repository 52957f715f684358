// Failures: error list, severity symbols, failure history.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "message_handler.h"

namespace fenra {
namespace Mainwindow {

using P = GlobalElements::Pageinterface;


void MainWindow::SlotErrorHandling(const QString&) {}
void MainWindow::SlotResetError(const QString&) {}
void MainWindow::ErrorHandling() {}
void MainWindow::SlotDeleteFailure() {}

} // namespace Mainwindow
} // namespace fenra
