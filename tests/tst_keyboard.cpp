// On-screen keyboard: typing at the end, the length limit and the one-shot shift.

#include "keyboard.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using fenra::GlobalElements::Keyboard;

class TestKeyboard : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Keyboard> keyboard;
    std::unique_ptr<QLineEdit> field;

    QPushButton* key(const QString& name) const
    {
        auto* button = keyboard->findChild<QPushButton*>(QStringLiteral("pushButton_") + name);
        if (!button)
            qFatal("no key %s", qPrintable(name));
        return button;
    }
    void press(const QString& name) const { QTest::mouseClick(key(name), Qt::LeftButton); }
    void type(const QStringList& names) const
    {
        for (const QString& name : names)
            press(name);
    }

private Q_SLOTS:
    void init()
    {
        field = std::make_unique<QLineEdit>();
        field->setMaxLength(40); // the editor's name field
        keyboard = std::make_unique<Keyboard>();
        keyboard->initializeKeyboard(field.get());
    }
    void cleanup()
    {
        keyboard.reset();
        field.reset();
    }

    void formHasAllKeys()
    {
        QStringList names;
        for (const QChar c : QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"))
            names << QString(c);
        names << QStringLiteral("US") << QStringLiteral("CS") << QStringLiteral("del") << QStringLiteral("enter")
              << QStringLiteral("shift");
        for (const QString& name : qAsConst(names)) {
            QPushButton* button = key(name);
            QCOMPARE(button->focusPolicy(), Qt::NoFocus);
            QVERIFY(button->width() >= 58 || name == QLatin1String("del") || name == QLatin1String("enter"));
            QVERIFY(button->minimumHeight() >= 44);
            QVERIFY(button->graphicsEffect()); // the standard shadow
        }
        QCOMPARE(keyboard->findChildren<QPushButton*>().size(), 41);
        QVERIFY(key(QStringLiteral("shift"))->isCheckable());
        QVERIFY(key(QStringLiteral("shift"))->isChecked());
    }

    // After start-up the first letter is a capital, then the labels turn to
    // lower case and letters follow in lower case.
    void oneShotShift()
    {
        type({"Z", "I", "R", "K"});
        QCOMPARE(field->text(), QStringLiteral("Zirk"));
        QVERIFY(!keyboard->IsShiftActive());
        QCOMPARE(key(QStringLiteral("A"))->text(), QStringLiteral("a"));

        // Digits, underscore, hyphen and delete leave shift as it is.
        press(QStringLiteral("shift"));
        QCOMPARE(key(QStringLiteral("Q"))->text(), QStringLiteral("Q"));
        type({"1", "US", "CS", "del"});
        QVERIFY(keyboard->IsShiftActive());
        press(QStringLiteral("O"));
        QCOMPARE(field->text(), QStringLiteral("Zirk1_O"));
        QVERIFY(!keyboard->IsShiftActive());

        // Shift twice is no shift.
        type({"shift", "shift", "N"});
        QCOMPARE(field->text(), QStringLiteral("Zirk1_On"));

        // A language change relabels the keys from the form but keeps the case.
        QEvent languageChange(QEvent::LanguageChange);
        QCoreApplication::sendEvent(keyboard.get(), &languageChange);
        QCOMPARE(key(QStringLiteral("A"))->text(), QStringLiteral("a"));
        QCOMPARE(key(QStringLiteral("1"))->text(), QStringLiteral("1"));
    }

    void lengthLimit_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("keyName");
        QTest::addColumn<bool>("shift");
        QTest::addColumn<QString>("added");
        QTest::newRow("19 takes a digit") << 19 << "7" << false << "7";
        QTest::newRow("19 takes a capital") << 19 << "B" << true << "B";
        QTest::newRow("20 refuses a digit") << 20 << "7" << false << "";
        QTest::newRow("20 refuses a letter") << 20 << "B" << false << "";
        QTest::newRow("20 refuses a capital") << 20 << "B" << true << "";
        QTest::newRow("20 refuses underscore") << 20 << "US" << false << "";
        QTest::newRow("20 refuses hyphen") << 20 << "CS" << false << "";
        QTest::newRow("25 refuses a letter") << 25 << "B" << false << "";
    }
    void lengthLimit()
    {
        QFETCH(int, length);
        QFETCH(QString, keyName);
        QFETCH(bool, shift);
        QFETCH(QString, added);
        const QString before(length, QLatin1Char('x'));
        field->setText(before);
        if (key(QStringLiteral("shift"))->isChecked() != shift)
            press(QStringLiteral("shift"));
        press(keyName);
        QCOMPARE(field->text(), before + added);
        QVERIFY(!keyboard->IsShiftActive()); // a refused letter still releases shift
    }

    // A longer name loaded by the editor takes keys only once delete has brought
    // it below the limit.
    void overlongTextOnlyShrinks()
    {
        field->setText(QString(22, QLatin1Char('x')));
        type({"del", "del", "1"});
        QCOMPARE(field->text(), QString(20, QLatin1Char('x')));
        type({"del", "1"});
        QCOMPARE(field->text(), QString(19, QLatin1Char('x')) + QLatin1Char('1'));
    }

    void deleteWorksAtTheEnd()
    {
        press(QStringLiteral("del"));
        QCOMPARE(field->text(), QString());
        field->setText(QStringLiteral("abc"));
        field->setCursorPosition(0);
        press(QStringLiteral("del"));
        QCOMPARE(field->text(), QStringLiteral("ab"));
        field->setCursorPosition(1);
        press(QStringLiteral("9"));
        QCOMPARE(field->text(), QStringLiteral("ab9"));
    }

    void enterEmitsReturnOnly()
    {
        field->setText(QStringLiteral("Name"));
        QSignalSpy spy(keyboard.get(), &Keyboard::SignalReturn);
        press(QStringLiteral("enter"));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(field->text(), QStringLiteral("Name"));
    }

    void keysWithoutFieldDoNothing()
    {
        // Keys with no field to write to must not write anywhere else, not even
        // into the field that has the focus; enter still reports itself.
        QLineEdit focused;
        focused.setText(QStringLiteral("Kept"));
        focused.show();
        focused.setFocus();
        Keyboard unbound;
        QSignalSpy returns(&unbound, &Keyboard::SignalReturn);
        for (const char* name : {"1", "A", "US", "del", "enter"})
            QTest::mouseClick(unbound.findChild<QPushButton*>(QStringLiteral("pushButton_") + QLatin1String(name)),
                              Qt::LeftButton);
        QCOMPARE(focused.text(), QStringLiteral("Kept"));
        QCOMPARE(returns.count(), 1);

        // A field that is gone is treated as unbound.
        field.reset();
        type({"1", "A", "del"});
        QCOMPARE(focused.text(), QStringLiteral("Kept"));
    }
};

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
