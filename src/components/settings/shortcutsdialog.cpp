/*
 * Edits key combinations on a private copy of the settings' shortcut table. The constructor loads
 * the copy and lists the entries that have a text, and rows leads from a list row back to the
 * entry's index. Selecting a row resets the editing fields. A change of the recorder's text then
 * decides whether Assign is enabled and searches for another entry with the same combination;
 * Assign relies on the holder and holderSet which that search leaves. Reset is the exception to
 * the private copy: it changes the settings at once and loads them again.
 */
#include "components/settings/shortcutsdialog.h"

#include "applicationsettings/applicationsettings.h"
#include "components/dialogs/modalrunner.h"
#include "components/widgets/lineedit.h"
#include "components/windowhost.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace Mivo {
namespace Components {

namespace {

// Hands out a reference, so the destructor and the reset act on the shared settings themselves,
// while LoadShortcuts takes a copy.
ApplicationSettings::ApplicationSettings& ShortcutsDialogSettings()
{
    return ApplicationSettings::ApplicationSettings::Instance();
}

} // namespace

// The order matters: mainWindow and the loaded table must be there before FillActionList, which
// walks the copy and asks the main window for texts. The recorder, button and check box signals
// are connected only after the widgets their slots touch have been created.
ShortcutsDialog::ShortcutsDialog(QWidget* parent) : QDialog(parent), mainWindow(WindowHost::Of(parent))
{
    LoadShortcuts();
    setWindowModality(Qt::WindowModal);
    setMinimumSize(500, 300);
    setMaximumSize(500, 300);
    setWindowTitle(tr("Define shortcuts"));

    actionList = new QListWidget(this);
    connect(actionList, SIGNAL(currentRowChanged(int)), this, SLOT(ActionListItemClickedSlot(int)));
    FillActionList();

    auto* mainLayout = new QHBoxLayout(this);
    mainLayout->setContentsMargins(5, 5, 5, 5);
    mainLayout->addWidget(actionList);
    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    mainLayout->addLayout(column);

    column->addWidget(new QLabel(tr("Shortcut for selected operation:"), this), 0, Qt::AlignTop);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    auto* fields = new QVBoxLayout;
    fields->setContentsMargins(0, 0, 0, 0);
    currentLineEdit = new QLineEdit(this);
    currentLineEdit->setReadOnly(true);
    currentLineEdit->setFixedWidth(200);
    assignLineEdit = new LineEdit(this);
    assignLineEdit->setFixedWidth(200);
    assignLineEdit->setFocusPolicy(Qt::StrongFocus);
    assignLineEdit->setDragEnabled(true);
    assignLineEdit->setEchoMode(QLineEdit::Normal);
    fields->addWidget(currentLineEdit, 0, Qt::AlignTop);
    fields->addWidget(new QLabel(tr("Assign new shortcut"), this), 0, Qt::AlignTop);
    fields->addWidget(assignLineEdit, 0, Qt::AlignTop);
    auto* buttons = new QVBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    removeButton = new QPushButton(tr("Remove"), this);
    assignButton = new QPushButton(tr("Assign"), this);
    buttons->addWidget(removeButton, 0, Qt::AlignTop);
    buttons->addWidget(assignButton, 0, Qt::AlignTop);
    row->addLayout(fields);
    row->addLayout(buttons);
    column->addLayout(row);

    column->addWidget(new QLabel(tr("New shortcut is already assigned to:"), this), 0, Qt::AlignTop);
    holderLineEdit = new QLineEdit(this);
    holderLineEdit->setReadOnly(true);
    holderLineEdit->setMaximumWidth(550);
    column->addWidget(holderLineEdit, 0, Qt::AlignTop);

    auto* modifiers = new QHBoxLayout;
    modifiers->setContentsMargins(0, 0, 0, 0);
    altCheckBox = new QCheckBox(tr("Alt"), this);
    ctrlCheckBox = new QCheckBox(tr("Ctrl"), this);
    shiftCheckBox = new QCheckBox(tr("Shift"), this);
    // The key recorder finds the boxes by these names.
    altCheckBox->setObjectName(QStringLiteral("Alt"));
    ctrlCheckBox->setObjectName(QStringLiteral("Ctrl"));
    shiftCheckBox->setObjectName(QStringLiteral("Shift"));
    modifiers->addWidget(altCheckBox);
    modifiers->addWidget(ctrlCheckBox);
    modifiers->addWidget(shiftCheckBox);
    column->addLayout(modifiers);

    auto* spacer = new QWidget(this);
    spacer->setMaximumSize(400, 400);
    // The large stretch factor gives the spare height to this empty widget, which keeps the reset
    // and Ok buttons at the bottom.
    column->addWidget(spacer, 3330);
    resetButton = new QPushButton(tr("Reset to default"), this);
    resetButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    column->addWidget(resetButton, 0, Qt::AlignRight);
    okButton = new QPushButton(tr("Ok"), this);
    column->addWidget(okButton, 0, Qt::AlignBottom);

    connect(assignLineEdit, SIGNAL(textChanged(QString)), this, SLOT(AssignLineEditTextChanged(QString)));
    connect(removeButton, SIGNAL(clicked()), this, SLOT(RemovePushButtonClickedSlot()));
    connect(assignButton, SIGNAL(clicked()), this, SLOT(AssignPushButtonClickedSlot()));
    connect(okButton, SIGNAL(clicked()), this, SLOT(OkPushButtonClickedSlot()));
    connect(resetButton, SIGNAL(clicked()), this, SLOT(ResetToDefaultPushButtonClickedSlot()));
    // The boxes are connected through clicked, which setChecked does not emit, so unticking them
    // from ActionListItemClickedSlot leaves the recorder's text alone.
    connect(altCheckBox, SIGNAL(clicked()), this, SLOT(AltCheckBoxClicked()));
    connect(shiftCheckBox, SIGNAL(clicked()), this, SLOT(ShiftCheckBoxClicked()));
    connect(ctrlCheckBox, SIGNAL(clicked()), this, SLOT(CtrlCheckBoxClicked()));

    assignLineEdit->setFocus();
    holderSet = false;
    // setCurrentRow reaches the slot only when the current row really changes, so the slot is also
    // called directly; running it twice gives the same fields. With an empty list, row 0 is not in
    // rows and the slot returns at once.
    actionList->setCurrentRow(0);
    ActionListItemClickedSlot(0);
    // Changing window flags hides a visible window, so this is done here, before the dialog is
    // shown.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

ShortcutsDialog::~ShortcutsDialog()
{
    // Commits however the dialog was closed; memberships stay as the settings have them.
    auto& table = ShortcutsDialogSettings().shortcuts;
    // Entries are matched by index, and one that the settings no longer hold is skipped rather
    // than added again.
    for (const auto& entry : shortcuts) {
        const auto target = table.find(entry.first);
        if (target != table.end())
            target->second.keys = entry.second.keys;
    }
}

// An empty result means "do not list this entry": FillActionList drops it. The "Last opened" texts
// come first because they need no main window.
QString ShortcutsDialog::GetActionText(int32_t index) const
{
    static const char* const kLastOpened[4] = {
        QT_TRANSLATE_NOOP("QLabel", "Last opened 1"), QT_TRANSLATE_NOOP("QLabel", "Last opened 2"),
        QT_TRANSLATE_NOOP("QLabel", "Last opened 3"), QT_TRANSLATE_NOOP("QLabel", "Last opened 4")};
    // Indexes 2 to 5 map to array positions 0 to 3, so index 4 reads kLastOpened[2], "Last opened
    // 3". The lookup names the "QLabel" context explicitly, since tr() would search under this
    // dialog's own context.
    if (index >= 2 && index <= 5)
        return QCoreApplication::translate("QLabel", kLastOpened[index - 2]);
    // The save commands are listed only beside study save commands, which this window
    // does not have; the import and record entries have no text of their own.
    if (index == 6 || index == 7 || index == 107 || index >= 109 || !mainWindow)
        return QString();
    QAction* action = mainWindow->GetShortcutAction(index);
    return action ? action->text() : QString();
}

// Replaces the whole working copy, so changes not yet written back are lost. The row mapping
// survives because it stores indexes, not iterators into the map.
void ShortcutsDialog::LoadShortcuts()
{
    shortcuts = ShortcutsDialogSettings().shortcuts;
}

// Lists entries in ascending index order. An entry needs membership 0 or 1 and a text, so rows and
// indexes drift apart: if the table held 2, 6 and 8, and 8 had a text, row 0 would be index 2 and
// row 1 index 8, as 6 has none.
void ShortcutsDialog::FillActionList()
{
    rows.clear();
    actionList->clear();
    for (const auto& entry : shortcuts) {
        if (entry.second.membership != 0 && entry.second.membership != 1)
            continue;
        const QString text = GetActionText(entry.first);
        if (text.isEmpty())
            continue;
        // The count before the insertion is the number the new row will get, so this must come
        // before addItem.
        rows[actionList->count()] = entry.first;
        actionList->addItem(text);
    }
}

int32_t ShortcutsDialog::GetRowIndex(int row) const
{
    const auto found = rows.find(row);
    return found == rows.end() ? -1 : found->second;
}

// Shows the stored keys of the selected entry and discards a half-typed combination. A row that is
// not in rows, such as -1 for no selection, leaves the fields as they are.
void ShortcutsDialog::ActionListItemClickedSlot(int row)
{
    const auto found = rows.find(row);
    if (found == rows.end())
        return;
    const auto entry = shortcuts.find(found->second);
    if (entry != shortcuts.end()) {
        currentLineEdit->setText(entry->second.keys);
        assignLineEdit->clear();
        // Clearing a field that is already empty emits no textChanged, so the button has to be
        // disabled here as well.
        assignButton->setEnabled(false);
        shiftCheckBox->setChecked(false);
        altCheckBox->setChecked(false);
        ctrlCheckBox->setChecked(false);
    }
    holderSet = false;
}

// Runs for typed or recorded text as well as for text set by the modifier boxes, so button state
// and holder follow the field whichever way it changed.
void ShortcutsDialog::AssignLineEditTextChanged(const QString&)
{
    const QString text = assignLineEdit->text();
    // A trailing plus means the key itself is still to come: "Ctrl+" keeps Assign disabled,
    // "Ctrl+S" enables it, and a lone "+" counts as a key.
    if (text.isEmpty())
        assignButton->setEnabled(false);
    else
        assignButton->setEnabled(!(text.endsWith(QLatin1Char('+')) && text.size() > 1));
    holderLineEdit->clear();

    holderSet = false;
    // Entries without a shortcut have empty keys and would match an empty text, so the search must
    // not run for it.
    if (text.isEmpty())
        return;
    // The selected action's own entry is not a holder: assigning its own combination
    // again would otherwise empty it.
    const int32_t selected = GetRowIndex(actionList->currentRow());
    // The whole combination is compared without regard to case, so "ctrl+s" finds "Ctrl+S". The
    // search covers the full table, including entries the list leaves out, and stops at the lowest
    // matching index. The value in holder counts only while holderSet is true.
    for (const auto& entry : shortcuts) {
        if (entry.first == selected)
            continue;
        if (entry.second.keys.compare(text, Qt::CaseInsensitive) == 0) {
            holderLineEdit->setText(GetActionText(entry.first));
            holder = entry.first;
            holderSet = true;
            break;
        }
    }
}

// Empties the keys but keeps the entry, so that the destructor writes the empty value over the old
// one in the settings.
void ShortcutsDialog::RemovePushButtonClickedSlot()
{
    const auto entry = shortcuts.find(GetRowIndex(actionList->currentRow()));
    if (entry == shortcuts.end())
        return;
    currentLineEdit->clear();
    entry->second.keys.clear();
    holderSet = false;
}

// Gives the recorded combination to the selected entry and takes it from the one that held it. If
// index 8 holds "Ctrl+S" and it is assigned to 12, then 12 gets the text and 8 ends up empty.
void ShortcutsDialog::AssignPushButtonClickedSlot()
{
    const QString text = assignLineEdit->text();
    if (text.isEmpty())
        return;
    const int32_t index = GetRowIndex(actionList->currentRow());
    if (index < 0)
        return;
    const auto entry = shortcuts.find(index);
    if (entry != shortcuts.end()) {
        entry->second.keys = text;
        assignButton->setEnabled(false);
        currentLineEdit->setText(text);
        holderLineEdit->clear();
        // Clearing the recorder forgets the holder, so keep it for the move below.
        const bool hadHolder = holderSet;
        const int32_t previous = holder;
        assignLineEdit->clear();
        holderSet = hadHolder;
        holder = previous;
    }
    if (holderSet) {
        const auto previous = shortcuts.find(holder);
        if (previous != shortcuts.end()) {
            previous->second.keys.clear();
            holderSet = false;
        }
    }
}

// Only informs and closes; the keys are written to the settings by the destructor.
void ShortcutsDialog::OkPushButtonClickedSlot()
{
    QMessageBox box(QMessageBox::Information, tr("information"),
                    tr("New keyboard shortcuts will work after restarting the program"), QMessageBox::Ok,
                    this);
    ModalRunner::Run(box);
    accept();
}

// Takes effect in the settings immediately, so closing the dialog afterwards does not bring the
// earlier keys back.
void ShortcutsDialog::ResetToDefaultPushButtonClickedSlot()
{
    ShortcutsDialogSettings().ResetShortcutsToDefaults();
    LoadShortcuts();
    holderSet = false;
    // Going through -1 forces a row change; if row 0 were already current, selecting it again
    // would emit nothing and the fields would still show the old keys.
    actionList->setCurrentRow(-1);
    actionList->setCurrentRow(0);
}

// Edits the recorder's text to match the box; the prefix includes its plus sign. With "S" in the
// field, ticking Ctrl gives "Ctrl+S", and unticking it gives "S" again. The final setText triggers
// AssignLineEditTextChanged, which updates the button and the holder.
void ShortcutsDialog::ModifierClicked(QCheckBox* box, const QString& prefix)
{
    QString text = assignLineEdit->text();
    if (box->isChecked()) {
        // The prefix may already be in the text, and adding it again would double it.
        if (!text.contains(prefix))
            text.prepend(prefix);
    } else {
        text.remove(prefix, Qt::CaseSensitive);
    }
    assignLineEdit->setText(text);
}

void ShortcutsDialog::AltCheckBoxClicked()
{
    ModifierClicked(altCheckBox, QStringLiteral("Alt+"));
}

void ShortcutsDialog::ShiftCheckBoxClicked()
{
    ModifierClicked(shiftCheckBox, QStringLiteral("Shift+"));
}

void ShortcutsDialog::CtrlCheckBoxClicked()
{
    ModifierClicked(ctrlCheckBox, QStringLiteral("Ctrl+"));
}

} // namespace Components
} // namespace Mivo
