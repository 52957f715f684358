// A new program on trial after an update, started as at the device's boot: the
// real start script starts the real panel (through a stand-in at
// build/furnacepanel that adds the development options) on the line of the
// furnace simulator, or on a line where no furnace talks. The panel is kept only
// once it has reported itself healthy; a silent one is ended after its trial
// and counts as a failed start.
#include "ovcsimprocess.h"
#include "testenv.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

using testenv::readFile;
using testenv::writeFile;

namespace {
const char* const kStamp = "20260101000000";

quint16 freePort()
{
    QTcpServer probe;
    return probe.listen(QHostAddress::LocalHost) ? probe.serverPort() : 0;
}
} // namespace

class TestE2eTrial : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void newProgramOnTrial_data();
    void newProgramOnTrial();
};

void TestE2eTrial::initTestCase()
{
    if (testenv::builtProgram(QStringLiteral("furnacepanel")).isEmpty())
        QSKIP("furnacepanel is not built");
    if (testenv::builtProgram(QStringLiteral("ovcsim")).isEmpty())
        QSKIP("ovcsim is not built");
}

void TestE2eTrial::newProgramOnTrial_data()
{
    QTest::addColumn<bool>("furnaceTalks");
    QTest::newRow("the furnace talks: healthy, kept") << true;
    QTest::newRow("no furnace on the line: ended after its trial, counted") << false;
}

void TestE2eTrial::newProgramOnTrial()
{
    QFETCH(bool, furnaceTalks);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString dl = root.filePath("home/pi/Downloads");
    const QString trialSeconds = QString::number(testenv::scaled(20000) / 1000);

    // The line: the simulator's, or a pseudo-terminal nobody writes to.
    OvcSimProcess sim;
    QString line;
    int master = -1;
    auto closeMaster = qScopeGuard([&master] {
        if (master >= 0)
            ::close(master);
    });
    if (furnaceTalks) {
        QVERIFY2(sim.start({"--poll-ms", "100", "--set", "selftest-ms=50"}), qPrintable(sim.errorText()));
        line = sim.ptyPath();
    } else {
        master = ::posix_openpt(O_RDWR | O_NOCTTY);
        QVERIFY(master >= 0 && ::grantpt(master) == 0 && ::unlockpt(master) == 0);
        line = QString::fromLocal8Bit(::ptsname(master));
    }

    // The device after an update: the new program on trial, the old one saved.
    const QString panel = testenv::builtProgram("furnacepanel");
    const QByteArray stamp(kStamp);
    QVERIFY(writeFile(dl + "/build/furnacepanel",
                      "#!/bin/sh\necho new >> ../runs\nexec '" + QFile::encodeName(panel) + "' --root '"
                          + QFile::encodeName(root.path()) + "' --serial-port '" + QFile::encodeName(line)
                          + "' --button-port " + QByteArray::number(freePort()) + "\n",
                      true));
    QVERIFY(writeFile(dl + "/build_" + stamp + "/furnacepanel", "#!/bin/sh\necho old >> ../runs\n", true));
    QVERIFY(writeFile(dl + "/translations/de.qm", "new de"));
    QVERIFY(writeFile(dl + "/translations_" + stamp + "/de.qm", "old de"));
    QVERIFY(writeFile(dl + "/update_pending", stamp + "\n"));
    QVERIFY(QDir().mkpath(root.filePath("home/pi/Downloads/logs")));
    QByteArray start = readFile(testenv::sourceDir() + "/app/resources/Scripts/autostartUserinterface.sh");
    start.replace("/home/pi", QFile::encodeName(root.filePath("home/pi")));
    start.replace("CONFIRM_SECONDS=120", "CONFIRM_SECONDS=" + trialSeconds.toLatin1());
    // The display settings as a technician writes them: no screen here.
    QVERIFY(writeFile(root.filePath("furnacepanel.default"), "QT_QPA_PLATFORM=offscreen\n"));
    start.replace("SETTINGS=/etc/default/furnacepanel", "SETTINGS=" + QFile::encodeName(root.filePath("furnacepanel.default")));
    QVERIFY(writeFile(root.filePath("boot.sh"), start, true));
    QVERIFY(writeFile(root.filePath("bin/sudo"), "#!/bin/sh\necho \"$*\" >> \"$(dirname \"$0\")/sudo.log\"\n", true));

    // Booted as the device's unit does: the start script, in a session of its own.
    QProcess boot;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("PATH", root.filePath("bin") + ':' + env.value("PATH"));
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.remove("FURNACEPANEL_TRIAL");
    boot.setProcessEnvironment(env);
    boot.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    boot.start("setsid", {"sh", root.filePath("boot.sh")});
    QVERIFY(boot.waitForStarted(10000));
    const pid_t session = pid_t(boot.processId());
    QVERIFY(session > 0);
    // Power off: the start script and everything it started.
    auto powerOff = qScopeGuard([&boot, session] {
        ::kill(-session, SIGKILL);
        boot.waitForFinished(5000);
    });

    if (furnaceTalks) {
        // Healthy: confirmed within the trial, the previous release is gone, the panel runs on.
        QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(dl + "/update_pending"), testenv::scaled(20000));
        QVERIFY2(sim.waitForLine("^CONNECTED$", 0) >= 0, qPrintable(sim.tail()));
        QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(dl + "/update_healthy"), 5000);
        QVERIFY(!QFile::exists(dl + "/build_" + stamp));
        QVERIFY(!QFile::exists(dl + "/translations_" + stamp));
        QVERIFY(!QFile::exists(dl + "/update_boots"));
        QVERIFY(boot.state() == QProcess::Running);
        QCOMPARE(readFile(dl + "/runs"), QByteArray("new\n"));
    } else {
        // Silent: still not healthy when its trial ends, so it is ended and the
        // machine restarts; the start counts, the previous release stays.
        QTest::qWait(testenv::scaled(3000));
        QVERIFY(QFile::exists(dl + "/update_pending"));
        QVERIFY(boot.waitForFinished(testenv::scaled(40000)));
        QCOMPARE(readFile(root.filePath("bin/sudo.log")), QByteArray("reboot\n"));
        QCOMPARE(readFile(dl + "/update_boots"), QByteArray("1\n"));
        QVERIFY(QFile::exists(dl + "/update_pending"));
        QVERIFY(QFile::exists(dl + "/build_" + stamp + "/furnacepanel"));
        QVERIFY(!QFile::exists(dl + "/update_healthy"));
        QCOMPARE(readFile(dl + "/runs"), QByteArray("new\n"));
    }
}

QTEST_GUILESS_MAIN(TestE2eTrial)
#include "tst_e2e_trial.moc"
