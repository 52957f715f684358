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
    void answersWholeWhenTheLineBacksUp();
    void answersInsideANestedLoop();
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

void TestCommunicator::answersWholeWhenTheLineBacksUp()
{
    // A furnace that stops reading for a while: the line fills up, and the
    // answers that do not fit wait. When it reads again, every answer arrives
    // whole and in order, none lost, torn or doubled. One that never reads
    // again does not make the waiting answers grow without end.
    Pty pty;
    MessageHandler handler;
    Communicator link(&handler, pty.slave, nullptr);
    QVERIFY(link.GetPort()->isOpen());
    const QByteArray ack = "\x02" "ack$$-47\x03";
    const QByteArray nack = "\x02" "nack$$-157\x03";
    qint64 mostWaiting = 0;
    // Sends batches of 100 polls, every seventh with a wrong checksum, and lets
    // the panel read and answer them without reading the answers.
    const auto feed = [&](int batches) {
        QByteArray expected;
        for (int batch = 0; batch < batches; ++batch) {
            QByteArray polls;
            for (int i = 0; i < 100; ++i) {
                const bool wrong = i % 7 == 3;
                polls += wrong ? QByteArray("\x02" "ack$$-48\x03") : ack;
                expected += wrong ? nack : ack;
            }
            QElapsedTimer t;
            t.start();
            while (t.elapsed() < 20 || (!polls.isEmpty() && t.elapsed() < 5000)) {
                const ssize_t n = polls.isEmpty() ? 0 : ::write(pty.master, polls.constData(), size_t(polls.size()));
                if (n > 0)
                    polls.remove(0, int(n));
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            }
            if (!polls.isEmpty())
                return QByteArray("the panel stopped reading the line: ") + g_log.join(" / ").right(300).toLatin1();
            mostWaiting = qMax(mostWaiting, link.GetPort()->bytesToWrite());
        }
        return expected;
    };
    const auto readAll = [&] {
        QByteArray out;
        for (int quiet = 0; quiet < 5;) {
            const QByteArray more = pty.readFor(20);
            quiet = more.isEmpty() ? quiet + 1 : 0;
            out += more;
        }
        return out;
    };

    QByteArray expected = feed(50);
    QVERIFY2(mostWaiting > 0, "the line never filled up: the test shows nothing");
    QCOMPARE(readAll(), expected);
    QVERIFY(link.GetPort()->isOpen());

    // Never read: what waits stays bounded, and what arrives in the end is
    // whole answers only.
    expected = feed(200);
    QVERIFY2(expected.startsWith(ack), expected.constData());
    QVERIFY(mostWaiting <= Communicator::kMaxWaitingAnswerBytes + nack.size());
    const QByteArray out = readAll();
    QVERIFY(out.size() < expected.size());
    QVERIFY(!out.isEmpty());
    QVERIFY(QString::fromLatin1(out).remove(QString::fromLatin1(ack)).remove(QString::fromLatin1(nack)).isEmpty());
    // The log tells the answers sent from those dropped.
    QCOMPARE(g_log.filter("Pis Answer: ").size() + g_log.filter("answer dropped, line full: ").size(), 25000);
    QVERIFY(link.GetPort()->isOpen());
}

void TestCommunicator::answersInsideANestedLoop()
{
    // Handling a message may run an event loop of its own (a popup waiting for
    // the operator): the furnace's messages meanwhile are answered from that
    // loop, each once and in order, and the message that opened it is answered
    // when it ends.
    Pty pty;
    MessageHandler handler;
    Communicator link(&handler, pty.slave, nullptr);
    QVERIFY(link.GetPort()->isOpen());
    const auto frame = [](const QByteArray& item) {
        int sum = 0;
        for (const char c : item)
            sum += static_cast<unsigned char>(c);
        return "\x02" + item + "$$" + QByteArray::number(-(sum % 256)) + "\x03";
    };
    const QByteArray ack = "\x02" "ack$$-47\x03";
    QByteArray insideLoop;
    int nested = 0;
    connect(&handler, &MessageHandler::SignalTemperature, this, [&](const QString& value) {
        if (value != "1000") // 1273 K
            return;
        ++nested;
        QEventLoop loop;
        for (int i = 0; i < 3; ++i)
            QTimer::singleShot(40 + 60 * i, [&, i] { pty.write(frame("temp==" + QByteArray::number(1300 + i))); });
        QTimer::singleShot(350, &loop, [&] {
            char buf[512];
            for (ssize_t n; (n = ::read(pty.master, buf, sizeof buf)) > 0;)
                insideLoop.append(buf, int(n));
            loop.quit();
        });
        loop.exec();
    });
    g_log.clear();
    pty.write(frame("temp==1273"));
    const QByteArray after = pty.readFor(800);
    QCOMPARE(nested, 1);
    QCOMPARE(insideLoop, ack + ack + ack);
    QCOMPARE(after, ack);
    QCOMPARE(g_log.filter("received data: ").size(), 4);
    QCOMPARE(g_log.filter("Pis Answer: ").size(), 4);
    // A later message is answered as usual.
    pty.write(frame("temp==1400"));
    QCOMPARE(pty.readFor(200), ack);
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
