#pragma once

#include <QDoubleSpinBox>

class QFocusEvent;

namespace Mivo {
namespace Components {

// A spin box that reports only the user's changes, once per change, through
// valueChanged(double, bool); the flag is true for the first reported change after the
// box gained focus, so that a receiver records one undo step per edit. Typed values are
// reported when editing finishes, arrow and mouse steps at once; values set by program
// code (SetValue) are never reported.
class DoubleSpinBox : public QDoubleSpinBox
{
    Q_OBJECT

public:
    explicit DoubleSpinBox(QWidget* parent);

    // Sets a value without reporting it.
    void SetValue(double value);

signals:
    void valueChanged(double value, bool first);

public slots:
    void valueChangedSlot(double value);
    void editingFinishedSlot();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    // Stores the current value as reported and emits it.
    void Report();

    bool firstChange = false;
    double lastReported = 0.0;
    bool doubleClicked = false;
    bool stepping = false;
};

} // namespace Components
} // namespace Mivo
