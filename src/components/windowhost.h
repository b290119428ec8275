#pragma once

#include <QObject>
#include <QString>

class QAction;
class QWidget;

namespace Mivo {
namespace History {
class HistorySet;
}

namespace Components {

// The main window as the panels and dialogs of this folder use it: the window itself (the
// parent of their messages and dialogs), its actions, its side panels and its view layouts.
// The main window implements it; a panel or dialog made with the window as its parent finds
// it with Of, so this folder does not depend on the window.
class WindowHost
{
public:
    // The side panels, one pointer each; only the panels that exist are created.
    enum SidePanel
    {
        FilterPanel,
        Objects3DPanel,
        ArticulatorPanel,
        OrientationPanel,
        WaferPanel,
        DrillGuidePanel,
        SurgeryPanel,
        GuidePanel,
        MeasurementsPanel,
        PicturesPanel,
        AnalysisPanel,
        ContoursPanel,
        AlignersPanel,
        NotesPanel,
        ArchesPanel,
        GridPanel,
        BracketsPanel,
        MotionPanel,
        CephalometryPanel,
        ImplantsPanel,
        RussianCardPanel,
        InterviewPanel,
        RoruroPanel,
        SelectionPanel,
        WaxUpPanel,
        ImplantViewPanel,
        // Registered by no window code: left free for tests of the registration itself.
        UnusedPanel,
        SidePanelCount
    };

    // The window behind a parent object; null when the parent is none or no main window.
    static WindowHost* Of(QObject* parent) { return dynamic_cast<WindowHost*>(parent); }

    // The window as a widget.
    virtual QWidget* HostWidget() = 0;

    // The action held by the member of that name (the legacy names of the file actions are
    // accepted too); null for an unknown name or an action not created.
    virtual QAction* GetAction(const QString& memberName) const = 0;
    // The first action driven by the shortcut table's entry index; null when none.
    virtual QAction* GetShortcutAction(int index) const = 0;

    // The view layout on top of the central stack.
    virtual QWidget* GetCurrentLayout() const = 0;
    // The size of the shown view layout; 800 x 600 when there is none.
    virtual int GetViewWidth() const = 0;
    virtual int GetViewHeight() const = 0;
    // Renders the shown view layout at width x height and saves it to path with the given
    // JPEG quality; false without a layout or when rendering or writing fails.
    virtual bool SaveScreenShot(int width, int height, int quality, const QString& path) = 0;
    virtual void RepaintViews() = 0;
    virtual void SetPerspectiveViewWithoutViewReset(bool perspective, History::HistorySet* set) = 0;
    // Switches the window to the CBCT series view.
    virtual void DicomViewActionTriggered() = 0;
    // Brings the actions' states up to date with the open study.
    virtual void UpdateActions() = 0;
    // Rebuilds the model-set combo box and scene menu from the open study.
    virtual void UpdateModelSetMenus() = 0;

    // The panel, made now if it was registered with a builder and is not made yet.
    virtual QWidget* GetSidePanel(SidePanel which) const = 0;
    // The panel's title text in the current language.
    virtual QString GetPanelTitle(SidePanel which) const = 0;
    // Switches the dock to the panel when it exists, with the dock's title (empty: unchanged).
    virtual void ShowSidePanel(SidePanel which, const QString& dockTitle) = 0;
    // Moves a panel's dock one place earlier or later among the docks tabbed with it.
    virtual void MoveTabUp(QWidget* panel) = 0;
    virtual void MoveTabDown(QWidget* panel) = 0;

    // True when the model file may join the segmentation batch: it loads, its automatic
    // segmentation is possible and not finished; each refusal is reported.
    virtual bool CheckBatchModelFile(const QString& path) = 0;

protected:
    ~WindowHost() = default;
};

} // namespace Components
} // namespace Mivo
