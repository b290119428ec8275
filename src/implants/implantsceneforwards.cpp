// The scene's names for the implants' work, kept for the panels, tools and views that call
// them on the scene: each hands the call to the implants' scene code.
#include "implants/implantscene.h"

#include "geometry/geometry.h"

namespace Mivo {
namespace Geometry {

// The Implants:: qualifier matters here: inside this member the bare name would find the member
// itself, which takes no scene. With no implants in the list the answer is true, since none is
// hidden.
bool SceneSettersMembers::AreAllImplantsVisible() const
{
    return Implants::AreAllImplantsVisible(Self());
}

bool SceneMeasurementsMembers::CreateImplant(const Implants::ImplantSettings* type,
                                             const Math::Matrix& placement)
{
    return Implants::CreateImplant(Self(), type, placement);
}

// This is a member of Geometry itself, so it passes *this where the grouped member classes go
// through Self(). A null implant is allowed and gives the identity, not the scene's matrix.
Math::Matrix Geometry::GetViewMatrix(const Implants::Implant* implant) const
{
    return Implants::ImplantViewMatrix(*this, implant);
}

void SceneSettersMembers::SetSelectedImplantColor(const ColorRGBA& colour)
{
    Implants::SetSelectedImplantColour(Self(), colour);
}

void SceneSettersMembers::RenameSelectedImplant(const std::wstring& name)
{
    Implants::RenameSelectedImplant(Self(), name);
}

// Separate from the leading implant: the two flags may rest on different implants.
void SceneSettersMembers::MakeSelectedAbutmentLeading()
{
    Implants::MakeSelectedAbutmentLeading(Self());
}

void SceneSettersMembers::MakeSelectedImplantLeading()
{
    Implants::MakeSelectedImplantLeading(Self());
}

void SceneDrawingMembers::OGLRenderImplants(float alpha)
{
    Implants::DrawImplants(Self(), alpha);
}

void SceneJobsMembers::RebuildImplants()
{
    Implants::RebuildImplants(Self());
}

// Pass record as true on the first step of a drag only, since that step opens the undo entry;
// later steps pass false and continue the same move.
void ScenePlacementMembers::DragImplantManipulator(const Math::Matrix& view, const Math::Point& a,
                                                   const Math::Point& c, const Math::Vector& step,
                                                   bool record)
{
    Implants::DragSelectedImplantManipulator(Self(), view, a, c, step, record);
}

// False means the release ended no implant drag.
bool Geometry::EndImplantDrag()
{
    return Implants::EndSelectedImplantDrag(*this);
}

} // namespace Geometry
} // namespace Mivo
