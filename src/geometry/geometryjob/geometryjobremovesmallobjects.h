#pragma once
// Builds a new object from one source object keeping only its shells (faces joined
// through shared vertices) of at least a threshold number of faces; in the optimising
// mode the new object's triangles are simplified afterwards. The source and the scene are
// never changed: the caller puts the result in the scene in place of the source.
#include "geometry/geometryjob/geometryjob.h"

#include <cstdint>
#include <vector>

namespace Mivo {
namespace Geometry {

class GeometryObject;
class VertexConnections;

class GeometryJobRemoveSmallObjects : public GeometryJob
{
public:
    explicit GeometryJobRemoveSmallObjects(Geometry* owner);
    // A result the caller did not take is deleted with the job.
    ~GeometryJobRemoveSmallObjects() override;

    // Plain mode.
    void SetParams(GeometryObject* source, uint32_t faceThreshold);
    // Optimising mode.
    void SetParams(GeometryObject* source, uint32_t faceThreshold, double minimumAngle, double minimumEdge);
    void DoThreadJob() override;

    // The new object (owned by the caller once taken); null when it was not built.
    GeometryObject* GetResult() const { return result; }
    GeometryObject* TakeResult();

    // Fills shellIndex (one entry per face) and the face count of every shell, joining
    // faces that share a vertex; vertexFaces lists every vertex's faces in ascending order.
    static void FindShells(const GeometryObject& object, const std::vector<VertexConnections>& vertexFaces,
                           std::vector<int32_t>& shellIndex, std::vector<int32_t>& shellFaceCounts);

    GeometryObject* result = nullptr;
    GeometryObject* source = nullptr;
    int32_t stepsDone = 0;
    int32_t stepCount = 1;
    float faceThreshold = 20000.0f;
    float minimumTriangleEdge = 0.15f;
    float minimumAngle = 7.0f;
    bool optimise = false;

private:
    void ReportStep();
    GeometryObject* BuildResult(const std::vector<bool>& keep, uint32_t keptFaces) const;
};

} // namespace Geometry
} // namespace Mivo
