// The settings dialog's tooth values reach the open scene: OK reports each changed value to
// the active scene's hook, and only the changed ones.
#include "applicationsettings/applicationsettings.h"
#include "components/dialogs/modalrunner.h"
#include "components/settings/applicationsettingsdialog.h"
#include "geometry/geometry.h"
#include "studies/study.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <map>

using Mivo::ApplicationSettings::ApplicationSettings;
using Mivo::Components::ApplicationSettingsDialog;
using Mivo::Components::ModalRunner;

namespace {

void PressOk(QDialog& dialog)
{
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        if (button->text().trimmed() == QStringLiteral("Ok")) {
            button->click();
            return;
        }
    ADD_FAILURE() << "no Ok button";
}

} // namespace

TEST(SettingsToothValues, OkReportsOnlyChangedValuesToTheActiveScene)
{
    ApplicationSettings& settings = ApplicationSettings::Instance();
    settings.SetDefaults();
    ModalRunner::SetRunner([](QDialog&) { return static_cast<int>(QDialog::Accepted); });
    Mivo::Studies::Study study(true);
    Mivo::Geometry::Geometry* scene = study.GetActiveGeometry();
    ASSERT_NE(scene, nullptr);
    const double stored12 = settings.GetToothValue(12);

    {
        ApplicationSettingsDialog dialog(nullptr, &study);
        dialog.findChild<QLineEdit*>(QStringLiteral("Tooth11"))->setText(QStringLiteral("3,5"));
        dialog.findChild<QLineEdit*>(QStringLiteral("Tooth47"))->setText(QStringLiteral("x"));
        PressOk(dialog);
    }
    // Unparsable text is stored as 0, and that is a change too.
    EXPECT_EQ(scene->GetReportedToothValues(), (std::map<int32_t, double>{{11, 3.5}, {47, 0.0}}));
    EXPECT_DOUBLE_EQ(settings.GetToothValue(11), 3.5);
    EXPECT_DOUBLE_EQ(settings.GetToothValue(12), stored12);

    // Untouched, OK reports nothing.
    scene->reportedToothValues.clear();
    {
        ApplicationSettingsDialog dialog(nullptr, &study);
        PressOk(dialog);
    }
    EXPECT_TRUE(scene->GetReportedToothValues().empty());

    // Without a study OK only stores the value.
    {
        ApplicationSettingsDialog dialog(nullptr, nullptr);
        dialog.findChild<QLineEdit*>(QStringLiteral("Tooth21"))->setText(QStringLiteral("4.25"));
        PressOk(dialog);
    }
    EXPECT_DOUBLE_EQ(settings.GetToothValue(21), 4.25);
    EXPECT_TRUE(scene->GetReportedToothValues().empty());

    ModalRunner::SetRunner(nullptr);
    settings.SetDefaults();
}
