#pragma once

#include <QFrame>

class QButtonGroup;

namespace Mivo {
namespace Components {

// The centreline input of the PAR index (0-2, -1 when nothing is chosen).
class PARIndexCenterlineWidget : public QFrame
{
    Q_OBJECT

public:
    explicit PARIndexCenterlineWidget(QWidget* parent = nullptr);

    int GetValue() const;
    void SetValue(int value);
    QButtonGroup* GetGroup() const { return group; }

signals:
    void applyChanges();

public slots:
    void ApplyButtonClicked();
    void CancelButtonClicked();

private:
    QButtonGroup* group;
};

} // namespace Components
} // namespace Mivo
