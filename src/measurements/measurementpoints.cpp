// The point setters through which picks reach the measurements, planes and guide lines of a
// scene.
#include <new>

#include "geometry/geometry.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "measurements/anglemeasurement.h"
#include "measurements/customplane.h"
#include "measurements/guideline.h"
#include "measurements/historycommandanglemeasurement.h"
#include "measurements/historycommandcustomplane.h"
#include "measurements/historycommandguideline.h"
#include "measurements/historycommandpointtoplanemeasurement.h"
#include "measurements/historycommandpointtopointmeasurement.h"
#include "measurements/historycommandpointtoptpmeasurement.h"
#include "measurements/historycommandreferencepointmeasurement.h"
#include "measurements/historycommandsegmentmeasurement.h"
#include "measurements/measurement.h"
#include "measurements/pointtolinemeasurement.h"
#include "measurements/pointtoplanemeasurement.h"
#include "measurements/pointtopointmeasurement.h"
#include "measurements/pointtoptpmeasurement.h"
#include "measurements/referencepointmeasurement.h"
#include "measurements/segmentmeasurement.h"

namespace Mivo {
namespace Measurements {

// Writes picked points into measurements. This base version refuses each point by returning false,
// so a kind that takes picks brings its own AppendPoint. The angle and point-to-point versions
// record the earlier state first and write the point second, since a record made after the write
// would already hold the new point.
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
    // Without a caller's set the pick becomes an undo step of its own. With one, the record joins
    // that set, and handing it to HistoryManager stays with the caller.
    History::HistorySet* own = set ? nullptr : new (std::nothrow) History::HistorySet();
    History::HistorySet* target = set ? set : own;
    if (target)
        target->Add(new (std::nothrow) History::Measurements::HistoryCommandPointToPointMeasurement(
            target, 0, geometry, this, nullptr));
    if (own)
        History::HistoryManager::Instance().AddSet(own);
    // With points A and B set, a third pick C starts over: C becomes point 0 and flag 1 is
    // cleared, so B no longer counts although its value stays in points[1].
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
        // A caller that passed a set sends these notifications itself once its whole step is done.
        if (!set) {
            geometry->Changed1();
            geometry->Changed0();
        }
    }
    return true;
}

} // namespace Measurements
} // namespace Mivo
