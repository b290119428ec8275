#pragma once

#include "geometry/scenedeclarations.h"

namespace Mivo {
namespace Geometry {

// Members of the scene for the shown set-up position, set-ups from the arches, brackets on the
// arch, stripping, tooth distances, arch ends, aligner steps and the arches panel. Their code
// is in arches/ and geometry/. Geometry inherits this class; the code of its members reaches
// the rest of the scene through Self().
class SceneArchesMembers : public SceneMembers<SceneArchesMembers>
{
    friend class Geometry;

public:
    // --- Shown set-up position, set-ups from the arches and brackets, stripping ---
    // Both positions (0 initial placement .. 1000 the set-up); the end position alone.
    void SetInitialNamedMatrix(int position, bool undoable);
    void SetFinalNamedMatrix(int position, bool undoable);
    // The current named matrix set and the placement-dirty value (set null: own undo step).
    void SetCurrentNamedMatrix(int index, bool undoable, int dirty, History::HistorySet* set);
    // Puts the uncut objects back and cuts them again by the custom planes.
    void ApplyCuttingPlanes(History::HistorySet* set);
    bool GetSetupOptionFlag() const;
    void SetSetupOptionFlag(bool value);
    // Each one undo step that adds a named matrix set and makes it current.
    void SetSetupFromToothArch();
    void SetSetupFromBrackets();
    // Opens the gap between teeth a and b (indices 0..31) on the Fiorelli arch beyond x mm.
    void SetToothSpaceOnToothArch(int a, int b, float x);
    // The same on the jaws' wire arches: every bracketed tooth placed at its wire points
    // ("Setup from arch").
    void SetSetupFromWireArch();
    // Kind 1 (a gap label) strips the gap of the contact that starts at the code.
    void SetSetupLabelValue(int code, int kind, float value);
    // Distances between neighbouring teeth per aligner step after a set-up from the
    // brackets; set by the aligners subsystem, nothing while unset.
    static std::function<void(Geometry& scene)> setupDistancesCalculator;
    // --- end of shown set-up position ---

    // --- Arches ---
    // Makes the arch the selected one, recording the scene's parameters into the set (its
    // own history entry without one) when that changes anything.
    void SelectArch(Arches::Arch* arch, History::HistorySet* set);
    Arches::Arch* GetSelectedArch() const;
    // --- end of arches ---

    // --- Brackets on the arch (Arches::ArchScenePart) ---
    void PlaceBracketsOnArch(bool checkCollisions, bool resetSpacings, History::HistorySet* set);
    void ShowBracketsOnWires(bool on, History::HistorySet* set);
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

    // --- Stripping, tooth distances, occlusal plane and arch ends (arches/archscenestripping.cpp,
    // geometryocclusalplane.cpp) ---
    // Kind 1 sets the minimum distance of the contact that starts at the tooth, kind 2 its
    // stripping on side 1 or 2; amount in millimetres.
    void ChangeToothDistance(int code, int kind, int side, float amount);
    // Under the device point: kind 1 a contact label (value the first tooth's code), kind 2 an
    // arch point (value its index), kind 0 nothing (value -1).
    void PickToothDistanceOrArchPoint(float x, float y, const Math::Matrix& view, int* value, int* kind);
    // The arches' share of those labels and values (arches/archscenerecords.h): the tooth
    // whose stripping label lies under the pointer (no type when none), a tooth's stripping
    // on one side, the placement of a jaw's arch wire (the identity without one) and the
    // tooth pairs' penetration depths at each aligner step.
    int32_t FindStrippingToothAt(float x, float y, const Math::Matrix& view) const;
    float GetArchStripping(int code, int side) const;
    Math::Matrix GetArchWirePlacement(bool lower) const;
    std::vector<const std::map<std::pair<uint32_t, uint32_t>, float>*> GetAlignerStepDistances() const;
    void CalculateOcclusalPlanePoints();
    void CalculateOcclusalPlaneRectangle();
    // Both arches end at the planes through the first molars' bracket points.
    void CalculateArchLengthsFromBrackets();
    // --- end of stripping, tooth distances, occlusal plane and arch ends ---

    // --- Aligner steps: the names the panels call, each forwarded to the arches' aligner code
    // (arches/alignersteps.h; the steps themselves are made there) ---
    // Largest displacement (mm) of the tooth's bracket reference points between step 0 and
    // the position at the translation and rotation fractions (thousandths), and the cosine
    // between the two bracket planes: 0 and 1 without a bracket, cosine 1 without mid points.
    void GetToothMovement(int code, int translation, int rotation, float* displacement, float* cosine);
    // Jumps the step value to the next (previous) required step; one undo step.
    void NextRequiredStep();
    void PreviousRequiredStep();
    // Some tooth of the jaw (no attachment) moves at that aligner step.
    bool IsUpperJawMovingInStep(int step) const;
    bool IsLowerJawMovingInStep(int step) const;
    // --- end of aligner steps ---

    // --- Arches panel and the arches and curves in the views ---
    bool IsMaxillaArchCurrent() const;
    // Stores whether the arches panel is shown; a change repaints and rebuilds the actions.
    void ShowArchesTab(bool shown);
    // The bone curves, then the wires pass of the parts (the arch wires, while the arches
    // panel or an arch display flag asks for them).
    void OGLRenderBoneCurvesAndArches();
    // The curves pass of the parts: the arch curves (while the curves are shown in the set-up
    // or in global scope).
    void OGLRenderWireCurves();
    uint8_t showArchesGlobal = 0;    // the arches panel's global arches switch
    uint8_t bracketsOnArchShown = 0; // brackets drawn on the arch in the arches panel
    // Clips each placed arch wire to the contact points of its jaw's bracketed teeth, one
    // undo step; false when no wire changed (archscenebeginend.cpp).
    bool CalculateBeginEndShape();
    // The arch measures of the semi-automatic set-up, zero in a new scene: upper contour
    // length, upper width 3-3, upper width 6-6, lower contour length, lower width 3-3, lower
    // width 6-6, upper height, lower height.
    float archParameters[8] = {};
    uint8_t showArches = 0;          // the set-up's arches switch
    uint8_t curvesShown = 0;
    uint8_t curvesGlobalScope = 0;
    uint8_t setupCurvesShown = 0; // the set-up panel's own curves switch
    // The 3-3 and 6-6 widths of each arch are shown.
    bool upperWidth33Shown = true;
    bool upperWidth66Shown = true;
    bool lowerWidth33Shown = true;
    bool lowerWidth66Shown = true;
    // --- end of arches panel ---
};

} // namespace Geometry
} // namespace Mivo
