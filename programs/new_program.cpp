#include "new_program.h"

namespace fenra {
namespace GlobalElements {

NewProgram::NewProgram(QWidget* parent) : QWidget(parent) {}
NewProgram::~NewProgram() = default;

void NewProgram::Init(QWidget*) {}
void NewProgram::SetSelectedMaterial(const QString& material) { selectedMaterial = material; }
void NewProgram::SetUnitToFahrenheit(bool f) { fahrenheit = f; }
void NewProgram::ResetName() { newProgram = false; }
void NewProgram::ChangeProgram(Program*, bool) {}
void NewProgram::Translate() {}
void NewProgram::SlotSetNewProgram() { newProgram = true; }
void NewProgram::SetMaxHeatRate(unsigned int rate) { maxHeatRate = rate; }

} // namespace GlobalElements
} // namespace fenra
