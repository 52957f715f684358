// Furnace events: door, temperature, material change, door insulation, argon, touch lock.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "message_handler.h"

namespace fenra {
namespace Mainwindow {

using P = GlobalElements::Pageinterface;


void MainWindow::SlotTempReceived(const QString&) {}
void MainWindow::SlotMoveDoor() { msgHandler->SetRequest(QStringLiteral("movedoor")); }
void MainWindow::SlotDoor(const QString&) {}
void MainWindow::SlotUserInteractionRequest() {}
void MainWindow::SlotMaterialChanged(const QString&) {}
void MainWindow::SlotMaterialChangedReaction() {}
void MainWindow::SlotInsulationMissing() {}
void MainWindow::SlotDoorIsolationInsert() {}
void MainWindow::SlotRequestDoorClose() {}
void MainWindow::SlotSetArgonOven(const QString&) {}
void MainWindow::SlotArgonPressureFailure(const QString&) {}
// The display button locks and unlocks the touch input. Locking also closes the
// door, unless a pre-drying needs it open.
void MainWindow::Slot_SetTouchEnable(bool enable)
{
    ui->stackedWidget->setEnabled(enable);
    if (!enable && !preDryActive)
        msgHandler->SetRequest(QStringLiteral("doorclose"));
}

} // namespace Mainwindow
} // namespace fenra
