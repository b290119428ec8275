/*
 * Turns the controls of the selection panel into calls on the face selection of the active scene.
 * Each action goes through ForActiveGeometry, which finds the scene at that moment, and then
 * checks that the scene has a selection object; if either is absent, the action does nothing.
 * Since no scene is remembered between clicks, a change of study or active scene takes effect with
 * the next action. Leaving the panel ends a brush that is still running.
 */
#include "components/tabwidgets/selectiontabwidget.h"

#include "geometry/geometry.h"
#include "geometry/selection.h"
#include "studies/study.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace Mivo {
namespace Components {

SelectionTabWidget::SelectionTabWidget(QWidget* parent) : TabVisibility(parent), study(nullptr)
{
    setObjectName(QStringLiteral("SelectionTabWidget"));
    setWindowTitle(tr("Selection"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(LayoutMargins());
    layout->setSpacing(LayoutSpacing());

    auto* sizeRow = new QHBoxLayout();
    sizeRow->addWidget(new QLabel(tr("Brush size:"), this));
    brushSize = new QDoubleSpinBox(this);
    brushSize->setRange(0.1, 20.0);
    // A step that would pass the limit stops at it: one step up from 19.8 gives 20.0, not 20.3.
    brushSize->setSingleStep(0.5);
    brushSize->setDecimals(1);
    brushSize->setSuffix(QStringLiteral(" mm"));
    // Set before the signal is connected, so building the panel does not call BrushSizeChanged.
    brushSize->setValue(1.5);
    sizeRow->addWidget(brushSize, 1);
    layout->addLayout(sizeRow);

    auto* buttons = new QGridLayout();
    startButton = new QPushButton(tr("Start"), this);
    stopButton = new QPushButton(tr("Stop"), this);
    invertButton = new QPushButton(tr("Invert"), this);
    clearButton = new QPushButton(tr("Clear"), this);
    buttons->addWidget(startButton, 0, 0);
    buttons->addWidget(stopButton, 0, 1);
    buttons->addWidget(invertButton, 1, 0);
    buttons->addWidget(clearButton, 1, 1);
    layout->addLayout(buttons);
    layout->addStretch(1);

    // qOverload names the version that carries a double, because valueChanged also has a text
    // overload in Qt 5 and the bare name would be ambiguous there.
    connect(brushSize, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            [this](double value) { BrushSizeChanged(static_cast<float>(value)); });
    connect(startButton, &QPushButton::clicked, this, &SelectionTabWidget::StartClicked);
    connect(stopButton, &QPushButton::clicked, this, &SelectionTabWidget::StopClicked);
    connect(invertButton, &QPushButton::clicked, this, &SelectionTabWidget::InvertClicked);
    connect(clearButton, &QPushButton::clicked, this, &SelectionTabWidget::ClearClicked);
}

// Reacts only to a real change: setting the same value twice does not call VisibilityChanged
// again. The new state is stored first, so it is already in place when that call runs.
void SelectionTabWidget::SetTabActive(bool value)
{
    const bool was = active;
    active = value;
    if (was != value)
        VisibilityChanged(value);
}

// The work runs at once, inside this call, and never receives a null scene. The scene may still
// lack a selection, which each caller tests for itself.
void SelectionTabWidget::ForActiveGeometry(const std::function<void(Geometry::Geometry*)>& work)
{
    if (!study)
        return;
    if (Geometry::Geometry* scene = study->GetActiveGeometry())
        work(scene);
}

// Becoming visible starts nothing; the brush waits for the Start button.
void SelectionTabWidget::VisibilityChanged(bool visible)
{
    if (visible)
        return;
    // Only a running brush is stopped: stopping records an undo step, which switching
    // panels should not leave behind when there was nothing to stop.
    ForActiveGeometry([](Geometry::Geometry* scene) {
        Geometry::Selection* selection = scene->GetFaceSelection();
        if (selection && selection->IsActive())
            selection->EndSelection();
    });
}

void SelectionTabWidget::BrushSizeChanged(float size)
{
    ForActiveGeometry([size](Geometry::Geometry* scene) {
        if (Geometry::Selection* selection = scene->GetFaceSelection())
            selection->SetRadius(size);
    });
}

void SelectionTabWidget::StartClicked()
{
    ForActiveGeometry([](Geometry::Geometry* scene) {
        if (Geometry::Selection* selection = scene->GetFaceSelection())
            selection->BeginSelection();
    });
}

// Ends the selection without asking whether the brush is on; only the change of panel makes that
// test first.
void SelectionTabWidget::StopClicked()
{
    ForActiveGeometry([](Geometry::Geometry* scene) {
        if (Geometry::Selection* selection = scene->GetFaceSelection())
            selection->EndSelection();
    });
}

void SelectionTabWidget::InvertClicked()
{
    ForActiveGeometry([](Geometry::Geometry* scene) {
        if (Geometry::Selection* selection = scene->GetFaceSelection())
            selection->InvertSelection();
    });
}

void SelectionTabWidget::ClearClicked()
{
    ForActiveGeometry([](Geometry::Geometry* scene) {
        if (Geometry::Selection* selection = scene->GetFaceSelection())
            selection->ClearSelection(nullptr);
    });
}

} // namespace Components
} // namespace Mivo
