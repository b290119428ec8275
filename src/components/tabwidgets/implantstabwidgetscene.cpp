/*
 * Carries out the implants panel's requests on the scene: it renames the selected implant or
 * changes its jaw, marks one implant as leading and turns the selected one to match it.
 * SetLeadingImplant writes the flags that GetLeadingImplant searches, and AlignToLeadingImplant
 * relies on that search. The lock functions stand apart: one stores an owner digest in the scene's
 * lock texts, the other asks the scene's locks for their state.
 */
#include "components/tabwidgets/implantstabwidgetscene.h"

#include <new>

#include "geometry/geometry.h"
#include "geometry/scenelocks.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "implants/implant.h"
#include "math/md5.h"
#include "math/point.h"

namespace Mivo {
namespace Components {
namespace ImplantsPanelScene {

void SetSelectedImplantName(Geometry::Geometry& scene, const std::wstring& name)
{
    if (Implants::Implant* implant = scene.GetSelectedImplant())
        implant->SetName(name, nullptr);
}

void SetSelectedImplantJaw(Geometry::Geometry& scene, int mandibular)
{
    Implants::Implant* implant = scene.GetSelectedImplant();
    if (!implant || implant->parameters.mandibular == mandibular)
        return;
    // Through the recorded change: a bare write would escape the save and the question
    // about unsaved changes.
    implant->ChangeParameters(nullptr,
                              [mandibular](Implants::ImplantParameters& p) { p.mandibular = mandibular; });
}

void SetLeadingImplant(Geometry::Geometry& scene)
{
    History::HistorySet* set = new (std::nothrow) History::HistorySet();
    if (!set)
        return;
    const int selected = scene.GetParameters().selectedImplant;
    // Only flags that differ are written, so the undo step holds real changes alone. If the
    // selected index matches no implant, each flag that is set gets cleared.
    for (size_t i = 0; i < scene.implants.size(); ++i) {
        Implants::Implant* implant = scene.implants[i];
        const bool leading = int(i) == selected;
        if (implant && implant->parameters.leading != leading)
            implant->SetLeading(leading, set);
    }
    // The set belongs to this function until AddSet, so an empty one is deleted here.
    if (set->IsEmpty()) {
        delete set;
        return;
    }
    History::HistoryManager::Instance().AddSet(set);
    scene.Modified();
    scene.Changed2();
    scene.Changed1();
}

Implants::Implant* GetLeadingImplant(const Geometry::Geometry& scene)
{
    for (Implants::Implant* implant : scene.implants)
        if (implant && implant->parameters.leading)
            return implant;
    return nullptr;
}

void AlignToLeadingImplant(Geometry::Geometry& scene)
{
    Implants::Implant* selected = scene.GetSelectedImplant();
    Implants::Implant* leading = GetLeadingImplant(scene);
    if (!selected || !leading)
        return;
    const Math::Matrix& w = scene.GetSceneMatrix();
    Math::Matrix ml = w;
    ml.Multiply(leading->GetCurrentMatrix());
    Math::Matrix ms = w;
    ms.Multiply(selected->GetCurrentMatrix());
    Math::Point angles;
    ml.GetRotationAngles(angles);
    const float h = float(selected->GetBodyHeight(true));
    const Math::Point p = Math::Point(0.0f, 0.0f, -0.5f * h).Transform(ms);

    // The inverse of the scene matrix brings the result back from scene coordinates. With h = 10,
    // the last translation moves the local point z = -5 to zero, the turns leave it there, and it
    // lands on p, so that point keeps its place.
    Math::Matrix m = w;
    if (!m.Invert())
        return;
    m.Translate(p.x, p.y, p.z);
    m.RotateZ(angles.z);
    m.RotateY(angles.y);
    m.RotateX(angles.x);
    m.Translate(0.0f, 0.0f, 0.5f * h);
    selected->SetMatrix(m, true);
}

void SetImplantsLockOwner(Geometry::Geometry& scene, const std::string& owner)
{
    scene.lockTexts[Geometry::SceneLocks::kSharedUnlockDigest] =
        owner.empty() ? std::string() : Math::GetMD5String(owner);
}

bool IsImplantsLockInForce(const Geometry::Geometry& scene)
{
    return scene.Locks().IsImplantsLockClosed();
}

} // namespace ImplantsPanelScene
} // namespace Components
} // namespace Mivo
