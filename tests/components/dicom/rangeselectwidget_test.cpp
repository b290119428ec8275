// The intensity range strip: its two setters store what they are given without a signal
// and repaint before they return; the user's drags move an edge or the whole window within
// the full range and report it; the distribution and the window are drawn.
#include "components/dicom/rangeselectwidget.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <utility>
#include <vector>
#include "support/testutil.h"

using Mivo::Components::RangeSelectWidget;

namespace {

// Counts the paint events the widget receives.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

void RangeSelectWidgetTestMouse(RangeSelectWidget& widget, QEvent::Type type, int x)
{
    const QPoint at(x, widget.height() / 2);
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, widget.mapToGlobal(at),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

// Presses at the intensity from, drags to the intensity to and lets go.
void RangeSelectWidgetTestDrag(RangeSelectWidget& widget, int from, int to)
{
    RangeSelectWidgetTestMouse(widget, QEvent::MouseButtonPress, widget.PositionOf(from));
    RangeSelectWidgetTestMouse(widget, QEvent::MouseMove, widget.PositionOf((from + to) / 2));
    RangeSelectWidgetTestMouse(widget, QEvent::MouseMove, widget.PositionOf(to));
    RangeSelectWidgetTestMouse(widget, QEvent::MouseButtonRelease, widget.PositionOf(to));
}

std::pair<int, int> RangeSelectWidgetTestWindow(const RangeSelectWidget& widget)
{
    return {widget.GetRangeStart(), widget.GetRangeEnd()};
}

} // namespace

TEST(RangeSelectWidget, SettersStoreWhatTheyAreGivenRepaintAtOnceAndEmitNothing)
{
    RangeSelectWidget widget;
    widget.resize(300, 60);
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget, TestUtil::kWindowWaitMs));
    QCoreApplication::processEvents();
    PaintCounter counter;
    widget.installEventFilter(&counter);
    QSignalSpy spy(&widget, &RangeSelectWidget::RangeChangedSignal);

    // Before any data: the window alone changes; no distribution, full range 0..0.
    widget.SetRange(700, 300);
    EXPECT_TRUE(widget.GetData().empty());
    EXPECT_EQ(widget.GetMinimum(), 0);
    EXPECT_EQ(widget.GetMaximum(), 0);
    EXPECT_EQ(RangeSelectWidgetTestWindow(widget), std::make_pair(700, 300));
    EXPECT_EQ(counter.paints, 1) << "SetRange repaints before it returns";

    // A copy of the caller's vector, the bounds in the order start, end, minimum, maximum;
    // a start above the end is kept as it is.
    std::vector<uint32_t> counts = {5, 0, 9, 1};
    widget.SetData(counts, 40000, 1000, 10, 65535);
    counts[0] = 77;
    EXPECT_EQ(widget.GetData(), (std::vector<uint32_t>{5, 0, 9, 1}));
    EXPECT_EQ(RangeSelectWidgetTestWindow(widget), std::make_pair(40000, 1000));
    EXPECT_EQ(widget.GetMinimum(), 10);
    EXPECT_EQ(widget.GetMaximum(), 65535);
    EXPECT_EQ(counter.paints, 2) << "SetData repaints before it returns";

    // Its own vector handed back: the values stay, the bounds change.
    widget.SetData(widget.GetData(), 100, 200, 0, 1000);
    EXPECT_EQ(widget.GetData(), (std::vector<uint32_t>{5, 0, 9, 1}));
    EXPECT_EQ(RangeSelectWidgetTestWindow(widget), std::make_pair(100, 200));
    EXPECT_EQ(widget.GetMaximum(), 1000);

    widget.SetRange(0, 65535);
    EXPECT_EQ(widget.GetData().size(), 4u);
    EXPECT_EQ(widget.GetMaximum(), 1000);
    EXPECT_EQ(spy.count(), 0);
}

TEST(RangeSelectWidget, DraggingMovesAnEdgeOrTheWindowInsideTheFullRange)
{
    RangeSelectWidget widget;
    // 255 pixels between the margins: one pixel per intensity over 0..255.
    widget.resize(266, 60);
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget, TestUtil::kWindowWaitMs));
    widget.SetData(std::vector<uint32_t>(256, 1), 50, 100, 0, 255);
    QSignalSpy spy(&widget, &RangeSelectWidget::RangeChangedSignal);
    const auto last = [&spy]() {
        const QList<QVariant> arguments = spy.last();
        return std::make_pair(int(arguments.at(0).value<uint16_t>()), int(arguments.at(1).value<uint16_t>()));
    };

    struct Case
    {
        const char* what;
        int from, to;
        std::pair<int, int> window;
    };
    const Case cases[] = {
        {"start edge to the right", 50, 80, {80, 100}},
        {"end edge to the right", 100, 150, {80, 150}},
        {"start edge never passes the end", 80, 200, {150, 150}},
        {"end edge pulled out of the joined edges", 152, 170, {150, 170}},
        {"whole window by 30", 160, 190, {180, 200}},
        {"whole window stops at the maximum", 190, 250, {235, 255}},
        {"whole window stops at the minimum", 245, 3, {0, 20}},
        {"a press beside the window takes the nearer edge there", 120, 120, {0, 120}},
        {"start edge stops at the minimum", 0, -40, {0, 120}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int before = spy.count();
        RangeSelectWidgetTestDrag(widget, c.from, c.to);
        EXPECT_EQ(RangeSelectWidgetTestWindow(widget), c.window);
        if (spy.count() > before) {
            EXPECT_EQ(last(), c.window);
        }
    }
    // Every drag that moved the window reported it once per change, the last one stayed put.
    EXPECT_GE(spy.count(), 8);

    // Without a full range there is nothing to drag.
    widget.SetData({}, 5, 5, 0, 0);
    const int before = spy.count();
    RangeSelectWidgetTestDrag(widget, 5, 200);
    EXPECT_EQ(RangeSelectWidgetTestWindow(widget), std::make_pair(5, 5));
    EXPECT_EQ(spy.count(), before);
}

TEST(RangeSelectWidget, DrawsTheDistributionAndTheWindow)
{
    RangeSelectWidget widget;
    widget.resize(266, 60);
    // Counts only in the lower half; the window over 150..200.
    std::vector<uint32_t> counts(256, 0);
    for (int i = 0; i < 128; ++i)
        counts[i] = 1000;
    widget.SetData(counts, 150, 200, 0, 255);
    const QImage image = widget.grab().toImage();
    const QString shots = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
    if (!shots.isEmpty()) {
        QDir().mkpath(shots);
        image.save(QDir(shots).filePath(QStringLiteral("rangeselectwidget.png")));
    }
    const int y = image.height() - 4;
    const QColor background = image.pixelColor(widget.PositionOf(140), y);
    EXPECT_NE(image.pixelColor(widget.PositionOf(60), y), background) << "a bar where there are counts";
    EXPECT_EQ(image.pixelColor(widget.PositionOf(230), y), background) << "no bar where there are none";
    EXPECT_NE(image.pixelColor(widget.PositionOf(175), y), background) << "the window is shaded";
}
