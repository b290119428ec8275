// Box trees of the boolean's operands: a grid of coarse cells, then finer grids inside the
// crowded ones, so that the crossing search compares only faces whose boxes meet.
#include "geometry/geometryjob/booleancrossingcandidatesjob.h"
#include "geometry/geometryjob/geometryjobboolean.h"

#include "utils/log.h"

#include <QThreadPool>

#include <cmath>

namespace Mivo {
namespace Geometry {

bool GeometryJobBoolean::DivideBoundBox(Math::DoubleBoundBox& box, double cellSize)
{
    const Math::DoublePoint size = box.max - box.min;
    const double nx = std::trunc(size.x / cellSize) + 1.0;
    const double ny = std::trunc(size.y / cellSize) + 1.0;
    const double nz = std::trunc(size.z / cellSize) + 1.0;
    // Not-a-number sizes fail here too.
    if (!(nx >= 1.0 && ny >= 1.0 && nz >= 1.0 && nx * ny * nz <= kMaximumGridCells)) {
        Utils::Log("GeometryJobBoolean::BuildBoundBoxTree grid of %.0f x %.0f x %.0f cells", nx, ny, nz);
        return false;
    }
    const Math::DoublePoint step(size.x / nx, size.y / ny, size.z / nz);
    const int32_t countX = int32_t(nx);
    const int32_t countY = int32_t(ny);
    const int32_t countZ = int32_t(nz);
    for (int32_t i = 0; i < countX; ++i)
        for (int32_t j = 0; j < countY; ++j)
            for (int32_t k = 0; k < countZ; ++k) {
                const Math::DoublePoint low =
                    box.min + Math::DoublePoint(double(i) * step.x, double(j) * step.y, double(k) * step.z);
                box.children.emplace_back(low, low + step, box.level + 1);
                Math::DoubleBoundBox& child = box.children.back();
                child.InflateDoubleBoundBox(epsilon);
                for (auto it = box.faceIndices.begin(); it != box.faceIndices.end();) {
                    const int32_t face = *it;
                    const Math::DoublePoint& a = Position(FaceVertex(face, 0));
                    const Math::DoublePoint& b = Position(FaceVertex(face, 1));
                    const Math::DoublePoint& c = Position(FaceVertex(face, 2));
                    const int inside = int(child.DoubleBoundBoxContainsPoint(a)) +
                                       int(child.DoubleBoundBoxContainsPoint(b)) +
                                       int(child.DoubleBoundBoxContainsPoint(c));
                    if (inside == 3) {
                        // Wholly inside: later cells no longer see it.
                        child.faceIndices.push_back(face);
                        it = box.faceIndices.erase(it);
                        continue;
                    }
                    if (inside > 0 || child.DoubleBoundBoxOverlapsTriangle(a, b, c))
                        child.faceIndices.push_back(face);
                    ++it;
                }
                if (child.faceIndices.empty())
                    box.children.pop_back();
            }
    if (!box.children.empty())
        box.faceIndices.clear();
    return true;
}

bool GeometryJobBoolean::BuildBoundBoxTree(BooleanOperand& operand)
{
    Math::DoubleBoundBox& root = operand.root;
    if (!root.children.empty())
        return true;
    root.InflateDoubleBoundBox(epsilon);
    root.children.clear();
    root.vertexIndices.clear();
    root.faceIndices.clear();
    for (int32_t f = operand.firstFace; f < operand.firstFace + operand.faceCount; ++f)
        if (!faces[size_t(f)].removed)
            root.faceIndices.push_back(f);
    if (!DivideBoundBox(root, kFirstCellSize))
        return false;
    for (Math::DoubleBoundBox& child : root.children) {
        if (int64_t(child.faceIndices.size()) < kCrowdingThreshold)
            continue;
        if (!DivideBoundBox(child, kSecondCellSize))
            return false;
        for (Math::DoubleBoundBox& grandChild : child.children)
            if (!SubdivideBoundBox(grandChild, kThirdCellSize, kDeeperGridDepth))
                return false;
    }
    return true;
}

bool GeometryJobBoolean::SubdivideBoundBox(Math::DoubleBoundBox& box, double cellSize, int32_t depth)
{
    if (depth == 0 || int64_t(box.faceIndices.size()) < kCrowdingThreshold)
        return true;
    if (!DivideBoundBox(box, cellSize))
        return false;
    for (Math::DoubleBoundBox& child : box.children)
        if (!SubdivideBoundBox(child, cellSize * 0.5, depth - 1))
            return false;
    return true;
}

void GeometryJobBoolean::StartCrossingCandidatesJobs(BooleanOperand& a, BooleanOperand& b)
{
    if (!BooleanCrossingCandidatesJob::BoxesMeet(a.root, b.root))
        return;
    auto thirdLevelCount = [](const BooleanOperand& operand) {
        int64_t count = 0;
        for (const Math::DoubleBoundBox& first : operand.root.children)
            for (const Math::DoubleBoundBox& second : first.children)
                count += int64_t(second.children.size());
        return count;
    };
    auto hasSecondLevel = [](const BooleanOperand& operand) {
        for (const Math::DoubleBoundBox& first : operand.root.children)
            if (!first.children.empty())
                return true;
        return false;
    };
    const bool splitA = thirdLevelCount(b) < thirdLevelCount(a);
    const BooleanOperand& split = splitA ? a : b;
    const BooleanOperand& other = splitA ? b : a;
    auto start = [&](const Math::DoubleBoundBox& box) {
        auto* item = new BooleanCrossingCandidatesJob(&vertices, &faces, &box, &other, &mutex, epsilon,
                                                      &candidatePairs, &candidateSearchFailed);
        threadPool->start(item, 0);
    };
    if (!hasSecondLevel(split)) {
        // A small operand whose first cells were never divided: one item walks both trees.
        start(split.root);
        return;
    }
    for (const Math::DoubleBoundBox& first : split.root.children) {
        // A first cell below the crowding threshold was never divided; its faces get an
        // item of their own, or they would never be compared.
        if (first.children.empty()) {
            start(first);
            continue;
        }
        for (const Math::DoubleBoundBox& second : first.children)
            start(second);
    }
}

} // namespace Geometry
} // namespace Mivo
