#pragma once
// The placement a jaw's arch and wire curve are drawn with.
#include <GL/gl.h>

#include <cstdint>

#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjectindirectmatrix.h"

namespace Mivo {
namespace Geometry {
// The jaw model a jaw's arch is drawn over: the model itself, else its remainder; null when
// the scene has neither.
inline GeometryObject* ArchBase(const Geometry& scene, int32_t model, int32_t remainder)
{
    GeometryObject* object = scene.GetGeometryObjectOfType(model);
    return object ? object : scene.GetGeometryObjectOfType(remainder);
}

// Multiplies the jaw's placement onto the model view: the model's matrix, and for the lower
// jaw also its own current matrix (the lower jaw moves on its own).
inline void MultiplyJawMatrix(const GeometryObjectIndirectMatrix& indirect, GeometryObject* base, bool lower)
{
    if (!base)
        return;
    glMultMatrixd(indirect.GetObjectMatrix(base).Data());
    if (lower)
        glMultMatrixd(base->GetCurrentMatrix().Data());
}

} // namespace Geometry
} // namespace Mivo
