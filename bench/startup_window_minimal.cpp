// The smallest Qt program the start-up bench compares the program with: a main window
// holding one GL widget, shown at the size the program takes on its first start, that
// prints "mapped <microseconds>" (CLOCK_MONOTONIC) once the window is exposed and ends.
#include <QApplication>
#include <QEvent>
#include <QGLWidget>
#include <QMainWindow>
#include <QScreen>
#include <QWindow>

#include <time.h>

#include <cstdio>
#include <cstdlib>

namespace {

class ClearedView : public QGLWidget
{
public:
    ClearedView() : QGLWidget(QGLFormat(QGL::DoubleBuffer | QGL::DepthBuffer | QGL::Rgba)) {}

protected:
    void paintGL() override
    {
        glClearColor(0.2f, 0.2f, 0.25f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
};

class ExposeProbe : public QObject
{
public:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        auto* window = qobject_cast<QWindow*>(object);
        if (window && event->type() == QEvent::Expose && window->isExposed()) {
            timespec t;
            clock_gettime(CLOCK_MONOTONIC, &t);
            std::printf("mapped %lld\n", static_cast<long long>(t.tv_sec) * 1000000 + t.tv_nsec / 1000);
            std::fflush(stdout);
            std::_Exit(0);
        }
        return false;
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new ClearedView);
    if (QScreen* screen = QGuiApplication::primaryScreen())
        window.setGeometry(screen->availableGeometry());
    window.winId();
    ExposeProbe probe;
    window.windowHandle()->installEventFilter(&probe);
    window.showMaximized();
    return application.exec();
}
