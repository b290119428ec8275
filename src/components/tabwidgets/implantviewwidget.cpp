/*
 * Shows two slice views around the selected implant and keeps them, the two scroll bars and the
 * study's layer parameters in step. Bar and splitter signals change the layers or refit the views,
 * and UpdateScrollbars carries the layer values back to the bars with their signals blocked. Each
 * kind of drag remembers the id of its last recorded command: while that command is still in the
 * top undo set, further movement is applied without recording. SetStudy must supply a study before
 * the slots have any effect.
 */
#include "components/tabwidgets/implantviewwidget.h"

#include "components/dicom/panoramicsliceswidget.h"
#include "geometry/geometry.h"
#include "geometry/scenedrillguide.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "implants/implant.h"
#include "implants/implantitems.h"
#include "layers/layercontainer.h"
#include "math/matrix.h"
#include "math/point.h"
#include "studies/study.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSplitter>
#include <QVBoxLayout>

#include <algorithm>
#include <new>

namespace Mivo {
namespace Components {

ImplantViewWidget::ImplantViewWidget(QWidget* parent) : TabVisibility(parent)
{
    setObjectName(QStringLiteral("ImplantViewWidget"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(LayoutMargins());
    layout->setSpacing(LayoutSpacing());

    followImplantButton = new QPushButton(tr("Follow the selected implant"), this);
    layout->addWidget(followImplantButton);

    splitter = new QSplitter(Qt::Vertical, this);
    auto* firstHolder = new QWidget(splitter);
    auto* secondHolder = new QWidget(splitter);
    firstLayout = new QHBoxLayout(firstHolder);
    secondLayout = new QVBoxLayout(secondHolder);
    firstLayout->setContentsMargins(0, 0, 0, 0);
    secondLayout->setContentsMargins(0, 0, 0, 0);
    firstView = new PanoramicSlicesWidget(firstHolder);
    secondView = new PanoramicSlicesWidget(secondHolder);
    firstView->setMinimumSize(120, 120);
    secondView->setMinimumSize(120, 120);
    // Two sections through the implant axis, the second turned a quarter turn from the first.
    firstView->SetImplantSectionTurn(0);
    secondView->SetImplantSectionTurn(90);
    firstLayout->addWidget(firstView);
    secondLayout->addWidget(secondView);
    splitter->addWidget(firstHolder);
    splitter->addWidget(secondHolder);
    layout->addWidget(splitter, 1);

    moveScrollBar = new QScrollBar(Qt::Horizontal, this);
    rotateScrollBar = new QScrollBar(Qt::Horizontal, this);
    // The bar counts steps of 5, so its 36 steps cover a slice rotation of 0 to 180.
    rotateScrollBar->setRange(0, 36);
    layout->addWidget(new QLabel(tr("Offset along the implant"), this));
    layout->addWidget(moveScrollBar);
    layout->addWidget(new QLabel(tr("Rotation"), this));
    layout->addWidget(rotateScrollBar);

    connect(splitter, &QSplitter::splitterMoved, this, &ImplantViewWidget::SplitterMovedSlot);
    connect(moveScrollBar, &QScrollBar::valueChanged, this,
            &ImplantViewWidget::PanoramicSlicesMoveScrollBarValueChangedSlot);
    connect(rotateScrollBar, &QScrollBar::valueChanged, this,
            &ImplantViewWidget::LeftPanoramicSlicesRotateScrollBarValueChangedSlot);
    connect(firstView, &PanoramicSlicesWidget::SwapViews, this, &ImplantViewWidget::SwapViews);
    connect(secondView, &PanoramicSlicesWidget::SwapViews, this, &ImplantViewWidget::SwapViews);
    // The scene and its selected implant are looked up at the click, because both may have changed
    // since the button was connected.
    connect(followImplantButton, &QPushButton::clicked, this, [this]() {
        Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr;
        if (Implants::Implant* implant = scene ? scene->GetSelectedImplant() : nullptr)
            ImplantSelectedSlot(implant);
    });
    // This comes last because SetStudy reaches the views, the bars and the button, which must all
    // exist by then. It leaves the controls disabled until a study arrives.
    SetStudy(nullptr);
}

void ImplantViewWidget::SetStudy(Studies::Study* value)
{
    study = value;
    firstView->SetStudy(value);
    secondView->SetStudy(value);
    Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr;
    followImplantButton->setEnabled(scene && scene->GetSelectedImplant());
    rotateScrollBar->setEnabled(study != nullptr);
    moveScrollBar->setEnabled(study != nullptr);
    UpdateScrollbars();
}

void ImplantViewWidget::SplitterMovedSlot(int, int)
{
    if (!study)
        return;
    History::HistoryManager& history = History::HistoryManager::Instance();
    // The drag is still the latest undoable action, so the views are refitted without a new
    // record. Once another step lies on top of the history, the next movement starts a step of its
    // own.
    if (lastSplitterCommand && history.TopUndoSetContains(static_cast<int>(lastSplitterCommand))) {
        firstView->Refit(nullptr, false);
        secondView->Refit(nullptr, false);
        return;
    }
    History::HistorySet* set = new (std::nothrow) History::HistorySet();
    // Both views write into one set, so a single undo restores the two together. Without a set the
    // refit still happens, only unrecorded.
    firstView->Refit(set, set != nullptr);
    secondView->Refit(set, set != nullptr);
    if (set && !set->IsEmpty()) {
        // The id is read before AddSet hands the set over to the history.
        lastSplitterCommand = set->GetFirstCommandId();
        history.AddSet(set);
        emit UpdateComponentsSignal();
    } else {
        delete set;
    }
}

void ImplantViewWidget::ImplantSelectedSlot(Implants::Implant* implant)
{
    Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr;
    if (!scene || !implant)
        return;
    // The selection, the axis rotation and position and both refits share this set, so one undo
    // takes the whole jump to the implant back.
    History::HistorySet* set = new (std::nothrow) History::HistorySet();
    scene->DrillGuide().SelectImplantObject(implant, set);
    // The slices keep their own turn: the implant's turn about Z is taken out.
    Math::Point rotation, position;
    Layers::LayerContainer::ImplantAxisFrame(Implants::ItemsOf(scene).GetViewMatrix(implant),
                                             implant->GetBoundBox().GetBoundBoxCenter(), rotation, position);
    Layers::LayerContainer& layers = study->GetLayers();
    layers.SetAxisRotation(rotation, set, false);
    layers.SetAxisPosition(position, true, set, false);
    // The views fit the section to their size as part of the same step.
    firstView->Refit(set, set != nullptr);
    secondView->Refit(set, set != nullptr);
    History::HistoryManager::Instance().AddSet(set);
    // Selecting another implant changes the heights that the offset bar's range is built from, so
    // the bars are set again after the layers.
    UpdateScrollbars();
    update();
    firstView->update();
    secondView->update();
}

void ImplantViewWidget::PanoramicSlicesMoveScrollBarValueChangedSlot(int value)
{
    if (!study)
        return;
    Layers::LayerContainer& layers = study->GetLayers();
    History::HistoryManager& history = History::HistoryManager::Instance();
    // A zero id means that no drag has been recorded yet, and the history is not asked then.
    if (lastMoveCommand && history.TopUndoSetContains(static_cast<int>(lastMoveCommand))) {
        layers.SetSlicesOffset(value, false);
        firstView->update();
        secondView->update();
        return;
    }
    // An id of zero does not replace the remembered command.
    if (const uint32_t id = layers.SetSlicesOffset(value, true))
        lastMoveCommand = id;
    firstView->update();
    secondView->update();
}

void ImplantViewWidget::LeftPanoramicSlicesRotateScrollBarValueChangedSlot(int value)
{
    if (!study)
        return;
    Layers::LayerContainer& layers = study->GetLayers();
    History::HistoryManager& history = History::HistoryManager::Instance();
    if (lastRotateCommand && history.TopUndoSetContains(static_cast<int>(lastRotateCommand))) {
        // The bar value is turned back into a rotation: step 7 gives 35. UpdateScrollbars divides
        // by the same 5, so the two factors must change together.
        layers.SetSlicesRotation(value * 5, false);
        firstView->update();
        secondView->update();
        return;
    }
    lastRotateCommand = layers.SetSlicesRotation(value * 5, true);
    firstView->update();
    secondView->update();
}

void ImplantViewWidget::UpdateScrollbars()
{
    // Setting a range or a value can emit valueChanged, which would run the drag slots and record
    // undo steps for a mere display update. The blockers last until the function returns.
    const QSignalBlocker moveBlocker(moveScrollBar);
    const QSignalBlocker rotateBlocker(rotateScrollBar);
    if (!study)
        return;
    Layers::LayerContainer& layers = study->GetLayers();
    Geometry::Geometry* scene = study->GetActiveGeometry();
    if (Implants::Implant* implant = scene ? scene->GetSelectedImplant() : nullptr) {
        const double h0 = implant->GetBodyHeight(true);
        const double h1 = implant->GetInsertHeight();
        // Ten bar steps stand for one unit of height. An insert height of 3.5 and a body height of
        // 12 give a range from -35 to 120. Without a selected implant the old range and value
        // stay.
        moveScrollBar->setRange(static_cast<int>(-10.0 * h1), static_cast<int>(10.0 * h0));
        moveScrollBar->setValue(layers.parameters.slicesOffset);
    }
    int rotation = layers.parameters.sliceRotation;
    // The bar ends at 180, so a stored 200 becomes 180 both in the layers and on the bar.
    if (rotation > 180) {
        // Written back as it is shown, with no step of its own.
        rotation = 180;
        layers.SetSlicesRotation(rotation, false);
    }
    rotateScrollBar->setRange(0, 36);
    // The division drops the remainder: a rotation of 47 puts the bar at step 9, while the layers
    // keep 47.
    rotateScrollBar->setValue(rotation / 5);
}

void ImplantViewWidget::SwapViews()
{
    if (!study)
        return;
    // The layout that holds firstView tells which way round the views are, so no separate flag is
    // needed. The members keep pointing to the same widgets, and each view takes its section turn
    // along to its new place.
    if (firstLayout->indexOf(firstView) >= 0) {
        // The incoming view leaves its old layout first, so that it is never held by two layouts.
        // It then takes the other view's slot, and the displaced view goes to the top of the
        // second layout.
        secondLayout->removeWidget(secondView);
        firstLayout->replaceWidget(firstView, secondView);
        secondLayout->insertWidget(0, firstView);
    } else {
        secondLayout->removeWidget(firstView);
        firstLayout->replaceWidget(secondView, firstView);
        secondLayout->insertWidget(0, secondView);
    }
    // Moving to the other layout gives a view a new parent, and Qt hides a widget when its parent
    // changes.
    firstView->show();
    secondView->show();
    // An empty step is dropped by the history: the swap itself is not undone.
    History::HistoryManager::Instance().AddSet(new (std::nothrow) History::HistorySet());
    update();
}

} // namespace Components
} // namespace Mivo
