#pragma once

#include "components/measurements/parindexpopupwidget.h"

#include <vector>

class QComboBox;
class QLabel;
class QPushButton;

namespace Mivo {
namespace Geometry {
class Geometry;
}
namespace Components {

// A PAR index pop-up whose score can be taken from one of the scene's measurements of one
// kind: a box with the "measured" choice, its score, the list of measurements with their
// scores, and buttons to show the chosen one's section or to make a new measurement.
// Choosing a measurement takes its score and checks the measured choice; Apply ends the
// section view first.
class PARIndexMeasuredWidget : public PARIndexPopupWidget
{
    Q_OBJECT

public:
    int GetMeasuredScore() const { return measuredScore; }
    void SetMeasuredScore(int value);
    // Stores the scene (not owned) and lists its measurements of the kind with their scores.
    void SetGeometry(Geometry::Geometry* scene);

    const std::vector<int>& GetScores() const { return scores; }
    QComboBox* GetSelector() const { return selector; }
    QPushButton* GetShowButton() const { return showButton; }
    QLabel* GetScoreLabel() const { return scoreLabel; }

public slots:
    void ApplyButtonClicked() override;
    void FromMeasurementIndexChangedSlot(int index);

protected:
    explicit PARIndexMeasuredWidget(QWidget* parent);

    struct MeasuredTexts
    {
        QString title;
        // A choice above the measured one (id measuredId - 1); none when empty.
        QString none;
        QString measured;
        QString score;
        QString show;
        QString make;
        // The kind in the widgets' object names ("Overjet": "OverjetScoreLabel", ...).
        QString kind;
    };
    // Builds the measured box; its choices go into group, the measured one under measuredId.
    void AddMeasuredBox(const MeasuredTexts& texts, QButtonGroup* group, int measuredId);

    // Lists the scene's measurements of the kind into selector and scores.
    virtual void FillSelector() = 0;
    // Ends the section view of the kind's measurements.
    virtual void EndSectionView() = 0;

    Geometry::Geometry* scene = nullptr;
    std::vector<int> scores;
    int measuredScore = -1;
    QLabel* scoreLabel = nullptr;
    QComboBox* selector = nullptr;
    QPushButton* showButton = nullptr;
    QPushButton* makeButton = nullptr;
    QButtonGroup* measuredGroup = nullptr;
    int measuredId = 0;
};

} // namespace Components
} // namespace Mivo
