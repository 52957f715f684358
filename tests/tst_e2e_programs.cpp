// End to end: after start-up the panel holds exactly the furnace's programs.
// The panel confirms every received program with its favourite state, and asks
// for a resend only while it holds fewer programs than the furnace announced.
// An operator who abandons a change and then saves under the name of a fixed
// program never makes the panel overwrite it (the simulator reports that as a
// problem).
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "button.h"
#include "devicesettings.h"
#include "iconbutton.h"
#include "keyboard.h"
#include "new_program.h"
#include "ovcsimprocess.h"
#include "panelfixture.h"
#include "program_button.h"
#include "program_handler.h"
#include "table_row.h"
#include "timerpopup.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace fenra;
using P = GlobalElements::Pageinterface;

class TestE2ePrograms : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void storeMatchesFurnace();
    void fixedProgramIsNeverOverwritten();
};

void TestE2ePrograms::storeMatchesFurnace()
{
    OvcSimProcess sim;
    if (!sim.start({"--poll-ms", "40"}))
        QSKIP(qPrintable("simulator not available: " + sim.errorText()));
    QVERIFY2(sim.startPanel(), qPrintable(sim.errorText()));

    // The furnace announces its count after the last program.
    const int announced = sim.waitForLine("hfcount==\\d+", 20000);
    QVERIFY2(announced >= 0, qPrintable(sim.lines().join('\n').right(2000)));
    const QRegularExpression countRe("hfcount==(\\d+)");
    const int count = countRe.match(sim.lines().at(announced)).captured(1).toInt();
    QVERIFY(count > 0);
    sim.pump(1500);

    // Every program sent as "heatfile" was confirmed once by name.
    QStringList sent;
    const QRegularExpression nameRe("heatfile==\\[metainfo\\];name=([^;.]*)");
    for (const QString& line : sim.lines()) {
        if (!line.startsWith("SEND"))
            continue;
        auto it = nameRe.globalMatch(line);
        while (it.hasNext())
            sent << it.next().captured(1);
    }
    QStringList confirmed;
    for (const QString& r : sim.requests())
        if (r.startsWith("tofavorite=="))
            confirmed << r.mid(12).section(',', 0, -2);
    QCOMPARE(sent.size(), count);
    QCOMPARE(confirmed.size(), count);
    // (names with umlauts are logged escaped by the simulator; compare the ASCII ones)
    for (const QString& name : sent)
        if (!name.contains('\\'))
            QVERIFY2(confirmed.contains(name), qPrintable(name));
    QVERIFY2(!sim.requests().contains("hfresend"), "the panel holds fewer programs than announced");
    QVERIFY(sim.panelRunning());
}

namespace {
void tap(QPushButton* b)
{
    QVERIFY(b && b->isVisible());
    QTest::mouseClick(b, Qt::LeftButton);
}
void tap(GlobalElements::Iconbutton* b) { tap(b->findChild<QPushButton*>("pushButton_icon")); }
void tap(GlobalElements::Button* b) { tap(b->findChild<QPushButton*>("pushButton_title")); }
} // namespace

void TestE2ePrograms::fixedProgramIsNeverOverwritten()
{
    OvcSimProcess sim;
    if (!sim.start({"--poll-ms", "50", "--quiet", "ANSWER ack"}))
        QSKIP(qPrintable("simulator not available: " + sim.errorText()));
    testenv::PanelFixture fixture;
    GlobalElements::DeviceSettings::setSerialPort(sim.ptyPath());
    {
        Mainwindow::MainWindow w;
        w.show();
        auto* f = w.GetForm();
        GlobalElements::NewProgram* editor = f->widget_newProg;
        QVERIFY2(sim.waitForLine("hfcount==\\d+", 20000) >= 0, qPrintable(sim.tail()));
        sim.pump(1000);
        QVERIFY(w.GetProgramStore()->GetProgramByName("Schnell 1450"));
        QVERIFY(w.GetProgramStore()->GetProgramByName("Standard 1450"));
        const int mark = sim.mark();

        // Open an own program for change and leave the editor with back.
        w.Statemachine(P::page_MyProgs);
        for (auto* b : f->scrollArea_myProgs->findChildren<GlobalElements::ProgramButton*>())
            if (b->text().contains("Schnell 1450"))
                tap(b->findChild<QPushButton*>("pushButton_title"));
        QCOMPARE(int(w.CurrentPage()), int(P::page_playProg));
        tap(f->widget_playProgChange);
        tap(editor->findChild<GlobalElements::Iconbutton*>("widget_backNewProg"));

        // A new program under the name of a fixed one.
        w.Statemachine(P::page_Progs);
        tap(f->widget_ProgsButtonNew);
        QLineEdit* rate = editor->Row(0)->RateField();
        QTest::mouseClick(rate, Qt::LeftButton);
        tap(editor->findChild<QPushButton*>("pushButton_table_2"));
        tap(editor->findChild<GlobalElements::Iconbutton*>("widget_fwdNewProg"));
        tap(editor->findChild<GlobalElements::Button*>("widget_saveProgButton"));
        auto* name = editor->findChild<QLineEdit*>("lineEdit_saveName");
        auto* enter = editor->findChild<GlobalElements::Keyboard*>("widget_keyboard")->findChild<QPushButton*>("pushButton_enter");
        QTest::keyClicks(name, "Standard 1450");
        tap(enter);
        sim.pump(1500);
        QVERIFY2(sim.waitForLine("^PROBLEM", 10, mark) < 0, qPrintable(sim.tail()));
        QVERIFY2(sim.waitForRequest("name=Standard 1450;", 10, mark) < 0, qPrintable(sim.tail()));
        QVERIFY(!editor->GetNotice().isEmpty());

        // Under a free name it goes out and the furnace takes it without a problem.
        name->clear();
        QTest::keyClicks(name, "Neu 1");
        tap(enter);
        QVERIFY2(sim.waitForRequest("^heatfile==\\[metainfo\\];name=Neu 1;manufacturer=user;", 5000, mark) >= 0,
                 qPrintable(sim.tail()));
        sim.pump(500);
        QVERIFY2(sim.waitForLine("^PROBLEM", 10, mark) < 0, qPrintable(sim.tail()));
    }
    while (QWidget* p = [] () -> QWidget* {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (qobject_cast<Popups::TimerPopup*>(top))
                return top;
        return nullptr;
    }())
        delete p;
}

QTEST_MAIN(TestE2ePrograms)
#include "tst_e2e_programs.moc"
