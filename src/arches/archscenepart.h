#pragma once

#include "arches/architems.h"
#include "geometry/scenepart.h"

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace Mivo {
namespace Math {
class Matrix;
class Point;
} // namespace Math
namespace Arches {

class Arch;

// The arches' share of the scene: it draws the arch wires and curves over their jaws, offers the
// points of the wires and the control points of the arch curves to the handle picks and
// moves them by their drags. It lays the brackets out along the wires. It makes the arch wires
// and arch curves with the scene and deletes them with it; the scene holds them for the
// study files, which store them. It keeps the scene's aligner records and Fiorelli arch, its
// items (architems.h).
class ArchScenePart : public Geometry::ScenePart, public ArchItems
{
public:
    // Makes the scene's arch wires and arch curves (the mandible's wire the current arch);
    // the destructor deletes them.
    explicit ArchScenePart(Geometry::Geometry& scene);
    ~ArchScenePart() override;

    void Draw(Geometry::ScenePass pass) override;
    bool HasHandles() const override;
    bool PickHandle(float x, float y, const Math::Matrix& view, Geometry::SceneHandleHit* hit) override;
    bool DragHandle(const Math::Matrix& view, const Math::Point& previous, const Math::Point& current,
                    const Math::Vector& difference, bool first, bool* repaint) override;
    bool EndHandleDrag(int kind) override;
    bool DoSceneJob(int operation) override;

    // --- The selected arch and the arches panel (archscene.cpp) ---
    // Makes the arch the selected one, recording the scene's parameters into the set (its
    // own history entry without one) when that changes anything.
    void SelectArch(Arch* arch, History::HistorySet* set);
    void ShowArchesTab(bool shown) override;
    // The current arch (architems.h).
    bool SetCurrentArch(Arch* arch, History::HistorySet* set) override;
    using ArchItems::SetCurrentArch;
    void SelectMaxillaArch(bool upper) override;
    bool IsCurrentArchMaxilla() const override;
    // The upper arch's ends at the first molars, from the tooth points of the brackets on
    // 15, 16, 25 and 26; the arch is left as it is when one of them is missing
    // (archsceneends.cpp).
    void SetUpperArchReferencePoints();

    // --- Set-ups from the arches and brackets (archscenesetup.cpp) ---
    // Each one undo step that adds a named matrix set and makes it current.
    void SetSetupFromToothArch();
    void SetSetupFromBrackets();
    // The same on the jaws' wire arches: every bracketed tooth placed at its wire points
    // ("Setup from arch").
    void SetSetupFromWireArch();

    // --- Stripping and tooth distances (archscenestripping.cpp) ---
    // Opens the gap between teeth a and b (indices 0..31) on the Fiorelli arch beyond x mm.
    void SetToothSpaceOnToothArch(int a, int b, float x);
    // Kind 1 sets the minimum distance of the contact that starts at the tooth, kind 2 its
    // stripping on side 1 or 2; amount in millimetres.
    void ChangeToothDistance(int code, int kind, int side, float amount);
    // Kind 1 (a gap label) strips the gap of the contact that starts at the code.
    void SetSetupLabelValue(int code, int kind, float value);

    // --- Arch ends (archsceneends.cpp) ---
    // Both arches end at the planes through the first molars' bracket points.
    void CalculateArchLengthsFromBrackets();

    // --- Aligner steps, each handed to the arches' aligner code (alignersteps.h) ---
    // The required set-up steps under the scene's step limits, one undo step; false when the
    // job failed.
    bool CalculateSetupSteps();
    // The confirmations of a set-up or attachment change when teeth carry aligner data
    // (alignerwarnings.cpp): the set-up change is false when the user refused and the change
    // was taken back; the attachment change is always true.
    bool ConfirmSetupChange() override;
    bool ConfirmAttachmentChange() override;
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

    // Lays the used brackets out along the arch wires. Without checkCollisions it runs at
    // once on the calling thread and records nothing; with it, it runs as the scene's job
    // (title set beforehand with SetProgressAndTitle), records every bracket's settings into
    // set (a new undo step when null) and grows each spacing until neighbouring teeth no
    // longer intersect. resetSpacings (only with checkCollisions) recomputes every spacing
    // from the tooth widths, starting low.
    void PlaceBracketsOnArch(bool checkCollisions, bool resetSpacings, History::HistorySet* set);
    // Switches the display of the brackets on their wires (undoable; into set when given)
    // and lays the brackets out anew.
    void ShowBracketsOnWires(bool on, History::HistorySet* set);
    // Clips each placed arch wire to the outermost contact points of its jaw's bracketed
    // teeth, one undo step; false when no wire changed.
    bool ClipWiresToBrackets();
    // The same (the arches panel's name for it).
    bool CalculateBeginEndShape() { return ClipWiresToBrackets(); }

    // --- The arches' records the scene and the brackets read (archscenerecordsforwards.cpp,
    // arches/archscenerecords.h) ---
    // The tooth whose stripping label lies under the pointer (no type when none), a tooth's
    // stripping on one side, the placement of a jaw's arch wire (the identity without one)
    // and the tooth pairs' penetration depths at each aligner step.
    int32_t FindStrippingToothAt(float x, float y, const Math::Matrix& view) const;
    float GetArchStripping(int code, int side) const;
    Math::Matrix GetArchWirePlacement(bool lower) const;
    std::vector<const std::map<std::pair<uint32_t, uint32_t>, float>*> GetAlignerStepDistances() const;
    bool PickStrippingLabel(float x, float y, const Math::Matrix& view, int32_t* tooth) const override;
    bool FindToothStripping(int code, int side, float* amount) const override;
    bool FindArchWirePlacement(bool lower, Math::Matrix* placement) const override;
    void AddAlignerStepDistances(
        std::vector<const std::map<std::pair<uint32_t, uint32_t>, float>*>* rows) const override;
    // PlaceBracketsOnArch; always true.
    bool LayBracketsOnWires(bool checkCollisions, bool resetSpacings, History::HistorySet* set) override;

    // Whether the control points of the jaw's arch curve, or the points of its arch wire,
    // can be taken by a press now.
    bool AreCurvePointsPickable(bool upper) const;
    bool AreWirePointsPickable(bool upper) const;

    // The drag kinds of the points of the upper and lower arch wire and arch curve.
    static constexpr int kUpperWireDrag = 4;
    static constexpr int kLowerWireDrag = 5;
    static constexpr int kUpperCurveDrag = 15;
    static constexpr int kLowerCurveDrag = 16;
    // The scene job that lays the brackets out.
    static constexpr int kPlaceBracketsJob = 5;

private:
    // The arch wires (while the arches panel or an arch display flag asks for them) and the
    // arch curves (while the curves are shown in the set-up or in global scope).
    void DrawWires();
    void DrawCurves();
    void DragWirePoint(bool upper, const Math::Vector& difference);
    void DragCurvePoint(bool upper, const Math::Vector& difference, bool first);
    // The placement itself, with the arguments PlaceBracketsOnArch stored.
    void PlaceBracketsNow();

    uint8_t placeUndoable = 0;
    uint8_t placeResolvesCollisions = 0;
    History::HistorySet* placeHistory = nullptr;
};

// The arches' part of the scene; null for a scene made without it.
ArchScenePart* ScenePartOf(Geometry::Geometry& scene);
const ArchScenePart* ScenePartOf(const Geometry::Geometry& scene);
// The same for the scenes of the program, which every scene is (RegisterSceneParts adds the
// part to each); a scene without it is a fault of the program and stops it.
ArchScenePart& PartOf(Geometry::Geometry& scene);
const ArchScenePart& PartOf(const Geometry::Geometry& scene);
inline ArchScenePart& PartOf(Geometry::Geometry* scene)
{
    return PartOf(*scene);
}
inline const ArchScenePart& PartOf(const Geometry::Geometry* scene)
{
    return PartOf(*scene);
}
// The same through a shared pointer of the scene (the studies hold their scenes so).
template <class Pointer> auto PartOf(const Pointer& scene) -> decltype(PartOf(*scene))
{
    return PartOf(*scene);
}

} // namespace Arches
} // namespace Mivo
