#include "message_handler.h"

#include "programtext.h"

namespace fenra {
namespace Communication {

// One "heatfile" item: the program transfer text of one program (read by
// GlobalElements::ProgramText, beside the program record).
void MessageHandler::HandleRecvHeatfile(const QString& text)
{
    GlobalElements::Program* program = GlobalElements::ProgramText::Read(text);

    // The store takes the program over; the favourite state follows separately.
    Q_EMIT SignalHeatfileReceived(program);
    Q_EMIT SignalSetProgToFav(program->IsFav(), program);
}

void MessageHandler::HeatfileLineParser(const QString& line, int section, GlobalElements::Program* program)
{
    GlobalElements::ProgramText::ApplyLine(line, section, program);
}

void MessageHandler::CleanMatrix(SegmentMatrix& matrix)
{
    GlobalElements::ProgramText::CleanMatrix(matrix);
}

} // namespace Communication
} // namespace fenra
