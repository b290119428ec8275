#pragma once
// One model directory of a client on the laboratory's server, as the account dialog lists it.
#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <QVector>

#include <cstdint>

namespace Mivo {
namespace FTP {

// State of a model, read from the name of its newest model file.
enum AlignerModelState : int32_t
{
    Waiting = 0,
    UnderExamination = 1,
    AwaitingVerification = 2,
    Ordered = 3
};

struct AlignerModelInfo
{
    QString modelDirectory;
    QString patientFullName;
    QString fileName;
    QString originalFileName;
    QDateTime lastModified;
    // An AlignerModelState, or -1 when the file name holds none of the state words.
    int32_t state = -1;
};

} // namespace FTP
} // namespace Mivo

Q_DECLARE_METATYPE(Mivo::FTP::AlignerModelInfo)
Q_DECLARE_METATYPE(QVector<Mivo::FTP::AlignerModelInfo>)
