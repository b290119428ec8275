/*
 * Keeps a copy of the camera and jaw requests that reach a geometry observer, so that a test can
 * check their values after the call has returned. Each override first passes the call to the base
 * recorder and then appends one entry to requests, so the entries stand in the order of the calls.
 * Reset empties both lists, for a test that checks one phase after another.
 */
#pragma once
// A recording observer that also keeps the values of the camera and jaw requests.
#include "geometry/geometry_recordingobserver.h"
#include "math/point.h"

#include <vector>

namespace TestSupport {

// Fields that a callback does not carry keep their defaults: a jaw request has zoom 0, a camera
// request has both jaws false.
struct ViewRequest
{
    int callback = 0; // 5 active camera, 7 view camera, 8 view jaws, 9 active jaws
    Mivo::Math::Point centre{0.0f, 0.0f, 0.0f};
    Mivo::Math::Point angles{0.0f, 0.0f, 0.0f};
    float zoom = 0.0f;
    // Stays -1 for callbacks 5 and 9, which have no view argument.
    int view = -1;
    bool upper = false;
    bool lower = false;
    // The pointer as passed; it is neither owned nor followed here.
    Mivo::History::HistorySet* set = nullptr;
};

class ViewRecordingObserver : public RecordingGeometryObserver
{
public:
    std::vector<ViewRequest> requests;

    void OnSetCamera(Mivo::Math::Point* centre, Mivo::Math::Point* angles, float zoom,
                     Mivo::History::HistorySet* set) override
    {
        RecordingGeometryObserver::OnSetCamera(centre, angles, zoom, set);
        requests.push_back(Camera(5, centre, angles, zoom, -1, set));
    }
    void OnSetViewCamera(Mivo::Math::Point* centre, Mivo::Math::Point* angles, float zoom, int view,
                         Mivo::History::HistorySet* set) override
    {
        RecordingGeometryObserver::OnSetViewCamera(centre, angles, zoom, view, set);
        requests.push_back(Camera(7, centre, angles, zoom, view, set));
    }
    void OnSetViewJaws(bool upper, bool lower, int view, Mivo::History::HistorySet* set) override
    {
        RecordingGeometryObserver::OnSetViewJaws(upper, lower, view, set);
        requests.push_back(Jaws(8, upper, lower, view, set));
    }
    void OnSetJaws(bool upper, bool lower, Mivo::History::HistorySet* set) override
    {
        RecordingGeometryObserver::OnSetJaws(upper, lower, set);
        requests.push_back(Jaws(9, upper, lower, -1, set));
    }
    void Reset()
    {
        calls.clear();
        requests.clear();
    }

private:
    static ViewRequest Camera(int callback, const Mivo::Math::Point* centre, const Mivo::Math::Point* angles,
                              float zoom, int view, Mivo::History::HistorySet* set)
    {
        ViewRequest r;
        r.callback = callback;
        // Both pointers must be non-null. The points are copied, so the request outlives the
        // caller's variables.
        r.centre = *centre;
        r.angles = *angles;
        r.zoom = zoom;
        r.view = view;
        r.set = set;
        return r;
    }
    static ViewRequest Jaws(int callback, bool upper, bool lower, int view, Mivo::History::HistorySet* set)
    {
        ViewRequest r;
        r.callback = callback;
        r.upper = upper;
        r.lower = lower;
        r.view = view;
        r.set = set;
        return r;
    }
};

} // namespace TestSupport
