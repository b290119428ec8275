// The measurement tools: each pick completes a pending measurement of its kind or starts
// a new one, which becomes the active measurement; the creation is one undo step.
#include "measurements/measurementscenepart.h"

#include <QCoreApplication>

#include <cmath>
#include <new>

#include "geometry/geometry.h"
#include "geometry/geometryobjecttypes.h"
#include "geometry/historycommandgeometry.h"
#include "geometry/sceneplacement.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/boundbox.h"
#include "measurements/anglemeasurement.h"
#include "measurements/customplane.h"
#include "measurements/historycommandanglemeasurement.h"
#include "measurements/historycommandoverbitemeasurement.h"
#include "measurements/historycommandoverjetmeasurement.h"
#include "measurements/historycommandplanetoplanemeasurement.h"
#include "measurements/historycommandpointtoplanemeasurement.h"
#include "measurements/historycommandpointtopointmeasurement.h"
#include "measurements/historycommandreferencepointmeasurement.h"
#include "measurements/historycommandsegmentareameasurement.h"
#include "measurements/historycommandsegmentmeasurement.h"
#include "measurements/overbitemeasurement.h"
#include "measurements/overjetmeasurement.h"
#include "measurements/planetoplanemeasurement.h"
#include "measurements/pointtoplanemeasurement.h"
#include "measurements/pointtopointmeasurement.h"
#include "measurements/referencepointmeasurement.h"
#include "measurements/segmentareameasurement.h"
#include "measurements/segmentmeasurement.h"

namespace Mivo {
namespace Measurements {

namespace HM = History::Measurements;
namespace M = Measurements;

namespace {

// Turns picks into measurements of the scene. The angle, distance, segment, segment area and
// point-to-plane tools first offer the point to measurements already in the list and build a new
// one only when none takes it. A new measurement goes through CommitCreation and then Register, in
// that order, so that the undo step is made before the list and the selection change. Overbite and
// overjet find their unfinished measurement in the scene parameters instead. ClipLineToModelBounds
// stands apart and works on plain coordinates.
std::wstring MeasurementLabelText(const char* text)
{
    // The context has to match the one in the callers' QT_TRANSLATE_NOOP, which only marks the
    // text for extraction; the lookup happens here at run time.
    return QCoreApplication::translate("QLabel", text).toStdWString();
}

// Offers the pick to every measurement of the class that still takes points; true when one did.
template <class Kind, class Open>
bool OfferToPending(const std::vector<M::Measurement*>& list, const Math::GeometryObjectPoint& point,
                    Open isOpen)
{
    // The list is searched from the front, and the first open measurement that accepts the point
    // ends the search. The cast also lets classes derived from Kind through, so isOpen has to turn
    // away those that belong to another tool.
    for (M::Measurement* measurement : list) {
        auto* candidate = dynamic_cast<Kind*>(measurement);
        if (candidate && isOpen(*candidate) && candidate->AppendPoint(point))
            return true;
    }
    return false;
}

// The creation's undo step: the measurement's removal, then the scene's record as it was.
template <class Command, class Kind> void CommitCreation(Geometry::Geometry* scene, Kind* measurement)
{
    // When no set can be allocated, the measurement is still created, just without an undo step.
    auto* set = new (std::nothrow) History::HistorySet;
    if (!set)
        return;
    set->Add(new (std::nothrow) Command(set, 2, scene, measurement, -1));
    set->Add(new (std::nothrow) History::Geometry::HistoryCommandGeometry(set, 0, scene, nullptr));
    History::HistoryManager::Instance().AddSet(set);
}

} // namespace

// Appends the new measurement, makes it active and tells the views.
static void Register(Geometry::Geometry* scene, M::Measurement* measurement, bool viewUpdate)
{
    Measurements::PartOf(scene).measurements.push_back(measurement);
    // The selection is an index into the list, so it is computed after the append: with three
    // measurements there before, the new one gets index 3.
    scene->GetParameters().selectedMeasurement =
        static_cast<int32_t>(Measurements::PartOf(scene).measurements.size()) - 1;
    if (viewUpdate)
        scene->Changed2();
    else
        scene->Changed0();
    scene->Modified();
    scene->Changed1();
}

// The first point of a new measurement is written without an undo record of its own: the
// creation's step takes it away with the measurement.
template <class Kind> static void SetFirstPoint(Kind* measurement, const Math::GeometryObjectPoint& point)
{
    // Passing a set keeps AppendPoint from opening an undo step of its own. The local set ends
    // with this function and is not handed to HistoryManager. For a point-to-point measurement it
    // also holds back Changed1 and Changed0, which Register sends once the measurement is in the
    // list.
    History::HistorySet discarded;
    measurement->AppendPoint(point, &discarded);
}

bool MeasurementScenePart::AddAngleMeasurement(const Math::GeometryObjectPoint& point)
{
    if (OfferToPending<M::AngleMeasurement>(
            Measurements::PartOf(scene).measurements, point, [](const M::AngleMeasurement& m) {
                // An overbite or overjet object that passes the cast to AngleMeasurement must not
                // swallow an angle pick; its points come through AddIncisorMeasurement.
                return dynamic_cast<const M::OverbiteMeasurement*>(&m) == nullptr &&
                       dynamic_cast<const M::OverjetMeasurement*>(&m) == nullptr && !m.AreAllPointsSet();
            }))
        return true;
    auto* measurement = new (std::nothrow)
        M::AngleMeasurement(&scene, MeasurementLabelText(QT_TRANSLATE_NOOP("QLabel", "Angle")));
    if (!measurement)
        return false;
    SetFirstPoint(measurement, point);
    CommitCreation<HM::HistoryCommandAngleMeasurement>(&scene, measurement);
    Register(&scene, measurement, true);
    return true;
}

bool MeasurementScenePart::AddPointToPointMeasurement(const Math::GeometryObjectPoint& point)
{
    // Complete measurements have to be skipped, because AppendPoint would start them over and lose
    // their first point. Picks A, B and C therefore give one measurement from A to B and a second
    // one that begins at C.
    if (OfferToPending<M::PointToPointMeasurement>(
            Measurements::PartOf(scene).measurements, point,
            [](const M::PointToPointMeasurement& m) { return !(m.data.pointSet[0] && m.data.pointSet[1]); }))
        return true;
    auto* measurement = new (std::nothrow) M::PointToPointMeasurement(
        &scene, MeasurementLabelText(QT_TRANSLATE_NOOP("QLabel", "Point to point")));
    if (!measurement)
        return false;
    // Distances picked by the user carry kind 1, those built by MakeDistanceMeasurement carry kind
    // 0.
    measurement->data.kind = 1;
    SetFirstPoint(measurement, point);
    CommitCreation<HM::HistoryCommandPointToPointMeasurement>(&scene, measurement);
    Register(&scene, measurement, true);
    return true;
}

bool MeasurementScenePart::AddSegmentMeasurement(const Math::GeometryObjectPoint& point)
{
    if (OfferToPending<M::SegmentMeasurement>(
            Measurements::PartOf(scene).measurements, point, [](const M::SegmentMeasurement& m) {
                // Segment area measurements have their own tool, so they are excluded here even
                // when unfinished. Otherwise a segment pick could end up in an open area.
                return dynamic_cast<const M::SegmentAreaMeasurement*>(&m) == nullptr && !m.data.allFinished;
            }))
        return true;
    // The first point comes with the measurement: it is no appended point.
    auto* measurement = new (std::nothrow)
        M::SegmentMeasurement(&scene, MeasurementLabelText(QT_TRANSLATE_NOOP("QLabel", "Segment")), point, 1);
    if (!measurement)
        return false;
    CommitCreation<HM::HistoryCommandSegmentMeasurement>(&scene, measurement);
    Register(&scene, measurement, true);
    return true;
}

bool MeasurementScenePart::AddSegmentAreaMeasurement(const Math::GeometryObjectPoint& point)
{
    // Picks go on feeding an area measurement until allFinished is set; the next pick after that
    // starts another.
    if (OfferToPending<M::SegmentAreaMeasurement>(
            Measurements::PartOf(scene).measurements, point,
            [](const M::SegmentAreaMeasurement& m) { return !m.data.allFinished; }))
        return true;
    auto* measurement = new (std::nothrow) M::SegmentAreaMeasurement(
        &scene, MeasurementLabelText(QT_TRANSLATE_NOOP("QLabel", "Segment Area")), point, 1);
    if (!measurement)
        return false;
    CommitCreation<HM::HistoryCommandSegmentAreaMeasurement>(&scene, measurement);
    Register(&scene, measurement, true);
    return true;
}

bool MeasurementScenePart::AddReferencePointMeasurement(const Math::GeometryObjectPoint& point)
{
    // One point is all this kind needs, so nothing is offered to earlier measurements and each
    // successful call adds a new one.
    auto* measurement = new (std::nothrow) M::ReferencePointMeasurement(
        &scene, MeasurementLabelText(QT_TRANSLATE_NOOP("QLabel", "Reference point")), point, 1);
    if (!measurement)
        return false;
    CommitCreation<HM::HistoryCommandReferencePointMeasurement>(&scene, measurement);
    Register(&scene, measurement, true);
    return true;
}

bool MeasurementScenePart::AddPointToPlaneMeasurement(const Math::GeometryObjectPoint& point)
{
    // The predicate lets every measurement of this kind through, so its AppendPoint alone decides.
    // A measurement that accepts the point keeps its own plane, and the active plane matters only
    // when a new one has to be built.
    if (OfferToPending<M::PointToPlaneMeasurement>(Measurements::PartOf(scene).measurements, point,
                                                   [](const M::PointToPlaneMeasurement&) { return true; }))
        return true;
    // The active plane must name a plane of the list; no measurement against nothing.
    const int32_t active = scene.parameters.selectedPlane;
    // The range is tested before the entry is read, and a null entry counts as no plane. With two
    // planes in the list, only 0 and 1 can pass.
    if (Measurements::PartOf(scene).planes.empty() || active < 0 ||
        active >= static_cast<int32_t>(Measurements::PartOf(scene).planes.size()) ||
        !Measurements::PartOf(scene).planes[active])
        return false;
    auto* measurement = new (std::nothrow) M::PointToPlaneMeasurement(
        &scene, MeasurementLabelText(QT_TRANSLATE_NOOP("QLabel", "Point to plane")), point,
        Measurements::PartOf(scene).planes[active]);
    if (!measurement)
        return false;
    CommitCreation<HM::HistoryCommandPointToPlaneMeasurement>(&scene, measurement);
    Register(&scene, measurement, false);
    return true;
}

namespace {

// Overbite and overjet take their points one at a time through the measurement in progress.
template <class Kind, class Command>
bool AddIncisorMeasurement(Geometry::Geometry* scene, const Math::GeometryObjectPoint& point,
                           const char* name)
{
    Geometry::GeometryParameters& parameters = scene->GetParameters();
    // While a measurement is in progress, picks of its kind go to it and no second one is created.
    // A pick for the other kind is refused, so an overjet cannot begin while an overbite is
    // pending.
    if (parameters.pendingMeasurement) {
        auto* pending = dynamic_cast<Kind*>(parameters.pendingMeasurement);
        if (!pending)
            return false;
        pending->AppendPoint(point);
        return true;
    }
    auto* measurement = new (std::nothrow) Kind(scene, MeasurementLabelText(name));
    auto* set = new (std::nothrow) History::HistorySet;
    // Both allocations are checked before the scene is touched, so a failure leaves it as it was.
    // Deleting the one that is null has no effect.
    if (!measurement || !set) {
        delete measurement;
        delete set;
        return false;
    }
    // Both commands are made before the list, pendingMeasurement and selectedMeasurement change,
    // so the scene is recorded while no measurement is pending yet.
    set->Add(new (std::nothrow) Command(set, 2, scene, measurement, -1));
    set->Add(new (std::nothrow) History::Geometry::HistoryCommandGeometry(set, 0, scene, nullptr));
    Measurements::PartOf(scene).measurements.push_back(measurement);
    parameters.pendingMeasurement = measurement;
    parameters.selectedMeasurement =
        static_cast<int32_t>(Measurements::PartOf(scene).measurements.size()) - 1;
    // Unlike SetFirstPoint, this puts the point's record into the creation's own set, which goes
    // to HistoryManager only after it is complete.
    measurement->AppendPoint(point, set);
    History::HistoryManager::Instance().AddSet(set);
    scene->Changed0();
    scene->Modified();
    scene->Changed1();
    return true;
}

} // namespace

bool MeasurementScenePart::AddOverbiteMeasurement(const Math::GeometryObjectPoint& point)
{
    return AddIncisorMeasurement<M::OverbiteMeasurement, HM::HistoryCommandOverbiteMeasurement>(&scene, point,
                                                                                                "Overbite");
}

bool MeasurementScenePart::AddOverjetMeasurement(const Math::GeometryObjectPoint& point)
{
    return AddIncisorMeasurement<M::OverjetMeasurement, HM::HistoryCommandOverjetMeasurement>(&scene, point,
                                                                                              "Overjet");
}

bool MeasurementScenePart::AddPlaneToPlaneMeasurement(unsigned first, unsigned second)
{
    // The indices are unsigned, so a negative number converted by a caller becomes very large and
    // fails the range test.
    if (Measurements::PartOf(scene).planes.size() < 2 || first >= Measurements::PartOf(scene).planes.size() ||
        second >= Measurements::PartOf(scene).planes.size())
        return false;
    auto* measurement = new (std::nothrow) M::PlaneToPlaneMeasurement(
        &scene, MeasurementLabelText(QT_TRANSLATE_NOOP("QLabel", "Plane to plane")),
        Measurements::PartOf(scene).planes[first], Measurements::PartOf(scene).planes[second]);
    if (!measurement)
        return false;
    CommitCreation<HM::HistoryCommandPlaneToPlaneMeasurement>(&scene, measurement);
    Register(&scene, measurement, false);
    return true;
}

// Moves the two points along their line in x and y to the edges of the model's box; z is left
// alone. Take a box of x 0 to 10 and y 0 to 5 with the points (2, 1) and (4, 5): a is 2 and b is
// -3. At the left edge y is -3, outside, so first moves to the bottom crossing (1.5, 0). At the
// right edge y is 17, outside, so second moves to the top crossing (4, 5).
void MeasurementScenePart::ClipLineToModelBounds(Math::Point& first, Math::Point& second) const
{
    int count = 0;
    const Math::BoundBox box =
        scene.Placement().GetBoundBoxOfTypeRange(0, Geometry::GeometryObjectTypes::GetMaxType(), &count);
    const float minX = box.min.x;
    const float maxX = box.max.x;
    const float minY = box.min.y;
    const float maxY = box.max.y;
    const float tolerance = 2.220446e-16f;
    // Level lines are handled first because a slope of zero would make the divisions by a below
    // fail. Two identical points also end up here. Only x changes, so a level line above or below
    // the box is still stretched to its width.
    if (std::fabs(second.y - first.y) < tolerance) {
        first.x = minX;
        second.x = maxX;
        return;
    }
    // An upright line has no finite slope, so it has to leave before a is computed.
    if (std::fabs(second.x - first.x) < tolerance) {
        first.y = minY;
        second.y = maxY;
        return;
    }
    const float a = (second.y - first.y) / (second.x - first.x);
    const float b = first.y - a * first.x;
    const float yLeft = a * minX + b;
    const float xBottom = (minY - b) / a;
    const float xTop = (maxY - b) / a;
    auto inY = [&](float y) { return minY <= y && y <= maxY; };
    auto inX = [&](float x) { return minX <= x && x <= maxX; };
    if (inY(yLeft)) {
        first.x = minX;
        first.y = yLeft;
    } else if (inX(xBottom)) {
        first.x = xBottom;
        first.y = minY;
    } else if (inX(xTop)) {
        first.x = xTop;
        first.y = maxY;
    } else {
        // A sloping line that meets neither the left, the bottom nor the top edge misses the box,
        // and both points stay as they were.
        return;
    }
    const float yRight = a * maxX + b;
    // Top and bottom are tried in the reverse order to the first point, so a steep line crossing
    // both gets two different ends. When such a line falls, first still lands on the bottom edge
    // and second on the top, which can swap the direction between them.
    if (inY(yRight)) {
        second.x = maxX;
        second.y = yRight;
    } else if (inX(xTop)) {
        second.x = xTop;
        second.y = maxY;
    } else if (inX(xBottom)) {
        second.x = xBottom;
        second.y = minY;
    }
}

} // namespace Measurements
} // namespace Mivo
