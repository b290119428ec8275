// The scene's names for the segmentation work, kept for the panels, jobs, keys and tools
// that call them on the scene: each hands the call to the contours' scene code.
#include "contours/segmentationscene.h"

#include "geometry/geometry.h"

namespace Mivo {
namespace Geometry {

int SceneContoursMembers::SetSegmentationStage(int stage, History::HistorySet* set)
{
    return Contours::SetSegmentationStage(Self(), stage, set);
}

void SceneContoursMembers::PrepareContourTeethOrder()
{
    Contours::PrepareContourTeethOrder(Self());
}

void SceneContoursMembers::SetToothContourMode(int tooth, History::HistorySet* set)
{
    Contours::SetToothContourMode(Self(), tooth, set);
}

void SceneContoursMembers::SetSegmentationStep(int step, History::HistorySet* set)
{
    Contours::SetSegmentationStep(Self(), step, set);
}

void SceneContoursMembers::SetActiveTooth(int index, History::HistorySet* set)
{
    Contours::SetActiveTooth(Self(), index, set);
}

void SceneContoursMembers::SetOrientation(int kind)
{
    Contours::SetOrientation(Self(), kind);
}

bool SceneContoursMembers::RecreateToothContours(History::HistorySet* set, bool commit)
{
    return Contours::RecreateToothContours(Self(), set, commit);
}

bool SceneContoursMembers::ToothSegmentation(std::wstring& errorText, History::HistorySet* set)
{
    return Contours::ToothSegmentation(Self(), errorText, set);
}

void SceneContoursMembers::StartSemiAutomaticSetup(int upperLibrary, int lowerLibrary)
{
    Contours::StartSemiAutomaticSetup(Self(), upperLibrary, lowerLibrary);
}

void SceneContoursMembers::StartAddingContourPoints()
{
    Contours::StartAddingContourPoints(Self());
}

void SceneContoursMembers::StartRemovingContourPoints()
{
    Contours::StartRemovingContourPoints(Self());
}

bool SceneContoursMembers::CancelContourPointMode()
{
    return Contours::CancelContourPointMode(Self());
}

bool SceneContoursMembers::AnalyseModel()
{
    return Contours::AnalyseModel(Self());
}

void SceneContoursMembers::AcceptContours(History::HistorySet* set)
{
    Contours::AcceptContours(Self(), set);
}

void SceneContoursMembers::ReturnToContourEditing(History::HistorySet* set)
{
    Contours::ReturnToContourEditing(Self(), set);
}

void SceneContoursMembers::CancelTeethCutting(History::HistorySet* set)
{
    Contours::CancelTeethCutting(Self(), set);
}

void SceneContoursMembers::RestoreContoursBeforeContouring(History::HistorySet* set)
{
    Contours::RestoreContoursBeforeContouring(Self(), set);
}

void SceneContoursMembers::RestoreAcceptedContours(History::HistorySet* set)
{
    Contours::RestoreAcceptedContours(Self(), set);
}

void SceneContoursMembers::SavePreCutObjects()
{
    Contours::SavePreCutObjects(Self());
}

} // namespace Geometry
} // namespace Mivo
