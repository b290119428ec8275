// The volume turned into a mesh object: the iso-surface at a threshold, extracted by
// marching tetrahedra over a grid padded with one ring of empty samples, so that the
// surface is always closed, also where the structure touches the volume's border.
#include "layers/layercontainer.h"

#include "geometry/face.h"
#include "geometry/geometryobject.h"
#include "geometry/vertex.h"
#include "layers/layer.h"
#include "utils/log.h"
#include "utils/progress.h"

#include <QCoreApplication>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <new>
#include <unordered_map>

namespace Mivo {
namespace Layers {

namespace {

// Enough for the finest quality of a jaw; beyond it the drawing and every later job slow
// down for no gain, and the user is asked for a lower quality instead.
std::atomic<uint32_t> meshFaceLimit{4000000};

// Sampling step of the quality levels 0 (lowest) to 4 (highest).
uint32_t MeshStepOfQuality(int32_t quality)
{
    static const uint32_t steps[5] = {5, 4, 3, 2, 1};
    return steps[std::min(std::max(quality, 0), 4)];
}

struct IsoGridPoint
{
    int32_t x, y, z;
};

// The six tetrahedra of a cube: each walks from corner 0 to corner 7 along one order of
// the axes, so that neighbouring cubes share their face diagonals and every edge runs from
// a grid point to one with no smaller coordinate.
const int kIsoTetrahedra[6][4] = {{0, 1, 3, 7}, {0, 1, 5, 7}, {0, 2, 3, 7},
                                  {0, 2, 6, 7}, {0, 4, 5, 7}, {0, 4, 6, 7}};

int64_t IsoDeterminant(const IsoGridPoint& a, const IsoGridPoint& b, const IsoGridPoint& c,
                       const IsoGridPoint& origin)
{
    const int64_t ax = a.x - origin.x, ay = a.y - origin.y, az = a.z - origin.z;
    const int64_t bx = b.x - origin.x, by = b.y - origin.y, bz = b.z - origin.z;
    const int64_t cx = c.x - origin.x, cy = c.y - origin.y, cz = c.z - origin.z;
    return ax * (by * cz - bz * cy) - ay * (bx * cz - bz * cx) + az * (bx * cy - by * cx);
}

// The tetrahedra cut a smooth surface into a fine zigzag that adds several per cent to its
// area at any sampling. Two half steps towards the neighbours' mean take most of it out;
// each point moves only along the grid edge it was found on and stays between the edge's
// ends, so it still separates the samples inside from those outside, a flat face (whose
// neighbours' mean lies in it) does not move, and the surface's box stays where it was.
void SmoothAlongGridEdges(std::vector<Math::Point>& points, const std::vector<Math::Point>& edgeEnds,
                          const std::vector<uint32_t>& triangles)
{
    if (edgeEnds.size() != points.size() * 2)
        return;
    try {
        std::vector<std::vector<uint32_t>> neighbours(points.size());
        for (size_t t = 0; t + 2 < triangles.size(); t += 3)
            for (size_t k = 0; k < 3; ++k) {
                const uint32_t a = triangles[t + k], b = triangles[t + (k + 1) % 3];
                neighbours[a].push_back(b);
                neighbours[b].push_back(a);
            }
        for (auto& list : neighbours) {
            std::sort(list.begin(), list.end());
            list.erase(std::unique(list.begin(), list.end()), list.end());
        }
        std::vector<Math::Point> moved(points.size());
        for (int iteration = 0; iteration < 2; ++iteration) {
            const double factor = 0.5;
            for (size_t v = 0; v < points.size(); ++v) {
                moved[v] = points[v];
                const std::vector<uint32_t>& list = neighbours[v];
                if (list.empty())
                    continue;
                double mean[3] = {0.0, 0.0, 0.0};
                for (uint32_t w : list) {
                    mean[0] += points[w].x;
                    mean[1] += points[w].y;
                    mean[2] += points[w].z;
                }
                const Math::Point& a = edgeEnds[2 * v];
                const Math::Point& b = edgeEnds[2 * v + 1];
                const double d[3] = {double(b.x) - a.x, double(b.y) - a.y, double(b.z) - a.z};
                const double length2 = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
                if (!(length2 > 0.0))
                    continue;
                const double count = double(list.size());
                const double p[3] = {points[v].x, points[v].y, points[v].z};
                double t = ((p[0] - a.x) * d[0] + (p[1] - a.y) * d[1] + (p[2] - a.z) * d[2]) / length2;
                const double pull = ((mean[0] / count - p[0]) * d[0] + (mean[1] / count - p[1]) * d[1] +
                                     (mean[2] / count - p[2]) * d[2]) /
                                    length2;
                t = std::min(std::max(t + factor * pull, 0.0), 1.0);
                moved[v] = Math::Point(float(a.x + t * d[0]), float(a.y + t * d[1]), float(a.z + t * d[2]));
            }
            points.swap(moved);
        }
    } catch (const std::bad_alloc&) {
        // Without memory for the neighbour lists the surface stays as the tetrahedra cut it.
    }
}

} // namespace

uint32_t LayerContainer::GetMeshFaceLimit()
{
    return meshFaceLimit;
}

void LayerContainer::SetMeshFaceLimit(uint32_t limit)
{
    meshFaceLimit = limit;
}

bool LayerContainer::GetSampleRange(uint16_t& low, uint16_t& high) const
{
    low = 0xFFFF;
    high = 0;
    bool any = false;
    for (const Layer* layer : layers) {
        if (!layer)
            continue;
        for (uint16_t v : layer->GetSamples()) {
            low = std::min(low, v);
            high = std::max(high, v);
            any = true;
        }
    }
    return any;
}

double LayerContainer::SuggestMeshThreshold() const
{
    // The histogram of every voxel (a CBCT volume of a few hundred million voxels is
    // counted in well under a second).
    std::vector<uint64_t> histogram(65536, 0);
    uint64_t total = 0;
    for (const Layer* layer : layers) {
        if (!layer)
            continue;
        for (uint16_t v : layer->GetSamples())
            ++histogram[v];
        total += layer->GetSamples().size();
    }
    if (total == 0)
        return -1.0;
    double sum = 0.0;
    for (size_t v = 0; v < histogram.size(); ++v)
        sum += double(v) * double(histogram[v]);
    // Otsu: the split t (class 0 up to t, class 1 above) of the largest variance between
    // the classes.
    double weight0 = 0.0, sum0 = 0.0, best = -1.0;
    double bestMean0 = 0.0, bestMean1 = 0.0;
    for (size_t t = 0; t + 1 < histogram.size(); ++t) {
        weight0 += double(histogram[t]);
        sum0 += double(t) * double(histogram[t]);
        const double weight1 = double(total) - weight0;
        if (weight0 == 0.0 || weight1 == 0.0)
            continue;
        const double mean0 = sum0 / weight0, mean1 = (sum - sum0) / weight1;
        const double between = weight0 * weight1 * (mean0 - mean1) * (mean0 - mean1);
        if (between > best) {
            best = between;
            bestMean0 = mean0;
            bestMean1 = mean1;
        }
    }
    if (best <= 0.0)
        return -1.0;
    return 0.5 * (bestMean0 + bestMean1);
}

void LayerContainer::BuildIsoSurface()
{
    jobResult = nullptr;
    jobError.clear();
    const auto fail = [this](const char* text) {
        jobError = QCoreApplication::translate("LayerContainer", text);
        Utils::Log("LayerContainer::Create3DObject %s", text);
    };
    if (layers.empty() || !layers.front() || layers.front()->GetWidth() <= 0 ||
        layers.front()->GetHeight() <= 0) {
        fail(QT_TRANSLATE_NOOP("LayerContainer", "There is no volume to create a 3D object from."));
        return;
    }
    const uint32_t W = uint32_t(layers.front()->GetWidth());
    const uint32_t H = uint32_t(layers.front()->GetHeight());
    const uint32_t D = uint32_t(layers.size());
    const size_t plane = size_t(W) * H;
    for (const Layer* layer : layers) {
        if (!layer || layer->GetSamples().size() < plane) {
            fail(QT_TRANSLATE_NOOP("LayerContainer", "The layers of the volume differ in size."));
            return;
        }
    }
    const double iso = meshThreshold >= 0.0 ? meshThreshold : double(GetVolumeWindowLow());
    // Where nearly the whole outer layer of voxels lies above the threshold, the surface
    // runs round the volume's box: the threshold is below the background, and the object
    // would show the scan's field of view, not a structure in it.
    {
        uint64_t border = 0, above = 0;
        for (uint32_t k = 0; k < D; ++k) {
            const uint16_t* s = layers[k]->GetSamples().data();
            const bool wholeLayer = k == 0 || k + 1 == D;
            for (uint32_t y = 0; y < H; ++y)
                for (uint32_t x = 0; x < W; ++x) {
                    if (!wholeLayer && y != 0 && y + 1 != H && x != 0 && x + 1 != W) {
                        x = W - 2; // on to the row's last voxel
                        continue;
                    }
                    ++border;
                    above += double(s[size_t(y) * W + x]) >= iso ? 1 : 0;
                }
        }
        if (border > 0 && double(above) >= 0.9 * double(border)) {
            jobError = QCoreApplication::translate(
                           "LayerContainer", "At the threshold %1 the surface would be the border of the "
                                             "volume itself, not a structure in it. Choose a higher "
                                             "threshold.")
                           .arg(iso, 0, 'f', 0);
            Utils::Log("LayerContainer::Create3DObject threshold %g lies below the volume's border", iso);
            return;
        }
    }
    const uint32_t step = MeshStepOfQuality(jobValue);
    // Grid of block means; one block of step^3 voxels per sample (edge blocks smaller).
    const uint32_t nx = (W + step - 1) / step, ny = (H + step - 1) / step, nz = (D + step - 1) / step;
    std::vector<float> coarse;
    if (step > 1) {
        try {
            coarse.assign(size_t(nx) * ny * nz, 0.0f);
        } catch (const std::bad_alloc&) {
            fail(
                QT_TRANSLATE_NOOP("LayerContainer", "Not enough memory. Try to use lower quality settings."));
            return;
        }
        std::vector<uint32_t> counts(size_t(nx) * ny, 0);
        for (uint32_t k0 = 0; k0 < nz; ++k0) {
            std::fill(counts.begin(), counts.end(), 0u);
            float* slab = coarse.data() + size_t(k0) * nx * ny;
            for (uint32_t k = k0 * step; k < std::min(D, (k0 + 1) * step); ++k) {
                const uint16_t* s = layers[k]->GetSamples().data();
                for (uint32_t y = 0; y < H; ++y)
                    for (uint32_t x = 0; x < W; ++x) {
                        const size_t cell = size_t(y / step) * nx + x / step;
                        slab[cell] += s[size_t(y) * W + x];
                        ++counts[cell];
                    }
            }
            for (size_t c = 0; c < counts.size(); ++c)
                slab[c] = counts[c] ? slab[c] / float(counts[c]) : 0.0f;
        }
    }
    // Sample at grid point (i, j, k); the ring one outside the grid is empty.
    const auto sample = [&](int32_t i, int32_t j, int32_t k) -> double {
        if (i < 0 || j < 0 || k < 0 || uint32_t(i) >= nx || uint32_t(j) >= ny || uint32_t(k) >= nz)
            return -1.0;
        if (step == 1)
            return layers[size_t(k)]->GetSamples()[size_t(j) * W + size_t(i)];
        return coarse[(size_t(k) * ny + size_t(j)) * nx + size_t(i)];
    };
    // Model position of a (fractional) grid point: the volume is centred on the origin,
    // columns run towards -x, rows towards +y and layers towards -z, as the slices are drawn.
    const float hx = W * voxelSize[0] / 2.0f, hy = H * voxelSize[1] / 2.0f, hz = D * voxelSize[2] / 2.0f;
    const auto modelPoint = [&](double gx, double gy, double gz) {
        const double cx = gx * step + (step - 1) / 2.0, cy = gy * step + (step - 1) / 2.0,
                     cz = gz * step + (step - 1) / 2.0;
        return Math::Point(float(hx - (cx + 0.5) * voxelSize[0]), float(-hy + (cy + 0.5) * voxelSize[1]),
                           float(hz - (cz + 1.0) * voxelSize[2]));
    };

    std::vector<Math::Point> points;
    // The two ends of the grid edge each point lies on.
    std::vector<Math::Point> edgeEnds;
    std::vector<uint32_t> triangles;
    // One vertex per crossed grid edge, keyed by its lower end and direction.
    std::unordered_map<uint64_t, uint32_t> edgeVertices;
    const uint64_t px = uint64_t(nx) + 2, py = uint64_t(ny) + 2;
    const auto pointKey = [&](const IsoGridPoint& p) {
        return (uint64_t(p.z + 1) * py + uint64_t(p.y + 1)) * px + uint64_t(p.x + 1);
    };
    bool tooLarge = false;
    const uint32_t limit = meshFaceLimit;
    const auto edgeVertex = [&](const IsoGridPoint& a, double va, const IsoGridPoint& b,
                                double vb) -> uint32_t {
        const bool aLow = a.x <= b.x && a.y <= b.y && a.z <= b.z;
        const IsoGridPoint& low = aLow ? a : b;
        const IsoGridPoint& high = aLow ? b : a;
        const uint64_t key = pointKey(low) * 8 +
                             uint64_t((high.x - low.x) | ((high.y - low.y) << 1) | ((high.z - low.z) << 2));
        const auto found = edgeVertices.find(key);
        if (found != edgeVertices.end())
            return found->second;
        const double t = vb != va ? std::min(std::max((iso - va) / (vb - va), 0.0), 1.0) : 0.5;
        points.push_back(modelPoint(a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), a.z + t * (b.z - a.z)));
        edgeEnds.push_back(modelPoint(a.x, a.y, a.z));
        edgeEnds.push_back(modelPoint(b.x, b.y, b.z));
        const uint32_t index = uint32_t(points.size() - 1);
        edgeVertices.emplace(key, index);
        return index;
    };
    const auto addTriangle = [&](uint32_t a, uint32_t b, uint32_t c) {
        if (triangles.size() / 3 >= limit) {
            tooLarge = true;
            return;
        }
        triangles.push_back(a);
        triangles.push_back(b);
        triangles.push_back(c);
    };

    jobCancelled = false;
    if (progress)
        progress->SetRange(0, int32_t(nz) + 1);
    try {
        for (int32_t k = -1; k < int32_t(nz) && !tooLarge; ++k) {
            if (jobCancelled) {
                fail(QT_TRANSLATE_NOOP("LayerContainer", "Creating the 3D object was cancelled."));
                return;
            }
            for (int32_t j = -1; j < int32_t(ny) && !tooLarge; ++j) {
                for (int32_t i = -1; i < int32_t(nx) && !tooLarge; ++i) {
                    IsoGridPoint corner[8];
                    double value[8];
                    bool anyIn = false, anyOut = false;
                    for (int c = 0; c < 8; ++c) {
                        corner[c] = {i + (c & 1), j + ((c >> 1) & 1), k + ((c >> 2) & 1)};
                        value[c] = sample(corner[c].x, corner[c].y, corner[c].z);
                        (value[c] >= iso ? anyIn : anyOut) = true;
                    }
                    if (!anyIn || !anyOut)
                        continue;
                    for (const auto& tet : kIsoTetrahedra) {
                        int in[4], out[4], ni = 0, no = 0;
                        for (int v : tet)
                            (value[v] >= iso ? in[ni++] : out[no++]) = v;
                        if (ni == 0 || no == 0)
                            continue;
                        const auto vertex = [&](int a, int b) {
                            return edgeVertex(corner[a], value[a], corner[b], value[b]);
                        };
                        if (ni == 1 || no == 1) {
                            // One corner alone on its side: one triangle around it, facing
                            // away from the inside.
                            const int lone = ni == 1 ? in[0] : out[0];
                            const int* others = ni == 1 ? out : in;
                            int o0 = others[0], o1 = others[1], o2 = others[2];
                            const int64_t det =
                                IsoDeterminant(corner[o0], corner[o1], corner[o2], corner[lone]);
                            // det > 0: (o0, o1, o2) faces away from the lone corner.
                            if ((det > 0) != (ni == 1))
                                std::swap(o1, o2);
                            addTriangle(vertex(lone, o0), vertex(lone, o1), vertex(lone, o2));
                            continue;
                        }
                        // Two inside (a, b), two outside (c, d): the quad a-c, a-d, b-d, b-c,
                        // turned by its edge midpoints so that it faces the outside pair.
                        const int a = in[0], b = in[1], c = out[0], d = out[1];
                        const auto mid2 = [&](int p, int q) {
                            return IsoGridPoint{corner[p].x + corner[q].x, corner[p].y + corner[q].y,
                                                corner[p].z + corner[q].z};
                        };
                        const IsoGridPoint mac = mid2(a, c), mad = mid2(a, d), mbd = mid2(b, d),
                                           mbc = mid2(b, c);
                        const int64_t e1x = mbd.x - mac.x, e1y = mbd.y - mac.y, e1z = mbd.z - mac.z;
                        const int64_t e2x = mbc.x - mad.x, e2y = mbc.y - mad.y, e2z = mbc.z - mad.z;
                        const int64_t nxv = e1y * e2z - e1z * e2y, nyv = e1z * e2x - e1x * e2z,
                                      nzv = e1x * e2y - e1y * e2x;
                        const int64_t ox = corner[c].x + corner[d].x - corner[a].x - corner[b].x;
                        const int64_t oy = corner[c].y + corner[d].y - corner[a].y - corner[b].y;
                        const int64_t oz = corner[c].z + corner[d].z - corner[a].z - corner[b].z;
                        const uint32_t q0 = vertex(a, c), q1 = vertex(a, d), q2 = vertex(b, d),
                                       q3 = vertex(b, c);
                        // The diagonals' cross product of the cycle q0 q1 q2 q3 is its normal.
                        if (nxv * ox + nyv * oy + nzv * oz > 0) {
                            addTriangle(q0, q1, q2);
                            addTriangle(q0, q2, q3);
                        } else {
                            addTriangle(q0, q2, q1);
                            addTriangle(q0, q3, q2);
                        }
                    }
                }
            }
            if (progress)
                progress->SetValue(k + 1);
        }
    } catch (const std::bad_alloc&) {
        fail(QT_TRANSLATE_NOOP("LayerContainer", "Not enough memory. Try to use lower quality settings."));
        return;
    }
    if (tooLarge) {
        jobError = QCoreApplication::translate("LayerContainer",
                                               "The 3D object would have more than %1 triangles. "
                                               "Try to use lower quality settings or a higher threshold.")
                       .arg(limit);
        Utils::Log("LayerContainer::Create3DObject face limit %u reached", unsigned(limit));
        return;
    }
    if (triangles.empty()) {
        fail(QT_TRANSLATE_NOOP("LayerContainer", "No part of the volume lies above the threshold."));
        return;
    }
    edgeVertices.clear();
    SmoothAlongGridEdges(points, edgeEnds, triangles);
    auto* object = new (std::nothrow) Geometry::GeometryObject(nullptr, false);
    if (!object) {
        fail(QT_TRANSLATE_NOOP("LayerContainer", "Not enough memory. Try to use lower quality settings."));
        return;
    }
    const uint32_t faceCount = uint32_t(triangles.size() / 3);
    if (!object->CreateVertices(uint32_t(points.size())) || !object->CreateFaces(faceCount)) {
        object->Release();
        fail(QT_TRANSLATE_NOOP("LayerContainer", "Not enough memory. Try to use lower quality settings."));
        return;
    }
    Geometry::Vertex* vertices = object->GetVertices();
    for (size_t v = 0; v < points.size(); ++v)
        vertices[v].position = points[v];
    Geometry::Face* faces = object->GetFaces();
    for (uint32_t f = 0; f < faceCount; ++f) {
        faces[f].a = triangles[size_t(f) * 3];
        faces[f].b = triangles[size_t(f) * 3 + 1];
        faces[f].c = triangles[size_t(f) * 3 + 2];
        faces[f].flags = Geometry::Face::SmoothFlag;
    }
    object->SetTypeCode(jobTarget);
    object->GetParameters().name = jobObjectName;
    object->SetMatrix(jobMatrix);
    object->UpdateBoundBox();
    object->CalculateAxes();
    object->CalculateNormals();
    if (progress)
        progress->SetValue(int32_t(nz) + 1);
    Utils::Log("LayerContainer::Create3DObject %u vertices, %u faces at threshold %g, step %u",
               unsigned(points.size()), faceCount, iso, step);
    jobResult = object;
}

} // namespace Layers
} // namespace Mivo
