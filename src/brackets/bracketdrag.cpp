// Moving and turning the active bracket with its handles.
#include "brackets/bracket.h"
#include "brackets/bracketmath.h"

#include <Qt>

#include <algorithm>
#include <cmath>

#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjectindirectmatrix.h"
#include "geometry/scenepicking.h"
#include "math/plane.h"
#include "math/vector.h"
#include "utils/modifierkeysstate.h"

namespace Mivo {
namespace Brackets {

namespace {

using Math::Matrix;
using Math::Point;
using Math::Vector;

using BracketMath::Unit;

Matrix Inverse(Matrix m)
{
    m.Invert(); // a singular matrix stays as it is
    return m;
}

// One ring step: the angle swept since the last event, with the wrap past 360 degrees.
float RingStep(float (&state)[3], float measured, bool first, bool restart, bool wrap)
{
    // The three values persist between events: the angle at the start, the latest angle, and the
    // sweep already handed out. The result is only the part of the sweep that is new. With wrap,
    // start 350 and a measured 10 give current 370 and a step of 20; a following 15 gives 375, a
    // sweep of 25 and a step of 5.
    float& start = state[0];
    float& current = state[1];
    float& changed = state[2];
    if (first) {
        start = current = measured;
        changed = 0.0f;
        return 0.0f;
    }
    // With start at 0 the sweep equals the measured angle, so the step is the difference from the
    // sweep kept by the previous event.
    if (restart)
        start = 0.0f;
    current = measured;
    if (wrap && start > current)
        current += 360.0f;
    const float step = (current - start) - changed;
    changed = current - start;
    return step;
}

} // namespace

// Gives the pointer's angle around s in the ring plane spanned by u and v, where r leads from the
// ring's coordinates to the pointer's. The result is 0 along v, 90 along u, 180 against v and -90
// against u, so it runs from about -90 to 270. Draw lays out the drag arc by the same convention.
float Bracket::GetRingAngle(const Matrix& r, const Point& s, const Vector& u, const Vector& v, const Point& p)
{
    const Vector nu = Unit(u);
    const Vector nv = Unit(v);
    const Matrix back = Inverse(r);
    // Two depths under the same pointer position give two points of the line of sight, which is
    // then cut with the ring plane.
    const Point near = Point(p.x, p.y, -0.75f).Transform(back);
    const Point far = Point(p.x, p.y, -0.5f).Transform(back);
    Math::Plane plane;
    Math::SetPlaneFromPoints(plane, s, s + nu, s + nv);
    const Point hit = Math::IntersectPlaneWithLine(plane, near, far);
    const Vector d = Unit(hit - s);
    const double c = d.DotProduct(nu.GetNegated());
    // Rounding can push the cosine slightly past 1 or -1, where std::acos would return NaN.
    double angle = c > 1.0 ? 0.0 : c < -1.0 ? 180.0 : std::acos(c) * 180.0 / 3.1415;
    // acos covers only half a turn; the side of v on which the hit lies selects the other half.
    if (d.DotProduct(nv) < 0.0)
        angle = 360.0 - angle;
    return static_cast<float>(angle - 90.0);
}

bool Bracket::IsSetupFlip() const
{
    // While this holds, the drag methods reverse the sign of their steps.
    return geometry && geometry->AreBracketsShownOnWires() && geometry->Picking().IsSegmentationFinished();
}

Matrix Bracket::GetSetupPlacement(Geometry::GeometryObject* tooth) const
{
    if (!geometry || !tooth || !geometry->AreBracketsShownOnWires())
        return Matrix();
    const Geometry::GeometryObjectIndirectMatrix indirect(geometry, 255);
    Matrix placement = indirect.GetObjectMatrix(tooth);
    // Multiply appends on the right, so a point first goes through the tooth's current matrix and
    // then through the indirect one.
    placement.Multiply(tooth->GetCurrentMatrix());
    return placement;
}

void Bracket::Drag(Geometry::GeometryObject* tooth, const Matrix& toPointer, const Point& a, const Point& b,
                   bool first, bool direct)
{
    if (!settings.IsUsed() || !settings.IsComplete() || settings.IsAccepted())
        return;
    // The handle codes 8, 16 and 32 are the ones Draw passes to GetRingPoints; 1 and 4 are the
    // arrows ending at axis frame points 1 and 2.
    switch (dragHandle) {
    case 1:
    case 4:
        DragArrow(tooth, toPointer, a, b, first, direct);
        break;
    case 16:
        DragAngulation(tooth, toPointer, b, first, direct);
        break;
    case 8:
    case 32:
        DragRotation(tooth, toPointer, b, first);
        break;
    default:
        break;
    }
}

void Bracket::DragArrow(Geometry::GeometryObject* tooth, const Matrix& toPointer, const Point& a,
                        const Point& b, bool first, bool direct)
{
    const bool alongContour = dragHandle == 4;
    const Point a0 = settings.GetAxisFramePoint(0);
    const Point end = settings.GetAxisFramePoint(alongContour ? 2 : 1);
    const Point q0 = a0.Transform(toPointer);
    const Point qe = end.Transform(toPointer);
    Math::Plane screen;
    // The plane holds the arrow as seen by the pointer and the depth direction, so projecting both
    // pointer positions onto it removes movement sideways to the arrow.
    Math::SetPlaneFromPoints(screen, q0, qe, qe + Point(0.0f, 0.0f, 1.0f));
    const Vector move(Math::ProjectPointOnPlane(screen, a) - Math::ProjectPointOnPlane(screen, b));
    const Vector axis(q0 - qe);
    float length = move.Length();
    if (Utils::IsModifierKeyPressed(Qt::Key_Shift))
        length /= 20.0f;
    // The cosine carries the direction of the move, since length has no sign. Both vectors point
    // backwards, a minus b and origin minus end, so k is near 1 when b lies from a towards the
    // arrow's end and near -1 the other way.
    const float k = static_cast<float>(Unit(move).DotProduct(Unit(axis)));
    const bool refined = settings.IsRefined();

    if (alongContour) {
        // The pointer length in model millimetres.
        const Matrix back = Inverse(toPointer);
        // The length is laid off along the arrow in pointer space, and both ends are taken back
        // through the inverse to measure it in the model.
        const Point x = q0 + Unit(qe - q0) * length;
        float l4 = q0.Transform(back).DistanceTo(x.Transform(back));
        if (IsSetupFlip())
            l4 = -l4;
        if (!refined) {
            // The lower bound is applied last, so the result is at least 1 even if contourLength
            // is smaller. With an edge distance of 4, contourLength 9, k 1 and l4 0.5 the new
            // value is 3.5.
            const float value = std::max(1.0f, std::min(contourLength, settings.GetEdgeDistance() - k * l4));
            if (first)
                RecordWithTooth(tooth);
            NotifyModified();
            settings.SetEdgeDistance(value);
            // Glueing with true serves the running drag; fullGluePending makes FinishDrag repeat
            // it with false.
            GlueBracket(tooth, true);
            fullGluePending = true;
            return;
        }
        // One event shifts a refined bracket by at most 1 in either direction.
        const float c = std::max(-1.0f, std::min(1.0f, k * l4));
        const float old = settings.GetVerticalShift();
        const float value = old - c;
        settings.SetVerticalShift(value);
        // The new value is kept only if ApplyRefinedValues accepts it. On the first event the old
        // value is put back for a moment, so that RecordPlain stores the state before the drag and
        // not the one just applied.
        if (!ApplyRefinedValues(tooth)) {
            settings.SetVerticalShift(old);
        } else if (first) {
            settings.SetVerticalShift(old);
            RecordPlain();
            settings.SetVerticalShift(value);
        }
        GlueBracket(tooth, false);
        NotifyChanged();
        EndDragEvent(tooth, direct);
        return;
    }

    // Across the tooth: the length stays in pointer units.
    float l1 = -length;
    if (IsSetupFlip())
        l1 = -l1;
    const bool lingualBracket = IsLingual();
    if (lingualBracket)
        l1 = -l1;
    if (!refined) {
        if (first)
            RecordWithTooth(tooth);
        NotifyModified();
        settings.SetSectionPosition(settings.GetSectionPosition() + k * l1);
        if (!direct) {
            GlueBracket(tooth, true);
            fullGluePending = true;
        }
        return;
    }
    // The second sign change cancels the lingual one above, so a refined shift does not depend on
    // the bracket side: with k 1, length 0.1 and no setup flip, d is -0.3 either way.
    float d = 3.0f * k * l1;
    if (lingualBracket)
        d = -d;
    const float old = settings.GetMesioDistalShift();
    const float value = old + d;
    settings.SetMesioDistalShift(value);
    if (!ApplyRefinedValues(tooth)) {
        settings.SetMesioDistalShift(old);
    } else if (first) {
        settings.SetMesioDistalShift(old);
        RecordPlain();
        settings.SetMesioDistalShift(value);
    }
    GlueBracket(tooth, false);
    NotifyChanged();
    NotifyActionsChanged();
    GlueBracket(tooth, true);
}

void Bracket::DragAngulation(Geometry::GeometryObject* tooth, const Matrix& toPointer, const Point& b,
                             bool first, bool direct)
{
    // On the wires the ring is measured where the tooth is shown, frozen at the drag's start.
    Matrix r = toPointer;
    const Matrix placement = GetSetupPlacement(tooth);
    // Multiplying by the inverse placement lets r accept points that were already moved by
    // placement.
    if (geometry && geometry->AreBracketsShownOnWires())
        r.Multiply(Inverse(placement));
    // Outside direct mode the points stay as they were at the first event, because the bracket
    // turns during the drag and a ring turning with it would change the measured angle.
    if (first || direct) {
        for (unsigned j = 0; j < 4; ++j) {
            dragStartPoints[j] = settings.GetObjectPoint(j);
            dragStartPoints[j].point = dragStartPoints[j].point.Transform(placement);
        }
    }
    const Point s0 = dragStartPoints[0].point;
    const Point s1 = dragStartPoints[1].point;
    const Point s3 = dragStartPoints[3].point;
    // The factor 5 has no effect on the angle, since GetRingAngle normalises u and v.
    const Vector u = Unit(s1 - s3) * 5.0f;
    const Vector v = Unit(s0 - s1) * 5.0f;
    const float measured = GetRingAngle(r, s1, u, v, b);
    const bool start = first && !direct;
    // In direct mode even the first event takes the restart branch, and the wrap past 360 is left
    // out.
    float step = RingStep(angulationDrag, measured, start, direct, !direct);
    if (start) {
        showDragArc = !settings.IsRefined();
        RecordWithTooth(tooth);
    }
    NotifyModified();
    if (IsSetupFlip())
        step = -step;
    if (settings.IsRefined()) {
        const float old = settings.GetAngulation();
        settings.SetAngulation(old - step);
        if (!ApplyRefinedValues(tooth)) {
            settings.SetAngulation(old);
        } else {
            NotifyModified();
            NotifyRedraw();
            NotifyActionsChanged();
        }
    } else {
        settings.SetAngulation(settings.GetAngulation() - step);
    }
    EndDragEvent(tooth, direct);
}

void Bracket::DragRotation(Geometry::GeometryObject* tooth, const Matrix& toPointer, const Point& b,
                           bool first)
{
    const bool sagittal = dragHandle == 32;
    const Point o0 = settings.GetObjectPoint(0).point;
    const Point o1 = settings.GetObjectPoint(1).point;
    const Point o2 = settings.GetObjectPoint(2).point;
    const Point o3 = settings.GetObjectPoint(3).point;
    Math::Plane plane;
    Math::SetPlaneFromPoints(plane, o3, o1, o0);
    // Both rings contain the normal of the bracket's object points; the sagittal one adds the
    // direction from point 2 to point 1, the axial one that from point 3 to point 1.
    const Vector n(plane.normal);
    const Vector u = sagittal ? Unit(o1 - o2) * 5.0f : Unit(o1 - o3) * 5.0f;
    const Vector v = sagittal ? n * 5.0f : n.GetNegated() * 5.0f;
    const float measured = GetRingAngle(toPointer, o1, u, v, b);
    float step = RingStep(sagittal ? sagittalDrag : axialDrag, measured, first, false, true);
    if (first) {
        showDragArc = false;
        if (sagittal)
            pickedPoint = b;
        // The step is 0 on the first event and no value has been set yet, so the record holds the
        // state before the drag.
        RecordWithTooth(tooth);
    }
    NotifyModified();
    if (sagittal)
        step = -step;
    if (IsSetupFlip())
        step = -step;
    if (sagittal) {
        SetValueAroundSagittal(settings.GetValueAroundSagittal() - step, tooth, false);
        // FinishDrag looks at this flag and, for a refined bracket, applies the final value.
        sagittalChangePending = true;
    } else {
        SetValueAroundAxial(settings.GetValueAroundAxial() - step, tooth, false);
        axialChangePending = true;
    }
    NotifyActionsChanged();
    GlueBracket(tooth, true);
    fullGluePending = true;
}

void Bracket::EndDragEvent(Geometry::GeometryObject* tooth, bool direct)
{
    NotifyActionsChanged();
    if (direct)
        return;
    GlueBracket(tooth, true);
    fullGluePending = true;
}

// Ends a drag by doing the work that the single events postponed. It has to follow the last Drag
// call, otherwise pending values and the glueing with false are left undone.
void Bracket::FinishDrag(Geometry::GeometryObject* tooth)
{
    if (!settings.IsUsed() || !settings.IsComplete())
        return;
    if (settings.IsRefined()) {
        if (sagittalChangePending) {
            settings.SetValueAroundSagittal(settings.GetValueAroundSagittal());
            ApplyRefinedValues(tooth);
            NotifyChanged();
            NotifyActionsChanged();
            sagittalChangePending = false;
        }
        if (axialChangePending) {
            settings.SetValueAroundAxial(settings.GetValueAroundAxial());
            ApplyRefinedValues(tooth);
            NotifyChanged();
            NotifyActionsChanged();
            axialChangePending = false;
        }
    }
    showDragArc = false;
    if (fullGluePending) {
        fullGluePending = false;
        GlueBracket(tooth, false);
    }
}

} // namespace Brackets
} // namespace Mivo
