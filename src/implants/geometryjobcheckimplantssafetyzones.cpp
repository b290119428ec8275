/*
 * Decides whether implant safety zones collide with surgery objects or with each other, and names
 * the first pair found. DoThreadJob runs both passes, taking each zone's mesh from PrepareZone,
 * which builds it once through BuildZoneMesh and keeps it. BoxesCollide walks two trees of
 * bounding boxes down to their faces and puts each pair of triangles into workingPoints;
 * TrianglesCollide derives workingPlanes from them and EdgesCross reads both. Because these are
 * shared members, one job object can test only one pair at a time.
 */
#include "implants/geometryjobcheckimplantssafetyzones.h"

#include "geometry/face.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/vertex.h"
#include "implants/implant.h"
#include "implants/implantitems.h"
#include "implants/implantlayer.h"
#include "implants/implantsettings.h"
#include "math/boundbox.h"
#include "math/matrix.h"
#include "utils/progress.h"
#include "utils/progressguard.h"

#include <QCoreApplication>
#include <QString>

#include <cstring>

namespace Mivo {
namespace Implants {

using Geometry::GeometryObject;
using Geometry::Face;
using Geometry::Vertex;

namespace {

constexpr uint32_t kSafetyZoneLayer = 6;
constexpr double kSafetyZoneSideTolerance = 2.220446049250313e-16;

uint32_t ReadZoneUint32(const uint8_t* p)
{
    // The lowest byte comes first, whatever the machine's own byte order: the bytes 1, 2, 0, 0
    // give 1 + 2 * 256 = 513.
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

float ReadZoneFloat(const uint8_t* p)
{
    const uint32_t bits = ReadZoneUint32(p);
    float value;
    // Copying the bits avoids reading a float through a pointer that may be misaligned or of
    // another type.
    std::memcpy(&value, &bits, sizeof(value));
    return value;
}

std::unique_ptr<GeometryObject> CopyZoneGeneratedMesh(const Implants::ImplantLayer& layer)
{
    const uint32_t vertexCount = layer.GetVertexCount();
    const uint32_t faceCount = layer.GetFaceCount();
    if (vertexCount == 0 || faceCount == 0 || !layer.GetVertices() || !layer.GetFaces())
        return nullptr;
    auto mesh = std::make_unique<GeometryObject>(nullptr, false);
    if (!mesh->CreateVertices(vertexCount) || !mesh->CreateFaces(faceCount))
        return nullptr;
    const Vertex* from = layer.GetVertices();
    Vertex* to = mesh->GetVertices();
    // Only positions and corner indices are copied, which is all that the collision test reads
    // from a mesh.
    for (uint32_t i = 0; i < vertexCount; ++i)
        to[i].position = from[i].position;
    const Face* fromFace = layer.GetFaces();
    Face* toFace = mesh->GetFaces();
    for (uint32_t i = 0; i < faceCount; ++i) {
        const Face& f = fromFace[i];
        // BoxesCollide uses these indices without checking them, so one bad face rejects the whole
        // mesh.
        if (f.a >= vertexCount || f.b >= vertexCount || f.c >= vertexCount)
            return nullptr;
        toFace[i].a = f.a;
        toFace[i].b = f.b;
        toFace[i].c = f.c;
    }
    mesh->UpdateBoundBox();
    mesh->UpdateBoundBoxGrid();
    return mesh;
}

} // namespace

GeometryJobCheckImplantsSafetyZones::GeometryJobCheckImplantsSafetyZones(Geometry::Geometry* owner) : GeometryJob(owner)
{
}

GeometryJobCheckImplantsSafetyZones::~GeometryJobCheckImplantsSafetyZones() = default;

std::unique_ptr<GeometryObject>
GeometryJobCheckImplantsSafetyZones::BuildZoneMesh(const Implants::Implant& implant)
{
    const Implants::ImplantLayer* layer =
        implant.GetSettings() ? implant.GetSettings()->GetLayer(kSafetyZoneLayer) : nullptr;
    if (!layer)
        return nullptr;
    const std::vector<uint8_t>& bytes = layer->GetFileData();
    // A zone made from its profile keeps no bytes: its mesh is the one built for drawing.
    if (bytes.empty())
        return CopyZoneGeneratedMesh(*layer);
    // Every count is checked against the bytes that follow it before anything is made.
    if (bytes.size() < 8)
        return nullptr;
    // The layout is a vertex count, 12 bytes per vertex, a face count and 12 bytes per face. A
    // mesh of 8 vertices and 12 faces needs 4 + 96 + 4 + 144 = 248 bytes; extra bytes at the end
    // are accepted. The 64-bit types keep 12 times a 32-bit count from wrapping round and passing
    // the tests.
    const uint64_t size = bytes.size();
    const uint64_t vertexCount = ReadZoneUint32(bytes.data());
    // The last 4 stands for the face count, which may be read only once this test has passed.
    if (4 + 12 * vertexCount + 4 > size)
        return nullptr;
    const uint8_t* faceBlock = bytes.data() + 4 + 12 * vertexCount;
    const uint64_t faceCount = ReadZoneUint32(faceBlock);
    if (8 + 12 * (vertexCount + faceCount) > size || vertexCount == 0 || faceCount == 0)
        return nullptr;
    auto mesh = std::make_unique<GeometryObject>(nullptr, false);
    if (!mesh->CreateVertices(uint32_t(vertexCount)) || !mesh->CreateFaces(uint32_t(faceCount)))
        return nullptr;
    Vertex* v = mesh->GetVertices();
    for (uint64_t i = 0; i < vertexCount; ++i) {
        const uint8_t* p = bytes.data() + 4 + 12 * i;
        v[i].position = Math::Point(ReadZoneFloat(p), ReadZoneFloat(p + 4), ReadZoneFloat(p + 8));
    }
    Face* f = mesh->GetFaces();
    for (uint64_t i = 0; i < faceCount; ++i) {
        const uint8_t* p = faceBlock + 4 + 12 * i;
        const uint32_t a = ReadZoneUint32(p), b = ReadZoneUint32(p + 4), c = ReadZoneUint32(p + 8);
        if (a >= vertexCount || b >= vertexCount || c >= vertexCount)
            return nullptr;
        f[i].a = a;
        f[i].b = b;
        f[i].c = c;
    }
    // The collision test starts from the box grid, so the mesh is handed out only after its boxes
    // have been brought up to date.
    mesh->UpdateBoundBox();
    mesh->UpdateBoundBoxGrid();
    return mesh;
}

std::wstring GeometryJobCheckImplantsSafetyZones::Describe(const Implants::Implant& implant, int number)
{
    // A name A with number 2 and tooth 36 gives "A (2), tooth: 36" before translation; a negative
    // tooth leaves that part out.
    std::wstring text = implant.GetParameters().name + L" (" + std::to_wstring(number) + L")";
    if (implant.GetParameters().tooth >= 0)
        text += L", " +
                QCoreApplication::translate("GeometryJobCheckImplantsSafetyZones", "tooth: ").toStdWString() +
                std::to_wstring(implant.GetParameters().tooth);
    return text;
}

GeometryObject* GeometryJobCheckImplantsSafetyZones::PrepareZone(Implants::Implant* implant)
{
    auto found = zones.find(implant);
    // A null result is stored too, so an implant without a usable zone is not built again for
    // every partner. The map keeps ownership and callers get a plain pointer.
    if (found == zones.end())
        found = zones.emplace(implant, BuildZoneMesh(*implant)).first;
    return found->second.get();
}

void GeometryJobCheckImplantsSafetyZones::DoThreadJob()
{
    // The result is reset before the owner is checked, so without an owner the job ends with safe
    // set and both names empty.
    safe = true;
    firstParty.clear();
    secondParty.clear();
    if (!owner)
        return;
    const std::vector<Implants::Implant*>& implants = owner->implants;
    int32_t total = 0;
    for (GeometryObject* object : owner->objects)
        if (object && object->IsSurgery())
            ++total;
    total += int32_t(implants.size());
    if (progress) {
        progress->SetRange(0, total);
        progress->SetValue(0);
    }
    Utils::ProgressGuard guard(progress, total);
    int32_t done = 0;
    auto step = [&] {
        ++done;
        if (progress)
            progress->SetValue(done);
    };
    // Each caller returns right after this, so the names belong to the first collision in loop
    // order and later ones are not looked for.
    auto collide = [&](const std::wstring& first, const std::wstring& second) {
        firstParty = first;
        secondParty = second;
        safe = false;
    };

    // Surgery objects against the zones.
    for (GeometryObject* object : owner->objects) {
        if (!object || !object->IsSurgery())
            continue;
        object->UpdateBoundBoxGrid();
        // Vertices are stored in each mesh's own coordinates. This matrix and the zone's view
        // matrix have to lead into the same space, or the comparison would mean nothing.
        Math::Matrix m1 = owner->GetSceneMatrix();
        m1.Multiply(object->GetCurrentMatrix());
        for (size_t k = 0; k < implants.size(); ++k) {
            Implants::Implant* implant = implants[k];
            if (!implant || !implant->IsVisible())
                continue;
            const GeometryObject* zone = PrepareZone(implant);
            // An implant without a zone mesh takes no part in the test and leaves the result as it
            // is.
            if (!zone)
                continue;
            const Math::Matrix m2 = Implants::ItemsOf(owner).GetViewMatrix(implant);
            if (BoxesCollide(*object, object->GetBoundBoxGrid(), m1, *zone, zone->GetBoundBoxGrid(), m2)) {
                // Implants are numbered from 1 in the text, by their position in the owner's list,
                // with hidden ones counted as well.
                collide(object->GetName(), Describe(*implant, int(k) + 1));
                return;
            }
        }
        step();
    }

    // Zones against zones.
    for (size_t i = 0; i < implants.size(); ++i) {
        Implants::Implant* first = implants[i];
        if (!first || !first->IsVisible())
            continue;
        if (const GeometryObject* zoneI = PrepareZone(first)) {
            const Math::Matrix m1 = Implants::ItemsOf(owner).GetViewMatrix(first);
            // Starting after i tests each pair once and no zone against itself: three implants
            // give 1-2, 1-3 and 2-3.
            for (size_t j = i + 1; j < implants.size(); ++j) {
                Implants::Implant* second = implants[j];
                if (!second || !second->IsVisible())
                    continue;
                const GeometryObject* zoneJ = PrepareZone(second);
                if (!zoneJ)
                    continue;
                const Math::Matrix m2 = Implants::ItemsOf(owner).GetViewMatrix(second);
                if (BoxesCollide(*zoneI, zoneI->GetBoundBoxGrid(), m1, *zoneJ, zoneJ->GetBoundBoxGrid(),
                                 m2)) {
                    collide(Describe(*first, int(i) + 1), Describe(*second, int(j) + 1));
                    return;
                }
            }
        }
        step();
    }
}

bool GeometryJobCheckImplantsSafetyZones::BoxesCollide(const GeometryObject& a, const Math::BoundBox& boxA,
                                                       const Math::Matrix& ma, const GeometryObject& b,
                                                       const Math::BoundBox& boxB, const Math::Matrix& mb)
{
    // Boxes that are apart rule out everything below them, which spares most of the triangle tests
    // when the meshes are not close.
    if (!Math::BoundBoxesIntersect(boxA, ma, boxB, mb))
        return false;
    // The first tree is descended to its end before the second one is opened, so each call splits
    // only one side and a pair of end boxes is reached by a single path.
    if (!boxA.children.empty()) {
        for (const Math::BoundBox& child : boxA.children)
            if (BoxesCollide(a, child, ma, b, boxB, mb))
                return true;
    } else if (!boxB.children.empty()) {
        for (const Math::BoundBox& child : boxB.children)
            if (BoxesCollide(a, boxA, ma, b, child, mb))
                return true;
    }
    // Boxes that only group children carry no faces and end here, after their children have found
    // nothing.
    if (boxA.faceIndices.empty() || boxB.faceIndices.empty())
        return false;
    const Vertex* va = a.GetVertices();
    const Face* fa = a.GetFaces();
    const Vertex* vb = b.GetVertices();
    const Face* fb = b.GetFaces();
    for (int32_t i : boxA.faceIndices) {
        const Face& f = fa[i];
        // The first triangle is transformed once and stays in place while the inner loop replaces
        // only the second. Both must be filled before TrianglesCollide runs.
        workingPoints[0][0] = va[f.a].position.Transform(ma);
        workingPoints[0][1] = va[f.b].position.Transform(ma);
        workingPoints[0][2] = va[f.c].position.Transform(ma);
        for (int32_t j : boxB.faceIndices) {
            const Face& g = fb[j];
            workingPoints[1][0] = vb[g.a].position.Transform(mb);
            workingPoints[1][1] = vb[g.b].position.Transform(mb);
            workingPoints[1][2] = vb[g.c].position.Transform(mb);
            if (TrianglesCollide())
                return true;
        }
    }
    return false;
}

bool GeometryJobCheckImplantsSafetyZones::TrianglesCollide()
{
    for (int side = 0; side < 2; ++side) {
        const Math::Point* t = workingPoints[side];
        // Each triangle has four planes in a row: 0 to 3 for the first, 4 to 7 for the second. The
        // first of the four is the triangle's own plane, the others stand upright on its edges.
        Math::Plane* planes = &workingPlanes[4 * side];
        planes[0].SetPlaneFromPoints(t[0], t[1], t[2]);
        const Math::Point n = planes[0].normal;
        // Adding the normal to a corner gives a third point off the triangle, so the plane
        // contains the edge and is perpendicular to the surface.
        planes[1].SetPlaneFromPoints(t[0], t[1], t[1] + n);
        planes[2].SetPlaneFromPoints(t[1], t[2], t[2] + n);
        planes[3].SetPlaneFromPoints(t[2], t[0], t[0] + n);
    }
    // Both directions are needed: when a small triangle pierces the middle of a large one, its
    // edges cross the large one, but no edge of the large one touches it.
    return EdgesCross(0, 1) || EdgesCross(1, 0);
}

// Whether an edge of triangle `to` passes through triangle `from`: it crosses the plane of
// `from` at a point on the inner side of all three of its side planes.
bool GeometryJobCheckImplantsSafetyZones::EdgesCross(int from, int to)
{
    const Math::Plane* planes = &workingPlanes[4 * from];
    const Math::Point* u = workingPoints[to];
    bool above[3];
    for (int k = 0; k < 3; ++k)
        above[k] = planes[0].IsPointAbovePlane(u[k], kSafetyZoneSideTolerance);
    for (int k = 0; k < 3; ++k) {
        const int next = (k + 1) % 3;
        // An edge with both ends on one side cannot pass through the plane. Skipping it also keeps
        // edges parallel to the plane away from the intersection, which has no single point for
        // them.
        if (above[k] == above[next])
            continue;
        const Math::Point x = planes[0].IntersectPlaneWithLine(u[k], u[next]);
        const bool s1 = planes[1].IsPointAbovePlane(x, kSafetyZoneSideTolerance);
        const bool s2 = planes[2].IsPointAbovePlane(x, kSafetyZoneSideTolerance);
        const bool s3 = planes[3].IsPointAbovePlane(x, kSafetyZoneSideTolerance);
        // Agreement is tested instead of a fixed sign, so it does not matter whether the side
        // planes face inwards or outwards. A point in the plane can be beyond at most two edges of
        // a triangle, so three equal answers mean that it lies inside.
        if (s1 == s2 && s2 == s3)
            return true;
    }
    return false;
}

} // namespace Implants
} // namespace Mivo
