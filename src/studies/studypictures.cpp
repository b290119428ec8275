// The study-level operations on pictures and notes: numbering the pictures and finding
// them by number, the pictures generated from the volume, and the texts that the views
// show for region notes.
#include "studies/study.h"

#include "geometry/geometry.h"
#include "images/internalimage.h"
#include "images/picturelistcreator.h"
#include "studies/regionnote.h"
#include "studies/regionnotecollectors.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <utility>

namespace Mivo {
namespace Studies {

namespace {

std::vector<Images::InternalImage*> StudyPictures(const Study* study)
{
    return Images::PictureListCreator::GetInternalImageList(study, false, QString(), false);
}

// The text a note is listed under: its date and time, then at most six lines of its text,
// each cut at 30 characters.
QString ListedText(const RegionNote& note)
{
    QString result = QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d ", note.year, note.month, note.day,
                                       note.hour, note.minute, note.second);
    const QStringList lines = QString::fromStdWString(note.text).split(QStringLiteral("\n"));
    QStringList shown;
    for (int i = 0; i < lines.size(); ++i) {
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
    const std::vector<RegionNote*> notes = CollectRegionNotes(study, false, true);
    std::vector<std::pair<QString, int>> texts;
    for (size_t i = 0; i < notes.size(); ++i)
        texts.emplace_back(ListedText(*notes[i]), static_cast<int>(i));
    std::stable_sort(
        texts.begin(), texts.end(),
        [](const std::pair<QString, int>& a, const std::pair<QString, int>& b) { return a.first < b.first; });
    std::vector<int> order;
    for (const auto& entry : texts)
        order.push_back(entry.second);
    return order;
}

} // namespace

void Study::RenumberPictures()
{
    const std::vector<Images::InternalImage*> pictures = StudyPictures(this);
    int32_t highest = -1;
    for (const Images::InternalImage* picture : pictures)
        highest = std::max(highest, picture->number);
    for (Images::InternalImage* picture : pictures) {
        if (picture->number == -1)
            picture->number = ++highest;
    }
}

Images::InternalImage* Study::GetPictureByNumber(int number) const
{
    for (Images::InternalImage* picture : StudyPictures(this)) {
        if (picture->number == number)
            return picture;
    }
    return nullptr;
}

void Study::GenerateCephalometryPictures(bool /*undoable*/)
{
    // A generated picture is the average- or maximum-intensity projection of the volume.
    // This program has no projection of the volume yet, so both projections give no image
    // and, as for any projection without an image, no picture is added. The views are
    // still told, as after every generation.
    OnModelViewsChanged();
    NotifyActionsChanged();
}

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

} // namespace Studies
} // namespace Mivo
