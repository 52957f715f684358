// The display-button channel: the panel's server over a real loopback socket, and
// the display-button script against it with a fake GPIO module.
#include "devicesettings.h"
#include "internalCommunicator.h"
#include "testenv.h"

#include <QDir>
#include <QFile>
#include <QNetworkInterface>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <vector>

using fenra::Communication::InternalCommunicator;
using fenra::GlobalElements::DeviceSettings;

namespace {
// Stands in for the Raspberry Pi GPIO library: records the calls, keeps pin levels.
const char* const fakeGpio = R"(
BOARD, BCM = "BOARD", "BCM"
OUT, IN = "OUT", "IN"
HIGH, LOW = 1, 0
PUD_UP, PUD_DOWN, PUD_OFF = "PUD_UP", "PUD_DOWN", "PUD_OFF"
FALLING, RISING, BOTH = "FALLING", "RISING", "BOTH"
calls = []
levels = {}
def _record(*parts):
    calls.append(" ".join(str(p) for p in parts))
def setmode(mode):
    _record("setmode", mode)
def setwarnings(flag):
    _record("setwarnings", flag)
def setup(channel, direction, pull_up_down=PUD_OFF, initial=None):
    _record("setup", channel, direction, pull_up_down)
    if direction == IN:
        levels[channel] = HIGH if pull_up_down == PUD_UP else LOW
    elif initial is not None:
        levels[channel] = initial
def output(channel, value):
    _record("output", channel, value)
    levels[channel] = value
def input(channel):
    return levels.get(channel, LOW)
def add_event_detect(channel, edge, callback=None, bouncetime=None):
    _record("add_event_detect", channel, edge, getattr(callback, "__name__", None), bouncetime)
def cleanup(channel=None):
    _record("cleanup")
)";

// Runs the script's start-up ("main", stopped at its first sleep) or one button
// press with the pin levels "<13><32><15>" as the handler finds them after its wait.
const char* const driver = R"(
import os, sys
script_dir, port, scenario = sys.argv[1], int(sys.argv[2]), sys.argv[3]
sys.path.insert(0, script_dir)
import RPi.GPIO as GPIO
import dispOn
dispOn.PORT = port
class Stop(Exception):
    pass
if scenario == "main":
    def stop(seconds):
        raise Stop()
    dispOn.time.sleep = stop
    try:
        dispOn.main()
    except Stop:
        pass
    print("pid %d" % os.getpid())
    for call in GPIO.calls:
        print(call)
else:
    GPIO.levels.update({13: int(scenario[0]), 32: int(scenario[1]), 15: int(scenario[2])})
    dispOn.time.sleep = lambda seconds: None
    dispOn.button_handler(15)
    print("pins %d %d" % (GPIO.input(13), GPIO.input(32)))
)";

// Asks the system for a free loopback port by listening on port 0; the probe closes when it leaves
// scope, leaving the port free for the test, and 0 means none was found.
quint16 freePort()
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return 0;
    return probe.serverPort();
}

// True only if the file opens, is truncated and takes every byte.
bool writeFile(const QString& path, const QByteArray& content)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(content) == content.size();
}

// Connects to the panel and sends one word; the server is served by the event loop.
void connectAndSend(QTcpSocket& client, const QByteArray& word)
{
    // The port comes from DeviceSettings, which init() sets before each test function.
    client.connectToHost(QHostAddress::LocalHost, DeviceSettings::buttonPort());
    QVERIFY(client.waitForConnected(5000));
    // An empty word only connects.
    if (!word.isEmpty()) {
        client.write(word);
        QVERIFY(client.waitForBytesWritten(5000));
    }
}

// Polls every 20 ms for up to about 2 s until three bytes have come, the length of both "ack" and
// "nak".
QByteArray awaitReply(QTcpSocket& client)
{
    QByteArray reply;
    for (int i = 0; i < 100 && reply.size() < 3; ++i) {
        QTest::qWait(20);
        reply += client.readAll();
    }
    return reply;
}
} // namespace

class TestInternalCommunicator : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void words_data();
    void words();
    void severalClientsAtOnce();
    void othersCannotHoldTheButton_data();
    void othersCannotHoldTheButton();
    void portTaken();
    void loopbackOnly();
    void scriptPress_data();
    void scriptPress();
    void scriptStartUp_data();
    void scriptStartUp();

private:
    // Interpreters from testenv::pythonVersions that pass testenv::pythonRuns with "socket"; the
    // script rows of all others are skipped.
    QStringList m_interpreters;
    // Holds the fake RPi package, the driver and the script's working directory for the whole test
    // case.
    QTemporaryDir m_tmp;
};

void TestInternalCommunicator::initTestCase()
{
    // Registered so that QSignalSpy can record QProcess::finished, whose second argument is an
    // ExitStatus.
    qRegisterMetaType<QProcess::ExitStatus>();
    QVERIFY(m_tmp.isValid());
    // With fake on PYTHONPATH, the RPi directory and its __init__.py let "import RPi.GPIO" load
    // the fake GPIO module.
    QVERIFY(QDir().mkpath(m_tmp.path() + "/fake/RPi") && QDir().mkpath(m_tmp.path() + "/work"));
    QVERIFY(writeFile(m_tmp.path() + "/fake/RPi/__init__.py", ""));
    QVERIFY(writeFile(m_tmp.path() + "/fake/RPi/GPIO.py", fakeGpio));
    QVERIFY(writeFile(m_tmp.path() + "/driver.py", driver));
    for (const QString& interpreter : testenv::pythonVersions()) {
        if (testenv::pythonRuns(interpreter, QStringLiteral("socket")))
            m_interpreters << interpreter;
    }
}

void TestInternalCommunicator::init()
{
    // Each test function gets its own free port as the button port, and a server built in the test
    // listens there.
    const quint16 port = freePort();
    QVERIFY(port != 0);
    DeviceSettings::setButtonPort(port);
}

// Puts the device settings back once all tests are done.
void TestInternalCommunicator::cleanupTestCase() { DeviceSettings::reset(); }

void TestInternalCommunicator::words_data()
{
    QTest::addColumn<QByteArray>("word");
    QTest::addColumn<bool>("touch");
    QTest::addColumn<QByteArray>("reply");
    // Only the exact words "aus" and "ein" are answered "ack", with touch false and true; anything
    // else, including a doubled word, a line feed or binary, is answered "nak" and still reported
    // with touch true.
    QTest::newRow("aus") << QByteArray("aus") << false << QByteArray("ack");
    QTest::newRow("ein") << QByteArray("ein") << true << QByteArray("ack");
    QTest::newRow("an") << QByteArray("an") << true << QByteArray("nak");
    QTest::newRow("two words in one chunk") << QByteArray("ausaus") << true << QByteArray("nak");
    QTest::newRow("with line feed") << QByteArray("aus\n") << true << QByteArray("nak");
    QTest::newRow("binary") << QByteArray("\xff\x00\x01", 3) << true << QByteArray("nak");
}

void TestInternalCommunicator::words()
{
    QFETCH(QByteArray, word);
    QFETCH(bool, touch);
    QFETCH(QByteArray, reply);

    // The server's start-up message is expected in the log.
    QTest::ignoreMessage(QtDebugMsg, "Server up!");
    InternalCommunicator server;
    QVERIFY(server.IsListening());
    QSignalSpy spy(&server, &InternalCommunicator::SignalReceivedTouchEvent);
    QTcpSocket client;
    connectAndSend(client, word);
    // The touch signal arrives through the event loop that spy.wait runs.
    QVERIFY(spy.wait(5000));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toBool(), touch);
    QCOMPARE(awaitReply(client), reply);
}

// The script is served at once even while other clients are connected.
void TestInternalCommunicator::severalClientsAtOnce()
{
    InternalCommunicator server;
    QSignalSpy spy(&server, &InternalCommunicator::SignalReceivedTouchEvent);
    QTcpSocket first;
    // The first client stays connected while the second is served.
    connectAndSend(first, "aus");
    QVERIFY(spy.wait(5000));
    QCOMPARE(awaitReply(first), QByteArray("ack"));

    QTcpSocket second;
    connectAndSend(second, "ein");
    QVERIFY(spy.wait(5000));
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1).at(0).toBool(), true);
    QCOMPARE(awaitReply(second), QByteArray("ack"));
    // The first connection still works after the second one was served.
    first.write("aus");
    QVERIFY(spy.wait(5000));
    QCOMPARE(spy.at(2).at(0).toBool(), false);

    // One that sends its word and leaves at once is still heard.
    QTcpSocket gone;
    connectAndSend(gone, "an");
    // Disconnecting right after writing must not lose the word; "an" is reported as true like
    // every unknown word.
    gone.disconnectFromHost();
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 4, 5000);
    QCOMPARE(spy.at(3).at(0).toBool(), true);
    // Only first and second remain once the leaving client is dropped.
    QTRY_COMPARE_WITH_TIMEOUT(server.ClientCount(), 2, 5000);
}

void TestInternalCommunicator::othersCannotHoldTheButton_data()
{
    QTest::addColumn<QString>("others");
    QTest::newRow("200 idle clients") << "idle";
    QTest::newRow("a client that streams bytes without a word") << "stream";
    QTest::newRow("a client that sends one endless message") << "endless";
}

// Local clients that connect and say nothing, keep sending bytes that are no
// word, or send without end: the script's press is served at once, and such a
// client is closed within its lifetime (or at once, for an endless message).
void TestInternalCommunicator::othersCannotHoldTheButton()
{
    QFETCH(QString, others);
    InternalCommunicator server;
    QSignalSpy spy(&server, &InternalCommunicator::SignalReceivedTouchEvent);
    std::vector<std::unique_ptr<QTcpSocket>> clients;
    // 200 clients for the idle case, one otherwise.
    const int count = others == "idle" ? 200 : 1;
    for (int i = 0; i < count; ++i) {
        // Connected with the event loop running, so that the server may accept them.
        clients.push_back(std::make_unique<QTcpSocket>());
        QTcpSocket* client = clients.back().get();
        client->connectToHost(QHostAddress::LocalHost, DeviceSettings::buttonPort());
        // qWaitFor runs the event loop so the server can accept; a client that fails to connect
        // within 5 s ends the loop early.
        if (!QTest::qWaitFor([client] { return client->state() == QAbstractSocket::ConnectedState; }, 5000))
            break;
    }
    // The first client is the one that streams or sends the endless message.
    QTcpSocket& other = *clients.front();
    QTimer stream;
    QObject::connect(&stream, &QTimer::timeout, [&other] { other.write("x"); });
    if (others == "stream")
        stream.start(100);
    if (others == "endless") {
        // Four MiB in one write with no word in it must get this client closed by the server
        // within 5 s.
        other.write(QByteArray(4 * 1024 * 1024, 'x'));
        QTRY_VERIFY_WITH_TIMEOUT(other.state() == QAbstractSocket::UnconnectedState, 5000);
    }
    // After half a second of the others' traffic, only touch events from here on count.
    QTest::qWait(500);
    const int before = spy.count();
    // Surplus clients must be dropped down to kMaxClients.
    QTRY_VERIFY_WITH_TIMEOUT(server.ClientCount() <= InternalCommunicator::kMaxClients, 5000);

    QTcpSocket script;
    connectAndSend(script, "aus");
    // True once any touch event after the mark is false, which is what "aus" gives.
    auto switchedOff = [&spy, before] {
        for (int i = before; i < spy.count(); ++i)
            if (!spy.at(i).at(0).toBool())
                return true;
        return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT(switchedOff(), 2000);
    QCOMPARE(awaitReply(script), QByteArray("ack"));
    script.disconnectFromHost();

    if (others == "stream") {
        // A client that keeps streaming is closed within kClientLifetime, with 2 s spare.
        QTRY_VERIFY_WITH_TIMEOUT(other.state() == QAbstractSocket::UnconnectedState,
                                 InternalCommunicator::kClientLifetime + 2000);
    }
}

void TestInternalCommunicator::portTaken()
{
    QTcpServer occupant;
    // The port is already held, so the server must fail to listen and log "Server not up!".
    QVERIFY(occupant.listen(QHostAddress::LocalHost, DeviceSettings::buttonPort()));
    QTest::ignoreMessage(QtDebugMsg, "Server not up!");
    InternalCommunicator server;
    QVERIFY(!server.IsListening());
}

void TestInternalCommunicator::loopbackOnly()
{
    QHostAddress outside;
    // Picks the first IPv4 address that is not loopback.
    for (const QHostAddress& address : QNetworkInterface::allAddresses()) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback()) {
            outside = address;
            break;
        }
    }
    if (outside.isNull())
        QSKIP("no address besides the loopback one");
    InternalCommunicator server;
    QVERIFY(server.IsListening());
    QTcpSocket client;
    client.connectToHost(outside, server.Port());
    // Connecting through that address must fail, so the server listens on loopback only.
    QVERIFY(!client.waitForConnected(2000));
}

void TestInternalCommunicator::scriptPress_data()
{
    QTest::addColumn<QString>("interpreter");
    QTest::addColumn<QString>("levels"); // pins 13, 32, 15 after the handler's wait
    QTest::addColumn<bool>("listening");
    QTest::addColumn<QString>("pinsAfter");
    QTest::addColumn<QVariantList>("touch"); // what the panel receives
    QTest::addColumn<QString>("printed");

    // What the script prints when it cannot reach the panel.
    const QString failure = QStringLiteral("failure while sending interrupt detectin to gui");
    for (const QString& python : testenv::pythonVersions()) {
        // Rows are named after the interpreter and repeated for each one.
        auto row = [&python](const char* name) -> QTestData& {
            return QTest::newRow(qPrintable(python + ": " + name)) << python;
        };
        // Pins 13 and 32 high with 15 pressed: both are driven low and the panel gets false.
        row("display on: switched off") << "110" << true << "pins 0 0" << QVariantList{false} << "";
        // Both lines low: both are driven high and the panel gets true; the "100" row shows one
        // line low is enough.
        row("display off: switched on") << "000" << true << "pins 1 1" << QVariantList{true} << "";
        row("one line off: switched on") << "100" << true << "pins 1 1" << QVariantList{true} << "";
        // Pin 15 high again after the wait: the lines go high and nothing is sent.
        row("released within the second") << "111" << true << "pins 1 1" << QVariantList{} << "";
        // With no listener the pins still change, but the script prints its failure line and the
        // panel gets nothing.
        row("panel not listening") << "110" << false << "pins 0 0" << QVariantList{} << failure;
    }
}

void TestInternalCommunicator::scriptPress()
{
    QFETCH(QString, interpreter);
    // Interpreters that failed the check in initTestCase are skipped, not failed.
    if (!m_interpreters.contains(interpreter))
        QSKIP(qPrintable(interpreter + " is not installed here"));
    QFETCH(QString, levels);
    QFETCH(bool, listening);
    QFETCH(QString, pinsAfter);
    QFETCH(QVariantList, touch);
    QFETCH(QString, printed);

    InternalCommunicator server;
    QSignalSpy spy(&server, &InternalCommunicator::SignalReceivedTouchEvent);
    // Not listening: the script is sent to a port where nobody listens.
    const quint16 port = listening ? server.Port() : freePort();

    QProcess script;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("PYTHONPATH", m_tmp.path() + "/fake");
    script.setProcessEnvironment(env);
    // The script runs in the work directory, where scriptStartUp looks for its pid file.
    script.setWorkingDirectory(m_tmp.path() + "/work");
    QSignalSpy finished(&script, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished));
    // Arguments match the driver's argv: script directory, port and the three pin levels.
    script.start(interpreter, {m_tmp.path() + "/driver.py", testenv::sourceDir() + "/app/resources/Scripts",
                               QString::number(port), levels});
    QVERIFY(finished.wait(30000));
    const QString errors = QString::fromLocal8Bit(script.readAllStandardError());
    // The driver's stderr is shown if it exits with an error.
    QVERIFY2(script.exitCode() == 0, qPrintable(errors));
    const QStringList lines = QString::fromLocal8Bit(script.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    // The driver's last line reports pins 13 and 32; any line before it is the script's own output
    // and must equal printed.
    QCOMPARE(lines.last(), pinsAfter);
    QCOMPARE(lines.mid(0, lines.size() - 1).join('\n'), printed);

    if (!touch.isEmpty())
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), touch.size(), 5000);
    // The extra 100 ms lets any emission beyond the expected ones show up before the exact count
    // and values are compared.
    QTest::qWait(100);
    QCOMPARE(spy.count(), touch.size());
    for (int i = 0; i < touch.size(); ++i)
        QCOMPARE(spy.at(i).at(0), touch.at(i));
}

void TestInternalCommunicator::scriptStartUp_data()
{
    QTest::addColumn<QString>("interpreter");
    for (const QString& python : testenv::pythonVersions())
        QTest::newRow(qPrintable(python)) << python;
}

void TestInternalCommunicator::scriptStartUp()
{
    QFETCH(QString, interpreter);
    if (!m_interpreters.contains(interpreter))
        QSKIP(qPrintable(interpreter + " is not installed here"));
    // An old pid file is removed so that only this run's can match.
    const QString pidFile = m_tmp.path() + "/work/dispOn.pid";
    QFile::remove(pidFile);
    QProcess script;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("PYTHONPATH", m_tmp.path() + "/fake");
    script.setProcessEnvironment(env);
    script.setWorkingDirectory(m_tmp.path() + "/work");
    // The "main" scenario stops the script at its first sleep, then prints its pid and the
    // recorded GPIO calls.
    script.start(interpreter, {m_tmp.path() + "/driver.py", testenv::sourceDir() + "/app/resources/Scripts",
                               "6666", "main"});
    QVERIFY(script.waitForFinished(30000));
    QVERIFY2(script.exitCode() == 0, script.readAllStandardError().constData());
    QStringList lines = QString::fromLocal8Bit(script.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    QVERIFY(!lines.isEmpty());
    const QString pid = lines.takeFirst();
    QFile file(pidFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The pid file must hold the bare pid of the driver process, the one the driver printed.
    QCOMPARE(QStringLiteral("pid ") + QString::fromLatin1(file.readAll()), pid);
    // Start-up order: board numbering, pins 32 and 13 as outputs driven high, pin 15 as a
    // pulled-up input, then a falling-edge handler with a bouncetime of 1500.
    QCOMPARE(lines, (QStringList{"setmode BOARD", "setup 32 OUT PUD_OFF", "output 32 1", "setup 13 OUT PUD_OFF",
                                 "output 13 1", "setup 15 IN PUD_UP",
                                 "add_event_detect 15 FALLING button_handler 1500"}));
}

QTEST_GUILESS_MAIN(TestInternalCommunicator)
#include "tst_internalcommunicator.moc"
