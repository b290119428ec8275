#include "math/planeclippercornergrid.h"

#include <algorithm>
#include <cmath>

namespace Mivo {
namespace Math {

namespace {

// Cells in each direction: about one corner per cell.
int GridSide(size_t count)
{
    return std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count)))));
}

int ClampCell(double value, double minimum, double size, int cells)
{
    const double cell = std::floor((value - minimum) / size);
    if (!(cell > 0.0))
        return 0;
    if (cell >= static_cast<double>(cells - 1))
        return cells - 1;
    return static_cast<int>(cell);
}

} // namespace

PlaneClipperCornerGrid::PlaneClipperCornerGrid(const std::vector<Point>& positions, const Vector& n)
{
    // Two directions across the plane: perpendicular to n and to each other.
    const double nx = n.x;
    const double ny = n.y;
    const double nz = n.z;
    double ax = 1.0, ay = 0.0, az = 0.0;
    if (std::fabs(ny) < std::fabs(nx) && std::fabs(ny) <= std::fabs(nz)) {
        ax = 0.0;
        ay = 1.0;
    } else if (std::fabs(nz) < std::fabs(nx)) {
        ax = 0.0;
        az = 1.0;
    }
    double e1x = ny * az - nz * ay;
    double e1y = nz * ax - nx * az;
    double e1z = nx * ay - ny * ax;
    const double e1Length = std::sqrt(e1x * e1x + e1y * e1y + e1z * e1z);
    if (e1Length > 0.0) {
        e1x /= e1Length;
        e1y /= e1Length;
        e1z /= e1Length;
    } else {
        // No usable normal: any two axes still bin the corners.
        e1x = 1.0;
        e1y = 0.0;
        e1z = 0.0;
    }
    double e2x = ny * e1z - nz * e1y;
    double e2y = nz * e1x - nx * e1z;
    double e2z = nx * e1y - ny * e1x;
    if (!(e1Length > 0.0)) {
        e2x = 0.0;
        e2y = 1.0;
        e2z = 0.0;
    }

    const size_t count = positions.size();
    u.resize(count);
    v.resize(count);
    alive.assign(count, 1);
    double maxU = 0.0;
    double maxV = 0.0;
    bool any = false;
    for (size_t i = 0; i < count; ++i) {
        const Point& p = positions[i];
        u[i] = e1x * p.x + e1y * p.y + e1z * p.z;
        v[i] = e2x * p.x + e2y * p.y + e2z * p.z;
        if (!std::isfinite(u[i]) || !std::isfinite(v[i]))
            continue;
        if (!any) {
            minU = maxU = u[i];
            minV = maxV = v[i];
            any = true;
        } else {
            minU = std::min(minU, u[i]);
            maxU = std::max(maxU, u[i]);
            minV = std::min(minV, v[i]);
            maxV = std::max(maxV, v[i]);
        }
    }

    columns = rows = GridSide(count);
    cellU = (maxU - minU) / columns;
    cellV = (maxV - minV) / rows;
    if (!(cellU > 0.0))
        cellU = 1.0;
    if (!(cellV > 0.0))
        cellV = 1.0;
    // The side planes of an ear pass through corners shifted by n in single precision, so
    // they lean by up to a few float roundings; the margin covers that lean for corners
    // off the plane as well, and is still far below a cell.
    const double extent = std::max({maxU - minU, maxV - minV, std::fabs(minU), std::fabs(minV), 1.0});
    margin = extent * 1e-5;

    const size_t cells = static_cast<size_t>(columns) * static_cast<size_t>(rows);
    std::vector<int32_t> cellOf(count, -1);
    cellStart.assign(cells + 1, 0);
    for (size_t i = 0; i < count; ++i) {
        if (!std::isfinite(u[i]) || !std::isfinite(v[i])) {
            unbinned.push_back(static_cast<int32_t>(i));
            continue;
        }
        const size_t cell = static_cast<size_t>(CellV(v[i])) * static_cast<size_t>(columns) +
                            static_cast<size_t>(CellU(u[i]));
        cellOf[i] = static_cast<int32_t>(cell);
        ++cellStart[cell + 1];
    }
    for (size_t c = 0; c < cells; ++c)
        cellStart[c + 1] += cellStart[c];
    cellCorners.assign(static_cast<size_t>(cellStart[cells]), 0);
    std::vector<int32_t> fill(cellStart.begin(), cellStart.end() - 1);
    for (size_t i = 0; i < count; ++i) {
        if (cellOf[i] >= 0)
            cellCorners[static_cast<size_t>(fill[static_cast<size_t>(cellOf[i])]++)] =
                static_cast<int32_t>(i);
    }
}

double PlaneClipperCornerGrid::Min3(const std::vector<double>& x, int32_t a, int32_t b, int32_t c)
{
    const double xa = x[static_cast<size_t>(a)];
    const double xb = x[static_cast<size_t>(b)];
    const double xc = x[static_cast<size_t>(c)];
    // A NaN anywhere makes the result NaN, which the caller treats as "no rectangle".
    if (std::isnan(xa) || std::isnan(xb) || std::isnan(xc))
        return std::nan("");
    return std::min({xa, xb, xc});
}

double PlaneClipperCornerGrid::Max3(const std::vector<double>& x, int32_t a, int32_t b, int32_t c)
{
    const double xa = x[static_cast<size_t>(a)];
    const double xb = x[static_cast<size_t>(b)];
    const double xc = x[static_cast<size_t>(c)];
    if (std::isnan(xa) || std::isnan(xb) || std::isnan(xc))
        return std::nan("");
    return std::max({xa, xb, xc});
}

bool PlaneClipperCornerGrid::RowSpan(int32_t a, int32_t b, int32_t c, int row, double& loU, double& hiU) const
{
    // The band of the row; the first and the last row reach out to everything their
    // cells take in.
    const double bandLo = row == 0 ? -HUGE_VAL : minV + row * cellV - margin;
    const double bandHi = row == rows - 1 ? HUGE_VAL : minV + (row + 1) * cellV + margin;
    const int32_t corners[3] = {a, b, c};
    loU = HUGE_VAL;
    hiU = -HUGE_VAL;
    for (int i = 0; i < 3; ++i) {
        const double ui = u[static_cast<size_t>(corners[i])];
        const double vi = v[static_cast<size_t>(corners[i])];
        if (vi >= bandLo && vi <= bandHi) {
            loU = std::min(loU, ui);
            hiU = std::max(hiU, ui);
        }
        const double uj = u[static_cast<size_t>(corners[(i + 1) % 3])];
        const double vj = v[static_cast<size_t>(corners[(i + 1) % 3])];
        for (const double edge : {bandLo, bandHi}) {
            if ((vi < edge && vj > edge) || (vi > edge && vj < edge)) {
                const double crossing = ui + (edge - vi) / (vj - vi) * (uj - ui);
                loU = std::min(loU, crossing);
                hiU = std::max(hiU, crossing);
            }
        }
    }
    return loU <= hiU;
}

int PlaneClipperCornerGrid::CellU(double value) const
{
    return ClampCell(value, minU, cellU, columns);
}

int PlaneClipperCornerGrid::CellV(double value) const
{
    return ClampCell(value, minV, cellV, rows);
}

} // namespace Math
} // namespace Mivo
