// The scene's names for the segmentation work, kept for the panels, jobs, keys and tools
// that call them on the scene: each hands the call to the contours' scene code.
#include "contours/segmentationscene.h"

#include "geometry/geometry.h"

namespace Mivo {
namespace Geometry {

int Geometry::SetSegmentationStage(int stage, History::HistorySet* set)
{
    return Contours::SetSegmentationStage(*this, stage, set);
}

void Geometry::PrepareContourTeethOrder()
{
    Contours::PrepareContourTeethOrder(*this);
}

void Geometry::SetToothContourMode(int tooth, History::HistorySet* set)
{
    Contours::SetToothContourMode(*this, tooth, set);
}

void Geometry::SetSegmentationStep(int step, History::HistorySet* set)
{
    Contours::SetSegmentationStep(*this, step, set);
}

void Geometry::SetActiveTooth(int index, History::HistorySet* set)
{
    Contours::SetActiveTooth(*this, index, set);
}

void Geometry::SetOrientation(int kind)
{
    Contours::SetOrientation(*this, kind);
}

bool Geometry::RecreateToothContours(History::HistorySet* set, bool commit)
{
    return Contours::RecreateToothContours(*this, set, commit);
}

bool Geometry::ToothSegmentation(std::wstring& errorText, History::HistorySet* set)
{
    return Contours::ToothSegmentation(*this, errorText, set);
}

void Geometry::StartSemiAutomaticSetup(int upperLibrary, int lowerLibrary)
{
    Contours::StartSemiAutomaticSetup(*this, upperLibrary, lowerLibrary);
}

void Geometry::StartAddingContourPoints()
{
    Contours::StartAddingContourPoints(*this);
}

void Geometry::StartRemovingContourPoints()
{
    Contours::StartRemovingContourPoints(*this);
}

bool Geometry::CancelContourPointMode()
{
    return Contours::CancelContourPointMode(*this);
}

bool Geometry::AnalyseModel()
{
    return Contours::AnalyseModel(*this);
}

void Geometry::AcceptContours(History::HistorySet* set)
{
    Contours::AcceptContours(*this, set);
}

void Geometry::ReturnToContourEditing(History::HistorySet* set)
{
    Contours::ReturnToContourEditing(*this, set);
}

void Geometry::CancelTeethCutting(History::HistorySet* set)
{
    Contours::CancelTeethCutting(*this, set);
}

void Geometry::RestoreContoursBeforeContouring(History::HistorySet* set)
{
    Contours::RestoreContoursBeforeContouring(*this, set);
}

void Geometry::RestoreAcceptedContours(History::HistorySet* set)
{
    Contours::RestoreAcceptedContours(*this, set);
}

void Geometry::SavePreCutObjects()
{
    Contours::SavePreCutObjects(*this);
}

} // namespace Geometry
} // namespace Mivo
