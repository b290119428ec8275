/*
 * Turns twelve tooth widths per jaw and twelve arch dimensions into nineteen compared parameters
 * and prints them as a two-page PDF. The widths are summed first, the sums and dimensions become
 * ArchParameter records, and small text functions turn a record's flags and numbers into cell
 * texts. Both pages are laid out on a grid of 32 by 50 units that Page converts to pixels.
 * PaintProtocolPage derives sums and parameters anew from the content on each call, so the two
 * pages share no calculated state. WriteProtocolPdf runs both pages through one painter and then
 * puts the finished file in the target's place.
 */
#include "reports/anthropometricprotocol.h"
#include "utils/pathfunctions.h"

#include "geometry/geometry.h"
#include "measurements/measurement.h"
#include "measurements/measurementitems.h"
#include "reports/anthropometricprotocoltexts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPen>
#include <QPrinter>
#include <QTemporaryFile>

#include <cmath>

namespace Mivo {
namespace Components {

namespace T = ProtocolTexts;

// The order matters beyond printing: ProtocolToothSums::FromWidths picks canines and incisors by
// column index, so reordering these ids would change the sums and every norm derived from them.
const int ProtocolToothWidths::kUpperIds[12] = {5, 4, 3, 2, 1, 0, 8, 9, 10, 11, 12, 13};
const int ProtocolToothWidths::kLowerIds[12] = {29, 28, 27, 26, 25, 24, 16, 17, 18, 19, 20, 21};

ProtocolToothWidths ProtocolToothWidths::FromScene(Geometry::Geometry& scene)
{
    ProtocolToothWidths widths;
    for (int c = 0; c < 12; ++c) {
        // Where no measurement is returned the width keeps its initial 0, which the sums then
        // include as 0.
        if (Measurements::Measurement* m = Measurements::ItemsOf(scene).GetToothMeasurement(kUpperIds[c]))
            widths.upper[c] = m->GetValue();
        if (Measurements::Measurement* m = Measurements::ItemsOf(scene).GetToothMeasurement(kLowerIds[c]))
            widths.lower[c] = m->GetValue();
    }
    return widths;
}

ProtocolToothSums ProtocolToothSums::FromWidths(const ProtocolToothWidths& widths)
{
    // With every width at 7 mm, a jaw's twelve teeth give 84, its six front teeth 42 and its four
    // incisors 28.
    ProtocolToothSums sums;
    // Columns 3 to 8 are the canines and incisors, 4 to 7 the incisors.
    for (int c = 0; c < 12; ++c) {
        sums.upperTeethSum += widths.upper[c];
        if (c >= 3 && c <= 8)
            sums.upperFrontSum += widths.upper[c];
        if (c >= 4 && c <= 7)
            sums.upperIncisorSum += widths.upper[c];
    }
    for (int c = 0; c < 12; ++c) {
        sums.lowerTeethSum += widths.lower[c];
        if (c >= 3 && c <= 8)
            sums.lowerFrontSum += widths.lower[c];
        if (c >= 4 && c <= 7)
            sums.lowerIncisorSum += widths.lower[c];
    }
    return sums;
}

namespace {

// Indexes into the archSizes array. The lower jaw runs in the reverse order of the upper one, from
// UpperNance at 0 to LowerNance at 11, so a new entry in the middle would shift the meaning of the
// caller's array.
enum ArchSize
{
    UpperNance,
    UpperIntercanine,
    UpperMolar,
    UpperKorkhaus,
    UpperProjection,
    UpperApicalBase,
    LowerApicalBase,
    LowerProjection,
    LowerKorkhaus,
    LowerMolar,
    LowerIntercanine,
    LowerNance
};

// Needs value, norm and defined to be set beforehand. A value of 33 against a norm of 30 gives a
// deviation of 3 and 110 percent. With a zero norm the deviation is still calculated, but
// percentDefined stays false and no grade follows.
void SetPercent(ArchParameterSide& side)
{
    side.hasNorm = true;
    side.deviation = side.value - side.norm;
    side.percentDefined = side.defined && side.norm != 0.0;
    if (side.percentDefined)
        side.percent = static_cast<float>(side.value * 100.0 / side.norm);
}

// A sum without a norm.
ArchParameterSide SumSide(float sum)
{
    ArchParameterSide side;
    side.present = true;
    side.value = sum;
    return side;
}

// A length against a norm in millimetres.
ArchParameterSide LengthSide(float value, double norm)
{
    ArchParameterSide side;
    side.present = true;
    side.value = value;
    side.norm = norm;
    // The norm is a factor times a sum of widths, so it is 0 when those teeth have no widths;
    // SetPercent then keeps the division from happening.
    SetPercent(side);
    return side;
}

// A quotient of single-precision values against a constant norm; a zero divisor gives no
// value (the quotient would print as inf or nan).
ArchParameterSide RatioSide(float dividend, float divisor, double norm)
{
    ArchParameterSide side;
    side.present = true;
    side.norm = norm;
    // SetPercent is skipped here, so hasNorm is set by hand: the norm still prints, while the
    // value and deviation cells show the no-value sign.
    if (divisor == 0.0f) {
        side.defined = false;
        side.hasNorm = true;
        return side;
    }
    const float quotient = dividend / divisor;
    side.value = quotient;
    SetPercent(side);
    return side;
}

// A parameter that compares the two jaws with each other passes only the upper side; the default
// lower side is not present, and its cells stay empty.
ArchParameter Parameter(int number, bool ratio, ArchParameter::Form form, ArchParameterSide upper,
                        ArchParameterSide lower = ArchParameterSide())
{
    ArchParameter p;
    p.number = number;
    p.ratio = ratio;
    p.form = form;
    p.side[0] = upper;
    p.side[1] = lower;
    p.normConstant[0] = upper.norm;
    p.normConstant[1] = lower.norm;
    return p;
}

QString Fixed(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

} // namespace

// The parameters must be added in the order of their numbers without gaps, because ConclusionTable
// finds number n at index n - 1.
std::vector<ArchParameter> ComputeArchParameters(const ProtocolToothSums& s, const float a[12])
{
    using F = ArchParameter;
    std::vector<ArchParameter> list;
    list.push_back(Parameter(1, false, F::NoForm, SumSide(s.upperTeethSum), SumSide(s.lowerTeethSum)));
    list.push_back(Parameter(2, true, F::Masculine, RatioSide(s.upperTeethSum, s.lowerTeethSum, 1.08)));
    // The norm of the Nance length is the sum of the same jaw's twelve widths, so the deviation is
    // the length minus the room the teeth take up.
    list.push_back(Parameter(3, false, F::Feminine, LengthSide(a[UpperNance], s.upperTeethSum),
                             LengthSide(a[LowerNance], s.lowerTeethSum)));
    list.push_back(Parameter(4, false, F::NoForm, SumSide(s.upperFrontSum), SumSide(s.lowerFrontSum)));
    list.push_back(Parameter(5, true, F::Masculine, RatioSide(s.upperFrontSum, s.lowerFrontSum, 1.29)));
    list.push_back(Parameter(6, false, F::NoForm, SumSide(s.upperIncisorSum), SumSide(s.lowerIncisorSum)));
    list.push_back(Parameter(7, true, F::Masculine, RatioSide(s.upperIncisorSum, s.lowerIncisorSum, 1.33)));
    // Both jaws are measured against the lower incisors: a lower incisor sum of 24 mm gives norms
    // of 34.56 mm above and 26.4 mm below.
    list.push_back(Parameter(8, false, F::Neuter, LengthSide(a[UpperIntercanine], 1.44 * s.lowerIncisorSum),
                             LengthSide(a[LowerIntercanine], 1.1 * s.lowerIncisorSum)));
    {
        // Without a lower inter-canine width the ratio is taken as 0.
        ArchParameterSide side;
        side.present = true;
        side.norm = 1.31;
        // Unlike in RatioSide the side stays defined, so a missing lower width prints 0.00 with a
        // deviation of -1.31 instead of the no-value sign.
        side.value = a[LowerIntercanine] > 0.0f ? a[UpperIntercanine] / a[LowerIntercanine] : 0.0f;
        SetPercent(side);
        list.push_back(Parameter(9, true, F::Masculine, side));
    }
    ArchParameter p10 =
        Parameter(10, true, F::Masculine, RatioSide(a[UpperIntercanine], s.lowerIncisorSum, 1.44),
                  RatioSide(a[LowerIntercanine], s.lowerIncisorSum, 1.1));
    // Clears both page 1 cells, value and deviation, when the divisor is 0; the norm is still
    // printed there. Page 2 does not look at this flag for its deviation and shows the no-value
    // sign.
    p10.side[0].shownOnPage1 = p10.side[1].shownOnPage1 = s.lowerIncisorSum > 0.0f;
    list.push_back(p10);
    // The lower molar width is also compared with the upper incisor sum, so both jaws share one
    // norm here and in parameter 12.
    list.push_back(Parameter(11, false, F::Neuter, LengthSide(a[UpperMolar], 1.54 * s.upperIncisorSum),
                             LengthSide(a[LowerMolar], 1.54 * s.upperIncisorSum)));
    ArchParameter p12 = Parameter(12, true, F::Masculine, RatioSide(a[UpperMolar], s.upperIncisorSum, 1.54),
                                  RatioSide(a[LowerMolar], s.upperIncisorSum, 1.54));
    p12.side[0].shownOnPage1 = p12.side[1].shownOnPage1 = s.upperIncisorSum > 0.0f;
    list.push_back(p12);
    ArchParameter p13 = Parameter(13, true, F::Masculine, RatioSide(a[UpperMolar], s.upperTeethSum, 0.5),
                                  RatioSide(a[LowerMolar], s.lowerTeethSum, 0.5));
    // Each jaw is divided by its own sum, so one side can be hidden while the other is printed.
    p13.side[0].shownOnPage1 = s.upperTeethSum > 0.0f;
    p13.side[1].shownOnPage1 = s.lowerTeethSum > 0.0f;
    list.push_back(p13);
    list.push_back(Parameter(14, false, F::Feminine, LengthSide(a[UpperKorkhaus], 0.58 * s.upperIncisorSum),
                             LengthSide(a[LowerKorkhaus], 0.52 * s.upperIncisorSum)));
    // No page 1 flag is changed here or for 17 and 19, so a zero divisor shows the no-value sign
    // on page 1 as well.
    list.push_back(Parameter(15, true, F::Masculine, RatioSide(a[UpperKorkhaus], s.upperIncisorSum, 0.58),
                             RatioSide(a[LowerKorkhaus], s.upperIncisorSum, 0.52)));
    // Both projections take their norm from the lower teeth, whereas the apical base in 18 and 19
    // uses each jaw's own teeth.
    list.push_back(Parameter(16, false, F::Feminine, LengthSide(a[UpperProjection], 0.39 * s.lowerTeethSum),
                             LengthSide(a[LowerProjection], 0.35 * s.lowerTeethSum)));
    list.push_back(Parameter(17, true, F::Masculine, RatioSide(a[UpperProjection], s.lowerTeethSum, 0.39),
                             RatioSide(a[LowerProjection], s.lowerTeethSum, 0.35)));
    list.push_back(Parameter(18, false, F::Feminine, LengthSide(a[UpperApicalBase], 0.44 * s.upperTeethSum),
                             LengthSide(a[LowerApicalBase], 0.43 * s.lowerTeethSum)));
    list.push_back(Parameter(19, true, F::Masculine, RatioSide(a[UpperApicalBase], s.upperTeethSum, 0.44),
                             RatioSide(a[LowerApicalBase], s.lowerTeethSum, 0.43)));
    return list;
}

namespace {

QString Length(double value)
{
    return Fixed(value, 1) + QStringLiteral(" mm");
}

QString Number(const ArchParameter& p, double value)
{
    return p.ratio ? Fixed(value, 2) : Length(value);
}

} // namespace

// The side index i is 0 for the upper and 1 for the lower arch. The page 1 flag is tested before
// defined, because a hidden quotient by zero must leave the cell empty rather than print the
// no-value sign.
QString ArchValueText(const ArchParameter& p, int i)
{
    const ArchParameterSide& side = p.side[i];
    if (!side.present || !side.shownOnPage1)
        return QString();
    if (!side.defined)
        return QString::fromUtf8(T::kNoValue);
    return Number(p, side.value);
}

QString ArchNormText(const ArchParameter& p, int i)
{
    const ArchParameterSide& side = p.side[i];
    if (!side.present || !side.hasNorm)
        return QString();
    if (p.ratio)
        return Fixed(p.normConstant[i], 2);
    // The twelve-teeth sums stand as norms with the unit written close.
    if (p.number == 3)
        return Fixed(side.norm, 1) + QStringLiteral("mm");
    return Length(side.norm);
}

// The flag page1 makes the deviation follow shownOnPage1; the second page passes false and so
// prints a deviation for every side that has a norm.
QString ArchDeviationText(const ArchParameter& p, int i, bool page1)
{
    const ArchParameterSide& side = p.side[i];
    if (!side.present || !side.hasNorm || (page1 && !side.shownOnPage1))
        return QString();
    if (!side.defined)
        return QString::fromUtf8(T::kNoValue);
    return Number(p, side.deviation);
}

QString ArchConclusionText(const ArchParameter& p, int i)
{
    const ArchParameterSide& side = p.side[i];
    // NoForm is -1 and must return here, before the form is used as an index into the word tables.
    if (!side.present || !side.hasNorm || p.form == ArchParameter::NoForm)
        return QString();
    if (!side.percentDefined)
        return QString::fromUtf8(T::kNoValue);
    // Exactly 97 and 103 percent still count as within the norm. For parameter 2, sums of 90 and
    // 80 give 1.125, which is about 104.2 percent of 1.08 and therefore increased, with one star.
    if (side.percent < 97.0f)
        return QString::fromUtf8(T::kDecreased[p.form]);
    if (side.percent > 103.0f)
        return QString::fromUtf8(T::kIncreased[p.form]);
    return QString::fromUtf8(T::kWithinNorm);
}

QString ArchSignificanceText(const ArchParameter& p, int i)
{
    const ArchParameterSide& side = p.side[i];
    if (!side.present || !side.percentDefined)
        return QString();
    // The distance counts alike in both directions. Up to 3 there is no star, which is the same
    // band that ArchConclusionText calls within the norm; 94 percent gets one star, 91 two and 90
    // three.
    const float d = std::fabs(side.percent - 100.0f);
    if (d <= 3.0f)
        return QString();
    if (d <= 6.0f)
        return QStringLiteral("*");
    if (d <= 9.0f)
        return QStringLiteral("**");
    return QStringLiteral("***");
}

int CompletedYears(const QDate& birthDate, const QDate& today)
{
    if (!birthDate.isValid() || !today.isValid())
        return -1;
    int years = today.year() - birthDate.year();
    // The year only counts once the birthday is reached: born on 15 June 2000, a patient is 19 on
    // 14 June 2020 and 20 a day later. A birthday on 29 February counts from 1 March in other
    // years.
    if (today.month() < birthDate.month() ||
        (today.month() == birthDate.month() && today.day() < birthDate.day()))
        --years;
    return years;
}

QString ProtocolPatientLine(const QString& lastName, const QString& firstName, const QDate& birthDate,
                            const QDate& today)
{
    QString line =
        QString::fromUtf8(T::kPatient) + lastName + QLatin1Char(' ') + firstName + QStringLiteral(",");
    const int years = CompletedYears(birthDate, today);
    // A birth date after today also gives a negative number, so the age is left out then too; 0 is
    // a real age and is printed.
    if (years >= 0)
        line += QLatin1Char(' ') + QString::number(years) + QString::fromUtf8(T::kYears);
    return line;
}

// Drawing -----------------------------------------------------------------------

namespace {

// Converts grid units to pixels and draws the texts, rules, fills and pictures of both tables. On
// a device of 4800 x 7000 pixels a unit is 150 wide and 140 high, so the box (15, 13, 2.5, 1.5)
// starts at 2250, 1820 and measures 375 x 210. It holds a reference to the painter, which must
// outlive it, and its methods leave pens and fonts changed on it.
class Page
{
public:
    Page(QPainter& painter, int width, int height) : p(painter), m(height / 50), o(width / 32)
    {
        gridPen = QPen(Qt::black, 5, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
        textPen = QPen(Qt::black, 10, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
        headerTextPen = QPen(Qt::white, 10, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
        titleFont = Font(20, true);
        headingFont = Font(16, true);
        headerFont = Font(10, false);
        valueFont = Font(8, false);
    }

    // Fractional multiples of the units are truncated to whole pixels.
    int X(double k) const { return static_cast<int>(k * o); }
    int Y(double k) const { return static_cast<int>(k * m); }
    // Position and size are truncated separately, so adjoining boxes can miss each other by a
    // pixel: with 155 pixels per unit, a box at 17.5 of width 2.5 ends at 3099 while the one at 20
    // starts at 3100.
    QRect R(double x, double y, double w, double h) const { return QRect(X(x), Y(y), X(w), Y(h)); }

    // A text centred in its cell; a text the cell cannot hold in the current font is drawn in
    // a smaller one (down to 4 points) so that it stays inside the cell's rules.
    void Text(const QRect& rect, const QString& text)
    {
        const QFont original = p.font();
        const QRect inside = rect.adjusted(kPadding, kPadding, -kPadding, -kPadding);
        QFont font = original;
        // Each round measures the current size and, if it is too large, sets the next half point.
        // The 4 point size is not measured any more, so a very long text is drawn at that size
        // even if it sticks out.
        for (qreal size = original.pointSizeF(); size > 4.0; size -= 0.5) {
            const QRect needed = p.fontMetrics().boundingRect(inside, Qt::AlignCenter, text);
            if (needed.width() <= inside.width() && needed.height() <= inside.height())
                break;
            font.setPointSizeF(size - 0.5);
            p.setFont(font);
        }
        p.drawText(rect, Qt::AlignCenter, text);
        // Restoring the font keeps one shrunken cell from making the following cells small as
        // well.
        p.setFont(original);
    }
    void Text(double x, double y, double w, double h, const QString& text) { Text(R(x, y, w, h), text); }
    void Text(double x, double y, double w, double h, const char* text)
    {
        Text(R(x, y, w, h), QString::fromUtf8(text));
    }
    // A title line in the title font, made smaller when the line would run off the page
    // (the long title, or long names in the patient line) or be taller than the one row
    // between two title lines, whose boxes overlap by a row.
    void TitleLine(double x, double y, double w, double h, const QString& text)
    {
        const QRect rect = R(x, y, w, h);
        QFont font = titleFont;
        p.setFont(font);
        // Stepping whole points stops at 8. A line that is still too wide then goes on shrinking
        // in Text, by half points.
        while (font.pointSize() > 8 &&
               (p.fontMetrics().horizontalAdvance(text) > rect.width() || p.fontMetrics().height() > Y(1))) {
            font.setPointSize(font.pointSize() - 1);
            p.setFont(font);
        }
        Text(rect, text);
        // Leaves the full title font on the painter, not the font that was set before the call.
        p.setFont(titleFont);
    }
    void Cell(double x, double y, double w, double h)
    {
        // The grid pen stays set afterwards, so callers choose a text pen again before they write.
        // The empty brush lets fills and texts already drawn show through.
        p.setPen(gridPen);
        p.setBrush(Qt::NoBrush);
        p.drawRect(R(x, y, w, h));
    }
    void Fill(double x, double y, double w, double h) { p.fillRect(R(x, y, w, h), kHeaderFill); }
    void Picture(int number, char which, double x, double y)
    {
        // Number 3 with 'a' gives the name 03-a.png. The picture is drawn unscaled, so its pixel
        // size decides how much of the row it covers, and one that cannot be loaded is left out
        // silently.
        const QImage image(QStringLiteral(":/resources/rus_pdf/%1-%2.png")
                               .arg(number, 2, 10, QLatin1Char('0'))
                               .arg(QLatin1Char(which)));
        if (!image.isNull())
            p.drawImage(QPoint(X(x), Y(y)), image);
    }

    QPainter& p;
    const int m;
    const int o;
    QPen gridPen, textPen, headerTextPen;
    QFont titleFont, headingFont, headerFont, valueFont;
    static const QColor kHeaderFill;
    // Room kept between a cell's text and its rules, in device pixels of the 600 dpi page.
    static constexpr int kPadding = 8;

private:
    static QFont Font(int points, bool bold)
    {
        QFont font;
        font.setPointSize(points);
        font.setBold(bold);
        return font;
    }
};

const QColor Page::kHeaderFill(141, 180, 226);

// Left edges of the six value columns, each 2.5 units wide: three for the upper arch, then three
// for the lower. The tables reach the same places with 15 + 7.5 * i plus 0, 2.5 or 5.
const double kValueColumns[6] = {15, 17.5, 20, 22.5, 25, 27.5};

void PatientBlock(Page& pg, const QString& line, double y)
{
    pg.p.setPen(pg.textPen);
    pg.TitleLine(2, y, 28, 2, line);
    // The boxes are two rows high but only one row apart; centred text puts the lines one row
    // below each other.
    pg.TitleLine(2, y + 1, 28, 2, QString::fromUtf8(T::kPeriod));
}

void ToothWidthTable(Page& pg, const ProtocolToothWidths& widths)
{
    pg.p.setFont(pg.headingFont);
    pg.p.setPen(pg.textPen);
    pg.Text(2, 4, 28, 1, T::kToothWidths);
    // The fills come before the rules and texts, which they would otherwise cover.
    pg.Fill(3, 5, 2, 1);
    pg.Fill(3, 7, 2, 1);
    pg.Fill(5, 6, 24, 1);
    pg.Cell(3, 5, 26, 3);
    pg.Cell(3, 6, 26, 1);
    // Thirteen columns: k = 0 is the jaw label, and the last one ends at 29, the edge of the outer
    // frame.
    for (int k = 0; k <= 12; ++k)
        pg.Cell(3 + 2 * k, 5, 2, 3);
    pg.p.setFont(pg.headerFont);
    pg.p.setPen(pg.headerTextPen);
    pg.Text(3, 5, 2, 1, T::kUpperJaw);
    pg.Text(3, 7, 2, 1, T::kLowerJaw);
    // Tooth numbers fall to the midline and rise again: k = 0 writes 6 at column 5 and 1 at column
    // 17, k = 5 writes 1 at 15 and 6 at 27.
    for (int k = 0; k < 6; ++k) {
        pg.Text(5 + 2 * k, 6, 2, 1, QString::number(6 - k));
        pg.Text(17 + 2 * k, 6, 2, 1, QString::number(k + 1));
    }
    // Back from white to black, since the width cells have no fill behind them.
    pg.p.setPen(pg.textPen);
    for (int c = 1; c <= 12; ++c) {
        pg.Text(3 + 2 * c, 5, 2, 1, Fixed(widths.upper[c - 1], 1));
        pg.Text(3 + 2 * c, 7, 2, 1, Fixed(widths.lower[c - 1], 1));
    }
}

void HeaderBlock(Page& pg, bool conclusion)
{
    pg.p.setFont(pg.headingFont);
    pg.p.setPen(pg.textPen);
    pg.Text(2, 9, 28, 1, T::kArchMeasurements);
    pg.Fill(2, 10, 28, 3);
    pg.Cell(2, 10, 28, 3);
    pg.Cell(15, 10, 15, 1);
    pg.Cell(15, 11, 7.5, 1);
    pg.Cell(22.5, 11, 7.5, 1);
    for (double x : kValueColumns)
        pg.Cell(x, 12, 2.5, 1);
    pg.p.setPen(pg.headerTextPen);
    // The conclusion page uses the smaller font for all its header texts.
    pg.p.setFont(conclusion ? pg.valueFont : pg.headerFont);
    pg.Text(2, 10, 13, 3, T::kParameter);
    pg.Text(15, 10, 15, 1, T::kArch);
    pg.Text(15, 11, 7.5, 1, T::kUpper);
    pg.Text(22.5, 11, 7.5, 1, T::kLower);
    // Each header word is centred in its own cell of the row and kept inside it.
    const char* const words[3] = {conclusion ? T::kConclusion : T::kValue,
                                  conclusion ? T::kDeviationWord : T::kNorm,
                                  conclusion ? T::kSignificance : T::kDeviation};
    // The three words repeat for both arches through k % 3, so their order must match the column
    // offsets used by the two tables.
    for (int k = 0; k < 6; ++k)
        pg.Text(kValueColumns[k], 12, 2.5, 1, words[k % 3]);
}

// Sets font and pen for the whole row, as the callers write the value cells straight after it
// without choosing their own.
void RowStart(Page& pg, int number, double y)
{
    pg.p.setFont(pg.valueFont);
    pg.p.setPen(pg.textPen);
    pg.Text(2, y, 1, 1.5, QString::number(number));
    pg.Picture(number, 'a', 3, y);
    pg.Picture(number, 'b', 5, y);
    pg.p.setPen(pg.textPen);
}

void MeasurementTable(Page& pg, const std::vector<ArchParameter>& parameters)
{
    // Rows are 1.5 high. The steps from 22 to 24.5 and from 32 to 34.5 leave one extra unit for
    // the headings at 23.5 and 33.5.
    static const double rowY[19] = {13, 14.5, 16, 17.5, 19, 20.5, 22, 24.5, 26, 27.5,
                                    29, 30.5, 32, 34.5, 36, 37.5, 39, 40.5, 42};
    HeaderBlock(pg, false);
    pg.p.setPen(pg.gridPen);
    pg.p.setFont(pg.headerFont);
    pg.Text(2, 23.5, 28, 1, T::kArchWidth);
    pg.Text(2, 33.5, 28, 1, T::kArchLength);

    // Texts are written before the rules, so the grid pen that Cell leaves behind does not reach
    // them.
    for (const ArchParameter& p : parameters) {
        const double y = rowY[p.number - 1];
        RowStart(pg, p.number, y);
        for (int i = 0; i < 2; ++i) {
            const double x = 15 + 7.5 * i;
            pg.Text(x, y, 2.5, 1.5, ArchValueText(p, i));
            pg.Text(x + 2.5, y, 2.5, 1.5, ArchNormText(p, i));
            pg.Text(x + 5, y, 2.5, 1.5, ArchDeviationText(p, i, true));
        }
    }

    // Parameters 1 to 7.
    pg.Cell(2, 13, 1, 10.5);
    pg.Cell(3, 13, 2, 10.5);
    pg.Cell(5, 13, 10, 10.5);
    pg.Cell(15, 13, 15, 10.5);
    for (int n = 1; n <= 7; ++n) {
        const double y = rowY[n - 1];
        // Sums have no norm and get one wide cell per arch; parameter 3 fills all six columns; the
        // ratios 2, 5 and 7 have an upper side only and get no rules on the lower one.
        if (n == 1 || n == 4 || n == 6) {
            pg.Cell(15, y, 7.5, 1.5);
        } else if (n == 3) {
            for (double x : kValueColumns)
                pg.Cell(x, y, 2.5, 1.5);
        } else {
            pg.Cell(15, y, 2.5, 1.5);
            pg.Cell(17.5, y, 2.5, 1.5);
        }
        pg.Cell(2, y, 28, 1.5);
    }
    // Parameters 8 to 13.
    pg.Cell(2, 24.5, 1, 9);
    pg.Cell(3, 24.5, 2, 9);
    pg.Cell(5, 24.5, 10, 9);
    pg.Cell(15, 24.5, 2.5, 9);
    // Only the two-sided parameter 8 needs all six columns in this row; the ratio 9 below it gets
    // its first rules alone.
    for (double x : kValueColumns)
        pg.Cell(x, 24.5, 2.5, 1.5);
    pg.Cell(2, 24.5, 28, 1.5);
    pg.Cell(15, 26, 2.5, 1.5);
    pg.Cell(17.5, 26, 2.5, 1.5);
    pg.Cell(2, 26, 28, 1.5);
    // Starts at k = 1 because the first column's rule already runs through the whole block. The
    // height of 6 covers the four rows 10 to 13.
    for (int k = 1; k < 6; ++k)
        pg.Cell(kValueColumns[k], 27.5, 2.5, 6);
    for (double y : {27.5, 29.0, 30.5, 32.0})
        pg.Cell(2, y, 28, 1.5);
    // Parameters 14 to 19.
    pg.Cell(2, 34.5, 1, 9);
    pg.Cell(3, 34.5, 2, 9);
    pg.Cell(5, 34.5, 10, 9);
    // All six parameters here have both sides, so each column is one box over the full 9 units.
    for (double x : kValueColumns)
        pg.Cell(x, 34.5, 2.5, 9);
    for (double y : {34.5, 36.0, 37.5, 39.0, 40.5, 42.0})
        pg.Cell(2, y, 28, 1.5);
}

void ConclusionTable(Page& pg, const std::vector<ArchParameter>& parameters)
{
    // The parameters that have a norm; 1, 4 and 6 are plain sums with nothing to grade.
    static const int rows[16] = {2, 3, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
    HeaderBlock(pg, true);
    for (int k = 0; k < 16; ++k) {
        const ArchParameter& p = parameters[rows[k] - 1];
        const double y = 13 + 1.5 * k;
        RowStart(pg, p.number, y);
        for (int i = 0; i < 2; ++i) {
            if (!p.side[i].present)
                continue;
            const double x = 15 + 7.5 * i;
            pg.Text(x, y, 2.5, 1.5, ArchConclusionText(p, i));
            pg.Text(x + 5, y, 2.5, 1.5, ArchSignificanceText(p, i));
            pg.Text(x + 2.5, y, 2.5, 1.5, ArchDeviationText(p, i, false));
        }
    }
    pg.Cell(2, 13, 1, 24);
    pg.Cell(3, 13, 2, 24);
    pg.Cell(5, 13, 10, 24);
    pg.Cell(15, 13, 2.5, 24);
    pg.Cell(17.5, 13, 2.5, 24);
    // These columns are ruled only where a lower side exists: 14.5 is parameter 3, 19 is parameter
    // 8, and the box from 22 to 37 holds the ten rows 10 to 19. The one-sided ratios 2, 5, 7 and 9
    // stay open there.
    for (double x : {20.0, 22.5, 25.0, 27.5}) {
        pg.Cell(x, 14.5, 2.5, 1.5);
        pg.Cell(x, 19, 2.5, 1.5);
        pg.Cell(x, 22, 2.5, 15);
    }
    for (int k = 0; k < 16; ++k)
        pg.Cell(2, 13 + 1.5 * k, 28, 1.5);
}

} // namespace

// Any page number other than 1 draws the second page.
void PaintProtocolPage(QPainter& painter, int page, int width, int height, const ProtocolContent& content)
{
    Page pg(painter, width, height);
    const ProtocolToothSums sums = ProtocolToothSums::FromWidths(content.widths);
    const std::vector<ArchParameter> parameters = ComputeArchParameters(sums, content.archSizes);
    if (page == 1) {
        PatientBlock(pg, content.patientLine, 1);
        ToothWidthTable(pg, content.widths);
        MeasurementTable(pg, parameters);
    } else {
        painter.setPen(pg.textPen);
        pg.TitleLine(2, 1, 28, 2, QString::fromUtf8(T::kTitle));
        pg.TitleLine(2, 2, 28, 2, QString::fromUtf8(T::kTitle2));
        PatientBlock(pg, content.patientLine, 5);
        ConclusionTable(pg, parameters);
    }
}

bool WriteProtocolPdf(const QString& target, const ProtocolContent& content)
{
    // The document is printed beside the target and takes its place only once complete,
    // so a failed print never destroys an earlier protocol.
    const QFileInfo targetInfo(target);
    // Being in the target's folder keeps the later rename within one file system.
    QTemporaryFile temporary(
        targetInfo.absoluteDir().filePath(targetInfo.fileName() + QStringLiteral(".XXXXXX")));
    if (!temporary.open())
        return false;
    // Closing frees the file for the printer, which opens it by name. The temporary object still
    // owns it and deletes it on every early return.
    temporary.close();

    {
        // The inner block ends painter and printer before the file is checked and moved.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(temporary.fileName());
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(QPageLayout::Portrait);
        // Must come before width and height are read, since both are given in pixels of this
        // resolution.
        printer.setResolution(600);
        QPainter painter;
        if (!painter.begin(&printer))
            return false;
        const int width = printer.width();
        const int height = printer.height();
        PaintProtocolPage(painter, 1, width, height, content);
        const bool paged = printer.newPage();
        if (paged)
            PaintProtocolPage(painter, 2, width, height, content);
        // The painter is ended even when the second page could not be started; either failure
        // discards the document.
        if (!painter.end() || !paged)
            return false;
    }
    if (QFileInfo(temporary.fileName()).size() <= 0)
        return false;
    // Temporary files are created for their owner only, so the mode is set before the file appears
    // under its final name.
    if (!QFile::setPermissions(temporary.fileName(), Utils::NewFileMode()))
        return false;
    if (QFile::exists(target) && !QFile::remove(target))
        return false;
    if (!temporary.rename(target))
        return false;
    // After the rename the object refers to the target itself and would delete the finished
    // protocol when it goes out of scope.
    temporary.setAutoRemove(false);
    return true;
}

} // namespace Components
} // namespace Mivo
