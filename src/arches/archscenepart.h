#pragma once

#include "geometry/scenepart.h"

#include <cstdint>

namespace Mivo {
namespace Math {
class Point;
}
namespace Arches {

// The arches' share of the scene: it draws the arch wires and curves over their jaws, offers the
// points of the wires and the control points of the arch curves to the handle picks and
// moves them by their drags. It lays the brackets out along the wires. It makes the arch wires
// and arch curves with the scene and deletes them with it; the scene holds them for the
// study files, which store them.
class ArchScenePart : public Geometry::ScenePart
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

// Direction of a polyline at a point of its segment start..end, in degrees 0..360 about +z
// from the reference direction axis, blended with the neighbouring segments near the
// segment's ends (see the definition).
float GetCurveAngle(const Math::Point& previous, const Math::Point& start, const Math::Point& end,
                    const Math::Point& next, float fraction, const Math::Point& axis);

} // namespace Arches
} // namespace Mivo
