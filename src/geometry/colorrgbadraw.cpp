// The colour record's one OpenGL call, kept with the scene's drawing.
#include "utils/colorrgba.h"

#include <QtGui/qopengl.h>

namespace Mivo {
namespace Geometry {

void ColorRGBA::ApplyColorWithAlphaDirect(float a) const
{
    glColor4f(red, green, blue, a);
}

} // namespace Geometry
} // namespace Mivo
