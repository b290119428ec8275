#pragma once

namespace Mivo {
namespace Geometry {
class Geometry;
}
namespace Math {
class Matrix;
}
namespace Implants {

class Implant;
class ImplantSettings;

// The implants on the scene's list as the rest of the program makes, removes and finds
// them: the study files, the DICOM views, the reports and the implant dialogs. The part
// (implants/implantscenepart.h) implements it and adds the implant toolbars' and panels'
// work, the drill guide's jobs, drawing and picks, which only their callers include; a
// change there leaves these callers uncompiled.
class ImplantItems
{
public:
    ImplantItems() = default;
    ImplantItems(const ImplantItems&) = delete;
    ImplantItems& operator=(const ImplantItems&) = delete;

    // A new implant of the library record at the placement, built and selected; one undo
    // step. False without a record or when the implant cannot be built.
    virtual bool CreateImplant(const ImplantSettings* type, const Math::Matrix& placement) = 0;
    // Removal is one undo step that keeps the implant until the history forgets it.
    virtual void RemoveImplant(Implant* implant) = 0;
    // The first implant flagged as the leading one, or as having the leading abutment.
    virtual Implant* GetImplantWithFlag1() const = 0;
    virtual Implant* GetImplantWithFlag3() const = 0;
    // Whether no implant of the scene is hidden.
    virtual bool AreAllImplantsVisible() const = 0;
    // The scene's matrix times the implant's own; the identity without an implant.
    virtual Math::Matrix GetViewMatrix(const Implant* implant) const = 0;

protected:
    ~ImplantItems() = default;
};

// The implants' items of the scene (its implants' part); a scene without the part is a fault
// of the program and stops it.
ImplantItems& ItemsOf(Geometry::Geometry& scene);
const ImplantItems& ItemsOf(const Geometry::Geometry& scene);
// The same through a pointer of the scene, plain or shared (the studies hold their scenes so).
template <class Pointer> auto ItemsOf(const Pointer& scene) -> decltype(ItemsOf(*scene))
{
    return ItemsOf(*scene);
}

} // namespace Implants
} // namespace Mivo
