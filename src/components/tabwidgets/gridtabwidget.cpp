/*
 * Maps the controls of the grid panel to the scene grid's coordinates and back. SetStudy reads the
 * grid and fills the controls, turning its axes and signs into the panel's. A spin box change runs
 * the other way: a slot for that axis passes its number to ChangePosition or ChangeRotation, which
 * undoes the mapping and stores the result. The check box slots set the visibility of a plane
 * without any mapping. All these edits get their grid from EditedGrid, and the updating flag makes
 * it return null while SetStudy writes to the controls, so filling them cannot change the grid.
 */
#include "components/tabwidgets/gridtabwidget.h"

#include "components/widgets/doublespinbox.h"
#include "geometry/geometry.h"
#include "geometry/gridsettings.h"
#include "geometry/sceneplacement.h"
#include "studies/study.h"

#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace Mivo {
namespace Components {

namespace {

// QT_TRANSLATE_NOOP only marks the texts for translation; tr() looks them up at each use, so the
// labels can follow a change of language at run time.
const char* const kGridAxisNames[3] = {QT_TRANSLATE_NOOP("Mivo::Components::GridTabWidget", "X"),
                                       QT_TRANSLATE_NOOP("Mivo::Components::GridTabWidget", "Y"),
                                       QT_TRANSLATE_NOOP("Mivo::Components::GridTabWidget", "Z")};

// The range is symmetric because the panel shows some axes with their sign turned: a limit of 500
// lets a stored coordinate run from -500 to 500 whichever way it is shown.
DoubleSpinBox* GridTabWidgetMakeSpinBox(QWidget* parent, double range, double step)
{
    auto* box = new DoubleSpinBox(parent);
    box->setRange(-range, range);
    box->setSingleStep(step);
    box->setDecimals(2);
    return box;
}

} // namespace

GridTabWidget::GridTabWidget(QWidget* parent)
    : TabVisibility(parent), visible(false), study(nullptr), updating(false)
{
    setObjectName(QStringLiteral("GridTabWidget"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(LayoutMargins());
    layout->setSpacing(LayoutSpacing());

    auto* planes = new QGroupBox(tr("Grid planes"), this);
    planesBox = planes;
    auto* planesLayout = new QVBoxLayout(planes);
    xyCheckBox = new QCheckBox(tr("XY"), planes);
    yzCheckBox = new QCheckBox(tr("YZ"), planes);
    zxCheckBox = new QCheckBox(tr("ZX"), planes);
    for (QCheckBox* box : {xyCheckBox, yzCheckBox, zxCheckBox})
        planesLayout->addWidget(box);
    layout->addWidget(planes);

    auto* position = new QGroupBox(tr("Position (mm)"), this);
    positionBox = position;
    auto* positionLayout = new QFormLayout(position);
    auto* rotation = new QGroupBox(tr("Rotation (degrees)"), this);
    rotationBox = rotation;
    auto* rotationLayout = new QFormLayout(rotation);
    for (int i = 0; i < 3; ++i) {
        positionSpinBoxes[i] = GridTabWidgetMakeSpinBox(position, 500.0, 1.0);
        positionLayout->addRow(tr(kGridAxisNames[i]), positionSpinBoxes[i]);
        rotationSpinBoxes[i] = GridTabWidgetMakeSpinBox(rotation, 360.0, 1.0);
        rotationLayout->addRow(tr(kGridAxisNames[i]), rotationSpinBoxes[i]);
    }
    layout->addWidget(position);
    layout->addWidget(rotation);
    layout->addStretch(1);

    using Slot = void (GridTabWidget::*)(double, bool);
    // The array index is the panel's axis, 0 to 2, and has to match the order of the spin boxes,
    // since the slots carry the axis number on to the mapping.
    const Slot positionSlots[3] = {&GridTabWidget::PositionXChangedSlot, &GridTabWidget::PositionYChangedSlot,
                                   &GridTabWidget::PositionZChangedSlot};
    const Slot rotationSlots[3] = {&GridTabWidget::RotationXChangedSlot, &GridTabWidget::RotationYChangedSlot,
                                   &GridTabWidget::RotationZChangedSlot};
    for (int i = 0; i < 3; ++i) {
        // The overload with the bool is chosen by name because the slots pass that second argument
        // on to the grid's setters as record.
        connect(positionSpinBoxes[i], qOverload<double, bool>(&DoubleSpinBox::valueChanged), this,
                positionSlots[i]);
        connect(rotationSpinBoxes[i], qOverload<double, bool>(&DoubleSpinBox::valueChanged), this,
                rotationSlots[i]);
    }
    connect(xyCheckBox, &QCheckBox::stateChanged, this, &GridTabWidget::XYGridCheckBoxChangedSlot);
    connect(yzCheckBox, &QCheckBox::stateChanged, this, &GridTabWidget::YZGridCheckBoxChangedSlot);
    connect(zxCheckBox, &QCheckBox::stateChanged, this, &GridTabWidget::ZXGridCheckBoxChangedSlot);
    // Starts the panel with its controls disabled until a study with a shown grid arrives.
    SetStudy(nullptr);
}

// The scene is asked for again on each edit instead of being kept, so an edit goes to the scene
// that is active at that moment. Callers must expect null and then change nothing.
Geometry::GridSettings* GridTabWidget::EditedGrid() const
{
    if (updating || !study)
        return nullptr;
    Geometry::Geometry* scene = study->GetActiveGeometry();
    return scene ? scene->Placement().GetGridSettings() : nullptr;
}

void GridTabWidget::SetStudy(Studies::Study* value)
{
    study = value;
    Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr;
    Geometry::GridSettings* grid = scene ? scene->Placement().GetGridSettings() : nullptr;
    // A grid is found only through a scene, so a non-null grid also makes the call on scene valid.
    const bool enabled = grid && scene->IsGridShown();
    for (QWidget* control : {static_cast<QWidget*>(xyCheckBox), static_cast<QWidget*>(yzCheckBox),
                             static_cast<QWidget*>(zxCheckBox)})
        control->setEnabled(enabled);
    for (int i = 0; i < 3; ++i) {
        positionSpinBoxes[i]->setEnabled(enabled);
        rotationSpinBoxes[i]->setEnabled(enabled);
    }
    // With nothing to edit the controls are only disabled; their values stay as they were last
    // filled.
    if (!enabled)
        return;
    // setChecked emits stateChanged when the state differs, and its slot would write back to the
    // grid being read. The flag must cover the whole fill and be cleared at its end, or later
    // edits would be dropped.
    updating = true;
    xyCheckBox->setChecked(grid->IsGridXYVisible());
    yzCheckBox->setChecked(grid->IsGridYZVisible());
    zxCheckBox->setChecked(grid->IsGridZXVisible());
    // The panel's axes: X shows -x, Y shows z, Z shows -y; the rotation X shows rx,
    // Y shows -rz and Z shows ry.
    const Math::Point& p = grid->GetGridPosition();
    const Math::Point& r = grid->GetGridRotation();
    // For example, a grid position of (10, -5, 20) shows as X -10, Y 20 and Z 5. Any change of
    // this mapping has to be made in ChangePosition as well.
    positionSpinBoxes[0]->SetValue(-p.x);
    positionSpinBoxes[1]->SetValue(p.z);
    positionSpinBoxes[2]->SetValue(-p.y);
    rotationSpinBoxes[0]->SetValue(r.x);
    rotationSpinBoxes[1]->SetValue(-r.z);
    rotationSpinBoxes[2]->SetValue(r.y);
    updating = false;
}

// Inverse of the position mapping in SetStudy: a value of 5 in the panel's Z box is stored as y =
// -5, and 20 in its Y box as z = 20.
void GridTabWidget::ChangePosition(int axis, double value, bool record)
{
    Geometry::GridSettings* grid = EditedGrid();
    if (!grid)
        return;
    // Works on a copy of the whole point, so the two coordinates that were not edited go back
    // unchanged.
    Math::Point p = grid->GetGridPosition();
    if (axis == 0)
        p.x = static_cast<float>(-value);
    else if (axis == 1)
        p.z = static_cast<float>(value);
    else
        p.y = static_cast<float>(-value);
    grid->SetGridPosition(p, record);
}

// Here only the panel's Y axis turns the sign, unlike the position, where X and Z do: 30 in the Y
// box is stored as z = -30, while 30 in the Z box is stored as y = 30.
void GridTabWidget::ChangeRotation(int axis, double value, bool record)
{
    Geometry::GridSettings* grid = EditedGrid();
    if (!grid)
        return;
    Math::Point r = grid->GetGridRotation();
    if (axis == 0)
        r.x = static_cast<float>(value);
    else if (axis == 1)
        r.z = static_cast<float>(-value);
    else
        r.y = static_cast<float>(value);
    grid->SetGridRotation(r, record);
}

void GridTabWidget::PositionXChangedSlot(double value, bool first)
{
    ChangePosition(0, value, first);
}

void GridTabWidget::PositionYChangedSlot(double value, bool first)
{
    ChangePosition(1, value, first);
}

void GridTabWidget::PositionZChangedSlot(double value, bool first)
{
    ChangePosition(2, value, first);
}

void GridTabWidget::RotationXChangedSlot(double value, bool first)
{
    ChangeRotation(0, value, first);
}

void GridTabWidget::RotationYChangedSlot(double value, bool first)
{
    ChangeRotation(1, value, first);
}

void GridTabWidget::RotationZChangedSlot(double value, bool first)
{
    ChangeRotation(2, value, first);
}

void GridTabWidget::XYGridCheckBoxChangedSlot(int state)
{
    if (Geometry::GridSettings* grid = EditedGrid())
        grid->SetGridXYVisible(state == Qt::Checked);
}

void GridTabWidget::YZGridCheckBoxChangedSlot(int state)
{
    if (Geometry::GridSettings* grid = EditedGrid())
        grid->SetGridYZVisible(state == Qt::Checked);
}

void GridTabWidget::ZXGridCheckBoxChangedSlot(int state)
{
    if (Geometry::GridSettings* grid = EditedGrid())
        grid->SetGridZXVisible(state == Qt::Checked);
}

void GridTabWidget::visibilityChangedSlot(bool value)
{
    visible = value;
}

void GridTabWidget::changeEvent(QEvent* event)
{
    if (event && event->type() == QEvent::LanguageChange)
        RetranslateUi();
    // The base class gets the event in every case, a language change included.
    TabVisibility::changeEvent(event);
}

void GridTabWidget::RetranslateUi()
{
    planesBox->setTitle(tr("Grid planes"));
    xyCheckBox->setText(tr("XY"));
    yzCheckBox->setText(tr("YZ"));
    zxCheckBox->setText(tr("ZX"));
    positionBox->setTitle(tr("Position (mm)"));
    rotationBox->setTitle(tr("Rotation (degrees)"));
    for (int i = 0; i < 3; ++i) {
        for (QWidget* field :
             {static_cast<QWidget*>(positionSpinBoxes[i]), static_cast<QWidget*>(rotationSpinBoxes[i])}) {
            // addRow made the axis labels from plain text and no pointer to them was kept. Each
            // one is found through the form layout of the group box that is the spin box's parent,
            // so a spin box moved to another parent would lose its translation.
            auto* form = qobject_cast<QFormLayout*>(field->parentWidget()->layout());
            if (auto* label = form ? qobject_cast<QLabel*>(form->labelForField(field)) : nullptr)
                label->setText(tr(kGridAxisNames[i]));
        }
    }
}

} // namespace Components
} // namespace Mivo
