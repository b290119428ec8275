// Results stored in single precision: the pieces the boolean makes between crossing points
// a few micrometres apart must not turn over when their corners round, or the stored solid
// cuts into itself although the run in double precision was sound.
#include "geometry/meshboolean/meshbooleanrun.h"

#include "support/testutil.h"

#include <gtest/gtest.h>

using Mivo::Geometry::GeometryJobBoolean;
using namespace MeshBooleanFixtures;
using namespace MeshBooleanRun;

namespace {

// Two neighbouring upper teeth of a cut jaw, the second moved outwards by a set-up step, as
// the per-step merge joins them: a corner of the first lies some five micrometres off a face
// of the second, so the crossing curve passes that corner in three points about twenty
// micrometres apart, with long thin pieces between them.
TEST(MeshBooleanRounding, NeighbourTeethWithACornerJustOffAFaceStayFreeOfSelfCrossings)
{
    const Mesh first = ReadStl(TestUtil::DataPath("meshboolean/neighbour-teeth-vertex-off-face-a.stl"));
    const Mesh second = ReadStl(TestUtil::DataPath("meshboolean/neighbour-teeth-vertex-off-face-b.stl"));
    ASSERT_EQ(first.triangles.size(), 5438u);
    ASSERT_EQ(second.triangles.size(), 3620u);
    ASSERT_EQ(BadEdges(first), 0);
    ASSERT_EQ(BadEdges(second), 0);
    struct Case
    {
        const char* command;
        int32_t operation;
    };
    for (const Case& c :
         {Case{"union", GeometryJobBoolean::Union}, Case{"difference", GeometryJobBoolean::Subtraction}}) {
        SCOPED_TRACE(c.command);
        const Outcome ours = MeshBooleanRun::Run(first, second, c.operation);
        ASSERT_TRUE(ours.ok);
        ASSERT_TRUE(ours.hasResult);
        EXPECT_EQ(BadEdges(ours.mesh), 0);
        // Closed, not cutting into itself, the exact result's volume and shape.
        CompareWithReference(first, second, ours, c.command, 1e-6, 1e-4);
    }
}

} // namespace
