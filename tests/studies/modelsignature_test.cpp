// The model signature: a scene's digest and modification counter are the scene's own,
// survive save, load and save, and tell whether the model is still the one of the file.
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/vertex.h"
#include "history/historymanager.h"
#include "math/md5.h"
#include "studies/roundtrip/roundtripstudy.h"
#include "studies/study.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(ModelSignature, StoredDigestSurvivesSaveLoadSaveAndChecksTheModel)
{
    Mivo::History::HistoryManager::Instance().Clear();
    QTemporaryDir dir;
    std::unique_ptr<Mivo::Studies::Study> study = RoundTrip::MakeBaseStudy();
    ASSERT_TRUE(study);
    for (int i = 0; i < study->GetGeometryCount(); ++i) {
        Mivo::Geometry::Geometry* scene = study->GetGeometry(i);
        Mivo::Math::MD5 md5;
        scene->CalculateMD5(md5);
        md5.Final(scene->modelSignature);
        scene->modificationCounter = 40 + uint32_t(i);
    }
    const std::vector<uint8_t> digest(study->GetGeometry(0)->modelSignature,
                                      study->GetGeometry(0)->modelSignature + 16);

    // Identical apart from the save history and the counter, which rises by one.
    std::unique_ptr<Mivo::Studies::Study> reloaded;
    EXPECT_EQ(RoundTrip::SaveLoadSave(*study, dir.path(), &reloaded), "");
    ASSERT_TRUE(reloaded);
    ASSERT_EQ(reloaded->GetGeometryCount(), study->GetGeometryCount());
    Mivo::Geometry::Geometry* scene = reloaded->GetGeometry(0);
    EXPECT_EQ(std::vector<uint8_t>(scene->modelSignature, scene->modelSignature + 16), digest);
    // Saved once as 41 (the original's 40 + 1), then raised by that save.
    EXPECT_EQ(scene->modificationCounter, 42u);
    EXPECT_EQ(reloaded->GetGeometry(1)->modificationCounter, 43u);
    for (int i = 0; i < reloaded->GetGeometryCount(); ++i)
        EXPECT_TRUE(reloaded->GetGeometry(i)->IsModelSignatureValid()) << i;

    // One vertex moved by 0.01 mm is another model.
    Mivo::Geometry::GeometryObject* object = nullptr;
    for (Mivo::Geometry::GeometryObject* candidate : scene->objects)
        if (candidate && candidate->GetVertexCount() > 0) {
            object = candidate;
            break;
        }
    ASSERT_NE(object, nullptr);
    const float x = object->GetVertices()[0].position.x;
    object->GetVertices()[0].position.x = x + 0.01f;
    EXPECT_FALSE(scene->IsModelSignatureValid());
    object->GetVertices()[0].position.x = x;
    EXPECT_TRUE(scene->IsModelSignatureValid());
    reloaded.reset();
    Mivo::History::HistoryManager::Instance().Clear();
}

} // namespace
