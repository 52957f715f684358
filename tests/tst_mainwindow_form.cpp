// The main window form: generated from tools/formgen, and its page stack in the
// order of the page numbers the furnace sends.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "pageinterface.h"
#include "panelfixture.h"
#include "requests.h"
#include "testenv.h"

#include <QtTest>

using namespace fenra;
using P = GlobalElements::Pageinterface;

class TestMainwindowForm : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void formMatchesGenerator();
    void pageStackInPageOrder();
};

// The committed form is exactly what the generator writes; a form edited by
// hand (or a generator changed without regenerating) fails here.
void TestMainwindowForm::formMatchesGenerator()
{
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty())
        QSKIP("python3 is not available to run the form generator");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString generated = dir.filePath(QStringLiteral("mainwindow.ui"));
    QProcess gen;
    gen.start(python, {testenv::sourceDir() + "/tools/formgen/mainwindow_form.py", "--output", generated});
    QVERIFY(gen.waitForFinished(60000));
    QVERIFY2(gen.exitStatus() == QProcess::NormalExit && gen.exitCode() == 0,
             gen.readAllStandardError().constData());

    QFile a(testenv::sourceDir() + "/mainwindow/mainwindow.ui"), b(generated);
    QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    const QList<QByteArray> committed = a.readAll().split('\n'), fresh = b.readAll().split('\n');
    for (int i = 0; i < qMin(committed.size(), fresh.size()); ++i)
        QVERIFY2(committed[i] == fresh[i],
                 qPrintable(QStringLiteral("mainwindow.ui line %1 differs from the generator: \"%2\" instead of \"%3\"; "
                                           "run tools/formgen/mainwindow_form.py --output mainwindow/mainwindow.ui")
                                .arg(i + 1).arg(QString::fromUtf8(committed[i]), QString::fromUtf8(fresh[i]))));
    QCOMPARE(committed.size(), fresh.size());
}

// The furnace commands and is told pages by number: the 27 numbers as the
// furnace sees them, written out here rather than taken from the enumeration.
// Pages 0 to 24 are the inner stack's pages at those indices; 25 (a program
// opened for change, shown on the editor's page) and 26 (no page) have no page
// of their own.
void TestMainwindowForm::pageStackInPageOrder()
{
    struct Row
    {
        int wire;
        P::en_pages page;
        const char* name;
    };
#define PAGE(n, name) Row{n, P::name, #name}
    const QList<Row> pages = {
        PAGE(0, page_StartUp),        PAGE(1, page_DeviceData),           PAGE(2, page_Selftest),
        PAGE(3, page_MainMenu),       PAGE(4, page_MyHitlist),            PAGE(5, page_Progs),
        PAGE(6, page_Settings),       PAGE(7, page_Service),              PAGE(8, page_ServicePIN),
        PAGE(9, page_Lists),          PAGE(10, page_MyProgs),             PAGE(11, page_FixProgs),
        PAGE(12, page_LangSelect),    PAGE(13, page_UnitSelect),          PAGE(14, page_DateTime),
        PAGE(15, page_DeviceData2),   PAGE(16, page_NewProg),             PAGE(17, page_playProg),
        PAGE(18, page_processProg),   PAGE(19, page_ServiceProgs),        PAGE(20, page_FailureList),
        PAGE(21, page_DisplayOptions), PAGE(22, page_DisplayManufacturer), PAGE(23, page_DisplayMaterial),
        PAGE(24, page_USB),           PAGE(25, page_ChangeProg),          PAGE(26, page_None),
    };
#undef PAGE
    QCOMPARE(pages.size(), 27);
    testenv::PanelFixture fixture;
    Mainwindow::MainWindow w;
    QStackedWidget* stack = w.GetForm()->stackedWidget;
    for (const Row& row : pages) {
        QVERIFY2(int(row.page) == row.wire, row.name);
        QCOMPARE(Communication::Request::GuiState(uint(row.page)), QStringLiteral("guistate==%1").arg(row.wire));
        if (row.wire > 24)
            continue;
        QWidget* at = stack->widget(row.wire);
        QVERIFY2(at, row.name);
        QCOMPARE(at->objectName(), QString::fromLatin1(row.name));
    }
    QCOMPARE(stack->count(), 25);
}

QTEST_MAIN(TestMainwindowForm)
#include "tst_mainwindow_form.moc"
