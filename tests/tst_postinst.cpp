// The package's postinst on a temporary copy of the device's folders, with fakes
// of getent, id, chown, install, deb-systemd-helper and systemctl first on PATH
// (the user pi here has the main group "users") and the real dpkg comparing
// versions.
#include "pageinterface.h"
#include "testenv.h"
#include "testfiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {
using testenv::readFile;
using testenv::writeFile;

const char* const kPackaged = "2.0.200+gbbbbbbb";

// A program file carrying its version among other bytes, as the built program
// does; "quoted:VERSION" has a text that quotes a tag come first.
QByteArray program(const QString& owner, QString version)
{
    QByteArray bytes = "\x7f" "ELF\0\0" + owner.toUtf8() + QByteArray(64, '\0');
    if (version.startsWith("quoted:")) {
        bytes += "# the program carries \"furnacepanel-version=9.0.0\", say\n";
        version.remove(0, 7);
    }
    if (!version.isEmpty())
        bytes += "furnacepanel-version=" + version.toUtf8() + "\n";
    return bytes + QByteArray(64, '\xff');
}

class PackageDevice
{
public:
    PackageDevice()
    {
        const QString lib = path("/usr/lib/furnacepanel");
        writeFile(lib + "/furnacepanel", program("package", kPackaged), true);
        for (const char* qm : {"de", "en"})
            writeFile(lib + "/translations/" + qm + ".qm", QByteArray("package ") + qm);
        for (const char* script : {"autostartUserinterface.sh", "dispOn.py", "qrgen.py"})
            writeFile(lib + "/scripts/" + script, QByteArray("package ") + script);
        QDir().mkpath(path("/home/pi"));
        const QString bin = root() + "/bin/";
        const QByteArray log = "printf '%s\\n' \"$(basename \"$0\") $*\" >> \"$(dirname \"$0\")/calls.log\"\n";
        // No user pi while the file "no-pi" is there.
        writeFile(bin + "getent",
                  "#!/bin/sh\n[ \"$*\" = 'passwd pi' ] && [ ! -e \"$(dirname \"$0\")/no-pi\" ] "
                  "&& echo 'pi:x:1000:100::/home/pi:/bin/bash'\n",
                  true);
        writeFile(bin + "id", "#!/bin/sh\n[ \"$*\" = '-gn pi' ] && echo users\n", true);
        writeFile(bin + "chown", "#!/bin/sh\n" + log, true);
        writeFile(bin + "systemctl", "#!/bin/sh\n" + log, true);
        writeFile(bin + "deb-systemd-invoke", "#!/bin/sh\n" + log, true);
        writeFile(bin + "install", "#!/bin/sh\n" + log + "shift 5\nmkdir -p \"$@\"\n", true);
        writeFile(bin + "deb-systemd-helper",
                  "#!/bin/sh\n" + log + "[ \"$2\" != was-enabled ] || [ -z \"$UNIT_DISABLED\" ]\n", true);
        for (const char* script : {"postinst", "setup-pi"}) {
            QByteArray text = readFile(testenv::sourceDir() + "/packaging/" + script);
            text.replace("/home/pi", path("/home/pi").toUtf8());
            text.replace("/usr/lib/furnacepanel", lib.toUtf8());
            writeFile(script == QByteArray("postinst") ? root() + "/postinst" : lib + "/setup-pi", text, true);
        }
    }

    QString root() const { return m_dir.path(); }
    QString path(const QString& devicePath) const { return root() + devicePath; }
    QString downloads() const { return path("/home/pi/Downloads"); }

    // previous: the version configured before ("": the first installation).
    bool configure(bool unitDisabled = false, const QString& previous = "2.0.100+gaaaaaaa-1")
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("PATH", root() + "/bin:" + env.value("PATH"));
        if (unitDisabled)
            env.insert("UNIT_DISABLED", "1");
        QProcess run;
        run.setProcessEnvironment(env);
        QStringList arguments{root() + "/postinst", "configure"};
        if (!previous.isEmpty())
            arguments << previous;
        run.start("sh", arguments);
        const bool ok = run.waitForFinished(20000);
        m_errors = run.readAllStandardError();
        return ok && run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0;
    }
    // The units' root step at every start: "setup-pi --missing".
    bool unitStarts()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("PATH", root() + "/bin:" + env.value("PATH"));
        QProcess run;
        run.setProcessEnvironment(env);
        run.start("sh", {path("/usr/lib/furnacepanel/setup-pi"), "--missing"});
        const bool ok = run.waitForFinished(20000);
        m_errors = run.readAllStandardError();
        return ok && run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0;
    }
    void setUserPi(bool there) { there ? void(QFile::remove(root() + "/bin/no-pi")) : void(writeFile(root() + "/bin/no-pi", "")); }
    QByteArray errors() const { return m_errors; }
    QStringList calls(const QString& tool) const
    {
        QStringList found;
        for (const QString& line : QString::fromUtf8(readFile(root() + "/bin/calls.log")).split('\n'))
            if (line.startsWith(tool + ' '))
                found << line.mid(tool.size() + 1).replace(root(), QString());
        return found;
    }

private:
    QTemporaryDir m_dir;
    QByteArray m_errors;
};

} // namespace

class TestPostinst : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void theBuiltProgramCarriesItsVersion();
    void laterVersionWinsWhateverTheClock_data();
    void laterVersionWinsWhateverTheClock();
    void unitsUnmaskedAndEnabled_data();
    void unitsUnmaskedAndEnabled();
    void userPiMadeAfterTheInstallation();
    void sudoRulesAreTheStartScriptsCommands();
};

void TestPostinst::initTestCase()
{
    if (QStandardPaths::findExecutable("dpkg").isEmpty())
        QSKIP("no dpkg here to compare versions");
}

void TestPostinst::theBuiltProgramCarriesItsVersion()
{
    const QString built = testenv::builtProgram("furnacepanel");
    if (built.isEmpty())
        QSKIP("the panel program is not built");
    const QString version = fenra::GlobalElements::Pageinterface::buildVersion;
    QVERIFY2(QRegularExpression(R"(^2\.0\.(0|[1-9]\d*\+g[0-9a-f]{7,})$)").match(version).hasMatch(), qPrintable(version));
    // postinst finds it in the program file as it finds a field update's.
    PackageDevice device;
    QVERIFY(QFile::remove(device.path("/usr/lib/furnacepanel/furnacepanel")));
    QVERIFY(QFile::copy(built, device.path("/usr/lib/furnacepanel/furnacepanel")));
    writeFile(device.downloads() + "/build/furnacepanel", program("device", "2.0.1+g0000000"), true);
    QVERIFY2(device.configure(), device.errors().constData());
    QCOMPARE(readFile(device.downloads() + "/build/furnacepanel"), readFile(built));
}

void TestPostinst::laterVersionWinsWhateverTheClock_data()
{
    QTest::addColumn<QString>("deviceVersion"); // "-": no program on the device; "": one without a version
    QTest::addColumn<int>("clockDays");         // the device file's time against the packaged one's
    QTest::addColumn<bool>("replaced");

    QTest::newRow("fresh device") << "-" << 0 << true;
    QTest::newRow("field update later than the package, clock 30 days behind") << "2.0.210+gccccccc" << -30 << false;
    QTest::newRow("earlier program, clock a year ahead") << "2.0.150+g1234567" << 365 << true;
    QTest::newRow("earlier program, 2.0.99 against 2.0.200") << "2.0.99+gfedcba9" << 0 << true;
    QTest::newRow("program from before versions were carried") << "" << 365 << true;
    QTest::newRow("the same version again") << kPackaged << -1 << false;
    QTest::newRow("earlier program with a text quoting a later tag first") << "quoted:2.0.150+g1234567" << 0 << true;
}

void TestPostinst::laterVersionWinsWhateverTheClock()
{
    QFETCH(QString, deviceVersion);
    QFETCH(int, clockDays);
    QFETCH(bool, replaced);

    PackageDevice device;
    const QString dl = device.downloads();
    if (deviceVersion != "-") {
        writeFile(dl + "/build/furnacepanel", program("device", deviceVersion), true);
        writeFile(dl + "/translations/de.qm", "device de");
        writeFile(dl + "/qrgen.py", "device qrgen.py");
        const QDateTime when = QDateTime::currentDateTime().addDays(clockDays);
        for (const QString& f : {dl + "/build/furnacepanel", dl + "/translations/de.qm", dl + "/qrgen.py"}) {
            QFile file(f);
            QVERIFY(file.open(QIODevice::ReadWrite) && file.setFileTime(when, QFileDevice::FileModificationTime));
        }
    }
    QVERIFY2(device.configure(), device.errors().constData());

    const QString owner = replaced ? "package" : "device";
    QVERIFY(readFile(dl + "/build/furnacepanel").contains(owner.toUtf8()));
    QCOMPARE(readFile(dl + "/translations/de.qm"), owner.toUtf8() + " de");
    QCOMPARE(readFile(dl + "/translations/en.qm"), QByteArray("package en")); // missing: always copied
    QCOMPARE(readFile(dl + "/qrgen.py"), owner.toUtf8() + " qrgen.py");
    QCOMPARE(QFileInfo(dl + "/build/furnacepanel").permissions() & QFile::ExeOwner, QFile::ExeOwner);
    QCOMPARE(readFile(device.path("/home/pi/autostartUserinterface.sh")), QByteArray("package autostartUserinterface.sh"));
    // Owned by pi and pi's own group, whatever that group is called; no temporary file left.
    const QStringList chowns = device.calls("chown");
    QVERIFY(!chowns.isEmpty());
    for (const QString& c : chowns)
        QVERIFY2(c.startsWith("pi:users "), qPrintable(c));
    for (const QString& c : device.calls("install"))
        QVERIFY2(c.startsWith("-d -o pi -g users "), qPrintable(c));
    QCOMPARE(QDir(dl + "/build").entryList(QDir::Files), QStringList{"furnacepanel"});
}

void TestPostinst::unitsUnmaskedAndEnabled_data()
{
    QTest::addColumn<bool>("disabledByAdministrator");
    QTest::addColumn<QString>("then");
    QTest::addColumn<bool>("firstInstallation");
    QTest::newRow("installed") << false << "enable" << true;
    QTest::newRow("reinstalled after a removal masked them") << false << "enable" << false;
    QTest::newRow("switched off by the administrator: stays off") << true << "update-state" << false;
}

void TestPostinst::unitsUnmaskedAndEnabled()
{
    QFETCH(bool, disabledByAdministrator);
    QFETCH(QString, then);
    QFETCH(bool, firstInstallation);

    PackageDevice device;
    QVERIFY2(device.configure(disabledByAdministrator, firstInstallation ? QString() : "2.0.100+gaaaaaaa-1"),
             device.errors().constData());
    QStringList expected;
    // The lab view's web server itself is never enabled: its switch (once at
    // boot, and through the path unit) starts it when the technician switched it on.
    for (const QString unit : {"furnacepanel.service", "furnacepanel-displaybutton.service",
                               "furnacepanel-labview.path", "furnacepanel-labview-switch.service"})
        expected << "unmask " + unit << "--quiet was-enabled " + unit << then + ' ' + unit;
    // Debian's own web server, enabled by its package on port 80, is switched
    // off when the panel is first installed (and left as the administrator set it later).
    if (firstInstallation)
        expected << "disable lighttpd.service";
    QCOMPARE(device.calls("deb-systemd-helper"), expected);
    // The folders the web server is given exist, owned by pi.
    QVERIFY(QFileInfo(device.path("/home/pi/records")).isDir());
    QVERIFY(QFileInfo(device.path("/home/pi/labview")).isDir());
}

// Installed on an image without pi: the installation says what is missing, and
// the units' first start after pi was made sets the panel up (their
// ConditionPathExists= would have skipped them for good).
void TestPostinst::userPiMadeAfterTheInstallation()
{
    PackageDevice device;
    QVERIFY(QDir(device.path("/home/pi")).removeRecursively());
    device.setUserPi(false);
    QVERIFY2(device.configure(false, QString()), device.errors().constData());
    QVERIFY2(device.errors().contains("no user pi") && device.errors().contains("adduser pi"), device.errors().constData());
    QVERIFY(!device.unitStarts());
    QVERIFY2(device.errors().contains("needs a user pi") && device.errors().contains("adduser pi"),
             device.errors().constData());

    device.setUserPi(true);
    QVERIFY(QDir().mkpath(device.path("/home/pi")));
    QVERIFY2(device.unitStarts(), device.errors().constData());
    QCOMPARE(readFile(device.path("/home/pi/autostartUserinterface.sh")), QByteArray("package autostartUserinterface.sh"));
    QCOMPARE(readFile(device.path("/home/pi/DispOn/dispOn.py")), QByteArray("package dispOn.py"));
    QVERIFY(readFile(device.downloads() + "/build/furnacepanel").contains("package"));
    QCOMPARE(readFile(device.downloads() + "/translations/de.qm"), QByteArray("package de"));

    // Later starts leave the device's copies alone (a field update's program).
    writeFile(device.downloads() + "/build/furnacepanel", program("device", "2.0.1+g0000000"), true);
    const int chowns = device.calls("chown").size();
    QVERIFY2(device.unitStarts(), device.errors().constData());
    QVERIFY(readFile(device.downloads() + "/build/furnacepanel").contains("device"));
    QCOMPARE(device.calls("chown").size(), chowns);

    // Both units run the step as root, and neither is skipped by a condition on pi's files.
    for (const char* unit : {"furnacepanel.service", "furnacepanel-displaybutton.service"}) {
        const QByteArray text = readFile(testenv::sourceDir() + "/packaging/" + unit);
        QVERIFY2(text.contains("\nExecStartPre=+/usr/lib/furnacepanel/setup-pi --missing\n"), unit);
        QVERIFY2(!text.contains("ConditionPath"), unit);
    }
}

// The package's sudo rules allow exactly what the start script runs with sudo,
// as the script runs it (sudo compares the arguments too), and they are valid.
void TestPostinst::sudoRulesAreTheStartScriptsCommands()
{
    const QString rulesFile = testenv::sourceDir() + "/packaging/sudoers";
    const QString rules = QString::fromUtf8(readFile(rulesFile)).replace("\\\n", " ");
    QStringList allowed;
    for (const QString& line : rules.split('\n'))
        if (line.startsWith("Cmnd_Alias FURNACEPANEL_START = "))
            for (const QString& command : line.section('=', 1).split(','))
                allowed << command.simplified();
    QVERIFY(rules.contains(QRegularExpression("^pi ALL = \\(root\\) NOPASSWD: FURNACEPANEL_START$",
                                              QRegularExpression::MultilineOption)));
    QStringList used;
    const QString script = QString::fromUtf8(readFile(testenv::sourceDir() + "/app/resources/Scripts/autostartUserinterface.sh"));
    // Commands only (a line or the end of an "&&" chain), not texts that name sudo.
    QRegularExpressionMatchIterator it = QRegularExpression(R"re(^\s*(?:[^#"\n]*&& )?sudo (-n )?([^&|;"\n]+))re",
                                                            QRegularExpression::MultilineOption)
                                             .globalMatch(script);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        QVERIFY2(!m.captured(1).isEmpty(), qPrintable("sudo without -n would wait for a password: " + m.captured(0)));
        used << m.captured(2).simplified();
    }
    QCOMPARE(used, (QStringList{"insmod /home/pi/Downloads/ssd254x/ssd254x.ko", "reboot"}));
    for (const QString& command : used)
        QVERIFY2(allowed.contains("/usr/sbin/" + command) && allowed.contains("/sbin/" + command), qPrintable(command));
    QCOMPARE(allowed.size(), 2 * used.size());
    // Read-only for root and its group, as sudo demands.
    QVERIFY(readFile(testenv::sourceDir() + "/cmake/Packaging.cmake")
                .contains("DESTINATION /etc/sudoers.d RENAME furnacepanel\n        PERMISSIONS OWNER_READ GROUP_READ)"));
    QVERIFY(readFile(testenv::sourceDir() + "/packaging/conffiles").contains("/etc/sudoers.d/furnacepanel\n"));
    if (QStandardPaths::findExecutable("visudo").isEmpty())
        QSKIP("no visudo here to check the rules");
    QProcess visudo;
    visudo.start("visudo", {"-cf", rulesFile});
    QVERIFY(visudo.waitForFinished(10000));
    QVERIFY2(visudo.exitCode() == 0, visudo.readAllStandardError().constData());
}

QTEST_GUILESS_MAIN(TestPostinst)
#include "tst_postinst.moc"
