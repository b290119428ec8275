// Each mesh import of the File menu is one undo step that takes back exactly what it added:
// in the real main window a note is added through the notes panel, a mesh is imported
// through the File menu, and Edit -> Undo removes the mesh (bringing back the jaw an
// imported jaw replaced) while the note stays; Edit -> Redo brings the mesh back, and only
// the next Undo takes the note.
#include "applicationsettings/applicationsettings.h"
#include "components/noteinfodialog.h"
#include "components/stlimportdialog.h"
#include "components/tabwidgets/notestabwidget.h"
#include "filedialogdriver.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "history/historymanager.h"
#include "mainwindow/mainwindow.h"
#include "menudriver.h"
#include "modalwatcher.h"
#include "studies/regionnote.h"
#include "studies/study.h"
#include "support/testutil.h"
#include "testenvironment.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using Mivo::Components::NoteInfoDialog;
using Mivo::Components::NotesTabWidget;
using Mivo::Components::STLImportDialog;
using Mivo::Geometry::GeometryObject;

namespace {

const QString kNoteText = QStringLiteral("Check the molar");

// File -> the chain's import command, the file chosen, the options accepted as they stand.
void ImportThroughFileMenu(MainWindow& window, MainWindow::ImportChain chain, const QString& file)
{
    ASSERT_TRUE(MenuDriver::TriggerThroughMenu(window, window.GetImportAction(chain)));
    QFileDialog* files = window.GetImportFileDialog(chain);
    ASSERT_NE(files, nullptr);
    ASSERT_TRUE(files->isVisible());
    MainWindowTest::SelectFile(files, file);
    static_cast<QDialog*>(files)->accept();
    auto* options = static_cast<STLImportDialog*>(window.GetImportOptionsDialog(chain));
    ASSERT_NE(options, nullptr);
    ASSERT_TRUE(options->isVisible());
    QTest::mouseClick(options->GetOkPushButton(), Qt::LeftButton);
    QApplication::processEvents();
}

// The notes panel's "Add note" with a typed text, as the user adds one.
void AddNoteThroughPanel(MainWindow& window)
{
    window.GetAction(QStringLiteral("ViewerPictureAction"))->trigger();
    QApplication::processEvents();
    QAction* button = window.GetSidePanelButton(MainWindow::NotesPanel);
    ASSERT_NE(button, nullptr);
    QWidget* tab = window.GetTabBar()->widgetForAction(button);
    ASSERT_NE(tab, nullptr);
    QTest::mouseClick(tab, Qt::LeftButton);
    QApplication::processEvents();
    auto* panel = qobject_cast<NotesTabWidget*>(window.GetSidePanel(MainWindow::NotesPanel));
    ASSERT_NE(panel, nullptr);
    QPushButton* add = nullptr;
    for (QPushButton* candidate : panel->findChildren<QPushButton*>())
        if (candidate->text() == QStringLiteral("Add note") && candidate->isVisible())
            add = candidate;
    ASSERT_NE(add, nullptr);
    QTest::mouseClick(add, Qt::LeftButton);
    ASSERT_EQ(panel->GetOpenNoteEditors().size(), 1u);
    NoteInfoDialog* editor = panel->GetOpenNoteEditors()[0];
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor));
    QTest::keyClicks(editor->GetNoteEdit(), kNoteText);
    QTest::mouseClick(editor->GetOkButton(), Qt::LeftButton);
    QApplication::processEvents();
}

bool HoldsTheNote(MainWindow& window)
{
    for (const auto& entry : window.GetStudy()->GetActiveGeometry()->GetRegionNotes())
        if (entry.second && QString::fromStdWString(entry.second->text) == kNoteText)
            return true;
    return false;
}

std::vector<GeometryObject*> Objects(MainWindow& window)
{
    return window.GetStudy()->GetActiveGeometry()->objects;
}

bool EditMenu(MainWindow& window, const char* action)
{
    const bool clicked = MenuDriver::TriggerThroughMenu(window, window.GetAction(QLatin1String(action)));
    QApplication::processEvents();
    return clicked;
}

} // namespace

TEST(ImportUndoWindow, EachImportIsOneUndoStepAndLeavesTheNoteBeforeIt)
{
    TestEnv::InitResources();
    Mivo::ApplicationSettings::ApplicationSettings::Instance().disableUpdate = true;
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
    const QString upper = TestUtil::DataPath(QStringLiteral("sample_upper_10k.stl"));
    const QString lower = TestUtil::DataPath(QStringLiteral("sample_lower_10k.stl"));

    const struct
    {
        const char* what;
        MainWindow::ImportChain chain;
        QString file;
        int32_t code; // of the object the import adds; -1: a new free object
    } cases[] = {
        {"maxilla over the maxilla already there", MainWindow::MaxillaImport, upper, 0x0},
        {"mandible", MainWindow::MandibleImport, lower, 0x10000},
        {"object", MainWindow::ObjectImport, lower, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Mivo::History::HistoryManager::Instance().Clear();
        MainWindow window;
        window.resize(1400, 900);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

        // A study with an upper jaw, then the note.
        ImportThroughFileMenu(window, MainWindow::MaxillaImport, upper);
        ASSERT_NE(window.GetStudy(), nullptr);
        ASSERT_EQ(Objects(window).size(), 1u);
        AddNoteThroughPanel(window);
        ASSERT_TRUE(HoldsTheNote(window));
        const std::vector<GeometryObject*> beforeImport = Objects(window);

        ImportThroughFileMenu(window, c.chain, c.file);
        const std::vector<GeometryObject*> afterImport = Objects(window);
        GeometryObject* imported = afterImport.empty() ? nullptr : afterImport.back();
        ASSERT_NE(imported, nullptr);
        ASSERT_EQ(std::count(beforeImport.begin(), beforeImport.end(), imported), 0) << "nothing was imported";
        if (c.code >= 0)
            EXPECT_EQ(imported->GetType(), c.code);
        else
            EXPECT_GT(imported->GetType(), 0x20000);
        // The jaw import replaces the jaw of its kind; the others add one object.
        EXPECT_EQ(afterImport.size(), c.chain == MainWindow::MaxillaImport ? 1u : 2u);

        // Edit -> Undo: exactly the import goes, the note stays.
        ASSERT_TRUE(window.GetAction(QStringLiteral("UndoAction"))->isEnabled());
        ASSERT_TRUE(EditMenu(window, "UndoAction"));
        EXPECT_EQ(Objects(window), beforeImport);
        EXPECT_TRUE(HoldsTheNote(window)) << "undo of the import took the note";

        // Edit -> Redo: the imported mesh again, the note still there.
        ASSERT_TRUE(EditMenu(window, "RedoAction"));
        EXPECT_EQ(Objects(window), afterImport);
        EXPECT_TRUE(HoldsTheNote(window));

        // The step before the import was the note's own.
        ASSERT_TRUE(EditMenu(window, "UndoAction"));
        EXPECT_EQ(Objects(window), beforeImport);
        ASSERT_TRUE(EditMenu(window, "UndoAction"));
        EXPECT_FALSE(HoldsTheNote(window));
        EXPECT_EQ(Objects(window), beforeImport);

        ModalWatcher watcher([](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QAbstractButton* discard = box ? box->button(QMessageBox::Discard) : nullptr;
            if (discard)
                discard->click();
            else
                modal->close();
        });
        window.close();
        Mivo::History::HistoryManager::Instance().Clear();
    }
}
