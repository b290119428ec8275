#pragma once

#include "math/matrix.h"
#include "math/plane.h"
#include "math/point.h"

namespace Mivo {
namespace Geometry {

class Geometry;
class GeometryObjectObserver;

// The reference grid shown in the 3D views: a square of 300 x 300 mm in up to three
// planes, where it stands, how it is turned and which of its planes are drawn. The scene
// owns one; the grid panel moves and turns it, and its planes serve the angle
// measurements as reference planes.
class GridSettings
{
public:
    // The part its undo command exchanges.
    struct State
    {
        Math::Point position;
        Math::Point rotation; // degrees about X, then Y, then Z
        bool planeXY = true;
        bool planeYZ = false;
        bool planeZX = false;
    };

    // Takes its values from the settings, as ReloadFromSettings does; owner may be null
    // (a snapshot).
    explicit GridSettings(Geometry* owner = nullptr);

    // The settings' values without an owner (the snapshot of the undo command).
    void InitGridSettings();
    // Position (-X, -Z, Y) and rotation (X, Z, -Y) of the stored grid values, and the
    // three plane switches; nothing is notified.
    void ReloadFromSettings();

    // With record, the grid's undo record is added to the history first; the owner is
    // told afterwards.
    void SetGridPosition(const Math::Point& position, bool record);
    void SetGridRotation(const Math::Point& rotation, bool record);
    // Store and notify only when the value changes; never recorded.
    void SetGridXYVisible(bool value);
    void SetGridYZVisible(bool value);
    void SetGridZXVisible(bool value);

    const Math::Point& GetGridPosition() const { return state.position; }
    const Math::Point& GetGridRotation() const { return state.rotation; }
    bool IsGridXYVisible() const { return state.planeXY; }
    bool IsGridYZVisible() const { return state.planeYZ; }
    bool IsGridZXVisible() const { return state.planeZX; }

    // T(position) Rx Ry Rz.
    Math::Matrix GetGridMatrix() const;
    // The three grid planes carried by the grid matrix: XY is the scene's y = 0, YZ its
    // x = 0 and ZX its z = 0 before the grid is moved.
    Math::Plane GetXYPlane() const;
    Math::Plane GetYZPlane() const;
    Math::Plane GetZXPlane() const;

    // Draws the visible planes into the current OpenGL state in the settings colour 1:
    // the two axes of a plane at alpha 0.8, its 31 x 31 lines 10 mm apart at 0.4.
    void Draw() const;

    Geometry* GetOwner() const { return owner; }

    State state;
    // Told after every change and after an undo or redo; the owner scene, or null.
    GeometryObjectObserver* observer = nullptr;

private:
    void NotifyOwner();
    void Record();

    Geometry* owner = nullptr;
};

} // namespace Geometry
} // namespace Mivo
