// The main window's one-view and double-view layouts: built without a parent (the stack
// takes them), wired to the window's refresh and double-click slots.
#include "mainwindow/mainwindow.h"

#include "components/doubleviewwidget.h"
#include "components/glwidget.h"
#include "components/oneviewwidget.h"

using Mivo::Components::BaseViewWidget;
using Mivo::Components::DoubleViewWidget;
using Mivo::Components::OneViewWidget;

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
