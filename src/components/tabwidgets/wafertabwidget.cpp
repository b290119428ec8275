/*
 * Runs the wafer panel, whose buttons and height boxes act on the job data of the study's active
 * scene. UpdateFromStudy is the centre: it stores the study and derives from the scene which
 * controls are enabled and whether the picking hint shows. Starting a wafer begins the outline and
 * switches the window to point picking; creating one takes the finished outline. The slots look
 * the scene up again on each call and do nothing without one, so no scene pointer is kept between
 * events.
 */
#include "components/tabwidgets/wafertabwidget.h"

#include "components/windowhost.h"

#include "components/widgets/doublespinbox.h"
#include "geometry/geometry.h"
#include "geometry/scenejobs.h"
#include "studies/study.h"

#include <QFormLayout>
#include <QAction>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace Mivo {
namespace Components {

// Builds the controls, connects them and ends in the state for no study. The order matters:
// UpdateFromStudy uses the edits, the buttons and the hint without null checks, so it can run only
// after all of them exist.
WaferTabWidget::WaferTabWidget(QWidget* parent) : TabVisibility(parent)
{
    setObjectName(QStringLiteral("WaferTabWidget"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(LayoutMargins());
    layout->setSpacing(LayoutSpacing());
    auto* form = new QFormLayout();
    maxillaHeightEdit = new DoubleSpinBox(this);
    mandibleHeightEdit = new DoubleSpinBox(this);
    for (DoubleSpinBox* edit : {maxillaHeightEdit, mandibleHeightEdit}) {
        // Both heights run from 0.0 to 20.0 in steps of 0.1, and one decimal is enough to show
        // each step.
        edit->setRange(0.0, 20.0);
        edit->setSingleStep(0.1);
        edit->setDecimals(1);
    }
    form->addRow(tr("Maxilla height:"), maxillaHeightEdit);
    form->addRow(tr("Mandible height:"), mandibleHeightEdit);
    layout->addLayout(form);
    showButton = new QPushButton(tr("Start wafer"), this);
    createButton = new QPushButton(tr("Create wafer"), this);
    cancelButton = new QPushButton(tr("Cancel wafer"), this);
    layout->addWidget(showButton);
    // Said while the outline is being picked: plain clicks in another mouse mode pick nothing.
    pickHint = new QLabel(tr("Click the points of the wafer's outline on the model (Pick point mode)."), this);
    pickHint->setObjectName(QStringLiteral("WaferPickHint"));
    pickHint->setWordWrap(true);
    // Hidden at first; UpdateFromStudy shows it while picking is under way.
    pickHint->setVisible(false);
    layout->addWidget(pickHint);
    layout->addWidget(createButton);
    layout->addWidget(cancelButton);
    layout->addStretch(1);

    // The qOverload cast picks the signal that carries a double and a bool; without it the
    // overloaded name would be ambiguous.
    connect(maxillaHeightEdit, qOverload<double, bool>(&DoubleSpinBox::valueChanged), this,
            &WaferTabWidget::MaxillaHeightValueChangedSlot);
    connect(mandibleHeightEdit, qOverload<double, bool>(&DoubleSpinBox::valueChanged), this,
            &WaferTabWidget::MandibleHeightValueChangedSlot);
    connect(showButton, &QPushButton::clicked, this, &WaferTabWidget::ShowWaferClickSlot);
    connect(createButton, &QPushButton::clicked, this, &WaferTabWidget::CreateWaferClickSlot);
    connect(cancelButton, &QPushButton::clicked, this, &WaferTabWidget::CancelWaferClickSlot);
    UpdateFromStudy(nullptr);
}

// Keeps the inherited active flag and the panel's own visible flag in step, as both take the same
// value here.
void WaferTabWidget::SetTabActive(bool value)
{
    active = value;
    visibilityChangedSlot(value);
}

// Accepts null, and may be called again with the stored study just to read the scene afresh, as
// the button slots do. The scene gives three states: before picking, start is enabled and the hint
// hidden; while picking, start stays enabled and the hint shows; with a complete outline, start is
// off while the heights, create and cancel are on.
void WaferTabWidget::UpdateFromStudy(Studies::Study* value)
{
    study = value;
    Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr;
    if (scene) {
        maxillaHeightEdit->SetValue(scene->Jobs().waferMaxillaHeight);
        mandibleHeightEdit->SetValue(scene->Jobs().waferMandibleHeight);
        const bool wafer = scene->Jobs().HasWafer();
        // Creating takes a complete outline (three points or more), so it waits for one.
        createButton->setEnabled(wafer);
        // Starting acts only while no outline is complete, so the start button follows that.
        showButton->setEnabled(!wafer);
        // Both conditions are needed: picking may still be flagged once the outline is complete,
        // and the hint would then ask for points no longer wanted.
        pickHint->setVisible(scene->Jobs().waferPicking != 0 && !wafer);
        // The element type is spelled out because the braces mix DoubleSpinBox and QPushButton
        // pointers, from which no common type can be deduced.
        for (QWidget* widget :
             std::initializer_list<QWidget*>{maxillaHeightEdit, mandibleHeightEdit, cancelButton})
            widget->setEnabled(wafer);
    } else {
        pickHint->setVisible(false);
        createButton->setEnabled(study != nullptr);
        for (QWidget* widget :
             std::initializer_list<QWidget*>{maxillaHeightEdit, mandibleHeightEdit, showButton, cancelButton})
            widget->setEnabled(false);
    }
}

// Ignores its arguments and reads both boxes, since the scene takes the two heights together. With
// 1.5 and 2.0 in the boxes, a change of either one sends the full pair.
void WaferTabWidget::MaxillaHeightValueChangedSlot(double, bool)
{
    Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr;
    if (scene)
        scene->Jobs().SetWaferHeights(static_cast<float>(maxillaHeightEdit->value()),
                               static_cast<float>(mandibleHeightEdit->value()));
}

// Forwards to the maxilla slot, which already sends both heights, so there is one place that
// writes them.
void WaferTabWidget::MandibleHeightValueChangedSlot(double value, bool first)
{
    MaxillaHeightValueChangedSlot(value, first);
}

void WaferTabWidget::ShowWaferClickSlot()
{
    Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr;
    if (!scene)
        return;
    // The outline is begun before the mouse mode changes and before the panel is refreshed, so the
    // refresh at the end sees the new picking state and can show the hint.
    scene->Jobs().BeginWafer();
    // The outline is picked in the views' point-picking mode: switch to it, as the user
    // would otherwise click without effect.
    if (WindowHost* host = WindowHost::Of(window()))
        if (QAction* pick = host->GetAction(QStringLiteral("PickPointAction")))
            if (pick->isEnabled() && !pick->isChecked())
                pick->trigger();
    UpdateFromStudy(study);
}

// Gives the scene a progress object and title first, so they are in place when the work starts. A
// failure ends the slot after the error box, and the controls keep their state.
void WaferTabWidget::CreateWaferClickSlot()
{
    Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr;
    if (!scene)
        return;
    scene->SetProgressAndTitle(progress, tr("Creating wafer...").toStdWString());
    if (!scene->Jobs().CreateWafer(7, L"Wafer")) {
        QMessageBox::critical(this, tr("Creating wafer error"), tr("Error during wafer creation"));
        return;
    }
    // The outline is taken, but no splint is modelled from it: say so rather than let the
    // user look for a wafer object.
    QMessageBox::information(this, tr("Wafer"),
                             tr("The wafer outline has been taken. No wafer mesh is built from it."));
    UpdateFromStudy(study);
}

void WaferTabWidget::CancelWaferClickSlot()
{
    if (Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr)
        scene->Jobs().CancelWafer();
}

void WaferTabWidget::visibilityChangedSlot(bool shown)
{
    visible = shown;
}

} // namespace Components
} // namespace Mivo
