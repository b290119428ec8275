#pragma once
// Builds a volume from a DICOM series (the files of one folder, or one file) or from a
// folder of equally sized pictures.
#include "layers/layercontainermodifier.h"
#include "math/point.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Mivo {
namespace Dicom {
class DicomLoader;
}
namespace Images {
class PixelBuffer;
}
namespace Utils {
class Progress;
}
namespace Layers {

class LayerContainerDICOMLoader : public LayerContainerModifier
{
public:
    LayerContainerDICOMLoader();
    ~LayerContainerDICOMLoader() override;

    // Every file of the path's folder.
    void SetSeriesFile(const std::wstring& path, Utils::Progress* progress);
    // The file alone.
    void SetSingleFile(const std::wstring& path, Utils::Progress* progress);

    // Replaces the container's layers with the series; true when the volume was built.
    bool Execute(LayerContainer* container) override;
    // Reads the reference file's header (or picture) into the fields below.
    bool GetStudyInformation();
    void FillStudyTexts(LayerContainer* container, const Dicom::DicomLoader& first) const;
    bool CopyFramesToLayers(const Dicom::DicomLoader& file, std::vector<uint16_t*>& layers,
                            const std::wstring& path, int32_t firstSlice);
    static bool LoadPicture(Images::PixelBuffer* buffer, const std::wstring& path);

    const std::wstring& GetSourcePath() const { return sourcePath; }
    bool IsSingleFile() const { return singleFile; }
    int32_t GetBrokenFilesCount() const { return brokenFilesCount; }
    int32_t GetSourceKind() const { return sourceKind; }
    // The text of the last refusal ("" after a success).
    const std::string& GetLastError() const { return lastError; }
    // What the user should know about the last DICOM series read, one line each: the
    // files left out and why, an order taken from instance numbers, uneven spacing. Empty
    // when there is nothing to say.
    const std::wstring& GetWarnings() const { return warnings; }
    int32_t GetVolumeWidth() const { return volumeWidth; }
    int32_t GetVolumeHeight() const { return volumeHeight; }
    int32_t GetVolumeDepth() const { return volumeDepth; }

    LayerContainerDICOMLoader(const LayerContainerDICOMLoader&) = delete;
    LayerContainerDICOMLoader& operator=(const LayerContainerDICOMLoader&) = delete;

private:
    void ResetGeometry();
    bool Fail(const char* text);
    bool ExecutePictures(LayerContainer* container, const std::vector<std::wstring>& paths);
    bool ExecuteDicom(LayerContainer* container, const std::vector<std::wstring>& paths);
    bool MakeLayers(LayerContainer* container, std::vector<uint16_t*>& arrays);

    std::wstring sourcePath;
    bool singleFile = false;
    int32_t brokenFilesCount = 0;
    Utils::Progress* progress = nullptr;
    int32_t sourceKind = 0;
    std::string seriesId;
    float rowSpacing = 0.0f;
    float columnSpacing = 0.0f;
    float sliceThickness = 0.0f;
    float calculatedSliceDistance = 0.0f;
    float spacingBetweenSlices = 0.0f;
    float sliceDistance = 0.0f;
    Math::Point columnDirection{0.0f, 1.0f, 0.0f};
    Math::Point rowDirection{1.0f, 0.0f, 0.0f};
    Math::Point normal{0.0f, 0.0f, 1.0f};
    int32_t columns = 0;
    int32_t rows = 0;
    int32_t volumeWidth = 0;
    int32_t volumeHeight = 0;
    int32_t volumeDepth = 0;
    float voxelSize[3] = {0.0f, 0.0f, 0.0f};
    std::string lastError;
    std::wstring warnings;
};

} // namespace Layers
} // namespace Mivo
