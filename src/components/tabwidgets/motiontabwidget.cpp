#include "components/tabwidgets/motiontabwidget.h"

#include "applicationsettings/applicationsettings.h"
#include "brackets/motion.h"
#include "brackets/motioncatalog.h"
#include "components/measurements/measurementedit.h"
#include "components/setup/toothedit.h"
#include "components/tabwidgets/appliancepanels.h"
#include "components/widgets/doublespinbox.h"
#include "geometry/geometry.h"
#include "studies/study.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace Mivo {
namespace Components {

namespace {

ApplicationSettings::ApplicationSettings& MotionTabWidgetSettings()
{
    return ApplicationSettings::ApplicationSettings::Instance();
}

QString MotionTabWidgetLatin(const char* text)
{
    return text ? QString::fromLocal8Bit(text) : QString();
}

const char* const kMotionActiveStyle =
    "border-width: 2px;border-color: rgb(255, 64, 64);background-image: none;";

// Only the first molars carry motion appliances.
bool IsFirstMolar(int tooth)
{
    return tooth == 5 || tooth == 13 || tooth == 21 || tooth == 29;
}

} // namespace

MotionTabWidget::MotionTabWidget(QWidget* parent) : TabVisibility(parent)
{
    setObjectName(QStringLiteral("MotionTabWidget"));
    const int count = Brackets::GetNumberOfMotionLibrary();
    for (int k = 0; k < count; ++k)
        libraryIds.push_back(k);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(LayoutMargins());
    layout->setSpacing(LayoutSpacing());

    auto* setGroup = new QGroupBox(tr("Motion set"), this);
    auto* setLayout = new QGridLayout(setGroup);
    setChooser = new QComboBox(setGroup);
    setChooser->addItem(tr("Select motion set"));
    libraryChooser = new QComboBox(this);
    for (int id : libraryIds) {
        const QString name = tr("Motion set %1").arg(id + 1);
        setChooser->addItem(name, id);
        libraryChooser->addItem(name, id);
    }
    applySetButton = new QPushButton(tr("Apply"), setGroup);
    autoRotateCheckBox = new QCheckBox(tr("Auto rotate model"), setGroup);
    setLayout->addWidget(setChooser, 0, 0);
    setLayout->addWidget(applySetButton, 0, 1);
    setLayout->addWidget(autoRotateCheckBox, 1, 0, 1, 2);
    layout->addWidget(setGroup);

    auto* teethGroup = new QGroupBox(tr("Teeth"), this);
    auto* teethLayout = new QGridLayout(teethGroup);
    teethLayout->setSpacing(1);
    for (int tooth = 0; tooth < 32; ++tooth) {
        auto* field = new MeasurementEdit(teethGroup);
        field->SetType(tr("Tooth %1").arg(AppliancePanels::FdiName(tooth)), tooth);
        field->setObjectName(QStringLiteral("MotionToothField%1").arg(AppliancePanels::FdiName(tooth)));
        field->setAlignment(Qt::AlignCenter);
        field->setMaximumWidth(40);
        connect(field, &MeasurementEdit::FocusIn, this,
                qOverload<MeasurementEdit*>(&MotionTabWidget::EditFocusInSlot));
        auto* mark = new ToothEdit(tooth, AppliancePanels::FdiName(tooth).right(1), teethGroup);
        connect(mark, &ToothEdit::FocusIn, this, qOverload<ToothEdit*>(&MotionTabWidget::EditFocusInSlot));
        const int row = AppliancePanels::GridRow(tooth) * 2;
        teethLayout->addWidget(field, row, AppliancePanels::GridColumn(tooth));
        teethLayout->addWidget(mark, row + 1, AppliancePanels::GridColumn(tooth));
        toothFields.append(field);
        toothMarks.append(mark);
    }
    activeToothLabel = new QLabel(teethGroup);
    teethLayout->addWidget(activeToothLabel, 4, 0, 1, 16);
    layout->addWidget(teethGroup);

    auto* motionGroup = new QGroupBox(tr("Appliance"), this);
    auto* grid = new QGridLayout(motionGroup);
    int row = 0;
    grid->addWidget(new QLabel(tr("Library:"), motionGroup), row, 0);
    grid->addWidget(libraryChooser, row++, 1);
    lengthChooser = new QComboBox(motionGroup);
    grid->addWidget(new QLabel(tr("Length:"), motionGroup), row, 0);
    grid->addWidget(lengthChooser, row++, 1);
    useCheckBox = new QCheckBox(tr("Use appliance"), motionGroup);
    grid->addWidget(useCheckBox, row++, 0, 1, 2);
    distanceFromEdgeEdit = new DoubleSpinBox(motionGroup);
    distanceFromEdgeEdit->setRange(0.0, 20.0);
    distanceFromEdgeEdit->setSingleStep(0.1);
    grid->addWidget(new QLabel(tr("Distance from edge:"), motionGroup), row, 0);
    grid->addWidget(distanceFromEdgeEdit, row++, 1);
    angulationEdit = new DoubleSpinBox(motionGroup);
    angulationEdit->setRange(-90.0, 90.0);
    angulationEdit->setDecimals(1);
    grid->addWidget(new QLabel(tr("Angulation:"), motionGroup), row, 0);
    grid->addWidget(angulationEdit, row++, 1);
    distanceToPreviousEdit = new DoubleSpinBox(motionGroup);
    distanceToPreviousEdit->setRange(0.0, 20.0);
    distanceToPreviousEdit->setSingleStep(0.1);
    grid->addWidget(new QLabel(tr("Bracket distance to edge:"), motionGroup), row, 0);
    grid->addWidget(distanceToPreviousEdit, row++, 1);
    const char* const axisNames[3] = {"X", "Y", "Z"};
    auto* axes = new QHBoxLayout();
    for (int i = 0; i < 3; ++i) {
        axisCheckBoxes[i] = new QCheckBox(QLatin1String(axisNames[i]), motionGroup);
        axes->addWidget(axisCheckBoxes[i]);
    }
    grid->addLayout(axes, row++, 0, 1, 2);
    acceptButton = new QPushButton(tr("Accept"), motionGroup);
    resetButton = new QPushButton(tr("Reset"), motionGroup);
    grid->addWidget(acceptButton, row, 0);
    grid->addWidget(resetButton, row++, 1);
    catalogueBox = new QTextEdit(motionGroup);
    catalogueBox->setReadOnly(true);
    catalogueBox->setMaximumHeight(48);
    grid->addWidget(catalogueBox, row++, 0, 1, 2);
    layout->addWidget(motionGroup);
    layout->addStretch(1);

    connect(setChooser, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &MotionTabWidget::ApplyMotionSetChangedSlot);
    connect(applySetButton, &QPushButton::clicked, this, &MotionTabWidget::ApplySelectedSetClickedSlot);
    connect(libraryChooser, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &MotionTabWidget::UseMotionSetChangedSlot);
    connect(lengthChooser, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &MotionTabWidget::UseMotionTypeChangedSlot);
    connect(useCheckBox, &QCheckBox::stateChanged, this, &MotionTabWidget::UseMotionChangedSlot);
    connect(axisCheckBoxes[0], &QCheckBox::stateChanged, this, &MotionTabWidget::XAxisChangedSlot);
    connect(axisCheckBoxes[1], &QCheckBox::stateChanged, this, &MotionTabWidget::YAxisChangedSlot);
    connect(axisCheckBoxes[2], &QCheckBox::stateChanged, this, &MotionTabWidget::ZAxisChangedSlot);
    connect(autoRotateCheckBox, &QCheckBox::stateChanged, this, &MotionTabWidget::AutoRotateModelChangedSlot);
    connect(distanceFromEdgeEdit, qOverload<double, bool>(&DoubleSpinBox::valueChanged), this,
            &MotionTabWidget::DistanseFromEdgeEditChangedSlot);
    connect(angulationEdit, qOverload<double, bool>(&DoubleSpinBox::valueChanged), this,
            &MotionTabWidget::AngulationEditValueChangedSlot);
    connect(distanceToPreviousEdit, qOverload<double, bool>(&DoubleSpinBox::valueChanged), this,
            &MotionTabWidget::DistanseToPreviousEditValueChangedSlot);
    connect(acceptButton, &QPushButton::clicked, this, &MotionTabWidget::AcceptMotionButtonClickedSlot);
    connect(resetButton, &QPushButton::clicked, this, &MotionTabWidget::ResetMotionButtonClickedSlot);

    UpdateFromStudy(nullptr);
}

bool MotionTabWidget::HasMotionLibraries()
{
    return Brackets::GetNumberOfMotionLibrary() > 0;
}

Geometry::Geometry* MotionTabWidget::Scene() const
{
    return study ? study->GetActiveGeometry() : nullptr;
}

Brackets::Motion* MotionTabWidget::ActiveMotion() const
{
    Geometry::Geometry* scene = Scene();
    return scene ? scene->GetMotionByIndex(scene->GetParameters().activeMotion) : nullptr;
}

void MotionTabWidget::SetTabActive(bool value)
{
    active = value;
    visibilityChangedSlot(value);
}

void MotionTabWidget::UpdateFromStudy(Studies::Study* value)
{
    study = value;
    Geometry::Geometry* scene = Scene();
    QWidget* const perMotion[] = {libraryChooser,         lengthChooser,     angulationEdit,
                                  distanceFromEdgeEdit,   axisCheckBoxes[0], axisCheckBoxes[1],
                                  axisCheckBoxes[2],      acceptButton,      resetButton,
                                  distanceToPreviousEdit, catalogueBox};
    updating = true;
    if (!scene || setChooser->count() < 2) {
        for (MeasurementEdit* field : toothFields) {
            field->setStyleSheet(QString());
            field->clearFocus();
            field->setEnabled(false);
        }
        for (ToothEdit* mark : toothMarks)
            mark->setEnabled(false);
        for (QWidget* widget : perMotion)
            widget->setEnabled(false);
        for (QWidget* widget :
             std::initializer_list<QWidget*>{setChooser, applySetButton, autoRotateCheckBox, useCheckBox})
            widget->setEnabled(false);
    } else {
        bool activeShown = false;
        const int activeTooth = scene->GetParameters().activeMotion;
        // The set is applied before any appliance exists, so its controls do not wait for
        // a complete appliance.
        setChooser->setEnabled(true);
        applySetButton->setEnabled(true);
        for (MeasurementEdit* field : toothFields) {
            field->setStyleSheet(QString());
            const int tooth = field->GetCode();
            Brackets::Motion* motion = scene->GetMotionByIndex(tooth);
            const bool enabled = motion && motion->IsComplete();
            if (enabled)
                autoRotateCheckBox->setEnabled(true);
            field->setEnabled(enabled);
            if (ToothEdit* mark = toothMarks.value(tooth))
                mark->setEnabled(enabled);
            if (tooth == activeTooth) {
                field->setStyleSheet(QLatin1String(kMotionActiveStyle));
                activeToothLabel->setText(field->GetCaption());
                if (motion) {
                    angulationEdit->SetValue(motion->GetSettings().GetAngulation());
                    useCheckBox->setChecked(motion->IsUsed());
                    activeShown = true;
                }
            }
        }
        autoRotateCheckBox->setChecked(MotionTabWidgetSettings().autoRotateModelBracket);
        if (Brackets::Motion* motion = ActiveMotion()) {
            const bool used = motion->IsUsed();
            const bool accepted = motion->GetSettings().IsAccepted();
            acceptButton->setText(accepted ? tr("Unaccept") : tr("Accept"));
            const int item = lengthChooser->findData(motion->GetSettings().GetBracketNr());
            if (item >= 0)
                lengthChooser->setCurrentIndex(item);
            for (QWidget* widget :
                 std::initializer_list<QWidget*>{libraryChooser, angulationEdit, distanceFromEdgeEdit,
                                                 axisCheckBoxes[0], axisCheckBoxes[1], axisCheckBoxes[2]})
                widget->setEnabled(used && !accepted);
            lengthChooser->setEnabled(used && !accepted);
            acceptButton->setEnabled(used);
            resetButton->setEnabled(used);
            distanceToPreviousEdit->setEnabled(used && !accepted);
            catalogueBox->setEnabled(true);
            // Compared in double precision with the float 0.1.
            if (std::abs(distanceFromEdgeEdit->value() - static_cast<double>(motion->SectionHeight)) >
                static_cast<double>(0.1f))
                distanceFromEdgeEdit->SetValue(motion->SectionHeight);
            // A negative distance means none was given yet.
            distanceToPreviousEdit->SetValue(std::max(0.0, static_cast<double>(motion->GetSettings().GetWireValue())));
            const int library = libraryChooser->findData(motion->GetSettings().GetLibraryID());
            libraryChooser->setCurrentIndex(library < 0 ? 0 : library);
            axisCheckBoxes[0]->setChecked(motion->GetXAxis());
            axisCheckBoxes[1]->setChecked(motion->GetYAxis());
            axisCheckBoxes[2]->setChecked(motion->GetZAxis());
            catalogueBox->setPlainText(MotionTabWidgetLatin(motion->GetCatalogNr()) + QLatin1Char('\n') +
                                       MotionTabWidgetLatin(motion->GetCatalogInfo()));
        } else {
            for (QWidget* widget : perMotion)
                widget->setEnabled(false);
        }
        useCheckBox->setEnabled(activeShown);
    }

    // Only the first molars are offered.
    const int numbering = MotionTabWidgetSettings().GetToothNumbering();
    const int activeTooth = scene ? scene->GetParameters().activeMotion : -1;
    if (numbering == 0 || numbering == 2) {
        for (ToothEdit* mark : toothMarks)
            mark->hide();
        for (MeasurementEdit* field : toothFields) {
            field->setText(numbering == 0 ? AppliancePanels::FdiName(field->GetCode())
                                          : AppliancePanels::UniversalName(field->GetCode()));
            field->setVisible(IsFirstMolar(field->GetCode()));
        }
    } else if (numbering == 1) {
        for (MeasurementEdit* field : toothFields)
            field->hide();
        for (ToothEdit* mark : toothMarks) {
            mark->SetSelectedFlag(mark->GetToothIndex() == activeTooth);
            mark->setVisible(IsFirstMolar(mark->GetToothIndex()));
            mark->update();
        }
    }
    updating = false;
}

void MotionTabWidget::SelectTooth(int tooth)
{
    if (updating || !visible || !Scene())
        return;
    Geometry::Geometry* scene = Scene();
    scene->SetMode(7);
    scene->SetActiveMotion(tooth);
    PrepareMotionsType();
    UpdateFromStudy(study);
    study->NotifyViewsChanged();
}

void MotionTabWidget::EditFocusInSlot(MeasurementEdit* edit)
{
    if (edit)
        SelectTooth(edit->GetCode());
}

void MotionTabWidget::EditFocusInSlot(ToothEdit* edit)
{
    if (edit)
        SelectTooth(edit->GetToothIndex());
}

void MotionTabWidget::visibilityChangedSlot(bool shown)
{
    // Only a real change reaches the scenes (the window reports every switch to every panel).
    const bool changed = visible != shown;
    visible = shown;
    if (study && changed) {
        for (int i = 0; i < study->GetGeometryCount(); ++i)
            if (Geometry::Geometry* scene = study->GetGeometry(i)) {
                scene->ShowMotionTab(shown);
                scene->ReplaceModifiedGeometryObjects(nullptr, false);
                scene->ResetPlanes(nullptr, false);
            }
        study->NotifyActionsChanged();
    }
    if (!shown || !changed)
        return;
    if (setChooser->count() < 2)
        QMessageBox::warning(
            nullptr, tr("Warning!"),
            tr("Motions libraries are not installed. Motion will not work from this reason."));
    Geometry::Geometry* scene = Scene();
    if (!scene)
        return;
    bool any = scene->IsToothMeasuringMode();
    for (MeasurementEdit* field : toothFields) {
        Brackets::Motion* motion = scene->GetMotionByIndex(field->GetCode());
        any = any || (motion && motion->IsComplete());
    }
    if (!any)
        QMessageBox::warning(nullptr, tr("Warning!"),
                             tr("Teeth do not have a measurements. Motion will not work from this reason."));
}

void MotionTabWidget::UseMotionSetChangedSlot(int index)
{
    Geometry::Geometry* scene = Scene();
    if (updating || !scene || index < 0 || index >= static_cast<int>(libraryIds.size()))
        return;
    const AppliancePanels::SetReplacement choice = AppliancePanels::AskSetReplacement(
        this, tr("Select Motions set to:"), tr("Replace Motion on:"), tr("Motion position: "));
    if (!choice.accepted) {
        scene->Changed0();
        scene->NotifyActionsChanged();
        return;
    }
    const int library = libraryIds[static_cast<size_t>(index)];
    const int tooth = scene->GetParameters().activeMotion;
    if (choice.scope == 0) {
        // No operation sets the library of one appliance alone: the choice only resets
        // the position.
        if (choice.defaultPosition)
            if (Brackets::Motion* motion = ActiveMotion())
                motion->Reset(scene->GetToothObject(tooth));
    } else if (choice.scope == 1) {
        scene->ApplyMotionLibraryToAllTeeth(library, tooth <= 15, tooth > 15, false, nullptr);
    } else {
        scene->ApplyMotionLibraryToAllTeeth(library, true, true, choice.defaultPosition, nullptr);
    }
}

void MotionTabWidget::XAxisChangedSlot(int)
{
    if (updating)
        return;
    if (Brackets::Motion* motion = ActiveMotion())
        motion->SetXAxisShown(axisCheckBoxes[0]->isChecked());
}

void MotionTabWidget::YAxisChangedSlot(int)
{
    if (updating)
        return;
    if (Brackets::Motion* motion = ActiveMotion())
        motion->SetYAxisShown(axisCheckBoxes[1]->isChecked());
}

void MotionTabWidget::ZAxisChangedSlot(int)
{
    if (updating)
        return;
    if (Brackets::Motion* motion = ActiveMotion())
        motion->SetZAxisShown(axisCheckBoxes[2]->isChecked());
}

void MotionTabWidget::AutoRotateModelChangedSlot(int)
{
    if (updating)
        return;
    MotionTabWidgetSettings().autoRotateModelBracket = autoRotateCheckBox->isChecked();
    MotionTabWidgetSettings().Save();
}

void MotionTabWidget::DistanseFromEdgeEditChangedSlot(double value, bool record)
{
    if (updating || !Scene())
        return;
    Scene()->RepositionMotion(Scene()->GetParameters().activeMotion, value, record ? 1 : 0);
}

void MotionTabWidget::AngulationEditValueChangedSlot(double value, bool record)
{
    if (updating || !Scene())
        return;
    Scene()->SetActiveMotionAngulation(static_cast<float>(value), record);
}

void MotionTabWidget::DistanseToPreviousEditValueChangedSlot(double value, bool)
{
    if (updating || !Scene())
        return;
    // The value is the appliance's own distance to the previous appliance on the arch. The
    // bracket of the same tooth, which this panel does not show, stays where it is; like
    // the angulation, the appliance's settings make no undo entry.
    Brackets::Motion* motion = ActiveMotion();
    if (!motion)
        return;
    motion->GetSettings().SetWireValue(static_cast<float>(value));
    Scene()->Modified();
}

void MotionTabWidget::AcceptMotionButtonClickedSlot()
{
    if (Brackets::Motion* motion = ActiveMotion())
        motion->SetAccepted(!motion->GetSettings().IsAccepted());
}

void MotionTabWidget::ResetMotionButtonClickedSlot()
{
    if (Brackets::Motion* motion = ActiveMotion())
        motion->Reset(Scene()->GetToothObject(Scene()->GetParameters().activeMotion));
}

void MotionTabWidget::GenerateJigsClickedSlot() {}

QString MotionTabWidget::GetToothName(int tooth)
{
    return AppliancePanels::FdiName(tooth);
}

void MotionTabWidget::UseMotionChangedSlot(int)
{
    if (updating)
        return;
    if (Brackets::Motion* motion = ActiveMotion())
        motion->SetUse(useCheckBox->isChecked(), nullptr, true);
}

void MotionTabWidget::PrepareMotionsType()
{
    const bool previous = updating;
    updating = true;
    lengthChooser->clear();
    Brackets::Motion* motion = ActiveMotion();
    if (motion && !libraryIds.empty()) {
        const int library = motion->GetSettings().GetLibraryID();
        const int combinations[4][2] = {{1, 1}, {0, 1}, {1, 0}, {0, 0}}; // right, upper
        for (std::vector<int32_t>& list : lengths)
            list.clear();
        for (int length = 12; length <= 34; ++length)
            for (int c = 0; c < 4; ++c)
                if (Brackets::GetAvalibleMotion(library, length, 0, combinations[c][0], combinations[c][1]))
                    lengths[c].push_back(length);
        const int tooth = motion->GetToothIndex();
        const bool upper = tooth <= 15;
        const bool right = tooth <= 7 || tooth >= 24;
        const int which = upper ? (right ? 0 : 1) : (right ? 2 : 3);
        for (int length : lengths[which])
            lengthChooser->addItem(
                MotionTabWidgetLatin(Brackets::GetMotionLengthName(library, length, 0, right ? 1 : 0, upper ? 1 : 0)),
                length);
    }
    updating = previous;
}

void MotionTabWidget::ApplySelectedSetClickedSlot()
{
    Geometry::Geometry* scene = Scene();
    const int index = setChooser->currentIndex();
    if (!scene || index < 1 || index > static_cast<int>(libraryIds.size()))
        return;
    setChooser->setCurrentIndex(0);
    scene->ApplyMotionLibraryToAllTeeth(libraryIds[static_cast<size_t>(index - 1)], true, true, true,
                                        nullptr);
}

void MotionTabWidget::ApplyMotionSetChangedSlot(int)
{
    if (updating)
        return;
    UpdateFromStudy(study);
}

void MotionTabWidget::UseMotionTypeChangedSlot(int index)
{
    if (updating || !Scene() || index < 0)
        return;
    Scene()->SetActiveMotionNr(lengthChooser->itemData(index).toInt());
}

} // namespace Components
} // namespace Mivo
