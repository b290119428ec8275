// A tracing placed the way a user places it: the scene draws its X-ray picture in a real
// OpenGL context, seen from the side the view's "Left view" shows (scene +x, z up), each
// landmark is found where the drawn picture shows it and clicked there through the scene's
// pick on the picture. The values are those of an independent computation on the
// picture's own pixel positions in the clinical sense (profile facing right, x forwards
// and y up: tests/cephalometry/ceph_check.py), and the signed values are checked by hand
// too: ANB = SNA - SNB, the lower incisor in front of the A-Pog line, and the horizontal
// turned -7 degrees about sella lying below S-N.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include <GL/gl.h>

#include <cmath>
#include <map>
#include <memory>

#include "applicationsettings/applicationsettings.h"
#include "cephalometry/cephalometry.h"
#include "cephalometry/cephalometryfunction.h"
#include "cephalometry/cephalometrypoint.h"
#include "geometry/geometry.h"
#include "geometry/scenedrawing.h"
#include "geometry/scenepanels.h"
#include "geometry/scenepicking.h"
#include "history/historymanager.h"
#include "images/internalimage.h"
#include "math/geometryobjectpoint.h"
#include "math/matrix.h"
#include "studies/study.h"
#include "support/testutil.h"

namespace {

using Mivo::Cephalometry::Cephalometry;
using Mivo::Math::Point;

QString ClickPathData(const char* name)
{
    return TestUtil::DataPath(QStringLiteral("ceph/") + QLatin1String(name));
}

// The synthetic cephalogram's landmark pixels by landmark sign (the lateral analysis names
// its hand landmarks in the order of cephalogram.json). Gonion, a hand landmark of the
// harmony analysis, is the crossing of the ramus and mandibular tangents.
std::map<QString, QPointF> ClickPathPixels(int* width, int* height)
{
    const QJsonObject positions =
        QJsonDocument::fromJson(TestUtil::ReadAll(ClickPathData("cephalogram.json"))).object();
    *width = positions.value(QStringLiteral("width")).toInt();
    *height = positions.value(QStringLiteral("height")).toInt();
    const QJsonObject landmarks = positions.value(QStringLiteral("landmarks")).toObject();
    Cephalometry lateral(nullptr);
    lateral.LoadDefinition(ClickPathData("lateral.xml").toStdWString());
    std::map<QString, QPointF> out;
    for (const auto* landmark : lateral.landmarks) {
        const QJsonArray at = landmarks.value(QString::number(landmark->id)).toArray();
        if (at.size() == 2)
            out[QString::fromStdWString(landmark->sign)] = QPointF(at.at(0).toDouble(), at.at(1).toDouble());
    }
    const auto cross = [](QPointF a1, QPointF a2, QPointF b1, QPointF b2) {
        const double d = (a1.x() - a2.x()) * (b1.y() - b2.y()) - (a1.y() - a2.y()) * (b1.x() - b2.x());
        const double e1 = a1.x() * a2.y() - a1.y() * a2.x();
        const double e2 = b1.x() * b2.y() - b1.y() * b2.x();
        return QPointF((e1 * (b1.x() - b2.x()) - (a1.x() - a2.x()) * e2) / d,
                       (e1 * (b1.y() - b2.y()) - (a1.y() - a2.y()) * e2) / d);
    };
    out[QStringLiteral("Go")] = cross(out["Ar"], out["R"], out["MB"], out["Me"]);
    return out;
}

// A dark film with one round mark per landmark to place, landmark i in the colour
// (40 + 8 i, 200, 60): found again on screen by its colour.
QImage ClickPathFilm(const Cephalometry& t, const std::map<QString, QPointF>& pixels, int width, int height)
{
    QImage film(width, height, QImage::Format_RGB32);
    film.fill(QColor(12, 12, 12));
    QPainter painter(&film);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    for (size_t i = 0; i < t.landmarks.size(); ++i) {
        const auto found = pixels.find(QString::fromStdWString(t.landmarks[i]->sign));
        if (t.landmarks[i]->function != 0 || found == pixels.end())
            continue;
        painter.setBrush(QColor(40 + 8 * int(i), 200, 60));
        painter.drawEllipse(found->second, 14.0, 14.0);
    }
    return film;
}

bool RunClickPathChecker(const QString& definition, const QString& positions, QJsonObject* out, QString* error)
{
    QProcess process;
    process.start(QStringLiteral("/usr/bin/python3"),
                  {TestUtil::DataPath(QStringLiteral("../cephalometry/ceph_check.py")), definition, positions});
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        *error = QString::fromUtf8(process.readAllStandardError());
        return false;
    }
    *out = QJsonDocument::fromJson(process.readAllStandardOutput()).object();
    return !out->isEmpty();
}

class CephalometryClickPath : public ::testing::TestWithParam<const char*>
{
protected:
    static constexpr int kViewWidth = 1200;
    static constexpr int kViewHeight = 1050;

    void SetUp() override
    {
        Mivo::History::HistoryManager::Instance().Clear();
        Mivo::ApplicationSettings::ApplicationSettings::Instance().showNameCephalometryPoint = false;
        surface.reset(new QOffscreenSurface());
        surface->create();
        context.reset(new QOpenGLContext());
        if (!context->create() || !context->makeCurrent(surface.get())) {
            SKIP_OR_FAIL("no OpenGL context (run under xvfb-run)");
        }
        target.reset(new QOpenGLFramebufferObject(kViewWidth, kViewHeight, QOpenGLFramebufferObject::Depth));
        target->bind();
    }
    void TearDown() override
    {
        target.reset();
        if (context)
            context->doneCurrent();
        context.reset();
        surface.reset();
        Mivo::History::HistoryManager::Instance().Clear();
    }

    // The side view as the views turn to it (about x by -90, then about z by -90: scene y to
    // the right, z up, seen from +x), in an orthographic box of 3 pixels per millimetre
    // that holds the whole film whichever way it lies.
    static Mivo::Math::Matrix SideView()
    {
        const double l = -200, r = 200, b = -240, t = 110, n = -1000, f = 1000;
        Mivo::Math::Matrix m;
        for (double& v : m.m)
            v = 0.0;
        m.m[0] = 2.0 / (r - l);
        m.m[5] = 2.0 / (t - b);
        m.m[10] = -2.0 / (f - n);
        m.m[12] = -(r + l) / (r - l);
        m.m[13] = -(t + b) / (t - b);
        m.m[14] = -(f + n) / (f - n);
        m.m[15] = 1.0;
        m.RotateX(-90.0f);
        m.RotateZ(-90.0f);
        return m;
    }

    std::unique_ptr<QOffscreenSurface> surface;
    std::unique_ptr<QOpenGLContext> context;
    std::unique_ptr<QOpenGLFramebufferObject> target;
};

} // namespace

TEST_P(CephalometryClickPath, LandmarksClickedOnTheShownPictureGiveTheClinicalValues)
{
    int width = 0, height = 0;
    const std::map<QString, QPointF> pixels = ClickPathPixels(&width, &height);
    ASSERT_GT(width, 0);
    const QString definition = ClickPathData(GetParam());

    Mivo::Studies::Study study(true);
    Mivo::Geometry::Geometry* scene = study.GetGeometry(0);
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->GetParameters().sceneMatrix, Mivo::Math::Matrix()) << "the view below has no scene turn";
    auto* tracing = new Cephalometry(scene);
    ASSERT_TRUE(tracing->LoadDefinition(definition.toStdWString()));
    auto* picture = new Mivo::Images::InternalImage(-1);
    ASSERT_TRUE(picture->LoadFromFile(ClickPathFilm(*tracing, pixels, width, height), L"Film", L""));
    scene->internalImages.push_back(picture);
    scene->GetParameters().xRayIndex = 0;
    picture->SetCephalometry(tracing);
    scene->Panels().ShowCephalometryTab(true, false, nullptr);
    tracing->SelectPoint(-1, nullptr, false);
    tracing->NextStep(nullptr, false);

    // The scene draws its picture as the view's paint does.
    const Mivo::Math::Matrix view = SideView();
    glViewport(0, 0, kViewWidth, kViewHeight);
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixd(view.m);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    scene->Drawing().OGLRenderScenePictures();
    scene->Drawing().OGLRenderCephalometry(&study, false, false);
    glFinish();
    const QImage shown = target->toImage();

    // Each mark's centre on screen, from the pixels of its colour. The picture is drawn
    // somewhat see-through over black: the colour comes back scaled, which the green
    // channel (200 in every mark) measures.
    std::map<int, QPointF> onScreen;
    std::map<int, double> weight;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QColor c = shown.pixelColor(x, y);
            if (c.green() < 120)
                continue;
            const double scale = c.green() / 200.0;
            if (std::fabs(c.blue() / scale - 60.0) > 4.0)
                continue;
            const double red = c.red() / scale;
            const int i = int(std::lround((red - 40.0) / 8.0));
            if (i < 0 || std::fabs(red - (40.0 + 8.0 * i)) > 2.5)
                continue;
            onScreen[i] += QPointF(x + 0.5, y + 0.5);
            weight[i] += 1.0;
        }

    // Clicked in the order of the walk.
    int clicks = 0;
    while (tracing->GetCurrentPointIndex() >= 0 &&
           tracing->GetCurrentPointIndex() < int(tracing->landmarks.size()) && clicks < 100) {
        const int index = tracing->GetCurrentPointIndex();
        ASSERT_GT(weight[index], 100.0) << "landmark " << index << " is shown";
        const QPointF at = onScreen[index] / weight[index];
        const float dx = float(2.0 * at.x() / kViewWidth - 1.0);
        const float dy = float(1.0 - 2.0 * at.y() / kViewHeight);
        Mivo::Math::GeometryObjectPoint hit;
        ASSERT_TRUE(scene->Picking().PickXRayPoint(dx, dy, view, &hit, false, false)) << index;
        ASSERT_NE(tracing->GetCurrentPointIndex(), index) << "the click placed landmark " << index;
        ++clicks;
    }
    ASSERT_TRUE(tracing->IsComplete());

    // The reference: the picture's pixel positions as the film has them, a quarter of a
    // millimetre each (the uncalibrated picture's scale).
    QJsonObject placed;
    for (const auto* landmark : tracing->landmarks) {
        const auto found = pixels.find(QString::fromStdWString(landmark->sign));
        if (landmark->function == 0 && found != pixels.end())
            placed.insert(QString::number(landmark->id), QJsonArray{found->second.x(), found->second.y()});
    }
    QTemporaryDir dir;
    const QString positions = dir.filePath(QStringLiteral("positions.json"));
    ASSERT_TRUE(TestUtil::WriteAll(
        positions, QJsonDocument(QJsonObject{{"mm_per_pixel", 0.25}, {"landmarks", placed}}).toJson()));
    QJsonObject expected;
    QString error;
    if (!RunClickPathChecker(definition, positions, &expected, &error)) {
        SKIP_OR_FAIL(("the numpy check did not run: " + error).toStdString());
    }
    const QJsonObject values = expected.value(QStringLiteral("functions")).toObject();
    std::map<QString, float> bySign;
    int signedCompared = 0;
    for (size_t i = 0; i < tracing->functions.size(); ++i) {
        const auto* f = tracing->functions[i];
        float computed = 0.0f;
        ASSERT_TRUE(tracing->TryComputeFunctionByIndex(int(i), &computed)) << f->id;
        bySign[QString::fromStdWString(f->sign)] = computed;
        const QJsonValue value = values.value(QString::number(f->id));
        ASSERT_FALSE(value.isNull()) << f->id;
        // A click lands within a few hundredths of a millimetre of the mark's centre.
        EXPECT_NEAR(computed, value.toDouble(), 0.15) << QString::fromStdWString(f->sign).toStdString();
        if (f->task == 9 || f->task == 10 || f->task == 11 || (f->task == 5 && std::fabs(value.toDouble()) > 0.5))
            ++signedCompared;
    }

    if (QString::fromLatin1(GetParam()) == QLatin1String("lateral.xml")) {
        EXPECT_GE(signedCompared, 7);
        // By hand, in the clinical sense: ANB is SNA - SNB, positive for this profile.
        EXPECT_NEAR(bySign["ANB"], bySign["SNA"] - bySign["SNB"], 0.05);
        EXPECT_GT(bySign["ANB"], 1.0f);
        // The lower incisor tip lies in front of the A-Pog line.
        EXPECT_GT(bySign["L1-APog"], 1.0f);
        // The profile faces right on screen: nasion to the right of sella.
        const Point s = tracing->GetPointPosition(0);
        const Point n = tracing->GetPointPosition(1);
        EXPECT_GT(n.y, s.y + 50.0f);
        // The constructed horizontal, nasion turned -7 degrees about sella, lies below S-N.
        for (const auto* landmark : tracing->landmarks)
            if (landmark->sign == L"N7") {
                const Point n7 = tracing->GetPointPosition(landmark->id);
                const float onSn = s.z + (n.z - s.z) * (n7.y - s.y) / (n.y - s.y);
                EXPECT_LT(n7.z, onSn - 5.0f);
                const double turned =
                    std::atan2(n7.z - s.z, n7.y - s.y) - std::atan2(n.z - s.z, n.y - s.y);
                EXPECT_NEAR(turned * 180.0 / 3.141592653589793, -7.0, 0.05);
            }
    }
}

INSTANTIATE_TEST_SUITE_P(ShippedAnalyses, CephalometryClickPath, ::testing::Values("lateral.xml", "hasund.xml"));
