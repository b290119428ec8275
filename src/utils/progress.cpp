/*
 * Provides the base behaviour for running a job and tracking its advance; ExecuteJob and Step go
 * through the virtual Execute and SetValue, so overrides take part.
 */
#include "utils/progress.h"

#include "utils/log.h"
#include "utils/threadjob.h"

namespace Mivo {
namespace Utils {

Progress::Progress() = default;

Progress::~Progress() = default;

void Progress::ExecuteJob(ThreadJob* newJob)
{
    job = newJob;
    if (job)
        Execute(job->GetTitle());
}

void Progress::Execute(const std::wstring& /*title*/)
{
    if (job)
        job->DoThreadJob();
}

void Progress::SetRange(int32_t minimum, int32_t newMaximum)
{
    value = minimum;
    maximum = newMaximum;
}

void Progress::SetValue(int32_t v)
{
    // As unsigned, -1 becomes 4294967295, so this single test also catches negative values.
    if (static_cast<uint32_t>(v) > static_cast<uint32_t>(maximum)) {
        Log("Progress::SetValue out of range %d from %d", v, maximum);
        return;
    }
    if (v > value)
        value = v;
}

void Progress::Step()
{
    SetValue(value + 1);
}

} // namespace Utils
} // namespace Mivo
