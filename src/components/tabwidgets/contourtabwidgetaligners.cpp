// The set-up page's aligner steps: the movement from the initial to the final position (or
// along the positions between them) divided into aligner steps per jaw, and the required
// steps the step slider jumps through.
#include "components/tabwidgets/contourtabwidget.h"

#include <QBoxLayout>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include "arches/alignersdata.h"
#include "arches/alignersteps.h"
#include "arches/archscenepart.h"
#include "arches/historycommandalignersteps.h"
#include "geometry/geometry.h"
#include "geometry/scenenamedmatrixsets.h"
#include "geometry/scenesetupsteps.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "studies/study.h"

namespace Mivo {
namespace Components {

namespace {

// The step value that shows the final position.
constexpr int kFinalStep = 1000;

} // namespace

// Builds the create buttons and the required-steps group under them. The limits stay at the spin
// boxes' defaults until FillAlignerControls copies in the scene's values. The object names are set
// so that the widgets can be found by name.
void ContourTabWidget::BuildAlignerControls(QWidget* tab, QBoxLayout* column)
{
    auto* create = new QGridLayout();
    createAlignersButton = new QPushButton(tr("Create aligners"), tab);
    createAlignersButton->setObjectName(QStringLiteral("createAlignersButton"));
    createAlignersButton->setToolTip(tr("Aligner steps from the initial to the final position"));
    createAlignersChainButton = new QPushButton(tr("Create along positions"), tab);
    createAlignersChainButton->setObjectName(QStringLiteral("createAlignersChainButton"));
    createAlignersChainButton->setToolTip(
        tr("Aligner steps through every position between the initial and the final one"));
    create->addWidget(createAlignersButton, 0, 0);
    create->addWidget(createAlignersChainButton, 0, 1);
    column->addLayout(create);
    connect(createAlignersButton, &QPushButton::clicked, this, &ContourTabWidget::CreateAlignersClickedSlot);
    connect(createAlignersChainButton, &QPushButton::clicked, this,
            &ContourTabWidget::CreateAlignersClickedSlot2);

    // The required steps: where the movement reaches the limits, for the step slider to jump.
    auto* required = new QWidget(tab);
    required->setObjectName(QStringLiteral("requiredStepsGroup"));
    auto* requiredColumn = new QVBoxLayout(required);
    requiredColumn->setContentsMargins(0, 4, 0, 0);
    auto* limits = new QHBoxLayout();
    limits->addWidget(new QLabel(tr("Required steps"), required));
    requiredMaxDistanceSpinBox = new QDoubleSpinBox(required);
    requiredMaxDistanceSpinBox->setObjectName(QStringLiteral("requiredMaxDistanceSpinBox"));
    requiredMaxDistanceSpinBox->setRange(0.0, 10.0);
    requiredMaxDistanceSpinBox->setSingleStep(0.05);
    requiredMaxDistanceSpinBox->setSuffix(tr(" mm"));
    requiredMaxDistanceSpinBox->setToolTip(tr("Largest movement between two required steps"));
    requiredMaxRotationSpinBox = new QDoubleSpinBox(required);
    requiredMaxRotationSpinBox->setObjectName(QStringLiteral("requiredMaxRotationSpinBox"));
    requiredMaxRotationSpinBox->setRange(0.0, 45.0);
    requiredMaxRotationSpinBox->setSingleStep(0.5);
    requiredMaxRotationSpinBox->setSuffix(tr(" deg"));
    requiredMaxRotationSpinBox->setToolTip(tr("Largest rotation between two required steps"));
    for (QDoubleSpinBox* box : {requiredMaxDistanceSpinBox, requiredMaxRotationSpinBox}) {
        // A crowded page must not squash them.
        box->setMinimumHeight(box->sizeHint().height());
        limits->addWidget(box, 1);
    }
    requiredColumn->addLayout(limits);
    // valueChanged also fires when code sets the value, so the slot checks the updating flag to
    // tell a user's edit from a refill. Each change is passed on as final, since the box has no
    // separate signal for a finished edit here.
    connect(requiredMaxDistanceSpinBox, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            [this](double value) { valueRequiredMaxDistanseSpinBoxSlot(value, true); });
    connect(requiredMaxRotationSpinBox, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            [this](double value) { valueRequiredMaxRotationSpinBoxSlot(value, true); });
    auto* buttons = new QHBoxLayout();
    auto* calculate = new QPushButton(tr("Calculate steps"), required);
    calculate->setObjectName(QStringLiteral("calculateRequiredStepsButton"));
    auto* previous = new QPushButton(tr("<"), required);
    previous->setObjectName(QStringLiteral("previousRequiredStepButton"));
    previous->setToolTip(tr("Previous required step"));
    auto* next = new QPushButton(tr(">"), required);
    next->setObjectName(QStringLiteral("nextRequiredStepButton"));
    next->setToolTip(tr("Next required step"));
    buttons->addWidget(previous);
    buttons->addWidget(calculate, 1);
    buttons->addWidget(next);
    requiredColumn->addLayout(buttons);
    connect(calculate, &QPushButton::clicked, this,
            &ContourTabWidget::CalculateRequiredStepsButtonClickedSlot);
    connect(previous, &QPushButton::clicked, this, &ContourTabWidget::PreviousRequiredStepsButtonClickedSlot);
    connect(next, &QPushButton::clicked, this, &ContourTabWidget::NextRequiredStepsButtonClickedSlot);
    column->addWidget(required);
}

// Copies the scene's limits into the two spin boxes. Without a scene, or while the boxes do not
// exist, nothing happens.
void ContourTabWidget::FillAlignerControls(Geometry::Geometry* scene)
{
    if (!scene || !requiredMaxDistanceSpinBox)
        return;
    // The old flag is put back at the end instead of being set to false, so a caller that is
    // itself in the middle of an update keeps its guard after this call.
    const bool wasUpdating = updating;
    updating = true;
    // The box rounds to its default two decimals and clamps to its range: a stored 0.254 shows as
    // 0.25. With updating set, the rounded value is not written back to the scene.
    requiredMaxDistanceSpinBox->setValue(scene->SetupSteps().GetMaxStepDeviation());
    requiredMaxRotationSpinBox->setValue(scene->SetupSteps().GetMaxStepRotation());
    updating = wasUpdating;
}

// Reads the radio buttons into jaws and tells whether one of the three was checked. With none
// checked the result is false but jaws is still set to both, so a caller may ignore the result and
// use the value.
bool ContourTabWidget::AlignerJawChoice(int* jaws) const
{
    *jaws = Arches::AlignersBothJaws;
    if (alignersBothJawsButton->isChecked())
        return true;
    if (alignersUpperJawButton->isChecked()) {
        *jaws = Arches::AlignersUpperJaw;
        return true;
    }
    if (alignersLowerJawButton->isChecked()) {
        *jaws = Arches::AlignersLowerJaw;
        return true;
    }
    return false;
}

// Clears what the previous creation left and puts the scene at its initial position. It changes
// the scene, so callers construct the history record before calling it.
void ContourTabWidget::PrepareAlignerSteps(Geometry::Geometry* scene, int* jaws)
{
    // The names of the jaws being created go; with no choice both jaws are made and the
    // names are kept.
    if (AlignerJawChoice(jaws)) {
        // Each test excludes the opposite jaw, so a choice of both passes the two tests and clears
        // both lists, while the upper jaw alone clears upperPositions and keeps lowerPositions.
        if (*jaws != Arches::AlignersLowerJaw)
            Arches::PartOf(scene).alignersData.upperPositions.clear();
        if (*jaws != Arches::AlignersUpperJaw)
            Arches::PartOf(scene).alignersData.lowerPositions.clear();
    }
    // Position 0 is the starting point of the steps made next. The slots move the scene on to
    // kFinalStep once the steps exist.
    scene->NamedMatrixSets().SetInitialNamedMatrix(0, false);
    emit claerAligners();
}

// Checks that there is any movement to divide before the slots allocate a history set, so a
// refusal leaves nothing to free or undo. alongChain selects whether the positions in between
// count as well.
bool ContourTabWidget::StartAlignerSteps(Geometry::Geometry* scene, bool alongChain)
{
    int chosen = Arches::AlignersBothJaws;
    // The result is ignored on purpose: with no button checked, chosen holds both jaws and the
    // check covers both.
    AlignerJawChoice(&chosen);
    if (Arches::HasAlignerMovement(*scene, chosen, alongChain))
        return true;
    QMessageBox::information(this, tr("Create aligners"),
                             tr("No tooth moves between the initial and the final position: there are "
                                "no aligner steps to create. Choose the final position of the set-up first."));
    return false;
}

// Takes over the set: it goes to the history manager or is deleted here. The record was added to
// that set, so it has to be asked before either happens, and callers must not touch set or record
// afterwards.
void ContourTabWidget::FinishAlignerSteps(History::HistorySet* set, History::Arches::HistoryCommandAlignerSteps* record)
{
    // The whole creation is one undo step; nothing is recorded when it changed nothing.
    if (record->Differs())
        History::HistoryManager::Instance().AddSet(set);
    else
        delete set;
    // Runs in both cases, because the scene's position was changed and the aligners were cleared
    // on the way even if the record shows no difference.
    Announce();
}

// Divides the direct way from the initial to the final position. The order matters: check for
// movement, construct the record on the untouched scene, prepare, create, show the final position,
// and then compare and record.
void ContourTabWidget::CreateAlignersClickedSlot()
{
    Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr;
    if (!scene || !StartAlignerSteps(scene, false))
        return;
    auto* set = new History::HistorySet();
    auto* record = new History::Arches::HistoryCommandAlignerSteps(set, scene);
    set->Add(record);
    // Asked again by PrepareAlignerSteps, which writes the choice here; the initial value merely
    // gives the variable a defined state.
    int jaws = Arches::AlignersBothJaws;
    PrepareAlignerSteps(scene, &jaws);
    Arches::CreateAlignerSteps(*scene, jaws, float(alignerMaxDistanceSpinBox->value()),
                               float(alignerMaxRotationSpinBox->value()));
    // Leaves the user looking at the final position. It comes before FinishAlignerSteps so that
    // the record is compared with the scene in its finished state.
    scene->NamedMatrixSets().SetInitialNamedMatrix(kFinalStep, false);
    FinishAlignerSteps(set, record);
}

// The same sequence as CreateAlignersClickedSlot, but the movement passes through the positions
// between the initial and the final one, and the movement check looks along that chain too.
void ContourTabWidget::CreateAlignersClickedSlot2()
{
    Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr;
    if (!scene || !StartAlignerSteps(scene, true))
        return;
    auto* set = new History::HistorySet();
    auto* record = new History::Arches::HistoryCommandAlignerSteps(set, scene);
    set->Add(record);
    int jaws = Arches::AlignersBothJaws;
    PrepareAlignerSteps(scene, &jaws);
    // The set is handed in as well, so whatever this call adds to it belongs to the same undo step
    // as the record.
    Arches::CreateAlignerStepsAlongChain(*scene, jaws, float(alignerMaxDistanceSpinBox->value()),
                                         float(alignerMaxRotationSpinBox->value()), set);
    scene->NamedMatrixSets().SetInitialNamedMatrix(kFinalStep, false);
    FinishAlignerSteps(set, record);
}

// Works on the set-up scene, whereas the two create slots take the study's active geometry.
// Without a study SetupScene is not asked and the click does nothing.
void ContourTabWidget::CalculateRequiredStepsButtonClickedSlot()
{
    if (Geometry::Geometry* scene = study ? SetupScene() : nullptr)
        Arches::PartOf(scene).CalculateSetupSteps();
}

void ContourTabWidget::NextRequiredStepsButtonClickedSlot()
{
    if (Geometry::Geometry* scene = study ? SetupScene() : nullptr)
        Arches::PartOf(scene).NextRequiredStep();
}

void ContourTabWidget::PreviousRequiredStepsButtonClickedSlot()
{
    if (Geometry::Geometry* scene = study ? SetupScene() : nullptr)
        Arches::PreviousRequiredStep(*scene);
}

// Does nothing while FillAlignerControls is writing the boxes; otherwise loading a scene's limit
// would store the rounded display value back as if the user had typed it.
void ContourTabWidget::valueRequiredMaxDistanseSpinBoxSlot(double value, bool final)
{
    if (updating || !study)
        return;
    if (Geometry::Geometry* scene = SetupScene())
        scene->SetupSteps().SetMaxStepDeviation(float(value), final);
}

void ContourTabWidget::valueRequiredMaxRotationSpinBoxSlot(double value, bool final)
{
    if (updating || !study)
        return;
    // The box works in double and the scene in float, hence the cast; final is passed through
    // unchanged.
    if (Geometry::Geometry* scene = SetupScene())
        scene->SetupSteps().SetMaxStepRotation(float(value), final);
}

} // namespace Components
} // namespace Mivo
