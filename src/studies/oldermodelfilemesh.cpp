// The mesh chunk of the older model file: one compressed block with a shared vertex list
// and a face list whose faces name their jaw and tooth, split into one object per key.
#include "studies/oldermodelfilereader.h"

#include "geometry/face.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjecttypes.h"
#include "geometry/vertex.h"
#include "studies/studyfilereader.h"
#include "utils/compression.h"
#include "utils/log.h"
#include "utils/progress.h"

#include <QCoreApplication>
#include <QString>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <new>
#include <numeric>

namespace Mivo {
namespace Studies {

namespace {

// zlib cannot inflate one byte to more than about a thousand; a larger declared size is a
// damaged file and must not be allocated.
constexpr uint64_t kMaxInflateRatio = 1032;
// Lets very small blocks pass the ratio test: 10 packed bytes may declare up to 10 * 1032 + 64 =
// 10384 bytes.
constexpr uint64_t kInflateSlack = 64;

// Builds the value from little-endian bytes, so the result depends neither on the host's byte
// order nor on alignment. Face records are 13 or 14 bytes long, so many of their indices sit at
// unaligned addresses.
uint32_t Read32(const uint8_t* b)
{
    return uint32_t(b[0]) | (uint32_t(b[1]) << 8) | (uint32_t(b[2]) << 16) | (uint32_t(b[3]) << 24);
}

float ReadFloat(const uint8_t* b)
{
    const uint32_t raw = Read32(b);
    float value;
    std::memcpy(&value, &raw, 4);
    return value;
}

// A key is the tooth number, plus 256 for the lower jaw: 287 to 294 is 256 + 31 to 38, and 297 to
// 304 is 256 + 41 to 48.
bool IsToothKey(int32_t key)
{
    return (key >= 11 && key <= 18) || (key >= 21 && key <= 28) || (key >= 287 && key <= 294) ||
           (key >= 297 && key <= 304);
}

void NameAndColour(Geometry::GeometryObject& object, int32_t key)
{
    const auto text = [](const char* source) { return QCoreApplication::translate("QLabel", source); };
    QString name;
    Geometry::GeometryObjectParameters& p = object.GetParameters();
    if (key == 0 || key == 8 || key == 7) {
        name = text(QT_TRANSLATE_NOOP("QLabel", "Maxilla"));
    } else if (key == 256 || key == 264 || key == 263) {
        name = text(QT_TRANSLATE_NOOP("QLabel", "Mandible"));
    } else if (key == 6) {
        name = text(QT_TRANSLATE_NOOP("QLabel", "Upper cliped teeth"));
    } else if (key == 262) {
        name = text(QT_TRANSLATE_NOOP("QLabel", "Lower cliped teeth"));
    } else if (IsToothKey(key)) {
        const int fdi = key >= 256 ? key - 256 : key;
        name = text(QT_TRANSLATE_NOOP("QLabel", "Tooth:")) + QLatin1Char(' ') + QString::number(fdi);
    } else {
        name = text(QT_TRANSLATE_NOOP("QLabel", "Object"));
    }
    if (key == 6 || key == 262)
        p.color.SetColorFromRGBA(0xff66ffffu);
    else if (key == 7 || key == 263)
        p.color.SetColorFromRGB(0xb6bce9u);
    p.name = name.toStdWString();
}

} // namespace

// Checks and inflates the block, counts the faces per key, creates the objects, hands out the
// faces, then gives each object its own vertices and sorts its faces. size and offset serve the
// progress display alone. A failure midway returns false with the objects added so far still in
// the scene.
bool OlderModelFileReader::LoadCompressedMIVOData(StudyFileReader& in, uint32_t size, uint32_t offset)
{
    const char* who = "LoadCompressedMIVOData";
    // A second mesh chunk would leave the face maps of the first pointing at other faces.
    if (meshRead)
        return FailText("Geometry::LoadCompressedMIVOData second mesh chunk");
    uint32_t vertexCount = 0, faceCount = 0, rawSize = 0, packedSize = 0;
    if (!in.ReadU32(vertexCount))
        return Fail(who, 1);
    if (!in.ReadU32(faceCount))
        return Fail(who, 2);
    if (!in.ReadU32(rawSize))
        return Fail(who, 3);
    if (!in.ReadU32(packedSize))
        return Fail(who, 4);
    // Three 4-byte indices and the jaw byte make 13; the later versions add a tooth byte.
    const uint32_t faceSize = versionOne ? 13 : 14;
    // Every size is checked against the bytes the file holds before anything is allocated.
    const uint64_t expected = uint64_t(vertexCount) * 12 + uint64_t(faceCount) * faceSize;
    if (packedSize > in.BytesLeft())
        return Fail(who, 5);
    // expected is 64-bit, so large counts cannot wrap. Because rawSize must equal it exactly, the
    // vertex and face pointers below stay inside the buffer. Four vertices and four faces need 48
    // + 56 = 104 bytes, or 100 in version 1.
    if (expected != rawSize || uint64_t(rawSize) > uint64_t(packedSize) * kMaxInflateRatio + kInflateSlack)
        return FailText("Geometry::LoadCompressedMIVOData uncompress error (2)");

    std::unique_ptr<uint8_t[]> raw;
    {
        // This buffer is freed at the end of the block; raw outlives it because the vertex and
        // face pointers refer to it until the return.
        std::unique_ptr<uint8_t[]> packed(new (std::nothrow) uint8_t[packedSize ? packedSize : 1]);
        if (!packed)
            return FailText("Geometry::LoadCompressedMIVOData memory error (1)");
        raw.reset(new (std::nothrow) uint8_t[rawSize ? rawSize : 1]);
        if (!raw)
            return FailText("Geometry::LoadCompressedMIVOData memory error (2)");
        if (!in.ReadBytes(packed.get(), packedSize))
            return Fail(who, 5);
        uint32_t inflated = rawSize;
        if (rawSize > 0 || packedSize > 0) {
            if (!Utils::Uncompress(raw.get(), inflated, packed.get(), packedSize))
                return FailText("Geometry::LoadCompressedMIVOData uncompress error");
        }
        if (inflated != rawSize)
            return FailText("Geometry::LoadCompressedMIVOData uncompress error (2)");
    }
    // Dividing before multiplying keeps the product within size: a size of 1003 moves by 200 per
    // step and ends at offset + 1000.
    const auto step = [&](int n) {
        if (progress)
            progress->SetValue(static_cast<int32_t>(offset + (size / 5) * uint32_t(n)));
    };
    step(1);

    const uint8_t* vertexBytes = raw.get();
    const uint8_t* faceBytes = raw.get() + uint64_t(vertexCount) * 12;
    const auto keyOf = [&](const uint8_t* record) {
        // The low seven bits name the jaw; the top bit is the smooth flag read later. Byte 0x81
        // with tooth 36 gives key 292. Without a tooth byte the key is 0 or 256.
        const int32_t jaw = (record[12] & 0x7f) == 1 ? 256 : 0;
        return jaw + (versionOne ? 0 : int32_t(record[13]));
    };

    // Faces per key, in ascending key order; a face naming a vertex the list lacks fails.
    std::map<int32_t, uint32_t> counts;
    // This pass runs before any object is added, and the later passes use the indices without
    // testing them again.
    for (uint32_t i = 0; i < faceCount; ++i) {
        const uint8_t* record = faceBytes + uint64_t(i) * faceSize;
        if (Read32(record) >= vertexCount || Read32(record + 4) >= vertexCount ||
            Read32(record + 8) >= vertexCount)
            return FailText("Geometry::LoadCompressedMIVOData face index error");
        ++counts[keyOf(record)];
    }
    step(2);

    // One object per key; the key then stands for the object's position.
    std::map<int32_t, Geometry::GeometryObject*> objectOfKey;
    bool teeth = false;
    for (const auto& entry : counts) {
        const int32_t key = entry.first;
        Geometry::GeometryObject* object = scene.AddGeometryObject(key * 256, std::wstring());
        if (!object)
            return false;
        object->SetMatrix(Math::Matrix());
        NameAndColour(*object, key);
        if (Geometry::GeometryObjectTypes::IsLowerJawObject(key * 256))
            object->GetParameters().followsBaseMatrix = true;
        // The array is asked for with exactly the counted size, so the counters of the next pass
        // end at its last face.
        if (!object->CreateFaces(entry.second))
            return false;
        objectOfKey[key] = object;
        teeth = teeth || IsToothKey(key);
    }
    // FinishLoad tests for this stage before it moves measurement points onto the brackets.
    if (teeth)
        scene.GetParameters().segmentationStage = 5;
    step(3);

    // Both arrays run in the file's face order: entry i gives the face's position within its
    // object and that object's type code.
    faceIndexInObject.assign(faceCount, 0);
    faceObjectType.assign(faceCount, 0);
    std::map<int32_t, uint32_t> counters;
    for (uint32_t i = 0; i < faceCount; ++i) {
        const uint8_t* record = faceBytes + uint64_t(i) * faceSize;
        const int32_t key = keyOf(record);
        Geometry::GeometryObject* object = objectOfKey[key];
        uint32_t& counter = counters[key];
        Geometry::Face& face = object->GetFaces()[counter];
        face.a = Read32(record);
        face.b = Read32(record + 4);
        face.c = Read32(record + 8);
        face.flags = (record[12] & 0x80) ? Geometry::Face::SmoothFlag : 0;
        faceIndexInObject[i] = counter;
        faceObjectType[i] = object->GetType();
        ++counter;
    }
    step(4);

    Math::Matrix placement = scene.GetParameters().sceneMatrix;
    if (!placement.Invert())
        placement = Math::Matrix();
    std::vector<uint32_t> remap;
    try {
        remap.resize(vertexCount);
    } catch (const std::bad_alloc&) {
        return FailText("Geometry::LoadCompressedMIVOData memory error (3)");
    }
    constexpr uint32_t kUnused = 0xFFFFFFFFu;
    // Objects share no vertices: one used by two objects is copied into both.
    for (const auto& entry : objectOfKey) {
        Geometry::GeometryObject* object = entry.second;
        Geometry::Face* faces = object->GetFaces();
        const uint32_t count = object->GetFaceCount();
        // A remap entry passes through up to three states per object: kUnused, then 0 for a vertex
        // in use, then its new index. With vertices 2, 5 and 9 in use, face (9, 2, 5) becomes (2,
        // 0, 1).
        std::fill(remap.begin(), remap.end(), kUnused);
        for (uint32_t f = 0; f < count; ++f) {
            remap[faces[f].a] = 0;
            remap[faces[f].b] = 0;
            remap[faces[f].c] = 0;
        }
        // Must run before the numbering below, which leaves 0 for the first used vertex alone.
        const uint32_t used = static_cast<uint32_t>(std::count(remap.begin(), remap.end(), 0u));
        if (!object->CreateVertices(used))
            return false;
        Geometry::Vertex* vertices = object->GetVertices();
        uint32_t next = 0;
        for (uint32_t v = 0; v < vertexCount; ++v) {
            if (remap[v] == kUnused)
                continue;
            const uint8_t* at = vertexBytes + uint64_t(v) * 12;
            vertices[next].position =
                QuarterTurn(Math::Point(ReadFloat(at), ReadFloat(at + 4), ReadFloat(at + 8)));
            remap[v] = next++;
        }
        for (uint32_t f = 0; f < count; ++f) {
            faces[f].a = remap[faces[f].a];
            faces[f].b = remap[faces[f].b];
            faces[f].c = remap[faces[f].c];
        }
        object->SetMatrix(placement);

        // Faces nearest the origin first.
        std::vector<float> distance(count);
        for (uint32_t f = 0; f < count; ++f) {
            const Math::Point c = (vertices[faces[f].a].position + vertices[faces[f].b].position +
                                   vertices[faces[f].c].position) *
                                  0.33333334f;
            distance[f] = c.x * c.x + c.y * c.y + c.z * c.z;
        }
        std::vector<uint32_t> sorted(count);
        std::iota(sorted.begin(), sorted.end(), 0u);
        std::sort(sorted.begin(), sorted.end(),
                  [&distance](uint32_t l, uint32_t r) { return distance[l] < distance[r]; });
        // Without memory for the copy the faces keep their order and no entry goes into
        // loadedFaceOrder, so the file's face map is left alone too.
        std::unique_ptr<Geometry::Face[]> copy(new (std::nothrow) Geometry::Face[count ? count : 1]);
        if (copy) {
            std::vector<uint32_t>& order = loadedFaceOrder[object];
            order.assign(count, 0);
            std::copy(faces, faces + count, copy.get());
            for (uint32_t position = 0; position < count; ++position) {
                // order maps the old position to the new one, the inverse of sorted: with sorted
                // {2, 0, 1}, old face 2 moves to 0, face 0 to 1 and face 1 to 2.
                order[sorted[position]] = position;
                faces[position] = copy[sorted[position]];
            }
        }
        object->CalculateNormals();
        object->UpdateBoundBox();
        object->CalculateAxes();
    }
    // The file's faces follow their objects' new face order.
    std::vector<const std::vector<uint32_t>*> orderOfKey(512, nullptr);
    // The table is indexed by key to spare a map lookup per face. The largest key is 256 + 255 =
    // 511, so 512 entries cover it.
    for (const auto& entry : objectOfKey) {
        const auto order = loadedFaceOrder.find(entry.second);
        if (order != loadedFaceOrder.end())
            orderOfKey[static_cast<size_t>(entry.first)] = &order->second;
    }
    for (uint32_t i = 0; i < faceCount; ++i) {
        // Dividing the type code by 256 gives the key back. A null entry means that the object's
        // faces were not reordered.
        const std::vector<uint32_t>* order = orderOfKey[static_cast<size_t>(faceObjectType[i] / 256)];
        if (order)
            faceIndexInObject[i] = (*order)[faceIndexInObject[i]];
    }
    step(5);
    // The face maps hold type codes rather than positions in the scene's list, so reordering that
    // list does not disturb them.
    scene.OrderObjectsByTypeCode();
    meshRead = true;
    return true;
}

} // namespace Studies
} // namespace Mivo
