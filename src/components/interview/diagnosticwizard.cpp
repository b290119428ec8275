#include "components/interview/diagnosticwizard.h"

#include "components/card/russiangroupbox.h"
#include "components/interview/diagnosticwizardtables.h"
#include "components/widgets/createicon.h"
#include "components/widgets/groupbutton.h"
#include "components/widgets/wizardnavigationbuttons.h"
#include "interview/diagnostic.h"
#include "utils/log.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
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

constexpr int kTreeItemCount = 125;
constexpr int kClassCount = 4;
constexpr int kProblemCount = 5;

// Restores the redraw flag and the scroll area's updates however a rebuild ends.
class RedrawGuard
{
public:
    RedrawGuard(bool& flag, QWidget* area) : flag(flag), area(area)
    {
        flag = true;
        area->setUpdatesEnabled(false);
    }
    ~RedrawGuard()
    {
        area->setUpdatesEnabled(true);
        flag = false;
    }
    RedrawGuard(const RedrawGuard&) = delete;
    RedrawGuard& operator=(const RedrawGuard&) = delete;

private:
    bool& flag;
    QWidget* area;
};

// The code of the first selected option; 0 when none is selected.
int32_t SelectedCode(const std::vector<QAbstractButton*>& buttons, const std::vector<int32_t>& codes)
{
    for (size_t i = 0; i < buttons.size() && i < codes.size(); ++i)
        if (buttons[i]->isChecked())
            return codes[i];
    return 0;
}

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
    for (size_t i = 0; i < buttons.size(); ++i)
        buttons[i]->setChecked(static_cast<int32_t>(i) + 1 == code);
}

const DiagnosticWizard::NamedPage* FindNamedPage(const std::string& stem)
{
    for (const DiagnosticWizard::NamedPage& named : DiagnosticWizard::NamedPages())
        if (stem == named.stem)
            return &named;
    return nullptr;
}

} // namespace

DiagnosticWizard::DiagnosticWizard(Diagnostic* givenRecord, void* /*context*/, bool readOnlyFlag,
                                   QWidget* owner)
    : QDialog(owner), record(givenRecord), readOnly(readOnlyFlag)
{
    // A record made here is always the wizard's own; a given one only when the wizard edits it.
    if (!record) {
        ownedRecord = std::make_unique<Diagnostic>();
        record = ownedRecord.get();
    } else if (!readOnly)
        ownedRecord.reset(record);

    setWindowTitle(tr("Diagnosis made by:") + QString::fromStdWString(record->author));

    QSize desktop(0, 0);
    if (QScreen* screen = QGuiApplication::primaryScreen())
        desktop = screen->geometry().size();
    const QSize size = SizeForDesktop(desktop);
    setMinimumSize(size);
    resize(size);

    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setWindowModality(Qt::ApplicationModal);

    auto* container = new QWidget(this);
    tree = new QTreeWidget(container);
    scrollArea = new QScrollArea(container);
    scrollArea->setWidgetResizable(true);
    scrollArea->setContentsMargins(5, 5, 5, 5);

    auto* navigation = new QWidget(container);
    const WizardNavigationButtons navigationButtons = WizardNavigationButtons::Create(navigation);
    navigationButtons.ConnectTo(this);
    prevTopicButton = navigationButtons.prevTopic;
    prevItemButton = navigationButtons.prevItem;
    nextItemButton = navigationButtons.nextItem;
    nextTopicButton = navigationButtons.nextTopic;
    for (QPushButton* button : {prevTopicButton, prevItemButton, nextItemButton, nextTopicButton})
        button->hide();

    auto* buttons = new QWidget(container);
    auto* buttonsLayout = new QHBoxLayout(buttons);
    saveButton = new QPushButton(tr("Save"), buttons);
    cancelButton = new QPushButton(tr("Cancel"), buttons);
    buttonsLayout->addWidget(saveButton);
    buttonsLayout->addWidget(cancelButton);
    connect(saveButton, &QPushButton::clicked, this, &DiagnosticWizard::ValidateAndAccept);
    connect(cancelButton, &QPushButton::clicked, this, &DiagnosticWizard::reject);

    auto* grid = new QGridLayout(container);
    grid->addWidget(tree, 0, 0, 9, 2);
    grid->addWidget(scrollArea, 0, 2, 9, 8);
    grid->addWidget(navigation, 9, 0, 1, 2);
    grid->addWidget(buttons, 9, 2, 1, 8);
    auto* dialogLayout = new QVBoxLayout(this);
    dialogLayout->addWidget(container);

    for (const T::TreeEntry& entry : T::Tree()) {
        const QStringList text(tr(entry.text));
        QTreeWidgetItem* item = nullptr;
        if (entry.parent == 0) {
            item = new QTreeWidgetItem(text);
            tree->addTopLevelItem(item);
        } else
            item = new QTreeWidgetItem(treeItems[entry.parent - 1], text);
        treeItems.push_back(item);
    }
    for (int number = 4; number <= kTreeItemCount; ++number)
        treeItems[number - 1]->setHidden(true);
    tree->setHeaderLabel(tr("Diagnostic"));
    tree->setCurrentItem(treeItems[0]);
    tree->expandAll();

    connect(tree, &QTreeWidget::currentItemChanged, this, &DiagnosticWizard::myItemChanged);
    items = {treeItems[0], treeItems[1], treeItems[2]};

    currentPage = nullptr;
    scrollArea->setWidget(CreateDiagnosticPage(scrollArea));
    activePage = currentPage;

    connect(this, &QDialog::accepted, this, &DiagnosticWizard::onCloseDialog);
    connect(this, &QDialog::rejected, this, &DiagnosticWizard::onCloseDialog);
}

DiagnosticWizard::~DiagnosticWizard() = default;

QSize DiagnosticWizard::SizeForDesktop(const QSize& desktop)
{
    if (desktop.width() >= 1366 && desktop.height() >= 768)
        return QSize(1366, 768);
    return QSize(800, 600);
}

QTreeWidgetItem* DiagnosticWizard::TreeItem(int number) const
{
    if (number < 1 || number > static_cast<int>(treeItems.size()))
        return nullptr;
    return treeItems[number - 1];
}

QWidget* DiagnosticWizard::PageWidget(const std::string& stem) const
{
    const auto found = pages.find(stem);
    return found == pages.end() ? nullptr : found->second.page;
}

// Navigation over the top-level topics.

void DiagnosticWizard::NextItemClickedSlot()
{
    const int n = static_cast<int>(items.size());
    for (int i = 0; i + 1 < n; ++i)
        if (items[i] == tree->currentItem()) {
            tree->setCurrentItem(items[i + 1]);
            break;
        }
    tree->setFocus(Qt::OtherFocusReason);
}

void DiagnosticWizard::NextTopicClickedSlot()
{
    const int n = static_cast<int>(items.size());
    for (int i = 0; i + 1 < n; ++i)
        if (items[i] == tree->currentItem()) {
            for (int j = i + 1; j < n; ++j)
                if (!items[j]->parent()) {
                    tree->setCurrentItem(items[j]);
                    break;
                }
            break;
        }
    tree->setFocus(Qt::OtherFocusReason);
}

void DiagnosticWizard::PrevItemClickedSlot()
{
    const int n = static_cast<int>(items.size());
    for (int i = 1; i < n; ++i)
        if (items[i] == tree->currentItem()) {
            tree->setCurrentItem(items[i - 1]);
            break;
        }
    tree->setFocus(Qt::OtherFocusReason);
}

void DiagnosticWizard::PrevTopicClickedSlot()
{
    const int n = static_cast<int>(items.size());
    for (int i = 1; i < n; ++i)
        if (items[i] == tree->currentItem()) {
            for (int k = i - 1; k >= 0; --k)
                if (!items[k]->parent()) {
                    tree->setCurrentItem(items[k]);
                    break;
                }
            break;
        }
    tree->setFocus(Qt::OtherFocusReason);
}

void DiagnosticWizard::myItemClicked(QTreeWidgetItem* item, int /*column*/)
{
    ReDrawItem(item);
}

void DiagnosticWizard::myItemChanged(QTreeWidgetItem* current, QTreeWidgetItem* /*previous*/)
{
    ReDrawItem(current);
}

void DiagnosticWizard::onCloseDialog()
{
    ReDrawItem(nullptr);
}

void DiagnosticWizard::ValidateAndAccept()
{
    // The answers are already in the record; saving closes the dialog with it.
    accept();
}

void DiagnosticWizard::ReDrawItem(QTreeWidgetItem* /*item*/)
{
    if (redrawing || !scrollArea->widget())
        return;
    try {
        InstallSummary();
    } catch (...) {
    }
    if (!activePage)
        Utils::Log("Active item not set");
}

void DiagnosticWizard::InstallSummary()
{
    RedrawGuard guard(redrawing, scrollArea);
    // The old summary may hold the button whose click is still being delivered: it is taken
    // out now and deleted once the event loop is back.
    if (QWidget* old = scrollArea->takeWidget())
        old->deleteLater();
    currentPage = nullptr;
    activePage = nullptr;
    QWidget* summary = CreateDiagnosticPage(scrollArea);
    scrollArea->setWidget(summary);
    activePage = currentPage;
}

void DiagnosticWizard::RebuildAndScroll()
{
    tree->expandAll();
    try {
        InstallSummary();
    } catch (...) {
    }
    // The new pages are laid out only when the event loop runs.
    QTimer::singleShot(0, scrollArea, [area = scrollArea] {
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
    pages.clear();
    summaryPath.clear();
    auto* summary = new QWidget(parent);
    currentPage = summary;
    auto* outer = new QVBoxLayout(summary);
    auto* box = new QGroupBox(tr("Diagnostic"), summary);
    auto* boxLayout = new QVBoxLayout(box);
    for (const char* stem : T::Path(*record))
        boxLayout->addWidget(BuildPage(stem, box));
    outer->addWidget(box);
    outer->addWidget(new QWidget(summary), 5000);
    return summary;
}

QWidget* DiagnosticWizard::BuildPage(const std::string& stem, QWidget* parent)
{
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
    return CreateDiagnosisPage(stem, parent);
}

QWidget* DiagnosticWizard::FinishPage(const std::string& stem, QWidget* page)
{
    page->setObjectName(QString::fromStdString("Create" + stem + "Page"));
    pages[stem].page = page;
    if (readOnly)
        page->setEnabled(false);
    return page;
}

QWidget* DiagnosticWizard::CreateQuestionPage(const std::string& stem, QWidget* parent)
{
    const T::QuestionPage& row = *T::FindQuestion(stem.c_str());
    auto* page = new QWidget(parent);
    auto* layout = new QVBoxLayout(page);
    auto* box = new QGroupBox(tr(row.question), page);
    QBoxLayout* boxLayout =
        row.vertical ? static_cast<QBoxLayout*>(new QVBoxLayout(box)) : new QHBoxLayout(box);
    PageWidgets& widgets = pages[stem];
    widgets.options.clear();
    for (const T::Option& option : row.options) {
        const QString text = option.translated ? tr(option.text) : QString::fromWCharArray(T::kDeviceList);
        auto* button = new QRadioButton(text, box);
        boxLayout->addWidget(button);
        widgets.options.push_back(button);
    }
    auto* group = new GroupButton(box);
    for (QAbstractButton* button : widgets.options)
        group->addButton(button);
    if (const NamedPage* named = FindNamedPage(stem); named && named->answer)
        connect(group, qOverload<QAbstractButton*>(&QButtonGroup::buttonClicked), this, named->answer);
    else
        connect(group, qOverload<QAbstractButton*>(&QButtonGroup::buttonClicked), this,
                [this, stem](QAbstractButton*) { AnswerClicked(stem); });
    const int32_t value = record->*row.field;
    for (size_t i = 0; i < row.options.size(); ++i)
        widgets.options[i]->setChecked(row.options[i].code == value);
    layout->addWidget(box);
    return FinishPage(stem, page);
}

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
    if (!row.innerBoxes.empty()) {
        auto* inner = new QGroupBox(tr("If patient end growth"), page);
        auto* innerLayout = new QHBoxLayout(inner);
        addBoxes(row.innerBoxes, inner, innerLayout);
        boxLayout->addWidget(inner);
    }
    // Connected only after the boxes show the record, so building stores nothing.
    const NamedPage* named = FindNamedPage(stem);
    for (QCheckBox* check : widgets.checks) {
        if (named && named->save)
            connect(check, &QCheckBox::stateChanged, this, named->save);
        else
            connect(check, &QCheckBox::stateChanged, this, [this, stem](int) { CheckBoxesChanged(stem); });
    }
    layout->addWidget(box);
    return FinishPage(stem, page);
}

QWidget* DiagnosticWizard::CreateDiagnosisPage(const std::string& stem, QWidget* parent)
{
    const T::DiagnosisPage* row = T::FindDiagnosis(stem.c_str());
    auto* page = new QWidget(parent);
    auto* layout = new QVBoxLayout(page);
    QString title = row ? tr(row->title) : QString();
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
    classButtons.clear();
    auto* classGroup = new GroupButton(frontBack);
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
    auto addProblem = [&](QGroupBox* plane, QVBoxLayout* planeLayout, const char* title, const char* first,
                          const char* second) {
        auto* box = new RussianGroupBox(tr(title), plane);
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
    origin->setVisible(record->frontBackClass >= 2 && record->frontBackClass <= kClassCount);
    SelectPosition(originButtons, record->frontBackKind);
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
    for (GroupButton* group : groups)
        connect(group, qOverload<QAbstractButton*>(&QButtonGroup::buttonClicked), this,
                &DiagnosticWizard::SaveProblems);
    return FinishPage(T::kProblems, page);
}

QWidget* DiagnosticWizard::CreateItem5Page(QWidget* parent)
{
    auto* page = new QWidget(parent);
    auto* layout = new QVBoxLayout(page);
    auto* box = new QGroupBox(tr("Defect type"), page);
    auto* grid = new QGridLayout(box);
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
        grid->addWidget(check, i / 4, i % 4);
        defectChecks.push_back(check);
    }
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
    const T::QuestionPage* row = T::FindQuestion(stem.c_str());
    const auto found = pages.find(stem);
    if (!row || found == pages.end())
        return;
    std::vector<int32_t> codes;
    for (const T::Option& option : row->options)
        codes.push_back(option.code);
    const int32_t code = SelectedCode(found->second.options, codes);
    for (size_t c = 0; c < row->items.size(); ++c)
        if (static_cast<int32_t>(c) + 1 != code)
            for (int number : row->items[c])
                SetItemVisible(number, false);
    if (code >= 1 && code <= static_cast<int32_t>(row->items.size()))
        for (int number : row->items[code - 1])
            SetItemVisible(number, true);
    record->*row->field = code;
    RebuildAndScroll();
}

void DiagnosticWizard::CheckBoxesChanged(const std::string& stem)
{
    const T::CheckPage* row = T::FindCheckPage(stem.c_str());
    const auto found = pages.find(stem);
    if (!row || found == pages.end())
        return;
    const std::vector<QCheckBox*>& checks = found->second.checks;
    std::vector<T::CheckBoxEntry> entries = row->boxes;
    entries.insert(entries.end(), row->innerBoxes.begin(), row->innerBoxes.end());
    for (size_t i = 0; i < entries.size() && i < checks.size(); ++i)
        record->*entries[i].flag = checks[i]->isChecked();
    // The leaf of the first rule that holds is shown; the others are hidden.
    bool matched = false;
    for (const T::CheckRule& rule : row->rules) {
        bool holds = false;
        for (bool Diagnostic::*flag : rule.flags)
            holds = holds || record->*flag;
        SetItemVisible(rule.item, holds && !matched);
        matched = matched || holds;
    }
}

void DiagnosticWizard::SaveProblems(QAbstractButton* /*button*/)
{
    record->frontBackClass = SelectedPosition(classButtons);
    record->frontBackKind = SelectedPosition(originButtons);
    bool* flags[kProblemCount] = {&record->crossbite, &record->overhang, &record->asymmetry,
                                  &record->overbite, &record->openbite};
    int32_t* kinds[kProblemCount] = {&record->crossbiteKind, &record->overhangKind, &record->asymmetryKind,
                                     &record->overbiteKind, &record->openbiteKind};
    for (int i = 0; i < kProblemCount && i < static_cast<int>(problemBoxes.size()); ++i) {
        *flags[i] = problemBoxes[i]->isChecked();
        *kinds[i] = SelectedPosition(problemButtons[i]);
    }
    RebuildAndScroll();
}

void DiagnosticWizard::Save5(int /*state*/)
{
    for (int i = 0; i < Diagnostic::DentalDefectCount && i < static_cast<int>(defectChecks.size()); ++i)
        record->dentalDefectTypes[i] = defectChecks[i]->isChecked();
    if (lackOfTeethBox && crowdingBox) {
        record->lackOfPermanentTeeth = lackOfTeethBox->isChecked();
        record->crowding = crowdingBox->isChecked();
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

// The named builders and slots: thin wrappers over the table-driven ones.

QWidget* DiagnosticWizard::CreateAgePage(QWidget* parent)
{
    return CreateQuestionPage("Age", parent);
}

QWidget* DiagnosticWizard::CreateMatureDefectPage(QWidget* parent)
{
    return CreateQuestionPage("MatureDefect", parent);
}

QWidget* DiagnosticWizard::CreateMatureDentalAddDisasesPage(QWidget* parent)
{
    return CreateQuestionPage("MatureDentalAddDisases", parent);
}

QWidget* DiagnosticWizard::CreateItemMatureDentalAddDisasesTreatmentPage(QWidget* parent)
{
    return CreateQuestionPage("ItemMatureDentalAddDisasesTreatment", parent);
}

QWidget* DiagnosticWizard::CreateItemMatureDentalAddDisasesTreatmentAddDevicesPage(QWidget* parent)
{
    return CreateQuestionPage("ItemMatureDentalAddDisasesTreatmentAddDevices", parent);
}

QWidget* DiagnosticWizard::CreateItemMatureDentalNoAddDisasesTreatmentPage(QWidget* parent)
{
    return CreateQuestionPage("ItemMatureDentalNoAddDisasesTreatment", parent);
}

QWidget* DiagnosticWizard::CreateItemMatureDentalNoAddDisasesTreatmentAddDevicesPage(QWidget* parent)
{
    return CreateQuestionPage("ItemMatureDentalNoAddDisasesTreatmentAddDevices", parent);
}

QWidget* DiagnosticWizard::CreateMatureSkeletalSurgeryPage(QWidget* parent)
{
    return CreateQuestionPage("MatureSkeletalSurgery", parent);
}

QWidget* DiagnosticWizard::CreateMatureSkeletalNoSurgeryTreatmentPage(QWidget* parent)
{
    return CreateQuestionPage("MatureSkeletalNoSurgeryTreatment", parent);
}

QWidget* DiagnosticWizard::CreateItemMatureSkeletalNoSurgeryTreatmentAddDevicesPage(QWidget* parent)
{
    return CreateQuestionPage("ItemMatureSkeletalNoSurgeryTreatmentAddDevices", parent);
}

QWidget* DiagnosticWizard::CreateItemKidDefectPage(QWidget* parent)
{
    return CreateQuestionPage("ItemKidDefect", parent);
}

QWidget* DiagnosticWizard::CreateItemKidDentalEndGrowthPage(QWidget* parent)
{
    return CreateQuestionPage("ItemKidDentalEndGrowth", parent);
}

QWidget* DiagnosticWizard::CreateItemKidDentalEndGrowthAddDiseasesPage(QWidget* parent)
{
    return CreateQuestionPage("ItemKidDentalEndGrowthAddDiseases", parent);
}

QWidget* DiagnosticWizard::CreateItemKidDentalEndGrowthAddDiseasesTreatmentPage(QWidget* parent)
{
    return CreateQuestionPage("ItemKidDentalEndGrowthAddDiseasesTreatment", parent);
}

QWidget* DiagnosticWizard::CreateItemKidDentalEndGrowthAddDiseasesTreatmentAddDevicesPage(QWidget* parent)
{
    return CreateQuestionPage("ItemKidDentalEndGrowthAddDiseasesTreatmentAddDevices", parent);
}

QWidget* DiagnosticWizard::CreateItemKidDentalEndGrowthNoAddDiseasesTreatmentPage(QWidget* parent)
{
    return CreateQuestionPage("ItemKidDentalEndGrowthNoAddDiseasesTreatment", parent);
}

QWidget* DiagnosticWizard::CreateItemKidDentalEndGrowthNoAddDiseasesTreatmentAddDevicesPage(QWidget* parent)
{
    return CreateQuestionPage("ItemKidDentalEndGrowthNoAddDiseasesTreatmentAddDevices", parent);
}

QWidget* DiagnosticWizard::CreateItemKidSkeletalTreatmentEffectivnesPage(QWidget* parent)
{
    return CreateQuestionPage("ItemKidSkeletalTreatmentEffectivnes", parent);
}

QWidget* DiagnosticWizard::CreateItemKidSkeletalTreatmentEffectivnesEndGrowthPage(QWidget* parent)
{
    return CreateQuestionPage("ItemKidSkeletalTreatmentEffectivnesEndGrowth", parent);
}

QWidget* DiagnosticWizard::CreateItemKidSkeletalTreatmentEffectivnesEndGrowthSurgeryPage(QWidget* parent)
{
    return CreateQuestionPage("ItemKidSkeletalTreatmentEffectivnesEndGrowthSurgery", parent);
}

QWidget*
DiagnosticWizard::CreateItemKidSkeletalTreatmentEffectivnesEndGrowthNoSurgeryTreatmentPage(QWidget* parent)
{
    return CreateQuestionPage("ItemKidSkeletalTreatmentEffectivnesEndGrowthNoSurgeryTreatment", parent);
}

QWidget* DiagnosticWizard::CreateItemKidSkeletalTreatmentEffectivnesEndGrowthNoSurgeryTreatmentAddDevicesPage(
    QWidget* parent)
{
    return CreateQuestionPage("ItemKidSkeletalTreatmentEffectivnesEndGrowthNoSurgeryTreatmentAddDevices",
                              parent);
}

QWidget* DiagnosticWizard::CreateItemKidSkeletalTreatmentEffectivnesNoEndGrowthSurgeryPage(QWidget* parent)
{
    return CreateQuestionPage("ItemKidSkeletalTreatmentEffectivnesNoEndGrowthSurgery", parent);
}

QWidget*
DiagnosticWizard::CreateItemKidSkeletalTreatmentEffectivnesNoEndGrowthNoSurgeryTreatmentPage(QWidget* parent)
{
    return CreateQuestionPage("ItemKidSkeletalTreatmentEffectivnesNoEndGrowthNoSurgeryTreatment", parent);
}

QWidget*
DiagnosticWizard::CreateItemKidSkeletalTreatmentEffectivnesNoEndGrowthNoSurgeryNoTreatmentGrowthProblemPage(
    QWidget* parent)
{
    return CreateQuestionPage(
        "ItemKidSkeletalTreatmentEffectivnesNoEndGrowthNoSurgeryNoTreatmentGrowthProblem", parent);
}

QWidget* DiagnosticWizard::
    CreateItemKidSkeletalTreatmentEffectivnesNoEndGrowthNoSurgeryNoTreatmentNoGrowthProblemTreatmentPage(
        QWidget* parent)
{
    return CreateQuestionPage(
        "ItemKidSkeletalTreatmentEffectivnesNoEndGrowthNoSurgeryNoTreatmentNoGrowthProblemTreatment", parent);
}

QWidget* DiagnosticWizard::
    CreateItemKidSkeletalTreatmentEffectivnesNoEndGrowthNoSurgeryNoTreatmentNoGrowthProblemTreatmentAddDevicesPage(
        QWidget* parent)
{
    return CreateQuestionPage("ItemKidSkeletalTreatmentEffectivnesNoEndGrowthNoSurgeryNoTreatmentNoGrowthProb"
                              "lemTreatmentAddDevices",
                              parent);
}

QWidget* DiagnosticWizard::
    CreateItemKidSkeletalTreatmentEffectivnesNoEndGrowthNoSurgeryNoTreatmentGrowthProblemPreTreatmentPage(
        QWidget* parent)
{
    return CreateQuestionPage(
        "ItemKidSkeletalTreatmentEffectivnesNoEndGrowthNoSurgeryNoTreatmentGrowthProblemPreTreatment",
        parent);
}

QWidget* DiagnosticWizard::
    CreateItemKidSkeletalTreatmentEffectivnesNoEndGrowthNoSurgeryNoTreatmentGrowthProblemPreTreatmentTreatmentPage(
        QWidget* parent)
{
    return CreateQuestionPage("ItemKidSkeletalTreatmentEffectivnesNoEndGrowthNoSurgeryNoTreatmentGrowthProble"
                              "mPreTreatmentTreatment",
                              parent);
}

QWidget* DiagnosticWizard::
    CreateItemKidSkeletalTreatmentEffectivnesNoEndGrowthNoSurgeryNoTreatmentGrowthProblemPreTreatmentTreatmentAddDevicesPage(
        QWidget* parent)
{
    return CreateQuestionPage("ItemKidSkeletalTreatmentEffectivnesNoEndGrowthNoSurgeryNoTreatmentGrowthProble"
                              "mPreTreatmentTreatmentAddDevices",
                              parent);
}

QWidget* DiagnosticWizard::
    CreateItemKidSkeletalTreatmentEffectivnesNoEndGrowthNoSurgeryNoTreatmentGrowthProblemNoPreTreatmentObserwationTreatmentPage(
        QWidget* parent)
{
    return CreateQuestionPage("ItemKidSkeletalTreatmentEffectivnesNoEndGrowthNoSurgeryNoTreatmentGrowthProble"
                              "mNoPreTreatmentObserwationTreatment",
                              parent);
}

QWidget* DiagnosticWizard::
    CreateItemKidSkeletalTreatmentEffectivnesNoEndGrowthNoSurgeryNoTreatmentGrowthProblemNoPreTreatmentObserwationTreatmentAddDevicesPage(
        QWidget* parent)
{
    return CreateQuestionPage("ItemKidSkeletalTreatmentEffectivnesNoEndGrowthNoSurgeryNoTreatmentGrowthProble"
                              "mNoPreTreatmentObserwationTreatmentAddDevices",
                              parent);
}

QWidget* DiagnosticWizard::CreateItemKidSkeletalNoTreatmentEffectivnesSurgeryPage(QWidget* parent)
{
    return CreateQuestionPage("ItemKidSkeletalNoTreatmentEffectivnesSurgery", parent);
}

QWidget*
DiagnosticWizard::CreateItemKidSkeletalNoTreatmentEffectivnesNoSurgeryPreTreatmentPage(QWidget* parent)
{
    return CreateQuestionPage("ItemKidSkeletalNoTreatmentEffectivnesNoSurgeryPreTreatment", parent);
}

QWidget* DiagnosticWizard::CreateItemKidSkeletalNoTreatmentEffectivnesNoSurgeryPreTreatmentTreatmentPage(
    QWidget* parent)
{
    return CreateQuestionPage("ItemKidSkeletalNoTreatmentEffectivnesNoSurgeryPreTreatmentTreatment", parent);
}

QWidget*
DiagnosticWizard::CreateItemKidSkeletalNoTreatmentEffectivnesNoSurgeryPreTreatmentTreatmentAddDevicesPage(
    QWidget* parent)
{
    return CreateQuestionPage("ItemKidSkeletalNoTreatmentEffectivnesNoSurgeryPreTreatmentTreatmentAddDevices",
                              parent);
}

QWidget*
DiagnosticWizard::CreateItemKidSkeletalNoTreatmentEffectivnesNoSurgeryPreTreatmentObserwationTreatmentPage(
    QWidget* parent)
{
    return CreateQuestionPage(
        "ItemKidSkeletalNoTreatmentEffectivnesNoSurgeryPreTreatmentObserwationTreatment", parent);
}

QWidget* DiagnosticWizard::
    CreateItemKidSkeletalNoTreatmentEffectivnesNoSurgeryPreTreatmentObserwationTreatmentAddDevicesPage(
        QWidget* parent)
{
    return CreateQuestionPage(
        "ItemKidSkeletalNoTreatmentEffectivnesNoSurgeryPreTreatmentObserwationTreatmentAddDevices", parent);
}

QWidget* DiagnosticWizard::CreateDefectTypePage(QWidget* parent)
{
    return CreateQuestionPage("DefectType", parent);
}

QWidget* DiagnosticWizard::CreateItemNarowJawOrtoPage(QWidget* parent)
{
    return CreateQuestionPage("ItemNarowJawOrto", parent);
}

QWidget* DiagnosticWizard::CreateItemNarowJawOrtoAgePage(QWidget* parent)
{
    return CreateQuestionPage("ItemNarowJawOrtoAge", parent);
}

QWidget* DiagnosticWizard::CreateItemClass3OrtoPage(QWidget* parent)
{
    return CreateQuestionPage("ItemClass3Orto", parent);
}

QWidget* DiagnosticWizard::CreateItemClass3OrtoMxMnPage(QWidget* parent)
{
    return CreateQuestionPage("ItemClass3OrtoMxMn", parent);
}

QWidget* DiagnosticWizard::CreateItemClass3OrtoMxAgePage(QWidget* parent)
{
    return CreateQuestionPage("ItemClass3OrtoMxAge", parent);
}

QWidget* DiagnosticWizard::CreateItemClass3OrtoMnFamilyPage(QWidget* parent)
{
    return CreateQuestionPage("ItemClass3OrtoMnFamily", parent);
}

QWidget* DiagnosticWizard::CreateItemClass2OrtoPage(QWidget* parent)
{
    return CreateQuestionPage("ItemClass2Orto", parent);
}

QWidget* DiagnosticWizard::CreateItemClass2OrtoDuringPubertyPage(QWidget* parent)
{
    return CreateQuestionPage("ItemClass2OrtoDuringPuberty", parent);
}

QWidget* DiagnosticWizard::CreateItemClass2OrtoDuringNoPubertyWasPage(QWidget* parent)
{
    return CreateQuestionPage("ItemClass2OrtoDuringNoPubertyWas", parent);
}

QWidget* DiagnosticWizard::CreateItemClass2OrtoDuringNoPubertyWasCamuflagePage(QWidget* parent)
{
    return CreateQuestionPage("ItemClass2OrtoDuringNoPubertyWasCamuflage", parent);
}

QWidget* DiagnosticWizard::CreateItemDifferentOrtoPage(QWidget* parent)
{
    return CreateQuestionPage("ItemDifferentOrto", parent);
}

QWidget* DiagnosticWizard::CreateItemDifferentOrtoPubertyPage(QWidget* parent)
{
    return CreateQuestionPage("ItemDifferentOrtoPuberty", parent);
}

QWidget* DiagnosticWizard::CreateItemDifferentOrtoNoPubertyCamuflagePage(QWidget* parent)
{
    return CreateQuestionPage("ItemDifferentOrtoNoPubertyCamuflage", parent);
}

QWidget* DiagnosticWizard::CreateItemClass3NoOrtoPage(QWidget* parent)
{
    return CreateCheckPage("ItemClass3NoOrto", parent);
}

QWidget* DiagnosticWizard::CreateItemClass3OrtoMxAgeLess10Page(QWidget* parent)
{
    return CreateCheckPage("ItemClass3OrtoMxAgeLess10", parent);
}

QWidget* DiagnosticWizard::CreateItemClass3OrtoMxAgeAbove10Page(QWidget* parent)
{
    return CreateCheckPage("ItemClass3OrtoMxAgeAbove10", parent);
}

QWidget* DiagnosticWizard::CreateItemClass3OrtoMnFamilyYesPage(QWidget* parent)
{
    return CreateCheckPage("ItemClass3OrtoMnFamilyYes", parent);
}

QWidget* DiagnosticWizard::CreateItemClass3OrtoMnFamilyNoPage(QWidget* parent)
{
    return CreateCheckPage("ItemClass3OrtoMnFamilyNo", parent);
}

QWidget* DiagnosticWizard::CreateItemNarowJawOrtoAge11Page(QWidget* parent)
{
    return CreateCheckPage("ItemNarowJawOrtoAge11", parent);
}

QWidget* DiagnosticWizard::CreateItemNarowJawOrtoAge1115Page(QWidget* parent)
{
    return CreateCheckPage("ItemNarowJawOrtoAge1115", parent);
}

QWidget* DiagnosticWizard::CreateItemNarowJawOrtoAge15Page(QWidget* parent)
{
    return CreateCheckPage("ItemNarowJawOrtoAge15", parent);
}

QWidget* DiagnosticWizard::CreateItemNarowJawOrtoIrrelevantAgePage(QWidget* parent)
{
    return CreateCheckPage("ItemNarowJawOrtoIrrelevantAge", parent);
}

QWidget* DiagnosticWizard::CreateDiagnosisTreatPage(QWidget* parent)
{
    return CreateDiagnosisPage("DiagnosisTreat", parent);
}

QWidget* DiagnosticWizard::CreateDiagnosisNoTreatPage(QWidget* parent)
{
    return CreateDiagnosisPage("DiagnosisNoTreat", parent);
}

QWidget* DiagnosticWizard::CreateDiagnosisNoTreatDevicePage(QWidget* parent)
{
    return CreateDiagnosisPage("DiagnosisNoTreatDevice", parent);
}

QWidget* DiagnosticWizard::CreateDiagnosisNoTreatTemporaryPage(QWidget* parent)
{
    return CreateDiagnosisPage("DiagnosisNoTreatTemporary", parent);
}

QWidget* DiagnosticWizard::CreateDiagnosisWaitForPubertyPage(QWidget* parent)
{
    return CreateDiagnosisPage("DiagnosisWaitForPuberty", parent);
}

QWidget* DiagnosticWizard::CreateItemClass2OrtoSurgeryPage(QWidget* parent)
{
    return CreateDiagnosisPage("ItemClass2OrtoSurgery", parent);
}

QWidget* DiagnosticWizard::CreateItemClass2OrtoCamuflagePage(QWidget* parent)
{
    return CreateDiagnosisPage("ItemClass2OrtoCamuflage", parent);
}

QWidget* DiagnosticWizard::CreateDiagnosisAnteriorCrossbitePage(QWidget* parent)
{
    return CreateDiagnosisPage("DiagnosisAnteriorCrossbite", parent);
}

QWidget* DiagnosticWizard::CreateItemDifferentOrtoSurgeryPage(QWidget* parent)
{
    return CreateDiagnosisPage("ItemDifferentOrtoSurgery", parent);
}

QWidget* DiagnosticWizard::CreateItemDifferentOrtoCamuflagePage(QWidget* parent)
{
    return CreateDiagnosisPage("ItemDifferentOrtoCamuflage", parent);
}

void DiagnosticWizard::AgeButtonGroupClicked(QAbstractButton* /*button*/)
{
    AnswerClicked("Age");
}

void DiagnosticWizard::MatureDefectButtonGroupClicked(QAbstractButton* /*button*/)
{
    AnswerClicked("MatureDefect");
}

void DiagnosticWizard::MatureDentalAddDisasesButtonGroupClicked(QAbstractButton* /*button*/)
{
    AnswerClicked("MatureDentalAddDisases");
}

void DiagnosticWizard::ItemMatureDentalAddDisasesTreatmentButtonGroupClicked(QAbstractButton* /*button*/)
{
    AnswerClicked("ItemMatureDentalAddDisasesTreatment");
}

void DiagnosticWizard::ItemMatureDentalAddDisasesTreatmentAddDevicesButtonGroupClicked(
    QAbstractButton* /*button*/)
{
    AnswerClicked("ItemMatureDentalAddDisasesTreatmentAddDevices");
}

void DiagnosticWizard::ItemMatureDentalNoAddDisasesTreatmentButtonGroupClicked(QAbstractButton* /*button*/)
{
    AnswerClicked("ItemMatureDentalNoAddDisasesTreatment");
}

void DiagnosticWizard::ItemMatureDentalNoAddDisasesTreatmentAddDevicesButtonGroupClicked(
    QAbstractButton* /*button*/)
{
    AnswerClicked("ItemMatureDentalNoAddDisasesTreatmentAddDevices");
}

void DiagnosticWizard::MatureSkeletalSurgeryButtonGroupClicked(QAbstractButton* /*button*/)
{
    AnswerClicked("MatureSkeletalSurgery");
}

void DiagnosticWizard::MatureSkeletalNoSurgeryTreatmentButtonGroupClicked(QAbstractButton* /*button*/)
{
    AnswerClicked("MatureSkeletalNoSurgeryTreatment");
}

void DiagnosticWizard::ItemMatureSkeletalNoSurgeryTreatmentAddDevicesButtonGroupClicked(
    QAbstractButton* /*button*/)
{
    AnswerClicked("ItemMatureSkeletalNoSurgeryTreatmentAddDevices");
}

void DiagnosticWizard::ItemKidDefectButtonGroupClicked(QAbstractButton* /*button*/)
{
    AnswerClicked("ItemKidDefect");
}

void DiagnosticWizard::ItemKidDentalEndGrowthButtonGroupClicked(QAbstractButton* /*button*/)
{
    AnswerClicked("ItemKidDentalEndGrowth");
}

void DiagnosticWizard::ItemKidDentalEndGrowthAddDiseasesButtonGroupClicked(QAbstractButton* /*button*/)
{
    AnswerClicked("ItemKidDentalEndGrowthAddDiseases");
}

void DiagnosticWizard::ItemKidDentalEndGrowthAddDiseasesTreatmentButtonGroupClicked(
    QAbstractButton* /*button*/)
{
    AnswerClicked("ItemKidDentalEndGrowthAddDiseasesTreatment");
}

void DiagnosticWizard::ItemKidDentalEndGrowthAddDiseasesTreatmentAddDevicesButtonGroupClicked(
    QAbstractButton* /*button*/)
{
    AnswerClicked("ItemKidDentalEndGrowthAddDiseasesTreatmentAddDevices");
}

void DiagnosticWizard::ItemKidDentalEndGrowthNoAddDiseasesTreatmentButtonGroupClicked(
    QAbstractButton* /*button*/)
{
    AnswerClicked("ItemKidDentalEndGrowthNoAddDiseasesTreatment");
}

void DiagnosticWizard::ItemKidDentalEndGrowthNoAddDiseasesTreatmentAddDevicesButtonGroupClicked(
    QAbstractButton* /*button*/)
{
    AnswerClicked("ItemKidDentalEndGrowthNoAddDiseasesTreatmentAddDevices");
}

void DiagnosticWizard::ItemKidSkeletalTreatmentEffectivnesButtonGroupClicked(QAbstractButton* /*button*/)
{
    AnswerClicked("ItemKidSkeletalTreatmentEffectivnes");
}

void DiagnosticWizard::ItemKidSkeletalTreatmentEffectivnesEndGrowthButtonGroupClicked(
    QAbstractButton* /*button*/)
{
    AnswerClicked("ItemKidSkeletalTreatmentEffectivnesEndGrowth");
}

void DiagnosticWizard::ItemKidSkeletalTreatmentEffectivnesEndGrowthSurgeryButtonGroupClicked(
    QAbstractButton* /*button*/)
{
    AnswerClicked("ItemKidSkeletalTreatmentEffectivnesEndGrowthSurgery");
}

void DiagnosticWizard::ItemKidSkeletalTreatmentEffectivnesEndGrowthNoSurgeryTreatmentButtonGroupClicked(
    QAbstractButton* /*button*/)
{
    AnswerClicked("ItemKidSkeletalTreatmentEffectivnesEndGrowthNoSurgeryTreatment");
}

void DiagnosticWizard::
    ItemKidSkeletalTreatmentEffectivnesEndGrowthNoSurgeryTreatmentAddDevicesButtonGroupClicked(
        QAbstractButton* /*button*/)
{
    AnswerClicked("ItemKidSkeletalTreatmentEffectivnesEndGrowthNoSurgeryTreatmentAddDevices");
}

void DiagnosticWizard::ItemKidSkeletalTreatmentEffectivnesNoEndGrowthSurgeryButtonGroupClicked(
    QAbstractButton* /*button*/)
{
    AnswerClicked("ItemKidSkeletalTreatmentEffectivnesNoEndGrowthSurgery");
}

void DiagnosticWizard::ItemKidSkeletalTreatmentEffectivnesNoEndGrowthNoSurgeryTreatmentButtonGroupClicked(
    QAbstractButton* /*button*/)
{
    AnswerClicked("ItemKidSkeletalTreatmentEffectivnesNoEndGrowthNoSurgeryTreatment");
}

void DiagnosticWizard::
    ItemKidSkeletalTreatmentEffectivnesNoEndGrowthNoSurgeryNoTreatmentGrowthProblemButtonGroupClicked(
        QAbstractButton* /*button*/)
{
    AnswerClicked("ItemKidSkeletalTreatmentEffectivnesNoEndGrowthNoSurgeryNoTreatmentGrowthProblem");
}

void DiagnosticWizard::
    ItemKidSkeletalTreatmentEffectivnesNoEndGrowthNoSurgeryNoTreatmentNoGrowthProblemTreatmentButtonGroupClicked(
        QAbstractButton* /*button*/)
{
    AnswerClicked(
        "ItemKidSkeletalTreatmentEffectivnesNoEndGrowthNoSurgeryNoTreatmentNoGrowthProblemTreatment");
}

void DiagnosticWizard::
    ItemKidSkeletalTreatmentEffectivnesNoEndGrowthNoSurgeryNoTreatmentNoGrowthProblemTreatmentAddDevicesButtonGroupClicked(
        QAbstractButton* /*button*/)
{
    AnswerClicked("ItemKidSkeletalTreatmentEffectivnesNoEndGrowthNoSurgeryNoTreatmentNoGrowthProblemTreatment"
                  "AddDevices");
}

void DiagnosticWizard::
    ItemKidSkeletalTreatmentEffectivnesNoEndGrowthNoSurgeryNoTreatmentGrowthProblemPreTreatmentButtonGroupClicked(
        QAbstractButton* /*button*/)
{
    AnswerClicked(
        "ItemKidSkeletalTreatmentEffectivnesNoEndGrowthNoSurgeryNoTreatmentGrowthProblemPreTreatment");
}

void DiagnosticWizard::
    ItemKidSkeletalTreatmentEffectivnesNoEndGrowthNoSurgeryNoTreatmentGrowthProblemPreTreatmentTreatmentButtonGroupClicked(
        QAbstractButton* /*button*/)
{
    AnswerClicked("ItemKidSkeletalTreatmentEffectivnesNoEndGrowthNoSurgeryNoTreatmentGrowthProblemPreTreatmen"
                  "tTreatment");
}

void DiagnosticWizard::
    ItemKidSkeletalTreatmentEffectivnesNoEndGrowthNoSurgeryNoTreatmentGrowthProblemPreTreatmentTreatmentAddDevicesButtonGroupClicked(
        QAbstractButton* /*button*/)
{
    AnswerClicked("ItemKidSkeletalTreatmentEffectivnesNoEndGrowthNoSurgeryNoTreatmentGrowthProblemPreTreatmen"
                  "tTreatmentAddDevices");
}

void DiagnosticWizard::
    ItemKidSkeletalTreatmentEffectivnesNoEndGrowthNoSurgeryNoTreatmentGrowthProblemNoPreTreatmentObserwationTreatmentButtonGroupClicked(
        QAbstractButton* /*button*/)
{
    AnswerClicked("ItemKidSkeletalTreatmentEffectivnesNoEndGrowthNoSurgeryNoTreatmentGrowthProblemNoPreTreatm"
                  "entObserwationTreatment");
}

void DiagnosticWizard::
    ItemKidSkeletalTreatmentEffectivnesNoEndGrowthNoSurgeryNoTreatmentGrowthProblemNoPreTreatmentObserwationTreatmentAddDevicesButtonGroupClicked(
        QAbstractButton* /*button*/)
{
    AnswerClicked("ItemKidSkeletalTreatmentEffectivnesNoEndGrowthNoSurgeryNoTreatmentGrowthProblemNoPreTreatm"
                  "entObserwationTreatmentAddDevices");
}

void DiagnosticWizard::ItemKidSkeletalNoTreatmentEffectivnesSurgeryButtonGroupClicked(
    QAbstractButton* /*button*/)
{
    AnswerClicked("ItemKidSkeletalNoTreatmentEffectivnesSurgery");
}

void DiagnosticWizard::ItemKidSkeletalNoTreatmentEffectivnesNoSurgeryPreTreatmentButtonGroupClicked(
    QAbstractButton* /*button*/)
{
    AnswerClicked("ItemKidSkeletalNoTreatmentEffectivnesNoSurgeryPreTreatment");
}

void DiagnosticWizard::ItemKidSkeletalNoTreatmentEffectivnesNoSurgeryPreTreatmentTreatmentButtonGroupClicked(
    QAbstractButton* /*button*/)
{
    AnswerClicked("ItemKidSkeletalNoTreatmentEffectivnesNoSurgeryPreTreatmentTreatment");
}

void DiagnosticWizard::
    ItemKidSkeletalNoTreatmentEffectivnesNoSurgeryPreTreatmentTreatmentAddDevicesButtonGroupClicked(
        QAbstractButton* /*button*/)
{
    AnswerClicked("ItemKidSkeletalNoTreatmentEffectivnesNoSurgeryPreTreatmentTreatmentAddDevices");
}

void DiagnosticWizard::
    ItemKidSkeletalNoTreatmentEffectivnesNoSurgeryPreTreatmentObserwationTreatmentButtonGroupClicked(
        QAbstractButton* /*button*/)
{
    AnswerClicked("ItemKidSkeletalNoTreatmentEffectivnesNoSurgeryPreTreatmentObserwationTreatment");
}

void DiagnosticWizard::
    ItemKidSkeletalNoTreatmentEffectivnesNoSurgeryPreTreatmentObserwationTreatmentAddDevicesButtonGroupClicked(
        QAbstractButton* /*button*/)
{
    AnswerClicked("ItemKidSkeletalNoTreatmentEffectivnesNoSurgeryPreTreatmentObserwationTreatmentAddDevices");
}

void DiagnosticWizard::DefectTypeButtonGroupClicked(QAbstractButton* /*button*/)
{
    AnswerClicked("DefectType");
}

void DiagnosticWizard::ItemNarowJawOrtoButtonGroupClicked(QAbstractButton* /*button*/)
{
    AnswerClicked("ItemNarowJawOrto");
}

void DiagnosticWizard::ItemNarowJawOrtoAgeButtonGroupClicked(QAbstractButton* /*button*/)
{
    AnswerClicked("ItemNarowJawOrtoAge");
}

void DiagnosticWizard::ItemClass3OrtoButtonGroupClicked(QAbstractButton* /*button*/)
{
    AnswerClicked("ItemClass3Orto");
}

void DiagnosticWizard::ItemClass3OrtoMxMnButtonGroupClicked(QAbstractButton* /*button*/)
{
    AnswerClicked("ItemClass3OrtoMxMn");
}

void DiagnosticWizard::ItemClass3OrtoMxAgeButtonGroupClicked(QAbstractButton* /*button*/)
{
    AnswerClicked("ItemClass3OrtoMxAge");
}

void DiagnosticWizard::ItemClass3OrtoMnFamilyButtonGroupClicked(QAbstractButton* /*button*/)
{
    AnswerClicked("ItemClass3OrtoMnFamily");
}

void DiagnosticWizard::ItemClass2OrtoButtonGroupClicked(QAbstractButton* /*button*/)
{
    AnswerClicked("ItemClass2Orto");
}

void DiagnosticWizard::ItemClass2OrtoDuringPubertyButtonGroupClicked(QAbstractButton* /*button*/)
{
    AnswerClicked("ItemClass2OrtoDuringPuberty");
}

void DiagnosticWizard::ItemClass2OrtoDuringNoPubertyWasButtonGroupClicked(QAbstractButton* /*button*/)
{
    AnswerClicked("ItemClass2OrtoDuringNoPubertyWas");
}

void DiagnosticWizard::ItemClass2OrtoDuringNoPubertyWasCamuflageButtonGroupClicked(
    QAbstractButton* /*button*/)
{
    AnswerClicked("ItemClass2OrtoDuringNoPubertyWasCamuflage");
}

void DiagnosticWizard::ItemDifferentOrtoButtonGroupClicked(QAbstractButton* /*button*/)
{
    AnswerClicked("ItemDifferentOrto");
}

void DiagnosticWizard::ItemDifferentOrtoPubertyButtonGroupClicked(QAbstractButton* /*button*/)
{
    AnswerClicked("ItemDifferentOrtoPuberty");
}

void DiagnosticWizard::ItemDifferentOrtoNoPubertyCamuflageButtonGroupClicked(QAbstractButton* /*button*/)
{
    AnswerClicked("ItemDifferentOrtoNoPubertyCamuflage");
}

void DiagnosticWizard::SaveItemClass3NoOrto(int /*state*/)
{
    CheckBoxesChanged("ItemClass3NoOrto");
}

void DiagnosticWizard::SaveItemClass3OrtoMxAgeLess10(int /*state*/)
{
    CheckBoxesChanged("ItemClass3OrtoMxAgeLess10");
}

void DiagnosticWizard::SaveItemClass3OrtoMxAgeAbove10(int /*state*/)
{
    CheckBoxesChanged("ItemClass3OrtoMxAgeAbove10");
}

void DiagnosticWizard::SaveItemClass3OrtoMnFamilyYes(int /*state*/)
{
    CheckBoxesChanged("ItemClass3OrtoMnFamilyYes");
}

void DiagnosticWizard::SaveItemClass3OrtoMnFamilyNo(int /*state*/)
{
    CheckBoxesChanged("ItemClass3OrtoMnFamilyNo");
}

void DiagnosticWizard::SaveItemNarowJawOrtoAge11(int /*state*/)
{
    CheckBoxesChanged("ItemNarowJawOrtoAge11");
}

void DiagnosticWizard::SaveItemNarowJawOrtoAge1115(int /*state*/)
{
    CheckBoxesChanged("ItemNarowJawOrtoAge1115");
}

void DiagnosticWizard::SaveItemNarowJawOrtoAge15(int /*state*/)
{
    CheckBoxesChanged("ItemNarowJawOrtoAge15");
}

void DiagnosticWizard::SaveItemNarowJawOrtoIrrelevantAge(int /*state*/)
{
    CheckBoxesChanged("ItemNarowJawOrtoIrrelevantAge");
}

const std::vector<DiagnosticWizard::NamedPage>& DiagnosticWizard::NamedPages()
{
    using W = DiagnosticWizard;
    static const std::vector<NamedPage> pages = {
        {"Problems", &W::CreateProblemsPage, &W::SaveProblems, nullptr},
        {"Item5", &W::CreateItem5Page, nullptr, static_cast<void (W::*)(int)>(&W::Save5)},
        {"Age", &W::CreateAgePage, &W::AgeButtonGroupClicked, nullptr},
        {"MatureDefect", &W::CreateMatureDefectPage, &W::MatureDefectButtonGroupClicked, nullptr},
        {"MatureDentalAddDisases", &W::CreateMatureDentalAddDisasesPage,
         &W::MatureDentalAddDisasesButtonGroupClicked, nullptr},
        {"ItemMatureDentalAddDisasesTreatment", &W::CreateItemMatureDentalAddDisasesTreatmentPage,
         &W::ItemMatureDentalAddDisasesTreatmentButtonGroupClicked, nullptr},
        {"ItemMatureDentalAddDisasesTreatmentAddDevices",
         &W::CreateItemMatureDentalAddDisasesTreatmentAddDevicesPage,
         &W::ItemMatureDentalAddDisasesTreatmentAddDevicesButtonGroupClicked, nullptr},
        {"ItemMatureDentalNoAddDisasesTreatment", &W::CreateItemMatureDentalNoAddDisasesTreatmentPage,
         &W::ItemMatureDentalNoAddDisasesTreatmentButtonGroupClicked, nullptr},
        {"ItemMatureDentalNoAddDisasesTreatmentAddDevices",
         &W::CreateItemMatureDentalNoAddDisasesTreatmentAddDevicesPage,
         &W::ItemMatureDentalNoAddDisasesTreatmentAddDevicesButtonGroupClicked, nullptr},
        {"MatureSkeletalSurgery", &W::CreateMatureSkeletalSurgeryPage,
         &W::MatureSkeletalSurgeryButtonGroupClicked, nullptr},
        {"MatureSkeletalNoSurgeryTreatment", &W::CreateMatureSkeletalNoSurgeryTreatmentPage,
         &W::MatureSkeletalNoSurgeryTreatmentButtonGroupClicked, nullptr},
        {"ItemMatureSkeletalNoSurgeryTreatmentAddDevices",
         &W::CreateItemMatureSkeletalNoSurgeryTreatmentAddDevicesPage,
         &W::ItemMatureSkeletalNoSurgeryTreatmentAddDevicesButtonGroupClicked, nullptr},
        {"ItemKidDefect", &W::CreateItemKidDefectPage, &W::ItemKidDefectButtonGroupClicked, nullptr},
        {"ItemKidDentalEndGrowth", &W::CreateItemKidDentalEndGrowthPage,
         &W::ItemKidDentalEndGrowthButtonGroupClicked, nullptr},
        {"ItemKidDentalEndGrowthAddDiseases", &W::CreateItemKidDentalEndGrowthAddDiseasesPage,
         &W::ItemKidDentalEndGrowthAddDiseasesButtonGroupClicked, nullptr},
        {"ItemKidDentalEndGrowthAddDiseasesTreatment",
         &W::CreateItemKidDentalEndGrowthAddDiseasesTreatmentPage,
         &W::ItemKidDentalEndGrowthAddDiseasesTreatmentButtonGroupClicked, nullptr},
        {"ItemKidDentalEndGrowthAddDiseasesTreatmentAddDevices",
         &W::CreateItemKidDentalEndGrowthAddDiseasesTreatmentAddDevicesPage,
         &W::ItemKidDentalEndGrowthAddDiseasesTreatmentAddDevicesButtonGroupClicked, nullptr},
        {"ItemKidDentalEndGrowthNoAddDiseasesTreatment",
         &W::CreateItemKidDentalEndGrowthNoAddDiseasesTreatmentPage,
         &W::ItemKidDentalEndGrowthNoAddDiseasesTreatmentButtonGroupClicked, nullptr},
        {"ItemKidDentalEndGrowthNoAddDiseasesTreatmentAddDevices",
         &W::CreateItemKidDentalEndGrowthNoAddDiseasesTreatmentAddDevicesPage,
         &W::ItemKidDentalEndGrowthNoAddDiseasesTreatmentAddDevicesButtonGroupClicked, nullptr},
        {"ItemKidSkeletalTreatmentEffectivnes", &W::CreateItemKidSkeletalTreatmentEffectivnesPage,
         &W::ItemKidSkeletalTreatmentEffectivnesButtonGroupClicked, nullptr},
        {"ItemKidSkeletalTreatmentEffectivnesEndGrowth",
         &W::CreateItemKidSkeletalTreatmentEffectivnesEndGrowthPage,
         &W::ItemKidSkeletalTreatmentEffectivnesEndGrowthButtonGroupClicked, nullptr},
        {"ItemKidSkeletalTreatmentEffectivnesEndGrowthSurgery",
         &W::CreateItemKidSkeletalTreatmentEffectivnesEndGrowthSurgeryPage,
         &W::ItemKidSkeletalTreatmentEffectivnesEndGrowthSurgeryButtonGroupClicked, nullptr},
        {"ItemKidSkeletalTreatmentEffectivnesEndGrowthNoSurgeryTreatment",
         &W::CreateItemKidSkeletalTreatmentEffectivnesEndGrowthNoSurgeryTreatmentPage,
         &W::ItemKidSkeletalTreatmentEffectivnesEndGrowthNoSurgeryTreatmentButtonGroupClicked, nullptr},
        {"ItemKidSkeletalTreatmentEffectivnesEndGrowthNoSurgeryTreatmentAddDevices",
         &W::CreateItemKidSkeletalTreatmentEffectivnesEndGrowthNoSurgeryTreatmentAddDevicesPage,
         &W::ItemKidSkeletalTreatmentEffectivnesEndGrowthNoSurgeryTreatmentAddDevicesButtonGroupClicked,
         nullptr},
        {"ItemKidSkeletalTreatmentEffectivnesNoEndGrowthSurgery",
         &W::CreateItemKidSkeletalTreatmentEffectivnesNoEndGrowthSurgeryPage,
         &W::ItemKidSkeletalTreatmentEffectivnesNoEndGrowthSurgeryButtonGroupClicked, nullptr},
        {"ItemKidSkeletalTreatmentEffectivnesNoEndGrowthNoSurgeryTreatment",
         &W::CreateItemKidSkeletalTreatmentEffectivnesNoEndGrowthNoSurgeryTreatmentPage,
         &W::ItemKidSkeletalTreatmentEffectivnesNoEndGrowthNoSurgeryTreatmentButtonGroupClicked, nullptr},
        {"ItemKidSkeletalTreatmentEffectivnesNoEndGrowthNoSurgeryNoTreatmentGrowthProblem",
         &W::CreateItemKidSkeletalTreatmentEffectivnesNoEndGrowthNoSurgeryNoTreatmentGrowthProblemPage,
         &W::ItemKidSkeletalTreatmentEffectivnesNoEndGrowthNoSurgeryNoTreatmentGrowthProblemButtonGroupClicked,
         nullptr},
        {"ItemKidSkeletalTreatmentEffectivnesNoEndGrowthNoSurgeryNoTreatmentNoGrowthProblemTreatment",
         &W::CreateItemKidSkeletalTreatmentEffectivnesNoEndGrowthNoSurgeryNoTreatmentNoGrowthProblemTreatmentPage,
         &W::ItemKidSkeletalTreatmentEffectivnesNoEndGrowthNoSurgeryNoTreatmentNoGrowthProblemTreatmentButtonGroupClicked,
         nullptr},
        {"ItemKidSkeletalTreatmentEffectivnesNoEndGrowthNoSurgeryNoTreatmentNoGrowthProblemTreatmentAddDevice"
         "s",
         &W::CreateItemKidSkeletalTreatmentEffectivnesNoEndGrowthNoSurgeryNoTreatmentNoGrowthProblemTreatmentAddDevicesPage,
         &W::ItemKidSkeletalTreatmentEffectivnesNoEndGrowthNoSurgeryNoTreatmentNoGrowthProblemTreatmentAddDevicesButtonGroupClicked,
         nullptr},
        {"ItemKidSkeletalTreatmentEffectivnesNoEndGrowthNoSurgeryNoTreatmentGrowthProblemPreTreatment",
         &W::CreateItemKidSkeletalTreatmentEffectivnesNoEndGrowthNoSurgeryNoTreatmentGrowthProblemPreTreatmentPage,
         &W::ItemKidSkeletalTreatmentEffectivnesNoEndGrowthNoSurgeryNoTreatmentGrowthProblemPreTreatmentButtonGroupClicked,
         nullptr},
        {"ItemKidSkeletalTreatmentEffectivnesNoEndGrowthNoSurgeryNoTreatmentGrowthProblemPreTreatmentTreatmen"
         "t",
         &W::CreateItemKidSkeletalTreatmentEffectivnesNoEndGrowthNoSurgeryNoTreatmentGrowthProblemPreTreatmentTreatmentPage,
         &W::ItemKidSkeletalTreatmentEffectivnesNoEndGrowthNoSurgeryNoTreatmentGrowthProblemPreTreatmentTreatmentButtonGroupClicked,
         nullptr},
        {"ItemKidSkeletalTreatmentEffectivnesNoEndGrowthNoSurgeryNoTreatmentGrowthProblemPreTreatmentTreatmen"
         "tAddDevices",
         &W::CreateItemKidSkeletalTreatmentEffectivnesNoEndGrowthNoSurgeryNoTreatmentGrowthProblemPreTreatmentTreatmentAddDevicesPage,
         &W::ItemKidSkeletalTreatmentEffectivnesNoEndGrowthNoSurgeryNoTreatmentGrowthProblemPreTreatmentTreatmentAddDevicesButtonGroupClicked,
         nullptr},
        {"ItemKidSkeletalTreatmentEffectivnesNoEndGrowthNoSurgeryNoTreatmentGrowthProblemNoPreTreatmentObserw"
         "ationTreatment",
         &W::CreateItemKidSkeletalTreatmentEffectivnesNoEndGrowthNoSurgeryNoTreatmentGrowthProblemNoPreTreatmentObserwationTreatmentPage,
         &W::ItemKidSkeletalTreatmentEffectivnesNoEndGrowthNoSurgeryNoTreatmentGrowthProblemNoPreTreatmentObserwationTreatmentButtonGroupClicked,
         nullptr},
        {"ItemKidSkeletalTreatmentEffectivnesNoEndGrowthNoSurgeryNoTreatmentGrowthProblemNoPreTreatmentObserw"
         "ationTreatmentAddDevices",
         &W::CreateItemKidSkeletalTreatmentEffectivnesNoEndGrowthNoSurgeryNoTreatmentGrowthProblemNoPreTreatmentObserwationTreatmentAddDevicesPage,
         &W::ItemKidSkeletalTreatmentEffectivnesNoEndGrowthNoSurgeryNoTreatmentGrowthProblemNoPreTreatmentObserwationTreatmentAddDevicesButtonGroupClicked,
         nullptr},
        {"ItemKidSkeletalNoTreatmentEffectivnesSurgery",
         &W::CreateItemKidSkeletalNoTreatmentEffectivnesSurgeryPage,
         &W::ItemKidSkeletalNoTreatmentEffectivnesSurgeryButtonGroupClicked, nullptr},
        {"ItemKidSkeletalNoTreatmentEffectivnesNoSurgeryPreTreatment",
         &W::CreateItemKidSkeletalNoTreatmentEffectivnesNoSurgeryPreTreatmentPage,
         &W::ItemKidSkeletalNoTreatmentEffectivnesNoSurgeryPreTreatmentButtonGroupClicked, nullptr},
        {"ItemKidSkeletalNoTreatmentEffectivnesNoSurgeryPreTreatmentTreatment",
         &W::CreateItemKidSkeletalNoTreatmentEffectivnesNoSurgeryPreTreatmentTreatmentPage,
         &W::ItemKidSkeletalNoTreatmentEffectivnesNoSurgeryPreTreatmentTreatmentButtonGroupClicked, nullptr},
        {"ItemKidSkeletalNoTreatmentEffectivnesNoSurgeryPreTreatmentTreatmentAddDevices",
         &W::CreateItemKidSkeletalNoTreatmentEffectivnesNoSurgeryPreTreatmentTreatmentAddDevicesPage,
         &W::ItemKidSkeletalNoTreatmentEffectivnesNoSurgeryPreTreatmentTreatmentAddDevicesButtonGroupClicked,
         nullptr},
        {"ItemKidSkeletalNoTreatmentEffectivnesNoSurgeryPreTreatmentObserwationTreatment",
         &W::CreateItemKidSkeletalNoTreatmentEffectivnesNoSurgeryPreTreatmentObserwationTreatmentPage,
         &W::ItemKidSkeletalNoTreatmentEffectivnesNoSurgeryPreTreatmentObserwationTreatmentButtonGroupClicked,
         nullptr},
        {"ItemKidSkeletalNoTreatmentEffectivnesNoSurgeryPreTreatmentObserwationTreatmentAddDevices",
         &W::CreateItemKidSkeletalNoTreatmentEffectivnesNoSurgeryPreTreatmentObserwationTreatmentAddDevicesPage,
         &W::ItemKidSkeletalNoTreatmentEffectivnesNoSurgeryPreTreatmentObserwationTreatmentAddDevicesButtonGroupClicked,
         nullptr},
        {"DefectType", &W::CreateDefectTypePage, &W::DefectTypeButtonGroupClicked, nullptr},
        {"ItemNarowJawOrto", &W::CreateItemNarowJawOrtoPage, &W::ItemNarowJawOrtoButtonGroupClicked, nullptr},
        {"ItemNarowJawOrtoAge", &W::CreateItemNarowJawOrtoAgePage, &W::ItemNarowJawOrtoAgeButtonGroupClicked,
         nullptr},
        {"ItemClass3Orto", &W::CreateItemClass3OrtoPage, &W::ItemClass3OrtoButtonGroupClicked, nullptr},
        {"ItemClass3OrtoMxMn", &W::CreateItemClass3OrtoMxMnPage, &W::ItemClass3OrtoMxMnButtonGroupClicked,
         nullptr},
        {"ItemClass3OrtoMxAge", &W::CreateItemClass3OrtoMxAgePage, &W::ItemClass3OrtoMxAgeButtonGroupClicked,
         nullptr},
        {"ItemClass3OrtoMnFamily", &W::CreateItemClass3OrtoMnFamilyPage,
         &W::ItemClass3OrtoMnFamilyButtonGroupClicked, nullptr},
        {"ItemClass2Orto", &W::CreateItemClass2OrtoPage, &W::ItemClass2OrtoButtonGroupClicked, nullptr},
        {"ItemClass2OrtoDuringPuberty", &W::CreateItemClass2OrtoDuringPubertyPage,
         &W::ItemClass2OrtoDuringPubertyButtonGroupClicked, nullptr},
        {"ItemClass2OrtoDuringNoPubertyWas", &W::CreateItemClass2OrtoDuringNoPubertyWasPage,
         &W::ItemClass2OrtoDuringNoPubertyWasButtonGroupClicked, nullptr},
        {"ItemClass2OrtoDuringNoPubertyWasCamuflage", &W::CreateItemClass2OrtoDuringNoPubertyWasCamuflagePage,
         &W::ItemClass2OrtoDuringNoPubertyWasCamuflageButtonGroupClicked, nullptr},
        {"ItemDifferentOrto", &W::CreateItemDifferentOrtoPage, &W::ItemDifferentOrtoButtonGroupClicked,
         nullptr},
        {"ItemDifferentOrtoPuberty", &W::CreateItemDifferentOrtoPubertyPage,
         &W::ItemDifferentOrtoPubertyButtonGroupClicked, nullptr},
        {"ItemDifferentOrtoNoPubertyCamuflage", &W::CreateItemDifferentOrtoNoPubertyCamuflagePage,
         &W::ItemDifferentOrtoNoPubertyCamuflageButtonGroupClicked, nullptr},
        {"ItemClass3NoOrto", &W::CreateItemClass3NoOrtoPage, nullptr, &W::SaveItemClass3NoOrto},
        {"ItemClass3OrtoMxAgeLess10", &W::CreateItemClass3OrtoMxAgeLess10Page, nullptr,
         &W::SaveItemClass3OrtoMxAgeLess10},
        {"ItemClass3OrtoMxAgeAbove10", &W::CreateItemClass3OrtoMxAgeAbove10Page, nullptr,
         &W::SaveItemClass3OrtoMxAgeAbove10},
        {"ItemClass3OrtoMnFamilyYes", &W::CreateItemClass3OrtoMnFamilyYesPage, nullptr,
         &W::SaveItemClass3OrtoMnFamilyYes},
        {"ItemClass3OrtoMnFamilyNo", &W::CreateItemClass3OrtoMnFamilyNoPage, nullptr,
         &W::SaveItemClass3OrtoMnFamilyNo},
        {"ItemNarowJawOrtoAge11", &W::CreateItemNarowJawOrtoAge11Page, nullptr,
         &W::SaveItemNarowJawOrtoAge11},
        {"ItemNarowJawOrtoAge1115", &W::CreateItemNarowJawOrtoAge1115Page, nullptr,
         &W::SaveItemNarowJawOrtoAge1115},
        {"ItemNarowJawOrtoAge15", &W::CreateItemNarowJawOrtoAge15Page, nullptr,
         &W::SaveItemNarowJawOrtoAge15},
        {"ItemNarowJawOrtoIrrelevantAge", &W::CreateItemNarowJawOrtoIrrelevantAgePage, nullptr,
         &W::SaveItemNarowJawOrtoIrrelevantAge},
        {"DiagnosisTreat", &W::CreateDiagnosisTreatPage, nullptr, nullptr},
        {"DiagnosisNoTreat", &W::CreateDiagnosisNoTreatPage, nullptr, nullptr},
        {"DiagnosisNoTreatDevice", &W::CreateDiagnosisNoTreatDevicePage, nullptr, nullptr},
        {"DiagnosisNoTreatTemporary", &W::CreateDiagnosisNoTreatTemporaryPage, nullptr, nullptr},
        {"DiagnosisWaitForPuberty", &W::CreateDiagnosisWaitForPubertyPage, nullptr, nullptr},
        {"ItemClass2OrtoSurgery", &W::CreateItemClass2OrtoSurgeryPage, nullptr, nullptr},
        {"ItemClass2OrtoCamuflage", &W::CreateItemClass2OrtoCamuflagePage, nullptr, nullptr},
        {"DiagnosisAnteriorCrossbite", &W::CreateDiagnosisAnteriorCrossbitePage, nullptr, nullptr},
        {"ItemDifferentOrtoSurgery", &W::CreateItemDifferentOrtoSurgeryPage, nullptr, nullptr},
        {"ItemDifferentOrtoCamuflage", &W::CreateItemDifferentOrtoCamuflagePage, nullptr, nullptr},
    };
    return pages;
}

} // namespace Components
} // namespace Mivo
