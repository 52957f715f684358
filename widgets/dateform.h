#pragma once

#include <QChar>
#include <QDate>
#include <QDateTime>
#include <QString>

namespace fenra {
namespace GlobalElements {

// The one form in which the panel writes a date in the language shown: the
// records, the notices and the date popups (their hint and the mark between
// their fields) all take it from here. The form is a translated text, so each
// language file says it; day, month and year always come in this order, as
// the date popups ask for them.
namespace DateForm {

// The date pattern of the language, e.g. "dd.MM.yyyy" or "dd/MM/yyyy".
QString Pattern();
// The mark between day, month and year.
QChar Separator();
// A date, and a date with its time of day (24-hour clock).
QString Date(const QDate& date);
QString DateTime(const QDateTime& at);
// A stored "yyyy-MM-dd HH:mm" (the furnace's clock in a record) in the
// language's form; a text that is no such time comes back as it is.
QString FromStored(const QString& stored);

} // namespace DateForm
} // namespace GlobalElements
} // namespace fenra
