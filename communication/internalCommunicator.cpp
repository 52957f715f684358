#include "internalCommunicator.h"

#include "devicesettings.h"

#include <QDebug>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace fenra {
namespace Communication {

namespace {
// The timer that ends a client that sends no word, a child of the client.
QTimer* lifetimeOf(QTcpSocket* client) { return client->findChild<QTimer*>(QString(), Qt::FindDirectChildrenOnly); }
} // namespace

InternalCommunicator::InternalCommunicator(QObject* parent) : QObject(parent), server(new QTcpServer(this))
{
    server->setMaxPendingConnections(kMaxClients);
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
    while (QTcpSocket* client = server->nextPendingConnection()) {
        if (clients.size() >= kMaxClients) {
            qDebug().noquote() << QStringLiteral("too many connections, closing the oldest");
            Drop(clients.first());
        }
        clients.append(client);
        // Qt reads no more than this from the system until it is taken.
        client->setReadBufferSize(kMaxMessage);
        auto* lifetime = new QTimer(client);
        lifetime->setSingleShot(true);
        lifetime->setInterval(kClientLifetime);
        connect(lifetime, &QTimer::timeout, client, [this, client] {
            qDebug().noquote() << QStringLiteral("closing idle connection");
            Drop(client);
        });
        lifetime->start();
        connect(client, &QTcpSocket::readyRead, this, &InternalCommunicator::SlotHandleMessage);
        connect(client, &QTcpSocket::disconnected, this, &InternalCommunicator::SlotDestroyConnection);

        // A connection that waited in the queue may have sent its word, or even closed, already.
        if (client->bytesAvailable() > 0)
            HandleMessage(client);
        if (clients.contains(client) && client->state() == QAbstractSocket::UnconnectedState)
            Drop(client);
    }
}

void InternalCommunicator::SlotHandleMessage()
{
    if (auto* client = qobject_cast<QTcpSocket*>(sender()))
        HandleMessage(client);
}

void InternalCommunicator::HandleMessage(QTcpSocket* client)
{
    if (!clients.contains(client))
        return;
    const QByteArray message = client->readAll();
    if (message.isEmpty())
        return;
    if (message.size() >= kMaxMessage) {
        qDebug().noquote() << QStringLiteral("message too long, closing the connection");
        client->write("nak");
        Drop(client);
        return;
    }
    // Only exactly "aus" switches the touch input off; anything else switches it on.
    const bool touchOn = message != "aus";
    const bool word = message == "aus" || message == "ein" || message == "an";
    if (word)
        lifetimeOf(client)->start();
    const QByteArray reply = (message == "aus" || message == "ein") ? QByteArrayLiteral("ack") : QByteArrayLiteral("nak");
    Q_EMIT SignalReceivedTouchEvent(touchOn);
    if (clients.contains(client))
        client->write(reply);
}

void InternalCommunicator::SlotDestroyConnection()
{
    if (auto* client = qobject_cast<QTcpSocket*>(sender())) {
        // The last word of a client that closed at once.
        if (client->bytesAvailable() > 0)
            HandleMessage(client);
        Drop(client);
    }
}

void InternalCommunicator::Drop(QTcpSocket* client)
{
    if (!clients.removeOne(client))
        return;
    lifetimeOf(client)->stop();
    client->disconnect(this);
    client->close();
    client->deleteLater();
    qDebug().noquote() << QStringLiteral("connection terminated");
}

} // namespace Communication
} // namespace fenra
