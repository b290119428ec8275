#pragma once

#include <QDialog>

#include <cstdint>

class QLabel;
class QPushButton;

namespace Mivo {
namespace Studies {
class Study;
}
namespace Components {

// Asks whether new resources (pictures, notes) go to the study's main model or to its
// active model. Closing the window rejects the dialog: the caller then adds nothing.
class WhereAddResources : public QDialog
{
    Q_OBJECT

public:
    WhereAddResources(const Studies::Study* study, QWidget* parent);

    // 0 the main model, 1 the active model.
    int32_t IsActiveMode() const { return choice; }

    QLabel* GetLabel() const { return label; }
    QPushButton* GetMainModelButton() const { return mainModelButton; }
    QPushButton* GetActiveModelButton() const { return activeModelButton; }

public slots:
    void MainModePushButtonClickedSlot();
    void ActiveModePushButtonClickedSlot();

private:
    QLabel* label;
    QPushButton* mainModelButton;
    QPushButton* activeModelButton;
    int32_t choice;
};

} // namespace Components
} // namespace Mivo
