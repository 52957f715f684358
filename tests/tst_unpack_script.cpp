// The unpack script of a panel update, run on a temporary folder with a fake
// "sudo" first on PATH, under every Python interpreter the machine has.
#include "testenv.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {
using testenv::readFile;
using testenv::writeFile;
// Writes a ZIP file: "file:NAME=TEXT", "link:NAME=TARGET" (a symbolic-link entry) and
// "bad:NAME=TEXT" (an entry whose stored bytes no longer match its checksum).
const char* const makeZip = R"(
import stat, sys, zipfile
out, entries = sys.argv[1], sys.argv[2:]
damaged = []
archive = zipfile.ZipFile(out, "w", zipfile.ZIP_STORED)
for entry in entries:
    kind, _, rest = entry.partition(":")
    name, _, text = rest.partition("=")
    if kind == "link":
        info = zipfile.ZipInfo(name)
        info.create_system = 3
        info.external_attr = (stat.S_IFLNK | 0o777) << 16
        archive.writestr(info, text)
    else:
        archive.writestr(name, text)
        if kind == "bad":
            damaged.append(text.encode())
archive.close()
data = open(out, "rb").read()
for text in damaged:
    data = data.replace(text, bytes(bytearray(b ^ 1 for b in bytearray(text))))
open(out, "wb").write(data)
)";

// Lets the test refuse the renaming of chosen folders (the script runs as root here).
const char* const siteCustomize = R"(
import os
_refused = [n for n in os.environ.get("UNPACK_TEST_FAIL_RENAME", "").split(",") if n]
if _refused:
    _rename = os.rename
    def _refusing_rename(src, dst):
        if os.path.basename(src) in _refused:
            raise OSError(13, "Permission denied", src)
        return _rename(src, dst)
    os.rename = _refusing_rename
)";

} // namespace

class TestUnpackScript : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void resultCodes_data();
    void resultCodes();

private:
    QStringList m_interpreters;
};

void TestUnpackScript::initTestCase()
{
    for (const QString& interpreter : testenv::pythonVersions()) {
        if (testenv::pythonRuns(interpreter, QStringLiteral("zipfile")))
            m_interpreters << interpreter;
    }
    if (!m_interpreters.contains("python3"))
        QSKIP("python3 is not available");
    qInfo() << "interpreters:" << m_interpreters;
}

void TestUnpackScript::resultCodes_data()
{
    QTest::addColumn<QString>("interpreter");
    QTest::addColumn<QStringList>("archive"); // entries; {"none"} no update file, {"garbage"} not a ZIP file
    QTest::addColumn<QString>("refusedRename");
    QTest::addColumn<int>("code");

    const QStringList sound{"file:build/furnacepanel=new program", "file:translations/de.qm=new de"};
    for (const QString& python : testenv::pythonVersions()) {
        auto row = [&python](const char* name) -> QTestData& {
            return QTest::newRow(qPrintable(python + ": " + name)) << python;
        };
        row("installed") << sound << "" << 0;
        row("no update file") << QStringList{"none"} << "" << 1;
        row("program folder cannot be moved") << sound << "build" << 2;
        row("translations cannot be moved") << sound << "translations" << 4;
        row("not an archive") << QStringList{"garbage"} << "" << 3;
        row("damaged entry") << QStringList{"file:build/furnacepanel=new program", "bad:build/lib.so=ZZZZZZZZZZZZ"}
                              << "" << 3;
        // Entries that would land outside the folder: the archive is refused as a whole.
        row("parent path") << (QStringList(sound) << "file:../escaped.txt=evil") << "" << 3;
        row("parent path inside a name") << (QStringList(sound) << "file:build/../../escaped.txt=evil") << "" << 3;
        row("absolute path") << (QStringList(sound) << "file:%ROOT%/escaped.txt=evil") << "" << 3;
        row("symbolic link") << (QStringList(sound) << "link:build/link=/") << "" << 3;
        row("through a link on disk") << (QStringList(sound) << "file:outside/escaped.txt=evil") << "" << 3;
    }
}

void TestUnpackScript::resultCodes()
{
    QFETCH(QString, interpreter);
    QFETCH(QStringList, archive);
    QFETCH(QString, refusedRename);
    QFETCH(int, code);
    if (!m_interpreters.contains(interpreter))
        QSKIP(qPrintable(interpreter + " is not installed here"));

    // root/Downloads holds the script, the program and the translations;
    // root/Downloads/outside is a link back to root.
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QString root = tmp.path();
    const QString downloads = root + "/Downloads";
    QVERIFY(QDir().mkpath(downloads + "/build") && QDir().mkpath(downloads + "/translations"));
    QVERIFY(QDir().mkpath(root + "/bin") && QDir().mkpath(root + "/site"));
    QVERIFY(writeFile(downloads + "/build/furnacepanel", "old program"));
    QVERIFY(writeFile(downloads + "/translations/de.qm", "old de"));
    QVERIFY(QFile::link(root, downloads + "/outside"));
    const QString script = downloads + "/decode_and_unzip_lin.py";
    QVERIFY(QFile::copy(testenv::sourceDir() + "/app/resources/Scripts/decode_and_unzip_lin.py", script));
    QVERIFY(writeFile(root + "/bin/sudo",
                      "#!/bin/sh\nprintf '%s\\n' \"$@\" >> \"$(dirname \"$0\")/sudo.log\"\necho sudo talks\n", true));
    QVERIFY(writeFile(root + "/site/sitecustomize.py", siteCustomize));
    QVERIFY(writeFile(root + "/mkzip.py", makeZip));

    const QString updateFile = downloads + "/outfile.txt";
    if (archive == QStringList{"garbage"}) {
        QVERIFY(writeFile(updateFile, "this is no archive"));
    } else if (archive != QStringList{"none"}) {
        archive.replaceInStrings("%ROOT%", root);
        QProcess zip;
        zip.start("python3", QStringList{root + "/mkzip.py", updateFile} + archive);
        QVERIFY(zip.waitForFinished(20000));
        QVERIFY2(zip.exitCode() == 0, zip.readAllStandardError().constData());
    }

    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("PATH", root + "/bin:" + env.value("PATH"));
    env.insert("PYTHONPATH", root + "/site");
    env.insert("UNPACK_TEST_FAIL_RENAME", refusedRename);
    run.setProcessEnvironment(env);
    run.setWorkingDirectory(root); // the script works in its own folder, not here
    run.start(interpreter, {script});
    QVERIFY(run.waitForFinished(60000));
    const QByteArray errors = run.readAllStandardError();
    QCOMPARE(run.readAllStandardOutput(), QByteArray::number(code) + '\n');
    QVERIFY2(run.exitCode() == 0, errors.constData());

    const QStringList saved =
        QDir(downloads).entryList(QStringList{"build_*", "translations_*"}, QDir::AllEntries | QDir::System);
    QCOMPARE(saved, QStringList());
    QVERIFY(!QFile::exists(root + "/escaped.txt"));
    if (code == 0) {
        QCOMPARE(readFile(downloads + "/build/furnacepanel"), QByteArray("new program"));
        QCOMPARE(readFile(downloads + "/translations/de.qm"), QByteArray("new de"));
        QVERIFY(!QFile::exists(downloads + "/build.zip"));
        QVERIFY(!QFile::exists(updateFile));
        QCOMPARE(readFile(root + "/bin/sudo.log"), QByteArray("reboot\n"));
    } else {
        // Whatever failed, the old program and translations are where they were.
        QCOMPARE(readFile(downloads + "/build/furnacepanel"), QByteArray("old program"));
        QCOMPARE(QDir(downloads + "/build").entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
                 QStringList{"furnacepanel"});
        QCOMPARE(readFile(downloads + "/translations/de.qm"), QByteArray("old de"));
        QVERIFY(!QFile::exists(root + "/bin/sudo.log"));
    }
}

QTEST_GUILESS_MAIN(TestUnpackScript)
#include "tst_unpack_script.moc"
