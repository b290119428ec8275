#pragma once

#include "history/historyupdatecounter.h"
#include "images/pixelbuffer.h"
#include "layers/crosssection.h"
#include "layers/layercontainerparameters.h"
#include "layers/layermaskcontainerobserver.h"
#include "layers/volumeaxis.h"
#include "math/boundbox.h"
#include "math/matrix.h"
#include "math/plane.h"
#include "math/point.h"
#include "math/triangle.h"
#include "math/vector.h"
#include "math/volumepoint.h"
#include "utils/threadjob.h"

#include <QString>

#include <atomic>
#include <cstdint>

#include <initializer_list>
#include <string>
#include <vector>

namespace Mivo {
namespace History {
class HistorySet;
}
namespace Geometry {
class GeometryObject;
}
namespace Images {
class PixelBuffer;
}
namespace Implants {
class Implant;
}
namespace Math {
class EdgeVertexMap;
}
namespace Utils {
class Progress;
}
namespace Layers {

class Layer;
class LayerContainerObserver;
class LayerMask;

// The volume of a study: its slice layers and display state.
class LayerContainer : public History::HistoryUpdateCounter,
                       public LayerMaskContainerObserver,
                       public Utils::ThreadJob
{
public:
    LayerContainer();
    ~LayerContainer() override;

    // A new zeroed layer appended to the layer list (owned); null when memory fails.
    Layer* AddLayer(int32_t width, int32_t height, int32_t bits);
    // A new empty layer attached to the container and appended; null when memory fails.
    Layer* AddLayer();
    // Frees every layer and empties the layer and file-name lists.
    void Clear();
    void AddFileName(const std::wstring& name) { sourceFiles.push_back(name); }
    // Takes over the other container's layers, file names, voxel size, value range and
    // study texts (the other keeps this one's): a volume built aside becomes the study's
    // only once it is complete.
    void SwapVolume(LayerContainer& other);

    uint16_t GetMinValue() const { return minValue; }
    uint16_t GetMaxValue() const { return maxValue; }
    void SetVoxelSize(float x, float y, float z);
    // Axis 1: (x, z, y); axis 2: (y, z, x); any other: (x, y, z).
    void GetAxisVoxelSize(int32_t axis, float* x, float* y, float* z) const;
    // Every layer has the width, height and bits of the first.
    bool IsNormalized() const;
    // The slice sizes seen along the axis (0 stored layers, 1 rows, 2 columns), optionally
    // raised to the next power of two from 8 to 4096 and lowered to a raised limit.
    bool GetSizes(int32_t axis, uint32_t* width, uint32_t* height, int32_t* bits, uint32_t* depth, bool round,
                  uint32_t limit) const;
    // Recomputes the value range and sets the two windows; 65535 = not given (from the data
    // or the settings).
    void UpdateRanges(uint16_t imageLow, uint16_t imageHigh, uint16_t volumeLow, uint16_t volumeHigh,
                      bool useDataRange);
    void ComputeHistogram(std::vector<uint32_t>& counters);
    uint16_t GetImageWindowLow() const { return parameters.imageWindowLow; }
    uint16_t GetImageWindowHigh() const { return parameters.imageWindowHigh; }
    uint16_t GetVolumeWindowLow() const { return parameters.volumeWindowLow; }
    uint16_t GetVolumeWindowHigh() const { return parameters.volumeWindowHigh; }
    // The first three study texts: last name, first name, birth date.
    void SetStudyText1(const std::string& text);
    void SetStudyText2(const std::string& text);
    void SetStudyText3(const std::string& text);
    std::vector<Math::VolumePoint>& GetVolumePoints() { return volumePoints; }

    // One cross section along the axis into out, which must already have its size and bits.
    bool GetNormalizedCrossLayer(int32_t axis, uint32_t index, Layer* out);
    // The frame of the current jaw (current) or the free frame 2.
    VolumeAxis& GetAxis(bool current);
    Math::Matrix GetAxisMatrix(Math::Matrix& out, Math::Vector& a, Math::Vector& b, bool current);
    void SetAxisPosition(const Math::Point& p, bool undoable, History::HistorySet* set, bool current);
    void SetAxisRotation(const Math::Point& angles, History::HistorySet* set, bool current);
    float GetFitScale(int32_t viewWidth, int32_t viewHeight, Math::Vector a, Math::Vector b, bool current);
    Math::Point ProjectToView(Math::Point& out, Math::Vector a, Math::Vector b, float scale, bool current);
    Math::Point UnprojectFromView(Math::Point& out, Math::Vector a, Math::Vector b, int32_t x, int32_t y,
                                  float scale, bool current);
    Math::Point GetScaledAxisPosition(Math::Point& out, float scale, bool current);
    Math::Point GetOffsetPoint(Math::Point& out, const Math::Point& origin, const Math::Vector& a,
                               const Math::Vector& b, int32_t x, int32_t y, float scale) const;
    Math::BoundBox GetBoundBox(Math::BoundBox& box, const Math::Matrix& matrix) const;
    // Stores the clip plane; the GL clip plane is set only when a context is current.
    void SetClipPlane(bool on, const Math::Point& p, const Math::Vector& normal);
    bool IsClipPlaneOn() const { return clipPlaneOn; }
    const Math::Plane& GetClipPlane() const { return clipPlane; }
    // The nearest voxel inside the volume window under window point (x, y); view is the
    // model-view matrix, toWindow maps model coordinates to window coordinates with depth.
    bool PickVolumePoint(const Math::Matrix& view, int32_t x, int32_t y, const Math::Matrix& toWindow,
                         Math::VolumePoint& out);
    const std::vector<Layer*>& GetLayers() const { return layers; }
    // The layer at index; null when out of range.
    Layer* GetLayer(size_t index) const { return index < layers.size() ? layers[index] : nullptr; }

    // Undoable settings and edits. The two windows: a drag (successive changes while the
    // top undo step still holds the first one's command) is one undo step; the four values
    // are kept in the application settings.
    void SetImageRange(uint16_t low, uint16_t high);
    void SetVolumeRange(uint16_t low, uint16_t high);
    // Mirrors the data (with the masks) as one undo step each: front with back exchanges the
    // rows of every layer, right with left reverses every row, top with bottom reverses the
    // order of the layers. True.
    bool SwapFrontWithBackLayers();
    bool SwapRightLeftDICOMPixels();
    bool SwapTopWithBottomLayers();
    // The same three changes unrecorded and unannounced (the undo command's exchange).
    void MirrorRows();
    void MirrorColumns();
    void ReverseLayers();
    // 0 none, 1 adding mask points, 2 removing them; not recorded.
    void SetMaskEditMode(int32_t mode);
    int32_t GetMaskEditMode() const { return maskEditMode; }
    // A new mask, empty or marking the values inside the image window, appended and
    // selected as one undo step; false (nothing changed) when memory fails.
    bool CreateNewemptyMask();
    bool CreateNewMaskFromFilter();
    // Takes the selected mask out of the list as one undo step (the step keeps it).
    void RemoveSelectedMask();
    void SelectMask(int32_t index);
    // The mask at the selected index; null when the index is out of range.
    LayerMask* GetSelectedMask() const;
    void SetBrushSize(float size);

    // The panoramic curve of the current jaw: point edits (out of range, or an insertion
    // into a curve of 5 points, does nothing) are each one undo step and show the middle
    // slice.
    void InsertCurvePointAfter(int32_t index);
    void InsertCurvePointBefore(int32_t index);
    void RemoveCurvePoint(int32_t index);
    // Into set when given (no notification then), else one undo step.
    void ClearCurve(History::HistorySet* set);
    void SelectToothPosition(int32_t toothNumber, bool toggle, History::HistorySet* set);
    // Millimetres; 0 for fewer than 2 points.
    float GetCurveLength() const;
    // Millimetres per pixel of the slice layout in a view of that size.
    float GetSlicesScale(uint32_t viewWidth, uint32_t viewHeight) const;
    // The fit scale of the free frame for the jaw plane's view; -1 without a curve or layers.
    float GetPanoramicFitScale(uint32_t viewWidth, uint32_t viewHeight);
    // Signed distance of the frame's position from the jaw plane through the origin.
    float GetFrameHeight(bool current);
    // Mode, and columns and rows unless -1; one undo step.
    void SetSlicesLayout(int32_t mode, int32_t columns, int32_t rows);
    // The undoable ones return the id of the recorded command (0 when nothing was
    // recorded), so that a drag can merge its steps.
    uint32_t SetCurrentSlice(int32_t index, bool undoable);
    uint32_t SetSlicesRotation(int32_t degrees, bool undoable);
    void SetSliceSize(float size, History::HistorySet* set);
    uint32_t SetSelectedImplant(Implants::Implant* implant, bool undoable);
    // The implant view's offset of its slices along the implant axis (tenths of a
    // millimetre); nothing when unchanged, else one undo step when undoable (its command id
    // returned for merging a drag).
    uint32_t SetSlicesOffset(int32_t offset, bool undoable);
    // The free frame that follows an implant placed in the scene by m, its box centred at
    // centre (implant frame): the implant's turn without its own turn about Z, and its
    // centre, both in the volume's sense.
    static void ImplantAxisFrame(const Math::Matrix& m, const Math::Point& centre, Math::Point& rotation,
                                 Math::Point& position);
    // The slice through the free frame's implant axis, turned about the axis by the slice
    // rotation plus turn degrees and moved along it by the slices offset: across is the
    // picture's horizontal, up the axis. With a picture the slice fills it, sized by
    // scale (mm per pixel) and shifted by offset (pixels). False without layers.
    bool ComputeImplantSection(Images::PixelBuffer* picture, float scale, const Math::Point* offset,
                               CrossSection& out, int32_t turn);
    // The slices along the current jaw's curve (frame of the current jaw, or the free
    // frame). With a picture, the slices from the current one on are rendered into its
    // tiles, column by column and row by row, until the layout is full.
    void ComputeCrossSections(Images::PixelBuffer* picture, float scale, const Math::Point* offset,
                              std::vector<CrossSection>& out, uint8_t sharpen, bool current);
    // The square of the current slice in the 3D view, as the study's drawing hook outlines
    // it: the slices along the curve in the free frame, the one at the current-slice index,
    // slice size wide and high about its centre. False when there is no such slice.
    bool GetCurrentSliceOutline(Math::Point corners[4]);
    // What the 3D views outline through the volume: the section when one is set, else the
    // current slice's square (two triangles); corners in volume coordinates, equal corners
    // sharing one id. Empty when there is neither.
    std::vector<Math::Triangle> GetSectionOutlineTriangles();
    // Renders the slab of the slice at centre (directions u across, v up, thickness w0 at
    // the left edge and w1 at the right, sx and sy millimetres per pixel) into the tile as
    // grey RGBA through the image window. The tile is left as it is without layers.
    void RenderSlab(Images::PixelBuffer& tile, const Math::Vector& u, const Math::Vector& v,
                    const Math::Vector& w0, const Math::Vector& w1, float sx, float sy,
                    const Math::Point* offset, const Math::Point& centre, float sliceSize, uint8_t sharpen);
    // The square the 3D views show through the volume (an implant's section or the current
    // panoramic slice): triangles of three corners each, in one colour.
    void ClearSection() { section.clear(); }
    void SetSection(const std::vector<Math::Point>& triangleCorners, const float colour[4])
    {
        section = triangleCorners;
        for (int i = 0; i < 4; ++i)
            sectionColour[i] = colour[i];
    }
    const std::vector<Math::Point>& GetSection() const { return section; }
    const float* GetSectionColour() const { return sectionColour; }
    bool IsVolumeDirty() const { return volumeDirty; }
    void SetVolumeDirty(bool value) { volumeDirty = value; }

    // Mask changes reach the container's observers (actions, views, slices, modified),
    // held back while the update counter is raised.
    void OnMaskListChanged() override;
    void OnMaskDisplayChanged() override;
    void OnMaskChanged() override;
    void OnMaskModified() override;

    void AddObserver(LayerContainerObserver* observer);
    const std::vector<LayerContainerObserver*>& GetObservers() const { return observers; }

    float voxelSize[3];
    std::wstring patientFirstName;
    std::wstring patientLastName;
    std::wstring patientBirthDate;
    std::vector<std::wstring> sourceFiles;
    // Scan time (hh:mm:ss), scan date and second date (YYYY.MM.DD) of the series.
    std::string scanTime;
    std::string scanDate;
    std::string scanSecondDate;
    // The settings undo exchanges and the study file keeps.
    LayerContainerParameters parameters;
    std::vector<LayerMask*> masks; // owned
    // The volume's three further texts from a series: study time, study date and dose text
    // are kept in scanTime, scanDate and scanSecondDate (the study file's scan data).

    LayerContainer(const LayerContainer&) = delete;
    LayerContainer& operator=(const LayerContainer&) = delete;

    // --- panoramic image ---
    // The panoramic image of the current jaw's curve (frame of the current jaw, or the free
    // frame), the curve walked as the cross-sections walk it and unrolled: column c shows the
    // line along the jaw plane's normal through the curve's point at arc length
    // length / 2 + (c - width / 2 - offset.x) x scale, row r the height
    // (r - height / 2 - offset.y) x scale above the jaw plane through the volume's centre,
    // as grey RGBA through the image window. Columns beside the curve stay black. One record
    // per drawn column: its point at height 0 (centre), the curve's direction (across), the
    // normal (up, down the picture), the offset, and the column as its tile. False, with a
    // black picture and no records, without layers, a curve of two distinct points, a jaw
    // plane or a positive scale.
    bool ComputePanoramicImage(Images::PixelBuffer& picture, float scale, const Math::Point* offset,
                               std::vector<CrossSection>& columns, bool current);
    // Where a point (in the sense of the records above) shows in that image of width x
    // height pixels: x and y in pixels, z its distance from the curve in the jaw plane (mm).
    // False when the image would show nothing.
    bool MapToPanoramicImage(const Math::Point& p, uint32_t width, uint32_t height, float scale,
                             const Math::Point* offset, bool current, Math::Point& pixel);
    // The height above the jaw plane through the volume's centre at which the cross-sections
    // stand (the frame's height, mm); 0 without a curve.
    float GetPanoramicVerticalCentre(bool current);
    // --- end of panoramic image ---

private:
    bool PickTriangle(int32_t x, int32_t y, float* depth, const Math::Matrix& toWindow,
                      const Math::Matrix& fromWindow, const Math::Point model[3], const Math::Point voxel[3],
                      Math::VolumePoint& out);

    // Sends the notifications of the given observer slots in order (0 actions, 1 views,
    // 3 slices, 4 modified); nothing while the update counter is raised.
    void Notify(std::initializer_list<int> which);
    bool AddNewMask(LayerMask* mask);
    // A snapshot of the parameters into set, or as an undo step of its own; the command's
    // id, 0 when the history refused it.
    uint32_t RecordParameters(History::HistorySet* set);
    // (length / spacing - 1) truncated toward zero: the last slice's index, possibly negative.
    int32_t LastSliceIndex() const;
    void ShowMiddleSlice();
    void StoreRangeSettings() const;

    uint32_t lastImageRangeCommand = 0;
    uint32_t lastVolumeRangeCommand = 0;
    int32_t maskEditMode = 0;
    uint16_t minValue = 0;
    uint16_t maxValue = 0;
    uint32_t histogramBins = 4096;
    std::vector<Math::VolumePoint> volumePoints;
    bool clipPlaneOn = false;
    Math::Plane clipPlane;
    std::vector<LayerContainerObserver*> observers;
    std::vector<Layer*> layers; // owned
    bool volumeDirty = false;   // the 3D volume is rebuilt from the layers

    // --- OpenGL set-up, frame planes, the volume job and slice textures ---
public:
    // Reports the driver's capabilities once per process, as soon as it is called with an
    // OpenGL context current (calls without one wait for a later call).
    static void OGLInit();
    static bool IsOGLInitDone();
    // Forgets the set-up, so that the next call reports again (for a new context).
    static void ResetOGLInit();
    // The three planes of a view frame (red x = 0, yellow z = 0, blue y = 0), each drawn
    // as its outline inside the volume box; nothing without layers.
    void DrawAxisPlanes(bool current);
    // The two triangles of plane 0, 1 or 2 of DrawAxisPlanes, in volume coordinates.
    std::vector<Math::Triangle> GetAxisPlaneTriangles(int plane, bool current);
    // The part of the triangles inside the volume box (empty without layers).
    std::vector<Math::Triangle> ClipToVolumeBox(std::vector<Math::Triangle> triangles) const;
    // Edges used by exactly one of the triangles, as pairs of corners in model coordinates.
    static std::vector<Math::Point> GetOutlineEdges(const std::vector<Math::Triangle>& triangles);
    void DrawClippedOutline(std::vector<Math::Triangle> triangles);
    static std::vector<Math::Triangle> ClipTriangles(const std::vector<Math::Triangle>& triangles,
                                                     const Math::Plane& plane, Math::EdgeVertexMap& map);
    // Turns the volume into a closed mesh object: the iso-surface at the mesh threshold
    // (the volume window's lower end unless SetMeshThreshold chose one), sampled at quality
    // value 0 (coarsest) to 4 (every voxel). The object gets type code target, the name and
    // matrix as its transform; null when nothing lies above the threshold, when nearly all
    // of the volume's outer layer lies above it (the surface would be the volume's own box,
    // not a structure in it), the mesh would pass the face limit, memory runs out or the
    // job was cancelled (job error set).
    Geometry::GeometryObject* Create3DObject(int32_t target, const std::wstring& name,
                                             const Math::Matrix& matrix, int32_t value);
    // The threshold the volume's own values suggest for its surface: the two classes of
    // Otsu's split of the histogram (air and tissue, or tissue and bone), and halfway
    // between their means, where a voxel half in the structure lies. Negative for a volume
    // of one value, which has no split. Also the sample range, for the dialog asking.
    double SuggestMeshThreshold() const;
    bool GetSampleRange(uint16_t& low, uint16_t& high) const;
    // A negative value goes back to the volume window's lower end.
    void SetMeshThreshold(double value) { meshThreshold = value; }
    double GetMeshThreshold() const { return meshThreshold; }
    // Asks a running 3D-object job to stop; safe from any thread. The next job clears it.
    void CancelJob() { jobCancelled = true; }
    static uint32_t GetMeshFaceLimit();
    static void SetMeshFaceLimit(uint32_t limit);
    void DoThreadJob() override;
    void SetJobParameters(Utils::Progress* sink, const std::wstring& name);
    const QString& GetJobError() const { return jobError; }
    // Runs the texture job: one RGBA texture per slice, retried with halved size limits.
    void CreateSliceTextures();
    bool CreateTextures();
    bool CreateCrossLayer(int32_t axis, uint32_t index, Layer* out, bool round, uint32_t limit,
                          double fraction);
    const std::vector<unsigned>& GetTextureNames() const { return textureNames; }
    int32_t GetTextureWidth() const { return textureWidth; }
    int32_t GetTextureHeight() const { return textureHeight; }
    bool AreTexturesDone() const { return texturesDone; }
    static uint32_t GetTextureSizeLimit();
    static void SetTextureSizeLimit(uint32_t limit);
    // Draws the volume into the current context in model coordinates, one textured square
    // per slice: blended by intensity, every second slice unless good quality is on, or as
    // a maximum-intensity projection. Makes the slice textures first when the volume or
    // its window changed since they were made.
    void DrawVolume();
    // Number of slices in the stack drawn across the columns (0) or the rows (1) of the
    // layers, for views that look at the layers from their side; 0 until such a view drew.
    size_t GetSideStackSize(int which) const
    {
        return which == 0 || which == 1 ? sideStacks[which].names.size() : 0;
    }
    static bool IsGoodVolumeQuality();
    static void SetGoodVolumeQuality(bool value);
    // Maximum-intensity display of the volume; every new container takes it from the
    // application settings.
    static bool IsMIPVolumeQuality();
    static void SetMIPVolumeQuality(bool value);

protected:
    // Loads one slice texture from the work buffer; false on an OpenGL error.
    virtual bool LoadSliceTexture(unsigned name, const Images::PixelBuffer& pixels);

private:
    void FreeTextures();
    // The textures of the volume seen from the side of its layers: the slices across its
    // columns (0) or its rows (1), made on first need at a reduced size.
    struct SideStack
    {
        std::vector<unsigned> names;
        std::vector<uint32_t> positions; // column or row index of each slice
        bool current = false;
    };
    void MakeSideStack(int which);
    void FreeSideStacks();
    void DrawSideStack(int which, size_t step, bool lastFirst);

    int32_t jobKind = 0; // 0 slice textures, 1 3D object
    Utils::Progress* progress = nullptr;
    Geometry::GeometryObject* jobResult = nullptr;
    int32_t jobTarget = 0;
    std::wstring jobObjectName;
    Math::Matrix jobMatrix;
    int32_t jobValue = 0;
    QString jobError;
    double meshThreshold = -1.0;
    std::atomic<bool> jobCancelled{false};
    void BuildIsoSurface();
    int32_t textureWidth = 0;
    int32_t textureHeight = 0;
    std::vector<Math::Point> section;
    float sectionColour[4] = {1.0f, 1.0f, 0.0f, 1.0f};
    std::vector<unsigned> textureNames; // from glGenTextures; slice i uses element i
    SideStack sideStacks[2];
    bool texturesDone = false;
    uint16_t textureWindowLow = 0;
    uint16_t textureWindowHigh = 0;
    Images::PixelBuffer workBuffer{0};
    Images::PixelBuffer colourTable{0};
    int32_t textureAxis = 0;
};

} // namespace Layers
} // namespace Mivo
