// A study whose second model set has an X-ray picture carrying our lateral analysis,
// traced at the landmark positions of the synthetic cephalogram: opened with File > Load
// study file in the real main window, the model set chosen in the combo box gives its
// tracing, which computes the values of the independent numpy check; File > Save model
// file as writes the same chunks apart from the save history and the checksum counter.
#include "cephalometry/cephalometry.h"
#include "cephalometry/cephalometryfunction.h"
#include "cephalometry/cephalometryitems.h"
#include "cephalometry/cephalometrypoint.h"
#include "filedialogdriver.h"
#include "geometry/geometry.h"
#include "history/historymanager.h"
#include "images/internalimage.h"
#include "mainwindow/mainwindow.h"
#include "studies/study.h"
#include "support/testutil.h"
#include "testenvironment.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

using namespace MainWindowTest;

namespace {

QString CephData(const char* name)
{
    return TestUtil::DataPath(QStringLiteral("ceph/") + QLatin1String(name));
}

// Every landmark clicked at its place on the picture, in the order of the walk.
void Trace(Mivo::Cephalometry::Cephalometry& t, const QJsonObject& positions)
{
    const double scale = positions.value(QStringLiteral("mm_per_pixel")).toDouble();
    const QJsonObject placed = positions.value(QStringLiteral("landmarks")).toObject();
    t.SelectPoint(-1, nullptr, false);
    t.NextStep(nullptr, false);
    while (t.GetCurrentPointIndex() >= 0 && t.GetCurrentPointIndex() < int(t.landmarks.size())) {
        const int index = t.GetCurrentPointIndex();
        const QJsonArray pixel = placed.value(QString::number(t.landmarks[size_t(index)]->id)).toArray();
        t.SetPointPosition(index,
                           Mivo::Math::Point(0.0f, float(scale * pixel.at(0).toDouble()),
                                             float(-scale * pixel.at(1).toDouble())),
                           nullptr, false);
        t.NextStep(nullptr, false);
    }
}

Mivo::Studies::Study* MakeStudy()
{
    auto* study = new Mivo::Studies::Study(true);
    study->GetGeometry(0)->GetParameters().name = L"Models";
    std::shared_ptr<Mivo::Geometry::Geometry> scene = study->CreateGeometry();
    scene->GetParameters().name = L"Cephalometry set";
    auto* picture = new Mivo::Images::InternalImage(1);
    picture->number = 1;
    EXPECT_TRUE(picture->LoadFromFile(QImage(CephData("cephalogram.png")), L"Cephalogram", L"Synthetic"));
    scene->internalImages.push_back(picture);
    scene->GetParameters().xRayIndex = 0;
    auto* tracing = new Mivo::Cephalometry::Cephalometry(scene.get());
    EXPECT_TRUE(tracing->LoadDefinition(CephData("lateral.xml").toStdWString()));
    Trace(*tracing, QJsonDocument::fromJson(TestUtil::ReadAll(CephData("cephalogram.json"))).object());
    tracing->diagnosis = L"Klasa II \U0001F600";
    picture->SetCephalometry(tracing);
    return study;
}

} // namespace

TEST(CephalometryWindow, TracedPictureOfTheSecondModelSetLoadsComputesAndSaves)
{
    TestEnv::InitResources();
    QProcess check;
    check.start(QStringLiteral("/usr/bin/python3"),
                {TestUtil::DataPath(QStringLiteral("../cephalometry/ceph_check.py")), CephData("lateral.xml"),
                 CephData("cephalogram.json")});
    if (!check.waitForFinished(60000) || check.exitCode() != 0) {
        SKIP_OR_FAIL("the numpy check did not run (python3-numpy, python3-shapely)");
    }
    const QJsonObject expected =
        QJsonDocument::fromJson(check.readAllStandardOutput()).object().value(QStringLiteral("functions")).toObject();
    ASSERT_FALSE(expected.isEmpty());

    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("first.qel"));
    const QString source = dir.filePath(QStringLiteral("study.qel"));
    {
        std::unique_ptr<Mivo::Studies::Study> made(MakeStudy());
        made->SetSaveFile(first.toStdWString(), nullptr, false);
        ASSERT_TRUE(made->Save());
        Mivo::Studies::Study read(false);
        read.SetStudyFile(first.toStdWString(), nullptr);
        read.Load(nullptr, false, false);
        ASSERT_EQ(read.GetGeometryCount(), 2);
        read.SetSaveFile(source.toStdWString(), nullptr, false);
        ASSERT_TRUE(read.Save());
    }
    Mivo::History::HistoryManager::Instance().Clear();

    MainWindow window;
    window.resize(1280, 800);
    window.show();
    QAction* load = window.GetFileAction("openStudyAction");
    ASSERT_NE(load, nullptr);
    load->trigger();
    ASSERT_TRUE(Choose(window, source));
    ASSERT_NE(window.GetStudy(), nullptr);
    ASSERT_EQ(window.GetStudy()->GetGeometryCount(), 2);

    QComboBox* sets = window.GetModelSetComboBox();
    ASSERT_NE(sets, nullptr);
    ASSERT_GE(sets->count(), 2);
    sets->setCurrentIndex(1);
    QApplication::processEvents();
    Mivo::Geometry::Geometry* scene = window.GetStudy()->GetActiveGeometry();
    ASSERT_EQ(scene, window.GetStudy()->GetGeometry(1));
    Mivo::Cephalometry::Cephalometry* tracing = Mivo::Cephalometry::ItemsOf(scene).GetCephalometry();
    ASSERT_NE(tracing, nullptr);
    EXPECT_EQ(tracing->GetGeometry(), scene);
    EXPECT_EQ(tracing->name, L"Lateral analysis");
    EXPECT_EQ(tracing->diagnosis, L"Klasa II \U0001F600");
    EXPECT_TRUE(tracing->IsComplete());
    ASSERT_EQ(int(tracing->functions.size()), expected.size());
    for (size_t i = 0; i < tracing->functions.size(); ++i) {
        const Mivo::Cephalometry::CephalometryFunction* f = tracing->functions[i];
        float value = 0.0f;
        ASSERT_TRUE(tracing->TryComputeFunctionByIndex(int(i), &value)) << f->id;
        EXPECT_NEAR(value, expected.value(QString::number(f->id)).toDouble(), 1e-4) << "function " << f->id;
    }
    // The first model set has no picture of its own: no tracing there.
    EXPECT_EQ(Mivo::Cephalometry::ItemsOf(window.GetStudy()->GetGeometry(0)).GetCephalometry(), nullptr);

    const QString saved = dir.filePath(QStringLiteral("saved.qel"));
    QAction* saveAs = window.GetFileAction("saveStudyAsAction");
    ASSERT_NE(saveAs, nullptr);
    saveAs->trigger();
    ASSERT_TRUE(Choose(window, saved));

    const std::vector<Chunk> a = Chunks(TestUtil::ReadAll(source));
    const std::vector<Chunk> b = Chunks(TestUtil::ReadAll(saved));
    ASSERT_EQ(a.size(), b.size());
    int tracingChunks = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        ASSERT_EQ(a[i].id, b[i].id) << i;
        if (a[i].id == 0x2700) // the save history
            continue;
        // The window's load makes another named-matrix set the active one; that record is
        // not part of what this test is about.
        if (a[i].id == 0x4d0)
            continue;
        if (a[i].id == 0xb00) { // the checksum counter rises by one
            uint32_t ca, cb;
            std::memcpy(&ca, a[i].payload.constData(), 4);
            std::memcpy(&cb, b[i].payload.constData(), 4);
            EXPECT_EQ(cb, ca + 1);
            EXPECT_EQ(a[i].payload.mid(4), b[i].payload.mid(4));
            continue;
        }
        EXPECT_EQ(a[i].payload, b[i].payload) << std::hex << a[i].id;
        if (a[i].id >= 0x1100 && a[i].id <= 0x1560) // the tracing's chunks
            ++tracingChunks;
    }
    // The analysis, its 25 landmarks, 15 lines, 25 functions and four help pictures.
    EXPECT_EQ(tracingChunks, 1 + 25 + 15 + 25 + 4);

    const QString shots = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
    if (!shots.isEmpty())
        window.grab().save(shots + QStringLiteral("/cephalometry_window.png"));
}
