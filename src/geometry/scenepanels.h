#pragma once

#include "geometry/geometry.h"
#include "geometry/scenedeclarations.h"

namespace Mivo {
namespace Geometry {

// Which side panels are shown, as the scene's drawing and picking depend on them. The
// scene holds one (Geometry::Panels()); the code of its members reaches the rest of the
// scene through Self().
class ScenePanels : public SceneComponent
{
    friend class Geometry;

public:
    using SceneComponent::SceneComponent;

    void SetContourTabVisible(bool value);
    // The set-up panel flag: the contours and cone previews are drawn while it is set.
    // Nothing when unchanged; repaints and rebuilds the actions.
    void ShowSetupTab(bool shown);
    uint8_t contourTabVisible = 0;
    // Panel flags.
    void SetDrillGuidePanelVisible(bool visible);
    // The implants are drawn once the study has shown its implants panel: always true.
    void SetImplantsPanelShown(bool shown);
    void ShowMeasurementsTab(bool measurements, bool analyses);
    void ShowNotesTab(bool shown);
    // Whether the 3D objects panel is the shown side panel; the panel keeps it current.
    void SetObjectsPanelVisible(bool visible) { objectsTabVisible = visible ? 1 : 0; }
    // The 3D objects panel's switch: drags and the wheel in the views move the selection.
    void SetObjectsMoveEnabled(bool on);
    bool IsObjectsPanelVisible() const { return objectsTabVisible != 0; }
    void ShowAnalysisTab(bool shown);
    void ShowArticulatorTab(bool shown);
    void NotifyTabWidgets();
    bool IsDrillGuidePanelVisible() const { return drillGuideTabVisible != 0; }
    bool IsImplantsPanelShown() const { return implantsTabVisible != 0; }
    // setViews hides (visible) or shows both jaws in the six views of the layout.
    void ShowCephalometryTab(bool visible, bool setViews, History::HistorySet* set);
    // The brackets panel is shown: brackets are drawn and picked.
    void ShowIPATab(bool shown);
    bool IsIPATabShown() const;
    // The motion panel is shown: motion appliances are drawn. Stored only, no notification.
    void ShowMotionTab(bool shown);
    uint8_t drillGuideTabVisible = 0;
    uint8_t implantsTabVisible = 0;
    uint8_t objectsTabVisible = 0;
};

// The short accessors that read the scene's own data.

inline bool ScenePanels::IsIPATabShown() const
{
    return Self().ipaTabVisible != 0;
}

inline void ScenePanels::NotifyTabWidgets()
{
    Self().Notify16();
}

} // namespace Geometry
} // namespace Mivo
