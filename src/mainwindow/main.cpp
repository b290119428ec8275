// Program entry. Starts the Qt application with an empty main window until the
// real start-up sequence and main window are in place.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("VelundaZUNT"));
    window.resize(1280, 800);
    window.show();
    return app.exec();
}
