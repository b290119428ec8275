#pragma once

#include "components/settings/tabvisibility.h"

#include <cstdint>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace Mivo {
namespace Studies {
class Study;
}

namespace Components {

class MeasurementEdit;

// The side panel that compares eight arch quantities (arch lengths, 3-3 and 6-6 widths,
// arch heights) computed from the active scene's arches and tooth measurements with a
// copy the user stored in the scene, and shows the differences. The eight measurement
// edits start the picking of their tooth measurement when they get the focus.
class RoruroTabWidget : public TabVisibility
{
    Q_OBJECT

public:
    // Tooth measurements of the edits E1 ... E8.
    static constexpr int32_t kMeasurementIds[8] = {122, 121, 125, 124, 123, 120, 127, 126};

    explicit RoruroTabWidget(QWidget* parent);

    // Fills the panel from the study's active scene; called by the main window whenever
    // the study changes and when it refreshes its panels.
    void SetStudy(Studies::Study* study);
    void SetTabActive(bool value) override { active = value; }

    Studies::Study* GetStudy() const { return study; }
    bool IsUpdating() const { return updating; }
    QGroupBox* GetRoruroBox() const { return roruroBox; }
    MeasurementEdit* GetMeasurementEdit(int index) const { return measurementEdits[index]; }
    QLineEdit* GetStoredValueEdit(int index) const { return storedValueEdits[index]; }
    QLineEdit* GetCurrentValueEdit(int index) const { return currentValueEdits[index]; }
    QLineEdit* GetDifferenceEdit(int index) const { return differenceEdits[index]; }
    QPushButton* GetCopyButton() const { return copyButton; }
    QComboBox* GetPhantomComboBox() const { return phantomComboBox; }
    QPushButton* GetPhantomAddButton() const { return phantomAddButton; }

public slots:
    void MeasurementFocusInSlot(Mivo::Components::MeasurementEdit* edit);
    void CopyMeasurementsButtonClicked();
    // Loads the chosen tooth's phantom mesh into the active scene.
    void AddPhantomToothButtonClicked();
    void PhantomCurrentIndexChanged(int index);

private:
    // Shows the value of every complete measurement in its edit.
    void FillMeasurementEdits();
    void ComputeCurrentValues(float values[8]) const;

    Studies::Study* study;
    bool updating;
    QGroupBox* roruroBox;
    MeasurementEdit* measurementEdits[8];
    QLineEdit* storedValueEdits[8];
    QLineEdit* currentValueEdits[8];
    QLineEdit* differenceEdits[8];
    QPushButton* copyButton;
    // Index 0 is no choice; the others carry the tooth value.
    QComboBox* phantomComboBox;
    QPushButton* phantomAddButton;
};

} // namespace Components
} // namespace Mivo
