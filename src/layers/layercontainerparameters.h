#pragma once

#include <cstdint>

#include "layers/toothpositions.h"
#include "layers/volumeaxis.h"
#include "math/point.h"

namespace Mivo {
namespace Implants {
class Implant;
}
namespace Layers {

// The settings of the volume that its undo command exchanges whole and the study file
// keeps: the two display windows, the three view frames, the panoramic curves with their
// tooth positions, the cross-section slice settings, the mask selection and the brush.
struct LayerContainerParameters
{
    // Values shown in flat images (slices, panoramic images, pictures).
    uint16_t imageWindowLow = 0;
    uint16_t imageWindowHigh = 4095;
    // Values that count as inside the volume (picking, volume display).
    uint16_t volumeWindowLow = 0;
    uint16_t volumeWindowHigh = 4095;
    // Frames 0 and 1 follow the two jaws, frame 2 is the free frame of the implant tools.
    VolumeAxis axes[3];
    ToothPositions toothPositions;
    // The four reference points the study file keeps ahead of the slice settings.
    Math::Point axisPoints[4];
    // Cross-section slices: distance along the curve (mm); the implant view's offset of its
    // slices along the implant axis (tenths of a millimetre; kept and saved, the container's
    // own slices do not use it); slab thickness (mm), slice width and height (mm), first
    // slice shown, rotation about the curve's tangent (degrees) and the layout.
    float sliceSpacing = 1.0f;
    int32_t slicesOffset = 0;
    float slabThickness = 0.0f;
    float sliceSize = 20.0f;
    int32_t currentSlice = 0;
    int32_t sliceRotation = 0;
    int32_t sliceColumns = 1;
    int32_t sliceRows = 1;
    // The implant the slices follow (not owned), and the 32 bits the study file keeps in
    // its place.
    Implants::Implant* selectedImplant = nullptr;
    uint32_t selectedImplantSlot = 0;
    int32_t slicesMode = 0;
    // Index into the masks, -1 for none.
    int32_t selectedMask = -1;
    // Size of the brush that paints masks (mm).
    float brushSize = 1.0f;

    // The nine slice values as the study file keeps them (floats by their bits).
    void GetSliceValues(uint32_t values[9]) const;
    void SetSliceValues(const uint32_t values[9]);
};

} // namespace Layers
} // namespace Mivo
