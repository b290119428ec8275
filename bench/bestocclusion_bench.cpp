// Best-occlusion search trials per second on two generated jaws of about 150,000 vertices
// each, with two workers, beside the same trials scored by scipy's k-d tree (the scoring
// alone is timed there; the program's time includes handing out the trials, placing the
// moving jaw and applying the result).
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "geometry/face.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/scenejobs.h"
#include "geometry/vertex.h"
#include "history/historymanager.h"
#include "math/matrix.h"
#include "scene/registersceneparts.h"

using Mivo::Geometry::BestOcclusionCandidate;
using Mivo::Geometry::Face;
using Mivo::Geometry::FindBestOcclusionParameters;
using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryObject;
using Mivo::Geometry::Vertex;
using Mivo::Math::Matrix;
using Mivo::Math::Point;

namespace {

// A wavy jaw-sized surface (about 58 x 58 mm) of n x n vertices facing the other jaw:
// normals (into the jaw) up for the upper one, down for the lower one.
GeometryObject* AddJaw(Geometry& scene, int code, int n, bool upper)
{
    auto* o = new GeometryObject(&scene, false);
    o->SetTypeCode(code);
    o->CreateVertices(uint32_t(n * n));
    o->CreateFaces(uint32_t(2 * (n - 1) * (n - 1)));
    // Grid spacing, about 0.15 for n = 388. It divides by n - 1, so n must be at least 2.
    const float s = 58.0f / float(n - 1);
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            const float x = float(i) * s - 29.0f, y = float(j) * s - 29.0f;
            // The lower wave is shifted by 0.4 in phase, so the jaws are not parallel: the gap
            // between them varies from about 0.36 to 0.84 and the score has something to respond
            // to.
            const float z = upper ? 0.3f + 0.6f * std::sin(x * 0.35f) * std::sin(y * 0.3f)
                                  : -0.3f + 0.6f * std::sin(x * 0.35f + 0.4f) * std::sin(y * 0.3f);
            o->GetVertices()[j * n + i].position = Point(x, y, z);
        }
    Face* f = o->GetFaces();
    for (int j = 0; j + 1 < n; ++j)
        for (int i = 0; i + 1 < n; ++i) {
            // The corners of one grid cell. For n = 388, i = 0 and j = 1 they are 388, 389, 776
            // and 777.
            const uint32_t p00 = uint32_t(j * n + i), p10 = p00 + 1, p01 = p00 + uint32_t(n), p11 = p01 + 1;
            const uint32_t t[2][3] = {{p00, p10, p11}, {p00, p11, p01}};
            for (const auto& tri : t) {
                f->a = tri[0];
                // Swapping the last two corners reverses the winding, which turns the lower jaw's
                // normals down.
                f->b = upper ? tri[1] : tri[2];
                f->c = upper ? tri[2] : tri[1];
                f->flags = Face::SmoothFlag;
                ++f;
            }
        }
    // Needs the positions and the faces, so it comes after both loops.
    o->CalculateNormals();
    o->UpdateBoundBox();
    scene.AppendGeometryObject(o);
    return o;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Unbuffered, so each figure appears at once, even while the scipy run is still going.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    Geometry scene(nullptr);
    Mivo::Geometry::RegisterSceneParts(scene);
    const int n = 388; // 150,544 vertices per jaw
    GeometryObject* upper = AddJaw(scene, 0x0, n, true);
    GeometryObject* lower = AddJaw(scene, 0x10000, n, false);
    std::printf("jaws: %u and %u vertices\n", upper->GetVertexCount(), lower->GetVertexCount());

    // Moves along z and turns about x only. The number of trials is not computed here but counted
    // by the observer below.
    FindBestOcclusionParameters p;
    p.translateX = false;
    p.translateY = false;
    p.translateZ = true;
    p.translationSteps = 3;
    p.translationStep = 0.2f;
    p.useRotation = true;
    p.rotateX = true;
    p.rotateY = false;
    p.rotateZ = false;
    p.rotationSteps = 2;
    p.rotationStep = 0.5f;
    // The type code given to the lower jaw, so that is the one that moves.
    p.targetId = 0x10000;
    std::vector<Matrix> trials;
    std::vector<float> scores;
    // Both vectors grow together, so trial i and score i belong to each other; the comparison with
    // scipy relies on that.
    Mivo::Geometry::SceneJobs::SetBestOcclusionTrialObserverForTests([&](const BestOcclusionCandidate& record) {
        trials.push_back(record.trialMatrix);
        scores.push_back(record.score);
    });
    Mivo::Geometry::SceneJobs::SetBestOcclusionWorkerCountForTests(2);
    scene.Jobs().findBestOcclusionParameters = p;
    // Taken before the search, which may leave the jaw in a new place; the trial matrices written
    // out below start from this placement.
    const Matrix before = lower->GetMatrix();
    QElapsedTimer timer;
    timer.start();
    scene.Jobs().ThreadFindBestOcclusion();
    const double ours = double(timer.nsecsElapsed()) * 1e-9;
    // The observer refers to local vectors, so it is removed as soon as the search is over.
    Mivo::Geometry::SceneJobs::SetBestOcclusionTrialObserverForTests(nullptr);
    const double oursRate = double(trials.size()) / ours;
    std::printf("search: %zu trials in %.3f s with 2 workers, %.2f trials/s\n", trials.size(), ours,
                oursRate);

    // The same trials for the k-d tree.
    QTemporaryDir dir;
    QByteArray input;
    auto put = [&input](const void* data, size_t size) {
        input.append(static_cast<const char*>(data), int(size));
    };
    // The counts go trials, lower, upper, but the upper jaw's rows are written first. The reading
    // script has to keep to the same order: three 32-bit counts, six floats a vertex, sixteen
    // doubles a trial.
    const int32_t counts[3] = {int32_t(trials.size()), int32_t(lower->GetVertexCount()),
                               int32_t(upper->GetVertexCount())};
    put(counts, sizeof(counts));
    for (uint32_t i = 0; i < upper->GetVertexCount(); ++i) {
        const Vertex& v = upper->GetVertices()[i];
        const float row[6] = {v.position.x, v.position.y, v.position.z, v.normal.x, v.normal.y, v.normal.z};
        put(row, sizeof(row));
    }
    for (uint32_t i = 0; i < lower->GetVertexCount(); ++i) {
        const Vertex& v = lower->GetVertices()[i];
        const float row[6] = {v.position.x, v.position.y, v.position.z, v.normal.x, v.normal.y, v.normal.z};
        put(row, sizeof(row));
    }
    for (const Matrix& t : trials) {
        Matrix m = t;
        // The rows hold stored positions, so the starting placement is joined to each trial;
        // Multiply changes m in place, hence the copy.
        m.Multiply(before);
        put(m.Data(), 16 * sizeof(double));
    }
    QFile file(dir.filePath("trials.bin"));
    if (!file.open(QIODevice::WriteOnly) || file.write(input) != input.size())
        return 1;
    // Closing flushes the data before the script opens the file.
    file.close();
    QProcess python;
    python.start("/usr/bin/python3",
                 {QString(VELUNDA_SOURCE_DIR) + "/bench/bestocclusion_bench.py", file.fileName()});
    // -1 means no time limit, as scoring all the trials may take long.
    if (!python.waitForFinished(-1) || python.exitCode() != 0) {
        std::printf("python3 with scipy did not run: %s\n", python.readAllStandardError().constData());
        return 1;
    }
    // The first line is the scoring time in seconds; line i + 1 is the score of trial i.
    const QList<QByteArray> lines = python.readAllStandardOutput().split('\n');
    const double scipy = lines.value(0).toDouble();
    double largest = 0.0;
    for (size_t i = 0; i < scores.size() && int(i) + 1 < lines.size(); ++i) {
        const double reference = lines[int(i) + 1].toDouble();
        // Relative for references above 1, absolute below, so tiny scores do not inflate it: 198
        // against 200 gives 0.01, 0.4 against 0.5 gives 0.1.
        largest = std::max(largest, std::fabs(reference - scores[i]) / std::max(1.0, std::fabs(reference)));
    }
    const double scipyRate = double(trials.size()) / scipy;
    std::printf("scipy cKDTree: %.3f s, %.2f trials/s (scoring only, one thread)\n", scipy, scipyRate);
    std::printf("largest relative score difference: %.2e\n", largest);
    // Above 1 means the search gets through more trials per second than scipy.
    std::printf("ratio (search trials/s / scipy trials/s): %.2f\n", oursRate / scipyRate);
    // The history manager is a singleton that outlives the local scene, so it is emptied while the
    // scene still exists.
    Mivo::History::HistoryManager::Instance().Clear();
    return 0;
}
