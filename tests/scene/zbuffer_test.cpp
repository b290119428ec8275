/*
 * Exercises the ZBuffer rasteriser both against an independent Python implementation and with
 * direct assertions. For the comparison, small text scripts are run once through RunScript on real
 * buffers and once through zbuffer_reference.py, and the two outputs must agree character for
 * character. The remaining tests call ZBuffer directly, so they need no Python. They cover the
 * open depth window, clipping at the grid's border, the mask that masked drawing both reads and
 * changes, and the sizes Create refuses.
 */
#include <gtest/gtest.h>

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <cstdio>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "geometry/geometryjob/zbuffer.h"
#include "math/point.h"
#include "support/testutil.h"

using Mivo::Geometry::ZBuffer;
using Mivo::Math::Point;

namespace {

// Runs a script of buffer operations (the format of zbuffer_reference.py) on real
// ZBuffers and prints what the reference prints.
std::string RunScript(const std::string& script, std::map<std::string, ZBuffer>& buffers)
{
    // Works line by line: operation, buffer name, then arguments. Lines with fewer than two words
    // are skipped and unknown operations do nothing. Only create, mask and dump add output, so the
    // effect of clear, limits and draw shows only in a later dump.
    std::istringstream lines(script);
    std::string line, out;
    char text[64];
    while (std::getline(lines, line)) {
        std::istringstream w(line);
        std::string op, name;
        if (!(w >> op >> name))
            continue;
        // The first mention of a name inserts a default buffer, so a script may name one before
        // creating it.
        ZBuffer& b = buffers[name];
        if (op == "create") {
            int width = 0, rows = 0, withWritten = 0;
            w >> width >> rows >> withWritten;
            // The result is printed as 0 or 1, which makes a refused size part of the compared
            // text.
            out += "create " + std::to_string(int(b.Create(width, rows, withWritten == 1))) + "\n";
        } else if (op == "clear" || op == "limits") {
            float a = 0, c = 0;
            w >> a >> c;
            if (op == "clear")
                b.Clear(a, c);
            else
                b.SetLimits(a, c);
        } else if (op == "draw") {
            std::string mode;
            int masked = 0;
            float scale = 0, v[9];
            w >> mode >> masked >> scale;
            for (float& f : v)
                w >> f;
            const Point p1(v[0], v[1], v[2]), p2(v[3], v[4], v[5]), p3(v[6], v[7], v[8]);
            if (masked)
                b.DrawTriangleMasked(p1, p2, p3, mode == "min", scale);
            else
                b.DrawTriangle(p1, p2, p3, mode == "min", scale);
        } else if (op == "mask") {
            std::string other;
            float low = 0, high = 0;
            w >> other >> low >> high;
            // Looking up the other name may insert an entry while b is still held. That works
            // because std::map keeps references to its elements valid on insertion; a container
            // that moves its elements would leave b dangling.
            out += "mask " + std::to_string(int(b.CreateMask(buffers[other], low, high))) + "\n";
        } else if (op == "dump") {
            out += "dump " + name + " " + std::to_string(b.width) + " " + std::to_string(b.rows) + "\n";
            const int64_t cells = b.CellCount();
            std::string depths, written, mask;
            for (int64_t i = 0; i < cells; ++i) {
                // Nine significant digits are enough to tell any two different floats apart, so
                // comparing the text is as strict as comparing the depths themselves.
                std::snprintf(text, sizeof text, "%.9g", double(b.depth[size_t(i)]));
                depths += (i ? " " : "") + std::string(text);
                if (b.written)
                    written += (i ? " " : "") + std::to_string(int(b.written[size_t(i)]));
                if (b.mask)
                    mask += (i ? " " : "") + std::to_string(int(b.mask[size_t(i)]));
            }
            // Always three lines: depths, written flags, mask. A dash stands for an array the
            // buffer does not have, which keeps the line count fixed.
            out += depths + "\n" + (b.written ? written : "-") + "\n" + (b.mask ? mask : "-") + "\n";
        }
    }
    return out;
}

// The reference's output for the script; empty when python3 with numpy cannot run.
std::string ZBufferReference(const std::string& script)
{
    QTemporaryDir dir;
    if (!dir.isValid())
        return {};
    const QString path = dir.filePath("script.txt");
    if (!TestUtil::WriteAll(path, QByteArray::fromStdString(script)))
        return {};
    QProcess python;
    python.start("/usr/bin/python3", {TestUtil::DataPath("../geometry/jobs/zbuffer_reference.py"), path});
    // Waits for the process to end before the output is read and the temporary directory is
    // removed. A failed start, a run longer than 120 seconds and a nonzero exit code all end in
    // the same empty string.
    if (!python.waitForFinished(120000) || python.exitCode() != 0)
        return {};
    return python.readAllStandardOutput().toStdString();
}

// Builds one draw line for RunScript. v must hold nine values, x, y and depth for each corner,
// because the reader takes exactly nine.
std::string Draw(const char* buffer, const char* mode, bool masked, float scale, const std::vector<float>& v)
{
    std::ostringstream s;
    // Lets each float survive the trip through text: 0.33f is written as 0.330000013 and reads
    // back as the same float, whereas the default six digits would lose bits of other values.
    s.precision(9);
    s << "draw " << buffer << " " << mode << " " << (masked ? 1 : 0) << " " << scale;
    for (float f : v)
        s << " " << f;
    return s.str() + "\n";
}

// Random triangles around and across a 40 x 30 grid, sloped in depth, in the given mode.
std::string RandomTriangles(const char* buffer, const char* mode, bool masked, unsigned seed, int count)
{
    std::mt19937 random(seed);
    auto uniform = [&](float low, float high) {
        // The standard fixes the output of mt19937 but not that of its distributions, so scaling
        // by hand gives the same triangles with every library. A remainder of 50000 between -0.8
        // and 4.8 gives 2.0.
        return low + (high - low) * float(random() % 100000u) / 100000.0f;
    };
    std::string s;
    for (int i = 0; i < count; ++i) {
        std::vector<float> v;
        for (int k = 0; k < 3; ++k) {
            // At the scale of 10 used below, x spans columns -8 to 48 and y rows -6 to 36. The
            // depths from -4 to 12 pass both ends of the -3 to 10 window the scripts set.
            v.push_back(uniform(-0.8f, 4.8f));
            v.push_back(uniform(-0.6f, 3.6f));
            v.push_back(uniform(-4.0f, 12.0f));
        }
        s += Draw(buffer, mode, masked, 10.0f, v);
    }
    return s;
}

struct ScriptCase
{
    const char* name;
    std::string script;
};

// Every script creates its own buffers and ends with a dump, without which its drawing would go
// unchecked. The order of the clear values follows the mode: high then low for minimum drawing,
// low then high for maximum drawing.
std::vector<ScriptCase> ReferenceCases()
{
    const std::string grid = "create A 8 6 1\nclear A 10 -3\n";
    return {
        {"left of column 0 and above row 0",
         grid + Draw("A", "min", false, 1, {-5, 1, 2, -1, 5, 2, -3, 3, 2}) +
             Draw("A", "min", false, 1, {1, -5, 2, 6, -1, 2, 3, -3, 2}) + "dump A\n"},
        {"partly outside, clipped cell by cell",
         grid + Draw("A", "min", false, 1, {-3, -2, 1, 12, 3, 5, 2, 9, 8}) + "dump A\n"},
        {"degenerate triangle", grid + Draw("A", "min", false, 10, {0.33f, 0.25f, 4, 0.33f, 0.25f, 4, 0.33f, 0.25f, 4}) +
                                    "dump A\n"},
        {"window edges in minimum mode",
         grid + Draw("A", "min", false, 1, {0, 0, 10, 7, 0, 10, 0, 5, 10}) +
             Draw("A", "min", false, 1, {0, 0, -3, 7, 0, -3, 0, 5, -3}) + "dump A\n" +
             Draw("A", "min", false, 1, {7, 5, 9.99f, 0, 5, 9.99f, 7, 0, 9.99f}) + "dump A\n"},
        {"maximum mode keeps the largest", "create A 8 6 1\nclear A -2 7\n" +
                                               Draw("A", "max", false, 1, {0, 0, 1, 7, 1, 3, 2, 5, 6.5f}) +
                                               Draw("A", "max", false, 1, {7, 5, 8, 0, 4, 0, 6, 0, 2}) + "dump A\n"},
        {"random triangles, minimum mode",
         "create A 40 30 1\nclear A 10 -3\n" + RandomTriangles("A", "min", false, 7, 40) + "dump A\n"},
        {"random triangles, maximum mode",
         "create A 40 30 0\nclear A -3 10\n" + RandomTriangles("A", "max", false, 11, 40) + "dump A\n"},
        {"masked drawing in both modes",
         "create O 40 30 0\nclear O 0 1\n" + Draw("O", "max", false, 10, {0.5f, 0.5f, 0.5f, 3.5f, 0.7f, 0.5f, 2, 2.8f, 0.5f}) +
             "create A 40 30 1\nclear A 10 -3\nmask A O 0.4 0.6\n" + RandomTriangles("A", "min", true, 3, 40) +
             "dump A\ncreate B 40 30 1\nclear B -3 10\nmask B O 0.4 0.6\n" +
             RandomTriangles("B", "max", true, 5, 40) + "dump B\n"},
        {"mask from another size fails",
         "create O 8 6 0\nclear O 0.5 1\ncreate A 8 6 1\nmask A O 0.4 0.6\ncreate P 8 7 0\nmask A P -1 1\n"
         "dump A\n"},
        {"sizes of 2^30 entries or more", "create A 70000 70000 1\ncreate B 1073741824 1 0\ncreate C 1 1073741824 0\n"
                                          "create D 32768 32768 0\ndump A\n"},
    };
}

// Adds up the 0 or 1 flags. The buffer must have been created with its written array, which is
// read here without a check.
int WrittenCount(const ZBuffer& b)
{
    int n = 0;
    for (int64_t i = 0; i < b.CellCount(); ++i)
        n += b.written[size_t(i)];
    return n;
}

} // namespace

TEST(ZBufferRasteriser, MatchesTheIndependentReference)
{
    for (const ScriptCase& c : ReferenceCases()) {
        SCOPED_TRACE(c.name);
        const std::string expected = ZBufferReference(c.script);
        // Every script contains a create, which prints a line, so an empty text cannot be a
        // genuine result.
        if (expected.empty()) {
            SKIP_OR_FAIL("python3 with numpy is not available");
        }
        // A new map for each case keeps a buffer named A from carrying over into the next script.
        std::map<std::string, ZBuffer> buffers;
        EXPECT_EQ(RunScript(c.script, buffers), expected);
    }
}

TEST(ZBufferRasteriser, WindowAndClipping)
{
    ZBuffer b;
    // No Clear follows until the degenerate triangle, so the first checks also rely on Create
    // starting the grid from limits set before it.
    b.SetLimits(10.0f, -3.0f);
    ASSERT_TRUE(b.Create(8, 6, true));
    // Entirely left of column 0: nothing.
    b.DrawTriangle(Point(-5, 1, 2), Point(-1, 5, 2), Point(-3, 3, 2), true, 1.0f);
    EXPECT_EQ(WrittenCount(b), 0);
    // The window's own edges are never written, a depth just inside is.
    b.DrawTriangle(Point(0, 0, 10), Point(7, 0, 10), Point(0, 5, 10), true, 1.0f);
    b.DrawTriangle(Point(0, 0, -3), Point(7, 0, -3), Point(0, 5, -3), true, 1.0f);
    EXPECT_EQ(WrittenCount(b), 0);
    b.DrawTriangle(Point(0, 0, 9.99f), Point(7, 0, 9.99f), Point(0, 5, 9.99f), true, 1.0f);
    EXPECT_GT(WrittenCount(b), 0);
    EXPECT_FLOAT_EQ(b.At(0, 0), 9.99f);
    // A degenerate triangle sets at most one cell.
    b.Clear(10.0f, -3.0f);
    b.DrawTriangle(Point(3.3f, 2.5f, 4), Point(3.3f, 2.5f, 4), Point(3.3f, 2.5f, 4), true, 1.0f);
    // Exactly one also shows that Clear reset the flags left by the 9.99 triangle.
    EXPECT_EQ(WrittenCount(b), 1);
    EXPECT_FLOAT_EQ(b.At(3, 2), 4.0f);
    // A triangle across the whole grid and beyond is clipped: every cell is written.
    b.Clear(10.0f, -3.0f);
    b.DrawTriangle(Point(-20, -20, 1), Point(40, -20, 1), Point(-20, 40, 1), true, 1.0f);
    // 8 x 6 cells. The long edge runs along x + y = 20, and the farthest cell, (7, 5), only
    // reaches 12.
    EXPECT_EQ(WrittenCount(b), 48);
}

TEST(ZBufferRasteriser, MaskedDrawingDropsCellsBeyondTheWindow)
{
    // The outline: a maximum-mode field with 0.5 everywhere.
    ZBuffer outline;
    ASSERT_TRUE(outline.Create(10, 10, false));
    outline.Clear(0.0f, 1.0f);
    // The long edge lies on x + y = 25 and the farthest cell, (9, 9), reaches 18, so all 100 cells
    // get 0.5 and pass the 0.4 to 0.6 test below.
    outline.DrawTriangle(Point(-5, -5, 0.5f), Point(30, -5, 0.5f), Point(-5, 30, 0.5f), false, 1.0f);

    ZBuffer b;
    ASSERT_TRUE(b.Create(10, 10, true));
    b.Clear(10.0f, -3.0f);
    // Without a mask masked drawing does nothing.
    b.DrawTriangleMasked(Point(0, 0, 1), Point(9, 0, 1), Point(0, 9, 1), true, 1.0f);
    EXPECT_EQ(WrittenCount(b), 0);
    ASSERT_TRUE(b.CreateMask(outline, 0.4f, 0.6f));
    for (int64_t i = 0; i < b.CellCount(); ++i)
        EXPECT_EQ(b.mask[size_t(i)], 1);

    // A flat triangle writes, then a second one dipping below limitB takes those cells out.
    b.DrawTriangleMasked(Point(0, 0, 1), Point(9, 0, 1), Point(0, 9, 1), true, 1.0f);
    EXPECT_TRUE(b.written[b.Index(0, 0)]);
    // Depth -5 lies below the limit of -3. The triangle covers (0, 0) but not (6, 1), since 6 + 1
    // exceeds 4, so one cell is dropped and the other serves as the control.
    b.DrawTriangleMasked(Point(0, 0, -5), Point(4, 0, -5), Point(0, 4, -5), true, 1.0f);
    EXPECT_EQ(b.mask[b.Index(0, 0)], 0);
    EXPECT_EQ(b.written[b.Index(0, 0)], 0);
    EXPECT_EQ(b.mask[b.Index(6, 1)], 1);
    // A later triangle cannot write the dropped cells.
    b.DrawTriangleMasked(Point(0, 0, 0.5f), Point(9, 0, 0.5f), Point(0, 9, 0.5f), true, 1.0f);
    EXPECT_EQ(b.written[b.Index(0, 0)], 0);
    // In minimum mode 0.5 replaces the earlier 1, so cells that kept their mask remain drawable.
    EXPECT_FLOAT_EQ(b.At(6, 1), 0.5f);

    // A mask from another size fails and keeps the old one.
    ZBuffer other;
    ASSERT_TRUE(other.Create(10, 11, false));
    EXPECT_FALSE(b.CreateMask(other, -100.0f, 100.0f));
    ASSERT_TRUE(b.mask);
    // One cell at 0 and one at 1 is the pattern left by the drop; a mask refilled with a single
    // value could not show it.
    EXPECT_EQ(b.mask[b.Index(0, 0)], 0);
    EXPECT_EQ(b.mask[b.Index(6, 1)], 1);
}

// The limit applies to the product of the sides: 32768 x 32768 is exactly 2^30 and is refused,
// while 32767 x 4 passes. Negative sides are refused, but an empty 0 x 0 grid is valid.
TEST(ZBufferRasteriser, CreateRefusesGridsOf2To30EntriesWithoutAllocating)
{
    struct Size
    {
        int32_t width, rows;
        bool ok;
    };
    // 70000 x 70000 would wrap to about 6e8 in 32 bits.
    const Size sizes[] = {{70000, 70000, false}, {1 << 30, 1, false},  {1, 1 << 30, false},
                          {32768, 32768, false}, {-1, 10, false},      {10, -1, false},
                          {0, 0, true},          {32767, 4, true},     {3, 2, true}};
    for (const Size& s : sizes) {
        SCOPED_TRACE(std::to_string(s.width) + " x " + std::to_string(s.rows));
        ZBuffer b;
        // Starting from a working 3 x 3 grid shows that a refusal also drops the arrays and size
        // the buffer already had, instead of leaving the old grid in place.
        ASSERT_TRUE(b.Create(3, 3, true));
        EXPECT_EQ(b.Create(s.width, s.rows, true), s.ok);
        if (!s.ok) {
            EXPECT_FALSE(b.depth);
            EXPECT_FALSE(b.written);
            EXPECT_FALSE(b.spanLeftX);
            EXPECT_EQ(b.rows, 0);
            EXPECT_EQ(b.width, 0);
        } else {
            EXPECT_EQ(b.rows, s.rows);
            EXPECT_EQ(b.width, s.width);
        }
    }
}
