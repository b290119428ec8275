// The generators' files shared between the test programs (TestUtil::GeneratedFiles): made once
// for a script and its arguments, each caller given its own copy of exactly what the script
// writes when run by hand, two callers at once served by one run, a failed run reported and
// nothing kept of it.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <array>
#include <thread>

#include "support/testutil.h"

namespace {

// The cache folder set for one test, the one before put back.
struct CacheFolder
{
    QTemporaryDir dir;
    QByteArray before;
    bool had;
    CacheFolder() : before(qgetenv("VELUNDA_GENERATED_CACHE")), had(qEnvironmentVariableIsSet("VELUNDA_GENERATED_CACHE"))
    {
        qputenv("VELUNDA_GENERATED_CACHE", dir.path().toLocal8Bit());
    }
    ~CacheFolder()
    {
        if (had)
            qputenv("VELUNDA_GENERATED_CACHE", before);
        else
            qunsetenv("VELUNDA_GENERATED_CACHE");
    }
    // The entries kept, and the folders of runs not finished.
    QStringList Entries() const { return QDir(dir.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot); }
};

QStringList JawArguments(const QString& out, int triangles)
{
    return {"--jaw", "upper", "--triangles", QString::number(triangles), "--out", out + "/upper.stl",
            "--crowns-json", out + "/upper.json", "--quiet"};
}

} // namespace

TEST(GeneratedFiles, MadeOnceAndEachCallerGetsItsOwnCopy)
{
    CacheFolder cache;
    ASSERT_TRUE(cache.dir.isValid());
    // The reference: the script run by hand.
    QTemporaryDir byHand;
    ASSERT_TRUE(byHand.isValid());
    QProcess process;
    process.start(TestUtil::DataPath("../../scripts/make-sample-jaws"), JawArguments(byHand.path(), 2000));
    ASSERT_TRUE(process.waitForFinished(120000) && process.exitCode() == 0) << process.readAllStandardError().constData();
    const QByteArray stl = TestUtil::ReadAll(byHand.filePath("upper.stl"));
    const QByteArray json = TestUtil::ReadAll(byHand.filePath("upper.json"));
    ASSERT_FALSE(stl.isEmpty());
    ASSERT_FALSE(json.isEmpty());

    const QString out = QLatin1String(TestUtil::kGeneratedOut);
    // Two callers at once: one run serves both.
    std::array<QTemporaryDir, 4> into;
    std::array<bool, 2> made = {false, false};
    std::array<QString, 2> errors;
    {
        std::thread first([&] { made[0] = TestUtil::GeneratedFiles("make-sample-jaws", JawArguments(out, 2000), into[0].path(), &errors[0]); });
        std::thread second([&] { made[1] = TestUtil::GeneratedFiles("make-sample-jaws", JawArguments(out, 2000), into[1].path(), &errors[1]); });
        first.join();
        second.join();
    }
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        ASSERT_TRUE(made[size_t(k)]) << errors[size_t(k)].toStdString();
        EXPECT_EQ(TestUtil::ReadAll(into[size_t(k)].filePath("upper.stl")), stl);
        EXPECT_EQ(TestUtil::ReadAll(into[size_t(k)].filePath("upper.json")), json);
    }
    ASSERT_EQ(cache.Entries().size(), 1) << cache.Entries().join(' ').toStdString();
    const QString entry = QDir(cache.dir.path()).filePath(cache.Entries().front());
    const QDateTime entryMade = QFileInfo(entry + "/upper.stl").lastModified();

    // A caller's copy is its own: changing it leaves what the next caller gets as it was, and
    // the files are not made again.
    ASSERT_TRUE(TestUtil::WriteAll(into[0].filePath("upper.stl"), "changed"));
    ASSERT_TRUE(TestUtil::GeneratedFiles("make-sample-jaws", JawArguments(out, 2000), into[2].path()));
    EXPECT_EQ(TestUtil::ReadAll(into[2].filePath("upper.stl")), stl);
    EXPECT_EQ(QFileInfo(entry + "/upper.stl").lastModified(), entryMade);
    EXPECT_EQ(cache.Entries().size(), 1);

    // Other arguments are other files.
    ASSERT_TRUE(TestUtil::GeneratedFiles("make-sample-jaws", JawArguments(out, 2600), into[3].path()));
    EXPECT_NE(TestUtil::ReadAll(into[3].filePath("upper.stl")), stl);
    EXPECT_EQ(cache.Entries().size(), 2);
}

TEST(GeneratedFiles, AFailedRunIsReportedAndNothingIsKept)
{
    CacheFolder cache;
    ASSERT_TRUE(cache.dir.isValid());
    QTemporaryDir into;
    ASSERT_TRUE(into.isValid());
    const QStringList arguments = {"--jaw", "sideways", "--out", QLatin1String(TestUtil::kGeneratedOut) + "/jaw.stl"};
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        QString error;
        EXPECT_FALSE(TestUtil::GeneratedFiles("make-sample-jaws", arguments, into.path(), &error));
        EXPECT_NE(error.indexOf("make-sample-jaws did not run"), -1) << error.toStdString();
        EXPECT_TRUE(cache.Entries().isEmpty()) << cache.Entries().join(' ').toStdString();
        EXPECT_TRUE(QDir(into.path()).isEmpty());
    }
    // A script that does not exist fails the same way.
    QString error;
    EXPECT_FALSE(TestUtil::GeneratedFiles("make-no-such-thing", {"--out", TestUtil::kGeneratedOut}, into.path(), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(cache.Entries().isEmpty());
}
