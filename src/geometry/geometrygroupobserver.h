#pragma once

namespace Mivo {
namespace Geometry {

// Receiver of a group's change notifications (the owning scene).
class GeometryGroupObserver
{
public:
    virtual ~GeometryGroupObserver() = default;
    // Views repaint.
    virtual void Changed0() = 0;
    // Menus, toolbars and action states are rebuilt.
    virtual void Changed1() = 0;
    // The current view repaints.
    virtual void Changed2() = 0;
    // Study data changed.
    virtual void Modified() = 0;
};

} // namespace Geometry
} // namespace Mivo
