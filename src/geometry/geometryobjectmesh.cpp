// Mesh maintenance and geometric queries of a GeometryObject: normals, boxes, copies,
// vertex offsets, areas and volume, edge ids, the fingerprint and a few small edits of the
// object's state (the border loop the contours ask for is theirs,
// contours/geometryobjectborderloop.cpp).
#include "geometry/geometryobject.h"

#include <GL/gl.h>
#include <QCoreApplication>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>
#include <unordered_map>
#include <vector>

#include "geometry/duplicatecontext.h"
#include "geometry/facecross.h"
#include "geometry/geometryjob/offsetweights.h"
#include "geometry/historycommandgeometryobject.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/md5.h"
#include "mesh/vertexconnections.h"
#include "utils/colorcycle.h"
#include "utils/memorypool.h"
#include "utils/parallelparts.h"

namespace Mivo {
namespace Geometry {

namespace {

// Below this many faces the normals are made on one thread: starting threads would cost
// more.
constexpr uint32_t kParallelNormalFaces = 1u << 16;

} // namespace

int GeometryObject::CalculateNormals()
{
    InvalidatePickTree();
    const size_t parts = Utils::PartsFor(faceCount, kParallelNormalFaces);
    if (parts <= 1) {
        // One pass: each face's cross product gives its own normal and, unnormalised (so
        // that larger faces weigh more), is added to its corners in face order.
        for (uint32_t i = 0; i < vertexCount; ++i)
            vertices[i].normal = Math::Vector(0.0f, 0.0f, 0.0f);
        for (uint32_t i = 0; i < faceCount; ++i) {
            Face& face = faces[i];
            if (face.a >= vertexCount || face.b >= vertexCount || face.c >= vertexCount)
                continue;
            AddFaceNormal(vertices, face);
        }
        for (uint32_t i = 0; i < vertexCount; ++i)
            vertices[i].normal.Normalize();
        return 0;
    }
    // The run of vertices a vertex part below owns; the part of vertex v.
    const auto vertexPart = [this, parts](uint32_t v) {
        size_t q = size_t(uint64_t(v) * parts / vertexCount);
        while (q + 1 < parts && uint64_t(vertexCount) * (q + 1) / parts <= v)
            ++q;
        while (q > 0 && uint64_t(vertexCount) * q / parts > v)
            --q;
        return q;
    };
    // First and last smooth face touching each vertex part, per face part: the faces of a
    // scan come in runs of neighbouring vertices, so each vertex part walks a short run of
    // faces instead of all of them.
    std::vector<uint32_t> firstFace(parts * parts, UINT32_MAX), lastFace(parts * parts, 0);
    // The faces' own normals do not depend on each other.
    Utils::RunInParts(faceCount, parts, [&](size_t part, size_t from, size_t to) {
        uint32_t* first = &firstFace[part * parts];
        uint32_t* last = &lastFace[part * parts];
        for (size_t i = from; i < to; ++i) {
            Face& face = faces[i];
            if (face.a >= vertexCount || face.b >= vertexCount || face.c >= vertexCount)
                continue;
            Math::Vector n = FaceCross(vertices, face);
            n.Normalize();
            face.normal = n;
            if (face.flags == Face::SmoothFlag) {
                for (const uint32_t v : {face.a, face.b, face.c}) {
                    const size_t q = vertexPart(v);
                    first[q] = std::min(first[q], uint32_t(i));
                    last[q] = std::max(last[q], uint32_t(i));
                }
            }
        }
    });
    // Each part owns a run of vertices and walks the faces in order, adding only to its
    // own corners: every vertex sums its faces in face order, as one pass over the faces
    // does, so the sums are the same to the bit for any number of parts.
    Utils::RunInParts(vertexCount, parts, [&](size_t part, size_t from, size_t to) {
        for (size_t i = from; i < to; ++i)
            vertices[i].normal = Math::Vector(0.0f, 0.0f, 0.0f);
        uint32_t begin = UINT32_MAX, end = 0;
        for (size_t p = 0; p < parts; ++p) {
            if (firstFace[p * parts + part] == UINT32_MAX)
                continue;
            begin = std::min(begin, firstFace[p * parts + part]);
            end = std::max(end, lastFace[p * parts + part] + 1);
        }
        for (uint32_t i = begin; i < end; ++i) {
            const Face& face = faces[i];
            if (face.flags != Face::SmoothFlag)
                continue;
            if (face.a >= vertexCount || face.b >= vertexCount || face.c >= vertexCount)
                continue;
            const bool ownA = face.a >= from && face.a < to;
            const bool ownB = face.b >= from && face.b < to;
            const bool ownC = face.c >= from && face.c < to;
            if (!ownA && !ownB && !ownC)
                continue;
            // Unnormalised, so that larger faces weigh more in the vertex normals.
            const Math::Vector n = FaceCross(vertices, face);
            if (ownA)
                vertices[face.a].normal += n;
            if (ownB)
                vertices[face.b].normal += n;
            if (ownC)
                vertices[face.c].normal += n;
        }
        for (size_t i = from; i < to; ++i)
            vertices[i].normal.Normalize();
    });
    return 0;
}

Math::BoundBox GeometryObject::GetTransformedBoundBox() const
{
    Math::BoundBox box;
    if (vertexCount == 0)
        return box;
    const Math::Matrix m = GetCurrentMatrix();
    box.ResetBoundBox(vertices[0].position.Transform(m));
    for (uint32_t i = 1; i < vertexCount; ++i)
        box.ExtendBoundBox(vertices[i].position.Transform(m));
    return box;
}

float GeometryObject::GetMaxTransformedZ(const Math::Matrix& a, const Math::Matrix& b)
{
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glMultMatrixd(b.Data());
    glMultMatrixd(a.Data());
    glMultMatrixd(parameters.transform.Data());
    double elements[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, elements);
    glPopMatrix();
    const Math::Matrix m(elements);
    Math::Point corners[8];
    boundBox.GetBoundBoxCorners(corners);
    float highest = corners[0].Transform(m).z;
    for (int i = 1; i < 8; ++i)
        highest = std::max(highest, corners[i].Transform(m).z);
    return highest;
}

bool GeometryObject::CopyMesh(const GeometryObject* source, int mirror)
{
    InvalidatePickTree();
    if (!source)
        return false;
    // Allocated before anything is replaced, so that a failure leaves this mesh whole.
    std::unique_ptr<Vertex[]> newVertices;
    std::unique_ptr<Face[]> newFaces;
    std::unique_ptr<TextureCoordinate[]> newTextures;
    const uint32_t vc = source->vertexCount, fc = source->faceCount, tc = source->textureCoordinateCount;
    if (vc > 0 && !(newVertices.reset(new (std::nothrow) Vertex[vc]), newVertices))
        return false;
    if (fc > 0 && !(newFaces.reset(new (std::nothrow) Face[fc]), newFaces))
        return false;
    if (tc > 0 && source->textureCoordinates &&
        !(newTextures.reset(new (std::nothrow) TextureCoordinate[tc]), newTextures))
        return false;

    for (uint32_t i = 0; i < vc; ++i) {
        newVertices[i] = source->vertices[i];
        if (mirror == 1)
            newVertices[i].position.x = -newVertices[i].position.x;
    }
    for (uint32_t i = 0; i < fc; ++i) {
        newFaces[i] = source->faces[i];
        // A mirror turns the faces inside out; exchanging two corners turns them back.
        if (mirror == 1)
            std::swap(newFaces[i].a, newFaces[i].c);
    }
    ReleaseVertices();
    ReleaseFaces();
    vertices = newVertices.release();
    vertexCount = vc;
    faces = newFaces.release();
    faceCount = fc;
    if (newTextures) {
        std::copy(source->textureCoordinates, source->textureCoordinates + tc, newTextures.get());
        ReleaseTextureCoordinates();
        textureCoordinates = newTextures.release();
        textureCoordinateCount = tc;
        SetTextureImage(source->textureImage);
        if (!mirror)
            encodedTexture = source->encodedTexture;
    }
    CalculateNormals();
    return true;
}

Moveable* GeometryObject::Duplicate(DuplicateContext& context)
{
    GeometryObject* copy = new (std::nothrow) GeometryObject(owner, false);
    if (!copy)
        return nullptr;
    copy->parameters = parameters;
    copy->parameters.name =
        parameters.name + L" " + QCoreApplication::translate("GeometryObject", "Duplicate").toStdWString();
    std::wstring colorName;
    const float alpha = copy->parameters.color.alpha;
    copy->parameters.color.SetColorFromRGB(Utils::GetNextColor(colorName));
    copy->parameters.color.alpha = alpha;
    copy->typeCode = -1;
    copy->sourceType = typeCode;
    if (!copy->CopyMesh(this, context.mirror)) {
        delete copy;
        return nullptr;
    }
    // Recorded only once the copy exists, so that the undo history never holds a command
    // for an object that was thrown away.
    if (context.set)
        context.set->Add(
            new History::Geometry::HistoryCommandGeometryObject(context.set, 2, owner, copy, nullptr));
    copy->parameters.groupId = context.groupId;
    context.objects.push_back(copy);
    return copy;
}

void GeometryObject::PrepareVertexOffsetWeights(const std::map<int32_t, OffsetControl>& controls)
{
    BuildOffsetWeights(offsetWeights, vertices, vertexCount, controls);
}

void GeometryObject::SetVertexOffsets(const std::map<int32_t, OffsetControl>& controls,
                                      History::HistorySet* set, bool record)
{
    if (record) {
        auto* command =
            new History::Geometry::HistoryCommandGeometryObject(set, 11, owner, this, &parameters);
        if (set)
            set->Add(command);
        else
            History::HistoryManager::Instance().AddCommand(command);
    }
    parameters.offsetControls = controls;
    RefreshVertexOffsets();
}

void GeometryObject::RefreshVertexOffsets()
{
    SpreadVertexOffsets(vertices, vertexCount, parameters.offsetControls, offsetWeights.get());
    // The positions moved, not only the colours: undo and redo of the gum must redraw its shape.
    buffersOutOfDate = true;
    colorsOutOfDate = true;
}

float GeometryObject::GetFaceArea(uint32_t face) const
{
    if (face >= faceCount)
        return 0.0f;
    const Face& f = faces[face];
    if (f.a >= vertexCount || f.b >= vertexCount || f.c >= vertexCount)
        return 0.0f;
    const Math::Point& a = vertices[f.a].position;
    const Math::Vector n = Math::Vector(vertices[f.b].position - a).CrossProduct(vertices[f.c].position - a);
    return n.Length() * 0.5f;
}

float GeometryObject::GetSurfaceArea() const
{
    double sum = 0.0;
    for (uint32_t i = 0; i < faceCount; ++i)
        sum += GetFaceArea(i);
    return float(sum);
}

float GeometryObject::GetVolume() const
{
    float sum = 0.0f;
    for (uint32_t i = 0; i < faceCount; ++i) {
        const Face& f = faces[i];
        if (f.a >= vertexCount || f.b >= vertexCount || f.c >= vertexCount)
            continue;
        const Math::Point& a = vertices[f.a].position;
        const Math::Vector bc = Math::Vector(vertices[f.b].position).CrossProduct(vertices[f.c].position);
        sum += float(a.DotProduct(bc) * 0.16666667f);
    }
    return std::fabs(sum);
}

double GeometryObject::GetSignedVolume() const
{
    const Math::Point o = boundBox.GetBoundBoxCenter();
    double sum = 0.0;
    for (uint32_t i = 0; i < faceCount; ++i) {
        const Face& f = faces[i];
        if (f.a >= vertexCount || f.b >= vertexCount || f.c >= vertexCount)
            continue;
        const Math::Point& pa = vertices[f.a].position;
        const Math::Point& pb = vertices[f.b].position;
        const Math::Point& pc = vertices[f.c].position;
        const double a[3] = {double(pa.x) - o.x, double(pa.y) - o.y, double(pa.z) - o.z};
        const double b[3] = {double(pb.x) - o.x, double(pb.y) - o.y, double(pb.z) - o.z};
        const double c[3] = {double(pc.x) - o.x, double(pc.y) - o.y, double(pc.z) - o.z};
        sum += a[0] * (b[1] * c[2] - b[2] * c[1]) + a[1] * (b[2] * c[0] - b[0] * c[2]) +
               a[2] * (b[0] * c[1] - b[1] * c[0]);
    }
    return sum / 6.0;
}

void GeometryObject::GetFaceEdgeIds(const std::vector<VertexConnections>& edgeTable, uint32_t face,
                                    int32_t& e0, int32_t& e1, int32_t& e2) const
{
    if (face >= faceCount) {
        e0 = e1 = e2 = 0;
        return;
    }
    const Face& f = faces[face];
    const uint32_t corners[3][2] = {{f.a, f.b}, {f.b, f.c}, {f.c, f.a}};
    int32_t* out[3] = {&e0, &e1, &e2};
    for (int k = 0; k < 3; ++k) {
        const uint32_t lower = std::min(corners[k][0], corners[k][1]);
        const uint32_t higher = std::max(corners[k][0], corners[k][1]);
        if (lower >= edgeTable.size())
            continue;
        const VertexConnections& list = edgeTable[lower];
        for (uint32_t i = 0; i + 2 < list.count; i += 3) {
            if (uint32_t(list.items[i]) == higher) {
                *out[k] = list.items[i + 2];
                break;
            }
        }
    }
}

void GeometryObject::AddToDigest(Math::MD5& md5) const
{
    const unsigned char visible = parameters.visible ? 1 : 0;
    const unsigned char follows = parameters.followsBaseMatrix ? 1 : 0;
    md5.Update(&visible, 1);
    md5.Update(&follows, 1);
    // Floats enter as whole thousandths (the digest's float form), so a vertex moved within
    // its thousandth of a millimetre keeps the fingerprint while any change of the faces does not.
    for (int i = 0; i < 16; ++i)
        md5.UpdateFloat(float(parameters.transform[i]));
    md5.UpdateInt(parameters.groupId);
    for (uint32_t i = 0; i < faceCount; ++i) {
        md5.UpdateInt(int32_t(faces[i].a));
        md5.UpdateInt(int32_t(faces[i].b));
        md5.UpdateInt(int32_t(faces[i].c));
    }
    for (uint32_t i = 0; i < vertexCount; ++i) {
        md5.UpdateFloat(vertices[i].position.x);
        md5.UpdateFloat(vertices[i].position.y);
        md5.UpdateFloat(vertices[i].position.z);
    }
}

void GeometryObject::SetCollision(int32_t otherTypeCode, float first, float second)
{
    auto it = collisions.find(otherTypeCode);
    if (it != collisions.end())
        it->second.second = second;
    else
        collisions.emplace(otherTypeCode, std::make_pair(first, second));
}

bool GeometryObject::AddSpecialPoint(const Math::GeometryObjectPoint& point)
{
    CreateHistoryCommand(nullptr);
    if (parameters.specialPoints.size() == 3)
        parameters.specialPoints.clear();
    parameters.specialPoints.push_back(point);
    RebuildCurveMesh();
    NotifyModified();
    NotifyChange5();
    NotifyChange0();
    return true;
}

std::vector<Math::Matrix> GeometryObject::GetStepMatrices() const
{
    std::vector<Math::Matrix> result;
    const Math::Matrix* previous = nullptr;
    for (const auto& entry : parameters.stepMatrices) {
        if (!previous || entry.second != *previous)
            result.push_back(entry.second);
        previous = &entry.second;
    }
    return result;
}

void GeometryObject::ApplyMatrix(const Math::Matrix& m, History::HistorySet* set)
{
    CreateHistoryCommand(set);
    const int pivot = parameters.pivotIndex == 1 ? 1 : 0;
    parameters.centerPoints[pivot] = parameters.centerPoints[pivot].Transform(m);
    Math::Matrix product = m;
    product.Multiply(parameters.transform);
    parameters.transform = product;
    if (!set) {
        NotifyChange0();
        NotifyChange5();
    }
    NotifyModified();
}

} // namespace Geometry
} // namespace Mivo
