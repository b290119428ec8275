#pragma once

#include <QComboBox>

namespace Mivo {
namespace Components {

// A combo box that passes on, with every index change, whether program code made it
// (the programmatic-change flag, cleared after each change).
class ComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit ComboBox(QWidget* parent = nullptr);

    // Marks the next index change as made by program code.
    void SetProgrammaticChange(bool value) { programmaticChange = value; }

signals:
    void currentIndexChanged(int index, bool programmatic);

public slots:
    void currentIndexChangedSlot(int index);

private:
    bool programmaticChange = false;
};

} // namespace Components
} // namespace Mivo
