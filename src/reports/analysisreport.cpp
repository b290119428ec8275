/*
 * Builds a printable PDF of dental analyses, one A4 page for each of eight analyses and one column
 * for each model set of a study. Data flows in three steps: a value function recalculates one
 * analysis and turns its results into strings, MakePage pairs those strings with translated row
 * labels, and PaintPage draws the page on a grid of sheet fractions. Labels and values are matched
 * by position alone, so the two lists of an analysis must be changed together. The report goes to
 * a temporary file first and replaces the target after printing has succeeded. Sources that are
 * not fully measured appear as dashes, and a model set without the analysis keeps an empty column.
 */
#include "reports/analysisreport.h"

#include "geometry/geometry.h"
#include "measurements/anterioanalyse.h"
#include "measurements/boltonanalyse.h"
#include "measurements/korkhausanalyse.h"
#include "measurements/lundstromanalyse.h"
#include "measurements/parindexanalyse.h"
#include "measurements/pontanalyse.h"
#include "measurements/popovithanalyse.h"
#include "measurements/tonnanalyse.h"
#include "reports/analysisvalues.h"
#include "studies/personalinformation.h"
#include "studies/study.h"
#include "utils/pathfunctions.h"

#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <QRect>

#include <initializer_list>
#include <utility>

namespace Mivo {
namespace Components {

namespace {

using Measurements::Analyse;

// Has to equal the context literal in the QT_TRANSLATE_NOOP marks below. Qt looks a text up by
// context and source text together, so a mismatch would print the untranslated English.
const char* const kContext = "AnalisysTabWidget";

// Takes a variable, which Qt's text extraction cannot follow; a text passed here therefore has to
// be marked with QT_TRANSLATE_NOOP where it is written. The English text is the lookup key, so
// editing a label also detaches it from its existing translations.
QString Tr(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

// Keeps the order given, which is the order of the table rows.
QStringList TrList(std::initializer_list<const char*> texts)
{
    QStringList list;
    for (const char* text : texts)
        list << Tr(text);
    return list;
}

// A value whose inputs are not all measured prints a dash: a 0.0 there would read as a
// measured result.
QString Number(bool known, double value, int decimals = 1)
{
    // Fixed notation keeps trailing zeros, so 3 prints as "3.0" with one decimal and as "3.00"
    // with two.
    return known ? QString::number(value, 'f', decimals) : QStringLiteral("-");
}

// Eighteen rows: nine for the partial ratio, then the same nine for the entire one. A single flag
// covers the whole column, so it is either all numbers or all dashes.
QStringList BoltonValues(Measurements::BoltonAnalyse& a)
{
    // Has to run first: the flag and the getters below are read as results of this calculation.
    a.Calculate();
    const bool known = a.IsCalculated();
    QStringList values;
    for (float value :
         {a.GetPartialIndex(), a.GetPartialExpectedIndex(), a.GetPartialDeviation(), a.GetPartialMaxillaSum(),
          a.GetPartialMaxillaExpected(), a.GetPartialMaxillaExcess(), a.GetPartialMandibleSum(),
          a.GetPartialMandibleExpected(), a.GetPartialMandibleExcess(), a.GetEntireIndex(),
          a.GetEntireExpectedIndex(), a.GetEntireDeviation(), a.GetEntireMaxillaSum(),
          a.GetEntireMaxillaExpected(), a.GetEntireMaxillaExcess(), a.GetEntireMandibleSum(),
          a.GetEntireMandibleExpected(), a.GetEntireMandibleExcess()})
        values << Number(known, value);
    return values;
}

// Eight rows: the two indexes, then measured, expected and deviation for the upper and the lower
// incisors. One missing measurement among the eight listed turns the whole column into dashes.
QStringList TonnValues(Measurements::TonnAnalyse& a)
{
    a.Calculate();
    const bool known = Reports::MeasurementsComplete(a, {0, 1, 8, 9, 16, 17, 24, 25});
    QStringList values;
    // The deviations are worked out here as measured minus expected, so a sum of 32.0 against an
    // expected 31.0 prints 1.0, and a negative number means less than expected.
    for (float value :
         {a.GetMeasuredIndex(), a.GetExpectedIndex(), a.GetUpperIncisorsSum(), a.GetUpperExpected(),
          a.GetUpperIncisorsSum() - a.GetUpperExpected(), a.GetLowerIncisorsSum(), a.GetLowerExpected(),
          a.GetLowerIncisorsSum() - a.GetLowerExpected()})
        values << Number(known, value);
    return values;
}

// Twenty-eight rows, fourteen for each jaw, and all of them depend on the same 28 measurements. A
// gap in one jaw therefore also puts dashes in the rows of the other.
QStringList AnterioValues(Measurements::AnterioAnalyse& a)
{
    a.Calculate();
    const bool known =
        Reports::MeasurementsComplete(a, {0,  1,  2,  3,  4,  8,  9,  10, 11, 12, 16, 17, 18, 19,
                                          20, 24, 25, 26, 27, 28, 44, 45, 46, 47, 34, 35, 40, 41});
    // The tooth width total is added up here from its three parts, while the space and leeway
    // totals come from getters of their own.
    const float maxillaWidth =
        a.GetMaxillaTeethWidthI() + a.GetMaxillaTeethWidthPC() + a.GetMaxillaTeethWidthCP();
    const float mandibleWidth =
        a.GetMandibleTeethWidthI() + a.GetMandibleTeethWidthPC() + a.GetMandibleTeethWidthCP();
    QStringList values;
    // The anterior ratio is listed twice on purpose of position: it heads the maxilla block and
    // again the mandible block, as in the labels. Within a block the parts run PC, I, CP, then the
    // total; moving one shifts values under wrong labels.
    for (float value : {a.GetAnteriorRatio(),
                        a.GetMaxillaSpacePC(),
                        a.GetMaxillaSpaceI(),
                        a.GetMaxillaSpaceCP(),
                        a.GetMaxillaSpaceTotal(),
                        a.GetMaxillaTeethWidthPC(),
                        a.GetMaxillaTeethWidthI(),
                        a.GetMaxillaTeethWidthCP(),
                        maxillaWidth,
                        a.GetMaxillaLeewayPC(),
                        a.GetMaxillaLeewayI(),
                        a.GetMaxillaLeewayCP(),
                        a.GetMaxillaLeewayTotal(),
                        a.GetMaxillaBuildUpStripping(),
                        a.GetAnteriorRatio(),
                        a.GetMandibleSpacePC(),
                        a.GetMandibleSpaceI(),
                        a.GetMandibleSpaceCP(),
                        a.GetMandibleSpaceTotal(),
                        a.GetMandibleTeethWidthPC(),
                        a.GetMandibleTeethWidthI(),
                        a.GetMandibleTeethWidthCP(),
                        mandibleWidth,
                        a.GetMandibleLeewayPC(),
                        a.GetMandibleLeewayI(),
                        a.GetMandibleLeewayCP(),
                        a.GetMandibleLeewayTotal(),
                        a.GetMandibleBuildUpStripping()})
        values << Number(known, value);
    return values;
}

// Unlike the analyses above, completeness is judged row by row, so a partly measured jaw still
// shows the segments that are finished. Values have two decimals here instead of one.
QStringList LundstromValues(Measurements::LundstromAnalyse& a)
{
    a.Calculate();
    // These arrays count from 0, whereas the segment getters are called with 1 to 6; the loops in
    // the lambda below translate with n - 1.
    bool maxillaKnown[6], mandibleKnown[6];
    for (int i = 0; i < 6; ++i) {
        maxillaKnown[i] = Reports::LundstromSegmentComplete(a, Reports::kLundstromMaxilla[i]);
        mandibleKnown[i] = Reports::LundstromSegmentComplete(a, Reports::kLundstromMandible[i]);
    }
    // The discrepancies have completeness checks of their own, separate from the segment flags
    // above.
    const bool maxillaDiscrepancyKnown = Reports::LundstromMaxillaDiscrepancyComplete(a);
    const bool mandibleDiscrepancyKnown = Reports::LundstromMandibleDiscrepancyComplete(a);

    QStringList values;
    // Appends the nine rows of one jaw. The pointer to the segment getter lets both jaws share
    // this code, which keeps their row order identical.
    const auto jaw = [&](const bool* known, float (Measurements::LundstromAnalyse::*segment)(int) const,
                         float sum123, float sum456, bool discrepancyKnown, float discrepancy) {
        for (int n = 1; n <= 3; ++n)
            values << Number(known[n - 1], (a.*segment)(n), 2);
        // A sum is known only when its three segments are. With segment 2 unfinished, S2 and SUM
        // 123 print dashes while S1, S3 and the rows of segments 4 to 6 can still show numbers.
        values << Number(known[0] && known[1] && known[2], sum123, 2);
        for (int n = 4; n <= 6; ++n)
            values << Number(known[n - 1], (a.*segment)(n), 2);
        values << Number(known[3] && known[4] && known[5], sum456, 2);
        values << Number(discrepancyKnown, discrepancy, 2);
    };
    // Maxilla before mandible, matching the order of the labels on the page.
    jaw(maxillaKnown, &Measurements::LundstromAnalyse::GetMaxillaSegment, a.GetMaxillaSum123(),
        a.GetMaxillaSum456(), maxillaDiscrepancyKnown, a.GetMaxillaDiscrepancy());
    jaw(mandibleKnown, &Measurements::LundstromAnalyse::GetMandibleSegment, a.GetMandibleSum123(),
        a.GetMandibleSum456(), mandibleDiscrepancyKnown, a.GetMandibleDiscrepancy());
    return values;
}

// Measured, expected and deviation of one width or length: the measured value and its
// deviation are known only when its own measurement is finished.
void AppendMeasured(QStringList& values, bool known, bool measured, float value, float expected,
                    float deviation)
{
    // The expected value does not depend on the width's own measurement. With the base values
    // known but this width unmeasured, the three cells read dash, number, dash.
    values << Number(known && measured, value) << Number(known, expected)
           << Number(known && measured, deviation);
}

// Thirteen rows: the incisor sum, then a measured, expected and deviation triple for each of four
// widths.
QStringList PontValues(Measurements::PontAnalyse& a)
{
    a.Calculate();
    // These four measurements gate the incisor sum and all the expected widths; without them only
    // the measured and deviation cells could have had another source, and they become dashes too.
    const bool known = Reports::MeasurementsComplete(a, {0, 1, 8, 9});
    QStringList values;
    values << Number(known, a.GetUpperIncisorsSum());
    // The number passed has to name the measurement behind the getters on the same call: 49 goes
    // with the maxillary premolar width and 48 with the molar one, so the sequence is not
    // ascending. The expected premolar and molar widths are each used for both jaws.
    AppendMeasured(values, known, a.IsToothMeasurementComplete(49), a.GetMaxillaPremolarMeasured(),
                   a.GetExpectedPremolarWidth(), a.GetMaxillaPremolarDeviation());
    AppendMeasured(values, known, a.IsToothMeasurementComplete(48), a.GetMaxillaMolarMeasured(),
                   a.GetExpectedMolarWidth(), a.GetMaxillaMolarDeviation());
    AppendMeasured(values, known, a.IsToothMeasurementComplete(50), a.GetMandiblePremolarMeasured(),
                   a.GetExpectedPremolarWidth(), a.GetMandiblePremolarDeviation());
    AppendMeasured(values, known, a.IsToothMeasurementComplete(51), a.GetMandibleMolarMeasured(),
                   a.GetExpectedMolarWidth(), a.GetMandibleMolarDeviation());
    return values;
}

// Thirteen rows built like Pont's, but based on the lower incisors, with a right and a left side
// for each jaw sharing that jaw's expected value.
QStringList PopovichValues(Measurements::PopovithAnalyse& a)
{
    a.Calculate();
    const bool known = Reports::MeasurementsComplete(a, {16, 17, 24, 25});
    QStringList values;
    values << Number(known, a.GetLowerIncisorsSum());
    AppendMeasured(values, known, a.IsToothMeasurementComplete(44), a.GetMaxillaRightMeasured(),
                   a.GetMaxillaExpected(), a.GetMaxillaRightDeviation());
    AppendMeasured(values, known, a.IsToothMeasurementComplete(45), a.GetMaxillaLeftMeasured(),
                   a.GetMaxillaExpected(), a.GetMaxillaLeftDeviation());
    // The mandible runs 47 for right and then 46 for left, the reverse of the maxilla's 44 and 45,
    // because the labels put right before left in both jaws.
    AppendMeasured(values, known, a.IsToothMeasurementComplete(47), a.GetMandibleRightMeasured(),
                   a.GetMandibleExpected(), a.GetMandibleRightDeviation());
    AppendMeasured(values, known, a.IsToothMeasurementComplete(46), a.GetMandibleLeftMeasured(),
                   a.GetMandibleExpected(), a.GetMandibleLeftDeviation());
    return values;
}

// Seven rows: the incisor sum and one measured, expected and deviation triple per jaw. Measurement
// 53 belongs to the maxilla and 52 to the mandible.
QStringList KorkhausValues(Measurements::KorkhausAnalyse& a)
{
    a.Calculate();
    const bool known = Reports::MeasurementsComplete(a, {0, 1, 8, 9});
    QStringList values;
    values << Number(known, a.GetUpperIncisorsSum());
    AppendMeasured(values, known, a.IsToothMeasurementComplete(53), a.GetMaxillaMeasured(),
                   a.GetMaxillaExpected(), a.GetMaxillaDeviation());
    AppendMeasured(values, known, a.IsToothMeasurementComplete(52), a.GetMandibleMeasured(),
                   a.GetMandibleExpected(), a.GetMandibleDeviation());
    return values;
}

// The only analysis here without dashes: it prints a plain total, which is 0 when no score is set.
QStringList PARIndexValues(Measurements::PARIndexAnalyse& a)
{
    a.Calculate();
    // An unset component adds nothing to the total.
    int sum = 0;
    // Negative scores are raised to 0 before adding, so scores of 2, -1 and 1 make 3 rather than
    // 2.
    for (int segment = 0; segment < 6; ++segment)
        sum += qMax(0, int(a.GetSegmentScore(segment)));
    for (int component = 0; component < 5; ++component)
        sum += qMax(0, int(a.GetComponentScore(component)));
    // The list always has one entry, so an existing analysis never looks like the empty column
    // that stands for a missing one.
    return {QStringLiteral("%1").arg(sum)};
}

// The value function takes the analysis by non-const reference because it recalculates it, so
// building a page also refreshes the results held by the study's models.
template <class T>
AnalysisReportPage MakePage(Studies::Study* study, const char* title, QStringList labels,
                            QStringList (*values)(T&))
{
    AnalysisReportPage page;
    page.title = Tr(title);
    page.labels = std::move(labels);
    // Without a study the page keeps its title and labels and simply has no columns.
    const int count = study ? study->GetGeometryCount() : 0;
    for (int i = 0; i < count; ++i) {
        T* analysis = Reports::FindAnalyse<T>(study->GetGeometry(i));
        // A model set lacking this analysis still adds an empty list. Skipping it would move the
        // later sets one column to the left and give them another set's letter.
        page.columns.push_back(analysis ? values(*analysis) : QStringList());
    }
    return page;
}

// The body font, made smaller where a text would not fit its cell: a label cut at the cell's
// edges reads as another row's. Never below 6 points.
QFont FittedFont(const QPainter& painter, const QFont& font, const QStringList& texts, int width)
{
    // A tenth of the width is kept free as margin: a cell 1000 pixels wide leaves 900 for the
    // text.
    QFont fitted = font;
    const int room = width - width / 10;
    auto fits = [&]() {
        // Measured against the painter's device, so that widths come in printer pixels like the
        // cell width; screen metrics would make nearly any text seem to fit. The metrics are
        // rebuilt on each call because the font changes between calls.
        const QFontMetrics metrics(fitted, painter.device());
        for (const QString& text : texts)
            if (metrics.horizontalAdvance(text) > room)
                return false;
        return true;
    };
    // From 12 points this takes at most twelve steps of half a point. At 6 points it stops even if
    // a text is still too wide.
    while (fitted.pointSizeF() > 6.0 && !fits())
        fitted.setPointSizeF(fitted.pointSizeF() - 0.5);
    return fitted;
}

// Outline and label of every row, then each model set's column.
void PaintPage(QPainter& painter, const AnalysisReportPage& page, const QString& header, int u, int h,
               const QFont& titleFont, const QFont& bodyFont)
{
    // The grid used below has u as a sixteenth of the sheet's width and h as a fiftieth of its
    // height. The table spans 1u to 15u: labels up to 5u, the model columns in the remaining 10u.
    painter.setFont(titleFont);
    painter.drawText(QRect(2 * u, 3 * h, 12 * u, 2 * h), Qt::AlignCenter, page.title);
    // Whose models and when, on every page, so a loose sheet still names its patient.
    painter.setFont(FittedFont(painter, bodyFont, {header}, 14 * u));
    painter.drawText(QRect(u, 5 * h, 14 * u, h), Qt::AlignCenter, header);

    // One row more than there are labels, for the letters above the columns. Eighteen labels give
    // 19 rows, reaching from 6h to 25h.
    const int rows = page.labels.size() + 1;
    painter.setFont(bodyFont);
    painter.drawRect(QRect(u, 6 * h, 4 * u, rows * h));
    for (int k = 0; k < rows; ++k)
        painter.drawRect(QRect(u, 6 * h + k * h, 14 * u, h));
    // Fitted to all labels together, so the longest one sets a common size for the whole label
    // column.
    painter.setFont(FittedFont(painter, bodyFont, page.labels, 4 * u));
    // Starts at 1 because row 0 is the letter row, hence the r - 1 into the labels.
    for (int r = 1; r < rows; ++r)
        painter.drawText(QRect(u, 6 * h + r * h, 4 * u, h), Qt::AlignCenter, page.labels[r - 1]);

    QFont headerFont = bodyFont;
    headerFont.setBold(true);
    const int n = int(page.columns.size());
    // Values of all columns are pooled to find one font size, so numbers stay comparable across
    // model sets.
    QStringList values;
    for (const QStringList& column : page.columns)
        values << column;
    // The check for no columns keeps the division by n out of reach when n is 0.
    const QFont valueFont = n > 0 ? FittedFont(painter, bodyFont, values, int(10.0 / n * u)) : bodyFont;
    for (int i = 0; i < n; ++i) {
        // The position is computed from i each time instead of by adding up rounded widths, so
        // rounding does not accumulate. With three columns and u = 300, the second starts at 2500
        // and is 1000 wide.
        const int x = int((double(i) * 10.0 / n + 5.0) * u);
        const int width = int(10.0 / n * u);
        painter.setFont(bodyFont);
        painter.drawRect(QRect(x, 6 * h, width, rows * h));
        const QStringList& column = page.columns[i];
        // The outline is already drawn at this point, so a missing analysis shows as an empty box
        // without a letter.
        if (column.isEmpty())
            continue;
        painter.setFont(headerFont);
        // Letters follow the position in the study, from A for the first set. If the second set
        // has no analysis, the third is still C, and so keeps its letter from page to page.
        painter.drawText(QRect(x, 6 * h, width, h), Qt::AlignCenter, QString(QChar(65 + i)));
        painter.setFont(valueFont);
        // Bounded by both lists, so a column shorter than the labels leaves blank cells and a
        // longer one is cut off at the table's end.
        for (int r = 1; r < rows && r - 1 < column.size(); ++r)
            painter.drawText(QRect(x, 6 * h + r * h, width, h), Qt::AlignCenter, column[r - 1]);
    }
}

} // namespace

// Recalculates the analyses of the study's models and returns eight pages in print order; a null
// study gives the same pages without columns. No check compares the number of labels with the
// number of values, so a row added to one list has to be added at the same place in the other. The
// context is repeated as a literal in each mark because Qt's text extraction cannot read it from
// the constant.
std::vector<AnalysisReportPage> AnalysisReportPages(Studies::Study* study)
{
    using namespace Measurements;
    std::vector<AnalysisReportPage> pages;
    // The maxilla and mandible labels occur twice with the same wording; only their place after
    // the partial or the entire index tells which ratio they belong to.
    pages.push_back(
        MakePage<BoltonAnalyse>(study, QT_TRANSLATE_NOOP("AnalisysTabWidget", "BOLTON"),
                                TrList({QT_TRANSLATE_NOOP("AnalisysTabWidget", "Partial index"),
                                        QT_TRANSLATE_NOOP("AnalisysTabWidget", "Partial exp. index"),
                                        QT_TRANSLATE_NOOP("AnalisysTabWidget", "Partial deviation"),
                                        QT_TRANSLATE_NOOP("AnalisysTabWidget", "Maxilla index"),
                                        QT_TRANSLATE_NOOP("AnalisysTabWidget", "Maxilla exp. index"),
                                        QT_TRANSLATE_NOOP("AnalisysTabWidget", "Maxilla deviation"),
                                        QT_TRANSLATE_NOOP("AnalisysTabWidget", "Mandible index"),
                                        QT_TRANSLATE_NOOP("AnalisysTabWidget", "Mandible exp. index"),
                                        QT_TRANSLATE_NOOP("AnalisysTabWidget", "Mandible deviation"),
                                        QT_TRANSLATE_NOOP("AnalisysTabWidget", "Entire index"),
                                        QT_TRANSLATE_NOOP("AnalisysTabWidget", "Entire exp. index"),
                                        QT_TRANSLATE_NOOP("AnalisysTabWidget", "Entire deviation"),
                                        QT_TRANSLATE_NOOP("AnalisysTabWidget", "Maxilla index"),
                                        QT_TRANSLATE_NOOP("AnalisysTabWidget", "Maxilla exp. index"),
                                        QT_TRANSLATE_NOOP("AnalisysTabWidget", "Maxilla deviation"),
                                        QT_TRANSLATE_NOOP("AnalisysTabWidget", "Mandible index"),
                                        QT_TRANSLATE_NOOP("AnalisysTabWidget", "Mandible exp. index"),
                                        QT_TRANSLATE_NOOP("AnalisysTabWidget", "Mandible deviation")}),
                                &BoltonValues));
    // Rows 5 and 8 hold the differences computed in TonnValues.
    pages.push_back(MakePage<TonnAnalyse>(study, QT_TRANSLATE_NOOP("AnalisysTabWidget", "TONN"),
                                          TrList({QT_TRANSLATE_NOOP("AnalisysTabWidget", "Measured index"),
                                                  QT_TRANSLATE_NOOP("AnalisysTabWidget", "Expected index"),
                                                  QT_TRANSLATE_NOOP("AnalisysTabWidget", "Upper measured"),
                                                  QT_TRANSLATE_NOOP("AnalisysTabWidget", "Upper expected"),
                                                  QT_TRANSLATE_NOOP("AnalisysTabWidget", "Upper deviation"),
                                                  QT_TRANSLATE_NOOP("AnalisysTabWidget", "Lower measured"),
                                                  QT_TRANSLATE_NOOP("AnalisysTabWidget", "Lower expected"),
                                                  QT_TRANSLATE_NOOP("AnalisysTabWidget", "Lower deviation")}),
                                          &TonnValues));
    // The longest table: 28 labels and the letter row take 29 rows, from 6h to 35h, which still
    // fits the 50h of the sheet. More rows than 44 in total would run off the page.
    pages.push_back(
        MakePage<AnterioAnalyse>(study, QT_TRANSLATE_NOOP("AnalisysTabWidget", "ANTERIO"),
                                 TrList({QT_TRANSLATE_NOOP("AnalisysTabWidget", "Anterio ratio"),
                                         QT_TRANSLATE_NOOP("AnalisysTabWidget", "Maxilla space PC"),
                                         QT_TRANSLATE_NOOP("AnalisysTabWidget", "Maxilla space I"),
                                         QT_TRANSLATE_NOOP("AnalisysTabWidget", "Maxilla space CP"),
                                         QT_TRANSLATE_NOOP("AnalisysTabWidget", "Maxilla space Total"),
                                         QT_TRANSLATE_NOOP("AnalisysTabWidget", "Maxilla teeth width PC"),
                                         QT_TRANSLATE_NOOP("AnalisysTabWidget", "Maxilla teeth width I"),
                                         QT_TRANSLATE_NOOP("AnalisysTabWidget", "Maxilla teeth width CP"),
                                         QT_TRANSLATE_NOOP("AnalisysTabWidget", "Maxilla teeth width Total"),
                                         QT_TRANSLATE_NOOP("AnalisysTabWidget", "Maxilla leeway PC"),
                                         QT_TRANSLATE_NOOP("AnalisysTabWidget", "Maxilla leeway I"),
                                         QT_TRANSLATE_NOOP("AnalisysTabWidget", "Maxilla leeway CP"),
                                         QT_TRANSLATE_NOOP("AnalisysTabWidget", "Maxilla leeway Total"),
                                         QT_TRANSLATE_NOOP("AnalisysTabWidget", "Build up / Striping"),
                                         QT_TRANSLATE_NOOP("AnalisysTabWidget", "Anterio ratio"),
                                         QT_TRANSLATE_NOOP("AnalisysTabWidget", "Mandible space PC"),
                                         QT_TRANSLATE_NOOP("AnalisysTabWidget", "Mandible space I"),
                                         QT_TRANSLATE_NOOP("AnalisysTabWidget", "Mandible space CP"),
                                         QT_TRANSLATE_NOOP("AnalisysTabWidget", "Mandible space Total"),
                                         QT_TRANSLATE_NOOP("AnalisysTabWidget", "Mandible teeth width PC"),
                                         QT_TRANSLATE_NOOP("AnalisysTabWidget", "Mandible teeth width I"),
                                         QT_TRANSLATE_NOOP("AnalisysTabWidget", "Mandible teeth width CP"),
                                         QT_TRANSLATE_NOOP("AnalisysTabWidget", "Mandible teeth width Total"),
                                         QT_TRANSLATE_NOOP("AnalisysTabWidget", "Mandible leeway PC"),
                                         QT_TRANSLATE_NOOP("AnalisysTabWidget", "Mandible leeway I"),
                                         QT_TRANSLATE_NOOP("AnalisysTabWidget", "Mandible leeway CP"),
                                         QT_TRANSLATE_NOOP("AnalisysTabWidget", "Mandible leeway Total"),
                                         QT_TRANSLATE_NOOP("AnalisysTabWidget", "Build up / Striping")}),
                                 &AnterioValues));
    // Each sum follows directly after its three segments, in the order in which the lambda of
    // LundstromValues appends them.
    pages.push_back(
        MakePage<LundstromAnalyse>(study, QT_TRANSLATE_NOOP("AnalisysTabWidget", "LUNDSTROM"),
                                   TrList({QT_TRANSLATE_NOOP("AnalisysTabWidget", "Maxilla S1"),
                                           QT_TRANSLATE_NOOP("AnalisysTabWidget", "Maxilla S2"),
                                           QT_TRANSLATE_NOOP("AnalisysTabWidget", "Maxilla S3"),
                                           QT_TRANSLATE_NOOP("AnalisysTabWidget", "Maxilla SUM 123"),
                                           QT_TRANSLATE_NOOP("AnalisysTabWidget", "Maxilla S4"),
                                           QT_TRANSLATE_NOOP("AnalisysTabWidget", "Maxilla S5"),
                                           QT_TRANSLATE_NOOP("AnalisysTabWidget", "Maxilla S6"),
                                           QT_TRANSLATE_NOOP("AnalisysTabWidget", "Maxilla SUM 456"),
                                           QT_TRANSLATE_NOOP("AnalisysTabWidget", "Maxilla discrepancy"),
                                           QT_TRANSLATE_NOOP("AnalisysTabWidget", "Mandible S1"),
                                           QT_TRANSLATE_NOOP("AnalisysTabWidget", "Mandible S2"),
                                           QT_TRANSLATE_NOOP("AnalisysTabWidget", "Mandible S3"),
                                           QT_TRANSLATE_NOOP("AnalisysTabWidget", "Mandible SUM 123"),
                                           QT_TRANSLATE_NOOP("AnalisysTabWidget", "Mandible S4"),
                                           QT_TRANSLATE_NOOP("AnalisysTabWidget", "Mandible S5"),
                                           QT_TRANSLATE_NOOP("AnalisysTabWidget", "Mandible S6"),
                                           QT_TRANSLATE_NOOP("AnalisysTabWidget", "Mandible SUM 456"),
                                           QT_TRANSLATE_NOOP("AnalisysTabWidget", "Mandible discrepancy")}),
                                   &LundstromValues));
    // The premolar widths fill the "ant." rows and the molar widths the "post." rows.
    pages.push_back(
        MakePage<PontAnalyse>(study, QT_TRANSLATE_NOOP("AnalisysTabWidget", "PONT"),
                              TrList({QT_TRANSLATE_NOOP("AnalisysTabWidget", "Upper incisors sum"),
                                      QT_TRANSLATE_NOOP("AnalisysTabWidget", "Maxilla ant. measured"),
                                      QT_TRANSLATE_NOOP("AnalisysTabWidget", "Maxilla ant. expected"),
                                      QT_TRANSLATE_NOOP("AnalisysTabWidget", "Maxilla ant. deviation"),
                                      QT_TRANSLATE_NOOP("AnalisysTabWidget", "Maxilla post. measured"),
                                      QT_TRANSLATE_NOOP("AnalisysTabWidget", "Maxilla post. expected"),
                                      QT_TRANSLATE_NOOP("AnalisysTabWidget", "Maxilla post. deviation"),
                                      QT_TRANSLATE_NOOP("AnalisysTabWidget", "Mandible ant. measured"),
                                      QT_TRANSLATE_NOOP("AnalisysTabWidget", "Mandible ant. expected"),
                                      QT_TRANSLATE_NOOP("AnalisysTabWidget", "Mandible ant. deviation"),
                                      QT_TRANSLATE_NOOP("AnalisysTabWidget", "Mandible post. measured"),
                                      QT_TRANSLATE_NOOP("AnalisysTabWidget", "Mandible post. expected"),
                                      QT_TRANSLATE_NOOP("AnalisysTabWidget", "Mandible post. deviation")}),
                              &PontValues));
    // Right comes before left in both jaws, the order in which PopovichValues appends them.
    pages.push_back(
        MakePage<PopovithAnalyse>(study, QT_TRANSLATE_NOOP("AnalisysTabWidget", "POPOVICH"),
                                  TrList({QT_TRANSLATE_NOOP("AnalisysTabWidget", "Lover incisors sum"),
                                          QT_TRANSLATE_NOOP("AnalisysTabWidget", "Maxilla right measured"),
                                          QT_TRANSLATE_NOOP("AnalisysTabWidget", "Maxilla right expected"),
                                          QT_TRANSLATE_NOOP("AnalisysTabWidget", "Maxilla right deviation"),
                                          QT_TRANSLATE_NOOP("AnalisysTabWidget", "Maxilla left measured"),
                                          QT_TRANSLATE_NOOP("AnalisysTabWidget", "Maxilla left expected"),
                                          QT_TRANSLATE_NOOP("AnalisysTabWidget", "Maxilla left deviation"),
                                          QT_TRANSLATE_NOOP("AnalisysTabWidget", "Mandible right measured"),
                                          QT_TRANSLATE_NOOP("AnalisysTabWidget", "Mandible right expected"),
                                          QT_TRANSLATE_NOOP("AnalisysTabWidget", "Mandible right deviation"),
                                          QT_TRANSLATE_NOOP("AnalisysTabWidget", "Mandible left measured"),
                                          QT_TRANSLATE_NOOP("AnalisysTabWidget", "Mandible left expected"),
                                          QT_TRANSLATE_NOOP("AnalisysTabWidget", "Mandible left deviation")}),
                                  &PopovichValues));
    pages.push_back(
        MakePage<KorkhausAnalyse>(study, QT_TRANSLATE_NOOP("AnalisysTabWidget", "KORKHAUS"),
                                  TrList({QT_TRANSLATE_NOOP("AnalisysTabWidget", "Upper incisors sum"),
                                          QT_TRANSLATE_NOOP("AnalisysTabWidget", "Maxilla measured"),
                                          QT_TRANSLATE_NOOP("AnalisysTabWidget", "Maxilla expected"),
                                          QT_TRANSLATE_NOOP("AnalisysTabWidget", "Maxilla deviation"),
                                          QT_TRANSLATE_NOOP("AnalisysTabWidget", "Mandible measured"),
                                          QT_TRANSLATE_NOOP("AnalisysTabWidget", "Mandible expected"),
                                          QT_TRANSLATE_NOOP("AnalisysTabWidget", "Mandible deviation")}),
                                  &KorkhausValues));
    // A single label, so the table has just two rows: the letter and the sum.
    pages.push_back(MakePage<PARIndexAnalyse>(study, QT_TRANSLATE_NOOP("AnalisysTabWidget", "PAR INDEX"),
                                              TrList({QT_TRANSLATE_NOOP("AnalisysTabWidget", "Sum")}),
                                              &PARIndexValues));
    return pages;
}

// Only suggests a path and writes nothing. The name comes from the study file, with the extension
// .pdf, while the folder is startFolder and not the study's own.
QString AnalysisReportDefaultPath(const std::wstring& startFolder, const std::wstring& studyFile)
{
    const std::wstring name = Utils::ChangeFileExtension(Utils::ExtractFileName(studyFile), L".pdf");
    return QString::fromStdWString(Utils::AppendPathSeparator(startFolder) + name);
}

// Gives the patient's name and the date, or the date alone when the study, its personal
// information or both names are missing.
QString AnalysisReportHeader(Studies::Study* study, const QDate& date)
{
    QString name;
    // Trimming removes the joining space when one of the names is empty, so " Last" becomes
    // "Last", and two empty names end up as an empty string.
    if (const Studies::PersonalInformation* person = study ? study->GetPersonalInformation() : nullptr)
        name = (QString::fromStdWString(person->firstName) + QLatin1Char(' ') +
                QString::fromStdWString(person->lastName))
                   .trimmed();
    // The ISO form, yyyy-MM-dd, reads the same whatever the system's locale.
    const QString printed = Tr(QT_TRANSLATE_NOOP("AnalisysTabWidget", "Date: %1")).arg(date.toString(Qt::ISODate));
    if (name.isEmpty())
        return printed;
    // The date is joined on after arg() has filled in the name, so a percent sign in a name cannot
    // be taken for the date's place marker.
    return Tr(QT_TRANSLATE_NOOP("AnalisysTabWidget", "Patient: %1")).arg(name) + QStringLiteral("    ") + printed;
}

// Returns true only once the finished report has taken its place at path. On failure the caller
// gets false without a reason, and the temporary file is removed.
bool WriteAnalysisReport(Studies::Study* study, const QString& path)
{
    if (path.isEmpty())
        return false;
    // Pages and header are complete before the printer is opened, so the calculations do not run
    // in the middle of a print job.
    const std::vector<AnalysisReportPage> pages = AnalysisReportPages(study);
    const QString header = AnalysisReportHeader(study, QDate::currentDate());
    // Printed beside the target and moved over it only when complete, so a failed print
    // never leaves half a report or destroys the previous one.
    const QString temporary = path + QStringLiteral(".tmpsave");
    // Stays false if the painter cannot start, for instance because the temporary file cannot be
    // opened for writing.
    bool printed = false;
    {
        // The inner block ends the lives of painter and printer before the file is checked and
        // moved. The painter is declared after the printer and so is destroyed first, as it must
        // not outlive its device.
        QPrinter printer(QPrinter::HighResolution);
        // Needed explicitly: the temporary name does not end in .pdf, so the format cannot follow
        // from the file name.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(QPageLayout::Portrait);
        // Has to be set before width() and height() are read, since both are given in pixels of
        // this resolution.
        printer.setResolution(600);
        // The units are fractions of the whole sheet.
        printer.setFullPage(true);
        printer.setOutputFileName(temporary);

        QPainter painter;
        if (painter.begin(&printer)) {
            // At 600 dpi an A4 sheet is about 4960 by 7016 pixels, which makes u about 310 and h
            // 140. Integer division drops the remainder, leaving a few unused pixels at the right
            // and bottom edges.
            const int u = printer.width() / 16;
            const int h = printer.height() / 50;
            QFont titleFont;
            titleFont.setPointSize(20);
            titleFont.setWeight(75);
            QFont bodyFont;
            bodyFont.setPointSize(12);
            bodyFont.setWeight(50);
            bool pagesAdded = true;
            for (size_t p = 0; p < pages.size(); ++p) {
                // The printer starts on its first page, so a new one is requested only from the
                // second table on; asking before the first would leave a blank sheet in front.
                if (p > 0 && !printer.newPage()) {
                    pagesAdded = false;
                    break;
                }
                PaintPage(painter, pages[p], header, u, h, titleFont, bodyFont);
            }
            // painter.end() stands first so that it runs even when a page could not be added, and
            // so that the printer's state is read after the document has been finished.
            printed = painter.end() && pagesAdded && printer.printerState() != QPrinter::Error;
        }
    }
    // The order matters: the replacement is attempted only after a successful print that left a
    // file with content. A file that does not exist has size 0 here and counts as a failure.
    if (!printed || QFileInfo(temporary).size() <= 0 ||
        !Utils::ReplaceFile(temporary.toStdWString(), path.toStdWString())) {
        // Reached also when the replacement itself fails, so no .tmpsave file is meant to stay
        // beside the report.
        Utils::RemoveFile(temporary.toStdWString());
        return false;
    }
    return true;
}

} // namespace Components
} // namespace Mivo
