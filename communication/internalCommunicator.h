#pragma once

#include <QList>
#include <QObject>

class QTcpServer;
class QTcpSocket;

namespace fenra {
namespace Communication {

// The panel's end of the display-button channel: a small TCP server for the
// display-button script on this machine. The script opens one short connection
// per button press and sends "aus" (display and touch input off) or "an" (on);
// every chunk received is one message and is answered with "ack" or "nak".
//
// No local client can keep the button away from the script: several clients
// are served at once (the oldest is dropped when one more comes), a message
// longer than any word ends its connection, and a client that has sent no word
// for a while is closed, whatever else it sends.
class InternalCommunicator : public QObject
{
    Q_OBJECT
public:
    explicit InternalCommunicator(QObject* parent = nullptr);

    // A connection that has sent no word for this long is closed.
    static constexpr int kClientLifetime = 10000; // ms
    // Longest message; a longer one is no word and ends its connection.
    static constexpr int kMaxMessage = 64;
    // Connections served at the same time.
    static constexpr int kMaxClients = 8;

    bool IsListening() const;
    quint16 Port() const;
    int ClientCount() const { return clients.size(); }

Q_SIGNALS:
    // true: touch input on, false: off.
    void SignalReceivedTouchEvent(bool state);

private Q_SLOTS:
    void SlotNewConnection();
    void SlotHandleMessage();
    void SlotDestroyConnection();

private:
    void HandleMessage(QTcpSocket* client);
    void Drop(QTcpSocket* client);

    QTcpServer* server = nullptr;
    QList<QTcpSocket*> clients; // oldest first
};

} // namespace Communication
} // namespace fenra
