// The adjustment sliders preview brightness, contrast and gamma on a copy of the picture; the
// picture given is never changed.
#include "components/pictures/adjustmentpicturewidget.h"
#include "components/pictures/scaledviewpicturewidget.h"
#include "images/pictureadjustments.h"

#include <QLabel>
#include <QSlider>

#include <gtest/gtest.h>

using Mivo::Components::AdjustmentPictureWidget;
namespace Images = Mivo::Images;

namespace {

// In row 0 the red, green and blue of a pixel equal its x, so a test can name an input value by
// its column. Row 1 gives the channels different values, which lets whole-image comparisons notice
// swapped channels.
QImage Gradient()
{
    QImage image(256, 2, QImage::Format_RGB32);
    for (int x = 0; x < 256; ++x) {
        image.setPixel(x, 0, qRgb(x, x, x));
        image.setPixel(x, 1, qRgb(x, 255 - x, 128));
    }
    return image;
}

int AdjustmentPictureWidgetTestRed(const QImage& image, int x)
{
    return qRed(image.pixel(x, 0));
}

} // namespace

TEST(PictureAdjustmentsTest, ChannelMappings)
{
    const QImage source = Gradient();
    // One brightness step adds 2.5, so 10 turns 100 into 125, and results are held within 0 to
    // 255. Contrast scales the distance from 127 and drops the fraction: at 150, 200 is 73 above,
    // 109.5 becomes 109, giving 236. Gamma is a power curve with exponent 100 / value: at 50, 128
    // is squared on the 0 to 1 scale and gives 64. At 0 only full 255 stays lit.
    const struct
    {
        int kind;
        int value;
        int x;
        int expected;
    } cases[] = {
        {Images::BrightnessAdjustment, 10, 100, 125}, {Images::BrightnessAdjustment, -75, 100, 0},
        {Images::BrightnessAdjustment, 75, 100, 255}, {Images::BrightnessAdjustment, -10, 100, 75},
        {Images::ContrastAdjustment, 150, 200, 236},  {Images::ContrastAdjustment, 150, 20, 0},
        {Images::ContrastAdjustment, 50, 0, 64},      {Images::ContrastAdjustment, 0, 255, 127},
        {Images::GammaAdjustment, 200, 64, 127},      {Images::GammaAdjustment, 50, 128, 64},
        {Images::GammaAdjustment, 0, 254, 0},         {Images::GammaAdjustment, 0, 255, 255},
    };
    for (const auto& c : cases) {
        const QImage out = Images::AdjustImage(source, c.value, c.kind);
        EXPECT_EQ(AdjustmentPictureWidgetTestRed(out, c.x), c.expected) << c.kind << " " << c.value << " " << c.x;
    }
    EXPECT_EQ(source, Gradient()); // the input stays

    // Neutral values are plain copies without conversion.
    const QImage rgb888 = source.convertToFormat(QImage::Format_RGB888);
    // The 24-bit format shows that nothing was converted, since a neutral value must return before
    // any change of pixel format.
    EXPECT_EQ(Images::AdjustBrightness(rgb888, 0).format(), QImage::Format_RGB888);
    EXPECT_EQ(Images::AdjustContrast(rgb888, 100), rgb888);
    EXPECT_EQ(Images::AdjustGamma(rgb888, 100), rgb888);

    // An indexed picture has its colour table mapped (alpha 255) and keeps its indices.
    QImage indexed(2, 1, QImage::Format_Indexed8);
    indexed.setColorTable({qRgba(100, 0, 200, 10), qRgb(255, 255, 255)});
    indexed.setPixel(0, 0, 1);
    indexed.setPixel(1, 0, 0);
    const QImage brighter = Images::AdjustBrightness(indexed, 10);
    ASSERT_EQ(brighter.format(), QImage::Format_Indexed8);
    // Ten steps add 25 to each colour channel of the table entry, while its alpha goes from 10 to
    // 255. The pixel still refers to entry 0.
    EXPECT_EQ(brighter.colorTable().at(0), qRgba(125, 25, 225, 255));
    EXPECT_EQ(brighter.pixelIndex(1, 0), 0);

    // A darker picture stays as opaque as it was.
    QImage translucent(1, 1, QImage::Format_ARGB32);
    translucent.fill(qRgba(200, 200, 200, 180));
    // The colours drop by 125 here. Had the same shift reached the alpha, 180 would have become
    // 55.
    EXPECT_EQ(qAlpha(Images::AdjustBrightness(translucent, -50).pixel(0, 0)), 180);
    EXPECT_EQ(qAlpha(Images::AdjustContrast(Gradient(), 50).pixel(3, 0)), 255);
}

TEST(AdjustmentPictureWidgetTest, LayoutFromTheParentsSizeAndStartValues)
{
    // The parent is declared first, so the widget on the stack is destroyed before it. In the
    // opposite order the parent would try to delete a child that it did not allocate.
    QWidget parent;
    parent.resize(600, 500);
    AdjustmentPictureWidget widget(&parent);
    EXPECT_EQ(widget.size(), QSize(600, 500));
    // The preview takes the top 300 pixels of this parent, and the sliders follow from 320 in rows
    // 30 apart.
    EXPECT_EQ(widget.GetPreview()->geometry(), QRect(0, 0, 600, 300));
    EXPECT_EQ(widget.GetContrastSlider()->geometry(), QRect(105, 320, 460, 30));
    EXPECT_EQ(widget.GetBrightnessSlider()->geometry(), QRect(105, 350, 460, 30));
    EXPECT_EQ(widget.GetGammaSlider()->geometry(), QRect(105, 380, 460, 30));
    EXPECT_EQ(widget.windowModality(), Qt::ApplicationModal);
    QStringList labels;
    // Each label is joined with its y position and the list is sorted, so the check ties a label
    // to the row of its slider without depending on the order of creation.
    for (QLabel* label : widget.findChildren<QLabel*>())
        labels << label->text() + "@" + QString::number(label->y());
    labels.sort();
    EXPECT_EQ(labels, QStringList({"Brightness@350", "Contrast@320", "Gamma@380"}));

    EXPECT_EQ(widget.GetContrast(), 100);
    EXPECT_EQ(widget.GetBrightness(), 0);
    EXPECT_EQ(widget.GetGamma(), 100);
    EXPECT_EQ(widget.GetContrastSlider()->maximum(), 260);
    EXPECT_EQ(widget.GetBrightnessSlider()->minimum(), -75);
    EXPECT_EQ(widget.GetBrightnessSlider()->maximum(), 75);
    // The slider clamps to its range, so -5 ends up as the lower limit 0.
    widget.GetGammaSlider()->setValue(-5);
    EXPECT_EQ(widget.GetGamma(), 0);

    // Later resizes leave the children where they are.
    widget.resize(300, 300);
    EXPECT_EQ(widget.GetPreview()->geometry(), QRect(0, 0, 600, 300));
}

TEST(AdjustmentPictureWidgetTest, SlidersPreviewOnACopy)
{
    QWidget parent;
    parent.resize(400, 400);
    AdjustmentPictureWidget widget(&parent);
    const QImage source = Gradient();
    widget.SetImage(source);
    EXPECT_EQ(widget.GetPreview()->GetSourceImage(), source);

    // Contrast alone.
    widget.GetContrastSlider()->setValue(150);
    EXPECT_EQ(AdjustmentPictureWidgetTestRed(widget.GetAdjustedImage(), 200), 236);
    EXPECT_EQ(widget.GetAdjustedImage(), Images::AdjustContrast(source, 150));
    EXPECT_EQ(widget.GetPreview()->GetSourceImage(), widget.GetAdjustedImage());

    // All three in the order brightness, contrast, gamma.
    widget.GetBrightnessSlider()->setValue(20);
    widget.GetGammaSlider()->setValue(80);
    EXPECT_EQ(widget.GetAdjustedImage(),
              Images::AdjustGamma(Images::AdjustContrast(Images::AdjustBrightness(source, 20), 150), 80));

    // Back to neutral: the unchanged picture (as 32-bit pixels).
    widget.GetBrightnessSlider()->setValue(0);
    widget.GetGammaSlider()->setValue(100);
    widget.GetContrastSlider()->setValue(100);
    EXPECT_EQ(widget.GetAdjustedImage(), source);
    EXPECT_EQ(source, Gradient());

    // A new picture after the sliders moved is shown as it is until a slider moves again.
    widget.GetContrastSlider()->setValue(200);
    QImage other(8, 8, QImage::Format_RGB32);
    other.fill(qRgb(10, 20, 30));
    widget.SetImage(other);
    EXPECT_EQ(widget.GetPreview()->GetSourceImage(), other);
    // Setting a picture does not reset the sliders, so the next move applies the old contrast
    // together with the new brightness. Gamma is back at its neutral 100 and drops out of the
    // expected result.
    EXPECT_EQ(widget.GetContrast(), 200);
    widget.GetBrightnessSlider()->setValue(1);
    EXPECT_EQ(widget.GetPreview()->GetSourceImage(),
              Images::AdjustContrast(Images::AdjustBrightness(other, 1), 200));
}
