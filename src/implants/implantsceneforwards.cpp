// The scene's names for the implants' work, kept for the panels, tools and views that call
// them on the scene: each hands the call to the implants' scene code.
#include "implants/implantscene.h"

#include "geometry/geometry.h"

namespace Mivo {
namespace Geometry {

bool Geometry::AreAllImplantsVisible() const
{
    return Implants::AreAllImplantsVisible(*this);
}

bool Geometry::CreateImplant(const Implants::ImplantSettings* type, const Math::Matrix& placement)
{
    return Implants::CreateImplant(*this, type, placement);
}

Math::Matrix Geometry::GetViewMatrix(const Implants::Implant* implant) const
{
    return Implants::ImplantViewMatrix(*this, implant);
}

void Geometry::SetSelectedImplantColor(const ColorRGBA& colour)
{
    Implants::SetSelectedImplantColour(*this, colour);
}

void Geometry::RenameSelectedImplant(const std::wstring& name)
{
    Implants::RenameSelectedImplant(*this, name);
}

void Geometry::MakeSelectedAbutmentLeading()
{
    Implants::MakeSelectedAbutmentLeading(*this);
}

void Geometry::MakeSelectedImplantLeading()
{
    Implants::MakeSelectedImplantLeading(*this);
}

void Geometry::OGLRenderImplants(float alpha)
{
    Implants::DrawImplants(*this, alpha);
}

void Geometry::RebuildImplants()
{
    Implants::RebuildImplants(*this);
}

void Geometry::DragImplantManipulator(const Math::Matrix& view, const Math::Point& a, const Math::Point& c,
                                      const Math::Vector& step, bool record)
{
    Implants::DragSelectedImplantManipulator(*this, view, a, c, step, record);
}

bool Geometry::EndImplantDrag()
{
    return Implants::EndSelectedImplantDrag(*this);
}

} // namespace Geometry
} // namespace Mivo
