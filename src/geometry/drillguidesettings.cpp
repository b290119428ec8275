/*
 * Holds and edits the points of a drill guide and draws it. One list carries everything: points 0
 * to 2 span the guide plane, and those from 3 on form the outline, so the plane must be picked
 * first. Edits to the outline are refused when its segments would cross. The outline is shown and
 * hit on a second plane, shifted from the guide plane by the offset.
 */
#include "geometry/drillguidesettings.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>

#include "geometry/stereocolortable.h"
#include "math/boundbox.h"
#include "math/matrix.h"
#include "math/vector.h"

namespace Mivo {
namespace Geometry {

namespace {

const double kDrillSideTolerance = std::ldexp(1.0, -52);
constexpr float kHitDistance = 0.01f;

Math::Plane PlaneFromPointAndNormal(const Math::Point& p, const Math::Point& n)
{
    Math::Plane plane;
    plane.SetPlaneFromPointAndNormal(p, Math::Vector(n));
    return plane;
}

} // namespace

DrillGuideSettings::DrillGuideSettings()
{
    ResetDrillGuideSettings();
}

void DrillGuideSettings::ResetDrillGuideSettings()
{
    points.clear();
    height = 10.0f;
    offset = 1.0f;
    thirdValue = 2.0f;
}

Math::Plane DrillGuideSettings::GetGuidePlane() const
{
    Math::Plane plane;
    if (points.size() >= 3)
        plane.SetPlaneFromPoints(points[0], points[1], points[2]);
    return plane;
}

// The shift runs against the guide normal: with normal (0, 0, 1), offset 1 and plane points at z =
// 0, the outline plane lies at z = -1. Fewer than three points give a default plane.
Math::Plane DrillGuideSettings::GetOutlinePlane() const
{
    Math::Plane plane;
    if (points.size() < 3)
        return plane;
    const Math::Point shift = GetGuidePlane().normal * -offset;
    plane.SetPlaneFromPoints(points[0] + shift, points[1] + shift, points[2] + shift);
    return plane;
}

// Tells whether segment a-b crosses the outline segment from point j to j + 1, so j + 1 must be a
// valid index. The cutting plane holds a, b and the normal, so height along the normal does not
// count.
bool DrillGuideSettings::Crosses(const Math::Point& a, const Math::Point& b, int j,
                                 const Math::Point& normal) const
{
    const Math::Point& c = points[j];
    const Math::Point& d = points[j + 1];
    Math::Plane v;
    v.SetPlaneFromPoints(a, b, b + normal);
    if (v.IsPointAbovePlane(c, kDrillSideTolerance) == v.IsPointAbovePlane(d, kDrillSideTolerance))
        return false;
    const Math::Point x = v.IntersectPlaneWithLine(c, d);
    const Math::Plane endA = PlaneFromPointAndNormal(a, b - a);
    const Math::Plane endB = PlaneFromPointAndNormal(b, a - b);
    // Each end plane faces the other end, so a crossing between the ends is above both, and one
    // beyond an end is above only one. For a = (0, 0, 0) and b = (4, 0, 0), x = 2 passes and x = 6
    // does not.
    return endA.IsPointAbovePlane(x, kDrillSideTolerance) == endB.IsPointAbovePlane(x, kDrillSideTolerance);
}

// The point is stored as given; drawing and hit tests project it onto the outline plane. With six
// points stored, the new segment starts at point 5 and only segment 3-4 is tested.
bool DrillGuideSettings::AddOutlinePoint(const Math::Point& p)
{
    const int count = static_cast<int>(points.size());
    if (count < 3)
        return false;
    if (count >= 5) {
        const Math::Point n = GetGuidePlane().normal;
        // The segment ending at the last point touches the new one and is not tested.
        for (int j = 3; j + 1 <= count - 2; ++j)
            if (Crosses(points[count - 1], p, j, n))
                return false;
    }
    points.push_back(p);
    return true;
}

// A refused move leaves the point where it was, without telling the caller. The closing segment is
// not tested here; CanCloseOutline looks at that.
void DrillGuideSettings::MoveOutlinePoint(int k, const Math::Point& p)
{
    const int count = static_cast<int>(points.size());
    if (k < 3 || k >= count)
        return;
    if (count > 5) {
        const Math::Point n = GetGuidePlane().normal;
        // Segments sharing an end with the tested one always meet it and must not count as
        // crossings. This also keeps the old position of point k out of the tests.
        auto touches = [](int j, int a, int b) { return j == a || j == b || j + 1 == a || j + 1 == b; };
        for (int j = 3; j <= count - 2; ++j) {
            if (k > 3 && !touches(j, k - 1, k) && Crosses(points[k - 1], p, j, n))
                return;
            if (k != count - 1 && !touches(j, k, k + 1) && Crosses(points[k + 1], p, j, n))
                return;
        }
    }
    points[k] = p;
}

// Closing takes at least three outline points. The first and last segments touch the closing one
// and are left out, so with seven points only segment 4-5 is tested.
bool DrillGuideSettings::CanCloseOutline() const
{
    const int count = static_cast<int>(points.size());
    if (count < 6)
        return false;
    const Math::Point n = GetGuidePlane().normal;
    for (int j = 4; j + 1 <= count - 2; ++j)
        if (Crosses(points[count - 1], points[3], j, n))
            return false;
    return true;
}

void DrillGuideSettings::MovePlanePoint(int k, const Math::Point& p)
{
    if (k < 0 || k > 2)
        return;
    if (k < static_cast<int>(points.size()))
        points[k] = p;
    if (points.size() < 4)
        return;
    // The plane has changed, so the outline points are laid onto the new guide plane; otherwise
    // they would stay behind on the old one.
    const Math::Plane plane = GetGuidePlane();
    for (size_t i = 3; i < points.size(); ++i)
        points[i] = plane.ProjectPointOnPlane(points[i]);
}

namespace {

// Compares in the coordinates m maps to and ignores depth, so a point hidden behind a model is hit
// as well. A mouse 0.006 away hits, one 0.01 or more away does not.
bool IsHit(const Math::Point& p, float x, float y, const Math::Matrix& m)
{
    Math::Point q = p.Transform(m);
    q.z = 0.0f;
    const float dx = q.x - x;
    const float dy = q.y - y;
    return std::sqrt(dx * dx + dy * dy) < kHitDistance;
}

} // namespace

// The first point within reach wins, not the nearest.
int DrillGuideSettings::FindPlanePoint(float x, float y, const Math::Matrix& m) const
{
    const int count = static_cast<int>(points.size());
    for (int i = 0; i < 3 && i < count; ++i)
        if (IsHit(points[i], x, y, m))
            return i;
    return -1;
}

int DrillGuideSettings::FindOutlinePoint(float x, float y, const Math::Matrix& m) const
{
    const int count = static_cast<int>(points.size());
    if (count <= 3)
        return -1;
    const Math::Plane outline = GetOutlinePlane();
    // Tested where OGLRender draws the point, not where it is stored. The index counts from the
    // start of the list, so the first outline point is 3, the form MoveOutlinePoint takes.
    for (int i = 3; i < count; ++i)
        if (IsHit(outline.ProjectPointOnPlane(points[i]), x, y, m))
            return i;
    return -1;
}

namespace {

// The corners must follow one another round the rim, since each is joined to the next and the last
// to the first.
void DrawQuad(const Math::Point q[4], float r, float g, float b, float edgeAlpha, float fillAlpha)
{
    const StereoColorTable* table = StereoColorTable::Get();
    table->SetOpenGLColor(r, g, b, edgeAlpha);
    glBegin(GL_LINES);
    for (int i = 0; i < 4; ++i) {
        const Math::Point& s = q[i];
        const Math::Point& e = q[(i + 1) % 4];
        glVertex3f(s.x, s.y, s.z);
        glVertex3f(e.x, e.y, e.z);
    }
    glEnd();
    // Filled from both sides, so that the wall shows whichever way it faces.
    table->SetOpenGLColor(r, g, b, fillAlpha);
    glBegin(GL_QUADS);
    for (int i = 0; i < 4; ++i)
        glVertex3f(q[i].x, q[i].y, q[i].z);
    for (int i = 3; i >= 0; --i)
        glVertex3f(q[i].x, q[i].y, q[i].z);
    glEnd();
}

} // namespace

void DrillGuideSettings::OGLRender(const Math::BoundBox& box, const Math::Matrix& model) const
{
    const StereoColorTable* table = StereoColorTable::Get();
    const int count = static_cast<int>(points.size());
    // Saves the switches, line width, point size and colour changed below; each way out has to pop
    // them again.
    glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT | GL_POINT_BIT | GL_CURRENT_BIT);

    // 1. The plane points as small spheres.
    glEnable(GL_LIGHTING);
    table->SetOpenGLColor(1.0f, 0.59f, 0.31f, 1.0f);
    if (GLUquadric* quadric = gluNewQuadric()) {
        gluQuadricOrientation(quadric, GLU_INSIDE);
        for (int i = 0; i < 3 && i < count; ++i) {
            glPushMatrix();
            glTranslatef(points[i].x, points[i].y, points[i].z);
            gluSphere(quadric, 0.5, 16, 16);
            glPopMatrix();
        }
        gluDeleteQuadric(quadric);
    }
    // Without three points there is no plane, and the spheres are all that can be drawn.
    if (count < 3) {
        glPopAttrib();
        return;
    }
    glDisable(GL_LIGHTING);

    const Math::Plane guide = GetGuidePlane();
    const Math::Plane outline = GetOutlinePlane();
    const Math::Point n = guide.normal;

    // 3. The outline points on the outline plane.
    glPointSize(4.0f);
    table->SetOpenGLColor(1.0f, 0.59f, 0.31f, 1.0f);
    glBegin(GL_POINTS);
    for (int i = 3; i < count; ++i) {
        const Math::Point p = outline.ProjectPointOnPlane(points[i]);
        glVertex3f(p.x, p.y, p.z);
    }
    glEnd();

    // 4. The base: the face of the enlarged, turned model box that looks most along the
    // plane normal, laid onto the outline plane.
    Math::BoundBox base(box.min, box.max, box.level);
    base.ScaleBoundBox(1.2f);
    Math::Point corners[8];
    base.GetBoundBoxCorners(corners);
    Math::Point angles;
    model.GetRotationAngles(angles);
    Math::Matrix rotation;
    rotation.RotateZ(angles.z);
    rotation.RotateY(angles.y);
    rotation.RotateX(angles.x);
    for (Math::Point& c : corners)
        c = c.Transform(rotation);
    // In each row the first three corners span the face's plane, their order deciding which way
    // its normal points; the last four are the same face's corners in rim order for drawing.
    static const int faces[6][7] = {{0, 1, 2, 0, 1, 2, 3}, {6, 5, 4, 6, 5, 4, 7}, {4, 1, 0, 0, 1, 5, 4},
                                    {6, 3, 2, 2, 3, 7, 6}, {3, 4, 0, 0, 3, 7, 4}, {5, 2, 1, 1, 2, 6, 5}};
    int best = 0;
    double bestDot = -1.0;
    Math::Point bestNormal;
    for (int f = 0; f < 6; ++f) {
        Math::Plane face;
        face.SetPlaneFromPoints(corners[faces[f][0]], corners[faces[f][1]], corners[faces[f][2]]);
        const double dot = face.normal.DotProduct(n);
        // On a tie the earlier face stays.
        if (dot > bestDot) {
            bestDot = dot;
            best = f;
            bestNormal = face.normal;
        }
    }
    Math::Point quad[4];
    for (int i = 0; i < 4; ++i) {
        const Math::Point& c = corners[faces[best][3 + i]];
        // Each corner slides along the face's normal until it meets the outline plane, so a tilted
        // face still gives a flat base.
        quad[i] = outline.IntersectPlaneWithLine(c, c + bestNormal);
    }
    DrawQuad(quad, 1.0f, 0.59f, 0.31f, 0.4f, 0.2f);

    // 5. The rim walls along the outline.
    glLineWidth(3.0f);
    // The walls rise from the outline plane along the normal: with offset 1, height 10 and a unit
    // normal they reach from 1 below the guide plane to 9 above it.
    const Math::Point h = n * height;
    auto wall = [&](int a, int b, float r, float g, float bl, float edgeAlpha, float fillAlpha) {
        const Math::Point s = outline.ProjectPointOnPlane(points[a]);
        const Math::Point w = outline.ProjectPointOnPlane(points[b]);
        const Math::Point q[4] = {s, w, w + h, s + h};
        DrawQuad(q, r, g, bl, edgeAlpha, fillAlpha);
    };
    // Six points give the walls 3-4 and 4-5 here, and the closing wall then joins 3 and 5.
    for (int j = 3; j <= count - 2; ++j)
        wall(j, j + 1, 1.0f, 0.59f, 0.31f, 1.0f, 0.6f);
    // 6. The closing wall, darker, once the outline can be closed.
    if (count > 5)
        wall(3, count - 1, 0.5f, 0.29f, 0.15f, 0.5f, 0.2f);
    glLineWidth(1.0f);
    glPopAttrib();
}

} // namespace Geometry
} // namespace Mivo
