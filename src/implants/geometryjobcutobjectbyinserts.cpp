/*
 * Runs the shared cutting pass of GeometryJobCutObjectByImplants with a layer kind and a boolean
 * operation picked from two flags. SetParams stores the object and the flags, DoThreadJob turns
 * them into one CutByImplantLayer call, and TakeResult hands the new object over. SetParams has to
 * come before the run: without an object the result is null.
 */
#include "implants/geometryjobcutobjectbyinserts.h"

#include "geometry/geometryjob/geometryjobboolean.h"
#include "implants/geometryjobcutobjectbyimplants.h"
#include "geometry/geometryobject.h"

namespace Mivo {
namespace Implants {

using Geometry::GeometryObject;
using Geometry::GeometryJobBoolean;

GeometryJobCutObjectByInserts::GeometryJobCutObjectByInserts(Geometry::Geometry* owner) : GeometryJob(owner) {}

GeometryJobCutObjectByInserts::~GeometryJobCutObjectByInserts()
{
    delete result;
}

void GeometryJobCutObjectByInserts::SetParams(GeometryObject* objectToCut, bool subtractBodies,
                                              bool useInserts)
{
    object = objectToCut;
    subtract = subtractBodies;
    inserts = useInserts;
}

GeometryObject* GeometryJobCutObjectByInserts::TakeResult()
{
    GeometryObject* taken = result;
    result = nullptr;
    return taken;
}

void GeometryJobCutObjectByInserts::DoThreadJob()
{
    delete result;
    result = nullptr;
    // With both flags at their default of true this picks kind 8 and Subtraction;
    // SetParams(object, false, false) picks kind 1 and Union.
    const uint32_t layer = inserts ? GeometryJobCutObjectByImplants::kInsertBodyLayer
                                   : GeometryJobCutObjectByImplants::kAbutmentLayer;
    const int32_t operation = subtract ? GeometryJobBoolean::Subtraction : GeometryJobBoolean::Union;
    result = GeometryJobCutObjectByImplants::CutByImplantLayer(
        owner, progress, object, layer, operation, "GeometryJobCutObjectByInserts::DoThreadJob memory error");
}

} // namespace Implants
} // namespace Mivo
