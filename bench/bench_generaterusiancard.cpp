// Writing the nine-page medical card (A4 at 600 dpi, each page a form picture with the
// card's entries, behind the progress dialog), against img2pdf putting the same nine form
// pictures into a PDF in the same run. Peak memory is printed too; for the whole process run
// it under /usr/bin/time -v.
//   bench_generaterusiancard [runs] [copy of the card]
#include "reports/geometryjobgeneraterusiancard.h"
#include "studies/personalinformation.h"
#include "studies/rusiancarddata.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// The series is taken by value, so sorting leaves the caller's order alone. It must hold at least
// one time. An even count gives the upper of the two middle values: four times give index 2, the
// third smallest.
double Median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// True only when the program ends by itself within 120 seconds with exit code 0. A program that
// cannot be started also gives false, because waitForFinished then has nothing to wait for.
bool Run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

// The value is a high-water mark that never falls, so it has to be read before the first card as
// well to show what the cards added. RUSAGE_SELF leaves child processes out, so img2pdf would not
// count.
long PeakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

int main(int argc, char** argv)
{
    // Has to come before QApplication, which picks its platform plugin while it is constructed. A
    // platform already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    Q_INIT_RESOURCE(resources);
    // atoi gives 0 for text that is no number; the clamp to 1 keeps the series passed to Median
    // from being empty.
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;

    Mivo::Studies::RusianCardData card;
    Mivo::Studies::PersonalInformation person;
    person.identificationNumber = L"11091204567";
    card.fillDate = QDate(2024, 3, 7);
    card.lastName = L"Иванова";
    card.firstName = L"Анна";
    card.patronymic = L"Петровна";
    card.sex = 2;
    card.birthDate = QDate(2011, 9, 4);
    for (int i = 0; i < 8; ++i)
        card.registration[i] = L"Казань";
    card.complaints[0] = card.complaints[7] = true;
    card.diseasesApply = true;
    card.diseases[12] = true;
    card.diseasesText = L"пыльца";
    // Fills the whole table with values 0 to 3 in diagonal stripes: row 2, column 3 gives 5 % 4 =
    // 1.
    for (int r = 0; r < 12; ++r)
        for (int c = 0; c < 16; ++c)
            card.toothAnomalies[r][c] = (r + c) % 4;

    // The folder and the PDF in it are deleted at exit, hence the optional copy further down.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("case_card.pdf"));
    const long before = PeakKilobytes();
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        // A fresh job per run, built inside the timed span, so construction and SetParams count
        // too. The job gets pointers to card and person, which outlive it.
        Mivo::Geometry::GeometryJobGenerateRusianCard job(nullptr);
        job.SetParams(pdf.toStdWString(), &card, &person);
        job.Run(nullptr, L"Generating medical card...");
        if (!job.IsOk()) {
            std::fprintf(stderr, "%s\n", qPrintable(QString::fromStdWString(job.GetErrorText())));
            return 1;
        }
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    const double cardTime = Median(times);
    std::printf("medical card PDF (9 pages, 600 dpi): %.1f ms median of %d, %lld bytes\n", cardTime, runs,
                static_cast<long long>(QFile(pdf).size()));
    std::printf("peak RSS %ld kB (%ld kB before the first card)\n", PeakKilobytes(), before);
    if (argc > 2) {
        // QFile::copy refuses to overwrite, so a copy left from an earlier call has to go first.
        QFile::remove(QString::fromLocal8Bit(argv[2]));
        QFile::copy(pdf, QString::fromLocal8Bit(argv[2]));
    }

    QStringList arguments;
    for (int page = 1; page <= 9; ++page) {
        const QString image = dir.filePath(QStringLiteral("edit-%1.png").arg(page));
        // Another process cannot open Qt resource paths, so the pictures are written out as plain
        // files, outside the timed span.
        QFile::copy(QStringLiteral(":/resources/rus_pdf/edit-%1.png").arg(page), image);
        arguments << image;
    }
    arguments << QStringLiteral("-o") << dir.filePath(QStringLiteral("images.pdf"));
    std::vector<double> baseline;
    // This span includes starting the img2pdf process, whereas the card is made inside this one.
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        if (!Run(QStringLiteral("img2pdf"), arguments)) {
            std::printf("img2pdf missing: no baseline\n");
            return 0;
        }
        baseline.push_back(timer.nsecsElapsed() / 1e6);
    }
    const double images = Median(baseline);
    std::printf("img2pdf of the same 9 form pictures: %.1f ms\n", images);
    std::printf("ratio card / img2pdf: %.2f\n", cardTime / images);
    return 0;
}
