// Faults found by the fuzzers, the sanitizer runs and the soak test, each kept
// as the case that showed it.
#include "mainwindow.h"

#include "message_handler.h"
#include "panelfixture.h"
#include "program.h"
#include "program_handler.h"

#include <QPointer>
#include <QtTest>

using namespace fenra;
using P = GlobalElements::Pageinterface;

class TestRegressions : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void windowTeardownFreesWhatItMade();
};

// LeakSanitizer: the message handler, the serial link, the program store with
// its programs, the error lists, two processes and three popups were created
// without a parent and never freed, so every window a test built leaked them.
// The teardown must also not touch a program after freeing it while a page
// still shows it (AddressSanitizer checks that part).
void TestRegressions::windowTeardownFreesWhatItMade()
{
    testenv::PanelFixture fixture;
    auto* w = new Mainwindow::MainWindow;
    auto* store = w->GetProgramStore();
    auto* shown = new GlobalElements::Program("Mine", "Zirkon", {{10, 900, 5}, {5, 1500, 60}}, "user", true);
    store->Slot_AddReceivedProgram(shown);
    store->Slot_SetProgramToFav(shown);
    // A replaced program goes to the store's retired list.
    store->Slot_AddReceivedProgram(new GlobalElements::Program("Mine", "Zirkon", {{20, 900, 5}}, "user", true));
    store->Slot_AddReceivedProgram(new GlobalElements::Program("Fixed", "Zirkon", {{10, 1500, 60}}, "Acme", false));
    w->Slot_ShowChoosenProgram(store->GetProgramByName("Mine"));
    QCOMPARE(w->CurrentPage(), P::page_playProg);
    w->Statemachine(P::page_MyHitlist);

    QPointer<Communication::MessageHandler> handler = w->GetMessageHandler();
    QPointer<ProgramHandler::ProgramHandler> programs = store;
    delete w;
    QVERIFY(handler.isNull());
    QVERIFY(programs.isNull());
}

QTEST_MAIN(TestRegressions)
#include "tst_regressions.moc"
