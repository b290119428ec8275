// The open study's notifications to the main window: most go to the layout shown in the
// central stack or to the current layout; the label callbacks go to the GL view that is
// painting (the support object's context widget).
#include "mainwindow/mainwindow.h"

#include "components/tabwidgets/cephalometrytabwidget.h"
#include "components/tabwidgets/contourtabwidget.h"
#include "components/tabwidgets/picturetabwidget.h"
#include "components/views/baseviewwidget.h"
#include "components/views/glwidget.h"
#include "math/point.h"
#include "opengl/openglfunctions.h"

#include <QStackedLayout>

#include <cmath>
#include <limits>
#include <utility>

using Mivo::Components::BaseViewWidget;
using Mivo::Components::GLWidget;

namespace {

// Camera distances asked for by the scene are made larger in perspective, where the same
// distance shows the models bigger than in the parallel projection.
constexpr double perspectiveDistanceScale = 1.5;

// A distance of 200 becomes 300 in perspective and stays 200 in the parallel projection.
float ScaledDistance(float distance, bool perspective)
{
    return perspective ? static_cast<float>(static_cast<double>(distance) * perspectiveDistanceScale) : distance;
}

GLWidget* PaintingView()
{
    // Gives null when the context widget is not a GLWidget, and the label callbacks then draw
    // nothing. The view is looked up at each call, since several views may paint in turn.
    return dynamic_cast<GLWidget*>(Mivo::OpenGL::GetOpenGLFunctions()->GetContextWidget());
}

// The view's label operations are reached only where the view offers them.
template <class View, class... Args>
auto ViewDrawTextAtPixel(View* view, Args&&... args) -> decltype(view->DrawTextAtPixel(std::forward<Args>(args)...), void())
{
    // This overload takes part only if the view has a matching DrawTextAtPixel; its return type is
    // formed from that very call, and a failure there removes the overload instead of stopping the
    // build.
    view->DrawTextAtPixel(std::forward<Args>(args)...);
}
// The ellipsis ranks last in overload resolution, so this empty form is chosen only when the
// template above has dropped out. The three pairs below work the same way.
inline void ViewDrawTextAtPixel(...) {}

template <class View, class... Args>
auto ViewDrawTextAtDevice(View* view, Args&&... args) -> decltype(view->DrawTextAtDevice(std::forward<Args>(args)...), void())
{
    view->DrawTextAtDevice(std::forward<Args>(args)...);
}
inline void ViewDrawTextAtDevice(...) {}

template <class View, class... Args>
auto ViewDrawLabelBubbles(View* view, Args&&... args) -> decltype(view->DrawLabelBubbles(std::forward<Args>(args)...), void())
{
    view->DrawLabelBubbles(std::forward<Args>(args)...);
}
inline void ViewDrawLabelBubbles(...) {}

// The member's result must also convert to int32_t for this overload to be chosen.
template <class View>
auto ViewGetTextWidth(View* view, const std::wstring& text) -> decltype(int32_t(view->GetTextWidth(text)))
{
    return view->GetTextWidth(text);
}
inline int32_t ViewGetTextWidth(...)
{
    return 0;
}

} // namespace

namespace {

// Null without a stack, with an empty stack, or when the page in front is not a view layout. The
// notifications below are then dropped, and layouts behind the shown one are not told.
BaseViewWidget* ShownLayout(QStackedLayout* stack)
{
    return stack ? qobject_cast<BaseViewWidget*>(stack->currentWidget()) : nullptr;
}

} // namespace

void MainWindow::OnObjectsChanged()
{
    if (BaseViewWidget* layout = ShownLayout(centralStack))
        layout->OnObjectsChanged();
}

void MainWindow::OnLayersChanged()
{
    if (BaseViewWidget* layout = ShownLayout(centralStack))
        layout->OnLayersChanged();
}

void MainWindow::RepaintVolumeViews()
{
    if (BaseViewWidget* layout = ShownLayout(centralStack))
        layout->RepaintVolumeViews();
}

void MainWindow::RepaintModelViews()
{
    if (BaseViewWidget* layout = ShownLayout(centralStack))
        layout->RepaintModelViews();
}

void MainWindow::RepaintViews()
{
    if (BaseViewWidget* layout = ShownLayout(centralStack))
        layout->RepaintViews();
}

void MainWindow::UpdateLayoutContents()
{
    if (BaseViewWidget* layout = ShownLayout(centralStack))
        layout->UpdateLayoutContents();
}

void MainWindow::UpdateLayoutCell(int cell)
{
    if (BaseViewWidget* layout = ShownLayout(centralStack))
        layout->UpdateLayoutCell(cell);
}

void MainWindow::RefreshPicturesPanel()
{
    if (auto* panel = qobject_cast<Mivo::Components::PictureTabWidget*>(GetSidePanel(PicturesPanel)))
        panel->Refresh();
}

// Acts on currentLayout, not on the page in front of the stack as the repaint notifications do.
// Centre and angles are dereferenced, so if either is null the camera stays as it is.
void MainWindow::SetCamera(Mivo::Math::Point* centre, Mivo::Math::Point* angles, float zoom,
                           Mivo::History::HistorySet* set)
{
    auto* layout = qobject_cast<BaseViewWidget*>(currentLayout);
    if (!layout || !centre || !angles)
        return;
    layout->SetCamera(*centre, *angles, ScaledDistance(zoom, layout->IsPerspective()), set);
}

void MainWindow::SetCameraZYX(Mivo::Math::Point* centre, Mivo::Math::Point* angles, float zoom,
                              Mivo::History::HistorySet* set)
{
    auto* layout = qobject_cast<BaseViewWidget*>(currentLayout);
    if (!layout || !centre || !angles)
        return;
    // The distance is passed on as given; unlike in SetCamera and SetViewCamera, the perspective
    // factor is not applied, so 200 stays 200 in both projections.
    layout->SetCameraZYX(*centre, *angles, zoom, set);
}

void MainWindow::SetViewCamera(Mivo::Math::Point* centre, Mivo::Math::Point* angles, float zoom, int view,
                               Mivo::History::HistorySet* set)
{
    auto* layout = qobject_cast<BaseViewWidget*>(currentLayout);
    if (!layout || !centre || !angles)
        return;
    // The scale follows the layout's projection as a whole, not a setting of the single view
    // addressed by the index.
    layout->SetViewCamera(*centre, *angles, ScaledDistance(zoom, layout->IsPerspective()), view, set);
}

void MainWindow::SetViewJawsShown(bool upper, bool lower, int view, Mivo::History::HistorySet* set)
{
    if (auto* layout = qobject_cast<BaseViewWidget*>(currentLayout))
        layout->SetViewJawsShown(upper, lower, view, set);
}

void MainWindow::SetJawsShown(bool upper, bool lower, Mivo::History::HistorySet* set)
{
    if (auto* layout = qobject_cast<BaseViewWidget*>(currentLayout))
        layout->SetJawsShown(upper, lower, set);
}

void MainWindow::GetCamera(Mivo::Math::Point* centre, Mivo::Math::Point* angles, float* zoom)
{
    auto* layout = qobject_cast<BaseViewWidget*>(currentLayout);
    if (!layout)
        return;
    // The view that answers writes the distance; when none answers the caller keeps
    // its own value.
    float distance = std::numeric_limits<float>::quiet_NaN();
    // NaN serves as the mark for "no answer" because no real distance can equal it, whereas 0 or a
    // negative number could be mistaken for a value.
    layout->GetCamera(centre, angles, &distance);
    // The test needs isnan, as NaN compares unequal even to itself. A caller that does not want
    // the distance may pass a null zoom. The value is handed over as the layout gives it, without
    // dividing out the perspective factor.
    if (zoom && !std::isnan(distance))
        *zoom = distance;
}

// Useful only while a view is painting, since the target is whichever view holds the context at
// that moment. The same holds for the two text callbacks and the width query below.
void MainWindow::DrawLabelBubbles(double anchorX, double anchorY, double labelX, double labelY,
                                  const std::vector<std::wstring>& lines, int textColour, int fontSize,
                                  int bubbleColour)
{
    if (GLWidget* view = PaintingView())
        ViewDrawLabelBubbles(view, anchorX, anchorY, labelX, labelY, lines, textColour, fontSize, bubbleColour);
}

void MainWindow::DrawTextAtDevice(float x, float y, const std::wstring& text, int colour, float pointSize)
{
    if (GLWidget* view = PaintingView())
        ViewDrawTextAtDevice(view, x, y, text, colour, pointSize);
}

void MainWindow::DrawTextAtPixel(int x, int y, const std::wstring& text, int colour, float pointSize)
{
    if (GLWidget* view = PaintingView())
        ViewDrawTextAtPixel(view, x, y, text, colour, pointSize);
}

// Zero means either that no view is painting or that the view cannot measure text, so callers
// cannot take it as proof of an empty string.
int32_t MainWindow::GetTextWidth(const std::wstring& text)
{
    if (GLWidget* view = PaintingView())
        return ViewGetTextWidth(view, text);
    return 0;
}

void MainWindow::UpdateTabWidgets()
{
    // Only the contours panel reacts: its tooth-axis hint.
    if (auto* contours = qobject_cast<Mivo::Components::ContourTabWidget*>(GetBuiltSidePanel(ContoursPanel)))
        contours->ShowConeTip();
}

void MainWindow::ShowCephalometryPointPreview(int shown)
{
    // Any value other than 0 shows the picture, negative ones included.
    if (Mivo::Components::CephalometryTabWidget* panel = GetBuiltCephalometryPanel())
        panel->ShowCephalometryHelpPicture(shown != 0);
}

// Without a built cephalometry panel the request is dropped, not remembered, so a panel made later
// does not learn of it from here.
void MainWindow::ShowCephalometryLiveTable(bool shown)
{
    if (Mivo::Components::CephalometryTabWidget* panel = GetBuiltCephalometryPanel())
        panel->ShowCephalometryTable(shown);
}

void MainWindow::SpareNotification(int) {}
