// The points and lines pages of the analysis editor: adding, selecting, saving, moving and
// removing landmarks and lines.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>

#include <cmath>

#include "cephalometry/cephalometry.h"
#include "cephalometry/cephalometryfunction.h"
#include "cephalometry/cephalometryline.h"
#include "cephalometry/cephalometrypoint.h"
#include "components/cephalometry/cephalometrywizard.h"
#include "components/widgets/colorpickwidget.h"
#include "utils/log.h"

namespace Mivo {
namespace Components {

using Cephalometry::CephalometryLine;
using Cephalometry::CephalometryPoint;

namespace {

// Used for adding and for saving, so both give a row the same form, for example "Sella[ S ]".
QString PointEntry(const CephalometryPoint& p)
{
    return QString::fromStdWString(p.name) + QStringLiteral("[ ") + QString::fromStdWString(p.sign) +
           QStringLiteral(" ]");
}

// The point texts come from the pickers, not from the line. The pickers must still show the line's
// two points when this is called, so it has to run before LinesAddMode resets them.
QString LineEntry(const QString& name, const QString& sign, const QComboBox* first, const QComboBox* second)
{
    return name + QStringLiteral(" [ ") + sign + QStringLiteral(" ]\tP1:") + first->currentText() +
           QStringLiteral("\tP2:") + second->currentText();
}

} // namespace

// --- List edits shared by the points, lines and functions pages ---

std::vector<int> CephalometryWizard::SwapMap(size_t count, int from, int to)
{
    // Starts as the identity and exchanges two entries: four items with from 1 and to 2 give {0,
    // 2, 1, 3}. Both positions must be below count, as they are not checked here.
    std::vector<int> map(count);
    for (size_t i = 0; i < map.size(); ++i)
        map[i] = int(i);
    map[size_t(from)] = to;
    map[size_t(to)] = from;
    return map;
}

// remaining is the number of items after the removal, so the map is one longer to cover every old
// position. Three remaining items and row 1 give {0, -1, 1, 2}.
std::vector<int> CephalometryWizard::RemovalMap(size_t remaining, int row)
{
    std::vector<int> map(remaining + 1);
    for (int i = 0; i < int(map.size()); ++i)
        map[size_t(i)] = i < row ? i : i - 1;
    // The loop gave the removed position the number of its predecessor; without this line
    // references to the removed item would silently move to that neighbour.
    map[size_t(row)] = -1;
    return map;
}

void CephalometryWizard::MoveListRow(QListWidget* list, int from, int to)
{
    {
        // Taking out the current row makes the list select another one. Blocking keeps handlers
        // from seeing this half-finished state; the item itself is only passed out and back in.
        const QSignalBlocker blocker(list);
        QListWidgetItem* item = list->takeItem(from);
        list->insertItem(to, item);
    }
    // Outside the blocked scope on purpose: handlers now see the finished order. Callers must
    // therefore have moved the item in the analysis already.
    list->setCurrentRow(to);
}

void CephalometryWizard::DropListRow(QListWidget* list, int row)
{
    // Covers the removal and the deselection, so the panel is not reloaded from a neighbouring
    // row.
    const QSignalBlocker blocker(list);
    // takeItem gives the ownership of the item to the caller, so it has to be deleted here.
    delete list->takeItem(row);
    list->setCurrentRow(-1);
}

// --- Construction boxes ---

void CephalometryWizard::DoThrowChangedSlot(int state)
{
    // Unchecking is ignored: the slot of a newly checked box arranges the pickers itself, and
    // ButtonChanged hides them when no box is left.
    if (state == 0)
        return;
    linePicker->show();
    pointPicker->show();
    for (QWidget* w : std::initializer_list<QWidget*>{secondLinePicker, secondPointPicker, rotatePointPicker,
                                                      centrePicker, angleSpin})
        w->hide();
    // Refilling drops earlier choices and picks up points and lines edited since the last time. A
    // stored construction must be selected after this, as ShowPointConstruction does.
    FillPointPicker(pointPicker, tr("Chose point to throw"), false);
    FillLinePicker(linePicker, tr("Chose line to throw"), false);
}

void CephalometryWizard::CrosLineChangedSlot(int state)
{
    if (state == 0)
        return;
    // The first line picker is shared with the projection and so is shown here but not hidden by
    // either slot.
    linePicker->show();
    secondLinePicker->show();
    for (QWidget* w : std::initializer_list<QWidget*>{pointPicker, secondPointPicker, rotatePointPicker,
                                                      centrePicker, angleSpin})
        w->hide();
    // Both pickers offer the full list of lines; choosing the same one twice is refused only in
    // ReadConstruction.
    FillLinePicker(linePicker, tr("Chose line to throw"), false);
    FillLinePicker(secondLinePicker, tr("Chose line to throw"), false);
}

void CephalometryWizard::DoRotateChangedSlot(int state)
{
    if (state == 0)
        return;
    rotatePointPicker->show();
    centrePicker->show();
    angleSpin->show();
    for (QWidget* w :
         std::initializer_list<QWidget*>{linePicker, pointPicker, secondLinePicker, secondPointPicker})
        w->hide();
    FillPointPicker(rotatePointPicker, tr("Chose point to rotate"), false);
    FillPointPicker(centrePicker, tr("Chose center point"), false);
    // An angle left from another point would otherwise be taken over. ShowPointConstruction sets
    // the stored angle after this slot has run.
    angleSpin->setValue(0);
}

void CephalometryWizard::MidPointChangedSlot(int state)
{
    if (state == 0)
        return;
    pointPicker->show();
    secondPointPicker->show();
    for (QWidget* w : std::initializer_list<QWidget*>{linePicker, secondLinePicker, rotatePointPicker,
                                                      centrePicker, angleSpin})
        w->hide();
    // The point picker also serves the projection, where it names the projected point; here it
    // names the first end. Refilling it keeps a choice from one use from leaking into the other.
    FillPointPicker(pointPicker, tr("Chose point to throw"), false);
    FillPointPicker(secondPointPicker, tr("Chose point to throw"), false);
}

// Only handles the case that no construction is chosen, by hiding all of its inputs. The button is
// not used, so the method can also be called with null.
void CephalometryWizard::ButtonChanged(QAbstractButton*)
{
    if (projectBox->isChecked() || midPointBox->isChecked() || crossLineBox->isChecked() ||
        rotateBox->isChecked())
        return;
    for (QWidget* w :
         std::initializer_list<QWidget*>{linePicker, pointPicker, secondPointPicker, secondLinePicker,
                                         rotatePointPicker, centrePicker, angleSpin})
        w->hide();
}

void CephalometryWizard::CheckConstruction(QCheckBox* box)
{
    // With a null box every construction is unchecked. With one given, it is left alone here, so
    // its state still tells below whether checking it will emit a signal.
    for (QCheckBox* other : {projectBox, midPointBox, crossLineBox, rotateBox})
        if (other != box)
            other->setChecked(false);
    if (!box)
        return;
    // A box that is already checked emits nothing when checked again, so only this branch can rely
    // on the signal; the calls below do the refill by hand.
    if (!box->isChecked()) {
        box->setChecked(true); // its state change refills the pickers
        return;
    }
    if (box == projectBox)
        DoThrowChangedSlot(Qt::Checked);
    else if (box == midPointBox)
        MidPointChangedSlot(Qt::Checked);
    else if (box == crossLineBox)
        CrosLineChangedSlot(Qt::Checked);
    else
        DoRotateChangedSlot(Qt::Checked);
}

// Checks the matching box first, which shows and refills the pickers, and only then selects the
// references. Each reference sits one entry further down, after the placeholder, so 2 selects
// entry 3 and -1 the placeholder.
void CephalometryWizard::ShowPointConstruction(const CephalometryPoint& p, bool projectionById)
{
    switch (p.function) {
    case 1:
        CheckConstruction(projectBox);
        linePicker->setCurrentIndex(p.arg1 + 1);
        // For a selected point arg2 is looked up by ID. RemovePointClickedSlot passes false, as it
        // has already turned the reference into a position in the shortened list.
        pointPicker->setCurrentIndex(projectionById ? cephalometry->IndexOfPoint(p.arg2) + 1 : p.arg2 + 1);
        break;
    case 2:
        CheckConstruction(midPointBox);
        pointPicker->setCurrentIndex(p.arg1 + 1);
        secondPointPicker->setCurrentIndex(p.arg2 + 1);
        break;
    case 3:
        CheckConstruction(crossLineBox);
        linePicker->setCurrentIndex(p.arg1 + 1);
        secondLinePicker->setCurrentIndex(p.arg2 + 1);
        break;
    case 4:
        CheckConstruction(rotateBox);
        // For a rotation arg1 is the centre and arg2 the point being rotated, the same order in
        // which ReadConstruction stores them.
        centrePicker->setCurrentIndex(p.arg1 + 1);
        rotatePointPicker->setCurrentIndex(p.arg2 + 1);
        // The spin box holds whole numbers, so a fraction is cut off: 12.7 is shown as 12.
        angleSpin->setValue(int(p.arg3));
        break;
    default:
        // A plain point has no construction. Unchecking the boxes hides nothing by itself, so
        // ButtonChanged is called to hide the pickers.
        CheckConstruction(nullptr);
        ButtonChanged(nullptr);
        break;
    }
}

// With no box checked the result is a plain point: function 0, both references -1, and true. The
// outputs can already be changed when it returns false, so callers pass fields of a temporary
// entry.
bool CephalometryWizard::ReadConstruction(const QString& title, int32_t* function, int32_t* arg1,
                                          int32_t* arg2, float* arg3)
{
    *function = 0;
    *arg1 = -1;
    *arg2 = -1;
    *arg3 = 0.0f;
    // Reads the two pickers of a construction; false after a message for the first one not chosen.
    const auto read = [&](int32_t kind, QComboBox* first, const QString& noFirst, QComboBox* second,
                          const QString& noSecond) {
        // The pickers are tested in the order given, so the user gets one message, for the first
        // one missing. An index below 1 is the placeholder or an empty picker.
        for (const auto& [picker, message] :
             {std::make_pair(first, noFirst), std::make_pair(second, noSecond)})
            if (picker->currentIndex() < 1) {
                Critical(title, message);
                return false;
            }
        *function = kind;
        *arg1 = first->currentIndex() - 1;
        *arg2 = second->currentIndex() - 1;
        *arg3 = 0.0f;
        return true;
    };
    if (rotateBox->isChecked()) {
        // read sets arg3 to 0 for every construction, so the angle has to be stored after it, not
        // before.
        if (!read(4, centrePicker, tr("Choose rotate center point"), rotatePointPicker,
                  tr("Choose point to rotate")))
            return false;
        *arg3 = float(angleSpin->value());
    }
    if (projectBox->isChecked() &&
        !read(1, linePicker, tr("Choose line to throw"), pointPicker, tr("Choose point to throw")))
        return false;
    if (midPointBox->isChecked() && !read(2, pointPicker, tr("Choose first point to midpoint"),
                                          secondPointPicker, tr("Choose second point to midpoint")))
        return false;
    if (crossLineBox->isChecked()) {
        if (!read(3, linePicker, tr("Choose first cross line"), secondLinePicker,
                  tr("Choose second cross line")))
            return false;
        // Both pickers list the same lines in the same order, so equal entries mean the same line,
        // which has no single crossing with itself.
        if (linePicker->currentIndex() == secondLinePicker->currentIndex()) {
            Critical(title, tr("Lines can not be the same"));
            return false;
        }
    }
    return true;
}

// --- Points ---

void CephalometryWizard::PointsAddMode()
{
    pointNameEdit->clear();
    pointSignEdit->clear();
    pointDescEdit->clear();
    pointNameEdit->setFocus();
    // Back to the placeholder, or to -1 for a picker that was never filled and has no entries.
    linePicker->setCurrentIndex(linePicker->count() > 0 ? 0 : -1);
    pointPicker->setCurrentIndex(pointPicker->count() > 0 ? 0 : -1);
    projectBox->setChecked(false);
    pointPicker->hide();
    linePicker->hide();
    savePointButton->hide();
    addPointButton->setText(tr("Add point"));
    {
        // Keeps SelectPointOnClick from being triggered by the deselection, as it would turn the
        // buttons back to editing.
        const QSignalBlocker blocker(pointsList);
        pointsList->setCurrentRow(-1);
    }
    centrePicker->hide();
    rotatePointPicker->hide();
    angleSpin->hide();
    // Next follows the number of points in the list: it is off with two and on with three.
    SetNextEnabled(pointsList->count() >= 3);
}

// Checks names before the construction and fills the remaining fields last. A refused construction
// can leave entry partly written, so it must be a temporary object and never a landmark of the
// analysis.
bool CephalometryWizard::ReadPointEntry(int row, const QString& name, const QString& sign,
                                        CephalometryPoint* entry)
{
    const QString title = tr("Adding point error");
    if (name.isEmpty()) {
        Critical(title, tr("Point name is empty"));
        return false;
    }
    if (sign.isEmpty()) {
        Critical(title, tr("Point symbol is empty"));
        return false;
    }
    // Shows the cleaned texts in the fields, so that the user sees the form that was compared or
    // will be stored.
    const auto writeBack = [&] {
        pointNameEdit->setText(name);
        pointSignEdit->setText(sign);
    };
    // Row -1 matches no position, so a new point is compared with all landmarks, while a saved one
    // skips itself. The comparison is exact, including upper and lower case.
    if (TakenByOther(cephalometry->landmarks, row, &CephalometryPoint::name, name)) {
        writeBack();
        Critical(title, tr("Point name already exists"));
        return false;
    }
    if (TakenByOther(cephalometry->landmarks, row, &CephalometryPoint::sign, sign)) {
        writeBack();
        Critical(title, tr("Point symbol already exists"));
        return false;
    }
    if (!ReadConstruction(title, &entry->function, &entry->arg1, &entry->arg2, &entry->arg3)) {
        writeBack();
        return false;
    }
    entry->name = name.toStdWString();
    entry->sign = sign.toStdWString();
    entry->description = pointDescEdit->text().toStdWString();
    entry->colorR = pointColor->GetRed();
    entry->colorG = pointColor->GetGreen();
    entry->colorB = pointColor->GetBlue();
    // The box says hide and the field says show, so the value is inverted here and again in
    // SelectPointOnClick.
    entry->showIt = !hidePointBox->isChecked();
    return true;
}

void CephalometryWizard::AddPointClickedSlot()
{
    // The entry lives on the stack, so a refusal needs no clean-up; the landmark is allocated only
    // after everything was accepted.
    CephalometryPoint entry;
    if (!ReadPointEntry(-1, CleanPointText(pointNameEdit->text()), CleanPointText(pointSignEdit->text()),
                        &entry))
        return;
    auto* p = new CephalometryPoint(entry);
    // A new landmark's ID is its list position, as every reference assumes.
    p->id = int32_t(cephalometry->landmarks.size());
    cephalometry->AppendPoint(p);
    // Read after the append, so it is one more than the ID just given: the landmark added to a
    // list of four gets ID 4 and this becomes 5.
    nextPointId = int32_t(cephalometry->landmarks.size());
    pointsList->addItem(PointEntry(*p));
    PointsAddMode();
}

// Reads the current row itself and ignores the signal's argument. The buttons switch to editing
// before the row is checked, which is why the other methods block signals when they deselect.
void CephalometryWizard::SelectPointOnClick(int)
{
    addPointButton->setText(tr("Save point as new"));
    savePointButton->show();
    const int row = pointsList->currentRow();
    const CephalometryPoint* p = cephalometry->GetPointByIndex(row);
    if (row < 0 || !p)
        return;
    // Fills the construction pickers from the current lists before selecting the references in
    // them.
    ShowPointConstruction(*p, true);
    pointNameEdit->setText(QString::fromStdWString(p->name));
    pointDescEdit->setText(QString::fromStdWString(p->description));
    pointSignEdit->setText(QString::fromStdWString(p->sign));
    pointColor->SetColor(p->colorR, p->colorG, p->colorB);
    hidePointBox->setChecked(!p->showIt);
}

void CephalometryWizard::SavePointClickedSlot()
{
    const int row = pointsList->currentRow();
    CephalometryPoint* p = cephalometry->GetPointByIndex(row);
    // The point keeps what the panel does not show (its place, its help picture).
    CephalometryPoint entry = p ? *p : CephalometryPoint();
    if (!ReadPointEntry(row, CleanText(pointNameEdit->text()), CleanText(pointSignEdit->text()), &entry))
        return;
    // The entry is checked first, so the user's mistakes are reported even when no landmark is
    // selected; a valid entry without a landmark is only logged.
    if (!p) {
        Utils::Log("Something wents wrong woth add point cephalometry SavePointClickedSlot");
        return;
    }
    *p = entry;
    pointsList->item(row)->setText(PointEntry(*p));
    PointsAddMode();
}

// The order matters: swap the landmarks, rewrite the references, renumber, and only then move the
// row. The last step can emit a selection signal, and its handler must find the landmark at its
// new position.
void CephalometryWizard::MovePoint(int from, int to)
{
    cephalometry->SwapPoints(from, to);
    RemapPoints(SwapMap(cephalometry->landmarks.size(), from, to));
    RenumberIds();
    MoveListRow(pointsList, from, to);
    // Undoes what the selection signal of the move may have put into the panel. The row stays
    // selected, so the point can be moved again at once.
    savePointButton->hide();
    addPointButton->setText(tr("Add point"));
    pointNameEdit->clear();
    pointSignEdit->clear();
    projectBox->setChecked(false);
}

void CephalometryWizard::MovePointUpClickedSlot()
{
    // MovePoint does not check its positions, so the first row and the state without a selection
    // (-1) are stopped here.
    const int row = pointsList->currentRow();
    if (row >= 1 && row < pointsList->count())
        MovePoint(row, row - 1);
}

void CephalometryWizard::MovePointDownClickedSlot()
{
    // The last row is excluded, because row + 1 has to be a valid position for the swap and its
    // map.
    const int row = pointsList->currentRow();
    if (row >= 0 && row < pointsList->count() - 1)
        MovePoint(row, row + 1);
}

// Cuts the selected landmark: it leaves the analysis and the list, while its name, symbol, colour
// and construction stay in the panel for adding it again.
void CephalometryWizard::RemovePointClickedSlot()
{
    const int row = pointsList->currentRow();
    const CephalometryPoint* selected = cephalometry->GetPointByIndex(row);
    if (row < 0 || !selected)
        return;
    // A line cannot do without its points, so a landmark used by a line is refused before anything
    // changes. References from other users do not stop the removal; they are cleared.
    for (const CephalometryLine* l : cephalometry->lines)
        if (l->p1 == selected->id || l->p2 == selected->id) {
            Critical(tr("Removing point error"), tr("Point is use in function!"));
            return;
        }
    // Out of the model first, every reference to it cleared and the rest renumbered, so
    // that the panel's pickers are filled from the list as it now stands.
    CephalometryPoint* p = cephalometry->RemovePoint(row);
    // If the point at row 2 is removed, a midpoint between points 1 and 4 becomes one between 1
    // and 3.
    const std::vector<int> map = RemovalMap(cephalometry->landmarks.size(), row);
    RemapPoints(map);
    // The cut landmark keeps its construction, in today's positions, for adding it again.
    const auto remapOwn = [&](int32_t* reference) {
        if (*reference >= 0)
            *reference = *reference < int32_t(map.size()) ? map[size_t(*reference)] : -1;
    };
    // Only references to points are remapped. A projection has a line in arg1 and the point in
    // arg2, and a crossing (3) refers to two lines, whose numbers a point's removal does not
    // change.
    if (p->function == 1) {
        remapOwn(&p->arg2);
    } else if (p->function == 2 || p->function == 4) {
        remapOwn(&p->arg1);
        remapOwn(&p->arg2);
    }
    RenumberIds();
    // Works without a selection signal, so the panel is filled from the cut landmark below and not
    // from a neighbour.
    DropListRow(pointsList, row);
    // false, because arg2 of a projection is by now a position in the shortened list and must not
    // be looked up as an ID.
    ShowPointConstruction(*p, false);
    savePointButton->hide();
    addPointButton->setText(tr("Add point"));
    pointNameEdit->setText(QString::fromStdWString(p->name));
    pointSignEdit->setText(QString::fromStdWString(p->sign));
    pointColor->SetColor(p->colorR, p->colorG, p->colorB);
    // The landmark belongs to this method since RemovePoint; it can go only after the panel has
    // copied its values.
    delete p;
    pointNameEdit->setFocus();
    // Removing the third-last landmark takes Next away again, by the same limit as in
    // PointsAddMode.
    SetNextEnabled(pointsList->count() >= 3);
}

// --- Lines ---

void CephalometryWizard::LinesAddMode()
{
    lineNameEdit->clear();
    lineSignEdit->clear();
    firstPointPicker->setCurrentIndex(firstPointPicker->count() > 0 ? 0 : -1);
    lastPointPicker->setCurrentIndex(lastPointPicker->count() > 0 ? 0 : -1);
    lineNameEdit->setFocus();
    {
        // Without the block the deselection would reach SelectLineOnClick, which shows the save
        // button even for no row.
        const QSignalBlocker blocker(linesList);
        linesList->setCurrentRow(-1);
    }
    saveLineButton->hide();
    addLineButton->setText(tr("Add line"));
    perpendicularFirstBox->setChecked(false);
    perpendicularSecondBox->setChecked(false);
    endFirstBox->setChecked(false);
    endSecondBox->setChecked(false);
}

// Validates the panel without storing anything. Points are checked first, then the texts, then
// duplicates; a row of -1 stands for a new line.
bool CephalometryWizard::CheckLineEntry(int row, const QString& name, const QString& sign)
{
    const QString title = tr("Adding line error");
    // A line parallel to an axis needs only its first point, as the axis gives the direction, so
    // its second picker may stay on the placeholder.
    const bool parallel = parallelXBox->isChecked() || parallelYBox->isChecked();
    if (firstPointPicker->currentIndex() < 1 || (lastPointPicker->currentIndex() < 1 && !parallel)) {
        Critical(title, tr("Please select line points"));
        return false;
    }
    if (firstPointPicker->currentIndex() == lastPointPicker->currentIndex()) {
        Critical(title, tr("Selected line points must be different"));
        return false;
    }
    if (name.isEmpty()) {
        Critical(title, tr("Line name is empty"));
        return false;
    }
    if (sign.isEmpty()) {
        Critical(title, tr("Line symbol is empty"));
        return false;
    }
    // Returns false itself, so that a caller can show the cleaned texts, give the message and
    // leave in one statement.
    const auto refuse = [&](const QString& text) {
        lineNameEdit->setText(name);
        lineSignEdit->setText(sign);
        Critical(title, text);
        return false;
    };
    // A new line is checked by its symbol and its points, a saved one by its name and symbol.
    if (row >= 0 && TakenByOther(cephalometry->lines, row, &CephalometryLine::name, name))
        return refuse(tr("Line name already exists"));
    if (TakenByOther(cephalometry->lines, row, &CephalometryLine::sign, sign))
        return refuse(tr("Line symbol already exists"));
    // The direction does not matter. A stored line from point 0 to point 2 corresponds to entries
    // 1 and 3, so a new line with entries 3 and 1 is refused as well.
    if (row < 0) {
        const int first = firstPointPicker->currentIndex();
        const int second = lastPointPicker->currentIndex();
        for (const CephalometryLine* l : cephalometry->lines)
            if ((l->p1 + 1 == first && l->p2 + 1 == second) || (l->p1 + 1 == second && l->p2 + 1 == first))
                return refuse(tr("Line contains this points already exists : ") +
                              QString::fromStdWString(l->name));
    }
    return true;
}

bool CephalometryWizard::StoreLineEntry(const QString& name, const QString& sign, CephalometryLine* l)
{
    // 0 is a plain line through two points. The tests form a chain, so one value results even if
    // several boxes are checked, and the perpendicular ones win. SelectLineOnClick reads the same
    // numbers back.
    int32_t pararel = 0;
    if (perpendicularFirstBox->isChecked())
        pararel = 1;
    else if (perpendicularSecondBox->isChecked())
        pararel = 2;
    else if (parallelXBox->isChecked())
        pararel = 3;
    else if (parallelYBox->isChecked())
        pararel = 4;
    // A line parallel to an axis has one point; the second picker only has to name any.
    if (pararel >= 3)
        lastPointPicker->setCurrentIndex(1);
    const CephalometryPoint* p1 = cephalometry->GetPointByIndex(firstPointPicker->currentIndex() - 1);
    const CephalometryPoint* p2 = cephalometry->GetPointByIndex(lastPointPicker->currentIndex() - 1);
    // Tested before the first write, so a false return leaves the line untouched.
    // SaveLineClickedSlot relies on this for a null line when no row is selected.
    if (!l || !p1 || !p2)
        return false;
    l->name = name.toStdWString();
    l->sign = sign.toStdWString();
    // Stores the ID of the point, not the picker entry, which is larger by one.
    l->p1 = p1->id;
    l->p2 = p2->id;
    l->colorR = lineColor->GetRed();
    l->colorG = lineColor->GetGreen();
    l->colorB = lineColor->GetBlue();
    l->pararel = pararel;
    l->endFirst = endFirstBox->isChecked();
    l->endSecond = endSecondBox->isChecked();
    l->showIt = !hideLineBox->isChecked();
    return true;
}

void CephalometryWizard::AddLineClickedSlot()
{
    const QString name = CleanText(lineNameEdit->text());
    const QString sign = CleanText(lineSignEdit->text());
    if (!CheckLineEntry(-1, name, sign))
        return;
    auto* l = new CephalometryLine;
    l->id = int32_t(cephalometry->lines.size());
    // The line is not yet part of the analysis here, so on failure it has to be deleted by hand.
    if (!StoreLineEntry(name, sign, l)) {
        delete l;
        Utils::Log("Something wents wrong woth add point cephalometry AddLineClickedSlot");
        RefreshPage();
        return;
    }
    cephalometry->AppendLine(l);
    // Has to come before LinesAddMode, since the row's point names are read from the pickers.
    linesList->addItem(LineEntry(name, sign, firstPointPicker, lastPointPicker));
    LinesAddMode();
    RefreshPage();
}

void CephalometryWizard::SelectLineOnClick(int)
{
    addLineButton->setText(tr("Save line as new"));
    saveLineButton->show();
    const int row = linesList->currentRow();
    const CephalometryLine* l = cephalometry->GetLineByIndex(row);
    if (row < 0 || !l)
        return;
    lineNameEdit->setText(QString::fromStdWString(l->name));
    lineSignEdit->setText(QString::fromStdWString(l->sign));
    // References count from 0 and entry 0 is the placeholder, hence the 1 added; a cleared
    // reference of -1 selects the placeholder.
    firstPointPicker->setCurrentIndex(l->p1 + 1);
    lastPointPicker->setCurrentIndex(l->p2 + 1);
    lineColor->SetColor(l->colorR, l->colorG, l->colorB);
    perpendicularFirstBox->setChecked(l->pararel == 1);
    perpendicularSecondBox->setChecked(l->pararel == 2);
    parallelXBox->setChecked(l->pararel == 3);
    parallelYBox->setChecked(l->pararel == 4);
    hideLineBox->setChecked(!l->showIt);
    endFirstBox->setChecked(l->endFirst);
    endSecondBox->setChecked(l->endSecond);
}

void CephalometryWizard::SaveLineClickedSlot()
{
    const int row = linesList->currentRow();
    const QString name = CleanText(lineNameEdit->text());
    const QString sign = CleanText(lineSignEdit->text());
    if (!CheckLineEntry(row, name, sign))
        return;
    // Writes straight into the stored line, so its ID and place stay the same. With no line at the
    // row the lookup gives nothing to store into and this is logged.
    if (!StoreLineEntry(name, sign, cephalometry->GetLineByIndex(row))) {
        Utils::Log("Something wents wrong woth add point cephalometry SaveLineClickedSlot");
        RefreshPage();
        return;
    }
    // Uses the pickers as StoreLineEntry left them, so a line parallel to an axis shows the second
    // point that was actually stored.
    linesList->item(row)->setText(LineEntry(name, sign, firstPointPicker, lastPointPicker));
    LinesAddMode();
    RefreshPage();
}

// Cuts the line into the panel. Unlike the removal of a point, nothing refuses it when the line is
// in use: references to it are cleared and later lines move down by one.
void CephalometryWizard::RemoveLineClickedSlot()
{
    const int row = linesList->currentRow();
    if (row < 0 || !cephalometry->GetLineByIndex(row))
        return;
    CephalometryLine* l = cephalometry->RemoveLine(row);
    RemapLines(RemovalMap(cephalometry->lines.size(), row));
    RenumberIds();
    DropListRow(linesList, row);
    lineNameEdit->setText(QString::fromStdWString(l->name));
    lineSignEdit->setText(QString::fromStdWString(l->sign));
    // No remapping is needed, because the line refers to points and removing a line does not
    // renumber those.
    firstPointPicker->setCurrentIndex(l->p1 + 1);
    lastPointPicker->setCurrentIndex(l->p2 + 1);
    lineColor->SetColor(l->colorR, l->colorG, l->colorB);
    // RemoveLine handed the object over, so it is released here, after the last value was read
    // from it.
    delete l;
    lineNameEdit->setFocus();
    saveLineButton->hide();
    addLineButton->setText(tr("Add line"));
    RefreshPage();
}

void CephalometryWizard::PararelToFirstChangedSlot(int)
{
    // The two perpendicular options exclude each other. Clearing the other box may run its slot,
    // which finds that box unchecked and does nothing, so the two slots cannot call each other
    // endlessly.
    if (perpendicularFirstBox->isChecked())
        perpendicularSecondBox->setChecked(false);
}

void CephalometryWizard::PararelToSecondChangedSlot(int)
{
    // Mirrors the slot above; both boxes can still be unchecked together, which gives a plain
    // line.
    if (perpendicularSecondBox->isChecked())
        perpendicularFirstBox->setChecked(false);
}

} // namespace Components
} // namespace Mivo
