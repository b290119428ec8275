#pragma once

#include <QFrame>

#include <vector>

class QButtonGroup;
class QComboBox;
class QLabel;
class QPushButton;

namespace Mivo {
namespace Geometry {
class Geometry;
}
namespace Components {

// The overjet inputs of the PAR index: the choice of a measured overjet (its score taken
// from one of the scene's overjet measurements) and the anterior crossbite class (0-4).
class PARIndexOverjetWidget : public QFrame
{
    Q_OBJECT

public:
    explicit PARIndexOverjetWidget(QWidget* parent = nullptr);

    int GetMeasuredChoice() const;
    void SetMeasuredChoice(int value);
    int GetClass() const;
    void SetClass(int value);
    int GetMeasuredScore() const { return measuredScore; }
    void SetMeasuredScore(int value);
    // Stores the scene (not owned) and lists its overjet measurements with their scores.
    void SetGeometry(Geometry::Geometry* scene);

    const std::vector<int>& GetScores() const { return scores; }
    QComboBox* GetSelector() const { return selector; }
    QPushButton* GetShowButton() const { return showButton; }
    QLabel* GetScoreLabel() const { return scoreLabel; }
    QButtonGroup* GetClassGroup() const { return classGroup; }

signals:
    void applyChanges();

public slots:
    void ApplyButtonClicked();
    void CancelButtonClicked();
    void ShowOverjetButtonClicked();
    void MakeOverjetButtonClicked();
    void FromMeasurementIndexChangedSlot(int index);

private:
    Geometry::Geometry* scene = nullptr;
    std::vector<int> scores;
    int measuredScore = -1;
    QLabel* scoreLabel;
    QComboBox* selector;
    QPushButton* showButton;
    QButtonGroup* measuredGroup;
    QButtonGroup* classGroup;
};

} // namespace Components
} // namespace Mivo
