// The notes panel: its widgets and actions, the rebuild from the study and the note
// operations (add, change, recolour, show or hide, regions, remove).
#include "components/tabwidgets/notestabwidget.h"

#include "components/dialogs/modalrunner.h"
#include "components/dialogs/noteinfodialog.h"
#include "components/setup/whereaddresources.h"
#include "geometry/geometry.h"
#include "studies/attachedfile.h"
#include "studies/notescene.h"
#include "studies/regionnote.h"
#include "studies/regionnotecollectors.h"
#include "studies/study.h"
#include "utils/log.h"
#include "utils/pathfunctions.h"

#include <QAction>
#include <QCheckBox>
#include <QColorDialog>
#include <QDate>
#include <QDesktopServices>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QToolBox>
#include <QUrl>
#include <QVBoxLayout>

namespace Mivo {
namespace Components {

namespace {

// Serves the strings marked with QT_TR_NOOP in the constructor. The macro only marks a literal for
// extraction, so the lookup happens here, in the NotesTabWidget context. Literals passed without
// the mark would compile but not be picked up for translation.
QString NotesTabWidgetTr(const char* text)
{
    return NotesTabWidget::tr(text);
}

// Turns a colour channel in the range 0 to 1 into 0 to 255, cutting off the fraction: 1.0 gives
// 255, 0.5 gives 127. There is no clamping, so the range is up to the caller. ChangeNote compares
// the results exactly with its preset colours, so a change in rounding would also change which
// preset is recognised.
int ToByte(float channel)
{
    return static_cast<int>(channel * 255.0f);
}

// Sets up what the lists share. The custom context menu policy is what makes a right click emit
// customContextMenuRequested, to which the constructor connects the menu slots. The check boxes do
// not come from the checkable flag but from the items that FillList builds.
QListWidget* NotesTabWidgetMakeList(QWidget* parent, bool checkable)
{
    auto* list = new QListWidget(parent);
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    list->setIconSize(QSize(16, 16));
    if (checkable)
        list->setSelectionMode(QAbstractItemView::SingleSelection);
    return list;
}

// Builds a button that stands in for an action: a click triggers the action, and the button's
// enabled state follows it. The rest of the class therefore switches only the actions and never
// touches the buttons. The text is taken once, so a later change of the action's text does not
// reach the button.
QPushButton* ActionButton(QAction* action, QWidget* parent)
{
    auto* button = new QPushButton(action->text(), parent);
    QObject::connect(button, &QPushButton::clicked, action, &QAction::trigger);
    QObject::connect(action, &QAction::changed, button,
                     [button, action] { button->setEnabled(action->isEnabled()); });
    // The changed signal reports only later changes, so the state the action already has must be
    // copied once. Without this, buttons of actions disabled before the pages are built would look
    // usable.
    button->setEnabled(action->isEnabled());
    return button;
}

} // namespace

// Builds the actions first, then the pages that turn some of them into buttons, and connects the
// lists last. No study is set yet, so the lists stay empty until SetStudy. The default opener
// hands a local path to the desktop; SetOpener replaces it.
NotesTabWidget::NotesTabWidget(QWidget* parent)
    : TabVisibility(parent), study(nullptr),
      opener([](const QString& path) { QDesktopServices::openUrl(QUrl::fromLocalFile(path)); })
{
    setObjectName(QStringLiteral("NotesTabWidget"));
    regionList = NotesTabWidgetMakeList(this, true);
    regionList->setObjectName(QStringLiteral("RegionNoteList"));
    consultationList = NotesTabWidgetMakeList(this, true);
    consultationList->setObjectName(QStringLiteral("ConsultationNoteList"));
    attachmentList = NotesTabWidgetMakeList(this, false);
    attachmentList->setObjectName(QStringLiteral("AttachmentList"));

    // Each action is a child of this widget, which therefore deletes it. The slots take no
    // argument, so the checked flag of triggered is dropped. The object name is a fixed key that
    // does not change with the translated text.
    auto makeAction = [this](const char* text, const char* name, void (NotesTabWidget::*slot)()) {
        auto* action = new QAction(NotesTabWidgetTr(text), this);
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    addNoteAction =
        makeAction(QT_TR_NOOP("Add note"), "AddNoteAction", &NotesTabWidget::AddNoteActionTriggered);
    addConsultationNoteAction = makeAction(QT_TR_NOOP("Add note"), "AddConsultationNoteAction",
                                           &NotesTabWidget::AddConsultationNoteActionTriggered);
    changeNoteAction =
        makeAction(QT_TR_NOOP("Change note"), "ChangeNoteAction", &NotesTabWidget::ChangeNoteActionTriggered);
    changeConsultationNoteAction = makeAction(QT_TR_NOOP("Change note"), "ChangeConsultationNoteAction",
                                              &NotesTabWidget::ChangeConsultationNoteActionTriggered);
    changeColorAction = makeAction(QT_TR_NOOP("Change color"), "ChangeColorAction",
                                   &NotesTabWidget::ChangeColorActionTriggered);
    changeConsultationColorAction = makeAction(QT_TR_NOOP("Change color"), "ChangeConsultationColorAction",
                                               &NotesTabWidget::ChangeConsultationColorActionTriggered);
    addRegionAction = makeAction(QT_TR_NOOP("Add note region"), "AddRegionAction",
                                 &NotesTabWidget::AddRegionActionTriggered);
    clearRegionAction = makeAction(QT_TR_NOOP("Clear note region"), "ClearRegionAction",
                                   &NotesTabWidget::ClearRegionActionTriggered);
    removeNoteAction =
        makeAction(QT_TR_NOOP("Remove note"), "RemoveNoteAction", &NotesTabWidget::RemoveNoteActionTriggered);
    removeConsultationNoteAction = makeAction(QT_TR_NOOP("Remove note"), "RemoveConsultationNoteAction",
                                              &NotesTabWidget::RemoveConsultationNoteActionTriggered);
    printSelectedNoteAction = makeAction(QT_TR_NOOP("Print selected note"), "PrintSelectedNoteAction",
                                         &NotesTabWidget::PrintSelectedNoteActionTriggered);
    printAllNotesAction = makeAction(QT_TR_NOOP("Print all notes"), "PrintAllNotesAction",
                                     &NotesTabWidget::PrintAllNotesActionTriggered);
    saveSelectedNoteAction = makeAction(QT_TR_NOOP("Save selected note"), "SaveSelectedNoteAction",
                                        &NotesTabWidget::SaveSelectedNoteActionTriggered);
    saveAllNotesAction = makeAction(QT_TR_NOOP("Save all notes"), "SaveAllNotesAction",
                                    &NotesTabWidget::SaveAllNotesActionTriggered);
    printSelectedConsultationNoteAction =
        makeAction(QT_TR_NOOP("Print selected note"), "PrintSelectedConsultationNoteAction",
                   &NotesTabWidget::PrintSelectedConsultationNoteActionTriggered);
    printAllConsultationNotesAction =
        makeAction(QT_TR_NOOP("Print all notes"), "PrintAllConsultationNotesAction",
                   &NotesTabWidget::PrintAllConsultationNotesActionTriggered);
    saveSelectedConsultationNoteAction =
        makeAction(QT_TR_NOOP("Save selected note"), "SaveSelectedConsultationNoteAction",
                   &NotesTabWidget::SaveSelectedConsultationNoteActionTriggered);
    saveAllConsultationNotesAction =
        makeAction(QT_TR_NOOP("Save all notes"), "SaveAllConsultationNotesAction",
                   &NotesTabWidget::SaveAllConsultationNotesActionTriggered);
    addAttachementAction = makeAction(QT_TR_NOOP("Add attachement"), "AddAttachementAction",
                                      &NotesTabWidget::AddAtachementActionTriggered);
    removeAttachementAction = makeAction(QT_TR_NOOP("Remove attachement"), "RemoveAttachementAction",
                                         &NotesTabWidget::RemoveAttachementActionTriggered);
    // Nothing can be selected or printed before a study is set. SetStudy later switches the
    // all-notes pair, and RowChanged and ConsultationRowChanged switch the selected-note pairs.
    for (QAction* action :
         {printSelectedNoteAction, saveSelectedNoteAction, printAllNotesAction, saveAllNotesAction,
          printSelectedConsultationNoteAction, saveSelectedConsultationNoteAction})
        action->setEnabled(false);

    toolBox = new QToolBox(this);
    toolBox->setObjectName(QStringLiteral("NotesToolBox"));

    // Page "General": the active-only switch.
    auto* general = new QWidget(toolBox);
    auto* generalLayout = new QVBoxLayout(general);
    activeOnlyCheckBox = new QCheckBox(NotesTabWidgetTr(QT_TR_NOOP("Show notes only from active model")), general);
    activeOnlyCheckBox->setObjectName(QStringLiteral("ActiveOnlyCheckBox"));
    generalLayout->addWidget(activeOnlyCheckBox);
    generalLayout->addStretch(1);
    toolBox->addItem(general, NotesTabWidgetTr(QT_TR_NOOP("General")));

    // Lays out a page with the list on top, taking the spare height, and one button per action
    // below it. The change, colour, region and remove actions are not passed in, so for notes they
    // are reached through the context menu, and changing also by a double click.
    auto notesPage = [this](QListWidget* list, std::initializer_list<QAction*> actions) {
        auto* page = new QWidget(toolBox);
        auto* layout = new QVBoxLayout(page);
        layout->setContentsMargins(LayoutMargins());
        layout->setSpacing(LayoutSpacing());
        // The list was created as a child of the whole panel; from here on it belongs to the page
        // of the tool box that shows it.
        list->setParent(page);
        layout->addWidget(list, 1);
        for (QAction* action : actions)
            layout->addWidget(ActionButton(action, page));
        return page;
    };
    toolBox->addItem(notesPage(regionList, {addNoteAction, printSelectedNoteAction, printAllNotesAction,
                                            saveSelectedNoteAction, saveAllNotesAction}),
                     NotesTabWidgetTr(QT_TR_NOOP("User notes")));
    toolBox->addItem(
        notesPage(consultationList, {addConsultationNoteAction, printSelectedConsultationNoteAction,
                                     printAllConsultationNotesAction, saveSelectedConsultationNoteAction,
                                     saveAllConsultationNotesAction}),
        NotesTabWidgetTr(QT_TR_NOOP("Consultation notes")));
    toolBox->addItem(notesPage(attachmentList, {addAttachementAction}), NotesTabWidgetTr(QT_TR_NOOP("Attachements")));

    auto* folderPage = new QWidget(toolBox);
    auto* folderLayout = new QVBoxLayout(folderPage);
    folderLayout->setContentsMargins(LayoutMargins());
    folderLayout->setSpacing(LayoutSpacing());
    auto* selectDirectoryButton = new QPushButton(NotesTabWidgetTr(QT_TR_NOOP("Select notes directory")), folderPage);
    selectDirectoryButton->setObjectName(QStringLiteral("SelectNotesDirectoryButton"));
    connect(selectDirectoryButton, &QPushButton::clicked, this, &NotesTabWidget::SelectDirectoryClicked);
    folderList = new QListWidget(folderPage);
    folderList->setObjectName(QStringLiteral("NotesFolderList"));
    noteContentView = new QTextEdit(folderPage);
    noteContentView->setReadOnly(true);
    doctorNoteView = new QTextEdit(folderPage);
    doctorNoteView->setReadOnly(true);
    folderLayout->addWidget(selectDirectoryButton);
    folderLayout->addWidget(folderList, 1);
    folderLayout->addWidget(new QLabel(NotesTabWidgetTr(QT_TR_NOOP("Note content")), folderPage));
    folderLayout->addWidget(noteContentView, 1);
    folderLayout->addWidget(new QLabel(NotesTabWidgetTr(QT_TR_NOOP("Doctor note")), folderPage));
    folderLayout->addWidget(doctorNoteView, 1);
    toolBox->addItem(folderPage, NotesTabWidgetTr(QT_TR_NOOP("Notes from model directory")));
    // Pages count from 0 in the order they were added, so 1 opens the panel on "User notes".
    // Inserting a page before it would need a new number here and in callers of
    // NotesIndexChangedSlot.
    toolBox->setCurrentIndex(1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(LayoutMargins());
    layout->setSpacing(LayoutSpacing());
    layout->addWidget(toolBox);

    // itemChanged reports changes made by code as well as ticks by the user. SetStudy therefore
    // blocks the signals of both note lists while it rebuilds them.
    connect(regionList, &QListWidget::itemChanged, this, &NotesTabWidget::ItemChanged);
    connect(consultationList, &QListWidget::itemChanged, this, &NotesTabWidget::ConsultationItemChanged);
    connect(regionList, &QListWidget::customContextMenuRequested, this,
            &NotesTabWidget::customContextMenuRequestedSlot);
    connect(consultationList, &QListWidget::customContextMenuRequested, this,
            &NotesTabWidget::ConsultationcustomContextMenuRequestedSlot);
    connect(regionList, &QListWidget::itemDoubleClicked, this, &NotesTabWidget::ItemDoubleClickedSlot);
    connect(consultationList, &QListWidget::itemDoubleClicked, this,
            &NotesTabWidget::ConsultationItemDoubleClickedSlot);
    connect(regionList, &QListWidget::currentRowChanged, this, &NotesTabWidget::RowChanged);
    connect(consultationList, &QListWidget::currentRowChanged, this, &NotesTabWidget::ConsultationRowChanged);
    connect(activeOnlyCheckBox, &QCheckBox::stateChanged, this, &NotesTabWidget::stateChangedTriggered);
    connect(attachmentList, &QListWidget::itemDoubleClicked, this,
            &NotesTabWidget::AttachementDoubleClickedSlot);
    connect(attachmentList, &QListWidget::customContextMenuRequested, this,
            &NotesTabWidget::secondListCustomContextMenuRequestedSlot);
    connect(folderList, &QListWidget::currentRowChanged, this,
            &NotesTabWidget::FileListCurrentRowChangedSlot);
}

NotesTabWidget::~NotesTabWidget() = default;

// The zero-padded date and time, largest unit first, do more than inform: FillList sorts rows by
// this text, so they come out in order of time. "2024-03-05 09:07:02 " sorts before "2024-11-01
// 08:00:00 ". Another date format or a prefix would break that order.
QString NotesTabWidget::RowText(const Studies::RegionNote& note)
{
    QString row = QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d ", note.year, note.month, note.day,
                                    note.hour, note.minute, note.second);
    const QStringList lines = QString::fromStdWString(note.text).split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size() && i < 6; ++i) {
        if (i > 0)
            row += QLatin1Char('\n');
        // A line of 45 characters shows its first 30 followed by "...", while one of 12 is shown
        // whole. The limit counts for each line on its own, not for the row.
        const QString& line = lines[i];
        row += line.size() >= 30 ? line.left(30) + QStringLiteral("...") : line;
    }
    // Marks that lines were left out: a note of eight lines shows six and then "[...]", one of six
    // shows no mark.
    if (lines.size() > 6)
        row += QStringLiteral("\n[...]");
    return row;
}

// The pixmap is filled with black and then painted over from pixel 1 to 62 in both directions,
// which leaves the outermost pixel as the frame. Alpha is fixed at 255, so the note's own alpha
// has no effect on the icon.
QIcon NotesTabWidget::NoteIcon(const Studies::RegionNote& note)
{
    QPixmap picture(64, 64);
    picture.fill(Qt::black);
    QPainter painter(&picture);
    painter.fillRect(
        1, 1, 62, 62,
        QColor(ToByte(note.colour.red), ToByte(note.colour.green), ToByte(note.colour.blue), 255));
    // Painting has to end before the pixmap is handed on, because a pixmap should not be copied
    // while a painter is still active on it.
    painter.end();
    return QIcon(picture);
}

// Defines the numbering the rows rely on: the position stored in a row is an index into the vector
// returned here. The result depends on the study and on the active-only box, so a change of either
// must be followed by SetStudy, or stored positions point at other notes. Without a study the
// result is empty, which makes each stored position out of range for the callers.
std::vector<Studies::RegionNote*> NotesTabWidget::Collect(bool consultation) const
{
    if (!study)
        return {};
    const bool activeOnly = activeOnlyCheckBox->isChecked();
    return consultation ? Studies::CollectConsultationNotes(study, activeOnly, false)
                        : Studies::CollectRegionNotes(study, activeOnly, false);
}

// Finds the note behind the current row, or nullptr when there is no study, no current row or no
// note at the stored position. The study keeps ownership, so the pointer should not be kept beyond
// the operation that asked for it.
Studies::RegionNote* NotesTabWidget::SelectedNote(bool consultation) const
{
    if (!study)
        return nullptr;
    QListWidget* list = consultation ? consultationList : regionList;
    QListWidgetItem* item = list->currentItem();
    if (!item || list->currentRow() < 0)
        return nullptr;
    // The row number cannot serve as the index, because sorting moves rows. The stored position is
    // checked against a fresh collection, since notes may have gone since the list was built.
    bool ok = false;
    const int position = item->data(Qt::UserRole).toInt(&ok);
    const std::vector<Studies::RegionNote*> notes = Collect(consultation);
    if (!ok || position < 0 || position >= static_cast<int>(notes.size()))
        return nullptr;
    return notes[static_cast<size_t>(position)];
}

// Appends one row per note and sorts them; clearing the list first is left to the caller. Each
// item is completed before it is added, so its tick and position are in place when the list first
// sees it.
void NotesTabWidget::FillList(QListWidget* list, const std::vector<Studies::RegionNote*>& notes)
{
    for (size_t i = 0; i < notes.size(); ++i) {
        const Studies::RegionNote& note = *notes[i];
        auto* item = new QListWidgetItem(NoteIcon(note), RowText(note));
        // The position is stored before sorting and travels with the item. If notes[0] is dated
        // 2024-05-02 and notes[1] 2024-01-09, row 0 ends up holding position 1 and row 1 position
        // 0.
        item->setData(Qt::UserRole, static_cast<int>(i));
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(note.visible ? Qt::Checked : Qt::Unchecked);
        list->addItem(item);
    }
    list->sortItems(Qt::AscendingOrder);
}

// Also serves as the refresh: calling it with the study already held rebuilds the note and
// attachment lists. Without a study, or without an active model set, it disables the note lists,
// empties the folder views and returns early.
void NotesTabWidget::SetStudy(Studies::Study* value)
{
    // Kept because the member is overwritten at once, and the end of the method must still tell a
    // new study from a refresh.
    Studies::Study* previous = study;
    study = value;
    // Clearing and refilling would otherwise run the row and item slots against half-built lists.
    // The blocks last until the method returns, which is why the row slots are called by hand
    // further down.
    const QSignalBlocker blockRegions(regionList);
    const QSignalBlocker blockConsultations(consultationList);
    if (!study) {
        regionList->setEnabled(false);
        consultationList->setEnabled(false);
        folderList->clear();
        noteContentView->clear();
        doctorNoteView->clear();
        return;
    }
    if (!study->GetActiveGeometry()) {
        attachmentList->setEnabled(false);
        regionList->setEnabled(false);
        consultationList->setEnabled(false);
        folderList->clear();
        attachmentList->clear();
        noteContentView->clear();
        doctorNoteView->clear();
        return;
    }
    for (QListWidget* list : {regionList, consultationList, attachmentList}) {
        list->setEnabled(true);
        list->clear();
    }
    const std::vector<Studies::RegionNote*> regionNotes = Collect(false);
    const std::vector<Studies::RegionNote*> consultationNotes = Collect(true);
    FillList(regionList, regionNotes);
    FillList(consultationList, consultationNotes);
    // A null entry still gets an empty row, so that row n keeps matching entry n of attachedFiles.
    // Unlike the note lists, this one is not sorted here and its items store no position.
    for (const Studies::AttachedFile* file : study->GetActiveGeometry()->attachedFiles)
        attachmentList->addItem(file ? QString::fromStdWString(file->name) : QString());
    const bool anyNote = !regionNotes.empty() || !consultationNotes.empty();
    printAllNotesAction->setEnabled(anyNote);
    saveAllNotesAction->setEnabled(anyNote);
    printAllConsultationNotesAction->setEnabled(!consultationNotes.empty());
    saveAllConsultationNotesAction->setEnabled(!consultationNotes.empty());
    // Clearing dropped the current row without a signal, so the selected-note actions have to be
    // brought up to date directly.
    RowChanged(regionList->currentRow());
    ConsultationRowChanged(consultationList->currentRow());
    // A refresh happens after a note is added and on each change of the active-only box. Skipping
    // the folder then spares reading it again and leaves its chosen row and the shown text alone.
    if (study != previous) {
        FillFolderList(QString::fromStdWString(Utils::ExtractFileDirectory(study->fileName)));
        ShowDoctorNote();
    }
}

// SetTabActive ends up here too. Without a study only the flag is stored.
void NotesTabWidget::visibilityChangedSlot(bool visible)
{
    active = visible;
    // Painted note regions are coloured only while this panel is visible.
    if (study)
        study->ShowNotesTab(visible);
}

// Writes the tick of a row back to its note's visibility. It runs for any change of an item, not
// only for ticks, so it sets the state the box has now instead of toggling. A null item gives
// position -1 and is ignored, as is a position beyond the collected notes.
void NotesTabWidget::ItemChanged(QListWidgetItem* item)
{
    const std::vector<Studies::RegionNote*> notes = Collect(false);
    const int position = item ? item->data(Qt::UserRole).toInt() : -1;
    if (position >= 0 && position < static_cast<int>(notes.size()))
        notes[static_cast<size_t>(position)]->SetVisible(item->checkState() == Qt::Checked);
}

// Works like ItemChanged, but the position counts among the consultation notes. Looking it up in
// the other collection would hit an unrelated note.
void NotesTabWidget::ConsultationItemChanged(QListWidgetItem* item)
{
    const std::vector<Studies::RegionNote*> notes = Collect(true);
    const int position = item ? item->data(Qt::UserRole).toInt() : -1;
    if (position >= 0 && position < static_cast<int>(notes.size()))
        notes[static_cast<size_t>(position)]->SetVisible(item->checkState() == Qt::Checked);
}

// Shows the menu even when no row is selected; the operations behind it ask SelectedNote and do
// nothing when it returns null. The menu borrows the actions, which outlive it because this widget
// owns them.
void NotesTabWidget::customContextMenuRequestedSlot(const QPoint& point)
{
    if (!study || !study->GetActiveGeometry())
        return;
    QMenu menu(this);
    menu.addAction(changeNoteAction);
    menu.addAction(changeColorAction);
    menu.addSeparator();
    menu.addAction(addRegionAction);
    menu.addAction(clearRegionAction);
    menu.addSeparator();
    menu.addAction(removeNoteAction);
    // A scrolling view reports the click in the coordinates of its viewport, so the viewport has
    // to do the mapping; the list's own origin can differ by its frame.
    menu.exec(regionList->viewport()->mapToGlobal(point));
}

void NotesTabWidget::ConsultationcustomContextMenuRequestedSlot(const QPoint& point)
{
    if (!study || !study->GetActiveGeometry())
        return;
    QMenu menu(this);
    menu.addAction(changeConsultationNoteAction);
    menu.addAction(changeConsultationColorAction);
    menu.addSeparator();
    menu.addAction(removeConsultationNoteAction);
    menu.exec(consultationList->viewport()->mapToGlobal(point));
}

void NotesTabWidget::ItemDoubleClickedSlot(QListWidgetItem*)
{
    ChangeNoteActionTriggered();
}

void NotesTabWidget::ConsultationItemDoubleClickedSlot(QListWidgetItem*)
{
    ChangeConsultationNoteActionTriggered();
}

// The argument is only logged. The state is read from the list, so SetStudy can call this while
// the list's signals are blocked and still get the right result.
void NotesTabWidget::RowChanged(int row)
{
    Utils::Log("notes: region row %d", row);
    const bool selected = regionList->currentRow() >= 0;
    printSelectedNoteAction->setEnabled(selected);
    saveSelectedNoteAction->setEnabled(selected);
}

void NotesTabWidget::ConsultationRowChanged(int row)
{
    Utils::Log("notes: consultation row %d", row);
    const bool selected = consultationList->currentRow() >= 0;
    printSelectedConsultationNoteAction->setEnabled(selected);
    saveSelectedConsultationNoteAction->setEnabled(selected);
}

void NotesTabWidget::NotesIndexChangedSlot(int index)
{
    toolBox->setCurrentIndex(index);
}

// The new state is not needed as an argument, since Collect reads the box itself. The rebuild must
// follow at once, because the old rows hold positions from the other collection.
void NotesTabWidget::stateChangedTriggered(int)
{
    SetStudy(study);
}

// Announces a finished note operation. Listeners may call SetStudy in response, so list items and
// the current row must not be relied on after this call.
void NotesTabWidget::Notify()
{
    if (!study)
        return;
    study->NotifyViewsChanged();
    study->NotifyActionsChanged();
}

// Selects the row of a given note after a rebuild. The note is identified by its owner as well as
// its id, because the collection may span several model sets. When the active-only box filters the
// note out, no row is selected.
void NotesTabWidget::SelectNoteRow(bool consultation, const Geometry::Geometry* owner, uint8_t id)
{
    // The main window rebuilds the lists on the notification; rebuild here too so that the
    // row exists without one.
    SetStudy(study);
    const std::vector<Studies::RegionNote*> notes = Collect(consultation);
    QListWidget* list = consultation ? consultationList : regionList;
    for (size_t i = 0; i < notes.size(); ++i) {
        if (notes[i]->owner != owner || notes[i]->id != id)
            continue;
        // Sorting has moved the rows, so the one carrying position i has to be searched for.
        // SetStudy has returned and its signal blocks are gone, so setCurrentRow reaches the row
        // slot and enables the selected-note actions.
        for (int row = 0; row < list->count(); ++row)
            if (list->item(row)->data(Qt::UserRole).toInt() == static_cast<int>(i))
                list->setCurrentRow(row);
    }
}

// Opens an editor without waiting for it; the note itself is created later in AddNoteFinishedSlot.
// The target is fixed now, so switching the active model set while the editor is open does not
// redirect the note.
void NotesTabWidget::AddNoteActionTriggered()
{
    if (!study)
        return;
    // The question is asked only when the active model set is not number 0, as otherwise both
    // answers mean the same set. With set 2 active, a non-zero answer gives index 2 and a zero
    // answer index 0.
    int32_t choice = 0;
    if (study->GetActiveGeometryIndex() != 0) {
        auto* question = new WhereAddResources(study, nullptr);
        if (ModalRunner::Run(*question) != QDialog::Accepted) {
            question->deleteLater();
            return;
        }
        choice = question->IsActiveMode();
        delete question;
    }
    const int index = choice != 0 ? study->GetActiveGeometryIndex() : 0;
    std::shared_ptr<Geometry::Geometry> target = study->GetGeometryShared(index);
    if (!target)
        return;

    auto* editor = new NoteInfoDialog(this);
    // The editor has this panel as parent, and the dialog flag makes it a window of its own
    // instead of a part of the panel. Flags and modality are set before show, when they take
    // effect.
    editor->setWindowFlags(Qt::Dialog);
    editor->setWindowModality(Qt::NonModal);
    editor->setAttribute(Qt::WA_DeleteOnClose);
    editor->SetTarget(choice);
    editor->SetTexts(QString::fromStdWString(target->GetNotes()), QString());
    const QDate today = ModalRunner::Today();
    editor->SetDate(today.year(), today.month(), today.day());
    // Stored before the editor is shown, so that the finished slot finds it. Several editors can
    // be open at once, each with its own entry. The weak pointer does not keep a removed model set
    // alive.
    pendingNotes[editor] = PendingNote{study, target};
    connect(editor, &QDialog::finished, this, &NotesTabWidget::AddNoteFinishedSlot);
    // Covers an editor that is destroyed without having finished. After a normal finish the entry
    // is already gone, and erasing a missing key does nothing. The pointer serves only as a key
    // here and is not followed.
    connect(editor, &QObject::destroyed, this, [this, editor] { pendingNotes.erase(editor); });
    editor->show();
}

// Completes the work of AddNoteActionTriggered. The sender tells which of the open editors has
// finished, so a direct call, which has no sender, returns at once.
void NotesTabWidget::AddNoteFinishedSlot(int result)
{
    auto* editor = qobject_cast<NoteInfoDialog*>(sender());
    if (!editor)
        return;
    const auto pending = pendingNotes.find(editor);
    if (pending == pendingNotes.end())
        return;
    // Copied first, because erasing the entry ends the life of what the iterator points to.
    const PendingNote chosen = pending->second;
    pendingNotes.erase(pending);
    if (!study)
        return;
    // The model set chosen when the editor opened, if it is still part of the open study.
    std::shared_ptr<Geometry::Geometry> target = chosen.target.lock();
    // A successful lock proves only that something still holds the model set, not that the study
    // does. The set is therefore looked for in the study itself, and only if that is the study the
    // editor was opened for.
    bool present = false;
    if (target && chosen.study == study)
        for (int i = 0; i < study->GetGeometryCount(); ++i)
            present = present || study->GetGeometry(i) == target.get();
    if (result == QDialog::Accepted && present) {
        const QColor colour = editor->GetColor();
        const std::wstring header = editor->GetHeader().toStdWString();
        const unsigned char id = Mivo::Studies::AddRegionNote(
            *target, editor->GetText().toStdWString(), editor->GetYear(), editor->GetMonth(),
            editor->GetDay(), colour.isValid(), colour.redF(), colour.greenF(), colour.blueF(), 1.0f);
        // The header goes to the note and also to the model set, whose notes text is offered as
        // the header in the next new editor.
        if (Studies::RegionNote* note = target->GetRegionNote(id)) {
            note->SetHeader(header);
            target->SetNotes(header);
            Notify();
            // Comes after Notify, because a rebuild started by the notification would clear a
            // selection made earlier.
            SelectNoteRow(false, target.get(), id);
            return;
        }
    }
    Notify();
}

// Adds to the active model set without asking where. The editor is modal and the method waits for
// it, so no pending entry is needed and the editor is deleted on return.
void NotesTabWidget::AddConsultationNoteActionTriggered()
{
    if (!study || !study->GetActiveGeometry())
        return;
    Geometry::Geometry* target = study->GetActiveGeometry();
    std::unique_ptr<NoteInfoDialog> editor(new NoteInfoDialog(nullptr));
    editor->setModal(true);
    editor->setWindowFlags(editor->windowFlags() | Qt::WindowStaysOnTopHint);
    editor->SetTexts(QString::fromStdWString(target->GetNotes()), QString());
    const QDate today = ModalRunner::Today();
    editor->SetDate(today.year(), today.month(), today.day());
    if (ModalRunner::Run(*editor) == QDialog::Accepted) {
        const QColor colour = editor->GetColor();
        const std::wstring header = editor->GetHeader().toStdWString();
        const unsigned char id = Mivo::Studies::AddConsultationNote(
            *target, editor->GetText().toStdWString(), editor->GetYear(), editor->GetMonth(),
            editor->GetDay(), colour.isValid(), colour.redF(), colour.greenF(), colour.blueF(), 1.0f);
        if (Studies::RegionNote* note = target->GetConsultationNote(id)) {
            note->SetHeader(header);
            target->SetNotes(header);
            Notify();
            SelectNoteRow(true, target, id);
            return;
        }
    }
    Notify();
}

// Edits the selected note of either kind in a modal editor filled with its present values.
// Cancelling leaves the note as it is, but the notification is sent all the same.
void NotesTabWidget::ChangeNote(bool consultation)
{
    Studies::RegionNote* note = SelectedNote(consultation);
    if (!note)
        return;
    std::unique_ptr<NoteInfoDialog> editor(new NoteInfoDialog(nullptr));
    editor->SetTexts(QString::fromStdWString(note->header), QString::fromStdWString(note->text));
    editor->SetDate(note->year, note->month, note->day);
    // The order matters: entry i belongs to radio button i + 1, and button 7 stands for a custom
    // colour. Blue (0, 0, 255) matches entry 2 and checks button 3, while (255, 127, 0) matches
    // none and stays at 7, so its channels are passed on as the custom colour.
    static const int presets[6][3] = {{255, 0, 0},   {0, 255, 0},   {0, 0, 255},
                                      {255, 255, 0}, {255, 0, 255}, {0, 255, 255}};
    const int red = ToByte(note->colour.red);
    const int green = ToByte(note->colour.green);
    const int blue = ToByte(note->colour.blue);
    int checked = 7;
    for (int i = 0; i < 6 && checked == 7; ++i)
        if (presets[i][0] == red && presets[i][1] == green && presets[i][2] == blue)
            checked = i + 1;
    if (checked == 7)
        editor->SetCustomColor(red, green, blue);
    editor->GetRadioButton(checked)->setChecked(true);
    if (consultation)
        editor->setWindowFlags(editor->windowFlags() | Qt::WindowStaysOnTopHint);
    if (ModalRunner::Run(*editor) == QDialog::Accepted) {
        const QColor colour = editor->GetColor();
        const std::wstring text = editor->GetText().toStdWString();
        // Without a valid colour from the editor, the note keeps the one it has and only its text
        // and date are replaced.
        if (colour.isValid())
            note->SetTextDateAndColor(text, editor->GetYear(), editor->GetMonth(), editor->GetDay(),
                                      Geometry::ColorRGBA(float(colour.redF()), float(colour.greenF()),
                                                          float(colour.blueF()), 1.0f));
        else
            note->SetTextAndDate(text, editor->GetYear(), editor->GetMonth(), editor->GetDay());
        note->SetHeader(editor->GetHeader().toStdWString());
    }
    // The editor is destroyed before the listeners run, so the dialog is gone by the time they
    // update.
    editor.reset();
    Notify();
}

void NotesTabWidget::ChangeNoteActionTriggered()
{
    ChangeNote(false);
}

void NotesTabWidget::ChangeConsultationNoteActionTriggered()
{
    ChangeNote(true);
}

// Offers the note's present colour as the starting point and sets the new one only when the dialog
// was accepted with a valid colour. The result is stored fully opaque.
void NotesTabWidget::ChangeColor(bool consultation)
{
    Studies::RegionNote* note = SelectedNote(consultation);
    if (!note)
        return;
    QColorDialog dialog(
        QColor(ToByte(note->colour.red), ToByte(note->colour.green), ToByte(note->colour.blue), 255), this);
    dialog.setWindowTitle(QString());
    if (ModalRunner::Run(dialog) == QDialog::Accepted && dialog.selectedColor().isValid()) {
        const QColor picked = dialog.selectedColor();
        note->SetColor(
            Geometry::ColorRGBA(float(picked.redF()), float(picked.greenF()), float(picked.blueF()), 1.0f));
    }
    // Checked again because the dialog runs an event loop of its own, during which the study may
    // have been taken away.
    if (study)
        study->NotifyActionsChanged();
}

void NotesTabWidget::ChangeColorActionTriggered()
{
    ChangeColor(false);
}

void NotesTabWidget::ChangeConsultationColorActionTriggered()
{
    ChangeColor(true);
}

// Only hands the selected note's id over for painting; no region is added by this call itself. It
// works on region notes alone, as consultation notes have no such menu entry.
void NotesTabWidget::AddRegionActionTriggered()
{
    if (!study || !study->GetActiveGeometry())
        return;
    if (Studies::RegionNote* note = SelectedNote(false))
        Mivo::Studies::SelectRegionNoteForPainting(*study->GetActiveGeometry(), note->id);
}

void NotesTabWidget::ClearRegionActionTriggered()
{
    if (!study || !study->GetActiveGeometry())
        return;
    if (Studies::RegionNote* note = SelectedNote(false))
        study->GetActiveGeometry()->ClearNoteRegion(note->id);
}

// Removes the note from the model set that owns it, which need not be the active one. The list
// rows are not touched here; they change when the notification leads to a new SetStudy.
void NotesTabWidget::RemoveNote(bool consultation)
{
    Studies::RegionNote* note = SelectedNote(consultation);
    if (!note || !note->owner)
        return;
    // Owner and id are copied while the note still exists; after the removal the note pointer must
    // not be used.
    Geometry::Geometry* owner = note->owner;
    const uint8_t id = note->id;
    if (consultation)
        Mivo::Studies::RemoveConsultationNote(*owner, id, study->customViewLayout);
    else
        Mivo::Studies::RemoveRegionNote(*owner, id, study);
    Notify();
}

void NotesTabWidget::RemoveNoteActionTriggered()
{
    RemoveNote(false);
}

void NotesTabWidget::RemoveConsultationNoteActionTriggered()
{
    RemoveNote(true);
}

// Returned in the order of the map's keys, not in the order of opening. An editor leaves the
// result as soon as its finished slot has run, even if the object itself is deleted a little
// later.
std::vector<NoteInfoDialog*> NotesTabWidget::GetOpenNoteEditors() const
{
    std::vector<NoteInfoDialog*> editors;
    for (const auto& entry : pendingNotes)
        editors.push_back(entry.first);
    return editors;
}

} // namespace Components
} // namespace Mivo
