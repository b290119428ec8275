#pragma once

#include "components/measurements/parindexpopupwidget.h"

class QButtonGroup;

namespace Mivo {
namespace Components {

// The centreline input of the PAR index (0-2, -1 when nothing is chosen).
class PARIndexCenterlineWidget : public PARIndexPopupWidget
{
    Q_OBJECT

public:
    explicit PARIndexCenterlineWidget(QWidget* parent = nullptr);

    int GetValue() const;
    void SetValue(int value);
    QButtonGroup* GetGroup() const { return group; }

private:
    QButtonGroup* group;
};

} // namespace Components
} // namespace Mivo
