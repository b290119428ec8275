/*
 * Builds a panel for orienting the active scene and turns its clicks into calls on that scene or
 * into one signal. SetStudy is the only place that derives the buttons' enabled states, from the
 * scene's tool mode and its count of picked points. The click slots look the scene up through the
 * stored study each time and do not touch the buttons, so SetStudy has to be called again after
 * the scene's state changes. The three head position buttons bypass the scene and emit an angle in
 * degrees for a receiver outside the panel.
 */
#include "components/tabwidgets/orientationtabwidget.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaMethod>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "geometry/geometry.h"
#include "geometry/geometryparameters.h"
#include "geometry/sceneorientation.h"
#include "studies/study.h"

namespace Mivo {
namespace Components {

namespace {
// The scene's tool mode while Frankfurt points are picked.
constexpr int kFrankfurtPicking = 2;

// Makes one instruction page for the method stack. Word wrap lets the text fit a narrow panel,
// while the line breaks in the text still separate the numbered steps. The parent owns the label.
QLabel* OrientationTabWidgetPageText(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}
} // namespace

// Creates the widgets first, connects them second and calls SetStudy last, because SetStudy
// dereferences the group box and all six buttons. Every widget ends up owned by this panel through
// its Qt parent.
OrientationTabWidget::OrientationTabWidget(QWidget* parent) : TabVisibility(parent)
{
    setObjectName(QStringLiteral("OrientationTabWidget"));
    setWindowTitle(tr("Orientation"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(LayoutMargins());
    layout->setSpacing(LayoutSpacing());

    auto* frankfurt = new QGroupBox(tr("Frankfort plane"), this);
    auto* frankfurtLayout = new QVBoxLayout(frankfurt);
    auto* methodRow = new QHBoxLayout();
    methodRow->addWidget(new QLabel(tr("Frankfort plane:"), frankfurt));
    methodBox = new QComboBox(frankfurt);
    // Index 0 is always the first method: the pair is the second and third point.
    methodBox->addItem(tr("Two Porion points"));
    methodBox->addItem(tr("Two Orbitale points"));
    methodRow->addWidget(methodBox, 1);
    frankfurtLayout->addLayout(methodRow);

    // The pages are added in the same order as the items of methodBox, since the box's index is
    // used directly as the page index. A new method needs an item and a page at the same position,
    // and its own branch in the Done slot.
    methodPages = new QStackedWidget(frankfurt);
    methodPages->addWidget(OrientationTabWidgetPageText(tr("Pick in this order:\n1. Orbitale\n2. Right Porion\n3. Left Porion\n"
                                       "4. A point on the midline"),
                                    methodPages));
    methodPages->addWidget(OrientationTabWidgetPageText(tr("Pick in this order:\n1. Right Orbitale\n2. Porion\n3. Left Orbitale\n"
                                       "4. A point on the midline"),
                                    methodPages));
    frankfurtLayout->addWidget(methodPages);

    pickButton = new QPushButton(tr("Pick orientation points"), frankfurt);
    frankfurtLayout->addWidget(pickButton);
    auto* confirmRow = new QHBoxLayout();
    cancelButton = new QPushButton(tr("Cancel"), frankfurt);
    doneButton = new QPushButton(tr("Done"), frankfurt);
    confirmRow->addWidget(cancelButton);
    confirmRow->addWidget(doneButton);
    frankfurtLayout->addLayout(confirmRow);
    layout->addWidget(frankfurt);

    naturalHeadBox = new QGroupBox(tr("Natural head position from current view"), this);
    auto* headLayout = new QHBoxLayout(naturalHeadBox);
    leftButton = new QPushButton(tr("Left"), naturalHeadBox);
    frontButton = new QPushButton(tr("Front"), naturalHeadBox);
    rightButton = new QPushButton(tr("Right"), naturalHeadBox);
    headLayout->addWidget(leftButton);
    headLayout->addWidget(frontButton);
    headLayout->addWidget(rightButton);
    layout->addWidget(naturalHeadBox);
    layout->addStretch(1);

    connect(pickButton, &QPushButton::clicked, this,
            &OrientationTabWidget::PickFrankfurtPointsButtonClickedSlot);
    connect(doneButton, &QPushButton::clicked, this,
            &OrientationTabWidget::DonePickFrankfurtPointsButtonClickedSlot);
    connect(cancelButton, &QPushButton::clicked, this,
            &OrientationTabWidget::CancelPickFrankfurtPointsButtonClickedSlot);
    // Connected only after the box is filled and the pages exist. Adding the first item moves the
    // current index from -1 to 0 and emits this signal, which would reach the slot while
    // methodPages is still null.
    connect(methodBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &OrientationTabWidget::FrankfortMethodIndexChangedSlot);
    connect(frontButton, &QPushButton::clicked, this,
            &OrientationTabWidget::SetNaturalHeadPositioningFromFront);
    connect(leftButton, &QPushButton::clicked, this,
            &OrientationTabWidget::SetNaturalHeadPositioningFromLeft);
    connect(rightButton, &QPushButton::clicked, this,
            &OrientationTabWidget::SetNaturalHeadPositioningFromRight);
    // Gives the buttons their starting state: with no study all six are disabled. The head
    // position group is hidden here as well, because nothing can be connected to the panel's
    // signal before its constructor has returned.
    SetStudy(nullptr);
}

// Also decides whether the head position group is shown. The connection is tested only during this
// call, so a receiver connected later makes the group appear at the next SetStudy.
void OrientationTabWidget::SetStudy(Studies::Study* value)
{
    study = value;
    // The natural-head request is only worth offering while something receives it.
    naturalHeadBox->setVisible(isSignalConnected(
        QMetaMethod::fromSignal(&OrientationTabWidget::SetNaturalHeadPositioningFromCurrentView)));
    // A null study and a study without an active scene are treated alike: every button is disabled
    // and nothing is read from the scene.
    Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr;
    if (!scene) {
        for (QPushButton* button :
             {pickButton, cancelButton, doneButton, frontButton, leftButton, rightButton})
            button->setEnabled(false);
        return;
    }
    // Pick and Cancel exclude each other. With the tool mode at 2 and three points picked, only
    // Cancel is enabled of the three picking buttons; a fourth point enables Done as well, and a
    // fifth would disable it again. In any other mode only Pick is enabled.
    const bool picking = scene->GetToolMode() == kFrankfurtPicking;
    doneButton->setEnabled(picking && scene->GetParameters().pickedPoints.size() == 4);
    cancelButton->setEnabled(picking);
    pickButton->setEnabled(!picking);
    for (QPushButton* button : {frontButton, leftButton, rightButton})
        button->setEnabled(true);
}

void OrientationTabWidget::PickFrankfurtPointsButtonClickedSlot()
{
    // The study or its active scene may be missing; the condition is then null and the click has
    // no effect.
    if (Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr)
        scene->ClearPickedPoints();
}

// Applies the method currently chosen in the box, so changing the method after picking changes how
// the same points are read. The four-point condition is not tested here; it is kept by the enabled
// state that SetStudy gives the Done button.
void OrientationTabWidget::DonePickFrankfurtPointsButtonClickedSlot()
{
    Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr;
    if (!scene)
        return;
    if (methodBox->currentIndex() == 0)
        scene->Orientation().OrientByFrankfurtPlaneFirstMethod();
    else
        scene->Orientation().OrientByFrankfurtPlaneSecondMethod();
}

void OrientationTabWidget::CancelPickFrankfurtPointsButtonClickedSlot()
{
    if (Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr)
        scene->Orientation().CancelPickingFrankfurtPoints();
}

// Only the instruction text changes; points already picked in the scene stay as they are.
void OrientationTabWidget::FrankfortMethodIndexChangedSlot(int index)
{
    methodPages->setCurrentIndex(index);
}

void OrientationTabWidget::visibilityChangedSlot(bool visible)
{
    active = visible;
}

void OrientationTabWidget::SetNaturalHeadPositioningFromFront()
{
    emit SetNaturalHeadPositioningFromCurrentView(0.0f);
}

// The three head position slots differ only in the angle they send: 0 for front, 90 for left and
// -90 for right. Left and right must keep opposite signs.
void OrientationTabWidget::SetNaturalHeadPositioningFromLeft()
{
    emit SetNaturalHeadPositioningFromCurrentView(90.0f);
}

void OrientationTabWidget::SetNaturalHeadPositioningFromRight()
{
    emit SetNaturalHeadPositioningFromCurrentView(-90.0f);
}

} // namespace Components
} // namespace Mivo
