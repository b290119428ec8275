// Renders SVG icons into square PNGs with Qt's SVG renderer, for scripts/draw-toolbar-icons.
//   render-svg-icons LIST SIZE
// LIST holds one "source.svg<TAB>target.png" pair a line.
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

#include <cstdio>

int main(int argc, char** argv)
{
    // The application object comes before the argument check because its constructor removes the
    // Qt options it recognises from argc and argv, and because drawing SVG text needs its fonts.
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: render-svg-icons LIST SIZE\n");
        return 2;
    }
    const int size = QString::fromLocal8Bit(argv[2]).toInt();
    QFile list(QString::fromLocal8Bit(argv[1]));
    if (size <= 0 || !list.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    QTextStream lines(&list);
    int failed = 0;
    while (!lines.atEnd()) {
        const QStringList pair = lines.readLine().split(QLatin1Char('\t'));
        // A line without exactly one tab, such as a blank one, is skipped and does not count as
        // failed.
        if (pair.size() != 2)
            continue;
        QSvgRenderer renderer(pair[0]);
        if (!renderer.isValid()) {
            std::fprintf(stderr, "invalid SVG %s\n", qPrintable(pair[0]));
            ++failed;
            continue;
        }
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds uninitialised memory, so it must be cleared before drawing.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // Without a target rectangle the drawing fills the whole square, so a non-square SVG is
        // stretched.
        renderer.render(&painter);
        painter.end();
        if (!image.save(pair[1], "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(pair[1]));
            ++failed;
        }
    }
    return failed == 0 ? 0 : 1;
}
