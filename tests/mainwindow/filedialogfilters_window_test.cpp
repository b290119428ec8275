// The file dialogs of the main window list the files they are meant for: each dialog's
// filter is read back from the dialog the menu opens and a folder is listed through it with
// Qt's own wildcard matching, as the dialog's file view does. A save dialog adds its suffix
// to a bare name.
#include "applicationsettings/applicationsettings.h"
#include "filedialogdriver.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "history/historymanager.h"
#include "mainwindow/mainwindow.h"
#include "studies/study.h"
#include "testenvironment.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using Mivo::ApplicationSettings::ApplicationSettings;
using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryObject;

namespace {

// The patterns of one filter as the file dialog takes them: the text between the last
// parentheses, split on blanks ("Model files (*.qel *.mvd)"); a filter without parentheses
// is a list of patterns itself.
QStringList FilterPatternsOf(const QString& filter)
{
    static const QRegularExpression withName(QStringLiteral("^(.*)\\(([^()]*)\\)$"));
    const QRegularExpressionMatch match = withName.match(filter.trimmed());
    const QString patterns = match.hasMatch() ? match.captured(2) : filter;
    return patterns.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// The files of folder that the filter shows, sorted; the dialog matches without regard to case.
QStringList ListedThrough(const QString& folder, const QString& filter)
{
    QDir dir(folder);
    return dir.entryList(FilterPatternsOf(filter), QDir::Files, QDir::Name | QDir::IgnoreCase);
}

// Records the filters of the first file dialog shown and closes it; a question on the way
// (unsaved changes) is answered with Discard. With a path the dialog is answered with it.
class FilterDialogWatcher
{
public:
    explicit FilterDialogWatcher(MainWindow& shown, const QString& answer = QString())
        : window(shown), path(answer)
    {
        QObject::connect(&timer, &QTimer::timeout, [this] { Poll(); });
        timer.start(10);
    }
    bool Wait()
    {
        for (int i = 0; i < 300 && !seen; ++i)
            QTest::qWait(10);
        return seen;
    }
    QStringList filters;
    QString selectedFilter;
    QString defaultSuffix;
    bool saves = false;
    bool seen = false;

private:
    void Poll()
    {
        if (seen)
            return;
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            if (QAbstractButton* discard = box->button(QMessageBox::Discard))
                discard->click();
            else
                box->reject();
            return;
        }
        QFileDialog* dialog = qobject_cast<QFileDialog*>(modal);
        if (!dialog)
            dialog = MainWindowTest::VisibleFileDialog(window);
        if (!dialog || !dialog->isVisible())
            return;
        seen = true;
        filters = dialog->nameFilters();
        selectedFilter = dialog->selectedNameFilter();
        defaultSuffix = dialog->defaultSuffix();
        saves = dialog->acceptMode() == QFileDialog::AcceptSave;
        if (path.isEmpty()) {
            dialog->reject();
            return;
        }
        dialog->setDirectory(QFileInfo(path).absolutePath());
        MainWindowTest::SelectFile(dialog, QFileInfo(path).fileName());
        static_cast<QDialog*>(dialog)->accept();
    }
    MainWindow& window;
    QString path;
    QTimer timer;
};

GeometryObject* AddFilterTestCube(Geometry& scene)
{
    auto* object = new GeometryObject(&scene, false);
    object->GetParameters().name = L"Maxilla";
    object->GetParameters().visible = true;
    if (!object->CreateVertices(8) || !object->CreateFaces(12))
        return nullptr;
    for (int i = 0; i < 8; ++i)
        object->GetVertices()[i].position =
            Mivo::Math::Point((i & 1) ? 10.0f : 0.0f, (i & 2) ? 10.0f : 0.0f, (i & 4) ? 10.0f : 0.0f);
    const uint32_t f[12][3] = {{0, 2, 1}, {1, 2, 3}, {4, 5, 6}, {5, 7, 6}, {0, 1, 4}, {1, 5, 4},
                               {2, 6, 3}, {3, 6, 7}, {0, 4, 2}, {2, 4, 6}, {1, 3, 5}, {3, 7, 5}};
    for (int i = 0; i < 12; ++i) {
        object->GetFaces()[i].a = f[i][0];
        object->GetFaces()[i].b = f[i][1];
        object->GetFaces()[i].c = f[i][2];
    }
    object->CalculateNormals();
    object->UpdateBoundBox();
    object->AddObserver(&scene);
    scene.AppendGeometryObject(object);
    return object;
}

class FileDialogFiltersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestEnv::InitResources();
        ApplicationSettings::Instance().disableUpdate = true;
        Mivo::History::HistoryManager::Instance().Clear();
        window.resize(1280, 800);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        auto* study = new Mivo::Studies::Study(false);
        std::shared_ptr<Geometry> made = study->CreateGeometry();
        ASSERT_NE(AddFilterTestCube(*made), nullptr);
        window.SetStudy(study, true);
        QApplication::processEvents();
        // One file of every kind a dialog of the window deals with, some in capitals as
        // files copied from other systems often are, and two that no dialog wants.
        for (const char* name : {"a.qel", "B.MVD", "c.mvs", "d.stl", "E.STL", "f.obj", "g.ply", "h.wrl", "i.txt",
                                 "j.xml", "k.qel.bak", "l.jpg", "M.PNG", "n.tiff", "o.iso"}) {
            QFile file(folder.filePath(QString::fromLatin1(name)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
    }
    void TearDown() override { Mivo::History::HistoryManager::Instance().Clear(); }

    MainWindow window;
    QTemporaryDir folder;
};

} // namespace

TEST_F(FileDialogFiltersTest, EveryDialogListsTheFilesItIsFor)
{
    const QStringList models = {"a.qel", "B.MVD"};
    const QStringList meshes = {"d.stl", "E.STL", "f.obj", "g.ply", "h.wrl"};
    struct Case
    {
        QAction* action;
        QStringList listed;
    };
    const Case cases[] = {
        {window.GetAction(QStringLiteral("LoadMIVOFileAction")), models},
        {window.GetAction(QStringLiteral("LoadMIVOFileForComparisonAction")), models},
        {window.GetAction(QStringLiteral("OpenStudyAction")), {"c.mvs"}},
        {window.GetAction(QStringLiteral("OpenStudyForComparisonAction")), {"c.mvs"}},
        {window.GetAction(QStringLiteral("SaveModelFileAsAction")), {"a.qel"}},
        {window.GetAction(QStringLiteral("ExportAction")), {"d.stl", "E.STL"}},
        {window.GetImportAction(MainWindow::MaxillaImport), meshes},
        {window.GetImportAction(MainWindow::MandibleImport), meshes},
        {window.GetImportAction(MainWindow::ObjectImport), meshes},
        {window.findChild<QAction*>(QStringLiteral("ImportXRayFileAction")), {"l.jpg", "M.PNG", "n.tiff"}},
        {window.findChild<QAction*>(QStringLiteral("CreateCDContainerAction")), {"o.iso"}},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.action, nullptr);
        SCOPED_TRACE(c.action->text().toStdString());
        ASSERT_TRUE(c.action->isEnabled());
        FilterDialogWatcher watcher(window);
        c.action->trigger();
        ASSERT_TRUE(watcher.Wait());
        ASSERT_FALSE(watcher.filters.isEmpty());
        // A save dialog gives a bare name the suffix of the files it lists.
        if (watcher.saves) {
            EXPECT_TRUE(!watcher.defaultSuffix.isEmpty() &&
                        c.listed.front().endsWith(QLatin1Char('.') + watcher.defaultSuffix, Qt::CaseInsensitive))
                << "default suffix \"" << watcher.defaultSuffix.toStdString() << "\"";
        }
        // The filter shown first lists every file the command reads.
        EXPECT_EQ(ListedThrough(folder.path(), watcher.selectedFilter), c.listed) << watcher.selectedFilter.toStdString();
        // Each further filter narrows the first one down and lists something of it.
        for (const QString& filter : watcher.filters) {
            const QStringList listed = ListedThrough(folder.path(), filter);
            EXPECT_FALSE(listed.isEmpty()) << filter.toStdString();
            for (const QString& file : listed)
                EXPECT_TRUE(c.listed.contains(file)) << filter.toStdString() << " " << file.toStdString();
        }
        QApplication::processEvents();
    }
}

TEST_F(FileDialogFiltersTest, ABareNameTypedInTheExportDialogGetsTheStlSuffix)
{
    QAction* action = window.GetAction(QStringLiteral("ExportAction"));
    ASSERT_NE(action, nullptr);
    FilterDialogWatcher watcher(window, folder.filePath(QStringLiteral("export")));
    action->trigger();
    ASSERT_TRUE(watcher.seen);
    EXPECT_TRUE(QFile::exists(folder.filePath(QStringLiteral("export.stl"))));
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("export"))));
    EXPECT_EQ(QFileInfo(folder.filePath(QStringLiteral("export.stl"))).size(), 84 + 12 * 50);
}
