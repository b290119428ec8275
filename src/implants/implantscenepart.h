#pragma once

#include "geometry/scenepart.h"
#include "implants/implantitems.h"

#include <string>

namespace Mivo {
namespace Geometry {
struct ColorRGBA;
} // namespace Geometry
namespace Math {
class Matrix;
class Point;
class Vector;
} // namespace Math
namespace Implants {

class Implant;
class ImplantSettings;

// The implants' share of the scene: it deletes the scene's implants with the scene, offers
// an implant to the Shift/Control grab, and holds the work of the implant toolbars and
// panels on the scene's implants (removal, replacement, abutments, bodies, manipulators).
// It draws the implants, runs their long jobs and answers the release of a selection move
// and a change of the drill guide's insert values. The scene keeps the implant list itself,
// in the order the study files store it.
class ImplantScenePart : public Geometry::ScenePart, public ImplantItems
{
public:
    explicit ImplantScenePart(Geometry::Geometry& scene);

    bool PickGrabItem(float x, float y, const Math::Matrix& view, float* nearest, int* kind,
                      int* index) override;
    void Clear() override;
    // The implants move with the scene's matrix and carry their scan bodies to an upload
    // (implantscene.cpp).
    void MoveWithScene(const Math::Matrix& inverse, const Math::Matrix& old,
                       History::CommandsSet& set) override;
    void ForEachScanBody(const Geometry::SceneScanBodyVisit& visit) const override;

    // The implants on the scene's list (implantitems.h; implantscenepart.cpp,
    // implantscene.cpp).
    Implant* GetImplantWithFlag1() const override;
    Implant* GetImplantWithFlag3() const override;
    bool CreateImplant(const ImplantSettings* type, const Math::Matrix& placement) override;
    void RemoveImplant(Implant* implant) override;
    bool AreAllImplantsVisible() const override;
    Math::Matrix GetViewMatrix(const Implant* implant) const override;

    // The selected implant takes the library record's data, name and colour; one undo
    // step. Nothing without a selected implant.
    void ReplaceSelectedImplant(const ImplantSettings* type);
    // Unites the bodies of the first two implants into new scene objects.
    void UniteFirstTwoImplants();
    // Every implant's leading-abutment flag becomes (its index is the selected index), all
    // recorded as one undo step; a scene without implants records and reports nothing.
    void SetSelectedAbutmentLeading();
    // Tilts and turns the selected implant's abutment so that its axis runs parallel to the
    // leading abutment's axis (one undo step). Nothing without both implants and their
    // abutments; a tilt beyond 45 degrees is refused with a warning (warningMessageSink).
    void AlignSelectedAbutment();
    // The index of the nearest shown implant under the device point (x, y) of a view whose
    // full matrix is view; -1 when the pointer meets none.
    int PickImplantAt(float x, float y, const Math::Matrix& view) const;
    // The axis (1 x, 2 y, 4 z) of the selected implant's manipulator handle under the
    // pointer, which becomes the implant's active handle; 0 when moving implants in the
    // 3D view is off, locked or there is no shown selected implant.
    int PickImplantManipulator(const Math::Matrix& view, float x, float y, bool rings);

    // Removal of the selected implant, one undo step that keeps the implant until the
    // history forgets it.
    void RemoveSelectedImplant();

    // --- The selected implant, drawing and rebuilding (implantscene.cpp) ---
    // The selected implant's colour (one undo step) and name (none); nothing without a
    // selection.
    void SetSelectedImplantColor(const Geometry::ColorRGBA& colour);
    void RenameSelectedImplant(const std::wstring& name);
    // The selected implant becomes the only one with the leading abutment, or the only
    // leading one; one undo step holding the implants that changed.
    void MakeSelectedAbutmentLeading();
    void MakeSelectedImplantLeading();
    // Draws the shown implants with the transparency alpha, once the implants' or the drill
    // guide's panel has been shown.
    void OGLRenderImplants(float alpha);
    // Every implant builds its bodies again (after a change of the drill guide's insert
    // values); the views repaint.
    void RebuildImplants();
    void InsertValuesChanged() override;
    // One step of a drag on the selected implant's manipulator, whose handle the press
    // picked (PickImplantManipulator): an arrow moves the implant along its axis by the step,
    // a ring turns it from a to c. The first step of a drag (record) records the implant's
    // placement, later ones go on only with the implant the first step began to move.
    void DragImplantManipulator(const Math::Matrix& view, const Math::Point& a, const Math::Point& c,
                                const Math::Vector& step, bool record);
    // The release of a drag of the selected implant: true when it ended that implant's drag
    // (the implant is no longer moving). The scene's release of a selection move asks it
    // first.
    bool EndImplantDrag();
    void EndImplantManipulatorDrag() { EndImplantDrag(); }
    bool EndSelectionMove() override { return EndImplantDrag(); }
    // The guiding sleeves of the implants are drawn (set by the implant properties).
    bool showGuidingLayer = false;

    // --- The implants' long jobs (implantscenejobs.cpp) ---
    // A new drill guide from the drill-guide record, one undo step; booleanFailed tells
    // that one of the job's booleans failed (the guide is added all the same).
    bool CreateDrillGuide(bool withSleeves, bool solidBase, bool* booleanFailed);
    // The selected object replaced by its copy cut by the implants' bodies (or with their
    // inserts or abutments subtracted or added); one undo step; false when nothing came.
    bool CutHolesForImplants();
    bool CutOrAddInserts(bool cut, bool inserts);
    // The safety-zone report of the implants; false when the check cannot run.
    bool CheckImplantsSafetyZones(std::wstring* first, std::wstring* second);
    // The inserts (or sleeves) of the visible implants joined into one file.
    void MergeAndExportInserts(const std::wstring& fileName);
    void MergeAndExportSleeves(const std::wstring& fileName);

    // One move of the drag of implant index (translate: move, otherwise turn), the device
    // points previous and current of the view; first: the drag's first move. The release
    // of that drag.
    static void MoveByDrag(Geometry::Geometry& scene, int index, bool translate, const Math::Matrix& view,
                           const Math::Point& previous, const Math::Point& current, bool first);
    static void EndDrag(Geometry::Geometry& scene, int index);

private:
    void RemoveAt(int index);
};

// The implants' part of the scene; null for a scene made without it.
ImplantScenePart* ScenePartOf(Geometry::Geometry& scene);
const ImplantScenePart* ScenePartOf(const Geometry::Geometry& scene);
// The same for the scenes of the program, which every scene is (RegisterSceneParts adds the
// part to each); a scene without it is a fault of the program and stops it.
ImplantScenePart& PartOf(Geometry::Geometry& scene);
const ImplantScenePart& PartOf(const Geometry::Geometry& scene);
inline ImplantScenePart& PartOf(Geometry::Geometry* scene)
{
    return PartOf(*scene);
}
inline const ImplantScenePart& PartOf(const Geometry::Geometry* scene)
{
    return PartOf(*scene);
}
// The same through a shared pointer of the scene (the studies hold their scenes so).
template <class Pointer> auto PartOf(const Pointer& scene) -> decltype(PartOf(*scene))
{
    return PartOf(*scene);
}

} // namespace Implants
} // namespace Mivo
