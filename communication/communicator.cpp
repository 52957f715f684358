#include "communicator.h"

#include "devicesettings.h"
#include "message_handler.h"

#include <QDebug>
#include <QMetaEnum>
#include <QTimer>

namespace fenra {
namespace Communication {

Communicator::Communicator(MessageHandler* handler, QObject* parent)
    : QObject(parent), handler(handler)
{
    init(GlobalElements::DeviceSettings::serialPort());
}

Communicator::Communicator(MessageHandler* handler, const QString& device, QObject* parent)
    : QObject(parent), handler(handler)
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
    watchdog->setInterval(kWatchdogInterval);
    watchdog->start();

    if (port->open(QIODevice::ReadWrite))
        qDebug().noquote() << "serial port open!!";
    else
        qDebug().noquote() << "serial port not open!!";

    connect(port, &QSerialPort::readyRead, this, &Communicator::SlotHandleMessage, Qt::QueuedConnection);
    connect(port, &QSerialPort::errorOccurred, this, &Communicator::SlotHandleError, Qt::DirectConnection);
}

void Communicator::SlotHandleMessage()
{
    if (sender() == port) {
        watchdog->stop();
        watchdog->setInterval(kWatchdogInterval);
        watchdog->start();
    }
    // Exactly what has arrived: readAll() on a serial port starts from a 16 KiB
    // buffer and shrinks it again, which cost more than handling the message.
    HandleChunk(port->read(port->bytesAvailable()));
}

void Communicator::HandleChunk(const QByteArray& chunk)
{
    const QList<QByteArray> frames = collector.feed(chunk);
    for (const QByteArray& frame : frames)
        answer(frame);
}

void Communicator::answer(const QByteArray& frame)
{
    qDebug().noquote() << QString::fromLatin1("received data: " + MessageHandler::MaskForLog(frame));
    // Latin-1 text, ending at the first zero byte.
    const int zero = frame.indexOf('\0');
    const QString text = QString::fromLatin1(zero < 0 ? frame : frame.left(zero));
    if (!handler)
        return;
    const QByteArray reply = handler->HandleMessage(text);
    if (!reply.isEmpty()) {
        port->write(reply);
        // Hand the answer to the line now rather than on a later pass of the
        // event loop, after the repaint this message caused.
        port->flush();
        qDebug().noquote() << QString::fromUtf8("Pis Answer: " + reply);
    }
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
