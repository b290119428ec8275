/*
 * Runs a diagnosis questionnaire as one scrolling summary that shows all pages of the current path
 * together. Building a page copies the record into its widgets; a clicked option writes back to
 * the record, shows or hides tree items and rebuilds the summary, whose pages T::Path picks from
 * the changed record. Check-box pages built from the tables only store their flags and adjust the
 * tree. Pages are known by a text stem, which leads to a table row, a builder and a slot. The
 * pages map points into the current summary and is refilled with each rebuild.
 */
#include "components/interview/diagnosticwizard.h"

#include "components/card/russiangroupbox.h"
#include "components/interview/diagnosticwizardtables.h"
#include "components/widgets/createicon.h"
#include "components/widgets/groupbutton.h"
#include "interview/diagnostic.h"
#include "utils/log.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace Mivo {
namespace Components {

namespace T = DiagnosticTables;
using Interview::Diagnostic;

namespace {

// The constructor hides the tree items from the fourth up to this number, so the tree table must
// hold at least 125 entries; item 125 is treeItems[124].
constexpr int kTreeItemCount = 125;
// Class codes run from 1 to 4, one for each class button, with 0 for no choice.
constexpr int kClassCount = 4;
// The problems are crossbite, overhang, asymmetry, overbite and openbite. This order is shared by
// problemBoxes, problemButtons and the arrays that load and save the record.
constexpr int kProblemCount = 5;

// The code of the first selected option; 0 when none is selected.
int32_t SelectedCode(const std::vector<QAbstractButton*>& buttons, const std::vector<int32_t>& codes)
{
    // Stops at the end of the shorter vector, so a button without a code is never looked up.
    for (size_t i = 0; i < buttons.size() && i < codes.size(); ++i)
        if (buttons[i]->isChecked())
            return codes[i];
    return 0;
}

// Counts positions from 1, which leaves 0 free to mean that nothing is selected: with the second
// of two buttons checked the result is 2. SelectPosition is the reverse step, so a saved value
// shows the same button again.
int32_t SelectedPosition(const std::vector<QAbstractButton*>& buttons)
{
    for (size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i]->isChecked())
            return static_cast<int32_t>(i) + 1;
    return 0;
}

// Selects the button at position code - 1; any other code leaves every button unselected.
void SelectPosition(const std::vector<QAbstractButton*>& buttons, int32_t code)
{
    // Code 2 checks the second button; code 0 matches none, as the first position is 1.
    for (size_t i = 0; i < buttons.size(); ++i)
        buttons[i]->setChecked(static_cast<int32_t>(i) + 1 == code);
}

// Searches the list by stem text and gives null for a stem that is not in it. The result may be
// kept, because it points into a static list.
const DiagnosticWizard::NamedPage* FindNamedPage(const std::string& stem)
{
    for (const DiagnosticWizard::NamedPage& named : DiagnosticWizard::NamedPages())
        if (stem == named.stem)
            return &named;
    return nullptr;
}

} // namespace

// givenRecord may be null. If a record is given for editing, the wizard takes ownership of it
// through ownedRecord, so the caller must not delete it as well. In read-only mode the caller
// keeps it and must keep it alive as long as the wizard uses it.
DiagnosticWizard::DiagnosticWizard(Diagnostic* givenRecord, void* /*context*/, bool readOnlyFlag,
                                   QWidget* owner)
    : TopicTreeWizard(owner, readOnlyFlag), record(givenRecord)
{
    // A record made here is always the wizard's own; a given one only when the wizard edits it.
    if (!record) {
        ownedRecord = std::make_unique<Diagnostic>();
        record = ownedRecord.get();
    } else if (!readOnly)
        ownedRecord.reset(record);

    setWindowTitle(tr("Diagnosis made by:") + QString::fromStdWString(record->author));
    // The summary shows every page of the path at once: there is nothing to step through.
    BuildFrame({SizeForDesktop(DesktopSize(false)), tr("Save"), tr("Cancel"), QMargins(5, 5, 5, 5), false});

    for (const T::TreeEntry& entry : T::Tree()) {
        const QStringList text(tr(entry.text));
        QTreeWidgetItem* item = nullptr;
        // Parents are numbered from 1, with 0 for a top-level entry, so an entry with parent 2
        // goes under treeItems[1]. A parent must therefore stand before its children in the table,
        // or the index would reach past the items made so far.
        if (entry.parent == 0) {
            item = new QTreeWidgetItem(text);
            tree->addTopLevelItem(item);
        } else
            item = new QTreeWidgetItem(treeItems[entry.parent - 1], text);
        treeItems.push_back(item);
    }
    // At the start only the first three items are visible; answers bring up the others through
    // SetItemVisible. Numbers count from 1, hence the - 1.
    for (int number = 4; number <= kTreeItemCount; ++number)
        treeItems[number - 1]->setHidden(true);
    tree->setHeaderLabel(tr("Diagnostic"));
    tree->setCurrentItem(treeItems[0]);
    tree->expandAll();

    // Connected after the first item was made current, so that choice does not reach the slot
    // before a summary exists.
    connect(tree, &QTreeWidget::currentItemChanged, this, &DiagnosticWizard::myItemChanged);
    navigationItems = {treeItems[0], treeItems[1], treeItems[2]};

    // CreateDiagnosticPage sets currentPage while it builds. Copying it to activePage afterwards
    // marks the summary as finished, the same order InstallSummary follows.
    currentPage = nullptr;
    scrollArea->setWidget(CreateDiagnosticPage(scrollArea));
    activePage = currentPage;
}

DiagnosticWizard::~DiagnosticWizard() = default;

// Knows two sizes only, and both directions must be large enough for the bigger one: a desktop of
// 1920 by 700 gets 800 by 600, because its height falls short of 768.
QSize DiagnosticWizard::SizeForDesktop(const QSize& desktop)
{
    if (desktop.width() >= 1366 && desktop.height() >= 768)
        return QSize(1366, 768);
    return QSize(800, 600);
}

// Takes the 1-based item number the tables use. A number outside the tree gives null, which
// SetItemVisible ignores.
QTreeWidgetItem* DiagnosticWizard::TreeItem(int number) const
{
    if (number < 1 || number > static_cast<int>(treeItems.size()))
        return nullptr;
    return treeItems[number - 1];
}

// Finds a page of the summary now shown; null when its stem is not on the current path. The
// pointer must not be kept across an answer, since the rebuild replaces the widget.
QWidget* DiagnosticWizard::PageWidget(const std::string& stem) const
{
    const auto found = pages.find(stem);
    return found == pages.end() ? nullptr : found->second.page;
}

// Rebuilds the whole summary, whichever item is meant. It does nothing while updating is set,
// which keeps a rebuild from starting inside another, or while the scroll area holds no widget.
void DiagnosticWizard::ReDrawItem(QTreeWidgetItem* /*item*/)
{
    if (updating || !scrollArea->widget())
        return;
    // An exception from the build ends here. activePage is then still null, and the message below
    // is logged.
    try {
        InstallSummary();
    } catch (...) {
    }
    if (!activePage)
        Utils::Log("Active item not set");
}

void DiagnosticWizard::InstallSummary()
{
    UpdateGuard guard(updating, scrollArea);
    // The old summary may hold the button whose click is still being delivered: it is taken
    // out now and deleted once the event loop is back.
    if (QWidget* old = scrollArea->takeWidget())
        old->deleteLater();
    // Both pointers are cleared before the build and activePage is set only after it, so a build
    // that throws cannot leave activePage on the old summary.
    currentPage = nullptr;
    activePage = nullptr;
    QWidget* summary = CreateDiagnosticPage(scrollArea);
    scrollArea->setWidget(summary);
    activePage = currentPage;
}

// The last step of the slots that can change the path. They must have stored their answer in the
// record before calling it, since the new pages are chosen and filled from the record alone.
void DiagnosticWizard::RebuildAndScroll()
{
    // Opens the branches again, so items the answer has just made visible are not hidden inside a
    // closed parent.
    tree->expandAll();
    try {
        InstallSummary();
    } catch (...) {
    }
    // The new pages are laid out only when the event loop runs.
    QTimer::singleShot(0, scrollArea, [area = scrollArea] {
        // The scroll area is also the timer's context object, so the call is dropped if the area
        // is destroyed first. Moving to the maximum brings the end of the summary into view, where
        // the last page of the path stands.
        if (QScrollBar* bar = area->verticalScrollBar())
            bar->setValue(bar->maximum());
    });
}

void DiagnosticWizard::SetItemVisible(int number, bool visible)
{
    if (QTreeWidgetItem* item = TreeItem(number))
        item->setHidden(!visible);
}

// The summary.

QWidget* DiagnosticWizard::CreateDiagnosticPage(QWidget* parent)
{
    // The old entries point into the summary being replaced, so both containers are emptied before
    // the builders fill them again.
    pages.clear();
    summaryPath.clear();
    auto* summary = new QWidget(parent);
    currentPage = summary;
    auto* outer = new QVBoxLayout(summary);
    auto* box = new QGroupBox(tr("Diagnostic"), summary);
    auto* boxLayout = new QVBoxLayout(box);
    // The path is worked out anew from the record each time. Changing an early answer therefore
    // drops the later pages that no longer follow from it and adds the ones that now do.
    for (const char* stem : T::Path(*record))
        boxLayout->addWidget(BuildPage(stem, box));
    outer->addWidget(box);
    // The large stretch gives the spare height to this empty widget, which keeps a short path at
    // the top of the area.
    outer->addWidget(new QWidget(summary), 5000);
    return summary;
}

QWidget* DiagnosticWizard::BuildPage(const std::string& stem, QWidget* parent)
{
    // Recorded before the page is built, so summaryPath lists the stems in the order in which they
    // appear.
    summaryPath.push_back(stem);
    // Every page is built by its named builder; the rest only guards a stem without one.
    if (const NamedPage* named = FindNamedPage(stem))
        return (this->*named->builder)(parent);
    if (stem == T::kProblems)
        return CreateProblemsPage(parent);
    if (stem == T::kItem5)
        return CreateItem5Page(parent);
    if (T::FindQuestion(stem.c_str()))
        return CreateQuestionPage(stem, parent);
    if (T::FindCheckPage(stem.c_str()))
        return CreateCheckPage(stem, parent);
    // The question and check-box builders use their table row without a test, so they are called
    // only once the row was found. This builder accepts an unknown stem and shows an empty title
    // and label.
    return CreateDiagnosisPage(stem, parent);
}

// The common end of the page builders: it names the page, enters it in the map and applies the
// read-only state. The stem "Age" gives the object name "CreateAgePage".
QWidget* DiagnosticWizard::FinishPage(const std::string& stem, QWidget* page)
{
    page->setObjectName(QString::fromStdString("Create" + stem + "Page"));
    // The entry may already exist, holding the options or checks that the builder has collected;
    // only its page pointer is set here.
    pages[stem].page = page;
    // Disabling the page disables its child widgets as well, so no answer can be clicked.
    if (readOnly)
        page->setEnabled(false);
    return page;
}

// The stem must have a row in the question table, as the row is used without a test. One radio
// button is made for each option in row order, so options[i] belongs to row.options[i];
// AnswerClicked relies on that to turn a button into a code.
QWidget* DiagnosticWizard::CreateQuestionPage(const std::string& stem, QWidget* parent)
{
    const T::QuestionPage& row = *T::FindQuestion(stem.c_str());
    auto* page = new QWidget(parent);
    auto* layout = new QVBoxLayout(page);
    auto* box = new QGroupBox(tr(row.question), page);
    QBoxLayout* boxLayout =
        row.vertical ? static_cast<QBoxLayout*>(new QVBoxLayout(box)) : new QHBoxLayout(box);
    // Refers to the map entry itself, so what is collected here is what AnswerClicked finds later.
    PageWidgets& widgets = pages[stem];
    widgets.options.clear();
    for (const T::Option& option : row.options) {
        // An option that is not translated shows the fixed device list instead of its own text.
        const QString text = option.translated ? tr(option.text) : QString::fromWCharArray(T::kDeviceList);
        auto* button = new QRadioButton(text, box);
        boxLayout->addWidget(button);
        widgets.options.push_back(button);
    }
    auto* group = new GroupButton(box);
    for (QAbstractButton* button : widgets.options)
        group->addButton(button);
    // The named answer slots of the question pages only call AnswerClicked with their stem, so the
    // lambda does the same for a stem without one. It copies stem, because the reference would no
    // longer be valid when the click comes.
    if (const NamedPage* named = FindNamedPage(stem); named && named->answer)
        connect(group, qOverload<QAbstractButton*>(&QButtonGroup::buttonClicked), this, named->answer);
    else
        connect(group, qOverload<QAbstractButton*>(&QButtonGroup::buttonClicked), this,
                [this, stem](QAbstractButton*) { AnswerClicked(stem); });
    // Setting a button from code does not send buttonClicked, so this can follow the connection
    // without storing anything or starting a rebuild. A value that no option carries leaves all
    // buttons unchecked.
    const int32_t value = record->*row.field;
    for (size_t i = 0; i < row.options.size(); ++i)
        widgets.options[i]->setChecked(row.options[i].code == value);
    layout->addWidget(box);
    return FinishPage(stem, page);
}

// Needs a row in the check-box table for the stem. The outer boxes and then the inner ones go into
// one checks vector, and CheckBoxesChanged joins the two entry lists in the same order to pair
// each box with its flag.
QWidget* DiagnosticWizard::CreateCheckPage(const std::string& stem, QWidget* parent)
{
    const T::CheckPage& row = *T::FindCheckPage(stem.c_str());
    auto* page = new QWidget(parent);
    auto* layout = new QVBoxLayout(page);
    auto* box = new QGroupBox(tr(row.question), page);
    auto* boxLayout = new QHBoxLayout(box);
    PageWidgets& widgets = pages[stem];
    widgets.checks.clear();
    auto addBoxes = [this, &widgets](const std::vector<T::CheckBoxEntry>& entries, QGroupBox* into,
                                     QHBoxLayout* intoLayout) {
        for (const T::CheckBoxEntry& entry : entries) {
            auto* check = new QCheckBox(tr(entry.text), into);
            check->setChecked(record->*entry.flag);
            intoLayout->addWidget(check);
            widgets.checks.push_back(check);
        }
    };
    addBoxes(row.boxes, box, boxLayout);
    // Inner boxes get a titled frame of their own at the end of the same row; a table row without
    // them shows no empty frame.
    if (!row.innerBoxes.empty()) {
        auto* inner = new QGroupBox(tr("If patient end growth"), page);
        auto* innerLayout = new QHBoxLayout(inner);
        addBoxes(row.innerBoxes, inner, innerLayout);
        boxLayout->addWidget(inner);
    }
    // Connected only after the boxes show the record, so building stores nothing.
    const NamedPage* named = FindNamedPage(stem);
    // Unlike buttonClicked on the question pages, stateChanged is also sent when code sets a box,
    // so the connection cannot be made earlier here.
    for (QCheckBox* check : widgets.checks) {
        if (named && named->save)
            connect(check, &QCheckBox::stateChanged, this, named->save);
        else
            connect(check, &QCheckBox::stateChanged, this, [this, stem](int) { CheckBoxesChanged(stem); });
    }
    layout->addWidget(box);
    return FinishPage(stem, page);
}

// Shows text only and connects nothing, since a diagnosis takes no answer. A stem without a table
// row is allowed and gives an empty title and label.
QWidget* DiagnosticWizard::CreateDiagnosisPage(const std::string& stem, QWidget* parent)
{
    const T::DiagnosisPage* row = T::FindDiagnosis(stem.c_str());
    auto* page = new QWidget(parent);
    auto* layout = new QVBoxLayout(page);
    QString title = row ? tr(row->title) : QString();
    // This page's title depends on the class chosen on the problems page. Codes are button
    // positions, so 3 stands for the third button, "Class II, gr. 2"; other classes keep the title
    // from the table.
    if (stem == "DiagnosisWaitForPuberty" && record->frontBackClass == 3)
        title = tr("DIAGNOSIS - Adjust the position of the incisors and wait for puberty");
    auto* box = new QGroupBox(title, page);
    auto* boxLayout = new QVBoxLayout(box);
    auto* label = new QLabel(row ? tr(row->label) : QString(), box);
    label->setObjectName(QStringLiteral("DiagnosisLabel"));
    boxLayout->addWidget(label);
    layout->addWidget(box);
    return FinishPage(stem, page);
}

// Builds the class row, the origin row and five checkable problem boxes with two buttons each, and
// then shows the record in them. The buttons and boxes are kept in member vectors, because
// SaveProblems later reads the whole page from there by position.
QWidget* DiagnosticWizard::CreateProblemsPage(QWidget* parent)
{
    auto* page = new QWidget(parent);
    auto* layout = new QVBoxLayout(page);
    auto* bite = new QGroupBox(tr("Bite problems"), page);
    auto* biteLayout = new QVBoxLayout(bite);

    auto* frontBack = new QGroupBox(tr("Front-back"), bite);
    auto* frontBackLayout = new QVBoxLayout(frontBack);
    auto* classRow = new QWidget(frontBack);
    auto* classLayout = new QHBoxLayout(classRow);
    // The vectors may still point to buttons of the previous summary, so they are emptied before
    // the new ones go in.
    classButtons.clear();
    auto* classGroup = new GroupButton(frontBack);
    // QT_TR_NOOP only marks the texts for the translation tools; tr() below looks them up. The
    // order fixes the stored codes: "Class I" is 1 and "Class III" is 4.
    for (const char* text : {QT_TR_NOOP("Class I"), QT_TR_NOOP("Class II, gr. 1"),
                             QT_TR_NOOP("Class II, gr. 2"), QT_TR_NOOP("Class III")}) {
        auto* button = new QRadioButton(tr(text), classRow);
        classLayout->addWidget(button);
        classGroup->addButton(button);
        classButtons.push_back(button);
    }
    frontBackLayout->addWidget(classRow);
    auto* origin = new QGroupBox(QString(), frontBack);
    originBox = origin;
    auto* originLayout = new QHBoxLayout(origin);
    originButtons.clear();
    // A group of its own makes the origin choice independent of the class choice.
    auto* originGroup = new GroupButton(origin);
    for (const char* text : {QT_TR_NOOP("skeletal"), QT_TR_NOOP("dental")}) {
        auto* button = new QRadioButton(tr(text), origin);
        originLayout->addWidget(button);
        originGroup->addButton(button);
        originButtons.push_back(button);
    }
    frontBackLayout->addWidget(origin);
    biteLayout->addWidget(frontBack);

    problemBoxes.clear();
    problemButtons.clear();
    std::vector<GroupButton*> problemGroups;
    // Adds one problem and appends to three vectors in step, so the calls below decide which index
    // each problem has. They must keep the order of the flags and kinds arrays, here and in
    // SaveProblems.
    auto addProblem = [&](QGroupBox* plane, QVBoxLayout* planeLayout, const char* title, const char* first,
                          const char* second) {
        auto* box = new RussianGroupBox(tr(title), plane);
        // An unticked checkable group box disables the widgets inside it, so a kind can be clicked
        // only for a ticked problem.
        box->setCheckable(true);
        auto* boxLayout = new QHBoxLayout(box);
        auto* group = new GroupButton(box);
        std::vector<QAbstractButton*> buttons;
        for (const char* text : {first, second}) {
            auto* button = new QRadioButton(tr(text), box);
            boxLayout->addWidget(button);
            group->addButton(button);
            buttons.push_back(button);
        }
        planeLayout->addWidget(box);
        problemBoxes.push_back(box);
        problemButtons.push_back(buttons);
        problemGroups.push_back(group);
    };
    auto* transverse = new QGroupBox(tr("Tranverse"), bite);
    auto* transverseLayout = new QVBoxLayout(transverse);
    addProblem(transverse, transverseLayout, QT_TR_NOOP("Crossbite"), QT_TR_NOOP("skeletal"),
               QT_TR_NOOP("dental"));
    addProblem(transverse, transverseLayout, QT_TR_NOOP("Overhang"), QT_TR_NOOP("skeletal"),
               QT_TR_NOOP("dental"));
    addProblem(transverse, transverseLayout, QT_TR_NOOP("Asymetry"), QT_TR_NOOP("skeletal asymetry"),
               QT_TR_NOOP("dental asymetry"));
    biteLayout->addWidget(transverse);
    auto* vertical = new QGroupBox(tr("Vertical"), bite);
    auto* verticalLayout = new QVBoxLayout(vertical);
    addProblem(vertical, verticalLayout, QT_TR_NOOP("Overbite"), QT_TR_NOOP("skeletal"),
               QT_TR_NOOP("dental"));
    addProblem(vertical, verticalLayout, QT_TR_NOOP("Openbite"), QT_TR_NOOP("skeletal"),
               QT_TR_NOOP("dental"));
    biteLayout->addWidget(vertical);
    layout->addWidget(bite);

    SelectPosition(classButtons, record->frontBackClass);
    // The origin is offered for the codes 2, 3 and 4, the Class II and Class III buttons. "Class
    // I" (1) and no choice (0) hide it.
    origin->setVisible(record->frontBackClass >= 2 && record->frontBackClass <= kClassCount);
    SelectPosition(originButtons, record->frontBackKind);
    // Listed in the order of the addProblem calls above: index 2 is asymmetry in these arrays and
    // "Asymetry" in problemBoxes.
    const bool flags[kProblemCount] = {record->crossbite, record->overhang, record->asymmetry,
                                       record->overbite, record->openbite};
    const int32_t kinds[kProblemCount] = {record->crossbiteKind, record->overhangKind, record->asymmetryKind,
                                          record->overbiteKind, record->openbiteKind};
    for (int i = 0; i < kProblemCount; ++i) {
        problemBoxes[i]->setChecked(flags[i]);
        SelectPosition(problemButtons[i], kinds[i]);
    }

    std::vector<GroupButton*> groups = {classGroup, originGroup};
    groups.insert(groups.end(), problemGroups.begin(), problemGroups.end());
    // One slot serves all seven groups. It reads the whole page, so it does not matter which
    // button was clicked.
    for (GroupButton* group : groups)
        connect(group, qOverload<QAbstractButton*>(&QButtonGroup::buttonClicked), this,
                &DiagnosticWizard::SaveProblems);
    return FinishPage(T::kProblems, page);
}

// Builds a grid of defect check boxes with two checkable device boxes below. All of them are
// filled from the record first and connected last; afterwards each change saves the whole page
// through Save5.
QWidget* DiagnosticWizard::CreateItem5Page(QWidget* parent)
{
    auto* page = new QWidget(parent);
    auto* layout = new QVBoxLayout(page);
    auto* box = new QGroupBox(tr("Defect type"), page);
    auto* grid = new QGridLayout(box);
    // The position is the meaning: kDefects[i] labels dentalDefectTypes[i]. Reordering the texts
    // would put wrong labels on records already filled in.
    static const char* const kDefects[Diagnostic::DentalDefectCount] = {
        QT_TR_NOOP("Crossbite front/back"),
        QT_TR_NOOP("Openbite front"),
        QT_TR_NOOP("Present milk teeth"),
        QT_TR_NOOP("Ectopic eruption"),
        QT_TR_NOOP("Additional teeth"),
        QT_TR_NOOP("Delayed teeth eruption"),
        QT_TR_NOOP("Ankylosis milk molars"),
        QT_TR_NOOP("Diastema"),
        QT_TR_NOOP("Transposition"),
        QT_TR_NOOP("Primary eruption disorder"),
        QT_TR_NOOP("Traumatic teeth displacement")};
    defectChecks.clear();
    for (int i = 0; i < Diagnostic::DentalDefectCount; ++i) {
        auto* check = new QCheckBox(tr(kDefects[i]), box);
        check->setChecked(record->dentalDefectTypes[i]);
        // Four boxes to a row: index 5 lands in row 1, column 1, and index 10, the last text, in
        // row 2, column 2. That is why the device boxes start at row 3.
        grid->addWidget(check, i / 4, i % 4);
        defectChecks.push_back(check);
    }
    // Makes one checkable box with two buttons and shows the record in it: device 1 selects the
    // device list, 2 selects "Different" and 0 neither. The group is returned with the box,
    // because both are connected only after everything is built.
    auto makeDeviceBox = [this, box, grid](const char* title, int row, bool ticked, int32_t device,
                                           std::vector<QAbstractButton*>& buttons) {
        auto* deviceBox = new RussianGroupBox(tr(title), box);
        deviceBox->setCheckable(true);
        auto* deviceLayout = new QHBoxLayout(deviceBox);
        auto* group = new GroupButton(deviceBox);
        buttons.clear();
        for (const QString& text : {QString::fromWCharArray(T::kDeviceList), tr("Different")}) {
            auto* button = new QRadioButton(text, deviceBox);
            deviceLayout->addWidget(button);
            group->addButton(button);
            buttons.push_back(button);
        }
        // Takes two grid rows and all four columns, so the box placed at row 3 fills rows 3 and 4
        // and the next one starts at 5.
        grid->addWidget(deviceBox, row, 0, 2, 4);
        deviceBox->setChecked(ticked);
        SelectPosition(buttons, device);
        return std::make_pair(deviceBox, group);
    };
    auto lack = makeDeviceBox(QT_TR_NOOP("Lack of permanent teeth"), 3, record->lackOfPermanentTeeth,
                              record->lackOfTeethTreatment, lackOfTeethButtons);
    auto crowd = makeDeviceBox(QT_TR_NOOP("Crowding"), 5, record->crowding, record->crowdingTreatment,
                               crowdingButtons);
    lackOfTeethBox = lack.first;
    crowdingBox = crowd.first;

    // Connected only after the widgets show the record, so building stores nothing.
    for (QCheckBox* check : defectChecks)
        connect(check, &QCheckBox::stateChanged, this, qOverload<int>(&DiagnosticWizard::Save5));
    // The three kinds of signal carry different arguments, so each needs its own Save5 overload,
    // picked with qOverload. The bool and button versions only pass on to Save5(int).
    for (RussianGroupBox* deviceBox : {lackOfTeethBox, crowdingBox})
        connect(deviceBox, &QGroupBox::clicked, this, qOverload<bool>(&DiagnosticWizard::Save5));
    for (GroupButton* group : {lack.second, crowd.second})
        connect(group, qOverload<QAbstractButton*>(&QButtonGroup::buttonClicked), this,
                qOverload<QAbstractButton*>(&DiagnosticWizard::Save5));
    layout->addWidget(box);
    return FinishPage(T::kItem5, page);
}

// Answers.

void DiagnosticWizard::AnswerClicked(const std::string& stem)
{
    // Turns the checked button into its code, updates the tree, stores the code and rebuilds.
    // Nothing happens for a stem that has no question row or whose page is not in the current
    // summary.
    const T::QuestionPage* row = T::FindQuestion(stem.c_str());
    const auto found = pages.find(stem);
    if (!row || found == pages.end())
        return;
    std::vector<int32_t> codes;
    for (const T::Option& option : row->options)
        codes.push_back(option.code);
    const int32_t code = SelectedCode(found->second.options, codes);
    // items[c] lists the tree items that belong to code c + 1. The lists of the other codes are
    // hidden first and the chosen one is shown afterwards, so an item that stands in both ends up
    // visible. With the lists 4, 5 and 5, 6 and code 2, items 4 and 5 are hidden, then 5 and 6
    // shown.
    for (size_t c = 0; c < row->items.size(); ++c)
        if (static_cast<int32_t>(c) + 1 != code)
            for (int number : row->items[c])
                SetItemVisible(number, false);
    // Code 0, or a code without a list of its own, shows nothing more.
    if (code >= 1 && code <= static_cast<int32_t>(row->items.size()))
        for (int number : row->items[code - 1])
            SetItemVisible(number, true);
    // Stored before the rebuild, which reads the record to choose the pages.
    record->*row->field = code;
    RebuildAndScroll();
}

void DiagnosticWizard::CheckBoxesChanged(const std::string& stem)
{
    // Stores all boxes of the page and shows at most one tree item for them. The summary is not
    // rebuilt here, so the boxes stay in place while the user ticks several in turn.
    const T::CheckPage* row = T::FindCheckPage(stem.c_str());
    const auto found = pages.find(stem);
    if (!row || found == pages.end())
        return;
    const std::vector<QCheckBox*>& checks = found->second.checks;
    // Joined in the order in which CreateCheckPage made the boxes, outer before inner, so
    // checks[i] belongs to entries[i].
    std::vector<T::CheckBoxEntry> entries = row->boxes;
    entries.insert(entries.end(), row->innerBoxes.begin(), row->innerBoxes.end());
    for (size_t i = 0; i < entries.size() && i < checks.size(); ++i)
        record->*entries[i].flag = checks[i]->isChecked();
    // The leaf of the first rule that holds is shown; the others are hidden.
    bool matched = false;
    // A rule holds when at least one of its flags is set; one without flags never holds. If the
    // second and third rules hold, the second item is shown and the third hidden, because matched
    // is already true by then. The order of the rules is therefore their priority.
    for (const T::CheckRule& rule : row->rules) {
        bool holds = false;
        for (bool Diagnostic::*flag : rule.flags)
            holds = holds || record->*flag;
        SetItemVisible(rule.item, holds && !matched);
        matched = matched || holds;
    }
}

// Copies the whole problems page into the record, whichever button was clicked, and then rebuilds,
// since these values can change the path.
void DiagnosticWizard::SaveProblems(QAbstractButton* /*button*/)
{
    record->frontBackClass = SelectedPosition(classButtons);
    record->frontBackKind = SelectedPosition(originButtons);
    // Pointers into the record, in the order of problemBoxes, let one loop store all five
    // problems.
    bool* flags[kProblemCount] = {&record->crossbite, &record->overhang, &record->asymmetry,
                                  &record->overbite, &record->openbite};
    int32_t* kinds[kProblemCount] = {&record->crossbiteKind, &record->overhangKind, &record->asymmetryKind,
                                     &record->overbiteKind, &record->openbiteKind};
    // The selected kind is stored whether or not the problem is ticked; Save5, in contrast, stores
    // 0 for an unticked box.
    for (int i = 0; i < kProblemCount && i < static_cast<int>(problemBoxes.size()); ++i) {
        *flags[i] = problemBoxes[i]->isChecked();
        *kinds[i] = SelectedPosition(problemButtons[i]);
    }
    RebuildAndScroll();
}

// Does the saving for all three overloads. The argument is not used, because the whole page is
// read again each time.
void DiagnosticWizard::Save5(int /*state*/)
{
    for (int i = 0; i < Diagnostic::DentalDefectCount && i < static_cast<int>(defectChecks.size()); ++i)
        record->dentalDefectTypes[i] = defectChecks[i]->isChecked();
    // The two device boxes are read together and only once both exist.
    if (lackOfTeethBox && crowdingBox) {
        record->lackOfPermanentTeeth = lackOfTeethBox->isChecked();
        record->crowding = crowdingBox->isChecked();
        // The choice counts only while its box is ticked: with "Different" selected, a ticked box
        // stores 2 and an unticked one 0. The crowding box follows the same rule.
        record->lackOfTeethTreatment =
            record->lackOfPermanentTeeth ? SelectedPosition(lackOfTeethButtons) : 0;
        record->crowdingTreatment = record->crowding ? SelectedPosition(crowdingButtons) : 0;
    }
    ChooseNextForItem5();
}

void DiagnosticWizard::Save5(bool /*checked*/)
{
    Save5(0);
}

void DiagnosticWizard::Save5(QAbstractButton* /*button*/)
{
    Save5(0);
}

// Shows the tree item that follows from the saved defects. Items 28 and 29 are never shown
// together: 29 appears when NeedsOtherTreatment() holds, otherwise 28 appears if IsTreatable()
// does. When neither holds, both are hidden. Save5 must have filled the record first, since both
// tests read it.
void DiagnosticWizard::ChooseNextForItem5()
{
    if (record->NeedsOtherTreatment()) {
        SetItemVisible(28, false);
        SetItemVisible(29, true);
    } else {
        SetItemVisible(29, false);
        SetItemVisible(28, record->IsTreatable());
    }
    RebuildAndScroll();
}

// The pages the tables build on their own, by stem: the question pages, each with its answer
// slot, the check-box pages, each with its save slot, and the diagnosis pages. The named
// builders and slots below are generated from these lists and only pass their stem on.
#define DIAGNOSTIC_WIZARD_QUESTION_PAGES(X)                                                                                        \
    X(Age)                                                                                                                         \
    X(MatureDefect)                                                                                                                \
    X(MatureDentalAddDisases)                                                                                                      \
    X(ItemMatureDentalAddDisasesTreatment)                                                                                         \
    X(ItemMatureDentalAddDisasesTreatmentAddDevices)                                                                               \
    X(ItemMatureDentalNoAddDisasesTreatment)                                                                                       \
    X(ItemMatureDentalNoAddDisasesTreatmentAddDevices)                                                                             \
    X(MatureSkeletalSurgery)                                                                                                       \
    X(MatureSkeletalNoSurgeryTreatment)                                                                                            \
    X(ItemMatureSkeletalNoSurgeryTreatmentAddDevices)                                                                              \
    X(ItemKidDefect)                                                                                                               \
    X(ItemKidDentalEndGrowth)                                                                                                      \
    X(ItemKidDentalEndGrowthAddDiseases)                                                                                           \
    X(ItemKidDentalEndGrowthAddDiseasesTreatment)                                                                                  \
    X(ItemKidDentalEndGrowthAddDiseasesTreatmentAddDevices)                                                                        \
    X(ItemKidDentalEndGrowthNoAddDiseasesTreatment)                                                                                \
    X(ItemKidDentalEndGrowthNoAddDiseasesTreatmentAddDevices)                                                                      \
    X(ItemKidSkeletalTreatmentEffectivnes)                                                                                         \
    X(ItemKidSkeletalTreatmentEffectivnesEndGrowth)                                                                                \
    X(ItemKidSkeletalTreatmentEffectivnesEndGrowthSurgery)                                                                         \
    X(ItemKidSkeletalTreatmentEffectivnesEndGrowthNoSurgeryTreatment)                                                              \
    X(ItemKidSkeletalTreatmentEffectivnesEndGrowthNoSurgeryTreatmentAddDevices)                                                    \
    X(ItemKidSkeletalTreatmentEffectivnesNoEndGrowthSurgery)                                                                       \
    X(ItemKidSkeletalTreatmentEffectivnesNoEndGrowthNoSurgeryTreatment)                                                            \
    X(ItemKidSkeletalTreatmentEffectivnesNoEndGrowthNoSurgeryNoTreatmentGrowthProblem)                                             \
    X(ItemKidSkeletalTreatmentEffectivnesNoEndGrowthNoSurgeryNoTreatmentNoGrowthProblemTreatment)                                  \
    X(ItemKidSkeletalTreatmentEffectivnesNoEndGrowthNoSurgeryNoTreatmentNoGrowthProblemTreatmentAddDevices)                        \
    X(ItemKidSkeletalTreatmentEffectivnesNoEndGrowthNoSurgeryNoTreatmentGrowthProblemPreTreatment)                                 \
    X(ItemKidSkeletalTreatmentEffectivnesNoEndGrowthNoSurgeryNoTreatmentGrowthProblemPreTreatmentTreatment)                        \
    X(ItemKidSkeletalTreatmentEffectivnesNoEndGrowthNoSurgeryNoTreatmentGrowthProblemPreTreatmentTreatmentAddDevices)              \
    X(ItemKidSkeletalTreatmentEffectivnesNoEndGrowthNoSurgeryNoTreatmentGrowthProblemNoPreTreatmentObserwationTreatment)           \
    X(ItemKidSkeletalTreatmentEffectivnesNoEndGrowthNoSurgeryNoTreatmentGrowthProblemNoPreTreatmentObserwationTreatmentAddDevices) \
    X(ItemKidSkeletalNoTreatmentEffectivnesSurgery)                                                                                \
    X(ItemKidSkeletalNoTreatmentEffectivnesNoSurgeryPreTreatment)                                                                  \
    X(ItemKidSkeletalNoTreatmentEffectivnesNoSurgeryPreTreatmentTreatment)                                                         \
    X(ItemKidSkeletalNoTreatmentEffectivnesNoSurgeryPreTreatmentTreatmentAddDevices)                                               \
    X(ItemKidSkeletalNoTreatmentEffectivnesNoSurgeryPreTreatmentObserwationTreatment)                                              \
    X(ItemKidSkeletalNoTreatmentEffectivnesNoSurgeryPreTreatmentObserwationTreatmentAddDevices)                                    \
    X(DefectType)                                                                                                                  \
    X(ItemNarowJawOrto)                                                                                                            \
    X(ItemNarowJawOrtoAge)                                                                                                         \
    X(ItemClass3Orto)                                                                                                              \
    X(ItemClass3OrtoMxMn)                                                                                                          \
    X(ItemClass3OrtoMxAge)                                                                                                         \
    X(ItemClass3OrtoMnFamily)                                                                                                      \
    X(ItemClass2Orto)                                                                                                              \
    X(ItemClass2OrtoDuringPuberty)                                                                                                 \
    X(ItemClass2OrtoDuringNoPubertyWas)                                                                                            \
    X(ItemClass2OrtoDuringNoPubertyWasCamuflage)                                                                                   \
    X(ItemDifferentOrto)                                                                                                           \
    X(ItemDifferentOrtoPuberty)                                                                                                    \
    X(ItemDifferentOrtoNoPubertyCamuflage)
// A stem listed here must also have a row in the check-box table, because CreateCheckPage uses
// that row without a test.
#define DIAGNOSTIC_WIZARD_CHECK_PAGES(X)                                                                     \
    X(ItemClass3NoOrto)                                                                                      \
    X(ItemClass3OrtoMxAgeLess10)                                                                             \
    X(ItemClass3OrtoMxAgeAbove10)                                                                            \
    X(ItemClass3OrtoMnFamilyYes)                                                                             \
    X(ItemClass3OrtoMnFamilyNo)                                                                              \
    X(ItemNarowJawOrtoAge11)                                                                                 \
    X(ItemNarowJawOrtoAge1115)                                                                               \
    X(ItemNarowJawOrtoAge15)                                                                                 \
    X(ItemNarowJawOrtoIrrelevantAge)
#define DIAGNOSTIC_WIZARD_DIAGNOSIS_PAGES(X)                                                                 \
    X(DiagnosisTreat)                                                                                        \
    X(DiagnosisNoTreat)                                                                                      \
    X(DiagnosisNoTreatDevice)                                                                                \
    X(DiagnosisNoTreatTemporary)                                                                             \
    X(DiagnosisWaitForPuberty)                                                                               \
    X(ItemClass2OrtoSurgery)                                                                                 \
    X(ItemClass2OrtoCamuflage)                                                                               \
    X(DiagnosisAnteriorCrossbite)                                                                            \
    X(ItemDifferentOrtoSurgery)                                                                              \
    X(ItemDifferentOrtoCamuflage)

// #stem turns the name into text and ## joins it into method names: Age gives CreateAgePage and
// AgeButtonGroupClicked, both passing "Age" on. The spelling in the list must therefore match the
// stem in the tables and the declarations in the class.
#define DIAGNOSTIC_WIZARD_QUESTION(stem)                                                                     \
    QWidget* DiagnosticWizard::Create##stem##Page(QWidget* parent)                                           \
    {                                                                                                        \
        return CreateQuestionPage(#stem, parent);                                                            \
    }                                                                                                        \
    void DiagnosticWizard::stem##ButtonGroupClicked(QAbstractButton* /*button*/)                             \
    {                                                                                                        \
        AnswerClicked(#stem);                                                                                \
    }
// For ItemClass3NoOrto this defines CreateItemClass3NoOrtoPage and SaveItemClass3NoOrto. The int
// argument only makes the slot fit stateChanged.
#define DIAGNOSTIC_WIZARD_CHECK(stem)                                                                        \
    QWidget* DiagnosticWizard::Create##stem##Page(QWidget* parent)                                           \
    {                                                                                                        \
        return CreateCheckPage(#stem, parent);                                                               \
    }                                                                                                        \
    void DiagnosticWizard::Save##stem(int /*state*/)                                                         \
    {                                                                                                        \
        CheckBoxesChanged(#stem);                                                                            \
    }
// Defines a builder but no slot, as these pages have nothing to click.
#define DIAGNOSTIC_WIZARD_DIAGNOSIS(stem)                                                                    \
    QWidget* DiagnosticWizard::Create##stem##Page(QWidget* parent)                                           \
    {                                                                                                        \
        return CreateDiagnosisPage(#stem, parent);                                                           \
    }
// Expanding the lists here defines the methods. The three row macros are then undefined, so
// NamedPages can give the same names a new meaning and make its table from the same lists, which
// keeps methods and table in step.
DIAGNOSTIC_WIZARD_QUESTION_PAGES(DIAGNOSTIC_WIZARD_QUESTION)
DIAGNOSTIC_WIZARD_CHECK_PAGES(DIAGNOSTIC_WIZARD_CHECK)
DIAGNOSTIC_WIZARD_DIAGNOSIS_PAGES(DIAGNOSTIC_WIZARD_DIAGNOSIS)
#undef DIAGNOSTIC_WIZARD_QUESTION
#undef DIAGNOSTIC_WIZARD_CHECK
#undef DIAGNOSTIC_WIZARD_DIAGNOSIS

const std::vector<DiagnosticWizard::NamedPage>& DiagnosticWizard::NamedPages()
{
    using W = DiagnosticWizard;
// A table row holds the stem, the builder, the answer slot and the save slot, in that order.
// CreateQuestionPage looks at the third and CreateCheckPage at the fourth, and null means that the
// page has no such slot.
#define DIAGNOSTIC_WIZARD_QUESTION(stem)                                                                     \
    {#stem, &W::Create##stem##Page, &W::stem##ButtonGroupClicked, nullptr},
#define DIAGNOSTIC_WIZARD_CHECK(stem) {#stem, &W::Create##stem##Page, nullptr, &W::Save##stem},
// Both slots are null, yet the row is still needed so that BuildPage finds the builder by stem.
#define DIAGNOSTIC_WIZARD_DIAGNOSIS(stem) {#stem, &W::Create##stem##Page, nullptr, nullptr},
    // clang-format off
    static const std::vector<NamedPage> pages = {
        {"Problems", &W::CreateProblemsPage, &W::SaveProblems, nullptr},
        {"Item5", &W::CreateItem5Page, nullptr, static_cast<void (W::*)(int)>(&W::Save5)},
        DIAGNOSTIC_WIZARD_QUESTION_PAGES(DIAGNOSTIC_WIZARD_QUESTION)
        DIAGNOSTIC_WIZARD_CHECK_PAGES(DIAGNOSTIC_WIZARD_CHECK)
        DIAGNOSTIC_WIZARD_DIAGNOSIS_PAGES(DIAGNOSTIC_WIZARD_DIAGNOSIS)
    };
    // clang-format on
#undef DIAGNOSTIC_WIZARD_QUESTION
#undef DIAGNOSTIC_WIZARD_CHECK
#undef DIAGNOSTIC_WIZARD_DIAGNOSIS
    // Built at the first call and kept until the program ends, so pointers to its rows stay valid.
    return pages;
}

#undef DIAGNOSTIC_WIZARD_QUESTION_PAGES
#undef DIAGNOSTIC_WIZARD_CHECK_PAGES
#undef DIAGNOSTIC_WIZARD_DIAGNOSIS_PAGES

} // namespace Components
} // namespace Mivo
