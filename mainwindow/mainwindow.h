#pragma once

#include "pageinterface.h"

#include <QMainWindow>

class QTimer;

namespace fenra {
namespace Communication {
class MessageHandler;
class Communicator;
} // namespace Communication

namespace Mainwindow {

class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    using en_pages = GlobalElements::Pageinterface::en_pages;

    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    Communication::MessageHandler* messageHandler() const { return msgHandler; }

public Q_SLOTS:
    void Statemachine(fenra::GlobalElements::Pageinterface::en_pages page);
    void SlotSetRecvGuiState(const QString& value);
    void PulsePreDryTimeout();

private:
    Communication::MessageHandler* msgHandler = nullptr;
    Communication::Communicator* communicator = nullptr;
    QTimer* guistateTimer = nullptr;
    en_pages currentPage = GlobalElements::Pageinterface::page_None;
};

} // namespace Mainwindow
} // namespace fenra
