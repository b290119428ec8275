// After loading, every tooth measurement that is not complete is marked unavailable.
#include <gtest/gtest.h>

#include <memory>

#include "geometry/geometry.h"
#include "history/historymanager.h"
#include "math/geometryobjectpoint.h"
#include "measurements/anglemeasurement.h"
#include "measurements/measurementitems.h"
#include "measurements/pointtopointmeasurement.h"
#include "studies/study.h"

using Mivo::Studies::Study;
namespace M = Mivo::Measurements;

namespace {

// Only x varies, so the distance between two of these points is the difference of their x values.
// The type code and face are not zero, so a reset to zero can be seen later.
Mivo::Math::GeometryObjectPoint At(float x)
{
    Mivo::Math::GeometryObjectPoint p;
    p.point = Mivo::Math::Point(x, 1.0f, 2.0f);
    p.typeCode = 0x0101;
    p.faceIndex = 5;
    return p;
}

TEST(CheckMeasurements, OnlyIncompleteToothMeasurementsBecomeUnavailableWithoutUndoSteps)
{
    Mivo::History::HistoryManager::Instance().Clear();
    Study study{false};
    // The scene reports its changes to the study, as a loaded one does.
    std::shared_ptr<Mivo::Geometry::Geometry> scene = study.CreateGeometry();
    M::PointToPointMeasurement* widths[3];
    // Widths 0 and 1 get both points; width 2 gets only its first and stays incomplete.
    for (int i = 0; i < 3; ++i) {
        widths[i] = new M::PointToPointMeasurement(scene.get(), int32_t(2));
        Mivo::Measurements::ItemsOf(scene).toothMeasurements[i] = widths[i];
        widths[i]->data.points[0] = At(float(i));
        widths[i]->data.pointSet[0] = true;
        if (i < 2) {
            widths[i]->data.points[1] = At(float(i) + 7.0f);
            widths[i]->data.pointSet[1] = true;
        }
    }
    auto* angle = new M::AngleMeasurement(scene.get());
    Mivo::Measurements::ItemsOf(scene).toothMeasurements[3] = angle;
    // One point leaves the angle incomplete. It is appended without undo because the test later
    // expects an undo count of 0.
    angle->AppendPointWithoutUndo(At(1.0f));

    // Building the scene may have marked the study as changed, so the mark is reset here and the
    // last check sees only what CheckMeasurements does.
    study.modified = 0;
    study.CheckMeasurements();

    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(widths[i]->IsUnavailable()) << i;
        // For i = 1 the points lie at x = 1 and x = 8, which gives 7.
        EXPECT_NEAR(widths[i]->GetValue(), 7.0f, 1e-5) << i;
    }
    EXPECT_TRUE(widths[2]->IsUnavailable());
    // An unavailable measurement counts as complete although its points were cleared, so
    // IsComplete alone does not tell that there is a value to read.
    EXPECT_TRUE(widths[2]->IsComplete());
    EXPECT_FALSE(widths[2]->data.pointSet[0]);
    EXPECT_EQ(widths[2]->data.points[0].point.x, 0.0f);
    EXPECT_EQ(widths[2]->data.points[0].typeCode, 0);
    EXPECT_EQ(widths[2]->data.points[0].faceIndex, 0u);
    EXPECT_TRUE(angle->IsUnavailable());
    EXPECT_FALSE(angle->data.pointSet[0]);
    // Loading is not a step the user can undo, nor a change to save.
    EXPECT_EQ(Mivo::History::HistoryManager::Instance().GetUndoCount(), 0);
    EXPECT_EQ(study.modified, 0);
}

} // namespace
