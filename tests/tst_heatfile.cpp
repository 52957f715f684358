/*
 * Tests how the message handler turns a received program text into a Program and passes it on. A
 * received text yields SignalHeatfileReceived with a new Program, then SignalSetProgToFav with its
 * favourite flag and the same pointer, and whoever is connected takes ownership. Receiver collects
 * those programs in order and logs the signals; the second case drives the handler through
 * ParseMessage's "heatfile==" item; the last wires a program store to the handler so that a
 * request the store sends out is fed back as if the furnace had echoed it.
 */
#include "message_handler.h"
#include "program.h"
#include "program_handler.h"
#include "testprograms.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>
#include <vector>

using fenra::Communication::MessageHandler;
using fenra::GlobalElements::Program;
using fenra::GlobalElements::SegmentMatrix;
using Store = fenra::ProgramHandler::ProgramHandler;
using testenv::describe;
using testenv::QuietDebug;

namespace {

// Receives program texts with a message handler and keeps every program it
// hands over (the handler gives them away; here the test frees them).
struct Receiver
{
    // Holds received programs in arrival order, so back() is always the newest.
    MessageHandler handler;
    std::vector<std::unique_ptr<Program>> programs;
    QStringList events; // signal order

    Receiver()
    {
        // Ownership is taken at once, so the favourite handler below can compare its pointer with
        // programs.back().
        QObject::connect(&handler, &MessageHandler::SignalHeatfileReceived, [this](Program* p) {
            programs.emplace_back(p);
            events << QStringLiteral("received");
        });
        QObject::connect(&handler, &MessageHandler::SignalSetProgToFav, [this](bool fav, Program* p) {
            // Logged as "fav:<flag>:<same>", both booleans printed as 1 or 0; the second is 1 when
            // the pointer is the program just received.
            events << QStringLiteral("fav:%1:%2").arg(fav).arg(p == programs.back().get());
        });
    }

    Program* receive(const QString& text)
    {
        handler.HandleRecvHeatfile(text);
        // Returns the newest program, which is from an earlier call if this text produced none, or
        // null if none was ever received.
        return programs.empty() ? nullptr : programs.back().get();
    }
};

} // namespace

// The handler's side of a received program (the text itself: tst_programtext).
class TestHeatfile : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Program* must be a registered meta type for QSignalSpy to record it and for
    // value<Program*>() to read it back.
    void initTestCase() { qRegisterMetaType<Program*>(); }
    void workedExample();
    void receivedThroughMessageItem();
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
    // Rates stay as given; the expected temps are the sent ones less 273 (1273 gives 1000) and the
    // holds divided by 60 (7200 gives 120).
    QCOMPARE(*p->GetMatrix(), (SegmentMatrix{{10, 1000, 5}, {20, 1500, 120}}));
    // First handed to the store, then its favourite state, same object.
    QCOMPARE(r.events, (QStringList{"received", "fav:1:1"}));
}

void TestHeatfile::receivedThroughMessageItem()
{
    MessageHandler handler;
    QSignalSpy received(&handler, &MessageHandler::SignalHeatfileReceived);
    QSignalSpy fav(&handler, &MessageHandler::SignalSetProgToFav);
    // A segment with only a rate leaves temp and hold at 0.
    QVERIFY(handler.ParseMessage(QStringLiteral("heatfile==[metainfo];name=Item;favorite=false;[1];rate=4;")));
    // Even an empty item yields a program, named "default", and a favourite signal.
    QVERIFY(handler.ParseMessage(QStringLiteral("heatfile==")));
    QCOMPARE(received.count(), 2);
    QCOMPARE(fav.count(), 2);
    // Neither spy owns the programs; these unique_ptrs free them.
    std::unique_ptr<Program> first(received.at(0).at(0).value<Program*>());
    std::unique_ptr<Program> second(received.at(1).at(0).value<Program*>());
    QCOMPARE(first->GetName(), QStringLiteral("Item"));
    QCOMPARE(*first->GetMatrix(), (SegmentMatrix{{4, 0, 0}}));
    QCOMPARE(fav.at(0).at(0).toBool(), false);
    QCOMPARE(fav.at(0).at(1).value<Program*>(), first.get());
    QCOMPARE(second->GetName(), QStringLiteral("default"));
    QVERIFY(handler.Requests().isEmpty()); // nothing is asked of the furnace
}

void TestHeatfile::roundTripThroughStoreReplacesProgram()
{
    // The furnace echoes a saved favourite: the store ends with one program of
    // that name, equal to what was saved, and still a favourite.
    QuietDebug quiet;
    Store store;
    MessageHandler handler;
    // The store's outgoing programs become handler requests, and the handler's received programs
    // and favourite flags go back into the store.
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
    // By this point the store has sent two requests; the last one is taken below as the furnace's
    // echo.
    QCOMPARE(handler.Requests().size(), 2);

    // Strips the 10-character "heatfile==" prefix so the rest is the bare program text the handler
    // parses.
    const QString echoed = handler.Requests().last().mid(int(qstrlen("heatfile==")));
    handler.HandleRecvHeatfile(echoed);
    // The echoed copy replaces the existing "Mine" rather than adding a second one.
    QCOMPARE(store.GetProgramList()->size(), 1);
    Program* live = store.GetProgramByName(QStringLiteral("Mine"));
    // The live program is a new object built from the echo, equal in content to the last one
    // saved.
    QVERIFY(live != changed);
    QCOMPARE(describe(*live), describe(*changed));
    // The echo's favourite flag keeps the replacement in the favourite index.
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
