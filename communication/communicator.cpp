#include "communicator.h"

#include "devicesettings.h"
#include "logutils.h"
#include "message_handler.h"

#include <QAbstractEventDispatcher>
#include <QDebug>
#include <QMetaEnum>
#include <QTimer>

#include <cerrno>
#include <unistd.h>

namespace fenra {
namespace Communication {

Communicator::Communicator(MessageHandler* handler, QObject* parent)
    : Link(handler, parent)
{
    init(GlobalElements::DeviceSettings::serialPort());
}

Communicator::Communicator(MessageHandler* handler, const QString& device, QObject* parent)
    : Link(handler, parent)
{
    init(device);
}

void Communicator::init(const QString& device)
{
    port = new QSerialPort(this);
    port->setPortName(device);
    port->setBaudRate(baudRate);

    watchdog = new QTimer(this);
    connect(watchdog, &QTimer::timeout, this, &Communicator::SlotRestartSerialCom);
    connect(watchdog, &QTimer::timeout, this, &Communicator::SignalLinkLost);
    watchdog->setInterval(kWatchdogInterval);
    watchdog->start();

    if (port->open(QIODevice::ReadWrite))
        qDebug().noquote() << "serial port open!!";
    else
        qDebug().noquote() << "serial port not open!!";

    // The message is handled as soon as the port has read it, without a queued
    // event (whose wake-up costs the event loop a write and a read of its
    // counter for every message). The port does not report new bytes while its
    // report is still being handled: should handling a message ever run an
    // event loop of its own (a popup), the bytes that arrive meanwhile are
    // handed over queued, from that loop (SlotLoopAwake).
    connect(port, &QSerialPort::readyRead, this, &Communicator::SlotHandleMessage, Qt::DirectConnection);
    connect(port, &QSerialPort::errorOccurred, this, &Communicator::SlotHandleError, Qt::DirectConnection);
    if (QAbstractEventDispatcher* loop = QAbstractEventDispatcher::instance(thread()))
        connect(loop, &QAbstractEventDispatcher::awake, this, &Communicator::SlotLoopAwake);
}

void Communicator::RestartWatchdog()
{
    watchdog->stop();
    watchdog->setInterval(kWatchdogInterval);
    watchdog->start();
}

void Communicator::SlotHandleMessage()
{
    if (sender() == port)
        RestartWatchdog();
    ReadPort();
}

void Communicator::ReadPort()
{
    ++handling;
    // Exactly what has arrived: readAll() on a serial port starts from a 16 KiB
    // buffer and shrinks it again, which cost more than handling the message.
    HandleChunk(port->read(port->bytesAvailable()));
    --handling;
}

// Every pass of an event loop. Only while a message is being handled does a
// pass mean a nested loop: its lines so far go to the log now, and bytes the
// port has read meanwhile (without reporting them) are handed over queued.
void Communicator::SlotLoopAwake()
{
    if (handling == 0)
        return;
    GlobalElements::FlushLog();
    if (!waitingQueued && port->bytesAvailable() > 0) {
        waitingQueued = true;
        QMetaObject::invokeMethod(this, &Communicator::SlotHandleWaiting, Qt::QueuedConnection);
    }
}

void Communicator::SlotHandleWaiting()
{
    waitingQueued = false;
    if (port->bytesAvailable() == 0)
        return;
    RestartWatchdog(); // bytes from the port
    ReadPort();
}

// The answer goes to the line now rather than on a later pass of the event
// loop, after the repaint this message caused. With nothing else waiting to be
// sent it is written straight to the line: handed to the port, it would switch
// the port's write watch on and off again, a further turn of the event loop for
// every message.
// A full line (a furnace that does not read for a while, or a burst of short
// polls whose answers are longer) is not a lost device: what does not fit
// waits in the port, which sends it as the line takes it, and later answers
// queue behind it. Pushing it out at once would fail with "Resource
// temporarily unavailable", and that error closes the port until the watchdog
// reopens it. A line that fails otherwise is flushed now, so that the port
// reports the failure. False when the answer was dropped.
bool Communicator::Send(const QByteArray& bytes)
{
    if (port->bytesToWrite() > kMaxWaitingAnswerBytes) {
        qDebug().noquote() << "answer dropped, line full: " + QString::fromLatin1(bytes);
        return false;
    }
    qint64 done = 0;
    bool full = port->bytesToWrite() > 0;
    const int fd = port->isOpen() && !full ? port->handle() : -1;
    while (fd >= 0 && done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n > 0) {
            done += n;
        } else if (!(n < 0 && errno == EINTR)) {
            full = n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
            break;
        }
    }
    if (done < bytes.size()) {
        port->write(bytes.constData() + done, bytes.size() - done);
        if (!full)
            port->flush();
    }
    return true;
}

void Communicator::SlotRestartSerialCom()
{
    if (port->isOpen())
        port->close();
    if (port->open(QIODevice::ReadWrite))
        qDebug().noquote() << "serial port reset successfull!!";
    else
        qDebug().noquote() << "serial port reset not successfull!!";
}

void Communicator::SlotHandleError(QSerialPort::SerialPortError error)
{
    if (error == QSerialPort::NoError)
        return;
    const QMetaEnum e = QMetaEnum::fromType<QSerialPort::SerialPortError>();
    qDebug().noquote() << "failure serial communication: " + QString::fromLatin1(e.valueToKey(error));
    qDebug().noquote() << "failure serial communication: " + port->errorString();
    port->clearError();
    // A device that went away (or a line that can no longer be read) would report
    // the same error again on every event-loop turn and flood the log: close the
    // port; the watchdog reopens it.
    if ((error == QSerialPort::ResourceError || error == QSerialPort::ReadError) && port->isOpen())
        port->close();
}

} // namespace Communication
} // namespace fenra
