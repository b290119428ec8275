#include "geometry/geometryjob/geometryjobfillholes.h"

#include "geometry/geometryobject.h"
#include "mesh/vertexconnections.h"
#include "utils/memorypool.h"

namespace Mivo {
namespace Geometry {

GeometryJobFillHoles::GeometryJobFillHoles(Geometry* owner) : GeometryJob(owner) {}

GeometryJobFillHoles::~GeometryJobFillHoles()
{
    delete result;
}

void GeometryJobFillHoles::SetParams(GeometryObject* object, int32_t face1, int32_t face2, int32_t face3)
{
    source = object;
    pickedFaces[0] = face1;
    pickedFaces[1] = face2;
    pickedFaces[2] = face3;
}

GeometryObject* GeometryJobFillHoles::TakeResult()
{
    GeometryObject* taken = result;
    result = nullptr;
    return taken;
}

void GeometryJobFillHoles::DoThreadJob()
{
    result = nullptr;
}

Math::Vector GeometryJobFillHoles::CalculateFaceNormal(uint32_t, uint32_t, uint32_t) const
{
    return Math::Vector();
}

} // namespace Geometry
} // namespace Mivo
