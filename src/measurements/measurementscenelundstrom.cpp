// The twelve Lundstroem segments: two-tooth segments of each jaw measured from contact
// point to contact point, taken from the brackets placed on the teeth.
#include "brackets/bracketitems.h"
#include "geometry/geometry.h"

#include <new>
#include <string>

#include "brackets/bracket.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjecttypes.h"
#include "math/plane.h"
#include "measurements/measurementscenepart.h"
#include "measurements/pointtopointmeasurement.h"

namespace Mivo {
namespace Measurements {

namespace {

// One end of a segment: the contact of the first-choice tooth's bracket on the stated side,
// else the fallback tooth's contact on the other side.
struct SegmentEnd
{
    int tooth;
    bool positive;
    int fallback;
};

struct Segment
{
    int id;
    SegmentEnd first;
    SegmentEnd second;
};

const Segment kSegments[12] = {
    {136, {17, true, 16}, {14, false, 15}}, {137, {15, true, 14}, {12, false, 13}},
    {138, {13, true, 12}, {21, false, 11}}, {139, {11, true, 21}, {23, false, 22}},
    {140, {25, false, 24}, {22, true, 23}}, {141, {27, false, 26}, {24, true, 25}},
    {142, {37, true, 36}, {34, false, 35}}, {143, {35, true, 34}, {32, false, 33}},
    {144, {33, true, 32}, {41, false, 31}}, {145, {31, true, 41}, {43, false, 42}},
    {146, {45, false, 44}, {42, true, 43}}, {147, {47, false, 46}, {44, true, 45}},
};

// Tooth index (0-15 upper, 16-31 lower) of an FDI number.
int ToothIndexOfFdi(int fdi)
{
    return (fdi / 10 - 1) * 8 + (fdi % 10 - 1);
}

// Where the brackets come from: the tooth objects of cut jaws, else the bracket map.
struct BracketSource
{
    const Geometry::Geometry& scene;
    bool cut;

    Brackets::Bracket* Bracket(int fdi, int* code) const
    {
        if (cut) {
            Geometry::GeometryObject* tooth = scene.GetToothObjectByNumber(fdi);
            if (!tooth)
                return nullptr;
            *code = tooth->GetType();
            return scene.GetBracketOfType(*code);
        }
        const auto found = Brackets::ItemsOf(scene).brackets.find(ToothIndexOfFdi(fdi));
        return found == Brackets::ItemsOf(scene).brackets.end() ? nullptr : found->second;
    }
};

// The contact point of the bracket on one side: tooth point 0 is the positive contact when
// it lies above the plane of reference points 0-2, else tooth point 1.
Math::GeometryObjectPoint Contact(const Brackets::Bracket& bracket, bool positive)
{
    Math::Plane plane;
    plane.SetPlaneFromPoints(bracket.GetPlanePoint(0), bracket.GetPlanePoint(1), bracket.GetPlanePoint(2));
    const bool zeroIsPositive = plane.IsPointAbovePlane(bracket.GetToothPoint(0), 2.220446e-16);
    const unsigned slot = (zeroIsPositive == positive) ? 0 : 1;
    return bracket.GetToothObjectPoint(slot);
}

bool EndPoint(const BracketSource& source, const SegmentEnd& end, int jawCode, Math::GeometryObjectPoint* out)
{
    int code = jawCode;
    bool positive = end.positive;
    Brackets::Bracket* bracket = source.Bracket(end.tooth, &code);
    if (!bracket) {
        code = jawCode;
        positive = !positive;
        bracket = source.Bracket(end.fallback, &code);
    }
    if (!bracket)
        return false;
    *out = Contact(*bracket, positive);
    out->typeCode = source.cut ? code : jawCode;
    return true;
}

} // namespace

void MeasurementScenePart::AddLundstromMeasurements()
{
    bool cut = false;
    for (const Geometry::GeometryObject* object : scene.objects)
        if (object && Geometry::GeometryObjectTypes::IsToothOrAttachment(object->GetType()))
            cut = true;
    const BracketSource source{scene, cut};
    for (int s = 0; s < 12; ++s) {
        const Segment& segment = kSegments[s];
        const bool upper = s < 6;
        const int jawCode = upper ? 0 : 0x10000;
        Math::GeometryObjectPoint first;
        Math::GeometryObjectPoint second;
        if (!EndPoint(source, segment.first, jawCode, &first) ||
            !EndPoint(source, segment.second, jawCode, &second))
            continue;
        auto* measurement = new (std::nothrow) PointToPointMeasurement(&scene, int32_t(upper ? 2 : 3));
        if (!measurement)
            continue;
        measurement->name = L"TM_LUNDSTROM_S" + std::to_wstring(s + 1);
        measurement->visible = true;
        measurement->data.points[0] = first;
        measurement->data.points[1] = second;
        measurement->data.pointSet[0] = true;
        measurement->data.pointSet[1] = true;
        Measurement*& slot = toothMeasurements[segment.id];
        delete slot;
        slot = measurement;
    }
}

} // namespace Measurements
} // namespace Mivo
