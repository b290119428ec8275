#pragma once

#include "geometry/scenedeclarations.h"

namespace Mivo {
namespace Geometry {

// Members of the scene for the orientation, articulator, note and picture tools, macro
// programs and drawing aids (the measuring tools' own members are the measurements' scene
// part's). Their code is in studies/ and geometry/. Geometry inherits this class; the code of
// its members reaches the rest of the scene through Self().
class SceneMeasurementsMembers : public SceneMembers<SceneMeasurementsMembers>
{
    friend class Geometry;

public:
    // --- Picking collectors, notes and pictures (geometrypick.cpp, studies/notescene.cpp,
    // geometryaddpicture.cpp) ---
    // Orientation tool (mode 2): at most four points kept in object coordinates, none
    // closer than 2 mm to another; a fifth is swallowed (true, nothing stored).
    bool AddOrientationPoint(const Math::GeometryObjectPoint& point);
    // Articulator tool (modes 3 and 4, scene coordinates): right, then left condyle point.
    bool AddCondylePoint(const Math::Point& point);
    // Appends a picture of the study (recorded into set, else its own undo step).
    void AddInternalImage(Images::InternalImage* image, History::HistorySet* set, bool notifyPictures);
    // The note ids tool mode 21 paints with and the consultation panel edits.
    uint8_t currentRegionNoteId = 0;
    uint8_t currentConsultationNoteId = 0;
    // The painting drag under way: its undo set and each painted object's face record.
    struct RegionBrush;
    RegionBrush* regionBrush = nullptr;
    // --- end of picking collectors, notes and pictures ---

    // --- Macro programs, macro measuring and the view camera (geometrymacros.cpp) ---
    // Picks go to the current macro step (tool mode 24); the earlier state is recorded into
    // set, or without one as an undo step of its own.
    void SetMacroMeasurementMode(History::HistorySet* set);
    // Flips the side of the newest section; recorded into set, or as its own undo step.
    void ToggleLastSectionSide(History::HistorySet* set);
    // The current 3D view's pan, rotation angles in degrees and zoom, as the observers
    // report them; the out-values stay as they are while the scene is updating.
    void GetViewCamera(Math::Point* translation, Math::Point* rotation, float* scale);
    // --- end of macro programs ---

    // --- Tab orders, pictures and splitting (geometrykeys.cpp, geometrysplitobject.cpp) ---
    void FillToothMeasurementTabOrder();
    void SwapPictureOrder(int first, int second);
    // Fills the open rim of the selected object from its three picked points into a new
    // object, added in one undo step (geometryfillholes.cpp).
    void FillHoles();
    // Splits the picked object's shell under the point off into an object of its own.
    void SplitObject(const Math::GeometryObjectPoint& point);
    SceneKeyState keyState;
    // --- end of tab orders, pictures and splitting ---

    // --- Drawing aids (geometrydrawingaids.cpp) ---
    // Copies of the group of id and of its parent groups up the chain, innermost first,
    // under free ids; not added to the scene.
    std::list<GeometryGroup*>& CopyGroupChain(std::list<GeometryGroup*>& out, int groupId);
    // A new object (no owner) holding the mesh with every vertex placed by m; null when
    // the arrays cannot be made.
    static GeometryObject* CreateTransformedMeshCopy(const GeometryObject& mesh, const Math::Matrix& m);
    // The OpenGL clip planes of the wafer preview, the hidden bases and the hidden side,
    // in the current context.
    void SetClipPlanes();
    // Empties the brush's face selection (tool mode 31 only), undoable.
    void ClearBrushSelection();
    // --- end of drawing aids ---
};

} // namespace Geometry
} // namespace Mivo
