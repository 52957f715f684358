/*
 * Tests the Program value type and the Units temperature conversions with Qt Test. The Program
 * tests check that constructor arguments reach the right getters, that copies are independent, and
 * that the matrix pointer stays valid across edits. The conversion tests are data tables of
 * Celsius and Fahrenheit pairs, plus a loop that sends every Celsius value from 0 to 1650 through
 * both editor conversions.
 */
#include "program.h"

#include <QtTest>

using fenra::GlobalElements::Program;
using fenra::GlobalElements::SegmentMatrix;
namespace Units = fenra::GlobalElements::Units;

class TestProgram : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void constructorKeepsArgumentOrder();
    void matrixIsLiveAndNeverMissing();
    void editorConversion_data();
    void editorConversion();
    void editorRoundTripKeepsEveryCelsiusValue();
    void displayConversion_data();
    void displayConversion();
    void displayBackToCelsiusTruncates();
};

void TestProgram::constructorKeepsArgumentOrder()
{
    // The arguments are name, material, matrix, manufacturer and favourite flag, in that order;
    // pre-dry has no constructor argument and is expected to start false.
    Program p(QStringLiteral("Speed"), QStringLiteral("Argon"), SegmentMatrix{{10, 900, 5}},
              QStringLiteral("service"), true);
    QCOMPARE(p.GetName(), QStringLiteral("Speed"));
    QCOMPARE(p.GetMaterial(), QStringLiteral("Argon"));
    QCOMPARE(p.GetManufacturer(), QStringLiteral("service"));
    QVERIFY(p.IsFav());
    QVERIFY(!p.GetPreDryInfo());
    QCOMPARE(*p.GetMatrix(), (SegmentMatrix{{10, 900, 5}}));

    p.SetPreDry(true);
    QVERIFY(p.GetPreDryInfo());
    Program copy(p); // plain value copy
    copy.SetName(QStringLiteral("Other"));
    QCOMPARE(p.GetName(), QStringLiteral("Speed"));
}

void TestProgram::matrixIsLiveAndNeverMissing()
{
    Program p(QStringLiteral("E"), QString(), SegmentMatrix{}, QStringLiteral("user"), false);
    QVERIFY(!p.GetPreDryInfo());
    QVERIFY(p.GetMatrix() != nullptr);
    QVERIFY(p.GetMatrix()->isEmpty());

    SegmentMatrix* m = p.GetMatrix();
    m->append({20, 1500, 120}); // callers may edit in place
    QCOMPARE(p.GetMatrix()->size(), 1);
    p.SetMatrix({{1, 50, 0}, {2, 60, 1}});
    QCOMPARE(m, p.GetMatrix()); // the pointer stays valid
    QCOMPARE(m->size(), 2);
}

void TestProgram::editorConversion_data()
{
    QTest::addColumn<bool>("toFahrenheit");
    QTest::addColumn<quint32>("in");
    QTest::addColumn<quint32>("out");
    // Editor to Fahrenheit: 50 C gives 50*9/5+32 = 122, and 1650 C gives 2970+32 = 3002.
    QTest::newRow("0 C") << true << 0u << 32u;
    QTest::newRow("50 C") << true << 50u << 122u;
    QTest::newRow("1650 C") << true << 1650u << 3002u;
    // Editor to Celsius: below 32 F the unsigned result is expected to clamp at 0 rather than
    // wrap; 33 F gives 1*5/9 ≈ 0.56, rounded to 1; 100 F gives 68*5/9 ≈ 37.8, rounded to 38.
    QTest::newRow("0 F saturates") << false << 0u << 0u;
    QTest::newRow("31 F saturates") << false << 31u << 0u;
    QTest::newRow("33 F rounds up") << false << 33u << 1u;
    QTest::newRow("100 F rounds up") << false << 100u << 38u;
    QTest::newRow("3002 F") << false << 3002u << 1650u;
}

void TestProgram::editorConversion()
{
    QFETCH(bool, toFahrenheit);
    QFETCH(quint32, in);
    QFETCH(quint32, out);
    QCOMPARE(toFahrenheit ? Units::EditorToFahrenheit(in) : Units::EditorToCelsius(in), out);
}

void TestProgram::editorRoundTripKeepsEveryCelsiusValue()
{
    // Every Celsius value must come back unchanged, so a value edited in Fahrenheit never drifts.
    for (quint32 c = 0; c <= 1650; ++c)
        QCOMPARE(Units::EditorToCelsius(Units::EditorToFahrenheit(c)), c);
}

void TestProgram::displayConversion_data()
{
    QTest::addColumn<quint32>("celsius");
    QTest::addColumn<quint32>("fahrenheit");
    // Display conversion truncates instead of rounding: 350 C gives exactly 662, while 1 C gives
    // 33.8, expected as 33.
    QTest::newRow("350") << 350u << 662u;
    QTest::newRow("2100") << 2100u << 3812u;
    QTest::newRow("1 truncates 33.8") << 1u << 33u;
    QTest::newRow("0") << 0u << 32u;
}

void TestProgram::displayConversion()
{
    QFETCH(quint32, celsius);
    QFETCH(quint32, fahrenheit);
    QCOMPARE(Units::DisplayToFahrenheit(celsius), fahrenheit);
}

void TestProgram::displayBackToCelsiusTruncates()
{
    QCOMPARE(Units::DisplayToCelsius(662), 350);
    QCOMPARE(Units::DisplayToCelsius(100), 37); // 37.7 truncated
    QCOMPARE(Units::DisplayToCelsius(0), -17);  // toward zero, signed
}

QTEST_GUILESS_MAIN(TestProgram)
#include "tst_program.moc"
