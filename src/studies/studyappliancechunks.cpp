/*
 * Stores a scene's aligner tables, arch curves, set-up lengths, attachment types and picture
 * points as chunks of the study file, and reads most of them back. A writer works out the payload
 * length first, because BeginChunk needs it before the first value, so the length sum and the
 * write sequence have to change together. The readers are Study methods that fill the scene in
 * currentGeometry, which therefore has to be set, with its objects in place, before the chunk
 * arrives. LoadApplianceOrSideChunk picks the reader by chunk id, and IsApplianceOrSideChunk names
 * the ids it is meant for.
 */
#include "studies/studyappliancechunks.h"

#include "arches/alignersdata.h"
#include "arches/archcurve.h"
#include "arches/architems.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjecttypes.h"
#include "images/internalimage.h"
#include "studies/study.h"
#include "studies/studybracketchunks.h"
#include "studies/studyfilechunks.h"
#include "studies/studyfilereader.h"
#include "studies/studyfilewriter.h"
#include "utils/log.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace Mivo {
namespace Studies {

namespace Chunks = StudyFileChunks;
using Geometry::GeometryObject;

namespace {

// The fixed part is the 4-byte point count plus sixteen tooth entries of three floats: 4 + 16 * 12
// = 196.
constexpr uint32_t kArchCurveFixedLength = 196; // + 12 per curve point
// Eight 32-bit values. LoadBeforeSetupLengths also compares the declared length with this to
// recognise the eight-value form under the other id.
constexpr uint32_t kBeforeSetupLengthsLength = 32;
constexpr uint32_t kBeforeSetupLengthsShort = 24;
constexpr uint32_t kAlignersParametersLength = 12;
// The least a position entry can take. The reader multiplies a stored count by it and refuses the
// chunk when the product exceeds the bytes left, so a damaged count does not start a long loop.
constexpr uint64_t kNamedEntryMinimum = 8; // id + the count of an empty name
// One step of a tooth: the 4-byte step number, then its matrix. Writer and reader both count with
// this size.
constexpr uint64_t kMatrixEntrySize = 4 + Chunks::kMatrixSize;
constexpr uint64_t kDistanceEntrySize = 12; // left, right, distance

// A reader of the chunk's own bytes: nothing it reads can run past the declared length.
uint64_t Bounded(std::istream& stream, uint32_t length)
{
    // When the stream ends early the smaller number wins: a declared length of 100 with 60 bytes
    // left gives 60. The count checks of the readers then compare with what can really be read.
    return std::min<uint64_t>(length, StreamBytesLeft(stream));
}

// The upper (first) or lower (second) aligner positions: id and name, ascending id.
void WritePositions(StudyFileWriter& out, const std::map<uint32_t, std::wstring>& positions)
{
    // The count goes first, since the reader needs it to know where the second table begins.
    out.WriteU32(static_cast<uint32_t>(positions.size()));
    for (const auto& entry : positions) {
        out.WriteU32(entry.first);
        out.WriteWString(entry.second);
    }
}

// Has to mirror WritePositions byte for byte: 4 for the count, then 4 for the id plus the stored
// string per entry. An empty table still takes 4 bytes.
uint64_t PositionsSize(const std::map<uint32_t, std::wstring>& positions)
{
    uint64_t size = 4;
    for (const auto& entry : positions)
        size += 4 + StudyFileWriter::WStringSize(entry.second);
    return size;
}

// The teeth that carry aligner matrices: teeth, not attachments, in object order.
std::vector<const GeometryObject*> AlignerTeeth(const Geometry::Geometry& scene)
{
    std::vector<const GeometryObject*> teeth;
    for (const GeometryObject* object : scene.GetGeometryObjects()) {
        if (object && Geometry::GeometryObjectTypes::IsToothOrAttachment(object->GetType()) &&
            !ApplianceChunks::IsStoredAttachment(*object))
            teeth.push_back(object);
    }
    return teeth;
}

// Both distance chunks share this layout: the row count, then per row its size, its number and 12
// bytes per pair. Two rows with three and no distances take 4 + (8 + 36) + 8 = 56 bytes.
bool WriteDistanceTable(StudyFileWriter& out, uint32_t id, const std::vector<Arches::ToothDistanceRow>& rows)
{
    uint64_t length = 4;
    for (const Arches::ToothDistanceRow& row : rows)
        length += 8 + kDistanceEntrySize * row.distances.size();
    // The chunk length is a 32-bit field, hence the 64-bit sum. A table that does not fit is
    // refused before BeginChunk, so no part of the chunk is written.
    if (length > 0xFFFFFFFFull)
        return false;
    out.BeginChunk(id, static_cast<uint32_t>(length));
    out.WriteU32(static_cast<uint32_t>(rows.size()));
    for (const Arches::ToothDistanceRow& row : rows) {
        // The size comes before the row number, and ReadDistanceTable expects them in this order.
        out.WriteU32(static_cast<uint32_t>(row.distances.size()));
        out.WriteI32(row.rowNumber);
        for (const auto& entry : row.distances) { // a std::map: ascending pairs
            out.WriteU32(entry.first.first);
            out.WriteU32(entry.first.second);
            out.WriteFloat(entry.second);
        }
    }
    return out.EndChunk();
}

// Reads one distance table into rows (emptied first).
bool ReadDistanceTable(std::istream& stream, uint32_t length, std::vector<Arches::ToothDistanceRow>& rows,
                       const char* name)
{
    StudyFileReader in(stream, Bounded(stream, length));
    auto fail = [name](const char* what) {
        Utils::Log("Study::LoadChunk%s read error(%s)", name, what);
        return false;
    };
    uint32_t count = 0;
    // A row takes at least 8 bytes, its size and its number, which limits a believable count. The
    // product is formed in 64 bits because a count of 0x20000000 times 8 would wrap to 0 in 32
    // bits and pass.
    if (!in.ReadU32(count) || uint64_t(count) * 8 > in.BytesLeft())
        return fail("1");
    // Emptied only once the count is accepted, so a failure there leaves the old rows. A later
    // failure leaves the rows that were read whole, since a row is added after its last distance.
    rows.clear();
    for (uint32_t r = 0; r < count; ++r) {
        uint32_t size = 0;
        Arches::ToothDistanceRow row;
        if (!in.ReadU32(size) || uint64_t(size) * kDistanceEntrySize > in.BytesLeft())
            return fail("2 - rowSize");
        if (!in.ReadI32(row.rowNumber))
            return fail("3 - rowNumber");
        for (uint32_t i = 0; i < size; ++i) {
            uint32_t left = 0, right = 0;
            float distance = 0.0f;
            if (!in.ReadU32(left))
                return fail("4 - leftObject");
            if (!in.ReadU32(right))
                return fail("4 - rightObject");
            if (!in.ReadFloat(distance))
                return fail("4 - distance");
            // A pair that occurs twice in a row keeps the later distance.
            row.distances[std::make_pair(left, right)] = distance;
        }
        rows.push_back(std::move(row));
    }
    return true;
}

} // namespace

// ---------------------------------------------------------------------------------------
// Writers.

namespace ApplianceChunks {

// Counts an object as an attachment when it says so itself, or when its type code is negative and
// within the tooth-or-attachment codes. WriteAlignersMatrices leaves these objects out and
// WriteAttachmentTypes takes just these, so no object lands in both chunks.
bool IsStoredAttachment(const GeometryObject& object)
{
    const int32_t code = object.GetType();
    return object.IsAttachment() || (code < 0 && Geometry::GeometryObjectTypes::IsToothOrAttachment(code));
}

// The length is a constant while the loop runs over the whole array, so the two agree only as long
// as beforeSetupLengths holds eight values.
bool WriteBeforeSetupLengths(StudyFileWriter& out, const Geometry::Geometry& scene)
{
    out.BeginChunk(Chunks::BEFORE_SETUP_LENGTHS, kBeforeSetupLengthsLength);
    for (uint32_t value : Arches::ItemsOf(scene).alignersData.beforeSetupLengths)
        out.WriteU32(value);
    return out.EndChunk();
}

bool WriteArchCurves(StudyFileWriter& out, const Geometry::Geometry& scene)
{
    // Stands in for a missing record, so that both curve chunks are written even for a scene
    // without curves; the points are then none and the tooth entries are those of a new ArchCurve.
    static const Arches::ArchCurve empty(nullptr, 0, 0);
    const std::pair<uint32_t, const Arches::ArchCurve*> curves[2] = {
        {Chunks::ARCH_CURVE_B, scene.lowerArchRecord}, {Chunks::ARCH_CURVE_A, scene.upperArchRecord}};
    for (const auto& entry : curves) {
        const Arches::ArchCurve& curve = entry.second ? *entry.second : empty;
        // A curve of ten points gives 196 + 12 * 10 = 316 bytes.
        const uint64_t length = kArchCurveFixedLength + Chunks::kPointSize * uint64_t(curve.m_vPoints.size());
        if (length > 0xFFFFFFFFull)
            return false;
        out.BeginChunk(entry.first, static_cast<uint32_t>(length));
        out.WriteU32(static_cast<uint32_t>(curve.m_vPoints.size()));
        for (const Math::Point& point : curve.m_vPoints)
            out.WritePoint(point);
        // The sixteen tooth entries, each as first stripping, space, second stripping.
        for (const Arches::ArchToothParameters::Entry& e : curve.m_Parameters.m_aEntries) {
            out.WriteFloat(e.fStripping1);
            out.WriteFloat(e.fSpace);
            out.WriteFloat(e.fStripping2);
        }
        if (!out.EndChunk())
            return false;
    }
    return true;
}

// Writes the upper and lower positions, the step pairs, then the matrices of the teeth. With
// everything empty the payload is 4 + 4 + 8 = 16 bytes, which is longer than the 4, 8 and 12 byte
// forms at which the reader stops early.
bool WriteAlignersMatrices(StudyFileWriter& out, const Geometry::Geometry& scene)
{
    const Arches::AlignersData& data = Arches::ItemsOf(scene).alignersData;
    // Collected once and used for the length as well as the payload, so the tooth count, the sizes
    // and the data describe the same list.
    const std::vector<const GeometryObject*> teeth = AlignerTeeth(scene);
    // The pair count and the tooth count make the "+ 1".
    uint64_t length = PositionsSize(data.upperPositions) + PositionsSize(data.lowerPositions) +
                      8 * (uint64_t(data.steps.size()) + 1);
    for (const GeometryObject* tooth : teeth)
        length += 8 + kMatrixEntrySize * tooth->GetParameters().stepMatrices.size();
    if (length > 0xFFFFFFFFull)
        return false;
    out.BeginChunk(Chunks::GEOMETRYOBJECT_ALIGNERSMATRICES, static_cast<uint32_t>(length));
    WritePositions(out, data.upperPositions);
    WritePositions(out, data.lowerPositions);
    out.WriteU32(static_cast<uint32_t>(data.steps.size()));
    for (const auto& step : data.steps) {
        out.WriteU32(step.first);
        out.WriteU32(step.second);
    }
    out.WriteU32(static_cast<uint32_t>(teeth.size()));
    for (const GeometryObject* tooth : teeth) {
        const std::map<int32_t, Math::Matrix>& matrices = tooth->GetParameters().stepMatrices;
        // A tooth is identified by its type code alone, and the reader looks the object up in the
        // scene by that code.
        out.WriteI32(tooth->GetType());
        out.WriteU32(static_cast<uint32_t>(matrices.size()));
        for (const auto& entry : matrices) {
            // The signed step key is stored as its unsigned bit pattern and cast back on reading,
            // so -1 travels as 0xFFFFFFFF and returns as -1.
            out.WriteU32(static_cast<uint32_t>(entry.first));
            out.WriteMatrix(entry.second);
        }
    }
    return out.EndChunk();
}

bool WriteAlignersDistances(StudyFileWriter& out, const Geometry::Geometry& scene)
{
    return WriteDistanceTable(out, Chunks::GEOMETRYOBJECT_ALIGNERS_DISTANCES,
                              Arches::ItemsOf(scene).alignersData.alignerDistances);
}

bool WriteSetupDistances(StudyFileWriter& out, const Geometry::Geometry& scene)
{
    return WriteDistanceTable(out, Chunks::GEOMETRYOBJECT_SETUP_DISTANCES,
                              Arches::ItemsOf(scene).alignersData.setupDistances);
}

// Stores the type code and kind of the stored attachments in object order. Three attachments give
// 4 + 3 * 8 = 28 bytes.
bool WriteAttachmentTypes(StudyFileWriter& out, const Geometry::Geometry& scene)
{
    std::vector<const GeometryObject*> attachments;
    for (const GeometryObject* object : scene.GetGeometryObjects())
        if (object && IsStoredAttachment(*object))
            attachments.push_back(object);
    out.BeginChunk(Chunks::ATTACHMENT_TYPES, 4 + 8 * static_cast<uint32_t>(attachments.size()));
    out.WriteU32(static_cast<uint32_t>(attachments.size()));
    for (const GeometryObject* object : attachments) {
        out.WriteI32(object->GetType());
        out.WriteI32(object->GetParameters().attachmentKind);
    }
    return out.EndChunk();
}

bool WriteDsdAdditionalAttachments(StudyFileWriter& out, const Geometry::Geometry& scene)
{
    const Geometry::GeometryParameters& p = scene.GetParameters();
    std::vector<const Images::InternalImage*> pictures;
    // The fixed part: four one-byte flags, seven 4-byte values and the 4-byte picture count make 4
    // + 28 + 4 = 36.
    uint64_t length = 36;
    for (const Images::InternalImage* picture : scene.internalImages) {
        // Pictures without points are left out entirely, so the stored count is that of the listed
        // pictures, not of the scene's pictures.
        if (!picture || picture->GetPoints().empty())
            continue;
        pictures.push_back(picture);
        // Number and point count take 8 bytes, and a point takes two floats: a picture with five
        // points adds 8 + 40 = 48.
        length += 8 + 8 * uint64_t(picture->GetPoints().size());
    }
    if (length > 0xFFFFFFFFull)
        return false;
    out.BeginChunk(Chunks::DSD_ADDITIONAL_ATTACHMENTS, static_cast<uint32_t>(length));
    out.WriteFlag(p.displayFlags[3]);
    out.WriteFlag(p.displayFlags[4]);
    // The seven smile-design values: the ones that follow the X-ray index in the scene.
    out.WriteI32(p.secondPictureIndex);
    for (int32_t value : p.pictureValues1)
        out.WriteI32(value);
    out.WriteFloat(p.pictureScale1);
    out.WriteI32(p.pictureCount);
    out.WriteU32(static_cast<uint32_t>(pictures.size()));
    for (const Images::InternalImage* picture : pictures) {
        // Pictures are named by their study-wide number.
        out.WriteI32(picture->number);
        out.WriteU32(static_cast<uint32_t>(picture->GetPoints().size()));
        for (const QPointF& point : picture->GetPoints()) {
            // Narrowed to float because the length above counts 4 bytes per coordinate.
            out.WriteFloat(static_cast<float>(point.x()));
            out.WriteFloat(static_cast<float>(point.y()));
        }
    }
    // These two flags follow the picture list, yet they belong to the fixed 36 bytes. A reader
    // reaches them only after walking through the pictures.
    out.WriteFlag(p.displayFlags[5]);
    out.WriteFlag(p.tiltFlag);
    return out.EndChunk();
}

bool WriteAlignersParameters(StudyFileWriter& out, const Geometry::Geometry& scene)
{
    // Twelve bytes for three floats; the constant has to change with the size of the parameters
    // array that the loop runs over.
    out.BeginChunk(Chunks::ALIGNERS_PARAMETERS, kAlignersParametersLength);
    for (float value : Arches::ItemsOf(scene).alignersData.parameters)
        out.WriteFloat(value);
    return out.EndChunk();
}

} // namespace ApplianceChunks

// ---------------------------------------------------------------------------------------
// Readers.

bool Study::LoadArchCurve(Arches::ArchCurve* curve, std::istream& stream, uint32_t length)
{
    StudyFileReader in(stream, Bounded(stream, length));
    // The dispatcher passes null when no scene is current or the scene has no record for this
    // arch. The chunk is then passed over, so that the next one is read in step.
    if (!curve)
        return in.Skip(length);
    auto fail = [](int n) {
        Utils::Log("Study::LoadArchCurve read error(%d)", n);
        return false;
    };
    // Tolerant of short chunks: a value is read only while the chunk has bytes left.
    uint64_t remaining = length;
    // Stops at zero instead of subtracting blindly, since the unsigned remainder would otherwise
    // wrap to a huge number for a chunk with fewer than 4 bytes left.
    const auto take = [&remaining]() { remaining = remaining > 4 ? remaining - 4 : 0; };
    uint32_t count = 0;
    if (remaining != 0) {
        if (!in.ReadU32(count))
            return fail(1);
        take();
    }
    // Points are appended only as far as the chunk holds them.
    for (uint32_t i = 0; i < count && remaining != 0; ++i) {
        // Coordinates the chunk no longer holds stay 0. A 20-byte chunk with count 3 has 16 bytes
        // after the count: one whole point, then a second with just its x, stored as (x, 0, 0);
        // the third is not started.
        float values[3] = {0.0f, 0.0f, 0.0f};
        for (int v = 0; v < 3 && remaining != 0; ++v) {
            if (!in.ReadFloat(values[v]))
                return fail(2 + v);
            take();
        }
        curve->m_vPoints.emplace_back(values[0], values[1], values[2]);
    }
    // The sixteen tooth entries, stored as first stripping, space, second stripping; what
    // the chunk does not hold stays.
    for (int e = 0; e < Arches::ArchToothParameters::kEntryCount; ++e) {
        Arches::ArchToothParameters::Entry& entry = curve->m_Parameters.m_aEntries[e];
        float* targets[3] = {&entry.fStripping1, &entry.fSpace, &entry.fStripping2};
        for (int v = 0; v < 3 && remaining != 0; ++v) {
            // The logged number tells which half of the entries and which value failed: entries 0
            // to 7 give 5 to 7, entries 8 to 15 give 8 to 10. Entry 9 with its space unread gives
            // 5 + 3 + 1 = 9.
            if (!in.ReadFloat(*targets[v]))
                return fail(5 + 3 * (e / 8) + v);
            take();
        }
    }
    // The rest of a longer chunk is passed over; a declared length that runs past the end of
    // the file is a cut-off file and fails.
    if (remaining != 0 && !in.Skip(remaining))
        return fail(1);
    return true;
}

bool Study::LoadBeforeSetupLengths(std::istream& stream, uint32_t length, uint32_t id)
{
    StudyFileReader in(stream, Bounded(stream, length));
    // Without a scene the chunk is passed over, so that the next one is read in step.
    Geometry::Geometry* geometry = currentGeometry.get();
    if (!geometry)
        return in.Skip(length);
    // The id BEFORE_SETUP_LENGTHS means eight values whatever the length says. The other id means
    // six, unless its length is exactly 32: with 24 bytes it reads six, with 32 it reads eight.
    const int count = (id == Chunks::BEFORE_SETUP_LENGTHS || length == kBeforeSetupLengthsLength) ? 8 : 6;
    // Gathered here first, so a read that fails halfway leaves the scene's lengths as they were.
    uint32_t values[8];
    for (int i = 0; i < count; ++i) {
        if (!in.ReadU32(values[i])) {
            Utils::Log("Study::LoadBeforeSetupLengths read error(%d)", i + 1);
            return false;
        }
    }
    // With the six-value form the last two lengths of the scene keep their present values.
    std::copy(values, values + count, Arches::ItemsOf(geometry).alignersData.beforeSetupLengths);
    const uint32_t read = 4 * static_cast<uint32_t>(count);
    // Bytes beyond the known values are stepped over: a length of 40 with eight values read leaves
    // 8 to skip.
    if (length > read && !in.Skip(length - read)) {
        Utils::Log("Study::LoadBeforeSetupLengths read error(%d)", count);
        return false;
    }
    return true;
}

// Reads the layout of WriteAlignersMatrices straight into the scene. A failure part of the way
// leaves what was read before it in place, with matricesLoaded not set by this call.
bool Study::LoadChunkGEOMETRYOBJECT_ALIGNERSMATRICES(std::istream& stream, uint32_t length)
{
    Geometry::Geometry* geometry = currentGeometry.get();
    // Unlike LoadBeforeSetupLengths, this reader fails without a current scene instead of passing
    // the chunk over.
    if (!geometry)
        return false;
    StudyFileReader in(stream, Bounded(stream, length));
    auto fail = [](const char* what) {
        Utils::Log("Study::LoadChunkGEOMETRYOBJECT_ALIGNERSMATRICES read error(%s)", what);
        return false;
    };
    if (length == 0)
        return true;
    // An eight-byte chunk is stepped over without looking at its contents and counts as read. The
    // logging helper returns false, so it runs, and decides the result, only when the skip fails.
    if (length == 8)
        return in.Skip(8) || fail("1");
    Arches::AlignersData& data = Arches::ItemsOf(geometry).alignersData;
    std::map<uint32_t, std::wstring>* tables[2] = {&data.upperPositions, &data.lowerPositions};
    for (int t = 0; t < 2; ++t) {
        uint32_t count = 0;
        if (!in.ReadU32(count) || uint64_t(count) * kNamedEntryMinimum > in.BytesLeft())
            return fail(t == 0 ? "1" : "3");
        // Here the chunk was just the upper count. The check above has already refused any count
        // but 0, as no bytes are left for entries.
        if (t == 0 && length == 4)
            return true;
        // Entries are merged by id: a stored name replaces the one the scene has under that id,
        // and other ids stay.
        for (uint32_t i = 0; i < count; ++i) {
            uint32_t id = 0;
            std::wstring name;
            if (!in.ReadU32(id) || !in.ReadWString(name))
                return fail(t == 0 ? "2" : "4");
            (*tables[t])[id] = name;
        }
    }
    uint32_t steps = 0;
    // A step pair takes 8 bytes, so the count is checked against the bytes left before the loop,
    // as for the positions.
    if (!in.ReadU32(steps) || uint64_t(steps) * 8 > in.BytesLeft())
        return fail("5");
    for (uint32_t i = 0; i < steps; ++i) {
        uint32_t first = 0, second = 0;
        if (!in.ReadU32(first) || !in.ReadU32(second))
            return fail("5");
        data.steps.emplace_back(first, second);
    }
    // Twelve bytes are used up by the two position counts and the step count, which the checks
    // force to be 0. Such a chunk has no tooth part, and stopping here avoids a failed read of the
    // tooth count.
    if (length == 12)
        return true;
    uint32_t objects = 0;
    if (!in.ReadU32(objects) || uint64_t(objects) * 8 > in.BytesLeft())
        return fail("5");
    for (uint32_t o = 0; o < objects; ++o) {
        int32_t typeCode = 0;
        if (!in.ReadI32(typeCode))
            return fail("6 - object type");
        // The scene's objects have to be loaded before this chunk: a type code without an object
        // ends the read as a failure, even if later teeth could be matched.
        GeometryObject* object = geometry->GetGeometryObjectOfType(typeCode);
        if (!object) {
            Utils::Log("Study::LoadChunkGEOMETRYOBJECT_ALIGNERSMATRICES object not found");
            return false;
        }
        uint32_t count = 0;
        if (!in.ReadU32(count) || uint64_t(count) * kMatrixEntrySize > in.BytesLeft())
            return fail("6 - object size");
        // Matrices are merged by step number into what the tooth already has; a repeated number
        // keeps the later matrix.
        std::map<int32_t, Math::Matrix>& matrices = object->GetParameters().stepMatrices;
        for (uint32_t i = 0; i < count; ++i) {
            uint32_t id = 0;
            Math::Matrix matrix;
            if (!in.ReadU32(id) || !in.ReadMatrix(matrix))
                return fail("6 - objects matrixes");
            matrices[static_cast<int32_t>(id)] = matrix;
        }
    }
    // Reached only when the tooth part was read to its end, even with no teeth in it. The short
    // forms of 0, 4, 8 and 12 bytes return true without setting it.
    data.matricesLoaded = true;
    return true;
}

bool Study::LoadChunkGEOMETRYOBJECT_ALIGNERS_DISTANCES(std::istream& stream, uint32_t length)
{
    Geometry::Geometry* geometry = currentGeometry.get();
    // Without a current scene the table is not touched and the result is false. The name passed
    // along serves just the log text.
    return geometry &&
           ReadDistanceTable(stream, length, Arches::ItemsOf(geometry).alignersData.alignerDistances,
                             "GEOMETRYOBJECT_ALIGNERS_DISTANCES");
}

bool Study::LoadChunkGEOMETRYOBJECT_SETUP_DISTANCES(std::istream& stream, uint32_t length)
{
    Geometry::Geometry* geometry = currentGeometry.get();
    return geometry &&
           ReadDistanceTable(stream, length, Arches::ItemsOf(geometry).alignersData.setupDistances,
                             "GEOMETRYOBJECT_SETUP_DISTANCES");
}

// Kept in step with the switch in LoadApplianceOrSideChunk. An id added here but not there would
// fall to that switch's default and be read as attachment settings.
bool Study::IsApplianceOrSideChunk(uint32_t id)
{
    switch (id) {
    case Chunks::GEOMETRYOBJECT_SURGERY_SCALE:
    case Chunks::GEOMETRYOBJECT_NAMEDMATRICES:
    case Chunks::GEOMETRY_NAMEDMATRICES:
    case Chunks::GEOMETRYOBJECT_TEXTURES:
    case Chunks::GEOMETRYOBJECT_SPECIALPOINT:
    case Chunks::GEOMETRYOBJECT_ATTACHMENTVECTORS:
    case Chunks::GEOMETRYOBJECT_ALIGNERSMATRICES:
    case Chunks::GEOMETRYOBJECT_ALIGNERS_DISTANCES:
    case Chunks::GEOMETRYOBJECT_SETUP_DISTANCES:
    case Chunks::ARCH_CURVE_A:
    case Chunks::ARCH_CURVE_B:
    case Chunks::BEFORE_SETUP_LENGTHS_FIRST:
    case Chunks::BEFORE_SETUP_LENGTHS:
    // These three have no case of their own in the dispatcher; its default branch takes them.
    case Chunks::ATTACHMENT_BRACKETS_OLD:
    case Chunks::ATTACHMENT_BRACKETS_FIRST:
    case Chunks::ATTACHMENT_BRACKETS:
        return true;
    default:
        return false;
    }
}

bool Study::LoadApplianceOrSideChunk(std::istream& stream, uint32_t id, uint32_t length)
{
    // May be null here. The curve cases turn that into a null curve, and the other readers look at
    // currentGeometry themselves.
    Geometry::Geometry* geometry = currentGeometry.get();
    switch (id) {
    case Chunks::GEOMETRYOBJECT_SURGERY_SCALE:
        return LoadChunkGEOMETRYOBJECT_SURGERY_SCALE(stream, length);
    case Chunks::GEOMETRYOBJECT_NAMEDMATRICES:
        return LoadChunkGEOMETRYOBJECT_NAMEDMATRICES(stream, length);
    case Chunks::GEOMETRY_NAMEDMATRICES:
        return LoadChunkGEOMETRY_NAMEDMATRICES(stream, length);
    case Chunks::GEOMETRYOBJECT_TEXTURES:
        return LoadChunkGEOMETRYOBJECT_TEXTURES(stream, length);
    case Chunks::GEOMETRYOBJECT_SPECIALPOINT:
        return LoadChunkGEOMETRYOBJECT_SPECIALPOINT(stream, length);
    case Chunks::GEOMETRYOBJECT_ATTACHMENTVECTORS:
        return LoadChunkGEOMETRYOBJECT_ATTACHMENTVECTORS(stream, length);
    case Chunks::GEOMETRYOBJECT_ALIGNERSMATRICES:
        return LoadChunkGEOMETRYOBJECT_ALIGNERSMATRICES(stream, length);
    case Chunks::GEOMETRYOBJECT_ALIGNERS_DISTANCES:
        return LoadChunkGEOMETRYOBJECT_ALIGNERS_DISTANCES(stream, length);
    case Chunks::GEOMETRYOBJECT_SETUP_DISTANCES:
        return LoadChunkGEOMETRYOBJECT_SETUP_DISTANCES(stream, length);
    case Chunks::ARCH_CURVE_A: // the upper curve
        return LoadArchCurve(geometry ? geometry->upperArchRecord : nullptr, stream, length);
    case Chunks::ARCH_CURVE_B:
        return LoadArchCurve(geometry ? geometry->lowerArchRecord : nullptr, stream, length);
    case Chunks::BEFORE_SETUP_LENGTHS_FIRST:
    case Chunks::BEFORE_SETUP_LENGTHS:
        // The id goes along because it helps to decide between six and eight values.
        return LoadBeforeSetupLengths(stream, length, id);
    default:
        return LoadChunkAttachmentSettings(stream, length, id);
    }
}

bool Study::LoadChunkAttachmentSettings(std::istream& stream, uint32_t length, uint32_t id)
{
    Geometry::Geometry* geometry = currentGeometry.get();
    if (!geometry)
        return false;
    // The reader is limited to this chunk before it is handed on, so ReadAttachmentSettings gets
    // the declared length and the id for telling the three forms apart, but no bytes of the next
    // chunk.
    StudyFileReader in(stream, Bounded(stream, length));
    return BracketChunks::ReadAttachmentSettings(*geometry, in, length, id);
}

} // namespace Studies
} // namespace Mivo
