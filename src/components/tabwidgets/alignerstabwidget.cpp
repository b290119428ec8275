/*
 * Lets the user step through an aligner plan and choose the rows in which each jaw or the selected
 * tooth advances. Update() fills the jaw lists and sliders from the scene and then builds a table
 * of check boxes, where the n-th checked box of a column marks the row at which position n begins.
 * Moving the slider or clicking a row label leads to SetCurrentStep(), which highlights the row
 * and passes the step to the scene. Clicking boxes leads to ColumnClicked(), which waits until as
 * many boxes are checked as there are positions and then rewrites the step matrices. The building
 * flag keeps slider changes made by the code from starting a second pass.
 */
#include "components/tabwidgets/alignerstabwidget.h"

#include "arches/alignersdata.h"
#include "arches/alignersteps.h"
#include "arches/alignerstoothdistancesobject.h"
#include "arches/archscenepart.h"
#include "components/dialogs/progressdialog.h"
#include "components/tabwidgets/mylabel.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjecttypes.h"
#include "geometry/scenejobs.h"
#include "geometry/sceneplacement.h"
#include "opengl/openglfunctions.h"
#include "studies/study.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <map>

namespace Mivo {
namespace Components {

using Geometry::GeometryObject;
using Geometry::GeometryObjectTypes;

namespace {

// Tells ColumnClicked() whose boxes were completed: a jaw column rewrites the mapping and the
// whole jaw, the tooth column one tooth.
enum ColumnKind
{
    UpperColumnKind,
    LowerColumnKind,
    ToothColumnKind
};

// Walks the matrices in key order and drops those equal to the one kept last. Only neighbours are
// compared, so A, A, B, A gives A, B, A: a return to an earlier position counts as a new one.
std::vector<Math::Matrix> DistinctStepPositions(const GeometryObject* object)
{
    std::vector<Math::Matrix> positions;
    for (const auto& entry : object->GetParameters().stepMatrices)
        if (positions.empty() || !(entry.second == positions.back()))
            positions.push_back(entry.second);
    return positions;
}

// S cut after the first occurrence of its last value when that value repeats.
void CutRepeatedEnd(std::vector<int>& s)
{
    // For example 0, 1, 2, 2, 2 becomes 0, 1, 2, while 0, 0, 1 stays as it is. The values must not
    // decrease, or the erased tail could hold something other than repeats of the last one.
    if (s.size() < 2 || std::count(s.begin(), s.end(), s.back()) < 2)
        return;
    s.erase(std::find(s.begin(), s.end(), s.back()) + 1, s.end());
}

// The positions spread over the rows: the row with S[r] = k shows position k.
std::map<int32_t, Math::Matrix> SpreadPositions(const std::vector<Math::Matrix>& positions,
                                                const std::vector<int>& s)
{
    // Positions A, B, C with rows 0, 1, 1, 2 give the keys 0 to 3 the values A, B, B, C. Keys are
    // counted up in position order, so a key equals its row only while the row values start at 0
    // and do not decrease. A row value without a position gets no key.
    std::map<int32_t, Math::Matrix> steps;
    int32_t key = 0;
    for (size_t k = 0; k < positions.size(); ++k)
        for (const int value : s)
            if (value == int(k))
                steps[key++] = positions[k];
    return steps;
}

// One dialog is shared by all instances of the tab. QPointer turns null when the dialog is
// destroyed with its parent, which lets GetProgressDialog() notice and create another.
QPointer<ProgressDialog>& SharedProgressDialog()
{
    static QPointer<ProgressDialog> dialog;
    return dialog;
}

} // namespace

AlignersTabWidget::AlignersTabWidget(QWidget* parent) : TabVisibility(parent)
{
    setObjectName(QStringLiteral("AlignersTabWidget"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(LayoutMargins());
    column->setSpacing(LayoutSpacing());

    nameLabel = new QLabel(this);
    nameLabel->setObjectName(QStringLiteral("alignersNameLabel"));
    column->addWidget(nameLabel);

    // The steps of each jaw with the slider that shows where the jaw stands.
    auto* jaws = new QHBoxLayout();
    // The upper jaw comes first, so its box stands on the left; the two assignments at the end of
    // the loop sort the widgets into the right members.
    for (bool upper : {true, false}) {
        auto* box = new QGroupBox(upper ? tr("Upper jaw") : tr("Lower jaw"), this);
        auto* boxColumn = new QVBoxLayout(box);
        auto* list = new QListWidget(box);
        list->setObjectName(upper ? QStringLiteral("upperStepList") : QStringLiteral("lowerStepList"));
        list->setMaximumHeight(120);
        auto* slider = new QSlider(Qt::Horizontal, box);
        slider->setObjectName(upper ? QStringLiteral("upperStepSlider") : QStringLiteral("lowerStepSlider"));
        slider->setRange(0, 0);
        // It follows the table's row; the table is where a step is chosen.
        slider->setEnabled(false);
        boxColumn->addWidget(list);
        boxColumn->addWidget(slider);
        jaws->addWidget(box);
        (upper ? upperStepList : lowerStepList) = list;
        (upper ? upperStepSlider : lowerStepSlider) = slider;
    }
    column->addLayout(jaws);

    auto* stepRow = new QHBoxLayout();
    previousStepButton = new QPushButton(tr("<"), this);
    previousStepButton->setObjectName(QStringLiteral("previousAlignerStepButton"));
    previousStepButton->setToolTip(tr("Previous step"));
    nextStepButton = new QPushButton(tr(">"), this);
    nextStepButton->setObjectName(QStringLiteral("nextAlignerStepButton"));
    nextStepButton->setToolTip(tr("Next step"));
    stepSlider = new QSlider(Qt::Horizontal, this);
    stepSlider->setObjectName(QStringLiteral("alignerStepSlider"));
    stepSlider->setRange(0, 0);
    stepSlider->setEnabled(false);
    previousStepButton->setEnabled(false);
    nextStepButton->setEnabled(false);
    stepRow->addWidget(previousStepButton);
    stepRow->addWidget(stepSlider, 1);
    stepRow->addWidget(nextStepButton);
    column->addLayout(stepRow);
    // While the code itself sets the range or value, building is true and this handler stays
    // quiet; the code then calls SetCurrentStep() once on its own.
    connect(stepSlider, &QSlider::valueChanged, this, [this](int value) {
        if (!building)
            SetCurrentStep(value);
    });
    // The buttons only move the slider, so a step reaches the scene by the same path as a drag.
    // QSlider clamps the value at both ends of the range.
    connect(previousStepButton, &QPushButton::clicked, this,
            [this]() { stepSlider->setValue(stepSlider->value() - 1); });
    connect(nextStepButton, &QPushButton::clicked, this,
            [this]() { stepSlider->setValue(stepSlider->value() + 1); });

    // The step table: row label, then box and label of the upper jaw, the lower jaw and the
    // selected tooth.
    auto* header = new QGridLayout();
    const QString titles[4] = {tr("Step"), tr("Upper"), tr("Lower"), tr("Tooth")};
    // The row title takes grid column 0; the others start at columns 1, 3 and 5 and span two,
    // matching the box and label pairs that AddRow() places.
    for (int i = 0; i < 4; ++i)
        header->addWidget(new QLabel(titles[i], this), 0, i == 0 ? 0 : 2 * i - 1, 1, i == 0 ? 1 : 2,
                          Qt::AlignCenter);
    column->addLayout(header);
    scrollArea = new QScrollArea(this);
    scrollArea->setObjectName(QStringLiteral("alignerStepTableArea"));
    scrollArea->setWidgetResizable(true);
    tableContainer = new QWidget(scrollArea);
    tableContainer->setObjectName(QStringLiteral("alignerStepTable"));
    // The row shown: its row label filled, the column labels of the positions it shows bold.
    tableContainer->setStyleSheet(QStringLiteral(
        "QLabel#CurrentAlignerStepMiddle { background-color: #2f7fc1; color: white; border-radius: 3px; }"
        "QLabel#CurrentAlignerStepSide { font-weight: bold; color: #2f7fc1; }"));
    tableLayout = new QGridLayout(tableContainer);
    tableLayout->setAlignment(Qt::AlignTop);
    scrollArea->setWidget(tableContainer);
    column->addWidget(scrollArea, 1);

    auto* editRow = new QHBoxLayout();
    editJawStepsButton = new QPushButton(tr("Edit jaw steps"), this);
    editJawStepsButton->setObjectName(QStringLiteral("editJawStepsButton"));
    editJawStepsButton->setToolTip(tr("Choose the rows in which each jaw advances"));
    editToothStepsButton = new QPushButton(tr("Edit tooth steps"), this);
    editToothStepsButton->setObjectName(QStringLiteral("editToothStepsButton"));
    editToothStepsButton->setToolTip(tr("Choose the rows in which the selected tooth advances"));
    editJawStepsButton->setEnabled(false);
    editToothStepsButton->setEnabled(false);
    editRow->addWidget(editJawStepsButton);
    editRow->addWidget(editToothStepsButton);
    column->addLayout(editRow);
    // Both jaws are opened together because a mapping row pairs an upper position with a lower
    // one.
    connect(editJawStepsButton, &QPushButton::clicked, this, [this]() {
        EnableColumnForEditing(upperColumn);
        EnableColumnForEditing(lowerColumn);
    });
    connect(editToothStepsButton, &QPushButton::clicked, this, [this]() {
        if (SelectedTooth())
            EnableColumnForEditing(toothColumn);
    });

    calculateDistancesButton = new QPushButton(tr("Calculate distances"), this);
    calculateDistancesButton->setObjectName(QStringLiteral("calculateAlignerDistancesButton"));
    column->addWidget(calculateDistancesButton);
    connect(calculateDistancesButton, &QPushButton::clicked, this,
            &AlignersTabWidget::CalculateToothDistances);

    savePdfButton = new QPushButton(tr("Save PDF"), this);
    savePdfButton->setObjectName(QStringLiteral("saveAlignersPdfButton"));
    savePdfButton->setToolTip(tr("Save the aligner steps as a PDF diagram"));
    column->addWidget(savePdfButton);
    connect(savePdfButton, &QPushButton::clicked, this, &AlignersTabWidget::SavePDFStep);
}

void AlignersTabWidget::SetTabActive(bool value)
{
    // Stored before the scene is looked up, so the state is kept even when no study is loaded.
    active = value;
    Geometry::Geometry* scene = Scene();
    if (!scene)
        return;
    // The teeth stand at the table's row while the panel is shown.
    const uint8_t on = value && !rowLabels.isEmpty() ? 1 : 0;
    // An unchanged flag ends the call here and spares the views a redraw.
    if (scene->Placement().alignerStepsOn == on)
        return;
    scene->Placement().alignerStepsOn = on;
    // The slider may have moved while the panel was hidden, so its row is copied to the scene
    // before the views are told to redraw.
    if (on)
        scene->Placement().commonAlignerStep = stepSlider->value();
    scene->NotifyModelViewsChanged();
    scene->NotifyViewsChanged();
}

Geometry::Geometry* AlignersTabWidget::Scene() const
{
    return study ? study->GetActiveGeometry() : nullptr;
}

GeometryObject* AlignersTabWidget::SelectedTooth() const
{
    Geometry::Geometry* scene = Scene();
    GeometryObject* selected = scene ? scene->GetSelectedGeometryObject() : nullptr;
    // The type test admits teeth and attachments alike; the second test then removes the
    // attachments, so what is returned is a tooth or null.
    if (!selected || !GeometryObjectTypes::IsToothOrAttachment(selected->GetType()) ||
        selected->IsAttachment())
        return nullptr;
    return selected;
}

std::vector<int> AlignersTabWidget::GetStepChangeCounters(const GeometryObject* object)
{
    // Numbers each stored step by the changes seen so far: matrices A, A, B, B, C give 0, 0, 1, 1,
    // 2. The last counter plus one equals GetStepPositionCount(), since both compare neighbouring
    // matrices. A null object or one without steps gives an empty list.
    std::vector<int> counters;
    if (!object)
        return counters;
    const Math::Matrix* previous = nullptr;
    int changes = 0;
    for (const auto& entry : object->GetParameters().stepMatrices) {
        if (previous && !(entry.second == *previous))
            ++changes;
        counters.push_back(changes);
        previous = &entry.second;
    }
    return counters;
}

int AlignersTabWidget::GetStepPositionCount(const GeometryObject* object)
{
    return object ? int(DistinctStepPositions(object).size()) : 0;
}

ProgressDialog* AlignersTabWidget::GetProgressDialog()
{
    QPointer<ProgressDialog>& dialog = SharedProgressDialog();
    if (!dialog) {
        dialog = new ProgressDialog(this, Qt::CustomizeWindowHint | Qt::WindowStaysOnTopHint);
        dialog->setWindowModality(Qt::ApplicationModal);
        // Without a cancel button the user cannot stop the calculation; the dialog goes away when
        // the progress reaches its maximum or reset() is called.
        dialog->setCancelButton(nullptr);
        dialog->setAutoClose(true);
        dialog->setFixedSize(dialog->size());
        // A new QProgressDialog starts a timer that would show it by itself after a few seconds;
        // reset() stops that until a calculation needs the dialog.
        dialog->reset();
    }
    return dialog;
}

// ------------------------------------------------------------------ refill

void AlignersTabWidget::Update(Studies::Study* s)
{
    study = s;
    Geometry::Geometry* scene = Scene();
    // The per-step movements are not stored with the study: worked out once per load.
    if (scene) {
        // A tooth is worked out when it has at least two steps and its distances do not match them
        // in number, so later calls skip teeth that are already done.
        for (GeometryObject* tooth : Arches::GetAlignerTeeth(*scene, Arches::AlignersBothJaws))
            if (tooth->GetParameters().stepMatrices.size() > 1 &&
                tooth->stepDistances.size() != tooth->GetParameters().stepMatrices.size())
                scene->Jobs().CalculateStepMovements(tooth);
    }
    // The lists and jaw sliders come before the table: BuildStepTable() reads the list counts, and
    // SetCurrentStep(), which it reaches, reads the slider ranges.
    FillStepList(upperStepList, true);
    FillStepList(lowerStepList, false);
    SetUpStepSlider(upperStepSlider, true);
    SetUpStepSlider(lowerStepSlider, false);
    if (GeometryObject* selected = scene ? scene->GetSelectedGeometryObject() : nullptr)
        nameLabel->setText(QString::fromStdWString(selected->GetName()));
    BuildStepTable();
    // Must follow BuildStepTable(), which can enable the slider through FinishTable(). It is
    // enabled again below only if a step mapping exists or both jaws have positions.
    stepSlider->setEnabled(false);
    if (!scene)
        return;
    const bool bothStepped =
        !Arches::PartOf(scene).alignersData.upperPositions.empty() && !Arches::PartOf(scene).alignersData.lowerPositions.empty();
    editJawStepsButton->setEnabled(bothStepped);
    editToothStepsButton->setEnabled(bothStepped && SelectedTooth());
    if (Arches::PartOf(scene).alignersData.steps.empty() && !bothStepped)
        return;
    stepSlider->setEnabled(true);
}

void AlignersTabWidget::FillStepList(QListWidget* list, bool upper)
{
    Geometry::Geometry* scene = Scene();
    if (!scene)
        return;
    const auto& names = upper ? Arches::PartOf(scene).alignersData.upperPositions : Arches::PartOf(scene).alignersData.lowerPositions;
    if (list->count() == int(names.size()))
        return;
    // Repainting is held back while the list is refilled, so the items appear together.
    list->setUpdatesEnabled(false);
    list->clear();
    for (const auto& entry : names) {
        auto* item = new QListWidgetItem(QString::fromStdWString(entry.second), list);
        // The map key travels with the item, apart from the name the user sees.
        item->setData(Qt::UserRole, entry.first);
    }
    list->setUpdatesEnabled(true);
}

void AlignersTabWidget::SetUpStepSlider(QSlider* slider, bool upper)
{
    Geometry::Geometry* scene = Scene();
    if (!scene)
        return;
    const int n =
        int(upper ? Arches::PartOf(scene).alignersData.upperPositions.size() : Arches::PartOf(scene).alignersData.lowerPositions.size());
    // Five positions give the range 0 to 4. A slider that already has the right range is left
    // alone and keeps its value.
    if (n != 0 && n != slider->maximum() + 1) {
        slider->setRange(0, n - 1);
        slider->setValue(0);
        slider->repaint();
    }
}

// ------------------------------------------------------------------ the table

void AlignersTabWidget::Repolish(QWidget* widget)
{
    // Qt matches style sheet rules when a widget is polished, so a changed object name shows no
    // effect until the widget is polished again.
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

void AlignersTabWidget::Relabel(const Column& column)
{
    // Checked boxes are numbered from the top and the first one reads Start: checked, unchecked,
    // checked, checked gives Start, blank, 1, 2.
    int number = 0;
    for (const auto& pair : column) {
        if (pair.first->isChecked()) {
            pair.second->setText(number == 0 ? tr("Start") : QString::number(number));
            ++number;
        } else {
            pair.second->setText(QStringLiteral("  "));
        }
    }
}

void AlignersTabWidget::RelabelRows()
{
    // The text is also data: StepLabelClicked() reads the row number back from it. Row 0 holds a
    // blank, which does not parse, so a click on it does nothing.
    for (int r = 0; r < rowLabels.size(); ++r)
        rowLabels[r]->setText(r == 0 ? QStringLiteral(" ") : QString::number(r));
}

int AlignersTabWidget::CheckedCount(const Column& column)
{
    return int(std::count_if(column.begin(), column.end(),
                             [](const auto& pair) { return pair.first->isChecked(); }));
}

std::vector<int> AlignersTabWidget::CheckedIndices(const Column& column, bool cut)
{
    // Gives for each row the position in force there, as the number of checked boxes so far minus
    // one. Checked, unchecked, checked, unchecked gives 0, 0, 1, 1, or 0, 0, 1 with the cut. Row 0
    // must be checked, or the list would start at -1; AddRow() checks it and editing leaves it
    // locked.
    std::vector<int> s;
    int checked = 0;
    for (const auto& pair : column) {
        if (pair.first->isChecked())
            ++checked;
        s.push_back(checked - 1);
    }
    if (cut)
        CutRepeatedEnd(s);
    return s;
}

void AlignersTabWidget::RemoveRows()
{
    // Deleted later: a box being clicked may be what re-times and rebuilds the table.
    const auto discard = [this](QWidget* widget) {
        // Leaving the layout and hiding happen at once, so new rows can take the same grid cells
        // while the old widgets still wait for deletion.
        tableLayout->removeWidget(widget);
        widget->hide();
        widget->deleteLater();
    };
    for (Column* column : {&upperColumn, &lowerColumn, &toothColumn}) {
        for (const auto& pair : *column) {
            discard(pair.first);
            discard(pair.second);
        }
        column->clear();
    }
    for (MyLabel* label : rowLabels)
        discard(label);
    rowLabels.clear();
}

void AlignersTabWidget::AddRow(int row, bool upperChecked, bool lowerChecked, bool toothChecked)
{
    Column* columns[3] = {&upperColumn, &lowerColumn, &toothColumn};
    const bool checked[3] = {upperChecked, lowerChecked, toothChecked};
    void (AlignersTabWidget::*handlers[3])(bool) = {&AlignersTabWidget::UpperStepBoxClicked,
                                                    &AlignersTabWidget::LowerStepBoxClicked,
                                                    &AlignersTabWidget::ToothStepBoxClicked};
    QCheckBox* boxes[3];
    QLabel* labels[3];
    for (int i = 0; i < 3; ++i) {
        boxes[i] = new QCheckBox(tableContainer);
        boxes[i]->setEnabled(false);
        // Row 0 is the starting position and is checked whatever the caller passes; the numbering
        // in CheckedIndices() depends on it.
        boxes[i]->setChecked(row == 0 || checked[i]);
        labels[i] = new QLabel(tableContainer);
        labels[i]->setMinimumWidth(20);
        labels[i]->setAlignment(Qt::AlignCenter);
        // The clicked signal comes from the user's action and not from setChecked(), so filling
        // the table does not set off a re-timing.
        connect(boxes[i], &QCheckBox::clicked, this, handlers[i]);
        columns[i]->append(qMakePair(boxes[i], labels[i]));
    }
    auto* rowLabel = new MyLabel(row == 0 ? QStringLiteral(" ") : QString::number(row), tableContainer);
    rowLabel->setMinimumWidth(50);
    rowLabel->setAlignment(Qt::AlignCenter);
    rowLabel->setEnabled(true);
    connect(rowLabel, &MyLabel::clicked, this, &AlignersTabWidget::StepLabelClicked);
    rowLabels.append(rowLabel);
    tableLayout->addWidget(rowLabel, row, 0);
    for (int i = 0; i < 3; ++i) {
        tableLayout->addWidget(boxes[i], row, 1 + 2 * i);
        tableLayout->addWidget(labels[i], row, 2 + 2 * i);
    }
}

void AlignersTabWidget::FinishTable()
{
    for (const Column* column : {&upperColumn, &lowerColumn, &toothColumn})
        Relabel(*column);
    // Changing the range or the value can emit valueChanged. The flag holds that back, and
    // SetCurrentStep(0) then runs once on the finished table, even if the slider already stood at
    // 0.
    building = true;
    stepSlider->setEnabled(true);
    previousStepButton->setEnabled(false);
    nextStepButton->setEnabled(true);
    stepSlider->setRange(0, std::max(0, int(rowLabels.size()) - 1));
    stepSlider->setValue(0);
    building = false;
    SetCurrentStep(0);
    tableContainer->repaint();
}

void AlignersTabWidget::BuildStepTable()
{
    Geometry::Geometry* scene = Scene();
    if (!scene)
        return;
    GeometryObject* tooth = SelectedTooth();
    const std::vector<int> counters = GetStepChangeCounters(tooth);
    // The table needs both jaws: with either list empty the present rows stay as they are.
    if (upperStepList->count() == 0 || lowerStepList->count() == 0)
        return;
    // A table that exists and agrees with the selected tooth is kept, along with the current step.
    // Without a selected tooth its column is not compared.
    if (!upperColumn.isEmpty() && !lowerColumn.isEmpty() && (!tooth || IsToothColumnInSync(counters)))
        return;
    RemoveRows();
    const int rows =
        int(std::max(Arches::PartOf(scene).alignersData.upperPositions.size(), Arches::PartOf(scene).alignersData.lowerPositions.size()));
    for (int r = 0; r < rows; ++r) {
        // The tooth advances in a row whose counter differs from the one before: 0, 0, 1, 1, 2
        // checks rows 2 and 4, besides row 0.
        const bool toothMoves =
            r > 0 && int(counters.size()) > r && counters[size_t(r)] != counters[size_t(r) - 1];
        AddRow(r, Arches::PartOf(scene).IsUpperJawMovingInStep(r),
               Arches::PartOf(scene).IsLowerJawMovingInStep(r), toothMoves);
    }
    FinishTable();
}

// Unlike BuildStepTable(), this takes the jaw boxes from the stored mapping, and it writes a new
// mapping when the stored one does not have the needed number of rows.
void AlignersTabWidget::RebuildStepTableFromMapping()
{
    Geometry::Geometry* scene = Scene();
    if (!scene)
        return;
    GeometryObject* tooth = SelectedTooth();
    const std::vector<int> counters = GetStepChangeCounters(tooth);
    const int positionCount = GetStepPositionCount(tooth);
    const bool bothListed = upperStepList->count() > 0 && lowerStepList->count() > 0;
    editJawStepsButton->setEnabled(bothListed);
    editToothStepsButton->setEnabled(bothListed && tooth);
    const int upperCount = int(Arches::PartOf(scene).alignersData.upperPositions.size());
    const int lowerCount = int(Arches::PartOf(scene).alignersData.lowerPositions.size());
    if (!bothListed)
        return;
    if (!(upperColumn.size() + lowerColumn.size() < upperCount + lowerCount) &&
        (!tooth || IsToothColumnInSync(counters)))
        return;
    RemoveRows();
    // A reference into the scene's data: clearing it or adding to it below changes the stored
    // mapping itself.
    auto& mapping = Arches::PartOf(scene).alignersData.steps;
    // The table must be long enough for the selected tooth as well. If its counters outnumber the
    // mapping rows, the sizes differ and the mapping is built anew.
    const int rows = std::max(int(counters.size()),
                              mapping.empty() ? std::max(upperCount, lowerCount) : int(mapping.size()));
    const bool rebuild = rows != int(mapping.size());
    if (rebuild)
        mapping.clear();
    int upperChecked = 0;
    int lowerChecked = 0;
    for (int r = 0; r < rows; ++r) {
        const bool toothMoves =
            r > 0 && int(counters.size()) > r && counters[size_t(r)] != counters[size_t(r) - 1];
        if (!rebuild) {
            // A box is checked where the mapping moves on from the previous row: upper values 0,
            // 1, 1, 2 check rows 0, 1 and 3.
            const bool upperMoves = r > 0 && mapping[size_t(r)].first != mapping[size_t(r) - 1].first;
            const bool lowerMoves = r > 0 && mapping[size_t(r)].second != mapping[size_t(r) - 1].second;
            AddRow(r, upperMoves, lowerMoves, toothMoves);
            continue;
        }
        // By default every jaw advances one position per row until it has none left. With 3 upper
        // and 5 lower positions and no tooth selected, the mapping becomes 0-0, 1-1, 2-2, 2-3,
        // 2-4. Row 0 is checked, so the subtraction below cannot go under zero.
        AddRow(r, r < upperCount, r < lowerCount, r < positionCount);
        upperChecked += upperColumn.back().first->isChecked() ? 1 : 0;
        lowerChecked += lowerColumn.back().first->isChecked() ? 1 : 0;
        mapping.emplace_back(uint32_t(upperChecked - 1), uint32_t(lowerChecked - 1));
    }
    FinishTable();
}

bool AlignersTabWidget::IsToothColumnInSync(const std::vector<int>& counters) const
{
    // The cut form is compared because RetimeToothSteps() stores a tooth that way. Boxes checked
    // in rows 0, 1 and 3 of five give 0, 1, 1, 2, which matches a tooth with four stored steps.
    const std::vector<int> c = CheckedIndices(toothColumn, true);
    if (!counters.empty() && counters.back() < CheckedCount(toothColumn) - 1)
        return false;
    if (counters.size() != c.size())
        return false;
    return counters == c;
}

void AlignersTabWidget::SetCurrentStep(int row)
{
    Geometry::Geometry* scene = Scene();
    upperStepSlider->setValue(std::min(row, upperStepSlider->maximum()));
    lowerStepSlider->setValue(lowerStepSlider->maximum() != 0 ? row : 0);
    // Past its last stored step a tooth stays at its final position: with counters 0, 0, 1, 1, 2,
    // row 3 gives 1 and row 7 gives 2.
    int toothValue = 0;
    if (GeometryObject* selected = scene ? scene->GetSelectedGeometryObject() : nullptr) {
        const std::vector<int> counters = GetStepChangeCounters(selected);
        if (!counters.empty())
            toothValue = row < int(counters.size()) ? counters[size_t(row)] : counters.back();
    }

    const Column* columns[3] = {&upperColumn, &lowerColumn, &toothColumn};
    // Names are cleared on all labels first, so the highlight of the previous row does not remain
    // beside the new one.
    for (MyLabel* label : rowLabels) {
        label->setObjectName(QString());
        Repolish(label);
    }
    for (const Column* column : columns) {
        for (const auto& pair : *column) {
            pair.second->setObjectName(QString());
            Repolish(pair.second);
        }
    }
    // Row 0 gets no highlight: it is the start and its label is blank.
    if (row > 0 && row < rowLabels.size()) {
        scrollArea->ensureWidgetVisible(rowLabels[row], 50, 50);
        rowLabels[row]->setObjectName(QStringLiteral("CurrentAlignerStepMiddle"));
        Repolish(rowLabels[row]);
        const int values[3] = {upperStepSlider->value(), lowerStepSlider->value(), toothValue};
        for (int i = 0; i < 3; ++i) {
            if (columns[i]->size() < row + 1)
                continue;
            int ordinal = 0;
            // Looks for the checked box whose ordinal equals the value. If the tooth column is
            // checked in rows 0, 2 and 4, value 1 marks the label in row 2.
            for (const auto& pair : *columns[i]) {
                if (!pair.first->isChecked())
                    continue;
                if (ordinal == values[i]) {
                    pair.second->setObjectName(QStringLiteral("CurrentAlignerStepSide"));
                    Repolish(pair.second);
                    break;
                }
                ++ordinal;
            }
        }
    }

    if (stepSlider->maximum() == 0) {
        previousStepButton->setEnabled(false);
        nextStepButton->setEnabled(false);
    } else {
        // The buttons and the step stored in the scene come from the slider, not from the row
        // argument, so callers must set the slider before calling.
        previousStepButton->setEnabled(stepSlider->value() > 0);
        nextStepButton->setEnabled(stepSlider->value() < stepSlider->maximum());
    }

    if (!scene)
        return;
    scene->Placement().commonAlignerStep = stepSlider->value();
    // A hidden tab still records the step but does not switch the aligner display on.
    if (IsTabActive())
        scene->Placement().alignerStepsOn = 1;
    tableContainer->repaint();
    // Runs after the step is stored and before the views are notified, so that they redraw with
    // the movement already worked out.
    scene->Placement().CalculateSoftTissueMovement(true, true, nullptr, false);
    scene->NotifyModelViewsChanged();
    scene->NotifyViewsChanged();
}

void AlignersTabWidget::StepLabelClicked()
{
    auto* label = qobject_cast<QLabel*>(sender());
    if (!label)
        return;
    bool ok = false;
    const int row = label->text().toInt(&ok, 10);
    if (!ok)
        return;
    // The slider is moved silently and the step set directly, so the row is applied once, also
    // when the slider already stood there and would emit nothing.
    building = true;
    stepSlider->setValue(row);
    building = false;
    SetCurrentStep(row);
}

// ------------------------------------------------------------------ editing the rows

void AlignersTabWidget::EnableColumnForEditing(Column& column)
{
    // Starts at row 1: the starting row stays locked and checked.
    for (int r = 1; r < column.size(); ++r)
        column[r].first->setEnabled(true);
}

void AlignersTabWidget::ColumnClicked(Column& column, int count, int which)
{
    // Decides whether a choice of rows is complete. A jaw with 4 positions needs exactly 4 checked
    // boxes, row 0 included; with 3 the editing goes on, and with 4 the steps are re-timed.
    Relabel(column);
    const int checked = CheckedCount(column);
    if (checked < count) {
        // The user is still choosing rows.
        EnableColumnForEditing(column);
        // A half-made choice does not describe a full set of steps, so moving between rows is
        // blocked until the count is right.
        stepSlider->setEnabled(false);
        previousStepButton->setEnabled(false);
        nextStepButton->setEnabled(false);
        return;
    }
    if (checked != count)
        return;
    // With the count reached, the unchecked boxes are locked. To move an advance the user first
    // unchecks one box, which opens the column again.
    for (const auto& pair : column)
        if (!pair.first->isChecked())
            pair.first->setEnabled(false);
    if (which == ToothColumnKind) {
        RetimeToothSteps(SelectedTooth());
        return;
    }
    // The mapping has to be written first, because RetimeJawSteps() takes the new rows from it and
    // not from the boxes.
    UpdateStepMapping();
    RetimeJawSteps(which == UpperColumnKind);
}

void AlignersTabWidget::UpperStepBoxClicked(bool)
{
    Geometry::Geometry* scene = Scene();
    if (scene)
        ColumnClicked(upperColumn, int(Arches::PartOf(scene).alignersData.upperPositions.size()), UpperColumnKind);
}

void AlignersTabWidget::LowerStepBoxClicked(bool)
{
    Geometry::Geometry* scene = Scene();
    if (scene)
        ColumnClicked(lowerColumn, int(Arches::PartOf(scene).alignersData.lowerPositions.size()), LowerColumnKind);
}

void AlignersTabWidget::ToothStepBoxClicked(bool)
{
    Geometry::Geometry* scene = Scene();
    GeometryObject* selected = scene ? scene->GetSelectedGeometryObject() : nullptr;
    // The number of boxes needed is the number of distinct positions, so re-timing changes when
    // the tooth moves and not where to.
    if (selected)
        ColumnClicked(toothColumn, GetStepPositionCount(selected), ToothColumnKind);
}

void AlignersTabWidget::UpdateStepMapping()
{
    Geometry::Geometry* scene = Scene();
    // Both columns and the row labels must have the same length, since each row becomes one pair;
    // otherwise the stored mapping is left untouched.
    if (!scene || upperColumn.isEmpty() || lowerColumn.isEmpty() || rowLabels.isEmpty() ||
        upperColumn.size() != lowerColumn.size() || upperColumn.size() != rowLabels.size())
        return;
    auto& mapping = Arches::PartOf(scene).alignersData.steps;
    mapping.clear();
    Relabel(upperColumn);
    Relabel(lowerColumn);
    RelabelRows();
    // Not cut, because the mapping needs a pair for every row. Upper 0, 1, 1, 2 and lower 0, 0, 1,
    // 2 are stored as 0-0, 1-0, 1-1, 2-2.
    const std::vector<int> upper = CheckedIndices(upperColumn, false);
    const std::vector<int> lower = CheckedIndices(lowerColumn, false);
    for (size_t r = 0; r < upper.size(); ++r)
        mapping.emplace_back(uint32_t(upper[r]), uint32_t(lower[r]));
    building = true;
    stepSlider->setEnabled(true);
    previousStepButton->setEnabled(false);
    nextStepButton->setEnabled(true);
    stepSlider->setRange(0, int(rowLabels.size()) - 1);
    stepSlider->setValue(0);
    building = false;
    SetCurrentStep(0);
    repaint();
}

void AlignersTabWidget::RetimeJawSteps(bool upper)
{
    Geometry::Geometry* scene = Scene();
    if (!scene)
        return;
    std::vector<int> s;
    for (const auto& pair : Arches::PartOf(scene).alignersData.steps)
        s.push_back(int(upper ? pair.first : pair.second));
    // A jaw that has finished moving needs no further keys, so the rows after its last advance are
    // dropped.
    CutRepeatedEnd(s);
    if (s.empty())
        return;
    // Goes through all objects of the jaw, not just the selected tooth, so that they advance in
    // the same rows.
    for (GeometryObject* object : scene->GetGeometryObjects()) {
        if (!object)
            continue;
        const int code = object->GetType();
        if (upper ? !GeometryObjectTypes::IsUpperJawObject(code)
                  : !GeometryObjectTypes::IsLowerJawObject(code))
            continue;
        // Objects that already follow these rows keep their matrices.
        if (GetStepChangeCounters(object) == s)
            continue;
        // The distinct positions are copied out before the assignment replaces the map they came
        // from.
        object->GetParameters().stepMatrices = SpreadPositions(DistinctStepPositions(object), s);
    }
    // The re-timed steps are the study's data: they must be saved.
    Arches::UpdateAlignerStepMovements(*scene);
    scene->Modified();
    // The selected tooth may have been re-timed with its jaw, so its column is checked against the
    // new steps and the table rebuilt if they differ.
    RebuildStepTableFromMapping();
}

void AlignersTabWidget::RetimeToothSteps(GeometryObject* tooth)
{
    Geometry::Geometry* scene = Scene();
    if (!scene || !tooth)
        return;
    const std::vector<int> s = CheckedIndices(toothColumn, true);
    // Only this tooth changes; the jaw mapping stays as it was. The movements are worked out again
    // afterwards because they depend on the new steps.
    tooth->GetParameters().stepMatrices = SpreadPositions(DistinctStepPositions(tooth), s);
    scene->Jobs().CalculateStepMovements(tooth);
    scene->Modified();
    // ColumnClicked() switched the slider off while boxes were missing.
    stepSlider->setEnabled(true);
}

void AlignersTabWidget::Clear()
{
    // Emptying the lists also keeps BuildStepTable() from making rows until Update() has filled
    // them again.
    upperStepList->clear();
    lowerStepList->clear();
    RemoveRows();
    previousStepButton->setEnabled(false);
    nextStepButton->setEnabled(false);
}

// ------------------------------------------------------------------ distances

void AlignersTabWidget::CalculateToothDistances()
{
    Geometry::Geometry* scene = Scene();
    if (!scene)
        return;
    ProgressDialog* dialog = GetProgressDialog();
    dialog->setLabelText(tr("Calculating aligners distances"));
    dialog->show();
    dialog->setRange(0, 100);
    auto* worker = new AlignersToothDistancesObject(scene);
    connect(worker, &AlignersToothDistancesObject::setProgress, dialog,
            [dialog](qlonglong value) { dialog->setValue(int(value)); });
    connect(worker, &AlignersToothDistancesObject::setWindowTitle, dialog, &QProgressDialog::setLabelText);
    connect(worker, &AlignersToothDistancesObject::returnError, this, &AlignersTabWidget::ThreadError);
    // The worker has no parent, so either ending signal also schedules its deletion.
    connect(worker, &AlignersToothDistancesObject::returnError, worker, &QObject::deleteLater);
    connect(worker, &AlignersToothDistancesObject::finished, this, &AlignersTabWidget::ThreadFinished);
    connect(worker, &AlignersToothDistancesObject::finished, worker, &QObject::deleteLater);
    // The depths are drawn: the views' context must be the current one.
    if (OpenGL::OpenGLFunctions* gl = OpenGL::GetOpenGLFunctions())
        gl->MakeContextCurrent();
    const bool upper = !Arches::PartOf(scene).alignersData.upperPositions.empty();
    const bool lower = !Arches::PartOf(scene).alignersData.lowerPositions.empty();
    // The scope follows the jaws that have positions: both together, or the one present. With
    // none, no ending signal will come, so the dialog is reset and the worker released here.
    if (upper && lower) {
        worker->calculateAlignersDistances();
    } else if (upper) {
        worker->calculateOnePart(true);
    } else if (lower) {
        worker->calculateOnePart(false);
    } else {
        dialog->reset();
        worker->deleteLater();
    }
}

void AlignersTabWidget::ThreadError(QString text)
{
    // Closed before the message appears, because the dialog is application-modal and stays on top
    // of other windows.
    GetProgressDialog()->reset();
    QMessageBox::critical(this, tr("Error"), text, QMessageBox::Ok);
}

void AlignersTabWidget::ThreadFinished()
{
    // The study can have been replaced by null since the calculation was started.
    if (!study)
        return;
    study->NotifyActionsChanged();
    study->NotifyViewsChanged();
}

} // namespace Components
} // namespace Mivo
