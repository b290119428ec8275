// Closing a cut crown into a tooth: the border clean-up, the side fill, the collar and the
// cone, each on a small crown, then every crown of a generated jaw closed by the job.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "brackets/bracket.h"
#include "brackets/bracketitems.h"
#include "brackets/bracketsettings.h"
#include "contours/toothcontour.h"
#include "geometry/geometry.h"
#include "math/doubleplane.h"
#include "support/scenewithparts.h"
#include "utils/log.h"
#include "workmeshbuilder.h"

using ContourTest::DirectedEdges;
using ContourTest::IsClosed;
using ContourTest::OpenEdges;
using ContourTest::WorkMesh;
using Mivo::Contours::BorderEdge;
using Mivo::Contours::ToothContour;
using Mivo::Contours::WorkFace;
using Mivo::Math::DoublePlane;
using Mivo::Math::DoublePoint;

namespace {

constexpr double kPi = 3.14159265358979323846;

struct LogSink
{
    std::vector<std::string> lines;
    Mivo::Utils::LogHandler previous;
    LogSink()
    {
        previous = Mivo::Utils::SetLogHandler([this](const std::string& text) { lines.push_back(text); });
    }
    ~LogSink() { Mivo::Utils::SetLogHandler(previous); }
    bool Has(const std::string& part) const
    {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }
};

// A scene holding one tooth's contour (points round the crown's border, the first on +x)
// and bracket (tooth points 8 and 6 mm apart, axis from the root up along +z).
struct Tooth
{
    TestUtil::SceneWithParts scene{nullptr};
    ToothContour* contour = nullptr;
    Mivo::Brackets::Bracket* bracket = nullptr;

    explicit Tooth(int32_t tooth, double radius = 4.0, int coneSize = 2)
    {
        scene.GetParameters().coneSize = coneSize;
        contour = new ToothContour(&scene, tooth);
        contour->SetNameFromToothIndex(unsigned(tooth));
        for (int i = 0; i < 12; ++i) {
            Mivo::Math::GeometryObjectPoint p;
            const double t = 2.0 * kPi * i / 12;
            p.point = Mivo::Math::Point(float(radius * std::cos(t)), float(radius * std::sin(t)), 0.0f);
            contour->points.push_back(p);
        }
        scene.toothContours[tooth] = contour;
        bracket = new Mivo::Brackets::Bracket(&scene, tooth, 0);
        Mivo::Brackets::ItemsOf(scene).brackets[tooth] = bracket;
        const float toothPoints[4][3] = {{-4, 0, 3}, {4, 0, 3}, {0, -3, 3}, {0, 3, 3}};
        for (unsigned i = 0; i < 4; ++i) {
            Mivo::Math::GeometryObjectPoint p;
            p.point = Mivo::Math::Point(toothPoints[i][0], toothPoints[i][1], toothPoints[i][2]);
            bracket->GetSettings().RestoreToothPoint(i, p, true);
        }
        Mivo::Math::GeometryObjectPoint e0, e1;
        e0.point = Mivo::Math::Point(0, 0, 0);
        e1.point = Mivo::Math::Point(0, 0, 10);
        bracket->GetSettings().SetAxisLine(e0, e1);
    }
};

// An open dome over the xy plane: the crown. Its border ring of n vertices rises and falls
// by wobble (z = wobble * cos angle), the faces face outwards.
void MakeDome(WorkMesh& m, ToothContour& contour, int n, double radius = 4.0, double height = 5.0,
              double wobble = 0.0, int rings = 4)
{
    std::vector<std::vector<uint32_t>> ring(static_cast<size_t>(rings));
    for (int k = 0; k < rings; ++k) {
        const double phi = 0.5 * kPi * k / rings;
        for (int i = 0; i < n; ++i) {
            const double t = 2.0 * kPi * i / n;
            const double z = k == 0 ? wobble * std::cos(t) : height * std::sin(phi);
            ring[size_t(k)].push_back(
                m.Vertex(radius * std::cos(phi) * std::cos(t), radius * std::cos(phi) * std::sin(t), z));
        }
    }
    const uint32_t top = m.Vertex(0, 0, height);
    for (int k = 0; k + 1 < rings; ++k) {
        for (int i = 0; i < n; ++i) {
            const int j = (i + 1) % n;
            const auto& lo = ring[size_t(k)];
            const auto& hi = ring[size_t(k + 1)];
            m.Face(lo[size_t(i)], lo[size_t(j)], hi[size_t(j)]);
            m.Face(lo[size_t(i)], hi[size_t(j)], hi[size_t(i)]);
        }
    }
    for (int i = 0; i < n; ++i)
        m.Face(ring.back()[size_t(i)], ring.back()[size_t((i + 1) % n)], top);
    for (uint32_t f = 0; f < m.faces.size(); ++f)
        contour.UpdateFaceNormal(m.faces, m.vertices, f);
}

// A closed tetrahedron, faces outwards.
void MakeTetrahedron(WorkMesh& m, ToothContour& contour, double shift = 0.0)
{
    const uint32_t a = m.Vertex(shift, 0, 0), b = m.Vertex(shift + 1, 0, 0), c = m.Vertex(shift, 1, 0),
                   d = m.Vertex(shift, 0, 1);
    m.Face(a, c, b);
    m.Face(a, b, d);
    m.Face(b, c, d);
    m.Face(a, d, c);
    for (uint32_t f = 0; f < m.faces.size(); ++f)
        contour.UpdateFaceNormal(m.faces, m.vertices, f);
}

// Six times the volume the faces enclose; positive when they face outwards.
double SignedVolume(const std::vector<WorkFace>& faces,
                    const std::vector<Mivo::Contours::WorkVertex>& vertices)
{
    double v = 0.0;
    for (const WorkFace& f : faces) {
        if (f.removed)
            continue;
        const DoublePoint& a = vertices[f.a].position;
        v += Mivo::Math::DoublePointDotProduct(
            a, Mivo::Math::DoublePointCrossProduct(vertices[f.b].position, vertices[f.c].position));
    }
    return v;
}

double Distance(const DoublePoint& a, const DoublePoint& b)
{
    return Mivo::Math::DoublePointLength(a - b);
}

DoublePoint Mean(const std::vector<Mivo::Contours::WorkVertex>& vertices, uint32_t first, uint32_t count)
{
    DoublePoint sum;
    for (uint32_t i = first; i < first + count; ++i)
        sum += vertices[i].position;
    return sum * (1.0 / count);
}

// A flat notch in the plane z = 0: border corner A -> B -> C with B at the origin, A and
// C at height h, opening |C - A| = opening; faces face +z. Returns A, B, C.
std::array<uint32_t, 3> MakeNotch(WorkMesh& m, ToothContour& contour, double opening, double h = 3.0)
{
    const uint32_t F = m.Vertex(-3, -2, 0), E = m.Vertex(3, -2, 0), D = m.Vertex(3, h, 0);
    const uint32_t C = m.Vertex(opening / 2, h, 0), B = m.Vertex(0, 0, 0), A = m.Vertex(-opening / 2, h, 0);
    const uint32_t G = m.Vertex(-3, h, 0);
    m.Face(F, E, B);
    m.Face(E, D, C);
    m.Face(E, C, B);
    m.Face(F, B, A);
    m.Face(F, A, G);
    for (uint32_t f = 0; f < m.faces.size(); ++f)
        contour.UpdateFaceNormal(m.faces, m.vertices, f);
    return {A, B, C};
}

// ---------------------------------------------------------------------------------------
// The cone

struct ConeCase
{
    int32_t tooth;
    double factor;
};

TEST(ToothClosingCone, RadiusDepthAndRingsFollowToothAndBorder)
{
    // Tooth points 8 and 6 mm apart; the border dips 0.5 mm below its centre.
    const ConeCase cases[] = {{0, 0.13},   {8, 0.13},   {16, 0.115}, {24, 0.115},
                              {3, 0.1625}, {13, 0.175}, {7, 0.115}};
    for (const ConeCase& c : cases)
        for (bool rootward : {false, true}) {
            SCOPED_TRACE(std::to_string(c.tooth) + (rootward ? ", axis into the jaw" : ""));
            Tooth tooth(c.tooth);
            // An axis made from a contour points from the gum line into the jaw: the cone still
            // goes under the crown, exactly where the crown-ward axis puts it.
            if (rootward) {
                Mivo::Math::GeometryObjectPoint e0, e1;
                e1.point = Mivo::Math::Point(0, 0, -10);
                tooth.bracket->GetSettings().SetAxisLine(e0, e1);
            }
            WorkMesh m;
            MakeDome(m, *tooth.contour, 24, 4.0, 5.0, 0.5);
            const uint32_t first = uint32_t(m.vertices.size());
            std::vector<BorderEdge> ring;
            ASSERT_TRUE(
                tooth.contour->GenerateCone(m.faces, m.vertices, ring, *tooth.bracket, c.tooth, nullptr));
            ASSERT_EQ(ring.size(), 36u);
            ASSERT_EQ(m.vertices.size(), first + 73u);
            const double R = 14.0 * c.factor;
            // Near ring c + E = 2 + 0.5 below the border centre, far ring 1 mm further.
            const DoublePoint z0(0, 0, -2.5), z1(0, 0, -3.5);
            EXPECT_LT(Distance(Mean(m.vertices, first + 36, 36), z0), 1e-6);
            EXPECT_LT(Distance(Mean(m.vertices, first, 36), z1), 1e-6);
            EXPECT_LT(Distance(m.vertices[first + 72].position, z1), 1e-9);
            for (uint32_t i = first; i < first + 72; ++i)
                EXPECT_NEAR(Distance(m.vertices[i].position, i < first + 36 ? z1 : z0), R, 1e-6);
            // The ring starts towards the contour's first point and is the chain in order.
            EXPECT_LT(Distance(m.vertices[first + 36].position, z0 + DoublePoint(R, 0, 0)), 1e-6);
            for (size_t i = 0; i < 36; ++i) {
                EXPECT_EQ(uint32_t(ring[i].first), first + 36 + i);
                EXPECT_EQ(uint32_t(ring[i].second), first + 36 + (i + 1) % 36);
            }
        }
}

TEST(ToothClosingCone, MergeClosesTheCrownAndCarriesTheBorderInFourSteps)
{
    for (int n : {17, 40, 90}) {
        SCOPED_TRACE(n);
        Tooth tooth(0);
        WorkMesh m;
        MakeDome(m, *tooth.contour, n, 4.0, 5.0, 0.7);
        std::vector<BorderEdge> border;
        ASSERT_TRUE(tooth.contour->FindBorderLoop(m.faces, m.vertices, border, false));
        std::vector<DoublePoint> before;
        for (const BorderEdge& e : border)
            before.push_back(m.vertices[size_t(e.first)].position);

        const size_t crownFaces = m.faces.size();
        ASSERT_TRUE(tooth.contour->MergeToothAndCone(m.faces, m.vertices, *tooth.bracket, 0, nullptr));
        EXPECT_TRUE(IsClosed(m.faces));
        EXPECT_GT(SignedVolume(m.faces, m.vertices), 0.0);
        // The cone is wound like the crown: its cap faces down, its tube away from the axis.
        for (size_t f = crownFaces; f < crownFaces + 108; ++f) {
            const WorkFace& face = m.faces[f];
            const DoublePoint& a = m.vertices[face.a].position;
            const DoublePoint n = Mivo::Math::DoublePointCrossProduct(m.vertices[face.b].position - a,
                                                                      m.vertices[face.c].position - a);
            const DoublePoint g =
                (a + m.vertices[face.b].position + m.vertices[face.c].position) * (1.0 / 3.0);
            if (f < crownFaces + 36)
                EXPECT_LT(n.z, 0.0);
            else
                EXPECT_GT(Mivo::Math::DoublePointDotProduct(n, DoublePoint(g.x, g.y, 0.0)), 0.0);
        }
        for (size_t k = 0; k < border.size(); ++k) {
            const uint32_t u = uint32_t(border[k].first);
            const DoublePoint d = m.vertices[u].normal;
            EXPECT_GT(Mivo::Math::DoublePointLength(d), 0.5);
            uint32_t v = u;
            for (int step = 1; step <= 4; ++step) {
                v = uint32_t(m.vertices[v].mark);
                ASSERT_LT(v, m.vertices.size());
                EXPECT_LT(Distance(m.vertices[v].position, before[k] + d * (0.2 * step)), 1e-9);
            }
        }
    }
}

TEST(ToothClosingCone, ABorderOfOneEdgeIsReportedAndFails)
{
    // Two tetrahedra joined by two fins: two open loops of one edge each.
    Tooth tooth(0);
    WorkMesh m;
    MakeTetrahedron(m, *tooth.contour);
    MakeTetrahedron(m, *tooth.contour, 3.0);
    m.Face(0, 1, 4);
    m.Face(0, 4, 6);
    for (uint32_t f = 8; f < m.faces.size(); ++f)
        tooth.contour->UpdateFaceNormal(m.faces, m.vertices, f);
    std::vector<BorderEdge> border;
    ASSERT_TRUE(tooth.contour->FindBorderLoop(m.faces, m.vertices, border, false));
    ASSERT_EQ(border.size(), 1u);
    LogSink log;
    EXPECT_FALSE(tooth.contour->MergeToothAndCone(m.faces, m.vertices, *tooth.bracket, 0, nullptr));
    EXPECT_TRUE(
        log.Has("ToothContour::MergeToothAndCone found cone and crown edges size is to small (1, 36)"));

    WorkMesh closed;
    MakeTetrahedron(closed, *tooth.contour);
    const size_t faces = closed.faces.size();
    EXPECT_FALSE(tooth.contour->MergeToothAndCone(closed.faces, closed.vertices, *tooth.bracket, 0, nullptr));
    EXPECT_EQ(closed.faces.size(), faces);
}

// ---------------------------------------------------------------------------------------
// The collar

TEST(ToothClosingLayer, RingsOfHalfTheBorderThenOnePerEdgeEachTwoTenthsOut)
{
    Tooth tooth(0);
    WorkMesh m;
    MakeDome(m, *tooth.contour, 41, 4.0, 5.0, 0.3);
    std::vector<BorderEdge> border;
    ASSERT_TRUE(tooth.contour->FindBorderLoop(m.faces, m.vertices, border, false));
    ASSERT_EQ(border.size(), 41u);
    const uint32_t first = uint32_t(m.vertices.size());
    const size_t firstFace = m.faces.size();
    std::vector<int32_t> sideFaces;
    ASSERT_TRUE(tooth.contour->GenerateAdditionalLayer(m.faces, m.vertices, sideFaces, *tooth.bracket, 2, 3));
    EXPECT_EQ(m.vertices.size(), first + 63u);
    // First ring: groups of two edges, the last of one; each vertex 0.2 from its group centre.
    for (uint32_t j = 0; j < 21; ++j) {
        const size_t start = 2 * j, end = std::min<size_t>(41, start + 2);
        DoublePoint q = m.vertices[size_t(border[start].first)].position;
        for (size_t i = start; i < end; ++i)
            q += m.vertices[size_t(border[i].second)].position;
        q = q * (1.0 / double(end - start + 1));
        EXPECT_NEAR(Distance(m.vertices[first + j].position, q), 0.2, 1e-9);
    }
    // Every new face wound like the crown: no directed edge twice, one open loop of 21.
    for (const auto& e : DirectedEdges(m.faces))
        EXPECT_EQ(e.second, 1);
    std::vector<BorderEdge> after;
    ASSERT_TRUE(tooth.contour->FindBorderLoop(m.faces, m.vertices, after, false));
    EXPECT_EQ(after.size(), 21u);
    EXPECT_EQ(OpenEdges(m.faces).size(), 21u);
    // The side-face list holds every new face.
    for (size_t f = firstFace; f < m.faces.size(); ++f)
        EXPECT_NE(std::find(sideFaces.begin(), sideFaces.end(), int32_t(f)), sideFaces.end());

    WorkMesh closed;
    MakeTetrahedron(closed, *tooth.contour);
    const auto faces = closed.faces.size();
    const auto vertices = closed.vertices.size();
    EXPECT_FALSE(tooth.contour->GenerateAdditionalLayer(closed.faces, closed.vertices, sideFaces,
                                                        *tooth.bracket, 2, 3));
    EXPECT_EQ(closed.faces.size(), faces);
    EXPECT_EQ(closed.vertices.size(), vertices);
}

TEST(ToothClosingLayer, CollarSmoothingAndConeGiveAClosedOutwardTooth)
{
    for (int n : {23, 64}) {
        SCOPED_TRACE(n);
        Tooth tooth(13);
        WorkMesh m;
        MakeDome(m, *tooth.contour, n, 4.0, 5.0, 1.0);
        std::vector<int32_t> sideFaces;
        ASSERT_TRUE(
            tooth.contour->GenerateAdditionalLayer(m.faces, m.vertices, sideFaces, *tooth.bracket, 2, 3));
        tooth.contour->SmoothFaceVertices(m.faces, m.vertices, sideFaces, 0.4, 4);
        ASSERT_TRUE(tooth.contour->MergeToothAndCone(m.faces, m.vertices, *tooth.bracket, 13, nullptr));
        EXPECT_TRUE(IsClosed(m.faces));
        EXPECT_GT(SignedVolume(m.faces, m.vertices), 0.0);
    }
}

// ---------------------------------------------------------------------------------------
// Border clean-up

// A strip along the x axis whose border edge B1 -> B2 is `length` long; with `flip` the
// vertex under it sits so close to the border that moving B2 to the midpoint flips a face.
void MakeShortEdgeStrip(WorkMesh& m, ToothContour& contour, double length, bool flip)
{
    const double L = length;
    const uint32_t b0 = m.Vertex(-1, 0, 0), b1 = m.Vertex(0, 0, 0), b2 = m.Vertex(L, 0, 0),
                   b3 = m.Vertex(L + 1, 0, 0);
    const uint32_t i0 = m.Vertex(-0.5, -1, 0);
    const uint32_t i1 = flip ? m.Vertex(0.75 * L, -0.02, 0) : m.Vertex(0.5 * L, -1, 0);
    const uint32_t i2 = m.Vertex(L + 0.5, -1, 0);
    m.Face(b0, i0, b1);
    m.Face(b1, i0, i1);
    m.Face(b1, i1, b2);
    m.Face(b2, i1, i2);
    m.Face(b2, i2, b3);
    for (uint32_t f = 0; f < m.faces.size(); ++f)
        contour.UpdateFaceNormal(m.faces, m.vertices, f);
}

TEST(ToothClosingBorder, ShortBorderEdgesCollapseUnlessAFaceWouldFlip)
{
    struct Case
    {
        double length;
        bool flip;
        bool collapses;
    };
    const Case cases[] = {
        {0.22, false, false}, {0.2199, false, true}, {0.1, false, true}, {0.2199, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.length << (c.flip ? " flip" : ""));
        Tooth tooth(0);
        WorkMesh m;
        MakeShortEdgeStrip(m, *tooth.contour, c.length, c.flip);
        const size_t faces = m.faces.size();
        tooth.contour->CollapseShortBorderEdges(m.faces, m.vertices, 0.22);
        EXPECT_EQ(m.faces.size(), c.collapses ? faces - 1 : faces);
        if (c.collapses) {
            EXPECT_LT(Distance(m.vertices[1].position, DoublePoint(c.length / 2, 0, 0)), 1e-12);
            for (const WorkFace& f : m.faces) {
                EXPECT_TRUE(f.a != 2 && f.b != 2 && f.c != 2);
                EXPECT_GT(f.normal.z, 0.99f);
            }
        }
        for (const auto& e : DirectedEdges(m.faces))
            EXPECT_EQ(e.second, 1);
    }
}

// A short border edge whose ends both reach a vertex beyond its own face's third corner
// (here through a fold next to the border): collapsing it would put four faces on one edge.
// The flip test lets it pass, the shared neighbour keeps it.
TEST(ToothClosingBorder, AShortBorderEdgeWhoseEndsShareAnotherNeighbourStays)
{
    Tooth tooth(0);
    WorkMesh m;
    const uint32_t u = m.Vertex(0, 0, 0), w = m.Vertex(0.1, 0, 0), x = m.Vertex(0.102, 0.423, 0.05),
                   v = m.Vertex(-0.341, 1.072, 0.134), q1 = m.Vertex(-0.6, 0.6, 0),
                   q2 = m.Vertex(0.7, 0.6, 0);
    m.Face(u, w, x);
    m.Face(u, x, v);
    m.Face(x, w, v);
    m.Face(u, v, q1);
    m.Face(v, w, q2);
    for (uint32_t f = 0; f < m.faces.size(); ++f)
        tooth.contour->UpdateFaceNormal(m.faces, m.vertices, f);
    const auto before = m.faces;
    tooth.contour->CollapseShortBorderEdges(m.faces, m.vertices, 0.22);
    ASSERT_EQ(m.faces.size(), before.size());
    for (size_t f = 0; f < before.size(); ++f)
        EXPECT_TRUE(m.faces[f].a == before[f].a && m.faces[f].b == before[f].b &&
                    m.faces[f].c == before[f].c);
    EXPECT_EQ(Distance(m.vertices[u].position, DoublePoint(0, 0, 0)), 0.0);
    EXPECT_EQ(Distance(m.vertices[w].position, DoublePoint(0.1, 0, 0)), 0.0);
}

TEST(ToothClosingBorder, NotchesCloseByFaceFanOrRaisedVertex)
{
    struct Case
    {
        double opening;
        size_t newVertices, newFaces;
    };
    // 1.3 mm: a fan of three faces through two new vertices; 0.4 mm: one face.
    const Case cases[] = {{1.3, 2, 3}, {0.4, 0, 1}, {1.9, 3, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opening);
        Tooth tooth(0);
        WorkMesh m;
        const auto abc = MakeNotch(m, *tooth.contour, c.opening);
        const size_t faces = m.faces.size(), vertices = m.vertices.size();
        std::vector<int32_t> sideFaces;
        tooth.contour->CloseBorderNotches(m.faces, m.vertices, sideFaces,
                                          float(std::cos(0.6981311111111111)));
        EXPECT_EQ(m.vertices.size(), vertices + c.newVertices);
        ASSERT_EQ(m.faces.size(), faces + c.newFaces);
        EXPECT_EQ(sideFaces.size(), c.newFaces);
        for (size_t v = vertices; v < m.vertices.size(); ++v)
            EXPECT_NEAR(m.vertices[v].position.y, 3.0, 1e-12);
        for (size_t f = faces; f < m.faces.size(); ++f) {
            EXPECT_TRUE(m.faces[f].a == abc[1] || m.faces[f].b == abc[1] || m.faces[f].c == abc[1]);
            EXPECT_GT(m.faces[f].normal.z, 0.99f);
        }
        for (const auto& e : DirectedEdges(m.faces))
            EXPECT_EQ(e.second, 1);
    }
    // A notch folded steeply out of the plane gets a raised vertex over B.
    Tooth tooth(0);
    WorkMesh m;
    const auto abc = MakeNotch(m, *tooth.contour, 0.6);
    m.vertices[abc[2]].position.z = 2.3;
    for (uint32_t f = 0; f < m.faces.size(); ++f)
        tooth.contour->UpdateFaceNormal(m.faces, m.vertices, f);
    const size_t faces = m.faces.size(), vertices = m.vertices.size();
    std::vector<int32_t> sideFaces;
    tooth.contour->CloseBorderNotches(m.faces, m.vertices, sideFaces, float(std::cos(0.6981311111111111)));
    ASSERT_GE(m.vertices.size(), vertices + 1);
    EXPECT_GE(m.faces.size(), faces + 2);
    EXPECT_EQ(m.faces[faces].c, uint32_t(vertices));
    EXPECT_EQ(m.faces[faces + 1].c, uint32_t(vertices));
}

TEST(ToothClosingBorder, SmoothingMovesAtMostTheLimitPerCoordinateAndPass)
{
    Tooth tooth(0);
    WorkMesh m;
    MakeDome(m, *tooth.contour, 20, 4.0, 5.0, 0.0, 5);
    const uint32_t top = uint32_t(m.vertices.size() - 1);
    m.vertices[top].position.z = 12.0; // a spike
    const auto before = m.vertices;
    tooth.contour->SmoothFaceVertices(m.faces, m.vertices, {}, 0.4, 4);
    for (size_t v = 0; v < m.vertices.size(); ++v)
        EXPECT_EQ(Distance(m.vertices[v].position, before[v].position), 0.0);

    std::vector<int32_t> all(m.faces.size());
    for (size_t f = 0; f < all.size(); ++f)
        all[f] = int32_t(f);
    for (int pass = 0; pass < 3; ++pass) {
        const auto previous = m.vertices;
        tooth.contour->SmoothFaceVertices(m.faces, m.vertices, all, 0.4, 1);
        for (size_t v = 0; v < m.vertices.size(); ++v) {
            const DoublePoint d = m.vertices[v].position - previous[v].position;
            EXPECT_LE(std::max({std::fabs(d.x), std::fabs(d.y), std::fabs(d.z)}), 0.4 + 1e-12);
        }
        EXPECT_NEAR(previous[top].position.z - m.vertices[top].position.z, 0.4, 1e-12);
    }
}

TEST(ToothClosingBorder, ValidationNeedsABorderAndRemovesOnlyNearIt)
{
    Tooth tooth(0);
    WorkMesh closed;
    MakeTetrahedron(closed, *tooth.contour);
    const auto faces = closed.faces;
    EXPECT_FALSE(tooth.contour->ToothShapeValidation(closed.faces, closed.vertices));
    ASSERT_EQ(closed.faces.size(), faces.size());

    // A dome whose border ring is folded back under itself: the folded faces go, the
    // faces far from the border stay.
    WorkMesh m;
    MakeDome(m, *tooth.contour, 30, 4.0, 5.0, 0.0, 8);
    for (uint32_t i = 0; i < 30; ++i)
        if (i % 10 == 3)
            m.vertices[i].position = m.vertices[i].position * 0.93 + DoublePoint(0, 0, 0.35);
    for (uint32_t f = 0; f < m.faces.size(); ++f)
        tooth.contour->UpdateFaceNormal(m.faces, m.vertices, f);
    std::vector<WorkFace> high;
    for (const WorkFace& f : m.faces)
        if (std::min({m.vertices[f.a].position.z, m.vertices[f.b].position.z, m.vertices[f.c].position.z}) >
            1.5)
            high.push_back(f);
    EXPECT_TRUE(tooth.contour->ToothShapeValidation(m.faces, m.vertices));
    size_t kept = 0;
    for (const WorkFace& f : m.faces)
        if (std::min({m.vertices[f.a].position.z, m.vertices[f.b].position.z, m.vertices[f.c].position.z}) >
            1.5)
            ++kept;
    EXPECT_EQ(kept, high.size());
}

// Faces that meet the crown at a single border vertex, and a piece apart from it, would
// each be closed on their own into a small tooth touching or beside the real one: the
// shape check leaves the crown alone, with its faces unchanged.
TEST(ToothClosingBorder, ValidationLeavesOnlyTheCrownWithoutPinchesOrLoosePieces)
{
    Tooth tooth(0);
    WorkMesh m;
    // A fan of n flat faces round centre, wound upwards; rim vertex 0 may be given.
    const auto fan = [&m](double cx, int n, double radius, int64_t first = -1) {
        const uint32_t centre = m.Vertex(cx, 0, 0);
        std::vector<uint32_t> rim;
        for (int k = 0; k < n; ++k) {
            const double a = kPi + 2 * kPi * k / n;
            rim.push_back(k == 0 && first >= 0
                              ? uint32_t(first)
                              : m.Vertex(cx + radius * std::cos(a), radius * std::sin(a), 0));
        }
        for (int k = 0; k < n; ++k)
            m.Face(centre, rim[size_t(k)], rim[size_t((k + 1) % n)]);
        return rim;
    };
    const std::vector<uint32_t> crown = fan(0, 12, 4.0);
    const size_t crownFaces = m.faces.size();
    // Rim vertex 6 of the crown lies at (4, 0, 0): a hexagon beside it shares only that vertex.
    fan(5.0, 6, 1.0, crown[6]);
    fan(20.0, 6, 1.0);
    for (uint32_t f = 0; f < m.faces.size(); ++f)
        tooth.contour->UpdateFaceNormal(m.faces, m.vertices, f);
    const std::vector<WorkFace> before(m.faces.begin(), m.faces.begin() + std::ptrdiff_t(crownFaces));
    EXPECT_TRUE(tooth.contour->ToothShapeValidation(m.faces, m.vertices));
    ASSERT_EQ(m.faces.size(), crownFaces);
    for (size_t f = 0; f < crownFaces; ++f)
        EXPECT_TRUE(m.faces[f].a == before[f].a && m.faces[f].b == before[f].b &&
                    m.faces[f].c == before[f].c);
}

// ---------------------------------------------------------------------------------------
// Side filling

TEST(ToothClosingSide, PlacementStepIsCappedAtThreeTenths)
{
    DoublePlane far;
    far.SetDoublePlaneFromPointAndNormal(DoublePoint(0, -10, 0), DoublePoint(0, 1, 0));
    const DoublePoint X(1, 2, 3);
    const DoublePoint moved = ToothContour::MoveTowardPlanes(far, far, far, X, DoublePoint(1, 0, 0), 1.0);
    EXPECT_NEAR(Distance(moved, X), 0.3, 1e-12);
    DoublePlane through;
    through.SetDoublePlaneFromPointAndNormal(X, DoublePoint(0, 0, 1));
    const DoublePoint small =
        ToothContour::MoveTowardPlanes(through, through, through, X, DoublePoint(2, 0, 0), 0.5);
    EXPECT_LT(Distance(small, X + DoublePoint(-0.025, 0, 0)), 1e-12);
}

TEST(ToothClosingSide, BridgesByOpeningWidth)
{
    struct Case
    {
        double opening;
        size_t newVertices, newFaces, sideEdges;
    };
    const Case cases[] = {{0.25, 0, 1, 1}, {0.35, 1, 2, 2}, {1.0, 2, 3, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opening);
        Tooth tooth(0);
        WorkMesh m;
        const auto abc = MakeNotch(m, *tooth.contour, c.opening);
        ToothContour::SideFill fill;
        fill.side.resize(2);
        fill.side[0].first = int32_t(abc[0]);
        fill.side[0].second = fill.side[1].first = int32_t(abc[1]);
        fill.side[1].second = int32_t(abc[2]);
        // Planes well inside the mesh: the placement pulls new vertices into the surface.
        fill.S.SetDoublePlaneFromPointAndNormal(DoublePoint(0, -10, 0), DoublePoint(0, 1, 0));
        fill.C = fill.T = fill.S;
        ASSERT_TRUE(tooth.contour->BuildBorderFrames(m.faces, m.vertices, fill.side, fill.directions,
                                                     fill.planes, false));
        const size_t faces = m.faces.size(), vertices = m.vertices.size();
        std::vector<int32_t> sideFaces;
        tooth.contour->BridgeSideCorners(m.faces, m.vertices, sideFaces, fill,
                                         float(std::cos(2.2689280275926285)), 1.0);
        EXPECT_EQ(m.vertices.size(), vertices + c.newVertices);
        EXPECT_EQ(m.faces.size(), faces + c.newFaces);
        EXPECT_EQ(sideFaces.size(), c.newFaces);
        ASSERT_EQ(fill.side.size(), c.sideEdges);
        ASSERT_EQ(fill.directions.size(), c.sideEdges);
        ASSERT_EQ(fill.planes.size(), c.sideEdges);
        EXPECT_EQ(uint32_t(fill.side.front().first), abc[0]);
        EXPECT_EQ(uint32_t(fill.side.back().second), abc[2]);
        for (size_t i = 0; i + 1 < fill.side.size(); ++i)
            EXPECT_EQ(fill.side[i].second, fill.side[i + 1].first);
        for (const auto& e : DirectedEdges(m.faces))
            EXPECT_EQ(e.second, 1);
    }
}

TEST(ToothClosingSide, ShortSidesNeedNothingAndAMissingPlaneFailsUntouched)
{
    Tooth tooth(0);
    WorkMesh m;
    MakeDome(m, *tooth.contour, 40, 5.0, 5.0);
    std::vector<BorderEdge> border;
    ASSERT_TRUE(tooth.contour->FindBorderLoop(m.faces, m.vertices, border, false));
    const DoublePoint P(0, 0, 3);
    std::vector<int32_t> sideFaces;
    const auto faces = m.faces.size(), vertices = m.vertices.size();

    tooth.contour->m_vPrevSideEdges.assign(border.begin(), border.begin() + 9);
    EXPECT_TRUE(tooth.contour->FillToothSide(m.faces, m.vertices, sideFaces, P, 0));
    // Twenty edges round half the dome bulge far from the plane through their ends.
    tooth.contour->m_vNextSideEdges.assign(border.begin(), border.begin() + 20);
    EXPECT_TRUE(tooth.contour->SideNeedsFilling(m.vertices, P, 1));
    EXPECT_FALSE(tooth.contour->FillToothSide(m.faces, m.vertices, sideFaces, P, 1));
    EXPECT_EQ(m.faces.size(), faces);
    EXPECT_EQ(m.vertices.size(), vertices);
    EXPECT_TRUE(sideFaces.empty());
}

TEST(ToothClosingSide, FillGrowsRowsTowardsThePlaneKeepingOrientation)
{
    Tooth tooth(0);
    WorkMesh m;
    MakeDome(m, *tooth.contour, 60, 5.0, 5.0, 0.0, 6);
    std::vector<BorderEdge> border;
    ASSERT_TRUE(tooth.contour->FindBorderLoop(m.faces, m.vertices, border, false));
    // The side: a third of the border; the plane beyond it, between this tooth and the next.
    tooth.contour->m_vNextSideEdges.assign(border.begin(), border.begin() + 20);
    DoublePoint mid = m.vertices[size_t(border[10].first)].position;
    tooth.contour->m_pNextSidePlane.reset(new DoublePlane());
    tooth.contour->m_pNextSidePlane->SetDoublePlaneFromPointAndNormal(mid * 1.1, mid * -1.0);
    const size_t vertices = m.vertices.size();
    std::vector<int32_t> sideFaces;
    ASSERT_TRUE(tooth.contour->FillToothSide(m.faces, m.vertices, sideFaces, DoublePoint(0, 0, 3), 1));
    EXPECT_GT(m.vertices.size(), vertices);
    EXPECT_FALSE(sideFaces.empty());
    for (const auto& e : DirectedEdges(m.faces))
        EXPECT_EQ(e.second, 1);
    std::vector<BorderEdge> after;
    EXPECT_TRUE(tooth.contour->FindBorderLoop(m.faces, m.vertices, after, false));
}

// A face hanging on the side by a single vertex between two of its edges, as a crown's
// clean-up can leave one where it took a strip of faces: here a needle over a base of
// 0.06 mm at the side's start, its tip 0.12 mm back along the border. Rows grown from both
// of its edges would close a pocket over it, and closing the pocket's rim, as the notches
// after the fill do, would give the base a third face.
TEST(ToothClosingSide, FillOverANeedleOfTheSideGivesNoEdgeAThirdFace)
{
    Tooth tooth(0);
    WorkMesh m;
    MakeDome(m, *tooth.contour, 60, 5.0, 5.0, 0.0, 6);
    std::vector<BorderEdge> border;
    ASSERT_TRUE(tooth.contour->FindBorderLoop(m.faces, m.vertices, border, false));
    // The dome's face on the border edge u-w split at y, 0.06 mm from u.
    const uint32_t u = uint32_t(border[0].first), w = uint32_t(border[0].second);
    const DoublePoint pu = m.vertices[u].position, pw = m.vertices[w].position;
    const DoublePoint along = (pw - pu) * (1.0 / Distance(pu, pw));
    const DoublePoint py = pu + along * 0.06;
    const uint32_t y = m.Vertex(py.x, py.y, py.z);
    bool split = false;
    for (size_t f = 0; f < m.faces.size() && !split; ++f) {
        WorkFace& face = m.faces[f];
        const uint32_t c[3] = {face.a, face.b, face.c};
        for (int k = 0; k < 3 && !split; ++k)
            if (c[k] == w && c[(k + 1) % 3] == u) {
                const uint32_t o = c[(k + 2) % 3];
                face.a = w;
                face.b = y;
                face.c = o;
                m.Face(y, u, o);
                split = true;
            }
    }
    ASSERT_TRUE(split);
    const DoublePoint tip = pu - along * 0.12 + DoublePoint(0, 0, 0.05);
    m.Face(u, y, m.Vertex(tip.x, tip.y, tip.z));
    for (uint32_t f = 0; f < m.faces.size(); ++f)
        tooth.contour->UpdateFaceNormal(m.faces, m.vertices, f);
    // The side: 22 edges from u, the needle's two first; the plane beyond their middle.
    ASSERT_TRUE(tooth.contour->FindBorderLoop(m.faces, m.vertices, border, false));
    const auto start = std::find_if(border.begin(), border.end(),
                                    [u](const BorderEdge& e) { return uint32_t(e.first) == u; });
    ASSERT_NE(start, border.end());
    std::rotate(border.begin(), start, border.end());
    ASSERT_EQ(uint32_t(border[1].second), y);
    tooth.contour->m_vNextSideEdges.assign(border.begin(), border.begin() + 22);
    const DoublePoint mid = m.vertices[size_t(border[11].first)].position;
    tooth.contour->m_pNextSidePlane.reset(new DoublePlane());
    tooth.contour->m_pNextSidePlane->SetDoublePlaneFromPointAndNormal(mid * 1.1, mid * -1.0);

    const size_t vertices = m.vertices.size();
    std::vector<int32_t> sideFaces;
    ASSERT_TRUE(tooth.contour->FillToothSide(m.faces, m.vertices, sideFaces, DoublePoint(0, 0, 3), 1));
    EXPECT_GT(m.vertices.size(), vertices);
    tooth.contour->CloseBorderNotches(m.faces, m.vertices, sideFaces, float(std::cos(2.7925244444444446)));
    std::map<std::pair<uint32_t, uint32_t>, int> undirected;
    for (const auto& e : DirectedEdges(m.faces)) {
        EXPECT_EQ(e.second, 1) << e.first.first << "-" << e.first.second;
        undirected[{std::min(e.first.first, e.first.second), std::max(e.first.first, e.first.second)}] +=
            e.second;
    }
    for (const auto& e : undirected)
        EXPECT_LE(e.second, 2) << "edge " << e.first.first << "-" << e.first.second;
    std::vector<BorderEdge> after;
    EXPECT_TRUE(tooth.contour->FindBorderLoop(m.faces, m.vertices, after, false));
}

} // namespace
