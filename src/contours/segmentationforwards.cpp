// The contours' part's names for the segmentation work, kept for the panels, jobs, keys and
// tools that call them: each hands the call to the contours' scene code.
#include "contours/contourscenepart.h"

#include "contours/segmentationscene.h"

#include "geometry/geometry.h"

namespace Mivo {
namespace Contours {

// The Contours qualifier is needed here and in the methods below: inside the class the plain name
// finds the member itself, which hides the free function that takes the scene. The arguments keep
// their order behind the scene, and the int result goes back unchanged.
int ContourScenePart::SetSegmentationStage(int stage, History::HistorySet* set)
{
    return Contours::SetSegmentationStage(scene, stage, set);
}

void ContourScenePart::PrepareContourTeethOrder()
{
    Contours::PrepareContourTeethOrder(scene);
}

void ContourScenePart::SetToothContourMode(int tooth, History::HistorySet* set)
{
    Contours::SetToothContourMode(scene, tooth, set);
}

// Unlike the stage call this returns nothing, so a caller learns no outcome from it.
void ContourScenePart::SetSegmentationStep(int step, History::HistorySet* set)
{
    Contours::SetSegmentationStep(scene, step, set);
}

void ContourScenePart::SetActiveTooth(int index, History::HistorySet* set)
{
    Contours::SetActiveTooth(scene, index, set);
}

void ContourScenePart::SetOrientation(int kind)
{
    Contours::SetOrientation(scene, kind);
}

// The set and the commit flag are passed on unexamined; what they lead to is decided in the scene
// function.
bool ContourScenePart::RecreateToothContours(History::HistorySet* set, bool commit)
{
    return Contours::RecreateToothContours(scene, set, commit);
}

// errorText is the caller's own string, passed on by reference, so text written by the scene
// function reaches the caller directly.
bool ContourScenePart::ToothSegmentation(std::wstring& errorText, History::HistorySet* set)
{
    return Contours::ToothSegmentation(scene, errorText, set);
}

void ContourScenePart::StartSemiAutomaticSetup(int upperLibrary, int lowerLibrary)
{
    Contours::StartSemiAutomaticSetup(scene, upperLibrary, lowerLibrary);
}

void ContourScenePart::StartAddingContourPoints()
{
    Contours::StartAddingContourPoints(scene);
}

void ContourScenePart::StartRemovingContourPoints()
{
    Contours::StartRemovingContourPoints(scene);
}

// The bool is the scene function's own answer, with no state kept here about the point mode.
bool ContourScenePart::CancelContourPointMode()
{
    return Contours::CancelContourPointMode(scene);
}

bool ContourScenePart::AnalyseModel()
{
    return Contours::AnalyseModel(scene);
}

void ContourScenePart::AcceptContours(History::HistorySet* set)
{
    Contours::AcceptContours(scene, set);
}

void ContourScenePart::ReturnToContourEditing(History::HistorySet* set)
{
    Contours::ReturnToContourEditing(scene, set);
}

void ContourScenePart::CancelTeethCutting(History::HistorySet* set)
{
    Contours::CancelTeethCutting(scene, set);
}

void ContourScenePart::RestoreContoursBeforeContouring(History::HistorySet* set)
{
    Contours::RestoreContoursBeforeContouring(scene, set);
}

void ContourScenePart::RestoreAcceptedContours(History::HistorySet* set)
{
    Contours::RestoreAcceptedContours(scene, set);
}

// Takes no history set, unlike the restoring calls above, so no undo record can be handed in
// through this call.
void ContourScenePart::SavePreCutObjects()
{
    Contours::SavePreCutObjects(scene);
}

} // namespace Contours
} // namespace Mivo
