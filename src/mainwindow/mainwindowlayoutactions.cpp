// The user's layout switches (each an undo step), the camera presets of the focused view,
// resetting the views, perspective and stereo for every layout at once, the double click
// that shows a view alone and the model-set choice of the combo box.
#include "mainwindow/mainwindow.h"

#include "applicationsettings/applicationsettings.h"
#include "components/views/baseviewwidget.h"
#include "components/views/glwidget.h"
#include "components/views/multiviewwidget.h"
#include "components/views/oneviewwidget.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjecttypes.h"
#include "geometry/scenejobs.h"
#include "geometry/scenepicking.h"
#include "geometry/scenesections.h"
#include "history/historycommandmainwindow.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "mainwindow/mainwindowlayouthistory.h"
#include "measurements/measurement.h"
#include "measurements/measurementitems.h"
#include "opengl/openglfunctions.h"
#include "studies/study.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QStackedLayout>
#include <QStackedWidget>

using Mivo::Components::BaseViewWidget;
using Mivo::History::HistoryManager;
using Mivo::History::HistorySet;

namespace {

Mivo::ApplicationSettings::ApplicationSettings& LayoutSettings()
{
    return Mivo::ApplicationSettings::ApplicationSettings::Instance();
}

} // namespace

BaseViewWidget* MainWindow::ShownViewLayout() const
{
    return centralStack ? qobject_cast<BaseViewWidget*>(centralStack->currentWidget()) : nullptr;
}

void MainWindow::RecordLayoutSwitch(HistorySet* set)
{
    if (!layoutHistory)
        layoutHistory = new MainWindowLayoutHistory(this);
    auto* command = new Mivo::History::Components::HistoryCommandMainWindow(set, 1, layoutHistory);
    if (set)
        set->Add(command);
    else
        HistoryManager::Instance().AddCommand(command);
}

void MainWindow::SwitchLayoutWithUndo(QWidget* layoutWidget)
{
    auto* layout = qobject_cast<BaseViewWidget*>(layoutWidget);
    // A layout that is not built yet (a placeholder page) is never switched to.
    if (!layout || currentLayout == layout)
        return;
    RecordLayoutSwitch(nullptr);
    SetCurrentLayout(layout);
    UpdateActions();
}

// Layouts ---------------------------------------------------------------------------

void MainWindow::OneViewActionTriggered()
{
    SwitchLayoutWithUndo(oneViewWidget);
}

void MainWindow::DoubleViewActionTriggered()
{
    SwitchLayoutWithUndo(GetLayoutWidget(DoubleViewIndex));
}

void MainWindow::FourViewActionTriggered()
{
    SwitchLayoutWithUndo(GetLayoutWidget(FourViewIndex));
}

void MainWindow::CustomViewActionTriggered()
{
    SwitchLayoutWithUndo(GetLayoutWidget(CustomViewIndex));
}

void MainWindow::SixViewActionTriggered()
{
    SwitchLayoutWithUndo(GetLayoutWidget(SixViewIndex));
    // The six views are repainted also when the layout was already shown.
    if (auto* six = qobject_cast<Mivo::Components::MultiViewWidget*>(sixViewWidget))
        for (Mivo::Components::GLWidget* view : six->Views())
            if (view)
                view->update();
}

void MainWindow::OcclusionViewActionTriggered()
{
    auto* layout = qobject_cast<BaseViewWidget*>(GetLayoutWidget(OcclusionViewIndex));
    if (!layout || currentLayout == layout)
        return;
    auto* set = new HistorySet();
    RecordLayoutSwitch(set);
    // The occlusion colour map goes on in the same step, so one undo returns to the previous
    // layout with the map off again.
    if (Mivo::Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr)
        scene->Jobs().CalculateOcclusion(true, set);
    SetCurrentLayout(layout);
    HistoryManager::Instance().AddSet(set);
    UpdateActions();
    RepaintViews();
}

void MainWindow::ViewDoubleClickSlot(Mivo::Components::GLWidget* view)
{
    auto* one = qobject_cast<Mivo::Components::OneViewWidget*>(oneViewWidget);
    if (!view || !one || currentLayout == one)
        return;
    auto* set = new HistorySet();
    RecordLayoutSwitch(set);
    SetCurrentLayout(one);
    one->CopyView(view, set);
    HistoryManager::Instance().AddSet(set);
    UpdateActions();
}

// Camera ------------------------------------------------------------------------------

void MainWindow::FrontViewActionTriggered()
{
    if (BaseViewWidget* layout = ShownViewLayout())
        layout->SetViewDirection(0, true);
}

void MainWindow::BackViewActionTriggered()
{
    if (BaseViewWidget* layout = ShownViewLayout())
        layout->SetViewDirection(1, true);
}

void MainWindow::LeftViewActionTriggered()
{
    // The views turn without animation, so the cephalometry panel's straight setting to the
    // side is the same turn.
    if (BaseViewWidget* layout = ShownViewLayout())
        layout->SetViewDirection(2, true);
}

void MainWindow::RightViewActionTriggered()
{
    if (BaseViewWidget* layout = ShownViewLayout())
        layout->SetViewDirection(3, true);
}

void MainWindow::BottomViewActionTriggered()
{
    if (BaseViewWidget* layout = ShownViewLayout())
        layout->SetViewDirection(4, true);
}

void MainWindow::TopViewActionTriggered()
{
    if (BaseViewWidget* layout = ShownViewLayout())
        layout->SetViewDirection(5, true);
}

void MainWindow::ResetViewActionTriggered()
{
    Mivo::Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr;
    if (BaseViewWidget* layout = ShownViewLayout()) {
        auto* set = new HistorySet();
        if (scene) {
            scene->ReplaceModifiedGeometryObjects(set, true);
            if (auto* one = qobject_cast<BaseViewWidget*>(oneViewWidget))
                one->SetMouseMode(1);
            // Visibility goes back to the plain models; these changes are not undo steps.
            for (Mivo::Geometry::GeometryObject* object : scene->GetGeometryObjects())
                if (object)
                    object->GetParameters().visible =
                        !Mivo::Geometry::GeometryObjectTypes::IsClipedTeeth(object->GetType());
            for (Mivo::Measurements::Measurement* measurement :
                 Mivo::Measurements::ItemsOf(scene).measurements)
                if (measurement)
                    measurement->visible = false;
        }
        if (IsCephalometryPanelActive()) {
            // The tracing keeps its side view; no mouse or object mode over the picture.
            layout->SetViewDirection(3, true);
            if (auto* one = qobject_cast<BaseViewWidget*>(oneViewWidget)) {
                one->SetMouseMode(0);
                one->SetObjectMouseMode(0);
            }
        } else {
            layout->ResetViews(set);
        }
        HistoryManager::Instance().AddSet(set);
    }
    if (scene)
        scene->Sections().SetHideBases(false);
    UpdateActions();
}

void MainWindow::ResetViews(HistorySet* set)
{
    if (!centralStack)
        return;
    for (int i = 0; i < centralStack->count(); ++i)
        if (auto* layout = qobject_cast<BaseViewWidget*>(centralStack->widget(i)))
            layout->ResetViews(set);
}

void MainWindow::FitViewsToStudy()
{
    // The cephalometry tracing keeps its own side view.
    if (!study || IsCephalometryPanelActive())
        return;
    HistorySet discarded;
    ResetViews(&discarded);
    RepaintViews();
}

// Perspective and stereo ----------------------------------------------------------------

void MainWindow::PerspectiveOrIsometricViewActionTriggered()
{
    auto* set = new HistorySet();
    if (auto* current = qobject_cast<BaseViewWidget*>(currentLayout)) {
        const bool value = !current->IsPerspective();
        for (int i = 0; centralStack && i < centralStack->count(); ++i)
            if (auto* layout = qobject_cast<BaseViewWidget*>(centralStack->widget(i))) {
                layout->SetPerspective(value, set);
                layout->ResetViews(set);
            }
    }
    HistoryManager::Instance().AddSet(set);
    UpdateActions();
    RepaintModelViews();
}

void MainWindow::SetPerspectiveView(bool value, HistorySet* set)
{
    auto* current = qobject_cast<BaseViewWidget*>(currentLayout);
    if (!current)
        return;
    const bool change = current->IsPerspective() != value;
    for (int i = 0; centralStack && i < centralStack->count(); ++i)
        if (auto* layout = qobject_cast<BaseViewWidget*>(centralStack->widget(i))) {
            if (change)
                layout->SetPerspective(value, set);
            layout->ResetViews(set);
        }
}

void MainWindow::SetPerspectiveViewWithoutViewReset(bool value, HistorySet* set)
{
    auto* current = qobject_cast<BaseViewWidget*>(currentLayout);
    if (!current || current->IsPerspective() == value)
        return;
    for (int i = 0; centralStack && i < centralStack->count(); ++i)
        if (auto* layout = qobject_cast<BaseViewWidget*>(centralStack->widget(i)))
            layout->SetPerspective(value, set);
}

void MainWindow::StereoViewActionTriggered()
{
    auto* set = new HistorySet();
    if (auto* current = qobject_cast<BaseViewWidget*>(currentLayout)) {
        const bool value = !current->IsStereo();
        Mivo::OpenGL::OpenGLFunctions* gl = Mivo::OpenGL::GetOpenGLFunctions();
        if (value) {
            const float red = LayoutSettings().maximumRedColorInStereoMode / 255.0f;
            const float cyan = LayoutSettings().maximumCyanColorInStereoMode / 255.0f;
            gl->SetStereoColorFactors(red, cyan, cyan);
        } else {
            gl->SetStereoColorFactors(1.0f, 1.0f, 1.0f);
        }
        if (study) {
            // The colours of the vertex buffers follow the stereo factors.
            study->UpdateVertexBuffers();
            for (int i = 0; centralStack && i < centralStack->count(); ++i)
                if (auto* layout = qobject_cast<BaseViewWidget*>(centralStack->widget(i)))
                    layout->SetStereo(study, value, set);
        }
    }
    HistoryManager::Instance().AddSet(set);
    UpdateActions();
    RepaintModelViews();
}

// Model sets -------------------------------------------------------------------

void MainWindow::ViewerModelCbChange(int index)
{
    if (updatingActions || !study || index < 0)
        return;
    // The items carry their model set's index (a missing scene has no item).
    int sceneIndex = index;
    if (modelSetComboBox && modelSetComboBox->itemData(index).isValid())
        sceneIndex = modelSetComboBox->itemData(index).toInt();
    study->SetActiveGeometry(static_cast<uint32_t>(sceneIndex));
    // A segmented model set chosen here starts with the contour panel's switch cleared; the
    // cephalometry panel keeps its own views.
    Mivo::Geometry::Geometry* scene = study->GetGeometry(sceneIndex);
    if (scene && scene->Picking().IsSegmentationFinished())
        scene->SetVolumeVisible(false);
    if (IsCephalometryPanelShown()) {
        ShowChosenSetInCephalometryPanel();
        return;
    }
    if (BaseViewWidget* layout = ShownViewLayout())
        layout->ResetViews(nullptr);
    UpdatePanelTitles();
    RefreshPicturesPanel();
}
