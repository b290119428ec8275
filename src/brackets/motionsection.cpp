// The motion appliance's cross-section of its tooth: the section plane from the four tooth
// points, the faces kept for the gluing and the ordered section chain.
#include "brackets/motion.h"

#include <algorithm>
#include <cmath>

#include "brackets/bracketmath.h"
#include "geometry/geometryobject.h"
#include "math/vector.h"

namespace Mivo {
namespace Brackets {

namespace {

using BracketMath::Above;
using BracketMath::PlaneAt;
using BracketMath::PlaneThrough;
using Math::Plane;
using Math::Point;
using Math::Vector;

// Onto the plane z = 0 through the origin.
Point FlatOnZ(const Point& p)
{
    return Point(p.x, p.y, 0.0f);
}

float LengthFromOrigin(const Point& p)
{
    return Vector(p).Length();
}

} // namespace

// The chain and the edge map both hold indices into SectionVertices, so the three must be emptied
// together.
void Motion::ClearSection()
{
    SectionVertexIndex.clear();
    SectionVertices.clear();
    SectionChain.clear();
}

int32_t Motion::GetSectionVertex(const Plane& plane, const Point& p, const Point& q, uint32_t ip, uint32_t iq)
{
    // Sorting the two vertex numbers gives neighbouring faces the same key for their shared edge:
    // 7-3 and 3-7 both become 3-7. They then share one section vertex, which lets the chain be
    // joined by comparing indices instead of positions.
    const std::pair<uint32_t, uint32_t> edge(std::min(ip, iq), std::max(ip, iq));
    const auto found = SectionVertexIndex.find(edge);
    if (found != SectionVertexIndex.end())
        return found->second;
    const int32_t index = static_cast<int32_t>(SectionVertices.size());
    SectionVertexIndex[edge] = index;
    SectionVertices.push_back(Math::IntersectPlaneWithLine(plane, p, q));
    return index;
}

void Motion::ExtendSectionChainAtStart(std::list<Segment>& pool)
{
    // Each round adds one segment and removes it from the pool, so the loop ends even on a closed
    // contour. Segments are turned where needed so that the second index meets the old front:
    // front (4, 9) and pool entry (4, 2) give (2, 4).
    while (!pool.empty() && !SectionChain.empty()) {
        const int32_t f = SectionChain.front().first;
        auto it = pool.begin();
        for (; it != pool.end(); ++it) {
            if (it->first == f) {
                SectionChain.push_front(Segment(it->second, it->first));
                break;
            }
            if (it->second == f) {
                SectionChain.push_front(*it);
                break;
            }
        }
        if (it == pool.end())
            return;
        pool.erase(it);
    }
}

void Motion::ExtendSectionChainAtEnd(std::list<Segment>& pool)
{
    // The mirror image of the extension at the start: a segment is turned so that its first index
    // meets the old end. Back (4, 9) and pool entry (12, 9) give (9, 12).
    while (!pool.empty() && !SectionChain.empty()) {
        const int32_t t = SectionChain.back().second;
        auto it = pool.begin();
        for (; it != pool.end(); ++it) {
            if (it->first == t) {
                SectionChain.push_back(*it);
                break;
            }
            if (it->second == t) {
                SectionChain.push_back(Segment(it->second, it->first));
                break;
            }
        }
        if (it == pool.end())
            return;
        pool.erase(it);
    }
}

float Motion::GetSectionChainLength() const
{
    // An empty chain has length 0, which CalculatePosition treats like any other chain that is too
    // short.
    float length = 0.0f;
    for (const Segment& s : SectionChain)
        length += SectionVertices[static_cast<size_t>(s.second)].DistanceTo(
            SectionVertices[static_cast<size_t>(s.first)]);
    return length;
}

namespace {

// Orders A and B (the flattened tooth points 0 and 1) against the vertical plane through
// T2 and T3: A ends as the point with the smaller signed distance, or by the jaw when the
// two lie on different sides.
void OrderSidePoints(const Point t[4], bool upper, Point& a, Point& b)
{
    // The order of T2 and T3 sets which side counts as above, so they must be in their final order
    // before this call.
    const Plane s = PlaneThrough(t[2], t[3], t[3] + Point(0.0f, 0.0f, 1.0f));
    const bool above0 = Above(s, t[0]);
    const bool above1 = Above(s, t[1]);
    bool exchange = false;
    if (above0 == above1) {
        const double d0 = s.GetPlanePointDistance(t[0]);
        const double d1 = s.GetPlanePointDistance(t[1]);
        exchange = above0 ? d0 > d1 : d1 > d0;
    } else {
        // On different sides, the upper jaw ends with A below the plane and B above it, the lower
        // jaw the other way round. For example, in the upper jaw with point 1 below, the two are
        // exchanged.
        exchange = (above1 && !upper) || (!above1 && upper);
    }
    if (exchange)
        std::swap(a, b);
}

} // namespace

void Motion::CalculatePosition(Geometry::GeometryObject* tooth, bool force, bool fromFourthPoint)
{
    if (!settings.IsComplete() || !tooth) {
        ClearSection();
        return;
    }
    // The section is kept until a caller forces it, so a change to the tooth points needs force to
    // take effect.
    if (SectionComputed && !force)
        return;
    SectionComputed = true;
    ClearSection();
    CandidateFaces.clear();
    SectionHeight = 0.0f;

    SectionFrame frame;
    frame.midPoints = false;
    Point* t = frame.t;
    for (unsigned i = 0; i < 4; ++i)
        t[i] = settings.GetToothPoint(i);
    // T2 is the one of the two nearer to the z axis.
    if (LengthFromOrigin(FlatOnZ(t[2])) > LengthFromOrigin(FlatOnZ(t[3])))
        std::swap(t[2], t[3]);
    frame.a = FlatOnZ(t[0]);
    frame.b = FlatOnZ(t[1]);
    OrderSidePoints(t, settings.IsUpperJaw(), frame.a, frame.b);
    const Point& a = frame.a;
    const Point& b = frame.b;

    // The axis line through the fractions of the two positions.
    const float h = settings.GetHorizontalPosition();
    const float v = settings.GetVerticalPosition();
    // A horizontal position of 0 puts l0 on T2 and 1 puts it on T3. The second axis point lies
    // twice as far out as m, so m is the middle of the axis line.
    const Point l0 = t[2] + (t[3] - t[2]) * h;
    const Point m = t[0] + (b - a) * v;
    settings.SetAxisLinePoint(0, l0);
    settings.SetAxisLinePoint(1, l0 + (m - l0) * 2.0f);

    // The section plane stands upright halfway between A and B, with its normal along the line
    // joining them.
    frame.q = PlaneAt(a + (b - a) / 2.0f, Vector((a - b) / 2.0f));
    const Plane& q = frame.q;
    const Point nq = q.normal;
    // w0 holds the line T2-T3 and the direction across the section. Moving it back by its own
    // normal gives w, which leaves a margin behind that line so that faces just past it are still
    // kept.
    const Plane w0 = PlaneThrough(t[3], t[2], t[2] + nq);
    const Point nw = w0.normal;
    const Plane w = PlaneThrough(t[3] - nw, t[2] - nw, t[2] + nq - nw);

    const Point centre = (t[0] + t[1] + t[2] + t[3]) / 4.0f;
    float radius = 0.0f;
    for (unsigned i = 0; i < 4; ++i)
        radius = std::max(radius, t[i].DistanceTo(centre));
    // A coarse limit around the four points: with a radius of 2, a face needs a vertex nearer than
    // 21 to the centre.
    const float limit = static_cast<float>(10.5 * static_cast<double>(radius));

    std::list<Segment> pool;
    const Geometry::Vertex* vertices = tooth->GetVertices();
    const Geometry::Face* faces = tooth->GetFaces();
    const uint32_t faceCount = tooth->GetFaceCount();
    const uint32_t vertexCount = tooth->GetVertexCount();
    for (uint32_t f = 0; f < faceCount; ++f) {
        const uint32_t idx[3] = {faces[f].a, faces[f].b, faces[f].c};
        if (idx[0] >= vertexCount || idx[1] >= vertexCount || idx[2] >= vertexCount)
            continue;
        const Point p[3] = {vertices[idx[0]].position, vertices[idx[1]].position, vertices[idx[2]].position};
        if (!(p[0].DistanceTo(centre) < limit || p[1].DistanceTo(centre) < limit ||
              p[2].DistanceTo(centre) < limit))
            continue;
        if (!Above(w, p[0]) || !Above(w, p[1]) || !Above(w, p[2]))
            continue;
        // Recorded before the crossing test, so the gluing also gets faces that the section plane
        // does not cut.
        CandidateFaces.push_back(f);
        const bool side[3] = {Above(q, p[0]), Above(q, p[1]), Above(q, p[2])};
        if (side[0] == side[1] && side[1] == side[2])
            continue;
        // The lone vertex and the two that follow it in the face's cyclic order.
        const int x = side[0] != side[1] && side[0] != side[2] ? 0 : (side[1] != side[0] ? 1 : 2);
        // Both cut edges meet at the lone vertex x. Sides true, true, false give x = 2, y = 0 and
        // z = 1, so edges 0-2 and 1-2 are cut.
        const int y = (x + 1) % 3;
        const int z = (x + 2) % 3;
        const int32_t from = GetSectionVertex(q, p[y], p[x], idx[y], idx[x]);
        const int32_t to = GetSectionVertex(q, p[z], p[x], idx[z], idx[x]);
        pool.emplace_back(from, to);
    }

    if (!pool.empty()) {
        const Point reference = fromFourthPoint ? t[3] : t[2];
        // Starting below zero makes the first segment a valid choice at once. If neither of its
        // ends is more than 3 from the reference the search stops there; otherwise the segment
        // reaching farthest from the reference wins.
        float best = -1.0f;
        auto start = pool.begin();
        for (auto it = pool.begin(); it != pool.end(); ++it) {
            const float dTo = reference.DistanceTo(SectionVertices[static_cast<size_t>(it->second)]);
            if (dTo > best) {
                best = dTo;
                start = it;
            }
            const float dFrom = reference.DistanceTo(SectionVertices[static_cast<size_t>(it->first)]);
            if (dFrom > best) {
                best = dFrom;
                start = it;
            }
            if (it == pool.begin() && best <= 3.0f)
                break;
        }
        // Copied into the chain before it is erased, and erased before extending so that it cannot
        // be joined to itself.
        SectionChain.push_back(*start);
        pool.erase(start);
        ExtendSectionChainAtStart(pool);
        ExtendSectionChainAtEnd(pool);
    }

    // A chain this short missed the crown's side: once more from the fourth tooth point.
    if (!fromFourthPoint && GetSectionChainLength() < 2.0f) {
        // Force is needed because SectionComputed is already set, and the last argument keeps the
        // second pass from starting a third. Returning here means that PlaceOnSection runs once,
        // for the final chain.
        CalculatePosition(tooth, true, true);
        return;
    }
    // Also reached with an empty chain when the second pass finds nothing.
    PlaceOnSection(frame);
}

// The variant for stored mid points takes the axis line from them directly. It does not reorder T2
// and T3, applies no distance limit to the faces and makes no second attempt on a short chain.
void Motion::CalculatePositionFromMidPoints(Geometry::GeometryObject* tooth, bool force)
{
    if (!settings.IsComplete() || !tooth) {
        ClearSection();
        return;
    }
    if (SectionComputed && !force)
        return;
    SectionComputed = true;
    ClearSection();
    CandidateFaces.clear();

    SectionFrame frame;
    frame.midPoints = true;
    Point* t = frame.t;
    for (unsigned i = 0; i < 4; ++i)
        t[i] = settings.GetToothPoint(i);
    const Point p1 = settings.GetPlanePoint(1);
    frame.a = FlatOnZ(t[0]);
    frame.b = FlatOnZ(t[1]);
    const int32_t toothIndex = settings.GetToothIndex();
    // Tooth indices 0 to 15 count as the upper jaw here.
    OrderSidePoints(t, toothIndex >= 0 && toothIndex <= 15, frame.a, frame.b);

    settings.SetAxisLinePoint(0, settings.GetMidPoint(0));
    settings.SetAxisLinePoint(1, settings.GetMidPoint(1));

    // The section plane runs through T3, plane point 1 and T2, so unlike in CalculatePosition it
    // may be tilted.
    frame.q = PlaneThrough(t[3], p1, t[2]);
    const Plane& q = frame.q;
    const Point nq = q.normal;
    const Plane w0 = PlaneThrough(t[3], t[2], t[2] + nq);
    const Point nw = w0.normal;
    const Plane w = PlaneThrough(t[3] - nw, t[2] - nw, t[2] + nq - nw);

    std::list<Segment> pool;
    const Geometry::Vertex* vertices = tooth->GetVertices();
    const Geometry::Face* faces = tooth->GetFaces();
    const uint32_t faceCount = tooth->GetFaceCount();
    const uint32_t vertexCount = tooth->GetVertexCount();
    for (uint32_t f = 0; f < faceCount; ++f) {
        const uint32_t idx[3] = {faces[f].a, faces[f].b, faces[f].c};
        if (idx[0] >= vertexCount || idx[1] >= vertexCount || idx[2] >= vertexCount)
            continue;
        const Point p[3] = {vertices[idx[0]].position, vertices[idx[1]].position, vertices[idx[2]].position};
        if (!Above(w, p[0]) || !Above(w, p[1]) || !Above(w, p[2]))
            continue;
        CandidateFaces.push_back(f);
        const bool side[3] = {Above(q, p[0]), Above(q, p[1]), Above(q, p[2])};
        if (side[0] == side[1] && side[1] == side[2])
            continue;
        // Sides true, false, true fail the first test and differ in the second, so x = 1, y = 2
        // and z = 0.
        const int x = side[0] != side[1] && side[0] != side[2] ? 0 : (side[1] != side[0] ? 1 : 2);
        const int y = (x + 1) % 3;
        const int z = (x + 2) % 3;
        const int32_t from = GetSectionVertex(q, p[y], p[x], idx[y], idx[x]);
        const int32_t to = GetSectionVertex(q, p[z], p[x], idx[z], idx[x]);
        pool.emplace_back(from, to);
    }

    if (!pool.empty()) {
        // Here the chain starts near T3 rather than far from a reference. The first segment with
        // an end within 2 ends the search even if a later one is closer; if no end is nearer than
        // 1000, the first segment is used.
        float best = 1000.0f;
        auto start = pool.begin();
        for (auto it = pool.begin(); it != pool.end(); ++it) {
            const float dTo = t[3].DistanceTo(SectionVertices[static_cast<size_t>(it->second)]);
            if (dTo < best) {
                best = dTo;
                start = it;
            }
            const float dFrom = t[3].DistanceTo(SectionVertices[static_cast<size_t>(it->first)]);
            if (dFrom < best) {
                best = dFrom;
                start = it;
            }
            if (best <= 2.0f)
                break;
        }
        SectionChain.push_back(*start);
        pool.erase(start);
        ExtendSectionChainAtStart(pool);
        ExtendSectionChainAtEnd(pool);
    }
    PlaceOnSection(frame);
}

} // namespace Brackets
} // namespace Mivo
