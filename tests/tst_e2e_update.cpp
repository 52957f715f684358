// A panel update end to end: the furnace simulator streams an update archive over
// a pseudo-terminal with every block fault it knows, the panel (built here, in
// this process) receives it through the USB menu, and its unpack script installs
// it with a stand-in "python" (which keeps a copy of the received file) and a
// stand-in "sudo" first on PATH.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "button.h"
#include "devicesettings.h"
#include "message_handler.h"
#include "ovcsimprocess.h"
#include "panelfixture.h"
#include "popupUSB.h"
#include "testenv.h"
#include "testfiles.h"
#include "updatereceiver.h"

#include <QPushButton>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QtTest>

using namespace fenra;

namespace {
using testenv::readFile;
using testenv::writeFile;

QByteArray noise(int size, quint32 seed)
{
    QRandomGenerator random(seed);
    QByteArray out(size, '\0');
    for (char& c : out)
        c = char(random.bounded(256));
    return out;
}

const char* const makeZip = R"(
import os, sys, zipfile
source, out = sys.argv[1], sys.argv[2]
archive = zipfile.ZipFile(out, "w", zipfile.ZIP_STORED)
for folder, _, files in sorted(os.walk(source)):
    for name in sorted(files):
        path = os.path.join(folder, name)
        archive.write(path, os.path.relpath(path, source))
archive.close()
)";

// The operator chooses the firmware update on the USB menu; the popup is
// watched until it shows a result, which (with the progress it shows then) is
// noted before its OK button closes it. A popup that shows no result within
// two minutes is closed. Returns the result text.
QString chooseFirmwareUpdate(Mainwindow::MainWindow& w, Popups::PopupUSB* popup, QPushButton* ok,
                             QString* progress = nullptr)
{
    QString result;
    QElapsedTimer clock;
    clock.start();
    QTimer watcher;
    watcher.setInterval(10);
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        if (!popup->isVisible())
            return;
        if (!ok->isHidden()) {
            result = popup->USBPopupText();
            if (progress)
                *progress = popup->ProgressText();
            ok->click();
        } else if (clock.elapsed() > 120000) {
            popup->close();
        }
    });
    watcher.start();
    w.GetForm()->widget_USBMenuFWUpdate->GetPushButtonObject()->click(); // returns when the popup is closed
    watcher.stop();
    return result;
}

} // namespace

class TestE2eUpdate : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void updateWithEveryBlockFault();
    void abandonedTransferEnds();

private:
    QString m_python3;
};

void TestE2eUpdate::initTestCase()
{
    m_python3 = QStandardPaths::findExecutable(QStringLiteral("python3"));
    QProcess probe;
    if (!m_python3.isEmpty())
        probe.start(m_python3, {"-c", "import zipfile"});
    if (m_python3.isEmpty() || !probe.waitForFinished(30000) || probe.exitCode() != 0)
        QSKIP("python3 is not available");
    if (testenv::builtProgram(QStringLiteral("ovcsim")).isEmpty())
        QSKIP("ovcsim is not built");
}

void TestE2eUpdate::updateWithEveryBlockFault()
{
    QTemporaryDir work;
    QVERIFY(work.isValid());

    // The update: a new program and a translation, stored uncompressed so that
    // the archive is as large as its contents (about 45 blocks of 500 bytes).
    const QByteArray program = noise(19000, 1);
    const QByteArray translation = noise(3000, 2);
    QVERIFY(writeFile(work.filePath("content/build/furnacepanel"), program));
    QVERIFY(writeFile(work.filePath("content/translations/translation_de.qm"), translation));
    const QString zip = work.filePath("update.zip");
    QProcess zipper;
    zipper.start(m_python3, {"-c", makeZip, work.filePath("content"), zip});
    QVERIFY(zipper.waitForFinished(30000) && zipper.exitCode() == 0);
    const QByteArray archive = readFile(zip);
    const int blockSize = 500;
    const int blocks = (archive.size() + blockSize - 1) / blockSize;
    QVERIFY(blocks > 30);

    // Stand-ins: "python" keeps a copy of the received file and then runs the
    // real unpack script; "sudo" only notes what it was asked to do.
    const QString copy = work.filePath("received.zip");
    const QByteArray fakePython = "#!/bin/sh\n"
                                  "printf '%s\\n' \"$*\" >> '" + work.filePath("python.log").toLocal8Bit() + "'\n"
                                  "cp \"$(dirname \"$1\")/outfile.txt\" '" + copy.toLocal8Bit() + "'\n"
                                  "exec '" + m_python3.toLocal8Bit() + "' \"$@\"\n";
    const QByteArray fakeSudo =
        "#!/bin/sh\nprintf '%s\\n' \"$*\" >> '" + work.filePath("sudo.log").toLocal8Bit() + "'\n";
    QVERIFY(writeFile(work.filePath("bin/python"), fakePython, true));
    QVERIFY(writeFile(work.filePath("bin/sudo"), fakeSudo, true));
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", work.filePath("bin").toLocal8Bit() + ':' + path);
    auto restorePath = qScopeGuard([&path] { qputenv("PATH", path); });

    // Every fault of the first pass, several of them next to each other, and the
    // last block lost (the furnace offers it again when the panel stays silent).
    QStringList simArgs{"--poll-ms", "40", "--answer-ms", "2000", "--block-ms", "5",
                        "--block-size", QString::number(blockSize), "--update-file", zip,
                        "--set", "selftest-ms=50", "--set", "update-idle-ms=600", "--quiet", "ANSWER"};
    const QStringList faults{"digest:1", "drop:4", "dup:7", "swap:10", "checksum:13", "noise:16", "drop:20",
                             "digest:21", "swap:22", "dup:23", "checksum:27", "digest:28",
                             QStringLiteral("drop:%1").arg(blocks - 1)};
    for (const QString& f : faults)
        simArgs << "--update-fault" << f;
    OvcSimProcess sim;
    QVERIFY2(sim.start(simArgs), qPrintable(sim.errorText()));
    // The panel's serial link outlives its window; once the simulator has closed
    // the line it reports every read as failed. Those reports are not of interest.
    auto stopQuietly = qScopeGuard([&sim] {
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        sim.stop();
        qInstallMessageHandler(nullptr);
    });

    testenv::PanelFixture fixture;
    GlobalElements::DeviceSettings::setSerialPort(sim.ptyPath());
    QVERIFY(writeFile(fixture.devicePath("/home/pi/Downloads/build/old-program"), "old"));
    Mainwindow::MainWindow w;
    w.show(); // the popups are overlays inside the window
    auto* popup = w.UsbPopup();
    QVERIFY(popup);
    auto* ok = popup->findChild<QPushButton*>("widget_processUSBInfoOK");
    QVERIFY(ok);

    // Start-up data, device data page, self-test, main menu; then the stick.
    QVERIFY2(sim.waitForLine("^CONNECTED$", 20000) >= 0, qPrintable(sim.tail()));
    QVERIFY2(sim.waitForRequest("^guistate==3$", 30000) >= 0, qPrintable(sim.tail()));
    // A poll the simulator sent before the panel was listening can stay on its list
    // of messages waiting for an answer, so that it pairs every answer with the
    // message before; the update announcement would then never count as answered.
    // A pause longer than the answer time lets such a leftover expire.
    sim.command("fault silence 2.5");
    sim.pump(3000);
    sim.command("usb plugged");
    QVERIFY2(sim.waitForRequest("^guistate==24$", 10000) >= 0, qPrintable(sim.tail()));
    const int start = sim.mark();

    // The operator chooses the firmware update; the popup is watched until it
    // shows a result, whose OK button then closes it.
    QSignalSpy progressSpy(w.GetMessageHandler(), &Communication::MessageHandler::SignalUpdateProgress);
    const QString result = chooseFirmwareUpdate(w, popup, ok);
    sim.pump(200);
    const QString info = sim.tail(60);
    const QStringList& log = testenv::PanelFixture::log();
    const QString panelLog = log.mid(qMax(0, log.size() - 40)).join('\n');

    // The received file is the archive, byte for byte, and it was installed.
    QVERIFY2(result == "  Erfolgreich.", qPrintable(result + "\n" + info + "\n--- panel:\n" + panelLog));
    QVERIFY2(readFile(copy) == archive, qPrintable(info));
    QCOMPARE(readFile(fixture.devicePath("/home/pi/Downloads/build/furnacepanel")), program);
    QCOMPARE(readFile(fixture.devicePath("/home/pi/Downloads/translations/translation_de.qm")), translation);
    QVERIFY(!QFile::exists(fixture.devicePath("/home/pi/Downloads/build/old-program")));
    // The old program waits beside it until the new one has run for a minute.
    const QStringList kept =
        QDir(fixture.devicePath("/home/pi/Downloads")).entryList({"build*", "outfile.txt*"}, QDir::AllEntries);
    QCOMPARE(kept.size(), 2);
    QCOMPARE(kept.first(), QString("build"));
    QCOMPARE(readFile(fixture.devicePath("/home/pi/Downloads/" + kept.last() + "/old-program")), QByteArray("old"));
    QCOMPARE(readFile(work.filePath("python.log")),
             fixture.devicePath("/home/pi/Downloads/decode_and_unzip_lin.py").toLocal8Bit() + ' '
                 + fixture.devicePath("/home/pi/update_public_key.pem").toLocal8Bit() + '\n');
    QCOMPARE(readFile(work.filePath("sudo.log")), QByteArray("reboot\n"));

    // The progress climbed to 100 % and the popup still shows it.
    QStringList progress;
    for (const QList<QVariant>& signal : qAsConst(progressSpy))
        progress << signal.at(0).toString();
    QVERIFY2(progress.size() >= 3, qPrintable(progress.join(' ')));
    QCOMPARE(progress.first(), QString("0%"));
    QCOMPARE(progress.last(), QString("100%"));
    for (int i = 1; i < progress.size(); ++i)
        QVERIFY2(progress.at(i - 1).chopped(1).toInt() < progress.at(i).chopped(1).toInt(),
                 qPrintable(progress.join(' ')));
    QCOMPARE(popup->ProgressText(), QString("100%"));
    QVERIFY(testenv::PanelFixture::log().contains("update progress: 100%"));

    // The furnace saw the request, the asks for the damaged and missing blocks,
    // then the end of the transfer, and nothing it had to complain about.
    const QStringList requests = sim.requests(start);
    QVERIFY2(requests.contains("update"), qPrintable(info));
    for (int n : {1, 4, 13, 20, 21, 27, 28})
        QVERIFY2(requests.contains(QStringLiteral("resend==%1").arg(n)), qPrintable(requests.join(' ')));
    const int end = requests.indexOf("endupdate");
    QVERIFY2(end >= 0 && requests.indexOf("ovcupdate") == end + 1, qPrintable(requests.join(' ')));
    QCOMPARE(requests.count("endupdate"), 1);
    QVERIFY2(sim.waitForLine(QStringLiteral("^EVENT update finished: %1 blocks").arg(blocks), 0, start) >= 0,
             qPrintable(info));
    QVERIFY2(sim.waitForLine("^PROBLEM", 0, start) < 0, qPrintable(info));
}

// The stick is pulled in the middle of a transfer: the furnace stops sending
// blocks and polls again. After the idle time the panel leaves update mode,
// shows the failure and answers the furnace again; with the stick back in, a
// second try goes through.
void TestE2eUpdate::abandonedTransferEnds()
{
    QTemporaryDir work;
    QVERIFY(work.isValid());
    QVERIFY(writeFile(work.filePath("content/build/furnacepanel"), noise(12000, 3)));
    const QString zip = work.filePath("update.zip");
    QProcess zipper;
    zipper.start(m_python3, {"-c", makeZip, work.filePath("content"), zip});
    QVERIFY(zipper.waitForFinished(30000) && zipper.exitCode() == 0);
    // The unpack script must not run: a stand-in would note it.
    QVERIFY(writeFile(work.filePath("bin/python"), "#!/bin/sh\ntouch '" + work.filePath("ran").toLocal8Bit() + "'\necho 0\n", true));
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", work.filePath("bin").toLocal8Bit() + ':' + path);
    auto restorePath = qScopeGuard([&path] { qputenv("PATH", path); });

    OvcSimProcess sim;
    QVERIFY2(sim.start({"--poll-ms", "100", "--answer-ms", "2000", "--block-ms", "5", "--block-size", "500",
                        "--update-file", zip, "--update-abandon", "8", "--set", "selftest-ms=50"}),
             qPrintable(sim.errorText()));
    auto stopQuietly = qScopeGuard([&sim] {
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        sim.stop();
        qInstallMessageHandler(nullptr);
    });

    testenv::PanelFixture fixture;
    GlobalElements::DeviceSettings::setSerialPort(sim.ptyPath());
    Mainwindow::MainWindow w;
    w.show();
    auto* popup = w.UsbPopup();
    QVERIFY(popup);
    auto* ok = popup->findChild<QPushButton*>("widget_processUSBInfoOK");
    QVERIFY(ok);
    QVERIFY2(sim.waitForLine("^CONNECTED$", 20000) >= 0, qPrintable(sim.tail()));
    QVERIFY2(sim.waitForRequest("^guistate==3$", 30000) >= 0, qPrintable(sim.tail()));
    sim.command("fault silence 2.5");
    sim.pump(3000);
    sim.command("usb plugged");
    QVERIFY2(sim.waitForRequest("^guistate==24$", 10000) >= 0, qPrintable(sim.tail()));


    const int start = sim.mark();
    QElapsedTimer waited;
    waited.start();
    QString progress;
    const QString first = chooseFirmwareUpdate(w, popup, ok, &progress);
    const qint64 firstMs = waited.elapsed();
    sim.pump(200);
    QVERIFY2(sim.waitForLine("^EVENT update abandoned after 8 blocks", 0, start) >= 0, qPrintable(sim.tail(60)));
    QVERIFY2(first == "  Fehlgeschlagen.", qPrintable(first + "\n" + sim.tail(60)));
    QVERIFY2(firstMs >= Communication::UpdateReceiver::updateIdleTimeout, qPrintable(QString::number(firstMs)));
    QVERIFY(testenv::PanelFixture::log().contains("update abandoned: no valid block for 30 s"));
    QVERIFY(!w.GetMessageHandler()->IsUpdateMode());
    QVERIFY(!QFile::exists(fixture.devicePath("/home/pi/Downloads/outfile.txt")));
    QVERIFY(!QFile::exists(fixture.devicePath("/home/pi/Downloads/outfile.txt.part")));

    // The furnace is answered again: acknowledged polls, and the temperature it sends shows.
    const int afterFailure = sim.mark();
    const QString shownBefore = w.GetForm()->widget_temp->text();
    sim.command("temp 432");
    QVERIFY2(sim.waitForLine("^ANSWER ack$", 10000, afterFailure) >= 0, qPrintable(sim.tail(30)));
    QTRY_VERIFY_WITH_TIMEOUT(w.GetForm()->widget_temp->text() != shownBefore, testenv::scaled(20000));
    QVERIFY(!QFile::exists(work.filePath("ran")));

    // The operator plugs the stick in again and tries once more: the furnace
    // streams the whole update this time, and it is installed.
    sim.command("usb unplugged");
    QVERIFY2(sim.waitForRequest("^guistate==3$", 10000, afterFailure) >= 0, qPrintable(sim.tail()));
    const int second = sim.mark();
    sim.command("usb plugged");
    QVERIFY2(sim.waitForRequest("^guistate==24$", 10000, second) >= 0, qPrintable(sim.tail()));
    const QString again = chooseFirmwareUpdate(w, popup, ok);
    sim.pump(200);
    QVERIFY2(sim.waitForLine("^EVENT update streaming", 0, second) >= 0, qPrintable(sim.tail(60)));
    QVERIFY2(sim.waitForLine("^EVENT update finished", 0, second) >= 0, qPrintable(sim.tail(60)));
    QVERIFY2(again == "  Erfolgreich.", qPrintable(again + "\n" + sim.tail(60)));
    QVERIFY(QFile::exists(work.filePath("ran")));
    // The panel's answers while it was deaf in update mode were paired with the
    // right messages all along.
    QVERIFY2(sim.waitForLine("^PROBLEM", 0, start) < 0, qPrintable(sim.tail(60)));
}

QTEST_MAIN(TestE2eUpdate)
#include "tst_e2e_update.moc"
