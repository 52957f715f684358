// Screenshot tour of the main window: builds the real window on a temporary
// device tree, feeds it the furnace's start-up data and a set of programs as the
// furnace would send them, and saves one picture per page (the 25 pages of the
// inner stack and the start-up, material-change and door-insulation screens).
//
//   tour OUTDIR [LANGUAGE_WORD]
//
// With a language word ("englischUS", "japanisch", ...) the furnace's "lang"
// message is sent first, and the pages show in that language. The translation
// files are taken from the build's translations folder (FURNACE_BINARY_DIR, or
// the build folder two levels above the program).
#include "mainwindow.h"
#include "button.h"
#include "message_handler.h"
#include "numpad.h"
#include "popupUSB.h"
#include "program_handler.h"
#include "shotkit.h"
#include "ui_mainwindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdio>

using namespace fenra;
using P = GlobalElements::Pageinterface;

namespace {
using shotkit::frame;

QString program(const QString& name, const QString& manufacturer, const QString& material, bool favourite,
                const QList<QList<int>>& rows)
{
    QString text = QStringLiteral("[metainfo];name=%1;manufacturer=%2;material=%3;favorite=%4;")
                       .arg(name, manufacturer, material, favourite ? "true" : "false");
    for (int i = 0; i < rows.size(); ++i)
        text += QStringLiteral("[%1];rate=%2;temp=%3;hold=%4;")
                    .arg(i + 1)
                    .arg(rows[i][0])
                    .arg(rows[i][1] + 273)
                    .arg(rows[i][2] * 60);
    return QStringLiteral("heatfile==") + text;
}

const char* const kPageNames[] = {
    "00_StartUp",       "01_DeviceData",    "02_Selftest",     "03_MainMenu",          "04_MyHitlist",
    "05_Progs",         "06_Settings",      "07_Service",      "08_ServicePIN",        "09_Lists",
    "10_MyProgs",       "11_FixProgs",      "12_LangSelect",   "13_UnitSelect",        "14_DateTime",
    "15_DeviceData2",   "16_NewProg",       "17_playProg",     "18_processProg",       "19_ServiceProgs",
    "20_FailureList",   "21_DisplayOptions", "22_DisplayManufacturer", "23_DisplayMaterial", "24_USB"};

// The built .qm files: FURNACE_BINARY_DIR/translations, else <build>/translations
// with the program in <build>/tools/tour.
QString builtTranslations()
{
    const QString binary = qEnvironmentVariable("FURNACE_BINARY_DIR");
    if (!binary.isEmpty())
        return binary + "/translations";
    return QDir(QCoreApplication::applicationDirPath() + "/../../translations").absolutePath();
}
} // namespace

int main(int argc, char** argv)
{
    shotkit::useOffscreenByDefault();
    QApplication app(argc, argv);
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: tour OUTDIR [LANGUAGE_WORD]\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    const QString language = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    QDir().mkpath(out);

    const shotkit::PanelRoot root;
    if (!language.isEmpty()) {
        const QDir built(builtTranslations());
        const QStringList files = built.entryList({"translation_*.qm"}, QDir::Files);
        if (files.isEmpty()) {
            std::fprintf(stderr, "tour: no translation files in %s\n", qPrintable(built.path()));
            return 1;
        }
        for (const QString& file : files)
            QFile::copy(built.filePath(file), root.path() + "/home/pi/Downloads/translations/" + file);
    }

    Mainwindow::MainWindow w;
    w.resize(800, 480);
    w.show();
    auto* handler = w.GetMessageHandler();
    auto shoot = [&](const QString& name) {
        QApplication::processEvents();
        QTest::qWait(30);
        w.grab().save(out + "/" + name + ".png");
    };

    if (!language.isEmpty())
        handler->HandleMessage(frame({"lang==" + language}));
    shoot("outer_1_StartUpScreen");

    handler->HandleMessage(frame({"name==Sinterofen ZS 1600", "serialno==SZ-20240117", "hwver==2.1",
                                  "swver==3.4.7", "date==20261213", "time==0930", "temp==298", "maxrate==60",
                                  "code==4711"}));
    const QStringList programs{
        program("Standard 1450", "Musterkeramik", "Zirkon", false, {{10, 900, 0}, {5, 1450, 120}, {20, 800, 0}}),
        program("Speed 1500", "Musterkeramik", "Zirkon", true, {{35, 1200, 0}, {15, 1500, 25}, {40, 900, 0}}),
        program("Kronen 1480", "Beispieldental", "Zirkon", false, {{10, 1200, 0}, {5, 1480, 90}, {15, 900, 0}}),
        program("Multilayer 1450", "Probezirkon", "Zirkon ML", false, {{25, 800, 0}, {8, 1450, 60}, {25, 1000, 0}}),
        program("Reinigungsbrand", "service", "Zirkon", false, {{20, 1000, 30}}),
        program("Kalibrierung 1200", "service", "Zirkon", false, {{15, 600, 10}, {10, 1200, 20}}),
        program("Test", "user", "Zirkon", true, {{10, 900, 5}, {20, 1500, 120}}),
        program("Schnell 1450", "user", "Zirkon", false, {{30, 1450, 30}}),
        program("Argon Brand", "user", "Argon", false, {{10, 1000, 10}, {5, 1350, 60}, {20, 600, 0}})};
    for (const QString& p : programs)
        handler->HandleMessage(frame({p}));
    handler->HandleMessage(frame({"ophours==1234"}));
    handler->HandleMessage(frame({"hfcount==9", "temp==318"}));
    shoot(QString::fromLatin1("01_DeviceData")); // the start-up sequence shows it once

    for (int page = 0; page <= int(P::page_USB); ++page) {
        const auto p = static_cast<P::en_pages>(page);
        if (p == P::page_playProg || p == P::page_processProg) {
            w.Slot_ShowChoosenProgram(w.GetProgramStore()->GetProgramByName("Test"), p);
            if (p == P::page_processProg) {
                handler->HandleMessage(frame({"doorclosed", "temp==1173"}));
                handler->HandleMessage(frame({"hpinfo==Test;96;2;heat"}));
            }
        } else if (p == P::page_DeviceData) {
            continue;
        } else if (p == P::page_FailureList) {
            // Failures of all three severities (the code's length gives the severity).
            handler->HandleMessage(frame({"error==101,2204,30512"}));
            w.Statemachine(p);
        } else {
            w.Statemachine(p);
        }
        shoot(QString::fromLatin1(kPageNames[page]));
    }

    // A finished self-test that failed: the lines show their results and the page
    // offers a repeat and the way out.
    w.Statemachine(P::page_Selftest);
    handler->HandleMessage(frame({"stdoor==pass", "stheater==pass", "stcooling==fail", "st==fail"}));
    shoot(QStringLiteral("02_Selftest_finished"));

    // The failures reported above, as the main menu shows them when the operator
    // leaves the self-test page, and as a firing shows them.
    QTest::mouseClick(w.GetForm()->widget_exitSelftest->findChild<QPushButton*>(), Qt::LeftButton);
    shoot(QStringLiteral("03_MainMenu_failures"));
    w.Slot_ShowChoosenProgram(w.GetProgramStore()->GetProgramByName("Speed 1500"), P::page_processProg);
    handler->HandleMessage(frame({"hpinfo==Speed 1500;40;2;hold", "error==2204"}));
    shoot(QStringLiteral("18_processProg_failure"));

    // A firing with its time left and step, and the page after the furnace's
    // report that no program runs any more.
    handler->HandleMessage(frame({"reseterror==101,2204,30512,2204"}));
    w.Statemachine(P::page_MainMenu);
    handler->HandleMessage(frame({"hpinfo==Test;75;2;hold"}));
    handler->HandleMessage(frame({"hpinfo==Test;74;2;hold"}));
    shoot(QStringLiteral("18_processProg_progress"));
    handler->HandleMessage(frame({"hpinfo=="}));
    shoot(QStringLiteral("18_processProg_ended"));

    // An outline chart drawn where a segment chart was.
    handler->HandleMessage(frame({"hpsuccess", "hpinfo=="}));
    w.Slot_ShowChoosenProgram(w.GetProgramStore()->GetProgramByName("Test"), P::page_playProg);
    w.Slot_ShowChoosenProgram(w.GetProgramStore()->GetProgramByName("Standard 1450"), P::page_playProg);
    shoot(QStringLiteral("17_playProg_outline_after_segments"));

    // The program page after a firing of another program shows the program of
    // its header: curve, material and end time.
    w.Slot_ShowChoosenProgram(w.GetProgramStore()->GetProgramByName("Argon Brand"), P::page_playProg);
    w.Statemachine(P::page_MainMenu);
    handler->HandleMessage(frame({"hpinfo==Kronen 1480;20;3;hold"}));
    handler->HandleMessage(frame({"hpsuccess", "hpinfo=="}));
    w.SlotBackButtonClicked();
    shoot(QStringLiteral("17_playProg_after_other_firing"));

    // The editor in °F: rates in °F per minute, temperatures in °F.
    handler->HandleMessage(frame({"unit==f"}));
    w.Slot_ShowChoosenProgram(w.GetProgramStore()->GetProgramByName("Test"), P::page_playProg);
    w.Statemachine(P::page_ChangeProg);
    shoot(QStringLiteral("16_NewProg_fahrenheit"));
    w.SlotExitButtonClicked();
    handler->HandleMessage(frame({"unit==c"}));

    // The PIN page as the furnace opens it, three digits typed on its pad.
    handler->HandleMessage(frame({"guistate==8"}));
    for (const char* digit : {"4", "7", "1"})
        QTest::mouseClick(w.GetForm()->widget_numpad->findChild<QPushButton*>(QStringLiteral("pushButton_pin_")
                                                                            + QLatin1String(digit)),
                          Qt::LeftButton);
    shoot(QStringLiteral("08_ServicePIN_entry"));

    // The stick pulled while the own programs are saved: the popup over the main
    // menu says so and offers OK.
    handler->HandleMessage(frame({"usb==plugged"}));
    QTimer::singleShot(50, &w, [&] {
        handler->HandleMessage(frame({"usb==unplugged"}));
        shoot(QStringLiteral("24_USB_unplugged"));
        auto* popup = w.findChild<Popups::PopupUSB*>();
        if (!popup)
            return;
        if (auto* ok = popup->findChild<QPushButton*>(QStringLiteral("widget_processUSBInfoOK")))
            QTest::mouseClick(ok, Qt::LeftButton);
        popup->close(); // never left waiting
    });
    QTest::mouseClick(w.GetForm()->widget_USBMenuSaveMyProgs->GetPushButtonObject(), Qt::LeftButton);

    w.GetForm()->stackedWidget_main->setCurrentIndex(2);
    w.GetForm()->page_MatChange->setStyleSheet("background: url(:/Material/Argon.jpg);");
    shoot("outer_2_MatChange");
    w.GetForm()->stackedWidget_main->setCurrentIndex(3);
    w.GetForm()->page_DoorIso->setStyleSheet("background: url(:/Tuerisolation/TuerisoZirkon.jpg);");
    shoot("outer_3_DoorIso");
    std::printf("tour: %d pictures in %s\n", int(QDir(out).entryList({"*.png"}).size()), qPrintable(out));
    return 0;
}
