#pragma once

#include "geometry/scenepart.h"

namespace Mivo {
namespace Brackets {

// The brackets' share of the scene: it draws the brackets and motion appliances on their
// teeth, offers their handles (the axis line and mid points of a tooth's bracket, the
// handles of the bracket or appliance being edited) to the handle picks and moves them by
// their drags, and clears a tooth's bracket when the tooth leaves the scene. The scene keeps
// the brackets and appliances themselves, by tooth, where the study files and panels read
// them.
class BracketScenePart : public Geometry::ScenePart
{
public:
    explicit BracketScenePart(Geometry::Geometry& scene);

    void Draw(Geometry::ScenePass pass) override;
    bool HasHandles() const override;
    bool PickHandle(float x, float y, const Math::Matrix& view, Geometry::SceneHandleHit* hit) override;
    bool DragHandle(const Math::Matrix& view, const Math::Point& previous, const Math::Point& current,
                    const Math::Vector& difference, bool first, bool* repaint) override;
    bool EndHandleDrag(int kind) override;
    bool HasToothRecords(int tooth) const override;
    void ClearToothRecords(int tooth, History::HistorySet* set) override;

    // Each bracket on its shown tooth, the active one with its handles (while the brackets
    // are shown).
    void DrawBrackets();
    // While the motion panel is shown: every motion appliance on its shown tooth, the
    // active one with its handles.
    void DrawMotionAppliances();
    // With Shift held: the two mid-point handles of the selected (set-up) or active bracket.
    void DrawBracketHandles();

    // The drag kinds of the bracket's axis line ends, of the handles of the bracket and of
    // the motion appliance being edited, and of the bracket's mid points.
    static constexpr int kAxisLineDrag = 6;
    static constexpr int kBracketDrag = 7;
    static constexpr int kMidPointDrag = 14;
    static constexpr int kMotionDrag = 18;

private:
    void DragLinePoint(const Math::Vector& difference, bool first);
};

// The brackets' part of the scene; null for a scene made without it.
BracketScenePart* ScenePartOf(Geometry::Geometry& scene);

} // namespace Brackets
} // namespace Mivo
