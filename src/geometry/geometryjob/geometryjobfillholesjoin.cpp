// Zipping the middle surface's outline to the rim loop.
#include "geometry/geometryjob/geometryjobfillholes.h"

#include "mesh/vertexconnections.h"
#include "utils/log.h"

#include <cmath>
#include <map>

namespace Mivo {
namespace Geometry {

namespace {

// The cosine of 3 degrees: an ear with a corner flatter or sharper than this is a sliver.
constexpr double kSliverCosine = 0.9986295104026794;
// The least agreement between an ear and the faces around it.
constexpr double kOrientationAgreement = 0.01;

// The list must not be empty. In a list of one element the step leads back to the same element.
template <class List> typename List::iterator JoinNextWrap(List& list, typename List::iterator it)
{
    ++it;
    return it == list.end() ? list.begin() : it;
}

template <class List> typename List::iterator JoinPrevWrap(List& list, typename List::iterator it)
{
    if (it == list.begin())
        it = list.end();
    return --it;
}

// The result is near 1 for a needle-sharp corner and near -1 for a flat one, so callers test its
// absolute value: 2 degrees gives 0.9994 and 178 degrees gives -0.9994, both beyond kSliverCosine.
double CornerCosine(const Math::Point& corner, const Math::Point& a, const Math::Point& b)
{
    Math::Vector u(a - corner);
    Math::Vector v(b - corner);
    u.Normalize();
    v.Normalize();
    return u.DotProduct(v);
}

} // namespace

// Cuts the band between outline and rim into small polygons and hands each to TriangulatePolygon.
// The cuts run from an outline vertex to a rim vertex stored in its grid point's rimVertices, so
// surfaceGrid must still hold the points the outline was built from.
void GeometryJobFillHoles::ConnectShapes(std::vector<VertexConnections>& surfaceConnections, ClosedShape& rimLoop,
                                         ClosedShape& outline, const Math::Plane& middlePlane,
                                         const Math::Plane& /*chordPlane*/)
{
    auto rimStart = rimLoop.end();
    double bestRim = 10000.0;
    for (auto edge = rimLoop.begin(); edge != rimLoop.end(); ++edge) {
        // Auxiliary edges form the detour and are no part of the real rim, so a walk must not
        // start on one; its loop would end before the first step.
        if (edge->auxiliary)
            continue;
        const double distance = std::fabs(middlePlane.GetPlaneSignedDistance(vertices[edge->start].vertex.position));
        if (distance < bestRim) {
            bestRim = distance;
            rimStart = edge;
        }
    }
    if (rimStart == rimLoop.end()) {
        Utils::Log("Middle edge not found");
        return;
    }
    const Math::Point& rimStartPoint = vertices[rimStart->start].vertex.position;
    auto outlineStart = outline.end();
    float bestOutline = 10000.0f;
    for (auto edge = outline.begin(); edge != outline.end(); ++edge) {
        const float distance = vertices[edge->start].vertex.position.DistanceTo(rimStartPoint);
        if (distance < bestOutline) {
            bestOutline = distance;
            outlineStart = edge;
        }
    }
    if (outlineStart == outline.end()) {
        Utils::Log("Middle surface edge not found");
        return;
    }

    // Keyed by vertex index for quick lookup during the walks. The values point into surfaceGrid,
    // which must not change while the map is in use.
    std::map<uint32_t, const std::set<int32_t>*> rimMap;
    for (const auto& line : surfaceGrid) {
        for (const GridPoint& point : line) {
            if (point.valid && !point.rimVertices.empty())
                rimMap[uint32_t(point.vertex)] = &point.rimVertices;
        }
    }
    auto rimSetOf = [&rimMap](uint32_t v) -> const std::set<int32_t>* {
        const auto found = rimMap.find(v);
        return found == rimMap.end() ? nullptr : found->second;
    };

    // Both walks leave from the rim vertex nearest the middle plane, one against the loops'
    // direction and one along it, and stop where the rim turns into the detour.
    for (const bool backwards : {true, false}) {
        auto step = [backwards](ClosedShape& list, ClosedShape::iterator it) {
            return backwards ? JoinPrevWrap(list, it) : JoinNextWrap(list, it);
        };
        auto stepBack = [backwards](ClosedShape& list, ClosedShape::iterator it) {
            return backwards ? JoinNextWrap(list, it) : JoinPrevWrap(list, it);
        };
        // Both walks begin at the same pair of vertices, so their first polygons share the edge
        // between them and leave no gap at the start.
        auto outlineEdge = outlineStart;
        auto rimEdge = rimStart;
        std::list<uint32_t> outlineChain;
        std::list<uint32_t> rimChain;
        size_t steps = 0;
        while (!rimEdge->auxiliary) {
            outlineChain.push_back(outlineEdge->start);
            outlineEdge = step(outline, outlineEdge);
            // Limits a walk to one turn around the outline, in case the rim never reaches an
            // auxiliary edge.
            if (++steps >= outline.size()) {
                Utils::Log("GeometryJobFillHoles::ConnectShapes never ending loop error...");
                break;
            }
            const uint32_t o = outlineEdge->start;
            rimChain.clear();
            const std::set<int32_t>* rimSet = rimSetOf(o);
            // An outline vertex without rim partners just lengthens the chain; the next one with a
            // match closes the polygon over all of them.
            if (!rimSet)
                continue;
            const auto searchStart = rimEdge;
            bool found = false;
            while (!rimEdge->auxiliary) {
                // Added at the front, so the chain runs from the match back to where the search
                // began. It can then be appended to the outline chain to close a ring.
                rimChain.push_front(rimEdge->start);
                if (rimSet->count(int32_t(rimEdge->start)) != 0) {
                    found = true;
                    break;
                }
                rimEdge = step(rimLoop, rimEdge);
            }
            if (found) {
                outlineChain.push_back(o);
                std::list<uint32_t> ring;
                // With outline vertices 20, 21, 22 and rim vertices 5, 6, 7 in walking order, the
                // backward walk gives 20, 21, 22, 7, 6, 5. The forward walk gives 22, 21, 20, 5,
                // 6, 7 after the reversal. Both rings thus pass the outline against its own
                // direction, and their faces are wound alike.
                if (backwards) {
                    ring = outlineChain;
                    ring.insert(ring.end(), rimChain.begin(), rimChain.end());
                } else {
                    ring = rimChain;
                    ring.insert(ring.end(), outlineChain.begin(), outlineChain.end());
                    ring.reverse();
                }
                TriangulatePolygon(surfaceConnections, ring);
                // The next turn starts by adding o again, and rimEdge still stands on the matched
                // vertex. Neighbouring polygons therefore share the edge between these two.
                outlineChain.clear();
                continue;
            }
            // The search ran into the detour. When o's partner lies a little behind where it
            // began, the walk has only passed it: keep the place for the next outline
            // vertices. Otherwise the rim is used up and the walk ends at the detour.
            auto look = searchStart;
            // The look back covers a quarter of the rim, 50 edges for a rim of 200. If it finds
            // nothing, rimEdge stays on the auxiliary edge and ends the walk.
            const size_t reach = rimLoop.size() / 4;
            for (size_t k = 0; k < reach; ++k) {
                look = stepBack(rimLoop, look);
                if (rimSet->count(int32_t(look->start)) != 0) {
                    rimEdge = searchStart;
                    break;
                }
            }
        }
    }
    Utils::Log("Connect shapes finished");
}

// Fills the ring by cutting ears: e, m and w are three vertices in a row, and an accepted ear
// becomes a face and drops m. The ring is used up in the process; if no ear fits any more, the
// remainder stays in it.
void GeometryJobFillHoles::TriangulatePolygon(std::vector<VertexConnections>& surfaceConnections,
                                              std::list<uint32_t>& ring)
{
    if (ring.size() < 3)
        return;
    bool strict = true;
    bool forced = false;
    size_t failures = 0;
    int relaxedSweeps = 0;
    auto e = ring.begin();
    auto position = [this](uint32_t v) -> const Math::Point& { return vertices[v].vertex.position; };
    while (ring.size() >= 3) {
        const auto m = JoinNextWrap(ring, e);
        const auto w = JoinNextWrap(ring, m);
        const Math::Point& pe = position(*e);
        const Math::Point& pm = position(*m);
        const Math::Point& pw = position(*w);
        Math::Plane ear;
        ear.SetPlaneFromPoints(pe, pm, pw);
        const Math::Vector earNormal(ear.normal);

        // A forced ear skips the orientation test but must still pass the test for other ring
        // vertices inside it.
        bool accepted = forced;
        if (!forced) {
            Math::Vector sum(0.0f, 0.0f, 0.0f);
            bool any = false;
            // The direction is taken from faces already recorded on the ear's three edges. Faces
            // added here are recorded too, so the orientation spreads from ear to ear. An ear with
            // no such face is refused for now and may succeed once a neighbour is filled.
            const uint32_t sides[3][2] = {{*e, *m}, {*m, *w}, {*w, *e}};
            for (const auto& side : sides) {
                for (uint32_t f : GetEdgeFaces(surfaceConnections, side[0], side[1])) {
                    if (f >= faces.size() || faces[f].removed)
                        continue;
                    sum += faces[f].face.normal;
                    any = true;
                }
            }
            if (!any) {
                Utils::Log("No faces connected found");
            } else {
                sum.Normalize();
                accepted = earNormal.DotProduct(sum) > kOrientationAgreement;
            }
        }
        if (accepted && strict) {
            if (std::fabs(CornerCosine(pm, pe, pw)) > kSliverCosine ||
                std::fabs(CornerCosine(pw, pm, pe)) > kSliverCosine ||
                std::fabs(CornerCosine(pe, pw, pm)) > kSliverCosine)
                accepted = false;
        }
        if (accepted) {
            Math::Plane sidePlanes[3];
            // Each plane holds one side of the ear and stands along its normal. A ring vertex
            // above all three lies over or under the triangle, whatever its height, and the ear
            // would cover it.
            sidePlanes[0].SetPlaneFromPoints(pe, pm, pm - earNormal);
            sidePlanes[1].SetPlaneFromPoints(pm, pw, pw - earNormal);
            sidePlanes[2].SetPlaneFromPoints(pw, pe, pe - earNormal);
            for (auto other = ring.begin(); other != ring.end() && accepted; ++other) {
                // A vertex that is one of the ear's corners (the ring may pass it twice)
                // lies on the ear's edge, not inside it.
                if (*other == *e || *other == *m || *other == *w)
                    continue;
                const Math::Point& p = position(*other);
                if (sidePlanes[0].IsPointAbovePlane(p, Math::kPlaneSideTolerance) &&
                    sidePlanes[1].IsPointAbovePlane(p, Math::kPlaneSideTolerance) &&
                    sidePlanes[2].IsPointAbovePlane(p, Math::kPlaneSideTolerance))
                    accepted = false;
            }
        }
        if (accepted) {
            WorkFace face;
            // The corners go in against the ring's order. The ring runs against the outline, so
            // the new face follows it, opposite to the surface face on the same edge, as
            // neighbouring faces should.
            face.face.a = *w;
            face.face.b = *m;
            face.face.c = *e;
            face.face.normal = CalculateFaceNormal(*w, *m, *e);
            face.kind = 10;
            const uint32_t index = uint32_t(faces.size());
            faces.push_back(face);
            const uint32_t sides[3][2] = {{*w, *m}, {*m, *e}, {*e, *w}};
            // The face is recorded at both ends of each side, so the next ears find it from either
            // vertex.
            for (const auto& side : sides) {
                if (side[0] < surfaceConnections.size())
                    surfaceConnections[side[0]].AddConnection(int32_t(side[1]), int32_t(index));
                if (side[1] < surfaceConnections.size())
                    surfaceConnections[side[1]].AddConnection(int32_t(side[0]), int32_t(index));
            }
            if (ring.size() == 3) {
                ring.clear();
                return;
            }
            // Erasing from a list leaves the other iterators valid, so e stays and the next ear is
            // e, w and the vertex after it. The count starts again because ears refused earlier
            // may fit the changed ring.
            ring.erase(m);
            failures = 0;
            continue;
        }
        e = JoinNextWrap(ring, e);
        if (++failures < ring.size())
            continue;
        // A whole sweep without an ear: relax the shape test, then the orientation test,
        // then give up on what is left.
        failures = 0;
        // The first failed sweep drops the sliver test, the second the orientation test, and the
        // third ends the work. Neither test comes back for the rest of this ring, and faces
        // already made are kept.
        if (strict) {
            strict = false;
        } else if (relaxedSweeps++ == 0) {
            forced = true;
        } else {
            Utils::Log("Error. Can not fully fill shape. Left %d ", int(ring.size()));
            return;
        }
    }
}

} // namespace Geometry
} // namespace Mivo
