// The panel's messages to the service manager (a notify socket bound in a
// temporary folder plays it) and the proof a new program on trial gives of
// its service.
#include "devicesettings.h"
#include "healthmark.h"
#include "servicenotifier.h"
#include "testenv.h"
#include "testfiles.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>
#include <QWidget>
#include <QtTest>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace fenra::GlobalElements;

namespace {
class Manager
{
public:
    explicit Manager(const QString& path)
    {
        fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        qstrncpy(address.sun_path, QFile::encodeName(path).constData(), sizeof address.sun_path);
        bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~Manager() { ::close(fd); }
    QList<QByteArray> read()
    {
        QList<QByteArray> got;
        char text[512];
        ssize_t size;
        while ((size = ::recv(fd, text, sizeof text, 0)) >= 0)
            got << QByteArray(text, int(size));
        return got;
    }
    bool bound = false;

private:
    int fd = -1;
};

// Sets the environment for one test and puts it back.
struct Environment
{
    explicit Environment(const QMap<QByteArray, QByteArray>& values)
    {
        for (const char* name : {"NOTIFY_SOCKET", "WATCHDOG_USEC", "WATCHDOG_PID"}) {
            if (values.contains(name))
                qputenv(name, values.value(name));
            else
                qunsetenv(name);
        }
    }
    ~Environment()
    {
        for (const char* name : {"NOTIFY_SOCKET", "WATCHDOG_USEC", "WATCHDOG_PID"})
            qunsetenv(name);
    }
};
} // namespace

class TestServiceNotifier : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void upAndAliveWhileTheEventLoopRuns();
    void nothingWithoutAServiceManager_data();
    void nothingWithoutAServiceManager();
    void provenAfterServiceOrACompletedFiring_data();
    void provenAfterServiceOrACompletedFiring();
};

// READY=1 once the window is painted, WATCHDOG=1 from the running event loop;
// while the loop is stopped on purpose no ping goes out, and they come back
// when it runs again.
void TestServiceNotifier::upAndAliveWhileTheEventLoopRuns()
{
    QTemporaryDir dir;
    Manager manager(dir.filePath("notify"));
    QVERIFY(manager.bound);
    Environment env({{"NOTIFY_SOCKET", QFile::encodeName(dir.filePath("notify"))},
                     {"WATCHDOG_USEC", "400000"},
                     {"WATCHDOG_PID", QByteArray::number(qint64(::getpid()))}});
    QWidget window;
    ServiceNotifier notifier(&window);
    QVERIFY(notifier.IsActive());
    QCOMPARE(notifier.PingIntervalMs(), 200);
    QTest::qWait(300);
    QVERIFY(!manager.read().contains("READY=1")); // not up before its window is
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(500);
    const QList<QByteArray> running = manager.read();
    QCOMPARE(running.count("READY=1"), 1);
    QVERIFY2(running.count("WATCHDOG=1") >= 2, running.join(' ').constData());

    QThread::msleep(1000); // the event loop hangs
    QCOMPARE(manager.read(), QList<QByteArray>{});
    QTest::qWait(500);
    QVERIFY(manager.read().count("WATCHDOG=1") >= 1);
}

void TestServiceNotifier::nothingWithoutAServiceManager_data()
{
    QTest::addColumn<bool>("socket");       // NOTIFY_SOCKET names the socket
    QTest::addColumn<QByteArray>("usec");   // WATCHDOG_USEC
    QTest::addColumn<QByteArray>("pid");    // WATCHDOG_PID ("self": this process)
    QTest::addColumn<bool>("ready");        // READY=1 is sent
    QTest::addColumn<bool>("pings");        // WATCHDOG=1 is sent
    QTest::newRow("no service manager") << false << QByteArray("400000") << QByteArray("self") << false << false;
    QTest::newRow("no watchdog") << true << QByteArray() << QByteArray() << true << false;
    QTest::newRow("the watchdog of another process") << true << QByteArray("400000") << QByteArray("1") << true << false;
    QTest::newRow("a watchdog time that is no number") << true << QByteArray("x") << QByteArray("self") << true << false;
}

void TestServiceNotifier::nothingWithoutAServiceManager()
{
    QFETCH(bool, socket);
    QFETCH(QByteArray, usec);
    QFETCH(QByteArray, pid);
    QFETCH(bool, ready);
    QFETCH(bool, pings);
    QTemporaryDir dir;
    Manager manager(dir.filePath("notify"));
    QMap<QByteArray, QByteArray> values;
    if (socket)
        values.insert("NOTIFY_SOCKET", QFile::encodeName(dir.filePath("notify")));
    if (!usec.isEmpty())
        values.insert("WATCHDOG_USEC", usec);
    if (!pid.isEmpty())
        values.insert("WATCHDOG_PID", pid == "self" ? QByteArray::number(qint64(::getpid())) : pid);
    Environment env(values);
    QWidget window;
    ServiceNotifier notifier(&window);
    QCOMPARE(notifier.IsActive(), socket);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(600);
    const QList<QByteArray> got = manager.read();
    QCOMPARE(got.contains("READY=1"), ready);
    QCOMPARE(got.contains("WATCHDOG=1"), pings);
}

// The health mark is written once the window is painted and the program has
// answered the furnace long enough (gaps of a silent furnace do not count), or
// seen a firing completed.
void TestServiceNotifier::provenAfterServiceOrACompletedFiring_data()
{
    QTest::addColumn<int>("messageEveryMs");
    QTest::addColumn<int>("messages");
    QTest::addColumn<bool>("firing");
    QTest::addColumn<bool>("painted");
    QTest::addColumn<bool>("proven");
    QTest::newRow("answered long enough") << 40 << 15 << false << true << true;
    QTest::newRow("too short a service") << 40 << 5 << false << true << false;
    QTest::newRow("messages far apart: the silence between does not count") << 150 << 5 << false << true << false;
    QTest::newRow("a completed firing") << 0 << 0 << true << true << true;
    QTest::newRow("a completed firing, nothing painted yet") << 0 << 0 << true << false << false;
}

void TestServiceNotifier::provenAfterServiceOrACompletedFiring()
{
    QFETCH(int, messageEveryMs);
    QFETCH(int, messages);
    QFETCH(bool, firing);
    QFETCH(bool, painted);
    QFETCH(bool, proven);
    QTemporaryDir root;
    DeviceSettings::setRootDir(root.path());
    auto reset = qScopeGuard([] { DeviceSettings::reset(); });
    QDir().mkpath(DeviceSettings::downloadsDir());
    QWidget window;
    // Proven after 400 ms of answered messages; a gap over 100 ms is silence.
    HealthMark mark("20260101000000", &window, 400, 100);
    if (painted) {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    for (int i = 0; i < messages; ++i) {
        mark.SlotMessageUnderstood();
        QTest::qWait(messageEveryMs);
    }
    if (firing)
        mark.SlotFiringCompleted();
    QTest::qWait(50);
    QCOMPARE(mark.IsWritten(), proven);
    QCOMPARE(QFile::exists(DeviceSettings::healthMarkFile()), proven);
    if (proven)
        QCOMPARE(testenv::readFile(DeviceSettings::healthMarkFile()), QByteArray("20260101000000\n"));
}

QTEST_MAIN(TestServiceNotifier)
#include "tst_servicenotifier.moc"
