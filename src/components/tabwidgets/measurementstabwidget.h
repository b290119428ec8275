#pragma once

#include "components/settings/tabvisibility.h"

#include <QHash>
#include <QList>
#include <QPoint>

#include <vector>

class QAction;
class QEvent;
class QFrame;
class QGridLayout;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QPushButton;
class QToolBox;
class QToolButton;

namespace Mivo {
namespace Geometry {
class Geometry;
}
namespace Measurements {
class Macro;
}
namespace Studies {
class Study;
}
namespace Components {

// The side panel of the active scene's measuring: its custom planes, measurements, guide
// lines and macro programs in five lists that mirror the scene's vectors, the measuring and
// plane tools, sections, the view onto a plane, projections and the macro program steps.
// It keeps no measurement data: every operation acts on the active scene of the study
// given to the last Update and is recorded there for undo; the scene's notifications make
// the main window call Update again.
class MeasurementsTabWidget : public TabVisibility
{
    Q_OBJECT

public:
    explicit MeasurementsTabWidget(QWidget* parent);

    // Stores the study (or none) and rebuilds the panel from its active scene; without one
    // the lists are emptied and everything is disabled.
    void Update(Studies::Study* study);
    Studies::Study* GetStudy() const { return study; }
    void SetTabActive(bool value) override;

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

public:
    // The icons of the tools that have icon files, for the present theme.
    void LoadIcons();

    // Adds the main window's tool actions as buttons, two to a row, each group on rows of
    // its own. A button follows its action: text, icon, check state, enabled state and
    // visibility.
    void AddToolActions(const QList<QList<QAction*>>& groups);
    // The button of an action added above or of one of the panel's own tool actions shown
    // on the page; null for any other.
    QToolButton* GetButton(QAction* action) const { return buttons.value(action); }

    bool IsMeasurementsPageShown() const { return visible && page == 0; }
    bool IsMacroPageShown() const { return visible && page == 1; }

    // The panel's widgets, for the main window and the tests.
    enum Tool
    {
        SagittalPlaneTool,
        FrontalPlaneTool,
        HorizontalPlaneTool,
        SectionByPlaneTool,
        InverseSectionTool,
        ResetSectionTool,
        PointToPointTool,
        SegmentTool,
        SegmentAreaTool,
        PointToPlaneTool,
        PlaneToPlaneTool,
        AngleTool,
        OverjetTool,
        OverbiteTool,
        ReferencePointTool,
        GuideLineTool,
        ToolCount
    };
    QAction* GetToolAction(Tool tool) const { return toolActions[tool]; }
    QToolBox* GetToolBox() const { return toolBox; }
    QListWidget* GetPlanesList() const { return planesList; }
    QListWidget* GetMeasurementsList() const { return measurementsList; }
    QListWidget* GetGuidesList() const { return guidesList; }
    QListWidget* GetMacroProgramsList() const { return macroProgramsList; }
    QListWidget* GetMacroItemsList() const { return macroItemsList; }
    QToolButton* GetShowBracketsButton() const { return showBracketsButton; }
    QPushButton* GetGridPlaneButton() const { return gridPlaneButton; }
    QAction* GetAddMacroProgramAction() const { return addMacroProgramAction; }
    QAction* GetImportMacroProgramAction() const { return importMacroProgramAction; }
    QAction* GetAddMacroProgramItemAction() const { return addMacroProgramItemAction; }
    QAction* GetExportMacroProgramAction() const { return exportMacroProgramAction; }
    // The context menu a list would show now (null when none is due); the caller owns it.
    QMenu* MakeMeasurementsMenu();
    QMenu* MakePlanesMenu();
    QMenu* MakeGuidesMenu();
    QMenu* MakeMacroProgramsMenu();
    QMenu* MakeMacroItemsMenu();

public slots:
    // Tools.
    void SagittalPlaneButtonClickedSlot();
    void FrontalPlaneButtonClickedSlot();
    void HorizontalPlaneButtonClickedSlot();
    void SectionByPlaneClickedSlot();
    void InverseSectionClickedSlot();
    void ResetSectionClickedSlot();
    void PointToPointMeasurementButtonClickedSlot();
    void SegmentMeasurementButtonClickedSlot();
    void SegmentAreaMeasurementButtonClickedSlot();
    void PointToPlaneMeasurementButtonClickedSlot();
    void PlaneToPlaneMeasurementButtonClickedSlot();
    void AngleMeasurementButtonButtonClickedSlot();
    void OverjetMeasurementButtonClickedSlot();
    void OverbiteMeasurementButtonClickedSlot();
    void ReferencePointMeasurementButtonClickedSlot();
    void AddGuideClickedSlot();
    // Lists.
    void PlanesItemChanged(QListWidgetItem* item);
    void MeasurementsItemChanged(QListWidgetItem* item);
    void GuidesItemChanged(QListWidgetItem* item);
    void MacroItemsListChanged(QListWidgetItem* item);
    void PlanesCurrentRowChanged(int row);
    void MeasurementsCurrentRowChanged(int row);
    void MacroProgramCurrentRowChanged(int row);
    void MacroProgramItemCurrentRowChanged(int row);
    void MacroProgramItemClicked(QListWidgetItem* item);
    void PlanesItemDoubleClickedSlot(QListWidgetItem* item);
    void MeasurementsItemDoubleClickedSlot(QListWidgetItem* item);
    void GuidesItemDoubleClickedSlot(QListWidgetItem* item);
    // Context menus.
    void MeasurementsContextMenuRequested(const QPoint& point);
    void PlanesContextMenuRequested(const QPoint& point);
    void GuidesContextMenuRequested(const QPoint& point);
    void MacroProgramsContextMenuRequested(const QPoint& point);
    void MacroItemsContextMenuRequested(const QPoint& point);
    // Menu entries and buttons.
    void RemoveMeasurementActionTriggered();
    void RemoveVisibleMeasurementActionTriggered();
    void ContinueSelectionSegmentMeasurementActionTriggered();
    void FinishSelectionSegmentMeasurementActionTriggered();
    void ChangeMeasurementNameActionTriggered();
    void ShowMeasurementSectionActionTriggered();
    void ProjectAllMeasurementToPlane();
    void ProjectNoneMeasurementToPlane();
    void ProjectSelectedMeasurementToPlane();
    void RemovePlaneActionTriggered();
    void RemoveVisiblePlanesActionTriggered();
    void ChangePlaneNameActionTriggered();
    void SetViewOnPlaneActionTriggered();
    void RemoveGuideActionTriggered();
    void RemoveVisibleGuidesActionTriggered();
    void ChangeGuideNameActionTriggered();
    void GridPlaneButtonClickedSlot();
    void ShowBracketsActionTriggered();
    void MeasurementsIndexChangedSlot(int index);
    void MeasurementsWidgetCurrentChanged(int index);
    void visibilityChangedSlot(bool value);
    // Macro programs.
    void AddMacroProgramActionTriggered();
    void ImportMacroProgramActionTriggered();
    void ExportMacroProgramActionTriggered();
    void ChangeMacroProgramNameActionTriggered();
    void RemoveMacroProgramActionTriggered();
    void AddMacroProgramItemActionTriggered();
    void UpdateMacroProgramItemNameAndTypeActionTriggered();
    void UpdateMacroProgramItemPositionActionTriggered();
    void ClearMacroProgramItemMeasurementPointsActionTriggered();
    void RemoveMacroProgramItemActionTriggered();
    void DoMacroProgramItemActionTriggered();

private:
    void BuildMeasurementsPage(QWidget* page);
    void BuildMacroPage(QWidget* page);
    // An action with the translation of source, which a language switch translates again.
    QAction* MakeAction(const char* source, void (MeasurementsTabWidget::*slot)());
    QLabel* KeptLabel(const char* source, QWidget* parent);
    void SendPageFlags();
    Geometry::Geometry* Scene() const;
    Measurements::Macro* SceneMacro() const;
    // Disables everything and empties the lists.
    void Clear();
    // The list rule of the refill: rows updated in place while the count is unchanged,
    // otherwise rebuilt; then the given row made current. checks null: rows without a
    // check box. Returns whether the list was rebuilt.
    bool Refill(QListWidget* list, const QStringList& texts, const QList<bool>* checks, int current);
    // "Change name" with the present name; false when cancelled.
    bool AskName(const QString& present, QString* name);
    // Shows a menu at the point of the list and deletes it afterwards.
    void ShowMenu(QMenu* menu, QListWidget* list, const QPoint& point);
    void ReportMacroError(const QString& title, const std::wstring& error);
    void SetMacroActionsEnabled(bool enabled);

    Studies::Study* study;
    bool visible;
    // 0 the measurements page, 1 the macro page.
    int page;
    bool refilling;
    QToolBox* toolBox;
    QGridLayout* buttonGrid;
    int nextRow;
    // The button groups as added, so that they can be laid out again in one or two columns.
    struct ButtonGroup
    {
        QFrame* line;
        QList<QToolButton*> buttons;
    };
    std::vector<ButtonGroup> buttonGroups;
    QGridLayout* extraGrid = nullptr;
    QList<QWidget*> extraButtons;
    int placedColumns = 2;
    int PageChrome() const;
    int WidestButton() const;
    int ButtonColumns() const;
    void ReflowButtons();
    QHash<QAction*, QToolButton*> buttons;
    QAction* toolActions[ToolCount];
    QListWidget* planesList;
    QListWidget* measurementsList;
    QListWidget* guidesList;
    QListWidget* macroProgramsList;
    QListWidget* macroItemsList;
    QToolButton* showBracketsButton;
    QPushButton* gridPlaneButton;
    // Context menu entries.
    QAction* renameMeasurementAction;
    QAction* removeMeasurementAction;
    QAction* continueSelectionAction;
    QAction* finishSelectionAction;
    QAction* showSectionAction;
    QAction* removeVisibleMeasurementsAction;
    QAction* projectSelectedAction;
    QAction* projectAllAction;
    QAction* projectNoneAction;
    QAction* renamePlaneAction;
    QAction* removePlaneAction;
    QAction* removeVisiblePlanesAction;
    QAction* setViewOnPlaneAction;
    QAction* renameGuideAction;
    QAction* removeGuideAction;
    QAction* removeVisibleGuidesAction;
    // Macro programs.
    QAction* addMacroProgramAction;
    QAction* importMacroProgramAction;
    QAction* exportMacroProgramAction;
    QAction* renameMacroProgramAction;
    QAction* removeMacroProgramAction;
    QAction* addMacroProgramItemAction;
    QAction* doMacroProgramItemAction;
    QAction* updateMacroProgramItemAction;
    QAction* updateMacroProgramItemPositionAction;
    QAction* clearMacroProgramItemPointsAction;
    QAction* removeMacroProgramItemAction;
};

} // namespace Components
} // namespace Mivo
