// The motion-appliance catalogue library built beside the program, loaded through the
// program's loader, and what it serves.
#include <gtest/gtest.h>

#include "support/testutil.h"

#include "brackets/motioncatalog.h"

#include <QDir>
#include <QLibrary>
#include <QTemporaryDir>

#include <array>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace B = Mivo::Brackets;

namespace {

#if defined(VELUNDA_MOTION_CATALOG_DIR) && defined(VELUNDA_MOTION_CATALOG_INCOMPLETE_DIR)
// The build supplies all three values. This branch needs both folders to be defined, so a non-null
// kCatalogDir means that kIncompleteDir is set as well.
const char* const kCatalogName = VELUNDA_MOTION_CATALOG_NAME;
const char* const kCatalogDir = VELUNDA_MOTION_CATALOG_DIR;
const char* const kIncompleteDir = VELUNDA_MOTION_CATALOG_INCOMPLETE_DIR;
#else
// Null marks a build without the library. MotionCatalogLoad::SetUp tests kCatalogDir before a test
// body can hand these pointers to QString or the loader.
const char* const kCatalogName = nullptr;
const char* const kCatalogDir = nullptr;
const char* const kIncompleteDir = nullptr;
#endif

using Entry = std::pair<const char*, QFunctionPointer>;

// Flattens the function table into name and pointer pairs, so that tests can loop over it. The
// names are also passed to QLibrary::resolve, so their spelling, "Avalible" and "Additonal"
// included, has to match the exported symbols. A function added to the table needs a row here, or
// the emptiness and address checks do not see it.
std::vector<Entry> Entries(const B::MotionCatalogFunctions& t)
{
    // The functions have different signatures, so they are cast to one pointer type. The results
    // are compared and tested for null, never called.
    auto p = [](auto f) { return reinterpret_cast<QFunctionPointer>(f); };
    return {{"GetNumberOfMotionLibrary", p(t.GetNumberOfMotionLibrary)},
            {"GetAvalibleMotion", p(t.GetAvalibleMotion)},
            {"GetMotionLengthName", p(t.GetMotionLengthName)},
            {"GetMotionCatalogNr", p(t.GetMotionCatalogNr)},
            {"GetMotionCatalogNrAdditonalInfo", p(t.GetMotionCatalogNrAdditonalInfo)},
            {"GetNumberOfVerticesForHead", p(t.GetNumberOfVerticesForHead)},
            {"GetNumberOfFaceForHead", p(t.GetNumberOfFaceForHead)},
            {"GetVerticeForHeadAtIndex", p(t.GetVerticeForHeadAtIndex)},
            {"GetFaceForHeadAtIndex", p(t.GetFaceForHeadAtIndex)},
            {"GetNumberOfCriticalPointsForHead", p(t.GetNumberOfCriticalPointsForHead)},
            {"GetNumberOfCriticalPointsForArm", p(t.GetNumberOfCriticalPointsForArm)},
            {"GetCriticalPointsForHeadAtIndex", p(t.GetCriticalPointsForHeadAtIndex)},
            {"GetCriticalPointsForArmAtIndex", p(t.GetCriticalPointsForArmAtIndex)},
            {"OGLRenderHead", p(t.OGLRenderHead)},
            {"OGLRenderArm", p(t.OGLRenderArm)}};
}

// Reads the table that is installed now. One non-null pointer makes it false, so a half-filled
// table does not pass as empty.
bool TableIsEmpty()
{
    for (const Entry& e : Entries(B::GetMotionCatalog()))
        if (e.second)
            return false;
    return true;
}

// Gives a test an empty function table and clears it again afterwards. The installed table is
// shared state that outlives a test, so without both resets the functions of one test would still
// answer in the next. Tests that call the loader themselves use this fixture directly.
class MotionCatalogLoad : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!kCatalogDir) {
            SKIP_OR_FAIL("the catalogue library is not part of this build");
        }
        B::SetMotionCatalog(B::MotionCatalogFunctions());
    }
    void TearDown() override { B::SetMotionCatalog(B::MotionCatalogFunctions()); }
};

// Adds a successful load to the empty start, for tests that ask the catalogue about its contents.
class MotionCatalog : public MotionCatalogLoad
{
protected:
    void SetUp() override
    {
        MotionCatalogLoad::SetUp();
        // A skip in the base SetUp returns from that function alone. Without this check the null
        // kCatalogDir would go on to the loader.
        if (IsSkipped())
            return;
        // A fatal failure in SetUp keeps the test body from running against an empty table.
        ASSERT_TRUE(B::LoadMotionCatalog(QString::fromUtf8(kCatalogDir)));
    }
};

// One catalogue query, with the fields in the order in which the catalogue functions take them.
// The last two are flags, where zero means no.
struct Selection
{
    int lib, length, variant, right, upper;
};

// Building a std::string from null is undefined, so null becomes an empty string. A missing text
// then fails the same non-empty check as a blank one.
std::string Text(const char* text)
{
    return text ? std::string(text) : std::string();
}

// Every offered selection of every library (variant 0, as every caller asks).
std::vector<Selection> OfferedMotions()
{
    std::vector<Selection> all;
    // The scan tries 23 lengths for four flag pairs, 92 queries per library, and keeps those the
    // catalogue offers. With no table installed the library count is 0 and the result is empty.
    for (int lib = 0; lib < B::GetNumberOfMotionLibrary(); ++lib)
        for (int upper = 0; upper < 2; ++upper)
            for (int right = 0; right < 2; ++right)
                for (int length = 12; length <= 34; ++length)
                    if (B::GetAvalibleMotion(lib, length, 0, right, upper))
                        all.push_back({lib, length, 0, right, upper});
    return all;
}

// Failed loads are tried first on an empty table and then over a good one, because the loader must
// neither install part of a library nor drop one that already works.
TEST_F(MotionCatalogLoad, RefusesFoldersWithoutACompleteLibraryAndKeepsAnInstalledOne)
{
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    const QString folders[] = {
        QString(), empty.path(), empty.path() + QStringLiteral("/missing"),
        QString::fromUtf8(kIncompleteDir), // lacks OGLRenderArm
    };
    for (const QString& folder : folders) {
        SCOPED_TRACE(folder.toStdString());
        EXPECT_FALSE(B::LoadMotionCatalog(folder));
        EXPECT_TRUE(TableIsEmpty());
        // With no functions installed, the calls still have to answer with zero and false.
        EXPECT_EQ(B::GetNumberOfMotionLibrary(), 0);
        EXPECT_FALSE(B::GetAvalibleMotion(0, 20, 0, 1, 1));
    }

    ASSERT_TRUE(B::LoadMotionCatalog(QString::fromUtf8(kCatalogDir)));
    const std::vector<Entry> before = Entries(B::GetMotionCatalog());
    EXPECT_FALSE(B::LoadMotionCatalog(QString::fromUtf8(kIncompleteDir)));
    const std::vector<Entry> after = Entries(B::GetMotionCatalog());
    // Loading the same file again gives the module that is already in the process, so the
    // addresses resolved here can be compared with those in the table.
    QLibrary library(QDir(QString::fromUtf8(kCatalogDir)).absoluteFilePath(QString::fromUtf8(kCatalogName)));
    ASSERT_TRUE(library.load()) << library.errorString().toStdString();
    // Entries builds its rows in a fixed order, so one index names the same function in both
    // lists.
    for (size_t i = 0; i < before.size(); ++i) {
        SCOPED_TRACE(before[i].first);
        EXPECT_EQ(before[i].second, after[i].second);
        EXPECT_EQ(after[i].second, library.resolve(after[i].first));
    }
}

TEST_F(MotionCatalog, OffersLengthsThatDifferBySideAndJaw)
{
    ASSERT_EQ(B::GetNumberOfMotionLibrary(), 1);
    std::map<std::pair<int, int>, std::set<int>> lengths; // (upper, right) -> lengths
    std::set<std::string> catalogNrs;
    for (const Selection& s : OfferedMotions()) {
        SCOPED_TRACE(testing::Message() << s.length << " right " << s.right << " upper " << s.upper);
        lengths[{s.upper, s.right}].insert(s.length);
        EXPECT_FALSE(Text(B::GetMotionLengthName(s.lib, s.length, s.variant, s.right, s.upper)).empty());
        EXPECT_FALSE(
            Text(B::GetMotionCatalogNrAdditonalInfo(s.lib, s.length, s.variant, s.right, s.upper)).empty());
        // insert reports false for a value already in the set, so two selections sharing a
        // catalogue number fail here.
        EXPECT_TRUE(
            catalogNrs.insert(Text(B::GetMotionCatalogNr(s.lib, s.length, s.variant, s.right, s.upper)))
                .second);
        // Non-zero flags other than 1 mean the same.
        EXPECT_TRUE(B::GetAvalibleMotion(s.lib, s.length, 0, s.right * 7, s.upper * -3));
    }
    // A key appears with its first offered length, so a side and jaw without any motion would
    // leave fewer than four.
    ASSERT_EQ(lengths.size(), 4u);
    // Equal length sets merge into one element. If two of the four combinations offered the same
    // lengths, the size would be 3.
    std::set<std::set<int>> distinct;
    for (const auto& entry : lengths) {
        EXPECT_GE(entry.second.size(), 5u);
        distinct.insert(entry.second);
    }
    EXPECT_EQ(distinct.size(), 4u) << "every side and jaw offers its own lengths";
}

TEST_F(MotionCatalog, UnknownSelectionsAnswerNothing)
{
    // Lengths 11 and 35 lie just outside the scanned 12 to 34, while 12 lies inside it but is not
    // offered for right 0, upper 1.
    const Selection unknown[] = {{0, 11, 0, 1, 1}, {0, 35, 0, 1, 1},  {0, 12, 0, 0, 1}, // lengths not offered
                                 {0, 20, 1, 1, 1}, {0, 20, -1, 1, 1},                   // no such variant
                                 {1, 20, 0, 1, 1}, {-1, 20, 0, 1, 1}};                  // no such library
    for (const Selection& s : unknown) {
        SCOPED_TRACE(testing::Message() << s.lib << " " << s.length << " " << s.variant);
        EXPECT_FALSE(B::GetAvalibleMotion(s.lib, s.length, s.variant, s.right, s.upper));
        EXPECT_EQ(B::GetMotionLengthName(s.lib, s.length, s.variant, s.right, s.upper), nullptr);
        EXPECT_EQ(B::GetMotionCatalogNr(s.lib, s.length, s.variant, s.right, s.upper), nullptr);
        EXPECT_EQ(B::GetMotionCatalogNrAdditonalInfo(s.lib, s.length, s.variant, s.right, s.upper), nullptr);
        EXPECT_EQ(B::GetNumberOfVerticesForHead(s.lib, s.length, s.variant, s.right, s.upper), 0);
        EXPECT_EQ(B::GetNumberOfFaceForHead(s.lib, s.length, s.variant, s.right, s.upper), 0);
        EXPECT_EQ(B::GetNumberOfCriticalPointsForHead(s.lib, s.length, s.variant, s.right, s.upper), 0);
        EXPECT_EQ(B::GetNumberOfCriticalPointsForArm(s.lib, s.length, s.variant, s.right, s.upper), 0);
        // The sevens are markers: while nothing is written, each sum stays 7 + 7 + 7 = 21. Index 0
        // is asked for, so the unknown selection and not the index is what stops the write.
        float x = 7, y = 7, z = 7;
        int a = 7, b = 7, c = 7;
        B::GetVerticeForHeadAtIndex(s.lib, s.length, s.variant, s.right, s.upper, 0, &x, &y, &z);
        B::GetCriticalPointsForHeadAtIndex(s.lib, s.length, s.variant, s.right, s.upper, 0, &x, &y, &z);
        B::GetCriticalPointsForArmAtIndex(s.lib, s.length, s.variant, s.right, s.upper, 0, &x, &y, &z);
        B::GetFaceForHeadAtIndex(s.lib, s.length, s.variant, s.right, s.upper, 0, &a, &b, &c);
        EXPECT_EQ(x + y + z, 21.0f);
        EXPECT_EQ(a + b + c, 21);
    }
    // Indices past the counts of a real item write nothing; null outputs are skipped.
    const Selection s = OfferedMotions().front();
    float x = 7, y = 7, z = 7;
    int a = 7, b = 7, c = 7;
    // The count itself is the first index past the end, since n vertices are numbered 0 to n - 1.
    // The arm call below tries the other end with -1.
    B::GetVerticeForHeadAtIndex(s.lib, s.length, 0, s.right, s.upper,
                                B::GetNumberOfVerticesForHead(s.lib, s.length, 0, s.right, s.upper), &x, &y,
                                &z);
    B::GetCriticalPointsForArmAtIndex(s.lib, s.length, 0, s.right, s.upper, -1, &x, &y, &z);
    B::GetFaceForHeadAtIndex(s.lib, s.length, 0, s.right, s.upper,
                             B::GetNumberOfFaceForHead(s.lib, s.length, 0, s.right, s.upper), &a, &b, &c);
    EXPECT_EQ(x + y + z, 21.0f);
    EXPECT_EQ(a + b + c, 21);
    // One real output among nulls shows that a null skips its own coordinate and not the whole
    // call.
    B::GetVerticeForHeadAtIndex(s.lib, s.length, 0, s.right, s.upper, 0, nullptr, &y, nullptr);
    B::GetFaceForHeadAtIndex(s.lib, s.length, 0, s.right, s.upper, 0, nullptr, nullptr, &c);
    EXPECT_NE(y, 7.0f);
    EXPECT_LT(c, B::GetNumberOfVerticesForHead(s.lib, s.length, 0, s.right, s.upper));
}

TEST_F(MotionCatalog, HeadsAreClosedWithCriticalPointsOnTheirBaseAndArmsAlongTheLength)
{
    for (const Selection& s : OfferedMotions()) {
        SCOPED_TRACE(testing::Message() << s.length << " right " << s.right << " upper " << s.upper);
        const int np = B::GetNumberOfVerticesForHead(s.lib, s.length, 0, s.right, s.upper);
        const int nf = B::GetNumberOfFaceForHead(s.lib, s.length, 0, s.right, s.upper);
        // A box split into triangles has 8 corners and 12 faces. Stopping here also protects the
        // later read of points[0].
        ASSERT_GE(np, 8);
        ASSERT_GE(nf, 12);
        std::vector<std::array<float, 3>> points(np);
        for (int i = 0; i < np; ++i)
            B::GetVerticeForHeadAtIndex(s.lib, s.length, 0, s.right, s.upper, i, &points[i][0], &points[i][1],
                                        &points[i][2]);
        // Counts directed edges: a face (4, 5, 6) adds 4-5, 5-6 and 6-4.
        std::map<std::pair<int, int>, int> edges;
        for (int i = 0; i < nf; ++i) {
            // Starting at -1 makes a corner that was never written fail the range check.
            std::array<int, 3> f = {-1, -1, -1};
            B::GetFaceForHeadAtIndex(s.lib, s.length, 0, s.right, s.upper, i, &f[0], &f[1], &f[2]);
            for (int k = 0; k < 3; ++k) {
                ASSERT_GE(f[k], 0);
                ASSERT_LT(f[k], np);
                ++edges[{f[k], f[(k + 1) % 3]}];
            }
        }
        // In a closed surface with consistent winding, neighbouring faces run along their shared
        // edge in opposite directions. Each directed edge therefore occurs once and its reverse
        // exists.
        for (const auto& e : edges) {
            EXPECT_EQ(e.second, 1);
            EXPECT_EQ(edges.count({e.first.second, e.first.first}), 1u) << "open edge";
        }
        // About 3 x 4 x 2 mm, the base on x = 0 and the head towards -x.
        std::array<float, 3> lo = points[0], hi = points[0];
        for (const auto& p : points)
            for (int k = 0; k < 3; ++k) {
                lo[k] = std::min(lo[k], p[k]);
                hi[k] = std::max(hi[k], p[k]);
            }
        EXPECT_EQ(hi[0], 0.0f);
        EXPECT_NEAR(hi[0] - lo[0], 2.0f, 0.5f);
        EXPECT_NEAR(hi[1] - lo[1], 3.0f, 0.5f);
        EXPECT_NEAR(hi[2] - lo[2], 4.0f, 0.5f);

        const int nh = B::GetNumberOfCriticalPointsForHead(s.lib, s.length, 0, s.right, s.upper);
        EXPECT_GE(nh, 6);
        EXPECT_LE(nh, 10);
        for (int i = 0; i < nh; ++i) {
            // NaN fails every comparison below, so a coordinate left unwritten cannot pass.
            float x = NAN, y = NAN, z = NAN;
            B::GetCriticalPointsForHeadAtIndex(s.lib, s.length, 0, s.right, s.upper, i, &x, &y, &z);
            EXPECT_NEAR(x, 0.0f, 1e-4f);
            EXPECT_GT(y, lo[1]);
            EXPECT_LT(y, hi[1]);
            EXPECT_GT(z, lo[2]);
            EXPECT_LT(z, hi[2]);
        }
        // The arm's points run from the head's side to the item's length.
        const int na = B::GetNumberOfCriticalPointsForArm(s.lib, s.length, 0, s.right, s.upper);
        ASSERT_GE(na, 2);
        // The very low start lets the first point pass; after that y has to grow strictly.
        float previous = -1e9f, last = 0.0f;
        for (int i = 0; i < na; ++i) {
            float x = NAN, y = NAN, z = NAN;
            B::GetCriticalPointsForArmAtIndex(s.lib, s.length, 0, s.right, s.upper, i, &x, &y, &z);
            EXPECT_GT(y, previous);
            EXPECT_LT(x, 0.0f);
            previous = last = y;
        }
        // An item of length 20 must have its last arm point at y = 20.
        EXPECT_FLOAT_EQ(last, static_cast<float>(s.length));
    }
}

} // namespace
