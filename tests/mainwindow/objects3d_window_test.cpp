// A generated two-jaw study in the real main window: the occlusion and collision maps from
// the menu bar and undone again, and the best-occlusion search started from the 3D objects
// panel's tab. VELUNDA_SCREENSHOT_DIR, when set, receives the window at each stage.
#include "applicationsettings/applicationsettings.h"
#include "components/views/baseviewwidget.h"
#include "components/widgets/doublespinbox.h"
#include "components/setup/findbestocclustionwidget.h"
#include "components/widgets/mydockwidget.h"
#include "components/widgets/mytoolbar.h"
#include "components/tabwidgets/objects3dtabwidget.h"
#include "geometry/face.h"
#include "geometry/latticebox.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/vertex.h"
#include "history/historymanager.h"
#include "mainwindow/mainwindow.h"
#include "modalwatcher.h"
#include "objectswindow.h"
#include "studies/study.h"
#include "support/testutil.h"
#include "testenvironment.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

using Mivo::Geometry::GeometryObject;
using Mivo::History::HistoryManager;
using Mivo::Math::Point;

using MainWindowTest::AddBox;
using MainWindowTest::MenuBarAction;
using MainWindowTest::SaveShot;

namespace {

// Both tests drive a real MainWindow over a study generated afresh in a temporary folder. SetUp
// builds and saves the study, loads it through the window and keeps raw pointers to its scene and
// jaws. These pointers belong to the window's study and are dead once TearDown has destroyed the
// window. The undo history is one object for the whole process, so it is cleared on both sides of
// every test.
class Objects3DWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestEnv::InitResources();
        Mivo::ApplicationSettings::ApplicationSettings::Instance().disableUpdate = true;
        HistoryManager::Instance().Clear();
        // Upper and lower jaw 1.05 mm apart, and above them two teeth that cut into each
        // other by 1 mm (no faces in common planes, so that their faces truly cross).
        {
            // The study used for writing lives only in this block. The window later reads the file
            // into a study of its own, and the local scene here hides the member of that name,
            // which is set only after loading.
            Mivo::Studies::Study study(false);
            std::shared_ptr<Mivo::Geometry::Geometry> scene = study.CreateGeometry();
            // The facing surfaces lie at 0.525 and -0.525, which gives the gap of 1.05 that the
            // best-occlusion test calculates with.
            AddBox(*scene, 0x0, L"Maxilla", -15, 15, 10, 0.525f, 6.525f);
            AddBox(*scene, 0x10000, L"Mandible", -15, 15, 10, -6.525f, -0.525f);
            AddBox(*scene, Mivo::Geometry::Geometry::GetToothTypeCode(0), L"Tooth 11", -14, -6, 4, 7, 12);
            // The teeth share the stretch from -7 to -6. The other measures differ (3.5 against 4,
            // and 7.5 to 11.5 inside 7 to 12), which keeps their faces out of common planes.
            AddBox(*scene, Mivo::Geometry::Geometry::GetToothTypeCode(1), L"Tooth 12", -7, 1, 3.5f, 7.5f,
                   11.5f);
            study.SetSaveFile(dir.filePath(QStringLiteral("generated.qel")).toStdWString(), nullptr, false);
            ASSERT_TRUE(study.Save());
        }
        window.reset(new MainWindow());
        window->resize(1400, 900);
        window->show();
        // A failed assertion in SetUp skips the test body but still runs TearDown, so the tests
        // may use the window and the jaws without checking them again.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), TestUtil::kWindowWaitMs));
        ASSERT_TRUE(window->LoadModelFile(dir.filePath(QStringLiteral("generated.qel")).toStdWString(), false,
                                          false));
        scene = window->GetStudy()->GetActiveGeometry();
        ASSERT_NE(scene, nullptr);
        maxilla = scene->GetGeometryObjectOfType(0x0);
        mandible = scene->GetGeometryObjectOfType(0x10000);
        ASSERT_TRUE(maxilla && mandible);
        window->GetSidePanelDock()->show();
        // Cleared a second time so that the undo counts in the tests hold only their own steps,
        // whatever loading has recorded.
        HistoryManager::Instance().Clear();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        window.reset();
        HistoryManager::Instance().Clear();
    }

    // Vertices of the object whose occlusion distance lies within the shown bands.
    static int Banded(const GeometryObject* o)
    {
        int n = 0;
        // Each comparison adds 1 or 0. The alpha channel carries a distance here, not an opacity,
        // so values above 1 are normal and a vertex at 1.2 or more is not counted.
        for (uint32_t i = 0; i < o->GetVertexCount(); ++i)
            n += o->GetVertices()[i].color.alpha < 1.2f;
        return n;
    }

    QTemporaryDir dir;
    std::unique_ptr<MainWindow> window;
    Mivo::Geometry::Geometry* scene = nullptr;
    GeometryObject* maxilla = nullptr;
    GeometryObject* mandible = nullptr;
};

} // namespace

// The two maps are switched on one after the other and must come off in reverse order: the first
// undo returns to the occlusion map, the second to no map at all.
TEST_F(Objects3DWindow, MapsFromTheMenuBarAndUndoTwice)
{
    // The collision map is offered once the jaws are cut into teeth.
    scene->GetParameters().segmentationStage = 5;
    // The stage was written straight into the parameters, so the window has to refresh its actions
    // itself; a disabled QAction ignores trigger().
    window->UpdateActions();
    QAction* occlusion = MenuBarAction(*window, QStringLiteral("Show occlusion"));
    QAction* collisions = MenuBarAction(*window, QStringLiteral("Show collisions"));
    QAction* undo = MenuBarAction(*window, QStringLiteral("Undo"));
    ASSERT_NE(occlusion, nullptr);
    ASSERT_NE(collisions, nullptr);
    // If no menu entry is found by its text, the action is looked up by its name instead.
    if (!undo)
        undo = window->GetAction(QStringLiteral("UndoAction"));
    ASSERT_NE(undo, nullptr);

    occlusion->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(scene->IsOcclusionShown());
    // Both jaws carry distances where they face each other.
    EXPECT_GT(Banded(maxilla), 50);
    EXPECT_GT(Banded(mandible), 50);
    SaveShot(*window, "objects3d_occlusion.png");

    collisions->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(scene->IsCollisionShown());
    // Only the two teeth can collide: the jaws are 1.05 apart, and the teeth start at 7, above the
    // upper jaw's top at 6.525.
    EXPECT_GT(scene->GetCollisionCount(), 0);
    SaveShot(*window, "objects3d_collisions.png");
    // One step for each map; a map that recorded more would break the two undos below.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 2);

    undo->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(scene->IsOcclusionShown());
    undo->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(scene->GetParameters().colourMapOn);
    // The menu's check marks must follow the undo too, with no call to UpdateActions from the
    // test.
    EXPECT_FALSE(occlusion->isChecked());
    EXPECT_FALSE(collisions->isChecked());
    SaveShot(*window, "objects3d_undone.png");
}

// Runs the search twice through the same button. The first run moves the jaw as one undo step; the
// second is refused, so the jaw and the count must stay as the first run left them.
TEST_F(Objects3DWindow, FindBestOcclusionFromThePanelMovesTheLowerJawInOneStep)
{
    QAction* tab = window->GetSidePanelButton(MainWindow::Objects3DPanel);
    ASSERT_NE(tab, nullptr);
    EXPECT_TRUE(window->GetTabBar()->actions().contains(tab));
    tab->trigger();
    QApplication::processEvents();
    auto* panel =
        qobject_cast<Mivo::Components::Objects3DTabWidget*>(window->GetSidePanel(MainWindow::Objects3DPanel));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(window->GetSidePanelStack()->currentWidget(), panel);
    EXPECT_TRUE(panel->isVisible());
    QPushButton* button = panel->GetFindBestOcclusionButton();
    EXPECT_EQ(button->text(), QStringLiteral("Find best occlusion"));
    ASSERT_TRUE(button->isEnabled());
    SaveShot(*window, "objects3d_panel.png");

    // The dialog: the mandible, translation along Z only, five steps of 0.5 mm.
    QStringList offered;
    // The watcher has to exist before the click that opens the dialog, because its handler works
    // while the dialog is open. It fills offered by reference, and the list is read only after the
    // click has returned.
    ModalWatcher watcher([&](QWidget* modal) {
        auto* dialog = qobject_cast<Mivo::Components::FindBestOcclustionWidget*>(modal);
        // Any other modal window is closed, so that the test fails on a later check and does not
        // wait for an answer nobody gives.
        if (!dialog) {
            modal->close();
            return;
        }
        QComboBox* targets = dialog->GetTargetComboBox();
        for (int i = 0; i < targets->count(); ++i)
            offered << targets->itemText(i);
        targets->setCurrentIndex(targets->findText(QStringLiteral("Mandible")));
        // The argument true picks the rotation controls and false the translation ones.
        dialog->GetUseCheckBox(true)->setChecked(false);
        dialog->GetAxisCheckBox(false, 0)->setChecked(false);
        dialog->GetStepsSpinBox(false)->setValue(5);
        dialog->GetStepSizeSpinBox(false)->setValue(0.5);
        // The picture is taken before the click on Calculate, which closes the dialog. With the
        // variable unset it goes to the temporary folder.
        dialog->grab().save(QDir(qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR", QDir::tempPath()))
                                .filePath(QStringLiteral("objects3d_dialog.png")));
        QTest::mouseClick(dialog->GetCalculateButton(), Qt::LeftButton);
    });
    QTest::mouseClick(button, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_TRUE(watcher.Seen());
    EXPECT_EQ(watcher.Title(), QStringLiteral("Find best occlusion tool"));
    EXPECT_TRUE(offered.contains(QStringLiteral("Mandible")));
    EXPECT_TRUE(offered.contains(QStringLiteral("Maxilla")));

    // Up by 1 mm: 0.05 mm below the upper jaw, the upper jaw where it was.
    EXPECT_NEAR(mandible->GetMatrix().m[14], 1.0, 1e-5);
    EXPECT_NEAR(maxilla->GetMatrix().m[14], 0.0, 1e-6);
    EXPECT_TRUE(scene->IsOcclusionShown());
    // Moving the jaw and showing the map count together as a single step.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    SaveShot(*window, "objects3d_best_occlusion.png");

    // Too fine a grid is refused with a warning; nothing runs and nothing is recorded.
    std::unique_ptr<ModalWatcher> warningWatcher;
    // warningWatcher is declared outside the handler because it must outlive it: the handler
    // creates it, but the warning comes only after the dialog is gone.
    ModalWatcher dialogWatcher([&warningWatcher](QWidget* modal) {
        auto* dialog = qobject_cast<Mivo::Components::FindBestOcclustionWidget*>(modal);
        if (!dialog) {
            modal->close();
            return;
        }
        // Three axes each for translation and rotation with 11 steps give 11 to the power of 6, or
        // 1771561 positions, the number the warning must name.
        for (bool rotation : {false, true}) {
            dialog->GetUseCheckBox(rotation)->setChecked(true);
            for (int axis = 0; axis < 3; ++axis)
                dialog->GetAxisCheckBox(rotation, axis)->setChecked(true);
            dialog->GetStepsSpinBox(rotation)->setValue(11);
        }
        // The warning opens once the dialog has closed.
        warningWatcher.reset(new ModalWatcher(ModalWatcher::AcceptMessageBox()));
        QTest::mouseClick(dialog->GetCalculateButton(), Qt::LeftButton);
    });
    QTest::mouseClick(button, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_TRUE(dialogWatcher.Seen());
    // The pointer is still null if the handler never reached the dialog, so it is tested before
    // Seen() is called.
    ASSERT_TRUE(warningWatcher && warningWatcher->Seen());
    EXPECT_EQ(warningWatcher->Title(), QStringLiteral("Warning"));
    EXPECT_TRUE(warningWatcher->Text().contains(QStringLiteral("1771561")))
        << warningWatcher->Text().toStdString();
    // The count of 1 and the offset of 1.0 both stem from the first search.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    EXPECT_NEAR(mandible->GetMatrix().m[14], 1.0, 1e-5);

    // Undo puts the jaw back.
    HistoryManager::Instance().Undo();
    EXPECT_NEAR(mandible->GetMatrix().m[14], 0.0, 1e-6);
}
