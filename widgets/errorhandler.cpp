/*
 * Keeps two lists of furnace error codes, newest first, and emits SignalErrorListChanged after
 * every change. Adding and resetting touch both lists alike. The two delete calls empty one list
 * each. After each add, Bound caps both lists at kMaxCodes. The text and severity helpers only
 * read the lists.
 */
#include "errorhandler.h"

#include "ui_errorhandler.h"

#include <QHash>
#include <QVector>

namespace fenra {
namespace GlobalElements {

ErrorHandler::ErrorHandler(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::ErrorHandler)
{
    ui->setupUi(this);
}

ErrorHandler::~ErrorHandler() { delete ui; }

void ErrorHandler::AddError(const QString& code)
{
    errorList.prepend(code);
    processErrorList.prepend(code);
    Bound(errorList);
    Bound(processErrorList);
    Q_EMIT SignalErrorListChanged();
}

void ErrorHandler::AddErrors(const QStringList& codes)
{
    // Built newest first in one pass: prepending code by code would move the
    // whole list for every code of a long report.
    QStringList added;
    added.reserve(codes.size());
    // Codes {A, B, C} become added {C, B, A}, so C, the last reported, ends up first, as
    // prepending each in turn would do.
    for (auto it = codes.crbegin(); it != codes.crend(); ++it)
        added.append(*it);
    errorList = added + errorList;
    processErrorList = added + processErrorList;
    Bound(errorList);
    Bound(processErrorList);
    Q_EMIT SignalErrorListChanged();
}

void ErrorHandler::ResetErrors(const QStringList& codes)
{
    for (const QString& code : codes) {
        // removeOne takes the newest occurrence; a code missing from a list leaves it as it is,
        // yet the signal still fires.
        errorList.removeOne(code);
        processErrorList.removeOne(code);
    }
    Q_EMIT SignalErrorListChanged();
}

void ErrorHandler::ResetError(const QString& code)
{
    errorList.removeOne(code);
    processErrorList.removeOne(code);
    Q_EMIT SignalErrorListChanged();
}

void ErrorHandler::DeleteProcessErrorList()
{
    processErrorList.clear();
    Q_EMIT SignalErrorListChanged();
}

void ErrorHandler::DeleteErrorListByService()
{
    errorList.clear();
    Q_EMIT SignalErrorListChanged();
}

void ErrorHandler::Bound(QStringList& codes)
{
    // Example with 1002 codes: excess is 2. If B is at 950 and again at 10, and A is at 900 and
    // again at 5, walking up from 1001 drops 950 and then 900, since newer copies remain.
    int excess = codes.size() - kMaxCodes;
    if (excess <= 0)
        return;
    QHash<QString, int> count;
    for (const QString& code : qAsConst(codes))
        ++count[code];
    // From the oldest end: a code that is listed again further up goes.
    QVector<bool> drop(codes.size(), false);
    for (int i = codes.size() - 1; i >= 0 && excess > 0; --i) {
        int& n = count[codes.at(i)];
        if (n > 1) {
            --n;
            drop[i] = true;
            --excess;
        }
    }
    QStringList kept;
    kept.reserve(kMaxCodes);
    // The size check cuts the oldest entries when too few repeats could be dropped.
    for (int i = 0; i < codes.size() && kept.size() < kMaxCodes; ++i) {
        if (!drop.at(i))
            kept.append(codes.at(i));
    }
    // Whatever is still too much are the oldest distinct codes, cut off above.
    codes = kept;
}

QString ErrorHandler::joinLines(const QStringList& codes)
{
    QString text;
    for (const QString& code : codes)
        text += code + QLatin1Char('\n');
    return text;
}

QString ErrorHandler::GetErrorList() const { return joinLines(errorList); }

QString ErrorHandler::GetProcessErrorList() const { return joinLines(processErrorList); }

int ErrorHandler::SeverityLevel(const QString& code)
{
    // A code of three characters is levelSevere; a code of two or six characters gives 0.
    const int length = code.size();
    return (length == levelSevere || length == levelMedium || length == levelInfo) ? length : 0;
}

int ErrorHandler::WorstErrorLevel() const
{
    // Lower is worse, so the smallest level wins; starting at noLevel, above every real level,
    // keeps it when no code has one. Only errorList counts here.
    int worst = noLevel;
    for (const QString& code : errorList) {
        const int level = SeverityLevel(code);
        if (level != 0 && level < worst)
            worst = level;
    }
    return worst;
}

QString ErrorHandler::SeverityIcon(int level)
{
    switch (level) {
    case levelSevere:
        return QStringLiteral(":/Failure/schwer.png");
    case levelMedium:
        return QStringLiteral(":/Failure/mittel.png");
    case levelInfo:
        return QStringLiteral(":/Failure/info.png");
    default:
        return QString();
    }
}

QString ErrorHandler::SeverityStyle(int level)
{
    const QString icon = SeverityIcon(level);
    // A level without an icon gives an empty style rather than a url() with no path.
    return icon.isEmpty() ? QString() : QStringLiteral("background-image: url(%1);").arg(icon);
}

} // namespace GlobalElements
} // namespace fenra
