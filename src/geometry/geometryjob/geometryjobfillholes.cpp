#include "geometry/geometryjob/geometryjobfillholes.h"

#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjectparameters.h"
#include "math/matrix.h"
#include "mesh/vertexconnections.h"
#include "utils/log.h"
#include "utils/memorypool.h"
#include "utils/progress.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <new>
#include <unordered_map>
#include <vector>

namespace Mivo {
namespace Geometry {

namespace {

// Whatever way the job ends, a shown progress ends full.
class ProgressScope
{
public:
    explicit ProgressScope(Utils::Progress* p) : progress(p)
    {
        if (progress) {
            progress->SetRange(0, 1);
            progress->SetValue(0);
        }
    }
    ~ProgressScope()
    {
        if (progress)
            progress->SetValue(1);
    }
    ProgressScope(const ProgressScope&) = delete;
    ProgressScope& operator=(const ProgressScope&) = delete;

private:
    Utils::Progress* progress;
};

} // namespace

GeometryJobFillHoles::GeometryJobFillHoles(Geometry* owner) : GeometryJob(owner)
{
    pickPlane.ClearPlane();
    capPlane.ClearPlane();
}

GeometryJobFillHoles::~GeometryJobFillHoles()
{
    delete result;
}

void GeometryJobFillHoles::SetParams(GeometryObject* object, int32_t face1, int32_t face2, int32_t face3)
{
    source = object;
    pickedFaces[0] = face1;
    pickedFaces[1] = face2;
    pickedFaces[2] = face3;
}

GeometryObject* GeometryJobFillHoles::TakeResult()
{
    GeometryObject* taken = result;
    result = nullptr;
    return taken;
}

void GeometryJobFillHoles::DoThreadJob()
{
    delete result;
    result = nullptr;
    failureText.clear();
    if (!owner || !source)
        return;
    ProgressScope scope(progress);
    try {
        RunPipeline();
    } catch (const std::bad_alloc&) {
        // A mesh too large for the memory left: nothing half-built reaches the scene.
        Utils::Log("GeometryJobFillHoles: out of memory");
        ok = false;
        failureText =
            QCoreApplication::translate("GeometryJobFillHoles",
                                        "There is not enough memory to fill the holes of this model.")
                .toStdWString();
        delete result;
        result = nullptr;
    }
    FreeWorkData();
}

void GeometryJobFillHoles::FreeWorkData()
{
    // The connection records point into the pool: they go first.
    std::vector<VertexConnections>().swap(connections);
    pool.reset();
    std::vector<WorkVertex>().swap(vertices);
    std::vector<WorkFace>().swap(faces);
    boundaryEdges.clear();
    rimEdges.clear();
    shapes.clear();
    SurfaceGrid().swap(surfaceGrid);
    fixedVertices.clear();
    wallTops.clear();
}

bool GeometryJobFillHoles::PreparePicks()
{
    const uint32_t faceCount = source->GetFaceCount();
    for (int k = 0; k < 3; ++k) {
        // An unset pick, or one that names no face of this mesh, leaves nothing to orient by.
        if (pickedFaces[k] < 0 || uint32_t(pickedFaces[k]) >= faceCount)
            return false;
        const Face& face = faces[size_t(pickedFaces[k])].face;
        pickedCentroids[k] = (vertices[face.a].vertex.position + vertices[face.b].vertex.position +
                              vertices[face.c].vertex.position) *
                             0.33333334f;
    }
    const Math::Point& c1 = pickedCentroids[0];
    const Math::Point& c2 = pickedCentroids[1];
    const Math::Point& c3 = pickedCentroids[2];
    // Coincident or collinear centroids span no plane: every direction built from it
    // would be arbitrary, so the job leaves the mesh alone.
    const Math::Vector e1(c2 - c1);
    const Math::Vector e2(c3 - c1);
    const double l1 = std::sqrt(e1.DotProduct(e1));
    const double l2 = std::sqrt(e2.DotProduct(e2));
    const Math::Vector n = e2.CrossProduct(e1);
    const double ln = std::sqrt(n.DotProduct(n));
    if (!(l1 > 0.0) || !(l2 > 0.0) || !(ln > 1e-6 * l1 * l2) || !std::isfinite(ln))
        return false;
    pickPlane.SetPlaneFromPoints(c1, c2, c3);
    // The grid faces face the pick normal and the front leans along it, so it must point the
    // way the picked crown faces do, whatever the winding of the mesh and whichever back tooth
    // was picked first: otherwise the middle surface is wound against the rim it is zipped
    // to, and neither the joining nor the front can close the loop.
    Math::Vector crowns(0.0f, 0.0f, 0.0f);
    for (int k = 0; k < 3; ++k)
        crowns = crowns + Math::Vector(faces[size_t(pickedFaces[k])].face.normal);
    if (crowns.DotProduct(Math::Vector(pickPlane.normal)) < 0.0)
        pickPlane.SetPlaneFromPoints(c1, c3, c2);
    const Math::Point middle = (c1 + c2) * 0.5f;
    middleDirection = Math::Vector(middle - c3);
    if (middleDirection.Length() == 0.0f)
        return false;
    middleDirection.Normalize();
    return true;
}

void GeometryJobFillHoles::CopySource()
{
    // Working copies sized to the source before copying.
    FreeWorkData();
    const uint32_t vertexCount = source->GetVertexCount();
    const uint32_t faceCount = source->GetFaceCount();
    pool.reset(new Utils::MemoryPool(10000000));
    vertices.assign(vertexCount, WorkVertex());
    for (uint32_t i = 0; i < vertexCount; ++i)
        vertices[i].vertex.position = source->GetVertices()[i].position;
    faces.assign(faceCount, WorkFace());
    for (uint32_t i = 0; i < faceCount; ++i) {
        faces[i].face = source->GetFaces()[i];
        faces[i].kind = 10;
        faces[i].removed = 0;
    }
    sourceVertexCount = int32_t(vertexCount);
    connections = std::vector<VertexConnections>(vertexCount);
}

void GeometryJobFillHoles::NewConnections()
{
    std::vector<VertexConnections>().swap(connections);
    pool.reset(new Utils::MemoryPool(10000000));
    connections = std::vector<VertexConnections>(vertices.size());
    for (VertexConnections& record : connections)
        record.pool = pool.get();
}

void GeometryJobFillHoles::RunFillingPasses()
{
    // Loops in a plane are closed flat first; the passes below see only the loops left.
    FillPlanarLoops();
    NewConnections();

    // First pass: trim the ragged rim, then cut the largest loop and cover one half. The
    // connections come from the work faces: the source's faces and the flat patches.
    RebuildConnections(connections);
    FindSingleEdges(connections, boundaryEdges);
    RemoveRimFaces(connections, boundaryEdges, 0.5);
    RebuildConnections(connections);
    FindSingleEdges(connections, boundaryEdges);
    RemoveSmallEdges(connections);
    RemoveSharpFaces(connections);
    FindSingleEdges(connections, boundaryEdges);
    rimEdges = boundaryEdges;
    FindClosedShapes(boundaryEdges, shapes);
    const size_t firstJoinedFace = faces.size();
    FillLargestShapes(shapes, true);
    CancelFoldedFaces(firstJoinedFace);
    if (!ok || leftLoopAroundFaces)
        return;

    // Second pass over the grown mesh: close what is left with the advancing front.
    NewConnections();
    RebuildConnections(connections);
    RemoveSmallEdges(connections);
    RemoveSharpFaces(connections);
    FindSingleEdges(connections, boundaryEdges);
    shapes.clear();
    FindClosedShapes(boundaryEdges, shapes);
    FillLargestShapes(shapes, false);
    if (!ok || leftLoopAroundFaces)
        return;
    SmoothFilledRegion();
}

void GeometryJobFillHoles::RunMembranePasses()
{
    // Each largest loop that is a simple polygon seen along the pick normal or its mean
    // normal is spanned at once; a patch that would cross the mesh is taken back, and the
    // front (or the base it falls back on) closes a largest loop left. A loop round its own
    // mesh goes to the base straight away.
    NewConnections();
    RebuildConnections(connections);
    FindSingleEdges(connections, boundaryEdges);
    const ShapeEdgeList rawRim = boundaryEdges;
    FindClosedShapes(boundaryEdges, shapes);
    size_t largest = LargestShapeSize(shapes);
    bool enclosing = false;
    // A loop round its faces that is to be spanned keeps its rim as it is: the trimming is
    // for the wall of a base.
    for (const ClosedShape& shape : shapes)
        enclosing =
            enclosing || (!spanLoopsAroundFaces && shape.size() == largest && LoopEnclosesItsFaces(shape));
    shapes.clear();
    if (enclosing) {
        // The base hangs its wall from the rim: the rim is trimmed first as the passes trim
        // it, so that no ragged face at a scan's edge leans over the wall.
        boundaryEdges = rawRim;
        RemoveRimFaces(connections, boundaryEdges, 0.5);
        RebuildConnections(connections);
        RemoveSmallEdges(connections);
        RemoveSharpFaces(connections);
        FindSingleEdges(connections, boundaryEdges);
        FindClosedShapes(boundaryEdges, shapes);
        largest = LargestShapeSize(shapes);
        shapes.clear();
    }
    FillPlanarLoops(true);
    NewConnections();
    RebuildConnections(connections);
    FindSingleEdges(connections, boundaryEdges);
    rimEdges = boundaryEdges;
    FindClosedShapes(boundaryEdges, shapes);
    // Only a largest loop that got no patch goes on to the front; smaller loops stay open,
    // as the passes leave them.
    for (ClosedShape& shape : shapes)
        if (shape.size() == largest)
            FillEdgesClosedShape(shape);
    if (!ok)
        return;
    SmoothFilledRegion();
}

void GeometryJobFillHoles::SmoothFilledRegion()
{
    // Smooth the new region and a band of the old rim around it.
    const size_t copied = size_t(sourceVertexCount);
    MarkVerticesNearEdges(rimEdges, 1.0, 0, uint32_t(copied));
    for (size_t i = copied; i < vertices.size(); ++i)
        vertices[i].used = 1;
    for (const auto& range : fixedVertices)
        for (uint32_t i = range.first; i < range.second && i < vertices.size(); ++i)
            vertices[i].used = 0;
    for (uint32_t v : wallTops)
        if (v < vertices.size())
            vertices[v].used = 0;
    SmoothVertices(20);
}

bool GeometryJobFillHoles::FillHolesOneByOne()
{
    holes.clear();
    {
        std::vector<VertexConnections> lists(vertices.size());
        for (VertexConnections& record : lists)
            record.pool = pool.get();
        RebuildConnections(lists);
        FindSingleEdges(lists, boundaryEdges);
    }
    ClosedShapeList loops;
    FindClosedShapes(boundaryEdges, loops);
    boundaryEdges.clear();
    if (loops.empty())
        return false;

    double modelLow[3] = {DBL_MAX, DBL_MAX, DBL_MAX}, modelHigh[3] = {-DBL_MAX, -DBL_MAX, -DBL_MAX};
    for (uint32_t v = 0; v < uint32_t(std::max(sourceVertexCount, 0)) && v < vertices.size(); ++v) {
        const Math::Point& p = vertices[v].vertex.position;
        const double at[3] = {double(p.x), double(p.y), double(p.z)};
        for (int k = 0; k < 3; ++k) {
            modelLow[k] = std::min(modelLow[k], at[k]);
            modelHigh[k] = std::max(modelHigh[k], at[k]);
        }
    }
    const auto diagonal = [](const double* low, const double* high) {
        double sum = 0.0;
        for (int k = 0; k < 3; ++k)
            sum += (high[k] - low[k]) * (high[k] - low[k]);
        return std::sqrt(sum);
    };
    const double modelSize = diagonal(modelLow, modelHigh);
    const size_t largest = LargestShapeSize(loops);
    size_t leftToPasses = 0;
    for (const ClosedShape& loop : loops) {
        HoleRecord hole;
        hole.edges = loop.size();
        for (int k = 0; k < 3; ++k) {
            hole.low[k] = DBL_MAX;
            hole.high[k] = -DBL_MAX;
        }
        double centre[3] = {0.0, 0.0, 0.0};
        for (const ShapeEdge& edge : loop) {
            const Math::Point& p = vertices[edge.start].vertex.position;
            const double at[3] = {double(p.x), double(p.y), double(p.z)};
            for (int k = 0; k < 3; ++k) {
                hole.low[k] = std::min(hole.low[k], at[k]);
                hole.high[k] = std::max(hole.high[k], at[k]);
                centre[k] += at[k] / double(loop.size());
            }
        }
        hole.centre = Math::Point(float(centre[0]), float(centre[1]), float(centre[2]));
        // The largest loop of a model is its open base or its cut, which the passes close,
        // unless it is small beside the model: then it is one more hole.
        const bool small = diagonal(hole.low, hole.high) < 0.25 * modelSize;
        if ((loop.size() == largest && !small) || LoopEnclosesItsFaces(loop)) {
            ++leftToPasses;
            continue;
        }
        const size_t firstVertex = vertices.size();
        const uint32_t firstFace = uint32_t(faces.size());
        const size_t fixedRanges = fixedVertices.size();
        QStringList reasons;
        if (!FillPlanarLoop(loop, true)) {
            reasons << QCoreApplication::translate("GeometryJobFillHoles",
                                                   "no patch over its rim avoids crossing the model");
        } else {
            CheckPatchesAgainstRims(reasons, firstFace);
        }
        hole.filled = reasons.isEmpty();
        if (!hole.filled) {
            hole.reason = reasons.join(QStringLiteral("; ")).toStdWString();
            vertices.resize(firstVertex);
            faces.resize(firstFace);
            fixedVertices.resize(fixedRanges);
        }
        Utils::Log("GeometryJobFillHoles: hole of %d edges at (%.1f, %.1f, %.1f) %s", int(hole.edges),
                   centre[0], centre[1], centre[2], hole.filled ? "filled" : "not filled");
        holes.push_back(hole);
    }
    return leftToPasses > 0;
}

void GeometryJobFillHoles::RunPipeline()
{
    CopySource();
    if (!PreparePicks())
        return;
    reportText.clear();
    const bool passesNeeded = FillHolesOneByOne();

    // A loop round its own mesh that the passes' front would have to close is left to the
    // spanning passes below, which trim the rim and hang a base from it.
    leaveLoopsAroundFaces = true;
    leftLoopAroundFaces = false;
    if (passesNeeded)
        RunFillingPasses();
    leaveLoopsAroundFaces = false;
    if (!ok)
        return;
    // A surface that is open or crosses itself is no filled model: nothing is handed out.
    if (leftLoopAroundFaces)
        Utils::Log("GeometryJobFillHoles: the filling passes left a loop round the mesh open");
    if (leftLoopAroundFaces || !CheckResult()) {
        // The passes fail where a loop defeats one of their steps: a middle surface that
        // runs off the mesh, a zipper that cuts a spike of the rim, a remaining loop that no
        // front closes. Start again from the source and span the loops directly; only when
        // that is not sound either does the job refuse, with the reason of its last try.
        Utils::Log("GeometryJobFillHoles: the filling passes gave no sound surface; spanning the loops");
        CopySource();
        ok = true;
        failureText.clear();
        skippedLoopAroundFaces = false;
        if (FillHolesOneByOne())
            RunMembranePasses();
        if ((!ok || !CheckResult()) && skippedLoopAroundFaces) {
            // A loop round its own faces that neither a base nor the front closed: a crown
            // cut across near its widest part lies, seen along its axis, round the rest of
            // the crown, and its wall would cut the crown. Spanned like any other loop, it
            // is checked as every patch is; a membrane that crosses the mesh or passes what
            // its rim spans is refused all the same.
            Utils::Log("GeometryJobFillHoles: no base closed the loop round the mesh; spanning it");
            CopySource();
            ok = true;
            failureText.clear();
            spanLoopsAroundFaces = true;
            if (FillHolesOneByOne())
                RunMembranePasses();
            spanLoopsAroundFaces = false;
        }
        if (!ok || !CheckResult())
            return;
    }

    // Holes that could not be filled are named; the others stay filled. With none filled
    // at all there is nothing to hand out.
    size_t filledHoles = 0;
    QStringList unfilled;
    for (const HoleRecord& hole : holes) {
        if (hole.filled) {
            ++filledHoles;
            continue;
        }
        unfilled << QCoreApplication::translate("GeometryJobFillHoles",
                                                "the hole of %1 edges at (%2, %3, %4) mm: %5")
                        .arg(hole.edges)
                        .arg(double(hole.centre.x), 0, 'f', 1)
                        .arg(double(hole.centre.y), 0, 'f', 1)
                        .arg(double(hole.centre.z), 0, 'f', 1)
                        .arg(QString::fromStdWString(hole.reason));
    }
    if (!unfilled.isEmpty()) {
        const QString text =
            QCoreApplication::translate("GeometryJobFillHoles", "%1 of %2 holes were filled. Not filled: %3.")
                .arg(filledHoles)
                .arg(holes.size())
                .arg(unfilled.join(QStringLiteral("; ")));
        bool passesFilled = false;
        for (uint32_t f = source ? source->GetFaceCount() : 0u; f < faces.size() && !passesFilled; ++f)
            passesFilled = IsResultFace(f);
        if (!passesFilled) {
            failureText = QCoreApplication::translate("GeometryJobFillHoles",
                                                      "The holes could not be filled: %1 The model was left "
                                                      "as it was.")
                              .arg(text)
                              .toStdWString();
            ok = false;
            return;
        }
        reportText = text.toStdWString();
    }

    GeometryObjectParameters parameters;
    Math::Matrix placement = owner->GetSceneMatrix();
    Math::Matrix inverse = placement;
    if (inverse.Invert())
        placement = inverse;
    parameters.SetMatrix(placement);
    bool anyFace = false;
    for (const WorkFace& f : faces)
        if (f.kind == 10 && !f.removed) {
            anyFace = true;
            break;
        }
    // The detour points and wall apexes lie far beyond the mesh: only the vertices the
    // faces use are kept, so the bound box, axes and pivot stay those of the filled mesh.
    result = GeometryObject::CreateObjectFromWorkFaces(faces, vertices, 10, parameters, {}, owner, true);
    if (!result && anyFace)
        ok = false;
}

void GeometryJobFillHoles::CancelFoldedFaces(size_t firstFace)
{
    // The zipper can lay a triangle and the same triangle turned over side by side where the
    // middle surface's outline doubles back along the rim: a sheet of no thickness whose
    // edges then carry four faces, so that no loop closes round it. Such a pair adds nothing
    // to the surface; both go. Keyed by the sorted corners, with the orientation apart.
    std::unordered_map<uint64_t, std::vector<uint32_t>> byCorners;
    const auto key = [](const Face& f) {
        uint32_t c[3] = {f.a, f.b, f.c};
        std::sort(c, c + 3);
        // 21 bits per corner would not hold every index: the two smaller ones are hashed with
        // the largest, and the exact corners are compared below.
        return (uint64_t(c[0]) * 0x9E3779B97F4A7C15ull) ^ (uint64_t(c[1]) << 32 | c[2]);
    };
    const auto sameTurn = [](const Face& f, const Face& g) {
        // g is f rotated: the same orientation.
        return (g.a == f.a && g.b == f.b && g.c == f.c) || (g.a == f.b && g.b == f.c && g.c == f.a) ||
               (g.a == f.c && g.b == f.a && g.c == f.b);
    };
    const auto sameCorners = [](const Face& f, const Face& g) {
        uint32_t x[3] = {f.a, f.b, f.c}, y[3] = {g.a, g.b, g.c};
        std::sort(x, x + 3);
        std::sort(y, y + 3);
        return x[0] == y[0] && x[1] == y[1] && x[2] == y[2];
    };
    int cancelled = 0;
    for (size_t f = firstFace; f < faces.size(); ++f) {
        if (!IsResultFace(uint32_t(f)))
            continue;
        const Face& face = faces[f].face;
        if (face.a == face.b || face.b == face.c || face.c == face.a)
            continue;
        std::vector<uint32_t>& bucket = byCorners[key(face)];
        bool matched = false;
        for (uint32_t& other : bucket) {
            if (other == UINT32_MAX || !IsResultFace(other))
                continue;
            const Face& g = faces[other].face;
            if (!sameCorners(face, g) || sameTurn(face, g))
                continue;
            faces[f].removed = 1;
            faces[other].removed = 1;
            other = UINT32_MAX;
            matched = true;
            ++cancelled;
            break;
        }
        if (!matched)
            bucket.push_back(uint32_t(f));
    }
    if (cancelled > 0)
        Utils::Log("GeometryJobFillHoles: %d folded face pairs taken out", cancelled);
}

Math::Vector GeometryJobFillHoles::CalculateFaceNormal(uint32_t a, uint32_t b, uint32_t c) const
{
    const Math::Point& pa = vertices[a].vertex.position;
    const Math::Point& pb = vertices[b].vertex.position;
    const Math::Point& pc = vertices[c].vertex.position;
    Math::Vector n = Math::Vector(pc - pb).CrossProduct(pa - pb);
    n.Normalize();
    return n;
}

// Checks of the surface before it is handed out: every edge of the result is run once each
// way, and no face the job made or moved crosses another face.

namespace {
namespace FillHolesCheck {

using Vec = std::array<double, 3>;

Vec ToVec(const Math::Point& p)
{
    return {double(p.x), double(p.y), double(p.z)};
}

Vec Minus(const Vec& a, const Vec& b)
{
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}

double Dot(const Vec& a, const Vec& b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

Vec Cross(const Vec& a, const Vec& b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

// The sign of the volume of the tetrahedron a, b, c, d: 0 when the rounding of the
// computation could hide it (a static bound as robust predicates use), so a 0 means "on or
// too near the plane to tell".
int Orient(const Vec& a, const Vec& b, const Vec& c, const Vec& d)
{
    const Vec u = Minus(b, a), v = Minus(c, a), w = Minus(d, a);
    const double m0 = u[1] * v[2] - u[2] * v[1];
    const double m1 = u[2] * v[0] - u[0] * v[2];
    const double m2 = u[0] * v[1] - u[1] * v[0];
    const double det = m0 * w[0] + m1 * w[1] + m2 * w[2];
    const double permanent = (std::fabs(u[1] * v[2]) + std::fabs(u[2] * v[1])) * std::fabs(w[0]) +
                             (std::fabs(u[2] * v[0]) + std::fabs(u[0] * v[2])) * std::fabs(w[1]) +
                             (std::fabs(u[0] * v[1]) + std::fabs(u[1] * v[0])) * std::fabs(w[2]);
    const double bound = 16.0 * DBL_EPSILON * permanent;
    if (det > bound)
        return 1;
    if (det < -bound)
        return -1;
    return 0;
}

// The same in a plane: the sign of the turn a, b, c.
int Turn(const std::array<double, 2>& a, const std::array<double, 2>& b, const std::array<double, 2>& c)
{
    const double l = (b[0] - a[0]) * (c[1] - a[1]);
    const double r = (b[1] - a[1]) * (c[0] - a[0]);
    const double det = l - r;
    const double bound = 8.0 * DBL_EPSILON * (std::fabs(l) + std::fabs(r));
    return det > bound ? 1 : (det < -bound ? -1 : 0);
}

using Tri = std::array<Vec, 3>;
using Flat = std::array<std::array<double, 2>, 3>;

// The two triangles dropped onto the coordinate plane their common plane is steepest to.
void Flatten(const Tri& t, const Tri& u, Flat& ft, Flat& fu)
{
    const Vec n = Cross(Minus(t[1], t[0]), Minus(t[2], t[0]));
    int drop = 0;
    if (std::fabs(n[1]) > std::fabs(n[drop]))
        drop = 1;
    if (std::fabs(n[2]) > std::fabs(n[drop]))
        drop = 2;
    const int i = drop == 0 ? 1 : 0;
    const int j = drop == 2 ? 1 : 2;
    for (int k = 0; k < 3; ++k) {
        ft[size_t(k)] = {t[size_t(k)][size_t(i)], t[size_t(k)][size_t(j)]};
        fu[size_t(k)] = {u[size_t(k)][size_t(i)], u[size_t(k)][size_t(j)]};
    }
}

bool StrictlyInside(const Flat& t, const std::array<double, 2>& p)
{
    const int s0 = Turn(t[0], t[1], p), s1 = Turn(t[1], t[2], p), s2 = Turn(t[2], t[0], p);
    return s0 != 0 && s0 == s1 && s1 == s2;
}

bool SidesCross(const std::array<double, 2>& a, const std::array<double, 2>& b,
                const std::array<double, 2>& c, const std::array<double, 2>& d)
{
    const int t1 = Turn(a, b, c), t2 = Turn(a, b, d), t3 = Turn(c, d, a), t4 = Turn(c, d, b);
    return t1 * t2 < 0 && t3 * t4 < 0;
}

// Two triangles in one plane without a common corner overlap when two sides cross or a
// corner of one lies inside the other.
bool CoplanarOverlap(const Tri& t, const Tri& u)
{
    Flat ft, fu;
    Flatten(t, u, ft, fu);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (SidesCross(ft[size_t(i)], ft[size_t((i + 1) % 3)], fu[size_t(j)], fu[size_t((j + 1) % 3)]))
                return true;
    for (int k = 0; k < 3; ++k)
        if (StrictlyInside(ft, fu[size_t(k)]) || StrictlyInside(fu, ft[size_t(k)]))
            return true;
    return false;
}

// Whether the segment p-q meets the triangle, its sides included; a segment in the
// triangle's plane is left to the triangle's own sides.
bool SegmentMeetsTriangle(const Vec& p, const Vec& q, const Tri& t)
{
    const int sp = Orient(t[0], t[1], t[2], p);
    const int sq = Orient(t[0], t[1], t[2], q);
    if (sp == sq)
        return false;
    const int s1 = Orient(p, q, t[0], t[1]);
    const int s2 = Orient(p, q, t[1], t[2]);
    const int s3 = Orient(p, q, t[2], t[0]);
    return (s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0);
}

// Two triangles without a common corner.
bool ApartTrianglesMeet(const Tri& t, const Tri& u)
{
    const int a0 = Orient(t[0], t[1], t[2], u[0]), a1 = Orient(t[0], t[1], t[2], u[1]),
              a2 = Orient(t[0], t[1], t[2], u[2]);
    if ((a0 > 0 && a1 > 0 && a2 > 0) || (a0 < 0 && a1 < 0 && a2 < 0))
        return false;
    const int b0 = Orient(u[0], u[1], u[2], t[0]), b1 = Orient(u[0], u[1], u[2], t[1]),
              b2 = Orient(u[0], u[1], u[2], t[2]);
    if ((b0 > 0 && b1 > 0 && b2 > 0) || (b0 < 0 && b1 < 0 && b2 < 0))
        return false;
    if (a0 == 0 && a1 == 0 && a2 == 0)
        return CoplanarOverlap(t, u);
    for (int k = 0; k < 3; ++k)
        if (SegmentMeetsTriangle(u[size_t(k)], u[size_t((k + 1) % 3)], t) ||
            SegmentMeetsTriangle(t[size_t(k)], t[size_t((k + 1) % 3)], u))
            return true;
    return false;
}

// Where the side a-b of a triangle meets the plane of the other, given the sides of a and
// b; false when both lie strictly on one side.
bool SideThroughPlane(const Tri& plane, const Vec& a, const Vec& b, Vec& at)
{
    const Vec n = Cross(Minus(plane[1], plane[0]), Minus(plane[2], plane[0]));
    const double da = Dot(n, Minus(a, plane[0]));
    const double db = Dot(n, Minus(b, plane[0]));
    const int sa = Orient(plane[0], plane[1], plane[2], a);
    const int sb = Orient(plane[0], plane[1], plane[2], b);
    if (sa == sb && sa != 0)
        return false;
    if (sa == 0) {
        at = a;
        return true;
    }
    if (sb == 0) {
        at = b;
        return true;
    }
    const double t = da / (da - db);
    at = {a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t, a[2] + (b[2] - a[2]) * t};
    return true;
}

// Two triangles s, a, b and s, c, d sharing the corner s meet elsewhere when, in a common
// plane, their sectors at s overlap; otherwise when the pieces of each inside the other's
// plane leave s the same way.
bool CornerSharersMeet(const Vec& s, const Vec& a, const Vec& b, const Vec& c, const Vec& d)
{
    const Tri t{s, a, b}, u{s, c, d};
    const int oc = Orient(s, a, b, c), od = Orient(s, a, b, d);
    const int oa = Orient(s, c, d, a), ob = Orient(s, c, d, b);
    if ((oc == 0 && od == 0) || (oa == 0 && ob == 0)) {
        Flat ft, fu;
        Flatten(t, u, ft, fu);
        const auto inSector = [](const Flat& f, const std::array<double, 2>& p) {
            const int sense = Turn(f[0], f[1], f[2]);
            return sense != 0 && Turn(f[0], f[1], p) == sense && Turn(f[0], p, f[2]) == sense;
        };
        if (inSector(ft, fu[1]) || inSector(ft, fu[2]) || inSector(fu, ft[1]) || inSector(fu, ft[2]))
            return true;
        // The same sector twice.
        const auto sameRay = [](const std::array<double, 2>& o, const std::array<double, 2>& p,
                                const std::array<double, 2>& q) {
            return Turn(o, p, q) == 0 && (p[0] - o[0]) * (q[0] - o[0]) + (p[1] - o[1]) * (q[1] - o[1]) > 0.0;
        };
        return (sameRay(ft[0], ft[1], fu[1]) && sameRay(ft[0], ft[2], fu[2])) ||
               (sameRay(ft[0], ft[1], fu[2]) && sameRay(ft[0], ft[2], fu[1]));
    }
    Vec x, y;
    if (!SideThroughPlane(u, a, b, x) || !SideThroughPlane(t, c, d, y))
        return false;
    const Vec sx = Minus(x, s), sy = Minus(y, s);
    const double along = Dot(sx, sy);
    return along > 1e-12 * std::sqrt(Dot(sx, sx) * Dot(sy, sy));
}

// Two triangles sharing the side u-v with the other corners p and q fold onto each other
// only when they lie in one plane on the same side of that side.
bool SideSharersOverlap(const Vec& u, const Vec& v, const Vec& p, const Vec& q)
{
    if (Orient(u, v, p, q) != 0)
        return false;
    const Vec e = Minus(v, u);
    return Dot(Cross(e, Minus(p, u)), Cross(e, Minus(q, u))) > 0.0;
}

struct Box
{
    float low[3];
    float high[3];
};

bool BoxesMeet(const Box& a, const Box& b)
{
    for (int k = 0; k < 3; ++k)
        if (a.high[k] < b.low[k] || b.high[k] < a.low[k])
            return false;
    return true;
}

// A tree of boxes over the faces to test: the others are run down it.
class FaceTree
{
public:
    FaceTree(std::vector<uint32_t> faceIndices, const std::vector<Box>& boxesOf) : boxes(boxesOf)
    {
        items = std::move(faceIndices);
        if (!items.empty())
            Build(0, items.size());
    }

    // stack is scratch storage, kept by the caller between queries.
    template <class Visit> void Query(const Box& box, std::vector<uint32_t>& stack, Visit visit) const
    {
        if (nodes.empty())
            return;
        stack.assign(1, 0);
        while (!stack.empty()) {
            const Node& node = nodes[stack.back()];
            stack.pop_back();
            if (!BoxesMeet(node.box, box))
                continue;
            if (node.left == 0) {
                for (size_t i = node.first; i < node.last; ++i)
                    if (BoxesMeet(boxes[items[i]], box))
                        visit(items[i]);
                continue;
            }
            stack.push_back(node.left);
            stack.push_back(node.left + 1);
        }
    }

private:
    struct Node
    {
        Box box;
        uint32_t left = 0; // children left and left + 1; 0 for a leaf
        size_t first = 0;
        size_t last = 0;
    };

    void Build(size_t first, size_t last)
    {
        // Built breadth by breadth from a queue, so the tree's depth never meets the stack.
        std::vector<std::pair<uint32_t, std::pair<size_t, size_t>>> queue;
        nodes.emplace_back();
        queue.push_back({0, {first, last}});
        for (size_t q = 0; q < queue.size(); ++q) {
            const uint32_t index = queue[q].first;
            const size_t from = queue[q].second.first, to = queue[q].second.second;
            Box box = boxes[items[from]];
            for (size_t i = from + 1; i < to; ++i)
                for (int k = 0; k < 3; ++k) {
                    box.low[k] = std::min(box.low[k], boxes[items[i]].low[k]);
                    box.high[k] = std::max(box.high[k], boxes[items[i]].high[k]);
                }
            nodes[index].box = box;
            nodes[index].first = from;
            nodes[index].last = to;
            if (to - from <= 4)
                continue;
            int axis = 0;
            for (int k = 1; k < 3; ++k)
                if (box.high[k] - box.low[k] > box.high[axis] - box.low[axis])
                    axis = k;
            const size_t middle = from + (to - from) / 2;
            std::nth_element(items.begin() + std::ptrdiff_t(from), items.begin() + std::ptrdiff_t(middle),
                             items.begin() + std::ptrdiff_t(to), [this, axis](uint32_t a, uint32_t b) {
                                 return boxes[a].low[axis] + boxes[a].high[axis] <
                                        boxes[b].low[axis] + boxes[b].high[axis];
                             });
            const uint32_t left = uint32_t(nodes.size());
            nodes[index].left = left;
            nodes.emplace_back();
            nodes.emplace_back();
            queue.push_back({left, {from, middle}});
            queue.push_back({left + 1, {middle, to}});
        }
    }

    const std::vector<Box>& boxes;
    std::vector<uint32_t> items;
    std::vector<Node> nodes;
};

} // namespace FillHolesCheck
} // namespace

bool GeometryJobFillHoles::IsResultFace(uint32_t f) const
{
    return f < faces.size() && faces[f].kind == 10 && !faces[f].removed;
}

bool GeometryJobFillHoles::InFailedHole(uint32_t v) const
{
    if (v >= vertices.size())
        return false;
    const Math::Point& p = vertices[v].vertex.position;
    const double at[3] = {double(p.x), double(p.y), double(p.z)};
    for (const HoleRecord& hole : holes) {
        if (hole.filled)
            continue;
        // The passes may trim the rim's faces: a margin of the hole's size around its box.
        double margin = 0.0;
        for (int k = 0; k < 3; ++k)
            margin = std::max(margin, hole.high[k] - hole.low[k]);
        margin = 0.5 * margin + 1.0;
        bool inside = true;
        for (int k = 0; k < 3 && inside; ++k)
            inside = at[k] >= hole.low[k] - margin && at[k] <= hole.high[k] + margin;
        if (inside)
            return true;
    }
    return false;
}

void GeometryJobFillHoles::CountBadEdges(size_t& open, size_t& overused) const
{
    open = 0;
    overused = 0;
    // Every directed edge of the result once: it must appear once, and its reverse once.
    std::vector<uint64_t> directed;
    for (uint32_t f = 0; f < faces.size(); ++f) {
        if (!IsResultFace(f))
            continue;
        const Face& face = faces[f].face;
        const uint32_t corner[3] = {face.a, face.b, face.c};
        for (int k = 0; k < 3; ++k)
            directed.push_back(uint64_t(corner[k]) << 32 | corner[(k + 1) % 3]);
    }
    std::sort(directed.begin(), directed.end());
    for (size_t i = 0; i < directed.size(); ++i) {
        const uint64_t edge = directed[i];
        const uint32_t from = uint32_t(edge >> 32), to = uint32_t(edge);
        if (from == to) {
            ++overused; // a face with a repeated corner
            continue;
        }
        if (i + 1 < directed.size() && directed[i + 1] == edge) {
            ++overused; // run twice the same way: three or more faces, or two facing apart
            continue;
        }
        if (i > 0 && directed[i - 1] == edge)
            continue;
        if (!std::binary_search(directed.begin(), directed.end(), uint64_t(to) << 32 | from) &&
            !InFailedHole(from) && !InFailedHole(to))
            ++open;
    }
}

std::vector<uint32_t> GeometryJobFillHoles::FindCrossingFaces(const std::vector<uint8_t>& flagged) const
{
    using namespace FillHolesCheck;
    std::vector<uint32_t> crossing;
    std::vector<uint32_t> tested;
    std::vector<Box> boxes(faces.size());
    Box reach{{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}};
    bool anyFlagged = false;
    const auto usable = [this](uint32_t f) {
        const Face& face = faces[f].face;
        return IsResultFace(f) && face.a < vertices.size() && face.b < vertices.size() &&
               face.c < vertices.size() && face.a != face.b && face.b != face.c && face.c != face.a;
    };
    for (uint32_t f = 0; f < faces.size(); ++f) {
        if (!usable(f))
            continue;
        const Face& face = faces[f].face;
        Box& box = boxes[f];
        for (int k = 0; k < 3; ++k) {
            box.low[k] = std::numeric_limits<float>::infinity();
            box.high[k] = -std::numeric_limits<float>::infinity();
        }
        for (uint32_t v : {face.a, face.b, face.c}) {
            const Math::Point& p = vertices[v].vertex.position;
            const float c[3] = {p.x, p.y, p.z};
            for (int k = 0; k < 3; ++k) {
                box.low[k] = std::min(box.low[k], c[k]);
                box.high[k] = std::max(box.high[k], c[k]);
            }
        }
        // Wide enough for the rounding of float coordinates.
        for (int k = 0; k < 3; ++k) {
            const float margin = 1e-6f * std::max(std::fabs(box.low[k]), std::fabs(box.high[k])) + 1e-9f;
            box.low[k] -= margin;
            box.high[k] += margin;
        }
        if (f < flagged.size() && flagged[f]) {
            tested.push_back(f);
            if (!anyFlagged)
                reach = box;
            for (int k = 0; k < 3; ++k) {
                reach.low[k] = std::min(reach.low[k], box.low[k]);
                reach.high[k] = std::max(reach.high[k], box.high[k]);
            }
            anyFlagged = true;
        }
    }
    if (!anyFlagged)
        return crossing;

    std::vector<uint8_t> found(faces.size(), 0);
    const FaceTree tree(tested, boxes);
    const auto position = [this](uint32_t v) { return ToVec(vertices[v].vertex.position); };
    std::vector<uint32_t> stack;
    for (uint32_t g = 0; g < faces.size(); ++g) {
        if (!usable(g) || !BoxesMeet(boxes[g], reach))
            continue;
        const bool gFlagged = g < flagged.size() && flagged[g];
        const Face& fg = faces[g].face;
        const uint32_t cg[3] = {fg.a, fg.b, fg.c};
        tree.Query(boxes[g], stack, [&](uint32_t f) {
            // A pair of flagged faces is tested once.
            if (f == g || (gFlagged && f < g))
                return;
            const Face& ff = faces[f].face;
            const uint32_t cf[3] = {ff.a, ff.b, ff.c};
            int shared = 0;
            int fAt[3] = {-1, -1, -1}; // the corner of g each corner of f is, or -1
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 3; ++j)
                    if (cf[i] == cg[j]) {
                        fAt[i] = j;
                        ++shared;
                    }
            bool meet = false;
            if (shared == 0) {
                meet = ApartTrianglesMeet({position(cf[0]), position(cf[1]), position(cf[2])},
                                          {position(cg[0]), position(cg[1]), position(cg[2])});
            } else if (shared == 1) {
                const int i = fAt[0] >= 0 ? 0 : (fAt[1] >= 0 ? 1 : 2);
                const int j = fAt[i];
                meet =
                    CornerSharersMeet(position(cf[i]), position(cf[(i + 1) % 3]), position(cf[(i + 2) % 3]),
                                      position(cg[(j + 1) % 3]), position(cg[(j + 2) % 3]));
            } else if (shared == 2) {
                const int lone = fAt[0] < 0 ? 0 : (fAt[1] < 0 ? 1 : 2);
                int other = 0;
                while (cg[other] == cf[(lone + 1) % 3] || cg[other] == cf[(lone + 2) % 3])
                    ++other;
                meet = SideSharersOverlap(position(cf[(lone + 1) % 3]), position(cf[(lone + 2) % 3]),
                                          position(cf[lone]), position(cg[other]));
            }
            // Three shared corners: the same face twice, which the edge count reports.
            if (meet) {
                found[f] = 1;
                found[g] = 1;
            }
        });
    }
    for (uint32_t f = 0; f < faces.size(); ++f)
        if (found[f])
            crossing.push_back(f);
    return crossing;
}

bool GeometryJobFillHoles::CheckPatchesAgainstRims(QStringList& reasons, uint32_t copiedFaces) const
{
    std::vector<uint8_t> fixed(vertices.size(), 0);
    for (const auto& range : fixedVertices)
        for (uint32_t v = range.first; v < range.second && v < fixed.size(); ++v)
            fixed[v] = 1;
    std::vector<uint32_t> patchFaces;
    for (uint32_t f = copiedFaces; f < faces.size(); ++f)
        if (IsResultFace(f))
            patchFaces.push_back(f);
    if (patchFaces.empty())
        return true;

    // Patches: the new faces joined across the sides they share.
    std::vector<uint32_t> parent(patchFaces.size());
    for (uint32_t i = 0; i < parent.size(); ++i)
        parent[i] = i;
    const auto root = [&parent](uint32_t i) {
        while (parent[i] != i)
            i = parent[i] = parent[parent[i]];
        return i;
    };
    const auto sideKey = [](uint32_t u, uint32_t v) {
        return (uint64_t(std::min(u, v)) << 32) | std::max(u, v);
    };
    // Per side: the first new face seen on it and how often new faces run it.
    std::unordered_map<uint64_t, std::pair<uint32_t, uint32_t>> sides;
    sides.reserve(patchFaces.size() * 2);
    for (uint32_t i = 0; i < patchFaces.size(); ++i) {
        const Face& face = faces[patchFaces[i]].face;
        const uint32_t c[3] = {face.a, face.b, face.c};
        for (int k = 0; k < 3; ++k) {
            auto inserted = sides.emplace(sideKey(c[k], c[(k + 1) % 3]), std::make_pair(i, 0u));
            ++inserted.first->second.second;
            if (!inserted.second)
                parent[root(i)] = root(inserted.first->second.first);
        }
    }
    struct Patch
    {
        double area = 0.0;
        bool base = false;
        size_t faces = 0;
        std::vector<std::pair<uint32_t, uint32_t>> rim;
        std::vector<uint32_t> corners;
    };
    std::unordered_map<uint32_t, Patch> patches;
    const auto position = [this](uint32_t v) {
        const Math::Point& p = vertices[v].vertex.position;
        return std::array<double, 3>{double(p.x), double(p.y), double(p.z)};
    };
    const auto triangleArea = [](const std::array<double, 3>& a, const std::array<double, 3>& b,
                                 const std::array<double, 3>& c) {
        const double u[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
        const double w[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
        const double n[3] = {u[1] * w[2] - u[2] * w[1], u[2] * w[0] - u[0] * w[2], u[0] * w[1] - u[1] * w[0]};
        return 0.5 * std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    };
    for (uint32_t i = 0; i < patchFaces.size(); ++i) {
        Patch& patch = patches[root(i)];
        const Face& face = faces[patchFaces[i]].face;
        const uint32_t c[3] = {face.a, face.b, face.c};
        patch.area += triangleArea(position(c[0]), position(c[1]), position(c[2]));
        ++patch.faces;
        for (int k = 0; k < 3; ++k) {
            patch.corners.push_back(c[k]);
            patch.base = patch.base || (c[k] < fixed.size() && fixed[c[k]]);
            // A side no other new face runs is where the patch meets the model.
            if (sides[sideKey(c[k], c[(k + 1) % 3])].second == 1)
                patch.rim.emplace_back(c[k], c[(k + 1) % 3]);
        }
    }

    bool fits = true;
    const double pi = 3.141592653589793;
    for (auto& entry : patches) {
        Patch& patch = entry.second;
        if (patch.base || patch.rim.empty())
            continue;
        // The rim's centre (its sides' midpoints weighted by length) and length.
        double length = 0.0;
        std::array<double, 3> centre{0.0, 0.0, 0.0};
        std::array<double, 3> low{DBL_MAX, DBL_MAX, DBL_MAX}, high{-DBL_MAX, -DBL_MAX, -DBL_MAX};
        for (const auto& side : patch.rim) {
            const auto p = position(side.first), q = position(side.second);
            const double l = std::sqrt((q[0] - p[0]) * (q[0] - p[0]) + (q[1] - p[1]) * (q[1] - p[1]) +
                                       (q[2] - p[2]) * (q[2] - p[2]));
            length += l;
            for (int k = 0; k < 3; ++k) {
                centre[k] += l * 0.5 * (p[k] + q[k]);
                low[k] = std::min(low[k], p[k]);
                high[k] = std::max(high[k], p[k]);
            }
        }
        if (!(length > 0.0))
            continue;
        for (double& x : centre)
            x /= length;
        // The cone from the centre over the rim spans it, so no least-area surface over the
        // rim is larger; nor is any larger than the disc whose circumference is the rim's
        // length (the isoperimetric inequality of least-area surfaces). A smooth patch may
        // bulge beyond the least area, as a hemisphere has twice its rim's disc: twice the
        // smaller bound is allowed.
        double cone = 0.0;
        for (const auto& side : patch.rim)
            cone += triangleArea(centre, position(side.first), position(side.second));
        const double spanned = std::min(cone, length * length / (4.0 * pi));
        // A least-area surface stays within the rim's convex hull; a smooth one bulges at
        // most as a hemisphere does, half the rim's width. Measured from the rim's box.
        const double diagonal =
            std::sqrt((high[0] - low[0]) * (high[0] - low[0]) + (high[1] - low[1]) * (high[1] - low[1]) +
                      (high[2] - low[2]) * (high[2] - low[2]));
        double reach = 0.0;
        for (uint32_t v : patch.corners) {
            const auto p = position(v);
            double outside = 0.0;
            for (int k = 0; k < 3; ++k) {
                const double d = std::max({low[k] - p[k], 0.0, p[k] - high[k]});
                outside += d * d;
            }
            reach = std::max(reach, std::sqrt(outside));
        }
        Utils::Log("GeometryJobFillHoles: patch of %d faces, %d rim edges: area %.3f, rim spans %.3f, "
                   "reach %.3f beyond the rim's box of diagonal %.3f",
                   int(patch.faces), int(patch.rim.size()), patch.area, spanned, reach, diagonal);
        if (patch.area > 2.0 * spanned) {
            fits = false;
            reasons << QCoreApplication::translate("GeometryJobFillHoles",
                                                   "the patch over a rim of %1 edges would cover %2 mm², "
                                                   "more than twice the %3 mm² its rim spans")
                           .arg(patch.rim.size())
                           .arg(patch.area, 0, 'f', 1)
                           .arg(spanned, 0, 'f', 1);
        } else if (reach > 0.5 * diagonal) {
            fits = false;
            reasons << QCoreApplication::translate("GeometryJobFillHoles",
                                                   "the patch over a rim of %1 edges would reach %2 mm "
                                                   "beyond its rim, which is %3 mm across")
                           .arg(patch.rim.size())
                           .arg(reach, 0, 'f', 1)
                           .arg(diagonal, 0, 'f', 1);
        }
    }
    return fits;
}

bool GeometryJobFillHoles::CheckResult()
{
    size_t open = 0, overused = 0;
    CountBadEdges(open, overused);
    // Only where the job made faces or moved vertices can it have made a crossing; the
    // source's own faces elsewhere are the user's.
    const uint32_t copiedVertices =
        std::min<uint32_t>(uint32_t(std::max(sourceVertexCount, 0)), source ? source->GetVertexCount() : 0u);
    const uint32_t copiedFaces =
        source ? std::min<uint32_t>(source->GetFaceCount(), uint32_t(faces.size())) : 0u;
    std::vector<uint8_t> moved(vertices.size(), 1);
    for (uint32_t v = 0; v < copiedVertices && v < vertices.size(); ++v) {
        const Math::Point& now = vertices[v].vertex.position;
        const Math::Point& was = source->GetVertices()[v].position;
        moved[v] = now.x != was.x || now.y != was.y || now.z != was.z;
    }
    std::vector<uint8_t> flagged(faces.size(), 0);
    for (uint32_t f = 0; f < faces.size(); ++f) {
        if (!IsResultFace(f))
            continue;
        const Face& face = faces[f].face;
        const auto shifted = [&moved](uint32_t v) { return v >= moved.size() || moved[v] != 0; };
        flagged[f] = f >= copiedFaces || shifted(face.a) || shifted(face.b) || shifted(face.c);
    }
    const size_t crossing = FindCrossingFaces(flagged).size();
    Utils::Log("GeometryJobFillHoles: result with %d open edges, %d overused edges, %d crossing faces",
               int(open), int(overused), int(crossing));
    QStringList reasons;
    const bool patchesFit = CheckPatchesAgainstRims(reasons, copiedFaces);
    if (open == 0 && overused == 0 && crossing == 0 && patchesFit)
        return true;

    if (open > 0)
        reasons << QCoreApplication::translate("GeometryJobFillHoles", "%n edges would stay open", nullptr,
                                               int(open));
    if (overused > 0)
        reasons << QCoreApplication::translate("GeometryJobFillHoles",
                                               "%n edges would be shared by more than two faces", nullptr,
                                               int(overused));
    if (crossing > 0)
        reasons << QCoreApplication::translate(
            "GeometryJobFillHoles", "the surface would cross itself at %n faces", nullptr, int(crossing));
    failureText = QCoreApplication::translate("GeometryJobFillHoles",
                                              "The holes could not be filled: %1. The model was left "
                                              "as it was.")
                      .arg(reasons.join(QStringLiteral("; ")))
                      .toStdWString();
    ok = false;
    return false;
}

} // namespace Geometry
} // namespace Mivo
