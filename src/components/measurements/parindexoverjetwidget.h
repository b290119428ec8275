#pragma once

#include "components/measurements/parindexmeasuredwidget.h"

class QButtonGroup;

namespace Mivo {
namespace Components {

// The overjet inputs of the PAR index: the choice of a measured overjet (its score taken
// from one of the scene's overjet measurements) and the anterior crossbite class (0-4).
class PARIndexOverjetWidget : public PARIndexMeasuredWidget
{
    Q_OBJECT

public:
    explicit PARIndexOverjetWidget(QWidget* parent = nullptr);

    int GetMeasuredChoice() const;
    void SetMeasuredChoice(int value);
    int GetClass() const;
    void SetClass(int value);

    QButtonGroup* GetClassGroup() const { return classGroup; }

public slots:
    void ShowOverjetButtonClicked();
    void MakeOverjetButtonClicked();

protected:
    void FillSelector() override;
    void EndSectionView() override;

private:
    QButtonGroup* classGroup;
};

} // namespace Components
} // namespace Mivo
