/*
 * Checks the conversion between Program objects and ProgramText's semicolon-separated transfer
 * text. Write is pinned to exact strings. A seeded set of programs must survive Write followed by
 * Read unchanged. Read is fed hand-made texts, and each result is compared through describe(), a
 * one-line summary of name, manufacturer, material, favourite, predry and rows. Rows are [rate,
 * temperature, hold]; the text carries kelvin and seconds, while the matrix holds celsius and
 * minutes.
 */
#include "program.h"
#include "programtext.h"
#include "testprograms.h"

#include <QRandomGenerator>
#include <QtTest>

#include <memory>

using fenra::GlobalElements::Program;
using fenra::GlobalElements::SegmentMatrix;
using fenra::GlobalElements::SegmentRow;
namespace ProgramText = fenra::GlobalElements::ProgramText;
using testenv::describe;
using testenv::QuietDebug;

namespace {

// Read hands back a new Program, and each caller here takes ownership through a unique_ptr.
Program* read(const QString& text) { return ProgramText::Read(text); }

// The characters the on-screen keyboard can type into a program name.
const QString keyboardChars =
    QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_-");

} // namespace

// The program transfer text: what the panel writes is read back as the same
// program, and what the furnace sends is read field by field.
class TestProgramText : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void writtenText();
    void roundTrip_data();
    void roundTrip();
    void fields_data();
    void fields();
    void unknownKeysAreLogged();
    void cleanMatrix();
};

void TestProgramText::writtenText()
{
    // Kelvin and seconds on the wire; an Argon program marks every segment.
    const Program zirkon(QStringLiteral("Speed"), QStringLiteral("Zirkon"), {{10, 900, 5}, {25, 1530, 120}},
                         QStringLiteral("user"), true);
    // Each row becomes a numbered [n] section: 900 + 273 gives 1173 K, 5 * 60 gives 300 s, and 120
    // minutes gives 7200. The metainfo fields come first, in a fixed order.
    QCOMPARE(ProgramText::Write(zirkon),
             QStringLiteral("[metainfo];name=Speed;manufacturer=user;material=Zirkon;favorite=true;"
                            "[1];rate=10;temp=1173;hold=300;[2];rate=25;temp=1803;hold=7200;"));
    // The same row with material Argon gains an argon=on line after its hold, and a false
    // favourite is written out, not left off.
    const Program argon(QStringLiteral("Arg"), QStringLiteral("Argon"), {{10, 900, 5}}, QStringLiteral("Acme"), false);
    QCOMPARE(ProgramText::Write(argon),
             QStringLiteral("[metainfo];name=Arg;manufacturer=Acme;material=Argon;favorite=false;"
                            "[1];rate=10;temp=1173;hold=300;argon=on;"));
}

void TestProgramText::roundTrip_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("material");
    QTest::addColumn<bool>("fav");
    QTest::addColumn<SegmentMatrix>("matrix");

    // At i = 9 these rows reach 118, 1490 and 999, still inside the ranges the random rows use.
    SegmentMatrix ten;
    for (quint32 i = 0; i < 10; ++i)
        ten.append({1 + i * 13, 50 + i * 160, i * 111});
    QTest::newRow("one row, lowest values") << "a" << "Zirkon" << false << SegmentMatrix{{1, 50, 0}};
    QTest::newRow("one row, highest values") << "Z" << "Zirkon" << true << SegmentMatrix{{120, 1650, 999}};
    QTest::newRow("ten rows") << "Ten_Rows-10" << "Zirkon" << false << ten;
    QTest::newRow("argon favourite") << "ArgonFav" << "Argon" << true << ten;
    QTest::newRow("argon one row") << "x_1" << "Argon" << false << SegmentMatrix{{7, 777, 77}};
    QTest::newRow("keyboard charset, 20 characters")
        << "AZaz09_-MixedName_19" << "Zirkon" << true << SegmentMatrix{{10, 900, 5}, {20, 1500, 120}};
    QTest::newRow("all keyboard characters, 40 characters") << "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-az"
                                                             << "Argon" << false << SegmentMatrix{{3, 60, 1}};
    QTest::newRow("digits only") << "1234" << "Zirkon" << false << SegmentMatrix{{50, 1000, 30}};
    QTest::newRow("hyphens and underscores") << "-_-" << "Zirkon" << true << SegmentMatrix{{9, 55, 998}};
    QTest::newRow("name like a keyword") << "default" << "Zirkon" << false << SegmentMatrix{{1, 51, 1}};
    QTest::newRow("maximum rate reported by the furnace")
        << "fast" << "Zirkon" << false << SegmentMatrix{{4000, 1650, 0}};

    // Programs as the editor makes them: names of keyboard characters, up to ten rows.
    QRandomGenerator rng(20240611);
    // The fixed seed gives the same 500 rows on every run, so a failing "random n" can be rerun.
    // Temperatures run from 50 to 50 + 1600, because Read never returns less than 50, so a lower
    // value could not survive the round trip.
    for (int n = 0; n < 500; ++n) {
        QString name;
        const int length = 1 + int(rng.bounded(40));
        for (int i = 0; i < length; ++i)
            name += keyboardChars.at(int(rng.bounded(keyboardChars.size())));
        SegmentMatrix matrix;
        const int rows = 1 + int(rng.bounded(10));
        for (int i = 0; i < rows; ++i)
            matrix.append({1 + rng.bounded(120u), 50 + rng.bounded(1601u), rng.bounded(1000u)});
        const QString material = rng.bounded(2) ? QStringLiteral("Argon") : QStringLiteral("Zirkon");
        QTest::addRow("random %d", n) << name << material << (rng.bounded(2) == 1) << matrix;
    }
}

void TestProgramText::roundTrip()
{
    QFETCH(QString, name);
    QFETCH(QString, material);
    QFETCH(bool, fav);
    QFETCH(SegmentMatrix, matrix);

    // quiet spans the whole round trip, since Argon rows write argon=on and reading that line
    // emits the debug message checked in unknownKeysAreLogged.
    QuietDebug quiet;
    const Program original(name, material, matrix, QStringLiteral("user"), fav);
    // Comparing describe() strings puts every field of both programs into the failure message.
    std::unique_ptr<Program> back(read(ProgramText::Write(original)));
    QCOMPARE(describe(*back), describe(original));
}

void TestProgramText::fields_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected"); // describe() of the received program

    // These are the values Read yields for fields the text leaves out; each case appends its own
    // rows part.
    const QString defaults = QStringLiteral("name=default manufacturer=user material= fav=0 predry=0 rows=");
    QTest::newRow("empty text") << "" << defaults + "[]";
    QTest::newRow("only separators") << ";;;" << defaults + "[]";
    // A single field already yields one zero row, unlike the two cases above, which give none.
    QTest::newRow("name only") << "name=Solo" << "name=Solo manufacturer=user material= fav=0 predry=0 rows=[0,0,0]";
    // A name ends at its first dot, and any value ends at a second '=', so material=x=y reads as
    // x.
    QTest::newRow("name up to first dot") << "name=Speed.hf;" << "name=Speed manufacturer=user material= fav=0 predry=0 rows=[0,0,0]";
    QTest::newRow("value up to second =") << "name=a=b;material=x=y" << "name=a manufacturer=user material=x fav=0 predry=0 rows=[0,0,0]";
    // Only lowercase true sets the favourite; True leaves it 0.
    QTest::newRow("favorite True") << "favorite=True" << defaults + "[0,0,0]";
    QTest::newRow("favorite true") << "favorite=true" << "name=default manufacturer=user material= fav=1 predry=0 rows=[0,0,0]";

    const QString head = defaults;
    // Each case is one rate-5 section with the given kelvin value. Reading subtracts 273 but never
    // goes below 50, so 1273 gives 1000, 324 gives 51, and 323 or anything lower, negative or not
    // numeric gives 50.
    auto temp = [&](const char* tag, const QString& kelvin, const QString& celsius) {
        QTest::newRow(tag) << "[1];rate=5;temp=" + kelvin << head + "[5," + celsius + ",0]";
    };
    temp("temp 1273", "1273", "1000");
    temp("temp 324", "324", "51");
    temp("temp 323", "323", "50");
    temp("temp 322", "322", "50");
    temp("temp 300", "300", "50");
    temp("temp 273", "273", "50");
    temp("temp 272 below 273", "272", "50");
    temp("temp 0", "0", "50");
    temp("temp negative", "-5", "50");
    temp("temp not a number", "warm", "50");

    // Hold seconds are divided by 60 and rounded down: 59 gives 0 minutes, 61 gives 1.
    QTest::newRow("hold 59") << "[1];rate=5;hold=59" << head + "[5,0,0]";
    QTest::newRow("hold 61") << "[1];rate=5;hold=61" << head + "[5,0,1]";
    QTest::newRow("hold not a number") << "[1];rate=5;hold=x" << head + "[5,0,0]";

    // Section numbers place the rows, so [3] leaves a zero row 2, which stays because a filled row
    // follows it.
    QTest::newRow("sections 1 and 3")
        << "[1];rate=5;temp=1273;hold=60;[3];rate=7;temp=1073;hold=120" << head + "[5,1000,1][0,0,0][7,800,2]";
    // A section without a rate that holds or has a target is a hold at that
    // temperature, as the furnace sends one; only rows with nothing in them
    // (the room left for segments) are trimmed.
    QTest::newRow("last section with rate 0 and a hold is a hold")
        << "[1];rate=5;temp=1273;hold=60;[2];rate=0;temp=1073;hold=120" << head + "[5,1000,1][0,800,2]";
    QTest::newRow("hold-only section, hold before temp")
        << "[1];rate=10;temp=1173;hold=0;[2];rate=0;hold=1800;temp=1173" << head + "[10,900,0][0,900,30]";
    QTest::newRow("rate 0 with only a hold") << "[1];rate=5;[2];rate=0;hold=600" << head + "[5,0,0][0,0,10]";
    QTest::newRow("rate 0 with only a target") << "[1];rate=5;[2];rate=0;temp=1073" << head + "[5,0,0][0,800,0]";
    // In section 2, 273 K reads as the floor 50, and [0,50,0] counts as empty just like [0,0,0],
    // so both trailing rows are trimmed.
    QTest::newRow("trailing empty sections are trimmed")
        << "[1];rate=5;temp=1273;hold=60;[2];rate=0;temp=273;hold=0;[3];rate=0;temp=0;hold=0"
        << head + "[5,1000,1]";
    QTest::newRow("rate not a number, nothing else, drops the row")
        << "[1];rate=5;[2];rate=fast" << head + "[5,0,0]";
    // 4294967296 does not fit in 32 bits, so the rate reads as 0 and the now empty row is trimmed.
    QTest::newRow("rate beyond 32 bits reads 0")
        << "[1];rate=5;[2];rate=4294967296" << head + "[5,0,0]";
    QTest::newRow("temp before rate in last section is kept")
        << "[1];rate=5;[2];temp=1073;hold=120;rate=9" << head + "[5,0,0][9,800,2]";
    QTest::newRow("temp before rate in inner section is kept")
        << "[2];rate=9;[1];temp=1073;rate=5" << head + "[5,800,0][9,0,0]";
    QTest::newRow("rate 0 in first section keeps one row")
        << "[1];rate=0;temp=1073;hold=120" << head + "[0,800,2]";
    QTest::newRow("order does not matter")
        << "[1];rate=5;temp=1273;hold=60;[metainfo];favorite=true;name=Late"
        << "name=Late manufacturer=user material= fav=1 predry=0 rows=[5,1000,1]";

    // Lines that have nowhere to go are ignored; the rest of the text still counts.
    QTest::newRow("segment field in metainfo") << "[metainfo];rate=5;temp=1273;name=M"
                                               << "name=M manufacturer=user material= fav=0 predry=0 rows=[0,0,0]";
    QTest::newRow("segment field before any header") << "rate=5;hold=600" << head + "[0,0,0]";
    // A header that is not a number, or is negative, names no usable section, so its fields are
    // dropped and only the one zero row remains.
    QTest::newRow("header not a number is section 0") << "[x];rate=5" << head + "[0,0,0]";
    QTest::newRow("negative section") << "[-3];rate=5" << head + "[0,0,0]";
    QTest::newRow("line without =") << "garbage;[1];rate" << head + "[0,0,0]";
    QTest::newRow("keys are case-sensitive") << "Name=Upper;[1];Rate=5" << head + "[0,0,0]";
    // A section far above 100 is skipped instead of grown into, and row 1 from the later header is
    // still read.
    QTest::newRow("huge section is ignored, quickly")
        << "[2000000000];rate=5;temp=1273;hold=60;[1];rate=3" << head + "[3,0,0]";
    QTest::newRow("section 101 is ignored") << "[101];rate=5" << head + "[0,0,0]";
}

void TestProgramText::fields()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    // Read must return a program even for empty or malformed text; QVERIFY stops the case before a
    // null would be dereferenced.
    std::unique_ptr<Program> p(read(text));
    QVERIFY(p);
    QCOMPARE(describe(*p), expected);
}

void TestProgramText::unknownKeysAreLogged()
{
    // ignoreMessage both hides this exact debug message and fails the test if it never appears;
    // the argon=on line is the only unrecognised line here.
    QTest::ignoreMessage(QtDebugMsg, "on nicht erkannt oder nicht relevant");
    std::unique_ptr<Program> p(read(QStringLiteral("[1];rate=5;temp=1273;hold=60;argon=on;")));
    QCOMPARE(*p->GetMatrix(), (SegmentMatrix{{5, 1000, 1}}));

    // Segment 100 is still taken, so a long program keeps all its rows.
    std::unique_ptr<Program> longest(read(QStringLiteral("[100];rate=1;temp=323;hold=0")));
    // Rows 1 to 99 are zero but stay, because they come before a filled row; 323 K reads as 50.
    QCOMPARE(longest->GetMatrix()->size(), 100);
    QCOMPARE(longest->GetMatrix()->last(), (QList<quint32>{1, 50, 0}));
}

void TestProgramText::cleanMatrix()
{
    // CleanMatrix works in place and drops only trailing rows with no rate and no hold whose
    // temperature is 0 or 50, or that hold no values at all; the inner [0,0,0] survives.
    SegmentMatrix m{{5, 1, 1}, {0, 0, 0}, {6, 2, 2}, {0, 50, 0}, {0, 0, 0}, {}};
    ProgramText::CleanMatrix(m);
    QCOMPARE(m, (SegmentMatrix{{5, 1, 1}, {0, 0, 0}, {6, 2, 2}}));
    // A hold without a rate stays, and so does a target without a rate.
    for (const SegmentRow& kept : {SegmentRow{0, 900, 30}, SegmentRow{0, 0, 1}, SegmentRow{0, 51, 0}}) {
        SegmentMatrix hold{{10, 900, 0}, kept, {0, 0, 0}};
        ProgramText::CleanMatrix(hold);
        QCOMPARE(hold, (SegmentMatrix{{10, 900, 0}, kept}));
    }
    SegmentMatrix zeros{{0, 7, 7}, {0, 0, 0}};
    ProgramText::CleanMatrix(zeros);
    QCOMPARE(zeros, (SegmentMatrix{{0, 7, 7}})); // the first row always stays
    // An empty matrix stays empty; no first row is added to keep.
    SegmentMatrix empty;
    ProgramText::CleanMatrix(empty);
    QVERIFY(empty.isEmpty());
}

// The test runs without a GUI application object, since nothing here needs widgets.
QTEST_GUILESS_MAIN(TestProgramText)
#include "tst_programtext.moc"
