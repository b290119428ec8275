// The abutment operations that the implant properties toolbar asks of the scene: the
// leading abutment and the alignment of the selected abutment with it.
#include "implants/implantscenepart.h"

#include <QCoreApplication>

#include <cmath>
#include <limits>
#include <new>

#include "geometry/geometry.h"
#include "geometry/scenejobs.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "implants/implant.h"
#include "implants/implantlayer.h"
#include "implants/implantsettings.h"

namespace Mivo {
namespace Implants {

namespace {

constexpr uint32_t kAbutmentLayer = 1;
// Beyond this tilt an abutment cannot be made parallel in any useful way.
constexpr float kMaxAlignTilt = 45.0f;

ImplantLayer* AbutmentLayerOf(const Implant* implant)
{
    return implant && implant->settings ? implant->settings->GetLayer(kAbutmentLayer) : nullptr;
}

} // namespace

void ImplantScenePart::SetSelectedAbutmentLeading()
{
    History::HistorySet* set = new (std::nothrow) History::HistorySet();
    if (!set)
        return;
    // Every implant records its flag, changed or not, so the whole choice is one step.
    for (size_t i = 0; i < scene.implants.size(); ++i)
        if (Implant* implant = scene.implants[i])
            implant->SetLeadingAbutment(int(i) == scene.parameters.selectedImplant, set);
    if (set->IsEmpty()) {
        delete set;
        return;
    }
    History::HistoryManager::Instance().AddSet(set);
    scene.Modified();
    scene.Changed2();
    scene.Changed1();
}

void ImplantScenePart::AlignSelectedAbutment()
{
    Implant* selected = scene.GetSelectedImplant();
    Implant* leading = GetImplantWithFlag3();
    const ImplantLayer* leadingAbutment = AbutmentLayerOf(leading);
    if (!selected || !leading || !leadingAbutment || !AbutmentLayerOf(selected))
        return;

    Math::Matrix ml = scene.parameters.sceneMatrix;
    ml.Multiply(leading->GetCurrentMatrix());
    Math::Matrix ms = scene.parameters.sceneMatrix;
    ms.Multiply(selected->GetCurrentMatrix());
    const Math::Point pl = ml.GetTranslation();
    const Math::Point ps = ms.GetTranslation();

    // The leading implant's frame moved onto the selected implant's origin, seen from the
    // selected implant and tilted by the leading abutment. The turn about z comes last and
    // leaves the z axis where it is.
    Math::Matrix m = ms;
    if (!m.Invert())
        return;
    m.Translate(ps.x - pl.x, ps.y - pl.y, ps.z - pl.z);
    m.Multiply(ml);
    m.RotateY(float(leadingAbutment->topSegmentAngle));
    m.RotateZ(float(leadingAbutment->rotation));

    // The point (0, 0, 1) through m, column-major.
    double ax = m[8] + m[12];
    double ay = m[9] + m[13];
    double az = m[10] + m[14];
    const double aw = m[11] + m[15];
    if (aw != 0.0) {
        ax /= aw;
        ay /= aw;
        az /= aw;
    }
    const double k = std::sqrt(ax * ax + ay * ay);
    const float tilt = float(90.0 - std::atan2(az, k) * 180.0 / M_PI);
    if (std::fabs(tilt) > kMaxAlignTilt) {
        if (scene.Jobs().warningMessageSink)
            scene.Jobs().warningMessageSink(
                QCoreApplication::translate("Geometry", "Warning"),
                QCoreApplication::translate(
                    "Geometry", "Can not align selected abutment: top segment angle would be too wide"));
        return;
    }

    History::HistorySet* set = new (std::nothrow) History::HistorySet();
    if (!set)
        return;
    // The implant re-applies its own record: the present abutment is kept for undo and the
    // implant works on a fresh copy.
    selected->SetSettings(*selected->settings, set);
    History::HistoryManager::Instance().AddSet(set);
    ImplantLayer* abutment = AbutmentLayerOf(selected);
    if (!abutment)
        return;
    abutment->topSegmentAngle = tilt;
    abutment->rotation = 90.0 - std::atan2(ax, ay) * 180.0 / M_PI;
    abutment->Build();
    scene.Changed2();
    scene.Changed1();
}

int ImplantScenePart::PickImplantAt(float x, float y, const Math::Matrix& view) const
{
    float nearest = std::numeric_limits<float>::max();
    int found = -1;
    for (size_t i = 0; i < scene.implants.size(); ++i) {
        Implant* implant = scene.implants[i];
        Math::GeometryObjectPoint hit;
        // Pick keeps the nearest depth, so a later hit is a nearer one.
        if (implant && implant->Pick(x, y, &nearest, view, scene.parameters.sceneMatrix, hit, nullptr))
            found = int(i);
    }
    return found;
}

} // namespace Implants
} // namespace Mivo
