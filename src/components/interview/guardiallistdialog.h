#pragma once
// The guardians of the patient: a working copy of the personal information's guardian list
// in which guardians are added and changed through the guardian form and removed; Save
// copies the working list back into the record.
#include <QDialog>
#include <QItemSelection>
#include <QModelIndex>

#include <deque>
#include <memory>

class QPushButton;
class QStandardItemModel;
class QTreeView;

namespace Mivo {
namespace Studies {
class Guardian;
class PersonalInformation;
} // namespace Studies
namespace Components {

class GuardianFormDialog;

class GuardialListDialog : public QDialog
{
    Q_OBJECT

public:
    // The record is not owned and must outlive the dialog; null gives an empty list whose
    // Save writes nowhere.
    GuardialListDialog(QWidget* parent, Studies::PersonalInformation* record);
    ~GuardialListDialog() override;

    const std::deque<Studies::Guardian>& WorkingList() const { return guardians; }
    bool IsChanged() const { return changed; }
    bool IsSaved() const { return saved; }
    GuardianFormDialog* OpenForm() const { return openForm; }
    QTreeView* TreeView() const { return treeView; }
    QStandardItemModel* Model() const { return model; }
    QPushButton* AddButton() const { return addButton; }
    QPushButton* EditButton() const { return editButton; }
    QPushButton* RemoveButton() const { return removeButton; }
    QPushButton* SaveButton() const { return saveButton; }
    QPushButton* QuitButton() const { return quitButton; }

signals:
    void onSaveButtonClicked();
    void onDialogClose(bool saved);

public slots:
    void onAddGuardianPushButtonClick();
    void onEditGuardianPushButtonClick();
    void onRemoveGuardianPushButtonClick();
    void onSaveButtonClick();
    void onQuitButtonClick();
    void onGuardianTreeViewSelectionChange(QItemSelection selection);
    void onGuardianFormDialogClose(bool saved, bool edited);
    // Escape and the window's close button leave as Quit does, asking about unsaved changes.
    void reject() override;

private:
    void refreshTreeView();
    void changeMade();
    // The working-list position the current row stands for; -1 when there is none.
    int CurrentGuardianIndex() const;
    void OpenFormFor(Studies::Guardian* guardian, bool edit);
    void BringFormForward();
    // While a form is open the list may not change under it.
    void UpdateButtons();
    void Finish(bool accepted, bool savedFlag);

    Studies::PersonalInformation* record; // not owned
    std::deque<Studies::Guardian> guardians;
    std::unique_ptr<Studies::Guardian> pendingGuardian;
    bool changed = false;
    bool saved = false;
    bool removing = false;
    bool rowSelected = false;
    bool closing = false;
    QModelIndex currentIndex;
    GuardianFormDialog* openForm = nullptr;
    QStandardItemModel* model = nullptr;
    QTreeView* treeView = nullptr;
    QPushButton* addButton = nullptr;
    QPushButton* editButton = nullptr;
    QPushButton* removeButton = nullptr;
    QPushButton* saveButton = nullptr;
    QPushButton* quitButton = nullptr;
};

} // namespace Components
} // namespace Mivo
