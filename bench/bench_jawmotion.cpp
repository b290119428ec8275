// Reading a jaw-motion recording of ten minutes at 60 Hz (36,000 rows, about 8 MB), which
// runs behind the load dialog, against numpy.loadtxt reading the same rows.
#include "zebris/zebris.h"

#include "../tests/zebris/jawmotiongenerator.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

// Writes the same rows twice, with a header for Zebris::Load and without one for numpy, and
// compares the best time of each reader. A failed write, load or script run ends with exit code 1
// and no ratio.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    constexpr int kRows = 36000;
    QTemporaryDir dir;
    JawMotionTest::Options options;
    // The default indices are replaced by one entry per row. They wrap at 3600, so row 3600 is "0"
    // again, which at 60 Hz means a restart each minute.
    options.indices.clear();
    for (int i = 0; i < kRows; ++i)
        options.indices.push_back(std::to_string(i % 3600));
    const QByteArray recording = JawMotionTest::MakeRecording(options);
    options.header = false;
    const QByteArray rows = JawMotionTest::MakeRecording(options);
    const QString path = dir.filePath(QStringLiteral("recording.txt"));
    const QString rowsPath = dir.filePath(QStringLiteral("rows.txt"));
    for (const auto& file : {std::make_pair(path, recording), std::make_pair(rowsPath, rows)}) {
        QFile out(file.first);
        // A short write counts as a failure too, since a truncated file would make the readers
        // parse different amounts of data.
        if (!out.open(QIODevice::WriteOnly) || out.write(file.second) != file.second.size()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file.first));
            return 1;
        }
    }

    double best = 1e9;
    size_t frames = 0;
    for (int run = 0; run < 5; ++run) {
        // A new object for each run, built before the timer starts, so no run finds records left
        // by the one before.
        Mivo::Zebris::Zebris zebris;
        QElapsedTimer timer;
        timer.start();
        if (!zebris.Load(path.toStdWString())) {
            std::fprintf(stderr, "the recording did not load\n");
            return 1;
        }
        // The time is taken before the frames are counted, which keeps the counting loop out of
        // the result.
        best = std::min(best, timer.nsecsElapsed() / 1e9);
        // Reset in each run, so the printed count belongs to the last run and is not a sum of
        // five.
        frames = 0;
        for (const auto& record : zebris.records)
            frames += record.size();
    }

    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral(VELUNDA_SOURCE_DIR "/tests/zebris/zebris_reader.py"), rowsPath,
                  QStringLiteral("--rows-only")});
    // The wait also returns false if python could not be started or is still running after 600,000
    // ms, ten minutes.
    if (!python.waitForFinished(600000) || python.exitCode() != 0) {
        std::fprintf(stderr, "python failed: %s\n", python.readAllStandardError().constData());
        return 1;
    }
    const QJsonObject answer = QJsonDocument::fromJson(python.readAllStandardOutput()).object();
    // A missing key or unreadable output gives 0 here, and the ratio is then printed as 0 instead
    // of dividing by it.
    const double numpySeconds = answer.value(QStringLiteral("seconds")).toDouble();

    std::printf("file               %lld bytes, %d rows (%zu frames read)\n", (long long)recording.size(),
                kRows, frames);
    std::printf("Zebris::Load       %.3f s (best of 5)\n", best);
    std::printf("numpy loadtxt      %.3f s (best of 3, %d rows)\n", numpySeconds,
                answer.value(QStringLiteral("rows")).toInt());
    std::printf("ratio load/numpy   %.3f\n", numpySeconds > 0 ? best / numpySeconds : 0.0);
    return 0;
}
