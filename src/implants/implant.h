#pragma once

#include <functional>
#include <string>

#include "geometry/moveable.h"
#include "implants/implantparameters.h"
#include "math/boundbox.h"
#include "math/geometryobjectpoint.h"
#include "utils/colorrgba.h"

namespace Mivo {
namespace Geometry {
class Geometry;
}

namespace Implants {

class ImplantLayer;
class ImplantSettings;

// A dental implant placed in the scene: a movable item whose layers (body, abutment,
// insert, sleeves, safety zone ...) are the meshes of its private settings record. The
// implant's own frame has the implant axis along z with the profiles running downward.
class Implant : public Geometry::Moveable
{
public:
    // A copy of the library record placed by inverse(scene matrix) x placement; the name
    // and colour come from the record. Without a record (or memory for its copy) the
    // implant has no settings.
    Implant(const ImplantSettings* type, Geometry::Geometry* owner, const Math::Matrix* sceneMatrix,
            Math::Matrix placement);
    // With a new default settings record (the twelve layers), as the study reader makes it.
    explicit Implant(Geometry::Geometry* owner);
    ~Implant() override;

    // Item3D: the owner hears of every change at once (implants have no update counter).
    void NotifyChange4() override;
    void NotifyChange1() override;
    void NotifyChange5() override;
    void NotifyChange0() override;
    void NotifyModified() override;
    // A snapshot of the parameters into the set, or as its own undo step without one.
    void CreateHistoryCommand(History::HistorySet* set) override;
    bool IsTooth() const override { return false; }

    // Moveable: the axes are fixed in the implant's frame (20 mm long).
    void CalculateAxes() override;
    ImplantParameters& GetParameters() override { return parameters; }
    const ImplantParameters& GetParameters() const override { return parameters; }
    // The manipulator answers only while the implant is shown and the scene lets items be
    // moved or turned.
    int HitTestManipulator(const Math::Matrix& viewProjection, const Math::Point& pointer, bool rings) override;

    // The implant owns its settings record.
    ImplantSettings* GetSettings() const { return settings; }

    // The current reference point (the element of the reference points chosen by the
    // pivot index).
    const Math::Point& GetCurrentPoint() const;
    void SetCurrentPoint(const Math::Point& point);
    // The plain store of the transform, for callers that record and move the reference
    // point themselves.
    using Geometry::Moveable::SetMatrix;
    // Moves the implant to m: a parameters snapshot (one undo step when record is set),
    // the reference point carried along by the change, then the notices.
    void SetMatrix(const Math::Matrix& m, bool record);

    // Derives the generated layers, then builds every layer's mesh, stopping with false at
    // the first layer that does not build (its old mesh stays; the boxes and the reference
    // point are then left as they were). On success the boxes and the reference point
    // follow the new meshes. Without settings only the boxes and the reference point are
    // updated.
    bool Build();
    // Writes the profiles of the derived layers (insert 8, sleeve 3, sleeve cylinders 4 and
    // 5, safety zone 6, drill channel 7) from the library layers, the scene's drill-guide
    // insert and the safety-zone size. Absent kinds are skipped.
    void GenerateSafetyZones();
    // The overall box around every layer and the body's box (layer 0), in implant
    // coordinates.
    void UpdateBoundBoxes();
    // The cell trees of every layer, for the safety-zone check.
    void BuildCellTrees();
    const Math::BoundBox& GetBoundBox() const { return boundBox; }
    const Math::BoundBox& GetBodyBoundBox() const { return bodyBoundBox; }
    // The current reference point becomes the overall box's centre placed by the
    // transform.
    void UpdateReferencePoint();

    // Undoable changes; each records a parameters snapshot into the set (its own undo step
    // without one), applies the change and tells the owner.
    void ChangeParameters(History::HistorySet* set, const std::function<void(ImplantParameters&)>& change);
    void SetName(const std::wstring& name, History::HistorySet* set);
    void SetColor(const Geometry::ColorRGBA& colour, History::HistorySet* set);
    void SetLeading(bool value, History::HistorySet* set);
    void SetLeadingAbutment(bool value, History::HistorySet* set);
    // Installs a copy of the record and rebuilds; the undo command keeps the old record.
    void SetSettings(const ImplantSettings& type, History::HistorySet* set);
    // The implant takes the data of a library record (its settings), undoably.
    void SetImplantData(const ImplantSettings& type, History::HistorySet* set);

    // Radii and height of the body (layer 0); 0 without one.
    double GetBodyFirstRadius() const;
    double GetBodyLastRadius() const;
    // With onlyWhenShown, 0 while the scene does not show the implants.
    double GetBodyHeight(bool onlyWhenShown) const;
    // The insert's height (or the sleeve's) while the scene shows inserts or sleeves.
    double GetInsertHeight() const;

    // Draws the shown layers in the current context under scene matrix x the implant's
    // matrix, with the selection box, the axis line and the abutment line as asked.
    void Draw(const Math::Matrix& sceneMatrix, float alpha, bool axisLine, bool abutmentLine);
    // The first shown layer that the view ray at (x, y) meets nearer than *nearestDepth;
    // view is the ray's frame, to which the scene matrix and the implant's matrix are
    // added. A hit fills the point (in the layer's coordinates), the face and, as the type
    // code, the implant's index in the owner's list.
    bool Pick(float x, float y, float* nearestDepth, const Math::Matrix& view, const Math::Matrix& sceneMatrix,
              Math::GeometryObjectPoint& hit, const std::function<bool(const Math::Point&)>& filter);

    ImplantParameters parameters;
    ImplantSettings* settings;

    Implant(const Implant&) = delete;
    Implant& operator=(const Implant&) = delete;

private:
    // Calls f(kind, layer) for the kinds 0 up to the number of layers minus one that are
    // present; stops when f returns false, and returns false then.
    bool ForEachLayer(const std::function<bool(uint32_t, ImplantLayer&)>& f) const;
    // The derivation and every layer's mesh; false at the first layer that fails.
    bool BuildLayers();
    // The owner's notices after a change of the parameters or settings.
    void NotifyParametersChanged(bool withoutSet);
    void DrawSelectionBox() const;
    void DrawAxisLine() const;
    void DrawAbutmentLine(double tilt, double offset, double rotation) const;

    Math::BoundBox boundBox;
    Math::BoundBox bodyBoundBox;
};

} // namespace Implants
} // namespace Mivo
