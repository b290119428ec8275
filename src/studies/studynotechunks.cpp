#include "studies/studynotechunks.h"

#include "geometry/geometry.h"
#include "geometry/picturelistcreator.h"
#include "images/internalimage.h"
#include "studies/attachedfile.h"
#include "studies/caseinformation.h"
#include "studies/customviewlayout.h"
#include "studies/geometryattachementfile.h"
#include "studies/regionnote.h"
#include "studies/study.h"
#include "studies/studychunkpayload.h"
#include "studies/studyfilechunks.h"
#include "studies/studyfilereader.h"
#include "studies/studyfilewriter.h"
#include "studies/studyvolumechunks.h"
#include "utils/log.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <cstring>
#include <limits>
#include <memory>
#include <new>

namespace Mivo {
namespace Studies {
namespace NoteChunks {

namespace Chunks = StudyFileChunks;

namespace {

constexpr uint32_t kNoteFixedLength = 42;
constexpr uint32_t kPictureFixedLength = 23;
constexpr uint32_t kLayoutLength = 102;
constexpr uint32_t kLayoutLengthFirst = 78;

bool WriteNote(StudyFileWriter& out, uint32_t id, uint8_t key, const RegionNote& note)
{
    out.BeginChunk(id, StudyFileWriter::WStringSize(note.header) + StudyFileWriter::WStringSize(note.text) +
                           kNoteFixedLength);
    out.WriteByte(key);
    out.WriteColour(note.colour);
    out.WriteWString(note.header);
    out.WriteFlag(note.visible);
    out.WritePoint(note.position);
    for (int32_t value : {note.year, note.month, note.day, note.hour, note.minute, note.second})
        out.WriteI32(value);
    out.WriteWString(note.text);
    return out.EndChunk();
}

bool WriteText(StudyFileWriter& out, uint32_t id, const std::wstring& text)
{
    out.BeginChunk(id, StudyFileWriter::WStringSize(text));
    out.WriteWString(text);
    return out.EndChunk();
}

bool FitsLength(uint64_t length)
{
    return length <= 0xFFFFFFFFull;
}

} // namespace

bool WriteNotes(StudyFileWriter& out, const Geometry::Geometry& scene, bool omitPatientData)
{
    if (omitPatientData)
        return true;
    for (const auto& entry : scene.regionNotes) // a std::map: ascending ids
        if (entry.second && !WriteNote(out, Chunks::REGIONNOTES, entry.first, *entry.second))
            return false;
    for (const auto& entry : scene.consultationNotes) {
        if (!entry.second)
            continue;
        Utils::Log("Saving consultation note %d", static_cast<int>(entry.first));
        if (!WriteNote(out, Chunks::CONSULTATIONNOTES, entry.first, *entry.second))
            return false;
    }
    return true;
}

bool WritePicturesAndFiles(StudyFileWriter& out, Geometry::Geometry& scene, bool omitPatientData)
{
    if (!omitPatientData) {
        for (Images::InternalImage* picture : scene.internalImages) {
            if (!picture)
                continue;
            // The encoded bytes go out as held: a picture is never encoded again here.
            const uint64_t length = uint64_t(StudyFileWriter::WStringSize(picture->GetName())) +
                                    StudyFileWriter::WStringSize(picture->GetDescription()) +
                                    picture->GetBufferSize() + kPictureFixedLength;
            if (!FitsLength(length)) {
                Utils::Log("Study::SaveGeometryImages error(1)");
                return false;
            }
            out.BeginChunk(Chunks::INTERNALIMAGE, static_cast<uint32_t>(length));
            out.WriteWString(picture->GetName());
            out.WriteWString(picture->GetDescription());
            out.WriteI32(picture->number);
            out.WriteU32(picture->GetBufferSize());
            out.WriteBytes(picture->GetBuffer(), picture->GetBufferSize());
            out.WriteFlag(picture->calibrated);
            out.WriteFlag(picture->thirdPicture);
            out.WriteFlag(picture->noseDirectionRight);
            const QDate& date = picture->GetDate();
            out.WriteU32(static_cast<uint32_t>(date.day()));
            out.WriteU32(static_cast<uint32_t>(date.month()));
            out.WriteU32(static_cast<uint32_t>(date.year()));
            if (!out.EndChunk())
                return false;
        }
    }
    for (const AttachedFile* file : scene.attachedFiles) {
        if (!file)
            continue;
        const uint64_t length = uint64_t(StudyFileWriter::WStringSize(file->name)) + file->buffer.size() + 4;
        if (!FitsLength(length)) {
            Utils::Log("Study::SaveGeometryAttachedFiles error(1)");
            return false;
        }
        out.BeginChunk(Chunks::ATTACHEDFILES, static_cast<uint32_t>(length));
        out.WriteWString(file->name);
        out.WriteU32(static_cast<uint32_t>(file->buffer.size()));
        out.WriteBytes(file->buffer.data(), file->buffer.size());
        if (!out.EndChunk())
            return false;
    }
    return true;
}

bool WriteNotesText(StudyFileWriter& out, const Geometry::Geometry& scene)
{
    return WriteText(out, Chunks::NOTES_TEXT, scene.notes);
}

bool WriteLabModelName(StudyFileWriter& out, const Geometry::Geometry& scene)
{
    return WriteText(out, Chunks::LAB_MODEL_NAME, scene.comment);
}

bool WriteCustomViewLayout(StudyFileWriter& out, const CustomViewLayout& layout)
{
    out.BeginChunk(Chunks::CUSTOM_VIEW_LAYOUT, kLayoutLength);
    for (int32_t kind : layout.kinds)
        out.WriteI32(kind);
    for (uint8_t id : layout.noteIds)
        out.WriteByte(id);
    for (int32_t id : layout.pictureIds)
        out.WriteI32(id);
    for (int32_t direction : layout.viewDirections)
        out.WriteI32(direction);
    for (int32_t index : layout.modelIndices)
        out.WriteI32(index);
    return out.EndChunk();
}

bool WriteAttachmentFiles(StudyFileWriter& out, const Geometry::Geometry& scene)
{
    for (const GeometryAttachementFile* file : scene.noteAttachments) {
        if (!file)
            continue;
        const uint64_t length = uint64_t(StudyFileWriter::WStringSize(file->text1)) +
                                StudyFileWriter::WStringSize(file->text2) + uint64_t(file->bytes.size()) + 4;
        if (!FitsLength(length)) {
            Utils::Log("Study::SaveGeometryAttachementFiles error(1)");
            return false;
        }
        out.BeginChunk(Chunks::GEOMETRY_ATTACHMENT_FILES, static_cast<uint32_t>(length));
        out.WriteWString(file->text1);
        out.WriteWString(file->text2);
        out.WriteU32(static_cast<uint32_t>(file->bytes.size()));
        out.WriteBytes(file->bytes.constData(), size_t(file->bytes.size()));
        if (!out.EndChunk())
            return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------
// Readers.

bool ReadRegionNote(StudyFileReader& in, uint32_t id, Geometry::Geometry* scene)
{
    const bool consultation = id == Chunks::CONSULTATIONNOTES;
    if (consultation)
        Utils::Log("Loading consultation note");
    if (!scene)
        return false;
    // The consultation form always holds every field; the region-note ids count them.
    const uint32_t version = consultation ? 3 : id - Chunks::REGIONNOTES_FIRST;
    const auto fail = [](int number) {
        Utils::Log("Study::LoadChunkREGIONNOTES read error(%d)", number);
        return false;
    };
    uint8_t key = 0;
    uint32_t colour = 0;
    std::wstring firstText;
    bool visible = false;
    Math::Point position;
    if (!in.ReadU8(key))
        return fail(1);
    if (!in.ReadU32(colour))
        return fail(3);
    if (!in.ReadWString(firstText))
        return fail(4);
    if (!in.ReadFlag(visible))
        return fail(5);
    if (!in.ReadPoint(position))
        return fail(6);

    std::unique_ptr<RegionNote> created(new (std::nothrow) RegionNote(scene));
    if (!created)
        return false;
    RegionNote* note = created.get();
    note->colour.SetColorFromRGBA(colour);
    note->visible = visible;
    note->position = position;
    // The newest form stores the header first and the text last; the older ones only the
    // text.
    if (version >= 3)
        note->header = firstText;
    else
        note->text = firstText;
    std::map<uint8_t, RegionNote*>& map = consultation ? scene->consultationNotes : scene->regionNotes;
    auto found = map.find(key);
    if (found != map.end()) {
        delete found->second;
        found->second = created.release();
    } else {
        map[key] = created.release();
    }

    int32_t* fields[6] = {&note->year, &note->month, &note->day, &note->hour, &note->minute, &note->second};
    const int stored = version >= 2 ? 6 : version >= 1 ? 3 : 0;
    for (int i = 0; i < stored; ++i)
        if (!in.ReadI32(*fields[i]))
            return fail(7 + i);
    if (version >= 3 && !in.ReadWString(note->text))
        return fail(13);
    note->UpdateTextExtent();
    return true;
}

bool ReadInternalImage(StudyFileReader& in, uint32_t length, uint32_t id, Geometry::Geometry* scene)
{
    if (!scene)
        return false;
    const uint32_t version = id - Chunks::INTERNALIMAGE_FIRST;
    StudyChunkPayload payload(in, length);
    const uint64_t nonBmpStart = in.NonBmpRead();
    const auto fail = [](int number) {
        Utils::Log("Study::LoadChunkINTERNALIMAGE read error(%d)", number);
        return false;
    };
    std::wstring name, description;
    int32_t number = -1;
    uint32_t size = 0;
    if (!in.ReadWString(name))
        return fail(1);
    if (payload.More() && !in.ReadWString(description))
        return fail(2);
    if (version >= 1 && payload.More() && !in.ReadI32(number))
        return fail(3);
    if (payload.More() && !in.ReadU32(size))
        return fail(4);
    if (size > in.BytesLeft())
        return fail(5);
    std::unique_ptr<Images::InternalImage> picture(new (std::nothrow) Images::InternalImage(-1));
    if (!picture || !picture->SetData(size, name, description))
        return false;
    if (!in.ReadBytes(picture->GetBuffer(), size))
        return fail(5);
    picture->number = number;
    bool flag = false;
    if (version >= 2 && payload.More()) {
        if (!in.ReadFlag(flag))
            return fail(6);
        picture->SetCalibrated(flag);
    }
    if (version >= 2 && payload.More()) {
        uint8_t third = 0;
        if (!in.ReadU8(third))
            return fail(7);
        picture->thirdPicture = third != 0;
    }
    if (version >= 3 && payload.More()) {
        uint8_t nose = 1;
        if (!in.ReadU8(nose))
            return fail(8);
        picture->SetNoseDirectionRight(nose != 0);
    }
    if (version >= 4 && payload.More()) {
        int32_t day = 0, month = 0, year = 0;
        if (!in.ReadI32(day))
            return fail(9);
        if (!in.ReadI32(month))
            return fail(10);
        if (!in.ReadI32(year))
            return fail(11);
        picture->SetDate(QDate(year, month, day), true);
    } else {
        picture->SetDate(QDate::currentDate(), false);
    }
    // Older writers declared 4 bytes more than they wrote: the next chunk starts right
    // after the year.
    const bool olderLength = version >= 4 && payload.Left() == 4 * (in.NonBmpRead() - nonBmpStart) + 4;
    if (!olderLength && !payload.SkipRest())
        return false;
    // The stored bytes stay as they are: decoding happens only for display, so a saved
    // picture keeps its exact bytes however often the study is opened and saved.
    picture->AddObserver(scene);
    scene->internalImages.push_back(picture.release());
    return true;
}

bool ReadAttachedFile(StudyFileReader& in, Geometry::Geometry* scene)
{
    if (!scene)
        return false;
    std::wstring name;
    uint32_t size = 0;
    if (!in.ReadWString(name)) {
        Utils::Log("Study::LoadChunkATTACHEDFILES read error(1)");
        return false;
    }
    if (!in.ReadU32(size) || size > in.BytesLeft()) {
        Utils::Log("Study::LoadChunkATTACHEDFILES read error(2)");
        return false;
    }
    std::unique_ptr<AttachedFile> file(new (std::nothrow) AttachedFile);
    if (!file) {
        Utils::Log("Study::LoadChunkATTACHEDFILES memory error (3)");
        return false;
    }
    if (!file->Allocate(size, name)) {
        Utils::Log("Study::LoadChunkATTACHEDFILES memory error (4)");
        return false;
    }
    if (!in.ReadBytes(file->buffer.data(), size)) {
        Utils::Log("Study::LoadChunkATTACHEDFILES read error (4)");
        return false;
    }
    // The study file holds the file's own bytes.
    scene->attachedFiles.push_back(file.release());
    return true;
}

bool ReadAttachmentFile(StudyFileReader& in, Geometry::Geometry* scene)
{
    if (!scene)
        return false;
    std::wstring first, second;
    if (!in.ReadWString(first)) {
        Utils::Log("Study::LoadChunkGeometryAttachementFiles read error(1)");
        return false;
    }
    if (!in.ReadWString(second)) {
        Utils::Log("Study::LoadChunkGeometryAttachementFiles read error(2)");
        return false;
    }
    uint32_t size = 0;
    if (!in.ReadU32(size) || size > in.BytesLeft() || size > uint32_t(std::numeric_limits<int>::max()))
        return false;
    QByteArray bytes(static_cast<int>(size), '\0');
    if (!in.ReadBytes(bytes.data(), size))
        return false;
    scene->noteAttachments.push_back(new GeometryAttachementFile(bytes, first, second));
    return true;
}

bool ReadCustomViewLayout(StudyFileReader& in, uint32_t id, CustomViewLayout& layout)
{
    // Read whole into a fresh record first, so a chunk cut short leaves the study's record
    // as it was.
    CustomViewLayout record;
    bool ok = true;
    for (int32_t& kind : record.kinds)
        ok = ok && in.ReadI32(kind);
    for (uint8_t& note : record.noteIds)
        ok = ok && in.ReadU8(note);
    for (int32_t& picture : record.pictureIds)
        ok = ok && in.ReadI32(picture);
    for (int32_t& direction : record.viewDirections)
        ok = ok && in.ReadI32(direction);
    if (id >= Chunks::CUSTOM_VIEW_LAYOUT) {
        for (int32_t& index : record.modelIndices)
            ok = ok && in.ReadI32(index);
    }
    if (!ok) {
        Utils::Log("Study::LoadChunkCUSTOM_VIEW_LAYOUT read error");
        return false;
    }
    layout = record;
    return true;
}

bool ReadGeometryPictures(StudyFileReader& in, uint32_t length, Geometry::Geometry* scene)
{
    if (!scene)
        return false;
    StudyChunkPayload payload(in, length);
    const auto fail = [](int number) {
        Utils::Log("Study::LoadChunkGEOMETRY_PICTURES read error(%d)", number);
        return false;
    };
    Geometry::GeometryParameters& parameters = scene->GetParameters();
    for (int i = 0; i < 4 && payload.More(); ++i)
        if (!in.ReadI32(parameters.pictureIndices[i]))
            return fail(1 + i);
    Math::Matrix last; // identity until one is read
    for (int i = 0; i < 4; ++i) {
        if (payload.More() && !in.ReadMatrix(last))
            return fail(5 + i);
        scene->placedPictures[i].matrix = last;
    }
    // What a longer chunk holds beyond the fields is passed over; a length that runs past
    // the end of the file fails.
    return payload.SkipRest() || fail(8);
}

bool ReadSaveHistory(StudyFileReader& in, uint32_t length, std::vector<std::wstring>& history)
{
    StudyChunkPayload payload(in, length);
    uint32_t count = 0;
    if (payload.More() && !in.ReadU32(count))
        return false;
    Utils::Log("Save history entries to read: %d", static_cast<int>(count));
    // Every entry takes at least its 4-byte count: a larger count is damage.
    if (uint64_t(count) * 4 > payload.Left() || uint64_t(count) * 4 > in.BytesLeft()) {
        Utils::Log("Study::LoadChunkSAVE_HISTORY read error(1)");
        return false;
    }
    for (uint32_t i = 0; i < count; ++i) {
        history.emplace_back();
        if (payload.More() && !in.ReadWString(history.back())) {
            Utils::Log("Study::LoadChunkSAVE_HISTORY read error(2)");
            return false;
        }
        Utils::Log("Save history entry '%s'", QString::fromStdWString(history.back()).toUtf8().constData());
    }
    if (!payload.SkipRest()) {
        Utils::Log("Study::LoadChunkSAVE_HISTORY read error(2)");
        return false;
    }
    return true;
}

bool ReadCaseInformation(StudyFileReader& in, uint32_t length, CaseInformation*& record)
{
    if (!record) {
        record = new (std::nothrow) CaseInformation;
        if (!record)
            return false;
    }
    StudyChunkPayload payload(in, length);
    const auto fail = [](int number) {
        Utils::Log("Study::LoadChunkGEOMETRYOBJECT_SURGERY_SCALE read error(%d)", number);
        return false;
    };
    for (int i = 0; i < 6 && payload.More(); ++i)
        if (!in.ReadWString(record->texts[i]))
            return fail(1 + i);
    int32_t values[6] = {0, 0, 0, 0, 0, 0};
    for (int i = 0; i < 6 && payload.More(); ++i)
        if (!in.ReadI32(values[i]))
            return fail(7 + i);
    record->dateTime =
        QDateTime(QDate(values[0], values[1], values[2]), QTime(values[3], values[4], values[5]));
    return payload.SkipRest();
}

bool ReadDsdAttachments(StudyFileReader& in, uint32_t length, uint32_t id, Study& study)
{
    Geometry::Geometry* scene = study.GetCurrentGeometry();
    if (!scene) {
        Utils::Log("Study::LoadDSDAdditionalAttachments geometry not found");
        return false;
    }
    const int version = id == Chunks::DSD_ADDITIONAL_ATTACHMENTS_OLD     ? 0
                        : id == Chunks::DSD_ADDITIONAL_ATTACHMENTS_FIRST ? 1
                                                                         : 2;
    StudyChunkPayload payload(in, length);
    Geometry::GeometryParameters& p = scene->GetParameters();
    const auto flag = [&](bool& target) {
        if (!payload.More())
            return true;
        uint8_t value = 0;
        if (!in.ReadU8(value))
            return false;
        target = value != 0;
        return true;
    };
    if (!flag(p.displayFlags[3]) || !flag(p.displayFlags[4]))
        return false;
    // The seven values that follow the X-ray index, as their 32 stored bits.
    void* values[7] = {&p.secondPictureIndex, &p.pictureValues1[0], &p.pictureValues1[1],
                       &p.pictureValues1[2],  &p.pictureValues1[3], &p.pictureScale1,
                       &p.pictureCount};
    for (void* value : values) {
        uint32_t raw = 0;
        if (!payload.More())
            break;
        if (!in.ReadU32(raw))
            return false;
        std::memcpy(value, &raw, 4);
    }
    int32_t count = 0;
    if (payload.More() && !in.ReadI32(count))
        return false;
    // The pictures are named by study-wide number, those of the scene being read included.
    const std::vector<Images::InternalImage*> pictures =
        Images::PictureListCreator::GetInternalImageList(&study, false, QString(), true);
    for (int32_t entry = 0; entry < count && payload.More(); ++entry) {
        int32_t number = -1, points = 0;
        if (!in.ReadI32(number))
            return false;
        if (payload.More() && !in.ReadI32(points))
            return false;
        if (points < 0 || uint64_t(points) * 8 > in.BytesLeft())
            return false;
        Images::InternalImage* picture = nullptr;
        for (Images::InternalImage* candidate : pictures)
            if (candidate->number == number) {
                picture = candidate;
                break;
            }
        // The points are read whether or not their picture exists, so the entries that
        // follow stay in step.
        std::vector<QPointF> outline;
        double y = 0.0;
        for (int32_t i = 0; i < points && payload.More(); ++i) {
            float x = 0.0f, readY = 0.0f;
            if (!in.ReadFloat(x))
                return false;
            if (payload.More()) {
                if (!in.ReadFloat(readY))
                    return false;
                y = readY;
            }
            outline.emplace_back(x, y);
        }
        if (picture)
            picture->SetPoints(outline);
    }
    if (version >= 1 && !flag(p.displayFlags[5]))
        return false;
    if (version >= 2 && !flag(p.tiltFlag))
        return false;
    if (payload.More()) {
        Utils::Log("Study::LoadDSDAdditionalAttachments read error(10 + 1)");
        return payload.SkipRest();
    }
    return true;
}

int ReadChunk(Study& study, StudyFileReader& in, uint32_t id, uint32_t length)
{
    Geometry::Geometry* scene = study.GetCurrentGeometry();
    const auto result = [](bool ok) { return ok ? 1 : 0; };
    if (id >= Chunks::REGIONNOTES_FIRST && id <= Chunks::REGIONNOTES)
        return result(ReadRegionNote(in, id, scene));
    if (id >= Chunks::INTERNALIMAGE_FIRST && id <= Chunks::INTERNALIMAGE)
        return result(ReadInternalImage(in, length, id, scene));
    switch (id) {
    case Chunks::CONSULTATIONNOTES:
        return result(ReadRegionNote(in, id, scene));
    case Chunks::ATTACHEDFILES:
        return result(ReadAttachedFile(in, scene));
    case Chunks::GEOMETRY_ATTACHMENT_FILES:
        return result(ReadAttachmentFile(in, scene));
    case Chunks::CUSTOM_VIEW_LAYOUT_FIRST:
    case Chunks::CUSTOM_VIEW_LAYOUT:
        return result(ReadCustomViewLayout(in, id, study.customViewLayout));
    case Chunks::GEOMETRY_PICTURES:
        return result(ReadGeometryPictures(in, length, scene));
    case Chunks::SAVE_HISTORY:
        return result(ReadSaveHistory(in, length, study.saveHistory));
    case Chunks::STUDY_TEXT_RECORD:
        return result(ReadCaseInformation(in, length, study.caseInformation));
    case Chunks::DSD_ADDITIONAL_ATTACHMENTS_OLD:
    case Chunks::DSD_ADDITIONAL_ATTACHMENTS_FIRST:
    case Chunks::DSD_ADDITIONAL_ATTACHMENTS:
        return result(ReadDsdAttachments(in, length, id, study));
    case Chunks::DICOMBITMAP:
        if (study.skipVolume)
            return -1;
        return result(VolumeChunks::ReadDicomBitmap(in, length, study.layers));
    case Chunks::SCANDATA:
        return result(VolumeChunks::ReadScanData(in, length, study.layers));
    case Chunks::LAYER_CONTAINER_PARAMETERS:
        return result(VolumeChunks::ReadParameters(in, length, study.layers));
    case Chunks::LAYER_CONTAINER_PARAMETERS_OLD:
        return result(VolumeChunks::ReadParametersOld(in, length, study.layers));
    case Chunks::LAYER_CONTAINER_PARAMETERS_MANDIBLE_OLD:
        return result(VolumeChunks::ReadParametersMandibleOld(in, length, study.layers));
    default:
        return -1;
    }
}

} // namespace NoteChunks
} // namespace Studies
} // namespace Mivo
