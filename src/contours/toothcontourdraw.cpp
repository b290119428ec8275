// Drawing a tooth contour, its tooth axis and the preview of the cone that will close the
// tooth, into the current OpenGL context.
#include "brackets/bracketitems.h"
#include "contours/toothcontour.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>

#include "applicationsettings/applicationsettings.h"
#include "brackets/bracket.h"
#include "geometry/geometry.h"
#include "geometry/scenepicking.h"
#include "geometry/scenesegmentation.h"
#include "geometry/stereocolortable.h"
#include "math/doubleplane.h"
#include "math/matrix.h"
#include "math/planecoefficients.h"
#include "utils/colorrgba.h"

namespace Mivo {
namespace Contours {

using Math::DoublePoint;

namespace {

// These are indices into the application settings' colours. Draw also passes 20 or 21 to
// GetThickness, so a contour's line width follows the same index as its colour.
constexpr int kPointColour = 19;
constexpr int kOpenContourColour = 20;
constexpr int kContourColour = 21;
constexpr int kAxisColour = 22;

DoublePoint Pos(const Math::Point& p)
{
    return Math::InitDoublePointFromPoint(p);
}

void Vertex(const DoublePoint& p)
{
    glVertex3d(p.x, p.y, p.z);
}

// Where the line through p and q crosses the plane through c with normal n, when the
// segment p-q reaches it.
bool CrossSegment(const DoublePoint& c, const DoublePoint& n, const DoublePoint& p, const DoublePoint& q,
                  DoublePoint& out)
{
    // The dot products are distances scaled by the length of n, which need not be a unit vector.
    // The scale cancels in the quotient sp / (sp - sq).
    const double sp = Math::DoublePointDotProduct(p - c, n);
    const double sq = Math::DoublePointDotProduct(q - c, n);
    // An end lying exactly on the plane counts as reaching it, so a contour point on the plane is
    // reported by both segments that meet there. The test for equal values drops a segment lying
    // in the plane and keeps the division below away from zero.
    if ((sp > 0.0 && sq > 0.0) || (sp < 0.0 && sq < 0.0) || sp == sq)
        return false;
    // With sp = 3 and sq = -1 the crossing lies 3 / 4 of the way from p to q.
    out = p + (q - p) * (sp / (sp - sq));
    return true;
}

// The widest cut of the open contour polyline by the plane through c with normal n:
// the first and the last crossing.
bool CutWidth(const std::vector<DoublePoint>& pts, const DoublePoint& c, const DoublePoint& n, DoublePoint& a,
              DoublePoint& b)
{
    // The ends come in polyline order. A single crossing sets a and b to the same point, a width
    // of zero that still returns true; with no crossing both keep the caller's values.
    bool any = false;
    for (size_t j = 0; j + 1 < pts.size(); ++j) {
        DoublePoint x;
        if (!CrossSegment(c, n, pts[j], pts[j + 1], x))
            continue;
        if (!any)
            a = x;
        b = x;
        any = true;
    }
    return any;
}

} // namespace

// Gives the share of the two summed cone widths that becomes the radius: widths of 9 and 7 with t
// = 0 give 16 * 0.13 = 2.08. GenerateCone uses the same factor, so a change here alters both the
// preview and the built cone. A t outside 0 to 31 gets 0.115.
double ToothContour::GetConeRadiusFactor(int t)
{
    if (t == 0 || t == 8)
        return 0.13;
    if (t == 3 || t == 11 || t == 19 || t == 27)
        return 0.1625;
    // The remaining values go by their place in a group of eight: t = 21 gives 5 and so 0.175,
    // while t = 23 gives 7 and falls through to 0.115. The range test is needed because 36 % 8 is
    // 4 as well.
    const int position = t % 8;
    if (t >= 0 && t < 32 && position >= 4 && position <= 6)
        return 0.175;
    return 0.115;
}

// Moves the points into the scene first, then draws a small sphere at each and a line loop through
// them. The settings' colours apply to the picked tooth only; other contours are plain blue. On
// return lighting is off and the line width is 1, whatever they were before.
void ToothContour::Draw(int t) const
{
    if (!geometry || points.empty())
        return;
    const ApplicationSettings::ApplicationSettings& settings =
        ApplicationSettings::ApplicationSettings::Instance();
    const Geometry::StereoColorTable* table = Geometry::StereoColorTable::Get();
    const int lineIndex = IsFinished() ? kContourColour : kOpenContourColour;
    const Geometry::ColorRGBA lineColour = settings.GetColor(lineIndex);
    const Geometry::ColorRGBA pointColour = settings.GetColor(kPointColour);
    const bool selected = t == geometry->GetParameters().pickedTooth;
    std::vector<DoublePoint> placed;
    placed.reserve(points.size());
    // Each point names the object it lies on through its typeCode, so the matrix is looked up per
    // point and not once for the contour.
    for (const Math::GeometryObjectPoint& p : points)
        placed.push_back(Math::TransformDoublePoint(Pos(p.point),
                                                    geometry->Picking().GetGeometryObjectMatrix(p.typeCode)));

    if (selected)
        table->SetOpenGLColor(pointColour.red, pointColour.green, pointColour.blue, pointColour.alpha);
    else
        table->SetOpenGLColor(0.0f, 0.0f, 1.0f, 1.0f);
    glEnable(GL_LIGHTING);
    // gluNewQuadric returns null when memory runs out; the spheres are then left out and the lines
    // are still drawn.
    if (GLUquadric* quadric = gluNewQuadric()) {
        gluQuadricOrientation(quadric, GLU_INSIDE);
        for (const DoublePoint& p : placed) {
            glPushMatrix();
            glTranslated(p.x, p.y, p.z);
            gluSphere(quadric, 0.15, 5, 5);
            glPopMatrix();
        }
        gluDeleteQuadric(quadric);
    }
    glDisable(GL_LIGHTING);
    if (selected)
        table->SetOpenGLColor(lineColour.red, lineColour.green, lineColour.blue, lineColour.alpha);
    else
        table->SetOpenGLColor(0.0f, 0.0f, 1.0f, 1.0f);
    // The width has to be set before glBegin, since OpenGL rejects glLineWidth between glBegin and
    // glEnd.
    glLineWidth(static_cast<GLfloat>(settings.GetThickness(lineIndex)));
    glBegin(GL_LINES);
    for (size_t i = 0; i < placed.size(); ++i) {
        Vertex(placed[i]);
        // The modulo joins the last point to the first, also while the contour is still
        // unfinished.
        Vertex(placed[(i + 1) % placed.size()]);
    }
    glEnd();
    glLineWidth(1.0f);
}

// Draws the bracket's axis line in two passes. Its two end points are moved by the matrix of the
// object that holds the first contour point, so the axis follows that object. Without a bracket
// for t nothing is drawn.
void ToothContour::DrawToothAxis(int t) const
{
    if (!geometry || points.empty())
        return;
    const Brackets::Bracket* bracket = Brackets::ItemsOf(geometry).GetToothBracket(t);
    if (!bracket)
        return;
    const Math::Matrix m = geometry->Picking().GetGeometryObjectMatrix(points.front().typeCode);
    const Brackets::BracketSettings& bs = bracket->GetSettings();
    const DoublePoint a = Math::TransformDoublePoint(Pos(bs.GetAxisLinePoint(0)), m);
    const DoublePoint b = Math::TransformDoublePoint(Pos(bs.GetAxisLinePoint(1)), m);
    const Geometry::ColorRGBA colour =
        ApplicationSettings::ApplicationSettings::Instance().GetColor(kAxisColour);
    const Geometry::StereoColorTable* table = Geometry::StereoColorTable::Get();
    glDisable(GL_LIGHTING);
    glLineWidth(3.0f);
    // Faintly through the model, fully where the axis is in front.
    glDisable(GL_DEPTH_TEST);
    table->SetOpenGLColor(colour.red, colour.green, colour.blue, 0.5f);
    glBegin(GL_LINES);
    Vertex(a);
    Vertex(b);
    glEnd();
    glEnable(GL_DEPTH_TEST);
    table->SetOpenGLColor(colour.red, colour.green, colour.blue, 1.0f);
    glBegin(GL_LINES);
    Vertex(a);
    Vertex(b);
    glEnd();
    glLineWidth(1.0f);
}

// Finds the two widths that set the cone's radius, from the four tooth points if all are set and
// otherwise by cutting the contour. It returns false, with both widths zero, if geometry, points
// or bracket is lacking. True does not promise usable widths: a contour that yields no cuts leaves
// them at zero, so callers must check the sizes.
bool ToothContour::GetConeWidths(int t, double& w1, double& w2) const
{
    w1 = w2 = 0.0;
    if (!geometry || points.empty())
        return false;
    const Brackets::Bracket* bracket = Brackets::ItemsOf(geometry).GetToothBracket(t);
    if (!bracket)
        return false;
    const Brackets::BracketSettings& bs = bracket->GetSettings();
    if (bs.IsToothPointSet(0) && bs.IsToothPointSet(1) && bs.IsToothPointSet(2) && bs.IsToothPointSet(3)) {
        w1 = Math::DoublePointLength(Pos(bs.GetToothPoint(0)) - Pos(bs.GetToothPoint(1)));
        w2 = Math::DoublePointLength(Pos(bs.GetToothPoint(2)) - Pos(bs.GetToothPoint(3)));
        return true;
    }
    const Math::Vector axis = bs.GetAxisLineVector();
    const DoublePoint a(axis.x, axis.y, axis.z);
    const DoublePoint c0 = GetPointsCenter(points);
    const DoublePoint e0 = Pos(bs.GetAxisLinePoint(0)), e1 = Pos(bs.GetAxisLinePoint(1));
    Math::DoublePlane g;
    g.SetDoublePlaneFromPointAndNormal(c0, a);
    // The centre is moved onto the axis line, at the height of the contour's own centre, so that
    // the cuts below run through the axis.
    const DoublePoint c = g.IntersectDoublePlaneWithLine(e0, e1);
    std::vector<DoublePoint> pts;
    for (const Math::GeometryObjectPoint& p : points)
        pts.push_back(Pos(p.point));
    DoublePoint widest;
    // Each contour point gives one trial cut, with the direction from the centre to that point as
    // the plane's normal. The longest cut is kept as a vector because its direction is needed for
    // the second width.
    for (const DoublePoint& pk : pts) {
        DoublePoint first, last;
        if (!CutWidth(pts, c, pk - c, first, last))
            continue;
        const DoublePoint w = first - last;
        if (Math::DoublePointLength(w) > w1) {
            w1 = Math::DoublePointLength(w);
            widest = w;
        }
    }
    DoublePoint first, last;
    // Using the widest cut as the normal makes this cut run at right angles to it. If no cut was
    // found, widest is zero, each segment gives equal dot products and w2 stays 0.
    if (CutWidth(pts, c, widest, first, last))
        w2 = Math::DoublePointLength(first - last);
    return true;
}

// Builds the cone in the object's own space, following the steps of GenerateCone for radius, depth
// and ring, and applies the object matrix only at the end. Widths under 0.2 draw nothing.
void ToothContour::DrawConePreview(int t) const
{
    double w1 = 0.0, w2 = 0.0;
    if (!GetConeWidths(t, w1, w2) || w1 < 0.2 || w2 < 0.2)
        return;
    // No null check is needed here: GetConeWidths returned true, so geometry, points and this
    // bracket exist.
    const Brackets::Bracket* bracket = Brackets::ItemsOf(geometry).GetToothBracket(t);
    const Brackets::BracketSettings& bs = bracket->GetSettings();
    const double r = (w1 + w2) * GetConeRadiusFactor(t);
    const Math::Vector axis = bs.GetAxisLineVector();
    DoublePoint a(axis.x, axis.y, axis.z);
    const DoublePoint c0 = GetPointsCenter(points);
    Math::DoublePlane g;
    g.SetDoublePlaneFromPointAndNormal(c0, a);
    const DoublePoint c =
        g.IntersectDoublePlaneWithLine(Pos(bs.GetAxisLinePoint(0)), Pos(bs.GetAxisLinePoint(1)));
    // The depth: how far the contour reaches below the plane through the crossing.
    Math::DoublePlane gc;
    gc.SetDoublePlaneFromPointAndNormal(c, a);
    // Stays 0 when no point lies below the plane; otherwise the farthest one counts, so the cone
    // starts beyond the whole contour.
    double depth = 0.0;
    for (const Math::GeometryObjectPoint& p : points) {
        const DoublePoint x = Pos(p.point);
        if (!gc.IsDoublePointAbovePlane(x, Math::kPlaneSideTolerance))
            depth = std::max(depth, gc.GetDoublePlanePointDistance(x));
    }
    // The axis must have unit length from here on, because it is multiplied by distances below and
    // sets the one-unit step to the apex.
    a.NormalizeDoublePoint();
    const DoublePoint cc = c - a * (double(geometry->Segmentation().GetConeSize()) + depth);
    Math::DoublePlane base;
    base.SetDoublePlaneFromPointAndNormal(cc, a);
    // The first contour point, dropped onto the base plane, fixes where the ring begins. e and f
    // are then two perpendicular unit directions across the axis.
    const DoublePoint q = base.ProjectDoublePointOnPlane(Pos(points.front().point));
    DoublePoint e = q - cc;
    e.NormalizeDoublePoint();
    DoublePoint f = Math::DoublePointCrossProduct(e, a);
    f.NormalizeDoublePoint();
    const DoublePoint apex = cc - a;
    const double rho = double(m_nConeRotation) * 3.1415 / 180.0;
    std::vector<DoublePoint> ring;
    for (int degrees = 0; degrees < 360; degrees += 10) {
        const float angle = float(degrees) * float(3.141592653589793 / 180.0);
        const DoublePoint p = apex + e * (r * std::cos(angle)) + f * (r * std::sin(angle));
        const DoublePoint w = apex - p;
        // At a rotation of 0 this leaves d = a, so the ring point sits one unit from the apex's
        // plane, at radius r. A positive rotation makes sin(-rho) negative and turns d away from
        // the axis, which widens the ring; a negative one narrows it.
        DoublePoint d = a * std::cos(-rho) + w * std::sin(-rho);
        d.NormalizeDoublePoint();
        ring.push_back(p + d);
    }
    const Math::Matrix m = geometry->Picking().GetGeometryObjectMatrix(points.front().typeCode);
    const DoublePoint h = Math::TransformDoublePoint(apex, m);
    for (DoublePoint& p : ring)
        p = Math::TransformDoublePoint(p, m);
    const Geometry::ColorRGBA colour =
        ApplicationSettings::ApplicationSettings::Instance().GetColor(kAxisColour);
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    Geometry::StereoColorTable::Get()->SetOpenGLColor(colour.red, colour.green, colour.blue, 0.5f);
    glBegin(GL_TRIANGLES);
    for (size_t i = 0; i < ring.size(); ++i) {
        const DoublePoint& p0 = ring[i];
        const DoublePoint& p1 = ring[(i + 1) % ring.size()];
        // Both windings, so that both faces show.
        Vertex(h);
        Vertex(p1);
        Vertex(p0);
        Vertex(h);
        Vertex(p0);
        Vertex(p1);
    }
    glEnd();
    glEnable(GL_LIGHTING);
    glLineWidth(1.0f);
}

} // namespace Contours
} // namespace Mivo
