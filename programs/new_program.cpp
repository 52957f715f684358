#include "new_program.h"

#include "housestyle.h"
#include "popupOverrideProg.h"
#include "popupQuitProgram.h"
#include "program_handler.h"
#include "table_row.h"
#include "ui_new_program.h"

#include <QLabel>
#include <QShowEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>

#include <algorithm>

namespace fenra {
namespace GlobalElements {

namespace {
// Why a save stays on the name page.
const char* const noticeProtected =
    QT_TRANSLATE_NOOP("fenra::GlobalElements::NewProgram",
                      "Feste Programme und Serviceprogramme können nicht überschrieben werden. Bitte einen anderen Namen wählen.");
const char* const noticeRefused =
    QT_TRANSLATE_NOOP("fenra::GlobalElements::NewProgram",
                      "Das Programm wurde nicht gespeichert: dieser Name ist bereits vergeben.");
} // namespace

NewProgram::NewProgram(QWidget* parent)
    : QWidget(parent)
    , matrix(std::make_unique<SegmentMatrix>())
    , saveTitle(QT_TR_NOOP("Programm sichern"))
{
    // The editor's widgets (table, number pad, keyboard, preview) are built when
    // it is first shown or first asked for: most of the time the panel runs
    // without the editor ever being opened, and building it costs start-up.
    setMinimumSize(800, 420);
}

Ui::NewProgram* NewProgram::Form()
{
    if (!ui)
        Build();
    return ui;
}

void NewProgram::showEvent(QShowEvent* event)
{
    if (!ui) {
        Build();
        // Widgets made inside a visible widget wait to be shown.
        for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (!child->isWindow() && !child->testAttribute(Qt::WA_WState_ExplicitShowHide))
                child->show();
    }
    QWidget::showEvent(event);
}

void NewProgram::Build()
{
    ui = new Ui::NewProgram;
    ui->setupUi(this);

    rows.append(ui->widget_tableRow1);
    ui->widget_tableRow1->SetNumber(1);
    ui->widget_tableRow1->SetMaxRate(maxHeatRate);
    ui->widget_tableRow1->SetBackgroundVisible(true);
    if (fahrenheit)
        ui->widget_tableRow1->SetFahrenheit(true);

    // The number pad is one block: only its outer corners are rounded.
    using namespace HouseStyle;
    const QList<QPushButton*> keys = ui->widget_numPad->findChildren<QPushButton*>();
    for (QPushButton* key : keys) {
        key->setStyleSheet(pinKeyStyle(0));
        applyStandardShadow(key);
    }
    ui->pushButton_table_1->setStyleSheet(pinKeyStyle(TopLeft));
    ui->pushButton_table_3->setStyleSheet(pinKeyStyle(TopRight));
    ui->pushButton_table_enter->setStyleSheet(pinKeyStyle(BottomLeft | BottomRight));

    const QString back = QStringLiteral(":/Icons/back.png");
    const QString mainMenu = QStringLiteral(":/Hintergrund/Hauptmenu.PNG");
    const QString next = QStringLiteral(":/Icons/next.png");
    ui->widget_backNewProg->SetupIconbutton(back, back);
    ui->widget_backChartNewProg->SetupIconbutton(back, back);
    ui->widget_exitNewProg->SetupIconbutton(mainMenu, mainMenu);
    ui->widget_exitChartNewProg->SetupIconbutton(mainMenu, mainMenu);
    ui->widget_fwdNewProg->SetupIconbutton(next, next);
    ui->widget_backSaveNewProg->SetupIconbutton(back, back);
    ui->label_saveNotice->hide();

    ui->widget_saveProgButton->SetText(tr(saveTitle));
    ui->widget_keyboard->initializeKeyboard(ui->lineEdit_saveName);

    connect(ui->widget_backNewProg, &Iconbutton::Signal_ButtonClicked, this, &NewProgram::CheckNewProgram);
    connect(ui->widget_exitNewProg, &Iconbutton::Signal_ButtonClicked, this, &NewProgram::CheckNewProgram);
    connect(ui->widget_exitChartNewProg, &Iconbutton::Signal_ButtonClicked, this, &NewProgram::CheckNewProgram);
    connect(ui->widget_fwdNewProg, &Iconbutton::Signal_ButtonClicked, this, &NewProgram::SlotCreateChart);
    connect(ui->widget_backChartNewProg, &Iconbutton::Signal_ButtonClicked, this,
            &NewProgram::SlotBackToTableContent);
    connect(ui->widget_saveProgButton, &Button::SignalButtonClicked, this, &NewProgram::SlotSaveProg);
    connect(ui->widget_backSaveNewProg, &Iconbutton::Signal_ButtonClicked, this, &NewProgram::SlotBackToChart);
    connect(ui->lineEdit_saveName, &QLineEdit::returnPressed, this, &NewProgram::SlotCheckOverride);
    connect(ui->widget_keyboard, &Keyboard::SignalReturn, this, &NewProgram::SlotCheckOverride);

    ShowPage(TablePage);
    Q_EMIT SignalFormBuilt();
}

NewProgram::~NewProgram()
{
    // Questions created without an owner are the editor's to delete.
    for (QDialog* popup : {static_cast<QDialog*>(quitToMenu.data()), static_cast<QDialog*>(quitToList.data()),
                           static_cast<QDialog*>(overrideQuestion.data())}) {
        if (popup && !popup->parent())
            delete popup;
    }
    delete ui;
}

void NewProgram::Init(QWidget* parent)
{
    if (hasQuestions)
        return; // the questions have one owner
    hasQuestions = true;
    questionOwner = parent;
}

// The questions are built when first asked (each costs the panel's start-up),
// on the owner given to Init; without Init there are none.
Popups::PopupQuitProgram* NewProgram::QuitQuestion(bool toMainMenu)
{
    if (!hasQuestions)
        return nullptr;
    QPointer<Popups::PopupQuitProgram>& question = toMainMenu ? quitToMenu : quitToList;
    if (!question) {
        question = new Popups::PopupQuitProgram(questionOwner);
        connect(question, &Popups::PopupQuitProgram::SignalQuitProgram, this, &NewProgram::SlotDeleteTableContent);
    }
    return question;
}

Popups::PopupOverrideProg* NewProgram::OverrideQuestion()
{
    if (!hasQuestions)
        return nullptr;
    if (!overrideQuestion) {
        overrideQuestion = new Popups::PopupOverrideProg(questionOwner);
        connect(overrideQuestion, &Popups::PopupOverrideProg::SignalOverrideProgram, this,
                &NewProgram::SlotCheckOverridePopup);
    }
    return overrideQuestion;
}

void NewProgram::SetSelectedMaterial(const QString& material)
{
    ShowPage(TablePage);
    selectedMaterial = material;
}

void NewProgram::SetMaxHeatRate(unsigned int rate)
{
    maxHeatRate = rate;
    // Every row present takes the new limit (normally only the first one exists).
    for (TableRow* row : qAsConst(rows))
        row->SetMaxRate(rate);
}

void NewProgram::SetUnitToFahrenheit(bool f)
{
    // The furnace repeats its unit; only a change empties the table, whose
    // values would otherwise be read in the wrong unit.
    if (f == fahrenheit)
        return;
    fahrenheit = f;
    for (TableRow* row : qAsConst(rows))
        row->SetFahrenheit(f);
}

void NewProgram::ResetName()
{
    if (ui)
        ui->lineEdit_saveName->clear();
    newProgram = false;
}

void NewProgram::ChangeProgram(Program* program, bool inProcess)
{
    ShowPage(TablePage);
    changing = true;
    changeInProcess = inProcess;
    if (!program) {
        openedName.clear();
        return;
    }
    openedName = program->GetName();
    // A change the furnace called the operator away from comes back as typed.
    const bool resume = !keptName.isEmpty() && keptName == openedName;
    keptName.clear();
    if (resume) {
        Form()->lineEdit_saveName->setText(openedName);
        Form()->widget_showMaterial->SetText(selectedMaterial);
        return;
    }

    // The program is loaded into a table of one empty row, whatever was left in it;
    // a program longer than the usual ten rows keeps every segment.
    ClearTable();
    rowLimit = std::max(maximumRows, int(program->GetMatrix()->size()));
    Form()->lineEdit_saveName->setText(openedName);
    Form()->widget_showMaterial->SetText(selectedMaterial);

    const SegmentMatrix* segments = program->GetMatrix();
    for (int i = 0; i < segments->size(); ++i) {
        const SegmentRow& segment = segments->at(i);
        const quint32 rate = segment.value(0);
        const quint32 temperature = segment.value(1);
        const quint32 hold = segment.value(2);
        if (i == 0) {
            TableRow* first = rows.first();
            first->SetRate(RateShown(rate));
            first->SetTemp(ToFahrenheit(temperature));
            first->SetTime(hold);
            first->SetBackgroundVisible(true);
        } else {
            AddRow(rate, temperature, hold);
        }
    }
}

void NewProgram::Translate()
{
    if (quitToMenu)
        quitToMenu->Translate();
    if (quitToList)
        quitToList->Translate();
    if (overrideQuestion)
        overrideQuestion->Translate();
    // Not built yet: the form takes the language when it is built.
    if (!ui)
        return;
    ui->retranslateUi(this);
    ui->widget_saveProgButton->SetText(tr(saveTitle));
    if (noticeSource)
        ui->label_saveNotice->setText(tr(noticeSource));
}

quint32 NewProgram::ToFahrenheit(quint32 celsius) const
{
    return fahrenheit ? Units::EditorToFahrenheit(celsius) : celsius;
}

quint32 NewProgram::ToCelcius(quint32 value) const { return fahrenheit ? Units::EditorToCelsius(value) : value; }

quint32 NewProgram::RateShown(quint32 celsiusPerMinute) const
{
    return fahrenheit ? Units::RateToFahrenheit(celsiusPerMinute) : celsiusPerMinute;
}

quint32 NewProgram::RateTyped(quint32 shown) const { return fahrenheit ? Units::RateToCelsius(shown) : shown; }

int NewProgram::CurrentPage() const { return ui ? ui->stackedWidget->currentIndex() : int(TablePage); }

QString NewProgram::GetName() const { return ui ? ui->lineEdit_saveName->text() : QString(); }

QString NewProgram::GetNotice() const
{
    return !ui || ui->label_saveNotice->isHidden() ? QString() : ui->label_saveNotice->text();
}

// A notice belongs to the page it was shown on.
void NewProgram::ShowPage(StackPage page)
{
    Form()->stackedWidget->setCurrentIndex(page);
    noticeSource = nullptr;
    Form()->label_saveNotice->clear();
    Form()->label_saveNotice->hide();
}

void NewProgram::ShowNotice(const char* source)
{
    ShowPage(SavePage);
    noticeSource = source;
    Form()->label_saveNotice->setText(tr(source));
    Form()->label_saveNotice->show();
}

void NewProgram::CloseQuestions()
{
    for (QDialog* question : std::initializer_list<QDialog*>{quitToMenu.data(), quitToList.data(), overrideQuestion.data()})
        if (question && question->isVisible())
            question->reject();
}

void NewProgram::EndChange()
{
    const bool wasChange = changing;
    changing = false;
    changeInProcess = false;
    replaceConfirmed = false;
    openedName.clear();
    if (!wasChange)
        return; // a new program the furnace called the operator away from stays as typed
    if (!keptName.isEmpty()) {
        ShowPage(TablePage);
        return; // so does a change, until the program is opened again
    }
    ClearTable();
    Form()->lineEdit_saveName->clear();
    ShowPage(TablePage);
}

// ---- Number pad ----------------------------------------------------------------

// The table field that had the focus last, focused again; null if there is none.
QLineEdit* NewProgram::FocusedField() const
{
    auto* field = qobject_cast<QLineEdit*>(ui->scrollAreaWidgetContents->focusWidget());
    if (field)
        field->setFocus();
    return field;
}

void NewProgram::TypeDigit(QChar digit)
{
    QLineEdit* field = FocusedField();
    if (!field)
        return;
    // A field that shows its empty value takes the digit in its place.
    if (TableRow::ShowsEmptyValue(field)) {
        TableRow::SetTyped(field, QString(digit));
        return;
    }
    const QString text = field->text();
    if (text == QLatin1String("0")) {
        if (digit != QLatin1Char('0'))
            field->setText(QString(digit));
        return;
    }
    field->setText(text + digit); // the field cuts what exceeds its length
}

void NewProgram::on_pushButton_table_1_clicked() { TypeDigit(QLatin1Char('1')); }
void NewProgram::on_pushButton_table_2_clicked() { TypeDigit(QLatin1Char('2')); }
void NewProgram::on_pushButton_table_3_clicked() { TypeDigit(QLatin1Char('3')); }
void NewProgram::on_pushButton_table_4_clicked() { TypeDigit(QLatin1Char('4')); }
void NewProgram::on_pushButton_table_5_clicked() { TypeDigit(QLatin1Char('5')); }
void NewProgram::on_pushButton_table_6_clicked() { TypeDigit(QLatin1Char('6')); }
void NewProgram::on_pushButton_table_7_clicked() { TypeDigit(QLatin1Char('7')); }
void NewProgram::on_pushButton_table_8_clicked() { TypeDigit(QLatin1Char('8')); }
void NewProgram::on_pushButton_table_9_clicked() { TypeDigit(QLatin1Char('9')); }
void NewProgram::on_pushButton_table_0_clicked() { TypeDigit(QLatin1Char('0')); }

// Values are whole numbers; the comma key has no function.
void NewProgram::on_pushButton_table_com_clicked() { FocusedField(); }

void NewProgram::on_pushButton_table_clr_clicked()
{
    QLineEdit* field = FocusedField();
    if (!field)
        return;
    QString text = field->text();
    if (text == QLatin1String("0"))
        return;
    if (text.size() == 1) {
        field->setText(QStringLiteral("0"));
        return;
    }
    text.chop(1);
    field->setText(text);
}

void NewProgram::on_pushButton_table_enter_clicked()
{
    FocusedField();
    AddRow(0, 0, 0);
}

// ---- Table -----------------------------------------------------------------------

void NewProgram::AddRow(quint32 rate, quint32 temperature, quint32 hold)
{
    if (rows.size() >= rowLimit)
        return;
    auto* row = new TableRow(Form()->scrollAreaWidgetContents);
    row->SetNumber(rows.size() + 1);
    row->SetMaxRate(maxHeatRate);
    row->SetFahrenheit(fahrenheit);
    row->setMinimumSize(Form()->widget_tableRow1->minimumSize());
    row->setMaximumSize(Form()->widget_tableRow1->maximumSize());
    Form()->verticalLayout_table->insertWidget(rows.size(), row, 0, Qt::AlignLeft);
    if (rate == 0 && temperature == 0 && hold == 0) {
        row->ResetRow(); // an empty row shows the empty values, which typing replaces
    } else {
        row->SetRate(RateShown(rate));
        row->SetTemp(ToFahrenheit(temperature));
        row->SetTime(hold);
    }
    row->SetBackgroundVisible(true);
    row->show();
    rows.append(row);

    // Bring the new row into view once the table has been laid out again.
    QPointer<TableRow> added(row);
    QTimer::singleShot(0, this, [this, added] {
        if (added)
            Form()->scrollArea->ensureWidgetVisible(added);
    });
}

void NewProgram::ReadTableContent()
{
    matrix->clear();
    for (const TableRow* row : qAsConst(rows)) {
        const quint32 rate = RateTyped(row->GetRate());
        // A row without a rate is empty and the following segments move up,
        // unless it holds: then it is a hold at the temperature reached (as the
        // furnace sends such segments), and dropping it would lose the hold.
        if (rate == 0 && (row->GetTime() == 0 || matrix->isEmpty()))
            continue;
        quint32 temperature = ToCelcius(row->GetTemp());
        if (rate == 0 && temperature == 0)
            temperature = matrix->last().value(1); // a hold with no temperature typed: where the last segment ended
        if (temperature <= minimumTemperature)
            temperature = minimumTemperature;
        matrix->append(SegmentRow{rate, temperature, row->GetTime()});
    }
    Form()->widget_showMaterial->SetText(selectedMaterial);
}

bool NewProgram::CheckMatrix() const
{
    if (matrix->isEmpty())
        return false;
    // The first segment heats; a later one without a rate holds.
    if (matrix->first().value(0) == 0)
        return false;
    for (const SegmentRow& row : qAsConst(*matrix)) {
        if (row.value(0) == 0 && row.value(2) == 0)
            return false;
    }
    return true;
}

// Back to one empty row.
void NewProgram::ClearTable()
{
    rowLimit = maximumRows;
    while (rows.size() > 1) {
        TableRow* row = rows.takeLast();
        row->ResetRow();
        Form()->verticalLayout_table->removeWidget(row);
        row->Destroy();
    }
    if (!rows.isEmpty())
        rows.first()->ResetRow();
}

void NewProgram::SlotDeleteTableContent()
{
    ClearTable();
    QObject* origin = sender();
    if (origin && origin == quitToMenu) {
        Q_EMIT SignalExitNewProg();
        newProgram = false;
    } else if (origin && origin == quitToList) {
        Q_EMIT SignalBackToProgs();
        newProgram = false;
    }
}

// ---- Preview and save ------------------------------------------------------------

void NewProgram::SlotCreateChart()
{
    ReadTableContent();
    if (!CheckMatrix())
        return; // nothing to draw: the table stays
    Form()->widget_chart->CreateChart(matrix.get(), false, fahrenheit);
    if (changeInProcess) {
        // The running program is sent at once, under the name it has.
        SlotSendProgToSave();
        changeInProcess = false;
    } else {
        ShowPage(ChartPage);
    }
}

void NewProgram::SlotBackToTableContent() { ShowPage(TablePage); }

// Back from the name page: the preview again, with the name kept.
void NewProgram::SlotBackToChart() { ShowPage(ChartPage); }

void NewProgram::SlotSaveProg(Pageinterface::en_pages)
{
    newProgram = false;
    ShowPage(SavePage);
}

// A name that is taken is never saved without a question: a fixed or service
// program cannot be replaced at all, an own program only after a yes.
void NewProgram::SlotCheckOverride()
{
    const QString name = GetName();
    if (name.isEmpty())
        return;
    replaceConfirmed = false;
    bool taken = changing && name == openedName;
    if (programStore) {
        const Program* existing = programStore->GetProgramByName(name);
        if (existing && existing->GetManufacturer() != manufacturer) {
            ShowNotice(noticeProtected);
            return;
        }
        taken = existing != nullptr;
    }
    if (taken) {
        if (Popups::PopupOverrideProg* question = OverrideQuestion())
            question->exec();
        return;
    }
    SlotSendProgToSave();
}

void NewProgram::SlotCheckOverridePopup(bool override)
{
    if (override) {
        replaceConfirmed = true;
        SlotSendProgToSave();
    } else {
        ShowPage(ChartPage);
    }
}

void NewProgram::SlotSendProgToSave()
{
    const QString name = GetName();
    if (name.isEmpty())
        return;
    // Only a previewed table reaches this point; a matrix without segments is never sent.
    if (!CheckMatrix())
        return;
    // The running program being changed replaces itself; any other replacement
    // needs the operator's yes.
    const bool replace = replaceConfirmed || (changeInProcess && changing && name == openedName);
    replaceConfirmed = false;
    auto* program = new Program(name, selectedMaterial, *matrix, manufacturer, false);
    if (programStore) {
        // The store takes the program or says why not; a refused one is still the
        // editor's, and the operator keeps the name.
        const auto result = programStore->SaveProgram(program, replace);
        if (result != ProgramHandler::ProgramHandler::SaveResult::Saved) {
            delete program;
            ShowNotice(result == ProgramHandler::ProgramHandler::SaveResult::Protected ? noticeProtected
                                                                                     : noticeRefused);
            return;
        }
    }
    // With a store: the program it now holds; without one the signal hands it over.
    Q_EMIT SignalSaveNewProg(program);
    ClearTable();
    Form()->lineEdit_saveName->clear();
}

void NewProgram::SlotSetNewProgram()
{
    // A kept change is not the start of a new program.
    if (!keptName.isEmpty()) {
        keptName.clear();
        ClearTable();
        Form()->lineEdit_saveName->clear();
    }
    newProgram = true;
}

void NewProgram::KeepChange()
{
    if (changing && !openedName.isEmpty())
        keptName = openedName;
}

// Back and main-menu buttons: a new program that has not reached the save page
// is only discarded after the operator confirms.
void NewProgram::CheckNewProgram()
{
    const QObject* origin = sender();
    const bool toMainMenu = origin == Form()->widget_exitNewProg || origin == Form()->widget_exitChartNewProg;
    if (!newProgram) {
        ClearTable();
        if (toMainMenu)
            Q_EMIT SignalExitNewProg();
        else
            Q_EMIT SignalBackToProgs();
        return;
    }
    if (Popups::PopupQuitProgram* question = QuitQuestion(toMainMenu))
        question->exec();
}

} // namespace GlobalElements
} // namespace fenra
