#pragma once

#include <QWidget>

class QAbstractButton;

namespace Mivo {
namespace Geometry {
class Geometry;
}
namespace Components {

// A small floating window of seven check buttons, A1, A2, B, C, D1, D2 and E, that stores
// the chosen bracket measurement in the scene it serves (the first checked button in that
// order; 0 when none is checked). No undo step, no notification: the choice shows at the
// scene's next drawing.
class AnalysisFloatingWindow : public QWidget
{
    Q_OBJECT

public:
    explicit AnalysisFloatingWindow(QWidget* parent = nullptr);

    // The scene whose choice the window sets; null serves none.
    void SetGeometry(Geometry::Geometry* scene) { geometry = scene; }
    Geometry::Geometry* GetGeometry() const { return geometry; }

public slots:
    // The argument is the button's new state; the choice is read from all seven buttons.
    void A2Clicked(int nState);
    void A1Clicked(int nState);
    void CClicked(int nState);
    void BClicked(int nState);
    void D1Clicked(int nState);
    void D2Clicked(int nState);
    void EClicked(int nState);

public:
    QAbstractButton* buttonA1;
    QAbstractButton* buttonA2;
    QAbstractButton* buttonB;
    QAbstractButton* buttonC;
    QAbstractButton* buttonD1;
    QAbstractButton* buttonD2;
    QAbstractButton* buttonE;

private:
    void ApplyMeasurementChoice();

    Geometry::Geometry* geometry = nullptr;
};

} // namespace Components
} // namespace Mivo
