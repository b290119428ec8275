#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "math/geometryobjectpoint.h"
#include "measurements/measurement.h"
#include "utils/colorrgba.h"

namespace Mivo {
namespace Measurements {

// An angle between the lines from a middle point to two end points.
class AngleMeasurement : public Measurement
{
public:
    // The record the undo commands exchange whole (with the name and the two flags of
    // every measurement).
    struct Data
    {
        Math::GeometryObjectPoint points[3];
        bool pointSet[3] = {false, false, false};
        uint8_t flags[2] = {1, 0};
        Geometry::ColorRGBA colour;
    };

    explicit AngleMeasurement(Geometry::Geometry* geometry);
    AngleMeasurement(Geometry::Geometry* geometry, const std::wstring& name);
    ~AngleMeasurement() override;

    // All three points set.
    bool AreAllPointsSet() const;
    // The angle at point 1 between the directions to points 0 and 2, in degrees 0..180,
    // from the world points (projected on the active custom plane while the projected flag
    // is set); 0 until all three points are set.
    float GetValue() const override;
    // As GetValue, but projected on the active custom plane whenever the scene has one; with
    // isSigned the angle is negative when point 2 lies on or above the plane through point
    // 0, the vertex and the vertex + (1, 0, 0).
    float GetSignedAngle(bool isSigned) const;
    std::wstring GetUnit() const override { return L"deg"; }
    // "(PROJECTED)" directly before the number while projected, then " deg. " and the name.
    std::wstring GetValueText() const override;
    // The value text, followed while the scene's grid is shown by "\n XY: ", "\n YZ: " or
    // "\n ZX: ", the angle on that grid plane and " deg." for each shown grid plane.
    std::wstring GetLabel() const override;
    int GetPointCount() const override { return 3; }
    Measurement* Clone() const override;
    // The angle (as GetValue) and, while the scene's grid is shown, the angle of the points
    // projected on each shown grid plane (0 for the others); all 0 until the three points
    // are set.
    virtual float GetAngleWithGridComponents(float& xy, float& yz, float& zx) const;
    // Fills the next free point (point 0, then 1, then 2; after three it starts again at
    // point 0) without an undo record, then tells the scene if there is one. Always true.
    bool AppendPointWithoutUndo(const Math::GeometryObjectPoint& point);
    // As AppendPointWithoutUndo, recorded into set or as an undo step of its own.
    bool AppendPoint(const Math::GeometryObjectPoint& point, History::HistorySet* set = nullptr) override;

    void Draw(bool current) override;

    Data data;

protected:
    Math::GeometryObjectPoint* StoredPoint(int index, bool** set) override;
    void RecordSnapshot(History::HistorySet* set) override;

private:
    void NotifyPointsChanged();
    // The three world points, projected on the active custom plane when project is true and
    // the scene has one.
    void GetWorldPoints(Math::Point out[3], bool project) const;
    // Draws the legs, the angle mark and the points of the figure p (in both passes).
    void DrawFigure(const Math::Point p[3], bool current) const;
};

} // namespace Measurements
} // namespace Mivo
