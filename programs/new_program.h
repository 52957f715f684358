#pragma once

#include "pageinterface.h"
#include "program.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

class QLineEdit;

#include <memory>

namespace Ui {
class NewProgram;
}

namespace fenra {
namespace ProgramHandler {
class ProgramHandler;
}
namespace Popups {
class PopupOverrideProg;
class PopupQuitProgram;
} // namespace Popups

namespace GlobalElements {

class TableRow;

// The program editor: a table of up to ten segments typed on a number pad, a
// preview of the firing curve and the name entry with the on-screen keyboard.
//
// Pages of the form's stack: 0 the table, 1 the preview, 2 the name. The editor
// only builds a Program and hands it to the program store
// (ProgramHandler::SaveProgram, which says whether it took it and why not); the
// store sends it to the furnace and opens its page. SignalSaveNewProg then names
// the saved program; without a store it hands the program over.
//
// In Fahrenheit the table shows temperatures in °F (editor conversions, rounding,
// offset included) and rates in °F per minute (factor 9/5, no offset); the
// matrix is always °C.
//
// With the program store given (SetProgramStore) a save under the name of a
// stored program is never sent without the override question, a fixed or
// service program is never replaced, and a save the store refuses stays on the
// name page with a notice saying why (the program is deleted, not leaked).
class NewProgram : public QWidget
{
    Q_OBJECT
public:
    enum StackPage { TablePage = 0, ChartPage = 1, SavePage = 2 };

    explicit NewProgram(QWidget* parent = nullptr);
    ~NewProgram() override;

    // Gives the quit and override questions their owner (the main window); they
    // are built when first asked.
    void Init(QWidget* parent);
    // The store the editor's saves go to; asked which names are taken.
    void SetProgramStore(ProgramHandler::ProgramHandler* store) { programStore = store; }
    // Ends a change completely: the change marks go and the table and the name of
    // the program opened for change are emptied (unless the change is kept).
    void EndChange();
    // The furnace calls the operator away in the middle of a change (a firing
    // starts): the table stays as typed, and opening the same program for
    // change again brings it back instead of the stored program.
    void KeepChange();
    // The program whose change is kept ("" when none).
    QString GetKeptName() const { return keptName; }
    void SetSelectedMaterial(const QString& material);
    void SetUnitToFahrenheit(bool fahrenheit);
    // Clears the name field and the new-program mark.
    void ResetName();
    // Loads an existing program into the table for a change; inProcess marks the
    // program that is running now, which is sent as soon as the preview is asked for.
    void ChangeProgram(Program* program, bool changeInProcess);
    void Translate();

    // Appends a row with the given °C values; refused once the table is full.
    void AddRow(quint32 rate, quint32 temperature, quint32 hold);
    // Turns the table into the matrix: rows without a rate are left out and
    // temperatures are at least 50 °C.
    void ReadTableContent();
    // The matrix has at least one row and every row a rate.
    bool CheckMatrix() const;

    // Editor conversions; the identity in Celsius.
    quint32 ToFahrenheit(quint32 celsius) const;
    quint32 ToCelcius(quint32 value) const;

    // State, for the main window and the tests.
    int RowCount() const { return rows.size(); }
    TableRow* Row(int index) const { return rows.value(index); }
    const SegmentMatrix* GetMatrix() const { return matrix.get(); }
    int CurrentPage() const;
    bool IsNewProgram() const { return newProgram; }
    bool IsChanging() const { return changing; }
    bool IsChangeInProcess() const { return changeInProcess; }
    QString GetOpenedName() const { return openedName; }
    QString GetSelectedMaterial() const { return selectedMaterial; }
    quint32 GetMaxHeatRate() const { return maxHeatRate; }
    bool IsFahrenheit() const { return fahrenheit; }
    QString GetName() const;
    // Closes an open quit or replace question as if cancelled.
    void CloseQuestions();
    // The notice shown on the name page ("" when there is none).
    QString GetNotice() const;
    int RowLimit() const { return rowLimit; }

    static constexpr quint32 minimumTemperature = 50; // °C

Q_SIGNALS:
    void SignalSaveNewProg(fenra::GlobalElements::Program* program);
    void SignalBackToProgs();
    void SignalExitNewProg();
    // The editor's widgets have just been built (they are built on first use).
    void SignalFormBuilt();

public Q_SLOTS:
    void SlotSetNewProgram();
    void SetMaxHeatRate(unsigned int rate);

    void on_pushButton_table_1_clicked();
    void on_pushButton_table_2_clicked();
    void on_pushButton_table_3_clicked();
    void on_pushButton_table_4_clicked();
    void on_pushButton_table_5_clicked();
    void on_pushButton_table_6_clicked();
    void on_pushButton_table_7_clicked();
    void on_pushButton_table_8_clicked();
    void on_pushButton_table_9_clicked();
    void on_pushButton_table_0_clicked();
    void on_pushButton_table_com_clicked();
    void on_pushButton_table_clr_clicked();
    void on_pushButton_table_enter_clicked();

    void SlotDeleteTableContent();
    void SlotCreateChart();
    void SlotBackToTableContent();
    void SlotBackToChart();
    void SlotSaveProg(fenra::GlobalElements::Pageinterface::en_pages page);
    void SlotSendProgToSave();
    void SlotCheckOverride();
    void SlotCheckOverridePopup(bool override);

private Q_SLOTS:
    void CheckNewProgram();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The form, built on first use.
    Ui::NewProgram* Form();
    void Build();
    QLineEdit* FocusedField() const;
    void TypeDigit(QChar digit);
    void ClearTable();
    void ShowPage(StackPage page);
    void ShowNotice(const char* source);
    quint32 RateShown(quint32 celsiusPerMinute) const;
    quint32 RateTyped(quint32 shown) const;

    Ui::NewProgram* ui = nullptr;
    const int maximumRows = 10;
    // Rows the table takes now: ten, or every segment of a longer program opened
    // for change (none is ever cut).
    int rowLimit = maximumRows;
    QList<TableRow*> rows;
    std::unique_ptr<SegmentMatrix> matrix;
    QString selectedMaterial;
    const QString manufacturer = QStringLiteral("user");
    quint32 maxHeatRate = 120;
    bool changeInProcess = false;
    bool changing = false;
    QString openedName;
    QString keptName;
    bool newProgram = false;
    bool fahrenheit = false;
    // The operator answered the override question with yes for the name typed.
    bool replaceConfirmed = false;
    ProgramHandler::ProgramHandler* programStore = nullptr;
    const char* noticeSource = nullptr;
    const char* const saveTitle;
    // Built on first use, owned by the owner given to Init (deleted here only
    // when there was none).
    Popups::PopupQuitProgram* QuitQuestion(bool toMainMenu);
    Popups::PopupOverrideProg* OverrideQuestion();
    bool hasQuestions = false;
    QPointer<QWidget> questionOwner;
    QPointer<Popups::PopupQuitProgram> quitToMenu;
    QPointer<Popups::PopupQuitProgram> quitToList;
    QPointer<Popups::PopupOverrideProg> overrideQuestion;
};

} // namespace GlobalElements
} // namespace fenra
