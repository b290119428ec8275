// The scene's main draw as its draw record shows it: which objects are drawn, in which
// pass and colour, what the type range, groups, attachment switches and panels leave out,
// the colours put back after a paint, and the see-through and implant passes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "applicationsettings/applicationsettings.h"
#include "geometry/collectingdrawrecorder.h"
#include "geometry/geometry.h"
#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjecttypes.h"
#include "geometry/scenedrawing.h"
#include "geometry/scenepanels.h"
#include "implants/implant.h"
#include "implants/implantscenepart.h"
#include "support/scenewithparts.h"
#include "utils/colorrgba.h"

using Mivo::Geometry::ColorRGBA;
using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryGroup;
using Mivo::Geometry::GeometryObject;
using Mivo::Geometry::GeometryObjectTypes;
using Mivo::Geometry::SceneDrawRecord;

namespace {

// Converted to unsigned, -2 is 0xFFFFFFFE, one below the 0xFFFFFFFF of "no type" (-1). Compared as
// signed numbers, a range of 0 to -2 would be empty and nothing chosen by range would be drawn.
constexpr int kAll = -2; // the largest type: 0xFFFFFFFE compared unsigned
// The tooth number is in the second byte: 0x0B is 11 and, in the next constant, 0x15 is 21. The
// attachments below use a negated code of the same shape, such as -0x0B01.
constexpr int kIncisor11 = 0x0B00;
constexpr int kIncisor21 = 0x1500;
constexpr int kUpperGingiva = 0x0700;
constexpr int kUpperJaw = 0x0;

// GoogleTest builds a new fixture for each test, so scene, groups and records start empty every
// time. Tests fill the scene through the helpers, paint it, then read what the recorder collected
// instead of looking at pixels.
class SceneDrawTest : public ::testing::Test
{
protected:
    void SetUp() override { scene.Drawing().drawRecorder = &recorder; }
    // The recorder is declared after the scene and so is destroyed before it. Detaching it here
    // keeps the scene from holding a pointer to a dead recorder while it is torn down itself.
    void TearDown() override { scene.Drawing().drawRecorder = nullptr; }

    // The colour is written straight into the parameters after the scene has made the object. The
    // returned pointer is for changing and identifying the object; tests do not delete it.
    GeometryObject* Add(int code, const ColorRGBA& colour)
    {
        GeometryObject* object = scene.AddGeometryObject(code, L"object");
        object->GetParameters().color = colour;
        return object;
    }
    // The attachment flag and the kind are set by hand, whatever the code is. The colour starts as
    // opaque white, so a test that wants an attachment in the translucent passes must overwrite it
    // afterwards.
    GeometryObject* AddAttachment(int code, int kind)
    {
        GeometryObject* object = Add(code, ColorRGBA(1, 1, 1, 1));
        object->GetParameters().attachment = true;
        object->GetParameters().attachmentKind = kind;
        return object;
    }
    // A group of the scene's list; parent -1 makes it a top-most group.
    GeometryGroup* AddGroup(int id, int parent, const ColorRGBA& colour)
    {
        // The group is handed to the scene's list as a raw pointer and is not deleted by the
        // tests.
        auto* group = new GeometryGroup(&scene);
        group->SetId(id);
        group->GetParameters().groupId = parent;
        // Both colours get the same value, so a test has just one colour to expect from an
        // untouched group.
        group->GetParameters().color = colour;
        group->GetParameters().secondColor = colour;
        scene.groups.push_back(group);
        return group;
    }

    // The object records of one paint, as (object, pass) in drawing order.
    std::vector<std::pair<const void*, int>> Drawn() const
    {
        // An "object" record holds the pass in values[0] and red, green, blue and alpha in
        // values[1] to values[4]. Pass 0 is the opaque one, 1 and 2 are the two translucent ones.
        std::vector<std::pair<const void*, int>> drawn;
        for (const SceneDrawRecord& r : recorder.Of("object"))
            drawn.emplace_back(r.item, static_cast<int>(r.values[0]));
        return drawn;
    }
    // Counts records over all passes, so a translucent object gives 2. Tests that expect 1
    // therefore use opaque objects.
    int TimesDrawn(const GeometryObject* object) const
    {
        int n = 0;
        for (const auto& d : Drawn())
            n += d.first == object;
        return n;
    }

    TestUtil::SceneWithParts scene{nullptr};
    CollectingDrawRecorder recorder;
};

using Entry = std::pair<const void*, int>;

// The cases fix the limit closely: alpha 0.9999 is still translucent and 0.99991 is already
// opaque. Alpha 0 is not skipped but painted twice like any other translucent value.
TEST_F(SceneDrawTest, AlphaDecidesOpaqueOrTwiceTranslucent)
{
    struct Case
    {
        float alpha;
        std::vector<int> passes;
    };
    const Case cases[] = {
        {1.0f, {0}}, {0.99991f, {0}}, {0.9999f, {1, 2}}, {0.5f, {1, 2}}, {0.0f, {1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alpha);
        recorder.Clear();
        // Each case has its own scene with a single object, while the fixture's recorder is
        // shared, which is why it is cleared first.
        TestUtil::SceneWithParts fresh(nullptr);
        fresh.Drawing().drawRecorder = &recorder;
        GeometryObject* jaw = fresh.AddGeometryObject(kUpperJaw, L"jaw");
        // The four channels differ in the translucent cases, so a record with its channels swapped
        // would not match.
        jaw->GetParameters().color = ColorRGBA(0.2f, 0.4f, 0.6f, c.alpha);
        fresh.Drawing().OGLRender(0, kAll);
        std::vector<int> passes;
        for (const SceneDrawRecord& r : recorder.Of("object")) {
            EXPECT_EQ(r.item, jaw);
            passes.push_back(static_cast<int>(r.values[0]));
            // Drawn in its own colour, alpha included.
            EXPECT_FLOAT_EQ(static_cast<float>(r.values[2]), 0.4f);
            EXPECT_FLOAT_EQ(static_cast<float>(r.values[4]), c.alpha);
        }
        EXPECT_EQ(passes, c.passes);
        fresh.Drawing().drawRecorder = nullptr;
    }
}

TEST_F(SceneDrawTest, TranslucentPassesRunDepthWritesOffThenOnWithTeethLast)
{
    // The list order is chosen to differ from the expected drawing order: the opaque jaw comes
    // after a translucent tooth, and the gingiva stands between the attachment and the second
    // tooth.
    GeometryObject* tooth = Add(kIncisor11, ColorRGBA(1, 1, 1, 0.5f));
    GeometryObject* jaw = Add(kUpperJaw, ColorRGBA(1, 1, 1, 1));
    GeometryObject* attachment = AddAttachment(-0x0B01, 1);
    attachment->GetParameters().color = ColorRGBA(1, 1, 1, 0.5f);
    GeometryObject* gingiva = Add(kUpperGingiva, ColorRGBA(1, 0.5f, 0.5f, 0.4f));
    GeometryObject* second = Add(kIncisor21, ColorRGBA(1, 1, 1, 0.3f));
    scene.Drawing().OGLRender(0, kAll);

    // The passes and the depth writes between them, in order.
    std::vector<std::string> sequence;
    // Depth mask and object records are merged into one sequence because their relative order is
    // what matters. Records of other kinds are passed over.
    for (const SceneDrawRecord& r : recorder.records) {
        if (r.what == "depthMask")
            sequence.push_back(r.values[0] != 0.0 ? "depth on" : "depth off");
        else if (r.what == "object")
            sequence.push_back("pass " + std::to_string(static_cast<int>(r.values[0])));
    }
    // One opaque object gives a single "pass 0"; the four translucent ones give four entries in
    // each of passes 1 and 2, with one depth switch before each group.
    const std::vector<std::string> expected = {"pass 0", "depth off", "pass 1",   "pass 1",
                                               "pass 1", "pass 1",    "depth on", "pass 2",
                                               "pass 2", "pass 2",    "pass 2"};
    EXPECT_EQ(sequence, expected);
    // Other translucent objects first, then teeth and attachments in list order; the
    // second pass repeats the first exactly.
    const std::vector<Entry> drawn = Drawn();
    const std::vector<Entry> want = {{jaw, 0},        {gingiva, 1},    {tooth, 1},
                                     {attachment, 1}, {second, 1},     {gingiva, 2},
                                     {tooth, 2},      {attachment, 2}, {second, 2}};
    EXPECT_EQ(drawn, want);
}

TEST_F(SceneDrawTest, TypeRangeLeavesObjectsOutButNeverAttachments)
{
    GeometryObject* upper = Add(kUpperJaw, ColorRGBA(1, 1, 1, 1));
    GeometryObject* lower = Add(0x10000, ColorRGBA(1, 1, 1, 1));
    GeometryObject* compared = Add(0x20001, ColorRGBA(1, 1, 1, 1));
    // This code is 0xFFFFFFFF unsigned, just above even the widest range, so no case may draw it.
    GeometryObject* untyped = Add(GeometryObjectTypes::GetNoType(), ColorRGBA(1, 1, 1, 1));
    GeometryObject* attachment = AddAttachment(-0x0B01, 1);
    struct Case
    {
        int first, last;
        std::vector<const GeometryObject*> drawn;
    };
    // Both ends of a range are included: 0x10000 is the first value of the second range and is
    // drawn. The attachment's code is 0xFFFFF4FF unsigned, outside both narrow ranges, yet it is
    // expected in every case.
    const Case cases[] = {
        // The largest range is 0..0xFFFFFFFE unsigned: every code but "no type" (-1).
        {0, kAll, {upper, lower, compared, attachment}},
        {0x10000, 0x1FFFF, {lower, attachment}},
        {0x20000, 0x2FFFF, {compared, attachment}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        recorder.Clear();
        scene.Drawing().OGLRender(c.first, c.last);
        std::vector<const GeometryObject*> drawn;
        for (const Entry& e : Drawn())
            drawn.push_back(static_cast<const GeometryObject*>(e.first));
        // Comparing whole lists also checks the order and that nothing is drawn twice; all the
        // objects are opaque, so each may appear once at most.
        EXPECT_EQ(drawn, c.drawn);
        EXPECT_EQ(TimesDrawn(untyped), 0);
    }
}

TEST_F(SceneDrawTest, AttachmentsHiddenByTheIpaPanelAndTheirKindSwitches)
{
    // Kind k is stored at index k - 1, matching the order of the shown flags in the cases.
    GeometryObject* kinds[3] = {AddAttachment(-0x0B01, 1), AddAttachment(-0x0B02, 2),
                                AddAttachment(-0x0B03, 3)};
    GeometryObject* tooth = Add(kIncisor11, ColorRGBA(1, 1, 1, 1));
    struct Case
    {
        bool ipa, hide1, hide2, hide3;
        bool shown[3];
    };
    // The panel and each switch are turned on alone, so every row shows the effect of one setting.
    // The third row, for instance, hides kind 2 and leaves 1 and 3.
    const Case cases[] = {
        {false, false, false, false, {true, true, true}}, {true, false, false, false, {false, false, false}},
        {false, true, false, false, {false, true, true}}, {false, false, true, false, {true, false, true}},
        {false, false, false, true, {true, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.ipa << c.hide1 << c.hide2 << c.hide3);
        recorder.Clear();
        // All four settings are written for each case, so nothing carries over from the case
        // before.
        scene.ipaTabVisible = c.ipa ? 1 : 0;
        scene.parameters.attachmentsDisabled = c.hide1;
        scene.parameters.negativeAttachmentsDisabled = c.hide2;
        scene.parameters.otherAttachmentsDisabled = c.hide3;
        // With the IPA panel not even the narrowest range brings them back.
        scene.Drawing().OGLRender(0x10000, 0x10000);
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(TimesDrawn(kinds[k]), c.shown[k] ? 1 : 0) << "kind " << k + 1;
        // The tooth's code 0x0B00 lies below the range, which shows that the range is really
        // applied while the attachments get past it.
        EXPECT_EQ(TimesDrawn(tooth), 0);
    }
}

TEST_F(SceneDrawTest, GroupedObjectsTakeTheirTopGroupsColourAndVisibility)
{
    AddGroup(6, -1, ColorRGBA(0, 1, 0, 0.5f));
    AddGroup(8, -1, ColorRGBA(0, 0, 1, 1));
    // Group 7 sits inside group 8. Its red must not appear in any record, since the colour comes
    // from the top of the chain.
    AddGroup(7, 8, ColorRGBA(1, 0, 0, 1));
    GeometryGroup* hidden = AddGroup(9, -1, ColorRGBA(1, 1, 1, 1));
    hidden->GetParameters().visible = false;

    GeometryObject* orphan = Add(kUpperJaw, ColorRGBA(1, 1, 1, 1));
    orphan->GetParameters().groupId = 5; // no group 5 in the scene
    // The object itself is opaque white, but group 6 has alpha 0.5. It is expected in passes 1 and
    // 2, so the group's alpha, not the object's, picks the pass.
    GeometryObject* inGroup = Add(kUpperGingiva, ColorRGBA(1, 1, 1, 1));
    inGroup->GetParameters().groupId = 6;
    GeometryObject* nested = Add(kIncisor11, ColorRGBA(1, 1, 1, 1));
    nested->GetParameters().groupId = 7;
    GeometryObject* inHidden = Add(kIncisor21, ColorRGBA(1, 1, 1, 1));
    inHidden->GetParameters().groupId = 9;
    scene.Panels().contourTabVisible = 1; // no colour reset in between
    scene.Drawing().OGLRender(0, kAll);

    EXPECT_EQ(TimesDrawn(orphan), 0);
    EXPECT_EQ(TimesDrawn(inHidden), 0);
    // The group's translucent green, twice; the nested tooth in its top group's blue.
    const std::vector<Entry> want = {{nested, 0}, {inGroup, 1}, {inGroup, 2}};
    EXPECT_EQ(Drawn(), want);
    for (const SceneDrawRecord& r : recorder.Of("object")) {
        // The first value is the pass, so the colour starts one further on. Exact comparison works
        // here because 0, 0.5 and 1 have no rounding error as float or double.
        const std::vector<double> colour(r.values.begin() + 1, r.values.end());
        const std::vector<double> expected =
            r.item == nested ? std::vector<double>{0, 0, 1, 1} : std::vector<double>{0, 1, 0, 0.5};
        EXPECT_EQ(colour, expected);
    }
}

// The three paints build on each other: one with the panel shown, one that resets the colours, and
// one that draws with them. Their order must be kept.
TEST_F(SceneDrawTest, RecolouredTeethAndGroupsGetTheirColoursBackWhileTheContourPanelIsHidden)
{
    const ColorRGBA toothColour = Mivo::ApplicationSettings::ApplicationSettings::Instance().GetColor(33);
    const ColorRGBA red(1, 0, 0, 1);
    const ColorRGBA own(0.1f, 0.2f, 0.3f, 1);
    const ColorRGBA tint(1, 1, 0, 1); // what a collision display gave the group
    // If the configured tooth colour were red as well, a reset could not be told from no reset, so
    // the test stops here.
    ASSERT_NE(red.PackColorRGB(), toothColour.PackColorRGB());
    GeometryGroup* group = AddGroup(3, -1, own);
    group->SetColor(tint);
    GeometryObject* tooth = Add(kIncisor11, red);
    GeometryObject* attachment = AddAttachment(-0x0B01, 1);
    attachment->GetParameters().color = red;
    GeometryObject* jaw = Add(kUpperJaw, red);
    // Returns the red channel of the tooth's first record, or -1, which no colour here has, if it
    // was not drawn. It reads the recorder when called, so the records must be cleared before a
    // paint whose colour is to be checked.
    auto toothRed = [&]() {
        for (const SceneDrawRecord& r : recorder.Of("object"))
            if (r.item == tooth)
                return static_cast<float>(r.values[1]);
        return -1.0f;
    };

    // The contour panel shows its own tooth colours: they stay.
    scene.Panels().contourTabVisible = 1;
    scene.Drawing().OGLRender(0, kAll);
    EXPECT_EQ(tooth->GetParameters().color.PackColorRGB(), red.PackColorRGB());
    EXPECT_EQ(group->GetColor().PackColorRGB(), tint.PackColorRGB());

    // Hidden: this paint still shows the collision colour, the next one the tooth colour.
    scene.Panels().contourTabVisible = 0;
    recorder.Clear();
    scene.Drawing().OGLRender(0, kAll);
    EXPECT_EQ(toothRed(), 1.0f);
    // The record above still holds red while the parameters already hold the tooth colour, so the
    // reset comes after the object has been drawn.
    EXPECT_EQ(tooth->GetParameters().color.PackColorRGB(), toothColour.PackColorRGB());
    EXPECT_EQ(tooth->GetParameters().color.alpha, 1.0f);
    // The new colour has to reach the drawing buffers too, so the reset must leave them marked for
    // rebuilding.
    EXPECT_TRUE(tooth->AreBuffersOutOfDate());
    EXPECT_EQ(group->GetColor().PackColorRGB(), own.PackColorRGB());
    // Just one reset is recorded although three objects are red: the attachment and the jaw do not
    // count as teeth.
    EXPECT_EQ(recorder.Count("toothColourReset"), 1u);
    EXPECT_EQ(recorder.Count("groupColourReset"), 1u);
    recorder.Clear();
    scene.Drawing().OGLRender(0, kAll);
    EXPECT_FLOAT_EQ(toothRed(), toothColour.red);
    // The tooth already has the right colour now, so a further paint must not reset it again.
    EXPECT_EQ(recorder.Count("toothColourReset"), 0u);
    // Attachments and other objects keep theirs.
    EXPECT_EQ(attachment->GetParameters().color.PackColorRGB(), red.PackColorRGB());
    EXPECT_EQ(jaw->GetParameters().color.PackColorRGB(), red.PackColorRGB());
}

TEST_F(SceneDrawTest, SeeThroughPassDrawsShownCurveObjectsOnly)
{
    auto* nerve = new GeometryObject(&scene, true);
    nerve->SetTypeCode(0x1F000);
    scene.AppendGeometryObject(nerve);
    // Built like the first one but put in a group that does not exist, which hides it just as in
    // the main draw.
    auto* hiddenNerve = new GeometryObject(&scene, true);
    hiddenNerve->SetTypeCode(0x1F001);
    hiddenNerve->GetParameters().groupId = 4; // no such group
    scene.AppendGeometryObject(hiddenNerve);
    Add(kUpperJaw, ColorRGBA(1, 1, 1, 1));
    scene.Drawing().OGLRenderSeeThroughObjects(0.4f);
    const auto records = recorder.Of("seeThrough");
    // Stops the test on a wrong count, since the next lines read records[0].
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].item, nerve);
    EXPECT_FLOAT_EQ(static_cast<float>(records[0].values[0]), 0.4f);
    EXPECT_TRUE(recorder.Of("object").empty());
}

// Two conditions must hold together: at least one part switch is on, and at least one of the two
// panels is shown. Rows three and four each leave out one of them and expect nothing.
TEST_F(SceneDrawTest, ImplantsNeedAPartSwitchAndTheImplantsOrDrillGuidePanel)
{
    auto* shown = new Mivo::Implants::Implant(&scene);
    auto* hidden = new Mivo::Implants::Implant(&scene);
    // With this implant in the list, a count of 1 instead of 2 shows that invisible implants are
    // skipped.
    hidden->GetParameters().visible = false;
    scene.implants = {shown, hidden};
    struct Case
    {
        bool implants, sleeves, implantsPanel, drillGuidePanel;
        size_t drawn;
    };
    const Case cases[] = {
        {true, false, true, false, 1},
        {false, true, false, true, 1},
        {false, false, true, true, 0},
        {true, true, false, false, 0},
    };
    for (const Case& c : cases) {
        recorder.Clear();
        scene.parameters.showImplants = c.implants;
        // Abutments and inserts stay off in every case, so only the two switches in the table can
        // satisfy the part condition.
        scene.parameters.showAbutments = false;
        scene.parameters.showInserts = false;
        scene.parameters.showSleeves = c.sleeves;
        scene.Panels().implantsTabVisible = c.implantsPanel ? 1 : 0;
        scene.Panels().drillGuideTabVisible = c.drillGuidePanel ? 1 : 0;
        // Implants are painted through their own scene part, not through the main draw, but their
        // records arrive in the same recorder.
        Mivo::Implants::PartOf(scene).OGLRenderImplants(1.0f);
        const auto records = recorder.Of("implant");
        ASSERT_EQ(records.size(), c.drawn);
        if (c.drawn) {
            EXPECT_EQ(records[0].item, shown);
            EXPECT_EQ(records[0].values[0], 1.0);
        }
    }
    scene.Panels().drillGuideTabVisible = 0;
}

} // namespace
