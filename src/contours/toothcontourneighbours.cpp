// How a tooth meets its neighbours along the arch: which teeth they are, where the contours
// touch, the crown border towards each neighbour and the plane between two crowns.
#include "contours/toothcontour.h"

#include <cmath>

#include "contours/workmeshhelpers.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjecttypes.h"

namespace Mivo {
namespace Contours {

using Math::DoublePoint;
using WorkMesh::Distance;

namespace {

// Tooth indices along each arch from the patient's right end to the left end: upper 18 to
// 11 then 21 to 28, lower 48 to 41 then 31 to 38.
const int32_t kUpperArch[16] = {7, 6, 5, 4, 3, 2, 1, 0, 8, 9, 10, 11, 12, 13, 14, 15};
const int32_t kLowerArch[16] = {31, 30, 29, 28, 27, 26, 25, 24, 16, 17, 18, 19, 20, 21, 22, 23};

const int32_t* ArchOf(int32_t tooth)
{
    return tooth < 16 ? kUpperArch : kLowerArch;
}

int ArchPosition(int32_t tooth)
{
    const int32_t* arch = ArchOf(tooth);
    for (int i = 0; i < 16; ++i)
        if (arch[i] == tooth)
            return i;
    return -1;
}

// The tooth k places along the arch from position p, or -1 beyond an end.
int32_t ArchTooth(int32_t tooth, int p, int k)
{
    const int q = p + k;
    return q >= 0 && q < 16 ? ArchOf(tooth)[q] : -1;
}

// The midline lies between arch positions 7 and 8.
bool SameQuadrant(int p, int q)
{
    return (p < 8) == (q < 8);
}

DoublePoint WidenNeighbourPoint(const Math::Point& p)
{
    return Math::InitDoublePointFromPoint(p);
}


DoublePoint Midpoint(const DoublePoint& a, const DoublePoint& b)
{
    return Math::MultiplyDoublePoint(Math::AddDoublePoints(a, b), 0.5);
}

DoublePoint CrownVertex(const Geometry::GeometryObject& crown, int32_t v)
{
    return WidenNeighbourPoint(crown.GetVertices()[v].position);
}

bool EdgesInCrown(const std::vector<BorderEdge>& edges, const Geometry::GeometryObject& crown)
{
    const int64_t n = crown.GetVertexCount();
    for (const BorderEdge& e : edges)
        if (e.first < 0 || e.first >= n || e.second < 0 || e.second >= n)
            return false;
    return true;
}

// The `from` vertex of the edges lowest in z on an upper crown, highest on a lower one;
// the earlier edge on a tie.
DoublePoint GumEnd(const std::vector<BorderEdge>& edges, const Geometry::GeometryObject& crown)
{
    const bool lower = Geometry::GeometryObjectTypes::IsLowerJawObject(crown.GetType());
    DoublePoint best = CrownVertex(crown, edges.front().first);
    for (const BorderEdge& e : edges) {
        const DoublePoint p = CrownVertex(crown, e.first);
        if (lower ? p.z > best.z : p.z < best.z)
            best = p;
    }
    return best;
}

// The shorter stretch of the crown's border between the edges nearest the two contact
// ends; false when the crown has no border.
bool FindSideEdges(Geometry::GeometryObject& crown, const DoublePoint& first, const DoublePoint& second,
                   std::vector<BorderEdge>& side)
{
    std::vector<BorderEdge> loop;
    if (!crown.GetBorderLoop(loop) || loop.empty() || !EdgesInCrown(loop, crown))
        return false;
    const size_t n = loop.size();
    std::vector<double> lengths(n);
    int64_t l = -1, m = -1;
    double bestL = 100.0, bestM = 100.0;
    for (size_t i = 0; i < n; ++i) {
        const DoublePoint p = CrownVertex(crown, loop[i].first);
        const DoublePoint q = CrownVertex(crown, loop[i].second);
        lengths[i] = Distance(p, q);
        const DoublePoint mid = Midpoint(p, q);
        const double d1 = Distance(mid, first);
        if (d1 < bestL) {
            bestL = d1;
            l = int64_t(i);
        }
        const double d2 = Distance(mid, second);
        if (d2 < bestM) {
            bestM = d2;
            m = int64_t(i);
        }
    }
    if (l < 0 || m < 0)
        return false;
    const auto arc = [&](size_t from, size_t to, std::vector<BorderEdge>& out) {
        double length = 0.0;
        for (size_t i = from; i != to; i = (i + 1) % n) {
            out.push_back(loop[i]);
            length += lengths[i];
        }
        return length;
    };
    std::vector<BorderEdge> one, two;
    const double lengthOne = arc(size_t(l), size_t(m), one);
    const double lengthTwo = arc(size_t(m), size_t(l), two);
    side = lengthTwo > lengthOne ? std::move(one) : std::move(two);
    return true;
}

} // namespace

void ToothContour::FindNeighbourTeeth(int32_t tooth)
{
    const int32_t t = tooth;
    const int p = t >= 0 && t < 32 ? ArchPosition(t) : -1;
    if (!geometry || p < 0)
        return;
    const auto record = [this](int32_t x) { return x >= 0 ? geometry->GetToothContour(x) : nullptr; };
    const auto hasPoints = [&](int32_t x) {
        const ToothContour* c = record(x);
        return c && !c->points.empty();
    };
    // Towards one side (k = -1 previous, +1 next): the first tooth when it has points, else
    // the second when it lies on the same side of the midline and is close, else none; a
    // missing record for the first leaves the field alone.
    const auto side = [&](int k, int32_t& field) {
        const int32_t first = ArchTooth(t, p, k);
        if (first < 0) {
            field = -1;
            return;
        }
        if (!record(first))
            return;
        if (hasPoints(first)) {
            field = first;
            return;
        }
        const int32_t second = ArchTooth(t, p, 2 * k);
        field = second >= 0 && SameQuadrant(p, p + 2 * k) && AreContoursClose(t, second) ? second : -1;
    };
    if (p == 0) { // 18 and 48
        m_nPrevTooth = -1;
        const int32_t first = ArchTooth(t, p, 1), second = ArchTooth(t, p, 2);
        if (hasPoints(first))
            m_nNextTooth = first;
        else
            m_nNextTooth = AreContoursClose(t, second) ? second : -1;
        return;
    }
    if (p == 15 && t < 16) { // 28
        m_nNextTooth = -1;
        const int32_t first = ArchTooth(t, p, -1), second = ArchTooth(t, p, -2);
        if (record(first))
            m_nPrevTooth = first;
        else
            m_nPrevTooth = AreContoursClose(t, second) ? second : -1;
        return;
    }
    side(-1, m_nPrevTooth);
    side(1, m_nNextTooth);
}

bool ToothContour::AreContoursClose(int32_t tooth, int32_t other) const
{
    if (!geometry || tooth < 0 || other < 0)
        return false;
    const ToothContour* a = geometry->GetToothContour(tooth);
    const ToothContour* b = geometry->GetToothContour(other);
    if (!a || !b || b->points.empty())
        return false;
    for (size_t i = 0; i < a->points.size(); i += 3) {
        const DoublePoint p = WidenNeighbourPoint(a->points[i].point);
        for (size_t k = 0; k < b->points.size(); k += 3)
            if (Distance(p, WidenNeighbourPoint(b->points[k].point)) < 5.0)
                return true;
    }
    return false;
}

void ToothContour::FindContactWithPrevTooth()
{
    if (points.empty() || m_nPrevTooth == -1 || !geometry)
        return;
    const ToothContour* previous = geometry->GetToothContour(m_nPrevTooth);
    if (!previous)
        return;
    const size_t n = points.size();
    std::vector<DoublePoint> own(n), other;
    for (size_t i = 0; i < n; ++i)
        own[i] = WidenNeighbourPoint(points[i].point);
    for (const Math::GeometryObjectPoint& q : previous->points)
        other.push_back(WidenNeighbourPoint(q.point));

    double best = 1000.0;
    size_t t = 0;
    bool found = false;
    for (size_t i = 0; i < n; ++i)
        for (const DoublePoint& q : other) {
            const double d = Distance(own[i], q);
            if (d < best) {
                best = d;
                t = i;
                found = true;
            }
        }
    if (!found)
        return;
    m_ptContactNearest = own[t];
    if (n < 2)
        return;
    // The last pair within 2 mm along each walk is the outermost one on that side.
    const auto walk = [&](int step, DoublePoint& end) {
        for (size_t k = 0; k < n / 2; ++k) {
            const size_t i = step > 0 ? (t + k) % n : (t + n - k) % n;
            for (const DoublePoint& q : other)
                if (Distance(own[i], q) < 2.0)
                    end = Midpoint(own[i], q);
        }
    };
    walk(1, m_ptContactFirst);
    walk(-1, m_ptContactSecond);
}

void ToothContour::FindPrevSideEdges(Geometry::GeometryObject& crown)
{
    if (m_nPrevTooth == -1 || Distance(m_ptContactFirst, m_ptContactSecond) < 0.2)
        return;
    std::vector<BorderEdge> side;
    if (!FindSideEdges(crown, m_ptContactFirst, m_ptContactSecond, side))
        return;
    // A short stretch says the teeth hardly touch: no side towards the previous tooth.
    if (side.size() >= 10)
        m_vPrevSideEdges = std::move(side);
    else
        m_vPrevSideEdges.clear();
}

void ToothContour::FindNextSideEdges(Geometry::GeometryObject& crown)
{
    if (m_nNextTooth == -1 || !geometry)
        return;
    const ToothContour* next = geometry->GetToothContour(m_nNextTooth);
    if (!next || Distance(next->m_ptContactFirst, next->m_ptContactSecond) < 0.2)
        return;
    std::vector<BorderEdge> side;
    if (FindSideEdges(crown, next->m_ptContactFirst, next->m_ptContactSecond, side))
        m_vNextSideEdges = std::move(side);
}

void ToothContour::SetSidePlanes(const Geometry::GeometryObject& previousCrown,
                                 const Geometry::GeometryObject& crown, bool record)
{
    if (m_nPrevTooth == -1 || !geometry)
        return;
    ToothContour* previous = geometry->GetToothContour(m_nPrevTooth);
    if (!previous || crown.GetVertexCount() == 0 || previousCrown.GetVertexCount() == 0 ||
        m_vPrevSideEdges.empty() || previous->m_vNextSideEdges.empty())
        return;
    const std::vector<BorderEdge>& own = m_vPrevSideEdges;
    const std::vector<BorderEdge>& other = previous->m_vNextSideEdges;
    if (!EdgesInCrown(own, crown) || !EdgesInCrown(other, previousCrown))
        return;
    const DoublePoint a = GumEnd(own, crown);
    const DoublePoint b = GumEnd(other, previousCrown);
    const DoublePoint m = Midpoint(a, b);
    const DoublePoint p1 =
        Midpoint(CrownVertex(crown, own.front().first), CrownVertex(previousCrown, other.back().second));
    const DoublePoint p3 =
        Midpoint(CrownVertex(crown, own.back().second), CrownVertex(previousCrown, other.front().first));

    m_pPrevSidePlane.reset();
    previous->m_pNextSidePlane.reset();
    m_pPrevSidePlane = std::make_unique<Math::DoublePlane>();
    m_pPrevSidePlane->SetDoublePlaneFromPoints(p1, m, p3);

    // Distance of M from the line P1-P3 (from P1 when the two coincide).
    const DoublePoint line = Math::SubtractDoublePoints(p3, p1);
    const DoublePoint toM = Math::SubtractDoublePoints(m, p1);
    const double length = Math::DoublePointLength(line);
    const double off = length > 0.0
                           ? Math::DoublePointLength(Math::DoublePointCrossProduct(line, toM)) / length
                           : Math::DoublePointLength(toM);
    if (off > 1.5) {
        previous->m_pNextSidePlane = std::make_unique<Math::DoublePlane>(*m_pPrevSidePlane);
        if (record) {
            m_vRegionVertices.push_back(p1);
            m_vRegionVertices.push_back(m);
            m_vRegionVertices.push_back(p3);
        }
    }
}

void ToothContour::ClearClipData()
{
    m_vClipPaths.clear();
    m_vPrevSideEdges.clear();
    m_vNextSideEdges.clear();
    m_pContactVertices.reset();
    m_pPrevSidePlane.reset();
    m_pNextSidePlane.reset();
}

} // namespace Contours
} // namespace Mivo
