// Program lists: order, stars, filters by manufacturer and material, favourite
// toggling, deletion and change of an own program.
#include "mainwindow.h"
#include "furnacestate.h"
#include "ui_mainwindow.h"

#include "button.h"
#include "message_handler.h"
#include "panelfixture.h"
#include "popupDeleteProgram.h"
#include "program.h"
#include "program_button.h"
#include "program_handler.h"
#include "testfiles.h"

#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

using namespace fenra;
using P = GlobalElements::Pageinterface;
using GlobalElements::Program;
using GlobalElements::ProgramButton;

namespace {
// Collects, in layout order, the widgets of type T. Layout items that hold no widget, such as
// spacers, give a null widget, which qobject_cast turns into null, so they are skipped.
template <class T>
QList<T*> widgetsIn(QLayout* layout)
{
    QList<T*> out;
    for (int i = 0; i < layout->count(); ++i)
        if (auto* b = qobject_cast<T*>(layout->itemAt(i)->widget()))
            out << b;
    return out;
}

// The list's program names. Row labels carry two leading characters before the name (see "  Neues
// Programm" below), so mid(2) strips them and "  B" gives "B".
QStringList namesIn(QLayout* layout)
{
    QStringList names;
    for (ProgramButton* b : widgetsIn<ProgramButton>(layout))
        names << b->text().mid(2);
    return names;
}

// One character per row, '*' for a checked star and '-' for an unchecked one. The own list C, B, A
// with only B a favourite gives "-*-".
QString stars(QLayout* layout)
{
    QString s;
    for (ProgramButton* b : widgetsIn<ProgramButton>(layout))
        s += b->IsFavChecked() ? QLatin1Char('*') : QLatin1Char('-');
    return s;
}

// The first row whose label, without its two leading characters, equals name; nullptr when no row
// matches.
ProgramButton* row(QLayout* layout, const QString& name)
{
    for (ProgramButton* b : widgetsIn<ProgramButton>(layout))
        if (b->text().mid(2) == name)
            return b;
    return nullptr;
}

// Rows and menu entries are composite widgets. This clicks the inner QPushButton with the given
// object name, such as "pushButton_title" to open or "pushButton_fav" for the star.
void click(QWidget* button, const char* inner) { QTest::mouseClick(button->findChild<QPushButton*>(inner), Qt::LeftButton); }
} // namespace

// Every test gets a fresh fixture and a fresh main window from init() and loses both in cleanup(),
// so stars, deletions and filter choices never carry over to the next test.
class TestLists : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void listsShowTheStoreInReverseOrder_data();
    void listsShowTheStoreInReverseOrder();
    void rebuiltOnEveryEntry();
    void titleOpensTheProgramPage();
    void newProgramStartsWithZirkon();
    void filters_data();
    void filters();
    void filterButtons();
    void favouritesIgnoreFilters();
    void starToggling();
    void deleteOwnProgram();
    void deleteUnknownName();
    void changeOwnProgram();
    void resentProgramsFreedOnceNoPageHoldsThem();

private:
    // Returns the requests the message handler recorded since its last reset and clears them, so
    // each comparison sees only the requests of the step just taken.
    QStringList takeRequests()
    {
        const QStringList r = w->GetMessageHandler()->Requests();
        w->GetMessageHandler()->ResetRequest();
        return r;
    }
    Mainwindow::Ui::MainWindow* ui() const { return w->GetForm(); }
    // Feeds a program through the store's receive slot, the way one arriving from the furnace is
    // added. Its single segment is {10, 900, 5}; favourite sets its star.
    void add(const QString& name, const QString& manufacturer, const QString& material, bool favourite = false)
    {
        w->GetProgramStore()->Slot_AddReceivedProgram(new Program(name, material, {{10, 900, 5}}, manufacturer, favourite));
    }
    // Checks the filter buttons with these labels (on their filter page).
    void choose(P::en_pages page, QLayout* layout, const QStringList& labels)
    {
        // Entering the filter page first builds its buttons; only then can they be found in the
        // layout and checked.
        w->Statemachine(page);
        for (GlobalElements::Button* b : widgetsIn<GlobalElements::Button>(layout))
            if (labels.contains(b->text().mid(2)))
                b->SetChecked(true);
    }
    QLayout* layoutOf(P::en_pages page) const
    {
        // Every page other than the three named ones maps to the service list, so
        // page_ServiceProgs takes the default.
        switch (page) {
        case P::page_MyHitlist: return ui()->verticalLayout_hitlist;
        case P::page_MyProgs: return ui()->verticalLayout_myProgs;
        case P::page_FixProgs: return ui()->verticalLayout_fixProgs;
        default: return ui()->verticalLayout_serviceProgs;
        }
    }

    // Both are owned here, created in init() and deleted in cleanup().
    testenv::PanelFixture* fixture = nullptr;
    Mainwindow::MainWindow* w = nullptr;
};

void TestLists::init()
{
    // Seven programs: three own ones ("user"), three fixed ones from two manufacturers and one
    // service program. B and F2 are the favourites. The window then rests on the main menu, and
    // the requests of setting all this up are discarded.
    fixture = new testenv::PanelFixture;
    w = new Mainwindow::MainWindow;
    w->show();
    add("A", "user", "Zirkon");
    add("B", "user", "Zirkon", true);
    add("C", "user", "Zirkon HT");
    add("F1", "Acme", "Zirkon");
    add("F2", "Acme", "Argon", true);
    add("F3", "Other", "Zirkon");
    add("S1", "service", "Zirkon");
    w->Statemachine(P::page_MainMenu);
    takeRequests();
}

void TestLists::cleanup()
{
    // Deleted in the reverse order of creation.
    delete w;
    delete fixture;
}

void TestLists::listsShowTheStoreInReverseOrder_data()
{
    // Each list shows the store newest first: A, B, C were added in that order and show as C, B,
    // A. The favourites page gathers the starred programs across every manufacturer.
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("stars");
    QTest::newRow("own") << int(P::page_MyProgs) << QStringList{"C", "B", "A"} << "-*-";
    QTest::newRow("fixed") << int(P::page_FixProgs) << QStringList{"F3", "F2", "F1"} << "-*-";
    QTest::newRow("service") << int(P::page_ServiceProgs) << QStringList{"S1"} << "-";
    QTest::newRow("favourites") << int(P::page_MyHitlist) << QStringList{"F2", "B"} << "**";
}

void TestLists::listsShowTheStoreInReverseOrder()
{
    QFETCH(int, page);
    QFETCH(QStringList, names);
    QFETCH(QString, stars);
    // Entering a list page builds its rows from the store.
    w->Statemachine(P::en_pages(page));
    QCOMPARE(namesIn(layoutOf(P::en_pages(page))), names);
    QCOMPARE(::stars(layoutOf(P::en_pages(page))), stars);
    // Rows keep their height however few there are.
    layoutOf(P::en_pages(page))->activate();
    for (ProgramButton* b : widgetsIn<ProgramButton>(layoutOf(P::en_pages(page))))
        QVERIFY2(b->height() <= 60, qPrintable(QString::number(b->height())));
    // Building a list tells the furnace nothing but the page.
    QCOMPARE(takeRequests(), QStringList{"guistate==" + QString::number(page)});
}

void TestLists::rebuiltOnEveryEntry()
{
    // Entering the same page twice must not double the rows.
    w->Statemachine(P::page_MyProgs);
    w->Statemachine(P::page_MyProgs);
    QCOMPARE(namesIn(ui()->verticalLayout_myProgs), (QStringList{"C", "B", "A"}));
    add("D", "user", "Zirkon");
    // D reaches the list only by leaving the page and entering it again.
    w->Statemachine(P::page_Lists);
    w->Statemachine(P::page_MyProgs);
    QCOMPARE(namesIn(ui()->verticalLayout_myProgs), (QStringList{"D", "C", "B", "A"}));
    QCOMPARE(ui()->widget_myProgsNew->text(), QString("  Neues Programm"));

    // An empty list gives an empty page; the new-program button is still there.
    for (const char* name : {"A", "B", "C", "D"})
        w->GetProgramStore()->Slot_DeleteProgramFromList(name);
    // After every own program is deleted, entering the page builds it anew.
    w->Statemachine(P::page_MyProgs);
    QVERIFY(namesIn(ui()->verticalLayout_myProgs).isEmpty());
    QVERIFY(!ui()->widget_myProgsNew->isHidden());
}

void TestLists::titleOpensTheProgramPage()
{
    w->Statemachine(P::page_FixProgs);
    // The title of a fixed program's row opens its program page; back returns to the list it was
    // opened from.
    click(row(ui()->verticalLayout_fixProgs, "F2"), "pushButton_title");
    QCOMPARE(int(w->CurrentPage()), int(P::page_playProg));
    QCOMPARE(ui()->label_Name->text(), QString("F2"));
    w->SlotBackButtonClicked();
    QCOMPARE(int(w->CurrentPage()), int(P::page_FixProgs));
}

void TestLists::newProgramStartsWithZirkon()
{
    w->Statemachine(P::page_MyProgs);
    takeRequests();
    // Only the page change is announced, the same way as entering any other page.
    click(ui()->widget_myProgsNew, "pushButton_title");
    QCOMPARE(int(w->CurrentPage()), int(P::page_NewProg));
    QCOMPARE(takeRequests(), QStringList{"guistate==16"});
    w->SlotBackButtonClicked();
    QCOMPARE(int(w->CurrentPage()), int(P::page_MyProgs));
}

void TestLists::filters_data()
{
    // Choices within one filter widen the list and the two filters together narrow it. Acme alone
    // gives F2, F1, and Acme with Zirkon gives only F1, because F2 is Argon. A manufacturer filter
    // also empties the own list when it does not name the own programs.
    QTest::addColumn<QStringList>("manufacturers");
    QTest::addColumn<QStringList>("materials");
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("names");
    const int fix = P::page_FixProgs;
    QTest::newRow("no filter") << QStringList() << QStringList() << fix << QStringList{"F3", "F2", "F1"};
    QTest::newRow("manufacturer") << QStringList{"Acme"} << QStringList() << fix << QStringList{"F2", "F1"};
    QTest::newRow("two manufacturers") << QStringList{"Acme", "Other"} << QStringList() << fix
                                       << QStringList{"F3", "F2", "F1"};
    QTest::newRow("material") << QStringList() << QStringList{"Zirkon"} << fix << QStringList{"F3", "F1"};
    QTest::newRow("manufacturer and material") << QStringList{"Acme"} << QStringList{"Zirkon"} << fix
                                               << QStringList{"F1"};
    QTest::newRow("nothing matches both") << QStringList{"Other"} << QStringList{"Argon"} << fix << QStringList();
    QTest::newRow("own programs by material") << QStringList() << QStringList{"Zirkon HT"} << int(P::page_MyProgs)
                                              << QStringList{"C"};
    QTest::newRow("own programs, other manufacturer") << QStringList{"Acme"} << QStringList() << int(P::page_MyProgs)
                                                      << QStringList();
    // The internal manufacturer names show as the menus' words.
    QTest::newRow("service programs") << QStringList{"Service Programme"} << QStringList{"Zirkon"}
                                      << int(P::page_ServiceProgs) << QStringList{"S1"};
    QTest::newRow("own programs") << QStringList{"Meine Programme"} << QStringList() << int(P::page_MyProgs)
                                  << QStringList{"C", "B", "A"};
}

void TestLists::filters()
{
    QFETCH(QStringList, manufacturers);
    QFETCH(QStringList, materials);
    QFETCH(int, page);
    QFETCH(QStringList, names);
    w->SlotSetRecvGuiState("21"); // the furnace opens the filter options
    // Both filter pages are visited, and their choices made, before the list is opened.
    choose(P::page_DisplayManufacturer, ui()->verticalLayout_displayManufacturer, manufacturers);
    choose(P::page_DisplayMaterial, ui()->verticalLayout_displayMaterial, materials);
    w->Statemachine(P::en_pages(page));
    QCOMPARE(namesIn(layoutOf(P::en_pages(page))), names);
}

void TestLists::filterButtons()
{
    // A button's label without its two leading characters, followed by '*' when it is checked.
    auto labels = [](QLayout* layout) {
        QStringList out;
        for (GlobalElements::Button* b : widgetsIn<GlobalElements::Button>(layout))
            out << b->text().mid(2) + (b->isChecked() ? "*" : "");
        return out;
    };
    QLayout* manufacturers = ui()->verticalLayout_displayManufacturer;
    QLayout* materials = ui()->verticalLayout_displayMaterial;
    // One button per manufacturer and per material, in the order of the store.
    w->Statemachine(P::page_DisplayManufacturer);
    // The operator's own and the service programs show as the menus name them.
    QCOMPARE(labels(manufacturers), (QStringList{"Meine Programme", "Acme", "Other", "Service Programme"}));
    choose(P::page_DisplayMaterial, materials, {"Argon"});
    // Materials appear in store order, each once; Zirkon serves four programs but gets one button.
    QCOMPARE(labels(materials), (QStringList{"Zirkon", "Zirkon HT", "Argon*"}));

    // Chosen manufacturers stay, and come first; the material choice starts afresh.
    choose(P::page_DisplayManufacturer, manufacturers, {"Other"});
    // N1 brings a manufacturer the menu has not seen; it is appended last, after the kept choice
    // "Other" and the existing ones.
    add("N1", "Neu", "Zirkon");
    w->Statemachine(P::page_DisplayManufacturer);
    QCOMPARE(labels(manufacturers), (QStringList{"Other*", "Meine Programme", "Acme", "Service Programme", "Neu"}));
    w->Statemachine(P::page_DisplayMaterial);
    QCOMPARE(labels(materials), (QStringList{"Zirkon", "Zirkon HT", "Argon"}));

    // A kept manufacturer still filters the lists.
    w->Statemachine(P::page_FixProgs);
    QCOMPARE(namesIn(ui()->verticalLayout_fixProgs), QStringList{"F3"});
}

// Other with Zirkon HT matches neither B nor F2, yet the favourites page still shows both.
void TestLists::favouritesIgnoreFilters()
{
    choose(P::page_DisplayManufacturer, ui()->verticalLayout_displayManufacturer, {"Other"});
    choose(P::page_DisplayMaterial, ui()->verticalLayout_displayMaterial, {"Zirkon HT"});
    w->Statemachine(P::page_MyHitlist);
    QCOMPARE(namesIn(ui()->verticalLayout_hitlist), (QStringList{"F2", "B"}));
}

void TestLists::starToggling()
{
    ProgramHandler::ProgramHandler* store = w->GetProgramStore();
    w->Statemachine(P::page_MyHitlist);
    takeRequests();
    // Unchecking a star on the favourites page: the row stays until the next entry.
    click(row(ui()->verticalLayout_hitlist, "B"), "pushButton_fav");
    QCOMPARE(takeRequests(), QStringList{"tofavorite==B,false"});
    QVERIFY(!store->GetProgramByName("B")->IsFav());
    QCOMPARE(namesIn(ui()->verticalLayout_hitlist), (QStringList{"F2", "B"}));
    w->Statemachine(P::page_MyHitlist);
    // Re-entering rebuilds the list from the store, which by now has B without a star.
    QCOMPARE(namesIn(ui()->verticalLayout_hitlist), QStringList{"F2"});

    // Checking a star on another list.
    w->Statemachine(P::page_MyProgs);
    takeRequests();
    click(row(ui()->verticalLayout_myProgs, "A"), "pushButton_fav");
    QCOMPARE(takeRequests(), QStringList{"tofavorite==A,true"});
    QVERIFY(store->GetProgramByName("A")->IsFav());
    // A second click on the same row takes the star away again.
    click(row(ui()->verticalLayout_myProgs, "A"), "pushButton_fav");
    QCOMPARE(takeRequests(), QStringList{"tofavorite==A,false"});

    // The furnace's own favourite message takes the same way.
    emit w->GetMessageHandler()->SignalSetProgToFav(true, store->GetProgramByName("C"));
    QCOMPARE(takeRequests(), QStringList{"tofavorite==C,true"});
    w->Statemachine(P::page_MyHitlist);
    QCOMPARE(namesIn(ui()->verticalLayout_hitlist), (QStringList{"F2", "C"}));
}

void TestLists::deleteOwnProgram()
{
    // The question is built when it is first asked.
    auto answer = [this](const char* button) {
        // The answer is queued before the click. The checks straight after the click expect the
        // popup to have been answered by then, and the popup can only be found once the click has
        // built it.
        QTimer::singleShot(0, w, [this, button] {
            auto* popup = w->findChild<Popups::PopupDeleteProgram*>();
            QTest::mouseClick(popup->findChild<QPushButton*>(button), Qt::LeftButton);
        });
    };
    // The favourites page holds a row of the program to be deleted.
    w->Statemachine(P::page_MyHitlist);
    w->Statemachine(P::page_MyProgs);
    click(row(ui()->verticalLayout_myProgs, "B"), "pushButton_title");
    // The delete entry is visible for an own program.
    QVERIFY(!ui()->widget_playProgDelete->isHidden());
    takeRequests();

    // Cancelling keeps B, stays on the program page and sends nothing.
    answer("pushButton_nokDelete");
    click(ui()->widget_playProgDelete, "pushButton_title");
    QVERIFY(w->GetProgramStore()->GetProgramByName("B"));
    QCOMPARE(int(w->CurrentPage()), int(P::page_playProg));
    QVERIFY(takeRequests().isEmpty());

    // Confirming deletes B, sends the delete and then the page change, and returns to the own list
    // without B.
    answer("pushButton_okDelete");
    click(ui()->widget_playProgDelete, "pushButton_title");
    QVERIFY(!w->GetProgramStore()->GetProgramByName("B"));
    QCOMPARE(takeRequests(), (QStringList{"hpdelete==B", "guistate==10"}));
    QCOMPARE(int(w->CurrentPage()), int(P::page_MyProgs));
    QCOMPARE(namesIn(ui()->verticalLayout_myProgs), (QStringList{"C", "A"}));
    w->Statemachine(P::page_MyHitlist);
    // The favourites list, rebuilt, no longer shows B.
    QCOMPARE(namesIn(ui()->verticalLayout_hitlist), QStringList{"F2"});
}

void TestLists::deleteUnknownName()
{
    // The shown program names nothing in the store. The delete still leads back to the own list
    // and announces it, and all seven programs stay.
    w->GetFurnaceState()->SetShownProgram("Nowhere");
    w->SlotDeleteProg();
    QCOMPARE(int(w->CurrentPage()), int(P::page_MyProgs));
    QCOMPARE(w->GetProgramStore()->GetProgramList()->size(), 7);
    QCOMPARE(takeRequests(), QStringList{"guistate==10"});
}

void TestLists::changeOwnProgram()
{
    w->Statemachine(P::page_MyProgs);
    click(row(ui()->verticalLayout_myProgs, "C"), "pushButton_title");
    takeRequests();
    // Change mode is off until the change entry is clicked.
    QVERIFY(!w->GetProgramStore()->IsChangeActive());
    click(ui()->widget_playProgChange, "pushButton_title");
    QVERIFY(w->GetProgramStore()->IsChangeActive());
    QCOMPARE(int(w->CurrentPage()), int(P::page_NewProg));
    QCOMPARE(ui()->label_Name->text(), QString("C")); // the name, not upper case
    QCOMPARE(takeRequests(), QStringList{"guistate==16"});
    // Back from editing returns to the program page, not to the list.
    w->SlotBackButtonClicked();
    QCOMPARE(int(w->CurrentPage()), int(P::page_playProg));
}

// The furnace resends its programs after every reconnection, and each resend
// replaces every stored program: the replaced ones live only as long as a list
// row or the program page still points at them.
void TestLists::resentProgramsFreedOnceNoPageHoldsThem()
{
    w->Statemachine(P::page_MyProgs);
    click(row(ui()->verticalLayout_myProgs, "C"), "pushButton_title");
    QCOMPARE(int(w->CurrentPage()), int(P::page_playProg));
    const auto* store = w->GetProgramStore();
    // The C object shown on the program page, kept to follow it across the resends.
    Program* shown = store->GetProgramByName("C");
    // Every resend re-delivers all seven programs as own programs of Zirkon, so each stored
    // program is replaced by a new object.
    auto resend = [this] {
        for (const char* name : {"A", "B", "C", "F1", "F2", "F3", "S1"})
            w->GetMessageHandler()->HandleMessage(testenv::furnaceMessage(
                {QStringLiteral("heatfile==[metainfo];name=%1;manufacturer=user;material=Zirkon;favorite=false;"
                                "[1];rate=10;temp=1173;hold=300;").arg(QLatin1String(name))}));
    };
    // Twenty resends replace each program twenty times. Only objects still referenced are kept: A,
    // B and C from the rows built before the resends, C being also the page's program, so three in
    // all.
    for (int i = 0; i < 20; ++i)
        resend();
    // Held: the three rows of the list and the program page's program.
    QCOMPARE(store->RetiredPrograms().size(), 3);
    QVERIFY(store->RetiredPrograms().contains(shown));
    QCOMPARE(row(ui()->verticalLayout_myProgs, "C")->GetButtonProgram(), shown);
    QCOMPARE(shown->GetName(), QStringLiteral("C"));

    // The list rebuilt from the store lets go of the rows' programs, the program
    // page of its own when it shows another one.
    w->Statemachine(P::page_MyProgs);
    // The rebuilt rows point at the current objects; only the page's old C is still retired.
    QCOMPARE(store->RetiredPrograms(), QList<Program*>{shown});
    // Showing A releases the page's hold on the old C. The next resend then retires the seven
    // objects the rebuilt list's rows point at, and no longer the old C.
    click(row(ui()->verticalLayout_myProgs, "A"), "pushButton_title");
    resend();
    // The rows of the rebuilt list now hold all seven (every resent program is an own one).
    QCOMPARE(store->RetiredPrograms().size(), 7);
    QVERIFY(!store->RetiredPrograms().contains(shown));
}

QTEST_MAIN(TestLists)
#include "tst_lists.moc"
