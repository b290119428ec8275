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
#include <sys/mman.h>
#include <type_traits>
#include <vector>

#include "math/geometryobjectpoint.h"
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
    pickTreeSuspect = true;
    ::operator delete[](vertices);
    vertices = nullptr;
    vertexCount = 0;
}

void Renderable::ReleaseFaces()
{
    pickTreeSuspect = true;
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
#ifdef MADV_HUGEPAGE
    constexpr size_t kLarge = size_t(4) << 20;
    if (storage && bytes >= kLarge) {
        const uintptr_t page = 4096;
        const uintptr_t begin = (reinterpret_cast<uintptr_t>(storage) + page - 1) & ~(page - 1);
        const uintptr_t end = (reinterpret_cast<uintptr_t>(storage) + bytes) & ~(page - 1);
        if (end > begin)
            madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
    }
#endif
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

// The test of one face against the vertical line through (x, y) of the transformed mesh:
// true with the hit's height when the line meets the face below bestHeight.
bool HitFace(const Math::Point& p1, const Math::Point& p2, const Math::Point& p3, float x, float y,
             float bestHeight, Math::Point& candidate)
{
    if (x < std::min({p1.x, p2.x, p3.x}) || x > std::max({p1.x, p2.x, p3.x}))
        return false;
    if (y < std::min({p1.y, p2.y, p3.y}) || y > std::max({p1.y, p2.y, p3.y}))
        return false;
    // Plane through the corners: normal (p3 - p1) x (p2 - p1).
    Math::Vector u(p3.x - p1.x, p3.y - p1.y, p3.z - p1.z);
    Math::Vector v(p2.x - p1.x, p2.y - p1.y, p2.z - p1.z);
    Math::Vector n = u.CrossProduct(v);
    if (n.z == 0.0f)
        return false;
    const double z =
        double(p1.z) - (double(n.x) * (double(x) - p1.x) + double(n.y) * (double(y) - p1.y)) / n.z;
    candidate = Math::Point(x, y, float(z));
    if (!(candidate.z < bestHeight))
        return false;
    Math::Vector d = n;
    d.Normalize();
    d.MakeAbsolute();
    const Math::Point* corners[3] = {&p1, &p2, &p3};
    int positive = 0, negative = 0;
    for (int e = 0; e < 3; ++e) {
        const Math::Point& s = *corners[e];
        const Math::Point& t = *corners[(e + 1) % 3];
        // Plane through s, t and t + d.
        Math::Vector q(t.x + d.x - s.x, t.y + d.y - s.y, t.z + d.z - s.z);
        Math::Vector r(t.x - s.x, t.y - s.y, t.z - s.z);
        Math::Vector pn = q.CrossProduct(r);
        Math::Vector w(candidate.x - s.x, candidate.y - s.y, candidate.z - s.z);
        const double side = pn.DotProduct(w);
        if (side < 0.0)
            ++negative;
        else
            ++positive;
    }
    return positive == 0 || negative == 0;
}

} // namespace

bool Renderable::FindLowestHitByScan(float x, float y, float& bestHeight, const Math::Matrix& frame,
                                     Math::GeometryObjectPoint& hit,
                                     const std::function<bool(const Math::Point&)>& filter)
{
    if (vertexCount == 0 || faceCount == 0)
        return false;
    // Per call, so that two meshes can be searched from two threads.
    std::vector<Math::Point> transformed(vertexCount);
    for (uint32_t i = 0; i < vertexCount; ++i)
        transformed[i] = vertices[i].position.Transform(frame);

    bool found = false;
    Math::Matrix inverse = frame;
    const bool invertible = inverse.Invert();
    for (uint32_t i = 0; i < faceCount; ++i) {
        const Face& face = faces[i];
        if (face.a >= vertexCount || face.b >= vertexCount || face.c >= vertexCount)
            continue;
        Math::Point candidate;
        if (!HitFace(transformed[face.a], transformed[face.b], transformed[face.c], x, y, bestHeight,
                     candidate))
            continue;
        if (filter && !filter(candidate))
            continue;
        hit.point = invertible ? candidate.Transform(inverse) : candidate;
        hit.faceIndex = i;
        bestHeight = candidate.z;
        found = true;
    }
    return found;
}

bool Renderable::UpdatePickTree()
{
    const void* positions = vertices ? &vertices[0].position : nullptr;
    const void* corners = faces ? &faces[0].a : nullptr;
    if (pickTree && !pickTreeSuspect && pickTreeVertices == vertices && pickTreeFaces == faces &&
        pickTreeVertexCount == vertexCount && pickTreeFaceCount == faceCount)
        return true;
    if (vertexCount == 0 || faceCount == 0)
        return false;
    // A change that left every position and corner as it was (a recomputation of the
    // normals, say) keeps the tree; checking costs a pass over the arrays, a rebuild a sort.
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
    pickTreeSuspect = false;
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

    // The scan keeps a hit only when it lies strictly below the best so far, so it ends on
    // the lowest height and, among equal heights, on the lowest face index; faces come
    // from the tree in another order, so that order is kept explicitly.
    bool found = false;
    uint32_t bestFace = 0;
    float best = bestHeight;
    Math::Point bestPoint;
    pickTree->ForFacesUnder(frame, x, y, [&](uint32_t i) {
        const Face& face = faces[i];
        const Math::Point p1 = vertices[face.a].position.Transform(frame);
        const Math::Point p2 = vertices[face.b].position.Transform(frame);
        const Math::Point p3 = vertices[face.c].position.Transform(frame);
        Math::Point candidate;
        // Heights equal to the best still count when the face comes first.
        const float limit = found && i < bestFace ? std::nextafter(best, INFINITY) : best;
        if (!HitFace(p1, p2, p3, x, y, limit, candidate))
            return;
        if (found && candidate.z == best && i > bestFace)
            return;
        if (filter && !filter(candidate))
            return;
        best = candidate.z;
        bestFace = i;
        bestPoint = candidate;
        found = true;
    });
    if (!found)
        return false;
    Math::Matrix inverse = frame;
    hit.point = inverse.Invert() ? bestPoint.Transform(inverse) : bestPoint;
    hit.faceIndex = bestFace;
    bestHeight = best;
    return true;
}

} // namespace Geometry
} // namespace Mivo
