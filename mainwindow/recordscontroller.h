#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QLabel;
class QPushButton;
class QWidget;

namespace fenra {
namespace Communication {
class MessageHandler;
}
namespace Furnace {
class FurnaceState;
}
namespace ProgramHandler {
class ProgramHandler;
}
namespace Popups {
class PopupHost;
}
namespace Programs {
class FiringRecordStore;
struct FiringRecord;
} // namespace Programs

namespace GlobalElements {
class Button;
}

namespace Mainwindow {

class FiringRecorder;
class RecordsView;
class TemperatureTimeChart;

namespace Ui {
class MainWindow;
}

// The firing records on the screens: the recorder of the running firing and its
// store, the step and time view of the process page, the list of past firings
// (opened from the service page) and the notice of firings a power cut
// interrupted (on the main menu until OK). Built from the form, the furnace
// state, the program store and the popup host; it owns its widgets, its state
// and its wiring.
class RecordsController : public QObject
{
    Q_OBJECT

public:
    // Shows a record's summary as a QR code (the USB page's popup does it).
    using ShowQRCode = std::function<void(const Programs::FiringRecord& record)>;

    RecordsController(Ui::MainWindow* form, Furnace::FurnaceState* state, ProgramHandler::ProgramHandler* store,
                      Popups::PopupHost* popups, Communication::MessageHandler* handler, QWidget* window,
                      ShowQRCode showQRCode);

    FiringRecorder* GetRecorder() const { return recorder; }
    Programs::FiringRecordStore* GetStore() const { return recordStore; }
    // The process page's step and time line (greyed with the firing's values).
    QLabel* GetProgressLabel() const { return firingProgressLabel; }

    // The furnace asks for a page: the record views give way.
    void CloseViews();
    // Step n of N, time elapsed and the time view of the process page.
    void ShowFiringExtras();

signals:
    // The operator tapped the firing chart to change the running program.
    void SignalChangeRunningProgram();

private:
    void Retext();
    void ShowInterruptedNotice();

    Ui::MainWindow* ui = nullptr;
    Furnace::FurnaceState* state = nullptr;
    ProgramHandler::ProgramHandler* store = nullptr;
    Popups::PopupHost* popups = nullptr;
    ShowQRCode showQRCode;

    Programs::FiringRecordStore* recordStore = nullptr; // owned by the recorder
    FiringRecorder* recorder = nullptr;
    RecordsView* recordsView = nullptr;
    // The records' entry on the main menu, for the operators.
    GlobalElements::Button* recordsMenuButton = nullptr;
    QWidget* interruptedNotice = nullptr;
    QLabel* interruptedLabel = nullptr;
    // Records of interrupted firings whose notice is not yet acknowledged, newest first.
    QStringList interruptedPaths;
    QLabel* firingProgressLabel = nullptr;
    QPushButton* firingViewButton = nullptr;
    TemperatureTimeChart* firingTimeChart = nullptr;
};

} // namespace Mainwindow
} // namespace fenra
