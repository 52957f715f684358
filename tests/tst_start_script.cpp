// The start script as furnacepanel.service runs it at boot: the unit's
// environment file and start command in systemd's bare environment (user pi, no
// DISPLAY), on a temporary copy of the device's folders, with fakes of "sudo" and
// of the panel program first on PATH and a made-up /sys/class/drm.
#include "testenv.h"
#include "testfiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <signal.h>
#include <unistd.h>

namespace {
using testenv::readFile;
using testenv::writeFile;

// Fixed paths of the device that the start script reads; the fixture moves each
// below its temporary folder.
const QStringList kDevicePaths{"/home/pi", "/etc/default/furnacepanel", "/sys/class/drm",
                               "/etc/systemd/system/display-manager.service", "/run/user", "/tmp/.X11-unix",
                               "/proc/sys/kernel/random/boot_id", "/dev/tty8"};
const char* const kThisBoot = "1e2d3c4b-0000-4000-8000-000000000001";
const char* const kStamp = "20261201093000";

class UnitDevice
{
public:
    UnitDevice()
    {
        for (const QString& line : QString::fromUtf8(readFile(sourceFile("packaging/furnacepanel.service"))).split('\n')) {
            const int eq = line.indexOf('=');
            if (eq > 0 && !line.startsWith('#'))
                m_unit.insert(line.left(eq).trimmed(), line.mid(eq + 1).trimmed());
        }
        QDir().mkpath(path("/home/pi/Downloads/build"));
        QDir().mkpath(root() + "/bin");
        QDir().mkpath(path("/sys/class/drm"));
        // It refuses the reboot while the file "refuse-reboot" is there.
        writeFile(root() + "/bin/sudo",
                  "#!/bin/sh\nprintf '%s\\n' \"$*\" >> \"$(dirname \"$0\")/sudo.log\"\n"
                  "case \"$*\" in *reboot*) [ ! -e \"$(dirname \"$0\")/refuse-reboot\" ] ;; esac\n",
                  true);
        // The panel notes its environment and runs for PANEL_SECONDS (a file), then fails.
        writeFile(path("/home/pi/Downloads/build/furnacepanel"),
                  QString("#!/bin/sh\nenv > '%1/panel.env'\necho run >> '%1/runs.log'\n"
                          "sleep \"$(cat '%1/panel.seconds' 2>/dev/null || echo 0)\"\nexit 3\n")
                      .arg(root())
                      .toUtf8(),
                  true);
        writeFile(settingsFile(), readFile(sourceFile("packaging/furnacepanel.default")));
        writeFile(path("/proc/sys/kernel/random/boot_id"), QByteArray(kThisBoot) + '\n');
        // The framebuffer's device is there; the text console of the display is a file.
        QDir().mkpath(path("/dev/dri"));
        writeFile(path("/dev/fb0"), "");
        writeFile(path("/dev/tty8"), "");
        QByteArray script = readFile(sourceFile("app/resources/Scripts/autostartUserinterface.sh"));
        for (const QString& p : kDevicePaths)
            script.replace(p.toUtf8(), path(p).toUtf8());
        script.replace("SHORT_RUN_SECONDS=30", "SHORT_RUN_SECONDS=2");
        script.replace("DISPLAY_WAIT=120", "DISPLAY_WAIT=2");
        script.replace("DISPLAY_DEVICES='/dev/dri/card* /dev/fb0'",
                       ("DISPLAY_DEVICES='" + path("/dev/dri/card*") + ' ' + path("/dev/fb0") + '\'').toUtf8());
        writeFile(path("/home/pi/autostartUserinterface.sh"), script, true);
    }

    static QString sourceFile(const QString& name) { return testenv::sourceDir() + '/' + name; }
    QString root() const { return m_dir.path(); }
    QString path(const QString& devicePath) const { return root() + devicePath; }
    QString unit(const QString& key) const { return m_unit.value(key); }
    // The unit reads the file even when it starts with "-" (missing is fine).
    QString settingsFile() const { return path(QString(unit("EnvironmentFile")).remove(QRegularExpression("^-"))); }

    void setSetting(const QString& name, const QString& value)
    {
        QString text = QString::fromUtf8(readFile(settingsFile()));
        text.replace(QRegularExpression("^" + name + "=.*$", QRegularExpression::MultilineOption), name + '=' + value);
        writeFile(settingsFile(), text.toUtf8());
    }
    void setPanelSeconds(int seconds) { writeFile(root() + "/panel.seconds", QByteArray::number(seconds)); }

    // The environment systemd gives the unit's command: its own few variables
    // and the lines of the environment file, nothing of the test's.
    QProcessEnvironment environment() const
    {
        QProcessEnvironment env;
        env.insert("PATH", root() + "/bin:/usr/local/bin:/usr/bin:/bin");
        env.insert("HOME", path("/home/pi"));
        env.insert("USER", "pi");
        env.insert("LOGNAME", "pi");
        for (QString line : QString::fromUtf8(readFile(settingsFile())).split('\n')) {
            line = line.trimmed();
            const int eq = line.indexOf('=');
            if (line.isEmpty() || line.startsWith('#') || eq < 1)
                continue;
            env.insert(line.left(eq), line.mid(eq + 1).remove(QRegularExpression("^\"|\"$")));
        }
        return env;
    }

    // Starts the unit's ExecStart= in its WorkingDirectory=, in a session of its own.
    void start()
    {
        QStringList command = unit("ExecStart").split(' ', Qt::SkipEmptyParts);
        for (QString& word : command)
            if (word.startsWith("/home/pi"))
                word = path(word);
        m_run.setProcessEnvironment(environment());
        m_run.setWorkingDirectory(path(unit("WorkingDirectory")));
        m_run.start("setsid", command);
        QVERIFY(m_run.waitForStarted());
    }
    bool finished(int ms) { return m_run.waitForFinished(ms); }
    int exitCode() const { return m_run.exitCode(); }
    // What the display's text console shows.
    QByteArray screen() const { return readFile(path("/dev/tty8")); }
    void stop()
    {
        if (m_run.state() != QProcess::NotRunning) {
            ::kill(-pid_t(m_run.processId()), SIGKILL); // the script and its sleep
            m_run.waitForFinished(5000);
        }
    }
    ~UnitDevice() { stop(); }

    QByteArray errors() { return m_errors += m_run.readAllStandardError(); }
    // The panel's environment at its last start: NAME -> value.
    QMap<QString, QString> panelEnvironment() const
    {
        QMap<QString, QString> env;
        for (const QString& line : QString::fromUtf8(readFile(root() + "/panel.env")).split('\n'))
            if (line.indexOf('=') > 0)
                env.insert(line.left(line.indexOf('=')), line.mid(line.indexOf('=') + 1));
        return env;
    }
    int reboots() const { return readFile(root() + "/bin/sudo.log").count("reboot\n"); }

private:
    QTemporaryDir m_dir;
    QMap<QString, QString> m_unit;
    QProcess m_run;
    QByteArray m_errors;
};

} // namespace

class TestStartScript : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void unitAndScriptReadOneSettingsFile();
    void displayChosenForTheDevice_data();
    void displayChosenForTheDevice();
    void noBootLoop_data();
    void noBootLoop();
    void startedAgainWhenItCannotGoOn_data();
    void startedAgainWhenItCannotGoOn();
    void displayButtonWaitsForItsLibrary();
    void oddStateFiles_data();
    void oddStateFiles();
};

void TestStartScript::unitAndScriptReadOneSettingsFile()
{
    UnitDevice device;
    QCOMPARE(device.unit("EnvironmentFile"), QString("-/etc/default/furnacepanel"));
    QVERIFY(readFile(UnitDevice::sourceFile("app/resources/Scripts/autostartUserinterface.sh"))
                .contains("\nSETTINGS=/etc/default/furnacepanel\n"));
    QCOMPARE(device.unit("ExecStart"), QString("/bin/sh /home/pi/autostartUserinterface.sh"));
}

void TestStartScript::displayChosenForTheDevice_data()
{
    QTest::addColumn<QStringList>("settings");   // NAME=value lines set in the environment file
    QTest::addColumn<QStringList>("connectors"); // /sys/class/drm connector=status
    QTest::addColumn<QString>("session");        // a socket of a running desktop session
    QTest::addColumn<QStringList>("expected");   // NAME=value the panel gets ("NAME=" for unset)
    QTest::addColumn<QString>("kmsConfig");      // what the KMS configuration names

    const QStringList pi4{"card0-Unknown-1=disconnected", "card1-HDMI-A-1=disconnected", "card1-DSI-1=connected"};
    QTest::newRow("Lite on a Pi 4: EGLFS on the DSI display of card1")
        << QStringList{} << pi4 << QString() << QStringList{"QT_QPA_PLATFORM=eglfs", "QT_QPA_EGLFS_INTEGRATION=eglfs_kms",
                                                            "QT_QPA_EGLFS_FORCE888=1", "DISPLAY="}
        << R"("device": "/dev/dri/card1", "hwcursor": false, "outputs": [ { "name": "DSI1", "mode": "800x480" } ])";
    QTest::newRow("Lite on a Pi 5 with an HDMI display on card2")
        << QStringList{} << QStringList{"card1-HDMI-A-1=disconnected", "card2-HDMI-A-1=connected"} << QString()
        << QStringList{"QT_QPA_PLATFORM=eglfs"}
        << R"("device": "/dev/dri/card2", "hwcursor": false, "outputs": [ { "name": "HDMI1", "mode": "800x480" } ])";
    QTest::newRow("a DPI display before an HDMI one (Qt has no name for DPI)")
        << QStringList{} << QStringList{"card1-HDMI-A-1=connected", "card1-DPI-1=connected"} << QString()
        << QStringList{"QT_QPA_PLATFORM=eglfs"} << R"("device": "/dev/dri/card1", "hwcursor": false, "outputs": [ { "name": "UNKNOWN1")";
    QTest::newRow("the card and size named in the settings")
        << QStringList{"FURNACE_KMS_DEVICE=/dev/dri/card2", "FURNACE_DISPLAY_SIZE=1024x600"}
        << QStringList{"card1-DSI-1=connected", "card2-HDMI-A-1=connected"} << QString()
        << QStringList{"QT_QPA_PLATFORM=eglfs"}
        << R"("device": "/dev/dri/card2", "hwcursor": false, "outputs": [ { "name": "HDMI1", "mode": "1024x600" } ])";
    QTest::newRow("no KMS display: the framebuffer")
        << QStringList{} << QStringList{"card0-HDMI-A-1=disconnected"} << QString()
        << QStringList{"QT_QPA_PLATFORM=linuxfb", "QT_QPA_EVDEV_TOUCHSCREEN_PARAMETERS="} << QString();
    QTest::newRow("turned upside down: picture and touch")
        << QStringList{"FURNACE_ROTATION=180"} << pi4 << QString()
        << QStringList{"QT_QPA_PLATFORM=eglfs", "QT_QPA_EGLFS_ROTATION=180", "QT_QPA_EGLFS_NO_LIBINPUT=1",
                       "QT_QPA_EVDEV_TOUCHSCREEN_PARAMETERS=rotate=180"}
        << "DSI1";
    QTest::newRow("a quarter turn the other way")
        << QStringList{"FURNACE_ROTATION=270"} << pi4 << QString()
        << QStringList{"QT_QPA_EGLFS_ROTATION=-90", "QT_QPA_EVDEV_TOUCHSCREEN_PARAMETERS=rotate=270"} << "DSI1";
    QTest::newRow("desktop image, Wayland session")
        << QStringList{} << pi4 << "/run/user/%UID%/wayland-0"
        << QStringList{"QT_QPA_PLATFORM=wayland;xcb", "WAYLAND_DISPLAY=wayland-0", "XDG_RUNTIME_DIR=/run/user/%UID%"}
        << QString();
    QTest::newRow("desktop image, X11 session") << QStringList{} << pi4 << "/tmp/.X11-unix/X0"
                                                << QStringList{"QT_QPA_PLATFORM=xcb", "DISPLAY=:0"} << QString();
    QTest::newRow("the platform named in the settings")
        << QStringList{"QT_QPA_PLATFORM=linuxfb:fb=/dev/fb1"} << pi4 << QString()
        << QStringList{"QT_QPA_PLATFORM=linuxfb:fb=/dev/fb1"} << QString();
}

void TestStartScript::displayChosenForTheDevice()
{
    QFETCH(QStringList, settings);
    QFETCH(QStringList, connectors);
    QFETCH(QString, session);
    QFETCH(QStringList, expected);
    QFETCH(QString, kmsConfig);

    UnitDevice device;
    for (const QString& s : settings)
        device.setSetting(s.section('=', 0, 0), s.section('=', 1));
    for (const QString& c : connectors)
        QVERIFY(writeFile(device.path("/sys/class/drm/" + c.section('=', 0, 0) + "/status"), c.section('=', 1).toUtf8()));
    const QString uid = QString::number(getuid());
    QLocalServer socket;
    if (!session.isEmpty()) {
        QVERIFY(writeFile(device.path("/etc/systemd/system/display-manager.service"), "[Unit]\n"));
        const QString at = device.path(QString(session).replace("%UID%", uid));
        QDir().mkpath(QFileInfo(at).path());
        QVERIFY2(socket.listen(at), qPrintable(socket.errorString()));
    }

    device.start();
    QVERIFY(device.finished(20000));
    QVERIFY2(device.reboots() == 1, device.errors().constData());
    const QMap<QString, QString> env = device.panelEnvironment();
    QVERIFY2(!env.isEmpty(), device.errors().constData());
    for (QString e : expected) {
        e.replace("%UID%", uid);
        QString want = e.section('=', 1);
        if (want.startsWith("/run/"))
            want = device.path(want);
        QCOMPARE(e.section('=', 0, 0) + '=' + env.value(e.section('=', 0, 0)), e.section('=', 0, 0) + '=' + want);
    }
    if (!kmsConfig.isEmpty()) {
        QCOMPARE(env.value("QT_QPA_EGLFS_KMS_CONFIG"), device.path("/home/pi/.furnacepanel-kms.json"));
        const QByteArray config = readFile(env.value("QT_QPA_EGLFS_KMS_CONFIG")).simplified();
        QVERIFY2(config.contains(kmsConfig.toUtf8()), config.constData());
    }
}

void TestStartScript::noBootLoop_data()
{
    QTest::addColumn<QList<int>>("runSeconds"); // how long the panel runs at each boot; -N: cut off after N s
    QTest::addColumn<int>("waitsAt");           // the boot at which the script stops rebooting (0: never)
    QTest::addColumn<QByteArray>("countFile");  // left by an earlier boot; "<unwritable>": cannot be written

    QTest::newRow("ends at once three times: no fourth reboot") << QList<int>{0, 0, 0} << 3 << QByteArray();
    QTest::newRow("a long run in between starts the count afresh") << QList<int>{0, 0, 3, 0, 0} << 0 << QByteArray();
    QTest::newRow("a damaged count counts as none") << QList<int>{0, 0} << 0 << QByteArray("x7\n");
    QTest::newRow("still broken after a power cut: waits at once") << QList<int>{0} << 1 << QByteArray("3\n");
    QTest::newRow("a long run cut off by the power in between starts the count afresh")
        << QList<int>{0, 0, -4, 0, 0} << 0 << QByteArray();
    QTest::newRow("a count that cannot be written (a full card): waits at once")
        << QList<int>{0} << 1 << QByteArray("<unwritable>");
}

void TestStartScript::noBootLoop()
{
    QFETCH(QList<int>, runSeconds);
    QFETCH(int, waitsAt);
    QFETCH(QByteArray, countFile);

    UnitDevice device;
    if (countFile == "<unwritable>")
        QVERIFY(QDir().mkpath(device.path("/home/pi/.furnacepanel-short-runs.tmp")));
    else if (!countFile.isEmpty())
        writeFile(device.path("/home/pi/.furnacepanel-short-runs"), countFile);
    const QString log = device.path("/home/pi/furnacepanel-start.log");
    int cuts = 0;
    for (int boot = 1; boot <= runSeconds.size(); ++boot) {
        const int seconds = runSeconds.at(boot - 1);
        device.setPanelSeconds(seconds < 0 ? -seconds * 10 : seconds);
        device.start();
        if (seconds < 0) {
            QTest::qWait(-seconds * 1000);
            QVERIFY(!device.finished(0));
            device.stop(); // the power is cut while the panel runs
            ++cuts;
            continue;
        }
        if (boot != waitsAt) {
            QVERIFY2(device.finished(20000), qPrintable(QString("boot %1 did not end").arg(boot)));
            QCOMPARE(device.reboots() + cuts, boot);
            continue;
        }
        // It neither ends nor reboots; it says why, on the console and in the log.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(log), 20000);
        QVERIFY(!device.finished(500));
        QCOMPARE(device.reboots() + cuts, boot - 1);
        const QByteArray why = readFile(log);
        QVERIFY2(why.contains("exit status 3") && why.contains("not restarted again") && why.contains("display linuxfb"),
                 why.constData());
        QVERIFY(device.errors().contains(why.trimmed()));
        // And on the display, where the panel would be, in words the technician acts on.
        const QByteArray screen = device.screen();
        QVERIFY2(screen.contains("SERVICE NEEDED") && screen.contains("exit status 3")
                     && screen.contains(countFile == "<unwritable>" ? "memory card is full" : "starts in a row")
                     && screen.contains("furnacepanel-start.log") && screen.contains("sudo systemctl restart furnacepanel"),
                 screen.constData());
        device.stop();
    }
    QCOMPARE(readFile(device.root() + "/runs.log").count("run\n"), runSeconds.size());
    QCOMPARE(QFile::exists(log), waitsAt != 0);
    if (waitsAt == 0)
        QCOMPARE(device.screen(), QByteArray());
}

// When the script cannot go on as it should (no display device within the wait,
// the reboot refused: no passwordless sudo), it notes why and asks the service
// manager to start it again, instead of ending for good and leaving the furnace
// without a panel. The guard still stops a panel that keeps ending at once.
void TestStartScript::startedAgainWhenItCannotGoOn_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QByteArray>("logged");
    QTest::newRow("no display device within the wait") << "no display" << QByteArray("no display device");
    QTest::newRow("the reboot refused") << "reboot refused" << QByteArray("could not be rebooted");
}

void TestStartScript::startedAgainWhenItCannotGoOn()
{
    QFETCH(QString, fault);
    QFETCH(QByteArray, logged);

    UnitDevice device;
    // The unit starts the script again when it ends with the status it asks for.
    QCOMPARE(device.unit("RestartForceExitStatus"), QString("75"));
    QVERIFY(device.unit("ExecStartPre").isEmpty() || !device.unit("ExecStartPre").contains("/dev/"));
    if (fault == "no display")
        QVERIFY(QFile::remove(device.path("/dev/fb0")));
    else
        writeFile(device.root() + "/bin/refuse-reboot", "");
    const QString log = device.path("/home/pi/furnacepanel-start.log");
    for (int start = 1; start <= 3; ++start) {
        device.start();
        if (start == 3 && fault == "reboot refused") {
            // The third run at once in a row: the guard stops, on the screen too.
            QTRY_VERIFY_WITH_TIMEOUT(device.screen().contains("SERVICE NEEDED"), 20000);
            QVERIFY(!device.finished(500));
            break;
        }
        QVERIFY2(device.finished(20000), device.errors().constData());
        QCOMPARE(device.exitCode(), 75);
        QCOMPARE(readFile(log).count(logged), start);
        if (fault == "no display") {
            QVERIFY(!QFile::exists(device.root() + "/runs.log"));
            if (start == 2)
                break;
        }
    }
    if (fault == "no display") {
        // The display's driver is there at the next try: the panel starts.
        writeFile(device.path("/dev/dri/card1"), "");
        device.start();
        QVERIFY2(device.finished(20000), device.errors().constData());
        QCOMPARE(readFile(device.root() + "/runs.log"), QByteArray("run\n"));
        QCOMPARE(device.reboots(), 1);
    }
}

// The display-button unit's starter without the GPIO library: it says so once
// and waits for it (no restart loop), and runs the button's script once the
// library is installed.
void TestStartScript::displayButtonWaitsForItsLibrary()
{
    QMap<QString, QString> unit;
    for (const QString& line : QString::fromUtf8(readFile(UnitDevice::sourceFile("packaging/furnacepanel-displaybutton.service"))).split('\n'))
        if (line.indexOf('=') > 0 && !line.startsWith('#'))
            unit.insert(line.section('=', 0, 0), line.section('=', 1));
    QCOMPARE(unit.value("ExecStart"), QString("/usr/lib/furnacepanel/displaybutton /home/pi/DispOn/dispOn.py"));

    QTemporaryDir dir;
    const QString bin = dir.path() + "/bin";
    QByteArray starter = readFile(UnitDevice::sourceFile("packaging/displaybutton"));
    QVERIFY(starter.contains("LIBRARY_WAIT=60\n"));
    starter.replace("LIBRARY_WAIT=60\n", "LIBRARY_WAIT=1\n");
    writeFile(bin + "/displaybutton", starter, true);
    // "python": the library loads once the file "gpio" is there; a script it runs notes itself.
    writeFile(bin + "/python",
              "#!/bin/sh\nif [ \"$1\" = -c ]; then\n  [ -e \"$(dirname \"$0\")/gpio\" ] && exit 0\n"
              "  printf 'Traceback (most recent call last):\\nModuleNotFoundError: No module named %s\\n' \"'RPi'\" >&2\n"
              "  exit 1\nfi\necho \"$*\" > \"$(dirname \"$0\")/ran\"\nexec sleep 60\n",
              true);
    QProcess run;
    QProcessEnvironment env;
    env.insert("PATH", bin + ":/usr/bin:/bin");
    run.setProcessEnvironment(env);
    run.start(bin + "/displaybutton", {"/home/pi/DispOn/dispOn.py"});
    QVERIFY(run.waitForStarted());
    QVERIFY(!run.waitForFinished(3500)); // three looks at the library, still waiting
    QByteArray said = run.readAllStandardError();
    QCOMPARE(said.count("cannot be loaded"), 1);
    QVERIFY2(said.contains("No module named 'RPi'") && said.contains("python3-rpi.gpio"), said.constData());
    QVERIFY(!QFile::exists(bin + "/ran"));
    writeFile(bin + "/gpio", "");
    QTRY_COMPARE_WITH_TIMEOUT(readFile(bin + "/ran"), QByteArray("/home/pi/DispOn/dispOn.py\n"), 5000);
    QCOMPARE(run.state(), QProcess::Running); // it is the script now, for its unit to watch
    run.kill();
    run.waitForFinished(5000);
}

// An update on trial whose state files hold what the scripts never write: the
// script starts a program all the same (the previous one, with its
// translations and driver, when the trial's own state cannot be trusted), and
// reboots as after any run.
void TestStartScript::oddStateFiles_data()
{
    QTest::addColumn<QString>("file");     // below /home/pi/Downloads, or "" for none
    QTest::addColumn<QString>("content");  // text; "<folder>", "<link>" (to a file saying "0"), "<dangling>"
    QTest::addColumn<QString>("runs");     // the program started: "new" or "old"
    QTest::addColumn<QString>("boots");    // update_boots afterwards ("-": none)

    const QString other = "1e2d3c4b-0000-4000-8000-000000000002";
    QTest::newRow("sound: the first start on trial") << "" << "" << "new" << "1";
    QTest::newRow("count with a letter") << "update_boots" << "3a" << "old" << "-";
    QTest::newRow("two counts") << "update_boots" << "1 2" << "old" << "-";
    QTest::newRow("negative count") << "update_boots" << "-1" << "old" << "-";
    QTest::newRow("huge count") << "update_boots" << "99999999999999999999" << "old" << "-";
    QTest::newRow("empty count") << "update_boots" << "" << "old" << "-";
    QTest::newRow("count on two lines") << "update_boots" << "1\n1" << "old" << "-";
    QTest::newRow("count is a folder") << "update_boots" << "<folder>" << "old" << "-";
    QTest::newRow("count is a link") << "update_boots" << "<link>" << "old" << "-";
    QTest::newRow("count is a dangling link") << "update_boots" << "<dangling>" << "old" << "-";
    QTest::newRow("start of an unknown phase") << "update_boots" << "1 " + other + " running" << "old" << "-";
    QTest::newRow("two failed, up when the power went: not counted")
        << "update_boots" << "2 " + other + " up" << "new" << "3";
    QTest::newRow("two failed, the machine stopped while it started: counted")
        << "update_boots" << "2 " + other + " start" << "old" << "-";
    QTest::newRow("two failed, ended unseen in this boot (the watchdog): counted")
        << "update_boots" << QString("2 ") + kThisBoot + " up" << "old" << "-";
    QTest::newRow("stamp is garbage") << "update_pending" << "yesterday" << "old" << "-";
    QTest::newRow("stamp is empty") << "update_pending" << "" << "old" << "-";
    QTest::newRow("stamp is huge") << "update_pending" << "123456789012345678901234567890" << "old" << "-";
    QTest::newRow("stamp is a folder") << "update_pending" << "<folder>" << "old" << "-";
    QTest::newRow("stamp is a link") << "update_pending" << "<link>" << "old" << "-";
    // A health mark that is not the program's own is no proof: the trial goes on.
    QTest::newRow("health mark is a folder") << "update_healthy" << "<folder>" << "new" << "1";
    QTest::newRow("health mark is a link to the stamp") << "update_healthy" << "<stamp link>" << "new" << "1";
    QTest::newRow("health mark of another update") << "update_healthy" << "20250101000000" << "new" << "1";
    // A staging folder whose completion mark is damaged was never complete.
    QTest::newRow("completion mark is garbage") << "update_ready" << "x1" << "new" << "1";
    QTest::newRow("completion mark is a folder") << "update_ready" << "<folder>" << "new" << "1";
    // The boot-loop guard's count.
    QTest::newRow("short-run count is huge") << "../.furnacepanel-short-runs" << "99999999999999999999" << "new" << "1";
}

void TestStartScript::oddStateFiles()
{
    QFETCH(QString, file);
    QFETCH(QString, content);
    QFETCH(QString, runs);
    QFETCH(QString, boots);

    UnitDevice device;
    const QString dl = device.path("/home/pi/Downloads");
    // The new program on trial; the previous one saved with its translations and driver.
    auto program = [&device](const char* name) {
        return QString("#!/bin/sh\necho %2 >> '%1/runs.log'\nexit 3\n").arg(device.root(), name).toUtf8();
    };
    QVERIFY(writeFile(dl + "/build/furnacepanel", program("new"), true));
    QVERIFY(writeFile(dl + "/translations/de.qm", "new de"));
    QVERIFY(writeFile(dl + "/ssd254x/ssd254x.ko", "new driver"));
    QVERIFY(writeFile(dl + "/build_" + kStamp + "/furnacepanel", program("old"), true));
    QVERIFY(writeFile(dl + "/translations_" + kStamp + "/de.qm", "old de"));
    QVERIFY(writeFile(dl + "/ssd254x_" + kStamp + "/ssd254x.ko", "old driver"));
    QVERIFY(writeFile(dl + "/update_pending", QByteArray(kStamp) + '\n'));
    if (file == "update_ready")
        QVERIFY(writeFile(dl + "/update_new/build/furnacepanel", program("staged"), true));
    if (!file.isEmpty()) {
        const QString at = dl + '/' + file;
        QFile::remove(at);
        if (content == "<folder>") {
            QVERIFY(QDir().mkpath(at + "/inside"));
        } else if (content == "<link>" || content == "<stamp link>") {
            QVERIFY(writeFile(device.root() + "/target", content == "<link>" ? "0\n" : QByteArray(kStamp) + '\n'));
            QVERIFY(QFile::link(device.root() + "/target", at));
        } else if (content == "<dangling>") {
            QVERIFY(QFile::link(device.root() + "/nothing", at));
        } else {
            QVERIFY(writeFile(at, content.toUtf8().replace("\\n", "\n") + (content.isEmpty() ? "" : "\n")));
        }
    }

    device.start();
    QVERIFY2(device.finished(20000), device.errors().constData());
    const QByteArray errors = device.errors();
    QVERIFY2(!errors.contains("arithmetic") && !errors.contains("Illegal number") && !errors.contains("not found"),
             errors.constData());
    QCOMPARE(device.reboots(), 1);
    QCOMPARE(readFile(device.root() + "/runs.log"), runs.toUtf8() + '\n');
    QCOMPARE(readFile(dl + "/translations/de.qm"), runs.toUtf8() + " de");
    QCOMPARE(readFile(dl + "/ssd254x/ssd254x.ko"), runs.toUtf8() + " driver");
    QCOMPARE(device.reboots(), 1);
    if (boots == "-") {
        // Given up: the previous release is in place and nothing of the trial is left.
        QStringList left = QDir(dl).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden);
        QCOMPARE(left, (QStringList{"build", "ssd254x", "translations"}));
        QVERIFY2(errors.contains("the new program is given up"), errors.constData());
    } else {
        QCOMPARE(readFile(dl + "/update_boots"), boots.toUtf8() + '\n');
        QVERIFY(QFile::exists(dl + "/update_pending"));
        QVERIFY(QFile::exists(dl + "/build_" + kStamp + "/furnacepanel"));
        QVERIFY(!QFile::exists(dl + "/update_new"));
        QVERIFY(!QFile::exists(dl + "/update_ready"));
    }
}

QTEST_GUILESS_MAIN(TestStartScript)
#include "tst_start_script.moc"
