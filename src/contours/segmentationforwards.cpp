// The scene's names for the segmentation work, kept for the panels, jobs, keys and tools
// that call them on the scene: each hands the call to the contours' scene code.
#include "contours/segmentationscene.h"

#include "geometry/geometry.h"

namespace Mivo {
namespace Geometry {

int SceneSegmentation::SetSegmentationStage(int stage, History::HistorySet* set)
{
    return Contours::SetSegmentationStage(Self(), stage, set);
}

void SceneSegmentation::PrepareContourTeethOrder()
{
    Contours::PrepareContourTeethOrder(Self());
}

void SceneSegmentation::SetToothContourMode(int tooth, History::HistorySet* set)
{
    Contours::SetToothContourMode(Self(), tooth, set);
}

void SceneSegmentation::SetSegmentationStep(int step, History::HistorySet* set)
{
    Contours::SetSegmentationStep(Self(), step, set);
}

void SceneSegmentation::SetActiveTooth(int index, History::HistorySet* set)
{
    Contours::SetActiveTooth(Self(), index, set);
}

void SceneSegmentation::SetOrientation(int kind)
{
    Contours::SetOrientation(Self(), kind);
}

bool SceneSegmentation::RecreateToothContours(History::HistorySet* set, bool commit)
{
    return Contours::RecreateToothContours(Self(), set, commit);
}

bool SceneSegmentation::ToothSegmentation(std::wstring& errorText, History::HistorySet* set)
{
    return Contours::ToothSegmentation(Self(), errorText, set);
}

void SceneSegmentation::StartSemiAutomaticSetup(int upperLibrary, int lowerLibrary)
{
    Contours::StartSemiAutomaticSetup(Self(), upperLibrary, lowerLibrary);
}

void SceneSegmentation::StartAddingContourPoints()
{
    Contours::StartAddingContourPoints(Self());
}

void SceneSegmentation::StartRemovingContourPoints()
{
    Contours::StartRemovingContourPoints(Self());
}

bool SceneSegmentation::CancelContourPointMode()
{
    return Contours::CancelContourPointMode(Self());
}

bool SceneSegmentation::AnalyseModel()
{
    return Contours::AnalyseModel(Self());
}

void SceneSegmentation::AcceptContours(History::HistorySet* set)
{
    Contours::AcceptContours(Self(), set);
}

void SceneSegmentation::ReturnToContourEditing(History::HistorySet* set)
{
    Contours::ReturnToContourEditing(Self(), set);
}

void SceneSegmentation::CancelTeethCutting(History::HistorySet* set)
{
    Contours::CancelTeethCutting(Self(), set);
}

void SceneSegmentation::RestoreContoursBeforeContouring(History::HistorySet* set)
{
    Contours::RestoreContoursBeforeContouring(Self(), set);
}

void SceneSegmentation::RestoreAcceptedContours(History::HistorySet* set)
{
    Contours::RestoreAcceptedContours(Self(), set);
}

void SceneSegmentation::SavePreCutObjects()
{
    Contours::SavePreCutObjects(Self());
}

} // namespace Geometry
} // namespace Mivo
