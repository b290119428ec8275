// The form pictures of the medical card and the doctor's diary: every mark the card PDF's pages
// place must fall on a box, field or cell that the picture draws there. The pages' marks are
// taken from the page drawing code itself, drawn for a range of filled cards onto a recording
// device, so that a form table drifting from the code's (or the code's from the form's) is
// caught wherever it happens.
#include "support/testutil.h"
#include "reports/rusiancardpdfpages.h"
#include "studies/personalinformation.h"
#include "studies/rusiancarddata.h"

#include <QImage>
#include <QLineF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPen>
#include <QString>
#include <QTextItem>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <tuple>
#include <vector>

using Mivo::Studies::PersonalInformation;
using Mivo::Studies::RusianCardData;
namespace Pdf = Mivo::Geometry::RusianCardPdf;

namespace {

constexpr int kPageWidth = 4792;
constexpr int kPageHeight = 6851;

// ---- A page that keeps the marks drawn on it, in device pixels of the 600 dpi page.

struct PageMarks
{
    std::vector<QLineF> lines;
    std::vector<QPointF> circles;
    // Each text's baseline start and its width.
    std::vector<std::pair<QPointF, qreal>> texts;
};

class MarkEngine : public QPaintEngine
{
public:
    explicit MarkEngine(PageMarks* m) : QPaintEngine(QPaintEngine::AllFeatures), marks(m) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawLines(const QLineF* lines, int count) override
    {
        marks->lines.insert(marks->lines.end(), lines, lines + count);
    }
    void drawLines(const QLine* lines, int count) override
    {
        for (int i = 0; i < count; ++i)
            marks->lines.push_back(QLineF(lines[i]));
    }
    void drawEllipse(const QRectF& r) override { marks->circles.push_back(r.center()); }
    void drawEllipse(const QRect& r) override { drawEllipse(QRectF(r)); }
    void drawTextItem(const QPointF& p, const QTextItem& item) override
    {
        if (!item.text().trimmed().isEmpty())
            marks->texts.emplace_back(p, item.width());
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    Type type() const override { return QPaintEngine::User; }

private:
    PageMarks* marks;
};

class MarkPage : public QPaintDevice
{
public:
    MarkPage() : engine(&marks) {}
    QPaintEngine* paintEngine() const override { return const_cast<MarkEngine*>(&engine); }
    PageMarks marks;

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth:
            return kPageWidth;
        case PdmHeight:
            return kPageHeight;
        case PdmWidthMM:
            return 203;
        case PdmHeightMM:
            return 290;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 600;
        case PdmNumColors:
            return 2;
        case PdmDepth:
            return 1;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
        }
        return 0;
    }

private:
    MarkEngine engine;
};

// A card in which every entry prints: the coded fields all hold `value`, so that the cards for
// the values 0 to 10 between them print every option; the fields that hide others ("в норме",
// "нет" and the like) are set on the even values only.
void FillCard(RusianCardData& card, PersonalInformation& person, int32_t value)
{
    const bool even = value % 2 == 0;
    person.identificationNumber = L"85010112345";
    card.fillDate = QDate(2024, 3, 7);
    card.birthDate = QDate(2011, 9, 4);
    card.lastName = L"Иванова";
    card.firstName = L"Анна";
    card.patronymic = L"Петровна";
    for (int32_t* coded : {&card.sex, &card.locality, &card.maritalStatus, &card.education, &card.employment,
                           &card.paymentKind, &card.earlierTreatmentAppliance, &card.tongue, &card.vestibule,
                           &card.occlusionKind, &card.oralHygiene, &card.diagnosisCode})
        *coded = value;
    std::fill(std::begin(card.anamnesis), std::end(card.anamnesis), value);
    std::fill(std::begin(card.frontFace), std::end(card.frontFace), value);
    std::fill(std::begin(card.profileFace), std::end(card.profileFace), value);
    std::fill(std::begin(card.functionalTests), std::end(card.functionalTests), value);
    std::fill(std::begin(card.archForms), std::end(card.archForms), value);
    for (auto& row : card.toothAnomalies)
        std::fill(std::begin(row), std::end(row), value);
    card.earlierTreatmentDuration = value;

    for (std::wstring* text :
         {&card.workPlace, &card.insuranceAccount, &card.insuranceOrganisation, &card.benefitCode,
          &card.mainDiagnosis, &card.complications, &card.complaintText, &card.otherFunctionalComplaint,
          &card.diseasesText, &card.otherDiseasesText, &card.teethOrderText, &card.archSymmetryText,
          &card.boneDestructionText, &card.septumAtrophyText})
        *text = L"запись";
    for (auto* texts : {&card.registration})
        std::fill(std::begin(*texts), std::end(*texts), L"запись");
    std::fill(std::begin(card.insurancePolicy), std::end(card.insurancePolicy), L"запись");
    std::fill(std::begin(card.passport), std::end(card.passport), L"запись");
    std::fill(std::begin(card.dentalFormula), std::end(card.dentalFormula), L"К");
    std::fill(std::begin(card.examinationTexts), std::end(card.examinationTexts), L"запись");
    std::fill(std::begin(card.planTexts), std::end(card.planTexts), L"запись");

    for (auto* flags : {&card.complaints})
        std::fill(std::begin(*flags), std::end(*flags), true);
    std::fill(std::begin(card.moreComplaints), std::end(card.moreComplaints), true);
    std::fill(std::begin(card.habits), std::end(card.habits), true);
    std::fill(std::begin(card.congenitalAnomalies), std::end(card.congenitalAnomalies), true);
    std::fill(std::begin(card.diseases), std::end(card.diseases), true);
    std::fill(std::begin(card.moreDiseases), std::end(card.moreDiseases), true);
    std::fill(std::begin(card.upperLipFrenulum), std::end(card.upperLipFrenulum), true);
    std::fill(std::begin(card.lowerLipFrenulum), std::end(card.lowerLipFrenulum), true);
    std::fill(std::begin(card.tongueFrenulum), std::end(card.tongueFrenulum), true);
    std::fill(std::begin(card.mucosa), std::end(card.mucosa), true);
    std::fill(std::begin(card.archFlags), std::end(card.archFlags), true);
    std::fill(std::begin(card.archGaps), std::end(card.archGaps), true);
    std::fill(std::begin(card.jawAsymmetry), std::end(card.jawAsymmetry), true);
    std::fill(std::begin(card.cleft), std::end(card.cleft), true);
    std::fill(std::begin(card.diary), std::end(card.diary), true);
    card.lowerDiastemaFlag = true;
    card.boneDestruction = card.septumAtrophy = true;
    card.upperDiastema = card.lowerDiastema = 2.5f;
    std::fill(std::begin(card.archSizes), std::end(card.archSizes), 31.5f);
    std::fill(std::begin(card.verticalGap), std::end(card.verticalGap), 1.5f);
    card.orthopantomogramDate = card.lateralDate = card.frontalDate = QDate(2023, 11, 30);
    card.consentDateTime = QDateTime(QDate(2021, 3, 5), QTime(14, 30));

    for (int i = 0; i < RusianCardData::kOcclusionFieldCount; ++i)
        card.occlusion[i] = {true, value, static_cast<float>(value)};
    // "в норме" of 21.4.1.1 and 21.4.1.2 hides the findings under it.
    card.occlusion[9 - 1].flag = even;
    card.occlusion[21 - 1].flag = even;
    card.habitsApply = card.congenitalAnomaliesApply = card.diseasesApply = !even;
    card.treatedBefore = even;
    card.teethOrder[0] = even;
    card.teethOrder[1] = true;
    card.archSymmetry[0] = even;
    card.archSymmetry[1] = true;
}

// The marks of the card's pages 1 to 7, as the PDF job draws them.
std::vector<PageMarks> DrawPages(const RusianCardData& card, const PersonalInformation& person)
{
    std::vector<PageMarks> result;
    const QPen thick(QBrush(Qt::black), 25, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    const QPen thin(QBrush(Qt::black), 10, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    for (int n = 1; n <= 7; ++n) {
        auto page = std::make_unique<MarkPage>();
        {
            QPainter painter(page.get());
            painter.setFont(Pdf::CardFont());
            painter.setPen(thin);
            switch (n) {
            case 1:
                Pdf::DrawPage1(painter, thick, thin, card, person);
                break;
            case 2:
                Pdf::DrawPage2(painter, thick, thin, card);
                break;
            case 3:
                Pdf::DrawPage3(painter, card);
                break;
            case 4:
                Pdf::DrawPage4(painter, card);
                break;
            case 5:
                Pdf::DrawPage5(painter, card);
                break;
            case 6:
                Pdf::DrawPage6(painter, card);
                break;
            default:
                Pdf::DrawPage7(painter, card);
                break;
            }
        }
        result.push_back(page->marks);
    }
    return result;
}

// ---- What the form picture has drawn.

QImage FormPicture(const QString& name)
{
    return QImage(TestUtil::DataPath(QStringLiteral("../../src/resources/rusiancard/")) + name)
        .convertToFormat(QImage::Format_Grayscale8);
}

bool Ink(const QImage& image, int x, int y)
{
    return x >= 0 && y >= 0 && x < image.width() && y < image.height() && qGray(image.pixel(x, y)) < 200;
}

// The share of the points of a horizontal (or vertical) run that have ink within `tolerance`
// pixels across the run.
double RunCoverage(const QImage& image, int from, int to, int at, bool horizontal, int tolerance)
{
    int hits = 0;
    int count = 0;
    for (int t = from; t <= to; ++t, ++count)
        for (int d = -tolerance; d <= tolerance; ++d)
            if (horizontal ? Ink(image, t, at + d) : Ink(image, at + d, t)) {
                ++hits;
                break;
            }
    return count ? static_cast<double>(hits) / count : 0.0;
}

// True when the picture outlines the box (x1, y1)-(x2, y2): ink along most of each of its four
// edges, corners left out.
bool Outlined(const QImage& image, const QRect& box, int tolerance)
{
    const int inset = std::max(2, std::min(box.width(), box.height()) / 6);
    const int x1 = box.left(), y1 = box.top(), x2 = box.right(), y2 = box.bottom();
    return RunCoverage(image, x1 + inset, x2 - inset, y1, true, tolerance) >= 0.8 &&
           RunCoverage(image, x1 + inset, x2 - inset, y2, true, tolerance) >= 0.8 &&
           RunCoverage(image, y1 + inset, y2 - inset, x1, false, tolerance) >= 0.8 &&
           RunCoverage(image, y1 + inset, y2 - inset, x2, false, tolerance) >= 0.8;
}

// True when a rule or a box edge runs under the middle of a text whose baseline starts at
// `start`: the text is written on a line of the form.
bool OnALine(const QImage& image, const QPointF& start, qreal width)
{
    const int middle = static_cast<int>(start.x() + width / 2);
    const int half = static_cast<int>(std::min<qreal>(width, 200) / 4);
    const int from = std::max(0, middle - half);
    const int to = std::min(4700, middle + half);
    for (int y = static_cast<int>(start.y()) - 10; y <= static_cast<int>(start.y()) + 45; ++y)
        if (RunCoverage(image, from, to, y, true, 0) >= 0.9)
            return true;
    return false;
}

// True when the picture has a printed code under the circle's centre.
bool Ringed(const QImage& image, const QPointF& centre)
{
    int ink = 0;
    for (int dy = -35; dy <= 35; ++dy)
        for (int dx = -35; dx <= 35; ++dx)
            ink += Ink(image, static_cast<int>(centre.x()) + dx, static_cast<int>(centre.y()) + dy);
    return ink >= 60;
}

using Box = std::tuple<int, int, int, int>;

// The boxes of the cross marks among the lines: each cross is its two diagonals, drawn one
// after the other.
std::set<Box> Crosses(const std::vector<QLineF>& lines)
{
    std::set<Box> boxes;
    for (size_t i = 0; i + 1 < lines.size(); i += 2) {
        const QRectF a = QRectF(lines[i].p1(), lines[i].p2()).normalized();
        const QRectF b = QRectF(lines[i + 1].p1(), lines[i + 1].p2()).normalized();
        const QRectF box = a.united(b);
        boxes.insert({qRound(box.left()), qRound(box.top()), qRound(box.right()), qRound(box.bottom())});
    }
    return boxes;
}

QRect ToRect(const Box& box)
{
    return QRect(QPoint(std::get<0>(box), std::get<1>(box)), QPoint(std::get<2>(box), std::get<3>(box)));
}

// The diary's 48 boxes on the widget (its picture's pixels), corners included, in the card's order.
// clang-format off
const int kJournalBoxes[16][3][4] = {
    {{430, 49, 442, 60}, {588, 49, 599, 60}, {746, 49, 758, 60}},
    {{401, 79, 413, 90}, {558, 79, 570, 90}, {716, 79, 728, 90}},
    {{430, 79, 442, 90}, {588, 79, 599, 90}, {746, 79, 758, 90}},
    {{460, 79, 472, 90}, {617, 79, 629, 90}, {775, 79, 786, 90}},
    {{416, 106, 428, 118}, {574, 106, 586, 118}, {732, 106, 744, 118}},
    {{444, 106, 457, 118}, {603, 106, 614, 118}, {760, 106, 772, 118}},
    {{401, 138, 413, 150}, {558, 138, 570, 150}, {716, 138, 728, 150}},
    {{430, 138, 442, 150}, {588, 138, 599, 150}, {746, 138, 758, 150}},
    {{460, 138, 472, 150}, {617, 138, 629, 150}, {775, 138, 786, 150}},
    {{401, 172, 413, 185}, {558, 172, 570, 185}, {716, 172, 728, 185}},
    {{430, 172, 442, 185}, {588, 172, 599, 185}, {746, 172, 758, 185}},
    {{460, 172, 472, 185}, {617, 172, 629, 185}, {775, 172, 786, 185}},
    {{430, 205, 442, 216}, {588, 205, 599, 216}, {746, 205, 758, 216}},
    {{430, 264, 442, 273}, {588, 264, 599, 273}, {746, 264, 758, 273}},
    {{430, 233, 442, 244}, {588, 233, 599, 244}, {746, 233, 758, 244}},
    {{430, 291, 442, 302}, {588, 291, 599, 302}, {746, 291, 758, 302}},
};
// clang-format on

} // namespace

TEST(CardFormPictures, ThePicturesHaveTheSizesTheirPlacesDrawThem)
{
    for (int n = 1; n <= 9; ++n) {
        const QImage page(
            TestUtil::DataPath(QStringLiteral("../../src/resources/rusiancard/rus_pdf/edit-%1.png")).arg(n));
        EXPECT_EQ(page.size(), QSize(kPageWidth, kPageHeight)) << "page " << n;
        EXPECT_TRUE(page.isGrayscale()) << "page " << n;
    }
    EXPECT_EQ(FormPicture("russianjurnal.PNG").size(), QSize(850, 330));
}

TEST(CardFormPictures, EveryMarkOfTheCardPdfFallsOnItsBoxFieldOrCode)
{
    // The cards for the values 0 to 10 print, between them, every option of the pages.
    std::vector<std::set<Box>> crosses(7);
    std::vector<std::set<std::pair<int, int>>> circles(7);
    std::vector<std::set<std::tuple<int, int, int>>> texts(7);
    for (int32_t value = 0; value <= 10; ++value) {
        auto card = std::make_unique<RusianCardData>();
        PersonalInformation person;
        FillCard(*card, person, value);
        const std::vector<PageMarks> pages = DrawPages(*card, person);
        for (int p = 0; p < 7; ++p) {
            const std::set<Box> found = Crosses(pages[p].lines);
            crosses[p].insert(found.begin(), found.end());
            for (const QPointF& c : pages[p].circles)
                circles[p].insert({qRound(c.x()), qRound(c.y())});
            for (const auto& t : pages[p].texts)
                texts[p].insert({qRound(t.first.x()), qRound(t.first.y()), qRound(t.second)});
        }
    }
    // Between them the cards tick every option of the pages: so many distinct crosses and
    // circles, one per option of the forms.
    const size_t expectedCrosses[7] = {0, 59, 52, 23, 57, 0, 48};
    const size_t expectedCircles[7] = {4, 23, 0, 0, 0, 0, 0};
    for (int p = 0; p < 7; ++p) {
        const QImage form = FormPicture(QStringLiteral("rus_pdf/edit-%1.png").arg(p + 1));
        ASSERT_FALSE(form.isNull()) << "page " << p + 1;
        EXPECT_EQ(crosses[p].size(), expectedCrosses[p]) << "page " << p + 1;
        EXPECT_EQ(circles[p].size(), expectedCircles[p]) << "page " << p + 1;
        for (const Box& box : crosses[p])
            EXPECT_TRUE(Outlined(form, ToRect(box), 6))
                << "page " << p + 1 << ": no box at the cross (" << std::get<0>(box) << ", "
                << std::get<1>(box) << ")-(" << std::get<2>(box) << ", " << std::get<3>(box) << ")";
        for (const auto& c : circles[p])
            EXPECT_TRUE(Ringed(form, QPointF(c.first, c.second)))
                << "page " << p + 1 << ": no code under the circle at (" << c.first << ", " << c.second
                << ")";
        for (const auto& t : texts[p])
            EXPECT_TRUE(OnALine(form, QPointF(std::get<0>(t), std::get<1>(t)), std::get<2>(t)))
                << "page " << p + 1 << ": no field under the text at (" << std::get<0>(t) << ", "
                << std::get<1>(t) << ")";
    }
}

TEST(CardFormPictures, TheCheckFindsABoxOnlyWhereItIs)
{
    // Moved a little off its place, no diary box of page 7 counts as outlined any more.
    const QImage form = FormPicture(QStringLiteral("rus_pdf/edit-7.png"));
    auto card = std::make_unique<RusianCardData>();
    PersonalInformation person;
    FillCard(*card, person, 1);
    const std::set<Box> boxes = Crosses(DrawPages(*card, person)[6].lines);
    ASSERT_EQ(boxes.size(), 48u);
    for (const Box& box : boxes) {
        const QRect place = ToRect(box);
        EXPECT_TRUE(Outlined(form, place, 6));
        for (const QPoint& off : {QPoint(30, 0), QPoint(0, 30), QPoint(-30, -30)})
            EXPECT_FALSE(Outlined(form, place.translated(off), 6)) << place.x() << ", " << place.y();
    }
}

TEST(CardFormPictures, TheDiaryPictureOutlinesItsFortyEightBoxes)
{
    const QImage picture = FormPicture("russianjurnal.PNG");
    ASSERT_FALSE(picture.isNull());
    for (int three = 0; three < 16; ++three)
        for (int column = 0; column < 3; ++column) {
            const int* b = kJournalBoxes[three][column];
            const QRect box(QPoint(b[0], b[1]), QPoint(b[2], b[3]));
            EXPECT_TRUE(Outlined(picture, box, 1)) << "element " << three * 3 + column + 1;
            // The box's inside stays clear for the cross the widget draws.
            EXPECT_FALSE(Ink(picture, box.center().x(), box.center().y()))
                << "element " << three * 3 + column + 1;
            EXPECT_FALSE(Outlined(picture, box.translated(6, 0), 1)) << "element " << three * 3 + column + 1;
        }
}
