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
    void removedFileNoticedByTheFolderWatch();
    void batchWritesTheSameFiles();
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
    // The folder watch of a test ends with it.
    for (QFileSystemWatcher* w : QCoreApplication::instance()->findChildren<QFileSystemWatcher*>())
        delete w;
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

void TestLogging::removedFileNoticedByTheFolderWatch()
{
    // As the panel runs: the folder is watched instead of the file being looked
    // at for every line. A removal is noticed on the next pass of the event loop.
    QVERIFY(initLogging());
    QVERIFY(WatchLogFolder());
    qDebug().noquote() << "before";
    QVERIFY(QFile::remove(logFileName));
    QTest::qWait(50);
    qDebug().noquote() << "after";
    qDebug().noquote() << "again";
    QFile f(logFileName);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("after\nagain\n"));
    // Its own rotation keeps working under the watch, which knows the size of
    // the file from what it wrote: with 1001 bytes a line, 1023 lines still go
    // into the file, and take it beyond the limit.
    const QString first = logFileName;
    const QString text(1000, QChar('b'));
    for (int i = 0; i < 1023; ++i)
        qDebug().noquote() << text;
    QCOMPARE(logFileName, first);
    QCOMPARE(QFileInfo(first).size(), qint64(12 + 1023 * 1001));
    QTest::qWait(2);
    qDebug().noquote() << "next";
    QVERIFY(logFileName != first);
    QFile next(logFileName);
    QVERIFY(next.open(QIODevice::ReadOnly));
    QCOMPARE(next.readAll(), QByteArray("next\n"));
}

void TestLogging::batchWritesTheSameFiles()
{
    // Lines of a batch reach the file when it ends, in order, and split over
    // the files exactly as single lines would: the line after the limit opens
    // the next file, the ones before it stay in the full one.
    QVERIFY(initLogging());
    const QString first = logFileName;
    {
        QFile f(first);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(int(maxLogFileSize) - 10, 'a'));
    }
    QString second;
    {
        LogBatch batch;
        qDebug().noquote() << "one";
        QCOMPARE(QFileInfo(first).size(), maxLogFileSize - 10); // held back
        {
            LogBatch inner;
            qDebug().noquote() << "two";
            qWarning().noquote() << "three"; // the file now holds 4 bytes beyond the limit
        }
        QCOMPARE(QFileInfo(first).size(), maxLogFileSize - 10); // the outer batch is still open
        QTest::qWait(2);
        qDebug().noquote() << "four";
        second = logFileName;
        QVERIFY(second != first);
        qDebug().noquote() << "five";
    }
    QFile f(first);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll().mid(int(maxLogFileSize) - 10), QByteArray("one\ntwo\nthree\n"));
    QFile g(second);
    QVERIFY(g.open(QIODevice::ReadOnly));
    QCOMPARE(g.readAll(), QByteArray("four\nfive\n"));
    // Outside a batch, every line is written at once again.
    qDebug().noquote() << "six";
    QCOMPARE(QFileInfo(second).size(), qint64(qstrlen("four\nfive\nsix\n")));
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
