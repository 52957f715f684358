// The translation sources translations/translation_<xx>.ts against the code:
// lupdate collects the texts of the code and the forms afresh, and every one of
// them must be in every file with a finished, non-empty translation that keeps
// the blanks, line breaks, placeholders and "&&" of its source text.
//
// When this fails after texts were added or changed:
//   cmake --build <build> --target update_translations && python3 tools/i18n/fill_ts.py
// (tools/i18n/translations_table.py holds the translations).
#include "testenv.h"

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// The twelve language suffixes. For each one, initTestCase reads
// translations/translation_<suffix>.ts and stores its messages under that suffix, so a language
// added here needs its .ts file or the whole test case stops.
const char* const kLanguages[] = {"de", "en_US", "en_UK", "es", "fr", "it", "jp", "kr", "br", "ru", "cn", "tw"};

struct Message
{
    QString context;
    QString source;
    QString translation;
    QString type; // "", "unfinished", "vanished", "obsolete"
};

// The messages of a .ts file; vanished and obsolete ones are left out.
QList<Message> readTs(const QString& path, QString* error)
{
    QList<Message> messages;
    QFile file(path);
    // An unreadable file sets the error and yields an empty list. On an XML error further down,
    // the messages read so far are still returned alongside the error.
    if (!file.open(QIODevice::ReadOnly)) {
        *error = "cannot read " + path;
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message current;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        // A context start clears the name, so only the first name element after it sets the
        // context that its messages carry.
        if (xml.name() == QLatin1String("context")) {
            context.clear();
        } else if (xml.name() == QLatin1String("name") && context.isEmpty()) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            // Each message starts with the current context and empty fields. It is appended only
            // when its translation element is read, so a message without one is never listed.
            current = Message{context, {}, {}, {}};
        } else if (xml.name() == QLatin1String("source")) {
            current.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            current.type = xml.attributes().value("type").toString();
            // IncludeChildElements takes the text of child elements too, so plural forms come back
            // as their joined text instead of an error.
            current.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            if (current.type != QLatin1String("vanished") && current.type != QLatin1String("obsolete"))
                messages.append(current);
        }
    }
    if (xml.hasError())
        *error = path + ": " + xml.errorString();
    return messages;
}

// Context and source together identify a message. For example, "PopupSettings" and "Sprache" give
// "PopupSettings | Sprache". Messages with equal keys fold into one entry of a key set.
QString key(const Message& m) { return m.context + QStringLiteral(" | ") + m.source; }

// Line breaks become a literal \n before the cut to 60 characters, so each break uses two of them.
QString shown(const QString& text)
{
    QString s = text;
    s.replace('\n', QStringLiteral("\\n"));
    return '"' + s.left(60) + '"';
}

// The folders lupdate scans, as the build's update_translations target names them.
QStringList scannedFolders(QString* error)
{
    QFile cmake(testenv::sourceDir() + "/cmake/Translations.cmake");
    if (!cmake.open(QIODevice::ReadOnly)) {
        *error = "cannot read cmake/Translations.cmake";
        return {};
    }
    // The folder list is taken from the first "foreach(dir ...)" in the file and split on single
    // blanks. For example, "foreach(dir src ui)" yields <source>/src and <source>/ui.
    const QRegularExpression loop(QStringLiteral("foreach\\(dir ([^)]*)\\)"));
    const QRegularExpressionMatch match = loop.match(QString::fromUtf8(cmake.readAll()));
    if (!match.hasMatch()) {
        *error = "no folder list in cmake/Translations.cmake";
        return {};
    }
    QStringList folders;
    for (const QString& dir : match.captured(1).split(' ', Qt::SkipEmptyParts))
        folders << testenv::sourceDir() + '/' + dir;
    return folders;
}

// The lupdate beside the linked Qt is preferred, and PATH is searched only when that file is
// missing. An empty result means none was found.
QString lupdateProgram()
{
    const QString qtTool = QLibraryInfo::location(QLibraryInfo::BinariesPath) + "/lupdate";
    if (QFile::exists(qtTool))
        return qtTool;
    return QStandardPaths::findExecutable(QStringLiteral("lupdate"));
}

// Does the translation keep what the code or the layout relies on?
QString formatProblem(const QString& source, const QString& translation)
{
    // The checks run in this order and only the first difference is returned. "^ *" and " *$"
    // count plain spaces only. For example, "  Erfolgreich." has two leading blanks and "Done."
    // has none.
    static const QRegularExpression leading(QStringLiteral("^ *"));
    static const QRegularExpression trailing(QStringLiteral(" *$"));
    if (leading.match(source).capturedLength() != leading.match(translation).capturedLength())
        return QStringLiteral("leading blanks differ");
    if (trailing.match(source).capturedLength() != trailing.match(translation).capturedLength())
        return QStringLiteral("trailing blanks differ");
    if (source.count('\n') != translation.count('\n'))
        return QStringLiteral("line breaks differ");
    // Placeholders such as %1 or %L2 are compared as sorted lists. A translation may reorder them
    // but must use each as often as its source: "%1 von %2" against "%2 of %1" passes.
    static const QRegularExpression placeholder(QStringLiteral("%L?\\d+"));
    QStringList a, b;
    for (auto it = placeholder.globalMatch(source); it.hasNext();)
        a << it.next().captured();
    for (auto it = placeholder.globalMatch(translation); it.hasNext();)
        b << it.next().captured();
    a.sort();
    b.sort();
    if (a != b)
        return QStringLiteral("placeholders differ");
    // A button text: a single "&" would turn the next letter into a hidden shortcut.
    if (source.contains(QLatin1String("&&")) && QString(translation).remove(QLatin1String("&&")).contains('&'))
        return QStringLiteral("single & in a button text");
    // An empty string means no check failed, which is how the callers tell a pass from a problem.
    return {};
}

} // namespace

// The three tests share the files map, which initTestCase fills once before any of them runs.
class TestTranslationCompleteness : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void everyTextOfTheCodeIsInEveryFile();
    void everyTranslationIsFinished();
    void translationsKeepTheSourceFormat();

private:
    // QMap iterates in key order, so the problems are reported sorted by language suffix.
    QMap<QString, QList<Message>> files; // language -> messages of its .ts
};

void TestTranslationCompleteness::initTestCase()
{
    for (const char* lang : kLanguages) {
        QString error;
        const QString path = testenv::sourceDir() + "/translations/translation_" + lang + ".ts";
        files.insert(lang, readTs(path, &error));
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY2(!files.value(lang).isEmpty(), qPrintable(path + " holds no messages"));
    }
}

void TestTranslationCompleteness::everyTextOfTheCodeIsInEveryFile()
{
    QString error;
    const QStringList folders = scannedFolders(&error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QString lupdate = lupdateProgram();
    QVERIFY2(!lupdate.isEmpty(), "lupdate not found (Qt's linguist tools are needed to build the translations)");

    // The fresh file lives in a temporary directory that is deleted with tmp, so the .ts files of
    // the source tree are never written.
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QString fresh = tmp.filePath("fresh.ts");
    QProcess run;
    // Merged channels let a failure report carry lupdate's errors and output together.
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.setWorkingDirectory(testenv::sourceDir());
    // With "-locations none" the fresh file holds no file or line references. The relative folder
    // names resolve against the source directory.
    run.start(lupdate, QStringList{"-silent", "-locations", "none"} << folders << "-ts" << fresh);
    // A run longer than two minutes fails the test.
    QVERIFY2(run.waitForFinished(120000), "lupdate did not finish");
    QVERIFY2(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0, run.readAll().constData());

    const QList<Message> code = readTs(fresh, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // The check against 20 keeps an almost empty scan from passing, for example when the folder
    // list matched no sources.
    QVERIFY2(code.size() > 20, "lupdate found hardly any texts in the code");
    QSet<QString> codeKeys;
    for (const Message& m : code)
        codeKeys.insert(key(m));

    QStringList problems;
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        QSet<QString> fileKeys;
        for (const Message& m : it.value())
            fileKeys.insert(key(m));
        // Each code text that a language's file lacks becomes one problem, so a new text missing
        // from all twelve files yields twelve lines.
        for (const Message& m : code)
            if (!fileKeys.contains(key(m)))
                problems << QStringLiteral("translation_%1.ts lacks [%2] %3").arg(it.key(), m.context, shown(m.source));
        // Left-overs of changed texts do no harm; lupdate marks them vanished.
        for (const Message& m : it.value())
            if (!codeKeys.contains(key(m)))
                qWarning("translation_%s.ts: [%s] %s is no longer in the code", qPrintable(it.key()),
                         qPrintable(m.context), qPrintable(shown(m.source)));
    }
    // All missing texts of all languages are reported in one failure.
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
}

void TestTranslationCompleteness::everyTranslationIsFinished()
{
    QStringList problems;
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        for (const Message& m : it.value())
            if (m.type == QLatin1String("unfinished") || m.translation.isEmpty())
                problems << QStringLiteral("translation_%1.ts: [%2] %3 is %4")
                                .arg(it.key(), m.context, shown(m.source),
                                     m.translation.isEmpty() ? "empty" : "unfinished");
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
}

void TestTranslationCompleteness::translationsKeepTheSourceFormat()
{
    // These known cases pin down formatProblem's messages before it judges the files.
    QCOMPARE(formatProblem("  Erfolgreich.", "Done."), QString("leading blanks differ"));
    QCOMPARE(formatProblem("a\nb", "a b"), QString("line breaks differ"));
    // Removing "&&" from "Date & time" leaves a single "&", so this fails. In "Date && time"
    // nothing is left, so the next case passes.
    QCOMPARE(formatProblem("Datum && Uhrzeit", "Date & time"), QString("single & in a button text"));
    QCOMPARE(formatProblem("Datum && Uhrzeit", "Date && time"), QString());

    QStringList problems;
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        for (const Message& m : it.value()) {
            const QString problem = formatProblem(m.source, m.translation);
            // Empty translations are skipped here because everyTranslationIsFinished already
            // reports them.
            if (!problem.isEmpty() && !m.translation.isEmpty())
                problems << QStringLiteral("translation_%1.ts: [%2] %3: %4")
                                .arg(it.key(), m.context, shown(m.source), problem);
        }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
}

// No GUI application object is needed for the file, XML and process work done here.
QTEST_GUILESS_MAIN(TestTranslationCompleteness)
#include "tst_translation_completeness.moc"
