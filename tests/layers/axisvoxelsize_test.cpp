/*
 * Checks that GetAxisVoxelSize only reorders the x, y, z sizes: axis 1 gives x, z, y, axis 2 gives
 * y, z, x, and 0 or an unknown axis such as 3 or -1 keeps x, y, z.
 */
#include "layers/axisvoxelsize.h"

#include <gtest/gtest.h>

TEST(AxisVoxelSize, OrderFollowsTheViewAxis)
{
    const float sizes[3] = {0.1f, 0.2f, 0.3f}; // x, y, z
    const struct
    {
        int32_t axis;
        float expected[3];
    } cases[] = {
        {0, {0.1f, 0.2f, 0.3f}}, {1, {0.1f, 0.3f, 0.2f}},  {2, {0.2f, 0.3f, 0.1f}},
        {3, {0.1f, 0.2f, 0.3f}}, {-1, {0.1f, 0.2f, 0.3f}},
    };
    for (const auto& c : cases) {
        float a = 0, b = 0, d = 0;
        Mivo::Layers::GetAxisVoxelSize(sizes, c.axis, &a, &b, &d);
        EXPECT_EQ(a, c.expected[0]) << c.axis;
        EXPECT_EQ(b, c.expected[1]) << c.axis;
        EXPECT_EQ(d, c.expected[2]) << c.axis;
    }
}
