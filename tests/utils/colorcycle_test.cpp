/*
 * Checks two small helpers: a colour source that hands out named colours in a fixed order from
 * process-wide state, and a listing of the files beside a given file. The colour test relies on
 * making the first call in the process, while the listing tests work in a temporary folder.
 */
#include "utils/colorcycle.h"
#include "utils/folderlisting.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>

using namespace Mivo::Utils;

// The only test of this executable that walks the process-wide cycle.
TEST(ColorCycle, WalksTheTableAndWraps)
{
    // Red sits in the lowest byte: 0xFF4040 is red 40, green 40, blue FF, and 0x0000FF is "Red".
    std::wstring name;
    EXPECT_EQ(GetNextColor(name), 0xFF4040u); // "Blue" is 40 40 FF, not pure blue
    EXPECT_EQ(name, L"Blue");
    uint32_t colors[21];
    std::wstring names[21];
    colors[0] = 0xFF4040u;
    names[0] = name;
    for (int i = 1; i < 21; ++i)
        colors[i] = GetNextColor(names[i]);
    EXPECT_EQ(names[15], L"Red");
    EXPECT_EQ(colors[15], 0x0000FFu);
    EXPECT_EQ(names[20], L"Yellow");
    EXPECT_EQ(colors[20], 0x00FFFFu);
    EXPECT_EQ(names[11], L"Orchid");
    EXPECT_EQ(colors[11], 0xD670DAu);
    EXPECT_EQ(std::set<uint32_t>(colors, colors + 21).size(), 21u);
    // The 22nd call starts again.
    EXPECT_EQ(GetNextColor(name), 0xFF4040u);
    EXPECT_EQ(name, L"Blue");
}

TEST(FolderListing, FilesBesideAFile)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    for (const char* n : {"IM0001", "IM0002", ".hidden"}) {
        QFile f(tmp.path() + "/" + n);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QDir().mkdir(tmp.path() + "/series2"));

    // New names are appended, so the entry already there has to survive.
    std::list<std::wstring> files{L"kept"};
    ListFilesInDirectoryOf(files, (tmp.path() + "/IM0001").toStdWString());
    ASSERT_FALSE(files.empty());
    EXPECT_EQ(files.front(), L"kept");
    files.pop_front();
    EXPECT_EQ(std::set<std::wstring>(files.begin(), files.end()),
              (std::set<std::wstring>{L"IM0001", L"IM0002", L".hidden"}));

    // A bare file name has an empty folder part, which lists the current folder.
    const QString saved = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(tmp.path()));
    std::list<std::wstring> bare;
    ListFilesInDirectoryOf(bare, L"IM0002");
    // The current folder belongs to the whole process, so it is restored before the checks.
    QDir::setCurrent(saved);
    EXPECT_EQ(std::set<std::wstring>(bare.begin(), bare.end()),
              (std::set<std::wstring>{L"IM0001", L"IM0002", L".hidden"}));
}
