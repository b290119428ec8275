/*
 * Animates one articulator value of the active scene, one timer tick per step. Play remembers the
 * current value and rotation mode, locks the options and starts the timer; each tick applies the
 * current value and then works out the next. Stop, pressed by the user or called from within a
 * tick, unlocks the options and restores what Play remembered. The scene is fetched from the study
 * again in each operation, and without one nothing is applied.
 */
#include "components/setup/articulatoranimationwidget.h"

#include "geometry/geometry.h"
#include "geometry/scenearticulator.h"
#include "geometry/scenejobs.h"
#include "studies/study.h"
#include "zebris/zebris.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

namespace Mivo {
namespace Components {

// Builds the controls and ends by calling TypeChanged, since the initial selection was made before
// the signal was connected.
ArticulatorAnimationWidget::ArticulatorAnimationWidget(QWidget* parent, Studies::Study* study_)
    : QDialog(parent), study(study_)
{
    setWindowModality(Qt::WindowModal);
    setWindowTitle(tr("Virtual articulator animation"));
    setFixedSize(300, 230);

    type = new QComboBox(this);
    type->setObjectName(QStringLiteral("AnimationTypeBox"));
    // The order must match the Type enum, because the box's index is compared with those values.
    // The first addItem already changes the current index, so the items go in before the connect;
    // TypeChanged would otherwise use the unit labels before they exist.
    type->addItem(QIcon(), tr("Protrusion"));
    type->addItem(QIcon(), tr("Rotation around condyles"));
    type->addItem(QIcon(), tr("Rotation around right condyle"));
    type->addItem(QIcon(), tr("Rotation around left condyle"));
    type->addItem(QIcon(), tr("Articulator examine"));
    connect(type, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &ArticulatorAnimationWidget::TypeChanged);

    minimum = new QDoubleSpinBox(this);
    maximum = new QDoubleSpinBox(this);
    for (QDoubleSpinBox* box : {minimum, maximum})
        box->setRange(-20.0, 20.0);
    minimum->setValue(0.0);
    maximum->setValue(20.0);
    interval = new QSpinBox(this);
    // The range has to come first: a spin box stops at 99 by default and would cut the 100 down.
    interval->setRange(0, 1000);
    interval->setValue(100);
    // Narrow boxes leave the labels their full text in the small window.
    for (QAbstractSpinBox* box : std::initializer_list<QAbstractSpinBox*>{minimum, maximum, interval})
        box->setFixedWidth(80);
    pingPong = new QCheckBox(tr("Ping - pong"), this);
    pingPong->setChecked(true);
    loop = new QCheckBox(tr("Loop"), this);
    loop->setChecked(true);
    occlusion = new QCheckBox(tr("Calculate oclusion"), this);
    occlusion->setChecked(false);
    minimumUnit = new QLabel(this);
    maximumUnit = new QLabel(this);
    timer = new QTimer(this);
    play = new QPushButton(tr("Play"), this);
    stop = new QPushButton(tr("Stop"), this);
    stop->setEnabled(false);
    cancel = new QPushButton(tr("Cancel"), this);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(5, 5, 5, 5);
    grid->setAlignment(Qt::AlignCenter);
    grid->addWidget(new QLabel(tr("Type"), this), 0, 0);
    grid->addWidget(type, 0, 1, 1, 2);
    grid->addWidget(new QLabel(tr("Minimum value"), this), 1, 0);
    grid->addWidget(minimum, 1, 1);
    grid->addWidget(minimumUnit, 1, 2);
    grid->addWidget(new QLabel(tr("Maximum value"), this), 2, 0);
    grid->addWidget(maximum, 2, 1);
    grid->addWidget(maximumUnit, 2, 2);
    grid->addWidget(new QLabel(tr("Interval"), this), 3, 0);
    grid->addWidget(interval, 3, 1);
    grid->addWidget(new QLabel(tr("ms"), this), 3, 2);
    grid->addWidget(pingPong, 4, 1, 1, 3);
    grid->addWidget(loop, 5, 1, 1, 3);
    grid->addWidget(occlusion, 6, 1, 1, 3);
    int column = 0;
    for (QPushButton* button : {play, stop, cancel}) {
        button->setFixedWidth(100);
        grid->addWidget(button, 7, column++);
    }

    connect(play, &QPushButton::clicked, this, &ArticulatorAnimationWidget::PlayButtonClicked);
    connect(stop, &QPushButton::clicked, this, &ArticulatorAnimationWidget::StopButtonClicked);
    connect(cancel, &QPushButton::clicked, this, &QWidget::close);
    connect(timer, &QTimer::timeout, this, &ArticulatorAnimationWidget::TimerTimeoutSlot);
    TypeChanged(type->currentIndex());
}

// The examine type steps through frame numbers, so its unit stays empty.
void ArticulatorAnimationWidget::TypeChanged(int index)
{
    QString unit;
    if (index == protrusionIndex)
        unit = tr("mm");
    else if (index == rotationIndex || index == rightRotationIndex || index == leftRotationIndex)
        unit = tr("degrees");
    minimumUnit->setText(unit);
    maximumUnit->setText(unit);
}

// Reads the value that Apply would write for the selected type, so that Play can save it for
// Restore. Without a scene the result is 0.
float ArticulatorAnimationWidget::ReadValue() const
{
    const Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr;
    if (!scene)
        return 0.0f;
    const int index = type->currentIndex();
    if (index == protrusionIndex)
        return scene->Articulator().GetProtrusion();
    if (index == rotationIndex)
        return scene->Articulator().GetRotationAroundCondyles();
    if (index == rightRotationIndex)
        return scene->Articulator().GetRotationAroundRightCondyle();
    if (index == leftRotationIndex)
        return scene->Articulator().GetRotationAroundLeftCondyle();
    if (index == examineIndex)
        return float(scene->Articulator().GetZebrisFrameIndex());
    return 0.0f;
}

// The two single-condyle rotations first switch the articulator mode, 2 for right and 1 for left,
// and so change more than the value; this is why Play also saves the mode.
void ArticulatorAnimationWidget::Apply(float value)
{
    Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr;
    if (!scene)
        return;
    const int index = type->currentIndex();
    if (index == protrusionIndex) {
        scene->Articulator().SetProtrusion(value, false);
    } else if (index == rotationIndex) {
        scene->Articulator().SetRotationAroundCondyles(value, false);
    } else if (index == rightRotationIndex) {
        scene->Articulator().SetVirtualArticulatorMode(2, nullptr, false);
        scene->Articulator().SetRotationAroundRightCondyle(value, false);
    } else if (index == leftRotationIndex) {
        scene->Articulator().SetVirtualArticulatorMode(1, nullptr, false);
        scene->Articulator().SetRotationAroundLeftCondyle(value, false);
    } else if (index == examineIndex) {
        // The cast drops the fraction, so 0.5 and 1.5 select frames 0 and 1.
        scene->Articulator().SetZebrisFrameIndex(int(value), false);
    }
}

// Locking the type box during a run matters most: Restore writes the saved value through the
// selected type, which must still be the one Play read it from.
void ArticulatorAnimationWidget::SetOptionsEnabled(bool enabled)
{
    for (QWidget* widget :
         std::initializer_list<QWidget*>{minimum, maximum, interval, pingPong, loop, occlusion, type})
        widget->setEnabled(enabled);
}

// Starts a run at the minimum, going upwards. Without a scene, or with a minimum above the
// maximum, the timer is not started; equal limits are allowed.
void ArticulatorAnimationWidget::PlayButtonClicked()
{
    Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr;
    if (!scene)
        return;
    if (occlusion->isChecked())
        scene->Jobs().CalculateOcclusion(true, nullptr);
    if (minimum->value() > maximum->value())
        return;
    currentValue = float(minimum->value());
    frameCounter = scene->Articulator().GetZebrisData() ? scene->Articulator().GetZebrisFrameIndex() : 0;
    // Value and mode must be saved before the first tick, because Apply overwrites both.
    startValue = ReadValue();
    startMode = scene->GetParameters().virtualArticulatorMode;
    started = true;
    stoppedInStep = false;
    rising = true;
    timer->start(interval->value());
    play->setEnabled(false);
    stop->setEnabled(true);
    SetOptionsEnabled(false);
}

// Performs one step: apply the current value, move the frame counter, compute the next value. With
// limits 0 and 1.5 and both ping-pong and loop ticked, the applied values are 0, 1, 1.5, 0.5, 0
// and so on: a step past a limit is cut to the limit.
void ArticulatorAnimationWidget::TimerTimeoutSlot()
{
    const bool withOcclusion = occlusion->isChecked();
    // With occlusion the timer rests during the step and is started again at the end, so the
    // interval counts from the end of the update and ticks cannot pile up behind it.
    if (withOcclusion)
        timer->stop();
    stoppedInStep = false;
    Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr;
    if (!scene)
        return;
    Apply(currentValue);

    // The counter follows the record's frames; a record without frames has nothing to wrap at.
    if (const Zebris::Zebris* recording = scene->Articulator().GetZebrisData()) {
        const int32_t record = scene->Articulator().GetZebrisRecordIndex();
        if (record >= 0 && size_t(record) < recording->records.size()) {
            const int32_t frames = int32_t(recording->records[size_t(record)].size());
            // Moves two frames per step and wraps at the record's length: with 5 frames, starting
            // at 0, it goes 2, 4, 1, 3, 0. Apply does not use this counter.
            frameCounter += 2;
            if (frames > 0)
                frameCounter %= frames;
            else
                frameCounter = 0;
        }
    }

    const double low = minimum->value();
    const double high = maximum->value();
    if (rising) {
        currentValue += 1.0f;
        if (double(currentValue) >= high) {
            currentValue = float(high);
            if (pingPong->isChecked())
                rising = false;
            else
                currentValue = float(low);
            // Stopping here already restores the start value, so nothing after this point may
            // apply currentValue again.
            if (!loop->isChecked())
                StopButtonClicked();
        }
    } else {
        currentValue -= 1.0f;
        if (double(currentValue) <= low) {
            currentValue = float(low);
            if (pingPong->isChecked())
                rising = true;
            if (!loop->isChecked())
                StopButtonClicked();
        }
    }

    if (withOcclusion) {
        // If the step stopped the run, the scene is already back at its start value, and the
        // occlusion is updated for that position.
        scene->UpdateOcclusionNow();
        if (!stoppedInStep)
            timer->start(interval->value());
    }
}

// Also called from TimerTimeoutSlot when a run without loop reaches a limit; stoppedInStep tells
// that step to leave the timer off.
void ArticulatorAnimationWidget::StopButtonClicked()
{
    timer->stop();
    stoppedInStep = true;
    play->setEnabled(true);
    stop->setEnabled(false);
    SetOptionsEnabled(true);
    Restore();
}

void ArticulatorAnimationWidget::Restore()
{
    Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr;
    if (!scene)
        return;
    // The value goes first and the mode second: for the single-condyle types Apply sets mode 1 or
    // 2 itself and would overwrite a mode restored earlier.
    Apply(startValue);
    scene->Articulator().SetVirtualArticulatorMode(startMode, nullptr, false);
}

// The timer is stopped before restoring, so no later tick can move the scene again. Cancel comes
// through here too, since it is connected to close.
void ArticulatorAnimationWidget::closeEvent(QCloseEvent* event)
{
    event->accept();
    timer->stop();
    if (started)
        Restore();
}

} // namespace Components
} // namespace Mivo
