// Touches from the touch screen: every custom button, image button, list row,
// key of the keyboard and of the PIN pad, and the chart act on a touch press and
// release exactly as on a mouse click, and only once (Qt also turns touches into
// mouse events).
#include "button.h"
#include "chart.h"
#include "chartview.h"
#include "fingertap.h"
#include "iconbutton.h"
#include "keyboard.h"
#include "numpad.h"
#include "program.h"
#include "program_button.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScroller>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

using namespace fenra::GlobalElements;
using testenv::fingerTap;

namespace {
// A shown top-level window holding one widget, as the panel's window holds them.
class Host
{
public:
    explicit Host(QWidget* child)
    {
        window.resize(800, 480);
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(child);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    QWidget window;
};

QPushButton* inner(QWidget* w, const char* name) { return w->findChild<QPushButton*>(QLatin1String(name)); }
} // namespace

class TestTouch : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        qRegisterMetaType<Pageinterface::en_pages>("fenra::GlobalElements::Pageinterface::en_pages");
        qRegisterMetaType<Program*>("fenra::GlobalElements::Program*");
        QVERIFY(testenv::touchScreen());
    }

    void textButton()
    {
        auto* button = new Button;
        Host host(button);
        Program program("P", "Zirkon", SegmentMatrix{{10, 1450, 120}}, "user", false);
        button->SetNextPageIndex(Pageinterface::page_FixProgs);
        button->SetButtonProgram(&program);
        QSignalSpy pages(button, &Button::SignalButtonClicked);
        QSignalSpy programs(button, &Button::SignalProgButtonClicked);
        fingerTap(button);
        QCOMPARE(pages.count(), 1);
        QCOMPARE(pages.at(0).at(0).toInt(), int(Pageinterface::page_FixProgs));
        QCOMPARE(programs.count(), 1);
        // A mouse click does the same, once.
        QTest::mouseClick(inner(button, "pushButton_title"), Qt::LeftButton);
        QCOMPARE(pages.count(), 2);
        QCOMPARE(programs.count(), 2);
    }

    // The pressed image shows while the finger is down; lifting acts once.
    void imageButton()
    {
        auto* button = new Iconbutton;
        Host host(button);
        button->SetupIconbutton(":/Door/Door_Down.png", ":/Door/Door_Up.png");
        QPushButton* face = inner(button, "pushButton_icon");
        const qint64 released = face->icon().cacheKey();
        QSignalSpy clicked(button, &Iconbutton::Signal_ButtonClicked);
        testenv::fingerDown(button);
        QVERIFY(face->isDown());
        QVERIFY(face->icon().cacheKey() != released);
        QCOMPARE(clicked.count(), 0);
        testenv::fingerUp(button);
        QCOMPARE(clicked.count(), 1);
        QVERIFY(!face->isDown());
        QCOMPARE(face->icon().cacheKey(), released);
        fingerTap(button);
        QCOMPARE(clicked.count(), 2);
        // A disabled button does not act on a touch either.
        button->Disable();
        fingerTap(button);
        QCOMPARE(clicked.count(), 2);
    }

    // A list row inside a scrolling list (the lists scroll by finger): the name
    // opens the program, the star marks it, each once per tap.
    void listRow()
    {
        auto* area = new QScrollArea;
        Host host(area);
        QScroller::grabGesture(area->viewport(), QScroller::LeftMouseButtonGesture);
        auto* list = new QWidget;
        auto* layout = new QVBoxLayout(list);
        Program program("P", "Zirkon", SegmentMatrix{{10, 1450, 120}}, "user", false);
        auto* row = new ProgramButton;
        row->SetText("P");
        row->SetButtonProgram(&program);
        layout->addWidget(row);
        layout->addStretch();
        area->setWidget(list);
        area->setWidgetResizable(true);
        QCoreApplication::processEvents();
        QSignalSpy opened(row, &ProgramButton::SignalProgButtonClicked);
        QSignalSpy starred(row, &ProgramButton::SignalSetProgToFav);
        fingerTap(inner(row, "pushButton_title"));
        QTRY_COMPARE_WITH_TIMEOUT(opened.count(), 1, 2000);
        QTest::qWait(400); // a late second delivery would show now
        QCOMPARE(opened.count(), 1);
        fingerTap(inner(row, "pushButton_fav"));
        QTRY_COMPARE_WITH_TIMEOUT(starred.count(), 1, 2000);
        QTest::qWait(400);
        QCOMPARE(starred.count(), 1);
        QVERIFY(row->IsFavChecked());
        QVERIFY(program.IsFav());
        fingerTap(inner(row, "pushButton_fav"));
        QTRY_COMPARE_WITH_TIMEOUT(starred.count(), 2, 2000);
        QVERIFY(!row->IsFavChecked());
    }

    // Every key of the keyboard: a touch types what a click types, once.
    void keyboardKeys()
    {
        auto* touched = new Keyboard;
        Host touchHost(touched);
        QLineEdit touchedField;
        touched->initializeKeyboard(&touchedField);
        Keyboard clicked;
        QLineEdit clickedField;
        clicked.initializeKeyboard(&clickedField);
        QSignalSpy touchedReturn(touched, &Keyboard::SignalReturn);
        QSignalSpy clickedReturn(&clicked, &Keyboard::SignalReturn);
        for (QPushButton* key : touched->findChildren<QPushButton*>()) {
            const QString name = key->objectName();
            if (name == "pushButton_del")
                continue; // below, on a text that has something to delete
            touchedField.clear();
            clickedField.clear();
            fingerTap(key);
            QTest::mouseClick(clicked.findChild<QPushButton*>(name), Qt::LeftButton);
            QCOMPARE(touchedField.text(), clickedField.text());
            QCOMPARE(touched->IsShiftActive(), clicked.IsShiftActive());
            QCOMPARE(touchedReturn.count(), clickedReturn.count());
        }
        QCOMPARE(touchedReturn.count(), 1);
        touchedField.setText("abc");
        fingerTap(inner(touched, "pushButton_del"));
        QCOMPARE(touchedField.text(), QString("ab"));
        fingerTap(inner(touched, "pushButton_shift"));
        QVERIFY(touched->IsShiftActive());
        fingerTap(inner(touched, "pushButton_Q"));
        QCOMPARE(touchedField.text(), QString("abQ"));
        QVERIFY(!touched->IsShiftActive());
    }

    // Every key of the PIN pad, and the code entered by touch opens the service menu once.
    void pinPadKeys()
    {
        auto* pad = new NumPad;
        Host host(pad);
        QLineEdit field;
        pad->initializeNumPad(&field);
        pad->SetCode(5917);
        QSignalSpy correct(pad, &NumPad::SignalCorrectCode);
        for (int digit = 0; digit <= 9; ++digit) {
            field.clear();
            pad->initializeNumPad(&field);
            fingerTap(inner(pad, qPrintable(QString("pushButton_pin_%1").arg(digit))));
            QCOMPARE(field.text(), QString("*"));
        }
        pad->initializeNumPad(&field);
        for (const char* key : {"pushButton_pin_5", "pushButton_pin_9", "pushButton_pin_2", "pushButton_pin_clr",
                                "pushButton_pin_1", "pushButton_pin_7"})
            fingerTap(inner(pad, key));
        QCOMPARE(field.text(), QString("****"));
        fingerTap(inner(pad, "pushButton_pin_com"));
        QCOMPARE(field.text(), QString("****"));
        fingerTap(inner(pad, "pushButton_pin_enter"));
        QCOMPARE(correct.count(), 1);
        QCOMPARE(correct.at(0).at(0).toInt(), int(Pageinterface::page_Service));
    }

    void chart()
    {
        auto* chart = new Chart;
        Host host(chart);
        const SegmentMatrix rows{{10, 900, 5}, {20, 1500, 120}};
        chart->CreateChart(&rows, false, false);
        QCoreApplication::processEvents();
        QSignalSpy clicked(chart, &Chart::SignalChartClicked);
        fingerTap(chart->GetView()->viewport());
        QCOMPARE(clicked.count(), 1);
        QTest::mouseClick(chart->GetView()->viewport(), Qt::LeftButton);
        QCOMPARE(clicked.count(), 2);
    }
};

QTEST_MAIN(TestTouch)
#include "tst_touch.moc"
