#pragma once
// The scene operations the implants panel asks for that the scene does not offer itself:
// names, jaws, the leading implant and the alignment with it, and the lock owner of the
// running installation. Each works on the scene's selected implant and does nothing
// without one.
#include <string>

namespace Mivo {
namespace Geometry {
class Geometry;
}
namespace Implants {
class Implant;
}

namespace Components {
namespace ImplantsPanelScene {

// The selected implant's name, undoable, with the notices of a parameter change.
void SetSelectedImplantName(Geometry::Geometry& scene, const std::wstring& name);
// The selected implant's jaw (0 upper, 1 lower), undoable; the study becomes modified so the
// change is saved and asked about on closing.
void SetSelectedImplantJaw(Geometry::Geometry& scene, int mandibular);
// Every implant's leading flag := it is the selected one, as one undo step; nothing is
// recorded when no flag changes.
void SetLeadingImplant(Geometry::Geometry& scene);
// The first implant whose leading flag is set, or null.
Implants::Implant* GetLeadingImplant(const Geometry::Geometry& scene);
// The selected implant takes the leading implant's orientation about the point at half its
// body length (its origin while the implants are not shown); one undo step.
void AlignToLeadingImplant(Geometry::Geometry& scene);
// The owner of the running installation: a lock set by the same owner is not in force.
void SetImplantsLockOwner(Geometry::Geometry& scene, const std::string& owner);
// The lock is in force: set, and opened neither by the entered password nor by its owner.
bool IsImplantsLockInForce(const Geometry::Geometry& scene);

} // namespace ImplantsPanelScene
} // namespace Components
} // namespace Mivo
