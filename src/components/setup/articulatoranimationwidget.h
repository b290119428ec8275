#pragma once

#include <QDialog>

#include <cstdint>

class QCheckBox;
class QCloseEvent;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTimer;

namespace Mivo {
namespace Studies {
class Study;
}
namespace Components {

// Plays one articulator value of the active scene between a minimum and a maximum on a
// timer (once or in a loop, one way or back and forth) and puts the value and the
// rotation mode back when it stops. Nothing here records undo steps.
class ArticulatorAnimationWidget : public QDialog
{
    Q_OBJECT

public:
    // Positions of the animation types in the type box.
    enum Type
    {
        ProtrusionType = 0,
        RotationType,
        RightRotationType,
        LeftRotationType,
        ExamineType
    };

    ArticulatorAnimationWidget(QWidget* parent, Studies::Study* study);

    QComboBox* GetTypeBox() const { return type; }
    QDoubleSpinBox* GetMinimumBox() const { return minimum; }
    QDoubleSpinBox* GetMaximumBox() const { return maximum; }
    QSpinBox* GetIntervalBox() const { return interval; }
    QCheckBox* GetPingPongBox() const { return pingPong; }
    QCheckBox* GetLoopBox() const { return loop; }
    QCheckBox* GetOcclusionBox() const { return occlusion; }
    QPushButton* GetPlayButton() const { return play; }
    QPushButton* GetStopButton() const { return stop; }
    QTimer* GetTimer() const { return timer; }
    int32_t GetFrameCounter() const { return frameCounter; }

public slots:
    void PlayButtonClicked();
    void StopButtonClicked();
    void TimerTimeoutSlot();
    void TypeChanged(int index);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Applies value to the active scene with the selected type's operation.
    void Apply(float value);
    float ReadValue() const;
    void Restore();
    void SetOptionsEnabled(bool enabled);

    Studies::Study* study;
    int32_t protrusionIndex = ProtrusionType;
    int32_t rotationIndex = RotationType;
    int32_t leftRotationIndex = LeftRotationType;
    int32_t rightRotationIndex = RightRotationType;
    int32_t examineIndex = ExamineType;
    QComboBox* type = nullptr;
    QDoubleSpinBox* minimum = nullptr;
    QDoubleSpinBox* maximum = nullptr;
    QSpinBox* interval = nullptr;
    QCheckBox* pingPong = nullptr;
    QCheckBox* loop = nullptr;
    QCheckBox* occlusion = nullptr;
    QLabel* minimumUnit = nullptr;
    QLabel* maximumUnit = nullptr;
    int32_t frameCounter = 0;
    float currentValue = 0.0f;
    bool rising = true;
    float startValue = 0.0f;
    int32_t startMode = 1;
    QTimer* timer = nullptr;
    QPushButton* play = nullptr;
    QPushButton* stop = nullptr;
    QPushButton* cancel = nullptr;
    // Set by Play: only a widget that played puts values back when it closes.
    bool started = false;
    // Set by Stop, so that a step that stopped the run does not start the timer again.
    bool stoppedInStep = false;
};

} // namespace Components
} // namespace Mivo
