#include "message_handler.h"

#include "program.h"

namespace fenra {
namespace Communication {

// Program transfer from the furnace (filled in with the program store).
void MessageHandler::HandleRecvHeatfile(const QString&) {}
void MessageHandler::HeatfileLineParser(const QString&, int, GlobalElements::Program*) {}
void MessageHandler::CleanMatrix(SegmentMatrix& matrix)
{
    while (matrix.size() > 1 && (matrix.last().isEmpty() || matrix.last().first() == 0))
        matrix.removeLast();
}

} // namespace Communication
} // namespace fenra
