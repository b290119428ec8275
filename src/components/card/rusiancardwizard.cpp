/*
 * Turns the table of card entries into a tree and shows the page of the chosen entry, loading from
 * and writing back to one card. Tree items, builders, savers and pages are parallel lists: the
 * same index means the same entry in each. Choosing an item leads to ReDrawItem, which runs the
 * savers for the page being left, removes that page, builds the next one and recolours the tree.
 * The busy flag is shared by page switches and the exclusive-choice slots, so that changes made by
 * code do not set off further ones.
 */
#include "components/card/rusiancardwizard.h"

#include "components/card/rusiancarddateedit.h"
#include "components/card/russiangroupbox.h"
#include "components/widgets/createicon.h"
#include "components/widgets/wizardnavigationbuttons.h"
#include "studies/rusiancarddata.h"
#include "utils/log.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <QVBoxLayout>

#include <exception>
#include <map>

namespace Mivo {
namespace Components {

// The order of the steps matters: the frame makes the two option boxes, the tree is filled before
// it is coloured, and builders and page slots exist before the first page is built.
RusianCardWizard::RusianCardWizard(Studies::Study* openStudy, Studies::RusianCardData* givenCard,
                                   const QString& title, QWidget* parent)
    : TopicTreeWizard(parent, false), study(openStudy)
{
    // A card made here is handed to the caller with the dialog; the wizard never deletes it.
    card = givenCard ? givenCard : new Studies::RusianCardData();

    // The colour options stand below the page where the interview wizards have their accept
    // and cancel buttons: what the pages write stays in the card however the dialog closes.
    Frame frame;
    frame.size = SizeForDesktop(DesktopSize(true));
    frame.pageMargins = QMargins(5, 5, 5, 5);
    // Run for the frame's bottom row; it also sets the two box members, which the connections
    // after BuildFrame rely on.
    frame.bottomRow = [this](QWidget* rowParent) {
        auto* options = new QWidget(rowParent);
        auto* optionsLayout = new QHBoxLayout(options);
        showColorsBox = new QCheckBox(QStringLiteral("Показать разделы разным цветом"), options);
        showOnlyUnfilledBox = new QCheckBox(QStringLiteral("Показать только незаполненные"), options);
        optionsLayout->addWidget(showColorsBox);
        optionsLayout->addWidget(showOnlyUnfilledBox);
        return options;
    };
    BuildFrame(frame);
    setWindowTitle(title + QStringLiteral(" - ") + QString::fromStdWString(card->lastName) +
                   QLatin1Char(' ') + QString::fromStdWString(card->firstName) + QLatin1Char(' ') +
                   QString::fromStdWString(card->patronymic));
    tree->setColumnCount(1);

    connect(showColorsBox, &QCheckBox::stateChanged, this, &RusianCardWizard::ShowColorClickedSlot);
    connect(showOnlyUnfilledBox, &QCheckBox::stateChanged, this,
            &RusianCardWizard::ShowOnlyCompletedClickedSlot);

    const std::vector<Entry>& entries = Entries();
    std::map<std::string, QTreeWidgetItem*> byKey;
    // A parent has to stand before its children in the table: at() throws for a key not yet seen.
    // Items are added in table order, which makes an item's position in navigationItems its entry
    // index.
    for (const Entry& entry : entries) {
        const QString text = QString::fromUtf8(entry.text);
        QTreeWidgetItem* item = nullptr;
        if (!entry.parent) {
            item = new QTreeWidgetItem(QStringList(text));
            tree->addTopLevelItem(item);
        } else
            item = new QTreeWidgetItem(byKey.at(entry.parent), QStringList(text));
        if (entry.toolTip)
            item->setToolTip(0, text);
        byKey[entry.key] = item;
        navigationItems.push_back(item);
    }
    tree->setHeaderLabel(QStringLiteral("Pазделы медицинской карты"));
    tree->setCurrentItem(navigationItems[0]);
    tree->expandAll();
    showColors = true;
    // The box starts unticked, so this fires ShowColorClickedSlot and paints the tree, which is
    // complete by now.
    showColorsBox->setChecked(true);

    // Connected after the first item was made current, so that selection starts no page switch
    // while the builders and pages are still empty.
    connect(tree, &QTreeWidget::currentItemChanged, this, &TopicTreeWizard::myItemChanged,
            Qt::DirectConnection);

    builders.resize(entries.size());
    savers.resize(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        const Entry& entry = entries[i];
        const int index = static_cast<int>(i);
        // The member pointer and the index are captured by value, because the loop's variables are
        // gone when a page is built. An entry without a builder gets the general section page; one
        // without a saver keeps an empty function, which RunSavers skips.
        if (entry.builder)
            builders[i] = [this, b = entry.builder](QWidget* p) { return (this->*b)(p); };
        else
            builders[i] = [this, index](QWidget* p) { return CreateSectionPage(index, p); };
        if (entry.saver)
            savers[i] = [this, s = entry.saver] { (this->*s)(); };
    }
    // A QPointer turns null when its widget is deleted, so a page that has gone is never handed
    // out as a dangling pointer.
    pages.assign(entries.size(), QPointer<QWidget>());

    // Built under the busy flag like every later page: the exclusive-choice slots return while
    // it is set, so loading the stored findings cannot untick one of them.
    {
        // The first page is built directly, since ReDrawItem returns at once while the scroll area
        // holds no widget.
        UpdateGuard guard(busy, scrollArea);
        currentPage = BuildEntryPage(0, scrollArea);
        scrollArea->setWidget(currentPage);
    }
}

RusianCardWizard::~RusianCardWizard() = default;

// Accepts the -1 that EntryOf gives for an unknown item and answers null.
QTreeWidgetItem* RusianCardWizard::EntryItem(int entry) const
{
    if (entry < 0 || entry >= static_cast<int>(navigationItems.size()))
        return nullptr;
    return navigationItems[entry];
}

// The reverse of EntryItem, by a search through the list; null and foreign items give -1.
int RusianCardWizard::EntryOf(const QTreeWidgetItem* item) const
{
    if (!item)
        return -1;
    for (size_t i = 0; i < navigationItems.size(); ++i)
        if (navigationItems[i] == item)
            return static_cast<int>(i);
    return -1;
}

// Null for an index out of range, and also for an entry whose page has not been built or is
// already deleted.
QWidget* RusianCardWizard::EntryPage(int entry) const
{
    if (entry < 0 || entry >= static_cast<int>(pages.size()))
        return nullptr;
    return pages[entry];
}

// An empty function is refused because BuildEntryPage calls the builder without testing it. A new
// builder takes effect the next time the page is built.
void RusianCardWizard::SetPageBuilder(int entry, std::function<QWidget*(QWidget*)> builder)
{
    if (entry >= 0 && entry < static_cast<int>(builders.size()) && builder)
        builders[entry] = std::move(builder);
}

// Here an empty function is accepted: it takes the saver away, as RunSavers passes over empty
// ones.
void RusianCardWizard::SetPageSaver(int entry, std::function<void()> saver)
{
    if (entry >= 0 && entry < static_cast<int>(savers.size()))
        savers[entry] = std::move(saver);
}

// Pages built as parts of a larger page come through here too, so EntryPage finds them under their
// own entry. A later build of the same entry replaces the pointer.
QWidget* RusianCardWizard::BuildEntryPage(int entry, QWidget* parent)
{
    if (entry < 0 || entry >= static_cast<int>(builders.size()))
        return nullptr;
    QWidget* page = builders[entry](parent);
    pages[entry] = page;
    return page;
}

// --- Page switch. ---

void RusianCardWizard::ReDrawItem(QTreeWidgetItem* item)
{
    // Stops a switch set off from within another one. An area without a widget ends the method as
    // well, which is why the failure path below puts an empty widget in.
    if (busy || !scrollArea->widget())
        return;
    try {
        UpdateGuard guard(busy, scrollArea);
        if (currentPage) {
            int left = -1;
            // The entry being left is found by its page and not by the tree, whose current item
            // has already moved on when this is called.
            for (size_t i = 0; i < pages.size() && left < 0; ++i)
                if (pages[i] == currentPage)
                    left = static_cast<int>(i);
            if (left >= 0) {
                // Has to come before the delete, while the page's widgets still hold their values.
                RunSavers(left);
                // The whole card and the frontal page go when the area takes the next page.
                const std::string key = Entries()[left].key;
                if (key != "card" && key != "frontal")
                    delete currentPage;
            }
        }
        // Cleared before the build, so that after a failure the next switch does not take the old
        // page for the one shown.
        currentPage = nullptr;
        const int entry = EntryOf(item);
        if (entry >= 0) {
            // Snapshot of the children the area has of its own, such as its scroll bars; the
            // cleanup deletes only widgets that are not in it.
            const QObjectList before = scrollArea->children();
            try {
                QWidget* page = BuildEntryPage(entry, scrollArea);
                scrollArea->setWidget(page);
                currentPage = page;
            } catch (...) {
                // A page that could not be built goes with whatever it had made, and the area
                // gets an empty page that takes the next one, so the tree goes on working.
                for (QObject* child : scrollArea->children())
                    if (!before.contains(child) && child->isWidgetType() && child != scrollArea->widget())
                        delete child;
                if (!scrollArea->widget())
                    scrollArea->setWidget(new QWidget(scrollArea));
                // Passed on to the outer handler, which logs it; the guard is released on the way.
                throw;
            }
        }
        // row() counts within the parent item, so this is not the entry index: the first child of
        // a section gives 0, as the first top item does.
        if (tree->currentIndex().isValid())
            card->headerValue = tree->currentIndex().row();
    } catch (const std::exception& e) {
        Utils::Log("Card page switch failed: %s", e.what());
    } catch (...) {
        Utils::Log("Card page switch failed");
    }
    // Runs after the savers, so the colours follow what was just written, and also after a failed
    // switch. A failure here is logged apart from the switch's own.
    try {
        UpdateTreeColors();
    } catch (...) {
        Utils::Log("Card tree colours failed");
    }
    // The tree drops its current item as the wizard closes: only an entry that could not
    // show its page is worth a line in the log.
    if (!currentPage && item)
        Utils::Log("Active item not set %p", static_cast<void*>(item));
}

// SaversOnLeave decides which entries are written back and in which order; the list is not limited
// to the entry being left.
void RusianCardWizard::RunSavers(int leftEntry)
{
    // A saver that fails leaves the others to write their pages back.
    for (int entry : SaversOnLeave(leftEntry)) {
        if (entry < 0 || entry >= static_cast<int>(savers.size()) || !savers[entry])
            continue;
        try {
            savers[entry]();
        } catch (const std::exception& e) {
            Utils::Log("Card page saver failed: %s %s", Entries()[entry].key, e.what());
        } catch (...) {
            Utils::Log("Card page saver failed: %s", Entries()[entry].key);
        }
    }
}

void RusianCardWizard::allowchange() {}

// --- Colours. ---

void RusianCardWizard::ShowColorClickedSlot(int /*state*/)
{
    showColors = showColorsBox->isChecked();
    UpdateTreeColors();
}

void RusianCardWizard::UpdateTreeColors()
{
    // Entry 0 is left out of the section colours, but the reset below covers it too.
    if (showColors) {
        for (size_t i = 1; i < navigationItems.size(); ++i)
            navigationItems[i]->setForeground(0, SectionColor(*card, static_cast<int>(i)));
        return;
    }
    // An item that belongs to no tree supplies the default brush, which undoes the colours set
    // above.
    QTreeWidgetItem plain;
    const QBrush standard = plain.foreground(0);
    for (QTreeWidgetItem* item : navigationItems)
        item->setForeground(0, standard);
}

// Hides entries only at the moment the box is ticked: filling a page later does not change what is
// hidden until the box is used again. Unticking shows everything.
void RusianCardWizard::ShowOnlyCompletedClickedSlot(int /*state*/)
{
    // The page shown is written back first, so that its section is judged by what it shows.
    ReDrawItem(tree->currentItem());
    if (showOnlyUnfilledBox->isChecked()) {
        // The colour of entry "1" serves as the sample. Entries from "2" on with the same colour
        // are hidden, except the frontal one; what stands before "2" stays visible.
        const QColor filled = SectionColor(*card, EntryIndex("1"));
        const int frontal = EntryIndex("frontal");
        for (int i = EntryIndex("2"); i < static_cast<int>(navigationItems.size()); ++i)
            if (i != frontal && SectionColor(*card, i) == filled)
                navigationItems[i]->setHidden(true);
    } else {
        for (QTreeWidgetItem* item : navigationItems)
            item->setHidden(false);
    }
}

// --- Pages of the frame. ---

QWidget* RusianCardWizard::CreatePageFrame(const QString& title, QWidget* parent, QWidget*& box)
{
    // The caller gets the outer page as the return value and the group to fill through box. Both
    // belong to parent through the widget tree.
    auto* page = new QWidget(parent);
    auto* layout = new QVBoxLayout(page);
    auto* group = new RussianGroupBox(title, page);
    // Installs itself as the group's layout; the callers add their parts through box->layout() and
    // need it to be there.
    new QVBoxLayout(group);
    layout->addWidget(group);
    // Takes the spare height, so the group stays at the top of the page.
    layout->addWidget(new QWidget(page), 5000);
    box = group;
    return page;
}

// Stacks the pages of the entry's direct children in one frame. A child without a builder of its
// own comes back here, so nested sections unfold level by level. The children are read from the
// tree, which must therefore be filled first.
QWidget* RusianCardWizard::CreateSectionPage(int entry, QWidget* parent)
{
    QWidget* box = nullptr;
    QWidget* page = CreatePageFrame(QString::fromUtf8(Entries()[entry].text), parent, box);
    const QTreeWidgetItem* item = navigationItems[entry];
    for (int i = 0; i < item->childCount(); ++i) {
        const int child = EntryOf(item->child(i));
        if (QWidget* sub = BuildEntryPage(child, box))
            box->layout()->addWidget(sub);
    }
    return page;
}

// Like the section page, but the parts come from a given list, in its order, and need not be
// children of one item. An entry that yields no page is left out.
QWidget* RusianCardWizard::CreateStackedPage(const QString& title, const std::vector<int>& entries,
                                             QWidget* parent)
{
    QWidget* box = nullptr;
    QWidget* page = CreatePageFrame(title, parent, box);
    for (int entry : entries)
        if (QWidget* sub = BuildEntryPage(entry, box))
            box->layout()->addWidget(sub);
    return page;
}

QWidget* RusianCardWizard::CreateItemMedicalCard(QWidget* parent)
{
    return CreateStackedPage(QStringLiteral("Медицинская карта"), WholeCardEntries(), parent);
}

QWidget* RusianCardWizard::CreateItemPassportPart(QWidget* parent)
{
    return CreateStackedPage(QStringLiteral("ПАСПОРТНАЯ ЧАСТЬ"), PassportPartEntries(), parent);
}

// The member number is one below the number in the title, 21_3 for 22.3, as with the other closing
// pages.
QWidget* RusianCardWizard::CreateItem21_3(QWidget* parent)
{
    QWidget* box = nullptr;
    QWidget* page =
        CreatePageFrame(QStringLiteral("22.3. Телерентгенография головы в прямой проекции"), parent, box);
    auto* row = new QWidget(box);
    auto* rowLayout = new QHBoxLayout(row);
    rowLayout->addWidget(new QLabel(QStringLiteral("Дата"), row));
    auto* edit = new RusianCardDateEdit(row);
    edit->SetCardDate(card->frontalDate);
    rowLayout->addWidget(edit);
    rowLayout->addStretch(5000);
    box->layout()->addWidget(row);
    // Kept for SaveItem21_3, which reads the date back from this field.
    frontalCephDateEdit = edit;
    return page;
}

// Without a date field the card keeps the date it has.
void RusianCardWizard::SaveItem21_3()
{
    if (frontalCephDateEdit)
        card->frontalDate = frontalCephDateEdit->CardDate();
}

// --- Exclusive findings of the X-ray pages. ---

void RusianCardWizard::ConnectXrayChoices()
{
    // Boxes that do not exist are skipped, and the unique connections let this be called
    // repeatedly without a slot running twice for one change.
    XrayChoices& x = xrayChoices;
    const std::pair<QCheckBox*, void (RusianCardWizard::*)(int)> boxes[] = {
        {x.asymmetryUp, &RusianCardWizard::AsymetryUpClicked},
        {x.asymmetryDown, &RusianCardWizard::AsymetryDownClicked},
        {x.asymmetryTmj, &RusianCardWizard::AsymetryTMJClicked},
        {x.asymmetryNone, &RusianCardWizard::AsymetryOKClicked},
        {x.cleftPalate, &RusianCardWizard::CleftPalateClicked},
        {x.cleftNone, &RusianCardWizard::CleftOkClicked},
        {x.atrophyNone, &RusianCardWizard::AtrofyAreaNotPresentClicked}};
    for (const auto& box : boxes)
        if (box.first)
            connect(box.first, &QCheckBox::stateChanged, this, box.second, Qt::UniqueConnection);
    // clicked comes only from the user, not from setChecked, unlike the stateChanged used for the
    // boxes above.
    if (x.cleftProcess)
        connect(x.cleftProcess.data(), &QGroupBox::clicked, this, &RusianCardWizard::CleftProcessClicked,
                Qt::UniqueConnection);
}

// Unticking the others makes them signal in turn; busy makes their slots return. Unticking own
// changes nothing else. With "up" and "down" ticked, ticking "none" clears both.
void RusianCardWizard::ExclusiveTick(QCheckBox* own, std::initializer_list<QCheckBox*> others)
{
    if (busy || !own)
        return;
    busy = true;
    if (own->isChecked())
        for (QCheckBox* other : others)
            if (other)
                other->setChecked(false);
    busy = false;
}

// The three asymmetry places exclude only "none" and may be ticked together.
void RusianCardWizard::AsymetryUpClicked(int)
{
    ExclusiveTick(xrayChoices.asymmetryUp, {xrayChoices.asymmetryNone});
}

void RusianCardWizard::AsymetryDownClicked(int)
{
    ExclusiveTick(xrayChoices.asymmetryDown, {xrayChoices.asymmetryNone});
}

void RusianCardWizard::AsymetryTMJClicked(int)
{
    ExclusiveTick(xrayChoices.asymmetryTmj, {xrayChoices.asymmetryNone});
}

void RusianCardWizard::AsymetryOKClicked(int)
{
    ExclusiveTick(xrayChoices.asymmetryNone,
                  {xrayChoices.asymmetryDown, xrayChoices.asymmetryTmj, xrayChoices.asymmetryUp});
}

void RusianCardWizard::CleftPalateClicked(int)
{
    ExclusiveTick(xrayChoices.cleftPalate, {xrayChoices.cleftNone});
}

// Done by hand because the finding is a group box and not a QCheckBox, which is what ExclusiveTick
// takes.
void RusianCardWizard::CleftProcessClicked(bool)
{
    RussianGroupBox* group = xrayChoices.cleftProcess;
    if (busy || !group)
        return;
    busy = true;
    if (group->isChecked() && xrayChoices.cleftNone)
        xrayChoices.cleftNone->setChecked(false);
    busy = false;
}

// The group again keeps this from going through ExclusiveTick; it is cleared by its own
// SetChecked.
void RusianCardWizard::CleftOkClicked(int)
{
    QCheckBox* none = xrayChoices.cleftNone;
    if (busy || !none)
        return;
    busy = true;
    if (none->isChecked()) {
        if (xrayChoices.cleftPalate)
            xrayChoices.cleftPalate->setChecked(false);
        // Also clears the side boxes inside the group.
        if (xrayChoices.cleftProcess)
            xrayChoices.cleftProcess->SetChecked(false);
    }
    busy = false;
}

// Ticking empties the area field and locks it. Unticking only unlocks it: the text that was there
// does not come back.
void RusianCardWizard::AtrofyAreaNotPresentClicked(int)
{
    QCheckBox* none = xrayChoices.atrophyNone;
    if (busy || !none)
        return;
    busy = true;
    if (QLineEdit* area = xrayChoices.atrophyArea) {
        if (none->isChecked()) {
            area->setText(QString());
            area->setEnabled(false);
        } else
            area->setEnabled(true);
    }
    busy = false;
}

// Button 0 closes both fields, button 1 opens the first and button 2 the second; a closed field is
// set to 0.0. With 3.5 in the second field, choosing button 1 leaves the first field's value alone
// and turns the 3.5 into 0.0. Any other button changes nothing. Busy is not consulted, so a call
// during a page build takes effect too.
void RusianCardWizard::ValueChoiceChanged(ValueChoice& choice, QAbstractButton* button)
{
    if (!button)
        return;
    QDoubleSpinBox* first = choice.values[0];
    QDoubleSpinBox* second = choice.values[1];
    const auto set = [](QDoubleSpinBox* box, bool enabled) {
        if (!box)
            return;
        box->setEnabled(enabled);
        if (!enabled)
            box->setValue(0.0);
    };
    if (button == choice.buttons[0]) {
        set(first, false);
        set(second, false);
    } else if (button == choice.buttons[1]) {
        set(first, true);
        set(second, false);
    } else if (button == choice.buttons[2]) {
        set(second, true);
        set(first, false);
    }
}

// This slot and the next differ only in the set of buttons and fields they pass on.
void RusianCardWizard::CephalometryItem37Changed(QAbstractButton* button)
{
    ValueChoiceChanged(cephalometryItem37, button);
}

void RusianCardWizard::CephalometryItem38Changed(QAbstractButton* button)
{
    ValueChoiceChanged(cephalometryItem38, button);
}

} // namespace Components
} // namespace Mivo
