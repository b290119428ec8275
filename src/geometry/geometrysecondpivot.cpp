// The second pivot point: for the set-up a tooth turns about a point on its long axis
// behind its bracket, so that its rotations look like root-controlled movements.
#include "geometry/geometry.h"

#include "applicationsettings/applicationsettings.h"
#include "geometry/appliancerecord.h"
#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjecttypes.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/matrix.h"
#include "math/point.h"

#include <map>
#include <new>

namespace Mivo {
namespace Geometry {

namespace {

// The second pivot of a bracketed tooth: twice the bracket's width beyond its base point,
// on the side away from the bracket's mid point. distance receives twice the width.
Math::Point GetBracketPivot(const GeometryObject& tooth, const BracketReference& bracket, double* distance)
{
    const Math::Matrix m = tooth.GetCurrentMatrix();
    const Math::Point p0 = bracket.planePoints[0].Transform(m);
    const Math::Point p1 = bracket.planePoints[1].Transform(m);
    const float width = p1.DistanceTo(p0);
    *distance = 2.0 * static_cast<double>(width);
    Math::Point base = p1;
    if (!GeometryObjectTypes::IsIncisorOrCanine(tooth.GetType()))
        base = (bracket.planePoints[2].Transform(m) + p1) / 2.0f;
    const Math::Point mid = bracket.midPoints[1].Transform(m);
    Math::Point direction = base - mid;
    direction.Normalize();
    return base + direction * static_cast<float>(*distance);
}

} // namespace

void SceneSettersMembers::SetUseSecondPivotPoint(bool on)
{
    History::HistorySet* set = new (std::nothrow) History::HistorySet();
    std::map<int, Math::Point> sums;
    std::map<int, int> counts;
    for (GeometryObject* object : Self().objects) {
        if (!object)
            continue;
        if (set)
            object->CreateHistoryCommand(set);
        GeometryObjectParameters& p = object->GetParameters();
        if (!on) {
            // The computed points stay; only the first pivot is chosen again.
            p.pivotIndex = 0;
            continue;
        }
        const int32_t code = object->GetType();
        Brackets::Bracket* bracket =
            GeometryObjectTypes::IsToothOrAttachment(code) ? Self().GetBracketOfType(code) : nullptr;
        if (bracket) {
            int fdi = code / 256;
            if (GeometryObjectTypes::IsLowerJawObject(code))
                fdi -= 256;
            Self().bracketPivotObjects.insert(code);
            double distance = 0.0;
            const Math::Point pivot = GetBracketPivot(*object, GetBracketReference(*bracket), &distance);
            ApplicationSettings::ApplicationSettings::Instance().SetToothValue(fdi, distance);
            p.centerPoints[1] = pivot;
            // Objects outside groups gather under the id they carry.
            const int id = Self().GetRootGroupId(object);
            auto found = sums.find(id);
            if (found == sums.end())
                found = sums.emplace(id, Math::Point(0.0f, 0.0f, 0.0f)).first;
            found->second += pivot;
            ++counts[id];
        }
        p.pivotIndex = 1;
    }
    const int index = on ? 1 : 0;
    for (GeometryGroup* group : Self().groups) {
        if (!group)
            continue;
        // Recorded with the objects, so that one undo brings both back.
        if (set)
            group->CreateHistoryCommand(set);
        GeometryGroupParameters& p = group->GetParameters();
        p.pivotIndex = index;
        const auto found = sums.find(group->GetId());
        if (found == sums.end())
            continue;
        const int count = counts[group->GetId()];
        const Math::Point& sum = found->second;
        p.centerPoints[index] = Math::Point(sum.x / count, sum.y / count, sum.z / count);
    }
    useSecondPivotPoint = on ? 1 : 0;
    History::HistoryManager::Instance().AddSet(set);
    Self().Changed2();
    Self().Changed1();
}

} // namespace Geometry
} // namespace Mivo
