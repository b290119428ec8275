// A study holding a contour built on a generated jaw saves, loads and saves again to the
// same bytes.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "contours/contourfixtures.h"
#include "contours/geometryjobcontour.h"
#include "contours/toothcontour.h"
#include "geometry/geometry.h"
#include "history/historymanager.h"
#include "roundtrip/roundtripstudy.h"
#include "studies/study.h"
#include "support/testutil.h"

// Builds the contour through the real job rather than by hand, then compares the reloaded contour
// with values taken from the finished one before saving.
TEST(ToothContourStudy, FinishedContourSurvivesSaveLoadSave)
{
    using namespace ContourTest;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString stl = MakeSampleJaw(dir, "upper", 8000);
    if (stl.isEmpty()) {
        SKIP_OR_FAIL("make-sample-jaws did not run");
    }
    std::unique_ptr<Mivo::Studies::Study> study = RoundTrip::MakeBaseStudy();
    ASSERT_NE(study, nullptr);
    Mivo::Geometry::Geometry& scene = *study->GetGeometry(0);
    // Finds the lowest type code from 1 up that no object in the scene uses: with 1 and 2 taken,
    // the jaw gets 3.
    int code = 1;
    while (scene.GetGeometryObjectOfType(code))
        ++code;
    std::vector<Point> points;
    std::vector<ContourTest::Triangle> faces;
    ASSERT_TRUE(ReadStl(stl, points, faces));
    GeometryObject* jaw = AddMesh(scene, code, points, faces);
    ASSERT_NE(jaw, nullptr);

    auto* contour = new Mivo::Contours::ToothContour(&scene, 0);
    contour->SetNameFromToothIndex(0);
    scene.toothContours[0] = contour;
    // The picks refer to the jaw object, so the mesh has to be in the scene first.
    for (const GeometryObjectPoint& p : PickAroundTooth11(points, faces, *jaw))
        contour->AppendPoint(p, false, nullptr);
    // The job receives the scene, not the contour, so this index matches the slot filled above.
    scene.GetParameters().activeTooth = 0;
    Mivo::Geometry::GeometryJobContour job(&scene);
    job.SetParams(false, false, false, true, false, false, false, nullptr, true);
    job.Run(nullptr, L"Creating tooth contour...");
    ASSERT_TRUE(job.IsOk());
    ASSERT_TRUE(contour->IsFinished());
    // Counted after the job, so it covers the finished contour's points, not just the picked ones.
    const size_t count = contour->points.size();
    Mivo::History::HistoryManager::Instance().Clear();

    std::unique_ptr<Mivo::Studies::Study> reloaded;
    // An empty text means both saves agree; the loaded study comes back through the last argument.
    EXPECT_EQ(RoundTrip::SaveLoadSave(*study, dir.path(), &reloaded), "");
    ASSERT_NE(reloaded, nullptr);
    const Mivo::Contours::ToothContour* back = reloaded->GetGeometry(0)->GetToothContour(0);
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->IsFinished());
    EXPECT_EQ(back->points.size(), count);
    EXPECT_EQ(back->GetName(), L"Tooth: 11");
}
