// The slider's pending flag travels with exactly one value change after a user press.
#include "components/widgets/slider.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using Mivo::Components::Slider;

TEST(SliderTest, PendingFlagGoesWithTheFirstChangeAfterAPress)
{
    Slider slider(Qt::Horizontal);
    slider.setRange(0, 100);
    slider.resize(200, 20);
    QSignalSpy spy(&slider, qOverload<int, bool>(&Slider::valueChanged));

    slider.setValue(10);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_FALSE(spy.at(0).at(1).toBool());

    // A press on the groove moves the slider: the first change carries the flag, the next not.
    QTest::mousePress(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(180, 10));
    QTest::mouseRelease(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(180, 10));
    slider.setValue(slider.value() == 50 ? 60 : 50);
    ASSERT_GE(spy.count(), 3);
    EXPECT_TRUE(spy.at(1).at(1).toBool());
    EXPECT_FALSE(spy.at(2).at(1).toBool());
    EXPECT_FALSE(slider.IsPending());
}
