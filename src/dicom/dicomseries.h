#pragma once
// The files of one DICOM series gathered by their headers before any pixel is read: the
// slices put in order along the slice normal, duplicates and strangers left out with
// their reason, the spacing measured over all slices, and the volume bounded.
#include "math/point.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Mivo {
namespace Utils {
class Progress;
}
namespace Dicom {

class DicomSeries
{
public:
    struct Slice
    {
        std::wstring path;
        int32_t instance = -1;
        uint16_t frames = 1;
        // Every Image Position (Patient) of the file in file order: one, or one per frame
        // in multi-frame files that give them.
        std::vector<Math::Point> positions;
        // The first position along the slice normal.
        double distance = 0.0;
        // The file's place in the list (name order), which decides between duplicates.
        size_t listed = 0;
        // The header's check of the pixel data against the image (DicomLoader::CheckPixelData);
        // for compressed data only a full read can finish it.
        bool pixelDataFit = false;
        std::string pixelDataError;
    };
    struct LeftOut
    {
        std::wstring path;
        QString reason;
    };

    DicomSeries();
    ~DicomSeries();
    DicomSeries(const DicomSeries&) = delete;
    DicomSeries& operator=(const DicomSeries&) = delete;

    // What every file must share with the picked one: the series ID (empty: any file is of
    // the series) and the image size; the slice normal orders the slices.
    void SetReference(const std::string& seriesId, int32_t rows, int32_t columns, const Math::Point& normal);

    // Reads the header of every file in list order, one progress step for each file read.
    // A multi-frame file of the series is the series alone: the files before it are left
    // out and the ones after it are not read. False only when memory runs out.
    bool ReadHeaders(const std::vector<std::wstring>& paths, Utils::Progress* progress);

    // Puts the slices in order: by their position along the normal, by instance number
    // when positions are missing (or all the same). Of several files at one place the first
    // in the list is kept. Then every kept file's pixel data must fit its image and the
    // volume the memory limit. False with GetError when no volume can be built.
    bool Arrange();

    // After Arrange: the kept files in slice order.
    const std::vector<Slice>& GetSlices() const { return slices; }
    bool IsMultiFrame() const { return multiFrame; }
    bool IsOrderedByPosition() const { return orderedByPosition; }
    // Slices of the volume: the kept files, or the frames of the multi-frame file.
    int32_t GetDepth() const;
    // The median distance between neighbouring slices along the normal's main axis; 0
    // when the positions do not tell it. With the smallest and largest distance.
    float GetSpacing() const { return spacing; }
    float GetSmallestSpacing() const { return smallestSpacing; }
    float GetLargestSpacing() const { return largestSpacing; }
    bool IsSpacingUniform() const { return spacingUniform; }

    const std::vector<LeftOut>& GetLeftOut() const { return leftOut; }
    // What the user should know about the volume built: files left out (which and why),
    // the basis of the order when positions failed, uneven spacing. Empty when nothing.
    QStringList GetWarnings() const;
    // Why no volume can be built ("" after a success).
    const std::string& GetError() const { return error; }

private:
    void LeaveOut(const std::wstring& path, const QString& reason);
    bool OrderByPosition();
    void OrderByInstance();
    void MeasureSpacing();
    bool Fail(const std::string& text);

    std::string seriesId;
    int32_t rows = 0;
    int32_t columns = 0;
    Math::Point normal{0.0f, 0.0f, 1.0f};

    std::vector<Slice> slices;
    std::vector<LeftOut> leftOut;
    bool multiFrame = false;
    bool orderedByPosition = false;
    // Why the order is by instance number although positions were given: 1 some files give
    // none, 2 all give the same.
    int instanceOrderReason = 0;
    size_t filesWithoutPosition = 0;
    float spacing = 0.0f;
    float smallestSpacing = 0.0f;
    float largestSpacing = 0.0f;
    bool spacingUniform = true;
    std::string error;
};

} // namespace Dicom
} // namespace Mivo
