#pragma once

#include "geometry/scenepart.h"

namespace Mivo {
namespace Math {
class Point;
} // namespace Math
namespace Implants {

class Implant;
class ImplantSettings;

// The implants' share of the scene: it deletes the scene's implants with the scene, offers
// an implant to the Shift/Control grab, and holds the work of the implant toolbars and
// panels on the scene's implants (removal, replacement, abutments, bodies, manipulators).
// The scene keeps the implant list itself, in the order the study files store it.
class ImplantScenePart : public Geometry::ScenePart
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

    // The first implant flagged as the leading one, or as having the leading abutment.
    Implant* LeadingImplant() const;
    Implant* LeadingAbutmentImplant() const;

    // The selected implant takes the library record's data, name and colour; one undo
    // step. Nothing without a selected implant.
    void ReplaceSelected(const ImplantSettings* type);
    // Unites the bodies of the first two implants into new scene objects.
    void UniteFirstTwo();
    // Every implant's leading-abutment flag becomes (its index is the selected index), all
    // recorded as one undo step; a scene without implants records and reports nothing.
    void SetSelectedAbutmentLeading();
    // Tilts and turns the selected implant's abutment so that its axis runs parallel to the
    // leading abutment's axis (one undo step). Nothing without both implants and their
    // abutments; a tilt beyond 45 degrees is refused with a warning (warningMessageSink).
    void AlignSelectedAbutment();
    // The index of the nearest shown implant under the device point (x, y) of a view whose
    // full matrix is view; -1 when the pointer meets none.
    int PickAt(float x, float y, const Math::Matrix& view) const;
    // The axis (1 x, 2 y, 4 z) of the selected implant's manipulator handle under the
    // pointer, which becomes the implant's active handle; 0 when moving implants in the
    // 3D view is off, locked or there is no shown selected implant.
    int PickManipulator(const Math::Matrix& view, float x, float y, bool rings);

    // Removal is one undo step that keeps the implant until the history forgets it.
    void Remove(Implant* implant);
    void RemoveSelected();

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

} // namespace Implants
} // namespace Mivo
