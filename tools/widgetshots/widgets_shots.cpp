// Pictures of the touch widgets, the keyboard, the PIN pad and the error list.

#include "button.h"
#include "displayelement.h"
#include "displayelementicon.h"
#include "errorhandler.h"
#include "housestyle.h"
#include "iconbutton.h"
#include "keyboard.h"
#include "numpad.h"
#include "program.h"
#include "program_button.h"
#include "shotregistry.h"
#include "testdisplayelement.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

using namespace fenra::GlobalElements;
using widgetshots::Registrar;
using widgetshots::ShotOptions;

namespace {

// A transparent column or row that lays out sample widgets with room for shadows.
QWidget* column(const QList<QWidget*>& widgets, int spacing = 14)
{
    // The box has no parent; the layout reparents the given widgets into it, and the box is sized
    // to its hint because render falls back on the widget's own size.
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    for (QWidget* widget : widgets)
        layout->addWidget(widget);
    box->resize(box->sizeHint());
    return box;
}

// This is the same as column, laid out horizontally.
QWidget* row(const QList<QWidget*>& widgets, int spacing = 14)
{
    auto* box = new QWidget;
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    for (QWidget* widget : widgets)
        layout->addWidget(widget);
    box->resize(box->sizeHint());
    return box;
}

Button* textButton(const QString& text)
{
    // Button::SetText puts two blanks in front, so the text check measures them too.
    auto* button = new Button;
    button->SetText(text);
    return button;
}

// Sample programs for the list rows; they live as long as the tool.
Program* sampleProgram(const QString& name, bool favourite)
{
    return new Program(name, QStringLiteral("Zirkon"), SegmentMatrix{{10, 1450, 120}}, QStringLiteral("user"),
                       favourite);
}

ProgramButton* programRow(const QString& name, bool favourite)
{
    auto* button = new ProgramButton;
    button->SetText(name);
    button->SetButtonProgram(sampleProgram(name, favourite));
    button->SetFavChecked(favourite);
    // Every row gets the fixed 444x44 size of the list pages.
    button->resize(444, 44);
    return button;
}

Iconbutton* iconButton(const QString& icon)
{
    auto* button = new Iconbutton;
    button->SetupIconbutton(icon, icon);
    return button;
}

const Registrar buttonShot("button", [] { return textButton(QStringLiteral("Favoriten")); });

const Registrar buttonStatesShot("button_states", [] {
    Button* checked = textButton(QStringLiteral("Deutsch"));
    checked->SetCheckable(true);
    checked->SetChecked(true);
    Button* pressed = textButton(QStringLiteral("Einstellungen"));
    // setDown only paints the pressed state; unlike click it sends no clicked signal.
    pressed->GetPushButtonObject()->setDown(true);
    return row({textButton(QStringLiteral("Service")), checked, pressed});
});

// The longest labels the pages give their text buttons, at the form's size.
const Registrar buttonLabelsShot("button_labels", [] {
    QList<QWidget*> buttons;
    // The doubled ampersand makes the button show a single "&".
    for (const char* text : {"Programmoptionen", "Service Programme", "Meine Programme", "Temperatureinheit",
                             "Werkseinstellungen", "Tür öffnen/schließen", "QR Code erzeugen",
                             "Systemtest wiederholen", "Datum && Uhrzeit einstellen"})
        buttons << textButton(QString::fromUtf8(text));
    return column(buttons);
});

const Registrar iconbuttonShot("iconbutton", [] {
    Iconbutton* pressed = iconButton(QStringLiteral(":/Icons/back.png"));
    // The inner push button is looked up by its object name so that it can be held down.
    pressed->findChild<QPushButton*>(QStringLiteral("pushButton_icon"))->setDown(true);
    Iconbutton* checked = iconButton(QStringLiteral(":/Timer/timer.png"));
    checked->SetCheckable(true);
    checked->SetChecked(true);
    Iconbutton* disabled = iconButton(QStringLiteral(":/Play/Play.png"));
    disabled->Disable();
    // The last entry is an Iconbutton with no icon set up.
    return row({iconButton(QStringLiteral(":/Hintergrund/Hauptmenu.PNG")), iconButton(QStringLiteral(":/Icons/next.png")),
                pressed, checked, disabled, new Iconbutton});
});

const Registrar programButtonShot("program_button", [] {
    // As on the list pages: rows of 444 px, the newest program on top.
    QWidget* list = column({programRow(QStringLiteral("Zirkon Speed 1500"), false),
                            programRow(QStringLiteral("Meine_Programm-2024"), true),
                            programRow(QStringLiteral("WWWWWWWWWWWWWWWWWWWW"), true)},
                           0);
    // The column is first sized to its hint; then only the width is forced to 444, and the hint's
    // height is kept.
    list->resize(444, list->height());
    return list;
});

const Registrar programButtonPressedShot("program_button_pressed", [] {
    ProgramButton* button = programRow(QStringLiteral("Zirkon Speed 1500"), false);
    button->GetPushButtonObject()->setDown(true);
    return button;
});

const Registrar displayElementShot("displayelement", [] {
    QList<QWidget*> lines;
    for (const char* text : {"display element", "FP-2 Zirkon", "SN 20240131-0042", "HW 1.3", "R02E.1", "12345 h"}) {
        auto* line = new DisplayElement;
        // The first entry keeps the element's own default text; only the others get a text set.
        if (QLatin1String(text) != QLatin1String("display element"))
            line->SetText(QString::fromUtf8(text));
        lines << line;
    }
    return column(lines, 0);
});

const Registrar displayElementIconShot("displayelementicon", [] {
    auto* temperature = new DisplayElementIcon;
    temperature->SetupIconbutton(QStringLiteral(":/Play/temp.png"));
    temperature->SetText(QString::fromUtf8("1530 °C"));
    auto* material = new DisplayElementIcon;
    material->SetupIconbutton(QStringLiteral(":/Play/Gas.png"));
    material->SetText(QStringLiteral("Zirkon"));
    auto* time = new DisplayElementIcon;
    time->SetupIconbutton(QStringLiteral(":/Play/time.png"));
    time->SetText(QStringLiteral("14:35"));
    return column({temperature, material, time}, 4);
});

const Registrar testDisplayElementShot("testdisplayelement", [] {
    auto* door = new TestDisplayElement;
    door->SetText(QString::fromUtf8("Türmechanik"));
    door->SetIconResult(QStringLiteral("pass"));
    auto* heater = new TestDisplayElement;
    heater->SetText(QStringLiteral("Heizsystem"));
    heater->SetIconResult(QStringLiteral("fail"));
    auto* cooling = new TestDisplayElement;
    // The third element has no result icon set.
    cooling->SetText(QString::fromUtf8("Kühlsystem"));
    return column({door, heater, cooling}, 4);
});

QWidget* keyboardWithField(bool typeOne)
{
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* field = new QLineEdit;
    // The field takes at most 40 characters.
    field->setMaxLength(40);
    field->setFont(HouseStyle::buttonFont());
    field->setMinimumHeight(44);
    auto* keyboard = new Keyboard;
    keyboard->initializeKeyboard(field);
    // For the lowercase picture, insertLetter is called with "z" and then "i", and pushButton_K is
    // held down.
    if (typeOne) {
        keyboard->insertLetter(QStringLiteral("z"));
        keyboard->insertLetter(QStringLiteral("i"));
        keyboard->findChild<QPushButton*>(QStringLiteral("pushButton_K"))->setDown(true);
    }
    layout->addWidget(field);
    layout->addWidget(keyboard);
    // At 752 wide plus the default margin of 24 on each side, the backdrop comes to 800x348.
    box->resize(752, 300);
    return box;
}

const Registrar keyboardShot("keyboard", [] { return keyboardWithField(false); });
const Registrar keyboardLowerShot("keyboard_lowercase", [] { return keyboardWithField(true); });

// The PIN pad beside the field as the PIN page shows it.
QWidget* pinPage(int digits, bool pressed)
{
    auto* box = new QWidget;
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(24);
    auto* label = new QLabel(QStringLiteral("Service-PIN:"));
    label->setFont(HouseStyle::buttonFont());
    label->setStyleSheet(QStringLiteral("color: rgb(83, 88, 91);"));
    auto* field = new QLineEdit;
    field->setObjectName(QStringLiteral("lineEdit_servicePin"));
    // The PIN field takes at most 4 characters.
    field->setMaxLength(4);
    field->setAlignment(Qt::AlignCenter);
    field->setFont(HouseStyle::buttonFont());
    field->setFixedSize(120, 44);
    field->setStyleSheet(QStringLiteral("QLineEdit{color: rgb(83, 88, 91); border: 2px solid rgb(248, 167, 0);"
                                        " border-radius: 8px; background: white;}"));
    auto* pad = new NumPad;
    pad->initializeNumPad(field);
    // Real clicks on pushButton_pin_1 up to pushButton_pin_N enter digits through the pad; with 3
    // digits it clicks 1, 2 and 3.
    for (int i = 0; i < digits; ++i)
        pad->findChild<QPushButton*>(QStringLiteral("pushButton_pin_%1").arg(i + 1))->click();
    // pushButton_pin_5 is then held down without being clicked.
    if (pressed)
        pad->findChild<QPushButton*>(QStringLiteral("pushButton_pin_5"))->setDown(true);
    auto* fieldColumn = new QVBoxLayout;
    fieldColumn->addWidget(label);
    fieldColumn->addWidget(field);
    // The stretch keeps the label and the field at the top, level with the pad.
    fieldColumn->addStretch();
    layout->addLayout(fieldColumn);
    layout->addWidget(pad);
    box->resize(box->sizeHint());
    return box;
}

// A bare NumPad with no field attached.
const Registrar numpadShot("numpad", [] { return new NumPad; });
const Registrar numpadPageShot("numpad_entry", [] { return pinPage(3, true); });

const Registrar errorListShot("errorhandler", [] {
    auto* holder = new ErrorHandler;
    for (const char* code : {"I2051", "W104", "E12", "X123456"})
        holder->AddError(QString::fromLatin1(code));
    auto* box = new QWidget;
    holder->setParent(box);
    // The handler is kept hidden under the box, so its own view never appears; it is deleted with
    // the box.
    holder->hide();
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* symbol = new QPushButton;
    symbol->setObjectName(QStringLiteral("pushButton_info"));
    // At 58x44 the symbol sits exactly at the touch threshold, so reportButtons does not mark it
    // small.
    symbol->setFixedSize(58, 44);
    // The symbol shows the icon for the worst of the added errors, and the list shows the
    // handler's error text.
    symbol->setIcon(QIcon(ErrorHandler::SeverityIcon(holder->WorstErrorLevel())));
    symbol->setIconSize(QSize(40, 40));
    symbol->setStyleSheet(HouseStyle::flatImageStyle());
    auto* list = new QTextEdit;
    list->setObjectName(QStringLiteral("textEdit_test"));
    list->setPlainText(holder->GetErrorList());
    list->setFont(HouseStyle::buttonFont());
    list->setFixedSize(200, 130);
    layout->addWidget(symbol, 0, Qt::AlignTop);
    layout->addWidget(list);
    box->resize(box->sizeHint());
    return box;
});

} // namespace
