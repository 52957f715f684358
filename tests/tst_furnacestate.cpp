// The furnace state: the furnace's items read once, into types, each change told
// once; what the furnace garbles leaves the last good value.
#include "furnacestate.h"
#include "inprocesslink.h"
#include "message_handler.h"

#include <QSignalSpy>
#include <QtTest>

using fenra::Communication::InProcessLink;
using fenra::Communication::MessageHandler;
using fenra::Furnace::FurnaceState;
using fenra::GlobalElements::SegmentMatrix;

class TestFurnaceState : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void clockFromTheFurnacesItems_data();
    void clockFromTheFurnacesItems();
    void clockThroughTheMessageHandler();
    void temperatureAndUnit();
    void doorAndDecisions();
};

namespace {
// Program lookup handed to FurnaceState's constructor that finds nothing for any name; only
// temperatureAndUnit passes one that returns a segment matrix.
std::optional<SegmentMatrix> none(const QString&) { return std::nullopt; }
} // namespace

void TestFurnaceState::clockFromTheFurnacesItems_data()
{
    // Items as the message handler gives them: "D dd.mm.yyyy", "T hh:mm".
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QDateTime>("clock");
    // dateChanges and timeChanges count SignalDateChanged and SignalTimeChanged over the whole
    // row, so a repeated or refused item must add nothing to them.
    QTest::addColumn<int>("dateChanges");
    QTest::addColumn<int>("timeChanges");
    const QDateTime at(QDate(2026, 12, 14), QTime(10, 0), Qt::UTC);
    QTest::newRow("date and time") << QStringList{"D 14.12.2026", "T 10:00"} << at << 1 << 1;
    QTest::newRow("repeated with every poll: told once")
        << QStringList{"D 14.12.2026", "T 10:00", "D 14.12.2026", "T 10:00"} << at << 1 << 1;
    // A time with no date gives no valid clock yet, though the time itself is taken and signalled
    // once.
    QTest::newRow("time alone: no clock yet") << QStringList{"T 10:00"} << QDateTime() << 0 << 1;
    // Day 99, month 99, hour 25, minute 61, a letter in the hour and an empty text after the
    // prefix are each refused, so the clock stays at 14.12.2026 10:00.
    QTest::newRow("garbled items keep the last good ones")
        << QStringList{"D 14.12.2026", "T 10:00", "D 99.99.2026", "T 25:61", "T 1x:03", "T "} << at << 1 << 1;
    // Date then time both change, giving two signals of each and a clock of 15.12.2026 00:00 in
    // UTC.
    QTest::newRow("a new day, date before time")
        << QStringList{"D 14.12.2026", "T 23:59", "D 15.12.2026", "T 00:00"}
        << QDateTime(QDate(2026, 12, 15), QTime(0, 0), Qt::UTC) << 2 << 2;
    // The refused 99:99 leaves 10:00 stored, so the next 10:00 equals it and emits nothing.
    QTest::newRow("back to the same after garbage: no change")
        << QStringList{"D 14.12.2026", "T 10:00", "T 99:99", "T 10:00"} << at << 1 << 1;
}

void TestFurnaceState::clockFromTheFurnacesItems()
{
    QFETCH(QStringList, items);
    QFETCH(QDateTime, clock);
    QFETCH(int, dateChanges);
    QFETCH(int, timeChanges);
    FurnaceState state(none);
    QSignalSpy dates(&state, &FurnaceState::SignalDateChanged);
    QSignalSpy times(&state, &FurnaceState::SignalTimeChanged);
    for (const QString& item : items) {
        // The two-character prefix picks the setter and mid(2) strips it, so "T " reaches
        // SetTimeText as an empty string.
        if (item.startsWith("D "))
            state.SetDateText(item.mid(2));
        else
            state.SetTimeText(item.mid(2));
    }
    QCOMPARE(state.GetClock(), clock);
    QCOMPARE(dates.count(), dateChanges);
    QCOMPARE(times.count(), timeChanges);
    // The text getters are checked only when a clock exists; they must return the stored values in
    // dd.MM.yyyy and hh:mm form, not the raw item text.
    if (clock.isValid()) {
        QCOMPARE(state.GetDateText(), clock.date().toString("dd.MM.yyyy"));
        QCOMPARE(state.GetTimeText(), clock.time().toString("hh:mm"));
    }
}

// The furnace's messages over the in-process link, read by the message handler.
void TestFurnaceState::clockThroughTheMessageHandler()
{
    MessageHandler handler;
    InProcessLink link(&handler);
    FurnaceState state(none);
    // Attach ties the state to the handler, so items parsed from link traffic reach its setters.
    state.Attach(&handler);
    QVERIFY(state.GetDateText().isEmpty());
    QVERIFY(state.GetTimeText().isEmpty());
    // One exchange carries two items joined by "$$"; the date 20261214 and the time 0931 become
    // 14.12.2026 09:31 in UTC.
    QVERIFY(link.Exchange("date==20261214$$time==0931").contains("ack"));
    QCOMPARE(state.GetClock(), QDateTime(QDate(2026, 12, 14), QTime(9, 31), Qt::UTC));
    // A time the handler refuses ("nack") leaves the clock as it was.
    QVERIFY(link.Exchange("time==93").contains("nack"));
    QCOMPARE(state.GetTimeText(), QString("09:31"));
    // Split over chunks as the line brings it.
    const QByteArray frame = InProcessLink::Frame("time==0932");
    // Five bytes are not a whole frame, so nothing is parsed and the time stays 09:31 until the
    // rest arrives.
    link.Receive(frame.left(5));
    QCOMPARE(state.GetTimeText(), QString("09:31"));
    link.Receive(frame.mid(5));
    QCOMPARE(state.GetTimeText(), QString("09:32"));
    // Only the completed frame was answered, so exactly one answer waits to be taken.
    QCOMPARE(link.TakeAnswers().size(), 1);
}

void TestFurnaceState::temperatureAndUnit()
{
    FurnaceState state([](const QString& name) -> std::optional<SegmentMatrix> {
        if (name == "Test")
            return SegmentMatrix{{10, 900, 5}};
        return std::nullopt;
    });
    QSignalSpy changes(&state, &FurnaceState::SignalTemperatureChanged);
    // Before any reading the state reports no temperature and a value of 0.
    QVERIFY(!state.HasTemperature());
    QCOMPARE(state.GetTemperature(), 0);
    state.SetTemperature(25);
    // The repeated 25 counts as a second reading but emits no second change signal.
    state.SetTemperature(25);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(state.GetTemperatureReadings(), 2);
    // The running firing holds the reading too.
    QCOMPARE(state.GetFiring()->GetTemperature(), 25);
    state.SetTemperature(-5); // never below freezing
    QCOMPARE(state.GetTemperature(), 0);
    // In Celsius the shown temperature equals the stored one.
    state.SetTemperature(100);
    QCOMPARE(state.GetShownTemperature(), 100);
    QSignalSpy unit(&state, &FurnaceState::SignalUnitChanged);
    state.SetFahrenheit(true);
    state.SetFahrenheit(true);
    QCOMPARE(unit.count(), 1);
    QCOMPARE(state.GetTemperature(), 100); // kept in °C
    // Shown in Fahrenheit: 100 × 9 / 5 + 32 = 212.
    QCOMPARE(state.GetShownTemperature(), 212);
}

void TestFurnaceState::doorAndDecisions()
{
    FurnaceState state(none);
    // The door starts unreported.
    QVERIFY(!state.IsDoorKnown());
    QSignalSpy door(&state, &FurnaceState::SignalDoorChanged);
    state.SetDoorText("closed");
    QVERIFY(state.IsDoorKnown());
    QVERIFY(state.IsDoorClosed());
    // A repeated word changes nothing, so only one door signal fires.
    state.SetDoorText("closed");
    QCOMPARE(door.count(), 1);
    state.SetDoorText("opening");
    QCOMPARE(state.GetDoor(), FurnaceState::Door::Opening);
    // A word the panel does not know: the door has been reported, its state is not known.
    state.SetDoorText("jammed");
    QCOMPARE(state.GetDoor(), FurnaceState::Door::Unknown);
    QVERIFY(state.IsDoorKnown());
    QVERIFY(!state.IsDoorClosed());

    QSignalSpy shown(&state, &FurnaceState::SignalShownProgramChanged);
    state.SetShownProgram("Test");
    // Setting the same program again emits nothing.
    state.SetShownProgram("Test");
    QCOMPARE(shown.count(), 1);
    QCOMPARE(state.GetShownProgram(), QString("Test"));

    QSignalSpy link(&state, &FurnaceState::SignalLinkLostChanged);
    state.SetLinkLost(true);
    state.SetLinkLost(true);
    state.SetLinkLost(false);
    // Only the two real changes, false to true and true to false, are signalled; the first carries
    // true.
    QCOMPARE(link.count(), 2);
    QCOMPARE(link.at(0).at(0).toBool(), true);
}

QTEST_GUILESS_MAIN(TestFurnaceState)
#include "tst_furnacestate.moc"
