/*
 * Checks the stored form of strings: a four-byte little-endian count, then four bytes per code
 * point in the wide form or one byte per character in the narrow one. Expected bytes are built by
 * hand, compared with the writers' output and read back; then the readers get counts that the data
 * does not cover.
 */
#include "utils/log.h"
#include "utils/stringutils.h"

#include <gtest/gtest.h>

#include <sstream>
#include <streambuf>

using namespace Mivo::Utils;

namespace {

// Takes ints because a braced list of char would reject values above 127 as narrowing where char
// is signed.
std::string Bytes(std::initializer_list<int> values)
{
    std::string s;
    for (int v : values)
        s.push_back(static_cast<char>(v));
    return s;
}

// Shifts give the low byte first on any machine: 0x1F9B7 becomes B7 F9 01 00.
std::string Le(uint32_t v)
{
    return Bytes({int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF), int(v >> 24)});
}

// A stream that cannot seek, as a pipe or a socket would be.
class PipeBuffer : public std::streambuf
{
public:
    explicit PipeBuffer(std::string d) : data(std::move(d))
    {
        // The get area points into the buffer's own copy. The base class refuses to seek and
        // reports the end of data once the area is used up.
        setg(&data[0], &data[0], &data[0] + data.size());
    }

private:
    std::string data;
};

// One wchar_t where that has 32 bits, a surrogate pair where it has 16; the stored form is the
// same.
const std::wstring kOutsideBmp = L"\U0001F9B7";

} // namespace

TEST(StringUtils, WideForm)
{
    std::ostringstream out;
    ASSERT_TRUE(StringUtils::WriteWStringToStream(out, L"Ab"));
    EXPECT_EQ(out.str(), Le(2) + Le(65) + Le(98));
    EXPECT_EQ(StringUtils::GetWStringStreamSize(L"Ab"), 12u);

    // One character outside the Basic Multilingual Plane is one code point.
    std::ostringstream wide;
    ASSERT_TRUE(StringUtils::WriteWStringToStream(wide, kOutsideBmp));
    EXPECT_EQ(wide.str(), Le(1) + Le(0x1F9B7));
    EXPECT_EQ(StringUtils::GetWStringStreamSize(kOutsideBmp), 8u);

    // Back to back, so the second read works only if the first consumed exactly its 12 bytes.
    std::istringstream in(out.str() + wide.str());
    std::wstring a, b;
    ASSERT_TRUE(StringUtils::ReadWStringFromStream(in, a));
    ASSERT_TRUE(StringUtils::ReadWStringFromStream(in, b));
    EXPECT_EQ(a, L"Ab");
    EXPECT_EQ(b, kOutsideBmp);
}

TEST(StringUtils, NarrowForm)
{
    std::ostringstream out;
    ASSERT_TRUE(StringUtils::WriteStringToStream(out, std::string("abc\0de", 6)));
    EXPECT_EQ(out.str(), Le(6) + std::string("abc\0de", 6));
    EXPECT_EQ(StringUtils::GetStringStreamSize("abc"), 7u);

    // Text ends at the first zero byte; the bytes form keeps everything.
    std::istringstream in(out.str() + out.str());
    std::wstring text;
    ASSERT_TRUE(StringUtils::ReadStringFromStream(in, text));
    EXPECT_EQ(text, L"abc");
    std::string bytes;
    // The read before kept three characters but must have consumed all six, or this count would be
    // misread.
    ASSERT_TRUE(StringUtils::ReadStdStringFromStream(in, bytes));
    EXPECT_EQ(bytes, std::string("abc\0de", 6));

    std::istringstream plain("hello");
    ASSERT_TRUE(StringUtils::ReadStringOfLength(plain, 4, text));
    EXPECT_EQ(text, L"hell");
}

TEST(StringUtils, DamagedCountsFailWithoutAllocating)
{
    std::vector<std::string> log;
    const LogHandler previous = SetLogHandler([&log](const std::string& t) { log.push_back(t); });

    // Counts far beyond the data: refused before any allocation, stream in fail state.
    for (uint32_t count : {6u, 0x7FFFFFFFu, 0xFFFFFFFFu}) {
        std::istringstream narrow(Le(count) + "abcde");
        std::wstring text;
        EXPECT_FALSE(StringUtils::ReadStringFromStream(narrow, text)) << count;
        EXPECT_TRUE(narrow.fail());

        std::istringstream bytes(Le(count) + "abcde");
        std::string s;
        EXPECT_FALSE(StringUtils::ReadStdStringFromStream(bytes, s)) << count;

        std::istringstream wide(Le(count) + Le(65));
        std::wstring w;
        EXPECT_FALSE(StringUtils::ReadWStringFromStream(wide, w)) << count;
        EXPECT_TRUE(w.empty());
    }
    EXPECT_EQ(log.back(), "StringUtils::ReadStringFromStream read error (1)");

    // A count cut short.
    std::istringstream cut(Bytes({1, 0}));
    std::wstring text;
    EXPECT_FALSE(StringUtils::ReadStringFromStream(cut, text));
    // No (1) here: the count itself is incomplete, whereas above it was read and the text fell
    // short.
    EXPECT_EQ(log.back(), "StringUtils::ReadStringFromStream read error");

    // A stream that cannot tell its size is read as far as data arrives.
    PipeBuffer pipe(Le(0x7FFFFFFF) + "abc");
    std::istream piped(&pipe);
    EXPECT_FALSE(StringUtils::ReadStringFromStream(piped, text));
    PipeBuffer good(Le(3) + "abc");
    std::istream goodStream(&good);
    EXPECT_TRUE(StringUtils::ReadStringFromStream(goodStream, text));
    EXPECT_EQ(text, L"abc");

    // The handler refers to the local log, so it must be replaced before the function ends.
    SetLogHandler(previous);
}
