#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "math/matrix.h"
#include "math/point.h"

#include "history/historycommand.h"

namespace Mivo {
namespace Zebris {
class Zebris;
}
namespace Geometry {
class Geometry;
class GeometryObject;
struct GeometryObjectParameters;
} // namespace Geometry
namespace History {
namespace Geometry {

// Undo record of one mesh object. Kind 0 holds a copy of the object's parameter record
// and exchanges it with the live one; kinds 1 and 2 (6 and 7 for objects the command does
// not own) take the object out of the scene and put it back.
class HistoryCommandGeometryObject : public HistoryCommand
{
public:
    // parameters null: the object's current record is copied.
    HistoryCommandGeometryObject(HistorySet* set, int kind, ::Mivo::Geometry::Geometry* geometry,
                                 ::Mivo::Geometry::GeometryObject* object,
                                 const ::Mivo::Geometry::GeometryObjectParameters* parameters);
    // Kind 3: matrix is the transform just applied to the object's vertices.
    HistoryCommandGeometryObject(HistorySet* set, ::Mivo::Geometry::Geometry* geometry,
                                 ::Mivo::Geometry::GeometryObject* object,
                                 const ::Mivo::Geometry::GeometryObjectParameters* parameters,
                                 const ::Mivo::Math::Matrix& matrix);
    // Kind 9: recording is the scene's previous jaw-motion recording.
    HistoryCommandGeometryObject(HistorySet* set, int kind, ::Mivo::Geometry::Geometry* geometry,
                                 ::Mivo::Zebris::Zebris* recording);
    ~HistoryCommandGeometryObject() override;

    // Kind 5: keeps the face's flag byte and region-note mark as they are now.
    void AddFace(int faceIndex);
    // Kind 3: keeps the vertex positions as they are now (before the transform is applied),
    // so that undo and redo exchange exact positions instead of transforming back and
    // forth, which drifts in single precision.
    void KeepVertexPositions();

    void BeforeSwap() override;
    void Swap() override;
    void AfterSwap() override;
    void Release() override;

    int GetKind() const { return kind; }
    ::Mivo::Geometry::GeometryObject* GetObject() const { return object; }

private:
    // One face of kind 5: its index and the two bytes after its normal.
    struct FaceEntry
    {
        int32_t index;
        uint8_t flags;
        uint8_t mark;
    };

    void PutIntoScene();
    void ExchangeWithAlternative();
    void TransformVertices();
    void TakeOutOfScene();
    // Kinds 0, 3, 8 and 10 exchange object state.
    bool IsObjectStateKind() const { return kind == 0 || kind == 3 || kind == 8 || kind == 10; }

    ::Mivo::Geometry::Geometry* geometry;
    ::Mivo::Geometry::GeometryObject* object;
    int kind;
    std::unique_ptr<::Mivo::Geometry::GeometryObjectParameters> parameters;
    ::Mivo::Zebris::Zebris* zebrisData = nullptr;
    ::Mivo::Math::Matrix matrix;
    std::vector<FaceEntry> faces;
    std::vector<::Mivo::Math::Point> keptPositions;
};

} // namespace Geometry
} // namespace History
} // namespace Mivo
