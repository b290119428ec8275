// The panoramic curve's editing, the cross-section slice settings, and the slices along the
// curve with their slab rendering.
#include "layers/layercontainer.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>

#include "history/commandsset.h"
#include "layers/historycommandlayercontainer.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "images/pixelbuffer.h"
#include "layers/curvewalk.h"
#include "layers/layer.h"
#include "layers/layerfilterrange.h"
#include "layers/layerfiltersharpen.h"

namespace Mivo {
namespace Layers {

namespace {

using CurveWalk::Unit;
using Math::Point;
using Math::Vector;

// Used both to insert curve points between neighbours and to centre a slice between two marks: (0,
// 0, 0) and (4, 2, 0) give (2, 1, 0).
Point Midpoint(const Point& a, const Point& b)
{
    return (a + b) * 0.5f;
}

} // namespace

// Snapshots the settings as they stand, so callers run it before they change anything in
// parameters; called afterwards, undo would bring back the new values. With a set the command
// joins the caller's undo step, without one it goes to the history on its own.
uint32_t LayerContainer::RecordParameters(History::HistorySet* set)
{
    auto* command = new History::Layers::HistoryCommandLayerContainer(set, 0, this, nullptr);
    // The id is read before the command is handed over, because the history may delete the command
    // and the pointer must not be used after that.
    const uint32_t id = command->GetId();
    if (set) {
        set->Add(command);
        return id;
    }
    History::HistoryManager& history = History::HistoryManager::Instance();
    if (history.IsInUndoRedo()) {
        history.AddCommand(command); // refused and deleted
        return 0;
    }
    history.AddCommand(command);
    return id;
}

// The jaw index is 1 only for a currentJaw of exactly 1; every other value selects curve 0, the
// same mapping the curve edits use.
float LayerContainer::GetCurveLength() const
{
    const ToothPositions& record = parameters.toothPositions;
    if (record.curves[record.currentJaw == 1 ? 1 : 0].size() < 2)
        return 0.0f;
    return record.GetCurveLength();
}

// A curve of 50 mm with spacing 2 gives 50 / 2 - 1 = 24. An empty curve gives -1, which passes the
// range test and is returned as it is, so callers that need an index must raise it to 0
// themselves.
int32_t LayerContainer::LastSliceIndex() const
{
    // Computed in double and tested before the cast, because converting a non-finite or too large
    // value to int32_t is undefined. A spacing of 0 gives infinity or NaN here and ends in the
    // test below.
    const double slices = double(GetCurveLength()) / double(parameters.sliceSpacing) - 1.0;
    // No spacing, or none that divides: no slice beyond the first.
    if (!std::isfinite(slices) || slices < -1.0 || slices > 2147483647.0)
        return 0;
    return static_cast<int32_t>(slices);
}

void LayerContainer::ShowMiddleSlice()
{
    // Last index 24 shows slice 12. For a curve without length, -1 / 2 truncates to 0, so the
    // index does not become negative. Must run after the curve was edited, since it measures the
    // new length.
    parameters.currentSlice = LastSliceIndex() / 2;
}

// A point added in the middle goes halfway to its successor: after index 1 it becomes point 2,
// between the old points 1 and 2. After the last point there is no successor, so the last point is
// doubled and the curve keeps its shape until the new point is moved.
void LayerContainer::InsertCurvePointAfter(int32_t index)
{
    ToothPositions& record = parameters.toothPositions;
    std::vector<Point>& curve = record.curves[record.currentJaw == 1 ? 1 : 0];
    const int32_t count = static_cast<int32_t>(curve.size());
    if (index < 0 || index >= count || count >= 5)
        return;
    // Recorded only once the index and the 5-point limit have been checked, so a refused edit
    // leaves no empty undo step, and before the curve changes.
    RecordParameters(nullptr);
    if (index == count - 1)
        record.AddCurvePoint(Point(curve.back()));
    else
        curve.insert(curve.begin() + index + 1, Midpoint(curve[size_t(index)], curve[size_t(index) + 1]));
    ShowMiddleSlice();
    Notify({0, 1});
}

// Mirror image of InsertCurvePointAfter: index 2 puts the midpoint of points 1 and 2 at position
// 2, and index 0 doubles the first point.
void LayerContainer::InsertCurvePointBefore(int32_t index)
{
    ToothPositions& record = parameters.toothPositions;
    std::vector<Point>& curve = record.curves[record.currentJaw == 1 ? 1 : 0];
    const int32_t count = static_cast<int32_t>(curve.size());
    if (index < 0 || index >= count || count >= 5)
        return;
    RecordParameters(nullptr);
    // Taken as a value before the insertion, which moves the curve's elements and can reallocate
    // their storage.
    const Point inserted =
        index == 0 ? curve.front() : Midpoint(curve[size_t(index) - 1], curve[size_t(index)]);
    curve.insert(curve.begin() + index, inserted);
    ShowMiddleSlice();
    Notify({0, 1});
}

// There is no lower limit on the points. With one point or none left the length is 0 and the
// current slice falls back to 0.
void LayerContainer::RemoveCurvePoint(int32_t index)
{
    ToothPositions& record = parameters.toothPositions;
    std::vector<Point>& curve = record.curves[record.currentJaw == 1 ? 1 : 0];
    if (index < 0 || static_cast<size_t>(index) >= curve.size())
        return;
    RecordParameters(nullptr);
    curve.erase(curve.begin() + index);
    ShowMiddleSlice();
    Notify({0, 1});
}

// Empties the tooth list together with the curve and resets the current slice, which would
// otherwise index a slice that no longer exists. With a set, telling the observers is left to
// whoever owns the set.
void LayerContainer::ClearCurve(History::HistorySet* set)
{
    RecordParameters(set);
    ToothPositions& record = parameters.toothPositions;
    const int jaw = record.currentJaw == 1 ? 1 : 0;
    parameters.currentSlice = 0;
    record.curves[jaw].clear();
    record.teeth[jaw].clear();
    if (!set)
        Notify({0, 1});
}

void LayerContainer::SelectToothPosition(int32_t toothNumber, bool toggle, History::HistorySet* set)
{
    // Recorded before ToothPositions changes, since the curves and teeth are part of the recorded
    // parameters.
    RecordParameters(set);
    parameters.toothPositions.SelectToothPosition(toothNumber, toggle);
    if (set) {
        set->NotifyChange0();
        set->NotifyChange1();
    }
}

// Divides the slice size by the tile size in pixels and takes the larger result, so that the whole
// slice fits in both directions. A view of 800 x 600 with 4 columns and 2 rows has tiles of 200 x
// 300; a 40 mm slice gives max(0.2, 0.133) = 0.2.
float LayerContainer::GetSlicesScale(uint32_t viewWidth, uint32_t viewHeight) const
{
    const float s = parameters.sliceSize;
    // A slice size of practically zero would give a scale of zero, so 1 is returned instead.
    if (std::fabs(s) < 0.0001f)
        return 1.0f;
    const uint32_t columns = static_cast<uint32_t>(std::max(parameters.sliceColumns, 1));
    const uint32_t rows = static_cast<uint32_t>(std::max(parameters.sliceRows, 1));
    return std::max(s / static_cast<float>(viewWidth / columns), s / static_cast<float>(viewHeight / rows));
}

// Two frames are involved: the reference vectors go through the current jaw's frame, while the fit
// itself is measured for the free frame. The view's axes are the first reference vector and the
// jaw plane's normal.
float LayerContainer::GetPanoramicFitScale(uint32_t viewWidth, uint32_t viewHeight)
{
    const ToothPositions& record = parameters.toothPositions;
    const int jaw = record.currentJaw == 1 ? 1 : 0;
    if (record.curves[jaw].size() < 2 || layers.empty())
        return -1.0f;
    Vector a(record.referencePoints[jaw][0]), b(record.referencePoints[jaw][1]);
    Math::Matrix m;
    // The vectors are passed as non-const references, so the normal below is built from what they
    // hold after this call. The matrix itself is not needed any further.
    GetAxisMatrix(m, a, b, true);
    const Vector n = Unit(a.CrossProduct(b));
    return GetFitScale(static_cast<int32_t>(viewWidth), static_cast<int32_t>(viewHeight), a, n, false);
}

float LayerContainer::GetFrameHeight(bool current)
{
    const ToothPositions& record = parameters.toothPositions;
    const int jaw = record.currentJaw == 1 ? 1 : 0;
    Vector a(record.referencePoints[jaw][0]), b(record.referencePoints[jaw][1]);
    Math::Matrix m;
    GetAxisMatrix(m, a, b, current);
    const Vector n = Unit(a.CrossProduct(b));
    // The normal has unit length, so the dot product is already in millimetres: normal (0, 0, 1)
    // and position (5, 3, 12) give 12, and a position on the other side of the plane gives a
    // negative height.
    return static_cast<float>(n.DotProduct(GetAxis(current).position));
}

// The command is added before the fields change, and the set stays alive until the new values are
// in place. The mode is stored in every case; -1 keeps the old columns or rows.
void LayerContainer::SetSlicesLayout(int32_t mode, int32_t columns, int32_t rows)
{
    History::CommandsSet set;
    set.Add(new History::Layers::HistoryCommandLayerContainer(&set, 0, this, nullptr));
    parameters.slicesMode = mode;
    if (columns != -1)
        parameters.sliceColumns = columns;
    if (rows != -1)
        parameters.sliceRows = rows;
    set.NotifyChange0();
    set.NotifyChange1();
}

uint32_t LayerContainer::SetCurrentSlice(int32_t index, bool undoable)
{
    // A last index of -1 is raised to 0 so that the clamp below keeps a valid range. With last
    // index 24, a request for 30 becomes 24 and one for -3 becomes 0.
    const int32_t last = std::max(LastSliceIndex(), 0);
    const int32_t wanted = std::min(last, std::max(index, 0));
    // Compares the clamped index, so dragging past either end records and announces nothing.
    if (wanted == parameters.currentSlice)
        return 0;
    uint32_t id = 0;
    if (undoable) {
        History::CommandsSet set;
        // While an undo or redo is running no command is made and the id stays 0. The inner block
        // also ends the set's life before the slice changes.
        if (!History::HistoryManager::Instance().IsInUndoRedo()) {
            auto* command = new History::Layers::HistoryCommandLayerContainer(&set, 0, this, nullptr);
            id = command->GetId();
            set.Add(command);
        }
    }
    parameters.currentSlice = wanted;
    Notify({1, 0});
    return id;
}

// Unlike the slice, implant and offset setters it does not test for an unchanged value, so each
// undoable call records a step. The angle is kept as given, without being wrapped to 0..359.
uint32_t LayerContainer::SetSlicesRotation(int32_t degrees, bool undoable)
{
    const uint32_t id = undoable ? RecordParameters(nullptr) : 0u;
    parameters.sliceRotation = degrees;
    Notify({1, 0});
    return id;
}

void LayerContainer::SetSliceSize(float size, History::HistorySet* set)
{
    RecordParameters(set);
    parameters.sliceSize = size;
    if (!set)
        Notify({0, 1});
}

// Only the pointer is stored and nothing here takes ownership. Null is an ordinary value meaning
// no selection, and selecting the same implant again returns 0 without an undo step.
uint32_t LayerContainer::SetSelectedImplant(Implants::Implant* implant, bool undoable)
{
    if (implant == parameters.selectedImplant)
        return 0;
    const uint32_t id = undoable ? RecordParameters(nullptr) : 0u;
    parameters.selectedImplant = implant;
    Notify({1, 0});
    return id;
}

uint32_t LayerContainer::SetSlicesOffset(int32_t offset, bool undoable)
{
    if (offset == parameters.slicesOffset)
        return 0;
    const uint32_t id = undoable ? RecordParameters(nullptr) : 0u;
    parameters.slicesOffset = offset;
    Notify({1, 0});
    return id;
}

// Reads the turn about Z, takes it out of a copy of the matrix and reads the angles again, since
// the remaining x and y angles are wanted from the matrix without that turn. Negating x and z
// while keeping y is a half turn about Y: with an identity matrix, centre (2, 3, 4) becomes
// position (-2, 3, -4).
void LayerContainer::ImplantAxisFrame(const Math::Matrix& m, const Math::Point& centre, Math::Point& rotation,
                                      Math::Point& position)
{
    Point angles;
    m.GetRotationAngles(angles);
    Math::Matrix turned = m;
    turned.RotateZ(-angles.z);
    Point axis;
    turned.GetRotationAngles(axis);
    rotation = Point(-axis.x, axis.y, -axis.z);
    const Point placed = centre.Transform(m);
    position = Point(-placed.x, placed.y, -placed.z);
}

// Builds an orthogonal triad from the free frame and turns the horizontal direction about the
// axis. The geometry is filled in with or without a picture; a picture adds the offset and tile
// size and is rendered. The frame is already in the volume's sense, so nothing is converted before
// RenderSlab.
bool LayerContainer::ComputeImplantSection(Images::PixelBuffer* picture, float scale,
                                           const Math::Point* offset, CrossSection& out, int32_t turn)
{
    out = CrossSection();
    if (layers.empty())
        return false;
    // The free frame holds the implant's turn with x and z negated (the volume's sense), so
    // its z axis runs along the implant from the apex towards the neck.
    const VolumeAxis& frame = GetAxis(false);
    Math::Matrix r;
    r.RotateZ(frame.angles.z);
    r.RotateY(frame.angles.y);
    r.RotateX(frame.angles.x);
    const auto direction = [&r](const Vector& v) {
        // Subtracting the transformed origin cancels any translation in the matrix, which must not
        // influence a direction.
        return Unit(Vector(v.Transform(r) - Vector(0.0f, 0.0f, 0.0f).Transform(r)));
    };
    const Vector axis = direction(Vector(0.0f, 0.0f, 1.0f));
    const Vector x = direction(Vector(1.0f, 0.0f, 0.0f));
    const Vector y = axis.CrossProduct(x);
    const float angle = static_cast<float>(parameters.sliceRotation + turn) * 3.1415f / 180.0f;
    // At 0 degrees across is the frame's x, at 90 degrees its y; both are perpendicular to the
    // axis, so across and up stay perpendicular at every angle.
    out.across = x * std::cos(angle) + y * std::sin(angle);
    out.up = axis;
    // The offset is in tenths of a millimetre: 25 moves the slice 2.5 mm along the axis.
    out.centre = frame.position + axis * (static_cast<float>(parameters.slicesOffset) / 10.0f);
    if (!picture)
        return true;
    out.offset = offset ? *offset : Point(0.0f, 0.0f, 0.0f);
    out.tileWidth = static_cast<int32_t>(picture->GetWidth());
    out.tileHeight = static_cast<int32_t>(picture->GetHeight());
    // Zero thickness makes RenderSlab take a single sample per pixel, a plane instead of an
    // averaged slab.
    const Vector thin(0.0f, 0.0f, 0.0f);
    RenderSlab(*picture, out.across, out.up, thin, thin, scale, scale, &out.offset, out.centre,
               parameters.sliceSize, 0);
    return true;
}

// Walks the projected curve in small samples, sets a mark after every spacing of arc length and
// turns each mark into a slice. Without a picture every slice from the start of the curve is
// listed, so list positions equal slice indices; with one the list begins at the current slice and
// ends when the layout is full.
void LayerContainer::ComputeCrossSections(Images::PixelBuffer* picture, float scale,
                                          const Math::Point* offset, std::vector<CrossSection>& out,
                                          uint8_t sharpen, bool current)
{
    out.clear();
    const ToothPositions& record = parameters.toothPositions;
    const int jaw = record.currentJaw == 1 ? 1 : 0;
    const std::vector<Point>& curve = record.curves[jaw];
    if (curve.size() < 2)
        return;
    const float spacing = parameters.sliceSpacing;
    // Without a positive spacing the marks would never move along the curve.
    if (!(spacing > 0.0f) || !std::isfinite(spacing))
        return;

    Vector a(record.referencePoints[jaw][0]), b(record.referencePoints[jaw][1]);
    Math::Matrix frame;
    GetAxisMatrix(frame, a, b, current);
    const Vector n = a.CrossProduct(b);
    const Vector unitN = Unit(n);
    const float h = static_cast<float>(unitN.DotProduct(GetAxis(current).position));
    const Vector lift = n * h;

    const int32_t columns = std::max(parameters.sliceColumns, 1);
    const int32_t rows = std::max(parameters.sliceRows, 1);
    int32_t tileWidth = 0, tileHeight = 0;
    std::unique_ptr<Images::PixelBuffer> tile;
    int32_t skip = 0;
    if (picture) {
        // Integer division: 800 pixels in 3 columns give tiles of 266, and the last 2 pixel
        // columns belong to no tile.
        tileWidth = static_cast<int32_t>(picture->GetWidth()) / columns;
        tileHeight = static_cast<int32_t>(picture->GetHeight()) / rows;
        tile.reset(new (std::nothrow) Images::PixelBuffer(Images::PixelBuffer::FormatBGRA));
        // When the tile cannot be made the slices are still placed and recorded, only their
        // drawing is left out.
        if (!tile || !tile->Allocate(uint32_t(std::max(tileWidth, 0)), uint32_t(std::max(tileHeight, 0))))
            tile.reset();
        skip = std::max(parameters.currentSlice, 0);
    }
    const Point pictureOffset = picture && offset ? *offset : Point(0.0f, 0.0f, 0.0f);
    const float angle = static_cast<float>(parameters.sliceRotation) * 3.1415f / 180.0f;

    const std::vector<Point> points = CurveWalk::ProjectCurve(curve, unitN);

    Point previous = points.front();
    int32_t column = 0, row = 0;
    // Places one slice at x; false once the layout is full.
    const auto place = [&](const Point& x) {
        // The direction comes from the step since the previous mark, and the slice stands halfway
        // between the two: with spacing 2 the marks at 2, 4 and 6 give slices near 1, 3 and 5.
        const Vector tangent = Unit(Vector(x - previous));
        const Vector across0 = Unit(tangent.CrossProduct(unitN));
        const Vector w0 = across0.CrossProduct(unitN);
        // The cross product w0 points against the tangent, so at 0 degrees the slice stands square
        // to the curve, and at 90 degrees it runs along it. The thickness follows the turn and
        // stays perpendicular to the slice.
        const Vector across = across0 * std::cos(angle) - w0 * std::sin(angle);
        const Vector thickness = Unit(across.CrossProduct(unitN)) * parameters.slabThickness;
        const Point centre = Midpoint(x, previous) + lift;
        // Updated before the skip test, because the first slice shown still needs the mark just
        // before it for its direction and centre.
        previous = x;
        if (skip > 0) {
            --skip;
            return true;
        }
        CrossSection section;
        section.across = across;
        section.up = unitN;
        section.centre = centre;
        if (picture) {
            section.offset = pictureOffset;
            section.tileX = tileWidth * column;
            section.tileY = tileHeight * row;
            section.tileWidth = tileWidth;
            section.tileHeight = tileHeight;
        }
        out.push_back(section);
        if (!picture)
            return true;
        if (tile) {
            // The record keeps the curve's sense, while RenderSlab works in the volume's, so every
            // vector and the centre are converted on the way in. The same thickness at both edges
            // makes a slab of even depth.
            const Vector w = CurveWalk::ToVolumeSense(thickness);
            RenderSlab(*tile, CurveWalk::ToVolumeSense(across), CurveWalk::ToVolumeSense(unitN), w, w, scale,
                       scale, &pictureOffset, CurveWalk::ToVolumeSense(centre), parameters.sliceSize,
                       sharpen);
            picture->Blit(section.tileX, section.tileY, *tile);
        }
        // Columns advance first, then rows. In a layout of 2 x 2 with current slice 3, slices 3
        // and 4 fill the first row, 5 and 6 the second, and the walk stops.
        if (++column == columns) {
            column = 0;
            if (++row == rows)
                return false;
        }
        return true;
    };

    float arc = 0.0f;
    float nextMark = spacing;
    Point last = points.front();
    CurveWalk::WalkSamples(points, unitN, [&](const Point& q) {
        const float d = (q - last).Length();
        const Vector direction = Unit(Vector(q - last));
        // A loop, because one segment can hold several marks. With spacing 1, arc 1.5 and a
        // segment of 1.1, mark 2 lies 0.5 along it and mark 3 waits for a later segment. The arc
        // never exceeds nextMark, so a segment of zero length places nothing and its undefined
        // direction is not used.
        while (arc + d > nextMark) {
            if (!place(last + direction * (nextMark - arc)))
                return false;
            nextMark += spacing;
        }
        arc += d;
        last = q;
        return true;
    });
}

bool LayerContainer::GetCurrentSliceOutline(Math::Point corners[4])
{
    std::vector<CrossSection> sections;
    const Point zero(0.0f, 0.0f, 0.0f);
    // No picture is passed on purpose: with one, the list would start at the current slice and
    // could not be indexed by it.
    ComputeCrossSections(nullptr, 1.0f, &zero, sections, 0, false);
    const int32_t index = parameters.currentSlice;
    if (index < 0 || static_cast<size_t>(index) >= sections.size())
        return false;
    const CrossSection& section = sections[static_cast<size_t>(index)];
    const float half = parameters.sliceSize / 2.0f;
    const Point across = section.across * half, up = section.up * half;
    // The corners run round the square, so neighbours in the array share an edge. They are left
    // untouched when false is returned.
    corners[0] = section.centre - across - up;
    corners[1] = section.centre + across - up;
    corners[2] = section.centre + across + up;
    corners[3] = section.centre - across + up;
    return true;
}

// Converts the slice to voxel units, averages interpolated samples through the slab for each
// pixel, optionally sharpens the result, and maps it through the image window. The checks and the
// buffer allocation come before the first write, so an early return leaves the tile unchanged.
void LayerContainer::RenderSlab(Images::PixelBuffer& tile, const Math::Vector& u, const Math::Vector& v,
                                const Math::Vector& w0, const Math::Vector& w1, float sx, float sy,
                                const Math::Point* offset, const Math::Point& centre, float, uint8_t sharpen)
{
    const uint32_t width = tile.GetWidth(), height = tile.GetHeight();
    if (layers.empty() || width == 0 || height == 0 || !tile.GetPixels() ||
        tile.GetFormat() != Images::PixelBuffer::FormatBGRA)
        return;
    const Layer* first = layers.front();
    const int32_t layerWidth = first->GetWidth(), layerHeight = first->GetHeight();
    const int32_t depth = static_cast<int32_t>(layers.size());
    // Samples read whole rows of every layer: a volume of mixed sizes is not rendered.
    if (!IsNormalized())
        return;
    std::vector<uint16_t> values;
    try {
        values.assign(size_t(width) * height, 0);
    } catch (const std::bad_alloc&) {
        return;
    }

    // Turns millimetres per voxel into voxels per millimetre; a missing voxel size counts as 1
    // instead of dividing by zero.
    const auto inverse = [](float size) { return size > 1e-6f ? 1.0f / size : 1.0f; };
    const Vector voxel(inverse(voxelSize[0]), inverse(voxelSize[1]), inverse(voxelSize[2]));
    const auto scaled = [&voxel](const Vector& d) {
        return Vector(d.x * voxel.x, d.y * voxel.y, d.z * voxel.z);
    };
    const Vector stepU = scaled(u * sx);
    const Vector stepV = scaled(v * sy);
    Vector t0 = scaled(w0);
    Vector t1 = scaled(w1);
    const Point o = offset ? *offset : Point(0.0f, 0.0f, 0.0f);
    // Volume coordinates have their origin in the middle of the volume, hence the half sizes added
    // at the end: at 0.25 mm per voxel and 512 columns, x = 10 mm is voxel 40 + 256 = 296. In a
    // tile 200 wide with offset 10 the centre appears in column 110.
    const Point start = Point(scaled(Vector(centre))) - stepU * (float(width / 2) + o.x) -
                        stepV * (float(height / 2) + o.y) +
                        Point(float(layerWidth / 2), float(layerHeight / 2), float(depth / 2));
    const Vector sum = stepU + stepV;
    const int sigma[3] = {sum.x >= 0.0f ? 1 : -1, sum.y >= 0.0f ? 1 : -1, sum.z >= 0.0f ? 1 : -1};
    // About one sample per voxel of thickness, at most 20. A slab of 38 voxels keeps 20 samples at
    // a step of 38 / 19 = 2 voxels. The left edge's thickness sets the count for the whole tile.
    const float reach = std::min(20.0f, t0.Length());
    const int32_t samples = std::max(1, static_cast<int32_t>(std::floor(reach)));
    // With one sample the divisor would be zero, so the vectors are left as they are.
    if (samples > 1) {
        t0 = t0 / float(samples - 1);
        t1 = t1 / float(samples - 1);
    }
    std::vector<const uint16_t*> data(layers.size());
    for (size_t k = 0; k < layers.size(); ++k)
        data[k] = layers[k]->GetSamples().data();
    const auto at = [&](int32_t x, int32_t y, int32_t z) {
        return float(data[size_t(z)][size_t(y) * size_t(layerWidth) + size_t(x)]);
    };

    for (uint32_t row = 0; row < height; ++row) {
        for (uint32_t column = 0; column < width; ++column) {
            // Runs from 0 in the left column to 1 in the right, blending the two edge thicknesses;
            // a tile one pixel wide would divide by zero.
            const float f = width == 1 ? 0.0f : float(column) / float(width - 1);
            const Vector step = t0 * (1.0f - f) + t1 * f;
            Point p = start + stepU * float(column) + stepV * float(row) - step * (0.5f * reach);
            double total = 0.0;
            int32_t counted = 0;
            for (int32_t i = 0; i < samples; ++i, p += step) {
                const int32_t x0 = static_cast<int32_t>(p.x), y0 = static_cast<int32_t>(p.y),
                              z0 = static_cast<int32_t>(p.z);
                // Leaves room for a neighbour on either side, so x0 - 1 and x0 + 1 are both valid
                // whatever the sign of sigma. Samples outside are skipped rather than counted as
                // 0: with 3 of 10 inside, the mean is taken over 3.
                if (!(0 < x0 && x0 + 1 < layerWidth && 0 < y0 && y0 + 1 < layerHeight && 0 < z0 &&
                      z0 + 1 < depth))
                    continue;
                // Per axis the base voxel and the neighbour on the side of the step.
                const float fx = p.x - std::floor(p.x), fy = p.y - std::floor(p.y),
                            fz = p.z - std::floor(p.z);
                const float wx[2] = {sigma[0] > 0 ? 1.0f - fx : fx, sigma[0] > 0 ? fx : 1.0f - fx};
                const float wy[2] = {sigma[1] > 0 ? 1.0f - fy : fy, sigma[1] > 0 ? fy : 1.0f - fy};
                const float wz[2] = {sigma[2] > 0 ? 1.0f - fz : fz, sigma[2] > 0 ? fz : 1.0f - fz};
                const int32_t xs[2] = {x0, x0 + sigma[0]}, ys[2] = {y0, y0 + sigma[1]},
                              zs[2] = {z0, z0 + sigma[2]};
                // Trilinear interpolation over eight voxels whose weights sum to 1. With a
                // positive sigma, p.x = 10.3 gives voxel 10 the weight 0.7 and voxel 11 the weight
                // 0.3.
                double value = 0.0;
                for (int a = 0; a < 2; ++a)
                    for (int b = 0; b < 2; ++b)
                        for (int c = 0; c < 2; ++c)
                            value += double(wx[a]) * wy[b] * wz[c] * at(xs[a], ys[b], zs[c]);
                total += value;
                ++counted;
            }
            const double mean = counted == 0 ? 0.0 : total / counted;
            values[size_t(row) * width + column] =
                static_cast<uint16_t>(std::min(65535.0, std::max(0.0, mean)));
        }
    }
    const uint32_t low = parameters.imageWindowLow, high = parameters.imageWindowHigh;
    if (sharpen != 0) {
        // Sharpened within the window: a bright spot outside it would otherwise darken its
        // neighbours far beyond what the window shows.
        Layer slab, sharpened;
        // If the layers cannot be sized or the filter fails, the unsharpened values are kept and
        // the slice is still drawn.
        if (slab.Resize(width, height, first->GetBits()) &&
            sharpened.Resize(width, height, first->GetBits())) {
            slab.GetSamples() = values;
            LayerFilterRange window;
            window.SetClampMode(true);
            if (window.AddRange(uint16_t(low), uint16_t(high)))
                window.Apply(&slab, &slab);
            LayerFilterSharpen filter;
            filter.SetType(static_cast<int8_t>(sharpen));
            if (filter.Apply(&slab, &sharpened))
                values = sharpened.GetSamples();
        }
    }

    // At least 1, so an empty window does not divide by zero.
    const uint32_t spread = high > low ? high - low : 1u;
    uint8_t* pixels = tile.GetPixels();
    for (size_t i = 0; i < values.size(); ++i) {
        const uint32_t value = values[i];
        // With a window of 1000 to 3000, the value 2000 gives 1000 * 255 / 2000 = 127. The first
        // test keeps value - low from wrapping, and the product stays below 2^32 for 16-bit
        // values.
        const uint8_t grey = value < low    ? 0
                             : value > high ? 255
                                            : static_cast<uint8_t>((value - low) * 255u / spread);
        pixels[4 * i] = pixels[4 * i + 1] = pixels[4 * i + 2] = grey;
        pixels[4 * i + 3] = 255;
    }
}

} // namespace Layers
} // namespace Mivo
