// Study::Load: the jaw-scan imports (kinds 4 and 5), the object import (7), the study and
// model file opens (1, 3), the folder read (8) and the kinds without a reader yet.
#include "brackets/bracket.h"
#include "brackets/bracketitems.h"
#include "geometry/face.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/vertex.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "math/geometryobjectpoint.h"
#include "math/meshtopology.h"
#include "measurements/measurementitems.h"
#include "measurements/pointtopointmeasurement.h"
#include "studies/study.h"

#include "support/testutil.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

using namespace Mivo;
using Studies::Study;

namespace {

// Clears the undo history before the scenes its commands refer to go away.
struct ClearHistoryOnExit
{
    // Locals are destroyed in reverse order, so a guard declared after a study empties the history
    // while that study still exists. The fixture's TearDown would be too late for this, as it runs
    // once the test body's locals are gone.
    ~ClearHistoryOnExit() { History::HistoryManager::Instance().Clear(); }
};

// Three corners as x, y, z in a row. BinarySTL copies the 36 bytes as they lie.
struct Triangle
{
    float corners[9];
};

// Builds an 80-byte header, a 4-byte count and 50 bytes per triangle, so the tetrahedron takes 84
// + 4 * 50 = 284 bytes. Numbers are copied in the machine's byte order, which must be
// little-endian to match the format. The normal is the same +z for every triangle, whichever way
// its corners face.
QByteArray BinarySTL(const std::vector<Triangle>& triangles)
{
    QByteArray bytes(80, '\0');
    const uint32_t count = static_cast<uint32_t>(triangles.size());
    bytes.append(reinterpret_cast<const char*>(&count), 4);
    for (const Triangle& t : triangles) {
        const float normal[3] = {0.0f, 0.0f, 1.0f};
        bytes.append(reinterpret_cast<const char*>(normal), 12);
        bytes.append(reinterpret_cast<const char*>(t.corners), 36);
        bytes.append(2, '\0');
    }
    return bytes;
}

// A tetrahedron whose file corners span x 1..3, y 2..6, z 3..5.
std::vector<Triangle> Tetrahedron()
{
    // The four faces list twelve corners, but only these four are distinct. Each face is wound so
    // that its normal points outwards: a, c, b at the bottom gives -z, with d above it.
    const float a[3] = {1, 2, 3}, b[3] = {3, 2, 3}, c[3] = {1, 6, 3}, d[3] = {1, 2, 5};
    auto tri = [](const float* p, const float* q, const float* r) {
        Triangle t;
        std::memcpy(t.corners, p, 12);
        std::memcpy(t.corners + 3, q, 12);
        std::memcpy(t.corners + 6, r, 12);
        return t;
    };
    return {tri(a, c, b), tri(a, b, d), tri(a, d, c), tri(b, c, d)};
}

// Gives the two numbered flags their meaning in these tests: flag1 centres, flag2 inverts.
Study::ImportSettings Options(bool centre, bool invert, float scale)
{
    Study::ImportSettings options;
    options.flag1 = centre ? 1 : 0;
    options.flag2 = invert ? 1 : 0;
    options.scale = scale;
    return options;
}

struct Box
{
    float low[3];
    float high[3];
};

// Takes the stored vertex positions without the object's matrix. The start values are reversed on
// purpose so that the first vertex sets both ends; an object without vertices would return them
// unchanged.
Box BoundsOf(const Geometry::GeometryObject& object)
{
    Box box{{1e30f, 1e30f, 1e30f}, {-1e30f, -1e30f, -1e30f}};
    for (uint32_t i = 0; i < object.GetVertexCount(); ++i) {
        const Math::Point& p = object.GetVertices()[i].position;
        const float c[3] = {p.x, p.y, p.z};
        for (int k = 0; k < 3; ++k) {
            box.low[k] = std::min(box.low[k], c[k]);
            box.high[k] = std::max(box.high[k], c[k]);
        }
    }
    return box;
}

class StudyLoadKinds : public ::testing::Test
{
protected:
    // The history is one instance shared by the whole process. Clearing it before and after each
    // test lets the tests count undo steps from zero.
    void SetUp() override
    {
        History::HistoryManager::Instance().Clear();
        ASSERT_TRUE(dir.isValid());
        tetrahedron = Write("tetra.stl", BinarySTL(Tetrahedron()));
    }
    void TearDown() override { History::HistoryManager::Instance().Clear(); }

    // Writes into the test's own temporary folder, replacing a file of the same name, and returns
    // the path as the wide string the study's setters take.
    std::wstring Write(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(TestUtil::WriteAll(path, bytes));
        return path.toStdWString();
    }

    // Importing takes two steps: a setter records the request, then Load carries it out. No
    // history set is passed, and a successful jaw import then leaves an undo step of its own.
    static bool ImportJaw(Study& study, bool upper, const std::wstring& path,
                          const Study::ImportSettings& options)
    {
        if (upper)
            study.SetMaxillaImport(path, options, nullptr);
        else
            study.SetMandibleImport(path, options, nullptr);
        return study.Load(nullptr, false, false);
    }

    QTemporaryDir dir;
    std::wstring tetrahedron;
};

TEST_F(StudyLoadKinds, JawScansBecomeTheJawModelsWithTheirCodesAndNames)
{
    // A study made with true starts with one empty model set to import into; one made with false
    // has none.
    Study study(true);
    const ClearHistoryOnExit historyGuard;
    // Cleared first, so that the modified state checked below can only come from the import.
    study.modified = 0;
    ASSERT_TRUE(ImportJaw(study, true, tetrahedron, Options(false, false, 1.0f)));
    EXPECT_EQ(study.importSucceeded, 1);
    EXPECT_TRUE(study.IsModified());
    ASSERT_TRUE(ImportJaw(study, false, tetrahedron, Options(false, false, 1.0f)));

    Geometry::Geometry* scene = study.GetGeometry(0);
    ASSERT_EQ(scene->objects.size(), 2u);
    // The type code is how a jaw is found again: 0 for the upper, 0x10000 for the lower.
    const Geometry::GeometryObject* upper = scene->GetGeometryObjectOfType(0);
    const Geometry::GeometryObject* lower = scene->GetGeometryObjectOfType(0x10000);
    ASSERT_NE(upper, nullptr);
    ASSERT_NE(lower, nullptr);
    EXPECT_EQ(upper->GetName(), L"Maxilla");
    EXPECT_EQ(lower->GetName(), L"Mandible");
    // Shared corners are merged: four vertices, four faces, the scene as observer.
    EXPECT_EQ(upper->GetVertexCount(), 4u);
    EXPECT_EQ(upper->GetFaceCount(), 4u);
    ASSERT_EQ(upper->GetObservers().size(), 1u);
    // One undo step per jaw import.
    EXPECT_EQ(History::HistoryManager::Instance().GetUndoCount(), 2);
}

TEST_F(StudyLoadKinds, OptionsScaleInvertAndCentreAreApplied)
{
    // Centre off, invert on, scale 2: the file corner (1, 2, 3) is stored as (-2, 4, 6) and
    // every triangle's winding is reversed.
    Study plain(true), changed(true);
    const ClearHistoryOnExit historyGuard;
    ASSERT_TRUE(ImportJaw(plain, true, tetrahedron, Options(false, false, 1.0f)));
    ASSERT_TRUE(ImportJaw(changed, true, tetrahedron, Options(false, true, 2.0f)));
    const Geometry::GeometryObject& a = *plain.GetGeometry(0)->GetGeometryObjectOfType(0);
    const Geometry::GeometryObject& b = *changed.GetGeometry(0)->GetGeometryObjectOfType(0);
    const Box box = BoundsOf(b);
    // The stored x is negated, so the ends change places: file x 1 and 3 become -2 and -6, and the
    // largest file value gives the low bound. y and z are only doubled.
    EXPECT_FLOAT_EQ(box.low[0], -6.0f);
    EXPECT_FLOAT_EQ(box.high[0], -2.0f);
    EXPECT_FLOAT_EQ(box.low[1], 4.0f);
    EXPECT_FLOAT_EQ(box.high[1], 12.0f);
    EXPECT_FLOAT_EQ(box.low[2], 6.0f);
    EXPECT_FLOAT_EQ(box.high[2], 10.0f);
    // The face normals point the other way.
    ASSERT_EQ(a.GetFaceCount(), b.GetFaceCount());
    // Faces are compared by index, which needs both imports to keep the same face order. Opposite
    // unit normals have a dot product of -1; the limit of -0.99 leaves room for rounding.
    for (uint32_t i = 0; i < a.GetFaceCount(); ++i) {
        const Math::Vector& n = a.GetFaces()[i].normal;
        const Math::Vector& m = b.GetFaces()[i].normal;
        EXPECT_LT(n.x * m.x + n.y * m.y + n.z * m.z, -0.99f) << "face " << i;
    }

    // Centre on: the bound box is centred on the origin.
    Study centred(true);
    ASSERT_TRUE(ImportJaw(centred, true, tetrahedron, Options(true, false, 2.0f)));
    const Box c = BoundsOf(*centred.GetGeometry(0)->GetGeometryObjectOfType(0));
    // Low and high add up to zero when the middle of that axis is at the origin.
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(c.low[k] + c.high[k], 0.0f, 1e-5f) << k;
    // The mesh topology (what the contact measurements read) moved with the mesh.
    const Math::MeshTopology* topology =
        centred.GetGeometry(0)->GetGeometryObjectOfType(0)->GetMeshTopology();
    ASSERT_NE(topology, nullptr);
    // At scale 2 the tetrahedron measures 4 by 8 by 4, so centred coordinates stay within 2, 4 and
    // 2. A topology left behind would still have z from 6 to 10 and fail.
    for (int32_t i = 0; i < topology->MeshTopologyGetVertexCount(); ++i) {
        const Math::Point p = topology->MeshTopologyGetVertexPosition(i);
        EXPECT_LE(std::fabs(p.x), 2.0f + 1e-5f);
        EXPECT_LE(std::fabs(p.y), 4.0f + 1e-5f);
        EXPECT_LE(std::fabs(p.z), 2.0f + 1e-5f);
    }
}

TEST_F(StudyLoadKinds, CentringKeepsAScanPairTogether)
{
    // The lower jaw lies 10 mm below the upper one in the files' shared frame.
    std::vector<Triangle> lower = Tetrahedron();
    // Indices 2, 5 and 8 are the z values of the three corners. The lower jaw then spans z -7 to
    // -5, against 3 to 5 for the upper.
    for (Triangle& t : lower)
        for (int i = 2; i < 9; i += 3)
            t.corners[i] -= 10.0f;
    const std::wstring lowerPath = Write("lower.stl", BinarySTL(lower));
    Study study(true);
    const ClearHistoryOnExit historyGuard;
    ASSERT_TRUE(ImportJaw(study, true, tetrahedron, Options(true, false, 1.0f)));
    ASSERT_TRUE(ImportJaw(study, false, lowerPath, Options(true, false, 1.0f)));
    const Box up = BoundsOf(*study.GetGeometry(0)->GetGeometryObjectOfType(0));
    const Box down = BoundsOf(*study.GetGeometry(0)->GetGeometryObjectOfType(0x10000));
    // The two low ends were 3 and -7 in the files. The gap of 10 survives only if both jaws are
    // moved by the same amount.
    EXPECT_NEAR(up.low[2] - down.low[2], 10.0f, 1e-5f);
    EXPECT_NEAR(up.low[0], down.low[0], 1e-5f);
    // Centring the lower jaw on its own instead would have put both at the same height.
}

TEST_F(StudyLoadKinds, ASecondScanOfAJawReplacesTheFirstAndUndoBringsItBack)
{
    Study study(true);
    const ClearHistoryOnExit historyGuard;
    ASSERT_TRUE(ImportJaw(study, true, tetrahedron, Options(false, false, 1.0f)));
    Geometry::Geometry* scene = study.GetGeometry(0);
    // Kept as a raw pointer to compare identity later. The replaced model has to outlive its
    // removal from the scene, because undo puts the same object back, not a copy.
    Geometry::GeometryObject* first = scene->GetGeometryObjectOfType(0);
    ASSERT_TRUE(ImportJaw(study, true, tetrahedron, Options(false, false, 3.0f)));
    ASSERT_EQ(scene->objects.size(), 1u);
    Geometry::GeometryObject* second = scene->GetGeometryObjectOfType(0);
    EXPECT_NE(second, first);

    // The first undo swaps the second scan for the first, the next takes the first away too. Two
    // redos then run both imports forward again, ending with the very object that was second.
    History::HistoryManager::Instance().Undo();
    ASSERT_EQ(scene->objects.size(), 1u);
    EXPECT_EQ(scene->objects[0], first);
    History::HistoryManager::Instance().Undo();
    EXPECT_TRUE(scene->objects.empty());
    History::HistoryManager::Instance().Redo();
    History::HistoryManager::Instance().Redo();
    ASSERT_EQ(scene->objects.size(), 1u);
    EXPECT_EQ(scene->objects[0], second);
}

TEST_F(StudyLoadKinds, AFailedJawImportLeavesTheStudyAsItWas)
{
    // Cutting 7 of 284 bytes leaves a count of four triangles with the last record incomplete.
    QByteArray truncated = BinarySTL(Tetrahedron());
    truncated.chop(7);
    // Three ways to fail: fewer bytes than the count promises, the text form of STL, and a
    // well-formed file with no triangles, which counts as a failure too.
    const std::vector<std::pair<const char*, QByteArray>> broken = {
        {"truncated.stl", truncated},
        {"ascii.stl", QByteArray("solid x\n facet normal 0 0 1\n outer loop\n vertex 0 0 0\n"
                                 " vertex 1 0 0\n vertex 0 1 0\n endloop\n endfacet\nendsolid x\n")},
        {"empty.stl", BinarySTL({})},
    };
    Study study(true);
    const ClearHistoryOnExit historyGuard;
    ASSERT_TRUE(ImportJaw(study, true, tetrahedron, Options(false, false, 1.0f)));
    Geometry::Geometry* scene = study.GetGeometry(0);
    Geometry::GeometryObject* upper = scene->GetGeometryObjectOfType(0);
    // Reset after the good import, so a failing one that marks the study as modified is noticed.
    study.modified = 0;
    for (const auto& file : broken) {
        SCOPED_TRACE(file.first);
        // The upper jaw is already there and the lower is not, so both are tried: a failure may
        // neither replace a model nor add one.
        for (bool jaw : {true, false}) {
            EXPECT_FALSE(ImportJaw(study, jaw, Write(file.first, file.second), Options(true, false, 1.0f)));
            EXPECT_EQ(study.importSucceeded, 0);
        }
    }
    EXPECT_FALSE(
        ImportJaw(study, true, dir.filePath("missing.stl").toStdWString(), Options(true, false, 1.0f)));
    EXPECT_FALSE(ImportJaw(study, true, Write("mesh.off", "OFF"), Options(true, false, 1.0f)));
    // What the one good import left must be untouched: the same object, the same single undo step
    // and an unmodified study.
    ASSERT_EQ(scene->objects.size(), 1u);
    EXPECT_EQ(scene->objects[0], upper);
    EXPECT_FALSE(study.IsModified());
    EXPECT_EQ(History::HistoryManager::Instance().GetUndoCount(), 1);

    // Without a model set to import into.
    Study empty(false);
    // A failed import must not create a model set on the way either.
    EXPECT_FALSE(ImportJaw(empty, true, tetrahedron, Options(false, false, 1.0f)));
    EXPECT_EQ(empty.GetGeometryCount(), 0);
}

TEST_F(StudyLoadKinds, ObjectImportAnswersThroughItsFlag)
{
    Study study(true);
    study.SetObjectImport(tetrahedron, Options(false, false, 1.0f), std::wstring(), nullptr);
    // For an object import Load returns false even when it worked, so importSucceeded is the
    // result to look at. The jaw imports report through both.
    EXPECT_FALSE(study.Load(nullptr, false, false));
    EXPECT_EQ(study.importSucceeded, 1);
    Geometry::Geometry* scene = study.GetGeometry(0);
    ASSERT_EQ(scene->objects.size(), 1u);
    // With an empty name the object is called after its file, without the extension.
    EXPECT_EQ(scene->objects[0]->GetName(), L"tetra");
    EXPECT_GT(scene->objects[0]->GetType(), 0x20000);
    const int firstCode = scene->objects[0]->GetType();

    // A tooth with a given name: the tooth value shifted by 8 bits, the tooth label.
    study.SetPendingImport(tetrahedron, Options(true, false, 1.0f), L"ignored for teeth", 7);
    // 287 is 0x11F, and shifted left by 8 bits it gives the type code 0x11F00 looked up below.
    study.SetImportTypeValue(287);
    EXPECT_FALSE(study.Load(nullptr, true, false));
    EXPECT_EQ(study.importSucceeded, 1);
    // The type value holds for one import only. It is back at -1 afterwards, so the next import
    // makes a free object again.
    EXPECT_EQ(study.importTypeCode, -1);
    const Geometry::GeometryObject* tooth = scene->GetGeometryObjectOfType(0x11F00);
    ASSERT_NE(tooth, nullptr);
    EXPECT_EQ(tooth->GetName(), L"Tooth: 31 (Phantom)");
    EXPECT_TRUE(tooth->IsPhantom());
    // Placed where the file puts it: SetPendingImport does not centre.
    EXPECT_FLOAT_EQ(BoundsOf(*tooth).low[2], 3.0f);

    // A given name wins; a second free object takes the next code.
    study.SetObjectImport(tetrahedron, Options(false, false, 1.0f), L"Splint", nullptr);
    study.Load(nullptr, false, false);
    const Geometry::GeometryObject* splint = scene->objects.back();
    EXPECT_EQ(splint->GetName(), L"Splint");
    // The tooth imported in between has its own code and uses up none of the free ones.
    EXPECT_EQ(splint->GetType(), firstCode + 1);

    // A broken file: the flag stays clear and nothing is added.
    QByteArray broken = BinarySTL(Tetrahedron());
    // One byte too many is enough: the count accounts for 284 bytes and the file has 285.
    broken.append('x');
    study.SetObjectImport(Write("broken.stl", broken), Options(false, false, 1.0f), std::wstring(), nullptr);
    EXPECT_FALSE(study.Load(nullptr, false, false));
    EXPECT_EQ(study.importSucceeded, 0);
    // The free object, the tooth and the splint.
    EXPECT_EQ(scene->objects.size(), 3u);
}

TEST_F(StudyLoadKinds, ObjectImportWithASetIsUndoneInOneStep)
{
    Study study(true);
    const ClearHistoryOnExit historyGuard;
    study.SetObjectImport(tetrahedron, Options(false, false, 1.0f), std::wstring(), nullptr);
    // With a set passed in, Load records its changes there, and the caller has to hand the set to
    // the history. Until AddSet is called there is nothing to undo; afterwards the whole import is
    // one step.
    auto* set = new History::HistorySet();
    study.Load(set, false, false);
    ASSERT_EQ(study.importSucceeded, 1);
    History::HistoryManager::Instance().AddSet(set);
    ASSERT_EQ(study.GetGeometry(0)->objects.size(), 1u);
    History::HistoryManager::Instance().Undo();
    EXPECT_TRUE(study.GetGeometry(0)->objects.empty());
}

TEST_F(StudyLoadKinds, ModelFileOpensAndKeepsANamedStudysName)
{
    Study source(true);
    const ClearHistoryOnExit historyGuard;
    ASSERT_TRUE(ImportJaw(source, true, tetrahedron, Options(false, false, 1.0f)));
    // Scale and centring differ from the upper jaw's, so the two saved models are not the same
    // mesh in the same place.
    ASSERT_TRUE(ImportJaw(source, false, tetrahedron, Options(true, false, 2.0f)));
    const QString saved = dir.filePath("pair.qel");
    source.SetSaveFile(saved.toStdWString(), nullptr, false);
    ASSERT_TRUE(source.Save());

    // Kind 3 into a fresh study: the file's name becomes the study's.
    Study opened(false);
    opened.SkipRecentFilesFlag() = 1;
    opened.SetModelFile(saved.toStdWString(), nullptr);
    ASSERT_TRUE(opened.Load(nullptr, false, false));
    EXPECT_TRUE(opened.IsLoaded());
    EXPECT_FALSE(opened.IsModified());
    EXPECT_TRUE(opened.IsSaved());
    // The saved model carries its valid signature: it opens as the original with a set-up
    // copy behind it, the active one.
    ASSERT_EQ(opened.GetGeometryCount(), 2);
    EXPECT_EQ(opened.GetActiveGeometryIndex(), 1);
    EXPECT_EQ(opened.fileName, saved.toStdWString());
    const Geometry::Geometry& scene = *opened.GetGeometry(-1);
    ASSERT_EQ(scene.objects.size(), 2u);
    EXPECT_EQ(scene.GetGeometryObjectOfType(0)->GetName(), L"Maxilla");
    EXPECT_EQ(scene.GetGeometryObjectOfType(0x10000)->GetFaceCount(), 4u);

    // Kind 3 into a study that has a name: the name stays.
    Study named(false);
    named.SkipRecentFilesFlag() = 1;
    // Only used as a name: nothing is read from this path, and the load must leave it as it is.
    named.fileName = L"/somewhere/else.qel";
    named.SetModelFile(saved.toStdWString(), nullptr);
    ASSERT_TRUE(named.Load(nullptr, false, false));
    EXPECT_EQ(named.fileName, L"/somewhere/else.qel");

    // Kind 1 reads the same file as a study.
    Study asStudy(false);
    asStudy.SkipRecentFilesFlag() = 1;
    asStudy.SetStudyFile(saved.toStdWString(), nullptr);
    ASSERT_TRUE(asStudy.Load(nullptr, false, false));
    // Opened as a study, the file gives just the one set it was saved with; the same file opened
    // as a model above gave two.
    EXPECT_EQ(asStudy.GetGeometryCount(), 1);
    EXPECT_EQ(asStudy.GetActiveGeometryIndex(), 0);
}

// Opening a model file builds the Lundstroem segments from the saved brackets: with
// brackets on 16 and 14 of uncut jaws the first segment joins them on the upper jaw model,
// and a segment whose ends have no bracket is not made.
TEST_F(StudyLoadKinds, ModelFileOpensWithTheLundstromSegmentsOfItsBrackets)
{
    Study source(true);
    const ClearHistoryOnExit historyGuard;
    ASSERT_TRUE(ImportJaw(source, true, tetrahedron, Options(false, false, 1.0f)));
    ASSERT_TRUE(ImportJaw(source, false, tetrahedron, Options(false, false, 1.0f)));
    Geometry::Geometry& made = *source.GetGeometry(-1);
    for (int fdi : {16, 14}) {
        // Turns a two-digit tooth number into a running index, eight teeth to a quadrant: 16 gives
        // 0 * 8 + 5 = 5 and 14 gives 3. Index 5 is the one looked up after loading.
        const int index = (fdi / 10 - 1) * 8 + (fdi % 10 - 1);
        auto* bracket = new Brackets::Bracket(&made, index, 0);
        // All four tooth points: a bracket read with fewer loses them all.
        for (unsigned i = 0; i < 4; ++i) {
            Math::GeometryObjectPoint p;
            // x carries the tooth number, so a segment's end point tells which bracket it came
            // from. y and z run through the corners of a unit square: (0,0), (1,0), (0,1), (1,1).
            p.point = Math::Point(float(fdi), float(i % 2), float(i / 2));
            // 0 is the type code of the upper jaw model, which ties the point to that mesh.
            p.typeCode = 0;
            bracket->GetSettings().RestoreToothPoint(i, p, true);
        }
        Brackets::ItemsOf(made).brackets[index] = bracket;
    }
    // No segment exists before saving, so one found later was made by opening the file.
    ASSERT_EQ(Mivo::Measurements::ItemsOf(made).toothMeasurements.count(136), 0u);
    const QString saved = dir.filePath("brackets.qel");
    source.SetSaveFile(saved.toStdWString(), nullptr, false);
    ASSERT_TRUE(source.Save());

    Study opened(false);
    opened.SkipRecentFilesFlag() = 1;
    opened.SetModelFile(saved.toStdWString(), nullptr);
    ASSERT_TRUE(opened.Load(nullptr, false, false));
    int withBrackets = 0;
    for (int i = 0; i < opened.GetGeometryCount(); ++i) {
        SCOPED_TRACE(i);
        const Geometry::Geometry& scene = *opened.GetGeometry(i);
        // Scenes without both brackets are passed over. The count after the loop makes sure that
        // at least one scene was really checked.
        if (Brackets::ItemsOf(scene).brackets.size() != 2)
            continue;
        ++withBrackets;
        EXPECT_FLOAT_EQ(Brackets::ItemsOf(scene).brackets.at(5)->GetToothPoint(0).x, 16.0f)
            << "the bracket came back";
        const auto found = Mivo::Measurements::ItemsOf(scene).toothMeasurements.find(136);
        ASSERT_NE(found, Mivo::Measurements::ItemsOf(scene).toothMeasurements.end());
        // The map holds its measurements through a more general type, and the end points are
        // reached only through the concrete one.
        auto* s1 = dynamic_cast<const Measurements::PointToPointMeasurement*>(found->second);
        ASSERT_NE(s1, nullptr);
        EXPECT_EQ(s1->name, L"TM_LUNDSTROM_S1");
        // The segment runs from tooth 16 to tooth 14, recognised by the x values given to the
        // brackets above.
        EXPECT_FLOAT_EQ(s1->data.points[0].point.x, 16.0f);
        EXPECT_FLOAT_EQ(s1->data.points[1].point.x, 14.0f);
        EXPECT_EQ(s1->data.points[0].typeCode, 0);
        EXPECT_EQ(s1->data.points[1].typeCode, 0);
        EXPECT_EQ(Mivo::Measurements::ItemsOf(scene).toothMeasurements.count(137), 0u);
        EXPECT_EQ(Mivo::Measurements::ItemsOf(scene).toothMeasurements.count(142), 0u);
    }
    EXPECT_GE(withBrackets, 1);
}

TEST_F(StudyLoadKinds, FilesThatCannotBeReadLeaveTheModelSetsAlone)
{
    // Neither magic: handed to the older-model path, which cannot read it.
    Study study(true);
    study.SetModelFile(Write("plain.qel", QByteArray("XYZW and some bytes")), nullptr);
    EXPECT_FALSE(study.Load(nullptr, false, false));
    // The count of one is the empty set the study started with, neither replaced nor added to.
    EXPECT_EQ(study.GetGeometryCount(), 1);
    EXPECT_FALSE(study.IsLoaded());

    // A study file cut short fails and leaves no model set behind.
    Study source(true);
    const ClearHistoryOnExit historyGuard;
    ASSERT_TRUE(ImportJaw(source, true, tetrahedron, Options(false, false, 1.0f)));
    const QString saved = dir.filePath("cut.qel");
    source.SetSaveFile(saved.toStdWString(), nullptr, false);
    ASSERT_TRUE(source.Save());
    QByteArray bytes = TestUtil::ReadAll(saved);
    // Two thirds of the file remain, so its beginning is intact and the reader has started on real
    // content when the data runs out.
    bytes.chop(bytes.size() / 3);
    TestUtil::WriteAll(saved, bytes);
    Study cut(false);
    cut.SetModelFile(saved.toStdWString(), nullptr);
    EXPECT_FALSE(cut.Load(nullptr, false, false));
    // This study began with no set, so a scene read only in part would show up as a count of one
    // or as a current scene.
    EXPECT_EQ(cut.GetGeometryCount(), 0);
    EXPECT_EQ(cut.GetCurrentGeometry(), nullptr);

    // The kinds whose readers this program does not have yet fail cleanly, and so does a
    // jaw-motion recording that is no recording (a study file here).
    for (int kind : {0, 2, 6, 42}) {
        Study other(true);
        // Writing the request fields directly lets one loop cover kinds by number, 42 among them.
        // Both paths are filled in, so whichever a kind looks at names an existing file.
        other.requestKind = kind;
        other.requestPath = saved.toStdWString();
        other.motionPath = saved.toStdWString();
        EXPECT_FALSE(other.Load(nullptr, false, false)) << kind;
        EXPECT_EQ(other.GetGeometryCount(), 1) << kind;
    }

    // A folder without model files.
    Study folder(true);
    // The folder itself is never created, so the read has nothing to list and the starting set
    // must stay.
    folder.SetSecondModelFile(dir.filePath("nothing-here/x.qel").toStdWString(), nullptr);
    EXPECT_FALSE(folder.Load(nullptr, false, false));
    EXPECT_EQ(folder.GetGeometryCount(), 1);
}

TEST_F(StudyLoadKinds, TwoModelSetFileOpensAsTwoModelSets)
{
    Study study(false);
    study.SkipRecentFilesFlag() = 1;
    study.SetStudyFile(TestUtil::DataPath("studies/two_scenes.qel").toStdWString(), nullptr);
    ASSERT_TRUE(study.Load(nullptr, false, false));
    // Both sets come from the file, and the first is the active one. That differs from a model
    // file, where the second set is a copy made on opening and becomes active.
    EXPECT_EQ(study.GetGeometryCount(), 2);
    EXPECT_EQ(study.GetActiveGeometryIndex(), 0);
    EXPECT_TRUE(study.IsLoaded());
    EXPECT_FALSE(study.IsModified());
}

} // namespace

// A study opens without search trees; the first picks on its jaw build one and answer as the
// scan of every face does, to the bit, on the jaw as saved.
TEST_F(StudyLoadKinds, PicksOnAnOpenedStudysJawAnswerAsTheScan)
{
    Study source(true);
    const ClearHistoryOnExit historyGuard;
    ASSERT_TRUE(ImportJaw(source, true, TestUtil::DataPath("sample_upper_10k.stl").toStdWString(),
                          Options(false, false, 1.0f)));
    const QString saved = dir.filePath("jaw.qel");
    source.SetSaveFile(saved.toStdWString(), nullptr, false);
    ASSERT_TRUE(source.Save());

    Study opened(false);
    opened.SkipRecentFilesFlag() = 1;
    opened.SetStudyFile(saved.toStdWString(), nullptr);
    ASSERT_TRUE(opened.Load(nullptr, false, false));
    Geometry::GeometryObject* jaw = opened.GetGeometry(0)->GetGeometryObjectOfType(0);
    ASSERT_NE(jaw, nullptr);
    // A mesh of some size, so that the sampling below covers many different places on it.
    ASSERT_GT(jaw->GetFaceCount(), 1000u);
    Math::Matrix view;
    view.RotateX(-55.0f);
    view.RotateY(15.0f);
    // The scan takes the full transform, view times the jaw's own matrix, while PickPoint is given
    // the view alone. The results can agree only if PickPoint brings in the jaw's matrix itself.
    Math::Matrix frame = view;
    frame.Multiply(jaw->GetCurrentMatrix());
    int hits = 0;
    // Samples every 37th face instead of all of them, as each scan goes through the whole mesh.
    for (uint32_t i = 0; i < jaw->GetFaceCount(); i += 37) {
        const Geometry::Face& f = jaw->GetFaces()[i];
        // Aims at the middle of the face, moved into the view. Another face may lie in front of it
        // there, so the result is compared with what the scan finds and not with face i.
        const Math::Point at = ((jaw->GetVertices()[f.a].position + jaw->GetVertices()[f.b].position +
                                 jaw->GetVertices()[f.c].position) *
                                (1.0f / 3.0f))
                                   .Transform(frame);
        // The depth goes in as a limit and comes out as the depth of the hit, so both copies start
        // afresh for each face with the same value.
        float depth = 10000.0f, expectedDepth = 10000.0f;
        Math::GeometryObjectPoint hit, expected;
        const bool scanned = jaw->FindLowestHitByScan(at.x, at.y, expectedDepth, frame, expected, nullptr);
        const bool found = jaw->PickPoint(at.x, at.y, &depth, view, hit, nullptr);
        // Missing together counts as agreement, so a miss is skipped and not failed.
        ASSERT_EQ(found, scanned) << "face " << i;
        if (!found)
            continue;
        ++hits;
        ASSERT_EQ(hit.faceIndex, expected.faceIndex) << "face " << i;
        // Compares bytes because == would let 0 and -0 pass as equal.
        ASSERT_EQ(std::memcmp(&depth, &expectedDepth, sizeof depth), 0) << "face " << i;
        ASSERT_EQ(std::memcmp(&hit.point, &expected.point, sizeof hit.point), 0) << "face " << i;
    }
    // Keeps the test from passing on shared misses alone. With one face in 37 tried, more than 100
    // hits also need a jaw of over 3700 faces.
    EXPECT_GT(hits, 100);
}
