/*
 * Gives the picture tests a known starting state and sources whose pixels can be calculated. The
 * fixture saves the application-wide picture limits before a test, sets 1920 x 1080, and puts the
 * saved values back afterwards, because settings and history are shared by the whole process. The
 * free functions draw pictures, read a size from encoded bytes and run outside programs.
 */
#include "imagestestsupport.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QStandardPaths>

#include "applicationsettings/applicationsettings.h"
#include "history/historymanager.h"

namespace ImagesTest {

namespace {
Mivo::ApplicationSettings::ApplicationSettings& Settings()
{
    return Mivo::ApplicationSettings::ApplicationSettings::Instance();
}
} // namespace

void PictureFixture::SetUp()
{
    // Stops the set-up at once if there is no scratch folder, since the tests write their files
    // there.
    ASSERT_TRUE(folder.isValid());
    Mivo::History::HistoryManager::Instance().Clear();
    savedWidth = Settings().maxPicturesWidth;
    savedHeight = Settings().maxPicturesHeight;
    savedDoNotCrop = Settings().doNotCropPictures;
    savedDoNotApplyForRTG = Settings().doNotApplyForRTG;
    SetMaximum(1920, 1080);
}

void PictureFixture::TearDown()
{
    // Drops the recorded steps so that the next test does not inherit them.
    Mivo::History::HistoryManager::Instance().Clear();
    SetMaximum(savedWidth, savedHeight, savedDoNotCrop, savedDoNotApplyForRTG);
}

void PictureFixture::SetMaximum(int width, int height, bool doNotCrop, bool doNotApplyForRTG)
{
    Settings().maxPicturesWidth = width;
    Settings().maxPicturesHeight = height;
    Settings().doNotCropPictures = doNotCrop;
    Settings().doNotApplyForRTG = doNotApplyForRTG;
}

QImage Pattern(int width, int height, QImage::Format format)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb((x * 37 + y) & 0xFF, (y * 53 + x * 3) & 0xFF, (x * y + 11) & 0xFF));
    return image.convertToFormat(format);
}

QImage Smooth(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // Each colour depends on one direction only, so neighbouring pixels differ little and a
    // mirrored or turned picture is easy to recognise.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x * 255 / width, y * 255 / height, 96));
    return image;
}

QSize SizeOfBytes(const uint8_t* bytes, uint32_t size)
{
    QByteArray data(reinterpret_cast<const char*>(bytes), int(size));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    // Reads the size without decoding the pixels; unreadable bytes give an invalid size.
    return QImageReader(&buffer).size();
}

int Run(const QString& program, const QStringList& arguments, QString* out)
{
    QProcess process;
    // Error output is merged in, because some tools print their result there.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForStarted(10000) || !process.waitForFinished(60000))
        return -1;
    if (out)
        *out = QString::fromLocal8Bit(process.readAll());
    // A crash counts as -1, like a failed start or a run of more than 60 seconds, so it cannot
    // pass for an exit code.
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

bool HaveTool(const QString& program)
{
    return !QStandardPaths::findExecutable(program).isEmpty();
}

QString Python()
{
    return QFile::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                             : QStringLiteral("python3");
}

} // namespace ImagesTest
