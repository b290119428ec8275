#pragma once

#include <cstdint>

namespace Mivo {
namespace History {

// While non-zero, the owner holds back its own change notifications (a command is
// exchanging its state and will notify itself when done).
class HistoryUpdateCounter
{
public:
    HistoryUpdateCounter() = default;
    ~HistoryUpdateCounter() = default;

    void Increment() { ++updateCounter; }
    void Decrement() { --updateCounter; }
    int32_t GetUpdateCounter() const { return updateCounter; }
    bool IsUpdating() const { return updateCounter != 0; }

protected:
    int32_t updateCounter = 0;
};

} // namespace History
} // namespace Mivo
