#pragma once

#include <cstdint>

namespace Mivo {
namespace Geometry {
class Geometry;
}
namespace Cephalometry {

class Cephalometry;

// The tracings of the scene's X-ray picture as the rest of the program reads and chooses
// them: the picture's own tracing and the compared one, how the compared one is drawn and
// the X-ray adjustments, which the study files, reports, views and panels read. The part
// (cephalometry/cephalometryscenepart.h) implements it and adds the cephalometry panel's
// tools, the tracing's mouse work, drawing and picks on the picture, which only their callers
// include; a change there leaves these readers uncompiled.
class CephalometryItems
{
public:
    CephalometryItems() = default;
    CephalometryItems(const CephalometryItems&) = delete;
    CephalometryItems& operator=(const CephalometryItems&) = delete;

    // --- The tracings of the X-ray picture ---
    // The tracing of the scene's X-ray picture, which then notifies this scene; null when the
    // picture has none or the X-ray index names no picture.
    virtual Cephalometry* GetCephalometry() const = 0;
    // The compared (second) tracing drawn over the X-ray tracing in its placement; null
    // for none.
    Cephalometry* GetCompareCephalometry() const { return activeCephalometry; }
    Cephalometry* GetActiveCephalometry() const { return activeCephalometry; }
    Cephalometry* activeCephalometry = nullptr; // not owned
    // The compared tracing: its own undo step, then the actions notification.
    virtual void SetCompareCephalometry(Cephalometry* cephalometry) = 0;
    virtual void SetCephalometry(Cephalometry* cephalometry) = 0;
    // The tracing becomes the one of the picture the X-ray index names (nothing when it
    // names none).
    virtual void AttachCephalometryToXRay(Cephalometry* cephalometry) = 0;
    // The compared tracing is drawn while the first switch is set, with its landmarks,
    // lines and soft-tissue outlines as the other three say.
    bool cephalometryComparison = false;
    bool cephalometryShowLandmarks = true;
    bool cephalometryShowLines = true;
    bool cephalometryShowSoftTissues = true;

    // --- The X-ray adjustments ---
    // The landmark sphere diameter and the label size in hundredths (100 means 1.0).
    virtual int32_t GetCephalometryPointSize() const = 0;
    virtual int32_t GetCephalometryLabelSize() const = 0;
    // As the panel's sliders show them: brightness (0 neutral), contrast and gamma in
    // percent (100 neutral).
    virtual int32_t GetBrightness() const = 0;
    virtual int32_t GetContrast() const = 0;
    virtual int32_t GetGamma() const = 0;

protected:
    ~CephalometryItems() = default;
};

// The cephalometry's items of the scene (its cephalometry part); a scene without the part is
// a fault of the program and stops it.
CephalometryItems& ItemsOf(Geometry::Geometry& scene);
const CephalometryItems& ItemsOf(const Geometry::Geometry& scene);
// The same through a pointer of the scene, plain or shared (the studies hold their scenes so).
template <class Pointer> auto ItemsOf(const Pointer& scene) -> decltype(ItemsOf(*scene))
{
    return ItemsOf(*scene);
}

} // namespace Cephalometry
} // namespace Mivo
