// Error list holder: both lists, withdrawal, clearing, severity by code length.

#include "errorhandler.h"

#include <QSignalSpy>
#include <QTest>

using fenra::GlobalElements::ErrorHandler;

// Tests ErrorHandler by itself: code order, one-at-a-time withdrawal, the two separate clears, the
// size bound, and severity taken from a code's length.
class TestErrorHandler : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void listsNewestFirst()
    {
        ErrorHandler holder;
        QSignalSpy changed(&holder, &ErrorHandler::SignalErrorListChanged);
        // A holder with no codes gives an empty string, not a lone newline.
        QCOMPARE(holder.GetErrorList(), QString());
        holder.AddError(QStringLiteral("E12"));
        holder.AddError(QStringLiteral("W104"));
        // An empty code is still listed and still emits a change. Newest first with a newline
        // after each, the three codes give "\n" (the empty one), then "W104\n", then "E12\n".
        holder.AddError(QString()); // an empty part of a report
        QCOMPARE(changed.count(), 3);
        QCOMPARE(holder.GetErrorList(), QStringLiteral("\nW104\nE12\n"));
        QCOMPARE(holder.GetProcessErrorList(), QStringLiteral("\nW104\nE12\n"));
    }

    void resetRemovesOneOccurrence()
    {
        ErrorHandler holder;
        // Newest first, this gives the list E12, W104, E12.
        for (const char* code : {"E12", "W104", "E12"})
            holder.AddError(QLatin1String(code));
        // The spy is created after the setup adds, so only the two ResetError calls below are
        // counted.
        QSignalSpy changed(&holder, &ErrorHandler::SignalErrorListChanged);
        // Only the first match from the front is removed, which is the newest E12. The older E12
        // at the end stays.
        holder.ResetError(QStringLiteral("E12"));
        QCOMPARE(holder.ErrorCodes(), QStringList({"W104", "E12"}));
        QCOMPARE(holder.ProcessErrorCodes(), QStringList({"W104", "E12"}));
        holder.ResetError(QStringLiteral("X999")); // not listed: nothing changes, displays still refresh
        QCOMPARE(holder.ErrorCodes(), QStringList({"W104", "E12"}));
        QCOMPARE(changed.count(), 2);
    }

    // The service clear keeps the process list until the next firing, so a later
    // code brings the old ones back into the process list's text.
    void clearingEachList()
    {
        ErrorHandler holder;
        holder.AddError(QStringLiteral("E12"));
        QSignalSpy changed(&holder, &ErrorHandler::SignalErrorListChanged);
        // The service clear empties only the displayed list. The process list still holds E12.
        holder.DeleteErrorListByService();
        QCOMPARE(holder.GetErrorList(), QString());
        QCOMPARE(holder.GetProcessErrorList(), QStringLiteral("E12\n"));
        holder.AddError(QStringLiteral("W104"));
        QCOMPARE(holder.GetErrorList(), QStringLiteral("W104\n"));
        // The new code goes in front of the E12 that the process list kept.
        QCOMPARE(holder.GetProcessErrorList(), QStringLiteral("W104\nE12\n"));
        // Clearing the process list leaves the displayed list as it is.
        holder.DeleteProcessErrorList();
        QCOMPARE(holder.GetProcessErrorList(), QString());
        QCOMPARE(holder.GetErrorList(), QStringLiteral("W104\n"));
        // Three emissions: the service clear, the add and the process clear.
        QCOMPARE(changed.count(), 3);
    }

    // A furnace that keeps reporting codes it never withdraws: the lists stay
    // bounded, the repeats go first and every distinct code stays listed.
    void listsStayBounded()
    {
        ErrorHandler holder;
        holder.AddError(QStringLiteral("E12"));
        // 1 E12 + 1500 I2051 + 600 W104 is more than kMaxCodes, so codes must be dropped.
        for (int i = 0; i < 1500; ++i)
            holder.AddError(QStringLiteral("I2051"));
        QStringList report;
        for (int i = 0; i < 600; ++i)
            report << QStringLiteral("W104");
        holder.AddErrors(report);
        for (const QStringList& codes : {holder.ErrorCodes(), holder.ProcessErrorCodes()}) {
            QCOMPARE(codes.size(), ErrorHandler::kMaxCodes);
            QCOMPARE(codes.count(QStringLiteral("W104")), 600);
            // All 600 W104 and the single E12 survive. I2051 fills the rest: kMaxCodes - 600 - 1.
            QCOMPARE(codes.count(QStringLiteral("I2051")), ErrorHandler::kMaxCodes - 601);
            QCOMPARE(codes.first(), QStringLiteral("W104"));
            QCOMPARE(codes.last(), QStringLiteral("E12"));
        }
        // E12 is never dropped, so the worst level stays severe.
        QCOMPARE(holder.WorstErrorLevel(), ErrorHandler::levelSevere);

        // Nothing but distinct codes: the oldest go.
        ErrorHandler distinct;
        // Adds C0 through C(kMaxCodes+49), none of them repeated.
        for (int i = 0; i < ErrorHandler::kMaxCodes + 50; ++i)
            distinct.AddError(QStringLiteral("C%1").arg(i));
        QCOMPARE(distinct.ErrorCodes().size(), ErrorHandler::kMaxCodes);
        QCOMPARE(distinct.ErrorCodes().first(), QStringLiteral("C%1").arg(ErrorHandler::kMaxCodes + 49));
        // The 50 oldest, C0 to C49, were dropped. The newest stays first.
        QCOMPARE(distinct.ErrorCodes().last(), QStringLiteral("C50"));
    }

    void severityByLength_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("icon");
        // The level equals the code length for lengths 3 to 5. Every other length, including
        // empty, gives 0 and no icon.
        QTest::newRow("3 severe") << "E12" << 3 << ":/Failure/schwer.png";
        QTest::newRow("4 medium") << "W104" << 4 << ":/Failure/mittel.png";
        QTest::newRow("5 info") << "I2051" << 5 << ":/Failure/info.png";
        QTest::newRow("2 none") << "E1" << 0 << "";
        QTest::newRow("6 none") << "I20511" << 0 << "";
        QTest::newRow("empty") << "" << 0 << "";
    }
    void severityByLength()
    {
        QFETCH(QString, code);
        QFETCH(int, level);
        QFETCH(QString, icon);
        QCOMPARE(ErrorHandler::SeverityLevel(code), level);
        QCOMPARE(ErrorHandler::SeverityIcon(level), icon);
        // The style is the icon's background-image rule, or empty when there is no icon.
        QCOMPARE(ErrorHandler::SeverityStyle(level),
                 icon.isEmpty() ? QString() : QStringLiteral("background-image: url(%1);").arg(icon));
    }

    void worstLevelWins_data()
    {
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<int>("worst");
        // The worst level is the smallest number. With no leveled code it is 10, above every real
        // level.
        QTest::newRow("none") << QStringList() << 10;
        QTest::newRow("info and medium") << QStringList({"I2051", "W104"}) << 4;
        QTest::newRow("plus severe") << QStringList({"I2051", "W104", "E12"}) << 3;
        // "X12345" has 6 characters and "" has 0, so neither has a level and the result stays 10.
        QTest::newRow("no level, empty code") << QStringList({"X12345", ""}) << 10;
    }
    void worstLevelWins()
    {
        QFETCH(QStringList, codes);
        QFETCH(int, worst);
        ErrorHandler holder;
        for (const QString& code : codes)
            holder.AddError(code);
        QCOMPARE(holder.WorstErrorLevel(), worst);
    }
};

QTEST_MAIN(TestErrorHandler)
#include "tst_errorhandler.moc"
