#pragma once

#include <QObject>

class QTcpServer;
class QTimer;
class QTcpSocket;

namespace fenra {
namespace Communication {

// The panel's end of the display-button channel: a small TCP server for the
// display-button script on this machine. The script opens one short connection
// per button press and sends "aus" (display and touch input off) or "an" (on);
// every chunk received is one message and is answered with "ack" or "nak".
class InternalCommunicator : public QObject
{
    Q_OBJECT
public:
    explicit InternalCommunicator(QObject* parent = nullptr);

    // A connection that has sent nothing for this long is closed, so that one idle
    // local client cannot keep the button away from the script.
    static constexpr int idleTimeout = 10000; // ms

    bool IsListening() const;
    quint16 Port() const;

Q_SIGNALS:
    // true: touch input on, false: off.
    void SignalReceivedTouchEvent(bool state);

private Q_SLOTS:
    void SlotNewConnection();
    void SlotHandleMessage();
    void SlotDestroyConnection();
    void SlotIdle();

private:
    QTcpServer* server = nullptr;
    QTcpSocket* connection = nullptr;
    QTimer* idleTimer = nullptr;
};

} // namespace Communication
} // namespace fenra
