#pragma once

#include <QGroupBox>

namespace Mivo {
namespace Components {

// A group box whose title tick governs the fields inside: ticking it makes them usable again
// (also those disabled explicitly), unticking it empties them. Whoever builds the box decides
// whether it is checkable.
class RussianGroupBox : public QGroupBox
{
    Q_OBJECT

public:
    RussianGroupBox(const QString& title, QWidget* parent);
    explicit RussianGroupBox(QWidget* parent);
    ~RussianGroupBox() override;

    // Sets the state from code and runs the same field walk as a user click, which QGroupBox
    // does not signal for a state set by code.
    void SetChecked(bool checked);

public slots:
    void Clicked(bool checked);
};

} // namespace Components
} // namespace Mivo
