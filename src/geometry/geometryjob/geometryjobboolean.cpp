#include "geometry/geometryjob/geometryjobboolean.h"

#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/doubleworkvertex.h"
#include "geometry/geometryobjectindirectmatrix.h"
#include "geometry/geometryobjectparameters.h"
#include "geometry/workface.h"
#include "geometry/vertex.h"
#include "math/matrix.h"
#include "utils/log.h"
#include "utils/parallelparts.h"
#include "utils/progress.h"
#include "utils/progressguard.h"

#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <memory>
#include <new>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Mivo {
namespace Geometry {

namespace {

// Faces of the smaller operand from which its box tree and the other's are built side by
// side: below it, starting the thread costs about what it saves.
constexpr size_t kParallelTreeFaces = 2000;

} // namespace

GeometryJobBoolean::GeometryJobBoolean(Geometry* scene, double tolerance)
    : GeometryJob(scene), epsilon(tolerance), threadPool(new QThreadPool)
{
}

GeometryJobBoolean::~GeometryJobBoolean()
{
    delete result;
    // The pool waits for its threads before it goes.
    delete threadPool;
    vertexConnections.clear();
}

void GeometryJobBoolean::SetOperands(GeometryObject* first, GeometryObject* second, int32_t operationCode)
{
    operandA = first;
    operandB = second;
    operation = operationCode;
}

GeometryObject* GeometryJobBoolean::TakeResult()
{
    GeometryObject* taken = result;
    result = nullptr;
    return taken;
}

void GeometryJobBoolean::ProgressStep()
{
    if (!progress)
        return;
    ++progressValue;
    progress->SetValue(progressValue);
}

void GeometryJobBoolean::Fail(const char* text)
{
    Utils::Log("%s", text);
    ok = false;
}

void GeometryJobBoolean::DoThreadJob()
{
    if (!owner || !operandA || !operandB)
        return;
    Utils::ProgressGuard guard(progress, 10);
    if (progress) {
        progress->SetRange(0, 10);
        progress->SetValue(progressValue);
    }
    if (!PrepareWorkingMesh())
        return;
    if (!FindFaceCuts())
        return;
    try {
        if (!PrepareFaceDataForTriangulation()) {
            Fail("GeometryJobBoolean::DoThreadJob PrepareFaceDataForTriangulation error");
            return;
        }
        failedTriangulations = 0;
        PrepareFaceDataTriangulateParallelFaces();
        // An area left untriangulated would leave a hole in the result: the run fails
        // instead, and callers keep what they had.
        if (failedTriangulations != 0) {
            Fail("GeometryJobBoolean::DoThreadJob PrepareFaceDataTriangulateParallelFaces error");
            return;
        }
        PrepareFaceDataTriangulate();
        if (failedTriangulations != 0) {
            Fail("GeometryJobBoolean::DoThreadJob PrepareFaceDataTriangulate error");
            return;
        }
        ProgressStep();
        // The pieces made from the areas take the place of their cut faces.
        for (int32_t f = 0; f < int32_t(faces.size()); ++f) {
            BooleanFace& face = faces[size_t(f)];
            if (face.removed)
                continue;
            face.state = BooleanFace::NotClassified;
            if (faceCutData.count(f) != 0)
                face.removed = 1;
        }
        // A region where both surfaces coincide was made once, as pieces of the first
        // operand's face only: it lies on the other operand, whatever the crossing edges
        // around it decide. Left unclassified, A minus A would give A back.
        for (int32_t piece : sharedPieces)
            if (!faces[size_t(piece)].removed)
                faces[size_t(piece)].state = BooleanFace::OnSurface;
        ClassifyCoplanarPieces();
        PrepareFaceBelongingFlag();
        // The operands cross, yet not one face along the crossing curves knows its side:
        // everything there would be kept or dropped by default (a difference would hand
        // back the first operand whole, closed and plausible). A few undecided faces among
        // decided ones take their side from the operation's defaults, as they always have.
        if (undecidedAtCrossings != 0 && decidedAtCrossings == 0) {
            Utils::Log("GeometryJobBoolean: none of %d faces beside crossing edges decided",
                       int(undecidedAtCrossings));
            Fail("Boolean classification error");
            return;
        }
        ApplyOperation();
        ProgressStep();
    } catch (const std::bad_alloc&) {
        Fail("GeometryJobBoolean::DoThreadJob memory error 2");
        return;
    }
    if (!BuildResult())
        return;
    ProgressStep();
}

bool GeometryJobBoolean::BuildResult()
{
    GeometryObjectParameters parameters;
    InitGeometryObjectParameters(parameters);
    Math::Matrix inverse = owner->GetSceneMatrix();
    inverse.Invert();
    parameters.transform = inverse;
    parameters.color = ColorRGBA(1.0f, 0.0f, 0.0f, parameters.color.alpha);

    // The result is copied straight from the working arrays: the kept faces in their
    // order, the vertices they use in index order. Copies of the whole working mesh in
    // between would double the memory the largest stage touches.
    uint32_t kept = 0;
    for (const BooleanFace& face : faces)
        if (!face.removed && face.state == BooleanFace::Inside)
            ++kept;
    // A result that the operands rule out (a union smaller than either solid, a difference
    // larger than the first) comes from a wrong inside and outside decision, closed or
    // not: the run fails rather than hand it on as the answer.
    const double keptVolume = KeptVolume();
    if (!ResultVolumeAgrees(kept == 0 ? 0.0 : keptVolume)) {
        Utils::Log("GeometryJobBoolean result volume %g against operands %g and %g", keptVolume,
                   measureA.volume, measureB.volume);
        DestroyGeometryObjectParameters(parameters);
        Fail("Boolean object volume error");
        return false;
    }
    if (kept == 0) {
        DestroyGeometryObjectParameters(parameters);
        return true; // nothing kept: no result, and no failure
    }
    std::unique_ptr<GeometryObject> made(new (std::nothrow) GeometryObject(owner, false));
    const uint32_t unused = 0xFFFFFFFFu;
    std::vector<uint32_t> newIndex;
    std::vector<Face> keptFaces;
    bool built = made != nullptr;
    if (built) {
        try {
            newIndex.assign(vertices.size(), unused);
            keptFaces.reserve(kept);
        } catch (const std::bad_alloc&) {
            built = false;
        }
    }
    if (built) {
        const size_t n = vertices.size();
        for (const BooleanFace& face : faces) {
            if (face.removed || face.state != BooleanFace::Inside)
                continue;
            if (face.face.a >= n || face.face.b >= n || face.face.c >= n) {
                built = false;
                break;
            }
            Face copy;
            copy.a = face.face.a;
            copy.b = face.face.b;
            copy.c = face.face.c;
            copy.flags = face.face.flags;
            copy.flags2 = face.face.flags2;
            keptFaces.push_back(copy);
        }
    }
    int32_t turned = 0;
    if (built)
        built = JoinCornersThatRoundTogether(keptFaces, turned);
    if (built && turned != 0) {
        Utils::Log("GeometryJobBoolean: %d faces turn over in single precision", int(turned));
        DestroyGeometryObjectParameters(parameters);
        Fail("Boolean object rounding error");
        return false;
    }
    if (built) {
        for (const Face& face : keptFaces)
            newIndex[face.a] = newIndex[face.b] = newIndex[face.c] = 0;
        uint32_t used = 0;
        for (uint32_t& index : newIndex)
            if (index != unused)
                index = used++;
        built = !keptFaces.empty() && made->CreateFaces(uint32_t(keptFaces.size())) && made->CreateVertices(used);
        if (built) {
            Vertex* placed = made->GetVertices();
            for (size_t i = 0; i < vertices.size(); ++i)
                if (newIndex[i] != unused) {
                    const Math::DoublePoint& p = vertices[i].position;
                    placed[newIndex[i]].position = Math::Point(float(p.x), float(p.y), float(p.z));
                }
            Face* out = made->GetFaces();
            for (size_t j = 0; j < keptFaces.size(); ++j) {
                out[j] = keptFaces[j];
                out[j].a = newIndex[keptFaces[j].a];
                out[j].b = newIndex[keptFaces[j].b];
                out[j].c = newIndex[keptFaces[j].c];
                if (reversedA)
                    std::swap(out[j].b, out[j].c);
            }
            made->GetParameters() = parameters;
            made->CalculateNormals();
            made->UpdateBoundBox();
            made->CalculateAxes();
        }
    }
    DestroyGeometryObjectParameters(parameters);
    if (!built) {
        Fail("GeometryJobBoolean::DoThreadJob memory error 2");
        return false;
    }
    // A result that does not close (an edge not shared by exactly two faces) would be
    // handed on as a broken solid: the run fails instead and nothing is handed out.
    if (!made->CheckMeshEdges(false)) {
        Fail("Boolean object mesh error");
        return false;
    }
    made->SetType(owner->GetNewGeometryObjectType());
    Utils::Log("Triangles in object: %d", int(made->GetFaceCount()));
    result = made.release();
    return true;
}

// The result is stored in single precision. Two corners of one face that are apart in
// double precision may round to one point: the face then has no area, and the stored mesh
// would carry a face with two corners in one place. Such corners become one vertex, and the
// faces that shrink to a line are left out (their neighbours across the shrunk edge shrink
// with them, so the mesh stays closed). False only when memory runs out.
bool GeometryJobBoolean::JoinCornersThatRoundTogether(std::vector<Face>& kept, int32_t& turned) const
{
    turned = 0;
    auto rounded = [this](uint32_t i) {
        const Math::DoublePoint& p = vertices[i].position;
        return std::array<float, 3>{float(p.x), float(p.y), float(p.z)};
    };
    std::unordered_map<uint32_t, uint32_t> joined; // a vertex and the vertex it became
    auto root = [&joined](uint32_t v) {
        for (auto it = joined.find(v); it != joined.end(); it = joined.find(v))
            v = it->second;
        return v;
    };
    try {
        for (const Face& face : kept) {
            const uint32_t corners[3] = {face.a, face.b, face.c};
            for (int k = 0; k < 3; ++k) {
                const uint32_t u = root(corners[k]);
                const uint32_t w = root(corners[(k + 1) % 3]);
                if (u != w && rounded(u) == rounded(w))
                    joined[std::max(u, w)] = std::min(u, w);
            }
        }
        // A face with a side much shorter than the spacing of single precision values (the
        // pieces between crossing points a few micrometres apart, where a vertex of one
        // operand lies just off a face of the other) can turn over when its corners round:
        // it then cuts through its neighbours, and the stored solid crosses itself although
        // the result in double precision is sound. Such a face gives up its shortest side,
        // whose ends become one vertex (a corner of an operand is kept where there is one),
        // so the face and its neighbour across that side drop out and the mesh stays closed;
        // the faces that close in on the joined vertex are looked at again.
        auto turns = [this, &rounded](uint32_t a, uint32_t b, uint32_t c) {
            const Math::DoublePoint& pa = vertices[a].position;
            const Math::DoublePoint exact =
                Math::DoublePointCrossProduct(vertices[b].position - pa, vertices[c].position - pa);
            const std::array<float, 3> ra = rounded(a), rb = rounded(b), rc = rounded(c);
            const Math::DoublePoint fa(ra[0], ra[1], ra[2]);
            const Math::DoublePoint stored = Math::DoublePointCrossProduct(
                Math::DoublePoint(rb[0], rb[1], rb[2]) - fa, Math::DoublePoint(rc[0], rc[1], rc[2]) - fa);
            const double lengths = Math::DoublePointLength(exact) * Math::DoublePointLength(stored);
            return !(Math::DoublePointDotProduct(exact, stored) > kTurnedFaceCosine * lengths);
        };
        const uint32_t firstCreated = uint32_t(FirstCreatedVertex());
        for (int pass = 0; pass < kTurnedFacePasses; ++pass) {
            bool changed = false;
            for (const Face& face : kept) {
                const uint32_t corners[3] = {root(face.a), root(face.b), root(face.c)};
                if (corners[0] == corners[1] || corners[1] == corners[2] || corners[0] == corners[2] ||
                    !turns(corners[0], corners[1], corners[2]))
                    continue;
                int shortest = 0;
                double best = -1.0;
                for (int k = 0; k < 3; ++k) {
                    const double length = Math::DoublePointLength(vertices[corners[k]].position -
                                                                  vertices[corners[(k + 1) % 3]].position);
                    if (best < 0.0 || length < best) {
                        best = length;
                        shortest = k;
                    }
                }
                uint32_t keep = corners[shortest];
                uint32_t drop = corners[(shortest + 1) % 3];
                if ((drop < firstCreated) != (keep < firstCreated) ? drop < firstCreated : drop < keep)
                    std::swap(keep, drop);
                joined[drop] = keep;
                changed = true;
            }
            if (!changed)
                break;
        }
        // What the passes could not mend is counted: the caller fails the run rather than
        // hand on a solid that cuts into itself.
        for (const Face& face : kept) {
            const uint32_t a = root(face.a), b = root(face.b), c = root(face.c);
            if (a != b && b != c && a != c && turns(a, b, c))
                ++turned;
        }
    } catch (const std::bad_alloc&) {
        return false;
    }
    if (joined.empty())
        return true;
    size_t next = 0;
    for (const Face& face : kept) {
        Face moved = face;
        moved.a = root(face.a);
        moved.b = root(face.b);
        moved.c = root(face.c);
        if (moved.a == moved.b || moved.b == moved.c || moved.a == moved.c)
            continue;
        kept[next++] = moved;
    }
    Utils::Log("GeometryJobBoolean joined %d corners that round together, leaving out %d faces",
               int(joined.size()), int(kept.size() - next));
    kept.resize(next);
    return true;
}

void GeometryJobBoolean::MeasureOperands()
{
    // Faces per edge, saturating: an edge is sound when exactly two faces use it.
    std::vector<uint8_t> uses(edges.size(), 0);
    measureA = OperandMeasure();
    measureB = OperandMeasure();
    for (const BooleanFace& face : faces) {
        if (face.removed)
            continue;
        OperandMeasure& measure = face.fromB ? measureB : measureA;
        const Math::DoublePoint& a = Position(int32_t(face.face.a));
        const Math::DoublePoint& b = Position(int32_t(face.face.b));
        const Math::DoublePoint& c = Position(int32_t(face.face.c));
        measure.volume += SignedVolumeOf(face);
        measure.area += 0.5 * Math::DoublePointLength(Math::DoublePointCrossProduct(b - a, c - a));
        for (int k = 0; k < 3; ++k) {
            const int32_t edge = face.edges[k];
            if (edge >= 0 && size_t(edge) < uses.size() && uses[size_t(edge)] < 3)
                ++uses[size_t(edge)];
        }
    }
    // An operand closes when every edge its faces use is used twice (and it has faces).
    measureA.closed = measureA.area > 0.0;
    measureB.closed = measureB.area > 0.0;
    for (const BooleanFace& face : faces) {
        if (face.removed)
            continue;
        OperandMeasure& measure = face.fromB ? measureB : measureA;
        for (int k = 0; k < 3 && measure.closed; ++k) {
            const int32_t edge = face.edges[k];
            if (edge < 0 || size_t(edge) >= uses.size() || uses[size_t(edge)] != 2)
                measure.closed = false;
        }
    }
}

double GeometryJobBoolean::KeptVolume() const
{
    double volume = 0.0;
    for (const BooleanFace& face : faces) {
        if (face.removed || face.state != BooleanFace::Inside)
            continue;
        volume += SignedVolumeOf(face);
    }
    return volume;
}

double GeometryJobBoolean::SignedVolumeOf(const BooleanFace& face) const
{
    const Math::DoublePoint& a = Position(int32_t(face.face.a));
    const Math::DoublePoint& b = Position(int32_t(face.face.b));
    const Math::DoublePoint& c = Position(int32_t(face.face.c));
    // Stored faces wind so that (c - a) x (b - a) points out of the solid.
    return -Math::DoublePointDotProduct(a, Math::DoublePointCrossProduct(b, c)) / 6.0;
}

bool GeometryJobBoolean::ResultVolumeAgrees(double volume) const
{
    if (!measureA.closed || !measureB.closed || !(measureA.volume > 0.0) || !(measureB.volume > 0.0))
        return true;
    // Rounding of the volumes, and crossing points merged within the tolerance (each
    // moves the surface by at most about epsilon).
    const double slack = 1e-9 * (measureA.volume + measureB.volume) +
                         4.0 * std::max(epsilon, 0.0) * (measureA.area + measureB.area);
    const double a = measureA.volume;
    const double b = measureB.volume;
    if (!std::isfinite(volume))
        return false;
    switch (operation) {
    case Union:
        return volume >= std::max(a, b) - slack && volume <= a + b + slack;
    case Subtraction:
        return volume <= a + slack && volume >= std::max(0.0, a - b) - slack;
    case SubtractionOfClassified:
        // Shells of the first operand that the second never meets are dropped as well.
        return volume <= a + slack && volume >= -slack;
    default:
        return true;
    }
}

bool GeometryJobBoolean::PrepareWorkingMesh()
{
    if (!owner || !operandA || !operandB)
        return false;
    if (!placeOperands)
        return LoadOperands(Math::Matrix(), Math::Matrix());
    // Both operands are placed by the same rule, so that their copies share one frame.
    const GeometryObjectIndirectMatrix indirect(owner, 255);
    Math::Matrix placementA = indirect.GetObjectMatrix(operandA);
    placementA.Multiply(owner->GetSceneMatrix());
    placementA.Multiply(operandA->GetCurrentMatrix());
    Math::Matrix placementB = indirect.GetObjectMatrix(operandB);
    placementB.Multiply(owner->GetSceneMatrix());
    placementB.Multiply(operandB->GetCurrentMatrix());
    return LoadOperands(placementA, placementB);
}

bool GeometryJobBoolean::LoadOperands(const Math::Matrix& placementA, const Math::Matrix& placementB)
{
    if (!operandA || !operandB)
        return false;
    const int64_t vA = operandA->GetVertexCount();
    const int64_t vB = operandB->GetVertexCount();
    const int64_t fA = operandA->GetFaceCount();
    const int64_t fB = operandB->GetFaceCount();
    // Twice the counts must still be valid 32-bit indices.
    if (vA + vB > 0x3FFFFFFF || fA + fB > 0x3FFFFFFF) {
        Fail("GeometryJobBoolean::DoThreadJob memory error 1");
        return false;
    }
    try {
        // A closed mesh has one and a half edges per face, and the pieces of cut faces
        // bring more: reserved (not yet touched) generously, so the array is not moved.
        edges.reserve(size_t(3 * (fA + fB)));
        edgesByVertices.Reserve(size_t(1.5 * double(fA + fB)));
        vertices.reserve(size_t(2 * (vA + vB)));
        vertices.resize(size_t(vA + vB));
        faces.reserve(size_t(2 * (fA + fB)));
        faces.resize(size_t(fA + fB));
        vertexConnections.reserve(size_t(2 * (vA + vB)));
        vertexConnections.resize(size_t(vA + vB));
    } catch (const std::bad_alloc&) {
        Fail("GeometryJobBoolean::DoThreadJob memory error 1");
        return false;
    }
    operandDataA.firstVertex = 0;
    operandDataA.vertexCount = int32_t(vA);
    operandDataA.firstFace = 0;
    operandDataA.faceCount = int32_t(fA);
    operandDataB.firstVertex = int32_t(vA);
    operandDataB.vertexCount = int32_t(vB);
    operandDataB.firstFace = int32_t(fA);
    operandDataB.faceCount = int32_t(fB);

    auto loadVertices = [this](const GeometryObject* object, const Math::Matrix& placement, int32_t first,
                               BooleanOperand& operand) {
        const Vertex* source = object->GetVertices();
        const uint32_t count = object->GetVertexCount();
        for (uint32_t i = 0; i < count; ++i) {
            const Math::Point& p = source[i].position;
            const Math::Vector& o = source[i].offset;
            const Math::DoublePoint sum(double(p.x + o.x), double(p.y + o.y), double(p.z + o.z));
            const Math::DoublePoint placed = sum.TransformDoublePoint(placement);
            vertices[size_t(first) + i].position = placed;
            if (i == 0)
                operand.root.ResetDoubleBoundBox(placed);
            else
                operand.root.ExtendDoubleBoundBox(placed);
        }
    };
    loadVertices(operandA, placementA, 0, operandDataA);
    loadVertices(operandB, placementB, int32_t(vA), operandDataB);

    const Face* sourceA = operandA->GetFaces();
    for (int64_t i = 0; i < fA; ++i) {
        BooleanFace& face = faces[size_t(i)];
        face.face = BooleanFace::CornersOf(sourceA[i]);
        face.fromB = 0;
    }
    const Face* sourceB = operandB->GetFaces();
    for (int64_t i = 0; i < fB; ++i) {
        BooleanFace& face = faces[size_t(fA + i)];
        face.face = BooleanFace::CornersOf(sourceB[i]);
        face.face.a += uint32_t(vA);
        face.face.b += uint32_t(vA);
        face.face.c += uint32_t(vA);
        face.fromB = 1;
    }
    // The job works in the imported meshes' winding: the stored faces run clockwise seen
    // from outside (the importer mirrors x and keeps the file's corner order), so a closed
    // operand's signed volume is negative. An operand wound outwards (other imports,
    // catalogue parts) is reversed here, or its inside would be taken for its outside.
    // Six times the signed volume about the origin and about a second point: equal for a
    // closed surface, which alone tells its winding by its volume.
    const auto signedVolume = [this](int64_t first, int64_t count, const Math::DoublePoint& other,
                                     double* aboutOther) {
        double six = 0.0, sixOther = 0.0;
        for (int64_t i = first; i < first + count; ++i) {
            const BooleanFace& face = faces[size_t(i)];
            if (face.face.a >= vertices.size() || face.face.b >= vertices.size() ||
                face.face.c >= vertices.size())
                continue;
            const Math::DoublePoint& p = vertices[face.face.a].position;
            const Math::DoublePoint& q = vertices[face.face.b].position;
            const Math::DoublePoint& r = vertices[face.face.c].position;
            six += Math::DoublePointDotProduct(p, Math::DoublePointCrossProduct(q, r));
            sixOther +=
                Math::DoublePointDotProduct(p - other, Math::DoublePointCrossProduct(q - other, r - other));
        }
        *aboutOther = sixOther;
        return six;
    };
    const auto woundOutwards = [&](int64_t first, int64_t count, const BooleanOperand& operand) {
        if (!windingFromVolume || count == 0)
            return false;
        const Math::DoublePoint other = operand.root.min - Math::DoublePoint(1.0, 1.0, 1.0);
        double aboutOther = 0.0;
        const double six = signedVolume(first, count, other, &aboutOther);
        const bool closed =
            std::fabs(six - aboutOther) <= 1e-6 * std::max(std::fabs(six), std::fabs(aboutOther));
        return closed && six > 0.0;
    };
    const auto reverse = [this](int64_t first, int64_t count) {
        for (int64_t i = first; i < first + count; ++i)
            std::swap(faces[size_t(i)].face.b, faces[size_t(i)].face.c);
    };
    reversedA = woundOutwards(0, fA, operandDataA);
    reversedB = woundOutwards(fA, fB, operandDataB);
    if (reversedA)
        reverse(0, fA);
    if (reversedB)
        reverse(fA, fB);

    for (VertexConnections& list : vertexConnections)
        list.pool = &connectionPool;

    // A face index out of its operand's range would make every later stage read outside
    // the arrays: such faces are left out like degenerate ones.
    int32_t degenerate = 0;
    for (int64_t i = 0; i < fA + fB; ++i) {
        BooleanFace& face = faces[size_t(i)];
        const uint32_t limit = i < fA ? uint32_t(vA) : uint32_t(vA + vB);
        const uint32_t low = i < fA ? 0u : uint32_t(vA);
        const bool outside = face.face.a < low || face.face.b < low || face.face.c < low ||
                             face.face.a >= limit || face.face.b >= limit || face.face.c >= limit;
        if (outside || face.face.a == face.face.b || face.face.b == face.face.c ||
            face.face.a == face.face.c) {
            face.removed = 1;
            ++degenerate;
        }
    }
    if (degenerate != 0)
        Utils::Log("Found degenerate faces: %d", degenerate);

    if (!PrepareVerticesBelongingToFacesAndEdgesData()) {
        Fail("Error in PrepareVerticesBelongingToFacesAndEdgesData");
        return false;
    }
    minEdgeLength = 10.0;
    if (!CheckDegenerateEdges()) {
        Fail("Error in CheckDegenerateEdges");
        return false;
    }
    // The lists are built again over the faces that survived. When no edge was collapsed
    // nothing changed, and the rebuild would give the very same lists and edges.
    bool collapsed = false;
    for (const BooleanEdge& edge : edges)
        if (edge.collapsed) {
            collapsed = true;
            break;
        }
    if (collapsed && !PrepareVerticesBelongingToFacesAndEdgesData()) {
        Fail("Error in PrepareVerticesBelongingToFacesAndEdgesData");
        return false;
    }
    MeasureOperands();
    // The two trees share nothing but the positions and faces they read: for operands of
    // some size the second is built beside the first.
    BooleanOperand* operands[2] = {&operandDataA, &operandDataB};
    bool built[2] = {false, false};
    const size_t smaller = size_t(std::min(operandDataA.faceCount, operandDataB.faceCount));
    try {
        Utils::RunInParts(2, std::min<size_t>(2, Utils::PartsFor(smaller, kParallelTreeFaces)),
                          [&](size_t, size_t from, size_t to) {
                              for (size_t i = from; i < to; ++i)
                                  built[i] = BuildBoundBoxTree(*operands[i]);
                          });
    } catch (const std::exception&) {
        built[0] = built[1] = false;
    }
    if (!built[0] || !built[1]) {
        Fail("GeometryJobBoolean::DoThreadJob memory error 2");
        return false;
    }
    return true;
}

bool GeometryJobBoolean::FindFaceCuts()
{
    try {
        ProgressStep();
        threadPool->setMaxThreadCount(2 * QThread::idealThreadCount());
        StartCrossingCandidatesJobs(operandDataA, operandDataB);
        threadPool->waitForDone();
        if (candidateSearchFailed)
            throw std::bad_alloc();

        RunCrossingPasses();

        CollectFaceInsideVertices();
        ProgressStep();
        CollectFaceEdgeVertices();
        ProgressStep();
        PrepareEdgeFaces();
        ConnectFaceCutVertices();
        ProgressStep();
    } catch (const std::bad_alloc&) {
        threadPool->waitForDone();
        Fail("GeometryJobBoolean::DoThreadJob memory error 2");
        return false;
    }
    return true;
}

void GeometryJobBoolean::RunCrossingPasses()
{
    // Each pass first looks in the maps filled by the earlier ones and skips what they
    // found, so the order of the passes matters.
    for (const auto& pair : candidatePairs) {
        const int32_t a = pair.first;
        for (int32_t b : pair.second) {
            PrepareFacePlanes(a, b);
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 3; ++j) {
                    CheckEdgeVertexCrossing(faces[size_t(a)].edges[i], FaceVertex(b, j));
                    CheckEdgeVertexCrossing(faces[size_t(b)].edges[i], FaceVertex(a, j));
                }
        }
    }
    ProgressStep();
    for (const auto& pair : candidatePairs) {
        const int32_t a = pair.first;
        for (int32_t b : pair.second) {
            PrepareFacePlanes(a, b);
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 3; ++j)
                    CheckEdgeEdgeCrossing(faces[size_t(a)].edges[i], faces[size_t(b)].edges[j]);
        }
    }
    ProgressStep();
    for (const auto& pair : candidatePairs) {
        const int32_t a = pair.first;
        for (int32_t b : pair.second) {
            PrepareFacePlanes(a, b);
            for (int i = 0; i < 3; ++i) {
                CheckFaceEdgeCrossing(a, planeA, faces[size_t(b)].edges[i]);
                CheckFaceEdgeCrossing(b, planeB, faces[size_t(a)].edges[i]);
            }
        }
    }
    ProgressStep();
}

bool GeometryJobBoolean::PrepareVerticesBelongingToFacesAndEdgesData()
{
    // Every list is filled anew (its old items are not kept), so only the new items are
    // counted, in 32 bits: a list holds at most kMaximumCount items, and a vertex with more
    // faces (a huge fan) fails the step instead of wrapping the count.
    std::vector<uint32_t> counts(vertexConnections.size(), 0);
    for (const BooleanFace& face : faces) {
        if (face.removed)
            continue;
        for (int k = 0; k < 3; ++k) {
            const uint32_t v = face.Vertex(k);
            if (v >= counts.size())
                return false;
            counts[v] += 3;
        }
    }
    // The first fill puts every list into one block, each list sized as below.
    auto sized = [&counts](size_t i) {
        return counts[i] == 0 ? uint32_t(0)
                              : std::min<uint32_t>(2 * counts[i] + 1, VertexConnections::kMaximumCount);
    };
    int32_t* store = nullptr;
    if (connectionStore.empty()) {
        size_t total = 0;
        for (size_t i = 0; i < vertexConnections.size(); ++i)
            if (!vertexConnections[i].items)
                total += sized(i);
        try {
            connectionStore.resize(total);
        } catch (const std::bad_alloc&) {
            return false;
        }
        store = connectionStore.data();
    }
    for (size_t i = 0; i < vertexConnections.size(); ++i) {
        if (counts[i] > VertexConnections::kMaximumCount) {
            Utils::Log("GeometryJobBoolean::PrepareVerticesBelongingToFacesAndEdgesData too many faces at "
                       "vertex %d",
                       int(i));
            return false;
        }
        VertexConnections& list = vertexConnections[i];
        // A face leaves two triples at each of its corners (one per edge there), and a list
        // grows before its last slot fills: sized so, a list never moves while it is filled,
        // where three items per face would move most lists twice and leave their old arrays
        // behind in the pool.
        list.count = uint16_t(sized(i));
        if (store && !list.items && list.count != 0) {
            list.items = store;
            list.capacity = list.count;
            store += list.count;
        }
        if (!list.MemoryAlloc())
            return false;
        list.count = 0;
    }
    for (int32_t f = operandDataA.firstFace; f < operandDataA.firstFace + operandDataA.faceCount; ++f) {
        if (faces[size_t(f)].removed)
            continue;
        for (int i = 0; i < 3; ++i)
            if (!AddVerticesBelongingToFaceAndEdgesData(f, i))
                return false;
    }
    operandDataA.edgeCount = int32_t(edges.size());
    for (int32_t f = operandDataB.firstFace; f < operandDataB.firstFace + operandDataB.faceCount; ++f) {
        if (faces[size_t(f)].removed)
            continue;
        for (int i = 0; i < 3; ++i)
            if (!AddVerticesBelongingToFaceAndEdgesData(f, i))
                return false;
    }
    operandDataB.firstEdge = operandDataA.edgeCount;
    operandDataB.edgeCount = int32_t(edges.size()) - operandDataA.edgeCount;
    return true;
}

void GeometryJobBoolean::RemoveFaceConnections(int32_t face, int32_t i)
{
    const int32_t ends[2] = {FaceVertex(face, i % 3), FaceVertex(face, (i + 1) % 3)};
    for (int32_t v : ends) {
        if (v < 0 || size_t(v) >= vertexConnections.size())
            continue;
        VertexConnections& list = vertexConnections[size_t(v)];
        uint32_t k = 0;
        while (k + 2 < list.count) {
            if (list.items[k + 1] == face)
                list.RemoveConnection(k, 3);
            else
                k += 3;
        }
    }
}

} // namespace Geometry
} // namespace Mivo
