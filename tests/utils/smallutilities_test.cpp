/*
 * Checks small helpers against exact values: modifier key state, a memory pool that grows in
 * blocks, text conversions, an HTML table builder and vector operations. The key state, the table
 * and Qt's default locale outlive a single test, so the key and locale tests put back what they
 * change, while a new table drops the old one.
 */
#include "math/vectoroperations.h"
#include "utils/htmltable.h"
#include "utils/memorypool.h"
#include "utils/modifierkeysstate.h"
#include "utils/stringconversions.h"

#include <QDateTime>
#include <QLocale>

#include <gtest/gtest.h>

#include <cmath>

using namespace Mivo::Utils;
using Mivo::Math::Point;
using Mivo::Math::Vector;

TEST(ModifierKeys, OnlyShiftControlAndAlt)
{
    SetModifierKeyPressed(Qt::Key_Shift, true);
    SetModifierKeyPressed(Qt::Key_Alt, true);
    // Meta is set like the others but must leave no trace: the state covers shift, control and
    // alt.
    SetModifierKeyPressed(Qt::Key_Meta, true);
    EXPECT_TRUE(IsModifierKeyPressed(Qt::Key_Shift));
    EXPECT_FALSE(IsModifierKeyPressed(Qt::Key_Control));
    EXPECT_TRUE(IsModifierKeyPressed(Qt::Key_Alt));
    EXPECT_FALSE(IsModifierKeyPressed(Qt::Key_Meta));
    EXPECT_TRUE(GetModifierKeysState().shift);
    SetModifierKeyPressed(Qt::Key_Shift, false);
    SetModifierKeyPressed(Qt::Key_Alt, false);
    EXPECT_FALSE(GetModifierKeysState().shift || GetModifierKeysState().control ||
                 GetModifierKeysState().alt);
}

TEST(MemoryPool, BlocksAndReset)
{
    MemoryPool pool(1000);
    auto* a = static_cast<uint8_t*>(pool.Allocate(600));
    ASSERT_NE(a, nullptr);
    auto* b = static_cast<uint8_t*>(pool.Allocate(600)); // does not fit: a second block
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(pool.GetBlockCount(), 2u);
    // A request above the block size of 1000 cannot fit, so it gives null and adds no block.
    EXPECT_EQ(pool.Allocate(1001), nullptr);
    EXPECT_EQ(pool.GetBlockCount(), 2u);
    auto* c = static_cast<uint8_t*>(pool.Allocate(400)); // fills the second block exactly
    EXPECT_EQ(c, b + 600);
    EXPECT_EQ(pool.GetBlockCount(), 2u);
    // Counts the current block alone: 600 + 400 = 1000, though 1600 bytes have been handed out in
    // total.
    EXPECT_EQ(pool.GetUsed(), 1000);
    a[599] = 1;
    c[399] = 2;

    // The reset drops the blocks but keeps the block size, so 1000 bytes still fit.
    ResetMemoryPool(pool);
    EXPECT_EQ(pool.GetBlockCount(), 0u);
    EXPECT_EQ(pool.GetUsed(), 0);
    EXPECT_NE(pool.Allocate(1000), nullptr);

    InitMemoryPool(pool, 64);
    EXPECT_EQ(pool.GetBlockCount(), 0u);
    EXPECT_EQ(pool.Allocate(65), nullptr);
    EXPECT_EQ(pool.Allocate(-1), nullptr);
    EXPECT_NE(pool.Allocate(64), nullptr);
    FreeMemoryPool(pool);
    EXPECT_EQ(pool.GetBlockCount(), 0u);
}

TEST(StringConversions, NumbersDatesAndText)
{
    // A default-constructed QLocale copies the current default, so it must be taken before the
    // first setDefault.
    const QLocale saved;
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(FloatToWString(2.5f, 2), L"2.50");
    EXPECT_EQ(FloatToString(-0.125f, 1), "-0.1");
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(FloatToWString(2.5f, 2), L"2,50");
    QLocale::setDefault(saved);

    // Fields are not padded with zeros, and an underscore follows the last one too.
    EXPECT_EQ(GetDateTimeString(QDateTime(QDate(2025, 1, 9), QTime(8, 5, 3))), L"2025_1_9_8_5_3_");
    EXPECT_EQ(GetDateTimeString(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9))), L"2024_3_5_14_7_9_");
    EXPECT_EQ(GetDateTimeString().back(), L'_');

    // The explicit length of 10 carries the zero and the four letters after it into the string;
    // the conversion stops at the zero.
    EXPECT_EQ(WStringToUtf8(std::wstring(L"z\u00e4hne\0rest", 10)), "z\xc3\xa4hne");
    EXPECT_EQ(LocalStringToWString("abc"), L"abc");
}

TEST(HtmlTable, BuildsAndEscapes)
{
    HtmlTableBegin();
    HtmlRowBegin();
    HtmlHeaderCell(L"Name");
    HtmlHeaderCell(L"A<B");
    HtmlRowEnd();
    HtmlRowBegin();
    HtmlCell(L"x<y", false);
    // The flag makes the cell bold; the text is escaped but the b tags around it are not.
    HtmlCell(L"S & N", true);
    HtmlRowEnd();
    HtmlTableEnd();
    EXPECT_EQ(GetHtmlTable(), L"<table border='1' style='font-size:18px; background-color: white'>"
                              L"<tr><th>Name</th><th>A&lt;B</th></tr>"
                              L"<tr><td>x&lt;y</td><td><b>S &amp; N</b></td></tr></table>");
    HtmlTableBegin(); // starts afresh
    EXPECT_EQ(GetHtmlTable(), L"<table border='1' style='font-size:18px; background-color: white'>");
}

TEST(VectorOperations, SmallOperations)
{
    Point p(1, 2, 3);
    FlipXZ(p);
    EXPECT_EQ(p.x, -1.0f);
    EXPECT_EQ(p.y, 2.0f);
    EXPECT_EQ(p.z, -3.0f);

    const Vector c = AbsoluteCrossProduct(Vector(1, 0, 0), Vector(0, 0, 1)); // (0, -1, 0) made absolute
    EXPECT_EQ(c.x, 0.0f);
    EXPECT_EQ(c.y, 1.0f);
    EXPECT_EQ(c.z, 0.0f);

    const auto q = OffsetPoint4(Point(1, 2, 3), Vector(0.5f, -2, 1));
    EXPECT_EQ(q.x, 1.5f);
    EXPECT_EQ(q.y, 0.0f);
    EXPECT_EQ(q.z, 4.0f);
    EXPECT_EQ(q.w, 1.0f);

    // sqrt(9 + 16 + 144) = sqrt(169) = 13, exact in float.
    EXPECT_EQ(GetPointDistance(Point(0, 0, 0), Point(3, 4, 12)), 13.0f);
    // Differences taken in double: no loss for large coordinates close together.
    EXPECT_FLOAT_EQ(GetPointDistance(Point(1e6f, 0, 0), Point(1e6f + 0.125f, 0, 0)), 0.125f);
}
