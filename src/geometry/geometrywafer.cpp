// The wafer outline of the scene: starting it, cancelling it and setting the two heights,
// each as one undo step of the wafer record.
#include "geometry/geometry.h"

#include "brackets/bracket.h"

#include "history/historycommand.h"
#include "history/historymanager.h"
#include "history/historyset.h"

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
        : History::HistoryCommand(set), scene(scene), maxillaHeight(scene->waferMaxillaHeight),
          mandibleHeight(scene->waferMandibleHeight), outline(scene->waferOutline)
    {
    }

    void BeforeSwap() override {}
    void Swap() override
    {
        std::swap(maxillaHeight, scene->waferMaxillaHeight);
        std::swap(mandibleHeight, scene->waferMandibleHeight);
        std::swap(outline, scene->waferOutline);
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

} // namespace

void Geometry::BeginWafer()
{
    if (waferOutline.size() > 2)
        return;
    RecordWaferStep(this);
    waferOutline.clear();
    parameters.pickedPoints.clear();
    Changed0();
    Changed1();
}

void Geometry::CancelWafer()
{
    if (waferOutline.size() < 3)
        return;
    RecordWaferStep(this);
    waferOutline.clear();
    Changed0();
    Changed1();
    Modified();
}

void Geometry::SetWaferHeights(float maxilla, float mandible)
{
    RecordWaferStep(this);
    waferMaxillaHeight = maxilla;
    waferMandibleHeight = mandible;
    Changed0();
    Changed1();
    Modified();
}

void Geometry::AdoptToothBracket(int index, Brackets::Bracket* bracket)
{
    if (!bracket)
        return;
    bracket->SetGeometry(this);
    Brackets::Bracket*& slot = brackets[index];
    if (slot != bracket)
        delete slot;
    slot = bracket;
}

} // namespace Geometry
} // namespace Mivo
