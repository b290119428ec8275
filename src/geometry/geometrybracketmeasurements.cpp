// Measurements made from the reference points of the brackets.
#include "geometry/geometry.h"

#include "applicationsettings/applicationsettings.h"
#include "brackets/bracket.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjecttypes.h"
#include "measurements/overjetmeasurement.h"
#include "measurements/pointtopointmeasurement.h"

#include <new>

namespace Mivo {
namespace Geometry {

namespace {

// Slot of tooth index 0 in toothMeasurements; the 32 teeth take slots 76 to 107.
constexpr int32_t kFirstMidPointMeasurement = 76;

// Decides which type code the measured points get; null entries are skipped and a single tooth or
// attachment is enough.
bool HasToothObjects(const std::vector<GeometryObject*>& objects)
{
    for (const GeometryObject* object : objects) {
        if (object && GeometryObjectTypes::IsToothOrAttachment(object->GetType()))
            return true;
    }
    return false;
}

} // namespace

// A tooth without a bracket, or whose bracket has no defined mid points, is skipped and its slot
// keeps what it held.
void Geometry::CreateBracketMidPointMeasurements()
{
    const bool teeth = HasToothObjects(objects);
    for (int tooth = 0; tooth < 32; ++tooth) {
        const auto found = brackets.find(tooth);
        if (found == brackets.end() || !found->second || !found->second->IsMidPointDefined())
            continue;
        const Brackets::Bracket& bracket = *found->second;
        // Allocated before the slot is touched, so running out of memory leaves the old
        // measurement of this tooth in place, along with those already replaced.
        auto* measurement = new (std::nothrow) Measurements::PointToPointMeasurement(this);
        if (!measurement)
            return;
        const bool upper = IsUpperToothIndex(static_cast<unsigned>(tooth));
        // The points lie on the jaw without its teeth once the jaws are cut, else on the jaw.
        const int32_t code = teeth ? (upper ? 0x700 : 0x10700) : (upper ? 0 : 0x10000);
        measurement->data.kind = 0;
        for (int i = 0; i < 2; ++i) {
            measurement->data.points[i].point = bracket.GetMidPoint(i);
            measurement->data.points[i].typeCode = code;
            measurement->data.pointSet[i] = true;
        }
        measurement->visible = true;
        // Taken by reference so the earlier measurement can be freed and replaced in place; tooth
        // index 5, for example, uses slot 81.
        Measurements::Measurement*& slot = toothMeasurements[kFirstMidPointMeasurement + tooth];
        delete slot;
        slot = measurement;
    }
}

void Geometry::CreateOverjetMeasurementFromBrackets()
{
    if (!ApplicationSettings::ApplicationSettings::Instance().doFrontMeasurement)
        return;
    // Teeth 11 and 41.
    const Brackets::Bracket* upper = GetToothBracket(0);
    const Brackets::Bracket* lower = GetToothBracket(24);
    if (!upper || !lower || !upper->IsMidPointDefined() || !lower->IsMidPointDefined())
        return;
    // Built only when both front teeth have defined mid points, since each of the three points is
    // taken from one of them.
    auto* overjet = new (std::nothrow) Measurements::OverjetMeasurement(this, L"11-41");
    if (!overjet)
        return;
    // As an overjet read from a file: points 1 and 2 the foot on the lower tooth, point 3
    // the upper tooth's point.
    const int32_t lowerCode = HasToothObjects(objects) ? 0x10700 : 0x10000;
    const int32_t upperCode = HasToothObjects(objects) ? 0x700 : 0;
    // Points 0 and 1 both start at the lower bracket's first mid point, and point 2 is the upper
    // bracket's.
    for (int i = 0; i < 3; ++i) {
        overjet->data.points[i].point = i < 2 ? lower->GetMidPoint(0) : upper->GetMidPoint(0);
        overjet->data.points[i].typeCode = i < 2 ? lowerCode : upperCode;
        overjet->data.pointSet[i] = true;
    }
    // Starts hidden, unlike the mid-point measurements, which are made visible at once.
    overjet->visible = false;
    measurements.push_back(overjet);
}

} // namespace Geometry
} // namespace Mivo
