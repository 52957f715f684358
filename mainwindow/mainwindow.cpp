#include "mainwindow.h"

#include "communicator.h"
#include "message_handler.h"

#include <QTimer>

namespace fenra {
namespace Mainwindow {

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent)
{
    setMinimumSize(800, 480);
    msgHandler = new Communication::MessageHandler();
    communicator = new Communication::Communicator(msgHandler);
    guistateTimer = new QTimer(this);
    guistateTimer->setInterval(1000);
    connect(guistateTimer, &QTimer::timeout, this, &MainWindow::PulsePreDryTimeout);
    connect(msgHandler, &Communication::MessageHandler::SignalOvenConnected, this, &MainWindow::Statemachine);
    connect(msgHandler, &Communication::MessageHandler::SignalGuiState, this, &MainWindow::SlotSetRecvGuiState);
}

MainWindow::~MainWindow() = default;

void MainWindow::Statemachine(en_pages page)
{
    if (page == GlobalElements::Pageinterface::page_DeviceData)
        guistateTimer->start();
    if (page != currentPage)
        msgHandler->SetRequest(QStringLiteral("guistate==") + QString::number(int(page)));
    currentPage = page;
}

void MainWindow::SlotSetRecvGuiState(const QString& value)
{
    Statemachine(static_cast<en_pages>(value.toUInt()));
}

void MainWindow::PulsePreDryTimeout()
{
    const QString report = QStringLiteral("guistate==") + QString::number(int(currentPage));
    // While the furnace is silent, one waiting report is enough.
    if (!msgHandler->Requests().contains(report))
        msgHandler->SetRequest(report);
}

} // namespace Mainwindow
} // namespace fenra
