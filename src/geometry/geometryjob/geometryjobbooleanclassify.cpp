// Inside and outside of the faces of the boolean: decided locally where faces of both
// operands meet (the crossing edges), then spread over each operand's surface by a flood
// fill that never crosses a crossing edge.
#include "geometry/geometryjob/geometryjobboolean.h"

#include "utils/log.h"

#include <algorithm>
#include <cmath>

namespace Mivo {
namespace Geometry {

bool GeometryJobBoolean::IsFaceOnArea(int32_t p, int32_t f) const
{
    const auto it = faceCutData.find(p);
    if (it == faceCutData.end() || it->second.areas.empty())
        return false;
    const int32_t a = FaceVertex(f, 0), b = FaceVertex(f, 1), c = FaceVertex(f, 2);
    for (const std::list<int32_t>& area : it->second.areas) {
        const auto holds = [&area](int32_t v) {
            return std::find(area.begin(), area.end(), v) != area.end();
        };
        if (holds(a) && holds(b) && holds(c))
            return true;
    }
    return false;
}

void GeometryJobBoolean::ClassifyCoplanarPieces()
{
    // Where a face of one operand lies in the plane of a face of the other, the pieces of
    // the overlap lie on both surfaces: facing the same way (kept once in a union) or
    // facing each other, where the operands touch (dropped from a union, kept by the first
    // operand in a difference). Only the regions whose
    // outline both faces' areas share are taken out as common pieces; the rest of an
    // overlap (fans of triangles cut differently) would otherwise be judged by the walls
    // around it, which place it inside the other operand on both sides, and both copies
    // would be dropped, leaving a hole.
    const auto plane = [this](int32_t face, Math::DoublePoint& normal, double& length) {
        const Math::DoublePoint& a = Position(FaceVertex(face, 0));
        normal = Math::DoublePointCrossProduct(Position(FaceVertex(face, 1)) - a,
                                               Position(FaceVertex(face, 2)) - a);
        length = Math::DoublePointLength(normal);
    };
    const double tolerance = std::max(epsilon, 1e-12);
    // Faces of the other operand in the same plane per source face, with true when they
    // face the same way.
    std::map<int32_t, std::vector<std::pair<int32_t, bool>>> partners;
    for (const auto& pair : candidatePairs) {
        const int32_t a = pair.first;
        Math::DoublePoint normalA;
        double lengthA = 0.0;
        plane(a, normalA, lengthA);
        if (!(lengthA > 0.0))
            continue;
        for (int32_t b : pair.second) {
            Math::DoublePoint normalB;
            double lengthB = 0.0;
            plane(b, normalB, lengthB);
            if (!(lengthB > 0.0))
                continue;
            const double cosine = Math::DoublePointDotProduct(normalA, normalB) / (lengthA * lengthB);
            if (!(std::fabs(cosine) > 0.999999))
                continue;
            bool coplanar = true;
            for (int k = 0; k < 3 && coplanar; ++k) {
                const double fromA = Math::DoublePointDotProduct(
                    Position(FaceVertex(b, k)) - Position(FaceVertex(a, 0)), normalA);
                const double fromB = Math::DoublePointDotProduct(
                    Position(FaceVertex(a, k)) - Position(FaceVertex(b, 0)), normalB);
                coplanar = std::fabs(fromA) <= tolerance * lengthA && std::fabs(fromB) <= tolerance * lengthB;
            }
            if (!coplanar)
                continue;
            partners[a].emplace_back(b, cosine > 0.0);
            partners[b].emplace_back(a, cosine > 0.0);
        }
    }
    if (partners.empty())
        return;

    for (int32_t f = 0; f < int32_t(faces.size()); ++f) {
        const BooleanFace& face = faces[size_t(f)];
        if (face.removed || face.state != BooleanFace::NotClassified)
            continue;
        const auto parent = parentFaces.find(f);
        const auto found = partners.find(parent == parentFaces.end() ? f : parent->second);
        if (found == partners.end())
            continue;
        // The centroid of a piece lies inside the face of the other operand that covers the
        // piece: the other face's edges cut the piece's parent, so no piece straddles one.
        Math::DoublePoint centre = Position(FaceVertex(f, 0)) + Position(FaceVertex(f, 1));
        centre = (centre + Position(FaceVertex(f, 2))) * (1.0 / 3.0);
        for (const auto& partner : found->second) {
            const int32_t t = partner.first;
            Math::DoublePoint normal;
            double length = 0.0;
            plane(t, normal, length);
            bool inside = true;
            for (int k = 0; k < 3 && inside; ++k) {
                const Math::DoublePoint& p = Position(FaceVertex(t, k));
                const Math::DoublePoint& q = Position(FaceVertex(t, (k + 1) % 3));
                const Math::DoublePoint edge = q - p;
                // Signed distance of the centre from the edge's line, inward positive.
                const double side = Math::DoublePointDotProduct(
                                        Math::DoublePointCrossProduct(edge, centre - p), normal) /
                                    (length * Math::DoublePointLength(edge));
                inside = side > -tolerance;
            }
            if (inside) {
                faces[size_t(f)].state =
                    partner.second ? BooleanFace::OnSurface : BooleanFace::OnSurfaceOpposite;
                break;
            }
        }
    }
}

void GeometryJobBoolean::PrepareFaceBelongingFlag()
{
    // Crossing edges: edges where live faces of both operands meet.
    crossingEdges.clear();
    std::vector<uint8_t> crossing(edges.size(), 0);
    for (const VertexConnections& list : vertexConnections) {
        // Only a vertex that live faces of both operands share can hold a crossing edge;
        // most vertices are passed over after one look at their faces.
        bool inA = false;
        bool inB = false;
        for (uint32_t i = 0; i + 2 < list.count; i += 3) {
            const BooleanFace& f = faces[size_t(list.items[i + 1])];
            if (!f.removed)
                (f.fromB ? inB : inA) = true;
        }
        if (!inA || !inB)
            continue;
        for (uint32_t i = 0; i + 2 < list.count; i += 3)
            for (uint32_t j = i + 3; j + 2 < list.count; j += 3) {
                const int32_t edge = list.items[i + 2];
                if (edge != list.items[j + 2])
                    continue;
                const BooleanFace& f = faces[size_t(list.items[i + 1])];
                const BooleanFace& g = faces[size_t(list.items[j + 1])];
                if (f.removed || g.removed || f.fromB == g.fromB)
                    continue;
                crossingEdges.insert(edge);
                if (size_t(edge) < crossing.size())
                    crossing[size_t(edge)] = 1;
            }
    }

    auto facePlane = [this](int32_t face) {
        Math::DoublePlane plane;
        plane.SetDoublePlaneFromPoints(Position(FaceVertex(face, 0)), Position(FaceVertex(face, 1)),
                                       Position(FaceVertex(face, 2)));
        return plane;
    };
    // Whether a parent face is sound enough to decide by its plane. A face larger than a
    // few hundredths of a square millimetre always is, unless it has collapsed to nothing;
    // a smaller one is when it is no sliver: its height at least a hundredth of its
    // longest edge and well above the tolerance. A bound in square millimetres alone
    // would pass over every face of a finely tessellated mesh (a jaw of a million
    // triangles has most of its faces below it), and the surface round such a crossing
    // would then be left undecided and kept or dropped whole.
    auto decides = [this](int32_t face) {
        const Math::DoublePoint& a = Position(FaceVertex(face, 0));
        const Math::DoublePoint& b = Position(FaceVertex(face, 1));
        const Math::DoublePoint& c = Position(FaceVertex(face, 2));
        const double doubled = Math::DoublePointLength(Math::DoublePointCrossProduct(a - b, c - b));
        if (float(doubled) > 0.01f)
            return true;
        const double longest = std::sqrt(std::max({Math::DoublePointDotProduct(a - b, a - b),
                                                   Math::DoublePointDotProduct(c - b, c - b),
                                                   Math::DoublePointDotProduct(c - a, c - a)}));
        return doubled > 0.01 * longest * longest && doubled > 16.0 * epsilon * longest;
    };
    auto offEdgeVertex = [this](int32_t face, int32_t s, int32_t t) {
        for (int k = 0; k < 3; ++k) {
            const int32_t v = FaceVertex(face, k);
            if (v != s && v != t)
                return v;
        }
        return FaceVertex(face, 0);
    };
    auto sideState = [](int side) {
        return side == 2 ? BooleanFace::Outside
                         : (side == 0 ? BooleanFace::Inside : BooleanFace::NotClassified);
    };

    // Local decision at every crossing edge.
    for (int32_t edge : crossingEdges) {
        const int32_t s = edges[size_t(edge)].start;
        const int32_t t = edges[size_t(edge)].end;
        std::map<int32_t, std::set<int32_t>> groups;
        const VertexConnections& list = vertexConnections[size_t(s)];
        for (uint32_t i = 0; i + 2 < list.count; i += 3) {
            if (list.items[i + 2] != edge)
                continue;
            for (uint32_t j = i + 3; j + 2 < list.count; j += 3) {
                if (list.items[j + 2] != edge)
                    continue;
                const int32_t f = list.items[i + 1];
                const int32_t g = list.items[j + 1];
                if (faces[size_t(f)].removed || faces[size_t(g)].removed ||
                    faces[size_t(f)].fromB == faces[size_t(g)].fromB)
                    continue;
                for (int32_t face : {f, g}) {
                    const auto parent = parentFaces.find(face);
                    if (parent != parentFaces.end())
                        groups[parent->second].insert(face);
                }
            }
        }
        if (groups.size() < 2)
            continue;
        std::vector<const std::pair<const int32_t, std::set<int32_t>>*> groupsA, groupsB;
        for (const auto& group : groups)
            (faces[size_t(group.first)].fromB ? groupsB : groupsA).push_back(&group);
        std::map<int32_t, int32_t> tentative;
        for (const auto* p : groupsA)
            for (const auto* q : groupsB) {
                const int32_t parentP = p->first;
                const int32_t parentQ = q->first;
                const Math::DoublePlane planeP = facePlane(parentP);
                const Math::DoublePlane planeQ = facePlane(parentQ);
                if (!(std::fabs(Math::DoublePointDotProduct(planeP.normal, planeQ.normal)) < 0.999) ||
                    !decides(parentP) || !decides(parentQ))
                    continue;
                auto decide = [&](const std::set<int32_t>& pieces, int32_t otherParent,
                                  const Math::DoublePlane& otherPlane) {
                    for (int32_t face : pieces) {
                        if (IsFaceOnArea(otherParent, face))
                            tentative[face] = BooleanFace::OnSurface;
                        else
                            tentative[face] = sideState(Math::ClassifyDoublePointByPlane(
                                otherPlane, Position(offEdgeVertex(face, s, t)), epsilon));
                    }
                };
                decide(p->second, parentQ, planeQ);
                decide(q->second, parentP, planeP);
                auto consistent = [&](const std::set<int32_t>& pieces) {
                    const int32_t head = tentative[*pieces.begin()];
                    for (auto it = std::next(pieces.begin()); it != pieces.end(); ++it)
                        if (tentative[*it] == head)
                            return false;
                    return true;
                };
                if (!consistent(p->second) || !consistent(q->second)) {
                    Utils::Log("Values not ok");
                    continue;
                }
                for (const std::set<int32_t>* pieces : {&p->second, &q->second})
                    for (int32_t face : *pieces)
                        if (faces[size_t(face)].state == BooleanFace::NotClassified)
                            faces[size_t(face)].state = tentative[face];
            }
    }

    // Flood fill over each operand's surface, stopping at the crossing edges.
    const int32_t count = int32_t(faces.size());
    const int32_t root = count + 1;
    std::vector<int32_t> back(size_t(count), root);
    for (int32_t r = 0; r < count; ++r) {
        const BooleanFace& start = faces[size_t(r)];
        if (start.removed || start.state == BooleanFace::NotClassified ||
            start.state == BooleanFace::OnSurface || start.state == BooleanFace::OnSurfaceOpposite)
            continue;
        const int32_t state = start.state;
        const uint8_t operand = start.fromB;
        int32_t current = r;
        back[size_t(r)] = root;
        while (current != root) {
            int32_t reached = -1;
            for (int k = 0; k < 3 && reached < 0; ++k) {
                const int32_t edge = faces[size_t(current)].edges[k];
                if (edge < 0 || size_t(edge) >= edges.size() || crossing[size_t(edge)])
                    continue;
                const VertexConnections& list = vertexConnections[size_t(edges[size_t(edge)].start)];
                for (uint32_t i = 0; i + 2 < list.count; i += 3) {
                    if (list.items[i + 2] != edge)
                        continue;
                    const int32_t n = list.items[i + 1];
                    const BooleanFace& neighbour = faces[size_t(n)];
                    if (neighbour.removed || neighbour.state != BooleanFace::NotClassified ||
                        neighbour.fromB != operand)
                        continue;
                    reached = n;
                    break;
                }
            }
            if (reached >= 0) {
                faces[size_t(reached)].state = state;
                back[size_t(reached)] = current;
                current = reached;
            } else {
                current = back[size_t(current)];
            }
        }
    }
    // Faces beside the crossing edges that a decision reached, and those none reached (a
    // stretch of the crossing curve where neither side was decided: what the operation then
    // keeps or drops there is a default, not a decision).
    undecidedAtCrossings = 0;
    decidedAtCrossings = 0;
    for (const BooleanFace& face : faces) {
        if (face.removed)
            continue;
        for (int k = 0; k < 3; ++k) {
            const int32_t edge = face.edges[k];
            if (edge >= 0 && size_t(edge) < crossing.size() && crossing[size_t(edge)]) {
                ++(face.state == BooleanFace::NotClassified ? undecidedAtCrossings : decidedAtCrossings);
                break;
            }
        }
    }
}

} // namespace Geometry
} // namespace Mivo
