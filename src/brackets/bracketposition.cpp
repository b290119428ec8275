#include "brackets/bracket.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "brackets/bracketcatalog.h"
#include "brackets/bracketmath.h"
#include "brackets/historycommandbracketsettings.h"
#include "brackets/nearfacewalk.h"
#include "geometry/geometryobject.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/vector.h"

namespace Mivo {
namespace Brackets {

namespace {

using BracketMath::Above;
using BracketMath::PlaneAt;
using BracketMath::PlaneThrough;
using BracketMath::Unit;

using Segment = std::pair<int32_t, int32_t>;
using Math::Plane;
using Math::Point;
using Math::Vector;

// The bracket code turns degrees into radians with 3.1415, not with pi.
constexpr float kPositionRadiansPerDegree = 3.1415f / 180.0f;

// Distance from the vertical axis: the length of the point projected on the plane z = 0.
float HorizontalLength(const Point& p)
{
    static const Plane horizontal = PlaneAt(Point(0.0f, 0.0f, 0.0f), Vector(0.0f, 0.0f, 1.0f));
    return Vector(Math::ProjectPointOnPlane(horizontal, p)).Length();
}

Point Horizontal(const Point& p)
{
    static const Plane horizontal = PlaneAt(Point(0.0f, 0.0f, 0.0f), Vector(0.0f, 0.0f, 1.0f));
    return Math::ProjectPointOnPlane(horizontal, p);
}

// The fraction of the way from tooth point 2 to tooth point 3 where the tooth is split.
float SplittingPosition(const BracketSettings& settings)
{
    return settings.GetSplittingPosition();
}

// The frame that both position variants derive from the tooth points.
struct Frame
{
    Point t[4];
    Point p; // tooth points 0 and 1 on the horizontal plane, ordered for the jaw
    Point q;
    bool lingual = false;
    Point g1; // plane-point variant: the reference points on the crown
    Point g2;
    Point g;
    Plane section;
};

// P and Q ordered as tooth points 0 and 1 are ordered against the vertical plane
// through tooth points 2 and 3.
void OrderHorizontalPoints(Frame& f, bool upper)
{
    f.p = Horizontal(f.t[0]);
    f.q = Horizontal(f.t[1]);
    const Plane w = PlaneThrough(f.t[2], f.t[3], f.t[3] + Point(0.0f, 0.0f, 1.0f));
    const bool above0 = Above(w, f.t[0]);
    const bool above1 = Above(w, f.t[1]);
    bool swap = false;
    if (above0 && above1)
        swap = Math::GetPlanePointDistance(w, f.t[0]) > Math::GetPlanePointDistance(w, f.t[1]);
    else if (!above0 && !above1)
        swap = Math::GetPlanePointDistance(w, f.t[1]) > Math::GetPlanePointDistance(w, f.t[0]);
    else
        swap = upper ? above0 : above1; // upper jaw: point 1 above the plane; lower: below
    if (swap)
        std::swap(f.p, f.q);
}

Frame SectionFrame(const BracketSettings& settings)
{
    Frame f;
    for (unsigned i = 0; i < 4; ++i)
        f.t[i] = settings.GetToothPoint(i);
    // Tooth point 2 is the one nearer to the vertical axis.
    if (HorizontalLength(f.t[3]) < HorizontalLength(f.t[2]))
        std::swap(f.t[2], f.t[3]);
    OrderHorizontalPoints(f, Bracket::IsUpper(settings.GetToothIndex()));
    f.section = PlaneAt((f.p + f.q) * 0.5f, Vector(f.p - f.q));
    return f;
}

Frame PlanePointFrame(const BracketSettings& settings, bool lingualFlag)
{
    Frame f;
    for (unsigned i = 0; i < 4; ++i)
        f.t[i] = settings.GetToothPoint(i);
    OrderHorizontalPoints(f, Bracket::IsUpper(settings.GetToothIndex()));
    f.lingual =
        lingualFlag || IsLingual(settings.GetLibraryID(), settings.GetBracketNr(), settings.GetTorkIndex());
    f.g1 = settings.GetPlanePoint(1);
    f.g2 =
        Bracket::IsAnterior(settings.GetBracketNr()) ? settings.GetPlanePoint(1) : settings.GetPlanePoint(2);
    if (f.g2 == f.t[2])
        f.g2 = settings.GetPlanePoint(1);
    f.g = f.lingual ? f.g2 : f.g1;
    f.section = PlaneThrough(f.t[3], f.g, f.t[2]);
    return f;
}

// Where the walk along the contour starts and which contour end it measures from.
struct Walk
{
    bool forward = true;
    int32_t start = -1; // index of the start point in sectionPoints; -1: the walk never starts
    int32_t endIndex = 0;
};

// The plane through the crown points 0 and 1 and the split between the neck points, which
// parts the crown's inner side (tooth point 2) from its outer side (tooth point 3).
Plane SplittingPlane(const Frame& f, float splitting)
{
    const float s = std::min(0.99f, std::max(0.01f, splitting));
    return PlaneThrough(f.t[2] + (f.t[3] - f.t[2]) * s, f.t[0], f.t[1]);
}

// The contour's extreme points on either side of the splitting plane (section variant): the
// outer one, measured from the contour's outer end, is where the walk starts.
Walk SectionEnds(const Frame& f, float splitting, const std::vector<Point>& points,
                 const std::list<Segment>& contour, Point ends[2])
{
    ends[0] = ends[1] = Point(0.0f, 0.0f, 0.0f);
    const Plane z2 = SplittingPlane(f, splitting);
    const Point& first = points[contour.front().first];
    const Point& last = points[contour.back().second];
    const bool loop = contour.front().first == contour.back().second;
    // The outer side is the one of the outer neck point (tooth point 3), never that of a
    // contour end: with the splitting position at 0 the plane runs through the inner neck
    // point, so the inner end of the contour may lie on either side of it, and does where
    // the section of a closed crown reaches past the neck. Taking the sides from that end
    // started the walk on the inner face.
    const bool outerSide = Above(z2, f.t[3]);
    Walk walk;
    walk.forward = loop || HorizontalLength(last) > HorizontalLength(first);
    walk.endIndex = walk.forward ? 1 : 0;
    const Point outerEnd = Math::ProjectPointOnPlane(z2, walk.forward ? last : first);
    const Point innerEnd = Math::ProjectPointOnPlane(z2, walk.forward ? first : last);
    // The extremes are the crown's: a point past the neck (the line through the neck points
    // across the tooth, seen from the crown points 0 and 1) lies on the root, or on the cone
    // that closes the crown there, and is no edge of the crown.
    const Vector across = Unit(Vector(f.t[3] - f.t[2]).CrossProduct(Vector(f.section.normal)));
    Vector rootward = across;
    if (rootward.DotProduct(Vector(f.t[2] + f.t[3] - f.t[0] - f.t[1])) < 0.0f)
        rootward = rootward * -1.0f;
    const auto pastNeck = [&](const Point& p) { return rootward.DotProduct(Vector(p - f.t[2])) > 0.0f; };
    // The outer extreme is looked for on the stretch of the outer side that reaches the outer
    // end only: the cone of a closed crown can bend the inner end of the section back over
    // the inner neck onto the outer side, and a point there would start the walk on the
    // inner face. A closed section (a loop) has both ends at its opening.
    const std::pair<size_t, size_t> outerRun =
        loop ? std::pair<size_t, size_t>(0, contour.size())
             : BracketMath::SideRunFromEnd(
                   contour, [&points](int32_t i) { return points[size_t(i)]; }, z2, outerSide, walk.forward);
    float bestOuter = 0.0f, bestInner = 0.0f;
    int32_t outerIndex = -1;
    size_t position = 0;
    for (const Segment& segment : contour) {
        const size_t at = position++;
        const Point& p = points[segment.first];
        if (pastNeck(p))
            continue;
        const Point projected = Math::ProjectPointOnPlane(z2, p);
        if (Above(z2, p) == outerSide) {
            if (at < outerRun.first || at >= outerRun.second)
                continue;
            const float d = projected.DistanceTo(outerEnd);
            if (d > bestOuter) {
                bestOuter = d;
                ends[walk.endIndex] = p;
                outerIndex = segment.first;
            }
        } else {
            const float d = projected.DistanceTo(innerEnd);
            if (d > bestInner) {
                bestInner = d;
                ends[1 - walk.endIndex] = p;
            }
        }
    }
    walk.start = outerIndex;
    if (loop && walk.start >= 0) {
        // A closed section opened at its rootmost point (see OpenClosedSection): the walk
        // runs from the outer extreme down the way that stays on the outer side.
        int before = 0, after = 0; // contour points on the inner side before and after the start
        bool reached = false;
        for (const Segment& segment : contour) {
            if (segment.first == walk.start)
                reached = true;
            if (Above(z2, points[segment.first]) != outerSide)
                ++(reached ? after : before);
        }
        walk.forward = after < before;
    }
    return walk;
}

// A section through a closed crown runs all round it, so its chain has no ends and where it
// starts is arbitrary. It is opened at its point farthest towards the root (from the crown
// points 0 and 1 to the neck points 2 and 3), so that both of its sides rise from there to
// the crown's edge as the section of an open crown does.
void OpenClosedSection(const Frame& f, const std::vector<Point>& points, std::list<Segment>& contour)
{
    if (contour.size() < 3 || contour.front().first != contour.back().second)
        return;
    const Vector root(((f.t[2] + f.t[3]) - (f.t[0] + f.t[1])) * 0.5f);
    auto deepest = contour.begin();
    float best = -1e30f;
    for (auto it = contour.begin(); it != contour.end(); ++it) {
        const float depth = Vector(points[it->first]).DotProduct(root);
        if (depth > best) {
            best = depth;
            deepest = it;
        }
    }
    contour.splice(contour.end(), contour, contour.begin(), deepest);
}

// The contour points nearest to the two reference points (plane-point variant).
Walk PlanePointEnds(const Frame& f, const std::vector<Point>& points, const std::list<Segment>& contour,
                    Point ends[2])
{
    float best0 = 1000.0f, best1 = 1000.0f;
    int32_t index0 = -1, index1 = -1;
    for (const Segment& segment : contour) {
        const Point& p = points[segment.first];
        const float d0 = p.DistanceTo(f.g1);
        if (d0 <= best0) {
            best0 = d0;
            ends[0] = p;
            index0 = segment.first;
        }
        const float d1 = p.DistanceTo(f.g2);
        if (d1 <= best1) {
            best1 = d1;
            ends[1] = p;
            index1 = segment.first;
        }
    }
    const float firstLength = HorizontalLength(points[contour.front().first]);
    const float lastLength = HorizontalLength(points[contour.back().second]);
    Walk walk;
    walk.forward = f.lingual ? firstLength > lastLength : lastLength > firstLength;
    walk.start = f.lingual ? index1 : index0;
    walk.endIndex = f.lingual ? 1 : 0;
    return walk;
}

// The contour's segments after the start point, each oriented in walking order.
std::vector<Segment> WalkedSegments(const std::list<Segment>& contour, const Walk& walk)
{
    std::vector<Segment> walked;
    if (walk.start < 0)
        return walked;
    bool started = false;
    if (walk.forward) {
        for (const Segment& segment : contour) {
            if (started)
                walked.push_back(segment);
            else if (segment.second == walk.start)
                started = true;
        }
    } else {
        for (auto it = contour.rbegin(); it != contour.rend(); ++it) {
            if (started)
                walked.emplace_back(it->second, it->first);
            else if (it->first == walk.start)
                started = true;
        }
    }
    return walked;
}

float ContourLength(const std::vector<Point>& points, const std::list<Segment>& contour)
{
    float length = 0.0f;
    for (const Segment& segment : contour)
        length += points[segment.first].DistanceTo(points[segment.second]);
    return length;
}

// Moves the segments that continue the contour at one end onto that end, taking each time
// the first one of the list that touches the end. Segments are found through an index of
// their end points, so long lists stay cheap.
void ChainSegments(std::list<Segment>& contour, std::list<Segment>& segments, bool atFront)
{
    if (contour.empty() || segments.empty())
        return;
    std::vector<Segment> pending(segments.begin(), segments.end());
    std::vector<bool> used(pending.size(), false);
    std::map<int32_t, std::set<size_t>> byPoint;
    for (size_t i = 0; i < pending.size(); ++i) {
        byPoint[pending[i].first].insert(i);
        byPoint[pending[i].second].insert(i);
    }
    bool moved = false;
    for (;;) {
        const int32_t end = atFront ? contour.front().first : contour.back().second;
        auto found = byPoint.find(end);
        if (found == byPoint.end() || found->second.empty())
            break;
        const size_t i = *found->second.begin();
        const Segment segment = pending[i];
        byPoint[segment.first].erase(i);
        byPoint[segment.second].erase(i);
        used[i] = true;
        moved = true;
        if (atFront) {
            if (segment.second == end)
                contour.push_front(segment);
            else
                contour.emplace_front(segment.second, segment.first);
        } else {
            if (segment.first == end)
                contour.push_back(segment);
            else
                contour.emplace_back(segment.second, segment.first);
        }
    }
    if (!moved)
        return;
    segments.clear();
    for (size_t i = 0; i < pending.size(); ++i)
        if (!used[i])
            segments.push_back(pending[i]);
}

} // namespace

int32_t Bracket::GetSectionPoint(const Math::Plane& plane, const Math::Point& a, const Math::Point& b,
                                 unsigned ia, unsigned ib)
{
    const uint32_t low = std::min(ia, ib);
    const uint32_t high = std::max(ia, ib);
    std::map<uint32_t, int32_t>& row = sectionPointIndex[low];
    auto found = row.find(high);
    if (found != row.end())
        return found->second;
    const int32_t index = static_cast<int32_t>(sectionPoints.size());
    sectionPoints.push_back(Math::IntersectPlaneWithLine(plane, a, b));
    row[high] = index;
    return index;
}

void Bracket::PrependSegments(std::list<std::pair<int32_t, int32_t>>& segments)
{
    ChainSegments(contour, segments, true);
}

void Bracket::AppendSegments(std::list<std::pair<int32_t, int32_t>>& segments)
{
    ChainSegments(contour, segments, false);
}

namespace {

// Collects the faces near the tooth points on the outer side of the limiting plane into
// nearFaces and cuts them with the section plane; the segments come in face order.
void CutNearFaces(Bracket& bracket, Geometry::GeometryObject& tooth, const Frame& f,
                  std::list<Segment>& segments)
{
    const Vector ny(f.section.normal);
    const Plane f0 = PlaneThrough(f.t[3], f.t[2], f.t[2] + ny);
    const Point shift(f0.normal);
    const Plane limit = PlaneThrough(f.t[3] - shift, f.t[2] - shift, f.t[2] + ny - shift);
    const Point centre = (f.t[0] + f.t[1] + f.t[2] + f.t[3]) * 0.25f;
    float spread = 0.0f;
    for (const Point& t : f.t)
        spread = std::max(spread, centre.DistanceTo(t));
    const float radius = 2.5f * spread;

    // Only faces with a corner within the radius are wanted: the grid hands out those of the
    // cells around the centre (in face order) instead of every face of a whole jaw.
    std::vector<int32_t> candidates;
    NearFaceWalk::FacesNear(tooth, centre, radius, candidates);
    // Faces of a tooth wound the other way round are read with two corners exchanged, so
    // that the section segments run the same way whichever way the tooth was imported.
    bracket.nearFacesFlipped = NearFaceWalk::IsFlipped(tooth);
    const bool flipped = bracket.nearFacesFlipped;
    const uint32_t vertexCount = tooth.GetVertexCount();
    const Geometry::Vertex* vertices = tooth.GetVertices();
    const Geometry::Face* faces = tooth.GetFaces();
    for (int32_t face : candidates) {
        if (face < 0 || uint32_t(face) >= tooth.GetFaceCount())
            continue;
        const uint32_t i = uint32_t(face);
        const uint32_t index[3] = {faces[i].a, flipped ? faces[i].c : faces[i].b,
                                   flipped ? faces[i].b : faces[i].c};
        if (index[0] >= vertexCount || index[1] >= vertexCount || index[2] >= vertexCount)
            continue;
        const Point v[3] = {vertices[index[0]].position, vertices[index[1]].position,
                            vertices[index[2]].position};
        if (!(centre.DistanceTo(v[0]) < radius || centre.DistanceTo(v[1]) < radius ||
              centre.DistanceTo(v[2]) < radius))
            continue;
        if (!(Above(limit, v[0]) && Above(limit, v[1]) && Above(limit, v[2])))
            continue;
        bracket.nearFaces.push_back(static_cast<int32_t>(i));
        const bool above[3] = {Above(f.section, v[0]), Above(f.section, v[1]), Above(f.section, v[2])};
        if (above[0] == above[1] && above[1] == above[2])
            continue;
        // The one vertex on its own side of the plane.
        const int k = above[0] == above[1] ? 2 : (above[0] == above[2] ? 1 : 0);
        const int vi = (k + 1) % 3;
        const int vj = (k + 2) % 3;
        const int32_t first = bracket.GetSectionPoint(f.section, v[vi], v[k], index[vi], index[k]);
        const int32_t second = bracket.GetSectionPoint(f.section, v[vj], v[k], index[vj], index[k]);
        segments.emplace_back(first, second);
    }
}

// The segment to grow the contour from: the one with the end point farthest from (or, for
// the plane-point variant, nearest to) the reference point, the search ending early once
// the best distance is within the limit.
std::list<Segment>::iterator StartSegment(std::list<Segment>& segments, const std::vector<Point>& points,
                                          const Point& reference, bool nearest)
{
    auto start = segments.end();
    float best = nearest ? 1000.0f : -1.0f;
    const float limit = nearest ? 2.0f : 3.0f;
    for (auto it = segments.begin(); it != segments.end(); ++it) {
        const float db = reference.DistanceTo(points[it->second]);
        if (nearest ? db < best : db > best) {
            best = db;
            start = it;
        }
        const float da = reference.DistanceTo(points[it->first]);
        if (nearest ? da < best : da > best) {
            best = da;
            start = it;
        }
        if (best <= limit)
            break;
    }
    return start;
}

// Base points of the bracket from the axis frame points: a cross of half-width 3 around
// the point depth along the frame normal, turned by the angulation.
void BuildBasePoints(BracketSettings& settings, const Point* centre, float depth)
{
    const Point a0 = settings.GetAxisFramePoint(0);
    const Point a1 = settings.GetAxisFramePoint(1);
    const Point a2 = settings.GetAxisFramePoint(2);
    const Vector e1 = Unit(a2 - a0);
    const Vector e2 = Unit(a1 - a0);
    const Vector na(PlaneThrough(a0, a2, a1).normal);
    const Point x = centre ? *centre : a0 + na * depth;
    const float theta = -settings.GetAngulation() * kPositionRadiansPerDegree;
    const Vector d = Unit(e1 * std::cos(theta) + e2 * std::sin(theta));
    const Vector k = Unit(d.CrossProduct(na)) * 3.0f;
    const Point base[4] = {x + k, x, x - k, x + d};
    for (unsigned i = 0; i < 4; ++i) {
        Math::GeometryObjectPoint point;
        point.point = base[i];
        settings.SetBasePoint(i, point);
    }
}

} // namespace

void Bracket::CalculateSectionPosition(Geometry::GeometryObject* tooth, bool force, bool fromOuterPoint)
{
    if (!settings.IsComplete() || !tooth) {
        sectionPointIndex.clear();
        sectionPoints.clear();
        contour.clear();
        return;
    }
    if (positionComputed && !force)
        return;
    contourHeight = 0.0f;
    positionComputed = true;
    sectionPointIndex.clear();
    sectionPoints.clear();
    contour.clear();
    nearFaces.clear();

    Frame f = SectionFrame(settings);
    const float m = settings.GetSectionPosition();
    const float e = SplittingPosition(settings);
    const Point m0 = f.t[2] + (f.t[3] - f.t[2]) * e;
    Point m1 = f.t[0] + (f.q - f.p) * m;
    m1 = m0 + (m1 - m0) * 2.0f;
    settings.SetAxisLinePoint(0, m0);
    settings.SetAxisLinePoint(1, m1);

    std::list<Segment> segments;
    CutNearFaces(*this, *tooth, f, segments);
    auto start = StartSegment(segments, sectionPoints, fromOuterPoint ? f.t[3] : f.t[2], false);
    if (start != segments.end()) {
        contour.push_back(*start);
        segments.erase(start);
        PrependSegments(segments);
        AppendSegments(segments);
    }

    if (!fromOuterPoint && (contour.empty() || ContourLength(sectionPoints, contour) < 2.0f)) {
        CalculateSectionPosition(tooth, true, true);
        return;
    }
    OpenClosedSection(f, sectionPoints, contour);

    contourEnds[0] = contourEnds[1] = Point(0.0f, 0.0f, 0.0f);
    placedInside = false;
    if (!contour.empty()) {
        const Walk walk = SectionEnds(f, e, sectionPoints, contour, contourEnds);
        f.section = PlaneAt(f.p + (f.q - f.p) * m, Vector(f.p - f.q));
        contourEndIndex = walk.endIndex;
        const Vector ny(f.section.normal);
        const float target = settings.GetEdgeDistance();
        float walked = 0.0f;
        bool reached = false;
        for (const Segment& segment : WalkedSegments(contour, walk)) {
            const Point& u = sectionPoints[segment.first];
            const Point& v = sectionPoints[segment.second];
            const float length = u.DistanceTo(v);
            if (!reached && walked <= target && target <= walked + length) {
                reached = true;
                const Vector direction = Unit(v - u);
                surfacePoint = Math::ProjectPointOnPlane(f.section, u + direction * (target - walked));
                settings.SetAxisFramePoint(0, surfacePoint);
                settings.SetAxisFramePoint(2, surfacePoint - direction * 10.0f);
                settings.SetAxisFramePoint(1, surfacePoint + ny * 10.0f);
                const Plane split = SplittingPlane(f, e);
                placedInside = Above(split, surfacePoint) != Above(split, f.t[3]);
            }
            walked += length;
        }
        contourLength = walked;
    }

    BuildBasePoints(settings, nullptr, 3.0f);
    const Point end = Math::ProjectPointOnPlane(f.section, contourEnds[contourEndIndex]);
    contourHeight = surfacePoint.DistanceTo(end);
}

void Bracket::CalculatePosition(Geometry::GeometryObject* tooth, bool force)
{
    if (!settings.IsComplete() || !tooth) {
        sectionPointIndex.clear();
        sectionPoints.clear();
        contour.clear();
        return;
    }
    if (positionComputed && !force)
        return;
    positionComputed = true;
    placedInside = false;
    sectionPointIndex.clear();
    sectionPoints.clear();
    contour.clear();
    nearFaces.clear();

    Frame f = PlanePointFrame(settings, lingual);
    const float m = settings.GetSectionPosition();
    settings.SetAxisLinePoint(0, settings.GetMidPoint(0));
    settings.SetAxisLinePoint(1, settings.GetMidPoint(1));

    std::list<Segment> segments;
    CutNearFaces(*this, *tooth, f, segments);
    auto start = StartSegment(segments, sectionPoints, f.lingual ? f.t[2] : f.t[3], true);
    if (start != segments.end()) {
        contour.push_back(*start);
        segments.erase(start);
        PrependSegments(segments);
        AppendSegments(segments);
    }

    if (!contour.empty()) {
        const Walk walk = PlanePointEnds(f, sectionPoints, contour, contourEnds);
        const Point shift = (f.q - f.p) * (m - 0.5f);
        f.section = PlaneThrough(f.t[3] + shift, f.g + shift, f.t[2] + shift);
        contourEndIndex = walk.endIndex;
        const Vector ny(f.section.normal);
        const float target = settings.GetEdgeDistance();
        float walked = 0.0f;
        bool reached = false;
        for (const Segment& segment : WalkedSegments(contour, walk)) {
            const Point& u = sectionPoints[segment.first];
            const Point& v = sectionPoints[segment.second];
            const float length = u.DistanceTo(v);
            if (!reached && walked <= target && target <= walked + length) {
                reached = true;
                const Vector direction = Unit(v - u);
                surfacePoint = Math::ProjectPointOnPlane(f.section, u + direction * (target - walked));
                settings.SetAxisFramePoint(0, surfacePoint);
                settings.SetAxisFramePoint(2, surfacePoint - direction * 10.0f);
                settings.SetAxisFramePoint(1,
                                           f.lingual ? surfacePoint - ny * 10.0f : surfacePoint + ny * 10.0f);
            }
            walked += length;
        }
        contourLength = walked;
    }

    if (settings.IsRefined()) {
        const Point centre = (f.t[0] + f.t[1] + f.t[2] + f.t[3]) * 0.25f;
        BuildBasePoints(settings, &centre, 0.0f);
    } else {
        BuildBasePoints(settings, nullptr, 30.0f);
    }
    contourHeight = surfacePoint.DistanceTo(contourEnds[contourEndIndex]);
}

namespace {

// Moves the bracket along the walked segments to the straight-line distance height from
// the contour end; nothing when no segment reaches that distance.
bool MoveAlong(Bracket& bracket, const std::vector<Segment>& walked, const Point& end, float height,
               bool secondDistance)
{
    float acc = 0.0f;
    for (const Segment& segment : walked) {
        const Point& u = bracket.sectionPoints[segment.first];
        const Point& v = bracket.sectionPoints[segment.second];
        const float du = u.DistanceTo(end);
        const float dv = v.DistanceTo(end);
        if (height >= std::min(du, dv) && height <= std::max(du, dv)) {
            // Both ends at the requested distance: the segment's start is taken.
            const float factor = dv != du ? (height - du) / (dv - du) : 0.0f;
            const Point x = u + (v - u) * factor;
            const float distance = acc + x.DistanceTo(u);
            bracket.GetSettings().SetEdgeDistance(distance);
            if (secondDistance)
                bracket.GetSettings().SetSecondEdgeDistance(distance);
            bracket.surfacePoint = x;
            bracket.contourHeight = x.DistanceTo(end);
            return true;
        }
        acc += u.DistanceTo(v);
    }
    return false;
}

} // namespace

void Bracket::MoveToSectionHeight(float height)
{
    if (contour.empty())
        return;
    const Frame f = SectionFrame(settings);
    const Walk walk = SectionEnds(f, SplittingPosition(settings), sectionPoints, contour, contourEnds);
    contourEndIndex = walk.endIndex;
    MoveAlong(*this, WalkedSegments(contour, walk), contourEnds[contourEndIndex], height, false);
}

void Bracket::MoveToHeight(float height)
{
    if (contour.empty())
        return;
    const Frame f = PlanePointFrame(settings, lingual);
    const Walk walk = PlanePointEnds(f, sectionPoints, contour, contourEnds);
    contourEndIndex = walk.endIndex;
    MoveAlong(*this, WalkedSegments(contour, walk), contourEnds[contourEndIndex], height, true);
}

void Bracket::Reposition(Geometry::GeometryObject* tooth, double height, bool record,
                         History::HistorySet* set)
{
    if (!settings.IsComplete())
        return;
    if (record) {
        auto* command = new History::Brackets::HistoryCommandBracketSettings(set, 1, tooth, this, settings,
                                                                             settings.GetBracketNr());
        if (set)
            set->Add(command);
        else
            History::HistoryManager::Instance().AddCommand(command);
    }
    settings.SetRefined(false);
    settings.SetFirstRingSwitch(false);
    settings.SetSecondRingSwitch(false);
    settings.SetXAxis(true);
    settings.SetYAxis(true);
    settings.SetZAxis(true);
    settings.SetGlued(false);
    settings.SetOnWire(true);
    if (settings.IsMidPointDefined()) {
        CalculatePosition(tooth, true);
        MoveToHeight(static_cast<float>(height));
    } else {
        CalculateSectionPosition(tooth, true, false);
        MoveToSectionHeight(static_cast<float>(height));
    }
    UpdatePositionMeasures();
}

bool Bracket::CastOntoTooth(Geometry::GeometryObject* tooth, const Math::Point& p, const Math::Vector& d,
                            Math::Point& hit, float& distance, bool frontOnly) const
{
    Math::Point at;
    float found = 10000.0f;
    distance = 10000.0f;
    if (!ProjectOnNearFaces(tooth, p, d, at, found, frontOnly))
        return false;
    hit = at;
    distance = found;
    return true;
}

bool Bracket::ProjectOnNearFaces(Geometry::GeometryObject* tooth, const Math::Point& p, const Math::Vector& d,
                                 Math::Point& hit, float& distance, bool outsideOnly) const
{
    if (!tooth)
        return false;
    float best = 10000.0f;
    bool found = false;
    NearFaceWalk walk(*tooth, nearFaces, nearFacesFlipped);
    NearFaceWalk::Corners face;
    for (int32_t index : walk.AlongLine(p, d)) {
        if (!walk.GetCorners(index, face))
            continue;
        if (face.normal.DotProduct(d) < 0.0)
            continue;
        const Point& v0 = face.a;
        const Point& v1 = face.b;
        const Point& v2 = face.c;
        if (!Above(PlaneThrough(v0, v1, v1 + d), p) || !Above(PlaneThrough(v1, v2, v2 + d), p) ||
            !Above(PlaneThrough(v2, v0, v0 + d), p))
            continue;
        const Plane facePlane = PlaneThrough(v0, v1, v2);
        const Point q = Math::IntersectPlaneWithLine(facePlane, p, p + d);
        const float delta = p.DistanceTo(q);
        if (delta < best) {
            best = delta;
            if (Above(facePlane, p)) {
                hit = q;
                found = true;
            } else if (!outsideOnly) {
                best = -delta;
                hit = q;
                found = true;
            }
        }
    }
    distance = best;
    return found;
}

} // namespace Brackets
} // namespace Mivo
