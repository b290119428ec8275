// The 3D objects panel's phantom teeth and upload files in the real main window: a
// phantom tooth replaces a tooth of a generated two-jaw study and Edit > Undo brings the
// old one back; an upload runs its export through the window's progress. With
// VELUNDA_SCREENSHOT_DIR set the window is saved at each stage.
#include "applicationsettings/applicationsettings.h"
#include "components/tabwidgets/objects3dtabwidget.h"
#include "components/views/baseviewwidget.h"
#include "components/widgets/mydockwidget.h"
#include "geometry/face.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/latticebox.h"
#include "geometry/vertex.h"
#include "history/historymanager.h"
#include "mainwindow/mainwindow.h"
#include "modalsequence.h"
#include "objectswindow.h"
#include "studies/study.h"
#include "support/testutil.h"
#include "testenvironment.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using Mivo::Components::Objects3DTabWidget;
using Mivo::Geometry::GeometryObject;
using Mivo::History::HistoryManager;

using MainWindowTest::AddBox;
using MainWindowTest::MenuBarAction;
using MainWindowTest::SaveShot;

namespace {

// Drives the 3D objects panel inside a real main window, working on a small study generated for
// each test. The fixture saves two jaws and a tooth to a temporary file, loads it through the
// window and keeps pointers to the loaded scene and the panel. A test sets the selection in the
// scene's parameters, queues answers for the expected dialogs, calls the panel's slot and then
// checks the scene or the written files. The undo history is a singleton shared between tests, so
// it is cleared around each of them.
class ObjectsTeethWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A failed ASSERT here leaves SetUp at once; gtest then skips the test body but still runs
        // TearDown, where resetting an empty window pointer does nothing.
        TestEnv::InitResources();
        Mivo::ApplicationSettings::ApplicationSettings::Instance().disableUpdate = true;
        HistoryManager::Instance().Clear();
        {
            // The inner scope destroys this study and its scene before the window starts, so the
            // test works on objects read back from the file.
            Mivo::Studies::Study study(false);
            std::shared_ptr<Mivo::Geometry::Geometry> scene = study.CreateGeometry();
            AddBox(*scene, 0x0, L"Upper jaw (1)", -30, 30, 25, 0.5f, 10.5f);
            AddBox(*scene, 0x10000, L"Lower jaw", -30, 30, 25, -10.5f, -0.5f);
            // Type codes identify the objects: tooth 11 gets 11 * 256 = 2816, while 0 and 0x10000
            // are the jaws. The tests look the tooth up by this same product.
            AddBox(*scene, 11 * 256, L"Tooth 11", 0, 8, 4, -12, -2);
            study.SetSaveFile(dir.filePath(QStringLiteral("generated.qel")).toStdWString(), nullptr, false);
            ASSERT_TRUE(study.Save());
        }
        window.reset(new MainWindow());
        window->resize(1400, 900);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), TestUtil::kWindowWaitMs));
        ASSERT_TRUE(window->LoadModelFile(dir.filePath(QStringLiteral("generated.qel")).toStdWString(), false,
                                          false));
        scene = window->GetStudy()->GetActiveGeometry();
        ASSERT_NE(scene, nullptr);
        window->GetSidePanelDock()->show();
        QAction* tab = window->GetSidePanelButton(MainWindow::Objects3DPanel);
        ASSERT_NE(tab, nullptr);
        tab->trigger();
        panel = qobject_cast<Objects3DTabWidget*>(window->GetSidePanel(MainWindow::Objects3DPanel));
        ASSERT_NE(panel, nullptr);
        panel->SetProgress(window.get());
        // Cleared again after loading, so that the undo count of 1 expected later covers the
        // phantom replacement alone.
        HistoryManager::Instance().Clear();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        // The window goes first, while the history singleton and the temporary folder still exist;
        // scene and panel must not be used after this.
        window.reset();
        HistoryManager::Instance().Clear();
    }

    void Select(int code)
    {
        // Code 0 is a real object here, the upper jaw, so a zero code does not mean that nothing
        // is selected.
        scene->GetParameters().selectionIsObject = true;
        scene->GetParameters().selectedObjectType = code;
    }

    // Declared before the window, so it is destroyed after it and the loaded file's folder
    // outlasts the window.
    QTemporaryDir dir;
    std::unique_ptr<MainWindow> window;
    Mivo::Geometry::Geometry* scene = nullptr;
    Objects3DTabWidget* panel = nullptr;
};

} // namespace

TEST_F(ObjectsTeethWindow, PhantomToothReplacesTheToothAndEditUndoRestoresIt)
{
    GeometryObject* box = scene->GetGeometryObjectOfType(11 * 256);
    ASSERT_NE(box, nullptr);
    Select(11 * 256);
    SaveShot(*window, "objectsteeth_before.png");
    // The answers are prepared before the slot is called, because the dialogs open while it runs.
    // An unexpected dialog is closed instead of being left waiting for input.
    ModalSequence answers({[](QWidget* modal) {
                               auto* input = qobject_cast<QInputDialog*>(modal);
                               if (!input) {
                                   modal->close();
                                   return;
                               }
                               input->setTextValue(QStringLiteral("Tooth 11"));
                               input->accept();
                           },
                           [](QWidget* modal) {
                               auto* box = qobject_cast<QMessageBox*>(modal);
                               if (!box) {
                                   modal->close();
                                   return;
                               }
                               box->button(QMessageBox::Yes)->click();
                           }});
    panel->AddPhantomToothActionTriggered();
    EXPECT_TRUE(answers.WaitDone());
    // Fatal, since the next lines index both titles.
    ASSERT_EQ(answers.titles.size(), 2);
    EXPECT_EQ(answers.titles[0], QStringLiteral("Choose phantom teeth"));
    EXPECT_EQ(answers.titles[1], QStringLiteral("Replace"));
    GeometryObject* phantom = scene->GetGeometryObjectOfType(11 * 256);
    ASSERT_NE(phantom, nullptr);
    EXPECT_NE(phantom, box);
    EXPECT_TRUE(phantom->GetParameters().phantom);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    SaveShot(*window, "objectsteeth_phantom.png");

    // Brings the menu entries up to date with the history before the enabled state is checked.
    window->UpdateActions();
    QAction* undo = MenuBarAction(*window, QStringLiteral("Undo"));
    ASSERT_NE(undo, nullptr);
    ASSERT_TRUE(undo->isEnabled());
    undo->trigger();
    QApplication::processEvents();
    // Compares pointers: undo has to put back the very same object, not an equal copy.
    EXPECT_EQ(scene->GetGeometryObjectOfType(11 * 256), box);
    SaveShot(*window, "objectsteeth_undone.png");
}

TEST_F(ObjectsTeethWindow, UploadRunsThroughTheWindowsProgress)
{
    const QDir upload(QString::fromStdWString(
        Mivo::ApplicationSettings::ApplicationSettings::Instance().GetUploadFolder()));
    // Leftovers from an earlier run would break the count of exactly one exported file below.
    QDir(upload).removeRecursively();
    GeometryObject* upper = scene->GetGeometryObjectOfType(0);
    ASSERT_NE(upper, nullptr);
    Select(0);
    ModalSequence answers({[](QWidget* modal) {
                               auto* confirm =
                                   modal->findChild<QPushButton*>(QStringLiteral("ConfirmUploadButton"));
                               if (!confirm) {
                                   modal->close();
                                   return;
                               }
                               confirm->click();
                           },
                           [](QWidget* modal) {
                               if (auto* box = qobject_cast<QMessageBox*>(modal))
                                   box->button(QMessageBox::Ok)->click();
                               else
                                   modal->close();
                           }});
    panel->UploadActionTriggered();
    EXPECT_TRUE(answers.WaitDone());
    ASSERT_EQ(answers.titles.size(), 2);
    EXPECT_EQ(answers.titles[0], QStringLiteral("Confirm upload"));
    EXPECT_EQ(answers.titles[1], QStringLiteral("File upload"));
    // The space and both parentheses of "Upper jaw (1)" each become an underscore in the file
    // name, giving "Upper_jaw__1_"; the wildcard covers whatever precedes it.
    const QStringList files = upload.entryList({QStringLiteral("*_Upper_jaw__1_.stl")}, QDir::Files);
    ASSERT_EQ(files.size(), 1);
    // A binary STL has an 80-byte header, a 4-byte triangle count and 50 bytes per triangle, so 12
    // faces would give 84 + 600 = 684 bytes.
    EXPECT_EQ(QFile(upload.filePath(files[0])).size(), 84 + 50 * qint64(upper->GetFaceCount()));
    QDir(upload).removeRecursively();
}
