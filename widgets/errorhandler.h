#pragma once

#include <QStringList>
#include <QWidget>

namespace Ui {
class ErrorHandler;
}

namespace fenra {
namespace GlobalElements {

// Holds the error codes that the furnace reported and has not withdrawn, newest
// first: the error list, and the process error list that starts empty with every
// firing. Never shown.
class ErrorHandler : public QWidget
{
    Q_OBJECT
public:
    // The severity of a code is its length.
    static constexpr int levelSevere = 3;
    static constexpr int levelMedium = 4;
    static constexpr int levelInfo = 5;
    // Worst level when no listed code has a level.
    static constexpr int noLevel = 10;
    // Each list holds at most this many codes, as many as the failure history
    // keeps lines. A furnace that keeps reporting a code it never withdraws would
    // otherwise grow them for the whole run; the oldest repeats go first, so
    // every distinct code stays listed.
    static constexpr int kMaxCodes = 1000;

    explicit ErrorHandler(QWidget* parent = nullptr);
    ~ErrorHandler() override;

    // Puts the code first in both lists (a code already listed is listed once more).
    void AddError(const QString& code);
    // Puts the codes first in both lists, one after the other, so that the last
    // one ends up first; the lists change once for the whole report.
    void AddErrors(const QStringList& codes);
    // Removes the first occurrence of the code from each list that has it.
    void ResetError(const QString& code);
    // The same for each code in turn; the lists change once for the whole report.
    void ResetErrors(const QStringList& codes);
    void DeleteProcessErrorList();
    // Empties the error list; the process error list stays.
    void DeleteErrorListByService();

    // The codes in list order, each followed by a line break.
    QString GetErrorList() const;
    QString GetProcessErrorList() const;

    QStringList ErrorCodes() const { return errorList; }
    QStringList ProcessErrorCodes() const { return processErrorList; }

    // Level of a code (levelSevere, levelMedium, levelInfo) or 0 for a code of
    // any other length, the empty code included.
    static int SeverityLevel(const QString& code);
    // Smallest level among the listed codes, noLevel when none has a level.
    int WorstErrorLevel() const;
    // Symbol and process-page style of a level; empty for anything else.
    static QString SeverityIcon(int level);
    static QString SeverityStyle(int level);

Q_SIGNALS:
    void SignalErrorListChanged();

private:
    static QString joinLines(const QStringList& codes);
    // Brings a list down to kMaxCodes: the oldest repeated codes go first, then,
    // only if still too long, the oldest codes.
    static void Bound(QStringList& codes);

    Ui::ErrorHandler* ui;
    QStringList errorList;
    QStringList processErrorList;
};

} // namespace GlobalElements
} // namespace fenra
