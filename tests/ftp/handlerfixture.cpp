/*
 * Gives each handler test a server of its own, an emptied temporary folder and a local model file
 * to upload. When the server cannot start, SetUp returns early with started still false, so a test
 * has to check REQUIRE_SERVER before it uses the settings or the model.
 */
#include "ftp/handlerfixture.h"

#include "applicationsettings/applicationsettings.h"
#include "support/testutil.h"

#include <QDir>
#include <QDirIterator>

using Mivo::FTP::FtpHandler;

namespace FtpTest {

namespace {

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
    // Emptied first, so that TemporaryFiles reports only what the current test left behind.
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
    // The handler has no owner here; RunHandler takes it over and deletes it.
    return new FtpHandler(local.path(), QStringLiteral("model.qel"), client, model);
}

QStringList HandlerFixture::ServerFiles() const
{
    QStringList files;
    QDirIterator it(server.Root(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(server.Root()).relativeFilePath(it.next());
    // The directory iterator promises no order, so sorting makes the list comparable with a fixed
    // one.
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
