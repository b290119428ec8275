#pragma once
// Projecting points with the current OpenGL matrices, for the texts the views paint over the
// picture at the places the scene draws.
#include <GL/gl.h>

#include "math/matrix.h"

namespace Mivo {
namespace Geometry {

struct ProjectedPoint
{
    double x, y, z;
};

// m applied to (x, y, z, 1), with the division by w.
inline ProjectedPoint ApplyProjective(const Math::Matrix& m, const ProjectedPoint& p)
{
    const double* a = m.Data();
    const double x = a[0] * p.x + a[4] * p.y + a[8] * p.z + a[12];
    const double y = a[1] * p.x + a[5] * p.y + a[9] * p.z + a[13];
    const double z = a[2] * p.x + a[6] * p.y + a[10] * p.z + a[14];
    const double w = a[3] * p.x + a[7] * p.y + a[11] * p.z + a[15];
    if (w != 0.0 && w != 1.0)
        return {x / w, y / w, z / w};
    return {x, y, z};
}

// GL_PROJECTION_MATRIX or GL_MODELVIEW_MATRIX as it stands.
inline Math::Matrix ReadGLMatrix(GLenum which)
{
    Math::Matrix m;
    glGetDoublev(which, m.Data());
    return m;
}

} // namespace Geometry
} // namespace Mivo
