// The built translation files: one per language, each loads and translates the
// page titles (looked up by their German source text) into its language, holds
// every finished translation of its source file, and the texts of Japanese,
// Korean and Chinese find a font that can draw them.
#include "testenv.h"

#include <QCoreApplication>
#include <QFile>
#include <QGlyphRun>
#include <QTextLayout>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

class TestTranslations : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void eachFileTranslatesTitles_data();
    void eachFileTranslatesTitles();
    void eachFileHoldsItsSourceFile_data();
    void eachFileHoldsItsSourceFile();
    void asianTextsFindAFont_data();
    void asianTextsFindAFont();
};

void TestTranslations::eachFileTranslatesTitles_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QString>("language");
    QTest::newRow("de") << "translation_de.qm" << "Einstellungen" << "Sprache";
    QTest::newRow("en_US") << "translation_en_US.qm" << "Settings" << "Language";
    QTest::newRow("en_UK") << "translation_en_UK.qm" << "Settings" << "Language";
    QTest::newRow("es") << "translation_es.qm" << "Ajustes" << "Idioma";
    QTest::newRow("fr") << "translation_fr.qm" << QString::fromUtf8("Réglages") << "Langue";
    QTest::newRow("it") << "translation_it.qm" << "Impostazioni" << "Lingua";
    QTest::newRow("jp") << "translation_jp.qm" << QString::fromUtf8("設定") << QString::fromUtf8("言語");
    QTest::newRow("kr") << "translation_kr.qm" << QString::fromUtf8("설정") << QString::fromUtf8("언어");
    QTest::newRow("br") << "translation_br.qm" << QString::fromUtf8("Configurações") << "Idioma";
    QTest::newRow("ru") << "translation_ru.qm" << QString::fromUtf8("Настройки") << QString::fromUtf8("Язык");
    QTest::newRow("cn") << "translation_cn.qm" << QString::fromUtf8("设置") << QString::fromUtf8("语言");
    QTest::newRow("tw") << "translation_tw.qm" << QString::fromUtf8("設定") << QString::fromUtf8("語言");
}

void TestTranslations::eachFileTranslatesTitles()
{
    QFETCH(QString, file);
    QFETCH(QString, settings);
    QFETCH(QString, language);
    const QString path = testenv::binaryDir() + "/translations/" + file;
    QVERIFY2(QFile::exists(path), qPrintable(path));
    QTranslator translator;
    QVERIFY(translator.load(path));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    const char* titles = "fenra::MainWindow::MainWindow";
    QCOMPARE(QCoreApplication::translate(titles, "Einstellungen"), settings);
    QCOMPARE(QCoreApplication::translate(titles, "Sprache"), language);
    // The settings menu's button texts (the form's own context) are there too.
    const QString button = QCoreApplication::translate("fenra::Mainwindow::MainWindow", "Sprache");
    QCOMPARE(button, language);
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(QCoreApplication::translate(titles, "Einstellungen"), QString("Einstellungen"));
}

void TestTranslations::eachFileHoldsItsSourceFile_data()
{
    QTest::addColumn<QString>("lang");
    for (const char* lang : {"de", "en_US", "en_UK", "es", "fr", "it", "jp", "kr", "br", "ru", "cn", "tw"})
        QTest::newRow(lang) << QString(lang);
}

// A stale .qm (built before the last change of its .ts) shows old texts.
void TestTranslations::eachFileHoldsItsSourceFile()
{
    QFETCH(QString, lang);
    QTranslator translator;
    QVERIFY(translator.load(testenv::binaryDir() + "/translations/translation_" + lang + ".qm"));
    QFile ts(testenv::sourceDir() + "/translations/translation_" + lang + ".ts");
    QVERIFY(ts.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&ts);
    QString context, source;
    int compared = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const QString type = xml.attributes().value("type").toString();
            const QString text = xml.readElementText();
            if (!type.isEmpty() || text.isEmpty())
                continue; // unfinished and vanished texts are not compiled
            const QString got = translator.translate(context.toUtf8().constData(), source.toUtf8().constData());
            QVERIFY2(got == text, qPrintable(QString("[%1] %2: %3 instead of %4").arg(context, source, got, text)));
            ++compared;
        }
    }
    QVERIFY(!xml.hasError());
    QVERIFY(compared > 20);
}

void TestTranslations::asianTextsFindAFont_data()
{
    QTest::addColumn<QString>("lang");
    for (const char* lang : {"jp", "kr", "cn", "tw"})
        QTest::newRow(lang) << QString(lang);
}

// The labels ask for Montserrat, which has no CJK letters: the font system must
// fall back to a font that has them (Noto Sans CJK, see scripts/install-fonts)
// rather than draw empty boxes.
void TestTranslations::asianTextsFindAFont()
{
    QFETCH(QString, lang);
    QTranslator translator;
    QVERIFY(translator.load(testenv::binaryDir() + "/translations/translation_" + lang + ".qm"));
    const QString text = translator.translate("fenra::Mainwindow::MainWindow", "Temperatureinheit");
    QVERIFY(!text.isEmpty() && text.at(0).unicode() > 0x2e80);

    QFont montserrat(QStringLiteral("Montserrat"));
    montserrat.setPointSize(14);
    QTextLayout layout(QStringLiteral("  ") + text, montserrat);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    QVERIFY(!runs.isEmpty());
    for (const QGlyphRun& run : runs)
        for (quint32 glyph : run.glyphIndexes())
            QVERIFY2(glyph != 0, qPrintable(QString("%1 has no glyph for a letter of %2 (install the CJK fonts)")
                                                .arg(run.rawFont().familyName(), text)));
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
