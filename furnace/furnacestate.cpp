/*
 * Keeps what the furnace has reported and what the panel has chosen as typed values, and each
 * setter emits its typed signal only when its value really changes. Temperature readings are also
 * passed to the owned running firing, and that happens before the change check. Date and time
 * arrive as text from the message handler once Attach has connected it. The text is parsed, and
 * the clock is valid only after both parts have parsed. The first door report always signals, even
 * when it reads as unknown.
 */
#include "furnacestate.h"

#include "message_handler.h"
#include "program.h"

#include <limits>

namespace fenra {
namespace Furnace {

// The firing is created with this object as its Qt parent, so it lives and is deleted with it.
FurnaceState::FurnaceState(Mainwindow::RunningFiring::ProgramLookup lookup, QObject* parent)
    : QObject(parent), firing(new Mainwindow::RunningFiring(std::move(lookup), this))
{
}

void FurnaceState::Attach(Communication::MessageHandler* handler)
{
    using Communication::MessageHandler;
    connect(handler, &MessageHandler::SignalDate, this, &FurnaceState::SetDateText);
    connect(handler, &MessageHandler::SignalTime, this, &FurnaceState::SetTimeText);
}

void FurnaceState::SetTemperature(int celsius)
{
    // Negative readings are stored as 0, which keeps the unsigned conversion in
    // GetShownTemperature sound.
    celsius = qMax(0, celsius);
    // The count stops at 2, so the first reading always signals. For example, a first reading of 0
    // matches the initial 0, but the count is then 1, so it still emits; a second 0 returns early.
    if (temperatureReadings < 2)
        ++temperatureReadings;
    // The firing gets every reading, unchanged ones included, because its step can depend on the
    // temperature.
    firing->Temperature(celsius);
    if (celsius == temperature && temperatureReadings > 1)
        return;
    temperature = celsius;
    Q_EMIT SignalTemperatureChanged(celsius);
}

int FurnaceState::GetShownTemperature() const
{
    if (!fahrenheit)
        return temperature;
    const quint32 shown = GlobalElements::Units::DisplayToFahrenheit(static_cast<quint32>(temperature));
    // A converted value too large for int is capped at the int maximum.
    return static_cast<int>(qMin<quint32>(shown, std::numeric_limits<int>::max()));
}

QDateTime FurnaceState::GetClock() const
{
    return date.isValid() && time.isValid() ? QDateTime(date, time, Qt::UTC) : QDateTime();
}

void FurnaceState::SetDateText(const QString& ddmmyyyy)
{
    // The furnace repeats its date with every poll: read on change only.
    if (ddmmyyyy == dateText)
        return;
    dateText = ddmmyyyy;
    // The raw text is stored before parsing, so a repeated unparsable text is skipped; an invalid
    // date keeps the previous one.
    const QDate read = QDate::fromString(ddmmyyyy.trimmed(), QStringLiteral("dd.MM.yyyy"));
    if (!read.isValid() || read == date)
        return;
    date = read;
    Q_EMIT SignalDateChanged(date);
}

void FurnaceState::SetTimeText(const QString& hhmm)
{
    if (hhmm == timeText)
        return;
    timeText = hhmm;
    const QTime read = QTime::fromString(hhmm.trimmed(), QStringLiteral("HH:mm"));
    if (!read.isValid() || read == time)
        return;
    time = read;
    Q_EMIT SignalTimeChanged(time);
}

QString FurnaceState::GetDateText() const
{
    return date.isValid() ? date.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

QString FurnaceState::GetTimeText() const
{
    return time.isValid() ? time.toString(QStringLiteral("hh:mm")) : QString();
}

void FurnaceState::SetDoorText(const QString& state)
{
    Door read = Door::Unknown;
    if (state == QLatin1String("closing"))
        read = Door::Closing;
    else if (state == QLatin1String("opening"))
        read = Door::Opening;
    else if (state == QLatin1String("closed"))
        read = Door::Closed;
    // doorReported lets the first report signal even when it reads as Unknown, the initial value.
    const bool changed = read != door || !doorReported;
    doorReported = true;
    door = read;
    if (changed)
        Q_EMIT SignalDoorChanged(door);
}

void FurnaceState::SetFahrenheit(bool on)
{
    if (on == fahrenheit)
        return;
    fahrenheit = on;
    Q_EMIT SignalUnitChanged(fahrenheit);
}

void FurnaceState::SetLanguage(const QString& word)
{
    if (word == language)
        return;
    language = word;
    Q_EMIT SignalLanguageChanged(language);
}

void FurnaceState::SetArgonFurnace(bool on)
{
    if (on == argon)
        return;
    argon = on;
    Q_EMIT SignalArgonChanged(argon);
}

void FurnaceState::SetInteractionPending(bool pending)
{
    if (pending == interactionPending)
        return;
    interactionPending = pending;
    Q_EMIT SignalInteractionPendingChanged(interactionPending);
}

void FurnaceState::SetShownProgram(const QString& name)
{
    if (name == shownProgram)
        return;
    shownProgram = name;
    Q_EMIT SignalShownProgramChanged(shownProgram);
}

void FurnaceState::SetStartRequested(const QString& program, int preDryMinutes)
{
    // No signal is emitted here: readers fetch the request through its getters.
    requestedProgram = program;
    requestedPreDryMinutes = preDryMinutes;
}

void FurnaceState::SetLinkLost(bool lost)
{
    if (lost == linkLost)
        return;
    linkLost = lost;
    Q_EMIT SignalLinkLostChanged(linkLost);
}

} // namespace Furnace
} // namespace fenra
