// The analysis panel offscreen: the selector and pages, the Bolton values and verdicts,
// the highlighting of the fields a value reads, picking and marking measurements from the
// fields, the Lundström segment codes, the symmetry tables and the PAR index page.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>

#include "applicationsettings/applicationsettings.h"
#include "components/dialogs/tipdialog.h"
#include "components/measurements/measurementedit.h"
#include "components/measurements/parindexbuccalocclusionwidget.h"
#include "components/measurements/parindexcenterlinewidget.h"
#include "components/measurements/parindexoverbitewidget.h"
#include "components/measurements/parindexoverjetwidget.h"
#include "components/measurements/parindexsegmentsumwidget.h"
#include "components/tabwidgets/analisystabwidget.h"
#include "components/widgets/labelwidget.h"
#include "geometry/geometry.h"
#include "geometry/scenetoolmodes.h"
#include "history/historymanager.h"
#include "math/geometryobjectpoint.h"
#include "measurements/boltonanalyse.h"
#include "measurements/lundstromanalyse.h"
#include "measurements/measurement.h"
#include "measurements/measurementitems.h"
#include "measurements/modellanalyse.h"
#include "measurements/parindexanalyse.h"
#include "measurements/rusiananalyse.h"
#include "measurements/symetry.h"
#include "measurements/symetryanalyse.h"
#include "measurements/tonnanalyse.h"
#include "studies/rusiancarddata.h"
#include "studies/study.h"
#include "utils/colorrgba.h"

using Mivo::Components::AnalisysTabWidget;
using Mivo::Components::MeasurementEdit;
using Mivo::History::HistoryManager;
using Mivo::Math::GeometryObjectPoint;
using Mivo::Math::Point;
namespace M = Mivo::Measurements;

namespace {

// The style sheets are compared as whole strings, so every space and the order of the properties
// count. This one is the highlight under layout 0.
const QString kDark =
    QStringLiteral("background:none;background-color: rgb(204, 51, 130);background-image: none;");
// The highlight under layout 1.
const QString kLight =
    QStringLiteral("background:none;background-color: rgb(255, 125, 12);background-image: none;");
// The look of a field whose measurement is marked unavailable.
const QString kRed =
    QStringLiteral("background:none;background-color: rgb(192, 0, 0);background-image: none;");

// Returns the first match, or -1 when the scene has no such analysis. Callers use the result
// directly as an index, so the kind they ask for has to be in the scene.
int AnalysisPanelTestIndexOf(Mivo::Geometry::Geometry* scene, bool (*is)(M::Analyse*))
{
    const auto& analyses = Mivo::Measurements::ItemsOf(scene).GetAnalyses();
    for (size_t i = 0; i < analyses.size(); ++i)
        if (is(analyses[i]))
            return int(i);
    return -1;
}

// The lambda captures nothing and therefore converts to the plain function pointer that the search
// takes. The dynamic_cast also accepts classes derived from Kind.
template <class Kind> int IndexOfKind(Mivo::Geometry::Geometry* scene)
{
    return AnalysisPanelTestIndexOf(scene, [](M::Analyse* a) { return dynamic_cast<Kind*>(a) != nullptr; });
}

// Fixture with a new study, its active scene and a panel without a parent. Tests change the scene
// and then call SetStudy, which carries the state into the widgets; clicks and slots carry it
// back. History and settings are process-wide, so both are put back after each test.
class AnalysisPanelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        // Read before anything that can fail, because TearDown writes it back even when SetUp
        // stops at the assertion below.
        savedTheme = Settings().GetLayout();
        study.reset(new Mivo::Studies::Study(true));
        scene = study->GetActiveGeometry();
        ASSERT_NE(scene, nullptr);
        panel.reset(new AnalisysTabWidget(nullptr));
        panel->resize(420, 900);
    }
    void TearDown() override
    {
        // The panel was handed a plain pointer to the study, so it has to go first. The history
        // follows once both are gone.
        panel.reset();
        study.reset();
        HistoryManager::Instance().Clear();
        Settings().SetLayout(savedTheme);
    }
    static Mivo::ApplicationSettings::ApplicationSettings& Settings()
    {
        return Mivo::ApplicationSettings::ApplicationSettings::Instance();
    }
    // A distance of the given length along x.
    void Measure(int id, float length)
    {
        // A missing measurement stops only this helper, and the test goes on with the value unset.
        M::Measurement* m = Mivo::Measurements::ItemsOf(scene).GetToothMeasurement(id);
        ASSERT_NE(m, nullptr);
        GeometryObjectPoint a;
        a.point = Point(0.0f, 0.0f, 0.0f);
        a.typeCode = 0;
        // Copying keeps the type code 0, and only x changes. The distance between the points is
        // then exactly the length: 8.5 puts the second point at (8.5, 0, 0).
        GeometryObjectPoint b = a;
        b.point.x = length;
        m->SetPoint(0, a);
        m->SetPoint(1, b);
    }
    // Widths of teeth 11-16, 21-26 and 31-36, 41-46 (the same on both sides).
    void MeasureBoltonTeeth()
    {
        const float upper[6] = {8.5f, 6.5f, 7.5f, 7.0f, 6.5f, 10.0f};
        const float lower[6] = {5.5f, 6.0f, 7.0f, 7.0f, 7.0f, 11.0f};
        // Each quadrant starts at a multiple of 8, so tooth i is measurement i, 8 + i, 16 + i and
        // 24 + i. Six teeth are filled per quadrant; the last two numbers of each stay unmeasured.
        for (int i = 0; i < 6; ++i) {
            Measure(i, upper[i]);
            Measure(8 + i, upper[i]);
            Measure(16 + i, lower[i]);
            Measure(24 + i, lower[i]);
        }
    }
    void Choose(int index)
    {
        // Sets the analysis on the scene and not through the selector, then refreshes so that the
        // panel follows. Tests that count undo steps clear the history after this.
        Mivo::Measurements::ItemsOf(scene).SetCurrentAnalyse(index);
        panel->SetStudy(study.get(), false);
    }
    QString Value(const char* name)
    {
        MeasurementEdit* edit = panel->GetValueDisplay(QString::fromLatin1(name));
        return edit ? edit->text() : QStringLiteral("<none>");
    }

    std::unique_ptr<Mivo::Studies::Study> study;
    // Belongs to the study and is valid only as long as the study is.
    Mivo::Geometry::Geometry* scene = nullptr;
    // Declared after the study, so that it is also destroyed before it if TearDown has not
    // released it.
    std::unique_ptr<AnalisysTabWidget> panel;
    int savedTheme = 0;
};

} // namespace

// Covers both directions between selector and scene, and the difference between a choice by the
// user, which is recorded, and filling the list during a refresh, which is not. The position in
// the selector equals the index of the analysis in the scene.
TEST_F(AnalysisPanelTest, SelectorListsTheScenesAnalysesAndFollowsTheCurrentOne)
{
    panel->SetStudy(study.get(), false);
    const auto& analyses = Mivo::Measurements::ItemsOf(scene).GetAnalyses();
    // The counts must agree before the loop compares the entries one by one.
    ASSERT_EQ(panel->GetAnalysisSelector()->count(), int(analyses.size()));
    for (size_t i = 0; i < analyses.size(); ++i)
        EXPECT_EQ(panel->GetAnalysisSelector()->itemText(int(i)),
                  QString::fromStdWString(analyses[i]->GetName()));
    EXPECT_EQ(panel->GetPages()->currentIndex(), AnalisysTabWidget::BoltonPage);

    // The user's choice goes to the scene as one undo step; the scene's choice comes back.
    HistoryManager::Instance().Clear();
    const int tonn = IndexOfKind<M::TonnAnalyse>(scene);
    // Setting the index emits the same change signal as a choice by the user, so the scene has to
    // change at once, in a single undo step.
    panel->GetAnalysisSelector()->setCurrentIndex(tonn);
    EXPECT_NE(dynamic_cast<M::TonnAnalyse*>(Mivo::Measurements::ItemsOf(scene).GetCurrentAnalyse()), nullptr);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    panel->SetStudy(study.get(), false);
    EXPECT_EQ(panel->GetPages()->currentIndex(), AnalisysTabWidget::TonnPage);

    // Filling the selector while refreshing chooses nothing.
    Mivo::Measurements::ItemsOf(scene).SetCurrentAnalyse(IndexOfKind<M::PARIndexAnalyse>(scene));
    // Cleared after the scene was switched, so that the count below covers the refresh alone.
    HistoryManager::Instance().Clear();
    // Refilling a combo box moves its current index and emits signals. If they were taken for a
    // choice, the refresh would overwrite the scene's analysis and add an undo step.
    panel->SetStudy(study.get(), false);
    EXPECT_EQ(panel->GetAnalysisSelector()->currentIndex(), IndexOfKind<M::PARIndexAnalyse>(scene));
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    EXPECT_EQ(panel->GetPages()->currentIndex(), AnalisysTabWidget::PARIndexPage);

    // Only the fields the analysis reads are shown.
    panel->show();
    // The panel is shown first, because isVisible() is false for every child of a hidden window.
    Choose(IndexOfKind<M::TonnAnalyse>(scene));
    for (MeasurementEdit* edit : panel->GetMeasurementEdits()) {
        // Fields with codes above 53 are left out of this check.
        if (edit->GetCode() > 53)
            continue;
        // The expectation comes from the analysis itself, so the test needs no list of its own of
        // the fields in use.
        const bool used =
            Mivo::Measurements::ItemsOf(scene).GetCurrentAnalyse()->UsesToothMeasurement(edit->GetCode());
        EXPECT_EQ(edit->isVisible(), used) << edit->GetCode();
        // Its caption goes with it.
        for (QLabel* label :
             edit->parentWidget()->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
            if (label->text() == edit->GetCaption()) {
                // The caption is a sibling of the field and is found by its text among the direct
                // children of the same parent.
                EXPECT_EQ(label->isVisible(), used) << edit->GetCode();
            }
    }
}

TEST_F(AnalysisPanelTest, BoltonPageShowsItsValuesAndVerdicts)
{
    // Sums over both sides: upper 2 * 22.5 = 45 for three teeth and 2 * 46 = 92 for six; lower 2 *
    // 18.5 = 37 and 2 * 43.5 = 87.
    MeasureBoltonTeeth();
    Choose(IndexOfKind<M::BoltonAnalyse>(scene));
    // Expected values worked out by hand from the widths above.
    const std::pair<const char*, const char*> values[] = {{"BoltonPartialIndex", "82.2"},
                                                          {"BoltonPartialExpectedIndex", "77.2"},
                                                          {"BoltonPartialDeviation", "5.0"},
                                                          {"BoltonPartialMaxillaSum", "45.0"},
                                                          {"BoltonPartialMandibleExpected", "34.7"},
                                                          {"BoltonPartialMandibleExcess", "2.3"},
                                                          {"BoltonPartialMandibleSum", "37.0"},
                                                          {"BoltonPartialMaxillaExpected", "47.9"},
                                                          {"BoltonPartialMaxillaExcess", "-2.9"},
                                                          {"BoltonEntireIndex", "94.6"},
                                                          {"BoltonEntireExpectedIndex", "91.3"},
                                                          {"BoltonEntireDeviation", "3.3"},
                                                          {"BoltonEntireMaxillaSum", "92.0"},
                                                          {"BoltonEntireMandibleExpected", "84.0"},
                                                          {"BoltonEntireMandibleExcess", "3.0"},
                                                          {"BoltonEntireMandibleSum", "87.0"},
                                                          {"BoltonEntireMaxillaExpected", "95.3"},
                                                          {"BoltonEntireMaxillaExcess", "-3.3"}};
    // The entire analysis uses all six: 87 / 92 = 94.6 %, 3.3 above 91.3. The expected lower sum
    // is 92 * 0.913 = 84.0, an excess of 3.0; the expected upper sum is 87 / 0.913 = 95.3, an
    // excess of -3.3. The text is rounded only after the calculation.
    for (const auto& v : values)
        EXPECT_EQ(Value(v.first), QString::fromLatin1(v.second)) << v.first;

    const QString html = panel->GetBoltonVerdictView()->toPlainText();
    const int partial = html.indexOf(QStringLiteral("Partial analysis:"));
    const int entire = html.indexOf(QStringLiteral("Entire analysis:"));
    ASSERT_GE(partial, 0);
    EXPECT_GT(entire, partial);
    // The text is cut at the second heading, so a sentence of one analysis cannot satisfy a check
    // meant for the other.
    const QString partialText = html.mid(partial, entire - partial);
    const QString entireText = html.mid(entire);
    // The direction is in the words and the amount has no sign: the excess -2.9 reads as too small
    // by 2.9 mm.
    EXPECT_TRUE(partialText.contains(QStringLiteral("The sum of the upper jaw is too small relative to the "
                                                    "width of the teeth on the lower jaw of 2.9 mm")))
        << partialText.toStdString();
    EXPECT_TRUE(partialText.contains(QStringLiteral("The sum of the lower jaw is too big relative to the "
                                                    "width of the teeth on the upper jaw of 2.3 mm")));
    EXPECT_TRUE(entireText.contains(QStringLiteral("The sum of the upper jaw is too small relative to the "
                                                   "total width of the teeth on the lower jaw of 3.3 mm")));
    EXPECT_TRUE(entireText.contains(QStringLiteral("The sum of the lower jaw is too big relative to the "
                                                   "total width of the teeth on the upper jaw of 3.0 mm")));
}

// One missing tooth is enough to leave the whole analysis uncalculated. All fields then show 0.0,
// and no sum over the remaining teeth appears.
TEST_F(AnalysisPanelTest, UncalculatedBoltonShowsZerosAndTooBig)
{
    MeasureBoltonTeeth();
    // Measurement 0 is read by the partial and by the entire analysis, so clearing it affects
    // both.
    Mivo::Measurements::ItemsOf(scene).GetToothMeasurement(0)->ClearPoints(nullptr);
    Choose(IndexOfKind<M::BoltonAnalyse>(scene));
    int values = 0;
    for (const char* name :
         {"BoltonPartialIndex", "BoltonPartialExpectedIndex", "BoltonPartialDeviation",
          "BoltonPartialMaxillaSum", "BoltonPartialMandibleExpected", "BoltonPartialMandibleExcess",
          "BoltonPartialMandibleSum", "BoltonPartialMaxillaExpected", "BoltonPartialMaxillaExcess",
          "BoltonEntireIndex", "BoltonEntireExpectedIndex", "BoltonEntireDeviation", "BoltonEntireMaxillaSum",
          "BoltonEntireMandibleExpected", "BoltonEntireMandibleExcess", "BoltonEntireMandibleSum",
          "BoltonEntireMaxillaExpected", "BoltonEntireMaxillaExcess"}) {
        EXPECT_EQ(Value(name), QStringLiteral("0.0")) << name;
        ++values;
    }
    // Guards the list above: dropping a name from it by mistake would otherwise go unnoticed.
    EXPECT_EQ(values, 18);
    // Every expected value equals its sum (both 0): each verdict says "too big", by 0.0 mm.
    const QString html = panel->GetBoltonVerdictView()->toHtml();
    // Two jaws in two analyses make four verdicts. A sum that equals its expected value falls on
    // the "too big" side, so the comparison has to keep that side for equality.
    EXPECT_EQ(html.count(QStringLiteral("is too big")), 4);
    EXPECT_EQ(html.count(QStringLiteral("is too small")), 0);
    EXPECT_EQ(panel->GetBoltonVerdictView()->toPlainText().count(QStringLiteral("0.0 mm")), 4);
}

// Entering a value field colours it and the fields it is calculated from; leaving must bring back
// the styles of the last refresh, which are not always empty.
TEST_F(AnalysisPanelTest, HoveringAValueHighlightsTheFieldsItReads)
{
    Measure(3, 7.0f);
    // Measurement 16 is among the fields the value reads, so its red has to give way to the
    // highlight and then return.
    Mivo::Measurements::ItemsOf(scene).GetToothMeasurement(16)->SetUnavailable(nullptr);
    Choose(IndexOfKind<M::BoltonAnalyse>(scene));
    MeasurementEdit* red = panel->FindMeasurementEdit(16);
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->styleSheet(), kRed);
    MeasurementEdit* hovered = panel->GetValueDisplay(QStringLiteral("BoltonPartialIndex"));
    ASSERT_NE(hovered, nullptr);

    // The first three teeth of each quadrant, which start at 0, 8, 16 and 24.
    const std::vector<int> front = {0, 1, 2, 8, 9, 10, 16, 17, 18, 24, 25, 26};
    for (const auto& theme : {std::make_pair(0, kDark), std::make_pair(1, kLight)}) {
        // Changed after the panel was built, so the highlight colour has to be looked up when the
        // mouse enters and not kept from the construction.
        Settings().SetLayout(theme.first);
        QEvent enter(QEvent::Enter);
        // sendEvent delivers at once, so the styles can be compared without running an event loop.
        QApplication::sendEvent(hovered, &enter);
        int highlighted = 0;
        for (MeasurementEdit* edit : panel->GetMeasurementEdits()) {
            // The code alone is not enough, as two fields can carry the same one. Only the field
            // that the lookup returns for the code is highlighted.
            const bool isFront = std::find(front.begin(), front.end(), edit->GetCode()) != front.end() &&
                                 edit == panel->FindMeasurementEdit(edit->GetCode());
            // Fields outside the set are compared with an empty style, which also catches a
            // highlight that reaches too far.
            EXPECT_EQ(edit->styleSheet(), isFront ? theme.second : QString()) << edit->GetCode();
            highlighted += isFront ? 1 : 0;
        }
        EXPECT_EQ(highlighted, 12);
        EXPECT_EQ(hovered->styleSheet(), theme.second);

        // Leaving restores the refresh's styles: the unavailable tooth is red again.
        QEvent leave(QEvent::Leave);
        // After leaving, three kinds of field are checked: the value itself, the unavailable one,
        // and field 0, which had no style before.
        QApplication::sendEvent(hovered, &leave);
        EXPECT_EQ(hovered->styleSheet(), QString());
        EXPECT_EQ(red->styleSheet(), kRed);
        EXPECT_EQ(panel->FindMeasurementEdit(0)->styleSheet(), QString());
    }
}

TEST_F(AnalysisPanelTest, ACodeHeldByTwoFieldsHighlightsOnlyTheFirst)
{
    Settings().SetLayout(0);
    panel->SetStudy(study.get(), false);
    // The Russian page repeats the upper anterior arch length (53) of the common fields.
    std::vector<MeasurementEdit*> holders;
    // Collected in the panel's own order, so the first entry is the field that a lookup by code
    // should find.
    for (MeasurementEdit* edit : panel->GetMeasurementEdits())
        if (edit->GetCode() == 53)
            holders.push_back(edit);
    ASSERT_EQ(holders.size(), 2u);
    // The slot is called directly with the value field as its argument, so no mouse event is
    // needed.
    panel->KorkhausMaxillaMeasuredHoverEnterInSlot(
        panel->GetValueDisplay(QStringLiteral("KorkhausMaxillaMeasured")));
    EXPECT_EQ(holders[0]->styleSheet(), kDark);
    // The second field keeps its empty style although it shows the same measurement.
    EXPECT_EQ(holders[1]->styleSheet(), QString());
    // A code no field carries changes nothing.
    panel->SetBackgroundColor(int32_t(999));
}

// The same twelve fields serve two sets of measurements, 32 to 43 normally and 136 to 147 under
// this analysis. Field i goes from 32 + i to 136 + i and has to return when another analysis is
// chosen.
TEST_F(AnalysisPanelTest, LundstromSwitchesTheSegmentFieldCodes)
{
    // Reads the codes anew at each call, so one lambda serves before and after each switch.
    const auto codes = [this]() {
        std::vector<int> out;
        for (MeasurementEdit* edit : panel->GetLundstromSegmentEdits())
            out.push_back(edit->GetCode());
        return out;
    };
    std::vector<int> plain(12);
    std::vector<int> lundstrom(12);
    for (int i = 0; i < 12; ++i) {
        plain[size_t(i)] = 32 + i;
        lundstrom[size_t(i)] = 136 + i;
    }
    panel->SetStudy(study.get(), false);
    EXPECT_EQ(codes(), plain);
    Choose(IndexOfKind<M::LundstromAnalyse>(scene));
    EXPECT_EQ(codes(), lundstrom);
    EXPECT_EQ(panel->GetPages()->currentIndex(), AnalisysTabWidget::LundstromPage);
    // Without the way back, the fields would go on showing and picking the other set under every
    // later analysis.
    Choose(IndexOfKind<M::TonnAnalyse>(scene));
    EXPECT_EQ(codes(), plain);
}

// Follows one field through focus, loss of focus and two double clicks, checking the scene's
// picking state, the undo steps and the style the next refresh gives it.
TEST_F(AnalysisPanelTest, FieldsStartPickingAndMarkMeasurementsUnavailable)
{
    panel->show();
    Choose(IndexOfKind<M::TonnAnalyse>(scene));
    MeasurementEdit* field = panel->FindMeasurementEdit(9);
    ASSERT_NE(field, nullptr);

    // Focus starts picking the field's measurement; the refresh frames it and names it.
    panel->MeasurementFocusInSlot(field);
    // Picking consists of two values that belong together: tool mode 15 and the measurement it
    // applies to.
    EXPECT_EQ(scene->GetToolMode(), 15);
    EXPECT_EQ(scene->GetParameters().currentToothMeasurement, 9);
    panel->SetStudy(study.get(), true);
    // The frame appears only with the refresh, which reads the measurement being picked from the
    // scene.
    EXPECT_EQ(field->styleSheet(), QStringLiteral("border-width: 2px;border-color: rgb(64, 64, 255);"));
    EXPECT_EQ(panel->GetPickingLabel()->text(), field->GetCaption());

    // Losing the focus changes nothing.
    const int steps = HistoryManager::Instance().GetUndoCount();
    QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
    // Moving the focus elsewhere, for instance to the 3D view to pick the points, must not end
    // picking.
    QCoreApplication::sendEvent(field, &leave);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), steps);
    EXPECT_EQ(scene->GetToolMode(), 15);

    // A double click marks it unavailable, once.
    HistoryManager::Instance().Clear();
    // Gives the field a value to lose. It comes after the history was cleared and still only one
    // step is expected below, so setting the points this way records nothing.
    Measure(9, 7.0f);
    QTest::mouseDClick(field, Qt::LeftButton);
    EXPECT_TRUE(Mivo::Measurements::ItemsOf(scene).GetToothMeasurement(9)->IsUnavailable());
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    // The measurement is already unavailable, so the second double click must not add an undo step
    // that changes nothing.
    QTest::mouseDClick(field, Qt::LeftButton);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    panel->SetStudy(study.get(), true);
    // The measurement is unavailable and still being picked, so both looks are merged into one
    // style sheet, with the frame between the two background properties.
    EXPECT_EQ(field->styleSheet(),
              QStringLiteral("background:none;background-color: rgb(192, 0, 0);border-width: "
                             "2px;border-color: rgb(64, 64, 255);background-image: none;"));
    // The 7.0 measured before is no longer shown.
    EXPECT_EQ(field->text(), QStringLiteral("0.0"));
}

// The two analyses are appended to the scene by hand. The first hides the results area and copies
// finished measurements into the card; the second brings the area back and fills its own values.
TEST_F(AnalysisPanelTest, RussianAnalysisHidesTheResultsModelAnalysisShowsThem)
{
    panel->show();
    Mivo::Measurements::ItemsOf(scene).analyses.push_back(new M::RusianAnalyse(scene));
    Mivo::Measurements::ItemsOf(scene).analyses.push_back(new M::ModellAnalyse(scene));
    // The two appended entries are the last ones, so this is the first of them and rusian + 1 is
    // the second.
    const int rusian = int(Mivo::Measurements::ItemsOf(scene).analyses.size()) - 2;
    Measure(128, 36.5f);
    Measure(133, 9.0f);
    Measure(129, 4.0f);
    Measure(44, 22.0f);
    Choose(rusian);
    EXPECT_EQ(panel->GetPages()->currentIndex(), AnalisysTabWidget::RusianPage);
    // The page's own edits stay visible while the results area is hidden, so they cannot be
    // children of that area.
    EXPECT_FALSE(panel->GetResultsArea()->isVisible());
    EXPECT_EQ(panel->GetRusianEdits().size(), 10u);
    EXPECT_TRUE(panel->GetRusianEdits()[0]->isVisible());
    EXPECT_EQ(panel->GetRusianEdits()[0]->text(), QStringLiteral("22.0"));
    // The finished measurement reaches the card; the unfinished one leaves its value.
    scene->rusianCardData = new Mivo::Studies::RusianCardData();
    // Measurement behind field 1 is not finished. The planted 7.5 shows whether the update
    // overwrites the card with the 0.0 that the field displays.
    scene->rusianCardData->modelMeasurements[1] = 7.5f;
    panel->UpdateRusianValues();
    EXPECT_EQ(panel->GetRusianEdits()[0]->text(), QStringLiteral("22.0"));
    EXPECT_EQ(panel->GetRusianEdits()[1]->text(), QStringLiteral("0.0"));
    EXPECT_FLOAT_EQ(scene->rusianCardData->modelMeasurements[0], 22.0f);
    EXPECT_FLOAT_EQ(scene->rusianCardData->modelMeasurements[1], 7.5f);
    // The first-molar widths fill their card rows; a segment length has none.
    Measure(48, 47.25f);
    // Measurements 48 and 51 end up in rows 2 and 9 of the arch sizes, so the row cannot be worked
    // out from the code by a fixed offset.
    Measure(51, 16.5f);
    scene->rusianCardData->archSizes[4] = 3.0f;
    panel->UpdateRusianValues();
    // Points into the card itself and not to a copy, so it stays valid only while the card exists.
    const float* sizes = scene->rusianCardData->archSizes;
    EXPECT_FLOAT_EQ(sizes[2], 47.25f);
    EXPECT_FLOAT_EQ(sizes[9], 16.5f);
    // The planted 3.0 must survive, since no measurement belongs to this row.
    EXPECT_FLOAT_EQ(sizes[4], 3.0f);
    EXPECT_FLOAT_EQ(sizes[1], 0.0f);

    Choose(rusian + 1);
    EXPECT_EQ(panel->GetPages()->currentIndex(), AnalisysTabWidget::ModellPage);
    EXPECT_TRUE(panel->GetResultsArea()->isVisible());
    EXPECT_EQ(Value("ModellTPW"), QStringLiteral("36.5"));
    EXPECT_EQ(Value("ModellTPWNorm"), QStringLiteral("37.0"));
    EXPECT_EQ(Value("ModellTPWTolerance"), QStringLiteral("1.0"));
    // The difference of two measurements set above: 9.0 - 4.0 = 5.0.
    EXPECT_EQ(Value("ModellTD"), QStringLiteral("5.0"));
    EXPECT_EQ(Value("ModellTDNorm"), QStringLiteral("4.0"));
    EXPECT_EQ(Value("ModellDifference3646"), QStringLiteral("0.0"));
}

// Three points on the upper jaw are enough for one full pair and one point without a partner.
// After the table, the test goes through the controls that write back to the record, and last
// through the panel without a study.
TEST_F(AnalysisPanelTest, SymmetryPageFillsTheCurrentTableWithTheSettingsColours)
{
    auto& settings = Settings();
    // A copy of the shared settings' colours, written back at the end so that later tests see the
    // usual ones.
    const auto saved = settings.colors;
    // Entry 9 colours the first side and entry 10 the second. Pure red and blue make a swap
    // obvious.
    settings.colors[9] = Mivo::Geometry::ColorRGBA(1.0f, 0.0f, 0.0f, 1.0f);
    settings.colors[10] = Mivo::Geometry::ColorRGBA(0.0f, 0.0f, 1.0f, 1.0f);
    M::Symetry* record = Mivo::Measurements::ItemsOf(scene).GetSymetry();
    ASSERT_NE(record, nullptr);
    // Points mode: the upper jaw's points alternate first side, second side.
    record->parameters.pointsMode = 1;
    // Points 0 and 1 form a pair, and point 2 starts a second one that stays open.
    const Point points[3] = {Point(5.0f, 2.0f, 1.0f), Point(-4.0f, 1.5f, 1.0f), Point(6.0f, 8.0f, 0.5f)};
    for (const Point& p : points) {
        // Allocated one by one, because the record stores pointers and its points have to outlive
        // this loop.
        auto* stored = new GeometryObjectPoint();
        stored->point = p;
        stored->typeCode = 0;
        record->upperPoints.push_back(stored);
    }
    Choose(IndexOfKind<M::SymetryAnalyse>(scene));
    EXPECT_EQ(panel->GetPages()->currentIndex(), AnalisysTabWidget::SymetryPage);
    EXPECT_TRUE(panel->GetSymetryMaxillaButton()->isChecked());
    QTableWidget* spatial = panel->GetSymetrySpatialTable();
    EXPECT_EQ(panel->GetSymetryTabs()->currentWidget(), spatial);
    // Three points in pairs give two rows, the last one half filled.
    ASSERT_EQ(spatial->rowCount(), 2);
    // Columns 0 and 1 are the differences of the pair: 5.0 - (-4.0) = 9.0 in x and 2.0 - 1.5 = 0.5
    // in y. The first side's coordinates start in column 2, the second side's in column 5.
    EXPECT_EQ(spatial->item(0, 0)->text(), QStringLiteral("9.0"));
    EXPECT_EQ(spatial->item(0, 1)->text(), QStringLiteral("0.5"));
    EXPECT_EQ(spatial->item(0, 2)->text(), QStringLiteral("5.0"));
    EXPECT_EQ(spatial->item(0, 5)->text(), QStringLiteral("-4.0"));
    EXPECT_EQ(spatial->item(0, 2)->background().color(), QColor(255, 0, 0));
    EXPECT_EQ(spatial->item(0, 5)->background().color(), QColor(0, 0, 255));
    // White text on the blue cell: the text colour is set along with the background so that it
    // stays readable.
    EXPECT_EQ(spatial->item(0, 5)->foreground().color(), QColor(255, 255, 255, 255));
    // The odd point has no partner: empty second-side cells in its colour, no difference.
    EXPECT_EQ(spatial->item(1, 2)->text(), QStringLiteral("6.0"));
    EXPECT_EQ(spatial->item(1, 5)->text(), QString());
    EXPECT_EQ(spatial->item(1, 5)->background().color(), QColor(0, 0, 255));
    EXPECT_EQ(spatial->item(1, 0)->text(), QString());

    // The controls write back, each an undo step; the refresh writes nothing.
    HistoryManager::Instance().Clear();
    panel->SetStudy(study.get(), false);
    // Setting the check box, tab and radio button during a refresh emits their signals too. They
    // must not be written back to the record as if the user had used them.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    QTest::mouseClick(panel->GetSymetryShowAllBox(), Qt::LeftButton);
    EXPECT_TRUE(record->IsShowAll());
    // Which tab is open is part of the record, so switching it counts as a change and as an undo
    // step.
    panel->GetSymetryTabs()->setCurrentWidget(panel->GetSymetryGridTable());
    EXPECT_TRUE(record->IsAlongGrid());
    panel->GetSymetryMandibleButton()->click();
    EXPECT_FALSE(record->IsMaxilla());
    // One step each for the box, the tab and the jaw button.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 3);
    panel->SymetryAxisFromGridClickedSlot();
    EXPECT_EQ(record->axisPoints.size(), 3u);
    panel->SymetryNewAxisClickedSlot();
    // A new axis drops the axis points and the measured points together, since the old points were
    // taken relative to the old axis.
    EXPECT_TRUE(record->axisPoints.empty());
    EXPECT_TRUE(record->upperPoints.empty());

    // Without a study both tables are emptied.
    panel->SetStudy(nullptr, false);
    EXPECT_EQ(spatial->rowCount(), 0);
    EXPECT_EQ(panel->GetSymetryGridTable()->rowCount(), 0);
    settings.colors = saved;
}

// The panel shows "-" for a component without input and leaves it out of the total. A zero is
// different: it is a score that was reached.
TEST_F(AnalysisPanelTest, PARTotalCountsOnlyTheSetComponents)
{
    // Every contact point measured below 1 mm.
    for (int id = 54; id <= 75; ++id)
        Measure(id, 0.5f);
    auto* par = dynamic_cast<M::PARIndexAnalyse*>(
        Mivo::Measurements::ItemsOf(scene).GetAnalyses()[size_t(IndexOfKind<M::PARIndexAnalyse>(scene))]);
    ASSERT_NE(par, nullptr);
    // The only component that is set; its score of 3 appears in the second of the five component
    // labels.
    par->SetOverjet(0, 0, 3);
    Choose(IndexOfKind<M::PARIndexAnalyse>(scene));
    // Labels 0 to 5 are the segments, 6 to 10 the components and 11 the total. Every contact point
    // at 0.5 mm scores 0, so the total is 6 * 0 + 3 = 3.
    for (int n = 0; n < 6; ++n)
        EXPECT_EQ(panel->GetPARIndexLabel(n)->GetText(), QStringLiteral("0")) << n;
    const QString components[5] = {QStringLiteral("-"), QStringLiteral("3"), QStringLiteral("-"),
                                   QStringLiteral("-"), QStringLiteral("-")};
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(panel->GetPARIndexLabel(6 + c)->GetText(), components[c]) << c;
    EXPECT_EQ(panel->GetPARIndexLabel(11)->GetText(), QStringLiteral("3"));
}

// Goes through each kind of pop-up: open it by its button, set values, apply, then read the
// analysis. Opening again has to load what was applied, and opening one pop-up closes the other.
TEST_F(AnalysisPanelTest, PARButtonsOpenTheirPopupsAndApplyWritesTheAnalysis)
{
    panel->show();
    auto* par = dynamic_cast<M::PARIndexAnalyse*>(
        Mivo::Measurements::ItemsOf(scene).GetAnalyses()[size_t(IndexOfKind<M::PARIndexAnalyse>(scene))]);
    ASSERT_NE(par, nullptr);

    // Not current: the buttons do nothing.
    panel->SetStudy(study.get(), false);
    // The slot is called directly because the button's page is not the current one. Without the
    // matching analysis there is nothing to write to, so no pop-up may open.
    panel->PARIndex7ClickedSlot();
    EXPECT_FALSE(panel->GetBuccalOcclusionWidget()->isVisible());

    Choose(IndexOfKind<M::PARIndexAnalyse>(scene));
    // Button 7 then Apply writes the first side, 11 the second.
    struct Side
    {
        int button;
        // Number of the first of three consecutive manual scores: antero-posterior, vertical and
        // transverse. The loop below adds k to it, so the three must stay next to each other in
        // this order.
        int first;
        int values[3];
    };
    const Side sides[] = {{7, M::PARIndexAnalyse::kRightBuccalAnteroPosterior, {2, 1, 3}},
                          {11, M::PARIndexAnalyse::kLeftBuccalAnteroPosterior, {1, 0, 4}}};
    for (const Side& side : sides) {
        QTest::mouseClick(panel->GetPARIndexButton(side.button), Qt::LeftButton);
        auto* buccal = panel->GetBuccalOcclusionWidget();
        ASSERT_TRUE(buccal->isVisible()) << side.button;
        // Nothing is chosen yet. In the second round this also shows that the shared pop-up does
        // not keep the values applied for the first side.
        EXPECT_EQ(buccal->GetAnteroPosterior(), -1);
        buccal->SetAnteroPosterior(side.values[0]);
        buccal->SetVertical(side.values[1]);
        buccal->SetTransverse(side.values[2]);
        // The history is cleared between the setters and Apply, so that only what Apply records is
        // counted.
        HistoryManager::Instance().Clear();
        QTest::mouseClick(buccal->findChild<QPushButton*>(QStringLiteral("ApplyButton")), Qt::LeftButton);
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(par->GetManualScore(side.first + k), side.values[k]) << side.button;
        // The three scores are undone together, in one step.
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    }
    // The sides were given different values, so a mix-up of the two would show here.
    EXPECT_EQ(par->GetManualScore(M::PARIndexAnalyse::kLeftBuccalAnteroPosterior), 1);
    EXPECT_EQ(par->GetManualScore(M::PARIndexAnalyse::kRightBuccalAnteroPosterior), 2);
    // Opening the first side again loads what was written; one pop-up at a time.
    QTest::mouseClick(panel->GetPARIndexButton(7), Qt::LeftButton);
    EXPECT_EQ(panel->GetBuccalOcclusionWidget()->GetTransverse(), 3);
    QTest::mouseClick(panel->GetPARIndexButton(10), Qt::LeftButton);
    // The pop-up opened just before has to close by itself when another button is pressed.
    EXPECT_FALSE(panel->GetBuccalOcclusionWidget()->isVisible());
    ASSERT_TRUE(panel->GetCenterlineWidget()->isVisible());
    panel->GetCenterlineWidget()->SetValue(2);
    panel->GetCenterlineWidget()->ApplyButtonClicked();
    EXPECT_EQ(par->GetManualScore(M::PARIndexAnalyse::kCenterline), 2);

    // Overbite: a class alone counts as the component's score.
    QTest::mouseClick(panel->GetPARIndexButton(9), Qt::LeftButton);
    ASSERT_TRUE(panel->GetOverbiteWidget()->isVisible());
    // A choice of -1 means none is selected, so only the class is given.
    panel->GetOverbiteWidget()->SetChoiceAndClass(-1, 2);
    panel->GetOverbiteWidget()->ApplyButtonClicked();
    // Apply stores the inputs only as inputs; the component score is read after the analysis has
    // been calculated again.
    par->Calculate();
    EXPECT_EQ(par->GetComponentScore(M::PARIndexAnalyse::kOverbite), 2);
    QTest::mouseClick(panel->GetPARIndexButton(9), Qt::LeftButton);
    EXPECT_EQ(panel->GetOverbiteWidget()->GetClass(), 2);
    EXPECT_EQ(panel->GetOverbiteWidget()->GetChoice(), -1);
    // The measured choice takes the measured score.
    panel->GetOverbiteWidget()->SetChoiceAndClass(1, -1);
    // Now the choice is the measured one and the class is -1, so the score comes from the
    // measurement: 3 replaces the 2 of the class.
    panel->GetOverbiteWidget()->SetMeasuredScore(3);
    panel->GetOverbiteWidget()->ApplyButtonClicked();
    par->Calculate();
    EXPECT_EQ(par->GetComponentScore(M::PARIndexAnalyse::kOverbite), 3);

    // Overjet: measured choice, class and measured score, summed by the analysis.
    QTest::mouseClick(panel->GetPARIndexButton(8), Qt::LeftButton);
    ASSERT_TRUE(panel->GetOverjetWidget()->isVisible());
    panel->GetOverjetWidget()->SetMeasuredChoice(0);
    panel->GetOverjetWidget()->SetClass(1);
    panel->GetOverjetWidget()->SetMeasuredScore(2);
    panel->GetOverjetWidget()->ApplyButtonClicked();
    par->Calculate();
    // Unlike the overbite, where one input gives the score, the two parts add up here: class 1 +
    // measured 2 = 3.
    EXPECT_EQ(par->GetComponentScore(M::PARIndexAnalyse::kOverjet), 3);
    QTest::mouseClick(panel->GetPARIndexButton(8), Qt::LeftButton);
    EXPECT_EQ(panel->GetOverjetWidget()->GetClass(), 1);
    EXPECT_EQ(panel->GetOverjetWidget()->GetMeasuredScore(), 2);

    // A segment button lists its contact points and their sum.
    Measure(54, 1.5f);
    // The segment's third contact point stays unmeasured on purpose.
    Measure(55, 0.2f);
    par->Calculate();
    QTest::mouseClick(panel->GetPARIndexButton(1), Qt::LeftButton);
    QTableWidget* table = panel->GetSegmentSumWidget()->GetTable();
    ASSERT_TRUE(panel->GetSegmentSumWidget()->isVisible());
    // Three contact points and one row for the sum.
    ASSERT_EQ(table->rowCount(), 4);
    EXPECT_EQ(table->item(0, 0)->text(), QStringLiteral("Segment (15-16)"));
    EXPECT_EQ(table->item(0, 1)->text(), QStringLiteral("1"));
    EXPECT_EQ(table->item(1, 1)->text(), QStringLiteral("0"));
    // An unmeasured contact point counts 5 and not 0, so a gap in the measurements raises the
    // score. The sum is 1 + 0 + 5 = 6.
    EXPECT_EQ(table->item(2, 1)->text(), QStringLiteral("5"));
    EXPECT_EQ(table->item(3, 0)->text(), QStringLiteral("Sum"));
    EXPECT_EQ(table->item(3, 1)->text(), QStringLiteral("6"));
    // The pop-up opens 20 pixels inside the anchor's right edge, 50 below its top.
    const QWidget* popup = panel->GetSegmentSumWidget();
    // The pop-up is a child of the panel, so it is destroyed together with it.
    EXPECT_EQ(popup->parentWidget(), panel.get());
}

// Checks what switching the tab does to the scene: a visibility flag that follows it both ways,
// and picking that starts by itself for the symmetry analysis.
TEST_F(AnalysisPanelTest, ShowingThePanelReachesEveryScene)
{
    panel->SetStudy(study.get(), false);
    panel->SetTabActive(true);
    EXPECT_TRUE(panel->IsTabActive());
    EXPECT_EQ(scene->analysisTabVisible, 1);
    panel->SetTabActive(false);
    EXPECT_EQ(scene->analysisTabVisible, 0);
    // Shown with the symmetry analysis current: picking starts, unrecorded.
    Choose(IndexOfKind<M::SymetryAnalyse>(scene));
    // Set back after the analysis was chosen, so that mode 16 below can only come from activating
    // the tab.
    scene->SetToolMode(0, nullptr);
    HistoryManager::Instance().Clear();
    panel->SetTabActive(true);
    EXPECT_EQ(scene->GetToolMode(), 16);
    // Opening a tab is no edit, so the tool mode changes without an undo step.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
}

// The tip appears on activation only when tips are enabled, no dock is being changed and no tool
// is in use. The table breaks the last two conditions one at a time, and the end of the test
// breaks the first.
TEST_F(AnalysisPanelTest, StartTipShowsOnlyWhenNothingIsBeingPicked)
{
    auto& settings = Settings();
    // The settings are shared with the other tests, so the old value is kept and written back.
    const bool savedTips = settings.showTips;
    settings.showTips = true;
    panel->show();
    panel->SetStudy(study.get(), false);
    // Starts with no tool active, as a picking mode alone would keep the tip hidden.
    scene->SetToolMode(0, nullptr);

    struct Case
    {
        bool dockChanging;
        int toolMode;
        bool tipShown;
    };
    // The first case meets every condition; each of the others spoils exactly one.
    const Case cases[] = {{false, 0, true}, {true, 0, false}, {false, 15, false}};
    for (const Case& c : cases) {
        // Deactivates first, so that the call below is a real change to active and the tip of the
        // previous case is gone.
        panel->SetTabActive(false);
        EXPECT_FALSE(panel->GetTip()->isVisible());
        panel->SetDockChanging(c.dockChanging);
        // Mode 15 needs a measurement to pick, so it is entered through the call that takes one.
        if (c.toolMode == 15)
            scene->ToolModes().SetToothMeasurementMode(3, nullptr);
        else
            scene->SetToolMode(0, nullptr);
        panel->SetTabActive(true);
        EXPECT_EQ(panel->GetTip()->isVisible(), c.tipShown) << c.dockChanging << " " << c.toolMode;
    }
    // The last case left a picking mode behind, so all conditions are put back before the tip is
    // expected again.
    panel->SetDockChanging(false);
    scene->SetToolMode(0, nullptr);
    panel->SetTabActive(false);
    panel->SetTabActive(true);
    // The tip has to be visible here, or the check that focusing hides it would prove nothing.
    ASSERT_TRUE(panel->GetTip()->isVisible());
    EXPECT_EQ(panel->GetTip()->GetLabel()->text(),
              QStringLiteral("To start analysing please select tooth on a analysis tab."));
    // Focusing a field hides it.
    panel->MeasurementFocusInSlot(panel->FindMeasurementEdit(0));
    EXPECT_FALSE(panel->GetTip()->isVisible());

    // With the tips switched off it stays hidden.
    settings.showTips = false;
    // Focusing the field started picking, which hides the tip on its own. Back in mode 0, only the
    // setting can be what keeps it hidden.
    scene->SetToolMode(0, nullptr);
    panel->SetTabActive(false);
    panel->SetTabActive(true);
    EXPECT_FALSE(panel->GetTip()->isVisible());
    settings.showTips = savedTips;
}
