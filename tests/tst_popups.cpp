// Confirmation and notice popups: answer-then-close order, texts after a
// language change, the temperature warning's blinking, the USB, failure and QR
// code popups.

#include "popup.h"
#include "popupArgonFailure.h"
#include "popupDeleteFailureList.h"
#include "popupDeleteProgram.h"
#include "popupLicense.h"
#include "popupOverrideProg.h"
#include "popupQRCode.h"
#include "popupQuitProgram.h"
#include "popupSettings.h"
#include "popupStop.h"
#include "popupTempWarning.h"
#include "popupUSB.h"
#include "popupfailure.h"

#include <QApplication>
#include <QGraphicsView>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <QTranslator>
#include <QtTest>
#include <functional>
#include <memory>

using namespace fenra::Popups;

using PopupFactory = std::function<QDialog*(QWidget*)>;
// Registering the factory type lets QTest::addColumn and QFETCH carry a std::function through the
// data rows; without it the data tables would not compile.
Q_DECLARE_METATYPE(PopupFactory)

namespace {

// Records whether the popup was still on screen when its answer arrived.
class Probe : public QObject
{
    Q_OBJECT
public:
    // Keeps the popup pointer without owning it; the popup must outlive every emission that
    // reaches hit().
    explicit Probe(QWidget* popup)
        : popup(popup)
    {
    }
    QWidget* popup;
    // One entry per emission of the connected answer signal, true when the popup was still visible
    // at that moment, so the list shows whether the answer came before the popup closed.
    QList<bool> visibleAtSignal;
public Q_SLOTS:
    // Wired after the QSignalSpy, so each emission is counted by the spy and recorded here.
    void hit() { visibleAtSignal << popup->isVisible(); }
};

// Translates every text of one context into "<text> [xx]".
class MarkingTranslator : public QTranslator
{
public:
    // An empty source text or a context not in the list gives an empty string, which Qt treats as
    // "no translation", so the source text stays; for example, the context "PopupStop" with
    // "Prozess wird abgebrochen!" gives "Prozess wird abgebrochen! [xx]".
    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override
    {
        Q_UNUSED(disambiguation)
        Q_UNUSED(n)
        if (!sourceText || !*sourceText || !contexts.contains(QString::fromLatin1(context)))
            return QString();
        return QString::fromUtf8(sourceText) + QStringLiteral(" [xx]");
    }
    // A QTranslator that has loaded no file reports itself empty by default; this one loads none,
    // so it claims to hold texts.
    bool isEmpty() const override { return false; }
    // Only texts looked up under one of these contexts are marked; the tests fill in the popup's
    // class name.
    QStringList contexts;
};

// Clicks a button of the popup once its modal loop runs.
void ClickWhenShown(QDialog* popup, const QString& button)
{
    // A zero-delay single shot runs once the event loop turns, which here is the popup's own
    // exec() loop, so the click lands while the popup is modal; with the popup as context, the
    // call is dropped if the popup is deleted first.
    QTimer::singleShot(0, popup, [popup, button] {
        auto* b = popup->findChild<QPushButton*>(button);
        // QVERIFY inside the lambda only leaves the lambda; the failure is still recorded for the
        // running test function.
        QVERIFY2(b, qPrintable(button));
        QVERIFY(popup->isVisible());
        QTest::mouseClick(b, Qt::LeftButton);
    });
}

} // namespace

class TestPopups : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void answerThenClose_data();
    void answerThenClose();
    void zirkonChoiceWithoutPopup();
    void argonNoticeIsNotModal();
    void translate_data();
    void translate();
    void tempWarningBlinks();
    void usbProgressAndOk();
    void failurePopupShowsPlainText();
    void qrCodeImage();
};

// Each row pairs a factory with the objectName of the button to press, the SIGNAL() signature the
// answer is expected on, and what each emission must carry.
void TestPopups::answerThenClose_data()
{
    QTest::addColumn<PopupFactory>("make");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QByteArray>("signal");
    QTest::addColumn<QVariantList>("expected"); // one entry per emission: its argument, or an invalid variant

    // No emission at all: a cancel button on these popups answers nothing, so the spy stays at
    // zero across both uses.
    const QVariantList none;
    // One emission whose entry is an invalid variant, marking a signal that carries no argument.
    const QVariantList once{QVariant()};
    // Each factory gives the new popup the test page as parent, which answerThenClose relies on
    // for the child and geometry checks.
    auto stop = [](QWidget* p) -> QDialog* { return new PopupStop(p); };
    auto settings = [](QWidget* p) -> QDialog* { return new PopupSettings(p); };
    auto override = [](QWidget* p) -> QDialog* { return new PopupOverrideProg(p); };
    auto del = [](QWidget* p) -> QDialog* { return new PopupDeleteProgram(p); };
    auto quit = [](QWidget* p) -> QDialog* { return new PopupQuitProgram(p); };
    auto delList = [](QWidget* p) -> QDialog* { return new PopupDeleteFailureList(p); };
    auto material = [](QWidget* p) -> QDialog* { return new Popup(p); };

    // SIGNAL() yields the old string-based signature, which both the QSignalSpy constructor and
    // the string-based connect in answerThenClose accept.
    QTest::newRow("stop confirm") << PopupFactory(stop) << "pushButton_OKPopup"
                                  << QByteArray(SIGNAL(SignalPopupStopButton(bool))) << QVariantList{true};
    QTest::newRow("stop cancel") << PopupFactory(stop) << "pushButton_XPopup"
                                 << QByteArray(SIGNAL(SignalPopupStopButton(bool))) << QVariantList{false};
    QTest::newRow("reset confirm") << PopupFactory(settings) << "pushButton_OKPopup"
                                   << QByteArray(SIGNAL(SignalPopupSettingsButton(bool))) << QVariantList{true};
    QTest::newRow("reset cancel") << PopupFactory(settings) << "pushButton_XPopup"
                                  << QByteArray(SIGNAL(SignalPopupSettingsButton(bool))) << QVariantList{false};
    QTest::newRow("override confirm") << PopupFactory(override) << "pushButton_okQuit"
                                      << QByteArray(SIGNAL(SignalOverrideProgram(bool))) << QVariantList{true};
    QTest::newRow("override cancel") << PopupFactory(override) << "pushButton_nokQuit"
                                     << QByteArray(SIGNAL(SignalOverrideProgram(bool))) << QVariantList{false};
    QTest::newRow("delete confirm") << PopupFactory(del) << "pushButton_okDelete"
                                    << QByteArray(SIGNAL(SignalDeleteProgram())) << once;
    QTest::newRow("delete cancel") << PopupFactory(del) << "pushButton_nokDelete"
                                   << QByteArray(SIGNAL(SignalDeleteProgram())) << none;
    QTest::newRow("quit confirm") << PopupFactory(quit) << "pushButton_okQuit"
                                  << QByteArray(SIGNAL(SignalQuitProgram())) << once;
    QTest::newRow("quit cancel") << PopupFactory(quit) << "pushButton_nokQuit"
                                 << QByteArray(SIGNAL(SignalQuitProgram())) << none;
    QTest::newRow("failure list confirm") << PopupFactory(delList) << "pushButton_OKDel"
                                          << QByteArray(SIGNAL(SignalPopupDeleteFailureListButton())) << once;
    QTest::newRow("failure list cancel") << PopupFactory(delList) << "pushButton_XDel"
                                         << QByteArray(SIGNAL(SignalPopupDeleteFailureListButton())) << none;
    QTest::newRow("material argon") << PopupFactory(material) << "pushButton_ArgonPopup"
                                    << QByteArray(SIGNAL(SignalPopupButton(QString))) << QVariantList{"Argon"};
}

void TestPopups::answerThenClose()
{
    QFETCH(PopupFactory, make);
    QFETCH(QString, button);
    QFETCH(QByteArray, signal);
    QFETCH(QVariantList, expected);

    QWidget page;
    page.resize(800, 480);
    page.show();
    QDialog* popup = make(&page);
    QVERIFY(!popup->isVisible());
    QVERIFY(!popup->isWindow()); // a child of its owner, not a window of its own

    // With a string signature the spy is invalid when the popup's type has no such signal, which
    // the next check catches.
    QSignalSpy spy(popup, signal.constData());
    QVERIFY(spy.isValid());
    Probe probe(popup);
    // String-based connect returns false when the signal or slot is missing, so a misnamed signal
    // fails here rather than silently recording nothing.
    QVERIFY(QObject::connect(popup, signal.constData(), &probe, SLOT(hit())));

    // Twice: the popup is reused and keeps nothing between uses.
    for (int use = 1; use <= 2; ++use) {
        // Scheduled before exec() because exec() blocks until the popup closes; the click then
        // happens inside the modal loop.
        ClickWhenShown(popup, button);
        popup->exec();
        QVERIFY(!popup->isVisible());
        // The count grows by the row's emissions each round; for example "stop confirm" gives 1
        // and then 2, while "delete cancel" stays at 0 both times.
        QCOMPARE(spy.count(), expected.size() * use);
    }
    // Builds a list with one true per emission, so every answer must have arrived while the popup
    // was still shown; for rows with no emission both lists are empty.
    QCOMPARE(probe.visibleAtSignal, QList<bool>() << QVector<bool>(spy.count(), true).toList());
    for (int i = 0; i < spy.count(); ++i) {
        // Each round repeats the same expected entries; with one entry, i % 1 is always 0, so
        // emission 1 of "stop cancel" is checked against false again; qMax keeps the divisor at
        // least 1.
        const QVariant want = expected.at(i % qMax(1, expected.size()));
        // An invalid expected entry means an argumentless signal, so the recorded argument list
        // must be empty instead of compared.
        if (want.isValid())
            QCOMPARE(spy.at(i).at(0), want);
        else
            QVERIFY(spy.at(i).isEmpty());
    }

    // Shown again, it covers the whole page.
    QTimer::singleShot(0, popup, [popup, &page] {
        // Opened a third time, the popup must fill the page exactly; close() then ends this exec()
        // loop.
        QCOMPARE(popup->geometry(), page.rect());
        popup->close();
    });
    popup->exec();
}

void TestPopups::zirkonChoiceWithoutPopup()
{
    QWidget page;
    Popup popup(&page);
    QSignalSpy spy(&popup, &Popup::SignalPopupButton);

    // The form's Zirkon button is not wired to the handler ...
    QTest::mouseClick(popup.findChild<QPushButton*>(QStringLiteral("pushButton_ZirkonPopup")), Qt::LeftButton);
    // Clicking the form's own Zirkon button emits nothing.
    QCOMPARE(spy.count(), 0);

    // ... the new-program buttons are, and the popup stays hidden.
    QPushButton newProgram;
    // clicked(bool) connects to the handler, which takes no argument, so the extra bool is
    // dropped.
    QObject::connect(&newProgram, &QPushButton::clicked, &popup, &Popup::on_pushButton_ZirkonPopup_clicked);
    newProgram.click();
    QCOMPARE(spy.count(), 1);
    // The handler answers with the material name as a string argument.
    QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("Zirkon"));
    // Calling the handler neither shows the popup nor needs it shown.
    QVERIFY(!popup.isVisible());
}

void TestPopups::argonNoticeIsNotModal()
{
    QWidget page;
    page.resize(800, 480);
    page.show();
    PopupArgonFailure popup(&page);
    Probe probe(&popup);
    connect(&popup, &PopupArgonFailure::SignalPopupArgonFailureOK, &probe, &Probe::hit);

    // show() rather than exec(): this notice is checked without a modal loop, so the click below
    // can be sent directly.
    popup.show();
    QVERIFY(popup.isVisible());
    QCOMPARE(popup.geometry(), page.rect());
    QTest::mouseClick(popup.findChild<QPushButton*>(QStringLiteral("pushButton_ArgonFailureOK")), Qt::LeftButton);
    // The OK signal fires once while the notice is still visible, and the notice is hidden
    // afterwards.
    QCOMPARE(probe.visibleAtSignal, QList<bool>{true});
    QVERIFY(!popup.isVisible());
}

// Rows give the factory, the translation context the popup looks its texts up under, the label's
// objectName and the German source text the label shows before any translator; the quit and delete
// popups share one text.
void TestPopups::translate_data()
{
    QTest::addColumn<PopupFactory>("make");
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("message");

    QTest::newRow("stop") << PopupFactory([](QWidget* p) { return new PopupStop(p); }) << "PopupStop"
                          << "label_popup" << QStringLiteral("Prozess wird abgebrochen!");
    QTest::newRow("reset") << PopupFactory([](QWidget* p) { return new PopupSettings(p); }) << "PopupSettings"
                           << "label_popup"
                           << QStringLiteral("Das Gerät wird auf Werkseinstellungen zurückgesetzt!");
    QTest::newRow("override") << PopupFactory([](QWidget* p) { return new PopupOverrideProg(p); })
                              << "PopupOverrideProg"
                              << "label_popup" << QStringLiteral("Programm wird überschrieben!");
    QTest::newRow("delete") << PopupFactory([](QWidget* p) { return new PopupDeleteProgram(p); })
                            << "PopupDeleteProgram"
                            << "label_popup" << QStringLiteral("Programm wird endgültig gelöscht!");
    QTest::newRow("quit") << PopupFactory([](QWidget* p) { return new PopupQuitProgram(p); }) << "PopupQuitProgram"
                          << "label_popup" << QStringLiteral("Programm wird endgültig gelöscht!");
    QTest::newRow("failure list") << PopupFactory([](QWidget* p) { return new PopupDeleteFailureList(p); })
                                  << "PopupDeleteFailureList"
                                  << "label_popupDeleteFailureList"
                                  << QStringLiteral("Fehlerliste wird endgültig gelöscht!");
    QTest::newRow("argon") << PopupFactory([](QWidget* p) { return new PopupArgonFailure(p); })
                           << "PopupArgonFailure"
                           << "label_popup"
                           << QStringLiteral("Überprüfung der Argon Versorgung\nfehlgeschlagen.\n\n"
                                             "Bitte die Anschlüsse und Eingangsdruck\n"
                                             "überprüfen und den Prozess neu starten.");
    QTest::newRow("material") << PopupFactory([](QWidget* p) { return new Popup(p); }) << "Popup"
                              << "label_popup" << QStringLiteral("Argon oder Zirkon?");
}

void TestPopups::translate()
{
    QFETCH(PopupFactory, make);
    QFETCH(QString, context);
    QFETCH(QString, label);
    QFETCH(QString, message);

    QWidget page;
    // Declared after the page, so it is destroyed first; deleting the popup takes it out of the
    // page's children, and the page does not delete it again.
    std::unique_ptr<QDialog> popup(make(&page));
    auto* text = popup->findChild<QLabel*>(label);
    QVERIFY(text);
    // Before any translator is installed, the label shows the untranslated source text.
    QCOMPARE(text->text(), message);

    MarkingTranslator translator;
    translator.contexts << context;
    QCoreApplication::installTranslator(&translator);
    // Called on the popup's thread, so the functor runs at once, while the marking translator is
    // still installed.
    QMetaObject::invokeMethod(popup.get(), [&popup] {
        // Translate() is not virtual across the family; call it on the real type.
        if (auto* p = qobject_cast<PopupStop*>(popup.get())) p->Translate();
        if (auto* p = qobject_cast<PopupSettings*>(popup.get())) p->Translate();
        if (auto* p = qobject_cast<PopupOverrideProg*>(popup.get())) p->Translate();
        if (auto* p = qobject_cast<PopupDeleteProgram*>(popup.get())) p->Translate();
        if (auto* p = qobject_cast<PopupQuitProgram*>(popup.get())) p->Translate();
        if (auto* p = qobject_cast<PopupDeleteFailureList*>(popup.get())) p->Translate();
        if (auto* p = qobject_cast<PopupArgonFailure*>(popup.get())) p->Translate();
        if (auto* p = qobject_cast<Popup*>(popup.get())) p->Translate();
    });
    // Removed before the checks: the texts set by Translate() stay in the widgets, and the
    // translator does not leak into later rows.
    QCoreApplication::removeTranslator(&translator);

    QCOMPARE(text->text(), message + QStringLiteral(" [xx]"));
    for (QPushButton* button : popup->findChildren<QPushButton*>()) {
        // Only the material popup marks its Argon button; the argon notice's
        // pushButton_ArgonFailureOK also contains "Argon" but falls through to the last branch and
        // must have no text.
        if (button->objectName().contains(QLatin1String("Argon")) && context == QLatin1String("Popup"))
            QCOMPARE(button->text(), QStringLiteral("Argon [xx]"));
        else if (button->objectName().contains(QLatin1String("Zirkon")))
            QCOMPARE(button->text(), QStringLiteral("Zirkon [xx]"));
        else
            QVERIFY2(button->text().isEmpty(), qPrintable(button->objectName())); // image buttons
    }
}

void TestPopups::tempWarningBlinks()
{
    QWidget page;
    page.resize(800, 480);
    page.show();
    PopupTempWarning popup(&page);
    QVERIFY(!popup.isVisible());
    QVERIFY(!popup.BlinkTimer()->isActive());
    // Repeats every 500 ms, so the image alternates between shown and hidden until the timer
    // stops.
    QCOMPARE(popup.BlinkTimer()->interval(), 500);
    QVERIFY(!popup.BlinkTimer()->isSingleShot());

    auto* image = popup.findChild<QGraphicsView*>(QStringLiteral("graphicsView"));
    QVERIFY(image);
    // Show() both shows the popup and starts the blink timer.
    popup.Show();
    QVERIFY(popup.isVisible());
    QVERIFY(popup.BlinkTimer()->isActive());
    QVERIFY(image->isVisible());
    // The timer toggles the image: it goes away and comes back.
    QTRY_VERIFY_WITH_TIMEOUT(!image->isVisible(), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(image->isVisible(), 5000);

    QSignalSpy door(&popup, &PopupTempWarning::SignalRequestDoorClose);
    // The door-close widget is a QPushButton; clicking it sends one request and does not hide the
    // popup.
    QTest::mouseClick(popup.findChild<QPushButton*>(QStringLiteral("widget_doorClose")), Qt::LeftButton);
    QCOMPARE(door.count(), 1);
    QVERIFY(popup.isVisible()); // stays until the next temperature check hides it

    // Hide() also stops the blink timer, so the image stops toggling while hidden.
    popup.Hide();
    QVERIFY(!popup.isVisible());
    QVERIFY(!popup.BlinkTimer()->isActive());

    // Hidden while the image was blinked away, it shows the image again next time.
    popup.SlotToggleGraphic();
    // After one toggle the image may be shown or hidden depending on where blinking stopped; a
    // second toggle ensures it is hidden within the popup before Show().
    if (image->isVisibleTo(&popup))
        popup.SlotToggleGraphic();
    popup.Show();
    QVERIFY(image->isVisible());
    popup.Hide();

    MarkingTranslator translator;
    translator.contexts << QStringLiteral("PopupTempWarning");
    QCoreApplication::installTranslator(&translator);
    popup.Translate();
    QCoreApplication::removeTranslator(&translator);
    // The form's window title "Form" is looked up under the PopupTempWarning context, so
    // Translate() marks it.
    QCOMPARE(popup.windowTitle(), QStringLiteral("Form [xx]"));
}

void TestPopups::usbProgressAndOk()
{
    QWidget page;
    page.resize(800, 480);
    page.show();
    PopupUSB popup(&page);
    auto* ok = popup.findChild<QPushButton*>(QStringLiteral("widget_processUSBInfoOK"));
    auto* progress = popup.findChild<QTextEdit*>(QStringLiteral("textEdit_progressLabel"));
    QVERIFY(ok && progress);
    // isVisibleTo(&popup) checks the OK button relative to the popup, which works before the popup
    // itself is shown.
    QVERIFY(!ok->isVisibleTo(&popup));
    QCOMPARE(popup.ProgressText(), QString());

    const QString waiting = QStringLiteral("  Meine Programme werden gesichert.\n  Bitte warten...");
    popup.SetUSBPopupText(waiting);
    QCOMPARE(popup.USBPopupText(), waiting);
    // Markup is handed through unchanged and read back as given.
    popup.SetUSBPopupText(QStringLiteral("<b>E1</b>")); // shown as it comes
    QCOMPARE(popup.USBPopupText(), QStringLiteral("<b>E1</b>"));

    for (const QString& step : {QStringLiteral("0%"), QStringLiteral("33%"), QStringLiteral("100%")}) {
        popup.SlotUpdateProgress(step);
        QCOMPARE(popup.ProgressText(), step);
        // Checked after every update because replacing the text can reset the first block's
        // alignment; each step must stay centered.
        QCOMPARE(progress->document()->firstBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask,
                 Qt::AlignHCenter);
    }

    // Translate() clears the progress text while the edit keeps its centered alignment.
    popup.Translate();
    QCOMPARE(popup.ProgressText(), QString());
    QCOMPARE(progress->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);

    popup.SlotHideButton();
    QVERIFY(!ok->isVisibleTo(&popup));
    popup.SlotShowButton();
    // The OK click is sent from inside the modal loop started by exec() below.
    QTimer::singleShot(0, &popup, [&] {
        QVERIFY(ok->isVisible());
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    popup.exec();
    QVERIFY(!popup.isVisible());
    QVERIFY(!ok->isVisibleTo(&popup)); // the OK button hides itself for the next operation
}

void TestPopups::failurePopupShowsPlainText()
{
    QWidget page;
    page.resize(800, 480);
    page.show();
    PopupFailure popup(nullptr, &page);
    // The text, including markup and the trailing newline, is read back exactly as given.
    popup.SetFailurePopupText(QStringLiteral("E12\n<i>W104</i>\n"));
    QCOMPARE(popup.FailurePopupText(), QStringLiteral("E12\n<i>W104</i>\n"));

    QTimer::singleShot(0, &popup, [&popup] {
        QTest::mouseClick(popup.findChild<QPushButton*>(QStringLiteral("widget_processInfoOK")), Qt::LeftButton);
    });
    popup.exec();
    QVERIFY(!popup.isVisible());
}

void TestPopups::qrCodeImage()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("QRCode.png"));
    // Writes a 29 by 10 black image into the temporary directory, which is removed with the
    // directory.
    QImage image(29, 10, QImage::Format_RGB32); // not square: the view's size wins
    image.fill(Qt::black);
    QVERIFY(image.save(path));

    QWidget page;
    page.resize(800, 480);
    page.show();
    PopupQRCode popup(&page);
    auto* view = popup.findChild<QGraphicsView*>(QStringLiteral("graphicsView"));
    QVERIFY(view);

    // An empty path loads nothing, so no image is shown.
    popup.InitQRCode(QString());
    QVERIFY(popup.ShownImage().isNull());

    popup.InitQRCode(path);
    // The loaded image is scaled to the view's contents rectangle, not kept at 29 by 10.
    QCOMPARE(popup.ShownImage().size(), view->contentsRect().size());

    // An image that cannot be loaded is reported and the old one stays.
    bool boxShown = false;
    // InitQRCode blocks in a message box when loading fails, so this timer polls every 10 ms from
    // inside that box's loop, records its title and closes it.
    QTimer closer;
    connect(&closer, &QTimer::timeout, [&] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            boxShown = box->windowTitle() == QLatin1String("Image Viewer");
            box->close();
        }
    });
    closer.start(10);
    popup.InitQRCode(dir.filePath(QStringLiteral("missing.png")));
    closer.stop();
    QVERIFY(boxShown);
    // After the failed load, the earlier scaled image is still shown.
    QCOMPARE(popup.ShownImage().size(), view->contentsRect().size());

    QTimer::singleShot(0, &popup, [&popup] {
        QTest::mouseClick(popup.findChild<QPushButton*>(QStringLiteral("pushButton_QROK")), Qt::LeftButton);
    });
    popup.exec();
    QVERIFY(!popup.isVisible());

    // The framework notice has no language of its own: a language change leaves it.
    PopupLicense license;
    const QString title = license.findChild<QLabel*>(QStringLiteral("label_Name"))->text();
    MarkingTranslator translator;
    translator.contexts << QStringLiteral("PopupLicense");
    QCoreApplication::installTranslator(&translator);
    // Delivers the posted language-change events, so a popup that retranslated itself on such an
    // event would do so here.
    QCoreApplication::processEvents();
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(license.findChild<QLabel*>(QStringLiteral("label_Name"))->text(), title);
    license.show();
    // The license popup is only shown, not executed, so the click is sent directly and must hide
    // it.
    QTest::mouseClick(license.findChild<QPushButton*>(QStringLiteral("pushButton_ok")), Qt::LeftButton);
    QVERIFY(!license.isVisible());
}

QTEST_MAIN(TestPopups)
#include "tst_popups.moc"
