#pragma once

#include "geometry/geometry.h"
#include "geometry/scenedeclarations.h"
#include "geometry/scenefiles.h"

namespace Mivo {
namespace Geometry {

// Members of the scene for the background operations (occlusion and collision maps, best
// occlusion, wafer, optimising), the job launchers, surgery cuts and the scene commands.
// Geometry inherits this class; the code of its members reaches the rest of the scene through
// Self().
class SceneJobs : public SceneComponent
{
    friend class Geometry;

public:
    using SceneComponent::SceneComponent;

    // --- Attachments and scene commands (geometryscenecommands.cpp) ---
    // Places a loaded attachment on the tooth from the tooth's bracket; false (nothing
    // added) when the tooth has no bracket.
    bool CreateAttachment(GeometryObject* tooth, GeometryObject* attachment);
    // Translation distance and cosine of the rotation of an object between two set-up steps.
    void GetStepMovement(GeometryObject* object, int32_t fromStep, int32_t toStep, float& distance,
                         float& cosine);
    void CalculateStepMovements(GeometryObject* object);
    bool HasLowerTeethMovementInStep(const int& step) const;
    void NextSetupStep();
    void NudgeLowerJaw();
    // --- end of attachments and scene commands ---

    // --- Surgery points, cutting lines and hidden objects (geometrysurgery.cpp) ---
    // Each of the four starters and cancellers is one undo step (a scene snapshot).
    // Picking the cutting line (tool mode 1): every picked list and the drill-guide record
    // emptied first.
    void StartPickingPoints();
    // The cutting line emptied, tool mode 0.
    void CancelPickingPoints();
    // Nothing when no points are picked and the tool mode is 0; else every picked list and
    // the drill-guide record emptied and tool mode 0.
    void CancelDrillGuide();
    // Picking the line that splits an object (tool mode 6).
    void StartSplitObject();
    // Cuts the selected object or group along the picked line (the outline cut). False
    // without a point, when the line folds back across its closing chord outside the span
    // between its first and last point (the scene is left as it is), or when the cut fails.
    bool CutBySurgeryPoints(bool outside);
    // With at most two cutting-line points: leaves the line tool (one undo step).
    void FinishCuttingLine();
    // Every hidden ungrouped object removed, one undo step for all.
    void RemoveHiddenObjects();
    // The side of the last surgery cut the user asked for (the "outside" buttons).
    bool IsSurgeryCutOutside() const { return surgeryCutOutside; }

private:
    bool surgeryCutOutside = false;
    // The outline and side of the surgery cut that runs now, read by the cut job: a plane
    // cut brings its own outline (empty: the picked line), the outside cut of an outline
    // keeps what lies inside it. Set only for the length of one cut.
    std::vector<Math::Point> surgeryCutOutline;
    bool surgeryCutKeepInside = false;

public:
    // --- end of surgery points, cutting lines and hidden objects ---

    // --- Background operations, occlusion and collision maps, small shells ---
    // Switches the occlusion map (mode 1) on or off as an undo step, into set when one is
    // given (the caller then commits and notifies).
    void CalculateOcclusion(bool on, History::HistorySet* set);
    // The same for the collision map (mode 2), always its own undo step.
    void CalculateCollisions(bool on);
    // Switches the occlusion map that follows every movement on or off, one undo step.
    void AutomaticallyUpdateOcclusion(bool on);
    // Around an off-screen report picture: the occlusion map shown, then as it was.
    void BeginOcclusionSnapshot();
    void EndOcclusionSnapshot();
    // Recomputes the occlusion map only for the objects in changedObjects.
    void UpdateOcclusionOfChangedObjects();
    // The bodies run by the scene's job (pending operations 0, 3 and 4).
    bool ThreadCreateWafer();
    void ThreadCalculateOcclusion();

public:
    // --- Best-occlusion search (geometrybestocclusion.cpp) ---
    // The body of pending operation 2: tries every placement of the stored search on one
    // worker per core and applies the best one as one undo step. A search of more than
    // FindBestOcclusionParameters::kMaximumTrials trials runs nothing and changes nothing.
    void ThreadFindBestOcclusion();
    // One trial, on a worker thread: the record's vertex lists, score and valid flag.
    void SingleStepFindBestOcclusion(BestOcclusionCandidate* record);
    // Signed distances within 1.2 mm (normal threshold 0.3) between the vertices of an
    // upper and a lower object, kept as minima in the moving objects' lists; a fixed
    // object is read from the search's cache of world positions.
    void CalculateTrialDistances(GeometryObject* a, const Math::Matrix& matrixA,
                                 std::vector<BestOcclusionVertex>& listA, GeometryObject* b,
                                 const Math::Matrix& matrixB, std::vector<BestOcclusionVertex>& listB);
    void CalculateTrialDistancesOfFirst(GeometryObject* a, const Math::Matrix& matrixA,
                                        std::vector<BestOcclusionVertex>& listA, GeometryObject* b);
    void CalculateTrialDistancesOfSecond(GeometryObject* a, GeometryObject* b, const Math::Matrix& matrixB,
                                         std::vector<BestOcclusionVertex>& listB);
    FindBestOcclusionParameters findBestOcclusionParameters;
    // Worker threads the last search started (0 when it was refused or had no target).
    int32_t bestOcclusionWorkersStarted = 0;
    // Tests only: the worker count (0: one per core) and a look at every harvested trial.
    static void SetBestOcclusionWorkerCountForTests(int count);
    static void
    SetBestOcclusionTrialObserverForTests(std::function<void(const BestOcclusionCandidate&)> observer);
    // The fixed objects' world positions, normals and reach cells while a search runs.
    struct TrialCache;
    TrialCache* trialCache = nullptr;
    // --- end of best-occlusion search ---
public:
    void ThreadCalculateCollisions();
    // Takes the wafer outline (three points or more) through the scene's job: the outline is
    // consumed and the object list put in order, one undo step. No wafer mesh is built.
    // False, with nothing changed, for a shorter outline.
    bool CreateWafer(int32_t flags, const std::wstring& name);
    int32_t waferFlags = 0;
    std::wstring waferName;
    // The wafer record (geometrywafer.cpp): the heights over the maxilla and the mandible
    // and the outline picked in the views. The scene has a wafer once the outline holds
    // three points.
    float waferMaxillaHeight = 0.0f;
    float waferMandibleHeight = 0.0f;
    std::vector<Math::Point> waferOutline;
    bool HasWafer() const { return waferOutline.size() >= 3; }
    // Set by BeginWafer: while no tool mode runs, points picked on the models extend the
    // outline. Cleared when the outline is cancelled or taken by CreateWafer.
    uint8_t waferPicking = 0;
    // Appends a picked point (in world coordinates) to the outline; one undo step.
    bool AddWaferOutlinePoint(const Math::GeometryObjectPoint& point);
    // Starts a new outline while none is complete: one undo step, the outline and the picked
    // points cleared, notified. Nothing once the outline is complete.
    void BeginWafer();
    // Empties a complete outline as one undo step; nothing for an incomplete one.
    void CancelWafer();
    // Both heights as one undo step of their own, then notified.
    void SetWaferHeights(float maxilla, float mandible);
    // Signed distances (fourth colour slot) between the vertices of two objects within
    // 1.5 mm, the colour slots holding world positions; only flagged objects are written.
    void CalculateMinimumDistances(GeometryObject* a, const Math::BoundBox& gridA,
                                   const Math::Matrix& matrixA, bool updateA, GeometryObject* b,
                                   const Math::BoundBox& gridB, const Math::Matrix& matrixB, bool updateB);
    // Marks the vertices of every crossing pair of faces (fourth colour slot 0) and counts
    // 2 per pair in collisionCount; colour slots hold world positions.
    void CalculateCollision(GeometryObject* a, const Math::BoundBox& gridA, const Math::Matrix& matrixA,
                            GeometryObject* b, const Math::BoundBox& gridB, const Math::Matrix& matrixB);
    // Placement x scene matrix x the object's current matrix.
    Math::Matrix GetFullObjectMatrix(GeometryObject* object);
    // Replaces the selected object by a copy without its shells of fewer faces than the
    // threshold (one undo step); false, scene unchanged, when there is no result.
    bool RemoveSmallObjects(uint32_t faceThreshold);
    // Notification 13: every observer may scale a view value (silent while updating).
    virtual void ScaleViewValue(int32_t a, int32_t b, float* value);
    bool waferResult = false;
    bool cuttingResult = false;
    std::set<int32_t> changedObjects;
    int32_t occlusionHistogram[200] = {};
    // Whether the vertex buffers were last filled with the map's colours.
    bool colourMapDrawn = false;
    // --- end of background operations ---

    // --- Optimising an object (geometryoptimize.cpp) ---
    // Replaces the selected object by its optimised copy, undoably; false (scene unchanged)
    // when nothing is selected, the job cannot be made or gives no result.
    bool OptimizeObject(int faceThreshold, double minAngle, double minEdge);
    // Tests only: the optimising job cannot be made.
    static void SetOptimizeJobUnavailableForTests(bool value);
    // --- end of optimising an object ---

    // --- Job launchers (geometryjoblaunchers.cpp; the contour job's are the contours'
    // part's) ---
    // Each builds its job, runs it behind the scene's Progress (on this thread without
    // one), then records, inserts and notifies here. Refusals are shown through
    // warningMessageSink.
    // Every selected object (each object of the selected group) minus the prism of the
    // cutting outline extruded along its depth vector, one undo step. False, nothing
    // changed, with fewer than three outline points, nothing selected or a failed cut.
    bool CutObjects();
    // The body of the scene's operation 1: the cut copies into outlineCutResults; false
    // (and none kept) when one of them fails.
    bool ThreadCutObjects();
    std::vector<std::pair<GeometryObject*, GeometryObject*>> outlineCutResults;
    // Warning boxes of the launchers (title, text); the main window sets it, tests answer.
    static std::function<void(const QString& title, const QString& text)> warningMessageSink;
    // --- end of job launchers ---
};

// The short accessors that read the scene's own data.

inline void SceneJobs::BeginOcclusionSnapshot()
{
    Self().Files().BeforePrintOcclusion();
}

inline void SceneJobs::EndOcclusionSnapshot()
{
    Self().Files().AfterPrintOcclusion();
}

} // namespace Geometry
} // namespace Mivo
