// The contour record: names, copies and the centre of its points.
#include <gtest/gtest.h>

#include <memory>

#include "contours/toothcontour.h"

using Mivo::Contours::ToothContour;
using Mivo::Math::GeometryObjectPoint;
using Mivo::Math::Point;

// Indices run in blocks of eight: the tens digit is index / 8 + 1 and the units digit index % 8 +
// 1, so 16 gives 31 and 31 gives 48.
TEST(ToothContourRecord, NamesFollowFdi)
{
    const std::vector<std::pair<int, std::wstring>> cases = {
        {0, L"Tooth: 11"},  {7, L"Tooth: 18"},  {8, L"Tooth: 21"}, {16, L"Tooth: 31"},
        {24, L"Tooth: 41"}, {31, L"Tooth: 48"}, {32, L"Object"},   {-1, L"Object"}};
    for (const auto& c : cases) {
        ToothContour contour(nullptr);
        // The cast turns -1 into the largest unsigned value, so it lies past 31 just as 32 does
        // and takes the same fallback name.
        contour.SetNameFromToothIndex(unsigned(c.first));
        EXPECT_EQ(contour.GetName(), c.second) << c.first;
    }
}

TEST(ToothContourRecord, FreshValues)
{
    ToothContour contour(nullptr);
    EXPECT_FALSE(contour.IsFinished());
    EXPECT_EQ(contour.m_nConeRotation, 1);
    // Index 0 is a real tooth (11), so an unset neighbour is expected as -1 rather than 0.
    EXPECT_EQ(contour.m_nPrevTooth, -1);
    EXPECT_EQ(contour.m_nNextTooth, -1);
    EXPECT_EQ(contour.m_pContactVertices, nullptr);
    EXPECT_EQ(contour.m_pPrevSidePlane, nullptr);
    contour.SetConeRotation(-4);
    EXPECT_EQ(contour.GetConeRotation(), -4);
}

TEST(ToothContourRecord, CopyOwnsItsRecords)
{
    auto source = std::make_unique<ToothContour>(nullptr, 9);
    source->SetNameFromToothIndex(9);
    GeometryObjectPoint p;
    p.point = Point(1, 2, 3);
    source->points = {p, p};
    source->SetFinished(true);
    source->SetConeRotation(7);
    source->m_nPrevTooth = 8;
    source->m_ptContactFirst = Mivo::Math::DoublePoint(1, 1, 1);
    source->m_ptContactNearest = Mivo::Math::DoublePoint(4, 5, 6);
    // The pointer carries no length, so a copy has to know there are four entries; reading back
    // the last one shows that the whole array came across.
    source->m_pContactVertices.reset(new int32_t[4]{1, 2, 3, 4});
    source->m_pPrevSidePlane.reset(new Mivo::Math::DoublePlane());
    source->m_pPrevSidePlane->d = 2.5;
    source->m_vClipPaths.resize(2);
    source->m_vClipPaths[1].m_lstCandidateFaces = {4, 5};
    source->m_vClipPaths[1].m_vSegments.resize(1);
    source->m_vClipPaths[1].m_vSegments[0].m_vNeighbours = {3};

    ToothContour copy(*source);
    // Addresses are compared while both records are alive; once the source is destroyed, the
    // checks below can pass only on data the copy holds itself.
    EXPECT_NE(copy.m_pContactVertices.get(), source->m_pContactVertices.get());
    EXPECT_NE(copy.m_pPrevSidePlane.get(), source->m_pPrevSidePlane.get());
    source.reset();
    EXPECT_EQ(copy.GetName(), L"Tooth: 22");
    EXPECT_EQ(copy.points.size(), 2u);
    EXPECT_TRUE(copy.IsFinished());
    EXPECT_EQ(copy.GetConeRotation(), 7);
    EXPECT_EQ(copy.m_nPrevTooth, 8);
    EXPECT_EQ(copy.m_ptContactFirst.x, 1.0);
    // The nearest contact point is not copied.
    EXPECT_EQ(copy.m_ptContactNearest.x, 0.0);
    EXPECT_EQ(copy.m_ptContactNearest.z, 0.0);
    // ASSERT ends the test here on null, before the next line would dereference it.
    ASSERT_NE(copy.m_pContactVertices, nullptr);
    EXPECT_EQ(copy.m_pContactVertices[3], 4);
    ASSERT_NE(copy.m_pPrevSidePlane, nullptr);
    EXPECT_EQ(copy.m_pPrevSidePlane->d, 2.5);
    EXPECT_EQ(copy.m_pNextSidePlane, nullptr);
    ASSERT_EQ(copy.m_vClipPaths.size(), 2u);
    EXPECT_EQ(copy.m_vClipPaths[1].m_lstCandidateFaces.size(), 2u);
    EXPECT_EQ(copy.m_vClipPaths[1].m_vSegments[0].m_vNeighbours.front(), 3);
}

TEST(ToothContourRecord, PointsCentre)
{
    // No points gives zero, not the NaN of a division by a zero count.
    EXPECT_EQ(ToothContour::GetPointsCenter({}).x, 0.0);
    GeometryObjectPoint a, b;
    a.point = Point(0.1f, 2, 3);
    EXPECT_EQ(ToothContour::GetPointsCenter({a}).x, double(0.1f));
    b.point = Point(1, 0, -3);
    const Mivo::Math::DoublePoint c = ToothContour::GetPointsCenter({a, b});
    // The sum must be taken in double: adding 0.1f and 1 in float rounds to about 1.10000002
    // instead of 1.1000000015, which this comparison rejects.
    EXPECT_DOUBLE_EQ(c.x, (double(0.1f) + 1.0) / 2);
    EXPECT_DOUBLE_EQ(c.y, 1.0);
    EXPECT_DOUBLE_EQ(c.z, 0.0);
}
