// The tooth measurements a loaded model gets from its brackets: the distance of each complete
// bracket's first two reference points, and "11-41" between the brackets of 11 and 41.
#include "brackets/bracketitems.h"
#include "measurements/measurementscenepart.h"

#include "applicationsettings/applicationsettings.h"
#include "geometry/appliancerecord.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjecttypes.h"
#include "measurements/scenemeasurementforwards.h"

namespace Mivo {
namespace Measurements {

bool MeasurementScenePart::CreateBracketPointMeasurements()
{
    using Geometry::GeometryObjectTypes;
    bool teeth = false;
    for (const Geometry::GeometryObject* object : scene.objects) {
        if (object && GeometryObjectTypes::IsToothOrAttachment(object->GetType()))
            teeth = true;
    }
    for (int i = 0; i < 32; ++i) {
        const Brackets::Bracket* bracket = Brackets::ItemsOf(scene).GetToothBracket(i);
        if (!bracket || !Brackets::BracketItems::AreReferencePointsComplete(*bracket, i))
            continue;
        const Geometry::BracketReference reference = Geometry::GetBracketReference(*bracket);
        Math::GeometryObjectPoint first = reference.toothObjectPoints[0];
        Math::GeometryObjectPoint second = reference.toothObjectPoints[1];
        // The points lie on the gingiva of the cut jaw, or on the uncut jaw model.
        const int32_t code = i <= 15 ? (teeth ? 0x700 : 0x0) : (teeth ? 0x10700 : 0x10000);
        first.typeCode = code;
        second.typeCode = code;
        Measurement* measurement = MakeDistanceMeasurement(scene, first, second, nullptr, true);
        if (!measurement)
            continue;
        Measurement*& slot = toothMeasurements[76 + i];
        // The one it replaces may still be named by an undo record.
        if (slot)
            replacedToothMeasurements.push_back(slot);
        slot = measurement;
    }
    return true;
}

void MeasurementScenePart::CreateFrontMeasurement()
{
    if (!ApplicationSettings::ApplicationSettings::Instance().doFrontMeasurement)
        return;
    const Brackets::Bracket* upper = Brackets::ItemsOf(scene).GetToothBracketByIndex(0);
    const Brackets::Bracket* lower = Brackets::ItemsOf(scene).GetToothBracketByIndex(24);
    if (!upper || !lower || !Brackets::BracketItems::AreReferencePointsComplete(*upper, 0) ||
        !Brackets::BracketItems::AreReferencePointsComplete(*lower, 24))
        return;
    Measurement* measurement =
        MakeDistanceMeasurement(scene, Geometry::GetBracketReference(*upper).toothObjectPoints[0],
                                Geometry::GetBracketReference(*lower).toothObjectPoints[0], L"11-41", false);
    if (!measurement)
        return;
    measurements.push_back(measurement);
}

} // namespace Measurements
} // namespace Mivo
