/*
 * Builds the measurements report of a study's active scene as one plain text and prints it.
 * MeasurementsReportText puts the text together in print order: file name and time, tooth widths
 * and heights, segments, the analyses found in the scene and last the scene's list of
 * measurements. Each analysis has its own formatter, which must call Calculate before it reads any
 * result, since the getters give what the last calculation left. Missing input shows in two ways:
 * an analysis value becomes a dash within its line, while a single tooth or segment measurement
 * loses its whole line.
 */
#include "reports/measurementsreport.h"

#include "geometry/geometry.h"
#include "measurements/anglemeasurement.h"
#include "measurements/anterioanalyse.h"
#include "measurements/boltonanalyse.h"
#include "measurements/korkhausanalyse.h"
#include "measurements/lundstromanalyse.h"
#include "measurements/measurement.h"
#include "measurements/measurementitems.h"
#include "measurements/parindexanalyse.h"
#include "measurements/planetoplanemeasurement.h"
#include "measurements/pontanalyse.h"
#include "measurements/popovithanalyse.h"
#include "measurements/tonnanalyse.h"
#include "reports/analysisvalues.h"
#include "reports/reportpage.h"
#include "studies/study.h"
#include "utils/pathfunctions.h"
#include "utils/stringconversions.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QPrinter>
#include <QTextDocument>

#include <vector>

namespace {

// Translates at run time the literals that QT_TRANSLATE_NOOP marks in the tables and calls below.
// The context must stay the one named in those marks, or the lookup misses and the untranslated
// source text is printed.
QString MeasurementsTr(const char* text)
{
    return QCoreApplication::translate("MainWindow", text);
}

// A value the analysis could not make from its measurements prints a dash: the zero it
// leaves there would read as a measured result. Norms are printed as they are.
QString MeasurementsValue(bool known, float value)
{
    // With its default format arg prints up to six significant digits and no trailing zeros, so
    // 91.3f comes out as 91.3 although its double value is slightly larger.
    return known ? QStringLiteral("%1").arg(static_cast<double>(value)) : QStringLiteral("-");
}

// Two lines, one for the entire and one for the partial index, each followed by a line break so
// that the caller can append the next analysis directly.
QString BoltonLines(Mivo::Measurements::BoltonAnalyse& a)
{
    a.Calculate();
    // Valid only after Calculate, and one flag covers both indexes. When it is false the first
    // line reads "Bolton entire index: - %, expected: 91.3 %, deviation: - %".
    const bool known = a.IsCalculated();
    // The analysis clears its norms with its results; the printout keeps them.
    const float entireNorm = known ? a.GetEntireExpectedIndex() : 91.3f;
    const float partialNorm = known ? a.GetPartialExpectedIndex() : 77.2f;
    // A percent sign without a digit after it is no place marker, so "%1 %" prints the value and
    // then the sign itself. The three strings are passed in one arg call, which fills the markers
    // in a single pass.
    return QCoreApplication::translate("MainWindow",
                                       "Bolton entire index: %1 %, expected: %2 %, deviation: %3 %")
               .arg(MeasurementsValue(known, a.GetEntireIndex()), MeasurementsValue(true, entireNorm),
                    MeasurementsValue(known, a.GetEntireDeviation())) +
           QStringLiteral("\n") +
           QCoreApplication::translate("MainWindow",
                                       "Bolton partial index: %1 %, expected: %2 %, deviation: %3 %")
               .arg(MeasurementsValue(known, a.GetPartialIndex()), MeasurementsValue(true, partialNorm),
                    MeasurementsValue(known, a.GetPartialDeviation())) +
           QStringLiteral("\n");
}

QString LundstromLines(Mivo::Measurements::LundstromAnalyse& a)
{
    a.Calculate();
    // Formats one jaw. The text must hold the markers %1 to %7, the segment table must have six
    // entries, and the member pointer chooses the getter of the same jaw; mixing jaws would test
    // one jaw's teeth and print the other's lengths.
    const auto line = [&](const char* text, const Mivo::Reports::LundstromSegment* segments,
                          float (Mivo::Measurements::LundstromAnalyse::*value)(int) const,
                          bool discrepancyKnown, float discrepancy) {
        QString out = MeasurementsTr(text);
        // The getter counts segments from 1 and the table from 0, hence segments[n - 1] beside
        // (n).
        for (int n = 1; n <= 6; ++n) {
            // Each arg call replaces the lowest marker still left, so pass n fills %n: after the
            // first pass %2 is the lowest, and after six only %7 remains for the discrepancy. A
            // segment with missing input prints a dash without affecting the other five.
            out = out.arg(MeasurementsValue(Mivo::Reports::LundstromSegmentComplete(a, segments[n - 1]),
                                            (a.*value)(n)));
        }
        return out.arg(MeasurementsValue(discrepancyKnown, discrepancy)) + QStringLiteral("\n");
    };
    // The discrepancies and their completeness are passed as values, so these calls have to stay
    // after Calculate. A discrepancy has its own completeness test, separate from those of the six
    // segments.
    return line(QT_TRANSLATE_NOOP(
                    "MainWindow",
                    "Lundstrom maxilla S1: %1 mm, S2: %2 mm, S3: %3 mm, S4: %4 mm, S5: %5 mm, S6: %6 mm, "
                    "discrepancy: %7 mm"),
                Mivo::Reports::kLundstromMaxilla, &Mivo::Measurements::LundstromAnalyse::GetMaxillaSegment,
                Mivo::Reports::LundstromMaxillaDiscrepancyComplete(a), a.GetMaxillaDiscrepancy()) +
           line(QT_TRANSLATE_NOOP(
                    "MainWindow",
                    "Lundstrom mandible S1: %1 mm, S2: %2 mm, S3: %3 mm, S4: %4 mm, S5: %5 mm, S6: %6 mm, "
                    "discrepancy: %7 mm"),
                Mivo::Reports::kLundstromMandible, &Mivo::Measurements::LundstromAnalyse::GetMandibleSegment,
                Mivo::Reports::LundstromMandibleDiscrepancyComplete(a), a.GetMandibleDiscrepancy());
}

// Three lines: the index with its norm, then the measured and expected incisor sums of the upper
// and the lower jaw.
QString TonnLines(Mivo::Measurements::TonnAnalyse& a)
{
    a.Calculate();
    // These are width ids, numbered as in kTeeth below: 0, 1, 8 and 9 are teeth 11, 12, 21 and 22,
    // and 16, 17, 24 and 25 are teeth 31, 32, 41 and 42. The one flag guards all three lines, so a
    // missing lower incisor also puts dashes in the maxilla line. Only the expected index is
    // printed regardless, being a norm.
    const bool known = Mivo::Reports::MeasurementsComplete(a, {0, 1, 8, 9, 16, 17, 24, 25});
    // The jaw deviations are worked out here as measured minus expected: a sum of 32 against an
    // expected 31 prints 1, and a negative number means the teeth are narrower than expected.
    return QCoreApplication::translate("MainWindow", "Tonn: %1 %, expected: %2 %")
               .arg(MeasurementsValue(known, a.GetMeasuredIndex()),
                    MeasurementsValue(true, a.GetExpectedIndex())) +
           QStringLiteral("\n") +
           QCoreApplication::translate("MainWindow",
                                       "Tonn Maxilla measured %1 mm, expected: %2 mm, deviation: %3 mm")
               .arg(MeasurementsValue(known, a.GetUpperIncisorsSum()),
                    MeasurementsValue(known, a.GetUpperExpected()),
                    MeasurementsValue(known, a.GetUpperIncisorsSum() - a.GetUpperExpected())) +
           QStringLiteral("\n") +
           QCoreApplication::translate("MainWindow",
                                       "Tonn Mandible measured %1 mm, expected: %2 mm, deviation: %3 mm")
               .arg(MeasurementsValue(known, a.GetLowerIncisorsSum()),
                    MeasurementsValue(known, a.GetLowerExpected()),
                    MeasurementsValue(known, a.GetLowerIncisorsSum() - a.GetLowerExpected())) +
           QStringLiteral("\n");
}

QString KorkhausLines(Mivo::Measurements::KorkhausAnalyse& a)
{
    a.Calculate();
    // The expected lengths of both jaws need only the widths of the four upper incisors, teeth 11,
    // 12, 21 and 22.
    const bool known = Mivo::Reports::MeasurementsComplete(a, {0, 1, 8, 9});
    // A deviation also needs the measured arch length of its jaw, id 53 for the upper and 52 for
    // the lower. With the incisors measured but 53 absent, the expected value is printed and the
    // maxilla deviation is a dash.
    return QCoreApplication::translate("MainWindow",
                                       "Korkhaus maxilla expected: %1 mm, mandible expected: %2 mm")
               .arg(MeasurementsValue(known, a.GetMaxillaExpected()),
                    MeasurementsValue(known, a.GetMandibleExpected())) +
           QStringLiteral("\n") +
           QCoreApplication::translate("MainWindow",
                                       "Korkhaus maxilla deviation: %1 mm, mandible deviation: %2 mm")
               .arg(MeasurementsValue(known && a.IsToothMeasurementComplete(53), a.GetMaxillaDeviation()),
                    MeasurementsValue(known && a.IsToothMeasurementComplete(52), a.GetMandibleDeviation())) +
           QStringLiteral("\n");
}

QString PopovichLines(Mivo::Measurements::PopovithAnalyse& a)
{
    a.Calculate();
    // The widths of teeth 31, 32, 41 and 42. The lower incisors decide the expected length in both
    // jaws, so without one of them both lines consist of dashes.
    const bool known = Mivo::Reports::MeasurementsComplete(a, {16, 17, 24, 25});
    // Formats one jaw from its expected length and its two sides. left and right are the ids of
    // the measured side segments, and each must belong to the same side as the two values that
    // follow it.
    const auto line = [&](const char* text, float expected, int left, float leftMeasured, float leftDeviation,
                          int right, float rightMeasured, float rightDeviation) {
        // A side is known only with both the incisors and its own segment, so its measured length
        // is held back as well while an incisor is missing. One side can be printed while the
        // other is dashes.
        const bool leftKnown = known && a.IsToothMeasurementComplete(left);
        const bool rightKnown = known && a.IsToothMeasurementComplete(right);
        return MeasurementsTr(text).arg(
                   MeasurementsValue(known, expected), MeasurementsValue(leftKnown, leftMeasured),
                   MeasurementsValue(leftKnown, leftDeviation), MeasurementsValue(rightKnown, rightMeasured),
                   MeasurementsValue(rightKnown, rightDeviation)) +
               QStringLiteral("\n");
    };
    // The ids are the three-tooth segments of kSegments: 45 is 23-24-25 and 44 is 13-14-15 in the
    // upper jaw, 46 is 33-34-35 and 47 is 43-44-45 in the lower. The left side comes first, which
    // is why 45 stands before 44.
    return line(
               QT_TRANSLATE_NOOP(
                   "MainWindow",
                   "Popovich maxilla expected: %1 mm, left side measured: %2 mm, left side deviation: %3 mm, "
                   "right side measured: %4 mm, right side deviation: %5 mm"),
               a.GetMaxillaExpected(), 45, a.GetMaxillaLeftMeasured(), a.GetMaxillaLeftDeviation(), 44,
               a.GetMaxillaRightMeasured(), a.GetMaxillaRightDeviation()) +
           line(QT_TRANSLATE_NOOP("MainWindow", "Popovich mandible expected: %1 mm, left side measured: %2 "
                                                "mm, left side deviation: %3 mm, "
                                                "right side measured: %4 mm, right side deviation: %5 mm"),
                a.GetMandibleExpected(), 46, a.GetMandibleLeftMeasured(), a.GetMandibleLeftDeviation(), 47,
                a.GetMandibleRightMeasured(), a.GetMandibleRightDeviation());
}

QString PontLines(Mivo::Measurements::PontAnalyse& a)
{
    a.Calculate();
    // The upper incisors, teeth 11, 12, 21 and 22, give the sum and the expected widths, and these
    // serve the lower jaw as well.
    const bool known = Mivo::Reports::MeasurementsComplete(a, {0, 1, 8, 9});
    // A deviation needs the expected width, hence the incisors, and the measured width with the
    // given id. Each of the four is judged alone, so one unmeasured width leaves the other three
    // in print.
    const auto deviation = [&](int id, float value) {
        return MeasurementsValue(known && a.IsToothMeasurementComplete(id), value);
    };
    // The width ids are those of kSegments: 49 is 14 to 24 and 48 is 16 to 26 in the upper jaw, 50
    // is 34 to 44 and 51 is 36 to 46 in the lower. Anterior goes with the premolar getters and
    // posterior with the molar ones.
    return QCoreApplication::translate(
               "MainWindow",
               "Pont upper incisors sum: %1 mm, anterior width expected: %2 mm, posterior width expected: %3 "
               "mm")
               .arg(MeasurementsValue(known, a.GetUpperIncisorsSum()),
                    MeasurementsValue(known, a.GetExpectedPremolarWidth()),
                    MeasurementsValue(known, a.GetExpectedMolarWidth())) +
           QStringLiteral("\n") +
           QCoreApplication::translate(
               "MainWindow", "Pont maxilla anterior width deviation: %1 mm, posterior width deviation: %2 mm")
               .arg(deviation(49, a.GetMaxillaPremolarDeviation()),
                    deviation(48, a.GetMaxillaMolarDeviation())) +
           QStringLiteral("\n") +
           QCoreApplication::translate(
               "MainWindow",
               "Pont mandible anterior width deviation: %1 mm, posterior width deviation: %2 mm")
               .arg(deviation(50, a.GetMandiblePremolarDeviation()),
                    deviation(51, a.GetMandibleMolarDeviation())) +
           QStringLiteral("\n");
}

QString AnterioLines(Mivo::Measurements::AnterioAnalyse& a)
{
    a.Calculate();
    // Twenty-eight measurements stand behind the single ratio: the widths of teeth 1 to 5 in each
    // quadrant (0 to 4, 8 to 12, 16 to 20, 24 to 28), the three-tooth segments 44 to 47 and the
    // incisor segments 34, 35, 40 and 41. One gap among them turns the ratio into a dash.
    const bool known =
        Mivo::Reports::MeasurementsComplete(a, {0,  1,  2,  3,  4,  8,  9,  10, 11, 12, 16, 17, 18, 19,
                                                20, 24, 25, 26, 27, 28, 44, 45, 46, 47, 34, 35, 40, 41});
    return QCoreApplication::translate("MainWindow", "Anterio ratio: %1 %")
               .arg(MeasurementsValue(known, a.GetAnteriorRatio())) +
           QStringLiteral("\n");
}

QString PARIndexLines(Mivo::Measurements::PARIndexAnalyse& a)
{
    a.Calculate();
    // The position in the table is the number passed to GetSegmentScore, so the rows cannot be
    // reordered for the printout alone. The literals are only marked here and translated when
    // used, because a static table is filled once while the language may change later.
    static const char* const kSegments[6] = {
        QT_TRANSLATE_NOOP("MainWindow", "PARIndex upper right segment:"),
        QT_TRANSLATE_NOOP("MainWindow", "PARIndex upper anterior segment:"),
        QT_TRANSLATE_NOOP("MainWindow", "PARIndex upper left segment:"),
        QT_TRANSLATE_NOOP("MainWindow", "PARIndex lower right segment:"),
        QT_TRANSLATE_NOOP("MainWindow", "PARIndex lower anterior segment:"),
        QT_TRANSLATE_NOOP("MainWindow", "PARIndex lower left segment:")};
    // The same pairing by position, here with GetComponentScore.
    static const char* const kComponents[5] = {
        QT_TRANSLATE_NOOP("MainWindow", "PARIndex right buccal occlusion:"),
        QT_TRANSLATE_NOOP("MainWindow", "PARIndex overjet:"),
        QT_TRANSLATE_NOOP("MainWindow", "PARIndex overbite:"),
        QT_TRANSLATE_NOOP("MainWindow", "PARIndex centerline:"),
        QT_TRANSLATE_NOOP("MainWindow", "PARIndex left buccal occlusion:")};
    QString out;
    // A score that is not set adds nothing to the sum.
    int sum = 0;
    for (int n = 0; n < 6; ++n) {
        const int32_t score = a.GetSegmentScore(n);
        // A negative score is counted as zero, so scores of 2, -1 and 3 add up to 5; the line
        // itself is still printed with the raw score handed to NumberOrDash.
        sum += score > 0 ? score : 0;
        out += MeasurementsTr(kSegments[n]) + Mivo::Reports::NumberOrDash(score) + QStringLiteral("\n");
    }
    for (int n = 0; n < 5; ++n) {
        const int32_t score = a.GetComponentScore(n);
        sum += score > 0 ? score : 0;
        out += MeasurementsTr(kComponents[n]) + Mivo::Reports::NumberOrDash(score) + QStringLiteral("\n");
    }
    // The sum covers segments and components together and starts at zero, so it is never negative,
    // even when no score is set.
    return out + QCoreApplication::translate("MainWindow", "PARIndex sum:") +
           Mivo::Reports::NumberOrDash(sum) + QStringLiteral("\n");
}

// Joins a kind of analysis to its formatter; the shared T makes the compiler refuse a formatter
// written for another kind. The formatter takes a non-const reference because it recalculates the
// found object itself, not a copy. A scene without that analysis gives an empty string, which adds
// no line to the report.
template <class T> QString AnalyseLines(Mivo::Geometry::Geometry* scene, QString (*lines)(T&))
{
    T* analysis = Mivo::Reports::FindAnalyse<T>(scene);
    return analysis ? lines(*analysis) : QString();
}

} // namespace

namespace Mivo {
namespace Reports {

QString MeasurementValueText(const Measurements::Measurement& measurement)
{
    // The unit follows from the run-time type: these two kinds are angles and everything else is
    // printed in millimetres. A new kind of measurement in degrees has to be added here, or it
    // gets the wrong unit.
    const bool degrees = dynamic_cast<const Measurements::PlaneToPlaneMeasurement*>(&measurement) ||
                         dynamic_cast<const Measurements::AngleMeasurement*>(&measurement);
    const std::wstring text = Utils::FloatToWString(measurement.GetValue(), 2) +
                              (degrees ? std::wstring(L" deg. ") : std::wstring(L" mm. ")) + measurement.name;
    return QString::fromStdWString(text);
}

// One line of the report, or an empty string when there is no scene, no record with this id or no
// complete measurement. The empty string has no line break either, so callers can append the
// result unchecked and gaps leave no blank lines.
QString ToothMeasurementLine(Geometry::Geometry* scene, int id, const QString& label)
{
    if (!scene)
        return QString();
    // Only a record the study has: the report reads, it adds no empty measurements.
    const auto found = Measurements::ItemsOf(scene).toothMeasurements.find(id);
    // A missing id and a stored null pointer both end up as null here, so the single test below
    // covers them together with the incomplete measurement.
    const Measurements::Measurement* measurement =
        found == Measurements::ItemsOf(scene).toothMeasurements.end() ? nullptr : found->second;
    if (!measurement || !measurement->IsComplete())
        return QString();
    return label + QStringLiteral(": ") + MeasurementValueText(*measurement) + QStringLiteral("\n");
}

QString MeasurementsReportText(Studies::Study* study)
{
    // Without a study or an active scene the whole report is an empty string, without even the
    // file name and time.
    Geometry::Geometry* scene = study ? study->GetActiveGeometry() : nullptr;
    if (!scene)
        return QString();
    // The clock is read once and split afterwards; separate readings around midnight could pair
    // the old day with the new time.
    const QDateTime now = QDateTime::currentDateTime();
    const QDate date = now.date();
    const QTime time = now.time();
    QString text = QString::fromStdWString(Utils::ExtractFileName(study->fileName)) + QStringLiteral("\n");
    text += QString::asprintf("%04d.%02d.%02d", date.year(), date.month(), date.day()) +
            QStringLiteral("\t") +
            QString::asprintf("%02d:%02d:%02d", time.hour(), time.minute(), time.second()) +
            QStringLiteral("\n\n");

    // The position is the measurement id of the tooth's width, which the lists of ids in the
    // formatters above rely on too: 0 to 7 are teeth 11 to 18, 8 to 15 are 21 to 28, 16 to 23 are
    // 31 to 38 and 24 to 31 are 41 to 48. Moving a row would put a wrong tooth name beside a
    // value.
    static const char* const kTeeth[32] = {
        QT_TRANSLATE_NOOP("MainWindow", "Tooth 11"), QT_TRANSLATE_NOOP("MainWindow", "Tooth 12"),
        QT_TRANSLATE_NOOP("MainWindow", "Tooth 13"), QT_TRANSLATE_NOOP("MainWindow", "Tooth 14"),
        QT_TRANSLATE_NOOP("MainWindow", "Tooth 15"), QT_TRANSLATE_NOOP("MainWindow", "Tooth 16"),
        QT_TRANSLATE_NOOP("MainWindow", "Tooth 17"), QT_TRANSLATE_NOOP("MainWindow", "Tooth 18"),
        QT_TRANSLATE_NOOP("MainWindow", "Tooth 21"), QT_TRANSLATE_NOOP("MainWindow", "Tooth 22"),
        QT_TRANSLATE_NOOP("MainWindow", "Tooth 23"), QT_TRANSLATE_NOOP("MainWindow", "Tooth 24"),
        QT_TRANSLATE_NOOP("MainWindow", "Tooth 25"), QT_TRANSLATE_NOOP("MainWindow", "Tooth 26"),
        QT_TRANSLATE_NOOP("MainWindow", "Tooth 27"), QT_TRANSLATE_NOOP("MainWindow", "Tooth 28"),
        QT_TRANSLATE_NOOP("MainWindow", "Tooth 31"), QT_TRANSLATE_NOOP("MainWindow", "Tooth 32"),
        QT_TRANSLATE_NOOP("MainWindow", "Tooth 33"), QT_TRANSLATE_NOOP("MainWindow", "Tooth 34"),
        QT_TRANSLATE_NOOP("MainWindow", "Tooth 35"), QT_TRANSLATE_NOOP("MainWindow", "Tooth 36"),
        QT_TRANSLATE_NOOP("MainWindow", "Tooth 37"), QT_TRANSLATE_NOOP("MainWindow", "Tooth 38"),
        QT_TRANSLATE_NOOP("MainWindow", "Tooth 41"), QT_TRANSLATE_NOOP("MainWindow", "Tooth 42"),
        QT_TRANSLATE_NOOP("MainWindow", "Tooth 43"), QT_TRANSLATE_NOOP("MainWindow", "Tooth 44"),
        QT_TRANSLATE_NOOP("MainWindow", "Tooth 45"), QT_TRANSLATE_NOOP("MainWindow", "Tooth 46"),
        QT_TRANSLATE_NOOP("MainWindow", "Tooth 47"), QT_TRANSLATE_NOOP("MainWindow", "Tooth 48")};
    // The headings are added unconditionally, so a scene without any tooth measurements still
    // shows them with nothing beneath.
    text += QCoreApplication::translate("MainWindow", "Mesio-distal teeth widths:") + QStringLiteral("\n\n");
    for (int n = 0; n < 32; ++n)
        text += ToothMeasurementLine(scene, n, MeasurementsTr(kTeeth[n]));
    text += QStringLiteral("\n") + QCoreApplication::translate("MainWindow", "Mesio-distal teeth heights:") +
            QStringLiteral("\n\n");
    // Heights use the same tooth order shifted by 76, giving ids 76 to 107. Tooth 23 is row 10, so
    // its width has id 10 and its height id 86.
    for (int n = 0; n < 32; ++n)
        text += ToothMeasurementLine(scene, 76 + n, MeasurementsTr(kTeeth[n]));
    text += QStringLiteral("\n\n");

    // These ids do not follow the print order, so each row carries its own. The rows can be
    // rearranged freely, but the array size must match their number: a row left out would be
    // filled with zeros, and id 0 is the width of tooth 11.
    static const struct
    {
        const char* label;
        int id;
    } kSegments[32] = {
        {QT_TRANSLATE_NOOP("MainWindow", "Segment 15-16"), 32},
        {QT_TRANSLATE_NOOP("MainWindow", "Segment 13-14"), 33},
        {QT_TRANSLATE_NOOP("MainWindow", "Segment 11-12"), 34},
        {QT_TRANSLATE_NOOP("MainWindow", "Segment 21-22"), 35},
        {QT_TRANSLATE_NOOP("MainWindow", "Segment 23-24"), 36},
        {QT_TRANSLATE_NOOP("MainWindow", "Segment 25-26"), 37},
        {QT_TRANSLATE_NOOP("MainWindow", "Segment 35-36"), 38},
        {QT_TRANSLATE_NOOP("MainWindow", "Segment 33-34"), 39},
        {QT_TRANSLATE_NOOP("MainWindow", "Segment 31-32"), 40},
        {QT_TRANSLATE_NOOP("MainWindow", "Segment 41-42"), 41},
        {QT_TRANSLATE_NOOP("MainWindow", "Segment 43-44"), 42},
        {QT_TRANSLATE_NOOP("MainWindow", "Segment 45-46"), 43},
        {QT_TRANSLATE_NOOP("MainWindow", "Segment 13-14-15"), 44},
        {QT_TRANSLATE_NOOP("MainWindow", "Segment 23-24-25"), 45},
        {QT_TRANSLATE_NOOP("MainWindow", "Segment 33-34-35"), 46},
        {QT_TRANSLATE_NOOP("MainWindow", "Segment 43-44-45"), 47},
        {QT_TRANSLATE_NOOP("MainWindow", "Segment S14-15"), 55},
        {QT_TRANSLATE_NOOP("MainWindow", "Segment S12-13"), 57},
        {QT_TRANSLATE_NOOP("MainWindow", "Segment S21-11"), 59},
        {QT_TRANSLATE_NOOP("MainWindow", "Segment S22-23"), 61},
        {QT_TRANSLATE_NOOP("MainWindow", "Segment S24-25"), 63},
        {QT_TRANSLATE_NOOP("MainWindow", "Segment S34-35"), 66},
        {QT_TRANSLATE_NOOP("MainWindow", "Segment S32-33"), 68},
        {QT_TRANSLATE_NOOP("MainWindow", "Segment S41-31"), 70},
        {QT_TRANSLATE_NOOP("MainWindow", "Segment S42-43"), 72},
        {QT_TRANSLATE_NOOP("MainWindow", "Segment S44-45"), 74},
        {QT_TRANSLATE_NOOP("MainWindow", "Measurement 16 TO 26"), 48},
        {QT_TRANSLATE_NOOP("MainWindow", "Measurement 14 TO 24"), 49},
        {QT_TRANSLATE_NOOP("MainWindow", "Measurement 36 TO 46"), 51},
        {QT_TRANSLATE_NOOP("MainWindow", "Measurement 34 TO 44"), 50},
        // The upper jaw's anterior arch length first, then the lower's.
        {QT_TRANSLATE_NOOP("MainWindow", "Measurement Lu"), 53},
        {QT_TRANSLATE_NOOP("MainWindow", "Measurement Lu"), 52},
    };
    for (const auto& segment : kSegments)
        text += ToothMeasurementLine(scene, segment.id, MeasurementsTr(segment.label));
    text += QStringLiteral("\n\n");

    // The order of these calls is the order in print. Each one recalculates its analysis, so all
    // the analyses are up to date before the list of measurements is read below.
    text += AnalyseLines<Measurements::BoltonAnalyse>(scene, &BoltonLines);
    text += AnalyseLines<Measurements::LundstromAnalyse>(scene, &LundstromLines);
    text += AnalyseLines<Measurements::TonnAnalyse>(scene, &TonnLines);
    text += AnalyseLines<Measurements::KorkhausAnalyse>(scene, &KorkhausLines);
    text += AnalyseLines<Measurements::PopovithAnalyse>(scene, &PopovichLines);
    text += AnalyseLines<Measurements::PontAnalyse>(scene, &PontLines);
    text += AnalyseLines<Measurements::AnterioAnalyse>(scene, &AnterioLines);
    text += AnalyseLines<Measurements::PARIndexAnalyse>(scene, &PARIndexLines);
    text += QStringLiteral("\n\n");

    // A copy: reading a value text must not be disturbed by a list that changes.
    const std::vector<Measurements::Measurement*> measurements = Measurements::ItemsOf(scene).measurements;
    // The copy holds only pointers, so the measurements themselves must stay alive until the loop
    // ends. Unlike the tooth lines, nothing is filtered by completeness here: every entry that is
    // not null adds its value text.
    for (Measurements::Measurement* measurement : measurements)
        if (measurement)
            text += QString::fromStdWString(measurement->GetValueText()) + QStringLiteral("\n");
    return text;
}

// Does nothing without a printer, a study or an active scene. The scene is tested here as well
// because the text would otherwise be empty and an empty document would go to the printer.
void PrintMeasurementsReport(QPrinter* printer, Studies::Study* study)
{
    if (!printer || !study || !study->GetActiveGeometry())
        return;
    // The document's own layout breaks the text into pages on the preview's printer.
    QTextDocument document;
    // Set as plain text so that a file or measurement name with characters such as < or & is
    // printed literally and not read as markup.
    document.setPlainText(MeasurementsReportText(study));
    document.print(printer);
}

} // namespace Reports
} // namespace Mivo
