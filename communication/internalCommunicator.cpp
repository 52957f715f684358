#include "internalCommunicator.h"

#include "devicesettings.h"

#include <QDebug>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace fenra {
namespace Communication {

InternalCommunicator::InternalCommunicator(QObject* parent) : QObject(parent), server(new QTcpServer(this))
{
    // One connection at a time; a second one waits until the first has closed.
    server->setMaxPendingConnections(1);
    idleTimer = new QTimer(this);
    idleTimer->setSingleShot(true);
    idleTimer->setInterval(idleTimeout);
    connect(idleTimer, &QTimer::timeout, this, &InternalCommunicator::SlotIdle);
    connect(server, &QTcpServer::newConnection, this, &InternalCommunicator::SlotNewConnection);
    // The script runs on this machine and connects to 127.0.0.1: nothing else may reach the port.
    if (server->listen(QHostAddress::LocalHost, GlobalElements::DeviceSettings::buttonPort()))
        qDebug().noquote() << QStringLiteral("Server up!");
    else
        qDebug().noquote() << QStringLiteral("Server not up!");
}

bool InternalCommunicator::IsListening() const { return server->isListening(); }

quint16 InternalCommunicator::Port() const { return server->serverPort(); }

void InternalCommunicator::SlotNewConnection()
{
    if (connection)
        return; // stays in the server's queue until the current connection ends
    connection = server->nextPendingConnection();
    if (!connection)
        return;
    server->pauseAccepting();
    connect(connection, &QTcpSocket::readyRead, this, &InternalCommunicator::SlotHandleMessage);
    connect(connection, &QTcpSocket::disconnected, this, &InternalCommunicator::SlotDestroyConnection);
    idleTimer->start();

    // A connection that waited in the queue may have sent its word, or even closed, already.
    if (connection->bytesAvailable() > 0)
        SlotHandleMessage();
    if (connection && connection->state() == QAbstractSocket::UnconnectedState)
        SlotDestroyConnection();
}

void InternalCommunicator::SlotHandleMessage()
{
    if (!connection)
        return;
    const QByteArray message = connection->readAll();
    if (message.isEmpty())
        return;
    idleTimer->start();
    // Only exactly "aus" switches the touch input off; anything else switches it on.
    const bool touchOn = message != "aus";
    const QByteArray reply = (message == "aus" || message == "ein") ? QByteArrayLiteral("ack") : QByteArrayLiteral("nak");
    Q_EMIT SignalReceivedTouchEvent(touchOn);
    if (connection)
        connection->write(reply);
}

void InternalCommunicator::SlotDestroyConnection()
{
    if (!connection)
        return;
    if (connection->bytesAvailable() > 0)
        SlotHandleMessage();
    idleTimer->stop();
    QTcpSocket* closing = connection;
    connection = nullptr;
    closing->disconnect(this);
    closing->close();
    closing->deleteLater();
    qDebug().noquote() << QStringLiteral("connection terminated");

    server->resumeAccepting();
    if (server->hasPendingConnections())
        SlotNewConnection();
}

void InternalCommunicator::SlotIdle()
{
    if (!connection)
        return;
    qDebug().noquote() << QStringLiteral("closing idle connection");
    SlotDestroyConnection(); // also serves a connection that waits behind it
}

} // namespace Communication
} // namespace fenra
