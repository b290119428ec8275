// First use of the implants library: loading a 1000-implant library archive (the program
// does it when the first panel or dialog asks for an implant), against Python's
// xml.etree.ElementTree parsing the same XML entry in the same run.
//   bench_implantslibrary [IMPLANTS] [RUNS]
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "implants/implantslibrary.h"
#include "utils/archivefile.h"

using Clock = std::chrono::steady_clock;

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const int implants = argc > 1 ? std::atoi(argv[1]) : 1000;
    // At least one run is needed, since the median and the best time are read from the list
    // without a check for an empty one.
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 7;
    QTemporaryDir tmp;
    if (!tmp.isValid())
        return 1;
    const QString source = tmp.path() + "/source.il";
    QProcess generator;
    generator.start("python3", {VELUNDA_SOURCE_DIR "/scripts/make-implant-library", "--implants", source,
                                "--count", QString::number(implants)});
    // waitForFinished is false both when python3 cannot start and when it takes over five minutes.
    // The exit code is looked at only after a finished run.
    if (!generator.waitForFinished(300000) || generator.exitCode() != 0) {
        std::fprintf(stderr, "generator failed: %s\n", generator.readAllStandardError().constData());
        return 1;
    }

    // The XML entry on its own, for the Python side.
    const std::wstring key = L"VelundaZUNT";
    {
        Mivo::Utils::ArchiveFile archive;
        uint32_t size = 0;
        // A failed open and an entry that is not found both end as a null pointer, so the one
        // check below covers them.
        uint8_t* xml = archive.OpenForRead(source.toStdWString())
                           ? archive.GetFileBuffer(key + L"Implants.xml", size)
                           : nullptr;
        if (!xml)
            return 1;
        // The file is flushed and closed when this block ends, so Python later reads the complete
        // entry.
        QFile out(tmp.path() + "/entry.xml");
        if (!out.open(QIODevice::WriteOnly) ||
            out.write(reinterpret_cast<const char*>(xml), size) != qint64(size))
            return 1;
        // The buffer is the caller's to hand back, and only after its bytes have been written out.
        Mivo::Utils::ArchiveFile::ReleaseFileBuffer(xml);
    }

    std::vector<double> load;
    uint32_t loaded = 0;
    for (int run = 0; run < runs; ++run) {
        // Every run starts from the generated file: the library's exit save rewrites it.
        const QString folder = tmp.path() + QString("/run%1/").arg(run);
        QDir().mkpath(folder);
        // The library is told only the folder and the key, so the copy must carry the name made of
        // the key and "Implants.il". The folder string ends with a slash because the name is
        // simply appended.
        QFile::copy(source, folder + "VelundaZUNTImplants.il");
        // Only the constructor is timed. The copy comes before the clock starts, and the library
        // is destroyed at the end of the pass, after its time is stored.
        const auto start = Clock::now();
        auto library = std::make_unique<Mivo::Implants::ImplantsLibrary>(folder.toStdWString(), key);
        load.push_back(std::chrono::duration<double>(Clock::now() - start).count());
        loaded = library->GetImplantsCount();
    }
    // Sorting puts the best time in front and the median in the middle: index 3 of 7 runs.
    std::sort(load.begin(), load.end());

    QProcess python;
    // The script reads the file once and times only the parsing, so interpreter start and disk
    // reading stay out of the baseline. It prints the median in seconds and the number of Implant
    // elements.
    python.start("python3", {"-c",
                             "import sys, time, xml.etree.ElementTree as ET\n"
                             "data = open(sys.argv[1], 'rb').read()\n"
                             "times = []\n"
                             "for _ in range(int(sys.argv[2])):\n"
                             "    t = time.perf_counter(); root = ET.fromstring(data)\n"
                             "    times.append(time.perf_counter() - t)\n"
                             "times.sort(); print(times[len(times) // 2], len(root.findall('Implant')))\n",
                             tmp.path() + "/entry.xml", QString::number(runs)});
    if (!python.waitForFinished(300000) || python.exitCode() != 0) {
        std::fprintf(stderr, "python failed: %s\n", python.readAllStandardError().constData());
        return 1;
    }
    // Two fields are expected, such as "0.0125 1000". value() gives an empty array for a missing
    // field, which turns into a baseline of 0 and a printed ratio of 0 instead of a division by
    // zero.
    const QList<QByteArray> answer = python.readAllStandardOutput().trimmed().split(' ');
    const double baseline = answer.value(0).toDouble();
    const double median = load[load.size() / 2];
    // Printing both counts shows whether the library and Python saw the same number of implants.
    std::printf("implants: %u (python saw %s), XML entry %lld bytes, runs %d\n", loaded,
                answer.value(1).constData(), static_cast<long long>(QFile(tmp.path() + "/entry.xml").size()),
                runs);
    std::printf("library first-use load: median %.1f ms (best %.1f ms)\n", median * 1e3, load.front() * 1e3);
    std::printf("python xml.etree parse: median %.1f ms\n", baseline * 1e3);
    std::printf("ratio load / python parse: %.2f\n", baseline > 0 ? median / baseline : 0.0);
    return 0;
}
