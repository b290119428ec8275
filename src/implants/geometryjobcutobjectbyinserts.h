#pragma once
// Subtracts from, or adds to, a copy of one object the insert bodies (or the abutments)
// of every visible implant, each with a mesh boolean. The object and the scene are never
// changed; the caller puts the result in the scene in place of the object.
#include "geometry/geometryjob/geometryjob.h"

namespace Mivo {
namespace Geometry {
class GeometryObject;
} // namespace Geometry
namespace Implants {

class GeometryJobCutObjectByInserts : public Geometry::GeometryJob
{
public:
    explicit GeometryJobCutObjectByInserts(Geometry::Geometry* owner);
    // A result the caller did not take is deleted with the job.
    ~GeometryJobCutObjectByInserts() override;
    GeometryJobCutObjectByInserts(const GeometryJobCutObjectByInserts&) = delete;
    GeometryJobCutObjectByInserts& operator=(const GeometryJobCutObjectByInserts&) = delete;

    // subtractBodies: subtract (else unite); useInserts: the insert bodies (else the
    // abutments).
    void SetParams(Geometry::GeometryObject* objectToCut, bool subtractBodies, bool useInserts);
    void DoThreadJob() override;

    Geometry::GeometryObject* GetResult() const { return result; }
    // The new object, owned by the caller once taken; null when the run made none.
    Geometry::GeometryObject* TakeResult();

    Geometry::GeometryObject* result = nullptr;
    Geometry::GeometryObject* object = nullptr;
    bool subtract = true;
    bool inserts = true;
};

} // namespace Implants
} // namespace Mivo
