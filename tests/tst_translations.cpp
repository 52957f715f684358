// The built translation files: one per language, each loads and translates the
// page titles (looked up by their German source text) into its language.
#include "testenv.h"

#include <QCoreApplication>
#include <QFile>
#include <QTranslator>
#include <QtTest>

class TestTranslations : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void eachFileTranslatesTitles_data();
    void eachFileTranslatesTitles();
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

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
