#pragma once
// The checks a downloaded file passes before it may replace the local file it is meant for.
// Every download is written to a temporary file beside its target; only a file whose length
// is the one the server announced, or, when the server announced none, a study or model file
// that reads whole through the study reader, is moved over the target.
#include <QString>

namespace Mivo {
namespace FTP {

class DownloadCheck
{
public:
    // A file name of the study and model kinds whose structure can be checked.
    static bool IsModelFileName(const QString& name);

    // Whether the study or model file at path is whole: a known file kind, every block inside
    // the file and ending exactly at its end, and a complete read through the study reader
    // (which inflates every mesh and checks its checksum). False with the reason, in the
    // user's words, in *reason.
    static bool CheckModelFile(const QString& path, QString* reason);

    // Whether the downloaded temporary file may replace the target: its size equals the size
    // announced (announced >= 0); with no size announced, a study or model file (by the
    // server's name) must pass CheckModelFile. False with the reason in *reason.
    static bool Verify(const QString& temporaryPath, const QString& remoteName, qint64 announced,
                       QString* reason);

    // Moves the temporary file over the target in one step; on failure the temporary file is
    // removed and the target is unchanged.
    static bool ReplaceTarget(const QString& temporaryPath, const QString& target, QString* reason);

    // The name of a new, empty temporary file beside the target, or empty when none can be made.
    static QString MakeTemporaryBeside(const QString& target);
};

} // namespace FTP
} // namespace Mivo
