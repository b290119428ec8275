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
#include "geometry/scenefiles.h"
#include "history/historymanager.h"
#include "math/geometryobjectpoint.h"
#include "support/referenceraycast.h"
#include "support/scenewithparts.h"
#include "support/testutil.h"

using Mivo::Geometry::GeometryObject;
using Mivo::Math::GeometryObjectPoint;
using Mivo::Math::Matrix;
using Mivo::Math::Point;

namespace {

using namespace ReferenceRayCast;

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
    TestUtil::SceneWithParts scene(nullptr);
    ASSERT_TRUE(scene.Files().ImportJawModel(TestUtil::DataPath("sample_upper_10k.stl").toStdWString(),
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
