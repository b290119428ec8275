// The main window's view layouts: built without a parent (the stack takes them), wired to
// the window's refresh and double-click slots, and the switch between them.
#include "mainwindow/mainwindow.h"

#include <QStackedLayout>

#include "components/dicom/panoramicviewwidget.h"
#include "components/views/customviewwidget.h"
#include "components/views/doubleviewwidget.h"
#include "components/views/fourviewwidget.h"
#include "components/views/glwidget.h"
#include "components/views/occlusionviewwidget.h"
#include "components/views/oneviewwidget.h"
#include "components/views/sixviewwidget.h"

using Mivo::Components::BaseViewWidget;
using Mivo::Components::CustomViewWidget;
using Mivo::Components::DoubleViewWidget;
using Mivo::Components::FourViewWidget;
using Mivo::Components::OcclusionViewWidget;
using Mivo::Components::OneViewWidget;
using Mivo::Components::SixViewWidget;

QWidget* MainWindow::CreateOneViewLayout()
{
    auto* layout = new OneViewWidget();
    layout->SetActive(true);
    connect(layout, &BaseViewWidget::UpdateComponentsSignal, this, &MainWindow::UpdateComponentsSlot);
    // A double click in the one view never switches layouts: the view is already the one.
    return layout;
}

QWidget* MainWindow::CreateDoubleViewLayout()
{
    auto* layout = new DoubleViewWidget();
    layout->SetActive(false);
    connect(layout, &BaseViewWidget::UpdateComponentsSignal, this, &MainWindow::UpdateComponentsSlot);
    connect(layout, &DoubleViewWidget::ViewDoubleClick, this, &MainWindow::ViewDoubleClickSlot);
    return layout;
}

QWidget* MainWindow::CreateFourViewLayout()
{
    auto* layout = new FourViewWidget();
    layout->SetActive(false);
    connect(layout, &BaseViewWidget::UpdateComponentsSignal, this, &MainWindow::UpdateComponentsSlot);
    connect(layout, &FourViewWidget::ViewDoubleClick, this, &MainWindow::ViewDoubleClickSlot);
    return layout;
}

QWidget* MainWindow::CreateSixViewLayout()
{
    auto* layout = new SixViewWidget();
    layout->SetActive(false);
    connect(layout, &BaseViewWidget::UpdateComponentsSignal, this, &MainWindow::UpdateComponentsSlot);
    connect(layout, &SixViewWidget::ViewDoubleClick, this, &MainWindow::ViewDoubleClickSlot);
    return layout;
}

QWidget* MainWindow::CreateCustomViewLayout()
{
    auto* layout = new CustomViewWidget();
    layout->SetActive(false);
    connect(layout, &BaseViewWidget::UpdateComponentsSignal, this, &MainWindow::UpdateComponentsSlot);
    connect(layout, &CustomViewWidget::ViewDoubleClick, this, &MainWindow::ViewDoubleClickSlot);
    return layout;
}

QWidget* MainWindow::CreateOcclusionViewLayout()
{
    auto* layout = new OcclusionViewWidget();
    layout->SetActive(false);
    connect(layout, &BaseViewWidget::UpdateComponentsSignal, this, &MainWindow::UpdateComponentsSlot);
    connect(layout, &OcclusionViewWidget::ViewDoubleClick, this, &MainWindow::ViewDoubleClickSlot);
    return layout;
}

QWidget* MainWindow::CreatePanoramicViewLayout()
{
    auto* layout = new Mivo::Components::PanoramicViewWidget();
    layout->SetActive(false);
    connect(layout, &BaseViewWidget::UpdateComponentsSignal, this, &MainWindow::UpdateComponentsSlot);
    connect(layout, &Mivo::Components::PanoramicViewWidget::ViewDoubleClick, this, &MainWindow::ViewDoubleClickSlot);
    ConnectImplantPlacing(layout);
    return layout;
}

void MainWindow::SetCurrentLayout(BaseViewWidget* layout)
{
    // Every layout learns whether it is the new one: only the shown one draws its scene.
    QWidget* const layouts[] = {dicomViewWidget,           fourViewWidget, doubleViewWidget,
                                occlusionViewWidget,       sixViewWidget,  customViewWidget,
                                superimpositionViewWidget, oneViewWidget,  panoramicViewWidget};
    for (QWidget* widget : layouts) {
        if (auto* each = qobject_cast<BaseViewWidget*>(widget))
            each->SetActive(each == layout);
    }

    // Leaving the custom layout empties its cells so that its views stop drawing.
    auto* custom = qobject_cast<CustomViewWidget*>(customViewWidget);
    if (custom && currentLayout == custom && layout != custom)
        custom->Deactivate();

    // Projection and stereo are switched for all layouts at once. A layout built after such
    // a switch, which an undo then took back from the layouts that existed at the time, is
    // brought in line with the layout it replaces.
    auto* previous = qobject_cast<BaseViewWidget*>(currentLayout);
    if (layout && previous && previous != layout) {
        if (layout->IsPerspective() != previous->IsPerspective())
            layout->SetPerspective(previous->IsPerspective(), nullptr);
        if (layout->IsStereo() != previous->IsStereo())
            layout->SetStereo(layout->GetStudy(), previous->IsStereo(), nullptr);
    }

    if (layout && centralStack && centralStack->indexOf(layout) >= 0) {
        centralStack->setCurrentWidget(layout);
        if (auto* six = qobject_cast<SixViewWidget*>(layout))
            six->GetRightView()->setFocus();
        if (layout == custom)
            custom->UpdateLayoutContents();
    }
    if (layout)
        layout->Activate();
    currentLayout = layout;
}
