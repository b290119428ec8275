// Drawing of the arch wire into a real OpenGL context: the square wire along the placed
// form, the state it leaves, and the labels of the teeth in the Bolton view.
#include "applicationsettings/applicationsettings.h"
#include "arches/arch_fakecatalog.h"
#include "arches/archmandible.h"
#include "arches/archmaxilla.h"
#include "geometry/geometry.h"
#include "geometry/geometry_recordingobserver.h"
#include "measurements/measurementitems.h"
#include "support/scenewithparts.h"

#include <QGLWidget>
#include <QImage>
#include <QOpenGLFramebufferObject>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class LabelObserver : public TestSupport::RecordingGeometryObserver
{
public:
    struct Label
    {
        float x, y;
        std::wstring text;
        int colour;
    };
    void OnLabelAtDevice(float x, float y, const std::wstring& text, int colour, float) override
    {
        labels.push_back({x, y, text, colour});
    }
    std::vector<Label> labels;
};

// 200 x 200 pixels over 60 x 60 mm around the origin, looking down the z axis, with one
// light from the viewer and the colour driving the material.
class ArchDrawing : public ::testing::Test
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
        glEnable(GL_LIGHT0);
        glEnable(GL_COLOR_MATERIAL);
        glDisable(GL_LIGHTING);

        scene.reset(new TestUtil::SceneWithParts(nullptr));
        scene->AddObserver(&observer);
        arch = scene->GetArchMaxilla();
        // The wire 4 mm wide across the form, so that it covers pixels.
        arch->SetScale({1, 10, 1}, false);
    }
    void TearDown() override
    {
        scene.reset();
        target->release();
        target.reset();
        widget.reset();
    }
    // Whether the pixel at a scene point of the drawing plane is lit (not the background).
    bool Drawn(const QImage& image, float x, float y) const
    {
        const int cx = int(100 + x * 200 / 60), cy = int(100 - y * 200 / 60);
        return (image.pixel(cx, cy) & 0xFFFFFF) != 0;
    }
    void Width(int tooth, float width)
    {
        delete Mivo::Measurements::ItemsOf(scene).toothMeasurements[tooth];
        Mivo::Measurements::ItemsOf(scene).toothMeasurements[tooth] = new ArchTest::FakeWidth(width);
    }

    ArchTest::FakeWireCatalog catalog{
        {{101, "Straight", ArchTest::StraightForm()}, {104, "Point", {{1, 1, 1}}}}, {}};
    std::unique_ptr<QGLWidget> widget;
    std::unique_ptr<QOpenGLFramebufferObject> target;
    std::unique_ptr<Mivo::Geometry::Geometry> scene;
    LabelObserver observer;
    Mivo::Arches::ArchMaxilla* arch = nullptr;
};

TEST_F(ArchDrawing, WireAlongThePlacedFormAndTheStateItLeaves)
{
    arch->Render();
    QImage image = target->toImage();
    // The placed form runs from (-20, -20) to (20, -20).
    for (float x : {-18.0f, -5.0f, 0.0f, 12.0f, 18.0f})
        EXPECT_TRUE(Drawn(image, x, -20)) << x;
    EXPECT_FALSE(Drawn(image, 0, -10));
    EXPECT_FALSE(Drawn(image, -25, -20));
    EXPECT_FALSE(Drawn(image, 25, -20));
    GLfloat width = 0;
    glGetFloatv(GL_LINE_WIDTH, &width);
    EXPECT_EQ(width, 1.0f);
    GLint depth = 0;
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth);
    EXPECT_EQ(depth, 1);
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));

    // Turned a quarter about z and moved to the origin, it runs along y.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    arch->SetRotation({0, 0, 90}, false);
    arch->SetPosition({0, 0, 0}, false);
    arch->Render();
    image = target->toImage();
    EXPECT_TRUE(Drawn(image, 0, 15));
    EXPECT_TRUE(Drawn(image, 0, -15));
    EXPECT_FALSE(Drawn(image, 15, 0));
}

TEST_F(ArchDrawing, WithoutAFormOrWithOnePointNothingIsDrawnButTheColourIsSet)
{
    const Mivo::Geometry::ColorRGBA wire =
        Mivo::ApplicationSettings::ApplicationSettings::Instance().GetColor(4);
    Mivo::Arches::ArchMandible& lower = *scene->GetArchMandible();
    ASSERT_EQ(lower.GetCurrentShape(), nullptr);
    lower.DrawArch(0.3f);
    GLfloat colour[4];
    glGetFloatv(GL_CURRENT_COLOR, colour);
    EXPECT_NEAR(colour[0], wire.red, 1e-6);
    EXPECT_NEAR(colour[1], wire.green, 1e-6);
    EXPECT_NEAR(colour[2], wire.blue, 1e-6);
    EXPECT_NEAR(colour[3], 0.3f, 1e-6);
    GLfloat width = 0;
    glGetFloatv(GL_LINE_WIDTH, &width);
    EXPECT_EQ(width, 1.0f);

    arch->SetCurrentShape(104, nullptr);
    arch->Render();
    const QImage image = target->toImage();
    for (int y = 0; y < 200; y += 5)
        for (int x = 0; x < 200; x += 5)
            ASSERT_EQ(image.pixel(x, y) & 0xFFFFFF, 0u) << x << " " << y;
}

TEST_F(ArchDrawing, BoltonViewLabelsTheLaidOutTeeth)
{
    Width(8, 5); // 21: from x = 0 to 5
    Width(9, 4); // 22
    Width(0, 5); // 11
    const int colour =
        int(Mivo::ApplicationSettings::ApplicationSettings::Instance().GetColor(3).PackColorRGB());

    arch->DrawArch(1.0f);
    EXPECT_TRUE(observer.labels.empty()); // the Bolton view is off

    arch->SetShowBolton(true);
    const struct
    {
        int32_t mode;
        std::vector<std::wstring> texts; // in ascending tooth index
    } cases[] = {
        {0, {L"11", L"21", L"22"}},
        {1, {L"5.00", L"5.00", L"4.00"}},
        {2, {}},
    };
    for (const auto& c : cases) {
        arch->SetBoltonMode(c.mode);
        observer.labels.clear();
        arch->DrawArch(1.0f);
        std::vector<std::wstring> texts;
        for (const LabelObserver::Label& label : observer.labels) {
            texts.push_back(label.text);
            EXPECT_EQ(label.colour, colour);
        }
        EXPECT_EQ(texts, c.texts) << c.mode;
    }

    // Tooth 21's label: 2 mm beside the middle of its line, centred on its two characters
    // (0.02 each), in device coordinates of the view.
    arch->SetBoltonMode(0);
    observer.labels.clear();
    arch->DrawArch(1.0f);
    ASSERT_EQ(observer.labels.size(), 3u);
    EXPECT_NEAR(observer.labels[1].x, 2.48f / 30.0f, 1e-4);
    EXPECT_NEAR(observer.labels[1].y, -22.0f / 30.0f, 1e-4);

    // Both passes of the jaw's drawing label every tooth.
    observer.labels.clear();
    arch->Render();
    EXPECT_EQ(observer.labels.size(), 6u);
    GLint depth = 0;
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth);
    EXPECT_EQ(depth, 1);
}

} // namespace
