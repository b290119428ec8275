// The container of the older model file: magic and version, the chunk loop with the chunks
// it decodes itself, the signature pass and the steps after loading.
#include "studies/oldermodelfilereader.h"

#include "arches/architems.h"
#include "arches/archmandible.h"
#include "arches/archmaxilla.h"
#include "arches/fiorelliarch.h"
#include "brackets/bracket.h"
#include "brackets/bracketitems.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "history/dumbcommandsset.h"
#include "history/historyset.h"
#include "images/internalimage.h"
#include "math/geometryobjectpoint.h"
#include "math/matrix.h"
#include "math/md5.h"
#include "math/plane.h"
#include "measurements/measurement.h"
#include "measurements/measurementitems.h"
#include "measurements/pointtopointmeasurement.h"
#include "studies/notescene.h"
#include "studies/regionnote.h"
#include "studies/studyfilereader.h"
#include "utils/log.h"
#include "utils/pathfunctions.h"
#include "utils/progress.h"
#include "utils/progressguard.h"

#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QString>
#include <QTextCodec>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <limits>

namespace Mivo {
namespace Studies {

namespace {

// A function-local static is built on first use, and C++11 makes that thread-safe, so other static
// initialisers may already set or read the codec name.
QMutex& CodecMutex()
{
    static QMutex mutex;
    return mutex;
}

// Hands out a reference to the shared name, so the caller must hold CodecMutex for as long as it
// uses it.
QByteArray& CodecName()
{
    static QByteArray name("windows-1250");
    return name;
}

// The progress range is a signed 32-bit number. Larger values stop at 2147483647 instead of
// turning negative, so the progress stands still for the rest of a file beyond that size.
int32_t ProgressValue(uint64_t value)
{
    return value > uint64_t(std::numeric_limits<int32_t>::max()) ? std::numeric_limits<int32_t>::max()
                                                                 : static_cast<int32_t>(value);
}

// Chunk ids of the older model file.
enum ChunkId : uint32_t
{
    kMesh = 256,
    kToothGeometry = 770,
    kObjectNameAndColor = 801,
    // ReadChunk passes over this chunk, as it does 1100, 1410 and 2000; their contents count only
    // towards the digest in CheckSignature.
    kSigned1000 = 1000,
    kSigned1100 = 1100,
    kLabBracketPoints = 1236,
    kObjectState = 1400,
    kSigned1410 = 1410,
    kSigned2000 = 2000,
    kXRayImage = 2020,
    kFrontXRayImage = 2021,
    kToothMeasurements = 2101,
    kToothMeasurementsFrom54 = 2103,
    kBracketMidPointMeasurements = 2110,
    kSymetry = 2200,
    kArches = 2301,
    kPointToPoint = 2410,
    kPointToPlane = 2411,
    kAngle = 2412,
    kOverbite = 2413,
    kOverjet = 2414,
    kGuides = 3101,
    kParIndex = 4001,
    kFiorelliUpper = 5000,
    kFiorelliLower = 5001,
    kFiorelliPoints = 5002,
    kArchOffsets = 5100,
    kRegions = 5200,
    kGrid = 5300,
    kLabBrackets = 6020,
    kAxisReversal = 6022,
    kToothContour = 6054,
    kPicture = 6100,
    kSceneText = 6200,
    kAttachedFile = 6400,
    kSceneComment = 9990,
    kIpa = 9991,
    kModificationCounter = 9998,
    // Falls to the default case in ReadChunk; CheckSignature takes the stored digest from it in
    // the second pass.
    kSignature = 10000
};

// The record layout of a hashed chunk: leading single bytes, four-byte integers, floats.
struct HashedRecord
{
    int bytes;
    int integers;
    int floats;
    // True when the payload is a run of such records, false when the digest covers just the first
    // one and ignores what follows.
    bool repeated;
    // The size in the file, without padding: a tooth geometry record is 2 + 21 * 4 = 86 bytes.
    uint32_t Size() const { return uint32_t(bytes + 4 * integers + 4 * floats); }
};

// A false return leaves the record as it was and means that the chunk is not part of the digest.
// Changing a layout here changes the computed digest, and with it the outcome of the comparison
// for existing files.
bool HashedRecordOf(uint32_t id, HashedRecord& record)
{
    switch (id) {
    case kToothGeometry:
        record = {2, 0, 21, true};
        return true;
    case kSigned1000:
        record = {1, 0, 21, true};
        return true;
    case kSigned1100:
        record = {3, 0, 0, true};
        return true;
    case kObjectState:
        record = {2, 1, 0, true};
        return true;
    case kSigned1410:
        record = {1, 1, 0, true};
        return true;
    case kSigned2000:
        record = {0, 0, 9, false};
        return true;
    default:
        return false;
    }
}

float FloatOf(const uint8_t* b)
{
    const uint32_t raw =
        uint32_t(b[0]) | (uint32_t(b[1]) << 8) | (uint32_t(b[2]) << 16) | (uint32_t(b[3]) << 24);
    float value;
    std::memcpy(&value, &raw, 4);
    return value;
}

} // namespace

OlderModelFileReader::OlderModelFileReader(Geometry::Geometry& scene_) : scene(scene_) {}

// The name is shared by the readers of the whole process and is not checked here; DecodeText falls
// back to Latin-1 if no codec answers to it.
void OlderModelFileReader::SetTextCodecName(const QByteArray& name)
{
    QMutexLocker lock(&CodecMutex());
    CodecName() = name;
}

QByteArray OlderModelFileReader::GetTextCodecName()
{
    QMutexLocker lock(&CodecMutex());
    return CodecName();
}

std::wstring OlderModelFileReader::DecodeText(const char* bytes, uint32_t length)
{
    // Looked up anew for each text, so a changed codec name takes effect with the next text, even
    // in the middle of a load.
    QTextCodec* codec = QTextCodec::codecForName(GetTextCodecName());
    if (!codec)
        return QString::fromLatin1(bytes, static_cast<int>(length)).toStdWString();
    return codec->toUnicode(bytes, static_cast<int>(length)).toStdWString();
}

// Masks the top bit, which the mesh uses as its smooth flag, then packs jaw and tooth above a zero
// low byte: jaw 1 with tooth 36 gives (256 + 36) * 256 = 74752. FindObject compares such codes.
int32_t OlderModelFileReader::TypeCode(uint8_t jaw, uint8_t tooth)
{
    return (((jaw & 0x7f) == 1 ? 256 : 0) + int32_t(tooth)) << 8;
}

bool OlderModelFileReader::Fail(const char* who, int number)
{
    Utils::Log("Geometry::%s read error (%d)", who, number);
    return false;
}

bool OlderModelFileReader::FailText(const char* text)
{
    Utils::Log("%s", text);
    return false;
}

// Reads a fixed-width field and consumes its n bytes whatever the length of the text, so the next
// field follows directly. The text ends at the first zero: "abc" in a 32-byte field gives 3
// characters. Without a zero the full width is text. A width over 512 fails before anything is
// read.
bool OlderModelFileReader::ReadTextField(StudyFileReader& in, uint32_t n, std::wstring& text)
{
    char buffer[512];
    if (n > sizeof(buffer) || !in.ReadBytes(buffer, n))
        return false;
    const void* zero = std::memchr(buffer, 0, n);
    const uint32_t length = zero ? uint32_t(static_cast<const char*>(zero) - buffer) : n;
    text = DecodeText(buffer, length);
    return true;
}

bool OlderModelFileReader::ReadCountedText(StudyFileReader& in, std::wstring& text)
{
    uint32_t length = 0;
    // The length is checked against the bytes left before the string is allocated, so a damaged
    // length cannot demand gigabytes. Unlike in ReadTextField, a zero does not end the text.
    if (!in.ReadU32(length) || length > in.BytesLeft())
        return false;
    std::string bytes(length, '\0');
    if (length > 0 && !in.ReadBytes(&bytes[0], length))
        return false;
    text = DecodeText(bytes.data(), length);
    return true;
}

// On failure the point may already hold new coordinates beside its old type code, so the caller
// must not use it.
bool OlderModelFileReader::ReadObjectPoint(StudyFileReader& in, Math::GeometryObjectPoint& point)
{
    uint8_t jaw = 0, tooth = 0;
    if (!in.ReadPoint(point.point) || !in.ReadU8(jaw) || !in.ReadU8(tooth))
        return false;
    point.typeCode = TypeCode(jaw, tooth);
    return true;
}

// Walks the list in order and returns the first match, or null when no object has the code.
Geometry::GeometryObject* OlderModelFileReader::FindObject(int32_t typeCode) const
{
    for (Geometry::GeometryObject* object : scene.objects) {
        if (object && object->GetType() == typeCode)
            return object;
    }
    return nullptr;
}

// Checks the magic, clears the scene, reads the chunks in file order, then goes through the stream
// a second time for the digest and finishes. The scene is cleared before the first chunk is read,
// so a later failure leaves a partial scene, not the former one.
bool OlderModelFileReader::Load(const std::wstring& path, Utils::Progress* progress_,
                                bool dropPicturesAndNotes)
{
    progress = progress_;
    const QString name = QString::fromStdWString(path);
    const qint64 size = QFileInfo(name).size();
    if (size <= 0) {
        if (progress) {
            progress->SetRange(0, 1);
            progress->Step();
        }
        return false;
    }
    const uint64_t fileSize = static_cast<uint64_t>(size);
    Utils::ProgressGuard guard(progress, ProgressValue(fileSize));
    if (progress)
        progress->SetRange(0, ProgressValue(fileSize));

    std::ifstream stream(QFile::encodeName(name).toStdString(), std::ios::binary);
    if (!stream.is_open() || !stream.good()) {
        Utils::Log("Can not open file '%s' for reading", name.toLocal8Bit().constData());
        return false;
    }
    Utils::Log("Loading Mivo model from '%ls'", path.c_str());
    unsigned char magic[4] = {0, 0, 0, 0};
    stream.read(reinterpret_cast<char*>(magic), 4);
    if (stream.gcount() != 4 || magic[0] != 'M' || magic[1] != 'V' || magic[2] != 'D' ||
        (magic[3] != 1 && magic[3] != 3 && magic[3] != 4))
        return FailText("Unknown Mivo model file");
    versionOne = magic[3] == 1;

    // Whatever the readers change takes effect without becoming an undo step.
    History::DumbCommandsSet quiet;
    // Comes after the magic test, so a file of another kind leaves the scene as it was.
    scene.Clear();

    // At the top of the loop offset is the start of a chunk header and at most fileSize, which
    // keeps the subtractions below from wrapping.
    uint64_t offset = 4;
    for (;;) {
        StudyFileReader header(stream, fileSize - offset);
        uint32_t id = 0, chunkSize = 0;
        if (!header.ReadU32(id))
            break; // the end of the file
        if (!header.ReadU32(chunkSize))
            break;
        const uint64_t payloadLeft = fileSize - offset - 8;
        if (!versionOne)
            Utils::Log("Loading chunk %d\t%d", static_cast<int>(id), static_cast<int>(chunkSize));
        // Each reader sees its own chunk and no byte beyond it (nor beyond the file).
        StudyFileReader in(stream, std::min<uint64_t>(chunkSize, payloadLeft));
        // A version-1 file is read for its mesh only; its other chunks pass without a text.
        if (!versionOne || id == kMesh) {
            if (!ReadChunk(in, id, chunkSize, ProgressValue(offset)))
                return false;
        }
        // Steps by the declared size, not by what the reader took, so unread bytes in a chunk do
        // not shift the next header. A 100-byte chunk at 4 puts the next one at 112.
        offset += uint64_t(chunkSize) + 8;
        if (offset > fileSize)
            break; // a chunk that runs past the end was passed over: nothing follows it
        // A read that hit the end of the file leaves error bits set, and seekg does not move a
        // stream whose failbit is set.
        stream.clear();
        stream.seekg(static_cast<std::streamoff>(offset));
        if (!stream.good())
            break;
        if (progress)
            progress->SetValue(ProgressValue(offset));
    }

    // Done before FinishLoad, so the scene digest made there is taken after the drop.
    // CheckSignature is unaffected, as it reads the file.
    if (dropPicturesAndNotes)
        DropPicturesAndNotes(scene);

    uint8_t stored[16], computed[16];
    // False means that the file could not be walked or hashed. A digest that merely differs is no
    // failure; it shows up in signatureMatched.
    if (!CheckSignature(stream, fileSize, stored, computed))
        return false;
    stream.close();
    FinishLoad(path, stored, computed);
    return true;
}

// Sends the chunk to its reader. An unknown id is logged and counts as success, so files with
// further chunks still load. Bytes a reader leaves are skipped by Load. Readers that look up
// objects or brackets depend on the chunks that create these coming earlier in the file.
bool OlderModelFileReader::ReadChunk(StudyFileReader& in, uint32_t id, uint32_t size, uint32_t offset)
{
    switch (id) {
    case kMesh:
        return LoadCompressedMIVOData(in, size, offset);
    case kToothGeometry:
        return LoadMIVOToothGeometry(in, size);
    case kObjectNameAndColor:
        return LoadMIVOObjectNameAndColor(in, size);
    case kLabBracketPoints:
        return LoadMIVOLabBracketPoints(in);
    case kToothMeasurements:
        return LoadMIVOMeasurements(in, size, 0, false);
    case kToothMeasurementsFrom54:
        return LoadMIVOMeasurements(in, size, 54, false);
    case kBracketMidPointMeasurements:
        return LoadMIVOMeasurements(in, size, 76, true);
    case kSymetry:
        return LoadMIVOSymetry(in);
    case kArches:
        return LoadMIVOArches(in);
    case kPointToPoint:
    case kPointToPlane:
    case kAngle:
    case kOverbite:
    case kOverjet:
        return LoadFreeMeasurements(in, id, size);
    case kGuides:
        return LoadMIVOGuides(in, size);
    case kParIndex:
        return LoadMIVOPARIndex(in);
    case kRegions:
        return LoadMIVORegions(in);
    case kLabBrackets:
        return LoadMIVOLabBrackets(in);
    case kToothContour:
        return LoadMIVOToothContours(in, size);
    case kPicture:
        return LoadMIVOImageData(in);
    case kAttachedFile:
        return LoadMIVOAttachedFile(in);
    case kObjectState:
    case kXRayImage:
    case kFrontXRayImage:
    case kFiorelliUpper:
    case kFiorelliLower:
    case kFiorelliPoints:
    case kArchOffsets:
    case kGrid:
    case kAxisReversal:
    case kSceneText:
    case kSceneComment:
    case kIpa:
    case kModificationCounter:
        return ReadInlineChunk(in, id, size);
    default:
        Utils::Log("Skipped chunk %x", id);
        return true;
    }
}

bool OlderModelFileReader::ReadInlineChunk(StudyFileReader& in, uint32_t id, uint32_t size)
{
    switch (id) {
    case kObjectState: {
        if (size % 6 != 0)
            return Fail("LoadMIVOObjectState", 1);
        while (in.BytesLeft() > 0) {
            uint8_t jaw = 0, tooth = 0;
            uint32_t state = 0;
            if (!in.ReadU8(jaw))
                return Fail("LoadMIVOObjectState", 1);
            if (!in.ReadU8(tooth))
                return Fail("LoadMIVOObjectState", 2);
            if (!in.ReadU32(state))
                return Fail("LoadMIVOObjectState", 3);
            // A state for an object that does not exist yet is dropped, so the mesh must come
            // first. State 1 hides the object; other values leave its visibility as it is.
            Geometry::GeometryObject* object = FindObject(TypeCode(jaw, tooth));
            if (object && state == 1)
                object->GetParameters().visible = false;
        }
        return true;
    }
    case kXRayImage:
    case kFrontXRayImage: {
        const bool front = id == kFrontXRayImage;
        const char* who = front ? "LoadMIVOFrontXRayImage" : "LoadMIVOXRayImage";
        int32_t index = 0;
        uint32_t raw[3] = {0, 0, 0};
        if (!in.ReadI32(index))
            return Fail(who, 1);
        for (int i = 0; i < 3; ++i) {
            if (!in.ReadU32(raw[i]))
                return Fail(who, 2 + i);
        }
        // The placement values are kept as their stored bits, as the study file keeps them.
        Geometry::GeometryParameters& p = scene.GetParameters();
        if (front) {
            p.secondPictureIndex = index;
            std::memcpy(p.pictureValues1, raw, sizeof raw);
        } else {
            p.xRayIndex = index;
            std::memcpy(p.pictureValues2, raw, sizeof raw);
        }
        return true;
    }
    case kFiorelliUpper:
    case kFiorelliLower: {
        const bool upper = id == kFiorelliUpper;
        if (size % 12 != 0)
            return Fail(upper ? "LoadMIVOFiorelliArchUpper" : "LoadMIVOFiorelliArchLower", 1);
        std::vector<Math::Point>& list = upper ? Arches::ItemsOf(scene).fiorelliArch.m_vUpperCurve
                                               : Arches::ItemsOf(scene).fiorelliArch.m_vLowerCurve;
        while (in.BytesLeft() > 0) {
            Math::Point point;
            if (!in.ReadPoint(point))
                return Fail(upper ? "LoadMIVOFiorelliArchUpper" : "LoadMIVOFiorelliArchLower", 1);
            // x is negated in the file's own axes, before QuarterTurn converts the point.
            point.x = -point.x;
            list.push_back(QuarterTurn(point));
        }
        return true;
    }
    case kFiorelliPoints: {
        if (size % 13 != 0)
            return Fail("LoadMIVOFiorelliArchPoints", 1);
        while (in.BytesLeft() > 0) {
            uint8_t index = 0;
            Math::Point point;
            if (!in.ReadU8(index))
                return Fail("LoadMIVOFiorelliArchPoints", 1);
            if (!in.ReadPoint(point))
                return Fail("LoadMIVOFiorelliArchPoints", 2);
            // Tested after the point was read, so a skipped record still leaves the stream at the
            // next one. Indices 0 to 3 pick one of the point lists.
            if (index > 3)
                continue;
            point.x = -point.x;
            Arches::ItemsOf(scene).fiorelliArch.m_vToothPoints[index].push_back(QuarterTurn(point));
        }
        return true;
    }
    case kArchOffsets: {
        if (!scene.archMaxilla || !scene.archMandible)
            return FailText("Geometry::LoadMIVOArchesOffsets arch objects not found");
        // The 32 floats are read before the first copy, so a short chunk leaves both arches
        // unchanged.
        float blocks[4][8];
        for (int block = 0; block < 4; ++block) {
            for (int i = 0; i < 8; ++i) {
                if (!in.ReadFloat(blocks[block][i]))
                    return Fail("LoadMIVOArchesOffsets", block + 1);
            }
        }
        // The upper arch's second table, its first, the lower arch's first, its second.
        float* upper = scene.archMaxilla->m_fToothOffsets;
        float* lower = scene.archMandible->m_fToothOffsets;
        std::copy(blocks[0], blocks[0] + 8, upper + 8);
        std::copy(blocks[1], blocks[1] + 8, upper);
        std::copy(blocks[2], blocks[2] + 8, lower);
        std::copy(blocks[3], blocks[3] + 8, lower + 8);
        return true;
    }
    case kGrid: {
        Math::Point angles, position;
        if (!in.ReadPoint(angles))
            return Fail("LoadMIVOGrid", 1);
        if (!in.ReadPoint(position))
            return Fail("LoadMIVOGrid", 2);
        Math::Matrix m;
        m.SetIdentity();
        // The stored position (x, y, z) goes in as (-y, x, z): (1, 2, 3) becomes (-2, 1, 3).
        // Translations and rotations do not commute, so the order of these calls is part of the
        // result.
        m.Translate(-position.y, position.x, position.z);
        m.RotateY(angles.y);
        m.RotateX(angles.x);
        m.RotateZ(angles.z);
        m.RotateZ(90.0f);
        if (scene.axisRecord) {
            Math::Point rotation;
            m.GetRotationAngles(rotation);
            gridRotation = Math::Point(-rotation.x, -rotation.y, rotation.z);
            gridPosition = m.GetTranslation();
            gridRead = true;
        }
        return true;
    }
    case kAxisReversal: {
        // An empty chunk is accepted as carrying no flags; any other must hold at least 32 bytes.
        if (size == 0)
            return true;
        for (int tooth = 0; tooth < 32; ++tooth) {
            uint8_t value = 0;
            // The byte is read before the bracket is looked up, so a tooth without a bracket still
            // uses up its byte and later teeth keep theirs. The brackets must already be loaded;
            // where one is absent its flag is dropped.
            if (!in.ReadU8(value))
                return FailText("Geometry::LoadMIVOLabBracketsIsAxisRevert read error (1)");
            const auto found = Brackets::ItemsOf(scene).brackets.find(tooth);
            if (found == Brackets::ItemsOf(scene).brackets.end() || !found->second) {
                Utils::Log("Geometry::LoadMIVOLabBracketsIsAxisRevert bracket not found");
                continue;
            }
            found->second->GetSettings().SetAxisLineReversed(value != 0);
        }
        return true;
    }
    case kSceneText:
    case kSceneComment: {
        std::string bytes(static_cast<size_t>(in.BytesLeft()), '\0');
        if (!bytes.empty() && !in.ReadBytes(&bytes[0], bytes.size()))
            return FailText(id == kSceneText ? "Geometry::LoadMIVOText read error"
                                             : "Geometry::LoadMIVOComment read error");
        const size_t zero = bytes.find('\0');
        if (zero != std::string::npos)
            bytes.resize(zero);
        const std::wstring text = DecodeText(bytes.data(), static_cast<uint32_t>(bytes.size()));
        if (id == kSceneText)
            scene.notes = text;
        else
            scene.comment = text;
        return true;
    }
    case kIpa:
        if (!in.ReadU32(ipa))
            return FailText("Geometry::LoadMIVOIPA read error (1)");
        return true;
    case kModificationCounter:
        if (!in.ReadU32(modificationCounter))
            return FailText("Geometry::LoadMIVOModificationCounter read error");
        return true;
    default:
        return true;
    }
}

// Walks the chunks a second time and digests the id, size and fields of those HashedRecordOf
// knows, in file order. stored stays zero when no usable signature chunk is found. A failed seek
// to the start or a malformed hashed chunk returns false, and Load then fails as well.
bool OlderModelFileReader::CheckSignature(std::istream& stream, uint64_t fileSize, uint8_t stored[16],
                                          uint8_t computed[16])
{
    Math::MD5 md5;
    std::fill(stored, stored + 16, uint8_t(0));
    std::fill(computed, computed + 16, uint8_t(0));
    // The first pass may have ended at the end of the file, with error bits set.
    stream.clear();
    stream.seekg(0);
    if (!stream.good())
        return FailText("Error during file seek");
    uint64_t offset = 4;
    stream.seekg(4);
    std::vector<uint8_t> payload;
    for (;;) {
        StudyFileReader in(stream, fileSize >= offset ? fileSize - offset : 0);
        uint32_t id = 0, size = 0;
        if (!in.ReadU32(id))
            break;
        if (!in.ReadU32(size))
            break;
        HashedRecord record{};
        if (HashedRecordOf(id, record)) {
            // A record cut short, or a chunk that is no whole number of its records, fails.
            const uint32_t recordSize = record.Size();
            // A tooth geometry chunk of 172 bytes is two records and passes; one of 100 bytes
            // fails. Chunk 2000 needs at least 36 bytes, and of 40 the first 36 are hashed. The
            // test also bounds the payload buffer by the bytes the file holds.
            if (size > in.BytesLeft() || (record.repeated ? size % recordSize != 0 : size < recordSize))
                return false;
            md5.UpdateInt(static_cast<int32_t>(id));
            md5.UpdateInt(static_cast<int32_t>(size));
            const uint32_t hashed = record.repeated ? size : recordSize;
            payload.resize(hashed);
            if (hashed > 0 && !in.ReadBytes(payload.data(), hashed))
                return false;
            for (uint32_t at = 0; at < hashed; at += recordSize) {
                const uint8_t* r = payload.data() + at;
                int field = 0;
                for (int i = 0; i < record.bytes; ++i)
                    md5.UpdateByte(r[field++]);
                // Integers go in byte by byte in file order, while floats are rebuilt first
                // because they are handed to UpdateFloat as values. Single bytes, integers, floats
                // is also their order within the record.
                for (int i = 0; i < record.integers; ++i)
                    for (int b = 0; b < 4; ++b)
                        md5.UpdateByte(r[field++]);
                for (int i = 0; i < record.floats; ++i, field += 4)
                    md5.UpdateFloat(FloatOf(r + field));
            }
        } else if (id == kSignature) {
            // A shorter signature chunk is passed over, a longer one gives its first 16 bytes, and
            // a later one overwrites an earlier one.
            if (size >= 16 && in.BytesLeft() >= 16) {
                if (!in.ReadBytes(stored, 16))
                    return false;
            }
        }
        offset += uint64_t(size) + 8;
        if (offset > fileSize)
            break;
        stream.clear();
        stream.seekg(static_cast<std::streamoff>(offset));
        if (!stream.good())
            break;
    }
    md5.Final(computed);
    return true;
}

void OlderModelFileReader::FinishLoad(const std::wstring& path, const uint8_t stored[16],
                                      const uint8_t computed[16])
{
    scene.CheckSelectedItem(nullptr);
    {
        // The segments it adds stay; nothing of it reaches the undo history.
        History::HistorySet set;
        // Runs before the scene digest below, which is therefore taken from the scene with the
        // added segments in it.
        Measurements::ItemsOf(scene).CalculateParIndexSegments(&set);
    }
    signatureMatched = std::memcmp(stored, computed, 16) == 0;
    if (signatureMatched) {
        // The scene gets a digest of its own when the file's digest matched; otherwise
        // modelSignature is left untouched here.
        Math::MD5 md5;
        scene.CalculateMD5(md5);
        md5.Final(scene.modelSignature);
    }
    // The maps hold one entry per face of the file. clear alone keeps their capacity;
    // shrink_to_fit asks for the memory back.
    faceIndexInObject.clear();
    faceIndexInObject.shrink_to_fit();
    faceObjectType.clear();
    faceObjectType.shrink_to_fit();
    loadedFaceOrder.clear();

    // Tooth points 0 and 1 of a bracket: point 0 lies above the bracket's plane.
    for (int tooth = 0; tooth < 32; ++tooth) {
        const auto found = Brackets::ItemsOf(scene).brackets.find(tooth);
        if (found == Brackets::ItemsOf(scene).brackets.end() || !found->second)
            continue;
        Brackets::Bracket& bracket = *found->second;
        if (!bracket.GetSettings().IsComplete() || !bracket.IsMidPointDefined())
            continue;
        // nr is the position within a group of eight: tooth 10 gives 2 and counts as front, tooth
        // 11 gives 3 and does not. Front teeth take plane point 2 as the third point, the others
        // point 3.
        const int nr = tooth % 8;
        const bool front = nr <= 2;
        Math::Plane plane;
        plane.SetPlaneFromPoints(bracket.GetPlanePoint(0), bracket.GetPlanePoint(1),
                                 bracket.GetPlanePoint(front ? 2 : 3));
        if (!plane.IsPointAbovePlane(bracket.GetToothPoint(0), 2.220446049250313e-16))
            bracket.GetSettings().SwapToothPoints();
    }
    scene.GetParameters().name = Utils::ExtractFileName(path);
    // The soft-tissue movement of the loaded models is computed here once the soft-tissue
    // model exists in this program.

    if (scene.GetParameters().segmentationStage == 5) {
        for (int tooth = 0; tooth <= 30; ++tooth) {
            const auto found = Brackets::ItemsOf(scene).brackets.find(tooth);
            if (found == Brackets::ItemsOf(scene).brackets.end() || !found->second)
                continue;
            const auto entry = Measurements::ItemsOf(scene).toothMeasurements.find(tooth);
            if (entry == Measurements::ItemsOf(scene).toothMeasurements.end())
                continue;
            auto* measurement = dynamic_cast<Measurements::PointToPointMeasurement*>(entry->second);
            if (!measurement)
                continue;
            // Both points are tied to the tooth's own object code before the bracket receives
            // them.
            const int32_t code = Geometry::Geometry::GetToothTypeCode(tooth);
            measurement->data.points[0].typeCode = code;
            measurement->data.points[1].typeCode = code;
            Brackets::Bracket& bracket = *found->second;
            // The slot goes back to 0 before points 0 and 1 are added in that order. This runs
            // after the swap pass above, so these points do not go through its plane test.
            bracket.toothPointSlot = 0;
            bracket.AddToothPoint(measurement->data.points[0]);
            bracket.AddToothPoint(measurement->data.points[1]);
        }
    }
    // The mesh chunk gave each object its axes before the brackets were read; a tooth takes
    // its frame from its bracket, so the axes are made again now, as the study reader does
    // at the end of its file (a saved and reopened study then keeps the same frames).
    for (Geometry::GeometryObject* object : scene.objects) {
        if (object)
            object->CalculateAxes();
    }
}

} // namespace Studies
} // namespace Mivo
