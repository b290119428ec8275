// The cut of a mesh object by a plane into two closed parts.
#include "geometry/geometryobject.h"

#include <cmath>
#include <memory>
#include <new>
#include <unordered_map>

#include "geometry/workface.h"
#include "geometry/workvertex.h"
#include "math/planeclipper.h"
#include "utils/log.h"

namespace Mivo {
namespace Geometry {

namespace {

const double kSideTolerance = 2.220446049250313e-16;

uint64_t EdgeKey(uint32_t p, uint32_t q)
{
    return p < q ? (uint64_t(p) << 32) | q : (uint64_t(q) << 32) | p;
}

// The volume the faces enclose in world coordinates, taken about the mean of the corners so
// that a mesh far from the origin keeps its precision. Positive when the faces wind outwards.
// Jaws and teeth come in either way: the importer mirrors x and keeps the corners in file
// order, so a model wound outwards in its file is stored wound inwards.
double WorldVolume(const std::vector<WorkVertex>& vertices, const std::vector<WorkFace>& faces,
                   uint32_t count)
{
    if (count == 0)
        return 0.0;
    double cx = 0.0, cy = 0.0, cz = 0.0;
    for (uint32_t i = 0; i < count; ++i) {
        cx += vertices[i].vertex.position.x;
        cy += vertices[i].vertex.position.y;
        cz += vertices[i].vertex.position.z;
    }
    cx /= count, cy /= count, cz /= count;
    double sum = 0.0;
    for (const WorkFace& w : faces) {
        const Face& f = w.face;
        if (f.a >= count || f.b >= count || f.c >= count)
            continue;
        const Math::Point& pa = vertices[f.a].vertex.position;
        const Math::Point& pb = vertices[f.b].vertex.position;
        const Math::Point& pc = vertices[f.c].vertex.position;
        const double ax = pa.x - cx, ay = pa.y - cy, az = pa.z - cz;
        const double bx = pb.x - cx, by = pb.y - cy, bz = pb.z - cz;
        const double qx = pc.x - cx, qy = pc.y - cy, qz = pc.z - cz;
        sum += ax * (by * qz - bz * qy) - ay * (bx * qz - bz * qx) + az * (bx * qy - by * qx);
    }
    return sum / 6.0;
}

// Edges between two cut points in the faces of one kind that do not have exactly two
// faces: the rim of that part left open by its cap (or closed more than once).
size_t OpenRimEdges(const std::vector<WorkFace>& faces, int32_t kind, uint32_t firstCutPoint)
{
    std::unordered_map<uint64_t, uint32_t> uses;
    for (const WorkFace& w : faces) {
        if (w.removed || w.kind != kind)
            continue;
        const Face& f = w.face;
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

void GeometryObject::IntersectWithPlane(const Math::Matrix& sceneMatrix, const Math::Matrix& indirectMatrix,
                                        Math::PlaneClipper& clipper, std::vector<GeometryObject*>& objects)
{
    // The object's world matrix, as the scene places it.
    Math::Matrix m;
    m.Multiply(indirectMatrix);
    m.Multiply(sceneMatrix);
    m.Multiply(GetCurrentMatrix());
    const Math::Plane& plane = clipper.GetPlane();

    // Scratch of this call: two cuts may run side by side.
    std::vector<WorkVertex> workVertices;
    std::vector<WorkFace> workFaces;
    bool ready = true;
    try {
        // Room for the cut points and the split faces of a typical cut without regrowth;
        // the records are written once, as they are made.
        workVertices.reserve(size_t(vertexCount) + vertexCount / 8 + 16);
        workFaces.reserve(size_t(faceCount) + faceCount / 4 + 16);
    } catch (const std::bad_alloc&) {
        ready = false;
    }

    if (ready) {
        for (uint32_t i = 0; i < vertexCount; ++i) {
            WorkVertex w;
            w.vertex = vertices[i];
            w.vertex.position = vertices[i].position.Transform(m);
            w.slot = Math::IsPointAbovePlane(plane, w.vertex.position, kSideTolerance) ? 1 : 0;
            workVertices.push_back(w);
        }
        for (uint32_t j = 0; j < faceCount; ++j) {
            WorkFace w;
            w.face = faces[j];
            workFaces.push_back(w);
        }

        // One cut point per crossing edge, shared by both faces of the edge.
        std::unordered_map<uint64_t, uint32_t> cutPoints;
        auto cutPoint = [&](uint32_t p, uint32_t q) -> uint32_t {
            const auto found = cutPoints.find(EdgeKey(p, q));
            if (found != cutPoints.end())
                return found->second;
            WorkVertex w;
            w.vertex.position = Math::IntersectPlaneWithLine(plane, workVertices[p].vertex.position,
                                                             workVertices[q].vertex.position);
            const uint32_t index = uint32_t(workVertices.size());
            workVertices.push_back(w);
            cutPoints.emplace(EdgeKey(p, q), index);
            return index;
        };

        // A mesh wound inwards meets the plane along rims that run the other way: given to
        // the clipper as they are, its outlines would all look like holes and get no cap.
        const bool inwards = WorldVolume(workVertices, workFaces, vertexCount) < 0.0;
        std::vector<Math::EdgeRecord> cutEdges;

        const uint32_t copied = faceCount;
        for (uint32_t j = 0; j < copied; ++j) {
            const Face f = workFaces[j].face;
            if (f.a >= vertexCount || f.b >= vertexCount || f.c >= vertexCount) {
                workFaces[j].removed = 1;
                continue;
            }
            const int32_t sa = workVertices[f.a].slot, sb = workVertices[f.b].slot,
                          sc = workVertices[f.c].slot;
            const int32_t sum = sa + sb + sc;
            if (sum == 3) {
                workFaces[j].kind = 10;
                continue;
            }
            if (sum == 0) {
                workFaces[j].kind = 11;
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
            workFaces[j].removed = 1;
            const uint32_t p1 = cutPoint(lone, o1);
            const uint32_t p2 = cutPoint(lone, o2);
            const bool loneAbove = workVertices[lone].slot == 1;
            // The edge runs along the rim of the part below (against the rim of the part
            // above) of a mesh wound outwards, so that every outline runs clockwise about
            // the plane's normal, the way the clipper tells outlines from holes.
            cutEdges.push_back(loneAbove ? Math::InitEdgeRecord(int32_t(p2), int32_t(p1))
                                         : Math::InitEdgeRecord(int32_t(p1), int32_t(p2)));
            const int32_t loneKind = loneAbove ? 10 : 11;
            const int32_t otherKind = loneAbove ? 11 : 10;
            WorkFace piece;
            piece.face = f;
            piece.kind = loneKind;
            piece.face.a = lone, piece.face.b = p1, piece.face.c = p2;
            workFaces.push_back(piece);
            piece.kind = otherKind;
            piece.face.a = p1, piece.face.b = o1, piece.face.c = o2;
            workFaces.push_back(piece);
            piece.face.a = p1, piece.face.b = o2, piece.face.c = p2;
            workFaces.push_back(piece);
        }

        for (const Math::EdgeRecord& edge : cutEdges)
            clipper.PlaneClipperAddEdge(inwards ? Math::InitEdgeRecord(edge.to, edge.from) : edge);

        // Close both rims with the cap faces over the cut points. The clipper winds its
        // kind-10 faces about the plane's normal, which faces into the part above: those
        // caps close the part below of a mesh wound outwards, and the kind-11 ones the part
        // above. A mesh wound inwards takes them the other way round, wound like its faces.
        const Math::PlaneClipperPoints points(workVertices.empty() ? nullptr
                                                                   : &workVertices[0].vertex.position,
                                              int32_t(workVertices.size()), sizeof(WorkVertex));
        clipper.PlaneClipperBuildContours(points);
        clipper.PlaneClipperProcessShapes(points);
        std::vector<Math::PlaneClipperFace> caps;
        clipper.PlaneClipperFillShapes(points, caps);
        for (const Math::PlaneClipperFace& cap : caps) {
            WorkFace piece;
            piece.face.a = uint32_t(cap.a);
            piece.face.b = uint32_t(cap.b);
            piece.face.c = uint32_t(cap.c);
            piece.kind = (cap.kind == 10) != inwards ? 11 : 10;
            workFaces.push_back(piece);
        }

        // Where the cap could not be made whole the parts stay open; that is said rather
        // than passed over.
        if (!cutEdges.empty()) {
            for (int32_t kind : {10, 11}) {
                const size_t open = OpenRimEdges(workFaces, kind, vertexCount);
                if (open > 0)
                    Utils::Log("Error. Plane cut left the %s part open along %d edges",
                               kind == 10 ? "upper" : "lower", static_cast<int>(open));
            }
        }

        // Back into the object's own frame. The original vertices take their own positions
        // again rather than a round trip through the matrix, so an untouched part is an
        // exact copy.
        Math::Matrix inverse = m;
        const bool invertible = inverse.Invert();
        for (uint32_t i = 0; i < vertexCount; ++i)
            workVertices[i].vertex.position = vertices[i].position;
        if (invertible)
            for (size_t i = vertexCount; i < workVertices.size(); ++i)
                workVertices[i].vertex.position = workVertices[i].vertex.position.Transform(inverse);
    }

    for (int32_t kind : {10, 11}) {
        GeometryObject* part = ready ? CreateObjectFromWorkFaces(workFaces, workVertices, kind, parameters,
                                                                 segmentList, owner, true)
                                     : nullptr;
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
