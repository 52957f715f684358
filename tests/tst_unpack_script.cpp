// The unpack script of a panel update and the start script that runs at the next
// boot, on a temporary copy of the device's folders with fakes of "sudo" and of
// the panel program first on PATH, under Python 3 and Python 2 (a row whose
// interpreter is missing is skipped).
#include "testenv.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUuid>
#include <QtTest>

namespace {
using testenv::readFile;
using testenv::writeFile;

// Writes a ZIP file: "file:NAME=TEXT", "dir:NAME/", "link:NAME=TARGET" (a symbolic-link
// entry) and "bad:NAME=TEXT" (an entry whose stored bytes no longer match its checksum).
// A Python "backslash u" escape of four hexadecimal digits in a name stands for that character.
const char* const makeZip = R"py(
import re, stat, sys, zipfile
out, entries = sys.argv[1], sys.argv[2:]
damaged = []
archive = zipfile.ZipFile(out, "w", zipfile.ZIP_STORED)
for entry in entries:
    kind, _, rest = entry.partition(":")
    name, _, text = rest.partition("=")
    name = re.sub(r"\\u([0-9a-f]{4})", lambda m: chr(int(m.group(1), 16)), name)
    if kind == "link":
        info = zipfile.ZipInfo(name)
        info.create_system = 3
        info.external_attr = (stat.S_IFLNK | 0o777) << 16
        archive.writestr(info, text)
    elif kind == "dir":
        archive.writestr(zipfile.ZipInfo(name), "")
    else:
        archive.writestr(name, text.replace("\\n", "\n"))
        if kind == "bad":
            damaged.append(text.encode())
archive.close()
data = open(out, "rb").read()
for text in damaged:
    data = data.replace(text, bytes(bytearray(b ^ 1 for b in bytearray(text))))
open(out, "wb").write(data)
)py";

// Test hooks loaded into the script's interpreter:
//   UNPACK_TEST_FAIL_RENAME  names whose renaming is refused (the script runs as root here)
//   UNPACK_TEST_FREE_BYTES   the free space the disk reports
//   UNPACK_TEST_KILL_AT      the script is killed at its n-th rename, flush or unpacked entry
//   UNPACK_TEST_KILL_AT_RENAME  the script is killed as it renames this name
const char* const siteCustomize = R"(
import os, signal, zipfile
_refused = [n for n in os.environ.get("UNPACK_TEST_FAIL_RENAME", "").split(",") if n]
_kill_at_rename = os.environ.get("UNPACK_TEST_KILL_AT_RENAME")
_rename = os.rename
def _refusing_rename(src, dst):
    if os.path.basename(src) == _kill_at_rename:
        os.kill(os.getpid(), signal.SIGKILL)
    if os.path.basename(src) in _refused:
        raise OSError(13, "Permission denied", src)
    return _rename(src, dst)
os.rename = _refusing_rename
if os.environ.get("UNPACK_TEST_FREE_BYTES"):
    class _Space(object):
        f_bavail = int(os.environ["UNPACK_TEST_FREE_BYTES"])
        f_frsize = 1
    os.statvfs = lambda path: _Space()
_kill_at = int(os.environ.get("UNPACK_TEST_KILL_AT", "0") or 0)
if _kill_at:
    _steps = [0]
    def _step():
        _steps[0] += 1
        if _steps[0] == _kill_at:
            os.kill(os.getpid(), signal.SIGKILL)
    def _counted(function):
        def wrapper(*args, **kwargs):
            _step()
            return function(*args, **kwargs)
        return wrapper
    os.rename = _counted(os.rename)
    os.fsync = _counted(os.fsync)
    zipfile.ZipFile._extract_member = _counted(zipfile.ZipFile._extract_member)
)";

// A stand-in for the panel program: notes its name, runs for some seconds, and
// carries a version as the real program does (the old one 2.0.40, any other
// 2.0.41, unless given; "-" carries none).
// On trial, a healthy one reports itself proven as the panel does (the stamp it
// is started with, into the health mark); one that is switched off cuts the
// power (ends the start script and everything it started) as soon as it has
// reported, or, unproven, after running its seconds.
enum class Health { Silent, Healthy, SwitchedOff, SwitchedOffUnproven };
} // namespace
Q_DECLARE_METATYPE(Health)
namespace {
QString panelProgram(const QString& version, int seconds = 0, Health health = Health::Silent, QString carried = {})
{
    if (carried.isEmpty())
        carried = version == "old" ? "2.0.40+g1111111" : "2.0.41+g2222222";
    QString text = QStringLiteral("#!/bin/sh\\n");
    if (carried != "-")
        text += "# furnacepanel-version=" + carried + "\\n";
    text += QStringLiteral("echo %1 >> \"$PANEL_LOG\"\\n").arg(version);
    if (health == Health::Healthy || health == Health::SwitchedOff)
        text += "[ -z \"$FURNACEPANEL_TRIAL\" ] || echo $FURNACEPANEL_TRIAL > ../update_healthy\\n";
    if (health == Health::SwitchedOff)
        text += "kill -9 0\\n";
    if (health == Health::SwitchedOffUnproven)
        text += QStringLiteral("sleep %1\\nkill -9 0\\n").arg(seconds);
    return text + QStringLiteral("exec sleep %1\\n").arg(seconds);
}

QStringList soundArchive(int seconds = 0, Health health = Health::Silent)
{
    return {"file:build/furnacepanel=" + panelProgram("new", seconds, health), "file:build/lib/libnew.so=new library",
            "file:translations/de.qm=new de", "file:translations/en.qm=new en"};
}

// Stand-ins for "mv" and "sync" that note what they are asked to do; "mv"
// fails when the last part of its destination is named in FAIL_MV. With
// POWER_CUT_AT=n the n-th move or flush of a boot cuts the power (ends the
// start script and everything it started) before it is done.
const char* const fakeMv = R"sh(#!/bin/sh
printf 'mv %s\n' "$*" >> "$(dirname "$0")/ops.log"
[ -z "$POWER_CUT_AT" ] || [ "$(wc -l < "$(dirname "$0")/ops.log")" -lt "$POWER_CUT_AT" ] || kill -9 0
for arg in "$@"; do
    last=$arg
done
case ",$FAIL_MV," in *",${last##*/},"*) exit 1 ;; esac
export PATH="${PATH#*:}"
exec mv "$@"
)sh";
const char* const fakeSync = R"sh(#!/bin/sh
printf 'sync %s\n' "$*" >> "$(dirname "$0")/ops.log"
[ -z "$POWER_CUT_AT" ] || [ "$(wc -l < "$(dirname "$0")/ops.log")" -lt "$POWER_CUT_AT" ] || kill -9 0
export PATH="${PATH#*:}"
exec sync "$@"
)sh";

// One device: ROOT/home/pi with the two scripts, the program and the
// translations in Downloads; ROOT/bin holds the fake "sudo".
class Device
{
public:
    Device(const QString& interpreter, const QString& python3) : m_interpreter(interpreter), m_python3(python3)
    {
        const QString dl = downloads();
        QDir().mkpath(dl + "/build");
        QDir().mkpath(dl + "/translations");
        QDir().mkpath(root() + "/bin");
        QDir().mkpath(root() + "/site");
        writeFile(dl + "/build/furnacepanel", panelProgram("old").replace("\\n", "\n").toUtf8(), true);
        writeFile(dl + "/translations/de.qm", "old de");
        QFile::link(root(), dl + "/outside");
        QFile::copy(testenv::sourceDir() + "/app/resources/Scripts/decode_and_unzip_lin.py",
                    dl + "/decode_and_unzip_lin.py");
        // The start script with the device's folder moved below ROOT.
        QByteArray start = readFile(testenv::sourceDir() + "/app/resources/Scripts/autostartUserinterface.sh");
        start.replace("/home/pi", QFile::encodeName(root() + "/home/pi"));
        writeFile(root() + "/home/pi/autostartUserinterface.sh", start, true);
        writeFile(root() + "/bin/sudo", "#!/bin/sh\nprintf '%s\\n' \"$*\" >> \"$(dirname \"$0\")/sudo.log\"\n", true);
        writeFile(root() + "/bin/mv", fakeMv, true);
        writeFile(root() + "/bin/sync", fakeSync, true);
        writeFile(root() + "/site/sitecustomize.py", siteCustomize);
        writeFile(root() + "/mkzip.py", makeZip);
    }

    QString root() const { return m_dir.path(); }
    QString downloads() const { return root() + "/home/pi/Downloads"; }
    QString keyFile() const { return root() + "/home/pi/update_public_key.pem"; }
    QString updateFile() const { return downloads() + "/outfile.txt"; }

    bool makeArchive(const QString& path, QStringList entries)
    {
        entries.replaceInStrings("%ROOT%", root());
        QProcess zip;
        zip.start(m_python3, QStringList{root() + "/mkzip.py", path} + entries);
        return zip.waitForFinished(20000) && zip.exitCode() == 0;
    }

    QProcessEnvironment environment(const QMap<QString, QString>& extra = {}) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("PATH", root() + "/bin:" + env.value("PATH"));
        env.insert("PYTHONPATH", root() + "/site");
        env.insert("PANEL_LOG", root() + "/panel.log");
        for (auto it = extra.begin(); it != extra.end(); ++it)
            env.insert(it.key(), it.value());
        return env;
    }

    // Runs the unpack script as the panel does (the key file named as its argument).
    // Returns its standard output, or "killed".
    QByteArray unpack(const QMap<QString, QString>& extra = {})
    {
        QProcess run;
        run.setProcessEnvironment(environment(extra));
        run.setWorkingDirectory(root()); // the script works in its own folder, not here
        run.start(m_interpreter, {downloads() + "/decode_and_unzip_lin.py", keyFile()});
        if (!run.waitForFinished(60000))
            return "timeout";
        m_errors = run.readAllStandardError();
        if (run.exitStatus() != QProcess::NormalExit)
            return "killed";
        return run.readAllStandardOutput();
    }

    // Runs the start script as at the next boot (a boot of its own id), in a
    // session of its own (a program that cuts the power ends the session).
    bool boot(const QByteArray& unused = {}, const QMap<QString, QString>& extra = {})
    {
        Q_UNUSED(unused)
        QByteArray start = readFile(root() + "/home/pi/autostartUserinterface.sh");
        start.replace("/proc/sys/kernel/random/boot_id", QFile::encodeName(root() + "/boot_id"));
        writeFile(root() + "/boot_id", QUuid::createUuid().toByteArray(QUuid::WithoutBraces) + '\n');
        // Up after a second here: a power cut later is not held against the program.
        start.replace("UP_SECONDS=30", "UP_SECONDS=1");
        // The programs here end at once on purpose, boot after boot: the guard
        // against a boot loop (its own test is tst_start_script) stays out of it.
        start.replace("SHORT_RUN_SECONDS=30", "SHORT_RUN_SECONDS=0");
        // No display here: the script need not wait for one.
        start.replace("DISPLAY_DEVICES='/dev/dri/card* /dev/fb0'", "DISPLAY_DEVICES=/dev/null");
        writeFile(root() + "/boot.sh", start, true);
        QFile::remove(root() + "/bin/ops.log");
        QProcess run;
        run.setProcessEnvironment(environment(extra));
        run.start("setsid", {"sh", root() + "/boot.sh"});
        const bool ok = run.waitForFinished(60000);
        m_errors = run.readAllStandardError();
        return ok && run.exitCode() == 0;
    }

    QByteArray errors() const { return m_errors; }
    QStringList entries() const
    {
        return QDir(downloads()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden);
    }
    QByteArray ran() const { return readFile(root() + "/panel.log"); }
    QByteArray sudo() const { return readFile(root() + "/bin/sudo.log"); }
    // The moves and flushes of the last boot.
    QStringList ops() const
    {
        return QString::fromUtf8(readFile(root() + "/bin/ops.log")).replace(root(), "ROOT").split('\n', Qt::SkipEmptyParts);
    }

private:
    QTemporaryDir m_dir;
    QString m_interpreter;
    QString m_python3;
    QByteArray m_errors;
};

const QStringList kOldEntries{"build", "decode_and_unzip_lin.py", "outside", "translations"};

// After the unpack script: installed (code 0, the previous release kept beside
// the new one until it is healthy, plus the other top-level entries of a signed
// archive), or nothing moved, nothing left behind and no restart.
void verifyOutcome(const Device& device, int code, const QStringList& extraEntries = {})
{
    QVERIFY(!QFile::exists(device.root() + "/escaped.txt"));
    const QString dl = device.downloads();
    if (code == 0) {
        QCOMPARE(readFile(dl + "/build/furnacepanel"), panelProgram("new").replace("\\n", "\n").toUtf8());
        QCOMPARE(readFile(dl + "/translations/de.qm"), QByteArray("new de"));
        const QString stamp = QString::fromLatin1(readFile(dl + "/update_pending")).trimmed();
        QVERIFY2(QRegularExpression("^\\d{14}$").match(stamp).hasMatch(), qPrintable(stamp));
        QStringList expected{"build", "build_" + stamp, "decode_and_unzip_lin.py", "outside",
                             "translations", "translations_" + stamp, "update_pending"};
        expected += extraEntries;
        expected.sort();
        QCOMPARE(device.entries(), expected);
        QVERIFY(readFile(dl + "/build_" + stamp + "/furnacepanel").contains("echo old"));
        QCOMPARE(readFile(dl + "/translations_" + stamp + "/de.qm"), QByteArray("old de"));
        QCOMPARE(device.sudo(), QByteArray("reboot\n"));
    } else {
        QVERIFY(readFile(dl + "/build/furnacepanel").contains("echo old"));
        QCOMPARE(QDir(dl + "/build").entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
                 QStringList{"furnacepanel"});
        QCOMPARE(readFile(dl + "/translations/de.qm"), QByteArray("old de"));
        QCOMPARE(device.entries(), kOldEntries);
        QVERIFY(!QFile::exists(device.root() + "/bin/sudo.log"));
    }
}

} // namespace

class TestUnpackScript : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void resultCodes_data();
    void resultCodes();
    void whatAnArchiveMayHold_data();
    void whatAnArchiveMayHold();
    void killedAtAnyMoment_data();
    void killedAtAnyMoment();
    void trialOfTheNewProgram_data();
    void trialOfTheNewProgram();
    void powerCutsInConfirmationAndRollBack_data();
    void powerCutsInConfirmationAndRollBack();
    void olderVersions_data();
    void olderVersions();
    void versionTagAmongTheProgramsText();
    void leaveOnlyAsAFile_data();
    void leaveOnlyAsAFile();
    void failingMoveInRollBack();
    void failingMoveInInterruptedSwap();
    void stateReachesTheDiskBeforeItsRename();

private:
    void addInterpreterColumn();
    QString interpreterOf(const QString& name) const { return m_interpreters.value(name); }
    bool makeKeys(const QString& folder, QString* publicKey, QString* privateKey);

    QMap<QString, QString> m_interpreters; // name -> command, empty when missing
    QTemporaryDir m_keys;
    QString m_makerKey, m_makerPublic, m_strangerKey;
};

void TestUnpackScript::initTestCase()
{
    // Python 2 may be installed without a "python2" on PATH (a version manager).
    QStringList python2{"python2", "python2.7"};
    const QDir versions(QDir::homePath() + "/.pyenv/versions");
    for (const QString& v : versions.entryList({"2.*"}, QDir::Dirs))
        python2 << versions.filePath(v + "/bin/python2");
    for (const auto& candidates : {QStringList{"python3"}, python2}) {
        const QString name = candidates.first();
        m_interpreters.insert(name, QString());
        for (const QString& command : candidates) {
            // The interpreter itself, not a launcher in front of it (those can be slow).
            QProcess probe;
            probe.start(command, {"-c", "import sys, zipfile; sys.stdout.write(sys.executable)"});
            if (probe.waitForFinished(30000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0) {
                const QString executable = QString::fromLocal8Bit(probe.readAllStandardOutput());
                m_interpreters.insert(name, executable.isEmpty() ? command : executable);
                break;
            }
        }
    }
    if (interpreterOf("python3").isEmpty())
        QSKIP("python3 is not available");
    qInfo() << "interpreters:" << m_interpreters;

    QString strangerPublic;
    QVERIFY(makeKeys(m_keys.path() + "/maker", &m_makerPublic, &m_makerKey));
    QVERIFY(makeKeys(m_keys.path() + "/stranger", &strangerPublic, &m_strangerKey));
}

bool TestUnpackScript::makeKeys(const QString& folder, QString* publicKey, QString* privateKey)
{
    QDir().mkpath(folder);
    *privateKey = folder + "/private.pem";
    *publicKey = folder + "/public.pem";
    QProcess gen;
    gen.start("openssl", {"genpkey", "-algorithm", "EC", "-pkeyopt", "ec_paramgen_curve:P-256", "-out", *privateKey});
    if (!gen.waitForFinished(20000) || gen.exitCode() != 0)
        return false;
    gen.start("openssl", {"pkey", "-in", *privateKey, "-pubout", "-out", *publicKey});
    return gen.waitForFinished(20000) && gen.exitCode() == 0;
}

void TestUnpackScript::addInterpreterColumn() { QTest::addColumn<QString>("interpreter"); }

void TestUnpackScript::resultCodes_data()
{
    addInterpreterColumn();
    QTest::addColumn<QStringList>("archive"); // entries; {"none"} no update file, {"garbage"} not a ZIP file
    QTest::addColumn<QString>("signedBy");    // "", "maker" or "stranger"
    QTest::addColumn<bool>("deviceKey");      // the device holds the maker's public key
    QTest::addColumn<QString>("refusedRename");
    QTest::addColumn<QString>("freeBytes");
    QTest::addColumn<int>("code");

    const QStringList sound = soundArchive();
    const QString plenty;
    for (const QString& python : {QStringLiteral("python3"), QStringLiteral("python2")}) {
        auto row = [&python](const char* name) -> QTestData& {
            return QTest::newRow(qPrintable(python + ": " + name)) << python;
        };
        row("installed") << sound << "" << false << "" << plenty << 0;
        row("no update file") << QStringList{"none"} << "" << false << "" << plenty << 1;
        row("program folder cannot be moved") << sound << "" << false << "build" << plenty << 2;
        row("translations cannot be moved") << sound << "" << false << "translations" << plenty << 4;
        row("not an archive") << QStringList{"garbage"} << "" << false << "" << plenty << 3;
        row("damaged entry") << (QStringList(sound) << "bad:build/lib.so=ZZZZZZZZZZZZ") << "" << false << ""
                             << plenty << 3;
        // Archives without the program would leave the furnace without its panel.
        row("empty archive") << QStringList() << "" << false << "" << plenty << 3;
        row("only a readme") << QStringList{"file:readme.txt=hello"} << "" << false << "" << plenty << 3;
        row("build folder without the program")
            << QStringList{"dir:build/", "file:build/readme.txt=x", "file:translations/de.qm=new de"} << ""
            << false << "" << plenty << 3;
        row("program is a folder") << QStringList{"dir:build/furnacepanel/", "file:build/furnacepanel/x=y"} << ""
                                   << false << "" << plenty << 3;
        // Entries that would land outside the folder: the archive is refused as a whole.
        row("parent path") << (QStringList(sound) << "file:../escaped.txt=evil") << "" << false << "" << plenty << 3;
        row("parent path inside a name") << (QStringList(sound) << "file:build/../../escaped.txt=evil") << ""
                                         << false << "" << plenty << 3;
        row("absolute path") << (QStringList(sound) << "file:%ROOT%/escaped.txt=evil") << "" << false << ""
                             << plenty << 3;
        row("symbolic link") << (QStringList(sound) << "link:build/link=/") << "" << false << "" << plenty << 3;
        row("through a link on disk") << (QStringList(sound) << "file:outside/escaped.txt=evil") << "" << false
                                      << "" << plenty << 3;
        // At least 50 MB must stay free once the archive is unpacked.
        row("disk would be full") << sound << "" << false << "" << QString::number(50 * 1024 * 1024 + 10) << 3;
        row("just enough room") << sound << "" << false << "" << QString::number(50 * 1024 * 1024 + 500) << 0;
        // Signed updates: required once the device holds the key, harmless without it.
        row("signed, device with key") << sound << "maker" << true << "" << plenty << 0;
        row("unsigned, device with key") << sound << "" << true << "" << plenty << 3;
        row("signed by another key") << sound << "stranger" << true << "" << plenty << 3;
        row("signed, device without key") << sound << "maker" << false << "" << plenty << 0;
        row("signed but without the program") << QStringList{"file:readme.txt=hello"} << "maker" << true << ""
                                              << plenty << 3;
    }
}

void TestUnpackScript::resultCodes()
{
    QFETCH(QString, interpreter);
    QFETCH(QStringList, archive);
    QFETCH(QString, signedBy);
    QFETCH(bool, deviceKey);
    QFETCH(QString, refusedRename);
    QFETCH(QString, freeBytes);
    QFETCH(int, code);
    if (interpreterOf(interpreter).isEmpty())
        QSKIP(qPrintable(interpreter + " is not available"));

    Device device(interpreterOf(interpreter), interpreterOf("python3"));
    const QString updateFile = device.updateFile();
    if (archive == QStringList{"garbage"}) {
        QVERIFY(writeFile(updateFile, "this is no archive"));
    } else if (archive != QStringList{"none"}) {
        QVERIFY(device.makeArchive(updateFile, archive));
    }
    if (!signedBy.isEmpty()) {
        QProcess sign;
        sign.start(testenv::sourceDir() + "/tools/sign-update",
                   {"--key", signedBy == "maker" ? m_makerKey : m_strangerKey, updateFile});
        QVERIFY(sign.waitForFinished(20000));
        QVERIFY2(sign.exitCode() == 0, sign.readAllStandardError().constData());
    }
    if (deviceKey)
        QVERIFY(QFile::copy(m_makerPublic, device.keyFile()));

    const QByteArray output =
        device.unpack({{"UNPACK_TEST_FAIL_RENAME", refusedRename}, {"UNPACK_TEST_FREE_BYTES", freeBytes}});
    QVERIFY2(output == QByteArray::number(code) + '\n', device.errors().constData());
    verifyOutcome(device, code);
}

void TestUnpackScript::whatAnArchiveMayHold_data()
{
    addInterpreterColumn();
    QTest::addColumn<QStringList>("extra");    // entries beside the sound archive's
    QTest::addColumn<bool>("makerSigned");
    QTest::addColumn<QString>("deviceKey");    // "" none, "maker", "folder" or "dangling link"
    QTest::addColumn<QString>("locale");       // LANG and LC_ALL of the script, or "" for the test's own
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("installed"); // top-level entries installed beside build and translations

    const QStringList none;
    for (const QString& python : {QStringLiteral("python3"), QStringLiteral("python2")}) {
        auto row = [&python](const char* name) -> QTestData& {
            return QTest::newRow(qPrintable(python + ": " + name)) << python;
        };
        // The names the scripts use for themselves, in any case and at any depth.
        row("completion mark") << QStringList{"file:.complete=20990101000000"} << false << "" << "" << 3 << none;
        row("completion mark, signed") << QStringList{"file:.complete=20990101000000"} << true << "maker" << ""
                                       << 3 << none;
        row("new completion mark, signed") << QStringList{"file:update_ready=20990101000000"} << true << "maker"
                                           << "" << 3 << none;
        row("trial state deep in the program") << QStringList{"file:build/lib/Update_Pending=x"} << false << ""
                                               << "" << 3 << none;
        row("health mark in another case") << QStringList{"file:translations/UPDATE_HEALTHY=x"} << false << ""
                                           << "" << 3 << none;
        row("staging folder, signed") << QStringList{"file:Update_New/build/furnacepanel=x"} << true << "maker"
                                      << "" << 3 << none;
        row("a saved release, signed") << QStringList{"file:build_20990101000000/furnacepanel=x"} << true
                                       << "maker" << "" << 3 << none;
        // Beside the program only when signed, and never the scripts that run as the device starts.
        row("readme beside the program") << QStringList{"file:readme.txt=hello"} << false << "" << "" << 3 << none;
        row("touch driver") << QStringList{"file:ssd254x/ssd254x.ko=driver"} << false << "" << "" << 3 << none;
        row("touch driver, signed but no key to check it")
            << QStringList{"file:ssd254x/ssd254x.ko=driver"} << true << "" << "" << 3 << none;
        row("touch driver, signed") << QStringList{"file:ssd254x/ssd254x.ko=driver"} << true << "maker" << ""
                                    << 0 << QStringList{"ssd254x"};
        row("technician's leave for an older version, signed")
            << QStringList{"file:update_allow_older=x"} << true << "maker" << "" << 3 << none;
        row("unpack script, signed") << QStringList{"file:decode_and_unzip_lin.py=evil"} << true << "maker" << ""
                                     << 3 << none;
        row("start script inside the program, signed") << QStringList{"file:build/autostartUserinterface.sh=x"}
                                                       << true << "maker" << "" << 3 << none;
        row("button script, signed") << QStringList{"file:DispOn/dispOn.py=x"} << true << "maker" << "" << 3
                                     << none;
        // Only a missing key file means "no check".
        row("key path is a folder") << none << false << "folder" << "" << 3 << none;
        row("key path is a dangling link") << none << false << "dangling link" << "" << 3 << none;
        // A name the system cannot write in its encoding: refused, not a crash.
        row("non-ASCII name, C locale") << QStringList{"file:translations/fran\\u00e7ais.qm=fr"} << false << ""
                                        << "C" << (python == "python2" ? 3 : 0) << none;
    }
}

void TestUnpackScript::whatAnArchiveMayHold()
{
    QFETCH(QString, interpreter);
    QFETCH(QStringList, extra);
    QFETCH(bool, makerSigned);
    QFETCH(QString, deviceKey);
    QFETCH(QString, locale);
    QFETCH(int, code);
    QFETCH(QStringList, installed);
    if (interpreterOf(interpreter).isEmpty())
        QSKIP(qPrintable(interpreter + " is not available"));

    Device device(interpreterOf(interpreter), interpreterOf("python3"));
    QVERIFY(device.makeArchive(device.updateFile(), soundArchive() + extra));
    if (makerSigned) {
        QProcess sign;
        sign.start(testenv::sourceDir() + "/tools/sign-update", {"--key", m_makerKey, device.updateFile()});
        QVERIFY(sign.waitForFinished(20000));
        QVERIFY2(sign.exitCode() == 0, sign.readAllStandardError().constData());
    }
    if (deviceKey == "maker")
        QVERIFY(QFile::copy(m_makerPublic, device.keyFile()));
    else if (deviceKey == "folder")
        QVERIFY(QDir().mkpath(device.keyFile()));
    else if (deviceKey == "dangling link")
        QVERIFY(QFile::link(device.root() + "/no-such-key.pem", device.keyFile()));

    QMap<QString, QString> env;
    if (!locale.isEmpty())
        env = {{"LANG", locale}, {"LC_ALL", locale}, {"LC_CTYPE", locale}, {"PYTHONIOENCODING", ""}};
    const QByteArray output = device.unpack(env);
    QVERIFY2(output == QByteArray::number(code) + '\n', device.errors().constData());
    verifyOutcome(device, code, installed);
    if (installed.contains("ssd254x"))
        QCOMPARE(readFile(device.downloads() + "/ssd254x/ssd254x.ko"), QByteArray("driver"));
}

// The device runs 2.0.40: an older program is refused unless the service
// technician has left a leave for the next update (which the script takes,
// whatever the outcome), and a signed archive must say which version it is.
void TestUnpackScript::olderVersions_data()
{
    addInterpreterColumn();
    QTest::addColumn<QString>("offered"); // the version the archive's program carries, "-" none
    QTest::addColumn<bool>("makerSigned");
    QTest::addColumn<bool>("leave");
    QTest::addColumn<int>("code");
    for (const QString& python : {QStringLiteral("python3"), QStringLiteral("python2")}) {
        auto row = [&python](const char* name) -> QTestData& {
            return QTest::newRow(qPrintable(python + ": " + name)) << python;
        };
        row("later") << "2.0.41+g2222222" << false << false << 0;
        row("later, signed") << "2.1.0+g2222222" << true << false << 0;
        row("the same again") << "2.0.40+g1111111" << false << false << 0;
        row("older") << "2.0.39+g3333333" << false << false << 3;
        row("older by number, not by text") << "2.0.9+g3333333" << false << false << 3;
        row("older, signed") << "2.0.39+g3333333" << true << false << 3;
        row("older, with the technician's leave") << "2.0.39+g3333333" << false << true << 0;
        row("older, signed, with the technician's leave") << "1.9.100+g3333333" << true << true << 0;
        row("later, with a leave it does not need") << "2.0.41+g2222222" << false << true << 0;
        row("no version") << "-" << false << false << 0;
        row("no version, signed") << "-" << true << false << 3;
        row("no version, signed, with the technician's leave") << "-" << true << true << 3;
    }
}

void TestUnpackScript::olderVersions()
{
    QFETCH(QString, interpreter);
    QFETCH(QString, offered);
    QFETCH(bool, makerSigned);
    QFETCH(bool, leave);
    QFETCH(int, code);
    if (interpreterOf(interpreter).isEmpty())
        QSKIP(qPrintable(interpreter + " is not available"));

    Device device(interpreterOf(interpreter), interpreterOf("python3"));
    QStringList archive = soundArchive();
    archive[0] = "file:build/furnacepanel=" + panelProgram("new", 0, Health::Silent, offered);
    QVERIFY(device.makeArchive(device.updateFile(), archive));
    if (makerSigned) {
        QProcess sign;
        sign.start(testenv::sourceDir() + "/tools/sign-update", {"--key", m_makerKey, device.updateFile()});
        QVERIFY(sign.waitForFinished(20000));
        QVERIFY2(sign.exitCode() == 0, sign.readAllStandardError().constData());
        QVERIFY(QFile::copy(m_makerPublic, device.keyFile()));
    }
    const QString mark = device.downloads() + "/update_allow_older";
    if (leave)
        QVERIFY(writeFile(mark, "allowed\n"));

    const QByteArray output = device.unpack();
    QVERIFY2(output == QByteArray::number(code) + '\n', device.errors().constData());
    QVERIFY2(!QFile::exists(mark), "the leave outlived the update it was given for");
    if (code == 0) {
        QCOMPARE(readFile(device.downloads() + "/build/furnacepanel"),
                 panelProgram("new", 0, Health::Silent, offered).replace("\\n", "\n").toUtf8());
        QCOMPARE(device.sudo(), QByteArray("reboot\n"));
    } else {
        verifyOutcome(device, code);
    }
}

// The program holds texts that name the tag (this very unpack script is one of
// its resources, a quoted example another) before its own tag: the device, the
// signing tool and the package read the same version, the program's own.
void TestUnpackScript::versionTagAmongTheProgramsText()
{
    // Real line ends; in an archive entry's text they are written "\n" (mkzip.py).
    const QString texts = "# \"furnacepanel-version=9.0.0\" is what a program carries\n"
                          + QString::fromUtf8(readFile(testenv::sourceDir() + "/app/resources/Scripts/decode_and_unzip_lin.py"));
    auto entry = [](QString text) { return text.replace('\n', "\\n"); };
    Device device(interpreterOf("python3"), interpreterOf("python3"));
    const QString dl = device.downloads();
    // The device runs 2.0.10; the texts come first in its program.
    QVERIFY(writeFile(dl + "/build/furnacepanel",
                      ("#!/bin/sh\n" + texts + "\n# furnacepanel-version=2.0.10+g1111111\necho old >> \"$PANEL_LOG\"\n").toUtf8(),
                      true));
    QStringList archive = soundArchive();
    archive[0] = "file:build/furnacepanel=" + entry("#!/bin/sh\n" + texts + "\n# furnacepanel-version=1.0.0+g3333333\necho new\n");
    QVERIFY(device.makeArchive(device.updateFile(), archive));
    QProcess sign;
    sign.start(testenv::sourceDir() + "/tools/sign-update", {"--key", m_makerKey, device.updateFile()});
    QVERIFY(sign.waitForFinished(20000));
    QVERIFY2(sign.exitCode() == 0, sign.readAllStandardError().constData());
    QCOMPARE(sign.readAllStandardOutput().left(24), QByteArray("version: 1.0.0+g3333333\n"));
    QVERIFY(QFile::copy(m_makerPublic, device.keyFile()));
    // 1.0.0 is older than the running 2.0.10: refused.
    QCOMPARE(device.unpack(), QByteArray("3\n"));
    QVERIFY2(device.errors().contains("version 1.0.0+g3333333 is older than the running 2.0.10+g1111111"),
             device.errors().constData());

    // Only the texts, no tag of its own: a signed archive stays refused.
    archive[0] = "file:build/furnacepanel=" + entry("#!/bin/sh\n" + texts + "\necho new\n");
    QVERIFY(writeFile(device.updateFile(), ""));
    QVERIFY(QFile::remove(device.updateFile()));
    QVERIFY(device.makeArchive(device.updateFile(), archive));
    sign.start(testenv::sourceDir() + "/tools/sign-update", {"--key", m_makerKey, device.updateFile()});
    QVERIFY(sign.waitForFinished(20000));
    QVERIFY(sign.readAllStandardError().contains("carries no version"));
    QCOMPARE(device.unpack(), QByteArray("3\n"));
    QVERIFY2(device.errors().contains("carries no version"), device.errors().constData());
}

// The technician's leave is the file the panel writes; anything else in its
// place is no leave, and goes with the update all the same.
void TestUnpackScript::leaveOnlyAsAFile_data()
{
    QTest::addColumn<QString>("leave");
    QTest::addColumn<int>("code");
    QTest::newRow("the panel's file") << "file" << 0;
    QTest::newRow("a folder") << "folder" << 3;
    QTest::newRow("a link to a file") << "link" << 3;
    QTest::newRow("a dangling link") << "dangling link" << 3;
}

void TestUnpackScript::leaveOnlyAsAFile()
{
    QFETCH(QString, leave);
    QFETCH(int, code);
    Device device(interpreterOf("python3"), interpreterOf("python3"));
    QStringList archive = soundArchive();
    archive[0] = "file:build/furnacepanel=" + panelProgram("new", 0, Health::Silent, "2.0.39+g3333333");
    QVERIFY(device.makeArchive(device.updateFile(), archive));
    const QString mark = device.downloads() + "/update_allow_older";
    if (leave == "file") {
        QVERIFY(writeFile(mark, "allowed\n"));
    } else if (leave == "folder") {
        QVERIFY(QDir().mkpath(mark + "/inside"));
    } else {
        if (leave == "link")
            QVERIFY(writeFile(device.root() + "/allowed", "allowed\n"));
        QVERIFY(QFile::link(device.root() + "/allowed", mark));
    }
    QCOMPARE(device.unpack(), QByteArray::number(code) + '\n');
    QVERIFY(!QFileInfo(mark).exists() && !QFileInfo(mark).isSymLink());
}

void TestUnpackScript::killedAtAnyMoment_data()
{
    addInterpreterColumn();
    QTest::newRow("python3") << "python3";
    QTest::newRow("python2") << "python2";
}

// The script is killed at each of its renames, flushes and unpacked entries in
// turn; the start script then runs as at the next boot and must start a complete
// program with its own translations, the old or the new one.
void TestUnpackScript::killedAtAnyMoment()
{
    QFETCH(QString, interpreter);
    if (interpreterOf(interpreter).isEmpty())
        QSKIP(qPrintable(interpreter + " is not available"));

    const QByteArray oldProgram = panelProgram("old").replace("\\n", "\n").toUtf8();
    const QByteArray newProgram = panelProgram("new").replace("\\n", "\n").toUtf8();
    int kills = 0;
    int newAfterKill = 0;
    for (int step = 1; step < 200; ++step) {
        Device device(interpreterOf(interpreter), interpreterOf("python3"));
        QVERIFY(device.makeArchive(device.updateFile(), soundArchive()));
        const QByteArray output = device.unpack({{"UNPACK_TEST_KILL_AT", QString::number(step)}});
        if (output != "killed") {
            QCOMPARE(output, QByteArray("0\n")); // ran to its end: every step was tried
            break;
        }
        ++kills;
        QVERIFY2(device.boot(), device.errors().constData());
        const QString dl = device.downloads();
        const QByteArray program = readFile(dl + "/build/furnacepanel");
        const QByteArray version = program == newProgram ? "new" : program == oldProgram ? "old" : "broken";
        QVERIFY2(version != "broken", qPrintable(QString("step %1: %2").arg(step).arg(QString(program))));
        QCOMPARE(device.ran(), version + '\n');
        QCOMPARE(readFile(dl + "/translations/de.qm"), version + " de");
        QCOMPARE(QFile::exists(dl + "/build/lib/libnew.so"), version == "new");
        QVERIFY(!QFile::exists(dl + "/update_new"));
        if (version == "new")
            ++newAfterKill;
        QCOMPARE(device.sudo(), QByteArray("-n reboot\n")); // no driver folder here, so no "insmod"
    }
    qInfo() << "killed at" << kills << "moments," << newAfterKill << "of them finished at the next boot";
    QVERIFY(kills >= 8);
    QVERIFY(newAfterKill > 0);
}

void TestUnpackScript::trialOfTheNewProgram_data()
{
    QTest::addColumn<int>("runSeconds"); // how long the new program runs
    QTest::addColumn<Health>("health");
    QTest::addColumn<QByteArray>("expectedRuns");
    QTest::addColumn<QByteArray>("finalProgram"); // "new (on trial)": still on trial after four boots
    const QByteArray rolledBack("new\nnew\nnew\nold\n");
    const QByteArray kept("new\nnew\nnew\nnew\n");
    QTest::newRow("ends at once, never proven: rolled back after three starts")
        << 0 << Health::Silent << rolledBack << QByteArray("old");
    QTest::newRow("ends after a while, never proven: rolled back after three starts")
        << 3 << Health::Silent << rolledBack << QByteArray("old");
    QTest::newRow("proven and runs on: kept") << 2 << Health::Healthy << kept << QByteArray("new");
    QTest::newRow("proven and ends at once: kept") << 0 << Health::Healthy << kept << QByteArray("new");
    QTest::newRow("switched off once proven, before the start script saw it: kept")
        << 0 << Health::SwitchedOff << kept << QByteArray("new");
    QTest::newRow("switched off unproven once it was up: not a failed start")
        << 4 << Health::SwitchedOffUnproven << kept << QByteArray("new (on trial)");
}

void TestUnpackScript::trialOfTheNewProgram()
{
    QFETCH(int, runSeconds);
    QFETCH(Health, health);
    QFETCH(QByteArray, expectedRuns);
    QFETCH(QByteArray, finalProgram);

    Device device(interpreterOf("python3"), interpreterOf("python3"));
    QVERIFY(device.makeArchive(device.updateFile(), soundArchive(runSeconds, health)));
    QCOMPARE(device.unpack(), QByteArray("0\n"));
    const QString dl = device.downloads();
    const QString stamp = QString::fromLatin1(readFile(dl + "/update_pending")).trimmed();
    for (int boot = 0; boot < 4; ++boot) {
        // A program that cuts the power ends the start script.
        const bool ended = device.boot();
        const bool cut = health == Health::SwitchedOff || health == Health::SwitchedOffUnproven;
        QVERIFY2(ended == !cut, device.errors().constData());
    }
    QCOMPARE(device.ran(), expectedRuns);
    const QByteArray program = finalProgram.left(3);
    QVERIFY(readFile(dl + "/build/furnacepanel").contains("echo " + program));
    QCOMPARE(readFile(dl + "/translations/de.qm"), program + " de");
    if (finalProgram.endsWith("(on trial)")) {
        // Four power cuts, none of them its fault: still on trial, the previous release kept.
        QVERIFY(QFile::exists(dl + "/update_pending"));
        QVERIFY(readFile(dl + "/build_" + stamp + "/furnacepanel").contains("echo old"));
        QVERIFY2(readFile(dl + "/update_boots").startsWith("0 "), readFile(dl + "/update_boots").constData());
        return;
    }
    // Either way the trial is over and only the program in use is left.
    QCOMPARE(device.entries(), kOldEntries);
}

// The power is cut at each move and flush of the boot that confirms a proven
// program, and of the boot that rolls a failing one back (with the touch
// driver it replaced); the next boot starts the right program and leaves a
// clean card: no saved, rejected or half-confirmed release, no trial state.
void TestUnpackScript::powerCutsInConfirmationAndRollBack_data()
{
    QTest::addColumn<bool>("proven");
    QTest::newRow("confirmation of a proven program") << true;
    QTest::newRow("roll-back after three failed starts") << false;
}

void TestUnpackScript::powerCutsInConfirmationAndRollBack()
{
    QFETCH(bool, proven);
    int cuts = 0;
    for (int at = 1; at < 100; ++at) {
        Device device(interpreterOf("python3"), interpreterOf("python3"));
        const QString dl = device.downloads();
        QVERIFY(writeFile(dl + "/ssd254x/ssd254x.ko", "old driver"));
        QVERIFY(device.makeArchive(device.updateFile(), soundArchive(0, proven ? Health::Healthy : Health::Silent)
                                                           << "file:ssd254x/ssd254x.ko=new driver"));
        QProcess sign;
        sign.start(testenv::sourceDir() + "/tools/sign-update", {"--key", m_makerKey, device.updateFile()});
        QVERIFY(sign.waitForFinished(20000) && sign.exitCode() == 0);
        QVERIFY(QFile::copy(m_makerPublic, device.keyFile()));
        QCOMPARE(device.unpack(), QByteArray("0\n"));
        if (!proven) {
            for (int boot = 0; boot < 3; ++boot)
                QVERIFY2(device.boot(), device.errors().constData());
        }
        if (device.boot({}, {{"POWER_CUT_AT", QString::number(at)}})) {
            QVERIFY(at > 1);
            break; // every move and flush of that boot was cut once
        }
        ++cuts;
        QVERIFY2(device.boot(), device.errors().constData());
        const QByteArray version = proven ? "new" : "old";
        QVERIFY2(device.ran().endsWith(version + '\n'), qPrintable(QString("cut %1: %2").arg(at).arg(QString(device.ran()))));
        QVERIFY(readFile(dl + "/build/furnacepanel").contains("echo " + version));
        QCOMPARE(readFile(dl + "/translations/de.qm"), version + " de");
        QCOMPARE(readFile(dl + "/ssd254x/ssd254x.ko"), version + " driver");
        QStringList clean = kOldEntries;
        clean << "ssd254x" << "update_public_key.pem";
        clean.sort();
        QStringList left = device.entries();
        left.removeAll("update_public_key.pem");
        clean.removeAll("update_public_key.pem");
        QVERIFY2(left == clean, qPrintable(QString("cut %1: %2").arg(at).arg(left.join(' '))));
    }
    qInfo() << "power cut at" << cuts << "moments";
    QVERIFY(cuts >= 4);
}

// A move that fails at boot stops the update work of that boot: the old program
// starts, the marks stay, and a later boot finishes the work.
void TestUnpackScript::failingMoveInRollBack()
{
    Device device(interpreterOf("python3"), interpreterOf("python3"));
    QVERIFY(device.makeArchive(device.updateFile(), soundArchive()));
    QCOMPARE(device.unpack(), QByteArray("0\n"));
    const QString dl = device.downloads();
    const QString stamp = QString::fromLatin1(readFile(dl + "/update_pending")).trimmed();
    for (int boot = 0; boot < 3; ++boot)
        QVERIFY2(device.boot("1"), device.errors().constData());
    // The failing new program cannot be put aside for the roll-back.
    QVERIFY2(device.boot("1", {{"FAIL_MV", "rejected_build"}}), device.errors().constData());
    QCOMPARE(device.ran(), QByteArray("new\nnew\nnew\nold\n"));
    QVERIFY(readFile(dl + "/build/furnacepanel").contains("echo new"));
    QCOMPARE(QDir(dl + "/build").entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{"lib"});
    QVERIFY(readFile(dl + "/build_" + stamp + "/furnacepanel").contains("echo old"));
    QVERIFY(QFile::exists(dl + "/update_pending"));
    // The next boot rolls back.
    QVERIFY2(device.boot("1"), device.errors().constData());
    QCOMPARE(device.ran(), QByteArray("new\nnew\nnew\nold\nold\n"));
    QVERIFY(readFile(dl + "/build/furnacepanel").contains("echo old"));
    QCOMPARE(readFile(dl + "/translations/de.qm"), QByteArray("old de"));
    QCOMPARE(device.entries(), kOldEntries);
}

void TestUnpackScript::failingMoveInInterruptedSwap()
{
    Device device(interpreterOf("python3"), interpreterOf("python3"));
    QVERIFY(device.makeArchive(device.updateFile(), soundArchive()));
    // Cut off as it moves the old program aside: the next boot finishes the swap.
    QCOMPARE(device.unpack({{"UNPACK_TEST_KILL_AT_RENAME", "build"}}), QByteArray("killed"));
    const QString dl = device.downloads();
    const QString stamp = QString::fromLatin1(readFile(dl + "/update_ready")).trimmed();
    QVERIFY(!stamp.isEmpty());
    // ... but the old program cannot be moved aside either.
    QVERIFY2(device.boot("1", {{"FAIL_MV", "build_" + stamp}}), device.errors().constData());
    QCOMPARE(device.ran(), QByteArray("old\n"));
    QCOMPARE(QDir(dl + "/build").entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"furnacepanel"});
    QVERIFY(QFile::exists(dl + "/update_ready"));
    QVERIFY(QFile::exists(dl + "/update_new/build/furnacepanel"));
    // The next boot finishes it, and the new program is on trial.
    QVERIFY2(device.boot("1"), device.errors().constData());
    QCOMPARE(device.ran(), QByteArray("old\nnew\n"));
    QCOMPARE(readFile(dl + "/translations/de.qm"), QByteArray("new de"));
    QCOMPARE(readFile(dl + "/update_boots"), QByteArray("1\n"));
    QVERIFY(!QFile::exists(dl + "/update_new"));
    QVERIFY(!QFile::exists(dl + "/update_ready"));
}

// A power cut between the two must not leave an empty count or stamp.
void TestUnpackScript::stateReachesTheDiskBeforeItsRename()
{
    Device device(interpreterOf("python3"), interpreterOf("python3"));
    QVERIFY(device.makeArchive(device.updateFile(), soundArchive()));
    QCOMPARE(device.unpack(), QByteArray("0\n"));
    QVERIFY2(device.boot("1"), device.errors().constData());
    const QStringList ops = device.ops();
    const QString boots = "ROOT/home/pi/Downloads/update_boots";
    const int data = ops.indexOf("sync " + boots + ".tmp");
    const int rename = ops.indexOf("mv -f " + boots + ".tmp " + boots);
    const int folder = ops.indexOf("sync ROOT/home/pi/Downloads", rename);
    QVERIFY2(data >= 0 && data < rename && rename < folder, qPrintable(ops.join('\n')));
}

QTEST_GUILESS_MAIN(TestUnpackScript)
#include "tst_unpack_script.moc"
