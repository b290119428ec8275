// Decoding speed of lossless JPEG DICOM files: our full read in MB/s of decoded samples,
// against dcmtk's dcmdjpeg on the same files (both timed as whole processes by hyperfine,
// output to /dev/null), with a bit-exact check against dcmdjpeg's pixels.
//   bench_dicom_decode [FILE...]            (default: RG2_JPLL.dcm and the .57 CT slice)
//   bench_dicom_decode --once FILE          (one full read; used by hyperfine)
#include "dicom/dicomloader.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

using Mivo::Dicom::DicomLoader;

namespace {

// Hashes the samples of all frames in order as one stream and returns the total byte count through
// bytes. Both decodes go through here, so equal hashes mean equal samples in equal order.
QByteArray PixelMd5(const DicomLoader& loader, uint64_t* bytes)
{
    QCryptographicHash hash(QCryptographicHash::Md5);
    *bytes = 0;
    for (const Mivo::Dicom::DicomFrame& frame : loader.GetFrames()) {
        QByteArray data(static_cast<int>(frame.count * 2), '\0');
        for (uint32_t i = 0; i < frame.count; ++i) {
            // Takes off an offset of 0x8000 modulo 65536, so 0x8005 becomes 5 and 0x7FFF becomes
            // 0xFFFF, the 16-bit pattern of -1.
            const uint16_t v = static_cast<uint16_t>(frame.samples[i] - 0x8000u);
            // The low byte is written first by hand, so the hash does not depend on the byte order
            // of the machine.
            data[2 * i] = static_cast<char>(v & 0xFF);
            data[2 * i + 1] = static_cast<char>(v >> 8);
        }
        hash.addData(data);
        *bytes += data.size();
    }
    return hash.result().toHex();
}

// Mean run time in seconds of each command, from hyperfine's JSON export.
std::vector<double> Hyperfine(const QStringList& commands, const QString& json)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The three warm-up runs are not measured, and -N starts the commands without a shell, so
    // shell start-up does not enter the times.
    process.start("hyperfine",
                  QStringList{"--warmup", "3", "--min-runs", "15", "-N", "--export-json", json} + commands);
    process.waitForFinished(-1);
    std::vector<double> means;
    QFile file(json);
    // When hyperfine cannot be started there is no JSON file to open, and the empty list tells the
    // caller so.
    if (process.exitCode() != 0 || !file.open(QIODevice::ReadOnly))
        return means;
    // The results stand in the order of the commands, which lets the caller take entry 0 as the
    // first command's mean.
    for (const QJsonValue& result : QJsonDocument::fromJson(file.readAll()).object()["results"].toArray())
        means.push_back(result.toObject()["mean"].toDouble());
    return means;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    // This is the branch hyperfine times: one read with no hashing or printing, and the result in
    // the exit code.
    if (arguments.size() == 2 && arguments[0] == "--once") {
        DicomLoader loader;
        return loader.ReadDicomFilePrefix(arguments[1].toStdWString(), false) ? 0 : 1;
    }
    if (arguments.isEmpty()) {
        const QString data = QString::fromUtf8(VELUNDA_DICOM_DATA) + "/dicom-lossless/";
        arguments
            << data + "pylibjpeg-data/RG2_JPLL.dcm"
            << data +
                   "cornerstone-ctimage/CTImage.dcm_JPEGProcess14TransferSyntax_1.2.840.10008.1.2.4.57.dcm";
    }
    QTemporaryDir dir;
    int status = 0;
    for (const QString& file : arguments) {
        DicomLoader loader;
        if (!loader.ReadDicomFilePrefix(file.toStdWString(), false)) {
            std::printf("%s: read failed\n", qPrintable(file));
            // A file that cannot be read makes the final exit code 1, but the remaining files are
            // still measured.
            status = 1;
            continue;
        }
        uint64_t bytes = 0;
        const QByteArray ours = PixelMd5(loader, &bytes);

        // In-process speed: the mean of repeated full reads.
        QElapsedTimer timer;
        int runs = 0;
        timer.start();
        // Runs until both limits are met. A read of 100 ms repeats about 20 times to fill two
        // seconds, while one of a second still gets five runs.
        while (runs < 5 || timer.elapsed() < 2000) {
            // A new loader per pass makes each one a full read, with nothing kept from the pass
            // before.
            DicomLoader again;
            again.ReadDicomFilePrefix(file.toStdWString(), false);
            ++runs;
        }
        const double inProcess = timer.nsecsElapsed() * 1e-9 / runs;

        // Bit-exact against dcmdjpeg's decode, read back as native data.
        const QString reference = dir.filePath("reference.dcm");
        // This text can never equal a hexadecimal MD5, so a missing dcmdjpeg or an unreadable
        // reference file counts as a difference and sets the exit code.
        QByteArray theirs = "(dcmdjpeg missing)";
        if (QProcess::execute("dcmdjpeg", {file, reference}) == 0) {
            DicomLoader native;
            uint64_t ignored = 0;
            if (native.ReadDicomFilePrefix(reference.toStdWString(), false))
                theirs = PixelMd5(native, &ignored);
        }
        const double megabytes = static_cast<double>(bytes) / 1e6;
        std::printf("%s\n  decoded %.2f MB, MD5 %s, dcmdjpeg %s: %s\n", qPrintable(file), megabytes,
                    ours.constData(), theirs.constData(), ours == theirs ? "bit-exact" : "DIFFERENT");
        std::printf("  in process: %.2f ms per read, %.1f MB/s\n", inProcess * 1e3, megabytes / inProcess);
        if (ours != theirs)
            status = 1;

        const QString self = QCoreApplication::applicationFilePath();
        // Our side is this same program started again with --once, so both means include process
        // start-up.
        const std::vector<double> means =
            Hyperfine({QString("%1 --once %2").arg(self, file), QString("dcmdjpeg %1 /dev/null").arg(file)},
                      dir.filePath("hyperfine.json"));
        // Both means must be present before dividing. The ratio is dcmdjpeg's time over ours, so
        // 20 ms against 10 ms prints 2.00x, and above 1 we are faster. Missing means leave the
        // exit code alone.
        if (means.size() == 2 && means[0] > 0 && means[1] > 0) {
            std::printf(
                "  whole process: ours %.2f ms (%.1f MB/s), dcmdjpeg %.2f ms (%.1f MB/s), ratio %.2fx\n",
                means[0] * 1e3, megabytes / means[0], means[1] * 1e3, megabytes / means[1],
                means[1] / means[0]);
        } else {
            std::printf("  hyperfine or dcmdjpeg not available\n");
        }
    }
    return status;
}
