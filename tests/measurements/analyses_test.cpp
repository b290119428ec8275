// The model analyses computed from real tooth measurements of a scene: the worked cases of
// each analysis, a cross-check of every field against an independent numpy computation on
// random width sets, and the scene's choice of the current analysis with its undo step.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "geometry/geometry.h"
#include "geometry/geometryobjecttypes.h"
#include "history/historymanager.h"
#include "math/geometryobjectpoint.h"
#include "math/point.h"
#include "measurements/anterioanalyse.h"
#include "measurements/boltonanalyse.h"
#include "measurements/korkhausanalyse.h"
#include "measurements/lundstromanalyse.h"
#include "measurements/measurementitems.h"
#include "measurements/modellanalyse.h"
#include "measurements/parindexanalyse.h"
#include "measurements/pointtopointmeasurement.h"
#include "measurements/pointtoptpmeasurement.h"
#include "measurements/pontanalyse.h"
#include "measurements/popovithanalyse.h"
#include "measurements/symetryanalyse.h"
#include "measurements/teethheightsanalyse.h"
#include "measurements/tonnanalyse.h"
#include "support/scenewithparts.h"
#include "support/testutil.h"

using Mivo::Geometry::Geometry;
using Mivo::History::HistoryManager;
using Mivo::Math::GeometryObjectPoint;
using Mivo::Math::Point;
namespace M = Mivo::Measurements;

namespace {

// The type code is set explicitly to "no type", so the point stands for a bare position and not
// for a pick on some scene object.
GeometryObjectPoint NoTypePoint(float x, float y, float z)
{
    GeometryObjectPoint p;
    p.point = Point(x, y, z);
    p.typeCode = Mivo::Geometry::GeometryObjectTypes::GetNoType();
    return p;
}

// Returns the first analysis of the scene whose dynamic type is T or derives from it, or nullptr.
// The pointer comes from the scene's own list, so callers don't delete it, and it is of use only
// while that scene lives.
template <class T> T* Find(Geometry& scene)
{
    for (M::Analyse* analysis : Mivo::Measurements::ItemsOf(scene).GetAnalyses())
        if (auto* found = dynamic_cast<T*>(analysis))
            return found;
    return nullptr;
}

// Sets tooth measurements of a scene as a user would have finished them.
class Widths
{
public:
    explicit Widths(Geometry& scene) : scene(scene) {}

    // A distance of length value along x (or, for the "Lu" lengths 52 and 53, a point that
    // far from the line of their partner width).
    void Set(int id, float value)
    {
        if (id == 52 || id == 53) {
            // 52 is measured from the line of 50, and 53 from the line of 49. Setting a "Lu"
            // length can therefore also finish its partner.
            const int partner = id == 52 ? 50 : 49;
            auto* line = dynamic_cast<M::PointToPointMeasurement*>(
                Mivo::Measurements::ItemsOf(scene).GetToothMeasurement(partner));
            // A failed ASSERT leaves only this helper; the calling test goes on.
            ASSERT_NE(line, nullptr);
            // A partner that already has both points keeps them. Otherwise it gets a line from x =
            // -20 to x = 20, which makes its own width 40. Tests that later read 49 or 50 must
            // reckon with that value.
            if (!line->HasBothPoints()) {
                line->SetPoint(0, NoTypePoint(-20.0f, 0.0f, 0.0f));
                line->SetPoint(1, NoTypePoint(20.0f, 0.0f, 0.0f));
            }
            M::Measurement* lu = Mivo::Measurements::ItemsOf(scene).GetToothMeasurement(id);
            ASSERT_NE(lu, nullptr);
            // Lines made here or by Set lie on the x axis, so a point at (0, value, 0) is exactly
            // value away from them.
            lu->SetPoint(0, NoTypePoint(0.0f, value, 0.0f));
            return;
        }
        SetPoints(id, Point(0.0f, 0.0f, 0.0f), Point(value, 0.0f, 0.0f));
    }
    void SetPoints(int id, const Point& a, const Point& b)
    {
        M::Measurement* m = Mivo::Measurements::ItemsOf(scene).GetToothMeasurement(id);
        ASSERT_NE(m, nullptr);
        m->SetPoint(0, NoTypePoint(a.x, a.y, a.z));
        m->SetPoint(1, NoTypePoint(b.x, b.y, b.z));
    }
    // Every id gets the same value, so a wanted sum has to be divided by the number of ids first.
    void SetAll(std::initializer_list<int> ids, float value)
    {
        for (int id : ids)
            Set(id, value);
    }
    // Unlike Open, this leaves the measurement finished with value 0, so an analysis still runs
    // and counts the tooth as 0. An open one keeps the results that depend on it from being
    // computed.
    void Missing(int id)
    {
        Mivo::Measurements::ItemsOf(scene).GetToothMeasurement(id)->SetUnavailable(nullptr);
    }
    // Unfinished again: its points unset.
    void Open(int id) { Mivo::Measurements::ItemsOf(scene).GetToothMeasurement(id)->ClearPoints(nullptr); }

    // Only borrowed: the scene has to outlive this object.
    Geometry& scene;
};

class Analyses : public ::testing::Test
{
protected:
    // The history is one instance for the whole process. The scene member is built before SetUp
    // runs, so this also drops any step its construction recorded, and CanUndo then speaks only of
    // the test's own actions.
    void SetUp() override { HistoryManager::Instance().Clear(); }
    // Runs while the scene member still exists, so no recorded step outlasts the scene it was made
    // for.
    void TearDown() override { HistoryManager::Instance().Clear(); }

    // The scene is declared before widths, which takes a reference to it; members are built in
    // this order and destroyed in reverse.
    TestUtil::SceneWithParts scene{nullptr};
    Widths widths{scene};
};

// The first row holds the twelve upper teeth, the second the twelve lower ones. Ids 6, 7, 14 and
// 15 and their lower counterparts 22, 23, 30 and 31 are not inputs.
const std::vector<int> kBoltonInputs = {0,  1,  2,  3,  4,  5,  8,  9,  10, 11, 12, 13,
                                        16, 17, 18, 19, 20, 21, 24, 25, 26, 27, 28, 29};

} // namespace

TEST_F(Analyses, BoltonIndicesFromTheToothWidths)
{
    // Twelve widths per jaw summing to 91.3: entire index 100, deviation 8.7.
    for (int id : kBoltonInputs)
        widths.Set(id, 91.3f / 12.0f);
    auto* bolton = Find<M::BoltonAnalyse>(scene);
    ASSERT_NE(bolton, nullptr);
    bolton->Calculate();
    EXPECT_TRUE(bolton->IsCalculated());
    // The index is lower sum over upper sum in percent: 91.3 / 91.3 gives 100, which lies 8.7
    // above the expected 91.3. The lower sum expected for this upper sum is 91.3 * 0.913 = 83.357.
    EXPECT_NEAR(bolton->GetEntireIndex(), 100.0f, 1e-4);
    EXPECT_NEAR(bolton->GetEntireDeviation(), 8.7f, 1e-4);
    EXPECT_NEAR(bolton->GetEntireMaxillaSum(), 91.3f, 1e-4);
    EXPECT_NEAR(bolton->GetEntireMandibleExpected(), 91.3f * 0.913f, 1e-4);

    // Upper six 46.0, lower six 35.512: partial index 77.2 with excesses near 0.
    widths.SetAll({1, 0, 2, 8, 9, 10}, 46.0f / 6.0f);
    // 35.512 / 46 = 0.772, exactly the expected partial index, so the deviation and both excesses
    // vanish. The six front teeth of each jaw also belong to the entire sums, which change with
    // them.
    widths.SetAll({17, 16, 18, 24, 25, 26}, 35.512f / 6.0f);
    bolton->Calculate();
    EXPECT_NEAR(bolton->GetPartialIndex(), 77.2f, 1e-4);
    EXPECT_NEAR(bolton->GetPartialDeviation(), 0.0f, 1e-4);
    EXPECT_NEAR(bolton->GetPartialMaxillaExcess(), 0.0f, 1e-4);
    EXPECT_NEAR(bolton->GetPartialMandibleExcess(), 0.0f, 1e-4);
    EXPECT_NEAR(bolton->GetPartialMaxillaSum(), 46.0f, 1e-4);
    EXPECT_NEAR(bolton->GetPartialMandibleSum(), 35.512f, 1e-4);

    // Tooth 17 (id 6) is not an input; tooth 16 (id 5) is.
    widths.Open(6);
    bolton->Calculate();
    EXPECT_TRUE(bolton->IsCalculated());
    // One open input clears every result, even the expected index, which does not depend on any
    // width.
    widths.Open(5);
    bolton->Calculate();
    EXPECT_FALSE(bolton->IsCalculated());
    EXPECT_EQ(bolton->GetEntireIndex(), 0.0f);
    EXPECT_EQ(bolton->GetPartialExpectedIndex(), 0.0f);

    // A missing tooth counts with width 0.
    widths.Missing(5);
    bolton->Calculate();
    EXPECT_TRUE(bolton->IsCalculated());
    // The six front teeth still add up to 46. Ids 3, 4, 11, 12 and 13 keep 91.3 / 12 = 7.608 each,
    // and id 5 adds nothing, which makes 84.042.
    EXPECT_NEAR(bolton->GetEntireMaxillaSum(), 46.0f + 5.0f * 91.3f / 12.0f, 1e-3);

    // Every upper width 0, all finished: no index, but calculated.
    widths.SetAll({0, 1, 2, 3, 4, 5, 8, 9, 10, 11, 12, 13}, 0.0f);
    bolton->Calculate();
    EXPECT_TRUE(bolton->IsCalculated());
    // An upper sum of 0 can't be divided by, so the index stays 0. The deviations are still formed
    // from it, as 0 - 91.3 and 0 - 77.2.
    EXPECT_EQ(bolton->GetEntireIndex(), 0.0f);
    EXPECT_EQ(bolton->GetPartialIndex(), 0.0f);
    EXPECT_NEAR(bolton->GetEntireDeviation(), -91.3f, 1e-4);
    EXPECT_NEAR(bolton->GetPartialDeviation(), -77.2f, 1e-4);
}

TEST_F(Analyses, WorkedCasesOfTheOtherAnalyses)
{
    // Korkhaus: SI 34 expects 20.0 above and 18.0 below; upper "Lu" 21.5, lower unmeasured.
    widths.SetAll({0, 1, 8, 9}, 8.5f);
    // No line for 49 exists yet, so this call also gives 49 a width of 40.
    widths.Set(53, 21.5f);
    auto* korkhaus = Find<M::KorkhausAnalyse>(scene);
    korkhaus->Calculate();
    EXPECT_NEAR(korkhaus->GetMaxillaExpected(), 20.0f, 1e-5);
    EXPECT_NEAR(korkhaus->GetMandibleExpected(), 18.0f, 1e-5);
    EXPECT_NEAR(korkhaus->GetMaxillaMeasured(), 21.5f, 1e-5);
    EXPECT_NEAR(korkhaus->GetMaxillaDeviation(), 1.5f, 1e-5);
    EXPECT_EQ(korkhaus->GetMandibleMeasured(), 0.0f);
    // An unmeasured length counts as 0 in the deviation, measured minus expected: 0 - 18 = -18. A
    // value like this doesn't tell an open measurement from a real 0.
    EXPECT_NEAR(korkhaus->GetMandibleDeviation(), -18.0f, 1e-5);

    // Pont: SI 34 expects 40 between the premolars and 52.3077 between the molars; the
    // upper premolar width missing gives measured 0 and deviation -40.
    auto* pont = Find<M::PontAnalyse>(scene);
    widths.Missing(49);
    pont->Calculate();
    EXPECT_NEAR(pont->GetUpperIncisorsSum(), 34.0f, 1e-5);
    // The four incisors of 8.5 add up to 34; 34 / 0.85 = 40 and 34 / 0.65 = 52.3077.
    EXPECT_NEAR(pont->GetExpectedPremolarWidth(), 40.0f, 1e-4);
    EXPECT_NEAR(pont->GetExpectedMolarWidth(), 52.3077f, 1e-4);
    EXPECT_EQ(pont->GetMaxillaPremolarMeasured(), 0.0f);
    EXPECT_NEAR(pont->GetMaxillaPremolarDeviation(), -40.0f, 1e-4);
    EXPECT_NEAR(pont->GetMaxillaMolarDeviation(), -52.3077f, 1e-4);
    // 48 was open until here, which gave the full negative deviation; with 50 measured it shrinks
    // to -2.3077.
    widths.Set(48, 50.0f);
    pont->Calculate();
    EXPECT_NEAR(pont->GetMaxillaMolarDeviation(), 50.0f - 52.3077f, 1e-4);

    // Popovich: lower incisors 22 expect 22 above and 21 below.
    widths.SetAll({16, 17, 24, 25}, 5.5f);
    widths.Set(44, 23.0f);
    auto* popovich = Find<M::PopovithAnalyse>(scene);
    popovich->Calculate();
    EXPECT_NEAR(popovich->GetLowerIncisorsSum(), 22.0f, 1e-5);
    EXPECT_NEAR(popovich->GetMaxillaExpected(), 22.0f, 1e-5);
    EXPECT_NEAR(popovich->GetMandibleExpected(), 21.0f, 1e-5);
    // 44 is the upper right segment: 23 - 22 = 1. The left one was never set and counts as 0,
    // hence -22 in the next line.
    EXPECT_NEAR(popovich->GetMaxillaRightDeviation(), 1.0f, 1e-5);
    EXPECT_NEAR(popovich->GetMaxillaLeftDeviation(), -22.0f, 1e-5);

    // Tonn: U 30, L 22.2 give 74, 30 and 22.2; one upper incisor open leaves all at 0 but
    // the norm; all four upper widths 0 give index 0.
    widths.SetAll({0, 1, 8, 9}, 7.5f);
    widths.SetAll({16, 17, 24, 25}, 5.55f);
    auto* tonn = Find<M::TonnAnalyse>(scene);
    tonn->Calculate();
    // 22.2 / 30 = 0.74. Each jaw's expected sum comes from the other jaw: 22.2 / 0.74 = 30 above
    // and 30 * 0.74 = 22.2 below.
    EXPECT_NEAR(tonn->GetMeasuredIndex(), 74.0f, 1e-4);
    EXPECT_NEAR(tonn->GetUpperExpected(), 30.0f, 1e-4);
    EXPECT_NEAR(tonn->GetLowerExpected(), 22.2f, 1e-4);
    // Tonn and Pont both need this incisor. Pont then drops even the measured molar width,
    // although 48 still holds 50.
    widths.Open(8);
    tonn->Calculate();
    pont->Calculate();
    EXPECT_EQ(tonn->GetExpectedIndex(), 74.0f);
    EXPECT_EQ(tonn->GetUpperIncisorsSum(), 0.0f);
    EXPECT_EQ(tonn->GetMeasuredIndex(), 0.0f);
    EXPECT_EQ(pont->GetExpectedMolarWidth(), 0.0f);
    EXPECT_EQ(pont->GetMaxillaMolarMeasured(), 0.0f);
    // Giving all four incisors a width of 0 also finishes id 8 again, so this is the computed case
    // and not the open one. The index avoids the division by 0, while the expected upper sum still
    // follows from the lower 22.2.
    widths.SetAll({0, 1, 8, 9}, 0.0f);
    tonn->Calculate();
    EXPECT_EQ(tonn->GetMeasuredIndex(), 0.0f);
    EXPECT_NEAR(tonn->GetUpperExpected(), 30.0f, 1e-4);
}

TEST_F(Analyses, LundstromFieldByFieldAndTheAnteriorSpaceAnalysis)
{
    // Lundström: segment 136 = 18.0 over 16 (10.5) and 15 (7.0) gives S1 = 0.5; every other
    // field stays 0 while its own inputs are open.
    widths.Set(136, 18.0f);
    widths.Set(5, 10.5f);
    widths.Set(4, 7.0f);
    auto* lundstrom = Find<M::LundstromAnalyse>(scene);
    lundstrom->Calculate();
    // A segment result is the measured segment minus its two teeth: 18.0 - (10.5 + 7.0) = 0.5.
    EXPECT_NEAR(lundstrom->GetMaxillaSegment(1), 0.5f, 1e-5);
    for (int n = 2; n <= 6; ++n)
        EXPECT_EQ(lundstrom->GetMaxillaSegment(n), 0.0f) << n;
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(lundstrom->GetMandibleSegment(n), 0.0f) << n;
    // The discrepancy needs every input of the jaw and stays 0 with one open. The sum over
    // segments 1 to 3 takes whatever is there: 0.5 + 0 + 0.
    EXPECT_EQ(lundstrom->GetMaxillaDiscrepancy(), 0.0f);
    EXPECT_NEAR(lundstrom->GetMaxillaSum123(), 0.5f, 1e-5);

    // All upper inputs finished and one lower tooth open: the maxilla discrepancy, no
    // mandible discrepancy, and the lower segments whose own inputs are finished.
    widths.SetAll({137, 138, 139, 140, 141}, 15.0f);
    widths.SetAll({3, 2, 1, 0, 8, 9, 10, 11, 12, 13}, 7.0f);
    widths.SetAll({142, 143, 144, 145, 146, 147}, 13.0f);
    // Id 24, tooth 41, is the lower tooth left out. Each lower segment with both teeth finished
    // gives 13 - (6 + 6) = 1.
    widths.SetAll({21, 20, 19, 18, 17, 16, 29, 28, 27, 26, 25}, 6.0f);
    lundstrom->Calculate();
    // 93 of segment length minus 87.5 of tooth width leaves 5.5.
    EXPECT_NEAR(lundstrom->GetMaxillaDiscrepancy(), (18.0f + 5 * 15.0f) - (10.5f + 7.0f + 10 * 7.0f), 1e-4);
    EXPECT_EQ(lundstrom->GetMandibleDiscrepancy(), 0.0f);
    // The lower segments count down: number 1 is measurement 147 and number 3 is 145.
    EXPECT_NEAR(lundstrom->GetMandibleSegment(1), 1.0f, 1e-5); // 147 over 45 and 46
    EXPECT_EQ(lundstrom->GetMandibleSegment(3), 0.0f);         // 145 over 41 (open) and 42
    // Segments 4 to 6 don't touch the open tooth and add 1 each, so this sum is complete although
    // the jaw's discrepancy is not.
    EXPECT_NEAR(lundstrom->GetMandibleSum456(), 3.0f, 1e-5);

    // Anterior: canine-premolar sums 50.0 and 38.6 need no build-up or stripping.
    auto* anterio = Find<M::AnterioAnalyse>(scene);
    // Six teeth of 8.3333 make the upper sum 50, and six of 6.4333 the lower 38.6. Each side of
    // the upper jaw then takes up 25 of the 26 measured, which is the leeway of 1 checked below.
    widths.SetAll({3, 2, 4, 10, 11, 12}, 50.0f / 6.0f);
    widths.SetAll({19, 18, 20, 26, 27, 28}, 38.6f / 6.0f);
    widths.SetAll({0, 1, 8, 9, 16, 17, 24, 25}, 6.0f);
    widths.SetAll({44, 45, 46, 47}, 26.0f);
    // The two upper front segments make 25, against four incisors of 6 that need 24: again a
    // leeway of 1.
    widths.SetAll({34, 35, 40, 41}, 12.5f);
    anterio->Calculate();
    EXPECT_NEAR(anterio->GetUpperCaninePremolarSum(), 50.0f, 1e-4);
    EXPECT_NEAR(anterio->GetMaxillaBuildUpStripping(), 0.0f, 1e-4);
    EXPECT_NEAR(anterio->GetMandibleBuildUpStripping(), 0.0f, 1e-4);
    EXPECT_NEAR(anterio->GetMaxillaSpaceI(), 25.0f, 1e-5);
    EXPECT_NEAR(anterio->GetMaxillaLeewayI(), 1.0f, 1e-5);
    EXPECT_NEAR(anterio->GetMaxillaLeewayPC(), 26.0f - 25.0f, 1e-4);
    // The front six are four incisors and two canines: 24 + 12.867 = 36.867 below, 24 + 16.667 =
    // 40.667 above, a ratio of about 90.66.
    EXPECT_NEAR(anterio->GetAnteriorRatio(),
                100.0f * (4 * 6.0f + 2 * 38.6f / 6.0f) / (4 * 6.0f + 2 * 50.0f / 6.0f), 1e-3);

    // Six upper front teeth missing: ratio 0, not NaN.
    for (int id : {1, 0, 2, 8, 9, 10})
        widths.Missing(id);
    anterio->Calculate();
    // The missing teeth are finished with width 0, so the computation runs with an upper front sum
    // of 0 and must not divide by it.
    EXPECT_EQ(anterio->GetAnteriorRatio(), 0.0f);
    EXPECT_FALSE(std::isnan(anterio->GetMaxillaLeewayTotal()));

    // One unfinished segment leaves every field at 0.
    widths.Open(46);
    anterio->Calculate();
    EXPECT_EQ(anterio->GetAnteriorRatio(), 0.0f);
    // Four upper teeth of 8.3333 still counted before 46 was opened, so a 0 here shows that the
    // whole result was cleared. The ratio alone would not show it, being 0 already.
    EXPECT_EQ(anterio->GetUpperCaninePremolarSum(), 0.0f);
    EXPECT_EQ(anterio->GetMaxillaSpaceTotal(), 0.0f);
    EXPECT_EQ(anterio->GetMandibleBuildUpStripping(), 0.0f);
}

TEST_F(Analyses, ParContactsSegmentsAndComponents)
{
    auto* par = Find<M::PARIndexAnalyse>(scene);
    ASSERT_NE(par, nullptr);
    // Displacements measured in the horizontal plane: the height difference does not count.
    const std::vector<std::pair<Point, int>> contacts = {
        {Point(1.0f, 0.0f, 5.0f), 1}, {Point(8.0f, 0.0f, 0.0f), 4}, {Point(3.0f, 4.0f, -3.0f), 3},
        {Point(0.5f, 0.0f, 9.0f), 0}, {Point(3.9f, 0.0f, 0.0f), 2}, {Point(7.9f, 0.0f, 0.0f), 3}};
    // The contacts get the ids 54 to 59 in table order. Some entries would score differently if
    // height counted: (1, 0, 5) is 1 wide in the plane but about 5.1 long in space, and (0.5, 0,
    // 9) would go from 0 to the top range. A displacement of exactly 1 scores 1 and one of exactly
    // 8 scores 4, while 7.9 still scores 3.
    for (std::size_t i = 0; i < contacts.size(); ++i) {
        // Both points are moved by (10, 10, 0), so the score can depend only on their difference
        // and not on where they lie.
        widths.SetPoints(54 + int(i), Point(10.0f, 10.0f, 0.0f),
                         Point(10.0f, 10.0f, 0.0f) + contacts[i].first);
        EXPECT_EQ(par->GetContactScore(54 + int(i)), contacts[i].second) << i;
    }
    widths.Missing(70);
    EXPECT_EQ(par->GetContactScore(70), 0); // unavailable counts as finished, no displacement
    // An open contact scores 5, more than the largest displacement does. Forgetting to measure
    // thus raises the total instead of lowering it.
    EXPECT_EQ(par->GetContactScore(71), 5); // never measured

    par->Calculate();
    // Segments add the scores of consecutive ids: 54 to 56 here, 57 to 61 for the upper front,
    // where 60 and 61 are open, and 68 to 72 for the lower front, where the missing 70 gives the 0
    // in the middle.
    EXPECT_EQ(par->GetSegmentScore(M::PARIndexAnalyse::kUpperRight), 1 + 4 + 3);
    EXPECT_EQ(par->GetSegmentScore(M::PARIndexAnalyse::kUpperAnterior), 0 + 2 + 3 + 5 + 5);
    EXPECT_EQ(par->GetSegmentScore(M::PARIndexAnalyse::kLowerAnterior), 5 + 5 + 0 + 5 + 5);
    EXPECT_EQ(par->GetSegmentScore(M::PARIndexAnalyse::kLowerLeft), 15); // 65-67 all open
    // Components rest on scores entered by hand. None has been entered, so they stay at -1
    // although the contacts were calculated.
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(par->GetComponentScore(c), -1) << c;

    // One row of the table: a setter call, the component it affects and the score expected after
    // Calculate.
    struct Case
    {
        const char* what;
        std::function<void()> set;
        int component;
        int expected;
    };
    // All rows act on the same analysis in turn, so each setter passes every one of its values.
    // Overjet adds its two scores, 3 + 1 = 4, once the first argument is 0. The overbite selector
    // picks one score: 1 takes the third argument, 2 the second, and 0 gives 0 whatever they hold.
    // Buccal scores are added, 2 + 1 + 4 = 7, and a single -1 among the values used makes the
    // component -1.
    const std::vector<Case> cases = {
        {"overjet confirmed", [&] { par->SetOverjet(0, 3, 1); }, M::PARIndexAnalyse::kOverjet, 4},
        {"overjet unconfirmed", [&] { par->SetOverjet(-1, 3, 1); }, M::PARIndexAnalyse::kOverjet, -1},
        {"overbite selector 1", [&] { par->SetOverbite(1, 2, 3); }, M::PARIndexAnalyse::kOverbite, 3},
        {"overbite selector 2", [&] { par->SetOverbite(2, 2, 3); }, M::PARIndexAnalyse::kOverbite, 2},
        {"overbite selector 0", [&] { par->SetOverbite(0, 2, 3); }, M::PARIndexAnalyse::kOverbite, 0},
        {"overbite chosen unset", [&] { par->SetOverbite(1, 2, -1); }, M::PARIndexAnalyse::kOverbite, -1},
        {"right buccal", [&] { par->SetRightBuccalOcclusion(2, 1, 4); },
         M::PARIndexAnalyse::kRightBuccalOcclusion, 7},
        {"left buccal one unset", [&] { par->SetLeftBuccalOcclusion(2, -1, 4); },
         M::PARIndexAnalyse::kLeftBuccalOcclusion, -1},
        {"centre line", [&] { par->SetCenterline(2); }, M::PARIndexAnalyse::kCenterlineComponent, 2},
    };
    for (const Case& c : cases) {
        c.set();
        par->Calculate();
        EXPECT_EQ(par->GetComponentScore(c.component), c.expected) << c.what;
    }
}

TEST_F(Analyses, ParScoresAreUndoable)
{
    auto* par = Find<M::PARIndexAnalyse>(scene);
    // -1 marks a score nobody has entered; 0 is a real score and must not be used for that.
    for (int n = 0; n < M::PARIndexAnalyse::kValueCount; ++n)
        EXPECT_EQ(par->GetManualScore(n), -1) << n;
    HistoryManager& history = HistoryManager::Instance();

    // The values are -1 already, so nothing changes and no undo step may be recorded.
    par->SetRightBuccalOcclusion(-1, -1, -1);
    EXPECT_FALSE(history.CanUndo());
    par->SetOverjet(0, 2, 1);
    par->SetCenterline(1);
    // A snapshot with some scores entered and others still at -1, so that Undo has to restore both
    // kinds.
    int8_t before[M::PARIndexAnalyse::kValueCount];
    for (int n = 0; n < M::PARIndexAnalyse::kValueCount; ++n)
        before[n] = par->GetManualScore(n);
    // With the history empty, the next recorded step is the only one, and one Undo has to use it
    // up.
    history.Clear();

    par->SetCenterline(1);
    EXPECT_FALSE(history.CanUndo());
    // Three values change in one call and form one step. The transverse score is the third
    // argument, the anteroposterior one the first, as the checks after it and after Redo show.
    par->SetLeftBuccalOcclusion(1, 0, 3);
    ASSERT_TRUE(history.CanUndo());
    EXPECT_EQ(par->GetManualScore(M::PARIndexAnalyse::kLeftBuccalTransverse), 3);
    history.Undo();
    EXPECT_FALSE(history.CanUndo());
    for (int n = 0; n < M::PARIndexAnalyse::kValueCount; ++n)
        EXPECT_EQ(par->GetManualScore(n), before[n]) << n;
    history.Redo();
    EXPECT_EQ(par->GetManualScore(M::PARIndexAnalyse::kLeftBuccalAnteroPosterior), 1);
}

TEST_F(Analyses, BaseReadsAndTheModelAnalysis)
{
    // Any analysis would do here; the calls below are the measurement reads the analyses share.
    M::TonnAnalyse* tonn = Find<M::TonnAnalyse>(scene);
    // Two points differing in z only project onto one point.
    widths.SetPoints(3, Point(1.0f, 2.0f, 0.0f), Point(1.0f, 2.0f, 6.0f));
    EXPECT_TRUE(tonn->IsToothMeasurementComplete(3));
    EXPECT_NEAR(tonn->GetToothMeasurementValue(3), 6.0f, 1e-6);
    EXPECT_EQ(tonn->GetToothMeasurementPlanarDistance(3), 0.0f);
    widths.SetPoints(4, Point(0.0f, 0.0f, 0.0f), Point(3.0f, 4.0f, 12.0f));
    // In space this distance is 13; with z left out it is 5.
    EXPECT_NEAR(tonn->GetToothMeasurementPlanarDistance(4), 5.0f, 1e-6);
    // "Lu" is a point-to-line distance: no planar distance.
    widths.Set(53, 21.5f);
    EXPECT_EQ(tonn->GetToothMeasurementPlanarDistance(53), 0.0f);
    // Unavailable: finished with value 0; unfinished: value 0 as well.
    widths.Missing(4);
    // Only the completeness query tells a missing tooth from an open one, because both read as 0.
    // The points of 4 set above no longer count once it is unavailable.
    EXPECT_TRUE(tonn->IsToothMeasurementComplete(4));
    EXPECT_EQ(tonn->GetToothMeasurementValue(4), 0.0f);
    EXPECT_FALSE(tonn->IsToothMeasurementComplete(12));
    EXPECT_EQ(tonn->GetToothMeasurementValue(12), 0.0f);
    // Without a scene every query is false or 0.
    M::TonnAnalyse alone(nullptr);
    EXPECT_FALSE(alone.IsToothMeasurementComplete(1));
    EXPECT_EQ(alone.GetToothMeasurementValue(1), 0.0f);
    EXPECT_EQ(alone.GetToothMeasurementPlanarDistance(1), 0.0f);

    M::ModellAnalyse model(&scene);
    // Makes all of these measurements open, whatever state the scene gave them.
    for (int id : {128, 129, 130, 131, 132, 133, 134})
        Mivo::Measurements::ItemsOf(scene).GetToothMeasurement(id)->ClearPoints(nullptr);
    widths.Set(133, 9.0f);
    // Both ends of a difference must be finished; otherwise the result is 0 and not the 9 of the
    // finished one.
    EXPECT_EQ(model.GetDifference133And129(), 0.0f); // 129 unfinished
    widths.Missing(129);
    // Unavailable is finished with 0, so the difference is 9 - 0 here and 9 - 4 once 129 is
    // measured.
    EXPECT_NEAR(model.GetDifference133And129(), 9.0f, 1e-6);
    widths.Set(129, 4.0f);
    EXPECT_NEAR(model.GetDifference133And129(), 5.0f, 1e-6);
    EXPECT_EQ(model.GetValue128(), 0.0f);
    widths.Set(128, 3.5f);
    EXPECT_NEAR(model.GetValue128(), 3.5f, 1e-6);
    EXPECT_EQ(model.GetConstant37(), 37.0f);
    EXPECT_EQ(model.GetConstant1(), 1.0f);
    EXPECT_EQ(model.GetConstant4(), 4.0f);
    EXPECT_EQ(model.GetZero(), 0.0f);
}

TEST_F(Analyses, SceneChoosesAnalysesInOneUndoStep)
{
    const std::vector<M::Analyse*>& all = Mivo::Measurements::ItemsOf(scene).GetAnalyses();
    // The indices used below, such as 1, 7 and 8, refer to positions in this list and depend on
    // its order.
    ASSERT_EQ(all.size(), 10u);
    EXPECT_EQ(Mivo::Measurements::ItemsOf(scene).GetCurrentAnalyse(), all[0]);
    EXPECT_NE(dynamic_cast<M::BoltonAnalyse*>(Mivo::Measurements::ItemsOf(scene).GetCurrentAnalyse()),
              nullptr);

    // Before any Calculate every getter answers 0.
    auto* bolton = Find<M::BoltonAnalyse>(scene);
    EXPECT_EQ(bolton->GetEntireExpectedIndex(), 0.0f);
    EXPECT_EQ(bolton->GetPartialMandibleExcess(), 0.0f);
    EXPECT_EQ(Find<M::AnterioAnalyse>(scene)->GetAnteriorRatio(), 0.0f);
    EXPECT_EQ(Find<M::KorkhausAnalyse>(scene)->GetMaxillaExpected(), 0.0f);
    EXPECT_EQ(Find<M::LundstromAnalyse>(scene)->GetMaxillaDiscrepancy(), 0.0f);
    EXPECT_EQ(Find<M::PontAnalyse>(scene)->GetExpectedMolarWidth(), 0.0f);
    EXPECT_EQ(Find<M::PopovithAnalyse>(scene)->GetLowerIncisorsSum(), 0.0f);
    EXPECT_EQ(Find<M::TonnAnalyse>(scene)->GetMeasuredIndex(), 0.0f);
    // Every contact is open and would score 5 each, so a 0 here shows that the getter returns what
    // Calculate stored and computes nothing itself.
    EXPECT_EQ(Find<M::PARIndexAnalyse>(scene)->GetSegmentScore(0), 0);

    HistoryManager& history = HistoryManager::Instance();
    // The size is the first index past the end and -1 the last before the start. Both are ignored:
    // the choice stays and no undo step is recorded.
    Mivo::Measurements::ItemsOf(scene).SetCurrentAnalyse(int(all.size()));
    Mivo::Measurements::ItemsOf(scene).SetCurrentAnalyse(-1);
    EXPECT_EQ(Mivo::Measurements::ItemsOf(scene).GetCurrentAnalyse(), all[0]);
    EXPECT_FALSE(history.CanUndo());

    // Choosing an analysis also switches the tool mode and moves to one of its measurements. All
    // of this has to be one step, which is why a single Undo leaves nothing more to undo.
    Mivo::Measurements::ItemsOf(scene).SetCurrentAnalyse(1);
    EXPECT_NE(dynamic_cast<M::TonnAnalyse*>(Mivo::Measurements::ItemsOf(scene).GetCurrentAnalyse()), nullptr);
    EXPECT_EQ(Mivo::Measurements::ItemsOf(scene).GetCurrentAnalyseIndex(), 1);
    EXPECT_EQ(scene.GetToolMode(), 15);
    EXPECT_EQ(scene.GetParameters().currentToothMeasurement, 1);
    history.Undo();
    EXPECT_FALSE(history.CanUndo());
    EXPECT_EQ(Mivo::Measurements::ItemsOf(scene).GetCurrentAnalyse(), all[0]);
    history.Redo();
    EXPECT_EQ(Mivo::Measurements::ItemsOf(scene).GetCurrentAnalyseIndex(), 1);

    // Stepping walks Tonn's own measurements only.
    std::vector<int> walked;
    // Eight steps reach eight different ids, so each one comes up exactly once. The walk starts at
    // 1 and still reaches 0, 8 and the rest, so it goes round and doesn't stop at the end of the
    // list.
    for (int i = 0; i < 8; ++i) {
        Mivo::Measurements::ItemsOf(scene).SelectNextAnalyseMeasurement();
        walked.push_back(scene.GetParameters().currentToothMeasurement);
    }
    for (int id : walked)
        EXPECT_TRUE(all[1]->UsesToothMeasurement(id)) << id;
    std::vector<int> distinct(walked);
    // Sorting comes first because unique only removes equal neighbours. It also makes the
    // comparison independent of the order in which the ids are walked.
    std::sort(distinct.begin(), distinct.end());
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    EXPECT_EQ(distinct, (std::vector<int>{0, 1, 8, 9, 16, 17, 24, 25}));

    // The symmetry analysis starts the symmetry picking instead.
    Mivo::Measurements::ItemsOf(scene).SetCurrentAnalyse(8);
    EXPECT_NE(dynamic_cast<M::SymetryAnalyse*>(Mivo::Measurements::ItemsOf(scene).GetCurrentAnalyse()),
              nullptr);
    EXPECT_EQ(scene.GetToolMode(), 16);
    Mivo::Measurements::ItemsOf(scene).SetCurrentAnalyse(7);
    EXPECT_EQ(scene.GetParameters().currentToothMeasurement, 82);
}

// Every analysis on random width sets, some teeth missing and some open, against an
// independent computation in numpy (scripts: tests/measurements/analyses_check.py).
TEST_F(Analyses, EveryFieldAgreesWithTheNumpyComputation)
{
    // The directory is deleted when this object goes out of scope at the end of the test, after
    // the Python process has read the file.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A fixed seed repeats the same sets on every run of the same build, so a failure can be
    // reproduced.
    std::mt19937 random(20261215);
    std::uniform_real_distribution<float> width(4.0f, 11.0f);
    std::uniform_real_distribution<float> segment(10.0f, 30.0f);
    std::uniform_real_distribution<float> arch(25.0f, 55.0f);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    std::uniform_real_distribution<float> offset(-6.0f, 6.0f);
    // Includes -1, the value for a score not entered.
    std::uniform_int_distribution<int> score(-1, 4);

    std::vector<int> inputs;
    for (int id = 0; id < 32; ++id)
        inputs.push_back(id);
    for (int id : {34, 35, 40, 41, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53})
        inputs.push_back(id);
    for (int id = 136; id <= 147; ++id)
        inputs.push_back(id);

    QJsonArray sets;
    // The number of sets is repeated in the text expected from the script at the end; change both
    // together.
    for (int n = 0; n < 100; ++n) {
        // Keeps the steps recorded for one set out of the next.
        HistoryManager::Instance().Clear();
        // Each set gets its own scene, so an input drawn as open can simply be left alone.
        TestUtil::SceneWithParts set(nullptr);
        Widths w(set);
        // Half of the sets have every input finished, so that the computations run.
        const float openChance = n % 2 == 0 ? 0.0f : 0.04f;
        QJsonObject given;
        // With a chance of 0.04 per input, only about one set in ten would have all of them
        // finished, which is why every second set uses 0. Results that need a full jaw would
        // otherwise hardly ever be compared.
        for (int id : inputs) {
            // 49 and 50 also carry the lines the "Lu" lengths are measured from.
            const float roll = id == 49 || id == 50 ? 1.0f : unit(random);
            QJsonArray entry;
            // For the odd sets a roll below 0.04 leaves the input open, one from 0.04 to 0.10
            // makes it missing, and the rest are measured. The even sets have no open range, but 6
            // percent are still missing. The fixed roll of 1 for 49 and 50 always ends in the last
            // branch.
            if (roll < openChance) {
                entry = {QStringLiteral("open"), 0.0};
            } else if (roll < openChance + 0.06f) {
                w.Missing(id);
                entry = {QStringLiteral("missing"), 0.0};
            } else {
                float value = id < 32 ? width(random) : id >= 136 ? segment(random) : arch(random);
                // The "Lu" lengths are redrawn from the shorter range of 10 to 30. The arch value
                // drawn first is thrown away but still advances the generator.
                if (id == 52 || id == 53)
                    value = segment(random);
                w.Set(id, value);
                // Widening a float to double is exact, so the script gets the very number the
                // scene was given.
                entry = {QStringLiteral("value"), double(value)};
            }
            given.insert(QString::number(id), entry);
        }
        // Contacts: both points, a displacement with a height part, or unmeasured.
        for (int id = 54; id <= 75; ++id) {
            QJsonArray entry;
            // Contacts can be open in every set, even the ones without other open inputs, because
            // an open contact scores 5 and doesn't stop the calculation.
            if (unit(random) < 0.1f) {
                entry = {QStringLiteral("open")};
            } else {
                const Point d(offset(random), offset(random), offset(random));
                // Each offset lies within 6, so the planar distance reaches at most about 8.49,
                // just past the limit of 8 for the score 4.
                w.SetPoints(id, Point(0.0f, 0.0f, 0.0f), d);
                entry = {QStringLiteral("value"), double(d.x), double(d.y), double(d.z)};
            }
            given.insert(QString::number(id), entry);
        }
        auto* par = Find<M::PARIndexAnalyse>(set);
        par->SetRightBuccalOcclusion(score(random), score(random), score(random));
        par->SetOverjet(score(random) < 0 ? -1 : 0, score(random), score(random));
        // The remainder keeps the sign in C++, so -1 stays -1 while 3 and 4 become 0 and 1. The
        // selector thus runs from -1 to 2.
        par->SetOverbite(score(random) % 3, score(random), score(random));
        par->SetCenterline(score(random) % 3);
        par->SetLeftBuccalOcclusion(score(random), score(random), score(random));
        // The scores are read back instead of being noted as they are drawn: C++ doesn't fix the
        // order in which the arguments of one call are evaluated, so the draws can't be assigned
        // to parameters from here.
        QJsonArray manual;
        for (int k = 0; k < M::PARIndexAnalyse::kValueCount; ++k)
            manual.append(int(par->GetManualScore(k)));

        QJsonObject results;
        // The names are the keys under which the results are handed to the script, so renaming one
        // here means renaming it there. The name is copied into a QString at once, which lets
        // callers pass the c_str() of a temporary string.
        auto put = [&](const char* name, double value) { results.insert(QString::fromLatin1(name), value); };
        auto* bolton = Find<M::BoltonAnalyse>(set);
        bolton->Calculate();
        // All results are written as numbers, so the flag becomes 1 or 0.
        put("bolton.calculated", bolton->IsCalculated() ? 1.0 : 0.0);
        put("bolton.entireIndex", bolton->GetEntireIndex());
        put("bolton.entireExpectedIndex", bolton->GetEntireExpectedIndex());
        put("bolton.entireDeviation", bolton->GetEntireDeviation());
        put("bolton.entireMaxillaSum", bolton->GetEntireMaxillaSum());
        put("bolton.entireMandibleSum", bolton->GetEntireMandibleSum());
        put("bolton.entireMaxillaExpected", bolton->GetEntireMaxillaExpected());
        put("bolton.entireMandibleExpected", bolton->GetEntireMandibleExpected());
        put("bolton.entireMaxillaExcess", bolton->GetEntireMaxillaExcess());
        put("bolton.entireMandibleExcess", bolton->GetEntireMandibleExcess());
        put("bolton.partialIndex", bolton->GetPartialIndex());
        put("bolton.partialExpectedIndex", bolton->GetPartialExpectedIndex());
        put("bolton.partialDeviation", bolton->GetPartialDeviation());
        put("bolton.partialMaxillaSum", bolton->GetPartialMaxillaSum());
        put("bolton.partialMandibleSum", bolton->GetPartialMandibleSum());
        put("bolton.partialMaxillaExpected", bolton->GetPartialMaxillaExpected());
        put("bolton.partialMandibleExpected", bolton->GetPartialMandibleExpected());
        put("bolton.partialMaxillaExcess", bolton->GetPartialMaxillaExcess());
        put("bolton.partialMandibleExcess", bolton->GetPartialMandibleExcess());

        auto* a = Find<M::AnterioAnalyse>(set);
        a->Calculate();
        put("anterio.ratio", a->GetAnteriorRatio());
        put("anterio.maxillaSpacePC", a->GetMaxillaSpacePC());
        put("anterio.maxillaSpaceI", a->GetMaxillaSpaceI());
        put("anterio.maxillaSpaceCP", a->GetMaxillaSpaceCP());
        put("anterio.maxillaSpaceTotal", a->GetMaxillaSpaceTotal());
        put("anterio.maxillaLeewayPC", a->GetMaxillaLeewayPC());
        put("anterio.maxillaLeewayI", a->GetMaxillaLeewayI());
        put("anterio.maxillaLeewayCP", a->GetMaxillaLeewayCP());
        put("anterio.maxillaLeewayTotal", a->GetMaxillaLeewayTotal());
        put("anterio.maxillaBuildUpStripping", a->GetMaxillaBuildUpStripping());
        put("anterio.mandibleSpacePC", a->GetMandibleSpacePC());
        put("anterio.mandibleSpaceI", a->GetMandibleSpaceI());
        put("anterio.mandibleSpaceCP", a->GetMandibleSpaceCP());
        put("anterio.mandibleSpaceTotal", a->GetMandibleSpaceTotal());
        put("anterio.mandibleLeewayPC", a->GetMandibleLeewayPC());
        put("anterio.mandibleLeewayI", a->GetMandibleLeewayI());
        put("anterio.mandibleLeewayCP", a->GetMandibleLeewayCP());
        put("anterio.mandibleLeewayTotal", a->GetMandibleLeewayTotal());
        put("anterio.mandibleBuildUpStripping", a->GetMandibleBuildUpStripping());
        put("anterio.upperCaninePremolarSum", a->GetUpperCaninePremolarSum());
        put("anterio.lowerCaninePremolarSum", a->GetLowerCaninePremolarSum());
        put("anterio.maxillaTeethWidthPC", a->GetMaxillaTeethWidthPC());
        put("anterio.maxillaTeethWidthI", a->GetMaxillaTeethWidthI());
        put("anterio.maxillaTeethWidthCP", a->GetMaxillaTeethWidthCP());
        put("anterio.mandibleTeethWidthPC", a->GetMandibleTeethWidthPC());
        put("anterio.mandibleTeethWidthI", a->GetMandibleTeethWidthI());
        put("anterio.mandibleTeethWidthCP", a->GetMandibleTeethWidthCP());

        auto* k = Find<M::KorkhausAnalyse>(set);
        k->Calculate();
        put("korkhaus.upperIncisorsSum", k->GetUpperIncisorsSum());
        put("korkhaus.maxillaExpected", k->GetMaxillaExpected());
        put("korkhaus.mandibleExpected", k->GetMandibleExpected());
        put("korkhaus.maxillaMeasured", k->GetMaxillaMeasured());
        put("korkhaus.mandibleMeasured", k->GetMandibleMeasured());
        put("korkhaus.maxillaDeviation", k->GetMaxillaDeviation());
        put("korkhaus.mandibleDeviation", k->GetMandibleDeviation());

        auto* l = Find<M::LundstromAnalyse>(set);
        l->Calculate();
        // Segments are numbered from 1 here, but from 0 for the PAR segments further down.
        for (int s = 1; s <= 6; ++s) {
            put(("lundstrom.maxilla" + std::to_string(s)).c_str(), l->GetMaxillaSegment(s));
            put(("lundstrom.mandible" + std::to_string(s)).c_str(), l->GetMandibleSegment(s));
        }
        put("lundstrom.maxillaDiscrepancy", l->GetMaxillaDiscrepancy());
        put("lundstrom.mandibleDiscrepancy", l->GetMandibleDiscrepancy());
        put("lundstrom.maxillaSum123", l->GetMaxillaSum123());
        put("lundstrom.maxillaSum456", l->GetMaxillaSum456());
        put("lundstrom.mandibleSum123", l->GetMandibleSum123());
        put("lundstrom.mandibleSum456", l->GetMandibleSum456());

        auto* p = Find<M::PontAnalyse>(set);
        p->Calculate();
        put("pont.upperIncisorsSum", p->GetUpperIncisorsSum());
        put("pont.expectedPremolar", p->GetExpectedPremolarWidth());
        put("pont.expectedMolar", p->GetExpectedMolarWidth());
        put("pont.maxillaPremolarMeasured", p->GetMaxillaPremolarMeasured());
        put("pont.maxillaMolarMeasured", p->GetMaxillaMolarMeasured());
        put("pont.mandiblePremolarMeasured", p->GetMandiblePremolarMeasured());
        put("pont.mandibleMolarMeasured", p->GetMandibleMolarMeasured());
        put("pont.maxillaPremolarDeviation", p->GetMaxillaPremolarDeviation());
        put("pont.maxillaMolarDeviation", p->GetMaxillaMolarDeviation());
        put("pont.mandiblePremolarDeviation", p->GetMandiblePremolarDeviation());
        put("pont.mandibleMolarDeviation", p->GetMandibleMolarDeviation());

        auto* pv = Find<M::PopovithAnalyse>(set);
        pv->Calculate();
        put("popovich.lowerIncisorsSum", pv->GetLowerIncisorsSum());
        put("popovich.maxillaExpected", pv->GetMaxillaExpected());
        put("popovich.mandibleExpected", pv->GetMandibleExpected());
        put("popovich.maxillaRightMeasured", pv->GetMaxillaRightMeasured());
        put("popovich.maxillaLeftMeasured", pv->GetMaxillaLeftMeasured());
        put("popovich.mandibleRightMeasured", pv->GetMandibleRightMeasured());
        put("popovich.mandibleLeftMeasured", pv->GetMandibleLeftMeasured());
        put("popovich.maxillaRightDeviation", pv->GetMaxillaRightDeviation());
        put("popovich.maxillaLeftDeviation", pv->GetMaxillaLeftDeviation());
        put("popovich.mandibleRightDeviation", pv->GetMandibleRightDeviation());
        put("popovich.mandibleLeftDeviation", pv->GetMandibleLeftDeviation());

        auto* t = Find<M::TonnAnalyse>(set);
        t->Calculate();
        put("tonn.expectedIndex", t->GetExpectedIndex());
        put("tonn.upperIncisorsSum", t->GetUpperIncisorsSum());
        put("tonn.lowerIncisorsSum", t->GetLowerIncisorsSum());
        put("tonn.measuredIndex", t->GetMeasuredIndex());
        put("tonn.upperExpected", t->GetUpperExpected());
        put("tonn.lowerExpected", t->GetLowerExpected());

        // Runs after the contacts and the manual scores of this set are in place, since segments
        // and components are stored by this call.
        par->Calculate();
        for (int s = 0; s < 6; ++s)
            put(("par.segment" + std::to_string(s)).c_str(), par->GetSegmentScore(s));
        for (int id = 54; id <= 75; ++id)
            put(("par.contact" + std::to_string(id)).c_str(), par->GetContactScoreOf(id));
        for (int c = 0; c < 5; ++c)
            put(("par.component" + std::to_string(c)).c_str(), par->GetComponentScore(c));

        // One element per set: what was measured, what was entered by hand, and what the analyses
        // made of it. The script needs only the first two to compute its own results.
        QJsonObject entry;
        entry.insert(QStringLiteral("inputs"), given);
        entry.insert(QStringLiteral("manual"), manual);
        entry.insert(QStringLiteral("results"), results);
        sets.append(entry);
    }
    const QString file = dir.filePath(QStringLiteral("analyses.json"));
    {
        // The file lives in its own block, so that it is flushed and closed before the script
        // opens it.
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(QJsonDocument(sets).toJson(QJsonDocument::Compact));
    }

    QProcess check;
    check.start(QStringLiteral("/usr/bin/python3"),
                {TestUtil::DataPath(QStringLiteral("../measurements/analyses_check.py")), file});
    // Half a minute to start and two minutes to finish, given in milliseconds. A script that can't
    // be started or takes too long ends the test here, before any result is judged.
    if (!check.waitForStarted(30000) || !check.waitForFinished(120000)) {
        SKIP_OR_FAIL("the numpy check did not run (python3-numpy)");
    }
    // Error output is joined on, so a Python traceback shows up in the failure message.
    const QString output = QString::fromUtf8(check.readAllStandardOutput() + check.readAllStandardError());
    // The script uses exit code 3 for a missing numpy. It has to be checked before the general
    // comparison with 0, which would report it as a disagreement of results.
    if (check.exitCode() == 3) {
        SKIP_OR_FAIL("python3-numpy is missing");
    }
    EXPECT_EQ(check.exitCode(), 0) << output.toStdString();
    // The check reports how many sets had every input finished, so that the comparison
    // covered the computations and not only zeros.
    EXPECT_TRUE(output.contains(QStringLiteral("compared 100 sets"))) << output.toStdString();
}
