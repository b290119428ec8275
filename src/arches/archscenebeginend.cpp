// The begin and end of the arch forms from the teeth: each placed arch wire is clipped so
// that it runs from the outermost contact point of the bracketed teeth on one side of its
// jaw to the outermost one on the other side.
#include "arches/archscenepart.h"

#include "arches/arch.h"
#include "arches/archmandible.h"
#include "arches/archmaxilla.h"
#include "arches/archshape.h"
#include "arches/historycommandarch.h"
#include "brackets/bracket.h"
#include "brackets/bracketitems.h"
#include "geometry/geometry.h"
#include "geometry/scenepicking.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/point.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <new>
#include <vector>

namespace Mivo {
namespace Arches {

namespace {

// Below half the panel's last shown digit (millimetres).
constexpr float kUnseenClipping = 0.005f;

// Where along the placed form (millimetres from its first point) a point lies: the arc
// length to its nearest point on the form's polyline.
float ArcPositionOnForm(const std::vector<Math::Point>& placed, const Math::Point& p)
{
    float best = std::numeric_limits<float>::max();
    float position = 0.0f;
    float travelled = 0.0f;
    for (size_t i = 0; i + 1 < placed.size(); ++i) {
        const Math::Point& a = placed[i];
        const Math::Point& b = placed[i + 1];
        const float dx = b.x - a.x, dy = b.y - a.y, dz = b.z - a.z;
        const float length2 = dx * dx + dy * dy + dz * dz;
        const float length = std::sqrt(length2);
        float t = 0.0f;
        if (length2 > 0.0f)
            t = std::min(1.0f,
                         std::max(0.0f, ((p.x - a.x) * dx + (p.y - a.y) * dy + (p.z - a.z) * dz) / length2));
        const float qx = a.x + t * dx - p.x, qy = a.y + t * dy - p.y, qz = a.z + t * dz - p.z;
        const float distance2 = qx * qx + qy * qy + qz * qz;
        if (distance2 < best) {
            best = distance2;
            position = travelled + t * length;
        }
        travelled += length;
    }
    return position;
}

} // namespace

bool ArchScenePart::ClipWiresToBrackets()
{
    std::unique_ptr<History::HistorySet> set(new (std::nothrow) History::HistorySet());
    if (!set)
        return false;
    bool changed = false;
    const std::pair<Arch*, int> jaws[] = {{scene.archMaxilla, 0}, {scene.archMandible, 16}};
    for (const auto& jaw : jaws) {
        Arch* arch = jaw.first;
        const ArchShape* form = arch ? arch->GetCurrentShape() : nullptr;
        if (!form || form->m_vPoints.size() < 2)
            continue;
        const Math::Matrix placement = arch->GetMatrix();
        std::vector<Math::Point> placed;
        for (const Math::Point& point : form->m_vPoints)
            placed.push_back(point.Transform(placement));
        float first = std::numeric_limits<float>::max();
        float last = -std::numeric_limits<float>::max();
        for (int tooth = jaw.second; tooth < jaw.second + 16; ++tooth) {
            const Brackets::Bracket* bracket = Brackets::ItemsOf(scene).GetToothBracket(tooth);
            // A tooth counts once both its contact points are picked.
            if (!bracket || !bracket->GetSettings().IsToothPointSet(0) ||
                !bracket->GetSettings().IsToothPointSet(1))
                continue;
            // The two contact points of the tooth.
            for (unsigned contact = 0; contact < 2; ++contact) {
                const Math::GeometryObjectPoint picked = bracket->GetToothObjectPoint(contact);
                const float at = ArcPositionOnForm(
                    placed, picked.point.Transform(scene.Picking().GetGeometryObjectMatrix(picked.typeCode)));
                first = std::min(first, at);
                last = std::max(last, at);
            }
        }
        if (first > last)
            continue; // no placed bracket in this jaw: its wire stays as it is
        const float length = arch->GetLength();
        const float begin = std::max(0.0f, first);
        const float end = std::max(0.0f, length - last);
        // The panel shows clippings to a hundredth of a millimetre: a change below that is
        // no change the user could see, and is neither made nor recorded.
        if (std::fabs(begin - arch->GetBeginClipping()) < kUnseenClipping &&
            std::fabs(end - arch->GetEndClipping()) < kUnseenClipping)
            continue;
        const Arch::Parameters before = arch->GetParameters();
        set->Add(new (std::nothrow) History::Arches::HistoryCommandArch(set.get(), 0, arch, &before));
        arch->SetBeginClipping(begin, false);
        arch->SetEndClipping(end, false);
        changed = true;
    }
    if (!changed)
        return false;
    History::HistoryManager::Instance().AddSet(set.release());
    scene.Modified();
    scene.Changed2();
    scene.Changed1();
    return true;
}

} // namespace Arches
} // namespace Mivo
