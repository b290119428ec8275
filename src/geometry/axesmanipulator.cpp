/*
 * Draws three coloured axis arrows from a common start point and tells which one the mouse is on.
 * Drawing and hit testing both take the start from GetStart and skip a hidden manipulator, so what
 * is drawn and what can be hit agree.
 */
#include "geometry/axesmanipulator.h"

#include "geometry/coloredlabel.h"
#include "math/matrix.h"
#include "math/plane.h"

#include <QPointF>

#include <GL/gl.h>

#include <cmath>

namespace Mivo {
namespace OpenGL {

namespace {

void Vertex(const Math::Point& p)
{
    glVertex3f(p.x, p.y, p.z);
}

// A wire cone of radius 0.5 around the end of the axis c + d, its tip 2 units beyond.
void ArrowHead(const Math::Point& c, const Math::Point& d, const Math::Point& side)
{
    Math::Point u = d;
    u.Normalize();
    u = u * 2.0f;
    Math::Point p = side;
    p.Normalize();
    // p and q span the ring's plane. side must not be parallel to d, or the cross product is zero
    // and the ring collapses.
    Math::Point q = p.CrossProduct(d);
    q.Normalize();
    auto ring = [&](int degrees) {
        const double radians = degrees * 3.1415 / 180.0;
        return c + q * static_cast<float>(std::sin(radians) * 0.5) +
               p * static_cast<float>(std::cos(radians) * 0.5);
    };
    // Ten steps of 36 degrees, each adding three lines to the open GL_LINES batch: a rim edge, a
    // spoke of the base and a slanted edge to the tip.
    for (int k = 0; k < 360; k += 36) {
        const Math::Point r0 = ring(k);
        const Math::Point r1 = ring(k + 36);
        Vertex(r1 + d);
        Vertex(r0 + d);
        Vertex(c + d);
        Vertex(r0 + d);
        Vertex(r1 + d);
        Vertex(c + u + d);
    }
}

} // namespace

AxesManipulator::AxesManipulator()
    : matrix(nullptr), centre(nullptr), visible(false), length(20.0f), firstAxis(0.0f, 0.0f, 1.0f),
      secondAxis(1.0f, 0.0f, 0.0f), thirdAxis(0.0f, 1.0f, 0.0f)
{
}

// The matrix moves only the start; the axis directions are used as they stand.
Math::Point AxesManipulator::GetStart() const
{
    const Math::Point c = centre ? *centre : Math::Point();
    return matrix ? c.Transform(*matrix) : c;
}

void AxesManipulator::Draw(float alpha) const
{
    if (!visible)
        return;
    const Math::Point c = GetStart();
    const struct
    {
        const Math::Point& axis;
        const Geometry::ColoredLabel& label;
        const Math::Point& side;
    } axes[3] = {{firstAxis, Geometry::GetAxialAxis(), thirdAxis},
                 {secondAxis, Geometry::GetSagittalAxis(), firstAxis},
                 {thirdAxis, Geometry::GetCoronalAxis(), firstAxis}};
    glBegin(GL_LINES);
    for (const auto& entry : axes) {
        const Math::Point d = entry.axis * length;
        glColor4f(entry.label.color.red, entry.label.color.green, entry.label.color.blue, alpha);
        Vertex(c);
        Vertex(c + d);
        ArrowHead(c, d, entry.side);
    }
    glEnd();
}

bool AxesManipulator::HitsAxis(const Math::Matrix& view, const Math::Point& axis, const QPointF& m) const
{
    const Math::Point start = GetStart();
    Math::Point p0 = start.Transform(view);
    Math::Point p1 = (start + axis * length).Transform(view);
    // Depth is dropped so that distances are measured in the view's plane, where the mouse lies.
    p0.z = 0.0f;
    p1.z = 0.0f;
    const Math::Point mouse(static_cast<float>(m.x()), static_cast<float>(m.y()), 0.0f);
    const float d = p0.DistanceTo(p1);
    // Distance from the projected axis line: the plane through it, upright to the view.
    Math::Plane plane;
    plane.SetPlaneFromPoints(p0, p1, p1 + Math::Point(0.0f, 0.0f, 1.0f));
    const double e = plane.GetPlanePointDistance(mouse);
    // The negated test also makes a NaN distance a miss.
    if (!(e < 0.03))
        return false;
    // The plane has no ends, so the mouse must be nearer to both end points than the projected
    // length: with ends at 0 and 0.4, a mouse at 0.5 along the line misses.
    if (p0.DistanceTo(mouse) >= d)
        return false;
    return p1.DistanceTo(mouse) < d;
}

// Returns 1 for the second axis, 2 for the third, 3 for the first and 0 for none; where axes
// overlap, the earlier test wins.
int AxesManipulator::HitTest(const Math::Matrix& view, const QPointF& m) const
{
    if (!visible)
        return 0;
    if (HitsAxis(view, secondAxis, m))
        return 1;
    if (HitsAxis(view, thirdAxis, m))
        return 2;
    if (HitsAxis(view, firstAxis, m))
        return 3;
    return 0;
}

} // namespace OpenGL
} // namespace Mivo
