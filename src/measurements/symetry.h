#pragma once

#include "math/point.h"
#include "measurements/symetryparameters.h"

#include <vector>

namespace Mivo {
namespace Math {
struct GeometryObjectPoint;
class Matrix;
class Plane;
} // namespace Math
namespace Geometry {
class Geometry;
}

namespace Measurements {

// One result of the symmetry analysis: a point's or tooth's distances from the symmetry
// plane and from the transverse plane, and for a tooth the angle of its width line to the
// axis in degrees (0 where none is measured).
struct SymetryDistance
{
    float symetryPlaneDistance;
    float transversePlaneDistance;
    float angle;
};

// The symmetry analysis of a scene: three axis points (the first two fix the vertical
// symmetry plane, the third a transverse plane at right angles to it), then pairs of points
// on the two sides of the symmetry plane for each jaw, or in the other mode the midpoints
// of the tooth widths of corresponding teeth.
class Symetry
{
public:
    explicit Symetry(Geometry::Geometry* geometry);
    ~Symetry();

    // Frees every point, without undo records (the scene's reset and the readers).
    void Clear();
    // A picked point: the axis takes the first three; then, in points mode, the current
    // jaw's pairs take points on alternating sides of the symmetry plane. False when refused.
    bool AddPoint(const Math::GeometryObjectPoint& point);
    // Replaces the axis by (0, 0, 0), (0, 10, 0), (-10, 0, 0): the symmetry plane x = 0 and
    // the transverse plane y = 0. One undo step.
    void AxisFromGrid();
    // Removes every axis point and every pair point of both jaws. One undo step.
    void NewAxis();
    // Index of the point under the device point (x, y) through view: the axis points first,
    // then in points mode the shown points of the current jaw; -1 when none. With record,
    // the found point's value becomes an undo step before it is dragged.
    int GetPointIndex(float x, float y, const Math::Matrix& view, bool record);
    // Overwrites the point at index (counted as in GetPointIndex); nothing past the end.
    void MovePoint(int index, const Math::GeometryObjectPoint& point);
    // The distances of the current jaw's first-side points (or teeth) into first and of the
    // second-side ones into second; both empty without a complete, well-defined axis.
    void GetDistances(std::vector<SymetryDistance>& first, std::vector<SymetryDistance>& second);
    // The current jaw's pairs as points, first side and second side, paired by index; in
    // the axis frame (x from the symmetry plane, y from the transverse plane) while the
    // along-grid flag is set.
    void GetPointPairs(std::vector<Math::Point>& first, std::vector<Math::Point>& second);

    // Each setter does nothing for the stored value; else one undo step that also restarts
    // the symmetry picking.
    void SetPointsMode(bool value);
    void SetMaxilla(bool value);
    void SetShowAll(bool value);
    void SetCurrentPair(int value);
    void SetCurrentRow(int value) { SetCurrentPair(value); }
    void SetAlongGrid(bool value);

    bool IsMaxilla() const { return parameters.jaw == 0; }
    bool IsPointsMode() const { return parameters.pointsMode != 0; }
    bool IsShowAll() const { return parameters.showAll != 0; }
    bool IsAlongGrid() const { return parameters.alongGrid != 0; }
    int GetCurrentPair() const { return parameters.currentPair; }
    int GetCurrentRow() const { return parameters.currentPair; }

    // Draws the axis, the transverse line and the shown pairs into the current OpenGL context.
    void OGLRender();

    Geometry::Geometry* geometry;
    std::vector<Math::GeometryObjectPoint*> axisPoints;  // owned
    std::vector<Math::GeometryObjectPoint*> upperPoints; // owned
    std::vector<Math::GeometryObjectPoint*> lowerPoints; // owned
    // Cleared by every change of the points or settings.
    bool resultValid;
    SymetryParameters parameters;

    Symetry(const Symetry&) = delete;
    Symetry& operator=(const Symetry&) = delete;

private:
    // The planes of a complete axis.
    struct Frame
    {
        bool symetryPlaneDefined = false;
        bool transversePlaneDefined = false;
        Math::Point a;    // first axis point on the horizontal plane
        Math::Point b;    // second axis point on the horizontal plane
        Math::Point u;    // axis direction, (A - B) normalised
        Math::Point c;    // third axis point on the horizontal plane
        Math::Point cOnS; // its projection on the symmetry plane, on the horizontal plane
    };

    Math::Point WorldPosition(const Math::GeometryObjectPoint& point) const;
    bool IsShown(const Math::GeometryObjectPoint& point) const;
    std::vector<Math::GeometryObjectPoint*>& CurrentJawPoints();
    // The symmetry plane from the first two axis points; false without them or when they
    // lie on one vertical line.
    bool BuildSymetryPlane(Math::Plane* s, Frame* frame) const;
    // The transverse plane too; false without three axis points or with the third on S.
    bool BuildPlanes(Math::Plane* s, Math::Plane* t, Frame* frame) const;
    // The midpoint of tooth width id on the horizontal plane (before projection in *mid)
    // and its direction; false for a width that is not a measured distance.
    bool ToothWidth(int id, Math::Point* mid, Math::Point* direction);
    // Width ids of pair i (0-6) of the current jaw: first side, second side.
    void ToothWidthIds(int i, int* first, int* second) const;
    void NotifyScene();
    // Records the settings, stores next, restarts picking, commits and notifies.
    void ChangeParameters(const SymetryParameters& next);
    void DrawPairPoint(const Math::Point& p, const Math::Plane& s, const Math::Plane& t, int colourIndex,
                       bool widen) const;
};

} // namespace Measurements
} // namespace Mivo
