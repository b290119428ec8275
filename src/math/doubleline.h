#pragma once

#include "math/doublepoint.h"

namespace Mivo {
namespace Math {

// A line through origin along direction (not normalised).
class DoubleLine
{
public:
    DoubleLine() = default;

    // Origin and direction (0, 0, 0).
    void InitDoubleLine();
    // origin = q, direction = p - q.
    void SetDoubleLineFromPoints(const DoublePoint& p, const DoublePoint& q);

    DoublePoint origin;
    DoublePoint direction;
};

void InitDoubleLine(DoubleLine& line);
void SetDoubleLineFromPoints(DoubleLine& line, const DoublePoint& p, const DoublePoint& q);

// |direction x (p - origin)| / |direction|.
double GetDoubleLinePointDistance(const DoubleLine& line, const DoublePoint& p);
// Closest points c1 on l1 and c2 on l2 with their line parameters s and t. False, with
// nothing written, when the lines are (nearly) parallel.
bool GetDoubleLinesClosestPoints(const DoubleLine& l1, const DoubleLine& l2, DoublePoint& c1, DoublePoint& c2,
                                 double& s, double& t);
// 0 for parallel lines, 1 when the closest points are not nearer than limit, 2 when they
// are (mid is then their middle; otherwise mid is (0, 0, 0)).
int IntersectDoubleLines(const DoubleLine& l1, const DoubleLine& l2, DoublePoint& mid, double& s, double& t,
                         double limit);

} // namespace Math
} // namespace Mivo
