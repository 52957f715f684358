/*
 * MessageHandler's update members: InitializeUpdater and CloseUpdater switch updateMode on and
 * off, and DecodeDataBlocks and ApplyFileData always report false.
 */
#include "message_handler.h"

namespace fenra {
namespace Communication {

// Update transfer (to be completed with the USB menu).
void MessageHandler::InitializeUpdater(const QString&) { updateMode = true; }
void MessageHandler::HandleUpdate(const QString&) {}
bool MessageHandler::DecodeDataBlocks(const QString&, QByteArray&, int&) { return false; }
bool MessageHandler::ApplyFileData(const QString&, const QByteArray&, int, int, bool) { return false; }
// Removing checks and consumes in one step: this returns true only the first time an awaited block
// arrives, and a second copy finds it gone and gets false.
bool MessageHandler::IsBlockExpected(int blockNumber) { return awaitedBlocks.remove(blockNumber); }
void MessageHandler::ResendUpdateBlock(int) {}
void MessageHandler::BulkApplyStoredBlocks() {}
void MessageHandler::CloseUpdater() { updateMode = false; }
void MessageHandler::ResetUpdateState() {}
void MessageHandler::Slot_UpdateProcess_Output() {}
void MessageHandler::Slot_UpdateProcess_Error() {}
void MessageHandler::SlotStartUpdate() {}

} // namespace Communication
} // namespace fenra
