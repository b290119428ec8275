#pragma once
// Cuts holes for the scene's implants into a copy of one object: the body layer of every
// visible implant, placed by the implant's matrix, is subtracted in turn with a mesh
// boolean. The object and the scene are never changed; the caller puts the result in the
// scene in place of the object and records the change.
//
// The static helpers are shared with the other jobs and scene operations that work on
// implant bodies (cutting by inserts or abutments, uniting two implants).
#include "geometry/geometryjob/geometryjob.h"
#include "math/matrix.h"

#include <cstdint>

namespace Mivo {
namespace Geometry {
class GeometryObject;
} // namespace Geometry
namespace Implants {

class Implant;
class ImplantLayer;

class GeometryJobCutObjectByImplants : public Geometry::GeometryJob
{
public:
    // Layer kinds of an implant that the body jobs use.
    static constexpr uint32_t kAbutmentLayer = 1;
    static constexpr uint32_t kSleeveLayer = 4;
    static constexpr uint32_t kInsertLayer = 5;
    static constexpr uint32_t kBodyLayer = 7;
    static constexpr uint32_t kInsertBodyLayer = 8;
    // Tolerance of the booleans that apply the bodies (2 to the power -23).
    static constexpr double kBooleanTolerance = 1.1920928955078125e-07;

    explicit GeometryJobCutObjectByImplants(Geometry::Geometry* owner);
    // A result the caller did not take is deleted with the job.
    ~GeometryJobCutObjectByImplants() override;
    GeometryJobCutObjectByImplants(const GeometryJobCutObjectByImplants&) = delete;
    GeometryJobCutObjectByImplants& operator=(const GeometryJobCutObjectByImplants&) = delete;

    void SetParams(Geometry::GeometryObject* objectToCut);
    void DoThreadJob() override;

    // The cut copy (owned by the caller once taken); null when the run made none.
    Geometry::GeometryObject* GetResult() const { return result; }
    Geometry::GeometryObject* TakeResult();

    // The implant's placement: its transform, then its scale.
    static Math::Matrix GetImplantMatrix(const Implant& implant);
    // The implant's layer of that kind, or null (also for a hidden implant when
    // visibleOnly is set).
    static ImplantLayer* GetImplantLayer(const Implant* implant, uint32_t kind,
                                                   bool visibleOnly);
    // A layer's mesh whose face corners all name vertices of the layer; a layer without
    // faces has none.
    static bool HasUsableMesh(const ImplantLayer& layer);
    // A new object (of scene, which may be null) holding the layer's faces, each record
    // copied whole, and its vertices at the layer positions transformed by matrix (the
    // other vertex fields keep their defaults). Null when the layer has no usable mesh or
    // memory runs out.
    static Geometry::GeometryObject* CreateLayerBody(Geometry::Geometry* scene, const ImplantLayer& layer,
                                           const Math::Matrix& matrix);
    // The shared run of the cutting jobs: a copy of object, then for every visible implant
    // in list order that has the layer, its body combined with the copy by the boolean
    // operation (one progress step per applied body, out of the visible implants).
    // Returns the new object, null when the owner or object is missing or memory fails
    // (memoryText is logged).
    static Geometry::GeometryObject* CutByImplantLayer(Geometry::Geometry* scene, Utils::Progress* progress,
                                             Geometry::GeometryObject* object, uint32_t layerKind, int32_t operation,
                                             const char* memoryText);

    Geometry::GeometryObject* result = nullptr;
    Geometry::GeometryObject* object = nullptr;
};

} // namespace Implants
} // namespace Mivo
