// Where a mesh object stands: a tooth through its bracket, the set-up steps and the
// movement stage, an attachment on its tooth; the axes and pivot points derived from it.
#include "geometry/geometryobject.h"

#include <cmath>
#include <cstring>

#include "geometry/appliancerecord.h"
#include "geometry/geometry.h"
#include "geometry/geometryobjecttypes.h"
#include "geometry/scenepart.h"
#include "geometry/sceneplacement.h"
#include "geometry/vertex.h"
#include "math/meshtopology.h"
#include "math/quaternion.h"

namespace Mivo {
namespace Geometry {

namespace {

// Divides the code by 256 and tests the quotient: 2816 gives 11 and counts as a tooth code, 4864
// gives 19 and does not. Division truncates toward zero, so -256 gives -1 and is accepted, while
// -1 to -255 give 0 and are not.
bool IsToothCode(int32_t code)
{
    const int32_t d = code / 256;
    return (d >= 11 && d <= 18) || (d >= 21 && d <= 28) || (d >= 287 && d <= 294) || (d >= 297 && d <= 304) ||
           d < 0;
}

// Both ends belong to the range. The cast turns a negative code into a value of at least
// 0x80000000, above the ranges tested here, so it never matches.
bool InCodeRange(int32_t code, uint32_t first, uint32_t last)
{
    const uint32_t c = static_cast<uint32_t>(code);
    return c >= first && c <= last;
}

// Keeps the direction and sets the length to 20: (3, 0, 4) has length 5 and becomes (12, 0, 16). A
// zero vector has no direction, so it skips Normalize and stays zero.
Math::Vector AxisOfLength20(const Math::Vector& v)
{
    Math::Vector n = v;
    if (n.Length() > 0.0f)
        n.Normalize();
    return n * 20.0f;
}

// The reference of a tooth's bracket with its mid points set: false without one.
bool PlacingBracket(const Geometry* owner, int32_t code, BracketReference* reference)
{
    if (!owner)
        return false;
    const Brackets::Bracket* bracket = owner->GetBracketOfType(code);
    if (!bracket)
        return false;
    *reference = GetBracketReference(*bracket);
    return reference->midPointsDefined;
}

// The movement between the initial matrix and A at separate translation and rotation
// fractions, turned about the bracket's mid point 0.
Math::Matrix Interpolate(const BracketReference& bracket, const Math::Matrix& initial, const Math::Matrix& a,
                         double translation, double rotation)
{
    // Mid points 0 and 1 and a third point, set off at right angles to the line between them,
    // stand for the bracket. The a points are their places at the start, the b points those at the
    // end.
    const Math::Point m0 = bracket.midPoints[0];
    const Math::Point m1 = bracket.midPoints[1];
    Math::Point d = m1 - m0;
    d.Normalize();
    const Math::Point m2 = m0 + d.CrossProduct(Math::Point(1.0f, 0.0f, 0.0f));
    const Math::Point a0 = m0.Transform(initial);
    const Math::Point a1 = m1.Transform(initial);
    const Math::Point a2 = m2.Transform(initial);
    const Math::Point b0 = m0.Transform(a);
    const Math::Point b1 = m1.Transform(a);
    const Math::Point b2 = m2.Transform(a);
    Math::Matrix l;
    l.SetFromAxes(Math::Vector(a2 - a0), Math::Vector(a1 - a0));
    Math::Matrix m;
    m.SetFromAxes(Math::Vector(b2 - b0), Math::Vector(b1 - b0));
    Math::Quaternion ql;
    ql.SetFromMatrix(l);
    Math::Quaternion qm;
    qm.SetFromMatrix(m);
    Math::Matrix q;
    Math::Quaternion::Slerp(ql, qm, rotation).ToMatrix(q);
    q.Invert();
    // Only mid point 0 decides the shift. If it moves by (4, 0, 0) in full, a translation fraction
    // of 0.25 shifts it by (1, 0, 0), whatever the rotation fraction is.
    const Math::Point shift = (b0 - a0) * static_cast<float>(translation);
    // The factors act from the last to the first: the initial matrix, then mid point 0 to the
    // origin, the turn, back again, and the shift. Turning at the origin keeps the rotation from
    // moving mid point 0.
    Math::Matrix p;
    p.Translate(shift.x, shift.y, shift.z);
    p.Translate(a0.x, a0.y, a0.z);
    p.Multiply(q);
    p.Multiply(l);
    p.Translate(-a0.x, -a0.y, -a0.z);
    p.Multiply(initial);
    return p;
}

} // namespace

bool GeometryObject::IsFreeMovementAllowed() const
{
    return parameters.attachmentKind == 0 || IsApplianceFreeMovementAllowed(parameters.appliance);
}

// Works through the cases in order and returns at the first that fits. For an attachment it calls
// itself on the tooth, so the tooth's jaw, step and stage are already in the result.
Math::Matrix GeometryObject::GetCurrentMatrix() const
{
    const MoveableParameters& p = parameters;
    // 1. An attachment rides on its tooth.
    if (parameters.attachment) {
        const GeometryObject* tooth =
            alternativeBackReference && alternativeBackReference->GetAttachmentTooth()
                ? alternativeBackReference->GetAttachmentTooth()
                : parameters.attachmentTooth;
        Math::Matrix result = tooth ? tooth->GetCurrentMatrix() : Math::Matrix();
        result.Multiply(p.scaleMatrix);
        result.Multiply(IsFreeMovementAllowed() ? p.supportMatrix
                                                : GetApplianceBaseMatrix(parameters.appliance));
        return result;
    }
    // 2. Objects that are no teeth; the lower jaw's objects move with the lower jaw model.
    if (!IsToothCode(typeCode)) {
        // Codes 0x10600 to 0x106FF take the jaw model's matrix whatever IsLowerJawObject says; the
        // blocks at 0x10000 and 0x10700 are left out of the lower jaw rule.
        Math::Matrix result;
        if (owner && (InCodeRange(typeCode, 0x10600u, 0x106FFu) ||
                      (IsLowerJawObject(typeCode) && !InCodeRange(typeCode, 0x10000u, 0x100FFu) &&
                       !InCodeRange(typeCode, 0x10700u, 0x107FFu))))
            result = owner->Placement().GetJawModelMatrix();
        result.Multiply(p.transform);
        return result;
    }
    // 3. A tooth without a placing bracket.
    BracketReference bracket;
    if (!PlacingBracket(owner, typeCode, &bracket))
        return p.transform;
    // 4. A tooth placed through its bracket.
    const Math::Matrix jaw =
        IsLowerJawObject(typeCode) ? owner->Placement().GetJawModelMatrix() : Math::Matrix();
    const Math::Matrix initial = GetInitialMatrix();
    if (owner->Placement().alignerStepsOn && IsToothOrAttachment(typeCode)) {
        // A common step of 0 or more applies to both jaws. Otherwise each jaw uses its own step,
        // and if both are negative, the movement stage below decides.
        int32_t step = owner->Placement().commonAlignerStep;
        bool steps = true;
        if (step < 0) {
            if (owner->Placement().upperAlignerStep < 0 && owner->Placement().lowerAlignerStep < 0)
                steps = false;
            else
                step = IsUpperJawObject(typeCode) ? owner->Placement().upperAlignerStep
                                                  : owner->Placement().lowerAlignerStep;
        }
        // With steps 0 to 5 stored, step 8 gets the matrix of step 5, the highest key. Step -1, as
        // when only the other jaw has a step, gets the initial matrix unless -1 itself is stored.
        // A stored matrix is returned as it stands, with no jaw or scale factor applied.
        if (steps) {
            const auto found = p.stepMatrices.find(step);
            if (found != p.stepMatrices.end())
                return found->second;
            if (!p.stepMatrices.empty() && step != -1)
                return p.stepMatrices.rbegin()->second;
            return initial;
        }
    }
    // The stage runs in thousandths: 0 is the initial matrix, 1000 the full transform, and 250
    // interpolates at 0.25 for both translation and rotation.
    const int32_t stage = owner->initialNamedMatrix;
    Math::Matrix result = jaw;
    if (stage == 0) {
        result.Multiply(initial);
    } else if (stage == 1000) {
        result.Multiply(p.transform);
    } else {
        const double f = stage / 1000.0;
        result.Multiply(Interpolate(bracket, initial, p.transform, f, f));
    }
    result.Multiply(p.scaleMatrix);
    return result;
}

Math::Matrix GeometryObject::GetSupportMatrix() const
{
    if (parameters.attachment && parameters.attachmentTooth)
        return parameters.attachmentTooth->GetCurrentMatrix();
    return Math::Matrix();
}

// A stage of -1 means the scene's own stage, chosen separately for translation and rotation. For a
// tooth, stepMatrices is not consulted, unlike in GetCurrentMatrix.
Math::Matrix GeometryObject::GetToothCoordinateSystem(int translationStage, int rotationStage) const
{
    const MoveableParameters& p = parameters;
    if (parameters.attachment) {
        const GeometryObject* tooth = parameters.attachmentTooth;
        if (!tooth)
            return p.transform;
        const Math::Matrix toothMatrix = tooth->GetCurrentMatrix();
        // The seat: where the attachment sits on the tooth's mesh, carried by the tooth. A
        // seat index outside the tooth's mesh (a damaged file) gives no seat shift.
        Math::Point seat(0.0f, 0.0f, 0.0f);
        int32_t index = 0;
        // The seat index is kept as raw bits in a float field, so the bytes are copied; a numeric
        // conversion would give another number.
        std::memcpy(&index, &furtherPoints[4].x, sizeof(index));
        const Math::MeshTopology* topology = tooth->GetMeshTopology();
        if (topology && index >= 0 && index < topology->MeshTopologyGetVertexCount()) {
            // Subtracting the transformed origin leaves an offset without the tooth's own
            // translation, which toothMatrix adds below. For a tooth moved by (5, 0, 0) and a
            // vertex at (1, 2, 3) this is (6, 2, 3) - (5, 0, 0) = (1, 2, 3).
            seat = topology->MeshTopologyGetVertexPosition(index).Transform(toothMatrix) -
                   Math::Point(0.0f, 0.0f, 0.0f).Transform(toothMatrix);
        }
        Math::Matrix result;
        result.Translate(seat.x, seat.y, seat.z);
        result.Multiply(toothMatrix);
        result.Translate(furtherPoints[0].x, furtherPoints[0].y, furtherPoints[0].z);
        result.Multiply(p.supportMatrix);
        result.Multiply(p.scaleMatrix);
        return result;
    }
    BracketReference bracket;
    if (!PlacingBracket(owner, typeCode, &bracket))
        return p.transform;
    int32_t stage = owner->initialNamedMatrix;
    const GeometryObject* selected = owner->GetSelectedGeometryObject();
    // The selected object's type decides: a tooth of that type stands at finalNamedMatrix, the
    // others at initialNamedMatrix.
    if (selected && selected->GetType() == typeCode)
        stage = owner->finalNamedMatrix;
    const double translation = (translationStage != -1 ? translationStage : stage) / 1000.0;
    const double rotation = (rotationStage != -1 ? rotationStage : stage) / 1000.0;
    Math::Matrix result =
        IsLowerJawObject(typeCode) ? owner->Placement().GetJawModelMatrix() : Math::Matrix();
    result.Multiply(Interpolate(bracket, GetInitialMatrix(), p.transform, translation, rotation));
    result.Multiply(p.scaleMatrix);
    return result;
}

void GeometryObject::CalculateAxes()
{
    if (vertexCount == 0)
        return;
    MoveableParameters& p = parameters;
    const int pivot = p.pivotIndex == 1 ? 1 : 0;
    if (parameters.attachment) {
        p.centerPoints[pivot] = GetCenter().Transform(GetCurrentMatrix());
        if (const GeometryObject* tooth = parameters.attachmentTooth) {
            axialAxis = tooth->axialAxis;
            sagittalAxis = tooth->sagittalAxis;
            coronalAxis = tooth->coronalAxis;
        }
    } else {
        const Math::Point c = p.centerPoints[pivot];
        // The pivot cancels out, leaving (0, 0, -20), (-20, 0, 0) and (0, -20, 0): the defaults
        // point along the negative axes.
        axialAxis = Math::Vector(c - (c + Math::Point(0.0f, 0.0f, 20.0f)));
        sagittalAxis = Math::Vector(c - (c + Math::Point(20.0f, 0.0f, 0.0f)));
        coronalAxis = Math::Vector(c - (c + Math::Point(0.0f, 20.0f, 0.0f)));
        // A tooth takes its frame from its bracket. Only a bracket stored for this very
        // tooth counts: the map's "not found" answer (0) is also the key of tooth 11.
        const Brackets::Bracket* bracket = nullptr;
        if (owner && IsToothCode(typeCode)) {
            const int key = ScenePlacement::GetToothMapKey(typeCode);
            if (HasToothAppliance(*owner, key))
                bracket = GetToothAppliance(*owner, key);
        }
        const BracketReference reference = bracket ? GetBracketReference(*bracket) : BracketReference();
        if (bracket && reference.midPointsDefined) {
            const Math::Matrix m = GetCurrentMatrix();
            const Math::Point mid0 = reference.midPoints[0].Transform(m);
            const Math::Point mid1 = reference.midPoints[1].Transform(m);
            const Math::Point tooth0 = reference.toothPoints[0].Transform(m);
            const Math::Point tooth1 = reference.toothPoints[1].Transform(m);
            const Math::Point v = mid0 - mid1;
            // Slot 0 is written whatever pivotIndex is. The point lies 35 percent of the way from
            // mid point 0 to mid point 1: at heights 10 and 0 it is at 6.5.
            p.centerPoints[0] = mid0 - v * 0.35f;
            axialAxis = Math::Vector(mid0 - mid1);
            sagittalAxis = Math::Vector(tooth0 - tooth1);
            // The order matters: coronal is perpendicular to the other two, and the second product
            // then replaces sagittal by one at right angles to both, as the tooth points need not
            // be square to the mid points.
            coronalAxis = axialAxis.CrossProduct(sagittalAxis);
            sagittalAxis = coronalAxis.CrossProduct(axialAxis);
        }
    }
    axialAxis = AxisOfLength20(axialAxis);
    sagittalAxis = AxisOfLength20(sagittalAxis);
    coronalAxis = AxisOfLength20(coronalAxis);
}

// Works on the bracket's stored points directly, without the current matrix. The result lies
// beyond m, on the side away from mid point 1, by twice the distance between plane points 0 and 1:
// 3 apart gives 6.
Math::Point GeometryObject::GetPivotPoint() const
{
    const Brackets::Bracket* bracket = owner ? owner->GetBracketOfType(typeCode) : nullptr;
    if (!bracket)
        return GetCenter();
    const BracketReference reference = GetBracketReference(*bracket);
    const Math::Point p0 = reference.planePoints[0];
    const Math::Point p1 = reference.planePoints[1];
    const Math::Point p2 = reference.planePoints[2];
    const float r = 2.0f * (p1 - p0).Length();
    const Math::Point m = IsIncisorOrCanine(typeCode) ? p1 : (p1 + p2) * 0.5f;
    Math::Point direction = m - reference.midPoints[1];
    if (direction.Length() > 0.0f)
        direction.Normalize();
    return m + direction * r;
}

void GeometryObject::CopyToothFrame()
{
    const GeometryObject* tooth = parameters.attachmentTooth;
    if (!parameters.attachment || !tooth)
        return;
    parameters.centerPoints[parameters.pivotIndex == 1 ? 1 : 0] = tooth->GetManipulatorPivot();
    axialAxis = tooth->axialAxis;
    sagittalAxis = tooth->sagittalAxis;
    coronalAxis = tooth->coronalAxis;
}

// Overwrites the vertices in place, so a second call would move the mesh again from where the
// first left it.
void GeometryObject::RebuildAttachmentVectors()
{
    const GeometryObject* tooth = parameters.attachmentTooth;
    const Math::Point c = GetCenter();
    // These use the centre from before the mesh is moved, and are set even when there is no tooth.
    furtherPoints[1] = Math::Point(c.x + 20.0f, c.y, c.z);
    furtherPoints[2] = Math::Point(c.x, c.y + 20.0f, c.z);
    furtherPoints[3] = Math::Point(c.x, c.y, c.z - 20.0f);
    if (!tooth)
        return;

    // The mesh into the tooth's frame: columns sagittal, coronal, axial, at its pivot.
    Math::Vector axes[3] = {tooth->sagittalAxis, tooth->coronalAxis, tooth->axialAxis};
    Math::Matrix frame;
    for (int column = 0; column < 3; ++column) {
        if (axes[column].Length() > 0.0f)
            axes[column].Normalize();
        frame[4 * column + 0] = axes[column].x;
        frame[4 * column + 1] = axes[column].y;
        frame[4 * column + 2] = axes[column].z;
    }
    const Math::Point pivot = tooth->GetManipulatorPivot();
    Math::Matrix placement;
    placement.Translate(pivot.x, pivot.y, pivot.z);
    placement.Multiply(frame);
    for (uint32_t i = 0; i < vertexCount; ++i)
        vertices[i].position = vertices[i].position.Transform(placement);
    MarkMeshChanged();
    // The box follows the moved mesh, or picking and fitting would use the old place.
    UpdateBoundBox();

    // B moves by the seat's offset from the tooth's pivot; a seat index outside the tooth's
    // mesh leaves it where it is.
    int32_t index = 0;
    std::memcpy(&index, &furtherPoints[4].x, sizeof(index));
    const Math::MeshTopology* topology = tooth->GetMeshTopology();
    if (topology && index >= 0 && index < topology->MeshTopologyGetVertexCount()) {
        const Math::Point shift = topology->MeshTopologyGetVertexPosition(index) - pivot;
        // Added to the matrix already there: a vertex at (5, 1, 0) and a pivot at (2, 1, 0) give a
        // shift of (3, 0, 0).
        parameters.supportMatrix.Translate(shift.x, shift.y, shift.z);
    }
}

} // namespace Geometry
} // namespace Mivo
