// Brightness, contrast and gamma: hand-computed values, an independent reference made
// with Pillow, and the kept alpha and indices.
#include "imagestestsupport.h"

#include "images/pictureadjustments.h"
#include "support/testutil.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>

namespace {

using namespace Mivo::Images;

// One row whose red and green equal the column number while blue runs the other way. Red at column
// n therefore shows what an adjustment makes of input n.
QImage Gradient()
{
    QImage image(256, 1, QImage::Format_ARGB32);
    for (int x = 0; x < 256; ++x)
        image.setPixel(x, 0, qRgba(x, x, 255 - x, 255));
    return image;
}

TEST(PictureAdjustmentsTest, HandComputedTable)
{
    // Kind 0 is brightness, 1 contrast and 2 gamma, with value in percent. Brightness adds value *
    // 255 / 100 and contrast scales the distance from 127; both clamp to 0..255. Gamma raises in /
    // 255 to the power 100 / value: 128 at 50 gives 255 * (128 / 255)^2 = 64.25, kept as 64.
    const struct
    {
        int kind, value, in, out;
    } cases[] = {
        {0, 75, 0, 191},   {0, 75, 64, 255},   {0, 75, 200, 255},  // 75 * 255 / 100 = 191.25
        {0, -75, 255, 64}, {0, -75, 100, 0},   {0, 1, 10, 12},     // 255 / 100 = 2.55 -> 2
        {0, -1, 10, 8},                                            // truncated toward zero
        {1, 0, 0, 127},    {1, 0, 255, 127},   {1, 200, 127, 127}, // contrast 0 gives 127
        {1, 200, 0, 0},    {1, 200, 200, 255}, {1, 150, 100, 87},  // -27 * 1.5 = -40.5 -> -40
        {1, 50, 0, 64},                                            // -127 / 2 = -63.5 -> -63
        {2, 0, 254, 0},    {2, 0, 255, 255},   {2, 0, 0, 0},       // gamma 0 keeps only 255
        {2, 50, 128, 64},  {2, 200, 64, 127},  {2, 200, 0, 0},     // exponents 2 and 0.5
    };
    const QImage source = Gradient();
    for (const auto& c : cases) {
        const QImage out = AdjustImage(source, c.value, c.kind);
        EXPECT_EQ(qRed(out.pixel(c.in, 0)), c.out)
            << "kind " << c.kind << " value " << c.value << " x " << c.in;
        EXPECT_EQ(qAlpha(out.pixel(c.in, 0)), 255);
    }
}

TEST(PictureAdjustmentsTest, OpaqueStaysOpaqueAndTranslucentKeepsItsAlpha)
{
    // The pixels differ in alpha alone, so an adjustment that treated alpha as a colour channel
    // would show in the second one.
    QImage image(2, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(200, 100, 50, 255));
    image.setPixel(1, 0, qRgba(200, 100, 50, 90));
    const QImage darker = AdjustPicture(image, -75, 20, 150);
    EXPECT_EQ(qAlpha(darker.pixel(0, 0)), 255);
    EXPECT_EQ(qAlpha(darker.pixel(1, 0)), 90);
    // The input is never changed.
    EXPECT_EQ(image.pixel(0, 0), qRgba(200, 100, 50, 255));
}

TEST(PictureAdjustmentsTest, NeutralValuesCopyWithoutConversionAndIndexedKeepsIndices)
{
    // Brightness 0 with contrast and gamma 100 is neutral: the picture comes back in its own
    // format. A real change to an RGB888 picture returns ARGB32 instead.
    const QImage rgb = ImagesTest::Pattern(5, 4, QImage::Format_RGB888);
    EXPECT_EQ(AdjustPicture(rgb, 0, 100, 100), rgb);
    EXPECT_EQ(AdjustPicture(rgb, 0, 100, 100).format(), QImage::Format_RGB888);
    EXPECT_EQ(AdjustBrightness(rgb, 10).format(), QImage::Format_ARGB32);

    QImage indexed(3, 1, QImage::Format_Indexed8);
    // An indexed picture is adjusted through its colour table while the pixels keep their indices.
    // Brightness 10 adds 25 (25.5 truncated), so 100 becomes 125. The entry's alpha of 40 comes
    // out as 255, unlike that of an ARGB32 pixel, which is kept.
    indexed.setColorTable({qRgb(0, 0, 0), qRgba(100, 150, 200, 40)});
    indexed.setPixel(0, 0, 1);
    indexed.setPixel(1, 0, 0);
    indexed.setPixel(2, 0, 1);
    const QImage brighter = AdjustPicture(indexed, 10, 100, 100);
    EXPECT_EQ(brighter.format(), QImage::Format_Indexed8);
    EXPECT_EQ(brighter.pixelIndex(0, 0), 1);
    EXPECT_EQ(brighter.pixelIndex(1, 0), 0);
    EXPECT_EQ(brighter.color(1), qRgba(125, 175, 225, 255));
    EXPECT_EQ(brighter.color(0), qRgba(25, 25, 25, 255));
}

TEST(PictureAdjustmentsTest, MatchesThePillowReferenceOnARandomPicture)
{
    const QString script = QDir(TestUtil::DataPath("..")).filePath("images/adjustments_reference.py");
    const QString python = ImagesTest::Python();
    if (ImagesTest::Run(python, {"-c", "import PIL"}) != 0) {
        SKIP_OR_FAIL("python3-pil is needed for the reference");
    }
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QImage source(61, 37, QImage::Format_ARGB32);
    // The fixed seed repeats the same picture in each run. Alpha is random too, and as ARGB32 is
    // not premultiplied, PNG keeps the exact colour of translucent pixels.
    QRandomGenerator random(12345);
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x)
            source.setPixel(x, y, random.generate());
    const QString in = folder.filePath("in.png");
    ASSERT_TRUE(source.save(in, "PNG"));
    const struct
    {
        int b, c, g;
    } cases[] = {{75, 100, 100}, {-75, 100, 100}, {0, 0, 100},   {0, 260, 100}, {0, 100, 0},
                 {0, 100, 260},  {-33, 170, 45},  {12, 63, 191}, {0, 100, 100}};
    // One run of the script handles all the cases: each triple is one argument, and the results
    // are read back as out0.png, out1.png and so on in the same order.
    QStringList arguments{script, in, folder.filePath("out")};
    for (const auto& c : cases)
        arguments << QString("%1,%2,%3").arg(c.b).arg(c.c).arg(c.g);
    QString output;
    ASSERT_EQ(ImagesTest::Run(python, arguments, &output), 0) << output.toStdString();
    int index = 0;
    for (const auto& c : cases) {
        const QString out = folder.filePath(QString("out%1.png").arg(index++));
        const QImage reference = QImage(out).convertToFormat(QImage::Format_ARGB32);
        const QImage ours = AdjustPicture(source, c.b, c.c, c.g).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(reference.size(), ours.size());
        int differing = 0;
        for (int y = 0; y < ours.height(); ++y)
            for (int x = 0; x < ours.width(); ++x) {
                differing += ours.pixel(x, y) != reference.pixel(x, y);
                // Alpha is compared with the source as well, so a change that both sides made
                // alike would still be counted.
                differing += qAlpha(ours.pixel(x, y)) != qAlpha(source.pixel(x, y));
            }
        EXPECT_EQ(differing, 0) << c.b << " " << c.c << " " << c.g;
    }
}

} // namespace
