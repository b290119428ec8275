#pragma once
// Joins the insert (or sleeve) meshes of every visible implant, each placed by its
// implant's matrix, into one new object without any boolean, for export as one file. Run
// by calling DoThreadJob on the calling thread; nothing is reported and the scene is not
// changed (the merged object is not put into it).
#include "geometry/geometryjob/geometryjob.h"

namespace Mivo {
namespace Geometry {
class GeometryObject;
} // namespace Geometry
namespace Implants {

class GeometryJobMergeInsert : public Geometry::GeometryJob
{
public:
    explicit GeometryJobMergeInsert(Geometry::Geometry* owner);
    // A result the caller did not take is deleted with the job.
    ~GeometryJobMergeInsert() override;
    GeometryJobMergeInsert(const GeometryJobMergeInsert&) = delete;
    GeometryJobMergeInsert& operator=(const GeometryJobMergeInsert&) = delete;

    // useInserts: the insert layer (else the sleeve layer).
    void SetParams(bool useInserts);
    void DoThreadJob() override;

    Geometry::GeometryObject* GetResult() const { return result; }
    // The merged object, owned by the caller once taken; null when it could not be made.
    Geometry::GeometryObject* TakeResult();

    Geometry::GeometryObject* result = nullptr;
    bool insert = true;
};

} // namespace Implants
} // namespace Mivo
