// The aligner-steps PDF: stripping and movement rules, and the written page read back with
// the poppler tools (its texts and the colours of the step cells).
#include "arches/alignersdata.h"
#include "arches/architems.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "reports/alignerspdfgenerator.h"

#include "geometry/placementfixture.h"
#include "geometry/scenesetupsteps.h"
#include "support/scenewithparts.h"
#include "support/testutil.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>

using Mivo::Geometry::AlignersPdfGenerator;
using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryObject;
using Mivo::Math::Point;

namespace {

// Puts the tooth number into bits 8 and up and marks numbers from 31 on with bit 16. Tooth 11
// gives 0xB00, and tooth 36, which is 0x24, gives 0x12400.
int Code(int fdi)
{
    return fdi >= 31 ? (0x10000 | (fdi << 8)) : (fdi << 8);
}

TEST(AlignersPdfRules, StrippingIsTheOverlapInTenthsRoundedAway)
{
    // The depth is negative for an overlap. -0.25 is 2.5 tenths and goes up to 0.3, -0.04 is under
    // half a tenth and gives 0, and a gap such as 0.3 needs no stripping at all.
    const struct
    {
        float depth;
        float stripping;
    } cases[] = {{-0.23f, 0.2f}, {-0.25f, 0.3f}, {-0.05f, 0.1f}, {-0.04f, 0.0f},
                 {-0.46f, 0.5f}, {0.0f, 0.0f},   {0.3f, 0.0f}};
    for (const auto& c : cases)
        EXPECT_NEAR(AlignersPdfGenerator::Stripping(c.depth), c.stripping, 1e-6) << c.depth;
}

TEST(AlignersPdfRules, CellColourFollowsTheLargerRatioOfTheLimits)
{
    const QColor light(144, 238, 144);
    // With limits of 0.25 mm and 2 degrees the first row has the ratios 0.8 and 0.5, and the
    // larger one decides. 0.236 / 0.25 = 0.944 is still light green, 1.0 and 1.05 are green, and
    // 1.1 and 1.2 are red. No movement gives an invalid colour, meaning that the cell is not
    // filled.
    const struct
    {
        float translation;
        float rotation;
        QColor colour;
    } cases[] = {{0.20f, 1.0f, light},
                 {0.25f, 2.0f, QColor(Qt::green)},
                 {0.30f, 0.0f, QColor(Qt::red)},
                 {0.0f, 2.2f, QColor(Qt::red)},
                 {0.0f, 0.0f, QColor()},
                 {0.236f, 0.0f, light},
                 {0.2625f, 0.0f, QColor(Qt::green)}};
    for (const auto& c : cases) {
        const double ratio = AlignersPdfGenerator::MovementRatio(c.translation, c.rotation, 0.25f, 2.0f);
        EXPECT_EQ(AlignersPdfGenerator::CellColour(ratio), c.colour) << c.translation << " " << c.rotation;
    }
    // Two decimals, cut rather than rounded: 0.949 counts as 0.94, below the green band.
    EXPECT_NEAR(AlignersPdfGenerator::MovementRatio(0.25f * 0.949f, 0.0f, 0.25f, 2.0f), 0.94, 1e-9);
}

// Sets up a full scene whose numbers are chosen so that each expected text and colour in the PDF
// can be worked out by hand: three moving teeth, one overlapping contact and one attachment. Run
// writes a PDF from it into a temporary folder, and Tool reads that PDF back through external
// programs. The opener is replaced for the length of a test, so no folder window appears and the
// paths can be checked.
class AlignersPdf : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here ends SetUp, and the test body is then not run.
        ASSERT_TRUE(folder.isValid());
        opened.clear();
        // The opener is static and the lambda holds this fixture, so TearDown has to clear it
        // before the fixture is destroyed.
        AlignersPdfGenerator::folderOpener = [this](const QString& path) { opened << path; };
        // Every reported tooth and the four third molars, eight aligner positions each
        // (the third molars nine).
        for (int quadrant : {1, 2, 3, 4})
            for (int k = 1; k <= 8; ++k) {
                const int fdi = quadrant * 10 + k;
                // Quadrants 1 and 4 go to negative x. Neighbours are 9 apart and 8 wide, so tooth
                // 12 spans -22 to -14 and stays 1 clear of tooth 11.
                const float x = (quadrant == 1 || quadrant == 4 ? -1.0f : 1.0f) * float(k) * 9.0f;
                GeometryObject* tooth =
                    PlacementTest::AddBox(scene, Code(fdi), Point(x - 4, 0, 0), Point(x + 4, 4, 8));
                // The extra position of the third molars would add a step 8 if these teeth were
                // counted; a test below checks that no such label appears.
                const int positions = k == 8 ? 9 : 8;
                for (int step = 0; step < positions; ++step)
                    tooth->GetParameters().stepMatrices[step] = PlacementTest::Translation(float(step), 0, 0);
                teeth[fdi] = tooth;
            }
        scene.SetupSteps().SetMaxStepDeviation(0.25f, false);
        scene.SetupSteps().SetMaxStepRotation(2.0f, false);
        // Step 1: tooth 12 moves 0.20 mm and 1 degree, 13 0.25 mm and 2 degrees, 14 0.30 mm.
        for (auto& entry : teeth)
            for (int step = 0; step < 8; ++step) {
                // Zeroed for all the steps of the table, so that just the movements set below can
                // colour a cell.
                entry.second->stepDistances[step] = 0.0f;
                entry.second->stepAngles[step] = 0.0f;
            }
        // Against the limits above, the three teeth reach ratios of 0.8, 1.0 and 1.2, one for each
        // of the colours light green, green and red.
        teeth[12]->stepDistances[1] = 0.20f;
        teeth[12]->stepAngles[1] = 1.0f;
        teeth[13]->stepDistances[1] = 0.25f;
        teeth[13]->stepAngles[1] = 2.0f;
        teeth[14]->stepDistances[1] = 0.30f;
        // The contact 11|21 overlaps by 0.23 mm in step 4 and 0.46 mm in step 7.
        Mivo::Arches::ItemsOf(scene).alignersData.alignerDistances.resize(8);
        // The outer index is the step and the key is the pair of type codes, so the order within
        // the pair matters.
        Mivo::Arches::ItemsOf(scene).alignersData.alignerDistances[4].distances[{
            uint32_t(Code(11)), uint32_t(Code(21))}] = -0.23f;
        Mivo::Arches::ItemsOf(scene).alignersData.alignerDistances[7].distances[{
            uint32_t(Code(11)), uint32_t(Code(21))}] = -0.46f;
        // Tooth 36 carries an attachment.
        GeometryObject* attachment =
            PlacementTest::AddBox(scene, -Code(36), Point(30, 4, 3), Point(32, 5, 5));
        // The tooth's own list is what links the attachment to it; its type code is the negated
        // code of the tooth.
        teeth[36]->GetAttachments().push_back(attachment);
    }

    void TearDown() override { AlignersPdfGenerator::folderOpener = nullptr; }

    QString Run(AlignersPdfGenerator& generator, const QString& name)
    {
        // The file, date and case name have to be set before GeneratePDF. The tests look at the
        // signals as soon as this returns, so they rely on the generation being finished by then.
        const QString path = folder.filePath(name);
        generator.SetOutputFile(path.toStdWString());
        generator.SetDate(QDate(2024, 1, 5));
        generator.SetCaseName(QStringLiteral("Case Nowak"));
        generator.GeneratePDF();
        return path;
    }

    static QString Tool(const QString& program, const QStringList& arguments)
    {
        QProcess process;
        process.start(program, arguments);
        // An empty result covers both a program that could not be started and one that ran longer
        // than a minute, so callers read it as a missing tool.
        if (!process.waitForFinished(60000))
            return QString();
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    QTemporaryDir folder;
    TestUtil::SceneWithParts scene{nullptr};
    // Plain pointers into the scene by tooth number, for changing single teeth after they were
    // added.
    std::map<int, GeometryObject*> teeth;
    QStringList opened;
};

TEST_F(AlignersPdf, WritesOnePageWithTheStrippingOfEveryContact)
{
    AlignersPdfGenerator generator(&scene, nullptr);
    std::vector<AlignersPdfGenerator::DrawnText> drawnTexts;
    generator.SetTextRecorder(&drawnTexts);
    QSignalSpy range(&generator, &AlignersPdfGenerator::setProgressRange);
    QSignalSpy progress(&generator, &AlignersPdfGenerator::setProgress);
    QSignalSpy finished(&generator, &AlignersPdfGenerator::finished);
    QSignalSpy errors(&generator, &AlignersPdfGenerator::returnError);
    const QString path = Run(generator, QStringLiteral("case_diagram.pdf"));

    EXPECT_EQ(errors.count(), 0);
    ASSERT_EQ(finished.count(), 1);
    ASSERT_EQ(range.count(), 1);
    // The second argument is the upper end of the range, which the last progress value has to
    // reach.
    EXPECT_EQ(range.first().at(1).toLongLong(), 100);
    ASSERT_FALSE(progress.isEmpty());
    EXPECT_EQ(progress.last().first().toLongLong(), 100);
    // The opener gets the folder with a trailing slash, not the file itself.
    EXPECT_EQ(opened, QStringList{QDir(folder.path()).absolutePath() + QLatin1Char('/')});
    // Nothing but the PDF is left in the folder.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("case_diagram.pdf")});

    const QString info = Tool(QStringLiteral("pdfinfo"), {path});
    if (info.isEmpty()) {
        SKIP_OR_FAIL("pdfinfo is not installed");
    }
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("(A4)"))) << info.toStdString();

    // The title line is text of the PDF; the tables and the chart are pictures, whose texts
    // the generator reports as it draws them.
    const QString text =
        Tool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("Case Nowak"))) << text.toStdString();
    // Day and month differ in the date used, so a swapped order would show.
    EXPECT_TRUE(text.contains(QStringLiteral("05-01-2024")));

    // Both the exact text and the weight have to match, because the same number means different
    // things in bold and in plain type.
    auto count = [&](const QString& wanted, bool bold) {
        int n = 0;
        for (const auto& drawn : drawnTexts)
            n += drawn.text == wanted && drawn.bold == bold ? 1 : 0;
        return n;
    };
    auto any = [&](const QString& wanted) { return count(wanted, false) + count(wanted, true) > 0; };
    // The chart box of 11|21 holds the total and its two halves; every other box is dotted.
    EXPECT_EQ(count(QStringLiteral("0.5 mm\n(0.25+0.25)\n..........\n..........\n.........."), false), 1);
    // Without third molars each jaw has 14 teeth and so 13 contacts. Both jaws give 26 boxes, and
    // one of them holds the stripping.
    EXPECT_EQ(count(QStringLiteral("\n\n..........\n..........\n.........."), false), 25);
    // Step 4 strips 0.2 (0.10 beside each tooth of the contact), step 7 the full 0.5: its
    // halves are bold, once on each side.
    EXPECT_EQ(count(QStringLiteral("0.10"), false), 2);
    EXPECT_EQ(count(QStringLiteral("0.25"), true), 2);
    EXPECT_EQ(count(QStringLiteral("0.25"), false), 0);
    // The first and the last reported tooth of each quadrant.
    for (const char* fdi : {"11", "17", "21", "27", "31", "37", "41", "47"})
        EXPECT_TRUE(any(QLatin1String(fdi))) << fdi;
    // Third molars get no label, and 8 would be the step that their ninth position adds.
    for (const char* fdi : {"18", "28", "38", "48", "8"})
        EXPECT_FALSE(any(QLatin1String(fdi))) << fdi;
    EXPECT_TRUE(any(QStringLiteral("7")));

    // The step cells: light green right of green right of red (teeth 12, 13, 14 of the
    // patient's right, drawn leftwards from the midline), in the upper table; the
    // attachment's green marker in the chart below it.
    const QString raster = folder.filePath(QStringLiteral("page"));
    // With -singlefile the tool adds no page number, so the picture is page.png in the temporary
    // folder.
    Tool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-png"),
                                      QStringLiteral("-singlefile"), path, raster});
    const QImage page(raster + QStringLiteral(".png"));
    ASSERT_FALSE(page.isNull());
    // Gives the average x of the pixels close to a colour within a band of rows, or -1 if there
    // are none. The tolerance of 24 per channel lets in slightly changed pixels but keeps the two
    // greens apart, since their red values differ by 144.
    auto meanX = [&](QRgb colour, int y0, int y1) {
        double sum = 0;
        int count = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < page.width(); ++x)
                if (std::abs(qRed(page.pixel(x, y)) - qRed(colour)) <= 24 &&
                    std::abs(qGreen(page.pixel(x, y)) - qGreen(colour)) <= 24 &&
                    std::abs(qBlue(page.pixel(x, y)) - qBlue(colour)) <= 24) {
                    sum += x;
                    ++count;
                }
        return count ? sum / count : -1.0;
    };
    const int h = page.height();
    const double light = meanX(qRgb(144, 238, 144), 0, h / 3);
    const double green = meanX(qRgb(0, 255, 0), 0, h / 3);
    const double red = meanX(qRgb(255, 0, 0), 0, h / 3);
    // A missing colour gives -1, so red is checked first. The two comparisons that follow then
    // also prove that green and light green were found.
    ASSERT_GT(red, 0);
    EXPECT_GT(light, green);
    EXPECT_GT(green, red);
    // The patient's right side is drawn on the left half of the page.
    EXPECT_LT(light, page.width() / 2);
    // The marker of tooth 36 lies right of the midline, below it in the chart.
    const double marker = meanX(qRgb(0, 255, 0), h / 2, 2 * h / 3);
    EXPECT_GT(marker, page.width() / 2);
    // No pure green above the middle of the page: the marker is not drawn on the upper jaw's side.
    EXPECT_LT(meanX(qRgb(0, 255, 0), h / 3, h / 2), 0.0);
}

TEST_F(AlignersPdf, WithoutASceneOnlyTheErrorArrives)
{
    AlignersPdfGenerator generator(nullptr, nullptr);
    QSignalSpy finished(&generator, &AlignersPdfGenerator::finished);
    QSignalSpy errors(&generator, &AlignersPdfGenerator::returnError);
    Run(generator, QStringLiteral("none.pdf"));
    ASSERT_EQ(errors.count(), 1);
    EXPECT_EQ(errors.first().first().toString(), QStringLiteral("No geometry sent to thread"));
    // The failure comes through the error signal alone: no finished signal, no opened folder and
    // no file that could be taken for a result.
    EXPECT_EQ(finished.count(), 0);
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(AlignersPdf, AnUnwritableTargetIsReportedAndOpensNothing)
{
    // The target's folder is a file: nothing can be written there.
    const QString blocker = folder.filePath(QStringLiteral("blocker"));
    ASSERT_TRUE(TestUtil::WriteAll(blocker, "old"));
    AlignersPdfGenerator generator(&scene, nullptr);
    QSignalSpy finished(&generator, &AlignersPdfGenerator::finished);
    QSignalSpy errors(&generator, &AlignersPdfGenerator::returnError);
    // The path leads through a regular file, so it fails on any system and whatever rights the
    // user has.
    Run(generator, QStringLiteral("blocker/diagram.pdf"));
    ASSERT_EQ(errors.count(), 1);
    EXPECT_EQ(errors.first().first().toString(), QStringLiteral("Can not write PDF file"));
    EXPECT_EQ(finished.count(), 0);
    EXPECT_TRUE(opened.isEmpty());
    // The failed attempt must not have touched the file that stood in the way.
    EXPECT_EQ(TestUtil::ReadAll(blocker), QByteArray("old"));
}

TEST_F(AlignersPdf, AnEarlierDiagramIsReplacedWhole)
{
    const QString path = folder.filePath(QStringLiteral("diagram.pdf"));
    ASSERT_TRUE(TestUtil::WriteAll(path, "earlier"));
    AlignersPdfGenerator generator(&scene, nullptr);
    Run(generator, QStringLiteral("diagram.pdf"));
    // A PDF starts with this mark, so the old text is gone from the front and was not merely added
    // to.
    EXPECT_TRUE(TestUtil::ReadAll(path).startsWith("%PDF"));
    // A single entry also shows that no temporary or backup copy stays behind.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("diagram.pdf")});
}

TEST_F(AlignersPdf, WithoutStepsTheChartIsStillDrawn)
{
    for (auto& entry : teeth)
        entry.second->GetParameters().stepMatrices.clear();
    AlignersPdfGenerator generator(&scene, nullptr);
    std::vector<AlignersPdfGenerator::DrawnText> drawnTexts;
    generator.SetTextRecorder(&drawnTexts);
    QSignalSpy finished(&generator, &AlignersPdfGenerator::finished);
    Run(generator, QStringLiteral("empty.pdf"));
    EXPECT_EQ(finished.count(), 1);
    // No table rows, so no tooth labels; the chart's 26 boxes and the title line remain.
    ASSERT_EQ(drawnTexts.size(), 26u + 2u);
    // The chart's texts are recorded before the two of the title line, so the first 26 entries are
    // the boxes. The check looks at the end of the text only, which the box holding a stripping
    // value shares with the dotted ones.
    for (std::size_t i = 0; i < 26; ++i)
        EXPECT_TRUE(drawnTexts[i].text.endsWith(QStringLiteral("..........")));
}

} // namespace
