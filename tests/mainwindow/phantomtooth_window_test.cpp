// The arch measurements panel's phantom tooth in the real window: the add button waits for a
// tooth to be chosen, adds that tooth's phantom mesh as one undo step, and asks before it
// replaces a tooth that is already there.
#include "applicationsettings/applicationsettings.h"
#include "components/dialogs/modalrunner.h"
#include "components/measurements/rorurotabwidget.h"
#include "components/widgets/mydockwidget.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "history/historymanager.h"
#include "mainwindow/mainwindow.h"
#include "meshimportdriver.h"
#include "studies/study.h"
#include "support/testutil.h"
#include "testenvironment.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using Mivo::Components::ModalRunner;
using Mivo::Components::RoruroTabWidget;
using Mivo::History::HistoryManager;
using namespace MainWindowTest;

TEST(PhantomToothWindow, TheArchPanelAddsTheChosenPhantomTooth)
{
    TestEnv::InitResources();
    Mivo::ApplicationSettings::ApplicationSettings::Instance().disableUpdate = true;
    // The history is one instance shared by the whole process, so steps left by an earlier test
    // would otherwise still be in it.
    HistoryManager::Instance().Clear();
    MainWindow window;
    window.resize(1400, 900);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestUtil::kWindowWaitMs));
    window.NewModelFileActionTrigered();
    Import(window, MainWindow::MaxillaImport, TestUtil::DataPath(QStringLiteral("sample_upper_10k.stl")));
    Mivo::Geometry::Geometry* scene = window.GetStudy() ? window.GetStudy()->GetActiveGeometry() : nullptr;
    ASSERT_NE(scene, nullptr);
    // Counted after the import, so the jaw mesh is part of the baseline and the later checks for
    // one object more, and for none more, concern the phantom alone.
    const size_t objectsBefore = scene->objects.size();

    window.GetSidePanelDock()->show();
    QAction* tab = window.GetSidePanelButton(MainWindow::RoruroPanel);
    ASSERT_NE(tab, nullptr);
    tab->trigger();
    QApplication::processEvents();
    auto* panel = qobject_cast<RoruroTabWidget*>(window.GetSidePanel(MainWindow::RoruroPanel));
    ASSERT_NE(panel, nullptr);
    QComboBox* teeth = panel->GetPhantomComboBox();
    QPushButton* add = panel->GetPhantomAddButton();
    ASSERT_TRUE(teeth && add);
    // Entry 0 stands for no choice and keeps the button disabled; the other 32 are the choices.
    ASSERT_EQ(teeth->count(), 33);
    EXPECT_EQ(teeth->currentIndex(), 0);
    EXPECT_FALSE(add->isEnabled()) << "nothing chosen yet";

    const int tooth21 = teeth->findText(QStringLiteral("Tooth 21"));
    // findText gives -1 for a missing text and 0 is the entry without a tooth, so only a positive
    // index is a usable choice.
    ASSERT_GT(tooth21, 0);
    teeth->setCurrentIndex(tooth21);
    EXPECT_TRUE(add->isEnabled());
    // Emptied right before the click, so that the undo count of 1 below measures this click and
    // not the import.
    HistoryManager::Instance().Clear();
    QTest::mouseClick(add, Qt::LeftButton);
    QApplication::processEvents();
    // A tooth's object type is its number times 256: 21 * 256 = 5376, or 0x1500.
    Mivo::Geometry::GeometryObject* added = scene->GetGeometryObjectOfType(21 * 256);
    ASSERT_NE(added, nullptr) << "the phantom of tooth 21 is in the scene";
    EXPECT_GT(added->GetVertexCount(), 0);
    EXPECT_EQ(scene->objects.size(), objectsBefore + 1);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);

    // Once more: the question comes, and No leaves the scene as it is.
    int questions = 0;
    // The runner answers in place of a user, so the click below does not wait for input. Only
    // message boxes are counted, though any dialog would get No.
    ModalRunner::SetRunner([&questions](QDialog& dialog) {
        if (qobject_cast<QMessageBox*>(&dialog))
            ++questions;
        return static_cast<int>(QMessageBox::No);
    });
    QTest::mouseClick(add, Qt::LeftButton);
    // The runner holds a reference to the local counter, so it must be removed before the test
    // returns.
    ModalRunner::SetRunner(nullptr);
    EXPECT_EQ(questions, 1);
    // The same pointer shows that the mesh was kept rather than replaced by an equal one, and the
    // unchanged count that the refusal recorded no step.
    EXPECT_EQ(scene->GetGeometryObjectOfType(21 * 256), added);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);

    // This takes the phantom out of the scene, so the pointer in added must not be followed from
    // here on.
    HistoryManager::Instance().Undo();
    EXPECT_EQ(scene->GetGeometryObjectOfType(21 * 256), nullptr);
    EXPECT_EQ(scene->objects.size(), objectsBefore);

    teeth->setCurrentIndex(0);
    EXPECT_FALSE(add->isEnabled());
    // The history outlives the local window, so the steps about its scene are dropped while that
    // scene still exists.
    HistoryManager::Instance().Clear();
}
