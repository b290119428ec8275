// The wafer outline of the scene: starting it, cancelling it and setting the two heights,
// each as one undo step of the wafer record.
#include "geometry/geometry.h"

#include "geometry/appliancerecord.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjecttypes.h"
#include "geometry/historycommandgeometry.h"
#include "geometry/scenejobs.h"
#include "geometry/scenepart.h"
#include "geometry/scenepicking.h"
#include "history/historycommand.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "utils/progress.h"

#include <algorithm>
#include <memory>
#include <new>
#include <utility>

namespace Mivo {
namespace Geometry {

namespace {

// Undo record of the scene's wafer record (the two heights and the outline): undo and redo
// exchange the snapshot with the scene's values and repaint.
class WaferRecordCommand : public History::HistoryCommand
{
public:
    WaferRecordCommand(History::HistorySet* set, Geometry* scene)
        : History::HistoryCommand(set), scene(scene), maxillaHeight(scene->Jobs().waferMaxillaHeight),
          mandibleHeight(scene->Jobs().waferMandibleHeight), outline(scene->Jobs().waferOutline)
    {
    }

    void BeforeSwap() override {}
    void Swap() override
    {
        std::swap(maxillaHeight, scene->Jobs().waferMaxillaHeight);
        std::swap(mandibleHeight, scene->Jobs().waferMandibleHeight);
        std::swap(outline, scene->Jobs().waferOutline);
    }
    void AfterSwap() override
    {
        scene->Changed0();
        scene->Changed1();
    }
    void Release() override {}

private:
    Geometry* scene;
    float maxillaHeight;
    float mandibleHeight;
    std::vector<Math::Point> outline;
};

void RecordWaferStep(Geometry* scene)
{
    History::HistoryManager::Instance().AddCommand(new WaferRecordCommand(nullptr, scene));
}

// The teeth the wafer would rest on: glued, used brackets of a library on every tooth but
// the third molars; a jaw without an accepted bracket counts none.
int CountWaferTeeth(const Geometry& scene)
{
    int upper = 0, lower = 0, upperAccepted = 0, lowerAccepted = 0;
    for (const auto& entry : GetToothAppliances(scene)) {
        const int index = entry.first;
        const Brackets::Bracket* bracket = entry.second;
        if (index == 7 || index == 15 || index == 23 || index == 31 || !bracket)
            continue;
        const GeometryObject* tooth = scene.GetToothObject(index);
        if (!tooth)
            continue;
        const BracketReference reference = GetBracketReference(*bracket);
        if (!reference.complete || !reference.glued || !reference.used || reference.libraryId == -1)
            continue;
        const bool isUpper = GeometryObjectTypes::IsUpperJawObject(tooth->GetType());
        (isUpper ? upper : lower) += 1;
        if (reference.accepted)
            (isUpper ? upperAccepted : lowerAccepted) += 1;
    }
    return (upperAccepted > 0 ? upper : 0) + (lowerAccepted > 0 ? lower : 0);
}

} // namespace

void SceneJobs::BeginWafer()
{
    if (waferOutline.size() > 2)
        return;
    RecordWaferStep(&Self());
    waferOutline.clear();
    Self().parameters.pickedPoints.clear();
    waferPicking = 1;
    Self().Changed0();
    Self().Changed1();
}

bool SceneJobs::AddWaferOutlinePoint(const Math::GeometryObjectPoint& point)
{
    if (!waferPicking || HasWafer())
        return false;
    Math::Point p;
    if (!Self().Picking().TransformGeometryObjectPoint(point, &p))
        p = point.point;
    RecordWaferStep(&Self());
    waferOutline.push_back(p);
    Self().Changed2();
    Self().Changed1();
    Self().Modified();
    return true;
}

bool SceneJobs::ThreadCreateWafer()
{
    if (waferOutline.size() < 3)
        return false;
    const int steps = CountWaferTeeth(Self()) + 68;
    if (Self().progress) {
        Self().progress->SetRange(0, steps);
        Self().progress->SetValue(steps);
    }
    return true;
}

bool SceneJobs::CreateWafer(int32_t flags, const std::wstring& name)
{
    if (waferOutline.size() < 3)
        return false;
    waferFlags = flags;
    waferName = name;
    waferResult = false;
    Self().pendingOperation = 0;
    Self().RunSceneJob();
    if (!waferResult)
        return false;
    // What the job settled is applied here, on the thread that owns the history: the
    // outline is taken and the objects put in order, one undo step.
    auto* set = new (std::nothrow) History::HistorySet();
    if (set) {
        set->Add(new (std::nothrow) History::Geometry::HistoryCommandGeometry(set, 0, &Self(), nullptr));
        set->Add(new (std::nothrow) WaferRecordCommand(set, &Self()));
    }
    waferOutline.clear();
    waferPicking = 0;
    Self().OrderObjectsByTypeCode();
    Self().Modified();
    if (set && !set->IsEmpty())
        History::HistoryManager::Instance().AddSet(set);
    else
        delete set;
    Self().Changed2();
    Self().Changed1();
    return true;
}

void SceneJobs::CancelWafer()
{
    if (waferOutline.size() < 3)
        return;
    RecordWaferStep(&Self());
    waferOutline.clear();
    waferPicking = 0;
    Self().Changed0();
    Self().Changed1();
    Self().Modified();
}

void SceneJobs::SetWaferHeights(float maxilla, float mandible)
{
    RecordWaferStep(&Self());
    waferMaxillaHeight = maxilla;
    waferMandibleHeight = mandible;
    Self().Changed0();
    Self().Changed1();
    Self().Modified();
}

} // namespace Geometry
} // namespace Mivo
