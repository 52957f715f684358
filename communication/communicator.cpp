#include "communicator.h"

#include "devicesettings.h"
#include "message_handler.h"

#include <QDebug>
#include <QMetaEnum>
#include <QTimer>

namespace fenra {
namespace Communication {

Communicator::Communicator(MessageHandler* handler, QObject* parent)
    : QObject(parent), m_handler(handler)
{
    init(GlobalElements::DeviceSettings::serialPort());
}

Communicator::Communicator(MessageHandler* handler, const QString& device, QObject* parent)
    : QObject(parent), m_handler(handler)
{
    init(device);
}

void Communicator::init(const QString& device)
{
    m_port = new QSerialPort(this);
    m_port->setPortName(device);
    m_port->setBaudRate(baudRate);

    m_watchdog = new QTimer(this);
    connect(m_watchdog, &QTimer::timeout, this, &Communicator::SlotRestartSerialCom);
    m_watchdog->setInterval(watchdogInterval);
    m_watchdog->start();

    if (m_port->open(QIODevice::ReadWrite))
        qDebug().noquote() << "serial port open!!";
    else
        qDebug().noquote() << "serial port not open!!";

    connect(m_port, &QSerialPort::readyRead, this, &Communicator::SlotHandleMessage, Qt::QueuedConnection);
    connect(m_port, &QSerialPort::errorOccurred, this, &Communicator::SlotHandleError, Qt::DirectConnection);
}

void Communicator::SlotHandleMessage()
{
    if (sender() == m_port) {
        m_watchdog->stop();
        m_watchdog->setInterval(watchdogInterval);
        m_watchdog->start();
    }
    HandleChunk(m_port->readAll());
}

void Communicator::HandleChunk(const QByteArray& chunk)
{
    const QList<QByteArray> frames = m_collector.feed(chunk);
    for (const QByteArray& frame : frames)
        answer(frame);
}

void Communicator::answer(const QByteArray& frame)
{
    qDebug().noquote() << QString::fromLatin1("received data: " + MessageHandler::MaskForLog(frame));
    // Latin-1 text, ending at the first zero byte.
    const int zero = frame.indexOf('\0');
    const QString text = QString::fromLatin1(zero < 0 ? frame : frame.left(zero));
    if (!m_handler)
        return;
    const QByteArray reply = m_handler->HandleMessage(text);
    if (!reply.isEmpty()) {
        m_port->write(reply);
        // Hand the answer to the line now rather than on a later pass of the
        // event loop, after the repaint this message caused.
        m_port->flush();
        qDebug().noquote() << QString::fromUtf8("Pis Answer: " + reply);
    }
}

void Communicator::SlotRestartSerialCom()
{
    if (m_port->isOpen())
        m_port->close();
    if (m_port->open(QIODevice::ReadWrite))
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
    qDebug().noquote() << "failure serial communication: " + m_port->errorString();
    m_port->clearError();
    // A device that went away (or a line that can no longer be read) would report
    // the same error again on every event-loop turn and flood the log: close the
    // port; the watchdog reopens it.
    if ((error == QSerialPort::ResourceError || error == QSerialPort::ReadError) && m_port->isOpen())
        m_port->close();
}

} // namespace Communication
} // namespace fenra
