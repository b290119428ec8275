// Scene operations behind the orientation and wax-up panels and the surgical guide dialog.
#include <algorithm>
#include <cmath>
#include <new>

#include "geometry/geometry.h"
#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryparameters.h"
#include "geometry/historycommandgeometry.h"
#include "geometry/sceneorientation.h"
#include "geometry/scenepicking.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/plane.h"

namespace Mivo {
namespace Geometry {

namespace {
bool Contains(const std::vector<uint32_t>& ids, uint32_t id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// False as soon as one coordinate is NaN or infinite, which is how a division by zero in the plane
// maths would show up.
bool IsFinite(const Math::FloatTriple& p)
{
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

// pairFirst is the index (0 or 1) of the pair's first point; the pair's second point is
// always the third picked point.
void OrientByFrankfurtPlane(Geometry& scene, size_t pairFirst)
{
    const std::vector<Math::GeometryObjectPoint>& picked = scene.GetParameters().pickedPoints;
    // Exactly four picks are needed: the first three span the plane and the fourth only places the
    // origin. With fewer or more, nothing changes.
    if (picked.size() != 4)
        return;
    Math::Point p[4];
    // Each pick is moved by the matrix of the object it was made on, so that points from different
    // objects share one frame before planes are laid through them.
    for (size_t i = 0; i < 4; ++i)
        p[i] = picked[i].point.Transform(scene.Picking().GetGeometryObjectMatrix(picked[i].typeCode));

    Math::Plane frankfurt;
    frankfurt.SetPlaneFromPoints(p[0], p[1], p[2]);
    const Math::Vector n(frankfurt.normal.x, frankfurt.normal.y, frankfurt.normal.z);
    const Math::Point& a = p[pairFirst];
    const Math::Point& b = p[2];
    Math::Plane sagittal;
    // The third point b + n puts n into this plane, so its normal m is perpendicular to both n and
    // the line a-b. With a = (0,0,0), b = (1,0,0) and n = (0,0,1) the third point is (1,0,1) and m
    // lies along the y axis.
    sagittal.SetPlaneFromPoints(a, b, b + n);
    const Math::Vector m(sagittal.normal.x, sagittal.normal.y, sagittal.normal.z);
    Math::Plane through4;
    through4.SetPlaneFromPointAndNormal(p[3], Math::Vector(b - a));
    // The origin is the foot of the perpendicular from the fourth point onto the line a-b: for a =
    // (0,0,0), b = (10,0,0) and a fourth point (4,3,0) it is (4,0,0).
    const Math::Point origin = through4.IntersectPlaneWithLine(a, b);
    // Points on one line, or a pair of one point, give no frame: leave the scene as it is.
    if (n.Length() == 0.0f || m.Length() == 0.0f || !IsFinite(n) || !IsFinite(m) || !IsFinite(origin))
        return;
    scene.Orientation().SetOrientationFromFrame(origin, m, n);
}

} // namespace

void SceneOrientation::OrientByFrankfurtPlaneFirstMethod()
{
    // Takes the line from the second to the third pick; the other method takes the first to the
    // third. Both share n, but m and the origin can differ.
    OrientByFrankfurtPlane(Self(), 1);
}

void SceneOrientation::OrientByFrankfurtPlaneSecondMethod()
{
    OrientByFrankfurtPlane(Self(), 0);
}

void SceneOrientation::SetOrientationFromFrame(const Math::Point& origin, const Math::Vector& m,
                                               const Math::Vector& n)
{
    SetSceneOrientation(origin, m, n);
}

void SceneOrientation::CancelPickingFrankfurtPoints()
{
    History::HistorySet* set = new (std::nothrow) History::HistorySet();
    if (set) {
        set->Add(new (std::nothrow) History::Geometry::HistoryCommandGeometry(set, 0, &Self(), nullptr));
        // If no set could be allocated, the picks are still dropped, only without a history entry.
        History::HistoryManager::Instance().AddSet(set);
    }
    Self().parameters.pickedPoints.clear();
    Self().parameters.toolMode = 0;
    Self().Modified();
    Self().Changed2();
    Self().Changed1();
}

// The lists are the full new state: an id absent from a list has that flag cleared. With lowerJaw
// {3} and the others empty, group 3 gets true, false, false.
void SceneStudyMembers::SetSurgicalGuideSets(const std::vector<uint32_t>& lowerJaw,
                                             const std::vector<uint32_t>& beforeTreatment,
                                             const std::vector<uint32_t>& afterTreatment)
{
    History::HistorySet* set = new (std::nothrow) History::HistorySet();
    if (!set)
        return;
    for (GeometryGroup* group : Self().groups) {
        if (!group)
            continue;
        const uint32_t id = uint32_t(group->GetId());
        group->SetFollowsBaseMatrix(Contains(lowerJaw, id), set);
        group->SetBeforeTreatment(Contains(beforeTreatment, id), set);
        group->SetAfterTreatment(Contains(afterTreatment, id), set);
    }
    for (GeometryObject* object : Self().objects) {
        // Ungrouped objects are matched by their type code, not by a group id; grouped ones are
        // passed over.
        if (!object || object->IsInGroup())
            continue;
        const uint32_t id = uint32_t(object->GetType());
        object->SetFollowsBaseMatrix(Contains(lowerJaw, id), set);
        object->SetBeforeTreatment(Contains(beforeTreatment, id), set);
        object->SetAfterTreatment(Contains(afterTreatment, id), set);
    }
    // An empty set is not handed to the manager, so it is freed here and no change is signalled.
    if (set->IsEmpty()) {
        delete set;
        return;
    }
    History::HistoryManager::Instance().AddSet(set);
    Self().Modified();
    Self().Changed1();
    Self().Changed2();
}

} // namespace Geometry
} // namespace Mivo
