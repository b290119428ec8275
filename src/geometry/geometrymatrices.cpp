// The scene's matrices for one object or one view, group transforms and the bound boxes
// of sets of objects.
#include "geometry/geometry.h"

#include <algorithm>
#include <cmath>

#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjectindirectmatrix.h"
#include "geometry/geometryobjecttypes.h"
#include "geometry/scenepicking.h"
#include "geometry/sceneplacement.h"
#include "geometry/vertex.h"
#include "math/boundbox.h"

namespace Mivo {
namespace Geometry {

namespace {

// Codes are compared as unsigned numbers, so a negative code counts as a very large one. With
// first 0 and last 0xFFFFFFFE, as GetBoundBoxOfPendingObjects passes them, each code but -1 is in
// the range.
bool InUnsignedRange(int code, int first, int last)
{
    const uint32_t c = static_cast<uint32_t>(code);
    return c >= static_cast<uint32_t>(first) && c <= static_cast<uint32_t>(last);
}

// Collects points into a box; the first point resets it.
struct BoxBuilder
{
    Math::BoundBox box;
    // While this is true the box is still as constructed and describes no object. The first point
    // must reset it, or that initial state would be merged into the result.
    bool empty = true;

    void Add(const Math::Point& p)
    {
        if (empty) {
            box.ResetBoundBox(p);
            empty = false;
        } else {
            box.ExtendBoundBox(p);
        }
    }
    void AddCorners(const Math::BoundBox& own, const Math::Matrix* m)
    {
        // All eight corners are needed: after a rotation the two extreme corners of the own box
        // need not be the extremes of the turned one. A null matrix keeps the object's own
        // coordinates.
        Math::Point corners[8];
        own.GetBoundBoxCorners(corners);
        for (const Math::Point& c : corners)
            Add(m ? c.Transform(*m) : c);
    }
};

// Component-wise min and max of the transformed vertices: the tight loop the view fit
// waits on, kept free of the box record's bookkeeping.
void AddTransformedVertices(const GeometryObject& object, const Math::Matrix& m, BoxBuilder& builder)
{
    const Vertex* v = object.GetVertices();
    const uint32_t n = object.GetVertexCount();
    if (!v || n == 0)
        return;
    Math::Point lo = v[0].position.Transform(m);
    Math::Point hi = lo;
    for (uint32_t i = 1; i < n; ++i) {
        const Math::Point p = v[i].position.Transform(m);
        lo.x = std::min(lo.x, p.x);
        lo.y = std::min(lo.y, p.y);
        lo.z = std::min(lo.z, p.z);
        hi.x = std::max(hi.x, p.x);
        hi.y = std::max(hi.y, p.y);
        hi.z = std::max(hi.z, p.z);
    }
    // The two extreme points give the same box as adding each vertex would, and still merge with
    // what earlier objects left in the builder.
    builder.Add(lo);
    builder.Add(hi);
}

void ReadRotationAndTranslation(const Math::Matrix& m, float angles[3], float translation[3])
{
    Math::Point a;
    m.GetRotationAngles(a);
    angles[0] = a.x;
    angles[1] = a.y;
    angles[2] = a.z;
    translation[0] = static_cast<float>(m[12]);
    translation[1] = static_cast<float>(m[13]);
    translation[2] = static_cast<float>(m[14]);
}

} // namespace

Math::Matrix ScenePlacement::GetGeometryObjectMatrixAndVisibility(int code, uint8_t* visible) const
{
    // The no-type code counts as visible, while a code that finds no object gets the same default
    // matrix but counts as hidden.
    if (code == GeometryObjectTypes::GetNoType()) {
        if (visible)
            *visible = 1;
        return Math::Matrix();
    }
    const GeometryObject* object = Self().GetGeometryObjectOfType(code);
    if (visible)
        *visible = object && object->IsVisible() ? 1 : 0;
    return object ? Self().Picking().GetGeometryObjectMatrix(code) : Math::Matrix();
}

Math::Matrix ScenePlacement::GetGeometryObjectSceneMatrix(int code) const
{
    Math::Matrix m;
    if (code == GeometryObjectTypes::GetNoType())
        return m;
    const GeometryObject* object = Self().GetGeometryObjectOfType(code);
    if (!object)
        return m;
    m.Multiply(Self().parameters.sceneMatrix);
    m.Multiply(object->GetCurrentMatrix());
    return m;
}

// The first object in scene order with a code in 0x10000-0x100FF or 0x10700-0x107FF decides, so
// with both kinds present the order of the list matters.
Math::Matrix ScenePlacement::GetJawModelMatrix() const
{
    for (const GeometryObject* object : Self().objects) {
        if (!object)
            continue;
        const uint32_t code = static_cast<uint32_t>(object->GetType());
        if ((code >= 0x10000u && code <= 0x100FFu) || (code >= 0x10700u && code <= 0x107FFu))
            return object->GetMatrix();
    }
    return Math::Matrix();
}

Math::Matrix ScenePlacement::GetMandibleBaseRotation() const
{
    Math::Matrix result;
    for (const GeometryObject* object : Self().objects) {
        if (!object)
            continue;
        const uint32_t code = static_cast<uint32_t>(object->GetType());
        if (code < 0x10700u || code > 0x107FFu)
            continue;
        const Math::Matrix own = object->GetMatrix();
        // Only the 3x3 rotation block is copied, elements 0-2, 4-6 and 8-10. The translation in
        // 12-14 keeps its default, so the jaw's position stays out of the result.
        for (int c = 0; c < 3; ++c)
            for (int r = 0; r < 3; ++r)
                result[4 * c + r] = own[4 * c + r];
        break;
    }
    return result;
}

bool ScenePlacement::GetItemRotationAndTranslation(const Moveable* item, float angles[3],
                                                   float translation[3]) const
{
    if (!item)
        return false;
    // The current matrix comes first here and the scene matrix second, the reverse of
    // GetGeometryObjectSceneMatrix, so the two products need not agree. GetGeometryGroupTransform
    // multiplies in this same order, which keeps item and group values comparable.
    Math::Matrix m = item->GetCurrentMatrix();
    m.Multiply(Self().parameters.sceneMatrix);
    ReadRotationAndTranslation(m, angles, translation);
    return true;
}

// Tells whether the objects under this root group share one transform, and which. A null group, a
// group without objects or one differing object gives false; in the last case the outputs already
// hold the first object's values, so they count only after true.
bool ScenePlacement::GetGeometryGroupTransform(const GeometryGroup* group, float angles[3],
                                               float translation[3]) const
{
    if (!group)
        return false;
    const int id = group->GetId();
    bool first = true;
    for (GeometryObject* object : Self().objects) {
        if (!object || Self().GetRootGroupId(object) != id)
            continue;
        Math::Matrix m = object->GetCurrentMatrix();
        m.Multiply(Self().parameters.sceneMatrix);
        if (first) {
            ReadRotationAndTranslation(m, angles, translation);
            first = false;
            continue;
        }
        float a[3];
        float t[3];
        ReadRotationAndTranslation(m, a, t);
        // Each object is compared with the first, not with the one before it, so small differences
        // cannot add up along the list. A difference of 0.0005 in a component passes, 0.002 does
        // not.
        for (int i = 0; i < 3; ++i)
            if (std::fabs(a[i] - angles[i]) > 0.001f || std::fabs(t[i] - translation[i]) > 0.001f)
                return false;
    }
    return !first;
}

Math::BoundBox ScenePlacement::GetBoundBoxOfTypeRange(int first, int last, int* count) const
{
    BoxBuilder builder;
    int n = 0;
    for (const GeometryObject* object : Self().objects) {
        if (!object || !InUnsignedRange(object->GetType(), first, last))
            continue;
        ++n;
        const Math::Matrix m = Self().Picking().GetGeometryObjectMatrix(object->GetType());
        builder.AddCorners(object->GetBoundBox(), &m);
    }
    if (count)
        *count = n;
    return builder.box;
}

Math::BoundBox ScenePlacement::GetBoundBoxOfPendingObjects() const
{
    BoxBuilder builder;
    int pending = 0;
    for (const GeometryObject* object : Self().objects) {
        if (!object)
            continue;
        const GeometryObject* source = object;
        // The replacement supplies only the box; the matrix is still looked up by the type of the
        // object in the scene.
        if (object->pendingReplacement) {
            source = object->pendingReplacement;
            ++pending;
        }
        const Math::Matrix m = Self().Picking().GetGeometryObjectMatrix(object->GetType());
        builder.AddCorners(source->GetBoundBox(), &m);
    }
    // With no replacement waiting, the box built so far is dropped and the type range decides,
    // which leaves out an object of type -1.
    if (pending > 0)
        return builder.box;
    return GetBoundBoxOfTypeRange(0, static_cast<int>(0xFFFFFFFEu), nullptr);
}

Math::BoundBox ScenePlacement::GetLocalBoundBox() const
{
    BoxBuilder builder;
    for (const GeometryObject* object : Self().objects) {
        if (!object)
            continue;
        const GeometryObject* source = object->pendingReplacement ? object->pendingReplacement : object;
        builder.AddCorners(source->GetBoundBox(), nullptr);
    }
    return builder.box;
}

namespace {

bool IsHiddenByItsGroup(const Geometry& scene, GeometryObject* object)
{
    Item3D* root = scene.GetRootGeometryGroup(object);
    // A root equal to the object means there is no group to hide it. Only the root is asked: a
    // hidden group further inside does not count here.
    if (!root || root == object)
        return false;
    const Moveable* group = dynamic_cast<const Moveable*>(root);
    return group && !group->IsVisible();
}

} // namespace

Math::BoundBox ScenePlacement::GetViewBoundBoxOfTypeRange(int first, int last, int* count,
                                                          const Math::Matrix& view) const
{
    BoxBuilder builder;
    int n = 0;
    for (GeometryObject* object : Self().objects) {
        if (!object || IsHiddenByItsGroup(Self(), object) || !object->IsVisible() ||
            !InUnsignedRange(object->GetType(), first, last))
            continue;
        ++n;
        Math::Matrix m = view;
        m.Multiply(Self().Picking().GetGeometryObjectMatrix(object->GetType()));
        AddTransformedVertices(*object, m, builder);
        // The corners come on top of the vertices, so this box is never smaller than the exact
        // one, and an object without vertices still takes up room.
        builder.AddCorners(object->GetBoundBox(), &m);
    }
    if (count)
        *count = n;
    return builder.box;
}

// Vertices alone make this box, so it fits the meshes where a turned bound box would stick out. An
// object without vertices is counted but adds nothing, so a count above 0 does not prove that the
// box was filled.
Math::BoundBox ScenePlacement::GetExactViewBoundBoxOfTypeRange(int first, int last, int* count,
                                                               const Math::Matrix& view) const
{
    BoxBuilder builder;
    int n = 0;
    for (GeometryObject* object : Self().objects) {
        if (!object || IsHiddenByItsGroup(Self(), object) || !object->IsVisible() ||
            !InUnsignedRange(object->GetType(), first, last))
            continue;
        ++n;
        Math::Matrix m = view;
        m.Multiply(Self().Picking().GetGeometryObjectMatrix(object->GetType()));
        AddTransformedVertices(*object, m, builder);
    }
    if (count)
        *count = n;
    return builder.box;
}

// ---------------------------------------------------------------- tooth maps

int ScenePlacement::GetToothMapKey(int code)
{
    // Taken as the code comes: some codes that are no tooth codes also give keys 0-31.
    int n = static_cast<int>(static_cast<uint32_t>(code) >> 8);
    // FDI numbers leave gaps between the quadrants, and these shifts close them: 21-28 become
    // 19-26, 287-294 (31-38 plus 256 for the lower jaw) become 283-290, and 297-304 become
    // 291-298.
    if (n >= 21 && n <= 28)
        n -= 2;
    else if (n >= 287 && n <= 294)
        n -= 4;
    else if (n >= 297 && n <= 304)
        n -= 6;
    // Upper teeth get the keys 0-15, lower teeth 16-31. Tooth 21 gives 21 - 2 - 11 = 8, tooth 31
    // gives 287 - 4 - 267 = 16, tooth 48 gives 304 - 6 - 267 = 31.
    return n < 256 ? n - 11 : n - 267;
}

Contours::ToothContour* ScenePlacement::GetToothContourOfType(int code) const
{
    return Self().GetToothContour(GetToothMapKey(code));
}

int ScenePlacement::GetToothContourIndexOfType(int code) const
{
    const int key = GetToothMapKey(code);
    // 0 is also the key of tooth 11, so this answer alone does not tell whether a contour exists.
    return Self().toothContours.count(key) ? key : 0;
}

} // namespace Geometry
} // namespace Mivo
