// The rest of a jaw the contour job cut is checked before the cut is reported done: a fill
// that still runs through the jaw after every refill fails the cut. On the generated upper
// jaw of 30,000 faces, cut into 14 teeth along contours the job made from six points each,
// the fills of two neighbouring holes ran through the gum between them and the refill cut
// that gum loose as a piece of its own; it now drops the piece and clears every crossing.
#include <gtest/gtest.h>

#include <string>

#include "contours/geometryjobcontour.h"
#include "contours/jawclipfixture.h"
#include "contours/meshcheck.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/jobs/cutscenefixture.h"
#include "history/historymanager.h"
#include "support/testutil.h"

using namespace ContourTest;
using Mivo::History::HistoryManager;

namespace {

constexpr int kUpperArch[] = {17, 16, 15, 14, 13, 12, 11, 21, 22, 23, 24, 25, 26, 27};

} // namespace

// Cut into its 14 teeth, the rest of the jaw is closed and crosses itself nowhere, by the
// check's own test of every pair of faces.
TEST(JawRestCheck, FillsBetweenNeighbouringHolesAreClearedBeforeTheCutIsDone)
{
    HistoryManager::Instance().Clear();
    CutScene cut;
    if (!cut.LoadJaw(0, 30000)) {
        SKIP_OR_FAIL("make-sample-jaws did not run");
    }
    for (int fdi : kUpperArch)
        cut.AddTooth(fdi)->SetRandomSeed(uint32_t(ToothIndexOfFdi(fdi)) + 1);
    ASSERT_TRUE(RemakeContoursByJob(cut.scene, *cut.jaws[0], false));

    Mivo::Geometry::GeometryJobContour job(&cut.scene);
    job.SetParams(false, true, false, false, false, false, false, nullptr, true);
    job.Run(nullptr, L"Teeth segmentation...");
    ASSERT_TRUE(job.IsOk()) << (job.errors.empty() ? std::string()
                                                   : QString::fromStdWString(job.errors[0]).toStdString());
    EXPECT_TRUE(job.failedTeeth.empty());

    const GeometryObject* rest = cut.scene.GetGeometryObjectOfType(0x0700);
    ASSERT_NE(rest, nullptr);
    const Mivo::Contours::MeshCheck::Findings found = Mivo::Contours::MeshCheck::Inspect(*rest, true);
    EXPECT_TRUE(found.Closed()) << found.borderEdges << " open edges, " << found.overusedEdges
                                << " edges with three faces";
    EXPECT_EQ(found.crossings, 0u);
    size_t teeth = 0;
    for (const GeometryObject* object : cut.scene.GetGeometryObjects())
        teeth += object != rest ? 1 : 0;
    EXPECT_EQ(teeth, 14u);
    HistoryManager::Instance().Clear();
}
