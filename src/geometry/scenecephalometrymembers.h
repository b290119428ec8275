#pragma once

#include "geometry/scenedeclarations.h"

namespace Mivo {
namespace Geometry {

// Members of the scene for the X-ray picture picks, the tracings and the cephalometry panel.
// Their code is in cephalometry/ and geometry/. Geometry inherits this class; the code of its
// members reaches the rest of the scene through Self().
class SceneCephalometryMembers : public SceneMembers<SceneCephalometryMembers>
{
    friend class Geometry;

public:
    // --- X-ray picture picks (geometrypick.cpp) ---
    // The point on the X-ray picture placed in the scene under the device point (its face
    // field the triangle index), and without drag the cephalometric action of the tool mode.
    bool PickXRayPoint(float x, float y, const Math::Matrix& view, Math::GeometryObjectPoint* out,
                       bool elementTest, bool drag);
    // The geometric pick on the picture alone; boundsCheck keeps the hit inside the picture.
    bool PickXRayPicturePoint(float x, float y, const Math::Matrix& view, Math::GeometryObjectPoint* out,
                              bool boundsCheck);
    // --- end of X-ray picture picks ---

    // --- Tracings of the X-ray pictures (drawn by cephalometry/cephalometryscenepart.cpp) ---
    // The landmark sphere diameter and the label size in hundredths (100 means 1.0), as
    // the X-ray adjustments store them.
    int32_t GetCephalometryPointSize() const;
    int32_t GetCephalometryLabelSize() const;
    // The compared (second) tracing drawn over the X-ray tracing in its placement; null
    // for none.
    Cephalometry::Cephalometry* GetCompareCephalometry() const;
    // The compared tracing is drawn while the first switch is set, with its landmarks,
    // lines and soft-tissue outlines as the other three say.
    bool cephalometryComparison = false;
    bool cephalometryShowLandmarks = true;
    bool cephalometryShowLines = true;
    bool cephalometryShowSoftTissues = true;
    // --- end of tracings of the X-ray pictures ---

    // --- Cephalometry panel state (cephalometry/cephalometryscenepanel.cpp) ---
    // The X-ray adjustments as the panel's sliders show them: brightness (0 neutral),
    // contrast and gamma in percent (100 neutral).
    int32_t GetBrightness() const;
    int32_t GetContrast() const;
    int32_t GetGamma() const;
    // Stores the five adjustments (with record, a snapshot of the scene first, as its own
    // step) and has the X-ray texture rebuilt; no notification.
    void SetCephalometryAdjustments(int brightness, int contrast, int gamma, int pointSize, int labelSize,
                                    bool record);
    // The compared tracing: its own undo step, then the actions notification.
    void SetCompareCephalometry(Cephalometry::Cephalometry* cephalometry);
    // Tool mode 28 (a click places the current landmark), recorded into set.
    void SetCephalometryPointMode(History::HistorySet* set);
    // Tool mode 33 (drawing soft tissue) as its own step.
    void SetDrawSoftTissueMode();
    // The jaws of one view of the main window's layout, recorded into set.
    void SetViewJawsVisible(bool upper, bool lower, int view, History::HistorySet* set);
    // Restarts the X-ray tracing (made empty on a picture without one) with the jaws hidden
    // in the six views, as one undo step; the panel's definition path is not needed here.
    void ResetCephalometry(const std::wstring& definitionPath);
    // --- end of cephalometry panel state ---
};

} // namespace Geometry
} // namespace Mivo
