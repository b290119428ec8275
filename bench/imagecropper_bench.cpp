// Milliseconds per repaint of the image cropper while its rectangle is dragged over a
// 6000 x 4000 photo, against painting a pre-scaled pixmap of the widget's size in a plain
// widget (the least any picture view must do per frame). Runs off-screen:
//   bench_image_cropper [moves]
#include "components/pictures/imagecropper.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

class PlainPictureWidget : public QWidget
{
public:
    QPixmap picture;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::black);
        painter.drawPixmap((width() - picture.width()) / 2, (height() - picture.height()) / 2, picture);
    }
};

// sendEvent delivers at once, so the widget has handled the event on return. button is the one
// that changed and held those that are down, which is why a drag move passes NoButton with
// LeftButton held.
void Send(QWidget& widget, QEvent::Type type, const QPointF& at, Qt::MouseButton button,
          Qt::MouseButtons held)
{
    QMouseEvent event(type, at, widget.mapToGlobal(at.toPoint()), button, held, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

QPixmap Photo()
{
    QImage image(6000, 4000, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        // Format_RGB32 keeps one 32-bit value per pixel, so a scan line can be written as QRgb.
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = qRgb(x & 255, y & 255, (x ^ y) & 255);
    }
    return QPixmap::fromImage(image);
}

} // namespace

int main(int argc, char** argv)
{
    // The platform plugin is chosen when QApplication is constructed, so this must come first. A
    // value already set in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // atoi gives 0 for text that is no number; the lower bound of 1 keeps the divisions by moves
    // valid.
    const int moves = argc > 1 ? std::max(1, std::atoi(argv[1])) : 300;
    const QSize size(900, 600);
    const QPixmap photo = Photo();

    ImageCropper cropper;
    cropper.resize(size);
    cropper.setImage(photo);
    cropper.show();
    QApplication::processEvents();

    // A new picture (or size) is scaled once; later repaints reuse the scaled copy.
    const QPixmap fresh = QPixmap::fromImage(photo.toImage());
    // The trip through QImage gives this pixmap its own cacheKey, where a plain copy would share
    // that of photo.
    cropper.setImage(fresh);
    QElapsedTimer timer;
    timer.start();
    // repaint paints before it returns, while update would only queue the work and leave it out of
    // the timing.
    cropper.repaint();
    const double firstMs = timer.nsecsElapsed() / 1e6;

    // Drag the rectangle's middle back and forth.
    const QPointF centre = cropper.croppingRect().center();
    Send(cropper, QEvent::MouseMove, centre, Qt::NoButton, Qt::NoButton);
    Send(cropper, QEvent::MouseButtonPress, centre, Qt::LeftButton, Qt::LeftButton);
    timer.restart();
    for (int i = 0; i < moves; ++i) {
        // Offsets run from -50 to 49 across and -30 to 29 down. They wrap at different steps: move
        // 60 is at (10, -30), move 100 at (-50, 10).
        const QPointF at = centre + QPointF((i % 100) - 50, (i % 60) - 30);
        Send(cropper, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
        cropper.repaint();
    }
    // Covers handling the move event as well as the repaint.
    const double cropperMs = timer.nsecsElapsed() / 1e6 / moves;
    Send(cropper, QEvent::MouseButtonRelease, centre, Qt::LeftButton, Qt::NoButton);

    PlainPictureWidget plain;
    plain.resize(size);
    // Both sides shrink by 0.15, so the picture fills 900 x 600 exactly. Scaling here keeps it out
    // of the baseline time.
    plain.picture = photo.scaled(size, Qt::KeepAspectRatio, Qt::FastTransformation);
    plain.show();
    QApplication::processEvents();
    // One untimed repaint keeps any first-paint cost out of the average.
    plain.repaint();
    timer.restart();
    for (int i = 0; i < moves; ++i)
        plain.repaint();
    const double plainMs = timer.nsecsElapsed() / 1e6 / moves;

    std::printf("photo 6000 x 4000 in %d x %d, %d moves\n", size.width(), size.height(), moves);
    std::printf("first paint of a new photo (scales it): %.3f ms\n", firstMs);
    std::printf("cropper repaint while dragging:         %.3f ms\n", cropperMs);
    std::printf("pre-scaled pixmap repaint (baseline):   %.3f ms\n", plainMs);
    std::printf("ratio cropper / baseline:               %.2f\n", plainMs > 0 ? cropperMs / plainMs : 0.0);
    return 0;
}
