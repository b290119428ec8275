// The cache of closest contacts between neighbouring teeth.
#include "geometry/geometryinterproximalcontacts.h"

#include "geometry/appliancerecord.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjectindirectmatrix.h"
#include "geometry/geometryobjecttypes.h"
#include "geometry/scenepart.h"
#include "geometry/vertex.h"
#include "math/matrix.h"
#include "math/point.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Mivo {
namespace Geometry {

namespace {

// Pick radius around a label's projected point, in device units.
constexpr float kPickRadius = 0.02f;

// Coordinates in double, so that the sums, the normalisation and the dot products of the gap
// measurement are not rounded to float at each step. The results are cast back to float only when
// they are stored.
struct Vec
{
    double x, y, z;
};

Vec Placed(const Math::Point& p, const Math::Matrix& m)
{
    const Math::Point q = p.Transform(m);
    return {q.x, q.y, q.z};
}

// The tooth of the index when it is present (the lookup falls back to the jaw model).
GeometryObject* PresentTooth(const Geometry* geometry, int index)
{
    GeometryObject* object = geometry->GetToothObject(index);
    if (!object || !GeometryObjectTypes::IsToothOrAttachment(object->GetType()))
        return nullptr;
    return object;
}

// The first present tooth from index on along the walk, with its index in *found.
GeometryObject* FirstPresentFrom(const Geometry* geometry, int index, int* found)
{
    // The walk yields -1 after its last tooth, so a start of -1 skips the loop and gives null.
    // *found is written only together with a non-null result.
    for (int i = index; i >= 0; i = NextToothWalkIndex(i)) {
        if (GeometryObject* tooth = PresentTooth(geometry, i)) {
            *found = i;
            return tooth;
        }
    }
    return nullptr;
}

// Rebuilds the per-tooth lookups of the cache from the pair map: the first pair in map
// order that starts at a code answers for it.
void IndexByFirstTooth(GeometryParameters::InterproximalContacts& cache)
{
    // Must run after the pair map and the contact list are complete, because both lookups are
    // derived from them.
    cache.contactsByType.clear();
    cache.distancesByType.clear();
    for (const auto& entry : cache.contactsByPair) {
        const int32_t first = entry.first.first;
        // The map is ordered by first code, then second, so among pairs sharing a first code the
        // one with the lowest second code is kept.
        if (cache.contactsByType.count(first))
            continue;
        cache.contactsByType[first] = entry.second;
        cache.distancesByType[first] = cache.contacts[static_cast<size_t>(entry.second)].distance;
    }
}

} // namespace

// The four containers are emptied together because the maps hold positions in the contact list and
// would otherwise point at records that are gone.
void ClearInterproximalContacts(Geometry* geometry)
{
    if (!geometry)
        return;
    GeometryParameters::InterproximalContacts& cache = geometry->parameters.interproximalContacts;
    cache.contacts.clear();
    cache.contactsByType.clear();
    cache.distancesByType.clear();
    cache.contactsByPair.clear();
}

// Started at 15, the walk runs 15, 14, ... 9, 8, then 0, 1, ... 7 and stops; started at 31 it runs
// down to 24, then 16 up to 23.
int NextToothWalkIndex(int index)
{
    if (index < 0 || index > 31 || index == 7 || index == 23)
        return -1;
    // The step across the midline: index 8 is tooth 21 and index 0 is tooth 11.
    if (index == 8)
        return 0;
    if (index == 24)
        return 16;
    if ((index >= 9 && index <= 15) || (index >= 25 && index <= 31))
        return index - 1;
    return index + 1;
}

// The division drops the low byte, so codes differing only there share an index. For example 5376
// / 256 = 21 gives index 8, and 73472 / 256 = 287 gives index 16.
int ToothIndexOfTypeCode(int32_t code)
{
    if (code < 0)
        return -1;
    const int32_t n = code / 256;
    if (n >= 11 && n <= 18)
        return n - 11;
    if (n >= 21 && n <= 28)
        return n - 13;
    if (n >= 287 && n <= 294)
        return n - 271;
    if (n >= 297 && n <= 304)
        return n - 273;
    return -1;
}

// Lays a plane midway between the facing bracket points of the two teeth and compares how far each
// tooth's vertices reach towards the other along its normal. The order of the arguments matters:
// point 1 of a is taken to face point 0 of b, as for consecutive teeth of the walk. It also
// overwrites the marker points of both teeth.
GeometryParameters::ContactRecord FindInterproximalContact(Geometry* geometry, GeometryObject* a,
                                                           const Math::Matrix& ma, GeometryObject* b,
                                                           const Math::Matrix& mb)
{
    GeometryParameters::ContactRecord record;
    // Set before the checks, so that each early return reports the pair as not measurable.
    record.distance = kNoInterproximalGap;
    if (!geometry || !a || !b)
        return record;
    const int32_t codeA = a->GetType();
    const int32_t codeB = b->GetType();
    if (!GeometryObjectTypes::IsToothOrAttachment(codeA) || !GeometryObjectTypes::IsToothOrAttachment(codeB))
        return record;
    const int indexA = ToothIndexOfTypeCode(codeA);
    const int indexB = ToothIndexOfTypeCode(codeB);
    const Brackets::Bracket* bracketA = indexA < 0 ? nullptr : GetToothAppliance(*geometry, indexA);
    const Brackets::Bracket* bracketB = indexB < 0 ? nullptr : GetToothAppliance(*geometry, indexB);
    if (!bracketA || !bracketB)
        return record;

    const GeometryObjectIndirectMatrix placements(geometry, 255);
    // The same combined matrix places a tooth's bracket points and its vertices, which keeps both
    // in one space for the distances below.
    Math::Matrix pa = placements.GetObjectMatrix(a);
    pa.Multiply(ma);
    Math::Matrix pb = placements.GetObjectMatrix(b);
    pb.Multiply(mb);

    const Vec a0 = Placed(GetOrderedToothPoint(*bracketA, 0), pa);
    const Vec a1 = Placed(GetOrderedToothPoint(*bracketA, 1), pa);
    const Vec b0 = Placed(GetOrderedToothPoint(*bracketB, 0), pb);
    const Vec b1 = Placed(GetOrderedToothPoint(*bracketB, 1), pb);
    const Vec c = {(a1.x + b0.x) * 0.5, (a1.y + b0.y) * 0.5, (a1.z + b0.z) * 0.5};
    // The mid-plane's normal, along both teeth's side directions, points to A's side.
    Vec n = {(a0.x - a1.x) + (b0.x - b1.x), (a0.y - a1.y) + (b0.y - b1.y), (a0.z - a1.z) + (b0.z - b1.z)};
    const double length = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
    // A zero sum of the side directions has no direction to normalise; the normal then stays zero
    // and each signed distance comes out as 0.
    if (length > 0.0) {
        n.x /= length;
        n.y /= length;
        n.z /= length;
    }
    record.point = Math::Point(static_cast<float>(c.x), static_cast<float>(c.y), static_cast<float>(c.z));
    // Each tooth's two placed side points are kept on it for the view to mark.
    const auto toPoint = [](const Vec& v) {
        return Math::Point(static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z));
    };
    a->markerPoints = {toPoint(a0), toPoint(a1)};
    b->markerPoints = {toPoint(b0), toPoint(b1)};

    // Distance from the mid-plane along the normal: positive on A's side, negative on B's.
    auto signedDistance = [&](const Math::Point& p, const Math::Matrix& m) {
        const Vec q = Placed(p, m);
        return (q.x - c.x) * n.x + (q.y - c.y) * n.y + (q.z - c.z) * n.z;
    };
    // Starts at the largest double so that the first vertex replaces it; the search for B starts
    // at the opposite extreme.
    double nearestA = std::numeric_limits<double>::max();
    const Vertex* verticesA = a->GetVertices();
    for (uint32_t i = 0; verticesA && i < a->GetVertexCount(); ++i)
        nearestA = std::min(nearestA, signedDistance(verticesA[i].position, pa));
    double farthestB = -std::numeric_limits<double>::max();
    const Vertex* verticesB = b->GetVertices();
    for (uint32_t i = 0; verticesB && i < b->GetVertexCount(); ++i)
        farthestB = std::max(farthestB, signedDistance(verticesB[i].position, pb));
    // A tooth without vertices has no surface to measure from.
    if (!verticesA || !verticesB || a->GetVertexCount() == 0 || b->GetVertexCount() == 0)
        return record;
    // With A's nearest vertex at 0.3 and B's farthest at -0.1 the gap is 0.4; with -0.1 and 0.2 it
    // is -0.3, an overlap. The plane's position cancels out in the difference, so only the
    // direction of the normal affects the gap.
    record.distance = static_cast<float>(nearestA - farthestB);
    return record;
}

// Appends to the list and the pair map without clearing them, and leaves the per-tooth lookups to
// the caller. Absent teeth are skipped, so the teeth on either side of a space are measured
// against each other.
void ToothWalk(Geometry* geometry, int start)
{
    if (!geometry)
        return;
    GeometryParameters::InterproximalContacts& cache = geometry->parameters.interproximalContacts;
    int index = -1;
    GeometryObject* current = FirstPresentFrom(geometry, start, &index);
    while (current) {
        int nextIndex = -1;
        GeometryObject* next = FirstPresentFrom(geometry, NextToothWalkIndex(index), &nextIndex);
        if (!next)
            break;
        const GeometryParameters::ContactRecord contact = FindInterproximalContact(
            geometry, current, current->GetCurrentMatrix(), next, next->GetCurrentMatrix());
        // The exact comparison works because the marker value is assigned and returned without
        // arithmetic.
        if (contact.distance != kNoInterproximalGap) {
            cache.contacts.push_back(contact);
            cache.contactsByPair[{current->GetType(), next->GetType()}] =
                static_cast<int32_t>(cache.contacts.size() - 1);
        }
        // The second tooth of this pair becomes the first of the next, so n present teeth give at
        // most n - 1 contacts.
        current = next;
        index = nextIndex;
    }
}

void FindInterproximalContacts(Geometry* geometry)
{
    if (!geometry)
        return;
    // Clearing comes first because the walks append, and indexing last because it needs the pairs
    // of both jaws.
    ClearInterproximalContacts(geometry);
    ToothWalk(geometry, 15);
    ToothWalk(geometry, 31);
    IndexByFirstTooth(geometry->parameters.interproximalContacts);
}

int32_t PickInterproximalContact(Geometry* geometry, float x, float y, const Math::Matrix& view)
{
    if (!geometry)
        return GeometryObjectTypes::GetNoType();
    const GeometryParameters::InterproximalContacts& cache = geometry->parameters.interproximalContacts;
    if (cache.contacts.empty())
        return GeometryObjectTypes::GetNoType();
    // The first hit in map order wins, even when a later label lies closer to the pointer.
    for (const auto& entry : cache.contactsByPair) {
        const GeometryObject* first = geometry->GetGeometryObjectOfType(entry.first.first);
        const GeometryObject* second = geometry->GetGeometryObjectOfType(entry.first.second);
        if (!first || !second || !first->IsVisible() || !second->IsVisible())
            continue;
        const size_t position = static_cast<size_t>(entry.second);
        if (position >= cache.contacts.size())
            continue;
        Math::Point p = cache.contacts[position].point.Transform(view);
        const double dx = static_cast<double>(p.x) - x;
        const double dy = static_cast<double>(p.y) - y;
        // Only the projected x and y count, not depth. Offsets of 0.01 and 0.01 give about 0.014,
        // a hit; 0.02 and 0.01 give about 0.022, a miss.
        if (std::sqrt(dx * dx + dy * dy) < kPickRadius)
            return entry.first.first;
    }
    return GeometryObjectTypes::GetNoType();
}

float GetInterproximalDistance(const Geometry* geometry, int32_t code)
{
    if (!geometry)
        return 0.0f;
    const GeometryParameters::InterproximalContacts& cache = geometry->parameters.interproximalContacts;
    // The smallest possible second code makes the search land on the first pair starting at this
    // code, or on a later code when there is none, which the next check rejects.
    const auto found = cache.contactsByPair.lower_bound({code, std::numeric_limits<int32_t>::min()});
    if (found == cache.contactsByPair.end() || found->first.first != code)
        return 0.0f;
    const size_t position = static_cast<size_t>(found->second);
    return position < cache.contacts.size() ? cache.contacts[position].distance : 0.0f;
}

} // namespace Geometry
} // namespace Mivo
