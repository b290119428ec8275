// A tracing whose outlines were moved, turned and thinned and which has two help lines
// survives save and reopen: the second save equals the first, and the reopened contours and
// help lines lie where they were.
#include "cephalometry/cephalometry.h"
#include "cephalometry/cephalometrycontour.h"
#include "cephalometry/cephalometryhelpline.h"
#include "geometry/geometry.h"
#include "history/historymanager.h"
#include "images/internalimage.h"
#include "math/geometryobjectpoint.h"
#include "studies/roundtrip/roundtripstudy.h"
#include "studies/study.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace Mivo;

namespace {

// Builds a point in the plane x = 0, so callers give only y and z. Type code -1 and face 3 are the
// same for each point, which lets the test look for face 3 after the reload.
Math::GeometryObjectPoint Picked(float y, float z)
{
    Math::GeometryObjectPoint p;
    p.point = Math::Point(0, y, z);
    p.typeCode = -1;
    p.faceIndex = 3;
    return p;
}

TEST(CephalometryContoursRoundTrip, MovedTurnedContoursAndHelpLinesSurvive)
{
    QTemporaryDir dir;
    std::unique_ptr<Studies::Study> study = RoundTrip::MakeBaseStudy();
    Geometry::Geometry& scene = *study->GetGeometry(0);
    auto* picture = new Images::InternalImage(1);
    picture->number = 1;
    QImage pixels(16, 12, QImage::Format_RGB32);
    pixels.fill(Qt::gray);
    ASSERT_TRUE(picture->LoadFromFile(pixels, L"Cephalogram", L"Lateral"));
    scene.internalImages.push_back(picture);
    // The index is the position of the picture just appended, so this must follow the push_back:
    // the size minus one.
    scene.GetParameters().xRayIndex = int32_t(scene.internalImages.size()) - 1;
    auto* tracing = new Cephalometry::Cephalometry(&scene);
    tracing->name = L"Contours only";
    picture->SetCephalometry(tracing);

    // The flag decides where a point goes. With false the four points join one outline; the point
    // at (40, -40) is added with true and starts a second, and (45, -42) joins that one.
    for (float y : {10.0f, 14.0f, 18.0f, 22.0f})
        tracing->AddContourPoint(Picked(y, -20), false);
    tracing->AddContourPoint(Picked(40, -40), true);
    tracing->AddContourPoint(Picked(45, -42), false);
    // The first outline: a point taken out, moved, and turned about its centre.
    tracing->RemoveContourPoint(Math::Point(0, 14.2f, -20), 0.5f, false);
    // The points added last went to the second outline, so the first has to be made current before
    // the calls below, which act on the current outline.
    tracing->SetCurrentContour(0);
    tracing->MoveCurrentContourCentre(Math::Vector(0, 16, -20), true);
    tracing->MoveCurrentContour(Math::Vector(0, 2.5f, 1.25f), true);
    // Read after both moves and copied by value, so the two targets below are taken from where the
    // outline lies now. They go from offset (7, 0) to (6, -3.5) in y and z, a turn of about 30
    // degrees.
    const Math::Point centre = tracing->contours[0]->parameters.centre;
    tracing->RotateCurrentContour(centre + Math::Point(0, 7, 0), true);
    tracing->RotateCurrentContour(centre + Math::Point(0, 6, -3.5f), false);
    // Each help line takes two points, so these four make two lines.
    for (const Math::Point& p :
         {Math::Point(0, 5, -5), Math::Point(0, 30, -5), Math::Point(0, 5, -60), Math::Point(0, 30, -65)})
        tracing->AddHelpLinePoint(Picked(p.y, p.z));
    History::HistoryManager::Instance().Clear();

    const Cephalometry::CephalometryContourParameters placed = tracing->contours[0]->parameters;
    // If the placement were still the default matrix, the comparison after reloading would also
    // pass for a file that had lost it.
    ASSERT_NE(placed.placement, Math::Matrix());
    std::unique_ptr<Studies::Study> reloaded;
    EXPECT_EQ(RoundTrip::SaveLoadSave(*study, dir.path(), &reloaded), "");
    ASSERT_TRUE(reloaded);
    Geometry::Geometry& back = *reloaded->GetGeometry(0);
    ASSERT_FALSE(back.internalImages.empty());
    Cephalometry::Cephalometry* read = back.internalImages.back()->GetCephalometry();
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(read->contours.size(), 2u);
    // Four points were added and one was removed: y = 14 lies 0.2 from the requested 14.2, within
    // the 0.5 allowed, while the next nearest, y = 18, is 3.8 away.
    EXPECT_EQ(read->contours[0]->points.size(), 3u);
    EXPECT_EQ(read->contours[0]->parameters, placed);
    EXPECT_EQ(read->contours[0]->points[1].point, tracing->contours[0]->points[1].point);
    EXPECT_EQ(read->contours[0]->points[1].faceIndex, 3u);
    ASSERT_EQ(read->helpLines.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        for (int end = 0; end < 2; ++end) {
            Math::Point a, b;
            EXPECT_TRUE(read->helpLines[i]->GetEnd(end, &a));
            tracing->helpLines[i]->GetEnd(end, &b);
            // The ends are compared exactly, with no tolerance, so the file has to keep the
            // coordinates without rounding.
            EXPECT_EQ(a, b) << i << " " << end;
        }
        EXPECT_EQ(read->helpLines[i]->GetName(), tracing->helpLines[i]->GetName());
    }
}

} // namespace
