// The panoramic image of the current jaw's curve: the volume cut along the curve and
// unrolled flat, each column the line of voxels across the jaw plane at one point of the
// curve. The walk along the curve is the one the cross-section slices take, so that a
// slice and the column at its place show the same voxels.
#include "layers/layercontainer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "images/pixelbuffer.h"
#include "layers/curvewalk.h"

namespace Mivo {
namespace Layers {

namespace {

using Math::Point;
using Math::Vector;

// The walked curve as a polyline of its samples with their arc lengths, and the jaw plane
// it lies in.
struct PanoramicPath
{
    std::vector<Point> samples;
    std::vector<float> arcs;
    Vector unitN;
    // How far the cross-sections stand above the jaw plane through the origin.
    float height = 0.0f;

    float Length() const { return arcs.empty() ? 0.0f : arcs.back(); }

    // The point at arc length s (within 0 ... Length) and the curve's direction there, the
    // way the cross-sections place theirs: along the straight piece between two samples.
    void At(float s, Point& point, Vector& tangent) const
    {
        size_t i = size_t(std::upper_bound(arcs.begin(), arcs.end(), s) - arcs.begin());
        i = std::min(std::max<size_t>(i, 1), samples.size() - 1) - 1;
        tangent = CurveWalk::Unit(Vector(samples[i + 1] - samples[i]));
        point = samples[i] + tangent * (s - arcs[i]);
    }
};

// False without a curve of two distinct points or when the jaw plane has no normal.
bool WalkPanoramicPath(LayerContainer& volume, bool current, PanoramicPath& path)
{
    const ToothPositions& record = volume.parameters.toothPositions;
    const int jaw = record.currentJaw == 1 ? 1 : 0;
    const std::vector<Point>& curve = record.curves[jaw];
    if (curve.size() < 2)
        return false;
    Vector a(record.referencePoints[jaw][0]), b(record.referencePoints[jaw][1]);
    Math::Matrix frame;
    volume.GetAxisMatrix(frame, a, b, current);
    const Vector n = a.CrossProduct(b);
    path.unitN = CurveWalk::Unit(n);
    if (!(path.unitN.Length() > 0.5f))
        return false;
    const float h = static_cast<float>(path.unitN.DotProduct(volume.GetAxis(current).position));
    path.height = static_cast<float>(path.unitN.DotProduct(n * h));

    const std::vector<Point> points = CurveWalk::ProjectCurve(curve, path.unitN);
    Point last = points.front();
    float arc = 0.0f;
    path.samples.assign(1, last);
    path.arcs.assign(1, 0.0f);
    CurveWalk::WalkSamples(points, path.unitN, [&](const Point& q) {
        const float d = (q - last).Length();
        if (d > 0.0f && std::isfinite(d)) {
            arc += d;
            path.samples.push_back(q);
            path.arcs.push_back(arc);
        }
        last = q;
        return true;
    });
    // Points a rounding error apart are no curve to unroll.
    return path.samples.size() >= 2 && std::isfinite(arc) && arc > 1e-3f;
}

// The arc length column c shows: the middle of the curve in the middle column, then scale
// millimetres per column.
float ColumnArc(const PanoramicPath& path, int32_t column, uint32_t width, float scale, float offsetX)
{
    return path.Length() / 2.0f + (float(column) - float(width / 2) - offsetX) * scale;
}

} // namespace

bool LayerContainer::ComputePanoramicImage(Images::PixelBuffer& picture, float scale,
                                           const Math::Point* offset, std::vector<CrossSection>& columns,
                                           bool current)
{
    columns.clear();
    const uint32_t width = picture.GetWidth(), height = picture.GetHeight();
    if (picture.GetFormat() != Images::PixelBuffer::FormatBGRA || !picture.GetPixels() || width == 0 ||
        height == 0)
        return false;
    // Black where no column of the curve falls.
    uint8_t* pixels = picture.GetPixels();
    for (size_t i = 0; i < size_t(width) * height; ++i) {
        pixels[4 * i] = pixels[4 * i + 1] = pixels[4 * i + 2] = 0;
        pixels[4 * i + 3] = 255;
    }
    PanoramicPath path;
    if (layers.empty() || !(scale > 0.0f) || !std::isfinite(scale) ||
        !WalkPanoramicPath(*this, current, path))
        return false;
    const Point o = offset ? *offset : Point(0.0f, 0.0f, 0.0f);
    // Each column is rendered as a slab one pixel wide: no shift along the curve there,
    // only the vertical one.
    const Point columnOffset(0.0f, o.y, 0.0f);
    Images::PixelBuffer column(Images::PixelBuffer::FormatBGRA);
    if (!column.Allocate(1, height))
        return false;
    const Vector thin(0.0f, 0.0f, 0.0f);
    const float length = path.Length();
    for (uint32_t c = 0; c < width; ++c) {
        // A column shows the curve when its pixel reaches it: the ends within half a pixel.
        float s = ColumnArc(path, int32_t(c), width, scale, o.x);
        if (s < -0.5f * scale || s > length + 0.5f * scale)
            continue;
        s = std::min(length, std::max(0.0f, s));
        CrossSection record;
        Vector tangent;
        path.At(s, record.centre, tangent);
        record.across = tangent;
        record.up = path.unitN;
        record.offset = o;
        record.tileX = int32_t(c);
        record.tileY = 0;
        record.tileWidth = 1;
        record.tileHeight = int32_t(height);
        RenderSlab(column, CurveWalk::ToVolumeSense(tangent), CurveWalk::ToVolumeSense(path.unitN), thin, thin,
                   scale, scale, &columnOffset, CurveWalk::ToVolumeSense(record.centre), parameters.sliceSize, 0);
        picture.Blit(int32_t(c), 0, column);
        columns.push_back(record);
    }
    return true;
}

bool LayerContainer::MapToPanoramicImage(const Math::Point& p, uint32_t width, uint32_t height, float scale,
                                         const Math::Point* offset, bool current, Math::Point& pixel)
{
    pixel = Point(0.0f, 0.0f, 0.0f);
    PanoramicPath path;
    if (!(scale > 0.0f) || !std::isfinite(scale) || !WalkPanoramicPath(*this, current, path))
        return false;
    // The nearest point of the walked curve in the jaw plane.
    const Point q = CurveWalk::Project(p, path.unitN);
    float best = -1.0f, arc = 0.0f;
    for (size_t i = 0; i + 1 < path.samples.size(); ++i) {
        const Vector piece(path.samples[i + 1] - path.samples[i]);
        const float length = path.arcs[i + 1] - path.arcs[i];
        const Vector direction = CurveWalk::Unit(piece);
        const float t =
            std::min(length, std::max(0.0f, float(direction.DotProduct(Vector(q - path.samples[i])))));
        const float d = (q - (path.samples[i] + direction * t)).Length();
        if (best < 0.0f || d < best) {
            best = d;
            arc = path.arcs[i] + t;
        }
    }
    const Point o = offset ? *offset : Point(0.0f, 0.0f, 0.0f);
    pixel.x = float(width / 2) + o.x + (arc - path.Length() / 2.0f) / scale;
    pixel.y = float(height / 2) + o.y + float(path.unitN.DotProduct(p)) / scale;
    pixel.z = best;
    return std::isfinite(pixel.x) && std::isfinite(pixel.y);
}

float LayerContainer::GetPanoramicVerticalCentre(bool current)
{
    PanoramicPath path;
    if (!WalkPanoramicPath(*this, current, path))
        return 0.0f;
    return path.height;
}

} // namespace Layers
} // namespace Mivo
