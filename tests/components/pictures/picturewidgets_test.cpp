// The picture widgets: the picture with calibration points and direction labels, the scaled
// preview over its grid, the viewer with its calibration panel, the floating viewers, the
// picture with its description, the rotate widget and the tagged scroll bar.
#include "components/pictures/picturewidget.h"
#include "components/pictures/rotatepicturewidget.h"
#include "components/pictures/scaledviewpicturewidget.h"
#include "components/pictures/viewpictureslistfloatingdialog.h"
#include "components/pictures/viewpicturewidget.h"
#include "components/pictures/viewpicturewidgetfloating.h"
#include "components/pictures/viewpicturewidgetwithdescription.h"
#include "components/widgets/myscrollarea.h"
#include "components/widgets/scrollbar.h"
#include "images/internalimage.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>

#include <gtest/gtest.h>

#include "support/testutil.h"
#include <memory>
#include <vector>

using Mivo::Components::PictureWidget;
using Mivo::Components::RotatePictureWidget;
using Mivo::Components::ScaledViewPictureWidget;
using Mivo::Components::ScrollBar;
using Mivo::Components::ViewPicturesListFloatingDialog;
using Mivo::Components::ViewPictureWidget;
using Mivo::Components::ViewPictureWidgetFloating;
using Mivo::Images::InternalImage;

namespace {

// A picture whose every pixel differs from its neighbours, so any mirroring shows.
QImage PictureWidgetsTestPattern(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // Red grows by 7 a column, green by 13 a row and blue by 1 for either, so (0, 0) is (0, 0, 0)
    // and (1, 0) is (7, 0, 1). The mask keeps the low 8 bits, so the pattern repeats after 256
    // pixels in each direction.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb((x * 7) & 255, (y * 13) & 255, (x + y) & 255));
    return image;
}

void PictureWidgetsTestClick(QWidget* widget, const QPoint& at)
{
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at);
}

// As the window system delivers it (spontaneous), so that an ignored wheel goes on to the parent.
void PictureWidgetsTestWheel(QWidget* widget, int delta)
{
    // The pixel delta is left empty and the turn is given as a vertical angle delta, where 120 is
    // one notch of a common mouse wheel.
    QWheelEvent event(QPointF(5, 5), QPointF(widget->mapToGlobal(QPoint(5, 5))), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&event);
    QApplication::sendEvent(widget, &event);
}

std::unique_ptr<InternalImage> PictureWidgetsTestPicture(int width, int height, QRgb colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    auto picture = std::make_unique<InternalImage>(-1);
    // A failed load is only recorded, since ASSERT cannot be used in a function that returns a
    // value.
    EXPECT_TRUE(picture->LoadFromFile(image, L"p", L""));
    return picture;
}

} // namespace

TEST(PictureWidgetTest, ThreeCalibrationClicksGiveReadyThenClearedAndANewPair)
{
    PictureWidget widget;
    widget.SetImage(PictureWidgetsTestPattern(300, 200));
    widget.SetCalibrationMode(true);
    widget.show();
    QSignalSpy ready(&widget, &PictureWidget::CalibratePointsReady);
    QSignalSpy cleared(&widget, &PictureWidget::CalibratePointsCleared);
    QSignalSpy clicked(&widget, &PictureWidget::Clicked);
    // One point is no pair yet. The second click reports the pair as ready, and the third drops
    // both points and becomes the first point of the next pair, so the count goes 1, 2, 1.
    PictureWidgetsTestClick(&widget, QPoint(10, 10));
    EXPECT_EQ(ready.count(), 0);
    PictureWidgetsTestClick(&widget, QPoint(50, 10));
    EXPECT_EQ(ready.count(), 1);
    EXPECT_EQ(widget.GetPointCount(), 2);
    PictureWidgetsTestClick(&widget, QPoint(70, 30));
    EXPECT_EQ(cleared.count(), 1);
    EXPECT_EQ(ready.count(), 1);
    EXPECT_EQ(widget.GetPointCount(), 1);
    EXPECT_EQ(widget.GetFirstPoint(), QPoint(70, 30));
    // In calibration mode a click sets a point and is not reported as Clicked; once the mode is
    // off it is the other way round.
    EXPECT_EQ(clicked.count(), 0);

    widget.SetCalibrationMode(false);
    PictureWidgetsTestClick(&widget, QPoint(5, 5));
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(widget.GetPointCount(), 1); // outside calibration the points stay
}

TEST(PictureWidgetTest, CalibrationResamplesToFourPixelsPerMillimetre)
{
    PictureWidget widget;
    widget.SetImage(PictureWidgetsTestPattern(2000, 500));
    widget.SetCalibrationMode(true);
    // Without a pair nothing changes.
    widget.Calibrate(20);
    EXPECT_EQ(widget.GetShownImage().width(), 2000);
    PictureWidgetsTestClick(&widget, QPoint(100, 100));
    // A single point is not enough either, and the failed attempt does not discard it.
    widget.Calibrate(20);
    EXPECT_EQ(widget.GetShownImage().width(), 2000);
    EXPECT_EQ(widget.GetPointCount(), 1);

    PictureWidgetsTestClick(&widget, QPoint(300, 100));
    // The scale is 4 x length / distance: 4 x 20 / 200 = 0.4, so 2000 x 500 becomes 800 x 200.
    widget.Calibrate(20);
    EXPECT_EQ(widget.GetShownImage().size(), QSize(800, 200));
    EXPECT_EQ(widget.minimumSize(), QSize(800, 200));
    // The points belonged to the old pixel grid, so a successful calibration drops them and the
    // next one needs a new pair.
    EXPECT_EQ(widget.GetPointCount(), 0);

    // The same segment measured again on the resampled picture (80 pixels for 20 mm) keeps
    // the size: the factor applies to the picture the points were picked on.
    PictureWidgetsTestClick(&widget, QPoint(100, 50));
    PictureWidgetsTestClick(&widget, QPoint(180, 50));
    widget.Calibrate(20);
    EXPECT_EQ(widget.GetShownImage().width(), 800);
    // Twice the length doubles it.
    PictureWidgetsTestClick(&widget, QPoint(100, 50));
    PictureWidgetsTestClick(&widget, QPoint(180, 50));
    // 4 x 40 / 80 = 2, so the width goes from 800 to 1600.
    widget.Calibrate(40);
    EXPECT_EQ(widget.GetShownImage().width(), 1600);
}

TEST(PictureWidgetTest, CoincidentOrTooFarApartPointsChangeNothing)
{
    // Both cases have a full pair, so it is the scale itself that has to be refused: the first
    // would divide by zero, the second gives 4 x 999 / 1 = 3996, a picture 479520 pixels wide.
    const struct
    {
        QPoint a, b;
        unsigned length;
    } cases[] = {
        {QPoint(40, 40), QPoint(40, 40), 20},  // no distance: no scale at all
        {QPoint(40, 40), QPoint(41, 40), 999}, // a picture 3996 times the size
    };
    for (const auto& c : cases) {
        PictureWidget widget;
        widget.SetImage(PictureWidgetsTestPattern(120, 80));
        widget.SetCalibrationMode(true);
        PictureWidgetsTestClick(&widget, c.a);
        PictureWidgetsTestClick(&widget, c.b);
        widget.Calibrate(c.length);
        EXPECT_EQ(widget.GetShownImage().size(), QSize(120, 80)) << c.length;
        // After a refused scale the pair stays, unlike after a successful calibration.
        EXPECT_EQ(widget.GetPointCount(), 2) << c.length;
    }
}

TEST(PictureWidgetTest, FitModeScalesToTheReferenceAndMirroringKeepsPoints)
{
    QWidget reference;
    reference.resize(100, 100);
    auto* widget = new PictureWidget(&reference);
    widget->SetFitToParent(true);
    widget->SetImage(PictureWidgetsTestPattern(400, 200));
    // 400 x 200 has to shrink to a quarter to fit 100 x 100, which gives 100 x 50. The widget
    // itself takes the full size of its parent, not that of the scaled picture.
    EXPECT_EQ(widget->GetShownImage().size(), QSize(100, 50));
    EXPECT_EQ(widget->size(), QSize(100, 100));

    PictureWidget plain;
    const QImage source = PictureWidgetsTestPattern(30, 20);
    plain.SetImage(source);
    plain.SetCalibrationMode(true);
    PictureWidgetsTestClick(&plain, QPoint(3, 4));
    plain.MirrorHorizontally();
    EXPECT_EQ(plain.GetShownImage(), source.mirrored(true, false));
    EXPECT_EQ(plain.GetSourceImage(), source.mirrored(true, false));
    plain.MirrorVertically();
    EXPECT_EQ(plain.GetShownImage(), source.mirrored(true, true));
    // The point keeps its widget position and does not follow the picture content: mirrored along
    // with a picture 30 wide, x = 3 would have become 26.
    EXPECT_EQ(plain.GetFirstPoint(), QPoint(3, 4));
}

TEST(PictureWidgetTest, OrientationLabelsAndMarksAreDrawn)
{
    PictureWidget widget;
    QImage black(200, 160, QImage::Format_RGB32);
    black.fill(Qt::black);
    widget.SetImage(black);
    widget.SetShowOrientationLabels(true);
    widget.SetCalibrationMode(true);
    widget.show();
    PictureWidgetsTestClick(&widget, QPoint(100, 40));
    // The points share x = 100 and lie at y = 40 and 120, so the line between them must cross
    // (100, 80), the pixel tested below.
    PictureWidgetsTestClick(&widget, QPoint(100, 120));
    const QImage shot = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
    int green = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            green += shot.pixel(x, y) == qRgb(0, 255, 0);
    // The number of pure green pixels depends on the font and its smoothing, so only a lower bound
    // is asked for.
    EXPECT_GT(green, 50);
    // The line joining the two points.
    EXPECT_EQ(shot.pixel(100, 80), qRgb(255, 0, 0));
    // Top centre has the "Head" label, the left middle "Posterior".
    auto anyGreen = [&shot](const QRect& r) {
        // The last row and column of a QRect are inside it, hence the <=. The rectangles below end
        // at 198 and 158, within the 200 x 160 shot.
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (shot.pixel(x, y) == qRgb(0, 255, 0))
                    return true;
        return false;
    };
    EXPECT_TRUE(anyGreen(QRect(60, 0, 80, 20)));
    EXPECT_TRUE(anyGreen(QRect(0, 60, 40, 30)));
    EXPECT_TRUE(anyGreen(QRect(160, 60, 39, 30)));
    EXPECT_TRUE(anyGreen(QRect(60, 140, 80, 19)));
}

TEST(ScaledViewPictureWidgetTest, EqualPictureDoesNotRepaintAndClickHidesWithParent)
{
    QWidget parent;
    // Judging by the checks in these two tests, the second argument makes a click hide the view
    // and the third one draws the grid.
    auto* view = new ScaledViewPictureWidget(&parent, true, false);
    view->resize(100, 100);
    parent.show();
    // The first paint belongs to showing the window. Waiting for it before the filter is installed
    // keeps it out of the count.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent, TestUtil::kWindowWaitMs));
    view->SetImage(PictureWidgetsTestPattern(50, 20));
    // A separately built image with the same pixels, so the view has to compare the content;
    // comparing the objects would not be enough.
    const QImage same = PictureWidgetsTestPattern(50, 20);
    // A repaint would be seen by an event filter as a paint event.
    struct Counter : QObject
    {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            // Adds 1 for a paint event and 0 otherwise. Returning false passes the event on, so
            // the view still paints.
            paints += e->type() == QEvent::Paint;
            return false;
        }
    } counter;
    view->installEventFilter(&counter);
    view->SetImage(same);
    EXPECT_EQ(counter.paints, 0);
    view->SetImage(PictureWidgetsTestPattern(51, 20));
    // No event loop runs between SetImage and this check, so the view must have repainted within
    // the call; an update left in the queue would still count 0.
    EXPECT_EQ(counter.paints, 1);
    PictureWidgetsTestClick(view, QPoint(3, 3));
    EXPECT_FALSE(view->isVisible());
    EXPECT_FALSE(parent.isVisible());
}

TEST(ScaledViewPictureWidgetTest, GridPaintsAroundThePictureAtEverySize)
{
    // 20 pixels wide: the steps would truncate to 0 and never end; they are a pixel instead.
    for (const QSize size : {QSize(20, 10), QSize(1, 1), QSize(300, 200)}) {
        ScaledViewPictureWidget view(nullptr, false, true);
        view.resize(size);
        // A wide picture leaves the grid showing above and below it.
        QImage black(size.width() / 2 + 1, size.height() / 10 + 1, QImage::Format_RGB32);
        // For the 300 x 200 view the picture is 151 x 21, too flat to reach row 2 when it is
        // centred, while (150, 100) lies on it.
        black.fill(Qt::black);
        view.SetImage(black);
        const QImage shot = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(shot.size(), size);
        // In the two small views only the return from painting and the size are checked; they are
        // too small for these sample points.
        if (size.width() >= 300) {
            // The centre column is a grid line outside the picture; the picture sits centred.
            EXPECT_EQ(shot.pixel(150, 2), QColor(QStringLiteral("gray")).rgb());
            EXPECT_EQ(shot.pixel(150, 100), qRgb(0, 0, 0));
        }
    }
}

TEST(ViewPictureWidgetTest, CalibrationProcedureAndOk)
{
    QScrollArea host;
    // The scroll area takes ownership of the viewer through setWidget, so the plain new needs no
    // delete.
    auto* viewer = new ViewPictureWidget(&host, false, false);
    host.setWidget(viewer);
    QSignalSpy done(viewer, &ViewPictureWidget::CalibrationDone);
    viewer->SetCalibrationMode(true);
    viewer->SetImage(PictureWidgetsTestPattern(2000, 300));
    // The viewer is 210 pixels wider and 10 higher than its picture, which leaves room for the
    // panels beside it.
    EXPECT_EQ(viewer->size(), QSize(2210, 310));
    // isVisible is false for a child of a hidden window, so the checks on panels mean something
    // only once the host is shown.
    host.show();
    // Without cephalometry options there is no check box and no nose panel, nose right.
    EXPECT_FALSE(viewer->GetCephalometryCheckBox()->isVisible());
    EXPECT_FALSE(viewer->GetNosePanel()->isVisible());
    EXPECT_TRUE(viewer->IsNoseDirectionRight());
    EXPECT_FALSE(viewer->GetCalibrateButton()->isEnabled());
    EXPECT_FALSE(viewer->GetOkButton()->isEnabled());

    PictureWidget* picture = viewer->GetPictureWidget();
    PictureWidgetsTestClick(picture, QPoint(100, 100));
    PictureWidgetsTestClick(picture, QPoint(300, 100));
    EXPECT_TRUE(viewer->GetCalibrateButton()->isEnabled());
    // A third click clears the pair and disables Calibrate until the second point.
    PictureWidgetsTestClick(picture, QPoint(120, 100));
    EXPECT_FALSE(viewer->GetCalibrateButton()->isEnabled());
    // The new pair is again 200 pixels apart, from 120 to 320.
    PictureWidgetsTestClick(picture, QPoint(320, 100));
    ASSERT_TRUE(viewer->GetCalibrateButton()->isEnabled());
    viewer->GetCalibrateButton()->click();
    // The length field is left as it starts. A width of 800 out of 2000 is a scale of 0.4 = 4 x 20
    // / 200, so it starts at 20 mm.
    EXPECT_EQ(viewer->GetImage().width(), 800);
    EXPECT_FALSE(viewer->GetCalibrateButton()->isEnabled());
    EXPECT_TRUE(viewer->GetOkButton()->isEnabled());
    // This is the first point of another measurement: Calibrate waits for a second one, while OK
    // stays enabled because the picture is already calibrated.
    PictureWidgetsTestClick(picture, QPoint(10, 10));
    EXPECT_FALSE(viewer->GetCalibrateButton()->isEnabled());
    EXPECT_TRUE(viewer->GetOkButton()->isEnabled());

    viewer->GetOkButton()->click();
    EXPECT_FALSE(host.isVisible());
    EXPECT_EQ(done.count(), 1);
}

TEST(ViewPictureWidgetTest, OkWithoutCalibrationAndCoincidentPointsEmitNothing)
{
    QScrollArea host;
    auto* viewer = new ViewPictureWidget(&host, false, true);
    host.setWidget(viewer);
    QSignalSpy done(viewer, &ViewPictureWidget::CalibrationDone);
    viewer->SetCalibrationMode(true);
    viewer->SetImage(PictureWidgetsTestPattern(200, 100));
    host.show();
    EXPECT_TRUE(viewer->GetCephalometryCheckBox()->isChecked());
    EXPECT_TRUE(viewer->GetNosePanel()->isVisible());
    // The nose panel follows the check box, which starts checked when the cephalometry options are
    // on.
    viewer->GetCephalometryCheckBox()->setChecked(false);
    EXPECT_FALSE(viewer->GetNosePanel()->isVisible());
    EXPECT_FALSE(viewer->IsSetAsCephalometry());
    viewer->GetCephalometryCheckBox()->setChecked(true);
    viewer->GetNoseLeftButton()->setChecked(true);
    EXPECT_FALSE(viewer->IsNoseDirectionRight());

    PictureWidgetsTestClick(viewer->GetPictureWidget(), QPoint(40, 40));
    PictureWidgetsTestClick(viewer->GetPictureWidget(), QPoint(40, 40));
    // Two clicks on the same spot count as a pair and enable the button, but the zero distance
    // gives no scale, so the picture stays uncalibrated and OK disabled.
    viewer->GetCalibrateButton()->click();
    EXPECT_EQ(viewer->GetImage().size(), QSize(200, 100));
    EXPECT_FALSE(viewer->IsCalibrated());
    EXPECT_FALSE(viewer->GetOkButton()->isEnabled());
    // click() does nothing on a disabled button, so the slot is called directly. It still hides
    // the host but reports no calibration.
    viewer->OkClickedSlot();
    EXPECT_FALSE(host.isVisible());
    EXPECT_EQ(done.count(), 0);
}

TEST(ViewPictureWidgetTest, OrientationModeMirrorsAndCancelHides)
{
    QScrollArea host;
    auto* viewer = new ViewPictureWidget(&host, true, false);
    host.setWidget(viewer);
    const QImage source = PictureWidgetsTestPattern(40, 30);
    viewer->SetOrientationMode(true);
    viewer->SetImage(source);
    host.show();
    EXPECT_TRUE(viewer->GetAdjustmentsPanel()->isVisible());
    EXPECT_FALSE(viewer->GetCalibrationPanel()->isVisible());
    EXPECT_TRUE(viewer->GetPictureWidget()->IsShowingOrientationLabels());
    viewer->GetMirrorHorizontallyButton()->click();
    EXPECT_EQ(viewer->GetImage(), source.mirrored(true, false));
    viewer->GetMirrorVerticallyButton()->click();
    EXPECT_EQ(viewer->GetImage(), source.mirrored(true, true));
    // Hide on click: outside calibration a click on the picture hides host and viewer.
    PictureWidgetsTestClick(viewer->GetPictureWidget(), QPoint(5, 5));
    EXPECT_FALSE(host.isVisible());
    // isVisible would be false merely because the host is hidden. isHidden shows that the viewer
    // was hidden itself.
    EXPECT_TRUE(viewer->isHidden());
}

TEST(FloatingViewersTest, FloatingZoomStaysWithinItsBoundsAndSmallDeltasDoNothing)
{
    QScrollArea area;
    auto* view = new ViewPictureWidgetFloating(&area);
    area.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&area, TestUtil::kWindowWaitMs));
    std::unique_ptr<InternalImage> picture = PictureWidgetsTestPicture(40, 20, qRgb(10, 200, 30));
    view->SetInternalPicture(picture.get());
    EXPECT_EQ(view->size(), QSize(40, 20));
    // 119 is just short of a full notch of 120 and leaves the zoom alone; two notches then add
    // 0.1.
    PictureWidgetsTestWheel(view, 119);
    EXPECT_FLOAT_EQ(view->GetZoom(), 1.0f);
    PictureWidgetsTestWheel(view, 240);
    EXPECT_FLOAT_EQ(view->GetZoom(), 1.1f);
    // At the rate of the step before, 40 notches would take 1.1 below zero, so the lower bound of
    // 0.2 has to stop it.
    for (int i = 0; i < 40; ++i)
        PictureWidgetsTestWheel(view, -120);
    EXPECT_FLOAT_EQ(view->GetZoom(), 0.2f);
    for (int i = 0; i < 400; ++i)
        PictureWidgetsTestWheel(view, 1200);
    EXPECT_FLOAT_EQ(view->GetZoom(), 15.0f);
    view->SetInternalPicture(picture.get());
    view->ChangeRotate(90);
    view->repaint();
    // Setting the picture again also resets the zoom: a quarter turn makes 40 x 20 into 20 x 40,
    // whereas at the zoom of 15 reached before it would be 300 x 600.
    EXPECT_EQ(view->GetShownImage().size(), QSize(20, 40));
}

TEST(FloatingViewersTest, ListBrowserWrapsZoomsWithinBoundsAndIgnoresEscape)
{
    // The dialog works on raw pointers. The owning list is declared first and so is destroyed
    // after the dialog.
    std::vector<std::unique_ptr<InternalImage>> owned;
    // The widths 30, 40 and 50 tell by the page size alone which picture is shown.
    owned.push_back(PictureWidgetsTestPicture(30, 20, qRgb(255, 0, 0)));
    owned.push_back(PictureWidgetsTestPicture(40, 20, qRgb(0, 255, 0)));
    owned.push_back(PictureWidgetsTestPicture(50, 20, qRgb(0, 0, 255)));
    std::vector<InternalImage*> pictures;
    for (auto& p : owned)
        pictures.push_back(p.get());
    QWidget owner;
    ViewPicturesListFloatingDialog dialog(pictures, 0, &owner);
    dialog.show();
    EXPECT_EQ(dialog.GetPage().width(), 30);
    // Going back from the first picture wraps to the last, index 2.
    dialog.GetPreviousButton()->click();
    EXPECT_EQ(dialog.GetCurrentIndex(), 2);
    EXPECT_EQ(dialog.GetPage().width(), 50);
    PictureWidgetsTestWheel(&dialog, 240);
    EXPECT_FLOAT_EQ(dialog.GetZoom(), 1.1f);
    // 50 pixels at a zoom of 1.1 are 55.
    EXPECT_EQ(dialog.GetPage().width(), 55);
    // Next wraps from 2 to 0, and changing the picture puts the zoom back to 1.
    dialog.GetNextButton()->click();
    EXPECT_EQ(dialog.GetCurrentIndex(), 0);
    EXPECT_FLOAT_EQ(dialog.GetZoom(), 1.0f);
    // At 0.05 a notch, 30 notches would lead from 1.0 to -0.5; the browser stops at 0.5, a higher
    // floor than the 0.2 of the floating viewer.
    for (int i = 0; i < 30; ++i)
        PictureWidgetsTestWheel(&dialog, -120);
    EXPECT_FLOAT_EQ(dialog.GetZoom(), 0.5f);
    for (int i = 0; i < 400; ++i)
        PictureWidgetsTestWheel(&dialog, 1200);
    EXPECT_FLOAT_EQ(dialog.GetZoom(), 15.0f);
    // Half a notch does nothing, even at the upper bound where a step down would be possible.
    PictureWidgetsTestWheel(&dialog, -60);
    EXPECT_FLOAT_EQ(dialog.GetZoom(), 15.0f);
    // The wheel over the scroll area reaches the dialog.
    auto* area = dialog.findChild<Mivo::Components::MyScrollArea*>();
    // The viewport is the widget under the pointer, so the event starts there and must be passed
    // up through the scroll area. One notch down gives 15 - 0.05 = 14.95.
    PictureWidgetsTestWheel(area->viewport(), -120);
    EXPECT_FLOAT_EQ(dialog.GetZoom(), 14.95f);

    // A plain QDialog rejects and hides itself on Escape, so the dialog has to catch the key to
    // stay open.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    QTest::keyClick(&dialog, Qt::Key_Right);
    EXPECT_EQ(dialog.GetCurrentIndex(), 1);
    QTest::keyClick(&dialog, Qt::Key_Left);
    EXPECT_EQ(dialog.GetCurrentIndex(), 0);
}

TEST(FloatingViewersTest, ListBrowserWithoutPicturesShowsNothing)
{
    ViewPicturesListFloatingDialog dialog({}, 0, nullptr);
    EXPECT_TRUE(dialog.GetPage().isNull());
    // With no pictures there is no index to wrap to; the buttons must cope with a count of zero
    // and leave the page null.
    dialog.GetNextButton()->click();
    dialog.GetPreviousButton()->click();
    EXPECT_TRUE(dialog.GetPage().isNull());
}

TEST(ViewPictureWithDescriptionTest, ShowsThePictureAndDescriptionAndAClickCloses)
{
    QWidget owner;
    auto* viewer = new Mivo::Images::ViewPictureWidgetWithDescription(&owner);
    // Deleting on close requires a viewer created with new. The QPointer turns null when the
    // viewer is destroyed, which the last check relies on.
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<QDialog> alive(viewer);
    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(qRgb(200, 40, 40));
    viewer->SetImage(image);
    viewer->SetDescription(QStringLiteral("upper arch, before"));
    viewer->show();
    EXPECT_EQ(viewer->size(), QSize(300, 200));
    // The margins are 5 pixels: 300 - 10 = 290 wide, the picture takes rows 5 to 144, and the text
    // starts at 150 and ends 5 above the bottom, 150 + 45 + 5 = 200.
    EXPECT_EQ(viewer->GetPicture()->geometry(), QRect(5, 5, 290, 140));
    EXPECT_EQ(viewer->GetDescriptionEdit()->geometry(), QRect(5, 150, 290, 45));
    EXPECT_TRUE(viewer->GetDescriptionEdit()->isReadOnly());
    EXPECT_EQ(viewer->GetDescription(), QStringLiteral("upper arch, before"));
    EXPECT_EQ(viewer->windowTitle(), QStringLiteral("View picture"));
    const QImage shot = viewer->GetPicture()->grab().toImage();
    EXPECT_EQ(shot.pixel(145, 70), qRgb(200, 40, 40));
    PictureWidgetsTestClick(viewer->GetPicture(), QPoint(10, 10));
    EXPECT_FALSE(viewer->isVisible());
    // Closing only posts the deletion. No event loop runs here, so the posted deletion has to be
    // delivered by hand.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull());
}

TEST(RotatePictureWidgetTest, ButtonsClampTheAngleAndMirroringTwiceRestores)
{
    QWidget host;
    host.resize(800, 600);
    RotatePictureWidget widget(&host);
    // The preview is 30 pixels narrower and 210 lower than the host: 800 x 600 leaves 770 x 390.
    EXPECT_EQ(widget.GetPreview()->size(), QSize(770, 390));
    const QImage source = PictureWidgetsTestPattern(60, 40);
    widget.SetImage(source);
    widget.RotateLeft();
    EXPECT_EQ(widget.GetAngle(), -90);
    widget.GetRotateLeftButton()->click();
    EXPECT_EQ(widget.GetAngle(), -180);
    const QImage at180 = widget.GetResultImage();
    // A third left turn would reach -270; the angle stops at -180 and the result does not change.
    widget.RotateLeft();
    EXPECT_EQ(widget.GetAngle(), -180);
    EXPECT_EQ(widget.GetResultImage(), at180);

    widget.GetSlider()->setValue(120);
    // 120 + 90 = 210 is cut to 180, so a step past the limit lands on it and is not refused.
    widget.GetRotateRightButton()->click();
    EXPECT_EQ(widget.GetAngle(), 180);

    widget.GetSlider()->setValue(0);
    // At angle 0 the result equals the source pixel for pixel, so the turns before it were not
    // applied on top of one another.
    EXPECT_EQ(widget.GetResultImage(), source);
    widget.GetMirrorVerticalButton()->click();
    EXPECT_TRUE(widget.IsMirroredVertically());
    EXPECT_EQ(widget.GetResultImage(), source.mirrored(false, true));
    EXPECT_EQ(widget.GetPreview()->GetSourceImage(), source.mirrored(false, true));
    widget.GetMirrorVerticalButton()->click();
    EXPECT_FALSE(widget.IsMirroredVertically());
    EXPECT_EQ(widget.GetResultImage(), source);
    // The vertical mirroring has been switched off again, so only the horizontal one may show in
    // the result.
    widget.GetMirrorHorizontalButton()->click();
    EXPECT_EQ(widget.GetResultImage(), source.mirrored(true, false));

    // A new picture shows unturned while the angle stays.
    widget.GetSlider()->setValue(90);
    const QImage other = PictureWidgetsTestPattern(20, 10);
    widget.SetImage(other);
    // The preview gets the new picture as it is, although the angle still reads 90.
    EXPECT_EQ(widget.GetPreview()->GetSourceImage(), other);
    EXPECT_EQ(widget.GetAngle(), 90);
}

TEST(RotatePictureWidgetTest, NarrowGridPreviewPaintsAndReturns)
{
    QWidget host;
    // With 30 and 210 taken off, 50 - 30 and 230 - 210 both leave 20.
    host.resize(50, 230); // a 20 x 20 preview
    RotatePictureWidget widget(&host);
    ASSERT_EQ(widget.GetPreview()->size(), QSize(20, 20));
    widget.SetImage(PictureWidgetsTestPattern(8, 8));
    widget.RotateRight();
    // grab() runs the paint code at once. A grid step of 0 would keep it from returning, so
    // arriving at the size check is already part of the result.
    const QImage shot = widget.GetPreview()->grab().toImage();
    EXPECT_EQ(shot.size(), QSize(20, 20));
}

TEST(ScrollBarTest, TheTagTravelsWithOneChangeOnly)
{
    ScrollBar bar(Qt::Horizontal);
    bar.setRange(0, 100);
    // qOverload picks the signal that carries the tag next to the value, not the one of
    // QAbstractSlider with the value alone.
    QSignalSpy spy(&bar, qOverload<int, bool>(&ScrollBar::valueChanged));
    bar.SetTag(true);
    bar.setValue(10);
    bar.setValue(20);
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(spy.at(0).at(0).toInt(), 10);
    // The first change uses the tag up, so the second one, from 10 to 20, is reported with false.
    EXPECT_TRUE(spy.at(0).at(1).toBool());
    EXPECT_EQ(spy.at(1).at(0).toInt(), 20);
    EXPECT_FALSE(spy.at(1).at(1).toBool());
    // No change, no report: the tag waits for the next one.
    bar.SetTag(true);
    bar.setValue(20);
    EXPECT_EQ(spy.count(), 2);
    bar.setValue(30);
    // The bar stood at 20 already, so setting 20 emitted nothing and left the tag for the change
    // to 30, the third report.
    EXPECT_TRUE(spy.at(2).at(1).toBool());
}
