// Bonded brackets and motion appliances in the study file: the stored settings block, its
// older versions, and what loading derives from it.
#include "brackets/bracket.h"
#include "brackets/bracketitems.h"
#include "brackets/bracketsettings.h"
#include "brackets/motion.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "studies/roundtrip/roundtripstudy.h"
#include "studies/study.h"
#include "studies/studyfilechunks.h"
#include "writer_support.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace Mivo;
using Brackets::BracketSettings;
using Math::GeometryObjectPoint;
using Math::Point;
using namespace WriterTest;
namespace Chunks = Studies::StudyFileChunks;

namespace {

GeometryObjectPoint Picked(float x, float y, float z, int32_t type = 0, uint32_t face = 0)
{
    GeometryObjectPoint p;
    p.point = Point(x, y, z);
    p.typeCode = type;
    p.faceIndex = face;
    return p;
}

// Expectations here are the EXPECT kind because googletest's fatal ASSERT macros return without a
// value and so can't be used in a function that returns one.
std::shared_ptr<Geometry::Geometry> AddSceneWithTriangle(Studies::Study& study)
{
    std::shared_ptr<Geometry::Geometry> scene = study.CreateGeometry();
    auto* object = new Geometry::GeometryObject(scene.get(), false);
    object->SetTypeCode(0x100);
    EXPECT_TRUE(object->CreateVertices(3));
    EXPECT_TRUE(object->CreateFaces(1));
    // Just the second and third corners are set; the first stays as CreateFaces left it.
    object->GetFaces()[0].b = 1;
    object->GetFaces()[0].c = 2;
    scene->AppendGeometryObject(object);
    return scene;
}

using RoundTrip::LoadInto;

// Compares the coordinates exactly, which suits values that are stored and read back without
// arithmetic.
void ExpectSamePoint(const GeometryObjectPoint& a, const GeometryObjectPoint& b, const char* what)
{
    EXPECT_EQ(a.point.x, b.point.x) << what;
    EXPECT_EQ(a.point.y, b.point.y) << what;
    EXPECT_EQ(a.point.z, b.point.z) << what;
    EXPECT_EQ(a.typeCode, b.typeCode) << what;
    EXPECT_EQ(a.faceIndex, b.faceIndex) << what;
}

// Allows googletest's few units of rounding in the last place, for points that loading may have
// computed.
void ExpectPoint(const Point& p, float x, float y, float z, const char* what = "")
{
    EXPECT_FLOAT_EQ(p.x, x) << what;
    EXPECT_FLOAT_EQ(p.y, y) << what;
    EXPECT_FLOAT_EQ(p.z, z) << what;
}

// Every stored field a value of its own.
void FillDistinct(BracketSettings& s)
{
    s.SetLibraryID(41);
    s.SetBracketNr(12);
    s.SetTork(2);
    s.SetAccept(true);
    s.SetAfterMode(true);
    // The index is added to the x, type and face values, so tooth point 2 is (3, 2, 3) with type
    // 102 and face 202. Points swapped within a group, or between groups, can't pass unnoticed.
    for (unsigned i = 0; i < 4; ++i) {
        s.RestoreToothPoint(i, Picked(1.0f + i, 2.0f, 3.0f, 100 + int(i), 200 + i), true);
        // Plane point 1 has coordinates but is marked unset, so the flags can't be read back as
        // all true by default.
        s.RestorePlanePoint(i, Point(4.0f + i, 5.0f, 6.0f), i != 1);
        s.SetBasePoint(i, Picked(7.0f + i, 8.0f, 9.0f, 300 + int(i), 400 + i));
        s.SetObjectPoint(i, Picked(10.0f + i, 11.0f, 12.0f, 500 + int(i), 600 + i));
        s.SetMidPointPair(i, Picked(13.0f + i, 14.0f, 15.0f, 700 + int(i), 800 + i));
    }
    s.RestoreMidPoint(0, Point(16, 17, 18), true);
    // Unset, yet with coordinates: the test expects both the false flag and the point itself to
    // come back.
    s.RestoreMidPoint(1, Point(19, 20, 21), false);
    s.SetMidPointsBuilt(true);
    s.SetVerticalPosition(0.25f);
    s.SetHorizontalPosition(0.75f);
    s.SetArcPosition(3.5f);
    s.SetPlainAngulation(11.0f);
    s.SetRefinedAngulation(-12.0f);
    s.SetValueAroundAxial(13.0f);
    s.SetValueAroundSagittal(-14.0f);
    s.SetOffset(0.1f);
    s.SetSecondOffset(0.2f);
    s.SetThirdOffset(0.3f);
    s.SetUseBracket(true);
    s.SetGlued(true);
    s.SetOnWire(true);
    s.SetExtraFlag(true);
    s.SetWireValue(6.5f);
    s.SetArchValue(271.0f);
    s.SetArchPoint(Point(22, 23, 24));
    s.SetAxisLine(Picked(34, 35, 36, 900, 901), Picked(37, 38, 39, 902, 903));
    s.SetAxisLineReversed(true);
    s.SetExtraValue(4.75f);
    s.SetExtraSwitch(true);
    s.SetExtraIndex(77);
}

TEST(StudyBracketChunks, EveryStoredFieldOfABracketSurvivesSaveAndLoad)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Studies::Study source(false);
    std::shared_ptr<Geometry::Geometry> scene = AddSceneWithTriangle(source);
    auto* bracket = new Brackets::Bracket(scene.get(), 13, 0);
    // A reference into the live bracket, used again after loading as the expected side of the
    // comparisons.
    BracketSettings& s = bracket->GetSettings();
    FillDistinct(s);
    s.SetExtraText(L"text");
    Brackets::ItemsOf(scene).brackets[13] = bracket;
    // Left as constructed and added after tooth 13, to cover a bracket without any placement and
    // the order in which brackets are written.
    auto* plain = new Brackets::Bracket(scene.get(), 3, 0);
    Brackets::ItemsOf(scene).brackets[3] = plain;

    const QString path = dir.filePath("brackets.qel");
    source.SetSaveFile(path.toStdWString(), nullptr, false);
    ASSERT_TRUE(source.Save());

    // Each bracket: LAB_BRACKET of 535 bytes and the texts, then its two values.
    const std::vector<Chunk> chunks = ListChunks(TestUtil::ReadAll(path));
    std::vector<uint32_t> teeth;
    for (size_t i = 0; i < chunks.size(); ++i) {
        if (chunks[i].id != Chunks::LAB_BRACKET)
            continue;
        teeth.push_back(U32At(chunks[i].payload, 0));
        // The two texts cost a four-byte count each, and each character takes four bytes: tooth 13
        // with "text" has 8 + 16 = 24 bytes on top of the 535, tooth 3 has just the 8.
        const uint32_t texts = teeth.back() == 13 ? 8 + 4 * 4 : 8;
        EXPECT_EQ(uint32_t(chunks[i].payload.size()), 535 + texts);
        // Must come before the next chunk is read, since a bracket chunk at the end of the list
        // would have no successor.
        ASSERT_LT(i + 1, chunks.size());
        EXPECT_EQ(chunks[i + 1].id, Chunks::LAB_BRACKET_VALUES);
        // The tooth number again, which ties the values to their bracket, and then eight bytes of
        // values.
        EXPECT_EQ(chunks[i + 1].payload.size(), 12);
        EXPECT_EQ(U32At(chunks[i + 1].payload, 0), teeth.back());
    }
    // Ascending tooth numbers, although 13 was added first.
    EXPECT_EQ(teeth, (std::vector<uint32_t>{3, 13}));

    Studies::Study loaded(false);
    ASSERT_TRUE(LoadInto(loaded, path));
    Geometry::Geometry& back = *loaded.GetGeometry(0);
    ASSERT_EQ(Brackets::ItemsOf(back).brackets.size(), 2u);
    const Brackets::Bracket* read = Brackets::ItemsOf(back).GetToothBracket(13);
    ASSERT_NE(read, nullptr);
    const BracketSettings& r = read->GetSettings();
    EXPECT_EQ(r.GetToothIndex(), 13);
    EXPECT_EQ(r.GetLibraryID(), 41);
    EXPECT_EQ(r.GetBracketNr(), 12);
    EXPECT_EQ(r.GetTork(), 2);
    EXPECT_TRUE(r.GetAccept());
    EXPECT_TRUE(r.GetAfterMode());
    for (unsigned i = 0; i < 4; ++i) {
        ExpectSamePoint(r.GetToothObjectPoint(i), s.GetToothObjectPoint(i), "tooth point");
        EXPECT_TRUE(r.IsToothPointSet(i));
        // The x differs per point and is taken from the source; y and z are the constants given by
        // FillDistinct.
        ExpectPoint(r.GetPlanePoint(i), s.GetPlanePoint(i).x, 5, 6, "plane point");
        EXPECT_EQ(r.IsPlanePointSet(i), s.IsPlanePointSet(i)) << i;
        ExpectSamePoint(r.GetBasePoint(i), s.GetBasePoint(i), "base point");
        ExpectSamePoint(r.GetObjectPoint(i), s.GetObjectPoint(i), "object point");
        ExpectSamePoint(r.GetMidPointPair(i), s.GetMidPointPair(i), "pair point");
    }
    ExpectPoint(r.GetMidPoint(0), 16, 17, 18, "mid point 0");
    ExpectPoint(r.GetMidPoint(1), 19, 20, 21, "mid point 1");
    EXPECT_TRUE(r.IsMidPointSet(0));
    EXPECT_FALSE(r.IsMidPointSet(1));
    EXPECT_TRUE(r.AreMidPointsBuilt());
    for (unsigned i = 0; i < 2; ++i)
        ExpectSamePoint(r.GetAxisLineObjectPoint(i), s.GetAxisLineObjectPoint(i), "axis line");
    // Read and written values side by side, so one loop checks them exactly and names the one that
    // fails. Even 0.1f must match to the bit, because the float is stored as it is.
    const struct
    {
        const char* name;
        float read, written;
    } values[] = {
        {"vertical", r.GetVerticalPosition(), 0.25f},
        {"horizontal", r.GetHorizontalPosition(), 0.75f},
        {"arc", r.GetArcPosition(), 3.5f},
        {"plain angulation", r.GetPlainAngulation(), 11.0f},
        {"refined angulation", r.GetRefinedAngulation(), -12.0f},
        {"around axial", r.GetValueAroundAxial(), 13.0f},
        {"around sagittal", r.GetValueAroundSagittal(), -14.0f},
        {"offset", r.GetOffset(), 0.1f},
        {"second offset", r.GetSecondOffset(), 0.2f},
        {"third offset", r.GetThirdOffset(), 0.3f},
        {"wire value", r.GetWireValue(), 6.5f},
        {"arch value", r.GetArchValue(), 271.0f},
        {"extra value", r.GetExtraValue(), 4.75f},
    };
    for (const auto& v : values)
        EXPECT_EQ(v.read, v.written) << v.name;
    // SetArchPoint was given bare coordinates, so the type and face are expected to be zero.
    ExpectSamePoint(r.GetArchPoint(), Picked(22, 23, 24), "arch point");
    EXPECT_TRUE(r.GetUseBracket());
    EXPECT_TRUE(r.IsGlued());
    EXPECT_TRUE(r.IsOnWire());
    EXPECT_TRUE(r.IsExtraFlag());
    EXPECT_TRUE(r.IsAxisLineReversed());
    EXPECT_TRUE(r.GetExtraSwitch());
    EXPECT_EQ(r.GetExtraIndex(), 77);
    // Not kept: the texts; derived: the switches of an accepted bracket in after mode.
    EXPECT_TRUE(r.GetExtraText().empty());
    EXPECT_TRUE(r.GetXAxis());
    EXPECT_TRUE(r.GetYAxis());
    EXPECT_FALSE(r.GetZAxis());
    EXPECT_FALSE(r.GetSagittalHandle());
    EXPECT_FALSE(r.GetAxialHandle());

    // Tooth 13 is a first molar: its motion appliance comes with it, in use and open.
    ASSERT_NE(Brackets::ItemsOf(back).GetMotion(13), nullptr);
    // The source study never had an appliance, so this one was created while the bracket chunk was
    // read. It doesn't take over the bracket's accept flag or its wire value of 6.5, but its rings
    // are on because the after mode is carried over.
    const BracketSettings& m = Brackets::ItemsOf(back).GetMotion(13)->GetSettings();
    EXPECT_TRUE(m.GetUseBracket());
    EXPECT_FALSE(m.GetAccept());
    EXPECT_TRUE(m.GetZAxis());
    EXPECT_TRUE(m.GetSagittalHandle());
    EXPECT_EQ(m.GetWireValue(), -1.0f);
    EXPECT_EQ(Brackets::ItemsOf(back).GetMotion(3), nullptr);

    // A bracket never placed: its empty tooth points stay unset and its positions as new.
    const BracketSettings& p = Brackets::ItemsOf(back).GetToothBracket(3)->GetSettings();
    EXPECT_FALSE(p.IsComplete());
    // Compared with freshly constructed settings instead of a number, so the test holds if the
    // defaults change.
    EXPECT_EQ(p.GetVerticalPosition(), BracketSettings().GetVerticalPosition());
    EXPECT_EQ(p.GetArcPosition(), BracketSettings().GetArcPosition());
    EXPECT_EQ(p.GetWireValue(), -1.0f);
}

// One settings block as the older versions store it.
struct Block
{
    // The defaults are chosen to differ from what an unread field shows: the wire value is 4.5
    // against -1, the refined angulation 8 against 0. A test changes just the fields it is about.
    int32_t tooth = 12;
    int32_t library = 7;
    int32_t bracketNr = 12;
    bool accept = false;
    // Written from version 1 on, together with the sagittal angle, the offset and the object
    // points; version 0 has no bytes for them.
    bool afterMode = false;
    bool use = false;
    float aroundSagittal = 20.0f;
    float offset = 1.5f;
    float objectX = 9.0f;
    // Written from version 2 on; the refined angulation follows from version 3 and the stored mid
    // points from version 4.
    float wireValue = 4.5f;
    float refinedAngulation = 8.0f;
    bool midPointsStored = false;
    // The x of the first of the six stored points; the other five get 60.
    float mid0x = 50.0f;
};

// Twenty bytes: three coordinates, then a type and a face index of zero. Four such points make the
// 80-byte groups of the block.
QByteArray ObjectPointBytes(float x, float y, float z)
{
    QByteArray b;
    PutFloat(b, x);
    PutFloat(b, y);
    PutFloat(b, z);
    PutU32(b, 0);
    PutU32(b, 0);
    return b;
}

// Version 0 to 4 of LAB_BRACKET (framed).
QByteArray LabBracket(int version, const Block& v)
{
    // The version is expressed by the chunk id alone, not by a field in the payload. It indexes
    // this table directly, so it must be from 0 to 4.
    static const uint32_t ids[] = {0x958, 0x959, 0x95a, 0x1020, 0x1021};
    QByteArray p;
    PutU32(p, uint32_t(v.tooth));
    PutU32(p, uint32_t(v.library));
    PutU32(p, uint32_t(v.bracketNr));
    PutU32(p, 1);             // tork
    p.append(char(v.accept)); // S4
    // Version 1 put its fields into the middle of the block, which moves all that follows by 94
    // bytes; versions 2 to 4 add theirs after the texts.
    if (version >= 1) {
        p.append(char(v.afterMode));
        PutFloat(p, v.aroundSagittal);
        PutFloat(p, 30.0f); // around axial
        PutFloat(p, v.offset);
        for (int i = 0; i < 4; ++i)
            p += ObjectPointBytes(v.objectX, 0, 0);
    }
    for (int i = 0; i < 4; ++i)
        p += ObjectPointBytes(1.0f + i, 1, 1); // tooth points
    // One set flag per tooth point; with all four set the bracket counts as complete after
    // loading.
    p.append(4, char(1));
    for (float f : {0.5f, 0.5f, 2.0f, 3.0f})
        PutFloat(p, f);
    p.append(char(v.use));
    p.append(3, char(0));
    for (int i = 0; i < 6; ++i)
        PutFloat(p, 0.0f);
    for (int i = 0; i < 4; ++i)
        p += ObjectPointBytes(0, 0, 0); // base points
    p += ObjectPointBytes(0, 0, 0);     // pairs: middles (1, 0, 0) and (0, 2, 0)
    p += ObjectPointBytes(2, 0, 0);
    p += ObjectPointBytes(0, 0, 0);
    p += ObjectPointBytes(0, 4, 0);
    p += ObjectPointBytes(0, 0, 0); // axis line
    p += ObjectPointBytes(0, 0, 1);
    p.append(char(0));
    PutFloat(p, 0.0f);
    p.append(char(0));
    PutU32(p, 0);
    PutU32(p, 1); // two texts, one character each
    PutU32(p, 'a');
    // A count of zero, so no character follows it.
    PutU32(p, 0);
    if (version >= 2)
        PutFloat(p, v.wireValue);
    if (version >= 3)
        PutFloat(p, v.refinedAngulation);
    if (version >= 4) {
        p.append(char(v.midPointsStored));
        // Thirteen bytes each: three coordinates and a set flag. The first is mid point 0, and the
        // plane points are among the later ones with x = 60.
        for (int i = 0; i < 6; ++i) {
            PutFloat(p, i == 0 ? v.mid0x : 60.0f);
            PutFloat(p, 1.0f);
            PutFloat(p, 1.0f);
            p.append(char(1));
        }
    }
    // The header is built last because the length is known only once the payload is complete. A
    // version 4 payload has 547 bytes: the 535 of fixed fields and 12 for the texts.
    QByteArray framed;
    PutU32(framed, ids[version]);
    PutU32(framed, uint32_t(p.size()));
    return framed + p;
}

// The file of a saved one-scene study with the given chunks after it.
QString StudyWith(QTemporaryDir& dir, const QByteArray& chunks, const char* name)
{
    // The scene is saved without brackets and the chunks are appended behind it, so that the scene
    // is already there when they are read. The name must differ between calls on the same
    // directory, or a later file replaces an earlier one.
    Studies::Study study(false);
    AddSceneWithTriangle(study);
    const QString base = dir.filePath(QString(name) + "-base.qel");
    study.SetSaveFile(base.toStdWString(), nullptr, false);
    EXPECT_TRUE(study.Save());
    const QString path = dir.filePath(QString(name) + ".qel");
    TestUtil::WriteAll(path, TestUtil::ReadAll(base) + chunks);
    return path;
}

TEST(StudyBracketChunks, OlderVersionsFillWhatTheyHold)
{
    QTemporaryDir dir;
    Block v0;
    v0.tooth = 12;
    Block v2;
    v2.tooth = 13;
    Block v3;
    v3.tooth = 21;
    v3.afterMode = true;
    Studies::Study study(false);
    // Three versions in one file, each for its own tooth, so the reader has to pick the layout
    // anew for each chunk.
    ASSERT_TRUE(
        LoadInto(study, StudyWith(dir, LabBracket(0, v0) + LabBracket(2, v2) + LabBracket(3, v3), "old")));
    Geometry::Geometry& scene = *study.GetGeometry(0);

    // Version 0: no after mode, angles, offset or object points.
    const BracketSettings& a = Brackets::ItemsOf(scene).GetToothBracket(12)->GetSettings();
    EXPECT_FALSE(a.GetAfterMode());
    EXPECT_EQ(a.GetValueAroundSagittal(), 0.0f);
    EXPECT_EQ(a.GetOffset(), 0.0f);
    ExpectSamePoint(a.GetObjectPoint(0), GeometryObjectPoint(), "object point");
    // Without a stored wire value the settings show -1, not 0.
    EXPECT_EQ(a.GetWireValue(), -1.0f);
    EXPECT_EQ(a.GetLibraryID(), 7);
    EXPECT_TRUE(a.IsComplete());
    EXPECT_EQ(Brackets::ItemsOf(scene).GetMotion(12), nullptr); // not a first molar

    // Version 2: the wire value goes to the bracket only; the stored use flag to the
    // bracket only.
    const BracketSettings& b = Brackets::ItemsOf(scene).GetToothBracket(13)->GetSettings();
    EXPECT_EQ(b.GetWireValue(), 4.5f);
    EXPECT_EQ(b.GetValueAroundSagittal(), 20.0f);
    EXPECT_EQ(b.GetObjectPoint(0).point.x, 9.0f);
    // The stored flag is false for the bracket, while the appliance made from the same chunk is in
    // use regardless.
    EXPECT_FALSE(b.GetUseBracket());
    EXPECT_EQ(b.GetRefinedAngulation(), 0.0f);
    ASSERT_NE(Brackets::ItemsOf(scene).GetMotion(13), nullptr);
    EXPECT_EQ(Brackets::ItemsOf(scene).GetMotion(13)->GetSettings().GetWireValue(), -1.0f);
    EXPECT_TRUE(Brackets::ItemsOf(scene).GetMotion(13)->GetSettings().GetUseBracket());

    // Version 3: the mid points come from the pairs; the refined angulation is the
    // bracket's alone.
    const BracketSettings& c = Brackets::ItemsOf(scene).GetToothBracket(21)->GetSettings();
    // Halfway between the points of each pair: (0 + 2) / 2 = 1 in x for the first and (0 + 4) / 2
    // = 2 in y for the second. The points are filled in, but they don't count as built.
    ExpectPoint(c.GetMidPoint(0), 1, 0, 0);
    ExpectPoint(c.GetMidPoint(1), 0, 2, 0);
    EXPECT_FALSE(c.AreMidPointsBuilt());
    EXPECT_EQ(c.GetRefinedAngulation(), 8.0f);
    // The angulation in effect is the refined one here.
    EXPECT_EQ(c.GetAngulation(), 8.0f);
    ASSERT_NE(Brackets::ItemsOf(scene).GetMotion(21), nullptr);
    EXPECT_EQ(Brackets::ItemsOf(scene).GetMotion(21)->GetSettings().GetRefinedAngulation(), 0.0f);
    // Unlike the refined angulation, the derived mid points are given to the appliance as well.
    ExpectPoint(Brackets::ItemsOf(scene).GetMotion(21)->GetSettings().GetMidPoint(1), 0, 2, 0);
}

TEST(StudyBracketChunks, SwitchesFollowAcceptAndAfterMode)
{
    const struct
    {
        // The four rows follow three rules: x and y are on unless the bracket is accepted outside
        // after mode, z is on only while it isn't accepted, and the rings need after mode without
        // acceptance. Accepted in after mode therefore leaves x and y on, z and the rings off.
        bool accept, afterMode;
        bool x, y, z, rings;
    } cases[] = {
        {false, false, true, true, true, false},
        {true, false, false, false, false, false},
        {false, true, true, true, true, true},
        {true, true, true, true, false, false},
    };
    QTemporaryDir dir;
    // Numbers the files, as all cases share one directory.
    int n = 0;
    for (const auto& c : cases) {
        Block v;
        v.tooth = 29;
        v.accept = c.accept;
        v.afterMode = c.afterMode;
        Studies::Study study(false);
        ASSERT_TRUE(
            LoadInto(study, StudyWith(dir, LabBracket(4, v), ("switches" + std::to_string(n++)).c_str())));
        Geometry::Geometry& scene = *study.GetGeometry(0);
        const BracketSettings& s = Brackets::ItemsOf(scene).GetToothBracket(29)->GetSettings();
        EXPECT_EQ(s.GetAccept(), c.accept);
        EXPECT_EQ(s.GetAfterMode(), c.afterMode);
        // A failure prints the two flags as digits: 10 means accepted and not in after mode.
        EXPECT_EQ(s.GetXAxis(), c.x) << c.accept << c.afterMode;
        EXPECT_EQ(s.GetYAxis(), c.y) << c.accept << c.afterMode;
        EXPECT_EQ(s.GetZAxis(), c.z) << c.accept << c.afterMode;
        EXPECT_EQ(s.GetSagittalHandle(), c.rings) << c.accept << c.afterMode;
        EXPECT_EQ(s.GetAxialHandle(), c.rings) << c.accept << c.afterMode;
        // The appliance of the same chunk is never accepted: every switch on, the rings
        // with the after mode.
        const BracketSettings& m = Brackets::ItemsOf(scene).GetMotion(29)->GetSettings();
        EXPECT_FALSE(m.GetAccept());
        EXPECT_TRUE(m.GetXAxis() && m.GetYAxis() && m.GetZAxis());
        EXPECT_EQ(m.GetSagittalHandle(), c.afterMode);
        EXPECT_EQ(m.GetAxialHandle(), c.afterMode);
    }
}

TEST(StudyBracketChunks, StoredMidPointsAndRepeatedTeeth)
{
    QTemporaryDir dir;
    Block stored;
    stored.tooth = 4;
    stored.midPointsStored = true;
    // Differs from the first chunk in the library alone, so the library id tells which of the two
    // was kept.
    Block repeat = stored;
    repeat.library = 99;
    Studies::Study study(false);
    ASSERT_TRUE(LoadInto(study, StudyWith(dir, LabBracket(4, stored) + LabBracket(4, repeat), "mids")));
    const BracketSettings& s = Brackets::ItemsOf(study.GetGeometry(0)).GetToothBracket(4)->GetSettings();
    // The pairs in the same block would give (1, 0, 0); stored mid points take precedence over
    // them.
    ExpectPoint(s.GetMidPoint(0), 50, 1, 1);
    ExpectPoint(s.GetPlanePoint(3), 60, 1, 1);
    EXPECT_TRUE(s.IsPlanePointSet(3));
    EXPECT_TRUE(s.AreMidPointsBuilt());
    EXPECT_TRUE(s.IsMidPointDefined());
    // The second chunk for the tooth leaves the first bracket in place.
    EXPECT_EQ(s.GetLibraryID(), 7);
    EXPECT_EQ(Brackets::ItemsOf(study.GetGeometry(0)).brackets.size(), 1u);
}

// Builds the payload as the bracket block and 14 more bytes, with accept set so that the flag can
// be told from the one a bracket chunk gives its appliance, which is false.
QByteArray MotionChunk(int32_t tooth)
{
    // The block of the newest bracket version, then the appliance's own five fields.
    Block v;
    v.tooth = tooth;
    v.accept = true;
    // Drops the id and length that LabBracket put in front, as the longer block gets a header of
    // its own.
    QByteArray block = LabBracket(4, v).mid(8);
    PutU32(block, 3);        // variant
    block.append(char(1));   // right side
    block.append(char(0));   // upper jaw
    PutFloat(block, 12.5f);  // arm z
    PutFloat(block, -7.25f); // arm x
    QByteArray framed;
    PutU32(framed, Chunks::MOTION);
    PutU32(framed, uint32_t(block.size()));
    return framed + block;
}

TEST(StudyBracketChunks, MotionChunkNeedsItsAppliance)
{
    QTemporaryDir dir;
    Block molar;
    // Library 3 for the bracket, while the appliance's chunk keeps the default 7; the two numbers
    // show which record a value came from.
    molar.tooth = 5;
    molar.library = 3;
    {
        // The bracket read with the appliance sets the last bracket library; the appliance's
        // records leave it as the bracket left it.
        BracketSettings::ForgetLastUsedLibraryID();
        // The last used library is static and outlives a study, so it is cleared before the load
        // to rule out a value left by another test, and cleared again after the check.
        Studies::Study study(false);
        ASSERT_TRUE(LoadInto(study, StudyWith(dir, LabBracket(4, molar) + MotionChunk(5), "motion")));
        EXPECT_EQ(BracketSettings::GetLastUsedLibraryID(), 3);
        BracketSettings::ForgetLastUsedLibraryID();
        const BracketSettings& m = Brackets::ItemsOf(study.GetGeometry(0)).GetMotion(5)->GetSettings();
        EXPECT_EQ(m.GetMotionVariant(), 3);
        EXPECT_TRUE(m.IsRightSide());
        EXPECT_FALSE(m.IsUpperJaw());
        EXPECT_EQ(m.GetArmAngleZ(), 12.5f);
        EXPECT_EQ(m.GetArmAngleX(), -7.25f);
        EXPECT_TRUE(m.GetAccept()); // its own accept flag this time
        // Follows from accept without after mode, as for a bracket.
        EXPECT_FALSE(m.GetXAxis());
        // On although the block stores false: the appliance's use flag isn't taken from its chunk.
        EXPECT_TRUE(m.GetUseBracket());
        // An appliance made from a bracket chunk alone has -1 here; its own chunk supplies the
        // stored value.
        EXPECT_EQ(m.GetWireValue(), 4.5f);
        EXPECT_EQ(m.GetLibraryID(), 7);
    }
    {
        // Tooth 6 has no appliance.
        Studies::Study study(false);
        // The bracket of tooth 5 brings an appliance for tooth 5 only. A chunk that names another
        // tooth isn't skipped: the whole load fails.
        EXPECT_FALSE(LoadInto(study, StudyWith(dir, LabBracket(4, molar) + MotionChunk(6), "nomotion")));
    }
}

TEST(StudyBracketChunks, CutOffChunksFailTheLoad)
{
    QTemporaryDir dir;
    Block v;
    // 555 bytes with the header. The cuts leave 12, 292, 507 and 546 of the 547 payload bytes:
    // after the first three integers, within the base points, within the six points at the end,
    // and just before the last flag. The length in the header still names the full size.
    const QByteArray whole = LabBracket(4, v);
    // Cut inside the texts' counts, inside the reference points, and in the last byte.
    for (int keep : {20, 300, int(whole.size()) - 40, int(whole.size()) - 1}) {
        Studies::Study study(false);
        EXPECT_FALSE(
            LoadInto(study, StudyWith(dir, whole.left(keep), ("cut" + std::to_string(keep)).c_str())))
            << keep;
    }
    // A text count beyond the file is refused before anything is allocated.
    QByteArray huge = whole;
    // The sum is 456: the 8-byte header and the 448 payload bytes before the first text count. The
    // byte at textAt + 3 is the highest of that count, so 1 becomes 0x7f000001, over two thousand
    // million characters.
    const int textAt = 8 + 4 * 4 + 1 + 1 + 12 + 80 + 80 + 4 + 16 + 4 + 24 + 80 + 80 + 40 + 10;
    huge[textAt + 3] = char(0x7f);
    Studies::Study study(false);
    EXPECT_FALSE(LoadInto(study, StudyWith(dir, huge, "hugetext")));
}

} // namespace
