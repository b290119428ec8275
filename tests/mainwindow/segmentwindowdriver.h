#pragma once
// Driving the contour panel's cut into teeth through the main window as a user does: the
// answers to the segmentation's questions, clicks and drags in the 3D view, where a point of
// a jaw is drawn in the view and the pixel whose pick lands on it, the panel's tooth fields.
#include "components/measurements/analysesemiprodialog.h"
#include "components/measurements/measurementedit.h"
#include "components/tabwidgets/contourtabwidget.h"
#include "components/views/glwidget.h"
#include "contours/importedjawsfixture.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjectindirectmatrix.h"
#include "mainwindow/mainwindow.h"
#include "math/geometryobjectpoint.h"
#include "math/matrix.h"
#include "support/testutil.h"
#include "filedialogdriver.h"
#include "viewframes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QStringList>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace SegmentWindow {

using ImportedJawsTest::Crown;
using Mivo::Components::AnalyseSemiProDialog;
using Mivo::Components::ContourTabWidget;
using Mivo::Components::GLWidget;
using Mivo::Geometry::Geometry;
using Mivo::Geometry::GeometryObject;
using Mivo::Math::Point;

// A right click counts as on its target when the view picks the jaw this near to it in
// the occlusal plane (mm). The crown is clicked in the middle of the view, where the
// perspective looks nearly straight onto it; off the middle the crown's bulge hides part
// of its foot from the view's eye, by an amount that changes with the view's size.
constexpr double kPickTolerance = 0.7;

// Answers what the segmentation asks while it runs: manual mode in the mode dialog, Ok
// in message boxes (each recorded with its title).
struct SegmentationAnswers
{
    SegmentationAnswers()
    {
        QObject::connect(&timer, &QTimer::timeout, [this]() {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* dialog = qobject_cast<AnalyseSemiProDialog*>(modal)) {
                ++modeDialogs;
                dialog->GetManualModeButton()->click();
            } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                // Opening another study asks whether to save the changed one: no.
                if (discard && (box->button(QMessageBox::No) || box->button(QMessageBox::Discard))) {
                    (box->button(QMessageBox::No) ? box->button(QMessageBox::No) : box->button(QMessageBox::Discard))
                        ->click();
                    return;
                }
                boxes << box->windowTitle() + QStringLiteral(": ") + box->text();
                if (QAbstractButton* ok = box->button(QMessageBox::Ok))
                    ok->click();
                else
                    box->accept();
            } else if (auto* files = qobject_cast<QFileDialog*>(modal)) {
                if (!folder.isEmpty()) {
                    files->setDirectory(folder);
                    MainWindowTest::SelectFile(files, folder);
                    static_cast<QDialog*>(files)->accept();
                }
            }
        });
        timer.start(25);
    }
    int modeDialogs = 0;
    QStringList boxes;
    QString folder;       // the folder a folder question is answered with, while set
    bool discard = false; // a save question is answered No, while set
    QTimer timer;
};

inline void SegRightClick(GLWidget* view, QPoint pos)
{
    const QPointF global(view->mapToGlobal(pos));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(pos), global, Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
    QApplication::sendEvent(view, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(pos), global, Qt::RightButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(view, &release);
    QApplication::processEvents();
}

// A drag with the middle button, which pans the view, from one pixel to another.
inline void SegMiddleDrag(GLWidget* view, QPoint from, QPoint to)
{
    const auto send = [view](QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent event(type, QPointF(pos), QPointF(view->mapToGlobal(pos)), button, held, Qt::NoModifier);
        QApplication::sendEvent(view, &event);
    };
    send(QEvent::MouseButtonPress, from, Qt::MiddleButton, Qt::MiddleButton);
    const int steps = 4;
    for (int i = 1; i <= steps; ++i)
        send(QEvent::MouseMove, from + (to - from) * i / steps, Qt::NoButton, Qt::MiddleButton);
    send(QEvent::MouseButtonRelease, to, Qt::MiddleButton, Qt::NoButton);
    QApplication::processEvents();
}

inline GLWidget* SegLargestView(MainWindow& window)
{
    GLWidget* view = nullptr;
    for (GLWidget* candidate : window.findChildren<GLWidget*>())
        if (candidate->isVisible() && (!view || candidate->width() > view->width()))
            view = candidate;
    return view;
}

// Waits until the largest view has kept its size for a few passes of the event loop: the
// side dock takes its panel's width when the panel opens or changes, and the view is
// fitted and clicked at the size the user sees.
// False when it never settled (on a loaded machine the layout can take a while: the wait
// ends as soon as it holds).
inline bool SegWaitForSteadyView(MainWindow& window)
{
    QSize last;
    int steady = 0;
    QElapsedTimer clock;
    clock.start();
    while (steady < 4 && clock.elapsed() < TestUtil::kWindowWaitMs) {
        QTest::qWait(20);
        GLWidget* view = SegLargestView(window);
        const QSize now = view ? view->size() : QSize();
        steady = now == last ? steady + 1 : 0;
        last = now;
    }
    return steady >= 4;
}

// The window with the 3D view's own frame painted where the view sits.
inline void SegShot(MainWindow& window, const char* name)
{
    const QString shots = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
    if (shots.isEmpty())
        return;
    QDir().mkpath(shots);
    QApplication::processEvents();
    QImage picture = window.grab().toImage();
    if (GLWidget* view = SegLargestView(window)) {
        QPainter painter(&picture);
        painter.drawImage(view->mapTo(&window, QPoint(0, 0)), MainWindowTest::Frame(view));
    }
    picture.save(QDir(shots).filePath(QLatin1String(name)));
}

// Where a point of the object (in its own frame) is drawn in the view, in widget pixels:
// through the view's matrix and the placement the scene draws the object with.
inline QPointF SegToViewPixel(GLWidget* view, Geometry* scene, GeometryObject* object, const Point& p)
{
    Mivo::Math::Matrix m;
    view->GetViewMatrix(&m, true, true, true);
    const Mivo::Geometry::GeometryObjectIndirectMatrix indirect(scene, 255);
    m.Multiply(indirect.GetObjectMatrix(object));
    m.Multiply(scene->GetSceneMatrix());
    m.Multiply(object->GetCurrentMatrix());
    const Point d = p.Transform(m);
    const double halfWidth = std::max(view->width() / 2, 1), halfHeight = std::max(view->height() / 2, 1);
    return QPointF(d.x * halfWidth + halfWidth, halfHeight - d.y * halfHeight);
}

// The pixel round the target's projection whose pick on the object lands nearest to it,
// seen along the occlusal direction, and the point it picks; false when none picks the
// object within the tolerance.
inline bool SegPixelOnPoint(GLWidget* view, Geometry* scene, GeometryObject* object, const Point& target, QPoint* pixel,
                     double* miss, Point* picked = nullptr,
                            double tolerance = kPickTolerance)
{
    Mivo::Math::Matrix m;
    view->GetViewMatrix(&m, true, true, true);
    const QPointF projected = SegToViewPixel(view, scene, object, target);
    const QPoint centre(int(std::lround(projected.x())), int(std::lround(projected.y())));
    *miss = 1e9;
    for (int radius = 0; radius <= 10; ++radius) {
        for (int dy = -radius; dy <= radius; ++dy)
            for (int dx = -radius; dx <= radius; ++dx) {
                if (std::max(std::abs(dx), std::abs(dy)) != radius)
                    continue;
                const QPoint at = centre + QPoint(dx, dy);
                if (!view->rect().contains(at))
                    continue;
                float x = 0.0f, y = 0.0f;
                view->ToDeviceXY(at.x(), at.y(), &x, &y);
                Mivo::Math::GeometryObjectPoint hit;
                if (!view->PickGeometryObjectPoint(x, y, &m, &hit) || hit.typeCode != object->GetType())
                    continue;
                // Where the crown's bulge hides the target from the view's eye, the user
                // clicks as near to it as the view shows: nearest in the occlusal plane.
                const double d = std::hypot(double(hit.point.x) - target.x, double(hit.point.y) - target.y);
                if (d < *miss) {
                    *miss = d;
                    *pixel = at;
                    if (picked)
                        *picked = hit.point;
                }
            }
        if (*miss < 0.1)
            break;
    }
    return *miss <= tolerance;
}

// Waits until the frame on screen shows the view's camera as it stands, as a user looks at
// the picture before clicking; false when it never does.
inline bool SegWaitForCurrentFrame(GLWidget* view)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < TestUtil::kWindowWaitMs) {
        Mivo::Math::Matrix shown, now;
        QSize size;
        view->GetViewMatrix(&now, true, true, true);
        if (view->GetFrameOnScreen(&shown, &size) && size == view->size()) {
            bool same = true;
            for (int k = 0; k < 16 && same; ++k)
                same = shown[k] == now[k];
            if (same)
                return true;
        }
        QTest::qWait(10);
    }
    return false;
}

inline Mivo::Components::MeasurementEdit* SegEditOfTooth(ContourTabWidget* panel, int tooth)
{
    for (Mivo::Components::MeasurementEdit* edit : panel->GetToothEdits())
        if (edit && edit->GetCode() == tooth)
            return edit;
    return nullptr;
}

} // namespace SegmentWindow
