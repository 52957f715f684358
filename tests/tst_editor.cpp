// Program editor: typing on the number pad against the limits, units, reading the
// table into segments, the quit and override questions, and a program that goes
// from the editor through the store's text and back through the reception.

#include "keyboard.h"
#include "message_handler.h"
#include "new_program.h"
#include "pageinterface.h"
#include "popupOverrideProg.h"
#include "popupQuitProgram.h"
#include "program.h"
#include "program_handler.h"
#include "table_row.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using fenra::Communication::MessageHandler;
using fenra::GlobalElements::NewProgram;
using fenra::GlobalElements::Pageinterface;
using fenra::GlobalElements::Program;
using fenra::GlobalElements::SegmentMatrix;
using fenra::GlobalElements::SegmentRow;
using fenra::GlobalElements::TableRow;
using fenra::Popups::PopupOverrideProg;
using fenra::Popups::PopupQuitProgram;
using fenra::ProgramHandler::ProgramHandler;

// Each test gets a fresh host widget holding the editor in init() and loses both in cleanup(), so
// no table, page or open question carries over into the next test. The helpers find widgets by
// object name and stop the whole run with qFatal when one is missing, so a renamed widget shows up
// at once instead of as a null dereference.
class TestEditor : public QObject
{
    Q_OBJECT

private:
    // Resetting it in cleanup() also destroys the editor and any question parented to it.
    std::unique_ptr<QWidget> host; // the main window's stand-in: owns the editor and its questions
    // Not owned here: it is a child of host and is set back to nullptr once host is gone.
    NewProgram* editor = nullptr;

    // Searches below any given parent, so it serves the editor, the keyboard, an icon widget and a
    // question alike.
    QPushButton* button(QObject* parent, const QString& name) const
    {
        auto* found = parent->findChild<QPushButton*>(name);
        if (!found)
            qFatal("no button %s", qPrintable(name));
        return found;
    }
    // Searches only below the editor, not the whole host.
    QWidget* widget(const QString& name) const
    {
        auto* found = editor->findChild<QWidget*>(name);
        if (!found)
            qFatal("no widget %s", qPrintable(name));
        return found;
    }
    // Icon buttons act when the finger lifts.
    void tapIcon(const QString& name) const
    {
        // The clickable part of an icon widget is its inner button named pushButton_icon, and both
        // events go to that button.
        QPushButton* inner = button(widget(name), QStringLiteral("pushButton_icon"));
        QTest::mousePress(inner, Qt::LeftButton);
        QTest::mouseRelease(inner, Qt::LeftButton);
    }
    // Number pad: digits, "C" and ",", "E" for enter.
    void pad(const QString& keys) const
    {
        // Each character becomes a button name, for example "7" gives pushButton_table_7 and "E"
        // gives pushButton_table_enter. Any other character makes a name that is not found, which
        // ends the run.
        for (const QChar key : keys) {
            QString name = QStringLiteral("pushButton_table_");
            if (key == QLatin1Char('C'))
                name += QStringLiteral("clr");
            else if (key == QLatin1Char(','))
                name += QStringLiteral("com");
            else if (key == QLatin1Char('E'))
                name += QStringLiteral("enter");
            else
                name += key;
            // The pad's buttons sit in the editor; a key acts on whichever table field has the
            // focus, as keysWithoutFocusedFieldDoNothing relies on.
            QTest::mouseClick(button(editor, name), Qt::LeftButton);
        }
    }
    // Any column other than "rate" or "temp" gives the time field, so a misspelt column quietly
    // targets the hold time.
    QLineEdit* field(int row, const QString& column) const
    {
        TableRow* tableRow = editor->Row(row);
        // A null row, for example an index past RowCount(), ends the run.
        if (!tableRow)
            qFatal("no row %d", row);
        if (column == QLatin1String("rate"))
            return tableRow->RateField();
        if (column == QLatin1String("temp"))
            return tableRow->TempField();
        return tableRow->TimeField();
    }
    // Taps a table field and types into it.
    void typeInto(int row, const QString& column, const QString& keys) const
    {
        // The click is what gives the field the focus the pad writes into.
        QTest::mouseClick(field(row, column), Qt::LeftButton);
        pad(keys);
    }
    // Order is rate, temperature, time, the same order used in every expected list below.
    QStringList rowTexts(int row) const
    {
        return {field(row, QStringLiteral("rate"))->text(), field(row, QStringLiteral("temp"))->text(),
                field(row, QStringLiteral("time"))->text()};
    }
    // Not checked for null; a missing field would crash at first use.
    QLineEdit* nameField() const { return editor->findChild<QLineEdit*>(QStringLiteral("lineEdit_saveName")); }
    // Each key is the suffix of a pushButton_ name under the keyboard widget; roundTrip shows "US"
    // and "CS" among them.
    void typeName(const QStringList& keys) const
    {
        auto* keyboard = editor->findChild<fenra::GlobalElements::Keyboard*>(QStringLiteral("widget_keyboard"));
        for (const QString& key : keys)
            QTest::mouseClick(button(keyboard, QStringLiteral("pushButton_") + key), Qt::LeftButton);
    }
    // The save button is a titled widget; its clickable part is the inner pushButton_title.
    void pressSave() const
    {
        QTest::mouseClick(button(widget(QStringLiteral("widget_saveProgButton")), QStringLiteral("pushButton_title")),
                          Qt::LeftButton);
    }

    // Runs `action`, which is expected to open the question of type T; the
    // question is answered with the named button as soon as it is up. Returns
    // whether it was shown.
    template <typename T>
    bool answer(const std::function<void()>& action, const QString& answerButton)
    {
        bool shown = false;
        QTimer timer; // dies with this call, so the answer never outlives it
        timer.setSingleShot(true);
        // If action opens a question with its own event loop, this lambda runs inside that loop
        // and answers it. Otherwise it runs during the processEvents below and finds nothing.
        connect(&timer, &QTimer::timeout, this, [&] {
            // Questions are looked up below host, which init() passes to the editor's Init. Every
            // visible one of type T is answered, so shown stays false only when none was up.
            const QList<T*> questions = host->findChildren<T*>();
            for (T* question : questions) {
                if (question->isVisible()) {
                    shown = true;
                    QTest::mouseClick(button(question, answerButton), Qt::LeftButton);
                }
            }
        });
        // Zero interval: it fires on the first event loop pass after action() has started.
        timer.start(0);
        action();
        // Gives the timer its turn when action() returned without entering a loop of its own.
        QCoreApplication::processEvents();
        return shown;
    }

    // Returns a new Program the caller must own. "Zirkon" matches the material chosen in init(),
    // and manufacturer "user" with no favourite mark is what roundTrip expects back from the
    // store.
    static Program* makeProgram(const QString& name, const SegmentMatrix& matrix)
    {
        return new Program(name, QStringLiteral("Zirkon"), matrix, QStringLiteral("user"), false);
    }

private Q_SLOTS:
    // Without the registration QSignalSpy could not keep Program* arguments, and value<Program*>()
    // would not work.
    void initTestCase() { qRegisterMetaType<Program*>(); }

    void init()
    {
        host = std::make_unique<QWidget>();
        host->resize(800, 480);
        // Parented to host, so host's destruction deletes it.
        editor = new NewProgram(host.get());
        // Leaves the top 60 px of the 800×480 host free, as the main window would.
        editor->setGeometry(0, 60, 800, 420);
        // Gives the editor host as the parent for its questions, which is where answer() looks for
        // them.
        editor->Init(host.get());
        editor->SetSelectedMaterial(QStringLiteral("Zirkon"));
        host->show();
        // Clicks are only reliable on exposed widgets; showing also gives the first field the
        // focus.
        QVERIFY(QTest::qWaitForWindowExposed(host.get()));
    }
    void cleanup()
    {
        host.reset();
        // Keeps a dangling pointer from surviving into the next test.
        editor = nullptr;
    }

    // ---- typing and limits ----------------------------------------------------

    void typingAgainstLimits_data()
    {
        QTest::addColumn<bool>("fahrenheit");
        QTest::addColumn<uint>("maxRate");
        QTest::addColumn<QString>("column");
        QTest::addColumn<uint>("start");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QStringList>("after"); // field text after each key

        const QString rate = QStringLiteral("rate"), temp = QStringLiteral("temp"), time = QStringLiteral("time");
        // 1, 12, 120; a fourth digit would make 1205, more than three digits and over 120, so the
        // text stays 120.
        QTest::newRow("rate 1 2 0 5 up to 120, fourth digit cut")
            << false << 120u << rate << 0u << "1205" << QStringList{"1", "12", "120", "120"};
        // Typing 9 after 15 would make 159, over the limit of 120, so the field shows the limit
        // itself.
        QTest::newRow("rate 15 then 9 is above 120") << false << 120u << rate << 15u << "9" << QStringList{"120"};
        // 75 would exceed the limit of 50 set for this row, so the second key yields 50.
        QTest::newRow("rate limit reported by the furnace") << false << 50u << rate << 0u << "75" << QStringList{"7", "50"};
        // 1700 °C is over the temperature ceiling and becomes 1650.
        QTest::newRow("temperature 1700 C") << false << 120u << temp << 0u << "1700"
                                            << QStringList{"1", "17", "170", "1650"};
        // An empty °F field shows 32; the first digit replaces it.
        QTest::newRow("temperature 3100 F") << true << 120u << temp << 32u << "3100"
                                            << QStringList{"3", "31", "310", "3002"};
        QTest::newRow("temperature 1500 F") << true << 120u << temp << 32u << "1500"
                                            << QStringList{"1", "15", "150", "1500"};
        // 120 °C/min are 216 °F/min (a rate has no offset).
        QTest::newRow("rate in F limited to 216") << true << 120u << rate << 0u << "259"
                                                  << QStringList{"2", "25", "216"};
        // The hold has no value limit here, only the three-digit cut: 1234 and 12345 leave 123.
        QTest::newRow("hold only cut at three digits") << false << 120u << time << 0u << "12345"
                                                       << QStringList{"1", "12", "123", "123", "123"};
        // C removes the last digit; a single digit leaves 0, while 150 leaves 15.
        QTest::newRow("C on 7") << false << 120u << rate << 7u << "C" << QStringList{"0"};
        QTest::newRow("C on 0") << false << 120u << rate << 0u << "C" << QStringList{"0"};
        QTest::newRow("C on 150") << false << 120u << temp << 150u << "C" << QStringList{"15"};
        // A leading 0 is replaced by the next digit rather than kept: 0 then 5 gives 5, not 05.
        QTest::newRow("0 on 0, then digits") << false << 120u << temp << 0u << "0505"
                                              << QStringList{"0", "5", "50", "505"};
        // Fields take whole numbers only.
        QTest::newRow("comma does nothing") << false << 120u << time << 12u << "," << QStringList{"12"};
    }
    void typingAgainstLimits()
    {
        QFETCH(bool, fahrenheit);
        QFETCH(uint, maxRate);
        QFETCH(QString, column);
        QFETCH(uint, start);
        QFETCH(QString, keys);
        QFETCH(QStringList, after);

        // Unit and rate limit are set before the field is focused, so the typing below runs
        // against them.
        editor->SetUnitToFahrenheit(fahrenheit);
        editor->SetMaxHeatRate(maxRate);
        QLineEdit* target = field(0, column);
        // The start value is written directly, bypassing the pad and its limits.
        target->setText(QString::number(start));
        QTest::mouseClick(target, Qt::LeftButton);
        // Guards the data table: one expected text per key.
        QCOMPARE(keys.size(), after.size());
        for (int i = 0; i < keys.size(); ++i) {
            pad(keys.at(i));
            QCOMPARE(target->text(), after.at(i));
        }
        // Typing digits never adds rows; only enter does.
        QCOMPARE(editor->RowCount(), 1);
    }

    void keysWithoutFocusedFieldDoNothing()
    {
        // Showing the window gives the first field the focus; take it away again.
        if (QWidget* focused = QApplication::focusWidget())
            focused->clearFocus();
        // C is included to show that clearing needs a focused field too.
        pad(QStringLiteral("75C"));
        // Three zeros is an empty row in Celsius.
        QCOMPARE(rowTexts(0), (QStringList{"0", "0", "0"}));
    }

    // ---- rows and units ---------------------------------------------------------

    void enterAddsRowsUpToTen()
    {
        typeInto(0, QStringLiteral("rate"), QStringLiteral("5"));
        pad(QStringLiteral("EEEEEEEEEEEE")); // twelve presses
        // Ten rows is the cap; the two extra presses add nothing.
        QCOMPARE(editor->RowCount(), 10);
        // Row labels count from S1, so the tenth row reads S10.
        QCOMPARE(editor->Row(9)->GetNumberText(), QStringLiteral("S10"));
        QCOMPARE(rowTexts(9), (QStringList{"0", "0", "0"}));
        // The field typed in keeps the number pad.
        pad(QStringLiteral("2"));
        // The focus stayed on row 0's rate through all the enters, so 2 is appended to 5.
        QCOMPARE(field(0, QStringLiteral("rate"))->text(), QStringLiteral("52"));

        // A discarded table is back to one empty row.
        typeInto(4, QStringLiteral("temp"), QStringLiteral("900"));
        // The same reset the quit question uses when confirmed.
        editor->SlotDeleteTableContent();
        QCOMPARE(editor->RowCount(), 1);
        QCOMPARE(rowTexts(0), (QStringList{"0", "0", "0"}));
        pad(QStringLiteral("7")); // the deleted field is gone; the keys do nothing
        QCOMPARE(rowTexts(0), (QStringList{"0", "0", "0"}));
    }

    void fahrenheitTable()
    {
        editor->SetUnitToFahrenheit(true);
        // In Fahrenheit an empty temperature reads 32, which is 0 °C.
        QCOMPARE(rowTexts(0), (QStringList{"0", "32", "0"}));
        typeInto(0, QStringLiteral("rate"), QStringLiteral("18"));   // 18 °F/min -> 10 °C/min
        typeInto(0, QStringLiteral("temp"), QStringLiteral("1652")); // 900 °C
        typeInto(0, QStringLiteral("time"), QStringLiteral("15"));
        pad(QStringLiteral("E"));
        QCOMPARE(rowTexts(1), (QStringList{"0", "32", "0"})); // left empty: no rate, not saved
        pad(QStringLiteral("E"));
        typeInto(2, QStringLiteral("rate"), QStringLiteral("2"));    // 2 °F/min -> 1 °C/min
        typeInto(2, QStringLiteral("temp"), QStringLiteral("3100")); // 3002 °F = 1650 °C

        // Converts every row back to Celsius and drops rows that are empty.
        editor->ReadTableContent();
        // Row 0 converts as typed; the empty middle row is gone; row 2 has no hold typed, hence 0.
        QCOMPARE(*editor->GetMatrix(), (SegmentMatrix{{10, 900, 15}, {1, 1650, 0}}));

        // The furnace repeats its unit: the table stays as it is.
        editor->SetUnitToFahrenheit(true);
        // Repeating the current unit must not rebuild the rows or convert them again.
        QCOMPARE(editor->RowCount(), 3);
        QCOMPARE(rowTexts(0), (QStringList{"18", "1652", "15"}));
        QCOMPARE(rowTexts(2), (QStringList{"2", "3002", "0"}));

        // Back to Celsius: every row is emptied for the new unit.
        editor->SetUnitToFahrenheit(false);
        for (int row = 0; row < editor->RowCount(); ++row)
            QCOMPARE(editor->Row(row)->RateField()->text(), QStringLiteral("0"));
    }

    void readingTheTable()
    {
        // Rows 1, 3 and 4 filled, row 2 without a rate but with a hold time: a
        // hold, kept in its place (four segments); a row without a rate and
        // without a hold is empty and dropped (the trailing fifth row).
        typeInto(0, QStringLiteral("rate"), QStringLiteral("10"));
        // Temperatures below 50 °C are not kept in the table.
        typeInto(0, QStringLiteral("temp"), QStringLiteral("20")); // raised to 50 °C
        typeInto(0, QStringLiteral("time"), QStringLiteral("5"));
        // Three enters give rows 0 to 3; the later enter adds row 4.
        pad(QStringLiteral("EEE"));
        typeInto(1, QStringLiteral("temp"), QStringLiteral("900"));
        typeInto(1, QStringLiteral("time"), QStringLiteral("1"));
        typeInto(2, QStringLiteral("rate"), QStringLiteral("15"));
        typeInto(2, QStringLiteral("temp"), QStringLiteral("51"));
        typeInto(3, QStringLiteral("rate"), QStringLiteral("20"));
        typeInto(3, QStringLiteral("temp"), QStringLiteral("50"));
        typeInto(3, QStringLiteral("time"), QStringLiteral("999"));
        pad(QStringLiteral("E"));
        typeInto(4, QStringLiteral("temp"), QStringLiteral("700"));

        tapIcon(QStringLiteral("widget_fwdNewProg"));
        // Row 1 has no rate but a hold, so it stays as {0, 900, 1}; row 4 has only a temperature
        // and is dropped.
        QCOMPARE(*editor->GetMatrix(), (SegmentMatrix{{10, 50, 5}, {0, 900, 1}, {15, 51, 0}, {20, 50, 999}}));
        // Forward reads the table itself; no ReadTableContent call is needed.
        QCOMPARE(editor->CurrentPage(), int(NewProgram::ChartPage));
    }

    void forwardWithoutRatesStaysOnTable()
    {
        QSignalSpy saved(editor, &NewProgram::SignalSaveNewProg);
        // Temperature alone with neither rate nor hold counts as an empty row.
        typeInto(0, QStringLiteral("temp"), QStringLiteral("900"));
        pad(QStringLiteral("E"));
        tapIcon(QStringLiteral("widget_fwdNewProg"));
        QCOMPARE(editor->CurrentPage(), int(NewProgram::TablePage));
        // With nothing to chart, forward leaves the matrix empty and stays on the table page.
        QVERIFY(editor->GetMatrix()->isEmpty());
        QCOMPARE(saved.count(), 0);
    }

    // ---- changing a program -----------------------------------------------------

    void changeProgramLoadsTable()
    {
        // Left-overs of an earlier visit do not mix into the loaded program.
        typeInto(0, QStringLiteral("rate"), QStringLiteral("99"));
        // Four rows exist before the program is loaded; the load must replace them, as RowCount 2
        // shows.
        pad(QStringLiteral("EEE"));

        // The test keeps ownership; the program is deleted when this scope ends.
        std::unique_ptr<Program> program(makeProgram(QStringLiteral("Test"), {{10, 900, 5}, {20, 1500, 1200}}));
        editor->SetUnitToFahrenheit(true);
        // false: not the running program, so saving goes through the save page.
        editor->ChangeProgram(program.get(), false);
        QCOMPARE(editor->CurrentPage(), int(NewProgram::TablePage));
        QCOMPARE(editor->RowCount(), 2);
        // 10 °C/min × 1.8 = 18 °F/min; 900 °C × 1.8 + 32 = 1652 °F.
        QCOMPARE(rowTexts(0), (QStringList{"18", "1652", "5"}));
        QCOMPARE(rowTexts(1), (QStringList{"36", "2732", "999"})); // a hold too long for the field ends at 999
        QCOMPARE(nameField()->text(), QStringLiteral("Test"));
        QVERIFY(editor->IsChanging());
        QCOMPARE(editor->GetOpenedName(), QStringLiteral("Test"));
        editor->ReadTableContent();
        // Reading the table back gives the clipped 999, not the program's 1200, so a long hold
        // does not survive an edit.
        QCOMPARE(*editor->GetMatrix(), (SegmentMatrix{{10, 900, 5}, {20, 1500, 999}}));
    }

    // The furnace sends holds as segments without a rate; opened and saved
    // unchanged, such a program keeps its hold in its place.
    void receivedHoldSurvivesAnUnchangedSave()
    {
        const SegmentMatrix segments{{10, 900, 5}, {0, 900, 30}, {20, 1500, 60}};
        std::unique_ptr<Program> program(makeProgram(QStringLiteral("Test"), segments));
        editor->ChangeProgram(program.get(), false);
        QCOMPARE(editor->RowCount(), 3);
        tapIcon(QStringLiteral("widget_fwdNewProg"));
        QCOMPARE(editor->CurrentPage(), int(NewProgram::ChartPage));
        // The rate-less hold in the middle is read back as a segment and not dropped.
        QCOMPARE(*editor->GetMatrix(), segments);
    }

    void overrideQuestionOnChangedProgram()
    {
        QSignalSpy saved(editor, &NewProgram::SignalSaveNewProg);
        std::unique_ptr<Program> program(makeProgram(QStringLiteral("Test"), {{10, 900, 5}}));
        editor->ChangeProgram(program.get(), false);
        typeInto(0, QStringLiteral("time"), QStringLiteral("0")); // 5 -> 50 minutes
        tapIcon(QStringLiteral("widget_fwdNewProg"));
        // The name field already holds "Test" from ChangeProgram, so enter alone reuses the opened
        // name.
        pressSave();
        QCOMPARE(editor->CurrentPage(), int(NewProgram::SavePage));

        // Same name: asked first; "no" goes back to the preview without saving.
        QVERIFY(answer<PopupOverrideProg>([this] { typeName({QStringLiteral("enter")}); },
                                          QStringLiteral("pushButton_nokQuit")));
        QCOMPARE(saved.count(), 0);
        QCOMPARE(editor->CurrentPage(), int(NewProgram::ChartPage));

        // "yes" saves it under that name.
        pressSave();
        QVERIFY(answer<PopupOverrideProg>([this] { typeName({QStringLiteral("enter")}); },
                                          QStringLiteral("pushButton_okQuit")));
        QCOMPARE(saved.count(), 1);
        // The receiver of the save signal owns the emitted program; here the test deletes it.
        std::unique_ptr<Program> result(saved.at(0).at(0).value<Program*>());
        QCOMPARE(result->GetName(), QStringLiteral("Test"));
        QCOMPARE(*result->GetMatrix(), (SegmentMatrix{{10, 900, 50}}));
        QCOMPARE(result->GetManufacturer(), QStringLiteral("user"));
        QVERIFY(!result->IsFav());
        // After a save the table is back to one empty row and the name is cleared.
        QCOMPARE(editor->RowCount(), 1);
        QCOMPARE(rowTexts(0), (QStringList{"0", "0", "0"}));
        QVERIFY(nameField()->text().isEmpty());

        // Another name is saved without a question.
        editor->ChangeProgram(program.get(), false);
        tapIcon(QStringLiteral("widget_fwdNewProg"));
        pressSave();
        // The extra key makes the name differ from the opened one.
        typeName({QStringLiteral("2")});
        QVERIFY(!answer<PopupOverrideProg>([this] { typeName({QStringLiteral("enter")}); },
                                           QStringLiteral("pushButton_nokQuit")));
        QCOMPARE(saved.count(), 2);
        // The second emitted program has no owner in this test, so it is deleted here.
        delete saved.at(1).at(0).value<Program*>();
    }

    void refusedSaveStaysOnNamePage()
    {
        ProgramHandler store;
        // The store now holds a program named "Test"; the test deletes it at the end.
        store.Slot_AddReceivedProgram(makeProgram(QStringLiteral("Test"), {{10, 900, 5}}));
        editor->SetProgramStore(&store);
        QSignalSpy sent(&store, &ProgramHandler::SignalSendProgToOVC);

        typeInto(0, QStringLiteral("rate"), QStringLiteral("10"));
        tapIcon(QStringLiteral("widget_fwdNewProg"));
        pressSave();
        // The test expects the keyboard to turn TEST into "Test", the taken name.
        typeName({QStringLiteral("T"), QStringLiteral("E"), QStringLiteral("S"), QStringLiteral("T")});
        editor->SlotSendProgToSave(); // without the question the store refuses the taken name
        QCOMPARE(sent.count(), 0);
        QCOMPARE(store.GetProgramList()->size(), 1);
        QCOMPARE(editor->CurrentPage(), int(NewProgram::SavePage));
        QCOMPARE(nameField()->text(), QStringLiteral("Test"));
        // The refusal is shown as a notice on the save page.
        QVERIFY(editor->GetNotice().contains(QStringLiteral("bereits vergeben")));

        // The way back from the name page; the notice goes with the page.
        tapIcon(QStringLiteral("widget_backSaveNewProg"));
        QCOMPARE(editor->CurrentPage(), int(NewProgram::ChartPage));
        QVERIFY(editor->GetNotice().isEmpty());
        QCOMPARE(nameField()->text(), QStringLiteral("Test"));

        // The editor lives until cleanup(), longer than store, so it must not keep pointing at it.
        editor->SetProgramStore(nullptr);
        // The test deletes the stored programs itself and empties the list.
        qDeleteAll(*store.GetProgramList());
        store.GetProgramList()->clear();
    }

    void emptyNameIsNotSaved()
    {
        QSignalSpy saved(editor, &NewProgram::SignalSaveNewProg);
        typeInto(0, QStringLiteral("rate"), QStringLiteral("10"));
        tapIcon(QStringLiteral("widget_fwdNewProg"));
        pressSave();
        // With an empty name, enter saves nothing and stays on the name page.
        typeName({QStringLiteral("enter")});
        QCOMPARE(saved.count(), 0);
        QCOMPARE(editor->CurrentPage(), int(NewProgram::SavePage));
    }

    void runningProgramIsSentAtOnce()
    {
        QSignalSpy saved(editor, &NewProgram::SignalSaveNewProg);
        std::unique_ptr<Program> program(makeProgram(QStringLiteral("Running"), {{10, 900, 5}}));
        // true marks it as running: forward emits the save signal at once, with no save page.
        editor->ChangeProgram(program.get(), true);
        // C on 900 leaves 90, as the emitted matrix shows.
        typeInto(0, QStringLiteral("temp"), QStringLiteral("C"));
        tapIcon(QStringLiteral("widget_fwdNewProg"));
        QCOMPARE(saved.count(), 1);
        std::unique_ptr<Program> result(saved.at(0).at(0).value<Program*>());
        QCOMPARE(result->GetName(), QStringLiteral("Running"));
        QCOMPARE(*result->GetMatrix(), (SegmentMatrix{{10, 90, 5}}));
        QVERIFY(!editor->IsChangeInProcess());
    }

    // ---- leaving the editor -----------------------------------------------------

    void quitQuestionForNewProgram_data()
    {
        QTest::addColumn<QString>("leaveButton");
        QTest::addColumn<bool>("toMainMenu");
        QTest::newRow("main menu") << "widget_exitNewProg" << true;
        QTest::newRow("back") << "widget_backNewProg" << false;
    }
    void quitQuestionForNewProgram()
    {
        QFETCH(QString, leaveButton);
        QFETCH(bool, toMainMenu);
        QSignalSpy exited(editor, &NewProgram::SignalExitNewProg);
        QSignalSpy back(editor, &NewProgram::SignalBackToProgs);
        // References pick which spy must fire for this row, so one body checks both buttons.
        QSignalSpy& expected = toMainMenu ? exited : back;
        QSignalSpy& other = toMainMenu ? back : exited;

        // Marks the table as a new program, which is what brings up the quit question.
        editor->SlotSetNewProgram();
        typeInto(0, QStringLiteral("rate"), QStringLiteral("10"));
        pad(QStringLiteral("E"));

        // Cancel keeps everything.
        QVERIFY(answer<PopupQuitProgram>([&] { tapIcon(leaveButton); }, QStringLiteral("pushButton_nokQuit")));
        QCOMPARE(exited.count() + back.count(), 0);
        // Cancel kept the second row added by enter.
        QCOMPARE(editor->RowCount(), 2);
        QVERIFY(editor->IsNewProgram());

        // Confirm discards the table and leaves the way the button points.
        QVERIFY(answer<PopupQuitProgram>([&] { tapIcon(leaveButton); }, QStringLiteral("pushButton_okQuit")));
        QCOMPARE(expected.count(), 1);
        QCOMPARE(other.count(), 0);
        QCOMPARE(editor->RowCount(), 1);
        QCOMPARE(rowTexts(0), (QStringList{"0", "0", "0"}));
        // Confirming also ends the new-program mark.
        QVERIFY(!editor->IsNewProgram());
    }

    void noQuitQuestionForChangedProgram()
    {
        QSignalSpy exited(editor, &NewProgram::SignalExitNewProg);
        std::unique_ptr<Program> program(makeProgram(QStringLiteral("Test"), {{10, 900, 5}, {20, 1500, 10}}));
        // A loaded program is not marked new, so leaving asks nothing.
        editor->ChangeProgram(program.get(), false);
        tapIcon(QStringLiteral("widget_fwdNewProg"));
        QVERIFY(!answer<PopupQuitProgram>([this] { tapIcon(QStringLiteral("widget_exitChartNewProg")); },
                                          QStringLiteral("pushButton_nokQuit")));
        QCOMPARE(exited.count(), 1);
        // Leaving still empties the table.
        QCOMPARE(editor->RowCount(), 1);
    }

    void newProgramMarkEndsOnSavePage()
    {
        QSignalSpy back(editor, &NewProgram::SignalBackToProgs);
        editor->SlotSetNewProgram();
        typeInto(0, QStringLiteral("rate"), QStringLiteral("10"));
        tapIcon(QStringLiteral("widget_fwdNewProg"));
        tapIcon(QStringLiteral("widget_backChartNewProg"));
        QCOMPARE(editor->CurrentPage(), int(NewProgram::TablePage));
        // Going back from the chart keeps the new-program mark.
        QVERIFY(editor->IsNewProgram());
        tapIcon(QStringLiteral("widget_fwdNewProg"));
        pressSave();
        // Reaching the save page ends the mark.
        QVERIFY(!editor->IsNewProgram());
        typeName({QStringLiteral("A")});
        // ResetName empties the name field.
        editor->ResetName();
        QVERIFY(nameField()->text().isEmpty());
    }

    // ---- through the store and back -----------------------------------------------

    void roundTrip_data()
    {
        QTest::addColumn<bool>("fahrenheit");
        QTest::addColumn<QString>("row1"); // pad keys per field, separated by "|"
        QTest::addColumn<QString>("row2");
        QTest::addColumn<SegmentMatrix>("expected");
        QTest::newRow("celsius") << false << "10|900|5" << "25|1530|120"
                                 << SegmentMatrix{{10, 900, 5}, {25, 1530, 120}};
        // 45 °F/min ÷ 1.8 = 25 °C/min; (2786 − 32) ÷ 1.8 = 1530 °C; holds are not converted.
        QTest::newRow("fahrenheit") << true << "18|1652|5" << "45|2786|120"
                                    << SegmentMatrix{{10, 900, 5}, {25, 1530, 120}};
    }
    void roundTrip()
    {
        QFETCH(bool, fahrenheit);
        QFETCH(QString, row1);
        QFETCH(QString, row2);
        QFETCH(SegmentMatrix, expected);

        ProgramHandler store;
        MessageHandler reception;
        // The editor's save signal feeds the store, as in the running panel.
        connect(editor, &NewProgram::SignalSaveNewProg, &store, &ProgramHandler::Slot_AddProgramToList);
        QSignalSpy sent(&store, &ProgramHandler::SignalSendProgToOVC);
        QSignalSpy received(&reception, &MessageHandler::SignalHeatfileReceived);

        editor->SetUnitToFahrenheit(fahrenheit);
        editor->SlotSetNewProgram();
        const QStringList columns{QStringLiteral("rate"), QStringLiteral("temp"), QStringLiteral("time")};
        const QStringList keys1 = row1.split(QLatin1Char('|'));
        const QStringList keys2 = row2.split(QLatin1Char('|'));
        for (int c = 0; c < 3; ++c)
            typeInto(0, columns.at(c), keys1.at(c));
        pad(QStringLiteral("E"));
        for (int c = 0; c < 3; ++c)
            typeInto(1, columns.at(c), keys2.at(c));
        tapIcon(QStringLiteral("widget_fwdNewProg"));
        pressSave();
        typeName({QStringLiteral("T"), QStringLiteral("E"), QStringLiteral("S"), QStringLiteral("T"),
                  QStringLiteral("US"), QStringLiteral("1"), QStringLiteral("CS"), QStringLiteral("X")});
        // Mixed keys, digits and the underscore and dash keys all reach the name.
        QCOMPARE(nameField()->text(), QStringLiteral("Test_1-x"));
        typeName({QStringLiteral("enter")});

        QCOMPARE(sent.count(), 1);
        const QString text = sent.at(0).at(0).toString();
        QVERIFY(text.startsWith(QLatin1String("heatfile==")));
        // Strips the "heatfile==" prefix and hands the rest to the reception as if it came from
        // the furnace.
        reception.HandleRecvHeatfile(text.mid(int(qstrlen("heatfile=="))));
        QCOMPARE(received.count(), 1);
        std::unique_ptr<Program> back(received.at(0).at(0).value<Program*>());
        QCOMPARE(back->GetName(), QStringLiteral("Test_1-x"));
        QCOMPARE(back->GetMaterial(), QStringLiteral("Zirkon"));
        QCOMPARE(back->GetManufacturer(), QStringLiteral("user"));
        QCOMPARE(back->IsFav(), false);
        // Whatever unit the table was typed in, the program comes back in Celsius.
        QCOMPARE(*back->GetMatrix(), expected);

        // The store kept one program; the test deletes it itself.
        QCOMPARE(store.GetProgramList()->size(), 1);
        qDeleteAll(*store.GetProgramList());
        store.GetProgramList()->clear();
    }
};

// Creates the QApplication the widgets need, then runs every private slot in order.
QTEST_MAIN(TestEditor)
#include "tst_editor.moc"
