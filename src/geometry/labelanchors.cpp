/*
 * Works out where the texts of scene points go by reading the current GL matrices back, and passes
 * position and text to the scene without drawing. The one-point label first shifts its anchor
 * below the point in eye space; the two-point label projects both points as given.
 */
#include "geometry/labelanchors.h"

#include <GL/gl.h>

#include <QFont>
#include <QGuiApplication>

#include <cmath>
#include <cstring>

#include "geometry/geometry.h"
#include "geometry/glprojection.h"
#include "math/matrix.h"
#include "math/point.h"

namespace Mivo {
namespace Geometry {

namespace {

using Vec3 = ProjectedPoint;

// Device position of the local origin after translating the model-view to p.
Vec3 ProjectPoint(const Math::Point& p)
{
    // The pop below undoes the translation, but the matrix mode stays at GL_MODELVIEW for the
    // caller.
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glTranslatef(p.x, p.y, p.z);
    Math::Matrix m = ReadGLMatrix(GL_PROJECTION_MATRIX);
    m.Multiply(ReadGLMatrix(GL_MODELVIEW_MATRIX));
    glPopMatrix();
    return ApplyProjective(m, {0.0, 0.0, 0.0});
}

} // namespace

void DrawLabel(const Math::Point& position, const wchar_t* text, int colour, Geometry* scene)
{
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glTranslatef(position.x, position.y, position.z);
    const Math::Matrix modelView = ReadGLMatrix(GL_MODELVIEW_MATRIX);
    Math::Matrix inverse = modelView;
    const bool invertible = inverse.Invert();

    // How long a local vector of 0.8 in each axis is in eye coordinates at this zoom.
    const Vec3 origin = ApplyProjective(modelView, {0.0, 0.0, 0.0});
    const Vec3 corner = ApplyProjective(modelView, {0.8, 0.8, 0.8});
    // With an unscaled model-view l is sqrt(3 * 0.64), about 1.39, so the text lies about 1.44 eye
    // units below the point.
    const double l = std::sqrt((corner.x - origin.x) * (corner.x - origin.x) +
                               (corner.y - origin.y) * (corner.y - origin.y) +
                               (corner.z - origin.z) * (corner.z - origin.z));

    // Eye-space offsets from the point, carried back into local coordinates.
    auto toLocal = [&](const Vec3& eyeOffset) {
        // Subtracting the two transformed points cancels the translation, leaving the offset alone
        // in local axes.
        const Vec3 base = ApplyProjective(inverse, origin);
        const Vec3 moved = ApplyProjective(
            inverse, {origin.x + eyeOffset.x, origin.y + eyeOffset.y, origin.z + eyeOffset.z});
        return Vec3{moved.x - base.x, moved.y - base.y, moved.z - base.z};
    };
    const Vec3 down = toLocal({0.0, -(l + 0.05), -0.1});
    const Vec3 right = toLocal({0.04, 0.0, 0.0});
    const double n = text ? double(std::wcslen(text)) : 0.0;
    // Each character counts 0.25 of the 0.04 step: 8 characters give a shift of 2, which is 0.08
    // eye units to the left.
    const double shift = 0.5 * (n * 0.5);
    const Vec3 anchor{down.x - right.x * shift, down.y - right.y * shift, down.z - right.z * shift};

    Math::Matrix m = ReadGLMatrix(GL_PROJECTION_MATRIX);
    m.Multiply(modelView);
    const Vec3 p = ApplyProjective(m, anchor);
    // The offsets rest on the inverse, so a singular model-view sends no label; null text goes out
    // as an empty string.
    if (scene && invertible) {
        const float pointSize = float(QGuiApplication::font().pointSizeF());
        scene->NotifyLabel(float(p.x), float(p.y), std::wstring(text ? text : L""), colour, pointSize);
    }
    glPopMatrix();
}

void DrawTwoPointLabel(const Math::Point& first, const Math::Point& second,
                       const std::vector<std::wstring>* lines, int colour, Geometry* scene, int a, int b)
{
    const Vec3 p1 = ProjectPoint(first);
    const Vec3 p2 = ProjectPoint(second);
    if (scene && lines)
        scene->NotifyTwoPointLabel(p1.x, p1.y, p2.x, p2.y, *lines, colour, a, b);
}

} // namespace Geometry
} // namespace Mivo
