// A new program on trial after an update, started as at the device's boot: the
// real start script starts the real panel (through a stand-in at
// build/furnacepanel that adds the development options) on the line of the
// furnace simulator, or on a line where no furnace talks. The test plays the
// service manager of furnacepanel.service where a row needs one: it hands the
// script a notify socket and a watchdog time, reads the panel's messages, ends
// the whole unit (SIGKILL to the session, as WatchdogSignal=SIGKILL does to the
// unit's processes) when the pings stop, and starts the script again.
#include "ovcsimprocess.h"
#include "testenv.h"
#include "testfiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using testenv::readFile;
using testenv::writeFile;

namespace {
const char* const kStamp = "20260101000000";
const char* const kBootId = "5b1f0c3e-1111-4222-8333-444455556666";

quint16 freePort()
{
    QTcpServer probe;
    return probe.listen(QHostAddress::LocalHost) ? probe.serverPort() : 0;
}

// The service manager's end of the notify protocol: a datagram socket bound on
// a path, each message with the process that sent it.
class NotifySocket
{
public:
    struct Message
    {
        pid_t pid;
        QByteArray text;
        qint64 at; // ms since the socket was made
    };

    explicit NotifySocket(const QString& path) : m_path(path)
    {
        m_fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        const int on = 1;
        ::setsockopt(m_fd, SOL_SOCKET, SO_PASSCRED, &on, sizeof on);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        qstrncpy(address.sun_path, QFile::encodeName(path).constData(), sizeof address.sun_path);
        m_bound = ::bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        m_clock.start();
    }
    ~NotifySocket() { ::close(m_fd); }
    bool isBound() const { return m_bound; }
    QString path() const { return m_path; }

    // Reads what has arrived.
    const QList<Message>& read()
    {
        for (;;) {
            char text[4096];
            char control[CMSG_SPACE(sizeof(ucred))];
            iovec part{text, sizeof text};
            msghdr header{};
            header.msg_iov = &part;
            header.msg_iovlen = 1;
            header.msg_control = control;
            header.msg_controllen = sizeof control;
            const ssize_t size = ::recvmsg(m_fd, &header, 0);
            if (size < 0)
                break;
            pid_t pid = 0;
            for (cmsghdr* c = CMSG_FIRSTHDR(&header); c; c = CMSG_NXTHDR(&header, c))
                if (c->cmsg_level == SOL_SOCKET && c->cmsg_type == SCM_CREDENTIALS)
                    pid = reinterpret_cast<ucred*>(CMSG_DATA(c))->pid;
            m_messages.append({pid, QByteArray(text, int(size)), m_clock.elapsed()});
        }
        return m_messages;
    }
    // The last message with this text since index `from`, or null.
    const Message* last(const QByteArray& text, int from = 0)
    {
        read();
        for (int i = m_messages.size() - 1; i >= from; --i)
            if (m_messages.at(i).text.split('\n').contains(text))
                return &m_messages.at(i);
        return nullptr;
    }
    int mark() { return read().size(); }
    qint64 now() const { return m_clock.elapsed(); }

private:
    QString m_path;
    int m_fd = -1;
    bool m_bound = false;
    QElapsedTimer m_clock;
    QList<Message> m_messages;
};

// The device after an update: the new program on trial with its translations
// and touch driver, the previous ones saved.
class TrialDevice
{
public:
    TrialDevice() { QVERIFY(m_root.isValid()); }

    QString dl() const { return m_root.filePath("home/pi/Downloads"); }
    QString root() const { return m_root.path(); }

    // `crashAfter`: the stand-in has the panel killed by SIGSEGV that many
    // seconds after its start (0: never).
    void prepare(const QString& line, int crashAfter, int upSeconds)
    {
        const QString panel = testenv::builtProgram("furnacepanel");
        QByteArray standIn = "#!/bin/sh\necho new >> ../runs\n";
        if (crashAfter > 0)
            standIn += "(sleep " + QByteArray::number(crashAfter) + "; kill -SEGV $$) &\n";
        standIn += "exec '" + QFile::encodeName(panel) + "' --root '" + QFile::encodeName(root()) + "' --serial-port '"
                   + QFile::encodeName(line) + "' --button-port " + QByteArray::number(freePort()) + "\n";
        QVERIFY(writeFile(dl() + "/build/furnacepanel", standIn, true));
        QVERIFY(writeFile(dl() + "/build_" + kStamp + "/furnacepanel", "#!/bin/sh\necho old >> ../runs\nexec sleep 60\n",
                          true));
        QVERIFY(writeFile(dl() + "/translations/de.qm", "new de"));
        QVERIFY(writeFile(dl() + "/translations_" + kStamp + "/de.qm", "old de"));
        QVERIFY(writeFile(dl() + "/ssd254x/ssd254x.ko", "new driver"));
        QVERIFY(writeFile(dl() + "/ssd254x_" + kStamp + "/ssd254x.ko", "old driver"));
        QVERIFY(writeFile(dl() + "/update_pending", QByteArray(kStamp) + "\n"));
        QVERIFY(QDir().mkpath(dl() + "/logs"));
        QByteArray start = readFile(testenv::sourceDir() + "/app/resources/Scripts/autostartUserinterface.sh");
        start.replace("/home/pi", QFile::encodeName(m_root.filePath("home/pi")));
        start.replace("/proc/sys/kernel/random/boot_id", QFile::encodeName(m_root.filePath("boot_id")));
        start.replace("UP_SECONDS=30", "UP_SECONDS=" + QByteArray::number(upSeconds));
        QVERIFY(writeFile(m_root.filePath("boot_id"), QByteArray(kBootId) + "\n"));
        // The display settings as a technician writes them: no screen here.
        QVERIFY(writeFile(m_root.filePath("furnacepanel.default"), "QT_QPA_PLATFORM=offscreen\n"));
        start.replace("SETTINGS=/etc/default/furnacepanel",
                      "SETTINGS=" + QFile::encodeName(m_root.filePath("furnacepanel.default")));
        QVERIFY(writeFile(m_root.filePath("boot.sh"), start, true));
        QVERIFY(writeFile(m_root.filePath("bin/sudo"), "#!/bin/sh\necho \"$*\" >> \"$(dirname \"$0\")/sudo.log\"\n", true));
    }

    // Starts the start script as the unit does, in a session of its own; with
    // a notify socket and a watchdog time when a service manager watches.
    void start(const NotifySocket* manager = nullptr, int watchdogMs = 0)
    {
        powerOff();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("PATH", m_root.filePath("bin") + ':' + env.value("PATH"));
        env.insert("QT_QPA_PLATFORM", "offscreen");
        for (const char* name : {"FURNACEPANEL_TRIAL", "NOTIFY_SOCKET", "WATCHDOG_USEC", "WATCHDOG_PID"})
            env.remove(name);
        if (manager) {
            env.insert("NOTIFY_SOCKET", manager->path());
            env.insert("WATCHDOG_USEC", QString::number(qint64(watchdogMs) * 1000));
        }
        m_boot.reset(new QProcess);
        m_boot->setProcessEnvironment(env);
        m_boot->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_boot->start("setsid", {"sh", m_root.filePath("boot.sh")});
        QVERIFY(m_boot->waitForStarted(10000));
        m_session = pid_t(m_boot->processId());
    }
    // The start script and everything it started, at once.
    void powerOff()
    {
        if (m_boot && m_session > 0) {
            ::kill(-m_session, SIGKILL);
            m_boot->waitForFinished(5000);
        }
    }
    bool ended(int ms) { return m_boot->state() == QProcess::NotRunning || m_boot->waitForFinished(ms); }
    bool running() const { return m_boot && m_boot->state() == QProcess::Running; }
    ~TrialDevice() { powerOff(); }

    QByteArray runs() const { return readFile(dl() + "/runs"); }
    QByteArray sudo() const { return readFile(m_root.filePath("bin/sudo.log")); }
    // The program a process runs (its /proc/PID/exe).
    static QString programOf(pid_t pid) { return QFileInfo(QString("/proc/%1/exe").arg(pid)).symLinkTarget(); }

private:
    QTemporaryDir m_root;
    std::unique_ptr<QProcess> m_boot;
    pid_t m_session = 0;
};

// The previous release is back with its translations and driver, and nothing of the trial is left.
void verifyRolledBack(const TrialDevice& device)
{
    QVERIFY2(device.runs().endsWith("new\nnew\nnew\nold\n"), device.runs().constData());
    QCOMPARE(readFile(device.dl() + "/translations/de.qm"), QByteArray("old de"));
    QCOMPARE(readFile(device.dl() + "/ssd254x/ssd254x.ko"), QByteArray("old driver"));
    QVERIFY(readFile(device.dl() + "/build/furnacepanel").contains("echo old"));
    QStringList left = QDir(device.dl()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    // Beside the panel's log folder and the companion scripts it writes at its start.
    for (const char* panels : {"runs", "logs", "decode_and_unzip_lin.py", "makeExecutable.py", "qrgen.py"})
        left.removeAll(panels);
    QVERIFY2(left == (QStringList{"build", "ssd254x", "translations"}), qPrintable(left.join(' ')));
}
} // namespace

class TestE2eTrial : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void provenInService();
    void silentFurnaceIsNoFailure();
    void crashesSoonAfterEveryStart();
    void hangsCaughtByTheWatchdog_data();
    void hangsCaughtByTheWatchdog();
};

void TestE2eTrial::initTestCase()
{
    if (testenv::builtProgram(QStringLiteral("furnacepanel")).isEmpty())
        QSKIP("furnacepanel is not built");
    if (testenv::builtProgram(QStringLiteral("ovcsim")).isEmpty())
        QSKIP("ovcsim is not built");
}

// The furnace talks and runs a firing to its end: the new program has proven
// itself and is kept while it runs on; it told the service manager that it is
// up and pinged the watchdog, from its own process.
void TestE2eTrial::provenInService()
{
    OvcSimProcess sim;
    QVERIFY2(sim.start({"--poll-ms", "100", "--speed", "1200", "--set", "selftest-ms=50"}), qPrintable(sim.errorText()));
    TrialDevice device;
    device.prepare(sim.ptyPath(), 0, 30);
    NotifySocket manager(device.root() + "/notify");
    QVERIFY(manager.isBound());
    device.start(&manager, testenv::scaled(4000));

    QVERIFY2(sim.waitForRequest("^guistate==1$", testenv::scaled(20000)) >= 0, qPrintable(sim.tail()));
    // Half an hour of service is far off; a completed firing proves it at once.
    QTest::qWait(testenv::scaled(3000));
    QVERIFY(QFile::exists(device.dl() + "/update_pending"));
    const int start = sim.mark();
    sim.command("request hpstart==Speed 1550,0");
    QVERIFY2(sim.waitForLine("^EVENT firing 'Speed 1550' succeeded", testenv::scaled(30000), start) >= 0,
             qPrintable(sim.tail()));
    QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(device.dl() + "/update_pending"), testenv::scaled(10000));
    QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(device.dl() + "/update_healthy"), 5000);
    for (const QString& saved : {"build_", "translations_", "ssd254x_"})
        QVERIFY(!QFile::exists(device.dl() + '/' + saved + kStamp));
    QVERIFY(!QFile::exists(device.dl() + "/update_boots"));
    QCOMPARE(readFile(device.dl() + "/ssd254x/ssd254x.ko"), QByteArray("new driver"));
    QVERIFY(device.running());
    QCOMPARE(device.runs(), QByteArray("new\n"));

    const NotifySocket::Message* ready = manager.last("READY=1");
    const NotifySocket::Message* ping = manager.last("WATCHDOG=1");
    QVERIFY(ready && ping);
    QCOMPARE(ready->pid, ping->pid);
    QCOMPARE(TrialDevice::programOf(ping->pid), QFileInfo(testenv::builtProgram("furnacepanel")).canonicalFilePath());
}

// No furnace on the line: the new program is neither ended nor counted; once
// it has been up a while, a power cut is not held against it either.
void TestE2eTrial::silentFurnaceIsNoFailure()
{
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    QVERIFY(master >= 0 && ::grantpt(master) == 0 && ::unlockpt(master) == 0);
    auto closeMaster = qScopeGuard([master] { ::close(master); });
    TrialDevice device;
    device.prepare(QString::fromLocal8Bit(::ptsname(master)), 0, 2);
    for (int boot = 1; boot <= 4; ++boot) {
        QVERIFY(writeFile(device.root() + "/boot_id", QByteArray::number(boot) + "-boot\n"));
        device.start();
        // (this boot's own mark: the last boot's "up" is still in the file
        // while the start script waits for the display)
        const QByteArray up = ' ' + QByteArray::number(boot) + "-boot up\n";
        QTRY_VERIFY_WITH_TIMEOUT(readFile(device.dl() + "/update_boots").endsWith(up), testenv::scaled(20000));
        QVERIFY(device.running());
        device.powerOff();
    }
    QCOMPARE(device.runs(), QByteArray("new\nnew\nnew\nnew\n"));
    QCOMPARE(readFile(device.dl() + "/update_boots"), QByteArray("0 4-boot up\n"));
    QVERIFY(QFile::exists(device.dl() + "/update_pending"));
    QVERIFY(QFile::exists(device.dl() + "/build_" + QByteArray(kStamp) + "/furnacepanel"));
    QVERIFY(device.sudo().count("reboot") == 0);
}

// Talks with the furnace as a healthy panel does, then crashes two seconds
// after every start: three failed starts, and the previous program is back.
void TestE2eTrial::crashesSoonAfterEveryStart()
{
    OvcSimProcess sim;
    QVERIFY2(sim.start({"--poll-ms", "100", "--verbose", "--set", "selftest-ms=50"}), qPrintable(sim.errorText()));
    TrialDevice device;
    device.prepare(sim.ptyPath(), 2, 30);
    for (int boot = 1; boot <= 3; ++boot) {
        const int from = sim.mark();
        device.start();
        // It answers the furnace (as long as the old health mark needed) before it crashes.
        QVERIFY2(sim.waitForLine("^ANSWER ack", testenv::scaled(10000), from) >= 0, qPrintable(sim.tail()));
        QVERIFY2(device.ended(testenv::scaled(30000)),
                 qPrintable(QString("boot %1: %2 %3").arg(boot).arg(QString(device.runs()), QString(device.sudo()))));
        QCOMPARE(device.sudo().count("reboot\n"), boot);
        QCOMPARE(readFile(device.dl() + "/update_boots"), QByteArray::number(boot) + "\n");
    }
    device.start();
    QTRY_VERIFY_WITH_TIMEOUT(device.runs().endsWith("old\n"), testenv::scaled(20000));
    verifyRolledBack(device);
}

void TestE2eTrial::hangsCaughtByTheWatchdog_data()
{
    QTest::addColumn<int>("hangAfterMs"); // after READY=1
    QTest::newRow("hangs as soon as it is up") << 0;
    // A long while up (counted against power cuts no more) stands for the hour.
    QTest::newRow("its event loop hangs long after the start") << 6000;
}

// The panel's event loop stops (SIGSTOP) at every start: its pings stop, the
// service manager ends the unit and starts the script again in the same boot,
// and after three such starts the previous program is back.
void TestE2eTrial::hangsCaughtByTheWatchdog()
{
    QFETCH(int, hangAfterMs);
    OvcSimProcess sim;
    QVERIFY2(sim.start({"--poll-ms", "100", "--set", "selftest-ms=50"}), qPrintable(sim.errorText()));
    TrialDevice device;
    device.prepare(sim.ptyPath(), 0, 2);
    NotifySocket manager(device.root() + "/notify");
    QVERIFY(manager.isBound());
    const int watchdogMs = testenv::scaled(2000);
    for (int start = 1; start <= 3; ++start) {
        const int from = manager.mark();
        device.start(&manager, watchdogMs);
        QTRY_VERIFY_WITH_TIMEOUT(manager.last("READY=1", from), testenv::scaled(20000));
        const pid_t panel = manager.last("READY=1", from)->pid;
        QCOMPARE(TrialDevice::programOf(panel), QFileInfo(testenv::builtProgram("furnacepanel")).canonicalFilePath());
        QTest::qWait(hangAfterMs);
        QTRY_VERIFY_WITH_TIMEOUT(manager.last("WATCHDOG=1", from), watchdogMs);
        QCOMPARE(manager.last("WATCHDOG=1", from)->pid, panel);
        ::kill(panel, SIGSTOP); // the event loop stops
        const int stopped = manager.mark();
        // The service manager's side: no ping within the watchdog's time.
        QElapsedTimer quiet;
        quiet.start();
        while (quiet.elapsed() < watchdogMs) {
            QTest::qWait(100);
            if (manager.last("WATCHDOG=1", stopped))
                quiet.restart(); // a ping sent before the stop and read late
        }
        QVERIFY(device.running()); // the script waits for the hung panel
        device.powerOff();         // WatchdogSignal=SIGKILL to every process of the unit, then the restart
    }
    device.start(&manager, watchdogMs);
    QTRY_VERIFY_WITH_TIMEOUT(device.runs().endsWith("old\n"), testenv::scaled(20000));
    verifyRolledBack(device);
    QVERIFY(device.sudo().count("reboot") == 0);
}

QTEST_GUILESS_MAIN(TestE2eTrial)
#include "tst_e2e_trial.moc"
