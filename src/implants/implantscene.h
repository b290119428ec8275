#pragma once

// The implants' work on the scene's implant list. The scene keeps its names for it (the
// panels, tools and views call those), each a one-line forward in implantsceneforwards.cpp.

#include <string>

#include "math/matrix.h"

namespace Mivo {
namespace Math {
class Point;
class Vector;
} // namespace Math
namespace Geometry {
class Geometry;
struct ColorRGBA;
} // namespace Geometry
namespace Implants {

class Implant;
class ImplantSettings;

// Whether no implant of the scene is hidden.
bool AreAllImplantsVisible(const Geometry::Geometry& scene);

// A new implant of the library record at the placement, built and selected; one undo step.
// False without a record or when the implant cannot be built.
bool CreateImplant(Geometry::Geometry& scene, const ImplantSettings* type, const Math::Matrix& placement);

// The scene's matrix times the implant's own; the identity without an implant.
Math::Matrix ImplantViewMatrix(const Geometry::Geometry& scene, const Implant* implant);

// The selected implant's colour (one undo step) and name (none); nothing without a selection.
void SetSelectedImplantColour(Geometry::Geometry& scene, const Geometry::ColorRGBA& colour);
void RenameSelectedImplant(Geometry::Geometry& scene, const std::wstring& name);

// The selected implant becomes the only one with the leading abutment, or the only leading
// one; one undo step holding the implants that changed.
void MakeSelectedAbutmentLeading(Geometry::Geometry& scene);
void MakeSelectedImplantLeading(Geometry::Geometry& scene);

// Draws the shown implants with the transparency alpha, once the implants' or the drill
// guide's panel has been shown.
void DrawImplants(Geometry::Geometry& scene, float alpha);

// Every implant builds its bodies again (after a change of the drill guide's insert values);
// the views repaint.
void RebuildImplants(Geometry::Geometry& scene);

// One step of a drag on the selected implant's manipulator (see
// Geometry::DragImplantManipulator), and the release of a drag of the selected implant:
// true when the release ended that implant's drag.
void DragSelectedImplantManipulator(Geometry::Geometry& scene, const Math::Matrix& view, const Math::Point& a,
                                    const Math::Point& c, const Math::Vector& step, bool record);
bool EndSelectedImplantDrag(Geometry::Geometry& scene);

} // namespace Implants
} // namespace Mivo
