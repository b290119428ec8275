#pragma once
// The contour job: builds tooth contours from picked points (or from the teeth's brackets)
// on the worker thread, recording every change into one history set so that the whole run
// is undone in one step. A failed run is rolled back silently.
#include "geometry/geometryjob/geometryjob.h"

#include <cstdint>
#include <map>
#include <string>
#include <unordered_set>
#include <vector>

namespace Mivo {
namespace Contours {
class GeometryObjectHelperData;
}
namespace History {
class HistorySet;
}
namespace Math {
class MeshTopology;
}
namespace Geometry {

class GeometryObject;

class GeometryJobContour : public GeometryJob
{
public:
    explicit GeometryJobContour(Geometry* owner);
    ~GeometryJobContour() override;

    // Without a set the job makes its own, and pushes it onto the history after success
    // when commit is set; a given set stays the caller's.
    void SetParams(bool searchContours, bool clipTeeth, bool addCones, bool manualContour, bool checkBrackets,
                   bool useBrackets, bool contourAllTeeth, History::HistorySet* set, bool commit);
    void DoThreadJob() override;

    // --- Building one tooth's contour (geometryjobcontour.cpp) ---
    // Builds the contour of one tooth (-1: the scene's active tooth) from its points;
    // true when it is finished afterwards.
    bool CreateToothContour(History::HistorySet* set, int toothIndex);
    // Adds to the region the faces round the paths found since the search data of the
    // object were last emptied, where they left the region (those vertices of the paths and
    // two rings round them).
    void ExtendRegionAlongPath(Geometry& scene, int32_t typeCode, std::vector<int32_t>& region);
    // The teeth named by restFaults refused: each one's name, number and what to mend added
    // to errors, failedTeeth and reasons (once per tooth), except where the jaw's scan
    // (jawModels, [0] lower, [1] upper, as the cut found them) cuts into itself within a few
    // millimetres of the tooth's contour: those stay in restFaults. True when any was refused.
    bool RefuseTeethAtRestFaults(const std::vector<const GeometryObject*> jawModels[2]);
    // --- end of building one tooth's contour ---

    // --- Cutting the jaws into teeth (geometryjobcontourclip.cpp) ---
    bool ClipTeethByTeethContour(History::HistorySet* set);
    bool ClipUpperJawByTeethContour(History::HistorySet* set, GeometryObject** remainder,
                                    std::vector<GeometryObject*>& teeth);
    bool ClipLowerJawByTeethContour(History::HistorySet* set, GeometryObject** remainder,
                                    std::vector<GeometryObject*>& teeth);
    void UpdateMeasurements(int32_t lowerCode, int32_t upperCode, History::HistorySet* set);
    // Evens out the cut border of every tooth this run's clipping made; always false.
    bool SmoothToothBorders();
    // The seeds and every vertex within rings edges of one of them.
    static std::unordered_set<int32_t> GrowVertexRings(const Math::MeshTopology& topology, int rings,
                                                       const std::vector<int32_t>& seeds);
    // --- end of cutting the jaws into teeth ---

    // --- Closing the cut teeth with cones (geometryjobcontourcones.cpp) ---
    bool AddCones(History::HistorySet* set);
    bool AddConesToUpperTeeth(History::HistorySet* set);
    bool AddConesToLowerTeeth(History::HistorySet* set);
    bool CreateUpperSubObjectCliped(History::HistorySet* set);
    bool CreateLowerSubObjectCliped(History::HistorySet* set);
    // --- end of closing the cut teeth with cones ---

    bool bSetGiven = false;
    bool bCommit = false;
    bool bClipTeeth = false;
    bool bAddCones = false;
    bool bSearchContours = false;
    bool bManualContour = false;
    bool bCheckBrackets = false;
    bool bUseBrackets = false;
    bool bContourAllTeeth = false;
    History::HistorySet* pSet = nullptr;
    std::vector<std::wstring> errors;
    std::vector<int> failedTeeth;
    // Per refused tooth, in the order of failedTeeth, what the user should mend (empty where
    // no more is known than the tooth).
    std::vector<std::wstring> reasons;
    // Where the fill of a jaw's rest still folds through the gum after the cut: the jaw
    // ([0] lower, [1] upper as in jawWinding) and the teeth whose holes it lies at. The run
    // then fails with those teeth refused, but for teeth where the scan itself cuts into
    // itself: those stay here, the teeth cut, the fold told apart (RefuseTeethAtRestFaults).
    struct RestFault
    {
        int jaw;
        std::vector<int32_t> teeth;
    };
    std::vector<RestFault> restFaults;
    // Search data per mesh object (by type code), shared by all teeth of a run.
    std::map<int32_t, Contours::GeometryObjectHelperData*> pathData;
    // The tooth objects this run's clipping put into the scene (held by the scene).
    std::vector<GeometryObject*> clippedTeeth;
    // How each jaw's faces wind, as this run's cut found it from the whole jaw before cutting
    // it ([0] lower, [1] upper): -1 inwards, +1 outwards, 0 when unknown. A run that only
    // closes the teeth is handed it from the cut's run. The closing of the teeth takes it
    // from here; the rest alone, once its crowns are gone, can be too flat to tell.
    int jawWinding[2] = {0, 0};
    // The teeth the cones closed in this run, with the volume of each cut crown (closed by
    // a cap over its border), checked before the run counts as done.
    struct ClosedToothRecord
    {
        int32_t tooth;
        GeometryObject* object;
        double crownVolume;
    };
    std::vector<ClosedToothRecord> closedTeeth;

private:
    void Step();
};

} // namespace Geometry
} // namespace Mivo
