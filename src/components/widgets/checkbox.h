#pragma once

#include <QCheckBox>

class QMouseEvent;

namespace Mivo {
namespace Components {

// A check box that the mouse cannot toggle while it is locked; the keyboard and
// setChecked still can.
class CheckBox : public QCheckBox
{
    Q_OBJECT

public:
    explicit CheckBox(QWidget* parent);

    void SetLocked(bool value) { locked = value; }
    bool IsLocked() const { return locked; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool locked = false;
};

} // namespace Components
} // namespace Mivo
