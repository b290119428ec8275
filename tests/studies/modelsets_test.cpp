// The model sets after opening a model file, the set-up copy, the removal of a model set,
// and the compared jaws of comparison and superimposition studies.
#include "brackets/bracket.h"
#include "brackets/bracketitems.h"
#include "brackets/motion.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/scenesections.h"
#include "history/historyset.h"
#include "math/md5.h"
#include "measurements/measurementitems.h"
#include "measurements/pointtopointmeasurement.h"
#include "studies/study.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace Mivo;

namespace {

// The tests build model sets from small tetrahedra, let the study arrange, copy, remove or merge
// them, and then check the count, order, names and contents of the sets. The type code given to a
// tetrahedron decides which jaw or tooth it stands for, and the shift moves it along x. A set is
// signed after its last object is added, since the signature is calculated from the scene. Most
// studies stay in memory; the last test goes through a file.
void AddTetrahedron(Geometry::Geometry& scene, int32_t code, float shift)
{
    Geometry::GeometryObject* object = scene.AddGeometryObject(code, L"Obiekt " + std::to_wstring(code));
    // As the jaw import and the reader have it.
    object->GetParameters().followsBaseMatrix = Geometry::GeometryObjectTypes::IsLowerJawObject(code);
    // The arrays have to be made before the loops below write into them.
    object->CreateVertices(4);
    object->CreateFaces(4);
    const Math::Point corners[4] = {{shift, 0, 0}, {shift + 1, 0, 0}, {shift, 1, 0}, {shift, 0, 1}};
    for (int i = 0; i < 4; ++i)
        object->GetVertices()[i].position = corners[i];
    // The corner order turns every face outwards, and the four faces close the body. For example,
    // 0, 2, 1 lies in the plane z = 0 and its normal points down, away from the fourth corner.
    const uint32_t faces[4][3] = {{0, 2, 1}, {0, 1, 3}, {0, 3, 2}, {1, 2, 3}};
    for (int i = 0; i < 4; ++i) {
        object->GetFaces()[i].a = faces[i][0];
        object->GetFaces()[i].b = faces[i][1];
        object->GetFaces()[i].c = faces[i][2];
    }
    // The box is worked out from the positions, so this has to follow the loop that sets them.
    object->UpdateBoundBox();
}

// Stores the digest of the scene as its signature, which makes the set count as valid. Without
// this call a set with objects takes the invalid branch, as the case table below shows.
void Sign(Geometry::Geometry& scene)
{
    Math::MD5 md5;
    scene.CalculateMD5(md5);
    md5.Final(scene.modelSignature);
}

} // namespace

TEST(ModelSets, ArrangementAfterOpening)
{
    struct Case
    {
        const char* name;
        int sets;     // model sets before
        int objects;  // objects of the (single) loaded set
        bool valid;   // its signature is valid
        int expected; // model sets after
        int loadedAt; // where the loaded set ends up
        int active;
        bool copied; // a set-up copy was appended
    };
    // The loaded set moves to index 1 when another set is put in front of it, as in the second
    // case. In the third, one set goes in front and a copy behind: 1 + 1 + 1 = 3. An empty set and
    // a study that already has two sets keep their count.
    const Case cases[] = {
        {"valid, 8 objects", 1, 8, true, 2, 0, 1, true},
        {"valid, 20 objects", 1, 20, true, 2, 1, 1, false},
        {"invalid, 8 objects", 1, 8, false, 3, 1, 1, true},
        {"invalid, 20 objects", 1, 20, false, 2, 1, 1, false},
        {"no objects", 1, 0, true, 1, 0, 0, false},
        {"two sets", 2, 8, true, 2, 0, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made with false, a study starts without model sets, so the loop creates exactly the
        // number wanted. Made with true, as in later tests, it starts with one.
        Studies::Study study(false);
        for (int s = 0; s < c.sets; ++s)
            study.CreateGeometry();
        // The pointer is kept because the index of this set may change; the checks below find it
        // again by address.
        Geometry::Geometry* loaded = study.GetGeometry(0);
        // The upper part of the code runs from 11 to 18 and repeats, the low byte holds i. So i =
        // 0 gives 0x0B00, i = 7 gives 0x1207 and i = 8 gives 0x0B08, and no two objects share a
        // code.
        for (int i = 0; i < c.objects; ++i)
            AddTetrahedron(*loaded, (11 + i % 8) << 8 | i, float(i));
        if (c.valid)
            Sign(*loaded);
        study.ArrangeModelSets();
        ASSERT_EQ(study.GetGeometryCount(), c.expected);
        EXPECT_EQ(study.GetGeometry(c.loadedAt), loaded);
        EXPECT_EQ(study.GetActiveGeometryIndex(), c.active);
        // With a single set the role is left unchecked. With more, the first has role 0 and all
        // the others have role 1, wherever the loaded set ended up.
        if (c.expected > 1) {
            EXPECT_EQ(study.GetGeometry(0)->setupScene, 0);
            for (int i = 1; i < c.expected; ++i)
                EXPECT_EQ(study.GetGeometry(i)->setupScene, 1);
        }
        Geometry::Geometry* last = study.GetGeometry(c.expected - 1);
        // Works in both directions: a copy must be last and carry this name, and without a copy
        // the last set must not carry it.
        EXPECT_EQ(c.copied, last->GetName() == L"SETUP");
        if (c.copied) {
            EXPECT_EQ(last->objects.size(), size_t(c.objects));
        }
    }
}

TEST(ModelSets, ComparisonAndZeroModelHaveNoSetup)
{
    for (const bool comparison : {true, false}) {
        Studies::Study study(true);
        AddTetrahedron(*study.GetGeometry(0), 0x0B00, 0);
        if (comparison)
            study.comparison = 1;
        else
            study.SetZeroModel(true);
        // Asking must give null and must also leave the study as it was, which the count in the
        // next line confirms.
        EXPECT_EQ(study.GetSetupGeometry(), nullptr);
        EXPECT_EQ(study.GetGeometryCount(), 1);
    }
    Studies::Study study(true);
    AddTetrahedron(*study.GetGeometry(0), 0x0B00, 0);
    // An ordinary study makes its set-up on the first request, so this getter can change the
    // number of sets.
    Geometry::Geometry* setup = study.GetSetupGeometry();
    ASSERT_TRUE(setup);
    EXPECT_EQ(study.GetGeometryCount(), 2);
    EXPECT_EQ(study.GetSetupGeometry(), setup); // found, not made again
}

TEST(ModelSets, RemovingTheSecondOfTwoLeavesOriginalAndNewSetup)
{
    Studies::Study study(false);
    Geometry::Geometry* first = study.CreateGeometry().get();
    study.CreateGeometry();
    AddTetrahedron(*first, 0x0B00, 0);
    AddTetrahedron(*first, 0x10001, 2);
    // The set about to be removed is the active one, so the removal also has to leave a usable
    // active index.
    study.activeGeometryIndex = 1;
    study.RemoveModelSet(1);
    // Still two: the second set is gone, and a new set-up made from the first one has taken its
    // place.
    ASSERT_EQ(study.GetGeometryCount(), 2);
    EXPECT_EQ(study.GetGeometry(0), first);
    EXPECT_EQ(first->GetName(), L"ORIGINAL");
    EXPECT_EQ(first->setupScene, 0);
    // The test does not sign the set, so the valid signature has to come from the removal.
    EXPECT_TRUE(first->IsModelSignatureValid());
    Geometry::Geometry* setup = study.GetGeometry(1);
    EXPECT_EQ(setup->setupScene, 1);
    EXPECT_EQ(setup->GetName(), L"SETUP");
    EXPECT_EQ(setup->objects.size(), 2u);
    EXPECT_EQ(study.GetActiveGeometryIndex(), 1);
    EXPECT_NE(setup->GetInitialId(), NamedMatrices::NamedMatricesRecord::NoId);
}

// A jaw cut by a plane in the remaining set is whole again in the original, and the set-up
// copy is made from the whole jaw.
TEST(ModelSets, RemovingASetPutsTheRemainingSetsCutObjectsBackWhole)
{
    Studies::Study study(false);
    Geometry::Geometry* first = study.CreateGeometry().get();
    study.CreateGeometry();
    AddTetrahedron(*first, 0x0B00, 0);
    Geometry::GeometryObject* whole = first->objects[0];
    // The cut's commands stay in a set of the test's own, which the history never sees.
    {
        auto* set = new History::HistorySet();
        // The three points all have x = 0.5, and the tetrahedron reaches from 0 to 1, so the plane
        // really passes through it.
        first->Sections().CutObjectsByPlane(Math::Point(0.5f, -1.0f, -1.0f), Math::Point(0.5f, 1.0f, -1.0f),
                                 Math::Point(0.5f, 0.0f, 1.0f), set);
        // The cut puts a new object in the list and keeps the old one reachable as its uncut
        // object. Both are asserted first, as the test would prove nothing if no cut had happened.
        ASSERT_NE(first->objects[0], whole);
        ASSERT_EQ(first->objects[0]->GetUncutObject(), whole);
        study.activeGeometryIndex = 1;
        study.RemoveModelSet(1);
        // Deleted after the removal has put the whole jaw back. The checks that follow read that
        // jaw, so they also show that it outlives the cut's commands.
        delete set;
    }
    ASSERT_EQ(study.GetGeometryCount(), 2);
    EXPECT_EQ(first->objects[0], whole);
    EXPECT_EQ(first->objects[0]->GetFaceCount(), 4u);
    // The copy must have the four faces of a full tetrahedron as well, so the jaw has to be
    // restored before the copy is made.
    EXPECT_EQ(study.GetGeometry(1)->objects[0]->GetFaceCount(), 4u);
}

// The set-up copy owns its own brackets, appliances and measurements; destroying the
// study frees each once (the sanitizer build checks it).
TEST(ModelSets, SetupCopyOwnsItsCopies)
{
    auto study = std::make_unique<Studies::Study>(true);
    Geometry::Geometry& first = *study->GetGeometry(0);
    AddTetrahedron(first, 0x0B00, 0);
    AddTetrahedron(first, 0x10001, 2);
    Brackets::ItemsOf(first).brackets[0] = new Brackets::Bracket(&first, 0, 0);
    Brackets::ItemsOf(first).brackets[0]->GetSettings().SetOffset(0.5f);
    Brackets::ItemsOf(first).motions[5] = new Brackets::Motion(&first, 5, nullptr);
    auto* measurement = new Measurements::PointToPointMeasurement(&first, L"Odcinek");
    Mivo::Measurements::ItemsOf(first).measurements.push_back(measurement);
    Mivo::Measurements::ItemsOf(first).toothMeasurements[3] =
        new Measurements::PointToPointMeasurement(&first, L"Ząb");
    first.comment = L"model";

    std::shared_ptr<Geometry::Geometry> setup = study->CreateSetupGeometry();
    ASSERT_EQ(study->GetGeometryCount(), 2);
    EXPECT_EQ(setup->setupScene, 1);
    EXPECT_EQ(setup->comment, L"model");
    // The key is counted first, because looking it up with brackets would add an empty entry if it
    // were missing.
    ASSERT_EQ(Brackets::ItemsOf(setup).brackets.count(0), 1u);
    EXPECT_NE(Brackets::ItemsOf(setup).brackets[0], Brackets::ItemsOf(first).brackets[0]);
    // A copied item must point to its new scene. One that still pointed to the first scene would
    // act on the wrong model set.
    EXPECT_EQ(Brackets::ItemsOf(setup).brackets[0]->GetGeometry(), setup.get());
    EXPECT_FLOAT_EQ(Brackets::ItemsOf(setup).brackets[0]->GetSettings().GetOffset(), 0.5f);
    ASSERT_EQ(Brackets::ItemsOf(setup).motions.count(5), 1u);
    EXPECT_EQ(Brackets::ItemsOf(setup).motions[5]->GetGeometry(), setup.get());
    ASSERT_EQ(Mivo::Measurements::ItemsOf(setup).measurements.size(), 1u);
    EXPECT_NE(Mivo::Measurements::ItemsOf(setup).measurements[0], measurement);
    EXPECT_EQ(Mivo::Measurements::ItemsOf(setup).measurements[0]->GetGeometry(), setup.get());
    // The copy is made from a list of general measurements, so this checks that it kept its own
    // kind.
    EXPECT_TRUE(dynamic_cast<Measurements::PointToPointMeasurement*>(
        Mivo::Measurements::ItemsOf(setup).measurements[0]));
    ASSERT_EQ(Mivo::Measurements::ItemsOf(setup).toothMeasurements.count(3), 1u);
    EXPECT_EQ(Mivo::Measurements::ItemsOf(setup).analyses.size(),
              Mivo::Measurements::ItemsOf(first).analyses.size());
    // Lower-jaw objects of the copy follow the base matrix.
    EXPECT_TRUE(setup->GetGeometryObjectOfType(0x10001)->GetParameters().followsBaseMatrix);
    // The test shares ownership of the copy. Letting go here leaves the study to free it in the
    // next line, while the test is still running.
    setup.reset();
    study.reset();
}

TEST(ModelSets, ComparisonAndSuperimpositionHoldTheFourComparedJaws)
{
    Studies::Study a(true), b(true);
    AddTetrahedron(*a.GetGeometry(0), 0x0B00, 0);  // upper tooth
    AddTetrahedron(*a.GetGeometry(0), 0x0001, 1);  // upper jaw
    AddTetrahedron(*a.GetGeometry(0), 0x10001, 2); // lower jaw
    AddTetrahedron(*b.GetGeometry(0), 0x0001, 3);
    AddTetrahedron(*b.GetGeometry(0), 0x10001, 4);
    AddTetrahedron(*b.GetGeometry(0), 0x11F00, 5); // lower tooth

    Studies::Study comparison(false);
    ASSERT_TRUE(comparison.CreateComparisonStudy(a, b));
    ASSERT_EQ(comparison.GetGeometryCount(), 1);
    EXPECT_TRUE(comparison.comparison);
    Geometry::Geometry& scene = *comparison.GetGeometry(0);
    EXPECT_TRUE(scene.IsComparedStudiesMode());
    const int32_t codes[4] = {0x20001, 0x20101, 0x20201, 0x20301};
    // The upper tooth of a is merged into its upper jaw, 4 + 4 = 8, and so is the lower tooth of b
    // into its lower jaw. The two in the middle are single tetrahedra. Each tetrahedron has as
    // many faces as vertices, so the same numbers serve for both checks.
    const uint32_t vertices[4] = {8, 4, 4, 8};
    ASSERT_EQ(scene.objects.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(scene.objects[i]->GetType(), codes[i]);
        EXPECT_EQ(scene.objects[i]->GetVertexCount(), vertices[i]);
        EXPECT_EQ(scene.objects[i]->GetFaceCount(), vertices[i]);
    }
    EXPECT_EQ(scene.objects[0]->GetParameters().color.PackColorRGBA(), 0xFFFF81FFu);
    EXPECT_EQ(scene.objects[3]->GetParameters().color.PackColorRGBA(), 0xFF67FFFFu);
    EXPECT_EQ(scene.GetParameters().selectedObjectType, 0x20001);
    // Merged faces point at their own vertices.
    EXPECT_EQ(scene.objects[0]->GetFaces()[4].a, 4u);

    Studies::Study superimposition(false);
    // Takes two model sets where the comparison takes two studies, but ends with the same number
    // of objects.
    ASSERT_TRUE(superimposition.CreateSuperimposition(a.GetGeometry(0), b.GetGeometry(0)));
    ASSERT_EQ(superimposition.GetGeometryCount(), 1);
    EXPECT_EQ(superimposition.GetGeometry(0), superimposition.GetCurrentGeometry());
    EXPECT_EQ(superimposition.GetActiveGeometryIndex(), 0);
    EXPECT_TRUE(superimposition.superimposition);
    EXPECT_EQ(superimposition.GetGeometry(0)->objects.size(), 4u);
    // The volume gives no object yet.
    EXPECT_FALSE(superimposition.AddVolumeObjectToSuperimposition(L"Kość", 300.0f));
}

// A new study (zero model) with two jaws, saved and opened as a model file, comes back as
// one model set with both jaws.
TEST(ModelSets, SavedNewStudyReopensAsOneModelSet)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("nowy.qel");
    {
        Studies::Study study(true);
        study.SetNewModel(true);
        AddTetrahedron(*study.GetGeometry(0), 0x0001, 0);
        AddTetrahedron(*study.GetGeometry(0), 0x10001, 2);
        study.SetSaveFile(path.toStdWString(), nullptr, false);
        ASSERT_TRUE(study.Save());
    }
    Studies::Study opened(false);
    opened.SkipRecentFilesFlag() = 1;
    opened.SetModelFile(path.toStdWString(), nullptr);
    ASSERT_TRUE(opened.Load(nullptr, false, false));
    // A signed set with few objects gains a set-up copy in ArrangementAfterOpening. This one must
    // not, although its signature is valid too.
    ASSERT_EQ(opened.GetGeometryCount(), 1);
    EXPECT_EQ(opened.GetGeometry(0)->objects.size(), 2u);
    // The test does not sign the set itself, so the signature has to come from saving and must
    // still match after loading.
    EXPECT_TRUE(opened.GetGeometry(0)->IsModelSignatureValid());
}
