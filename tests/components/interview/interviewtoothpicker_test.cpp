// The interview tooth chart: its size and scale, the teeth a press picks (checked against a
// rasteriser of the pictures' own corner table), the pictures it draws for the states it is
// given, and the pictures shared between charts.
#include "components/interview/interviewtoothpicker.h"
#include "support/testutil.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <memory>
#include <vector>

#include <gtest/gtest.h>

using Mivo::Components::InterviewToothPicker;
using Tooth = Mivo::Geometry::GeometryParameters::eTOOTH_MEASUREMENT;

namespace {

QString SourceRoot()
{
    return QDir::cleanPath(TestUtil::DataPath(QStringLiteral("../..")));
}

std::vector<int> InterviewToothPickerTestPress(InterviewToothPicker& picker, const QPoint& at, Qt::MouseButton button);

// The tooth indices a press at a widget position emits, in emission order.
std::vector<int> InterviewToothPickerTestPress(InterviewToothPicker& picker, const QPoint& at)
{
    return InterviewToothPickerTestPress(picker, at, Qt::LeftButton);
}

std::vector<int> InterviewToothPickerTestPress(InterviewToothPicker& picker, const QPoint& at, Qt::MouseButton button)
{
    std::vector<int> teeth;
    const QMetaObject::Connection connection =
        QObject::connect(&picker, &InterviewToothPicker::clicked,
                         [&teeth](Tooth tooth) { teeth.push_back(static_cast<int>(tooth)); });
    QTest::mousePress(&picker, button, Qt::NoModifier, at);
    QObject::disconnect(connection);
    return teeth;
}

bool Green(QRgb pixel)
{
    return qGreen(pixel) > qRed(pixel) + 40 && qGreen(pixel) > qBlue(pixel) + 40;
}

bool Ivory(QRgb pixel)
{
    return qRed(pixel) > 200 && qGreen(pixel) > 200 && qBlue(pixel) > 170 && !Green(pixel);
}

// Inside tooth 16 (index 5), away from its edges, in chart coordinates.
const QPoint kTooth16(85, 255);

QRgb PixelAt(InterviewToothPicker& picker, const QPoint& chart, float scale)
{
    const QImage image = picker.grab().toImage();
    return image.pixel(static_cast<int>(chart.x() * scale), static_cast<int>(chart.y() * scale));
}

} // namespace

TEST(InterviewToothPickerTest, ScaleSetsTheMinimumSizeAndMapsPresses)
{
    InterviewToothPicker full(nullptr, 1.0f);
    EXPECT_EQ(full.minimumSize(), QSize(870, 414));
    EXPECT_EQ(full.focusPolicy(), Qt::StrongFocus);

    // 870 x 0.92 = 800.4 and 414 x 0.92 = 380.88, both cut.
    InterviewToothPicker small(nullptr, 0.92f);
    EXPECT_EQ(small.minimumSize(), QSize(800, 380));
    small.resize(small.minimumSize());
    // About chart position (200, 75): tooth 11.
    EXPECT_EQ(InterviewToothPickerTestPress(small, QPoint(184, 69)), std::vector<int>({0}));
    // Far from the origin the scale matters: inside the lower arch unscaled, tooth 36 at 92 %.
    full.resize(full.minimumSize());
    EXPECT_EQ(InterviewToothPickerTestPress(full, QPoint(722, 151)), std::vector<int>());
    EXPECT_EQ(InterviewToothPickerTestPress(small, QPoint(722, 151)), std::vector<int>({21}));
    EXPECT_EQ(InterviewToothPickerTestPress(full, QPoint(200, 75)), std::vector<int>({0}));
}

TEST(InterviewToothPickerTest, PressesPickEveryAreaThatHoldsThem)
{
    InterviewToothPicker picker(nullptr, 1.0f);
    picker.resize(picker.minimumSize());
    const struct
    {
        QPoint at;
        std::vector<int> teeth;
    } cases[] = {
        // Where 37 and 38 overlap both are picked, the lower index first.
        {{790, 64}, {22, 23}},
        // Between the arches and in the corners: nothing.
        {{430, 200}, {}},
        {{2, 2}, {}},
        {{868, 412}, {}},
        // The third molars answer like every other tooth.
        {{72, 367}, {7}},
        {{352, 367}, {15}},
        {{790, 35}, {23}},
        {{515, 35}, {31}},
        // One tooth of each quadrant's middle.
        {{85, 255}, {5}},
        {{340, 258}, {13}},
        {{785, 165}, {21}},
        {{520, 165}, {29}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(InterviewToothPickerTestPress(picker, c.at), c.teeth) << c.at.x() << ", " << c.at.y();
    // A press of another button picks as well, and the chart keeps no state of its own.
    EXPECT_EQ(InterviewToothPickerTestPress(picker, QPoint(85, 255), Qt::RightButton), std::vector<int>({5}));
    EXPECT_TRUE(Ivory(PixelAt(picker, kTooth16, 1.0f)));
}

// The pictures' generator and the chart share one corner table; a rasteriser of the
// generator's table must pick what the chart picks over a grid of presses.
TEST(InterviewToothPickerTest, PressesAgreeWithARasterOfThePicturesTable)
{
    if (QStandardPaths::findExecutable("python3", {"/usr/bin"}).isEmpty()) {
        SKIP_OR_FAIL("python3 with PIL (python3-pil) is needed");
    }
    QProcess oracle;
    oracle.start(SourceRoot() + "/tests/data/interview/chart_oracle.py",
                 {SourceRoot() + "/scripts/make-interview-pictures"});
    ASSERT_TRUE(oracle.waitForFinished(60000)) << "python3 with PIL (python3-pil) is needed";
    ASSERT_EQ(oracle.exitCode(), 0) << oracle.readAllStandardError().toStdString();
    const QStringList lines =
        QString::fromUtf8(oracle.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 21 * 43);

    InterviewToothPicker picker(nullptr, 1.0f);
    picker.resize(picker.minimumSize());
    int hits = 0, edges = 0;
    for (const QString& line : lines) {
        const QStringList fields = line.split(' ');
        ASSERT_EQ(fields.size(), 4) << line.toStdString();
        const QPoint at(fields[0].toInt(), fields[1].toInt());
        auto list = [](const QString& field) {
            std::vector<int> teeth;
            if (field != "-")
                for (const QString& t : field.split(','))
                    teeth.push_back(t.toInt());
            return teeth;
        };
        const std::vector<int> inside = list(fields[2]);
        const std::vector<int> uncertain = list(fields[3]);
        edges += static_cast<int>(uncertain.size());
        std::vector<int> picked = InterviewToothPickerTestPress(picker, at);
        // Teeth on whose edge the press lies may go either way.
        std::vector<int> certain;
        for (int t : picked)
            if (std::find(uncertain.begin(), uncertain.end(), t) == uncertain.end())
                certain.push_back(t);
        EXPECT_EQ(certain, inside) << line.toStdString();
        hits += static_cast<int>(inside.size());
    }
    // The grid covers the teeth well and few presses fall on an edge.
    EXPECT_GT(hits, 250);
    EXPECT_LT(edges, lines.size() / 10);
}

TEST(InterviewToothPickerTest, GeneratedLayersAreFullChartPictures)
{
    QStringList files{"shadows-with-numbers.png"};
    for (int quadrant = 1; quadrant <= 4; ++quadrant)
        for (int tooth = 1; tooth <= 8; ++tooth)
            files << QString("%1.png").arg(quadrant * 10 + tooth)
                  << QString("%1green.png").arg(quadrant * 10 + tooth);
    ASSERT_EQ(files.size(), 65);
    const QDir dir(SourceRoot() + "/src/resources/interview");
    QStringList arguments{"-format", "%w %h\\n"};
    for (const QString& file : files) {
        ASSERT_TRUE(dir.exists(file)) << file.toStdString();
        arguments << dir.filePath(file);
        // And each is in the program's resources.
        EXPECT_EQ(QImage(":/resources/interview/" + file).size(), QSize(870, 414)) << file.toStdString();
    }
    if (QStandardPaths::findExecutable("identify").isEmpty()) {
        SKIP_OR_FAIL("identify (imagemagick) is needed");
    }
    QProcess identify;
    identify.start("identify", arguments);
    ASSERT_TRUE(identify.waitForFinished(60000)) << "identify (imagemagick) is needed";
    ASSERT_EQ(identify.exitCode(), 0) << identify.readAllStandardError().toStdString();
    const QStringList sizes =
        QString::fromUtf8(identify.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(sizes.size(), 65);
    for (int i = 0; i < sizes.size(); ++i)
        EXPECT_EQ(sizes[i], "870 414") << files[i].toStdString();
}

TEST(InterviewToothPickerTest, NonZeroStatesDrawHighlighted)
{
    for (float scale : {1.0f, 0.92f}) {
        InterviewToothPicker picker(nullptr, scale);
        picker.resize(picker.minimumSize());
        EXPECT_TRUE(Ivory(PixelAt(picker, kTooth16, scale))) << scale;
        for (int32_t state : {1, 2, -1, 0}) {
            int32_t teeth[32] = {};
            teeth[5] = state;
            picker.SetSelectedTeeth(teeth);
            const QRgb pixel = PixelAt(picker, kTooth16, scale);
            EXPECT_EQ(Green(pixel), state != 0) << scale << " " << state;
            EXPECT_EQ(Ivory(pixel), state == 0) << scale << " " << state;
            // Only the tooth whose state is set changes.
            EXPECT_TRUE(Ivory(PixelAt(picker, QPoint(340, 258), scale)));
        }
    }
}

TEST(InterviewToothPickerTest, PicturesLiveWhileAnyChartDoes)
{
    int32_t teeth[32] = {};
    teeth[5] = 1;
    auto first = std::make_unique<InterviewToothPicker>(nullptr, 1.0f);
    auto second = std::make_unique<InterviewToothPicker>(nullptr, 1.0f);
    second->resize(second->minimumSize());
    first.reset();
    second->SetSelectedTeeth(teeth);
    EXPECT_TRUE(Green(PixelAt(*second, kTooth16, 1.0f)));
    second.reset();
    // The last chart released the pictures; a new one loads them again.
    InterviewToothPicker third(nullptr, 1.0f);
    third.resize(third.minimumSize());
    third.SetSelectedTeeth(teeth);
    EXPECT_TRUE(Green(PixelAt(third, kTooth16, 1.0f)));
    EXPECT_TRUE(Ivory(PixelAt(third, QPoint(340, 258), 1.0f)));
}

// The chart skips the transparent borders of its layers; what it draws must equal every layer
// drawn whole at the chart origin, at both scales.
TEST(InterviewToothPickerTest, PaintEqualsTheLayersDrawnWhole)
{
    int32_t teeth[32] = {};
    for (int i = 0; i < 32; i += 3)
        teeth[i] = 1;
    for (float scale : {1.0f, 0.92f}) {
        InterviewToothPicker picker(nullptr, scale);
        picker.resize(picker.minimumSize());
        picker.SetSelectedTeeth(teeth);
        QImage drawn(picker.size(), QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::white);
        picker.render(&drawn, QPoint(), QRegion(), QWidget::DrawChildren);

        QImage expected(picker.size(), QImage::Format_ARGB32_Premultiplied);
        expected.fill(Qt::white);
        QPainter painter(&expected);
        if (scale != 1.0f) {
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.scale(scale, scale);
        }
        painter.drawImage(0, 0, QImage(":/resources/interview/shadows-with-numbers.png"));
        for (int i = 0; i < 32; ++i)
            painter.drawImage(0, 0,
                              QImage(QString(":/resources/interview/%1%2.png")
                                         .arg((i / 8 + 1) * 10 + i % 8 + 1)
                                         .arg(teeth[i] ? "green" : "")));
        painter.end();
        int differing = 0, largest = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x) {
                const QRgb a = drawn.pixel(x, y), b = expected.pixel(x, y);
                const int d = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                        std::abs(qBlue(a) - qBlue(b))});
                differing += d != 0;
                largest = std::max(largest, d);
            }
        // Unscaled the paint is the same to the bit; smooth scaling of a part may round a pixel
        // by a few levels differently from scaling the whole, which nobody can see.
        if (scale == 1.0f) {
            EXPECT_EQ(differing, 0);
        }
        EXPECT_LE(largest, 4) << scale;
    }
}

// The same generator draws the interview wizards' navigation icons and the schedule lists'
// arrows in the layout folder of every theme.
TEST(InterviewToothPickerTest, NavigationAndArrowIconsExistForEveryTheme)
{
    InterviewToothPicker picker(nullptr, 1.0f); // registers the pictures
    for (const char* name : {"double_left", "single_left", "single_right", "double_right"})
        EXPECT_EQ(QImage(QString(":/resources/%1.png").arg(name)).size(), QSize(32, 32)) << name;
    for (const char* theme : {"dark", "light", "beige", "moon", "grey", "pelor"})
        for (const char* arrow : {"arrow_up", "arrow_down"}) {
            const QImage image(QString(":/layout_%1/%2.png").arg(theme, arrow));
            ASSERT_EQ(image.size(), QSize(32, 32)) << theme << " " << arrow;
            // An arrow, not an empty square: its middle column is partly drawn.
            int drawn = 0;
            for (int y = 0; y < 32; ++y)
                drawn += qAlpha(image.pixel(16, y)) > 128;
            EXPECT_GT(drawn, 16) << theme << " " << arrow;
        }
}
