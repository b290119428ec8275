// Areas of the cut faces: the outline and the cut paths of a face make a graph in its
// plane; walking it, always taking the way reached first when turning clockwise from the
// way in, gives the closed regions between the cut lines. Closed cut loops inside a face
// are joined to the area around them by a bridge, isolated cut points by a spike.
#include "geometry/geometryjob/geometryjobboolean.h"

#include "utils/log.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace Mivo {
namespace Geometry {

namespace {

bool InList(const std::list<int32_t>& values, int32_t v)
{
    return std::find(values.begin(), values.end(), v) != values.end();
}

std::vector<int32_t> AsVector(const std::list<int32_t>& values)
{
    // IsPointInPolygon takes its polygon as a vector while areas and loops are kept as lists, so
    // each containment test works on a fresh copy.
    return std::vector<int32_t>(values.begin(), values.end());
}

// Whether the segments p1-p2 and q1-q2 cross: their lines are not parallel and the
// closest points of the lines lie within both segments.
bool SegmentsCross(const Math::DoublePoint& p1, const Math::DoublePoint& p2, const Math::DoublePoint& q1,
                   const Math::DoublePoint& q2)
{
    // Standard closest-point solution for two lines: s is the position along p1-p2 and t along
    // q1-q2, each 0 to 1 inside its segment. For (0,0)-(2,0) and (1,-1)-(1,1), a = 4, b = 0, c =
    // 4, d = -2 and e = 2, so the denominator is 16 and s = t = 0.5. The distance between the
    // closest points is not tested, so callers must pass points already projected onto one plane.
    const Math::DoublePoint u = p2 - p1;
    const Math::DoublePoint v = q2 - q1;
    const Math::DoublePoint w = p1 - q1;
    const double a = Math::DoublePointDotProduct(u, u);
    const double b = Math::DoublePointDotProduct(u, v);
    const double c = Math::DoublePointDotProduct(v, v);
    const double d = Math::DoublePointDotProduct(u, w);
    const double e = Math::DoublePointDotProduct(v, w);
    const double denominator = a * c - b * b;
    // The denominator is a * c times the squared sine of the angle between the segments, so the
    // limit is relative to their lengths. Parallel segments, overlapping ones included, and
    // segments of zero length count as not crossing. The negated comparison also turns away NaN.
    if (!(std::fabs(denominator) > 1e-24 * (a * c > 0.0 ? a * c : 1.0)))
        return false;
    const double s = (b * e - c * d) / denominator;
    const double t = (a * e - b * d) / denominator;
    // The ends count as inside, so segments that merely touch are reported as crossing. Callers
    // therefore leave out edges that share a vertex with the tested segment.
    return s >= 0.0 && s <= 1.0 && t >= 0.0 && t <= 1.0;
}

} // namespace

Math::DoublePlane GeometryJobBoolean::FaceAreaPlane(int32_t f) const
{
    // The corners go in as 2, 1, 0. Feeding them as 0, 1, 2 would flip the normal and with it the
    // turning sense of AreaAngleMeasure, on which both the walk and the bridges depend.
    Math::DoublePlane plane;
    plane.SetDoublePlaneFromPoints(Position(FaceVertex(f, 2)), Position(FaceVertex(f, 1)),
                                   Position(FaceVertex(f, 0)));
    return plane;
}

double GeometryJobBoolean::AreaAngleMeasure(const Math::DoublePlane& plane, int32_t p, int32_t m,
                                            int32_t q) const
{
    const Math::DoublePoint pm = Math::ProjectDoublePointOnPlane(plane, Position(m));
    Math::DoublePoint u = Math::ProjectDoublePointOnPlane(plane, Position(p)) - pm;
    Math::DoublePoint w = Math::ProjectDoublePointOnPlane(plane, Position(q)) - pm;
    u.NormalizeDoublePoint();
    w.NormalizeDoublePoint();
    // k is u turned a quarter clockwise round the normal, so its sign against w tells which half
    // turn w lies in.
    const Math::DoublePoint k = Math::DoublePointCrossProduct(u, plane.normal);
    const double dot = Math::DoublePointDotProduct(u, w);
    // The cosine alone cannot tell 90 from 270 degrees; mirroring it below -1 in the second half
    // turn makes the measure fall steadily over the full circle without an arc cosine. Clockwise
    // turns of 0, 90, 180 and 270 degrees give 1, 0, -1 and -2. Only comparisons between measures
    // taken from the same p and m mean anything.
    return Math::DoublePointDotProduct(k, w) >= 0.0 ? dot : -2.0 - dot;
}

bool GeometryJobBoolean::PrepareFaceDataForTriangulation()
{
    for (auto& entry : faceCutData) {
        const int32_t f = entry.first;
        // Records of removed faces stay in the map but get no areas.
        if (faces[size_t(f)].removed)
            continue;
        SortFaceCutEdges(f);
        // The first face that fails ends the stage, leaving the faces after it without areas.
        if (!PrepareFaceAreas(f)) {
            Utils::Log("GeometryJobBoolean::PrepareFaceDataForTriangulation PrepareFaceArea error");
            return false;
        }
    }
    return true;
}

bool GeometryJobBoolean::PrepareFaceAreas(int32_t f)
{
    // Turns the record's outline, links and cut edges into areas. Cut edges connected to the
    // outline are used up while the graph is built; those still in cutEdges afterwards form loops
    // that do not touch the outline and are merged in later, followed by the isolated points.
    const auto found = faceCutData.find(f);
    if (found == faceCutData.end()) {
        Utils::Log(" GeometryJobBoolean::PrepareFaceAreas face not found error");
        return false;
    }
    FaceCutRecord& record = found->second;
    if (record.outline.empty()) {
        Utils::Log("GeometryJobBoolean::PrepareFaceArea 0 size %d %d %d", f, 0,
                   int(record.outlineEdges.size()));
        return false;
    }

    record.areaGraph.clear();
    record.areas.clear();
    // The outline as directed edges, the last vertex to the first included.
    int32_t previous = record.outline.back();
    for (int32_t v : record.outline) {
        // A vertex listed twice in a row would otherwise get an edge to itself.
        if (v != previous)
            record.areaGraph[previous].insert(v);
        previous = v;
    }
    for (const auto& link : record.outlineLinks) {
        const int32_t v = link.first;
        for (int32_t w : link.second) {
            // Cut lines go in both ways because each borders a region on either side, while an
            // outline edge has the face on one side only and goes in one way. The ways are sets,
            // so a link met twice adds nothing.
            record.areaGraph[v].insert(w);
            record.areaGraph[w].insert(v);
            if (!InList(record.outline, w))
                AddCutPathToAreaGraph(record, w);
            if (!InList(record.outline, v))
                AddCutPathToAreaGraph(record, v);
        }
    }

    const Math::DoublePlane plane = FaceAreaPlane(f);

    // Every step erases the directed edge it takes, so the graph shrinks until it is empty. For an
    // anticlockwise square 1, 2, 3, 4 with a cut from 1 to 3, the walk 1, 2 reaches 3, where 1
    // measures about 0.71 and 4 measures 0, so it closes as 1, 2, 3. The edges left then give 1,
    // 3, 4.
    while (!record.areaGraph.empty()) {
        auto first = record.areaGraph.begin();
        const int32_t s = first->first;
        const int32_t t = *first->second.begin();
        first->second.erase(first->second.begin());
        if (first->second.empty())
            record.areaGraph.erase(first);
        std::list<int32_t> area{s, t};
        int32_t from = s;
        int32_t current = t;
        for (;;) {
            int32_t next = 0;
            if (!PrepareFaceGetNextAreaEdge(plane, record, from, current, next)) {
                Utils::Log("GeometryJobBoolean::PrepareFaceAreas PrepareFaceGetNextAreaEdge error");
                return false;
            }
            if (next == area.front()) {
                record.areas.push_back(area);
                break;
            }
            // The front vertex was checked just above, so the search starts at the second. With
            // the area at a, b, c, d and next = b, the region b, c, d is split off, a, b remains,
            // and the walk goes on from b as if it had just arrived from a.
            auto again = std::find(std::next(area.begin()), area.end(), next);
            if (again != area.end()) {
                // The walk came round to a vertex it passed: what lies between is a closed
                // region of its own.
                record.areas.emplace_back(again, area.end());
                area.erase(std::next(again), area.end());
                if (area.size() < 2) {
                    Utils::Log(
                        "GeometryJobBoolean::PrepareFaceAreas PrepareFaceGetNextAreaEdge something goes "
                        "wrong during copying of area");
                    return false;
                }
                current = next;
                from = *std::prev(std::prev(area.end()));
                continue;
            }
            area.push_back(next);
            from = current;
            current = next;
        }
    }

    // What is left here was not reachable from the outline. The areas must be complete by now,
    // since each loop is joined to the area that contains it.
    if (!record.cutEdges.empty()) {
        std::vector<std::list<int32_t>> loops;
        if (!ConnectInsideEdgesIntoLists(record.cutEdges, loops)) {
            Utils::Log("GeometryJobBoolean::PrepareFaceAreas ConnectInsideEdgesIntoLists error 1");
            return false;
        }
        if (!MergeFaceAreasAndInsideAreas(record, loops, plane)) {
            Utils::Log("GeometryJobBoolean::PrepareFaceAreas ConnectInsideEdgesIntoLists error 2");
            return false;
        }
    }

    // Points come after loops: once a loop is merged, its inside is an area of its own, and a
    // point lying there has to be joined to that area and not to the one around the loop.
    for (int32_t v : record.cutVertices) {
        std::list<int32_t>* parent = nullptr;
        for (std::list<int32_t>& area : record.areas)
            if (IsPointInPolygon(Position(v), AsVector(area), plane)) {
                parent = &area;
                break;
            }
        if (!parent) {
            Utils::Log("Error. Can not find vertices parent area");
            Utils::Log(
                "GeometryJobBoolean::PrepareFaceAreas MergeFaceAreasAndInsideVertices error for face %d", f);
            return false;
        }
        if (!MergeFaceAreasAndInsideVertices(*parent, v, plane)) {
            Utils::Log("Error during merging vertices");
            Utils::Log(
                "GeometryJobBoolean::PrepareFaceAreas MergeFaceAreasAndInsideVertices error for face %d", f);
            return false;
        }
    }
    return true;
}

void GeometryJobBoolean::AddCutPathToAreaGraph(FaceCutRecord& record, int32_t v)
{
    // Iterative: a long cut path would otherwise recurse once per edge.
    std::vector<int32_t> pending{v};
    while (!pending.empty()) {
        const int32_t from = pending.front();
        pending.erase(pending.begin());
        std::vector<int32_t> noted;
        // An edge is removed from cutEdges as soon as it is taken, so it is followed once only and
        // a path that closes on itself still ends. After an erase k stays put, because the next
        // edge has moved into its place.
        for (size_t k = 0; k < record.cutEdges.size();) {
            const BooleanEdge& edge = edges[size_t(record.cutEdges[k])];
            if (edge.start != from && edge.end != from) {
                ++k;
                continue;
            }
            const int32_t other = edge.start == from ? edge.end : edge.start;
            noted.push_back(other);
            record.areaGraph[from].insert(other);
            record.areaGraph[other].insert(from);
            record.cutEdges.erase(record.cutEdges.begin() + long(k));
        }
        // The ends found are followed in the order noted, before anything queued earlier.
        pending.insert(pending.begin(), noted.begin(), noted.end());
    }
}

bool GeometryJobBoolean::PrepareFaceGetNextAreaEdge(const Math::DoublePlane& plane, FaceCutRecord& record,
                                                    int32_t previous, int32_t current, int32_t& next)
{
    const auto it = record.areaGraph.find(current);
    if (it == record.areaGraph.end())
        return false;
    std::set<int32_t>& ways = it->second;
    bool chosen = false;
    double best = 0.0;
    for (int32_t candidate : ways) {
        // The way back would measure 1, the highest value possible, and win over every other way,
        // so it is kept for dead ends.
        if (candidate == previous)
            continue;
        const double measure = AreaAngleMeasure(plane, previous, current, candidate);
        // The largest measure is the first way met turning clockwise from the way in, which keeps
        // the walk on the border of one region. On a tie the lower vertex index stays.
        if (!chosen || measure > best) {
            best = measure;
            next = candidate;
            chosen = true;
        }
    }
    if (!chosen) {
        // A dead end is left the way it was entered.
        if (ways.count(previous) == 0)
            return false;
        next = previous;
    }
    // Taking the edge out keeps it from being walked again. A vertex without ways must leave the
    // map too, since PrepareFaceAreas runs until the map is empty and reads the first way of each
    // entry without a check.
    ways.erase(next);
    if (ways.empty())
        record.areaGraph.erase(it);
    return true;
}

bool GeometryJobBoolean::IsLoopAlignedWithNormal(const std::list<int32_t>& loop,
                                                 const Math::DoublePoint& normal) const
{
    if (loop.empty())
        return false;
    // Sums the cross products of the triangles each edge forms with the centre; parts counted too
    // much on a concave loop cancel out. For the square (0,0), (1,0), (1,1), (0,1) and normal
    // (0,0,1) each edge gives z = -0.5, so the sum is -2 and the answer false: an anticlockwise
    // loop is not aligned. The callers only compare two answers, so just their equality matters.
    Math::DoublePoint centre(0, 0, 0);
    for (int32_t v : loop)
        centre += Position(v);
    centre = centre * (1.0 / double(loop.size()));
    Math::DoublePoint sum(0, 0, 0);
    int32_t p = loop.back();
    for (int32_t q : loop) {
        sum += Math::DoublePointCrossProduct(Position(p) - Position(q), centre - Position(q));
        p = q;
    }
    sum.NormalizeDoublePoint();
    Math::DoublePoint n = normal;
    n.NormalizeDoublePoint();
    return Math::DoublePointDotProduct(sum, n) > 0.0;
}

bool GeometryJobBoolean::MergeFaceAreasAndInsideAreas(FaceCutRecord& record,
                                                      std::vector<std::list<int32_t>>& loops,
                                                      const Math::DoublePlane& plane)
{
    if (record.areas.empty())
        return false;
    const Math::DoublePoint& n = plane.normal;
    // With one area and one loop there is no choice of parent, so no containment test is made. The
    // loop is bridged in running against the area, as the border of a hole, then reversed to
    // become an area running the same way as the others.
    if (record.areas.size() == 1 && loops.size() == 1) {
        std::list<int32_t>& area = record.areas.front();
        std::list<int32_t> loop = loops.front();
        if (IsLoopAlignedWithNormal(area, n) == IsLoopAlignedWithNormal(loop, n))
            loop.reverse();
        if (!BridgeAreaAndLoop(area, loop, plane)) {
            Utils::Log("Error can not merge areas");
            return false;
        }
        loop.reverse();
        record.areas.push_back(loop);
        return true;
    }
    // The areas all come from the same walk, so the first one stands for the direction of all.
    // Every loop is brought to that direction here and turned round only while it is bridged in.
    const bool aligned = IsLoopAlignedWithNormal(record.areas.front(), n);
    for (std::list<int32_t>& loop : loops)
        if (IsLoopAlignedWithNormal(loop, n) != aligned)
            loop.reverse();
    int32_t attempts = 0;
    const int32_t total = int32_t(loops.size());
    while (!loops.empty()) {
        for (size_t i = 0; i < loops.size();) {
            std::list<int32_t>& loop = loops[i];
            const Math::DoublePoint& start = Position(loop.front());
            bool nested = false;
            // A loop inside another waiting loop has to wait: its parent is the area that the
            // outer loop becomes once merged. Only its first vertex is tested, which relies on
            // loops not crossing each other.
            if (loops.size() > 1)
                for (size_t j = 0; j < loops.size() && !nested; ++j)
                    if (j != i && IsPointInPolygon(start, AsVector(loops[j]), plane))
                        nested = true;
            if (nested) {
                // Skips are counted over all passes and never reset, so loops that each seem to
                // lie in the other cannot keep this running forever. With three loops the seventh
                // skip gives up.
                if (++attempts > 2 * total) {
                    Utils::Log("Error MergeFaceAreasAndInsideAreas degenerate (?)");
                    return false;
                }
                ++i;
                continue;
            }
            std::list<int32_t>* parent = nullptr;
            for (std::list<int32_t>& area : record.areas)
                if (IsPointInPolygon(start, AsVector(area), plane)) {
                    parent = &area;
                    break;
                }
            if (!parent) {
                Utils::Log("Error can not find merge area");
                return false;
            }
            loop.reverse();
            if (!BridgeAreaAndLoop(*parent, loop, plane)) {
                Utils::Log("Error can not merge areas");
                return false;
            }
            loop.reverse();
            // Inserting may move the areas, so parent must not be used after this. New areas go to
            // the front, where the search meets them before the older areas around them.
            record.areas.insert(record.areas.begin(), loop);
            // The index is not advanced, because the next loop now stands at i.
            loops.erase(loops.begin() + long(i));
        }
    }
    return true;
}

bool GeometryJobBoolean::BridgeAreaAndLoop(std::list<int32_t>& area, const std::list<int32_t>& loop,
                                           const Math::DoublePlane& plane)
{
    // Joins the loop to the area by an edge walked both ways, at the first pair of vertices that
    // can see each other rather than the nearest. The loop must already run against the area; the
    // area is changed only on success.
    if (area.size() < 2 || loop.empty())
        return false;
    auto projected = [&](int32_t v) { return Math::ProjectDoublePointOnPlane(plane, Position(v)); };
    // Whether m-d crosses an edge of the closed polygon that has neither end in {m, d}.
    auto crossesAny = [&](const std::list<int32_t>& polygon, int32_t m, int32_t d) {
        const Math::DoublePoint pm = projected(m);
        const Math::DoublePoint pd = projected(d);
        int32_t k = polygon.back();
        for (int32_t l : polygon) {
            if (k != m && k != d && l != m && l != d && SegmentsCross(pm, pd, projected(k), projected(l)))
                return true;
            k = l;
        }
        return false;
    };
    for (auto it = area.begin(); it != area.end(); ++it) {
        const int32_t m = *it;
        // The neighbours come from the position in the list, since an earlier bridge can make the
        // same vertex appear more than once, each time with a different corner.
        const int32_t p = it == area.begin() ? area.back() : *std::prev(it);
        const int32_t q = std::next(it) == area.end() ? area.front() : *std::next(it);
        const double corner = AreaAngleMeasure(plane, p, m, q);
        for (auto dt = loop.begin(); dt != loop.end(); ++dt) {
            const int32_t d = *dt;
            // Only directions between p and q, turning clockwise from p, lead into the area. This
            // cheap test comes before the crossing tests, which go through both polygons.
            if (!(AreaAngleMeasure(plane, p, m, d) >= corner))
                continue;
            if (crossesAny(area, m, d) || crossesAny(loop, m, d))
                continue;
            // The loop is copied starting at d, wrapping at its end, then closed with d and m.
            // Area 1, 2, 3, 4 and loop 7, 8, 9 joined at m = 1 and d = 8 give 1, 8, 9, 7, 8, 1, 2,
            // 3, 4.
            std::list<int32_t> splice{d};
            for (auto walk = std::next(dt);; ++walk) {
                if (walk == loop.end())
                    walk = loop.begin();
                if (walk == dt)
                    break;
                splice.push_back(*walk);
            }
            splice.push_back(d);
            splice.push_back(m);
            area.splice(std::next(it), splice);
            return true;
        }
    }
    return false;
}

bool GeometryJobBoolean::MergeFaceAreasAndInsideVertices(std::list<int32_t>& area, int32_t v,
                                                         const Math::DoublePlane& plane)
{
    if (area.size() < 2)
        return false;
    const Math::DoublePoint pv = Math::ProjectDoublePointOnPlane(plane, Position(v));
    for (auto it = area.begin(); it != area.end(); ++it) {
        const int32_t m = *it;
        const int32_t p = it == area.begin() ? area.back() : *std::prev(it);
        const int32_t q = std::next(it) == area.end() ? area.front() : *std::next(it);
        // Same corner test as for a bridge: v must lie in the part of the corner at m that belongs
        // to the area.
        if (!(AreaAngleMeasure(plane, p, m, v) >= AreaAngleMeasure(plane, p, m, q)))
            continue;
        const Math::DoublePoint pm = Math::ProjectDoublePointOnPlane(plane, Position(m));
        bool crosses = false;
        int32_t k = area.back();
        for (int32_t l : area) {
            // Edges ending at m touch the spike there by nature, and those ending at v do so if v
            // is already in the area; neither blocks it.
            if (k != m && k != v && l != m && l != v &&
                SegmentsCross(pm, pv, Math::ProjectDoublePointOnPlane(plane, Position(k)),
                              Math::ProjectDoublePointOnPlane(plane, Position(l)))) {
                crosses = true;
                break;
            }
            k = l;
        }
        if (crosses)
            continue;
        // The spike runs out to v and back, so area 1, 2, 3 with v = 9 at m = 1 becomes 1, 9, 1,
        // 2, 3. It encloses nothing but makes v a corner for the triangulation.
        area.insert(std::next(it), {v, m});
        return true;
    }
    // No vertex of the area sees v; the area is unchanged and the caller gives up on the face.
    return false;
}

} // namespace Geometry
} // namespace Mivo
