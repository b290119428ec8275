#pragma once

#include <QSpinBox>

#include <cstdint>

class QFocusEvent;

namespace Mivo {
namespace Components {

// An integer spin box that reports only the user's changes through valueChanged(int, bool);
// the flag is true for the first reported change after the box gained focus, so that a
// receiver records one undo step per edit. Typed values are reported when editing
// finishes, arrow keys, page keys and mouse steps at once; values set by program code are
// not reported.
class SpinBox : public QSpinBox
{
    Q_OBJECT

public:
    explicit SpinBox(QWidget* parent = nullptr);

    // Sets a value without reporting it, not even when editing finishes later.
    void SetValue(int value);

signals:
    void valueChanged(int value, bool first);

public slots:
    void valueChangedSlot(int value);
    void editingFinishedSlot();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    int32_t firstChange = 0;
    int32_t lastReported = 0;
    bool stepKey = false;
    bool mousePressed = false;
};

} // namespace Components
} // namespace Mivo
