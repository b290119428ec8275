#pragma once
// A long operation on the meshes of one scene, packaged with its parameters and results.
// The same job runs on the main window's worker thread behind the progress dialog, or on
// the calling thread when no Progress is given; Run returns after the work has ended in
// both cases, so the caller reads the results on the next line.
//
// Calling protocol: build the concrete job with the scene as owner, set its parameters,
// Run it with the scene's Progress (null for silent and nested runs) and the translated
// title, read IsOk where the job uses it and its result fields, record the change and
// notify, destroy the job. Jobs are destroyed as their concrete class.
#include "utils/threadjob.h"

#include <string>

namespace Mivo {
namespace Utils {
class Progress;
}
namespace Geometry {

class Geometry;

class GeometryJob : public Utils::ThreadJob
{
public:
    explicit GeometryJob(Geometry* owner);

    // Stores the Progress and the title (unless it is the job's own), then runs the work
    // through the Progress, or here without one. A job that never ran (the worker could
    // not be started) ends with its ok flag cleared.
    void Run(Utils::Progress* progress, const std::wstring& title);
    bool IsOk() const { return ok; }
    Geometry* GetOwner() const { return owner; }
    Utils::Progress* GetProgress() const { return progress; }

protected:
    Geometry* owner;
    Utils::Progress* progress = nullptr;
    bool ok = true;
};

} // namespace Geometry
} // namespace Mivo
