// The standard measurement points that arrive with a phantom tooth: the bracket's reference
// and contact points and the tooth's width, from a table in the phantom meshes' frame.
#include "brackets/bracketitems.h"
#include "geometry/geometry.h"

#include "brackets/bracket.h"
#include "geometry/geometryobject.h"
#include "history/historyset.h"
#include "math/geometryobjectpoint.h"
#include "measurements/historycommandpointtopointmeasurement.h"
#include "measurements/measurementscenepart.h"
#include "measurements/pointtopointmeasurement.h"
#include "utils/log.h"

#include <new>

namespace Mivo {
namespace Measurements {

namespace {

struct PhantomPoints
{
    int fdi;
    int referenceCount;
    float reference[4][3];
    float firstContact[3];
    float secondContact[3];
};

const PhantomPoints kPhantomPoints[] = {
#include "geometry/phantompointstable.inc"
};

// The row of an FDI number, null for a number that names no tooth.
const PhantomPoints* FindRow(int fdi)
{
    for (const PhantomPoints& row : kPhantomPoints)
        if (row.fdi == fdi)
            return &row;
    return nullptr;
}

int ToothIndexOfFdi(int fdi)
{
    return (fdi / 10 - 1) * 8 + fdi % 10 - 1;
}

Math::GeometryObjectPoint ObjectPoint(const float p[3], int code)
{
    Math::GeometryObjectPoint point;
    point.point = Math::Point(p[0], p[1], p[2]);
    point.typeCode = code;
    point.faceIndex = 0;
    return point;
}

// Adds the point to the width measurement as the next of its two points (an empty or full
// measurement starts again at the first), recorded into set.
void AddWidthPoint(Geometry::Geometry& scene, PointToPointMeasurement& width,
                   const Math::GeometryObjectPoint& point, History::HistorySet* set)
{
    if (set)
        set->Add(new (std::nothrow) History::Measurements::HistoryCommandPointToPointMeasurement(
            set, 0, &scene, &width, nullptr));
    const int slot = width.data.pointSet[0] && !width.data.pointSet[1] ? 1 : 0;
    if (slot == 0)
        width.data.pointSet[1] = false;
    width.data.points[slot] = point;
    width.data.pointSet[slot] = true;
}

} // namespace

int MeasurementScenePart::SetPhantomMeasuremenst(int typeCode, History::HistorySet* set)
{
    const int tooth = typeCode / 256;
    Utils::Log("Dodaje pomiary do phantoma: %d", tooth);
    // The table's points lie on the phantom meshes only: a scanned tooth of the same
    // position would get points off its surface and a wrong width.
    const Geometry::GeometryObject* object = scene.GetGeometryObjectOfType(typeCode);
    if (!object || !object->IsPhantom())
        return 0;
    const int fdi = tooth > 256 ? tooth - 256 : tooth;
    const PhantomPoints* row = (tooth > 256) == (fdi >= 31) ? FindRow(fdi) : nullptr;
    if (!row)
        return 0;
    const int index = ToothIndexOfFdi(fdi);
    Brackets::Bracket* bracket = Brackets::ItemsOf(scene).GetToothBracketByIndex(index);
    if (!bracket)
        return 0;
    auto* width = dynamic_cast<PointToPointMeasurement*>(GetToothMeasurement(index));

    const int code = tooth * 256;
    for (int i = 0; i < row->referenceCount; ++i)
        bracket->InsertPlanePoint(ObjectPoint(row->reference[i], code), set);
    for (const float* contact : {row->firstContact, row->secondContact}) {
        const Math::GeometryObjectPoint point = ObjectPoint(contact, code);
        bracket->AddToothPoint(point);
        if (width)
            AddWidthPoint(scene, *width, point, set);
    }
    scene.NotifyViewsChanged();
    scene.NotifyModified();
    return 1;
}

} // namespace Measurements
} // namespace Mivo
