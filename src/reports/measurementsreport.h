#pragma once
// The measurements printout: the plain text of the active scene's tooth and segment
// measurements, the analyses' values and the scene's other measurements, and its pages.
#include <QString>

class QPrinter;

namespace Mivo {
namespace Geometry {
class Geometry;
}
namespace Measurements {
class Measurement;
}
namespace Studies {
class Study;
}
namespace Reports {

// Value text of a measurement: the value with two decimals, its unit and its name.
QString MeasurementValueText(const Measurements::Measurement& measurement);
// "label: value" and a line break for a finished tooth measurement of the scene; empty otherwise.
QString ToothMeasurementLine(Geometry::Geometry* scene, int id, const QString& label);

// The text the printout prints for the active scene of study: empty without one.
// Recomputes the printed analyses and creates missing tooth measurements.
QString MeasurementsReportText(Studies::Study* study);
// The text laid out into pages on the printer (nothing without a study or active scene).
void PrintMeasurementsReport(QPrinter* printer, Studies::Study* study);

} // namespace Reports
} // namespace Mivo
