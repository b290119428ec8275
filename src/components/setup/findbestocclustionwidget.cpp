/*
 * Collects the settings of a best-occlusion search and hands them out as one parameter object; the
 * search itself is not run here. The constructor builds two like panels, one for translation and
 * one for rotation, and connects their boxes to UpdateSteps, which reads the settings back through
 * GetParameters to show the trial count and decide whether Calculate is allowed. FillTargets has
 * to be called before there is something to move. It keeps the combo box and the targets vector in
 * step, since GetParameters uses the current row as an index into the vector.
 */
#include "components/setup/findbestocclustionwidget.h"

#include "components/widgets/doublespinbox.h"
#include "geometry/geometry.h"
#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace Mivo {
namespace Components {

namespace {

// The axis colours of the views: X blue, Y yellow, Z red.
const char* const kAxisStyles[3] = {"color: rgb(128, 128, 255)", "color: rgb(192, 192, 64)",
                                    "color: rgb(255, 128, 128)"};

} // namespace

FindBestOcclustionWidget::FindBestOcclustionWidget(QWidget* parent) : QDialog(parent)
{
    setModal(true);
    setMinimumSize(600, 350);
    setMaximumSize(600, 550);
    setWindowTitle(tr("Find best occlusion tool"));
    auto* grid = new QGridLayout(this);

    auto* targetBox = new QGroupBox(tr("Find best occlusion for object"), this);
    auto* targetLayout = new QHBoxLayout(targetBox);
    auto* objectLabel = new QLabel(tr("Object"), targetBox);
    objectLabel->setMaximumWidth(100);
    targetComboBox = new QComboBox(targetBox);
    targetLayout->addWidget(objectLabel);
    targetLayout->addWidget(targetComboBox);
    grid->addWidget(targetBox, 0, 0, 1, 2);

    // One side: its "use" box, three axes, the steps and the step size.
    struct Side
    {
        // Each pointer is the address of a dialog member that buildSide fills, so one lambda can
        // create both panels; axes points to the first of three check boxes.
        QCheckBox** use;
        QCheckBox** axes;
        QSpinBox** steps;
        DoubleSpinBox** size;
    };
    // Nothing is connected while a panel is built, so setting its start values cannot call
    // UpdateSteps before the other panel, the label and the button exist.
    auto buildSide = [this](const QString& title, const QString& useText, const QString(&axisTexts)[3],
                            const bool(&axisOn)[3], const QString& sizeText, double sizeValue, Side side) {
        auto* box = new QGroupBox(title, this);
        auto* layout = new QVBoxLayout(box);
        *side.use = new QCheckBox(useText, box);
        (*side.use)->setChecked(true);
        layout->addWidget(*side.use);
        for (int i = 0; i < 3; ++i) {
            side.axes[i] = new QCheckBox(axisTexts[i], box);
            side.axes[i]->setChecked(axisOn[i]);
            side.axes[i]->setStyleSheet(QLatin1String(kAxisStyles[i]));
            layout->addWidget(side.axes[i]);
        }
        auto* stepsRow = new QHBoxLayout();
        stepsRow->addWidget(new QLabel(tr("Steps"), box));
        *side.steps = new QSpinBox(box);
        (*side.steps)->setMinimum(2);
        (*side.steps)->setMaximum(20);
        (*side.steps)->setValue(4);
        stepsRow->addWidget(*side.steps);
        layout->addLayout(stepsRow);
        auto* sizeRow = new QHBoxLayout();
        sizeRow->addWidget(new QLabel(sizeText, box));
        *side.size = new DoubleSpinBox(box);
        (*side.size)->setMinimum(0.1);
        (*side.size)->setMaximum(10.0);
        (*side.size)->SetValue(sizeValue);
        sizeRow->addWidget(*side.size);
        layout->addLayout(sizeRow);
        return box;
    };
    const bool axisOn[3] = {true, false, true};
    const QString translationAxes[3] = {tr("X-axis translation"), tr("Y-axis translation"),
                                        tr("Z-axis translation")};
    const QString rotationAxes[3] = {tr("X-axis rotation"), tr("Y-axis rotation"), tr("Z-axis rotation")};
    grid->addWidget(buildSide(tr("Translation"), tr("Use translation for calculations"), translationAxes,
                              axisOn, tr("Step size (mm)"), 1.0,
                              Side{&useTranslation, translateAxes, &translationSteps, &translationStep}),
                    1, 0);
    grid->addWidget(buildSide(tr("Rotation"), tr("Use rotation for calculations"), rotationAxes, axisOn,
                              tr("Step size (degrees)"), 2.0,
                              Side{&useRotation, rotateAxes, &rotationSteps, &rotationStep}),
                    1, 1);

    stepsLabel = new QLabel(this);
    grid->addWidget(stepsLabel, 2, 0, 1, 2);
    calculateButton = new QPushButton(tr("Calculate"), this);
    calculateButton->setFixedWidth(100);
    grid->addWidget(calculateButton, 3, 0, 1, 2, Qt::AlignRight);

    for (QCheckBox* box : {useTranslation, translateAxes[0], translateAxes[1], translateAxes[2], useRotation,
                           rotateAxes[0], rotateAxes[1], rotateAxes[2]})
        connect(box, &QCheckBox::stateChanged, this, &FindBestOcclustionWidget::stateChangedSlot);
    // The step sizes have no connection: a change there does not refresh the label, and
    // GetParameters reads the value when asked. QOverload names the int version of valueChanged,
    // which some Qt versions also overload for text.
    for (QSpinBox* box : {translationSteps, rotationSteps})
        connect(box, QOverload<int>::of(&QSpinBox::valueChanged), this,
                &FindBestOcclustionWidget::valueChangedSlot);
    connect(calculateButton, &QPushButton::clicked, this, &FindBestOcclustionWidget::CalculateClickSlot);
    // Gives the label its first text and leaves Calculate disabled, as the combo box is still
    // empty.
    UpdateSteps();
}

void FindBestOcclustionWidget::FillTargets(Geometry::Geometry* scene)
{
    // Both are emptied together, or a row in one would refer to a target of the former scene in
    // the other.
    targetComboBox->clear();
    targets.clear();
    if (!scene)
        return;
    for (Geometry::GeometryGroup* group : scene->GetGeometryGroups()) {
        if (!group || group->IsInGroup())
            continue;
        // Only groups that would move something of this study are offered.
        bool holdsStudyObject = false;
        // The object's root group id is compared, not that of its direct parent, so an object
        // inside a nested group counts for the top-level group around it. One match is enough.
        for (Geometry::GeometryObject* o : scene->GetGeometryObjects())
            if (o && o->IsOfThisStudy() && o->IsInGroup() && scene->GetRootGroupId(o) == group->GetId()) {
                holdsStudyObject = true;
                break;
            }
        if (!holdsStudyObject)
            continue;
        targetComboBox->addItem(QIcon(), QString::fromStdWString(group->GetName()));
        targets.push_back(Target{true, group->GetId()});
    }
    for (Geometry::GeometryObject* o : scene->GetGeometryObjects()) {
        if (!o || !o->IsOfThisStudy() || o->IsInGroup())
            continue;
        targetComboBox->addItem(QIcon(), QString::fromStdWString(o->GetName()));
        // For a lone object the id is its type, for a group the group's own id. The same number
        // can thus occur in both kinds, and isGroup must be read with it.
        targets.push_back(Target{false, o->GetType()});
    }
    UpdateSteps();
}

// Reads the controls as they stand, including disabled ones: with a "use" box off, its axes can
// still be reported as ticked, so a reader has to test useTranslation and useRotation first.
Geometry::FindBestOcclusionParameters FindBestOcclustionWidget::GetParameters() const
{
    Geometry::FindBestOcclusionParameters p;
    p.useTranslation = useTranslation->isChecked();
    p.translateX = translateAxes[0]->isChecked();
    p.translateY = translateAxes[1]->isChecked();
    p.translateZ = translateAxes[2]->isChecked();
    p.translationSteps = translationSteps->value();
    p.translationStep = float(translationStep->value());
    p.useRotation = useRotation->isChecked();
    p.rotateX = rotateAxes[0]->isChecked();
    p.rotateY = rotateAxes[1]->isChecked();
    p.rotateZ = rotateAxes[2]->isChecked();
    p.rotationSteps = rotationSteps->value();
    p.rotationStep = float(rotationStep->value());
    const int row = targetComboBox->currentIndex();
    // currentIndex is -1 when no row is current; that test comes before the cast to size_t, which
    // would turn -1 into a huge number. Without a valid row the result is id 0 and no group, which
    // alone does not tell that nothing was chosen.
    if (row >= 0 && size_t(row) < targets.size()) {
        p.targetId = targets[size_t(row)].id;
        p.targetIsGroup = targets[size_t(row)].isGroup;
    } else {
        p.targetId = 0;
        p.targetIsGroup = false;
    }
    return p;
}

void FindBestOcclustionWidget::UpdateSteps()
{
    const bool translation = useTranslation->isChecked();
    const bool rotation = useRotation->isChecked();
    // Controls are only disabled, not cleared, so the ticks return unchanged when the side is
    // switched on again.
    for (int i = 0; i < 3; ++i) {
        translateAxes[i]->setEnabled(translation);
        rotateAxes[i]->setEnabled(rotation);
    }
    translationSteps->setEnabled(translation);
    translationStep->setEnabled(translation);
    rotationSteps->setEnabled(rotation);
    rotationStep->setEnabled(rotation);
    const int64_t count = GetParameters().GetTrialCount();
    stepsLabel->setText(tr("Required calculation steps: %1 ").arg(static_cast<qlonglong>(count)));
    // A count of 0 or an empty target list leaves nothing to calculate.
    calculateButton->setEnabled(count != 0 && targetComboBox->count() > 0);
}

void FindBestOcclustionWidget::stateChangedSlot(int)
{
    UpdateSteps();
}

void FindBestOcclustionWidget::valueChangedSlot(int)
{
    UpdateSteps();
}

void FindBestOcclustionWidget::CalculateClickSlot()
{
    accept();
}

} // namespace Components
} // namespace Mivo
