// The demo's scripted operator: a day at the furnace, tapped on the real main
// window connected to the furnace simulator by its real serial link. The window
// is the panel's own (Mainwindow::MainWindow, built here as the panel program
// builds it); the taps are touch presses and releases on its named widgets.
//
//   operatorday --serial-port PTY --root DIR [--button-port N]
//               --sim-log FILE --sim-input FIFO --out DIR [--seconds N]
//
// --sim-log is the simulator's output (read for what the furnace received),
// --sim-input its command pipe (for the furnace's side of the story: an error,
// the PIN page). Every step leaves OUT/NN_step.png; at the end OUT/summary.txt
// tells what reached the furnace, step by step. The run ends after --seconds
// (default 180) even when the day is not over; the last line printed names OUT.
#include "dateform.h"
#include "devicesettings.h"
#include "fingertap.h"
#include "firingrecord.h"
#include "displayelementicon.h"
#include "logutils.h"
#include "mainwindow.h"
#include "operatorhands.h"
#include "recordsview.h"
#include "runningfiring.h"
#include "ui_mainwindow.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QProgressBar>
#include <QRegularExpression>
#include <QTextStream>
#include <QThread>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <functional>
#include <memory>

using fenra::GlobalElements::DeviceSettings;

namespace {

void say(const QString& text)
{
    std::fputs(qPrintable(QStringLiteral("operator: ") + text + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

// The simulator's output, read as it grows.
class SimLog
{
public:
    explicit SimLog(const QString& path) : m_file(path) {}
    void read()
    {
        if (!m_file.isOpen() && !m_file.open(QIODevice::ReadOnly))
            return;
        m_partial += m_file.readAll();
        int nl;
        while ((nl = m_partial.indexOf('\n')) >= 0) {
            m_lines << QString::fromUtf8(m_partial.left(nl));
            m_partial.remove(0, nl + 1);
        }
    }
    const QStringList& lines() const { return m_lines; }
    int find(const QRegularExpression& re, int from) const
    {
        for (int i = qMax(0, from); i < m_lines.size(); ++i)
            if (re.match(m_lines.at(i)).hasMatch())
                return i;
        return -1;
    }

private:
    QFile m_file;
    QByteArray m_partial;
    QStringList m_lines;
};

// The set curve of a record against its program as the furnace fired it:
// during a hold the program's target, on a ramp between the targets, at its
// peak the program's highest target, and a duration of at least the
// program's holds by the furnace's clock. Empty when it is so.
QString SetCurveAgainstProgram(const fenra::Programs::FiringRecord& r)
{
    if (r.segments.isEmpty() || r.samples.size() < 3)
        return QStringLiteral("a record without its program or samples");
    int peakTarget = 0;
    qint64 holds = 0;
    for (const auto& row : r.segments) {
        peakTarget = qMax(peakTarget, int(row.value(1)));
        holds += row.value(2) * 60;
    }
    int peakSet = 0;
    for (const auto& sample : r.samples) {
        peakSet = qMax(peakSet, sample.set);
        QString step;
        for (const auto& e : r.events)
            if (e.kind == QLatin1String("step") && e.seconds <= sample.seconds)
                step = e.text;
        const int n = step.section(QLatin1Char(' '), 1, 1).toInt();
        if (n < 1 || n > r.segments.size())
            continue;
        const int target = int(r.segments.at(n - 1).value(1));
        if (step.startsWith(QLatin1String("holding")) && sample.set != target)
            return QStringLiteral("set %1 at %2 s while the furnace held %3").arg(sample.set).arg(sample.seconds).arg(target);
    }
    if (peakSet != peakTarget)
        return QStringLiteral("a set curve peaking at %1 against the program's %2").arg(peakSet).arg(peakTarget);
    if (r.durationSeconds < holds)
        return QStringLiteral("a duration of %1 s, shorter than the program's holds").arg(r.durationSeconds);
    return QString();
}

class OperatorDay
{
public:
    OperatorDay(const QString& simLog, const QString& simInput, const QString& out, int seconds)
        : sim(simLog), input(simInput), outDir(out), deadline(seconds * 1000)
    {
        startPanel();
    }

    // The whole day; false when the time ran out or a step did not work out.
    bool run();
    void writeSummary(const QString& ending);

private:
    // The panel's main window, built and shown as the panel program does.
    void startPanel()
    {
        window = std::make_unique<fenra::Mainwindow::MainWindow>();
        w = window.get();
        w->show();
        hands = std::make_unique<testenv::OperatorHands>(w);
    }
    // The power fails: furnace and panel go dark at once. The panel's window
    // goes without any of its ways of ending (nothing is sent, no record is
    // closed); what its firing record had written stays on the card, and so
    // does the last part, as when the power goes just after a write. The
    // furnace is back first (a panel boots slower): once it has noticed that
    // no panel answers, the panel starts again on the same folders and line.
    bool powerCut()
    {
        // A message on its way at the cut would wait in the line's buffer for
        // the next panel to read, as no real power cut leaves it: the furnace
        // keeps quiet a moment first, so the line is empty when the power goes.
        tell(QStringLiteral("fault silence 3"));
        pump(600);
        sim.read();
        const int cut = sim.lines().size();
        tell(QStringLiteral("restart"));
        hands.reset();
        window.reset();
        w = nullptr;
        const QRegularExpression gone(QStringLiteral("^DISCONNECTED"));
        const bool noticed = waitFor([&] { return sim.find(gone, cut) >= 0; }, 30000);
        // Until the new panel shows its main menu (see below) its line starts
        // again: what goes unanswered or is answered late there is no fault.
        dark = {cut, INT_MAX};
        startPanel();
        return noticed;
    }
    bool pump(int ms)
    {
        QDeadlineTimer t(ms);
        while (!t.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            sim.read();
            QThread::msleep(5);
            if (deadline.hasExpired())
                return false;
        }
        return true;
    }
    bool waitFor(const std::function<bool()>& done, int ms)
    {
        QDeadlineTimer t(ms);
        while (!done()) {
            if (t.hasExpired() || deadline.hasExpired())
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            sim.read();
            QThread::msleep(5);
        }
        return true;
    }
    bool waitForPage(const QString& page, int ms = 8000)
    {
        return waitFor([&] { return hands->shownPage() == page; }, ms);
    }
    bool waitForSim(const QString& regex, int ms)
    {
        const QRegularExpression re(regex);
        return waitFor([&] { return sim.find(re, stepStart) >= 0; }, ms);
    }
    bool fail(const QString& why)
    {
        if (failure.isEmpty() && !deadline.hasExpired())
            failure = why;
        return false;
    }
    bool tap(const QString& name)
    {
        if (!hands->tap(name))
            return fail(QStringLiteral("no '%1' to tap on %2").arg(name, hands->shownPage()));
        return pump(250);
    }
    bool tapAll(const QStringList& names)
    {
        for (const QString& n : names)
            if (!tap(n))
                return false;
        return true;
    }
    void tell(const QString& command)
    {
        QFile f(input);
        if (f.open(QIODevice::WriteOnly | QIODevice::Append)) {
            f.write(command.toUtf8() + '\n');
            f.close();
        }
    }
    // A new step: its name, and from here on the requests count for it.
    void step(const QString& name, const QString& what)
    {
        sim.read();
        finishStep();
        stepStart = sim.lines().size();
        current = QStringLiteral("%1_%2").arg(++number, 2, 10, QLatin1Char('0')).arg(name);
        currentWhat = what;
        say(QStringLiteral("%1 %2").arg(number, 2, 10, QLatin1Char('0')).arg(what));
    }
    // The picture of a step shows what its caption says: the page named, and
    // whatever else `shows` checks on the screen (empty when it holds).
    bool shotOf(const QString& page, const std::function<QString()>& shows = nullptr)
    {
        pump(150);
        QString wrong;
        if (hands->shownPage() != page)
            wrong = QStringLiteral("shows %1, not %2").arg(hands->shownPage(), page);
        else if (shows)
            wrong = shows();
        shot(false);
        if (!wrong.isEmpty())
            return fail(QStringLiteral("picture %1 %2").arg(shots.last(), wrong));
        return true;
    }
    // A view over the page (the records) covers it: the screen is the same
    // without the page below.
    // The records view covers the pages below the header (the header stays in sight).
    bool coversPage() const
    {
        const auto* view = w->findChild<fenra::Mainwindow::RecordsView*>();
        if (!view || !view->isVisible())
            return false;
        const QRect area(view->mapTo(w, QPoint(0, 0)), view->size());
        QWidget* below = w->GetForm()->stackedWidget;
        const QImage shown = w->grab(area).toImage();
        below->hide();
        const QImage alone = w->grab(area).toImage();
        below->show();
        return shown == alone && w->GetForm()->label_Name->isVisible()
               && !view->geometry().intersects(w->GetForm()->widget_temp->geometry());
    }
    // The temperature the process page shows ("310°C" -> 310), or INT_MIN when
    // it shows none.
    int shownTemperature() const
    {
        const fenra::GlobalElements::DisplayElementIcon* display = w->GetForm()->widget_showProcessTemp;
        if (!display->isVisible())
            return INT_MIN;
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("(-?\\d+)\\s*°")).match(display->GetText());
        return m.hasMatch() ? m.captured(1).toInt() : INT_MIN;
    }
    // The screen as the operator sees it: the window and any popup over it.
    void shot(bool settle = true)
    {
        if (settle)
            pump(150);
        QPixmap screen = w->grab();
        QPainter painter(&screen);
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top != w && top->isVisible() && top->isWindow() && top->width() > 1)
                painter.drawPixmap(top->geometry().topLeft() - w->geometry().topLeft(), top->grab());
        painter.end();
        screen.save(QDir(outDir).filePath(current + QStringLiteral(".png")));
        shots << current + QStringLiteral(".png");
    }
    void finishStep()
    {
        if (current.isEmpty())
            return;
        QStringList got;
        for (int i = stepStart; i < sim.lines().size(); ++i) {
            const QString& l = sim.lines().at(i);
            if (l.startsWith(QLatin1String("REQ ")) && !l.startsWith(QLatin1String("REQ guistate==")))
                got << l.mid(4);
        }
        summary << QStringLiteral("%1  %2").arg(current.left(2), currentWhat);
        for (const QString& r : got)
            summary << QStringLiteral("      -> %1").arg(r.left(160));
        current.clear();
    }

    std::unique_ptr<fenra::Mainwindow::MainWindow> window;
    fenra::Mainwindow::MainWindow* w = nullptr;
    std::unique_ptr<testenv::OperatorHands> hands;
    SimLog sim;
    QString input;
    QString outDir;
    QDeadlineTimer deadline;
    int number = 0;
    int stepStart = 0;
    QString current;
    QString currentWhat;
    QStringList summary;
    QStringList shots;
    // The simulator's lines from the power cut until the panel is up again (from, to).
    QPair<int, int> dark{-1, -1};

public:
    QString failure;
};

bool OperatorDay::run()
{
    const QString program = QStringLiteral("Speed 1550");
    const QString own = QStringLiteral("Mein1");

    step(QStringLiteral("device_data"), QStringLiteral("start-up: the furnace answers, the device data show"));
    if (!waitForPage(QStringLiteral("page_DeviceData"), 30000))
        return fail(QStringLiteral("the furnace did not connect"));
    pump(1500);
    shot();

    step(QStringLiteral("selftest"), QStringLiteral("the self-test runs by itself"));
    if (!waitForPage(QStringLiteral("page_Selftest"), 15000))
        return fail(QStringLiteral("no self-test"));
    // Taken while it runs: the first of its checks has reported, not yet all.
    QProgressBar* progress = w->GetForm()->progressBar_selftest;
    waitFor([progress] { return progress->value() > 0; }, 15000);
    if (!shotOf(QStringLiteral("page_Selftest"), [progress] {
            return progress->value() > 0 && progress->value() < progress->maximum()
                       ? QString()
                       : QStringLiteral("a self-test at %1 of %2").arg(progress->value()).arg(progress->maximum());
        }))
        return false;

    step(QStringLiteral("main_menu"), QStringLiteral("the main menu after the self-test"));
    if (!waitForPage(QStringLiteral("page_MainMenu"), 15000))
        return fail(QStringLiteral("no main menu after the self-test"));
    shot();

    step(QStringLiteral("fixed_programs"), QStringLiteral("Programmoptionen > Programme > Feste Programme"));
    if (!tapAll({"widget_MainMenuButtonProgs", "widget_ProgsButtonLists", "widget_ListsButtonStaticProgs"}))
        return false;
    shot();

    step(QStringLiteral("program_page"), QStringLiteral("the fixed program '") + program + QStringLiteral("', pre-drying 15 min"));
    if (!hands->tapRow(program) || !waitForPage(QStringLiteral("page_playProg")))
        return fail(QStringLiteral("the program did not open"));
    if (!tap(QStringLiteral("widget_timerPreDry")))
        return false;
    shot();

    step(QStringLiteral("start"), QStringLiteral("start: the furnace pre-dries"));
    if (!tap(QStringLiteral("widget_playNewProg")) || !waitForPage(QStringLiteral("page_processProg"), 15000))
        return fail(QStringLiteral("the firing did not start"));
    pump(3000);
    shot();

    step(QStringLiteral("firing"), QStringLiteral("the firing heats through its first segment (at simulator speed)"));
    waitForSim(QStringLiteral("^SEND .*hpinfo==[^$]*;1;"), 60000);
    pump(3000);
    shot();

    step(QStringLiteral("stop_question"), QStringLiteral("stop: the panel asks first"));
    hands->answerPopup(QStringLiteral("pushButton_OKPopup"), 5000, [this](QWidget*) { shot(false); });
    if (!tap(QStringLiteral("widget_stopProcessProg")) || !hands->answered())
        return fail(QStringLiteral("the firing could not be stopped"));

    step(QStringLiteral("stopped"), QStringLiteral("the firing is stopped; the chamber is still hot"));
    pump(1500);
    shot();

    step(QStringLiteral("cooled"), QStringLiteral("the chamber has cooled below the door warning"));
    // The door stays closed, so no warning comes or goes: what counts is the
    // temperature the page shows, against the door warning's 300 °C.
    const int doorWarning = 300;
    if (!waitFor([&] { const int t = shownTemperature(); return t != INT_MIN && t < doorWarning; }, 90000))
        return fail(QStringLiteral("the chamber did not cool below %1 °C (the page shows %2)")
                        .arg(doorWarning)
                        .arg(w->GetForm()->widget_showProcessTemp->GetText()));
    if (!shotOf(QStringLiteral("page_processProg"), [&] {
            const int t = shownTemperature();
            return t != INT_MIN && t < doorWarning ? QString() : QStringLiteral("%1 °C").arg(t);
        }))
        return false;

    step(QStringLiteral("editor_table"), QStringLiteral("a program of one's own: Programmoptionen > Neues Programm, one segment"));
    if (!tapAll({"widget_exitProcessProg", "widget_MainMenuButtonProgs", "widget_ProgsButtonNew"})
        || !waitForPage(QStringLiteral("page_NewProg")))
        return false;
    QWidget* row = hands->find(QStringLiteral("widget_tableRow1"));
    if (!row)
        return fail(QStringLiteral("no table"));
    const QList<QPair<QString, QString>> fields{{QStringLiteral("lineEdit_rate"), QStringLiteral("100")},
                                                {QStringLiteral("lineEdit_temp"), QStringLiteral("1000")},
                                                {QStringLiteral("lineEdit_time"), QStringLiteral("5")}};
    for (const auto& f : fields) {
        if (!hands->tap(row->findChild<QLineEdit*>(f.first)) || !tap(QStringLiteral("pushButton_table_clr"))
            || !hands->typeNumber(f.second))
            return fail(QStringLiteral("the table did not take the values"));
    }
    pump(300);
    shot();

    step(QStringLiteral("editor_preview"), QStringLiteral("the preview of the curve"));
    if (!tap(QStringLiteral("widget_fwdNewProg")))
        return false;
    shot();

    step(QStringLiteral("editor_name"), QStringLiteral("the name, typed on the keyboard"));
    if (!tap(QStringLiteral("widget_saveProgButton")) || !hands->typeName(own))
        return fail(QStringLiteral("the name could not be typed"));
    pump(300);
    shot();

    step(QStringLiteral("saved"), QStringLiteral("saved: the furnace stores it, its page opens"));
    QWidget* keyboard = hands->find(QStringLiteral("widget_keyboard"));
    if (!keyboard || !hands->tap(keyboard->findChild<QWidget*>(QStringLiteral("pushButton_enter")))
        || !waitForPage(QStringLiteral("page_playProg")))
        return fail(QStringLiteral("the program was not saved"));
    pump(1000);
    shot();

    step(QStringLiteral("favourite"), QStringLiteral("marked as favourite in Meine Programme"));
    if (!tapAll({"widget_backPlayNewProg"}) || !waitForPage(QStringLiteral("page_MyProgs")) || !hands->tapStar(own))
        return fail(QStringLiteral("no star to tap"));
    pump(1000);
    shot();

    step(QStringLiteral("own_firing"),
         QStringLiteral("the own program fired to its end (the furnace reports E7 on the way): the result shows"));
    if (!hands->tapRow(own) || !waitForPage(QStringLiteral("page_playProg"))
        || !tap(QStringLiteral("widget_playNewProg")) || !waitForPage(QStringLiteral("page_processProg"), 15000))
        return fail(QStringLiteral("the own program did not start"));
    const fenra::Mainwindow::RunningFiring* firing = w->GetFiring();
    using Result = fenra::Mainwindow::RunningFiring::Result;
    if (!waitFor([firing] { return firing->IsRunning(); }, 15000))
        return fail(QStringLiteral("the own program's firing did not start"));
    // An error during the firing, withdrawn again: its record keeps it.
    pump(2000);
    tell(QStringLiteral("error E7"));
    pump(1000);
    tell(QStringLiteral("reseterror E7"));
    if (!waitFor([firing] { return !firing->IsRunning() && firing->GetResult() != Result::None; }, 120000))
        return fail(QStringLiteral("the own program's firing did not end"));
    if (!shotOf(QStringLiteral("page_processProg"), [this, firing] {
            QWidget* result = hands->find(QStringLiteral("widget_processError"));
            if (firing->GetResult() != Result::Success)
                return QStringLiteral("a firing that did not succeed");
            if (!result || !result->isVisible() || !result->styleSheet().contains(QLatin1String("success")))
                return QStringLiteral("no success mark");
            return QString();
        }))
        return false;

    step(QStringLiteral("error"), QStringLiteral("the furnace reports an error (E12)"));
    if (!tapAll({"widget_exitProcessProg"}))
        return false;
    tell(QStringLiteral("error E12"));
    waitFor([this] { return hands->find(QStringLiteral("pushButton_infoMainMenu")) != nullptr; }, 5000);
    pump(800);
    shot();

    step(QStringLiteral("failure_list"), QStringLiteral("Service > Fehler: the failure list"));
    if (!tapAll({"widget_MainMenuButtonService", "widget_ServiceFailureMM"}))
        return false;
    shot();
    tell(QStringLiteral("reseterror E12"));

    step(QStringLiteral("service_pin"), QStringLiteral("the furnace asks for the service PIN"));
    tell(QStringLiteral("send guistate==8"));
    if (!waitForPage(QStringLiteral("page_ServicePIN")))
        return fail(QStringLiteral("no PIN page"));
    for (const char* key : {"pushButton_pin_5", "pushButton_pin_9", "pushButton_pin_1"})
        tap(QString::fromLatin1(key));
    shot();

    step(QStringLiteral("service_menu"), QStringLiteral("the PIN opens the service menu"));
    if (!tapAll({"pushButton_pin_7", "pushButton_pin_enter"}) || !waitForPage(QStringLiteral("page_Service")))
        return fail(QStringLiteral("the PIN was refused"));
    shot();

    step(QStringLiteral("records_list"),
         QStringLiteral("Service > Brennprotokolle: the firings newest first, the own program's on top, completed"));
    if (!tap(QStringLiteral("widget_ServiceRecords")))
        return false;
    auto* records = w->findChild<fenra::Mainwindow::RecordsView*>();
    using fenra::Programs::FiringRecord;
    using fenra::Mainwindow::RecordsView;
    if (!shotOf(QStringLiteral("page_Service"), [&] {
            if (!records || !records->isVisible() || records->ShowsRecord())
                return QStringLiteral("no list of firing records");
            if (!coversPage())
                return QStringLiteral("the service page shows through the list");
            const QListWidget* list = records->List();
            const QStringList expected{own + QStringLiteral(" ") + RecordsView::ResultWord(FiringRecord::Result::Completed),
                                       program + QStringLiteral(" ") + RecordsView::ResultWord(FiringRecord::Result::Stopped)};
            for (int i = 0; i < expected.size(); ++i) {
                const QString shown = i < list->count() ? list->item(i)->text().simplified() : QString();
                if (!shown.contains(expected.at(i)) || list->visualItemRect(list->item(i)).isEmpty())
                    return QStringLiteral("row %1 shows \"%2\", not \"%3\"").arg(i + 1).arg(shown, expected.at(i));
            }
            return QString();
        }))
        return false;

    step(QStringLiteral("record_chart"),
         QStringLiteral("the own program's record: set against actual temperature, the error E7, the result"));
    {
        QListWidget* list = records->List();
        const QRect top = list->visualItemRect(list->item(0));
        testenv::fingerTap(list->viewport(), top.center().x(), top.center().y());
    }
    if (!shotOf(QStringLiteral("page_Service"), [&] {
            if (!records->ShowsRecord() || records->ShownRecord().program != own)
                return QStringLiteral("no record of %1 open").arg(own);
            if (!coversPage())
                return QStringLiteral("the service page shows through the record");
            const fenra::Mainwindow::TemperatureTimeChart* chart = records->Chart();
            const FiringRecord& shown = records->ShownRecord();
            if (!chart->isVisible() || chart->SampleCount() < 3)
                return QStringLiteral("a chart of %1 samples").arg(chart->SampleCount());
            const QString curve = SetCurveAgainstProgram(shown);
            if (!curve.isEmpty())
                return curve;
            const QString text = records->RecordText()->text();
            if (!records->RecordText()->isVisible() || !text.contains(QStringLiteral("E7"))
                || !text.contains(RecordsView::ResultWord(FiringRecord::Result::Completed)))
                return QStringLiteral("the record says \"%1\"").arg(text.simplified());
            return QString();
        }))
        return false;
    // Back to the list, back to the service page.
    if (!hands->tap(records->BackButton()) || !hands->tap(records->BackButton()) || records->isVisible())
        return fail(QStringLiteral("the records view did not close"));
    pump(250);

    step(QStringLiteral("language"), QStringLiteral("Einstellungen > Sprache > English US"));
    if (!tapAll({"widget_exitService", "widget_MainMenuButtonSettings", "widget_SettingsButtonLangSelect",
                 "widget_Lang2"}))
        return false;
    shot();

    step(QStringLiteral("main_menu_english"), QStringLiteral("the main menu in English"));
    if (!tap(QStringLiteral("widget_exitLang")))
        return false;
    shot();

    step(QStringLiteral("power_cut_firing"),
         QStringLiteral("the furnace starts '") + program + QStringLiteral("'; the record is written as it fires"));
    tell(QStringLiteral("start ") + program);
    if (!waitForPage(QStringLiteral("page_processProg"), 15000)
        || !waitFor([this] { return w->GetFiring()->IsRunning() && w->GetFiring()->GetSegment() >= 1; }, 15000))
        return fail(QStringLiteral("the furnace's firing did not show"));
    pump(5000);
    if (!shotOf(QStringLiteral("page_processProg"), [this, program] {
            const auto* progress = w->findChild<QLabel*>(QStringLiteral("label_processProgress"));
            if (!w->GetFiring()->IsRunning() || w->GetFiring()->GetName() != program)
                return QStringLiteral("no firing of %1").arg(program);
            if (!progress || !progress->isVisible() || progress->text().isEmpty())
                return QStringLiteral("no step and time of the firing");
            return QString();
        }))
        return false;
    // The record on the card, open (no result) while the firing runs.
    const QString recordsDir = DeviceSettings::recordsDir();
    const QStringList files = fenra::Programs::FiringRecordStore(recordsDir).Files();
    const QString cut = files.isEmpty() ? QString() : QDir(recordsDir).filePath(files.first());
    const std::optional<FiringRecord> open = fenra::Programs::FiringRecordStore::Load(cut);
    if (!open || open->program != program || open->result != FiringRecord::Result::Open)
        return fail(QStringLiteral("no open record of the running firing"));

    step(QStringLiteral("interrupted_notice"),
         QStringLiteral("a power cut; the panel starts again: the main menu tells of the interrupted firing"));
    if (!powerCut())
        return fail(QStringLiteral("the furnace did not notice the panel was gone"));
    if (!waitForPage(QStringLiteral("page_MainMenu"), 60000))
        return fail(QStringLiteral("no main menu after the power cut (%1)").arg(hands->shownPage()));
    // The open record is judged once the furnace has spoken and reports no firing.
    waitFor([this] { return hands->find(QStringLiteral("frame_interruptedNotice")) != nullptr; }, 30000);
    sim.read();
    dark.second = sim.lines().size();
    if (!shotOf(QStringLiteral("page_MainMenu"), [this, cut, program] {
            const std::optional<FiringRecord> r = fenra::Programs::FiringRecordStore::Load(cut);
            if (!r || r->result != FiringRecord::Result::Interrupted || r->samples.isEmpty())
                return QStringLiteral("the record was not closed as interrupted");
            QWidget* notice = hands->find(QStringLiteral("frame_interruptedNotice"));
            const auto* label = w->findChild<QLabel*>(QStringLiteral("label_interruptedNotice"));
            if (!notice || !notice->isVisible() || !label)
                return QStringLiteral("no notice");
            // Program, time, temperature, segment.
            const QString text = label->text();
            // (the end in the date form of the language shown)
            for (const QString& part : {program, fenra::GlobalElements::DateForm::FromStored(r->end), QString::number(r->samples.last().actual),
                                        QString::number(r->LastSegment())})
                if (part.isEmpty() || part == QLatin1String("0") || !text.contains(part))
                    return QStringLiteral("the notice \"%1\" does not name \"%2\"").arg(text, part);
            return QString();
        }))
        return false;

    step(QStringLiteral("interrupted_ok"), QStringLiteral("OK: the notice is gone; the record stays 'interrupted'"));
    if (!tap(QStringLiteral("pushButton_interruptedOK")))
        return false;
    if (!shotOf(QStringLiteral("page_MainMenu"), [this, cut] {
            const std::optional<FiringRecord> r = fenra::Programs::FiringRecordStore::Load(cut);
            if (hands->find(QStringLiteral("frame_interruptedNotice")))
                return QStringLiteral("the notice still shows");
            if (!r || r->result != FiringRecord::Result::Interrupted || r->noticeOpen)
                return QStringLiteral("the record is no longer interrupted, or its notice still open");
            return QString();
        }))
        return false;
    finishStep();
    return true;
}

void OperatorDay::writeSummary(const QString& ending)
{
    finishStep();
    sim.read();
    int pageReports = 0;
    int unansweredInTheDark = 0;
    QStringList problems;
    for (int i = 0; i < sim.lines().size(); ++i) {
        const QString& l = sim.lines().at(i);
        if (l.startsWith(QLatin1String("REQ guistate==")))
            ++pageReports;
        // A panel without power answers nothing; while the next one starts the
        // furnace takes up the line again (LATE answers, as after any panel
        // restart). Counted apart, not as faults.
        if (i >= dark.first && i < dark.second
            && (l.startsWith(QLatin1String("NOANSWER")) || l.startsWith(QLatin1String("LATE")))) {
            ++unansweredInTheDark;
            continue;
        }
        if (l.startsWith(QLatin1String("PROBLEM")) || l.startsWith(QLatin1String("BADFRAME"))
            || l.startsWith(QLatin1String("BADCRC")) || l.startsWith(QLatin1String("NOANSWER")))
            problems << l;
    }
    QFile f(QDir(outDir).filePath(QStringLiteral("summary.txt")));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    QTextStream out(&f);
    out << "What the furnace received from the panel, step by step (from the simulator's request log;\n"
           "the page reports \"guistate==N\" are left out: "
        << pageReports << " of them).\n\n";
    for (const QString& l : qAsConst(summary))
        out << l << '\n';
    out << '\n' << ending << '\n';
    if (unansweredInTheDark > 0)
        out << unansweredInTheDark
            << " message(s) of the furnace went unanswered or were answered late while the panel was without power"
               " and starting again.\n";
    out << (problems.isEmpty() ? QStringLiteral("The simulator found no fault with the panel.")
                               : QStringLiteral("The simulator found fault with the panel:\n") + problems.join('\n'))
        << '\n';
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);

    QStringList panelArgs{app.arguments().value(0)};
    QString simLog, simInput, out;
    int seconds = 180;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        const QString a = args.at(i);
        const QString value = args.value(i + 1);
        if (a == QLatin1String("--sim-log"))
            simLog = value, ++i;
        else if (a == QLatin1String("--sim-input"))
            simInput = value, ++i;
        else if (a == QLatin1String("--out"))
            out = value, ++i;
        else if (a == QLatin1String("--seconds"))
            seconds = qMax(1, value.toInt()), ++i;
        else
            panelArgs << a;
    }
    QString error;
    bool ok = DeviceSettings::parseArguments(panelArgs, &error);
    if (ok && (simLog.isEmpty() || simInput.isEmpty() || out.isEmpty())) {
        error = QStringLiteral("--sim-log, --sim-input and --out are needed");
        ok = false;
    }
    if (!ok) {
        std::fprintf(stderr,
                     "operatorday: %s\nusage: operatorday --serial-port PTY --root DIR [--button-port N] "
                     "--sim-log FILE --sim-input FIFO --out DIR [--seconds N]\n",
                     qPrintable(error));
        return 2;
    }
    QDir().mkpath(out);
    fenra::GlobalElements::initLogging();

    OperatorDay day(simLog, simInput, out, seconds);
    QElapsedTimer clock;
    clock.start();
    const bool done = day.run();
    QString ending;
    if (done)
        ending = QStringLiteral("The day is over after %1 s.").arg(clock.elapsed() / 1000);
    else if (day.failure.isEmpty())
        ending = QStringLiteral("Stopped after %1 s: the time given (--seconds, DEMO_SECONDS) ran out.").arg(seconds);
    else
        ending = QStringLiteral("Stopped: %1.").arg(day.failure);
    day.writeSummary(ending);
    say(ending);
    return done ? 0 : 1;
}
