/*
 * Converts a scene's implants and its Zebris recording to chunks of the study file and back.
 * Writing first compresses the meshes and adds up the exact payload length, which precedes the
 * payload, then writes the fields that the sum counted. Reading puts a StudyFileReader limited to
 * the chunk's length over the shared stream, fills a new object and attaches it to the scene only
 * after all of it has been read. A field added on one side must also be added on the other and to
 * the length sums.
 */
#include "studies/studyimplantchunks.h"

#include "geometry/geometry.h"
#include "geometry/scenepanels.h"
#include "implants/guidinglayer.h"
#include "implants/implant.h"
#include "implants/implantlayer.h"
#include "implants/implantsettings.h"
#include "studies/studyfilechunks.h"
#include "studies/studyfilereader.h"
#include "studies/studyfilewriter.h"
#include "utils/compression.h"
#include "utils/log.h"
#include "zebris/zebris.h"

#include <memory>
#include <new>
#include <set>
#include <string>
#include <vector>

namespace Mivo {
namespace Studies {
namespace ImplantChunks {

namespace Chunks = StudyFileChunks;
using Implants::GuidingLayer;
using Implants::Implant;
using Implants::ImplantLayer;
using Implants::ImplantSettings;

namespace {

// 1 + 4 + 16 * 8 + 3 * 4 = 145 bytes. The fixed lengths must follow the write calls byte for byte,
// or EndChunk finds a mismatch and the save fails.
constexpr uint32_t kImplantFixedLength = 145; // flag, colour, matrix, point
// Leading 1, mandibular 4, locked 1, tooth 4, colour 4, boneLevelOffset 8 and the layer count 4.
constexpr uint32_t kSettingsFixedLength = 26; // flags and values, colour, offset, count
// Slot, segment count and two vector counts of 4 bytes each, four doubles (offset,
// topSegmentAngle, rotation, outerRadius) and one flag: 16 + 32 + 1.
constexpr uint32_t kLayerFixedLength = 49;    // without the vectors, the sleeve and the mesh
constexpr uint32_t kGuidingLength = 5;        // sleeve value and flag
// 4 + 5 * 12 + 3 * 4 bytes. Reading also uses it to check a stated frame count against the bytes
// left.
constexpr uint32_t kFrameLength = 76;         // index, five points, three values
// 9 * 12 + 4 bytes; the 4-byte frame count of each record is added separately.
constexpr uint32_t kZebrisFixedLength = 112;  // nine points and the record count
// The layer kinds an implant derives from the others when it is built.
constexpr uint32_t kFirstDerivedKind = 3;
constexpr uint32_t kLastDerivedKind = 8;
// zlib cannot inflate one byte into more than about 1032; a larger stated size is damage.
constexpr uint64_t kMaxInflateRatio = 1032;

uint32_t W(const std::wstring& text)
{
    return StudyFileWriter::WStringSize(text);
}

// --- Writing. ---

// A stored layer with its compressed mesh, ready to be written.
struct StoredLayer
{
    uint32_t slot = 0;
    const ImplantLayer* layer = nullptr;
    std::vector<uint8_t> compressed;
};

// Fills stored.compressed from the layer's mesh. An empty mesh leaves it empty and succeeds; it is
// then written as two zero sizes.
bool CompressLayer(StoredLayer& stored)
{
    const std::vector<uint8_t>& raw = stored.layer->GetFileData();
    if (raw.empty())
        return true;
    // Both sizes are stored in 32 bits, so a mesh near 4 GiB is refused before its size is
    // narrowed.
    if (raw.size() > 0xFFFFFFFFull - 1024) {
        Utils::Log("Study::SaveImplant memory allocation error");
        return false;
    }
    const uint32_t size = static_cast<uint32_t>(raw.size());
    uint32_t capacity = size + Utils::GetCompressReserve(size);
    try {
        stored.compressed.resize(capacity);
    } catch (const std::bad_alloc&) {
        Utils::Log("Study::SaveImplant memory allocation error");
        return false;
    }
    if (!Utils::Compress(stored.compressed.data(), capacity, raw.data(), size)) {
        Utils::Log("Study::SaveImplant compression error");
        return false;
    }
    // Compress received the room available and left the size used in the same variable, so this
    // trims the vector to the bytes that go into the file.
    stored.compressed.resize(capacity);
    return true;
}

// Writes one IMPLANT chunk in the field order ImplantReader takes for version 9. A failed
// compression or a payload over 32 bits returns false before BeginChunk, so nothing is written and
// the writer's own Failed() does not show it; callers must heed the result.
bool WriteImplant(StudyFileWriter& out, const Implant& implant)
{
    const Implants::ImplantParameters& p = implant.parameters;
    const ImplantSettings* settings = implant.settings;
    static const ImplantSettings empty;
    // Without settings the default values are written, so the chunk keeps its full layout.
    const ImplantSettings& s = settings ? *settings : empty;

    // The layers that are stored: every slot with a layer that is not derived from the others.
    std::vector<StoredLayer> layers;
    uint64_t length = uint64_t(W(p.name)) + kImplantFixedLength + W(s.producer) + W(s.line) + W(s.name) +
                      kSettingsFixedLength;
    for (const auto& entry : s.GetLayers()) {
        if (!entry.second || entry.second->IsGenerated())
            continue;
        StoredLayer stored;
        stored.slot = entry.first;
        stored.layer = entry.second;
        if (!CompressLayer(stored))
            return false;
        const ImplantLayer& layer = *entry.second;
        // Must match the layer's write calls below. A layer outside the guiding slot with 3 radii,
        // 2 heights, a 4-character file name and 500 compressed bytes takes 49 + 40 + 0 + 20 + 8 +
        // 500 = 617; the 8 are the raw and compressed sizes.
        length += kLayerFixedLength + 8 * uint64_t(layer.radiusVector.size() + layer.heightVector.size()) +
                  (entry.first == ImplantSettings::kGuidingLayer ? kGuidingLength : 0) + W(layer.fileName) +
                  8 + stored.compressed.size();
        layers.push_back(std::move(stored));
    }
    if (length > 0xFFFFFFFFull)
        return false;

    out.BeginChunk(Chunks::IMPLANT, uint32_t(length));
    out.WriteWString(p.name);
    out.WriteFlag(p.visible);
    out.WriteColour(p.color);
    out.WriteMatrix(p.transform);
    out.WritePoint(implant.GetCurrentPoint());
    out.WriteFlag(p.leading);
    out.WriteI32(p.mandibular);
    out.WriteFlag(p.locked);
    out.WriteI32(p.tooth);
    // The settings' texts in the order producer, line, name.
    out.WriteWString(s.producer);
    out.WriteWString(s.line);
    out.WriteWString(s.name);
    out.WriteColour(s.colour);
    out.WriteDouble(s.boneLevelOffset);
    out.WriteU32(static_cast<uint32_t>(layers.size()));
    for (StoredLayer& stored : layers) {
        const ImplantLayer& layer = *stored.layer;
        out.WriteU32(stored.slot);
        out.WriteI32(layer.numberOfSegments);
        out.WriteDouble(layer.offset);
        out.WriteU32(static_cast<uint32_t>(layer.radiusVector.size()));
        for (double r : layer.radiusVector)
            out.WriteDouble(r);
        out.WriteU32(static_cast<uint32_t>(layer.heightVector.size()));
        for (double h : layer.heightVector)
            out.WriteDouble(h);
        out.WriteDouble(layer.topSegmentAngle);
        out.WriteDouble(layer.rotation);
        out.WriteFlag(layer.hasOuterRadius);
        out.WriteDouble(layer.outerRadius);
        // These fields depend on the slot, as in the length sum and the reader, and not on the
        // class: a layer of another class in this slot still writes a distance of 14.5 and a
        // cleared flag.
        if (stored.slot == ImplantSettings::kGuidingLayer) {
            auto* guiding = dynamic_cast<const GuidingLayer*>(&layer);
            out.WriteFloat(guiding ? guiding->cylinderDistance : 14.5f);
            out.WriteFlag(guiding && guiding->guidingType);
        }
        out.WriteWString(layer.fileName);
        out.WriteU32(static_cast<uint32_t>(layer.GetFileData().size()));
        out.WriteU32(static_cast<uint32_t>(stored.compressed.size()));
        out.WriteBytes(stored.compressed.data(), stored.compressed.size());
        std::vector<uint8_t>().swap(stored.compressed); // freed once written
    }
    return out.EndChunk();
}

// --- Reading. ---

// One IMPLANT chunk of version 1 to 9. Version 9 stops quietly where the payload ends.
class ImplantReader
{
public:
    // The reader passed in must be limited to the chunk's payload, because Ended() takes its
    // BytesLeft() as the end of the chunk.
    ImplantReader(StudyFileReader& in, uint32_t version) : in(in), version(version) {}

    // Returns false in every case so that a caller can return it directly. The same field can have
    // one label for version 9 and another for the older layouts.
    bool Fail(const char* field) const
    {
        if (version == 9)
            Utils::Log("Study::LoadChunkGEOMETRYOBJECT_SURGERY_SCALE read error(%s)", field);
        else
            Utils::Log("Study::LoadChunkIMPLANT read error(%s)", field);
        return false;
    }
    // Version 9 reads a field only while payload bytes remain.
    bool Ended() const { return version == 9 && in.BytesLeft() == 0; }

    // Fills an implant that already has settings, in file order. Producer, line and the settings'
    // colour are read from version 2 on, leading and mandibular from 4, locked from 5, tooth from
    // 8 and boneLevelOffset in 9. A field that is not read keeps the value the implant had. After
    // false the implant may be half filled and must be discarded.
    bool Read(Implant& implant)
    {
        Implants::ImplantParameters& p = implant.parameters;
        ImplantSettings& s = *implant.settings;
        if (Ended())
            return true;
        if (!in.ReadWString(p.name))
            return Fail("1");
        if (Ended())
            return true;
        uint8_t byte = 0;
        if (!in.ReadU8(byte))
            return Fail("2");
        // A byte of 2 counts as set in version 9 and as clear in the older ones; leading and
        // locked below follow the same split.
        p.visible = version == 9 ? byte != 0 : byte == 1;
        if (Ended())
            return true;
        uint32_t packed = 0;
        if (!in.ReadU32(packed))
            return Fail("3");
        p.color.SetColorFromRGB(packed);
        if (Ended())
            return true;
        if (!in.ReadMatrix(p.transform))
            return Fail("4");
        // Starts from the current point and leaves the loop instead of returning, so a version 9
        // payload that ends after x still stores x and keeps the current y and z.
        Math::Point centre = implant.GetCurrentPoint();
        const char* centreFields[] = {"5", "6", "7"};
        float* coordinates[] = {&centre.x, &centre.y, &centre.z};
        for (int i = 0; i < 3; ++i) {
            if (Ended())
                break;
            if (!in.ReadFloat(*coordinates[i]))
                return Fail(centreFields[i]);
        }
        implant.SetCurrentPoint(centre);
        if (version >= 4) {
            if (Ended())
                return true;
            if (!in.ReadU8(byte))
                return Fail(version == 9 ? "8" : "2");
            p.leading = version == 9 ? byte != 0 : byte == 1;
            if (Ended())
                return true;
            if (!in.ReadI32(p.mandibular))
                return Fail(version == 9 ? "9" : "7a");
        }
        if (version >= 5) {
            if (Ended())
                return true;
            if (!in.ReadU8(byte))
                return Fail(version == 9 ? "10" : "7b");
            p.locked = version == 9 ? byte != 0 : byte == 1;
        }
        if (version >= 8) {
            if (Ended())
                return true;
            if (!in.ReadI32(p.tooth))
                return Fail(version == 9 ? "11" : "7c");
        }
        if (version >= 2) {
            if (Ended())
                return true;
            if (!in.ReadWString(s.producer))
                return Fail(version == 9 ? "13" : "8a");
            if (Ended())
                return true;
            if (!in.ReadWString(s.line))
                return Fail(version == 9 ? "14" : "8b");
        }
        if (Ended())
            return true;
        if (!in.ReadWString(s.name))
            return Fail(version == 9 ? "15" : "8c");
        if (version >= 2) {
            if (Ended())
                return true;
            if (!in.ReadU32(packed))
                return Fail(version == 9 ? "16" : "8d");
            s.colour.SetColorFromRGB(packed);
            // Set here whatever alpha the packed value carried.
            s.colour.alpha = 1.0f;
        }
        if (version == 9) {
            if (Ended())
                return true;
            if (!in.ReadDouble(s.boneLevelOffset))
                return Fail("17");
        }
        if (Ended())
            return true;
        uint32_t count = 0;
        if (!in.ReadU32(count))
            return Fail(version == 9 ? "18" : "9");
        // Nothing is allocated from count. When a damaged count outlasts the payload, older
        // versions fail at the next layer's kind and version 9 ends with the layers it has.
        for (uint32_t i = 0; i < count; ++i) {
            if (Ended())
                return true;
            if (!ReadLayer(s))
                return false;
        }
        return true;
    }

private:
    // Reads a u32 count, then that many doubles. The count is checked before the vector grows:
    // 1000 values with 7999 bytes left are refused at once. The product is taken in 64 bits, as
    // 0x20000000 * 8 would wrap to 0 in 32.
    bool ReadDoubles(std::vector<double>& values, const char* countField, const char* valueField)
    {
        uint32_t n = 0;
        if (!in.ReadU32(n))
            return Fail(countField);
        if (uint64_t(n) * 8 > in.BytesLeft())
            return Fail(valueField);
        values.assign(n, 0.0);
        for (double& value : values)
            if (!in.ReadDouble(value))
                return Fail(valueField);
        return true;
    }

    // Reads one layer into the settings' layer of that kind, or into a new one when there is none.
    // It has no quiet end: a missing field inside a layer fails in version 9 too.
    bool ReadLayer(ImplantSettings& s)
    {
        const bool v9 = version == 9;
        uint32_t type = 0;
        if (!in.ReadU32(type))
            return Fail(v9 ? "19" : "10");
        ImplantLayer* layer = s.GetLayer(type);
        // Owns a new layer until all its fields are in, so an early return frees it; the settings
        // receive it at the end.
        std::unique_ptr<ImplantLayer> made;
        if (!layer) {
            Utils::Log("Study::LoadChunkIMPLANT read error(10a): unknown layer %u", type);
            made.reset(type == ImplantSettings::kGuidingLayer ? new GuidingLayer : new ImplantLayer);
            layer = made.get();
        }
        if (!in.ReadI32(layer->numberOfSegments))
            return Fail(v9 ? "20" : "11");
        if (!in.ReadDouble(layer->offset))
            return Fail(v9 ? "21" : "12");
        if (!ReadDoubles(layer->radiusVector, v9 ? "22" : "13", v9 ? "23" : "14"))
            return false;
        if (!ReadDoubles(layer->heightVector, v9 ? "24" : "15", v9 ? "25" : "16"))
            return false;
        if (version >= 6) {
            if (!in.ReadDouble(layer->topSegmentAngle))
                return Fail(v9 ? "26" : "16a");
            if (!in.ReadDouble(layer->rotation))
                return Fail(v9 ? "27" : "16b");
        }
        if (version >= 7) {
            uint8_t flag = 0;
            if (!in.ReadU8(flag))
                return Fail(v9 ? "28" : "16c");
            double value = 0.0;
            if (!in.ReadDouble(value))
                return Fail(v9 ? "29" : "16d");
            layer->hasOuterRadius = flag == 1;
            // The eight bytes are read even when the flag is clear, to keep the position, and
            // their value is then ignored. Both members are set before flag is reused for the
            // guiding layer.
            layer->outerRadius = flag == 1 ? value : 0.0;
            if (type == ImplantSettings::kGuidingLayer) {
                float distance = 0.0f;
                if (!in.ReadFloat(distance))
                    return Fail(v9 ? "30" : "16e");
                if (!in.ReadU8(flag))
                    return Fail(v9 ? "31" : "16f");
                // The kind alone decides that the bytes are consumed; the cast only decides
                // whether the layer can hold the values.
                if (auto* guiding = dynamic_cast<GuidingLayer*>(layer)) {
                    guiding->cylinderDistance = distance;
                    guiding->guidingType = v9 ? flag != 0 : flag == 1;
                }
            }
        }
        if (version >= 3) {
            if (!in.ReadWString(layer->fileName))
                return Fail(v9 ? "32" : "1");
            uint32_t raw = 0, packed = 0;
            if (!in.ReadU32(raw))
                return Fail(v9 ? "33" : "17");
            if (!in.ReadU32(packed))
                return Fail(v9 ? "34" : "19");
            if (raw != 0) {
                // Both sizes are checked before allocating: the packed bytes must lie within the
                // chunk, and 100 of them may claim at most 100 * 1032 + 64 = 103264 raw bytes.
                if (packed > in.BytesLeft() || uint64_t(raw) > uint64_t(packed) * kMaxInflateRatio + 64)
                    return Fail(v9 ? "36" : "20");
                std::vector<uint8_t> compressed, inflated;
                try {
                    compressed.resize(packed);
                    inflated.resize(raw);
                } catch (const std::bad_alloc&) {
                    Utils::Log("Study::LoadChunkIMPLANT memory error during read mesh");
                    return Fail(v9 ? "35" : "20");
                }
                if (packed && !in.ReadBytes(compressed.data(), packed))
                    return Fail(v9 ? "36" : "20");
                // Passes in the room available and comes back as the size produced. A mesh that
                // inflates to fewer bytes than stated is refused instead of being kept with a tail
                // of zeros.
                uint32_t produced = raw;
                if (!Utils::Uncompress(inflated.data(), produced, compressed.data(), packed) ||
                    produced != raw) {
                    Utils::Log("Study::LoadChunkIMPLANT uncompress error");
                    return Fail(v9 ? "37" : "20");
                }
                layer->SetFileData(std::move(inflated));
            } else {
                // Drops any mesh the layer already had, so that a mesh stored as empty reads back
                // as empty.
                layer->SetFileData({});
            }
        }
        if (made)
            s.SetLayer(type, made.release());
        // Reached only when the whole layer was read. ReadImplant uses this set to find the kinds
        // the chunk did not list.
        read.insert(type);
        return true;
    }

public:
    // The layer kinds the chunk stored.
    std::set<uint32_t> read;

private:
    StudyFileReader& in;
    uint32_t version;
};

} // namespace

// Reads one implant chunk at the stream's position and appends the implant to the scene. On
// failure the implant is freed and not added, and the stream may stand inside the chunk.
bool ReadImplant(Geometry::Geometry* scene, StudyFileReader& in, uint32_t id, uint32_t length)
{
    if (!scene) {
        Utils::Log("Study::LoadChunkIMPLANT geometry not found");
        return false;
    }
    if (length > in.BytesLeft()) {
        Utils::Log("Study::LoadChunkIMPLANT read error(1)");
        return false;
    }
    std::unique_ptr<Implant> implant(new (std::nothrow) Implant(scene));
    if (!implant || !implant->settings) {
        Utils::Log("Study::LoadChunkIMPLANT memory error (0)");
        return false;
    }
    // IMPLANT_OLD_FIRST gives version 1 and IMPLANT_OLD_FIRST + 8 gives version 9. The id must not
    // be lower than IMPLANT_OLD_FIRST, or the unsigned difference wraps.
    const uint32_t version = id - Chunks::IMPLANT_OLD_FIRST + 1;
    // Shares the stream but keeps its own counters, so in.BytesLeft() does not go down with what
    // is read here.
    StudyFileReader chunk(in.Stream(), length);
    ImplantReader reader(chunk, version);
    if (!reader.Read(*implant))
        return false;
    // Every layer that is not derived is stored, so a kind the chunk does not list was
    // either absent or derived when the implant was saved. The derived kinds (insert,
    // sleeves, safety zone, drill channel) stay, marked as derived, so that the build makes
    // them again and they stay out of the file; other unlisted kinds go.
    std::vector<uint32_t> unlisted;
    for (const auto& entry : implant->settings->GetLayers()) {
        if (reader.read.count(entry.first))
            continue;
        if (entry.first >= kFirstDerivedKind && entry.first <= kLastDerivedKind)
            entry.second->MarkGenerated();
        else
            unlisted.push_back(entry.first);
    }
    // Removed in a second pass, because taking entries out inside the loop above would disturb its
    // iteration.
    for (uint32_t kind : unlisted)
        implant->settings->RemoveLayer(kind);
    // What a newer writer added after the fields known here is passed over.
    if (version == 9 && !chunk.SkipRestOf(length))
        return false;
    // The build places the reference point at the meshes' centre; the stored one is kept.
    const Math::Point storedPoint = implant->GetCurrentPoint();
    if (!implant->Build()) {
        Utils::Log("Study::LoadChunkIMPLANT Generate() implant error");
        return false;
    }
    implant->SetCurrentPoint(storedPoint);
    // Asked before release() below empties the pointer and leaves the implant to the scene's list.
    const bool visible = implant->IsVisible();
    scene->implants.push_back(implant.release());
    // A study that holds implants shows them as the implants panel would.
    scene->Panels().SetImplantsPanelShown(true);
    // The new implant is last: with three in the scene its index is 2. A later visible implant
    // takes the selection over, so after several chunks the last visible one is selected.
    if (visible)
        scene->GetParameters().selectedImplant = static_cast<int32_t>(scene->implants.size()) - 1;
    return true;
}

// Fills a new recording and puts it in place at the very end, so after a failed read the scene
// keeps the recording it had.
bool ReadZebrisData(Geometry::Geometry* scene, StudyFileReader& in, uint32_t length)
{
    if (!scene || length > in.BytesLeft()) {
        Utils::Log("Study::LoadZerbisData read error( QString )");
        return false;
    }
    StudyFileReader chunk(in.Stream(), length);
    std::unique_ptr<Zebris::Zebris> recording(new (std::nothrow) Zebris::Zebris);
    if (!recording)
        return false;
    for (std::wstring& text : recording->headers) {
        if (!chunk.ReadWString(text)) {
            Utils::Log("Study::LoadZerbisData read error( QString )");
            return false;
        }
    }
    // The left, right and static points, then the infraorbital point and the five after it.
    static const int stored[] = {0, 1, 2, 5, 6, 7, 8, 9, 10};
    for (int index : stored) {
        if (!chunk.ReadPoint(recording->referencePoints[index])) {
            Utils::Log("Study::LoadZerbisData read error( Point )");
            return false;
        }
    }
    uint32_t records = 0;
    // A record holds at least its own 4-byte frame count, which bounds the number of records
    // before memory is reserved for them.
    if (!chunk.ReadU32(records) || uint64_t(records) * 4 > chunk.BytesLeft()) {
        Utils::Log("Study::LoadZerbisData read error( Records )");
        return false;
    }
    recording->records.reserve(records);
    for (uint32_t r = 0; r < records; ++r) {
        uint32_t frames = 0;
        // The same bound with whole frames: 100 frames need 7600 bytes, checked before the vector
        // is made.
        if (!chunk.ReadU32(frames) || uint64_t(frames) * kFrameLength > chunk.BytesLeft()) {
            Utils::Log("Study::LoadZerbisData read error( Frames )");
            return false;
        }
        std::vector<Zebris::ZebrisFrame> record(frames);
        for (Zebris::ZebrisFrame& frame : record) {
            // Once a read fails, ok ends both loops, so one check below covers all nine reads of
            // the frame.
            bool ok = chunk.ReadI32(frame.index);
            for (int i = 0; i < 5 && ok; ++i)
                ok = chunk.ReadPoint(frame.points[i]);
            for (int i = 0; i < 3 && ok; ++i)
                ok = chunk.ReadFloat(frame.values[i]);
            if (!ok) {
                Utils::Log("Study::LoadZerbisData read error( Frame )");
                return false;
            }
        }
        recording->records.push_back(std::move(record));
    }
    // Deleting null does nothing, so a first recording needs no special case. The indices below
    // return to zero because the old ones could lie past the end of the new recording.
    delete scene->zebrisData;
    scene->zebrisData = recording.release();
    scene->GetParameters().zebrisRecordIndex = 0;
    scene->GetParameters().zebrisFrameIndex = 0;
    return true;
}

// Writes one chunk per implant in scene order, passes over null entries and stops at the first
// failure. A scene without implants writes nothing and succeeds.
bool WriteImplants(StudyFileWriter& out, const Geometry::Geometry& scene)
{
    for (const Implant* implant : scene.implants)
        if (implant && !WriteImplant(out, *implant))
            return false;
    return true;
}

// A scene without a recording gets no chunk, which counts as success.
bool WriteZebrisData(StudyFileWriter& out, const Geometry::Geometry& scene)
{
    const Zebris::Zebris* recording = scene.zebrisData;
    if (!recording)
        return true;
    // Two records of 10 and 5 frames give 112 + 2 * 4 + 15 * 76 = 1260 bytes, to which each header
    // text adds 4 bytes for its count and 4 per code point.
    uint64_t length = kZebrisFixedLength + 4 * uint64_t(recording->records.size());
    for (const std::wstring& text : recording->headers)
        length += W(text);
    for (const auto& record : recording->records)
        length += kFrameLength * uint64_t(record.size());
    // The sum is kept in 64 bits so that this test sees the true size before the cast; no byte of
    // the chunk is out yet.
    if (length > 0xFFFFFFFFull)
        return false;
    out.BeginChunk(Chunks::ZEBRIS_DATA, uint32_t(length));
    for (const std::wstring& text : recording->headers)
        out.WriteWString(text);
    static const int stored[] = {0, 1, 2, 5, 6, 7, 8, 9, 10};
    for (int index : stored)
        out.WritePoint(recording->referencePoints[index]);
    out.WriteU32(static_cast<uint32_t>(recording->records.size()));
    for (const auto& record : recording->records) {
        out.WriteU32(static_cast<uint32_t>(record.size()));
        // The order index, points, values is the one ReadZebrisData expects, and together they
        // fill kFrameLength.
        for (const Zebris::ZebrisFrame& frame : record) {
            out.WriteI32(frame.index);
            for (int i = 0; i < 5; ++i)
                out.WritePoint(frame.points[i]);
            for (int i = 0; i < 3; ++i)
                out.WriteFloat(frame.values[i]);
        }
    }
    return out.EndChunk();
}

} // namespace ImplantChunks
} // namespace Studies
} // namespace Mivo
