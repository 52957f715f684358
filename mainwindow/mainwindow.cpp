// Construction of the main window: components, icons, and the order in which
// each concern wires its signals.
#include "mainwindow.h"
#include "ui_mainwindow.h"
#include "popuphost.h"

#include "button.h"
#include "chart.h"
#include "communicator.h"
#include "displayelement.h"
#include "displayelementicon.h"
#include "errorhandler.h"
#include "furnacestate.h"
#include "housestyle.h"
#include "iconbutton.h"
#include "internalCommunicator.h"
#include "message_handler.h"
#include "new_program.h"
#include "numpad.h"
#include "program.h"
#include "program_handler.h"
#include "testdisplayelement.h"

#include "popup.h"
#include "popupArgonFailure.h"
#include "popupDeleteFailureList.h"
#include "popupDeleteProgram.h"
#include "popupLicense.h"
#include "popupQRCode.h"
#include "popupSettings.h"
#include "popupStop.h"
#include "popupTempWarning.h"
#include "popupTimeAdjust.h"
#include "popupUSB.h"
#include "popupfailure.h"
#include "timerpopup.h"

#include "devicesettings.h"

#include <QCursor>
#include <QFile>
#include <QLinearGradient>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QProcess>
#include <QScroller>
#include <QStackedWidget>
#include <QTimer>

namespace fenra {
namespace Mainwindow {

using P = GlobalElements::Pageinterface;
using GlobalElements::Button;
using GlobalElements::Iconbutton;
using Communication::MessageHandler;

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent), ui(new Ui::MainWindow)
{
    ui->setupUi(this);
    setMinimumSize(800, 480);
    setCursor(QCursor(Qt::BlankCursor));
    // The header keeps the whole title as its text (pages look programs up by
    // it) and draws it elided.
    ui->label_Name->installEventFilter(this);
    ui->page->installEventFilter(this);
    ui->page_StartUp_2->installEventFilter(this);
    for (QScrollArea* area : findChildren<QScrollArea*>())
        QScroller::grabGesture(area->viewport(), QScroller::LeftMouseButtonGesture);

    CreateComponents();
    SetupIcons();
    // Each concern wires its own signals (in its own file), once the components
    // exist, in the order of the header's sections.
    ConnectComponents();
    ConnectNavigation();
    ConnectProgramPages();
    ConnectFiring();
    ConnectDeviceEvents();
    ConnectLists();
    ConnectFailures();
    ConnectService();
    ConnectSettings();
    ConnectUsb();
    ConnectRecords();
    ConnectLabView();
    ConnectFurnaceWatch();
    // Once every page and popup of the window exists.
    ApplyScrollBarLook(this);

    ui->widget_LicenseButton->SetText(tr("Lizenz"));
    ui->stackedWidget_main->setCurrentIndex(1);
    ui->widget_timerPlayProg->SetCheckable(true);
    ui->widget_timerPreDry->SetCheckable(true);
    ui->widget_processPreDryInfo->SetCheckable(true);
    ui->widget_playNewProg->SetCheckable(true);
    ui->widget_ServiceAllowOlder->SetCheckable(true);
    // A technician's leave to install an older version holds only for the
    // session in which it was given.
    TakeOlderUpdateLeaveBack();
    selftestElements = {ui->widget_testDoor, ui->widget_testHeatsystem, ui->widget_testCooling};
    ui->textEdit_mainMenu->hide();
    ui->pushButton_infoMainMenu->hide();
    ui->widget_exitPlayNewProg->hide();
    // The history keeps no undo steps: they would grow with every report.
    ui->textEdit_FailureList->setUndoRedoEnabled(false);
    PreparePageUnitSelect();
    PreparePageLanguageSelect();
    ui->progressBar_selftest->setMaximum(75);
    scriptPaths = QStringList{GlobalElements::DeviceSettings::makeExecutableScript(),
                              GlobalElements::DeviceSettings::startScript(),
                              GlobalElements::DeviceSettings::unpackScript(),
                              GlobalElements::DeviceSettings::displayButtonScript()};
    RewriteExternalScripts();
}

MainWindow::~MainWindow()
{
    // On the device the window lives as long as the program. When it is torn
    // down all the same (tests, a clean exit) it takes everything it made along.
    // The serial link goes first, so that no message is handled half way.
    delete communicator;
    communicator = nullptr;
    // The start-timer popup outlives the pages its watcher would touch.
    if (timerPopup)
        timerPopup->removeEventFilter(this);
    delete qrProcess;
    qrProcess = nullptr;
    delete scriptProcess;
    scriptProcess = nullptr;
    // The pages, list buttons and popups hold borrowed pointers to the handler,
    // the error lists and the programs: they go before those.
    qDeleteAll(findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
    // Then the popups without a parent (the start-timer, date-and-time and licence popups).
    popupHost->DeleteOwned();
    timerPopup = nullptr;
    popupLicense = nullptr;
    popupTimeAdjust = nullptr;
    delete errorHandler;
    errorHandler = nullptr;
    delete msgHandler;
    msgHandler = nullptr;
    if (progHandler) {
        // The store leaves its live programs to their owner, which is this window.
        qDeleteAll(*progHandler->GetProgramList());
        progHandler->GetProgramList()->clear();
        delete progHandler;
        progHandler = nullptr;
    }
    delete ui;
}

void MainWindow::CreateComponents()
{
    errorHandler = new GlobalElements::ErrorHandler();
    newProgram = ui->widget_newProg;
    popupHost = new Popups::PopupHost(this);

    // The popups (questions, notices, the start-timer, date-and-time, licence,
    // failure, USB and QR code popups, the temperature warning) are built when
    // they are first asked for: each costs start-up, and most are never needed.

    progHandler = new ProgramHandler::ProgramHandler();
    newProgram->Init(this);
    newProgram->SetProgramStore(progHandler);

    msgHandler = new MessageHandler();
    // The state reads the furnace's items before any page reacts to them.
    furnaceState = new Furnace::FurnaceState(
        [this](const QString& name) -> std::optional<GlobalElements::SegmentMatrix> {
            if (GlobalElements::Program* program = progHandler->GetProgramByName(name))
                return *program->GetMatrix();
            return std::nullopt;
        },
        this);
    furnaceState->Attach(msgHandler);
    firing = furnaceState->GetFiring();
    communicator = new Communication::Communicator(msgHandler);
    internalCommunicator = new Communication::InternalCommunicator(this);

    guistateTimer = new QTimer(this);
    guistateTimer->setInterval(1000);
    selftestStartTimer = new QTimer(this);
    selftestStartTimer->setSingleShot(true);
    enablePlayTimer = new QTimer(this);
    enablePlayTimer->setInterval(1000);
    enablePlayTimer->setSingleShot(true);
    qrProcess = new QProcess();
    scriptProcess = new QProcess();
}

void MainWindow::SetupIcons()
{
    for (Iconbutton* b : findChildren<Iconbutton*>()) {
        const QString name = b->objectName();
        if (name.startsWith(QLatin1String("widget_exit")))
            b->SetupIconbutton(QStringLiteral(":/Hintergrund/Hauptmenu.PNG"), QStringLiteral(":/Hintergrund/Hauptmenu.PNG"));
        else if (name.startsWith(QLatin1String("widget_back")))
            b->SetupIconbutton(QStringLiteral(":/Icons/back.png"), QStringLiteral(":/Icons/back.png"));
        else if (name.startsWith(QLatin1String("widget_fwd")))
            b->SetupIconbutton(QStringLiteral(":/Icons/next.png"), QStringLiteral(":/Icons/next.png"));
    }
    auto both = [](Iconbutton* b, const QString& path) { b->SetupIconbutton(path, path); };
    both(ui->widget_doorPlayNewProg, QStringLiteral(":/Door/Door_Up.png"));
    both(ui->widget_doorProcessProg, QStringLiteral(":/Door/Door_Down.png"));
    both(ui->widget_playNewProg, QStringLiteral(":/Play/Play.png"));
    both(ui->widget_timerPlayProg, QStringLiteral(":/Timer/timer.png"));
    both(ui->widget_timerPreDry, QStringLiteral(":/Vortrocknen/Dry_Up_Timer.png"));
    both(ui->widget_stopProcessProg, QStringLiteral(":/Stop/Stop.png"));
    both(ui->widget_processErrorInfo, QStringLiteral(":/Info/released.png"));
    ui->widget_processErrorInfo->SetStyleSheet(QStringLiteral(
        "QPushButton{border-radius: 8px; background: qlineargradient(spread:pad, x1:0.477, y1:0, x2:0.494, y2:1, "
        "stop:0 rgba(245, 69, 2, 255), stop:1 rgba(207, 35, 0, 255));}"));
    both(ui->widget_acceptMaterialChanged, QStringLiteral(":/Icons/check.png"));
    both(ui->widget_doorIsolation_accept, QStringLiteral(":/Icons/check.png"));
    both(ui->widget_rejectMaterialChanged, QStringLiteral(":/Icons/abbrechen.png"));
    // The picture of the two question pages is the page's background, not the
    // buttons': without this they would show its top-left corner as their face,
    // pressed or not.
    for (Iconbutton* b : {ui->widget_acceptMaterialChanged, ui->widget_rejectMaterialChanged, ui->widget_doorIsolation_accept})
        // (the shorthand in front resets the inherited image, the house rules then set the face)
        b->SetStyleSheet(QStringLiteral("QPushButton{background: transparent;}\n") + GlobalElements::HouseStyle::imageButtonStyle());
    ui->widget_showPlayMaterial->SetupIconbutton(QStringLiteral(":/Play/Gas.png"));
    ui->widget_showProcessMaterial->SetupIconbutton(QStringLiteral(":/Play/Gas.png"));
    ui->widget_showPlayTemp->SetupIconbutton(QStringLiteral(":/Play/temp.png"));
    ui->widget_showProcessTemp->SetupIconbutton(QStringLiteral(":/Play/temp.png"));
    ui->widget_showPlayTime->SetupIconbutton(QStringLiteral(":/Play/time.png"));
    ui->widget_showProcessTime->SetupIconbutton(QStringLiteral(":/Play/time.png"));
}

// The components' link to each other: what the program store asks of the
// furnace goes out with the message handler's next answer, and the programs the
// furnace sends go into the store. Made before the concerns' own connections,
// which rely on this order (a request is queued before a page reacts to it, the
// store holds a received program before the lists let go of the old one).
void MainWindow::ConnectComponents()
{
    connect(progHandler, &ProgramHandler::ProgramHandler::SignalSendProgToOVC, msgHandler, &MessageHandler::SetRequest);
    connect(progHandler, &ProgramHandler::ProgramHandler::SignalAddToRequest, msgHandler, &MessageHandler::SetRequest);
    connect(msgHandler, &MessageHandler::SignalHeatfileReceived, progHandler, &ProgramHandler::ProgramHandler::Slot_AddReceivedProgram);
    // The line is lost when the link's watchdog runs out, and back with the
    // next message understood.
    connect(communicator, &Communication::Communicator::SignalLinkLost, furnaceState,
            [this] { furnaceState->SetLinkLost(true); });
    connect(msgHandler, &MessageHandler::SignalMessageUnderstood, furnaceState,
            [this] { furnaceState->SetLinkLost(false); });
}

QString MainWindow::ShownTitle() const
{
    const QLabel* label = ui->label_Name;
    return label->fontMetrics().elidedText(label->text(), Qt::ElideRight, label->contentsRect().width());
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    WatchTimerPopup(watched, event);
    if (PaintBackground(watched, event))
        return true;
    if (watched == ui->label_Name && event->type() == QEvent::Paint) {
        QLabel* label = ui->label_Name;
        QPainter painter(label);
        painter.setFont(label->font());
        painter.setPen(label->palette().color(label->foregroundRole()));
        painter.drawText(label->contentsRect(), int(label->alignment()), ShownTitle());
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), QColor(240, 242, 243));
}

// The window paints its pages' backgrounds itself rather than through a style
// sheet on the window, which would style every widget in it: the normal page's
// gradient (light grey at the top to a bluish grey at the bottom) and the
// picture of the start-up screen, stretched over the page. The picture is
// decoded when the page is first painted and given up when the page is left;
// it is kept uncompressed (a plain pixel map, stored as it is in the program),
// which costs a fraction of decoding a compressed picture.
bool MainWindow::PaintBackground(QObject* watched, QEvent* event)
{
    if (watched == ui->page && event->type() == QEvent::Paint) {
        QLinearGradient gradient(0, 0, 0, 1);
        gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
        gradient.setColorAt(0, QColor(247, 248, 249));
        gradient.setColorAt(1, QColor(225, 229, 237));
        QPainter painter(ui->page);
        painter.fillRect(ui->page->rect(), gradient);
        return true;
    }
    if (watched == ui->page_StartUp_2) {
        if (event->type() == QEvent::Paint) {
            if (startUpPicture.isNull())
                startUpPicture = QPixmap(QStringLiteral(":/Hintergrund/Hintergrund.ppm"));
            QPainter painter(ui->page_StartUp_2);
            painter.drawPixmap(ui->page_StartUp_2->rect(), startUpPicture);
            return true;
        }
        if (event->type() == QEvent::Hide)
            startUpPicture = QPixmap();
    }
    return false;
}

void MainWindow::ApplyScrollBarLook(QWidget* root)
{
    static const QString look = QStringLiteral(
        "QScrollBar:vertical{ width: 10px; background: transparent; }\n"
        "QScrollBar::handle:vertical{ background: rgba(83, 88, 91, 120); border-radius: 5px; min-height: 30px; }\n"
        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical{ height: 0px; }");
    for (QScrollBar* bar : root->findChildren<QScrollBar*>()) {
        if (bar->orientation() != Qt::Vertical)
            continue;
        // A bar inside a widget that styles its scroll bars keeps that look.
        bool styled = false;
        for (QWidget* w = bar; w && !styled; w = w->parentWidget())
            styled = w->styleSheet().contains(QLatin1String("QScrollBar"));
        if (!styled)
            bar->setStyleSheet(look);
    }
}

} // namespace Mainwindow
} // namespace fenra
