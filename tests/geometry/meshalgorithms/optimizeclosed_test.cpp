// Triangle reduction on closed height-field solids like the drill guide's: thin walls
// where both sides lie within a collapse of each other must not be pinched together.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "geometry/geometryjob/zbuffer.h"
#include "geometry/geometryobject.h"
#include "meshfixtures.h"

using Mivo::Geometry::GeometryObject;
using Mivo::Geometry::ZBuffer;
using namespace MeshFixtures;

namespace {

// A solid over columns x rows cells of 0.1 mm from low(x, y) to high(x, y); cells where
// high <= low stay empty.
std::unique_ptr<GeometryObject> HeightFieldSolid(int32_t columns, int32_t rows,
                                                 const std::function<float(int, int)>& low,
                                                 const std::function<float(int, int)>& high)
{
    ZBuffer top, bottom;
    top.SetLimits(100.0f, -100.0f);
    bottom.SetLimits(-100.0f, 100.0f);
    if (!top.Create(columns, rows, false) || !bottom.Create(columns, rows, false))
        return nullptr;
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            const float l = low(x, y), h = high(x, y);
            if (h > l) {
                bottom.At(x, y) = l;
                top.At(x, y) = h;
            }
        }
    }
    return std::unique_ptr<GeometryObject>(
        GeometryObject::CreateObjectFromZTopAndBottomZBuffers(top, bottom, 0.1f, 0.1f, 0.1f, nullptr));
}

// Tooth-like bumps on a 2 mm wide arch band.
float Bumps(int x, int y)
{
    return 5.0f + 1.5f * std::sin(x * 0.21f) * std::cos(y * 0.17f) + 0.4f * std::sin(x * 0.9f + y * 0.5f);
}

} // namespace

TEST(MeshOptimize, ThinHeightFieldSolidsStayClosed)
{
    struct Case
    {
        std::string name;
        int columns, rows;
        std::function<float(int, int)> low, high;
    };
    const std::vector<Case> cases = {
        // A shell following the bumps, from 1 mm thick down to two layers of cells.
        {"thinning shell", 120, 60, [](int x, int y) { return Bumps(x, y) - (0.2f + 0.8f * float(x % 40) / 40.0f); },
         [](int x, int y) { return Bumps(x, y); }},
        // A flat block with fins one and two cells wide standing on it.
        {"fins", 80, 60, [](int, int) { return 0.0f; },
         [](int x, int) { return (x % 10 == 3 || x % 20 == 7 || x % 20 == 8) ? 2.0f : 0.5f; }},
        // Two layers of cells throughout, with steps of one cell.
        {"stepped sheet", 90, 70, [](int x, int y) { return 0.1f * float((x / 7 + y / 5) % 4); },
         [](int x, int y) { return 0.1f * float((x / 7 + y / 5) % 4) + 0.2f; }},
    };
    const struct
    {
        float length, angle;
    } settings[] = {{0.15f, 3.0f}, {0.3f, 5.0f}};
    for (const Case& c : cases) {
        for (const auto& s : settings) {
            SCOPED_TRACE(c.name + " at " + std::to_string(s.length));
            auto solid = HeightFieldSolid(c.columns, c.rows, c.low, c.high);
            ASSERT_TRUE(solid);
            ASSERT_TRUE(IsClosedAndOriented(*solid));
            const uint32_t before = solid->GetFaceCount();
            const double volume = SignedVolume(*solid);
            solid->OptimizeTriangles(s.length, s.angle, nullptr);
            EXPECT_LT(solid->GetFaceCount(), before * 3 / 4);
            EXPECT_GT(solid->GetFaceCount(), 0u);
            EXPECT_TRUE(IsClosedAndOriented(*solid));
            EXPECT_TRUE(solid->CheckMeshEdges(false));
            // Thin sheets lose volume to the midpoint collapses, but nothing turns inside out.
            EXPECT_GT(SignedVolume(*solid) / volume, 0.5);
            EXPECT_LT(SignedVolume(*solid) / volume, 1.05);
        }
    }
}
