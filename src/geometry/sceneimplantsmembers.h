#pragma once

#include "geometry/scenedeclarations.h"

namespace Mivo {
namespace Geometry {

// Members of the scene for the implants the panels select, replace, align and remove. Their
// code is in implants/. Geometry inherits this class; the code of its members reaches the rest
// of the scene through Self().
class SceneImplantsMembers : public SceneMembers<SceneImplantsMembers>
{
    friend class Geometry;

public:
    // --- Implants: the names the panels call, each forwarded to the implants' scene part
    // (Implants::ImplantScenePart, which says what they do) ---
    Implants::Implant* GetImplantWithFlag1() const;
    Implants::Implant* GetImplantWithFlag3() const;
    void UniteFirstTwoImplants();
    void ReplaceSelectedImplant(const Implants::ImplantSettings* type);
    void SetSelectedAbutmentLeading();
    void AlignSelectedAbutment();
    int PickImplantAt(float x, float y, const Math::Matrix& view) const;
    int PickImplantManipulator(const Math::Matrix& view, float x, float y, bool rings);
    void RemoveImplant(Implants::Implant* implant);
    void RemoveSelectedImplant();
    // The guiding sleeves of the implants are drawn (set by the implant properties).
    bool showGuidingLayer = false;
    // --- end of implants ---
};

} // namespace Geometry
} // namespace Mivo
