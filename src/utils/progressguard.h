#pragma once
// Ends a progress report: built on the stack at the start of a reporting scope, it sets
// the Progress (when there is one) to the final value when the scope ends, on the normal
// path and when an exception leaves the scope, so a display always reaches its end.
#include <cstdint>

namespace Mivo {
namespace Utils {

class Progress;

struct ProgressGuard
{
    Progress* progress; // may be null
    int32_t finalValue;

    ProgressGuard(Progress* p, int32_t final) : progress(p), finalValue(final) {}
    ~ProgressGuard();
    ProgressGuard(const ProgressGuard&) = delete;
    ProgressGuard& operator=(const ProgressGuard&) = delete;
};

// Sets the guard's Progress to its final value; nothing without a Progress.
void ReleaseProgressGuard(const ProgressGuard& guard);

} // namespace Utils
} // namespace Mivo
