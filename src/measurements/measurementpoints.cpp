// The point setters through which picks reach the measurements, planes, guide lines and
// the symmetry engine of a scene.
#include <new>

#include "geometry/geometry.h"
#include "history/historycommandanglemeasurement.h"
#include "history/historycommandcustomplane.h"
#include "history/historycommandguideline.h"
#include "history/historycommandpointtoplanemeasurement.h"
#include "history/historycommandpointtopointmeasurement.h"
#include "history/historycommandpointtoptpmeasurement.h"
#include "history/historycommandreferencepointmeasurement.h"
#include "history/historycommandsegmentmeasurement.h"
#include "history/historycommandsymetry.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/plane.h"
#include "measurements/anglemeasurement.h"
#include "measurements/customplane.h"
#include "measurements/guideline.h"
#include "measurements/measurement.h"
#include "measurements/pointtolinemeasurement.h"
#include "measurements/pointtoplanemeasurement.h"
#include "measurements/pointtopointmeasurement.h"
#include "measurements/pointtoptpmeasurement.h"
#include "measurements/referencepointmeasurement.h"
#include "measurements/segmentmeasurement.h"
#include "measurements/symetry.h"

namespace Mivo {
namespace Measurements {

namespace {

void NotifyScene(Geometry::Geometry* geometry)
{
    if (!geometry)
        return;
    geometry->Modified();
    geometry->Changed1();
    geometry->Changed0();
}

} // namespace

bool Measurement::AppendPoint(const Math::GeometryObjectPoint&, History::HistorySet*)
{
    return false;
}

bool AngleMeasurement::AppendPoint(const Math::GeometryObjectPoint& point, History::HistorySet* set)
{
    RecordSnapshot(set);
    return AppendPointWithoutUndo(point);
}

bool PointToPointMeasurement::AppendPoint(const Math::GeometryObjectPoint& point, History::HistorySet* set)
{
    History::HistorySet* own = set ? nullptr : new (std::nothrow) History::HistorySet();
    History::HistorySet* target = set ? set : own;
    if (target)
        target->Add(new (std::nothrow) History::Measurements::HistoryCommandPointToPointMeasurement(
            target, 0, geometry, this, nullptr));
    if (own)
        History::HistoryManager::Instance().AddSet(own);
    if (!data.pointSet[0] || data.pointSet[1]) {
        data.points[0] = point;
        data.pointSet[0] = true;
        data.pointSet[1] = false;
    } else {
        data.points[1] = point;
        data.pointSet[1] = true;
    }
    visible = true;
    unavailable = false;
    if (geometry) {
        geometry->Modified();
        if (!set) {
            geometry->Changed1();
            geometry->Changed0();
        }
    }
    return true;
}

bool Symetry::AddPoint(const Math::GeometryObjectPoint& point)
{
    if (axisPoints.size() < 3) {
        auto* copy = new (std::nothrow) Math::GeometryObjectPoint(point);
        if (!copy)
            return false;
        axisPoints.push_back(copy);
        History::HistoryManager::Instance().AddCommand(
            new (std::nothrow) History::Measurements::HistoryCommandSymetry(nullptr, 2, this, copy));
    } else if (parameters.pointsMode) {
        if (!geometry)
            return false;
        // The symmetry plane: vertical through the first two axis points.
        const Math::Point a = axisPoints[0]->point.Transform(geometry->GetGeometryObjectMatrix(axisPoints[0]->typeCode));
        const Math::Point b = axisPoints[1]->point.Transform(geometry->GetGeometryObjectMatrix(axisPoints[1]->typeCode));
        Math::Plane plane;
        plane.SetPlaneFromPoints(a, b, b + Math::Point(0.0f, 0.0f, 1.0f));
        const double tolerance = 2.220446049250313e-16;
        auto side = [&](const Math::GeometryObjectPoint& p) {
            return plane.IsPointAbovePlane(p.point.Transform(geometry->GetGeometryObjectMatrix(p.typeCode)),
                                           tolerance);
        };
        std::vector<Math::GeometryObjectPoint*>& list = parameters.jaw == 0 ? upperPoints : lowerPoints;
        const std::size_t n = list.size();
        const bool here = side(point);
        if (n % 2 == 1 && here == side(*list.back()))
            return false;
        if (n != 0 && n % 2 == 0 && here != side(*list.front()))
            return false;
        auto* copy = new (std::nothrow) Math::GeometryObjectPoint(point);
        auto* set = new (std::nothrow) History::HistorySet();
        if (!copy || !set) {
            delete copy;
            delete set;
            return false;
        }
        set->Add(new (std::nothrow) History::Measurements::HistoryCommandSymetry(set, this, nullptr));
        list.push_back(copy);
        set->Add(new (std::nothrow)
                     History::Measurements::HistoryCommandSymetry(set, parameters.jaw == 0 ? 5 : 8, this, copy));
        History::HistoryManager::Instance().AddSet(set);
        parameters.currentPair = static_cast<int32_t>(n) / 2;
    }
    NotifyScene(geometry);
    return true;
}

} // namespace Measurements
} // namespace Mivo
