// The built program refuses a second running copy, and a copy that was killed
// does not lock out the next start. Runs the real program on the test display.
#include "mainwindow/singleinstanceguard.h"
#include "x11windows.h"

#include <QCoreApplication>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include "support/testutil.h"

namespace {

const QString applicationName = QStringLiteral("Velunda ZUNT");

QString ProgramPath()
{
    // build/<type>/tests/test_mainwindow -> build/<type>/src/velunda
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../src/velunda"));
}

class ProgramRun
{
public:
    explicit ProgramRun(const QString& home)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home);
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/runtime"));
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        // Sanitizer builds: the desktop bus library that Qt's X11 platform loads
        // keeps a buffer to the end, which would turn every exit code into 1.
        const QString suppressions = home + QStringLiteral("/lsan.supp");
        QFile file(suppressions);
        if (file.open(QIODevice::WriteOnly))
            file.write("leak:libdbus-1.so\n");
        file.close();
        environment.insert(QStringLiteral("LSAN_OPTIONS"), QStringLiteral("suppressions=") + suppressions);
        QDir().mkpath(home + QStringLiteral("/runtime"));
        QFile::setPermissions(home + QStringLiteral("/runtime"), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                                     QFileDevice::ExeOwner);
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::MergedChannels);
    }
    ~ProgramRun()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
    }
    bool Start()
    {
        process.start(ProgramPath(), QStringList());
        return process.waitForStarted(10000);
    }
    QProcess process;
};

QString DataFolder(const QString& home)
{
    return home + QStringLiteral("/Documents/VelundaZUNT");
}

QString LockPath(const QString& home)
{
    return DataFolder(home) + QLatin1Char('/') + QLatin1String(SingleInstanceGuard::Key) + QStringLiteral(".lock");
}

// Waits until the lock file names the given process as its owner.
bool WaitForLockOwner(const QString& home, qint64 pid, int timeoutMs)
{
    for (int waited = 0; waited < timeoutMs; waited += 50) {
        QFile file(LockPath(home));
        if (file.open(QIODevice::ReadOnly) && file.readLine().trimmed().toLongLong() == pid)
            return true;
        QThread::msleep(50);
    }
    return false;
}

} // namespace

TEST(SingleInstanceGuard, SecondClaimFailsWhileTheFirstHoldsAndSucceedsAfterRelease)
{
    QTemporaryDir dir;
    auto first = std::make_unique<SingleInstanceGuard>(dir.path());
    ASSERT_TRUE(first->Create());
    EXPECT_TRUE(first->Create()); // idempotent for its holder

    // QLockFile refuses a lock held inside the same process, as a second copy
    // would be refused.
    SingleInstanceGuard second(dir.path());
    EXPECT_FALSE(second.Create());

    first.reset();
    SingleInstanceGuard third(dir.path());
    EXPECT_TRUE(third.Create());
}

TEST(SingleInstanceGuard, FolderThatCannotHoldTheLockFallsBackAndNeverRefusesWrongly)
{
    QTemporaryDir dir;
    // A "folder" below a plain file can never be created.
    const QString file = dir.filePath(QStringLiteral("plain-file"));
    {
        QFile plain(file);
        ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    }
    const QString badFolder = file + QStringLiteral("/VelundaZUNT");
    // The fallback lives in the temporary folder, which other programs on the machine
    // share: give this test a temporary folder of its own.
    QTemporaryDir privateTemp;
    const QByteArray oldTemp = qgetenv("TMPDIR");
    qputenv("TMPDIR", privateTemp.path().toLocal8Bit());
    struct RestoreTemp
    {
        QByteArray value;
        ~RestoreTemp()
        {
            if (value.isEmpty())
                qunsetenv("TMPDIR");
            else
                qputenv("TMPDIR", value);
        }
    } restoreTemp{oldTemp};

    auto first = std::make_unique<SingleInstanceGuard>(badFolder);
    ASSERT_TRUE(first->Create());
    EXPECT_TRUE(first->IsHeld());
    EXPECT_TRUE(first->GetLockFilePath().startsWith(QDir::tempPath()));

    SingleInstanceGuard second(badFolder);
    EXPECT_FALSE(second.Create()); // the fallback lock still guards
    first.reset();
    SingleInstanceGuard third(badFolder);
    EXPECT_TRUE(third.Create());
}

TEST(SingleInstanceGuard, LockLeftByADeadProcessIsTakenOver)
{
    QTemporaryDir dir;
    SingleInstanceGuard probe(dir.path());
    // A lock file in the format QLockFile writes, naming a process that has ended.
    QProcess ended;
    ended.start(QStringLiteral("true"), QStringList());
    ASSERT_TRUE(ended.waitForFinished(5000));
    const qint64 deadPid = ended.processId() ? ended.processId() : 999999;
    QFile file(probe.GetLockFilePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::number(deadPid) + '\n' + QCoreApplication::applicationName().toUtf8() + '\n' +
               QSysInfo::machineHostName().toUtf8() + '\n');
    file.close();

    EXPECT_TRUE(probe.Create());
}

TEST(ProgramStart, SecondCopyIsRefusedAndAKilledCopyDoesNotLockOutTheNext)
{
    if (!X11Windows::Available()) {
        SKIP_OR_FAIL("needs an X display (run under xvfb-run)");
    }
    ASSERT_TRUE(QFileInfo(ProgramPath()).isExecutable()) << ProgramPath().toStdString() << " is not built";

    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString homePath = home.path();

    ProgramRun first(homePath);
    ASSERT_TRUE(first.Start());
    ASSERT_TRUE(WaitForLockOwner(homePath, first.process.processId(), 20000)) << "first copy did not start";

    // The second copy reports the running one in a message box titled with the
    // application name and ends with -1 once the box is closed.
    {
        ProgramRun second(homePath);
        ASSERT_TRUE(second.Start());
        const qint64 pid = second.process.processId();
        ASSERT_TRUE(X11Windows::WaitForWindowNamed(applicationName, pid, 20000)) << "no message from the second copy";
        EXPECT_TRUE(X11Windows::CloseWindowNamed(applicationName, pid));
        ASSERT_TRUE(second.process.waitForFinished(20000));
        EXPECT_EQ(second.process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(second.process.exitCode(), 255) << second.process.readAll().constData(); // -1
        EXPECT_EQ(first.process.state(), QProcess::Running);
    }

    // Killed without any chance to clean up: the lock file stays behind.
    first.process.kill();
    ASSERT_TRUE(first.process.waitForFinished(10000));
    EXPECT_TRUE(QFile::exists(LockPath(homePath)));

    ProgramRun third(homePath);
    ASSERT_TRUE(third.Start());
    EXPECT_TRUE(WaitForLockOwner(homePath, third.process.processId(), 20000)) << "a new start was locked out";
    QThread::msleep(500);
    EXPECT_EQ(third.process.state(), QProcess::Running);
    const qint64 thirdPid = third.process.processId();
    EXPECT_FALSE(X11Windows::HasWindowNamed(applicationName, thirdPid));

    // Closing the main window ends the program normally; the settings are written
    // and the guard is released.
    const QString settingsFile = DataFolder(homePath) + QStringLiteral("/VelundaZUNTSettings.xml");
    QFile::remove(settingsFile);
    for (int i = 0; i < 100 && third.process.state() == QProcess::Running; ++i) {
        // The main window's title starts with the application name and its version.
        X11Windows::CloseWindowNamed(applicationName + QStringLiteral(" version 1.0.0_0"), thirdPid);
        third.process.waitForFinished(100);
    }
    ASSERT_EQ(third.process.state(), QProcess::NotRunning) << third.process.readAll().constData();
    EXPECT_EQ(third.process.exitCode(), 0) << third.process.readAll().constData();
    EXPECT_TRUE(QFile::exists(settingsFile));
    EXPECT_FALSE(QFile::exists(LockPath(homePath)));
}
