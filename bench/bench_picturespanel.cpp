// The pictures panel on a study of 50 pictures of 12 megapixels each (kept at full size):
// the refresh and the first paint of the list, then a scroll through every tile as the user
// does, against ImageMagick making the 150-pixel-high thumbnails of the same 50 files
// (convert -thumbnail x150). Prints both times and their ratio.
//   bench_picturespanel [pictures]
#include "applicationsettings/applicationsettings.h"
#include "components/pictures/picturelistview.h"
#include "components/tabwidgets/picturetabwidget.h"
#include "geometry/geometry.h"
#include "history/historymanager.h"
#include "images/internalimage.h"
#include "studies/study.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

bool Convert(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral("convert"), arguments);
    return process.waitForFinished(600000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50;
    QTemporaryDir folder;
    QStringList files;
    // A photo-like picture of 4000 x 3000, copied so that each file is decoded on its own.
    const QString source = folder.filePath(QStringLiteral("photo0.jpg"));
    if (!Convert({"-size", "4000x3000", "plasma:fractal", "-quality", "92", source})) {
        std::fprintf(stderr, "ImageMagick's convert is needed\n");
        return 1;
    }
    files << source;
    for (int i = 1; i < count; ++i) {
        const QString copy = folder.filePath(QStringLiteral("photo%1.jpg").arg(i));
        QFile::copy(source, copy);
        files << copy;
    }

    auto& settings = Mivo::ApplicationSettings::ApplicationSettings::Instance();
    settings.doNotCropPictures = true;
    std::unique_ptr<Mivo::Studies::Study> study(new Mivo::Studies::Study(true));
    Mivo::Geometry::Geometry* model = study->GetGeometry(0);
    for (int i = 0; i < count; ++i) {
        auto* picture = new Mivo::Images::InternalImage(-1);
        if (!picture->LoadFromFile(files[i].toStdWString(), L"photo " + std::to_wstring(i), L"")) {
            std::fprintf(stderr, "import failed\n");
            return 1;
        }
        model->internalImages.push_back(picture);
    }

    Mivo::Components::PictureTabWidget panel(QString(), nullptr);
    panel.resize(400, 900);
    panel.SetStudy(study.get());
    panel.show();
    QApplication::processEvents();

    QElapsedTimer timer;
    timer.start();
    panel.Refresh();
    // New tiles are shown and laid out by the event loop, as in the program.
    QApplication::processEvents();
    panel.grab();
    const double firstPaint = timer.nsecsElapsed() / 1e6;
    QScrollBar* bar = panel.GetListView()->GetScrollArea()->verticalScrollBar();
    for (int value = bar->minimum(); value <= bar->maximum(); value += 100) {
        bar->setValue(value);
        QApplication::processEvents();
        panel.grab();
    }
    const double scrolled = timer.nsecsElapsed() / 1e6;
    int shown = 0;
    for (QWidget* tile : panel.GetListView()->GetInnerWidget()->findChildren<QWidget*>())
        shown += tile->isVisible() && tile->height() > 0;
    std::printf("tiles shown: %d\n", shown);

    timer.restart();
    for (int i = 0; i < count; ++i)
        if (!Convert({files[i], QStringLiteral("-thumbnail"), QStringLiteral("x150"),
                      folder.filePath(QStringLiteral("thumb%1.jpg").arg(i))})) {
            std::fprintf(stderr, "convert -thumbnail failed\n");
            return 1;
        }
    const double reference = timer.nsecsElapsed() / 1e6;

    std::printf("pictures: %d of 4000 x 3000\n", count);
    std::printf("panel refresh and first paint: %.1f ms\n", firstPaint);
    std::printf("panel refresh, first paint and a scroll through every tile: %.1f ms\n", scrolled);
    std::printf("convert -thumbnail x150 of the same files: %.1f ms\n", reference);
    std::printf("ratio (panel with scroll / convert): %.2f\n", scrolled / reference);
    Mivo::History::HistoryManager::Instance().Clear();
    return 0;
}
