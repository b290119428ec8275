#pragma once

#include "math/geometryobjectpoint.h"
#include "utils/colorrgba.h"

#include <cstdint>
#include <string>

namespace Mivo {
namespace Geometry {
class Geometry;
}
namespace History {
class HistorySet;
}
namespace Math {
class Matrix;
}

namespace Measurements {

// A guide line ("Guide") drawn through two picked points.
class GuideLine
{
public:
    explicit GuideLine(Geometry::Geometry* geometry);
    GuideLine(Geometry::Geometry* geometry, const std::wstring& name, const Math::Point& point);
    virtual ~GuideLine();
    bool IsComplete() const { return pointSet[0] && pointSet[1]; }
    std::wstring GetName() const { return name; }
    bool IsVisible() const { return visible; }
    // The name, then "\n XY: ", "\n YZ: " or "\n ZX: " and the inclination for each shown
    // grid plane while the grid is shown.
    std::wstring GetDescription() const;
    // Undoable; an equal value records and notifies nothing.
    void SetVisible(bool value);
    void SetName(const std::wstring& value);
    // Point 0 while unset or when both are set (the line starts again), else point 1; one
    // undo step of its own. Always true.
    bool AppendPoint(const Math::GeometryObjectPoint& point);
    // Stores point index (0 or 1), marks it set, shows the line, notifies; no undo record.
    void SetPoint(int index, const Math::GeometryObjectPoint& point);
    // Index of the set point on a shown object within 0.01 of (x, y), -1 when none; a hit
    // with record is recorded first.
    int PickPoint(float x, float y, const Math::Matrix& toView, bool record);
    // The line's inclination in degrees against each shown grid plane (0 for the others,
    // and for all while the line is incomplete or the grid hidden).
    void GetGridAngles(float& xy, float& yz, float& zx) const;
    // The drawn segment: 50 mm beyond each picked point; false while incomplete.
    bool GetExtendedSegment(Math::Point& start, Math::Point& end) const;
    // Offers the point of the extended segment under (x, y) (view coordinates of view) when
    // the cursor is closer than 0.02 to it and its depth is below bestDepth, which then
    // takes that depth; out receives the point in scene coordinates, on no object.
    bool SnapToLine(float x, float y, float& bestDepth, const Math::Matrix& view,
                    Math::GeometryObjectPoint& out) const;
    void ReplaceJawObjects(int32_t lowerCode, int32_t upperCode, History::HistorySet* set);
    // Draws the extended line and the set points in green.
    void Draw();

    std::wstring name;
    Math::GeometryObjectPoint points[2];
    bool pointSet[2];
    bool visible;
    Geometry::ColorRGBA colour;
    Geometry::Geometry* geometry;

private:
    void Record(History::HistorySet* set);
    // The two world points, with whether either lies on a shown object.
    void GetWorldPoints(Math::Point& p0, Math::Point& p1, bool* shown) const;
};

} // namespace Measurements
} // namespace Mivo
