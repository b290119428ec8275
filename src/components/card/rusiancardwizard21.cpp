// The wizard's side of the card pages of item 21: the named builders and savers (thin wrappers
// over the page tables of rusiancardpages21.cpp), the widgets the tables cannot describe and
// the slots that keep findings and their normal boxes, and preserved and broken, apart.
#include "components/card/rusiancardpages.h"
#include "components/card/rusiancardwizard.h"
#include "components/card/russianarcpicture.h"
#include "components/card/russiangroupbox.h"
#include "components/pictures/viewpicturewidget.h"

#include <QCheckBox>
#include <QVBoxLayout>

#include <string>

namespace Mivo {
namespace Components {

namespace {

// Returns the first check box anywhere below the page whose caption equals the text exactly, or
// null. Callers pass the Cyrillic caption as the page shows it, so a caption changed on the page
// has to be changed in the caller too, or the box stays unconnected.
QCheckBox* FindCheckBox(QWidget* page, const char* text)
{
    const QString wanted = QString::fromUtf8(text);
    for (QCheckBox* box : page->findChildren<QCheckBox*>())
        if (box->text() == wanted)
            return box;
    return nullptr;
}

// Same lookup for group boxes, by title. The comparison trims nothing: a trailing space in a title
// counts.
RussianGroupBox* FindGroup(QWidget* page, const char* title)
{
    const QString wanted = QString::fromUtf8(title);
    for (RussianGroupBox* box : page->findChildren<RussianGroupBox*>())
        if (box->title() == wanted)
            return box;
    return nullptr;
}

// The check boxes of a row of findings, in the order the page shows them.
template <size_t N> void TakeRow(QWidget* page, QPointer<QCheckBox> (&boxes)[N])
{
    // findChildren walks the child tree, so the index of a box follows the order in which the
    // boxes were made. A page with fewer boxes than the row leaves the rest null: three boxes
    // found for a row of four give boxes[3] = null. Boxes beyond N are ignored.
    const QList<QCheckBox*> found = page->findChildren<QCheckBox*>();
    for (size_t i = 0; i < N; ++i)
        boxes[i] = static_cast<int>(i) < found.size() ? found[static_cast<int>(i)] : nullptr;
}

} // namespace

// The slots wired by ConnectItem21Page are connected only after Build has returned, so values set
// while the page is being built do not trigger them. On saving, BeforeSavingItem21Page comes first
// because it may still correct the card record before Save deals with the page.
#define RUSIAN_CARD_PAGE_DEFINE_21(n, key)                                                                   \
    QWidget* RusianCardWizard::CreateItem##n(QWidget* parent)                                                \
    {                                                                                                        \
        QWidget* page = RusianCardPageBuilder(this).Build(key, parent);                                      \
        if (page)                                                                                            \
            ConnectItem21Page(key, page);                                                                    \
        return page;                                                                                         \
    }                                                                                                        \
    void RusianCardWizard::SaveItem##n()                                                                     \
    {                                                                                                        \
        BeforeSavingItem21Page(key);                                                                         \
        RusianCardPageBuilder(this).Save(key);                                                               \
    }
// The same list declares these methods in the class, so a new row there yields both the
// declaration and the definition.
RUSIAN_CARD_PAGES_21(RUSIAN_CARD_PAGE_DEFINE_21)
#undef RUSIAN_CARD_PAGE_DEFINE_21

QWidget* RusianCardWizard::MakeMeasurePicture(RusianCardWizard& wizard, QWidget* parent)
{
    auto* picture = new ViewPictureWidget(parent, false, false);
    // A missing resource leaves the scheme empty; the rows beside it work all the same.
    picture->SetImage(QImage(QStringLiteral(":/resources/rusianmeasure.png")));
    // Equal minimum and maximum fix the width at 270, while the height may grow beyond 380.
    picture->setMinimumWidth(270);
    picture->setMaximumWidth(270);
    picture->setMinimumHeight(380);
    // The parent owns the picture; the wizard keeps only a guarded pointer, which turns null when
    // the page is deleted.
    wizard.item21.measurePicture = picture;
    return picture;
}

QWidget* RusianCardWizard::MakeArchForm(RusianCardWizard& wizard, QWidget* parent)
{
    auto* holder = new QWidget(parent);
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* noForm = new QCheckBox(QStringLiteral("Форма зубных рядов"), holder);
    auto* picture = new RussianArcPicture(wizard.card, noForm, holder);
    layout->addWidget(noForm);
    layout->addWidget(picture);
    // Both pointers must be set before the box is ticked below, because the tick runs
    // UpdateArchImage, which reaches the box and the picture through them.
    wizard.item21.archNoForm = noForm;
    wizard.item21.archPicture = picture;
    connect(noForm, &QCheckBox::stateChanged, &wizard, &RusianCardWizard::UpdateArchImage);
    // The box stands for "no form for either jaw"; ticking it here changes no code.
    const int32_t* forms = wizard.card->archForms;
    // Ticked only when both jaws have code 0. Codes {0, 0} tick the box, and the slot then writes
    // zeros over zeros; codes {0, 2} leave it unticked, so no signal is sent and the 2 survives.
    noForm->setChecked(forms[0] == 0 && forms[1] == 0);
    return holder;
}

// Fills the item21 pointers of the page just built and connects its controls. A key without a
// branch here needs no wiring and passes through unchanged.
void RusianCardWizard::ConnectItem21Page(const std::string& key, QWidget* page)
{
    using W = RusianCardWizard;
    // Skips a box the page does not have. stateChanged also fires when code calls setChecked, so a
    // slot that unticks a partner sets off the partner's slot as well; the busy flag is there for
    // that.
    auto wire = [this](QCheckBox* box, void (W::*slot)(int)) {
        if (box)
            connect(box, &QCheckBox::stateChanged, this, slot);
    };
    Item21Controls& c = item21;
    if (key == "21.1.1") {
        // The positions carry the meaning: 0 to 2 are findings and 3 is the normal box. Reordering
        // the boxes on the page would connect them to the wrong slots.
        TakeRow(page, c.upperLip);
        wire(c.upperLip[0], &W::Item20SoftTisuesFrenulumUpperShortClickedSlot);
        wire(c.upperLip[1], &W::Item20SoftTisuesFrenulumUpperWideSlot);
        wire(c.upperLip[2], &W::Item20SoftTisuesFrenulumUpperLowClickedSlot);
        wire(c.upperLip[3], &W::Item20SoftTisuesFrenulumUpperOkClickedSlot);
    } else if (key == "21.1.2") {
        TakeRow(page, c.lowerLip);
        wire(c.lowerLip[0], &W::Item20SoftTisuesFrenulumLowerShortClickedSlot);
        wire(c.lowerLip[1], &W::Item20SoftTisuesFrenulumLowerWideClickedSlot);
        wire(c.lowerLip[2], &W::Item20SoftTisuesFrenulumLowerLowClickedSlot);
        wire(c.lowerLip[3], &W::Item20SoftTisuesFrenulumLowerOkClickedSlot);
    } else if (key == "21.1.3") {
        TakeRow(page, c.tongueFrenum);
        wire(c.tongueFrenum[0], &W::Item20SoftTisuesFrenulumTongueShortClickedSlot);
        wire(c.tongueFrenum[1], &W::Item20SoftTisuesFrenulumTongueWideClickedSlot);
        wire(c.tongueFrenum[2], &W::Item20SoftTisuesFrenulumTongueOkClickedSlot);
    } else if (key == "21.1.6") {
        // Six findings share one slot, and the seventh box is the normal one.
        TakeRow(page, c.mucosa);
        for (int i = 0; i < 6; ++i)
            wire(c.mucosa[i], &W::Item2SoftTisuesMucosaClickedSlot);
        wire(c.mucosa[6], &W::Item2SoftTisuesMucosaOKClickedSlot);
    } else if (key == "21.3.3") {
        c.contactCorrect = FindCheckBox(page, "Правильный");
        const char* const titles[4] = {"21.3.3.1. Диастема между 1.1 и 2.1",
                                       "21.3.3.2. Диастема между 3.1 и 4.1", "21.3.3.3. Тремы",
                                       "21.3.3.4. Скученное положение"};
        // titles, clicked and contactFindings run in parallel: index i must mean the same finding
        // in all three and in the number its slot passes to ContactFindingClicked.
        void (W::*const clicked[4])(bool) = {&W::Item20_3_3_1Clicked, &W::Item20_3_3_2Clicked,
                                             &W::Item20_3_3_3Clicked, &W::Item20_3_3_4Clicked};
        for (int i = 0; i < 4; ++i) {
            c.contactFindings[i] = FindGroup(page, titles[i]);
            if (c.contactFindings[i])
                connect(c.contactFindings[i].data(), &QGroupBox::clicked, this, clicked[i]);
        }
        // QGroupBox::clicked comes only from the user, while this box reports every change of
        // state. Unchecking the findings in code therefore does not call their slots back.
        wire(c.contactCorrect, &W::Item20_3_3RightClicked);
        // Loaded after the four findings: a stored "Правильный" leaves them unchecked, as its
        // tick would, whatever the guard.
        if (c.contactCorrect && c.contactCorrect->isChecked())
            Item20_3_3RightClicked(Qt::Checked);
    } else if (key == "21.3.4" || key == "21.3.5") {
        const bool order = key == "21.3.4";
        QCheckBox* preserved = FindCheckBox(page, "сохранена");
        // The trailing space belongs to the title; without it the lookup finds nothing and the
        // group stays unconnected.
        RussianGroupBox* broken = FindGroup(page, "нарушена ");
        (order ? c.sequencePreserved : c.symmetryPreserved) = preserved;
        (order ? c.sequenceBroken : c.symmetryBroken) = broken;
        wire(preserved, order ? &W::SequenceSaveClicked : &W::SymmetricalSaveClicked);
        if (broken)
            connect(broken, &QGroupBox::clicked, this,
                    order ? &W::SequenceBrokenClicked : &W::SymmetricalBrokenClicked);
    }
}

// Runs before the page is saved. The argument 0 has no meaning, since UpdateArchImage reads the
// box itself.
void RusianCardWizard::BeforeSavingItem21Page(const std::string& key)
{
    // The "no form" box counts over any form picked while it was ticked.
    if (key == "21.3.2")
        UpdateArchImage(0);
}

// --- Rows of findings with a normal box. ---

void RusianCardWizard::Item20SoftTisuesFrenulumUpperShortClickedSlot(int)
{
    // A finding clears only the normal box, so short, wide and low can be ticked together.
    // Unticking changes nothing else, which lets the whole row stay empty.
    ExclusiveTick(item21.upperLip[0], {item21.upperLip[3]});
}

void RusianCardWizard::Item20SoftTisuesFrenulumUpperWideSlot(int)
{
    ExclusiveTick(item21.upperLip[1], {item21.upperLip[3]});
}

void RusianCardWizard::Item20SoftTisuesFrenulumUpperLowClickedSlot(int)
{
    ExclusiveTick(item21.upperLip[2], {item21.upperLip[3]});
}

void RusianCardWizard::Item20SoftTisuesFrenulumUpperOkClickedSlot(int)
{
    // The opposite direction: ticking the normal box clears all three findings.
    ExclusiveTick(item21.upperLip[3], {item21.upperLip[0], item21.upperLip[1], item21.upperLip[2]});
}

void RusianCardWizard::Item20SoftTisuesFrenulumLowerShortClickedSlot(int)
{
    ExclusiveTick(item21.lowerLip[0], {item21.lowerLip[3]});
}

void RusianCardWizard::Item20SoftTisuesFrenulumLowerWideClickedSlot(int)
{
    ExclusiveTick(item21.lowerLip[1], {item21.lowerLip[3]});
}

void RusianCardWizard::Item20SoftTisuesFrenulumLowerLowClickedSlot(int)
{
    ExclusiveTick(item21.lowerLip[2], {item21.lowerLip[3]});
}

void RusianCardWizard::Item20SoftTisuesFrenulumLowerOkClickedSlot(int)
{
    ExclusiveTick(item21.lowerLip[3], {item21.lowerLip[0], item21.lowerLip[1], item21.lowerLip[2]});
}

void RusianCardWizard::Item20SoftTisuesFrenulumTongueShortClickedSlot(int)
{
    ExclusiveTick(item21.tongueFrenum[0], {item21.tongueFrenum[2]});
}

void RusianCardWizard::Item20SoftTisuesFrenulumTongueWideClickedSlot(int)
{
    ExclusiveTick(item21.tongueFrenum[1], {item21.tongueFrenum[2]});
}

void RusianCardWizard::Item20SoftTisuesFrenulumTongueOkClickedSlot(int)
{
    // This row has only two findings, so its normal box is at index 2, not 3.
    ExclusiveTick(item21.tongueFrenum[2], {item21.tongueFrenum[0], item21.tongueFrenum[1]});
}

void RusianCardWizard::Item2SoftTisuesMucosaClickedSlot(int)
{
    // Needed while the normal box clears the findings one by one. With findings 0 and 1 ticked,
    // clearing 0 calls this slot while 1 is still ticked; without the return it would untick the
    // normal box the user has just ticked.
    if (busy)
        return;
    busy = true;
    bool any = false;
    // The shared slot does not know which box changed, so it looks at all six. A box whose page is
    // gone counts as unticked.
    for (int i = 0; i < 6; ++i)
        any = any || (item21.mucosa[i] && item21.mucosa[i]->isChecked());
    if (any && item21.mucosa[6])
        item21.mucosa[6]->setChecked(false);
    busy = false;
}

void RusianCardWizard::Item2SoftTisuesMucosaOKClickedSlot(int)
{
    ExclusiveTick(item21.mucosa[6], {item21.mucosa[0], item21.mucosa[1], item21.mucosa[2], item21.mucosa[3],
                                     item21.mucosa[4], item21.mucosa[5]});
}

// --- Arch form. ---

void RusianCardWizard::UpdateArchImage(int)
{
    // Only a ticked box writes, and it sets both jaws to 0. Unticking does not bring back the
    // earlier codes; it just repaints the picture.
    if (item21.archNoForm && item21.archNoForm->isChecked() && card) {
        card->archForms[0] = 0;
        card->archForms[1] = 0;
    }
    if (item21.archPicture)
        item21.archPicture->update();
}

// --- Contact of neighbouring teeth: these ignore the guard, so a stored "Правильный"
// unchecks the findings also while a page is built. ---

void RusianCardWizard::Item20_3_3RightClicked(int)
{
    // Also ends the exchange with ContactFindingClicked: when that unticks this box, the slot runs
    // again, finds it unticked and leaves the findings alone.
    if (!item21.contactCorrect || !item21.contactCorrect->isChecked())
        return;
    // The plain operation: the findings keep what they hold.
    for (const QPointer<RussianGroupBox>& finding : item21.contactFindings)
        if (finding)
            finding->setChecked(false);
}

void RusianCardWizard::ContactFindingClicked(int finding)
{
    // Acts only when the click left the group checked. The other findings are not touched, so
    // several can hold at once.
    const QPointer<RussianGroupBox>& group = item21.contactFindings[finding];
    if (group && group->isChecked() && item21.contactCorrect)
        item21.contactCorrect->setChecked(false);
}

void RusianCardWizard::Item20_3_3_1Clicked(bool)
{
    ContactFindingClicked(0);
}

void RusianCardWizard::Item20_3_3_2Clicked(bool)
{
    ContactFindingClicked(1);
}

void RusianCardWizard::Item20_3_3_3Clicked(bool)
{
    ContactFindingClicked(2);
}

void RusianCardWizard::Item20_3_3_4Clicked(bool)
{
    ContactFindingClicked(3);
}

// --- Order and symmetry of the teeth. The order's slots act on any change of the other
// control's partner; the symmetry's only on a tick or a check. ---

void RusianCardWizard::SequenceSaveClicked(int)
{
    // The condition is the state of the partner, not of the box clicked: ticking or unticking
    // "сохранена" clears "нарушена " if that is checked. UntickUnder uses the group's own setter,
    // so its fields are emptied too, unlike the contact findings above.
    UntickUnder(IsTicked(item21.sequenceBroken), item21.sequenceBroken);
}

void RusianCardWizard::SequenceBrokenClicked(bool)
{
    UntickUnder(IsTicked(item21.sequencePreserved), item21.sequencePreserved);
}

void RusianCardWizard::SymmetricalSaveClicked(int)
{
    // Here the condition is the clicked box itself, so unticking it leaves the broken group and
    // its fields as they are.
    UntickUnder(IsTicked(item21.symmetryPreserved), item21.symmetryBroken);
}

void RusianCardWizard::SymmetricalBrokenClicked(bool)
{
    UntickUnder(IsTicked(item21.symmetryBroken), item21.symmetryPreserved);
}

} // namespace Components
} // namespace Mivo
