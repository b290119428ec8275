// The PAR index contact segments: the nearest end points of the width measurements of
// neighbouring teeth, joined by a point-to-point measurement.
#include "geometry/geometry.h"

#include "applicationsettings/applicationsettings.h"
#include "history/historyset.h"
#include "measurements/historycommandpointtopointmeasurement.h"
#include "measurements/measurementscenepart.h"
#include "measurements/pointtopointmeasurement.h"
#include "utils/log.h"

#include <new>

namespace Mivo {
namespace Measurements {

namespace {

// Width measurement ids of the two teeth and the segment id, upper 15-16 round to 25-26,
// then lower 35-36 round to 45-46.
constexpr int32_t kParContactSegments[22][3] = {
    {4, 5, 54},   {3, 4, 55},   {2, 3, 56},   {1, 2, 57},   {0, 1, 58},   {8, 0, 59},
    {8, 9, 60},   {9, 10, 61},  {10, 11, 62}, {11, 12, 63}, {12, 13, 64}, {20, 21, 65},
    {19, 20, 66}, {18, 19, 67}, {17, 18, 68}, {16, 17, 69}, {24, 16, 70}, {24, 25, 71},
    {25, 26, 72}, {26, 27, 73}, {27, 28, 74}, {28, 29, 75}};

// Gives the measurement only when both of its points are set. A missing id, a null entry
// (dynamic_cast of null yields null) and a measurement of another kind all come back as null, so
// callers need just one check.
PointToPointMeasurement* CompleteWidth(const std::map<int32_t, Measurement*>& map, int32_t id)
{
    const auto found = map.find(id);
    if (found == map.end())
        return nullptr;
    auto* width = dynamic_cast<PointToPointMeasurement*>(found->second);
    if (!width || !width->data.pointSet[0] || !width->data.pointSet[1])
        return nullptr;
    return width;
}

} // namespace

// Rows are independent: one whose widths are incomplete is skipped and the rest are still
// computed. The set is only passed through and may be null.
void MeasurementScenePart::CalculateParIndexSegments(History::HistorySet* set)
{
    if (!ApplicationSettings::ApplicationSettings::Instance().createParIndexSegments)
        return;
    for (const auto& row : kParContactSegments)
        CalculateParIndexSegmentFromTeethMeasurements(row[0], row[1], row[2], set);
}

// Finds or creates the segment's measurement first and looks at the widths afterwards. With an
// incomplete width the new measurement therefore stays in the map with no points set, and a later
// call can still fill it.
void MeasurementScenePart::CalculateParIndexSegmentFromTeethMeasurements(int32_t first, int32_t second,
                                                                         int32_t segment,
                                                                         History::HistorySet* set)
{
    PointToPointMeasurement* target = nullptr;
    const auto found = toothMeasurements.find(segment);
    // An id can be in the map with a null pointer; that entry is then reused through the iterator
    // below.
    if (found == toothMeasurements.end() || !found->second) {
        auto* created = new (std::nothrow) PointToPointMeasurement(&scene);
        if (!created) {
            Utils::Log("Geometry::CalculateParIndexSegmentFromTeethMeasurements Memory error");
            return;
        }
        // The kind is 2 for an upper segment, 3 for a lower one and 0 for an id that is neither.
        created->data.kind = Geometry::GeometryParameters::IsUpperToothMeasurement(segment)   ? 2
                             : Geometry::GeometryParameters::IsLowerToothMeasurement(segment) ? 3
                                                                                              : 0;
        if (found != toothMeasurements.end())
            found->second = created;
        else
            toothMeasurements[segment] = created;
        target = created;
    } else {
        target = dynamic_cast<PointToPointMeasurement*>(found->second);
        // A segment set before, by hand or earlier, is never overwritten.
        if (!target || target->data.pointSet[0] || target->data.pointSet[1])
            return;
    }
    PointToPointMeasurement* a = CompleteWidth(toothMeasurements, first);
    PointToPointMeasurement* b = CompleteWidth(toothMeasurements, second);
    if (!a || !b)
        return;
    // Tries all four pairings of end points. Distances of 9, 16, 1 and 8 for (0,0), (0,1), (1,0)
    // and (1,1) give bestA = 1 and bestB = 0.
    int bestA = 0, bestB = 0;
    float best = 0.0f;
    bool any = false;
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 2; ++j) {
            const float d = (a->data.points[i].point - b->data.points[j].point).Length();
            // The flag lets the first distance in, since no length is below the initial 0; on a
            // tie the earlier pair stays.
            if (!any || d < best) {
                best = d;
                bestA = i;
                bestB = j;
                any = true;
            }
        }
    }
    // The command is created while the target's points are still unset, so keep it ahead of the
    // assignments. Without a set the segment is filled with no undo command.
    if (set)
        set->Add(new History::Measurements::HistoryCommandPointToPointMeasurement(set, 0, &scene, target,
                                                                                  nullptr));
    // Whole points are copied, so each end keeps its typeCode along with its position.
    target->data.points[0] = a->data.points[bestA];
    target->data.points[1] = b->data.points[bestB];
    // Once these flags are set, the check above makes later calls leave the segment alone.
    target->data.pointSet[0] = true;
    target->data.pointSet[1] = true;
}

} // namespace Measurements
} // namespace Mivo
