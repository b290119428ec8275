/*
 * Keeps a volume as a stack of slices and answers the geometry and picking questions asked about
 * it. Slices enter through AddLayer or SwapVolume; UpdateRanges then scans them for the value
 * range that ComputeHistogram spreads its bins over, so it has to run first. GetSizes gives the
 * extents seen along an axis and refuses slices of mixed size, which the cross-section and picking
 * code relies on. GetAxisMatrix turns a pair of view directions by a stored axis frame, and the
 * fit and projection functions measure along the turned pair. PickVolumePoint walks cross sections
 * and hands their triangles to PickTriangle.
 */
#include "layers/layercontainer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>

#include <QOpenGLContext>

#include <GL/gl.h>

#include "applicationsettings/applicationsettings.h"
#include "layers/historycommandlayercontainer.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "layers/axisvoxelsize.h"
#include "layers/layer.h"
#include "layers/layercontainerobserver.h"
#include "layers/layermask.h"
#include "utils/log.h"

namespace Mivo {
namespace Layers {

namespace {

// The next size of 8, 16, ... 2048; anything above 2048 becomes 4096.
uint32_t RoundUpSize(uint32_t value)
{
    // 0 gives 8, 300 gives 512 and 512 stays 512. Above 4096 the result is smaller than the value,
    // so this is also an upper limit.
    for (uint32_t size = 8; size <= 2048; size *= 2) {
        if (value <= size)
            return size;
    }
    return 4096;
}

// Setting values are kept as value - 32768; restored in 16-bit arithmetic.
uint16_t FromSetting(int32_t value)
{
    // -32768 becomes 0, 0 becomes 32768 and 32767 becomes 65535. The sum is unsigned, so a
    // negative setting wraps in a defined way.
    return static_cast<uint16_t>(static_cast<uint32_t>(value) + 32768u);
}

// Transforms a direction rather than a point: subtracting the transformed origin takes out any
// translation in the matrix, and normalizing takes out its scale.
Math::Vector Direction(const Math::Matrix& m, const Math::Vector& v)
{
    Math::Vector d = v.Transform(m) - Math::Vector(0.0f, 0.0f, 0.0f).Transform(m);
    d.Normalize();
    return d;
}

Math::Vector Cross(const Math::Vector& a, const Math::Vector& b)
{
    return a.CrossProduct(b);
}

// The model corners of one cross section of the pick (four, in the table's order) with
// their voxel corners (column, row, slice).
void CrossSectionCorners(int direction, uint32_t k, uint32_t n, uint32_t width, uint32_t height,
                         uint32_t depth, const float voxel[3], Math::Point model[4],
                         Math::Point voxelCorners[4])
{
    // The volume is centred on the model origin, so each half extent is voxel count times voxel
    // size over two: 200 columns of 0.5 reach from -50 to 50.
    const float hx = width * voxel[0] / 2.0f;
    const float hy = height * voxel[1] / 2.0f;
    const float hz = depth * voxel[2] / 2.0f;
    // A single cross section has no spread to divide: it sits at coordinate 0.
    const float along = n > 1 ? static_cast<float>(double(n) * k / double(n - 1)) : 0.0f;
    const float half = static_cast<float>(n) / 2.0f;
    const float w = static_cast<float>(width), h = static_cast<float>(height), d = static_cast<float>(depth);
    // The corner tables keep one mapping for all three directions: model -x is column width, model
    // -y is row 0 and model -z is slice depth. Columns and slices thus run against the model axes
    // while rows run with them. Model and voxel entries with the same number must stay the same
    // corner, because PickTriangle maps one triangle onto the other.
    if (direction == 0) {
        // Model z falls as k grows: with n = 4 the sections lie at 1, 0, -1 and -2 voxel sizes.
        const float z = (half - 1.0f - static_cast<float>(k)) * voxel[2];
        model[0] = Math::Point(-hx, -hy, z);
        model[1] = Math::Point(-hx, hy, z);
        model[2] = Math::Point(hx, hy, z);
        model[3] = Math::Point(hx, -hy, z);
        voxelCorners[0] = Math::Point(w, 0.0f, along);
        voxelCorners[1] = Math::Point(w, h, along);
        voxelCorners[2] = Math::Point(0.0f, h, along);
        voxelCorners[3] = Math::Point(0.0f, 0.0f, along);
    } else if (direction == 1) {
        // Here the position rises with k, unlike the other two directions: with n = 4 it runs -2,
        // -1, 0, 1 voxel sizes. PickVolumePoint reverses its test for direction 1 because of this.
        const float y = (static_cast<float>(k) - half) * voxel[1];
        model[0] = Math::Point(-hx, y, -hz);
        model[1] = Math::Point(-hx, y, hz);
        model[2] = Math::Point(hx, y, hz);
        model[3] = Math::Point(hx, y, -hz);
        voxelCorners[0] = Math::Point(w, along, d);
        voxelCorners[1] = Math::Point(w, along, 0.0f);
        voxelCorners[2] = Math::Point(0.0f, along, 0.0f);
        voxelCorners[3] = Math::Point(0.0f, along, d);
    } else {
        const float x = (half - 1.0f - static_cast<float>(k)) * voxel[0];
        model[0] = Math::Point(x, -hy, -hz);
        model[1] = Math::Point(x, -hy, hz);
        model[2] = Math::Point(x, hy, hz);
        model[3] = Math::Point(x, hy, -hz);
        voxelCorners[0] = Math::Point(along, 0.0f, d);
        voxelCorners[1] = Math::Point(along, 0.0f, 0.0f);
        voxelCorners[2] = Math::Point(along, h, 0.0f);
        voxelCorners[3] = Math::Point(along, h, d);
    }
}

} // namespace

LayerContainer::LayerContainer() : voxelSize{1.0f, 1.0f, 1.0f}
{
    OGLInit();
    SetMIPVolumeQuality(ApplicationSettings::ApplicationSettings::Instance().mpiVisualizationEnabled);
}

// The container owns the masks and layers in its lists and deletes them here; observers are only
// pointed to and are left alone.
LayerContainer::~LayerContainer()
{
    FreeTextures();
    for (LayerMask* mask : masks)
        delete mask;
    for (Layer* layer : layers)
        delete layer;
}

// Adds a zeroed layer of the given size, or returns null with the list unchanged when Create
// refuses it. The returned pointer stays owned by the container.
Layer* LayerContainer::AddLayer(int32_t width, int32_t height, int32_t bits)
{
    std::unique_ptr<Layer> layer(new (std::nothrow) Layer(this));
    if (!layer || !layer->Create(width, height, bits))
        return nullptr;
    // The unique_ptr lets go only after the list holds the pointer, so an exception from push_back
    // still frees the layer.
    layers.push_back(layer.get());
    volumeDirty = true;
    return layer.release();
}

// Adds a layer of 0 x 0 that the caller has to size. Until then it differs from any sized
// neighbour, and IsNormalized and GetSizes fail for the volume.
Layer* LayerContainer::AddLayer()
{
    std::unique_ptr<Layer> layer(new (std::nothrow) Layer(this));
    if (!layer)
        return nullptr;
    try {
        layers.push_back(layer.get());
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    volumeDirty = true;
    return layer.release();
}

// Deletes the layers, so pointers handed out by AddLayer become invalid. Masks, voxel size, value
// range and windows stay as they are.
void LayerContainer::Clear()
{
    for (Layer* layer : layers)
        delete layer;
    layers.clear();
    sourceFiles.clear();
    volumeDirty = true;
}

// Exchanges the slices and what describes them: source files, voxel size, value range, study texts
// and windows. Masks, axis frames and observers stay with their own container.
void LayerContainer::SwapVolume(LayerContainer& other)
{
    std::swap(layers, other.layers);
    std::swap(sourceFiles, other.sourceFiles);
    std::swap(voxelSize, other.voxelSize);
    std::swap(minValue, other.minValue);
    std::swap(maxValue, other.maxValue);
    std::swap(patientLastName, other.patientLastName);
    std::swap(patientFirstName, other.patientFirstName);
    std::swap(patientBirthDate, other.patientBirthDate);
    std::swap(scanTime, other.scanTime);
    std::swap(scanDate, other.scanDate);
    std::swap(scanSecondDate, other.scanSecondDate);
    std::swap(parameters.imageWindowLow, other.parameters.imageWindowLow);
    std::swap(parameters.imageWindowHigh, other.parameters.imageWindowHigh);
    std::swap(parameters.volumeWindowLow, other.parameters.volumeWindowLow);
    std::swap(parameters.volumeWindowHigh, other.parameters.volumeWindowHigh);
    // Each layer reads its value range through its container pointer, so both lists need new
    // owners; otherwise a swapped layer would report the other volume's range.
    for (Layer* layer : layers)
        layer->SetContainer(this);
    for (Layer* layer : other.layers)
        layer->SetContainer(&other);
    volumeDirty = true;
    other.volumeDirty = true;
}

void LayerContainer::SetVoxelSize(float x, float y, float z)
{
    voxelSize[0] = x;
    voxelSize[1] = y;
    voxelSize[2] = z;
}

void LayerContainer::GetAxisVoxelSize(int32_t axis, float* x, float* y, float* z) const
{
    // The Layers:: prefix selects the free function; unqualified, the name would find this member
    // instead.
    Layers::GetAxisVoxelSize(voxelSize, axis, x, y, z);
}

// An empty volume counts as normalized. HasSameSize compares bits as well, so slices of equal
// width and height but 12 and 16 bits fail.
bool LayerContainer::IsNormalized() const
{
    if (layers.empty())
        return true;
    const Layer* first = layers.front();
    for (const Layer* layer : layers) {
        if (!layer->HasSameSize(*first)) {
            Utils::Log("LayerContainer::IsNormalized One of the layer is not normalized!");
            return false;
        }
    }
    return true;
}

// Gives the size of a cross section along axis and, in depth, how many there are. On failure the
// outputs are not written, so callers that ignore the result must set them beforehand. An empty
// volume succeeds with sizes of 0, unless rounding raises width and height to 8.
bool LayerContainer::GetSizes(int32_t axis, uint32_t* width, uint32_t* height, int32_t* bits, uint32_t* depth,
                              bool round, uint32_t limit) const
{
    if (!IsNormalized())
        return false;
    uint32_t w = 0, h = 0, d = 0;
    int32_t b = 16;
    if (!layers.empty()) {
        const uint32_t lw = static_cast<uint32_t>(layers.front()->GetWidth());
        const uint32_t lh = static_cast<uint32_t>(layers.front()->GetHeight());
        const uint32_t count = static_cast<uint32_t>(layers.size());
        b = layers.front()->GetBits();
        // For 512 x 400 slices, 300 of them, axis 1 gives 512 x 300 with depth 400, axis 2 gives
        // 400 x 300 with depth 512, and other axes give 512 x 400 with depth 300.
        if (axis == 1) {
            w = lw;
            h = count;
            d = lh;
        } else if (axis == 2) {
            w = lh;
            h = count;
            d = lw;
        } else {
            w = lw;
            h = lh;
            d = count;
        }
    }
    // A limit implies rounding even when round is false, and the limit is itself rounded up: width
    // 300 becomes 512, and a limit of 200 becomes 256, so the result is 256. The depth is never
    // rounded.
    if (round || limit != 0) {
        w = RoundUpSize(w);
        h = RoundUpSize(h);
        if (limit != 0) {
            const uint32_t raised = RoundUpSize(limit);
            w = std::min(w, raised);
            h = std::min(h, raised);
        }
    }
    *width = w;
    *height = h;
    *bits = b;
    *depth = d;
    return true;
}

void LayerContainer::UpdateRanges(uint16_t imageLow, uint16_t imageHigh, uint16_t volumeLow,
                                  uint16_t volumeHigh, bool useDataRange)
{
    minValue = 65535;
    maxValue = 0;
    for (Layer* layer : layers) {
        layer->ComputeMinMax();
        if (layer->GetWidth() > 0 && layer->GetHeight() > 0) {
            minValue = std::min(minValue, layer->GetMin());
            maxValue = std::max(maxValue, layer->GetMax());
        }
    }
    // A flat volume gets a range one value wide, so the limits differ: all 500 gives 499 to 500,
    // and all 0 gives 0 to 1, since 0 cannot be lowered.
    if (!layers.empty() && minValue == maxValue) {
        if (minValue != 0)
            --minValue;
        else
            ++maxValue;
    }
    const ApplicationSettings::ApplicationSettings& settings =
        ApplicationSettings::ApplicationSettings::Instance();
    uint16_t window[4] = {imageLow, imageHigh, volumeLow, volumeHigh};
    // A pair of 65535 means that no window was given, and the data range or the settings fill it
    // in. With only one of the two at 65535 the pair is taken literally. The volume window below
    // follows the same rule on its own.
    if (imageLow == 65535 && imageHigh == 65535) {
        window[0] = useDataRange ? minValue : FromSetting(settings.imageRangeStart);
        window[1] = useDataRange ? maxValue : FromSetting(settings.imageRangeEnd);
    }
    if (volumeLow == 65535 && volumeHigh == 65535) {
        window[2] = useDataRange ? minValue : FromSetting(settings.volumeRangeStart);
        window[3] = useDataRange ? maxValue : FromSetting(settings.volumeRangeEnd);
    }
    parameters.imageWindowLow = window[0];
    parameters.imageWindowHigh = window[1];
    parameters.volumeWindowLow = window[2];
    parameters.volumeWindowHigh = window[3];
    if (!layers.empty() && IsNormalized())
        Utils::Log("Study sizes: %dx%dx%d", layers.front()->GetWidth(), layers.front()->GetHeight(),
                   static_cast<int>(layers.size()));
    else
        Utils::Log("Study sizes: %dx%dx%d", 0, 0, 0);
}

void LayerContainer::ComputeHistogram(std::vector<uint32_t>& counters)
{
    counters.assign(histogramBins, 0u);
    const uint32_t low = minValue;
    // With no spread the division below is skipped and the offset itself serves as the bin.
    const uint32_t spread = maxValue > minValue ? uint32_t(maxValue) - minValue : 0u;
    for (const Layer* layer : layers) {
        for (uint16_t value : layer->GetSamples()) {
            // Values below the range (possible after an edit) are not counted.
            if (value < low)
                continue;
            // The lowest value falls in bin 0 and the highest in the last. The product is 64 bits
            // wide so that it cannot overflow, and the bounds test below drops values so far above
            // the range that they pass the last bin.
            const uint64_t offset = uint64_t(value) - low;
            const uint64_t index = spread == 0 ? offset : offset * (histogramBins - 1) / spread;
            if (index < histogramBins)
                ++counters[static_cast<size_t>(index)];
        }
    }
    volumePoints.clear();
}

namespace {

std::wstring Widen(const std::string& text)
{
    // Makes one wide character from each char, without decoding multi-byte text.
    return std::wstring(text.begin(), text.end());
}

} // namespace

void LayerContainer::SetStudyText1(const std::string& text)
{
    patientLastName = Widen(text);
}

void LayerContainer::SetStudyText2(const std::string& text)
{
    patientFirstName = Widen(text);
}

void LayerContainer::SetStudyText3(const std::string& text)
{
    patientBirthDate = Widen(text);
}

// Copies one cross section into out, which the caller must already have created with the size and
// bits that GetSizes reports for this axis; nothing is resized here. GetSizes has also checked
// that all slices match, which is what allows the loops below to index them without further tests.
bool LayerContainer::GetNormalizedCrossLayer(int32_t axis, uint32_t index, Layer* out)
{
    uint32_t width = 0, height = 0, depth = 0;
    int32_t bits = 16;
    if (!out || !GetSizes(axis, &width, &height, &bits, &depth, false, 0) || width == 0 || height == 0 ||
        depth == 0)
        return false;
    if (static_cast<uint32_t>(out->GetWidth()) != width ||
        static_cast<uint32_t>(out->GetHeight()) != height || out->GetBits() != bits || index >= depth) {
        Utils::Log("LayerContainer::GetNormalizedCrossLayer Index out of range");
        return false;
    }
    std::vector<uint16_t>& target = out->GetSamples();
    // Row i of the result is row index of slice i, which lies contiguous in memory and is copied
    // in one piece.
    if (axis == 1) {
        for (uint32_t i = 0; i < height; ++i) {
            const uint16_t* row = layers[i]->GetSamples().data() + size_t(index) * width;
            std::copy(row, row + width, target.data() + size_t(i) * width);
        }
    } else if (axis == 2) {
        // Row i of the result is column index of slice i, so each sample is a whole slice row
        // further on. The stride is the slice's width, not width, which on this axis holds the
        // slice's height.
        const uint32_t layerWidth = static_cast<uint32_t>(layers.front()->GetWidth());
        for (uint32_t i = 0; i < height; ++i) {
            const uint16_t* source = layers[i]->GetSamples().data();
            uint16_t* row = target.data() + size_t(i) * width;
            for (uint32_t r = 0; r < width; ++r)
                row[r] = source[size_t(r) * layerWidth + index];
        }
    } else {
        target = layers[index]->GetSamples();
    }
    // From here out reports the volume's value range, not one of its own; its stored min and max
    // are not recomputed.
    out->SetContainer(this);
    return true;
}

VolumeAxis& LayerContainer::GetAxis(bool current)
{
    // The first two frames belong to the jaws: with current set, currentJaw 1 selects frame 1 and
    // any other value frame 0. Without it, frame 2 is used whatever the jaw.
    return parameters.axes[current ? (parameters.toothPositions.currentJaw == 1 ? 1 : 0) : 2];
}

// Combines the frame's angles with the extra turn of the view spanned by a and b. Both vectors are
// replaced by their turned, normalized directions, so a caller that needs the originals must pass
// copies.
Math::Matrix LayerContainer::GetAxisMatrix(Math::Matrix& out, Math::Vector& a, Math::Vector& b, bool current)
{
    const VolumeAxis& frame = GetAxis(current);
    // Taken before a and b are overwritten. The absolute values make the order of a and b
    // irrelevant: x and y directions give (0, 0, 1) either way and select viewRotations.z.
    const Math::Vector cross = Cross(a, b);
    const Math::Vector n(std::fabs(cross.x), std::fabs(cross.y), std::fabs(cross.z));
    Math::Matrix r;
    r.RotateZ(frame.angles.z);
    r.RotateY(frame.angles.y);
    r.RotateX(frame.angles.x);
    const Math::Vector u = Direction(r, a);
    const Math::Vector v = Direction(r, b);
    Math::Matrix s;
    s.SetFromAxes(u, v);
    Math::Matrix inverse = s;
    inverse.Invert();
    const float w = n.x > 0.5f   ? frame.viewRotations.x
                    : n.y > 0.5f ? frame.viewRotations.y
                                 : frame.viewRotations.z;
    // The turn by -w stands between s and its inverse, so it takes place in the basis built from
    // the rotated u and v rather than about the fixed x axis. The order of these products matters.
    out = inverse;
    out.RotateX(-w);
    out.Multiply(s);
    out.Multiply(r);
    a = Direction(out, a);
    b = Direction(out, b);
    return out;
}

namespace {
// The container's state before a change: into set, or as an undo step of its own.
void RecordContainer(LayerContainer* container, History::HistorySet* set)
{
    auto* command = new History::Layers::HistoryCommandLayerContainer(set, 0, container, nullptr);
    if (set) {
        set->Add(command);
        return;
    }
    auto* own = new History::HistorySet();
    own->Add(command);
    History::HistoryManager::Instance().AddSet(own);
}
} // namespace

void LayerContainer::SetAxisPosition(const Math::Point& p, bool undoable, History::HistorySet* set,
                                     bool current)
{
    // Has to come before the assignment, since the command is meant to hold the old position.
    if (undoable)
        RecordContainer(this, set);
    GetAxis(current).position = p;
    if (set) {
        set->NotifyChange0();
        set->NotifyChange1();
    }
}

// Unlike SetAxisPosition this always records an undo step, in set or as a step of its own. It also
// resets the view rotations, with y negated: angles (10, 20, 30) give (10, -20, 30).
void LayerContainer::SetAxisRotation(const Math::Point& angles, History::HistorySet* set, bool current)
{
    RecordContainer(this, set);
    VolumeAxis& frame = GetAxis(current);
    frame.angles = angles;
    frame.viewRotations = Math::Point(angles.x, -angles.y, angles.z);
    if (set) {
        set->NotifyChange0();
        set->NotifyChange1();
    }
}

// Returns the model length per view pixel at which the whole volume fits: extents of 200 and 100
// in a 400 x 400 view give 0.5 and 0.25, and the larger, 0.5, fits both ways. Without layers the
// result is -1, which callers must not use as a scale.
float LayerContainer::GetFitScale(int32_t viewWidth, int32_t viewHeight, Math::Vector a, Math::Vector b,
                                  bool current)
{
    if (layers.empty())
        return -1.0f;
    Math::Matrix m;
    GetAxisMatrix(m, a, b, current);
    const float hx = layers.front()->GetWidth() * voxelSize[0] / 2.0f;
    const float hy = layers.front()->GetHeight() * voxelSize[1] / 2.0f;
    const float hz = layers.size() * voxelSize[2] / 2.0f;
    const Math::Point& position = GetAxis(current).position;
    const auto extent = [&](const Math::Vector& direction) {
        Math::Plane plane;
        // The plane only serves as a ruler: its offset of 1000 and the axis position cancel out in
        // high - low.
        plane.SetPlaneFromPointAndNormal(position + direction * 1000.0f, direction);
        double low = 0.0, high = 0.0;
        for (int i = 0; i < 8; ++i) {
            const Math::Point corner((i & 1) ? hx : -hx, (i & 2) ? hy : -hy, (i & 4) ? hz : -hz);
            const double d = plane.GetPlaneSignedDistance(corner);
            low = i == 0 ? d : std::min(low, d);
            high = i == 0 ? d : std::max(high, d);
        }
        // The fraction is cut off, so an extent below 1 becomes 0 and then yields the scale 1
        // below.
        return static_cast<uint32_t>(high - low);
    };
    const uint32_t eu = extent(a);
    const uint32_t ev = extent(b);
    const float su = eu == 0 ? 1.0f : static_cast<float>(eu) / static_cast<float>(viewWidth);
    const float sv = ev == 0 ? 1.0f : static_cast<float>(ev) / static_cast<float>(viewHeight);
    return std::max(su, sv);
}

Math::Point LayerContainer::ProjectToView(Math::Point& out, Math::Vector a, Math::Vector b, float scale,
                                          bool current)
{
    out = Math::Point(0.0f, 0.0f, 0.0f);
    if (layers.empty())
        return out;
    Math::Matrix m;
    GetAxisMatrix(m, a, b, current);
    const Math::Point& p = GetAxis(current).position;
    // GetAxisMatrix has turned the local a and b, so the dot products measure the position along
    // the view's own axes. Dividing by the scale gives pixels: 10 units at scale 0.5 become 20.
    out = Math::Point(static_cast<float>(a.DotProduct(p)) / scale,
                      static_cast<float>(b.DotProduct(p)) / scale, 0.0f);
    return out;
}

Math::Point LayerContainer::UnprojectFromView(Math::Point& out, Math::Vector a, Math::Vector b, int32_t x,
                                              int32_t y, float scale, bool current)
{
    out = Math::Point(0.0f, 0.0f, 0.0f);
    if (layers.empty())
        return out;
    Math::Matrix m;
    GetAxisMatrix(m, a, b, current);
    Math::Vector n = Cross(a, b);
    n.Normalize();
    const Math::Point& p = GetAxis(current).position;
    // A view point has only two coordinates; the third, along the view's normal, is kept from the
    // current axis position. The result therefore lies in the plane through that position.
    const float along = static_cast<float>(n.DotProduct(p));
    out = Math::Point(n * along + a * (x * scale) + b * (y * scale));
    return out;
}

Math::Point LayerContainer::GetScaledAxisPosition(Math::Point& out, float scale, bool current)
{
    out = Math::Point(0.0f, 0.0f, 0.0f);
    if (layers.empty())
        return out;
    out = GetAxis(current).position / scale;
    return out;
}

// Uses a and b as given, without the turn by an axis frame that UnprojectFromView applies, and
// counts from origin instead of the volume's centre.
Math::Point LayerContainer::GetOffsetPoint(Math::Point& out, const Math::Point& origin, const Math::Vector& a,
                                           const Math::Vector& b, int32_t x, int32_t y, float scale) const
{
    out = Math::Point(0.0f, 0.0f, 0.0f);
    if (layers.empty())
        return out;
    out = origin + (a * scale) * static_cast<float>(x) + (b * scale) * static_cast<float>(y);
    return out;
}

Math::BoundBox LayerContainer::GetBoundBox(Math::BoundBox& box, const Math::Matrix& matrix) const
{
    uint32_t width = 0, height = 0, depth = 0;
    int32_t bits = 16;
    // The result may be ignored, because the sizes start at 0: for slices of mixed size the box
    // shrinks to the transformed origin.
    GetSizes(0, &width, &height, &bits, &depth, false, 0);
    const float hx = width * voxelSize[0] / 2.0f;
    const float hy = height * voxelSize[1] / 2.0f;
    const float hz = depth * voxelSize[2] / 2.0f;
    box.ResetBoundBox(Math::Point(-hx, -hy, -hz).Transform(matrix));
    // Bits 0, 1 and 2 of i choose the sign of x, y and z. Every corner has to be transformed, as a
    // rotation can make any of them the outermost.
    for (int i = 1; i < 8; ++i)
        box.ExtendBoundBox(
            Math::Point((i & 1) ? hx : -hx, (i & 2) ? hy : -hy, (i & 4) ? hz : -hz).Transform(matrix));
    return box;
}

void LayerContainer::SetClipPlane(bool on, const Math::Point& p, const Math::Vector& normal)
{
    // Stored before the context check, because PickTriangle tests against these fields rather than
    // the GL state. Switching off leaves the old plane in place, unused.
    clipPlaneOn = on;
    if (on)
        clipPlane.SetPlaneFromPointAndNormal(p, normal);
    // The GL state exists only with a current context (the view's drawing and picking).
    if (!QOpenGLContext::currentContext())
        return;
    if (on) {
        const GLdouble coefficients[4] = {clipPlane.a, clipPlane.b, clipPlane.c, clipPlane.d};
        glEnable(GL_CLIP_PLANE0);
        // OpenGL transforms the plane by the modelview matrix current at this call, so that matrix
        // must be set beforehand.
        glClipPlane(GL_CLIP_PLANE0, coefficients);
    } else {
        glDisable(GL_CLIP_PLANE0);
    }
}

bool LayerContainer::PickVolumePoint(const Math::Matrix& view, int32_t x, int32_t y,
                                     const Math::Matrix& toWindow, Math::VolumePoint& out)
{
    if (layers.empty())
        return false;
    Math::Matrix fromWindow = toWindow;
    if (!fromWindow.Invert())
        return false;
    float depth = 10000.0f;
    // Subtracting the image of the origin leaves the images of the three unit axes; their z parts
    // tell how far each model axis points along the viewing depth.
    const Math::Point origin = Math::Point(0.0f, 0.0f, 0.0f).Transform(view);
    const Math::Point xImage = Math::Point(1.0f, 0.0f, 0.0f).Transform(view) - origin;
    const Math::Point yImage = Math::Point(0.0f, 1.0f, 0.0f).Transform(view) - origin;
    const Math::Point zImage = Math::Point(0.0f, 0.0f, 1.0f).Transform(view) - origin;
    const float e = std::fabs(zImage.z), f = std::fabs(xImage.z), g = std::fabs(yImage.z);
    // Cuts across the axis that points most along the depth, so the sections face the viewer. With
    // an unrotated view e is 1 and the others 0, giving direction 0. A tie for the largest falls
    // to direction 2.
    int direction = 2;
    if (e > f && e > g)
        direction = 0;
    else if (f < g && e < g)
        direction = 1;
    uint32_t width = 0, height = 0, depthCount = 0, n = 0;
    int32_t bits = 16;
    // The order matters: the first call is wanted for n alone, and the second overwrites width and
    // height with the slice's own columns and rows, which CrossSectionCorners expects.
    if (!GetSizes(direction, &width, &height, &bits, &n, false, 0) ||
        !GetSizes(0, &width, &height, &bits, &depthCount, false, 0) || n == 0)
        return false;
    const float signedComponent = direction == 0 ? zImage.z : direction == 1 ? yImage.z : xImage.z;
    // Starts at the section with the largest view z. Model x and z fall as k grows but y rises,
    // hence the reversed comparison for direction 1.
    const bool increasing = direction == 1 ? signedComponent <= 0.0f : signedComponent > 0.0f;
    bool picked = false;
    for (uint32_t step = 0; step < n; ++step) {
        const uint32_t k = increasing ? step : n - 1 - step;
        Math::Point model[4], voxel[4];
        CrossSectionCorners(direction, k, n, width, height, depthCount, voxelSize, model, voxel);
        // Splits the quad along the diagonal from corner 0 to corner 2. The winding follows the
        // walking direction, though PickTriangle accepts either.
        const int order[2][3] = {{0, increasing ? 2 : 1, increasing ? 1 : 2},
                                 {0, increasing ? 3 : 2, increasing ? 2 : 3}};
        for (const auto& triangle : order) {
            const Math::Point m3[3] = {model[triangle[0]], model[triangle[1]], model[triangle[2]]};
            const Math::Point v3[3] = {voxel[triangle[0]], voxel[triangle[1]], voxel[triangle[2]]};
            if (PickTriangle(x, y, &depth, toWindow, fromWindow, m3, v3, out))
                picked = true;
        }
    }
    return picked;
}

// Tests one triangle under pixel (x, y) and, on a visible hit nearer than depth, writes out and
// depth. A rejected hit changes neither, so a voxel outside the value window lets the search go on
// to the sections behind it.
bool LayerContainer::PickTriangle(int32_t x, int32_t y, float* depth, const Math::Matrix& toWindow,
                                  const Math::Matrix& fromWindow, const Math::Point model[3],
                                  const Math::Point voxel[3], Math::VolumePoint& out)
{
    Math::Point w[3];
    for (int i = 0; i < 3; ++i)
        w[i] = model[i].Transform(toWindow);
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    // A cheap test on the bounding rectangle that spares most of the work for triangles away from
    // the pixel.
    if (fx < std::min({w[0].x, w[1].x, w[2].x}) || fx > std::max({w[0].x, w[1].x, w[2].x}) ||
        fy < std::min({w[0].y, w[1].y, w[2].y}) || fy > std::max({w[0].y, w[1].y, w[2].y}))
        return false;
    Math::Plane plane;
    plane.SetPlaneCoefficientsFromPoints(w[0], w[1], w[2]);
    if (std::fabs(plane.c) < 1e-12)
        return false; // seen edge-on: no single hit
    const Math::Point hit =
        plane.IntersectPlaneWithLine(Math::Point(fx, fy, 1.0f), Math::Point(fx, fy, 0.0f));
    // A hit no nearer than the one kept leaves out and depth alone; the true only feeds the
    // caller's picked flag.
    if (!(*depth > hit.z))
        return true;
    // Inside the triangle's window image whichever way it winds.
    double sides[3];
    for (int i = 0; i < 3; ++i) {
        const Math::Point& p = w[i];
        const Math::Point& q = w[(i + 1) % 3];
        // Each value tells on which side of an edge the pixel lies. For (0,0), (4,0), (0,4) and
        // pixel (1,1) they are 4, 8 and 4; the reverse winding gives negative ones. Zero counts
        // for both signs, so pixels on an edge are hits.
        sides[i] = double(q.x - p.x) * double(fy - p.y) - double(q.y - p.y) * double(fx - p.x);
    }
    const bool allNonNegative = sides[0] >= 0.0 && sides[1] >= 0.0 && sides[2] >= 0.0;
    const bool allNonPositive = sides[0] <= 0.0 && sides[1] <= 0.0 && sides[2] <= 0.0;
    if (!allNonNegative && !allNonPositive)
        return false;
    const Math::Point modelHit = hit.Transform(fromWindow);
    const Math::Point scale(voxelSize[0], voxelSize[1], voxelSize[2]);
    // Dividing by the voxel size makes lengths count in voxels, so the model triangle and its
    // voxel triangle have equal sides and a pure rotation can carry one onto the other.
    const auto scaled = [&scale](const Math::Point& p) {
        return Math::Point(p.x / scale.x, p.y / scale.y, p.z / scale.z);
    };
    const Math::Point s0 = scaled(model[0]), s1 = scaled(model[1]), s2 = scaled(model[2]);
    const Math::Vector relative(scaled(modelHit) - s0);
    Math::Matrix modelFrame, voxelFrame;
    // Both frames are built from the same pair, the triangle's normal and the edge from corner 0
    // to corner 2. Going into the model frame and out of the voxel frame carries the hit over, and
    // adding voxel[0] restores the corner it was measured from.
    modelFrame.SetFromAxes(Math::Vector(s1 - s0).CrossProduct(Math::Vector(s2 - s0)), Math::Vector(s2 - s0));
    voxelFrame.SetFromAxes(Math::Vector(voxel[1] - voxel[0]).CrossProduct(Math::Vector(voxel[2] - voxel[0])),
                           Math::Vector(voxel[2] - voxel[0]));
    if (!voxelFrame.Invert())
        return false;
    Math::Point v = relative.Transform(modelFrame).Transform(voxelFrame) + voxel[0];
    // The hit lies in the triangle, so a coordinate all three voxel corners share is exact:
    // taken as it is, rounding would put the first cross section (coordinate 0) at -1e-7
    // half the time and make it unpickable.
    if (voxel[0].x == voxel[1].x && voxel[0].x == voxel[2].x)
        v.x = voxel[0].x;
    if (voxel[0].y == voxel[1].y && voxel[0].y == voxel[2].y)
        v.y = voxel[0].y;
    if (voxel[0].z == voxel[1].z && voxel[0].z == voxel[2].z)
        v.z = voxel[0].z;
    // Written as a negation so that a NaN is refused too, before the casts to unsigned below.
    if (!(v.x >= 0.0f && v.y >= 0.0f && v.z >= 0.0f))
        return false;
    // The cast cuts off the fraction: column 12.7 is voxel 12. A coordinate equal to the width or
    // height is refused by GetValue.
    const uint32_t column = static_cast<uint32_t>(v.x), row = static_cast<uint32_t>(v.y),
                   slice = static_cast<uint32_t>(v.z);
    const Layer* layer = GetLayer(slice);
    uint16_t value = 0;
    if (!layer || !layer->GetValue(column, row, &value))
        return false;
    // Both window limits are inclusive.
    if (value < GetVolumeWindowLow() || value > GetVolumeWindowHigh())
        return false;
    // The plane is evaluated in model coordinates, and its negative side is cut away as OpenGL
    // does; the tiny tolerance keeps points that lie on the plane.
    if (clipPlaneOn && clipPlane.EvaluatePlane(modelHit) < -2.220446049250313e-16)
        return false;
    out.point = modelHit;
    // The cast reads the same 16 bits as signed: 40000 becomes -25536.
    out.value = static_cast<int16_t>(value);
    *depth = hit.z;
    return true;
}

void LayerContainer::AddObserver(LayerContainerObserver* observer)
{
    // Null is ignored, but an observer added twice is listed twice.
    if (observer)
        observers.push_back(observer);
}

} // namespace Layers
} // namespace Mivo
