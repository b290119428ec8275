// A study holding measurements, planes, a macro program, tooth measurements, contours, an
// implant with its mesh and a jaw-motion recording, opened with File > Load study file in
// the real main window and saved with File > Save model file as: the new file holds the
// same chunks and payloads apart from the save history and the raised checksum counter.
#include "contours/toothcontour.h"
#include "filedialogdriver.h"
#include "geometry/geometry.h"
#include "history/historymanager.h"
#include "implants/implant.h"
#include "implants/implantlayer.h"
#include "implants/implantsettings.h"
#include "mainwindow/mainwindow.h"
#include "measurements/anglemeasurement.h"
#include "measurements/customplane.h"
#include "measurements/guideline.h"
#include "measurements/macro.h"
#include "measurements/macroprogram.h"
#include "measurements/macrostep.h"
#include "measurements/measurementitems.h"
#include "measurements/planetoplanemeasurement.h"
#include "measurements/pointtopointmeasurement.h"
#include "measurements/segmentmeasurement.h"
#include "studies/study.h"
#include "support/testutil.h"
#include "testenvironment.h"
#include "zebris/zebris.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using namespace MainWindowTest;

namespace {

// A study with content of every kind of the measurement, implant and jaw-motion chunks.
Mivo::Studies::Study* MakeStudy()
{
    // The caller owns the returned study; the test wraps it in a unique_ptr. GetActiveGeometry is
    // dereferenced at once, so the constructor call used here must already leave an active
    // geometry behind.
    auto* study = new Mivo::Studies::Study(true);
    Mivo::Geometry::Geometry& scene = *study->GetActiveGeometry();
    // U+1F600 lies outside the basic plane and needs two UTF-16 units, so the name also checks
    // that such characters survive writing and reading.
    scene.GetParameters().name = L"Pomiary \U0001F600";
    auto* plane = new Mivo::Measurements::CustomPlane(&scene, L"Sagittal", Mivo::Math::Point(0, 0, 0), 2);
    plane->measurementsProjectionPlane = true;
    Mivo::Measurements::ItemsOf(scene).planes.push_back(plane);
    auto* distance = new Mivo::Measurements::PointToPointMeasurement(&scene, L"Odległość \U0001F600");
    distance->data.points[1].point = Mivo::Math::Point(3, 4, 0);
    distance->data.pointSet[0] = distance->data.pointSet[1] = true;
    auto* planes = new Mivo::Measurements::PlaneToPlaneMeasurement(&scene, L"Planes");
    // The first slot points to the very plane object held in the scene's plane list. The second
    // slot stays as constructed, so a partly filled measurement goes through the file as well.
    planes->data.planes[0] = plane;
    auto* segment = new Mivo::Measurements::SegmentMeasurement(&scene, L"Segment");
    segment->data.points.resize(3);
    Mivo::Measurements::ItemsOf(scene).measurements = {distance, planes, segment};
    auto* program =
        new Mivo::Measurements::MacroProgram(Mivo::Measurements::ItemsOf(scene).macroRecord, L"Makro");
    // The angle measurement belongs to the macro step and is not put in the scene's measurement
    // list, so it does not count towards the 3 measurements expected after loading.
    program->steps.push_back(
        new Mivo::Measurements::MacroStep(program, new Mivo::Measurements::AngleMeasurement(&scene, L"a")));
    Mivo::Measurements::ItemsOf(scene).macroRecord->programs.push_back(program);
    auto* width = new Mivo::Measurements::PointToPointMeasurement(&scene, L"Width");
    width->unavailable = true;
    Mivo::Measurements::ItemsOf(scene).toothMeasurements[20] = width;
    Mivo::Measurements::ItemsOf(scene).guideLines.push_back(
        new Mivo::Measurements::GuideLine(&scene, L"Guide", Mivo::Math::Point(1, 2, 3)));
    // The number 5 is given twice, to the contour and as its index in toothContours; the two must
    // agree.
    auto* contour = new Mivo::Contours::ToothContour(&scene, 5);
    contour->points.resize(4);
    contour->SetFinished(true);
    scene.toothContours[5] = contour;

    auto* implant = new Mivo::Implants::Implant(&scene);
    implant->parameters.name = L"Implant";
    // Layers the settings may start with are dropped first, so the body set at index 0 is the only
    // one.
    implant->settings->ClearLayers();
    auto* body = new Mivo::Implants::ImplantLayer;
    body->SetNumberOfSegments(2);
    body->SetFileData(std::vector<uint8_t>(4096, 7));
    implant->settings->SetLayer(0, body);
    scene.implants.push_back(implant);

    auto* recording = new Mivo::Zebris::Zebris;
    recording->headers[0] = L"Pacjent";
    recording->records.push_back(std::vector<Mivo::Zebris::ZebrisFrame>(3));
    scene.zebrisData = recording;
    return study;
}

} // namespace

TEST(MeasurementsFileWindow, LoadStudyThenSaveAsKeepsEveryChunk)
{
    TestEnv::InitResources();
    QTemporaryDir dir;
    // The round-trip study as the program keeps it: written, read back and written again.
    const QString first = dir.filePath(QStringLiteral("first.qel"));
    const QString source = dir.filePath(QStringLiteral("study.qel"));
    {
        // Both studies live only inside this block, so they are destroyed before the history is
        // cleared and the window is built. Nothing but the files on disk is carried over.
        std::unique_ptr<Mivo::Studies::Study> made(MakeStudy());
        made->SetSaveFile(first.toStdWString(), nullptr, false);
        ASSERT_TRUE(made->Save());
        Mivo::Studies::Study read(false);
        read.SetStudyFile(first.toStdWString(), nullptr);
        read.Load(nullptr, false, false);
        ASSERT_EQ(read.GetGeometryCount(), 1);
        read.SetSaveFile(source.toStdWString(), nullptr, false);
        ASSERT_TRUE(read.Save());
    }
    Mivo::History::HistoryManager::Instance().Clear();

    MainWindow window;
    window.resize(1280, 800);
    window.show();
    QAction* load = window.GetFileAction("openStudyAction");
    ASSERT_NE(load, nullptr);
    // The trigger has to return while the file dialog is still open, because Choose answers that
    // dialog only afterwards. The save below works the same way.
    load->trigger();
    ASSERT_TRUE(Choose(window, source));
    ASSERT_NE(window.GetStudy(), nullptr);
    Mivo::Geometry::Geometry* scene = window.GetStudy()->GetActiveGeometry();
    ASSERT_NE(scene, nullptr);
    // Distance, planes and segment make 3. The tooth width is kept in toothMeasurements and is not
    // part of this list.
    EXPECT_EQ(Mivo::Measurements::ItemsOf(scene).measurements.size(), 3u);
    EXPECT_EQ(scene->implants.size(), 1u);
    EXPECT_NE(scene->zebrisData, nullptr);

    const QString saved = dir.filePath(QStringLiteral("saved.qel"));
    QAction* saveAs = window.GetFileAction("saveStudyAsAction");
    ASSERT_NE(saveAs, nullptr);
    saveAs->trigger();
    ASSERT_TRUE(Choose(window, saved));

    const std::vector<Chunk> a = Chunks(TestUtil::ReadAll(source));
    const std::vector<Chunk> b = Chunks(TestUtil::ReadAll(saved));
    // The loop below indexes both lists with the same i, so the test must stop here if their
    // lengths differ.
    ASSERT_EQ(a.size(), b.size());
    int compared = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        // Ids are compared position by position, which makes the chunk order part of the check. It
        // is an ASSERT because after one mismatch the later pairs would no longer belong together.
        ASSERT_EQ(a[i].id, b[i].id) << i;
        if (a[i].id == 0x2700) // the save history
            continue;
        // The window's load makes another named-matrix set the active one; that record is
        // not part of what this test is about.
        if (a[i].id == 0x4d0)
            continue;
        // The counter is the first four bytes of the payload, copied out with memcpy because the
        // byte buffer need not be aligned for a uint32_t. A source value of 7 must become 8 in the
        // saved file, while everything from byte 4 on stays equal.
        if (a[i].id == 0xb00) { // the checksum counter rises by one
            uint32_t ca, cb;
            std::memcpy(&ca, a[i].payload.constData(), 4);
            std::memcpy(&cb, b[i].payload.constData(), 4);
            EXPECT_EQ(cb, ca + 1);
            EXPECT_EQ(a[i].payload.mid(4), b[i].payload.mid(4));
            continue;
        }
        EXPECT_EQ(a[i].payload, b[i].payload) << std::hex << a[i].id;
        ++compared;
    }
    // Skipped chunks and the counter chunk are not counted, so at least 21 payloads must have
    // matched or been reported. Two files that yield no chunks would pass the size check and the
    // loop, but fail here.
    EXPECT_GT(compared, 20);

    const QString shots = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
    if (!shots.isEmpty())
        window.grab().save(shots + QStringLiteral("/measurements_window.png"));
}
