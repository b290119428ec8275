#pragma once

#include <cstdint>

namespace Mivo {
namespace Layers {
class LayerContainer;
}
namespace Utils {
class Progress;
}

namespace Studies {

class StudyFileReader;
class StudyFileWriter;

// The chunks of the study's volume: its slices, voxel size, display ranges, planning
// parameters, the patient texts of the series and its source files.
namespace VolumeChunks {

// Every volume chunk, first in the file: DICOMBITMAP per slice (one progress step each),
// VOXELSIZE, FILTERRANGE2 (imageRange: the container's windows), LAYER_CONTAINER_PARAMETERS, the three patient
// texts (left out with omitPatientData), SCANDATA, LAYER_CONTAINER_FILES. The container's
// current jaw is the same afterwards.
bool Write(StudyFileWriter& out, Layers::LayerContainer& layers, const int16_t imageRange[4],
           Utils::Progress* progress, bool omitPatientData);

// After a study file is read: the value range of the read layers, and the two windows
// from the stored display ranges (a pair of -1 takes that window from the settings).
void RestoreWindows(Layers::LayerContainer& layers, const int16_t imageRange[4]);

// Readers of one chunk each (length: the declared payload length); false ends the load.
bool ReadDicomBitmap(StudyFileReader& in, uint32_t length, Layers::LayerContainer& layers);
bool ReadScanData(StudyFileReader& in, uint32_t length, Layers::LayerContainer& layers);
bool ReadParameters(StudyFileReader& in, uint32_t length, Layers::LayerContainer& layers);
bool ReadParametersOld(StudyFileReader& in, uint32_t length, Layers::LayerContainer& layers);
bool ReadParametersMandibleOld(StudyFileReader& in, uint32_t length, Layers::LayerContainer& layers);

} // namespace VolumeChunks
} // namespace Studies
} // namespace Mivo
