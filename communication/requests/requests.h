#pragma once

// Everything the panel asks of the furnace, one builder per request. A request
// is queued with MessageHandler::SetRequest and goes out with the panel's next
// answer. Writing the requests only here keeps the wire vocabulary in one place:
// a mistyped request is a compile error, not a request the furnace ignores.

#include <QLatin1Char>
#include <QString>

namespace fenra {
namespace Communication {
namespace Request {

// ---- pages and settings
// The page now shown, by its number.
// The page as an unsigned number: a page the furnace commanded beyond the
// enumeration is reported back as it was sent.
inline QString GuiState(uint page) { return QStringLiteral("guistate==") + QString::number(page); }
// The language, as the furnace's word for it ("deutsch", "englischUS", ...).
inline QString Language(const QString& word) { return QStringLiteral("lang==") + word; }
inline QString Unit(bool fahrenheit) { return fahrenheit ? QStringLiteral("unit==f") : QStringLiteral("unit==c"); }
// The furnace clock: "hhmm", and the date as the furnace writes it.
inline QString Time(const QString& hhmm) { return QStringLiteral("time==") + hhmm; }
inline QString Date(const QString& date) { return QStringLiteral("date==") + date; }
inline QString DefaultSettings() { return QStringLiteral("defaultsettings"); }

// ---- door, material, self-test, failures
inline QString MoveDoor() { return QStringLiteral("movedoor"); }
inline QString DoorClose() { return QStringLiteral("doorclose"); }
// The operator's answer to the furnace's material-change question.
inline QString MaterialChanged(bool changed)
{
    return changed ? QStringLiteral("matchanged") : QStringLiteral("matnotchanged");
}
inline QString InsulationInserted() { return QStringLiteral("insulationinsert"); }
inline QString RedoSelftest() { return QStringLiteral("redost"); }
inline QString DeleteFailureList() { return QStringLiteral("deletefailurelist"); }

// ---- programs
// A program as the transfer text (ProgramHandler::ProgramText): a new or changed
// program, or the change of the running one.
inline QString Heatfile(const QString& programText) { return QStringLiteral("heatfile==") + programText; }
inline QString ProgramChange(const QString& programText) { return QStringLiteral("hpchange==") + programText; }
inline QString DeleteProgram(const QString& name) { return QStringLiteral("hpdelete==") + name; }
inline QString ToFavorite(const QString& name, bool favourite)
{
    return QStringLiteral("tofavorite==") + name + (favourite ? QStringLiteral(",true") : QStringLiteral(",false"));
}
// Asks the furnace to send all its programs again.
inline QString HeatfileResend() { return QStringLiteral("hfresend"); }
// Starts a program now, with the pre-drying minutes.
inline QString Start(const QString& name, const QString& preDryMinutes)
{
    return QStringLiteral("hpstart==") + name + QLatin1Char(',') + preDryMinutes;
}
// Starts a program at a time: `timer` is the start time as the start-timer
// popup writes it ("timer==YYYYMMDD,hhmm").
inline QString TimedStart(const QString& timer, const QString& name, const QString& preDryMinutes)
{
    return timer + QLatin1Char(',') + name + QLatin1Char(',') + preDryMinutes;
}
// Withdraws a start time.
inline QString ClearTimer() { return QStringLiteral("timer=="); }
inline QString Stop() { return QStringLiteral("hpstop"); }

// ---- USB stick
inline QString UsbFirmwareUpdate() { return QStringLiteral("update"); }
inline QString UsbConfigUpdate() { return QStringLiteral("configupdate"); }
inline QString UsbLoadMyPrograms() { return QStringLiteral("load"); }
inline QString UsbSaveMyPrograms() { return QStringLiteral("save"); }
inline QString UsbBackup() { return QStringLiteral("backup"); }

// ---- panel update over the line
inline QString ResendBlock(int block) { return QStringLiteral("resend==") + QString::number(block); }
inline QString EndUpdate() { return QStringLiteral("endupdate"); }
inline QString OvcUpdate() { return QStringLiteral("ovcupdate"); }

} // namespace Request
} // namespace Communication
} // namespace fenra
