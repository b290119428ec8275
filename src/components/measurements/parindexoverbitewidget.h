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

// The overbite inputs of the PAR index in one exclusive group of six buttons: two choices
// (0 open bite absent, 1 the measured overbite) or one of four overbite classes (0-3).
class PARIndexOverbiteWidget : public QFrame
{
    Q_OBJECT

public:
    explicit PARIndexOverbiteWidget(QWidget* parent = nullptr);

    int GetChoice() const;
    int GetClass() const;
    void SetChoiceAndClass(int choice, int classValue);
    int GetMeasuredScore() const { return measuredScore; }
    void SetMeasuredScore(int value);
    // Stores the scene (not owned) and lists its overbite measurements with their scores.
    void SetGeometry(Geometry::Geometry* scene);

    const std::vector<int>& GetScores() const { return scores; }
    QComboBox* GetSelector() const { return selector; }
    QPushButton* GetShowButton() const { return showButton; }
    QLabel* GetScoreLabel() const { return scoreLabel; }
    QButtonGroup* GetGroup() const { return group; }

signals:
    void applyChanges();

public slots:
    void ApplyButtonClicked();
    void CancelButtonClicked();
    void FromMeasurementIndexChangedSlot(int index);
    void ShowOverbiteButtonClicked();
    void MakeOverbiteButtonClicked();

private:
    Geometry::Geometry* scene = nullptr;
    std::vector<int> scores;
    int measuredScore = -1;
    QLabel* scoreLabel;
    QComboBox* selector;
    QPushButton* showButton;
    // Ids 0 and 1 the choices, 2-5 the classes 0-3.
    QButtonGroup* group;
};

} // namespace Components
} // namespace Mivo
