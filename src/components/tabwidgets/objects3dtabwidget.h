#pragma once

#include "components/settings/tabvisibility.h"

#include <cstdint>
#include <vector>

class QAction;
class QCheckBox;
class QGroupBox;
class QListWidgetItem;
class QMenu;
class QMouseEvent;
class QPushButton;
class QToolButton;

namespace Mivo {
namespace Studies {
class Study;
}
namespace Utils {
class Progress;
}
namespace Geometry {
class Geometry;
}
namespace Components {

class DoubleSpinBox;
class ListWidget;
class Slider;

// The side panel of the scene's mesh objects and groups. It owns no scene data: it reads
// the active scene of its study whenever it acts and changes it only through the scene's
// operations, which record their own undo history.
class Objects3DTabWidget : public TabVisibility
{
    Q_OBJECT

public:
    explicit Objects3DTabWidget(QWidget* parent);

    // Stores the study and brings the lists up to date with its active scene; the lists are
    // rebuilt only when they no longer show the scene (the main window calls this after
    // every change).
    void SetStudy(Studies::Study* study);
    Studies::Study* GetStudy() const { return study; }
    // The main window's panel switch; a change reaches the scene as the panel's visibility.
    void SetTabActive(bool value) override;
    // The rotation, translation and transparency controls from the scene's selection.
    void UpdateTransformControls();

    QPushButton* GetFindBestOcclusionButton() const { return findBestOcclusionButton; }
    ListWidget* GetUpperList() const { return upperList; }
    ListWidget* GetLowerList() const { return lowerList; }
    // The context menu's and tool buttons' actions by their text; null when none has it.
    QAction* FindAction(const QString& text) const;
    // The menu the last context-menu request built, while it is open; tests drive it.
    QMenu* GetOpenContextMenu() const { return contextMenu; }

    // Item data roles of a list row.
    static constexpr int kIdRole = 257;        // type code of an object, id of a group
    static constexpr int kUngroupedRole = 258; // 1 for an object in no group, 0 otherwise
    static constexpr int kTemporaryRole = 259; // 1 for an object of the multi-selection group

public slots:
    // The best-occlusion dialog for the active scene; an accepted dialog starts the search.
    void FindBestOcclusionButtonClicked();

    // --- Lists, context menu and transformation controls (objects3dtabwidget.cpp) ---
    void CurrentRowChanged(int row, Mivo::Components::ListWidget* list);
    void ItemChanged(QListWidgetItem* item, Mivo::Components::ListWidget* list);
    void ItemDoubleClicked(QMouseEvent* event, Mivo::Components::ListWidget* list);
    void CustomListContextMenuRequestedSlot(const QPoint& position, Mivo::Components::ListWidget* list);
    void RotationValueChangedSlot(double value, bool record);
    void TranslationValueChangedSlot(double value, bool record);
    void TransparencySliderValueChangedSlot(int value, bool record);
    void UsePivotPointTranslationStateChangedSlot(int state);
    void MoveObjectsInViewsToggled(bool on);
    void visibilityChangedSlot(bool visible);

    // --- Object and group operations (objects3dtabwidgetoperations.cpp) ---
    void RemoveObjectActionTriggered();
    void ChangeObjectNameActionTriggered();
    void ChangeObjectColorActionTriggered();
    void RemoveHiddenObjectsActionTriggered();
    void DuplicateObjectActionTriggered();
    void ReverseObjectActionTriggered();
    void ShowMaxillaWithTeethOnlyActionTriggered();
    void ShowMandibleWithTeethOnlyActionTriggered();
    void ShowAllActionTriggered();
    void HideAllActionTriggered();
    void ShowObjectPropertiesActionTriggered();
    void CreateGroupFromAllVisibleObjectsActionTriggered();
    void CreateGroupClicked();
    void CreateGroupClicked(bool first);
    void CreateGroupClicked(bool first, bool second);
    void RemoveGroupActionTriggered();
    void ChangeGroupColorActionTriggered();
    void ChangeGroupNameActionTriggered();
    void DuplicateGroupActionTriggered();
    void ReverseGroupActionTriggered();
    // Writes the selected object, or the shown members of the selected group, as one binary
    // STL file chosen in a save dialog.
    void ExportActionTriggered();
    void SplitObjectClicked();
    void CancelSplitObjectClicked();
    void ResetTransformationsButtonTriggered();
    void ApplyTransformationsButtonTriggered();
    void ApplyTransformationsOnAllButtonTriggered();
    void CutObjectByInsertsTriggered();
    void AddInsertsToObjectTriggered();
    void AddAbutmentsToObjectTriggered();
    void CutObjectByImplantsTriggered();
    void CreateNerveObjectActionTriggered();
    void SetNerveObjectDiameterActionTriggered();
    void SetNerveObjectPointsActionTriggered();
    void FinishSetNerveObjectPointsActionTriggered();
    void MoveUpToFirstContact();
    void IntraoralSetPointsButtonTriggered();
    void IntraoralInversePointsButtonTriggered();
    void IntraoralCreateButtonTriggered();
    void RemoveSmallObjectsActionTriggered();
    void UnattachAttachments();
    void SetInitialPosition();

    // --- Teeth, locks and uploads (objects3dtabwidgetteeth.cpp, objects3dtabwidgetlocks.cpp) ---
public:
    void SetProgress(Utils::Progress* value) { progress = value; }
    void UpdateLockIcons();
    // The clock that dates the upload files, as seconds since 1970 (UTC); null restores the
    // system clock. Tests fix the date with it.
    static void SetUploadClock(int64_t (*secondsSinceEpoch)());
    // The upload file of an item named name: the upload folder, the prefix, the local date
    // and time and the name made safe for file names.
    static QString GetUploadFileName(const QString& name);

public slots:
    void AsignObjectAsToothActionTriggered();
    void ResetAssignToothDialog();
    void AddPhantomToothActionTriggered();
    void ObjectMovementsLockActionTriggered();
    void ObjectGroupingLockActionTriggered();
    void ToggleSelectedObjectMovementLock();
    void UploadActionTriggered();
    void UploadWithScanBodiesActionTriggered();
    // The mesh optimisation dialog for the selected object (objects3dtabwidgetoptimize.cpp).
    void OptimizationActionTriggered();

private:
    // The teeth "Assign object as tooth" offers, as tooth indices 0-31.
    std::vector<int32_t> offeredTeeth;
    // Created with the panel's other actions; enabled and disabled by the transform refresh.
    QAction* objectMovementsLockAction = nullptr;
    QAction* objectGroupingLockAction = nullptr;
    Utils::Progress* progress = nullptr;
    // Which of the two scene locks a lock slot serves.
    void LockActionTriggered(bool grouping);
    // --- end of teeth, locks and uploads ---

private:
    Geometry::Geometry* GetScene() const;
    QAction* MakeAction(const char* text, const char* name, void (Objects3DTabWidget::*slot)());
    QPushButton* MakeButton(const char* text, const char* name, void (Objects3DTabWidget::*slot)());
    // The step of SetStudy that decides whether the lists still show the scene.
    bool ListsNeedRebuild(Geometry::Geometry& scene) const;
    void RebuildLists(Geometry::Geometry& scene);
    void SetCurrentRows(Geometry::Geometry& scene);
    // Appends the non-null actions, after a separator when the menu already has entries.
    static void AddActionsToMenu(QMenu& menu, const std::vector<QAction*>& actions);
    // The name and colour dialogs of the selected object and group.
    void RenameSelectedObject();
    void RenameSelectedGroup();
    void RecolourSelectedObject();
    void RecolourSelectedGroup();
    // Fills the inserts or cuts holes; on failure the matching error box.
    void RunInsertsOperation(bool cut, bool inserts);

    Studies::Study* study;
    ListWidget* upperList = nullptr;
    ListWidget* lowerList = nullptr;
    bool listRefresh = false;
    bool transparencyRefresh = false;
    bool transformRefresh = false;
    QGroupBox* intraoralBox = nullptr;
    QPushButton* intraoralSetPointsButton = nullptr;
    QPushButton* intraoralInverseButton = nullptr;
    QPushButton* intraoralCreateButton = nullptr;
    DoubleSpinBox* translation[3] = {nullptr, nullptr, nullptr};
    DoubleSpinBox* rotation[3] = {nullptr, nullptr, nullptr};
    QCheckBox* pivotCheckBox = nullptr;
    QCheckBox* moveInViewsCheckBox = nullptr;
    QPushButton* splitButton = nullptr;
    QPushButton* cancelSplitButton = nullptr;
    QPushButton* groupButton = nullptr;
    Slider* transparencySlider = nullptr;
    QPushButton* resetTransformButton = nullptr;
    QPushButton* applyTransformButton = nullptr;
    QPushButton* applyTransformOnAllButton = nullptr;
    QPushButton* findBestOcclusionButton = nullptr;
    QMenu* contextMenu = nullptr;
    std::vector<QAction*> actions;
    // Menu groups, by the rule that adds each.
    std::vector<QAction*> objectActions;
    std::vector<QAction*> selectedObjectActions;
    QAction* upperJawAction = nullptr;
    QAction* lowerJawAction = nullptr;
    std::vector<QAction*> commonActions;
    std::vector<QAction*> modelSetActions;
    QAction* segmentationAction = nullptr;
    QAction* unattachAction = nullptr;
    // Disabled with nothing selected.
    QAction* exportAction = nullptr;
    QAction* removeGroupAction = nullptr;
    std::vector<QAction*> groupActions;
};

} // namespace Components
} // namespace Mivo
