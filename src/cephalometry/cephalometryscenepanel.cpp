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
int32_t Geometry::GetBrightness() const
{
    return parameters.pictureDisplayValues[1];
}

int32_t Geometry::GetContrast() const
{
    return parameters.pictureDisplayValues[2];
}

int32_t Geometry::GetGamma() const
{
    return parameters.pictureDisplayValues[0];
}

void Geometry::SetCephalometryAdjustments(int brightness, int contrast, int gamma, int pointSize,
                                          int labelSize, bool record)
{
    SetXRayAdjustments(brightness, contrast, gamma, pointSize, labelSize, record);
}

void Geometry::SetCompareCephalometry(Cephalometry::Cephalometry* cephalometry)
{
    // The compared tracing's own step and the actions notification.
    SetCephalometry(cephalometry);
}

void Geometry::AttachCephalometryToXRay(Cephalometry::Cephalometry* cephalometry)
{
    const std::vector<Images::InternalImage*> pictures =
        Images::PictureListCreator::GetInternalImageList(study, false, QString(), false);
    const int index = parameters.xRayIndex;
    if (index < 0 || static_cast<size_t>(index) >= pictures.size() || !pictures[index])
        return;
    pictures[index]->SetCephalometry(cephalometry);
}

void Geometry::SetCephalometry(Cephalometry::Cephalometry* cephalometry)
{
    History::HistoryManager::Instance().AddCommand(
        new (std::nothrow) History::Cephalometry::HistoryCommandCephalometry(nullptr, 9, cephalometry, this));
    activeCephalometry = cephalometry;
    Changed1();
}

void Geometry::SetViewJawsVisible(bool upper, bool lower, int view, History::HistorySet* set)
{
    SetViewJaws(upper, lower, view, set);
}

void Geometry::ResetCephalometry(const std::wstring&)
{
    Images::InternalImage* picture = GetXRayPicture(*this);
    if (!picture)
        return;
    Cephalometry::Cephalometry* tracing = GetCephalometry();
    if (!tracing) {
        tracing = new (std::nothrow) Cephalometry::Cephalometry(this);
        if (!tracing)
            return;
        picture->SetCephalometry(tracing);
    }
    auto* set = new (std::nothrow) History::HistorySet();
    tracing->StartTracing(set);
    ShowCephalometryTab(true, true, set);
    if (set)
        History::HistoryManager::Instance().AddSet(set);
    Changed2();
    Changed1();
}

} // namespace Geometry
} // namespace Mivo
