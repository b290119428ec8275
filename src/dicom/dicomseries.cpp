/*
 * Turns a list of files into the ordered slices of one volume. The caller sets the expected
 * series, image size and normal, then has the headers read, which sorts the files into slices and
 * left-out files with reasons. Arranging follows: it orders the slices by position along the
 * normal or else by instance number, drops duplicates, measures the spacing and checks pixel data
 * and memory. Each stage works on the slice list the one before it left, and the warnings are
 * built from the left-out list, order reason and spacing that remain at the end.
 */
#include "dicom/dicomseries.h"

#include "dicom/dicomloader.h"
#include "utils/log.h"
#include "utils/progress.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>

namespace Mivo {
namespace Dicom {

namespace {

// Files whose positions along the normal differ by no more than this (mm) lie at one place:
// copies of one slice give equal numbers, and no scanner spaces slices a tenth of a micron.
constexpr double SeriesSamePlace = 1e-4;
// Neighbour distances within this share of the median (or 0.01 mm) count as even.
constexpr double SeriesSpacingTolerance = 0.01;
// Left-out files named one by one in the warning; the rest are counted.
constexpr int SeriesNamedLeftOut = 20;

QString SeriesFileName(const std::wstring& path)
{
    return QFileInfo(QString::fromStdWString(path)).fileName();
}

// The volume axis the direction runs along most (its component above 0.5), -1 when none.
int SeriesMainAxis(const Math::Point& d)
{
    const float c[3] = {d.x, d.y, d.z};
    for (int k = 0; k < 3; ++k) {
        if (std::fabs(c[k]) > 0.5f)
            return k;
    }
    // A unit vector has a component of at least 0.577 in size, so -1 comes only from a vector no
    // longer than about 0.866, such as a zero normal.
    return -1;
}

// Any k other than 0 or 1 reads z, so a caller has to rule out -1 from SeriesMainAxis first.
double SeriesComponent(const Math::Point& p, int k)
{
    return k == 0 ? p.x : k == 1 ? p.y : p.z;
}

} // namespace

DicomSeries::DicomSeries() = default;
DicomSeries::~DicomSeries() = default;

// Has to come before ReadHeaders, which compares every file with these values; an empty id lets
// files of any series through, leaving the image size as the only test. The normal is used later,
// for ordering and spacing.
void DicomSeries::SetReference(const std::string& id, int32_t referenceRows, int32_t referenceColumns,
                               const Math::Point& sliceNormal)
{
    seriesId = id;
    rows = referenceRows;
    columns = referenceColumns;
    normal = sliceNormal;
}

// The constant false lets a caller log, store the text and leave in a single return statement.
bool DicomSeries::Fail(const std::string& text)
{
    Utils::Log("DicomSeries %s", text.c_str());
    error = text;
    return false;
}

void DicomSeries::LeaveOut(const std::wstring& path, const QString& reason)
{
    leftOut.push_back(LeftOut{path, reason});
}

// A multi-frame file stands alone in the list and counts by its frames; otherwise each file is one
// layer. Arrange can drop duplicates, so the depth may be smaller after it than before.
int32_t DicomSeries::GetDepth() const
{
    if (multiFrame && !slices.empty())
        return slices.front().frames;
    return static_cast<int32_t>(slices.size());
}

// An unreadable or unsuitable file is left out and the loop goes on; false means only that memory
// ran out. A list with no usable file therefore still returns true, and Arrange reports the empty
// result.
bool DicomSeries::ReadHeaders(const std::vector<std::wstring>& paths, Utils::Progress* progress)
{
    slices.clear();
    leftOut.clear();
    error.clear();
    multiFrame = false;
    for (size_t i = 0; i < paths.size(); ++i) {
        const std::wstring& path = paths[i];
        // A fresh loader for each file keeps header values of one file from showing up in the
        // next.
        std::unique_ptr<DicomLoader> header(new (std::nothrow) DicomLoader);
        if (!header)
            return Fail("Memory error in DicomLoader creation");
        if (!header->ReadDicomFilePrefix(path, true)) {
            Utils::Log("DicomSeries::ReadHeaders Error during loading %ls file", path.c_str());
            LeaveOut(path, QCoreApplication::translate("DicomSeries", "not a DICOM file that can be read"));
            if (progress)
                progress->Step();
            continue;
        }
        const bool sameSeries = seriesId.empty() || header->GetSeriesInstanceUid() == seriesId;
        // Files of another size would not fit the layers, with or without a series ID.
        const bool sameSize = header->GetColumns() == columns && header->GetRows() == rows;
        if (!sameSeries || !sameSize) {
            Utils::Log("Can not add dicom [%ls]", path.c_str());
            Utils::Log("Required ID %s and it is: %s", seriesId.c_str(), header->GetSeriesInstanceUid().c_str());
            Utils::Log("Required columns %d and it is: %d", columns, static_cast<int>(header->GetColumns()));
            Utils::Log("Required rows %d and it is: %d", rows, static_cast<int>(header->GetRows()));
            QString reason;
            // The missing size is tested first because such a file also fails the size comparison,
            // and perhaps the series one, and would otherwise be given a less telling reason.
            if (header->GetRows() == 0 || header->GetColumns() == 0)
                reason = QCoreApplication::translate("DicomSeries", "holds no image");
            else if (!sameSeries)
                reason = QCoreApplication::translate("DicomSeries", "belongs to another series");
            else
                reason = QCoreApplication::translate("DicomSeries", "image of %1 x %2 pixels, the series has %3 x %4")
                             .arg(header->GetColumns())
                             .arg(header->GetRows())
                             .arg(columns)
                             .arg(rows);
            LeaveOut(path, reason);
            if (progress)
                progress->Step();
            continue;
        }
        Slice slice;
        slice.path = path;
        slice.instance = header->GetInstanceNumber();
        // A header count of 0 or 1 both become 1, so a value above 1 is what marks a multi-frame
        // file.
        slice.frames = header->GetNumberOfFrames() > 1 ? header->GetNumberOfFrames() : 1;
        slice.positions = header->GetImagePositions();
        // The place in the caller's list decides later which of several copies is kept.
        slice.listed = i;
        // The result is only stored here: a file that fails may still be dropped as a duplicate,
        // and Arrange refuses the series only for slices it keeps. The error text is fetched after
        // the check so that it includes what the check reported.
        slice.pixelDataFit = header->CheckPixelData();
        slice.pixelDataError = header->GetLastError();
        if (slice.frames > 1) {
            // A multi-frame file is a volume of its own: it alone is loaded.
            const QString reason =
                QCoreApplication::translate("DicomSeries", "the multi-frame file %1 is loaded alone")
                    .arg(SeriesFileName(path));
            // With the multi-frame file third of five, the first two, if accepted so far, and the
            // last two, never opened, all get this reason. Files already left out keep their own.
            // The loop needs the paths, so the list is cleared only afterwards.
            for (const Slice& earlier : slices)
                LeaveOut(earlier.path, reason);
            for (size_t later = i + 1; later < paths.size(); ++later)
                LeaveOut(paths[later], reason);
            slices.clear();
            slices.push_back(std::move(slice));
            multiFrame = true;
            break;
        }
        slices.push_back(std::move(slice));
        if (progress)
            progress->Step();
    }
    return true;
}

// Needs at least one slice, and a position in every slice. On false the slices are still in list
// order, which OrderByInstance relies on to keep the first listed of equal numbers.
bool DicomSeries::OrderByPosition()
{
    for (Slice& slice : slices)
        slice.distance = normal.DotProduct(slice.positions.front());
    // Pointers are sorted instead of the slices, so a false return leaves the list untouched. They
    // stay valid only while the slices vector is not resized or replaced.
    std::vector<Slice*> sorted;
    sorted.reserve(slices.size());
    for (Slice& slice : slices)
        sorted.push_back(&slice);
    std::sort(sorted.begin(), sorted.end(), [](const Slice* a, const Slice* b) {
        return a->distance != b->distance ? a->distance < b->distance : a->listed < b->listed;
    });
    // Positions that do not separate the slices at all give no order.
    if (sorted.back()->distance - sorted.front()->distance <= SeriesSamePlace)
        return false;
    // Runs of files at one place keep the one listed first.
    std::vector<Slice> kept;
    kept.reserve(slices.size());
    size_t begin = 0;
    while (begin < sorted.size()) {
        size_t end = begin + 1;
        // Each file is compared with its neighbour, not with the start of the run: distances 0,
        // 0.00008 and 0.00016 form one run although its ends lie further apart than the limit.
        while (end < sorted.size() && sorted[end]->distance - sorted[end - 1]->distance <= SeriesSamePlace)
            ++end;
        // Within a run the distances may differ slightly, so the sort does not guarantee that the
        // first listed file comes first; it has to be searched for.
        size_t first = begin;
        for (size_t k = begin + 1; k < end; ++k) {
            if (sorted[k]->listed < sorted[first]->listed)
                first = k;
        }
        const QString reason = QCoreApplication::translate("DicomSeries", "same slice position as %1")
                                   .arg(SeriesFileName(sorted[first]->path));
        for (size_t k = begin; k < end; ++k) {
            if (k != first)
                LeaveOut(sorted[k]->path, reason);
        }
        // The move comes after the reason and the left-out entries are made, since they read this
        // slice's path. Later runs look only at entries from their own start onwards, so the moved
        // slice is not read again.
        kept.push_back(std::move(*sorted[first]));
        begin = end;
    }
    slices = std::move(kept);
    return true;
}

// Numbers 3, 1, 3, 2 in list order become 1, 2, 3, and the second 3 is left out. Arrange calls
// this only when no slice has the number -1, as such slices would otherwise be taken for copies of
// each other.
void DicomSeries::OrderByInstance()
{
    std::stable_sort(slices.begin(), slices.end(),
                     [](const Slice& a, const Slice& b) { return a.instance < b.instance; });
    std::vector<Slice> kept;
    kept.reserve(slices.size());
    for (Slice& slice : slices) {
        // The list order survives the stable sort: the first listed of one number is kept.
        if (!kept.empty() && kept.back().instance == slice.instance) {
            LeaveOut(slice.path, QCoreApplication::translate("DicomSeries", "same instance number as %1")
                                     .arg(SeriesFileName(kept.back().path)));
            continue;
        }
        kept.push_back(std::move(slice));
    }
    slices = std::move(kept);
}

// Relies on the final slice order, because gaps are taken between neighbours. With fewer than two
// usable points, as after ordering by instance number, the spacing stays 0 and counts as uniform.
void DicomSeries::MeasureSpacing()
{
    spacing = smallestSpacing = largestSpacing = 0.0f;
    spacingUniform = true;
    std::vector<Math::Point> points;
    if (multiFrame) {
        // A multi-frame file's positions are its frames' when there is one per frame;
        // otherwise only the first two say anything.
        const std::vector<Math::Point>& all = slices.front().positions;
        if (all.size() == slices.front().frames)
            points = all;
        else if (all.size() >= 2)
            points.assign(all.begin(), all.begin() + 2);
    } else if (orderedByPosition) {
        for (const Slice& slice : slices)
            points.push_back(slice.positions.front());
    }
    if (points.size() < 2)
        return;
    // Along the axis the slices are stacked on in the volume; for a normal off every axis,
    // along the normal itself.
    const int axis = SeriesMainAxis(normal);
    std::vector<double> gaps;
    gaps.reserve(points.size() - 1);
    for (size_t i = 1; i < points.size(); ++i) {
        const Math::Point step = points[i] - points[i - 1];
        // Slices 5 mm apart along a normal of (0, 0.3, 0.954) give a gap of 4.77 on the z axis.
        // The absolute value makes the stacking direction irrelevant.
        gaps.push_back(std::fabs(axis >= 0 ? SeriesComponent(step, axis) : normal.DotProduct(step)));
    }
    std::vector<double> sorted = gaps;
    std::sort(sorted.begin(), sorted.end());
    const size_t n = sorted.size();
    // The median is hardly moved by a missing slice: gaps of 1, 1, 1 and 2 mm still give 1 mm,
    // where the mean would be 1.25.
    const double median = n % 2 == 1 ? sorted[n / 2] : 0.5 * (sorted[n / 2 - 1] + sorted[n / 2]);
    // The constant serves both as millimetres and as a share: up to a median of 1 mm the tolerance
    // is 0.01 mm, at 5 mm it is 0.05 mm, so a gap of 5.04 passes and one of 10 does not.
    const double tolerance = std::max(SeriesSpacingTolerance, SeriesSpacingTolerance * median);
    spacing = static_cast<float>(median);
    smallestSpacing = static_cast<float>(sorted.front());
    largestSpacing = static_cast<float>(sorted.back());
    spacingUniform = median - sorted.front() <= tolerance && sorted.back() - median <= tolerance;
}

// Runs after ReadHeaders and shortens its slice list, adding the dropped files to those left out.
// False leaves the cause in error.
bool DicomSeries::Arrange()
{
    error.clear();
    orderedByPosition = false;
    // 1 means some files lack a position, 2 that all share one; 0 stays when instance numbers were
    // not used for ordering. GetWarnings picks its sentence by this value.
    instanceOrderReason = 0;
    filesWithoutPosition = 0;
    if (slices.empty())
        return Fail("no DICOM file of the series");
    if (!multiFrame && slices.size() > 1) {
        for (const Slice& slice : slices)
            filesWithoutPosition += slice.positions.empty() ? 1 : 0;
        // An instance number of -1 counts as none, and a single such file rules out ordering by
        // number.
        const bool numbered =
            std::all_of(slices.begin(), slices.end(), [](const Slice& s) { return s.instance != -1; });
        if (filesWithoutPosition == 0) {
            orderedByPosition = OrderByPosition();
            if (!orderedByPosition) {
                std::vector<int32_t> numbers;
                for (const Slice& slice : slices)
                    numbers.push_back(slice.instance);
                std::sort(numbers.begin(), numbers.end());
                // After sorting, unequal ends prove at least two different numbers: 1, 2, 3 are
                // ordered as slices, while 7, 7, 7 are treated as copies.
                if (numbered && numbers.front() != numbers.back()) {
                    // One position for every file: the instance numbers are all that is left.
                    instanceOrderReason = 2;
                    OrderByInstance();
                } else {
                    // Copies of one slice: the first listed is kept.
                    std::sort(slices.begin(), slices.end(),
                              [](const Slice& a, const Slice& b) { return a.listed < b.listed; });
                    const QString reason = QCoreApplication::translate("DicomSeries", "same slice position as %1")
                                               .arg(SeriesFileName(slices.front().path));
                    for (size_t k = 1; k < slices.size(); ++k)
                        LeaveOut(slices[k].path, reason);
                    slices.resize(1);
                }
            }
        } else if (numbered) {
            instanceOrderReason = 1;
            OrderByInstance();
        } else {
            return Fail("no instance number and no image position");
        }
    }
    MeasureSpacing();

    // Checked after ordering, so a damaged copy that was already dropped does not stop the series
    // from loading.
    for (const Slice& slice : slices) {
        if (!slice.pixelDataFit)
            return Fail(SeriesFileName(slice.path).toStdString() + ": " + slice.pixelDataError);
    }
    // Widened to 64 bits before multiplying, so that large volumes do not overflow. For 512 x 512
    // x 300 voxels of two bytes this gives 157286400 bytes, shown as 150 MB.
    const uint64_t bytes = uint64_t(uint32_t(rows)) * uint64_t(uint32_t(columns)) * uint64_t(GetDepth()) * 2u;
    const uint64_t limit = DicomLoader::GetMemoryLimit();
    if (bytes > limit) {
        return Fail("volume of " + std::to_string(columns) + " x " + std::to_string(rows) + " x " +
                    std::to_string(GetDepth()) + " voxels needs " + std::to_string(bytes >> 20) +
                    " MB, more than the " + std::to_string(limit >> 20) + " MB allowed");
    }
    return true;
}

QStringList DicomSeries::GetWarnings() const
{
    // The singular keeps its own sentence; the other counts go through the plural forms,
    // which several languages need for small and large counts alike.
    QStringList lines;
    if (!leftOut.empty()) {
        const int count = static_cast<int>(leftOut.size());
        lines << (count == 1
                      ? QCoreApplication::translate("DicomSeries",
                                                    "1 file of the folder left out of the volume:")
                      : QCoreApplication::translate(
                            "DicomSeries", "%n files of the folder left out of the volume:", nullptr, count));
        // With 23 files left out, 20 are named and the last line counts 3 more.
        const int named = std::min(SeriesNamedLeftOut, count);
        // Both texts go into one arg call, so a file name that itself contains %2 is not filled in
        // with the reason.
        for (int i = 0; i < named; ++i)
            lines << QStringLiteral("  %1: %2")
                         .arg(SeriesFileName(leftOut[size_t(i)].path), leftOut[size_t(i)].reason);
        if (count > named)
            lines << QCoreApplication::translate("DicomSeries", "  and %n more", nullptr, count - named);
    }
    if (instanceOrderReason == 1)
        lines
            << (filesWithoutPosition == 1
                    ? QCoreApplication::translate(
                          "DicomSeries",
                          "1 file gives no image position: the slices are ordered by their instance numbers.")
                    : QCoreApplication::translate("DicomSeries",
                                                  "%n files give no image position: the slices are ordered "
                                                  "by their instance numbers.",
                                                  nullptr, filesWithoutPosition));
    else if (instanceOrderReason == 2)
        lines << QCoreApplication::translate(
            "DicomSeries",
            "All files give one image position: the slices are ordered by their instance numbers.");
    if (!spacingUniform)
        lines << QCoreApplication::translate(
                     "DicomSeries",
                     "The slices are not evenly spaced (%1 to %2 mm apart); the volume uses %3 mm.")
                     .arg(double(smallestSpacing), 0, 'f', 3)
                     .arg(double(largestSpacing), 0, 'f', 3)
                     .arg(double(spacing), 0, 'f', 3);
    return lines;
}

} // namespace Dicom
} // namespace Mivo
