/*
 * Multiplies red, green and blue by the table's own virtual factors before glColor4f, passes alpha
 * unchanged, and hands out a function-local plain table while the installed pointer is null.
 */
#include "geometry/stereocolortable.h"

#include <GL/gl.h>

namespace Mivo {
namespace Geometry {

namespace {

StereoColorTable* installedTable = nullptr;

} // namespace

void StereoColorTable::SetOpenGLColor(float r, float g, float b, float a) const
{
    glColor4f(r * GetStereoRedFactor(), g * GetStereoGreenFactor(), b * GetStereoBlueFactor(), a);
}

StereoColorTable* StereoColorTable::Get()
{
    static StereoColorTable plain;
    return installedTable ? installedTable : &plain;
}

void StereoColorTable::Install(StereoColorTable* table)
{
    installedTable = table;
}

} // namespace Geometry
} // namespace Mivo
