#pragma once

#include <QButtonGroup>

class QAbstractButton;

namespace Mivo {
namespace Components {

// A button group that acts like an exclusive group whose checked button can also be
// unchecked by clicking it again, leaving no button checked.
class GroupButton : public QButtonGroup
{
    Q_OBJECT

public:
    explicit GroupButton(QObject* parent);

public slots:
    void myButtonClicked(QAbstractButton* button);
};

} // namespace Components
} // namespace Mivo
