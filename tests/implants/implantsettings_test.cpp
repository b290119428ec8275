// The implant records: the segment-count and circle-segment setters, the copy of a
// settings record and its layers, the offsets and the next-size relations.
#include <gtest/gtest.h>

#include "implants/guidinglayer.h"
#include "implants/implantlayer.h"
#include "implants/implantsettings.h"

using Mivo::Implants::GuidingLayer;
using Mivo::Implants::ImplantLayer;
using Mivo::Implants::ImplantSettings;

// For n segments above zero the record holds n heights and n + 1 radii, so the setter has to
// resize both vectors together. Each step starts from what the step before left.
TEST(ImplantLayerRecord, SegmentCountKeepsTheVectorsInStep)
{
    ImplantLayer layer;
    layer.SetRadiusVector({3, 2.5, 2});
    layer.SetHeightVector({5, 5});
    // Growing keeps the present values and fills up with 1: four segments need five radii and four
    // heights, so each vector gains two entries.
    layer.SetNumberOfSegments(4);
    EXPECT_EQ(layer.radiusVector, (std::vector<double>{3, 2.5, 2, 1, 1}));
    EXPECT_EQ(layer.heightVector, (std::vector<double>{5, 5, 1, 1}));
    layer.SetNumberOfSegments(1);
    EXPECT_EQ(layer.radiusVector, (std::vector<double>{3, 2.5}));
    EXPECT_EQ(layer.heightVector, (std::vector<double>{5}));
    // A negative count (damaged input) changes nothing.
    layer.SetNumberOfSegments(-3);
    EXPECT_EQ(layer.numberOfSegments, 1);
    EXPECT_EQ(layer.radiusVector, (std::vector<double>{3, 2.5}));
    EXPECT_EQ(layer.heightVector, (std::vector<double>{5}));
    // Zero is the exception to the n + 1 rule: no single radius stays behind.
    layer.SetNumberOfSegments(0);
    EXPECT_TRUE(layer.radiusVector.empty());
    EXPECT_TRUE(layer.heightVector.empty());

    // One entry at a time: an index outside the vector is ignored.
    layer.SetRadiusVector({1, 2, 3});
    // Three radii make 0 to 2 the valid indexes, so only the third call has an effect.
    layer.SetRadius(5, 9);
    layer.SetRadius(-1, 9);
    layer.SetRadius(2, 4);
    EXPECT_EQ(layer.radiusVector, (std::vector<double>{1, 2, 4}));
    EXPECT_EQ(layer.GetMaxRadius(), 4);
    EXPECT_EQ(layer.GetFirstRadius(), 1);
    EXPECT_EQ(layer.GetLastRadius(), 4);
}

TEST(ImplantLayerRecord, CircleSegmentsAreEvenWithinTenAndThreeHundredSixty)
{
    // Pairs of requested and stored counts. An odd count drops to the even one below, 37 to 36,
    // and a value outside the range lands on the nearer bound, so -4 gives 10 and 361 gives 360.
    const std::pair<int, int> cases[] = {{7, 10}, {10, 10}, {37, 36}, {40, 40}, {361, 360}, {1000, 360}, {-4, 10}};
    for (const auto& c : cases) {
        ImplantLayer layer;
        layer.SetCircleSegments(c.first);
        EXPECT_EQ(layer.circleSegments, c.second) << c.first;
    }
}

TEST(ImplantLayerRecord, AppendSegmentExtendsUpwardAndRebuilds)
{
    ImplantLayer layer;
    layer.SetRadiusVector({2, 1.5});
    layer.SetHeightVector({3});
    // The new segment repeats the last radius, 1.5, and the offset ends lower by its height. The
    // segment count follows without a call to its setter.
    layer.AppendSegment(2.0f);
    EXPECT_EQ(layer.heightVector, (std::vector<double>{3, 2}));
    EXPECT_EQ(layer.radiusVector, (std::vector<double>{2, 1.5, 1.5}));
    EXPECT_EQ(layer.offset, -2.0);
    EXPECT_EQ(layer.numberOfSegments, 2);
    // The test asks for no build, so this count shows that appending did it: 6 x 40 + 42 = 282,
    // where 40 is the default number of circle segments.
    EXPECT_EQ(layer.GetVertexCount(), (1 + 3 + 2) * 40u + 42);
}

TEST(ImplantSettingsRecord, CopiesHoldExactlyTheSourceKinds)
{
    ImplantSettings source;
    source.name = L"Model";
    source.producer = L"Maker";
    source.line = L"Line";
    source.colour = Mivo::Geometry::ColorRGBA(0.5f, 0.25f, 0.125f, 1.0f);
    source.boneLevelOffset = 0.75;
    // Leaving only kinds 0 and 9 makes the source smaller than a fresh record, so the assignment
    // below must also remove ten layers from its target.
    for (uint32_t kind = 0; kind < ImplantSettings::kLayerKinds; ++kind)
        if (kind != 0 && kind != 9)
            source.RemoveLayer(kind);
    ImplantLayer* body = source.GetLayer(0);
    body->SetRadiusVector({2, 2});
    body->SetHeightVector({10});
    body->offset = -1;
    body->SetCircleSegments(60);
    body->SetStartAngle(7);
    body->SetFileData({1, 2, 3});
    body->fileName = L"body.mesh";
    auto* guiding = dynamic_cast<GuidingLayer*>(source.GetLayer(9));
    ASSERT_NE(guiding, nullptr);
    guiding->guidingType = true;
    guiding->cylinderDistance = 17.5f;

    // Declared first and assigned afterwards to run the assignment operator. Initialising from the
    // source would run the copy constructor, which has its own check below.
    ImplantSettings copy;
    copy = source;
    ASSERT_EQ(copy.GetLayers().size(), 2u);
    EXPECT_EQ(copy.name, L"Model");
    EXPECT_EQ(copy.producer, L"Maker");
    EXPECT_EQ(copy.boneLevelOffset, 0.75);
    const ImplantLayer* copiedBody = copy.GetLayer(0);
    ASSERT_NE(copiedBody, nullptr);
    // The copy must own separate layer objects, or an edit to one record would show in the other.
    EXPECT_NE(copiedBody, body);
    EXPECT_EQ(copiedBody->radiusVector, body->radiusVector);
    EXPECT_EQ(copiedBody->offset, -1);
    EXPECT_EQ(copiedBody->GetFileData(), (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(copiedBody->fileName, L"body.mesh");
    // Drawing choices are not part of the model.
    EXPECT_EQ(copiedBody->circleSegments, 40);
    EXPECT_EQ(copiedBody->startAngle, 0);
    auto* copiedGuiding = dynamic_cast<const GuidingLayer*>(copy.GetLayer(9));
    ASSERT_NE(copiedGuiding, nullptr);
    EXPECT_TRUE(copiedGuiding->guidingType);
    EXPECT_EQ(copiedGuiding->cylinderDistance, 17.5f);
    EXPECT_EQ(copiedGuiding->GetAllowedCylinderDistances(), (std::vector<float>{14.5f, 17.5f}));
    EXPECT_EQ(copiedGuiding->GetInnerDiameterRange(), std::make_pair(0.5f, 2.2f));

    const ImplantSettings constructed(source);
    EXPECT_EQ(constructed.GetLayers().size(), 2u);
    // A fresh record has all twelve kinds, 9 a guiding layer.
    const ImplantSettings fresh;
    EXPECT_EQ(fresh.GetLayers().size(), 12u);
    EXPECT_NE(dynamic_cast<const GuidingLayer*>(fresh.GetLayer(9)), nullptr);
    EXPECT_EQ(dynamic_cast<const GuidingLayer*>(fresh.GetLayer(8)), nullptr);
}

TEST(ImplantSettingsRecord, OffsetsIgnoreDerivedLayers)
{
    ImplantSettings s;
    EXPECT_EQ(s.GetLowestOffset(), 0.0);
    for (const auto& entry : s.GetLayers()) {
        // Kinds 0 to 11 get offsets -3 to -14, so a derived layer counted by mistake would pull
        // the result below zero.
        entry.second->offset = -3.0 - entry.first;
        entry.second->MarkGenerated();
    }
    EXPECT_EQ(s.GetLowestOffset(), 0.0);
    ImplantLayer* abutment = s.GetLayer(1);
    abutment->generated = false;
    abutment->offset = 2.5;
    ImplantLayer* body = s.GetLayer(0);
    body->generated = false;
    EXPECT_EQ(s.GetLowestOffset(), -3.0);
    EXPECT_EQ(s.GetBodyOffset(), -3.0);
    s.RemoveLayer(0);
    EXPECT_EQ(s.GetBodyOffset(), 0.0);
    // Zero is the answer when no layer counts, not an upper limit: with only the abutment left the
    // lowest offset is 2.5.
    EXPECT_EQ(s.GetLowestOffset(), 2.5);
}

TEST(ImplantSettingsRecord, NextSizeRelations)
{
    auto make = [](const wchar_t* producer, const wchar_t* line, double radius, double height) {
        auto s = std::make_unique<ImplantSettings>();
        s->producer = producer;
        s->line = line;
        s->GetLayer(0)->SetRadiusVector({radius, radius * 0.8});
        s->GetLayer(0)->SetHeightVector({height});
        return s;
    };
    const auto r = make(L"A", L"X", 2.0, 10.0);
    const auto shorterNarrow = make(L"A", L"X", 1.8, 10.0);
    const auto wide = make(L"A", L"X", 2.2, 10.0);
    const auto longer = make(L"A", L"X", 2.0, 12.0);
    const auto otherMaker = make(L"B", L"X", 2.0, 12.0);
    const auto otherLine = make(L"A", L"Y", 2.0, 12.0);
    using S = ImplantSettings;
    // The first argument is the reference and the second the candidate: the candidate is narrower,
    // 1.8 against 2.0, at the same height of 10.
    EXPECT_TRUE(S::IsNarrower(*r, *shorterNarrow));
    EXPECT_FALSE(S::IsWider(*r, *shorterNarrow));
    EXPECT_TRUE(S::IsWider(*r, *wide));
    EXPECT_FALSE(S::IsLonger(*r, *wide));
    EXPECT_TRUE(S::IsLonger(*r, *longer));
    EXPECT_TRUE(S::IsShorter(*longer, *r));
    EXPECT_FALSE(S::IsLonger(*r, *otherMaker));
    EXPECT_FALSE(S::IsLonger(*r, *otherLine));
    // At height 12 this one would be longer than the reference, so only the removed body can make
    // the answer false.
    auto noBody = make(L"A", L"X", 2.0, 12.0);
    noBody->RemoveLayer(0);
    EXPECT_FALSE(S::IsLonger(*r, *noBody));
}
