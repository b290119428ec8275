// The study-level operations on pictures and notes: numbering the pictures and finding
// them by number, the pictures generated from the volume, and the texts that the views
// show for region notes.
#include "studies/notescene.h"
#include "studies/study.h"

#include "cephalometry/cephalometry.h"
#include "geometry/geometry.h"
#include "geometry/picturelistcreator.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "images/historycommandinternalimage.h"
#include "images/internalimage.h"
#include "interview/doctorinterview.h"
#include "interview/interview.h"
#include "layers/layer.h"
#include "layers/layerfiltermipaverage.h"
#include "layers/layerfiltermipmax.h"
#include "studies/personalinformation.h"
#include "studies/regionnote.h"
#include "studies/regionnotecollectors.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <memory>
#include <new>
#include <utility>

namespace Mivo {
namespace Studies {

namespace {

// GetPictureByNumber and RenumberPictures both go through this one list, so a picture is found by
// number in the same list it was numbered in. The pointers are borrowed and the callers here use
// them without a null check.
std::vector<Images::InternalImage*> StudyPictures(const Study* study)
{
    return Images::PictureListCreator::GetInternalImageList(study, false, QString(), false);
}

// The text a note is listed under: its date and time, then at most six lines of its text,
// each cut at 30 characters.
QString ListedText(const RegionNote& note)
{
    // Every part of the stamp is padded with zeros, so sorting these texts as strings also sorts
    // them by time: "2024-03-05" comes before "2024-11-02", which "2024-3-5" would not.
    QString result = QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d ", note.year, note.month, note.day,
                                       note.hour, note.minute, note.second);
    // Empty text still splits into one empty line, so such a note is listed by its stamp alone.
    const QStringList lines = QString::fromStdWString(note.text).split(QStringLiteral("\n"));
    QStringList shown;
    for (int i = 0; i < lines.size(); ++i) {
        // The seventh line is never shown. Six entries are in the list by then, so last() is
        // valid, and the marker goes under the sixth line.
        if (i == 6) {
            shown.last() += QStringLiteral("\n[...]");
            break;
        }
        QString line = lines[i];
        if (line.size() > 29)
            line = line.left(30) + QStringLiteral("...");
        shown << line;
    }
    return result + shown.join(QStringLiteral("\n"));
}

// Positions of the first model set's notes in ascending order of their listed texts.
std::vector<int> NotesInListedOrder(const Study* study)
{
    // What is sorted are positions in this collected list, not note ids.
    const std::vector<RegionNote*> notes = CollectRegionNotes(study, false, true);
    std::vector<std::pair<QString, int>> texts;
    for (size_t i = 0; i < notes.size(); ++i)
        texts.emplace_back(ListedText(*notes[i]), static_cast<int>(i));
    // Notes with the same listed text keep the order in which they were collected, so the oldest
    // and newest index do not change from call to call.
    std::stable_sort(
        texts.begin(), texts.end(),
        [](const std::pair<QString, int>& a, const std::pair<QString, int>& b) { return a.first < b.first; });
    std::vector<int> order;
    for (const auto& entry : texts)
        order.push_back(entry.second);
    return order;
}

} // namespace

// Gives a number to the pictures that still have -1 and leaves the others alone, so existing
// references by number stay valid. Numbers 3, -1, -1 become 3, 4, 5.
void Study::RenumberPictures()
{
    const std::vector<Images::InternalImage*> pictures = StudyPictures(this);
    // Starting at -1 makes the first number 0 when no picture has one yet. The highest number must
    // be known before the second loop hands out new ones, or a later picture could already hold
    // the same number.
    int32_t highest = -1;
    for (const Images::InternalImage* picture : pictures)
        highest = std::max(highest, picture->number);
    for (Images::InternalImage* picture : pictures) {
        if (picture->number == -1)
            picture->number = ++highest;
    }
}

// Returns the first match, or null when no picture has the number. The scene keeps ownership.
Images::InternalImage* Study::GetPictureByNumber(int number) const
{
    for (Images::InternalImage* picture : StudyPictures(this)) {
        if (picture->number == number)
            return picture;
    }
    return nullptr;
}

namespace {

// One picture from a projection of the volume along axis 2 (a side view), drawn through
// the projection's own value range and scaled to four pixels per millimetre. Null when the
// projection fails or gives no pixels.
std::unique_ptr<Images::InternalImage> GeneratedPicture(Layers::LayerFilterMIP& filter,
                                                        Layers::LayerContainer& layers)
{
    // The source has to be set before Apply, and the voxel size is read from the same filter
    // further down.
    filter.SetSource(&layers, 2);
    Layers::Layer projection;
    if (!filter.Apply(&projection) || projection.GetWidth() <= 0 || projection.GetHeight() <= 0)
        return nullptr;
    projection.ComputeMinMax();
    const int width = projection.GetWidth();
    const int height = projection.GetHeight();
    QImage image(width, height, QImage::Format_ARGB32);
    if (image.isNull())
        return nullptr;
    const uint32_t low = projection.GetMin();
    // At least 1, so a projection with a single value everywhere does not divide by zero and
    // simply comes out black.
    const uint32_t range = std::max<uint32_t>(1u, uint32_t(projection.GetMax()) - low);
    const uint16_t* values = projection.GetSamples().data();
    for (int y = 0; y < height; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // With low 100 and a highest value of 300, a sample of 200 gives 100 * 255 / 200 =
            // 127. The product stays below 2^24 for 16-bit samples, so it cannot overflow.
            const int grey = int((uint32_t(values[size_t(y) * size_t(width) + size_t(x)]) - low) * 255u / range);
            row[x] = qRgba(grey, grey, grey, 255);
        }
    }
    const float* scale = filter.GetVoxelSize();
    // Each axis is scaled by its own voxel size, which is why the aspect ratio is ignored below.
    // 512 pixels at 0.3 mm become int(614.4) = 614 pixels.
    const int scaledWidth = int(float(width) * 4.0f * scale[0]);
    const int scaledHeight = int(float(height) * 4.0f * scale[1]);
    // A zero or very small voxel size truncates to no pixels at all.
    if (scaledWidth <= 0 || scaledHeight <= 0)
        return nullptr;
    const QImage scaled =
        image.scaled(scaledWidth, scaledHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    std::unique_ptr<Images::InternalImage> picture(new (std::nothrow) Images::InternalImage(-1));
    if (!picture || scaled.isNull() ||
        !picture->LoadFromFile(scaled, L"Generated", L"Generated cephalometry picture"))
        return nullptr;
    picture->SetCalibrated(true);
    return picture;
}

} // namespace

// Appends the two projections to the active scene's pictures. With undoable set, both additions go
// into one history set, so they form a single undo step. The views and actions are notified even
// when nothing was added.
void Study::GenerateCephalometryPictures(bool undoable)
{
    // A generated picture is the average- or maximum-intensity projection of the volume;
    // both are added, or neither.
    Layers::LayerFilterMIPAverage average;
    Layers::LayerFilterMIPMax maximum;
    std::unique_ptr<Images::InternalImage> averagePicture = GeneratedPicture(average, layers);
    std::unique_ptr<Images::InternalImage> maximumPicture = GeneratedPicture(maximum, layers);
    Geometry::Geometry* active = GetActiveGeometry();
    if (averagePicture && maximumPicture && active) {
        for (Images::InternalImage* picture : {averagePicture.get(), maximumPicture.get()}) {
            picture->MirrorHorizontally(false);
            picture->secondPicture = true;
        }
        // Without a set, whether not wanted or not allocated, the pictures are still added, just
        // with no undo step.
        History::HistorySet* set = undoable ? new (std::nothrow) History::HistorySet() : nullptr;
        // The loop runs over pointers to the owners because a unique_ptr cannot be copied into an
        // initializer list.
        for (std::unique_ptr<Images::InternalImage>* picture : {&averagePicture, &maximumPicture}) {
            active->internalImages.push_back(picture->get());
            if (set)
                set->Add(new (std::nothrow) History::Images::HistoryCommandInternalImage(
                    set, 2, active, picture->get(), -1));
            // Given up only after push_back has succeeded; from here the scene's list owns the
            // picture.
            picture->release();
        }
        if (set)
            History::HistoryManager::Instance().AddSet(set);
    }
    OnModelViewsChanged();
    NotifyActionsChanged();
}

// Any calibrated picture in the active scene counts as present, wherever it came from, so a
// picture calibrated by other means also prevents the generation.
void Study::CreateGeneratedPicturesIfMissing()
{
    const Geometry::Geometry* active = GetActiveGeometry();
    if (!active)
        return;
    for (const Images::InternalImage* picture : active->internalImages) {
        if (picture && picture->calibrated)
            return;
    }
    GenerateCephalometryPictures(false);
}

// Returns 0 when there are no notes as well, so a caller must check the index against its list, as
// GetRegionNoteText does.
int Study::GetNewestRegionNoteIndex() const
{
    const std::vector<int> order = NotesInListedOrder(this);
    return order.empty() ? 0 : order.back();
}

int Study::GetOldestRegionNoteIndex() const
{
    const std::vector<int> order = NotesInListedOrder(this);
    return order.empty() ? 0 : order.front();
}

// An id of -1 asks for the oldest note and -2 for the newest; other values name a note by its id.
// The result is empty when no note fits.
QString Study::GetRegionNoteText(int8_t id) const
{
    const std::vector<RegionNote*> notes = CollectRegionNotes(this, false, false);
    if (notes.empty())
        return QString();
    const RegionNote* note = nullptr;
    if (id == -1 || id == -2) {
        const size_t at =
            static_cast<size_t>(id == -1 ? GetOldestRegionNoteIndex() : GetNewestRegionNoteIndex());
        note = at < notes.size() ? notes[at] : nullptr;
    } else {
        for (const RegionNote* candidate : notes) {
            // Note ids are unsigned, so id 200 arrives here as -56 and has to be cast back before
            // comparing.
            if (candidate->id == static_cast<uint8_t>(id)) {
                note = candidate;
                break;
            }
        }
    }
    if (!note)
        return QString();
    return QStringLiteral("%1.%2.%3\n\n").arg(note->year).arg(note->month).arg(note->day) +
           QString::fromStdWString(note->header) + QStringLiteral("\n\n") +
           QString::fromStdWString(note->text);
}

// Copies from the other study's first scene into this study's first scene. Pictures and notes are
// added to those present unless replacePictures is set, personal information is overwritten, and
// interviews are appended.
void Study::CopyPatientDataFrom(const Study& other, bool replacePictures)
{
    Geometry::Geometry* target = GetGeometry(0);
    const Geometry::Geometry* source = other.GetGeometry(0);
    // With the same scene on both sides, the clearing below would delete the pictures about to be
    // copied.
    if (!target || !source || target == source)
        return;
    // The copy is no undo step: its commands are collected here and dropped with the set.
    std::unique_ptr<History::HistorySet> set(new (std::nothrow) History::HistorySet());
    if (!set)
        return;
    Geometry::GeometryParameters& to = target->GetParameters();
    const Geometry::GeometryParameters& from = source->GetParameters();
    to.secondPictureIndex = from.secondPictureIndex;
    // The flag clears the region notes too, not just the pictures. The scene owns both, so they
    // are deleted before the lists are emptied.
    if (replacePictures) {
        for (Images::InternalImage* picture : target->internalImages)
            delete picture;
        target->internalImages.clear();
        for (auto& entry : target->regionNotes)
            delete entry.second;
        target->regionNotes.clear();
    }
    for (Images::InternalImage* original : source->internalImages) {
        if (!original)
            continue;
        std::unique_ptr<Images::InternalImage> copy(new (std::nothrow) Images::InternalImage(-1));
        QImage* image = original->GetImage();
        // A picture that cannot be copied is skipped and the rest still go over.
        if (!copy || !image || !copy->LoadFromFile(*image, original->GetName(), original->GetDescription()))
            continue;
        copy->secondPicture = original->secondPicture;
        if (const Cephalometry::Cephalometry* tracing = original->GetCephalometry()) {
            auto* tracingCopy = new (std::nothrow) Cephalometry::Cephalometry(*tracing);
            // The copied tracing must be tied to the target scene, as its original belongs to a
            // picture of the source scene.
            if (tracingCopy)
                tracingCopy->SetGeometry(target);
            copy->SetCephalometry(tracingCopy);
        }
        target->AddInternalImage(copy.release(), set.get(), true);
    }
    to.xRayIndex = from.xRayIndex;
    for (const auto& entry : source->regionNotes) {
        const RegionNote* note = entry.second;
        if (!note)
            continue;
        // The note gets its id from the target scene, which may differ from the source id, so the
        // new note is looked up by the returned one.
        const unsigned char id = Mivo::Studies::AddRegionNote(
            *target, note->text, note->year, note->month, note->day, true, note->colour.red,
            note->colour.green, note->colour.blue, note->colour.alpha);
        const auto added = target->regionNotes.find(id);
        if (added == target->regionNotes.end() || !added->second)
            continue;
        // AddRegionNote takes only text, date and colour; the remaining fields are carried over
        // here.
        RegionNote* copy = added->second;
        copy->hour = note->hour;
        copy->minute = note->minute;
        copy->second = note->second;
        copy->position = note->position;
        copy->visible = note->visible;
        copy->SetHeader(note->header);
    }
    // When the other study has no personal information, this study keeps its own.
    if (other.personalInformation) {
        if (!personalInformation)
            personalInformation = new (std::nothrow) PersonalInformation(*other.personalInformation);
        else
            *personalInformation = *other.personalInformation;
    }
    // Each questionnaire is copied as a new object, so the two studies share none.
    for (const Interview::Interview* interview : other.interviews)
        if (interview)
            interviews.push_back(new Interview::Interview(*interview));
    for (const Interview::DoctorInterview* interview : other.doctorInterviews)
        if (interview)
            doctorInterviews.push_back(new Interview::DoctorInterview(*interview));
    OnModelViewsChanged();
    NotifyActionsChanged();
}

} // namespace Studies
} // namespace Mivo
