// The firing as the operator reads it, in pictures: the process page during a
// firing (one chart: the program and the measured temperature on one time
// axis, now marked, set and actual named) and a record of a past firing (set
// and actual both visible where they lie on each other, a legend, the text
// scrolling), in German, English and Japanese, with the header in sight; and
// the one date form of each language across the panel. The pictures are saved
// in the build folder (firingpictures/) to be looked at.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "button.h"
#include "dateform.h"
#include "devicesettings.h"
#include "firingrecord.h"
#include "housestyle.h"
#include "message_handler.h"
#include "panelfixture.h"
#include "popupTimeAdjust.h"
#include "program.h"
#include "program_handler.h"
#include "recordsview.h"
#include "testenv.h"
#include "testfiles.h"
#include "timerpopup.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QScroller>
#include <QTranslator>
#include <QtTest>

#include <cmath>

using namespace fenra;
using P = GlobalElements::Pageinterface;
using Chart = Mainwindow::TemperatureTimeChart;
using Programs::FiringRecord;

namespace {

const GlobalElements::SegmentMatrix kProgram = {{10, 900, 5}, {20, 1500, 120}};

// A pixel of the set curve's band (orange on white) and of the actual line (red).
bool isBand(QRgb c) { return qRed(c) > 235 && qGreen(c) > 160 && qGreen(c) < 240 && qBlue(c) < 215 && qRed(c) - qBlue(c) > 40; }
bool isActual(QRgb c) { return qRed(c) > 170 && qGreen(c) < 90 && qBlue(c) < 80; }

// Is there a pixel of the kind within `radius` of p?
template <typename Test>
bool near(const QImage& image, QPointF p, int radius, Test test)
{
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx) {
            const QPoint q(int(p.x()) + dx, int(p.y()) + dy);
            if (image.rect().contains(q) && test(image.pixel(q)))
                return true;
        }
    return false;
}

// The widget is what the operator sees at that point of the window: nothing covers it.
bool onTop(QWidget* window, QWidget* widget)
{
    if (!widget->isVisible())
        return false;
    QWidget* there = window->childAt(widget->mapTo(window, widget->rect().center()));
    return there && (there == widget || widget->isAncestorOf(there));
}

void saveForViewing(const QImage& image, const QString& name)
{
    const QString dir = testenv::binaryDir() + "/firingpictures";
    QDir().mkpath(dir);
    image.save(dir + "/" + name + ".png");
}

// The legend is drawn: the set band's and the actual line's swatches in the row above the plot.
void verifyLegend(const Chart* chart, const QImage& image)
{
    const QRect plot = chart->PlotArea();
    const int y = plot.top() - 23;
    bool band = false, actual = false;
    for (int x = plot.left(); x < plot.right(); ++x) {
        band = band || isBand(image.pixel(x, y));
        actual = actual || isActual(image.pixel(x, y));
    }
    QVERIFY2(band && actual, "no legend of set and actual above the chart");
}

} // namespace

class TestFiringPictures : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void processPageShowsOneFiringChart_data() { languages(); }
    void processPageShowsOneFiringChart();
    void recordInTheHouseStyle_data() { languages(); }
    void recordInTheHouseStyle();
    void oneDateFormPerLanguage_data();
    void oneDateFormPerLanguage();

private:
    void languages()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("file");
        QTest::newRow("de") << "deutsch" << "de";
        QTest::newRow("en_US") << "englischUS" << "en_US";
        QTest::newRow("jp") << "japanisch" << "jp";
    }
    void feed(const QStringList& items) { w->GetMessageHandler()->HandleMessage(testenv::furnaceMessage(items)); }
    QString translate(const QString& file, const char* context, const char* source)
    {
        QTranslator translator;
        if (!translator.load(testenv::binaryDir() + "/translations/translation_" + file + ".qm"))
            return QString();
        const QString text = translator.translate(context, source);
        return text.isEmpty() ? QString::fromUtf8(source) : text;
    }
    Mainwindow::Ui::MainWindow* ui() const { return w->GetForm(); }

    testenv::PanelFixture* fixture = nullptr;
    Mainwindow::MainWindow* w = nullptr;
};

void TestFiringPictures::init()
{
    fixture = new testenv::PanelFixture;
    const QDir built(testenv::binaryDir() + "/translations");
    for (const QString& name : built.entryList({"*.qm"}, QDir::Files))
        QFile::copy(built.filePath(name), GlobalElements::DeviceSettings::translationsDir() + name);
    w = new Mainwindow::MainWindow;
    w->resize(800, 480);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    feed({"date==20261214", "time==1300", "temp==298"});
    w->GetProgramStore()->Slot_AddReceivedProgram(new GlobalElements::Program("Test", "Zirkon", kProgram, "user", false));
    w->Statemachine(P::page_MainMenu);
}

void TestFiringPictures::cleanup()
{
    delete w;
    w = nullptr;
    delete fixture;
    fixture = nullptr;
}

void TestFiringPictures::processPageShowsOneFiringChart()
{
    QFETCH(QString, word);
    QFETCH(QString, file);
    feed({"lang==" + word});
    QCoreApplication::processEvents(); // (the language change reaches the widgets through the event loop)
    // The furnace heats the first segment; the panel writes down what it measures.
    feed({"temp==" + QString::number(273 + 300), "hpinfo==Test;200;1;heat"});
    QCOMPARE(int(w->CurrentPage()), int(P::page_processProg));
    for (int celsius : {320, 345, 371}) {
        QTest::qWait(1100);
        feed({"temp==" + QString::number(273 + celsius), "hpinfo==Test;199;1;heat"});
    }
    auto* chart = w->findChild<Chart*>("widget_processTimeChart");
    QVERIFY(chart);
    QTRY_VERIFY(chart->isVisible());
    // Never two sets of axes: the segment curve is not drawn under or over it.
    QVERIFY(!ui()->widget_chart_process->isVisible());
    QVERIFY(chart->SampleCount() >= 2);

    // The set curve is the program: the samples' set values up to now, then from
    // now the rest of the ramp to 900 °C at 10 °C/min, 5 minutes held, up to
    // 1500 °C at 20 °C/min (30 minutes) and 120 minutes held.
    const QVector<Chart::Point>& set = chart->SetCurve();
    QVERIFY(set.size() >= 4);
    const int n = set.size();
    QCOMPARE(set.at(n - 1).celsius, 1500);
    QCOMPARE(set.at(n - 2).celsius, 1500);
    QCOMPARE(set.at(n - 1).seconds - set.at(n - 2).seconds, qint64(120 * 60));
    QCOMPARE(set.at(n - 2).seconds - set.at(n - 3).seconds, qint64(600 / 20 * 60));
    QCOMPARE(set.at(n - 3).celsius, 900);
    QCOMPARE(set.at(n - 4).celsius, 900);
    QCOMPARE(set.at(n - 3).seconds - set.at(n - 4).seconds, qint64(5 * 60));
    const int setNow = chart->SetNow();
    QVERIFY(setNow >= 290 && setNow < 900);
    QCOMPARE(set.at(n - 4).seconds - chart->NowSeconds(), qint64(std::lround((900.0 - setNow) / 10 * 60)));
    QCOMPARE(chart->ActualNow(), 371);

    // Set and actual named in the language, in the chart's own words.
    const QString expected = translate(file, "fenra::Mainwindow::TemperatureTimeChart", "Soll %1 · Ist %2")
                                 .arg(QString::number(setNow) + QChar(0xa0) + "°C", QString("371") + QChar(0xa0) + "°C");
    QCOMPARE(chart->ValuesText(), expected);

    const QImage window = w->grab().toImage();
    const QImage alone = chart->grab().toImage();
    saveForViewing(window, "process_" + file);
    // What the window shows where the chart is, is the chart alone (inside its rounded corners).
    const QRect inner = chart->rect().adjusted(10, 10, -10, -10);
    QCOMPARE(window.copy(inner.translated(chart->mapTo(w, QPoint(0, 0)))).convertToFormat(QImage::Format_RGB32),
             alone.copy(inner).convertToFormat(QImage::Format_RGB32));
    // Both curves: the plateau of the program ahead, the measured temperature now.
    const QPointF plateau = chart->Position((set.at(n - 2).seconds + set.at(n - 1).seconds) / 2, 1500);
    QVERIFY(near(alone, plateau, 2, isBand));
    QVERIFY(near(alone, chart->Position(chart->NowSeconds(), 371), 3, isActual));
    verifyLegend(chart, alone);
    // The header (the page shows the chamber temperature itself) stays in sight,
    // and so do Stop and the door's place.
    QVERIFY(onTop(w, ui()->label_Name));
    QVERIFY(onTop(w, ui()->widget_time));
    QVERIFY(onTop(w, ui()->widget_stopProcessProg));
    QVERIFY(!chart->geometry().intersects(ui()->widget_stopProcessProg->geometry()));
    QVERIFY(!chart->geometry().intersects(ui()->widget_doorProcessProg->geometry()));

    // The segment curve instead, by the view button: again only one chart.
    auto* viewButton = w->findChild<QPushButton*>("pushButton_processView");
    QVERIFY(viewButton && viewButton->isVisible());
    viewButton->click();
    QVERIFY(!chart->isVisible());
    QVERIFY(ui()->widget_chart_process->isVisible());
    viewButton->click();
    QVERIFY(chart->isVisible() && !ui()->widget_chart_process->isVisible());
    // A tap on the chart changes the running program, as on the curve.
    QTest::mouseClick(chart, Qt::LeftButton, {}, chart->rect().center());
    QCOMPARE(int(w->CurrentPage()), int(P::page_NewProg));
    QVERIFY(w->GetProgramStore()->IsChangeInProcess());
}

void TestFiringPictures::recordInTheHouseStyle()
{
    QFETCH(QString, word);
    QFETCH(QString, file);
    feed({"lang==" + word});
    QCoreApplication::processEvents(); // (the language change reaches the widgets through the event loop)
    // A firing of 2 h 5 min whose furnace followed its program: set and actual
    // lie on each other for most of it; 300 errors.
    FiringRecord r;
    r.program = "Test";
    r.material = "Zirkon";
    r.segments = kProgram;
    r.start = "2026-12-14 10:00";
    r.end = "2026-12-14 12:05";
    r.durationSeconds = 125 * 60;
    r.result = FiringRecord::Result::Completed;
    for (qint64 s = 0; s <= 125 * 60; s += 60) {
        const int set = int(qMin<qint64>(1500, 25 + s / 6));
        r.samples.append({s, s < 20 * 60 ? set - 30 : set, set});
    }
    for (int i = 0; i < 300; ++i)
        r.events.append({qint64(i) * 20, "error", QString("E%1").arg(100 + i)});
    QDir().mkpath(GlobalElements::DeviceSettings::recordsDir());
    QFile out(QDir(GlobalElements::DeviceSettings::recordsDir()).filePath("firing-000001.csv"));
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(r.Serialize());
    out.close();

    // From the main menu, without the service PIN.
    auto* entry = w->findChild<GlobalElements::Button*>("widget_MainMenuButtonRecords");
    QVERIFY(entry && entry->isVisible());
    entry->GetPushButtonObject()->click();
    auto* view = w->findChild<Mainwindow::RecordsView*>();
    QVERIFY(view && view->isVisible());
    QVERIFY(onTop(w, ui()->widget_temp));
    QVERIFY(onTop(w, view->List()->viewport()));
    // Column headings, the date in the language's form, the duration with its unit.
    const QList<QLabel*> headings = view->Headings()->findChildren<QLabel*>();
    QCOMPARE(headings.size(), 4);
    QCOMPARE(headings.at(0)->text(), translate(file, "fenra::Mainwindow::RecordsView", "Datum"));
    QCOMPARE(view->List()->count(), 1);
    const QStringList columns = view->List()->item(0)->text().split('\t');
    QCOMPARE(columns.size(), 4);
    const QString pattern = translate(file, "DateForm", "dd.MM.yyyy");
    QCOMPARE(columns.at(0), QDateTime(QDate(2026, 12, 14), QTime(10, 0)).toString(pattern + " HH:mm"));
    QCOMPARE(columns.at(3), translate(file, "fenra::Mainwindow::RecordsView", "%1\u00a0h %2\u00a0min").arg(2).arg("05"));
    saveForViewing(w->grab().toImage(), "records_" + file);

    QListWidget* list = view->List();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    QVERIFY(view->ShowsRecord());
    QVERIFY(onTop(w, ui()->widget_temp));
    Chart* chart = view->Chart();
    // The set curve is the record's.
    QCOMPARE(chart->SetCurve().size(), r.samples.size());
    for (int i = 0; i < r.samples.size(); ++i) {
        QCOMPARE(chart->SetCurve().at(i).celsius, r.samples.at(i).set);
        QCOMPARE(chart->ActualCurve().at(i).celsius, r.samples.at(i).actual);
    }
    const QImage image = chart->grab().toImage();
    saveForViewing(w->grab().toImage(), "record_" + file);
    // Where the furnace followed (an hour in, set = actual), both show: the
    // actual line on the curve, the set band beside it.
    const FiringRecord::Sample& followed = r.samples.at(60);
    const QPointF at = chart->Position(followed.seconds, followed.actual);
    QVERIFY(near(image, at, 1, isActual));
    QVERIFY(near(image, at + QPointF(0, 4), 0, isBand) || near(image, at + QPointF(0, -4), 0, isBand));
    // Where it lagged, both curves apart.
    const FiringRecord::Sample& lagged = r.samples.at(10);
    QVERIFY(near(image, chart->Position(lagged.seconds, lagged.set), 2, isBand));
    QVERIFY(near(image, chart->Position(lagged.seconds, lagged.actual), 2, isActual));
    verifyLegend(chart, image);
    // The text holds every error and scrolls by touch.
    QVERIFY(view->RecordText()->text().contains("E399"));
    QTRY_VERIFY(view->RecordTextArea()->verticalScrollBar()->maximum() > 0);
    QVERIFY(QScroller::grabbedGesture(view->RecordTextArea()->viewport()) != Qt::GestureType(0));
}

void TestFiringPictures::oneDateFormPerLanguage_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("date");
    QTest::newRow("de") << "deutsch" << "de" << "14.12.2026";
    QTest::newRow("en_US") << "englischUS" << "en_US" << "14/12/2026";
    QTest::newRow("en_UK") << "englischUK" << "en_UK" << "14/12/2026";
    QTest::newRow("es") << "spanisch" << "es" << "14/12/2026";
    QTest::newRow("fr") << "franzoesisch" << "fr" << "14/12/2026";
    QTest::newRow("it") << "italienisch" << "it" << "14/12/2026";
    QTest::newRow("br") << "portugisisch" << "br" << "14/12/2026";
    QTest::newRow("ru") << "russisch" << "ru" << "14.12.2026";
    QTest::newRow("jp") << "japanisch" << "jp" << "14/12/2026";
    QTest::newRow("kr") << "koreanisch" << "kr" << "14.12.2026";
    QTest::newRow("cn") << "chinesisch" << "cn" << "14/12/2026";
    QTest::newRow("tw") << "taiwanesisch" << "tw" << "14/12/2026";
}

void TestFiringPictures::oneDateFormPerLanguage()
{
    QFETCH(QString, word);
    QFETCH(QString, file);
    QFETCH(QString, date);
    feed({"lang==" + word});
    QCoreApplication::processEvents(); // (the language change reaches the widgets through the event loop)
    const QChar separator = date.at(2);
    QCOMPARE(GlobalElements::DateForm::Date(QDate(2026, 12, 14)), date);
    // The records list.
    FiringRecord r;
    r.program = "Test";
    r.start = "2026-12-14 13:00";
    r.result = FiringRecord::Result::Completed;
    QCOMPARE(Mainwindow::RecordsView::RowColumns(r).first(), date + " 13:00");
    // Both date popups: the hint and the mark between the fields.
    Popups::PopupTimeAdjust adjust;
    Popups::TimerPopup timer;
    for (QWidget* popup : {static_cast<QWidget*>(&adjust), static_cast<QWidget*>(&timer)}) {
        const QString hint = popup->findChild<QLabel*>("label_dateHint")->text();
        QVERIFY2(hint.count(separator) == 2, qPrintable(hint));
        for (const char* name : {"label_slash1", "label_slash2"})
            QCOMPARE(popup->findChild<QLabel*>(name)->text(), QString(separator));
    }
}

QTEST_MAIN(TestFiringPictures)
#include "tst_firingpictures.moc"
