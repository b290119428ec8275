// Pages 4 to 7 of the medical card PDF: the dentition, the occlusion with the X-ray findings and
// functional tests, the diagnosis with the plan and consent, and the doctor's diary. Each page
// places the card's entries over its form picture, which the job has drawn already; positions are
// device pixels of the 600 dpi printer. The pen is the thin pen page 2 leaves in force.
#include "reports/rusiancardpdfpages.h"

#include "studies/rusiancarddata.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QRect>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace Mivo {
namespace Geometry {
namespace RusianCardPdf {

namespace {

using Card = Studies::RusianCardData;

// Item 21.4: the numbers (from 1) of the occlusion fields, as the pages store them.
using namespace Studies::RusianCardOcclusion;

// Where the printed entries live in the card record.
struct Entries
{
    const Card& c;
    // Item 21.3: the contact flags, the diastema flags, then the ten flags of tremas and crowding.
    bool ContactCorrect() const { return c.archFlags[0]; }
    bool Diastema11and21() const { return c.archFlags[1]; }
    bool Diastema31and41() const { return c.lowerDiastemaFlag; }
    bool Tremas() const { return c.archGaps[0]; }
    bool TremasUpper() const { return c.archGaps[1]; }
    bool TremasLower() const { return c.archGaps[2]; }
    bool Crowding() const { return c.archGaps[3]; }
    // Upper "боковой слева", "передний отдел", "боковой справа", then the same of the lower.
    bool CrowdingArea(int i) const { return c.archGaps[4 + i]; }
    bool SequencePreserved() const { return c.teethOrder[0]; }
    bool SequenceBroken() const { return c.teethOrder[1]; }
    bool SymmetryPreserved() const { return c.archSymmetry[0]; }
    bool SymmetryBroken() const { return c.archSymmetry[1]; }
    bool Flag(int number) const { return c.occlusion[number - 1].flag; }
    int32_t Code(int number) const { return c.occlusion[number - 1].code; }
    float Value(int number) const { return c.occlusion[number - 1].value; }
    // Item 22.1.2: "нет", the alveolar group, the palate, then the three sides.
    bool CleftNone() const { return c.cleft[0]; }
    bool CleftAlveolar() const { return c.cleft[1]; }
    bool CleftPalate() const { return c.cleft[2]; }
    bool CleftSide(int i) const { return c.cleft[3 + i]; }
    // Items 23.1.1 to 23.1.3 and 23.1.4.
    int32_t EschlerBittnerProfile() const { return c.functionalTests[0]; }
    int32_t IlyinaMarkosyanRetrusion() const { return c.functionalTests[1]; }
    int32_t IlyinaMarkosyanMidline() const { return c.functionalTests[2]; }
    int32_t LipClosure() const { return c.functionalTests[3]; }
    // Items 24 to 26.
    const std::wstring& AdditionalExaminations() const { return c.examinationTexts[0]; }
    const std::wstring& DiagnosisMain() const { return c.examinationTexts[2]; }
    const std::wstring& DiagnosisConcomitant() const { return c.examinationTexts[4]; }
    const std::wstring& TreatmentPlan() const { return c.planTexts[1]; }
    // Item 29: the 48 diary marks are the diary's flags 3 to 50.
    bool JournalMark(int k) const { return c.diary[Card::JournalFlag(k)]; }
};

// What does not fit a text block even at the smallest size is cut with an ellipsis.
const QChar kPagesEllipsis(0x2026);

// A text block of page 6: its lines are 114 px apart and 4070 px wide.
constexpr int kBlockWidth = 4070;
constexpr qreal kBlockPitch = 114.0;

QString Text(const std::wstring& text)
{
    return QString::fromStdWString(text);
}

QString Fixed2(float value)
{
    return QString::number(static_cast<double>(value), 'f', 2);
}

QString ShortDecimal(float value)
{
    return QString::number(static_cast<double>(value), 'g', 6);
}

QString CardDate(const QDate& date)
{
    return date.isValid() ? date.toString(QStringLiteral("dd-MM-yyyy")) : QString();
}

void Cross(QPainter& painter, int x1, int y1)
{
    CrossMark(painter, x1, y1, x1 + 56, y1 + 53);
}

// The font's size in points on the painter's device.
qreal PointSize(const QFont& font, const QPaintDevice* device)
{
    if (font.pointSizeF() > 0)
        return font.pointSizeF();
    const int dpi = device && device->logicalDpiY() > 0 ? device->logicalDpiY() : 72;
    return font.pixelSize() * 72.0 / dpi;
}

QFont Scaled(const QFont& font, qreal scale)
{
    QFont scaled(font);
    if (font.pointSizeF() > 0)
        scaled.setPointSizeF(font.pointSizeF() * scale);
    else if (font.pixelSize() > 0)
        scaled.setPixelSize(std::max(1, static_cast<int>(std::lround(font.pixelSize() * scale))));
    return scaled;
}

// The scales tried from the painter's font down to the minimum size.
std::vector<qreal> Scales(const QPainter& painter)
{
    const qreal points = PointSize(painter.font(), painter.device());
    const qreal smallest = points > kMinimumPointSize ? kMinimumPointSize / points : 1.0;
    std::vector<qreal> scales;
    for (int step = 0; 1.0 - 0.05 * step > smallest + 1e-6; ++step)
        scales.push_back(1.0 - 0.05 * step);
    scales.push_back(smallest);
    return scales;
}

// The text cut to the width with an ellipsis at its end.
QString CutWithEllipsis(const QString& text, const QFontMetricsF& metrics, qreal width)
{
    QString cut = text;
    while (!cut.isEmpty() && metrics.horizontalAdvance(cut + kPagesEllipsis) > width)
        cut.chop(1);
    return cut + kPagesEllipsis;
}

// The rows of the lines when each is broken between words (or anywhere in a word wider than
// the width) to fit the width.
QStringList WrapRows(const QStringList& lines, const QFont& font, QPaintDevice* device, qreal width)
{
    QStringList rows;
    for (const QString& line : lines) {
        if (line.isEmpty()) {
            rows.append(QString());
            continue;
        }
        QTextLayout layout(line, font, device);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine row = layout.createLine(); row.isValid(); row = layout.createLine()) {
            row.setLineWidth(width);
            rows.append(line.mid(row.textStart(), row.textLength()));
        }
        layout.endLayout();
    }
    return rows;
}

// A text block from (x, y) that must stay above limitY: the text's lines as PrepareText cuts
// them, each broken to the block's width, one row every 114 px, on the form's ruled rows. A
// block with more rows than its field holds is drawn in a smaller font down to the minimum
// size, which puts more words on each row; the rows keep their 114 px and sit on the same
// baselines as in the full-size font, so smaller type never crosses the form's rules. What
// still does not fit is cut at the field's last row with an ellipsis, so no block runs into
// the next field.
void TextBlock(QPainter& painter, int x, int y, int limitY, const QString& text)
{
    QStringList lines = PrepareText(text);
    bool blank = true;
    for (QString& line : lines) {
        while (line.endsWith(QLatin1Char('\n')) || line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        blank = blank && line.trimmed().isEmpty();
    }
    if (blank)
        return;
    const QFont font = painter.font();
    const QFontMetricsF fullMetrics(font, painter.device());
    const qreal pitch = std::max(kBlockPitch, fullMetrics.height());
    // The rows the field holds at the full size; a smaller font has no more of them.
    const int fit =
        std::max(0, static_cast<int>(std::floor((limitY - y - fullMetrics.height()) / pitch)) + 1);
    const std::vector<qreal> scales = Scales(painter);
    for (const qreal scale : scales) {
        const QFont scaled = Scaled(font, scale);
        const QFontMetricsF metrics(scaled, painter.device());
        QStringList rows = WrapRows(lines, scaled, painter.device(), kBlockWidth);
        const bool last = scale == scales.back();
        if (rows.size() > fit && !last)
            continue;
        if (rows.size() > fit) {
            rows = rows.mid(0, fit);
            if (!rows.isEmpty())
                rows.last() = CutWithEllipsis(rows.last(), metrics, kBlockWidth);
        }
        painter.save();
        painter.setFont(scaled);
        for (int i = 0; i < rows.size(); ++i)
            painter.drawText(QPointF(x, y + i * pitch + fullMetrics.ascent()), rows[i]);
        painter.restore();
        return;
    }
}

// Page 4: the regions of the dental formula, tooth by tooth in the record's order (x, y, w, h).
struct ToothRegions
{
    int tooth;
    int count;
    int boxes[6][4];
};
// clang-format off
constexpr ToothRegions kFormula[] = {
    {11, 4, {{2222, 842, 50, 50}, {2298, 780, 90, 80}, {2415, 842, 50, 55}, {2298, 870, 90, 80}}},
    {12, 4, {{1947, 842, 50, 50}, {2023, 780, 90, 80}, {2140, 842, 50, 55}, {2023, 870, 90, 80}}},
    {13, 5, {{1705, 868, 65, 85}, {1770, 803, 85, 64}, {1855, 868, 65, 85}, {1770, 949, 85, 65}, {1770, 868, 85, 85}}},
    {14, 5, {{1459, 910, 70, 100}, {1521, 838, 83, 70}, {1599, 910, 70, 100}, {1521, 1010, 83, 72}, {1521, 910, 83, 100}}},
    {15, 5, {{1221, 910, 70, 100}, {1283, 838, 83, 70}, {1361, 910, 70, 100}, {1283, 1010, 83, 72}, {1283, 910, 83, 100}}},
    {16, 6, {{983, 955, 62, 115}, {1050, 865, 84, 97}, {1134, 955, 62, 115}, {1050, 1071, 62, 115}, {1050, 955, 40, 115}, {1090, 955, 40, 115}}},
    {17, 6, {{739, 955, 62, 115}, {806, 865, 84, 97}, {890, 955, 62, 115}, {806, 1071, 62, 115}, {806, 955, 40, 115}, {846, 955, 40, 115}}},
    {18, 6, {{495, 955, 62, 115}, {562, 865, 84, 97}, {646, 955, 62, 115}, {562, 1071, 62, 115}, {562, 955, 40, 115}, {602, 955, 40, 115}}},
    {21, 4, {{2582, 842, 50, 50}, {2658, 780, 90, 80}, {2775, 842, 50, 55}, {2658, 870, 90, 80}}},
    {22, 4, {{2854, 841, 50, 50}, {2930, 779, 90, 80}, {3047, 841, 50, 55}, {2930, 869, 90, 80}}},
    {23, 5, {{3126, 868, 65, 85}, {3191, 803, 85, 64}, {3276, 868, 65, 85}, {3191, 949, 85, 65}, {3191, 868, 85, 85}}},
    {24, 5, {{3367, 910, 70, 100}, {3429, 838, 83, 70}, {3507, 910, 70, 100}, {3429, 1010, 83, 72}, {3429, 910, 83, 100}}},
    {25, 5, {{3613, 910, 70, 100}, {3675, 838, 83, 70}, {3753, 910, 70, 100}, {3675, 1010, 83, 72}, {3675, 910, 83, 100}}},
    {26, 6, {{3845, 955, 62, 115}, {3912, 865, 84, 97}, {3996, 955, 62, 115}, {3912, 1071, 62, 115}, {3912, 955, 40, 115}, {3952, 955, 40, 115}}},
    {27, 6, {{4090, 955, 62, 115}, {4157, 865, 84, 97}, {4241, 955, 62, 115}, {4157, 1071, 62, 115}, {4157, 955, 40, 115}, {4197, 955, 40, 115}}},
    {28, 6, {{4336, 955, 62, 115}, {4403, 865, 84, 97}, {4487, 955, 62, 115}, {4403, 1071, 62, 115}, {4403, 955, 40, 115}, {4443, 955, 40, 115}}},
    {31, 4, {{2577, 2557, 50, 50}, {2653, 2495, 90, 80}, {2770, 2557, 50, 55}, {2653, 2585, 90, 80}}},
    {32, 4, {{2852, 2557, 50, 50}, {2928, 2495, 90, 80}, {3045, 2557, 50, 55}, {2928, 2585, 90, 80}}},
    {33, 5, {{3126, 2500, 65, 85}, {3191, 2435, 85, 64}, {3276, 2500, 65, 85}, {3191, 2580, 85, 65}, {3191, 2500, 85, 85}}},
    {34, 5, {{3367, 2442, 70, 100}, {3429, 2370, 83, 70}, {3507, 2442, 70, 100}, {3429, 2542, 83, 72}, {3429, 2442, 83, 100}}},
    {35, 5, {{3613, 2442, 70, 100}, {3675, 2370, 83, 70}, {3753, 2442, 70, 100}, {3675, 2542, 83, 72}, {3675, 2442, 83, 100}}},
    {36, 6, {{3840, 2370, 62, 115}, {3907, 2280, 84, 97}, {3991, 2370, 62, 115}, {3907, 2486, 62, 115}, {3907, 2370, 40, 115}, {3947, 2370, 40, 115}}},
    {37, 6, {{4090, 2370, 62, 115}, {4157, 2280, 84, 97}, {4241, 2370, 62, 115}, {4157, 2486, 62, 115}, {4157, 2370, 40, 115}, {4197, 2370, 40, 115}}},
    {38, 6, {{4336, 2370, 62, 115}, {4403, 2280, 84, 97}, {4487, 2370, 62, 115}, {4403, 2486, 62, 115}, {4403, 2370, 40, 115}, {4443, 2370, 40, 115}}},
    {41, 4, {{2222, 2557, 50, 50}, {2298, 2495, 90, 80}, {2415, 2557, 50, 55}, {2298, 2585, 90, 80}}},
    {42, 4, {{1947, 2557, 50, 50}, {2023, 2495, 90, 80}, {2140, 2557, 50, 55}, {2023, 2585, 90, 80}}},
    {43, 5, {{1705, 2500, 65, 85}, {1770, 2435, 85, 64}, {1855, 2500, 65, 85}, {1770, 2580, 85, 65}, {1770, 2500, 85, 85}}},
    {44, 5, {{1459, 2442, 70, 100}, {1521, 2370, 83, 70}, {1599, 2442, 70, 100}, {1521, 2542, 83, 72}, {1521, 2442, 83, 100}}},
    {45, 5, {{1221, 2442, 70, 100}, {1283, 2370, 83, 70}, {1361, 2442, 70, 100}, {1283, 2542, 83, 72}, {1283, 2442, 83, 100}}},
    {46, 6, {{985, 2370, 62, 115}, {1052, 2280, 84, 97}, {1136, 2370, 62, 115}, {1052, 2486, 62, 115}, {1052, 2370, 40, 115}, {1092, 2370, 40, 115}}},
    {47, 6, {{742, 2370, 62, 115}, {809, 2280, 84, 97}, {893, 2370, 62, 115}, {809, 2486, 62, 115}, {809, 2370, 40, 115}, {849, 2370, 40, 115}}},
    {48, 6, {{500, 2370, 62, 115}, {567, 2280, 84, 97}, {651, 2370, 62, 115}, {567, 2486, 62, 115}, {567, 2370, 40, 115}, {607, 2370, 40, 115}}},
    {51, 4, {{2257, 1339, 34, 85}, {2322, 1304, 80, 75}, {2432, 1339, 34, 85}, {2322, 1384, 88, 75}}},
    {52, 4, {{2008, 1339, 34, 85}, {2073, 1304, 80, 75}, {2183, 1339, 34, 85}, {2073, 1384, 88, 75}}},
    {53, 5, {{1778, 1384, 60, 73}, {1838, 1328, 74, 56}, {1912, 1384, 60, 73}, {1838, 1457, 74, 56}, {1838, 1384, 74, 73}}},
    {54, 5, {{1560, 1423, 55, 90}, {1615, 1363, 70, 60}, {1685, 1423, 55, 90}, {1615, 1513, 70, 60}, {1615, 1423, 70, 90}}},
    {55, 6, {{1347, 1430, 60, 86}, {1411, 1366, 60, 64}, {1479, 1430, 60, 86}, {1411, 1516, 60, 64}, {1407, 1435, 35, 64}, {1442, 1435, 35, 64}}},
    {61, 4, {{2581, 1339, 34, 85}, {2646, 1304, 80, 75}, {2756, 1339, 34, 85}, {2646, 1384, 88, 75}}},
    {62, 4, {{2831, 1339, 34, 85}, {2896, 1304, 80, 75}, {3006, 1339, 34, 85}, {2896, 1384, 88, 75}}},
    {63, 5, {{3075, 1384, 60, 73}, {3135, 1328, 74, 56}, {3209, 1384, 60, 73}, {3135, 1457, 74, 56}, {3135, 1384, 74, 73}}},
    {64, 5, {{3295, 1430, 55, 90}, {3350, 1370, 70, 60}, {3420, 1430, 55, 90}, {3350, 1520, 70, 60}, {3350, 1430, 70, 90}}},
    {65, 6, {{3505, 1430, 60, 86}, {3569, 1366, 60, 64}, {3637, 1430, 60, 86}, {3569, 1516, 60, 64}, {3565, 1435, 35, 64}, {3600, 1435, 35, 64}}},
    {71, 4, {{2580, 2025, 34, 85}, {2645, 1990, 80, 75}, {2755, 2025, 34, 85}, {2645, 2070, 88, 75}}},
    {72, 4, {{2831, 2025, 34, 85}, {2896, 1990, 80, 75}, {3006, 2025, 34, 85}, {2896, 2070, 88, 75}}},
    {73, 5, {{3075, 2001, 60, 73}, {3135, 1945, 74, 56}, {3209, 2001, 60, 73}, {3135, 2074, 74, 56}, {3135, 2001, 74, 73}}},
    {74, 5, {{3290, 1930, 55, 90}, {3345, 1870, 70, 60}, {3415, 1930, 55, 90}, {3345, 2020, 70, 60}, {3345, 1930, 70, 90}}},
    {75, 6, {{3505, 1928, 60, 86}, {3569, 1864, 60, 64}, {3637, 1928, 60, 86}, {3569, 2014, 60, 64}, {3565, 1933, 35, 64}, {3600, 1933, 35, 64}}},
    {81, 4, {{2257, 2025, 34, 85}, {2322, 1990, 80, 75}, {2432, 2025, 34, 85}, {2322, 2070, 88, 75}}},
    {82, 4, {{2008, 2025, 34, 85}, {2073, 1990, 80, 75}, {2183, 2025, 34, 85}, {2073, 2070, 88, 75}}},
    {83, 5, {{1780, 2000, 60, 73}, {1840, 1944, 74, 56}, {1914, 2000, 60, 73}, {1840, 2073, 74, 56}, {1840, 2000, 74, 73}}},
    {84, 5, {{1564, 1932, 55, 90}, {1619, 1872, 70, 60}, {1689, 1932, 55, 90}, {1619, 2022, 70, 60}, {1619, 1932, 70, 90}}},
    {85, 6, {{1347, 1928, 60, 86}, {1411, 1864, 60, 64}, {1479, 1928, 60, 86}, {1411, 2014, 60, 64}, {1407, 1933, 35, 64}, {1442, 1933, 35, 64}}},
};
// clang-format on
constexpr int RegionCount()
{
    int count = 0;
    for (const ToothRegions& tooth : kFormula)
        count += tooth.count;
    return count;
}
static_assert(RegionCount() == Card::kDentalFormulaTextCount, "every formula string has its box");

constexpr int kArchSizeY[12] = {3580, 3775, 3983, 4178, 4390, 4583, 4920, 5120, 5322, 5520, 5720, 5922};

// The box of each arch drawing for the upper and the lower dentition (top-left corners of 76 x 80).
constexpr int kArchFormUpper[5][2] = {{2907, 3615}, {3502, 3615}, {4097, 3615}, {3196, 4140}, {3815, 4140}};
constexpr int kArchFormLower[5][2] = {{2907, 3686}, {3502, 3686}, {4097, 3686}, {3196, 4216}, {3815, 4216}};

constexpr int kCrowdingBoxes[6][2] = {{4189, 5212}, {4245, 5212}, {4309, 5212},
                                      {4189, 5268}, {4245, 5268}, {4309, 5268}};

// Page 5: the rows of the four cross-bite findings.
constexpr int kCrossbiteY[4] = {3013, 3152, 3286, 3377};
constexpr int kJawAsymmetry[4][2] = {{2306, 3699}, {2306, 3753}, {4004, 3726}, {4299, 3726}};
constexpr int kCleftSide[3][2] = {{771, 3956}, {1583, 3956}, {2338, 3956}};
constexpr int kEschlerBittner[4] = {1221, 1818, 2518, 3120};
// The answers of the two Ilyina-Markosyan tests, each on its test's row.
constexpr int kRetrusionX[2] = {854, 1818};
constexpr int kMidlineX[3] = {857, 1818, 2779};
constexpr int kLipClosure[2] = {1561, 2335};

// Page 6: the diagnosis codes of item 25 in the order of the wizard's list, whose row index the
// card stores (the wizard lives in a layer above this one, hence the copy); row 0 is the list's
// "choose" entry, never printed.
const char* const kDiagnosisCodes[] = {
    "Выбрать",
    "K00.0 Адентия",
    "K00.1 Сверхкомплектные зубы",
    "K00.2 Аномалии размеров и формы зубов",
    "K00.3 Крапчатые зубы",
    "K00.4 Нарушения формирования зубов",
    "K00.5 Наследственные нарушения структуры зуба, не классифицированные в других рубриках",
    "K00.6 Нарушения прорезывания зубов",
    "K00.7 Синдром прорезывания зубов",
    "K00.8 Другие нарушения развития зубов",
    "K00.9 Нарушение развития зубов неуточненное",
    "K01.0 Ретинированные зубы",
    "K01.1 Импактные зубы",
    "K07.0 Основные аномалии размеров челюстей",
    "K07.1 Аномалии челюстно-черепных соотношений",
    "K07.2 Аномалии соотношений зубных дуг",
    "K07.3 Аномалии положения зубов",
    "K07.4 Аномалия прикуса неуточненная",
    "K07.5 Челюстно-лицевые аномалии функционального происхождения",
    "K07.6 Болезни височно-нижнечелюстного сустава",
    "K07.8 Другие челюстно-лицевые аномалии",
    "K07.9 Челюстно-лицевая аномалия неуточненная",
};
constexpr int kDiagnosisCodeCount = static_cast<int>(sizeof(kDiagnosisCodes) / sizeof(kDiagnosisCodes[0]));

// The top of each field of page 6: a block stays above the field that follows it.
constexpr int kExaminationsY = 650;
constexpr int kCodeY = 3115;
constexpr int kMainY = 3235;
constexpr int kConcomitantY = 3805;
constexpr int kPlanY = 4380;
constexpr int kConsentY = 5650;

// Page 7: the boxes of the diary marks, three to a row (top-left corners of 56 x 53).
// clang-format off
constexpr int kJournal[16][3][2] = {
    {{2654, 862}, {3442, 862}, {4232, 862}}, // 1, 2, 3
    {{2501, 977}, {3286, 977}, {4077, 977}}, // 4, 5, 6
    {{2657, 977}, {3444, 977}, {4232, 977}}, // 7, 8, 9
    {{2812, 977}, {3600, 977}, {4387, 977}}, // 10, 11, 12
    {{2576, 1104}, {3367, 1104}, {4155, 1104}}, // 13, 14, 15
    {{2734, 1104}, {3522, 1104}, {4312, 1104}}, // 16, 17, 18
    {{2501, 1229}, {3286, 1229}, {4074, 1229}}, // 19, 20, 21
    {{2657, 1229}, {3442, 1229}, {4232, 1229}}, // 22, 23, 24
    {{2812, 1229}, {3597, 1229}, {4390, 1229}}, // 25, 26, 27
    {{2499, 1366}, {3286, 1366}, {4074, 1366}}, // 28, 29, 30
    {{2659, 1366}, {3442, 1366}, {4229, 1366}}, // 31, 32, 33
    {{2812, 1366}, {3600, 1366}, {4387, 1366}}, // 34, 35, 36
    {{2657, 1471}, {3442, 1471}, {4232, 1471}}, // 37, 38, 39
    {{2657, 1714}, {3442, 1714}, {4232, 1714}}, // 40, 41, 42
    {{2657, 1594}, {3442, 1594}, {4232, 1594}}, // 43, 44, 45
    {{2657, 1838}, {3442, 1838}, {4232, 1838}}, // 46, 47, 48
};
// clang-format on

} // namespace

void DrawPage4(QPainter& painter, const Studies::RusianCardData& card)
{
    const Entries e{card};
    // Dental formula: each region's code as typed, centred in its box.
    int string = 0;
    for (const ToothRegions& tooth : kFormula) {
        for (int r = 0; r < tooth.count; ++r, ++string) {
            const int* b = tooth.boxes[r];
            TextBox(painter, QRect(b[0], b[1], b[2], b[3]), Qt::AlignCenter,
                    Text(card.dentalFormula[string]));
        }
    }

    // Arch sizes, always printed.
    for (int i = 0; i < 12; ++i)
        TextBox(painter, QRect(1998, kArchSizeY[i], 235, 90), Qt::AlignLeft, Fixed2(card.archSizes[i]));

    // Arch form: the item's own box (tested on the upper form alone), then the drawings.
    const int32_t upper = card.archForms[0];
    const int32_t lower = card.archForms[1];
    if (upper == 0)
        Cross(painter, 3865, 3294);
    for (int form = 1; form <= 5; ++form) {
        if (upper == form)
            CrossMark(painter, kArchFormUpper[form - 1][0], kArchFormUpper[form - 1][1],
                      kArchFormUpper[form - 1][0] + 76, kArchFormUpper[form - 1][1] + 80);
        if (lower == form)
            CrossMark(painter, kArchFormLower[form - 1][0], kArchFormLower[form - 1][1],
                      kArchFormLower[form - 1][0] + 76, kArchFormLower[form - 1][1] + 80);
    }

    // Contacts of neighbouring teeth.
    if (e.ContactCorrect())
        Cross(painter, 3990, 4713);
    if (e.Diastema11and21())
        TextBox(painter, QRect(4142, 4040, 165, 90), Qt::AlignCenter, Fixed2(card.upperDiastema));
    if (e.Diastema31and41())
        TextBox(painter, QRect(4142, 5015, 165, 90), Qt::AlignCenter, Fixed2(card.lowerDiastema));
    if (e.Tremas()) {
        if (e.TremasUpper())
            Cross(painter, 3632, 5127);
        if (e.TremasLower())
            Cross(painter, 3965, 5127);
    }
    if (e.Crowding()) {
        for (int i = 0; i < 6; ++i)
            if (e.CrowdingArea(i))
                Cross(painter, kCrowdingBoxes[i][0], kCrowdingBoxes[i][1]);
    }

    // Sequence of the teeth: a broken sequence is told by its typed teeth alone.
    if (e.SequencePreserved())
        Cross(painter, 3608, 5538);
    else if (e.SequenceBroken())
        TextBox(painter, QRect(2980, 5640, 1400, 90), Qt::AlignLeft, Text(card.teethOrderText));

    // Symmetry of the teeth.
    if (e.SymmetryPreserved()) {
        Cross(painter, 3001, 5931);
    } else if (e.SymmetryBroken()) {
        Cross(painter, 3540, 5936);
        TextBox(painter, QRect(4033, 5935, 390, 90), Qt::AlignCenter, Text(card.archSymmetryText));
    }
}

void DrawPage5(QPainter& painter, const Studies::RusianCardData& card)
{
    const Entries e{card};
    // Sagittal direction, anterior: "normal" stands alone.
    if (e.Flag(SagittalAnteriorNormal)) {
        Cross(painter, 1723, 654);
    } else {
        if (e.Flag(SagittalIncisalDisocclusion)) {
            Cross(painter, 718, 774);
            TextBox(painter, QRect(3202, 786, 177, 60), Qt::AlignCenter,
                    ShortDecimal(e.Value(SagittalIncisalDisocclusionMm)));
        }
        if (e.Flag(ReverseIncisalOcclusion))
            Cross(painter, 718, 886);
        if (e.Flag(ReverseIncisalDisocclusion)) {
            Cross(painter, 718, 998);
            TextBox(painter, QRect(3437, 1010, 177, 60), Qt::AlignCenter,
                    ShortDecimal(e.Value(ReverseIncisalDisocclusionMm)));
        }
    }

    // Sagittal direction, lateral.
    if (e.Flag(SagittalLateralNormal)) {
        Cross(painter, 1658, 1116);
    } else {
        if (e.Flag(DistalOcclusionRight))
            Cross(painter, 1714, 1231);
        if (e.Flag(DistalOcclusionLeft))
            Cross(painter, 2124, 1231);
        if (e.Flag(MesialOcclusionRight))
            Cross(painter, 1723, 1346);
        if (e.Flag(MesialOcclusionLeft))
            Cross(painter, 2135, 1346);
    }

    // Vertical direction, anterior: every finding on its own.
    if (e.Flag(VerticalAnteriorNormal))
        Cross(painter, 1725, 1578);
    if (e.Flag(VerticalIncisalDisocclusion)) {
        Cross(painter, 723, 1689);
        NumberBox(painter, QRect(2868, 1711, 120, 60), Qt::AlignCenter, e.Code(VerticalGapMm));
        NumberBox(painter, QRect(3685, 1711, 120, 60), Qt::AlignCenter, e.Code(VerticalGapTeeth));
    }
    if (e.Flag(DirectIncisalOcclusion))
        Cross(painter, 720, 1807);
    if (e.Flag(DeepIncisalOcclusion)) {
        Cross(painter, 720, 1922);
        if (e.Flag(DeepOverlapThird))
            Cross(painter, 3043, 1922);
        if (e.Flag(DeepOverlapHalf))
            Cross(painter, 3383, 1922);
    }
    if (e.Flag(DeepIncisalDisocclusion)) {
        Cross(painter, 723, 2035);
        if (e.Flag(TraumaticOcclusion))
            Cross(painter, 2220, 2035);
    }

    // Vertical direction, lateral.
    if (e.Flag(VerticalLateralNormal))
        Cross(painter, 1660, 2151);
    if (e.Flag(LateralDisocclusion)) {
        if (e.Flag(LateralDisocclusionRight))
            Cross(painter, 2740, 2151);
        if (e.Flag(LateralDisocclusionLeft))
            Cross(painter, 3152, 2151);
    }

    // Transverse direction, anterior: each dentition's shift number on its own row.
    if (e.Flag(TransverseAnteriorNormal))
        Cross(painter, 1722, 2386);
    if (e.Flag(MidlineShift)) {
        const bool upperRight = e.Flag(MidlineShiftUpperRight);
        const bool upperLeft = e.Flag(MidlineShiftUpperLeft);
        const bool lowerRight = e.Flag(MidlineShiftLowerRight);
        const bool lowerLeft = e.Flag(MidlineShiftLowerLeft);
        if (upperRight)
            Cross(painter, 2209, 2466);
        if (lowerRight)
            Cross(painter, 2209, 2525);
        if (lowerLeft || lowerRight)
            NumberBox(painter, QRect(3080, 2515, 170, 60), Qt::AlignCenter, e.Code(MidlineShiftLowerMm));
        if (upperLeft)
            Cross(painter, 2605, 2466);
        if (lowerLeft)
            Cross(painter, 2605, 2525);
        if (upperLeft || upperRight)
            NumberBox(painter, QRect(3080, 2456, 170, 60), Qt::AlignCenter, e.Code(MidlineShiftUpperMm));
    }

    // Transverse direction, lateral: the columns are marked whether or not the group is ticked.
    if (e.Flag(Crossbite))
        Cross(painter, 2263, 2611);
    for (int i = 0; i < 4; ++i)
        if (e.Flag(CrossbiteRight + i))
            Cross(painter, 2887, kCrossbiteY[i]);
    for (int i = 0; i < 4; ++i)
        if (e.Flag(CrossbiteLeft + i))
            Cross(painter, 3423, kCrossbiteY[i]);

    // Orthopantomogram. Its date field is as wide as the other date fields: a date never fits
    // into the 150 px the form once gave it.
    TextBox(painter, QRect(2459, 3618, 500, 60), Qt::AlignCenter, CardDate(card.orthopantomogramDate));
    for (int i = 0; i < 4; ++i)
        if (card.jawAsymmetry[i])
            Cross(painter, kJawAsymmetry[i][0], kJawAsymmetry[i][1]);
    if (e.CleftAlveolar())
        Cross(painter, 1928, 3844);
    if (e.CleftPalate())
        Cross(painter, 3123, 3841);
    if (e.CleftNone())
        Cross(painter, 3479, 3841);
    for (int i = 0; i < 3; ++i)
        if (e.CleftSide(i))
            Cross(painter, kCleftSide[i][0], kCleftSide[i][1]);
    if (card.boneDestruction)
        Cross(painter, 4267, 4069);
    TextBox(painter, QRect(2761, 4040, 1050, 90), Qt::AlignCenter, Text(card.boneDestructionText));
    if (card.septumAtrophy)
        Cross(painter, 4288, 4189);
    TextBox(painter, QRect(2566, 4155, 1245, 90), Qt::AlignCenter, Text(card.septumAtrophyText));

    // Cephalograms.
    TextBox(painter, QRect(3150, 4394, 500, 90), Qt::AlignCenter, CardDate(card.lateralDate));
    TextBox(painter, QRect(3134, 4501, 500, 90), Qt::AlignCenter, CardDate(card.frontalDate));

    // Functional tests.
    const int32_t profile = e.EschlerBittnerProfile();
    if (profile >= 1 && profile <= 4)
        Cross(painter, kEschlerBittner[profile - 1], 5223);
    const int32_t retrusion = e.IlyinaMarkosyanRetrusion();
    if (retrusion >= 1 && retrusion <= 2)
        Cross(painter, kRetrusionX[retrusion - 1], 5568);
    const int32_t midline = e.IlyinaMarkosyanMidline();
    if (midline >= 1 && midline <= 3)
        Cross(painter, kMidlineX[midline - 1], 5797);
    const int32_t lips = e.LipClosure();
    if (lips >= 1 && lips <= 2)
        Cross(painter, kLipClosure[lips - 1], 6027);
    TextBox(painter, QRect(2879, 6234, 170, 90), Qt::AlignCenter, Fixed2(card.verticalGap[0]));
    TextBox(painter, QRect(2734, 6352, 170, 90), Qt::AlignCenter, Fixed2(card.verticalGap[1]));
}

void DrawPage6(QPainter& painter, const Studies::RusianCardData& card)
{
    const Entries e{card};
    TextBlock(painter, 482, kExaminationsY, kCodeY, Text(e.AdditionalExaminations()));

    // The diagnosis code starts where its form field starts, like the texts under it. A code
    // never chosen, or an index no list entry has, prints nothing.
    const int32_t code = card.diagnosisCode;
    if (code >= 1 && code < kDiagnosisCodeCount)
        TextBlock(painter, 486, kCodeY, kMainY, QString::fromUtf8(kDiagnosisCodes[code]));

    TextBlock(painter, 486, kMainY, kConcomitantY, Text(e.DiagnosisMain()));
    TextBlock(painter, 486, kConcomitantY, kPlanY, Text(e.DiagnosisConcomitant()));
    TextBlock(painter, 486, kPlanY, kConsentY, Text(e.TreatmentPlan()));

    // Consent: day, month in words, year and time, each in its box; a null date prints nothing.
    const QDateTime& consent = card.consentDateTime;
    if (consent.isValid()) {
        const QLocale russian(QLocale::Russian);
        TextBox(painter, QRect(1046, kConsentY, 170, 90), Qt::AlignCenter,
                consent.date().toString(QStringLiteral("dd")));
        TextBox(painter, QRect(1607, kConsentY, 670, 90), Qt::AlignCenter,
                russian.toString(consent.date(), QStringLiteral("MMMM")));
        TextBox(painter, QRect(2491, kConsentY, 250, 90), Qt::AlignCenter,
                consent.date().toString(QStringLiteral("yyyy")));
        TextBox(painter, QRect(3146, kConsentY, 170, 90), Qt::AlignCenter,
                consent.time().toString(QStringLiteral("hh:mm")));
    }
}

void DrawPage7(QPainter& painter, const Studies::RusianCardData& card)
{
    const Entries e{card};
    for (int k = 1; k <= 48; ++k) {
        if (!e.JournalMark(k))
            continue;
        const int* corner = kJournal[(k - 1) / 3][(k - 1) % 3];
        Cross(painter, corner[0], corner[1]);
    }
}

} // namespace RusianCardPdf
} // namespace Geometry
} // namespace Mivo
