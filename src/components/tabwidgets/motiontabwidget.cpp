/*
 * Shows the motion appliance of the scene's active tooth and writes edits back to it, looking the
 * appliance up again in each handler instead of holding it. Picking a tooth runs SelectTooth,
 * which makes it active, rebuilds the length list and then refills the controls through
 * UpdateFromStudy; the refill searches that list, so the order matters. User changes travel the
 * other way, from a control's signal through a slot to the appliance or the scene. Refilling fires
 * the same signals, which is why the updating flag marks values set by the program.
 */
#include "components/tabwidgets/motiontabwidget.h"

#include "applicationsettings/applicationsettings.h"
#include "brackets/bracketscenepart.h"
#include "brackets/motion.h"
#include "brackets/motioncatalog.h"
#include "components/measurements/measurementedit.h"
#include "components/setup/toothedit.h"
#include "components/tabwidgets/appliancepanels.h"
#include "components/widgets/doublespinbox.h"
#include "geometry/geometry.h"
#include "geometry/scenearticulator.h"
#include "geometry/scenepanels.h"
#include "studies/study.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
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
    // Decodes with the system's local 8-bit encoding; a null pointer becomes an empty string, so
    // catalogue texts can be passed in untested.
    return text ? QString::fromLocal8Bit(text) : QString();
}

// Only the first molars carry motion appliances.
bool IsFirstMolar(int tooth)
{
    // Teeth are counted from 0 in blocks of eight, and these are the same place in each block: 5,
    // 8 + 5, 16 + 5 and 24 + 5.
    return tooth == 5 || tooth == 13 || tooth == 21 || tooth == 29;
}

} // namespace

MotionTabWidget::MotionTabWidget(QWidget* parent) : ApplianceTabWidget(parent)
{
    setObjectName(QStringLiteral("MotionTabWidget"));
    const int count = Brackets::GetNumberOfMotionLibrary();
    // Library ids are simply 0 to count - 1, so an id is also its position in libraryIds.
    for (int k = 0; k < count; ++k)
        libraryIds.push_back(k);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(LayoutMargins());
    layout->setSpacing(LayoutSpacing());

    auto* setGroup = new QGroupBox(tr("Motion set"), this);
    auto* setLayout = new QGridLayout(setGroup);
    setChooser = new QComboBox(setGroup);
    // This placeholder takes row 0 and carries no data, which shifts the sets down by one. Id 2 is
    // labelled "Motion set 3" and sits in row 3 here, but in row 2 of libraryChooser, which has no
    // placeholder.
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
    BuildTeethGrid(teethGroup, tr("Tooth %1"), QStringLiteral("MotionToothField"), 0, 40);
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
    distanceFromEdgeEdit->setSuffix(tr(" mm"));
    grid->addWidget(new QLabel(tr("Distance from edge:"), motionGroup), row, 0);
    grid->addWidget(distanceFromEdgeEdit, row++, 1);
    angulationEdit = new DoubleSpinBox(motionGroup);
    angulationEdit->setRange(-90.0, 90.0);
    angulationEdit->setDecimals(1);
    angulationEdit->setSuffix(tr(" deg"));
    grid->addWidget(new QLabel(tr("Angulation:"), motionGroup), row, 0);
    grid->addWidget(angulationEdit, row++, 1);
    distanceToPreviousEdit = new DoubleSpinBox(motionGroup);
    distanceToPreviousEdit->setRange(0.0, 20.0);
    distanceToPreviousEdit->setSingleStep(0.1);
    distanceToPreviousEdit->setSuffix(tr(" mm"));
    grid->addWidget(new QLabel(tr("Bracket distance to edge:"), motionGroup), row, 0);
    grid->addWidget(distanceToPreviousEdit, row++, 1);
    // The order X, Y, Z fixes the meaning of axisCheckBoxes[0] to [2], on which the three axis
    // slots and UpdateFromStudy rely.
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

    // Signals are connected only after the choosers are filled. Adding the first item to an empty
    // combo box moves its index from -1 to 0, which would otherwise run the slots during
    // construction. qOverload is needed because EditFocusInSlot exists for two argument types.
    for (MeasurementEdit* field : toothFields)
        connect(field, &MeasurementEdit::FocusIn, this,
                qOverload<MeasurementEdit*>(&MotionTabWidget::EditFocusInSlot));
    for (ToothEdit* mark : toothMarks)
        connect(mark, &ToothEdit::FocusIn, this, qOverload<ToothEdit*>(&MotionTabWidget::EditFocusInSlot));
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
    // The overload with the extra bool is chosen so that the slot learns whether the change is to
    // be recorded.
    connect(distanceFromEdgeEdit, qOverload<double, bool>(&DoubleSpinBox::valueChanged), this,
            &MotionTabWidget::DistanseFromEdgeEditChangedSlot);
    connect(angulationEdit, qOverload<double, bool>(&DoubleSpinBox::valueChanged), this,
            &MotionTabWidget::AngulationEditValueChangedSlot);
    connect(distanceToPreviousEdit, qOverload<double, bool>(&DoubleSpinBox::valueChanged), this,
            &MotionTabWidget::DistanseToPreviousEditValueChangedSlot);
    connect(acceptButton, &QPushButton::clicked, this, &MotionTabWidget::AcceptMotionButtonClickedSlot);
    connect(resetButton, &QPushButton::clicked, this, &MotionTabWidget::ResetMotionButtonClickedSlot);

    // Starting without a study takes the same path as losing one later, so the controls begin
    // disabled.
    UpdateFromStudy(nullptr);
}

bool MotionTabWidget::HasMotionLibraries()
{
    return Brackets::GetNumberOfMotionLibrary() > 0;
}

int MotionTabWidget::ActiveToothOf(const Geometry::Geometry& scene) const
{
    return scene.GetParameters().activeMotion;
}

// Returns null without a scene, and the lookup itself may find nothing, so callers test the
// result. A non-null result also proves that there is a scene.
Brackets::Motion* MotionTabWidget::ActiveMotion() const
{
    Geometry::Geometry* scene = Scene();
    return scene ? Brackets::PartOf(scene).GetMotionByIndex(ActiveToothOf(*scene)) : nullptr;
}

void MotionTabWidget::SetTabActive(bool value)
{
    // Set before the visibility change so that code reached from there already sees the new value.
    active = value;
    visibilityChangedSlot(value);
}

void MotionTabWidget::UpdateFromStudy(Studies::Study* value)
{
    study = value;
    Geometry::Geometry* scene = Scene();
    // These controls need an appliance on the active tooth. useCheckBox is left out because it has
    // to stay available for an appliance that is switched off; otherwise it could not be switched
    // on again.
    QWidget* const perMotion[] = {libraryChooser,         lengthChooser,     angulationEdit,
                                  distanceFromEdgeEdit,   axisCheckBoxes[0], axisCheckBoxes[1],
                                  axisCheckBoxes[2],      acceptButton,      resetButton,
                                  distanceToPreviousEdit, catalogueBox};
    // Writing to the controls below emits their change signals. With the flag up, slots such as
    // DistanseToPreviousEditValueChangedSlot return early instead of storing the displayed value
    // as an edit.
    updating = true;
    // A count below 2 means that setChooser holds nothing but its placeholder, so no library is
    // installed and the panel is disabled just as it is without a scene.
    if (!scene || setChooser->count() < 2) {
        DisableTeeth();
        for (QWidget* widget : perMotion)
            widget->setEnabled(false);
        for (QWidget* widget :
             std::initializer_list<QWidget*>{setChooser, applySetButton, autoRotateCheckBox, useCheckBox})
            widget->setEnabled(false);
    } else {
        bool activeShown = false;
        const int activeTooth = ActiveToothOf(*scene);
        // The set is applied before any appliance exists, so its controls do not wait for
        // a complete appliance.
        setChooser->setEnabled(true);
        applySetButton->setEnabled(true);
        // The test handed to ShowTeeth has a side effect: a tooth with a complete appliance also
        // enables the auto rotate box. The result tells whether the active tooth was found among
        // the teeth shown.
        const bool activeFound = ShowTeeth(activeTooth, [&](int tooth) {
            Brackets::Motion* motion = Brackets::PartOf(scene).GetMotionByIndex(tooth);
            const bool enabled = motion && motion->IsComplete();
            if (enabled)
                autoRotateCheckBox->setEnabled(true);
            return enabled;
        });
        if (Brackets::Motion* motion = Brackets::PartOf(scene).GetMotionByIndex(activeTooth);
            motion && activeFound) {
            angulationEdit->SetValue(motion->GetSettings().GetAngulation());
            useCheckBox->setChecked(motion->IsUsed());
            activeShown = true;
        }
        autoRotateCheckBox->setChecked(MotionTabWidgetSettings().autoRotateModelBracket);
        if (Brackets::Motion* motion = ActiveMotion()) {
            const bool used = motion->IsUsed();
            const bool accepted = motion->GetSettings().IsAccepted();
            // The label names what the next click does, matching the toggle in
            // AcceptMotionButtonClickedSlot.
            acceptButton->setText(accepted ? tr("Unaccept") : tr("Accept"));
            // Finds the row by the length stored as item data. If the list does not hold that
            // length, findData gives -1 and the selection stays as it is.
            const int item = lengthChooser->findData(motion->GetSettings().GetBracketNr());
            if (item >= 0)
                lengthChooser->setCurrentIndex(item);
            // An accepted appliance is locked against editing, and so is an unused one. Accept and
            // Reset depend on used alone: with used and accepted both true the edit fields are
            // off, but the user can still click Unaccept.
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
            distanceToPreviousEdit->SetValue(
                std::max(0.0, static_cast<double>(motion->GetSettings().GetWireValue())));
            // An unknown library id gives -1 and falls back to the first row, so the chooser is
            // not left blank.
            const int library = libraryChooser->findData(motion->GetSettings().GetLibraryID());
            libraryChooser->setCurrentIndex(library < 0 ? 0 : library);
            axisCheckBoxes[0]->setChecked(motion->GetXAxis());
            axisCheckBoxes[1]->setChecked(motion->GetYAxis());
            axisCheckBoxes[2]->setChecked(motion->GetZAxis());
            catalogueBox->setPlainText(MotionTabWidgetLatin(motion->GetCatalogNr()) + QLatin1Char('\n') +
                                       MotionTabWidgetLatin(motion->GetCatalogInfo()));
        } else {
            // The active tooth has no appliance, so there is nothing for these controls to display
            // or edit.
            for (QWidget* widget : perMotion)
                widget->setEnabled(false);
        }
        // Follows the lookup above: the box is offered only if the active tooth was shown and has
        // an appliance.
        useCheckBox->setEnabled(activeShown);
    }

    // Only the first molars are offered.
    ShowNumbering(IsFirstMolar);
    // Cleared rather than restored to an earlier value, so this function must not be called from
    // inside another section that holds the flag.
    updating = false;
}

void MotionTabWidget::SelectTooth(int tooth)
{
    // Focus can also move while the controls are being refilled or the panel is hidden, and
    // neither may change the active tooth.
    if (updating || !visible || !Scene())
        return;
    Geometry::Geometry* scene = Scene();
    scene->SetMode(7);
    // The active tooth must be set first, because PrepareMotionsType builds the lengths for
    // whichever appliance is active. UpdateFromStudy follows it, since it selects the appliance's
    // length in the rebuilt list. The views are notified last, once scene and panel agree.
    scene->Articulator().SetActiveMotion(tooth);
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
    const bool changed =
        ChangeVisibility(shown, [shown](Geometry::Geometry& scene) { scene.Panels().ShowMotionTab(shown); });
    // The warnings belong to the moment the panel appears. Hiding it, or a repeated call that
    // changes nothing, ends here.
    if (!shown || !changed)
        return;
    WarnIfUnusable(tr("Warning!"),
                   tr("Motions libraries are not installed. Motion will not work from this reason."),
                   tr("Teeth do not have a measurements. Motion will not work from this reason."),
                   [](Geometry::Geometry& scene, int tooth) {
                       Brackets::Motion* motion = Brackets::PartOf(scene).GetMotionByIndex(tooth);
                       // Uses the same condition as UpdateFromStudy, so a tooth counts as usable
                       // here exactly when its appliance is complete.
                       return motion && motion->IsComplete();
                   });
}

void MotionTabWidget::UseMotionSetChangedSlot(int index)
{
    // Passes on two actions, one for a single tooth and one for the teeth of the chosen arches.
    // The index can stand for the library because rows and ids coincide in libraryChooser.
    ReplaceSet(
        index, tr("Select Motions set to:"), tr("Replace Motion on:"), tr("Motion position: "),
        [this](Geometry::Geometry& scene, int, int tooth, bool defaultPosition) {
            // No operation sets the library of one appliance alone: the choice only resets
            // the position.
            if (defaultPosition)
                if (Brackets::Motion* motion = ActiveMotion())
                    motion->Reset(scene.GetToothObject(tooth));
        },
        [](Geometry::Geometry& scene, int library, bool upper, bool lower, bool defaultPosition) {
            Brackets::PartOf(scene).ApplyMotionLibraryToAllTeeth(library, upper, lower, defaultPosition,
                                                                 nullptr);
        });
}

void MotionTabWidget::XAxisChangedSlot(int)
{
    // The state is read from the box when the edit runs, so the signal's own argument is not
    // needed. The Y and Z slots work the same way with boxes 1 and 2.
    EditAppliance(ActiveMotion(),
                  [this](Brackets::Motion& motion) { motion.SetXAxisShown(axisCheckBoxes[0]->isChecked()); });
}

void MotionTabWidget::YAxisChangedSlot(int)
{
    EditAppliance(ActiveMotion(),
                  [this](Brackets::Motion& motion) { motion.SetYAxisShown(axisCheckBoxes[1]->isChecked()); });
}

void MotionTabWidget::ZAxisChangedSlot(int)
{
    EditAppliance(ActiveMotion(),
                  [this](Brackets::Motion& motion) { motion.SetZAxisShown(axisCheckBoxes[2]->isChecked()); });
}

void MotionTabWidget::AutoRotateModelChangedSlot(int)
{
    StoreAutoRotate();
}

void MotionTabWidget::DistanseFromEdgeEditChangedSlot(double value, bool record)
{
    EditScene([&](Geometry::Geometry& scene) {
        // The tooth is read from the scene at the moment of the edit, so the distance goes to the
        // tooth active now. The record flag is handed on as 1 or 0.
        Brackets::PartOf(scene).RepositionMotion(ActiveToothOf(scene), value, record ? 1 : 0);
    });
}

void MotionTabWidget::AngulationEditValueChangedSlot(double value, bool record)
{
    EditScene([&](Geometry::Geometry& scene) {
        Brackets::PartOf(scene).SetActiveMotionAngulation(static_cast<float>(value), record);
    });
}

void MotionTabWidget::DistanseToPreviousEditValueChangedSlot(double value, bool)
{
    // This slot does not go through EditScene, so it makes these checks itself. Without the
    // updating test, displaying an unset distance of -1 as 0.0 could store 0 and lose the mark
    // that none was given.
    if (updating || !Scene())
        return;
    // The value is the appliance's own distance to the previous appliance on the arch. The
    // bracket of the same tooth, which this panel does not show, stays where it is; like
    // the angulation, the appliance's settings make no undo entry.
    Brackets::Motion* motion = ActiveMotion();
    if (!motion)
        return;
    motion->GetSettings().SetWireValue(static_cast<float>(value));
    // SetWireValue is called on the settings object alone, so the scene is told about the change
    // separately.
    Scene()->Modified();
}

void MotionTabWidget::AcceptMotionButtonClickedSlot()
{
    // One button serves both directions: the present state is read from the settings and its
    // opposite is set.
    if (Brackets::Motion* motion = ActiveMotion())
        motion->SetAccepted(!motion->GetSettings().IsAccepted());
}

void MotionTabWidget::ResetMotionButtonClickedSlot()
{
    // Scene() needs no test of its own, because ActiveMotion returns null when there is no scene.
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
    EditAppliance(ActiveMotion(), [this](Brackets::Motion& motion) {
        motion.SetUse(useCheckBox->isChecked(), nullptr, true);
    });
}

void MotionTabWidget::PrepareMotionsType()
{
    // The earlier value is put back at the end, so a call made during another refill does not end
    // that refill's protection.
    const bool previous = updating;
    updating = true;
    // Clearing emits index -1, which UseMotionTypeChangedSlot drops, but the first item added
    // later emits index 0. With updating set, that automatic selection is marked as no choice of
    // the user's.
    lengthChooser->clear();
    Brackets::Motion* motion = ActiveMotion();
    // Without an appliance or a library the chooser simply stays empty.
    if (motion && !libraryIds.empty()) {
        const int library = motion->GetSettings().GetLibraryID();
        // The row order must match the index computed in which, and the order of lengths: upper
        // right, upper left, lower right, lower left.
        const int combinations[4][2] = {{1, 1}, {0, 1}, {1, 0}, {0, 0}}; // right, upper
        for (std::vector<int32_t>& list : lengths)
            list.clear();
        // Tries the 23 lengths from 12 to 34, both included, for each of the four quadrants. The
        // outer loop runs over the length, so each list comes out in ascending order.
        for (int length = 12; length <= 34; ++length)
            for (int c = 0; c < 4; ++c)
                if (Brackets::GetAvalibleMotion(library, length, 0, combinations[c][0], combinations[c][1]))
                    lengths[c].push_back(length);
        const int tooth = motion->GetToothIndex();
        // Teeth 0 to 15 are upper, and 0 to 7 and 24 to 31 are right. Tooth 5 gives list 0 and
        // tooth 13 list 1; tooth 29 is lower right and gives list 2, tooth 21 is lower left and
        // gives list 3.
        const bool upper = tooth <= 15;
        const bool right = tooth <= 7 || tooth >= 24;
        const int which = upper ? (right ? 0 : 1) : (right ? 2 : 3);
        for (int length : lengths[which])
            lengthChooser->addItem(MotionTabWidgetLatin(Brackets::GetMotionLengthName(
                                       library, length, 0, right ? 1 : 0, upper ? 1 : 0)),
                                   length);
    }
    updating = previous;
}

void MotionTabWidget::ApplySelectedSetClickedSlot()
{
    Geometry::Geometry* scene = Scene();
    const int index = setChooser->currentIndex();
    // Row 0 is the placeholder and selects nothing. The upper bound keeps index - 1 inside
    // libraryIds.
    if (!scene || index < 1 || index > static_cast<int>(libraryIds.size()))
        return;
    // The chooser returns to its placeholder, so the next application needs a fresh choice. The
    // row was saved beforehand, and the change also triggers ApplyMotionSetChangedSlot.
    setChooser->setCurrentIndex(0);
    // Row 3 becomes position 2 and so library id 2. The three true values select the upper teeth,
    // the lower teeth and the default position.
    Brackets::PartOf(scene).ApplyMotionLibraryToAllTeeth(libraryIds[static_cast<size_t>(index - 1)], true,
                                                         true, true, nullptr);
}

void MotionTabWidget::ApplyMotionSetChangedSlot(int)
{
    if (updating)
        return;
    // Choosing a set only refreshes the panel. Appliances are not replaced until the Apply button
    // is clicked.
    UpdateFromStudy(study);
}

void MotionTabWidget::UseMotionTypeChangedSlot(int index)
{
    // The index is -1 when the list has been cleared, and there is then no length to read.
    if (index < 0)
        return;
    EditScene([&](Geometry::Geometry& scene) {
        // Passes the length stored with the row, not the row number, since the rows depend on
        // which lengths the library offers for this quadrant.
        Brackets::PartOf(scene).SetActiveMotionNr(lengthChooser->itemData(index).toInt());
    });
}

} // namespace Components
} // namespace Mivo
