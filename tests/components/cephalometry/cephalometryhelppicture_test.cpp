// The help picture with landmark markers: its size, the marker drawn in edit mode, labels
// kept inside the picture near its edges, and the mouse moving the markers.
#include "components/cephalometry/cephalometryhelppicture.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <climits>

using Mivo::Components::CephalometryHelpPicture;

namespace {

// Renders the help picture to an image and reads its pixels to check markers and labels, then
// sends made-up mouse events to check how the markers follow. The test images start out white, so
// a red or blue pixel found later was drawn by the widget. Press, move and release go straight to
// the widget through sendEvent, without a shown window or a real cursor. The mouse test runs one
// picture through a whole chain of gestures, so its steps depend on the positions the earlier ones
// left behind.
QImage White(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// Thresholds take in the paler pixels along antialiased strokes. White has plenty of blue too but
// fails on its red and green of 255.
bool Blue(const QColor& c)
{
    return c.blue() > 150 && c.red() < 150 && c.green() < 150;
}
bool CephalometryHelpPictureTestRed(const QColor& c)
{
    return c.red() > 150 && c.green() < 120 && c.blue() < 120;
}

void CephalometryHelpPictureTestPress(QWidget* w, Qt::MouseButton button, QPoint at)
{
    QMouseEvent e(QEvent::MouseButtonPress, at, button, button, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}
void CephalometryHelpPictureTestMove(QWidget* w, Qt::MouseButtons buttons, QPoint at)
{
    // A move names no button as its cause; a drag shows just in the buttons still held, so the
    // second argument has to be NoButton.
    QMouseEvent e(QEvent::MouseMove, at, Qt::NoButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}
void CephalometryHelpPictureTestRelease(QWidget* w, Qt::MouseButton button, QPoint at)
{
    // On release the button is named as the cause but is no longer among the held ones, the
    // reverse of a move.
    QMouseEvent e(QEvent::MouseButtonRelease, at, button, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

TEST(CephalometryHelpPicture, TakesThePicturesSizeAndSpansIt)
{
    CephalometryHelpPicture picture;
    EXPECT_EQ(picture.markers.size(), 2u);
    EXPECT_EQ(picture.labels.size(), 2u);
    EXPECT_TRUE(picture.hasMouseTracking());
    picture.SetImage(White(595, 707));
    EXPECT_EQ(picture.markers[0], QPoint(0, 0));
    // The far marker sits at width and height, one past the last pixel (594, 706), so the pair
    // spans the full picture.
    EXPECT_EQ(picture.markers[1], QPoint(595, 707));
    EXPECT_EQ(picture.minimumSize(), QSize(595, 707));
    EXPECT_EQ(picture.maximumSize(), QSize(595, 707));
    picture.SetLabel(QStringLiteral("N"));
    EXPECT_EQ(picture.labels[0], QStringLiteral("N"));
    // With no labels left there is no first entry to overwrite, so SetLabel has to create one.
    picture.labels.clear();
    picture.SetLabel(QStringLiteral("S"));
    EXPECT_EQ(picture.labels, std::vector<QString>{QStringLiteral("S")});
}

TEST(CephalometryHelpPicture, LabelsStayInsideNearTheEdges)
{
    CephalometryHelpPicture picture;
    picture.SetImage(White(595, 707));
    picture.resize(595, 707);
    picture.showAll = true;
    struct Row
    {
        QPoint marker;
        // Away from the edges a label starts five pixels right of and five below its marker: 300
        // gives 305 both ways. Near an edge it moves inwards: x 560 gives 550, x 20 gives 30, y
        // 690 gives 685 and y 20 gives 30.
        int left, bottom; // the text's start and baseline
    } rows[] = {{QPoint(560, 300), 550, 305},
                {QPoint(20, 300), 30, 305},
                {QPoint(300, 690), 305, 685},
                {QPoint(300, 20), 305, 30}};
    for (const Row& r : rows) {
        picture.markers = {r.marker};
        picture.labels = {QStringLiteral("WWW")};
        const QImage image = picture.grab().toImage();
        // If no blue pixel is found these start values remain and fail the upper limit on minX and
        // the lower limit on maxY, so a missing label cannot pass.
        int minX = INT_MAX, maxY = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (Blue(image.pixelColor(x, y))) {
                    minX = std::min(minX, x);
                    maxY = std::max(maxY, y);
                }
        // The slack covers the blank margin of the glyph and soft edges. W has no descender, so
        // the lowest blue row stands for the baseline.
        EXPECT_GE(minX, r.left - 2) << r.marker.x() << "," << r.marker.y();
        EXPECT_LE(minX, r.left + 3) << r.marker.x() << "," << r.marker.y();
        EXPECT_LE(maxY, r.bottom + 2) << r.marker.x() << "," << r.marker.y();
        EXPECT_GE(maxY, r.bottom - 4) << r.marker.x() << "," << r.marker.y();
    }
}

TEST(CephalometryHelpPicture, EditModeDrawsOnlyTheFirstMarker)
{
    CephalometryHelpPicture picture;
    picture.SetImage(White(595, 707));
    picture.resize(595, 707);
    picture.markers = {QPoint(100, 100), QPoint(300, 300), QPoint(500, 500)};
    picture.labels = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    QImage image = picture.grab().toImage();
    // The sample lies four pixels right of the marker's centre, just short of where the label
    // starts at five.
    EXPECT_TRUE(CephalometryHelpPictureTestRed(image.pixelColor(104, 100)));
    EXPECT_FALSE(CephalometryHelpPictureTestRed(image.pixelColor(304, 300)));
    picture.showAll = true;
    image = picture.grab().toImage();
    EXPECT_TRUE(CephalometryHelpPictureTestRed(image.pixelColor(304, 300)));
    EXPECT_TRUE(CephalometryHelpPictureTestRed(image.pixelColor(504, 500)));
}

TEST(CephalometryHelpPicture, MouseMovesTheMarkers)
{
    CephalometryHelpPicture picture;
    picture.SetImage(White(595, 707));
    // The middle button changes nothing.
    CephalometryHelpPictureTestPress(&picture, Qt::MiddleButton, QPoint(200, 200));
    EXPECT_FALSE(picture.dragging || picture.draggingCorner0 || picture.draggingCorner1 ||
                 picture.draggingEdge);
    EXPECT_EQ(picture.markers[0], QPoint(0, 0));

    // A press away from the grips and the outline starts a new selection there.
    CephalometryHelpPictureTestPress(&picture, Qt::LeftButton, QPoint(200, 200));
    EXPECT_TRUE(picture.dragging);
    EXPECT_EQ(picture.markers[0], QPoint(200, 200));
    CephalometryHelpPictureTestMove(&picture, Qt::LeftButton, QPoint(250, 260));
    EXPECT_EQ(picture.markers[1], QPoint(250, 260));
    CephalometryHelpPictureTestRelease(&picture, Qt::LeftButton, QPoint(250, 260));
    EXPECT_FALSE(picture.dragging);

    // Marker 0 dragged beyond the right edge snaps to the far corner, beyond the left edge
    // it goes negative.
    CephalometryHelpPictureTestPress(&picture, Qt::LeftButton, QPoint(203, 198));
    // The press missed marker 0 at (200, 200) by three pixels across and two up and still took
    // hold of it, so the grip is wider than the point itself.
    EXPECT_TRUE(picture.draggingCorner0);
    CephalometryHelpPictureTestMove(&picture, Qt::LeftButton, QPoint(700, 300));
    // Past the right edge the pointer's height is dropped as well: y 300 becomes 707, not just x
    // 700 becoming 595.
    EXPECT_EQ(picture.markers[0], QPoint(595, 707));
    CephalometryHelpPictureTestMove(&picture, Qt::LeftButton, QPoint(-10, 300));
    EXPECT_EQ(picture.markers[0], QPoint(-10, 300));
    CephalometryHelpPictureTestRelease(&picture, Qt::RightButton, QPoint(-10, 300));

    // Display mode ignores the mouse.
    picture.showAll = true;
    // A copy, since the comparison below needs the positions from before the press and the move.
    const std::vector<QPoint> before = picture.markers;
    CephalometryHelpPictureTestPress(&picture, Qt::LeftButton, QPoint(100, 100));
    CephalometryHelpPictureTestMove(&picture, Qt::LeftButton, QPoint(120, 120));
    EXPECT_EQ(picture.markers, before);
    EXPECT_FALSE(picture.dragging);
}

} // namespace
