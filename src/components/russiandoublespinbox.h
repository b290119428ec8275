#pragma once

#include <QDoubleSpinBox>

class QFocusEvent;

namespace Mivo {
namespace Components {

// The card's double spin box: it reports a change through valueChanged(double, bool) only
// when the value really moved (by more than 1e-5), arrow and mouse steps at once, typed
// values once editing is finished. The flag is true for the first report after the box
// gained focus.
class RussianDoubleSpinBox : public QDoubleSpinBox
{
    Q_OBJECT

public:
    explicit RussianDoubleSpinBox(QWidget* parent = nullptr);

signals:
    void valueChanged(double value, bool first);

public slots:
    void valueChangedSlot(double value);
    void editingFinishedSlot();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    // Emits the current value when it differs from the last report.
    void Report();

    bool firstReport = false;
    double lastValue = 0.0;
    bool doubleClicked = false;
    bool held = false;
};

} // namespace Components
} // namespace Mivo
