#pragma once

#include "geometry/scenedeclarations.h"

namespace Mivo {
namespace Geometry {

// Members of the scene for the shown set-up position, brackets on the arch, tooth distances,
// the occlusal plane and the arches panel's switches. Their code is in arches/ and
// geometry/; the arches' own work is on Arches::ArchScenePart. Geometry inherits this class; the code of its
// members reaches the rest of the scene through Self().
class SceneArchesMembers : public SceneMembers<SceneArchesMembers>
{
    friend class Geometry;

public:
    // --- Shown set-up position ---
    // Puts the uncut objects back and cuts them again by the custom planes.
    void ApplyCuttingPlanes(History::HistorySet* set);
    bool GetSetupOptionFlag() const;
    void SetSetupOptionFlag(bool value);
    // Distances between neighbouring teeth per aligner step after a set-up from the
    // brackets; set by the aligners subsystem, nothing while unset.
    static std::function<void(Geometry& scene)> setupDistancesCalculator;
    // --- end of shown set-up position ---

    // --- Arches ---
    Arches::Arch* GetSelectedArch() const;
    // --- end of arches ---

    // --- Brackets on the arch (Arches::ArchScenePart) ---
    // The progress and the title of the scene's next own job.
    void SetProgressAndTitle(Utils::Progress* value, const std::wstring& title);
    // Runs the scene's job (the pending operation) behind the scene's Progress, or on
    // the calling thread without one.
    void RunSceneJob();
    bool AreBracketsShownOnWires() const;
    // The next switch-on of the wire display resolves collisions with restarted spacings.
    bool IsWireCollisionCheckPending() const;
    void SetWireCollisionCheckPending(bool value);
    // --- end of brackets on the arch ---

    // --- Tooth distances and the occlusal plane (geometrytoothdistances.cpp,
    // geometryocclusalplane.cpp) ---
    void CalculateOcclusalPlanePoints();
    void CalculateOcclusalPlaneRectangle();
    // --- end of tooth distances and the occlusal plane ---

    // --- Arches panel switches ---
    uint8_t showArches = 0;          // the set-up's arches switch
    uint8_t curvesShown = 0;
    uint8_t curvesGlobalScope = 0;
    uint8_t setupCurvesShown = 0; // the set-up panel's own curves switch
    // --- end of arches panel switches ---
};

} // namespace Geometry
} // namespace Mivo
