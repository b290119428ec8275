/*
 * Keeps a traced outline as points in its own frame plus a placement matrix, and edits, measures
 * and draws it. Scene positions go through the inverse placement on the way in and through the
 * placement on the way out, so moving or turning the whole outline changes just the matrix and
 * leaves the stored points alone. Recording edits hand an undo command to the history before they
 * change anything, while the contour still holds the old state. A rotation drag needs one
 * recording call first, because the later steps measure from the drag point and angles it leaves
 * behind, which the drawing also reads.
 */
#include "cephalometry/cephalometrycontour.h"

#include "cephalometry/cephalometry.h"
#include "cephalometry/cephalometrydraw.h"
#include "cephalometry/historycommandcephalometrycontour.h"
#include "history/historymanager.h"
#include "history/historyset.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

namespace Mivo {
namespace Cephalometry {

using History::Cephalometry::HistoryCommandCephalometryContour;

namespace {

// The inverse of the placement, the identity when the placement cannot be inverted.
Math::Matrix Inverse(const Math::Matrix& placement)
{
    Math::Matrix inverse = placement;
    // A placement that cannot be inverted counts as the identity, so a position is then stored as
    // it is in the scene.
    if (!inverse.Invert())
        inverse.SetIdentity();
    return inverse;
}

} // namespace

// A contour may exist without an owner; then there is nobody to tell.
void CephalometryContour::NotifyViews() const
{
    if (owner)
        owner->NotifyViews();
}

void CephalometryContour::NotifyActions() const
{
    if (owner)
        owner->NotifyActions();
}

void CephalometryContour::AppendPoint(const Math::GeometryObjectPoint& point, History::HistorySet* set)
{
    // The size before push_back is the index the new point will get. Without a set the point is
    // appended with no undo record.
    if (set)
        set->Add(new HistoryCommandCephalometryContour(set, 1, owner, this, static_cast<int>(points.size())));
    // Copying the whole point first keeps its reference values; only the position is converted.
    // With a placement that shifts y by 5, a pick at (0, 12, 3) is stored as (0, 7, 3), and
    // GetPoint gives (0, 12, 3) again.
    Math::GeometryObjectPoint stored = point;
    stored.point = point.point.Transform(Inverse(parameters.placement));
    points.push_back(stored);
}

void CephalometryContour::RemovePoint(int index)
{
    if (index < 0 || static_cast<size_t>(index) >= points.size())
        return;
    // The command is made while the point is still in the list. The third argument tells the kinds
    // of change apart: 0 removes, 1 appends, 2 moves a point, 3 changes the parameters.
    History::HistoryManager::Instance().AddCommand(
        new HistoryCommandCephalometryContour(nullptr, 0, owner, this, index));
    points.erase(points.begin() + index);
    NotifyViews();
    NotifyActions();
}

bool CephalometryContour::MovePoint(const Math::Point& position, int index, bool record)
{
    if (index < 0 || static_cast<size_t>(index) >= points.size())
        return false;
    // A call without record changes the point but adds no undo step and notifies nobody, so the
    // caller has to refresh the views itself.
    if (record)
        History::HistoryManager::Instance().AddCommand(
            new HistoryCommandCephalometryContour(nullptr, 2, owner, this, index));
    points[static_cast<size_t>(index)].point = position.Transform(Inverse(parameters.placement));
    if (record) {
        NotifyViews();
        NotifyActions();
    }
    return true;
}

float CephalometryContour::FindNearestPoint(const Math::Point& position, int* index) const
{
    float best = 9999999.0f;
    int found = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const float d = points[i].point.Transform(parameters.placement).DistanceTo(position);
        // Distances are compared in the scene, after the placement. An empty outline also reports
        // index 0, so the caller must look at the distance before using the index.
        if (d < best) {
            best = d;
            found = static_cast<int>(i);
        }
    }
    if (index)
        *index = found;
    return best;
}

Math::Point CephalometryContour::GetPoint(int index) const
{
    if (index < 0 || static_cast<size_t>(index) >= points.size())
        return Math::Point(0.0f, 0.0f, 0.0f);
    return points[static_cast<size_t>(index)].point.Transform(parameters.placement);
}

bool CephalometryContour::IsOnCircle(const Math::Point& position) const
{
    // The distance is taken in all three axes, so an offset in x counts as well. With the radius
    // of 7, distances between 6 and 8 hit, both limits excluded.
    return std::fabs(position.DistanceTo(parameters.centre) - radius) < 1.0f;
}

void CephalometryContour::Move(const Math::Vector& delta, bool record)
{
    // Index -1 stands for the contour as a whole, as no single point changes.
    if (record)
        History::HistoryManager::Instance().AddCommand(
            new HistoryCommandCephalometryContour(nullptr, 3, owner, this, -1));
    // The translation taken into the contour's own frame and applied after its placement
    // adds exactly delta to the placement's translation: doing that directly keeps the
    // move exact however the outline is turned.
    Math::Matrix moved;
    moved.Translate(delta.x, delta.y, delta.z);
    moved.Multiply(parameters.placement);
    parameters.placement = moved;
    // The centre is kept in scene coordinates and does not follow the placement by itself. Left
    // behind, it would make the next rotation swing the outline around its old place.
    parameters.centre = parameters.centre + Math::Point(delta.x, delta.y, delta.z);
    if (record)
        NotifyActions();
    NotifyViews();
}

void CephalometryContour::MoveCentre(const Math::Vector& delta, bool record)
{
    if (record)
        History::HistoryManager::Instance().AddCommand(
            new HistoryCommandCephalometryContour(nullptr, 3, owner, this, -1));
    // The placement stays as it is, so the outline does not move; only later turns use the new
    // pivot.
    parameters.centre = parameters.centre + Math::Point(delta.x, delta.y, delta.z);
    if (record)
        NotifyActions();
    NotifyViews();
}

float CephalometryContour::DirectionAngle(const Math::Vector& direction)
{
    double cosine = direction.DotProduct(Math::Vector(0.0f, 1.0f, 0.0f));
    // Rounding can push the product of two unit vectors just past 1, where acos would give NaN.
    // The direction has to be of unit length for the angle to be right.
    cosine = std::max(-1.0, std::min(1.0, cosine));
    const float a = static_cast<float>(std::acos(cosine) * 180.0 / 3.1415);
    // The upper half (z not below 0) counts from the other side, so angles run once round.
    if (static_cast<double>(direction.z) >= -2.220446049250313e-16)
        return 360.0f - a;
    return a;
}

// Each step turns by the difference between the previous and the new direction, then makes the new
// position the reference for the next step.
void CephalometryContour::Rotate(const Math::Point& position, bool record)
{
    const auto unit = [this](const Math::Point& p) {
        Math::Vector u(p.x - parameters.centre.x, p.y - parameters.centre.y, p.z - parameters.centre.z);
        u.Normalize();
        return u;
    };
    if (record) {
        History::HistoryManager::Instance().AddCommand(
            new HistoryCommandCephalometryContour(nullptr, 3, owner, this, -1));
        NotifyActions();
        dragPoint = position;
        // Equal angles mean no turn yet, so Draw shows no wedge until the first step. startAngle
        // then stays fixed while currentAngle follows the drag.
        startAngle = currentAngle = DirectionAngle(unit(position));
    } else {
        const float a1 = DirectionAngle(unit(dragPoint));
        const float a2 = DirectionAngle(unit(position));
        dragPoint = position;
        currentAngle = a2;
        const Math::Point c = parameters.centre;
        Math::Matrix turned;
        // The last factor acts first: the outline is placed, its centre brought to the origin,
        // turned about x and brought back, so the centre stays where it is.
        turned.Translate(c.x, c.y, c.z);
        // The sign is reversed because DirectionAngle falls from +y (360) to +z (about 270).
        // Passing the 360 mark needs no special case: from 359 to 1 gives a turn of 358, the same
        // as -2.
        turned.RotateX(-(a2 - a1));
        turned.Translate(-c.x, -c.y, -c.z);
        turned.Multiply(parameters.placement);
        parameters.placement = turned;
    }
    NotifyViews();
}

void CephalometryContour::GetPlacement(float* rotation, float* y, float* z) const
{
    Math::Point angles;
    parameters.placement.GetRotationAngles(angles);
    // Turning about a centre away from the origin also changes the translation: half a turn of an
    // unmoved outline about (0, 10, 0) gives y = 20.
    const Math::Point translation = parameters.placement.GetTranslation();
    if (rotation)
        *rotation = angles.x;
    if (y)
        *y = translation.y;
    if (z)
        *z = translation.z;
}

void CephalometryContour::Draw(bool placed, bool current, bool circle, bool cross) const
{
    const float d = owner ? owner->GetPointDiameter() : 1.0f;
    // Only the outline and its points go through the owner's placing; the cross and the handle are
    // drawn at their plain scene coordinates.
    const auto place = [this, placed](const Math::Point& p) { return owner && placed ? owner->Place(p) : p; };
    const Math::Point c = parameters.centre;
    const float r = radius;
    glDisable(GL_LIGHTING);
    // One GL_LINES block takes the cross, handle, wedge and outline, two vertices to a segment.
    // OpenGL accepts few calls besides vertices and colours before glEnd.
    glBegin(GL_LINES);
    if (cross) {
        SetColor(0.0f, 255.0f, 0.0f, 1.0f);
        glVertex3f(c.x, c.y - 2.5f, c.z);
        glVertex3f(c.x, c.y + 2.5f, c.z);
        glVertex3f(c.x, c.y, c.z - 2.5f);
        glVertex3f(c.x, c.y, c.z + 2.5f);
    }
    if (circle) {
        SetColor(0.0f, 255.0f, 0.0f, 1.0f);
        const auto at = [&](float degrees, float radiusAt) {
            // 0 degrees points along +y and 90 along +z, the opposite sense to DirectionAngle;
            // hence the negated angles below.
            const double t = degrees * 3.1415 / 180.0;
            return Math::Point(c.x, c.y + float(radiusAt * std::cos(t)), c.z + float(radiusAt * std::sin(t)));
        };
        for (int step = 0; step < 36; ++step) {
            const Math::Point a = at(float(step * 10), r);
            const Math::Point b = at(float((step + 1) * 10), r);
            glVertex3f(a.x, a.y, a.z);
            glVertex3f(b.x, b.y, b.z);
        }
        if (std::fabs(startAngle - currentAngle) > 0.1f) {
            // The turn of the drag in progress: two rays and the arc between them.
            float h = -startAngle;
            float k = -currentAngle;
            while (h < 0.0f)
                h += 360.0f;
            while (k < 0.0f)
                k += 360.0f;
            // The arc runs upward from h, so an end below it gets a full turn more: h = 350 and k
            // = 10 become 350 to 370, an arc of 20 degrees.
            if (k < h)
                k += 360.0f;
            const float outer = 1.4f * r;
            const Math::Point ph = at(h, outer);
            const Math::Point pk = at(k, outer);
            glVertex3f(c.x, c.y, c.z);
            glVertex3f(ph.x, ph.y, ph.z);
            glVertex3f(c.x, c.y, c.z);
            glVertex3f(pk.x, pk.y, pk.z);
            for (float a = h; a < k;) {
                // The last piece is cut at k: from 10 to 22 the pieces end at 15, 20 and 22.
                const float b = std::min(a + 5.0f, k);
                const Math::Point pa = at(a, outer);
                const Math::Point pb = at(b, outer);
                glVertex3f(pa.x, pa.y, pa.z);
                glVertex3f(pb.x, pb.y, pb.z);
                a = b;
            }
        }
    }
    if (points.size() >= 2) {
        if (placed)
            SetColor(255.0f, 255.0f, 0.0f, 1.0f);
        else
            SetColor(255.0f, 0.0f, 0.0f, 1.0f);
        // Writing i + 1 < size avoids an unsigned underflow. The outline stays open, with no
        // segment from the last point to the first.
        for (size_t i = 0; i + 1 < points.size(); ++i) {
            const Math::Point a = place(points[i].point.Transform(parameters.placement));
            const Math::Point b = place(points[i + 1].point.Transform(parameters.placement));
            glVertex3f(a.x, a.y, a.z);
            glVertex3f(b.x, b.y, b.z);
        }
    }
    glEnd();
    glEnable(GL_LIGHTING);
    if (current)
        SetColor(0.0f, 1.0f, 0.0f, 1.0f);
    else
        SetColor(1.0f, 0.0f, 0.0f, 1.0f);
    for (const Math::GeometryObjectPoint& point : points)
        DrawSphere(place(point.point.Transform(parameters.placement)), d * 0.5f);
    // Lighting is left off on return, whatever it was before the call.
    glDisable(GL_LIGHTING);
}

} // namespace Cephalometry
} // namespace Mivo
