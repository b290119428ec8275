// A study holding what the picking tools create (a measurement of each kind, planes, a
// guide, a painted note and a picture) saves, loads and saves again to the same bytes
// apart from the save history and the checksum counter.
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/scenepicking.h"
#include "history/historymanager.h"
#include "images/internalimage.h"
#include "measurements/measurementitems.h"
#include "studies/notescene.h"
#include "studies/roundtrip/roundtripstudy.h"
#include "studies/study.h"

#include <QBuffer>
#include <QDate>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Mivo;

namespace {

// Makes a pick that lies exactly on a vertex of the object. The index wraps round, so vertex 9 of
// an object with 8 vertices gives vertex 1; the object must have at least one vertex for the
// remainder to be defined.
Math::GeometryObjectPoint VertexPoint(const Geometry::GeometryObject& object, uint32_t vertex)
{
    Math::GeometryObjectPoint p;
    p.point = object.GetVertices()[vertex % object.GetVertexCount()].position;
    p.typeCode = object.GetType();
    p.faceIndex = 0;
    return p;
}

} // namespace

TEST(CreatedItemsRoundTrip, SaveLoadSaveKeepsTheBytes)
{
    // Declared first and therefore destroyed last, after both studies are gone. As a destructor it
    // also runs when an ASSERT leaves the test early, so no undo steps reach the next test.
    struct HistoryGuard
    {
        ~HistoryGuard() { History::HistoryManager::Instance().Clear(); }
    } guard;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    std::unique_ptr<Studies::Study> study = RoundTrip::MakeBaseStudy();
    ASSERT_TRUE(study);
    Geometry::Geometry& scene = *study->geometries.at(0);
    Geometry::GeometryObject* jaw = nullptr;
    for (Geometry::GeometryObject* object : scene.GetGeometryObjects())
        if (object && object->GetVertexCount() >= 4 && !jaw)
            jaw = object;
    ASSERT_NE(jaw, nullptr);
    scene.measurementsTabVisible = 1;
    scene.notesTabVisible = 1;
    // Switches to the tool and hands it the points one at a time, as separate clicks would. Each
    // point must be accepted, and the message names the mode and vertex that was not.
    auto pick = [&](int mode, std::initializer_list<uint32_t> vertices) {
        scene.GetParameters().toolMode = mode;
        for (uint32_t v : vertices)
            EXPECT_TRUE(scene.Picking().AddGeometryObjectPoint(VertexPoint(*jaw, v))) << mode << " " << v;
    };
    pick(12, {0});
    pick(13, {1});
    pick(14, {2, 3, 4});
    pick(7, {5, 6});
    pick(8, {7, 8, 9});
    pick(9, {1, 2, 3});
    pick(10, {4, 5, 6});
    pick(11, {7});
    pick(25, {8});
    pick(17, {2, 3});
    // Cleared so that the points of mode 18 start afresh and do not continue something left
    // pending by mode 17.
    scene.GetParameters().pendingMeasurement = nullptr;
    pick(18, {4, 5});
    pick(22, {6, 7});
    // This measurement takes two planes by index and not picked points, so the planes must exist
    // already. The twelve picks above give three planes, one guide and eight measurements; this
    // call makes the ninth.
    ASSERT_TRUE(Mivo::Measurements::ItemsOf(scene).AddPlaneToPlaneMeasurement(0, 2));
    EXPECT_EQ(Mivo::Measurements::ItemsOf(scene).measurements.size(), 9u);
    EXPECT_EQ(Mivo::Measurements::ItemsOf(scene).planes.size(), 3u);

    // The first note gets id 0. It has to exist before the mode 21 picks that follow.
    EXPECT_EQ(Mivo::Studies::AddRegionNote(scene, L"painted", 2026, 12, 15, false, 0, 0, 0, 0), 0);
    pick(21, {0, 1});
    scene.Picking().FinishGeometryObjectPointPicking();

    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    auto* picture = new Images::InternalImage(-1);
    // SetData comes first because it is told the size of the buffer that the next line fills; the
    // size must be that of the PNG bytes copied.
    picture->SetData(static_cast<uint32_t>(png.size()), L"red.png", L"red");
    std::copy(png.constBegin(), png.constEnd(), reinterpret_cast<char*>(picture->GetBuffer()));
    picture->SetDate(QDate(2026, 12, 15), true);
    scene.AddInternalImage(picture, nullptr, true);
    scene.GetParameters().toolMode = 0;

    std::unique_ptr<Studies::Study> reloaded;
    EXPECT_EQ(RoundTrip::SaveLoadSave(*study, dir.path(), &reloaded), "");
    ASSERT_TRUE(reloaded);
    Geometry::Geometry& copy = *reloaded->geometries.at(0);
    // The counts are needed beside the comparison of the two saves: an item that was never written
    // would be absent from both files, and they would still be equal.
    EXPECT_EQ(Mivo::Measurements::ItemsOf(copy).measurements.size(), 9u);
    EXPECT_EQ(Mivo::Measurements::ItemsOf(copy).planes.size(), 3u);
    EXPECT_EQ(Mivo::Measurements::ItemsOf(copy).guideLines.size(), 1u);
    EXPECT_EQ(copy.GetRegionNotes().size(), 1u);
    EXPECT_EQ(copy.internalImages.size(), 1u);
}
