// Programs are never silently overwritten, lost or changed: the operator's ways
// through the program page and the editor of the running main window, with the
// requests that reach the furnace's queue.
#include "mainwindow.h"
#include "furnacestate.h"
#include "ui_mainwindow.h"

#include "button.h"
#include "chart.h"
#include "chartview.h"
#include "displayelementicon.h"
#include "iconbutton.h"
#include "keyboard.h"
#include "message_handler.h"
#include "new_program.h"
#include "panelfixture.h"
#include "popupOverrideProg.h"
#include "program.h"
#include "program_button.h"
#include "program_handler.h"
#include "table_row.h"
#include "timerpopup.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtCharts/QLineSeries>
#include <QtTest>

#include <functional>

using namespace fenra;
using P = GlobalElements::Pageinterface;
using GlobalElements::Button;
using GlobalElements::Iconbutton;
using GlobalElements::NewProgram;
using GlobalElements::Program;
using GlobalElements::SegmentMatrix;

namespace {
void tap(QPushButton* b)
{
    QVERIFY(b);
    QVERIFY2(b->isVisible(), qPrintable(b->objectName() + " is not visible"));
    QTest::mouseClick(b, Qt::LeftButton);
}
void tap(Iconbutton* b) { tap(b->findChild<QPushButton*>("pushButton_icon")); }
void tap(Button* b) { tap(b->findChild<QPushButton*>("pushButton_title")); }

Popups::TimerPopup* timerPopup()
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<Popups::TimerPopup*>(top))
            return p;
    return nullptr;
}
} // namespace

class TestProgramIntegrity : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void abandonedChangeNeverOverwrites_data();
    void abandonedChangeNeverOverwrites();
    void takenNameAsksOrRefuses_data();
    void takenNameAsksOrRefuses();
    void changeOfRunningFiringEndsOnEveryExit_data();
    void changeOfRunningFiringEndsOnEveryExit();
    void changeOfRunningProgramKeepsMaterial();
    void longProgramKeepsEverySegment();
    void fahrenheitEditor();
    void programPageShowsProgramOfItsHeader();
    void namePageHasWayBack();
    void longTitleIsElided();

private:
    Mainwindow::Ui::MainWindow* ui() const { return w->GetForm(); }
    NewProgram* editor() const { return ui()->widget_newProg; }
    template <typename T> T* in(QObject* parent, const QString& name) const
    {
        T* found = parent->findChild<T*>(name);
        if (!found)
            qFatal("no %s", qPrintable(name));
        return found;
    }
    Iconbutton* editorIcon(const QString& name) const { return in<Iconbutton>(editor(), name); }
    QStringList takeRequests()
    {
        const QStringList r = w->GetMessageHandler()->Requests();
        w->GetMessageHandler()->ResetRequest();
        return r;
    }
    QStringList programTexts(const QStringList& requests) const
    {
        QStringList texts;
        for (const QString& r : requests)
            if (r.startsWith("heatfile==") || r.startsWith("hpchange=="))
                texts << r;
        return texts;
    }
    void add(const QString& name, const QString& manufacturer, const SegmentMatrix& rows,
             const QString& material = "Zirkon")
    {
        w->GetProgramStore()->Slot_AddReceivedProgram(new Program(name, material, rows, manufacturer, false));
    }
    // The operator opens a program from the list of own programs.
    void openOwnProgram(const QString& name)
    {
        w->Statemachine(P::page_MyProgs);
        for (auto* b : ui()->scrollArea_myProgs->findChildren<GlobalElements::ProgramButton*>())
            if (b->text().contains(name)) {
                tap(in<QPushButton>(b, "pushButton_title"));
                break;
            }
        QCOMPARE(int(w->CurrentPage()), int(P::page_playProg));
        QCOMPARE(ui()->label_Name->text(), name);
    }
    void newProgram()
    {
        w->Statemachine(P::page_Progs);
        tap(ui()->widget_ProgsButtonNew);
        QCOMPARE(ui()->stackedWidget->currentIndex(), int(P::page_NewProg));
    }
    QLineEdit* field(int row, int column) const
    {
        auto* r = editor()->Row(row);
        return column == 0 ? r->RateField() : column == 1 ? r->TempField() : r->TimeField();
    }
    void pad(const QString& keys)
    {
        for (QChar key : keys)
            tap(in<QPushButton>(editor(), key == 'E' ? QString("pushButton_table_enter")
                                                     : QString("pushButton_table_") + key));
    }
    void typeInto(int row, int column, const QString& keys)
    {
        QTest::mouseClick(field(row, column), Qt::LeftButton);
        pad(keys);
    }
    // Keys of the on-screen keyboard; a leading capital sets the one-shot shift.
    void typeName(const QStringList& keys)
    {
        auto* keyboard = in<GlobalElements::Keyboard>(editor(), "widget_keyboard");
        if (!keys.isEmpty() && keys.first().size() == 1 && keys.first().at(0).isUpper() && !keyboard->IsShiftActive())
            tap(in<QPushButton>(keyboard, "pushButton_shift"));
        for (const QString& key : keys)
            tap(in<QPushButton>(keyboard, "pushButton_" + key));
    }
    void clearName()
    {
        auto* keyboard = in<GlobalElements::Keyboard>(editor(), "widget_keyboard");
        while (!editor()->GetName().isEmpty())
            tap(in<QPushButton>(keyboard, "pushButton_del"));
    }
    void toNamePage()
    {
        tap(editorIcon("widget_fwdNewProg"));
        QCOMPARE(editor()->CurrentPage(), int(NewProgram::ChartPage));
        tap(in<Button>(editor(), "widget_saveProgButton"));
        QCOMPARE(editor()->CurrentPage(), int(NewProgram::SavePage));
    }
    // Runs `action`; answers the override question with yes or no as soon as it
    // is up. Returns whether it was asked.
    bool answerOverride(const std::function<void()>& action, bool yes)
    {
        bool asked = false;
        QTimer timer;
        timer.setSingleShot(true);
        connect(&timer, &QTimer::timeout, this, [&] {
            for (auto* q : w->findChildren<Popups::PopupOverrideProg*>())
                if (q->isVisible()) {
                    asked = true;
                    QTest::mouseClick(q->findChild<QPushButton*>(yes ? "pushButton_okQuit" : "pushButton_nokQuit"),
                                      Qt::LeftButton);
                }
        });
        timer.start(0);
        action();
        QCoreApplication::processEvents();
        return asked;
    }
    void enter() { typeName({"enter"}); }
    // The furnace reports a firing of `name`: the process page opens.
    void firing(const QString& name)
    {
        w->Statemachine(P::page_MainMenu);
        emit w->GetMessageHandler()->SignalHeatfileInfo(name + ";100;1;heat");
        QCOMPARE(int(w->CurrentPage()), int(P::page_processProg));
        QCOMPARE(ui()->label_Name->text(), name);
    }
    void tapProcessChart()
    {
        auto* view = ui()->widget_chart_process->findChild<GlobalElements::ChartView*>();
        QVERIFY(view);
        QTest::mouseClick(view->viewport(), Qt::LeftButton);
    }
    void expectNoChange()
    {
        QVERIFY(!w->GetProgramStore()->IsChangeActive());
        QVERIFY(!w->GetProgramStore()->IsChangeInProcess());
        QVERIFY(!editor()->IsChanging());
        QVERIFY(!editor()->IsChangeInProcess());
    }

    testenv::PanelFixture* fixture = nullptr;
    Mainwindow::MainWindow* w = nullptr;
};

void TestProgramIntegrity::init()
{
    qRegisterMetaType<Program*>();
    fixture = new testenv::PanelFixture;
    w = new Mainwindow::MainWindow;
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    emit w->GetMessageHandler()->SignalTime("09:00");
    emit w->GetMessageHandler()->SignalTemperature("25");
    add("Test", "user", {{10, 900, 5}, {20, 1500, 120}});
    add("Abc", "user", {{30, 1000, 10}});
    add("Fix", "Acme", {{10, 1450, 60}, {40, 800, 0}});
    add("Kal", "service", {{5, 1200, 30}});
    w->Statemachine(P::page_MainMenu);
    takeRequests();
}

void TestProgramIntegrity::cleanup()
{
    delete w;
    w = nullptr;
    delete fixture;
    while (Popups::TimerPopup* p = timerPopup())
        delete p;
}

// Open an own program for change, leave the editor without saving, then write a
// new program under the name of a fixed or service program: nothing is sent and
// the fixed program stays; the operator is told why on the name page.
void TestProgramIntegrity::abandonedChangeNeverOverwrites_data()
{
    QTest::addColumn<QString>("leave");
    QTest::addColumn<QStringList>("name");
    QTest::addColumn<QString>("protectedName");
    QTest::newRow("back, fixed") << "widget_backNewProg" << QStringList{"F", "I", "X"} << "Fix";
    QTest::newRow("main menu, fixed") << "widget_exitNewProg" << QStringList{"F", "I", "X"} << "Fix";
    QTest::newRow("main menu on preview, service") << "widget_exitChartNewProg" << QStringList{"K", "A", "L"}
                                                   << "Kal";
}

void TestProgramIntegrity::abandonedChangeNeverOverwrites()
{
    QFETCH(QString, leave);
    QFETCH(QStringList, name);
    QFETCH(QString, protectedName);
    Program* before = w->GetProgramStore()->GetProgramByName(protectedName);

    openOwnProgram("Test");
    tap(ui()->widget_playProgChange);
    QVERIFY(editor()->IsChanging());
    if (leave.contains("Chart"))
        tap(editorIcon("widget_fwdNewProg"));
    tap(editorIcon(leave));
    QVERIFY(ui()->stackedWidget->currentIndex() != int(P::page_NewProg));
    expectNoChange();

    newProgram();
    typeInto(0, 0, "10");
    typeInto(0, 1, "900");
    toNamePage();
    typeName(name);
    QCOMPARE(editor()->GetName(), protectedName);
    QVERIFY(!answerOverride([this] { enter(); }, true)); // no question: it cannot be replaced at all

    QCOMPARE(programTexts(takeRequests()), QStringList{});
    QCOMPARE(w->GetProgramStore()->GetProgramByName(protectedName), before);
    QVERIFY(w->GetProgramStore()->RetiredPrograms().isEmpty());
    QCOMPARE(ui()->stackedWidget->currentIndex(), int(P::page_NewProg));
    QCOMPARE(editor()->CurrentPage(), int(NewProgram::SavePage));
    QCOMPARE(editor()->GetName(), protectedName);
    QVERIFY(editor()->GetNotice().contains("nicht überschrieben"));
    QVERIFY(in<QLabel>(editor(), "label_saveNotice")->isVisible());

    // Another name goes out as a new program.
    clearName();
    typeName({"N", "E", "U"});
    enter();
    const QStringList sent = programTexts(takeRequests());
    QCOMPARE(sent.size(), 1);
    QVERIFY2(sent.first().startsWith("heatfile==[metainfo];name=Neu;manufacturer=user;"), qPrintable(sent.first()));
    QCOMPARE(int(w->CurrentPage()), int(P::page_playProg));
}

// A program opened for change and saved under the name of another program: an own
// one only after the override question, a fixed one never.
void TestProgramIntegrity::takenNameAsksOrRefuses_data()
{
    QTest::addColumn<QStringList>("name");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<bool>("sent");
    QTest::newRow("other own program, no") << QStringList{"A", "B", "C"} << true << false << false;
    QTest::newRow("other own program, yes") << QStringList{"A", "B", "C"} << true << true << true;
    QTest::newRow("own name, yes") << QStringList{"T", "E", "S", "T"} << true << true << true;
    QTest::newRow("fixed program") << QStringList{"F", "I", "X"} << false << true << false;
}

void TestProgramIntegrity::takenNameAsksOrRefuses()
{
    QFETCH(QStringList, name);
    QFETCH(bool, asked);
    QFETCH(bool, yes);
    QFETCH(bool, sent);
    const QString typed = name.join("").left(1) + name.join("").mid(1).toLower();
    Program* before = w->GetProgramStore()->GetProgramByName(typed);

    openOwnProgram("Test");
    tap(ui()->widget_playProgChange);
    typeInto(0, 2, "0"); // hold 5 -> 50 minutes
    toNamePage();
    clearName();
    typeName(name);
    QCOMPARE(answerOverride([this] { enter(); }, yes), asked);

    const QStringList texts = programTexts(takeRequests());
    if (sent) {
        QCOMPARE(texts.size(), 1);
        QVERIFY2(texts.first().startsWith("heatfile==[metainfo];name=" + typed + ";manufacturer=user;material=Zirkon;"),
                 qPrintable(texts.first()));
        QVERIFY(texts.first().contains("[1];rate=10;temp=1173;hold=3000;"));
        QVERIFY(w->GetProgramStore()->GetProgramByName(typed) != before);
        QCOMPARE(int(w->CurrentPage()), int(P::page_playProg));
        expectNoChange();
    } else {
        QCOMPARE(texts, QStringList{});
        QCOMPARE(w->GetProgramStore()->GetProgramByName(typed), before);
        QCOMPARE(ui()->stackedWidget->currentIndex(), int(P::page_NewProg));
        QCOMPARE(editor()->CurrentPage(), int(asked ? NewProgram::ChartPage : NewProgram::SavePage));
        QCOMPARE(editor()->GetName(), typed);
    }
}

// Tapping the curve of a running own program opens it for change; every way out
// ends that change at once, and the next program is an ordinary new one.
void TestProgramIntegrity::changeOfRunningFiringEndsOnEveryExit_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<int>("page");
    QTest::newRow("back") << "back" << int(P::page_processProg);
    QTest::newRow("main menu") << "exit" << int(P::page_MainMenu);
    QTest::newRow("page the furnace commands") << "guistate" << int(P::page_MainMenu);
    QTest::newRow("end of the firing") << "hpsuccess" << int(P::page_processProg);
    QTest::newRow("firing stopped at the furnace") << "hpinfo" << int(P::page_processProg);
}

void TestProgramIntegrity::changeOfRunningFiringEndsOnEveryExit()
{
    QFETCH(QString, way);
    QFETCH(int, page);

    firing("Test");
    tapProcessChart();
    QCOMPARE(ui()->stackedWidget->currentIndex(), int(P::page_NewProg));
    QVERIFY(editor()->IsChangeInProcess());
    QCOMPARE(editor()->RowCount(), 2);
    takeRequests();

    if (way == "back")
        tap(editorIcon("widget_backNewProg"));
    else if (way == "exit")
        tap(editorIcon("widget_exitNewProg"));
    else if (way == "guistate")
        emit w->GetMessageHandler()->SignalGuiState("3");
    else if (way == "hpsuccess")
        emit w->GetMessageHandler()->SignalHeatfileProcess("hpsuccess");
    else
        emit w->GetMessageHandler()->SignalHeatfileInfo("");

    // Left at once, with the page the header and the report name.
    QCOMPARE(int(w->CurrentPage()), page);
    QCOMPARE(ui()->stackedWidget->currentIndex(), page);
    QVERIFY(takeRequests().contains("guistate==" + QString::number(page)));
    expectNoChange();
    if (page == int(P::page_processProg)) {
        QCOMPARE(ui()->label_Name->text(), QString("Test"));
        if (way != "back")
            QVERIFY(ui()->widget_exitProcessProg->isVisible()); // the firing has ended
    }

    // A brand-new program: the first forward shows the preview, and it goes out
    // as a new program, not as a change of the firing.
    newProgram();
    typeInto(0, 0, "10");
    typeInto(0, 1, "900");
    tap(editorIcon("widget_fwdNewProg"));
    QCOMPARE(editor()->CurrentPage(), int(NewProgram::ChartPage));
    tap(in<Button>(editor(), "widget_saveProgButton"));
    typeName({"N", "E", "U"});
    enter();
    const QStringList texts = programTexts(takeRequests());
    QCOMPARE(texts.size(), 1);
    QVERIFY2(texts.first().startsWith("heatfile==[metainfo];name=Neu;"), qPrintable(texts.first()));
}

// Changing the running argon program keeps its material and its argon items,
// whatever the program page showed before.
void TestProgramIntegrity::changeOfRunningProgramKeepsMaterial()
{
    add("Arg", "user", {{10, 900, 5}, {20, 1350, 60}}, "Argon");
    openOwnProgram("Test"); // the program page shows a Zirkon program
    firing("Arg");
    tapProcessChart();
    QCOMPARE(editor()->GetSelectedMaterial(), QString("Argon"));
    takeRequests();
    typeInto(1, 2, "0"); // hold 60 -> 600 minutes
    tap(editorIcon("widget_fwdNewProg"));

    const QStringList texts = programTexts(takeRequests());
    QCOMPARE(texts, QStringList{"hpchange==[metainfo];name=Arg;manufacturer=user;material=Argon;favorite=false;"
                                "[1];rate=10;temp=1173;hold=300;argon=on;"
                                "[2];rate=20;temp=1623;hold=36000;argon=on;"});
    expectNoChange();
}

// A program with more segments than the editor's usual ten keeps every one.
void TestProgramIntegrity::longProgramKeepsEverySegment()
{
    SegmentMatrix rows;
    for (quint32 k = 1; k <= 14; ++k)
        rows.append({k, 500 + 50 * k, k});
    add("Lang", "user", rows);
    const QString original = w->GetProgramStore()->ProgramText(w->GetProgramStore()->GetProgramByName("Lang"));

    openOwnProgram("Lang");
    tap(ui()->widget_playProgChange);
    QCOMPARE(editor()->RowCount(), 14);
    pad("E"); // no fifteenth row beyond the program's own
    toNamePage();
    QVERIFY(answerOverride([this] { enter(); }, true));
    QCOMPARE(programTexts(takeRequests()), QStringList{"heatfile==" + original});

    // A new program is again limited to ten rows.
    newProgram();
    QTest::mouseClick(field(0, 0), Qt::LeftButton);
    pad("EEEEEEEEEEEE");
    QCOMPARE(editor()->RowCount(), 10);
}

// In °F the editor shows and takes rates in °F per minute and temperatures in °F,
// typing replaces the empty 32, a repeated unit leaves the table, and the furnace
// still gets °C.
void TestProgramIntegrity::fahrenheitEditor()
{
    emit w->GetMessageHandler()->SignalSetUnit("f");
    newProgram();
    QCOMPARE(field(0, 0)->text(), QString("0"));
    QCOMPARE(field(0, 1)->text(), QString("32"));
    typeInto(0, 0, "18");   // 10 °C/min
    typeInto(0, 1, "1500"); // 816 °C
    typeInto(0, 2, "5");
    pad("E");
    typeInto(1, 0, "36");   // 20 °C/min
    typeInto(1, 1, "2732"); // 1500 °C
    emit w->GetMessageHandler()->SignalSetUnit("f"); // the furnace repeats its unit
    QCOMPARE(editor()->RowCount(), 2);
    QCOMPARE(field(0, 0)->text(), QString("18"));
    QCOMPARE(field(1, 1)->text(), QString("2732"));
    toNamePage();
    typeName({"N", "E", "U"});
    enter();
    QCOMPARE(programTexts(takeRequests()),
             QStringList{"heatfile==[metainfo];name=Neu;manufacturer=user;material=Zirkon;favorite=false;"
                         "[1];rate=10;temp=1089;hold=300;[2];rate=20;temp=1773;hold=0;"});

    // Opened for change, the stored °C rates show in °F per minute.
    openOwnProgram("Test");
    tap(ui()->widget_playProgChange);
    QCOMPARE(field(0, 0)->text(), QString("18"));
    QCOMPARE(field(1, 0)->text(), QString("36"));
    QCOMPARE(field(1, 1)->text(), QString("2732"));
}

// After a firing of another program the program page shows the program named in
// its header: curve, material and end time; start sends that program.
void TestProgramIntegrity::programPageShowsProgramOfItsHeader()
{
    add("Arg", "user", {{20, 1350, 60}}, "Argon");
    openOwnProgram("Arg");
    QCOMPARE(ui()->widget_showPlayMaterial->GetText().trimmed(), QString("Argon"));
    tap(ui()->widget_backPlayNewProg);

    firing("Fix");
    emit w->GetMessageHandler()->SignalHeatfileProcess("hpsuccess");
    emit w->GetMessageHandler()->SignalHeatfileInfo("");
    tap(ui()->widget_backProcessProg);

    QCOMPARE(int(w->CurrentPage()), int(P::page_playProg));
    QCOMPARE(ui()->label_Name->text(), QString("Fix"));
    GlobalElements::Chart* chart = ui()->widget_chart_play;
    QVERIFY(chart->IsOutline());
    QCOMPARE(chart->GetOutlinePeakSegment(), 1u);
    QCOMPARE(chart->GetCurveSeries()->at(1).y(), 1450.0);
    QCOMPARE(ui()->widget_showPlayMaterial->GetText().trimmed(), QString("Zirkon"));
    // 09:00 + (1450 - 25) / 10 + 60 + (1450 - 800) / 40 minutes (142 + 60 + 16) = 12:38
    QCOMPARE(ui()->widget_showPlayTime->GetText().trimmed(), QString("12:38"));
    QVERIFY(ui()->widget_playProgChange->isHidden()); // a fixed program

    takeRequests();
    tap(ui()->widget_playNewProg);
    QVERIFY(takeRequests().contains("hpstart==Fix,0"));
}

// The name page has a way back to the preview; the typed name stays.
void TestProgramIntegrity::namePageHasWayBack()
{
    newProgram();
    typeInto(0, 0, "10");
    toNamePage();
    typeName({"N", "E", "U"});
    tap(editorIcon("widget_backSaveNewProg"));
    QCOMPARE(editor()->CurrentPage(), int(NewProgram::ChartPage));
    tap(editorIcon("widget_backChartNewProg"));
    QCOMPARE(editor()->CurrentPage(), int(NewProgram::TablePage));
    QCOMPARE(field(0, 0)->text(), QString("10"));
    toNamePage();
    QCOMPARE(editor()->GetName(), QString("Neu"));
    QCOMPARE(programTexts(takeRequests()), QStringList{});
}

// A long program name is elided in the header, never cut; the page still knows
// the whole name.
void TestProgramIntegrity::longTitleIsElided()
{
    const QString name = "Sehr langer Programmname Zirkon 1450";
    add(name, "user", {{10, 1450, 60}});
    w->Slot_ShowChoosenProgram(w->GetProgramStore()->GetProgramByName(name));
    QCOMPARE(ui()->label_Name->text(), name);
    const QString shown = w->ShownTitle();
    QVERIFY2(shown.endsWith(QChar(0x2026)), qPrintable(shown));
    QVERIFY(ui()->label_Name->fontMetrics().horizontalAdvance(shown) <= ui()->label_Name->contentsRect().width());
    // A short one is shown whole.
    openOwnProgram("Test");
    QCOMPARE(w->ShownTitle(), QString("Test"));
}

QTEST_MAIN(TestProgramIntegrity)
#include "tst_program_integrity.moc"
