/*
 * Collects the measured values of a scene, from tooth measurements to cephalometric results, into
 * one XML document and saves it. DoThreadJob refreshes the occlusion if wanted, has Document build
 * the text in memory and then commits it to the target. Document passes one stream writer through
 * the Write methods, whose call order fixes the order of the elements; a method must close what it
 * opens, or later elements would nest inside it. They read the scene through the inherited owner,
 * which has to be set before Document is called. A missing analysis is left out, while the
 * containers for free measurements, occlusion, brackets and cephalometries are written even when
 * empty.
 */
#include "reports/geometryjobxmlexport.h"

#include "brackets/bracket.h"
#include "brackets/bracketcatalog.h"
#include "brackets/bracketitems.h"
#include "cephalometry/cephalometry.h"
#include "cephalometry/cephalometryfunction.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "images/internalimage.h"
#include "measurements/anterioanalyse.h"
#include "measurements/boltonanalyse.h"
#include "measurements/korkhausanalyse.h"
#include "measurements/lundstromanalyse.h"
#include "measurements/macro.h"
#include "measurements/macroprogram.h"
#include "measurements/macrostep.h"
#include "measurements/measurement.h"
#include "measurements/measurementitems.h"
#include "measurements/parindexanalyse.h"
#include "measurements/pontanalyse.h"
#include "measurements/popovithanalyse.h"
#include "measurements/tonnanalyse.h"
#include "utils/log.h"
#include "utils/progress.h"

#include <QDateTime>
#include <QLocale>
#include <QSaveFile>
#include <QXmlStreamWriter>

#include <cmath>
#include <vector>

namespace Mivo {
namespace Geometry {

namespace {

// Picks the first analysis in the scene's list whose dynamic type is T or derives from it; further
// ones of that kind are ignored. Null tells the calling writer to leave out its element. The
// pointer is borrowed, and the callers here do not free it.
template <class T> T* FirstAnalyse(Geometry* scene)
{
    const std::vector<Measurements::Analyse*> analyses = Measurements::ItemsOf(scene).GetAnalyses();
    for (Measurements::Analyse* analysis : analyses)
        if (auto* found = dynamic_cast<T*>(analysis))
            return found;
    return nullptr;
}

// An element with its attributes and no children.
void Leaf(QXmlStreamWriter& xml, const QString& tag,
          std::initializer_list<std::pair<const char*, QString>> attributes)
{
    // The stream writer escapes attribute values itself, so callers pass raw text. The attributes
    // appear in the order of the list.
    xml.writeStartElement(tag);
    for (const auto& attribute : attributes)
        xml.writeAttribute(QLatin1String(attribute.first), attribute.second);
    xml.writeEndElement();
}

// A null text becomes an empty value, so the attribute is still written.
QString Latin1(const char* text)
{
    return text ? QString::fromLatin1(text) : QString();
}

// Letters of any script are accepted, because isLetter goes by the Unicode category.
bool NameStart(QChar c)
{
    return c.isLetter() || c == QLatin1Char('_') || c == QLatin1Char(':');
}

bool NameChar(QChar c)
{
    return NameStart(c) || c.isDigit() || c == QLatin1Char('-') || c == QLatin1Char('.');
}

} // namespace

GeometryJobXmlExport::GeometryJobXmlExport(Geometry* owner_) : GeometryJob(owner_) {}

// Rounds to two decimals and uses the decimal sign of the default locale, so 1.234 comes out as
// 1.23 or 1,23. Code that reads the document back has to know which one applies.
QString GeometryJobXmlExport::Number(float value)
{
    return QLocale().toString(static_cast<double>(value), 'f', 2);
}

// A name such as case.xml passes and is returned unchanged. 12.xml fails on its leading digit and
// "my case.xml" on the blank, so both give the fallback. The test for an empty name has to stay in
// front, because at(0) needs a character.
QString GeometryJobXmlExport::DocumentTypeName(const QString& targetName)
{
    bool valid = !targetName.isEmpty() && NameStart(targetName.at(0));
    for (int i = 1; valid && i < targetName.size(); ++i)
        valid = NameChar(targetName.at(i));
    return valid ? targetName : QStringLiteral("Measurements");
}

// Counts whole deviations between value and norm, in either direction, since the sign is dropped.
// Value 85, norm 80 and deviation 2 give 2.5, rounded down to two stars. Less than one deviation
// gives an empty text, from four up to just below five gives four stars, and five or more adds the
// bracketed star. The negated comparison also turns away a deviation that is not a number.
QString GeometryJobXmlExport::DifferenceText(float value, float norm, float deviation)
{
    // Without a standard deviation there is no scale to grade by.
    if (!(deviation > 0.0f) || !std::isfinite(value))
        return QString();
    const double n = std::floor(std::fabs(static_cast<double>(value) - norm) / deviation);
    // Capped before the conversion, so a very large quotient cannot overflow the int.
    QString text(static_cast<int>(std::min(n, 4.0)), QLatin1Char('*'));
    if (n > 4.0)
        text += QStringLiteral("(*)");
    return text;
}

// Does nothing without a progress object, which lets Document and the writers run with no display
// attached.
void GeometryJobXmlExport::SetProgressValue(int value)
{
    if (progress)
        progress->SetValue(value);
}

// An empty string stands for a measurement that is absent or incomplete, and WriteToothMeasurement
// relies on that to leave it out. A complete measurement of zero still gives text and is therefore
// written.
QString GeometryJobXmlExport::GetValueText(int id)
{
    Measurements::Measurement* measurement = Measurements::ItemsOf(owner).GetToothMeasurement(id);
    return measurement && measurement->IsComplete() ? Number(measurement->GetValue()) : QString();
}

// Applies the same test as GetValueText, so a value that came back empty has no unit either.
QString GeometryJobXmlExport::GetUnitText(int id)
{
    Measurements::Measurement* measurement = Measurements::ItemsOf(owner).GetToothMeasurement(id);
    return measurement && measurement->IsComplete() ? QString::fromStdWString(measurement->GetUnit())
                                                    : QString();
}

// Writes one element that carries a value, a height or both, and no element at all when neither is
// there. Each half brings its own unit. Callers without a height pass kNoHeight, for which no
// measurement is looked up.
void GeometryJobXmlExport::WriteToothMeasurement(QXmlStreamWriter& xml, const QString& tag,
                                                 const QString& name, int valueId, int heightId)
{
    const QString value = GetValueText(valueId);
    const QString height = heightId == kNoHeight ? QString() : GetValueText(heightId);
    if (value.isEmpty() && height.isEmpty())
        return;
    xml.writeStartElement(tag);
    xml.writeAttribute(QStringLiteral("Name"), name);
    if (!value.isEmpty()) {
        xml.writeAttribute(QStringLiteral("Value"), value);
        xml.writeAttribute(QStringLiteral("Unit"), GetUnitText(valueId));
    }
    if (!height.isEmpty()) {
        xml.writeAttribute(QStringLiteral("HeightValue"), height);
        xml.writeAttribute(QStringLiteral("HeightUnit"), GetUnitText(heightId));
    }
    xml.writeEndElement();
}

// An analysis that exists but could not be calculated still gets its element, filled with zeros,
// whereas a missing analysis writes nothing. IsCalculated is asked after Calculate, so it
// describes this run.
void GeometryJobXmlExport::WriteBolton(QXmlStreamWriter& xml)
{
    auto* a = FirstAnalyse<Measurements::BoltonAnalyse>(owner);
    if (!a)
        return;
    a->Calculate();
    // Without valid ratios all six values are 0, the norms included.
    const bool valid = a->IsCalculated();
    const auto value = [valid](float v) { return Number(valid ? v : 0.0f); };
    xml.writeStartElement(QStringLiteral("Bolton"));
    Leaf(xml, QStringLiteral("EntireIndex"),
         {{"Value", value(a->GetEntireIndex())},
          {"Expected", value(a->GetEntireExpectedIndex())},
          {"Deviation", value(a->GetEntireDeviation())}});
    Leaf(xml, QStringLiteral("PartialIndex"),
         {{"Value", value(a->GetPartialIndex())},
          {"Expected", value(a->GetPartialExpectedIndex())},
          {"Deviation", value(a->GetPartialDeviation())}});
    xml.writeEndElement();
}

void GeometryJobXmlExport::WriteLundstrom(QXmlStreamWriter& xml)
{
    auto* a = FirstAnalyse<Measurements::LundstromAnalyse>(owner);
    if (!a)
        return;
    a->Calculate();
    xml.writeStartElement(QStringLiteral("Lundstrom"));
    // One lambda serves both jaws, and the member pointer selects which segment getter it calls.
    // Segments are numbered from 1 here, so S1 to S6 come from the arguments 1 to 6.
    const auto jaw = [&](const QString& tag, float (Measurements::LundstromAnalyse::*segment)(int) const,
                         float discrepancy) {
        xml.writeStartElement(tag);
        for (int n = 1; n <= 6; ++n)
            xml.writeAttribute(QStringLiteral("S%1").arg(n), Number((a->*segment)(n)));
        xml.writeAttribute(QStringLiteral("Discrepancy"), Number(discrepancy));
        xml.writeEndElement();
    };
    jaw(QStringLiteral("Maxilla"), &Measurements::LundstromAnalyse::GetMaxillaSegment,
        a->GetMaxillaDiscrepancy());
    jaw(QStringLiteral("Mandible"), &Measurements::LundstromAnalyse::GetMandibleSegment,
        a->GetMandibleDiscrepancy());
    xml.writeEndElement();
}

// The deviations are worked out here as measured minus expected, so a sum of 32 against an
// expected 31 gives plus 1. They are taken from the unrounded values and can differ by 0.01 from
// the difference of the two printed numbers.
void GeometryJobXmlExport::WriteTonn(QXmlStreamWriter& xml)
{
    auto* a = FirstAnalyse<Measurements::TonnAnalyse>(owner);
    if (!a)
        return;
    a->Calculate();
    xml.writeStartElement(QStringLiteral("Tonn"));
    xml.writeAttribute(QStringLiteral("Value"), Number(a->GetMeasuredIndex()));
    xml.writeAttribute(QStringLiteral("Expected"), Number(a->GetExpectedIndex()));
    Leaf(xml, QStringLiteral("Maxilla"),
         {{"Measured", Number(a->GetUpperIncisorsSum())},
          {"Expected", Number(a->GetUpperExpected())},
          {"Deviation", Number(a->GetUpperIncisorsSum() - a->GetUpperExpected())}});
    Leaf(xml, QStringLiteral("Mandible"),
         {{"Measured", Number(a->GetLowerIncisorsSum())},
          {"Expected", Number(a->GetLowerExpected())},
          {"Deviation", Number(a->GetLowerIncisorsSum() - a->GetLowerExpected())}});
    xml.writeEndElement();
}

void GeometryJobXmlExport::WritePopovith(QXmlStreamWriter& xml)
{
    auto* a = FirstAnalyse<Measurements::PopovithAnalyse>(owner);
    if (!a)
        return;
    a->Calculate();
    xml.writeStartElement(QStringLiteral("Popovith"));
    // Left and right side share the one expected value of their jaw, which is why it sits on the
    // jaw element. The deviations come ready from the analysis and are not subtracted here.
    const auto jaw = [&](const QString& tag, float expected, float leftMeasured, float leftDeviation,
                         float rightMeasured, float rightDeviation) {
        xml.writeStartElement(tag);
        xml.writeAttribute(QStringLiteral("Expected"), Number(expected));
        Leaf(xml, QStringLiteral("LeftSide"),
             {{"Measured", Number(leftMeasured)}, {"Deviation", Number(leftDeviation)}});
        Leaf(xml, QStringLiteral("RightSide"),
             {{"Measured", Number(rightMeasured)}, {"Deviation", Number(rightDeviation)}});
        xml.writeEndElement();
    };
    jaw(QStringLiteral("Maxilla"), a->GetMaxillaExpected(), a->GetMaxillaLeftMeasured(),
        a->GetMaxillaLeftDeviation(), a->GetMaxillaRightMeasured(), a->GetMaxillaRightDeviation());
    jaw(QStringLiteral("Mandible"), a->GetMandibleExpected(), a->GetMandibleLeftMeasured(),
        a->GetMandibleLeftDeviation(), a->GetMandibleRightMeasured(), a->GetMandibleRightDeviation());
    xml.writeEndElement();
}

void GeometryJobXmlExport::WritePont(QXmlStreamWriter& xml)
{
    auto* a = FirstAnalyse<Measurements::PontAnalyse>(owner);
    if (!a)
        return;
    a->Calculate();
    xml.writeStartElement(QStringLiteral("Pont"));
    xml.writeAttribute(QStringLiteral("UpperIncisorsSum"), Number(a->GetUpperIncisorsSum()));
    // The expected widths are written once, ahead of the jaws, because both jaws are given against
    // the same pair. The jaw elements below repeat the tag names but hold only deviations.
    Leaf(xml, QStringLiteral("AnteriorWidth"), {{"Expected", Number(a->GetExpectedPremolarWidth())}});
    Leaf(xml, QStringLiteral("PosteriorWidth"), {{"Expected", Number(a->GetExpectedMolarWidth())}});
    const auto jaw = [&](const QString& tag, float anterior, float posterior) {
        xml.writeStartElement(tag);
        Leaf(xml, QStringLiteral("AnteriorWidth"), {{"Deviation", Number(anterior)}});
        Leaf(xml, QStringLiteral("PosteriorWidth"), {{"Deviation", Number(posterior)}});
        xml.writeEndElement();
    };
    jaw(QStringLiteral("Maxilla"), a->GetMaxillaPremolarDeviation(), a->GetMaxillaMolarDeviation());
    jaw(QStringLiteral("Mandible"), a->GetMandiblePremolarDeviation(), a->GetMandibleMolarDeviation());
    xml.writeEndElement();
}

void GeometryJobXmlExport::WriteKorkhaus(QXmlStreamWriter& xml)
{
    auto* a = FirstAnalyse<Measurements::KorkhausAnalyse>(owner);
    if (!a)
        return;
    a->Calculate();
    xml.writeStartElement(QStringLiteral("Korkhaus"));
    // The upper incisors sum is the single measured value, so it stands on the outer element, and
    // the jaws add only their expected value and deviation.
    xml.writeAttribute(QStringLiteral("Measured"), Number(a->GetUpperIncisorsSum()));
    Leaf(xml, QStringLiteral("Maxilla"),
         {{"Expected", Number(a->GetMaxillaExpected())}, {"Deviation", Number(a->GetMaxillaDeviation())}});
    Leaf(xml, QStringLiteral("Mandible"),
         {{"Expected", Number(a->GetMandibleExpected())}, {"Deviation", Number(a->GetMandibleDeviation())}});
    xml.writeEndElement();
}

void GeometryJobXmlExport::WriteAnterio(QXmlStreamWriter& xml)
{
    auto* a = FirstAnalyse<Measurements::AnterioAnalyse>(owner);
    if (!a)
        return;
    a->Calculate();
    Leaf(xml, QStringLiteral("Anterio"), {{"Ratio", Number(a->GetAnteriorRatio())}});
}

// Merges two sources into one numbered list of eleven items. The scores are gathered first because
// the sum is an attribute of the outer element and has to be written before its children.
void GeometryJobXmlExport::WritePARIndex(QXmlStreamWriter& xml)
{
    auto* a = FirstAnalyse<Measurements::PARIndexAnalyse>(owner);
    if (!a)
        return;
    a->Calculate();
    static const char* const kNames[11] = {"Upper right segment",
                                           "Upper anterior segment",
                                           "Upper left segment",
                                           "Lower right segment",
                                           "Lower anterior segment",
                                           "Lower left segment",
                                           "Right buccal occlusion",
                                           "Overjet",
                                           "Overbite",
                                           "Centerline",
                                           "Left buccal occlusion"};
    int values[11];
    int sum = 0;
    for (int n = 0; n < 11; ++n) {
        // Positions 0 to 5 are segment scores, and 6 to 10 are component scores with the index
        // shifted back to 0 to 4. Position 7, for example, reads component 1 and is named Overjet.
        // The order of kNames has to follow this split.
        values[n] = n < 6 ? int(a->GetSegmentScore(n)) : int(a->GetComponentScore(n - 6));
        // A component that is not set adds nothing.
        sum += values[n] > 0 ? values[n] : 0;
    }
    xml.writeStartElement(QStringLiteral("PARIndex"));
    xml.writeAttribute(QStringLiteral("Sum"), QString::number(sum));
    // The raw score is written, so a negative one shows up here although the sum left it out:
    // scores of 2, -1 and 3 add up to 5. Item numbers start at 1.
    for (int n = 0; n < 11; ++n)
        Leaf(xml, QStringLiteral("Item%1").arg(n + 1),
             {{"Name", QString::fromLatin1(kNames[n])}, {"Value", QString::number(values[n])}});
    xml.writeEndElement();
}

// Every entry that is not null is written with the value it returns; the completeness test of
// GetValueText is not applied here.
void GeometryJobXmlExport::WriteFreeMeasurements(QXmlStreamWriter& xml)
{
    xml.writeStartElement(QStringLiteral("FreeMeasurements"));
    for (Measurements::Measurement* measurement : Measurements::ItemsOf(owner).measurements) {
        if (!measurement)
            continue;
        Leaf(xml, QStringLiteral("Measurement"),
             {{"Unit", QString::fromStdWString(measurement->GetUnit())},
              {"Value", Number(measurement->GetValue())},
              {"Name", QString::fromStdWString(measurement->GetName())}});
    }
    xml.writeEndElement();
}

// Each program becomes an element of its own directly under Model, with no container around the
// programs. Without a macro record nothing is written. A program whose steps have no measurement
// still appears with its name and no children.
void GeometryJobXmlExport::WriteMeasurementsPrograms(QXmlStreamWriter& xml)
{
    Measurements::Macro* macro = Measurements::ItemsOf(owner).GetMacroRecord();
    if (!macro)
        return;
    for (Measurements::MacroProgram* program : macro->programs) {
        if (!program)
            continue;
        xml.writeStartElement(QStringLiteral("MeasurementsProgram"));
        xml.writeAttribute(QStringLiteral("Name"), QString::fromStdWString(program->name));
        for (Measurements::MacroStep* step : program->steps) {
            if (!step || !step->measurement)
                continue;
            Leaf(xml, QStringLiteral("Measurement"),
                 {{"Unit", QString::fromStdWString(step->measurement->GetUnit())},
                  {"Value", Number(step->measurement->GetValue())},
                  {"Name", QString::fromStdWString(step->measurement->GetName())}});
        }
        xml.writeEndElement();
    }
}

// The outer element is written even with the occlusion switched off, and is then empty. The
// figures are those the scene holds at this moment: DoThreadJob refreshes them beforehand, but a
// direct call of Document does not.
void GeometryJobXmlExport::WriteOcclusion(QXmlStreamWriter& xml)
{
    xml.writeStartElement(QStringLiteral("Occlusion"));
    if (includeOcclusion) {
        // Entry k is the lower limit of class k and entry k + 1 its upper limit, hence ten entries
        // for nine classes. Class 3 runs from 0.40 to 0.60. The null at either end marks an open
        // side, and the last one is what suppresses the To attribute of class 8.
        static const char* const kLimits[10] = {nullptr, "0.00", "0.20", "0.40", "0.60",
                                                "0.80",  "1.00", "1.20", "1.40", nullptr};
        for (GeometryObject* object : owner->GetGeometryObjects()) {
            if (!object)
                continue;
            // Cleared for each object, so no figures carry over from the previous one.
            int32_t counts[9] = {0};
            int32_t areas[9] = {0};
            object->GetOcclusionStatistics(counts, areas);
            // Only the counts decide whether an object is listed; the areas are not looked at.
            bool any = false;
            for (int32_t count : counts)
                any = any || count != 0;
            if (!any)
                continue;
            xml.writeStartElement(QStringLiteral("Object"));
            xml.writeAttribute(QStringLiteral("Name"), QString::fromStdWString(object->GetName()));
            for (int k = 0; k < 9; ++k) {
                xml.writeStartElement(QStringLiteral("Values"));
                // The first class ends at contact (0.00), the last is open upwards.
                if (k > 0)
                    xml.writeAttribute(QStringLiteral("From"), QLatin1String(kLimits[k]));
                if (k == 0)
                    xml.writeAttribute(QStringLiteral("To"), QStringLiteral("0.00"));
                else if (kLimits[k + 1])
                    xml.writeAttribute(QStringLiteral("To"), QLatin1String(kLimits[k + 1]));
                xml.writeAttribute(QStringLiteral("Count"), QString::number(counts[k]));
                xml.writeAttribute(QStringLiteral("Area"), QString::number(areas[k]));
                // The unit is given once per object, on its first class, and not repeated for the
                // others.
                if (k == 0)
                    xml.writeAttribute(QStringLiteral("AreaUnits"), QStringLiteral("mm*mm"));
                xml.writeEndElement();
            }
            xml.writeEndElement();
        }
    }
    xml.writeEndElement();
}

// All 32 teeth get an element with their number, and the details follow only for a bracket fully
// placed from a catalogue item. This differs from GeometryJobSaveBracketsXml, which leaves the
// other teeth out. The method also changes the scene, because GlueBracket works on the scene's own
// bracket, so writing is not a pure read.
void GeometryJobXmlExport::WriteBrackets(QXmlStreamWriter& xml)
{
    xml.writeStartElement(QStringLiteral("Brackets"));
    for (int index = 0; index < 32; ++index) {
        xml.writeStartElement(QStringLiteral("Bracket"));
        // Index 9 gives 9 / 8 + 1 = 2 for the quadrant and 9 % 8 + 1 = 2 for the position, so
        // tooth 22.
        Leaf(xml, QStringLiteral("Tooth"), {{"ID", QString::number((index / 8 + 1) * 10 + index % 8 + 1)}});
        Brackets::Bracket* bracket = Brackets::ItemsOf(owner).GetToothBracketByIndex(index);
        if (bracket && bracket->GetLibraryID() >= 0 && bracket->GetBracketNr() != -1 &&
            bracket->IsComplete()) {
            // Glued again so that the written values belong to the tooth as it is now.
            if (GeometryObject* tooth = owner->GetToothObject(index))
                bracket->GlueBracket(tooth, false);
            const int library = bracket->GetLibraryID();
            Leaf(xml, QStringLiteral("CatalogNumber"),
                 {{"NR", QString::fromLatin1(bracket->GetCatalogNr().c_str())}});
            Leaf(xml, QStringLiteral("AdditionalInfo"),
                 {{"Text", QString::fromLatin1(bracket->GetCatalogNrAdditonalInfo().c_str())}});
            Leaf(xml, QStringLiteral("LibraryName"), {{"Name", Latin1(Brackets::GetLibraryName(library))}});
            Leaf(xml, QStringLiteral("TorkName"),
                 {{"Name", Latin1(Brackets::GetNameOfTork(library, bracket->GetBracketNr(),
                                                          bracket->GetTorkIndex()))}});
            Leaf(xml, QStringLiteral("Angulation"),
                 {{"Value", Number(bracket->GetSettings().GetAngulation())}});
            Leaf(xml, QStringLiteral("DistanseToEdge"), {{"Value", Number(bracket->GetDistansToEdge())}});
        }
        xml.writeEndElement();
        // Steps once per tooth whether or not it has a bracket, so the number of steps does not
        // depend on the scene.
        if (progress)
            progress->Step();
    }
    xml.writeEndElement();
}

// Pictures without an analysis are passed over. For the others, each function that is not null
// gets an element with its number and name, and all but those of task 7 also get the computed
// value with its norm and grade.
void GeometryJobXmlExport::WriteCephalometries(QXmlStreamWriter& xml)
{
    xml.writeStartElement(QStringLiteral("Cephalometries"));
    for (Images::InternalImage* picture : owner->internalImages) {
        Cephalometry::Cephalometry* analysis = picture ? picture->GetCephalometry() : nullptr;
        if (!analysis)
            continue;
        xml.writeStartElement(QStringLiteral("Cephalometry"));
        Leaf(xml, QStringLiteral("Picture"), {{"Name", QString::fromStdWString(picture->GetName())}});
        for (size_t j = 0; j < analysis->functions.size(); ++j) {
            const Cephalometry::CephalometryFunction* function = analysis->functions[j];
            if (!function)
                continue;
            xml.writeStartElement(QStringLiteral("Function"));
            // The number is the position in the list plus one. A null entry therefore leaves a gap
            // and does not shift the numbers after it.
            Leaf(xml, QStringLiteral("LP"), {{"Value", QString::number(j + 1)}});
            Leaf(xml, QStringLiteral("Name"), {{"Value", QString::fromStdWString(function->name)}});
            if (function->task != 7) {
                // A value whose references are missing is written as "-", like one that needs a
                // calibrated picture.
                float value = 0.0f;
                // Tasks 4 and 5 can be computed on any picture; the other tasks written here need
                // a calibrated one.
                const bool measurable = picture->calibrated || function->task == 4 || function->task == 5;
                // The order of the tests matters: nothing is computed for a value that cannot be
                // measured, and value is only checked for being finite after the computation has
                // reported success. The result decides both Value and Difference below.
                const bool known = measurable &&
                                   analysis->TryComputeFunctionByIndex(static_cast<int>(j), &value) &&
                                   std::isfinite(value);
                Leaf(xml, QStringLiteral("Sign"), {{"Value", QString::fromStdWString(function->sign)}});
                Leaf(xml, QStringLiteral("Unit"),
                     {{"Value", QString::fromStdWString(
                                    Cephalometry::Cephalometry::GetFunctionUnit(function->task))}});
                Leaf(xml, QStringLiteral("Value"), {{"Value", known ? Number(value) : QStringLiteral("-")}});
                // Norm and deviation are written even when the value itself is unknown.
                Leaf(xml, QStringLiteral("Normal"), {{"Value", Number(function->exp)}});
                Leaf(xml, QStringLiteral("Deviation"), {{"Value", Number(function->dev)}});
                // A dash means there is no value to grade. An empty text means there is one, but
                // it lies less than one deviation from the norm or has no deviation to be graded
                // by.
                Leaf(xml, QStringLiteral("Difference"),
                     {{"Value",
                       known ? DifferenceText(value, function->exp, function->dev) : QStringLiteral("-")}});
            }
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
}

// Builds the document without the XML declaration, which DoThreadJob puts in front. The call has
// side effects: it recalculates the analyses, glues brackets again and moves the progress to 50,
// 60, 90 and 100. The owner must not be null, as the writers use it unchecked.
QString GeometryJobXmlExport::Document(const QString& targetName)
{
    // Read once, so time and date cannot fall on different sides of midnight.
    const QDateTime now = QDateTime::currentDateTime();
    const QString time =
        QString::asprintf("%02d:%02d:%02d", now.time().hour(), now.time().minute(), now.time().second());
    const QString date =
        QString::asprintf("%04d.%02d.%02d", now.date().year(), now.date().month(), now.date().day());
    QString text;
    QXmlStreamWriter xml(&text);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(1);
    // The document type goes out as raw markup, so the name has to pass through DocumentTypeName
    // first. The File attribute further down is escaped by the writer and can therefore carry the
    // target's name unchanged, even when the fallback is used here.
    xml.writeDTD(QStringLiteral("<!DOCTYPE ") + DocumentTypeName(targetName) + QStringLiteral(">"));
    xml.writeStartElement(QStringLiteral("Measurements"));
    xml.writeAttribute(QStringLiteral("Time"), time);
    xml.writeAttribute(QStringLiteral("Date"), date);
    xml.writeAttribute(QStringLiteral("Application"), QStringLiteral("Mivo"));
    xml.writeStartElement(QStringLiteral("Model"));
    xml.writeAttribute(QStringLiteral("File"), targetName);

    // Each row pairs the name written to the file with a measurement id, held as text and
    // converted when used. The rows are written in this order. The length 13 is repeated in the
    // parameter-driven loop below, so a new row needs both jaws' tables and that loop changed.
    static const char* const kMaxillaSegments[13][2] = {
        {"15_16", "32"},  {"13_14", "33"},    {"11_12", "34"},    {"21_22", "35"},  {"23_24", "36"},
        {"25_26", "37"},  {"13_14_15", "44"}, {"23_24_25", "45"}, {"S14_15", "55"}, {"S12_13", "57"},
        {"S21_11", "59"}, {"S22_23", "61"},   {"S24_25", "63"}};
    static const char* const kMandibleSegments[13][2] = {
        {"35_36", "38"},  {"33_34", "39"},    {"31_32", "40"},    {"41_42", "41"},  {"43_44", "42"},
        {"45_46", "43"},  {"33_34_35", "46"}, {"43_44_45", "47"}, {"S34_35", "66"}, {"S32_33", "68"},
        {"S41_31", "70"}, {"S42_43", "72"},   {"S44_45", "74"}};
    // The ids do not rise with the rows, as 51, 50 and 52 for the mandible show, so they have to
    // be listed and cannot be derived.
    static const char* const kMaxillaArch[3][2] = {{"16_TO_26", "48"}, {"14_TO_24", "49"}, {"Lu", "53"}};
    static const char* const kMandibleArch[3][2] = {{"36_TO_46", "51"}, {"34_TO_44", "50"}, {"Lu", "52"}};
    // Covers two quadrants, starting with firstQuadrant: 1 takes in quadrants 1 and 2, 3 takes in
    // 3 and 4. Teeth come first, then segments, then the arch measurements.
    const auto jaw = [&](const QString& tag, int firstQuadrant, const char* const(*segments)[2],
                         const char* const(*arch)[2]) {
        xml.writeStartElement(tag);
        for (int q = 0; q < 2; ++q)
            for (int t = 0; t < 8; ++t) {
                // Zero-based tooth index, which is also the id of the tooth's value; its height
                // lies 76 higher. For firstQuadrant 3, q 1 and t 2 it is (3 - 1 + 1) * 8 + 2 = 26,
                // so the height has id 102 and the name is 43. Values thus use ids 0 to 31 and
                // heights 76 to 107.
                const int id = (firstQuadrant - 1 + q) * 8 + t;
                WriteToothMeasurement(xml, QStringLiteral("Tooth"),
                                      QString::number((firstQuadrant + q) * 10 + t + 1), id, 76 + id);
            }
        for (int n = 0; n < 13; ++n)
            WriteToothMeasurement(xml, QStringLiteral("Segment"), QLatin1String(segments[n][0]),
                                  QString::fromLatin1(segments[n][1]).toInt(), kNoHeight);
        for (int n = 0; n < 3; ++n)
            WriteToothMeasurement(xml, QStringLiteral("Measurement"), QLatin1String(arch[n][0]),
                                  QString::fromLatin1(arch[n][1]).toInt(), kNoHeight);
        xml.writeEndElement();
    };
    jaw(QStringLiteral("Maxilla"), 1, kMaxillaSegments, kMaxillaArch);
    jaw(QStringLiteral("Mandible"), 3, kMandibleSegments, kMandibleArch);
    SetProgressValue(50);

    // Present even when the scene has none of these analyses, since each writer then returns
    // before opening its own element.
    xml.writeStartElement(QStringLiteral("Analysis"));
    WriteBolton(xml);
    WriteLundstrom(xml);
    WriteTonn(xml);
    WritePopovith(xml);
    WritePont(xml);
    WriteKorkhaus(xml);
    WriteAnterio(xml);
    WritePARIndex(xml);
    xml.writeEndElement();
    WriteFreeMeasurements(xml);
    WriteMeasurementsPrograms(xml);
    WriteOcclusion(xml);
    SetProgressValue(60);
    WriteBrackets(xml);
    SetProgressValue(90);
    WriteCephalometries(xml);
    SetProgressValue(100);
    // Closes Model first and Measurements second.
    xml.writeEndElement();
    xml.writeEndElement();
    // The writer starts its formatting with a line break; the declaration line has its own.
    while (text.startsWith(QLatin1Char('\n')))
        text.remove(0, 1);
    return text;
}

// Builds the whole text before the file is opened, so a slow or incomplete scene never holds a
// half-written target. The ok flag turns true only after the commit, and each early return leaves
// it false.
void GeometryJobXmlExport::DoThreadJob()
{
    ok = false;
    if (!owner)
        return;
    // Its destructor brings the progress to 100 on every way out from here on, failures included,
    // so a display does not stop halfway. A return added below needs no extra call.
    struct Finish
    {
        GeometryJobXmlExport* job;
        ~Finish() { job->SetProgressValue(100); }
    } finish{this};
    if (progress) {
        progress->SetRange(0, 100);
        progress->SetValue(0);
    }
    if (includeOcclusion) {
        // Recomputed silently: the scene's own progress stays off meanwhile.
        Utils::Progress* sceneProgress = owner->GetProgress();
        // The pointer saved above is put back right after the update. A return added between these
        // calls would leave the scene without its progress.
        owner->SetProgress(nullptr);
        owner->UpdateOcclusion();
        owner->SetProgress(sceneProgress);
    }
    SetProgressValue(25);
    const QString target = QString::fromStdWString(fileName);
    // Looks for both kinds of separator and takes the later one, so a path that mixes them still
    // yields the bare file name. Without a separator the result is -1, and mid(0) below returns
    // the whole name.
    const int slash = std::max(target.lastIndexOf(QLatin1Char('/')), target.lastIndexOf(QLatin1Char('\\')));
    const QString document = Document(target.mid(slash + 1));
    // An empty path ends the job only here, after the document has been built with its side
    // effects on analyses and brackets.
    if (fileName.empty())
        return;
    // Written beside the target and renamed over it: a failure keeps an old file whole.
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        Utils::Log("GeometryJobXmlExport: cannot write %s", target.toLocal8Bit().constData());
        return;
    }
    // The declaration names UTF-8 and so has to agree with the encoding used for the text behind
    // it.
    const QByteArray bytes =
        QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n") + document.toUtf8();
    // Both a short write and a failed commit count as failure; without a commit the temporary file
    // is dropped.
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        Utils::Log("GeometryJobXmlExport: cannot write %s", target.toLocal8Bit().constData());
        return;
    }
    ok = true;
}

} // namespace Geometry
} // namespace Mivo
