#pragma once

#include "components/settings/tabvisibility.h"

#include <functional>

class QDoubleSpinBox;
class QPushButton;

namespace Mivo {
namespace Studies {
class Study;
}
namespace Geometry {
class Geometry;
}

namespace Components {

// The side panel that drives the brush selection of mesh faces in the active scene:
// brush size, start, stop, invert and clear. The selected faces and the brush belong to
// the scene's Selection; the panel holds no selection data.
class SelectionTabWidget : public TabVisibility
{
    Q_OBJECT

public:
    explicit SelectionTabWidget(QWidget* parent);

    void SetStudy(Studies::Study* value) { study = value; }
    Studies::Study* GetStudy() const { return study; }
    // Leaving the panel while the brush is on stops it.
    void SetTabActive(bool value) override;

    QDoubleSpinBox* GetBrushSizeSpinBox() const { return brushSize; }
    QPushButton* GetStartButton() const { return startButton; }
    QPushButton* GetStopButton() const { return stopButton; }
    QPushButton* GetInvertButton() const { return invertButton; }
    QPushButton* GetClearButton() const { return clearButton; }

public slots:
    void VisibilityChanged(bool visible);
    void BrushSizeChanged(float size);
    void StartClicked();
    void StopClicked();
    void InvertClicked();
    void ClearClicked();

private:
    // Calls work with the study's active scene; nothing without one.
    void ForActiveGeometry(const std::function<void(Geometry::Geometry*)>& work);

    Studies::Study* study;
    QDoubleSpinBox* brushSize;
    QPushButton* startButton;
    QPushButton* stopButton;
    QPushButton* invertButton;
    QPushButton* clearButton;
};

} // namespace Components
} // namespace Mivo
