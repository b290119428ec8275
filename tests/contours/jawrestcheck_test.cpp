// The rest of a jaw the contour job cut is checked before the cut is reported done: a fill
// that still runs through the jaw after every refill fails the cut. On the generated upper
// jaw of 30,000 faces, cut into 14 teeth along contours the job made from six points each,
// the fills of two neighbouring holes ran through the gum between them and the refill cut
// that gum loose as a piece of its own; it now drops the piece and clears every crossing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <QString>

#include "contours/geometryjobcontour.h"
#include "contours/importedjawsfixture.h"
#include "contours/toothcontour.h"
#include "contours/jawclipfixture.h"
#include "contours/meshcheck.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/jobs/cutscenefixture.h"
#include "history/historymanager.h"
#include "studies/study.h"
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

// A rest whose fill still folds through the gum after every refill is never a cut done: the
// teeth whose holes the fold lies at are refused, named, with what to mend. Only where the
// scan itself cuts into itself by the tooth (the crowded pair's lingual wall folded over at
// the scan's ends, by its last molars) can no fill do better: those teeth are cut and the
// fold told apart. The jaws are imported and the contours made from six clicks round each
// crown as the panel makes them; the fold is put to the job as its cut records one.
namespace {

struct RestFaultCase
{
    bool smoothEnds; // the crowded pair whose scan cuts into itself nowhere
    std::vector<int> faulted;
    std::vector<int> refused; // the rest left as a told-apart fold
};

const ImportedJawsTest::Crown* RestFaultCrown(const ImportedJawsTest::GeneratedJaws& jaws, int fdi)
{
    for (const ImportedJawsTest::Crown& crown : jaws.crowns)
        if (crown.fdi == fdi)
            return &crown;
    return nullptr;
}

} // namespace

TEST(JawRestCheck, FoldedRestRefusesItsTeethButWhereTheScanFoldsItself)
{
    using namespace ImportedJawsTest;
    const RestFaultCase cases[] = {
        {true, {14, 15}, {14, 15}},
        {false, {17}, {}},
        {false, {17, 16}, {16}},
    };
    for (const RestFaultCase& c : cases) {
        SCOPED_TRACE(c.smoothEnds ? "smooth ends" : "folded ends");
        const GeneratedJaws& jaws = c.smoothEnds ? GeneratedJaws::CrowdedSmoothEnds() : GeneratedJaws::Crowded();
        if (!jaws.ok) {
            SKIP_OR_FAIL(jaws.error.toStdString());
        }
        const CutGuard guard;
        std::unique_ptr<Study> study = ImportBothJaws(jaws);
        ASSERT_NE(study, nullptr);
        Geometry* g = Panel::Show(*study);
        ASSERT_NE(g, nullptr);
        Panel::StartManualSegmentation(*g);
        std::vector<int32_t> faulted;
        for (int fdi : c.faulted) {
            const Crown* crown = RestFaultCrown(jaws, fdi);
            ASSERT_NE(crown, nullptr) << fdi;
            faulted.push_back(crown->tooth);
            Panel::FocusTooth(*g, crown->tooth);
            for (const Point& click : PickTargets(*crown, PickPattern{6, 0.0}))
                ASSERT_TRUE(Panel::ClickOnJaw(*g, 0, crown->occlusal, click.x, click.y)) << fdi;
        }
        std::wstring failure;
        ASSERT_TRUE(Panel::Next(*g, &failure));
        ASSERT_TRUE(Panel::Next(*g, &failure)) << QString::fromStdWString(failure).toStdString();
        for (int32_t tooth : faulted) {
            ASSERT_NE(g->GetToothContour(tooth), nullptr);
            ASSERT_TRUE(g->GetToothContour(tooth)->IsFinished());
        }
        std::vector<const GeometryObject*> jawModels[2];
        jawModels[1].push_back(g->GetGeometryObjectOfType(0));
        ASSERT_NE(jawModels[1].front(), nullptr);

        Mivo::Geometry::GeometryJobContour job(g);
        job.restFaults.push_back({1, faulted});
        EXPECT_EQ(job.RefuseTeethAtRestFaults(jawModels), !c.refused.empty());
        std::vector<int> refused;
        for (int32_t tooth : job.failedTeeth)
            refused.push_back((tooth / 8 + 1) * 10 + tooth % 8 + 1);
        EXPECT_EQ(refused, c.refused);
        ASSERT_EQ(job.reasons.size(), job.failedTeeth.size());
        ASSERT_EQ(job.errors.size(), job.failedTeeth.size());
        for (size_t i = 0; i < job.reasons.size(); ++i) {
            const QString reason = QString::fromStdWString(job.reasons[i]);
            EXPECT_TRUE(reason.contains(QString::number(refused[i])) && reason.contains(QStringLiteral("pick the points")))
                << reason.toStdString();
        }
        // What is not refused stays as the fold to tell apart; nothing when all were refused.
        const size_t excused = c.faulted.size() - c.refused.size();
        if (excused == 0) {
            EXPECT_TRUE(job.restFaults.empty());
        } else {
            ASSERT_EQ(job.restFaults.size(), 1u);
            EXPECT_EQ(job.restFaults[0].teeth.size(), excused);
        }
    }
}
