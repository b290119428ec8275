// The analysis panel's refresh: the selector, the page of the current analysis, the values
// each page computes, the measurement fields and their styles, the Bolton verdicts, and
// the slots of the measurement fields.
#include "components/tabwidgets/analisystabwidget.h"

#include "components/dialogs/tipdialog.h"
#include "components/measurements/analysisreportdialog.h"
#include "components/measurements/measurementedit.h"
#include "geometry/geometry.h"
#include "geometry/scenetoolmodes.h"
#include "measurements/anterioanalyse.h"
#include "measurements/boltonanalyse.h"
#include "measurements/korkhausanalyse.h"
#include "measurements/lundstromanalyse.h"
#include "measurements/measurement.h"
#include "measurements/measurementitems.h"
#include "measurements/modellanalyse.h"
#include "measurements/parindexanalyse.h"
#include "measurements/pontanalyse.h"
#include "measurements/popovithanalyse.h"
#include "measurements/rusiananalyse.h"
#include "measurements/symetryanalyse.h"
#include "measurements/teethheightsanalyse.h"
#include "measurements/tonnanalyse.h"
#include "studies/rusiancarddata.h"
#include "studies/study.h"

#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QTextEdit>

#include <cmath>

namespace Mivo {
namespace Components {

namespace M = Measurements;

namespace {

// The number is written by the system locale, so 3.14159 with one decimal reads "3.1" or "3,1"
// depending on the decimal mark in use. The text is meant for display; code that needs the number
// takes it from the measurement or the analysis, not from the field.
QString AnalisysTabWidgetPagesFixed(float value, int decimals)
{
    return QLocale::system().toString(double(value), 'f', decimals);
}

// The scene's tooth measurement of a code when it has one. Showing a field does not make
// the measurement: a measurement made only to be shown would be saved with the study.
M::Measurement* ExistingToothMeasurement(Geometry::Geometry* scene, int32_t code)
{
    // The map is searched with find and not indexed, because indexing would insert an entry for a
    // missing code. Callers pass a scene they have already checked, and they must handle nullptr
    // as "not measured yet".
    auto found = Measurements::ItemsOf(scene).toothMeasurements.find(code);
    return found == Measurements::ItemsOf(scene).toothMeasurements.end() ? nullptr : found->second;
}

// Gives the current analysis as the wanted kind, or nullptr. No scene, no current analysis and an
// analysis of another kind all give the same nullptr, since dynamic_cast of a null pointer is null
// too, so the page updates need a single test.
template <class Kind> Kind* CurrentOf(Geometry::Geometry* scene)
{
    return scene ? dynamic_cast<Kind*>(Measurements::ItemsOf(scene).GetCurrentAnalyse()) : nullptr;
}

// Setting a style sheet on a widget replaces the one it had, so two states cannot be layered by
// two calls. For that reason the picked and unavailable state has a string of its own, holding
// both the red background and the blue border of the other two.
const QString kUnavailableStyle =
    QStringLiteral("background:none;background-color: rgb(192, 0, 0);background-image: none;");
const QString kPickingUnavailableStyle = QStringLiteral(
    "background:none;background-color: rgb(192, 0, 0);border-width: 2px;border-color: rgb(64, 64, "
    "255);background-image: none;");
const QString kPickingStyle = QStringLiteral("border-width: 2px;border-color: rgb(64, 64, 255);");

} // namespace

// Asked again by each method instead of being kept in a member, so a change of the study's active
// geometry is picked up at the next call. The result may be nullptr even with a study set.
Geometry::Geometry* AnalisysTabWidget::Scene() const
{
    return study ? study->GetActiveGeometry() : nullptr;
}

// Writes a computed value into the display field registered under that name. A name without a
// field is skipped silently, so a misspelt name shows up only as a field that never changes; the
// names used by the page updates must match the registered ones letter by letter, odd spellings
// included.
void AnalisysTabWidget::SetValue(const char* name, float value, int decimals)
{
    if (MeasurementEdit* edit = GetValueDisplay(QString::fromLatin1(name)))
        edit->setText(AnalisysTabWidgetPagesFixed(value, decimals));
}

// ---------------------------------------------------------------- refresh

void AnalisysTabWidget::SetStudy(Studies::Study* value, bool quick)
{
    study = value;
    Geometry::Geometry* scene = Scene();
    if (!quick) {
        // This analysis has no page update of its own in the list that follows, so its results
        // area is shown here.
        if (CurrentOf<M::TeethHeightsAnalyse>(scene))
            resultsArea->show();
        // Each of these returns before Calculate unless the current analysis is of its kind, so
        // calling them all is cheap. Three do some work even then: the Lundström update sets the
        // codes of its segment fields, the symmetry update empties its tables when there is no
        // study, and the PAR update hands the scene to its open pop-ups.
        UpdateTonnPage();
        UpdateAnterioPage();
        UpdateLundstromPage();
        UpdatePontPage();
        UpdatePopovichPage();
        UpdateKorkhausPage();
        UpdateBoltonPage();
        UpdateSymetryPage();
        UpdatePARIndexPage();
        UpdateModellPage();
    }
    // Without a scene or a current analysis the selector, the page and the fields stay as they
    // were. The new study is already stored by then, so later slots work with it.
    if (!scene || !Measurements::ItemsOf(scene).GetCurrentAnalyse())
        return;
    M::Analyse* current = Measurements::ItemsOf(scene).GetCurrentAnalyse();
    const std::vector<M::Analyse*>& analyses = Measurements::ItemsOf(scene).GetAnalyses();

    // Clearing, filling and setting a combo box emits index changes; adding the first item to an
    // empty one already makes row 0 current. AnalysisIndexChangedSlot ignores them while this flag
    // is set. Without it, refilling the selector would change the current analysis of the scene.
    updating = true;
    // The list is rebuilt only when its length differs from the number of analyses, so a refresh
    // normally leaves the items alone. With 12 analyses and 12 rows, for instance, nothing is
    // cleared.
    if (analysisSelector->count() != int(analyses.size())) {
        analysisSelector->clear();
        for (M::Analyse* analyse : analyses) {
            const QString name = QString::fromStdWString(analyse->GetName());
            if (analysisSelector->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
                analysisSelector->addItem(name);
        }
    }
    // The position in the analyses is used as the selector's row, and AnalysisIndexChangedSlot
    // hands the row back as the position. Both directions rely on row i naming analysis i, which
    // needs the analyses to have distinct names, because a name already listed is not added twice.
    for (size_t i = 0; i < analyses.size(); ++i)
        if (analyses[i] == current)
            analysisSelector->setCurrentIndex(int(i));

    // Stays -1 for a kind that the chain does not know; the page and the visibility of the areas
    // are then left alone. A new kind of analysis needs a branch here as well as its page
    // constant.
    int page = -1;
    if (dynamic_cast<M::TonnAnalyse*>(current))
        page = TonnPage;
    else if (dynamic_cast<M::BoltonAnalyse*>(current))
        page = BoltonPage;
    else if (dynamic_cast<M::AnterioAnalyse*>(current))
        page = AnterioPage;
    else if (dynamic_cast<M::LundstromAnalyse*>(current))
        page = LundstromPage;
    else if (dynamic_cast<M::PontAnalyse*>(current))
        page = PontPage;
    else if (dynamic_cast<M::PopovithAnalyse*>(current))
        page = PopovichPage;
    else if (dynamic_cast<M::TeethHeightsAnalyse*>(current))
        page = TeethHeightsPage;
    else if (dynamic_cast<M::KorkhausAnalyse*>(current))
        page = KorkhausPage;
    else if (dynamic_cast<M::SymetryAnalyse*>(current))
        page = SymetryPage;
    else if (dynamic_cast<M::PARIndexAnalyse*>(current))
        page = PARIndexPage;
    else if (dynamic_cast<M::RusianAnalyse*>(current))
        page = RusianPage;
    else if (dynamic_cast<M::ModellAnalyse*>(current))
        page = ModellPage;
    if (page >= 0) {
        // One page number drives both widgets, so the pages and the results area must hold their
        // pages in the same order as the page constants.
        pages->setCurrentIndex(page);
        resultsArea->setCurrentIndex(page);
        resultsArea->setVisible(page != RusianPage);
        // The Russian page holds its own fields for the card's measurements.
        commonFields->setVisible(page != RusianPage);
    }
    updating = false;

    // Comes last because it reads the code of each field, and UpdateLundstromPage may have just
    // changed the codes of the segment fields in a full refresh.
    UpdateFields();
}

// Goes through the measurement fields and shows those that the current analysis uses, with value
// and style. It calculates nothing, so a quick refresh can call it after each hover. Value
// displays such as the Bolton sums are filled by the page updates instead.
void AnalisysTabWidget::UpdateFields()
{
    Geometry::Geometry* scene = Scene();
    M::Analyse* current = scene ? Measurements::ItemsOf(scene).GetCurrentAnalyse() : nullptr;
    if (!current)
        return;
    for (MeasurementEdit* edit : measurementEdits) {
        const int32_t code = edit->GetCode();
        // The caption is used without a test, so each field in measurementEdits must have its
        // label registered in fieldCaptions.
        QLabel* caption = fieldCaptions[edit];
        // An unused field is only hidden and keeps its old text and style. That does no harm to
        // later display, because both are set again below when an analysis that uses the code
        // becomes current.
        if (!current->UsesToothMeasurement(code)) {
            edit->hide();
            caption->hide();
            continue;
        }
        edit->show();
        caption->show();
        // Both conditions are needed: the tool mode alone does not tell which field is being
        // picked, and the current code may be left over from an earlier picking when the mode is a
        // different one.
        const bool picking =
            scene->GetToolMode() == 15 && scene->GetParameters().currentToothMeasurement == code;
        // The measurement being picked is made now; the picking fills it anyway.
        M::Measurement* measurement = picking ? Measurements::ItemsOf(scene).GetToothMeasurement(code)
                                              : ExistingToothMeasurement(scene, code);
        // A code without a measurement reads as zero, so "0.0" can mean either not measured or
        // measured as zero.
        edit->setText(AnalisysTabWidgetPagesFixed(measurement ? measurement->GetValue() : 0.0f, 1));
        // Four cases: no measurement gives the plain style, picking gives the blue border with or
        // without red, unavailable gives red, and the rest are plain. Setting the empty style in
        // the plain cases matters, since it also removes a highlight left by hovering.
        if (!measurement) {
            edit->setStyleSheet(QString());
        } else if (picking) {
            // The measurement cannot be null here, as that case was handled first. The picking
            // label changes only in this branch, so it keeps the last caption when no field is
            // being picked.
            edit->setStyleSheet(measurement->IsUnavailable() ? kPickingUnavailableStyle : kPickingStyle);
            pickingLabel->setText(edit->GetCaption());
        } else if (measurement->IsUnavailable()) {
            edit->setStyleSheet(kUnavailableStyle);
        } else {
            edit->setStyleSheet(QString());
        }
    }
}

// ---------------------------------------------------------------- page updates

void AnalisysTabWidget::UpdateTonnPage()
{
    auto* tonn = CurrentOf<M::TonnAnalyse>(Scene());
    if (!tonn)
        return;
    resultsArea->show();
    tonn->Calculate();
    SetValue("TonnMeasuredIndex", tonn->GetMeasuredIndex());
    SetValue("TonnExpectedIndex", tonn->GetExpectedIndex());
    SetValue("TonnMaxillaMeasured", tonn->GetUpperIncisorsSum());
    SetValue("TonnMaxillaExpected", tonn->GetUpperExpected());
    // The deviation is measured minus expected, worked out here from the unrounded values. With
    // 31.24 measured and 30.16 expected the fields read 31.2, 30.2 and 1.1, because 1.08 is
    // rounded only at the end. A negative value means that the measured sum is below the expected
    // one.
    SetValue("TonnMaxillaDeviation", tonn->GetUpperIncisorsSum() - tonn->GetUpperExpected());
    SetValue("TonnMandibleMeasured", tonn->GetLowerIncisorsSum());
    SetValue("TonnMandibleExpected", tonn->GetLowerExpected());
    SetValue("TonnMandibleDeviation", tonn->GetLowerIncisorsSum() - tonn->GetLowerExpected());
}

void AnalisysTabWidget::UpdateAnterioPage()
{
    auto* a = CurrentOf<M::AnterioAnalyse>(Scene());
    if (!a)
        return;
    resultsArea->show();
    a->Calculate();
    SetValue("AnterioRatio", a->GetAnteriorRatio());
    SetValue("AnterioMaxillaSpacePC", a->GetMaxillaSpacePC());
    SetValue("AnterioMaxillaSpaceI", a->GetMaxillaSpaceI());
    SetValue("AnterioMaxillaSpaceCP", a->GetMaxillaSpaceCP());
    SetValue("AnterioMaxillaSpaceTotal", a->GetMaxillaSpaceTotal());
    SetValue("AnterioMaxillaLeewayPC", a->GetMaxillaLeewayPC());
    SetValue("AnterioMaxillaLeewayI", a->GetMaxillaLeewayI());
    SetValue("AnterioMaxillaLeewayCP", a->GetMaxillaLeewayCP());
    SetValue("AnterioMaxillaLeewayTotal", a->GetMaxillaLeewayTotal());
    SetValue("AnterioMaxillaBuildUpStripping", a->GetMaxillaBuildUpStripping());
    SetValue("AnterioMandibleSpacePC", a->GetMandibleSpacePC());
    SetValue("AnterioMandibleSpaceI", a->GetMandibleSpaceI());
    SetValue("AnterioMandibleSpaceCP", a->GetMandibleSpaceCP());
    SetValue("AnterioMandibleSpaceTotal", a->GetMandibleSpaceTotal());
    SetValue("AnterioMandibleLeewayPC", a->GetMandibleLeewayPC());
    SetValue("AnterioMandibleLeewayI", a->GetMandibleLeewayI());
    SetValue("AnterioMandibleLeewayCP", a->GetMandibleLeewayCP());
    SetValue("AnterioMandibleLeewayTotal", a->GetMandibleLeewayTotal());
    SetValue("AnterioMandibleBuildUpStripping", a->GetMandibleBuildUpStripping());
    SetValue("AnterioMaxillaWidthPC", a->GetMaxillaTeethWidthPC());
    SetValue("AnterioMaxillaWidthI", a->GetMaxillaTeethWidthI());
    SetValue("AnterioMaxillaWidthCP", a->GetMaxillaTeethWidthCP());
    // Single precision, added in this order, as the analysis sums its own widths.
    float upper = a->GetMaxillaTeethWidthPC();
    upper += a->GetMaxillaTeethWidthI();
    upper += a->GetMaxillaTeethWidthCP();
    // The total is rounded after adding, so it may differ from the sum of the parts as displayed:
    // three widths of 7.04 read 7.0 each, but their total of 21.12 reads 21.1.
    SetValue("AnterioMaxillaWidthTotal", upper);
    SetValue("AnterioMandibleWidthPC", a->GetMandibleTeethWidthPC());
    SetValue("AnterioMandibleWidthI", a->GetMandibleTeethWidthI());
    SetValue("AnterioMandibleWidthCP", a->GetMandibleTeethWidthCP());
    // The lower jaw is summed in the same order as the upper one, PC, I, CP, since float addition
    // can give a different last digit in another order.
    float lower = a->GetMandibleTeethWidthPC();
    lower += a->GetMandibleTeethWidthI();
    lower += a->GetMandibleTeethWidthCP();
    SetValue("AnterioMandibleWidthTotal", lower);
}

// Does two jobs: it sets which measurements the segment fields stand for, in every full refresh,
// and fills the results only when this analysis is current.
void AnalisysTabWidget::UpdateLundstromPage()
{
    auto* l = CurrentOf<M::LundstromAnalyse>(Scene());
    // The segment fields read the Lundström segments only while that analysis is current.
    const int32_t base = l ? 136 : 32;
    // The field at position i gets code base + i, so the fourth field has code 139 while this
    // analysis is current and 35 otherwise. This must run before the return below, or the fields
    // would keep the 136 range after a switch to another analysis. SetType is called only on a
    // real change, with the caption kept.
    for (size_t i = 0; i < lundstromSegmentEdits.size(); ++i) {
        MeasurementEdit* edit = lundstromSegmentEdits[i];
        if (edit->GetCode() != base + int32_t(i))
            edit->SetType(edit->GetCaption(), base + int32_t(i));
    }
    if (!l)
        return;
    resultsArea->show();
    l->Calculate();
    static const char* const kMaxilla[6] = {"LundstromMaxillaS1", "LundstromMaxillaS2", "LundstromMaxillaS3",
                                            "LundstromMaxillaS4", "LundstromMaxillaS5", "LundstromMaxillaS6"};
    static const char* const kMandible[6] = {"LundstromMandibleS1", "LundstromMandibleS2",
                                             "LundstromMandibleS3", "LundstromMandibleS4",
                                             "LundstromMandibleS5", "LundstromMandibleS6"};
    // The getters number the segments from 1 to 6 while the name tables start at 0, hence s + 1.
    // This page passes two decimals, where the other pages use the default of SetValue.
    for (int s = 0; s < 6; ++s) {
        SetValue(kMaxilla[s], l->GetMaxillaSegment(s + 1), 2);
        SetValue(kMandible[s], l->GetMandibleSegment(s + 1), 2);
    }
    SetValue("LundstromMaxillaSum123", l->GetMaxillaSum123(), 2);
    SetValue("LundstromMaxillaSum456", l->GetMaxillaSum456(), 2);
    SetValue("LundstromMaxillaDiscrepancy", l->GetMaxillaDiscrepancy(), 2);
    SetValue("LundstromMandibleSum123", l->GetMandibleSum123(), 2);
    SetValue("LundstromMandibleSum456", l->GetMandibleSum456(), 2);
    SetValue("LundstromMandibleDiscrepancy", l->GetMandibleDiscrepancy(), 2);
}

void AnalisysTabWidget::UpdatePontPage()
{
    auto* p = CurrentOf<M::PontAnalyse>(Scene());
    if (!p)
        return;
    resultsArea->show();
    p->Calculate();
    // The display name is spelt with one "p" in "Uper" here and in the Korkhaus page. The spelling
    // is the key of the field, so changing it here alone would leave the field without its value.
    SetValue("PontUperIncisorsSum", p->GetUpperIncisorsSum());
    SetValue("PontMaxillaAnterioMeasured", p->GetMaxillaPremolarMeasured());
    // The fields named Anterio take the premolar widths and those named Posterior the molar
    // widths. One expected width serves both jaws: the same premolar and molar getters are used
    // again for the mandible, while measured values and deviations are separate for each jaw.
    SetValue("PontMaxillaAnterioExpected", p->GetExpectedPremolarWidth());
    SetValue("PontMaxillaAnterioDeviation", p->GetMaxillaPremolarDeviation());
    SetValue("PontMaxillaPosteriorMeasured", p->GetMaxillaMolarMeasured());
    SetValue("PontMaxillaPosteriorExpected", p->GetExpectedMolarWidth());
    SetValue("PontMaxillaPosteriorDeviation", p->GetMaxillaMolarDeviation());
    SetValue("PontMandibleAnterioMeasured", p->GetMandiblePremolarMeasured());
    SetValue("PontMandibleAnterioExpected", p->GetExpectedPremolarWidth());
    SetValue("PontMandibleAnterioDeviation", p->GetMandiblePremolarDeviation());
    SetValue("PontMandiblePosteriorMeasured", p->GetMandibleMolarMeasured());
    SetValue("PontMandiblePosteriorExpected", p->GetExpectedMolarWidth());
    SetValue("PontMandiblePosteriorDeviation", p->GetMandibleMolarDeviation());
}

void AnalisysTabWidget::UpdatePopovichPage()
{
    auto* p = CurrentOf<M::PopovithAnalyse>(Scene());
    if (!p)
        return;
    resultsArea->show();
    p->Calculate();
    SetValue("PopovithMaxillaRightMeasured", p->GetMaxillaRightMeasured());
    SetValue("PopovithMaxillaRightDeviation", p->GetMaxillaRightDeviation());
    SetValue("PopovithMaxillaLeftMeasured", p->GetMaxillaLeftMeasured());
    SetValue("PopovithMaxillaLeftDeviation", p->GetMaxillaLeftDeviation());
    // The expected value belongs to the whole jaw, so the right and the left field get the same
    // number and only the measured values and deviations differ by side. The mandible below is
    // handled alike.
    SetValue("PopovithMaxillaRightExpected", p->GetMaxillaExpected());
    SetValue("PopovithMaxillaLeftExpected", p->GetMaxillaExpected());
    SetValue("PopovithMandibleRightMeasured", p->GetMandibleRightMeasured());
    SetValue("PopovithMandibleRightDeviation", p->GetMandibleRightDeviation());
    SetValue("PopovithMandibleLeftMeasured", p->GetMandibleLeftMeasured());
    SetValue("PopovithMandibleLeftDeviation", p->GetMandibleLeftDeviation());
    SetValue("PopovithMandibleRightExpected", p->GetMandibleExpected());
    SetValue("PopovithMandibleLeftExpected", p->GetMandibleExpected());
    SetValue("PopovithLowerIncisorsSum", p->GetLowerIncisorsSum());
}

void AnalisysTabWidget::UpdateKorkhausPage()
{
    auto* k = CurrentOf<M::KorkhausAnalyse>(Scene());
    if (!k)
        return;
    resultsArea->show();
    k->Calculate();
    SetValue("KorkhausUperIncisorsSum", k->GetUpperIncisorsSum());
    SetValue("KorkhausMaxillaExpected", k->GetMaxillaExpected());
    SetValue("KorkhausMaxillaDeviation", k->GetMaxillaDeviation());
    SetValue("KorkhausMaxillaMeasured", k->GetMaxillaMeasured());
    SetValue("KorkhausMandibleExpected", k->GetMandibleExpected());
    SetValue("KorkhausMandibleDeviation", k->GetMandibleDeviation());
    SetValue("KorkhausMandibleMeasured", k->GetMandibleMeasured());
}

void AnalisysTabWidget::UpdateModellPage()
{
    auto* m = CurrentOf<M::ModellAnalyse>(Scene());
    if (!m)
        return;
    resultsArea->show();
    m->Calculate();
    SetValue("ModellTPW", m->GetValue128());
    // Norms and tolerances are written on each refresh together with the measured values, though
    // they come from getters for constants. The norms and tolerances of the two angles and of the
    // 3646 difference are all taken from GetZero.
    SetValue("ModellTPWNorm", m->GetConstant37());
    SetValue("ModellTPWTolerance", m->GetConstant1());
    SetValue("ModellTD", m->GetDifference133And129());
    SetValue("ModellTDNorm", m->GetConstant4());
    SetValue("ModellTDTolerance", m->GetZero());
    SetValue("ModellAngle16_23", m->GetValue131());
    SetValue("ModellAngle16_23Norm", m->GetZero());
    SetValue("ModellAngle16_23Tolerance", m->GetZero());
    SetValue("ModellAngle26_13", m->GetValue132());
    SetValue("ModellAngle26_13Norm", m->GetZero());
    SetValue("ModellAngle26_13Tolerance", m->GetZero());
    SetValue("ModellDifference3646", m->GetDifference134And130());
    SetValue("ModellDifference3646Norm", m->GetZero());
    SetValue("ModellDifference3646Tolerance", m->GetZero());
}

// Fills the partial and the entire index with their sums, expected values and excesses, and then
// turns the same results into four sentences for the verdict view.
void AnalisysTabWidget::UpdateBoltonPage()
{
    auto* b = CurrentOf<M::BoltonAnalyse>(Scene());
    if (!b)
        return;
    resultsArea->show();
    b->Calculate();
    SetValue("BoltonPartialIndex", b->GetPartialIndex());
    SetValue("BoltonPartialExpectedIndex", b->GetPartialExpectedIndex());
    SetValue("BoltonPartialDeviation", b->GetPartialDeviation());
    SetValue("BoltonPartialMaxillaSum", b->GetPartialMaxillaSum());
    SetValue("BoltonPartialMandibleExpected", b->GetPartialMandibleExpected());
    SetValue("BoltonPartialMandibleExcess", b->GetPartialMandibleExcess());
    SetValue("BoltonPartialMandibleSum", b->GetPartialMandibleSum());
    SetValue("BoltonPartialMaxillaExpected", b->GetPartialMaxillaExpected());
    SetValue("BoltonPartialMaxillaExcess", b->GetPartialMaxillaExcess());
    SetValue("BoltonEntireIndex", b->GetEntireIndex());
    SetValue("BoltonEntireExpectedIndex", b->GetEntireExpectedIndex());
    SetValue("BoltonEntireDeviation", b->GetEntireDeviation());
    SetValue("BoltonEntireMaxillaSum", b->GetEntireMaxillaSum());
    SetValue("BoltonEntireMandibleExpected", b->GetEntireMandibleExpected());
    SetValue("BoltonEntireMandibleExcess", b->GetEntireMandibleExcess());
    SetValue("BoltonEntireMandibleSum", b->GetEntireMandibleSum());
    SetValue("BoltonEntireMaxillaExpected", b->GetEntireMaxillaExpected());
    SetValue("BoltonEntireMaxillaExcess", b->GetEntireMaxillaExcess());

    // Builds one sentence. The words "too small" or "too big" carry the direction, so the amount
    // is shown without its sign: an excess of -1.3 and one of 1.3 both read "1.3 mm". The
    // comparison passed in decides the wording, not the sign of the excess.
    const auto verdict = [](bool tooSmall, const QString& small, const QString& big, float excess) {
        return (tooSmall ? small : big) + QStringLiteral(" <b>") + AnalisysTabWidgetPagesFixed(std::fabs(excess), 1) +
               QStringLiteral(" mm</b>");
    };
    // The whole sentences are translated, with the bold tags inside them. The amount is appended
    // after the text, so a translation has to keep the tags balanced and end in a way that lets a
    // length follow.
    const QString entireUpper = verdict(b->GetEntireMaxillaExpected() > b->GetEntireMaxillaSum(),
                                        tr("The sum of the <b>upper jaw is too small</b> relative to the "
                                           "total width of the teeth on the lower jaw of"),
                                        tr("The sum of the <b>upper jaw is too big</b> relative to the total "
                                           "width of the teeth on the lower jaw of"),
                                        b->GetEntireMaxillaExcess());
    const QString entireLower = verdict(b->GetEntireMandibleExpected() > b->GetEntireMandibleSum(),
                                        tr("The sum of the <b>lower jaw is too small</b> relative to the "
                                           "total width of the teeth on the upper jaw of"),
                                        tr("The sum of the <b>lower jaw is too big</b> relative to the total "
                                           "width of the teeth on the upper jaw of"),
                                        b->GetEntireMandibleExcess());
    const QString partialUpper = verdict(b->GetPartialMaxillaExpected() > b->GetPartialMaxillaSum(),
                                         tr("The sum of the <b>upper jaw is too small</b> relative to the "
                                            "width of the teeth on the lower jaw of"),
                                         tr("The sum of the <b>upper jaw is too big</b> relative to the "
                                            "width of the teeth on the lower jaw of"),
                                         b->GetPartialMaxillaExcess());
    const QString partialLower = verdict(b->GetPartialMandibleExpected() > b->GetPartialMandibleSum(),
                                         tr("The sum of the <b>lower jaw is too small</b> relative to the "
                                            "width of the teeth on the upper jaw of"),
                                         tr("The sum of the <b>lower jaw is too big</b> relative to the "
                                            "width of the teeth on the upper jaw of"),
                                         b->GetPartialMandibleExcess());
    // The text is replaced as a whole, partial analysis first and the upper jaw before the lower
    // in each part. It has to be set as HTML, as the sentences and the breaks between them hold
    // tags.
    boltonVerdictView->setHtml(tr("Partial analysis:") + QStringLiteral("<br/>") + partialUpper +
                               QStringLiteral("<br/><br/>") + partialLower + QStringLiteral("<br/><br/>") +
                               tr("Entire analysis:") + QStringLiteral("<br/>") + entireUpper +
                               QStringLiteral("<br/><br/>") + entireLower);
}

// Shows the measurements on the Russian page and copies the finished ones into the card. A missing
// or unfinished one shows 0.0 in its field, while the card keeps the value it had, so the field
// and the card may differ.
void AnalisysTabWidget::UpdateRusianValues()
{
    Geometry::Geometry* scene = Scene();
    if (!scene)
        return;
    for (size_t i = 0; i < rusianEdits.size(); ++i) {
        MeasurementEdit* edit = rusianEdits[i];
        M::Measurement* measurement = ExistingToothMeasurement(scene, edit->GetCode());
        if (measurement && measurement->IsComplete()) {
            const float value = measurement->GetValue();
            // An unfinished measurement leaves the card's value as it was. The sizes it has a
            // row for go into the card's dental-arch sizes as well, where the wizard shows them.
            if (scene->rusianCardData && i < 10) {
                // The position of the field is the index in the card, for the first ten fields
                // only; later ones are just shown. The order of rusianEdits is therefore part of
                // how the card's data is laid out. The arch size is found by the measurement code
                // instead, and a negative row means the code has none.
                scene->rusianCardData->modelMeasurements[i] = value;
                const int row = M::RusianAnalyse::CardArchSizeRow(edit->GetCode());
                if (row >= 0)
                    scene->rusianCardData->archSizes[row] = value;
            }
            edit->setText(AnalisysTabWidgetPagesFixed(value, 1));
        } else {
            edit->setText(AnalisysTabWidgetPagesFixed(0.0f, 1));
        }
    }
}

// ---------------------------------------------------------------- highlighting

void AnalisysTabWidget::ClearAllMeasurementsEditsBackgroundColor()
{
    for (MeasurementEdit* edit : measurementEdits)
        edit->setStyleSheet(QString());
}

// Highlights the hovered field itself, which can be a value display that does not belong to
// measurementEdits.
void AnalisysTabWidget::SetBackgroundColor(MeasurementEdit* edit)
{
    if (edit)
        edit->setStyleSheet(HighlightStyle());
}

// Highlights the input field of a measurement code. A code for which no field is found is passed
// over, so the hover lists may name codes without a field.
void AnalisysTabWidget::SetBackgroundColor(int32_t code)
{
    if (MeasurementEdit* edit = FindMeasurementEdit(code))
        edit->setStyleSheet(HighlightStyle());
}

// The old highlights are cleared first, as otherwise fields of two hovered results would be marked
// together. The hovered field is marked last, after the fields that its value is made from.
void AnalisysTabWidget::Highlight(MeasurementEdit* edit, std::initializer_list<int32_t> codes)
{
    ClearAllMeasurementsEditsBackgroundColor();
    for (int32_t code : codes)
        SetBackgroundColor(code);
    SetBackgroundColor(edit);
}

// The hovered field is reset directly, because the refresh restyles only the fields in
// measurementEdits. The quick refresh then gives those their proper look back, including the red
// of unavailable measurements and the border of the picked one, which Highlight had wiped out.
void AnalisysTabWidget::HoverLeaveInSlot(MeasurementEdit* edit)
{
    if (edit)
        edit->setStyleSheet(QString());
    SetStudy(study, true);
}

// Defines one slot per hovered result; the codes after the name become the list given to
// Highlight. Each name must also be declared in the class, and the macro is undefined after its
// last use so that it does not leak further.
#define ANALYSIS_HOVER_SLOT(name, ...)                                                                       \
    void AnalisysTabWidget::name(MeasurementEdit* edit)                                                      \
    {                                                                                                        \
        Highlight(edit, {__VA_ARGS__});                                                                      \
    }

// The codes are those of the measurements behind each result, so a change to what an analysis uses
// has to be repeated here. For the Bolton indices the list of both jaws is the two single lists
// joined: 6 + 6 = 12 codes for the partial index and 12 + 12 = 24 for the entire one.
ANALYSIS_HOVER_SLOT(BoltonPartialIndexHoverEnterInSlot, 0, 1, 2, 8, 9, 10, 16, 17, 18, 24, 25, 26)
ANALYSIS_HOVER_SLOT(BoltonPartialMaxillaIndexHoverEnterInSlot, 0, 1, 2, 8, 9, 10)
ANALYSIS_HOVER_SLOT(BoltonPartialMandibleIndexHoverEnterInSlot, 16, 17, 18, 24, 25, 26)
ANALYSIS_HOVER_SLOT(BoltonEntireIndexHoverEnterInSlot, 0, 1, 2, 3, 4, 5, 8, 9, 10, 11, 12, 13, 16, 17, 18, 19,
                    20, 21, 24, 25, 26, 27, 28, 29)
ANALYSIS_HOVER_SLOT(BoltonEntireMaxillaIndexHoverEnterInSlot, 0, 1, 2, 3, 4, 5, 8, 9, 10, 11, 12, 13)
ANALYSIS_HOVER_SLOT(BoltonEntireMandibleIndexHoverEnterInSlot, 16, 17, 18, 19, 20, 21, 24, 25, 26, 27, 28, 29)
ANALYSIS_HOVER_SLOT(TonnMaxillaMeasuredHoverEnterInSlot, 0, 1, 2, 8, 9, 10)
ANALYSIS_HOVER_SLOT(TonnMandibleMeasuredHoverEnterInSlot, 16, 17, 18, 24, 25, 26)
ANALYSIS_HOVER_SLOT(AnterioMaxillaSpacePCHoverEnterInSlot, 44)
ANALYSIS_HOVER_SLOT(AnterioMaxillaSpaceIHoverEnterInSlot, 34, 35)
ANALYSIS_HOVER_SLOT(AnterioMaxillaSpaceCPHoverEnterInSlot, 45)
ANALYSIS_HOVER_SLOT(AnterioMandibleSpacePCHoverEnterInSlot, 47)
ANALYSIS_HOVER_SLOT(AnterioMandibleSpaceIHoverEnterInSlot, 40, 41)
ANALYSIS_HOVER_SLOT(AnterioMandibleSpaceCPHoverEnterInSlot, 46)
ANALYSIS_HOVER_SLOT(AnterioMaxillaWidthPCHoverEnterInSlot, 2, 3, 4)
ANALYSIS_HOVER_SLOT(AnterioMaxillaWidthIHoverEnterInSlot, 1, 0, 8, 9)
ANALYSIS_HOVER_SLOT(AnterioMaxillaWidthCPHoverEnterInSlot, 10, 11, 12)
ANALYSIS_HOVER_SLOT(AnterioMandibleWidthPCHoverEnterInSlot, 26, 27, 28)
ANALYSIS_HOVER_SLOT(AnterioMandibleWidthIHoverEnterInSlot, 17, 16, 24, 25)
ANALYSIS_HOVER_SLOT(AnterioMandibleWidthCPHoverEnterInSlot, 18, 19, 20)
ANALYSIS_HOVER_SLOT(LundstromMaxillaS1HoverEnterInSlot, 32, 5, 4)
ANALYSIS_HOVER_SLOT(LundstromMaxillaS2HoverEnterInSlot, 33, 3, 2)
ANALYSIS_HOVER_SLOT(LundstromMaxillaS3HoverEnterInSlot, 34, 0, 1)
ANALYSIS_HOVER_SLOT(LundstromMaxillaS4HoverEnterInSlot, 35, 8, 9)
ANALYSIS_HOVER_SLOT(LundstromMaxillaS5HoverEnterInSlot, 36, 10, 11)
ANALYSIS_HOVER_SLOT(LundstromMaxillaS6HoverEnterInSlot, 37, 13, 12)
ANALYSIS_HOVER_SLOT(LundstromMandibleS1HoverEnterInSlot, 38, 21, 20)
ANALYSIS_HOVER_SLOT(LundstromMandibleS2HoverEnterInSlot, 39, 19, 18)
ANALYSIS_HOVER_SLOT(LundstromMandibleS3HoverEnterInSlot, 40, 17, 16)
ANALYSIS_HOVER_SLOT(LundstromMandibleS4HoverEnterInSlot, 41, 24, 25)
ANALYSIS_HOVER_SLOT(LundstromMandibleS5HoverEnterInSlot, 42, 26, 27)
ANALYSIS_HOVER_SLOT(LundstromMandibleS6HoverEnterInSlot, 43, 28, 29)
ANALYSIS_HOVER_SLOT(PontUperIncisorsSimHoverEnterInSlot, 0, 1, 8, 9)
ANALYSIS_HOVER_SLOT(PontMaxillaAnterioMeasuredHoverEnterInSlot, 49)
ANALYSIS_HOVER_SLOT(PontMandibleAnterioMeasuredHoverEnterInSlot, 50)
ANALYSIS_HOVER_SLOT(PontMaxillaPosteriorMeasuredHoverEnterInSlot, 48)
ANALYSIS_HOVER_SLOT(PontMandiblePosteriorMeasuredHoverEnterInSlot, 51)
ANALYSIS_HOVER_SLOT(PopovithMaxillaRightMeasured, 44)
ANALYSIS_HOVER_SLOT(PopovithMandibleRightMeasured, 47)
ANALYSIS_HOVER_SLOT(PopovithMaxillaLeftMeasured, 45)
ANALYSIS_HOVER_SLOT(PopovithMandibleLeftMeasured, 46)
ANALYSIS_HOVER_SLOT(PopovithUperIncisorsSum, 0, 1, 8, 9)
ANALYSIS_HOVER_SLOT(PopovithLowerIncisorsSum, 16, 17, 24, 25)
ANALYSIS_HOVER_SLOT(KorkhausUperIncisorsSimHoverEnterInSlot, 0, 1, 8, 9)
ANALYSIS_HOVER_SLOT(KorkhausMaxillaMeasuredHoverEnterInSlot, 53)
ANALYSIS_HOVER_SLOT(KorkhausMandibleMeasuredHoverEnterInSlot, 52)
ANALYSIS_HOVER_SLOT(ModellTPWHoverEnterInSlot, 128)
ANALYSIS_HOVER_SLOT(ModellTDHoverEnterInSlot, 129, 133)
ANALYSIS_HOVER_SLOT(ModellAngleOneSixTwoThreeHoverEnterInSlot, 131)
ANALYSIS_HOVER_SLOT(ModellAngleTwoSxiOneThreeHoverEnterInSlot, 132)
ANALYSIS_HOVER_SLOT(ModellDifference3646BCAnd1626MPHoverEnterInSlot, 134, 130)

#undef ANALYSIS_HOVER_SLOT

// ---------------------------------------------------------------- field slots

void AnalisysTabWidget::MeasurementFocusInSlot(MeasurementEdit* edit)
{
    tip->hide();
    if (Geometry::Geometry* scene = Scene())
        if (edit)
            scene->ToolModes().SetToothMeasurementMode(edit->GetCode(), nullptr);
}

void AnalisysTabWidget::MeasurementDoubleClickSlot(MeasurementEdit* edit)
{
    Geometry::Geometry* scene = Scene();
    if (!scene || !edit)
        return;
    // Unlike the lookup used for display, this call makes the measurement when there is none, so
    // that a tooth never measured can be marked unavailable as well.
    M::Measurement* measurement = Measurements::ItemsOf(scene).GetToothMeasurement(edit->GetCode());
    // Marking it again would record a step that changes nothing.
    if (measurement && !measurement->IsUnavailable())
        measurement->SetUnavailable(nullptr);
}

void AnalisysTabWidget::AnalysisIndexChangedSlot(int index)
{
    // Changes made by the refresh itself are ignored, including the index of -1 that clearing the
    // selector gives. Only a choice made outside a refresh reaches the scene.
    if (updating)
        return;
    if (Geometry::Geometry* scene = Scene())
        Measurements::ItemsOf(scene).SetCurrentAnalyse(index);
}

void AnalisysTabWidget::CreateJuxtapositionClicked()
{
    CreateAnalysisJuxtaposition(this, study);
}

} // namespace Components
} // namespace Mivo
