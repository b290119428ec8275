// The functions page of the analysis editor: the kind's fields and argument pickers, adding,
// selecting, saving, moving and removing functions.
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "cephalometry/cephalometry.h"
#include "cephalometry/cephalometryfunction.h"
#include "cephalometry/cephalometryline.h"
#include "cephalometry/cephalometrypoint.h"
#include "components/cephalometry/cephalometrywizard.h"

namespace Mivo {
namespace Components {

using Cephalometry::CephalometryFunction;

namespace {

// Two things are described per kind: the four flags decide which widgets are visible, and offer
// decides what each argument picker is filled with. They are independent, so a picker can be
// filled while it stays hidden.
struct KindFields
{
    bool main;     // symbol, pickers 1-2, standard value and deviation
    bool third;    // picker 3
    bool fourth;   // picker 4
    bool angle;    // "Right angle direction"
    char offer[5]; // per picker: 'P' points, 'L' lines, 'F' functions, '-' nothing
};

// The index is the entry of the kind picker, so row 0 belongs to its placeholder. A new kind needs
// a row here, in kArgumentKinds and in kRequired, and the literal 13 in the range checks raised.
const KindFields kKindFields[14] = {
    {false, false, false, false, "---P"}, // 0 none
    {true, false, false, false, "PP-P"},  // 1
    {true, false, false, false, "PL-P"},  // 2
    {true, false, false, false, "LL-P"},  // 3
    {true, true, false, true, "PPPP"},    // 4
    {true, false, false, true, "LL-P"},   // 5
    {true, true, false, false, "PPLP"},   // 6
    {false, false, false, false, "---P"}, // 7 header
    {true, true, true, false, "PPPP"},    // 8
    {true, true, true, false, "LPPP"},    // 9
    {true, true, false, true, "PPPP"},    // 10
    {true, false, false, false, "PL-P"},  // 11
    {true, true, true, false, "PPPP"},    // 12
    {true, true, false, false, "FFFF"},   // 13
};

// What the arguments of a kind are ('P', 'L', 'F', '-'), how many must be chosen, and
// which pairs must differ (adding; saving adds its own for kinds 8, 9, 12 and 13).
const char* const kArgumentKinds[14] = {"----", "PP--", "PL--", "LL--", "PPP-", "LL--", "PPL-",
                                        "----", "PPPP", "LPPP", "PPP-", "PL--", "PPPP", "FFFF"};
// The count covers the leading pickers. Kind 13 shows three function pickers but requires two,
// which makes its third argument optional.
const int kRequired[14] = {0, 2, 2, 2, 3, 2, 3, 0, 4, 4, 3, 2, 4, 2};

// The same text is used when a function is added and when it is saved, so a row keeps its form. A
// header has an empty symbol and shows nothing between the brackets.
QString FunctionEntry(const CephalometryFunction& f)
{
    return QString::fromStdWString(f.name) + QStringLiteral(" [ ") + QString::fromStdWString(f.sign) +
           QStringLiteral(" ]");
}

} // namespace

// Sets the visible widgets from the kind's row and then refills the argument pickers from the
// current lists. All argument choices are lost here, so a caller that wants to show stored
// arguments must set them afterwards.
void CephalometryWizard::FunctionIDChangedSlot(int kind)
{
    // An index outside the table, such as -1 from an empty kind picker, leaves the visibility as
    // it was; the pickers are still emptied below.
    if (kind >= 0 && kind <= 13) {
        const KindFields& k = kKindFields[kind];
        for (QWidget* w : std::initializer_list<QWidget*>{functionSignLabel, functionSignEdit, argLabels[0],
                                                          argPickers[0], argLabels[1], argPickers[1],
                                                          expLabel, expSpin, devLabel, devSpin})
            w->setVisible(k.main);
        argLabels[2]->setVisible(k.third);
        argPickers[2]->setVisible(k.third);
        argLabels[3]->setVisible(k.fourth);
        argPickers[3]->setVisible(k.fourth);
        angleBox->setVisible(k.angle);
    }
    // Every picker is emptied first, because one whose offer is '-' is not filled again and would
    // otherwise keep the items of the previous kind.
    for (QComboBox* picker : argPickers)
        picker->clear();
    if (kind < 0 || kind > 13)
        return;
    // Hidden pickers are filled too. Kind 1 has "PP-P": pickers 1, 2 and 4 get the points although
    // only the first two are shown, and picker 3 stays empty with index -1.
    for (int i = 0; i < 4; ++i) {
        switch (kKindFields[kind].offer[i]) {
        case 'P':
            FillPointPicker(argPickers[i], tr("Choose point"), true);
            break;
        case 'L':
            FillLinePicker(argPickers[i], tr("Choose line"), true);
            break;
        case 'F':
            FillFunctionPicker(argPickers[i], tr("Choose function"));
            break;
        default:
            break;
        }
    }
}

// Works in three steps: refuse equal or unchosen pickers, translate the chosen entries into item
// IDs, then store them in the fields the kind uses. f is written only after the checks have
// passed, so a false return leaves it unchanged.
bool CephalometryWizard::ReadArguments(int kind, bool saving, const QString& title, CephalometryFunction* f)
{
    if (kind < 1 || kind > 13) {
        Critical(title, tr("Function type is not choose"));
        return false;
    }
    // Raw picker entries: -1 is an empty picker, 0 the placeholder, and n from 1 up the item at
    // list position n - 1.
    int entry[4];
    for (int i = 0; i < 4; ++i)
        entry[i] = argPickers[i]->currentIndex();
    // Takes picker numbers counted from 1, as the kind tables do, and compares raw entries. That
    // is meaningful for two pickers that offer the same list.
    const auto same = [&](int a, int b) { return entry[a - 1] == entry[b - 1]; };
    bool clash = false;
    QString clashTitle = title;
    // Kinds 2 and 11 are not compared, since their first picker names a point and their second a
    // line: equal entries there are different items. For the same reason kind 6 compares its two
    // points but not its line.
    switch (kind) {
    case 1:
    case 3:
    case 5:
    case 6:
        clash = same(1, 2);
        break;
    case 4:
    case 10:
        clash = same(1, 2) || same(1, 3) || same(2, 3);
        break;
    case 8:
    case 9:
        clash = saving && same(1, 2);
        break;
    case 12:
        clash = saving && (same(1, 2) || same(3, 4));
        break;
    case 13:
        clash = saving && (same(1, 2) || same(3, 4));
        clashTitle = tr("Saving function error");
        break;
    default:
        break;
    }
    // This comes before the test for unchosen pickers, so two pickers that both stand on the
    // placeholder are reported here for the kinds compared above.
    if (clash) {
        Critical(clashTitle, tr("Function arguments can not be the same"));
        return false;
    }
    // Only the required leading pickers are looked at. Entries -1 and 0 both count as not chosen.
    for (int i = 0; i < kRequired[kind]; ++i)
        if (entry[i] < 1) {
            Critical(title, tr("Function arguments is not choose"));
            return false;
        }
    // The ID of the item on each picker, as the references name items by ID.
    int32_t id[4] = {-1, -1, -1, -1};
    // Entry 3, for example, is position 2, and the ID of the item found there is stored. A
    // position without an item leaves -1, the mark for no reference.
    for (int i = 0; i < 4; ++i) {
        const int position = entry[i] - 1;
        switch (kArgumentKinds[kind][i]) {
        case 'P':
            if (const auto* p = cephalometry->GetPointByIndex(position))
                id[i] = p->id;
            break;
        case 'L':
            if (const auto* l = cephalometry->GetLineByIndex(position))
                id[i] = l->id;
            break;
        case 'F':
            if (const auto* g = cephalometry->GetFunctionByIndex(position))
                id[i] = g->id;
            break;
        default:
            break;
        }
    }
    const bool box = angleBox->isChecked();
    // A new function starts from known values, so fields its kind does not use hold 0 and true.
    // When saving, f is a copy of the stored function, and whatever the switch below does not
    // write keeps its stored value.
    if (!saving) {
        f->arg1 = f->arg2 = f->arg3 = f->arg4 = 0;
        f->angle = true;
    }
    switch (kind) {
    case 1:
    case 2:
    case 3:
    case 11:
        f->arg1 = id[0];
        f->arg2 = id[1];
        break;
    case 4:
    case 10:
        f->arg1 = id[0];
        f->arg2 = id[1];
        f->arg3 = id[2];
        f->angle = box;
        break;
    case 5:
        f->arg1 = id[0];
        f->arg2 = id[1];
        f->arg3 = 0;
        f->angle = box;
        break;
    case 6:
        f->arg1 = id[0];
        f->arg2 = id[1];
        f->arg3 = id[2];
        f->angle = box;
        break;
    case 7:
        f->arg1 = f->arg2 = f->arg3 = 0;
        if (!saving)
            f->arg4 = 0;
        break;
    case 8:
    case 9:
    case 12:
        f->arg1 = id[0];
        f->arg2 = id[1];
        f->arg3 = id[2];
        f->arg4 = id[3];
        // A new function of kind 12 keeps the true set above; the box counts for this kind only
        // when saving.
        if (kind != 12 || saving)
            f->angle = box;
        break;
    case 13:
        f->arg1 = id[0];
        f->arg2 = id[1];
        // The third function is optional: with entry 0 or -1 the argument becomes -1, which
        // FillFunctionPanel later shows as the placeholder.
        f->arg3 = entry[2] >= 1 ? id[2] : -1;
        f->arg4 = -1;
        if (saving)
            f->angle = box;
        break;
    default:
        break;
    }
    return true;
}

// Returns the page to entering a new function. Besides clearing the fields it refills the argument
// pickers, so a function just added or renamed is offered correctly to the next one.
void CephalometryWizard::FunctionsAddMode()
{
    functionNameEdit->clear();
    functionSignEdit->clear();
    expSpin->setValue(0.0);
    // 1 rather than 0, because CheckFunctionEntry refuses a deviation of 0.
    devSpin->setValue(1.0);
    // A combo box emits no change signal when it is set to the index it already has. At 0 the slot
    // therefore has to be called directly, or the pickers would not be refilled.
    if (kindPicker->currentIndex() == 0)
        FunctionIDChangedSlot(0);
    else
        kindPicker->setCurrentIndex(kindPicker->count() > 0 ? 0 : -1);
    angleBox->setChecked(true);
    {
        // Deselecting must not look like a user's choice: SelectFunctionOnClick switches the
        // buttons to editing even when no row is current.
        const QSignalBlocker blocker(functionsList);
        functionsList->setCurrentRow(-1);
    }
    saveFunctionButton->hide();
    addFunctionButton->setText(tr("Add function"));
}

// Shared by adding (row -1, compared with every function) and saving (the function at row is
// skipped, so it may keep its own name and symbol). name and sign arrive cleaned.
bool CephalometryWizard::CheckFunctionEntry(int row, int kind, const QString& name, QString* sign, float* exp,
                                            float* dev)
{
    const QString title = tr("Adding function error");
    if (functionNameEdit->text().isEmpty()) {
        Critical(title, tr("Function name is empty"));
        return false;
    }
    if (kind != 7 && functionSignEdit->text().isEmpty()) {
        Critical(title, tr("Function symbol is empty"));
        return false;
    }
    // Puts the cleaned texts back into the fields before the message, so the user sees what was
    // compared: "Facial  angle" has become "Facial_angle".
    const auto refuse = [&](const QString& text) {
        functionNameEdit->setText(name);
        functionSignEdit->setText(*sign);
        Critical(title, text);
        return false;
    };
    if (TakenByOther(cephalometry->functions, row, &CephalometryFunction::name, name))
        return refuse(tr("Function name is already exists"));
    // A header has no symbol.
    if (kind == 7)
        sign->clear();
    else if (TakenByOther(cephalometry->functions, row, &CephalometryFunction::sign, *sign))
        return refuse(tr("Function symbol is already exists"));
    *exp = 0.0f;
    *dev = 0.0f;
    // A header carries no values and keeps 0 for both, which is why the test for a zero deviation
    // applies to the other kinds only.
    if (kind != 7) {
        *exp = float(expSpin->value());
        *dev = float(devSpin->value());
        // Values closer to 0 than 0.00001 on either side count as 0. A negative deviation such as
        // -1 passes this test.
        if (*dev > -0.00001f && *dev < 0.00001f) {
            Critical(title, tr("Function deviation is wrong definied. Must be a number different from 0"));
            return false;
        }
    }
    return true;
}

// Nothing is allocated or stored until both checks have passed, so a refused entry leaves the
// analysis and the list as they were. Kind 0, the placeholder, is refused by ReadArguments.
void CephalometryWizard::AddFunctionClickedSlot()
{
    const int kind = kindPicker->currentIndex();
    const QString name = CleanText(functionNameEdit->text());
    QString sign = CleanText(functionSignEdit->text());
    float exp = 0.0f, dev = 0.0f;
    if (!CheckFunctionEntry(-1, kind, name, &sign, &exp, &dev))
        return;
    CephalometryFunction record;
    if (!ReadArguments(kind, false, tr("Adding function error"), &record))
        return;
    auto* f = new CephalometryFunction(record);
    // Taken before the append, so it is the position the function is about to get: with three
    // functions present the new one gets ID 3.
    f->id = int32_t(cephalometry->functions.size());
    f->name = name.toStdWString();
    f->sign = sign.toStdWString();
    f->task = kind;
    f->exp = exp;
    f->dev = dev;
    cephalometry->AppendFunction(f);
    functionsList->addItem(FunctionEntry(*f));
    // Must follow the append, since it refills the pickers from the analysis.
    FunctionsAddMode();
    RefreshPage();
}

// Shows a function in the panel without changing it. The kind comes first because switching it
// empties and refills the argument pickers, which would undo any argument set earlier.
void CephalometryWizard::FillFunctionPanel(const CephalometryFunction& f)
{
    // The kind's pickers are refilled from today's lists before the arguments are set.
    if (kindPicker->currentIndex() == f.task)
        FunctionIDChangedSlot(f.task);
    else
        kindPicker->setCurrentIndex(f.task);
    functionNameEdit->setText(QString::fromStdWString(f.name));
    functionSignEdit->setText(QString::fromStdWString(f.sign));
    // Reference n is shown by entry n + 1, after the placeholder. With three items the picker has
    // four entries: reference 2 gives entry 3, reference -1 the placeholder, and reference 3 is
    // past the end and selects nothing.
    const int32_t args[4] = {f.arg1, f.arg2, f.arg3, f.arg4};
    for (int i = 0; i < 4; ++i)
        argPickers[i]->setCurrentIndex(args[i] + 1 < argPickers[i]->count() ? args[i] + 1 : -1);
    angleBox->setChecked(f.angle);
    devSpin->setValue(f.dev);
    expSpin->setValue(f.exp);
}

// The signal's row is ignored and the current row of the list is read instead. The buttons change
// before the function is looked up, so they change even when there is none.
void CephalometryWizard::SelectFunctionOnClick(int)
{
    addFunctionButton->setText(tr("Save function as new"));
    saveFunctionButton->show();
    const CephalometryFunction* f = cephalometry->GetFunctionByIndex(functionsList->currentRow());
    if (!f)
        return;
    FillFunctionPanel(*f);
}

void CephalometryWizard::SaveFunctionClickedSlot()
{
    const int row = functionsList->currentRow();
    const int kind = kindPicker->currentIndex();
    const QString name = CleanText(functionNameEdit->text());
    QString sign = CleanText(functionSignEdit->text());
    float exp = 0.0f, dev = 0.0f;
    if (!CheckFunctionEntry(row, kind, name, &sign, &exp, &dev))
        return;
    CephalometryFunction* f = cephalometry->GetFunctionByIndex(row);
    // Working on a copy keeps the stored function intact if ReadArguments refuses the entry. The
    // copy also carries the ID, so references from other functions stay valid after saving.
    CephalometryFunction record = f ? *f : CephalometryFunction();
    if (!ReadArguments(kind, true, tr("Adding function error"), &record))
        return;
    // Reached without a selected function when the entry itself is valid; there is nothing to
    // overwrite then.
    if (!f)
        return;
    *f = record;
    f->name = name.toStdWString();
    f->sign = sign.toStdWString();
    f->task = kind;
    f->exp = exp;
    f->dev = dev;
    functionsList->item(row)->setText(FunctionEntry(*f));
    FunctionsAddMode();
    RefreshPage();
}

// The analysis is brought fully up to date before the list widget moves, because MoveListRow can
// emit a selection signal whose handler looks the function up by its new row. The panel is cleared
// last, since that handler fills it.
void CephalometryWizard::MoveFunction(int from, int to)
{
    cephalometry->SwapFunctions(from, to);
    RemapFunctions(SwapMap(cephalometry->functions.size(), from, to));
    RenumberIds();
    MoveListRow(functionsList, from, to);
    functionNameEdit->clear();
    functionSignEdit->clear();
    expSpin->setValue(0.0);
    devSpin->setValue(1.0);
    kindPicker->setCurrentIndex(kindPicker->count() > 0 ? 0 : -1);
    angleBox->setChecked(true);
    // The moved row stays selected although the panel is back to adding, so repeated clicks on the
    // up or down button carry the same function further.
    saveFunctionButton->hide();
    addFunctionButton->setText(tr("Add function"));
}

void CephalometryWizard::MoveFunctionUpClickedSlot()
{
    // Row 0 has nowhere to go and -1 means no selection. MoveFunction itself does not check its
    // positions.
    const int row = functionsList->currentRow();
    if (row >= 1 && row < functionsList->count())
        MoveFunction(row, row - 1);
}

void CephalometryWizard::MoveFunctionDownClickedSlot()
{
    // The last row cannot move down, as row + 1 would lie outside the list and the map.
    const int row = functionsList->currentRow();
    if (row >= 0 && row < functionsList->count() - 1)
        MoveFunction(row, row + 1);
}

// Works as a cut: the function leaves the analysis, but its values remain in the panel, ready to
// be changed and added again.
void CephalometryWizard::RemoveFunctionClickedSlot()
{
    const int row = functionsList->currentRow();
    if (row < 0 || !cephalometry->GetFunctionByIndex(row))
        return;
    // The removed object is handed back and belongs to this method from here on; it is deleted
    // once the panel has been filled from it.
    CephalometryFunction* f = cephalometry->RemoveFunction(row);
    // Built from the size after the removal. If row 2 is removed, a reference to 3 becomes 2. Only
    // kind 13 needs this for its own arguments, as the other kinds refer to points and lines,
    // which keep their numbers.
    const std::vector<int> map = RemovalMap(cephalometry->functions.size(), row);
    RemapFunctions(map);
    RenumberIds();
    // The cut function keeps its sums' references in today's positions for adding it again.
    if (f->task == 13)
        for (int32_t* reference : {&f->arg1, &f->arg2, &f->arg3, &f->arg4})
            if (*reference >= 0)
                *reference = *reference < int32_t(map.size()) ? map[size_t(*reference)] : -1;
    // Emits no selection signal, so no neighbouring function is loaded into the panel.
    DropListRow(functionsList, row);
    // Comes after the removal and renumbering, so the pickers offer the remaining functions and
    // the remapped references match their entries.
    FillFunctionPanel(*f);
    saveFunctionButton->hide();
    addFunctionButton->setText(tr("Add function"));
    delete f;
    functionNameEdit->setFocus();
    RefreshPage();
}

} // namespace Components
} // namespace Mivo
