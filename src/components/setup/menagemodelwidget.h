#pragma once
// The study's models in their order: a model is renamed, moved up or down, or removed. The
// first model, the reference of the others, keeps its place: it can only be renamed.
#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QShowEvent;

namespace Mivo {
namespace Studies {
class Study;
}
namespace Components {

class YesNoDialog;

class MenageModelWidget : public QDialog
{
    Q_OBJECT

public:
    MenageModelWidget(Studies::Study* study, QWidget* parent);
    ~MenageModelWidget() override;

    void SetStudy(Studies::Study* value);
    void FillList();
    // "Model", a blank, the model's letter (A for the first), " - " and its name.
    static QString ItemText(int index, const QString& name);

    QLineEdit* GetNameEdit() const { return nameEdit; }
    QPushButton* GetRenameButton() const { return renameButton; }
    QListWidget* GetList() const { return list; }
    QPushButton* GetUpButton() const { return upButton; }
    QPushButton* GetDownButton() const { return downButton; }
    QPushButton* GetRemoveButton() const { return removeButton; }
    // The open removal question; null when none is pending.
    YesNoDialog* GetConfirmationDialog() const { return confirmation; }

public slots:
    void SaveClickedSlot();
    void MoveUpClickedSlot();
    void MoveDownClickedSlot();
    void SelectOnClick(int row);
    void RemoveClickedSlot();
    void RemoveClickedSlotStep2();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void DisableAll();

    Studies::Study* study; // not owned
    QLabel* nameLabel;
    QLineEdit* nameEdit;
    QPushButton* renameButton;
    QListWidget* list;
    QPushButton* upButton;
    QPushButton* downButton;
    QPushButton* removeButton;
    YesNoDialog* confirmation = nullptr; // owned
};

} // namespace Components
} // namespace Mivo
