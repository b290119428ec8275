/*
 * Stores the cephalometric analyses of a scene's pictures as study file chunks and rebuilds them
 * from those chunks. An analysis is written as one leading chunk followed by its landmarks, lines,
 * functions, help pictures, outlines and help lines; none of these followers names its picture.
 * Reading therefore relies on the caller keeping current between calls: the leading chunk sets it,
 * and the followers are added to the analysis of the picture at that position. Diagnosis texts
 * travel in a separate chunk that names pictures by number, so it has to be read after the
 * analyses it fills.
 */
#include "studies/studycephalometrychunks.h"

#include "cephalometry/cephalometry.h"
#include "cephalometry/cephalometrycontour.h"
#include "cephalometry/cephalometryfunction.h"
#include "cephalometry/cephalometryhelpline.h"
#include "cephalometry/cephalometryline.h"
#include "cephalometry/cephalometrypoint.h"
#include "geometry/geometry.h"
#include "images/internalimage.h"
#include "studies/studyfilechunks.h"
#include "studies/studyfilereader.h"
#include "studies/studyfilewriter.h"
#include "utils/log.h"

#include <QImage>
#include <QString>

#include <memory>
#include <new>
#include <string>
#include <vector>

namespace Mivo {
namespace Studies {
namespace CephalometryChunks {

namespace Chunks = StudyFileChunks;
using Mivo::Cephalometry::CephalometryContour;
using Mivo::Cephalometry::CephalometryFunction;
using Mivo::Cephalometry::CephalometryHelpLine;
using Mivo::Cephalometry::CephalometryHelpLineRecord;
using Mivo::Cephalometry::CephalometryLine;
using Mivo::Cephalometry::CephalometryPoint;

namespace {

// Payload bytes apart from the strings: picture number 4, current point index 4, useR flag 1. The
// length is declared before the payload is written, so a field added to a writer must be added to
// its constant as well.
constexpr uint32_t kAnalysisFixed = 9;
// Eleven 4-byte values, a 12-byte position and two flags: 44 + 12 + 2.
constexpr uint32_t kPointFixed = 58;
// Seven 4-byte values and two flags: 28 + 2.
constexpr uint32_t kLineFixed = 30;
// Eight 4-byte values and one flag: 32 + 1.
constexpr uint32_t kFunctionFixed = 33;
// faceIndex 4, typeCode 4, point 12. ReadOutline also uses it to check a stored count against the
// bytes that are left.
constexpr uint32_t kOutlinePointSize = 20;
// Point count 4, centre 12, placement matrix 128.
constexpr uint32_t kOutlineFixed = 144;
// Two flags and two 12-byte points: 2 + 24.
constexpr uint32_t kHelpLineFixed = 26;

// Bytes a string takes up in a chunk as WriteWString stores it; the length sums add nothing more
// for a string.
uint32_t W(const std::wstring& text)
{
    return StudyFileWriter::WStringSize(text);
}

// --- Writing. ---

bool WriteTracing(StudyFileWriter& out, const Images::InternalImage& picture,
                  const Cephalometry::Cephalometry& c)
{
    // This chunk has to come first, because reading attaches the chunks after it to the analysis
    // read last.
    const uint32_t length = W(c.name) + kAnalysisFixed;
    out.BeginChunk(Chunks::CEPHALOMETRY, length);
    out.WriteI32(picture.number);
    out.WriteWString(c.name);
    out.WriteI32(c.GetCurrentPointIndex());
    out.WriteFlag(c.useR);
    // The single writes are not tested one by one; the result of EndChunk decides whether the
    // tracing goes on.
    if (!out.EndChunk())
        return false;
    Utils::Log("Saving cephalometry for picture %d, length %u, name '%s'", static_cast<int>(picture.number),
               static_cast<unsigned>(length), QString::fromStdWString(c.name).toUtf8().constData());

    for (const CephalometryPoint* p : c.landmarks) {
        if (!p)
            continue;
        // The fields follow the order in which ReadLandmark takes them, with those of later
        // versions at the end. A new field belongs after toothPoint, under a new chunk id.
        out.BeginChunk(Chunks::CEFALOMETRYPOINT, W(p->name) + W(p->sign) + W(p->description) + kPointFixed);
        out.WriteI32(p->id);
        out.WriteWString(p->name);
        out.WriteWString(p->sign);
        out.WriteI32(p->helpPictureId);
        out.WriteI32(p->pictureX);
        out.WriteI32(p->pictureY);
        out.WritePoint(p->position);
        out.WriteFlag(p->placed);
        out.WriteI32(p->arg1);
        out.WriteI32(p->arg2);
        out.WriteI32(p->function);
        out.WriteWString(p->description);
        out.WriteI32(p->colorR);
        out.WriteI32(p->colorG);
        out.WriteI32(p->colorB);
        out.WriteFloat(p->arg3);
        out.WriteFlag(p->toothPoint);
        if (!out.EndChunk())
            return false;
    }
    for (const CephalometryLine* l : c.lines) {
        if (!l)
            continue;
        out.BeginChunk(Chunks::CEPHALOMETRY_LINE, W(l->name) + W(l->sign) + kLineFixed);
        out.WriteI32(l->id);
        out.WriteWString(l->name);
        out.WriteWString(l->sign);
        out.WriteI32(l->p1);
        out.WriteI32(l->p2);
        out.WriteI32(l->colorR);
        out.WriteI32(l->colorG);
        out.WriteI32(l->colorB);
        out.WriteI32(l->pararel);
        out.WriteFlag(l->endFirst);
        out.WriteFlag(l->endSecond);
        if (!out.EndChunk())
            return false;
    }
    for (const CephalometryFunction* f : c.functions) {
        if (!f)
            continue;
        out.BeginChunk(Chunks::CEPHALOMETRY_FUNCTION, W(f->name) + W(f->sign) + kFunctionFixed);
        out.WriteI32(f->id);
        out.WriteWString(f->name);
        out.WriteWString(f->sign);
        out.WriteI32(f->task);
        out.WriteFloat(f->exp);
        out.WriteFloat(f->dev);
        out.WriteI32(f->arg1);
        out.WriteI32(f->arg2);
        out.WriteI32(f->arg3);
        out.WriteFlag(f->angle);
        out.WriteI32(f->arg4);
        if (!out.EndChunk())
            return false;
    }
    // Null entries are not skipped here, unlike in the other loops: a missing picture still gets a
    // chunk, so the pictures after it keep their positions when read back.
    for (size_t i = 0; i < c.helpPictures.size(); ++i) {
        const QImage* image = c.helpPictures[i];
        // A picture read from a study goes back as it came.
        if (i < c.helpPictureData.size() && !c.helpPictureData[i].isEmpty()) {
            // The stored bytes win over the QImage at the same index. Code that changes a help
            // picture must therefore clear its entry in helpPictureData, or the old bytes are
            // written again.
            const QByteArray& data = c.helpPictureData[i];
            out.BeginChunk(Chunks::CEPHALOMETRY_IMAGE, uint32_t(data.size()) + 4);
            out.WriteU32(uint32_t(data.size()));
            out.WriteBytes(reinterpret_cast<const uint8_t*>(data.constData()), uint32_t(data.size()));
            if (!out.EndChunk())
                return false;
            continue;
        }
        // Encoded through a temporary picture, released once the chunk is written.
        std::unique_ptr<Images::InternalImage> encoded(new (std::nothrow) Images::InternalImage(-1));
        if (!encoded)
            return false;
        // A null entry and a null image both end up as a null copy, which is not loaded into the
        // temporary picture but still goes on to be written as a chunk.
        const QImage copy = image ? image->copy() : QImage();
        if (!copy.isNull() && !encoded->LoadFromFile(copy, std::wstring(), std::wstring()))
            return false;
        const uint32_t size = encoded->GetBufferSize();
        out.BeginChunk(Chunks::CEPHALOMETRY_IMAGE, size + 4);
        out.WriteU32(size);
        if (size)
            out.WriteBytes(encoded->GetBuffer(), size);
        if (!out.EndChunk())
            return false;
    }
    for (const CephalometryContour* outline : c.contours) {
        if (!outline)
            continue;
        // Computed in 64 bits so that the test below sees the true size. Three points give 3 * 20
        // + 144 = 204; the largest outline that fits the 32-bit length has 214,748,357 points.
        const uint64_t size = kOutlinePointSize * uint64_t(outline->points.size()) + kOutlineFixed;
        if (size > 0xFFFFFFFFull)
            return false;
        out.BeginChunk(Chunks::CEPHALOMETRY_SOFT_TISUE, uint32_t(size));
        out.WriteU32(static_cast<uint32_t>(outline->points.size()));
        for (const Math::GeometryObjectPoint& point : outline->points) {
            // The two reference values first, the second one leading.
            out.WriteU32(point.faceIndex);
            out.WriteI32(point.typeCode);
            out.WritePoint(point.point);
        }
        out.WritePoint(outline->parameters.centre);
        out.WriteMatrix(outline->parameters.placement);
        if (!out.EndChunk())
            return false;
    }
    for (const CephalometryHelpLine* line : c.helpLines) {
        if (!line)
            continue;
        const CephalometryHelpLineRecord& r = line->record;
        out.BeginChunk(Chunks::CEPHALOMETRY_HELP_LINE, W(r.name) + kHelpLineFixed);
        out.WriteFlag(r.firstSet);
        out.WritePoint(r.firstEnd);
        out.WriteFlag(r.secondSet);
        out.WritePoint(r.secondEnd);
        out.WriteWString(r.name);
        if (!out.EndChunk())
            return false;
    }
    return true;
}

// --- Reading. ---

int32_t PositionOfNumber(const Geometry::Geometry& scene, int32_t number)
{
    // Turns a stored picture number into an index of internalImages. The file holds numbers
    // because an index may differ between scenes. With duplicate numbers the first picture wins,
    // and -1 means that none matches.
    for (size_t i = 0; i < scene.internalImages.size(); ++i)
        if (scene.internalImages[i] && scene.internalImages[i]->number == number)
            return static_cast<int32_t>(i);
    return -1;
}

// The analysis the follower chunks belong to. Null when current is negative, as before a first
// analysis, when it is past the end, or when the picture is missing or has no analysis.
Cephalometry::Cephalometry* Current(const Geometry::Geometry& scene, int32_t current)
{
    if (current < 0 || size_t(current) >= scene.internalImages.size() ||
        !scene.internalImages[size_t(current)])
        return nullptr;
    return scene.internalImages[size_t(current)]->GetCephalometry();
}

// Logs and returns false, so that a reader can give up in a single statement.
bool Fail(const char* text)
{
    Utils::Log("%s", text);
    return false;
}

// Builds the analysis aside and touches the scene only once the whole chunk has been read. On
// failure xRayIndex, the picture and current stay as they were.
bool ReadAnalysis(Geometry::Geometry& scene, StudyFileReader& in, uint32_t id, int32_t& current)
{
    int32_t number = 0;
    if (!in.ReadI32(number))
        return Fail("Study::LoadChunkLAB_BRACKET read error(1)");
    const int32_t position = PositionOfNumber(scene, number);
    if (position < 0)
        return Fail("Study::LoadChunkCEPHALOMETRY unknown picture");
    std::unique_ptr<Cephalometry::Cephalometry> analysis(new (std::nothrow)
                                                             Cephalometry::Cephalometry(&scene));
    if (!analysis)
        return false;
    int32_t value = 0;
    if (!in.ReadWString(analysis->name))
        return Fail("Study::LoadChunkCEPHALOMETRY read error(1)");
    if (!in.ReadI32(value))
        return Fail("Study::LoadChunkCEPHALOMETRY read error(2)");
    // The landmarks of this analysis come in later chunks, so the index is set before the point it
    // refers to has been read.
    analysis->SetCurrentPointIndex(value);
    // The first version ends after the point index; there useR keeps the value the constructor
    // gave it.
    if (id == Chunks::CEPHALOMETRY) {
        uint8_t useR = 0;
        if (!in.ReadU8(useR))
            return Fail("Study::LoadChunkCEPHALOMETRY read Accept error(3)");
        analysis->useR = useR != 0;
    }
    // An index into internalImages, not the stored number. With several analyses in a file, the
    // one read last determines it.
    scene.GetParameters().xRayIndex = position;
    scene.internalImages[size_t(position)]->SetCephalometry(analysis.release());
    current = position;
    return true;
}

// version counts from 0 for the oldest landmark id. The point is owned locally until all its
// fields are read, so a chunk that is cut off adds no half-filled landmark.
bool ReadLandmark(Cephalometry::Cephalometry& c, StudyFileReader& in, uint32_t version)
{
    auto fail = [](int n) {
        Utils::Log("Study::LoadChunkCEFALOMETRYPOINT read error(%d)", n);
        return false;
    };
    std::unique_ptr<CephalometryPoint> p(new CephalometryPoint);
    uint8_t byte = 0;
    if (!in.ReadI32(p->id))
        return fail(1);
    if (!in.ReadWString(p->name) || !in.ReadWString(p->sign))
        return fail(2);
    if (!in.ReadI32(p->helpPictureId) || !in.ReadI32(p->pictureX) || !in.ReadI32(p->pictureY))
        return fail(3);
    if (!in.ReadPoint(p->position))
        return fail(4);
    if (!in.ReadU8(byte))
        return Fail("Study::LoadChunkLAB_BRACKET read Accept error(1)");
    p->placed = byte != 0;
    if (!in.ReadI32(p->arg1) || !in.ReadI32(p->arg2))
        return fail(5);
    // Each version only appends fields, so the tests are cumulative: version 2 passes through this
    // block and the next, version 0 through neither and keeps the constructor's values.
    if (version >= 1) {
        if (!in.ReadI32(p->function))
            return fail(6);
        if (!in.ReadWString(p->description))
            return fail(7);
    }
    if (version >= 2) {
        if (!in.ReadI32(p->colorR) || !in.ReadI32(p->colorG) || !in.ReadI32(p->colorB))
            return fail(8);
        if (!in.ReadFloat(p->arg3))
            return fail(8);
        if (!in.ReadU8(byte))
            return Fail("Study::LoadChunkLAB_BRACKET read Accept error(9)");
        p->toothPoint = byte != 0;
    }
    c.landmarks.push_back(p.release());
    return true;
}

bool ReadLine(Cephalometry::Cephalometry& c, StudyFileReader& in, uint32_t version)
{
    auto fail = [](int n) {
        Utils::Log("Study::LoadChunkCEPHALOMETRY_LINE read error(%d)", n);
        return false;
    };
    std::unique_ptr<CephalometryLine> l(new CephalometryLine);
    // The first version carries no colour or ends: a line ends at its first landmark and
    // runs on past its second.
    l->endSecond = true;
    if (!in.ReadI32(l->id))
        return fail(1);
    if (!in.ReadWString(l->name) || !in.ReadWString(l->sign))
        return fail(2);
    if (!in.ReadI32(l->p1) || !in.ReadI32(l->p2))
        return fail(3);
    // The order must match the writer: colour, pararel, then the two end flags, which replace the
    // defaults set above.
    if (version >= 1) {
        uint8_t a = 0, b = 0;
        if (!in.ReadI32(l->colorR) || !in.ReadI32(l->colorG) || !in.ReadI32(l->colorB))
            return fail(4);
        if (!in.ReadI32(l->pararel))
            return fail(5);
        if (!in.ReadU8(a) || !in.ReadU8(b))
            return Fail("Study::LoadChunkLAB_BRACKET read Accept error(1)");
        l->endFirst = a != 0;
        l->endSecond = b != 0;
    }
    c.lines.push_back(l.release());
    return true;
}

bool ReadFunction(Cephalometry::Cephalometry& c, StudyFileReader& in, uint32_t version)
{
    auto fail = [](int n) {
        Utils::Log("Study::LoadChunkCEPHALOMETRY_FUNCTION read error(%d)", n);
        return false;
    };
    std::unique_ptr<CephalometryFunction> f(new CephalometryFunction);
    uint8_t angle = 0;
    if (!in.ReadI32(f->id))
        return fail(1);
    if (!in.ReadWString(f->name) || !in.ReadWString(f->sign))
        return fail(2);
    if (!in.ReadI32(f->task))
        return fail(3);
    if (!in.ReadFloat(f->exp) || !in.ReadFloat(f->dev))
        return fail(4);
    if (!in.ReadI32(f->arg1) || !in.ReadI32(f->arg2) || !in.ReadI32(f->arg3))
        return fail(5);
    if (!in.ReadU8(angle))
        return Fail("Study::LoadChunkLAB_BRACKET read Accept error(1)");
    f->angle = angle != 0;
    // arg4 was appended behind the angle flag, which is why it is read last and apart from the
    // other arguments.
    if (version >= 1 && !in.ReadI32(f->arg4))
        return fail(6);
    c.functions.push_back(f.release());
    return true;
}

bool ReadHelpPicture(Cephalometry::Cephalometry& c, StudyFileReader& in)
{
    uint32_t size = 0;
    if (!in.ReadU32(size))
        return Fail("Study::LoadChunkCEPHALOMETRY_IMAGE read error(1)");
    // Tested before the buffer is allocated, so a damaged size cannot ask for more memory than the
    // chunk has bytes.
    if (size > in.BytesLeft())
        return Fail("Study::LoadChunkCEPHALOMETRY_IMAGE read error (2)");
    QByteArray bytes(int(size), '\0');
    if (size && !in.ReadBytes(bytes.data(), size))
        return Fail("Study::LoadChunkCEPHALOMETRY_IMAGE read error (2)");
    QImage image;
    if (!image.loadFromData(bytes))
        image = QImage(); // bytes that are no picture add an empty one
    else if (image.format() != QImage::Format_ARGB32)
        image = image.convertToFormat(QImage::Format_ARGB32);
    // Keeps both lists in step by index. With three pictures but one stored entry, the data list
    // is first padded to three empty entries, and the new picture and its bytes then both land at
    // index 3. Empty entries make the writer encode the picture afresh.
    c.helpPictureData.resize(c.helpPictures.size());
    c.helpPictures.push_back(new QImage(image));
    c.helpPictureData.push_back(bytes);
    return true;
}

bool ReadOutline(Cephalometry::Cephalometry& c, StudyFileReader& in, uint32_t version)
{
    uint32_t count = 0;
    // The product needs 64 bits: a count of 214,748,365 times 20 would wrap to 4 in 32 bits and
    // pass. The test also bounds the resize below.
    if (!in.ReadU32(count) || uint64_t(count) * kOutlinePointSize > in.BytesLeft())
        return Fail("Study::LoadChunkCEPHALOMETRY_SOFT_TISUE read error(1)");
    std::unique_ptr<CephalometryContour> outline(new CephalometryContour(&c));
    outline->points.resize(count);
    for (Math::GeometryObjectPoint& point : outline->points) {
        // The names refer to the two reference values, not to their place in the file: faceIndex
        // is stored ahead of typeCode.
        uint32_t second = 0;
        int32_t first = 0;
        if (!in.ReadU32(second))
            return Fail("Study::LoadChunkCEPHALOMETRY_SOFT_TISUE memory error(2)");
        if (!in.ReadI32(first))
            return Fail("Study::LoadChunkCEPHALOMETRY_SOFT_TISUE memory error(3)");
        if (!in.ReadPoint(point.point))
            return Fail("Study::LoadChunkCEFALOMETRYPOINT read error(4)");
        point.typeCode = first;
        point.faceIndex = second;
    }
    // Outlines of the first version end after their points and keep the constructor's centre and
    // placement.
    if (version >= 1) {
        if (!in.ReadPoint(outline->parameters.centre))
            return Fail("Study::LoadChunkCEFALOMETRYPOINT read error(5)");
        if (!in.ReadMatrix(outline->parameters.placement))
            return Fail("Study::LoadChunkCEFALOMETRYPOINT read error(6)");
    }
    c.contours.push_back(outline.release());
    return true;
}

bool ReadHelpLine(Cephalometry::Cephalometry& c, StudyFileReader& in)
{
    std::unique_ptr<CephalometryHelpLine> line(new (std::nothrow) CephalometryHelpLine(&c));
    if (!line)
        return Fail("Study::LoadChunkCEPHALOMETRY_HELP_LINE memory error(1)");
    CephalometryHelpLineRecord& r = line->record;
    if (!in.ReadFlag(r.firstSet))
        return Fail("Study::LoadChunkCEPHALOMETRY_HELP_LINE read error(1)");
    if (!in.ReadPoint(r.firstEnd))
        return Fail("Study::LoadChunkCEPHALOMETRY_HELP_LINE read error(2)");
    if (!in.ReadFlag(r.secondSet))
        return Fail("Study::LoadChunkCEPHALOMETRY_HELP_LINE read error(1)");
    if (!in.ReadPoint(r.secondEnd))
        return Fail("Study::LoadChunkCEPHALOMETRY_HELP_LINE read error(2)");
    if (!in.ReadWString(r.name))
        return Fail("Study::LoadChunkCEPHALOMETRY_HELP_LINE read error(3)");
    c.helpLines.push_back(line.release());
    return true;
}

bool ReadDiagnosis(Geometry::Geometry& scene, StudyFileReader& in)
{
    if (in.BytesLeft() == 0)
        return true; // an empty payload is accepted
    uint32_t count = 0;
    // Counts eight bytes for an entry, four of them the picture number, and multiplies in 64 bits
    // so that a huge count cannot wrap round to a small one.
    if (!in.ReadU32(count) || uint64_t(count) * 8 > in.BytesLeft())
        return Fail("Study::LoadCephalometryDiagnosisField read error(1)");
    for (uint32_t i = 0; i < count; ++i) {
        int32_t number = 0;
        std::wstring text;
        if (!in.ReadI32(number))
            return Fail("Study::LoadCephalometryDiagnosisField read error(2)");
        // The text is read even when its picture or analysis is missing, so the entries
        // after it stay in step.
        if (!in.ReadWString(text))
            return Fail("Study::LoadCephalometryDiagnosisField read error(3)");
        const int32_t position = PositionOfNumber(scene, number);
        if (position < 0)
            continue;
        // Entries take effect one at a time: a later failure leaves earlier texts in place, and of
        // two entries for the same picture the last one stays.
        if (Cephalometry::Cephalometry* c = scene.internalImages[size_t(position)]->GetCephalometry())
            c->diagnosis = text;
    }
    return true;
}

} // namespace

// The ids of a kind form a range from oldest to newest, and ReadChunk takes the distance from the
// first as the version. Help pictures, help lines and the diagnosis field have a single id.
bool IsCephalometryChunk(uint32_t id)
{
    return (id >= Chunks::CEPHALOMETRY_FIRST && id <= Chunks::CEPHALOMETRY) ||
           (id >= Chunks::CEFALOMETRYPOINT_FIRST && id <= Chunks::CEFALOMETRYPOINT) ||
           (id >= Chunks::CEPHALOMETRY_LINE_FIRST && id <= Chunks::CEPHALOMETRY_LINE) ||
           (id >= Chunks::CEPHALOMETRY_FUNCTION_FIRST && id <= Chunks::CEPHALOMETRY_FUNCTION) ||
           id == Chunks::CEPHALOMETRY_IMAGE ||
           (id >= Chunks::CEPHALOMETRY_SOFT_TISUE_FIRST && id <= Chunks::CEPHALOMETRY_SOFT_TISUE) ||
           id == Chunks::CEPHALOMETRY_HELP_LINE || id == Chunks::CEPHALOMETRY_DIAGNOSIS_FIELD;
}

// current is both input and output: the caller passes the same variable for all chunks of a scene,
// starting with a negative value. Only a leading analysis chunk changes it.
bool ReadChunk(Geometry::Geometry* scene, StudyFileReader& in, uint32_t id, uint32_t length, int32_t& current)
{
    if (!scene) {
        Utils::Log(id == Chunks::CEPHALOMETRY_DIAGNOSIS_FIELD
                       ? "Study::LoadCephalometryDiagnosisField geometry not found"
                       : "Study::LoadChunkCEPHALOMETRY geometry not found");
        return false;
    }
    if (length > in.BytesLeft()) {
        Utils::Log("Study::LoadChunk %x cut off", id);
        return false;
    }
    // Limited to the payload, so BytesLeft in the readers above means what is left of this chunk,
    // not of the file.
    StudyFileReader chunk(in.Stream(), length);
    if (id == Chunks::CEPHALOMETRY_FIRST || id == Chunks::CEPHALOMETRY)
        return ReadAnalysis(*scene, chunk, id, current);
    if (id == Chunks::CEPHALOMETRY_DIAGNOSIS_FIELD)
        return ReadDiagnosis(*scene, chunk);
    Cephalometry::Cephalometry* c = Current(*scene, current);
    if (!c) {
        Utils::Log("Study::LoadChunk %x without an analysis", id);
        return false;
    }
    if (id >= Chunks::CEFALOMETRYPOINT_FIRST && id <= Chunks::CEFALOMETRYPOINT)
        return ReadLandmark(*c, chunk, id - Chunks::CEFALOMETRYPOINT_FIRST);
    if (id >= Chunks::CEPHALOMETRY_LINE_FIRST && id <= Chunks::CEPHALOMETRY_LINE)
        return ReadLine(*c, chunk, id - Chunks::CEPHALOMETRY_LINE_FIRST);
    if (id >= Chunks::CEPHALOMETRY_FUNCTION_FIRST && id <= Chunks::CEPHALOMETRY_FUNCTION)
        return ReadFunction(*c, chunk, id - Chunks::CEPHALOMETRY_FUNCTION_FIRST);
    if (id == Chunks::CEPHALOMETRY_IMAGE)
        return ReadHelpPicture(*c, chunk);
    if (id >= Chunks::CEPHALOMETRY_SOFT_TISUE_FIRST && id <= Chunks::CEPHALOMETRY_SOFT_TISUE)
        return ReadOutline(*c, chunk, id - Chunks::CEPHALOMETRY_SOFT_TISUE_FIRST);
    // The id is not tested here: what matched nothing above is read as a help line. Callers should
    // pass only ids that IsCephalometryChunk accepts.
    return ReadHelpLine(*c, chunk);
}

// Writes nothing and reports success when patient data is to be left out. Otherwise the analyses
// follow in the order of internalImages.
bool WriteCephalometry(StudyFileWriter& out, const Geometry::Geometry& scene, bool omitPatientData)
{
    if (omitPatientData)
        return true;
    for (const Images::InternalImage* picture : scene.internalImages) {
        if (!picture || !picture->GetCephalometry())
            continue;
        if (!WriteTracing(out, *picture, *picture->GetCephalometry()))
            return false;
    }
    return true;
}

bool WriteDiagnosisField(StudyFileWriter& out, const Geometry::Geometry& scene, bool omitPatientData)
{
    if (omitPatientData)
        return true;
    std::vector<const Images::InternalImage*> listed;
    // The length must be known before the chunk begins, so a first pass selects the pictures and
    // adds up their sizes. It starts at 4 for the count; an entry adds 4 for the number plus its
    // text.
    uint64_t length = 4;
    for (const Images::InternalImage* picture : scene.internalImages) {
        if (!picture || !picture->GetCephalometry() || picture->GetCephalometry()->diagnosis.empty())
            continue;
        listed.push_back(picture);
        length += 4 + W(picture->GetCephalometry()->diagnosis);
    }
    if (length > 0xFFFFFFFFull)
        return false;
    // Written even when no picture has a diagnosis; the payload is then just a count of 0.
    out.BeginChunk(Chunks::CEPHALOMETRY_DIAGNOSIS_FIELD, uint32_t(length));
    out.WriteU32(static_cast<uint32_t>(listed.size()));
    for (const Images::InternalImage* picture : listed) {
        out.WriteI32(picture->number);
        out.WriteWString(picture->GetCephalometry()->diagnosis);
    }
    return out.EndChunk();
}

} // namespace CephalometryChunks
} // namespace Studies
} // namespace Mivo
