// Date-and-time popup and start-timer popup: taking the present moment, the
// number pad, the corrections of the entries and the texts they report.

#include "popupTimeAdjust.h"
#include "timerpopup.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace fenra::Popups;

namespace {

// Object names of the five line edits in field order (day, month, year, hour, minute); Field,
// Type, Fields and the enter walk's i % 5 all index into this order.
const char* const fieldNames[] = {"lineEdit_day", "lineEdit_month", "lineEdit_year", "lineEdit_hour",
                                  "lineEdit_minute"};

// Looks the field up by object name, so it returns null if the popup has no such child; index must
// lie in 0..4.
QLineEdit* Field(QWidget* popup, int index)
{
    return popup->findChild<QLineEdit*>(QLatin1String(fieldNames[index]));
}

void Press(QWidget* popup, const QString& key)
{
    // The key text becomes part of the object name, so "enter" finds pushButton_enter and "7"
    // finds pushButton_7.
    auto* button = popup->findChild<QPushButton*>(QStringLiteral("pushButton_") + key);
    // A missing button records the failure, names the key, and returns from this helper before any
    // click.
    QVERIFY2(button, qPrintable(key));
    QTest::mouseClick(button, Qt::LeftButton);
}

// Types "D.M.YYYY H:M" on the pad, moving from field to field with enter.
void Type(QWidget* popup, const QString& entry)
{
    // Splits on dot, colon or space, so "29.2.2028 0:0" gives 29, 2, 2028, 0, 0 and "15.6.2024 :"
    // gives two empty time parts, for which nothing is typed.
    const QStringList parts = entry.split(QRegularExpression(QStringLiteral("[.: ]")));
    QCOMPARE(parts.size(), 5);
    // Pad digits go to the focused field, so typing must start in the day field.
    Field(popup, 0)->setFocus();
    for (const QString& part : parts) {
        for (const QChar digit : part)
            Press(popup, digit);
        // Enter after each part moves focus on; after the minute it wraps back to day.
        Press(popup, QStringLiteral("enter"));
    }
}

QString Fields(QWidget* popup)
{
    QStringList texts;
    for (int i = 0; i < 5; ++i)
        texts << Field(popup, i)->text();
    // Gives one comparable string, e.g. "15|06|2024|14|30".
    return texts.join(QLatin1Char('|'));
}

} // namespace

class TestTimePopups : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void setDateTime_data();
    void setDateTime();
    void numberPad();
    void timeAdjustCorrections_data();
    void timeAdjustCorrections();
    void timerCorrections_data();
    void timerCorrections();
    void timerRequestLifecycle();
};

void TestTimePopups::setDateTime_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("time");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("furnace format") << "15.06.2024" << "14:30" << true;
    QTest::newRow("date with two parts") << "15.06" << "14:30" << false;
    QTest::newRow("date with four parts") << "15.06.2024." << "14:30" << false;
    QTest::newRow("date with slashes") << "15/06/2024" << "14:30" << false;
    QTest::newRow("time with one part") << "15.06.2024" << "1430" << false;
    QTest::newRow("time with seconds") << "15.06.2024" << "14:30:00" << false;
    QTest::newRow("empty") << "" << "" << false;
}

void TestTimePopups::setDateTime()
{
    QFETCH(QString, date);
    QFETCH(QString, time);
    QFETCH(bool, accepted);

    PopupTimeAdjust adjust;
    TimerPopup timer;
    // Both popups share the DateTimePopup base, so every check runs once for each.
    for (DateTimePopup* popup : {static_cast<DateTimePopup*>(&adjust), static_cast<DateTimePopup*>(&timer)}) {
        QVERIFY(!popup->isVisible());
        QVERIFY(popup->windowFlags() & Qt::Popup);
        // Seeds a known value first, so a rejected row can show that the fields stay unchanged.
        QVERIFY(popup->SetDateTime(QStringLiteral("01.02.2023"), QStringLiteral("04:05")));
        // Per the rows, only exactly three dot-separated date parts and exactly two
        // colon-separated time parts are accepted.
        QCOMPARE(popup->SetDateTime(date, time), accepted);
        if (accepted) {
            QCOMPARE(Fields(popup), QStringLiteral("15|06|2024|14|30"));
            // Leading zeros survive: the list holds the field texts as set.
            QCOMPARE(popup->CurrentDateTime(), (QStringList{"15", "06", "2024", "14", "30"}));
        } else {
            QCOMPARE(Fields(popup), QStringLiteral("01|02|2023|04|05"));
            QCOMPARE(popup->CurrentDateTime(), (QStringList{"01", "02", "2023", "04", "05"}));
        }
        // After SetDateTime the day field has focus and carries the highlight colour, whether or
        // not the new value was taken.
        QCOMPARE(popup->focusWidget(), Field(popup, 0));
        QVERIFY(Field(popup, 0)->styleSheet().contains(QLatin1String("rgb(248, 167, 0)")));
    }
}

void TestTimePopups::numberPad()
{
    PopupTimeAdjust adjust;
    TimerPopup timer;
    QVERIFY(adjust.SetDateTime(QStringLiteral("15.06.2024"), QStringLiteral("14:30")));
    QVERIFY(timer.SetDateTime(QStringLiteral("15.06.2024"), QStringLiteral("14:30")));

    for (DateTimePopup* popup : {static_cast<DateTimePopup*>(&adjust), static_cast<DateTimePopup*>(&timer)}) {
        QLineEdit* day = Field(popup, 0);
        QLineEdit* year = Field(popup, 2);
        QLineEdit* minute = Field(popup, 4);

        // A digit into a full field starts it again.
        day->setFocus();
        // The day field is full at two digits: "3", then "31", then "7" starts it again.
        Press(popup, QStringLiteral("3"));
        QCOMPARE(day->text(), QStringLiteral("3"));
        Press(popup, QStringLiteral("1"));
        QCOMPARE(day->text(), QStringLiteral("31"));
        Press(popup, QStringLiteral("7"));
        QCOMPARE(day->text(), QStringLiteral("7"));

        // The year is full with four digits.
        year->setFocus();
        // Year starts again as "2" from the seeded 2024, then fills to four digits before it
        // counts as full.
        Press(popup, QStringLiteral("2"));
        QCOMPARE(year->text(), QStringLiteral("2"));
        for (const char* d : {"0", "2", "5"})
            Press(popup, QLatin1String(d));
        QCOMPARE(year->text(), QStringLiteral("2025"));

        // "C" takes one character; on an empty field it does nothing; "," never does anything.
        Press(popup, QStringLiteral("clr"));
        // "2025" loses its last character.
        QCOMPARE(year->text(), QStringLiteral("202"));
        Press(popup, QStringLiteral("com"));
        QCOMPARE(year->text(), QStringLiteral("202"));
        // Three characters remain, so the fourth press hits an empty field and must not fail.
        for (int i = 0; i < 4; ++i)
            Press(popup, QStringLiteral("clr"));
        QCOMPARE(year->text(), QString());

        // Enter walks day -> month -> year -> hour -> minute -> day.
        day->setFocus();
        // The fifth enter lands on index 5 % 5 = 0, the day field.
        for (int i = 1; i <= 5; ++i) {
            Press(popup, QStringLiteral("enter"));
            QCOMPARE(popup->focusWidget(), Field(popup, i % 5));
        }
        // From anything else, enter goes to the day field.
        auto* ok = popup->findChild<QPushButton*>(QStringLiteral("pushButton_ok"));
        // The OK button normally takes no focus; it is given focus here only so that focus can sit
        // outside the fields, and it is set back below so later clicks do not take focus.
        ok->setFocusPolicy(Qt::StrongFocus);
        ok->setFocus();
        Press(popup, QStringLiteral("9"));
        // At this point day is "7", month "06", year empty, hour "14" and minute "30", so any '9'
        // would come from this press.
        QCOMPARE(Fields(popup).count(QLatin1Char('9')), 0); // no field has the focus: nothing typed
        Press(popup, QStringLiteral("enter"));
        QCOMPARE(popup->focusWidget(), day);
        ok->setFocusPolicy(Qt::NoFocus);

        // Digits go to the end of the field, wherever its cursor stands.
        minute->setFocus();
        minute->setText(QStringLiteral("4"));
        minute->setCursorPosition(0);
        // The cursor stands at 0, yet "4" becomes "47", not "74".
        Press(popup, QStringLiteral("7"));
        QCOMPARE(minute->text(), QStringLiteral("47"));
    }
}

void TestTimePopups::timeAdjustCorrections_data()
{
    QTest::addColumn<QString>("now");   // "DD.MM.YYYY HH:MM"
    QTest::addColumn<QString>("entry"); // typed on the pad, "D.M.YYYY H:M"
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("time");

    const QString now = QStringLiteral("15.06.2024 14:30");
    // The past year 2023 becomes 2024, and day 31 does not exist in February, so the present day
    // 15 takes its place; results are yyyyMMdd and hhmm.
    QTest::newRow("past year, day beyond February") << now << "31.2.2023 7:5" << "20240215" << "0705";
    // 29 February exists only in leap years (every fourth, but not 2100).
    QTest::newRow("29 February of a leap year") << now << "29.2.2028 0:0" << "20280229" << "0000";
    QTest::newRow("29 February of a common year") << now << "29.2.2025 0:0" << "20250215" << "0000";
    QTest::newRow("29 February 2100") << now << "29.2.2100 0:0" << "21000215" << "0000";
    // A past year becomes the present one, a leap year here.
    QTest::newRow("29 February of a past year") << now << "29.2.2023 0:0" << "20240229" << "0000";
    // Day 0 becomes the present day 31, which February 2025 lacks, so it falls to the month's last
    // day, 28.
    QTest::newRow("day 0 replaced in a common February") << "31.05.2024 08:00" << "0.2.2025 8:0" << "20250228"
                                                          << "0800";
    // A month outside 1..12 becomes the present month, June.
    QTest::newRow("month 0") << now << "10.0.2024 10:10" << "20240610" << "1010";
    QTest::newRow("month 13") << now << "10.13.2024 10:10" << "20240610" << "1010";
    QTest::newRow("day 0") << now << "0.7.2024 10:10" << "20240715" << "1010";
    // Both out of range, so both take the present time, 14:30.
    QTest::newRow("hour and minute too large") << now << "1.1.2030 24:60" << "20300101" << "1430";
    // Only a past year is corrected; an earlier date within the present year is kept.
    QTest::newRow("earlier in the year is allowed") << now << "1.1.2024 9:9" << "20240101" << "0909";
    // The present day does not exist in the month entered: the month's last day.
    QTest::newRow("day 31 replaced in April") << "31.05.2024 08:00" << "31.4.2024 8:0" << "20240430" << "0800";
    QTest::newRow("day 0 replaced in February") << "31.05.2024 08:00" << "0.2.2024 8:0" << "20240229" << "0800";
}

void TestTimePopups::timeAdjustCorrections()
{
    QFETCH(QString, now);
    QFETCH(QString, entry);
    QFETCH(QString, date);
    QFETCH(QString, time);

    PopupTimeAdjust popup;
    // Splits "DD.MM.YYYY HH:MM" into the date and time that SetDateTime takes.
    const QStringList parts = now.split(QLatin1Char(' '));
    QVERIFY(popup.SetDateTime(parts.at(0), parts.at(1)));
    // Shown so that the hiding after OK can be checked.
    popup.show();
    Type(&popup, entry);

    QStringList order;
    // Connected after typing, so only the OK press is recorded, and in the order the signals come.
    connect(&popup, &PopupTimeAdjust::SignalDateAdjust, this, [&](const QString& d) { order << "date==" + d; });
    connect(&popup, &PopupTimeAdjust::SignalTimeAdjust, this, [&](const QString& t) { order << "time==" + t; });
    Press(&popup, QStringLiteral("ok"));

    // Exactly one date signal, then exactly one time signal.
    QCOMPARE(order, (QStringList{"date==" + date, "time==" + time}));
    QVERIFY(!popup.isVisible());
}

void TestTimePopups::timerCorrections_data()
{
    QTest::addColumn<QString>("now");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("request");

    const QString now = QStringLiteral("15.06.2024 14:30");
    // The timer may not start in the past: an earlier minute today becomes the present time;
    // requests read "timer==yyyyMMdd,hhmm".
    QTest::newRow("earlier minute today") << now << "15.6.2024 14:10" << "timer==20240615,1430";
    QTest::newRow("later hour today") << now << "15.6.2024 15:10" << "timer==20240615,1510";
    QTest::newRow("later month, early hour") << now << "10.7.2024 8:00" << "timer==20240710,0800";
    QTest::newRow("leading zeros") << now << "2.2.2025 9:5" << "timer==20250202,0905";
    // Unlike the time adjustment, an impossible day falls to the month's last day (30), not to the
    // present day.
    QTest::newRow("31 April of a later year") << now << "31.4.2025 10:00" << "timer==20250430,1000";
    QTest::newRow("29 February of a common year") << now << "29.2.2025 10:00" << "timer==20250228,1000";
    QTest::newRow("29 February of a leap year") << now << "29.2.2028 10:00" << "timer==20280229,1000";
    QTest::newRow("29 February 2100") << now << "29.2.2100 10:00" << "timer==21000228,1000";
    QTest::newRow("all in the past") << now << "1.1.2023 1:00" << "timer==20240615,1430";
    // May is raised to June; 20 June is still ahead, so day 20 stays.
    QTest::newRow("earlier month this year") << now << "20.5.2024 16:00" << "timer==20240620,1600";
    // Raising May to June gives 10 June, which has passed, so the day is raised to 15 as well.
    QTest::newRow("earlier month and day this year") << now << "10.5.2024 16:00" << "timer==20240615,1600";
    QTest::newRow("earlier day this month") << now << "10.6.2024 16:00" << "timer==20240615,1600";
    // Hour 9 is raised to 14; minute 45 is already later than 30 and stays.
    QTest::newRow("earlier hour today") << now << "15.6.2024 9:45" << "timer==20240615,1445";
    QTest::newRow("month 13") << now << "10.13.2025 10:00" << "timer==20250610,1000";
    // Out-of-range values take the present hour (14) or minute (30) even on a later day.
    QTest::newRow("hour 25 on a later day") << now << "16.6.2024 25:00" << "timer==20240616,1400";
    QTest::newRow("minute 61 on a later day") << now << "16.6.2024 10:61" << "timer==20240616,1030";
    QTest::newRow("empty time today") << now << "15.6.2024 :" << "timer==20240615,1430";
    // A month or day of 0 never reaches the request, also when a larger field lies ahead.
    QTest::newRow("month 0 in a later year") << now << "10.0.2025 10:00" << "timer==20250610,1000";
    QTest::newRow("day 0 in a later month") << now << "0.7.2024 10:00" << "timer==20240715,1000";
    QTest::newRow("day and month 0 in a later year") << now << "0.0.2025 10:00" << "timer==20250615,1000";
    // Month 0 becomes June, which has 30 days, so day 31 becomes 30.
    QTest::newRow("day 31, month 0, later year") << now << "31.0.2025 10:00" << "timer==20250630,1000";
    // Day 0 becomes the present day 31, which April lacks, so it becomes 30.
    QTest::newRow("day 0 on the 31st, later April") << "31.05.2024 08:00" << "0.4.2025 9:00"
                                                      << "timer==20250430,0900";
}

void TestTimePopups::timerCorrections()
{
    QFETCH(QString, now);
    QFETCH(QString, entry);
    QFETCH(QString, request);

    TimerPopup popup;
    const QStringList parts = now.split(QLatin1Char(' '));
    QVERIFY(popup.SetDateTime(parts.at(0), parts.at(1)));
    popup.show();
    // Empty parts of the entry clear the field.
    const QStringList typed = entry.split(QRegularExpression(QStringLiteral("[.: ]")));
    for (int i = 0; i < 5; ++i) {
        if (typed.at(i).isEmpty())
            Field(&popup, i)->clear();
    }
    Type(&popup, entry);
    Press(&popup, QStringLiteral("ok"));

    // After the corrections shown in the rows, the request gives the date and time to start at.
    QCOMPARE(popup.GetRequestedTimer(), request);
    QVERIFY(!popup.isVisible());
}

void TestTimePopups::timerRequestLifecycle()
{
    TimerPopup popup;
    // No request exists before the first OK.
    QCOMPARE(popup.GetRequestedTimer(), QString());
    QVERIFY(popup.SetDateTime(QStringLiteral("15.06.2024"), QStringLiteral("14:30")));

    // The popup is hidden before it reports the new start time.
    QList<bool> visibleAtSignal;
    QString requestAtSignal;
    // Records the state at the moment of the signal, not after the click returns.
    connect(&popup, &TimerPopup::SignalAutoStartTimerSet, this, [&] {
        visibleAtSignal << popup.isVisible();
        requestAtSignal = popup.GetRequestedTimer();
    });
    popup.show();
    Type(&popup, QStringLiteral("16.6.2024 8:15"));
    Press(&popup, QStringLiteral("ok"));
    // One signal, and the popup was already hidden when it came.
    QCOMPARE(visibleAtSignal, QList<bool>{false});
    QCOMPARE(requestAtSignal, QStringLiteral("timer==20240616,0815"));

    // Closing without OK (a touch outside) reports nothing and keeps the request.
    popup.show();
    Type(&popup, QStringLiteral("17.6.2024 9:15"));
    // Closing emits nothing, and the typed 17 June does not replace the stored request.
    popup.close();
    QCOMPARE(visibleAtSignal.size(), 1);
    QCOMPARE(popup.GetRequestedTimer(), QStringLiteral("timer==20240616,0815"));

    // ResetRequest empties the request again.
    popup.ResetRequest();
    QCOMPARE(popup.GetRequestedTimer(), QString());
}

// QTEST_MAIN builds the application and runs the private slots in order; the moc include is needed
// because the Q_OBJECT class lives in this .cpp.
QTEST_MAIN(TestTimePopups)
#include "tst_timepopups.moc"
