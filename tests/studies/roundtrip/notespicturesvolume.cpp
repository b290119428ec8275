// The notes, pictures, files, texts, custom layout and volume of the round-trip study.
#include "studies/roundtrip/roundtripstudy.h"

#include "geometry/geometry.h"
#include "images/internalimage.h"
#include "layers/layer.h"
#include "layers/layercontainer.h"
#include "studies/attachedfile.h"
#include "studies/geometryattachementfile.h"
#include "studies/regionnote.h"
#include "studies/study.h"

#include "support/testutil.h"

#include <QDir>
#include <QProcess>

using namespace Mivo;

namespace RoundTrip {

namespace {

// The byte count goes to SetData before the copy, because the copy writes straight into
// GetBuffer() and that buffer must already have room for every byte. Empty input copies nothing
// and leaves a picture with just its name, description, number and date. The scene's list receives
// the same pointer that is returned, so a caller can go on setting fields on the picture already
// in the scene.
Images::InternalImage* AddPicture(Geometry::Geometry& scene, const QByteArray& bytes,
                                  const std::wstring& name, int32_t number)
{
    auto* picture = new Images::InternalImage(-1);
    picture->SetData(static_cast<uint32_t>(bytes.size()), name, name + L" – opis \U0001F600");
    std::copy(bytes.constBegin(), bytes.constEnd(), reinterpret_cast<char*>(picture->GetBuffer()));
    picture->number = number;
    picture->SetDate(QDate(2026, 12, 3), true);
    scene.internalImages.push_back(picture);
    return picture;
}

// The map is passed apart from the scene so that one helper can fill both regionNotes and
// consultationNotes. An id must be new to its map, since map[id] = note replaces the pointer held
// there. All notes get the same position, colour and time, so a test that needs them to differ
// must change the returned note.
Studies::RegionNote* AddNote(Geometry::Geometry& scene, std::map<uint8_t, Studies::RegionNote*>& map,
                             uint8_t id, const std::wstring& header, const std::wstring& text)
{
    auto* note = new Studies::RegionNote(&scene);
    note->header = header;
    note->text = text;
    note->position = Math::Point(-0.25f, 0.5f, 0.125f);
    note->colour = Geometry::ColorRGBA(1.0f, 0.0f, 0.2f, 1.0f);
    note->year = 2026;
    note->month = 3;
    note->day = 2;
    note->hour = 9;
    note->minute = 30;
    note->second = 15;
    map[id] = note;
    return note;
}

} // namespace

// The known 16-bit pattern of slice z, row y, column x.
uint16_t VolumeSample(int z, int y, int x)
{
    // Within one 64 x 48 slice no two samples are equal, because 7 * dx = 64 * dy needs dx to be a
    // multiple of 64. Slices can share values: row 40, column 63 of slice 0 gives 2560 + 441 =
    // 3001, as does the first sample of slice 1. The largest value in this volume is 57019 + 3008
    // + 441 = 60468, so the mask changes nothing until the volume grows.
    return static_cast<uint16_t>((z * 3001 + y * 64 + x * 7) & 0xFFFF);
}

// The study must already hold two scenes, as MakeBaseStudy provides, because both are dereferenced
// here without a check. workDir must be a writable folder for the picture files.
void AddNotesPicturesVolume(Studies::Study& study, const QString& workDir)
{
    Geometry::Geometry& first = *study.GetGeometry(0);
    Geometry::Geometry& second = *study.GetGeometry(1);

    AddNote(first, first.regionNotes, 4, L"Próchnica \U0001F600", L"16 distal\nzęby \U0001F600 do kontroli");
    // The returned note is hidden on the spot. Its text is 150 characters long, well beyond the
    // other notes, and the ids 4 and 9 leave a gap, so they cannot be mistaken for positions.
    AddNote(first, first.regionNotes, 9, L"Second", std::wstring(150, L'x'))->visible = false;
    AddNote(second, second.regionNotes, 2, L"Set-up note", L"after set-up");
    AddNote(first, first.consultationNotes, 1, L"Konsultacja \U0001F600", L"consultation text");

    // Pictures from ImageMagick: a JPEG, an RGBA PNG and one of no bytes, numbered 3, 8, 7.
    const QString jpeg = QDir(workDir).filePath("photo.jpg");
    const QString png = QDir(workDir).filePath("xray.png");
    // execute waits for convert to end, so the files are complete before ReadAll opens them
    // further down.
    QProcess::execute("convert", {"-size", "40x30", "gradient:red-blue", "-quality", "90", jpeg});
    // The PNG32: prefix makes ImageMagick write an alpha channel, which keeps the half-transparent
    // rectangle on its transparent canvas.
    QProcess::execute("convert", {"-size", "24x16", "xc:none", "-fill", "rgba(0,128,255,0.5)", "-draw",
                                  "rectangle 2,2 20,12", "PNG32:" + png});
    Images::InternalImage* photo = AddPicture(first, TestUtil::ReadAll(jpeg), L"Zdjęcie \U0001F600", 3);
    photo->SetCalibrated(true);
    photo->thirdPicture = true;
    photo->SetNoseDirectionRight(false);
    // The number 8 is what the layout slot below refers to; the picture's position in the scene's
    // list is 1.
    AddPicture(first, TestUtil::ReadAll(png), L"Cephalometry X-ray", 8);
    // An empty byte array gives a picture of size 0 that still carries a name and a number, and it
    // goes to the second scene.
    AddPicture(second, QByteArray(), L"Empty", 7);

    // Four placed pictures with their matrices.
    for (int i = 0; i < 4; ++i) {
        // The slots get 0, 1, 2 and -1, so the last one holds a negative index but still receives
        // a matrix.
        first.GetParameters().pictureIndices[i] = i == 3 ? -1 : i;
        // The offsets stand in elements 12 to 14: slot 2 gets 20, -5 and 0.125. Slot 0 gets -2.5 *
        // 0, which is negative zero and differs from plain zero in its sign bit.
        double elements[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 10.0 * i, -2.5 * i, 0.125, 1};
        first.placedPictures[i].matrix = Math::Matrix(elements);
    }

    // Layout slots on picture 8 and on the newest note.
    study.customViewLayout.SetCustomViewCellPicture(1, 8);
    study.customViewLayout.SetCustomViewCellNote(4, Studies::CustomViewLayout::kNewestNote, 1);
    study.customViewLayout.SetCustomViewCellModel(3, 5, 1);

    auto* file = new Studies::AttachedFile;
    // The size must agree with the three bytes assigned next. The first of them is zero, so code
    // that took the buffer for a terminated string would lose all of it.
    file->Allocate(3, L"dane \U0001F600.bin");
    file->buffer = {0x00, 0xFF, 0x7F};
    first.attachedFiles.push_back(file);
    first.noteAttachments.push_back(new Studies::GeometryAttachementFile(
        QByteArray("%PDF-1.4\n1 0 obj << >> endobj\ntrailer << >>\n%%EOF\n"), L"Skierowanie",
        L"opis \U0001F600"));

    first.notes = L"Notatki \U0001F600\nline two";
    first.comment = L"Lab model 17";
    second.notes = L"Set-up notes";

    // The volume: 20 slices of 64 x 48, both planning sets with markers, scan texts and a
    // source path as Windows writes it.
    Layers::LayerContainer& layers = study.layers;
    for (int z = 0; z < 20; ++z) {
        // The width of 64 is also the row stride in the index below, so the two must change
        // together. The last index written is 47 * 64 + 63 = 3071.
        Layers::Layer* layer = layers.AddLayer(64, 48, 12);
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 64; ++x)
                layer->GetSamples()[size_t(y) * 64 + x] = VolumeSample(z, y, x);
    }
    // Three different sizes make swapped axes visible.
    layers.voxelSize[0] = 0.25f;
    layers.voxelSize[1] = 0.3f;
    layers.voxelSize[2] = 0.4f;
    // The windows the volume shows are what the file keeps as its display ranges.
    layers.parameters.imageWindowLow = 10;
    layers.parameters.imageWindowHigh = 3000;
    layers.parameters.volumeWindowLow = 200;
    layers.parameters.volumeWindowHigh = 4000;
    for (int i = 0; i < 4; ++i)
        layers.parameters.axisPoints[i] = Math::Point(float(i), 2.0f * i, -1.0f * i);
    uint32_t sliceValues[9];
    // The nine values run from 0x3F800000 to 0x3F800008 and differ just in their lowest bits, so a
    // rounding conversion on the way would show.
    for (int i = 0; i < 9; ++i)
        sliceValues[i] = 0x3F800000u + uint32_t(i);
    layers.parameters.SetSliceValues(sliceValues);
    layers.parameters.slicesMode = 2;
    Layers::ToothPositions& record = layers.parameters.toothPositions;
    for (int jaw = 0; jaw < 2; ++jaw) {
        record.referencePoints[jaw][0] = Math::Point(1.0f + jaw, 0, 0);
        record.referencePoints[jaw][1] = Math::Point(0, 1.0f + jaw, 0);
        // The first jaw gets three curve points and the second four, so a reader that used one
        // count for both would fail.
        for (int i = 0; i < 3 + jaw; ++i)
            record.curves[jaw].push_back(Math::Point(10.0f * i, 5.0f * jaw, 1.5f));
        for (int i = 0; i < 2; ++i) {
            Layers::ToothPosition tooth;
            tooth.point = Math::Point(float(i), float(jaw), 3.0f);
            tooth.direction = Math::Point(0, 1, 0);
            // The numbers are 11 and 12 for the first jaw, 31 and 32 for the second.
            tooth.toothNumber = jaw == 0 ? 11 + i : 31 + i;
            tooth.halfWidth = 3.9f;
            tooth.distance = 12.5f * i;
            record.teeth[jaw].push_back(tooth);
        }
    }
    for (int i = 0; i < 8; ++i)
        record.furtherPoints[i] = Math::Point(0.5f * i, 0, -0.5f * i);
    record.currentJaw = 1;
    layers.patientFirstName = L"Jan";
    layers.patientLastName = L"Kowalski";
    layers.patientBirthDate = L"1980.01.02";
    layers.scanTime = "09:30:00";
    layers.scanDate = "2026.12.01";
    layers.scanSecondDate = "2026.12.02";
    // The doubled backslashes are C++ escapes for single ones. The paths are kept as plain text
    // here and no such files are opened.
    layers.sourceFiles = {L"C:\\Badania\\CT\\slice001.dcm", L"C:\\Badania\\CT\\slice002.dcm"};
}

} // namespace RoundTrip
