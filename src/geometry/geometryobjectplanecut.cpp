// The cut of a mesh object by a plane into two closed parts.
#include "geometry/geometryobject.h"

#include <cmath>
#include <memory>
#include <new>
#include <unordered_map>

#include "math/planeclipper.h"
#include "math/planeclipperpoints.h"
#include "utils/log.h"

namespace Mivo {
namespace Geometry {

namespace {

const double kSideTolerance = 2.220446049250313e-16;

// Kinds of the two parts: 10 above the plane, 11 below; 0 marks a face that goes to
// neither (split, or naming a vertex the mesh does not have).
constexpr uint8_t kUpper = 10;
constexpr uint8_t kLower = 11;
constexpr uint8_t kNeither = 0;
constexpr uint32_t kUnused = 0xFFFFFFFFu;

uint64_t EdgeKey(uint32_t p, uint32_t q)
{
    return p < q ? (uint64_t(p) << 32) | q : (uint64_t(q) << 32) | p;
}

// A face the cut makes: a piece of a split face (which keeps that face's normal and flags)
// or a cap face.
struct NewFace
{
    Face face;
    uint8_t kind = kNeither;
};

// The volume the faces enclose in world coordinates, taken about the mean of the corners so
// that a mesh far from the origin keeps its precision. Positive when the faces wind outwards.
// Jaws and teeth come in either way: the importer mirrors x and keeps the corners in file
// order, so a model wound outwards in its file is stored wound inwards.
double WorldVolume(const std::vector<Math::Point>& positions, const Face* faces, uint32_t faceCount,
                   uint32_t count)
{
    if (count == 0)
        return 0.0;
    double cx = 0.0, cy = 0.0, cz = 0.0;
    for (uint32_t i = 0; i < count; ++i) {
        cx += positions[i].x;
        cy += positions[i].y;
        cz += positions[i].z;
    }
    cx /= count, cy /= count, cz /= count;
    double sum = 0.0;
    for (uint32_t j = 0; j < faceCount; ++j) {
        const Face& f = faces[j];
        if (f.a >= count || f.b >= count || f.c >= count)
            continue;
        const Math::Point& pa = positions[f.a];
        const Math::Point& pb = positions[f.b];
        const Math::Point& pc = positions[f.c];
        const double ax = pa.x - cx, ay = pa.y - cy, az = pa.z - cz;
        const double bx = pb.x - cx, by = pb.y - cy, bz = pb.z - cz;
        const double qx = pc.x - cx, qy = pc.y - cy, qz = pc.z - cz;
        sum += ax * (by * qz - bz * qy) - ay * (bx * qz - bz * qx) + az * (bx * qy - by * qx);
    }
    return sum / 6.0;
}

// Edges between two cut points in the made faces of one kind that do not have exactly two
// faces: the rim of that part left open by its cap (or closed more than once). The mesh's
// own faces have no such edge.
size_t OpenRimEdges(const std::vector<NewFace>& made, uint8_t kind, uint32_t firstCutPoint)
{
    std::unordered_map<uint64_t, uint32_t> uses;
    for (const NewFace& n : made) {
        if (n.kind != kind)
            continue;
        const Face& f = n.face;
        const uint32_t edges[3][2] = {{f.a, f.b}, {f.b, f.c}, {f.c, f.a}};
        for (const auto& e : edges)
            if (e[0] >= firstCutPoint && e[1] >= firstCutPoint)
                ++uses[EdgeKey(e[0], e[1])];
    }
    size_t open = 0;
    for (const auto& use : uses)
        open += use.second == 2 ? 0 : 1;
    return open;
}

} // namespace

// The cut works on the world positions and a side byte per vertex, a kind byte per face and
// the few faces the cut makes: the mesh's own records are read in place and each part's
// arrays written once, so a large mesh costs little more memory than its two parts.
void GeometryObject::IntersectWithPlane(const Math::Matrix& sceneMatrix, const Math::Matrix& indirectMatrix,
                                        Math::PlaneClipper& clipper, std::vector<GeometryObject*>& objects)
{
    // The object's world matrix, as the scene places it.
    Math::Matrix m;
    m.Multiply(indirectMatrix);
    m.Multiply(sceneMatrix);
    m.Multiply(GetCurrentMatrix());
    const Math::Plane& plane = clipper.GetPlane();

    // Scratch of this call: two cuts may run side by side. positions holds the world
    // positions of the vertices and then of the cut points.
    std::vector<Math::Point> positions;
    std::vector<uint8_t> above;
    std::vector<uint8_t> kinds;
    std::vector<NewFace> made;
    std::vector<uint32_t> newIndex;
    bool ready = true;
    try {
        positions.reserve(size_t(vertexCount) + vertexCount / 8 + 16);
        above.resize(vertexCount);
        kinds.resize(faceCount);
    } catch (const std::bad_alloc&) {
        ready = false;
    }

    if (ready) {
        try {
            for (uint32_t i = 0; i < vertexCount; ++i) {
                positions.push_back(vertices[i].position.Transform(m));
                above[i] = Math::IsPointAbovePlane(plane, positions.back(), kSideTolerance) ? 1 : 0;
            }

            // One cut point per crossing edge, shared by both faces of the edge.
            std::unordered_map<uint64_t, uint32_t> cutPoints;
            auto cutPoint = [&](uint32_t p, uint32_t q) -> uint32_t {
                const auto found = cutPoints.find(EdgeKey(p, q));
                if (found != cutPoints.end())
                    return found->second;
                const uint32_t index = uint32_t(positions.size());
                positions.push_back(Math::IntersectPlaneWithLine(plane, positions[p], positions[q]));
                cutPoints.emplace(EdgeKey(p, q), index);
                return index;
            };

            // A mesh wound inwards meets the plane along rims that run the other way: given
            // to the clipper as they are, its outlines would all look like holes and get no
            // cap.
            const bool inwards = WorldVolume(positions, faces, faceCount, vertexCount) < 0.0;
            std::vector<Math::EdgeRecord> cutEdges;

            for (uint32_t j = 0; j < faceCount; ++j) {
                const Face& f = faces[j];
                if (f.a >= vertexCount || f.b >= vertexCount || f.c >= vertexCount) {
                    kinds[j] = kNeither;
                    continue;
                }
                const int32_t sa = above[f.a], sb = above[f.b], sc = above[f.c];
                const int32_t sum = sa + sb + sc;
                if (sum == 3) {
                    kinds[j] = kUpper;
                    continue;
                }
                if (sum == 0) {
                    kinds[j] = kLower;
                    continue;
                }
                // The lone vertex first, keeping the winding.
                uint32_t lone = f.a, o1 = f.b, o2 = f.c;
                if (sb == sc) {
                    lone = f.a, o1 = f.b, o2 = f.c;
                } else if (sc == sa) {
                    lone = f.b, o1 = f.c, o2 = f.a;
                } else {
                    lone = f.c, o1 = f.a, o2 = f.b;
                }
                kinds[j] = kNeither;
                const uint32_t p1 = cutPoint(lone, o1);
                const uint32_t p2 = cutPoint(lone, o2);
                const bool loneAbove = above[lone] == 1;
                // The edge runs along the rim of the part below (against the rim of the part
                // above) of a mesh wound outwards, so that every outline runs clockwise about
                // the plane's normal, the way the clipper tells outlines from holes.
                cutEdges.push_back(loneAbove ? Math::InitEdgeRecord(int32_t(p2), int32_t(p1))
                                             : Math::InitEdgeRecord(int32_t(p1), int32_t(p2)));
                const uint8_t loneKind = loneAbove ? kUpper : kLower;
                const uint8_t otherKind = loneAbove ? kLower : kUpper;
                NewFace piece;
                piece.face = f;
                piece.kind = loneKind;
                piece.face.a = lone, piece.face.b = p1, piece.face.c = p2;
                made.push_back(piece);
                piece.kind = otherKind;
                piece.face.a = p1, piece.face.b = o1, piece.face.c = o2;
                made.push_back(piece);
                piece.face.a = p1, piece.face.b = o2, piece.face.c = p2;
                made.push_back(piece);
            }

            for (const Math::EdgeRecord& edge : cutEdges)
                clipper.PlaneClipperAddEdge(inwards ? Math::InitEdgeRecord(edge.to, edge.from) : edge);

            // Close both rims with the cap faces over the cut points. The clipper winds its
            // kind-10 faces about the plane's normal, which faces into the part above: those
            // caps close the part below of a mesh wound outwards, and the kind-11 ones the
            // part above. A mesh wound inwards takes them the other way round, wound like its
            // faces.
            const Math::PlaneClipperPoints points(positions.empty() ? nullptr : positions.data(),
                                                  int32_t(positions.size()), sizeof(Math::Point));
            clipper.PlaneClipperBuildContours(points);
            clipper.PlaneClipperProcessShapes(points);
            std::vector<Math::PlaneClipperFace> caps;
            clipper.PlaneClipperFillShapes(points, caps);
            for (const Math::PlaneClipperFace& cap : caps) {
                NewFace piece;
                piece.face.a = uint32_t(cap.a);
                piece.face.b = uint32_t(cap.b);
                piece.face.c = uint32_t(cap.c);
                piece.kind = (cap.kind == 10) != inwards ? kLower : kUpper;
                made.push_back(piece);
            }

            // Where the cap could not be made whole the parts stay open; that is said rather
            // than passed over.
            if (!cutEdges.empty()) {
                for (uint8_t kind : {kUpper, kLower}) {
                    const size_t open = OpenRimEdges(made, kind, vertexCount);
                    if (open > 0)
                        Utils::Log("Error. Plane cut left the %s part open along %d edges",
                                   kind == kUpper ? "upper" : "lower", static_cast<int>(open));
                }
            }

            // The cut points back into the object's own frame; the original vertices keep
            // their own records rather than a round trip through the matrix, so an untouched
            // part is an exact copy.
            Math::Matrix inverse = m;
            if (inverse.Invert())
                for (size_t i = vertexCount; i < positions.size(); ++i)
                    positions[i] = positions[i].Transform(inverse);
            newIndex.resize(positions.size());
        } catch (const std::bad_alloc&) {
            ready = false;
        }
    }

    // Each part takes its faces in order (the mesh's own, then the split pieces, then the
    // caps) and the vertices they use in index order (the mesh's, then the cut points).
    auto buildPart = [&](uint8_t kind) -> GeometryObject* {
        const size_t total = positions.size();
        uint32_t chosen = 0;
        std::fill(newIndex.begin(), newIndex.end(), kUnused);
        for (uint32_t j = 0; j < faceCount; ++j) {
            if (kinds[j] != kind)
                continue;
            ++chosen;
            const Face& f = faces[j];
            newIndex[f.a] = newIndex[f.b] = newIndex[f.c] = 0;
        }
        for (const NewFace& n : made) {
            if (n.kind != kind)
                continue;
            if (n.face.a >= total || n.face.b >= total || n.face.c >= total)
                return nullptr;
            ++chosen;
            newIndex[n.face.a] = newIndex[n.face.b] = newIndex[n.face.c] = 0;
        }
        if (chosen == 0)
            return nullptr;
        uint32_t used = 0;
        for (uint32_t& index : newIndex)
            if (index != kUnused)
                index = used++;
        std::unique_ptr<GeometryObject> part(new (std::nothrow) GeometryObject(owner, false));
        if (!part)
            return nullptr;
        Vertex* partVertices = part->AllocateVertices(used);
        Face* partFaces = partVertices ? part->AllocateFaces(chosen) : nullptr;
        if (!partFaces)
            return nullptr;
        for (size_t i = 0; i < total; ++i) {
            if (newIndex[i] == kUnused)
                continue;
            Vertex* v = new (&partVertices[newIndex[i]]) Vertex;
            if (i < vertexCount)
                *v = vertices[i];
            else
                v->position = positions[i];
        }
        uint32_t next = 0;
        auto take = [&](const Face& f) {
            Face* out = new (&partFaces[next++]) Face(f);
            out->a = newIndex[f.a];
            out->b = newIndex[f.b];
            out->c = newIndex[f.c];
        };
        for (uint32_t j = 0; j < faceCount; ++j)
            if (kinds[j] == kind)
                take(faces[j]);
        for (const NewFace& n : made)
            if (n.kind == kind)
                take(n.face);
        // The vertex pairs through the new numbers; one whose vertex the part lacks becomes 0.
        part->segmentList = segmentList;
        for (SegmentRecord& record : part->segmentList) {
            record.first =
                record.first < total && newIndex[record.first] != kUnused ? newIndex[record.first] : 0;
            record.second =
                record.second < total && newIndex[record.second] != kUnused ? newIndex[record.second] : 0;
        }
        part->parameters = parameters;
        part->CalculateNormals();
        part->UpdateBoundBox();
        part->CalculateAxes();
        return part.release();
    };

    for (uint8_t kind : {kUpper, kLower}) {
        GeometryObject* part = ready ? buildPart(kind) : nullptr;
        // Normals and bound box of a built part are already computed.
        if (!part) {
            part = new GeometryObject(owner, false);
            part->parameters = parameters;
            part->CalculateNormals();
            part->UpdateBoundBox();
        }
        part->typeCode = typeCode;
        if (parameters.attachment)
            part->parameters.attachmentTooth = this;
        objects.push_back(part);
    }
}

} // namespace Geometry
} // namespace Mivo
