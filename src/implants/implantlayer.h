#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "geometry/renderable.h"
#include "math/boundbox.h"
#include "math/matrix.h"

namespace Mivo {
namespace Geometry {
class GeometryObject;
class VertexBuffer;
} // namespace Geometry

namespace Implants {

// One layer of an implant (body, abutment, sleeve, insert, safety zone ...): a rotational
// profile of segments, each with a height and a radius at every segment boundary, or a
// stored mesh. The implant's settings own their layers by kind. The generated mesh lives
// in the Renderable arrays, in the implant's own coordinates: the implant axis is z and
// the profile runs downward from depth offset.
class ImplantLayer : public Geometry::Renderable
{
public:
    // Rings a profile may make in all. Library and study files are outside input: a
    // height of 1e9 mm would otherwise ask for a billion rings.
    static constexpr int32_t kMaxRingCount = 10000;
    static constexpr int32_t kMinCircleSegments = 10;
    static constexpr int32_t kMaxCircleSegments = 360;

    ImplantLayer();
    ~ImplantLayer() override;

    // The placement the exporters apply to every vertex.
    Math::Matrix GetExportMatrix() const override { return layerMatrix; }

    // Copies the profile, the stored mesh bytes and the file name (not the circle
    // segments, start angle or anything built from them).
    virtual void Copy(const ImplantLayer& other);

    // Keeps RadiusVector at n + 1 and HeightVector at n entries (both empty for 0); new
    // entries are 1.0. A negative count changes nothing.
    void SetNumberOfSegments(int32_t n);
    // One entry; an index outside the vector is ignored.
    void SetRadius(int32_t index, double value);
    void SetHeight(int32_t index, double value);
    // Replaces the heights and takes their count as the segment count.
    void SetHeightVector(const std::vector<double>& heights);
    // Replaces the radii only.
    void SetRadiusVector(const std::vector<double>& radii) { radiusVector = radii; }
    // Adds a segment of the given height below the profile at the last radius, moves the
    // profile's top up by that height and rebuilds the mesh.
    bool AppendSegment(float height);
    // Clamped to 10..360 and made even.
    void SetCircleSegments(int32_t n);
    void SetStartAngle(double degrees) { startAngle = degrees; }
    // Replaces the stored mesh bytes (the mesh made from the old ones goes with them).
    void SetFileData(std::vector<uint8_t> bytes);
    const std::vector<uint8_t>& GetFileData() const { return fileData; }
    // The sum of the heights.
    double GetHeight() const;
    // 0 when there are no radii.
    double GetMaxRadius() const;
    double GetFirstRadius() const;
    double GetLastRadius() const;
    void SetOuterRadius(double radius)
    {
        outerRadius = radius;
        hasOuterRadius = true;
    }
    void MarkGenerated() { generated = true; }
    bool IsGenerated() const { return generated; }

    // Regenerates the mesh from the profile. False, with the old mesh kept, when the
    // profile is unusable (vectors shorter than the segment count asks, a negative or
    // non-finite height or radius, more rings than kMaxRingCount) or memory runs out.
    // A layer without segments gets an empty mesh and true.
    bool Build();
    // The bound box around every vertex (the empty box at the origin without vertices).
    void UpdateBoundBox();
    // Sorts vertices and faces into a grid of cells once per mesh, for the safety-zone
    // check.
    void BuildCellTree();
    bool IsCellTreeBuilt() const { return cellTreeBuilt; }
    const Math::BoundBox& GetBoundBox() const { return boundBox; }
    // The drawing cache; made on the first draw after a rebuild. Needs a current context.
    void PrepareVertexBuffer();
    void Draw();
    Geometry::VertexBuffer* GetVertexBuffer() const { return vertexBuffer.get(); }
    // Makes the mesh object of the stored bytes when there is none yet; false when the
    // bytes do not make a mesh. Callers draw and pick the object instead of the
    // generated mesh when it exists.
    bool EnsureStoredMesh();
    Geometry::GeometryObject* GetStoredMesh() const { return storedMesh.get(); }
    // Writes the layer to path: binary STL for a plain layer, the guide-part file for a
    // guiding layer.
    bool ExportToFile(const std::wstring& path);

    int32_t numberOfSegments = 0;
    double offset = 0.0;
    std::vector<double> radiusVector;
    std::vector<double> heightVector;
    double topSegmentAngle = 0.0;
    double rotation = 0.0;
    int32_t circleSegments = 40;
    double startAngle = 0.0;
    double outerRadius = 0.0;
    bool hasOuterRadius = false;
    // Derived from the other layers when the implant is built; not stored.
    bool generated = false;
    std::wstring fileName;
    Math::Matrix layerMatrix;

private:
    struct VertexBufferDeleter
    {
        void operator()(Geometry::VertexBuffer* buffer) const;
    };
    struct GeometryObjectDeleter
    {
        void operator()(Geometry::GeometryObject* object) const;
    };

    // False when the profile cannot be built safely; rings receives the ring count.
    bool CheckProfile(int32_t& rings) const;
    void DropVertexBuffer();

    std::vector<uint8_t> fileData;
    Math::BoundBox boundBox;
    bool cellTreeBuilt = false;
    std::unique_ptr<Geometry::VertexBuffer, VertexBufferDeleter> vertexBuffer;
    std::unique_ptr<Geometry::GeometryObject, GeometryObjectDeleter> storedMesh;
};

} // namespace Implants
} // namespace Mivo
