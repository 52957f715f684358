// PIN pad: stars and digits, the numeric comparison with the service code.

#include "devicesettings.h"
#include "mainwindow.h"
#include "message_handler.h"
#include "numpad.h"
#include "panelfixture.h"
#include "testfiles.h"
#include "ui_mainwindow.h"

#include <QLabel>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

using fenra::GlobalElements::DeviceSettings;
using fenra::GlobalElements::NumPad;
using fenra::GlobalElements::Pageinterface;

// Each test function gets a fresh pad bound to a fresh four-character field from init, and every
// page the pad emits on a correct code is appended to opened. So a test can count emissions and
// check which page was named.
class TestNumPad : public QObject
{
    Q_OBJECT

private:
    // cleanup resets the pad before the field, so the field the pad is bound to outlives it.
    std::unique_ptr<NumPad> pad;
    std::unique_ptr<QLineEdit> field;
    // Pages are stored as int, so comparisons use int(Pageinterface::...) or a QList<int> literal.
    QList<int> opened; // pages named by SignalCorrectCode

    void press(const QString& name) const
    {
        // Keys are found by object name, the prefix plus the key's suffix: a digit, com, clr or
        // enter.
        auto* button = pad->findChild<QPushButton*>(QStringLiteral("pushButton_pin_") + name);
        // qFatal aborts the whole test run rather than failing one test, so a missing key stops
        // every later test too.
        if (!button)
            qFatal("no key %s", qPrintable(name));
        QTest::mouseClick(button, Qt::LeftButton);
    }
    void typeDigits(const QString& digits) const
    {
        // One press per character: "5917" taps 5, 9, 1, 7 in order, and an empty string taps
        // nothing.
        for (const QChar digit : digits)
            press(QString(digit));
    }
    // Opening the PIN page: the page empties its field and binds the pad.
    void openPage() const
    {
        field->clear();
        pad->initializeNumPad(field.get());
    }

private Q_SLOTS:
    // QtTest runs this before each test function. The connection is made before openPage, so no
    // emission is missed.
    void init()
    {
        field = std::make_unique<QLineEdit>();
        // A maximum of four matches the PIN field of the main window, which pinPageInTheMainWindow
        // checks.
        field->setMaxLength(4);
        pad = std::make_unique<NumPad>();
        opened.clear();
        // The lambda uses this as its context object, so the connection ends when the test object
        // or the pad is destroyed.
        connect(pad.get(), &NumPad::SignalCorrectCode, this, [this](Pageinterface::en_pages page) { opened << page; });
        openPage();
    }
    void cleanup()
    {
        pad.reset();
        field.reset();
    }

    void formHasAllKeys()
    {
        // Thirteen keys: ten digits plus com, clr and enter. The count at the end proves there is
        // no extra button.
        const QStringList names = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "com", "clr", "enter"};
        for (const QString& name : names) {
            auto* key = pad->findChild<QPushButton*>(QStringLiteral("pushButton_pin_") + name);
            QVERIFY2(key, qPrintable(name));
            // The keys must not take focus, so a tap never moves focus away from the bound field.
            QCOMPARE(key->focusPolicy(), Qt::NoFocus);
            // Enter may be narrower (at least 35) than the other keys (at least 58).
            QVERIFY(key->minimumWidth() >= (name == QLatin1String("enter") ? 35 : 58));
            QVERIFY(key->minimumHeight() >= 44);
            QVERIFY(key->graphicsEffect());
        }
        QCOMPARE(pad->findChildren<QPushButton*>().size(), 13);
    }

    void defaultCodeComesFromSettings()
    {
        // A new pad starts with the code from the settings, without any SetCode call.
        QCOMPARE(pad->Code(), DeviceSettings::serviceCode());
        typeDigits(QString::number(DeviceSettings::serviceCode()));
        QCOMPARE(field->text(), QStringLiteral("****"));
        press(QStringLiteral("enter"));
        QCOMPARE(opened, QList<int>{Pageinterface::page_Service});
        QCOMPARE(field->text(), QStringLiteral("****")); // the stars stay, the page is left
        // A correct entry clears the typed digits but leaves the field as it was.
        QCOMPARE(pad->EnteredDigits(), QString());
    }

    // The rows show the comparison is numeric and on at most four digits. "0042" and "42" both
    // give 42. "59170" keeps "5917". An empty entry counts as 0, so it matches only code 0. A
    // five-digit code such as 12345 can never match, because "12345" is cut to 1234.
    void comparison_data()
    {
        QTest::addColumn<uint>("code");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("right") << 5917u << "5917" << true;
        QTest::newRow("wrong") << 5917u << "5916" << false;
        QTest::newRow("too short") << 5917u << "591" << false;
        QTest::newRow("fifth digit dropped") << 5917u << "59170" << true;
        QTest::newRow("leading zeros") << 42u << "0042" << true;
        QTest::newRow("without zeros") << 42u << "42" << true;
        QTest::newRow("zero, nothing typed") << 0u << "" << true;
        QTest::newRow("zero typed") << 0u << "0000" << true;
        QTest::newRow("nothing typed") << 5917u << "" << false;
        QTest::newRow("five-digit code") << 12345u << "12345" << false;
    }
    void comparison()
    {
        QFETCH(uint, code);
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        pad->SetCode(code);
        typeDigits(typed);
        press(QStringLiteral("enter"));
        // Acceptance must emit exactly once; rejection must not emit at all.
        QCOMPARE(opened.size(), accepted ? 1 : 0);
        if (accepted)
            QCOMPARE(opened.first(), int(Pageinterface::page_Service));
        else
            QCOMPARE(field->text(), QString()); // a wrong code empties the field
        // Whether accepted or rejected, enter leaves no digits behind.
        QCOMPARE(pad->EnteredDigits(), QString());
    }

    // The fifth digit is ignored. Each clr removes one digit and one star. com changes nothing
    // here. Five clr presses after three digits leave the field empty with no error.
    void fifthDigitAndClear()
    {
        typeDigits(QStringLiteral("12345"));
        QCOMPARE(field->text(), QStringLiteral("****"));
        QCOMPARE(pad->EnteredDigits(), QStringLiteral("1234"));
        press(QStringLiteral("clr"));
        QCOMPARE(field->text(), QStringLiteral("***"));
        QCOMPARE(pad->EnteredDigits(), QStringLiteral("123"));
        press(QStringLiteral("com"));
        QCOMPARE(field->text(), QStringLiteral("***"));
        QCOMPARE(pad->EnteredDigits(), QStringLiteral("123"));
        for (int i = 0; i < 5; ++i)
            press(QStringLiteral("clr"));
        QCOMPARE(field->text(), QString());
        QCOMPARE(pad->EnteredDigits(), QString());
    }

    // A field with a larger maximum still shows one star per digit.
    void starsFollowDigitsWhateverTheField()
    {
        // 32767 is the default maximum of QLineEdit. The pad still stops at four digits: "591799"
        // is kept as "5917", which the code from the settings accepts.
        field->setMaxLength(32767);
        typeDigits(QStringLiteral("591799"));
        QCOMPARE(field->text(), QStringLiteral("****"));
        press(QStringLiteral("enter"));
        QCOMPARE(opened.size(), 1);
    }

    // After a success the entry is empty, and an empty entry does not match the default code, so
    // the second enter is silent. With SetCode(0) the same empty entry matches, giving a second
    // emission.
    void secondEnterDoesNotRepeat()
    {
        typeDigits(QStringLiteral("5917"));
        press(QStringLiteral("enter"));
        press(QStringLiteral("enter"));
        QCOMPARE(opened.size(), 1);
        pad->SetCode(0);
        press(QStringLiteral("enter"));
        QCOMPARE(opened.size(), 2);
    }

    // Digits left behind by leaving the page do not count on the next visit.
    void reopeningStartsAfresh()
    {
        // Rebinding through initializeNumPad drops the two digits left from the earlier visit, so
        // "5917" is read alone.
        typeDigits(QStringLiteral("59"));
        openPage();
        QCOMPARE(pad->EnteredDigits(), QString());
        typeDigits(QStringLiteral("5917"));
        press(QStringLiteral("enter"));
        QCOMPARE(opened.size(), 1);
    }

    // A code set before rebinding survives initializeNumPad; rebinding does not restore the
    // default code.
    void codeFromFurnaceStays()
    {
        pad->SetCode(1234);
        openPage();
        typeDigits(QStringLiteral("1234"));
        press(QStringLiteral("enter"));
        QCOMPARE(opened.size(), 1);
    }

    // The PIN page of the main window as the furnace opens it: the caption beside
    // the field, the accent border, one visible star per digit and no more than four.
    void pinPageInTheMainWindow()
    {
        testenv::PanelFixture fixture;
        fenra::Mainwindow::MainWindow w;
        w.resize(800, 480);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto* ui = w.GetForm();
        // The furnace message carries the code 1234, so typing 1-2-3-4 later opens the service
        // page.
        w.GetMessageHandler()->HandleMessage(testenv::furnaceMessage({"code==1234", "guistate==8"}));
        QCOMPARE(ui->stackedWidget->currentIndex(), int(Pageinterface::page_ServicePIN));

        QLabel* caption = ui->label_servicePin;
        QLineEdit* pin = ui->lineEdit_servicePin;
        QVERIFY(caption->isVisible());
        QCOMPARE(caption->text(), QStringLiteral("Service-PIN:"));
        // right < left puts the caption left of the field. The two top/bottom checks require the
        // vertical ranges to overlap, meaning side by side.
        const QRect captionArea = caption->geometry(), fieldArea = pin->geometry();
        QVERIFY(captionArea.right() < fieldArea.left()); // beside the field, on its left
        QVERIFY(captionArea.top() < fieldArea.bottom() && fieldArea.top() < captionArea.bottom());
        QVERIFY(pin->isVisible());
        QCOMPARE(pin->maxLength(), 4);

        // The border is drawn 2 px wide in the accent colour.
        const QImage shot = pin->grab().toImage();
        // One row at mid height is sampled. Columns 0, 1 and the last two are the 2 px border;
        // column 4 lies inside, on the white background.
        const int middle = shot.height() / 2;
        auto near = [](const QColor& a, const QColor& b) {
            // Summed channel differences below 40 allow for antialiasing.
            return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue()) < 40;
        };
        const QColor accent(248, 167, 0);
        for (int x : {0, 1, shot.width() - 2, shot.width() - 1})
            QVERIFY2(near(shot.pixelColor(x, middle), accent), qPrintable(shot.pixelColor(x, middle).name()));
        QVERIFY(near(shot.pixelColor(4, middle), Qt::white));

        auto key = [&](const char* name) {
            QTest::mouseClick(ui->widget_numpad->findChild<QPushButton*>(QStringLiteral("pushButton_pin_")
                                                                          + QLatin1String(name)),
                              Qt::LeftButton);
        };
        for (const char* digit : {"1", "2", "3"})
            key(digit);
        QCOMPARE(pin->displayText(), QStringLiteral("***"));
        key("4");
        // The fifth key adds no star, because only four digits are kept.
        key("5");
        QCOMPARE(pin->displayText(), QStringLiteral("****"));
        key("enter");
        QCOMPARE(ui->stackedWidget->currentIndex(), int(Pageinterface::page_Service));
    }

    // A pad never bound to a field ignores every key. Code 0 would otherwise accept the empty
    // entry.
    void keysWithoutFieldDoNothing()
    {
        NumPad unbound;
        QList<int> pages;
        connect(&unbound, &NumPad::SignalCorrectCode, this, [&](Pageinterface::en_pages page) { pages << page; });
        unbound.SetCode(0);
        for (const char* name : {"1", "clr", "enter"})
            QTest::mouseClick(unbound.findChild<QPushButton*>(QStringLiteral("pushButton_pin_") + QLatin1String(name)),
                              Qt::LeftButton);
        QCOMPARE(unbound.EnteredDigits(), QString());
        QVERIFY(pages.isEmpty());
        // The field is destroyed while the pad stays bound to it; later keys must neither emit a
        // page nor touch the field.
        field.reset(); // the page's field is gone
        typeDigits(QStringLiteral("12"));
        press(QStringLiteral("enter"));
        QVERIFY(opened.isEmpty());
    }
};

// QTEST_MAIN supplies main, creates the application and runs the private slots, with init and
// cleanup around each test.
QTEST_MAIN(TestNumPad)
#include "tst_numpad.moc"
