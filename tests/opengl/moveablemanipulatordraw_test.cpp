#include <QGLWidget>
#include <QImage>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>

#include <gtest/gtest.h>

#include <memory>

#include "geometry/moveabletestsupport.h"

using Mivo::Math::Matrix;
using Mivo::Math::Point;
using Mivo::Math::Vector;

namespace {

class DrawnItem : public MoveableTest::TestItem
{
public:
    DrawnItem()
    {
        sagittalAxis = Vector(20, 0, 0);
        axialAxis = Vector(0, 20, 0);
        coronalAxis = Vector(0, 0, 20);
    }
};

// 200 x 200 pixels over 60 x 60 mm, the origin in the middle.
class ManipulatorDrawing : public ::testing::Test
{
protected:
    void SetUp() override
    {
        widget.reset(new QGLWidget());
        widget->makeCurrent();
        QOpenGLFramebufferObjectFormat format;
        format.setAttachment(QOpenGLFramebufferObject::Depth);
        target.reset(new QOpenGLFramebufferObject(200, 200, format));
        target->bind();
        glViewport(0, 0, 200, 200);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-30, 30, -30, 30, -100, 100);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
    }
    void TearDown() override
    {
        target->release();
        target.reset();
        widget.reset();
    }
    // Whether a pixel within two of a scene point in the plane z = 0 has the colour.
    bool Near(const QImage& image, float x, float y, QRgb colour) const
    {
        const int cx = int(100 + x * 200 / 60), cy = int(100 - y * 200 / 60);
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                if ((image.pixel(cx + dx, cy + dy) & 0xFFFFFF) == (colour & 0xFFFFFF))
                    return true;
        return false;
    }
    std::unique_ptr<QGLWidget> widget;
    std::unique_ptr<QOpenGLFramebufferObject> target;
};

} // namespace

TEST_F(ManipulatorDrawing, ArrowsAndRingsInTheAxisColours)
{
    DrawnItem item;
    // Without the coronal flag only the ring around the coronal axis is drawn (the others
    // would lie edge-on over the arrows here).
    item.DrawManipulator(Matrix(), Matrix(), true, false, false, false, false);
    const QImage image = target->toImage();
    EXPECT_TRUE(Near(image, 10, 0, qRgb(255, 0, 0)));   // sagittal arrow
    EXPECT_TRUE(Near(image, 0, 10, qRgb(255, 255, 0))); // axial arrow
    EXPECT_FALSE(Near(image, -10, 0, qRgb(255, 0, 0)));
    // The ring around the coronal axis, in the drawing plane.
    EXPECT_TRUE(Near(image, 14.142f, 14.142f, qRgb(0, 0, 255)));
    EXPECT_TRUE(Near(image, -10, -5, qRgb(0, 0, 0)));
    EXPECT_FALSE(Near(image, -10, -5, qRgb(0, 0, 255)));
    GLint function = 0;
    glGetIntegerv(GL_DEPTH_FUNC, &function);
    EXPECT_EQ(function, GL_LESS);
    GLint depth = 0;
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth);
    EXPECT_EQ(depth, 1);
}

TEST_F(ManipulatorDrawing, NothingForLockedHiddenOrRestrictedItems)
{
    struct Case
    {
        bool locked;
        bool visible;
        bool manipulable;
        bool restricted;
    };
    for (const Case& c :
         {Case{true, true, true, false}, Case{false, false, true, false}, Case{false, true, false, true}}) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        DrawnItem item;
        item.parameters.locked = c.locked;
        item.parameters.visible = c.visible;
        item.parameters.manipulable = c.manipulable;
        item.DrawManipulator(Matrix(), Matrix(), true, c.restricted, false, false, false);
        const QImage image = target->toImage();
        EXPECT_FALSE(Near(image, 10, 0, qRgb(255, 0, 0))) << c.locked << c.visible << c.restricted;
    }
    // Restricted but manipulable: drawn.
    DrawnItem item;
    item.DrawManipulator(Matrix(), Matrix(), true, true, false, false, false);
    EXPECT_TRUE(Near(target->toImage(), 10, 0, qRgb(255, 0, 0)));
}

TEST_F(ManipulatorDrawing, SweptSectorOfARingTurn)
{
    DrawnItem item;
    item.rotating = true;
    item.activeHandle = 32; // the ring around the axial axis: sagittal and coronal
    item.coronalAxis = Vector(0, -20, 0);
    item.axialAxis = Vector(0, 0, 20);
    item.startAngle = 0;
    item.currentAngle = 90;
    item.DrawManipulator(Matrix(), Matrix(), true, false, true, false, true);
    const QImage image = target->toImage();
    // The wedge from 0 (the coronal direction, down) to 90 (sagittal, right) in yellow.
    EXPECT_TRUE(Near(image, 7, -7, qRgb(255, 255, 0)));
    EXPECT_FALSE(Near(image, -7, 7, qRgb(255, 255, 0)));
}
