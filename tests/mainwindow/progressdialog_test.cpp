// The application's progress window can be neither cancelled nor closed by the user.
#include "components/dialogs/progressdialog.h"

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using Mivo::Components::ProgressDialog;

TEST(ProgressDialog, KeysAndCloseRequestsLeaveItOpenAndUncancelled)
{
    ProgressDialog dialog(nullptr, Qt::CustomizeWindowHint);
    dialog.setRange(0, 10);
    // One of ten steps: a value at the maximum would reset and hide the dialog by itself, and the
    // visibility checks below would fail.
    dialog.setValue(1);
    dialog.show();
    QApplication::processEvents();
    ASSERT_TRUE(dialog.isVisible());
    EXPECT_TRUE(dialog.findChildren<QPushButton*>().isEmpty());

    // Connected before the first key press, so a cancellation by any of the keys or by close() is
    // counted.
    QSignalSpy canceled(&dialog, &QProgressDialog::canceled);
    for (int key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_A})
        QTest::keyClick(&dialog, static_cast<Qt::Key>(key));
    // close() returns false only when the widget refuses the close event.
    EXPECT_FALSE(dialog.close());
    QApplication::processEvents();

    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(dialog.wasCanceled());
    EXPECT_EQ(canceled.count(), 0);
    EXPECT_EQ(dialog.value(), 1);

    dialog.setValue(4);
    EXPECT_EQ(dialog.value(), 4);
}

TEST(ProgressDialog, ResetHidesItAndAShowAgainHasNoCancelButton)
{
    ProgressDialog dialog(nullptr, Qt::CustomizeWindowHint);
    dialog.setRange(0, 3);
    dialog.show();
    dialog.setValue(3); // the final value resets and hides it
    QApplication::processEvents();
    EXPECT_FALSE(dialog.isVisible());

    dialog.setCancelButtonText(QStringLiteral("Cancel")); // a caller adding one back
    dialog.setRange(0, 5);
    dialog.show();
    QApplication::processEvents();
    // findChildren also returns hidden buttons, so the added one must be gone, not merely
    // invisible.
    EXPECT_TRUE(dialog.findChildren<QPushButton*>().isEmpty());
    // No value has reached the maximum of 5, so the hiding comes from reset() itself.
    dialog.reset();
    EXPECT_FALSE(dialog.isVisible());
}
