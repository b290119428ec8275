// The four catalogue libraries read from several threads at once: the scene jobs glue
// brackets and attachments on worker threads while the panels read the same catalogues.
#include <gtest/gtest.h>

#include "support/testutil.h"

#include "arches/wirecatalog.h"
#include "brackets/attachmentcatalog.h"
#include "brackets/bracketcatalog.h"
#include "brackets/motioncatalog.h"

#include <QString>

#include <cstdint>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace A = Mivo::Arches;
namespace B = Mivo::Brackets;

namespace {

#if defined(VELUNDA_BRACKET_CATALOG_DIR) && defined(VELUNDA_WIRE_CATALOG_DIR) &&                             \
    defined(VELUNDA_MOTION_CATALOG_DIR) && defined(VELUNDA_ATTACHMENT_CATALOG_DIR)
// Defined when the build supplies all four directories. If one is missing, the branch below sets
// the four to null together, so a test can check a single one.
const char* const kThreadsBracketDir = VELUNDA_BRACKET_CATALOG_DIR;
const char* const kWireDir = VELUNDA_WIRE_CATALOG_DIR;
const char* const kThreadsMotionDir = VELUNDA_MOTION_CATALOG_DIR;
const char* const kAttachmentDir = VELUNDA_ATTACHMENT_CATALOG_DIR;
#else
const char* const kThreadsBracketDir = nullptr;
const char* const kWireDir = nullptr;
const char* const kThreadsMotionDir = nullptr;
const char* const kAttachmentDir = nullptr;
#endif

// Everything one reader saw, in reading order.
class Record
{
public:
    // Counts, IDs, flags and floats all land here: a double holds a 32-bit int, a bool or a float
    // exactly, so equal records mean equal readings.
    void Add(double v) { values.push_back(v); }
    // Stores the length and then the characters, not the pointer, so records compare by content:
    // "ab" becomes 2, 97, 98. Null becomes -1 and stays distinct from an empty text, which becomes
    // 0.
    void Add(const char* text)
    {
        values.push_back(text ? static_cast<double>(std::strlen(text)) : -1.0);
        if (text)
            for (const char* c = text; *c; ++c)
                values.push_back(static_cast<unsigned char>(*c));
    }
    // Reads three consecutive floats, so p must point to at least that many.
    void AddPoint(const float* p)
    {
        for (int k = 0; k < 3; ++k)
            values.push_back(p[k]);
    }
    std::vector<double> values;
};

// Walks library, number and torque index and records what the catalogue answers about each. The
// caller's record is the one thing it writes to, so several threads can run it side by side, each
// with its own.
void ReadBrackets(Record& r)
{
    std::vector<int> ids;
    r.Add(B::GetNumberOfLibrary());
    for (int i = 0; i < B::GetNumberOfLibrary(); ++i)
        ids.push_back(B::GetLibraryID(i));
    // Added by hand, so that library 38 is read whether or not the enumeration lists it.
    ids.push_back(38);
    for (int lib : ids) {
        r.Add(lib);
        r.Add(B::GetLibraryName(lib));
        r.Add(B::GetLibraryVersion(lib));
        for (int nr = 0; nr < 32; ++nr) {
            const int torks = B::GetNumberOfAvalibleTorks(lib, nr);
            r.Add(torks);
            // Torque indices stop at the count the library gave for this number, so a number
            // without torques adds just its 0.
            for (int t = 0; t < torks; ++t) {
                r.Add(B::IsBracketAvalible(lib, nr, t));
                r.Add(B::GetTorkValue(lib, nr, t));
                r.Add(B::GetNameOfTork(lib, nr, t));
                r.Add(B::IsLingual(lib, nr, t));
                r.Add(B::GetCatalogNr(lib, nr, t));
                r.Add(B::GetCatalogNrAdditonalInfo(lib, nr, t));
                r.Add(B::GetDistansToEdge(lib, nr, t));
                // Starts at zero, so a getter that wrote nothing would still leave defined values
                // to record.
                float p[3] = {0, 0, 0};
                int f[3] = {0, 0, 0};
                // The count is asked for again on each round, which adds to the calls that run at
                // the same time as those of other threads.
                for (int i = 0; i < B::GetNOBP(lib, nr, t); ++i) {
                    B::GetBP(lib, nr, t, i, &p[0], &p[1], &p[2]);
                    r.AddPoint(p);
                }
                for (int i = 0; i < B::GetNOBF(lib, nr, t); ++i) {
                    B::GetBF(lib, nr, t, i, &f[0], &f[1], &f[2]);
                    // The comma operator evaluates from left to right, so the three corner indices
                    // are recorded in a fixed order.
                    r.Add(f[0]), r.Add(f[1]), r.Add(f[2]);
                }
                for (int i = 0; i < B::GetNOCP(lib, nr, t); ++i) {
                    B::GetCP(lib, nr, t, i, &p[0], &p[1], &p[2]);
                    r.AddPoint(p);
                }
            }
        }
    }
}

void ReadWires(Record& r)
{
    r.Add(A::GetNumberOfWiresLibrary());
    for (int i = 0; i < A::GetNumberOfWiresLibrary(); ++i) {
        const int lib = A::GetWireLibraryID(i);
        r.Add(lib);
        // 0 reads the mandible wires, 1 the maxilla wires; each conditional below picks the
        // matching function of a pair.
        for (int upper = 0; upper < 2; ++upper) {
            const int n = upper ? A::GetMaxillaWiresSize(lib) : A::GetMandibleWiresSize(lib);
            r.Add(n);
            for (int j = 0; j < n; ++j) {
                // Turns the position in the list into a wire ID. Names and points are asked for by
                // that ID, so j must not be passed on to them.
                const int wire = upper ? A::GetMaxillaWireID(lib, j) : A::GetMandibleWireID(lib, j);
                r.Add(wire);
                r.Add(A::GetAcceptWireByWireLibrary(wire));
                r.Add(upper ? A::GetMaxillaWireName(lib, wire) : A::GetMandibleWireName(lib, wire));
                const int np =
                    upper ? A::GetMaxillaWirePointsSize(lib, wire) : A::GetMandibleWirePointsSize(lib, wire);
                for (int k = 0; k < np; ++k) {
                    // Fresh for each point. The conditional below picks one of two functions with
                    // the same signature, which is then called with these arguments.
                    float p[3] = {0, 0, 0};
                    (upper ? A::GetMaxillaWirePoints : A::GetMandibleWirePoints)(lib, wire, k, &p[0], &p[1],
                                                                                 &p[2]);
                    r.AddPoint(p);
                }
            }
        }
    }
}

void ReadMotion(Record& r)
{
    r.Add(B::GetNumberOfMotionLibrary());
    // Motion libraries are addressed by their index directly; unlike brackets and wires there is
    // no step from index to ID.
    for (int lib = 0; lib < B::GetNumberOfMotionLibrary(); ++lib)
        for (int upper = 0; upper < 2; ++upper)
            for (int right = 0; right < 2; ++right)
                for (int len = 12; len <= 34; ++len) {
                    // Tries 23 lengths, 12 to 34, for both sides and both jaws: 92 selections for
                    // each library, whether the catalogue has them or not.
                    const bool available = B::GetAvalibleMotion(lib, len, 0, right, upper);
                    // Recorded before the skip, so a selection that one thread finds and another
                    // misses makes their records differ.
                    r.Add(available);
                    if (!available)
                        continue;
                    r.Add(B::GetMotionLengthName(lib, len, 0, right, upper));
                    r.Add(B::GetMotionCatalogNr(lib, len, 0, right, upper));
                    r.Add(B::GetMotionCatalogNrAdditonalInfo(lib, len, 0, right, upper));
                    float p[3] = {0, 0, 0};
                    int f[3] = {0, 0, 0};
                    for (int i = 0; i < B::GetNumberOfVerticesForHead(lib, len, 0, right, upper); ++i) {
                        B::GetVerticeForHeadAtIndex(lib, len, 0, right, upper, i, &p[0], &p[1], &p[2]);
                        r.AddPoint(p);
                    }
                    for (int i = 0; i < B::GetNumberOfFaceForHead(lib, len, 0, right, upper); ++i) {
                        B::GetFaceForHeadAtIndex(lib, len, 0, right, upper, i, &f[0], &f[1], &f[2]);
                        r.Add(f[0]), r.Add(f[1]), r.Add(f[2]);
                    }
                    for (int i = 0; i < B::GetNumberOfCriticalPointsForHead(lib, len, 0, right, upper); ++i) {
                        B::GetCriticalPointsForHeadAtIndex(lib, len, 0, right, upper, i, &p[0], &p[1], &p[2]);
                        r.AddPoint(p);
                    }
                    for (int i = 0; i < B::GetNumberOfCriticalPointsForArm(lib, len, 0, right, upper); ++i) {
                        B::GetCriticalPointsForArmAtIndex(lib, len, 0, right, upper, i, &p[0], &p[1], &p[2]);
                        r.AddPoint(p);
                    }
                }
}

void ReadAttachments(Record& r)
{
    r.Add(B::A_GetNumberOfLibrary());
    for (int i = 0; i < B::A_GetNumberOfLibrary(); ++i) {
        const int lib = B::A_GetLibraryID(i);
        r.Add(lib);
        r.Add(B::A_GetType(lib));
        r.Add(B::A_GetImage(lib));
        const int n = B::A_GetNumberOfAttachments(lib);
        // Arrays owned by the catalogue, indexed below by attachment. Either may be null, as it is
        // when no library is loaded, so each access checks for that.
        const int* sizes = B::A_GetSizes(lib);
        const char* const* names = B::A_GetNames(lib);
        for (int a = 0; a < n; ++a) {
            r.Add(sizes ? sizes[a] : -1);
            // A missing name goes in as a null text and is recorded as -1, like a missing size
            // above.
            r.Add(names ? names[a] : nullptr);
            float p[3] = {0, 0, 0};
            int f[3] = {0, 0, 0};
            // The geometry calls take the attachment's index a, not its size.
            for (int k = 0; k < B::A_GetNOBP(lib, a); ++k) {
                B::A_GetBP(lib, a, k, &p[0], &p[1], &p[2]);
                r.AddPoint(p);
            }
            for (int k = 0; k < B::A_GetNOBF(lib, a); ++k) {
                B::A_GetBF(lib, a, k, &f[0], &f[1], &f[2]);
                r.Add(f[0]), r.Add(f[1]), r.Add(f[2]);
            }
            for (int k = 0; k < B::A_GetNOCP(lib, a); ++k) {
                B::A_GetCP(lib, a, k, &p[0], &p[1], &p[2]);
                r.AddPoint(p);
            }
        }
    }
}

// The fixed order of the four readers matters: records are compared value by value, so each run
// has to collect in the same sequence.
Record ReadAll()
{
    Record r;
    ReadBrackets(r);
    ReadWires(r);
    ReadMotion(r);
    ReadAttachments(r);
    return r;
}

TEST(CatalogThreads, EightReadersAtOnceSeeWhatOneReaderSees)
{
    if (!kThreadsBracketDir) {
        SKIP_OR_FAIL("the catalogue libraries are not part of this build");
    }
    // Loading happens on the main thread, before the readers exist. None of the catalogues is read
    // here, so that the first read is left to the threads.
    ASSERT_TRUE(B::LoadBracketCatalog(QString::fromUtf8(kThreadsBracketDir)));
    ASSERT_TRUE(A::LoadWireCatalog(QString::fromUtf8(kWireDir)));
    ASSERT_TRUE(B::LoadMotionCatalog(QString::fromUtf8(kThreadsMotionDir)));
    ASSERT_TRUE(B::LoadAttachmentCatalog(QString::fromUtf8(kAttachmentDir)));

    // The threads start before anything has been read, so that they also race on each
    // library's first use, when it builds its catalogue.
    std::vector<Record> records(8);
    std::vector<std::thread> threads;
    // The vector has its final size already, so the references stay valid while the threads run,
    // and each thread writes to its own element.
    for (Record& record : records)
        threads.emplace_back([&record] { record = ReadAll(); });
    // The records may be read once their threads have been joined; that also makes what they wrote
    // visible here.
    for (std::thread& t : threads)
        t.join();
    // Read last and with no other thread running, as the reference. Reading it earlier would build
    // the catalogues before the threads could race for it.
    const Record alone = ReadAll();
    // Guards against a hollow success: if the libraries answered nothing, the records would be
    // short and still equal.
    EXPECT_GT(alone.values.size(), 10000u);
    // Compared inside EXPECT_TRUE, so a mismatch prints the thread's number and not thousands of
    // values.
    for (size_t i = 0; i < records.size(); ++i)
        EXPECT_TRUE(records[i].values == alone.values) << "thread " << i;

    // Empty function tables take the place of the loaded ones, so tests that run later in this
    // process do not read the real catalogues.
    B::SetBracketCatalog(B::BracketCatalogFunctions());
    A::SetWireCatalog(A::WireCatalogFunctions());
    B::SetMotionCatalog(B::MotionCatalogFunctions());
    B::SetAttachmentCatalog(B::AttachmentCatalogFunctions());
}

// Without the modules every call answers 0, false or null and writes nothing.
TEST(CatalogThreads, WithoutTheLibrariesEveryCallAnswersNothing)
{
    // Emptied here as well, so the result does not depend on which test ran before.
    B::SetBracketCatalog(B::BracketCatalogFunctions());
    A::SetWireCatalog(A::WireCatalogFunctions());
    B::SetMotionCatalog(B::MotionCatalogFunctions());
    B::SetAttachmentCatalog(B::AttachmentCatalogFunctions());
    // Marker values for the output arguments. Each set adds up to 21, so a call that writes zeros
    // would lower the sum checked at the end.
    float x = 7, y = 7, z = 7;
    int a = 7, b = 7, c = 7;
    EXPECT_EQ(B::GetNumberOfLibrary(), 0);
    EXPECT_EQ(B::GetLibraryID(0), 0);
    EXPECT_EQ(B::GetLibraryName(1), nullptr);
    EXPECT_EQ(B::GetLibraryVersion(1), nullptr);
    // Three counts checked in one sum; as counts are not negative, a sum of 0 means that each is
    // 0.
    EXPECT_EQ(B::GetNOBP(1, 0, 0) + B::GetNOBF(1, 0, 0) + B::GetNOCP(1, 0, 0), 0);
    EXPECT_EQ(B::GetTorkValue(1, 0, 0), 0.0f);
    EXPECT_EQ(B::GetNumberOfAvalibleTorks(1, 0), 0);
    EXPECT_EQ(B::GetNameOfTork(1, 0, 0), nullptr);
    EXPECT_FALSE(B::IsLingual(3, 0, 0));
    EXPECT_EQ(B::GetCatalogNr(1, 0, 0), nullptr);
    EXPECT_EQ(B::GetCatalogNrAdditonalInfo(1, 0, 0), nullptr);
    EXPECT_EQ(B::GetDistansToEdge(1, 0, 0), 0.0f);
    EXPECT_FALSE(B::IsBracketAvalible(38, 0, 0));
    // Asks for index 0 although the count is 0: the getter has to leave its output arguments alone
    // instead of clearing them.
    B::GetBP(1, 0, 0, 0, &x, &y, &z);
    B::GetCP(1, 0, 0, 0, &x, &y, &z);
    B::GetBF(1, 0, 0, 0, &a, &b, &c);
    // This test creates no OpenGL context, so with an empty table the call must return without
    // drawing.
    B::OGLR(38, 0, 0);

    EXPECT_EQ(A::GetNumberOfWiresLibrary(), 0);
    EXPECT_EQ(A::GetWireLibraryID(0), 0);
    EXPECT_EQ(A::GetMaxillaWiresSize(1) + A::GetMandibleWiresSize(1), 0);
    EXPECT_EQ(A::GetMaxillaWireID(1, 0) + A::GetMandibleWireID(1, 0), 0);
    EXPECT_EQ(A::GetMaxillaWireName(1, 1), nullptr);
    EXPECT_EQ(A::GetMandibleWireName(1, 33), nullptr);
    EXPECT_EQ(A::GetMaxillaWirePointsSize(1, 1) + A::GetMandibleWirePointsSize(1, 33), 0);
    EXPECT_EQ(A::GetAcceptWireByWireLibrary(1), 0);
    A::GetMaxillaWirePoints(1, 1, 0, &x, &y, &z);
    A::GetMandibleWirePoints(1, 33, 0, &x, &y, &z);

    EXPECT_EQ(B::GetNumberOfMotionLibrary(), 0);
    // The drawing tests find this same selection in the loaded motion library, so the false comes
    // from the empty table and not from an odd choice of arguments.
    EXPECT_FALSE(B::GetAvalibleMotion(0, 20, 0, 1, 1));
    EXPECT_EQ(B::GetMotionLengthName(0, 20, 0, 1, 1), nullptr);
    EXPECT_EQ(B::GetMotionCatalogNr(0, 20, 0, 1, 1), nullptr);
    EXPECT_EQ(B::GetMotionCatalogNrAdditonalInfo(0, 20, 0, 1, 1), nullptr);
    EXPECT_EQ(B::GetNumberOfVerticesForHead(0, 20, 0, 1, 1) + B::GetNumberOfFaceForHead(0, 20, 0, 1, 1), 0);
    EXPECT_EQ(B::GetNumberOfCriticalPointsForHead(0, 20, 0, 1, 1) +
                  B::GetNumberOfCriticalPointsForArm(0, 20, 0, 1, 1),
              0);
    B::GetVerticeForHeadAtIndex(0, 20, 0, 1, 1, 0, &x, &y, &z);
    B::GetFaceForHeadAtIndex(0, 20, 0, 1, 1, 0, &a, &b, &c);
    B::GetCriticalPointsForHeadAtIndex(0, 20, 0, 1, 1, 0, &x, &y, &z);
    B::GetCriticalPointsForArmAtIndex(0, 20, 0, 1, 1, 0, &x, &y, &z);
    // Like the pad above, head and arm are requested without an OpenGL context and must do
    // nothing.
    B::OGLRenderHead(0, 20, 0, 1, 1);
    B::OGLRenderArm(0, 20, 0, 1, 1);

    EXPECT_EQ(B::A_GetNumberOfLibrary(), 0);
    EXPECT_EQ(B::A_GetLibraryID(0), 0);
    EXPECT_EQ(B::A_GetType(1), 0);
    EXPECT_EQ(B::A_GetImage(1), nullptr);
    EXPECT_EQ(B::A_GetNumberOfAttachments(1), 0);
    // Null instead of an empty array, which is why ReadAttachments checks both pointers before
    // indexing them.
    EXPECT_EQ(B::A_GetSizes(1), nullptr);
    EXPECT_EQ(B::A_GetNames(1), nullptr);
    EXPECT_EQ(B::A_GetNOBP(1, 0) + B::A_GetNOBF(1, 0) + B::A_GetNOCP(1, 0), 0);
    B::A_GetBP(1, 0, 0, &x, &y, &z);
    B::A_GetBF(1, 0, 0, &a, &b, &c);
    B::A_GetCP(1, 0, 0, &x, &y, &z);

    // Covers the point getters of the four catalogues at once, since they were all given the same
    // three variables. Small whole numbers are exact in float, so comparing with 21 needs no
    // tolerance.
    EXPECT_EQ(x + y + z, 21.0f);
    // The same check for the getters that return face corners.
    EXPECT_EQ(a + b + c, 21);
}

} // namespace
