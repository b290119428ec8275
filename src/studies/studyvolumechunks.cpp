/*
 * Writes a study's scanned volume as a run of chunks and reads such chunks back into a
 * LayerContainer. Study::SaveLayerContainer refreshes the stored windows and calls Write, which
 * packs the slices on several threads but writes them from one, then adds voxel size, windows,
 * parameters, texts and source names. The read functions are called one per chunk and fill the
 * same container; RestoreWindows has to follow the last slice. Chunk lengths are declared before
 * their contents, so the size sums here and the write calls must change together. The parameter
 * readers share ParameterReader and the record's current jaw, which decides where curve points go.
 */
#include "studies/studyvolumechunks.h"

#include "layers/layer.h"
#include "layers/layercontainer.h"
#include "studies/study.h"
#include "studies/studychunkpayload.h"
#include "studies/studyfilechunks.h"
#include "studies/studyfilereader.h"
#include "studies/studyfilewriter.h"
#include "utils/compression.h"
#include "utils/log.h"
#include "utils/parallelparts.h"
#include "utils/progress.h"

#include <QByteArray>
#include <QString>
#include <QSysInfo>

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <string>

namespace Mivo {
namespace Studies {
namespace VolumeChunks {

namespace Chunks = StudyFileChunks;
using Layers::LayerContainer;
using Layers::ToothPosition;
using Layers::ToothPositions;

namespace {

// Width, height and bits, four bytes each, ahead of the packed samples.
constexpr uint32_t kSliceHeaderSize = 12;
// The part of the parameter chunk that does not depend on counts: 4 axis points (48), 9 slice
// values (36), the mode (4), two end points and two counts for each of 2 jaws (64) and 8 further
// points (96) give 248. A field added to Write must be added here too.
constexpr uint32_t kParametersFixedLength = 248;
// Two points of 12 bytes, the tooth number and two floats: 24 + 4 + 8.
constexpr uint32_t kToothPositionSize = 36;
// zlib cannot inflate more than about 1032 bytes from one packed byte: a slice whose
// samples could not come from the packed bytes the chunk holds is damage.
constexpr uint64_t kMaxInflateRatio = 1032;
// Keeps tiny streams from being refused by the ratio alone. For a 512 x 512 slice, 524288 bytes,
// 508 packed bytes pass (508 * 1032 + 64 = 524320) and 507 do not (523288).
constexpr uint64_t kInflateSlack = 64;

// Converts to the system's 8-bit encoding, so the result depends on the locale of the machine that
// saves, and its length can differ from the number of wide characters.
std::string LocalBytes(const std::wstring& text)
{
    const QByteArray bytes = QString::fromStdWString(text).toLocal8Bit();
    return std::string(bytes.constData(), size_t(bytes.size()));
}

// The text has neither a count nor a terminator: the chunk's length is the text's length. It is
// therefore taken from the converted bytes, and an empty text still gives a chunk, of length 0.
bool WriteRawText(StudyFileWriter& out, uint32_t id, const std::wstring& text)
{
    const std::string bytes = LocalBytes(text);
    out.BeginChunk(id, static_cast<uint32_t>(bytes.size()));
    out.WriteBytes(bytes.data(), bytes.size());
    return out.EndChunk();
}

// Writes 32 bytes plus 12 per curve point and 36 per tooth, which Write has already counted into
// the chunk's length. ReadParameters expects this same order: end points, curve, teeth.
void WriteJaw(StudyFileWriter& out, const ToothPositions& record, int jaw)
{
    out.WritePoint(record.referencePoints[jaw][0]);
    out.WritePoint(record.referencePoints[jaw][1]);
    out.WriteU32(static_cast<uint32_t>(record.curves[jaw].size()));
    for (const Math::Point& point : record.curves[jaw])
        out.WritePoint(point);
    out.WriteU32(static_cast<uint32_t>(record.teeth[jaw].size()));
    for (const ToothPosition& tooth : record.teeth[jaw]) {
        out.WritePoint(tooth.point);
        out.WritePoint(tooth.direction);
        out.WriteI32(tooth.toothNumber);
        out.WriteFloat(tooth.halfWidth);
        out.WriteFloat(tooth.distance);
    }
}

// One slice on its way to the file: its samples as stored (little-endian) and packed.
struct PackedSlice
{
    // Borrowed from the container, which must keep the layer until the batch is written.
    const Layers::Layer* layer = nullptr;
    std::unique_ptr<uint8_t[]> raw, packed;
    // The size of packed. raw has no capacity of its own: a slice that fits packed is taken to fit
    // raw as well, which needs a compress reserve that does not shrink as slices grow.
    uint64_t capacity = 0;
    uint32_t rawSize = 0;
    uint32_t packedSize = 0;
    // With packed, tells WriteSlices what went wrong: no packed buffer means a failed allocation,
    // a buffer with ok false a failed compression.
    bool ok = false;
};

// Packs the slice's samples; false on a failed allocation or compression. The buffers
// grow only for a larger slice.
bool PackSlice(PackedSlice& slice)
{
    // The slot may still hold the result of an earlier batch, so the flag is cleared before
    // anything can fail.
    slice.ok = false;
    const uint64_t needed = uint64_t(slice.rawSize) + Utils::GetCompressReserve(slice.rawSize);
    if (needed > slice.capacity) {
        slice.raw.reset(new (std::nothrow) uint8_t[slice.rawSize ? slice.rawSize : 1]);
        slice.packed.reset(new (std::nothrow) uint8_t[needed]);
        if (!slice.raw || !slice.packed) {
            // Both buffers go together with the capacity, so that the slot never pairs a new
            // buffer with a missing one and a later call allocates again.
            slice.raw.reset();
            slice.packed.reset();
            slice.capacity = 0;
            return false;
        }
        slice.capacity = needed;
    }
    const std::vector<uint16_t>& samples = slice.layer->GetSamples();
    uint8_t* raw = slice.raw.get();
    // Splitting by shifts gives the low byte first on any host: 0x1234 becomes 34 12. The layer
    // must hold at least width * height samples.
    for (size_t i = 0; i < slice.rawSize / 2; ++i) {
        raw[2 * i] = static_cast<uint8_t>(samples[i]);
        raw[2 * i + 1] = static_cast<uint8_t>(samples[i] >> 8);
    }
    // Goes in as the room available and comes back as the packed length, which becomes the chunk's
    // length.
    slice.packedSize = static_cast<uint32_t>(slice.capacity);
    slice.ok = Utils::Compress(slice.packed.get(), slice.packedSize, raw, slice.rawSize);
    return slice.ok;
}

// Volume bytes from which the slices are packed side by side: starting the threads costs
// far less than packing this much.
constexpr uint64_t kParallelSliceBytes = 1u << 16;

bool WriteSlices(StudyFileWriter& out, LayerContainer& layers, Utils::Progress* progress)
{
    const std::vector<Layers::Layer*>& list = layers.GetLayers();
    // The total only decides whether threads are worth starting. Two slices of 128 x 128 take
    // 32768 bytes each and just reach the limit of 65536.
    uint64_t total = 0;
    for (const Layers::Layer* layer : list)
        if (layer)
            total += uint64_t(layer->GetWidth()) * uint64_t(layer->GetHeight()) * 2;
    // Every slice is a zlib stream of its own: a batch of them is packed side by side and
    // then written in order, the same bytes as one after the other.
    const size_t threads = total >= kParallelSliceBytes ? Utils::PartsFor(list.size(), 2) : 1;
    // Two slots per thread, or a single one without threads. This bounds the memory: with 4
    // threads, at most 8 slices are held raw and packed at a time, however long the list is.
    std::vector<PackedSlice> batch(threads > 1 ? 2 * threads : 1);
    // Steps by the batch's size, not by the slices found in it, so that null entries neither shift
    // the next batch nor make a slice come twice.
    for (size_t start = 0; start < list.size(); start += batch.size()) {
        size_t count = 0;
        for (size_t index = start; index < list.size() && index < start + batch.size(); ++index) {
            const Layers::Layer* layer = list[index];
            if (!layer)
                continue;
            const uint64_t size = uint64_t(layer->GetWidth()) * uint64_t(layer->GetHeight()) * 2;
            // Checked in 64 bits before the size is narrowed to rawSize.
            if (size > 0xFFFFFFFFull - 0x10000u) {
                Utils::Log("Study::SaveLayerContainer Memory allocation error");
                return false;
            }
            batch[count].layer = layer;
            batch[count].rawSize = static_cast<uint32_t>(size);
            ++count;
        }
        try {
            // Each part works on its own range of slots, so the threads share no slice.
            // PackSlice's return value is dropped here because the slot keeps it in ok, and the
            // loop below looks at it in file order.
            Utils::RunInParts(count, std::min(threads, count), [&batch](size_t, size_t from, size_t to) {
                for (size_t i = from; i < to; ++i)
                    PackSlice(batch[i]);
            });
        } catch (...) {
            Utils::Log("Study::SaveLayerContainer Memory allocation error");
            return false;
        }
        for (size_t i = 0; i < count; ++i) {
            const PackedSlice& slice = batch[i];
            if (!slice.packed) {
                Utils::Log("Study::SaveLayerContainer Memory allocation error");
                return false;
            }
            if (!slice.ok || uint64_t(slice.packedSize) + kSliceHeaderSize > 0xFFFFFFFFull) {
                Utils::Log("Study::SaveLayerContainer compression error");
                return false;
            }
            // The packed size is not stored: ReadDicomBitmap gets it back by taking the 12 header
            // bytes off the chunk's length.
            out.BeginChunk(Chunks::DICOMBITMAP, slice.packedSize + kSliceHeaderSize);
            out.WriteU32(static_cast<uint32_t>(slice.layer->GetWidth()));
            out.WriteU32(static_cast<uint32_t>(slice.layer->GetHeight()));
            out.WriteU32(static_cast<uint32_t>(slice.layer->GetBits()));
            out.WriteBytes(slice.packed.get(), slice.packedSize);
            if (!out.EndChunk())
                return false;
            if (progress)
                progress->Step();
        }
    }
    return true;
}

} // namespace

// Stops at the first chunk that fails and returns false; what was written before stays in the
// output. The container is not const because the record's current jaw is switched while saving.
bool Write(StudyFileWriter& out, LayerContainer& layers, const int16_t imageRange[4],
           Utils::Progress* progress, bool omitPatientData)
{
    if (!WriteSlices(out, layers, progress))
        return false;

    // The declared 12 bytes are three floats, so voxelSize must hold exactly three.
    out.BeginChunk(Chunks::VOXELSIZE, 12);
    for (float size : layers.voxelSize)
        out.WriteFloat(size);
    Utils::Log("Saving chunk %x length %d", Chunks::VOXELSIZE, 12);
    if (!out.EndChunk())
        return false;

    out.BeginChunk(Chunks::FILTERRANGE2, 8);
    for (int i = 0; i < 4; ++i) {
        // The cast keeps the 16 bits, so values above 32767, negative in the signed array,
        // survive: -25536 is written as 40 9C, and RestoreWindows turns it back into 40000.
        const uint16_t value = static_cast<uint16_t>(imageRange[i]);
        const uint8_t bytes[2] = {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8)};
        out.WriteBytes(bytes, 2);
    }
    if (!out.EndChunk())
        return false;

    ToothPositions& record = layers.parameters.toothPositions;
    // Must equal what is written below to the byte. With 10 curve points and 14 teeth in each jaw
    // it is 248 + 12 * 20 + 36 * 28 = 1496.
    const uint64_t length = kParametersFixedLength +
                            Chunks::kPointSize * (record.curves[0].size() + record.curves[1].size()) +
                            kToothPositionSize * (record.teeth[0].size() + record.teeth[1].size());
    if (length > 0xFFFFFFFFull)
        return false;
    out.BeginChunk(Chunks::LAYER_CONTAINER_PARAMETERS, static_cast<uint32_t>(length));
    for (const Math::Point& point : layers.parameters.axisPoints)
        out.WritePoint(point);
    uint32_t sliceValues[9];
    layers.parameters.GetSliceValues(sliceValues);
    for (uint32_t value : sliceValues)
        out.WriteU32(value);
    out.WriteI32(layers.parameters.slicesMode);
    // Each jaw is written as the current one; the jaw current before comes back after.
    const int32_t currentJaw = record.currentJaw;
    record.SetCurrentJaw(0);
    WriteJaw(out, record, 0);
    record.SetCurrentJaw(1);
    WriteJaw(out, record, 1);
    record.SetCurrentJaw(currentJaw);
    for (const Math::Point& point : record.furtherPoints)
        out.WritePoint(point);
    if (!out.EndChunk())
        return false;

    // The patient's names and birth date stay out of a study stripped of patient data.
    if (!omitPatientData && (!WriteRawText(out, Chunks::FIRSTNAME, layers.patientFirstName) ||
                             !WriteRawText(out, Chunks::LASTNAME, layers.patientLastName) ||
                             !WriteRawText(out, Chunks::BIRTHDATE, layers.patientBirthDate)))
        return false;

    out.BeginChunk(Chunks::SCANDATA, StudyFileWriter::AStringSize(layers.scanTime) +
                                         StudyFileWriter::AStringSize(layers.scanDate) +
                                         StudyFileWriter::AStringSize(layers.scanSecondDate));
    out.WriteAString(layers.scanTime);
    out.WriteAString(layers.scanDate);
    out.WriteAString(layers.scanSecondDate);
    if (!out.EndChunk())
        return false;

    // Starts with the 4 bytes of the count and is summed in 64 bits, so that a long list is
    // refused below instead of wrapping to a small length.
    uint64_t filesLength = 4;
    for (const std::wstring& name : layers.sourceFiles)
        filesLength += StudyFileWriter::WStringSize(name);
    if (filesLength > 0xFFFFFFFFull)
        return false;
    out.BeginChunk(Chunks::LAYER_CONTAINER_FILES, static_cast<uint32_t>(filesLength));
    out.WriteU32(static_cast<uint32_t>(layers.sourceFiles.size()));
    for (const std::wstring& name : layers.sourceFiles)
        out.WriteWString(name);
    return out.EndChunk();
}

// Hands the stored windows to the layers as unsigned values, undoing the signed storage. Without
// layers it does nothing, so calling it before the slices are read would lose the windows.
void RestoreWindows(LayerContainer& layers, const int16_t imageRange[4])
{
    if (layers.GetLayers().empty())
        return;
    layers.UpdateRanges(static_cast<uint16_t>(imageRange[0]), static_cast<uint16_t>(imageRange[1]),
                        static_cast<uint16_t>(imageRange[2]), static_cast<uint16_t>(imageRange[3]), false);
}

// Checks the header and sizes first, allocates second and adds the layer last, so a failure before
// AddLayer leaves the container as it was. The stream is not moved to the chunk's end on failure.
bool ReadDicomBitmap(StudyFileReader& in, uint32_t length, LayerContainer& layers)
{
    uint32_t width = 0, height = 0, bits = 0;
    if (!in.ReadU32(width)) {
        Utils::Log("Study::LoadChunkDICOMBITMAP read error(1)");
        return false;
    }
    if (!in.ReadU32(height)) {
        Utils::Log("Study::LoadChunkDICOMBITMAP read error(2)");
        return false;
    }
    if (!in.ReadU32(bits)) {
        Utils::Log("Study::LoadChunkDICOMBITMAP read error(3)");
        return false;
    }
    // Samples take two bytes at any accepted depth, 8 bits included, so bits plays no part in the
    // size below.
    if (bits < 8 || bits > 16) {
        Utils::Log("Study::LoadChunkDICOMBITMAP Unknown bits format (%d)", static_cast<int>(bits));
        return false;
    }
    // The lower bound comes first because the unsigned subtraction would wrap for a length under
    // 12. BytesLeft is compared with the length less the header, as the header has been read by
    // now.
    if (length < kSliceHeaderSize || length - kSliceHeaderSize > in.BytesLeft()) {
        Utils::Log("Study::LoadChunkDICOMBITMAP read error(4)");
        return false;
    }
    const uint32_t packedSize = length - kSliceHeaderSize;
    // The samples' size in 64 bits: it must fit the 32-bit sizes of the format and the
    // layer's signed sides, and be something the packed bytes can inflate to.
    const uint64_t samplesSize = uint64_t(width) * uint64_t(height) * 2;
    // The order matters: with both sides at most 2147483647 the doubled product stays below 2^63,
    // so samplesSize is consulted only where it cannot have wrapped.
    if (width == 0 || height == 0 || width > uint32_t(std::numeric_limits<int32_t>::max()) ||
        height > uint32_t(std::numeric_limits<int32_t>::max()) || samplesSize > 0xFFFFFFFFull ||
        samplesSize > uint64_t(packedSize) * kMaxInflateRatio + kInflateSlack) {
        Utils::Log("Study::LoadChunkDICOMBITMAP Memory error (2)");
        return false;
    }
    std::unique_ptr<uint8_t[]> packed(new (std::nothrow) uint8_t[packedSize ? packedSize : 1]);
    if (!packed) {
        Utils::Log("Study::LoadChunkDICOMBITMAP Memory error");
        return false;
    }
    // The samples inflate into a buffer of their own and go into a new layer only once
    // whole, so that a damaged slice leaves no layer behind.
    std::unique_ptr<uint8_t[]> bytes(new (std::nothrow) uint8_t[size_t(samplesSize)]);
    if (!bytes) {
        Utils::Log("Study::LoadChunkDICOMBITMAP Memory error (2)");
        return false;
    }
    if (!in.ReadBytes(packed.get(), packedSize)) {
        Utils::Log("Study::LoadChunkDICOMBITMAP read error(4)");
        return false;
    }
    // Goes in as the buffer's size and comes back as the bytes produced. A stream that ends early
    // can succeed, which is why the count is compared below.
    uint32_t inflated = static_cast<uint32_t>(samplesSize);
    if (!Utils::Uncompress(bytes.get(), inflated, packed.get(), packedSize)) {
        // A stream that inflates to more than expected also lands here.
        Utils::Log("Study::LoadChunkDICOMBITMAP Uncompress error");
        return false;
    }
    if (inflated != samplesSize) {
        Utils::Log("Study::LoadChunkDICOMBITMAP Uncompress error. Expected size = %d but get %d",
                   static_cast<int>(samplesSize), static_cast<int>(inflated));
        return false;
    }
    // Released before the layer is created, so that the packed bytes, the inflated bytes and the
    // layer's samples are not held at once.
    packed.reset();
    Layers::Layer* layer = layers.AddLayer(static_cast<int32_t>(width), static_cast<int32_t>(height),
                                           static_cast<int32_t>(bits));
    if (!layer) {
        Utils::Log("Study::LoadChunkDICOMBITMAP Create layer data error");
        return false;
    }
    // The file keeps the values little-endian. The layers' value range is taken once the
    // whole file is read (RestoreWindows), not slice by slice.
    uint16_t* samples = layer->GetSamples().data();
    const size_t count = size_t(samplesSize / 2);
    // On a little-endian host the stored bytes already are the samples; elsewhere each pair is put
    // together, 34 12 giving 0x1234.
    if (QSysInfo::ByteOrder == QSysInfo::LittleEndian) {
        std::memcpy(samples, bytes.get(), size_t(samplesSize));
    } else {
        for (size_t i = 0; i < count; ++i)
            samples[i] = static_cast<uint16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
    }
    return true;
}

// The strings are read while the chunk has bytes left, so a chunk that ends after the time leaves
// both dates untouched and still succeeds.
bool ReadScanData(StudyFileReader& in, uint32_t length, LayerContainer& layers)
{
    StudyChunkPayload payload(in, length);
    std::string* texts[3] = {&layers.scanTime, &layers.scanDate, &layers.scanSecondDate};
    for (int i = 0; i < 3 && payload.More(); ++i) {
        if (!in.ReadByteString(*texts[i])) {
            Utils::Log("Study::LoadChunkSCANDATA read error(%d)", i + 1);
            return false;
        }
    }
    if (!payload.SkipRest()) {
        Utils::Log("Study::LoadChunkSCANDATA read error(3)");
        return false;
    }
    return true;
}

namespace {

// Reads a tolerant group of the parameter chunks; each field only while the payload has
// bytes left. A failed read logs "<who> read error(n)".
class ParameterReader
{
public:
    // Keeps the pointer to the name without copying it, so who must outlive the reader; the
    // callers pass literals.
    ParameterReader(StudyFileReader& in, uint32_t length, const char* who)
        : in(in), payload(in, length), who(who)
    {
    }

    bool More() const { return payload.More(); }
    // Returns false in every case, so that it can end an or-chain or a return statement.
    bool Fail(int number)
    {
        Utils::Log("Study::LoadChunk%s read error(%d)", who, number);
        return false;
    }
    // True with the value unchanged once the payload is used up; callers therefore set their
    // defaults before the call.
    bool Point(Math::Point& value, int number) { return !More() || in.ReadPoint(value) || Fail(number); }
    bool U32(uint32_t& value, int number) { return !More() || in.ReadU32(value) || Fail(number); }
    // A count of records of recordSize bytes, checked against what the file still holds.
    bool Count(uint32_t& value, uint64_t recordSize, int number)
    {
        // A missing count thus means no records, not whatever the caller had before.
        value = 0;
        if (!More())
            return true;
        // The product is taken in 64 bits, so a huge count cannot wrap past the check. The bound
        // is the file and not the chunk, which is why the record loops also ask More().
        if (!in.ReadU32(value) || uint64_t(value) * recordSize > in.BytesLeft())
            return Fail(number);
        return true;
    }
    // AddCurvePoint is given no jaw, so SetCurrentJaw must have been called for the jaw whose
    // curve this is.
    bool Curve(ToothPositions& record, int number)
    {
        uint32_t count = 0;
        if (!Count(count, Chunks::kPointSize, number))
            return false;
        for (uint32_t i = 0; i < count && More(); ++i) {
            Math::Point point;
            // The number tells which point failed: point 2 of a curve numbered 17 logs 218.
            if (!in.ReadPoint(point))
                return Fail(int(100 * i) + number + 1);
            record.AddCurvePoint(point);
        }
        return true;
    }
    bool EndPoints(ToothPositions& record, int jaw, int number)
    {
        return Point(record.referencePoints[jaw][0], number) &&
               Point(record.referencePoints[jaw][1], number + 1);
    }
    // Unlike Curve, it stores by the jaw passed in. It has to run after Curve, since the points
    // added there would otherwise lay out teeth over the stored ones; a count of 0 keeps that
    // layout.
    bool Teeth(ToothPositions& record, int jaw, int number)
    {
        uint32_t count = 0;
        if (!Count(count, kToothPositionSize, number))
            return false;
        // Stored teeth replace the layout that adding the curve points made.
        if (count > 0)
            record.teeth[jaw].clear();
        for (uint32_t i = 0; i < count && More(); ++i) {
            ToothPosition tooth;
            // The three last fields are read as plain words and the floats copied bit for bit. If
            // the payload ends inside a tooth, the tooth is still added, with the words not
            // reached as 0.
            uint32_t raw[3] = {0, 0, 0};
            if (!Point(tooth.point, number + 1) || !Point(tooth.direction, number + 2))
                return false;
            for (int k = 0; k < 3; ++k)
                if (!U32(raw[k], number + 3 + k))
                    return false;
            tooth.toothNumber = static_cast<int32_t>(raw[0]);
            std::memcpy(&tooth.halfWidth, &raw[1], 4);
            std::memcpy(&tooth.distance, &raw[2], 4);
            record.teeth[jaw].push_back(tooth);
        }
        return true;
    }
    bool SkipRest() { return payload.SkipRest() || Fail(0); }

    StudyFileReader& in;

private:
    StudyChunkPayload payload;
    const char* who;
};

// Takes the four axis points alone. ReadSliceValues is a separate step because the old layout has
// the curve and end points in between.
bool ReadAxisAndSlices(ParameterReader& reader, LayerContainer& layers, int firstNumber)
{
    for (int i = 0; i < 4; ++i)
        if (!reader.Point(layers.parameters.axisPoints[i], firstNumber + i))
            return false;
    return true;
}

bool ReadSliceValues(ParameterReader& reader, LayerContainer& layers, int firstNumber)
{
    // A group that stops early keeps the values not stored.
    uint32_t values[9];
    // Starts from the current values, so those the payload does not reach are set back unchanged.
    layers.parameters.GetSliceValues(values);
    bool ok = true;
    for (int i = 0; i < 9 && ok; ++i)
        ok = reader.U32(values[i], firstNumber + i);
    // Done before the failure is returned, so the values read ahead of a failed one are kept.
    layers.parameters.SetSliceValues(values);
    if (!ok)
        return false;
    // Unlike the nine values it starts at 0, so a payload that ends before the mode sets
    // slicesMode to 0.
    uint32_t mode = 0;
    if (!reader.U32(mode, firstNumber + 9))
        return false;
    layers.parameters.slicesMode = static_cast<int32_t>(mode);
    return true;
}

} // namespace

// Reads what Write stores, in the same order. The error numbers run on through the chunk: 1 to 4
// axis points, 5 to 13 slice values, 14 the mode, then the jaws from 15 and 25, and the further
// points from 35.
bool ReadParameters(StudyFileReader& in, uint32_t length, LayerContainer& layers)
{
    ParameterReader reader(in, length, "LAYER_CONTAINER_PARAMETERS");
    ToothPositions& record = layers.parameters.toothPositions;
    if (!ReadAxisAndSlices(reader, layers, 1) || !ReadSliceValues(reader, layers, 5))
        return false;
    record.SetCurrentJaw(0);
    for (int jaw = 0; jaw < 2; ++jaw) {
        // Ten numbers per jaw: for jaw 1 the end points are 25 and 26, the curve's count 27 and
        // the teeth's count 29.
        const int base = 15 + 10 * jaw;
        if (!reader.EndPoints(record, jaw, base) || !reader.Curve(record, base + 2) ||
            !reader.Teeth(record, jaw, base + 4))
            return false;
        // Moves to jaw 1 for the second round and back to jaw 0 after it, so a complete read ends
        // on jaw 0.
        record.SetCurrentJaw(jaw == 0 ? 1 : 0);
    }
    for (int i = 0; i < 8; ++i)
        if (!reader.Point(record.furtherPoints[i], 35 + i))
            return false;
    return reader.SkipRest();
}

// This layout has one curve, placed before its end points, and no teeth, so the teeth laid out
// while adding the curve points stay.
bool ReadParametersOld(StudyFileReader& in, uint32_t length, LayerContainer& layers)
{
    ParameterReader reader(in, length, "LAYER_CONTAINER_PARAMETERS_OLD");
    ToothPositions& record = layers.parameters.toothPositions;
    record.SetCurrentJaw(0);
    if (!ReadAxisAndSlices(reader, layers, 1) || !reader.Curve(record, 5) || !reader.EndPoints(record, 0, 7))
        return false;
    // The single pair of end points serves both jaws. ReadParametersMandibleOld overwrites the
    // copy if its chunk is read afterwards.
    record.referencePoints[1][0] = record.referencePoints[0][0];
    record.referencePoints[1][1] = record.referencePoints[0][1];
    if (!ReadSliceValues(reader, layers, 9))
        return false;
    return reader.SkipRest();
}

// Fills jaw 1 alone, with the curve ahead of the end points as in ReadParametersOld, and leaves
// axis points and slice values as they are.
bool ReadParametersMandibleOld(StudyFileReader& in, uint32_t length, LayerContainer& layers)
{
    ParameterReader reader(in, length, "LAYER_CONTAINER_PARAMETERS_MANDIBLE_OLD");
    ToothPositions& record = layers.parameters.toothPositions;
    record.SetCurrentJaw(1);
    record.ClearSelection(1);
    // The result is held back so that the current jaw returns to 0 after a failure too.
    const bool ok = reader.Curve(record, 1) && reader.EndPoints(record, 1, 3) && reader.Teeth(record, 1, 5) &&
                    reader.SkipRest();
    record.SetCurrentJaw(0);
    return ok;
}

} // namespace VolumeChunks

bool Study::SaveLayerContainer(StudyFileWriter& out)
{
    // The windows as the user left them: the window setters change only the container. A
    // study without a volume keeps what it read.
    if (!layers.GetLayers().empty()) {
        // The casts keep the low 16 bits, so a window value of 40000 sits in the array as -25536.
        imageRange[0] = static_cast<int16_t>(layers.GetImageWindowLow());
        imageRange[1] = static_cast<int16_t>(layers.GetImageWindowHigh());
        imageRange[2] = static_cast<int16_t>(layers.GetVolumeWindowLow());
        imageRange[3] = static_cast<int16_t>(layers.GetVolumeWindowHigh());
    }
    // A nonzero saveForUpload is what makes Write leave out the name and birth date chunks.
    return VolumeChunks::Write(out, layers, imageRange, progress, saveForUpload != 0);
}

} // namespace Studies
} // namespace Mivo
