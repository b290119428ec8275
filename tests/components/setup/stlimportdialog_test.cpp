// The "STL Import options" dialog: its defaults, its limits and what OK and closing do.
#include "components/setup/stlimportdialog.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

using Mivo::Components::STLImportDialog;

namespace {

// The settings are read without the dialog ever being shown, so the defaults must be in place
// right after construction.
TEST(STLImportDialogTest, UnchangedDialogGivesTheDefaults)
{
    QWidget parent;
    STLImportDialog dialog(&parent);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("STL Import options"));
    EXPECT_EQ(dialog.windowModality(), Qt::WindowModal);
    // Equal minimum and maximum sizes make the dialog impossible to resize.
    EXPECT_EQ(dialog.minimumSize(), QSize(300, 150));
    EXPECT_EQ(dialog.maximumSize(), QSize(300, 150));
    EXPECT_EQ(dialog.GetCenterCheckBox()->text(), QStringLiteral("Center 3D geometry"));
    EXPECT_EQ(dialog.GetInvertCheckBox()->text(), QStringLiteral("Invert 3D geometry"));

    const auto settings = dialog.GetImportSettings();
    EXPECT_TRUE(settings.center);
    EXPECT_FALSE(settings.invert);
    EXPECT_FLOAT_EQ(settings.scale, 1.0f);
    EXPECT_FLOAT_EQ(settings.offset.x, 0.0f);
    EXPECT_FLOAT_EQ(settings.offset.y, 0.0f);
    EXPECT_FLOAT_EQ(settings.offset.z, 0.0f);
}

TEST(STLImportDialogTest, ChoicesAreReadBackAndTheScaleIsBounded)
{
    QWidget parent;
    STLImportDialog dialog(&parent);
    // open() returns at once, unlike exec(), so the test can send its clicks directly.
    dialog.open();
    // Each click flips a default: centring goes from on to off, inverting from off to on.
    QTest::mouseClick(dialog.GetCenterCheckBox(), Qt::LeftButton);
    QTest::mouseClick(dialog.GetInvertCheckBox(), Qt::LeftButton);
    QDoubleSpinBox* scale = dialog.GetScaleSpinBox();
    scale->setValue(2.04);
    auto settings = dialog.GetOptions();
    EXPECT_FALSE(settings.center);
    EXPECT_TRUE(settings.invert);
    EXPECT_FLOAT_EQ(settings.scale, 2.0f); // one decimal

    // Values outside the range are clamped, not refused: -5 becomes 0 and 5000 becomes 1000.
    scale->setValue(-5.0);
    EXPECT_DOUBLE_EQ(scale->value(), 0.0);
    scale->setValue(5000.0);
    EXPECT_DOUBLE_EQ(scale->value(), 1000.0);
    EXPECT_EQ(scale->decimals(), 1);
    dialog.reject();
}

TEST(STLImportDialogTest, OkAcceptsAndClosingDoesNot)
{
    QWidget parent;
    STLImportDialog dialog(&parent);
    // The spy is connected before the first opening, so it would also catch an acceptance that
    // closing wrongly reported.
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    dialog.open();
    // Closing a dialog rejects it, so the accepted signal stays silent. The same dialog can then
    // be opened again.
    dialog.close();
    EXPECT_EQ(accepted.count(), 0);

    dialog.open();
    QTest::mouseClick(dialog.GetOkPushButton(), Qt::LeftButton);
    EXPECT_EQ(accepted.count(), 1);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // Shown again, the dialog keeps the last choices.
    dialog.GetInvertCheckBox()->setChecked(true);
    dialog.open();
    EXPECT_TRUE(dialog.GetImportSettings().invert);
    dialog.reject();
}

} // namespace
