#pragma once
// A scene that keeps its text and callout notifications and answers the active view's
// camera itself, with a current OpenGL context for the draws.
#include "geometry/collectingdrawrecorder.h"
#include "geometry/geometry.h"
#include "math/point.h"
#include "support/scenewithparts.h"
#include "support/testutil.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>

#include <GL/gl.h>

#include <memory>
#include <string>
#include <vector>

namespace OverlayTest {

struct Label
{
    float x, y;
    std::wstring text;
    int colour;
    float size;
};

struct PixelLabel
{
    int x, y;
    std::wstring text;
    int colour;
    float size;
};

struct Callout
{
    double anchorX, anchorY, boxX, boxY;
    std::vector<std::wstring> lines;
    int colour, size, fill;
};

class OverlayScene : public TestUtil::SceneWithParts
{
public:
    OverlayScene() : SceneWithParts(nullptr) { Drawing().drawRecorder = &recorder; }
    ~OverlayScene() override { Drawing().drawRecorder = nullptr; }

    void NotifyLabel(float x, float y, const std::wstring& text, int colour, float size) override
    {
        labels.push_back({x, y, text, colour, size});
    }
    void NotifyPixelLabel(int x, int y, const std::wstring& text, int colour, float size) override
    {
        pixelLabels.push_back({x, y, text, colour, size});
    }
    void NotifyTwoPointLabel(double x1, double y1, double x2, double y2,
                             const std::vector<std::wstring>& lines, int colour, int size, int fill) override
    {
        callouts.push_back({x1, y1, x2, y2, lines, colour, size, fill});
    }
    // The active view's angles when one is set; otherwise no view answers.
    void GetActiveViewCamera(Mivo::Math::Point*, Mivo::Math::Point* angles, float*) override
    {
        if (hasView && angles)
            *angles = viewAngles;
    }

    std::vector<std::wstring> Texts() const
    {
        std::vector<std::wstring> texts;
        for (const Label& l : labels)
            texts.push_back(l.text);
        return texts;
    }

    CollectingDrawRecorder recorder;
    std::vector<Label> labels;
    std::vector<PixelLabel> pixelLabels;
    std::vector<Callout> callouts;
    bool hasView = false;
    Mivo::Math::Point viewAngles{0.0f, 0.0f, 0.0f};
};

// A current GL context with identity projection and model view (device = model
// coordinates), made on an off-screen surface.
class GLContext
{
public:
    bool Make()
    {
        surface.reset(new QOffscreenSurface());
        surface->create();
        context.reset(new QOpenGLContext());
        if (!context->create() || !context->makeCurrent(surface.get()))
            return false;
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        return true;
    }
    ~GLContext()
    {
        if (context)
            context->doneCurrent();
    }

private:
    std::unique_ptr<QOffscreenSurface> surface;
    std::unique_ptr<QOpenGLContext> context;
};

} // namespace OverlayTest
