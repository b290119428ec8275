// Drawing of one arch form as a square wire with its two cut markers.
#include "arches/archshape.h"

#include "arches/arch.h"
#include "math/matrix.h"
#include "math/plane.h"
#include "math/vector.h"

#include <GL/gl.h>

#include <cmath>

namespace Mivo {
namespace Arches {

namespace {

void Vertex(const Math::Point& p)
{
    glVertex3f(p.x, p.y, p.z);
}

void Normal(const Math::Point& n)
{
    const float v[3] = {n.x, n.y, n.z};
    glNormal3fv(v);
}

// Unit normal of the plane through three points (normal (r - p) x (q - p)).
Math::Point PlaneNormal(const Math::Point& p, const Math::Point& q, const Math::Point& r)
{
    Math::Plane plane;
    plane.SetPlaneFromPoints(p, q, r);
    return plane.normal;
}

// The wire's half-width vector beside the segment p -> q, level in the form's own frame.
Math::Point SideVector(const Math::Point& p, const Math::Point& q, float half)
{
    return PlaneNormal(p, q, q + Math::Point(0.0f, 0.0f, 1.0f)) * half;
}

// One side face of the wire: its normal from three corners, two triangles.
void Face(const Math::Point& n1, const Math::Point& n2, const Math::Point& n3, const Math::Point& t1,
          const Math::Point& t2, const Math::Point& t3, const Math::Point& t4, const Math::Point& t5,
          const Math::Point& t6)
{
    glBegin(GL_TRIANGLES);
    Normal(PlaneNormal(n1, n2, n3));
    Vertex(t1);
    Vertex(t2);
    Vertex(t3);
    Vertex(t4);
    Vertex(t5);
    Vertex(t6);
    glEnd();
}

} // namespace

bool ArchShape::GetPlateCorners(const Math::Point& a, const Math::Point& b, float size,
                                Math::Point corners[2][4])
{
    Math::Vector p(a - b);
    p.Normalize();
    // The axis least aligned with the segment; a later one wins only when strictly less.
    const Math::Vector axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    Math::Vector e = axes[0];
    double least = std::fabs(p.DotProduct(axes[0]));
    for (int i = 1; i < 3; ++i) {
        const double d = std::fabs(p.DotProduct(axes[i]));
        if (d < least) {
            least = d;
            e = axes[i];
        }
    }
    // The part of e across the segment (e moved onto the plane through A normal to p),
    // and the direction across both.
    Math::Plane across;
    across.SetPlaneFromPointAndNormal(a, p);
    Math::Vector u(across.IntersectPlaneWithLine(a + e, b + e) - a);
    u.Normalize();
    Math::Vector v = p.CrossProduct(e);
    v.Normalize();
    if (u.Length() == 0.0f || v.Length() == 0.0f)
        return false; // A and B coincide: no direction to stand the plates across
    u *= size;
    v *= size;
    const Math::Point at[2] = {a, b + p * 0.005f};
    for (int i = 0; i < 2; ++i) {
        corners[i][0] = at[i] + u - v;
        corners[i][1] = at[i] + u + v;
        corners[i][2] = at[i] - u - v;
        corners[i][3] = at[i] - u + v;
    }
    return true;
}

void ArchShape::DrawMarkerPlate(const Math::Point& a, const Math::Point& b, bool atA, bool atB, float size)
{
    Math::Point corners[2][4];
    if (!GetPlateCorners(a, b, size, corners))
        return;
    Math::Vector p(a - b);
    p.Normalize();
    const bool wanted[2] = {atA, atB};
    glBegin(GL_TRIANGLES);
    for (int plate = 0; plate < 2; ++plate) {
        if (!wanted[plate])
            continue;
        const Math::Point* k = corners[plate];
        Normal(p);
        Vertex(k[0]);
        Vertex(k[1]);
        Vertex(k[2]);
        Vertex(k[1]);
        Vertex(k[3]);
        Vertex(k[2]);
        Normal(p.GetNegated());
        Vertex(k[0]);
        Vertex(k[2]);
        Vertex(k[1]);
        Vertex(k[1]);
        Vertex(k[2]);
        Vertex(k[3]);
    }
    glEnd();
}

void ArchShape::DrawEndCap(const Math::Point& k1, const Math::Point& k2, const Math::Point& k3,
                           const Math::Point& k4)
{
    glBegin(GL_TRIANGLES);
    Normal(PlaneNormal(k3, k2, k1));
    Vertex(k1);
    Vertex(k2);
    Vertex(k3);
    Vertex(k3);
    Vertex(k4);
    Vertex(k1);
    glEnd();
}

void ArchShape::Render(const Arch* arch, float thickness)
{
    if (!arch)
        return;
    glPushMatrix();
    glTranslatef(arch->m_ptPosition.x, arch->m_ptPosition.y, arch->m_ptPosition.z);
    glRotatef(arch->m_ptRotation.x, 1.0f, 0.0f, 0.0f);
    glRotatef(arch->m_ptRotation.y, 0.0f, 1.0f, 0.0f);
    glRotatef(arch->m_ptRotation.z, 0.0f, 0.0f, 1.0f);
    glScalef(arch->m_ptScale.x, arch->m_ptScale.y, arch->m_ptScale.z);
    glEnable(GL_LIGHTING);

    // Built in the form's own frame, so the scaling scales the cross-section too.
    const float half = thickness * 0.5f;
    const Math::Point up(0.0f, 0.0f, half);
    const size_t count = m_vPoints.size();
    for (size_t i = 0; i + 1 < count; ++i) {
        const Math::Point& p = m_vPoints[i];
        const Math::Point& q = m_vPoints[i + 1];
        Math::Point r = SideVector(p, q, half);
        const Math::Point c1 = p - r - up, c2 = p + r - up, c3 = p + r + up, c4 = p - r + up;
        if (i == 0)
            DrawEndCap(c1, c2, c3, c4);
        // The corners at q face the next segment, so that the two meet without a gap.
        if (i + 2 < count)
            r = SideVector(q, m_vPoints[i + 2], half);
        const Math::Point e1 = q - r - up, e2 = q + r - up, e3 = q + r + up, e4 = q - r + up;
        Face(e2, e1, c1, c1, e1, e2, e2, c2, c1); // under the wire
        Face(e3, e2, c2, c2, e2, e3, e3, c3, c2); // on the +r side
        Face(e4, e3, c3, c3, e3, e4, e4, c4, c3); // over the wire
        Face(e1, e4, c4, c4, e4, e1, e1, c1, c4); // on the -r side
        if (i + 2 == count)
            DrawEndCap(e4, e3, e2, e1);
    }
    glPopMatrix();
}

void ArchShape::RenderClippingMarkers(const Arch* arch)
{
    if (!arch)
        return;
    const size_t count = m_vPoints.size();
    if (count < 2)
        return;
    const Math::Matrix matrix = arch->GetMatrix();
    std::vector<Math::Point> placed(count);
    for (size_t i = 0; i < count; ++i)
        placed[i] = m_vPoints[i].Transform(matrix);

    // Where the clipping length ends, walking from one end; the plate stands at that point.
    auto marker = [&](bool fromFirst, float clipping) {
        float travelled = 0.0f;
        for (size_t s = 0; s + 1 < count; ++s) {
            const Math::Point& p = fromFirst ? placed[s] : placed[count - 1 - s];
            const Math::Point& q = fromFirst ? placed[s + 1] : placed[count - 2 - s];
            const float length = Math::GetDistance(q, p);
            if (clipping >= travelled && travelled + length >= clipping) {
                Math::Vector direction(q - p);
                direction.Normalize();
                DrawMarkerPlate(p + direction * (clipping - travelled), q, true, false, 2.0f);
                return;
            }
            travelled += length;
        }
    };
    marker(true, arch->m_fBeginClipping);
    marker(false, arch->m_fEndClipping);
}

} // namespace Arches
} // namespace Mivo
