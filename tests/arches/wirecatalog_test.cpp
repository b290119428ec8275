// The wire catalogue library built beside the program, loaded through the program's
// loader, and the arch forms it serves.
#include <gtest/gtest.h>

#include "support/testutil.h"

#include "arches/wirecatalog.h"

#include <QDir>
#include <QLibrary>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace A = Mivo::Arches;

namespace {

#if defined(VELUNDA_WIRE_CATALOG_DIR) && defined(VELUNDA_WIRE_CATALOG_INCOMPLETE_DIR)
// All three strings come from the build and stay bytes in its encoding until QString::fromUtf8
// turns them into paths.
const char* const kCatalogName = VELUNDA_WIRE_CATALOG_NAME;
const char* const kCatalogDir = VELUNDA_WIRE_CATALOG_DIR;
const char* const kIncompleteDir = VELUNDA_WIRE_CATALOG_INCOMPLETE_DIR;
#else
// Without the library the file still compiles, and a null kCatalogDir is what the fixture's SetUp
// looks for.
const char* const kCatalogName = nullptr;
const char* const kCatalogDir = nullptr;
const char* const kIncompleteDir = nullptr;
#endif

using Entry = std::pair<const char*, QFunctionPointer>;

// Flattens the table into name and pointer pairs in a fixed order, so two snapshots can be
// compared index by index. A function added to the table must be added here too, or the emptiness
// and export checks pass over it.
std::vector<Entry> Entries(const A::WireCatalogFunctions& t)
{
    // The entries have different signatures, so they are cast to one pointer type for comparing
    // only; nothing is called through it. A null entry stays null.
    auto p = [](auto f) { return reinterpret_cast<QFunctionPointer>(f); };
    return {{"GetNumberOfWiresLibrary", p(t.GetNumberOfWiresLibrary)},
            {"GetWireLibraryID", p(t.GetWireLibraryID)},
            {"GetMaxillaWiresSize", p(t.GetMaxillaWiresSize)},
            {"GetMaxillaWireID", p(t.GetMaxillaWireID)},
            {"GetMaxillaWireName", p(t.GetMaxillaWireName)},
            {"GetMaxillaWirePointsSize", p(t.GetMaxillaWirePointsSize)},
            {"GetMaxillaWirePoints", p(t.GetMaxillaWirePoints)},
            {"GetMandibleWiresSize", p(t.GetMandibleWiresSize)},
            {"GetMandibleWireID", p(t.GetMandibleWireID)},
            {"GetMandibleWireName", p(t.GetMandibleWireName)},
            {"GetMandibleWirePointsSize", p(t.GetMandibleWirePointsSize)},
            {"GetMandibleWirePoints", p(t.GetMandibleWirePoints)},
            {"GetAcceptWireByWireLibrary", p(t.GetAcceptWireByWireLibrary)}};
}

// One entry left set is enough to answer false, so a half-filled table does not count as empty.
bool TableIsEmpty()
{
    for (const Entry& e : Entries(A::GetWireCatalog()))
        if (e.second)
            return false;
    return true;
}

// The table is shared by the whole process, so each test starts from an empty one and leaves an
// empty one behind.
class WireCatalogLoad : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!kCatalogDir) {
            SKIP_OR_FAIL("the catalogue library is not part of this build");
        }
        A::SetWireCatalog(A::WireCatalogFunctions());
    }
    void TearDown() override { A::SetWireCatalog(A::WireCatalogFunctions()); }
};

class WireCatalog : public WireCatalogLoad
{
protected:
    void SetUp() override
    {
        WireCatalogLoad::SetUp();
        // A skip in the base SetUp only returns from that function. Without this check the load
        // below would run with a null folder, be refused, and turn the skip into a failure.
        if (IsSkipped())
            return;
        ASSERT_TRUE(A::LoadWireCatalog(QString::fromUtf8(kCatalogDir)));
    }
};

// The calls of one jaw, in the order the arches make them.
struct Jaw
{
    const char* name;
    int (*size)(int);
    // Takes a library id and an index within the library, and answers the wire id that the three
    // calls below expect in place of the index.
    int (*id)(int, int);
    const char* (*wireName)(int, int);
    int (*pointsSize)(int, int);
    void (*points)(int, int, int, float*, float*, float*);
};
// The order must follow the fields of Jaw. The id and pointsSize calls share a signature, so
// swapping them would still compile.
const Jaw kJaws[] = {
    {"maxilla", A::GetMaxillaWiresSize, A::GetMaxillaWireID, A::GetMaxillaWireName,
     A::GetMaxillaWirePointsSize, A::GetMaxillaWirePoints},
    {"mandible", A::GetMandibleWiresSize, A::GetMandibleWireID, A::GetMandibleWireName,
     A::GetMandibleWirePointsSize, A::GetMandibleWirePoints},
};

struct Form
{
    int library;
    int id;
    std::string name;
    std::vector<std::array<float, 3>> points;
};

// Every form of a jaw, read as the arches read them.
std::vector<Form> ReadForms(const Jaw& jaw)
{
    std::vector<Form> forms;
    for (int i = 0; i < A::GetNumberOfWiresLibrary(); ++i) {
        // The loop index only serves to obtain the library id; all later calls take the id.
        const int library = A::GetWireLibraryID(i);
        for (int j = 0; j < jaw.size(library); ++j) {
            Form form;
            form.library = library;
            form.id = jaw.id(library, j);
            const char* name = jaw.wireName(library, form.id);
            // Building a std::string from null is undefined, so a missing name becomes an empty
            // one, which the test of the forms then reports.
            form.name = name ? name : "";
            for (int k = 0; k < jaw.pointsSize(library, form.id); ++k) {
                // Preset, so that a call that writes nothing still leaves defined values.
                std::array<float, 3> p = {0.0f, 0.0f, 0.0f};
                jaw.points(library, form.id, k, &p[0], &p[1], &p[2]);
                form.points.push_back(p);
            }
            forms.push_back(form);
        }
    }
    return forms;
}

TEST_F(WireCatalogLoad, RefusesFoldersWithoutACompleteLibrary)
{
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    // Four ways to fail: no folder name, a folder without the library, a folder that does not
    // exist, and a library that lacks one export.
    const QString folders[] = {
        QString(), empty.path(), empty.path() + QStringLiteral("/missing"),
        QString::fromUtf8(kIncompleteDir), // lacks GetAcceptWireByWireLibrary
    };
    for (const QString& folder : folders) {
        SCOPED_TRACE(folder.toStdString());
        EXPECT_FALSE(A::LoadWireCatalog(folder));
        EXPECT_TRUE(TableIsEmpty());
        // With an empty table the program's own wrappers must answer 0 instead of calling through
        // a null pointer.
        EXPECT_EQ(A::GetNumberOfWiresLibrary(), 0);
        EXPECT_EQ(A::GetWireLibraryID(0), 0);
        EXPECT_EQ(A::GetMaxillaWireID(1, 0), 0);
        EXPECT_EQ(A::GetMandibleWireID(1, 0), 0);
    }
}

// A load that fails must leave the table as it was, neither cleared nor partly overwritten.
TEST_F(WireCatalogLoad, IncompleteLibraryLeavesAnInstalledCatalogueInPlace)
{
    ASSERT_TRUE(A::LoadWireCatalog(QString::fromUtf8(kCatalogDir)));
    const std::vector<Entry> before = Entries(A::GetWireCatalog());
    EXPECT_FALSE(A::LoadWireCatalog(QString::fromUtf8(kIncompleteDir)));
    const std::vector<Entry> after = Entries(A::GetWireCatalog());
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(before[i].second, after[i].second) << before[i].first;
    // Equal pointers alone would not show that the first library is still loaded, so one call goes
    // through it.
    EXPECT_GT(A::GetNumberOfWiresLibrary(), 0);
}

TEST_F(WireCatalogLoad, InstallsEveryExportUnderItsOwnEntry)
{
    ASSERT_TRUE(A::LoadWireCatalog(QString::fromUtf8(kCatalogDir)));
    // A second handle on the same file. The system loader maps a library once per process, so the
    // addresses resolved here can be compared with those in the table.
    QLibrary library(QDir(QString::fromUtf8(kCatalogDir)).absoluteFilePath(QString::fromUtf8(kCatalogName)));
    ASSERT_TRUE(library.load()) << library.errorString().toStdString();
    for (const Entry& e : Entries(A::GetWireCatalog())) {
        SCOPED_TRACE(e.first);
        // Checked first, because a null entry would equal a failed resolve in the comparison
        // below.
        ASSERT_NE(e.second, nullptr);
        // Catches an entry filled from another export of the same signature, which the compiler
        // cannot notice.
        EXPECT_EQ(e.second, library.resolve(e.first));
    }
}

TEST_F(WireCatalog, FormsRunFromThePatientsRightAcrossTheFrontToTheLeft)
{
    // Declared outside both loops: a wire id must be unique over both jaws and all libraries, not
    // just within one list.
    std::set<int> ids;
    for (const Jaw& jaw : kJaws) {
        const std::vector<Form> forms = ReadForms(jaw);
        EXPECT_GE(forms.size(), 3u) << jaw.name;
        for (const Form& form : forms) {
            SCOPED_TRACE(testing::Message() << jaw.name << " wire " << form.id << " " << form.name);
            EXPECT_TRUE(ids.insert(form.id).second) << "wire id used twice";
            EXPECT_FALSE(form.name.empty());
            const auto& points = form.points;
            // Fatal, because the code below takes front(), back() and n - 1, which need a point to
            // be there.
            ASSERT_GE(points.size(), 30u);
            ASSERT_LE(points.size(), 60u);

            // In the plane z = 0, x falling from the right end (+x) to the left end (-x),
            // symmetric about x = 0, the front at -y in the middle.
            const size_t n = points.size();
            // Start values outside the range of real steps, so the first step replaces both.
            double minStep = 1e9, maxStep = 0.0;
            for (size_t k = 0; k < n; ++k) {
                EXPECT_EQ(points[k][2], 0.0f);
                // Point k is held against its mirror n - 1 - k. With 41 points, 0 pairs with 40,
                // and point 20 pairs with itself, which keeps its x within 0.025 of zero.
                EXPECT_NEAR(points[k][0], -points[n - 1 - k][0], 0.05);
                EXPECT_NEAR(points[k][1], points[n - 1 - k][1], 0.05);
                if (k > 0) {
                    // Strictly falling x also rules out repeated points, so no step has length
                    // zero.
                    EXPECT_LT(points[k][0], points[k - 1][0]);
                    const double step =
                        std::hypot(points[k][0] - points[k - 1][0], points[k][1] - points[k - 1][1]);
                    minStep = std::min(minStep, step);
                    maxStep = std::max(maxStep, step);
                }
            }
            EXPECT_GT(points.front()[0], 0.0f);
            EXPECT_LT(points.back()[0], 0.0f);
            const auto front = std::min_element(points.begin(), points.end(),
                                                [](const auto& a, const auto& b) { return a[1] < b[1]; });
            // The frontmost point may be one index off the middle. With 40 points the middle is
            // 19.5, so 19 and 20 pass; with 41 it is 20, so 19 to 21 pass.
            EXPECT_NEAR(static_cast<double>(front - points.begin()), (n - 1) * 0.5, 1.0);
            EXPECT_LT((*front)[1], points.front()[1]);
            // The longest step must stay under 105 percent of the shortest: if that is 1.0, the
            // longest must be below 1.05.
            EXPECT_LT(maxStep, minStep * 1.05) << "points not evenly spaced";

            // Plausible dental arch sizes, millimetres.
            const float width = points.front()[0] - points.back()[0];
            // Measured from the right end to the front; positive because the front has the smaller
            // y.
            const float depth = points.front()[1] - (*front)[1];
            EXPECT_GT(width, 40.0f);
            EXPECT_LT(width, 70.0f);
            EXPECT_GT(depth, 30.0f);
            EXPECT_LT(depth, 55.0f);
        }
    }
}

// The arch-form numbers the settings know (their Arches table) and the partner of each
// upper form number there.
bool IsArchFormNumber(int n)
{
    return n >= 1 && n <= 107 && n != 11 && n != 31 && n != 32 && n != 90;
}
// Answers 0 for a number without a partner. As 0 is no arch form number, the lookup among the
// lower forms then fails in the test.
int PartnerOfUpperForm(int n)
{
    static const std::map<int, int> partners = {{1, 33},  {2, 34},  {4, 37},  {5, 38},  {6, 39},  {7, 40},
                                                {8, 41},  {9, 42},  {10, 43}, {12, 44}, {13, 45}, {15, 46},
                                                {16, 47}, {17, 48}, {65, 61}, {64, 60}, {63, 59}, {66, 62}};
    // This run is paired by a fixed offset, 21 with 49 up to 30 with 58, which falls in the gap
    // between the map's partners 48 and 59.
    if (n >= 21 && n <= 30)
        return n + 28;
    const auto it = partners.find(n);
    return it == partners.end() ? 0 : it->second;
}

TEST_F(WireCatalog, WireIdsAreArchFormNumbersPairedAsTheSettingsPairThem)
{
    int refusedPairs = 0;
    for (int i = 0; i < A::GetNumberOfWiresLibrary(); ++i) {
        const int library = A::GetWireLibraryID(i);
        // A set, so a repeated lower id shrinks it and shows up in the size comparison with the
        // upper wires.
        std::set<int> lower;
        for (int j = 0; j < A::GetMandibleWiresSize(library); ++j)
            lower.insert(A::GetMandibleWireID(library, j));
        EXPECT_EQ(lower.size(), static_cast<size_t>(A::GetMaxillaWiresSize(library)));
        for (int j = 0; j < A::GetMaxillaWiresSize(library); ++j) {
            const int upper = A::GetMaxillaWireID(library, j);
            SCOPED_TRACE(testing::Message() << "library " << library << " upper form " << upper);
            EXPECT_TRUE(IsArchFormNumber(upper));
            const int partner = PartnerOfUpperForm(upper);
            EXPECT_EQ(lower.count(partner), 1u) << "the partner is not a lower form of the same library";
            EXPECT_EQ(A::GetAcceptWireByWireLibrary(upper), A::GetAcceptWireByWireLibrary(partner));
            // Counted on the upper form only, so a refused pair adds 1 and not 2. The total runs
            // over all libraries.
            refusedPairs += A::GetAcceptWireByWireLibrary(upper) == 0 ? 1 : 0;
        }
        for (int id : lower)
            EXPECT_TRUE(IsArchFormNumber(id)) << id;
    }
    EXPECT_EQ(refusedPairs, 1);
}

TEST_F(WireCatalog, BracketsGoOnMostWiresButNotOnAll)
{
    int accepted = 0, refused = 0;
    // Counts single forms, not pairs, so a refused pair adds one form from each jaw.
    for (const Jaw& jaw : kJaws)
        for (const Form& form : ReadForms(jaw))
            (A::GetAcceptWireByWireLibrary(form.id) != 0 ? accepted : refused) += 1;
    EXPECT_GE(refused, 1);
    EXPECT_GT(accepted, refused);
    // Unknown ids get the same 0 as refused wires; the answer does not tell the two apart.
    for (int unknown : {-1, 0, 99999})
        EXPECT_EQ(A::GetAcceptWireByWireLibrary(unknown), 0) << unknown;
}

TEST_F(WireCatalog, UnknownLibrariesWiresAndPointsAnswerNothing)
{
    const int n = A::GetNumberOfWiresLibrary();
    ASSERT_GE(n, 1);
    std::set<int> libraries;
    for (int i = 0; i < n; ++i)
        EXPECT_TRUE(libraries.insert(A::GetWireLibraryID(i)).second);
    EXPECT_EQ(A::GetWireLibraryID(-1), 0);
    EXPECT_EQ(A::GetWireLibraryID(n), 0);

    const int library = A::GetWireLibraryID(0);
    // Finds the smallest non-negative id not in use: with ids 0, 1 and 3 it would stop at 2.
    int unknownLibrary = 0;
    while (libraries.count(unknownLibrary))
        ++unknownLibrary;
    const int upperWire = A::GetMaxillaWireID(library, 0);
    const int lowerWire = A::GetMandibleWireID(library, 0);
    // An unknown wire also answers 0, so the checks below mean something only if these two ids are
    // real.
    ASSERT_NE(upperWire, 0);
    ASSERT_NE(lowerWire, 0);

    for (const Jaw& jaw : kJaws) {
        SCOPED_TRACE(jaw.name);
        const int own = jaw.id(library, 0);
        // This wire exists in the same library, so the calls must tell the jaws apart and not
        // merely look the id up.
        const int other = own == upperWire ? lowerWire : upperWire; // a form of the other jaw
        EXPECT_EQ(jaw.size(unknownLibrary), 0);
        EXPECT_EQ(jaw.id(unknownLibrary, 0), 0);
        EXPECT_EQ(jaw.id(library, -1), 0);
        // An index equal to the size is the first one past the end.
        EXPECT_EQ(jaw.id(library, jaw.size(library)), 0);
        EXPECT_EQ(jaw.wireName(unknownLibrary, own), nullptr);
        EXPECT_EQ(jaw.wireName(library, other), nullptr);
        EXPECT_EQ(jaw.pointsSize(library, other), 0);
        EXPECT_EQ(jaw.pointsSize(unknownLibrary, own), 0);

        // Marker values: the three calls below ask for points that do not exist and must write
        // nothing, so the sum stays exactly 3 * 7 = 21.
        float x = 7.0f, y = 7.0f, z = 7.0f;
        jaw.points(library, own, -1, &x, &y, &z);
        jaw.points(library, own, jaw.pointsSize(library, own), &x, &y, &z);
        jaw.points(library, other, 0, &x, &y, &z);
        EXPECT_EQ(x + y + z, 21.0f);
        // Null outputs are allowed one by one: x and z are skipped while y, still 7 from above,
        // must be overwritten.
        jaw.points(library, own, 0, nullptr, &y, nullptr);
        EXPECT_NE(y, 7.0f);
    }
}

} // namespace
