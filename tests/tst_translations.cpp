// The built translation files: one per language, each loads and translates the
// page titles (looked up by their German source text) into its language, holds
// every finished translation of its source file, and the texts of Japanese,
// Korean and Chinese find a font that can draw them. On the running panel, what
// a reader of each language would see at once: French signs that wrap alone,
// Chinese drawn in Japanese letter forms, a text cut off by its button.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "button.h"
#include "operatorhands.h"
#include "message_handler.h"
#include "panelfixture.h"
#include "program.h"
#include "program_handler.h"
#include "recordsview.h"
#include "testenv.h"
#include "testfiles.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QPushButton>
#include <QTextLayout>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

using namespace fenra;
using P = GlobalElements::Pageinterface;

namespace {

// The language words of the furnace, with the file each loads.
const QList<QPair<QString, QString>> kWords = {
    {"deutsch", "de"},      {"englischUS", "en_US"}, {"englischUK", "en_UK"}, {"spanisch", "es"},
    {"franzoesisch", "fr"}, {"italienisch", "it"},   {"japanisch", "jp"},     {"koreanisch", "kr"},
    {"portugisisch", "br"}, {"russisch", "ru"},      {"chinesisch", "cn"},    {"taiwanesisch", "tw"}};

// The fonts that a text drawn with `font` takes its glyphs from.
QStringList familiesDrawing(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList families;
    for (const QGlyphRun& run : layout.glyphRuns())
        if (!families.contains(run.rawFont().familyName()))
            families << run.rawFont().familyName();
    return families;
}

// The main window as the panel builds it, with the built translation files in
// its device tree and the furnace connected.
struct LivePanel
{
    LivePanel()
    {
        const QString qmDir = testenv::binaryDir() + "/translations";
        const QString target = fixture.devicePath("/home/pi/Downloads/translations/");
        for (const QString& name : QDir(qmDir).entryList({"*.qm"}, QDir::Files))
            QFile::copy(qmDir + "/" + name, target + name);
        window.show();
        emit window.GetMessageHandler()->SignalOvenConnected(P::page_DeviceData);
    }
    testenv::PanelFixture fixture;
    Mainwindow::MainWindow window;
};

} // namespace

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
    void frenchSignsDoNotWrapAlone();
    void leavingTheEditorHasItsOwnQuestion();
    void eachScriptDrawnWithItsOwnFont();
    void textsFitTheirButtons();
    void questionsSpeakTheLanguageWhenTheyOpen();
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

// French sets a narrow no-break space before ! ? : and ; — a breaking one lets
// the sign wrap onto a line of its own.
void TestTranslations::frenchSignsDoNotWrapAlone()
{
    QFile ts(testenv::sourceDir() + "/translations/translation_fr.ts");
    QVERIFY(ts.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&ts);
    const QRegularExpression breaking(QStringLiteral("[ \\x{00a0}][!?:;]"));
    QStringList problems;
    int signs = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement() || xml.name() != QLatin1String("translation"))
            continue;
        const QString text = xml.readElementText();
        if (breaking.match(text).hasMatch())
            problems << text;
        signs += text.count(QChar(0x202f));
    }
    QVERIFY(!xml.hasError());
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    QVERIFY(signs > 10);
}

// The editor of a new program asks before its input is dropped; that loses no
// stored program, so its question is not the deletion's.
void TestTranslations::leavingTheEditorHasItsOwnQuestion()
{
    for (const auto& word : kWords) {
        QTranslator translator;
        QVERIFY(translator.load(testenv::binaryDir() + "/translations/translation_" + word.second + ".qm"));
        const char* source = "Programm wird endgültig gelöscht!";
        const QString quit = translator.translate("PopupQuitProgram", source);
        const QString remove = translator.translate("PopupDeleteProgram", source);
        QVERIFY2(!quit.isEmpty() && !remove.isEmpty() && quit != remove,
                 qPrintable(word.second + ": " + quit + " / " + remove));
    }
}

// One Han character has different forms in Simplified and Traditional Chinese,
// Japanese and Korean: each language draws its letters with the font of its own
// script, also after a change from another of them.
void TestTranslations::eachScriptDrawnWithItsOwnFont()
{
    const QStringList installed = QFontDatabase().families();
    const QList<QPair<QString, QString>> scripts = {{"chinesisch", "Noto Sans CJK SC"},
                                                    {"japanisch", "Noto Sans CJK JP"},
                                                    {"taiwanesisch", "Noto Sans CJK TC"},
                                                    {"koreanisch", "Noto Sans CJK KR"},
                                                    {"chinesisch", "Noto Sans CJK SC"}};
    for (const auto& script : scripts)
        if (!installed.contains(script.second))
            QSKIP(qPrintable(script.second + " is not installed (scripts/install-fonts)"));

    LivePanel panel;
    auto* f = panel.window.GetForm();
    panel.window.Statemachine(P::page_Settings);
    QStringList problems;
    for (const auto& script : scripts) {
        panel.window.SlotSetLanguage(script.first);
        QCoreApplication::processEvents();
        // The title (Montserrat 20 bold) and a menu button (Montserrat 14), with
        // the fonts the widgets on screen hold.
        QPushButton* button = f->widget_SettingsButtonLangSelect->GetPushButtonObject();
        const QList<QPair<QString, QFont>> shown = {{f->label_Name->text(), f->label_Name->font()},
                                                    {button->text(), button->font()}};
        for (const auto& text : shown) {
            QStringList families = familiesDrawing(text.first, text.second);
            families.removeAll(text.second.family());
            if (families != QStringList{script.second})
                problems << QStringLiteral("%1: \"%2\" drawn with %3").arg(script.first, text.first, families.join(", "));
        }
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
}

// Every text button and page title of every page and view has room for its
// text in every language, measured with the font the widget draws it with: the
// program page, the process page during a firing, the editor and the records
// views included (there only the title, a program's name, is not the panel's).
void TestTranslations::textsFitTheirButtons()
{
    LivePanel panel;
    auto* f = panel.window.GetForm();
    auto* handler = panel.window.GetMessageHandler();
    // An own program (it offers delete and change on its page) and a firing of it.
    panel.window.GetProgramStore()->Slot_AddReceivedProgram(
        new GlobalElements::Program("Test", "Zirkon", {{10, 900, 5}, {20, 1500, 120}}, "user", false));
    QStringList problems;
    auto fits = [&](const QString& language, QWidget* widget, const QString& text, const QFont& font, int room) {
        const int needed = QFontMetrics(font).horizontalAdvance(text);
        if (needed > room)
            problems << QStringLiteral("%1 %2: \"%3\" needs %4 px, has %5")
                            .arg(language, widget->objectName(), text.trimmed())
                            .arg(needed)
                            .arg(room);
    };
    auto buttonsOf = [&](const QString& language, QWidget* shown) {
        for (GlobalElements::Button* b : shown->findChildren<GlobalElements::Button*>()) {
            if (!b->isVisible())
                continue;
            QPushButton* inner = b->GetPushButtonObject();
            // 8 px of padding on either side keep the text off the rounded edges.
            fits(language, b, inner->text(), inner->font(), qMin(b->width(), inner->width()) - 16);
        }
        for (QPushButton* b : shown->findChildren<QPushButton*>()) {
            if (!b->isVisible() || b->text().trimmed().isEmpty() || qobject_cast<GlobalElements::Button*>(b->parentWidget()))
                continue;
            b->ensurePolished();
            fits(language, b, b->text(), b->font(), b->width() - 16);
        }
        for (QLabel* l : shown->findChildren<QLabel*>())
            if (l->isVisible() && !l->wordWrap() && l->parentWidget()->objectName() == QLatin1String("widget_recordsHeadings"))
                fits(language, l, l->text(), l->font(), l->width());
    };
    for (const auto& word : kWords) {
        panel.window.SlotSetLanguage(word.first);
        for (int page = P::page_DeviceData; page < P::page_None; ++page) {
            const bool programPage =
                page == P::page_ChangeProg || page == P::page_playProg || page == P::page_processProg;
            if (programPage)
                panel.window.Slot_ShowChoosenProgram(panel.window.GetProgramStore()->GetProgramByName("Test"),
                                                     page == P::page_processProg ? P::page_processProg
                                                                                 : P::page_playProg);
            if (page == P::page_processProg)
                handler->HandleMessage(testenv::furnaceMessage({"temp==1173", "hpinfo==Test;96;2;heat"}));
            else
                panel.window.Statemachine(P::en_pages(page));
            QCoreApplication::processEvents();
            QWidget* shownPage = f->stackedWidget->currentWidget();
            const QString title = f->label_Name->text();
            if (!programPage && QFontMetrics(f->label_Name->font()).horizontalAdvance(title) > f->label_Name->width())
                problems << QStringLiteral("%1 %2: title \"%3\"").arg(word.second, shownPage->objectName(), title);
            buttonsOf(word.second, shownPage);
            if (page == P::page_processProg) {
                handler->HandleMessage(testenv::furnaceMessage({"hpinfo=="}));
                QCoreApplication::processEvents();
            }
        }
        // The records list, opened from the main menu.
        panel.window.Statemachine(P::page_MainMenu);
        auto* records = panel.window.findChild<Mainwindow::RecordsView*>();
        QVERIFY(records);
        records->ShowList();
        QCoreApplication::processEvents();
        buttonsOf(word.second, records);
        // The record's own button, measured though no record is open.
        records->QrButton()->ensurePolished();
        fits(word.second, records->QrButton(), records->QrButton()->text(), records->QrButton()->font(),
             records->QrButton()->minimumWidth() - 16);
        records->hide();
    }
    problems.removeDuplicates();
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
}

// A question opened for the first time after a language change (it may be
// built only then) speaks the new language, and so does one opened again after
// a further change.
void TestTranslations::questionsSpeakTheLanguageWhenTheyOpen()
{
    LivePanel panel;
    testenv::OperatorHands hands(&panel.window);
    const char* source = "Das Gerät wird auf Werkseinstellungen zurückgesetzt!";
    for (const auto& word : {kWords.at(1), kWords.at(4)}) {
        panel.window.SlotSetLanguage(word.first);
        panel.window.Statemachine(P::page_Settings);
        QCoreApplication::processEvents();
        QTranslator translator;
        QVERIFY(translator.load(testenv::binaryDir() + "/translations/translation_" + word.second + ".qm"));
        const QString expected = translator.translate("PopupSettings", source);
        QVERIFY(!expected.isEmpty());
        QString shown;
        // The question is modal: read it while it is open, then cancel it.
        QTimer reader;
        QObject::connect(&reader, &QTimer::timeout, [&] {
            for (QDialog* question : panel.window.findChildren<QDialog*>())
                if (question->isVisible() && question->inherits("fenra::Popups::PopupSettings")) {
                    shown = question->findChild<QLabel*>(QStringLiteral("label_popup"))->text();
                    question->reject();
                }
        });
        reader.start(10);
        QVERIFY(hands.tap(QStringLiteral("widget_SettingsButtonDeviceReset")));
        QCOMPARE(shown, expected);
    }
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
