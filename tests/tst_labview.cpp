// The lab view's switch and status writer on their own: who decides whether
// the view is on, what counts as switched on, and how often the status reaches
// the card.
#include "devicesettings.h"
#include "firingrecord.h"
#include "labview.h"
#include "panelfixture.h"
#include "runningfiring.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>
#include <QtTest>

using fenra::GlobalElements::DeviceSettings;
using fenra::GlobalElements::SegmentMatrix;
using fenra::Mainwindow::LabView;
using fenra::Mainwindow::RunningFiring;
using fenra::Programs::FiringRecordStore;

Q_DECLARE_METATYPE(LabView::Setting)

namespace {
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
RunningFiring::ProgramLookup programs()
{
    return [](const QString& name) -> std::optional<SegmentMatrix> {
        if (name == "Test")
            return SegmentMatrix{{10, 900, 5}, {20, 1500, 120}};
        return std::nullopt;
    };
}
} // namespace

class TestLabView : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void whoDecides_data();
    void whoDecides();
    void writesAtMostEveryInterval();
    void onAtStartWritesTheStatus();
};

void TestLabView::whoDecides_data()
{
    QTest::addColumn<LabView::Setting>("setting");
    QTest::addColumn<QString>("switchFile"); // "-": none, "dir": a folder in its place
    QTest::addColumn<bool>("on");
    QTest::addColumn<bool>("tapWrites");
    QTest::newRow("fresh device") << LabView::Setting::Switch << "-" << false << true;
    QTest::newRow("switched on") << LabView::Setting::Switch << "on\n" << true << true;
    QTest::newRow("junk") << LabView::Setting::Switch << "onion" << false << true;
    QTest::newRow("a folder") << LabView::Setting::Switch << "dir" << false << false;
    QTest::newRow("default file on") << LabView::Setting::On << "-" << true << false;
    QTest::newRow("default file off beats the switch") << LabView::Setting::Off << "on\n" << false << false;
}

// The default file decides over the switch; only a switch that reads "on" is
// on; the service page's tap writes the switch only when it decides.
void TestLabView::whoDecides()
{
    QFETCH(LabView::Setting, setting);
    QFETCH(QString, switchFile);
    QFETCH(bool, on);
    QFETCH(bool, tapWrites);
    testenv::PanelFixture fixture;
    const QString sw = DeviceSettings::labViewSwitchFile();
    QVERIFY(sw.startsWith(fixture.root()));
    if (switchFile == "dir") {
        QVERIFY(QDir().mkpath(sw));
    } else if (switchFile != "-") {
        QFile f(sw);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(switchFile.toUtf8());
    }
    RunningFiring firing(programs());
    LabView view(&firing, nullptr, setting);
    QCOMPARE(view.IsOn(), on);
    QCOMPARE(view.WriteNow(), on);
    QCOMPARE(QFileInfo::exists(DeviceSettings::labViewStatusFile()), on);

    const bool before = view.IsOn();
    QCOMPARE(view.SetSwitch(!before), tapWrites);
    if (tapWrites) {
        QCOMPARE(readFile(sw), QByteArray(before ? "off\n" : "on\n"));
        QCOMPARE(view.IsOn(), !before);
        // Off: no stale status for the server to hand out.
        QCOMPARE(QFileInfo::exists(DeviceSettings::labViewStatusFile()), !before);
    } else {
        QCOMPARE(view.IsOn(), before);
        QCOMPARE(QFileInfo::exists(DeviceSettings::labViewStatusFile()), before);
    }
}

// A furnace reports its temperature every poll: the status reaches the card at
// most once every kWriteSeconds, with the newest values; nothing when nothing changed.
void TestLabView::writesAtMostEveryInterval()
{
    testenv::PanelFixture fixture;
    QFile sw(DeviceSettings::labViewSwitchFile());
    QVERIFY(sw.open(QIODevice::WriteOnly) && sw.write("on\n") == 3);
    sw.close();
    qint64 now = 100000;
    RunningFiring firing(programs());
    FiringRecordStore store(DeviceSettings::recordsDir());
    LabView view(&firing, &store, LabView::Setting::Switch, nullptr, [&now] { return now; });
    auto* timer = view.findChild<QTimer*>();
    QVERIFY(timer);
    QTest::qWait(10); // the status of the start
    const QString status = DeviceSettings::labViewStatusFile();
    QVERIFY(QFileInfo::exists(status));
    QVERIFY(!timer->isActive());

    firing.Report("Test;100;1;heat", QTime(10, 0));
    firing.Temperature(480);
    now += 1000;
    view.SlotChanged();
    QVERIFY(timer->isActive());
    // The rest of the interval since the last write (a coarse timer: within 5 %).
    const int rest = (LabView::kWriteSeconds - 1) * 1000;
    QVERIFY2(timer->remainingTime() > rest * 0.9 && timer->remainingTime() <= rest * 1.05,
             qPrintable(QString::number(timer->remainingTime())));
    for (int i = 0; i < 50; ++i) // more reports change nothing of when
        view.SlotChanged();
    QVERIFY(timer->remainingTime() <= rest * 1.05);
    firing.Temperature(500);
    now += 9000;
    view.WriteNow();
    const QJsonObject live = QJsonDocument::fromJson(readFile(status)).object().value("firing").toObject();
    QCOMPARE(live.value("program").toString(), QString("Test"));
    QCOMPARE(live.value("actual_C").toInt(), 500);
    QCOMPARE(live.value("segment").toInt(), 1);
    QCOMPARE(live.value("segments").toInt(), 2);
    QCOMPARE(live.value("step").toString(), QString("heating"));
    QVERIFY(!timer->isActive());
    // Long after the last write a change is written at once.
    now += 60000;
    view.SlotChanged();
    QCOMPARE(timer->remainingTime(), 0);
    // The same status again is not written again (the mode marks the file:
    // a new one would have the panel's).
    QVERIFY(QFile::setPermissions(status, QFile::ReadOwner));
    QVERIFY(view.WriteNow());
    QCOMPARE(QFileInfo(status).permissions() & QFile::WriteOwner, QFileDevice::Permissions());
    // Without a firing the chamber's temperature alone is written once a minute.
    firing.Report("", QTime(10, 5));
    firing.Temperature(300);
    now += 1000;
    view.WriteNow();
    QCOMPARE(QFileInfo(status).permissions() & QFile::WriteOwner, QFile::WriteOwner); // written anew
    firing.Temperature(290);
    now += 1000;
    view.SlotTemperature();
    QVERIFY2(timer->remainingTime() > (LabView::kIdleWriteSeconds - 1) * 1000 * 0.9,
             qPrintable(QString::number(timer->remainingTime())));
    // A firing begins meanwhile: its status comes within the short interval.
    firing.Report("Test;100;1;heat", QTime(10, 6));
    view.SlotChanged();
    QVERIFY2(timer->remainingTime() <= (LabView::kWriteSeconds - 1) * 1000 * 1.05,
             qPrintable(QString::number(timer->remainingTime())));
}

// Switched on before the panel started (a restart, a power cut): the status
// is there without a change of the firing.
void TestLabView::onAtStartWritesTheStatus()
{
    testenv::PanelFixture fixture;
    QFile sw(DeviceSettings::labViewSwitchFile());
    QVERIFY(sw.open(QIODevice::WriteOnly) && sw.write("on\n") == 3);
    sw.close();
    RunningFiring firing(programs());
    LabView view(&firing, nullptr, LabView::Setting::Switch);
    QTRY_VERIFY(QFileInfo::exists(DeviceSettings::labViewStatusFile()));
    const QJsonObject s = QJsonDocument::fromJson(readFile(DeviceSettings::labViewStatusFile())).object();
    QCOMPARE(s.value("firing").toObject().value("running").toBool(), false);
    QCOMPARE(s.value("records").toArray().size(), 0);
}

QTEST_MAIN(TestLabView)
#include "tst_labview.moc"
