/*
 * Checks that a label spreads from a start vertex across connected unlabelled edges, and that a
 * very long chain is handled too.
 */
#include <gtest/gtest.h>

#include <vector>

#include "contours/borderedge.h"
#include "contours/labelconnectededges.h"

using Mivo::Contours::BorderEdge;
using Mivo::Contours::LabelConnectedEdges;

TEST(LabelConnectedEdges, LabelsTheWholeChainOfTheVertexOnly)
{
    // A triangle loop 0-1-2, a separate segment 5-6 and an already labelled edge at 2.
    std::vector<BorderEdge> edges = {{0, 1, 0}, {5, 6, 0}, {1, 2, 0}, {2, 0, 0}, {2, 9, 4}};
    // Edges 0-1 and 1-2 touch vertex 1 directly; 2-0 is reached only through their far ends.
    LabelConnectedEdges(edges, 1, 3);
    EXPECT_EQ(edges[0].label, 3);
    EXPECT_EQ(edges[2].label, 3);
    EXPECT_EQ(edges[3].label, 3);
    EXPECT_EQ(edges[1].label, 0);
    EXPECT_EQ(edges[4].label, 4);
}

TEST(LabelConnectedEdges, LongChainsDoNotExhaustTheStack)
{
    // Recursing once per edge would go about this deep.
    const int n = 1000000;
    std::vector<BorderEdge> edges(n);
    for (int i = 0; i < n; ++i)
        edges[i] = BorderEdge{i, (i + 1) % n, 0};
    LabelConnectedEdges(edges, 0, 1);
    // ASSERT stops at the first wrong label instead of reporting up to a million.
    for (const BorderEdge& e : edges)
        ASSERT_EQ(e.label, 1);
}
