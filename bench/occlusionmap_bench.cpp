// The occlusion map of two generated jaws of about 150,000 vertices each, and its update
// after one tooth of about 10,000 vertices moved, against a KD-tree nearest search written
// here (built over one side's world positions, every vertex of the other side asking for
// its nearest point within the 1.5 mm reach, both ways, for every pair the map compares),
// and against scipy's cKDTree query_ball_point (r = 1.5) over the same world positions,
// timed inside Python. Ours and the KD-tree alternate over five rounds; the medians of wall
// and CPU time are compared.
#include "geometry/face.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/vertex.h"
#include "history/historymanager.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <vector>

using namespace Mivo;

namespace {

void HeightField(Geometry::GeometryObject* object, int n, float s, bool up, float lift, float phase)
{
    object->CreateVertices(uint32_t(n * n));
    object->CreateFaces(uint32_t(2 * (n - 1) * (n - 1)));
    const float half = s * float(n - 1) * 0.5f;
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            const float x = float(i) * s - half, y = float(j) * s - half;
            const float z = lift + (up ? 0.5f : -0.5f) * std::sin(x * 0.4f + phase) * std::sin(y * 0.3f);
            object->GetVertices()[j * n + i].position = Math::Point(x, y, z);
        }
    Geometry::Face* f = object->GetFaces();
    for (int j = 0; j + 1 < n; ++j)
        for (int i = 0; i + 1 < n; ++i) {
            const uint32_t p00 = uint32_t(j * n + i), p10 = p00 + 1, p01 = p00 + uint32_t(n), p11 = p01 + 1;
            const uint32_t tris[2][3] = {{p00, p10, p11}, {p00, p11, p01}};
            for (const auto& t : tris) {
                f->a = t[0];
                f->b = up ? t[1] : t[2];
                f->c = up ? t[2] : t[1];
                f->flags = Geometry::Face::SmoothFlag;
                ++f;
            }
        }
    object->CalculateNormals();
    object->UpdateBoundBox();
}

// A plain KD-tree over points: median split on the widest axis of each run, leaves of a
// few points; the nearest point within a reach, or none.
class NearestPointTree
{
public:
    explicit NearestPointTree(std::vector<Math::Point> points) : p(std::move(points))
    {
        order.resize(p.size());
        for (size_t i = 0; i < order.size(); ++i)
            order[i] = uint32_t(i);
        if (!p.empty())
            Build(0, uint32_t(p.size()));
    }

    // Squared distance to the nearest point within reach of q, or reach squared when none.
    float Nearest(const Math::Point& q, float reach) const
    {
        float best = reach * reach;
        if (!nodes.empty())
            Search(0, q, best);
        return best;
    }

private:
    struct Node
    {
        uint32_t begin, end; // leaf run when left == 0
        uint32_t left, right;
        int axis;
        float split;
    };

    static float At(const Math::Point& q, int axis) { return axis == 0 ? q.x : (axis == 1 ? q.y : q.z); }

    uint32_t Build(uint32_t begin, uint32_t end)
    {
        const uint32_t self = uint32_t(nodes.size());
        nodes.push_back(Node{begin, end, 0, 0, 0, 0.0f});
        if (end - begin <= 8)
            return self;
        float lo[3] = {INFINITY, INFINITY, INFINITY}, hi[3] = {-INFINITY, -INFINITY, -INFINITY};
        for (uint32_t i = begin; i < end; ++i)
            for (int k = 0; k < 3; ++k) {
                lo[k] = std::min(lo[k], At(p[order[i]], k));
                hi[k] = std::max(hi[k], At(p[order[i]], k));
            }
        int axis = 0;
        for (int k = 1; k < 3; ++k)
            if (hi[k] - lo[k] > hi[axis] - lo[axis])
                axis = k;
        const uint32_t middle = begin + (end - begin) / 2;
        std::nth_element(order.begin() + begin, order.begin() + middle, order.begin() + end,
                         [&](uint32_t a, uint32_t b) { return At(p[a], axis) < At(p[b], axis); });
        const float split = At(p[order[middle]], axis);
        const uint32_t left = Build(begin, middle);
        const uint32_t right = Build(middle, end);
        nodes[self].left = left;
        nodes[self].right = right;
        nodes[self].axis = axis;
        nodes[self].split = split;
        return self;
    }

    void Search(uint32_t index, const Math::Point& q, float& best) const
    {
        const Node& node = nodes[index];
        if (node.left == 0) {
            for (uint32_t i = node.begin; i < node.end; ++i) {
                const Math::Point& c = p[order[i]];
                const float dx = c.x - q.x, dy = c.y - q.y, dz = c.z - q.z;
                best = std::min(best, dx * dx + dy * dy + dz * dz);
            }
            return;
        }
        const float d = At(q, node.axis) - node.split;
        Search(d < 0.0f ? node.left : node.right, q, best);
        if (d * d < best)
            Search(d < 0.0f ? node.right : node.left, q, best);
    }

    std::vector<Math::Point> p;
    std::vector<uint32_t> order;
    std::vector<Node> nodes;
};

std::vector<Math::Point> WorldPoints(Geometry::Geometry& scene, Geometry::GeometryObject* o)
{
    const Math::Matrix m = scene.GetFullObjectMatrix(o);
    std::vector<Math::Point> points(o->GetVertexCount());
    for (uint32_t i = 0; i < o->GetVertexCount(); ++i)
        points[i] = o->GetVertices()[i].position.Transform(m);
    return points;
}

// The KD-tree's share of the map for a pair: both trees built, every vertex of each side
// asking the other's. The sum of distances keeps the work from being left out.
double KdPair(Geometry::Geometry& scene, Geometry::GeometryObject* a, Geometry::GeometryObject* b)
{
    const std::vector<Math::Point> pa = WorldPoints(scene, a), pb = WorldPoints(scene, b);
    const NearestPointTree ta(pa), tb(pb);
    double sum = 0.0;
    for (const Math::Point& q : pa)
        sum += std::sqrt(tb.Nearest(q, 1.5f));
    for (const Math::Point& q : pb)
        sum += std::sqrt(ta.Nearest(q, 1.5f));
    return sum;
}

double ProcessCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

double MedianOf(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Seconds scipy needs to build the trees and query every vertex of a against b and of
// b against a; negative when Python cannot run.
double ScipySeconds(Geometry::Geometry& scene, Geometry::GeometryObject* a, Geometry::GeometryObject* b,
                    const QString& dir)
{
    QByteArray bytes;
    for (Geometry::GeometryObject* o : {a, b}) {
        const int32_t n = int32_t(o->GetVertexCount());
        bytes.append(reinterpret_cast<const char*>(&n), 4);
        const Math::Matrix m = scene.GetFullObjectMatrix(o);
        for (uint32_t i = 0; i < o->GetVertexCount(); ++i) {
            const Math::Point p = o->GetVertices()[i].position.Transform(m);
            bytes.append(reinterpret_cast<const char*>(&p.x), 12);
        }
    }
    QFile file(dir + "/p.bin");
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    file.close();
    const char* script = R"(
import sys, time, struct, numpy as np
from scipy.spatial import cKDTree
d = open(sys.argv[1], 'rb').read()
na = struct.unpack_from('<i', d, 0)[0]
a = np.frombuffer(d, '<f4', na * 3, 4).reshape(-1, 3)
nb = struct.unpack_from('<i', d, 4 + na * 12)[0]
b = np.frombuffer(d, '<f4', nb * 3, 8 + na * 12).reshape(-1, 3)
t = time.perf_counter()
cKDTree(b).query_ball_point(a, r=1.5)
cKDTree(a).query_ball_point(b, r=1.5)
print(time.perf_counter() - t)
)";
    QProcess python;
    python.start("/usr/bin/python3", {"-c", script, dir + "/p.bin"});
    if (!python.waitForFinished(600000) || python.exitCode() != 0)
        return -1.0;
    return python.readAllStandardOutput().trimmed().toDouble();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    Geometry::Geometry scene(nullptr);
    auto* upper = new Geometry::GeometryObject(&scene, false);
    auto* lower = new Geometry::GeometryObject(&scene, false);
    auto* tooth = new Geometry::GeometryObject(&scene, false);
    upper->SetTypeCode(0);
    lower->SetTypeCode(0x10000);
    tooth->SetTypeCode(0x0B00);
    HeightField(upper, 388, 0.15f, true, 0.3f, 0.0f); // 150,544 vertices
    HeightField(lower, 388, 0.15f, false, -0.3f, 1.0f);
    HeightField(tooth, 100, 0.1f, true, 0.35f, 2.0f); // 10,000 vertices
    scene.AppendGeometryObject(upper);
    scene.AppendGeometryObject(lower);
    scene.AppendGeometryObject(tooth);

    QElapsedTimer timer;
    timer.start();
    scene.ThreadCalculateOcclusion(); // includes the first grid builds
    const double first = timer.nsecsElapsed() * 1e-9;
    timer.restart();
    scene.ThreadCalculateOcclusion();
    const double full = timer.nsecsElapsed() * 1e-9;

    Math::Matrix moved;
    moved.Translate(0.4f, 0.2f, -0.1f);
    tooth->SetMatrix(moved);
    scene.changedObjects = {0x0B00};
    timer.restart();
    scene.UpdateOcclusionOfChangedObjects();
    const double update = timer.nsecsElapsed() * 1e-9;

    // Ours against the KD-tree, alternating, wall and CPU of the whole process.
    std::vector<double> oursWall[2], oursCpu[2], kdWall[2], kdCpu[2];
    double kdSum = 0.0;
    for (int round = 0; round < 5; ++round) {
        for (int which = 0; which < 2; ++which) {
            // which 0: the full map (every upper object against the lower jaw); 1: the
            // update after the tooth moved (the tooth against the lower jaw).
            double cpu = ProcessCpuSeconds();
            timer.restart();
            if (which == 0) {
                scene.changedObjects.clear();
                scene.ThreadCalculateOcclusion();
            } else {
                scene.changedObjects = {0x0B00};
                scene.UpdateOcclusionOfChangedObjects();
            }
            oursWall[which].push_back(timer.nsecsElapsed() * 1e-9);
            oursCpu[which].push_back(ProcessCpuSeconds() - cpu);
            cpu = ProcessCpuSeconds();
            timer.restart();
            if (which == 0) {
                kdSum += KdPair(scene, upper, lower);
                kdSum += KdPair(scene, tooth, lower);
            } else {
                kdSum += KdPair(scene, tooth, lower);
            }
            kdWall[which].push_back(timer.nsecsElapsed() * 1e-9);
            kdCpu[which].push_back(ProcessCpuSeconds() - cpu);
        }
    }

    const double scipyFull = ScipySeconds(scene, upper, lower, dir.path());
    const double scipyTooth = ScipySeconds(scene, tooth, lower, dir.path());
    std::printf("occlusion map, jaws of %u and %u vertices, tooth of %u\n", upper->GetVertexCount(),
                lower->GetVertexCount(), tooth->GetVertexCount());
    std::printf("  first map (grids built): %.3f s\n", first);
    std::printf("  full map:                %.3f s\n", full);
    std::printf("  update after tooth move: %.3f s\n", update);
    const char* names[2] = {"full map", "update after tooth move"};
    for (int which = 0; which < 2; ++which) {
        const double ow = MedianOf(oursWall[which]), oc = MedianOf(oursCpu[which]);
        const double kw = MedianOf(kdWall[which]), kc = MedianOf(kdCpu[which]);
        std::printf("  %-23s ours %.3f s wall %.3f s cpu; KD-tree nearest search %.3f s wall %.3f s cpu "
                    "(checksum %.0f)\n",
                    names[which], ow, oc, kw, kc, kdSum);
        std::printf("RATIO occlusion-%s/kd-tree-nearest wall %.2f cpu %.2f goal 2 %s\n",
                    which == 0 ? "full" : "update", ow / kw, oc / kc, oc / kc <= 2.0 ? "met" : "MISSED");
    }
    if (scipyFull > 0 && scipyTooth > 0) {
        std::printf("  scipy cKDTree query_ball_point, jaws both ways: %.3f s (ratio ours/scipy %.2f)\n",
                    scipyFull, full / scipyFull);
        std::printf("  scipy cKDTree query_ball_point, tooth and jaw:  %.3f s (ratio ours/scipy %.2f)\n",
                    scipyTooth, update / scipyTooth);
    } else {
        std::printf("  python3 with scipy not available: no baseline\n");
    }
    History::HistoryManager::Instance().Clear();
    return 0;
}
