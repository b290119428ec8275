// The analysis panel's symmetry page, PAR index page with its pop-ups, and its reaction to
// being shown or hidden.
#include "components/tabwidgets/analisystabwidget.h"

#include "applicationsettings/applicationsettings.h"
#include "components/dialogs/tipdialog.h"
#include "components/measurements/parindexbuccalocclusionwidget.h"
#include "components/measurements/parindexcenterlinewidget.h"
#include "components/measurements/parindexoverbitewidget.h"
#include "components/measurements/parindexoverjetwidget.h"
#include "components/measurements/parindexsegmentsumwidget.h"
#include "components/widgets/labelwidget.h"
#include "contours/segmentationscene.h"
#include "geometry/geometry.h"
#include "geometry/scenepanels.h"
#include "history/historyset.h"
#include "measurements/measurementscenepart.h"
#include "measurements/parindexanalyse.h"
#include "measurements/symetry.h"
#include "measurements/symetryanalyse.h"
#include "studies/study.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>

#include <algorithm>
#include <memory>
#include <new>

namespace Mivo {
namespace Components {

namespace M = Measurements;

namespace {

// A negative score means that there is none yet, and it shows as a dash. Zero is a real score and
// shows as "0".
QString AnalisysTabWidgetParNumberOrDash(int value)
{
    return value < 0 ? QStringLiteral("-") : QStringLiteral("%1").arg(value);
}

// The caller passes the new item straight to setItem, by which the table takes ownership of it.
// The background is copied into the item, so a pointer to a local colour is enough; nullptr keeps
// the table's own background.
QTableWidgetItem* AnalisysTabWidgetParCell(const QString& text, const QColor* background)
{
    auto* item = new QTableWidgetItem(text);
    if (background)
        item->setBackground(*background);
    item->setForeground(QColor(255, 255, 255, 255));
    return item;
}

// Only red, green and blue are taken from the setting; the alpha is fixed at 255, so the cells are
// opaque whatever the setting holds.
QColor SettingsColour(int index)
{
    const auto colour = ApplicationSettings::ApplicationSettings::Instance().GetColor(index);
    return QColor(colour.ColorRedByte(), colour.ColorGreenByte(), colour.ColorBlueByte(), 255);
}

} // namespace

// ---------------------------------------------------------------- visibility

void AnalisysTabWidget::visibilityChangedSlot(bool value)
{
    visible = value;
    Geometry::Geometry* scene = Scene();
    if (study) {
        // All geometries of the study are told, not just the active one, so that a scene activated
        // later already has the right state. A superimposition is left out here and gets no tip
        // further down.
        if (!study->superimposition)
            for (int i = 0; i < study->GetGeometryCount(); ++i)
                if (Geometry::Geometry* each = study->GetGeometry(i))
                    each->Panels().ShowAnalysisTab(value);
        if (!value)
            tip->hide();
    }
    if (value && scene && dynamic_cast<M::SymetryAnalyse*>(Measurements::PartOf(scene).GetCurrentAnalyse())) {
        // Showing the panel is no step of the user's: the switch goes into a set of its own
        // that is dropped.
        std::unique_ptr<History::HistorySet> scratch(new (std::nothrow) History::HistorySet());
        // If the allocation fails, the switch is skipped and not made without a set. The set dies
        // at the end of this block, so the pointer must not be kept beyond the call.
        if (scratch)
            Measurements::PartOf(scene).SetSymetryMode(scratch.get(), false);
    }
    if (dockChanging || !study || study->superimposition || !scene)
        return;
    if (!value) {
        tip->hide();
        return;
    }
    // With 99999 as the current code this is false even in tool mode 15, so the tip still appears.
    // With a real code the user is already measuring and needs no tip.
    const bool picking =
        scene->GetToolMode() == 15 && scene->GetParameters().currentToothMeasurement != 99999;
    if (picking)
        return;
    const QString text = tr("To start analysing please select tooth on a analysis tab.");
    if (tipAnchor && ApplicationSettings::ApplicationSettings::Instance().showTips) {
        tip->SetChecked(true);
        tip->SetText(text);
        tip->MoveNextTo(tipAnchor);
        tip->show();
    }
}

// ---------------------------------------------------------------- symmetry

void AnalisysTabWidget::UpdateSymetryPage()
{
    if (!study) {
        symetryGridTable->setRowCount(0);
        symetrySpatialTable->setRowCount(0);
        return;
    }
    Geometry::Geometry* scene = Scene();
    if (!scene || !dynamic_cast<M::SymetryAnalyse*>(Measurements::PartOf(scene).GetCurrentAnalyse()))
        return;
    resultsArea->hide();
    M::Symetry* record = Measurements::PartOf(scene).GetSymetry();
    if (!record)
        return;

    // Setting the controls below can emit the signals behind the symmetry slots, which would write
    // back into the record being read. The current row is the most delicate: rebuilding the table
    // may move it, and the record's row is read only at the end, so it must not be overwritten
    // before.
    updating = true;
    if (record->IsMaxilla())
        symetryMaxilla->setChecked(true);
    else
        symetryMandible->setChecked(true);
    symetryShowAll->setChecked(record->IsShowAll());
    symetryTabs->setCurrentWidget(record->IsAlongGrid() ? symetryGridTable : symetrySpatialTable);

    std::vector<Math::Point> first;
    std::vector<Math::Point> second;
    record->GetPointPairs(first, second);
    const bool maxilla = symetryMaxilla->isChecked();
    // Each jaw has its own pair of colours: settings 9 and 10 for the maxilla, 11 and 12 for the
    // mandible. The first colour marks the first point of a pair, the second its partner.
    const QColor firstColour = SettingsColour(maxilla ? 9 : 11);
    const QColor secondColour = SettingsColour(maxilla ? 10 : 12);

    const bool grid = record->IsAlongGrid();
    QTableWidget* table = grid ? symetryGridTable : symetrySpatialTable;
    // Columns 0 and 1 hold the differences, then come the coordinates of the first point and those
    // of the second. Along the grid these are columns 2 to 3 and 4 to 5; in the spatial table,
    // with z, they are 2 to 4 and 5 to 7.
    const int coordinates = grid ? 2 : 3;
    // The longer list sets the number of rows, so an unpaired point is still listed. With five
    // first points and four second ones, the last row has empty differences and only the first
    // point's coordinates.
    const size_t rows = std::max(first.size(), second.size());
    table->clearContents();
    table->setRowCount(int(rows));
    const auto number = [](float value) { return QString::number(double(value), 'f', 1); };
    for (size_t row = 0; row < rows; ++row) {
        const int r = int(row);
        table->setRowHeight(r, 24);
        const bool hasFirst = row < first.size();
        const bool hasSecond = row < second.size();
        if (hasFirst && hasSecond) {
            // The difference is first minus second with its sign, for x and y only, also in the
            // spatial table. It is taken before rounding, so it can differ by 0.1 from the
            // displayed coordinates.
            table->setItem(r, 0, AnalisysTabWidgetParCell(number(first[row].x - second[row].x), nullptr));
            table->setItem(r, 1, AnalisysTabWidgetParCell(number(first[row].y - second[row].y), nullptr));
        } else {
            // A point without its partner has no difference.
            table->setItem(r, 0, AnalisysTabWidgetParCell(QString(), nullptr));
            table->setItem(r, 1, AnalisysTabWidgetParCell(QString(), nullptr));
        }
        if (hasFirst) {
            const float values[3] = {first[row].x, first[row].y, first[row].z};
            for (int c = 0; c < coordinates; ++c)
                table->setItem(r, 2 + c, AnalisysTabWidgetParCell(number(values[c]), &firstColour));
        }
        // The zeros only keep the array from reading past the second list; a missing partner is
        // shown as empty cells in its colour, never as 0.0.
        for (int c = 0; c < coordinates; ++c) {
            const float values[3] = {hasSecond ? second[row].x : 0.0f, hasSecond ? second[row].y : 0.0f,
                                     hasSecond ? second[row].z : 0.0f};
            table->setItem(r, 2 + coordinates + c,
                           AnalisysTabWidgetParCell(hasSecond ? number(values[c]) : QString(), &secondColour));
        }
    }
    // Can only be done once the rows exist, and must stay before the flag is cleared, as it
    // reports a changed cell.
    table->setCurrentCell(record->GetCurrentRow(), 0);
    updating = false;
}

// The state is read from the button and not from the argument, so the slot can serve both jaw
// buttons. During a refresh it does nothing, like the other slots that write to the symmetry
// record from a control.
void AnalisysTabWidget::SymetryMaxillaMandibleClickedSlot(bool)
{
    Geometry::Geometry* scene = Scene();
    if (updating || !scene || !Measurements::PartOf(scene).GetSymetry())
        return;
    Measurements::PartOf(scene).GetSymetry()->SetMaxilla(symetryMaxilla->isChecked());
}

void AnalisysTabWidget::SymetryTabCurrentChangedSlot(int)
{
    Geometry::Geometry* scene = Scene();
    if (updating || !scene || !Measurements::PartOf(scene).GetSymetry())
        return;
    Measurements::PartOf(scene).GetSymetry()->SetAlongGrid(symetryTabs->currentWidget() == symetryGridTable);
}

void AnalisysTabWidget::SymetryShowAllStateChangedSlot(int)
{
    Geometry::Geometry* scene = Scene();
    if (updating || !scene || !Measurements::PartOf(scene).GetSymetry())
        return;
    Measurements::PartOf(scene).GetSymetry()->SetShowAll(symetryShowAll->isChecked());
}

void AnalisysTabWidget::SymetryTableCurrentCellChangedSlot(int row, int, int, int)
{
    Geometry::Geometry* scene = Scene();
    if (updating || !scene || !Measurements::PartOf(scene).GetSymetry())
        return;
    Measurements::PartOf(scene).GetSymetry()->SetCurrentRow(row);
}

void AnalisysTabWidget::SymetryAxisFromGridClickedSlot()
{
    Geometry::Geometry* scene = Scene();
    if (scene && Measurements::PartOf(scene).GetSymetry())
        Measurements::PartOf(scene).GetSymetry()->AxisFromGrid();
}

void AnalisysTabWidget::SymetryNewAxisClickedSlot()
{
    Geometry::Geometry* scene = Scene();
    if (scene && Measurements::PartOf(scene).GetSymetry())
        Measurements::PartOf(scene).GetSymetry()->NewAxis();
}

// ---------------------------------------------------------------- PAR index

M::PARIndexAnalyse* AnalisysTabWidget::CurrentPARIndex() const
{
    Geometry::Geometry* scene = Scene();
    return scene ? dynamic_cast<M::PARIndexAnalyse*>(Measurements::PartOf(scene).GetCurrentAnalyse())
                 : nullptr;
}

void AnalisysTabWidget::UpdatePARIndexPage()
{
    Geometry::Geometry* scene = Scene();
    if (!scene)
        return;
    // Open pop-ups get the scene before the analysis is tested, so they follow a change of the
    // active scene even when the PAR index is not the current analysis there.
    if (overjetWidget->isVisible())
        overjetWidget->SetGeometry(scene);
    if (overbiteWidget->isVisible())
        overbiteWidget->SetGeometry(scene);
    M::PARIndexAnalyse* par = CurrentPARIndex();
    if (!par)
        return;
    resultsArea->show();
    par->Calculate();
    // Places 0 to 5 hold the segment scores and 6 to 10 the component scores, in the order of the
    // labels. Label 11 is the total.
    int values[11];
    for (int s = 0; s < 6; ++s)
        values[s] = par->GetSegmentScore(s);
    for (int c = 0; c < 5; ++c)
        values[6 + c] = par->GetComponentScore(c);
    int total = 0;
    for (int n = 0; n < 11; ++n) {
        parLabels[n]->SetText(AnalisysTabWidgetParNumberOrDash(values[n]));
        // A missing score is -1 and must not lower the total: scores of 2, -1 and 3 add up to 5,
        // and with no score at all the total reads 0.
        if (values[n] >= 0)
            total += values[n];
    }
    parLabels[11]->SetText(QStringLiteral("%1").arg(total));
}

void AnalisysTabWidget::HidePARPopups()
{
    for (QWidget* popup : std::initializer_list<QWidget*>{segmentSumWidget, buccalOcclusionWidget,
                                                          overjetWidget, overbiteWidget, centerlineWidget})
        popup->hide();
}

// Fills the shared list with the contacts of one segment. The caller must have checked that the
// PAR index is current, since the pointer is used untested. The sum is the analysis's own segment
// score, not an addition of the rows shown.
void AnalisysTabWidget::ShowSegmentSums(const std::vector<std::pair<const char*, int>>& rows, int segment)
{
    M::PARIndexAnalyse* par = CurrentPARIndex();
    segmentSumWidget->Clear();
    for (const auto& row : rows)
        segmentSumWidget->AddRow(tr(row.first), AnalisysTabWidgetParNumberOrDash(par->GetContactScoreOf(row.second)));
    segmentSumWidget->AddRow(tr("Sum"), AnalisysTabWidgetParNumberOrDash(par->GetSegmentScore(segment)));
}

// Opens the pop-up for label n: 1 to 6 the segment sums, 7 and 11 the buccal occlusion of the two
// sides, 8 overjet, 9 overbite, and the rest the centerline. It is placed, filled from the stored
// scores and only then shown.
void AnalisysTabWidget::PARIndexClicked(int n)
{
    Geometry::Geometry* scene = Scene();
    M::PARIndexAnalyse* par = CurrentPARIndex();
    if (!study || !scene || !par)
        return;
    QWidget* popup = nullptr;
    if (n <= 6)
        popup = segmentSumWidget;
    else if (n == 7 || n == 11)
        popup = buccalOcclusionWidget;
    else if (n == 8)
        popup = overjetWidget;
    else if (n == 9)
        popup = overbiteWidget;
    else
        popup = centerlineWidget;
    if (parAnchor) {
        popup->adjustSize();
        // With an anchor at 0 that is 400 wide and a pop-up of 250, x is 400 - 250 - 20 = 130. At
        // an anchor width of 200 the result would be -70 and is raised to 0.
        const QRect anchor = parAnchor->geometry();
        // Right-aligned on the page, but never beyond its left edge when the panel is
        // narrower than the pop-up (the dock at a small screen).
        popup->move(std::max(0, anchor.x() + anchor.width() - popup->width() - 20), anchor.y() + 50);
    }
    HidePARPopups();
    Contours::SetOrientation(*scene, n);
    analysisSelector->setFocus();

    switch (n) {
    // The numbers are contact codes: 54 to 64 for the upper jaw and 65 to 75 for the lower,
    // without gaps. The texts are only marked here for translation and are translated in
    // ShowSegmentSums.
    case 1:
        ShowSegmentSums({{QT_TR_NOOP("Segment (15-16)"), 54},
                         {QT_TR_NOOP("Segment (14-15)"), 55},
                         {QT_TR_NOOP("Segment (13-14)"), 56}},
                        M::PARIndexAnalyse::kUpperRight);
        break;
    case 2:
        ShowSegmentSums({{QT_TR_NOOP("Segment (12-13)"), 57},
                         {QT_TR_NOOP("Segment (11-12)"), 58},
                         {QT_TR_NOOP("Segment (21-11)"), 59},
                         {QT_TR_NOOP("Segment (21-22)"), 60},
                         {QT_TR_NOOP("Segment (22-23)"), 61}},
                        M::PARIndexAnalyse::kUpperAnterior);
        break;
    case 3:
        ShowSegmentSums({{QT_TR_NOOP("Segment (23-24)"), 62},
                         {QT_TR_NOOP("Segment (24-25)"), 63},
                         {QT_TR_NOOP("Segment (25-26)"), 64}},
                        M::PARIndexAnalyse::kUpperLeft);
        break;
    case 4:
        ShowSegmentSums({{QT_TR_NOOP("Segment (43-44)"), 73},
                         {QT_TR_NOOP("Segment (44-45)"), 74},
                         {QT_TR_NOOP("Segment (45-46)"), 75}},
                        M::PARIndexAnalyse::kLowerRight);
        break;
    case 5:
        ShowSegmentSums({{QT_TR_NOOP("Segment (32-33)"), 68},
                         {QT_TR_NOOP("Segment (31-32)"), 69},
                         {QT_TR_NOOP("Segment (41-31)"), 70},
                         {QT_TR_NOOP("Segment (41-42)"), 71},
                         {QT_TR_NOOP("Segment (42-43)"), 72}},
                        M::PARIndexAnalyse::kLowerAnterior);
        break;
    case 6:
        ShowSegmentSums({{QT_TR_NOOP("Segment (35-36)"), 65},
                         {QT_TR_NOOP("Segment (34-35)"), 66},
                         {QT_TR_NOOP("Segment (33-34)"), 67}},
                        M::PARIndexAnalyse::kLowerLeft);
        break;
    case 7:
    case 11: {
        // Both sides share one pop-up, so the side is remembered for the apply slot. The three
        // scores of a side lie next to each other: antero-posterior, vertical, transverse.
        buccalFirstSide = n == 7;
        const int first = buccalFirstSide ? M::PARIndexAnalyse::kRightBuccalAnteroPosterior
                                          : M::PARIndexAnalyse::kLeftBuccalAnteroPosterior;
        buccalOcclusionWidget->SetAnteroPosterior(par->GetManualScore(first));
        buccalOcclusionWidget->SetVertical(par->GetManualScore(first + 1));
        buccalOcclusionWidget->SetTransverse(par->GetManualScore(first + 2));
        break;
    }
    case 8:
        // Stored as measured choice, crossbite class, measured score.
        overjetWidget->SetMeasuredChoice(par->GetManualScore(M::PARIndexAnalyse::kOverjetConfirmation));
        overjetWidget->SetClass(par->GetManualScore(M::PARIndexAnalyse::kOverjetConfirmation + 1));
        overjetWidget->SetMeasuredScore(par->GetManualScore(M::PARIndexAnalyse::kOverjetConfirmation + 2));
        overjetWidget->SetGeometry(scene);
        break;
    case 9: {
        // Stored as choice, overbite class, measured score; a class alone is kept with a
        // choice that selects it.
        const int choice = par->GetManualScore(M::PARIndexAnalyse::kOverbiteSelector);
        overbiteWidget->SetChoiceAndClass(
            choice,
            choice == 0 || choice == 1 ? -1 : par->GetManualScore(M::PARIndexAnalyse::kOverbiteFirstScore));
        overbiteWidget->SetMeasuredScore(par->GetManualScore(M::PARIndexAnalyse::kOverbiteSecondScore));
        overbiteWidget->SetGeometry(scene);
        break;
    }
    default:
        centerlineWidget->SetValue(par->GetManualScore(M::PARIndexAnalyse::kCenterline));
        break;
    }
    popup->show();
    popup->raise();
}

void AnalisysTabWidget::PARIndex1ClickedSlot()
{
    PARIndexClicked(1);
}
void AnalisysTabWidget::PARIndex2ClickedSlot()
{
    PARIndexClicked(2);
}
void AnalisysTabWidget::PARIndex3ClickedSlot()
{
    PARIndexClicked(3);
}
void AnalisysTabWidget::PARIndex4ClickedSlot()
{
    PARIndexClicked(4);
}
void AnalisysTabWidget::PARIndex5ClickedSlot()
{
    PARIndexClicked(5);
}
void AnalisysTabWidget::PARIndex6ClickedSlot()
{
    PARIndexClicked(6);
}
void AnalisysTabWidget::PARIndex7ClickedSlot()
{
    PARIndexClicked(7);
}
void AnalisysTabWidget::PARIndex8ClickedSlot()
{
    PARIndexClicked(8);
}
void AnalisysTabWidget::PARIndex9ClickedSlot()
{
    PARIndexClicked(9);
}
void AnalisysTabWidget::PARIndex10ClickedSlot()
{
    PARIndexClicked(10);
}
void AnalisysTabWidget::PARIndex11ClickedSlot()
{
    PARIndexClicked(11);
}

// Writes the scores to the side whose label opened the pop-up last. The flag must therefore change
// only together with the pop-up's contents.
void AnalisysTabWidget::PARIndexBuccalOcclusionWidgetApplyChangesSlot()
{
    M::PARIndexAnalyse* par = CurrentPARIndex();
    if (!study || !par)
        return;
    const int ap = buccalOcclusionWidget->GetAnteroPosterior();
    const int vertical = buccalOcclusionWidget->GetVertical();
    const int transverse = buccalOcclusionWidget->GetTransverse();
    if (buccalFirstSide)
        par->SetRightBuccalOcclusion(ap, vertical, transverse);
    else
        par->SetLeftBuccalOcclusion(ap, vertical, transverse);
}

void AnalisysTabWidget::PARIndexCenterlineWidgetApplyChangesSlot()
{
    M::PARIndexAnalyse* par = CurrentPARIndex();
    if (!study || !par)
        return;
    par->SetCenterline(centerlineWidget->GetValue());
}

void AnalisysTabWidget::PARIndexOverjetWidgetApplyChangesSlot()
{
    M::PARIndexAnalyse* par = CurrentPARIndex();
    if (!study || !par)
        return;
    // The order is the one in which PARIndexClicked reads the three values back: choice, class,
    // measured score.
    par->SetOverjet(overjetWidget->GetMeasuredChoice(), overjetWidget->GetClass(),
                    overjetWidget->GetMeasuredScore());
}

void AnalisysTabWidget::PARIndexOverbiteWidgetApplyChangesSlot()
{
    M::PARIndexAnalyse* par = CurrentPARIndex();
    if (!study || !par)
        return;
    int choice = overbiteWidget->GetChoice();
    const int classValue = overbiteWidget->GetClass();
    // A class alone must still select the class, which an unset choice would not: any
    // choice other than 0 and 1 selects it.
    if (choice < 0 && classValue >= 0)
        choice = 2;
    // With no choice (-1) and class 3 this stores 2 and 3, and reopening the pop-up then shows
    // class 3 again. If both are -1 the choice stays unset.
    par->SetOverbite(choice, classValue, overbiteWidget->GetMeasuredScore());
}

} // namespace Components
} // namespace Mivo
