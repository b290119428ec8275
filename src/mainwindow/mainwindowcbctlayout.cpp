// The CBCT layout: a page of the central stack, built when first asked for (after the
// panoramic layout); "DICOM view" switches to it as one undo step, and its slice views ask
// for the panoramic layout.
#include "mainwindow/mainwindow.h"

#include <QPointer>
#include <QStackedLayout>

#include <memory>

#include "components/dicom/dicomviewwidget.h"
#include "components/dicom/dicomwidget.h"
#include "components/dicom/panoramicviewwidget.h"
#include "components/implants/implantinserter.h"
#include "components/views/glwidget.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "studies/study.h"

using Mivo::Components::BaseViewWidget;
using Mivo::Components::DICOMViewWidget;

QWidget* MainWindow::CreateDicomViewLayout()
{
    auto* layout = new DICOMViewWidget();
    layout->SetActive(false);
    connect(layout, &BaseViewWidget::UpdateComponentsSignal, this, &MainWindow::UpdateComponentsSlot);
    connect(layout, &DICOMViewWidget::ViewDoubleClick, this, &MainWindow::ViewDoubleClickSlot);
    connect(layout, &DICOMViewWidget::CreatePanoramicView, this, &MainWindow::CreatePanoramicViewSlot);
    // "Add implant" of the slice views, here and in the panoramic layout (made before this
    // one), goes to the window's implant inserter.
    ConnectImplantPlacing(layout);
    // The implants placed at marked tooth positions are announced by the slice view that
    // asked for them, so that its layout turns the implant axis onto each of them.
    auto requester = std::make_shared<QPointer<Mivo::Components::DICOMWidget>>();
    for (QWidget* owner : {static_cast<QWidget*>(layout), panoramicViewWidget})
        if (owner)
            for (auto* slice : owner->findChildren<Mivo::Components::DICOMWidget*>()) {
                connect(slice, &Mivo::Components::DICOMWidget::AddImplantRequested, this,
                        [requester, slice]() { *requester = slice; });
                connect(slice, &Mivo::Components::DICOMWidget::AddImplantRequested, implantInserter,
                        &Mivo::Implants::ImplantInserter::AddImplant);
                // Placing is over when the inserter returns; later placings from elsewhere
                // are not this view's.
                connect(slice, &Mivo::Components::DICOMWidget::AddImplantRequested, this,
                        [requester]() { requester->clear(); });
            }
    connect(implantInserter, &Mivo::Implants::ImplantInserter::ImplantSelected, this,
            [requester](Mivo::Implants::Implant* implant) {
                if (implant && *requester)
                    emit(*requester)->ImplantSelected(implant);
            });
    return layout;
}

void MainWindow::DicomViewActionTriggered()
{
    SwitchLayoutWithUndo(GetLayoutWidget(DicomViewIndex));
    // The action is checkable outside the layout group: its check follows the shown layout.
    UpdateActions();
}

void MainWindow::CreatePanoramicViewSlot(Mivo::Components::DICOMWidget* widget)
{
    auto* panoramic = qobject_cast<Mivo::Components::PanoramicViewWidget*>(GetLayoutWidget(PanoramicViewIndex));
    if (!widget || !panoramic || currentLayout == panoramic)
        return;
    // The slice view's plane and the switch are one undo step.
    auto* set = new Mivo::History::HistorySet();
    panoramic->SetSliceViewPoints(widget->GetPlanePoint(), Mivo::Math::Point(widget->GetPlaneDirection()),
                                  set);
    RecordLayoutSwitch(set);
    SetCurrentLayout(panoramic);
    Mivo::History::HistoryManager::Instance().AddSet(set);
    UpdateActions();
}
