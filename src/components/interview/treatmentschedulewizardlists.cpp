// The three item lists of the schedule page (medical devices, wires, additional treatments)
// and the two predefined wire sequences. Every operation changes the record's list at once.
#include "components/interview/treatmentschedulewizard.h"

#include "applicationsettings/applicationsettings.h"
#include "components/dialogs/modalrunner.h"
#include "components/widgets/createicon.h"
#include "interview/treatmentschedule.h"
#include "interview/treatmentscheduleitem.h"

#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>

#include <cmath>
#include <utility>

namespace Mivo {
namespace Components {

using Interview::TreatmentScheduleItem;

namespace {

// The user-visible strings that differ between the three lists. They are kept as untranslated
// source text and pass through tr() only when a widget or message is made, so the table can be
// built before a translator is installed.
struct ListTexts
{
    const char* box;
    const char* nameLabel;
    const char* timeLabel;
    const char* add;
    const char* save;
    const char* remove;
    const char* messageTitle;
    const char* emptyName;
};

// The entries stand in the order of ListKind, because MakeList and EntryIsValid index this table
// by the kind. The context given to each QT_TRANSLATE_NOOP has to match the class whose tr() looks
// the text up later; otherwise the untranslated source would be shown.
const ListTexts kListTexts[] = {
    {QT_TRANSLATE_NOOP("Mivo::Components::TreatmentScheduleWizard", "Used medical devices"),
     QT_TRANSLATE_NOOP("Mivo::Components::TreatmentScheduleWizard", "Device name"),
     QT_TRANSLATE_NOOP("Mivo::Components::TreatmentScheduleWizard", "Device time"),
     QT_TRANSLATE_NOOP("Mivo::Components::TreatmentScheduleWizard", "Add device"),
     QT_TRANSLATE_NOOP("Mivo::Components::TreatmentScheduleWizard", "Save device"),
     QT_TRANSLATE_NOOP("Mivo::Components::TreatmentScheduleWizard", "Remove selected device"),
     QT_TRANSLATE_NOOP("Mivo::Components::TreatmentScheduleWizard", "Add device info"),
     QT_TRANSLATE_NOOP("Mivo::Components::TreatmentScheduleWizard", "Please fill device's name")},
    {QT_TRANSLATE_NOOP("Mivo::Components::TreatmentScheduleWizard", "Wires"),
     QT_TRANSLATE_NOOP("Mivo::Components::TreatmentScheduleWizard", "Wire name"),
     QT_TRANSLATE_NOOP("Mivo::Components::TreatmentScheduleWizard", "Wire time"),
     QT_TRANSLATE_NOOP("Mivo::Components::TreatmentScheduleWizard", "Add Wire"),
     QT_TRANSLATE_NOOP("Mivo::Components::TreatmentScheduleWizard", "Save Wire"),
     QT_TRANSLATE_NOOP("Mivo::Components::TreatmentScheduleWizard", "Remove selected Wire"),
     QT_TRANSLATE_NOOP("Mivo::Components::TreatmentScheduleWizard", "Add wire info"),
     QT_TRANSLATE_NOOP("Mivo::Components::TreatmentScheduleWizard", "Please fill wire's name")},
    {QT_TRANSLATE_NOOP("Mivo::Components::TreatmentScheduleWizard", "Additional treatments"),
     QT_TRANSLATE_NOOP("Mivo::Components::TreatmentScheduleWizard", "Treatment name"),
     QT_TRANSLATE_NOOP("Mivo::Components::TreatmentScheduleWizard", "Treatment time"),
     QT_TRANSLATE_NOOP("Mivo::Components::TreatmentScheduleWizard", "Add Treatment"),
     QT_TRANSLATE_NOOP("Mivo::Components::TreatmentScheduleWizard", "Save Treatment"),
     QT_TRANSLATE_NOOP("Mivo::Components::TreatmentScheduleWizard", "Remove selected Treatment"),
     QT_TRANSLATE_NOOP("Mivo::Components::TreatmentScheduleWizard", "Add treatment info"),
     QT_TRANSLATE_NOOP("Mivo::Components::TreatmentScheduleWizard", "Please fill treatment's name")}};

// The wires of the two sequences with the calendar months each one lasts.
const std::vector<std::pair<const char*, int>> kCrowdingLess4 = {
    {"0.016-inch Cu NiTi", 6}, {"0.018 x 0.025-inch NiTi", 12}, {"0.019 x 0.025-inch SS", 6}};
// Here the order is the order of use: ReplaceWires starts each wire where the previous one ended,
// so these four cover 4 + 4 + 8 + 6 = 22 months in a row.
const std::vector<std::pair<const char*, int>> kCrowdingMore4 = {{"0.014-inch Cu NiTi", 4},
                                                                 {"0.018-inch Cu NiTi", 4},
                                                                 {"0.018 x 0.025-inch NiTi", 8},
                                                                 {"0.019 x 0.025-inch SS", 6}};

// The theme's arrow; the themes without one get the style's, so the buttons never stand blank.
QIcon TreatmentScheduleWizardListsArrowIcon(const wchar_t* file, QStyle::StandardPixmap fallback, QStyle* style)
{
    // GetLayoutPath turns the bare file name into a path for the current layout, which is why the
    // existence test below can differ from theme to theme.
    const QString path = QString::fromStdWString(
        ApplicationSettings::ApplicationSettings::Instance().GetLayoutPath(std::wstring(file)));
    if (QFile::exists(path))
        return CreateIcon(path);
    return style->standardIcon(fallback);
}

} // namespace

// Returns the record's own vector by reference, so whatever a caller adds, erases or swaps is at
// once a change of the record. The method is const only because it leaves the wizard's own members
// alone. It reads through the record pointer without a test, so a record must be present.
std::vector<TreatmentScheduleItem*>& TreatmentScheduleWizard::Items(ListKind kind) const
{
    switch (kind) {
    case DeviceList:
        return record->Devices;
    case WireList:
        return record->Wires;
    case TreatmentList:
        // Leaves the switch for the return below, so each path yields a list and, without a
        // default label, a compiler can still warn about a ListKind value that was not handled.
        break;
    }
    return record->AdditionalTreatments;
}

// Builds one list box, stores its controls in lists[kind] for the item operations, fills it from
// the record and connects it last. The caller gets the box to place on its page.
QGroupBox* TreatmentScheduleWizard::MakeList(QWidget* parent, ListKind kind)
{
    const ListTexts& texts = kListTexts[kind];
    // A reference, so the assignments below land in the member that AddItem, SelectItem and the
    // others read.
    ListControls& c = lists[size_t(kind)];
    auto* box = new QGroupBox(tr(texts.box), parent);
    // The box is the guarded pointer of the set. All other controls are its children and die with
    // it, so testing c.box tells whether the plain pointers beside it may be used.
    c.box = box;
    auto* grid = new QGridLayout(box);
    grid->addWidget(new QLabel(tr(texts.nameLabel), box), 0, 1);
    c.name = new QLineEdit(box);
    grid->addWidget(c.name, 0, 2);
    grid->addWidget(new QLabel(tr("Description"), box), 1, 1);
    c.description = new QLineEdit(box);
    grid->addWidget(c.description, 1, 2);
    grid->addWidget(new QLabel(tr(texts.timeLabel), box), 2, 1);
    c.weeks = new QSpinBox(box);
    // Zero is allowed as the starting value but counts as "not entered": EntryIsValid accepts 1 to
    // 100 weeks.
    c.weeks->setRange(0, 100);
    c.weeks->setValue(0);
    grid->addWidget(c.weeks, 2, 2);
    c.add = new QPushButton(tr(texts.add), box);
    grid->addWidget(c.add, 3, 1, 1, 2);
    c.save = new QPushButton(tr(texts.save), box);
    // Hidden until SelectItem has loaded an existing item into the fields; without a selected row
    // there is nothing to save back to.
    c.save->hide();
    grid->addWidget(c.save, 4, 1, 1, 2);
    c.list = new QListWidget(box);
    grid->addWidget(c.list, 5, 1, 1, 2);
    c.up = new QPushButton(box);
    c.up->setIcon(TreatmentScheduleWizardListsArrowIcon(L"arrow_up.png", QStyle::SP_ArrowUp, style()));
    c.down = new QPushButton(box);
    c.down->setIcon(TreatmentScheduleWizardListsArrowIcon(L"arrow_down.png", QStyle::SP_ArrowDown, style()));
    // Both arrows share the cell beside the list and are kept apart only by their alignment, one
    // at its top and one at its bottom.
    grid->addWidget(c.up, 5, 3, Qt::AlignTop);
    grid->addWidget(c.down, 5, 3, Qt::AlignBottom);
    c.remove = new QPushButton(tr(texts.remove), box);
    grid->addWidget(c.remove, 6, 1, 1, 2);
    // Only the wires have predefined sequences, so only their box gets the two extra buttons in
    // row 7.
    if (kind == WireList) {
        auto* sequences = new QGroupBox(tr("Defined sequences"), box);
        sequencesBox = sequences;
        auto* row = new QHBoxLayout(sequences);
        auto* less = new QPushButton(tr("Add sequence for crowding < 4 mm"), sequences);
        auto* more = new QPushButton(tr("Add sequence for crowding > 4 mm"), sequences);
        row->addWidget(less);
        row->addWidget(more);
        grid->addWidget(sequences, 7, 1, 1, 2);
        connect(less, &QPushButton::clicked, this, &TreatmentScheduleWizard::CrowdingLess4ClickedSlot);
        connect(more, &QPushButton::clicked, this, &TreatmentScheduleWizard::CrowdingMore4ClickedSlot);
    }
    // Filled before the selection signal is connected below, so the filling cannot reach
    // SelectItem.
    FillList(kind);

    using Slot = void (TreatmentScheduleWizard::*)();
    // One row of handlers per list. The initialisers below are positional, so they must keep this
    // member order; five of the six share one signature, and a swapped pair would still compile.
    struct Slots
    {
        Slot up, down, add, save, remove;
        void (TreatmentScheduleWizard::*select)(int);
    };
    // Again in ListKind order, since the row is picked by the kind.
    const Slots slotsOf[] = {
        {&TreatmentScheduleWizard::MoveDeviceUpClickedSlot,
         &TreatmentScheduleWizard::MoveDeviceDownClickedSlot, &TreatmentScheduleWizard::AddDeviceClickedSlot,
         &TreatmentScheduleWizard::SaveDeviceClickedSlot, &TreatmentScheduleWizard::RemoveDeviceClickedSlot,
         &TreatmentScheduleWizard::SelectDeviceOnClick},
        {&TreatmentScheduleWizard::MoveWireUpClickedSlot, &TreatmentScheduleWizard::MoveWireDownClickedSlot,
         &TreatmentScheduleWizard::AddWireClickedSlot, &TreatmentScheduleWizard::SaveWireClickedSlot,
         &TreatmentScheduleWizard::RemoveWireClickedSlot, &TreatmentScheduleWizard::SelectWireOnClick},
        {&TreatmentScheduleWizard::MoveTreatmentUpClickedSlot,
         &TreatmentScheduleWizard::MoveTreatmentDownClickedSlot,
         &TreatmentScheduleWizard::AddTreatmentClickedSlot,
         &TreatmentScheduleWizard::SaveTreatmentClickedSlot,
         &TreatmentScheduleWizard::RemoveTreatmentClickedSlot,
         &TreatmentScheduleWizard::SelectTreatmentOnClick}};
    const Slots& s = slotsOf[kind];
    connect(c.up, &QPushButton::clicked, this, s.up);
    connect(c.down, &QPushButton::clicked, this, s.down);
    connect(c.add, &QPushButton::clicked, this, s.add);
    connect(c.save, &QPushButton::clicked, this, s.save);
    connect(c.remove, &QPushButton::clicked, this, s.remove);
    // currentRowChanged reports keyboard moves as well as clicks, and also the loss of the row
    // when the list is cleared. That is why the operations that refill a list set the updating
    // flag first.
    connect(c.list, &QListWidget::currentRowChanged, this, s.select);
    return box;
}

// Appends one row per item in the record's order, so row number and vector index are the same,
// which SelectItem relies on. It does not clear the list; callers that refill it must do so first
// or the rows would double.
void TreatmentScheduleWizard::FillList(ListKind kind)
{
    ListControls& c = lists[size_t(kind)];
    // No box means the page is not built or already destroyed, and the list pointer must not be
    // touched.
    if (!c.box)
        return;
    for (const TreatmentScheduleItem* item : Items(kind))
        c.list->addItem(item->GetDisplayText());
}

// Checks the entry fields and reports what is missing in modal boxes, so it returns only after the
// user has closed them. The description is optional. A name with 0 weeks, for instance, brings
// only the message about the weeks.
bool TreatmentScheduleWizard::EntryIsValid(ListKind kind)
{
    const ListControls& c = lists[size_t(kind)];
    const bool named = !c.name->text().isEmpty();
    const bool timed = c.weeks->value() > 0;
    if (named && timed)
        return true;
    const ListTexts& texts = kListTexts[kind];
    // Both complaints can come, one after the other.
    if (!named) {
        QMessageBox box(QMessageBox::Information, tr(texts.messageTitle), tr(texts.emptyName),
                        QMessageBox::Ok, this);
        ModalRunner::Run(box);
    }
    if (!timed) {
        QMessageBox box(QMessageBox::Information, tr(texts.messageTitle),
                        tr("Please enter correct number of weeks"), QMessageBox::Ok, this);
        ModalRunner::Run(box);
    }
    return false;
}

// Makes a new item from the entry fields and appends it to the record and to the list widget
// alike, which keeps rows and indexes in step. The fields keep their contents, and a rejected
// entry changes nothing.
void TreatmentScheduleWizard::AddItem(ListKind kind)
{
    const ListControls& c = lists[size_t(kind)];
    if (readOnly || !c.box)
        return;
    // Mutes SelectItem while the message boxes and the new row are handled, so a row change in
    // between cannot overwrite the fields being read.
    updating = true;
    if (EntryIsValid(kind)) {
        auto* item = new TreatmentScheduleItem;
        item->Name = c.name->text().toStdWString();
        item->Description = c.description->text().toStdWString();
        item->Weeks = c.weeks->value();
        // From here on the record's list holds the item; RemoveItem and ReplaceWires are the
        // places here that delete such items.
        Items(kind).push_back(item);
        c.list->addItem(item->GetDisplayText());
    }
    updating = false;
}

// Remembers the row and copies its item into the entry fields, where SaveItem later takes the
// edited values from. A row that names no item leaves the fields as they are and hides the save
// button.
void TreatmentScheduleWizard::SelectItem(ListKind kind, int row)
{
    // Row changes caused by clearing and refilling are ignored, so the remembered position
    // survives them and SaveItem and MoveItem still know their item.
    if (updating)
        return;
    listPositions[size_t(kind)] = row;
    const ListControls& c = lists[size_t(kind)];
    if (!c.box)
        return;
    const std::vector<TreatmentScheduleItem*>& items = Items(kind);
    // Covers -1, which the widget sends when no row is current, as well as a row beyond the
    // vector.
    if (row < 0 || row >= static_cast<int>(items.size())) {
        c.save->hide();
        return;
    }
    const TreatmentScheduleItem& item = *items[size_t(row)];
    c.name->setText(QString::fromStdWString(item.Name));
    c.description->setText(QString::fromStdWString(item.Description));
    c.weeks->setValue(item.Weeks);
    c.save->show();
}

// Writes the entry fields into the item at the remembered position and rebuilds the list to show
// its new text. The position is kept and the save button stays visible, so the same item can be
// corrected again although the rebuilt list has no current row.
void TreatmentScheduleWizard::SaveItem(ListKind kind)
{
    const ListControls& c = lists[size_t(kind)];
    if (readOnly || !c.box)
        return;
    updating = true;
    if (EntryIsValid(kind)) {
        // Cleared under the updating flag; otherwise the lost row would reach SelectItem and reset
        // the position to -1 before it is read below.
        c.list->clear();
        std::vector<TreatmentScheduleItem*>& items = Items(kind);
        const int position = listPositions[size_t(kind)];
        // The position is -1 when nothing was selected; the list is then redrawn unchanged.
        if (position >= 0 && position < static_cast<int>(items.size())) {
            TreatmentScheduleItem& item = *items[size_t(position)];
            item.Name = c.name->text().toStdWString();
            item.Description = c.description->text().toStdWString();
            item.Weeks = c.weeks->value();
        }
        FillList(kind);
    }
    updating = false;
}

// Deletes the item at the remembered position and rebuilds the list. With A, B, C and position 1,
// B is destroyed and A, C remain; with no position the list is only redrawn.
void TreatmentScheduleWizard::RemoveItem(ListKind kind)
{
    const ListControls& c = lists[size_t(kind)];
    if (readOnly || !c.box)
        return;
    updating = true;
    c.list->clear();
    std::vector<TreatmentScheduleItem*>& items = Items(kind);
    const int position = listPositions[size_t(kind)];
    if (position >= 0 && position < static_cast<int>(items.size())) {
        // The vector holds plain pointers, so erasing the entry would not free the item; it has to
        // be deleted while the entry can still be read.
        delete items[size_t(position)];
        items.erase(items.begin() + position);
    }
    // The list shows no selection now, so a second click must not take the next item.
    listPositions[size_t(kind)] = -1;
    FillList(kind);
    // Hidden by hand, because SelectItem, which would otherwise do it, is muted by the updating
    // flag.
    c.save->hide();
    updating = false;
}

// Exchanges the item at the remembered position with its neighbour; step is -1 for up and 1 for
// down. With A, B, C and position 1, a step of -1 gives B, A, C. At either end the neighbour is
// out of range and the order stays.
void TreatmentScheduleWizard::MoveItem(ListKind kind, int step)
{
    const ListControls& c = lists[size_t(kind)];
    if (readOnly || !c.box)
        return;
    updating = true;
    c.list->clear();
    std::vector<TreatmentScheduleItem*>& items = Items(kind);
    const int position = listPositions[size_t(kind)];
    // Both indexes need their own check: with position -1 and step 1 this is 0, a valid index
    // although nothing is selected.
    const int other = position + step;
    // The position stays, so it now names the exchanged neighbour and a second press moves
    // the item back.
    if (position >= 0 && position < static_cast<int>(items.size()) && other >= 0 &&
        other < static_cast<int>(items.size()))
        std::swap(items[size_t(position)], items[size_t(other)]);
    FillList(kind);
    // The fields still show the moved item while the position now names its neighbour, so saving
    // at this point would overwrite the wrong item.
    c.save->hide();
    updating = false;
}

// Throws away all present wires, without asking, and puts the given sequence in their place. The
// months of each wire are laid end to end from today and turned into whole weeks, so the result
// depends slightly on the day it is used.
void TreatmentScheduleWizard::ReplaceWires(const std::vector<std::pair<const char*, int>>& sequence)
{
    if (readOnly || !record)
        return;
    std::vector<TreatmentScheduleItem*>& wires = record->Wires;
    for (TreatmentScheduleItem* item : wires)
        delete item;
    // Emptied before the widget is cleared, because that clearing can run SelectItem at once; with
    // no items left its range check fails and no deleted item is read.
    wires.clear();
    // Not guarded: a selected row is lost through the selection slot, which forgets the
    // position and hides "Save Wire".
    const ListControls& c = lists[WireList];
    if (c.box)
        c.list->clear();
    QDate start = ModalRunner::Today();
    for (const auto& wire : sequence) {
        // Calendar months differ in length, so the end is found by date and not by a fixed number
        // of weeks per month.
        const QDate end = start.addMonths(wire.second);
        auto* item = new TreatmentScheduleItem;
        item->Name = QString::fromLatin1(wire.first).toStdWString();
        // Rounded to the nearest week: six months from the first of January in a common year are
        // 181 days, 181 / 7 = 25.86, stored as 26. Twelve months are 365 or 366 days and give 52
        // either way.
        item->Weeks = static_cast<int32_t>(std::lround(static_cast<float>(start.daysTo(end)) / 7.0f));
        wires.push_back(item);
        if (c.box)
            c.list->addItem(item->GetDisplayText());
        // The next wire begins on the day this one ends, so rounding the weeks does not add up
        // along the sequence.
        start = end;
    }
}

// The eighteen list slots and the two sequences.

void TreatmentScheduleWizard::MoveDeviceUpClickedSlot()
{
    // A step of -1 is towards the top, since row 0 is the first item of the vector.
    MoveItem(DeviceList, -1);
}

void TreatmentScheduleWizard::MoveDeviceDownClickedSlot()
{
    MoveItem(DeviceList, 1);
}

void TreatmentScheduleWizard::AddDeviceClickedSlot()
{
    AddItem(DeviceList);
}

void TreatmentScheduleWizard::SaveDeviceClickedSlot()
{
    SaveItem(DeviceList);
}

void TreatmentScheduleWizard::SelectDeviceOnClick(int row)
{
    // Also called with -1 when the list loses its current row, which hides the save button.
    SelectItem(DeviceList, row);
}

void TreatmentScheduleWizard::RemoveDeviceClickedSlot()
{
    RemoveItem(DeviceList);
}

void TreatmentScheduleWizard::MoveWireUpClickedSlot()
{
    MoveItem(WireList, -1);
}

void TreatmentScheduleWizard::MoveWireDownClickedSlot()
{
    MoveItem(WireList, 1);
}

void TreatmentScheduleWizard::AddWireClickedSlot()
{
    AddItem(WireList);
}

void TreatmentScheduleWizard::SaveWireClickedSlot()
{
    SaveItem(WireList);
}

void TreatmentScheduleWizard::SelectWireOnClick(int row)
{
    SelectItem(WireList, row);
}

void TreatmentScheduleWizard::RemoveWireClickedSlot()
{
    RemoveItem(WireList);
}

void TreatmentScheduleWizard::MoveTreatmentUpClickedSlot()
{
    MoveItem(TreatmentList, -1);
}

void TreatmentScheduleWizard::MoveTreatmentDownClickedSlot()
{
    MoveItem(TreatmentList, 1);
}

void TreatmentScheduleWizard::AddTreatmentClickedSlot()
{
    AddItem(TreatmentList);
}

void TreatmentScheduleWizard::SaveTreatmentClickedSlot()
{
    SaveItem(TreatmentList);
}

void TreatmentScheduleWizard::SelectTreatmentOnClick(int row)
{
    SelectItem(TreatmentList, row);
}

void TreatmentScheduleWizard::RemoveTreatmentClickedSlot()
{
    RemoveItem(TreatmentList);
}

void TreatmentScheduleWizard::CrowdingLess4ClickedSlot()
{
    // Gives three wires over 6 + 12 + 6 = 24 months; wires entered by hand are replaced, not
    // extended.
    ReplaceWires(kCrowdingLess4);
}

void TreatmentScheduleWizard::CrowdingMore4ClickedSlot()
{
    ReplaceWires(kCrowdingMore4);
}

} // namespace Components
} // namespace Mivo
