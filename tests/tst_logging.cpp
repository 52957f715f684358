// Log files: folder creation, clean-up of old files and rotation by size.
#include "logutils.h"

#include <QtTest>

using namespace fenra::GlobalElements;

class TestLogging : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void freshFolder();
    void cleanUpKeepsFiveNewest_data();
    void cleanUpKeepsFiveNewest();
    void rotation();
    void everyLevelWrittenAlike();
    void removedFileIsMadeAnew();
    void fileNamePattern();

private:
    QStringList files() const { return QDir(logFolderName).entryList(QDir::Files | QDir::Hidden, QDir::Name); }
    QScopedPointer<QTemporaryDir> m_dir;
};

void TestLogging::init()
{
    m_dir.reset(new QTemporaryDir);
    logFolderName = m_dir->path() + "/logs";
}

void TestLogging::cleanup()
{
    qInstallMessageHandler(nullptr);
}

void TestLogging::freshFolder()
{
    QVERIFY(initLogging());
    QCOMPARE(files().size(), 1);
    QCOMPARE(QFileInfo(logFileName).size(), 0);
}

void TestLogging::cleanUpKeepsFiveNewest_data()
{
    QTest::addColumn<int>("existing");
    QTest::addColumn<int>("after");
    QTest::newRow("7 files") << 7 << 6;
    QTest::newRow("5 files") << 5 << 6;
    QTest::newRow("2 files") << 2 << 3;
}

void TestLogging::cleanUpKeepsFiveNewest()
{
    QFETCH(int, existing);
    QFETCH(int, after);
    QDir().mkpath(logFolderName);
    const QDateTime base = QDateTime::currentDateTime().addDays(-1);
    for (int i = 0; i < existing; ++i) {
        // Names sort against age, so the test sees that age decides, not the name.
        QFile f(logFolderName + QString("/%1old.txt").arg(QChar('z' - i)));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("x");
        QVERIFY(f.setFileTime(base.addSecs(i * 60), QFileDevice::FileModificationTime));
    }
    QVERIFY(initLogging());
    const QStringList left = files();
    QCOMPARE(left.size(), after);
    const int removed = qMax(0, existing - 5);
    for (int i = 0; i < existing; ++i)
        QCOMPARE(left.contains(QString("%1old.txt").arg(QChar('z' - i))), i >= removed);
}

void TestLogging::rotation()
{
    QVERIFY(initLogging());
    const QString first = logFileName;
    {
        QFile f(first);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(int(maxLogFileSize) - 6, 'a'));
    }
    qDebug() << "hello"; // the file holds exactly the limit afterwards
    QCOMPARE(QFileInfo(first).size(), maxLogFileSize);
    QCOMPARE(logFileName, first);
    qDebug() << "x"; // still at the limit: appended
    QCOMPARE(logFileName, first);
    QTest::qWait(2);
    qDebug() << "next"; // beyond the limit: a new file
    QVERIFY(logFileName != first);
    QFile f(logFileName);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("next\n"));
}

void TestLogging::everyLevelWrittenAlike()
{
    QVERIFY(initLogging());
    qDebug().noquote() << "one";
    qWarning().noquote() << "two";
    qCritical().noquote() << "three";
    QFile f(logFileName);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("one\ntwo\nthree\n"));
}

void TestLogging::removedFileIsMadeAnew()
{
    // The panel keeps its log file open between messages: a file removed in the
    // meantime (by hand, by a clean-up) must not swallow the lines that follow.
    QVERIFY(initLogging());
    qDebug().noquote() << "before";
    QVERIFY(QFile::remove(logFileName));
    qDebug().noquote() << "after";
    qDebug().noquote() << "again";
    QFile f(logFileName);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("after\nagain\n"));
}

void TestLogging::fileNamePattern()
{
    initLogFileName();
    const QRegularExpression re("^" + QRegularExpression::escape(logFolderName)
                                + R"(/Log_\d{4}_\d{2}_\d{2}__\d{2}_\d{2}_\d{2}_\d{3}\.txt$)");
    QVERIFY2(re.match(logFileName).hasMatch(), qPrintable(logFileName));
}

QTEST_GUILESS_MAIN(TestLogging)
#include "tst_logging.moc"
