// The root stub that closes a crown: a short tube of 36 segments with a closed far end,
// centred on the tooth axis beyond the crown's border, and the band of faces that carries
// the crown's border onto the tube's open ring.
#include "contours/toothcontour.h"

#include <cmath>

#include "brackets/bracket.h"
#include "brackets/bracketsettings.h"
#include "contours/workmeshhelpers.h"
#include "geometry/geometry.h"
#include "geometry/scenesegmentation.h"
#include "math/doubleplane.h"
#include "utils/log.h"

namespace Mivo {
namespace Contours {

using Math::DoublePoint;
using WorkMesh::Distance;
using WorkMesh::Unit;

namespace {

constexpr int kConeSegments = 36;
constexpr double kPi = 3.14159265358979323846;


DoublePoint WidenConePoint(const Math::Point& p)
{
    return DoublePoint(double(p.x), double(p.y), double(p.z));
}

// The first and last crossing of the contour polyline (no wrap) with the plane through c
// with normal n; false (x1, x2 unchanged) with fewer than two crossings.
bool CrossWidth(const std::vector<DoublePoint>& pts, const DoublePoint& c, const DoublePoint& n,
                DoublePoint& x1, DoublePoint& x2)
{
    int count = 0;
    DoublePoint first, last;
    for (size_t j = 0; j + 1 < pts.size(); ++j) {
        const double sp = Math::DoublePointDotProduct(pts[j] - c, n);
        const double sq = Math::DoublePointDotProduct(pts[j + 1] - c, n);
        if ((sp > 0.0 && sq > 0.0) || (sp < 0.0 && sq < 0.0) || sp == sq)
            continue;
        const DoublePoint x = pts[j] + (pts[j + 1] - pts[j]) * (sp / (sp - sq));
        if (count == 0)
            first = x;
        last = x;
        ++count;
    }
    if (count < 2)
        return false;
    x1 = first;
    x2 = last;
    return true;
}

double ChainLength(const std::vector<BorderEdge>& chain, const std::vector<WorkVertex>& vertices)
{
    double length = 0.0;
    for (const BorderEdge& e : chain)
        length += Distance(vertices[size_t(e.first)].position, vertices[size_t(e.second)].position);
    return length;
}

} // namespace

void ToothContour::GetConeCrossWidths(const Brackets::Bracket& bracket, const DoublePoint& centre,
                                      DoublePoint& v, DoublePoint& w) const
{
    const Brackets::BracketSettings& settings = bracket.GetSettings();
    if (settings.IsToothPointSet(0) && settings.IsToothPointSet(1) && settings.IsToothPointSet(2) &&
        settings.IsToothPointSet(3)) {
        v = WidenConePoint(settings.GetToothPoint(0)) - WidenConePoint(settings.GetToothPoint(1));
        w = WidenConePoint(settings.GetToothPoint(2)) - WidenConePoint(settings.GetToothPoint(3));
        return;
    }
    // From the contour: the widest cut through the centre, then the cut across it.
    std::vector<DoublePoint> pts;
    pts.reserve(points.size());
    for (const Math::GeometryObjectPoint& p : points)
        pts.push_back(WidenConePoint(p.point));
    v = w = DoublePoint();
    DoublePoint x1, x2;
    double widest = 0.0;
    for (const DoublePoint& u : pts) {
        CrossWidth(pts, centre, u - centre, x1, x2);
        if (Distance(x1, x2) > widest) {
            widest = Distance(x1, x2);
            v = x1 - x2;
        }
    }
    CrossWidth(pts, centre, v, x1, x2);
    w = x1 - x2;
}

bool ToothContour::GenerateCone(std::vector<WorkFace>& faces, std::vector<WorkVertex>& vertices,
                                std::vector<BorderEdge>& coneBorder, const Brackets::Bracket& bracket,
                                int32_t tooth, const Geometry::GeometryObject*)
{
    std::vector<BorderEdge> crown;
    if (!FindBorderLoop(faces, vertices, crown, false))
        return false;
    DoublePoint G;
    for (const BorderEdge& e : crown)
        G += vertices[size_t(e.first)].position;
    G = G * (1.0 / double(crown.size()));

    DoublePoint v, w;
    GetConeCrossWidths(bracket, G, v, w);
    const double R = (Math::DoublePointLength(v) + Math::DoublePointLength(w)) * GetConeRadiusFactor(tooth);

    const Math::Vector axis = bracket.GetSettings().GetAxisLineVector();
    DoublePoint a(axis.x, axis.y, axis.z);
    // The cone closes the crown on its root side. An axis taken from a contour points from
    // the gum line into the jaw (the mean inward normal there), which would put the cone
    // inside the crown: an axis pointing away from the crown's bulk is turned round.
    DoublePoint bulk;
    double corners = 0.0;
    for (const WorkFace& f : faces) {
        if (f.removed)
            continue;
        bulk += vertices[f.a].position + vertices[f.b].position + vertices[f.c].position;
        corners += 3.0;
    }
    if (corners > 0.0 && Math::DoublePointDotProduct(bulk * (1.0 / corners) - G, a) < 0.0)
        a = a * -1.0;
    const DoublePoint unitA = Unit(a);
    // How far the border reaches below its centre along the axis.
    Math::DoublePlane base;
    base.SetDoublePlaneFromPointAndNormal(G, a);
    double E = 0.0;
    for (const BorderEdge& e : crown) {
        const DoublePoint& p = vertices[size_t(e.first)].position;
        if (!base.IsDoublePointAbovePlane(p, Math::kPlaneSideTolerance))
            E = std::max(E, base.GetDoublePlanePointDistance(p));
    }
    const float coneSize = geometry ? float(geometry->Segmentation().GetConeSize()) : 0.0f;
    const double depth = double(coneSize + float(E));
    const DoublePoint Z0 = G - unitA * depth;
    const DoublePoint Z1 = Z0 - unitA;

    Math::DoublePlane nearPlane;
    nearPlane.SetDoublePlaneFromPointAndNormal(Z0, a);
    DoublePoint B;
    if (!points.empty())
        B = Unit(nearPlane.ProjectDoublePointOnPlane(WidenConePoint(points.front().point)) - Z0);
    if (Math::DoublePointLength(B) == 0.0) {
        // No contour point off the axis: any direction across it will do.
        const DoublePoint seed = std::fabs(unitA.x) < 0.9 ? DoublePoint(1, 0, 0) : DoublePoint(0, 1, 0);
        B = Unit(Math::DoublePointCrossProduct(unitA, seed));
    }
    // The ring runs round the axis against the crown's border, so that the tube is wound
    // like the crown and the band between them does not twist: B x a for a border that
    // turns positively about the axis, a x B for one that turns the other way (a crown whose
    // faces point outwards, seen with the axis from root to crown).
    double turn = 0.0;
    for (const BorderEdge& e : crown)
        turn += Math::DoublePointDotProduct(
            Math::DoublePointCrossProduct(vertices[size_t(e.first)].position - G,
                                          vertices[size_t(e.second)].position - G),
            a);
    const DoublePoint B2 =
        Unit(turn >= 0.0 ? Math::DoublePointCrossProduct(B, a) : Math::DoublePointCrossProduct(a, B));

    const uint32_t far0 = uint32_t(vertices.size());
    for (const DoublePoint& centre : {Z1, Z0}) {
        for (int i = 0; i < kConeSegments; ++i) {
            const float theta = float(double(i * 10) * kPi / 180.0);
            WorkVertex vertex;
            vertex.position = centre + B * (R * std::cos(double(theta))) + B2 * (R * std::sin(double(theta)));
            vertices.push_back(vertex);
        }
    }
    const uint32_t near0 = far0 + kConeSegments;
    WorkVertex tip;
    tip.position = Z1;
    vertices.push_back(tip);
    const uint32_t tipIndex = uint32_t(vertices.size() - 1);

    const auto far = [&](int i) { return far0 + uint32_t(i % kConeSegments); };
    const auto nearRing = [&](int i) { return near0 + uint32_t(i % kConeSegments); };
    for (int i = 0; i < kConeSegments; ++i) {
        AddWorkFace(faces, vertices, tipIndex, far(i + 1), far(i), true);
        faces.back().flags = 0;
    }
    for (int i = 0; i < kConeSegments; ++i) {
        AddWorkFace(faces, vertices, nearRing(i), far(i), nearRing(i + 1), true);
        AddWorkFace(faces, vertices, nearRing(i + 1), far(i), far(i + 1), true);
    }
    coneBorder.resize(kConeSegments);
    for (int i = 0; i < kConeSegments; ++i) {
        coneBorder[size_t(i)] = BorderEdge();
        coneBorder[size_t(i)].first = int32_t(nearRing(i));
        coneBorder[size_t(i)].second = int32_t(nearRing(i + 1));
    }
    return true;
}

bool ToothContour::MergeToothAndCone(std::vector<WorkFace>& faces, std::vector<WorkVertex>& vertices,
                                     const Brackets::Bracket& bracket, int32_t tooth,
                                     const Geometry::GeometryObject* crownObject)
{
    std::vector<BorderEdge> K, Q;
    if (!FindBorderLoop(faces, vertices, K, false))
        return false;
    if (!GenerateCone(faces, vertices, Q, bracket, tooth, crownObject))
        return false;
    if (K.size() < 2 || Q.size() < 2) {
        Utils::Log("ToothContour::MergeToothAndCone found cone and crown edges size is to small (%d, %d)",
                   int(K.size()), int(Q.size()));
        return false;
    }
    const size_t nK = K.size(), nQ = Q.size();
    const Math::Vector axis = bracket.GetSettings().GetAxisLineVector();
    const DoublePoint a(axis.x, axis.y, axis.z);
    const auto pos = [&](int32_t v) -> const DoublePoint& { return vertices[size_t(v)].position; };
    const DoublePoint K0 = pos(K[0].first);

    // The cone vertex that lies nearest to the crown chain's start, seen along the axis.
    Math::DoublePlane start;
    start.SetDoublePlaneFromPointAndNormal(K0, a);
    size_t n = 0;
    double best = 100000.0;
    for (size_t i = 0; i < nQ; ++i) {
        const double d = Distance(start.ProjectDoublePointOnPlane(pos(Q[i].first)), K0);
        if (d < best) {
            best = d;
            n = i;
        }
    }
    const double Lq = ChainLength(Q, vertices);
    const double Lk = ChainLength(K, vertices);
    const double r = double(float(Lk) / float(Lq));

    // Each crown border vertex is displaced towards the point at the same share of the cone
    // ring's length, walking the ring backwards from the start; the displacement is kept
    // in the vertex normal while the band is built.
    const auto coneVertex = [&](size_t j) { return Q[j % nQ].first; };
    vertices[size_t(K[0].first)].normal = pos(coneVertex(n)) - K0;
    size_t j = n;
    double D = 0.0, s = 0.0;
    size_t walked = 0;
    for (size_t k = 1; k < nK; ++k) {
        s += Distance(pos(K[k - 1].first), pos(K[k].first));
        const DoublePoint& here = pos(K[k].first);
        DoublePoint target = pos(coneVertex(j));
        // Never more than one extra turn: rounding at the end of the ring lands on its last vertex.
        while (walked < 2 * nQ) {
            const size_t previous = (j + nQ - 1) % nQ;
            const double segment = Distance(pos(coneVertex(j)), pos(coneVertex(previous)));
            const double lo = D * r, hi = (D + segment) * r;
            if (lo <= s && s <= hi) {
                const double t = hi > lo ? (s - lo) / (hi - lo) : 0.0;
                target = pos(coneVertex(j)) + (pos(coneVertex(previous)) - pos(coneVertex(j))) * t;
                break;
            }
            D += segment;
            j = previous;
            ++walked;
            target = pos(coneVertex(j));
        }
        vertices[size_t(K[k].first)].normal = target - here;
    }

    for (WorkVertex& vertex : vertices)
        vertex.mark = 0;
    for (const BorderEdge& e : K)
        vertices[size_t(e.first)].mark = -1;
    for (const BorderEdge& e : Q)
        vertices[size_t(e.first)].mark = -1;

    // Four rings carry the border 0.8 of the way towards the cone.
    for (int step = 0; step < 4; ++step) {
        for (BorderEdge& e : K) {
            for (int32_t v : {e.first, e.second}) {
                if (vertices[size_t(v)].mark != -1)
                    continue;
                WorkVertex moved;
                moved.position = pos(v) + vertices[size_t(v)].normal * 0.2;
                moved.normal = vertices[size_t(v)].normal;
                moved.mark = -1;
                vertices.push_back(moved);
                vertices[size_t(v)].mark = int32_t(vertices.size() - 1);
            }
            const uint32_t u = uint32_t(e.first), w = uint32_t(e.second);
            const uint32_t u2 = uint32_t(vertices[u].mark), w2 = uint32_t(vertices[w].mark);
            AddWorkFace(faces, vertices, w2, u, w, false);
            AddWorkFace(faces, vertices, u, w2, u2, false);
            e.first = int32_t(u2);
            e.second = int32_t(w2);
        }
    }

    // Zip the last ring to the cone ring by their shares of arc length.
    size_t W = 0;
    {
        const DoublePoint& k0 = pos(K[0].first);
        double nearest = Distance(pos(Q[0].first), k0);
        for (size_t i = 1; i < nQ; ++i) {
            const double d = Distance(pos(Q[i].first), k0);
            if (d < nearest) {
                nearest = d;
                W = i;
            }
        }
    }
    const double crownLength = ChainLength(K, vertices);
    size_t ik = 0, iq = 0;
    double doneK = 0.0, doneQ = 0.0;
    for (size_t made = 0; made < nK + nQ; ++made) {
        const int32_t crownCurrent = K[ik % nK].first;
        const int32_t coneCurrent = coneVertex((W + nQ * 2 - iq) % nQ);
        const int32_t conePrevious = coneVertex((W + nQ * 2 - iq - 1) % nQ);
        const double edgeK = ik < nK ? Distance(pos(K[ik].first), pos(K[ik].second)) : 0.0;
        const double edgeQ = Distance(pos(coneCurrent), pos(conePrevious));
        const double tk = crownLength > 0.0 ? (doneK + edgeK) / crownLength : 1.0;
        const double tq = Lq > 0.0 ? (doneQ + edgeQ) / Lq : 1.0;
        // Each edge of either ring ends in exactly one face of the band.
        if ((tk > tq || ik == nK) && iq < nQ) {
            AddWorkFace(faces, vertices, uint32_t(coneCurrent), uint32_t(crownCurrent),
                        uint32_t(conePrevious), false);
            doneQ += edgeQ;
            ++iq;
        } else {
            AddWorkFace(faces, vertices, uint32_t(coneCurrent), uint32_t(crownCurrent),
                        uint32_t(K[ik % nK].second), false);
            doneK += edgeK;
            ++ik;
        }
    }
    return true;
}

} // namespace Contours
} // namespace Mivo
