#pragma once
// The anthropometric protocol of the dental models: two A4 pages that set the measured
// tooth widths beside the arch dimensions of the card (item 21.3.1), compare nineteen arch
// parameters with norms derived from sums of tooth widths and grade the deviations.
#include <QDate>
#include <QString>

#include <vector>

class QPainter;
class QPrinter;

namespace Mivo {
namespace Geometry {
class Geometry;
}
namespace Components {

// The widths of the twelve teeth from first molar to first molar of each jaw, in the
// protocol's column order (16 ... 11, 21 ... 26 and 46 ... 41, 31 ... 36), in millimetres.
struct ProtocolToothWidths
{
    float upper[12] = {};
    float lower[12] = {};

    // The tooth-measurement ids of the columns.
    static const int kUpperIds[12];
    static const int kLowerIds[12];
    // The scene's tooth measurements (asking creates a missing one, empty: width 0).
    static ProtocolToothWidths FromScene(Geometry::Geometry& scene);
};

struct ProtocolToothSums
{
    float upperTeethSum = 0.0f;
    float upperFrontSum = 0.0f;
    float upperIncisorSum = 0.0f;
    float lowerTeethSum = 0.0f;
    float lowerFrontSum = 0.0f;
    float lowerIncisorSum = 0.0f;

    static ProtocolToothSums FromWidths(const ProtocolToothWidths& widths);
};

// One side (upper or lower arch) of an arch parameter.
struct ArchParameterSide
{
    bool present = false;
    bool hasNorm = false;
    // False when the value is a quotient by zero: it prints "—" and has no conclusion.
    bool defined = true;
    // Page 1 leaves value and deviation empty for the guarded quotients.
    bool shownOnPage1 = true;
    double value = 0.0;
    double norm = 0.0;
    double deviation = 0.0;
    // value * 100 / norm; not defined for a zero norm or an undefined value.
    bool percentDefined = false;
    float percent = 0.0f;
};

struct ArchParameter
{
    enum Form
    {
        NoForm = -1,
        Masculine = 0,
        Feminine = 1,
        Neuter = 2
    };
    int number = 0;
    bool ratio = false;
    Form form = NoForm;
    // The printed norm of a ratio is its constant.
    double normConstant[2] = {0.0, 0.0};
    ArchParameterSide side[2]; // upper, lower
};

// The twelve arch dimensions in the card's order: upper Nance, inter-canine, molar,
// Korkhaus, projection, apical base, then lower apical base, projection, Korkhaus, molar,
// inter-canine, Nance.
std::vector<ArchParameter> ComputeArchParameters(const ProtocolToothSums& sums, const float archSizes[12]);

// The printed texts of a side's cells; empty where the cell stays empty.
QString ArchValueText(const ArchParameter& parameter, int side);
QString ArchNormText(const ArchParameter& parameter, int side);
QString ArchDeviationText(const ArchParameter& parameter, int side, bool page1);
QString ArchConclusionText(const ArchParameter& parameter, int side);
QString ArchSignificanceText(const ArchParameter& parameter, int side);

// Completed years on `today`; -1 without a valid birth date.
int CompletedYears(const QDate& birthDate, const QDate& today);
// "Пациент: <last> <first>, <age> лет,"; without a birth date the age part is left out.
QString ProtocolPatientLine(const QString& lastName, const QString& firstName, const QDate& birthDate,
                            const QDate& today);

// Everything the two pages print.
struct ProtocolContent
{
    ProtocolToothWidths widths;
    float archSizes[12] = {};
    QString patientLine;
};

// Draws page 1 or 2 on a painter whose device is width x height pixels.
void PaintProtocolPage(QPainter& painter, int page, int width, int height, const ProtocolContent& content);

// Writes the two pages as an A4 PDF at 600 dpi into `target`, through a temporary file
// beside it that replaces the target only when complete. False when anything failed; the
// target is then as it was.
bool WriteProtocolPdf(const QString& target, const ProtocolContent& content);

} // namespace Components
} // namespace Mivo
