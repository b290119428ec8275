// The settings dialog's arch-forms page: it lists the forms of the wire libraries for each
// jaw with their stored "offered" flag, and unticking one stores the flag at once (with its
// partner), so that the next dialog shows it unticked.
#include "applicationsettings/applicationsettings.h"
#include "arches/arch_fakecatalog.h"
#include "components/settings/applicationsettingsdialog.h"

#include <QListWidget>
#include <QTabWidget>

#include <gtest/gtest.h>

using Mivo::ApplicationSettings::ApplicationSettings;
using Mivo::Components::ApplicationSettingsDialog;

namespace {

// The two lists of the page, upper first.
std::vector<QListWidget*> ArchFormLists(ApplicationSettingsDialog& dialog)
{
    QTabWidget* tabs = dialog.GetTabWidget();
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->tabText(i) == QStringLiteral("Arch forms")) {
            QList<QListWidget*> lists = tabs->widget(i)->findChildren<QListWidget*>();
            return std::vector<QListWidget*>(lists.begin(), lists.end());
        }
    return {};
}

QStringList ArchFormRows(const QListWidget* list)
{
    QStringList rows;
    for (int i = 0; i < list->count(); ++i)
        rows << list->item(i)->text() + (list->item(i)->checkState() == Qt::Checked ? "+" : "-");
    return rows;
}

} // namespace

TEST(SettingsArchForms, ThePageListsTheLibrariesFormsAndStoresTheirFlags)
{
    ApplicationSettings& settings = ApplicationSettings::Instance();
    settings.SetDefaults();
    ArchTest::FakeWireCatalog catalog;
    // 103 has a lower partner form in the table of pairs; 201 has no entry at all.
    settings.arches[102] = false;
    settings.archPartners[103] = 104;
    ASSERT_EQ(settings.arches.count(201), 0u);
    {
        ApplicationSettingsDialog dialog(nullptr, nullptr);
        std::vector<QListWidget*> lists = ArchFormLists(dialog);
        ASSERT_EQ(lists.size(), 2u);
        EXPECT_EQ(ArchFormRows(lists[0]),
                  (QStringList{"Straight+", "-", QString::fromLatin1("Br\xe9sil") + "+"}));
        EXPECT_EQ(ArchFormRows(lists[1]), QStringList{"Lower straight+"});

        // Unticking stores at once; the rows are read back from the settings.
        lists[0]->item(2)->setCheckState(Qt::Unchecked);
        EXPECT_FALSE(settings.arches.at(103));
        EXPECT_FALSE(settings.arches.at(104)) << "the partner form follows";
        EXPECT_EQ(lists[0]->item(2)->checkState(), Qt::Unchecked);
        // A form the table does not know is not added to it and stays offered.
        lists[1]->item(0)->setCheckState(Qt::Unchecked);
        EXPECT_EQ(settings.arches.count(201), 0u);
        EXPECT_EQ(lists[1]->item(0)->checkState(), Qt::Checked);
    }
    {
        ApplicationSettingsDialog dialog(nullptr, nullptr);
        std::vector<QListWidget*> lists = ArchFormLists(dialog);
        ASSERT_EQ(lists.size(), 2u);
        EXPECT_EQ(ArchFormRows(lists[0]),
                  (QStringList{"Straight+", "-", QString::fromLatin1("Br\xe9sil") + "-"}));
    }
    settings.SetDefaults();
}
