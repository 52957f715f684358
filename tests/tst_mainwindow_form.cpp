// The main window form: generated from tools/formgen, and its page stack in the
// order of the page numbers the furnace sends.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "pageinterface.h"
#include "panelfixture.h"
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

// The furnace commands and is told pages by number; the inner stack must hold
// page N at index N, and nothing after the last one.
void TestMainwindowForm::pageStackInPageOrder()
{
#define PAGE(n) {P::n, #n}
    const QList<QPair<P::en_pages, const char*>> pages = {
        PAGE(page_StartUp), PAGE(page_DeviceData), PAGE(page_Selftest), PAGE(page_MainMenu),
        PAGE(page_MyHitlist), PAGE(page_Progs), PAGE(page_Settings), PAGE(page_Service),
        PAGE(page_ServicePIN), PAGE(page_Lists), PAGE(page_MyProgs), PAGE(page_FixProgs),
        PAGE(page_LangSelect), PAGE(page_UnitSelect), PAGE(page_DateTime), PAGE(page_DeviceData2),
        PAGE(page_NewProg), PAGE(page_playProg), PAGE(page_processProg), PAGE(page_ServiceProgs),
        PAGE(page_FailureList), PAGE(page_DisplayOptions), PAGE(page_DisplayManufacturer),
        PAGE(page_DisplayMaterial), PAGE(page_USB),
    };
#undef PAGE
    testenv::PanelFixture fixture;
    Mainwindow::MainWindow w;
    QStackedWidget* stack = w.GetForm()->stackedWidget;
    for (const auto& page : pages) {
        QWidget* at = stack->widget(page.first);
        QVERIFY2(at, page.second);
        QCOMPARE(at->objectName(), QString::fromLatin1(page.second));
    }
    // The pages after the last form page (program change, none) have no form.
    QCOMPARE(stack->count(), int(P::page_ChangeProg));
}

QTEST_MAIN(TestMainwindowForm)
#include "tst_mainwindow_form.moc"
