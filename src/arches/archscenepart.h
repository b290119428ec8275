#pragma once

#include "geometry/scenepart.h"

namespace Mivo {
namespace Arches {

// The arches' share of the scene: it draws the arch wires and curves over their jaws, offers the
// points of the wires and the control points of the arch curves to the handle picks and
// moves them by their drags. The scene keeps the arches and curves themselves: they are
// made with the scene and the study files store them.
class ArchScenePart : public Geometry::ScenePart
{
public:
    explicit ArchScenePart(Geometry::Geometry& scene);

    void Draw(Geometry::ScenePass pass) override;
    bool HasHandles() const override;
    bool PickHandle(float x, float y, const Math::Matrix& view, Geometry::SceneHandleHit* hit) override;
    bool DragHandle(const Math::Matrix& view, const Math::Point& previous, const Math::Point& current,
                    const Math::Vector& difference, bool first, bool* repaint) override;
    bool EndHandleDrag(int kind) override;

    // Whether the control points of the jaw's arch curve, or the points of its arch wire,
    // can be taken by a press now.
    bool AreCurvePointsPickable(bool upper) const;
    bool AreWirePointsPickable(bool upper) const;

    // The drag kinds of the points of the upper and lower arch wire and arch curve.
    static constexpr int kUpperWireDrag = 4;
    static constexpr int kLowerWireDrag = 5;
    static constexpr int kUpperCurveDrag = 15;
    static constexpr int kLowerCurveDrag = 16;

private:
    // The arch wires (while the arches panel or an arch display flag asks for them) and the
    // arch curves (while the curves are shown in the set-up or in global scope).
    void DrawWires();
    void DrawCurves();
    void DragWirePoint(bool upper, const Math::Vector& difference);
    void DragCurvePoint(bool upper, const Math::Vector& difference, bool first);
};

} // namespace Arches
} // namespace Mivo
