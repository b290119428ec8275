#pragma once

#include "components/measurements/parindexpopupwidget.h"

class QButtonGroup;

namespace Mivo {
namespace Components {

// The three buccal occlusion inputs of one side: antero-posterior (0-2), vertical (0-1) and
// transverse (0-4); -1 where nothing is chosen.
class PARIndexBuccalOcclusionWidget : public PARIndexPopupWidget
{
    Q_OBJECT

public:
    explicit PARIndexBuccalOcclusionWidget(QWidget* parent = nullptr);

    int GetAnteroPosterior() const;
    int GetVertical() const;
    int GetTransverse() const;
    void SetAnteroPosterior(int value);
    void SetVertical(int value);
    void SetTransverse(int value);

    QButtonGroup* GetAnteroPosteriorGroup() const { return anteroPosterior; }
    QButtonGroup* GetVerticalGroup() const { return vertical; }
    QButtonGroup* GetTransverseGroup() const { return transverse; }

private:
    QButtonGroup* anteroPosterior;
    QButtonGroup* vertical;
    QButtonGroup* transverse;
};

} // namespace Components
} // namespace Mivo
