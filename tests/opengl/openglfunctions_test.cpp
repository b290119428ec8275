/*
 * Checks how the OpenGL support object reads versions, decides which entry points exist and
 * recycles buffer names. The first half puts a scripted driver behind the shared object and lets
 * it resolve its functions; the buffer functions it finds write into one global record, which
 * shows what reached the driver. The second half makes a real widget context current, reloads the
 * entry points and compares the answers with glxinfo and with state read back from OpenGL. The
 * support object outlives each test, so the fixtures put back the driver or the colour factors
 * they changed.
 */
#include "opengl/openglfunctions.h"

#include <QGLWidget>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QProcess>
#include <QRegularExpression>

#include <GL/gl.h>
#include <gtest/gtest.h>

#include "support/testutil.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "opengl/opengldriver.h"
#include "utils/colorrgba.h"

using Mivo::OpenGL::GetOpenGLFunctions;
using Mivo::OpenGL::OpenGLDriver;
using Mivo::OpenGL::OpenGLFunctions;

namespace {

// Records what the fake buffer entry points were asked.
struct BufferCalls
{
    // Counts calls, not names: asking for three names at once adds one.
    int genCalls = 0;
    // Starts above 0, the name that stands for no buffer, so a name handed out here can be told
    // from an untouched output.
    unsigned nextName = 100;
    std::vector<std::pair<unsigned, unsigned>> binds;       // target, name
    std::vector<std::pair<long long, const void*>> storage; // size, data
    std::vector<unsigned> deleted;
};
// Global because the entry points are plain function pointers and have no argument through which a
// test object could reach them.
BufferCalls calls;

// Hands out consecutive names: a first call for three gives 100, 101 and 102.
void FakeGenBuffers(int n, unsigned* names)
{
    ++calls.genCalls;
    for (int i = 0; i < n; ++i)
        names[i] = calls.nextName++;
}
void FakeDeleteBuffers(int n, const unsigned* names)
{
    calls.deleted.insert(calls.deleted.end(), names, names + n);
}
void FakeBindBuffer(unsigned target, unsigned name)
{
    calls.binds.emplace_back(target, name);
}
// Keeps the pointer without reading through it, so a null pointer or a size of 0 is recorded like
// any other request.
void FakeBufferData(unsigned, std::ptrdiff_t size, const void* data, unsigned)
{
    calls.storage.emplace_back(size, data);
}
// Serves only as an address that is not null. Its signature fits none of the functions it is
// returned for, so a test must not call through it.
void FakeAnything() {}

// A driver like GLX: it answers every name with an address, whatever the version.
class ScriptedDriver : public OpenGLDriver
{
public:
    // Stores the pointers without copying the text, so the strings must outlive the driver; the
    // tests pass literals.
    ScriptedDriver(const char* version, const char* extensions) : version(version), extensions(extensions) {}
    bool HasCurrentContext() override { return context; }
    const char* GetString(unsigned name) override
    {
        if (name == GL_VERSION)
            return version;
        if (name == GL_EXTENSIONS)
            return extensions;
        if (name == GL_RENDERER)
            return renderer;
        // The vendor is never scripted and always ends here, as the renderer does in effect while
        // its pointer is null.
        return nullptr;
    }
    void* GetProcAddress(const char* name) override
    {
        // Counts every request, whichever name is asked for, so a repeated lookup shows as a
        // higher number.
        ++lookups;
        if (!std::strcmp(name, "glGenBuffersARB"))
            return reinterpret_cast<void*>(&FakeGenBuffers);
        if (!std::strcmp(name, "glDeleteBuffersARB"))
            return reinterpret_cast<void*>(&FakeDeleteBuffers);
        if (!std::strcmp(name, "glBindBufferARB"))
            return reinterpret_cast<void*>(&FakeBindBuffer);
        if (!std::strcmp(name, "glBufferDataARB"))
            return reinterpret_cast<void*>(&FakeBufferData);
        // Never null, so an entry point that is missing afterwards was withheld by the version and
        // extension checks and not by the driver.
        return reinterpret_cast<void*>(&FakeAnything);
    }
    const char* version;
    const char* extensions;
    const char* renderer = nullptr;
    bool context = true;
    int lookups = 0;
};

// Puts a scripted driver behind the support object for one test and the real one back after.
class OpenGLFunctionsTest : public ::testing::Test
{
protected:
    // The scripted driver is a local of the test body and already destroyed here, so the shared
    // object has to let go of it before anything else uses it.
    void TearDown() override
    {
        GetOpenGLFunctions()->SetDriver(nullptr);
        calls = BufferCalls();
    }
    // The driver has to be in place before the functions are resolved. The record is cleared last,
    // so nothing done during the switch counts in the test and names start at 100 again.
    OpenGLFunctions* Use(ScriptedDriver& driver)
    {
        OpenGLFunctions* gl = GetOpenGLFunctions();
        gl->SetDriver(&driver);
        gl->ResolveFunctions();
        calls = BufferCalls();
        return gl;
    }
};

} // namespace

TEST(OpenGLFunctionsVersionTest, VersionTexts)
{
    struct Case
    {
        const char* text;
        int major;
        int minor;
    } cases[] = {
        {"2.1.2 NVIDIA 340.1", 2, 1},
        {"4.6.0 Vendor", 4, 6},
        {"4.5 (Compatibility Profile) Mesa 22.3.6", 4, 5},
        {"2", 1, 0},
        {nullptr, 1, 0},
        {"", 1, 0},
        // Longer than the 31 characters that are read: the numbers still come first.
        {"3.3.0 with a very long vendor text that goes on and on", 3, 3},
    };
    for (const Case& c : cases) {
        // Starting at -1 shows up a parser that leaves an output unset; the fallback for unusable
        // text is 1.0, not zero. A lone "2" also falls back, as it has no minor number.
        int major = -1;
        int minor = -1;
        OpenGLFunctions::ParseVersion(c.text, &major, &minor);
        // Streaming a null character pointer is undefined, hence the replacement text for the null
        // case.
        EXPECT_EQ(major, c.major) << (c.text ? c.text : "null");
        EXPECT_EQ(minor, c.minor) << (c.text ? c.text : "null");
    }
}

TEST_F(OpenGLFunctionsTest, EntryPointsNeedTheVersionOrExtensionNotJustAnAddress)
{
    struct Case
    {
        const char* version;
        const char* extensions;
        bool vertexBuffers;
        bool textures3D;
        bool multitexture;
    } cases[] = {
        // Buffer functions by extension, but glVertexAttribPointer needs 2.0.
        {"1.4 Old", "GL_ARB_vertex_buffer_object GL_ARB_multitexture", false, true, true},
        {"2.1 Mesa", "GL_ARB_vertex_buffer_object", true, true, true},
        // 2.1 without the ARB buffer extension: the ARB names are not there.
        {"2.1 Mesa", "GL_EXT_other", false, true, true},
        // An extension named only as part of a longer one does not count.
        {"2.1 Mesa", "GL_ARB_vertex_buffer_object_extra", false, true, true},
        {"1.1", "", false, false, false},
        {nullptr, nullptr, false, false, false},
    };
    // The same support object is resolved anew for each case, so a function found for an earlier
    // driver must not linger: the 1.1 case comes after several that had everything or nearly so.
    for (const Case& c : cases) {
        ScriptedDriver driver(c.version, c.extensions);
        OpenGLFunctions* gl = Use(driver);
        EXPECT_EQ(gl->HasVertexBuffers(), c.vertexBuffers) << (c.version ? c.version : "null");
        EXPECT_EQ(gl->Has3DTextures(), c.textures3D) << (c.version ? c.version : "null");
        EXPECT_EQ(gl->HasMultitexture(), c.multitexture) << (c.version ? c.version : "null");
    }
    // With 3.0 and no extensions, the core functions are there by version alone, while the ARB
    // buffer name stays null although the driver would return an address for it.
    ScriptedDriver modern("3.0 Mesa", "");
    OpenGLFunctions* gl = Use(modern);
    EXPECT_NE(gl->GetEntryPoint(OpenGLFunctions::GenFramebuffers), nullptr);
    EXPECT_NE(gl->GetEntryPoint(OpenGLFunctions::VertexAttribIPointer), nullptr);
    EXPECT_EQ(gl->GetEntryPoint(OpenGLFunctions::GenBuffersARB), nullptr);
    // Checking the first and last names ties both ends of the name table to the enumeration; the
    // last valid index is EntryPointCount - 1.
    EXPECT_STREQ(OpenGLFunctions::GetEntryPointName(0), "glGenBuffersARB");
    EXPECT_STREQ(OpenGLFunctions::GetEntryPointName(OpenGLFunctions::EntryPointCount - 1), "glActiveTexture");
}

TEST_F(OpenGLFunctionsTest, LookupWaitsForAContextAndResolvesOnce)
{
    ScriptedDriver driver("2.1", "GL_ARB_vertex_buffer_object GL_NVX_gpu_memory_info");
    driver.context = false;
    OpenGLFunctions* gl = GetOpenGLFunctions();
    // Use is not called here, because the context has to be off at the first attempt to resolve.
    gl->SetDriver(&driver);
    gl->ResolveFunctions();
    EXPECT_FALSE(gl->IsResolved());
    EXPECT_EQ(driver.lookups, 0);

    driver.context = true;
    // No explicit resolve this time: fetching the object is enough to do the lookup once a context
    // is current.
    EXPECT_EQ(GetOpenGLFunctions(), gl);
    EXPECT_TRUE(gl->IsResolved());
    EXPECT_TRUE(gl->HasVertexBuffers());
    EXPECT_TRUE(gl->HasGPUMemoryInfo());
    // The count is taken after the first lookup. A further fetch must leave it alone, whereas a
    // reload repeats every request and so doubles it.
    const int lookups = driver.lookups;
    GetOpenGLFunctions();
    EXPECT_EQ(driver.lookups, lookups);
    gl->ReloadFunctions();
    EXPECT_EQ(driver.lookups, 2 * lookups);
}

TEST_F(OpenGLFunctionsTest, DriverStringsFallBackToUnknown)
{
    // Null for every string, as a driver may answer without a usable context; the getters must
    // turn this into text and a version of 1.0.
    ScriptedDriver driver(nullptr, nullptr);
    OpenGLFunctions* gl = Use(driver);
    EXPECT_EQ(gl->GetRenderer(), "Unknown");
    EXPECT_EQ(gl->GetVendor(), "Unknown");
    int major = 0, minor = 0;
    gl->GetVersion(&major, &minor);
    EXPECT_EQ(major, 1);
    EXPECT_EQ(minor, 0);
}

TEST_F(OpenGLFunctionsTest, SingleBufferNamesAreRecycledFirstInFirstOut)
{
    ScriptedDriver driver("2.1", "GL_ARB_vertex_buffer_object");
    OpenGLFunctions* gl = Use(driver);

    unsigned fresh[3] = {};
    // Three names in one request bypass the pool and come from the driver: 100, 101 and 102.
    gl->GenBuffers(3, fresh);
    EXPECT_EQ(calls.genCalls, 1);
    for (unsigned name : fresh) {
        unsigned n = name;
        gl->DeleteBuffers(1, &n);
    }
    // Pooled, not deleted; but each one's storage went back to the driver.
    EXPECT_TRUE(calls.deleted.empty());
    // One entry for each deleted name, with size 0 and no data, which releases the memory while
    // the name stays reserved.
    ASSERT_EQ(calls.storage.size(), 3u);
    for (const auto& s : calls.storage) {
        EXPECT_EQ(s.first, 0);
        EXPECT_EQ(s.second, nullptr);
    }
    // Two binds for each deletion: the name itself, so that its storage can be emptied, then 0, so
    // that no pooled buffer stays bound.
    ASSERT_EQ(calls.binds.size(), 6u);
    EXPECT_EQ(calls.binds[0].second, fresh[0]);
    EXPECT_EQ(calls.binds[1].second, 0u);

    // Deleting a name twice or name 0 must not pool it again.
    unsigned again = fresh[0];
    // 100 is already waiting in the pool. A second entry would later give the same buffer to two
    // owners, so the count has to stay at 3.
    gl->DeleteBuffers(1, &again);
    unsigned zero = 0;
    gl->DeleteBuffers(1, &zero);
    EXPECT_EQ(gl->GetFreeBufferNameCount(), 3u);

    // Four at once always asks the driver, even with names in the pool.
    unsigned four[4] = {};
    // The names 103 to 106 arrive in a second driver call, and the three pooled names are left
    // where they are.
    gl->GenBuffers(4, four);
    EXPECT_EQ(calls.genCalls, 2);
    EXPECT_EQ(gl->GetFreeBufferNameCount(), 3u);

    // The names come back in the order in which they were deleted, 100 first, without another
    // driver call.
    for (unsigned expected : fresh) {
        unsigned name = 0;
        gl->GenBuffers(1, &name);
        EXPECT_EQ(name, expected);
    }
    EXPECT_EQ(calls.genCalls, 2);

    unsigned next = 0;
    // The pool is empty now, so a single name comes from the driver again, in the third call.
    gl->GenBuffers(1, &next);
    EXPECT_EQ(calls.genCalls, 3);
    EXPECT_NE(next, 0u);

    // Several names at once go back to the driver.
    gl->DeleteBuffers(4, four);
    // Only a deletion of exactly one name feeds the pool; these four reach the driver's delete
    // function at once.
    EXPECT_EQ(calls.deleted.size(), 4u);
}

TEST_F(OpenGLFunctionsTest, WrappersDoNothingWithoutTheirEntryPoint)
{
    ScriptedDriver driver("1.1", "");
    OpenGLFunctions* gl = Use(driver);
    unsigned name = 7;
    // Without the buffer functions the name cannot be emptied, so it must not enter the pool
    // either.
    gl->DeleteBuffers(1, &name);
    EXPECT_EQ(gl->GetFreeBufferNameCount(), 0u);
    unsigned out = 0;
    gl->GenBuffers(1, &out);
    // The output keeps the 0 it was given, so a caller can tell that no buffer was made.
    EXPECT_EQ(out, 0u);
    gl->BindBuffer(0x8892, 1);
    gl->BufferData(0x8892, 16, nullptr, 0x88E4);
    // Each wrapper has to check its pointer first; a call through a null entry point would crash
    // the test here.
    gl->TexImage3D(0, 0, 0, 1, 1, 1, 0, 0, 0, nullptr);
    EXPECT_EQ(calls.genCalls, 0);
    EXPECT_TRUE(calls.binds.empty());
}

TEST_F(OpenGLFunctionsTest, TurningDrawingOffBeforeAnyViewPaintedOnlyStoresTheFlag)
{
    OpenGLFunctions* gl = GetOpenGLFunctions();
    // The test is about the state before a view has registered its widget, so it stops if one is
    // already there.
    ASSERT_EQ(gl->GetContextWidget(), nullptr);
    gl->SetOpenGLUpdatesEnabled(false);
    EXPECT_FALSE(gl->IsOpenGLUpdatesEnabled());
    // Switched on again because the flag lives in the shared object and would stay off for later
    // tests.
    gl->SetOpenGLUpdatesEnabled(true);
    EXPECT_TRUE(gl->IsOpenGLUpdatesEnabled());
}

// ---------------------------------------------------------------- with Mesa's context

namespace {

class ContextTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        widget.reset(new QGLWidget());
        widget->resize(64, 64);
        widget->makeCurrent();
        // Addresses found earlier belong to another context or to a scripted driver, so they are
        // looked up again once this one is current.
        GetOpenGLFunctions()->ReloadFunctions();
    }
    void TearDown() override
    {
        // The colour test leaves factors below 1 in the shared object; without this, later drawing
        // would be tinted.
        GetOpenGLFunctions()->SetStereoColorFactors(1.0f, 1.0f, 1.0f);
        widget.reset();
    }
    std::unique_ptr<QGLWidget> widget;
};

// Anchoring the key at the start of a line keeps it from matching inside a longer label. An absent
// key gives an empty string, which then fails the comparison with the driver's text.
QString GlxInfoValue(const QString& output, const QString& key)
{
    const QRegularExpression line("^" + QRegularExpression::escape(key) + ":\\s*(.*)$",
                                  QRegularExpression::MultilineOption);
    return line.match(output).captured(1).trimmed();
}

} // namespace

TEST_F(ContextTest, VersionAndRendererAgreeWithGlxinfo)
{
    QProcess glxinfo;
    glxinfo.start("glxinfo", {"-B"});
    if (!glxinfo.waitForFinished(20000) || glxinfo.exitCode() != 0) {
        SKIP_OR_FAIL("glxinfo is not available");
    }
    const QString output = QString::fromLocal8Bit(glxinfo.readAllStandardOutput());

    OpenGLFunctions* gl = GetOpenGLFunctions();
    EXPECT_EQ(QString::fromStdString(gl->GetRenderer()), GlxInfoValue(output, "OpenGL renderer string"));
    EXPECT_EQ(QString::fromStdString(gl->GetVendor()), GlxInfoValue(output, "OpenGL vendor string"));

    // The widget's context is the compatibility one that glxinfo names "OpenGL version string".
    const QString version = GlxInfoValue(output, "OpenGL version string");
    // Takes only the two leading numbers, so "4.5 (Compatibility Profile) Mesa 22.3.6" gives 4 and
    // 5.
    const QRegularExpressionMatch numbers = QRegularExpression("^(\\d+)\\.(\\d+)").match(version);
    ASSERT_TRUE(numbers.hasMatch()) << version.toStdString();
    int major = 0, minor = 0;
    gl->GetVersion(&major, &minor);
    EXPECT_EQ(major, numbers.captured(1).toInt());
    EXPECT_EQ(minor, numbers.captured(2).toInt());

    // Mesa's compatibility context has vertex buffers, 3D textures and multitexturing.
    EXPECT_TRUE(gl->HasVertexBuffers());
    EXPECT_TRUE(gl->Has3DTextures());
    EXPECT_TRUE(gl->HasMultitexture());
}

TEST_F(ContextTest, RecycledBufferKeepsItsNameButLosesItsStorage)
{
    OpenGLFunctions* gl = GetOpenGLFunctions();
    ASSERT_TRUE(gl->HasVertexBuffers());
    unsigned name = 0;
    gl->GenBuffers(1, &name);
    ASSERT_NE(name, 0u);
    // 1 << 20 is 1048576 bytes, a size that cannot be mistaken for an emptied buffer.
    std::vector<char> bytes(1 << 20, 1);
    gl->BindBuffer(0x8892, name);
    gl->BufferData(0x8892, static_cast<long long>(bytes.size()), bytes.data(), 0x88E4);
    GLint size = 0;
    // Asks through Qt's functions instead of the object under test, so the size is the driver's
    // own answer.
    QOpenGLContext::currentContext()->functions()->glGetBufferParameteriv(0x8892, 0x8764 /* GL_BUFFER_SIZE */,
                                                                          &size);
    EXPECT_EQ(size, 1 << 20);
    gl->BindBuffer(0x8892, 0);

    gl->DeleteBuffers(1, &name);
    // Binding the pooled name by hand is only a probe: the driver still knows the name, and its
    // size of 0 shows that the storage was released.
    gl->BindBuffer(0x8892, name);
    QOpenGLContext::currentContext()->functions()->glGetBufferParameteriv(0x8892, 0x8764, &size);
    EXPECT_EQ(size, 0);
    gl->BindBuffer(0x8892, 0);

    unsigned again = 0;
    gl->GenBuffers(1, &again);
    // The pool hands out the oldest name first, so this also shows that no name from an earlier
    // test was waiting ahead of it.
    EXPECT_EQ(again, name);
    EXPECT_EQ(gl->CheckError("test"), 0);
}

// Buffer names belong to a share group of contexts. Names pooled in one group and handed out
// in another named buffers that the driver gave out there too: two meshes in one buffer.
TEST_F(ContextTest, NamesPooledInOneShareGroupAreNotHandedOutInAnother)
{
    OpenGLFunctions* gl = GetOpenGLFunctions();
    ASSERT_TRUE(gl->HasVertexBuffers());
    unsigned first[3] = {0, 0, 0};
    // All three are requested before the first is deleted. Deleting each one at once would return
    // the same recycled name three times and leave only one in the pool.
    for (unsigned& name : first)
        gl->GenBuffers(1, &name);
    for (unsigned& name : first)
        gl->DeleteBuffers(1, &name);
    EXPECT_GE(gl->GetFreeBufferNameCount(), 3u);

    // A view of its own, not sharing with the first.
    QGLWidget other;
    other.resize(64, 64);
    other.makeCurrent();
    // If the two contexts shared their objects, reusing names between them would be correct and
    // the test would prove nothing.
    ASSERT_NE(QOpenGLContext::currentContext()->shareGroup(),
              widget->context()->contextHandle()->shareGroup());
    // Six requests are twice the number pooled. If the three old names were handed out first, the
    // driver's own names for this group could then repeat them.
    std::vector<unsigned> names(6, 0);
    for (unsigned& name : names)
        gl->GenBuffers(1, &name);
    std::vector<unsigned> sorted = names;
    // adjacent_find compares neighbours only, so equal names have to be sorted next to each other
    // first.
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "a name handed out twice";
    EXPECT_EQ(std::count(names.begin(), names.end(), 0u), 0);
    // Pooled again in this group, and handed out again in it.
    gl->DeleteBuffers(1, &names[0]);
    unsigned again = 0;
    gl->GenBuffers(1, &again);
    EXPECT_EQ(again, names[0]);
    EXPECT_EQ(gl->CheckError("test"), 0);
    // The second widget is destroyed when the test body ends, so the first context is made current
    // again before the teardown.
    widget->makeCurrent();
}

TEST_F(ContextTest, ColoursGoThroughTheStereoFactors)
{
    OpenGLFunctions* gl = GetOpenGLFunctions();
    gl->SetStereoColorFactors(0.8f, 0.6f, 0.6f);
    // White shows the factors themselves: 0.8, 0.6 and 0.6, with alpha left at 0.5.
    gl->SetOpenGLColor(1.0f, 1.0f, 1.0f, 0.5f);
    GLfloat colour[4] = {};
    glGetFloatv(GL_CURRENT_COLOR, colour);
    EXPECT_FLOAT_EQ(colour[0], 0.8f);
    EXPECT_FLOAT_EQ(colour[1], 0.6f);
    EXPECT_FLOAT_EQ(colour[2], 0.6f);
    EXPECT_FLOAT_EQ(colour[3], 0.5f);
    EXPECT_FLOAT_EQ(gl->GetStereoRedFactor(), 0.8f);

    // The record form: alpha is never scaled either.
    gl->SetOpenGLColor(Mivo::Geometry::ColorRGBA(0.5f, 1.0f, 0.0f, 0.25f));
    // The current colour is context state and can be read back without drawing. Here red is 0.5 *
    // 0.8 = 0.4, green 1.0 * 0.6 = 0.6, and blue stays 0.
    glGetFloatv(GL_CURRENT_COLOR, colour);
    EXPECT_FLOAT_EQ(colour[0], 0.4f);
    EXPECT_FLOAT_EQ(colour[1], 0.6f);
    EXPECT_FLOAT_EQ(colour[2], 0.0f);
    EXPECT_FLOAT_EQ(colour[3], 0.25f);
}

TEST_F(ContextTest, TextureNamesComeFromTheDriver)
{
    OpenGLFunctions* gl = GetOpenGLFunctions();
    unsigned names[3] = {};
    gl->GenTextures(3, names);
    // Three entries in the set mean three different names, and 0 must not be among them, as it
    // stands for the default texture.
    std::set<unsigned> distinct(names, names + 3);
    EXPECT_EQ(distinct.size(), 3u);
    EXPECT_EQ(distinct.count(0u), 0u);
    for (unsigned n : names)
        EXPECT_LT(n, 5000u);
    gl->DeleteTextures(3, names);
}
