#include "geometry/renderable.h"

#include <GL/gl.h>
#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <new>
#include <type_traits>
#include <vector>

#include "math/geometryobjectpoint.h"
#include "math/largepages.h"
#include "mesh/triangleboxtree.h"
#include "utils/log.h"
#include "utils/pathfunctions.h"
#include "utils/progress.h"

namespace Mivo {
namespace Geometry {

namespace {

QByteArray NativePath(const std::wstring& path)
{
    return QFile::encodeName(QString::fromStdWString(path));
}

void PutUInt32(unsigned char* p, uint32_t v)
{
    p[0] = static_cast<unsigned char>(v);
    p[1] = static_cast<unsigned char>(v >> 8);
    p[2] = static_cast<unsigned char>(v >> 16);
    p[3] = static_cast<unsigned char>(v >> 24);
}

void PutFloat(unsigned char* p, float f)
{
    uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    PutUInt32(p, bits);
}

void PutPoint(unsigned char* p, float x, float y, float z)
{
    PutFloat(p, x);
    PutFloat(p + 4, y);
    PutFloat(p + 8, z);
}

// Unit normal of the triangle as it is written (right-hand rule), zero when degenerate.
Math::Vector TriangleNormal(const Math::Point& a, const Math::Point& b, const Math::Point& c)
{
    const double ux = double(b.x) - a.x, uy = double(b.y) - a.y, uz = double(b.z) - a.z;
    const double vx = double(c.x) - a.x, vy = double(c.y) - a.y, vz = double(c.z) - a.z;
    const double nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
    const double length = std::sqrt(nx * nx + ny * ny + nz * nz);
    if (!(length > 0.0))
        return Math::Vector(0.0f, 0.0f, 0.0f);
    return Math::Vector(float(nx / length), float(ny / length), float(nz / length));
}

// Mirrors x after the transform: the program keeps imported meshes mirrored in x.
Math::Point ExportPoint(const Math::Point& p, const Math::Matrix& m)
{
    Math::Point t = p.Transform(m);
    t.x = t.x * -1.0f;
    return t;
}

} // namespace

Renderable::Renderable()
    : vertexCount(0), faceCount(0), textureCoordinateCount(0), vertices(nullptr), faces(nullptr),
      textureCoordinates(nullptr), textureName(0)
{
}

Renderable::~Renderable()
{
    ReleaseTextureCoordinates();
    if (textureName != 0) {
        GLuint name = textureName;
        glDeleteTextures(1, &name);
        textureName = 0;
    }
    // Normally released by the owner's destructor already; this only catches owners that
    // do not.
    ReleaseVertices();
    ReleaseFaces();
}

void Renderable::ReleaseVertices()
{
    MarkMeshChanged();
    ::operator delete[](vertices);
    vertices = nullptr;
    vertexCount = 0;
}

void Renderable::ReleaseFaces()
{
    MarkMeshChanged();
    ::operator delete[](faces);
    faces = nullptr;
    faceCount = 0;
}

void Renderable::ReleaseTextureCoordinates()
{
    delete[] textureCoordinates;
    textureCoordinates = nullptr;
    textureCoordinateCount = 0;
}

bool Renderable::CreateVertices(uint32_t count)
{
    if (count == 0) {
        ReleaseVertices();
        return true;
    }
    Vertex* array = AllocateVertices(count);
    if (!array)
        return false;
    for (uint32_t i = 0; i < count; ++i)
        new (&array[i]) Vertex;
    return true;
}

bool Renderable::CreateFaces(uint32_t count)
{
    if (count == 0) {
        ReleaseFaces();
        return true;
    }
    Face* array = AllocateFaces(count);
    if (!array)
        return false;
    for (uint32_t i = 0; i < count; ++i)
        new (&array[i]) Face;
    return true;
}

// The records need no destruction, so storage of new[] and of operator new[] is handed
// back alike (operator delete[], as delete[] does for such records).
static_assert(std::is_trivially_destructible<Vertex>::value, "vertex arrays are freed without destructors");
static_assert(std::is_trivially_destructible<Face>::value, "face arrays are freed without destructors");

namespace {

// Storage for a mesh array. A jaw's arrays are tens of megabytes, and every 4 kB page
// costs a fault when it is first written; large arrays ask for 2 MB pages where the
// system offers them (a hint only: without them nothing changes).
void* AllocateArray(size_t bytes)
{
    void* storage = ::operator new[](bytes, std::nothrow);
    Math::AdviseLargePages(storage, bytes);
    return storage;
}

} // namespace

Vertex* Renderable::AllocateVertices(uint32_t count)
{
    if (count == 0)
        return nullptr;
    void* storage = AllocateArray(sizeof(Vertex) * size_t(count));
    if (!storage) {
        Utils::Log("Renderable::CreateVertices memory error [%d]", int(count));
        return nullptr;
    }
    ReleaseVertices();
    vertices = static_cast<Vertex*>(storage);
    vertexCount = count;
    return vertices;
}

Face* Renderable::AllocateFaces(uint32_t count)
{
    if (count == 0)
        return nullptr;
    void* storage = AllocateArray(sizeof(Face) * size_t(count));
    if (!storage) {
        Utils::Log("Renderable::CreateFaces memory error [%d]", int(count));
        return nullptr;
    }
    ReleaseFaces();
    faces = static_cast<Face*>(storage);
    faceCount = count;
    return faces;
}

bool Renderable::CreateTextureCooridnates(uint32_t count)
{
    if (count == 0) {
        ReleaseTextureCoordinates();
        return true;
    }
    TextureCoordinate* array = new (std::nothrow) TextureCoordinate[count];
    if (!array) {
        Utils::Log("Renderable::CreateTextureCooridnates memory error [%d]", int(count));
        return false;
    }
    ReleaseTextureCoordinates();
    textureCoordinates = array;
    textureCoordinateCount = count;
    return true;
}

void Renderable::LoadTexture(const std::wstring& path)
{
    QImage image;
    if (!image.load(QString::fromStdWString(path)))
        return;
    SetTextureImage(image);
}

void Renderable::SetTextureImage(const QImage& image)
{
    textureImage = image.convertToFormat(QImage::Format_RGBA8888);
    encodedTexture.clear();
    textureUploadPending = true;
}

void Renderable::UploadPendingTexture()
{
    if (!textureUploadPending)
        return;
    textureUploadPending = false;
    if (textureImage.isNull()) {
        // A picture that could not be decoded shows no texture.
        if (textureName != 0) {
            GLuint name = textureName;
            glDeleteTextures(1, &name);
            textureName = 0;
        }
        return;
    }
    CreateTexture();
}

void Renderable::SetTextureFromEncoded(std::vector<uint8_t> bytes)
{
    QImage image;
    if (!bytes.empty() && bytes.size() <= static_cast<size_t>(INT32_MAX))
        image.loadFromData(bytes.data(), static_cast<int>(bytes.size()));
    textureImage = image.isNull() ? QImage() : image.convertToFormat(QImage::Format_RGBA8888);
    encodedTexture = std::move(bytes);
    // Made into an OpenGL texture at the next drawing, where a context is current.
    textureUploadPending = true;
}

bool Renderable::EncodeTexture()
{
    if (!encodedTexture.empty())
        return true;
    QByteArray bytes;
    QBuffer device(&bytes);
    device.open(QIODevice::WriteOnly);
    if (textureImage.isNull() || !textureImage.save(&device, "JPEG", 100))
        return false;
    encodedTexture.assign(bytes.constBegin(), bytes.constEnd());
    return true;
}

void Renderable::CreateTexture()
{
    if (textureName != 0) {
        GLuint name = textureName;
        glDeleteTextures(1, &name);
        textureName = 0;
    }
    GLuint name = 0;
    glGenTextures(1, &name);
    textureName = name;
    glBindTexture(GL_TEXTURE_2D, name);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, textureImage.width(), textureImage.height(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, textureImage.constBits());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glBindTexture(GL_TEXTURE_2D, 0);
    if (glGetError() != GL_NO_ERROR)
        Utils::Log("Error loading texture");
}

std::wstring Renderable::GetTemporaryExportPath(const std::wstring& path)
{
    return Utils::ChangeFileExtension(path, L".tmpsave");
}

bool Renderable::ExportToSTL(Utils::Progress* progress)
{
    const std::wstring temporaryPath = GetTemporaryExportPath(exportFileName);
    const QByteArray temporaryName = NativePath(temporaryPath);
    FILE* file = std::fopen(temporaryName.constData(), "wb");
    if (!file) {
        Utils::Log("Renderable::ExportToSTL Can not open file '%s' for writting", temporaryName.constData());
        return false;
    }
    // The records are written in blocks of their own; a stream buffer would only copy them.
    std::setvbuf(file, nullptr, _IONBF, 0);

    const uint32_t count = faceCount;
    const int32_t finalValue = int32_t(count / 1000);
    auto fail = [&](const char* text) {
        Utils::Log("%s", text);
        std::fclose(file);
        std::remove(temporaryName.constData());
        return false;
    };

    unsigned char header[84];
    std::memset(header, 0, sizeof header);
    PutUInt32(header + 80, count);
    if (std::fwrite(header, 1, sizeof header, file) != sizeof header)
        return fail("Renderable::ExportToSTL Write error");

    if (progress) {
        progress->SetRange(0, finalValue);
        progress->SetValue(0);
    }
    // Every path from here on ends with the final progress value.
    struct FinalProgress
    {
        Utils::Progress* progress;
        int32_t value;
        ~FinalProgress()
        {
            if (progress)
                progress->SetValue(value);
        }
    } finalProgress{progress, finalValue};

    const Math::Matrix matrix = GetExportMatrix();
    // Each vertex is transformed once (vertices are shared by about six faces); without
    // memory for that the faces transform their corners themselves.
    std::vector<Math::Point> exported;
    try {
        exported.resize(vertexCount);
        for (uint32_t i = 0; i < vertexCount; ++i)
            exported[i] = ExportPoint(vertices[i].position, matrix);
    } catch (const std::bad_alloc&) {
        exported.clear();
        exported.shrink_to_fit();
    }
    const bool pretransformed = exported.size() == vertexCount;
    auto corner = [&](uint32_t index) {
        return pretransformed ? exported[index] : ExportPoint(vertices[index].position, matrix);
    };

    static const char* const recordErrors[] = {
        "Renderable::ExportToSTL Write error (1)", "Renderable::ExportToSTL Write error (2)",
        "Renderable::ExportToSTL Write error (3)", "Renderable::ExportToSTL Write error (4)",
        "Renderable::ExportToSTL Write error (5)"};
    // Records are gathered in blocks; a short write names the field it stopped in.
    const uint32_t blockFaces = 8192;
    std::vector<unsigned char> block(size_t(blockFaces) * 50);
    uint32_t inBlock = 0;
    auto writeBlock = [&]() {
        const size_t size = size_t(inBlock) * 50;
        const size_t written = std::fwrite(block.data(), 1, size, file);
        inBlock = 0;
        if (written == size)
            return -1;
        const size_t field = written % 50;
        return int(field < 48 ? field / 12 : 4);
    };
    for (uint32_t i = 0; i < count; ++i) {
        const Face& face = faces[i];
        if (face.a >= vertexCount || face.b >= vertexCount || face.c >= vertexCount)
            return fail("Renderable::ExportToSTL Write error (2)");
        const Math::Point a = corner(face.a);
        const Math::Point b = corner(face.b);
        const Math::Point c = corner(face.c);
        const Math::Vector normal = TriangleNormal(a, b, c);
        unsigned char* record = block.data() + size_t(inBlock) * 50;
        PutPoint(record, normal.x, normal.y, normal.z);
        PutPoint(record + 12, a.x, a.y, a.z);
        PutPoint(record + 24, b.x, b.y, b.z);
        PutPoint(record + 36, c.x, c.y, c.z);
        record[48] = 0;
        record[49] = 0;
        if (++inBlock == blockFaces) {
            const int error = writeBlock();
            if (error >= 0)
                return fail(recordErrors[error]);
        }
        if (progress && i % 1000 == 0)
            progress->SetValue(int32_t(i / 1000));
    }
    if (inBlock != 0) {
        const int error = writeBlock();
        if (error >= 0)
            return fail(recordErrors[error]);
    }

    // Buffered data reaches the disk only here: a failed flush or close is a failed write.
    if (std::fflush(file) != 0) {
        return fail("Renderable::ExportToSTL Write error");
    }
    if (std::fclose(file) != 0) {
        Utils::Log("Renderable::ExportToSTL Write error");
        std::remove(temporaryName.constData());
        return false;
    }
    // rename() replaces an existing target in one step, so the old file stays intact
    // until the new one is complete.
    if (std::rename(temporaryName.constData(), NativePath(exportFileName).constData()) != 0) {
        Utils::Log("Renderable::ExportToSTL Can not rename file '%s'", temporaryName.constData());
        std::remove(temporaryName.constData());
        return false;
    }
    return true;
}

namespace {

// The view line through (x, y) of a frame, in the mesh's own coordinates: origin + t *
// direction runs from depth 0 to depth 1 of the frame, so that along the part in front of
// the eye a smaller t is a lower depth.
struct PickLine
{
    double origin[3];
    double direction[3];
    const double* frame;
    bool projective;

    bool Make(const Math::Matrix& view, float x, float y)
    {
        frame = view.m;
        projective = !(frame[3] == 0.0 && frame[7] == 0.0 && frame[11] == 0.0);
        Math::Matrix inverse = view;
        if (!inverse.Invert())
            return false;
        const double* m = inverse.m;
        double ends[2][3];
        for (int end = 0; end < 2; ++end) {
            const double z = end;
            const double w = m[3] * x + m[7] * y + m[11] * z + m[15];
            if (!(std::fabs(w) > 0.0) || !std::isfinite(w))
                return false;
            for (int k = 0; k < 3; ++k)
                ends[end][k] = (m[k] * x + m[4 + k] * y + m[8 + k] * z + m[12 + k]) / w;
        }
        for (int k = 0; k < 3; ++k) {
            origin[k] = ends[0][k];
            direction[k] = ends[1][k] - ends[0][k];
            if (!std::isfinite(origin[k]) || !std::isfinite(direction[k]))
                return false;
        }
        return direction[0] != 0.0 || direction[1] != 0.0 || direction[2] != 0.0;
    }

    // Where the line meets the triangle, edges and corners included: each edge's side is
    // the signed volume of the line with the edge, which the face on the other side of the
    // edge gets exactly negated, so the line never slips between two faces. False for a
    // miss and for a triangle seen edge-on.
    bool Meets(const Math::Point& pa, const Math::Point& pb, const Math::Point& pc, double& t) const
    {
        double p[3][3];
        const Math::Point* corners[3] = {&pa, &pb, &pc};
        for (int i = 0; i < 3; ++i) {
            p[i][0] = double(corners[i]->x) - origin[0];
            p[i][1] = double(corners[i]->y) - origin[1];
            p[i][2] = double(corners[i]->z) - origin[2];
        }
        const double* d = direction;
        // side[i]: the edge opposite corner i, taken from corner i + 1 to corner i + 2.
        double side[3];
        for (int i = 0; i < 3; ++i) {
            const double* s = p[(i + 1) % 3];
            const double* e = p[(i + 2) % 3];
            side[i] = d[0] * (s[1] * e[2] - s[2] * e[1]) + d[1] * (s[2] * e[0] - s[0] * e[2]) +
                      d[2] * (s[0] * e[1] - s[1] * e[0]);
            // Two edges that see the line on opposite sides: a miss, whatever the third says.
            if (i == 1 && ((side[0] < 0.0 && side[1] > 0.0) || (side[0] > 0.0 && side[1] < 0.0)))
                return false;
        }
        const bool negative = side[0] < 0.0 || side[1] < 0.0 || side[2] < 0.0;
        const bool positive = side[0] > 0.0 || side[1] > 0.0 || side[2] > 0.0;
        if (negative == positive) // both: outside; neither: edge-on (or NaN)
            return false;
        const double sum = side[0] + side[1] + side[2];
        double along = 0.0;
        for (int k = 0; k < 3; ++k)
            along += d[k] * (side[0] * p[0][k] + side[1] * p[1][k] + side[2] * p[2][k]);
        t = along / (sum * (d[0] * d[0] + d[1] * d[1] + d[2] * d[2]));
        return std::isfinite(t);
    }

    // The point at t in the mesh's coordinates and its depth in the frame; false behind the
    // eye of a perspective frame.
    bool Depth(double t, Math::Point& point, float& depth) const
    {
        double q[3];
        for (int k = 0; k < 3; ++k)
            q[k] = origin[k] + t * direction[k];
        const double w = frame[3] * q[0] + frame[7] * q[1] + frame[11] * q[2] + frame[15];
        if (projective && !(w > 0.0))
            return false;
        const double z = (frame[2] * q[0] + frame[6] * q[1] + frame[10] * q[2] + frame[14]) / w;
        point = Math::Point(float(q[0]), float(q[1]), float(q[2]));
        depth = float(z);
        return std::isfinite(depth);
    }
};

// The nearest accepted hit over the faces offered: nearest along the line, the lower face
// index among equal distances, below the depth to beat and let through by the filter.
class NearestHit
{
public:
    NearestHit(const PickLine& line, const Vertex* vertices, uint32_t vertexCount, const Face* faces, float x,
               float y, float bestHeight, const std::function<bool(const Math::Point&)>& filter)
        : line(line), vertices(vertices), vertexCount(vertexCount), faces(faces), x(x), y(y),
          bestHeight(bestHeight), filter(filter)
    {
    }

    void Offer(uint32_t i, double& limit)
    {
        const Face& face = faces[i];
        if (face.a >= vertexCount || face.b >= vertexCount || face.c >= vertexCount)
            return;
        double t;
        if (!line.Meets(vertices[face.a].position, vertices[face.b].position, vertices[face.c].position, t))
            return;
        if (found && (t > bestT || (t == bestT && i > bestFace)))
            return;
        Math::Point point;
        float depth;
        if (!line.Depth(t, point, depth) || !(depth < bestHeight))
            return;
        if (filter && !filter(Math::Point(x, y, depth)))
            return;
        found = true;
        bestT = t;
        bestFace = i;
        bestPoint = point;
        bestDepth = depth;
        limit = t;
    }

    bool found = false;
    double bestT = 0.0;
    uint32_t bestFace = 0;
    Math::Point bestPoint;
    float bestDepth = 0.0f;

private:
    const PickLine& line;
    const Vertex* vertices;
    uint32_t vertexCount;
    const Face* faces;
    float x, y;
    float bestHeight;
    const std::function<bool(const Math::Point&)>& filter;
};

} // namespace

bool Renderable::FindLowestHitByScan(float x, float y, float& bestHeight, const Math::Matrix& frame,
                                     Math::GeometryObjectPoint& hit,
                                     const std::function<bool(const Math::Point&)>& filter)
{
    if (vertexCount == 0 || faceCount == 0)
        return false;
    PickLine line;
    if (!line.Make(frame, x, y))
        return false;
    NearestHit nearest(line, vertices, vertexCount, faces, x, y, bestHeight, filter);
    double limit = INFINITY;
    for (uint32_t i = 0; i < faceCount; ++i)
        nearest.Offer(i, limit);
    if (!nearest.found)
        return false;
    hit.point = nearest.bestPoint;
    hit.faceIndex = nearest.bestFace;
    bestHeight = nearest.bestDepth;
    return true;
}

bool Renderable::UpdatePickTree()
{
    const void* positions = vertices ? &vertices[0].position : nullptr;
    const void* corners = faces ? &faces[0].a : nullptr;
    if (pickTree && pickTreeRevision == meshRevision && pickTreeVertices == vertices &&
        pickTreeFaces == faces && pickTreeVertexCount == vertexCount && pickTreeFaceCount == faceCount)
        return true;
    if (vertexCount == 0 || faceCount == 0)
        return false;
    // A change that left every position and corner as it was (a recomputation of the
    // normals, say) keeps the tree; checking costs a pass over the arrays, a rebuild a sort.
    ++pickTreeMeshChecks;
    const uint64_t digest = Mesh::TriangleBoxTree::Digest(positions, sizeof(Vertex), vertexCount, corners,
                                                          sizeof(Face), faceCount);
    if (!pickTree || digest != pickTreeDigest || pickTreeVertexCount != vertexCount ||
        pickTreeFaceCount != faceCount) {
        if (!pickTree)
            pickTree.reset(new (std::nothrow) Mesh::TriangleBoxTree);
        if (!pickTree ||
            !pickTree->Build(positions, sizeof(Vertex), vertexCount, corners, sizeof(Face), faceCount)) {
            pickTree.reset();
            return false;
        }
    }
    pickTreeDigest = digest;
    pickTreeVertices = vertices;
    pickTreeFaces = faces;
    pickTreeVertexCount = vertexCount;
    pickTreeFaceCount = faceCount;
    pickTreeRevision = meshRevision;
    return true;
}

bool Renderable::PreparePickTree()
{
    std::lock_guard<std::mutex> lock(pickTreeMutex);
    return UpdatePickTree();
}

bool Renderable::FindLowestHit(float x, float y, float& bestHeight, const Math::Matrix& frame,
                               Math::GeometryObjectPoint& hit,
                               const std::function<bool(const Math::Point&)>& filter)
{
    if (vertexCount == 0 || faceCount == 0)
        return false;
    std::lock_guard<std::mutex> lock(pickTreeMutex);
    if (!UpdatePickTree())
        return FindLowestHitByScan(x, y, bestHeight, frame, hit, filter);

    // The walk offers every face the line can meet up to the nearest hit so far, so it ends
    // on the scan's answer.
    PickLine line;
    if (!line.Make(frame, x, y))
        return false;
    NearestHit nearest(line, vertices, vertexCount, faces, x, y, bestHeight, filter);
    double limit = INFINITY;
    pickTree->ForFacesAlongLine(line.origin, line.direction, limit,
                                [&](uint32_t i, double& reach) { nearest.Offer(i, reach); });
    if (!nearest.found)
        return false;
    hit.point = nearest.bestPoint;
    hit.faceIndex = nearest.bestFace;
    bestHeight = nearest.bestDepth;
    return true;
}

} // namespace Geometry
} // namespace Mivo
