#pragma once
// One run of the contour job as the scene's segmentation operations start it: the title
// and the modes going in, the ok flag, the failure texts and the failed teeth coming out.
#include <functional>
#include <string>
#include <vector>

namespace Mivo {
namespace History {
class HistorySet;
}
namespace Geometry {

class Geometry;

struct ContourJobRequest
{
    std::wstring title;
    bool searchContours = false;
    bool clipTeeth = false;
    bool addCones = false;
    bool manualContour = false;
    bool checkBrackets = false;
    bool useBrackets = false;
    bool contourAllTeeth = false;
    // Null: the job records into a set of its own (pushed after success when commit is set).
    History::HistorySet* set = nullptr;
    bool commit = false;

    bool ok = false;
    // The names of the teeth whose cut failed, and their indices, in the order of failure.
    std::vector<std::wstring> errors;
    std::vector<int> failedTeeth;

    // Runs the job behind the scene's Progress; the result is the job's ok flag.
    bool Run(Geometry& scene);

    // Tests only: runs the function in place of the job (it fills the result fields); an
    // empty function brings the job back.
    using Runner = std::function<void(Geometry& scene, ContourJobRequest& request)>;
    static void SetRunnerForTests(Runner runner);
};

} // namespace Geometry
} // namespace Mivo
