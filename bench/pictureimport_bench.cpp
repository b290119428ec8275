// Importing a 12-megapixel JPEG into the study as the user does (decode, reduce to
// 1920 x 1080, encode, make the thumbnail), against ImageMagick doing the same two jobs
// on the same file (convert -resize 1920x1080, then convert -thumbnail x150).
//   bench_picture_import [runs]
#include "applicationsettings/applicationsettings.h"
#include "images/internalimage.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

bool Run(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral("convert"), arguments);
    return process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    QTemporaryDir folder;
    const QString source = folder.filePath(QStringLiteral("photo.jpg"));
    // A photo-like picture: smooth gradients with noise, so that JPEG has real work.
    if (!Run({"-size", "4000x3000", "plasma:fractal", "-quality", "92", source})) {
        std::fprintf(stderr, "ImageMagick's convert is needed\n");
        return 1;
    }
    auto& settings = Mivo::ApplicationSettings::ApplicationSettings::Instance();
    settings.maxPicturesWidth = 1920;
    settings.maxPicturesHeight = 1080;
    settings.doNotCropPictures = false;

    double ours = 1e30;
    double reference = 1e30;
    QSize stored;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        Mivo::Images::InternalImage picture;
        if (!picture.LoadFromFile(source.toStdWString(), L"photo", L"") || !picture.GetSmallImageVersion()) {
            std::fprintf(stderr, "import failed\n");
            return 1;
        }
        ours = std::min(ours, timer.nsecsElapsed() / 1e6);
        stored = picture.GetImage() ? picture.GetImage()->size() : QSize();

        timer.restart();
        if (!Run({source, "-resize", "1920x1080", folder.filePath("resized.jpg")}) ||
            !Run({source, "-thumbnail", "x150", folder.filePath("thumb.jpg")})) {
            std::fprintf(stderr, "convert failed\n");
            return 1;
        }
        reference = std::min(reference, timer.nsecsElapsed() / 1e6);
    }
    std::printf("stored %dx%d\n", stored.width(), stored.height());
    std::printf("import (best of %d): %.1f ms\n", runs, ours);
    std::printf("convert -resize + convert -thumbnail: %.1f ms\n", reference);
    std::printf("ratio import / convert: %.2f\n", ours / reference);
    return 0;
}
