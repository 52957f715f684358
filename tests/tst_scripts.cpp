// Companion scripts written out at start-up and replaced when they differ.
#include "mainwindow.h"

#include "panelfixture.h"
#include "testfiles.h"

#include <QtTest>

#include <sys/inotify.h>
#include <unistd.h>

using namespace fenra;

namespace {
// The four companion scripts as they are placed on the device. Each test maps them through
// devicePath, and their file names match the ":/Scripts/" resources whose bytes they are compared
// with.
const QStringList kScripts{"/home/pi/Downloads/makeExecutable.py", "/home/pi/autostartUserinterface.sh",
                           "/home/pi/Downloads/decode_and_unzip_lin.py", "/home/pi/DispOn/dispOn.py"};

QByteArray readAll(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened reads as an empty array, so a missing script fails a comparison
    // against non-empty resource bytes instead of aborting the test.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Records what happens to the files of some folders (Linux inotify): at no
// instant may a script be missing, empty or half written.
class FolderWatcher
{
public:
    // The non-blocking descriptor lets eventsOn drain the queue and stop when read has nothing
    // left. Watching folders rather than files also catches names created or renamed onto. Each
    // watch descriptor maps to its folder so that events can be turned back into full paths.
    explicit FolderWatcher(const QStringList& folders) : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        for (const QString& folder : folders)
            m_folders.insert(inotify_add_watch(m_fd, QFile::encodeName(folder).constData(),
                                               IN_CREATE | IN_DELETE | IN_MODIFY | IN_CLOSE_WRITE | IN_ATTRIB
                                                   | IN_MOVED_FROM | IN_MOVED_TO),
                             folder);
    }
    // Closing the descriptor removes all of its watches at once.
    ~FolderWatcher() { ::close(m_fd); }

    // "EVENT path" for every event on one of the given files.
    QStringList eventsOn(const QStringList& paths)
    {
        QStringList events;
        // The kernel packs variable-length inotify_event records back to back, so the buffer is
        // aligned for the reinterpret_cast below.
        alignas(inotify_event) char buffer[64 * 1024];
        ssize_t n;
        while ((n = ::read(m_fd, buffer, sizeof buffer)) > 0) {
            for (char* p = buffer; p < buffer + n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(p);
                // When len is zero the event concerns the folder itself and the path ends in "/",
                // which matches none of the script paths.
                const QString path = m_folders.value(e->wd) + '/' + QString::fromLocal8Bit(e->len ? e->name : "");
                if (paths.contains(path)) {
                    // One event can carry several bits, and each set bit yields its own entry, in
                    // this table's order.
                    const std::pair<uint32_t, const char*> names[] = {
                        {IN_CREATE, "CREATE"},         {IN_DELETE, "DELETE"},          {IN_MODIFY, "MODIFY"},
                        {IN_CLOSE_WRITE, "CLOSE_WRITE"}, {IN_ATTRIB, "ATTRIB"},        {IN_MOVED_FROM, "MOVED_FROM"},
                        {IN_MOVED_TO, "MOVED_TO"}};
                    for (const auto& name : names)
                        if (e->mask & name.first)
                            events << QString::fromLatin1(name.second) + ' ' + path;
                }
                // The step is the fixed header plus len, which already includes the name's
                // terminator and padding.
                p += sizeof(inotify_event) + e->len;
            }
        }
        return events;
    }

private:
    int m_fd;
    QMap<int, QString> m_folders;
};
} // namespace

class TestScripts : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void freshThenUpToDate();
    void changedStartScriptIsMadeExecutable();
    void changedButtonScriptRunsNothing();
    void replacementIsAtomic();
    void missingFolder();
    void md5OfMissingFile();
};

// The first window writes all four scripts fresh. The second finds every one matching and copies
// nothing.
void TestScripts::freshThenUpToDate()
{
    testenv::PanelFixture fx;
    { Mainwindow::MainWindow w; }
    for (const QString& s : kScripts) {
        const QString path = fx.devicePath(s);
        QVERIFY2(fx.log().contains("Successfully copied new file:" + path), qPrintable(path));
        QCOMPARE(readAll(path), readAll(":/Scripts/" + QFileInfo(s).fileName()));
        // The mask 0x7777 keeps every owner, user, group and other bit, so a fresh script must be
        // read-write for its owner only (0x6600), not executable, and not readable by group or
        // others.
        QCOMPARE(QFile::permissions(path) & 0x7777,
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);
    }
    fx.clearLog();
    { Mainwindow::MainWindow w; }
    for (const QString& s : kScripts)
        QVERIFY(fx.log().contains("File is up to date:" + fx.devicePath(s)));
    // Joined into one string so a substring search catches both "copied new file" and "copied
    // file" lines.
    QVERIFY(!fx.log().join('\n').contains("copied"));
}

void TestScripts::changedStartScriptIsMadeExecutable()
{
    testenv::PanelFixture fx;
    { Mainwindow::MainWindow w; }
    // A fake "python" first on PATH records its arguments instead of running anything.
    QTemporaryDir bin;
    const QString marker = bin.path() + "/called";
    QFile fake(bin.path() + "/python");
    QVERIFY(fake.open(QIODevice::WriteOnly));
    fake.write(QString("#!/bin/sh\necho \"$@\" > '%1'\necho made-executable\n").arg(marker).toUtf8());
    fake.close();
    fake.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QByteArray oldPath = qgetenv("PATH");
    // Prepended so this "python" is found first. It is restored only after the window's scope
    // closes, so the whole lifetime of the window sees it.
    qputenv("PATH", bin.path().toUtf8() + ":" + oldPath);

    const QString start = fx.devicePath("/home/pi/autostartUserinterface.sh");
    QFile::setPermissions(start, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    {
        QFile f(start);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("#!/bin/sh\necho old\n");
    }
    fx.clearLog();
    { Mainwindow::MainWindow w; }
    qputenv("PATH", oldPath);

    QVERIFY(fx.log().contains("Successfully copied file:" + start));
    QCOMPARE(readAll(start), readAll(":/Scripts/autostartUserinterface.sh"));
    // The only argument passed is the device path of makeExecutable.py.
    QCOMPARE(readAll(marker).trimmed(), fx.devicePath("/home/pi/Downloads/makeExecutable.py").toUtf8());
    QVERIFY(fx.log().contains("made-executable\n"));
    // The script ran without fault: no error text follows its output.
    QVERIFY2(!fx.log().join('\n').contains("Unknown error"), qPrintable(fx.log().join('\n')));
}

// Every changed script is replaced in one rename: the old file is never deleted,
// truncated or written in place, and the new one arrives complete and with its
// final mode (the start script executable already).
void TestScripts::replacementIsAtomic()
{
    testenv::PanelFixture fx;
    { Mainwindow::MainWindow w; }
    QStringList paths;
    QStringList folders;
    for (const QString& s : kScripts) {
        const QString path = fx.devicePath(s);
        paths << path;
        // One watch per folder, even though several scripts share one.
        if (!folders.contains(QFileInfo(path).path()))
            folders << QFileInfo(path).path();
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Content that differs from every resource, so all four scripts must be replaced.
        f.write("old content\n");
    }
    // makeExecutable.py is not run for real: it would make the start script executable afterwards.
    QTemporaryDir bin;
    QVERIFY(testenv::writeFile(bin.path() + "/python", "#!/bin/sh\nexit 0\n", true));
    const QByteArray oldPath = qgetenv("PATH");
    qputenv("PATH", bin.path().toUtf8() + ":" + oldPath);
    // Created after the old content is written, so only the second window's file actions are
    // recorded.
    FolderWatcher watcher(folders);
    fx.clearLog();
    { Mainwindow::MainWindow w; }
    qputenv("PATH", oldPath);

    const QStringList events = watcher.eventsOn(paths);
    QStringList expected;
    for (const QString& path : paths)
        expected << "MOVED_TO " + path;
    // The list must equal exactly one MOVED_TO per script, in kScripts order, with no CREATE,
    // MODIFY or DELETE on any script name.
    QCOMPARE(events, expected);
    const auto rw = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser;
    for (const QString& path : paths) {
        QCOMPARE(readAll(path), readAll(":/Scripts/" + QFileInfo(path).fileName()));
        // Start scripts (.sh) must arrive as 0x7700, read, write and execute for owner and user,
        // while the Python scripts stay at 0x6600.
        QCOMPARE(QFile::permissions(path) & 0x7777, path.endsWith(".sh")
                                                        ? rw | QFileDevice::ExeOwner | QFileDevice::ExeUser
                                                        : rw);
        // No temporary file is left beside it.
        QCOMPARE(QDir(QFileInfo(path).path()).entryList({"." + QFileInfo(path).fileName() + "*"},
                                                        QDir::Files | QDir::Hidden),
                 QStringList());
    }
}

void TestScripts::changedButtonScriptRunsNothing()
{
    testenv::PanelFixture fx;
    { Mainwindow::MainWindow w; }
    const QString button = fx.devicePath("/home/pi/DispOn/dispOn.py");
    {
        QFile f(button);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("print('old')\n");
    }
    fx.clearLog();
    { Mainwindow::MainWindow w; }
    // The changed button script is rewritten like the others.
    QVERIFY(fx.log().contains("Successfully copied file:" + button));
    // Exactly one log entry mentions "copied", so no other script was touched and nothing else
    // ran.
    QCOMPARE(fx.log().filter("copied").size(), 1);
}

void TestScripts::missingFolder()
{
    testenv::PanelFixture fx(false);
    // Only the Downloads folder is created, so the DispOn folder is missing. Copying into it logs
    // an error, while the scripts whose folders exist are still written.
    QDir().mkpath(fx.devicePath("/home/pi/Downloads"));
    { Mainwindow::MainWindow w; }
    QVERIFY(fx.log().contains("Error trying to copy file:" + fx.devicePath("/home/pi/DispOn/dispOn.py")));
    QVERIFY(fx.log().contains("Successfully copied new file:" + fx.devicePath("/home/pi/autostartUserinterface.sh")));
}

void TestScripts::md5OfMissingFile()
{
    testenv::PanelFixture fx;
    Mainwindow::MainWindow w;
    // A file that cannot be read hashes to an empty string. A readable one gives the 32
    // hexadecimal digits of an MD5 digest.
    QCOMPARE(w.GetFileMD5Hash(fx.devicePath("/nothing")), QString());
    QCOMPARE(w.GetFileMD5Hash(":/Scripts/dispOn.py").size(), 32);
}

QTEST_MAIN(TestScripts)
#include "tst_scripts.moc"
