// What the cephalometry panel sets on the scene: the X-ray adjustments, the tracing of the
// X-ray picture and the compared tracing, the landmark and soft-tissue tool modes, the jaws
// of the views and the reset of a tracing.
#include "geometry/geometry.h"

#include "cephalometry/cephalometry.h"
#include "cephalometry/cephalometryscene.h"
#include "cephalometry/historycommandcephalometry.h"
#include "geometry/picturelistcreator.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "images/internalimage.h"

#include <QString>

#include <new>

namespace Mivo {
namespace Geometry {

// The adjustments are kept as (gamma, brightness, contrast, landmark size, label size).
int32_t SceneCephalometryMembers::GetBrightness() const
{
    return Self().parameters.pictureDisplayValues[1];
}

int32_t SceneCephalometryMembers::GetContrast() const
{
    return Self().parameters.pictureDisplayValues[2];
}

int32_t SceneCephalometryMembers::GetGamma() const
{
    return Self().parameters.pictureDisplayValues[0];
}

void SceneCephalometryMembers::SetCephalometryAdjustments(int brightness, int contrast, int gamma,
                                                          int pointSize, int labelSize, bool record)
{
    Self().SetXRayAdjustments(brightness, contrast, gamma, pointSize, labelSize, record);
}

void SceneCephalometryMembers::SetCompareCephalometry(Cephalometry::Cephalometry* cephalometry)
{
    // The compared tracing's own step and the actions notification.
    Self().SetCephalometry(cephalometry);
}

void SceneSettersMembers::AttachCephalometryToXRay(Cephalometry::Cephalometry* cephalometry)
{
    const std::vector<Images::InternalImage*> pictures =
        Images::PictureListCreator::GetInternalImageList(Self().study, false, QString(), false);
    const int index = Self().parameters.xRayIndex;
    if (index < 0 || static_cast<size_t>(index) >= pictures.size() || !pictures[index])
        return;
    pictures[index]->SetCephalometry(cephalometry);
}

void SceneSettersMembers::SetCephalometry(Cephalometry::Cephalometry* cephalometry)
{
    History::HistoryManager::Instance().AddCommand(new (
        std::nothrow) History::Cephalometry::HistoryCommandCephalometry(nullptr, 9, cephalometry, &Self()));
    Self().activeCephalometry = cephalometry;
    Self().Changed1();
}

void SceneCephalometryMembers::SetViewJawsVisible(bool upper, bool lower, int view, History::HistorySet* set)
{
    Self().SetViewJaws(upper, lower, view, set);
}

void SceneCephalometryMembers::ResetCephalometry(const std::wstring&)
{
    Images::InternalImage* picture = GetXRayPicture(Self());
    if (!picture)
        return;
    Cephalometry::Cephalometry* tracing = Self().GetCephalometry();
    if (!tracing) {
        tracing = new (std::nothrow) Cephalometry::Cephalometry(&Self());
        if (!tracing)
            return;
        picture->SetCephalometry(tracing);
    }
    auto* set = new (std::nothrow) History::HistorySet();
    tracing->StartTracing(set);
    Self().ShowCephalometryTab(true, true, set);
    if (set)
        History::HistoryManager::Instance().AddSet(set);
    Self().Changed2();
    Self().Changed1();
}

} // namespace Geometry
} // namespace Mivo
