// The records controller on its own: the form, the furnace state, the program
// store and the popup host, with the furnace's messages over the in-process
// link. It shows the running firing's step and time on the process page, writes
// the firing down, and its views give way when the furnace asks for a page.
#include "recordscontroller.h"
#include "ui_mainwindow.h"

#include "firingrecorder.h"
#include "furnacestate.h"
#include "inprocesslink.h"
#include "message_handler.h"
#include "panelfixture.h"
#include "popuphost.h"
#include "program.h"
#include "program_handler.h"
#include "recordsview.h"

#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QtTest>

using namespace fenra;
using Mainwindow::RecordsController;

class TestRecordsController : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void firingStepsOnTheProcessPage();
    void viewsGiveWayToTheFurnace();

private:
    QLabel* progress() const { return window->findChild<QLabel*>("label_processProgress"); }
    // The furnace's items, framed and answered as on the line.
    void furnaceSends(const QByteArray& items) { QVERIFY(link->Exchange(items).contains("ack")); }

    testenv::PanelFixture* fixture = nullptr;
    QMainWindow* window = nullptr;
    Mainwindow::Ui::MainWindow* form = nullptr;
    Communication::MessageHandler* handler = nullptr;
    Communication::InProcessLink* link = nullptr;
    ProgramHandler::ProgramHandler* store = nullptr;
    Furnace::FurnaceState* state = nullptr;
    Popups::PopupHost* popups = nullptr;
    RecordsController* records = nullptr;
    int qrCodes = 0;
};

void TestRecordsController::init()
{
    fixture = new testenv::PanelFixture;
    window = new QMainWindow;
    form = new Mainwindow::Ui::MainWindow;
    form->setupUi(window);
    handler = new Communication::MessageHandler(window);
    link = new Communication::InProcessLink(handler, window);
    store = new ProgramHandler::ProgramHandler();
    store->Slot_AddReceivedProgram(
        new GlobalElements::Program("Test", "Zirkon", {{10, 900, 5}, {20, 1500, 120}}, "user", false));
    state = new Furnace::FurnaceState(
        [this](const QString& name) -> std::optional<GlobalElements::SegmentMatrix> {
            if (GlobalElements::Program* program = store->GetProgramByName(name))
                return *program->GetMatrix();
            return std::nullopt;
        },
        window);
    state->Attach(handler);
    // What the window's pages do before the records hear of it: the temperature
    // into the state, the furnace's reports and results into the firing.
    QObject::connect(handler, &Communication::MessageHandler::SignalTemperature, state,
                     [this](const QString& celsius) { state->SetTemperature(celsius.toInt()); });
    QObject::connect(handler, &Communication::MessageHandler::SignalHeatfileInfo, state,
                     [this](const QString& info) { state->GetFiring()->Report(info, state->GetTime()); });
    QObject::connect(handler, &Communication::MessageHandler::SignalHeatfileProcess, state,
                     [this](const QString& key) { state->GetFiring()->Finished(key); });
    popups = new Popups::PopupHost(window);
    qrCodes = 0;
    records = new RecordsController(form, state, store, popups, handler, window,
                                    [this](const Programs::FiringRecord&) { ++qrCodes; });
    form->stackedWidget_main->setCurrentIndex(0);
    window->show();
    furnaceSends("date==20261214$$time==1000$$temp==298");
}

void TestRecordsController::cleanup()
{
    delete window;
    delete form;
    qDeleteAll(*store->GetProgramList());
    store->GetProgramList()->clear();
    delete store;
    delete fixture;
}

void TestRecordsController::firingStepsOnTheProcessPage()
{
    form->stackedWidget->setCurrentWidget(form->page_processProg);
    QVERIFY(!records->GetRecorder()->IsRecording());
    // The furnace reports a firing of "Test" (two segments: five steps).
    furnaceSends("hpinfo==Test;150;1;heat");
    QVERIFY(records->GetRecorder()->IsRecording());
    QTRY_VERIFY(progress()->isVisible());
    QVERIFY2(progress()->text().startsWith("Schritt 1 von 5"), qPrintable(progress()->text()));
    furnaceSends("time==1001$$temp==400");
    furnaceSends("hpinfo==Test;140;1;hold");
    QVERIFY2(progress()->text().startsWith("Schritt 2 von 5"), qPrintable(progress()->text()));
    // The result ends the record and the step line.
    furnaceSends("hpsuccess");
    QVERIFY(!progress()->isVisible());
    QVERIFY(!records->GetRecorder()->IsRecording());
}

void TestRecordsController::viewsGiveWayToTheFurnace()
{
    auto* list = window->findChild<Mainwindow::RecordsView*>();
    QVERIFY(list);
    // The service page's records button opens the list of past firings.
    form->stackedWidget->setCurrentWidget(form->page_Service);
    QTest::mouseClick(form->widget_ServiceRecords->GetPushButtonObject(), Qt::LeftButton);
    QTRY_VERIFY(list->isVisible());
    records->CloseViews();
    QVERIFY(!list->isVisible());
    QCOMPARE(qrCodes, 0);
}

QTEST_MAIN(TestRecordsController)
#include "tst_recordscontroller.moc"
