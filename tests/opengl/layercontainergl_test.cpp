// The volume in a real OpenGL context (Mesa under Xvfb): the one-time set-up against
// glxinfo, the frame planes drawn into a framebuffer, and the slice textures.
#include "layers/layer.h"
#include "layers/layercontainer.h"
#include "opengl/openglfunctions.h"
#include "opengl/openglvolumefunctions.h"
#include "support/testutil.h"
#include "utils/log.h"

#include <QGLWidget>
#include <QImage>
#include <QOpenGLFramebufferObject>
#include <QProcess>
#include <QRegularExpression>

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

using Mivo::Layers::Layer;
using Mivo::Layers::LayerContainer;

namespace {

// Gives each test a current 64 x 64 context, entry points looked up in that context, and a
// captured log. The log handler and the texture size limit are static state outside the fixture,
// so both are set on the way in and put back on the way out.
class VolumeGLTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        widget.reset(new QGLWidget());
        widget->resize(64, 64);
        widget->makeCurrent();
        // Must follow makeCurrent: the lookup needs a current context, and each test brings a new
        // one.
        Mivo::OpenGL::GetOpenGLFunctions()->ReloadFunctions();
        Mivo::OpenGL::OpenGLVolumeFunctions::Install();
        // The handler captures this fixture, so TearDown has to take it out again; a message
        // logged after the fixture is gone would write into a destroyed vector.
        previousLog = Mivo::Utils::SetLogHandler([this](const std::string& text) { log.push_back(text); });
        LayerContainer::SetTextureSizeLimit(0);
    }
    void TearDown() override
    {
        Mivo::Utils::SetLogHandler(previousLog);
        // Tests here leave the limit at 300 or 32. Being static it would outlive the container and
        // shrink the textures of whatever runs next.
        LayerContainer::SetTextureSizeLimit(0);
        widget.reset();
    }
    // Compares whole messages, so a line that merely contains the text does not count.
    bool Logged(const std::string& text) const
    {
        return std::find(log.begin(), log.end(), text) != log.end();
    }

    std::unique_ptr<QGLWidget> widget;
    std::vector<std::string> log;
    Mivo::Utils::LogHandler previousLog;
};

// Returns what follows "key:" on the line that starts with key, for example "Mesa" for "OpenGL
// vendor string: Mesa". The multiline option lets ^ and $ match at every line of the output, and
// escaping keeps characters in the key from acting as pattern syntax. A key that is absent gives
// an empty string.
QString GlxInfoLine(const QString& output, const QString& key)
{
    const QRegularExpression line("^" + QRegularExpression::escape(key) + ":\\s*(.*)$",
                                  QRegularExpression::MultilineOption);
    return line.match(output).captured(1).trimmed();
}

// A volume of count layers of width x height with values from 0 to 4000.
void FillVolume(LayerContainer& volume, int width, int height, int count)
{
    for (int i = 0; i < count; ++i) {
        Layer* layer = volume.AddLayer(width, height, 16);
        // A fatal assertion ends the function with a plain return, which is why this helper
        // returns void.
        ASSERT_NE(layer, nullptr);
        for (size_t p = 0; p < layer->GetSamples().size(); ++p)
            layer->GetSamples()[p] = uint16_t((p * 7 + size_t(i) * 13) % 4000);
    }
    // The window covers the same 0 to 4000 as the values, so no sample (at most 3999) falls
    // outside it.
    volume.UpdateRanges(0, 4000, 0, 4000, false);
}

// glIsTexture is true only for a name that has been bound and not yet deleted, so this counts real
// texture objects and not merely reserved names. It asks the current context, which must be the
// one that made the textures.
int LiveTextures(const std::vector<unsigned>& names)
{
    int live = 0;
    for (unsigned name : names)
        live += glIsTexture(name) ? 1 : 0;
    return live;
}

// Counts pixels of one pure colour (each channel either above 200 or below 60).
int CountColour(const QImage& image, bool red, bool green, bool blue)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            // Values from 60 to 200 are neither on nor off, so a blended pixel at the edge of a
            // line counts for no colour.
            const auto on = [](int v, bool want) { return want ? v > 200 : v < 60; };
            if (on(qRed(p), red) && on(qGreen(p), green) && on(qBlue(p), blue))
                ++count;
        }
    }
    return count;
}

// The frame planes of the volume drawn into a 200 x 200 framebuffer, the box turned so
// that each plane shows as lines.
QImage DrawPlanes(LayerContainer& volume)
{
    QOpenGLFramebufferObject fbo(200, 200, QOpenGLFramebufferObject::Depth);
    fbo.bind();
    glViewport(0, 0, 200, 200);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // 20 units across 200 pixels, so one unit of the scene is 10 pixels.
    glOrtho(-10.0, 10.0, -10.0, 10.0, -50.0, 50.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // Each call multiplies on the right, so vertices are turned by 35 degrees about y first and
    // then by 25 degrees about x.
    glRotatef(25.0f, 1.0f, 0.0f, 0.0f);
    glRotatef(35.0f, 0.0f, 1.0f, 0.0f);
    volume.DrawAxisPlanes(false);
    glFinish();
    const QImage image = fbo.toImage();
    fbo.release();
    return image;
}

} // namespace

TEST_F(VolumeGLTest, SetUpRunsOnceAndReportsWhatGlxinfoReports)
{
    QProcess glxinfo;
    glxinfo.start("glxinfo", {"-B"});
    // waitForFinished is also false when the program could not be started, so a missing tool, a
    // timeout of 20 seconds and a failed run all end here.
    if (!glxinfo.waitForFinished(20000) || glxinfo.exitCode() != 0) {
        SKIP_OR_FAIL("glxinfo is not available");
    }
    const QString output = QString::fromLocal8Bit(glxinfo.readAllStandardOutput());
    const QRegularExpressionMatch version =
        QRegularExpression("^(\\d+)\\.(\\d+)").match(GlxInfoLine(output, "OpenGL version string"));
    ASSERT_TRUE(version.hasMatch());

    // Without a current context the set-up waits for a later call.
    LayerContainer::ResetOGLInit();
    widget->doneCurrent();
    LayerContainer::OGLInit();
    EXPECT_FALSE(LayerContainer::IsOGLInitDone());
    EXPECT_TRUE(log.empty());
    widget->makeCurrent();

    LayerContainer::OGLInit();
    EXPECT_TRUE(LayerContainer::IsOGLInitDone());
    GLint size = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
    // The expected lines come from glxinfo, a separate process, except for the texture size, which
    // is read straight from the context. Matching lines therefore do not depend on the container's
    // own queries.
    const std::string expected[] = {
        "OpenGL version " + version.captured(1).toStdString() + "." + version.captured(2).toStdString(),
        "OpenGL renderer " + GlxInfoLine(output, "OpenGL renderer string").toStdString(),
        "OpenGL vendor " + GlxInfoLine(output, "OpenGL vendor string").toStdString(),
        // Mesa's compatibility context has 3D textures and multitexturing.
        "Texture 3D is available on this hardware",
        "Max texture size: " + std::to_string(size) + "x" + std::to_string(size),
        "Multitexturing available",
    };
    for (const std::string& line : expected)
        EXPECT_TRUE(Logged(line)) << line;
    EXPECT_FALSE(LayerContainer::IsGoodVolumeQuality());

    // A second call, and the constructor of a later container, report nothing again.
    log.clear();
    // The log was emptied just before, so a single line in it now could come only from this call
    // or from the constructor below.
    LayerContainer::OGLInit();
    LayerContainer later;
    EXPECT_TRUE(log.empty());
}

// Draws three times: an empty container, a volume with the frame inside its box, and the same
// volume with the frame moved away. The first and last must show none of the three colours, which
// proves that the pixels counted in between come from the planes.
TEST_F(VolumeGLTest, FramePlanesShowRedYellowAndBlueLines)
{
    LayerContainer empty;
    const QImage nothing = DrawPlanes(empty);
    EXPECT_EQ(CountColour(nothing, true, false, false) + CountColour(nothing, true, true, false) +
                  CountColour(nothing, false, false, true),
              0);

    LayerContainer volume;
    FillVolume(volume, 20, 16, 12);
    // 20 x 16 x 12 voxels of 0.5 make a box of about 10 x 8 x 6 units, well within the 20 units
    // that the projection spans.
    volume.SetVoxelSize(0.5f, 0.5f, 0.5f);
    volume.GetAxis(false).position = Mivo::Math::Point(1.0f, -1.0f, 0.5f);
    const QImage image = DrawPlanes(volume);
    // The picture is saved only when the variable is set; the checks do not depend on it.
    const QString shot = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
    if (!shot.isEmpty())
        image.save(shot + "/frameplanes_fbo.png");
    // The bound is low because the exact number of pixels depends on how the driver rasterises
    // lines. At 10 pixels a unit, 20 pixels are about two units of line.
    EXPECT_GT(CountColour(image, true, false, false), 20);
    EXPECT_GT(CountColour(image, true, true, false), 20);
    EXPECT_GT(CountColour(image, false, false, true), 20);

    // A frame far outside the box draws nothing.
    volume.GetAxis(false).position = Mivo::Math::Point(100.0f, 100.0f, 100.0f);
    const QImage outside = DrawPlanes(volume);
    EXPECT_EQ(CountColour(outside, true, false, false) + CountColour(outside, true, true, false) +
                  CountColour(outside, false, false, true),
              0);
}

TEST_F(VolumeGLTest, OneTexturePerSliceWithNamesFromTheDriver)
{
    LayerContainer volume;
    // 512 is already a power of two, so the texture size checked below equals the slice size.
    FillVolume(volume, 512, 512, 300);
    volume.CreateSliceTextures();
    EXPECT_TRUE(volume.AreTexturesDone());
    const std::vector<unsigned>& names = volume.GetTextureNames();
    ASSERT_EQ(names.size(), 300u);
    // A set drops duplicates, so 300 entries mean that no two slices share a name.
    EXPECT_EQ(std::set<unsigned>(names.begin(), names.end()).size(), 300u);
    EXPECT_EQ(LiveTextures(names), 300);
    EXPECT_EQ(volume.GetTextureWidth(), 512);
    EXPECT_EQ(volume.GetTextureHeight(), 512);
    GLint width = 0;
    // Index 299 exists because the assertion on the size above would have ended the test. The
    // width is then read from the driver, not from the container's own record.
    glBindTexture(GL_TEXTURE_2D, names[299]);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
    EXPECT_EQ(width, 512);
}

// Each slice texture is the slice in grey through the volume window, red, green, blue and
// alpha alike: values outside the window are left out (dark), the window shows bright.
TEST_F(VolumeGLTest, TexturesHoldWindowedGreyInEveryChannel)
{
    // Both layers hold the same ramp along x: 1000 in column 0, 1200 in column 1, 3000 in column
    // 10 and 4000 in column 15. With the window from 1200 to 3000, columns 1 and 10 lie exactly on
    // its edges.
    LayerContainer volume;
    for (int k = 0; k < 2; ++k) {
        Layer* layer = volume.AddLayer(16, 8, 16);
        ASSERT_NE(layer, nullptr);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 16; ++x)
                layer->GetSamples()[size_t(y * 16 + x)] = uint16_t(1000 + 200 * x);
    }
    volume.UpdateRanges(0, 4000, 1200, 3000, false);
    volume.CreateSliceTextures();
    ASSERT_EQ(volume.GetTextureNames().size(), 2u);
    // These sizes must hold before the read below: glGetTexImage writes the whole level without
    // knowing the length of the buffer, here 16 x 8 x 4 = 512 bytes.
    ASSERT_EQ(volume.GetTextureWidth(), 16);
    ASSERT_EQ(volume.GetTextureHeight(), 8);
    std::vector<uint8_t> pixels(16 * 8 * 4);
    glBindTexture(GL_TEXTURE_2D, volume.GetTextureNames()[1]);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // Address of the four channel bytes of a texel; (3, 2) starts at byte (2 * 16 + 3) * 4 = 140.
    const auto at = [&](int x, int y) { return &pixels[size_t(y * 16 + x) * 4]; };
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 16; ++x) {
            EXPECT_EQ(at(x, y)[0], at(x, y)[3]) << x << "," << y;
            EXPECT_EQ(at(x, y)[1], at(x, y)[3]) << x << "," << y;
            EXPECT_EQ(at(x, y)[2], at(x, y)[3]) << x << "," << y;
        }
    }
    for (int y = 0; y < 7; ++y) {   // the last row and column are not sampled
        EXPECT_LE(at(0, y)[3], 1);  // 1000, below the window
        EXPECT_LE(at(12, y)[3], 1); // 3400, above it
        for (int x = 2; x <= 10; ++x)
            EXPECT_GE(at(x, y)[3], at(x - 1, y)[3]) << x; // brighter through the window
        // A linear ramp over the window gives (1600 - 1200) / 1800 * 255, about 57, so 50 leaves
        // room for rounding.
        EXPECT_GT(at(3, y)[3], 50);                       // 1600
        EXPECT_EQ(at(10, y)[3], 255);                     // 3000
    }
}

// Slices of 600 x 40 get textures of 1024 x 64, the next power of two in each direction. With the
// limit at 300 the width becomes 512, the power of two next above 300.
TEST_F(VolumeGLTest, TextureSizesFollowTheSeriesAndTheLimit)
{
    // Declared outside the block so that the names can still be checked once the container is
    // gone.
    std::vector<unsigned> lastNames;
    {
        LayerContainer volume;
        FillVolume(volume, 600, 40, 3);
        volume.CreateSliceTextures();
        EXPECT_EQ(volume.GetTextureWidth(), 1024);
        EXPECT_EQ(volume.GetTextureHeight(), 64);
        // A copy, since the rebuild below replaces the container's own list.
        const std::vector<unsigned> firstNames = volume.GetTextureNames();
        EXPECT_EQ(LiveTextures(firstNames), 3);

        // A rebuild gives the former names back before taking new ones.
        LayerContainer::SetTextureSizeLimit(300);
        volume.CreateSliceTextures();
        EXPECT_EQ(volume.GetTextureWidth(), 512);
        lastNames = volume.GetTextureNames();
        // The driver may hand a freed name out again, so the old and new lists can overlap.
        // Merging them without duplicates keeps such a name from counting twice; three live names
        // in the union mean that the old textures did not stay behind.
        std::vector<unsigned> all = firstNames;
        all.insert(all.end(), lastNames.begin(), lastNames.end());
        std::sort(all.begin(), all.end());
        all.erase(std::unique(all.begin(), all.end()), all.end());
        EXPECT_EQ(LiveTextures(all), 3);
    }
    // The container's destruction frees its textures.
    EXPECT_EQ(LiveTextures(lastNames), 0);
}

namespace {

// A driver that refuses every texture.
class FailingTextures : public LayerContainer
{
public:
    int attempts = 0;

protected:
    // Refuses before any OpenGL call, so the retry logic of the base class runs without needing a
    // driver that is short of memory.
    bool LoadSliceTexture(unsigned, const Mivo::Images::PixelBuffer&) override
    {
        ++attempts;
        return false;
    }
};

} // namespace

TEST_F(VolumeGLTest, FailingTexturesEndTheJobAtTheSmallestLimit)
{
    FailingTextures volume;
    FillVolume(volume, 64, 64, 2);
    // Each refusal halves the limit and starts again. With two slices there is still one attempt
    // for each limit, because the first failure ends the round.
    volume.CreateSliceTextures();
    EXPECT_TRUE(volume.AreTexturesDone());
    EXPECT_EQ(LayerContainer::GetTextureSizeLimit(), 32u);
    // From the largest texture size down to 64, one attempt each.
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    int expected = 0;
    // For a largest size of 16384 the loop runs through 16384, 8192 and so on down to 64, which
    // makes 9 attempts; 32 ends it without a try.
    for (int limit = largest; limit > 32; limit /= 2)
        ++expected;
    EXPECT_EQ(volume.attempts, expected);
}
