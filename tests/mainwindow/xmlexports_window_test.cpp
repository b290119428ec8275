// The brackets panel's "Generate XML" button in the real main window, its save dialog answered.
#include "components/tabwidgets/bracketstabwidget.h"
#include "components/widgets/mydockwidget.h"
#include "filedialogdriver.h"
#include "geometry/geometry.h"
#include "history/historymanager.h"
#include "mainwindow/mainwindow.h"
#include "measurements/measurement.h"
#include "measurements/measurementitems.h"
#include "menudriver.h"
#include "modalwatcher.h"
#include "studies/study.h"
#include "testenvironment.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>

#include <gtest/gtest.h>

#include <memory>
#include "support/testutil.h"

using Mivo::Components::BracketsTabWidget;

namespace {

// Drives two XML exports through a shown main window and checks the files they write. SetUp
// installs a study in the window, each test arms Answer before it triggers its export, and then it
// waits for the file to appear in a temporary directory of its own. The history is shared by the
// whole process, so it is cleared before and after each test.
class XmlExportsWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestEnv::InitResources();
        Mivo::History::HistoryManager::Instance().Clear();
        window.reset(new MainWindow());
        window->resize(1500, 1000);
        window->show();
        // A failed assertion here ends SetUp and skips the test body, but TearDown still runs.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), TestUtil::kWindowWaitMs));
        // Brackets are edited on a later model set.
        auto* study = new Mivo::Studies::Study(true);
        study->CreateGeometry();
        study->SetActiveGeometry(1);
        window->SetStudy(study, true);
        Mivo::Geometry::Geometry* scene = study->GetActiveGeometry();
        ASSERT_NE(scene, nullptr);
        // Two measured widths.
        for (int id : {0, 8}) {
            Mivo::Measurements::Measurement* m = Mivo::Measurements::ItemsOf(scene).GetToothMeasurement(id);
            ASSERT_NE(m, nullptr);
            m->unavailable = true;
        }
        QApplication::processEvents();
    }
    void TearDown() override
    {
        // The window goes first, so the Clear below also drops anything its destruction might add
        // to the history.
        window.reset();
        Mivo::History::HistoryManager::Instance().Clear();
    }
    // Answers the next save dialog with path.
    std::unique_ptr<ModalWatcher> Answer(const QString& path)
    {
        // The path is captured by value, so the callback does not depend on the caller's string.
        // Any modal other than a file dialog is closed, so it cannot hold up the test; the missing
        // file then makes it fail.
        return std::unique_ptr<ModalWatcher>(new ModalWatcher([path](QWidget* modal) {
            if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
                MainWindowTest::SelectFile(dialog, path);
                // accept() is protected in QFileDialog but public in QDialog; the call is virtual,
                // so the file dialog's own version still runs.
                static_cast<QDialog*>(dialog)->accept();
            } else {
                modal->close();
            }
        }));
    }
    static bool XmlLintAccepts(const QString& path)
    {
        // Without xmllint the check passes unperformed. With it, only well-formedness is tested,
        // and a failed start or a crash counts as rejection, since QProcess::execute then returns
        // a negative number.
        if (QStandardPaths::findExecutable(QStringLiteral("xmllint")).isEmpty())
            return true;
        return QProcess::execute(QStringLiteral("xmllint"), {QStringLiteral("--noout"), path}) == 0;
    }
    static void Shoot(QWidget& widget, const QString& name)
    {
        // Unset or empty, the variable turns screenshots off.
        const QString shots = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
        if (shots.isEmpty())
            return;
        QDir().mkpath(shots);
        widget.grab().save(QDir(shots).filePath(name + QStringLiteral(".png")));
    }
    std::unique_ptr<MainWindow> window;
};

} // namespace

TEST_F(XmlExportsWindow, BracketsPanelButtonWritesTheBracketSet)
{
    window->GetSidePanelDock()->show();
    QApplication::processEvents();
    auto* brackets = qobject_cast<BracketsTabWidget*>(window->GetSidePanel(MainWindow::BracketsPanel));
    ASSERT_NE(brackets, nullptr);
    QPushButton* button = brackets->GetXmlButton();
    ASSERT_NE(button, nullptr);
    // click() does nothing on a disabled button, so this fails at once instead of after the wait
    // below.
    ASSERT_TRUE(button->isEnabled());
    Shoot(*window, QStringLiteral("brackets_xml_button"));
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("brackets.xml"));
    std::unique_ptr<ModalWatcher> watcher = Answer(path);
    button->click();
    // Up to 100 waits of 50 ms, about 5 s; qWait keeps events running meanwhile.
    for (int i = 0; i < 100 && !QFile::exists(path); ++i)
        QTest::qWait(50);
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_TRUE(XmlLintAccepts(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file is opened without text translation, so line endings and the final newline must
    // match too.
    EXPECT_EQ(file.readAll(),
              QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<BracketSet>\n</BracketSet>\n"));
}

TEST_F(XmlExportsWindow, GenerateXmlWritesTheMeasurements)
{
    QAction* action = window->GetFileAction("GenerateXMLAction");
    ASSERT_NE(action, nullptr);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("measurements.xml"));
    std::unique_ptr<ModalWatcher> watcher = Answer(path);
    action->trigger();
    // Up to 10 s here; the content is not compared, only its presence and form.
    for (int i = 0; i < 200 && !QFile::exists(path); ++i)
        QTest::qWait(50);
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_TRUE(XmlLintAccepts(path));
}
