// The two pictures generated from the study's volume: average and maximum projections
// along axis 2, added to the active scene in one undo step.
#include "geometry/geometry.h"
#include "history/historymanager.h"
#include "images/internalimage.h"
#include "layers/layer.h"
#include "studies/study.h"

#include <QImage>

#include <gtest/gtest.h>

using namespace Mivo;

TEST(GeneratedPictures, AverageAndMaximumAreAddedUndoably)
{
    History::HistoryManager& history = History::HistoryManager::Instance();
    history.Clear();
    Studies::Study study(true);
    Layers::LayerContainer& volume = study.GetLayers();
    // Five layers of 8 x 6; one bright voxel in the middle layer.
    for (int i = 0; i < 5; ++i)
        volume.AddLayer(8, 6, 16)->GetSamples().assign(48, uint16_t(100 + i));
    volume.GetLayer(2)->GetSamples()[3 * 8 + 2] = 4000;
    volume.SetVoxelSize(0.5f, 0.25f, 1.0f);

    Geometry::Geometry* scene = study.GetActiveGeometry();
    ASSERT_NE(scene, nullptr);
    const size_t before = scene->internalImages.size();
    study.GenerateCephalometryPictures(true);
    ASSERT_EQ(scene->internalImages.size(), before + 2);
    for (size_t i = before; i < before + 2; ++i) {
        Images::InternalImage* picture = scene->internalImages[i];
        EXPECT_EQ(picture->name, L"Generated");
        EXPECT_EQ(picture->description, L"Generated cephalometry picture");
        EXPECT_TRUE(picture->calibrated);
        EXPECT_TRUE(picture->secondPicture);
        QImage* image = picture->GetImage();
        ASSERT_NE(image, nullptr);
        // Axis 2: a layer's rows across (6 x 0.25 mm) and the layers down (5 x 1 mm), at
        // four pixels per millimetre.
        EXPECT_EQ(image->width(), 6);
        EXPECT_EQ(image->height(), 20);
    }
    // The maximum picture shows the bright voxel's row (row 3, mirrored to column 2) in the
    // middle layer brightest; the average picture is brightest in the last layer's rows.
    QImage* maximum = scene->internalImages[before + 1]->GetImage();
    EXPECT_GT(qGray(maximum->pixel(2, 10)), qGray(maximum->pixel(2, 2)));
    EXPECT_EQ(history.GetUndoCount(), 1);

    history.Undo();
    EXPECT_EQ(scene->internalImages.size(), before);
    history.Redo();
    EXPECT_EQ(scene->internalImages.size(), before + 2);

    // Without undo the pictures are appended directly.
    study.GenerateCephalometryPictures(false);
    EXPECT_EQ(scene->internalImages.size(), before + 4);
    EXPECT_EQ(history.GetUndoCount(), 1);
    history.Clear();
}
