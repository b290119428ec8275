// Each mesh import of the File menu is one undo step that takes back exactly what it added:
// in the real main window a note is added through the notes panel, a mesh is imported
// through the File menu, and Edit -> Undo removes the mesh (bringing back the jaw an
// imported jaw replaced) while the note stays; Edit -> Redo brings the mesh back, and only
// the next Undo takes the note. And the import options refuse a scale of 0, which would
// collapse the mesh onto one point.
#include "applicationsettings/applicationsettings.h"
#include "components/dialogs/noteinfodialog.h"
#include "components/setup/stlimportdialog.h"
#include "components/tabwidgets/notestabwidget.h"
#include "filedialogdriver.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/vertex.h"
#include "history/historymanager.h"
#include "mainwindow/mainwindow.h"
#include "menudriver.h"
#include "modalwatcher.h"
#include "studies/regionnote.h"
#include "studies/study.h"
#include "support/testutil.h"
#include "testenvironment.h"

#include <QAction>
#include <QCheckBox>
#include <QApplication>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <limits>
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
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor, TestUtil::kWindowWaitMs));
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

// Closes the window without saving the study it holds.
void CloseDiscarding(MainWindow& window)
{
    ModalWatcher watcher([](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QAbstractButton* discard = box ? box->button(QMessageBox::Discard) : nullptr;
        if (discard)
            discard->click();
        else
            modal->close();
    });
    window.close();
}

// Answers the next message box that opens with OK and keeps its text; only message boxes
// are answered, so the window-modal options dialog underneath is left alone.
class UndoTestMessageBoxAnswer
{
public:
    UndoTestMessageBoxAnswer()
    {
        QObject::connect(&timer, &QTimer::timeout, [this]() {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(widget);
                if (box && box->isVisible()) {
                    text = box->text();
                    ++answered;
                    box->accept();
                    return;
                }
            }
        });
        timer.start(20);
    }
    QString text;
    int answered = 0;

private:
    QTimer timer;
};

// The extent along x, y and z of the corners of a binary STL file, read here directly.
std::vector<float> StlExtent(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    uint32_t count = 0;
    std::memcpy(&count, bytes.constData() + 80, 4);
    float low[3] = {std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                    std::numeric_limits<float>::max()};
    float high[3] = {-low[0], -low[1], -low[2]};
    for (uint32_t t = 0; t < count; ++t) {
        for (int corner = 0; corner < 3; ++corner) {
            for (int k = 0; k < 3; ++k) {
                float value = 0.0f;
                std::memcpy(&value, bytes.constData() + 84 + 50 * t + 12 + 12 * corner + 4 * k, 4);
                low[k] = std::min(low[k], value);
                high[k] = std::max(high[k], value);
            }
        }
    }
    return {high[0] - low[0], high[1] - low[1], high[2] - low[2]};
}

std::vector<float> ObjectExtent(const GeometryObject& object)
{
    float low[3] = {std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                    std::numeric_limits<float>::max()};
    float high[3] = {-low[0], -low[1], -low[2]};
    for (uint32_t i = 0; i < object.GetVertexCount(); ++i) {
        const Mivo::Math::Point& p = object.GetVertices()[i].position;
        const float c[3] = {p.x, p.y, p.z};
        for (int k = 0; k < 3; ++k) {
            low[k] = std::min(low[k], c[k]);
            high[k] = std::max(high[k], c[k]);
        }
    }
    return {high[0] - low[0], high[1] - low[1], high[2] - low[2]};
}

} // namespace

TEST(ImportUndoWindow, EachImportIsOneUndoStepAndLeavesTheNoteBeforeIt)
{
    TestEnv::InitResources();
    Mivo::ApplicationSettings::ApplicationSettings::Instance().disableUpdate = true;
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
    const QString upper = TestUtil::DataPath(QStringLiteral("sample_upper_10k.stl"));
    const QString lower = TestUtil::DataPath(QStringLiteral("sample_lower_10k.stl"));
    // "Import STL file" reads the other mesh formats too (by the name's extension), through
    // the same import.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString obj = dir.filePath(QStringLiteral("tetrahedron.obj"));
    ASSERT_TRUE(TestUtil::WriteAll(obj, "v 0 0 0\nv 10 0 0\nv 0 10 0\nv 0 0 10\n"
                                        "f 1 3 2\nf 1 2 4\nf 1 4 3\nf 2 3 4\n"));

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
        {"object from an OBJ file", MainWindow::ObjectImport, obj, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Mivo::History::HistoryManager::Instance().Clear();
        MainWindow window;
        window.resize(1400, 900);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestUtil::kWindowWaitMs));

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

        CloseDiscarding(window);
        Mivo::History::HistoryManager::Instance().Clear();
    }
}

// "OK" with a scale of 0 tells the user and leaves the options dialog open; nothing is
// imported until a scale above 0 is given, which then scales the mesh.
TEST(ImportUndoWindow, TheOptionsRefuseAScaleOfZero)
{
    TestEnv::InitResources();
    Mivo::ApplicationSettings::ApplicationSettings::Instance().disableUpdate = true;
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
    Mivo::History::HistoryManager::Instance().Clear();
    const QString upper = TestUtil::DataPath(QStringLiteral("sample_upper_10k.stl"));
    const std::vector<float> fileExtent = StlExtent(upper);
    ASSERT_EQ(fileExtent.size(), 3u);

    MainWindow window;
    window.resize(1400, 900);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestUtil::kWindowWaitMs));
    ASSERT_TRUE(MenuDriver::TriggerThroughMenu(window, window.GetImportAction(MainWindow::ObjectImport)));
    QFileDialog* files = window.GetImportFileDialog(MainWindow::ObjectImport);
    ASSERT_NE(files, nullptr);
    MainWindowTest::SelectFile(files, upper);
    static_cast<QDialog*>(files)->accept();
    auto* options = static_cast<STLImportDialog*>(window.GetImportOptionsDialog(MainWindow::ObjectImport));
    ASSERT_NE(options, nullptr);
    ASSERT_TRUE(options->isVisible());
    options->GetCenterCheckBox()->setChecked(false);

    options->GetScaleSpinBox()->setValue(0.0);
    {
        UndoTestMessageBoxAnswer answer;
        QTest::mouseClick(options->GetOkPushButton(), Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(answer.answered, 1);
        EXPECT_EQ(answer.text, QStringLiteral("The scale must be greater than 0."));
    }
    EXPECT_TRUE(options->isVisible());
    EXPECT_TRUE(window.GetStudy() == nullptr || Objects(window).empty());

    options->GetScaleSpinBox()->setValue(0.5);
    QTest::mouseClick(options->GetOkPushButton(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(options->isVisible());
    ASSERT_NE(window.GetStudy(), nullptr);
    ASSERT_EQ(Objects(window).size(), 1u);
    const std::vector<float> extent = ObjectExtent(*Objects(window)[0]);
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(extent[k], 0.5f * fileExtent[k], 1e-3f * fileExtent[k]) << "axis " << k;

    CloseDiscarding(window);
    Mivo::History::HistoryManager::Instance().Clear();
}
