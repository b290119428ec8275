/*
 * Leads the user through nine steps, each a tab with a short text and, on some, buttons. Choosing
 * a tab prepares the main window for that step: TabWidgetCurrentChanged switches the view, raises
 * a side panel, sets what the view shows and starts or cancels jobs of the active scene. The
 * buttons either trigger an action of the main window, found by name through WindowAction, or call
 * the active scene directly. SetStudy stores the study both paths depend on and sets which buttons
 * can be used, so it has to run again when the study, its scene or the state of those actions
 * changes.
 */
#include "components/tabwidgets/guidetabwidget.h"

#include "components/views/baseviewwidget.h"
#include "components/windowhost.h"
#include "geometry/geometry.h"
#include "geometry/scenejobs.h"
#include "geometry/scenevisibility.h"
#include "layers/layercontainer.h"
#include "studies/study.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace Mivo {
namespace Components {

namespace {

// The window's action by its member name, or by its object name for the actions made
// outside the action table (the series import).
QAction* WindowAction(WindowHost* window, const char* name)
{
    if (!window)
        return nullptr;
    // The action table is asked first; the search through the host widget's children is only the
    // fallback, and it gives null when no child has that name, so callers have to check the
    // result.
    if (QAction* action = window->GetAction(QLatin1String(name)))
        return action;
    return window->HostWidget()->findChild<QAction*>(QLatin1String(name));
}

// A page of the guide: a short explanation and its buttons.
QWidget* GuideTabWidgetMakePage(QWidget* parent, const QString& text, std::initializer_list<QPushButton*> buttons)
{
    auto* page = new QWidget(parent);
    auto* layout = new QVBoxLayout(page);
    auto* label = new QLabel(text, page);
    label->setWordWrap(true);
    layout->addWidget(label);
    for (QPushButton* button : buttons) {
        // The buttons are created as children of the panel and move to their page here, which then
        // owns them.
        button->setParent(page);
        layout->addWidget(button);
    }
    layout->addStretch(1);
    return page;
}

} // namespace

GuideTabWidget::GuideTabWidget(QWidget* parent) : TabVisibility(parent)
{
    setObjectName(QStringLiteral("GuideTabWidget"));
    // Every step of the guide is available.
    for (bool& flag : stepFlags)
        flag = true;

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(LayoutMargins());
    layout->setSpacing(LayoutSpacing());
    tabWidget = new QTabWidget(this);
    tabWidget->setTabPosition(QTabWidget::West);
    // Nine titles do not fit every dock height: the tab bar scrolls rather than lengthen
    // the dock.
    tabWidget->setUsesScrollButtons(true);
    layout->addWidget(tabWidget);

    // The buttons have to exist before the pages are built, because each page takes its buttons as
    // it is made.
    openDICOMSButton = new QPushButton(tr("Open DICOM files"), this);
    openMIVOButton = new QPushButton(tr("Load model file"), this);
    removeBasesButton = new QPushButton(tr("Remove bases"), this);
    maxillaButton = new QPushButton(tr("Maxilla"), this);
    mandibleButton = new QPushButton(tr("Mandible"), this);
    removeHiddenObjectsButton = new QPushButton(tr("Remove hidden objects"), this);
    oclussionButton = new QPushButton(tr("Occlusion"), this);
    splitObjectButton = new QPushButton(tr("Split object"), this);

    tabWidget->addTab(
        GuideTabWidgetMakePage(tabWidget, tr("Open the CBCT series and set the image window."), {openDICOMSButton}),
        tr("1 CBCT"));
    tabWidget->addTab(GuideTabWidgetMakePage(tabWidget, tr("Set the volume window so that the bone shows."), {}),
                      tr("2 Bone"));
    tabWidget->addTab(
        GuideTabWidgetMakePage(tabWidget, tr("Load the models of the jaws and orient them."), {openMIVOButton}),
        tr("3 Models"));
    tabWidget->addTab(GuideTabWidgetMakePage(tabWidget, tr("Show one jaw and remove the objects you do not need."),
                               {maxillaButton, mandibleButton, removeHiddenObjectsButton}),
                      tr("4 Objects"));
    tabWidget->addTab(
        GuideTabWidgetMakePage(tabWidget, tr("Pick a line around the model and cut its base away."), {removeBasesButton}),
        tr("5 Bases"));
    tabWidget->addTab(GuideTabWidgetMakePage(tabWidget, tr("Check the models in the four views."), {}), tr("6 Views"));
    tabWidget->addTab(GuideTabWidgetMakePage(tabWidget, tr("Check the occlusion of the models."), {oclussionButton}),
                      tr("7 Occlusion"));
    tabWidget->addTab(GuideTabWidgetMakePage(tabWidget, tr("Lay the models over the CBCT volume."), {}),
                      tr("8 Superimposition"));
    tabWidget->addTab(GuideTabWidgetMakePage(tabWidget, tr("Split the objects into their parts."), {splitObjectButton}),
                      tr("9 Split"));

    // Connected after the tabs are added: the first addTab makes its page current and emits
    // currentChanged, which must not start a step during construction.
    connect(tabWidget, &QTabWidget::currentChanged, this, &GuideTabWidget::TabWidgetCurrentChanged);
    connect(openDICOMSButton, &QPushButton::clicked, this, &GuideTabWidget::OpenDICOMSButtonClickedSlot);
    connect(openMIVOButton, &QPushButton::clicked, this, &GuideTabWidget::OpenMIVOButtonClickedSlot);
    connect(removeBasesButton, &QPushButton::clicked, this,
            &GuideTabWidget::OpenRemoveBasesButtonClickedSlot);
    connect(maxillaButton, &QPushButton::clicked, this, &GuideTabWidget::MaxillaButtonClickedSlot);
    connect(mandibleButton, &QPushButton::clicked, this, &GuideTabWidget::MandibleButtonClickedSlot);
    connect(removeHiddenObjectsButton, &QPushButton::clicked, this,
            &GuideTabWidget::RemoveHiddenObjectsButtonClickedSlot);
    connect(oclussionButton, &QPushButton::clicked, this, &GuideTabWidget::OclussionButtonClickedSlot);
    connect(splitObjectButton, &QPushButton::clicked, this, &GuideTabWidget::SplitObjectButtonClickedSlot);
    SetStudy(nullptr);
}

// Buttons that work on the scene are enabled by its presence, and buttons that run a window action
// copy that action's state. The copy is taken once per call and does not follow later changes,
// which is why Trigger checks the action again at the click.
void GuideTabWidget::SetStudy(Studies::Study* value)
{
    study = value;
    Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr;
    for (QPushButton* button : {removeBasesButton, maxillaButton, mandibleButton, removeHiddenObjectsButton,
                                oclussionButton, splitObjectButton})
        button->setEnabled(scene != nullptr);
    // A button runs a window action only while that action is offered.
    const auto follow = [this](QPushButton* button, const char* name) {
        QAction* action = WindowAction(mainWindow, name);
        button->setVisible(action && action->isVisible());
        button->setEnabled(action && action->isEnabled());
    };
    follow(openDICOMSButton, "ImportDICOMFilesAction");
    follow(openMIVOButton, "ReplaceMIVOFileAction");
    follow(oclussionButton, "ShowOclussionAction");
    // The occlusion button needs both its action and a scene. The follow call above has just
    // overwritten the state set by the loop, so the scene condition is added back here.
    oclussionButton->setEnabled(oclussionButton->isEnabled() && scene != nullptr);
}

// Does nothing when the window, the action or its enabled state is lacking, so a step of the guide
// goes on with its remaining calls even if one action is not available.
void GuideTabWidget::Trigger(const char* actionName)
{
    if (!mainWindow)
        return;
    QAction* action = WindowAction(mainWindow, actionName);
    if (action && action->isEnabled())
        action->trigger();
}

// Reads mainWindow without a check, so callers must make sure it is set. It acts on the layout
// that is current at the time of the call; a step that changes the view therefore does so first,
// or the switches would go to the layout being left. A layout of another kind is left alone.
void GuideTabWidget::SetSwitches(bool volume, bool objects, bool planes)
{
    auto* layout = qobject_cast<BaseViewWidget*>(mainWindow->GetCurrentLayout());
    if (!layout)
        return;
    layout->SetVolumeShown(volume);
    layout->SetObjectsShown(objects);
    layout->SetPlanesShown(planes);
}

void GuideTabWidget::TabWidgetCurrentChanged(int index)
{
    if (!mainWindow || !study)
        return;
    // Pages count from 1, like the tab titles. Index -1, which QTabWidget reports when no tab is
    // current, becomes page 0 and is turned away below.
    const int page = index + 1;
    // Index into stepFlags for each page, with -1 for a page that no flag controls. Tab index 6 is
    // page 7 and looks at stepFlags[4]. The range test comes first in the condition below, so the
    // table is never read outside its ten entries.
    static const int flagOfPage[10] = {-1, 0, -1, 1, -1, 2, -1, 4, -1, 3};
    if (page < 1 || page > 9 || (flagOfPage[page] >= 0 && !stepFlags[flagOfPage[page]]))
        return;
    Geometry::Geometry* scene = study->GetActiveGeometry();
    // Pages 3, 5 and 7 do not call this, so a drill guide job is not cancelled on entering them.
    // Without a scene it does nothing.
    const auto cancelDrillGuide = [scene]() {
        if (scene)
            scene->Jobs().CancelDrillGuide();
    };
    const auto raise = [this](WindowHost::SidePanel which) {
        mainWindow->ShowSidePanel(which, mainWindow->GetPanelTitle(which));
    };
    switch (page) {
    case 1:
        cancelDrillGuide();
        mainWindow->DicomViewActionTriggered();
        raise(WindowHost::FilterPanel);
        SetSwitches(false, false, true);
        mainWindow->UpdateActions();
        break;
    case 2: {
        cancelDrillGuide();
        mainWindow->DicomViewActionTriggered();
        raise(WindowHost::FilterPanel);
        // A window that starts below the soft tissue hides the bone: show the bone instead.
        Layers::LayerContainer& layers = study->GetLayers();
        // A low end of 300 is replaced by the window 1500 to 4095, while a low end of 500 or more
        // is taken as the user's choice and kept.
        if (layers.GetVolumeWindowLow() < 500)
            layers.SetVolumeRange(1500, 4095);
        SetSwitches(true, false, false);
        mainWindow->UpdateActions();
        break;
    }
    case 3:
        Trigger("OneViewAction");
        raise(WindowHost::OrientationPanel);
        SetSwitches(true, false, false);
        Trigger("FrontViewAction");
        // Only without a scene is UpdateActions called directly; with one, the picked points of an
        // earlier step are cleared instead.
        if (scene)
            scene->ClearPickedPoints();
        else
            mainWindow->UpdateActions();
        break;
    case 4:
        cancelDrillGuide();
        Trigger("OneViewAction");
        raise(WindowHost::Objects3DPanel);
        SetSwitches(false, true, false);
        Trigger("FrontViewAction");
        break;
    // Picking starts last, once the view and the panel are in place. The button on this page
    // raises the panel, turns to the front view and starts picking again, but leaves the view
    // layout and the switches alone.
    case 5:
        Trigger("OneViewAction");
        SetSwitches(false, true, false);
        Trigger("FrontViewAction");
        raise(WindowHost::SurgeryPanel);
        if (scene)
            scene->Jobs().StartPickingPoints();
        break;
    case 6:
        cancelDrillGuide();
        Trigger("FourViewAction");
        raise(WindowHost::Objects3DPanel);
        break;
    // The type range 0 to 0x1FF00 spans both ranges used by the maxilla and mandible buttons, so a
    // jaw hidden on page 4 is included again here.
    case 7:
        Trigger("OneViewAction");
        Trigger("FrontViewAction");
        raise(WindowHost::WaferPanel);
        if (scene) {
            scene->Visibility().ShowObjectsOfTypeRange(0, 0x1FF00);
            scene->Jobs().FinishCuttingLine();
        }
        break;
    case 8:
        cancelDrillGuide();
        Trigger("SuperimpositionViewAction");
        raise(WindowHost::Objects3DPanel);
        break;
    // Volume and objects are both switched on, and the objects are then narrowed down by type.
    case 9:
        cancelDrillGuide();
        Trigger("OneViewAction");
        SetSwitches(true, true, false);
        Trigger("FrontViewAction");
        raise(WindowHost::FilterPanel);
        if (scene)
            // Only the objects without a type code (the ones made here) stay visible.
            scene->Visibility().ShowObjectsOfTypeRange(0xFFFFFFFFu, 0xFFFFFFFFu);
        else
            mainWindow->UpdateActions();
        break;
    default:
        break;
    }
}

void GuideTabWidget::OpenDICOMSButtonClickedSlot()
{
    Trigger("ImportDICOMFilesAction");
}

// Needs a study, unlike the DICOM import, which can run without one.
void GuideTabWidget::OpenMIVOButtonClickedSlot()
{
    if (study)
        Trigger("ReplaceMIVOFileAction");
}

// The window is part of the condition because it is used directly here, not only through Trigger,
// which has its own check.
void GuideTabWidget::OpenRemoveBasesButtonClickedSlot()
{
    Geometry::Geometry* scene = study && mainWindow ? study->GetActiveGeometry() : nullptr;
    if (!scene)
        return;
    mainWindow->ShowSidePanel(WindowHost::SurgeryPanel, mainWindow->GetPanelTitle(WindowHost::SurgeryPanel));
    Trigger("FrontViewAction");
    scene->Jobs().StartPickingPoints();
}

// The two jaws use separate type ranges: this one runs from 0 to 0xFF00, and the mandible's is the
// same range moved up by 0x10000. Only the scene is needed, so the main window plays no part.
void GuideTabWidget::MaxillaButtonClickedSlot()
{
    if (Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr)
        scene->Visibility().ShowObjectsOfTypeRange(0, 0xFF00);
}

void GuideTabWidget::MandibleButtonClickedSlot()
{
    if (Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr)
        scene->Visibility().ShowObjectsOfTypeRange(0x10000, 0x1FF00);
}

void GuideTabWidget::RemoveHiddenObjectsButtonClickedSlot()
{
    if (Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr)
        scene->Jobs().RemoveHiddenObjects();
}

// Checks only the study; the need for a scene is enforced by SetStudy, which keeps the button
// disabled without one.
void GuideTabWidget::OclussionButtonClickedSlot()
{
    if (study)
        Trigger("ShowOclussionAction");
}

// Like the other scene buttons, it looks up the active scene at the click and does nothing when
// there is none.
void GuideTabWidget::SplitObjectButtonClickedSlot()
{
    if (Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr)
        scene->Jobs().StartSplitObject();
}

// Without a study the flag keeps its previous value, so a change of visibility in that time is not
// recorded.
void GuideTabWidget::visibilityChangedSlot(bool value)
{
    if (study)
        visible = value;
}

} // namespace Components
} // namespace Mivo
