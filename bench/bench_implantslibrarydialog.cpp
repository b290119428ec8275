// Refilling the implants library dialog with a 1000-implant library (done at every mode
// change and after every edit), against filling a bare QStandardItemModel with the same
// eleven texts per row in the same run; then the time of one search keystroke.
//   bench_implantslibrarydialog [IMPLANTS] [RUNS]
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "applicationsettings/applicationsettings.h"
#include "components/implants/implantslibrarydialog.h"
#include "implants/implantslibrary.h"

using Clock = std::chrono::steady_clock;

namespace {

double Milliseconds(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    // A private home, so that the user's own library stays untouched.
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    qputenv("HOME", home.path().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const int implants = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1000;
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 9;

    const QString source = home.path() + "/source.il";
    QProcess generator;
    generator.start("python3", {VELUNDA_SOURCE_DIR "/scripts/make-implant-library", "--implants", source,
                                "--count", QString::number(implants)});
    if (!generator.waitForFinished(300000) || generator.exitCode() != 0) {
        std::fprintf(stderr, "generator failed: %s\n", generator.readAllStandardError().constData());
        return 1;
    }
    QDir().mkpath(QString::fromStdWString(
        Mivo::ApplicationSettings::ApplicationSettings::Instance().GetApplicationDataFolder()));
    Mivo::Implants::ImplantsLibrary& library = Mivo::Implants::ImplantsLibrary::Instance();
    if (!library.ImportLibrary(source.toStdWString(), 0, false) ||
        library.GetImplantsCount() != uint32_t(implants)) {
        std::fprintf(stderr, "the library did not load\n");
        return 1;
    }

    Mivo::Components::ImplantsLibraryDialog dialog(nullptr, true);
    dialog.show();
    QApplication::processEvents();

    // The same texts in a bare model behind the same kind of proxy, without the dialog.
    std::vector<QStringList> rows;
    QStandardItemModel* model = dialog.GetModel();
    for (int r = 0; r < model->rowCount(); ++r) {
        QStringList texts;
        for (int c = 0; c < model->columnCount(); ++c)
            texts << model->item(r, c)->text();
        rows.push_back(texts);
    }

    std::vector<double> refill, bare, keystroke;
    for (int run = 0; run < runs; ++run) {
        Clock::time_point start = Clock::now();
        dialog.RefreshImplantsList();
        QApplication::processEvents();
        refill.push_back(Milliseconds(start));

        start = Clock::now();
        {
            QStandardItemModel plain(0, 11);
            QSortFilterProxyModel proxy;
            proxy.setSourceModel(&plain);
            proxy.sort(3);
            for (const QStringList& texts : rows) {
                QList<QStandardItem*> items;
                for (const QString& text : texts)
                    items << new QStandardItem(text);
                plain.insertRow(0, items);
            }
        }
        bare.push_back(Milliseconds(start));

        // One search keystroke: "con" typed after "co", then the field cleared.
        dialog.GetSearchLineEdit()->setText("co");
        QApplication::processEvents();
        start = Clock::now();
        dialog.GetSearchLineEdit()->setText("con");
        QApplication::processEvents();
        keystroke.push_back(Milliseconds(start));
        dialog.GetSearchLineEdit()->clear();
    }

    const double a = Median(refill);
    const double b = Median(bare);
    std::printf("implants: %d, runs: %d\n", implants, runs);
    std::printf("dialog refill:           %8.2f ms (median)\n", a);
    std::printf("bare model fill:         %8.2f ms (median)\n", b);
    std::printf("ratio refill / bare:     %8.2f\n", b > 0.0 ? a / b : 0.0);
    std::printf("search keystroke:        %8.2f ms (median; felt above ~200 ms)\n", Median(keystroke));
    return 0;
}
