#pragma once

#include "link.h"

#include <QObject>
#include <QSerialPort>

class QTimer;

namespace fenra {
namespace Communication {

class MessageHandler;

// The link on the serial line to the furnace controller: collects the framed
// messages, hands each to the message handler and writes its answer back. The furnace is
// the master; the panel writes only in reply to a complete message. A watchdog
// reopens the port after 20 s without received data.
class Communicator : public Link
{
    Q_OBJECT
public:
    static constexpr int kWatchdogInterval = 20000;
    static constexpr qint32 baudRate = 115200;
    // Answers waiting for a full line (a furnace that has not read for some
    // seconds): beyond this, later answers are dropped rather than held.
    static constexpr qint64 kMaxWaitingAnswerBytes = 64 * 1024;

    explicit Communicator(MessageHandler* handler, QObject* parent = nullptr);
    // For tests: the same, on a given device instead of the configured one.
    Communicator(MessageHandler* handler, const QString& device, QObject* parent);

    QSerialPort* GetPort() const { return port; }
    QTimer* GetWatchdog() const { return watchdog; }

public Q_SLOTS:
    void SlotHandleMessage();
    void SlotHandleError(QSerialPort::SerialPortError error);

private Q_SLOTS:
    void SlotRestartSerialCom();
    void SlotLoopAwake();
    void SlotHandleWaiting();

private:
    void init(const QString& device);
    void RestartWatchdog();
    void ReadPort();
    bool Send(const QByteArray& bytes) override;

    QSerialPort* port = nullptr;
    QTimer* watchdog = nullptr;
    // Depth of message handling on the stack: above zero while an answer is
    // being made, and while an event loop nested in it (a popup) runs.
    int handling = 0;
    // A queued hand-over of bytes that arrived inside such a nested loop.
    bool waitingQueued = false;
};

} // namespace Communication
} // namespace fenra
