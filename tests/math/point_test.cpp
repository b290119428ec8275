#include "math/doublepoint.h"
#include "math/geometryobjectpoint.h"
#include "math/point.h"
#include "math/vector.h"
#include "math/volumepoint.h"

#include <QMetaType>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

using Mivo::Math::DoublePoint;
using Mivo::Math::GeometryObjectPoint;
using Mivo::Math::Point;
using Mivo::Math::Vector;
using Mivo::Math::VolumePoint;

TEST(PointTest, PlaceholderBuilds)
{
    Point p(1, 2, 3);
    Vector v = p;
    EXPECT_EQ(v, p);
}
