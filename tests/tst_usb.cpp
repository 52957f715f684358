// USB menu (operations, results, the failure memory of a stick) and the QR code
// of the device data, with a stand-in "python" first on PATH and, where the
// machine has it, the real QR script decoded again with zbarimg.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "button.h"
#include "iconbutton.h"
#include "message_handler.h"
#include "panelfixture.h"
#include "popupQRCode.h"
#include "popupUSB.h"
#include "testenv.h"
#include "testfiles.h"
#include "updatereceiver.h"

#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QtTest>

using namespace fenra;
using P = GlobalElements::Pageinterface;

namespace {
using testenv::readFile;
using testenv::writeFile;

// Stand-in interpreter: records its arguments (NUL-separated), copies the image
// named by FAKE_IMAGE to the output name the QR script is given, and prints
// FAKE_OUTPUT.
const char* const fakePython = R"(#!/bin/sh
: > "$FAKE_DIR/args"
for a in "$@"; do printf '%s\0' "$a" >> "$FAKE_DIR/args"; done
if [ -n "$FAKE_IMAGE" ] && [ -n "$3" ]; then cp "$FAKE_IMAGE" "$3.png"; fi
printf '%b' "$FAKE_OUTPUT"
)";

// Runs `action` (which opens modal windows) while a timer looks at what is shown:
// every modal window, or one of the overlay popups (child widgets of the main
// window), is recorded by `inspect` and then closed. The timer also closes
// anything left open after 20 s, so that no test can hang.
void whileWatching(const std::function<void()>& action, const QList<QWidget*>& overlays,
                   const std::function<void(QWidget*)>& inspect)
{
    // The clock lets inspect record only what appears in the first 20 s. Anything shown later is
    // still closed, but it is not recorded, so a stuck test fails on its comparisons instead of
    // hanging.
    QElapsedTimer clock;
    clock.start();
    QTimer watcher;
    // The timer fires only while action() spins an event loop, for example inside a modal dialog's
    // exec(). Every 20 ms it looks once at what is on screen.
    watcher.setInterval(20);
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        // A modal window wins over the overlays. An overlay counts only when no modal widget is
        // active, and the first visible overlay in the list is taken.
        QWidget* shown = QApplication::activeModalWidget();
        for (QWidget* overlay : overlays)
            if (!shown && overlay->isVisible())
                shown = overlay;
        // A tick that finds nothing shown does nothing, so the timer keeps polling until action()
        // returns.
        if (!shown)
            return;
        if (clock.elapsed() < 20000)
            inspect(shown);
        // A message box with an Ok button is answered through that button, so its exec() returns
        // as if tapped. Any other widget, the overlay popups included, is closed directly.
        auto* box = qobject_cast<QMessageBox*>(shown);
        if (box && box->button(QMessageBox::Ok))
            box->button(QMessageBox::Ok)->click();
        else
            shown->close();
    });
    // The timer is started before action() and stopped right after it, so no tick can inspect
    // widgets left over from the next test.
    watcher.start();
    action();
    watcher.stop();
}

} // namespace

// A Qt Test case. init() builds a fresh fixture and MainWindow before every test function and
// every data row, and cleanup() deletes them, so no state such as a remembered failure carries
// over between rows.
class TestUsb : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // initTestCase runs once for the whole case. It prepares the script named python, the sample
    // image and FAKE_DIR, which are shared by all rows.
    void initTestCase();
    void init();
    void cleanup();

    void pluggedOpensMenuAsItWas();
    void operations_data();
    void operations();
    void results_data();
    void results();
    void unpackResultReachesPopup_data();
    void unpackResultReachesPopup();
    void operationEndsWithoutResult_data();
    void operationEndsWithoutResult();

    // These QR tests use the recording script from m_fakeDir where possible. The decoding tests
    // need a real interpreter with the qrcode module, and zbarimg for the read-back.
    void qrScriptCall_data();
    void qrScriptCall();
    void qrTextKeepsBlanksAndMetacharacters();
    void qrScriptDecodes_data();
    void qrScriptDecodes();
    void qrScriptFailures();
    void qrCodeEndToEnd();

private:
    // The order is fixed and the data rows index into it: 0 firmware, 1 configuration, 2 load, 3
    // save, 4 backup.
    QList<GlobalElements::Button*> usbButtons() const
    {
        auto* ui = w->GetForm();
        return {ui->widget_USBMenuFWUpdate, ui->widget_USBMenuConfigUpdate, ui->widget_USBMenuLoadMyProgs,
                ui->widget_USBMenuSaveMyProgs, ui->widget_USBMenuBackup};
    }
    // The OK button is found by object name, so a renamed button gives a null pointer that every
    // caller dereferences.
    QPushButton* okButton() const { return popup->findChild<QPushButton*>("widget_processUSBInfoOK"); }
    // The menu counts as unlocked only when all five operation buttons are enabled and neither the
    // exit button nor the back button is hidden.
    bool menuUnlocked() const
    {
        for (auto* b : usbButtons())
            if (!b->isEnabled())
                return false;
        return !w->GetForm()->widget_exitUSBMenu->isHidden() && !w->GetForm()->widget_backUSBMenu->isHidden();
    }
    // QStringList::value returns an empty string past the end, so a shorter list blanks the
    // remaining fields. For example, three values leave Data4 and Data5 empty.
    void setDeviceData(const QStringList& values)
    {
        auto* ui = w->GetForm();
        ui->widget_Data1->SetText(values.value(0));
        ui->widget_Data2->SetText(values.value(1));
        ui->widget_Data3->SetText(values.value(2));
        ui->widget_Data4->SetText(values.value(3));
        ui->widget_Data5->SetText(values.value(4));
    }
    // The script writes every argument followed by a NUL, so splitting leaves one empty element
    // after the last NUL. For example, "a\0b\0" splits to a, b and an empty element, and dropping
    // the last one gives a and b. An empty record splits to a single empty element and gives an
    // empty list.
    QStringList recordedArguments() const
    {
        QStringList out;
        for (const QByteArray& a : readFile(m_fakeDir.path() + "/args").split('\0'))
            out << QString::fromUtf8(a);
        if (!out.isEmpty())
            out.removeLast(); // after the last NUL
        return out;
    }
    // An interpreter that renders a code with the real QR script, or empty.
    QString renderingInterpreter();

    // m_fakeDir holds the python script, the args record and the sample image, and it lives as
    // long as the test case.
    QTemporaryDir m_fakeDir;
    // The PATH found at start-up is kept so that init() can prepend the script folder to it afresh
    // each time instead of stacking prefixes.
    QByteArray m_path;
    // The sample is a 40×40 black image that the script copies when FAKE_IMAGE names it.
    QString m_sampleImage;
    // These are created in init() and reset in cleanup(). popup and qrPopup are fetched from w and
    // never deleted here.
    testenv::PanelFixture* fixture = nullptr;
    Mainwindow::MainWindow* w = nullptr;
    Popups::PopupUSB* popup = nullptr;
    Popups::PopupQRCode* qrPopup = nullptr;
};

void TestUsb::initTestCase()
{
    // A failed check in initTestCase stops the whole case, since every test depends on this
    // folder.
    QVERIFY(m_fakeDir.isValid());
    // The file must be named python so that a program starting "python" by PATH lookup finds it
    // before any real interpreter.
    QVERIFY(writeFile(m_fakeDir.path() + "/python", fakePython, true));
    m_sampleImage = m_fakeDir.path() + "/sample.png";
    QImage sample(40, 40, QImage::Format_RGB32);
    sample.fill(Qt::black);
    QVERIFY(sample.save(m_sampleImage));
    // PATH is read before any test changes it.
    m_path = qgetenv("PATH");
    // FAKE_DIR tells the script where to write its args record. It is set once because the folder
    // never changes.
    qputenv("FAKE_DIR", m_fakeDir.path().toLocal8Bit());
}

void TestUsb::init()
{
    // PATH is rebuilt from the saved value on every test, which also undoes the PATH that
    // qrCodeEndToEnd sets for itself.
    qputenv("PATH", m_fakeDir.path().toLocal8Bit() + ':' + m_path);
    // Both variables are emptied so that output or an image from an earlier row cannot leak into
    // this one. An empty FAKE_IMAGE makes the script skip its copy.
    qputenv("FAKE_OUTPUT", "");
    qputenv("FAKE_IMAGE", "");
    // Without an old args record, a test in which nothing ran python reads back an empty argument
    // list.
    QFile::remove(m_fakeDir.path() + "/args");
    // The fixture is created before the window, and cleanup() deletes the window first.
    fixture = new testenv::PanelFixture;
    w = new Mainwindow::MainWindow;
    w->show(); // the popups are overlays inside the window
    // (the window builds its popups when they are first asked for)
    popup = w->UsbPopup();
    qrPopup = w->QRCodePopup();
    QVERIFY(popup && qrPopup);
    w->Statemachine(P::page_DeviceData);
    w->Statemachine(P::page_MainMenu);
    // Requests sent while the window was built and navigated are cleared, so each test compares
    // only the requests it caused itself.
    w->GetMessageHandler()->ResetRequest();
}

void TestUsb::cleanup()
{
    delete w;
    w = nullptr;
    delete fixture;
    fixture = nullptr;
}

void TestUsb::pluggedOpensMenuAsItWas()
{
    // A tick set earlier stays; disabled buttons and hidden ways out come back.
    w->Statemachine(P::page_USB);
    // Index 2 is the load button. Its tick must survive the re-plug.
    usbButtons().at(2)->SetChecked(true);
    // The menu is put in the locked state an operation leaves behind: buttons disabled and both
    // ways out hidden.
    for (auto* b : usbButtons())
        b->setEnabled(false);
    w->GetForm()->widget_exitUSBMenu->hide();
    w->GetForm()->widget_backUSBMenu->hide();
    // Leaving the USB page means "plugged" has to switch pages by itself.
    w->Statemachine(P::page_Settings);

    w->SlotCheckUsbStick("plugged");
    QCOMPARE(w->CurrentPage(), P::page_USB);
    // The stacked widget's index is expected to equal the enum value of the page.
    QCOMPARE(w->GetForm()->stackedWidget->currentIndex(), int(P::page_USB));
    QCOMPARE(w->GetForm()->label_Name->text(), QString("USB STICK ERKANNT"));
    QVERIFY(menuUnlocked());
    const QStringList labels{"  Firmware Aktualisierung", "  Konfiguration aktualisieren", "  Meine Programme laden",
                             "  Meine Programme sichern", "  Daten sichern"};
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(usbButtons().at(i)->text(), labels.at(i));
        // Only the tick set earlier is still there, and the other four stay unticked.
        QCOMPARE(usbButtons().at(i)->isChecked(), i == 2);
    }
}

void TestUsb::operations_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("request");
    QTest::addColumn<QString>("waitingText");
    QTest::newRow("firmware") << 0 << "update" << "  Firmware Aktualisierung...\n  Bitte warten...";
    QTest::newRow("configuration") << 1 << "configupdate" << "  Konfiguration aktualisieren...\n  Bitte warten...";
    QTest::newRow("load") << 2 << "load" << "  Meine Programme werden geladen.\n  Bitte warten...";
    QTest::newRow("save") << 3 << "save" << "  Meine Programme werden gesichert.\n  Bitte warten...";
    QTest::newRow("backup") << 4 << "backup" << "  Daten sichern.\n  Bitte warten...";
}

void TestUsb::operations()
{
    QFETCH(int, button);
    QFETCH(QString, request);
    QFETCH(QString, waitingText);
    // The "done" comes while no popup is open, so OK is left showing. The waiting check below then
    // proves that starting an operation hides it again.
    w->SlotCheckUsbStick("plugged");
    // A result that came while no popup was open left the OK button showing.
    w->SlotCheckUsbStick("done");
    QVERIFY(!okButton()->isHidden());
    w->GetMessageHandler()->ResetRequest();

    // What the popup shows while it waits, then after the result.
    struct Seen {
        QStringList requests;
        QString text;
        bool okHidden = false, ticked = false, menuLocked = false, menuUnlocked = false;
    } waiting, result;
    // step 0 is the first tick that sees the popup (the waiting state). step 1 comes after "done"
    // was sent (the result state).
    int step = 0;
    QTimer script;
    script.setInterval(20);
    connect(&script, &QTimer::timeout, [&] {
        if (!popup->isVisible())
            return;
        // Ticks after the second would overwrite result. The check that step equals 2 rules such
        // ticks out.
        Seen& seen = step == 0 ? waiting : result;
        seen.requests = w->GetMessageHandler()->Requests();
        seen.text = popup->USBPopupText();
        seen.okHidden = okButton()->isHidden();
        seen.ticked = usbButtons().at(button)->isChecked();
        seen.menuLocked = w->GetForm()->widget_exitUSBMenu->isHidden() && w->GetForm()->widget_backUSBMenu->isHidden();
        for (auto* b : usbButtons())
            seen.menuLocked = seen.menuLocked && !b->isEnabled();
        seen.menuUnlocked = menuUnlocked();
        // While the popup waits, the test delivers the result itself. After recording the result
        // it taps OK, which should close the popup and end the click.
        if (step++ == 0)
            w->SlotCheckUsbStick("done");
        else
            okButton()->click();
    });
    // If the script never reaches OK, the guard closes the popup after 20 s so the click returns.
    // step then stays below 2 and the test fails.
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, popup, &QDialog::close);
    guard.start(20000);
    script.start();
    // The click handler opens the popup and stays in it, so the script timer runs inside that
    // loop.
    usbButtons().at(button)->GetPushButtonObject()->click(); // returns when the popup is closed
    script.stop();
    QCOMPARE(step, 2);

    // Waiting: one request, the two-line text, no way to close the popup, the menu
    // locked with the chosen operation ticked.
    QCOMPARE(waiting.requests, QStringList{request});
    QCOMPARE(waiting.text, waitingText);
    QVERIFY(waiting.okHidden);
    QVERIFY(waiting.ticked);
    QVERIFY(waiting.menuLocked);
    // Result: OK to close, the menu free again and the tick gone.
    QCOMPARE(result.text, QString("  Erfolgreich."));
    QVERIFY(!result.okHidden);
    QVERIFY(result.menuUnlocked);
    QVERIFY(!result.ticked);
    // After OK the popup is gone and OK is hidden again. No further request went out during the
    // whole exchange.
    QVERIFY(!popup->isVisible());
    QVERIFY(okButton()->isHidden());
    QCOMPARE(w->GetMessageHandler()->Requests(), QStringList{request});
}

void TestUsb::results_data()
{
    QTest::addColumn<QStringList>("states");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("okShown");
    QTest::addColumn<int>("page");
    // Each row feeds its states in order after "plugged". It names the popup text, whether OK
    // shows and the page the window ends on.
    const QString ok = "  Erfolgreich.", failed = "  Fehlgeschlagen.";
    QTest::newRow("done") << QStringList{"done"} << ok << true << int(P::page_USB);
    QTest::newRow("failed") << QStringList{"failed"} << failed << true << int(P::page_USB);
    // A failure is remembered: a later success leads to the main menu and the
    // failure stays on the popup.
    const int menu = P::page_MainMenu, usb = P::page_USB;
    QTest::newRow("failed, done") << QStringList{"failed", "done"} << failed << true << menu;
    QTest::newRow("failed, done, done") << QStringList{"failed", "done", "done"} << failed << true << menu;
    // ... until the stick is plugged in again.
    QTest::newRow("failed, plugged, done") << QStringList{"failed", "plugged", "done"} << ok << true << usb;
    // A pull with no earlier result shows no text and no OK, and leads back to the main menu.
    QTest::newRow("unplugged") << QStringList{"unplugged"} << QString() << false << int(P::page_MainMenu);
    QTest::newRow("failed, unplugged") << QStringList{"failed", "unplugged"} << failed << true << int(P::page_MainMenu);
    // An unrecognised state behaves like a pull that has no text.
    QTest::newRow("unknown state") << QStringList{"kaputt"} << QString() << false << int(P::page_MainMenu);
}

void TestUsb::results()
{
    QFETCH(QStringList, states);
    QFETCH(QString, text);
    QFETCH(bool, okShown);
    QFETCH(int, page);
    w->SlotCheckUsbStick("plugged");
    // Every button is ticked first, so that a shown result can be checked for clearing all ticks.
    for (auto* b : usbButtons())
        b->SetChecked(true);
    for (const QString& s : states)
        w->SlotCheckUsbStick(s);
    QCOMPARE(popup->USBPopupText(), text);
    QCOMPARE(!okButton()->isHidden(), okShown);
    QCOMPARE(int(w->CurrentPage()), page);
    // Unlocking and cleared ticks are checked only in rows where a result with OK is on the popup.
    if (okShown) {
        QVERIFY(menuUnlocked());
        for (auto* b : usbButtons())
            QVERIFY(!b->isChecked());
    }
}

void TestUsb::unpackResultReachesPopup_data()
{
    QTest::addColumn<QByteArray>("scriptOutput");
    QTest::addColumn<QString>("text");
    // The script prints FAKE_OUTPUT with printf %b, so the backslash-n here becomes a newline.
    // Only an output of 0 counts as success; any other number, text or silence counts as failure.
    QTest::newRow("0") << QByteArray("0\\n") << "  Erfolgreich.";
    QTest::newRow("3") << QByteArray("3\\n") << "  Fehlgeschlagen.";
    QTest::newRow("not a number") << QByteArray("Traceback\\n") << "  Fehlgeschlagen.";
    QTest::newRow("nothing") << QByteArray() << "  Fehlgeschlagen.";
}

void TestUsb::unpackResultReachesPopup()
{
    QFETCH(QByteArray, scriptOutput);
    QFETCH(QString, text);
    w->SlotCheckUsbStick("plugged");
    qputenv("FAKE_OUTPUT", scriptOutput);
    // The slot is invoked by name. It returns false if no such method exists. Because the receiver
    // lives in this thread the call runs synchronously, so the args record is complete on the next
    // line.
    QVERIFY(QMetaObject::invokeMethod(w->GetMessageHandler()->GetUpdateReceiver(), "SlotStartUpdate"));
    // The update receiver calls python with exactly two arguments, the decode script and the
    // public key, both placed under the fixture's device root.
    QCOMPARE(recordedArguments(), (QStringList{fixture->devicePath("/home/pi/Downloads/decode_and_unzip_lin.py"),
                                               fixture->devicePath("/home/pi/update_public_key.pem")}));
    QCOMPARE(popup->USBPopupText(), text);
    QVERIFY(!okButton()->isHidden());
    QVERIFY(menuUnlocked());
}

void TestUsb::operationEndsWithoutResult_data()
{
    // The before states are sent while no operation runs. The during states are sent while the
    // save popup waits.
    QTest::addColumn<QStringList>("before"); // states reported before the operation
    QTest::addColumn<QStringList>("during"); // states reported while it waits
    QTest::addColumn<QString>("text");
    const QString failed = "  Fehlgeschlagen.";
    QTest::newRow("stick pulled") << QStringList() << QStringList{"unplugged"} << "  USB-Stick entfernt.";
    QTest::newRow("unknown state") << QStringList() << QStringList{"kaputt"}
                                   << "  Unbekannter Zustand des USB-Sticks.";
    QTest::newRow("stick pulled after a failure") << QStringList{"failed"} << QStringList{"unplugged"}
                                                  << "  USB-Stick entfernt.";
    // A success after a failure of the same stick leads to the main menu.
    QTest::newRow("success after a failure") << QStringList{"failed"} << QStringList{"done"} << failed;
    QTest::newRow("unknown state after a failure") << QStringList{"failed"} << QStringList{"kaputt"} << failed;
    // A result already on the popup stays when the stick is pulled afterwards.
    QTest::newRow("stick pulled after the result") << QStringList() << QStringList{"done", "unplugged"}
                                                   << "  Erfolgreich.";
}

// The furnace ends an operation without a result: the popup over the main menu
// says why and offers OK, and OK closes it.
void TestUsb::operationEndsWithoutResult()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, during);
    QFETCH(QString, text);
    // Each state goes through the furnace message path as "usb==<state>", not through
    // SlotCheckUsbStick directly.
    auto usb = [this](const QString& state) {
        w->GetMessageHandler()->HandleMessage(testenv::furnaceMessage({"usb==" + state}));
    };
    usb("plugged");
    for (const QString& state : before)
        usb(state);
    // Requests from the setup states are cleared so they do not mix with those of the operation.
    w->GetMessageHandler()->ResetRequest();

    struct Seen {
        bool shown = false, okVisible = false;
        QString text;
        int page = -1, innerPage = -1;
    } seen;
    // tapped makes the during states, the snapshot and the OK tap happen exactly once, on the
    // first tick that sees the popup.
    bool tapped = false;
    QTimer script;
    script.setInterval(20);
    connect(&script, &QTimer::timeout, [&] {
        if (!popup->isVisible() || tapped)
            return;
        for (const QString& state : during)
            usb(state);
        seen.shown = popup->isVisible();
        seen.okVisible = okButton()->isVisible();
        seen.text = popup->USBPopupText();
        seen.page = int(w->CurrentPage());
        seen.innerPage = w->GetForm()->stackedWidget->currentIndex();
        tapped = true;
        // Without a visible OK the popup stays open until the guard closes it. guard.isActive()
        // below then fails.
        if (seen.okVisible)
            QTest::mouseClick(okButton(), Qt::LeftButton);
    });
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, popup, &QDialog::close);
    guard.start(20000);
    script.start();
    // Index 3 is the save operation.
    QTest::mouseClick(usbButtons().at(3)->GetPushButtonObject(), Qt::LeftButton); // returns when closed
    script.stop();

    QVERIFY(tapped);
    QVERIFY(seen.shown);
    QCOMPARE(seen.text, text);
    QVERIFY(seen.okVisible);
    // Both the window's page and the stacked widget's index must show the main menu under the
    // popup.
    QCOMPARE(seen.page, int(P::page_MainMenu));
    QCOMPARE(seen.innerPage, int(P::page_MainMenu));
    // The guard still running means OK closed the popup within 20 s.
    QVERIFY(guard.isActive()); // closed by OK, not by the guard
    QVERIFY(!popup->isVisible());
    // A stick plugged in again finds a free menu.
    usb("plugged");
    QVERIFY(menuUnlocked());
    QCOMPARE(w->GetForm()->stackedWidget->currentIndex(), int(P::page_USB));
}

void TestUsb::qrScriptCall_data()
{
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<bool>("image");
    // The output is what the script prints. image says whether it copies the sample to the output
    // name with .png added.
    QTest::addColumn<QString>("shown"); // "popup", "notice" or "" (nothing)
    QTest::newRow("done") << QByteArray("done\\n") << true << "popup";
    // "done" anywhere in the output is enough, even inside other words.
    QTest::newRow("word inside the output") << QByteArray("QR done") << true << "popup";
    QTest::newRow("no done") << QByteArray("error\\n") << true << "";
    QTest::newRow("silent") << QByteArray() << true << "";
    // Reporting "done" without writing a new image leads to a message box, not to the popup.
    QTest::newRow("done without image") << QByteArray("done") << false << "notice";
}

void TestUsb::qrScriptCall()
{
    QFETCH(QByteArray, output);
    QFETCH(bool, image);
    QFETCH(QString, shown);
    qputenv("FAKE_OUTPUT", output);
    qputenv("FAKE_IMAGE", image ? m_sampleImage.toLocal8Bit() : QByteArray());
    // An image of an earlier run does not count.
    QVERIFY(writeFile(fixture->devicePath("/home/pi/Downloads/QRCode.png"), readFile(m_sampleImage)));
    setDeviceData({"Sinter 5", "SN-42", "1.2", "3.4", "17"});

    QStringList seen;
    QString noticeText;
    whileWatching([this] { w->GenerateQRCode(); }, {qrPopup},
                  [&](QWidget* modal) {
                      if (modal == qrPopup) {
                          // A popup without an image is recorded as "empty popup", so it cannot
                          // pass as a real one.
                          seen << (qrPopup->ShownImage().isNull() ? "empty popup" : "popup");
                      } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                          seen << "notice";
                          noticeText = box->windowTitle() + "|" + box->text();
                      } else {
                          // Any other modal window is recorded by its object name, so an
                          // unexpected window shows up in the mismatch.
                          seen << modal->objectName();
                      }
                  });
    // At most one thing is shown per call, and for silent or non-"done" output nothing at all.
    QCOMPARE(seen, shown.isEmpty() ? QStringList() : QStringList{shown});
    if (shown == "notice")
        QCOMPARE(noticeText, QString("Image Viewer|Error Displaying QR Code"));

    // Each field is written as label, three blanks, value and a newline, in the order Data1 to
    // Data5.
    const QString text = "Typ + Baureihe:   Sinter 5\nSeriennummer:   SN-42\nHardwareversion:   1.2\n"
                         "Softwareversion:   3.4\nBetriebsstunden:   17\n";
    // The output name is passed without .png. With this recording script the image would be
    // written to QRCode.png.
    QCOMPARE(recordedArguments(), (QStringList{fixture->devicePath("/home/pi/Downloads/qrgen.py"), text,
                                               fixture->devicePath("/home/pi/Downloads/QRCode")}));
}

void TestUsb::qrTextKeepsBlanksAndMetacharacters()
{
    // The device data travels as one argument: an empty field keeps its label and
    // blanks, and shell syntax in a field is text, not a command.
    const QString marker = m_fakeDir.path() + "/ran";
    // The name holds command substitution, backticks, a semicolon, both quote kinds and a
    // backslash, each of which would create the marker if a shell interpreted the text.
    const QString name = QString("X$(touch %1)`touch %1`; touch %1 \"'\\").arg(marker);
    setDeviceData({name, "", "1.2", "3.4", "17"});
    // With "error" as output the call ends without opening anything, so GenerateQRCode returns at
    // once.
    qputenv("FAKE_OUTPUT", "error");
    w->GenerateQRCode();
    const QStringList args = recordedArguments();
    // Exactly three arguments means the text was not split at blanks or newlines.
    QCOMPARE(args.size(), 3);
    QCOMPARE(args.at(1), "Typ + Baureihe:   " + name + "\nSeriennummer:   \nHardwareversion:   1.2\n"
                                                          "Softwareversion:   3.4\nBetriebsstunden:   17\n");
    QVERIFY(!QFile::exists(marker));
}

QString TestUsb::renderingInterpreter()
{
    // The machine's interpreters, not the stand-in.
    const QString script = testenv::sourceDir() + "/tools/qrgen/qrgen.py";
    QTemporaryDir dir;
    for (const QString& name : {QStringLiteral("python3"), QStringLiteral("python"), QStringLiteral("python2")}) {
        // The saved PATH is searched, not the current one, so the script in m_fakeDir is never
        // picked.
        const QString path = QStandardPaths::findExecutable(name, QString::fromLocal8Bit(m_path).split(':'));
        if (path.isEmpty())
            continue;
        QProcess p;
        // Each candidate in turn runs the real script with the text "probe". The first one whose
        // output contains "done" is returned, and the temporary folder is removed on return.
        p.start(path, {script, "probe", dir.path() + "/probe"});
        // A start failure or a timeout counts like a missing "done" and moves on to the next name.
        if (p.waitForFinished(30000) && p.readAllStandardOutput().contains("done"))
            return path;
    }
    return QString();
}

void TestUsb::qrScriptDecodes_data()
{
    QTest::addColumn<QString>("interpreter");
    QTest::addColumn<bool>("hasLibrary");
    QTest::addColumn<QString>("missing"); // why the row cannot run here
    // There is one row per name from pythonVersions. Names that cannot run here get a row that
    // carries only the reason, and the test skips it.
    for (const QString& name : testenv::pythonVersions()) {
        const QString path = QStandardPaths::findExecutable(name, QString::fromLocal8Bit(m_path).split(':'));
        QProcess probe;
        if (!path.isEmpty())
            probe.start(path, {"-c", "import sys; sys.exit(0)"});
        // (a version manager's stub without that version does not run)
        if (path.isEmpty() || !probe.waitForFinished(30000) || probe.exitCode() != 0) {
            QTest::newRow(qPrintable(name)) << QString() << false << (name + " is not installed here");
            continue;
        }
        QProcess lib;
        // The system dist-packages folder (python2.7 for "python2", otherwise python3) is added to
        // the search path before importing qrcode. hasLibrary is true only if that import exits
        // with 0.
        lib.start(path, {"-c", QString("import sys; sys.path.append('/usr/lib/python%1/dist-packages'); import qrcode")
                                   .arg(name == "python2" ? "2.7" : "3")});
        const bool hasLibrary = lib.waitForFinished(30000) && lib.exitCode() == 0;
        QTest::newRow(qPrintable(name)) << path << hasLibrary << QString();
    }
}

void TestUsb::qrScriptDecodes()
{
    // Under every interpreter the script either writes a code that reads back as
    // the text, or fails cleanly without "done" and without an image.
    QFETCH(QString, interpreter);
    QFETCH(bool, hasLibrary);
    QFETCH(QString, missing);
    if (!missing.isEmpty())
        QSKIP(qPrintable(missing));
    QTemporaryDir dir;
    // The text has an empty serial field, a trailing blank and non-ASCII UTF-8 bytes. The
    // read-back compares it byte for byte.
    const QByteArray text = "Typ + Baureihe:   Sinter 5\nSeriennummer:   \nHardwareversion:   1.2\n"
                            "Softwareversion:   3.4 \xc3\xa4\nBetriebsstunden:   17\n";
    QProcess p;
    p.start(interpreter, {testenv::sourceDir() + "/tools/qrgen/qrgen.py", QString::fromUtf8(text), dir.path() + "/QR"});
    QVERIFY(p.waitForFinished(60000));
    const QByteArray out = p.readAllStandardOutput();
    const QByteArray err = p.readAllStandardError();
    // Without the module the script must fail: no "done", a non-zero exit, an error naming qrcode
    // on stderr, and no image.
    if (!hasLibrary) {
        QVERIFY2(!out.contains("done"), out.constData());
        QVERIFY(p.exitCode() != 0);
        QVERIFY2(err.contains("qrcode"), err.constData());
        QVERIFY(!QFile::exists(dir.path() + "/QR.png"));
        return;
    }
    // Success means the output trimmed is exactly "done", the exit code is 0, and the image is
    // square at 200 to 320 pixels.
    QVERIFY2(out.trimmed() == "done", (out + err).constData());
    QCOMPARE(p.exitCode(), 0);
    const QImage image(dir.path() + "/QR.png");
    QVERIFY(!image.isNull());
    QCOMPARE(image.width(), image.height());
    QVERIFY(image.width() >= 200 && image.width() <= 320);
    // No temporary files may remain beside the image.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"QR.png"}); // no leftovers

    const QString zbar = QStandardPaths::findExecutable("zbarimg");
    if (zbar.isEmpty())
        QSKIP("zbarimg is not installed");
    QProcess scan;
    // --raw prints only the decoded data. The result must equal the bytes that were passed as the
    // argument.
    scan.start(zbar, {"--raw", "-q", "-Sbinary", dir.path() + "/QR.png"});
    QVERIFY(scan.waitForFinished(30000));
    QCOMPARE(scan.readAllStandardOutput(), text);
}

void TestUsb::qrScriptFailures()
{
    const QString interpreter = renderingInterpreter();
    if (interpreter.isEmpty())
        QSKIP("no interpreter with the qrcode module");
    const QString script = testenv::sourceDir() + "/tools/qrgen/qrgen.py";
    QTemporaryDir dir;
    // The folder starts with a QR.png holding known bytes, so the test can see that no failing
    // call overwrites it.
    QVERIFY(writeFile(dir.path() + "/QR.png", "earlier image"));
    struct Case {
        const char* name;
        QStringList args;
    } cases[] = {
        {"too much text for a code", {QString(4000, 'x'), dir.path() + "/QR"}},
        {"folder missing", {"text", dir.path() + "/missing/QR"}},
        {"no output name", {"text"}},
        {"no arguments", {}},
    };
    // Every case must fail the same way: no "done", a non-zero exit and something on stderr.
    for (const Case& c : cases) {
        QProcess p;
        p.start(interpreter, QStringList{script} + c.args);
        QVERIFY2(p.waitForFinished(60000), c.name);
        QVERIFY2(!p.readAllStandardOutput().contains("done"), c.name);
        QVERIFY2(p.exitCode() != 0, c.name);
        QVERIFY2(!p.readAllStandardError().isEmpty(), c.name);
    }
    // The earlier image is untouched and nothing half-written is left.
    QCOMPARE(readFile(dir.path() + "/QR.png"), QByteArray("earlier image"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"QR.png"});
}

void TestUsb::qrCodeEndToEnd()
{
    // The panel runs the real script; the popup shows the image and the image
    // reads back as the device data.
    const QString interpreter = renderingInterpreter();
    if (interpreter.isEmpty())
        QSKIP("no interpreter with the qrcode module");
    QTemporaryDir bin;
    // A script named python in a temporary folder hands all arguments to the interpreter found
    // above. Putting that folder first on PATH makes the panel's python call run it.
    QVERIFY(writeFile(bin.path() + "/python", "#!/bin/sh\nexec '" + interpreter.toLocal8Bit() + "' \"$@\"\n", true));
    // This PATH holds only for this test, because init() rebuilds PATH before the next one.
    qputenv("PATH", bin.path().toLocal8Bit() + ':' + m_path);
    // The real script is put where the panel calls it, the same path the args record showed in
    // qrScriptCall.
    QVERIFY(QFile::copy(testenv::sourceDir() + "/tools/qrgen/qrgen.py",
                        fixture->devicePath("/home/pi/Downloads/qrgen.py")));
    setDeviceData({"Sinter 5", "SN-42", "1.2", "3.4", "1234"});

    QStringList seen;
    whileWatching([this] { w->GenerateQRCode(); }, {qrPopup},
                  [&](QWidget* modal) {
                      // A popup counts only when it shows an image. Anything else is recorded by
                      // object name.
                      seen << (modal == qrPopup && !qrPopup->ShownImage().isNull() ? "popup" : modal->objectName());
                  });
    QCOMPARE(seen, QStringList{"popup"});

    const QString zbar = QStandardPaths::findExecutable("zbarimg");
    if (zbar.isEmpty())
        QSKIP("zbarimg is not installed");
    QProcess scan;
    // The image is read at the output path the panel gave the script, with .png added.
    scan.start(zbar, {"--raw", "-q", "-Sbinary", fixture->devicePath("/home/pi/Downloads/QRCode.png")});
    QVERIFY(scan.waitForFinished(30000));
    QCOMPARE(QString::fromUtf8(scan.readAllStandardOutput()),
             QString("Typ + Baureihe:   Sinter 5\nSeriennummer:   SN-42\nHardwareversion:   1.2\n"
                     "Softwareversion:   3.4\nBetriebsstunden:   1234\n"));
}

// The test class is declared in this file with Q_OBJECT, so the generated moc file must be
// included here.
QTEST_MAIN(TestUsb)
#include "tst_usb.moc"
