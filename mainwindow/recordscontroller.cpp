// Firing records on the screens: the running firing written down, the notice of
// a firing a power cut interrupted, the step and time view of the process page
// and the list of past firings.
#include "recordscontroller.h"
#include "ui_mainwindow.h"

#include "furnacestate.h"

#include "button.h"
#include "dateform.h"
#include "devicesettings.h"
#include "displayelement.h"
#include "firingrecord.h"
#include "firingrecorder.h"
#include "housestyle.h"
#include "iconbutton.h"
#include "message_handler.h"
#include "program.h"
#include "program_handler.h"
#include "recordsview.h"
#include "runningfiring.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace fenra {
namespace Mainwindow {

using P = GlobalElements::Pageinterface;
using Programs::FiringRecord;

namespace {
// Calls back when the language changes, so the record texts follow it.
class LanguageWatch : public QObject
{
public:
    LanguageWatch(QObject* parent, std::function<void()> retext) : QObject(parent), retext(std::move(retext)) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::LanguageChange)
            retext();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> retext;
};

QString clock(qint64 seconds)
{
    return QStringLiteral("%1:%2").arg(seconds / 3600).arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'));
}
} // namespace

RecordsController::RecordsController(Ui::MainWindow* form, Furnace::FurnaceState* state,
                                     ProgramHandler::ProgramHandler* store, Popups::PopupHost* popups,
                                     Communication::MessageHandler* msgHandler, QWidget* window, ShowQRCode showQRCode)
    : QObject(window), ui(form), state(state), store(store), popups(popups), showQRCode(std::move(showQRCode))
{
    using Communication::MessageHandler;
    RunningFiring* firing = state->GetFiring();
    recordStore = new Programs::FiringRecordStore(GlobalElements::DeviceSettings::recordsDir());
    recorder = new FiringRecorder(
        firing, recordStore,
        [this](const QString& name) {
            FiringRecorder::ProgramDetails d;
            if (const GlobalElements::Program* program = this->store->GetProgramByName(name)) {
                d.material = program->GetMaterial();
                if (this->state->GetRequestedProgram() == name)
                    d.preDryMinutes = this->state->GetRequestedPreDryMinutes();
            }
            d.fahrenheit = this->state->IsFahrenheit();
            return d;
        },
        this);
    connect(firing, &RunningFiring::SignalChanged, recorder, &FiringRecorder::SlotFiringChanged);
    connect(firing, &RunningFiring::SignalEnded, recorder, &FiringRecorder::SlotFiringEnded);
    // The firing holds the temperature by the time these arrive (connected after it).
    connect(msgHandler, &MessageHandler::SignalTemperature, recorder, &FiringRecorder::SlotTemperature);
    connect(msgHandler, &MessageHandler::SignalFailure, recorder, &FiringRecorder::SlotError);
    connect(msgHandler, &MessageHandler::SignalDoor, recorder, &FiringRecorder::SlotDoor);
    connect(msgHandler, &MessageHandler::SignalUserInteractionRequest, recorder, &FiringRecorder::SlotDoorRequest);
    // The operator's taps on the door buttons, each a door request to the furnace.
    auto move = [this] { recorder->SlotOperatorDoor(QStringLiteral("move")); };
    connect(ui->widget_doorProcessProg, &GlobalElements::Iconbutton::Signal_ButtonClicked, recorder, move);
    connect(ui->widget_doorPlayNewProg, &GlobalElements::Iconbutton::Signal_ButtonClicked, recorder, move);
    connect(ui->widget_MainMenuButtonDoor, &GlobalElements::Button::SignalButtonClicked, recorder, move);
    // (the hot chamber's warning, built when first needed, tells through SlotRequestDoorClose)
    connect(state, &Furnace::FurnaceState::SignalDateChanged, recorder, &FiringRecorder::SlotFurnaceDate);
    connect(state, &Furnace::FurnaceState::SignalTimeChanged, recorder, &FiringRecorder::SlotFurnaceTime);
    connect(msgHandler, &MessageHandler::SignalSerialNumber, recorder, &FiringRecorder::SlotSerialNumber);
    // Only the furnace's start-up sends its rate limit and service PIN.
    connect(msgHandler, &MessageHandler::SignalServicePin, recorder, &FiringRecorder::SlotFurnaceStartedUp);
    connect(msgHandler, &MessageHandler::SignalMaxRate, recorder, &FiringRecorder::SlotFurnaceStartedUp);
    connect(msgHandler, &MessageHandler::SignalHeatfileProcess, recorder, &FiringRecorder::SlotFurnaceResult);
    connect(msgHandler, &MessageHandler::SignalHeatfileInfo, recorder, [this](const QString& info) {
        if (info.isEmpty())
            recorder->SlotNoFiring();
    });
    connect(state, &Furnace::FurnaceState::SignalLinkLostChanged, recorder, [this](bool lost) {
        if (lost)
            recorder->SlotLinkLost();
    });

    // ---- The process page: step n of N, time elapsed, and the time view.
    firingProgressLabel = new QLabel(ui->page_processProg);
    firingProgressLabel->setObjectName(QStringLiteral("label_processProgress"));
    firingProgressLabel->setGeometry(480, 312, 310, 48);
    firingProgressLabel->setStyleSheet(QStringLiteral("color: rgb(83, 88, 91); font-size: 17px; font-weight: bold;"));
    firingProgressLabel->hide();
    firingTimeChart = new TemperatureTimeChart(ui->page_processProg);
    firingTimeChart->setObjectName(QStringLiteral("widget_processTimeChart"));
    firingTimeChart->setGeometry(ui->widget_chart_process->geometry());
    firingTimeChart->hide();
    firingTimeChart->setCursor(ui->widget_chart_process->cursor());
    firingViewButton = new QPushButton(ui->page_processProg);
    firingViewButton->setObjectName(QStringLiteral("pushButton_processView"));
    firingViewButton->setGeometry(616, 150, 100, 44);
    firingViewButton->setFocusPolicy(Qt::NoFocus);
    firingViewButton->setStyleSheet(QStringLiteral(
        "QPushButton{border-radius: 8px; background: white; color: rgb(83, 88, 91); font-size: 16px; font-weight: bold;}"));
    // One chart at a time: the firing over time (the default) or the curve of the segments.
    connect(firingViewButton, &QPushButton::clicked, this, [this] {
        firingTimeChart->SetChosen(!firingTimeChart->IsChosen());
        ShowFiringExtras();
    });
    // A tap on the chart changes the running program, as on the curve (an
    // outline of a fixed program offers no change).
    connect(firingTimeChart, &TemperatureTimeChart::SignalClicked, this, [this] {
        if (!ui->widget_chart_process->IsOutline())
            emit SignalChangeRunningProgram();
    });
    connect(firing, &RunningFiring::SignalChanged, this, &RecordsController::ShowFiringExtras);
    connect(msgHandler, &MessageHandler::SignalTemperature, this, [this] {
        if (firingTimeChart->isVisible())
            ShowFiringExtras();
    });

    // ---- Past firings: the list takes the place of the pages below the header.
    // The operators open it from the main menu; the service page keeps its entry.
    recordsView = new RecordsView(recordStore, ui->stackedWidget, ui->stackedWidget->parentWidget());
    connect(ui->widget_ServiceRecords, &GlobalElements::Button::SignalButtonClicked, this,
            [this] { recordsView->ShowList(); });
    recordsMenuButton = new GlobalElements::Button(ui->page_MainMenu);
    recordsMenuButton->setObjectName(QStringLiteral("widget_MainMenuButtonRecords"));
    recordsMenuButton->setGeometry(ui->widget_MainMenuButtonDoor->geometry().translated(500, 0));
    connect(recordsMenuButton, &GlobalElements::Button::SignalButtonClicked, this, [this] { recordsView->ShowList(); });
    connect(recordsView, &RecordsView::SignalQRCode, this, [this](const FiringRecord& record) {
        if (this->showQRCode)
            this->showQRCode(record);
    });
    connect(recorder, &FiringRecorder::SignalRecordsChanged, this, [this] {
        if (recordsView->isVisible() && !recordsView->ShowsRecord())
            recordsView->ShowList();
    });

    // ---- Firings a power cut cut short: told on the main menu. A record
    // without a result from before this start is judged once the furnace speaks.
    interruptedNotice = new QFrame(ui->page_MainMenu);
    interruptedNotice->setObjectName(QStringLiteral("frame_interruptedNotice"));
    interruptedNotice->setGeometry(30, 252, 490, 150);
    interruptedNotice->setStyleSheet(QStringLiteral(
        "#frame_interruptedNotice{background: rgb(255, 243, 224); border: 2px solid rgb(207, 35, 0); border-radius: 8px;}"
        "QLabel{color: rgb(83, 88, 91);}"));
    auto* layout = new QVBoxLayout(interruptedNotice);
    interruptedLabel = new QLabel(interruptedNotice);
    interruptedLabel->setObjectName(QStringLiteral("label_interruptedNotice"));
    interruptedLabel->setWordWrap(true);
    interruptedLabel->setFont(GlobalElements::HouseStyle::testNameFont());
    layout->addWidget(interruptedLabel, 1);
    auto* ok = new QPushButton(QStringLiteral("OK"), interruptedNotice);
    ok->setObjectName(QStringLiteral("pushButton_interruptedOK"));
    ok->setStyleSheet(GlobalElements::HouseStyle::textButtonStyle());
    ok->setFont(GlobalElements::HouseStyle::buttonFont());
    ok->setMinimumSize(120, 44);
    GlobalElements::HouseStyle::applyTouchBehaviour(ok);
    GlobalElements::HouseStyle::applyStandardShadow(ok);
    layout->addWidget(ok, 0, Qt::AlignRight);
    connect(ok, &QPushButton::clicked, this, [this] {
        for (const QString& path : qAsConst(interruptedPaths))
            recordStore->Acknowledge(path);
        interruptedPaths.clear();
        ShowInterruptedNotice();
    });
    interruptedPaths = recordStore->OpenNotices();
    recorder->SetUnjudged(recordStore->OpenRecords());
    connect(recorder, &FiringRecorder::SignalInterrupted, this, [this](const QString& path) {
        interruptedPaths.removeAll(path);
        interruptedPaths.prepend(path);
        ShowInterruptedNotice();
    });
    recordStore->Prune();
    ShowInterruptedNotice();

    auto* watch = new LanguageWatch(this, [this] { Retext(); });
    firingViewButton->installEventFilter(watch);
    Retext();
}

void RecordsController::Retext()
{
    firingViewButton->setText(firingTimeChart->isVisible() ? QCoreApplication::translate("fenra::Mainwindow::MainWindow", "Kurve") : QCoreApplication::translate("fenra::Mainwindow::MainWindow", "Verlauf"));
    recordsMenuButton->SetText(QCoreApplication::translate("fenra::Mainwindow::MainWindow", "Brennprotokolle"));
    ShowInterruptedNotice();
    ShowFiringExtras();
}

void RecordsController::ShowInterruptedNotice()
{
    const std::optional<FiringRecord> newest =
        interruptedPaths.isEmpty() ? std::nullopt : Programs::FiringRecordStore::Load(interruptedPaths.first());
    if (!newest) {
        interruptedNotice->hide();
        return;
    }
    const FiringRecord& r = *newest;
    const QString end = r.end.isEmpty() ? QStringLiteral("?") : GlobalElements::DateForm::FromStored(r.end);
    QString text;
    if (r.samples.isEmpty()) {
        // Nothing was written down before the firing was cut short.
        text = QCoreApplication::translate("fenra::Mainwindow::MainWindow", "Brennvorgang unterbrochen: %1, am %2, ohne aufgezeichneten Messwert. Bitte die Restaurationen prüfen.")
                   .arg(r.program, end);
    } else {
        // The last sample really recorded, and the segment it was in.
        const int temperature = r.samples.last().actual;
        const int segment = r.LastSegment();
        // (a no-break space: the number and its unit stay on one line)
        const QString where = state->IsFahrenheit() ? QStringLiteral("%1\u00a0°F").arg(int(temperature * 9 / 5 + 32))
                                                    : QStringLiteral("%1\u00a0°C").arg(temperature);
        text = segment > 0 ? QCoreApplication::translate("fenra::Mainwindow::MainWindow", "Brennvorgang unterbrochen: %1, am %2 bei %3 in Segment %4. Bitte die Restaurationen prüfen.")
                                 .arg(r.program, end, where, QString::number(segment))
                           : QCoreApplication::translate("fenra::Mainwindow::MainWindow", "Brennvorgang unterbrochen: %1, am %2 bei %3. Bitte die Restaurationen prüfen.")
                                 .arg(r.program, end, where);
    }
    if (interruptedPaths.size() > 1)
        text += QStringLiteral(" (+%1)").arg(interruptedPaths.size() - 1);
    interruptedLabel->setText(text);
    interruptedNotice->show();
    interruptedNotice->raise();
}

void RecordsController::ShowFiringExtras()
{
    const RunningFiring* firing = state->GetFiring();
    const bool running = firing->IsRunning() && recorder->IsRecording();
    firingViewButton->setVisible(running);
    // Never both charts at once.
    firingTimeChart->setVisible(running && firingTimeChart->IsChosen());
    ui->widget_chart_process->setVisible(!firingTimeChart->isVisible());
    firingViewButton->setText(firingTimeChart->isVisible() ? QCoreApplication::translate("fenra::Mainwindow::MainWindow", "Kurve") : QCoreApplication::translate("fenra::Mainwindow::MainWindow", "Verlauf"));
    if (!running) {
        firingProgressLabel->hide();
        return;
    }
    const int segments = firing->GetSegments().size();
    // A pre-drying is step 1 of N+1, also after it is over and after a restart.
    const bool preDrying = recorder->HadPreDrying() || firing->GetStep() == RunningFiring::Step::PreDrying;
    const int first = preDrying ? 1 : 0;
    const int total = first + 2 * segments + 1;
    int step = 0;
    switch (firing->GetStep()) {
    case RunningFiring::Step::PreDrying: step = 1; break;
    case RunningFiring::Step::HeatingTo:
    case RunningFiring::Step::CoolingTo: step = first + 2 * firing->GetSegment() - 1; break;
    case RunningFiring::Step::Holding: step = first + 2 * firing->GetSegment(); break;
    case RunningFiring::Step::Cooling: step = total; break;
    case RunningFiring::Step::None: break;
    }
    QString text;
    if (step > 0 && segments > 0)
        text = QCoreApplication::translate("fenra::Mainwindow::MainWindow", "Schritt %1 von %2").arg(step).arg(total) + QStringLiteral(" · ");
    text += QCoreApplication::translate("fenra::Mainwindow::MainWindow", "%1 vergangen").arg(clock(recorder->ElapsedSeconds()));
    if (firing->GetStep() == RunningFiring::Step::Holding && firing->GetSegment() <= segments
        && firing->KnowsHoldTime()) {
        // (a program the panel does not hold has no hold time to count down,
        // and without the final cooling's time the hold's end is not known)
        const int n = firing->GetSegment();
        const qint64 left = qMax<qint64>(0, qint64(firing->GetSegments().value(n - 1).value(2)) * 60
                                                - firing->GetHoldElapsedSeconds());
        text += QLatin1Char('\n') + QCoreApplication::translate("fenra::Mainwindow::MainWindow", "Halten noch %1").arg(clock(left));
    }
    firingProgressLabel->setText(text);
    firingProgressLabel->show();
    if (firingTimeChart->isVisible())
        firingTimeChart->ShowFiring(*firing, recorder->Store()->Current().samples, recorder->ElapsedSeconds(),
                                    state->IsFahrenheit());
}

void RecordsController::CloseViews()
{
    if (recordsView)
        recordsView->hide();
}

} // namespace Mainwindow
} // namespace fenra
