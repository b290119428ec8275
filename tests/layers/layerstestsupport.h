#pragma once
// Helpers of the volume tests: the synthetic series written by layers_series.py and the
// volume a series should give.
#include <QString>

#include <cstdint>
#include <vector>

namespace Mivo {
namespace Layers {
class LayerContainer;
}
} // namespace Mivo

namespace LayersTest {

// True when /usr/bin/python3 with pydicom and numpy can be run (a failure under CI).
bool HavePydicom();
// Writes the variant's series into folder; false when the script failed.
bool WriteSeries(const QString& variant, const QString& folder, const QStringList& extra = QStringList());
// The expected volume written beside the folder: sizes and values layer after layer.
bool ReadExpected(const QString& folder, uint32_t* width, uint32_t* height, uint32_t* depth,
                  std::vector<uint16_t>* values);
// The container's values layer after layer.
std::vector<uint16_t> VolumeValues(const Mivo::Layers::LayerContainer& container);

} // namespace LayersTest
