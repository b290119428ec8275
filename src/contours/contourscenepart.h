#pragma once

// The tooth contours' part of the scene: tool mode 23's contour points picked on the jaws, the
// press on a contour point and its drag along the meshes, the Tab key that walks the contour
// teeth, and the deletion of the scene's contour maps with the scene. It holds the
// segmentation's steps as the panels, jobs and keys call them, the launchers of the contour
// job, and the drawing of the contours and the active tooth's axis.

#include "geometry/scenepart.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Mivo {
namespace History {
class HistorySet;
}
namespace Contours {

class ToothContour;
struct WorkFace;
struct WorkVertex;

class ContourScenePart : public Geometry::ScenePart
{
public:
    explicit ContourScenePart(Geometry::Geometry& scene) : Geometry::ScenePart(scene) {}
    ~ContourScenePart() override;

    // Tool mode 23: a point of the current tooth's contour, on an object of that tooth's jaw.
    bool AddToothContourPoint(const Math::GeometryObjectPoint& point);
    // The point of the tooth contours under the pointer while the teeth are not cut yet (x, y
    // in device units, view the view's full matrix); begin: a press, which takes the point for
    // its drag, or inserts or removes a point in tool modes 19 and 20.
    bool PickToothContourPoint(float x, float y, const Math::Matrix& view, bool begin, int* dragKind);
    // A drag while the set-up panel is open moves the held contour point along the meshes of
    // the type range.
    void MoveToothContourPoint(float x, float y, const Math::Matrix& view, int firstType, int lastType);
    // Deletes every contour of a map of the scene's and empties it.
    static void DeleteToothContours(std::map<int32_t, ToothContour*>& contours);

    bool OwnsToolMode(int mode) const override;
    bool IsToolModeReady(int mode) const override;
    bool AddToolPoint(int mode, const Math::GeometryObjectPoint& point) override;
    bool PickEditPoint(float x, float y, const Math::Matrix& view, bool begin,
                       Geometry::SceneElementGrab* grab) override;
    bool DragPointOnMeshes(float x, float y, const Math::Matrix& view, int firstType, int lastType) override;
    bool TakeKey(Geometry::SceneKey key) override;
    void Clear() override;

    // --- The segmentation's steps (segmentationforwards.cpp): the names the panels, jobs and
    // keys call, each handing the call to the contours' scene code (segmentationscene.h, which
    // says what they do) ---
    int SetSegmentationStage(int stage, History::HistorySet* set);
    void PrepareContourTeethOrder();
    void SetToothContourMode(int tooth, History::HistorySet* set);
    void SetSegmentationStep(int step, History::HistorySet* set);
    void SetActiveTooth(int index, History::HistorySet* set);
    void SetOrientation(int kind);
    bool RecreateToothContours(History::HistorySet* set, bool commit);
    bool ToothSegmentation(std::wstring& errorText, History::HistorySet* set);
    void StartSemiAutomaticSetup(int upperLibrary, int lowerLibrary);
    void StartAddingContourPoints();
    void StartRemovingContourPoints();
    bool CancelContourPointMode();
    bool AnalyseModel();
    void AcceptContours(History::HistorySet* set);
    void ReturnToContourEditing(History::HistorySet* set);
    void CancelTeethCutting(History::HistorySet* set);
    void RestoreContoursBeforeContouring(History::HistorySet* set);
    void RestoreAcceptedContours(History::HistorySet* set);
    void SavePreCutObjects();
    // Empties the active tooth's contour, one undo step (toothcontourscene.cpp).
    void RemoveToothContour();
    // Copies every jaw model of one jaw (1 upper, else lower) into the working arrays
    // (geometryjawworkmesh.cpp).
    void PrepareJawWorkMesh(int jaw, std::vector<WorkFace>& faces, std::vector<WorkVertex>& vertices) const;

    // --- Launchers of the contour job (contourjoblaunchers.cpp) ---
    // Each builds its job, runs it behind the scene's Progress (on this thread without one),
    // then records, inserts and notifies here. Refusals are shown through the scene jobs'
    // warningMessageSink.
    // Cuts the jaws into teeth along the contours; on failure errorText holds every error
    // of the job followed by one blank, failedTeeth the tooth indices that failed.
    bool SegmentTeeth(History::HistorySet* set, std::wstring& errorText, std::vector<int>& failedTeeth);
    // Contours of all teeth; the contours before the run are kept for
    // RestoreContoursBeforeContouring. Stage 2 afterwards.
    bool CreateContours(History::HistorySet* set);
    void FindContours(History::HistorySet* set);
    // The contour of the active tooth from its picked points (at least 4); false only when
    // the job ran and failed.
    bool CreateToothContour();
    // Cones on the cut teeth by the contour job; on failure the job's errors and teeth.
    bool AddCones(History::HistorySet* set, std::wstring& errorText, std::vector<unsigned>& failedTeeth);

    // --- Drawing (toothcontourscene.cpp) ---
    // The contour points, the active tooth's axis and the tooth contours, into the current GL
    // context (the views' draw of the scene).
    void OGLRenderContourPoints();
    void OGLRenderActiveToothAxis();
    void OGLRenderToothContours();
};

// The contours' part of the scene; null for a scene made without it.
ContourScenePart* ScenePartOf(Geometry::Geometry& scene);
// The same for the scenes of the program, which every scene is (RegisterSceneParts adds the
// part to each); a scene without it is a fault of the program and stops it.
ContourScenePart& PartOf(Geometry::Geometry& scene);
const ContourScenePart& PartOf(const Geometry::Geometry& scene);
// The same through a pointer of the scene, plain or shared (the studies hold their scenes so).
template <class Pointer> auto PartOf(const Pointer& scene) -> decltype(PartOf(*scene))
{
    return PartOf(*scene);
}

} // namespace Contours
} // namespace Mivo
