// The wizard's side of the card pages of items 21.4 to 29: the named builders and savers (thin
// wrappers over the page tables of rusiancardpages21_4to29.cpp), the widgets the tables cannot
// describe, and the slots that keep findings and their normal boxes apart while the doctor
// ticks them.
#include "components/card/rusiancarddateedit.h"
#include "components/card/rusiancardpages.h"
#include "components/card/rusiancardwizard.h"
#include "components/card/russiangroupbox.h"
#include "components/card/russianjurnalpicture.h"
#include "components/widgets/groupbutton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTimeEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <string>

namespace Mivo {
namespace Components {

namespace {

// Compares the whole caption, so a caption changed in the page tables but not here gives a null
// pointer and leaves that control unwired. The search goes through nested widgets too. `nth`
// counts down only on a matching text: 0 returns the first match, 1 the second.
QCheckBox* FindNthCheckBox(QWidget* page, const char* text, int nth = 0)
{
    const QString wanted = QString::fromUtf8(text);
    for (QCheckBox* box : page->findChildren<QCheckBox*>())
        if (box->text() == wanted && nth-- == 0)
            return box;
    return nullptr;
}

// The title must match to the last character, including a trailing space such as the one in the
// title looked up for page 21.4.3.1. Returns null when no group has it.
RussianGroupBox* FindTitledGroup(QWidget* page, const char* title)
{
    const QString wanted = QString::fromUtf8(title);
    for (RussianGroupBox* box : page->findChildren<RussianGroupBox*>())
        if (box->title() == wanted)
            return box;
    return nullptr;
}

// The check boxes without text of a page, in the order the page made them.
QList<QCheckBox*> UntitledBoxes(QWidget* page)
{
    // Callers tell these boxes apart by position alone, so adding or moving a box without text on
    // such a page shifts the meaning of the ones after it.
    QList<QCheckBox*> out;
    for (QCheckBox* box : page->findChildren<QCheckBox*>())
        if (box->text().isEmpty())
            out.push_back(box);
    return out;
}

// Boxes of which at most one is ticked; a ticked one unticks again when clicked.
GroupButton* Exclusive(QWidget* owner, std::initializer_list<QCheckBox*> boxes)
{
    // The page owns the group, so it goes away with the boxes it joins. Null entries are skipped
    // because callers pass lookup results straight in.
    auto* group = new GroupButton(owner);
    for (QCheckBox* box : boxes)
        if (box)
            group->addButton(box);
    return group;
}

// The age field: read-only, empty while the age cannot be told.
QSpinBox* MakeAgeBox(QWidget* parent)
{
    auto* age = new QSpinBox(parent);
    // -1 is the "cannot be told" value of CompletedYears and, as the minimum, the one value for
    // which Qt shows the special text. That text is a space because an empty string would switch
    // the feature off and show "-1". The top of 99 matches the cap in CompletedYears.
    age->setRange(-1, 99);
    age->setSpecialValueText(QStringLiteral(" "));
    age->setReadOnly(true);
    age->setButtonSymbols(QAbstractSpinBox::NoButtons);
    return age;
}

} // namespace

// Defines a builder and a saver for one page. Wiring comes after Build because ConnectClosingPage
// searches the finished page for its widgets; a null page is passed on unwired. On saving, the
// table's fields go first, then SaveClosingPage adds the values of the widgets made by hand below.
#define RUSIAN_CARD_PAGE_DEFINE_CLOSING(n, key)                                                              \
    QWidget* RusianCardWizard::CreateItem##n(QWidget* parent)                                                \
    {                                                                                                        \
        QWidget* page = RusianCardPageBuilder(this).Build(key, parent);                                      \
        if (page)                                                                                            \
            ConnectClosingPage(key, page);                                                                   \
        return page;                                                                                         \
    }                                                                                                        \
    void RusianCardWizard::SaveItem##n()                                                                     \
    {                                                                                                        \
        RusianCardPageBuilder(this).Save(key);                                                               \
        SaveClosingPage(key);                                                                                \
    }
RUSIAN_CARD_PAGES_CLOSING(RUSIAN_CARD_PAGE_DEFINE_CLOSING)
#undef RUSIAN_CARD_PAGE_DEFINE_CLOSING

int RusianCardWizard::CompletedYears(const QDate& birth, const QDate& at)
{
    // Returns -1 for an unknown age, otherwise 0 to 99.
    if (!birth.isValid() || !at.isValid())
        return -1;
    // The year difference counts one too many until the birthday is reached: born 15 September
    // 2010, a picture of 14 September 2024 gives 14 - 1 = 13, and one of 15 September gives 14.
    int years = at.year() - birth.year();
    if (at.month() < birth.month() || (at.month() == birth.month() && at.day() < birth.day()))
        --years;
    // A picture dated before the birth gives a negative count and so reads as unknown, not as age
    // 0.
    return years < 0 ? -1 : std::min(years, 99);
}

// Shared by both X-ray pages. The two widgets are handed back through the caller's pointers, from
// which SaveClosingPage later reads them; as QPointers they turn null when the page is destroyed.
QWidget* RusianCardWizard::MakePictureDate(RusianCardWizard& wizard, QWidget* parent, const QDate& date,
                                           QPointer<RusianCardDateEdit>& dateEdit, QPointer<QSpinBox>& ageBox)
{
    auto* holder = new QWidget(parent);
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    auto* grid = new QGridLayout();
    grid->addWidget(new QLabel(QStringLiteral("дата"), holder), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("возраст"), holder), 1, 0);
    auto* edit = new RusianCardDateEdit(holder);
    edit->SetCardDate(date);
    QSpinBox* age = MakeAgeBox(holder);
    grid->addWidget(edit, 0, 1);
    grid->addWidget(age, 1, 1);
    row->addLayout(grid);
    // The empty widget with the large stretch takes the spare width, which keeps the two fields
    // together at the left.
    row->addWidget(new QWidget(holder), 5000);
    dateEdit = edit;
    ageBox = age;
    // The age follows the picture's date as it is entered, so the stored age is never stale.
    Studies::RusianCardData* card = wizard.card;
    // The birth date is read from the card at each run, not copied when the page is built. The
    // card must therefore outlive these widgets.
    const auto update = [edit, age, card] {
        age->setValue(CompletedYears(card->birthDate, edit->CardDate()));
    };
    // The stored date was set before the signal is connected, so the first age has to be worked
    // out by hand.
    update();
    // With `age` as the context object, the connection ends when either widget is destroyed.
    connect(edit, &QDateEdit::dateChanged, age, update);
    return holder;
}

QWidget* RusianCardWizard::MakeOrthopantomogramDate(RusianCardWizard& wizard, QWidget* parent)
{
    return MakePictureDate(wizard, parent, wizard.card->orthopantomogramDate, wizard.closing.optgDate,
                           wizard.closing.optgAge);
}

QWidget* RusianCardWizard::MakeLateralCephalogramDate(RusianCardWizard& wizard, QWidget* parent)
{
    return MakePictureDate(wizard, parent, wizard.card->lateralDate, wizard.closing.lateralDate,
                           wizard.closing.lateralAge);
}

QWidget* RusianCardWizard::MakeDiagnosisCode(RusianCardWizard& wizard, QWidget* parent)
{
    // The list is filled before the index is chosen, since the range check below needs its row
    // count.
    auto* combo = new QComboBox(parent);
    FillCodeComboBox(combo);
    // A stored index the list does not have shows the neutral first row.
    const int32_t index = wizard.card->diagnosisCode;
    // Saving page 25 writes back the row shown, so a stored index outside a filled list becomes 0
    // in the card once the page is saved.
    combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : 0);
    wizard.closing.diagnosisCode = combo;
    return combo;
}

// One stored value is split over two fields here; SaveClosingPage joins them again under key "27".
QWidget* RusianCardWizard::MakeConsentDateTime(RusianCardWizard& wizard, QWidget* parent)
{
    auto* holder = new QWidget(parent);
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* date = new RusianCardDateEdit(holder);
    auto* time = new QTimeEdit(holder);
    // A consent never entered keeps both fields at their starting values.
    const QDateTime& stored = wizard.card->consentDateTime;
    // Without this check an invalid stored value would pass an invalid date and time to the
    // fields.
    if (stored.isValid()) {
        date->SetCardDate(stored.date());
        time->setTime(stored.time());
    }
    layout->addWidget(date, 0, Qt::AlignLeft);
    layout->addWidget(time, 0, Qt::AlignLeft);
    wizard.closing.consentDate = date;
    wizard.closing.consentTime = time;
    return holder;
}

QWidget* RusianCardWizard::MakeJournal(RusianCardWizard& wizard, QWidget* parent)
{
    // The journal widget gets the card itself, and SaveClosingPage has no step for it.
    auto* journal = new RussianJurnalPicture(wizard.card, parent);
    wizard.closing.journal = journal;
    return journal;
}

// Runs once for each page built, finding widgets by caption or by position and keeping them in
// `closing` or `xrayChoices` for the slots and the saver. A widget that is not found is skipped
// and the rest still work. Group boxes are wired through clicked, which only the user causes; most
// check boxes through stateChanged, which setChecked causes too, so their slots must stand being
// called while another slot is changing them.
void RusianCardWizard::ConnectClosingPage(const std::string& key, QWidget* page)
{
    using W = RusianCardWizard;
    ClosingControls& c = closing;
    if (key == "21.4.1.1") {
        // Each gap is usable while its finding is ticked and keeps its value when it is not.
        const QList<QDoubleSpinBox*> gaps = page->findChildren<QDoubleSpinBox*>();
        // value() gives null past the end of the list, so a page with fewer fields does not fail
        // here.
        c.sagittalGap = gaps.value(0);
        c.reverseGap = gaps.value(1);
        const std::pair<const char*, QDoubleSpinBox*> findings[] = {
            {"сагиттальная резцовая дизокклюзия", c.sagittalGap},
            {"обратная резцовая дизокклюзия", c.reverseGap}};
        for (const auto& finding : findings) {
            QCheckBox* box = FindNthCheckBox(page, finding.first);
            QDoubleSpinBox* gap = finding.second;
            if (!box || !gap)
                continue;
            // The size limits are replaced so that the field is at least 100 pixels wide and may
            // grow with the layout.
            gap->setMinimumWidth(100);
            gap->setMaximumWidth(QWIDGETSIZE_MAX);
            // Sets the starting state from the loaded card; later changes come through the click
            // handler below.
            gap->setEnabled(box->isChecked());
            connect(box, &QCheckBox::clicked, gap, [gap](bool on) { gap->setEnabled(on); });
        }
    } else if (key == "21.4.2.1") {
        // These five controls exclude one another through the slots, not through a button group,
        // because group boxes are not buttons and cannot join one.
        c.verticalIncisive = FindTitledGroup(page, "вертикальная резцовая дизокклюзия");
        c.deepIncisive = FindTitledGroup(page, "глубокая резцовая окклюзия");
        c.deepDisocclusion = FindTitledGroup(page, "глубокая резцовая дизокклюзия");
        c.directIncisive = FindNthCheckBox(page, "прямая резцовая окклюзия");
        c.incisiveNormal = FindNthCheckBox(page, "в норме");
        if (c.verticalIncisive)
            connect(c.verticalIncisive.data(), &QGroupBox::clicked, this, &W::Item20VerticalIncisiveClicked);
        if (c.deepIncisive)
            connect(c.deepIncisive.data(), &QGroupBox::clicked, this, &W::Item20DeepIncisiveClicked);
        if (c.deepDisocclusion)
            connect(c.deepDisocclusion.data(), &QGroupBox::clicked, this,
                    &W::Item20DeepIncisiveDisocclusionClicked);
        if (c.directIncisive)
            connect(c.directIncisive.data(), &QCheckBox::stateChanged, this,
                    &W::Item20DirectIncisiveOcclusionClicked);
        if (c.incisiveNormal)
            connect(c.incisiveNormal.data(), &QCheckBox::stateChanged, this, &W::IncisiveOkCheckBoxClicked);
        // The two degrees exclude each other separately from the five findings.
        Exclusive(page, {FindNthCheckBox(page, ">1/3"), FindNthCheckBox(page, ">1/2")});
    } else if (key == "21.4.2.2") {
        c.lateralDisocclusion = FindTitledGroup(page, "дизокклюзия");
        c.lateralNormal = FindNthCheckBox(page, "в норме");
        if (c.lateralDisocclusion)
            connect(c.lateralDisocclusion.data(), &QGroupBox::clicked, this,
                    &W::Item20DisocclusionGroupBoxClicked);
        if (c.lateralNormal)
            connect(c.lateralNormal.data(), &QCheckBox::stateChanged, this,
                    &W::DisocclusionOkCheckBoxClicked);
    } else if (key == "21.4.3.1") {
        c.offsetGroup = FindTitledGroup(page, "Cмещение косметического центра ");
        c.offsetNormal = FindNthCheckBox(page, "в норме");
        // Upper right, upper left, lower right, lower left, in the order of the grid.
        const QList<QCheckBox*> directions = UntitledBoxes(page);
        c.upperDirection[0] = directions.value(0);
        c.upperDirection[1] = directions.value(1);
        c.lowerDirection[0] = directions.value(2);
        c.lowerDirection[1] = directions.value(3);
        const QList<QSpinBox*> offsets = page->findChildren<QSpinBox*>();
        c.upperOffset = offsets.value(0);
        c.lowerOffset = offsets.value(1);
        if (c.offsetGroup) {
            // One click on the title runs both slots in this order: the first resets and locks the
            // offsets, the second unticks the normal box.
            connect(c.offsetGroup.data(), &QGroupBox::clicked, this, &W::Item20OffsetSectionLabelClickedSlot);
            connect(c.offsetGroup.data(), &QGroupBox::clicked, this, &W::Item20OffsetSectionBad);
        }
        if (c.offsetNormal)
            connect(c.offsetNormal.data(), &QCheckBox::stateChanged, this, &W::Item20OffsetSectionGood);
        for (int i = 0; i < 2; ++i) {
            if (c.upperDirection[i])
                connect(c.upperDirection[i].data(), &QCheckBox::stateChanged, this,
                        &W::Item20OffsetSectionUpperClickedSlot);
            if (c.lowerDirection[i])
                connect(c.lowerDirection[i].data(), &QCheckBox::stateChanged, this,
                        &W::Item20OffsetSectionLowerClickedSlot);
        }
        // The arches are separate groups, so the upper and the lower one can each have a
        // direction.
        Exclusive(page, {c.upperDirection[0], c.upperDirection[1]});
        Exclusive(page, {c.lowerDirection[0], c.lowerDirection[1]});
        // An offset takes a value only while a direction of its arch is ticked; one loaded
        // without a direction is kept, but cannot be changed until a direction is ticked.
        const auto ticked = [](const QPointer<QCheckBox>(&pair)[2]) {
            return (pair[0] && pair[0]->isChecked()) || (pair[1] && pair[1]->isChecked());
        };
        if (c.upperOffset)
            c.upperOffset->setEnabled(ticked(c.upperDirection));
        if (c.lowerOffset)
            c.lowerOffset->setEnabled(ticked(c.lowerDirection));
    } else if (key == "21.4.3.2") {
        // The right column's four boxes, then the left column's.
        const QList<QCheckBox*> table = UntitledBoxes(page);
        // The eight boxes split by position: for i = 2, the right side takes box 2 and the left
        // side box 6.
        for (int i = 0; i < 4; ++i) {
            c.crossbiteRight[i] = table.value(i);
            c.crossbiteLeft[i] = table.value(4 + i);
        }
        c.crossbiteNormal = FindNthCheckBox(page, "в норме");
        // One group per side, so a cross-bite can be marked on the right and on the left at once.
        GroupButton* right = Exclusive(
            page, {c.crossbiteRight[0], c.crossbiteRight[1], c.crossbiteRight[2], c.crossbiteRight[3]});
        GroupButton* left =
            Exclusive(page, {c.crossbiteLeft[0], c.crossbiteLeft[1], c.crossbiteLeft[2], c.crossbiteLeft[3]});
        // buttonClicked comes only from the user, so boxes unticked by the normal box's slot do
        // not call the side slots back. qOverload picks the variant that passes the button.
        connect(left, qOverload<QAbstractButton*>(&QButtonGroup::buttonClicked), this,
                &W::Item20_4_3_2LeftGroup);
        connect(right, qOverload<QAbstractButton*>(&QButtonGroup::buttonClicked), this,
                &W::Item20_4_3_2RightGroup);
        if (c.crossbiteNormal)
            connect(c.crossbiteNormal.data(), &QCheckBox::stateChanged, this,
                    &W::Item20_4_3_2SectionGoodCheckBoxClickedSlot);
    } else if (key == "22.1.1") {
        xrayChoices.asymmetryUp = FindNthCheckBox(page, "верхний");
        xrayChoices.asymmetryDown = FindNthCheckBox(page, "нижний");
        xrayChoices.asymmetryTmj = FindNthCheckBox(page, "ВНЧС");
        xrayChoices.asymmetryNone = FindNthCheckBox(page, "нет");
        ConnectXrayChoices();
    } else if (key == "22.1.2") {
        xrayChoices.cleftPalate = FindNthCheckBox(page, "нёба");
        xrayChoices.cleftProcess = FindTitledGroup(page, "альвеолярного отростка");
        xrayChoices.cleftNone = FindNthCheckBox(page, "нет");
        // The side of the cleft is a single choice, apart from the finding boxes looked up above.
        Exclusive(page, {FindNthCheckBox(page, "правосторонняя"), FindNthCheckBox(page, "левосторонняя"),
                         FindNthCheckBox(page, "двусторонняя")});
        ConnectXrayChoices();
    } else if (key == "22.1.3" || key == "22.1.4") {
        // Both pages have the same layout, a "нет" box and a text field, but keep their widgets in
        // different places and use different slots.
        const bool destruction = key == "22.1.3";
        QCheckBox* none = FindNthCheckBox(page, "нет");
        QLineEdit* area = page->findChild<QLineEdit*>();
        // "нет" stands for no area: a stored text beside it is not shown, and goes when the
        // page is left.
        if (none && area && none->isChecked()) {
            // Done before any signal is connected, so preparing the field does not set off the
            // slot.
            area->clear();
            area->setEnabled(false);
        }
        if (destruction) {
            c.destructionNone = none;
            c.destructionArea = area;
            if (none)
                connect(none, &QCheckBox::stateChanged, this, &W::DestructionNotPresentClicked);
        } else {
            xrayChoices.atrophyNone = none;
            xrayChoices.atrophyArea = area;
            ConnectXrayChoices();
        }
    }
}

// Copies the hand-made widgets' values into the card. A pointer is null when its page was not
// built or is already destroyed, and then the card's field stays as it was.
void RusianCardWizard::SaveClosingPage(const std::string& key)
{
    ClosingControls& c = closing;
    if (key == "22.1") {
        if (c.optgDate)
            card->orthopantomogramDate = c.optgDate->CardDate();
        // This field holds the age shown. An unknown age of -1 is stored as 0, so in the card it
        // cannot be told from a child under one year.
        if (c.optgAge)
            card->orthopantomogramCode = std::max(0, c.optgAge->value());
    } else if (key == "22.2") {
        if (c.lateralDate)
            card->lateralDate = c.lateralDate->CardDate();
        if (c.lateralAge)
            card->lateralCode = std::max(0, c.lateralAge->value());
    } else if (key == "25") {
        if (c.diagnosisCode)
            card->diagnosisCode = c.diagnosisCode->currentIndex();
    } else if (key == "27") {
        // Both fields are required, so a date is not stored with a made-up time or the other way
        // round.
        if (c.consentDate && c.consentTime)
            card->consentDateTime =
                RusianCardDateEdit::CombineDateTime(c.consentDate->CardDate(), c.consentTime->time());
    }
}

// --- Front vertical section: five findings, at most one ticked. ---

void RusianCardWizard::UntickIncisive(QObject* keep)
{
    // Unticks the other findings, leaving `keep` alone. The callers hold `busy` meanwhile, because
    // each setChecked(false) that changes a check box calls that box's own slot before returning.
    ClosingControls& c = closing;
    for (RussianGroupBox* group :
         {c.verticalIncisive.data(), c.deepIncisive.data(), c.deepDisocclusion.data()})
        if (group && group != keep)
            group->SetChecked(false);
    for (QCheckBox* box : {c.directIncisive.data(), c.incisiveNormal.data()})
        if (box && box != keep)
            box->setChecked(false);
}

bool RusianCardWizard::IsTicked(QObject* control)
{
    // QGroupBox is not a QAbstractButton although both can be checked, hence the two casts. A null
    // control counts as not ticked.
    if (auto* box = qobject_cast<QAbstractButton*>(control))
        return box->isChecked();
    if (auto* group = qobject_cast<QGroupBox*>(control))
        return group->isChecked();
    return false;
}

// Keeps a finding and its normal box from being ticked together. It only unticks: when the control
// that changed was itself unticked, `condition` is false and the partner stays as it is, so both
// may be off.
void RusianCardWizard::UntickUnder(bool condition, QObject* partner)
{
    if (busy || !condition || !partner)
        return;
    // Unticking the partner can call the partner's slot at once; that nested call ends up here
    // again and returns at the check above.
    busy = true;
    if (auto* group = qobject_cast<RussianGroupBox*>(partner))
        group->SetChecked(false);
    else if (auto* box = qobject_cast<QAbstractButton*>(partner))
        box->setChecked(false);
    busy = false;
}

// `argument` is the type the signal sends, bool for clicked and int for stateChanged; the value is
// ignored and the control itself is asked. With the deep occlusion ticked, ticking the direct
// occlusion unticks the deep one, while unticking a control changes nothing else, so all five can
// be off.
#define RUSIAN_CARD_INCISIVE_SLOT(slot, argument, member)                                                    \
    void RusianCardWizard::slot(argument)                                                                    \
    {                                                                                                        \
        if (busy)                                                                                            \
            return;                                                                                          \
        busy = true;                                                                                         \
        if (IsTicked(closing.member))                                                                        \
            UntickIncisive(closing.member);                                                                  \
        busy = false;                                                                                        \
    }
RUSIAN_CARD_INCISIVE_SLOT(Item20VerticalIncisiveClicked, bool, verticalIncisive)
RUSIAN_CARD_INCISIVE_SLOT(Item20DeepIncisiveClicked, bool, deepIncisive)
RUSIAN_CARD_INCISIVE_SLOT(Item20DeepIncisiveDisocclusionClicked, bool, deepDisocclusion)
RUSIAN_CARD_INCISIVE_SLOT(Item20DirectIncisiveOcclusionClicked, int, directIncisive)
RUSIAN_CARD_INCISIVE_SLOT(IncisiveOkCheckBoxClicked, int, incisiveNormal)
#undef RUSIAN_CARD_INCISIVE_SLOT

// --- Lateral vertical section. ---

void RusianCardWizard::Item20DisocclusionGroupBoxClicked(bool)
{
    // Ticking the group unticks the normal box; that box's stateChanged then reaches the slot
    // below, where `busy` stops it.
    UntickUnder(IsTicked(closing.lateralDisocclusion), closing.lateralNormal);
}

void RusianCardWizard::DisocclusionOkCheckBoxClicked(int)
{
    // The opposite direction of the same pair.
    UntickUnder(IsTicked(closing.lateralNormal), closing.lateralDisocclusion);
}

// --- Front transversal section. ---

void RusianCardWizard::Item20OffsetSectionLabelClickedSlot(bool)
{
    // Whatever the title's new tick: the offsets start again from 0, locked until a direction.
    for (QSpinBox* offset : {closing.upperOffset.data(), closing.lowerOffset.data()})
        if (offset) {
            // Setting the value from code works whether or not the field is enabled, so a locked
            // field is reset as well.
            offset->setValue(0);
            offset->setEnabled(false);
        }
}

void RusianCardWizard::Item20OffsetSectionBad(bool)
{
    // The second slot on the title's click, so the offsets are already back at 0 when the normal
    // box is unticked.
    UntickUnder(IsTicked(closing.offsetGroup), closing.offsetNormal);
}

void RusianCardWizard::Item20OffsetSectionGood(int)
{
    // Ticking the normal box unticks the whole section through its title.
    UntickUnder(IsTicked(closing.offsetNormal), closing.offsetGroup);
}

namespace {

// Brings an offset in line with its two direction boxes after either has changed. Either one being
// ticked is enough.
void FollowDirections(const QPointer<QCheckBox> (&directions)[2], QSpinBox* offset)
{
    if (!offset)
        return;
    const bool any =
        (directions[0] && directions[0]->isChecked()) || (directions[1] && directions[1]->isChecked());
    // An offset without a direction would mean nothing, so it is dropped: with 3 entered,
    // unticking the last direction gives 0 and locks the field, and ticking one again starts from
    // 0. The check made when the page is built only locks, so that loaded values survive.
    if (!any)
        offset->setValue(0);
    offset->setEnabled(any);
}

} // namespace

void RusianCardWizard::Item20OffsetSectionUpperClickedSlot(int)
{
    FollowDirections(closing.upperDirection, closing.upperOffset);
}

void RusianCardWizard::Item20OffsetSectionLowerClickedSlot(int)
{
    FollowDirections(closing.lowerDirection, closing.lowerOffset);
}

// --- Lateral transversal section, cross-bite. ---

void RusianCardWizard::Item20_4_3_2LeftGroup(QAbstractButton*)
{
    // The boxes are read again because the click may have unticked one. Ticking any left box
    // clears the normal box; unticking the last one does not tick it back.
    bool any = false;
    for (const QPointer<QCheckBox>& box : closing.crossbiteLeft)
        any = any || (box && box->isChecked());
    if (any && closing.crossbiteNormal)
        closing.crossbiteNormal->setChecked(false);
}

// The same rule for the right side. Neither side slot touches the other side's boxes.
void RusianCardWizard::Item20_4_3_2RightGroup(QAbstractButton*)
{
    bool any = false;
    for (const QPointer<QCheckBox>& box : closing.crossbiteRight)
        any = any || (box && box->isChecked());
    if (any && closing.crossbiteNormal)
        closing.crossbiteNormal->setChecked(false);
}

void RusianCardWizard::Item20_4_3_2SectionGoodCheckBoxClickedSlot(int)
{
    // The side slots untick this box, which calls this slot too; returning here keeps the boxes
    // the user has just ticked.
    if (!closing.crossbiteNormal || !closing.crossbiteNormal->isChecked())
        return;
    for (int i = 0; i < 4; ++i) {
        // Ticking the normal box clears both sides, whichever of them was marked.
        if (closing.crossbiteRight[i])
            closing.crossbiteRight[i]->setChecked(false);
        if (closing.crossbiteLeft[i])
            closing.crossbiteLeft[i]->setChecked(false);
    }
}

// --- X-ray: bone destruction. ---

void RusianCardWizard::DestructionNotPresentClicked(int)
{
    // Keeps the area field in step with its "нет" box; the state set when the page was built
    // follows the same rule.
    QCheckBox* none = closing.destructionNone;
    if (busy || !none)
        return;
    busy = true;
    if (QLineEdit* area = closing.destructionArea) {
        if (none->isChecked()) {
            // The text is erased, not just hidden: unticking "нет" afterwards gives an enabled but
            // empty field.
            area->setText(QString());
            area->setEnabled(false);
        } else
            area->setEnabled(true);
    }
    busy = false;
}

} // namespace Components
} // namespace Mivo
