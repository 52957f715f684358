// Renders the program lists, the program page and the process page of the real
// main window to PNG files, so their layout can be checked by eye. The window
// runs below a temporary root folder with a serial device that does not exist;
// the furnace's messages are handed to the message handler as framed text.
//
//   QT_QPA_PLATFORM=offscreen pageshots <folder>

#include "displayelementicon.h"
#include "iconbutton.h"
#include "mainwindow.h"
#include "message_handler.h"
#include "program.h"
#include "program_handler.h"
#include "shotkit.h"
#include "timerpopup.h"
#include "ui_mainwindow.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTextStream>

using namespace fenra;
using P = GlobalElements::Pageinterface;
using GlobalElements::Program;

namespace {

// Hands each sample program to the store through the same slot that received programs take, so the
// lists fill as if the furnace had sent them.
void AddPrograms(ProgramHandler::ProgramHandler* store)
{
    struct Entry
    {
        const char* name;
        const char* manufacturer;
        const char* material;
        bool favourite;
        GlobalElements::SegmentMatrix rows;
    };
    // The set mixes several manufacturers, including "service" and "user", three favourites, a
    // long name and a ten-segment program, so the lists, the filters and the program page each get
    // varied content. Each segment row holds three numbers.
    const Entry entries[] = {
        {"Standard 1450", "Musterkeramik", "Zirkon", false, {{10, 900, 0}, {5, 1450, 120}, {20, 800, 0}}},
        {"Speed 1500", "Musterkeramik", "Zirkon", true, {{35, 1200, 0}, {15, 1500, 25}, {40, 900, 0}}},
        {"Transluzent 1530", "Musterkeramik", "Zirkon HT", false, {{10, 1000, 30}, {3, 1530, 120}, {10, 800, 0}}},
        {"Kronen 1480", "Beispieldental", "Zirkon", false, {{10, 1200, 0}, {5, 1480, 90}, {15, 900, 0}}},
        {"Brücken lang 1500", "Beispieldental", "Zirkon", false, {{5, 900, 30}, {2, 1500, 150}, {5, 900, 0}}},
        {"Multilayer 1450", "Probezirkon", "Zirkon ML", false, {{25, 800, 0}, {8, 1450, 60}, {25, 1000, 0}}},
        {"Speed 1550", "Probezirkon", "Zirkon ML", false, {{50, 1250, 0}, {20, 1550, 15}, {50, 1000, 0}}},
        {"Argon 1350", "Probezirkon", "Argon", true, {{20, 1000, 10}, {8, 1350, 60}, {20, 800, 0}}},
        {"Reinigungsbrand", "service", "Zirkon", false, {{20, 1000, 30}}},
        {"Kalibrierung 1200", "service", "Zirkon", false, {{15, 600, 10}, {10, 1200, 20}}},
        {"Heizelement-Regeneration", "service", "Zirkon", false, {{10, 1500, 60}, {20, 800, 0}}},
        {"Test", "user", "Zirkon", true, {{10, 900, 5}, {20, 1500, 120}}},
        {"Schnell 1450", "user", "Zirkon", false, {{30, 1450, 30}}},
        {"Gerüste lang mit sehr langem Namen", "user", "Zirkon", false,
         {{5, 1000, 0}, {3, 1480, 120}, {10, 700, 0}}},
        {"Zehn Segmente", "user", "Zirkon", false,
         {{50, 300, 5}, {40, 500, 10}, {30, 700, 5}, {25, 900, 15}, {20, 1100, 10},
          {15, 1300, 20}, {10, 1450, 30}, {10, 1600, 60}, {30, 1200, 10}, {50, 700, 0}}},
    };
    // Program's constructor takes the material before the segments and the manufacturer after
    // them, an order unlike Entry's. The names are UTF-8 text, such as "Brücken lang 1500".
    for (const Entry& e : entries)
        store->Slot_AddReceivedProgram(new Program(QString::fromUtf8(e.name), QString::fromUtf8(e.material), e.rows,
                                                   QString::fromUtf8(e.manufacturer), e.favourite));
}

} // namespace

int main(int argc, char** argv)
{
    // Must come before the QApplication is made, because the platform is read from the environment
    // when the application starts.
    shotkit::useOffscreenByDefault();
    QApplication app(argc, argv);
    QDir dir;
    // A non-zero status (2 for a missing argument, 1 for a folder that cannot be made) ends the
    // program at once.
    if (const int status = shotkit::outputFolder(argc, argv, "pageshots <folder>", &dir))
        return status;
    // The root's constructor sets the device paths and ports, so the root is made before the
    // window is built.
    const shotkit::PanelRoot root;
    if (!root.isValid()) {
        QTextStream(stderr) << "no temporary folder\n";
        return 1;
    }

    Mainwindow::MainWindow w;
    Mainwindow::Ui::MainWindow* ui = w.GetForm();
    Communication::MessageHandler* furnace = w.GetMessageHandler();
    w.resize(800, 480);
    w.show();
    AddPrograms(w.GetProgramStore());
    // Frames the items as one furnace message, passes it to the handler, and then calls
    // ResetRequest after each message.
    auto feed = [&](const QStringList& items) {
        furnace->HandleMessage(shotkit::frame(items));
        furnace->ResetRequest();
    };
    // The temperature displays belong to the device events; they are set here as
    // those would set them.
    auto temperature = [&](int celsius) {
        const QString text = QString::number(celsius) + QStringLiteral("°C");
        ui->widget_temp->setText(text);
        ui->widget_showPlayTemp->SetText(text);
        ui->widget_showProcessTemp->SetText(text);
    };
    // Clicks the inner push button named pushButton_icon, as a touch on the icon button would.
    auto press = [](GlobalElements::Iconbutton* b) { b->findChild<QPushButton*>(QStringLiteral("pushButton_icon"))->click(); };

    // These are the start-up data. temp==298 is 25 °C in kelvin (298 − 273), the value the
    // displays get next. The date 20240131 is the day before the delayed start set further down.
    feed({QStringLiteral("name==Sinterofen S1"), QStringLiteral("date==20240131"), QStringLiteral("time==0900"),
          QStringLiteral("temp==298"), QStringLiteral("ophours==1234")});
    temperature(25);

    shotkit::PngWriter writer(dir);
    // Five rounds of event processing let queued layout and paint work finish before the window is
    // grabbed. A failed write is counted by the writer and decides the exit status.
    auto save = [&](const QString& name) {
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        writer.save(w.grab(), name);
    };

    // The lists.
    w.Statemachine(P::page_MainMenu);
    w.Statemachine(P::page_MyHitlist);
    save(QStringLiteral("list_favourites.png"));
    w.Statemachine(P::page_MyProgs);
    save(QStringLiteral("list_own.png"));
    w.Statemachine(P::page_FixProgs);
    save(QStringLiteral("list_fixed.png"));
    w.Statemachine(P::page_ServiceProgs);
    save(QStringLiteral("list_service.png"));

    // The filter pages, which only the furnace opens; one manufacturer chosen.
    w.SlotSetRecvGuiState(QStringLiteral("21"));
    save(QStringLiteral("filter_options.png"));
    w.Statemachine(P::page_DisplayManufacturer);
    // Clicks only the button labelled Probezirkon, so the fixed-list shot below is taken with that
    // filter set.
    for (QPushButton* b : ui->scrollAreaWidgetContents_displayManufacturer->findChildren<QPushButton*>())
        if (b->text().trimmed() == QLatin1String("Probezirkon"))
            b->click();
    save(QStringLiteral("filter_manufacturers.png"));
    w.Statemachine(P::page_DisplayMaterial);
    save(QStringLiteral("filter_materials.png"));
    w.Statemachine(P::page_FixProgs);
    save(QStringLiteral("list_fixed_filtered.png"));
    // Clicks every checked manufacturer button again to clear the filter before the program pages
    // are shown.
    w.Statemachine(P::page_DisplayManufacturer);
    for (QPushButton* b : ui->scrollAreaWidgetContents_displayManufacturer->findChildren<QPushButton*>())
        if (b->isChecked())
            b->click();

    // The program page: an own program, then a fixed argon program with pre-drying.
    w.Slot_ShowChoosenProgram(w.GetProgramStore()->GetProgramByName(QStringLiteral("Test")));
    save(QStringLiteral("program_own.png"));
    w.Slot_ShowChoosenProgram(w.GetProgramStore()->GetProgramByName(QStringLiteral("Argon 1350")));
    // Two presses give the 30 minutes of pre-drying that the file name states; the single press
    // before the firing below gives 15.
    press(ui->widget_timerPreDry);
    press(ui->widget_timerPreDry);
    save(QStringLiteral("program_fixed_predrying30.png"));
    w.Slot_ShowChoosenProgram(w.GetProgramStore()->GetProgramByName(QStringLiteral("Zehn Segmente")));
    save(QStringLiteral("program_ten_segments.png"));

    // Delayed start at 07:30 the next day.
    w.Slot_ShowChoosenProgram(w.GetProgramStore()->GetProgramByName(QStringLiteral("Test")));
    press(ui->widget_timerPlayProg);
    // The timer popup is a top-level window, so it is searched for among all top-level widgets;
    // only a visible TimerPopup is filled.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* popup = qobject_cast<Popups::TimerPopup*>(top);
        if (!popup || !popup->isVisible())
            continue;
        // Day, month, year, hour and minute are paired by index with the fields below, giving
        // 01.02.2024 07:30, the day after the start-up date 20240131.
        const QStringList values{QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("2024"), QStringLiteral("07"),
                                 QStringLiteral("30")};
        const QStringList fields{QStringLiteral("lineEdit_day"), QStringLiteral("lineEdit_month"),
                                 QStringLiteral("lineEdit_year"), QStringLiteral("lineEdit_hour"),
                                 QStringLiteral("lineEdit_minute")};
        for (int i = 0; i < fields.size(); ++i)
            popup->findChild<QLineEdit*>(fields.at(i))->setText(values.at(i));
        popup->findChild<QPushButton*>(QStringLiteral("pushButton_ok"))->click();
    }
    save(QStringLiteral("program_delayed_start.png"));

    // A firing of the own program with 15 minutes of pre-drying.
    w.Slot_ShowChoosenProgram(w.GetProgramStore()->GetProgramByName(QStringLiteral("Test")));
    // One press of pre-drying (15 minutes) comes first, then the start. ResetRequest follows the
    // start request just as it follows every fed message.
    press(ui->widget_timerPreDry);
    press(ui->widget_playNewProg);
    furnace->ResetRequest();
    temperature(92);
    // hpinfo carries program name, time left, step and phase. Step "pre" is the pre-drying, and
    // temp==365 is 92 °C (365 − 273), matching the displays.
    feed({QStringLiteral("hpinfo==Test;262;pre;heat"), QStringLiteral("temp==365")});
    feed({QStringLiteral("hpinfo==Test;262;pre;heat"), QStringLiteral("esttime==13:22")});
    save(QStringLiteral("process_predrying.png"));

    temperature(1500);
    // Steps 1 and 2 heat, then step 2 holds; temp==1773 is the 1500 °C set on the displays.
    feed({QStringLiteral("hpinfo==Test;100;1;heat")});
    feed({QStringLiteral("hpinfo==Test;100;2;heat")});
    feed({QStringLiteral("hpinfo==Test;60;2;hold"), QStringLiteral("temp==1773")});
    save(QStringLiteral("process_hold.png"));

    temperature(800);
    // hpsuccess with an empty hpinfo ends the firing as completed; the failed run below uses
    // hpfailed the same way.
    feed({QStringLiteral("hpsuccess"), QStringLiteral("hpinfo==")});
    save(QStringLiteral("process_success.png"));

    // Another firing, stopped by the operator.
    w.Statemachine(P::page_MainMenu);
    temperature(400);
    feed({QStringLiteral("hpinfo==Kronen 1480;200;1;heat")});
    feed({QStringLiteral("hpinfo==Kronen 1480;180;1;heat")});
    // This is the operator's stop request; the furnace's empty hpinfo below then reports that no
    // program runs.
    w.SlotReqStopHeatfile(true);
    furnace->ResetRequest();
    feed({QStringLiteral("hpinfo==")});
    save(QStringLiteral("process_stopped.png"));

    // And one the furnace ends with a failure.
    w.Statemachine(P::page_MainMenu);
    feed({QStringLiteral("hpinfo==Speed 1550;60;2;heat")});
    feed({QStringLiteral("hpinfo==Speed 1550;55;2;heat")});
    feed({QStringLiteral("hpfailed"), QStringLiteral("hpinfo==")});
    save(QStringLiteral("process_failed.png"));

    // The exit status is 1 when any picture could not be written.
    return writer.failures() == 0 ? 0 : 1;
}
