/*
 * Abstract interface through which a scene announces changes, hands over camera and jaw settings
 * and asks for labels, without depending on the class that answers. Control mostly runs outwards;
 * OnGetCamera and OnGetTextWidth are the calls that bring a result back to the caller.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Mivo {
namespace Math {
// A forward declaration is enough because the signatures only use pointers; code that dereferences
// them needs the full definition.
class Point;
}
namespace History {
class HistorySet;
}

namespace Geometry {

// Receives the notifications of a scene (in practice its study, which passes them on).
class GeometryObserver
{
public:
    // Virtual so that deleting an implementation through a GeometryObserver pointer also runs the
    // derived destructor.
    virtual ~GeometryObserver() = default;

    // The trailing numbers count the pure virtual functions in declaration order from 0 to 19; a
    // class that leaves one of them unimplemented stays abstract.
    virtual void OnModelViewsChanged() = 0; // 0
    virtual void OnViewsChanged() = 0;      // 1
    virtual void OnActionsChanged() = 0;    // 2
    virtual void OnObjectsChanged() = 0;    // 3
    virtual void OnContentsChanged() = 0;   // 4
    virtual void OnSetCamera(Math::Point* centre, Math::Point* angles, float zoom,
                             History::HistorySet* set) = 0; // 5
    virtual void OnSetCameraZYX(Math::Point* centre, Math::Point* angles, float zoom,
                                History::HistorySet* set) = 0; // 6
    virtual void OnSetViewCamera(Math::Point* centre, Math::Point* angles, float zoom, int view,
                                 History::HistorySet* set) = 0;                                 // 7
    virtual void OnSetViewJaws(bool upper, bool lower, int view, History::HistorySet* set) = 0; // 8
    virtual void OnSetJaws(bool upper, bool lower, History::HistorySet* set) = 0;               // 9
    // Returns void, so zoom is a pointer here, unlike the by-value zoom of the setters, and
    // results can only come back through the arguments.
    virtual void OnGetCamera(Math::Point* centre, Math::Point* angles, float* zoom) = 0;        // 10
    virtual void OnTwoPointLabel(double x1, double y1, double x2, double y2,
                                 const std::vector<std::wstring>& lines, int colour, int a,
                                 int b) = 0; // 11
    virtual void OnLabelAtDevice(float x, float y, const std::wstring& text, int colour,
                                 float pointSize) = 0; // 12
    // Whole-number coordinates: a fractional argument would be truncated on conversion, whereas
    // OnLabelAtDevice keeps the fraction.
    virtual void OnLabelAtPixel(int x, int y, const std::wstring& text, int colour,
                                float pointSize) = 0;             // 13
    virtual int32_t OnGetTextWidth(const std::wstring& text) = 0; // 14
    virtual void OnModified() = 0;                                // 15
    virtual void OnSidePanelsChanged() = 0;                       // 16
    virtual void OnLandmarkPreview(int32_t landmark) = 0;         // 17
    virtual void OnLiveTable(int32_t shown) = 0;                  // 18
    virtual void OnSpare(int32_t value) = 0;                      // 19
    // Notification 13: a view value the current layout may scale (nothing by default).
    virtual void OnScaleViewValue(int32_t, int32_t, float*) {}
};

} // namespace Geometry
} // namespace Mivo
