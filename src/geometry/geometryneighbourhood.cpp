// Geometric questions about the teeth of the scene: neighbours in the jaw and across the
// jaws, how well a tooth sits, how far a bracket moves, arch values and the pointer on
// the selected item.
#include "geometry/geometry.h"

#include "geometry/appliancerecord.h"
#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjectindirectmatrix.h"
#include "geometry/scenepart.h"
#include "geometry/scenepicking.h"
#include "geometry/scenetoothrelations.h"
#include "geometry/vertex.h"
#include "math/boundbox.h"
#include "math/plane.h"
#include "utils/colorrgba.h"

#include <algorithm>
#include <cmath>

namespace Mivo {
namespace Geometry {

namespace {

// Placement x scene matrix x the object's current matrix.
Math::Matrix WorldMatrix(const Geometry* scene, GeometryObject* object)
{
    // The helper takes a non-const scene, hence the cast. The factors must keep this order: a
    // point goes through the object's current matrix first, then the scene matrix, then the
    // placement.
    Math::Matrix m = GeometryObjectIndirectMatrix(const_cast<Geometry*>(scene), 255).GetObjectMatrix(object);
    m.Multiply(scene->GetSceneMatrix());
    m.Multiply(object->GetCurrentMatrix());
    return m;
}

// Whether the object stays out of the contacts: hidden teeth and clipped teeth, and the
// jaw bases once the teeth are cut out of them.
bool IsLeftOutOfContacts(const GeometryObject* object, int32_t segmentationStage)
{
    const int32_t code = object->GetType();
    const bool hidden = !object->GetVisibleFlag();
    if (hidden &&
        (GeometryObjectTypes::IsToothOrAttachment(code) || GeometryObjectTypes::IsClipedTeeth(code)))
        return true;
    // Stage 5 drops the jaw bases whether they are visible or not. At other stages they take part
    // even when hidden, since the test above covers teeth only.
    return segmentationStage == 5 &&
           (GeometryObjectTypes::IsMaxillaBase(code) || GeometryObjectTypes::IsMandibleBase(code));
}

// The FDI number in bits 8-15 of a tooth code (the jaw bit and sub-index dropped).
int FdiOfCode(int32_t code)
{
    // Code 0x11F00 gives 0x11F after the shift and 0x1F = 31 after the mask; code 0x0B00 gives 11.
    return (static_cast<uint32_t>(code) >> 8) & 0xFF;
}

bool IsInList(int value, std::initializer_list<int> list)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The unit normal of the plane through three points.
Math::Point PlaneNormal(const Math::Point& a, const Math::Point& b, const Math::Point& c)
{
    Math::Plane plane;
    plane.SetPlaneFromPoints(a, b, c);
    return plane.normal;
}

} // namespace

// The result holds candidates: teeth of the same jaw whose boxes meet, which says nothing yet
// about the meshes. CalculatePenetrationDepth measures those afterwards. A missing or grouped
// tooth and an attachment get an empty list, yet a grouped tooth can still appear in the list of
// another.
std::vector<int32_t> SceneToothRelations::GetAdjacentTeeth(int code) const
{
    std::vector<int32_t> result;
    const GeometryObject* tooth = Self().GetGeometryObjectOfType(code);
    if (!tooth || !GeometryObjectTypes::IsToothOrAttachment(code) || tooth->IsInGroup() ||
        tooth->IsAttachment())
        return result;
    const bool lower = GeometryObjectTypes::IsLowerJawObject(code);
    const Math::BoundBox box = tooth->GetBoundBox();
    const Math::Matrix matrix = tooth->GetCurrentMatrix();
    for (const GeometryObject* object : Self().objects) {
        if (!object)
            continue;
        const int32_t other = object->GetType();
        if (other == code || !GeometryObjectTypes::IsToothOrAttachment(other) || object->IsAttachment() ||
            GeometryObjectTypes::IsLowerJawObject(other) != lower)
            continue;
        // Both boxes are placed by their current matrices alone; scene matrix and placement stay
        // out of this comparison.
        if (Math::BoundBoxesIntersect(box, matrix, object->GetBoundBox(), object->GetCurrentMatrix()))
            result.push_back(other);
    }
    return result;
}

std::set<int32_t> SceneToothRelations::GetContactingObjects(int code) const
{
    std::set<int32_t> result;
    // The asked code is in the set from the start, so the result is never empty, even for a code
    // with no object.
    result.insert(code);
    const int32_t stage = Self().parameters.segmentationStage;
    for (GeometryObject* upper : Self().objects) {
        if (!upper ||
            !Self().Picking().IsTypeInRange(upper->GetType(), 0, GeometryObjectTypes::GetUpperJawEndType()))
            continue;
        for (GeometryObject* lower : Self().objects) {
            if (!lower ||
                !Self().Picking().IsTypeInRange(lower->GetType(), GeometryObjectTypes::GetMandibleType(),
                                                GeometryObjectTypes::GetLowerJawEndType()))
                continue;
            // One side of the pair must be the asked object, so an upper code gathers lower
            // objects and the other way round. This test and the next stand before the box test
            // because that one builds two world matrices for each pair.
            if (upper->GetType() != code && lower->GetType() != code)
                continue;
            if (IsLeftOutOfContacts(upper, stage) || IsLeftOutOfContacts(lower, stage))
                continue;
            if (Math::BoundBoxesIntersect(upper->GetBoundBox(), WorldMatrix(&Self(), upper),
                                          lower->GetBoundBox(), WorldMatrix(&Self(), lower))) {
                result.insert(upper->GetType());
                result.insert(lower->GetType());
            }
        }
    }
    return result;
}

// The first test that holds decides: second against the tooth's own limits, then first against 4
// and 2, then the vertical movement. Tooth 12 has the limits 30 and 40, so second = 35 gives
// yellow whatever first is.
bool SceneToothRelations::GetToothCheckColor(const GeometryObject* tooth, float first, float second,
                                             ColorRGBA* colour) const
{
    if (!tooth)
        return false;
    const int fdi = FdiOfCode(tooth->GetType());
    float low = 20.0f;
    float high = 30.0f;
    if (IsInList(fdi, {11, 21, 31, 41, 32, 42})) {
        low = 40.0f;
        high = 50.0f;
    } else if (IsInList(fdi, {13, 23, 33, 43, 14, 24, 34, 44, 15, 25, 35, 45})) {
        low = 45.0f;
        high = 55.0f;
    } else if (IsInList(fdi, {12, 22})) {
        low = 30.0f;
        high = 40.0f;
    }
    // -1 means nothing to report, 0 red and 1 yellow: the number becomes the green part of the
    // colour.
    int green = -1;
    if (second >= high)
        green = 0;
    else if (second >= low)
        green = 1;
    else if (first >= 4.0f)
        green = 0;
    else if (first >= 2.0f)
        green = 1;
    else {
        // How far the tooth was moved vertically from where it was cut.
        const Math::Point reference = tooth->GetPivotPoint();
        // Positive when the point moved towards smaller z. The front teeth have uneven limits, so
        // 3.2 is yellow but -3.2 is red; the others use 0.5 and 1 in both directions.
        const float l = reference.z - reference.Transform(tooth->GetCurrentMatrix()).z;
        if (IsInList(fdi, {11, 12, 13, 21, 22, 23, 31, 32, 33, 41, 42, 43})) {
            if (l >= 3.5f || l <= -3.0f)
                green = 0;
            else if (l >= 2.5f || l <= -2.5f)
                green = 1;
        } else {
            if (std::fabs(l) >= 1.0f)
                green = 0;
            else if (std::fabs(l) >= 0.5f)
                green = 1;
        }
    }
    // Within the limits the caller's colour stays untouched.
    if (green < 0)
        return false;
    if (colour)
        colour->SetColor(1.0f, static_cast<float>(green), 0.0f, 1.0f);
    return true;
}

void SceneToothRelations::GetBracketDeviation(int code, const Math::Matrix& a, const Math::Matrix& b,
                                              float* distance, float* cosine) const
{
    float largest = 0.0f;
    float dot = 0.0f;
    const GeometryObject* object = Self().GetGeometryObjectOfType(code);
    const Brackets::Bracket* bracket = object ? Self().GetBracketOfType(code) : nullptr;
    if (bracket && GeometryObjectTypes::IsToothOrAttachment(code)) {
        const BracketReference reference = GetBracketReference(*bracket);
        // An anterior reference is measured at three points, any other at four; the point that
        // travels farthest between a and b gives the distance.
        const unsigned last = reference.anterior ? 2 : 3;
        for (unsigned i = 0; i <= last; ++i) {
            const Math::Point p = reference.planePoints[i];
            largest = std::max(largest, (p.Transform(a) - p.Transform(b)).Length());
            // The first plane point and the two mid points span a plane, and the dot product of
            // its unit normals under a and b is the cosine of its tilt: 1 means none. Both normals
            // must take the points in the same order, or the sign would flip. Without mid points
            // the value stays 0, which then does not mean a right angle.
            if (i == 0 && reference.midPointsDefined) {
                const Math::Point m0 = reference.midPoints[0];
                const Math::Point m1 = reference.midPoints[1];
                const Math::Point na = PlaneNormal(m0.Transform(a), m1.Transform(a), p.Transform(a));
                const Math::Point nb = PlaneNormal(m0.Transform(b), m1.Transform(b), p.Transform(b));
                dot = na.x * nb.x + na.y * nb.y + na.z * nb.z;
            }
        }
    }
    if (distance)
        *distance = largest;
    if (cosine)
        *cosine = dot;
}

// The last argument matters for kind 2 alone. In kind 1, fewer than two cached contacts or a code
// without an entry give 0, as an unknown kind does, so 0 need not be a measured distance.
float SceneToothRelations::GetToothArchValue(int code, int kind, int value) const
{
    if (kind == 1) {
        const GeometryParameters::InterproximalContacts& cache = Self().parameters.interproximalContacts;
        if (cache.contacts.size() < 2)
            return 0.0f;
        const auto found = cache.distancesByType.find(code);
        return found == cache.distancesByType.end() ? 0.0f : found->second;
    }
    if (kind == 2)
        return FindToothStripping(Self(), code, value);
    return 0.0f;
}

bool SceneQueriesMembers::TestSelectedItemAtPointer(const Math::Matrix& view, float x, float y) const
{
    const Math::Point pointer(x, y, 0.0f);
    // Rings decide yes, the arrows and empty space decide no; other answers ask on.
    auto decide = [](int answer, bool* result) {
        switch (answer) {
        case 0:
        case 1:
        case 2:
        case 4:
            *result = false;
            return true;
        case 8:
        case 16:
        case 32:
            *result = true;
            return true;
        // Unlisted answers leave the result alone and let the search go on to the next object or
        // group.
        default:
            return false;
        }
    };
    bool result = false;
    if (Self().parameters.selectionIsObject) {
        for (GeometryObject* object : Self().objects) {
            if (!object || object->GetType() != Self().parameters.selectedObjectType)
                continue;
            const int answer = object->IsAttachment() && !object->IsFreeMovementAllowed()
                                   ? object->HitTestPlanarManipulator(view, pointer, true)
                                   : object->HitTestManipulator(view, pointer, true);
            if (decide(answer, &result))
                return result;
        }
    }
    // Groups are asked even when an object is selected, as long as no object gave a deciding
    // answer; selectedGroupId alone picks the group.
    for (GeometryGroup* group : Self().groups) {
        if (!group || group->GetId() != Self().parameters.selectedGroupId)
            continue;
        if (decide(group->HitTestManipulator(view, pointer, true), &result))
            return result;
    }
    return false;
}

// Compares in the object's own coordinates and strictly: equal distances give false, as do a null
// object, missing vertices or an index past the end. The indices are unsigned, so the upper bound
// is the only one to check.
bool SceneQueriesMembers::IsVertexFartherFromOrigin(const GeometryObject* object, uint32_t first,
                                                    uint32_t second)
{
    if (!object || !object->GetVertices() || first >= object->GetVertexCount() ||
        second >= object->GetVertexCount())
        return false;
    const Math::Point& a = object->GetVertices()[first].position;
    const Math::Point& b = object->GetVertices()[second].position;
    return b.Length() > a.Length();
}

} // namespace Geometry
} // namespace Mivo
