#pragma once

#include "math/matrix.h"

namespace Mivo {
namespace Geometry {

class Geometry;
class GeometryObject;
class Moveable;

// The placement that stands in front of a scene object's own matrix and the scene's
// orientation: the virtual articulator and jaw-motion position of the lower jaw (the base
// matrix), the superimposition of a compared study's models, and the seat of a tooth whose
// bracket is glued and on the arch wire. Built on the stack for each use; callers pass
// the flags 255.
class GeometryObjectIndirectMatrix
{
public:
    // Bit 0: compute the base matrix; bit 1: take the scene's comparison matrix while its
    // comparison flag is set. The scene may be null.
    GeometryObjectIndirectMatrix(Geometry* scene, int flags);

    // The articulator (protrusion, opening, rotation about one condyle) and the current
    // jaw-motion frame, as one matrix; identity without a scene.
    void ComputeBaseMatrix();
    // The base matrix for an item that follows it, else identity (groups and other items
    // that are no mesh objects).
    Math::Matrix GetBaseMatrix(const Moveable* item) const;
    // The full placement of a mesh object: base, comparison and tooth on the wire.
    Math::Matrix GetObjectMatrix(GeometryObject* object) const;
    // The seat of a tooth or attachment on its arch wire; identity unless its bracket is
    // glued and on the wire.
    Math::Matrix GetToothOnWire(const GeometryObject* object) const;

    const Math::Matrix& GetComputedBaseMatrix() const { return baseMatrix; }
    const Math::Matrix& GetComparisonMatrix() const { return comparisonMatrix; }

private:
    // Whether an object of this code receives the comparison matrix, and whether the
    // caller must multiply it in itself (the registration group case).
    bool TakesComparison(GeometryObject* object, int code) const;

    Geometry* scene;
    Math::Matrix baseMatrix;
    Math::Matrix comparisonMatrix;
};

} // namespace Geometry
} // namespace Mivo
