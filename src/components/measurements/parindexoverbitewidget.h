#pragma once

#include "components/measurements/parindexmeasuredwidget.h"

class QButtonGroup;

namespace Mivo {
namespace Components {

// The overbite inputs of the PAR index in one exclusive group of six buttons: two choices
// (0 open bite absent, 1 the measured overbite) or one of four overbite classes (0-3).
class PARIndexOverbiteWidget : public PARIndexMeasuredWidget
{
    Q_OBJECT

public:
    explicit PARIndexOverbiteWidget(QWidget* parent = nullptr);

    int GetChoice() const;
    int GetClass() const;
    void SetChoiceAndClass(int choice, int classValue);

    QButtonGroup* GetGroup() const { return group; }

public slots:
    void ShowOverbiteButtonClicked();
    void MakeOverbiteButtonClicked();

protected:
    void FillSelector() override;
    void EndSectionView() override;

private:
    // Ids 0 and 1 the choices, 2-5 the classes 0-3.
    QButtonGroup* group;
};

} // namespace Components
} // namespace Mivo
