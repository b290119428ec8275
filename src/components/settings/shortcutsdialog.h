#pragma once
// "Define shortcuts": a working copy of the settings' shortcut table in which the user
// records, assigns and removes key combinations; the copy goes back into the settings
// when the dialog is destroyed, however it was closed.
#include <QDialog>
#include <QString>

#include <cstdint>
#include <map>

#include "applicationsettings/shortcutentry.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace Mivo {
namespace Components {

class LineEdit;
class WindowHost;

class ShortcutsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ShortcutsDialog(QWidget* parent);
    ~ShortcutsDialog() override;

    QString GetActionText(int32_t index) const;
    void LoadShortcuts();
    void FillActionList();

    // The index behind a list row; -1 when the row lists none.
    int32_t GetRowIndex(int row) const;
    QListWidget* GetActionList() const { return actionList; }

public slots:
    void ActionListItemClickedSlot(int row);
    void AssignLineEditTextChanged(const QString& text);
    void RemovePushButtonClickedSlot();
    void AssignPushButtonClickedSlot();
    void OkPushButtonClickedSlot();
    void ResetToDefaultPushButtonClickedSlot();
    void AltCheckBoxClicked();
    void ShiftCheckBoxClicked();
    void CtrlCheckBoxClicked();

private:
    void ModifierClicked(QCheckBox* box, const QString& prefix);

    WindowHost* mainWindow = nullptr;
    std::map<int32_t, ApplicationSettings::ShortcutEntry> shortcuts;
    std::map<int32_t, int32_t> rows;
    int32_t holder = -1;
    bool holderSet = false;

    QListWidget* actionList = nullptr;
    QLineEdit* currentLineEdit = nullptr;
    LineEdit* assignLineEdit = nullptr;
    QPushButton* removeButton = nullptr;
    QPushButton* assignButton = nullptr;
    QLineEdit* holderLineEdit = nullptr;
    QCheckBox* altCheckBox = nullptr;
    QCheckBox* ctrlCheckBox = nullptr;
    QCheckBox* shiftCheckBox = nullptr;
    QPushButton* resetButton = nullptr;
    QPushButton* okButton = nullptr;
};

} // namespace Components
} // namespace Mivo
