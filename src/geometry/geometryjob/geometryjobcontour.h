#pragma once
// The contour job: builds tooth contours from picked points (or from the teeth's brackets)
// on the worker thread, recording every change into one history set so that the whole run
// is undone in one step. A failed run is rolled back silently.
#include "geometry/geometryjob/geometryjob.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Mivo {
namespace Contours {
class GeometryObjectHelperData;
}
namespace History {
class HistorySet;
}
namespace Geometry {

class GeometryJobContour : public GeometryJob
{
public:
    explicit GeometryJobContour(Geometry* owner);
    ~GeometryJobContour() override;

    // Without a set the job makes its own, and pushes it onto the history after success
    // when commit is set; a given set stays the caller's.
    void SetParams(bool manualContour, bool useBrackets, bool contourAllTeeth, History::HistorySet* set,
                   bool commit);
    void DoThreadJob() override;

    // Builds the contour of one tooth (-1: the scene's active tooth) from its points;
    // true when it is finished afterwards.
    bool CreateToothContour(History::HistorySet* set, int toothIndex);

    bool bSetGiven = false;
    bool bCommit = false;
    bool bManualContour = false;
    bool bUseBrackets = false;
    bool bContourAllTeeth = false;
    History::HistorySet* pSet = nullptr;
    std::vector<std::wstring> errors;
    std::vector<int> failedTeeth;
    // Search data per mesh object (by type code), shared by all teeth of a run.
    std::map<int32_t, Contours::GeometryObjectHelperData*> pathData;

private:
    void Step();
};

} // namespace Geometry
} // namespace Mivo
