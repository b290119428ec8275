// Edit > Clear history and Help > About of the main window, and the About dialog itself.
#include "applicationsettings/applicationsettings.h"
#include "components/dialogs/aboutdialog.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/historycommandgeometry.h"
#include "geometry/importers/creategeometryobjectimporter.h"
#include "geometry/importers/geometryobjectimporter.h"
#include "geometry/importers/meshimportsettings.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "mainwindow/mainwindow.h"
#include "modalwatcher.h"
#include "settingsinstance.h"
#include "studies/study.h"
#include "support/testutil.h"
#include "testenvironment.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

using Mivo::ApplicationSettings::ApplicationSettings;
using Mivo::Components::AboutDialog;
using Mivo::Studies::Study;

using MainWindowTest::Settings;

namespace {

// Gives the tests a fixed program version and an empty history afterwards. Both live in objects
// shared by the whole test program, and TearDown also runs when an assertion ends a test early, so
// the restoring belongs here and not in the test bodies.
class HistoryAndAboutTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestEnv::InitResources();
        Settings().disableUpdate = true;
        std::copy(Settings().programVersion, Settings().programVersion + 4, kept);
        // The display order differs from the array order: the fourth number comes before the
        // third, so {3, 1, 7, 2} is shown as "3.1.2_7". Four different values make a swap visible.
        const int32_t shown[4] = {3, 1, 7, 2};
        std::copy(shown, shown + 4, Settings().programVersion);
    }
    void TearDown() override
    {
        std::copy(kept, kept + 4, Settings().programVersion);
        Mivo::History::HistoryManager::Instance().Clear();
    }
    int32_t kept[4] = {0, 0, 0, 0};
};

// Makes a study with the sample jaw, to be handed over to a window. A missing importer is recorded
// as a failure but still returns a study, with an empty scene; the object count checked by the
// caller then stops the test.
Study* ImportedStudy()
{
    auto* study = new Study(false);
    std::shared_ptr<Mivo::Geometry::Geometry> scene = study->CreateGeometry();
    Mivo::Geometry::Importers::MeshImportSettings options;
    auto importer = Mivo::Geometry::Importers::CreateGeometryObjectImporter(
        TestUtil::DataPath(QStringLiteral("sample_lower_10k.stl")).toStdWString(), nullptr, scene.get(),
        &options);
    EXPECT_TRUE(importer);
    if (importer)
        for (Mivo::Geometry::GeometryObject* object : importer->Import())
            scene->AppendGeometryObject(object);
    return study;
}

TEST_F(HistoryAndAboutTest, ClearHistoryDisablesUndoAndRedoAndKeepsTheStudy)
{
    MainWindow window;
    // Undo and Redo wait for their work (hidden, so always disabled); let them show their state.
    window.ReleasePendingActionsForTest();
    window.SetStudy(ImportedStudy(), true);
    Study* const study = window.GetStudy();
    ASSERT_NE(study, nullptr);
    const size_t objects = study->GetActiveGeometry()->GetGeometryObjects().size();
    ASSERT_EQ(objects, 1u);

    Mivo::History::HistoryManager& history = Mivo::History::HistoryManager::Instance();
    // Starting from an empty history makes the counts below depend on this test's own steps alone.
    history.Clear();
    // Two steps are needed: undoing one of them leaves one to undo and one to redo, so both
    // actions are enabled before the clearing and their later state means something.
    for (int i = 0; i < 2; ++i) {
        auto* set = new Mivo::History::HistorySet();
        set->Add(
            new Mivo::History::Geometry::HistoryCommandGeometry(set, 0, study->GetActiveGeometry(), nullptr));
        history.AddSet(set);
    }
    history.Undo();
    // The steps were added directly to the history, so the window is told to refresh its actions
    // before they are read.
    window.UpdateActions();
    ASSERT_TRUE(window.GetAction("UndoAction")->isEnabled());
    ASSERT_TRUE(window.GetAction("RedoAction")->isEnabled());

    window.GetAction("ClearHistoryAction")->trigger();
    EXPECT_EQ(history.GetUndoCount(), 0);
    EXPECT_EQ(history.GetRedoCount(), 0);
    EXPECT_FALSE(window.GetAction("UndoAction")->isEnabled());
    EXPECT_FALSE(window.GetAction("RedoAction")->isEnabled());
    EXPECT_FALSE(window.GetAction("ClearHistoryAction")->isEnabled());
    // The same study pointer and object count show that only the steps were dropped, not the work
    // they describe.
    EXPECT_EQ(window.GetStudy(), study);
    EXPECT_EQ(study->GetActiveGeometry()->GetGeometryObjects().size(), objects);
}

TEST_F(HistoryAndAboutTest, AboutShowsTheVersionAndClosesWithOkOrEscape)
{
    {
        AboutDialog dialog;
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("About"));
        EXPECT_EQ(dialog.minimumSize(), QSize(500, 350));
        EXPECT_EQ(dialog.maximumSize(), QSize(500, 850));
        EXPECT_EQ(dialog.windowModality(), Qt::WindowModal);
        EXPECT_FALSE(dialog.windowFlags() & Qt::WindowContextHelpButtonHint);
        EXPECT_EQ(dialog.GetVersionLine(), QString::fromStdWString(Settings().GetApplicationName()) +
                                               QStringLiteral(" version 3.1.2_7"));
        QStringList texts;
        for (QLabel* label : dialog.findChildren<QLabel*>())
            texts << label->text();
        for (const std::wstring& line :
             {Settings().GetCompanyName(), Settings().GetCompanyCity(), Settings().GetCompanyStreet()})
            EXPECT_TRUE(texts.contains(QString::fromStdWString(line)));
        // Asks for more than the maximum in both directions: 800 x 1000 is cut to 500 x 850.
        dialog.resize(800, 1000);
        EXPECT_EQ(dialog.size(), QSize(500, 850));
    }

    MainWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestUtil::kWindowWaitMs));
    for (bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Escape" : "Ok");
        QString line;
        // The watcher must exist before the action is triggered, because trigger() returns only
        // once the dialog has closed. Any other modal window is closed, so the test fails and does
        // not hang.
        ModalWatcher watcher([&](QWidget* modal) {
            auto* dialog = qobject_cast<AboutDialog*>(modal);
            if (!dialog) {
                modal->close();
                return;
            }
            // Copied while the dialog is alive, since it is deleted by the time trigger() returns.
            // If no About dialog came, the text stays empty and the check on its ending fails.
            line = dialog->GetVersionLine();
            if (escape)
                QTest::keyClick(dialog, Qt::Key_Escape);
            else
                QTest::mouseClick(dialog->findChild<QPushButton*>(), Qt::LeftButton);
        });
        window.GetAction("AboutAction")->trigger();
        EXPECT_TRUE(watcher.Seen());
        EXPECT_TRUE(line.endsWith(QStringLiteral("3.1.2_7")));
        // The slot deleted the dialog.
        EXPECT_TRUE(window.findChildren<AboutDialog*>().isEmpty());
    }
}

} // namespace
