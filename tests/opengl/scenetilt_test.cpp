// The views turn the front and oblique directions by the scene's stored tilt while the
// scene shows its volume with the tilt flag set.
#include "components/views/glwidget.h"
#include "geometry/geometry.h"
#include "math/matrix.h"
#include "opengl/scenequeries.h"
#include "support/scenewithparts.h"

#include <gtest/gtest.h>

#include <cmath>

using Mivo::Components::GLWidget;
using Mivo::Geometry::Geometry;
using Mivo::Math::Matrix;

namespace {

TEST(SceneTilt, StoredTiltTurnsTheFrontAndObliqueViewsOnly)
{
    TestUtil::SceneWithParts scene(nullptr);
    scene.tiltAngle = 12;
    EXPECT_EQ(scene.GetTiltAngle(), 12);
    // The tilt counts only with both the volume shown and the tilt flag set.
    for (int bits = 0; bits < 4; ++bits) {
        scene.volumeVisible = (bits & 1) ? 1 : 0;
        scene.GetParameters().tiltFlag = (bits & 2) != 0;
        EXPECT_EQ(Mivo::OpenGL::GetSceneTilt(&scene), bits == 3 ? 12.0f : 0.0f) << bits;
    }
    EXPECT_EQ(Mivo::OpenGL::GetSceneTilt(nullptr), 0.0f);

    const float tilt = Mivo::OpenGL::GetSceneTilt(&scene);
    for (int direction = 0; direction <= 6; ++direction) {
        Matrix plain, tilted;
        ASSERT_TRUE(GLWidget::ComputeDirectionTurns(direction, 0.0f, 0.0f, &plain, nullptr, nullptr));
        ASSERT_TRUE(GLWidget::ComputeDirectionTurns(direction, tilt, 0.0f, &tilted, nullptr, nullptr));
        double difference = 0;
        for (int i = 0; i < 16; ++i)
            difference += std::fabs(plain[i] - tilted[i]);
        EXPECT_EQ(difference > 1e-3, direction == 0 || direction == 6) << direction;
        if (direction == 0 || direction == 6) {
            // The tilt turns first, about x.
            Matrix expected;
            expected.RotateX(-12.0f);
            expected.Multiply(plain);
            for (int i = 0; i < 16; ++i)
                EXPECT_NEAR(tilted[i], expected[i], 1e-9) << direction;
        }
    }
}

} // namespace
