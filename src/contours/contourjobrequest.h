#pragma once
// One run of the contour job as the scene's segmentation operations start it: the title
// and the modes going in, the ok flag, the failure texts and the failed teeth coming out.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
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
    // How each jaw's faces wind ([0] lower, [1] upper: -1 inwards, +1 outwards, 0 unknown).
    // Going in, a run that closes the teeth takes it from the cut that ran before it; coming
    // out, a run that cut holds what its cut found from the whole jaw.
    int jawWinding[2] = {0, 0};

    bool ok = false;
    // The names of the teeth whose cut failed, and their indices, in the order of failure.
    std::vector<std::wstring> errors;
    std::vector<int> failedTeeth;
    // What to mend, per refused tooth where the job knows it (see GeometryJobContour).
    std::vector<std::wstring> reasons;
    // Per jaw whose rest folds through itself where its scan already did, after a cut that
    // held: the jaw (0 lower, 1 upper) and the teeth its fault lies at (see GeometryJobContour).
    std::vector<std::pair<int, std::vector<int32_t>>> restFaults;

    // Runs the job behind the scene's Progress; the result is the job's ok flag.
    bool Run(Geometry& scene);

    // Tests only: runs the function in place of the job (it fills the result fields); an
    // empty function brings the job back.
    using Runner = std::function<void(Geometry& scene, ContourJobRequest& request)>;
    static void SetRunnerForTests(Runner runner);
};

} // namespace Geometry
} // namespace Mivo
