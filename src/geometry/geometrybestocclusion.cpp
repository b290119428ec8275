// The best-occlusion search: one object or group is tried in a grid of small translations
// and rotations against the opposing jaw, one trial per worker thread at a time, and the
// placement where most of its vertices touch the other jaw without cutting into it is
// applied as one undo step.
#include "geometry/geometry.h"

#include "geometry/bestocclusionwarning.h"
#include "geometry/geometrygroup.h"
#include "geometry/geometryjob/singlestepfindbestocclusionthread.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjectindirectmatrix.h"
#include "geometry/geometryobjecttypes.h"
#include "geometry/historycommandgeometry.h"
#include "geometry/historycommandgeometryobject.h"
#include "geometry/scenejobs.h"
#include "geometry/vertex.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "utils/log.h"
#include "utils/progress.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QString>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>
#include <unordered_map>
#include <vector>

namespace Mivo {
namespace Geometry {

namespace {

constexpr float kTrialReach = 1.2f;
constexpr double kTrialThreshold = 0.3;
constexpr float kNoPartnerDistance = 10.0f;
// Above this many cells a grid takes coarser cells (a stray far vertex must not ask for
// gigabytes); a coarser cell still holds every partner within reach in the 27 around.
constexpr size_t kMostCells = size_t(1) << 22;

int workerCountForTests = 0;
std::function<void(const BestOcclusionCandidate&)> trialObserverForTests;

bool IsUpperCode(int32_t code)
{
    return code >= 0 && code <= 0xFF00;
}

bool IsLowerCode(int32_t code)
{
    return code >= 0x10000 && code <= 0x1FF00;
}

bool IsStudyObject(int32_t code)
{
    return uint32_t(code) <= uint32_t(GeometryObjectTypes::GetComparedTypesBegin());
}

// World positions with unit world normals, sorted into cells at least the reach wide, so
// that the partners of a point within reach lie in its own cell and the 26 around it.
class PointCells
{
public:
    // point(i, out) writes x, y, z, nx, ny, nz of point i.
    template <class Fill> void Build(uint32_t count, Fill point)
    {
        std::vector<float> rows(size_t(count) * 6);
        for (uint32_t i = 0; i < count; ++i)
            point(i, &rows[size_t(i) * 6]);
        for (int k = 0; k < 3; ++k) {
            lo[k] = INFINITY;
            hi[k] = -INFINITY;
        }
        for (uint32_t i = 0; i < count; ++i) {
            const float* r = &rows[size_t(i) * 6];
            if (!Finite(r))
                continue;
            for (int k = 0; k < 3; ++k) {
                lo[k] = std::min(lo[k], r[k]);
                hi[k] = std::max(hi[k], r[k]);
            }
        }
        data.clear();
        index.clear();
        start.clear();
        if (!(lo[0] <= hi[0]))
            return; // no usable point
        cell = kTrialReach;
        for (;;) {
            size_t total = 1;
            for (int k = 0; k < 3; ++k) {
                const double extent = double(hi[k]) - double(lo[k]);
                n[k] = int(std::min(1.0e9, std::floor(extent / cell) + 1.0));
                total *= size_t(n[k]);
                if (total > kMostCells)
                    break;
            }
            if (total <= kMostCells)
                break;
            cell *= 2.0f;
        }
        const size_t cells = size_t(n[0]) * size_t(n[1]) * size_t(n[2]);
        start.assign(cells + 1, 0);
        std::vector<uint32_t> cellOf(count, uint32_t(-1));
        for (uint32_t i = 0; i < count; ++i) {
            const float* r = &rows[size_t(i) * 6];
            if (!Finite(r))
                continue;
            cellOf[i] = uint32_t(CellIndex(Coord(0, r[0]), Coord(1, r[1]), Coord(2, r[2])));
            ++start[cellOf[i] + 1];
        }
        for (size_t c = 0; c < cells; ++c)
            start[c + 1] += start[c];
        const uint32_t used = start[cells];
        data.resize(size_t(used) * 6);
        index.resize(used);
        std::vector<uint32_t> next(start.begin(), start.end() - 1);
        for (uint32_t i = 0; i < count; ++i) {
            if (cellOf[i] == uint32_t(-1))
                continue;
            const uint32_t k = next[cellOf[i]]++;
            std::copy(&rows[size_t(i) * 6], &rows[size_t(i) * 6] + 6, &data[size_t(k) * 6]);
            index[k] = i;
        }
    }

    bool Empty() const { return index.empty(); }
    // Whether a point can have a partner here at all.
    bool Reaches(float x, float y, float z) const
    {
        return !Empty() && x >= lo[0] - kTrialReach && x <= hi[0] + kTrialReach && y >= lo[1] - kTrialReach &&
               y <= hi[1] + kTrialReach && z >= lo[2] - kTrialReach && z <= hi[2] + kTrialReach;
    }
    // visit(k) for every stored point k in the cells around (x, y, z); Reaches must hold.
    template <class Visit> void ForEachNear(float x, float y, float z, Visit&& visit) const
    {
        const int c[3] = {Coord(0, x), Coord(1, y), Coord(2, z)};
        const int x0 = std::max(0, c[0] - 1), x1 = std::min(n[0] - 1, c[0] + 1);
        const int y0 = std::max(0, c[1] - 1), y1 = std::min(n[1] - 1, c[1] + 1);
        const int z0 = std::max(0, c[2] - 1), z1 = std::min(n[2] - 1, c[2] + 1);
        for (int i = x0; i <= x1; ++i)
            for (int j = y0; j <= y1; ++j) {
                // The z neighbours of one (i, j) column are consecutive cells.
                const size_t first = CellIndex(i, j, z0), last = CellIndex(i, j, z1);
                for (uint32_t k = start[first]; k < start[last + 1]; ++k)
                    visit(k);
            }
    }
    const float* Row(uint32_t k) const { return &data[size_t(k) * 6]; }
    uint32_t Index(uint32_t k) const { return index[k]; }

private:
    static bool Finite(const float* r)
    {
        return std::isfinite(r[0]) && std::isfinite(r[1]) && std::isfinite(r[2]);
    }
    int Coord(int axis, float v) const
    {
        const double c = std::floor((double(v) - double(lo[axis])) / double(cell));
        return int(std::max(-1.0, std::min(double(n[axis]), c)));
    }
    size_t CellIndex(int i, int j, int k) const
    {
        const int ci = std::max(0, std::min(n[0] - 1, i));
        const int cj = std::max(0, std::min(n[1] - 1, j));
        const int ck = std::max(0, std::min(n[2] - 1, k));
        return (size_t(ci) * size_t(n[1]) + size_t(cj)) * size_t(n[2]) + size_t(ck);
    }

    float lo[3] = {0, 0, 0};
    float hi[3] = {0, 0, 0};
    float cell = kTrialReach;
    int n[3] = {1, 1, 1};
    std::vector<uint32_t> start;
    std::vector<float> data;
    std::vector<uint32_t> index;
};

// The unit direction of a stored normal under the linear part of m.
void PlaceNormal(const Math::Matrix& m, const Math::Point& n, float out[3])
{
    const double x = m.m[0] * n.x + m.m[4] * n.y + m.m[8] * n.z;
    const double y = m.m[1] * n.x + m.m[5] * n.y + m.m[9] * n.z;
    const double z = m.m[2] * n.x + m.m[6] * n.y + m.m[10] * n.z;
    const double length = std::sqrt(x * x + y * y + z * z);
    const double s = length > 0.0 ? 1.0 / length : 0.0;
    out[0] = float(x * s);
    out[1] = float(y * s);
    out[2] = float(z * s);
}

// The signed distance a pair of vertices gives both: apart when neither normal points
// much towards the other vertex, inside each other when both do; other pairs say nothing.
// The rule is the same whichever of the two is taken first.
bool PairValue(const float* p, const float* np, const float* q, const float* nq, float* value)
{
    const double ux = double(q[0]) - p[0];
    const double uy = double(q[1]) - p[1];
    const double uz = double(q[2]) - p[2];
    const double dist = std::sqrt(ux * ux + uy * uy + uz * uz);
    if (!(dist < kTrialReach) || dist == 0.0)
        return false;
    const double ca = (np[0] * ux + np[1] * uy + np[2] * uz) / dist;
    const double cb = -(nq[0] * ux + nq[1] * uy + nq[2] * uz) / dist;
    if (ca <= kTrialThreshold && cb <= kTrialThreshold)
        *value = float(dist);
    else if (ca > kTrialThreshold && cb > kTrialThreshold)
        *value = -float(dist);
    else
        return false;
    return true;
}

// Cells of an object's vertices placed by m.
void BuildObjectCells(PointCells& cells, GeometryObject* object, const Math::Matrix& m)
{
    const Vertex* v = object->GetVertices();
    cells.Build(v ? object->GetVertexCount() : 0, [&](uint32_t i, float* row) {
        const Math::Point p = v[i].position.Transform(m);
        row[0] = p.x;
        row[1] = p.y;
        row[2] = p.z;
        PlaceNormal(m, v[i].normal, row + 3);
    });
}

// Every moving vertex of list (its object's stored normals placed by m) against fixed
// cells; the smallest value stays in the list.
void MovingAgainstFixed(GeometryObject* object, const Math::Matrix& m, std::vector<BestOcclusionVertex>& list,
                        const PointCells& cells)
{
    const Vertex* v = object->GetVertices();
    if (!v || cells.Empty())
        return;
    const uint32_t count = std::min<uint32_t>(object->GetVertexCount(), uint32_t(list.size()));
    for (uint32_t i = 0; i < count; ++i) {
        BestOcclusionVertex& entry = list[i];
        if (!cells.Reaches(entry.x, entry.y, entry.z))
            continue;
        const float p[3] = {entry.x, entry.y, entry.z};
        float np[3];
        PlaceNormal(m, v[i].normal, np);
        cells.ForEachNear(p[0], p[1], p[2], [&](uint32_t k) {
            const float* row = cells.Row(k);
            float value;
            if (PairValue(p, np, row, row + 3, &value) && value < entry.d)
                entry.d = value;
        });
    }
}

} // namespace

std::function<void(const QString&, const QString&)> bestOcclusionWarningSink;

void SceneQueriesMembers::FindBestOcclusion(const FindBestOcclusionParameters& searchParameters)
{
    // A grid this large would keep every core busy for hours: the user is asked for a
    // coarser one before any progress is shown, and nothing runs or is recorded.
    const int64_t trials = searchParameters.GetTrialCount();
    if (trials > FindBestOcclusionParameters::kMaximumTrials) {
        const QString text = QCoreApplication::translate(
                                 "Geometry", "The search would need %1 calculation steps, more than %2. "
                                             "Please choose fewer steps or fewer axes.")
                                 .arg(static_cast<qlonglong>(trials))
                                 .arg(static_cast<qlonglong>(FindBestOcclusionParameters::kMaximumTrials));
        Utils::Log("Geometry::FindBestOcclusion refused %lld calculation steps",
                   static_cast<long long>(trials));
        if (bestOcclusionWarningSink)
            bestOcclusionWarningSink(QCoreApplication::translate("Geometry", "Warning"), text);
        return;
    }
    Self().Jobs().findBestOcclusionParameters = searchParameters;
    Self().pendingOperation = 2;
    Self().SetTitle(QCoreApplication::translate("Geometry", "Finding the best occlusion...").toStdWString());
    Self().RunSceneJob();
    Self().UpdateOcclusion();
    Self().Modified();
    Self().Changed0();
    Self().Changed1();
}

// The fixed objects' cells, built before the workers start and only read by them.
struct SceneJobs::TrialCache
{
    std::unordered_map<const GeometryObject*, std::unique_ptr<PointCells>> fixed;
};

void SceneJobs::SetBestOcclusionWorkerCountForTests(int count)
{
    workerCountForTests = std::max(0, count);
}

void SceneJobs::SetBestOcclusionTrialObserverForTests(
    std::function<void(const BestOcclusionCandidate&)> observer)
{
    trialObserverForTests = std::move(observer);
}

void SceneJobs::CalculateTrialDistances(GeometryObject* a, const Math::Matrix& matrixA,
                                        std::vector<BestOcclusionVertex>& listA, GeometryObject* b,
                                        const Math::Matrix& matrixB, std::vector<BestOcclusionVertex>& listB)
{
    if (!a || !b || !a->GetVertices() || !b->GetVertices())
        return;
    // Both move: b's placed vertices are sorted into cells for this trial, then each of a's
    // vertices meets its neighbours there and both ends keep their minimum.
    const Vertex* vb = b->GetVertices();
    PointCells cells;
    const uint32_t countB = std::min<uint32_t>(b->GetVertexCount(), uint32_t(listB.size()));
    cells.Build(countB, [&](uint32_t i, float* row) {
        row[0] = listB[i].x;
        row[1] = listB[i].y;
        row[2] = listB[i].z;
        PlaceNormal(matrixB, vb[i].normal, row + 3);
    });
    if (cells.Empty())
        return;
    const Vertex* va = a->GetVertices();
    const uint32_t countA = std::min<uint32_t>(a->GetVertexCount(), uint32_t(listA.size()));
    for (uint32_t i = 0; i < countA; ++i) {
        BestOcclusionVertex& entry = listA[i];
        if (!cells.Reaches(entry.x, entry.y, entry.z))
            continue;
        const float p[3] = {entry.x, entry.y, entry.z};
        float np[3];
        PlaceNormal(matrixA, va[i].normal, np);
        cells.ForEachNear(p[0], p[1], p[2], [&](uint32_t k) {
            const float* row = cells.Row(k);
            float value;
            if (!PairValue(p, np, row, row + 3, &value))
                return;
            entry.d = std::min(entry.d, value);
            BestOcclusionVertex& other = listB[cells.Index(k)];
            other.d = std::min(other.d, value);
        });
    }
}

void SceneJobs::CalculateTrialDistancesOfFirst(GeometryObject* a, const Math::Matrix& matrixA,
                                               std::vector<BestOcclusionVertex>& listA, GeometryObject* b)
{
    if (!a || !b)
        return;
    if (trialCache) {
        auto found = trialCache->fixed.find(b);
        if (found != trialCache->fixed.end()) {
            MovingAgainstFixed(a, matrixA, listA, *found->second);
            return;
        }
    }
    // Outside a search: the fixed object is placed here.
    PointCells cells;
    BuildObjectCells(cells, b, GetFullObjectMatrix(b));
    MovingAgainstFixed(a, matrixA, listA, cells);
}

void SceneJobs::CalculateTrialDistancesOfSecond(GeometryObject* a, GeometryObject* b,
                                                const Math::Matrix& matrixB,
                                                std::vector<BestOcclusionVertex>& listB)
{
    // The pair rule does not depend on which vertex comes first.
    CalculateTrialDistancesOfFirst(b, matrixB, listB, a);
}

void SceneJobs::SingleStepFindBestOcclusion(BestOcclusionCandidate* record)
{
    if (!record)
        return;
    // Placement of a moving object under the trial.
    auto placement = [&](GeometryObject* o) {
        Math::Matrix m = GeometryObjectIndirectMatrix(&Self(), 255).GetObjectMatrix(o);
        m.Multiply(Self().parameters.sceneMatrix);
        m.Multiply(record->trialMatrix);
        m.Multiply(o->GetCurrentMatrix());
        return m;
    };
    auto listOf = [&](const GeometryObject* o) -> std::vector<BestOcclusionVertex>* {
        auto found = record->listIndex.find(o->GetType());
        if (found == record->listIndex.end() || found->second < 0 ||
            size_t(found->second) >= record->vertexLists.size())
            return nullptr;
        return &record->vertexLists[size_t(found->second)];
    };
    std::unordered_map<const GeometryObject*, Math::Matrix> placed;
    for (GeometryObject* o : Self().objects) {
        if (!o || !IsStudyObject(o->GetType()))
            continue;
        std::vector<BestOcclusionVertex>* list = listOf(o);
        if (!list)
            continue;
        const Math::Matrix m = placement(o);
        placed[o] = m;
        const Vertex* v = o->GetVertices();
        const uint32_t count = v ? std::min<uint32_t>(o->GetVertexCount(), uint32_t(list->size())) : 0;
        for (uint32_t i = 0; i < count; ++i) {
            const Math::Point p = v[i].position.Transform(m);
            (*list)[i] = BestOcclusionVertex{p.x, p.y, p.z, kNoPartnerDistance};
        }
    }
    for (GeometryObject* u : Self().objects) {
        if (!u || !IsUpperCode(u->GetType()))
            continue;
        std::vector<BestOcclusionVertex>* listU = listOf(u);
        for (GeometryObject* l : Self().objects) {
            if (!l || !IsLowerCode(l->GetType()))
                continue;
            std::vector<BestOcclusionVertex>* listL = listOf(l);
            if (listU && listL)
                CalculateTrialDistances(u, placed[u], *listU, l, placed[l], *listL);
            else if (listU)
                CalculateTrialDistancesOfFirst(u, placed[u], *listU, l);
            else if (listL)
                CalculateTrialDistancesOfSecond(u, l, placed[l], *listL);
        }
    }
    double score = 0.0;
    for (const std::vector<BestOcclusionVertex>& list : record->vertexLists)
        for (const BestOcclusionVertex& entry : list) {
            if (entry.d >= 1.2f)
                score += 1.2;
            else if (entry.d < -0.1f)
                score += 4.8;
            else
                score += entry.d;
        }
    record->score = float(score);
    record->valid = true;
}

void SceneJobs::ThreadFindBestOcclusion()
{
    bestOcclusionWorkersStarted = 0;
    const FindBestOcclusionParameters search = findBestOcclusionParameters;
    int32_t counts[6];
    search.GetAxisCounts(counts);
    const int64_t trials = search.GetTrialCount();
    // A grid this large would keep every core busy for hours: refused before anything runs
    // (the starting operation asks for a coarser step first).
    if (trials > FindBestOcclusionParameters::kMaximumTrials) {
        Utils::Log("Geometry::ThreadFindBestOcclusion refused %lld trials", static_cast<long long>(trials));
        return;
    }
    if (Self().progress)
        Self().progress->SetRange(0, int32_t(trials) + 1);
    QElapsedTimer timer;
    timer.start();

    // The target and its moving objects, in scene order.
    Moveable* targetItem = nullptr;
    std::vector<GeometryObject*> moving;
    if (!search.targetIsGroup) {
        GeometryObject* object = Self().GetGeometryObjectOfType(search.targetId);
        targetItem = object;
        if (object && object->IsOfThisStudy())
            moving.push_back(object);
    } else {
        GeometryGroup* group = Self().FindGeometryGroup(search.targetId);
        targetItem = group;
        if (group)
            for (GeometryObject* o : Self().objects)
                if (o && o->IsOfThisStudy() && Self().GetRootGroupId(o) == search.targetId)
                    moving.push_back(o);
    }
    if (!targetItem) {
        Utils::Log("Geometry::ThreadFindBestOcclusion requested geometry object not found");
        return;
    }
    auto isMoving = [&](const GeometryObject* o) {
        return std::find(moving.begin(), moving.end(), o) != moving.end();
    };

    // Workers and their records.
    const int workerCount =
        workerCountForTests > 0 ? workerCountForTests : std::max(1, QThread::idealThreadCount());
    std::vector<BestOcclusionCandidate> records(static_cast<size_t>(workerCount));
    for (BestOcclusionCandidate& record : records) {
        record.vertexLists.resize(moving.size());
        for (size_t i = 0; i < moving.size(); ++i) {
            record.listIndex[moving[i]->GetType()] = int32_t(i);
            record.vertexLists[i].resize(moving[i]->GetVertices() ? moving[i]->GetVertexCount() : 0);
        }
        record.targetId = search.targetId;
        record.targetIsGroup = search.targetIsGroup;
    }

    // World positions of every study object in its colour slots, and the cells of the fixed
    // objects the trials measure against; nothing is built once the workers run.
    TrialCache cache;
    for (GeometryObject* o : Self().objects) {
        if (!o || !IsStudyObject(o->GetType()))
            continue;
        const Math::Matrix m = GetFullObjectMatrix(o);
        Vertex* v = o->GetVertices();
        for (uint32_t i = 0; v && i < o->GetVertexCount(); ++i) {
            const Math::Point world = v[i].position.Transform(m);
            v[i].color.red = world.x;
            v[i].color.green = world.y;
            v[i].color.blue = world.z;
            v[i].color.alpha = kNoPartnerDistance;
        }
        o->buffersOutOfDate = true;
        const int32_t code = o->GetType();
        if (isMoving(o) || !(IsUpperCode(code) || IsLowerCode(code)) || !v)
            continue;
        auto cells = std::make_unique<PointCells>();
        cells->Build(o->GetVertexCount(), [&](uint32_t i, float* row) {
            row[0] = v[i].color.red;
            row[1] = v[i].color.green;
            row[2] = v[i].color.blue;
            PlaceNormal(m, v[i].normal, row + 3);
        });
        cache.fixed[o] = std::move(cells);
    }
    trialCache = &cache;

    // Rotation centre: the selected item's active pivot, else the target's own.
    Moveable* pivotItem = Self().GetSelectedItem();
    if (!pivotItem)
        pivotItem = targetItem;
    const MoveableParameters& pivotRecord = pivotItem->GetParameters();
    const Math::Point pivot = pivotRecord.centerPoints[pivotRecord.pivotIndex == 1 ? 1 : 0];

    std::vector<std::unique_ptr<SingleStepFindBestOcclusionThread>> workers;
    for (int i = 0; i < workerCount; ++i)
        workers.push_back(std::make_unique<SingleStepFindBestOcclusionThread>());
    std::vector<bool> started(workers.size(), false);

    bool haveBest = false;
    BestOcclusionCandidate best;
    auto harvest = [&](const BestOcclusionCandidate& record) {
        if (!record.valid)
            return;
        if (trialObserverForTests)
            trialObserverForTests(record);
        if (haveBest && !(record.score < best.score))
            return;
        haveBest = true;
        best.score = record.score;
        std::copy(record.rotation, record.rotation + 3, best.rotation);
        std::copy(record.translation, record.translation + 3, best.translation);
        best.trialMatrix = record.trialMatrix;
    };
    auto start = [&](size_t w) {
        if (!started[w]) {
            started[w] = true;
            ++bestOcclusionWorkersStarted;
        }
        workers[w]->Init(&Self(), &records[w]);
        // InheritPriority: the priority of the starting thread.
        workers[w]->start();
    };

    // The unmoved placement first: with an even count it is not among the trials.
    records[0].trialMatrix = Math::Matrix();
    records[0].score = 0.0f;
    std::fill(records[0].rotation, records[0].rotation + 3, 0.0f);
    std::fill(records[0].translation, records[0].translation + 3, 0.0f);
    start(0);

    auto offset = [&](int axis, int i) {
        const float step = axis < 3 ? search.translationStep : search.rotationStep;
        return float(i) * step - float(counts[axis] - 1) * step * 0.5f;
    };
    int32_t handedOut = 0;
    size_t poll = 0;
    int index[6];
    for (index[0] = 0; index[0] < counts[0]; ++index[0])
        for (index[1] = 0; index[1] < counts[1]; ++index[1])
            for (index[2] = 0; index[2] < counts[2]; ++index[2])
                for (index[3] = 0; index[3] < counts[3]; ++index[3])
                    for (index[4] = 0; index[4] < counts[4]; ++index[4])
                        for (index[5] = 0; index[5] < counts[5]; ++index[5]) {
                            // An idle worker: finished, or never started.
                            while (!workers[poll]->wait(1))
                                poll = (poll + 1) % workers.size();
                            const size_t w = poll;
                            poll = (poll + 1) % workers.size();
                            harvest(records[w]);
                            BestOcclusionCandidate& record = records[w];
                            float o[6];
                            for (int k = 0; k < 6; ++k)
                                o[k] = offset(k, index[k]);
                            Math::Matrix trial;
                            trial.Translate(o[0], o[1], o[2]);
                            trial.Translate(pivot.x, pivot.y, pivot.z);
                            trial.RotateZ(o[5]);
                            trial.RotateY(o[4]);
                            trial.RotateX(o[3]);
                            trial.Translate(-pivot.x, -pivot.y, -pivot.z);
                            record.trialMatrix = trial;
                            record.score = 0.0f;
                            std::copy(o + 3, o + 6, record.rotation);
                            std::copy(o, o + 3, record.translation);
                            start(w);
                            if (Self().progress)
                                Self().progress->SetValue(handedOut);
                            ++handedOut;
                        }
    for (size_t w = 0; w < workers.size(); ++w) {
        workers[w]->wait();
        harvest(records[w]);
    }
    workers.clear();
    trialCache = nullptr;

    Utils::Log("The best occlusion found in  %d ms", int(timer.elapsed()));
    Utils::Log("The best sum: %.2f translate (%.2f, %.2f, %.2f) rotate (%.2f, %.2f, %.2f)",
               double(best.score), double(best.translation[0]), double(best.translation[1]),
               double(best.translation[2]), double(best.rotation[0]), double(best.rotation[1]),
               double(best.rotation[2]));
    if (!haveBest)
        return;

    // One undo step: the scene record and every moved object's record; undo and redo both
    // recompute the occlusion map.
    auto* set = new (std::nothrow) History::HistorySet();
    if (!set)
        return;
    set->Add(new (std::nothrow) History::Geometry::HistoryCommandGeometry(set, 1, &Self(), nullptr));
    set->Add(new (std::nothrow) History::Geometry::HistoryCommandGeometry(set, 0, &Self(), nullptr));
    for (GeometryObject* o : moving) {
        set->Add(new (std::nothrow)
                     History::Geometry::HistoryCommandGeometryObject(set, 0, &Self(), o, nullptr));
        Math::Matrix m = best.trialMatrix;
        m.Multiply(o->GetCurrentMatrix());
        o->SetMatrix(m);
    }
    set->Add(new (std::nothrow) History::Geometry::HistoryCommandGeometry(set, 1, &Self(), nullptr));
    History::HistoryManager::Instance().AddSet(set);
    Self().parameters.colourMapOn = true;
    Self().parameters.colourMapMode = 1;
}

} // namespace Geometry
} // namespace Mivo
