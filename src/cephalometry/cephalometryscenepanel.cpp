// What the cephalometry panel sets on the scene through the cephalometry's part: the X-ray adjustments, the
// tracing of the X-ray picture and the compared tracing, the landmark and soft-tissue tool modes, the jaws of
// the views and the reset of a tracing.
#include "cephalometry/cephalometryscenepart.h"

#include "cephalometry/cephalometry.h"
#include "cephalometry/cephalometryscene.h"
#include "cephalometry/historycommandcephalometry.h"
#include "geometry/geometry.h"
#include "geometry/picturelistcreator.h"
#include "geometry/scenepanels.h"
#include "geometry/scenexray.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "images/internalimage.h"

#include <QString>

#include <new>

namespace Mivo {
namespace Cephalometry {

// The adjustments are kept as (gamma, brightness, contrast, landmark size, label size).
int32_t CephalometryScenePart::GetBrightness() const
{
    return scene.parameters.pictureDisplayValues[1];
}

int32_t CephalometryScenePart::GetContrast() const
{
    return scene.parameters.pictureDisplayValues[2];
}

int32_t CephalometryScenePart::GetGamma() const
{
    return scene.parameters.pictureDisplayValues[0];
}

void CephalometryScenePart::SetCephalometryAdjustments(int brightness, int contrast, int gamma, int pointSize,
                                                       int labelSize, bool record)
{
    scene.XRay().SetXRayAdjustments(brightness, contrast, gamma, pointSize, labelSize, record);
}

void CephalometryScenePart::SetCompareCephalometry(Cephalometry* cephalometry)
{
    // The compared tracing's own step and the actions notification.
    SetCephalometry(cephalometry);
}

void CephalometryScenePart::AttachCephalometryToXRay(Cephalometry* cephalometry)
{
    const std::vector<Images::InternalImage*> pictures =
        Images::PictureListCreator::GetInternalImageList(scene.GetOwner(), false, QString(), false);
    const int index = scene.parameters.xRayIndex;
    if (index < 0 || static_cast<size_t>(index) >= pictures.size() || !pictures[index])
        return;
    pictures[index]->SetCephalometry(cephalometry);
}

void CephalometryScenePart::SetCephalometry(Cephalometry* cephalometry)
{
    History::HistoryManager::Instance().AddCommand(new (
        std::nothrow) History::Cephalometry::HistoryCommandCephalometry(nullptr, 9, cephalometry, &scene));
    activeCephalometry = cephalometry;
    scene.Changed1();
}

void CephalometryScenePart::SetCephalometryPointMode(History::HistorySet* set)
{
    scene.SetToolMode(28, set);
}

void CephalometryScenePart::SetDrawSoftTissueMode()
{
    scene.SetToolMode(33, nullptr);
}

void CephalometryScenePart::SetViewJawsVisible(bool upper, bool lower, int view, History::HistorySet* set)
{
    scene.SetViewJaws(upper, lower, view, set);
}

void CephalometryScenePart::ResetCephalometry(const std::wstring&)
{
    Images::InternalImage* picture = Geometry::GetXRayPicture(scene);
    if (!picture)
        return;
    Cephalometry* tracing = GetCephalometry();
    if (!tracing) {
        tracing = new (std::nothrow) Cephalometry(&scene);
        if (!tracing)
            return;
        picture->SetCephalometry(tracing);
    }
    auto* set = new (std::nothrow) History::HistorySet();
    tracing->StartTracing(set);
    scene.Panels().ShowCephalometryTab(true, true, set);
    if (set)
        History::HistoryManager::Instance().AddSet(set);
    scene.Changed2();
    scene.Changed1();
}

} // namespace Cephalometry
} // namespace Mivo
