// Pages 1 to 3 of the medical card PDF: identification and passport, complaints and
// anamnesis, the examination of the face and the mouth with the tooth-anomaly tables.
// Positions are device pixels of the 600 dpi page; a check box of the form is 56 x 53.
#include "reports/rusiancardpdfpages.h"

#include "studies/personalinformation.h"
#include "studies/rusiancarddata.h"

#include <QPainter>
#include <QPen>
#include <QRect>

namespace Mivo {
namespace Geometry {
namespace RusianCardPdf {

namespace {

using Studies::RusianCardData;

// CrossBox adds this size to a box's top left corner, so a change here resizes every mark drawn
// through it. The hand-drawn cross for complaints[0] on page 2 has its own end points and does not
// follow.
constexpr int kBoxWidth = 56;
constexpr int kBoxHeight = 53;

// Ties one code of a card field to the place on the form that gets the mark. For CrossFor, x and y
// are the top left corner of the check box; for CircleFor they go to CircleMark as they are.
struct Spot
{
    int value;
    int x;
    int y;
};

struct FlagBox
{
    bool RusianCardData::*flag;
    int x;
    int y;
};

// Like Spot, but for fields where several boxes may be set at once: index picks a flag in the
// card's array, and each set flag gets its own cross. The index starts at 0, while the codes in
// the Spot tables start at 1.
struct ArrayFlagBox
{
    int index;
    int x;
    int y;
};

QString Wide(const std::wstring& text)
{
    return QString::fromStdWString(text);
}

// Takes the top left corner and works out the opposite one: (1965, 4390) gives a cross reaching
// (2021, 4443). It sets no pen, so the caller must have the right one in force.
void CrossBox(QPainter& painter, int x, int y)
{
    CrossMark(painter, x, y, x + kBoxWidth, y + kBoxHeight);
}

// One mark for a coded field: the spot whose value the field holds, if any.
template <size_t N> void CircleFor(QPainter& painter, int32_t value, const Spot (&spots)[N])
{
    // The loop does not stop at a match, so the values in a table must be distinct for a field to
    // get a single mark. A value missing from the table, such as 0, draws nothing.
    for (const Spot& spot : spots)
        if (spot.value == value)
            CircleMark(painter, spot.x, spot.y);
}

// Same lookup as CircleFor, but the mark is a box cross. The callers run it with the thin pen,
// whereas the circles need the thick one.
template <size_t N> void CrossFor(QPainter& painter, int32_t value, const Spot (&spots)[N])
{
    for (const Spot& spot : spots)
        if (spot.value == value)
            CrossBox(painter, spot.x, spot.y);
}

// A cross for every set element of a row of check boxes.
template <size_t M, size_t N>
void CrossesFor(QPainter& painter, const bool (&flags)[M], const ArrayFlagBox (&boxes)[N])
{
    // M is the length of the card's array, taken from its type, so a table entry beyond it is
    // skipped instead of read. The test for a negative index must come first, because the cast
    // would turn it into a huge number.
    for (const ArrayFlagBox& box : boxes)
        if (box.index >= 0 && static_cast<size_t>(box.index) < M && flags[box.index])
            CrossBox(painter, box.x, box.y);
}

void LeftText(QPainter& painter, int x, int y, int w, int h, const QString& text)
{
    TextBox(painter, QRect(x, y, w, h), Qt::AlignLeft, text);
}

// Centres the number both across and down its box, so the box has to cover the whole blank on the
// form. Numbers that should start at the left edge call NumberBox directly, as page 3 does.
void CentredNumber(QPainter& painter, int x, int y, int w, int h, int32_t value)
{
    NumberBox(painter, QRect(x, y, w, h), Qt::AlignCenter, value);
}

// ---- Page 1 ----

const Spot kSex[] = {{1, 1148, 3305}, {2, 1540, 3305}};
const Spot kLocality[] = {{1, 1670, 3885}, {2, 2230, 3885}};

struct TextField
{
    int x;
    int y;
    int w;
    int h;
};

// item 5, in the order of the card's registration texts
const TextField kRegistration[8] = {{2975, 3500, 500, 90}, {800, 3610, 500, 90}, {1995, 3610, 500, 90},
                                    {3755, 3610, 500, 90}, {785, 3720, 500, 90}, {2100, 3720, 500, 90},
                                    {3050, 3720, 500, 90}, {3680, 3720, 500, 90}};

// ---- Page 2 ----

const Spot kMaritalStatus[] = {{1, 3280, 570}, {3, 1735, 675}, {4, 2495, 675}};
// The choices run over three printed lines: codes 1 to 3 lie at y 800, 4 to 7 at 915 and 8 to 9 at
// 1020.
const Spot kEducation[] = {{1, 2505, 800}, {2, 3485, 800}, {3, 4035, 800}, {4, 570, 915},  {5, 1835, 915},
                           {6, 2435, 915}, {7, 3055, 915}, {8, 575, 1020}, {9, 1250, 1020}};
const Spot kEmployment[] = {{1, 1635, 1140}, {2, 4550, 1140}, {3, 1195, 1250},
                            {4, 1895, 1250}, {5, 2575, 1250}, {6, 3085, 1250}};
const Spot kPayment[] = {{1, 1540, 2070}, {2, 2105, 2070}, {3, 2980, 2070}, {4, 3645, 2070}, {5, 4130, 2070}};

// item 18: complaints[0..7], then moreComplaints[0..4]
const ArrayFlagBox kComplaintsBeforeSounds[] = {{1, 1870, 2840}, {2, 980, 2955},  {3, 1080, 3070},
                                                {4, 1885, 3070}, {5, 2740, 3070}, {6, 3885, 3070},
                                                {7, 1080, 3185}};
// The indexes start again at 0 because these boxes read moreComplaints, not complaints. The box
// for index 0 is on the same printed line as the last box of the table above, with the complaint
// text between them.
const ArrayFlagBox kComplaintsAfterSounds[] = {
    {0, 3700, 3185}, {1, 1070, 3315}, {2, 2880, 3315}, {3, 3290, 3315}, {4, 3860, 3315}};

const Spot kTrimester[] = {{1, 3490, 3815}, {2, 3670, 3815}, {3, 3890, 3815}, {4, 4150, 3815}};
const Spot kBirth[] = {{1, 1090, 3935}, {2, 1535, 3935}};
const ArrayFlagBox kHabits[] = {
    {0, 2465, 4390}, {1, 3345, 4390}, {2, 660, 4505}, {3, 1395, 4505}, {4, 1820, 4505}};
const ArrayFlagBox kRelatives[] = {{0, 710, 4740}, {1, 1405, 4740}, {2, 1880, 4740}, {3, 2305, 4740}};

// item 19.8 in the form's column order; the card keeps its diseases in two rows of flags
struct DiseaseBox
{
    bool more; // in moreDiseases rather than diseases
    int index;
    int x;
    int y;
};
// The indexes into moreDiseases are out of order because the entries follow the form. Index 12 of
// diseases and index 7 of moreDiseases are left out: DrawPage2 draws those two boxes itself, next
// to their texts.
const DiseaseBox kDiseases[] = {
    {false, 0, 485, 4970},  {false, 1, 485, 5090},  {false, 2, 485, 5210},   {false, 3, 485, 5325},
    {false, 4, 485, 5450},  {false, 5, 485, 5570},  {false, 6, 485, 5690},   {false, 7, 485, 5810},
    {false, 8, 1330, 4970}, {false, 9, 1330, 5090}, {false, 10, 1330, 5210}, {false, 11, 1330, 5325},
    {true, 4, 1330, 5450},  {true, 0, 1330, 5570},  {true, 1, 1330, 5690},   {true, 2, 1330, 5810},
    {true, 3, 3210, 4970},  {true, 6, 3210, 5090},  {true, 5, 3210, 5210}};
constexpr int kAllergy = 12;     // in diseases
constexpr int kOtherDisease = 7; // in moreDiseases
// The allergy text runs up to the other diseases' text below it, and that one up to item
// 19.9, so that neither is printed over the next entry.
const QRect kAllergyText(4330, 5320, 1460, 5450 - 5320);
// The height is the distance to the next entry, 6035 - 5450 = 585 pixels. The 6035 is also the y
// of the treatedBefore box in DrawPage2, so the two must move together.
const QRect kOtherDiseasesText(3640, 5450, 1460, 6035 - 5450);
const Spot kAppliance[] = {{1, 1540, 6270}, {2, 2065, 6270}};

// ---- Page 3 ----

const Spot kFaceSymmetric[] = {{1, 3010, 910}, {2, 3230, 910}};
const Spot kChinDisplaced[] = {{1, 2985, 1030}, {2, 3405, 1030}, {3, 3775, 1030}};
const Spot kSupramentalFold[] = {{1, 4005, 1140}, {2, 4230, 1140}};
const Spot kLipsClosed[] = {{1, 2750, 1255}, {2, 2975, 1255}};
const Spot kGummySmile[] = {{1, 3395, 1370}, {2, 3620, 1370}};
const Spot kProfileType[] = {{1, 2575, 1870}, {2, 3160, 1870}, {3, 3870, 1870}};
const Spot kUpperLip[] = {{1, 2580, 2095}, {2, 3145, 2095}, {3, 3635, 2095}};
const Spot kLowerLip[] = {{1, 2580, 2330}, {2, 3145, 2330}, {3, 3637, 2330}};
const Spot kChinPosition[] = {{1, 2578, 2559}, {2, 3126, 2559}, {3, 3635, 2559}};
const ArrayFlagBox kUpperLipFrenum[] = {{0, 1789, 2905}, {1, 2298, 2905}, {2, 2795, 2905}, {3, 3740, 2905}};
const ArrayFlagBox kLowerLipFrenum[] = {{0, 1772, 3019}, {1, 2281, 3019}, {2, 2780, 3019}, {3, 3786, 3019}};
const ArrayFlagBox kTongueFrenum[] = {{0, 1456, 3139}, {1, 1967, 3139}, {2, 2464, 3139}};
const Spot kTongue[] = {{1, 1061, 3248}, {2, 1772, 3248}, {3, 2496, 3248}};
const Spot kVestibule[] = {{1, 1880, 3363}, {2, 2308, 3363}};
const ArrayFlagBox kMucosa[] = {{0, 1699, 3482}, {1, 2520, 3482}, {2, 2931, 3482}, {3, 3854, 3482},
                                {4, 4202, 3482}, {5, 781, 3594},  {6, 1156, 3594}};
const Spot kOcclusion[] = {{1, 1601, 3939}, {2, 2468, 3939}, {3, 3128, 3939}};
const Spot kHygiene[] = {{1, 1721, 4056}, {2, 2217, 4056}, {3, 3208, 4056}};

// item 21.2.3: the columns shared by both tables, and the rows' tops
const int kAnomalyLeft[16] = {1271, 1519, 1728, 1935, 2140, 2347, 2559, 2763,
                              2982, 3175, 3384, 3591, 3793, 4000, 4207, 4417};
// The first column is wider than the others. Entry i belongs to the left edge at the same place in
// kAnomalyLeft, so both arrays must keep the 16 columns of a toothAnomalies row.
const int kAnomalyWidth[16] = {241, 200, 200, 200, 200, 200, 200, 200,
                               200, 200, 200, 200, 200, 200, 200, 200};
constexpr int kAnomalyRowHeight = 90;
// With six kinds the rows' tops run from 4368 down the page to 4868.
constexpr int kUpperAnomalyTop = 4368; // colour row; the later kinds go down
// With six kinds the rows' tops run from 6074 up the page to 5574, which mirrors the upper table.
constexpr int kLowerAnomalyTop = 6074; // colour row; the later kinds go up
constexpr int kAnomalyRowStep = 100;

} // namespace

// Switches to the thick pen for each circled choice and back to the thin one for the entries that
// follow, and ends with the thin pen set. The texts before the first setPen use whatever pen the
// caller left in the painter.
void DrawPage1(QPainter& painter, const QPen& thickPen, const QPen& thinPen,
               const Studies::RusianCardData& card, const Studies::PersonalInformation& person)
{
    PointText(painter, 2320, 2550, Wide(person.identificationNumber));
    // Needs no validity test, since an invalid date turns into an empty string. The birth date
    // below is split into numbers, so it has to be tested first.
    PointText(painter, 2535, 3100, card.fillDate.toString(QStringLiteral("dd-MM-yyyy")));
    PointText(painter, 1800, 3220,
              Wide(card.lastName) + QLatin1Char(' ') + Wide(card.firstName) + QLatin1Char(' ') +
                  Wide(card.patronymic));

    painter.setPen(thickPen);
    CircleFor(painter, card.sex, kSex);

    painter.setPen(thinPen);
    // A birth date never entered prints nothing, like every other card date.
    if (card.birthDate.isValid()) {
        CentredNumber(painter, 1610, 3400, 300, 70, card.birthDate.day());
        CentredNumber(painter, 2190, 3400, 300, 70, card.birthDate.month());
        CentredNumber(painter, 2950, 3400, 300, 70, card.birthDate.year());
    }
    // The count must match both kRegistration and the card's registration array, as element i of
    // one is placed by element i of the other.
    for (int i = 0; i < 8; ++i) {
        const TextField& f = kRegistration[i];
        LeftText(painter, f.x, f.y, f.w, f.h, Wide(card.registration[i]));
    }

    painter.setPen(thickPen);
    CircleFor(painter, card.locality, kLocality);
    painter.setPen(thinPen);
}

// Draws from the top of the form to the bottom, changing pens around the two groups of circles.
// After the second group the thin pen is never replaced, so a new circle further down must set the
// thick pen and then restore the thin one.
void DrawPage2(QPainter& painter, const QPen& thickPen, const QPen& thinPen,
               const Studies::RusianCardData& card)
{
    painter.setPen(thickPen);
    CircleFor(painter, card.maritalStatus, kMaritalStatus);
    CircleFor(painter, card.education, kEducation);
    CircleFor(painter, card.employment, kEmployment);

    painter.setPen(thinPen);
    LeftText(painter, 1855, 1350, 800, 90, Wide(card.workPlace));
    LeftText(painter, 1510, 1450, 500, 90, Wide(card.insurancePolicy[0]));
    LeftText(painter, 2215, 1450, 500, 90, Wide(card.insurancePolicy[1]));
    LeftText(painter, 1055, 1575, 500, 90, Wide(card.insuranceAccount));
    LeftText(painter, 3050, 1690, 500, 90, Wide(card.insuranceOrganisation));
    LeftText(painter, 2685, 1800, 500, 90, Wide(card.passport[0]));
    LeftText(painter, 3390, 1800, 500, 90, Wide(card.passport[1]));
    // The third passport text goes to the left of the first two on the same line: it starts at 790
    // and is 1500 wide, so it ends at 2290, before the first one at 2685.
    LeftText(painter, 790, 1805, 1500, 90, Wide(card.passport[2]));

    painter.setPen(thickPen);
    CircleFor(painter, card.paymentKind, kPayment);

    painter.setPen(thinPen);
    LeftText(painter, 1720, 2140, 1000, 90, Wide(card.benefitCode));
    // The main disease has one line on the form: its lines are joined.
    LeftText(painter, 1720, 2370, 3000, 90,
             Wide(card.mainDiagnosis).replace(QLatin1Char('\n'), QLatin1Char(',')));
    LeftText(painter, 2290, 2600, 3000, 90, Wide(card.complications));

    // Complaints. The aesthetic box is two pixels off square on the form.
    if (card.complaints[0]) {
        // Index 0 is missing from kComplaintsBeforeSounds, so this is the one place where it is
        // marked. CrossBox cannot be used because its size is fixed.
        painter.drawLine(976, 2840, 1028, 2891);
        painter.drawLine(976, 2893, 1028, 2840);
    }
    CrossesFor(painter, card.complaints, kComplaintsBeforeSounds);
    LeftText(painter, 2855, 3190, 660, 90, Wide(card.complaintText));
    CrossesFor(painter, card.moreComplaints, kComplaintsAfterSounds);
    LeftText(painter, 1805, 3540, 2705, 90, Wide(card.otherFunctionalComplaint));

    // Anamnesis.
    CrossFor(painter, card.anamnesis[0], kTrimester);
    CrossFor(painter, card.anamnesis[1], kBirth);
    // Codes 1, 2 and 3 of anamnesis[2] exclude one another, so at most one of the three boxes is
    // crossed. They are tested one by one because the number from anamnesis[3] is drawn between
    // the second and third; it does not depend on the code.
    if (card.anamnesis[2] == 1)
        CrossBox(painter, 1610, 4050);
    if (card.anamnesis[2] == 2)
        CrossBox(painter, 2345, 4050);
    CentredNumber(painter, 3130, 4045, 160, 90, card.anamnesis[3]);
    if (card.anamnesis[2] == 3)
        CrossBox(painter, 3665, 4050);
    CentredNumber(painter, 2515, 4160, 330, 90, card.anamnesis[4]);
    CentredNumber(painter, 2055, 4280, 340, 90, card.anamnesis[5]);

    // One of the two boxes is always crossed, so a card where this was never filled in still shows
    // an answer.
    if (card.habitsApply)
        CrossBox(painter, 1965, 4390);
    else
        CrossBox(painter, 2155, 4390);
    // Drawn whatever habitsApply says, unlike the relatives and diseases below, whose flags are
    // ignored when their item does not apply.
    CrossesFor(painter, card.habits, kHabits);

    // The crossed box here stands for "does not apply". In that case flags still set in
    // congenitalAnomalies are not printed, so the page cannot contradict itself.
    if (!card.congenitalAnomaliesApply)
        CrossBox(painter, 3225, 4740);
    else
        CrossesFor(painter, card.congenitalAnomalies, kRelatives);

    // When the item does not apply, the disease flags and both free texts are held back, even if
    // the card still contains them.
    if (!card.diseasesApply) {
        CrossBox(painter, 2715, 4855);
    } else {
        for (const DiseaseBox& box : kDiseases)
            if (box.more ? card.moreDiseases[box.index] : card.diseases[box.index])
                CrossBox(painter, box.x, box.y);
        // The allergy text is printed only together with its box. The text for other diseases,
        // below, is printed even when its own flag is not set.
        if (card.diseases[kAllergy]) {
            CrossBox(painter, 3210, 5325);
            TextBox(painter, kAllergyText, 0, Wide(card.diseasesText));
        }
        if (card.moreDiseases[kOtherDisease])
            CrossBox(painter, 3210, 5450);
        TextBox(painter, kOtherDiseasesText, 0, Wide(card.otherDiseasesText));
    }

    if (!card.treatedBefore)
        CrossBox(painter, 2715, 6035);
    // The duration and the appliance are drawn without looking at treatedBefore, so values left in
    // the card show up beside a crossed box.
    CentredNumber(painter, 1755, 6160, 200, 90, card.earlierTreatmentDuration);
    CrossFor(painter, card.earlierTreatmentAppliance, kAppliance);
    // The thin pen stays for the rest of the document.
}

// Sets no pen and so must run after DrawPage2 on the same painter. Numbers come first, then the
// coded choices and flag rows, then the two tooth tables.
void DrawPage3(QPainter& painter, const Studies::RusianCardData& card)
{
    // frontFace mixes two kinds of entry: elements 0 to 3 are printed as numbers, while 4 to 8 are
    // codes looked up in the Spot tables.
    NumberBox(painter, QRect(3000, 690, 200, 90), Qt::AlignLeft, card.frontFace[0]);
    NumberBox(painter, QRect(2940, 805, 170, 90), Qt::AlignLeft, card.frontFace[1]);
    NumberBox(painter, QRect(3470, 805, 160, 90), Qt::AlignLeft, card.frontFace[2]);
    NumberBox(painter, QRect(4060, 805, 160, 90), Qt::AlignLeft, card.frontFace[3]);

    CrossFor(painter, card.frontFace[4], kFaceSymmetric);
    CrossFor(painter, card.frontFace[5], kChinDisplaced);
    CrossFor(painter, card.frontFace[6], kSupramentalFold);
    CrossFor(painter, card.frontFace[7], kLipsClosed);
    CrossFor(painter, card.frontFace[8], kGummySmile);
    CrossFor(painter, card.profileFace[0], kProfileType);
    CrossFor(painter, card.profileFace[1], kUpperLip);
    CrossFor(painter, card.profileFace[2], kLowerLip);
    CrossFor(painter, card.profileFace[3], kChinPosition);

    CrossesFor(painter, card.upperLipFrenulum, kUpperLipFrenum);
    CrossesFor(painter, card.lowerLipFrenulum, kLowerLipFrenum);
    CrossesFor(painter, card.tongueFrenulum, kTongueFrenum);
    CrossFor(painter, card.tongue, kTongue);
    CrossFor(painter, card.vestibule, kVestibule);
    CrossesFor(painter, card.mucosa, kMucosa);

    CrossFor(painter, card.occlusionKind, kOcclusion);
    CrossFor(painter, card.oralHygiene, kHygiene);

    // Fills two tables of 6 rows by 16 columns, the upper one first. Every cell is passed to
    // TextBox, whatever its code.
    for (int lower = 0; lower < 2; ++lower)
        for (int column = 0; column < 16; ++column)
            for (int kind = 0; kind < 6; ++kind) {
                // For kind 2 the upper row starts at 4368 + 200 = 4568 and the lower one at 6074 -
                // 200 = 5874.
                const int top = lower ? kLowerAnomalyTop - kAnomalyRowStep * kind
                                      : kUpperAnomalyTop + kAnomalyRowStep * kind;
                // The card keeps both tables in one array: rows 0 to 5 are the upper table and 6
                // to 11 the lower. Kind 2 of the lower table is row 8. AnomalyCodeText is given
                // the kind and not this row, so a code reads the same in both tables.
                const int32_t code = card.toothAnomalies[lower * 6 + kind][column];
                TextBox(painter, QRect(kAnomalyLeft[column], top, kAnomalyWidth[column], kAnomalyRowHeight),
                        Qt::AlignCenter, QString::fromStdWString(AnomalyCodeText(kind, code)));
            }
}

} // namespace RusianCardPdf
} // namespace Geometry
} // namespace Mivo
