// File > Import DICOM files in the real window: the file dialog answered, the series read
// behind the progress dialog into a new study, Save as writing its slices, and the real CT
// folder giving its one slice.
#include "applicationsettings/applicationsettings.h"
#include "dicomimportdriver.h"
#include "filedialogdriver.h"
#include "layers/layer.h"
#include "mainwindow/mainwindow.h"
#include "menudriver.h"
#include "modalwatcher.h"
#include "studies/study.h"
#include "support/testutil.h"
#include "testenvironment.h"
#include "utils/log.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

using Mivo::Studies::Study;
using namespace MainWindowTest;

using DicomImportDriver::Import;
using DicomImportDriver::RunPython;

TEST(DicomImportWindowTest, SeriesImportedSavedAndRealSlice)
{
    if (!DicomImportDriver::SeriesMakerReady()) {
        SKIP_OR_FAIL("python3-pydicom or python3-numpy is missing");
    }
    TestEnv::InitResources();
    Mivo::ApplicationSettings::ApplicationSettings::Instance().disableUpdate = true;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString series = dir.filePath("series");
    ASSERT_EQ(DicomImportDriver::MakeSeries("axial", series), 0);

    // The load's own report, shown when a step fails.
    std::vector<std::string> log;
    std::mutex logMutex;
    const Mivo::Utils::LogHandler previous = Mivo::Utils::SetLogHandler([&](const std::string& text) {
        std::lock_guard<std::mutex> lock(logMutex);
        log.push_back(text);
    });
    struct Restore
    {
        Mivo::Utils::LogHandler handler;
        ~Restore() { Mivo::Utils::SetLogHandler(handler); }
    } restore{previous};
    const auto report = [&]() {
        std::lock_guard<std::mutex> lock(logMutex);
        std::string all;
        for (const std::string& line : log)
            all += line + "\n";
        return all;
    };

    MainWindow window;
    window.resize(1280, 900);
    window.show();
    QCoreApplication::processEvents();

    QString warning;
    ASSERT_TRUE(Import(window, series + "/slice_10.dcm", &warning));
    // The four files of the folder left out are said, each with its reason.
    EXPECT_TRUE(warning.startsWith(QStringLiteral("4 files of the folder left out of the volume:"))) << qPrintable(warning);
    EXPECT_TRUE(warning.contains(QStringLiteral("slice_05b.dcm: same slice position as slice_05.dcm"))) << qPrintable(warning);
    Study* study = window.GetStudy();
    ASSERT_NE(study, nullptr) << report();
    ASSERT_EQ(study->layers.GetLayers().size(), 20u);
    EXPECT_EQ(study->layers.GetLayer(0)->GetWidth(), 64);
    EXPECT_EQ(study->layers.GetLayer(0)->GetHeight(), 48);
    // The window is the load's progress sink: two steps per file of the folder.
    EXPECT_EQ(window.GetMaximum(), 2 * 24);
    EXPECT_EQ(window.GetValue(), 2 * 24);

    const QString shot = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
    if (!shot.isEmpty())
        window.grab().save(QDir(shot).filePath("dicomimport.png"));

    // Save as: the slices in the file inflate to the series' pattern.
    QAction* saveAs = window.GetFileAction("saveStudyAsAction");
    ASSERT_NE(saveAs, nullptr);
    const QString saved = dir.filePath("volume.qel");
    saveAs->trigger();
    ASSERT_TRUE(Choose(window, saved));
    ASSERT_TRUE(QFile::exists(saved));
    QByteArray output;
    EXPECT_EQ(RunPython({TestUtil::DataPath("../mainwindow/layers_savedvolume.py"), saved,
                         dir.filePath("expected.raw"), "64", "48", "20"},
                        &output),
              0)
        << output.constData();

    // The real CT folder: every transcoding carries instance 1, so the first by name is the
    // volume's one slice.
    const QString ct = TestUtil::DataPath("dicom-lossless/cornerstone-ctimage/CTImage.dcm");
    if (QFile::exists(ct)) {
        ASSERT_TRUE(Import(window, ct));
        Study* opened = window.GetStudy();
        ASSERT_NE(opened, nullptr);
        ASSERT_EQ(opened->layers.GetLayers().size(), 1u);
        EXPECT_EQ(opened->layers.GetLayer(0)->GetWidth(), 512);
        EXPECT_EQ(opened->layers.GetLayer(0)->GetHeight(), 512);
        if (!shot.isEmpty())
            window.grab().save(QDir(shot).filePath("dicomimport_ct.png"));
    }
    window.close();
}
