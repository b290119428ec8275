// The cropper's first rectangle, its picture placement for cropping, its fixed proportion
// and its drags (including one that would turn the rectangle inside out).
#include "components/pictures/imagecropper.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>

#include <gtest/gtest.h>

namespace {

void ImageCropperTestSend(ImageCropper& cropper, QEvent::Type type, const QPointF& at, Qt::MouseButton button,
          Qt::MouseButtons held)
{
    QMouseEvent event(type, at, cropper.mapToGlobal(at.toPoint()), button, held, Qt::NoModifier);
    QApplication::sendEvent(&cropper, &event);
}

void Hover(ImageCropper& cropper, const QPointF& at)
{
    ImageCropperTestSend(cropper, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
}

void ImageCropperTestDrag(ImageCropper& cropper, const QPointF& from, const std::vector<QPointF>& path)
{
    ImageCropperTestSend(cropper, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    for (const QPointF& at : path)
        ImageCropperTestSend(cropper, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
    ImageCropperTestSend(cropper, QEvent::MouseButtonRelease, path.empty() ? from : path.back(), Qt::LeftButton,
         Qt::NoButton);
}

// A cropper of the given size after its first paint (which places the first rectangle).
void ImageCropperTestPaint(ImageCropper& cropper, int w, int h)
{
    cropper.resize(w, h);
    cropper.grab();
}

} // namespace

TEST(ImageCropperTest, FirstPaintCentresA150SquareRectangle)
{
    ImageCropper cropper;
    EXPECT_EQ(cropper.minimumSize(), QSize(300, 300));
    EXPECT_TRUE(cropper.croppingRect().isNull());
    ImageCropperTestPaint(cropper, 400, 300);
    EXPECT_EQ(cropper.croppingRect(), QRectF(125, 75, 150, 150));
    // A later resize keeps it.
    ImageCropperTestPaint(cropper, 500, 400);
    EXPECT_EQ(cropper.croppingRect(), QRectF(125, 75, 150, 150));
}

TEST(ImageCropperTest, CroppedImageMapsTheRectangleToTheFullPicture)
{
    // 2000 x 1000 shown 400 x 200 at (0, 100) in a 400 x 400 widget: a factor of 5.
    QImage picture(2000, 1000, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    picture.setPixel(500, 250, qRgb(255, 0, 0));
    picture.setPixel(999, 499, qRgb(0, 255, 0));
    ImageCropper cropper;
    cropper.setImage(QPixmap::fromImage(picture));
    ImageCropperTestPaint(cropper, 400, 400);
    cropper.setCroppingRect(QRectF(100, 150, 100, 50));

    const QImage cropped = cropper.croppedImage().toImage();
    ASSERT_EQ(cropped.size(), QSize(500, 250));
    EXPECT_EQ(cropped.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(cropped.pixel(499, 249), qRgb(0, 255, 0));

    // A picture filling the height is centred horizontally: 1000 x 2000 shown 200 x 400 at (100, 0).
    QImage tall(1000, 2000, QImage::Format_RGB32);
    tall.fill(Qt::blue);
    tall.setPixel(0, 0, qRgb(255, 0, 0));
    cropper.setImage(QPixmap::fromImage(tall));
    cropper.setCroppingRect(QRectF(100, 0, 40, 40));
    const QImage corner = cropper.croppedImage().toImage();
    ASSERT_EQ(corner.size(), QSize(200, 200));
    EXPECT_EQ(corner.pixel(0, 0), qRgb(255, 0, 0));
}

TEST(ImageCropperTest, FixedProportionRefitsTheRectangle)
{
    ImageCropper cropper;
    ImageCropperTestPaint(cropper, 400, 300);
    // Not fixed: the proportion is stored but the rectangle stays.
    cropper.setProportion(QSizeF(2, 1));
    EXPECT_EQ(cropper.croppingRect().size(), QSizeF(150, 150));
    cropper.setProportion(QSizeF(2, 1));
    EXPECT_EQ(cropper.croppingRect().size(), QSizeF(150, 150));
    // Fixed: width >= height, so width = height x 2.
    cropper.setProportionFixed(true);
    EXPECT_EQ(cropper.croppingRect(), QRectF(125, 75, 300, 150));
    // A narrow rectangle keeps its width: height = width / 2.
    cropper.setCroppingRect(QRectF(10, 10, 100, 300));
    cropper.setProportion(QSizeF(2, 1));
    EXPECT_EQ(cropper.croppingRect(), QRectF(10, 10, 100, 50));
}

TEST(ImageCropperTest, ZoneUnderThePointer)
{
    ImageCropper cropper;
    ImageCropperTestPaint(cropper, 400, 300); // rectangle 125..275 x 75..225
    const struct
    {
        QPointF at;
        ImageCropper::CursorPosition zone;
    } cases[] = {
        {{200, 150}, ImageCropper::Middle},      {{127, 77}, ImageCropper::TopLeft},
        {{273, 77}, ImageCropper::TopRight},     {{127, 223}, ImageCropper::BottomLeft},
        {{273, 223}, ImageCropper::BottomRight}, {{130, 150}, ImageCropper::Left},
        {{270, 150}, ImageCropper::Right},       {{200, 80}, ImageCropper::Top},
        {{200, 220}, ImageCropper::Bottom},      {{200, 86}, ImageCropper::Middle},
        {{120, 150}, ImageCropper::Undefined},   {{200, 250}, ImageCropper::Undefined},
    };
    for (const auto& c : cases) {
        Hover(cropper, c.at);
        EXPECT_EQ(cropper.cursorPosition(), c.zone) << c.at.x() << "," << c.at.y();
    }
    Hover(cropper, QPointF(200, 150));
    EXPECT_EQ(cropper.cursor().shape(), Qt::OpenHandCursor);
    Hover(cropper, QPointF(127, 77));
    EXPECT_EQ(cropper.cursor().shape(), Qt::SizeFDiagCursor);
}

TEST(ImageCropperTest, DragsMoveAndResizeAndStopAtTheLastValidRectangle)
{
    ImageCropper cropper;
    ImageCropperTestPaint(cropper, 400, 300);

    // A press without a move before it finds no zone: nothing is dragged.
    ImageCropperTestDrag(cropper, QPointF(200, 150), {QPointF(230, 170)});
    EXPECT_EQ(cropper.croppingRect(), QRectF(125, 75, 150, 150));

    // The middle moves the rectangle.
    Hover(cropper, QPointF(200, 150));
    ImageCropperTestDrag(cropper, QPointF(200, 150), {QPointF(210, 140)});
    EXPECT_EQ(cropper.croppingRect(), QRectF(135, 65, 150, 150));

    // The right edge dragged left past the left edge stops at the last valid width.
    Hover(cropper, QPointF(280, 100));
    ASSERT_EQ(cropper.cursorPosition(), ImageCropper::Right);
    ImageCropperTestDrag(cropper, QPointF(280, 100), {QPointF(220, 100), QPointF(130, 100), QPointF(60, 100)});
    EXPECT_EQ(cropper.croppingRect(), QRectF(135, 65, 90, 150));

    // With a fixed 1 : 1 proportion the bottom-right corner keeps the square.
    cropper.setCroppingRect(QRectF(100, 100, 100, 100));
    cropper.setProportionFixed(true);
    Hover(cropper, QPointF(197, 197));
    ASSERT_EQ(cropper.cursorPosition(), ImageCropper::BottomRight);
    ImageCropperTestDrag(cropper, QPointF(197, 197), {QPointF(217, 207)});
    EXPECT_EQ(cropper.croppingRect(), QRectF(100, 100, 120, 120));
}
