#pragma once

class QPushButton;
class QWidget;

namespace Mivo {
namespace Components {

// The four navigation buttons of the interview and card wizards, in one row: previous
// topic, previous item, next item, next topic. A picture that is missing gives way to the
// style's standard arrow, so the buttons can always be told apart.
struct WizardNavigationButtons
{
    QPushButton* prevTopic = nullptr;
    QPushButton* prevItem = nullptr;
    QPushButton* nextItem = nullptr;
    QPushButton* nextTopic = nullptr;

    // Lays the buttons out in row, which gets a horizontal layout.
    static WizardNavigationButtons Create(QWidget* row);

    // Connects each button to the wizard's slot of the same name.
    template <class Wizard> void ConnectTo(Wizard* wizard) const;
};

} // namespace Components
} // namespace Mivo

#include <QPushButton>

template <class Wizard> void Mivo::Components::WizardNavigationButtons::ConnectTo(Wizard* wizard) const
{
    QObject::connect(prevTopic, &QPushButton::clicked, wizard, &Wizard::PrevTopicClickedSlot);
    QObject::connect(prevItem, &QPushButton::clicked, wizard, &Wizard::PrevItemClickedSlot);
    QObject::connect(nextItem, &QPushButton::clicked, wizard, &Wizard::NextItemClickedSlot);
    QObject::connect(nextTopic, &QPushButton::clicked, wizard, &Wizard::NextTopicClickedSlot);
}
