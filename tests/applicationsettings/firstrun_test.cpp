// A first start in a fresh account: the settings singleton is built during static
// initialisation, before the application object exists, and lays out its folders below the
// documents folder. The start runs in a child process with its own HOME.
#include "applicationsettings/applicationsettings.h"
#include "applicationsettings/messagehistory.h"
#include "settingstestsupport.h"
#include "support/testutil.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using Mivo::ApplicationSettings::ApplicationSettings;
using Mivo::ApplicationSettings::MessageHistory;

namespace {

bool g_applicationExistedAtFirstUse = true;

bool BuildEarly()
{
    if (!qEnvironmentVariableIsSet("VELUNDA_SETTINGS_CHILD"))
        return false;
    g_applicationExistedAtFirstUse = QCoreApplication::instance() != nullptr;
    ApplicationSettings::Instance();
    return true;
}

const bool g_early = BuildEarly();

// Disabled in ordinary runs: only the first-run test below starts it, in a child process.
TEST(DISABLED_SettingsFirstRunChild, StartsBeforeTheApplication)
{
    ASSERT_TRUE(g_early) << "runs only inside the first-run test";
    EXPECT_FALSE(g_applicationExistedAtFirstUse);
    ApplicationSettings& settings = ApplicationSettings::Instance();
    const QString home = qEnvironmentVariable("HOME");
    EXPECT_EQ(QString::fromStdWString(settings.GetApplicationDataFolder()),
              home + QStringLiteral("/Documents/VelundaZUNT/"));
    EXPECT_FALSE(QFileInfo::exists(SettingsTest::SettingsFile(home + QStringLiteral("/Documents"))));
    MessageHistory::Instance().Add(7, false);
    EXPECT_TRUE(settings.Save());
}

TEST(SettingsFirstRun, CreatesTheDataFolderAndWritesAValidDefaultFile)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("VELUNDA_SETTINGS_CHILD"), QStringLiteral("1"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // The off-screen platform plugin keeps a few objects to the end; that is no finding here.
    env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_also_run_disabled_tests"),
                 QStringLiteral("--gtest_filter=DISABLED_SettingsFirstRunChild.*")});
    ASSERT_TRUE(child.waitForFinished(60000));
    const QString output = QString::fromUtf8(child.readAll());
    ASSERT_EQ(child.exitCode(), 0) << output.toStdString();
    ASSERT_TRUE(output.contains(QStringLiteral("[       OK ] DISABLED_SettingsFirstRunChild")))
        << output.toStdString();

    const QString documents = home.path() + QStringLiteral("/Documents");
    const QString data = documents + QStringLiteral("/VelundaZUNT/");
    EXPECT_TRUE(QFileInfo(data).isDir());
    for (const char* folder : {"images", "autosave", "logs", "models", "dbmodels", "temporary", "macro",
                               "interview", "cephalometry"})
        EXPECT_TRUE(QFileInfo(data + folder).isDir()) << folder;
    // These two are made by the code that writes into them.
    EXPECT_FALSE(QFileInfo::exists(data + "attachments"));
    EXPECT_FALSE(QFileInfo::exists(data + "upload"));

    SettingsTest::ExpectDefaultSettingsFile(documents);
    EXPECT_TRUE(TestUtil::ReadAll(data + "VelundaZUNTMessages.xml").contains("<Msg id=\"7\" skip=\"0\"/>"));

    // Reading the file back gives every value again: a second save writes the same bytes.
    const QByteArray written = TestUtil::ReadAll(SettingsTest::SettingsFile(documents));
    ApplicationSettings reread(documents.toStdWString());
    ASSERT_TRUE(reread.Save());
    EXPECT_EQ(TestUtil::ReadAll(SettingsTest::SettingsFile(documents)), written);
}

} // namespace
