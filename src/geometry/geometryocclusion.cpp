// The occlusion map: how far each vertex of one jaw lies from the opposing jaw, painted
// on both jaws in distance bands with a histogram and area sums per band.
#include "geometry/geometry.h"

#include "geometry/face.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjectindirectmatrix.h"
#include "geometry/geometryobjecttypes.h"
#include "geometry/scenejobs.h"
#include "geometry/scenepicking.h"
#include "geometry/vertex.h"
#include "utils/log.h"
#include "utils/progress.h"
#include "utils/progressguard.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Mivo {
namespace Geometry {

namespace {

constexpr float kOcclusionReach = 1.5f;
constexpr float kOcclusionThreshold = 0.7f;
constexpr float kNoPartnerDistance = 10.0f;

struct Rgb
{
    float r, g, b;
};

// 256 entries, five flat bands in each of the seven segments of 37 entries.
void FillColourScale(bool contactPalette, Rgb table[256])
{
    static const Rgb normal[8] = {{0.0f, 0.0f, 1.0f},
                                  {0.0f, 0.0f, 0.0f},
                                  {233.0f / 255.0f, 68.0f / 255.0f, 9.0f / 255.0f},
                                  {247.0f / 255.0f, 163.0f / 255.0f, 0.0f},
                                  {1.0f, 234.0f / 255.0f, 0.0f},
                                  {1.0f, 1.0f, 73.0f / 255.0f},
                                  {1.0f, 1.0f, 178.0f / 255.0f},
                                  {1.0f, 1.0f, 1.0f}};
    static const Rgb contact[8] = {{0.0f, 0.0f, 1.0f}, {1.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f},
                                   {1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f},
                                   {1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f}};
    const Rgb* stop = contactPalette ? contact : normal;
    for (int i = 0; i < 256; ++i) {
        const int s = i / 37;
        const double f = i / 37.0 - s;
        const double t = std::trunc(f * 5.0) * 0.2;
        table[i].r = float(stop[s].r + (stop[s + 1].r - stop[s].r) * t);
        table[i].g = float(stop[s].g + (stop[s + 1].g - stop[s].g) * t);
        table[i].b = float(stop[s].b + (stop[s + 1].b - stop[s].b) * t);
    }
}

// Nine bands: below 0, 0.2, 0.4 ... 1.4, and the rest.
int DistanceBand(float d)
{
    if (d < 0.0f)
        return 0;
    for (int band = 1; band < 8; ++band)
        if (d < 0.2f * float(band))
            return band;
    return 8;
}

bool IsStudyObject(int32_t code)
{
    // Compared studies' models lie above the limit, and so do attachments read unsigned.
    return uint32_t(code) <= uint32_t(GeometryObjectTypes::GetComparedTypesBegin());
}

// World positions sorted into cells of a third of the reach over the box they fill: the
// partners of a point within the reach lie in the cells up to three away along each axis,
// and of those only the columns whose square comes within the reach of the point across
// are looked at (a surface facing the point fills about half as many candidates as in 27
// cells of the whole reach). The cells are numbered z fastest, so the cells of a column
// are one run of entries. Each entry keeps its point's position beside its number, so that
// the candidates are measured without reading their vertex records (most lie beyond the
// reach).
class ReachGrid
{
public:
    struct Entry
    {
        float x, y, z;
        uint32_t index;
    };

    void Build(const Vertex* vertices, const std::vector<uint32_t>& indices)
    {
        entries.clear();
        start.clear();
        // A point that is not finite is never within the reach of anything.
        std::vector<uint32_t> kept;
        kept.reserve(indices.size());
        for (uint32_t i : indices) {
            const ColorRGBA& at = vertices[i].color;
            if (std::isfinite(at.red) && std::isfinite(at.green) && std::isfinite(at.blue))
                kept.push_back(i);
        }
        if (kept.empty())
            return;
        // Cells of a third of the reach, or larger where the box would need far more cells
        // than there are points (larger cells only bring more candidates).
        const double most = 4.0 * double(kept.size()) + 4096.0;
        // A point's cell only grows with its coordinate, so the box's corners give the first
        // and last cells at every size tried.
        float lowest[3] = {INFINITY, INFINITY, INFINITY}, highest[3] = {-INFINITY, -INFINITY, -INFINITY};
        for (uint32_t i : kept) {
            const ColorRGBA& at = vertices[i].color;
            const float c[3] = {at.red, at.green, at.blue};
            for (int k = 0; k < 3; ++k) {
                lowest[k] = std::min(lowest[k], c[k]);
                highest[k] = std::max(highest[k], c[k]);
            }
        }
        for (size = kOcclusionReach / 3.0;; size *= 2.0) {
            const double low[3] = {Cell(lowest[0]), Cell(lowest[1]), Cell(lowest[2])};
            const double high[3] = {Cell(highest[0]), Cell(highest[1]), Cell(highest[2])};
            const double cells =
                (high[0] - low[0] + 1.0) * (high[1] - low[1] + 1.0) * (high[2] - low[2] + 1.0);
            if (cells <= most) {
                for (int k = 0; k < 3; ++k) {
                    first[k] = low[k];
                    count[k] = int64_t(high[k] - low[k]) + 1;
                }
                span = int64_t(std::ceil(double(kOcclusionReach) / size));
                break;
            }
        }
        start.assign(size_t(count[0] * count[1] * count[2]) + 1, 0);
        for (uint32_t i : kept)
            ++start[EntryCell(vertices[i].color) + 1];
        for (size_t c = 1; c < start.size(); ++c)
            start[c] += start[c - 1];
        entries.resize(kept.size());
        std::vector<uint32_t> next(start.begin(), start.end() - 1);
        for (uint32_t i : kept) {
            const ColorRGBA& at = vertices[i].color;
            entries[next[EntryCell(at)]++] = Entry{at.red, at.green, at.blue, i};
        }
    }
    template <class Visit> void ForEachNear(float x, float y, float z, Visit&& visit) const
    {
        if (entries.empty() || !std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z))
            return;
        // The point's cell relative to the first; beyond the cells and the span around
        // them, nothing is near.
        const double d[3] = {Cell(x) - first[0], Cell(y) - first[1], Cell(z) - first[2]};
        for (int k = 0; k < 3; ++k)
            if (!(d[k] >= -double(span) && d[k] <= double(count[k] - 1 + span)))
                return;
        const int64_t c[3] = {int64_t(d[0]), int64_t(d[1]), int64_t(d[2])};
        const int64_t zLow = std::max<int64_t>(c[2] - span, 0),
                      zHigh = std::min<int64_t>(c[2] + span, count[2] - 1);
        if (zLow > zHigh)
            return;
        // A column is skipped only when its square lies clearly beyond the reach across.
        const double reach = double(kOcclusionReach) + 1e-6 * size;
        const auto gap = [this](double v, double cell) {
            const double low = cell * size, high = low + size;
            return v < low ? low - v : v > high ? v - high : 0.0;
        };
        for (int64_t ix = std::max<int64_t>(c[0] - span, 0);
             ix <= std::min<int64_t>(c[0] + span, count[0] - 1); ++ix) {
            const double gx = gap(x, first[0] + double(ix));
            if (gx > reach)
                continue;
            for (int64_t iy = std::max<int64_t>(c[1] - span, 0);
                 iy <= std::min<int64_t>(c[1] + span, count[1] - 1); ++iy) {
                const double gy = gap(y, first[1] + double(iy));
                if (gx * gx + gy * gy > reach * reach)
                    continue;
                const Entry* begin = entries.data() + start[Index(ix, iy, zLow)];
                const Entry* end = entries.data() + start[Index(ix, iy, zHigh) + 1];
                for (const Entry* entry = begin; entry != end; ++entry)
                    visit(*entry);
            }
        }
    }

private:
    double Cell(float v) const { return std::floor(double(v) / size); }
    size_t Index(int64_t x, int64_t y, int64_t z) const { return size_t((x * count[1] + y) * count[2] + z); }
    size_t EntryCell(const ColorRGBA& at) const
    {
        return Index(int64_t(Cell(at.red) - first[0]), int64_t(Cell(at.green) - first[1]),
                     int64_t(Cell(at.blue) - first[2]));
    }
    double size = kOcclusionReach;
    int64_t span = 1;
    double first[3] = {0.0, 0.0, 0.0};
    int64_t count[3] = {0, 0, 0};
    std::vector<uint32_t> start;
    std::vector<Entry> entries;
};

// World box of the colour slots (positions) of an object's vertices.
void WorldBox(const GeometryObject* object, float lo[3], float hi[3])
{
    lo[0] = lo[1] = lo[2] = INFINITY;
    hi[0] = hi[1] = hi[2] = -INFINITY;
    const Vertex* v = object->GetVertices();
    for (uint32_t i = 0; i < object->GetVertexCount(); ++i) {
        const float p[3] = {v[i].color.red, v[i].color.green, v[i].color.blue};
        for (int k = 0; k < 3; ++k) {
            lo[k] = std::min(lo[k], p[k]);
            hi[k] = std::max(hi[k], p[k]);
        }
    }
}

// The vertices of object lying within the reach of the box lo..hi.
std::vector<uint32_t> VerticesNearBox(const GeometryObject* object, const float lo[3], const float hi[3])
{
    std::vector<uint32_t> out;
    const Vertex* v = object->GetVertices();
    for (uint32_t i = 0; i < object->GetVertexCount(); ++i) {
        const float p[3] = {v[i].color.red, v[i].color.green, v[i].color.blue};
        bool inside = true;
        for (int k = 0; k < 3 && inside; ++k)
            inside = p[k] >= lo[k] - kOcclusionReach && p[k] <= hi[k] + kOcclusionReach;
        if (inside)
            out.push_back(i);
    }
    return out;
}

// Unit world direction of a vertex's stored normal (it points into the object).
Math::Vector WorldNormal(const Vertex& v, const Math::Matrix& m)
{
    const Math::Point tip = (v.position + v.normal).Transform(m);
    Math::Vector n(tip.x - v.color.red, tip.y - v.color.green, tip.z - v.color.blue);
    const double length = std::sqrt(double(n.x) * n.x + double(n.y) * n.y + double(n.z) * n.z);
    if (length > 0.0) {
        n.x = float(n.x / length);
        n.y = float(n.y / length);
        n.z = float(n.z / length);
    }
    return n;
}

} // namespace

Math::Matrix SceneJobs::GetFullObjectMatrix(GeometryObject* object)
{
    Math::Matrix m = GeometryObjectIndirectMatrix(&Self(), 255).GetObjectMatrix(object);
    m.Multiply(Self().parameters.sceneMatrix);
    m.Multiply(object->GetCurrentMatrix());
    return m;
}

void Geometry::UpdateOcclusion()
{
    Jobs().changedObjects.clear();
    Jobs().UpdateOcclusionOfChangedObjects();
}

void SceneJobs::UpdateOcclusionOfChangedObjects()
{
    Self().SetTitle(QCoreApplication::translate("Geometry", "Calculating occlusion...").toStdWString());
    Self().pendingOperation = 3;
    Self().RunSceneJob();
}

void Geometry::UpdateOcclusionNow()
{
    if (!parameters.colourMapOn || parameters.colourMapMode != 1)
        return;
    Utils::Progress* saved = progress;
    progress = nullptr;
    Jobs().changedObjects.clear();
    Jobs().ThreadCalculateOcclusion();
    Changed0();
    Changed1();
    progress = saved;
}

void Geometry::UpdateCollisions()
{
    SetTitle(QCoreApplication::translate("Geometry", "Calculating collisions...").toStdWString());
    pendingOperation = 4;
    RunSceneJob();
}

void SceneJobs::CalculateMinimumDistances(GeometryObject* a, const Math::BoundBox& /*gridA*/,
                                          const Math::Matrix& matrixA, bool updateA, GeometryObject* b,
                                          const Math::BoundBox& /*gridB*/, const Math::Matrix& matrixB,
                                          bool updateB)
{
    if ((!updateA && !updateB) || !a || !b || !a->GetVertices() || !b->GetVertices())
        return;
    // Only the vertices within reach of the other object's box can have a partner. The
    // partners of a vertex are looked up in a hash of reach-sized cells, so that no pair
    // within reach is missed whatever cells the objects' own grids would put them in.
    float loA[3], hiA[3], loB[3], hiB[3];
    WorldBox(a, loA, hiA);
    WorldBox(b, loB, hiB);
    const std::vector<uint32_t> nearA = VerticesNearBox(a, loB, hiB);
    const std::vector<uint32_t> nearB = VerticesNearBox(b, loA, hiA);
    if (nearA.empty() || nearB.empty())
        return;
    Vertex* va = a->GetVertices();
    Vertex* vb = b->GetVertices();
    std::vector<Math::Vector> normalsB(b->GetVertexCount());
    for (uint32_t j : nearB)
        normalsB[j] = WorldNormal(vb[j], matrixB);
    ReachGrid grid;
    grid.Build(vb, nearB);
    // A squared distance above this has a root of at least the reach, however rounded.
    const double farSquared = double(kOcclusionReach) * double(kOcclusionReach) * (1.0 + 1e-9);
    for (uint32_t i : nearA) {
        Vertex& p = va[i];
        const Math::Vector na = WorldNormal(p, matrixA);
        const float px = p.color.red, py = p.color.green, pz = p.color.blue;
        grid.ForEachNear(px, py, pz, [&](const ReachGrid::Entry& entry) {
            const uint32_t j = entry.index;
            const double ux = double(entry.x) - px;
            const double uy = double(entry.y) - py;
            const double uz = double(entry.z) - pz;
            const double squared = ux * ux + uy * uy + uz * uz;
            // Most candidates of the 27 cells lie clearly beyond the reach: no root for them.
            if (squared > farSquared)
                return;
            const double dist = std::sqrt(squared);
            // Coincident vertices give no direction: the pair says nothing.
            if (!(dist < kOcclusionReach) || dist == 0.0)
                return;
            Vertex& q = vb[j];
            const Math::Vector& nb = normalsB[j];
            const double ca = (na.x * ux + na.y * uy + na.z * uz) / dist;
            const double cb = -(nb.x * ux + nb.y * uy + nb.z * uz) / dist;
            float value;
            if (ca <= kOcclusionThreshold && cb <= kOcclusionThreshold)
                value = float(dist); // the surfaces stand apart
            else if (ca > kOcclusionThreshold && cb > kOcclusionThreshold)
                value = -float(dist); // each vertex lies inside the other object
            else
                return;
            if (updateA && value < p.color.alpha)
                p.color.alpha = value;
            if (updateB && value < q.color.alpha)
                q.color.alpha = value;
        });
    }
}

void SceneJobs::ThreadCalculateOcclusion()
{
    QElapsedTimer timer;
    timer.start();
    Rgb scale[256];
    FillColourScale(Self().parameters.contactPalette, scale);

    const bool segmented = Self().Picking().IsSegmentationFinished();
    auto takesPart = [&](const GeometryObject* o) {
        const int32_t code = o->GetType();
        if (!o->GetVisibleFlag() &&
            (GeometryObjectTypes::IsToothOrAttachment(code) || GeometryObjectTypes::IsClipedTeeth(code)))
            return false;
        if (segmented &&
            (GeometryObjectTypes::IsMaxillaBase(code) || GeometryObjectTypes::IsMandibleBase(code)))
            return false;
        return true;
    };
    std::vector<GeometryObject*> study, upper, lower;
    for (GeometryObject* o : Self().objects) {
        if (!o || !IsStudyObject(o->GetType()))
            continue;
        study.push_back(o);
        const int32_t code = o->GetType();
        if (!takesPart(o))
            continue;
        if (code >= 0 && code <= GeometryObjectTypes::GetUpperJawEndType())
            upper.push_back(o);
        else if (code >= GeometryObjectTypes::GetMandibleType() &&
                 code <= GeometryObjectTypes::GetLowerJawEndType())
            lower.push_back(o);
    }
    const int32_t steps = int32_t(study.size() + upper.size() * lower.size());
    if (Self().progress)
        Self().progress->SetRange(0, steps);
    Utils::ProgressGuard guard(Self().progress, steps);
    int32_t done = 0;
    auto step = [&] {
        ++done;
        if (Self().progress)
            Self().progress->SetValue(done);
    };

    auto changed = [&](const GeometryObject* o) {
        return changedObjects.empty() || changedObjects.count(o->GetType()) != 0;
    };
    std::unordered_map<GeometryObject*, Math::Matrix> matrices;
    for (GeometryObject* o : study) {
        o->UpdateBoundBoxGrid();
        const Math::Matrix m = GetFullObjectMatrix(o);
        matrices[o] = m;
        Vertex* v = o->GetVertices();
        const bool reset = changed(o);
        for (uint32_t i = 0; v && i < o->GetVertexCount(); ++i) {
            const Math::Point world = v[i].position.Transform(m);
            v[i].color.red = world.x;
            v[i].color.green = world.y;
            v[i].color.blue = world.z;
            if (reset)
                v[i].color.alpha = kNoPartnerDistance;
        }
        if (reset)
            o->buffersOutOfDate = true;
        step();
    }
    for (GeometryObject* u : upper)
        for (GeometryObject* l : lower) {
            const bool updateU = changed(u);
            const bool updateL = changed(l);
            if (updateU || updateL)
                CalculateMinimumDistances(u, u->GetBoundBoxGrid(), matrices[u], updateU, l,
                                          l->GetBoundBoxGrid(), matrices[l], updateL);
            step();
        }

    std::fill(std::begin(occlusionHistogram), std::end(occlusionHistogram), 0);
    double total = 0.0;
    for (GeometryObject* o : Self().objects) {
        if (!o)
            continue;
        o->buffersOutOfDate = true;
        Vertex* v = o->GetVertices();
        const uint32_t vertexCount = v ? o->GetVertexCount() : 0;
        if (!IsStudyObject(o->GetType())) {
            for (uint32_t i = 0; i < vertexCount; ++i)
                v[i].color = ColorRGBA(1.0f, 1.0f, 1.0f, 1.0f);
            continue;
        }
        o->ClearOcclusionStatistics();
        const Face* f = o->GetFaces();
        for (uint32_t j = 0; f && v && j < o->GetFaceCount(); ++j) {
            if (f[j].a >= vertexCount || f[j].b >= vertexCount || f[j].c >= vertexCount)
                continue;
            const float mean =
                (v[f[j].a].color.alpha + v[f[j].b].color.alpha + v[f[j].c].color.alpha) * 0.33333334f;
            o->occlusionAreas[DistanceBand(mean)] += o->GetFaceArea(j);
        }
        for (uint32_t i = 0; i < vertexCount; ++i) {
            ColorRGBA& c = v[i].color;
            const float d = c.alpha;
            if (d > -0.5f && d < 1.5f) {
                int bin = int(std::trunc((double(d) + 0.5) * 200.0 * 0.5));
                bin = std::max(0, std::min(199, bin));
                ++occlusionHistogram[bin];
            }
            ++o->occlusionStatistics[1][DistanceBand(d)];
            if (d >= 1.2f) {
                c.red = c.green = c.blue = 1.0f;
                total += 1.2;
            } else if (d < -0.2f) {
                c.red = 0.0f;
                c.green = 0.0f;
                c.blue = 1.0f;
                total += 5.0;
            } else {
                const int entry =
                    std::max(0, std::min(255, int(std::trunc((double(d) + 0.2) * 182.14285714285717))));
                c.red = scale[entry].r;
                c.green = scale[entry].g;
                c.blue = scale[entry].b;
                total += d;
            }
        }
    }
    Utils::Log("Oclussion calculated in %d ms, distance %.4f", int(timer.elapsed()), total);
}

} // namespace Geometry
} // namespace Mivo
