/*
 * Shows the text of a cell's note and turns a right click into a menu whose choices change the
 * cell. A right press on the widget or on the text box ends in mousePressEvent, which builds the
 * menu; the chosen action then runs one of the slots. The slots that choose a model, picture or
 * note hand study and cell to CustomCellChoice, while EditNoteAction finds the note itself, runs
 * the editor and writes the answer back. The fields cell and study are set from outside and are
 * read anew by each slot.
 */
#include "components/widgets/scrolltextwidget.h"

#include <QAction>
#include <QGridLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QTextEdit>

#include <memory>

#include "applicationsettings/applicationsettings.h"
#include "components/dialogs/noteinfodialog.h"
#include "components/views/customcellchoice.h"
#include "components/widgets/textedit.h"
#include "geometry/geometry.h"
#include "studies/historycommandregionnote.h"
#include "history/historymanager.h"
#include "studies/customviewlayout.h"
#include "studies/regionnote.h"
#include "studies/regionnotecollectors.h"
#include "studies/study.h"

namespace Mivo {
namespace Components {

namespace {

// A function-local static, built on first use and shared by all widgets of this class. It is
// returned by reference so that SetNoteEditorRunner can replace it.
ScrollTextWidget::NoteEditorRunner& EditorRunner()
{
    static ScrollTextWidget::NoteEditorRunner runner;
    return runner;
}

// The note a cell's note code stands for when it is edited: for the newest (254) and the
// oldest (255) one of the first model's notes, otherwise the active model's note with
// that id; null when there is none.
Studies::RegionNote* NoteOfCode(const Studies::Study& study, uint8_t code)
{
    if (code == Studies::CustomViewLayout::kNewestNote || code == Studies::CustomViewLayout::kOldestNote) {
        const std::vector<Studies::RegionNote*> notes = Studies::CollectRegionNotes(&study, false, true);
        if (notes.empty())
            return nullptr;
        const int at = code == Studies::CustomViewLayout::kOldestNote ? study.GetOldestRegionNoteIndex()
                                                                      : study.GetNewestRegionNoteIndex();
        // The index is checked against the list just collected, so a negative or too large one
        // gives null instead of a read outside the vector.
        return at >= 0 && at < static_cast<int>(notes.size()) ? notes[static_cast<size_t>(at)] : nullptr;
    }
    Geometry::Geometry* scene = study.GetActiveGeometry();
    if (!scene)
        return nullptr;
    // Only ids 0 to 253 get here, because 254 and 255 were handled above.
    const auto found = scene->GetRegionNotes().find(code);
    return found == scene->GetRegionNotes().end() ? nullptr : found->second;
}

// Writes the editor's header, text and date into the note as one undo step: the step
// that the text change records holds the header from before, and a change of the header
// alone records a step of its own. True when something changed.
bool ApplyEditedNote(Studies::RegionNote& note, const NoteInfoDialog& dialog)
{
    const std::wstring header = dialog.GetHeader().toStdWString();
    const std::wstring text = dialog.GetText().toStdWString();
    const int year = dialog.GetYear();
    const int month = dialog.GetMonth();
    const int day = dialog.GetDay();
    const bool headerChanged = header != note.header;
    const bool textChanged = text != note.text || year != note.year || month != note.month || day != note.day;
    // When both text and header changed, only this branch records a step, so one undo covers both.
    // SetHeader has to stay below both branches: run earlier, it would put the new header into the
    // recorded step.
    if (textChanged) {
        note.SetTextAndDate(text, year, month, day);
    } else if (headerChanged) {
        History::HistoryManager::Instance().AddCommand(new History::Measurements::HistoryCommandRegionNote(
            nullptr, 0, note.owner, &note, static_cast<const Studies::RegionNoteRecord*>(nullptr)));
    }
    // A change of text or date alone ends here; the calls on the owner below belong to a header
    // change.
    if (!headerChanged)
        return textChanged;
    note.SetHeader(header);
    if (note.owner) {
        note.owner->Changed0();
        note.owner->Changed2();
    }
    return true;
}

} // namespace

void ScrollTextWidget::SetNoteEditorRunner(NoteEditorRunner runner)
{
    EditorRunner() = std::move(runner);
}

ScrollTextWidget::ScrollTextWidget(QWidget* parent, int)
    : QWidget(parent), cell(0), study(nullptr), setPictureAction(new QAction(this)),
      setNoteAction(new QAction(this)), editNoteAction(new QAction(this)),
      setNewestNoteAction(new QAction(this)), setOldestNoteAction(new QAction(this)),
      textBox(new TextEdit(this)), openMenu(nullptr)
{
    // The position in the list, the action's data and the direction number are the same value,
    // which RetranslateActions and the menu rely on when they index the list. The actions have no
    // text until RetranslateActions runs.
    for (int direction = 0; direction < 6; ++direction) {
        auto* action = new QAction(this);
        action->setData(direction);
        directionActions.append(action);
    }
    connect(setPictureAction, &QAction::triggered, this, &ScrollTextWidget::SetPictureActionTriggered);
    connect(setNoteAction, &QAction::triggered, this, &ScrollTextWidget::SetNoteActionTriggered);
    connect(editNoteAction, &QAction::triggered, this, &ScrollTextWidget::EditNoteAction);
    connect(setNewestNoteAction, &QAction::triggered, this, &ScrollTextWidget::SetNewestNoteActionTriggered);
    connect(setOldestNoteAction, &QAction::triggered, this, &ScrollTextWidget::SetOldestNoteActionTriggered);

    textBox->setReadOnly(true);
    // The box's own menu would hide the cell menu.
    textBox->setContextMenuPolicy(Qt::NoContextMenu);
    // A QTextEdit receives its mouse events on the viewport, so a filter on the box itself would
    // miss the presses.
    textBox->viewport()->installEventFilter(this);
    auto* grid = new QGridLayout(this);
    grid->addWidget(textBox);
}

ScrollTextWidget::~ScrollTextWidget() = default;

void ScrollTextWidget::SetText(const QString& value)
{
    text = value;
    // Set as plain text, so that markup characters in a note are shown as typed.
    textBox->setPlainText(value);
    textBox->repaint();
    update();
}

void ScrollTextWidget::RetranslateActions()
{
    directionActions[1]->setText(tr("Back"));
    directionActions[0]->setText(tr("Front"));
    directionActions[5]->setText(tr("Top"));
    directionActions[4]->setText(tr("Bottom"));
    directionActions[2]->setText(tr("Left"));
    directionActions[3]->setText(tr("Right"));
    setNoteAction->setText(tr("Set note"));
    editNoteAction->setText(tr("Edit note"));
    setPictureAction->setText(tr("Set picture"));
    setNewestNoteAction->setText(tr("Set newest note"));
    setOldestNoteAction->setText(tr("Set oldest note"));
}

void ScrollTextWidget::mousePressEvent(QMouseEvent* event)
{
    if (!event || event->button() != Qt::RightButton ||
        !ApplicationSettings::ApplicationSettings::Instance().allowModCustomWidget)
        return;
    // Done at each opening, so the menu follows a language change made since the last one.
    RetranslateActions();
    QMenu menu(this);
    // addMenu does not take ownership and the submenus have no parent, so the unique pointers free
    // them. The actions belong to the widget and outlive every menu.
    std::unique_ptr<QMenu> modelMenu(new QMenu(tr("Set model")));
    // The order shown is Back, Front, Top, Bottom, Left, Right; it differs from the data order and
    // does not affect the direction sent.
    for (int direction : {1, 0, 5, 4, 2, 3})
        modelMenu->addAction(directionActions[direction]);
    // The direction actions have no connections of their own: the submenu's signal passes the
    // chosen one, and its data tells the direction.
    connect(modelMenu.get(), &QMenu::triggered, this, &ScrollTextWidget::SetModelActionTriggered);
    std::unique_ptr<QMenu> noteMenu(new QMenu(tr("Set note")));
    noteMenu->addAction(setNoteAction);
    noteMenu->addAction(setNewestNoteAction);
    noteMenu->addAction(setOldestNoteAction);
    menu.addMenu(modelMenu.get());
    menu.addAction(setPictureAction);
    menu.addMenu(noteMenu.get());
    menu.addSeparator();
    menu.addAction(editNoteAction);
    // Points to a local menu, so it is valid only while exec blocks and must be cleared before the
    // function returns.
    openMenu = &menu;
    menu.exec(event->globalPos());
    openMenu = nullptr;
}

bool ScrollTextWidget::eventFilter(QObject* watched, QEvent* event)
{
    // A right press on the text box opens the cell menu as on the widget itself.
    if (watched == textBox->viewport() && event->type() == QEvent::MouseButtonPress) {
        auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() == Qt::RightButton) {
            // Called directly with the viewport's event; this works because the menu is placed by
            // the global position. Returning true keeps the right press from the text box even
            // when the setting forbids the menu, while other buttons still reach it for selecting
            // text.
            mousePressEvent(press);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ScrollTextWidget::SetModelActionTriggered(QAction* action)
{
    if (action)
        CustomCellChoice::SetModel(study, cell, action->data().toInt());
}

void ScrollTextWidget::SetNoteActionTriggered()
{
    CustomCellChoice::PickNote(study, cell);
}

void ScrollTextWidget::SetPictureActionTriggered()
{
    // The pictures listed are the active model's; without one there is nothing to choose.
    if (!study || !study->GetActiveGeometry())
        return;
    CustomCellChoice::PickPicture(study, cell, CustomCellChoice::Page::Note);
}

void ScrollTextWidget::EditNoteAction()
{
    if (!study || !study->GetActiveGeometry())
        return;
    // Remembered for the check after the editor closes. For example, if the cell shows the newest
    // note (254) and another note becomes the newest meanwhile, the second lookup gives a
    // different pointer and the edit is dropped.
    Studies::Study* const edited = study;
    const uint8_t code = edited->customViewLayout.GetCustomViewCellNote(cell);
    Studies::RegionNote* note = NoteOfCode(*edited, code);
    if (!note)
        return;
    // The dialog has no parent, so the unique pointer owns it, and the stay-on-top flag keeps it
    // above the other windows.
    std::unique_ptr<NoteInfoDialog> dialog(new NoteInfoDialog(nullptr));
    dialog->SetTexts(QString::fromStdWString(note->header), QString::fromStdWString(note->text));
    dialog->SetDate(note->year, note->month, note->day);
    dialog->setWindowFlag(Qt::WindowStaysOnTopHint);
    const NoteEditorRunner& runner = EditorRunner();
    const int result = runner ? runner(*dialog) : dialog->exec();
    // The study or its notes may have changed while the editor was open: the answer goes
    // only to the note that the cell still stands for.
    if (result == QDialog::Accepted && study == edited && edited->GetActiveGeometry() &&
        NoteOfCode(*edited, edited->customViewLayout.GetCustomViewCellNote(cell)) == note) {
        // Accepting the dialog without changing anything leaves the study unmarked.
        if (ApplyEditedNote(*note, *dialog))
            edited->SetModified();
    }
    // Runs after a cancel too, and uses the current study, which may no longer be the edited one.
    // The cast turns the codes 254 and 255 into -2 and -1.
    if (study)
        SetText(study->GetRegionNoteText(
            static_cast<int8_t>(study->customViewLayout.GetCustomViewCellNote(cell))));
}

void ScrollTextWidget::SetNewestNoteActionTriggered()
{
    CustomCellChoice::SetNoteCode(study, cell, Studies::CustomViewLayout::kNewestNote);
}

void ScrollTextWidget::SetOldestNoteActionTriggered()
{
    CustomCellChoice::SetNoteCode(study, cell, Studies::CustomViewLayout::kOldestNote);
}

} // namespace Components
} // namespace Mivo
