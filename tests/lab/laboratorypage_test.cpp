// The settings dialog's Laboratory page: the laboratory's own certificate authority, checked as
// it is typed, and the permission for plain FTP with its warning beside it.
#include "applicationsettings/applicationsettings.h"
#include "components/settings/applicationsettingsdialog.h"
#include "lab/labtestsupport.h"
#include "support/testutil.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using Mivo::Components::ApplicationSettingsDialog;

namespace {

Mivo::ApplicationSettings::ApplicationSettings& PageSettings()
{
    return Mivo::ApplicationSettings::ApplicationSettings::Instance();
}

// Finds the box by a phrase of its label, so rewording that label makes this null and the check on
// all four widgets fails.
QCheckBox* PlainFtpBox(QWidget& dialog)
{
    for (QCheckBox* box : dialog.findChildren<QCheckBox*>())
        if (box->text().contains(QStringLiteral("unencrypted FTP")))
            return box;
    return nullptr;
}

QLabel* WarningLabel(QWidget& dialog)
{
    for (QLabel* label : dialog.findChildren<QLabel*>())
        if (label->text().contains(QStringLiteral("travel unencrypted")))
            return label;
    return nullptr;
}

// The text must match whole apart from outer spaces, and the first match is taken.
QPushButton* PageButton(QWidget& dialog, const QString& text)
{
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        if (button->text().trimmed() == text)
            return button;
    return nullptr;
}

} // namespace

TEST(LaboratoryPage, CaFileAndPlainFtpPermissionAreShownCheckedAndStored)
{
    const LabTest::Pki& pki = LabTest::Certificates();
    // Without certificates the paths in pki stay empty, so the test ends before it uses them.
    if (!pki.error.isEmpty()) {
        SKIP_OR_FAIL(pki.error.toStdString());
        return;
    }
    QTemporaryDir dir;
    const QString notPem = dir.filePath(QStringLiteral("notes.txt"));
    ASSERT_TRUE(TestUtil::WriteAll(notPem, "not a certificate"));
    auto& settings = PageSettings();
    // Both values are set before the dialog is built, because the checks below expect it to open
    // with them.
    settings.labCaFile = pki.caPem;
    settings.labFtpAllowPlain = false;
    {
        ApplicationSettingsDialog dialog(nullptr, nullptr);
        dialog.show();
        auto* tabs = dialog.findChild<QTabWidget*>();
        ASSERT_TRUE(tabs);
        // The page must be the current tab: isVisible() is false for a widget on a hidden page, so
        // the warning would not count as visible even after the click.
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->tabText(i) == QStringLiteral("Laboratory"))
                tabs->setCurrentIndex(i);
        auto* caFile = dialog.findChild<QLineEdit*>(QStringLiteral("LabCaFile"));
        auto* caState = dialog.findChild<QLabel*>(QStringLiteral("LabCaFileState"));
        QCheckBox* plain = PlainFtpBox(dialog);
        QLabel* warning = WarningLabel(dialog);
        ASSERT_TRUE(caFile && caState && plain && warning);
        EXPECT_EQ(caFile->text(), pki.caPem);
        EXPECT_TRUE(caState->text().startsWith(QStringLiteral("1 certificate")))
            << caState->text().toStdString();
        // The warning stands beside the permission only while it is given.
        EXPECT_FALSE(plain->isChecked());
        EXPECT_FALSE(warning->isVisible());
        plain->click();
        EXPECT_TRUE(warning->isVisible());

        caFile->clear();
        // Typed key by key as a user would, so the field passes through unfinished paths too. The
        // finished one names a file that exists but holds no certificate.
        QTest::keyClicks(caFile, notPem);
        EXPECT_TRUE(caState->text().startsWith(QStringLiteral("No certificate")))
            << caState->text().toStdString();
        caFile->clear();
        EXPECT_TRUE(caState->text().isEmpty());
        // Two spaces lead the path, yet the stored value is compared without them below. The file
        // differs from caPem, so a match proves that Ok stored the new path.
        QTest::keyClicks(caFile, QStringLiteral("  ") + pki.otherCaCert);
        ASSERT_TRUE(PageButton(dialog, QStringLiteral("Ok")));
        PageButton(dialog, QStringLiteral("Ok"))->click();
    }
    EXPECT_TRUE(settings.labFtpAllowPlain);
    EXPECT_EQ(settings.labCaFile, pki.otherCaCert);
    // The settings are one instance for the whole process, so they are emptied for the tests that
    // run after this one.
    settings.labCaFile.clear();
    settings.labFtpAllowPlain = false;
}
