/*
 * Exercises the program store through its slots, its query methods and its three signals. Each
 * test builds a Fixture that holds a store and spies on the signals that send text to the furnace,
 * request a deletion and show a program. The test then reads the outcome from those spies, the
 * live list, the favourite index and the list of retired programs. Heap programs that the store
 * accepts become the store's. Refused ones stay with the caller, so those are held in
 * QScopedPointer. The cases cover the generated text, saving and replacing under a taken name,
 * protected manufacturers, favourites following replacements, deletion requests, filtered lists
 * and the resend counter.
 */
#include "program_handler.h"

#include <QScopedPointer>
#include <QSignalSpy>
#include <QtTest>

using fenra::GlobalElements::Program;
using fenra::GlobalElements::SegmentMatrix;
using Store = fenra::ProgramHandler::ProgramHandler;

namespace {

// The defaults (manufacturer "user", material "Zirkon", one row) let each test name only what it
// changes; the caller owns the result until the store accepts it.
Program* makeProgram(const QString& name, const QString& manufacturer = QStringLiteral("user"),
                     const QString& material = QStringLiteral("Zirkon"), SegmentMatrix matrix = {{10, 900, 5}},
                     bool fav = false)
{
    return new Program(name, material, std::move(matrix), manufacturer, fav);
}

// A store with spies on its three signals. The live programs are not freed by the
// store itself, so the fixture frees them at the end.
struct Fixture
{
    // The store is declared before the spies, so they connect to a constructed store and are
    // destroyed before it.
    Store store;
    // Records each text sent to the furnace; argument 0 is the full text, such as
    // "heatfile==[metainfo];…".
    QSignalSpy sent{&store, &Store::SignalSendProgToOVC};
    // Records requests such as "hpdelete==A" made when a program is deleted.
    QSignalSpy requests{&store, &Store::SignalAddToRequest};
    // Records the Program* the store asks to show after an accepted save.
    QSignalSpy shown{&store, &Store::SignalShowProg};

    // Frees only the programs still in the live list; refused programs are freed by the tests'
    // scoped pointers.
    ~Fixture() { qDeleteAll(*store.GetProgramList()); }

    QStringList names() const
    {
        QStringList out;
        // const_cast lets this const helper call GetProgramList on the store.
        for (Program* p : *const_cast<Store&>(store).GetProgramList())
            out << p->GetName();
        return out;
    }
    static QStringList names(QList<Program*>* list)
    {
        // Query results are new lists owned by the caller; the scoped pointer frees the list after
        // reading, but not the programs it points to.
        QScopedPointer<QList<Program*>> owned(list);
        QStringList out;
        for (Program* p : *list)
            out << p->GetName();
        return out;
    }
};

} // namespace

class TestProgramHandler : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Registering Program* lets QSignalSpy record the show signal's argument and lets
    // value<Program*>() read it back.
    void initTestCase() { qRegisterMetaType<Program*>(); }
    void programText_data();
    void programText();
    void changeInProcessKeywordIsUsedOnce();
    void newProgramIsStoredSentAndShown();
    void saveUnderExistingNameIsRefused();
    void fixedAndServiceProgramsAreNeverReplaced();
    void editorSaveSaysWhy_data();
    void editorSaveSaysWhy();
    void changeReplacesAndKeepsFavourite();
    void changedFavouriteCanBeUnfavouritedAndDeleted();
    void receivedReplacementKeepsFavouritesIndexLive();
    void replacedProgramsStayAlive();
    void deleteRemovesFavouriteAndSendsOneRequest();
    void deleteUnknownNameSendsNothing();
    void favouriteIndexHoldsOneEntryPerName();
    void listQueries();
    void resendCheck();
};

void TestProgramHandler::programText_data()
{
    QTest::addColumn<QString>("material");
    QTest::addColumn<bool>("fav");
    QTest::addColumn<SegmentMatrix>("matrix");
    QTest::addColumn<QString>("expected");

    // Traced text: the metainfo fields come first, then one block per row numbered from 1; temp is
    // the Celsius value plus 273 (900 → 1173), hold is multiplied by 60 (5 → 300, 120 → 7200), and
    // rate passes through unchanged.
    QTest::newRow("worked example")
        << "Zirkon" << false << SegmentMatrix{{10, 900, 5}, {20, 1500, 120}}
        << "heatfile==[metainfo];name=Test;manufacturer=user;material=Zirkon;favorite=false;"
           "[1];rate=10;temp=1173;hold=300;[2];rate=20;temp=1773;hold=7200;";
    // Only the material spelled exactly "Argon" adds argon=on to every row, as the lower-case row
    // below shows.
    QTest::newRow("argon, three rows")
        << "Argon" << true << SegmentMatrix{{10, 900, 5}, {20, 1500, 120}, {5, 50, 0}}
        << "heatfile==[metainfo];name=Test;manufacturer=user;material=Argon;favorite=true;"
           "[1];rate=10;temp=1173;hold=300;argon=on;[2];rate=20;temp=1773;hold=7200;argon=on;"
           "[3];rate=5;temp=323;hold=0;argon=on;";
    QTest::newRow("lower-case argon is no argon")
        << "argon" << false << SegmentMatrix{{10, 900, 5}}
        << "heatfile==[metainfo];name=Test;manufacturer=user;material=argon;favorite=false;"
           "[1];rate=10;temp=1173;hold=300;";
    // A zero temperature still gets the offset: 0 + 273 = 273.
    QTest::newRow("zero row")
        << "Zirkon" << false << SegmentMatrix{{0, 0, 0}}
        << "heatfile==[metainfo];name=Test;manufacturer=user;material=Zirkon;favorite=false;"
           "[1];rate=0;temp=273;hold=0;";
    // A received empty program has one empty row; it is written as zeros, not read out of bounds.
    QTest::newRow("empty row")
        << "" << false << SegmentMatrix{{}}
        << "heatfile==[metainfo];name=Test;manufacturer=user;material=;favorite=false;"
           "[1];rate=0;temp=273;hold=0;";
    // With no rows, only the metainfo section is written.
    QTest::newRow("no rows")
        << "Zirkon" << false << SegmentMatrix{}
        << "heatfile==[metainfo];name=Test;manufacturer=user;material=Zirkon;favorite=false;";
    // Ten rows check that the block number grows past one digit; the last row gives 1650+273 =
    // 1923 and 999*60 = 59940.
    QTest::newRow("ten rows, two-digit header")
        << "Zirkon" << false
        << SegmentMatrix{{1, 50, 0}, {1, 50, 0}, {1, 50, 0}, {1, 50, 0}, {1, 50, 0},
                         {1, 50, 0}, {1, 50, 0}, {1, 50, 0}, {1, 50, 0}, {120, 1650, 999}}
        << "heatfile==[metainfo];name=Test;manufacturer=user;material=Zirkon;favorite=false;"
           "[1];rate=1;temp=323;hold=0;[2];rate=1;temp=323;hold=0;[3];rate=1;temp=323;hold=0;"
           "[4];rate=1;temp=323;hold=0;[5];rate=1;temp=323;hold=0;[6];rate=1;temp=323;hold=0;"
           "[7];rate=1;temp=323;hold=0;[8];rate=1;temp=323;hold=0;[9];rate=1;temp=323;hold=0;"
           "[10];rate=120;temp=1923;hold=59940;";
}

void TestProgramHandler::programText()
{
    QFETCH(QString, material);
    QFETCH(bool, fav);
    QFETCH(SegmentMatrix, matrix);
    QFETCH(QString, expected);

    Fixture f;
    Program p(QStringLiteral("Test"), material, matrix, QStringLiteral("user"), fav);
    f.store.ParseProgToString(&p);
    QCOMPARE(f.sent.count(), 1);
    QCOMPARE(f.sent.at(0).at(0).toString(), expected);
    QCOMPARE(f.requests.count(), 0);
}

void TestProgramHandler::changeInProcessKeywordIsUsedOnce()
{
    Fixture f;
    Program p(QStringLiteral("Run"), QStringLiteral("Zirkon"), {{10, 900, 5}}, QStringLiteral("user"), false);
    // The in-process mark makes the next text start with "hpchange==" instead of "heatfile==";
    // that one send uses up the mark, so the second send is a plain heatfile.
    f.store.SetChangeInProcess();
    f.store.ParseProgToString(&p);
    f.store.ParseProgToString(&p);
    QCOMPARE(f.sent.count(), 2);
    QVERIFY(f.sent.at(0).at(0).toString().startsWith(QLatin1String("hpchange==[metainfo];name=Run;")));
    QVERIFY(f.sent.at(1).at(0).toString().startsWith(QLatin1String("heatfile==[metainfo];name=Run;")));
    QVERIFY(!f.store.IsChangeInProcess());
}

void TestProgramHandler::newProgramIsStoredSentAndShown()
{
    Fixture f;
    Program* a = makeProgram(QStringLiteral("A"));
    f.store.SetChangeActive(); // a save under a new name ends the change
    // Accepted under a new name: a enters the live list and is sent once and shown once.
    f.store.Slot_AddProgramToList(a);
    QCOMPARE(f.names(), QStringList{"A"});
    QCOMPARE(f.sent.count(), 1);
    QVERIFY(f.sent.at(0).at(0).toString().startsWith(QLatin1String("heatfile==[metainfo];name=A;")));
    QCOMPARE(f.shown.count(), 1);
    QCOMPARE(f.shown.at(0).at(0).value<Program*>(), a);
    QVERIFY(!f.store.IsChangeActive());
    QCOMPARE(f.store.GetProgramByName(QStringLiteral("A")), a);
    QCOMPARE(f.store.GetProgramByName(QStringLiteral("a")), nullptr); // case-sensitive

    // So the next save under a taken name is refused again.
    QScopedPointer<Program> again(makeProgram(QStringLiteral("A")));
    // This is the same name with no change mark set, so the store refuses it and sends nothing.
    // The scoped pointer frees the refused copy.
    f.store.Slot_AddProgramToList(again.data());
    QCOMPARE(f.store.GetProgramByName(QStringLiteral("A")), a);
    QCOMPARE(f.sent.count(), 1);
}

void TestProgramHandler::fixedAndServiceProgramsAreNeverReplaced()
{
    // A third-party manufacturer and "service" are both protected; each gets a fresh fixture.
    for (const QString& manufacturer : {QStringLiteral("Acme"), QStringLiteral("service")}) {
        Fixture f;
        Program* fixed = makeProgram(QStringLiteral("F"), manufacturer);
        // Reception adds the program without sending or showing it, so the spy counts below
        // reflect only the refused save.
        f.store.Slot_AddReceivedProgram(fixed);
        QScopedPointer<Program> own(makeProgram(QStringLiteral("F")));
        // The change mark, which otherwise lets a save replace a same-named program, does not
        // override the protection.
        f.store.SetChangeActive();
        f.store.Slot_AddProgramToList(own.data()); // refused: stays the caller's
        QCOMPARE(f.store.GetProgramByName(QStringLiteral("F")), fixed);
        QCOMPARE(f.sent.count(), 0);
        QCOMPARE(f.shown.count(), 0);
        // Nothing is retired because the protected program was never displaced.
        QVERIFY(f.store.RetiredPrograms().isEmpty());

        // Leaving the editor ends both marks.
        f.store.SetChangeInProcess();
        f.store.EndChange();
        QVERIFY(!f.store.IsChangeActive());
        QVERIFY(!f.store.IsChangeInProcess());
    }
}

// The editor's save: one call that says whether the store took the program and why not.
void TestProgramHandler::editorSaveSaysWhy_data()
{
    QTest::addColumn<QString>("storedManufacturer"); // "" for no stored program of that name
    QTest::addColumn<bool>("replace");
    QTest::addColumn<int>("result");
    using R = Store::SaveResult;
    // Saved when the name is new (the replace flag does not matter) or when a "user" program is
    // replaced on request; NameTaken when replacing was not asked; Protected for Acme and service
    // even with replace asked.
    QTest::newRow("new name") << "" << false << int(R::Saved);
    QTest::newRow("new name, replace asked") << "" << true << int(R::Saved);
    QTest::newRow("own program, no replace") << "user" << false << int(R::NameTaken);
    QTest::newRow("own program, replace") << "user" << true << int(R::Saved);
    QTest::newRow("fixed program") << "Acme" << true << int(R::Protected);
    QTest::newRow("service program") << "service" << true << int(R::Protected);
}

void TestProgramHandler::editorSaveSaysWhy()
{
    QFETCH(QString, storedManufacturer);
    QFETCH(bool, replace);
    QFETCH(int, result);
    Fixture f;
    Program* stored = nullptr;
    if (!storedManufacturer.isEmpty()) {
        stored = makeProgram(QStringLiteral("P"), storedManufacturer);
        f.store.Slot_AddReceivedProgram(stored);
    }
    QScopedPointer<Program> saved(makeProgram(QStringLiteral("P"), QStringLiteral("user"), QStringLiteral("Zirkon"),
                                              {{42, 1000, 1}}));
    // The enum travels through the data table as int, so both sides are compared as int.
    QCOMPARE(int(f.store.SaveProgram(saved.data(), replace)), result);
    const bool taken = result == int(Store::SaveResult::Saved);
    // On success the saved object itself becomes the live program; otherwise the stored one, or no
    // program, remains.
    QCOMPARE(f.store.GetProgramByName(QStringLiteral("P")), taken ? saved.data() : stored);
    QCOMPARE(f.sent.count(), taken ? 1 : 0);
    QCOMPARE(f.shown.count(), taken ? 1 : 0);
    QVERIFY(!f.store.IsChangeActive()); // a refused replacement leaves no mark behind either
    // Releasing it stops the scoped pointer from freeing an object that the fixture's destructor
    // also frees.
    if (taken)
        saved.take(); // the store's now
    // A null program gives Invalid.
    QCOMPARE(int(f.store.SaveProgram(nullptr, false)), int(Store::SaveResult::Invalid));
}

void TestProgramHandler::saveUnderExistingNameIsRefused()
{
    Fixture f;
    Program* a = makeProgram(QStringLiteral("A"));
    f.store.Slot_AddProgramToList(a);
    // The spies are cleared so the counts below reflect only the second save.
    f.sent.clear();
    f.shown.clear();

    QScopedPointer<Program> again(makeProgram(QStringLiteral("A"), QStringLiteral("user"), QStringLiteral("Zirkon"),
                                              {{99, 1000, 1}}));
    f.store.Slot_AddProgramToList(again.data()); // refused: stays the caller's
    QCOMPARE(f.store.GetProgramList()->size(), 1);
    QCOMPARE(f.store.GetProgramByName(QStringLiteral("A")), a);
    QCOMPARE(f.sent.count(), 0);
    QCOMPARE(f.shown.count(), 0);
    QVERIFY(f.store.RetiredPrograms().isEmpty());
}

void TestProgramHandler::changeReplacesAndKeepsFavourite()
{
    Fixture f;
    // Three programs, so the test can check that the replacement keeps the middle position.
    f.store.Slot_AddProgramToList(makeProgram(QStringLiteral("First")));
    Program* old = makeProgram(QStringLiteral("Fav"));
    f.store.Slot_AddProgramToList(old);
    f.store.Slot_AddProgramToList(makeProgram(QStringLiteral("Last")));
    // The favourite is set on the old object; the replacement must take over both the flag and the
    // index entry.
    f.store.Slot_SetProgramToFav(old);
    f.sent.clear();
    f.shown.clear();

    Program* changed = makeProgram(QStringLiteral("Fav"), QStringLiteral("user"), QStringLiteral("Zirkon"),
                                   {{30, 1200, 10}});
    // With the change mark set, a save under a taken "user" name replaces the stored program in
    // place instead of being refused, and the mark is cleared.
    f.store.SetChangeActive();
    f.store.Slot_AddProgramToList(changed);

    QCOMPARE(f.names(), (QStringList{"First", "Fav", "Last"})); // same position
    QCOMPARE(f.store.GetProgramByName(QStringLiteral("Fav")), changed);
    QVERIFY(changed->IsFav());
    QCOMPARE(f.sent.count(), 1);
    // The text says favorite=true although changed was built without the flag, so the flag is
    // carried over before the text is made; 1200+273 = 1473 and 10*60 = 600.
    QCOMPARE(f.sent.at(0).at(0).toString(),
             QStringLiteral("heatfile==[metainfo];name=Fav;manufacturer=user;material=Zirkon;favorite=true;"
                            "[1];rate=30;temp=1473;hold=600;"));
    QCOMPARE(f.shown.count(), 1);
    QCOMPARE(f.shown.at(0).at(0).value<Program*>(), changed);
    QVERIFY(!f.store.IsChangeActive());
    // The index holds the new object, not the replaced one.
    QCOMPARE(f.store.FavoriteIndex(), QList<Program*>{changed});
    QCOMPARE(Fixture::names(f.store.GetFavoriteProgramList()), QStringList{"Fav"});
}

void TestProgramHandler::changedFavouriteCanBeUnfavouritedAndDeleted()
{
    // Un-favouriting the changed program must find it in the index.
    {
        Fixture f;
        Program* old = makeProgram(QStringLiteral("P"));
        f.store.Slot_AddProgramToList(old);
        f.store.Slot_SetProgramToFav(old);
        Program* changed = makeProgram(QStringLiteral("P"));
        f.store.SetChangeActive();
        f.store.Slot_AddProgramToList(changed);

        // Removal is asked with the new object, which has only the index entry it received on
        // replacement.
        f.store.Slot_DeleteProgramFromFavoriteList(changed);
        QVERIFY(!changed->IsFav());
        QVERIFY(f.store.FavoriteIndex().isEmpty());
        QCOMPARE(Fixture::names(f.store.GetFavoriteProgramList()), QStringList{});
    }
    // Deleting the changed favourite leaves nothing behind in the index.
    {
        Fixture f;
        Program* old = makeProgram(QStringLiteral("P"));
        f.store.Slot_AddProgramToList(old);
        f.store.Slot_SetProgramToFav(old);
        f.store.SetChangeActive();
        f.store.Slot_AddProgramToList(makeProgram(QStringLiteral("P")));

        // Deletion goes by name, clears the favourite entry too and sends one request carrying the
        // name.
        f.store.Slot_DeleteProgramFromList(QStringLiteral("P"));
        QVERIFY(f.store.GetProgramList()->isEmpty());
        QVERIFY(f.store.FavoriteIndex().isEmpty());
        QCOMPARE(f.requests.count(), 1);
        QCOMPARE(f.requests.at(0).at(0).toString(), QStringLiteral("hpdelete==P"));
    }
}

void TestProgramHandler::receivedReplacementKeepsFavouritesIndexLive()
{
    Fixture f;
    Program* old = makeProgram(QStringLiteral("R"), QStringLiteral("Acme"));
    // Reception replaces a same-named program without a change mark, even for a protected
    // manufacturer, as the later list size of 1 shows.
    f.store.Slot_AddReceivedProgram(old);
    f.store.Slot_SetProgramToFav(old);

    // The furnace sends the program again, no longer a favourite; the main window
    // then removes the new object from the favourites.
    Program* again = makeProgram(QStringLiteral("R"), QStringLiteral("Acme"));
    f.store.Slot_AddReceivedProgram(again);
    // Removing the favourite through the newest object must clear the entry that was created for
    // the first.
    f.store.Slot_DeleteProgramFromFavoriteList(again);
    QVERIFY(f.store.FavoriteIndex().isEmpty());
    QCOMPARE(Fixture::names(f.store.GetFavoriteProgramList()), QStringList{});

    // And once more as a favourite: one index entry, the live object.
    Program* third = makeProgram(QStringLiteral("R"), QStringLiteral("Acme"), QStringLiteral("Zirkon"),
                                 {{10, 900, 5}}, true);
    f.store.Slot_AddReceivedProgram(third);
    // The third object arrives already flagged as a favourite; setting it again must still leave a
    // single entry.
    f.store.Slot_SetProgramToFav(third);
    QCOMPARE(f.store.FavoriteIndex(), QList<Program*>{third});

    QCOMPARE(f.sent.count(), 0); // reception sends nothing
    QCOMPARE(f.shown.count(), 0);
    QCOMPARE(f.store.GetProgramList()->size(), 1);
}

void TestProgramHandler::replacedProgramsStayAlive()
{
    Fixture f;
    Program* first = makeProgram(QStringLiteral("X"));
    // Reception of a same-named program retires the previous object instead of freeing it, so
    // first and second stay readable.
    f.store.Slot_AddReceivedProgram(first);
    Program* second = makeProgram(QStringLiteral("X"), QStringLiteral("user"), QStringLiteral("Argon"));
    f.store.Slot_AddReceivedProgram(second);
    f.store.SetChangeActive();
    Program* third = makeProgram(QStringLiteral("X"));
    // A save in change mode retires the second program as well.
    f.store.Slot_AddProgramToList(third);

    // A page still pointing at an earlier version reads valid data.
    QCOMPARE(f.store.RetiredPrograms(), (QList<Program*>{first, second}));
    QCOMPARE(first->GetName(), QStringLiteral("X"));
    QCOMPARE(second->GetMaterial(), QStringLiteral("Argon"));
    QCOMPARE(*f.store.GetProgramList(), QList<Program*>{third});

    // Handing the live object in again changes nothing and retires nothing.
    f.store.Slot_AddReceivedProgram(third);
    QCOMPARE(f.store.GetProgramList()->size(), 1);
    QCOMPARE(f.store.RetiredPrograms().size(), 2);
    // Null inputs to reception, saving and text generation are ignored; the send count stays at
    // the one from the save above.
    f.store.Slot_AddReceivedProgram(nullptr);
    f.store.Slot_AddProgramToList(nullptr);
    f.store.ParseProgToString(nullptr);
    QCOMPARE(f.sent.count(), 1);
}

void TestProgramHandler::deleteRemovesFavouriteAndSendsOneRequest()
{
    Fixture f;
    Program* a = makeProgram(QStringLiteral("A"));
    Program* b = makeProgram(QStringLiteral("B"));
    f.store.Slot_AddProgramToList(a);
    f.store.Slot_AddProgramToList(b);
    f.store.Slot_SetProgramToFav(a);
    f.store.Slot_SetProgramToFav(b);

    // Deleting A leaves B's favourite entry in place and sends exactly one request.
    f.store.Slot_DeleteProgramFromList(QStringLiteral("A"));
    QCOMPARE(f.names(), QStringList{"B"});
    QCOMPARE(f.store.FavoriteIndex(), QList<Program*>{b});
    QCOMPARE(f.requests.count(), 1);
    QCOMPARE(f.requests.at(0).at(0).toString(), QStringLiteral("hpdelete==A"));
    QCOMPARE(Fixture::names(f.store.GetFavoriteProgramList()), QStringList{"B"});
}

void TestProgramHandler::deleteUnknownNameSendsNothing()
{
    Fixture f;
    // Nothing matches: the store is empty here, and "a" does not match "A", so no request goes
    // out.
    f.store.Slot_DeleteProgramFromList(QStringLiteral("none")); // empty store
    f.store.Slot_AddProgramToList(makeProgram(QStringLiteral("A")));
    f.store.Slot_DeleteProgramFromList(QStringLiteral("a"));
    QCOMPARE(f.requests.count(), 0);
    QCOMPARE(f.store.GetProgramList()->size(), 1);

    // A stack object that was never put in the index but is flagged as a favourite; removal finds
    // no entry for it and leaves its flag set.
    Program stranger(QStringLiteral("A"), QString(), {}, QStringLiteral("user"), true);
    f.store.Slot_DeleteProgramFromFavoriteList(&stranger); // not in the index: nothing
    QVERIFY(stranger.IsFav());
}

void TestProgramHandler::favouriteIndexHoldsOneEntryPerName()
{
    Fixture f;
    Program* a = makeProgram(QStringLiteral("A"));
    f.store.Slot_AddProgramToList(a);
    f.store.Slot_SetProgramToFav(a);
    // Setting the same favourite twice still leaves one entry.
    f.store.Slot_SetProgramToFav(a);
    QCOMPARE(f.store.FavoriteIndex(), QList<Program*>{a});
    QVERIFY(a->IsFav());

    f.store.Slot_DeleteProgramFromFavoriteList(a);
    QVERIFY(!a->IsFav());
    QVERIFY(f.store.FavoriteIndex().isEmpty());
    f.store.Slot_DeleteProgramFromFavoriteList(a); // second time: nothing
    QVERIFY(f.store.FavoriteIndex().isEmpty());
}

void TestProgramHandler::listQueries()
{
    Fixture f;
    // Six received programs with mixed manufacturers and materials; reception sends nothing, so
    // the queries below see exactly these.
    f.store.Slot_AddReceivedProgram(makeProgram(QStringLiteral("Fix1"), QStringLiteral("Acme"),
                                                QStringLiteral("Zirkon"), {{1, 50, 0}}));
    f.store.Slot_AddReceivedProgram(makeProgram(QStringLiteral("Own1"), QStringLiteral("user"),
                                                QStringLiteral("Argon")));
    f.store.Slot_AddReceivedProgram(makeProgram(QStringLiteral("Svc"), QStringLiteral("service")));
    f.store.Slot_AddReceivedProgram(makeProgram(QStringLiteral("Fix2"), QStringLiteral("Other"),
                                                QStringLiteral("Glass")));
    f.store.Slot_AddReceivedProgram(makeProgram(QStringLiteral("Own2"), QStringLiteral("user")));
    f.store.Slot_AddReceivedProgram(makeProgram(QStringLiteral("Case"), QStringLiteral("User")));
    Program* fav = f.store.GetProgramByName(QStringLiteral("Fix2"));
    // Fix2 is marked before Own1, which shows that the favourite list ignores the order of
    // marking.
    f.store.Slot_SetProgramToFav(fav);
    f.store.Slot_SetProgramToFav(f.store.GetProgramByName(QStringLiteral("Own1")));

    // The manufacturer filter matches exactly, so "User" is not "user".
    QCOMPARE(Fixture::names(f.store.GetProgramListSortedByManufacturer(QStringLiteral("user"))),
             (QStringList{"Own1", "Own2"}));
    // Fixed programs are those whose manufacturer is neither "user" nor "service", so "User"
    // counts here.
    QCOMPARE(Fixture::names(f.store.GetFixProgramList()), (QStringList{"Fix1", "Fix2", "Case"}));
    // Svc, Own2 and Case use the default Zirkon; Own1 (Argon) and Fix2 (Glass) are left out.
    QCOMPARE(Fixture::names(f.store.GetProgramListSortedByMaterial(QStringLiteral("Zirkon"))),
             (QStringList{"Fix1", "Svc", "Own2", "Case"}));
    QCOMPARE(Fixture::names(f.store.GetFavoriteProgramList()), (QStringList{"Own1", "Fix2"})); // store order
    QCOMPARE(Fixture::names(f.store.GetProgramListSortedByManufacturer(QStringLiteral("nobody"))), QStringList{});

    // A returned list is the caller's; changing it leaves the store alone.
    QScopedPointer<QList<Program*>> list(f.store.GetFixProgramList());
    list->clear();
    QCOMPARE(f.store.GetProgramList()->size(), 6);
}

void TestProgramHandler::resendCheck()
{
    quint8 count = 0;
    // With an equal or lower first argument there is no resend and the counter stays at 0.
    QVERIFY(!fenra::ProgramHandler::HeatfileResendNeeded(5, 5, count));
    QVERIFY(!fenra::ProgramHandler::HeatfileResendNeeded(4, 5, count));
    QCOMPARE(count, quint8(0));
    // A higher first argument asks for a resend and counts it, ten times in a row.
    for (int i = 0; i < 10; ++i)
        QVERIFY(fenra::ProgramHandler::HeatfileResendNeeded(6, 5, count));
    QCOMPARE(count, quint8(10));
    // Once the counter reaches 10, the answer is no and the counter no longer grows.
    QVERIFY(!fenra::ProgramHandler::HeatfileResendNeeded(6, 5, count));
    QCOMPARE(count, quint8(10));
}

QTEST_GUILESS_MAIN(TestProgramHandler)
#include "tst_program_handler.moc"
