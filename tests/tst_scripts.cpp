// Companion scripts written out at start-up and replaced when they differ.
#include "mainwindow.h"

#include "panelfixture.h"

#include <QtTest>

using namespace fenra;

namespace {
const QStringList kScripts{"/home/pi/Downloads/makeExecutable.py", "/home/pi/autostartUserinterface.sh",
                           "/home/pi/Downloads/decode_and_unzip_lin.py", "/home/pi/DispOn/dispOn.py"};

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

class TestScripts : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void freshThenUpToDate();
    void changedStartScriptIsMadeExecutable();
    void changedButtonScriptRunsNothing();
    void missingFolder();
    void md5OfMissingFile();
};

void TestScripts::freshThenUpToDate()
{
    testenv::PanelFixture fx;
    { Mainwindow::MainWindow w; }
    for (const QString& s : kScripts) {
        const QString path = fx.devicePath(s);
        QVERIFY2(fx.log().contains("Successfully copied new file:" + path), qPrintable(path));
        QCOMPARE(readAll(path), readAll(":/Scripts/" + QFileInfo(s).fileName()));
        QCOMPARE(QFile::permissions(path) & 0x7777,
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);
    }
    fx.clearLog();
    { Mainwindow::MainWindow w; }
    for (const QString& s : kScripts)
        QVERIFY(fx.log().contains("File is up to date:" + fx.devicePath(s)));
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
    QCOMPARE(readAll(marker).trimmed(), fx.devicePath("/home/pi/Downloads/makeExecutable.py").toUtf8());
    QVERIFY(fx.log().contains("made-executable\n"));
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
    QVERIFY(fx.log().contains("Successfully copied file:" + button));
    QCOMPARE(fx.log().filter("copied").size(), 1);
}

void TestScripts::missingFolder()
{
    testenv::PanelFixture fx(false);
    QDir().mkpath(fx.devicePath("/home/pi/Downloads"));
    { Mainwindow::MainWindow w; }
    QVERIFY(fx.log().contains("Error trying to copy file:" + fx.devicePath("/home/pi/DispOn/dispOn.py")));
    QVERIFY(fx.log().contains("Successfully copied new file:" + fx.devicePath("/home/pi/autostartUserinterface.sh")));
}

void TestScripts::md5OfMissingFile()
{
    testenv::PanelFixture fx;
    Mainwindow::MainWindow w;
    QCOMPARE(w.GetFileMD5Hash(fx.devicePath("/nothing")), QString());
    QCOMPARE(w.GetFileMD5Hash(":/Scripts/dispOn.py").size(), 32);
}

QTEST_MAIN(TestScripts)
#include "tst_scripts.moc"
