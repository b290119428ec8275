#include "geometry/geometryjob/booleancrossingcandidatesjob.h"

#include <QMutex>
#include <QMutexLocker>

namespace Mivo {
namespace Geometry {

BooleanCrossingCandidatesJob::BooleanCrossingCandidatesJob(const std::vector<BooleanVertex>* vertexArray,
                                                           const std::vector<BooleanFace>* faceArray,
                                                           const Math::DoubleBoundBox* itemBox,
                                                           const BooleanOperand* other, QMutex* jobMutex,
                                                           double tolerance,
                                                           std::map<int32_t, std::set<int32_t>>* pairs)
    : vertices(vertexArray), faces(faceArray), box(itemBox), otherRoot(other), mutex(jobMutex),
      epsilon(tolerance), resultMap(pairs)
{
    firstPlane.ClearDoublePlane();
    secondPlane.ClearDoublePlane();
}

BooleanCrossingCandidatesJob::~BooleanCrossingCandidatesJob() = default;

bool BooleanCrossingCandidatesJob::BoxesMeet(const Math::DoubleBoundBox& a, const Math::DoubleBoundBox& b)
{
    const double e = 2.220446049250313e-16;
    return a.min.x <= b.max.x + e && b.min.x <= a.max.x + e && a.min.y <= b.max.y + e &&
           b.min.y <= a.max.y + e && a.min.z <= b.max.z + e && b.min.z <= a.max.z + e;
}

void BooleanCrossingCandidatesJob::run()
{
    FindCandidates(*box, otherRoot->root);
    QMutexLocker lock(mutex);
    for (const auto& entry : ownPairs) {
        auto it = resultMap->find(entry.first);
        if (it != resultMap->end())
            it->second.insert(entry.second.begin(), entry.second.end());
        else
            resultMap->emplace(entry.first, entry.second);
    }
}

void BooleanCrossingCandidatesJob::ClassifyFaceVertices(int32_t f, int32_t g)
{
    const BooleanFace& first = (*faces)[size_t(f)];
    const BooleanFace& second = (*faces)[size_t(g)];
    for (int k = 0; k < 3; ++k) {
        secondSides[k] =
            Math::ClassifyDoublePointByPlane(firstPlane, (*vertices)[second.Vertex(k)].position, epsilon);
        firstSides[k] =
            Math::ClassifyDoublePointByPlane(secondPlane, (*vertices)[first.Vertex(k)].position, epsilon);
    }
}

void BooleanCrossingCandidatesJob::FindCandidates(const Math::DoubleBoundBox& x,
                                                  const Math::DoubleBoundBox& y)
{
    if (!BoxesMeet(x, y))
        return;
    if (!x.children.empty()) {
        for (const Math::DoubleBoundBox& child : x.children)
            FindCandidates(child, y);
        return;
    }
    if (!y.children.empty()) {
        for (const Math::DoubleBoundBox& child : y.children)
            FindCandidates(x, child);
        return;
    }
    if (x.faceIndices.empty() || y.faceIndices.empty())
        return;
    const std::vector<BooleanFace>& faceArray = *faces;
    const std::vector<BooleanVertex>& vertexArray = *vertices;
    auto planeOf = [&](int32_t face, Math::DoublePlane& plane) {
        const BooleanFace& record = faceArray[size_t(face)];
        plane.SetDoublePlaneFromPoints(vertexArray[record.Vertex(0)].position,
                                       vertexArray[record.Vertex(1)].position,
                                       vertexArray[record.Vertex(2)].position);
    };
    // The planes depend on the face alone, so each is made once for this pair of leaves.
    leafPlanes.resize(y.faceIndices.size());
    size_t n = 0;
    for (int32_t q : y.faceIndices)
        planeOf(q, leafPlanes[n++]);
    for (int32_t p : x.faceIndices) {
        if (faceArray[size_t(p)].removed)
            continue;
        planeOf(p, firstPlane);
        n = 0;
        for (int32_t q : y.faceIndices) {
            secondPlane = leafPlanes[n++];
            if (faceArray[size_t(q)].removed)
                continue;
            ClassifyFaceVertices(p, q);
            // A triangle wholly on one side of the other's plane cannot meet it.
            if (firstSides[0] == firstSides[1] && firstSides[1] == firstSides[2] && firstSides[0] != 1)
                continue;
            if (secondSides[0] == secondSides[1] && secondSides[1] == secondSides[2] && secondSides[0] != 1)
                continue;
            if (p < q)
                ownPairs[p].insert(q);
            else
                ownPairs[q].insert(p);
        }
    }
}

} // namespace Geometry
} // namespace Mivo
