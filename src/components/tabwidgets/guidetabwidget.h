#pragma once

#include "components/settings/tabvisibility.h"

class QPushButton;
class QTabWidget;

namespace Mivo {
namespace Studies {
class Study;
}

namespace Components {

// The guide panel: nine pages that walk the implant guide work. Opening a page switches
// the window's view layout, its side panel and the scene's picking; the pages' buttons
// run single steps (open the CBCT series, load a model, remove bases, show one jaw,
// remove hidden objects, show the occlusion, split an object).
class GuideTabWidget : public TabVisibility
{
    Q_OBJECT

public:
    explicit GuideTabWidget(QWidget* parent);

    void SetStudy(Studies::Study* study);
    Studies::Study* GetStudy() const { return study; }
    void SetTabActive(bool value) override { active = value; }
    // The window whose layouts, panels and actions the pages drive (null: the pages do
    // nothing but open the series).
    void SetMainWindow(WindowHost* window) { mainWindow = window; }

    QTabWidget* GetTabWidget() const { return tabWidget; }
    QPushButton* GetOpenDICOMSButton() const { return openDICOMSButton; }
    QPushButton* GetOpenMIVOButton() const { return openMIVOButton; }
    QPushButton* GetRemoveBasesButton() const { return removeBasesButton; }
    QPushButton* GetMaxillaButton() const { return maxillaButton; }
    QPushButton* GetMandibleButton() const { return mandibleButton; }
    QPushButton* GetRemoveHiddenObjectsButton() const { return removeHiddenObjectsButton; }
    QPushButton* GetOclussionButton() const { return oclussionButton; }
    QPushButton* GetSplitObjectButton() const { return splitObjectButton; }

public slots:
    void TabWidgetCurrentChanged(int index);
    void OpenDICOMSButtonClickedSlot();
    void OpenMIVOButtonClickedSlot();
    void OpenRemoveBasesButtonClickedSlot();
    void MaxillaButtonClickedSlot();
    void MandibleButtonClickedSlot();
    void RemoveHiddenObjectsButtonClickedSlot();
    void OclussionButtonClickedSlot();
    void SplitObjectButtonClickedSlot();
    void visibilityChangedSlot(bool visible);

private:
    // Activates the window's action of that object name when it exists and is enabled.
    void Trigger(const char* actionName);
    // The three display switches of the current view layout: volume, objects, planes.
    void SetSwitches(bool volume, bool objects, bool planes);

    Studies::Study* study = nullptr;
    bool visible = false;
    QTabWidget* tabWidget;
    // Steps 1 to 5 enable pages 1, 3, 5, 9 and 7.
    bool stepFlags[5];
    QPushButton* openDICOMSButton;
    QPushButton* openMIVOButton;
    QPushButton* removeBasesButton;
    QPushButton* maxillaButton;
    QPushButton* mandibleButton;
    QPushButton* removeHiddenObjectsButton;
    QPushButton* oclussionButton;
    QPushButton* splitObjectButton;
};

} // namespace Components
} // namespace Mivo
