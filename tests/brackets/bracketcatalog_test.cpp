// The brackets catalogue library built beside the program, loaded through the program's
// loader, and what it serves.
#include <gtest/gtest.h>

#include "support/testutil.h"

#include "brackets/bracketcatalog.h"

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

namespace B = Mivo::Brackets;

namespace {

#if defined(VELUNDA_BRACKET_CATALOG_DIR) && defined(VELUNDA_BRACKET_CATALOG_INCOMPLETE_DIR)
// The names come from the build as macros. If either folder is undefined all three pointers are
// null, and the fixture tests the folder before it loads anything.
const char* const kBracketCatalogName = VELUNDA_BRACKET_CATALOG_NAME;
const char* const kBracketCatalogDir = VELUNDA_BRACKET_CATALOG_DIR;
const char* const kIncompleteBracketDir = VELUNDA_BRACKET_CATALOG_INCOMPLETE_DIR;
#else
const char* const kBracketCatalogName = nullptr;
const char* const kBracketCatalogDir = nullptr;
const char* const kIncompleteBracketDir = nullptr;
#endif

using BracketEntry = std::pair<const char*, QFunctionPointer>;

// Every entry of the table with the name of its export.
std::vector<BracketEntry> BracketEntries(const B::BracketCatalogFunctions& t)
{
    // The entries have different signatures, so they are cast to one pointer type to fit in a
    // single list. The cast pointers are compared, not called.
    auto p = [](auto f) { return reinterpret_cast<QFunctionPointer>(f); };
    // Each text must be the exact export name, because it is also used to resolve the symbol in
    // the library. An entry added to the table has to be added here too, or these tests will not
    // notice it.
    return {{"GetNumberOfLibrary", p(t.GetNumberOfLibrary)},
            {"GetLibraryID", p(t.GetLibraryID)},
            {"GetLibraryName", p(t.GetLibraryName)},
            {"GetLibraryVersion", p(t.GetLibraryVersion)},
            {"GetNOBP", p(t.GetNOBP)},
            {"GetNOBF", p(t.GetNOBF)},
            {"GetBP", p(t.GetBP)},
            {"GetBF", p(t.GetBF)},
            {"GetNOCP", p(t.GetNOCP)},
            {"GetCP", p(t.GetCP)},
            {"GetTorkValue", p(t.GetTorkValue)},
            {"GetNumberOfAvalibleTorks", p(t.GetNumberOfAvalibleTorks)},
            {"GetNameOfTork", p(t.GetNameOfTork)},
            {"IsLingual", p(t.IsLingual)},
            {"GetCatalogNr", p(t.GetCatalogNr)},
            {"GetCatalogNrAdditonalInfo", p(t.GetCatalogNrAdditonalInfo)},
            {"GetDistansToEdge", p(t.GetDistansToEdge)},
            {"IsBracketAvalible", p(t.IsBracketAvalible)},
            {"OGLR", p(t.OGLR)}};
}

// True when no entry is set at all. A half-filled table counts as not empty, so a loader that
// stops midway is caught.
bool BracketTableIsEmpty()
{
    for (const BracketEntry& e : BracketEntries(B::GetBracketCatalog()))
        if (e.second)
            return false;
    return true;
}

// The installed table is global to the program. It is emptied before and after each test, so that
// a test starts without a catalogue and leaves none to the next one.
class BracketCatalogLoad : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!kBracketCatalogDir) {
            SKIP_OR_FAIL("the catalogue library is not part of this build");
        }
        B::SetBracketCatalog(B::BracketCatalogFunctions());
    }
    void TearDown() override { B::SetBracketCatalog(B::BracketCatalogFunctions()); }
};

// The real catalogue installed through the program's loader.
class BracketCatalog : public BracketCatalogLoad
{
protected:
    void SetUp() override
    {
        BracketCatalogLoad::SetUp();
        // A skip in the base SetUp only returns from that function. Without this check the derived
        // one would go on and load from a null folder name.
        if (IsSkipped())
            return;
        ASSERT_TRUE(B::LoadBracketCatalog(QString::fromUtf8(kBracketCatalogDir)));
    }
};

// The listed library ids, in the catalogue's order.
std::vector<int> BracketLibraryIds()
{
    std::vector<int> ids;
    // The position in the list and the library id are different things: positions run from 0, ids
    // are whatever the catalogue gives.
    for (int i = 0; i < B::GetNumberOfLibrary(); ++i)
        ids.push_back(B::GetLibraryID(i));
    return ids;
}

// A library that answers queries but does not appear in the list, so tests that walk the list have
// to add it themselves.
constexpr int kAttachmentLibrary = 38;

bool IsAnteriorOrPosteriorNumber(int nr)
{
    // Numbers come in groups of eight, and the last of each group, 7, 15, 23 and 31, is the third
    // molar. That leaves 28 of the 32 numbers.
    return nr >= 0 && nr < 32 && nr % 8 != 7;
}

// One bracket body as read through the catalogue; the faces hold indices into the points.
struct Body
{
    std::vector<std::array<float, 3>> points;
    std::vector<std::array<int, 3>> faces;
};

Body ReadBody(int lib, int nr, int tork)
{
    Body body;
    const int np = B::GetNOBP(lib, nr, tork);
    const int nf = B::GetNOBF(lib, nr, tork);
    for (int i = 0; i < np; ++i) {
        // NaN marks a coordinate the library did not write. It compares equal to nothing and is
        // neither above nor below a limit, so it spoils the volume or the contact checks instead
        // of passing as 0.
        std::array<float, 3> p = {NAN, NAN, NAN};
        B::GetBP(lib, nr, tork, i, &p[0], &p[1], &p[2]);
        body.points.push_back(p);
    }
    for (int i = 0; i < nf; ++i) {
        // An index left unwritten stays -1 and fails the lower limit that the mesh test puts on
        // each index.
        std::array<int, 3> f = {-1, -1, -1};
        B::GetBF(lib, nr, tork, i, &f[0], &f[1], &f[2]);
        body.faces.push_back(f);
    }
    return body;
}

// Reads the contact points in the same way as the body, with NaN for what is not written.
std::vector<std::array<float, 3>> ReadContacts(int lib, int nr, int tork)
{
    std::vector<std::array<float, 3>> points;
    const int n = B::GetNOCP(lib, nr, tork);
    for (int i = 0; i < n; ++i) {
        std::array<float, 3> p = {NAN, NAN, NAN};
        B::GetCP(lib, nr, tork, i, &p[0], &p[1], &p[2]);
        points.push_back(p);
    }
    return points;
}

std::string Text(const char* text)
{
    // A string must not be built from a null pointer. Null and empty text come out alike, so tests
    // that care about the difference compare the pointer.
    return text ? std::string(text) : std::string();
}

TEST_F(BracketCatalogLoad, RefusesFoldersWithoutACompleteLibrary)
{
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    const QString folders[] = {
        QString(),                                 // no folder at all
        empty.path(),                              // no library in it
        empty.path() + QStringLiteral("/missing"), // no such folder
        QString::fromUtf8(kIncompleteBracketDir),  // the library lacks OGLR
    };
    for (const QString& folder : folders) {
        SCOPED_TRACE(folder.toStdString());
        EXPECT_FALSE(B::LoadBracketCatalog(folder));
        // SetUp emptied the table, so finding it empty here means that the refused load installed
        // nothing, not even the entries the incomplete library does have.
        EXPECT_TRUE(BracketTableIsEmpty());
        // The wrappers can still be called without a catalogue and answer zero or false.
        EXPECT_EQ(B::GetNumberOfLibrary(), 0);
        EXPECT_FALSE(B::IsBracketAvalible(0, 0, 0));
    }
}

// The loader has to find all exports before it replaces the table. If it wrote entries as it went,
// the table would end up mixing two libraries.
TEST_F(BracketCatalogLoad, IncompleteLibraryLeavesAnInstalledCatalogueInPlace)
{
    ASSERT_TRUE(B::LoadBracketCatalog(QString::fromUtf8(kBracketCatalogDir)));
    const std::vector<BracketEntry> before = BracketEntries(B::GetBracketCatalog());
    EXPECT_FALSE(B::LoadBracketCatalog(QString::fromUtf8(kIncompleteBracketDir)));
    const std::vector<BracketEntry> after = BracketEntries(B::GetBracketCatalog());
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(before[i].second, after[i].second) << before[i].first;
}

// Several entries can be called with the same arguments and return the same type, for example
// GetNOBP and GetNOBF. Swapping them would compile, so each address is compared with the export of
// that name.
TEST_F(BracketCatalogLoad, InstallsEveryExportUnderItsOwnEntry)
{
    ASSERT_TRUE(B::LoadBracketCatalog(QString::fromUtf8(kBracketCatalogDir)));
    // Loading the same file a second time gives the same mapped library, which makes the addresses
    // comparable.
    QLibrary library(
        QDir(QString::fromUtf8(kBracketCatalogDir)).absoluteFilePath(QString::fromUtf8(kBracketCatalogName)));
    ASSERT_TRUE(library.load()) << library.errorString().toStdString();
    for (const BracketEntry& e : BracketEntries(B::GetBracketCatalog())) {
        SCOPED_TRACE(e.first);
        ASSERT_NE(e.second, nullptr);
        EXPECT_EQ(e.second, library.resolve(e.first));
    }
}

TEST_F(BracketCatalog, ListsNamedLibrariesWithIdsFromOne)
{
    // The brackets panel's chooser item k + 1 stands for the k-th entry of this list; item 0
    // and library id 0 mean "no brackets".
    const std::vector<int> ids = BracketLibraryIds();
    const int n = static_cast<int>(ids.size());
    // At least two libraries are needed for the check below that lingual and other libraries both
    // occur.
    ASSERT_GE(n, 2);
    std::set<int> distinct;
    std::set<std::string> names;
    int lingual = 0;
    for (int id : ids) {
        SCOPED_TRACE(id);
        EXPECT_GE(id, 1);
        EXPECT_NE(id, kAttachmentLibrary);
        // The insertion reports false for an id that is already there, so a duplicate is shown at
        // the id concerned.
        EXPECT_TRUE(distinct.insert(id).second);
        ASSERT_NE(B::GetLibraryName(id), nullptr);
        EXPECT_FALSE(Text(B::GetLibraryName(id)).empty());
        EXPECT_FALSE(Text(B::GetLibraryVersion(id)).empty());
        names.insert(Text(B::GetLibraryName(id)));
        // Counts libraries by their answer for bracket 0. The limits after the loop require at
        // least one lingual library and at least one that is not.
        lingual += B::IsLingual(id, 0, 0) ? 1 : 0;
    }
    EXPECT_EQ(names.size(), static_cast<size_t>(n));
    EXPECT_GE(lingual, 1);
    EXPECT_LT(lingual, n);
    // One before the first position and one past the last. Both give 0, the id that means no
    // brackets.
    for (int outside : {-1, n})
        EXPECT_EQ(B::GetLibraryID(outside), 0);
    // Ids without a library: zero, a negative one, and 4, which is not in the list. All must give
    // null names and no brackets for any tooth.
    for (int unknown : {0, 4, -1}) {
        SCOPED_TRACE(unknown);
        EXPECT_EQ(distinct.count(unknown), 0u);
        EXPECT_EQ(B::GetLibraryName(unknown), nullptr);
        EXPECT_EQ(B::GetLibraryVersion(unknown), nullptr);
        for (int nr = 0; nr < 32; ++nr) {
            EXPECT_FALSE(B::IsBracketAvalible(unknown, nr, 0));
            EXPECT_EQ(B::GetNumberOfAvalibleTorks(unknown, nr), 0);
        }
    }
}

TEST_F(BracketCatalog, AttachmentLibraryServesEveryToothButIsNotListed)
{
    const std::vector<int> ids = BracketLibraryIds();
    // Missing from the list, yet with a name: callers that know the id can use it, while a chooser
    // filled from the list does not offer it.
    EXPECT_EQ(std::count(ids.begin(), ids.end(), kAttachmentLibrary), 0);
    EXPECT_NE(B::GetLibraryName(kAttachmentLibrary), nullptr);
    for (int nr = 0; nr < 32; ++nr) {
        SCOPED_TRACE(nr);
        EXPECT_TRUE(B::IsBracketAvalible(kAttachmentLibrary, nr, 0));
        EXPECT_EQ(B::GetNumberOfAvalibleTorks(kAttachmentLibrary, nr), 1);
        // One variant means index 0 is the only valid one, so 1 is already out of range.
        EXPECT_FALSE(B::IsBracketAvalible(kAttachmentLibrary, nr, 1));
        EXPECT_EQ(B::GetTorkValue(kAttachmentLibrary, nr, 0), 0.0f);
        EXPECT_FALSE(B::IsLingual(kAttachmentLibrary, nr, 0));
        EXPECT_GT(B::GetDistansToEdge(kAttachmentLibrary, nr, 0), 2.0f);
        EXPECT_NE(B::GetCatalogNr(kAttachmentLibrary, nr, 0), nullptr);
        // Twelve triangles are what a plain box needs, two for each of its six sides.
        EXPECT_GE(B::GetNOBF(kAttachmentLibrary, nr, 0), 12);
        // A thin flat pad: every contact point on its base plane.
        const Body body = ReadBody(kAttachmentLibrary, nr, 0);
        // Starts at the base plane x = 0 and takes the lowest x of the body, so it is the
        // thickness with a minus sign. The limits ask for more than nothing and less than 1.
        float depth = 0.0f;
        for (const auto& p : body.points)
            depth = std::min(depth, p[0]);
        EXPECT_LT(depth, 0.0f);
        EXPECT_GT(depth, -1.0f);
        const auto contacts = ReadContacts(kAttachmentLibrary, nr, 0);
        EXPECT_GE(contacts.size(), 4u);
        EXPECT_LE(contacts.size(), 6u);
        for (const auto& c : contacts)
            EXPECT_EQ(c[0], 0.0f);
    }
}

TEST_F(BracketCatalog, UnknownBracketsAnswerNothing)
{
    const int first = BracketLibraryIds().front();
    // The number of variants is also the first invalid variant index, and the table below uses it
    // that way.
    const int torks = B::GetNumberOfAvalibleTorks(first, 0);
    ASSERT_GT(torks, 0);
    const struct
    {
        int lib, nr, tork;
    } unknown[] = {
        {first, 7, 0},  {first, 15, 0},    {first, 23, 0},              // third molars
        {first, 31, 0}, {-5, 0, 0},        {100, 0, 0},                 // and odd libraries
        {first, -1, 0}, {first, 32, 0},    {kAttachmentLibrary, 32, 0}, // no such bracket number
        {-1, 0, 0},     {0, 0, 0},         {4, 0, 0},                   // no such library
        {first, 0, -1}, {first, 0, torks}, {kAttachmentLibrary, 0, 1},  // no such torque variant
    };
    for (const auto& c : unknown) {
        SCOPED_TRACE(testing::Message() << c.lib << " " << c.nr << " " << c.tork);
        EXPECT_FALSE(B::IsBracketAvalible(c.lib, c.nr, c.tork));
        EXPECT_EQ(B::GetNOBP(c.lib, c.nr, c.tork), 0);
        EXPECT_EQ(B::GetNOBF(c.lib, c.nr, c.tork), 0);
        EXPECT_EQ(B::GetNOCP(c.lib, c.nr, c.tork), 0);
        EXPECT_EQ(B::GetNameOfTork(c.lib, c.nr, c.tork), nullptr);
        EXPECT_EQ(B::GetCatalogNr(c.lib, c.nr, c.tork), nullptr);
        EXPECT_EQ(B::GetCatalogNrAdditonalInfo(c.lib, c.nr, c.tork), nullptr);
        EXPECT_EQ(B::GetTorkValue(c.lib, c.nr, c.tork), 0.0f);
        EXPECT_EQ(B::GetDistansToEdge(c.lib, c.nr, c.tork), 0.0f);
        EXPECT_FALSE(B::IsLingual(c.lib, c.nr, c.tork));
        // The outputs start at 7, so any write would very likely change the sums 3 * 7 = 21. A
        // refused query must leave the caller's variables alone and not set them to zero.
        float x = 7.0f, y = 7.0f, z = 7.0f;
        int a = 7, b = 7, f = 7;
        B::GetBP(c.lib, c.nr, c.tork, 0, &x, &y, &z);
        B::GetCP(c.lib, c.nr, c.tork, 0, &x, &y, &z);
        B::GetBF(c.lib, c.nr, c.tork, 0, &a, &b, &f);
        EXPECT_EQ(x + y + z, 21.0f);
        EXPECT_EQ(a + b + f, 21);
    }
    for (int nr : {7, 15, 23, 31, -1, 32})
        EXPECT_EQ(B::GetNumberOfAvalibleTorks(first, nr), 0) << nr;

    // Indices past the counts of a real bracket write nothing; null outputs are skipped.
    float x = 7.0f, y = 7.0f, z = 7.0f;
    int a = 7, b = 7, f = 7;
    // An index equal to the count is the first one past the end. The contact query tries the other
    // side with -1.
    B::GetBP(first, 0, 0, B::GetNOBP(first, 0, 0), &x, &y, &z);
    B::GetCP(first, 0, 0, -1, &x, &y, &z);
    B::GetBF(first, 0, 0, B::GetNOBF(first, 0, 0), &a, &b, &f);
    EXPECT_EQ(x + y + z, 21.0f);
    EXPECT_EQ(a + b + f, 21);
    B::GetBP(first, 0, 0, 0, nullptr, nullptr, nullptr);
    // The outputs are optional one by one: here only the middle one is wanted, and in the next
    // call only the last.
    B::GetCP(first, 0, 0, 0, nullptr, &y, nullptr);
    B::GetBF(first, 0, 0, 0, nullptr, nullptr, &f);
    // The index that was read must name an existing point of the same body.
    EXPECT_LT(f, B::GetNOBP(first, 0, 0));
}

TEST_F(BracketCatalog, EveryBracketHasNamedTorqueVariantsWithCatalogueNumbers)
{
    for (int lib : BracketLibraryIds()) {
        // Kept for a whole library, so a catalogue number may not return under another tooth or
        // variant. Different libraries are not compared with each other.
        std::set<std::string> catalogNrs;
        int available = 0;
        for (int nr = 0; nr < 32; ++nr) {
            SCOPED_TRACE(testing::Message() << "library " << lib << " bracket " << nr);
            // Variant 0 stands for the whole bracket: if it is missing there must be no variants
            // at all, and the number is skipped.
            if (!B::IsBracketAvalible(lib, nr, 0)) {
                EXPECT_EQ(B::GetNumberOfAvalibleTorks(lib, nr), 0);
                continue;
            }
            EXPECT_TRUE(IsAnteriorOrPosteriorNumber(nr));
            ++available;
            const int torks = B::GetNumberOfAvalibleTorks(lib, nr);
            EXPECT_GE(torks, 2);
            EXPECT_LE(torks, 3);
            // Names have to differ only among the variants of one bracket, so this set starts
            // empty for each number.
            std::set<std::string> names;
            for (int tork = 0; tork < torks; ++tork) {
                EXPECT_TRUE(B::IsBracketAvalible(lib, nr, tork));
                names.insert(Text(B::GetNameOfTork(lib, nr, tork)));
                EXPECT_TRUE(catalogNrs.insert(Text(B::GetCatalogNr(lib, nr, tork))).second)
                    << "catalogue number used twice: " << Text(B::GetCatalogNr(lib, nr, tork));
                EXPECT_FALSE(Text(B::GetCatalogNrAdditonalInfo(lib, nr, tork)).empty());
                EXPECT_LE(std::fabs(B::GetTorkValue(lib, nr, tork)), 40.0f);
                EXPECT_GE(B::GetDistansToEdge(lib, nr, tork), 2.5f);
                EXPECT_LE(B::GetDistansToEdge(lib, nr, tork), 6.0f);
                // Being lingual must not depend on the torque variant.
                EXPECT_EQ(B::IsLingual(lib, nr, tork), B::IsLingual(lib, nr, 0));
            }
            // Equal names would collapse in the set and make it smaller than the number of
            // variants. A null name arrives as an empty text and is caught by the next check.
            EXPECT_EQ(names.size(), static_cast<size_t>(torks));
            EXPECT_EQ(names.count(std::string()), 0u);
        }
        // Lets a library leave out some teeth, but not more than half of the 32 numbers.
        EXPECT_GE(available, 16) << "library " << lib;
    }
    // The first library serves every tooth but the third molars.
    const int first = BracketLibraryIds().front();
    for (int nr = 0; nr < 32; ++nr)
        EXPECT_EQ(B::IsBracketAvalible(first, nr, 0), IsAnteriorOrPosteriorNumber(nr)) << nr;
    // Its prescription: positive torque for the upper incisors, negative for the molars.
    EXPECT_GT(B::GetTorkValue(first, 0, 0), 0.0f);
    EXPECT_LT(B::GetTorkValue(first, 5, 0), 0.0f);
    EXPECT_LT(B::GetTorkValue(first, 29, 0), 0.0f);
}

TEST_F(BracketCatalog, BodiesAreClosedMeshesStandingOutFromTheBase)
{
    std::vector<int> libraries = BracketLibraryIds();
    libraries.push_back(kAttachmentLibrary);
    for (int lib : libraries) {
        const bool pad = lib == kAttachmentLibrary;
        for (int nr = 0; nr < 32; ++nr) {
            // For a bracket the library does not have, the count is 0 and the loop body does not
            // run, so no separate check is needed.
            for (int tork = 0; tork < B::GetNumberOfAvalibleTorks(lib, nr); ++tork) {
                SCOPED_TRACE(testing::Message() << lib << " " << nr << " " << tork);
                const Body body = ReadBody(lib, nr, tork);
                // Eight points and twelve triangles are the least a box-like body can have.
                ASSERT_GE(body.points.size(), 8u);
                ASSERT_GE(body.faces.size(), 12u);

                // Each directed edge once and its reverse once: closed and consistently turned,
                // wound like the program's meshes (imported mirrored in x, windings kept), so
                // that the right-hand normals point inwards and the signed volume is negative.
                std::map<std::pair<int, int>, int> edges;
                double volume = 0.0;
                for (const auto& f : body.faces) {
                    for (int k = 0; k < 3; ++k) {
                        // These two must stop the test at once, because the index is used to read
                        // the points a few lines below.
                        ASSERT_GE(f[k], 0);
                        ASSERT_LT(f[k], static_cast<int>(body.points.size()));
                        // Records the edge in its direction of travel. The face 0, 2, 1 gives 0 to
                        // 2, 2 to 1 and 1 to 0, the last one through the remainder.
                        ++edges[{f[k], f[(k + 1) % 3]}];
                    }
                    const auto& a = body.points[f[0]];
                    const auto& b = body.points[f[1]];
                    const auto& c = body.points[f[2]];
                    // Adds the signed volume of the tetrahedron between the face and the origin, a
                    // . (b x c) / 6. For the corners (1,0,0), (0,1,0), (0,0,1) this is +1/6, and
                    // with two of them swapped -1/6. Over a closed mesh the parts outside the body
                    // cancel.
                    volume += (a[0] * (b[1] * c[2] - b[2] * c[1]) - a[1] * (b[0] * c[2] - b[2] * c[0]) +
                               a[2] * (b[0] * c[1] - b[1] * c[0])) /
                              6.0;
                }
                for (const auto& e : edges) {
                    // A count of 2 would mean two faces running along the edge in the same
                    // direction, so one of them is turned over or doubled. A missing reverse means
                    // a hole.
                    EXPECT_EQ(e.second, 1);
                    EXPECT_EQ(edges.count({e.first.second, e.first.first}), 1u);
                }
                // The limit lies clearly below 0, so a flat body with a volume near zero fails as
                // well as one wound the other way.
                EXPECT_LT(volume, -1.0) << "faces turned the other way or a flat body";

                // The base pad on x = 0 faces the tooth at +x; the body stands out towards -x.
                std::array<float, 3> lo = body.points[0], hi = body.points[0];
                for (const auto& p : body.points)
                    for (int k = 0; k < 3; ++k) {
                        lo[k] = std::min(lo[k], p[k]);
                        hi[k] = std::max(hi[k], p[k]);
                    }
                // Compared exactly, since the pad is meant to lie on the plane and not just near
                // it. No point may reach beyond it into the tooth.
                EXPECT_EQ(hi[0], 0.0f);
                // The attachment is a thin pad and may be shallower than a real bracket, but both
                // have to stand out.
                EXPECT_LT(lo[0], pad ? -0.2f : -1.0f);
                EXPECT_GT(lo[0], -3.0f);
                for (int k : {1, 2}) {
                    // The body is centred on its origin in y and z, so the lowest and highest
                    // values cancel. A width of 3, for example, would run from -1.5 to 1.5.
                    EXPECT_NEAR(lo[k] + hi[k], 0.0f, 1e-5f);
                    EXPECT_GT(hi[k] - lo[k], 2.0f);
                    EXPECT_LT(hi[k] - lo[k], 5.0f);
                }

                // The contact points rest on the base pad, spread over both of its directions.
                const auto contacts = ReadContacts(lib, nr, tork);
                EXPECT_GE(contacts.size(), 4u);
                EXPECT_LE(contacts.size(), 6u);
                std::set<float> ys, zs;
                std::set<std::array<float, 3>> distinct;
                for (const auto& c : contacts) {
                    EXPECT_EQ(c[0], 0.0f);
                    // Strictly inside the extent of the body, so no contact point sits on the rim.
                    EXPECT_GT(c[1], lo[1]);
                    EXPECT_LT(c[1], hi[1]);
                    EXPECT_GT(c[2], lo[2]);
                    EXPECT_LT(c[2], hi[2]);
                    ys.insert(c[1]);
                    zs.insert(c[2]);
                    distinct.insert(c);
                }
                // A repeated point would shrink the set, and would add nothing to the support on
                // the tooth.
                EXPECT_EQ(distinct.size(), contacts.size());
                // At least two different values in each direction, so the points do not all share
                // one y or one z.
                EXPECT_GE(ys.size(), 2u);
                EXPECT_GE(zs.size(), 2u);
            }
        }
    }
}

} // namespace
