#include "geometry/geometryjob/geometryjob.h"

#include "utils/progress.h"

namespace Mivo {
namespace Geometry {

namespace {

// Handed to the Progress in the job's place, so that Run learns whether the worker
// actually ran the work.
class RunRecorder : public Utils::ThreadJob
{
public:
    explicit RunRecorder(Utils::ThreadJob* job_) : job(job_) { SetTitle(job->GetTitle()); }
    void DoThreadJob() override
    {
        ran = true;
        job->DoThreadJob();
    }
    Utils::ThreadJob* job;
    bool ran = false;
};

} // namespace

GeometryJob::GeometryJob(Geometry* owner_) : owner(owner_) {}

void GeometryJob::Run(Utils::Progress* sink, const std::wstring& text)
{
    progress = sink;
    if (&text != &title)
        title = text;
    if (!progress) {
        DoThreadJob();
        return;
    }
    RunRecorder recorder(this);
    progress->ExecuteJob(&recorder);
    // The Progress keeps no pointer to a job that has ended.
    progress->ExecuteJob(nullptr);
    // A worker that could not be started is a failure, not a success with no work.
    if (!recorder.ran)
        ok = false;
}

} // namespace Geometry
} // namespace Mivo
