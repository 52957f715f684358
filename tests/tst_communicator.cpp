// The serial link over a real pseudo-terminal: framing, answers, watchdog, log lines.
#include "communicator.h"
#include "message_handler.h"

#include <QtTest>

#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

using namespace fenra::Communication;

namespace {
QStringList g_log;
void captureLog(QtMsgType, const QMessageLogContext&, const QString& text) { g_log << text; }

// The furnace's end of a pty pair.
struct Pty {
    int master = -1;
    QString slave;
    Pty()
    {
        master = posix_openpt(O_RDWR | O_NOCTTY);
        grantpt(master);
        unlockpt(master);
        slave = QString::fromLocal8Bit(ptsname(master));
        termios t;
        tcgetattr(master, &t);
        cfmakeraw(&t);
        tcsetattr(master, TCSANOW, &t);
        fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
    }
    ~Pty() { ::close(master); }
    void write(const QByteArray& b) { QVERIFY(::write(master, b.constData(), size_t(b.size())) == b.size()); }
    QByteArray readFor(int ms)
    {
        QByteArray out;
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            char buf[512];
            const ssize_t n = ::read(master, buf, sizeof buf);
            if (n > 0)
                out.append(buf, int(n));
        }
        return out;
    }
};
} // namespace

class TestCommunicator : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        g_log.clear();
        qInstallMessageHandler(captureLog);
    }
    void cleanup() { qInstallMessageHandler(nullptr); }
    void answersEveryFrameOnce();
    void watchdogReopens();
    void portMissing();
    void vanishedDeviceIsClosed();
};

void TestCommunicator::answersEveryFrameOnce()
{
    Pty pty;
    MessageHandler handler;
    Communicator link(&handler, pty.slave, nullptr);
    QVERIFY(link.GetPort()->isOpen());
    QVERIFY(g_log.contains("serial port open!!"));

    // Split, packed and noisy: three frames, three answers, in order.
    pty.write("\x02" "ac");
    pty.readFor(50);
    pty.write("k$$-4");
    pty.readFor(50);
    pty.write("7\x03" "garbage\x02" "0\x03\x02" "bogus==1$$");
    const QByteArray out = pty.readFor(100) + [&] {
        pty.write(QByteArray::number(-int((98 + 111 + 103 + 117 + 115 + 49) % 256)) + "\x03");
        return pty.readFor(300);
    }();
    QCOMPARE(out, QByteArray("\x02" "ack$$-47\x03" "\x02" "ack$$-47\x03" "\x02" "nack$$-157\x03"));
    QVERIFY(g_log.contains(QString("received data: \x02" "ack$$-47")));
    QVERIFY(g_log.contains(QString("Pis Answer: \x02" "ack$$-47\x03")));
}

void TestCommunicator::watchdogReopens()
{
    Pty pty;
    MessageHandler handler;
    Communicator link(&handler, pty.slave, nullptr);
    QCOMPARE(link.GetWatchdog()->interval(), 20000);
    QVERIFY(link.GetWatchdog()->isActive());
    g_log.clear();
    for (int i = 0; i < 3; ++i)
        QVERIFY(QMetaObject::invokeMethod(&link, "SlotRestartSerialCom"));
    QCOMPARE(g_log.count("serial port reset successfull!!"), 3);
    QVERIFY(link.GetPort()->isOpen());
    // Received data pushes the next reopen away.
    link.GetWatchdog()->setInterval(5);
    pty.write("\x02" "0\x03");
    pty.readFor(100);
    QCOMPARE(link.GetWatchdog()->interval(), 20000);
}

void TestCommunicator::portMissing()
{
    MessageHandler handler;
    Communicator link(&handler, "/nonexistent/tty", nullptr);
    QVERIFY(!link.GetPort()->isOpen());
    QVERIFY(g_log.contains("serial port not open!!"));
    QVERIFY(QMetaObject::invokeMethod(&link, "SlotRestartSerialCom"));
    QVERIFY(g_log.contains("serial port reset not successfull!!"));
    QVERIFY(link.GetWatchdog()->isActive());
}

void TestCommunicator::vanishedDeviceIsClosed()
{
    Pty pty;
    MessageHandler handler;
    Communicator link(&handler, pty.slave, nullptr);
    QVERIFY(link.GetPort()->isOpen());
    g_log.clear();
    link.SlotHandleError(QSerialPort::ResourceError);
    QCOMPARE(g_log.first(), QString("failure serial communication: ResourceError"));
    QCOMPARE(g_log.size(), 2);
    // Closed, so the error cannot repeat on every turn of the event loop; the
    // watchdog opens the line again.
    QVERIFY(!link.GetPort()->isOpen());
    QVERIFY(link.GetWatchdog()->isActive());
    QVERIFY(QMetaObject::invokeMethod(&link, "SlotRestartSerialCom"));
    QVERIFY(link.GetPort()->isOpen());
}

QTEST_GUILESS_MAIN(TestCommunicator)
#include "tst_communicator.moc"
