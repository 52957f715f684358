#pragma once

#include "runningfiring.h"

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTime>

namespace fenra {
namespace Communication {
class MessageHandler;
}

namespace Furnace {

// What the furnace has reported and what the panel has decided, in types: the
// chamber temperature, the furnace's clock, its door, the unit and language,
// argon, a pending request for the operator, the program shown, the running
// firing and whether the line is alive. Each value is set once where it enters
// the panel (the furnace's items, the operator's choice) and tells its change
// by a typed signal; the pages, the questions and the records read it here and
// never out of a widget's text.
class FurnaceState : public QObject
{
    Q_OBJECT

public:
    enum class Door { Unknown, Opening, Closing, Closed };

    // lookup finds the segments of a stored program for the running firing.
    explicit FurnaceState(Mainwindow::RunningFiring::ProgramLookup lookup, QObject* parent = nullptr);

    // Takes the furnace's clock from its items (the one place their text is read).
    void Attach(Communication::MessageHandler* handler);

    // ---- The chamber, in whole degrees Celsius (0 until the first reading).
    int GetTemperature() const { return temperature; }
    bool HasTemperature() const { return temperatureReadings > 0; }
    int GetTemperatureReadings() const { return temperatureReadings; }
    // A reading of the furnace, already in °C.
    void SetTemperature(int celsius);
    // The reading in the display unit.
    int GetShownTemperature() const;

    // ---- The furnace's clock: its date and its time come as two items.
    QDate GetDate() const { return date; }
    QTime GetTime() const { return time; }
    // Invalid until both have come.
    QDateTime GetClock() const;
    // The furnace's items: "DD.MM.YYYY" and "HH:MM" as the message handler gives them.
    void SetDateText(const QString& ddmmyyyy);
    void SetTimeText(const QString& hhmm);
    // The clock's texts as the header shows them ("" while unknown).
    QString GetDateText() const;
    QString GetTimeText() const;

    // ---- The door
    Door GetDoor() const { return door; }
    bool IsDoorKnown() const { return door != Door::Unknown || doorReported; }
    bool IsDoorClosed() const { return door == Door::Closed; }
    // "closing", "closed", "opening" (anything else: reported, but unknown).
    void SetDoorText(const QString& state);

    // ---- Unit, language, argon
    bool IsFahrenheit() const { return fahrenheit; }
    void SetFahrenheit(bool on);
    QString GetLanguage() const { return language; }
    void SetLanguage(const QString& word);
    bool IsArgonFurnace() const { return argon; }
    void SetArgonFurnace(bool on);

    // ---- The furnace waits for the operator (the door button)
    bool IsInteractionPending() const { return interactionPending; }
    void SetInteractionPending(bool pending);

    // ---- The program the program, process and editor pages show ("" on other pages)
    QString GetShownProgram() const { return shownProgram; }
    void SetShownProgram(const QString& name);

    // ---- The panel's last start request: its program and pre-drying minutes
    // (the program page forgets its minutes once the request is queued).
    QString GetRequestedProgram() const { return requestedProgram; }
    int GetRequestedPreDryMinutes() const { return requestedPreDryMinutes; }
    void SetStartRequested(const QString& program, int preDryMinutes);

    // ---- The line: silent for the link's watchdog time, until the next understood message.
    bool IsLinkLost() const { return linkLost; }
    void SetLinkLost(bool lost);

    // ---- The running firing, as the furnace reports it.
    Mainwindow::RunningFiring* GetFiring() const { return firing; }

Q_SIGNALS:
    void SignalTemperatureChanged(int celsius);
    void SignalDateChanged(const QDate& date);
    void SignalTimeChanged(const QTime& time);
    void SignalDoorChanged(fenra::Furnace::FurnaceState::Door door);
    void SignalUnitChanged(bool fahrenheit);
    void SignalLanguageChanged(const QString& word);
    void SignalArgonChanged(bool argon);
    void SignalInteractionPendingChanged(bool pending);
    void SignalShownProgramChanged(const QString& name);
    void SignalLinkLostChanged(bool lost);

private:
    Mainwindow::RunningFiring* firing = nullptr;
    int temperature = 0;
    int temperatureReadings = 0;
    QDate date;
    QTime time;
    QString dateText;
    QString timeText;
    Door door = Door::Unknown;
    bool doorReported = false;
    bool fahrenheit = false;
    QString language;
    bool argon = false;
    bool interactionPending = false;
    QString shownProgram;
    bool linkLost = false;
    QString requestedProgram;
    int requestedPreDryMinutes = 0;
};

} // namespace Furnace
} // namespace fenra
