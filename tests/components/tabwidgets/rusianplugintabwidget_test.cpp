// The medical card panel and its anthropometric protocol: the nineteen arch parameters with
// their norms, conclusions and stars, the patient's age, the written PDF (pages, texts, the
// replace question, an unwritable folder, an unsaved study), the panel's four commands on a
// new study, the identity carried into the wizard and back, the section colours and the
// choice of a cephalometric analysis; the card spin box and the foot picture texts.
#include "applicationsettings/applicationsettings.h"
#include "cephalometry/cephalometry.h"
#include "cephalometry/cephalometrypoint.h"
#include "components/card/rusiancardwizard.h"
#include "components/card/russiandoublespinbox.h"
#include "components/card/russianfootpicture.h"
#include "components/pictures/picturelistview.h"
#include "components/tabwidgets/rusianplugintabwidget.h"
#include "components/widgets/colorpickwidget.h"
#include "geometry/geometry.h"
#include "history/historymanager.h"
#include "images/internalimage.h"
#include "math/geometryobjectpoint.h"
#include "measurements/measurement.h"
#include "measurements/measurementitems.h"
#include "reports/anthropometricprotocol.h"
#include "studies/personalinformation.h"
#include "studies/rusiancarddata.h"
#include "studies/study.h"
#include "support/testutil.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QUrl>

#include <cmath>
#include <memory>

#include <gtest/gtest.h>

using Mivo::Components::ArchParameter;
using Mivo::Components::ProtocolContent;
using Mivo::Components::ProtocolToothSums;
using Mivo::Components::ProtocolToothWidths;
using Mivo::Components::RusianCardWizard;
using Mivo::Components::RusianPluginTabWidget;
using Mivo::Studies::RusianCardData;
using Mivo::Studies::Study;
namespace PluginComponents = Mivo::Components;

namespace {

// The test literals hold UTF-8 bytes, so they are decoded explicitly before being compared with
// the texts the code returns.
QString RusianPluginTabWidgetTestU(const char* text)
{
    return QString::fromUtf8(text);
}

// The fixture's upper widths in column order 16 ... 11, 21 ... 26.
const float kUpperWidths[12] = {10.0f, 6.6f, 7.0f, 7.9f, 7.0f, 8.6f, 8.5f, 6.9f, 7.8f, 7.1f, 6.6f, 9.0f};

// Takes (index, size) pairs, so a test names just the arch sizes it cares about and the rest stay
// 0. The index is used unchecked and must lie in 0 to 11.
std::vector<ArchParameter> RusianPluginTabWidgetTestParameters(const ProtocolToothSums& sums,
                                      std::initializer_list<std::pair<int, float>> sizes)
{
    float arch[12] = {};
    for (const auto& s : sizes)
        arch[s.first] = s.second;
    return PluginComponents::ComputeArchParameters(sums, arch);
}

// The texts a tool prints; empty when it cannot run.
QString RusianPluginTabWidgetTestRunTool(const QString& program, const QStringList& arguments)
{
    // An empty result covers a program that does not start, one still running after 30 seconds and
    // one with a non-zero exit code. Callers test for emptiness to tell that the tool is missing.
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Returns the digest as 64 hex characters, or an empty array when the file cannot be opened, so an
// unreadable file never compares equal to one that was hashed.
QByteArray RusianPluginTabWidgetTestSha256(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex();
}

} // namespace

TEST(AnthropometricProtocolTest, ToothWidthSumsTakeTheTwelveTeethFrontAndIncisors)
{
    // The six widths that are not set stay 0, which is why the sum over the twelve teeth equals
    // the front sum below.
    ProtocolToothWidths widths;
    // Only 11, 12, 13, 21, 22, 23: column 6, 5, 4 and 7, 8, 9.
    widths.upper[5] = 8.6f;
    widths.upper[4] = 7.0f;
    widths.upper[3] = 7.9f;
    widths.upper[6] = 8.5f;
    widths.upper[7] = 6.9f;
    widths.upper[8] = 7.8f;
    const ProtocolToothSums sums = ProtocolToothSums::FromWidths(widths);
    // The incisors are 7.0 + 8.6 + 8.5 + 6.9 = 31.0, and the canines 7.9 and 7.8 bring the front
    // to 46.7. The sums are compared as text with one decimal because these widths have no exact
    // float form.
    EXPECT_EQ(QString::number(sums.upperIncisorSum, 'f', 1), "31.0");
    EXPECT_EQ(QString::number(sums.upperFrontSum, 'f', 1), "46.7");
    EXPECT_EQ(QString::number(sums.upperTeethSum, 'f', 1), "46.7");
    EXPECT_EQ(sums.lowerTeethSum, 0.0f);
    // The columns are the teeth 16 ... 11, 21 ... 26 and 46 ... 41, 31 ... 36.
    EXPECT_EQ(ProtocolToothWidths::kUpperIds[0], 5);
    // These ids are the keys that Measure hands to GetToothMeasurement, not the two-digit tooth
    // numbers. Both ends of each row are pinned, so a reversed or shifted table is noticed.
    EXPECT_EQ(ProtocolToothWidths::kUpperIds[11], 13);
    EXPECT_EQ(ProtocolToothWidths::kLowerIds[0], 29);
    EXPECT_EQ(ProtocolToothWidths::kLowerIds[11], 21);
}

TEST(AnthropometricProtocolTest, ParametersOfTheEdgeCases)
{
    // The sums are set by hand and need not agree with each other. Those left at 0, such as the
    // lower incisor sum, drive the zero cases further down.
    ProtocolToothSums sums;
    sums.upperTeethSum = 93.0f;
    sums.lowerTeethSum = 86.0f;
    sums.upperIncisorSum = 31.0f;
    // Upper Nance 95.2, upper molar 47.0.
    auto p = RusianPluginTabWidgetTestParameters(sums, {{0, 95.2f}, {2, 47.0f}});
    // The vector is ordered by parameter number, so parameter n is p[n - 1]. The size is asserted
    // because the lines below index as far as p[12].
    ASSERT_EQ(p.size(), 19u);
    // Parameter 2 is the ratio of the two tooth sums: 93.0 / 86.0 = 1.081, printed as 1.08.
    EXPECT_EQ(PluginComponents::ArchValueText(p[1], 0), "1.08");
    EXPECT_EQ(PluginComponents::ArchNormText(p[1], 0), "1.08");
    // The second argument is the side, 0 for upper and 1 for lower. The flag picks the page: true
    // gives the deviation text of page 1, false that of page 2.
    EXPECT_EQ(PluginComponents::ArchDeviationText(p[1], 0, true), "0.00");
    EXPECT_EQ(PluginComponents::ArchValueText(p[2], 0), "95.2 mm");
    // The norm of parameter 3 is the upper tooth sum itself. Its text has no space before the
    // unit, unlike the norm of parameter 11 below, and the comparison is exact, so the two formats
    // must not be unified.
    EXPECT_EQ(PluginComponents::ArchNormText(p[2], 0), "93.0mm");
    EXPECT_EQ(PluginComponents::ArchDeviationText(p[2], 0, true), "2.2 mm");
    // 95.2 against 93.0 is 102.4 percent, inside the band of 97 to 103, so the verdict is "within
    // the norm" and no star is given.
    EXPECT_EQ(PluginComponents::ArchConclusionText(p[2], 0), RusianPluginTabWidgetTestU(u8"В пределах\nнормы"));
    EXPECT_EQ(PluginComponents::ArchSignificanceText(p[2], 0), "");
    EXPECT_EQ(PluginComponents::ArchNormText(p[10], 0), "47.7 mm");
    // The difference is taken before rounding: 47.0 - 47.69 = -0.69, printed as -0.7.
    EXPECT_EQ(PluginComponents::ArchDeviationText(p[10], 0, true), "-0.7 mm");
    // Parameter 12 relates the same molar width to the incisor sum: 47.0 / 31.0 = 1.516. Against
    // the unrounded norm of about 1.538 that leaves -0.022, hence -0.02.
    EXPECT_EQ(PluginComponents::ArchValueText(p[11], 0), "1.52");
    EXPECT_EQ(PluginComponents::ArchDeviationText(p[11], 0, true), "-0.02");
    // lowerIntercanineWidth 0: parameter 9 is 0 against 1.31.
    EXPECT_EQ(PluginComponents::ArchValueText(p[8], 0), "0.00");
    EXPECT_EQ(PluginComponents::ArchDeviationText(p[8], 0, false), "-1.31");
    EXPECT_EQ(PluginComponents::ArchConclusionText(p[8], 0), RusianPluginTabWidgetTestU(u8"Уменьшен"));
    // A value of 0 is 0 percent of its norm, far below 91, so the strongest mark applies. A
    // missing measurement in the numerator is thus judged like a real one, while a zero divisor
    // gives no verdict.
    EXPECT_EQ(PluginComponents::ArchSignificanceText(p[8], 0), "***");
    // lowerIncisorSum 0: parameter 10 keeps only its norms on page 1, 8's norms are 0.
    EXPECT_EQ(PluginComponents::ArchValueText(p[9], 0), "");
    EXPECT_EQ(PluginComponents::ArchDeviationText(p[9], 1, true), "");
    EXPECT_EQ(PluginComponents::ArchNormText(p[9], 0), "1.44");
    EXPECT_EQ(PluginComponents::ArchNormText(p[9], 1), "1.10");
    // A norm derived from a sum of 0 is printed as a length of zero, not as a dash or an empty
    // cell.
    EXPECT_EQ(PluginComponents::ArchNormText(p[7], 0), "0.0 mm");
    EXPECT_EQ(PluginComponents::ArchNormText(p[7], 1), "0.0 mm");
    EXPECT_EQ(PluginComponents::ArchNormText(p[12], 1), "0.50");
    // Parameters 2, 5, 7 and 9 have no lower side; 1, 4, 6 no norm.
    for (int n : {2, 5, 7, 9})
        EXPECT_FALSE(p[size_t(n - 1)].side[1].present) << n;
    for (int n : {1, 4, 6})
        EXPECT_EQ(PluginComponents::ArchNormText(p[size_t(n - 1)], 0), "") << n;
}

TEST(AnthropometricProtocolTest, MolarWidthBelowItsNormIsDecreasedWithTwoStars)
{
    ProtocolToothSums sums;
    sums.upperIncisorSum = 31.0f;
    // 44.0 against a norm of 47.69 is 92.3 percent. That lies between 91 and 94, so two stars are
    // expected, and the deviation is -3.69, printed as -3.7.
    auto p = RusianPluginTabWidgetTestParameters(sums, {{2, 44.0f}});
    EXPECT_EQ(PluginComponents::ArchConclusionText(p[10], 0), RusianPluginTabWidgetTestU(u8"Уменьшенo"));
    // A Latin o is a single byte in UTF-8, while the Cyrillic letter that looks the same takes
    // two. Checking the last byte therefore catches a change of letter that is invisible in the
    // source, even if the literal above were changed along with the code.
    EXPECT_EQ(PluginComponents::ArchConclusionText(p[10], 0).toUtf8().right(1), QByteArray("o")); // Latin o
    EXPECT_EQ(PluginComponents::ArchSignificanceText(p[10], 0), "**");
    EXPECT_EQ(PluginComponents::ArchDeviationText(p[10], 0, false), "-3.7 mm");
}

TEST(AnthropometricProtocolTest, ConclusionAndStarsAtTheirThresholds)
{
    struct Case
    {
        // The rows sit on or just beside the limits. A distance from 100 of up to 3 gives no star,
        // up to 6 one, up to 9 two and beyond that three: 94.0 still has one star, 91.0 still two,
        // 90.99 already three. The limits themselves belong to the milder band.
        float percent;
        const char* conclusion;
        const char* stars;
    } cases[] = {
        {97.0f, u8"В пределах\nнормы", ""}, {103.0f, u8"В пределах\nнормы", ""}, {96.9f, u8"Уменьшенa", "*"},
        {103.1f, u8"Увеличенa", "*"},       {94.0f, u8"Уменьшенa", "*"},         {91.0f, u8"Уменьшенa", "**"},
        {90.99f, u8"Уменьшенa", "***"},     {109.5f, u8"Увеличенa", "***"},
    };
    for (const Case& c : cases) {
        ArchParameter p;
        // The parameter is built by hand, so the percentage hits each limit without rounding from
        // a division. The number is arbitrary here; the form selects the grammatical ending of the
        // conclusion.
        p.number = 14;
        p.form = ArchParameter::Feminine;
        // All three flags are needed for a verdict: the side must exist, have a norm and have a
        // percentage that could be computed.
        p.side[0].present = p.side[0].hasNorm = p.side[0].percentDefined = true;
        p.side[0].percent = c.percent;
        EXPECT_EQ(PluginComponents::ArchConclusionText(p, 0), RusianPluginTabWidgetTestU(c.conclusion)) << c.percent;
        EXPECT_EQ(PluginComponents::ArchSignificanceText(p, 0), RusianPluginTabWidgetTestU(c.stars)) << c.percent;
    }
}

TEST(AnthropometricProtocolTest, ZeroDivisorsPrintADashAndNoConclusion)
{
    // With every sum and size at 0, each ratio has a zero divisor, the state of a scene in which
    // nothing has been measured.
    const auto p = RusianPluginTabWidgetTestParameters(ProtocolToothSums(), {});
    for (const ArchParameter& parameter : p)
        for (int side = 0; side < 2; ++side)
            for (const QString& text :
                 {PluginComponents::ArchValueText(parameter, side), PluginComponents::ArchNormText(parameter, side),
                  PluginComponents::ArchDeviationText(parameter, side, true), PluginComponents::ArchDeviationText(parameter, side, false),
                  PluginComponents::ArchConclusionText(parameter, side), PluginComponents::ArchSignificanceText(parameter, side)}) {
                // An unguarded division would show up as text here, since a float infinity or
                // not-a-number is printed as "inf" or "nan".
                EXPECT_FALSE(text.contains("inf", Qt::CaseInsensitive)) << parameter.number;
                EXPECT_FALSE(text.contains("nan", Qt::CaseInsensitive)) << parameter.number;
                // Every comparison with a not-a-number is false, so code that tests for too small
                // and then for too large would fall through to "within the norm". This line guards
                // against that verdict.
                EXPECT_NE(text, RusianPluginTabWidgetTestU(u8"В пределах\nнормы")) << parameter.number;
            }
    // The dash is U+2014 and stands for 0 / 0 in the value as well as in the conclusion; the star
    // cell stays empty.
    EXPECT_EQ(PluginComponents::ArchValueText(p[1], 0), RusianPluginTabWidgetTestU(u8"\u2014"));
    EXPECT_EQ(PluginComponents::ArchConclusionText(p[1], 0), RusianPluginTabWidgetTestU(u8"\u2014"));
    EXPECT_EQ(PluginComponents::ArchSignificanceText(p[1], 0), "");
    // A length against a zero norm keeps its value and deviation but has no verdict.
    EXPECT_EQ(PluginComponents::ArchConclusionText(p[2], 0), RusianPluginTabWidgetTestU(u8"\u2014"));
}

TEST(AnthropometricProtocolTest, AgeInCompletedYears)
{
    // The years differ by 12, but on 1 January the birthday of 31 December has not come round, so
    // 11 are complete. The birthday itself counts as completed, and a null birth date gives -1.
    EXPECT_EQ(PluginComponents::CompletedYears(QDate(2009, 12, 31), QDate(2021, 1, 1)), 11);
    EXPECT_EQ(PluginComponents::CompletedYears(QDate(2009, 12, 31), QDate(2021, 12, 31)), 12);
    EXPECT_EQ(PluginComponents::CompletedYears(QDate(), QDate(2021, 1, 1)), -1);
    EXPECT_EQ(PluginComponents::ProtocolPatientLine("Petrov", "Ivan", QDate(2009, 12, 31), QDate(2021, 1, 1)),
              RusianPluginTabWidgetTestU(u8"Пациент: Petrov Ivan, 11 лет,"));
    // Without a birth date the age is left out, not printed as -1, and the comma after the name
    // remains.
    EXPECT_EQ(PluginComponents::ProtocolPatientLine("Petrov", "Ivan", QDate(), QDate(2021, 1, 1)),
              RusianPluginTabWidgetTestU(u8"Пациент: Petrov Ivan,"));
}

// The panel over a one-scene study whose file is case12.mvs in a temporary folder.
class CardPanelTest : public ::testing::Test
{
protected:
    // The history and the dialog hooks are shared by the whole process, so each test starts by
    // clearing the one and replacing the other. A fatal assertion here keeps the test body from
    // running with a null scene.
    void SetUp() override
    {
        Mivo::History::HistoryManager::Instance().Clear();
        ASSERT_TRUE(dir.isValid());
        study.reset(new Study(true));
        scene = study->GetActiveGeometry();
        ASSERT_NE(scene, nullptr);
        panel.reset(new RusianPluginTabWidget(nullptr));
        panel->SetStudy(study.get());
        // Every dialog and the opening of files go through these hooks. Replacing them keeps a
        // test from blocking on a modal window and records what the user would have seen.
        auto& d = RusianPluginTabWidget::GetDialogs();
        d.open = [this](const QUrl& url) { opened.push_back(url.toLocalFile()); };
        // Title and text are joined as "title: text", the form in which the tests compare the
        // messages.
        d.critical = [this](QWidget*, const QString& title, const QString& text) {
            errors.push_back(title + ": " + text);
        };
        d.question = [this](QWidget*, const QString&, const QString&) {
            ++questions;
            return answer;
        };
        // An empty path stands for a cancelled save dialog.
        d.savePath = [this](QWidget*, const QString&, const QString&, const QString&) {
            ++saveAsks;
            return savePath;
        };
        // The fixed date makes the printed age repeatable: born on 31 December 2009, the fixture
        // patient is 11.
        d.today = []() { return QDate(2021, 1, 1); };
        d.runWizard = [](RusianCardWizard*) { return int(QDialog::Rejected); };
    }
    void TearDown() override
    {
        // The hooks capture this fixture, or locals of the test body, so they must be put back to
        // their defaults before those are used again from another test.
        RusianPluginTabWidget::GetDialogs() = RusianPluginTabWidget::Dialogs();
        // The panel was given a raw pointer to the study, so it has to go first.
        panel.reset();
        study.reset();
        Mivo::History::HistoryManager::Instance().Clear();
    }
    // Places the two end points on the x axis, length apart, so the measured width is exactly the
    // given number. The assertion leaves this helper when the id has no measurement; it does not
    // end the calling test.
    void Measure(int id, float length)
    {
        Mivo::Measurements::Measurement* m = Mivo::Measurements::ItemsOf(scene).GetToothMeasurement(id);
        ASSERT_NE(m, nullptr);
        Mivo::Math::GeometryObjectPoint a;
        a.point = Mivo::Math::Point(0.0f, 0.0f, 0.0f);
        a.typeCode = 0;
        Mivo::Math::GeometryObjectPoint b = a;
        b.point.x = length;
        m->SetPoint(0, a);
        m->SetPoint(1, b);
    }
    // Gives the scene the upper widths, which add up to 93.0, two arch sizes and a patient. The
    // lower widths stay unmeasured, so the protocol also has to cope with empty lower sums.
    void FixtureScene()
    {
        for (int c = 0; c < 12; ++c)
            Measure(ProtocolToothWidths::kUpperIds[c], kUpperWidths[c]);
        // A new scene has no card yet, and the result is used without a check, so CardOf must
        // supply a card in that case too.
        RusianCardData* card = RusianPluginTabWidget::CardOf(scene);
        card->archSizes[0] = 95.2f; // upper Nance
        card->archSizes[2] = 44.0f; // upper molar width
        card->lastName = L"Петров";
        card->firstName = L"Иван";
        card->birthDate = QDate(2009, 12, 31);
    }
    // Only names the study; no case file is written. The output names follow from it, so
    // case12.mvs leads to case12.pdf and case12_card.pdf, and the folder listings in the tests
    // contain no .mvs file.
    QString CaseFile(const char* name = "case12.mvs")
    {
        const QString path = dir.filePath(QString::fromLatin1(name));
        study->fileName = path.toStdWString();
        return path;
    }

    QTemporaryDir dir;
    std::unique_ptr<Study> study;
    Mivo::Geometry::Geometry* scene = nullptr;
    std::unique_ptr<RusianPluginTabWidget> panel;
    std::vector<QString> opened;
    std::vector<QString> errors;
    int questions = 0;
    // What the replace question returns; tests set it to false to play a user who declines.
    bool answer = true;
    int saveAsks = 0;
    QString savePath;
};

TEST_F(CardPanelTest, ProtocolOfTheFixtureSceneHasTwoA4PagesWithItsNumbers)
{
    FixtureScene();
    CaseFile();
    const QString pdf = dir.filePath("case12.pdf");
    panel->GenerateMeasurementPDF();
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty vector.
    ASSERT_TRUE(errors.empty()) << errors.front().toStdString();
    ASSERT_EQ(opened, std::vector<QString>{pdf});
    ASSERT_TRUE(QFile::exists(pdf));
    // The whole folder is compared, so any extra output file fails the test, not just a known
    // temporary name.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"case12.pdf"})); // no temporary left

    const QString info = RusianPluginTabWidgetTestRunTool("pdfinfo", {pdf});
    if (info.isEmpty()) {
        SKIP_OR_FAIL("poppler-utils missing");
    }
    // The line end after the 2 keeps a count such as 20 from matching.
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+2\\n"))) << info.toStdString();
    EXPECT_TRUE(info.contains("(A4)")) << info.toStdString();
    const QString text = RusianPluginTabWidgetTestRunTool("pdftotext", {pdf, "-"});
    // The numbers follow from the fixture: 31.0 for the incisors, 46.7 for the front, 93.0 for all
    // twelve teeth. 44.0 against 47.7 brings the decreased verdict with two stars, and 95.2
    // against 93.0 the one within the norm. Only the first line of that verdict is sought, because
    // its cell text breaks after it.
    for (const char* expected :
         {u8"Мезио-дистальные размеры зубов", "31.0 mm", "46.7 mm", "93.0 mm", u8"Уменьшенo", "**",
          u8"В пределах", u8"Пациент: Петров Иван, 11 лет,", u8"Протокол антропометрической диагностики",
          "8.6", "10.0", "95.2 mm", "44.0 mm", "47.7 mm"})
        EXPECT_TRUE(text.contains(RusianPluginTabWidgetTestU(expected))) << expected;
    EXPECT_FALSE(text.contains("nan")) << text.toStdString();
    EXPECT_FALSE(text.contains("inf")) << text.toStdString();
}

TEST_F(CardPanelTest, AllWidthsZeroPrintNoInfinityOrNotANumber)
{
    CaseFile();
    panel->GenerateMeasurementPDF();
    // Asserted, not just expected, because the next line indexes the vector.
    ASSERT_EQ(opened.size(), 1u);
    const QString text = RusianPluginTabWidgetTestRunTool("pdftotext", {opened[0], "-"});
    if (text.isEmpty()) {
        SKIP_OR_FAIL("poppler-utils missing");
    }
    EXPECT_FALSE(text.contains("inf", Qt::CaseInsensitive));
    EXPECT_FALSE(text.contains("nan", Qt::CaseInsensitive));
    EXPECT_TRUE(text.contains(RusianPluginTabWidgetTestU(u8"\u2014")));
}

TEST_F(CardPanelTest, AnExistingPdfIsReplacedOnlyAfterYes)
{
    CaseFile();
    const QString pdf = dir.filePath("case12.pdf");
    {
        // The inner scope closes the file, so its content is on disk before it is hashed.
        QFile other(pdf);
        ASSERT_TRUE(other.open(QIODevice::WriteOnly));
        other.write("an unrelated document");
    }
    const QByteArray before = RusianPluginTabWidgetTestSha256(pdf);
    answer = false;
    panel->GenerateMeasurementPDF();
    // The question must come before anything is written: after a No the bytes are unchanged and
    // nothing is opened.
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(RusianPluginTabWidgetTestSha256(pdf), before);
    EXPECT_TRUE(opened.empty());
    answer = true;
    panel->GenerateMeasurementPDF();
    EXPECT_EQ(questions, 2);
    EXPECT_NE(RusianPluginTabWidgetTestSha256(pdf), before);
    EXPECT_EQ(opened, std::vector<QString>{pdf});
}

TEST_F(CardPanelTest, AnUnwritableFolderShowsTheErrorAndLeavesNothing)
{
    // A read-only folder where permissions count, and a folder that is a plain file where
    // they do not (tests may run as root).
    const QString locked = dir.filePath("locked");
    ASSERT_TRUE(QDir().mkdir(locked));
    ASSERT_TRUE(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner));
    // For a user such as root, who may write despite the mode bits, the locked folder would accept
    // the file and no error would come. The loop then uses just the second folder.
    const bool permissionsCount = !QFileInfo(locked).isWritable();
    const QString blocked = dir.filePath("blocked");
    {
        // A regular file cannot contain other files, so creating "blocked/case12.pdf" fails for
        // any user.
        QFile file(blocked);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    for (const QString& folder : permissionsCount ? QStringList{locked, blocked} : QStringList{blocked}) {
        // Cleared in each round so that the count below means exactly one message per folder.
        errors.clear();
        study->fileName = (folder + "/case12.mvs").toStdWString();
        panel->GenerateMeasurementPDF();
        EXPECT_EQ(errors.size(), 1u) << folder.toStdString();
        EXPECT_TRUE(opened.empty());
    }
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Hidden files are listed too, since a leftover temporary file may have a name that starts
    // with a dot.
    EXPECT_TRUE(QDir(locked).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"blocked"});
}

TEST_F(CardPanelTest, AnUnsavedStudyAsksForThePlace)
{
    study->fileName.clear();
    savePath.clear();
    panel->GenerateMeasurementPDF();
    EXPECT_EQ(saveAsks, 1);
    EXPECT_TRUE(opened.empty());
    // The chosen name has no extension, and the panel is expected to add .pdf.
    savePath = dir.filePath("chosen");
    panel->GenerateMeasurementPDF();
    EXPECT_EQ(opened, std::vector<QString>{dir.filePath("chosen.pdf")});
    EXPECT_TRUE(QFile::exists(dir.filePath("chosen.pdf")));
    // An empty study name with the extension appended would give a file called just ".pdf" in the
    // working directory.
    EXPECT_FALSE(QFile::exists(QDir::current().filePath(".pdf")));
}

TEST_F(CardPanelTest, ANewStudyRunsAllFourCommands)
{
    ASSERT_EQ(scene->rusianCardData, nullptr);
    CaseFile();
    panel->BeginFillCardClickedSlot();
    // The wizard hook returns Rejected, yet the card exists afterwards, so its creation does not
    // depend on the wizard being accepted.
    EXPECT_NE(scene->rusianCardData, nullptr);
    panel->GenerateCardPDF();
    // The card is written beside the study and not opened.
    EXPECT_TRUE(errors.empty()) << errors.front().toStdString();
    EXPECT_TRUE(QFile::exists(dir.filePath("case12_card.pdf")));
    EXPECT_TRUE(opened.empty());
    panel->GenerateMeasurementPDF();
    EXPECT_EQ(opened.size(), 1u);
    // A new study has no picture with an analysis, so this command ends in the error message.
    panel->GenerateCefalometryPDF();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Error: No cephalometry has been made");

    // Without a study nothing happens at all.
    panel->SetStudy(nullptr);
    panel->BeginFillCardClickedSlot();
    panel->GenerateCardPDF();
    panel->GenerateMeasurementPDF();
    panel->GenerateCefalometryPDF();
    // The counts from above are unchanged, so none of the four commands reported or opened
    // anything.
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(CardPanelTest, TheWizardGetsTheIdentityAndGivesItBack)
{
    Mivo::Studies::PersonalInformation* person = study->GetPersonalInformation();
    ASSERT_NE(person, nullptr);
    struct Case
    {
        // The second row uses null dates both ways: an unknown birth date must stay null and not
        // turn into some valid default.
        QDate birth;
        QDate edited;
    } cases[] = {{QDate(2010, 5, 6), QDate(2011, 7, 8)}, {QDate(), QDate()}};
    for (const Case& c : cases) {
        person->firstName = L"Anna";
        person->lastName = L"Smirnova";
        person->birthDate = c.birth;
        bool seen = false;
        // The hook runs inside BeginFillCardClickedSlot, between the copy of the identity into the
        // card and the copy back. It captures the loop variable by reference and is set anew in
        // each round.
        RusianPluginTabWidget::GetDialogs().runWizard = [&](RusianCardWizard* wizard) {
            seen = true;
            EXPECT_EQ(wizard->Card()->firstName, L"Anna");
            // In the second round the card still holds "Ivanova" from the first, so this also
            // proves that the identity of the study overwrites what the card had.
            EXPECT_EQ(wizard->Card()->lastName, L"Smirnova");
            EXPECT_EQ(wizard->Card()->birthDate, c.birth);
            EXPECT_EQ(wizard->Card()->birthDate.isNull(), c.birth.isNull());
            wizard->Card()->lastName = L"Ivanova";
            wizard->Card()->birthDate = c.edited;
            // The edits are expected in the study although the wizard reports Rejected; the result
            // code does not discard them.
            return int(QDialog::Rejected);
        };
        // Reset so that the flag checked below can only come from this run.
        study->modified = false;
        panel->BeginFillCardClickedSlot();
        EXPECT_TRUE(seen);
        EXPECT_EQ(person->lastName, L"Ivanova");
        EXPECT_EQ(person->firstName, L"Anna");
        EXPECT_EQ(person->birthDate, c.edited);
        EXPECT_EQ(person->birthDate.isNull(), c.edited.isNull());
        EXPECT_TRUE(study->modified);
    }
}

TEST_F(CardPanelTest, ControlsFollowTheStudyAndSwatchesSetTheSectionColours)
{
    panel->SetControlsEnabled(false);
    EXPECT_FALSE(panel->FillCardButton()->isEnabled());
    EXPECT_FALSE(panel->Swatch(3)->isEnabled());
    EXPECT_FALSE(panel->Caption(0)->isEnabled());
    EXPECT_FALSE(panel->ProtocolButton()->isEnabled());
    panel->SetControlsEnabled(true);
    EXPECT_TRUE(panel->CardPdfButton()->isEnabled());
    EXPECT_TRUE(panel->Caption(2)->isEnabled());

    auto& settings = Mivo::ApplicationSettings::ApplicationSettings::Instance();
    // The settings object outlives the test, so its four colours are kept here and put back at the
    // end.
    QColor saved[4];
    for (int i = 0; i < 4; ++i)
        saved[i] = settings.patientCardColors[i];
    // Setting a swatch alone is not enough; SaveColors carries the colour into the settings, where
    // it is stored fully opaque.
    panel->Swatch(0)->SetColor(0, 0, 255);
    panel->SaveColors();
    EXPECT_EQ(settings.patientCardColors[RusianCardData::Filled], QColor(0, 0, 255, 255));
    RusianCardData card;
    // The upper Nance size is what counts as filling entry 21.3.1, so that entry must take the
    // colour of the filled state.
    card.archSizes[0] = 95.2f;
    const int entry = RusianCardWizard::EntryIndex("21.3.1");
    ASSERT_GE(entry, 0);
    EXPECT_EQ(RusianCardWizard::SectionColor(card, entry), QColor(0, 0, 255));
    for (int i = 0; i < 4; ++i)
        settings.patientCardColors[i] = saved[i];
}

TEST_F(CardPanelTest, OnlyCompleteAnalysesWithUseROfferedAndApplyNeedsAChoice)
{
    // Adds a picture and, on request, a tracing with a single landmark. The picture is handed to
    // the scene and the tracing to the picture, so the test deletes neither. The order of the
    // calls fixes the index of each picture in the scene.
    auto addPicture = [this](bool withTracing, bool placed, bool useR) {
        QImage image(60, 40, QImage::Format_RGB32);
        image.fill(Qt::gray);
        auto* picture = new Mivo::Images::InternalImage(-1);
        EXPECT_TRUE(picture->LoadFromFile(image, L"ceph", L""));
        scene->internalImages.push_back(picture);
        if (withTracing) {
            auto* tracing = new Mivo::Cephalometry::Cephalometry(scene);
            auto* point = new Mivo::Cephalometry::CephalometryPoint;
            point->id = 0;
            point->placed = placed;
            tracing->AppendPoint(point);
            tracing->useR = useR;
            picture->SetCephalometry(tracing);
        }
        return picture;
    };
    addPicture(false, false, false);                                    // 0: no analysis
    addPicture(true, false, true);                                      // 1: a landmark unplaced
    addPicture(true, true, false);                                      // 2: not "UseR"
    Mivo::Images::InternalImage* wanted = addPicture(true, true, true); // 3

    std::vector<int> offered;
    Mivo::Images::InternalImage* reported = nullptr;
    auto& d = RusianPluginTabWidget::GetDialogs();
    // Takes the place of the real report and records which picture would have been passed to it.
    d.cephalometryReport = [&](Study* s, Mivo::Images::InternalImage* picture) {
        EXPECT_EQ(s, study.get());
        reported = picture;
    };
    // Selects each tile in turn and notes the picture behind it. The last tile stays selected when
    // the hook returns Accepted, and that selection is what gets reported.
    d.runChoice = [&](QDialog* dialog, PluginComponents::PictureListView* view) {
        for (size_t i = 0; i < view->GetTiles().size(); ++i) {
            view->Select(unsigned(i), false);
            offered.push_back(view->GetSelectedPicture());
        }
        // The button is found by its object name, so "ApplyButton" must be kept in the dialog.
        auto* apply = dialog->findChild<QPushButton*>("ApplyButton");
        EXPECT_NE(apply, nullptr);
        return int(QDialog::Accepted);
    };
    panel->GenerateCefalometryPDF();
    // The list holds picture indices of the scene, not tile positions: the single tile is at
    // position 0 but stands for picture 3.
    EXPECT_EQ(offered, std::vector<int>{3});
    EXPECT_EQ(reported, wanted);
    EXPECT_TRUE(errors.empty());

    // Accepted without a choice: nothing is reported (Apply stays disabled then).
    reported = nullptr;
    d.runChoice = [&](QDialog* dialog, PluginComponents::PictureListView*) {
        auto* apply = dialog->findChild<QPushButton*>("ApplyButton");
        EXPECT_FALSE(apply->isEnabled());
        // The hook accepts the dialog in spite of the disabled button, so the command itself must
        // check that something was selected.
        return int(QDialog::Accepted);
    };
    panel->GenerateCefalometryPDF();
    EXPECT_EQ(reported, nullptr);
}

TEST(RussianDoubleSpinBoxTest, ReportsRealMovesAndTypedValuesOnlyAtTheEnd)
{
    PluginComponents::RussianDoubleSpinBox box;
    // With the default of two decimals the spin box would round 5.00001 to 5.00, and the check of
    // the small move would prove nothing.
    box.setDecimals(6);
    box.setRange(0, 100);
    box.show();
    // The text form of the signal picks the overload with two arguments; the base class has a
    // valueChanged with one.
    QSignalSpy spy(&box, SIGNAL(valueChanged(double, bool)));
    box.setFocus();
    QApplication::setActiveWindow(&box);
    // The focus event is also sent directly, because a test run without a real window manager may
    // never give the box the focus.
    QFocusEvent focus(QEvent::FocusIn, Qt::OtherFocusReason);
    QApplication::sendEvent(&box, &focus);

    // Typing changes the value without a report until editing is finished.
    box.setValue(5.0);
    EXPECT_EQ(spy.count(), 0);
    // Calling the slot stands for the end of typing. The second argument is true for this first
    // report and false for the next one.
    box.editingFinishedSlot();
    ASSERT_EQ(spy.count(), 1);
    EXPECT_DOUBLE_EQ(spy[0][0].toDouble(), 5.0);
    EXPECT_TRUE(spy[0][1].toBool());
    // The same value again, and a move of exactly 1e-5, stay silent.
    box.editingFinishedSlot();
    box.setValue(5.00001);
    box.editingFinishedSlot();
    EXPECT_EQ(spy.count(), 1);
    // A step reports at once, no longer as the first report.
    QTest::keyPress(&box, Qt::Key_Up);
    ASSERT_EQ(spy.count(), 2);
    EXPECT_FALSE(spy[1][1].toBool());
    QTest::keyRelease(&box, Qt::Key_Up);
    // After the key is released, a plain change of value is silent again; the immediate report
    // belongs to the step alone.
    box.setValue(9.0);
    EXPECT_EQ(spy.count(), 2);
}

TEST(RussianFootPictureTest, SavesTheTwentyTextsInOrder)
{
    RusianCardData card;
    card.textBlockC[3] = L"old";
    PluginComponents::RussianFootPicture picture(&card);
    EXPECT_EQ(picture.TextField(3)->toPlainText(), "old");
    // Field 3 is emptied on purpose: Save must overwrite the old text with an empty one and not
    // skip it.
    for (int i = 0; i < PluginComponents::RussianFootPicture::kTextCount; ++i)
        picture.TextField(i)->setPlainText(i == 3 ? QString() : QStringLiteral("text %1\nline").arg(i + 1));
    // The formatting is dropped on saving; the card receives "bold" without tags.
    picture.TextField(0)->setHtml("<b>bold</b>");
    picture.Save();
    EXPECT_EQ(card.textBlockC[0], L"bold");
    EXPECT_EQ(card.textBlockC[1], L"text 2\nline");
    EXPECT_EQ(card.textBlockC[3], L"");
    EXPECT_EQ(card.textBlockC[19], L"text 20\nline");
}

// Every cell text of both pages against an independent working in python3 of the same
// rules, for the fixture scene, a full set of measurements and an empty scene.
TEST(AnthropometricProtocolTest, EveryCellAgreesWithAnIndependentWorking)
{
    struct Case
    {
        float upper[12];
        float lower[12];
        float arch[12];
    } cases[] = {
        {{10.0f, 6.6f, 7.0f, 7.9f, 7.0f, 8.6f, 8.5f, 6.9f, 7.8f, 7.1f, 6.6f, 9.0f},
         {},
         {95.2f, 0, 44.0f, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {{10.0f, 6.6f, 7.0f, 7.9f, 7.0f, 8.6f, 8.5f, 6.9f, 7.8f, 7.1f, 6.6f, 9.0f},
         {11.0f, 7.0f, 7.1f, 6.8f, 5.9f, 5.4f, 5.3f, 6.0f, 6.9f, 7.2f, 7.0f, 11.2f},
         {95.2f, 35.0f, 44.0f, 18.0f, 30.0f, 40.0f, 38.0f, 27.0f, 16.0f, 42.0f, 26.0f, 86.0f}},
        {{}, {}, {}},
    };
    const QString script =
        QDir(TestUtil::DataPath("..")).filePath(QStringLiteral("components/tabwidgets/anthropometricprotocol_check.py"));
    for (const Case& c : cases) {
        QJsonObject input;
        QJsonArray upper, lower, arch;
        for (int i = 0; i < 12; ++i) {
            // Each float is widened to double, so the script works on the very value the code
            // uses, such as 6.599999905 for 6.6f, and both sides round from the same input.
            upper.append(double(c.upper[i]));
            lower.append(double(c.lower[i]));
            arch.append(double(c.arch[i]));
        }
        input["upper"] = upper;
        input["lower"] = lower;
        input["arch"] = arch;
        QProcess python;
        python.start("python3", {script});
        // Unlike the PDF tools, python3 is required: without it the test fails and is not skipped.
        ASSERT_TRUE(python.waitForStarted(10000));
        python.write(QJsonDocument(input).toJson());
        // Closing the channel marks the end of the input; a script that reads until then would
        // otherwise wait until the timeout.
        python.closeWriteChannel();
        ASSERT_TRUE(python.waitForFinished(20000));
        ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
        const QJsonObject expected = QJsonDocument::fromJson(python.readAllStandardOutput()).object();
        // A missing row would read as empty strings and agree with any cell that is rightly empty,
        // so the number of rows is checked first.
        ASSERT_EQ(expected.size(), 19);

        ProtocolToothWidths widths;
        std::copy(c.upper, c.upper + 12, widths.upper);
        std::copy(c.lower, c.lower + 12, widths.lower);
        const auto p = PluginComponents::ComputeArchParameters(ProtocolToothSums::FromWidths(widths), c.arch);
        for (const ArchParameter& parameter : p) {
            const QJsonObject row = expected[QString::number(parameter.number)].toObject();
            const QJsonArray page1 = row["page1"].toArray();
            const QJsonArray page2 = row["page2"].toArray();
            for (int side = 0; side < 2; ++side) {
                const std::string where = std::to_string(parameter.number) + (side ? " lower" : " upper");
                // Each page row holds three cells for the upper side followed by three for the
                // lower, so cell k of a side is at 3 * side + k. On page 1 they are value, norm
                // and deviation; on page 2 conclusion, deviation and stars.
                EXPECT_EQ(PluginComponents::ArchValueText(parameter, side), page1[3 * side].toString()) << where;
                EXPECT_EQ(PluginComponents::ArchNormText(parameter, side), page1[3 * side + 1].toString()) << where;
                EXPECT_EQ(PluginComponents::ArchDeviationText(parameter, side, true), page1[3 * side + 2].toString())
                    << where;
                // These parameters have no norm, so there is no verdict to compare on page 2.
                if (parameter.number == 1 || parameter.number == 4 || parameter.number == 6)
                    continue;
                EXPECT_EQ(PluginComponents::ArchConclusionText(parameter, side), page2[3 * side].toString()) << where;
                EXPECT_EQ(PluginComponents::ArchDeviationText(parameter, side, false), page2[3 * side + 1].toString())
                    << where;
                EXPECT_EQ(PluginComponents::ArchSignificanceText(parameter, side), page2[3 * side + 2].toString()) << where;
            }
        }
    }
}

TEST_F(CardPanelTest, TheCardPdfAsksBeforeReplacingAndSaysWhenItFails)
{
    FixtureScene();
    CaseFile();
    const QString card = dir.filePath("case12_card.pdf");
    {
        QFile older(card);
        ASSERT_TRUE(older.open(QIODevice::WriteOnly));
        older.write("an older card");
    }
    const QByteArray before = RusianPluginTabWidgetTestSha256(card);
    answer = false;
    panel->GenerateCardPDF();
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(RusianPluginTabWidgetTestSha256(card), before);
    answer = true;
    panel->GenerateCardPDF();
    EXPECT_EQ(questions, 2);
    EXPECT_NE(RusianPluginTabWidgetTestSha256(card), before);
    EXPECT_TRUE(errors.empty());
    EXPECT_TRUE(opened.empty()); // the card is not opened

    // A folder that is a plain file: the error names the card, nothing is left behind.
    const QString blocked = dir.filePath("blocked");
    {
        QFile file(blocked);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    study->fileName = (blocked + "/case12.mvs").toStdWString();
    panel->GenerateCardPDF();
    // One message is expected, and the assertion protects the index in the next line.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].contains("case12_card.pdf")) << errors[0].toStdString();
    // The card written earlier is still there and nothing was added. The list is in parentheses
    // because the macro would otherwise split it at the comma.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"blocked", "case12_card.pdf"}));

    // An unsaved study asks for the place; cancelling writes nothing.
    study->fileName.clear();
    savePath.clear();
    panel->GenerateCardPDF();
    EXPECT_EQ(saveAsks, 1);
    savePath = dir.filePath("chosen");
    panel->GenerateCardPDF();
    EXPECT_EQ(saveAsks, 2);
    // A chosen name gets just the extension; the "_card" suffix is used for names derived from the
    // study.
    EXPECT_TRUE(QFile::exists(dir.filePath("chosen.pdf")));
    EXPECT_FALSE(QFile::exists(QDir::current().filePath("_card.pdf")));
    // Neither the cancelled dialog nor the successful write adds an error to the one from the
    // blocked folder.
    EXPECT_EQ(errors.size(), 1u);
    // A chosen place that cannot be written: the message says why.
    savePath = blocked + "/chosen.pdf";
    panel->GenerateCardPDF();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_TRUE(errors[1].contains("chosen.pdf") && errors[1].contains("cannot be created"))
        << errors[1].toStdString();
}
