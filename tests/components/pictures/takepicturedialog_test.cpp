// The take-picture dialog: pixel and inch sizes at a resolution, the location choice, and
// the OK button that waits for a typed name.
#include "components/pictures/takepicturedialog.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

using Mivo::Components::TakePictureDialog;

TEST(TakePictureDialogTest, StartsWithTheViewSizeAndDerivesInchesAtTheResolution)
{
    const struct
    {
        unsigned width, height;
        double dpi;
        int pixelWidth, pixelHeight;
        double inchWidth, inchHeight;
    } cases[] = {
        {1000, 800, 300.0, 1000, 800, 3.33, 2.67},
        {1000, 800, 150.0, 1000, 800, 6.67, 5.33},
        // A source below the boxes' minimum shows the minimum.
        {30, 20, 300.0, 50, 50, 0.17, 0.17},
        {1920, 1080, 96.0, 1920, 1080, 20.0, 11.25},
    };
    for (const auto& c : cases) {
        TakePictureDialog dialog(nullptr);
        dialog.SetImageSize(c.width, c.height, true);
        dialog.GetResolutionBox()->setValue(c.dpi);
        EXPECT_EQ(dialog.GetPixelsWidth(), c.pixelWidth) << c.width;
        EXPECT_EQ(dialog.GetPixelsHeight(), c.pixelHeight) << c.width;
        EXPECT_DOUBLE_EQ(dialog.GetInchWidthBox()->value(), c.inchWidth) << c.width;
        EXPECT_DOUBLE_EQ(dialog.GetInchHeightBox()->value(), c.inchHeight) << c.width;
        EXPECT_EQ(dialog.GetQuality(), 90);
        EXPECT_TRUE(dialog.IsInsideModelFile());
    }
}

TEST(TakePictureDialogTest, PixelsChoiceScalesThePixelSizeWithTheResolution)
{
    TakePictureDialog dialog(nullptr);
    dialog.SetImageSize(1000, 800, true);
    // Switching only changes which pair is enabled.
    dialog.GetPixelsButton()->setChecked(true);
    EXPECT_TRUE(dialog.GetPixelWidthBox()->isEnabled());
    EXPECT_FALSE(dialog.GetInchWidthBox()->isEnabled());
    EXPECT_EQ(dialog.GetPixelsWidth(), 1000);
    EXPECT_DOUBLE_EQ(dialog.GetInchWidthBox()->value(), 3.33);
    // With "Pixels" chosen the inches stay and the resolution sets the pixel size.
    dialog.GetResolutionBox()->setValue(600.0);
    EXPECT_EQ(dialog.GetPixelsWidth(), 1998);
    EXPECT_EQ(dialog.GetPixelsHeight(), 1602);
    dialog.GetInchesButton()->setChecked(true);
    EXPECT_FALSE(dialog.GetPixelWidthBox()->isEnabled());
    EXPECT_TRUE(dialog.GetInchHeightBox()->isEnabled());
    EXPECT_EQ(dialog.GetPixelsWidth(), 1998);
}

TEST(TakePictureDialogTest, KeepProportionFollowsTheOtherBoxOfThePair)
{
    TakePictureDialog dialog(nullptr);
    dialog.SetImageSize(1000, 500, true);
    dialog.GetPixelsButton()->setChecked(true);
    // An inch width typed with the proportion kept gives the height; the pixels follow.
    dialog.GetInchWidthBox()->setValue(4.0);
    EXPECT_DOUBLE_EQ(dialog.GetInchHeightBox()->value(), 2.0);
    EXPECT_EQ(dialog.GetPixelsWidth(), 1200);
    EXPECT_EQ(dialog.GetPixelsHeight(), 600);
    // Without the proportion only the typed box changes.
    dialog.GetKeepProportionBox()->setChecked(false);
    dialog.GetInchHeightBox()->setValue(3.0);
    EXPECT_DOUBLE_EQ(dialog.GetInchWidthBox()->value(), 4.0);
    EXPECT_EQ(dialog.GetPixelsHeight(), 900);
}

TEST(TakePictureDialogTest, OkWaitsForATypedNameAndTheGlobalFolderCanBeForced)
{
    TakePictureDialog dialog(nullptr);
    dialog.SetImageSize(800, 600, false);
    EXPECT_FALSE(dialog.GetInsideButton()->isEnabled());
    EXPECT_FALSE(dialog.IsInsideModelFile());
    EXPECT_TRUE(dialog.GetGlobalButton()->isChecked());

    EXPECT_FALSE(dialog.GetOkButton()->isEnabled());
    // A name set by the program does not count as typed.
    dialog.GetNameEdit()->setText(QStringLiteral("set"));
    EXPECT_FALSE(dialog.GetOkButton()->isEnabled());
    dialog.GetNameEdit()->clear();
    QTest::keyClicks(dialog.GetNameEdit(), QStringLiteral("front"));
    EXPECT_TRUE(dialog.GetOkButton()->isEnabled());
    EXPECT_EQ(dialog.GetName(), QStringLiteral("front"));
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(dialog.GetNameEdit(), Qt::Key_Backspace);
    EXPECT_FALSE(dialog.GetOkButton()->isEnabled());

    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Take picture"));
    EXPECT_EQ(dialog.GetOkButton()->text(), QStringLiteral(" Ok "));
    EXPECT_EQ(dialog.minimumSize(), QSize(400, 550));
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowContextHelpButtonHint);
}
