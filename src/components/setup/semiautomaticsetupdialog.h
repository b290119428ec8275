#pragma once

#include <QDialog>

#include <cstdint>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace Mivo {
namespace Geometry {
class Geometry;
}
namespace Components {

// Before the semi-automatic set-up runs: shows the measures of both dental arches and asks
// which brackets catalogue library each arch takes. Start stores the eight measures in the
// scene and accepts; the caller then reads the two library ids.
class SemiAutomaticSetupDialog : public QDialog
{
    Q_OBJECT

public:
    SemiAutomaticSetupDialog(Geometry::Geometry* scene, QWidget* parent);
    ~SemiAutomaticSetupDialog() override;

    int32_t GetUpperLibraryId() const { return upperLibraryId; }
    int32_t GetLowerLibraryId() const { return lowerLibraryId; }
    // Upper contour length, width 3-3, width 6-6, height, then the same of the lower arch.
    const float* GetMeasures() const { return measures; }
    QComboBox* GetUpperChooser() const { return upperChooser; }
    QComboBox* GetLowerChooser() const { return lowerChooser; }
    QPushButton* GetStartButton() const { return startButton; }
    QPushButton* GetCancelButton() const { return cancelButton; }
    QLabel* GetMeasureLabel(int index) const { return measureLabels[index]; }

public slots:
    void OkButtonClickedSlot();
    void BracketsChange(int index);

private:
    void ComputeMeasures();

    QComboBox* upperChooser = nullptr;
    QComboBox* lowerChooser = nullptr;
    QGroupBox* upperGroup = nullptr;
    QGroupBox* lowerGroup = nullptr;
    QPushButton* startButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QLabel* measureLabels[8] = {};
    std::vector<int32_t>* libraryIds;
    Geometry::Geometry* scene;
    int32_t upperLibraryId = 0;
    int32_t lowerLibraryId = 0;
    float measures[8] = {};
};

} // namespace Components
} // namespace Mivo
