/*
 * Pins down the path helpers: first the pure text functions through tables of input and expected
 * output, then the ones that touch the disk, inside a temporary folder. Windows-style paths appear
 * in the text tables although the tests use POSIX calls, because both separators must be
 * understood. The removal tests build awkward trees with links, hidden files and extreme depth,
 * then check what is gone and also what must remain.
 */
#include "utils/pathfunctions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <set>

using namespace Mivo::Utils;

namespace {

struct TextCase
{
    const wchar_t* input;
    const wchar_t* expected;
};

std::wstring W(const QString& s)
{
    return s.toStdWString();
}

// A failed ASSERT here leaves only this helper, not the calling test. The file is closed, and so
// flushed, when the function returns, which lets callers check its size straight away.
void Touch(const QString& path, const QByteArray& bytes = QByteArray("x"))
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Used where the listing order is not part of what is being tested.
std::set<std::wstring> AsSet(const std::list<std::wstring>& names)
{
    return std::set<std::wstring>(names.begin(), names.end());
}

} // namespace

TEST(PathFunctions, AppendPathSeparator)
{
    // An empty path stays empty, since adding a separator would turn "here" into the root folder.
    // Either kind of trailing separator counts as present, and a missing one is added as '/'.
    const TextCase cases[] = {
        {L"", L""}, {L"/a", L"/a/"}, {L"C:\\a", L"C:\\a/"}, {L"C:\\a\\", L"C:\\a\\"}, {L"C:/a/", L"C:/a/"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AppendPathSeparator(c.input), c.expected) << c.input;
}

TEST(PathFunctions, ExtractFileDirectoryAndName)
{
    // input, directory, name
    const struct
    {
        const wchar_t* path;
        const wchar_t* directory;
        const wchar_t* name;
    } cases[] = {
        {L"scan.stl", L"", L"scan.stl"},
        {L"C:/x/scan.stl", L"C:/x/", L"scan.stl"},
        {L"C:\\x\\scan.stl", L"C:\\x\\", L"scan.stl"},
        {L"C:\\x\\", L"C:\\x\\", L""},
        {L"/home/u/models/", L"/home/u/models/", L""},
        // '/' is this platform's separator and wins; a backslash may be part of a name.
        {L"C:\\data/scan.stl", L"C:\\data/", L"scan.stl"},
        {L"/home/u/a\\b.stl", L"/home/u/", L"a\\b.stl"},
    };
    // The folder part keeps its trailing separator, so in these cases directory and name joined
    // together give the input back.
    for (const auto& c : cases) {
        EXPECT_EQ(ExtractFileDirectory(c.path), c.directory) << c.path;
        EXPECT_EQ(ExtractFileName(c.path), c.name) << c.path;
    }
}

TEST(PathFunctions, Extensions)
{
    // Only the last dot counts, and only after the last separator; the result includes the dot.
    const TextCase extensions[] = {
        {L"C:\\x\\scan", L""},
        {L"a.tar.gz", L".gz"},
        {L"scan.stl", L".stl"},
        // A dot in a folder name is not an extension.
        {L"C:\\cases.old\\scan", L""},
        {L"/data/cases.old/scan", L""},
        {L"/data/cases.old/scan.qel", L".qel"},
    };
    for (const auto& c : extensions)
        EXPECT_EQ(ExtractFileExtension(c.input), c.expected) << c.input;

    // The new extension brings its own dot. It replaces an existing extension, is appended where
    // there is none, and removes the old one when empty, so "scan.stl" becomes "scan".
    const struct
    {
        const wchar_t* path;
        const wchar_t* extension;
        const wchar_t* expected;
    } changes[] = {
        {L"C:\\x\\scan", L".qel", L"C:\\x\\scan.qel"},
        {L"scan.stl", L"", L"scan"},
        {L"scan.stl", L".obj", L"scan.obj"},
        {L"C:\\cases.old\\scan", L".stl", L"C:\\cases.old\\scan.stl"},
        {L"/lib/implants.v2/Implants.il", L".tmpiil", L"/lib/implants.v2/Implants.tmpiil"},
        {L"/lib/implants.v2/Implants", L".tmpiil", L"/lib/implants.v2/Implants.tmpiil"},
    };
    for (const auto& c : changes)
        EXPECT_EQ(ChangeFileExtension(c.path, c.extension), c.expected) << c.path;
}

TEST(PathFunctions, ToSafeFileName)
{
    // Spaces and slashes turn into underscores too, while digits stay.
    EXPECT_EQ(ToSafeFileName(L"Jan Kowalski 2/3"), L"Jan_Kowalski_2_3");
    // Every non-ASCII letter becomes one '_', nothing is dropped.
    EXPECT_EQ(ToSafeFileName(L"\u0141\u00f3d\u017a"), L"__d_");
    EXPECT_EQ(ToSafeFileName(L""), L"");
}

TEST(PathFunctions, FileOperations)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString root = tmp.path() + "/";
    Touch(root + "a.bin", "12345");
    Touch(root + "b.bin", "zz");

    EXPECT_TRUE(FileExists(W(root + "a.bin")));
    // A folder counts as existing as well, so this function can't tell the two apart.
    EXPECT_TRUE(FileExists(W(tmp.path())));
    EXPECT_FALSE(FileExists(W(root + "missing")));
    EXPECT_FALSE(FileExists(L""));

    EXPECT_EQ(GetFileSize(W(root + "a.bin")), 5);
    // Missing files and folders both report 0, so a size of 0 doesn't prove that an empty file is
    // there.
    EXPECT_EQ(GetFileSize(W(root + "missing")), 0);
    EXPECT_EQ(GetFileSize(W(tmp.path())), 0);

    // The target is never overwritten.
    EXPECT_FALSE(CopyFileTo(W(root + "a.bin"), W(root + "b.bin")));
    // Still the original 2 bytes, not the 5 of the source: the refused copy didn't truncate its
    // target first.
    EXPECT_EQ(GetFileSize(W(root + "b.bin")), 2);
    EXPECT_TRUE(CopyFileTo(W(root + "a.bin"), W(root + "c.bin")));
    EXPECT_EQ(GetFileSize(W(root + "c.bin")), 5);
    EXPECT_FALSE(CopyFileTo(W(root + "missing"), W(root + "d.bin")));

    // Needs its own check because the POSIX rename call replaces an existing target silently.
    EXPECT_FALSE(RenameFile(W(root + "c.bin"), W(root + "b.bin")));
    EXPECT_EQ(GetFileSize(W(root + "b.bin")), 2);
    EXPECT_TRUE(RenameFile(W(root + "c.bin"), W(root + "d.bin")));
    EXPECT_FALSE(FileExists(W(root + "c.bin")));
    EXPECT_TRUE(FileExists(W(root + "d.bin")));

    EXPECT_TRUE(RemoveFile(W(root + "d.bin")));
    EXPECT_FALSE(RemoveFile(W(root + "d.bin")));

    // One level only; an existing folder is a failure too.
    EXPECT_FALSE(CreateFolder(W(root + "a/b/c")));
    // Not even the first level may be left behind; the successful creation of "a" below depends on
    // that.
    EXPECT_FALSE(QFileInfo::exists(root + "a"));
    EXPECT_TRUE(CreateFolder(W(root + "a")));
    EXPECT_FALSE(CreateFolder(W(root + "a")));
}

TEST(PathFunctions, ListDirectory)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString root = tmp.path() + "/";
    Touch(root + "a.stl");
    Touch(root + "b.obj");
    Touch(root + "c.txt");
    ASSERT_TRUE(QDir().mkdir(root + "d.stl"));

    // Unlike ListFilesInDirectoryOf, this listing replaces what the list held, so "stale" must
    // vanish.
    std::list<std::wstring> names{L"stale"};
    // Patterns are separated by commas. The two flags select files and folders, in that order.
    ListDirectory(names, W(tmp.path()), L"*.stl,*.obj", true, false);
    EXPECT_EQ(AsSet(names), (std::set<std::wstring>{L"a.stl", L"b.obj"}));

    ListDirectory(names, W(tmp.path()), L"*", false, true);
    // With the pattern "*", folders include "." and "..", so code that descends into the results
    // has to skip both.
    EXPECT_EQ(AsSet(names), (std::set<std::wstring>{L".", L"..", L"d.stl"}));

    ListDirectory(names, W(tmp.path()), L"*.stl", true, true);
    // The pattern applies to folder names too, which is why "d.stl" appears while the dot entries
    // don't.
    EXPECT_EQ(AsSet(names), (std::set<std::wstring>{L"a.stl", L"d.stl"}));

    ListDirectory(names, W(root + "missing"), L"*", true, true);
    // A missing folder gives an empty list and not the names from the previous call.
    EXPECT_TRUE(names.empty());
}

TEST(PathFunctions, RemoveFolderRecursively)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString root = tmp.path() + "/";

    // A folder that isn't there counts as success, because the wanted state already holds.
    EXPECT_TRUE(RemoveFolderRecursively(W(root + "missing")));

    // A tree with hidden entries, nested folders and a link to a folder outside it.
    ASSERT_TRUE(QDir().mkpath(root + "tree/sub/deeper"));
    ASSERT_TRUE(QDir().mkpath(root + "outside/keep"));
    Touch(root + "outside/keep/precious.stl");
    Touch(root + "tree/.hidden");
    Touch(root + "tree/sub/deeper/file.stl");
    ASSERT_TRUE(QFile::link(root + "outside", root + "tree/sub/link-to-outside"));
    ASSERT_TRUE(QFile::link(root + "outside/keep/precious.stl", root + "tree/link-to-file"));
    // A link without a target looks absent to existence checks that follow links. If removal
    // passed over it, the folder would not be empty and could not be deleted.
    ASSERT_TRUE(QFile::link(root + "nowhere", root + "tree/dangling"));

    EXPECT_TRUE(RemoveFolderRecursively(W(root + "tree")));
    EXPECT_FALSE(QFileInfo::exists(root + "tree"));
    // The link was removed, not followed: what it pointed at is intact.
    EXPECT_TRUE(QFileInfo::exists(root + "outside/keep/precious.stl"));

    // Called on a link to a folder, only the link goes.
    ASSERT_TRUE(QFile::link(root + "outside", root + "top-link"));
    EXPECT_TRUE(RemoveFolderRecursively(W(root + "top-link")));
    // Asks about the link itself; an existence check would look at its target instead.
    EXPECT_FALSE(QFileInfo(root + "top-link").isSymLink());
    EXPECT_TRUE(QFileInfo::exists(root + "outside/keep/precious.stl"));
}

TEST(PathFunctions, RemoveFolderRecursivelyStopsAtFirstFailure)
{
    // A folder nested deeper than any path may be long cannot be emptied through full
    // paths, whoever runs the test; it is built with relative calls.
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString root = tmp.path() + "/";
    ASSERT_TRUE(QDir().mkpath(root + "tree/a-deep"));
    Touch(root + "tree/z.txt");
    int dir = open(QFile::encodeName(root + "tree/a-deep").constData(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(dir, 0);
    const std::string level(200, 'd');
    // Each level adds 201 characters with its separator, so 25 levels give about 5000, beyond the
    // 4096 that Linux allows for one path. The next folder is opened relative to the current one
    // before that one is closed, so a single short name is enough at each step.
    for (int i = 0; i < 25; ++i) {
        ASSERT_EQ(mkdirat(dir, level.c_str(), 0700), 0);
        const int next = openat(dir, level.c_str(), O_RDONLY | O_DIRECTORY);
        close(dir);
        ASSERT_GE(next, 0);
        dir = next;
    }
    const int file = openat(dir, "stuck.txt", O_CREAT | O_WRONLY, 0600);
    ASSERT_GE(file, 0);
    close(file);
    close(dir);

    // Folders come first, then files by name: the failure in "a-deep" leaves "z.txt".
    EXPECT_FALSE(RemoveFolderRecursively(W(root + "tree")));
    EXPECT_TRUE(QFileInfo::exists(root + "tree/a-deep"));
    EXPECT_TRUE(QFileInfo::exists(root + "tree/z.txt"));

    // Cleaned up here by an outside tool, because the function under test has just been shown
    // unable to remove this tree.
    QProcess::execute("rm", {"-rf", root + "tree"});
}

TEST(PathFunctions, ProgramAndDocumentsFolders)
{
    const std::wstring module = GetModuleFilePath();
    EXPECT_TRUE(FileExists(module));
    // Searching backwards from position 0 can match only at the start, so this is a prefix test:
    // the test program's name must begin with test_utils but may have a suffix.
    EXPECT_EQ(ExtractFileName(module).rfind(L"test_utils", 0), 0u);
    const std::wstring documents = GetDocumentsFolder();
    EXPECT_FALSE(documents.empty());
    // The folder comes without a trailing separator, so one has to be added before a file name is
    // joined to it.
    EXPECT_NE(documents.back(), L'/');
}
