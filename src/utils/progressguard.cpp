/*
 * Pushes the final value of a reporting scope to its Progress, from the destructor or on request.
 */
#include "utils/progressguard.h"

#include "utils/progress.h"

namespace Mivo {
namespace Utils {

ProgressGuard::~ProgressGuard()
{
    ReleaseProgressGuard(*this);
}

void ReleaseProgressGuard(const ProgressGuard& guard)
{
    if (guard.progress)
        guard.progress->SetValue(guard.finalValue);
}

} // namespace Utils
} // namespace Mivo
