// The menu bar: every table action sits in exactly one menu; a menu without a visible
// action is hidden. The model-set selector sits in a toolbar of its own.
#include "mainwindow/mainwindow.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include <initializer_list>

namespace {

// One entry of a menu: an action (skipped when it was not created) or a separator
// (collapsed when it would stand next to another or at an end).
struct Entry
{
    // Left implicit so that the brace lists below can mix plain QAction pointers with separator
    // entries.
    Entry(QAction* entryAction) : action(entryAction) {}
    static Entry Separator()
    {
        // A separator also has a null action, so only the flag tells it apart from an action that
        // was not created.
        Entry entry(nullptr);
        entry.separator = true;
        return entry;
    }
    QAction* action;
    bool separator = false;
};

// Appends in list order at the menu's present end, so a menu can be filled in several calls with
// submenus added in between. The separator flag has to be tested before the action, since a
// separator's action is null and would otherwise be dropped like one that was not created.
void AddActions(QMenu* menu, std::initializer_list<Entry> entries)
{
    for (const Entry& entry : entries) {
        if (entry.separator)
            menu->addSeparator();
        else if (entry.action)
            menu->addAction(entry.action);
    }
}

// The title is translated and changes with the language, while the object name stays fixed and is
// what code can search for.
QMenu* AddMenu(QMenuBar* bar, const QString& title, const char* objectName)
{
    QMenu* menu = bar->addMenu(title);
    menu->setObjectName(QLatin1String(objectName));
    // Actions that were not created or are hidden can leave separators side by side or at an end;
    // collapsing keeps these from showing as double or stray lines.
    menu->setSeparatorsCollapsible(true);
    return menu;
}

QMenu* AddSubmenu(QMenu* parent, const QString& title, const char* objectName)
{
    QMenu* menu = parent->addMenu(title);
    // The notes, orientation and wax-up panels look up "PanelsMenu" by this name to add their
    // entries. If the name changes here but not there, the lookup gives null and those entries are
    // left out without any message.
    menu->setObjectName(QLatin1String(objectName));
    return menu;
}

// True when the menu shows at least one action, its submenus' actions counted; a
// submenu with nothing to show is hidden on the way.
bool ShowsAnything(QMenu* menu)
{
    // Starts at false, so a menu that is empty or holds nothing but separators and hidden actions
    // counts as having nothing to show.
    bool any = false;
    for (QAction* action : menu->actions()) {
        // Separators are visible actions too; counting them would keep a menu open that has
        // nothing to choose.
        if (action->isSeparator())
            continue;
        if (QMenu* sub = action->menu()) {
            // The submenu is examined before the result is combined, and the loop does not stop at
            // the first hit. Either shortcut would leave later submenus with an outdated
            // visibility. For example, with a visible action first and an empty submenu second,
            // the answer is already true, but the submenu must still be hidden.
            const bool shown = ShowsAnything(sub);
            // Set in both directions from the contents, and the submenu entry's own earlier
            // visibility is not consulted. A submenu hidden on one pass can therefore come back on
            // the next.
            action->setVisible(shown);
            any = any || shown;
        } else if (action->isVisible()) {
            any = true;
        }
    }
    return any;
}

} // namespace

// Builds the whole bar once from actions that must already exist: a null one is skipped, and a
// later call does not add it. Menus appear on the bar in the order they are made here. The panels
// that add themselves to the Panels submenu must come after this method, as they search for that
// submenu.
void MainWindow::CreateMenus()
{
    // The File menu doubles as the mark that the bar is built, so a second call adds nothing
    // twice.
    if (fileMenu)
        return;
    QMenuBar* bar = menuBar();
    // One entry serves for all the separators below, because AddActions asks the menu for a new
    // separator action each time it meets it.
    const Entry separator = Entry::Separator();

    fileMenu = AddMenu(bar, tr("&File"), "FileMenu");
    AddActions(fileMenu, {NewModelFileAction,
                          LoadMIVOFileAction,
                          OpenStudyAction,
                          LoadMIVOFileForComparisonAction,
                          OpenStudyForComparisonAction,
                          OpenNextModelAction,
                          MenageModelsAction,
                          LoadArticulatorFileAction,
                          ReplaceMIVOFileAction,
                          separator,
                          LastOpenedModel0Action,
                          LastOpenedModel1Action,
                          LastOpenedModel2Action,
                          LastOpenedModel3Action,
                          separator,
                          SaveModelFileAction,
                          SaveModelFileAsAction,
                          separator,
                          ExportAction,
                          ExportVisibleObjectsSeperatelyAction,
                          ExportAttachementsAction,
                          UploadModelAction,
                          GenerateXMLAction,
                          GeneratePDFWithSixViewsAction});
    // A submenu lands at the end of its parent at the moment it is added. Making it between the
    // two File lists puts Print after the export actions and before the study properties.
    QMenu* print = AddSubmenu(fileMenu, tr("&Print"), "PrintMenu");
    AddActions(print, {PrintViewAction, PrintViewWhiteAction, separator, Print1To1FrontAction,
                       Print1To1LeftAction, Print1To1RightAction, Print1To1TopAction, Print1To1BottomAction,
                       separator, PrintOcclusionAction, PrintMeasurementsAction});
    // The leading separator divides these entries from the Print submenu just above.
    AddActions(fileMenu, {separator, ModelPropertiesAction, PersonalInformationAction, LockStudyAction,
                          separator, CloseStudyAction, ExitAction});

    QMenu* edit = AddMenu(bar, tr("&Edit"), "EditMenu");
    AddActions(edit, {UndoAction, RedoAction, separator, ClearHistoryAction});

    QMenu* view = AddMenu(bar, tr("&View"), "ViewMenu");
    AddActions(view, {OneViewAction,
                      DoubleViewAction,
                      FourViewAction,
                      SixViewAction,
                      CustomViewAction,
                      OcclusionViewAction,
                      SuperimpositionViewAction,
                      separator,
                      DicomViewAction,
                      PanoramicViewAction,
                      separator,
                      FrontViewAction,
                      BackViewAction,
                      LeftViewAction,
                      RightViewAction,
                      TopViewAction,
                      BottomViewAction,
                      ResetViewAction,
                      separator,
                      UpperJawAction,
                      BothJawAction,
                      LowerJawAction,
                      HideBasesAction,
                      HideLeftAction,
                      HideRightAction,
                      separator,
                      ShowGridAction,
                      PerspectiveOrIsometricViewAction,
                      StereoViewAction,
                      separator,
                      ShowVolumeAction,
                      ShowOutlineAction,
                      ShowPlanesAction,
                      ShowGoodVolumeQualityAction,
                      ShowMIPVolumeQualityAction,
                      Show3DObjectsAction,
                      separator,
                      ShowOclussionAction,
                      UpdateOclussionAction,
                      ShowOclussionOnlyContactAction,
                      ShowCollisionAction,
                      DetectCollisionsAction,
                      separator,
                      ViewerPictureAction,
                      HideShowAction,
                      ShowAllTabsAction});
    // The panels' own entries join this submenu as the panels are built.
    QMenu* panels = AddSubmenu(view, tr("P&anels"), "PanelsMenu");
    // The button's own action is the menu entry, so the tab button and the menu share one state.
    // It is added only if the button has been made by now.
    if (QAction* arches = sidePanelButtons[ArchesPanel])
        panels->addAction(arches);
    QMenu* themes = AddSubmenu(view, tr("&Themes"), "ThemesMenu");
    AddActions(themes, {SkinDarkAction, SkinLightAction, SkinBeigeAction, SkinGreyAction, SkinMoonAction});

    QMenu* tools = AddMenu(bar, tr("&Tools"), "ToolsMenu");
    AddActions(tools, {RotateViewAction, TranslateViewAction, ScaleViewAction});
    // These two menus are built elsewhere and only inserted here, each after the three view
    // actions; addMenu does not take ownership of them. A QMenu has a single menu action, so when
    // ShowsAnything hides an empty one, it is hidden wherever else that action has been inserted.
    if (ScaleViewMenu)
        tools->addMenu(ScaleViewMenu);
    if (TranslateViewMenu)
        tools->addMenu(TranslateViewMenu);
    AddActions(tools,
               {separator, RotateObjectAction, TranslateObjectAction, ScaleObjectAction, TranslatePivotAction,
                PickPointAction, separator, SuperImposeModelsAction, CancelSuperImposeModelsAction, separator,
                ShowAllObjectsMenuAction, ReplaceGeometryObjectAction, RevertSoftTissueObjectTypeAction,
                MergeUpperObjectsAction, MergeLowerObjectsAction, MergeUpperObjectsFromViewAction,
                MergeLowerObjectsFromViewAction, separator, LoadAttachmentAction});
    // Added between two lists for the same reason as Print: the sizes follow directly after the
    // attachment loading action, and the rest of Tools comes below them.
    QMenu* attachments = AddSubmenu(tools, tr("Attachment &sizes"), "AttachmentSizesMenu");
    AddActions(
        attachments,
        {LoadAttachementCube05Action,    LoadAttachementCube10Action,     LoadAttachementCube15Action,
         LoadAttachementCube20Action,    LoadAttachementCube25Action,     LoadAttachementCube30Action,
         LoadAttachementCube35Action,    LoadAttachementCube40Action,     separator,
         LoadAttachementBall05Action,    LoadAttachementBall10Action,     LoadAttachementBall15Action,
         LoadAttachementBall20Action,    LoadAttachementBall25Action,     LoadAttachementBall30Action,
         LoadAttachementBall35Action,    LoadAttachementBall40Action,     separator,
         LoadAttachmentOval20Action,     LoadAttachmentTrapezoid30Action, LoadAttachmentTrapezoid40Action,
         LoadAttachmentTrapezoid50Action});
    // Opens with a separator because the entry before it is the attachment sizes submenu.
    AddActions(tools, {separator, TakePictureAction, separator, ImportCefalometryAction,
                       ExportCefalometryAction, DeleteCefalometryAction, separator,
                       SwapRightLeftDICOMPixelsAction, SwapTopWithBottomLayersAction,
                       SwapFrontWithBackLayersAction, CreateGeometryFromLayersAction, separator,
                       TeethSegmentationBatchAction});

    QMenu* analysis = AddMenu(bar, tr("&Analysis"), "AnalysisMenu");
    AddActions(analysis, {HorizontalPlaneAction,
                          SagittalPlaneAction,
                          FrontalPlaneAction,
                          separator,
                          MovePlaneAnteriorlyAction,
                          MovePlaneAnteriorlySmallAction,
                          MovePlanePosteriorlyAction,
                          MovePlanePosteriorlySmallAction,
                          separator,
                          SectionByPlaneAction,
                          InverseSectionAction,
                          ResetSectionAction,
                          separator,
                          PointToPointMeasurementAction,
                          PointToPlaneMeasurementAction,
                          PlaneToPlaneMeasurementAction,
                          AngleMeasurementAction,
                          SegmentMeasurementAction,
                          ReferencePointMeasurementAction,
                          OverjetMeasurementAction,
                          OverbiteMeasurementAction,
                          separator,
                          ProjectOnPlaneAction});

    QMenu* settings = AddMenu(bar, tr("&Settings"), "SettingsMenu");
    AddActions(settings, {ApplicationSettingsAction, ShortcutsSettingsAction, LanguageChangingAction,
                          separator, ResetSoftwareGUIAction});

    QMenu* help = AddMenu(bar, tr("&Help"), "HelpMenu");
    AddActions(help,
               {HelpAction, InstructionsForUseAction, separator, SendFeedbackAction, VersionHistoryAction,
                separator, AccountAction, FTPManagementAction, separator, AboutAction});

    // The model-set combo box ("A - name", "B - name" ...) sits in the third toolbar
    // (SetUpToolbars).

    UpdateMenuVisibility();
}

// Recomputes which menus show, from the present visibility of their actions. Nothing here watches
// the actions, so it has to be called again after actions are shown, hidden or added; until then a
// menu keeps its last state. The Panels submenu is an example: if it was hidden while empty, an
// entry added later appears only after the next call.
void MainWindow::UpdateMenuVisibility()
{
    if (!menuBar())
        return;
    // Works in both directions: a top-level menu disappears when its last visible action goes and
    // returns once one is visible again. Bar entries without a menu are left alone.
    for (QAction* entry : menuBar()->actions())
        if (QMenu* menu = entry->menu())
            entry->setVisible(ShowsAnything(menu));
}
