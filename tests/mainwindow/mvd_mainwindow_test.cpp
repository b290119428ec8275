// The real main window with older model files: File > Open model shows the jaws and teeth of
// a generated ".mvd" and lists its model sets; File > Replace by older model file swaps the
// models of the current model set as one undo step and keeps the compared models; a damaged
// file shows "Loading error" and leaves the open study as it was. VELUNDA_SCREENSHOT_DIR,
// when set, receives screenshots.
#include "applicationsettings/applicationsettings.h"
#include "filedialogdriver.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "history/historymanager.h"
#include "mainwindow/mainwindow.h"
#include "modalwatcher.h"
#include "studies/study.h"
#include "support/testutil.h"
#include "testenvironment.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Mivo::ApplicationSettings::ApplicationSettings;
using namespace MainWindowTest;

namespace {

QString Generate(const QTemporaryDir& dir, const QString& scenario)
{
    const QString script = QDir(TestUtil::DataPath("..")).filePath("studies/mvd/mvd_generator.py");
    const QString out = dir.filePath(scenario + ".mvd");
    if (QProcess::execute("python3", {script, scenario, out}) != 0)
        return QString();
    return out;
}

void Settle()
{
    for (int i = 0; i < 20; ++i) {
        QCoreApplication::processEvents();
        QTest::qWait(25);
    }
}

void Screenshot(QWidget& window, const char* name)
{
    const QByteArray shots = qgetenv("VELUNDA_SCREENSHOT_DIR");
    if (shots.isEmpty() || !window.windowHandle() || !window.windowHandle()->screen())
        return;
    const QPixmap shot = window.windowHandle()->screen()->grabWindow(window.winId());
    shot.save(QDir(QString::fromLocal8Bit(shots)).filePath(QString::fromLatin1(name)));
}

std::vector<int32_t> Codes(const Mivo::Geometry::Geometry& scene)
{
    std::vector<int32_t> codes;
    for (const Mivo::Geometry::GeometryObject* object : scene.objects)
        codes.push_back(object->GetType());
    return codes;
}

} // namespace

TEST(OlderModelFileMainWindow, OpenReplaceAndDamagedFiles)
{
    TestEnv::InitResources();
    ApplicationSettings::Instance().disableUpdate = true;
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
    Mivo::History::HistoryManager& history = Mivo::History::HistoryManager::Instance();
    history.Clear();
    QTemporaryDir dir;
    const QString full = Generate(dir, "full4");
    const QString damaged = Generate(dir, "face_index");
    if (full.isEmpty() || damaged.isEmpty()) {
        SKIP_OR_FAIL("python3 could not write the model files");
    }
    const std::vector<int32_t> fileCodes = {0, 0x700, 0xB00, 0x10700, 0x11F00};

    MainWindow window;
    window.resize(1200, 800);
    window.show();

    // File > Open model on a damaged file: "Loading error" and still no study.
    {
        ModalWatcher watcher(ModalWatcher::AcceptMessageBox());
        window.LoadMIVOFileActionTriggered();
        ASSERT_TRUE(Choose(window, damaged));
        EXPECT_TRUE(watcher.Seen());
        EXPECT_EQ(watcher.Title(), QStringLiteral("Loading error"));
    }
    EXPECT_EQ(window.GetStudy(), nullptr);

    // File > Open model.
    window.LoadMIVOFileActionTriggered();
    ASSERT_TRUE(Choose(window, full));
    Mivo::Studies::Study* opened = window.GetStudy();
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->olderModelLoaded, 1);
    ASSERT_GE(opened->GetGeometryCount(), 1);
    EXPECT_EQ(window.GetModelSetComboBox()->count(), opened->GetGeometryCount());
    EXPECT_EQ(Codes(*opened->GetGeometry(0)), fileCodes);
    Settle();
    Screenshot(window, "mvd_open_model.png");

    // File > Replace by older model file on a study with its own jaws and a compared model.
    window.NewModelFileActionTrigered();
    Mivo::Studies::Study* study = window.GetStudy();
    ASSERT_NE(study, nullptr);
    Mivo::Geometry::Geometry* scene = study->GetActiveGeometry();
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->AddGeometryObject(0, L"Own upper"), nullptr);
    ASSERT_NE(scene->AddGeometryObject(0x20001, L"Compared"), nullptr);
    history.Clear();
    window.ReplaceMIVOFileActionTriggered();
    ASSERT_TRUE(Choose(window, full));
    EXPECT_EQ(window.GetStudy(), study);
    ASSERT_EQ(study->GetActiveGeometry(), scene);
    std::vector<int32_t> replaced = fileCodes;
    replaced.push_back(0x20001);
    EXPECT_EQ(Codes(*scene), replaced);
    EXPECT_EQ(history.GetUndoCount(), 1);
    Settle();
    Screenshot(window, "mvd_replace_model.png");

    // A damaged file: "Loading error", the study as it was.
    {
        ModalWatcher watcher(ModalWatcher::AcceptMessageBox());
        window.ReplaceMIVOFileActionTriggered();
        ASSERT_TRUE(Choose(window, damaged));
        EXPECT_TRUE(watcher.Seen());
        EXPECT_EQ(watcher.Title(), QStringLiteral("Loading error"));
    }
    EXPECT_EQ(window.GetStudy(), study);
    EXPECT_EQ(Codes(*scene), replaced);
    EXPECT_EQ(history.GetUndoCount(), 1);

    // One undo brings the study's own models back.
    history.Undo();
    EXPECT_EQ(Codes(*scene), (std::vector<int32_t>{0, 0x20001}));
    Settle();
    Screenshot(window, "mvd_after_undo.png");
    history.Clear();
    // Closing asks about the unsaved replacement; the test drops it.
    ModalWatcher discard([](QWidget* widget) {
        if (auto* box = qobject_cast<QMessageBox*>(widget))
            box->button(QMessageBox::Discard)->click();
        else
            widget->close();
    });
    window.close();
    EXPECT_TRUE(discard.Seen());
}
