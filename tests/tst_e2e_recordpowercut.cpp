// The panel loses its power in the middle of a firing: the packaged program
// runs against the furnace simulator and is killed (SIGKILL, nothing of it
// runs on). Its record stays on the card with the samples of all but the last
// 30 s; the next start closes it as "interrupted" and tells the operator on
// the main menu until OK is tapped, once.
#include "devicesettings.h"
#include "firingrecord.h"
#include "mainwindow.h"
#include "operatorhands.h"
#include "ovcsimprocess.h"
#include "panelfixture.h"
#include "testenv.h"
#include "testprograms.h"

#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

using fenra::GlobalElements::DeviceSettings;
using fenra::Programs::FiringRecord;
using fenra::Programs::FiringRecordStore;

class TestE2eRecordPowerCut : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void killedMidFiringToldAtTheNextStart();
};

namespace {
// A main window in this process on the simulator's line and root, as the next start builds it.
struct InProcessPanel
{
    InProcessPanel(const QString& root, const QString& pty)
    {
        DeviceSettings::reset();
        DeviceSettings::setRootDir(root);
        DeviceSettings::setSerialPort(pty);
        DeviceSettings::setButtonPort(testenv::freeLoopbackPort());
        window = std::make_unique<fenra::Mainwindow::MainWindow>();
        window->show();
        (void)QTest::qWaitForWindowExposed(window.get());
        hands = std::make_unique<testenv::OperatorHands>(window.get());
    }
    ~InProcessPanel()
    {
        hands.reset();
        window.reset();
        DeviceSettings::reset();
    }
    std::unique_ptr<fenra::Mainwindow::MainWindow> window;
    std::unique_ptr<testenv::OperatorHands> hands;
};

bool waitForMainMenu(OvcSimProcess& sim, testenv::OperatorHands& hands, int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    while (hands.shownPage() != "page_MainMenu") {
        if (t.elapsed() > testenv::scaled(timeoutMs))
            return false;
        sim.pump(50);
    }
    return true;
}
} // namespace

void TestE2eRecordPowerCut::killedMidFiringToldAtTheNextStart()
{
    QTemporaryDir dir;
    QFile file(dir.filePath("programs.json"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    const QJsonArray programs{testenv::simProgram("Lang", {{10, 900, 5}, {20, 1500, 120}})};
    file.write(QJsonDocument(QJsonObject{{"programs", programs}}).toJson());
    file.close();

    OvcSimProcess sim;
    // A dead panel is noticed after a second, so the next one gets the start-up data.
    if (!sim.start({"--poll-ms", "50", "--answer-ms", "200", "--set", "lost-after=5", "--set", "selftest-ms=200",
                    "--quiet", "ANSWER ack", "--programs", file.fileName()}))
        QSKIP(qPrintable("no simulator: " + sim.errorText()));
    QVERIFY2(sim.startPanel(), qPrintable(sim.errorText()));
    QVERIFY2(sim.waitForRequest("^guistate==3$", testenv::scaled(40000)) >= 0, qPrintable(sim.tail()));

    const int started = sim.mark();
    sim.command("start Lang");
    QVERIFY(sim.waitForLine("^SEND .*hpinfo==Lang", 5000, started) >= 0);
    QElapsedTimer firing;
    firing.start();
    // Long enough for two writes of the samples, then the power goes.
    sim.pump(65000);
    const qint64 killedAfter = firing.elapsed() / 1000;
    const int killed = sim.mark();
    sim.panelProcess()->kill(); // SIGKILL
    QVERIFY(sim.panelProcess()->waitForFinished(5000));
    sim.command("stop"); // the furnace goes on without the panel
    // The panel stays down until the furnace has noticed (it then sends its start-up data again).
    QVERIFY2(sim.waitForLine("^DISCONNECTED", testenv::scaled(15000), killed) >= 0, qPrintable(sim.tail()));

    const QString records = sim.rootDir() + "/home/pi/records";
    FiringRecordStore store(records);
    QCOMPARE(store.Files().size(), 1);
    const QString path = QDir(records).filePath(store.Files().first());
    {
        const std::optional<FiringRecord> r = FiringRecordStore::Load(path);
        QVERIFY(r);
        QCOMPARE(r->result, FiringRecord::Result::Open);
        QCOMPARE(r->program, QString("Lang"));
        QVERIFY2(r->LastSampleSeconds() >= killedAfter - 31,
                 qPrintable(QString("last sample at %1 s, killed at %2 s").arg(r->LastSampleSeconds()).arg(killedAfter)));
        QVERIFY(r->samples.size() >= 5);
    }

    // The next start: the record is closed as interrupted, the main menu tells it.
    int restarted = 0;
    {
        InProcessPanel panel(sim.rootDir(), sim.ptyPath());
        QVERIFY2(waitForMainMenu(sim, *panel.hands, 40000), qPrintable(sim.tail()));
        // Judged once the furnace has spoken: it reports no firing any more.
        QElapsedTimer told;
        told.start();
        while (!panel.hands->find("frame_interruptedNotice") && told.elapsed() < testenv::scaled(25000))
            sim.pump(100);
        QWidget* notice = panel.hands->find("frame_interruptedNotice");
        QVERIFY(notice && notice->isVisible());
        const QString text = panel.window->findChild<QLabel*>("label_interruptedNotice")->text();
        QVERIFY2(text.contains("Lang"), qPrintable(text));
        const std::optional<FiringRecord> r = FiringRecordStore::Load(path);
        QCOMPARE(r->result, FiringRecord::Result::Interrupted);
        QVERIFY(text.contains(QString::number(r->samples.last().actual)));
        // It stays on the main menu while the operator goes elsewhere and back.
        QVERIFY(panel.hands->tap("widget_MainMenuButtonSettings"));
        sim.pump(300);
        QVERIFY(!panel.hands->find("frame_interruptedNotice"));
        QVERIFY(panel.hands->tap("widget_exitSettings") || panel.hands->tap("widget_backSettings"));
        QVERIFY(waitForMainMenu(sim, *panel.hands, 3000));
        QVERIFY(panel.hands->find("frame_interruptedNotice"));
        QVERIFY(panel.hands->tap("pushButton_interruptedOK"));
        sim.pump(200);
        QVERIFY(!panel.hands->find("frame_interruptedNotice"));
        restarted = sim.mark();
    }
    // Once: the start after that tells nothing.
    QVERIFY2(sim.waitForLine("^DISCONNECTED", testenv::scaled(15000), restarted) >= 0, qPrintable(sim.tail()));
    {
        InProcessPanel panel(sim.rootDir(), sim.ptyPath());
        QVERIFY2(waitForMainMenu(sim, *panel.hands, 40000), qPrintable(sim.tail()));
        QVERIFY(!panel.hands->find("frame_interruptedNotice"));
    }
    QCOMPARE(FiringRecordStore::Load(path)->result, FiringRecord::Result::Interrupted);
}

QTEST_MAIN(TestE2eRecordPowerCut)
#include "tst_e2e_recordpowercut.moc"
