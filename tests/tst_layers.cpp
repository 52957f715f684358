// The product folders are the layers of the panel: a file includes headers of
// its own folder and of the folders below it, never of one above. The compiler
// enforces most of it (each layer offers only its own folder), but not a header
// found beside the including file or by a relative path; this test reads every
// include of the product folders and fails on any that goes upward.
#include "testenv.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

namespace {

// Each folder, its library, and the folders it may include from (its own and
// those of the layers it links, as its CMakeLists.txt says).
struct Layer
{
    QString folder;
    QStringList uses;
};

const QList<Layer> kLayers = {
    {"app", {"app"}},
    {"programs/record", {"programs/record"}},
    {"communication/requests", {"communication/requests"}},
    {"programs/firingrecords", {"programs/firingrecords", "programs/record", "app"}},
    {"widgets", {"widgets", "app", "programs/record"}},
    {"popups", {"popups", "widgets", "app", "programs/record"}},
    {"programs", {"programs", "programs/record", "communication/requests", "app", "widgets", "popups"}},
    {"communication", {"communication", "communication/requests", "programs/record", "app"}},
    {"furnace",
     {"furnace", "communication", "communication/requests", "programs/record", "programs/firingrecords", "app"}},
    {"mainwindow",
     {"mainwindow", "furnace", "communication", "communication/requests", "programs", "programs/record",
      "programs/firingrecords", "popups", "widgets", "app"}},
    // the program itself: main() on top of everything
    {"app/main",
     {"app/main", "mainwindow", "furnace", "communication", "communication/requests", "programs", "programs/record",
      "programs/firingrecords", "popups", "widgets", "app"}},
};

const Layer* layerOf(const QString& folder)
{
    for (const Layer& layer : kLayers) {
        if (layer.folder == folder)
            return &layer;
    }
    return nullptr;
}

} // namespace

class TestLayers : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void everyFolderIsALayer();
    void noIncludeGoesUpward();
    void upwardIncludesAreFound_data();
    void upwardIncludesAreFound();

private:
    // The folder (relative to the source tree) of the header an include names,
    // as the compiler would find it; empty for a header outside the product.
    QString HeaderFolder(const QString& includingFolder, const QString& name) const;
    // "folder/file: include" for every upward include of one file's text.
    QStringList UpwardIncludes(const QString& folder, const QString& file, const QString& text) const;

    QDir root{testenv::sourceDir()};
};

QString TestLayers::HeaderFolder(const QString& includingFolder, const QString& name) const
{
    // A relative path, or a header beside the including file, is found first.
    const QString beside = QDir::cleanPath(includingFolder + QLatin1Char('/') + name);
    if (QFile::exists(root.filePath(beside)))
        return QFileInfo(beside).path();
    // Generated forms belong to the folder of their .ui file.
    QString file = name;
    if (file.startsWith(QLatin1String("ui_")) && file.endsWith(QLatin1String(".h")))
        file = file.mid(3).chopped(2) + QStringLiteral(".ui");
    for (const Layer& layer : kLayers) {
        if (QFile::exists(root.filePath(layer.folder + QLatin1Char('/') + file)))
            return layer.folder;
    }
    return QString();
}

QStringList TestLayers::UpwardIncludes(const QString& folder, const QString& file, const QString& text) const
{
    // Both forms: "…" and <…> (the compiler searches the same folders for a
    // project header in angle brackets).
    static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s*(?:\"([^\"]+)\"|<([^>]+)>)"),
                                            QRegularExpression::MultilineOption);
    const Layer* layer = layerOf(folder);
    QStringList found;
    auto it = include.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        const QString name = match.captured(1).isEmpty() ? match.captured(2) : match.captured(1);
        const QString headerFolder = HeaderFolder(folder, name);
        if (headerFolder.isEmpty())
            continue;
        if (!layer || !layer->uses.contains(headerFolder))
            found << QStringLiteral("%1/%2: %3 (%4)").arg(folder, file, name, headerFolder);
    }
    return found;
}

void TestLayers::everyFolderIsALayer()
{
    // A new folder of sources needs its place among the layers (and a line here).
    for (const QString& top : {"app", "communication", "furnace", "programs", "mainwindow", "widgets", "popups"}) {
        QDirIterator it(root.filePath(top), {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString folder = root.relativeFilePath(QFileInfo(it.next()).path());
            QVERIFY2(layerOf(folder), qPrintable(folder + QStringLiteral(" is no layer")));
        }
    }
}

void TestLayers::noIncludeGoesUpward()
{
    QStringList upward;
    int files = 0;
    for (const Layer& layer : kLayers) {
        const QDir dir(root.filePath(layer.folder));
        for (const QFileInfo& info : dir.entryInfoList({"*.cpp", "*.h"}, QDir::Files)) {
            QFile f(info.filePath());
            QVERIFY(f.open(QIODevice::ReadOnly));
            upward << UpwardIncludes(layer.folder, info.fileName(), QString::fromUtf8(f.readAll()));
            ++files;
        }
    }
    QVERIFY(files > 50);
    QVERIFY2(upward.isEmpty(), qPrintable(upward.join(QLatin1Char('\n'))));
}

// The includes the compiler lets through are the ones this test must see.
void TestLayers::upwardIncludesAreFound_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("include");
    QTest::addColumn<bool>("upward");
    QTest::newRow("relative path to the main window") << "widgets" << "../mainwindow/mainwindow.h" << true;
    QTest::newRow("angle brackets to the main window") << "widgets" << "<../mainwindow/mainwindow.h>" << true;
    QTest::newRow("angle brackets to the furnace state") << "communication" << "<furnacestate.h>" << true;
    QTest::newRow("main window using the furnace state") << "mainwindow" << "<furnacestate.h>" << false;
    QTest::newRow("furnace state reaching the main window") << "furnace" << "mainwindow.h" << true;
    QTest::newRow("requests reaching the protocol") << "communication/requests" << "message_handler.h" << true;
    QTest::newRow("record reaching the store") << "programs/record" << "program_handler.h" << true;
    QTest::newRow("widget reaching a popup") << "widgets" << "popupUSB.h" << true;
    QTest::newRow("popup reaching a form of the main window") << "popups" << "ui_mainwindow.h" << true;
    QTest::newRow("main window using the store") << "mainwindow" << "program_handler.h" << false;
    QTest::newRow("store using the record") << "programs" << "program.h" << false;
    QTest::newRow("own form") << "widgets" << "ui_button.h" << false;
    QTest::newRow("Qt header") << "app" << "QString" << false;
    QTest::newRow("Qt header in angle brackets") << "app" << "<QString>" << false;
}

void TestLayers::upwardIncludesAreFound()
{
    QFETCH(QString, folder);
    QFETCH(QString, include);
    QFETCH(bool, upward);
    const QStringList found =
        UpwardIncludes(folder, QStringLiteral("probe.cpp"),
                       include.startsWith(QLatin1Char('<')) ? QStringLiteral("#include %1\n").arg(include)
                                                            : QStringLiteral("#include \"%1\"\n").arg(include));
    QCOMPARE(found.size(), upward ? 1 : 0);
}

QTEST_GUILESS_MAIN(TestLayers)
#include "tst_layers.moc"
