#pragma once

#include "program.h"

#include <QString>

namespace fenra {
namespace GlobalElements {

// The transfer text of a program, as the panel and the furnace exchange it: one
// line of ";"-separated lines, a "[metainfo]" section with name, manufacturer,
// material and favourite flag, then one numbered section "[k]" per segment with
// rate (°C/min), temp (kelvin) and hold (seconds). Writing and reading live here
// side by side, so that a change to the format is one file.
namespace ProgramText {

// The program's text without its keyword ("heatfile==" or "hpchange==").
QString Write(const Program& program);

// A new program read from a text; the caller owns it. Lines that have nowhere to
// go are logged and ignored, garbled numbers read as 0.
Program* Read(const QString& text);

// Applies one field line (key=value) of section `section` (-1 before the first
// header, 0 for "[metainfo]") to the program.
void ApplyLine(const QString& line, int section, Program* program);

// Removes trailing empty segment rows: no rate, no hold and no target above the
// lowest (what every temperature below 323 K reads as). A row without a rate
// that holds or has a target is a hold at that temperature, as the furnace sends
// such segments, and stays. The first row always stays.
void CleanMatrix(SegmentMatrix& matrix);

} // namespace ProgramText
} // namespace GlobalElements
} // namespace fenra
