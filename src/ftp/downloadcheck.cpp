#include "ftp/downloadcheck.h"

#include "applicationsettings/applicationsettings.h"
#include "studies/study.h"
#include "studies/studyfilechunks.h"
#include "utils/log.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cstdio>

namespace Mivo {
namespace FTP {

namespace {

QString CheckText(const char* text)
{
    return QCoreApplication::translate("DownloadCheck", text);
}

uint32_t LittleEndianWord(const char* b)
{
    return uint32_t(uint8_t(b[0])) | uint32_t(uint8_t(b[1])) << 8 | uint32_t(uint8_t(b[2])) << 16 |
           uint32_t(uint8_t(b[3])) << 24;
}

bool IsStudyFormatHeader(uint32_t word)
{
    const uint32_t kind = word & Studies::StudyFileChunks::kFileKindMask;
    for (int32_t tag : ApplicationSettings::ApplicationSettings::Instance().GetKnownFileTags()) {
        const uint32_t known = static_cast<uint32_t>(tag) & Studies::StudyFileChunks::kFileKindMask;
        if (known != 0 && known == kind)
            return true;
    }
    return false;
}

// The block frames of a study-format file: each block's length must lie inside the file and
// the last one must end where the file ends; every model set's block holds its checksum
// block, which the writer puts near its end. A file cut short nearly always ends inside a
// block; the study reader afterwards checks each block's content.
bool WalkBlocks(QFile& file, QString* reason)
{
    namespace Chunks = Studies::StudyFileChunks;
    const qint64 size = file.size();
    qint64 offset = 4;
    bool inScene = false;
    bool sceneHasChecksum = false;
    const auto checksumMissing = [&] {
        if (inScene && !sceneHasChecksum) {
            *reason =
                CheckText("the file ends after %1 bytes, before the checksum block of a model").arg(size);
            return true;
        }
        return false;
    };
    while (offset < size) {
        if (size - offset < 8) {
            *reason = CheckText("the file ends after %1 bytes, inside the header of a block").arg(size);
            return false;
        }
        char frame[8];
        if (!file.seek(offset) || file.read(frame, 8) != 8) {
            *reason = CheckText("the file cannot be read");
            return false;
        }
        const uint32_t id = LittleEndianWord(frame);
        const qint64 end = offset + 8 + qint64(LittleEndianWord(frame + 4));
        if (end > size) {
            *reason = CheckText("the file ends after %1 bytes, inside a block that runs to byte %2")
                          .arg(size)
                          .arg(end);
            return false;
        }
        if (id >= Chunks::FC_NEXTGEOMETRY_FIRST && id <= Chunks::FC_NEXTGEOMETRY) {
            if (checksumMissing())
                return false;
            inScene = true;
            sceneHasChecksum = false;
        } else if (id == Chunks::CHECKSUM) {
            sceneHasChecksum = true;
        }
        offset = end;
    }
    return !checksumMissing();
}

} // namespace

bool DownloadCheck::IsModelFileName(const QString& name)
{
    const QString suffix = QFileInfo(name).suffix().toLower();
    return suffix == QLatin1String("qel") || suffix == QLatin1String("mvs") || suffix == QLatin1String("mvd");
}

bool DownloadCheck::CheckModelFile(const QString& path, QString* reason)
{
    QString why;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        why = CheckText("the file cannot be read");
    } else {
        char header[4];
        if (file.size() < 4 || file.read(header, 4) != 4)
            why = CheckText("the file holds %1 bytes, too few for a study or model file").arg(file.size());
        else if (IsStudyFormatHeader(LittleEndianWord(header)))
            WalkBlocks(file, &why);
        file.close();
    }
    if (why.isEmpty()) {
        // The reader itself: every block, every mesh inflated with its checksum, in a study of
        // its own that nothing else sees (neither the recent files nor the volume slices).
        Studies::Study scratch(false);
        scratch.SkipRecentFilesFlag() = 1;
        scratch.SetSkipSlices();
        scratch.SetModelFile(path.toStdWString(), nullptr);
        if (!scratch.Load(nullptr, false, false))
            why = CheckText("it does not read as a whole study or model file");
    }
    if (!why.isEmpty()) {
        Utils::Log("DownloadCheck %s: %s", QFileInfo(path).fileName().toUtf8().constData(),
                   why.toUtf8().constData());
        if (reason)
            *reason = why;
        return false;
    }
    return true;
}

bool DownloadCheck::Verify(const QString& temporaryPath, const QString& remoteName, qint64 announced,
                           QString* reason)
{
    const qint64 size = QFileInfo(temporaryPath).size();
    if (announced >= 0) {
        if (size == announced)
            return true;
        if (reason)
            *reason = CheckText("%1 of %2 bytes arrived").arg(size).arg(announced);
        return false;
    }
    if (!IsModelFileName(remoteName))
        return true;
    return CheckModelFile(temporaryPath, reason);
}

bool DownloadCheck::ReplaceTarget(const QString& temporaryPath, const QString& target, QString* reason)
{
    // The new file keeps the old one's permissions; a new one gets the usual ones, not the
    // owner-only ones of a temporary file.
    const QFileDevice::Permissions kept = QFileInfo::exists(target)
                                              ? QFile::permissions(target)
                                              : QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                    QFileDevice::ReadUser | QFileDevice::WriteUser |
                                                    QFileDevice::ReadGroup | QFileDevice::ReadOther;
    QFile::setPermissions(temporaryPath, kept);
    // rename() puts the new file in place of the old one in one step: no moment without either.
    if (std::rename(QFile::encodeName(temporaryPath).constData(), QFile::encodeName(target).constData()) == 0)
        return true;
    QFile::remove(temporaryPath);
    if (reason)
        *reason = CheckText("the file could not be moved to %1").arg(QDir::toNativeSeparators(target));
    return false;
}

QString DownloadCheck::MakeTemporaryBeside(const QString& target)
{
    const QFileInfo info(target);
    QTemporaryFile part(
        info.absoluteDir().filePath(QLatin1Char('.') + info.fileName() + QStringLiteral(".XXXXXX.part")));
    part.setAutoRemove(false);
    if (!part.open())
        return QString();
    return part.fileName();
}

} // namespace FTP
} // namespace Mivo
