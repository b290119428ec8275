// The attachment catalogue library built beside the program, loaded through the program's
// loader, and what it serves.
#include <gtest/gtest.h>

#include "support/testutil.h"

#include "brackets/attachmentcatalog.h"

#include <QByteArray>
#include <QDir>
#include <QImage>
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

#if defined(VELUNDA_ATTACHMENT_CATALOG_DIR) && defined(VELUNDA_ATTACHMENT_CATALOG_INCOMPLETE_DIR)
// Used only when both folder macros are defined; otherwise the null set below makes SetUp stop
// before any load.
const char* const kCatalogName = VELUNDA_ATTACHMENT_CATALOG_NAME;
const char* const kCatalogDir = VELUNDA_ATTACHMENT_CATALOG_DIR;
const char* const kIncompleteDir = VELUNDA_ATTACHMENT_CATALOG_INCOMPLETE_DIR;
#else
const char* const kCatalogName = nullptr;
const char* const kCatalogDir = nullptr;
const char* const kIncompleteDir = nullptr;
#endif

using Entry = std::pair<const char*, QFunctionPointer>;

// The order is fixed, which lets the load test compare snapshots by index and resolve each export
// by the name beside it. A new table function needs a line here to be covered.
std::vector<Entry> Entries(const B::AttachmentCatalogFunctions& t)
{
    auto p = [](auto f) { return reinterpret_cast<QFunctionPointer>(f); };
    return {{"A_GetNumberOfLibrary", p(t.A_GetNumberOfLibrary)},
            {"A_GetLibraryID", p(t.A_GetLibraryID)},
            {"A_GetType", p(t.A_GetType)},
            {"A_GetImage", p(t.A_GetImage)},
            {"A_GetNumberOfAttachments", p(t.A_GetNumberOfAttachments)},
            {"A_GetSizes", p(t.A_GetSizes)},
            {"A_GetNames", p(t.A_GetNames)},
            {"A_GetNOBP", p(t.A_GetNOBP)},
            {"A_GetNOBF", p(t.A_GetNOBF)},
            {"A_GetBP", p(t.A_GetBP)},
            {"A_GetBF", p(t.A_GetBF)},
            {"A_GetNOCP", p(t.A_GetNOCP)},
            {"A_GetCP", p(t.A_GetCP)}};
}

bool TableIsEmpty()
{
    for (const Entry& e : Entries(B::GetAttachmentCatalog()))
        if (e.second)
            return false;
    return true;
}

// Clears the process-wide table around each test, so pointers installed by one test never answer
// in the next.
class AttachmentCatalogLoad : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!kCatalogDir) {
            SKIP_OR_FAIL("the catalogue library is not part of this build");
        }
        B::SetAttachmentCatalog(B::AttachmentCatalogFunctions());
    }
    void TearDown() override { B::SetAttachmentCatalog(B::AttachmentCatalogFunctions()); }
};

class AttachmentCatalog : public AttachmentCatalogLoad
{
protected:
    void SetUp() override
    {
        AttachmentCatalogLoad::SetUp();
        // The base class may have skipped; going on would try to load from a null folder and fail.
        if (IsSkipped())
            return;
        ASSERT_TRUE(B::LoadAttachmentCatalog(QString::fromUtf8(kCatalogDir)));
    }
};

// Turns indices into the ids the other calls take. It needs an installed catalogue: with an empty
// table the count is 0 and so the list is empty.
std::vector<int> LibraryIds()
{
    std::vector<int> ids;
    for (int i = 0; i < B::A_GetNumberOfLibrary(); ++i)
        ids.push_back(B::A_GetLibraryID(i));
    return ids;
}

TEST_F(AttachmentCatalogLoad, RefusesFoldersWithoutACompleteLibraryAndKeepsAnInstalledOne)
{
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    const QString folders[] = {
        QString(), empty.path(), empty.path() + QStringLiteral("/missing"),
        QString::fromUtf8(kIncompleteDir), // lacks A_GetCP
    };
    for (const QString& folder : folders) {
        SCOPED_TRACE(folder.toStdString());
        EXPECT_FALSE(B::LoadAttachmentCatalog(folder));
        EXPECT_TRUE(TableIsEmpty());
        EXPECT_EQ(B::A_GetNumberOfLibrary(), 0);
        EXPECT_EQ(B::A_GetLibraryID(0), 0);
        // Calls that return pointers answer null when the table is empty, where those returning
        // numbers answer 0.
        EXPECT_EQ(B::A_GetNames(1), nullptr);
        EXPECT_EQ(B::A_GetSizes(1), nullptr);
    }

    ASSERT_TRUE(B::LoadAttachmentCatalog(QString::fromUtf8(kCatalogDir)));
    const std::vector<Entry> before = Entries(B::GetAttachmentCatalog());
    EXPECT_FALSE(B::LoadAttachmentCatalog(QString::fromUtf8(kIncompleteDir)));
    const std::vector<Entry> after = Entries(B::GetAttachmentCatalog());
    QLibrary library(QDir(QString::fromUtf8(kCatalogDir)).absoluteFilePath(QString::fromUtf8(kCatalogName)));
    ASSERT_TRUE(library.load()) << library.errorString().toStdString();
    for (size_t i = 0; i < before.size(); ++i) {
        SCOPED_TRACE(before[i].first);
        // Two separate rules: the refused load changed nothing, and each entry points at the
        // export of its own name.
        EXPECT_EQ(before[i].second, after[i].second);
        EXPECT_EQ(after[i].second, library.resolve(after[i].first));
    }
}

TEST_F(AttachmentCatalog, LibrariesOfEveryTypeWithSizeCodesNamesAndPictures)
{
    const std::vector<int> ids = LibraryIds();
    ASSERT_GE(ids.size(), 3u);
    std::set<int> types, distinctIds;
    bool nonAscii = false;
    for (int id : ids) {
        SCOPED_TRACE(testing::Message() << "library " << id);
        EXPECT_TRUE(distinctIds.insert(id).second);
        // 0 is the answer for an index out of range, so no real library may use it as its id.
        EXPECT_NE(id, 0);
        types.insert(B::A_GetType(id));
        const int n = B::A_GetNumberOfAttachments(id);
        // Fatal, since the loop below indexes both arrays up to n and they carry no length of
        // their own.
        ASSERT_EQ(n, 3);
        const int* sizes = B::A_GetSizes(id);
        const char* const* names = B::A_GetNames(id);
        ASSERT_NE(sizes, nullptr);
        ASSERT_NE(names, nullptr);
        std::set<std::string> distinctNames;
        for (int k = 0; k < n; ++k) {
            EXPECT_EQ(sizes[k], k) << "size codes are the attachment indices";
            ASSERT_NE(names[k], nullptr);
            const QByteArray utf8(names[k]);
            EXPECT_FALSE(utf8.isEmpty());
            // Decoding replaces malformed bytes with U+FFFD, so only valid UTF-8 survives the
            // round trip. A lone byte E9 would come back as EF BF BD.
            EXPECT_EQ(QString::fromUtf8(utf8).toUtf8(), utf8) << "not UTF-8";
            // Plain char may be signed, where byte C3 reads as -61 and would never reach 0x80;
            // hence the cast.
            for (char c : utf8)
                nonAscii = nonAscii || (static_cast<unsigned char>(c) >= 0x80);
            distinctNames.insert(names[k]);
        }
        EXPECT_EQ(distinctNames.size(), static_cast<size_t>(n));
        // The picture is served as base64 text of a PNG. A null or damaged answer ends as a null
        // image, which the next check reports.
        const QImage image = QImage::fromData(QByteArray::fromBase64(QByteArray(B::A_GetImage(id))), "PNG");
        EXPECT_FALSE(image.isNull());
        EXPECT_GE(image.width(), 16);
    }
    // Compares the whole set, so a missing type fails and so does an additional one.
    EXPECT_EQ(types, (std::set<int>{0, 1, 2}));
    // Without a name beyond ASCII the round trip above would prove little.
    EXPECT_TRUE(nonAscii);
}

TEST_F(AttachmentCatalog, BodiesAreClosedWithContactPointsOnTheirBase)
{
    for (int id : LibraryIds()) {
        for (int att = 0; att < B::A_GetNumberOfAttachments(id); ++att) {
            SCOPED_TRACE(testing::Message() << "library " << id << " attachment " << att);
            const int np = B::A_GetNOBP(id, att);
            const int nf = B::A_GetNOBF(id, att);
            // A closed triangle mesh without holes has 2 * points - 4 faces, so the 6 points
            // required above go with 8 faces.
            ASSERT_GE(np, 6);
            ASSERT_GE(nf, 8);
            std::vector<std::array<float, 3>> points(np);
            for (int i = 0; i < np; ++i)
                B::A_GetBP(id, att, i, &points[i][0], &points[i][1], &points[i][2]);
            std::map<std::pair<int, int>, int> edges;
            double volume = 0.0;
            for (int i = 0; i < nf; ++i) {
                // Preset to -1, so an index the call leaves unwritten fails the range check before
                // it is used on the points.
                std::array<int, 3> f = {-1, -1, -1};
                B::A_GetBF(id, att, i, &f[0], &f[1], &f[2]);
                for (int k = 0; k < 3; ++k) {
                    ASSERT_GE(f[k], 0);
                    ASSERT_LT(f[k], np);
                    // Edges are counted with their direction: face (0, 1, 2) adds 0-1, 1-2 and
                    // 2-0.
                    ++edges[{f[k], f[(k + 1) % 3]}];
                }
                const auto &a = points[f[0]], &b = points[f[1]], &c = points[f[2]];
                // Adds the signed volume of the tetrahedron between the face and the origin. Over
                // a closed body the parts outside cancel, and the sign gives the winding: a face
                // (1,0,0), (0,1,0), (0,0,1), counter-clockwise from outside, adds +1/6.
                volume += (a[0] * (b[1] * c[2] - b[2] * c[1]) - a[1] * (b[0] * c[2] - b[2] * c[0]) +
                           a[2] * (b[0] * c[1] - b[1] * c[0])) /
                          6.0;
            }
            for (const auto& e : edges) {
                // Each directed edge occurs once and its reverse exists, so every edge joins
                // exactly two faces that are wound alike.
                EXPECT_EQ(e.second, 1);
                EXPECT_EQ(edges.count({e.first.second, e.first.first}), 1u) << "open edge";
            }
            // Wound like the bracket bodies and the program's own meshes.
            EXPECT_LT(volume, -0.5);
            std::array<float, 3> lo = points[0], hi = points[0];
            for (const auto& p : points)
                for (int k = 0; k < 3; ++k) {
                    lo[k] = std::min(lo[k], p[k]);
                    hi[k] = std::max(hi[k], p[k]);
                }
            // The base plane x = 0 bounds the body exactly; the rest of it lies towards -x.
            EXPECT_EQ(hi[0], 0.0f);
            const int nc = B::A_GetNOCP(id, att);
            EXPECT_GE(nc, 4);
            EXPECT_LE(nc, 6);
            for (int i = 0; i < nc; ++i) {
                // Comparisons with NaN are false, so a coordinate that was never written fails its
                // checks.
                float x = NAN, y = NAN, z = NAN;
                B::A_GetCP(id, att, i, &x, &y, &z);
                EXPECT_NEAR(x, 0.0f, 1e-4f);
                EXPECT_GT(y, lo[1]);
                EXPECT_LT(y, hi[1]);
                EXPECT_GT(z, lo[2]);
                EXPECT_LT(z, hi[2]);
            }
        }
    }
}

TEST_F(AttachmentCatalog, UnknownLibrariesAndAttachmentsAnswerNothing)
{
    const std::vector<int> ids = LibraryIds();
    const int n = static_cast<int>(ids.size());
    EXPECT_EQ(B::A_GetLibraryID(-1), 0);
    EXPECT_EQ(B::A_GetLibraryID(n), 0);
    int unknown = 0;
    while (std::find(ids.begin(), ids.end(), unknown) != ids.end())
        ++unknown;
    // 0 is also a real type, so the type alone cannot show whether a library exists.
    EXPECT_EQ(B::A_GetType(unknown), 0);
    EXPECT_EQ(B::A_GetImage(unknown), nullptr);
    EXPECT_EQ(B::A_GetNumberOfAttachments(unknown), 0);
    EXPECT_EQ(B::A_GetSizes(unknown), nullptr);
    EXPECT_EQ(B::A_GetNames(unknown), nullptr);
    // An unknown library, an attachment index below the range, and one equal to the count, just
    // past the end.
    const struct
    {
        int lib, att;
    } cases[] = {{unknown, 0}, {ids[0], -1}, {ids[0], B::A_GetNumberOfAttachments(ids[0])}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lib << " " << c.att);
        EXPECT_EQ(B::A_GetNOBP(c.lib, c.att), 0);
        EXPECT_EQ(B::A_GetNOBF(c.lib, c.att), 0);
        EXPECT_EQ(B::A_GetNOCP(c.lib, c.att), 0);
        // Markers again: none of the three calls may write, so both sums stay at 21.
        float x = 7, y = 7, z = 7;
        int a = 7, b = 7, f = 7;
        B::A_GetBP(c.lib, c.att, 0, &x, &y, &z);
        B::A_GetCP(c.lib, c.att, 0, &x, &y, &z);
        B::A_GetBF(c.lib, c.att, 0, &a, &b, &f);
        EXPECT_EQ(x + y + z, 21.0f);
        EXPECT_EQ(a + b + f, 21);
    }
    float x = 7, y = 7, z = 7;
    // Here the attachment is real and only the point index is wrong, one past the end and then -1.
    B::A_GetBP(ids[0], 0, B::A_GetNOBP(ids[0], 0), &x, &y, &z);
    B::A_GetCP(ids[0], 0, -1, &x, &y, &z);
    EXPECT_EQ(x + y + z, 21.0f);
    // Each output may be null on its own; y must still be written.
    B::A_GetCP(ids[0], 0, 0, nullptr, &y, nullptr);
    EXPECT_NE(y, 7.0f);
}

} // namespace
