// The middle surface laid as a grid over one half of the cut loop.
#include "geometry/geometryjob/geometryjobfillholes.h"

#include "mesh/vertexconnections.h"
#include "utils/log.h"
#include "utils/memorypool.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace Mivo {
namespace Geometry {

namespace {

// Grid points are 0.5 apart, so this many points cover about 2 m by 2 m: any larger rim
// is a mesh in the wrong units, and its grid would not fit in memory anyway.
constexpr int64_t kGridMaximumPoints = int64_t(1) << 24;
// Loop extents beyond this are refused before they are turned into integers.
constexpr double kMaximumGridExtent = 1.0e9;
// Near a clip point the surface keeps to the rim's curves: the weight falls linearly
// inside this distance.
constexpr float kRimWeightDistance = 5.0f;
// The number of passes is fixed, with no test for convergence. Each pass lets a height spread by
// one grid point, 0.5 units, so 50 passes carry an influence about 25 units across the grid.
constexpr int kSmoothingPasses = 50;

// Each point gets a single verdict per plane, so a vertex lying on the plane counts for one side
// only. Around a chain of edges that closes, the side then changes an even number of times, and
// the pairing of clip points rests on that.
bool GridStraddles(const Math::Plane& plane, const Math::Point& a, const Math::Point& b)
{
    return plane.IsPointAbovePlane(a, Math::kPlaneSideTolerance) !=
           plane.IsPointAbovePlane(b, Math::kPlaneSideTolerance);
}

// The clip points of one row or column plane: where loop edges cross it, with the rim's
// inward direction turned into the plane and reversed, so that it points back to the mesh.
std::vector<ClipPoint> FindClipPoints(const GeometryJobFillHoles& job, const ClosedShape& loop,
                                      const Math::Plane& plane)
{
    std::vector<ClipPoint> clips;
    for (auto edge = loop.begin(); edge != loop.end(); ++edge) {
        const Math::Point& p = job.vertices[edge->start].vertex.position;
        const Math::Point& q = job.vertices[edge->end].vertex.position;
        if (!GridStraddles(plane, p, q))
            continue;
        ClipPoint clip;
        clip.position = plane.IntersectPlaneWithLine(p, q);
        const Math::Vector inward = job.CalculateInwardDirection(loop, edge);
        clip.direction = Math::Vector(clip.position - plane.ProjectPointOnPlane(clip.position + inward));
        clip.direction.Normalize();
        // The ends of the crossed edge travel with the clip, so that a grid point can later be
        // tied to real rim vertices and not just to a position between them.
        clip.startVertex = int32_t(edge->start);
        clip.endVertex = int32_t(edge->end);
        clips.push_back(clip);
    }
    return clips;
}

// Selection sort by signed distance from the plane: the first found wins ties.
void SortAlong(std::vector<ClipPoint>& clips, const Math::Plane& plane)
{
    // Sorting turns neighbours into pairs that enclose the hole. With clips at -6, -2, 1 and 5 the
    // pairs are (-6, -2) and (1, 5), and the stretch from -2 to 1 stays open. Writing the bound as
    // i + 1 keeps an empty list from wrapping around.
    for (size_t i = 0; i + 1 < clips.size(); ++i) {
        size_t best = i;
        double bestValue = plane.GetPlaneSignedDistance(clips[i].position);
        for (size_t j = i + 1; j < clips.size(); ++j) {
            const double value = plane.GetPlaneSignedDistance(clips[j].position);
            if (value < bestValue) {
                best = j;
                bestValue = value;
            }
        }
        std::swap(clips[i], clips[best]);
    }
}

// Cubic curve whose four weights add up to 1. It starts at p0 for t = 0 and ends at p3 for t = 1,
// while p1 and p2 only pull on it; at t = 0.5 the weights are 0.125, 0.375, 0.375 and 0.125.
Math::Point Bezier(const Math::Point& p0, const Math::Point& p1, const Math::Point& p2, const Math::Point& p3,
                   float t)
{
    const float s = 1.0f - t;
    return p0 * (s * s * s) + p1 * (3.0f * t * s * s) + p2 * (3.0f * t * t * s) + p3 * (t * t * t);
}

// The height above the grid plane does not count: the grid lies in a plane through the
// origin, wherever the rim is, and only the distance across the grid says how near a
// point is to the rim.
float GridDistance(const Math::Point& a, const Math::Point& b, const Math::Vector& pickNormal)
{
    // Taking out the part along pickNormal needs a normal of unit length. A difference of 3 and 4
    // across the grid and 10 in height then gives 5.
    Math::Vector delta(a - b);
    delta -= pickNormal * float(delta.DotProduct(pickNormal));
    return delta.Length();
}

// The shared body of the row and column steps. For each grid point of the line, in order,
// the curve between the pair of clip points around it gives the point's surface point.
template <class PointOf, class SetResult>
void PrepareSurfaceLine(GeometryJobFillHoles& job, const ClosedShape& loop, const Math::Plane& linePlane,
                        const Math::Plane& acrossPlane, int32_t lineIndex, bool isRow, int32_t count,
                        PointOf pointOf, SetResult setResult, const char* oddText,
                        std::vector<ClipPoint>& clips)
{
    clips = FindClipPoints(job, loop, linePlane);
    // An odd count leaves a crossing without a partner, and every pair after it would be shifted.
    // The whole line is given up instead: its points get no result in this direction and so do not
    // become valid later.
    if (clips.size() % 2 != 0) {
        Utils::Log("%s", oddText);
        return;
    }
    SortAlong(clips, acrossPlane);
    const Math::Vector pickNormal(job.pickPlane.normal);
    std::vector<Math::Point> samples;
    for (int32_t k = 0; k < count; ++k) {
        GridPoint& point = pointOf(k);
        // This plane passes through the grid point square to the line. The curve is cut with it,
        // so the surface point found lies over the grid point and not merely at the same fraction
        // of the curve.
        Math::Plane cut;
        cut.SetPlaneFromPointAndNormal(point.position, Math::Vector(acrossPlane.normal));
        for (size_t pair = 0; pair + 1 < clips.size(); pair += 2) {
            ClipPoint& first = clips[pair];
            ClipPoint& second = clips[pair + 1];
            // A point outside every pair gets no result, which is how the grid takes on the
            // outline of the hole.
            if (!GridStraddles(cut, first.position, second.position))
                continue;
            // The nearer clip decides. At distances 2 and 4 the candidates are 0.4 and 0.8, so the
            // weight is 0.4; from 5 on it stays 1, and right at a clip it is 0.
            float weight = 1.0f;
            for (ClipPoint* clip : {&first, &second}) {
                const float distance = GridDistance(clip->position, point.position, pickNormal);
                // Each clip remembers the closest grid point of this line, and the first one wins
                // a tie. For a row k is the column, for a column k is the row, hence the swapped
                // assignments.
                if (distance < clip->bestDistance) {
                    clip->bestDistance = distance;
                    clip->column = isRow ? k : lineIndex;
                    clip->row = isRow ? lineIndex : k;
                    clip->nearestFound = true;
                }
                if (distance < kRimWeightDistance)
                    weight = std::min(weight, distance / kRimWeightDistance);
            }
            const Math::Point& p0 = first.position;
            const Math::Point& p3 = second.position;
            const float length = p0.DistanceTo(p3);
            // The clip directions point back to the mesh, so the negative factor sets the inner
            // control points inside the hole, and the curve leaves the rim along its inward
            // direction. With ends 12 apart each control point is 3 from its end.
            const Math::Point p1 = p0 + first.direction * (-0.25f * length);
            const Math::Point p2 = p3 + second.direction * (-0.25f * length);
            // About one sample per 3 units, with at least 10: a length of 60 gives 20 samples, a
            // length of 12 still gives 10. The minimum also keeps the divisor sampleCount - 1
            // above zero.
            const int32_t sampleCount = std::max<int32_t>(10, int32_t(length / 3.0f));
            samples.resize(size_t(sampleCount));
            for (int32_t j = 0; j < sampleCount; ++j)
                samples[size_t(j)] = Bezier(p0, p1, p2, p3, float(j) / float(sampleCount - 1));
            // The curve is treated as a chain of straight pieces. The search stops at the first
            // piece crossing the cut, so if the curve bends back through it, the crossing nearer
            // to the first clip counts.
            for (int32_t j = 0; j + 1 < sampleCount; ++j) {
                if (GridStraddles(cut, samples[size_t(j)], samples[size_t(j) + 1])) {
                    setResult(point, cut.IntersectPlaneWithLine(samples[size_t(j)], samples[size_t(j) + 1]));
                    break;
                }
            }
            setResult.weight(point, weight);
        }
    }
    // The nearest points are final only after the whole line has been walked, so the links are
    // written here. ConnectShapes reads these sets to learn which rim vertices belong to an
    // outline vertex. A clip whose pair enclosed no grid point has no nearest point and is passed
    // over.
    for (const ClipPoint& clip : clips) {
        if (!clip.nearestFound)
            continue;
        std::set<int32_t>& rim = job.surfaceGrid[size_t(clip.row)][size_t(clip.column)].rimVertices;
        rim.insert(clip.startVertex);
        rim.insert(clip.endVertex);
    }
}

// Writes only the row half of a grid point, so the row and column passes do not disturb each other
// and can be averaged afterwards. The weight can only shrink, so the smallest one offered stays.
struct RowResult
{
    void operator()(GridPoint& point, const Math::Point& at) const
    {
        point.rowPoint = at;
        point.hasRowPoint = true;
    }
    void weight(GridPoint& point, float w) const { point.rowWeight = std::min(point.rowWeight, w); }
};

// The column counterpart of RowResult, with the same rule for the weight.
struct ColumnResult
{
    void operator()(GridPoint& point, const Math::Point& at) const
    {
        point.columnPoint = at;
        point.hasColumnPoint = true;
    }
    void weight(GridPoint& point, float w) const { point.columnWeight = std::min(point.columnWeight, w); }
};

// Takes signed indices so that callers may ask for row -1 or one past the last column. Everything
// outside the grid counts as not valid, and the grid's border thus behaves like the border of the
// hole.
bool IsValid(const SurfaceGrid& grid, int64_t r, int64_t c)
{
    if (r < 0 || c < 0 || r >= int64_t(grid.size()) || c >= int64_t(grid[size_t(r)].size()))
        return false;
    return grid[size_t(r)][size_t(c)].valid;
}

} // namespace

// Needs the row's points to be sized and placed already, and rowPlane to pass through them. It
// touches no other row, so it can run while later rows are still empty.
void GeometryJobFillHoles::PrepareSurfacePointsForRow(const ClosedShape& loop, const Math::Plane& sidePlane,
                                                      const Math::Plane& rowPlane, int32_t row)
{
    if (row < 0 || size_t(row) >= surfaceGrid.size())
        return;
    std::vector<GridPoint>& line = surfaceGrid[size_t(row)];
    PrepareSurfaceLine(
        *this, loop, rowPlane, sidePlane, row, true, int32_t(line.size()),
        [&line](int32_t k) -> GridPoint& { return line[size_t(k)]; }, RowResult(),
        "GeometryJobFillHoles::PrepareSurfacePointsForRow odd clip points!", rowClipPoints);
}

// Reaches into every row at the same column, so all rows must exist with equal length before the
// first call; the length of row 0 stands for all of them. The row pass therefore has to be
// complete.
void GeometryJobFillHoles::PrepareSurfacePointsForCol(const ClosedShape& loop, const Math::Plane& columnPlane,
                                                      const Math::Plane& rowDirectionPlane, int32_t column)
{
    if (surfaceGrid.empty() || column < 0 || size_t(column) >= surfaceGrid[0].size())
        return;
    SurfaceGrid& grid = surfaceGrid;
    PrepareSurfaceLine(
        *this, loop, columnPlane, rowDirectionPlane, column, false, int32_t(grid.size()),
        [&grid, column](int32_t k) -> GridPoint& { return grid[size_t(k)][size_t(column)]; }, ColumnResult(),
        "GeometryJobFillHoles::PrepareSurfacePointsForCol odd clip points!", columnClipPoints);
}

// Lays a flat grid over the half loop, lifts each point to the mean of a row curve and a column
// curve spanned between rim crossings, and smooths the heights. The valid points become vertices,
// complete cells become two triangles, and the longest outline of the result goes to ConnectShapes
// to be joined to the loop. Vertices and faces are only appended, so running out of memory can be
// undone by cutting both lists back.
void GeometryJobFillHoles::FillShapeWithSurface(ClosedShape& halfLoop, const Math::Plane& middlePlane,
                                                const Math::Plane& chordPlane)
{
    if (halfLoop.empty())
        return;
    const Math::Vector pickNormal(pickPlane.normal);
    const Math::Vector along = middleDirection;
    const Math::Vector side = pickNormal.CrossProduct(along);
    const Math::Point origin(0.0f, 0.0f, 0.0f);
    Math::Plane rowDirectionPlane; // E: normal along the rows' direction
    Math::Plane sidePlane;         // F: normal across the rows
    rowDirectionPlane.SetPlaneFromPointAndNormal(origin, along);
    sidePlane.SetPlaneFromPointAndNormal(origin, side);

    GridExtents extents;
    MeasureSurfaceGridExtents(halfLoop, extents);
    const double eMin = extents.alongMin, eMax = extents.alongMax;
    const double fMin = extents.sideMin, fMax = extents.sideMax;
    const double eExtent = eMax - eMin;
    const double fExtent = fMax - fMin;
    // This has to come before the size limits, because comparisons with NaN are false and would
    // let it through to the integer conversion. The member ok is left as it was, unlike in the two
    // size refusals below.
    if (!std::isfinite(eExtent) || !std::isfinite(fExtent)) {
        Utils::Log("GeometryJobFillHoles::FillShapeWithSurface invalid loop extent");
        return;
    }
    // Sized in 64 bits before anything is allocated: a rim in the wrong units must end the
    // job at once, never hang it behind the progress dialog.
    if (eExtent > kMaximumGridExtent || fExtent > kMaximumGridExtent) {
        Utils::Log("GeometryJobFillHoles::FillShapeWithSurface grid too large");
        ok = false;
        return;
    }
    // Two points per unit: an extent of 10.3 gives 2 * (10 + 1) = 22 rows, the last one 10.5 from
    // the corner. With both extents held to 1e9 the product below stays near 4e18, which still
    // fits 64 bits.
    const int64_t rows = 2 * (int64_t(eExtent) + 1);
    const int64_t columns = 2 * (int64_t(fExtent) + 1);
    if (rows * columns > kGridMaximumPoints) {
        Utils::Log("GeometryJobFillHoles::FillShapeWithSurface grid too large %lld x %lld", (long long)rows,
                   (long long)columns);
        ok = false;
        return;
    }

    const Math::Vector nE(rowDirectionPlane.normal);
    const Math::Vector nF(sidePlane.normal);
    const Math::Point corner = Math::Point(nE * float(eMin)) + nF * float(fMin);
    // Both planes keep their normals and move from the origin to the corner, so distances to them
    // are now counted from the first row and the first column.
    rowDirectionPlane.SetPlaneFromPointAndNormal(corner, nE);
    sidePlane.SetPlaneFromPointAndNormal(corner, nF);

    // The marks for the rollback. Everything added below, including the faces made by
    // ConnectShapes, lies behind them.
    const size_t firstNewVertex = vertices.size();
    const size_t firstNewFace = faces.size();
    try {
        surfaceGrid.assign(size_t(rows), std::vector<GridPoint>());
        for (int64_t r = 0; r < rows; ++r) {
            std::vector<GridPoint>& line = surfaceGrid[size_t(r)];
            line.resize(size_t(columns));
            for (int64_t c = 0; c < columns; ++c)
                line[size_t(c)].position = corner + nE * (0.5f * float(r)) + nF * (0.5f * float(c));
            Math::Plane rowPlane;
            rowPlane.SetPlaneFromPointAndNormal(line[0].position, nE);
            PrepareSurfacePointsForRow(halfLoop, sidePlane, rowPlane, int32_t(r));
        }
        // A separate loop after the rows, since each column runs through all of them.
        for (int64_t c = 0; c < columns; ++c) {
            Math::Plane columnPlane;
            columnPlane.SetPlaneFromPointAndNormal(surfaceGrid[0][size_t(c)].position, nF);
            PrepareSurfacePointsForCol(halfLoop, columnPlane, rowDirectionPlane, int32_t(c));
        }

        // Both directions must have reached a point for it to count. The flat positions may be
        // overwritten only now, because both passes used them to place their cuts.
        for (auto& line : surfaceGrid) {
            for (GridPoint& point : line) {
                if (point.hasRowPoint && point.hasColumnPoint) {
                    point.position = (point.rowPoint + point.columnPoint) * 0.5f;
                    point.valid = true;
                }
            }
        }

        // Only the height along the pick normal is smoothed, so the points keep their place
        // in the grid; points near the rim carry small weights and keep to the rim's curves.
        auto both = [](const GridPoint& p) { return p.hasRowPoint && p.hasColumnPoint; };
        // Each pass first computes all averages from unchanged positions and then moves the
        // points, so the result does not depend on the order of the visit. The outermost rows and
        // columns are left out, which keeps the 3 by 3 block inside the grid.
        for (int pass = 0; pass < kSmoothingPasses; ++pass) {
            for (int64_t r = 1; r + 1 < rows; ++r) {
                for (int64_t c = 1; c + 1 < columns; ++c) {
                    GridPoint& point = surfaceGrid[size_t(r)][size_t(c)];
                    if (!both(point))
                        continue;
                    Math::Point sum(0.0f, 0.0f, 0.0f);
                    int n = 0;
                    for (int64_t i = r - 1; i <= r + 1; ++i) {
                        for (int64_t j = c - 1; j <= c + 1; ++j) {
                            const GridPoint& neighbour = surfaceGrid[size_t(i)][size_t(j)];
                            if (both(neighbour)) {
                                sum += neighbour.position;
                                ++n;
                            }
                        }
                    }
                    // The block includes the point itself, so n is at least 1.
                    point.average = sum / float(n);
                }
            }
            for (int64_t r = 1; r + 1 < rows; ++r) {
                for (int64_t c = 1; c + 1 < columns; ++c) {
                    GridPoint& point = surfaceGrid[size_t(r)][size_t(c)];
                    if (!both(point))
                        continue;
                    // The weights multiply: 0.4 and 0.5 give 0.2, so a point 1 below its average
                    // rises by 0.2 in this pass. If either weight is 0 the point stays where it
                    // is.
                    const float w = point.columnWeight * point.rowWeight;
                    const double lift = pickPlane.GetPlaneSignedDistance(point.average) -
                                        pickPlane.GetPlaneSignedDistance(point.position);
                    point.position += pickNormal * float(lift * w);
                }
            }
        }

        // The indices are handed out once the positions are final, and before faces and outline
        // edges, which refer to points through them.
        for (auto& line : surfaceGrid) {
            for (GridPoint& point : line) {
                if (!point.valid)
                    continue;
                point.vertex = int32_t(vertices.size());
                WorkVertex vertex;
                vertex.vertex.position = point.position;
                vertices.push_back(vertex);
            }
        }
        auto vertexAt = [this](int64_t r, int64_t c) { return uint32_t(surfaceGrid[size_t(r)][size_t(c)].vertex); };
        auto appendFace = [this](uint32_t a, uint32_t b, uint32_t c) {
            WorkFace face;
            face.face.a = a;
            face.face.b = b;
            face.face.c = c;
            face.face.normal = CalculateFaceNormal(a, b, c);
            face.kind = 10;
            faces.push_back(face);
        };
        for (int64_t r = 0; r + 1 < rows; ++r) {
            for (int64_t c = 0; c + 1 < columns; ++c) {
                // A cell needs all four corners. One with a corner missing stays open, and its
                // sides shared with complete cells become part of the outline.
                if (!IsValid(surfaceGrid, r, c) || !IsValid(surfaceGrid, r, c + 1) ||
                    !IsValid(surfaceGrid, r + 1, c) || !IsValid(surfaceGrid, r + 1, c + 1))
                    continue;
                // The two triangles share the diagonal from (r + 1, c) to (r, c + 1) and run along
                // it in opposite directions, so both face the same way.
                appendFace(vertexAt(r + 1, c), vertexAt(r, c + 1), vertexAt(r, c));
                appendFace(vertexAt(r + 1, c), vertexAt(r + 1, c + 1), vertexAt(r, c + 1));
            }
        }

        // The surface's own connection list, extended by the zipper as it adds faces.
        Utils::MemoryPool surfacePool(10000000);
        // One record per vertex of the whole job, so that vertex indices can be used directly.
        // Joining adds faces but no vertices, so the size stays right.
        std::vector<VertexConnections> surfaceConnections(vertices.size());
        for (VertexConnections& record : surfaceConnections)
            record.pool = &surfacePool;
        RebuildConnections(surfaceConnections);

        // The outline runs against the surface faces' own edge order, like the rim loop
        // seen from the gap between them.
        ShapeEdgeList outlineEdges;
        auto addEdge = [&](int64_t r0, int64_t c0, int64_t r1, int64_t c1) {
            ShapeEdge edge;
            edge.start = vertexAt(r0, c0);
            edge.end = vertexAt(r1, c1);
            outlineEdges.push_back(edge);
        };
        for (int64_t r = 0; r < rows; ++r) {
            for (int64_t c = 0; c < columns; ++c) {
                if (!IsValid(surfaceGrid, r, c))
                    continue;
                // A grid edge is outline on each side where the neighbouring cell is incomplete.
                // With the left cell missing, it is added from (r + 1, c) to (r, c), against the
                // (r, c) to (r + 1, c) of the face on its right. If both sides are missing, it is
                // added in both directions.
                if (IsValid(surfaceGrid, r + 1, c)) {
                    if (!IsValid(surfaceGrid, r, c - 1) || !IsValid(surfaceGrid, r + 1, c - 1))
                        addEdge(r + 1, c, r, c);
                    if (!IsValid(surfaceGrid, r, c + 1) || !IsValid(surfaceGrid, r + 1, c + 1))
                        addEdge(r, c, r + 1, c);
                }
                if (IsValid(surfaceGrid, r, c + 1)) {
                    if (!IsValid(surfaceGrid, r - 1, c) || !IsValid(surfaceGrid, r - 1, c + 1))
                        addEdge(r, c, r, c + 1);
                    if (!IsValid(surfaceGrid, r + 1, c) || !IsValid(surfaceGrid, r + 1, c + 1))
                        addEdge(r, c + 1, r, c);
                }
            }
        }
        ClosedShapeList outlines;
        FindClosedShapes(outlineEdges, outlines);
        Utils::Log("Found %d shapes surface outlines", int(outlines.size()));

        // Only the outline with the most edges is joined to the rim; the first one found wins a
        // tie.
        ClosedShape* largest = nullptr;
        for (ClosedShape& outline : outlines) {
            if (!largest || outline.size() > largest->size())
                largest = &outline;
        }
        if (largest)
            ConnectShapes(surfaceConnections, halfLoop, *largest, middlePlane, chordPlane);
    } catch (const std::bad_alloc&) {
        // Nothing half-built may reach the result: the job ends without one.
        Utils::Log("GeometryJobFillHoles::FillShapeWithSurface memory error");
        // Shrinking a vector allocates nothing, so the rollback cannot run out of memory itself.
        vertices.resize(firstNewVertex);
        faces.resize(firstNewFace);
        surfaceGrid.clear();
        ok = false;
    }
}

} // namespace Geometry
} // namespace Mivo
