// Text buttons, program rows, image buttons and display lines.

#include "button.h"
#include "housestyle.h"
#include "displayelement.h"
#include "displayelementicon.h"
#include "framelimiter.h"
#include "iconbutton.h"
#include "program.h"
#include "program_button.h"
#include "testdisplayelement.h"

#include <QApplication>
#include <QGraphicsDropShadowEffect>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <functional>

using namespace fenra::GlobalElements;

class TestWidgets : public QObject
{
    Q_OBJECT

private:
    static Program makeProgram(const QString& name, bool favourite = false)
    {
        return Program(name, QStringLiteral("Zirkon"), SegmentMatrix{{10, 1450, 120}}, QStringLiteral("user"),
                       favourite);
    }
    static QPushButton* inner(QWidget* widget, const char* name)
    {
        auto* button = widget->findChild<QPushButton*>(QLatin1String(name));
        Q_ASSERT(button);
        return button;
    }

    // The standard shadow, or (framework) the framework's own drop shadow with
    // the same colour, blur and offset.
    static void giveShadow(QWidget* widget, bool framework)
    {
        if (!framework) {
            HouseStyle::applyStandardShadow(widget);
            return;
        }
        auto* shadow = new QGraphicsDropShadowEffect(widget);
        shadow->setColor(QColor(0, 0, 0, HouseStyle::kShadowAlpha));
        shadow->setBlurRadius(HouseStyle::kShadowBlurRadius);
        shadow->setOffset(0, 0);
        widget->setGraphicsEffect(shadow);
    }
    // Counts the paints a widget receives and where they fell.
    struct PaintCounter : QObject
    {
        int paints = 0;
        QRegion painted;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint) {
                ++paints;
                painted += static_cast<QPaintEvent*>(event)->region();
            }
            return false;
        }
    };

private Q_SLOTS:
    // The artwork lives in the app library, which this test links only in part.
    void initTestCase() { Q_INIT_RESOURCE(images); }

    // A picture of the artwork is decoded once and shared by every widget
    // showing it, also when a widget shows it again and again.
    void artworkSharedAcrossWidgets()
    {
        const QString back = QStringLiteral(":/Icons/back.png");
        Iconbutton a, b;
        a.SetupIconbutton(back, back);
        b.SetupIconbutton(QString(), back);
        const QIcon shown = inner(&a, "pushButton_icon")->icon();
        QVERIFY(!shown.isNull());
        QVERIFY(!shown.pixmap(QSize(32, 32)).isNull());
        QCOMPARE(inner(&b, "pushButton_icon")->icon().cacheKey(), shown.cacheKey());
        TestDisplayElement first, second;
        first.SetIconResult(QStringLiteral("pass"));
        const qint64 pass = inner(&first, "pushButton_testResult")->icon().cacheKey();
        first.SetIconResult(QStringLiteral("fail"));
        first.SetIconResult(QStringLiteral("pass"));
        second.SetIconResult(QStringLiteral("pass"));
        QCOMPARE(inner(&first, "pushButton_testResult")->icon().cacheKey(), pass);
        QCOMPARE(inner(&second, "pushButton_testResult")->icon().cacheKey(), pass);
    }

    // The standard shadow keeps its blur between paints; what it draws must stay
    // what the framework's own drop shadow draws, also after the widget's
    // picture has changed (text, pressed face, size, a see-through label whose
    // outline is its text).
    void standardShadowDrawsAsTheFramework()
    {
        auto scene = [](bool framework, QWidget** button, QLabel** label) {
            auto* page = new QWidget;
            page->resize(400, 200);
            page->setStyleSheet(QStringLiteral("background: rgb(230, 230, 230);"));
            auto* b = new Button(page);
            b->setGeometry(30, 30, 200, 52);
            b->SetText(QStringLiteral("Zirkon"));
            auto* l = new QLabel(QStringLiteral("1200°C"), page);
            l->setStyleSheet(QStringLiteral("background: transparent; color: white;"));
            l->setGeometry(250, 100, 120, 50);
            for (QWidget* w : {static_cast<QWidget*>(b), static_cast<QWidget*>(l)}) {
                giveShadow(w, framework);
            }
            *button = b;
            *label = l;
            return page;
        };
        QWidget *ownButton, *refButton;
        QLabel *ownLabel, *refLabel;
        QScopedPointer<QWidget> own(scene(false, &ownButton, &ownLabel));
        QScopedPointer<QWidget> ref(scene(true, &refButton, &refLabel));
        const QList<std::function<void(QWidget*, QLabel*)>> steps{
            [](QWidget*, QLabel*) {},
            [](QWidget*, QLabel*) {}, // painted again unchanged: from the kept shadow
            [](QWidget* b, QLabel*) { static_cast<Button*>(b)->SetText(QStringLiteral("Zirkon Speed 1530")); },
            [](QWidget* b, QLabel*) { inner(b, "pushButton_title")->setDown(true); },
            [](QWidget*, QLabel* l) { l->setText(QStringLiteral("85°C")); },
            [](QWidget* b, QLabel*) { b->resize(150, 60); },
        };
        for (int i = 0; i < steps.size(); ++i) {
            steps.at(i)(ownButton, ownLabel);
            steps.at(i)(refButton, refLabel);
            const QImage a = own->grab().toImage();
            const QImage b = ref->grab().toImage();
            QVERIFY2(a == b, qPrintable(QStringLiteral("step %1").arg(i)));
        }
    }

    // A neighbour inside a button's shadow changes (the temperature next to a
    // menu button): only the neighbour is painted again, not the button. A text
    // on a popup's face changes: only the text is painted again. Either way the
    // screen shows what the framework's own drop shadow shows, also when the
    // button or the popup's outline change afterwards.
    void shadowKeptWhenANeighbourChanges()
    {
        struct Scene
        {
            QWidget page;
            Button* button;
            QLabel* label;
            QFrame* popup;
            QLabel* popupText;
            explicit Scene(bool framework)
            {
                page.resize(400, 300);
                page.setStyleSheet(QStringLiteral("QWidget#page{background: rgb(230, 230, 230);}"));
                page.setObjectName(QStringLiteral("page"));
                button = new Button(&page);
                button->setGeometry(30, 30, 200, 52);
                button->SetText(QStringLiteral("Zirkon"));
                // Inside the shadow's reach, right of the button, without a shadow of its own.
                label = new QLabel(QStringLiteral("1200°C"), &page);
                label->setGeometry(236, 36, 120, 40);
                popup = new QFrame(&page);
                popup->setObjectName(QStringLiteral("popup"));
                popup->setStyleSheet(QStringLiteral("QFrame#popup{background: white; border-radius: 5px;}"));
                popup->setGeometry(40, 120, 300, 150);
                popupText = new QLabel(QStringLiteral("Ofen zu heiß"), popup);
                popupText->setGeometry(20, 20, 200, 40);
                for (QWidget* w : {static_cast<QWidget*>(button), static_cast<QWidget*>(popup)}) {
                    giveShadow(w, framework);
                }
                page.show();
            }
            QImage shown()
            {
                for (int i = 0; i < 5; ++i) {
                    QCoreApplication::processEvents();
                    QTest::qWait(10);
                }
                return page.screen()->grabWindow(page.winId()).toImage();
            }
        };
        Scene own(false), ref(true);
        QVERIFY(QTest::qWaitForWindowExposed(&own.page));
        QVERIFY(QTest::qWaitForWindowExposed(&ref.page));
        QCOMPARE(own.shown(), ref.shown());

        PaintCounter counter, popupCounter;
        inner(own.button, "pushButton_title")->installEventFilter(&counter);
        own.popup->installEventFilter(&popupCounter);
        for (const QString& text : {QStringLiteral("85°C"), QStringLiteral("1530°C"), QStringLiteral("7°C")}) {
            own.label->setText(text);
            ref.label->setText(text);
            QCOMPARE(own.shown(), ref.shown());
        }
        QCOMPARE(counter.paints, 0);
        for (const QString& text : {QStringLiteral("Tür offen"), QStringLiteral("Ofen zu heiß!")}) {
            own.popupText->setText(text);
            ref.popupText->setText(text);
            QCOMPARE(own.shown(), ref.shown());
        }
        // The face under the text is painted, the rest of the popup is not.
        QVERIFY(popupCounter.paints > 0);
        QVERIFY(own.popupText->geometry().contains(popupCounter.painted.boundingRect()));

        own.button->SetText(QStringLiteral("Zirkon Speed 1530"));
        ref.button->SetText(QStringLiteral("Zirkon Speed 1530"));
        QCOMPARE(own.shown(), ref.shown());
        QVERIFY(counter.paints > 0);
        own.button->resize(150, 60);
        ref.button->resize(150, 60);
        QCOMPARE(own.shown(), ref.shown());
        own.popup->setStyleSheet(QStringLiteral("QFrame#popup{background: white; border-radius: 20px;}"));
        ref.popup->setStyleSheet(QStringLiteral("QFrame#popup{background: white; border-radius: 20px;}"));
        QCOMPARE(own.shown(), ref.shown());
        own.popupText->setStyleSheet(QStringLiteral("background: transparent;"));
        own.popup->setStyleSheet(QStringLiteral("QFrame#popup{background: transparent;}"));
        ref.popupText->setStyleSheet(QStringLiteral("background: transparent;"));
        ref.popup->setStyleSheet(QStringLiteral("QFrame#popup{background: transparent;}"));
        QCOMPARE(own.shown(), ref.shown());
    }

    // Readings faster than the frame rate: the first change after a quiet
    // spell is painted at once, the ones that follow inside the interval are
    // painted together when it ends, and the screen shows the latest one.
    void frameLimiterGathersFastChanges()
    {
        QWidget window;
        window.resize(200, 60);
        auto* reading = new QLabel(QStringLiteral("20°C"), &window);
        reading->setGeometry(10, 10, 150, 40);
        new FrameLimiter(&window, 1); // one picture a second: wide enough for a loaded machine
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::qWait(1100);
        PaintCounter counter;
        reading->installEventFilter(&counter);
        auto shown = [&window] { return window.screen()->grabWindow(window.winId()).toImage(); };
        auto expected = [&window] { return window.grab().toImage(); };

        reading->setText(QStringLiteral("21°C"));
        QCoreApplication::processEvents();
        QCOMPARE(counter.paints, 1);
        QCOMPARE(shown(), expected()); // the expected picture is painted afresh
        counter.paints = 0;
        for (const QString& text : {QStringLiteral("22°C"), QStringLiteral("23°C"), QStringLiteral("1234°C")}) {
            reading->setText(text);
            QCoreApplication::processEvents();
        }
        QCOMPARE(counter.paints, 0);
        QTRY_COMPARE(counter.paints, 1);
        QCOMPARE(shown(), expected());
    }

    // Every text widget but the self-test line shows two blanks in front, and
    // reading the text back returns them.
    void textPrefix_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("name") << QStringLiteral("Zirkon 1500");
        QTest::newRow("already indented") << QStringLiteral("  x");
    }
    void textPrefix()
    {
        QFETCH(QString, text);
        const QString shown = QStringLiteral("  ") + text;
        Button button;
        button.SetText(text);
        QCOMPARE(button.text(), shown);
        QCOMPARE(inner(&button, "pushButton_title")->text(), shown);
        ProgramButton row;
        row.SetText(text);
        QCOMPARE(row.text(), shown);
        DisplayElement line;
        line.SetText(text);
        QCOMPARE(line.GetText(), shown);
        DisplayElementIcon iconLine;
        iconLine.SetText(text);
        QCOMPARE(iconLine.GetText(), shown);
        TestDisplayElement testLine;
        testLine.SetText(text);
        QCOMPARE(testLine.GetText(), text);
    }

    void buttonWithoutProgramNamesOnlyItsPage()
    {
        Button button;
        QList<int> pages;
        int programs = 0;
        connect(&button, &Button::SignalButtonClicked, this, [&](Pageinterface::en_pages page) { pages << page; });
        connect(&button, &Button::SignalProgButtonClicked, this, [&](Program*) { ++programs; });
        QTest::mouseClick(inner(&button, "pushButton_title"), Qt::LeftButton);
        QCOMPARE(pages, QList<int>{Pageinterface::page_None});
        QCOMPARE(programs, 0);
    }

    // The page comes first, then the program, for both kinds of text button.
    void clickNamesPageThenProgram()
    {
        Program program = makeProgram(QStringLiteral("P1"));
        Button button;
        ProgramButton row;
        QStringList order;
        for (QWidget* widget : {static_cast<QWidget*>(&button), static_cast<QWidget*>(&row)}) {
            order.clear();
            if (widget == &button) {
                button.SetNextPageIndex(Pageinterface::page_Settings);
                button.SetButtonProgram(&program);
                connect(&button, &Button::SignalButtonClicked, this,
                        [&](Pageinterface::en_pages page) { order << QStringLiteral("page %1").arg(page); });
                connect(&button, &Button::SignalProgButtonClicked, this,
                        [&](Program* p) { order << QStringLiteral("program ") + p->GetName(); });
            } else {
                row.SetNextPageIndex(Pageinterface::page_playProg);
                row.SetButtonProgram(&program);
                connect(&row, &ProgramButton::SignalButtonClicked, this,
                        [&](Pageinterface::en_pages page) { order << QStringLiteral("page %1").arg(page); });
                connect(&row, &ProgramButton::SignalProgButtonClicked, this,
                        [&](Program* p) { order << QStringLiteral("program ") + p->GetName(); });
            }
            QTest::mouseClick(inner(widget, "pushButton_title"), Qt::LeftButton);
            const int page = widget == &button ? Pageinterface::page_Settings : Pageinterface::page_playProg;
            QCOMPARE(order, QStringList({QStringLiteral("page %1").arg(page), QStringLiteral("program P1")}));
        }
    }

    void buttonCheckState()
    {
        Button button;
        button.SetChecked(true);
        QVERIFY(!button.isChecked()); // not checkable unless made so
        button.SetCheckable(true);
        button.SetChecked(true);
        QVERIFY(button.isChecked());
        QCOMPARE(button.GetPushButtonObject(), inner(&button, "pushButton_title"));
    }

    // The star sets the program's flag and reports only real changes, so that
    // building a list from the flags sends nothing to the furnace.
    void starEmitsOnlyOnChange()
    {
        Program program = makeProgram(QStringLiteral("P1"), false);
        ProgramButton row;
        row.SetButtonProgram(&program);
        QList<QPair<bool, Program*>> reports;
        connect(&row, &ProgramButton::SignalSetProgToFav, this,
                [&](bool checked, Program* p) { reports.append(qMakePair(checked, p)); });
        QVERIFY(!row.IsFavChecked());

        row.SetFavChecked(false);
        QCOMPARE(reports.count(), 0);

        row.SetFavChecked(true);
        QCOMPARE(reports.count(), 1);
        QCOMPARE(reports.at(0).first, true);
        QCOMPARE(reports.at(0).second, &program);
        QVERIFY(program.IsFav());

        row.SetFavChecked(true);
        QCOMPARE(reports.count(), 1);

        // A tap on the star toggles it.
        QTest::mouseClick(inner(&row, "pushButton_fav"), Qt::LeftButton);
        QCOMPARE(reports.count(), 2);
        QCOMPARE(reports.at(1).first, false);
        QVERIFY(!program.IsFav());
        QVERIFY(!row.IsFavChecked());
    }

    void starWithoutProgramDoesNotReport()
    {
        ProgramButton row;
        int reports = 0;
        connect(&row, &ProgramButton::SignalSetProgToFav, this, [&](bool, Program*) { ++reports; });
        row.SetFavChecked(true);
        QTest::mouseClick(inner(&row, "pushButton_fav"), Qt::LeftButton);
        QCOMPARE(reports, 0);
    }

    void iconbuttonWithoutImagesEmitsNothing()
    {
        Iconbutton button;
        QSignalSpy spy(&button, &Iconbutton::Signal_ButtonClicked);
        QTest::mouseClick(inner(&button, "pushButton_icon"), Qt::LeftButton);
        QCOMPARE(spy.count(), 0);
    }

    // The release counts wherever the finger lifts, also after sliding off.
    void iconbuttonActsOnRelease()
    {
        Iconbutton button;
        button.SetupIconbutton(QStringLiteral(":/Icons/back.png"), QStringLiteral(":/Icons/back.png"));
        button.show();
        QPushButton* face = inner(&button, "pushButton_icon");
        QSignalSpy spy(&button, &Iconbutton::Signal_ButtonClicked);
        QSignalSpy clicked(face, &QPushButton::clicked);

        QTest::mouseClick(face, Qt::LeftButton);
        QCOMPARE(spy.count(), 1);

        // The finger slides off the button with the button held, then lifts outside.
        const QPoint outside(face->width() + 40, face->height() + 40);
        QTest::mousePress(face, Qt::LeftButton, Qt::NoModifier, face->rect().center());
        QCOMPARE(spy.count(), 1); // nothing yet while held
        QMouseEvent slide(QEvent::MouseMove, outside, face->mapToGlobal(outside), Qt::NoButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(face, &slide);
        QTest::mouseRelease(face, Qt::LeftButton, Qt::NoModifier, outside);
        QCOMPARE(spy.count(), 2); // once for the whole touch
        QCOMPARE(clicked.count(), 1); // the inner button saw no click the second time
    }

    void disabledIconbuttonDoesNotAct()
    {
        Iconbutton button;
        button.SetupIconbutton(QStringLiteral(":/Icons/back.png"), QStringLiteral(":/Icons/back.png"));
        button.show();
        QPushButton* face = inner(&button, "pushButton_icon");
        QSignalSpy spy(&button, &Iconbutton::Signal_ButtonClicked);

        button.Disable();
        QTest::mouseClick(face, Qt::LeftButton);
        QCOMPARE(spy.count(), 0);

        // Disabled while the finger is down (the panel locks the touch input).
        button.Enable();
        QTest::mousePress(face, Qt::LeftButton);
        button.Disable();
        QTest::mouseRelease(face, Qt::LeftButton);
        QCOMPARE(spy.count(), 0);

        button.Enable();
        QTest::mouseClick(face, Qt::LeftButton);
        QCOMPARE(spy.count(), 1);
    }

    void iconbuttonCheckState()
    {
        Iconbutton button;
        button.SetCheckable(true);
        button.SetChecked(true);
        QVERIFY(button.IsChecked());
        button.SetChecked(false);
        QVERIFY(!button.IsChecked());
    }

    void selftestResult_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("icon");
        QTest::newRow("pass") << QStringLiteral("pass") << QStringLiteral(":/Icons/processCheck.png");
        QTest::newRow("delete") << QStringLiteral("delete") << QStringLiteral(":/Icons/processMark.png");
        QTest::newRow("fail") << QStringLiteral("fail") << QStringLiteral(":/Icons/processFail.png");
        QTest::newRow("other case") << QStringLiteral("Pass") << QStringLiteral(":/Icons/processFail.png");
        QTest::newRow("trailing blank") << QStringLiteral("pass ") << QStringLiteral(":/Icons/processFail.png");
        QTest::newRow("empty") << QString() << QStringLiteral(":/Icons/processFail.png");
    }
    void selftestResult()
    {
        QFETCH(QString, value);
        QFETCH(QString, icon);
        TestDisplayElement line;
        QCOMPARE(line.ResultIcon(), QStringLiteral(":/Icons/processMark.png"));
        QSignalSpy spy(&line, &TestDisplayElement::SignalSelftestResult);
        line.SetIconResult(value);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), value);
        QCOMPARE(line.ResultIcon(), icon);
    }
};

QTEST_MAIN(TestWidgets)
#include "tst_widgets.moc"
