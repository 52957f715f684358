// The README's pictures (docs/screens/) are what the screenshot tour draws
// today: the tour runs afresh and each picture is compared with its fresh
// drawing. Fonts render a little differently from one machine to the next
// (hinting, the rasteriser's version), so a picture may differ in a few edge
// pixels of its letters; a page that changed (a new widget, another chart,
// other words) differs in far more. scripts/readme-screens draws them anew.
#include "testenv.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// The pictures are compared in blocks of 4 x 4 pixels (averaged): the edges of
// letters, where machines differ, average out; a button, a curve or a word
// more or less does not.
constexpr int kBlock = 4;
// A block counts as different when a colour channel differs by more than this.
constexpr int kChannelTolerance = 12;
// At most this share of a picture's blocks may differ.
constexpr double kMaxDifferentShare = 0.01;

double differentShare(const QImage& a, const QImage& b)
{
    const QSize blocks = a.size() / kBlock;
    const QImage x = a.convertToFormat(QImage::Format_RGB32).scaled(blocks, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage y = b.convertToFormat(QImage::Format_RGB32).scaled(blocks, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    qint64 different = 0;
    for (int row = 0; row < x.height(); ++row) {
        const QRgb* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const QRgb* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col)
            if (qAbs(qRed(p[col]) - qRed(q[col])) > kChannelTolerance
                || qAbs(qGreen(p[col]) - qGreen(q[col])) > kChannelTolerance
                || qAbs(qBlue(p[col]) - qBlue(q[col])) > kChannelTolerance)
                ++different;
    }
    return double(different) / (double(x.width()) * x.height());
}
} // namespace

class TestReadmePictures : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void picturesAreTheToursOfToday_data();
    void picturesAreTheToursOfToday();

private:
    QTemporaryDir fresh;
};

void TestReadmePictures::initTestCase()
{
    const QStringList families = QFontDatabase().families();
    for (const char* family : {"Montserrat", "Source Sans Pro", "Roboto Condensed"})
        if (!families.contains(QLatin1String(family)))
            QSKIP(qPrintable(QStringLiteral("the house font %1 is not installed (scripts/setup installs it); "
                                            "the README's pictures are drawn with it").arg(QLatin1String(family))));
    const QString tour = testenv::binaryDir() + "/tools/tour/tour";
    if (!QFile::exists(tour))
        QSKIP("the screenshot tour is not built (FURNACE_BUILD_TOOLS=OFF)");
    QVERIFY(fresh.isValid());
    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    run.setProcessEnvironment(env);
    run.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    run.start(tour, {fresh.path()});
    QVERIFY(run.waitForFinished(240000));
    QCOMPARE(run.exitStatus(), QProcess::NormalExit);
    QCOMPARE(run.exitCode(), 0);
}

void TestReadmePictures::picturesAreTheToursOfToday_data()
{
    QTest::addColumn<QString>("name");
    // Every picture the README shows.
    QFile readme(testenv::sourceDir() + "/README.md");
    QVERIFY(readme.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(readme.readAll());
    QRegularExpression picture(QStringLiteral("docs/screens/([A-Za-z0-9_]+)\\.png"));
    QStringList names;
    for (auto it = picture.globalMatch(text); it.hasNext();) {
        const QString name = it.next().captured(1);
        if (!names.contains(name))
            names << name;
    }
    QVERIFY(!names.isEmpty());
    for (const QString& name : names)
        QTest::newRow(qPrintable(name)) << name;
}

void TestReadmePictures::picturesAreTheToursOfToday()
{
    QFETCH(QString, name);
    const QImage shown(testenv::sourceDir() + "/docs/screens/" + name + ".png");
    const QImage drawn(fresh.filePath(name + ".png"));
    QVERIFY2(!shown.isNull(), qPrintable(name + ": no such picture in docs/screens"));
    QVERIFY2(!drawn.isNull(), qPrintable(name + ": the tour draws no such page"));
    QCOMPARE(shown.size(), drawn.size());
    const double share = differentShare(shown, drawn);
    QVERIFY2(share <= kMaxDifferentShare,
             qPrintable(QStringLiteral("%1: %2 % of the picture differs from the tour's drawing; "
                                       "scripts/readme-screens draws the README's pictures afresh")
                            .arg(name)
                            .arg(share * 100, 0, 'f', 1)));
}

QTEST_MAIN(TestReadmePictures)
#include "tst_readmepictures.moc"
