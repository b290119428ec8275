// The occlusion map of two generated jaws of about 150,000 vertices each, and its update
// after one tooth of about 10,000 vertices moved, against the same map made by numpy and
// scipy's cKDTree: every object's vertices and normals taken to world space, a tree over
// each side, every pair of vertices of the two sides within the 1.5 mm reach found
// (sparse_distance_matrix), each pair judged as the map judges it (apart: the distance;
// each inside the other: minus the distance; otherwise nothing), and each vertex given the
// least value of its pairs, on the sides the map updates. The peer runs in one Python
// process that takes its orders on standard input and times each inside Python, so that ours
// and the peer alternate round by round (five rounds); the ratio is the median of the
// rounds' own ratios, of CPU and of wall time. Our full map's values are held against the
// peer's vertex by vertex.
#include "geometry/face.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/scenejobs.h"
#include "geometry/vertex.h"
#include "history/historymanager.h"
#include "scene/registersceneparts.h"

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

// The objects as the peer reads them: per object its vertex count, its positions and
// normals as stored (float) and its full object matrix (16 doubles, column by column).
bool WritePeerInput(Geometry::Geometry& scene, const std::vector<Geometry::GeometryObject*>& objects,
                    const QString& path)
{
    QByteArray bytes;
    for (Geometry::GeometryObject* o : objects) {
        const int32_t n = int32_t(o->GetVertexCount());
        bytes.append(reinterpret_cast<const char*>(&n), 4);
        for (uint32_t i = 0; i < o->GetVertexCount(); ++i)
            bytes.append(reinterpret_cast<const char*>(&o->GetVertices()[i].position.x), 12);
        for (uint32_t i = 0; i < o->GetVertexCount(); ++i)
            bytes.append(reinterpret_cast<const char*>(&o->GetVertices()[i].normal.x), 12);
        const Math::Matrix m = scene.Jobs().GetFullObjectMatrix(o);
        bytes.append(reinterpret_cast<const char*>(m.m), sizeof(m.m));
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return false;
    file.close();
    return file.error() == QFileDevice::NoError;
}

// The peer: objects 0 (upper jaw) and 2 (tooth) stand against object 1 (lower jaw). "full"
// makes every value anew, "update" only the tooth's (the lower jaw's stay); each prints its
// wall and CPU seconds, then those of the trees' pair search alone. "dump FILE" writes the values of the last full map, per object, as
// float32.
const char* kPeerScript = R"(
import sys, time, numpy as np
from scipy.spatial import cKDTree
d = open(sys.argv[1], 'rb').read()
objects, at = [], 0
for k in range(3):
    n = int(np.frombuffer(d, '<i4', 1, at)[0]); at += 4
    p = np.frombuffer(d, '<f4', n * 3, at).reshape(-1, 3); at += n * 12
    q = np.frombuffer(d, '<f4', n * 3, at).reshape(-1, 3); at += n * 12
    m = np.frombuffer(d, '<f8', 16, at).reshape(4, 4); at += 128
    objects.append((p, q, m))
REACH, THRESHOLD, NONE = 1.5, 0.7, 10.0
def world(p, m):
    return (p.astype(np.float64) @ m[:3, :3] + m[3, :3]).astype(np.float32)
def least(values, index, count, into):
    order = np.argsort(index, kind='stable')
    index, values = index[order], values[order]
    if len(index) == 0:
        return
    starts = np.flatnonzero(np.r_[True, index[1:] != index[:-1]])
    into[index[starts]] = np.minimum(into[index[starts]], np.minimum.reduceat(values, starts))
search = [0.0, 0.0]
def pair(wa, na, wb, nb, alpha_a, alpha_b):
    w, c = time.perf_counter(), time.process_time()
    m = cKDTree(wa).sparse_distance_matrix(cKDTree(wb), REACH, output_type='ndarray')
    search[0] += time.perf_counter() - w
    search[1] += time.process_time() - c
    i, j = m['i'], m['j']
    u = wb[j].astype(np.float64) - wa[i]
    dist = np.sqrt((u * u).sum(1))
    keep = (dist < REACH) & (dist != 0.0)
    i, j, u, dist = i[keep], j[keep], u[keep], dist[keep]
    ca = (na[i] * u).sum(1) / dist
    cb = -(nb[j] * u).sum(1) / dist
    apart = (ca <= THRESHOLD) & (cb <= THRESHOLD)
    inside = (ca > THRESHOLD) & (cb > THRESHOLD)
    value = np.where(apart, dist, -dist).astype(np.float32)
    judged = apart | inside
    if alpha_a is not None:
        least(value[judged], i[judged], len(wa), alpha_a)
    if alpha_b is not None:
        least(value[judged], j[judged], len(wb), alpha_b)
alpha = None
for line in sys.stdin:
    order = line.split()
    if order[0] == 'dump':
        open(order[1], 'wb').write(b''.join(a.astype('<f4').tobytes() for a in alpha))
        print('done', flush=True)
        continue
    full = order[0] == 'full'
    search[0] = search[1] = 0.0
    w, c = time.perf_counter(), time.process_time()
    ws, ns = [], []
    for p, q, m in objects:
        wp = world(p, m)
        tip = world(p + q, m).astype(np.float64) - wp
        length = np.sqrt((tip * tip).sum(1))
        ns.append(np.where(length[:, None] > 0, tip / np.where(length > 0, length, 1.0)[:, None], tip))
        ws.append(wp)
    if full or alpha is None:
        alpha = [np.full(len(p), NONE, np.float32) for p, q, m in objects]
    else:
        alpha[2] = np.full(len(objects[2][0]), NONE, np.float32)
    if full:
        pair(ws[0], ns[0], ws[1], ns[1], alpha[0], alpha[1])
    pair(ws[2], ns[2], ws[1], ns[1], alpha[2], alpha[1] if full else None)
    print(time.perf_counter() - w, time.process_time() - c, search[0], search[1], flush=True)
)";

// One line the peer answers with; empty when it does not answer within ten minutes.
QByteArray PeerAnswer(QProcess& peer, const QByteArray& order)
{
    peer.write(order + "\n");
    while (!peer.canReadLine())
        if (!peer.waitForReadyRead(600000))
            return QByteArray();
    return peer.readLine().trimmed();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    Geometry::Geometry scene(nullptr);
    Mivo::Geometry::RegisterSceneParts(scene);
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
    scene.Jobs().ThreadCalculateOcclusion(); // includes the first grid builds
    const double first = timer.nsecsElapsed() * 1e-9;
    timer.restart();
    scene.Jobs().ThreadCalculateOcclusion();
    const double full = timer.nsecsElapsed() * 1e-9;

    Math::Matrix moved;
    moved.Translate(0.4f, 0.2f, -0.1f);
    tooth->SetMatrix(moved);
    scene.Jobs().changedObjects = {0x0B00};
    timer.restart();
    scene.Jobs().UpdateOcclusionOfChangedObjects();
    const double update = timer.nsecsElapsed() * 1e-9;

    // The peer started once; ours and the peer alternate.
    const QString input = dir.filePath("objects.bin");
    if (!WritePeerInput(scene, {upper, lower, tooth}, input)) {
        std::printf("cannot write the peer's input\n");
        return 1;
    }
    QProcess peer;
    peer.start("/usr/bin/python3", {"-c", kPeerScript, input});
    if (!peer.waitForStarted()) {
        std::printf("python3 with numpy and scipy not available: no peer\n");
        return 1;
    }
    std::vector<double> oursWall[2], oursCpu[2], peerWall[2], peerCpu[2], wallRatio[2], cpuRatio[2],
        searchCpu[2], searchRatio[2];
    for (int round = 0; round < 5; ++round) {
        for (int which = 0; which < 2; ++which) {
            // which 0: the full map (every upper object against the lower jaw); 1: the
            // update after the tooth moved (the tooth against the lower jaw).
            const double cpu = ProcessCpuSeconds();
            timer.restart();
            if (which == 0) {
                scene.Jobs().changedObjects.clear();
                scene.Jobs().ThreadCalculateOcclusion();
            } else {
                scene.Jobs().changedObjects = {0x0B00};
                scene.Jobs().UpdateOcclusionOfChangedObjects();
            }
            const double ow = timer.nsecsElapsed() * 1e-9, oc = ProcessCpuSeconds() - cpu;
            const QList<QByteArray> answer = PeerAnswer(peer, which == 0 ? "full" : "update").split(' ');
            if (answer.size() != 4) {
                std::printf("the peer gave no answer: %s\n", peer.readAllStandardError().constData());
                return 1;
            }
            const double pw = answer[0].toDouble(), pc = answer[1].toDouble();
            oursWall[which].push_back(ow);
            oursCpu[which].push_back(oc);
            peerWall[which].push_back(pw);
            peerCpu[which].push_back(pc);
            wallRatio[which].push_back(ow / pw);
            cpuRatio[which].push_back(oc / pc);
            searchCpu[which].push_back(answer[3].toDouble());
            searchRatio[which].push_back(oc / answer[3].toDouble());
        }
    }

    // Our full map's values against the peer's, vertex by vertex.
    scene.Jobs().changedObjects.clear();
    std::vector<std::vector<float>> ours;
    {
        // The map paints the colours over the world positions it keeps in them; the
        // distances stay in alpha.
        scene.Jobs().ThreadCalculateOcclusion();
        for (Geometry::GeometryObject* o : {upper, lower, tooth}) {
            std::vector<float> values(o->GetVertexCount());
            for (uint32_t i = 0; i < o->GetVertexCount(); ++i)
                values[i] = o->GetVertices()[i].color.alpha;
            ours.push_back(std::move(values));
        }
    }
    PeerAnswer(peer, "full");
    const QString dump = dir.filePath("peer-values.bin");
    if (PeerAnswer(peer, "dump " + dump.toLocal8Bit()) != "done") {
        std::printf("the peer wrote no values\n");
        return 1;
    }
    peer.closeWriteChannel();
    peer.waitForFinished();
    QFile values(dump);
    const QByteArray peerValues = values.open(QIODevice::ReadOnly) ? values.readAll() : QByteArray();
    size_t compared = 0, differing = 0, withPartner = 0;
    float largest = 0.0f;
    const float* theirs = reinterpret_cast<const float*>(peerValues.constData());
    const size_t total = ours[0].size() + ours[1].size() + ours[2].size();
    if (size_t(peerValues.size()) != total * sizeof(float)) {
        std::printf("the peer's values do not match the objects\n");
        return 1;
    }
    for (const std::vector<float>& object : ours)
        for (float value : object) {
            const float other = *theirs++;
            ++compared;
            withPartner += value < 10.0f;
            const float difference = std::fabs(value - other);
            largest = std::max(largest, difference);
            // Positions taken to world space in double by the peer, in float by the map.
            differing += difference > 1e-4f;
        }

    std::printf("occlusion map, jaws of %u and %u vertices, tooth of %u\n", upper->GetVertexCount(),
                lower->GetVertexCount(), tooth->GetVertexCount());
    std::printf("  first map (grids built): %.3f s\n", first);
    std::printf("  full map:                %.3f s\n", full);
    std::printf("  update after tooth move: %.3f s\n", update);
    std::printf("  values against the peer's: %zu vertices, %zu within reach of a partner, %zu differ by more "
                "than 1e-4 mm (largest difference %.2g mm)\n",
                compared, withPartner, differing, double(largest));
    const char* names[2] = {"full map", "update after tooth move"};
    for (int which = 0; which < 2; ++which) {
        std::printf("  %-23s ours %.3f s wall %.3f s cpu; numpy + scipy cKDTree %.3f s wall %.3f s cpu, of "
                    "which the trees' pair search %.3f s cpu (medians)\n",
                    names[which], MedianOf(oursWall[which]), MedianOf(oursCpu[which]), MedianOf(peerWall[which]),
                    MedianOf(peerCpu[which]), MedianOf(searchCpu[which]));
        const double cw = MedianOf(wallRatio[which]), cc = MedianOf(cpuRatio[which]);
        std::printf("RATIO occlusion-%s/scipy-ckdtree-pairs wall %.2f cpu %.2f goal 2 %s\n",
                    which == 0 ? "full" : "update", cw, cc, cc <= 2.0 ? "met" : "MISSED");
        std::printf("RATIO occlusion-%s/scipy-ckdtree-pair-search-alone cpu %.2f\n", which == 0 ? "full" : "update",
                    MedianOf(searchRatio[which]));
    }
    History::HistoryManager::Instance().Clear();
    return differing * 1000 <= compared ? 0 : 1;
}
