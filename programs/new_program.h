#pragma once

#include "pageinterface.h"
#include "program.h"

#include <QWidget>

namespace fenra {
namespace GlobalElements {

// The program editor: a table of up to ten segments, a preview curve and the
// name entry. (Its table, preview and save pages are being built; this is the
// interface the main window works with.)
class NewProgram : public QWidget
{
    Q_OBJECT
public:
    explicit NewProgram(QWidget* parent = nullptr);
    ~NewProgram() override;

    void Init(QWidget* parent);
    void SetSelectedMaterial(const QString& material);
    void SetUnitToFahrenheit(bool fahrenheit);
    void ResetName();
    void ChangeProgram(Program* program, bool changeInProcess);
    void Translate();

Q_SIGNALS:
    void SignalSaveNewProg(fenra::GlobalElements::Program* program);
    void SignalBackToProgs();
    void SignalExitNewProg();

public Q_SLOTS:
    void SlotSetNewProgram();
    void SetMaxHeatRate(unsigned int rate);

private:
    QString selectedMaterial;
    quint32 maxHeatRate = 120;
    bool fahrenheit = false;
    bool newProgram = false;
};

} // namespace GlobalElements
} // namespace fenra
