#include "history/historycommand.h"

#include <atomic>

namespace Mivo {
namespace History {

namespace {
// Process-wide serial; 0 never names a command.
std::atomic<uint32_t> nextCommandId{1};
} // namespace

HistoryCommand::HistoryCommand(HistorySet* set) : set(set), id(nextCommandId.fetch_add(1)) {}

HistoryCommand::~HistoryCommand() = default;

uint32_t HistoryCommand::PeekNextId()
{
    return nextCommandId.load();
}

} // namespace History
} // namespace Mivo
