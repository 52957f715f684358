// Program lists, filters, favourites, deletion and change of own programs.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "message_handler.h"
#include "program_handler.h"

namespace fenra {
namespace Mainwindow {

using P = GlobalElements::Pageinterface;


void MainWindow::PreparePageMyHitlist() {}
void MainWindow::PreparePageMyPrograms() {}
void MainWindow::PreparePageFixPrograms() {}
void MainWindow::PreparePageServicePrograms() {}
void MainWindow::CheckForFilterOption(QList<GlobalElements::Program*>*) {}
void MainWindow::PreparePageDisplayOptions() {}
void MainWindow::PreparePageDisplayManufacturer() {}
void MainWindow::PreparePageDisplayMaterial() {}
void MainWindow::PreparePageChangeProgram(QString&) {}
void MainWindow::FillProgramList(QList<GlobalElements::ProgramButton*>&, QLayout*, QList<GlobalElements::Program*>*, bool) {}
void MainWindow::SlotSetProgToFav(bool, GlobalElements::Program*) {}
void MainWindow::SlotChangeProg() { Statemachine(P::page_ChangeProg); }
void MainWindow::SlotDeleteProg() {}

// The furnace announces how many programs it holds; ask it to send them again
// when the panel holds fewer (at most ten times per run).
void MainWindow::SlotCheckHeatfileCount(int count)
{
    if (ProgramHandler::HeatfileResendNeeded(count, progHandler->GetProgramList()->size(), hfResendCount))
        msgHandler->SetRequest(QStringLiteral("hfresend"));
}

} // namespace Mainwindow
} // namespace fenra
