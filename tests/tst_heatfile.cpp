#include "message_handler.h"
#include "program.h"
#include "program_handler.h"

#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QtTest>

#include <memory>
#include <vector>

using fenra::Communication::MessageHandler;
using fenra::GlobalElements::Program;
using fenra::GlobalElements::SegmentMatrix;
using Store = fenra::ProgramHandler::ProgramHandler;

namespace {

// Receives program texts with a message handler and keeps every program it
// hands over (the handler gives them away; here the test frees them).
struct Receiver
{
    MessageHandler handler;
    std::vector<std::unique_ptr<Program>> programs;
    QStringList events; // signal order

    Receiver()
    {
        QObject::connect(&handler, &MessageHandler::SignalHeatfileReceived, [this](Program* p) {
            programs.emplace_back(p);
            events << QStringLiteral("received");
        });
        QObject::connect(&handler, &MessageHandler::SignalSetProgToFav, [this](bool fav, Program* p) {
            events << QStringLiteral("fav:%1:%2").arg(fav).arg(p == programs.back().get());
        });
    }

    Program* receive(const QString& text)
    {
        handler.HandleRecvHeatfile(text);
        return programs.empty() ? nullptr : programs.back().get();
    }
};

QString describe(const Program& p)
{
    QString out = QStringLiteral("name=%1 manufacturer=%2 material=%3 fav=%4 predry=%5 rows=")
                      .arg(p.GetName(), p.GetManufacturer(), p.GetMaterial())
                      .arg(p.IsFav())
                      .arg(p.GetPreDryInfo());
    for (const auto& row : *p.GetMatrix()) {
        QStringList values;
        for (quint32 v : row)
            values << QString::number(v);
        out += QLatin1Char('[') + values.join(QLatin1Char(',')) + QLatin1Char(']');
    }
    return out;
}

// Silences the "argon" log lines of Argon programs while many are parsed.
struct QuietDebug
{
    QuietDebug() { QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false")); }
    ~QuietDebug() { QLoggingCategory::setFilterRules(QString()); }
};

// The characters the on-screen keyboard can type into a program name.
const QString keyboardChars =
    QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_-");

} // namespace

class TestHeatfile : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { qRegisterMetaType<Program*>(); }
    void workedExample();
    void fields_data();
    void fields();
    void unknownKeysAreLogged();
    void receivedThroughMessageItem();
    void cleanMatrix();
    void roundTrip_data();
    void roundTrip();
    void roundTripRandomEditorPrograms();
    void roundTripThroughStoreReplacesProgram();
};

void TestHeatfile::workedExample()
{
    Receiver r;
    Program* p = r.receive(QStringLiteral("[metainfo];name=Test;manufacturer=Acme;material=Zirkon;favorite=true;"
                                          "[1];rate=10;temp=1273;hold=300;[2];rate=20;temp=1773;hold=7200;"));
    QVERIFY(p);
    QCOMPARE(p->GetName(), QStringLiteral("Test"));
    QCOMPARE(p->GetManufacturer(), QStringLiteral("Acme"));
    QCOMPARE(p->GetMaterial(), QStringLiteral("Zirkon"));
    QVERIFY(p->IsFav());
    QVERIFY(!p->GetPreDryInfo());
    QCOMPARE(*p->GetMatrix(), (SegmentMatrix{{10, 1000, 5}, {20, 1500, 120}}));
    // First handed to the store, then its favourite state, same object.
    QCOMPARE(r.events, (QStringList{"received", "fav:1:1"}));
}

void TestHeatfile::fields_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected"); // describe() of the received program

    const QString defaults = QStringLiteral("name=default manufacturer=user material= fav=0 predry=0 rows=");
    QTest::newRow("empty text") << "" << defaults + "[]";
    QTest::newRow("only separators") << ";;;" << defaults + "[]";
    QTest::newRow("name only") << "name=Solo" << "name=Solo manufacturer=user material= fav=0 predry=0 rows=[0,0,0]";
    QTest::newRow("name up to first dot") << "name=Speed.hf;" << "name=Speed manufacturer=user material= fav=0 predry=0 rows=[0,0,0]";
    QTest::newRow("value up to second =") << "name=a=b;material=x=y" << "name=a manufacturer=user material=x fav=0 predry=0 rows=[0,0,0]";
    QTest::newRow("favorite True") << "favorite=True" << defaults + "[0,0,0]";
    QTest::newRow("favorite true") << "favorite=true" << "name=default manufacturer=user material= fav=1 predry=0 rows=[0,0,0]";

    const QString head = defaults;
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

    QTest::newRow("hold 59") << "[1];rate=5;hold=59" << head + "[5,0,0]";
    QTest::newRow("hold 61") << "[1];rate=5;hold=61" << head + "[5,0,1]";
    QTest::newRow("hold not a number") << "[1];rate=5;hold=x" << head + "[5,0,0]";

    QTest::newRow("sections 1 and 3")
        << "[1];rate=5;temp=1273;hold=60;[3];rate=7;temp=1073;hold=120" << head + "[5,1000,1][0,0,0][7,800,2]";
    QTest::newRow("last section with rate 0 dropped")
        << "[1];rate=5;temp=1273;hold=60;[2];rate=0;temp=1073;hold=120" << head + "[5,1000,1]";
    QTest::newRow("rate not a number drops the row")
        << "[1];rate=5;[2];rate=fast;temp=1073" << head + "[5,0,0]";
    QTest::newRow("rate beyond 32 bits reads 0")
        << "[1];rate=5;[2];rate=4294967296" << head + "[5,0,0]";
    QTest::newRow("temp before rate in last section is lost")
        << "[1];rate=5;[2];temp=1073;hold=120;rate=9" << head + "[5,0,0][9,0,0]";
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
    QTest::newRow("header not a number is section 0") << "[x];rate=5" << head + "[0,0,0]";
    QTest::newRow("negative section") << "[-3];rate=5" << head + "[0,0,0]";
    QTest::newRow("line without =") << "garbage;[1];rate" << head + "[0,0,0]";
    QTest::newRow("keys are case-sensitive") << "Name=Upper;[1];Rate=5" << head + "[0,0,0]";
    QTest::newRow("huge section is ignored, quickly")
        << "[2000000000];rate=5;temp=1273;hold=60;[1];rate=3" << head + "[3,0,0]";
    QTest::newRow("section 101 is ignored") << "[101];rate=5" << head + "[0,0,0]";
}

void TestHeatfile::fields()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    Receiver r;
    Program* p = r.receive(text);
    QVERIFY(p);
    QCOMPARE(describe(*p), expected);
    QCOMPARE(r.programs.size(), size_t(1));
    QCOMPARE(r.events.size(), 2);
}

void TestHeatfile::unknownKeysAreLogged()
{
    Receiver r;
    QTest::ignoreMessage(QtDebugMsg, "on nicht erkannt oder nicht relevant");
    Program* p = r.receive(QStringLiteral("[1];rate=5;temp=1273;hold=60;argon=on;"));
    QCOMPARE(*p->GetMatrix(), (SegmentMatrix{{5, 1000, 1}}));

    // Segment 100 is still taken, so a long program keeps all its rows.
    Program* longest = r.receive(QStringLiteral("[100];rate=1;temp=323;hold=0"));
    QCOMPARE(longest->GetMatrix()->size(), 100);
    QCOMPARE(longest->GetMatrix()->last(), (QList<quint32>{1, 50, 0}));
}

void TestHeatfile::receivedThroughMessageItem()
{
    MessageHandler handler;
    QSignalSpy received(&handler, &MessageHandler::SignalHeatfileReceived);
    QSignalSpy fav(&handler, &MessageHandler::SignalSetProgToFav);
    QVERIFY(handler.ParseMessage(QStringLiteral("heatfile==[metainfo];name=Item;favorite=false;[1];rate=4;")));
    QVERIFY(handler.ParseMessage(QStringLiteral("heatfile==")));
    QCOMPARE(received.count(), 2);
    QCOMPARE(fav.count(), 2);
    std::unique_ptr<Program> first(received.at(0).at(0).value<Program*>());
    std::unique_ptr<Program> second(received.at(1).at(0).value<Program*>());
    QCOMPARE(first->GetName(), QStringLiteral("Item"));
    QCOMPARE(*first->GetMatrix(), (SegmentMatrix{{4, 0, 0}}));
    QCOMPARE(fav.at(0).at(0).toBool(), false);
    QCOMPARE(fav.at(0).at(1).value<Program*>(), first.get());
    QCOMPARE(second->GetName(), QStringLiteral("default"));
    QVERIFY(handler.Requests().isEmpty()); // nothing is asked of the furnace
}

void TestHeatfile::cleanMatrix()
{
    SegmentMatrix m{{5, 1, 1}, {0, 0, 0}, {6, 2, 2}, {0, 9, 9}, {}};
    MessageHandler::CleanMatrix(m);
    QCOMPARE(m, (SegmentMatrix{{5, 1, 1}, {0, 0, 0}, {6, 2, 2}}));
    SegmentMatrix zeros{{0, 7, 7}, {0, 0, 0}};
    MessageHandler::CleanMatrix(zeros);
    QCOMPARE(zeros, (SegmentMatrix{{0, 7, 7}})); // the first row always stays
    SegmentMatrix empty;
    MessageHandler::CleanMatrix(empty);
    QVERIFY(empty.isEmpty());
}

void TestHeatfile::roundTrip_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("material");
    QTest::addColumn<bool>("fav");
    QTest::addColumn<SegmentMatrix>("matrix");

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
}

void TestHeatfile::roundTrip()
{
    QFETCH(QString, name);
    QFETCH(QString, material);
    QFETCH(bool, fav);
    QFETCH(SegmentMatrix, matrix);

    QuietDebug quiet;
    Store store;
    QSignalSpy sent(&store, &Store::SignalSendProgToOVC);
    Receiver r;
    for (bool change : {false, true}) {
        Program original(name, material, matrix, QStringLiteral("user"), fav);
        if (change)
            store.SetChangeInProcess();
        store.ParseProgToString(&original);
        QString text = sent.takeLast().at(0).toString();
        const QString keyword = change ? QStringLiteral("hpchange==") : QStringLiteral("heatfile==");
        QVERIFY(text.startsWith(keyword));
        text.remove(0, keyword.size());

        Program* back = r.receive(text);
        QCOMPARE(describe(*back), describe(original));
    }
}

void TestHeatfile::roundTripRandomEditorPrograms()
{
    QuietDebug quiet;
    QRandomGenerator rng(20240611);
    Store store;
    QSignalSpy sent(&store, &Store::SignalSendProgToOVC);
    Receiver r;
    for (int n = 0; n < 500; ++n) {
        QString name;
        const int length = 1 + int(rng.bounded(40));
        for (int i = 0; i < length; ++i)
            name += keyboardChars.at(int(rng.bounded(keyboardChars.size())));
        SegmentMatrix matrix;
        const int rows = 1 + int(rng.bounded(10));
        for (int i = 0; i < rows; ++i)
            matrix.append({1 + rng.bounded(120u), 50 + rng.bounded(1601u), rng.bounded(1000u)});
        Program original(name, rng.bounded(2) ? QStringLiteral("Argon") : QStringLiteral("Zirkon"), matrix,
                         QStringLiteral("user"), rng.bounded(2) == 1);

        store.ParseProgToString(&original);
        const QString text = sent.takeLast().at(0).toString().mid(int(qstrlen("heatfile==")));
        Program* back = r.receive(text);
        QCOMPARE(describe(*back), describe(original));
    }
}

void TestHeatfile::roundTripThroughStoreReplacesProgram()
{
    // The furnace echoes a saved favourite: the store ends with one program of
    // that name, equal to what was saved, and still a favourite.
    QuietDebug quiet;
    Store store;
    MessageHandler handler;
    QObject::connect(&store, &Store::SignalSendProgToOVC, &handler, &MessageHandler::SetRequest);
    QObject::connect(&handler, &MessageHandler::SignalHeatfileReceived, &store, &Store::Slot_AddReceivedProgram);
    QObject::connect(&handler, &MessageHandler::SignalSetProgToFav, &store, [&store](bool fav, Program* p) {
        if (fav)
            store.Slot_SetProgramToFav(p);
        else
            store.Slot_DeleteProgramFromFavoriteList(p);
    });

    auto* saved = new Program(QStringLiteral("Mine"), QStringLiteral("Argon"), {{10, 900, 5}, {20, 1500, 120}},
                              QStringLiteral("user"), false);
    store.Slot_AddProgramToList(saved);
    store.Slot_SetProgramToFav(saved);
    store.SetChangeActive();
    auto* changed = new Program(QStringLiteral("Mine"), QStringLiteral("Argon"), {{15, 950, 6}},
                                QStringLiteral("user"), false);
    store.Slot_AddProgramToList(changed);
    QCOMPARE(handler.Requests().size(), 2);

    const QString echoed = handler.Requests().last().mid(int(qstrlen("heatfile==")));
    handler.HandleRecvHeatfile(echoed);
    QCOMPARE(store.GetProgramList()->size(), 1);
    Program* live = store.GetProgramByName(QStringLiteral("Mine"));
    QVERIFY(live != changed);
    QCOMPARE(describe(*live), describe(*changed));
    QCOMPARE(store.FavoriteIndex(), QList<Program*>{live});

    // Un-favouriting and deleting the echoed program leave nothing behind.
    store.Slot_DeleteProgramFromFavoriteList(live);
    QVERIFY(store.FavoriteIndex().isEmpty());
    store.Slot_DeleteProgramFromList(QStringLiteral("Mine"));
    QVERIFY(store.GetProgramList()->isEmpty());
    QCOMPARE(store.RetiredPrograms().size(), 2); // saved and changed, freed with the store
}

QTEST_GUILESS_MAIN(TestHeatfile)
#include "tst_heatfile.moc"
