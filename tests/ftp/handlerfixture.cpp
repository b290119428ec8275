#include "ftp/handlerfixture.h"

#include "applicationsettings/applicationsettings.h"
#include "support/testutil.h"

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>

using Mivo::FTP::FtpHandler;

namespace FtpTest {

namespace {

// Points HOME at a folder of this test program's own before the first test, so that the
// settings (made on first use) put the documents and temporary folders there. CTest runs
// the tests as parallel processes, which would otherwise share one temporary folder and
// remove each other's files.
class HomeEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        qputenv("HOME", home.path().toLocal8Bit());
        qunsetenv("XDG_CONFIG_HOME");
        qunsetenv("XDG_DOCUMENTS_DIR");
    }

private:
    QTemporaryDir home;
};

::testing::Environment* const homeEnvironment = ::testing::AddGlobalTestEnvironment(new HomeEnvironment);

QString TemporaryFolder()
{
    return QString::fromStdWString(
        Mivo::ApplicationSettings::ApplicationSettings::Instance().GetTemporaryFolder());
}

} // namespace

void HandlerFixture::SetUp()
{
    started = server.Start();
    if (!started)
        return;
    server.Configure();
    Mivo::ApplicationSettings::ApplicationSettings::Instance().laboratoryUserId = QStringLiteral("77");
    QDir(TemporaryFolder()).removeRecursively();
    QDir().mkpath(TemporaryFolder());
    modelBytes = QByteArray("model file ") + QByteArray(4000, 'm');
    modelPath = local.path() + QStringLiteral("/model.qel");
    ASSERT_TRUE(TestUtil::WriteAll(modelPath, modelBytes));
}

void HandlerFixture::TearDown()
{
    server.Stop();
}

FtpHandler* HandlerFixture::Uploader(const QString& client, const QString& model) const
{
    return new FtpHandler(local.path(), QStringLiteral("model.qel"), client, model);
}

QStringList HandlerFixture::ServerFiles() const
{
    QStringList files;
    QDirIterator it(server.Root(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(server.Root()).relativeFilePath(it.next());
    files.sort();
    return files;
}

QByteArray HandlerFixture::ServerFile(const QString& relative) const
{
    return TestUtil::ReadAll(server.Root() + QLatin1Char('/') + relative);
}

QStringList HandlerFixture::TemporaryFiles() const
{
    return QDir(TemporaryFolder()).entryList(QDir::Files, QDir::Name);
}

} // namespace FtpTest
