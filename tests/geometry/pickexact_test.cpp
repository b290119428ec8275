// Picking on an imported jaw gives the nearest hit of the view line, as an exact ray cast
// over the same triangles finds it: a median-split box tree of its own and a
// Moller-Trumbore test in double precision, independent of the pick's search.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include <vector>

#include "geometry/face.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/importers/meshimportsettings.h"
#include "history/historymanager.h"
#include "math/geometryobjectpoint.h"
#include "support/testutil.h"

using Mivo::Geometry::GeometryObject;
using Mivo::Math::GeometryObjectPoint;
using Mivo::Math::Matrix;
using Mivo::Math::Point;

namespace {

struct RefRay
{
    double o[3];
    double d[3];
};

struct RefTriangle
{
    double a[3], b[3], c[3];
    double low[3], high[3], centre[3];
    uint32_t face;
};

// The parameter along the ray where it meets the triangle's plane inside the triangle.
bool RefIntersect(const RefRay& r, const RefTriangle& tri, double& t)
{
    double e1[3], e2[3], s[3];
    for (int k = 0; k < 3; ++k) {
        e1[k] = tri.b[k] - tri.a[k];
        e2[k] = tri.c[k] - tri.a[k];
        s[k] = r.o[k] - tri.a[k];
    }
    const double p[3] = {r.d[1] * e2[2] - r.d[2] * e2[1], r.d[2] * e2[0] - r.d[0] * e2[2],
                         r.d[0] * e2[1] - r.d[1] * e2[0]};
    const double det = e1[0] * p[0] + e1[1] * p[1] + e1[2] * p[2];
    if (det == 0.0)
        return false;
    const double u = (s[0] * p[0] + s[1] * p[1] + s[2] * p[2]) / det;
    if (u < 0.0 || u > 1.0)
        return false;
    const double q[3] = {s[1] * e1[2] - s[2] * e1[1], s[2] * e1[0] - s[0] * e1[2], s[0] * e1[1] - s[1] * e1[0]};
    const double v = (r.d[0] * q[0] + r.d[1] * q[1] + r.d[2] * q[2]) / det;
    if (v < 0.0 || u + v > 1.0)
        return false;
    t = (e2[0] * q[0] + e2[1] * q[1] + e2[2] * q[2]) / det;
    return true;
}

// Where the ray meets the triangle's plane, inside or not.
double RefPlaneHit(const RefRay& r, const RefTriangle& tri)
{
    double e1[3], e2[3];
    for (int k = 0; k < 3; ++k) {
        e1[k] = tri.b[k] - tri.a[k];
        e2[k] = tri.c[k] - tri.a[k];
    }
    const double n[3] = {e1[1] * e2[2] - e1[2] * e2[1], e1[2] * e2[0] - e1[0] * e2[2], e1[0] * e2[1] - e1[1] * e2[0]};
    double num = 0.0, den = 0.0;
    for (int k = 0; k < 3; ++k) {
        num += n[k] * (tri.a[k] - r.o[k]);
        den += n[k] * r.d[k];
    }
    return num / den;
}

// A box tree split at the median of the longest axis of the centres, walked whole.
class RefTree
{
public:
    explicit RefTree(std::vector<RefTriangle> all) : tris(std::move(all)) { Build(0, tris.size()); }

    // The nearest hit with t at least minT (the part of the line in front of the eye).
    bool Nearest(const RefRay& r, double minT, double& bestT, uint32_t& bestFace) const
    {
        bestT = std::numeric_limits<double>::infinity();
        bool found = false;
        Walk(0, r, minT, bestT, bestFace, found);
        return found;
    }

    const RefTriangle& Triangle(uint32_t face) const { return *byFace.at(face); }

    void Index()
    {
        for (const RefTriangle& t : tris) {
            if (byFace.size() <= t.face)
                byFace.resize(t.face + 1, nullptr);
            byFace[t.face] = &t;
        }
    }

private:
    struct Node
    {
        double low[3], high[3];
        size_t begin, end;
        int left = -1, right = -1;
    };

    int Build(size_t begin, size_t end)
    {
        Node node;
        node.begin = begin;
        node.end = end;
        for (int k = 0; k < 3; ++k) {
            node.low[k] = std::numeric_limits<double>::infinity();
            node.high[k] = -node.low[k];
        }
        double cLow[3] = {1e300, 1e300, 1e300}, cHigh[3] = {-1e300, -1e300, -1e300};
        for (size_t i = begin; i < end; ++i)
            for (int k = 0; k < 3; ++k) {
                node.low[k] = std::min(node.low[k], tris[i].low[k]);
                node.high[k] = std::max(node.high[k], tris[i].high[k]);
                cLow[k] = std::min(cLow[k], tris[i].centre[k]);
                cHigh[k] = std::max(cHigh[k], tris[i].centre[k]);
            }
        const int self = int(nodes.size());
        nodes.push_back(node);
        if (end - begin > 4) {
            int axis = 0;
            for (int k = 1; k < 3; ++k)
                if (cHigh[k] - cLow[k] > cHigh[axis] - cLow[axis])
                    axis = k;
            const size_t middle = begin + (end - begin) / 2;
            std::nth_element(tris.begin() + long(begin), tris.begin() + long(middle), tris.begin() + long(end),
                             [axis](const RefTriangle& a, const RefTriangle& b) {
                                 return a.centre[axis] < b.centre[axis];
                             });
            const int l = Build(begin, middle);
            const int r = Build(middle, end);
            nodes[size_t(self)].left = l;
            nodes[size_t(self)].right = r;
        }
        return self;
    }

    static bool BoxMet(const Node& n, const RefRay& r, double minT, double maxT)
    {
        double enter = minT, leave = maxT;
        for (int k = 0; k < 3; ++k) {
            const double pad = 1e-6 * (1.0 + std::fabs(n.low[k]) + std::fabs(n.high[k]));
            if (r.d[k] == 0.0) {
                if (r.o[k] < n.low[k] - pad || r.o[k] > n.high[k] + pad)
                    return false;
                continue;
            }
            double a = (n.low[k] - pad - r.o[k]) / r.d[k], b = (n.high[k] + pad - r.o[k]) / r.d[k];
            if (a > b)
                std::swap(a, b);
            enter = std::max(enter, a);
            leave = std::min(leave, b);
        }
        return enter <= leave;
    }

    void Walk(int index, const RefRay& r, double minT, double& bestT, uint32_t& bestFace, bool& found) const
    {
        const Node& n = nodes[size_t(index)];
        if (!BoxMet(n, r, minT, bestT))
            return;
        if (n.left < 0) {
            for (size_t i = n.begin; i < n.end; ++i) {
                double t;
                if (!RefIntersect(r, tris[i], t) || t < minT)
                    continue;
                if (!found || t < bestT || (t == bestT && tris[i].face < bestFace)) {
                    bestT = t;
                    bestFace = tris[i].face;
                    found = true;
                }
            }
            return;
        }
        Walk(n.left, r, minT, bestT, bestFace, found);
        Walk(n.right, r, minT, bestT, bestFace, found);
    }

    std::vector<RefTriangle> tris;
    std::vector<Node> nodes;
    std::vector<const RefTriangle*> byFace;
};

// The view line through (x, y) in the mesh's own coordinates: unprojected at depth 0
// and 1 of the frame.
bool RefLine(const Matrix& frame, float x, float y, RefRay& r)
{
    Matrix inverse = frame;
    if (!inverse.Invert())
        return false;
    const double* m = inverse.m;
    double p[2][3];
    for (int end = 0; end < 2; ++end) {
        const double h[4] = {double(x), double(y), double(end), 1.0};
        double out[4];
        for (int row = 0; row < 4; ++row)
            out[row] = m[row] * h[0] + m[4 + row] * h[1] + m[8 + row] * h[2] + m[12 + row] * h[3];
        for (int k = 0; k < 3; ++k)
            p[end][k] = out[k] / out[3];
    }
    for (int k = 0; k < 3; ++k) {
        r.o[k] = p[0][k];
        r.d[k] = p[1][k] - p[0][k];
    }
    return true;
}

// A perspective frustum with its eye 120 mm in front of the jaw.
Matrix PerspectiveView()
{
    const double n = 20.0, f = 400.0, r = 8.0, t = 6.0;
    double e[16] = {n / r, 0, 0, 0, 0, n / t, 0, 0, 0, 0, -(f + n) / (f - n), -1, 0, 0, -2 * f * n / (f - n), 0};
    Matrix m(e);
    m.Translate(0.0f, 0.0f, -120.0f);
    m.RotateX(-50.0f);
    return m;
}

Matrix TiltedView()
{
    Matrix view;
    view.RotateX(-60.0f);
    view.RotateY(12.0f);
    return view;
}

TEST(PickExact, ImportedJawAnswersAsTheExactRayCastOnEveryMove)
{
    Mivo::History::HistoryManager::Instance().Clear();
    Mivo::Geometry::Geometry scene(nullptr);
    ASSERT_TRUE(scene.ImportJawModel(TestUtil::DataPath("sample_upper_10k.stl").toStdWString(),
                                     Mivo::Geometry::Importers::MeshImportSettings(), nullptr, true, true));
    GeometryObject* jaw = scene.GetGeometryObjectOfType(0);
    ASSERT_NE(jaw, nullptr);
    // A placed jaw, as after the user moved it.
    Matrix placement = jaw->GetCurrentMatrix();
    placement.Translate(4.0f, -3.0f, 2.0f);
    placement.RotateZ(10.0f);
    jaw->SetMatrix(placement);

    std::vector<RefTriangle> tris;
    for (uint32_t i = 0; i < jaw->GetFaceCount(); ++i) {
        const auto& f = jaw->GetFaces()[i];
        RefTriangle t;
        t.face = i;
        const Point* p[3] = {&jaw->GetVertices()[f.a].position, &jaw->GetVertices()[f.b].position,
                             &jaw->GetVertices()[f.c].position};
        double* out[3] = {t.a, t.b, t.c};
        for (int c = 0; c < 3; ++c) {
            out[c][0] = p[c]->x, out[c][1] = p[c]->y, out[c][2] = p[c]->z;
        }
        for (int k = 0; k < 3; ++k) {
            t.low[k] = std::min({t.a[k], t.b[k], t.c[k]});
            t.high[k] = std::max({t.a[k], t.b[k], t.c[k]});
            t.centre[k] = 0.5 * (t.low[k] + t.high[k]);
        }
        tris.push_back(t);
    }
    RefTree reference(tris);
    reference.Index();

    struct ViewCase
    {
        const char* name;
        Matrix view;
        bool perspective;
    };
    const ViewCase views[] = {{"tilted", TiltedView(), false},
                              {"straight down", Matrix(), false},
                              {"perspective", PerspectiveView(), true}};
    std::mt19937 random(139);
    for (const ViewCase& v : views) {
        SCOPED_TRACE(v.name);
        Matrix frame = v.view;
        frame.Multiply(jaw->GetCurrentMatrix());
        float low[2] = {1e30f, 1e30f}, high[2] = {-1e30f, -1e30f};
        for (uint32_t i = 0; i < jaw->GetVertexCount(); ++i) {
            const Point p = jaw->GetVertices()[i].position.Transform(frame);
            low[0] = std::min(low[0], p.x), low[1] = std::min(low[1], p.y);
            high[0] = std::max(high[0], p.x), high[1] = std::max(high[1], p.y);
        }
        std::uniform_real_distribution<float> unit(0.0f, 1.0f);
        int hits = 0, differ = 0;
        for (int move = 0; move < 1000; ++move) {
            const float x = low[0] + unit(random) * (high[0] - low[0]);
            const float y = low[1] + unit(random) * (high[1] - low[1]);
            RefRay ray;
            ASSERT_TRUE(RefLine(frame, x, y, ray));
            // Under a perspective only the part of the line in front of the eye counts;
            // the eye is where w vanishes, at t = -w0 / (w1 - w0) along the line.
            double minT = -std::numeric_limits<double>::infinity();
            if (v.perspective) {
                const double* m = frame.m;
                const double w0 = m[3] * ray.o[0] + m[7] * ray.o[1] + m[11] * ray.o[2] + m[15];
                const double w1 = w0 + m[3] * ray.d[0] + m[7] * ray.d[1] + m[11] * ray.d[2];
                minT = -w0 / (w1 - w0);
            }
            double refT = 0.0;
            uint32_t refFace = 0;
            const bool refHit = reference.Nearest(ray, minT, refT, refFace);

            float depth = 1e30f;
            GeometryObjectPoint hit;
            const bool found = jaw->PickPoint(x, y, &depth, v.view, hit, nullptr);
            const double length = std::sqrt(ray.d[0] * ray.d[0] + ray.d[1] * ray.d[1] + ray.d[2] * ray.d[2]);
            bool same = found == refHit;
            if (same && found && hit.faceIndex != refFace) {
                // Another face at the same distance (within 1e-6 mm) is a tie, not a fault.
                const RefTriangle& other = reference.Triangle(hit.faceIndex);
                same = std::fabs(RefPlaneHit(ray, other) - refT) * length <= 1e-6;
            }
            if (same && found) {
                ++hits;
                double q[3];
                for (int k = 0; k < 3; ++k)
                    q[k] = ray.o[k] + refT * ray.d[k];
                const double apart = std::sqrt((q[0] - hit.point.x) * (q[0] - hit.point.x) +
                                               (q[1] - hit.point.y) * (q[1] - hit.point.y) +
                                               (q[2] - hit.point.z) * (q[2] - hit.point.z));
                EXPECT_LT(apart, 1e-4) << "move " << move;
                const Point onScreen = Point(float(q[0]), float(q[1]), float(q[2])).Transform(frame);
                EXPECT_NEAR(depth, onScreen.z, 1e-4 * (1.0 + std::fabs(onScreen.z))) << "move " << move;
            }
            if (!same) {
                ++differ;
                ADD_FAILURE() << "move " << move << " at (" << x << ", " << y << "): pick " << found << " face "
                              << hit.faceIndex << ", ray cast " << refHit << " face " << refFace;
            }
        }
        EXPECT_EQ(differ, 0);
        // Most moves meet the jaw; a run of misses would compare nothing.
        EXPECT_GT(hits, 300);
    }
    Mivo::History::HistoryManager::Instance().Clear();
}

} // namespace
