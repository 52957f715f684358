// The pictures built into the program: every path the pages and widgets look
// up must load, and the resource list must match the files in the tree.
#include "testenv.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QPixmap>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

// Checks the compiled-in pictures from two sides: each path the code names must open and decode,
// and images.qrc must list exactly the picture files found under app/resources, neither more nor
// fewer.
class TestResources : public QObject
{
    Q_OBJECT

private slots:
    // Registers the resource bundle built from images.qrc before any row runs, since every ":/"
    // lookup below depends on it being registered.
    void initTestCase() { Q_INIT_RESOURCE(images); }

    void pictureLoads_data()
    {
        QTest::addColumn<QString>("path");
        // Each path becomes one row named after itself, so a failure names the picture. The
        // warning image is listed under both spellings so that either lookup form breaking is
        // caught.
        const char* paths[] = {
            ":/Hintergrund/Hintergrund.ppm", ":/Hintergrund/Hauptmenu.PNG",
            ":/Hintergrund/startupicon.png", ":/Hintergrund/btn_active.png",
            ":/Hintergrund/btn_pressed.png", ":/Hintergrund/btn_long_active.png",
            ":/Hintergrund/btn_long_pressed.png",
            ":/Icons/abbrechen.png", ":/Icons/check.png", ":/Icons/back.png", ":/Icons/next.png",
            ":/Icons/Return.png", ":/Icons/Shift.png", ":/Icons/processMark.png",
            ":/Icons/processCheck.png", ":/Icons/processFail.png", ":/Icons/heat_inv.png",
            ":/Icons/Temp_inv.png", ":/Icons/Autostart_inv.png",
            ":/Play/time.png", ":/Play/Play.png", ":/Play/temp.png", ":/Play/Gas.png",
            ":/Stop/Stop.png", ":/Door/Door_Down.png", ":/Door/Door_Up.png",
            ":/Info/released.png", ":/Timer/timer.png",
            ":/Vortrocknen/released0.png", ":/Vortrocknen/released15_1.png",
            ":/Vortrocknen/released30_1.png", ":/Vortrocknen/released45_1.png",
            ":/Vortrocknen/released60_1.png", ":/Vortrocknen/Dry_Up_Timer.png",
            ":/Prozess/abort.png", ":/Prozess/success.png",
            ":/Material/Zirkon.jpg", ":/Material/Argon.jpg",
            ":/Tuerisolation/TuerisoZirkon.jpg", ":/Tuerisolation/TuerisoArgon.jpg",
            ":/Failure/info.png", ":/Failure/mittel.png", ":/Failure/schwer.png",
            ":/tempWarning.png", "://tempWarning.png",  // the warning popup uses the second form
            ":/Favoriten/fav_active.png", ":/Favoriten/fav_inactive.png",
            ":/Hauptmenu/released.png",
        };
        for (const char* path : paths)
            QTest::newRow(path) << QString::fromLatin1(path);
    }

    void pictureLoads()
    {
        QFETCH(QString, path);
        // Existence is checked before decoding because a null QPixmap alone would not tell a path
        // missing from the bundle apart from a file that is present but cannot be decoded.
        QVERIFY2(QFile::exists(path), qPrintable(path));
        const QPixmap pixmap(path);
        QVERIFY2(!pixmap.isNull(), qPrintable(path));
    }

    // Every picture in the source tree is listed in images.qrc and the other
    // way round, so a redrawn or added picture cannot be left out of the program.
    void resourceListMatchesTree()
    {
        const QString dir = testenv::sourceDir() + QStringLiteral("/app/resources");
        QFile qrc(dir + QStringLiteral("/images.qrc"));
        QVERIFY(qrc.open(QIODevice::ReadOnly | QIODevice::Text));
        QSet<QString> listed;
        // The [^>]* part skips any attributes of the tag, so the capture is the entry's path
        // relative to the folder holding images.qrc.
        const QRegularExpression fileEntry(QStringLiteral("<file[^>]*>([^<]+)</file>"));
        auto it = fileEntry.globalMatch(QString::fromUtf8(qrc.readAll()));
        while (it.hasNext())
            listed.insert(it.next().captured(1));

        QSet<QString> onDisk;
        // The match ignores case, so a file such as Hauptmenu.PNG counts as a picture. Files with
        // any other extension stay out of the on-disk set.
        const QRegularExpression picture(QStringLiteral("\\.(png|jpg|ppm)$"),
                                         QRegularExpression::CaseInsensitiveOption);
        QDirIterator files(dir, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            // Made relative to the same folder as the qrc entries so the two sets hold comparable
            // strings.
            const QString rel = QDir(dir).relativeFilePath(files.next());
            if (picture.match(rel).hasMatch())
                onDisk.insert(rel);
        }
        // Compared as sets: order does not matter, and an entry listed twice counts once.
        QCOMPARE(listed, onDisk);
        // Each listed entry must also resolve at the root prefix, ":/" followed by its relative
        // path.
        for (const QString& rel : listed)
            QVERIFY2(QFile::exists(QStringLiteral(":/") + rel), qPrintable(rel));
    }
};

QTEST_MAIN(TestResources)
#include "tst_resources.moc"
