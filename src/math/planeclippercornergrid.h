#pragma once

#include "math/point.h"
#include "math/vector.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace Mivo {
namespace Math {

// The corners of one contour that the ear clipping fills, binned in a uniform grid over
// their projection on the cut plane. Whether a corner lies inside a candidate ear is a
// question about the prism of the ear along n, so only corners whose projection falls in
// the ear's bounding rectangle can answer yes; the grid hands out just those, which keeps
// the fill of contours with tens of thousands of corners from scanning the whole contour
// for every ear.
class PlaneClipperCornerGrid
{
public:
    // positions[i] is the position of corner i of the contour; n is the plane's unit normal.
    PlaneClipperCornerGrid(const std::vector<Point>& positions, const Vector& n);

    // The corner is no longer part of the contour.
    void Remove(int32_t corner) { alive[static_cast<size_t>(corner)] = 0; }

    // Calls test(corner) for every live corner that may lie inside the triangle of the
    // three given corners (their own entries included), until a call returns true; the
    // result is then true.
    template <class Test> bool AnyNear(int32_t a, int32_t b, int32_t c, Test test) const
    {
        const double loU = Min3(u, a, b, c) - margin;
        const double hiU = Max3(u, a, b, c) + margin;
        const double loV = Min3(v, a, b, c) - margin;
        const double hiV = Max3(v, a, b, c) + margin;
        if (!std::isfinite(loU) || !std::isfinite(hiU) || !std::isfinite(loV) || !std::isfinite(hiV)) {
            // A corner without a finite projection: every corner is a candidate.
            for (size_t i = 0; i < alive.size(); ++i) {
                if (alive[i] && test(static_cast<int32_t>(i)))
                    return true;
            }
            return false;
        }
        const int r0 = CellV(loV);
        const int r1 = CellV(hiV);
        for (int row = r0; row <= r1; ++row) {
            // Only the cells the triangle itself crosses in this row: a long thin ear
            // would otherwise sweep its whole bounding rectangle.
            double rowLoU = 0.0;
            double rowHiU = 0.0;
            if (!RowSpan(a, b, c, row, rowLoU, rowHiU))
                continue;
            const int c0 = CellU(rowLoU - margin);
            const int c1 = CellU(rowHiU + margin);
            for (int column = c0; column <= c1; ++column) {
                const size_t cell =
                    static_cast<size_t>(row) * static_cast<size_t>(columns) + static_cast<size_t>(column);
                for (int32_t k = cellStart[cell]; k < cellStart[cell + 1]; ++k) {
                    const int32_t corner = cellCorners[static_cast<size_t>(k)];
                    if (alive[static_cast<size_t>(corner)] && test(corner))
                        return true;
                }
            }
        }
        // Corners that could not be binned lie anywhere as far as the grid knows.
        for (int32_t corner : unbinned) {
            if (alive[static_cast<size_t>(corner)] && test(corner))
                return true;
        }
        return false;
    }

private:
    static double Min3(const std::vector<double>& x, int32_t a, int32_t b, int32_t c);
    static double Max3(const std::vector<double>& x, int32_t a, int32_t b, int32_t c);
    int CellU(double value) const;
    // The extent in u of the triangle within the band of the row (widened by the margin);
    // false when the triangle misses the band.
    bool RowSpan(int32_t a, int32_t b, int32_t c, int row, double& loU, double& hiU) const;
    int CellV(double value) const;

    std::vector<double> u;
    std::vector<double> v;
    std::vector<char> alive;
    std::vector<int32_t> cellStart;
    std::vector<int32_t> cellCorners;
    std::vector<int32_t> unbinned;
    double minU = 0.0;
    double minV = 0.0;
    double cellU = 1.0;
    double cellV = 1.0;
    double margin = 0.0;
    int columns = 1;
    int rows = 1;
};

} // namespace Math
} // namespace Mivo
