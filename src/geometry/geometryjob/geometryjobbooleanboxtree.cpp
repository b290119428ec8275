// Box trees of the boolean's operands: a grid of coarse cells, then finer grids inside the
// crowded ones, so that the crossing search compares only faces whose boxes meet.
#include "geometry/geometryjob/booleancrossingcandidatesjob.h"
#include "geometry/geometryjob/geometryjobboolean.h"

#include "math/boxroutines.h"
#include "utils/log.h"

#include <QThreadPool>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace Mivo {
namespace Geometry {

namespace {

// DoubleBoundBox::DoubleBoundBoxContainsPoint's tolerance.
constexpr double kContainsTolerance = 2.220446049250313e-16;

} // namespace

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
    const auto cellBox = [&](int32_t i, int32_t j, int32_t k) {
        const Math::DoublePoint low =
            box.min + Math::DoublePoint(double(i) * step.x, double(j) * step.y, double(k) * step.z);
        Math::DoubleBoundBox cell(low, low + step, box.level + 1);
        cell.InflateDoubleBoundBox(epsilon);
        return cell;
    };
    // The corners alone of a cell, made as cellBox makes them, for the tests of every face
    // against the cells (the box routines that DoubleBoundBox's own tests run, inlined).
    struct Corners
    {
        Math::DoublePoint min, max;
    };
    const auto cellCorners = [&](int32_t i, int32_t j, int32_t k) {
        const Math::DoublePoint low =
            box.min + Math::DoublePoint(double(i) * step.x, double(j) * step.y, double(k) * step.z);
        Corners cell{low, low + step};
        Math::BoxRoutines::Inflate(cell, epsilon);
        return cell;
    };
    // The cells along one axis that a face spanning [low, high] can meet: those whose
    // inflated span, taken as the cells take it and widened a little more for rounding,
    // reaches the face's. The cells' spans grow with their index, so these are one run,
    // found by stepping from the cell the division points at; every cell when the numbers
    // are not finite.
    const auto reach = [this](double low, double high, double origin, double width, int32_t count,
                              int32_t& first, int32_t& last) {
        first = 0;
        last = count - 1;
        const double guessFirst = std::floor((low - origin) / width);
        const double guessLast = std::floor((high - origin) / width);
        if (!(width > 0.0) || !std::isfinite(guessFirst) || !std::isfinite(guessLast))
            return;
        constexpr double kSlack = 1e-12;
        const auto cellLow = [&](int32_t i) { return origin + double(i) * width - epsilon - kSlack; };
        const auto cellHigh = [&](int32_t i) {
            return origin + double(i) * width + width + epsilon + kSlack;
        };
        first = guessFirst <= 0.0 ? 0 : guessFirst >= double(count - 1) ? count - 1 : int32_t(guessFirst);
        while (first > 0 && cellHigh(first - 1) >= low)
            --first;
        while (first < count - 1 && cellHigh(first) < low)
            ++first;
        last = guessLast <= 0.0 ? 0 : guessLast >= double(count - 1) ? count - 1 : int32_t(guessLast);
        while (last < count - 1 && cellLow(last + 1) <= high)
            ++last;
        while (last > 0 && cellLow(last) > high)
            --last;
    };
    // Each face, in the list's order, is tried against the cells its box reaches, in the
    // cells' order (x, then y, then z): it joins every cell it meets, up to the first that
    // holds it wholly, which later cells no longer see. The cells' lists are those of trying
    // every face in every cell, in time that grows with the faces alone.
    const size_t cellCount = size_t(countX) * size_t(countY) * size_t(countZ);
    std::vector<uint32_t> start(cellCount + 1, 0);
    std::vector<std::pair<uint32_t, int32_t>> joined;
    for (const int32_t face : box.faceIndices) {
        const Math::DoublePoint& a = Position(FaceVertex(face, 0));
        const Math::DoublePoint& b = Position(FaceVertex(face, 1));
        const Math::DoublePoint& c = Position(FaceVertex(face, 2));
        int32_t first[3] = {0, 0, 0}, last[3] = {countX - 1, countY - 1, countZ - 1};
        const bool finite = std::isfinite(a.x + a.y + a.z + b.x + b.y + b.z + c.x + c.y + c.z);
        if (finite) {
            reach(std::min({a.x, b.x, c.x}), std::max({a.x, b.x, c.x}), box.min.x, step.x, countX, first[0],
                  last[0]);
            reach(std::min({a.y, b.y, c.y}), std::max({a.y, b.y, c.y}), box.min.y, step.y, countY, first[1],
                  last[1]);
            reach(std::min({a.z, b.z, c.z}), std::max({a.z, b.z, c.z}), box.min.z, step.z, countZ, first[2],
                  last[2]);
        }
        bool held = false;
        for (int32_t i = first[0]; i <= last[0] && !held; ++i)
            for (int32_t j = first[1]; j <= last[1] && !held; ++j)
                for (int32_t k = first[2]; k <= last[2] && !held; ++k) {
                    const Corners cell = cellCorners(i, j, k);
                    const int inside = int(Math::BoxRoutines::ContainsPoint(cell, a, kContainsTolerance)) +
                                       int(Math::BoxRoutines::ContainsPoint(cell, b, kContainsTolerance)) +
                                       int(Math::BoxRoutines::ContainsPoint(cell, c, kContainsTolerance));
                    held = inside == 3;
                    if (held || inside > 0 || Math::BoxRoutines::OverlapsTriangle(cell, a, b, c)) {
                        const uint32_t index =
                            uint32_t((size_t(i) * size_t(countY) + size_t(j)) * size_t(countZ) + size_t(k));
                        joined.emplace_back(index, face);
                        ++start[index + 1];
                    }
                }
    }
    if (joined.empty())
        return true;
    // The faces by cell, each cell's in the list's order.
    for (size_t cell = 0; cell < cellCount; ++cell)
        start[cell + 1] += start[cell];
    std::vector<int32_t> byCell(joined.size());
    {
        std::vector<uint32_t> next(start.begin(), start.end() - 1);
        for (const auto& entry : joined)
            byCell[next[entry.first]++] = entry.second;
    }
    for (int32_t i = 0; i < countX; ++i)
        for (int32_t j = 0; j < countY; ++j)
            for (int32_t k = 0; k < countZ; ++k) {
                const size_t index = (size_t(i) * size_t(countY) + size_t(j)) * size_t(countZ) + size_t(k);
                if (start[index] == start[index + 1])
                    continue;
                box.children.push_back(cellBox(i, j, k));
                box.children.back().faceIndices.assign(byCell.begin() + start[index],
                                                       byCell.begin() + start[index + 1]);
            }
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
