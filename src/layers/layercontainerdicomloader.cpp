/*
 * Loads a study into a LayerContainer as a volume of 16-bit layers, from one file or from the
 * files in the folder of a given file. One of the two setters must run before Execute, which
 * clears the container, lets GetStudyInformation read the geometry of the source file, and then
 * branches on sourceKind to the DICOM or the picture path. Both paths fix the volume size first,
 * let MakeLayers allocate the layers, and write through the sample pointers it returns. The
 * direction vectors are shared state: ExecuteDicom may mirror them, and CopyFramesToLayers then
 * derives the voxel positions from them.
 */
#include "layers/layercontainerdicomloader.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <new>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

#include "dicom/dicomloader.h"
#include "dicom/dicomseries.h"
#include "images/pixelbuffer.h"
#include "layers/layer.h"
#include "layers/layercontainer.h"
#include "utils/log.h"
#include "utils/progress.h"

namespace Mivo {
namespace Layers {

namespace {

const char* const kNoVoxelResolution = "LayerContainerDICOMLoader::GetStudyInformation no voxel resolution";

QString ToQString(const std::wstring& text)
{
    return QString::fromStdWString(text);
}

// The volume axis (0 x, 1 y, 2 layer) a direction decides, with the sign of its component;
// -1 when no component exceeds 0.5 in magnitude, -2 when more than one does.
int DominantAxis(const Math::Point& d, bool* positive)
{
    // A direction of (0.9, 0.1, -0.4) gives axis 0 with positive true, while (0.7, 0.7, 0) gives
    // -2 because two components pass 0.5. On -1 the flag is left as the caller set it, so test the
    // result before using the flag.
    const float c[3] = {d.x, d.y, d.z};
    int axis = -1;
    for (int k = 0; k < 3; ++k) {
        if (std::fabs(c[k]) > 0.5f) {
            if (axis != -1)
                return -2;
            axis = k;
            *positive = c[k] > 0.5f;
        }
    }
    return axis;
}

float Component(const Math::Point& p, int k)
{
    // Every k other than 0 and 1 reads z, so callers must keep k within 0..2.
    return k == 0 ? p.x : k == 1 ? p.y : p.z;
}

void SetComponent(Math::Point& p, int k, float value)
{
    (k == 0 ? p.x : k == 1 ? p.y : p.z) = value;
}

std::wstring JoinPath(const std::wstring& folder, const std::wstring& name)
{
    // A root folder already ends in a slash: "/" and "a" give "/a", not "//a". An empty folder
    // yields the bare name.
    if (folder.empty() || folder.back() == L'/')
        return folder + name;
    return folder + L"/" + name;
}

} // namespace

LayerContainerDICOMLoader::LayerContainerDICOMLoader() = default;

LayerContainerDICOMLoader::~LayerContainerDICOMLoader() = default;

// Only stores the request; nothing is read until Execute. The path names one file of the series,
// and Execute lists that file's whole folder. The sink may be null, but otherwise must outlive the
// Execute call, since just the pointer is kept.
void LayerContainerDICOMLoader::SetSeriesFile(const std::wstring& path, Utils::Progress* sink)
{
    sourcePath = path;
    progress = sink;
    singleFile = false;
}

// Same contract as SetSeriesFile, except that Execute takes this path alone and does not list the
// folder.
void LayerContainerDICOMLoader::SetSingleFile(const std::wstring& path, Utils::Progress* sink)
{
    sourcePath = path;
    progress = sink;
    singleFile = true;
}

// The constant false result lets callers log, record the error and leave in one statement: return
// Fail(...).
bool LayerContainerDICOMLoader::Fail(const char* text)
{
    Utils::Log("%s", text);
    lastError = text;
    return false;
}

// Run at the start of each GetStudyInformation so that nothing from an earlier load survives in
// these fields. The default axes matter too: a picture has no orientation of its own and keeps
// these unit vectors, which lets it pass the direction check there.
void LayerContainerDICOMLoader::ResetGeometry()
{
    seriesId.clear();
    rowSpacing = columnSpacing = sliceThickness = calculatedSliceDistance = spacingBetweenSlices =
        sliceDistance = 0.0f;
    columns = rows = 0;
    sourceKind = 0;
    rowDirection = Math::Point(1.0f, 0.0f, 0.0f);
    columnDirection = Math::Point(0.0f, 1.0f, 0.0f);
    normal = Math::Point(0.0f, 0.0f, 1.0f);
}

// Returns false for a null buffer, an unreadable file or a failed conversion, without logging or
// setting lastError. GetStudyInformation relies on this quiet failure to probe whether a file is a
// picture at all.
bool LayerContainerDICOMLoader::LoadPicture(Images::PixelBuffer* buffer, const std::wstring& path)
{
    if (!buffer)
        return false;
    QImageReader reader(ToQString(path));
    QImage image = reader.read();
    if (image.isNull())
        return false;
    // The buffer takes 32-bit RGB or indexed pictures; any other layout is converted first.
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_Indexed8)
        image = image.convertToFormat(QImage::Format_RGB32);
    // convertToFormat can itself give a null image, for instance when memory runs out, hence the
    // second test.
    return !image.isNull() && buffer->FromImage(image);
}

// Tries the source file as DICOM first and as a picture only if that fails, and leaves the outcome
// in sourceKind: 1 for DICOM, 2 for a picture, 0 for neither. The geometry read here becomes the
// reference that the other files of the load are compared with, so it must run before ExecuteDicom
// or ExecutePictures.
bool LayerContainerDICOMLoader::GetStudyInformation()
{
    ResetGeometry();
    std::unique_ptr<Dicom::DicomLoader> file(new (std::nothrow) Dicom::DicomLoader);
    if (!file)
        return Fail("LayerContainerDICOMLoader::GetStudyInformation memory error");
    if (file->ReadDicomFilePrefix(sourcePath, true)) {
        sourceKind = 1;
        seriesId = file->GetSeriesInstanceUid();
        rowSpacing = file->GetRowSpacing();
        columnSpacing = file->GetColumnSpacing();
        sliceThickness = file->GetSliceThickness();
        spacingBetweenSlices = file->GetSpacingBetweenSlices();
        columns = file->GetColumns();
        rows = file->GetRows();
        rowDirection = file->GetRowDirection();
        columnDirection = file->GetColumnDirection();
        // The cross product follows the order row, then column: (1,0,0) and (0,1,0) give (0,0,1).
        // Swapping the operands would turn the normal round and with it the layer order.
        normal = rowDirection.CrossProduct(columnDirection);
    } else {
        Images::PixelBuffer picture(Images::PixelBuffer::FormatBGRA);
        if (LoadPicture(&picture, sourcePath)) {
            sourceKind = 2;
            seriesId = "BITMAP STUDY";
            columns = static_cast<int32_t>(picture.GetWidth());
            rows = static_cast<int32_t>(picture.GetHeight());
            // Pictures get a made-up spacing of 0.1, which also keeps them above the 1e-6 limit
            // tested below.
            rowSpacing = columnSpacing = sliceThickness = spacingBetweenSlices = 0.1f;
        }
    }
    const auto tiny = [](const Math::Point& p) {
        return std::fabs(p.x) < 1e-6f && std::fabs(p.y) < 1e-6f && std::fabs(p.z) < 1e-6f;
    };
    // Spacings near zero would leave the voxels without a size, and a zero direction would decide
    // no axis. An unrecognised file is kept out of this test so that it gets its own message
    // below.
    if (sourceKind != 0 &&
        (rowSpacing < 1e-6f || columnSpacing < 1e-6f || tiny(columnDirection) || tiny(rowDirection)))
        return Fail(kNoVoxelResolution);
    if (sourceKind == 0)
        return Fail("LayerContainerDICOMLoader::GetStudyInformation upsopported DICOM type");
    return true;
}

// Fills a text only where the container's field is still empty, so values already present win.
// ExecuteDicom calls it once, with the first file in slice order, which need not be the file given
// to the setter.
void LayerContainerDICOMLoader::FillStudyTexts(LayerContainer* container,
                                               const Dicom::DicomLoader& first) const
{
    const auto widen = [](const std::string& text) { return std::wstring(text.begin(), text.end()); };
    // Formats by position and only for the exact length: "19800131" becomes "1980.01.31" and
    // "134502" becomes "13:45:02". Any other length, such as a time with a fraction, gives an
    // empty string rather than a wrongly cut one. The longest result has 10 characters, which fits
    // the buffer with its terminator.
    const auto format = [](const std::string& text, size_t length, const char* pattern) {
        if (text.size() != length)
            return std::string();
        char out[16] = {};
        if (length == 8)
            std::snprintf(out, sizeof(out), pattern, text[0], text[1], text[2], text[3], text[4], text[5],
                          text[6], text[7]);
        else
            std::snprintf(out, sizeof(out), pattern, text[0], text[1], text[2], text[3], text[4], text[5]);
        return std::string(out);
    };
    if (container->patientLastName.empty())
        container->patientLastName = widen(first.GetPatientLastName());
    if (container->patientFirstName.empty())
        container->patientFirstName = widen(first.GetPatientFirstName());
    if (container->patientBirthDate.empty())
        container->patientBirthDate = widen(format(first.GetBirthDate(), 8, "%c%c%c%c.%c%c.%c%c"));
    if (container->scanTime.empty())
        container->scanTime = format(first.GetStudyTime(), 6, "%c%c:%c%c:%c%c");
    if (container->scanDate.empty())
        container->scanDate = format(first.GetStudyDate(), 8, "%c%c%c%c.%c%c.%c%c");
    if (container->scanSecondDate.empty())
        container->scanSecondDate = first.GetDoseText();
}

// Writes the frames of one file as consecutive slices starting at firstSlice. It needs the layers
// from MakeLayers and the directions in their final, possibly mirrored state. A false result means
// that nothing was copied or that the copy stopped at an index outside the volume.
bool LayerContainerDICOMLoader::CopyFramesToLayers(const Dicom::DicomLoader& file,
                                                   std::vector<uint16_t*>& layers, const std::wstring& path,
                                                   int32_t firstSlice)
{
    const int32_t w = volumeWidth, h = volumeHeight, d = volumeDepth;
    if (layers.size() != static_cast<size_t>(d))
        return false;
    // A slope near zero would collapse all samples into a single value, so it counts as 1.
    float slope = file.GetRescaleSlope();
    if (std::fabs(slope) < 0.0001f)
        slope = 1.0f;
    const float intercept = file.GetRescaleIntercept();
    const bool isUnsigned = file.GetPixelRepresentation() == 0;
    // Every stored sample maps to one value: a table spares the arithmetic per voxel.
    // Results outside 0..65535 are clamped; unsigned samples are read as 0..65535.
    std::vector<uint16_t> table(65536);
    for (uint32_t sample = 0; sample < 65536; ++sample) {
        // A stored sample of 0x8000 stands for raw 0 in both cases. For unsigned data 0x8001 is
        // raw 1 and 0x7FFF is raw 65535; for signed data 0x7FFF is raw -1.
        const double raw = isUnsigned ? double(sample ^ 0x8000u) : double(int32_t(sample) - 32768);
        // The result is shifted by 32768 so that negative values fit an unsigned voxel. With slope
        // 1 and intercept -1024, raw 0 becomes 31744 and raw 1024 becomes 32768, while raw 40000
        // would give 71744 and is clamped to 65535.
        const double value = std::trunc(raw * double(slope) + double(intercept) + 32768.0);
        table[sample] = static_cast<uint16_t>(std::min(65535.0, std::max(0.0, value)));
    }
    bool positive[3] = {true, true, true};
    const int axisN = DominantAxis(normal, &positive[0]);
    const int axisC = DominantAxis(columnDirection, &positive[1]);
    const int axisR = DominantAxis(rowDirection, &positive[2]);
    // The three directions must cover three different axes. Only then does the loop below set
    // every entry of coord.
    if (axisN < 0 || axisC < 0 || axisR < 0 || axisN == axisC || axisN == axisR || axisC == axisR)
        return false;
    const int32_t sizes[3] = {w, h, d};
    // The index along an axis for a counter: x and y count up with a positive component,
    // the layer counts down.
    const auto place = [&sizes](int axis, bool up, int32_t counter) {
        const bool forward = axis == 2 ? !up : up;
        return forward ? counter : sizes[axis] - 1 - counter;
    };
    int32_t bits = 0;
    if (!Layer::IsValidBits(file.GetBitsStored(), &bits)) {
        Utils::Log("LayerContainerDICOMLoader::Execute Unknown bits format (%d) in %ls",
                   static_cast<int>(file.GetBitsStored()), path.c_str());
        return false;
    }
    // Size in bytes, with the bits rounded up to whole bytes: 12 bits take (12 + 7) / 8 = 2. A 512
    // x 512 frame then needs 524288 bytes, that is 262144 samples of 16 bits. The product is taken
    // in 64 bits so that large headers do not wrap.
    const uint64_t expected = uint64_t(rows) * uint64_t(columns) * uint64_t((bits + 7) / 8);
    const uint64_t pixels = uint64_t(rows) * uint64_t(columns);
    bool copied = false;
    int32_t s = firstSlice;
    for (const Dicom::DicomFrame& frame : file.GetFrames()) {
        // The number advances before the checks, so a skipped frame does not shift the ones after
        // it.
        const int32_t slice = s++;
        if (slice < 0 || slice >= sizes[axisN])
            continue;
        // The comparison with pixels guards the reads below, which run up to rows * columns - 1
        // whatever the bit depth says.
        if (uint64_t(frame.count) * 2 != expected || frame.count < pixels || !frame.samples) {
            Utils::Log("LayerContainerDICOMLoader::Execute Error inside file %ls", path.c_str());
            continue;
        }
        int32_t coord[3] = {0, 0, 0};
        coord[axisN] = place(axisN, positive[0], slice);
        for (int32_t r = 0; r < rows; ++r) {
            coord[axisC] = place(axisC, positive[1], r);
            const uint16_t* source = frame.samples.get() + size_t(r) * size_t(columns);
            for (int32_t c = 0; c < columns; ++c) {
                coord[axisR] = place(axisR, positive[2], c);
                // The sizes follow the same directions, so every index lies in the volume;
                // checked all the same, as a file is outside input.
                if (coord[0] < 0 || coord[0] >= w || coord[1] < 0 || coord[1] >= h || coord[2] < 0 ||
                    coord[2] >= d)
                    return false;
                // Samples within a layer lie row by row: y * width + x.
                layers[size_t(coord[2])][size_t(coord[1]) * size_t(w) + size_t(coord[0])] = table[source[c]];
            }
        }
        copied = true;
    }
    return copied;
}

// Adds volumeDepth layers to the container and returns one sample pointer per layer, with
// arrays[i] belonging to the i-th layer added. The container owns the memory, so the pointers hold
// only while the layers are neither resized nor removed. A failure midway leaves the layers added
// so far in the container.
bool LayerContainerDICOMLoader::MakeLayers(LayerContainer* container, std::vector<uint16_t*>& arrays)
{
    // The whole volume is sized in 64 bits before anything is allocated.
    const uint64_t bytes = uint64_t(uint32_t(volumeWidth)) * uint64_t(uint32_t(volumeHeight)) *
                           uint64_t(uint32_t(volumeDepth)) * 2u;
    if (volumeWidth <= 0 || volumeHeight <= 0 || volumeDepth <= 0 || bytes > uint64_t(SIZE_MAX / 2))
        return Fail("LayerContainerDICOMLoader::Execute Create layer data error");
    arrays.clear();
    for (int32_t i = 0; i < volumeDepth; ++i) {
        Layer* layer = container->AddLayer();
        if (!layer || !layer->Resize(uint32_t(volumeWidth), uint32_t(volumeHeight), 16))
            return Fail("LayerContainerDICOMLoader::Execute Create layer data error");
        arrays.push_back(layer->GetSamples().data());
    }
    return true;
}

// Runs a whole load and returns whether it succeeded. An empty path or null container returns
// false with lastError empty and the container untouched; after that point the old content is gone
// even if the load fails.
bool LayerContainerDICOMLoader::Execute(LayerContainer* container)
{
    lastError.clear();
    warnings.clear();
    if (sourcePath.empty() || !container)
        return false;
    std::vector<std::wstring> paths;
    const QFileInfo source(ToQString(sourcePath));
    if (singleFile) {
        Utils::Log("Loading DICOM file: %ls", sourcePath.c_str());
        paths.push_back(sourcePath);
    } else {
        // Sorted by name: the listing order of the file system is arbitrary, and it decides
        // which of two files with one instance number is used.
        const QDir folder = source.absoluteDir();
        const QStringList names = folder.entryList(QDir::Files | QDir::Hidden, QDir::Name);
        const std::wstring folderPath = folder.absolutePath().toStdWString();
        for (const QString& name : names)
            paths.push_back(JoinPath(folderPath, name.toStdWString()));
        Utils::Log("Loading DICOM files from path: %ls [files: %d]", folderPath.c_str(),
                   static_cast<int>(names.size()));
    }
    // Two steps per file, one for the header pass and one for the pixel pass. The cap of
    // 0x3FFFFFFF keeps the doubled value at 2147483646, just within int32_t.
    const int32_t total = static_cast<int32_t>(std::min<size_t>(paths.size(), 0x3FFFFFFF)) * 2;
    if (progress)
        progress->SetRange(0, total);

    container->Clear();
    bool ok = GetStudyInformation();
    if (ok)
        ok = sourceKind == 2 ? ExecutePictures(container, paths) : ExecuteDicom(container, paths);
    // Moves the bar to its end on failure too, and for pictures, which take only one step each.
    if (progress)
        progress->SetValue(total);
    if (ok)
        Utils::Log("Loading DICOM(s) finished");
    return ok;
}

// Builds one layer per picture that loads and has the size of the source picture; others are
// logged and left out. All accepted pictures stay in memory until the end, because the depth is
// known only after the last one has been tried.
bool LayerContainerDICOMLoader::ExecutePictures(LayerContainer* container,
                                                const std::vector<std::wstring>& paths)
{
    // The list is sorted by name already, so the pictures keep that order.
    std::vector<std::pair<std::wstring, std::unique_ptr<Images::PixelBuffer>>> pictures;
    for (const std::wstring& path : paths) {
        std::unique_ptr<Images::PixelBuffer> picture(
            new (std::nothrow) Images::PixelBuffer(Images::PixelBuffer::FormatBGRA));
        if (!picture || !LoadPicture(picture.get(), path)) {
            Utils::Log("LayerContainerDICOMLoader::Execute Error during loading %ls file", path.c_str());
            continue;
        }
        if (int32_t(picture->GetWidth()) != columns || int32_t(picture->GetHeight()) != rows) {
            Utils::Log("Can not add dicom [%ls]", path.c_str());
            Utils::Log("Required columns %d and it is: %d", columns, static_cast<int>(picture->GetWidth()));
            Utils::Log("Required rows %d and it is: %d", rows, static_cast<int>(picture->GetHeight()));
            continue;
        }
        pictures.emplace_back(path, std::move(picture));
    }
    volumeWidth = columns;
    volumeHeight = rows;
    // Counts accepted pictures only, so skipped files leave no empty layers. If none was accepted
    // the depth is 0 and MakeLayers reports the failure.
    volumeDepth = static_cast<int32_t>(pictures.size());
    std::vector<uint16_t*> arrays;
    if (!MakeLayers(container, arrays))
        return false;
    for (size_t i = 0; i < pictures.size(); ++i) {
        const Images::PixelBuffer& picture = *pictures[i].second;
        if (picture.GetBytesPerPixel() == 4) {
            const uint8_t* pixel = picture.GetPixels();
            const size_t count = size_t(columns) * size_t(rows);
            // The fourth byte is ignored, and since the other three are summed their order does
            // not matter. Black gives 31744 and white 31744 + 8 * 765 / 3 = 33784. Dividing last
            // keeps the rounding loss below one unit.
            for (size_t p = 0; p < count; ++p, pixel += 4)
                arrays[i][p] = static_cast<uint16_t>(31744 + (8 * (pixel[0] + pixel[1] + pixel[2])) / 3);
        }
        container->AddFileName(pictures[i].first);
        if (progress)
            progress->Step();
    }
    return true;
}

// Orders the slices from their headers, settles the slice distance, volume size and direction
// signs, and only then allocates and reads pixels. The order is binding: the layers need the
// sizes, and the copy needs the final signs. Once the layers exist, any file that fails ends the
// load, leaving a partly filled container.
bool LayerContainerDICOMLoader::ExecuteDicom(LayerContainer* container,
                                             const std::vector<std::wstring>& paths)
{
    // First pass over the headers alone: the slices are ordered and every file's pixel
    // data and the whole volume are held against the header and the memory limit before
    // any layer is allocated or any pixel decoded.
    Dicom::DicomSeries series;
    // The reference must be set before the headers are read and arranged. It carries the normal as
    // read from the file, before any mirroring further down.
    series.SetReference(seriesId, rows, columns, normal);
    if (!series.ReadHeaders(paths, progress))
        return Fail("LayerContainerDICOMLoader::Execute Memory error in DicomLoader creation");
    const bool arranged = series.Arrange();
    // Taken before the result is tested, so the warnings are kept when arranging fails as well.
    warnings = series.GetWarnings().join(QLatin1Char('\n')).toStdWString();
    for (const QString& line : series.GetWarnings())
        Utils::Log("%s", line.toUtf8().constData());
    if (!arranged) {
        lastError = "LayerContainerDICOMLoader::Execute " + series.GetError();
        Utils::Log("%s", lastError.c_str());
        return false;
    }
    const std::vector<Dicom::DicomSeries::Slice>& ordered = series.GetSlices();
    const bool multiFrame = series.IsMultiFrame();

    // The first two slices in order (or a multi-frame file's first two positions) tell
    // which way the slices run; a file without a position counts as the origin.
    const auto position = [](const Dicom::DicomSeries::Slice& slice, size_t index) {
        return index < slice.positions.size() ? slice.positions[index] : Math::Point(0.0f, 0.0f, 0.0f);
    };
    Math::Point a(0.0f, 0.0f, 0.0f), b(0.0f, 0.0f, 0.0f);
    if (ordered.size() >= 2) {
        a = position(ordered[1], 0);
        b = position(ordered[0], 0);
    } else if (multiFrame && ordered[0].positions.size() >= 2) {
        a = position(ordered[0], 0);
        b = position(ordered[0], 1);
    } else if (multiFrame) {
        Utils::Log("No image position information - reversing layers");
        a = Math::Point(0.0f, 0.0f, -0.1f);
    }
    // The distance between neighbours measured over all slices, not the first pair alone.
    calculatedSliceDistance = series.GetSpacing();
    // The measured distance wins over the two header values, thickness comes next, and the
    // header's spacing between slices is the last resort.
    if (calculatedSliceDistance > 1e-6f) {
        sliceDistance = calculatedSliceDistance;
        Utils::Log("Used calculated distanse between slices");
    } else if (sliceThickness > 1e-6f) {
        sliceDistance = sliceThickness;
        Utils::Log("Used slice thickness");
    } else if (spacingBetweenSlices > 1e-6f) {
        sliceDistance = spacingBetweenSlices;
        Utils::Log("Used space between slices");
    } else {
        sliceDistance = 0.0f;
    }
    // Without any slice distance the volume has no depth scale: refused rather than flat.
    if (sliceDistance <= 1e-6f)
        return Fail("LayerContainerDICOMLoader::Execute no voxel resolution");

    const int32_t sliceCount = series.GetDepth();
    int32_t sizes[3] = {0, 0, 0};
    float voxel[3] = {0.0f, 0.0f, 0.0f};
    // Maps the image's own axes to volume axes by magnitude, ignoring sign. For row (0,1,0) and
    // column (0,0,-1) the normal is (-1,0,0), so 512 columns, 400 rows and 120 slices make a
    // volume of 120 x 512 x 400. A step along a row crosses columns, hence columnSpacing there.
    for (int k = 0; k < 3; ++k) {
        if (std::fabs(Component(rowDirection, k)) > 0.5f) {
            sizes[k] = columns;
            voxel[k] = columnSpacing;
        }
        if (std::fabs(Component(columnDirection, k)) > 0.5f) {
            sizes[k] = rows;
            voxel[k] = rowSpacing;
        }
        if (std::fabs(Component(normal, k)) > 0.5f) {
            sizes[k] = sliceCount;
            voxel[k] = sliceDistance;
        }
    }
    // Every volume axis must be decided by exactly one direction, or some index stays unset
    // and pixels would land outside the layers.
    bool up = true;
    // Only the axis numbers matter here. A slice turned by 45 degrees, with a row direction of
    // (0.707, 0.707, 0), gives -2 and is refused.
    const int axisR = DominantAxis(rowDirection, &up), axisC = DominantAxis(columnDirection, &up),
              axisN = DominantAxis(normal, &up);
    if (axisR < 0 || axisC < 0 || axisN < 0 || axisR == axisC || axisR == axisN || axisC == axisN)
        return Fail("LayerContainerDICOMLoader::Execute unsupported slice orientation");
    volumeWidth = sizes[0];
    volumeHeight = sizes[1];
    volumeDepth = sizes[2];
    std::copy(voxel, voxel + 3, voxelSize);
    container->SetVoxelSize(voxel[0], voxel[1], voxel[2]);

    const Math::Point sum = rowDirection + columnDirection + normal;
    const char axisNames[3] = {'X', 'Y', 'Z'};
    for (int k = 0; k < 3; ++k) {
        const float ak = Component(a, k), bk = Component(b, k), dk = Component(sum, k);
        Utils::Log("Position %c  %.4f : %.4f", axisNames[k], double(ak), double(bk));
        // Axes along which the slices do not move keep their sign.
        if (std::fabs(ak - bk) > 1e-7f) {
            Utils::Log("Position %c changes", axisNames[k]);
            // Example with a sum of 1 along z: if a is at -5 and b at 0, then a <= b and the axis
            // is mirrored; if a is at 5, it is left alone.
            if ((ak > bk && dk < -0.5f) || (ak <= bk && dk > 0.5f)) {
                Utils::Log("Position %c reverse", axisNames[k]);
                // Negating component k in all three vectors mirrors the volume along that axis.
                // Magnitudes stay the same, so the sizes and axis choices made above remain valid.
                // Each turn touches component k alone, so the sum taken before the loop still
                // holds for the later axes.
                SetComponent(rowDirection, k, -Component(rowDirection, k));
                SetComponent(columnDirection, k, -Component(columnDirection, k));
                SetComponent(normal, k, -Component(normal, k));
            }
        }
    }
    Utils::Log("Orientation X %.2f %.2f %.2f", double(rowDirection.x), double(rowDirection.y),
               double(rowDirection.z));
    Utils::Log("Orientation Y %.2f %.2f %.2f", double(columnDirection.x), double(columnDirection.y),
               double(columnDirection.z));
    Utils::Log("Orientation Z %.2f %.2f %.2f", double(normal.x), double(normal.y), double(normal.z));
    Utils::Log("Slice thickness: %.2f, distanse between: %.2f, distance calculated %.2f",
               double(sliceThickness), double(spacingBetweenSlices), double(calculatedSliceDistance));
    Utils::Log("Voxel size %.2f x %.2f x %.2f", double(voxel[0]), double(voxel[1]), double(sliceDistance));

    std::vector<uint16_t*> arrays;
    if (!MakeLayers(container, arrays))
        return false;
    // Second pass: one file at a time read in full, its frames checked against its header
    // and copied, and freed before the next is read.
    int32_t sliceIndex = 0;
    for (size_t i = 0; i < ordered.size(); ++i) {
        const std::wstring& path = ordered[i].path;
        std::unique_ptr<Dicom::DicomLoader> file(new (std::nothrow) Dicom::DicomLoader);
        if (!file)
            return Fail("LayerContainerDICOMLoader::Execute Memory error in DicomLoader creation (2)");
        if (!file->ReadDicomFilePrefix(path, false)) {
            Utils::Log("LayerContainerDICOMLoader::Execute Error during loading %ls file (2)", path.c_str());
            lastError = "LayerContainerDICOMLoader::Execute Error during loading file (2): " + file->GetLastError();
            return false;
        }
        // The full read must give what the header promised: as many frames as the first
        // pass counted, each of rows x columns samples.
        const size_t expectedFrames = multiFrame ? size_t(sliceCount) : 1;
        if (!file->CheckPixelData() || file->GetFrames().size() != expectedFrames) {
            Utils::Log("LayerContainerDICOMLoader::Execute Error inside file %ls", path.c_str());
            lastError = "LayerContainerDICOMLoader::Execute Error inside file: " +
                        (file->GetLastError().empty() ? std::string("frames differ from the header")
                                                      : file->GetLastError());
            return false;
        }
        if (i == 0)
            FillStudyTexts(container, *file);
        // Files are copied in the order Arrange gave them, so sliceIndex is the rank within the
        // volume and not the position in the folder listing.
        if (!CopyFramesToLayers(*file, arrays, path, sliceIndex))
            return Fail("LayerContainerDICOMLoader::Execute slices do not fit the volume");
        container->AddFileName(path);
        if (progress)
            progress->Step();
        ++sliceIndex;
    }
    return true;
}

} // namespace Layers
} // namespace Mivo
