// A saved study whose X-ray picture carries a traced lateral analysis with two outlines and
// a help line, opened with File > Open study in the real main window: with the scene's
// cephalometry switch on (as the cephalometry panel sets it) the one-view layout, turned to
// the side, shows the landmarks, lines, outlines and the help line over the picture.
#include "cephalometry/cephalometry.h"
#include "cephalometry/cephalometryitems.h"
#include "cephalometry/cephalometrypoint.h"
#include "components/views/glwidget.h"
#include "filedialogdriver.h"
#include "geometry/geometry.h"
#include "geometry/scenepanels.h"
#include "history/historymanager.h"
#include "images/internalimage.h"
#include "mainwindow/mainwindow.h"
#include "math/geometryobjectpoint.h"
#include "studies/study.h"
#include "support/testutil.h"
#include "testenvironment.h"
#include "viewframes.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>

#include <gtest/gtest.h>

#include <memory>

using namespace MainWindowTest;

namespace {

QString CephData(const char* name)
{
    return TestUtil::DataPath(QStringLiteral("ceph/") + QLatin1String(name));
}

// Where a pixel of the picture lies in the tracing's plane x = 0, as a click on the picture
// finds it: a quarter of a millimetre per pixel, centred on the origin, its left column at
// the smaller y (seen from the side the view turns to, the picture reads as the film does).
Mivo::Math::Point OnPicture(double px, double py, double width, double height)
{
    return Mivo::Math::Point(0.0f, float(width / 8.0 - width / 4.0 + px / 4.0), float(height / 8.0 - py / 4.0));
}

Mivo::Math::GeometryObjectPoint Picked(const Mivo::Math::Point& p)
{
    Mivo::Math::GeometryObjectPoint picked;
    picked.point = p;
    picked.typeCode = -1;
    return picked;
}

Mivo::Studies::Study* MakeStudy()
{
    const QJsonObject positions =
        QJsonDocument::fromJson(TestUtil::ReadAll(CephData("cephalogram.json"))).object();
    const double width = positions.value(QStringLiteral("width")).toDouble();
    const double height = positions.value(QStringLiteral("height")).toDouble();
    const QJsonObject pixels = positions.value(QStringLiteral("landmarks")).toObject();

    auto* study = new Mivo::Studies::Study(true);
    Mivo::Geometry::Geometry* scene = study->GetGeometry(0);
    auto* picture = new Mivo::Images::InternalImage(1);
    picture->number = 1;
    EXPECT_TRUE(picture->LoadFromFile(QImage(CephData("cephalogram.png")), L"Cephalogram", L"Synthetic"));
    picture->calibrated = true;
    scene->internalImages.push_back(picture);
    scene->GetParameters().xRayIndex = 0;
    // Large landmarks and labels, so that they read at the view's scale.
    scene->GetParameters().pictureDisplayValues[3] = 400;
    scene->GetParameters().pictureDisplayValues[4] = 150;
    auto* tracing = new Mivo::Cephalometry::Cephalometry(scene);
    EXPECT_TRUE(tracing->LoadDefinition(CephData("lateral.xml").toStdWString()));
    picture->SetCephalometry(tracing);
    tracing->SelectPoint(-1, nullptr, false);
    tracing->NextStep(nullptr, false);
    while (tracing->GetCurrentPointIndex() >= 0 &&
           tracing->GetCurrentPointIndex() < int(tracing->landmarks.size())) {
        const int index = tracing->GetCurrentPointIndex();
        const QJsonArray at = pixels.value(QString::number(tracing->landmarks[size_t(index)]->id)).toArray();
        tracing->SetPointPosition(index, OnPicture(at.at(0).toDouble(), at.at(1).toDouble(), width, height),
                                  nullptr, false);
        tracing->NextStep(nullptr, false);
    }
    EXPECT_TRUE(tracing->IsComplete());
    // Two outlines along the soft-tissue profile in front of the face, the second turned.
    for (const auto& p : {std::make_pair(1700, 700), std::make_pair(1760, 900), std::make_pair(1740, 1100),
                          std::make_pair(1800, 1250)})
        tracing->AddContourPoint(Picked(OnPicture(p.first, p.second, width, height)), false);
    tracing->AddContourPoint(Picked(OnPicture(1720, 1500, width, height)), true);
    tracing->AddContourPoint(Picked(OnPicture(1700, 1700, width, height)), false);
    tracing->AddContourPoint(Picked(OnPicture(1600, 1850, width, height)), false);
    tracing->MoveCurrentContourCentre(Mivo::Math::Vector(0, 0, 0), false);
    // A help line below the chin.
    tracing->AddHelpLinePoint(Picked(OnPicture(1000, 2050, width, height)));
    tracing->AddHelpLinePoint(Picked(OnPicture(1700, 1950, width, height)));
    Mivo::History::HistoryManager::Instance().Clear();
    return study;
}

Mivo::Components::GLWidget* ShownView(MainWindow& window)
{
    for (Mivo::Components::GLWidget* view : window.findChildren<Mivo::Components::GLWidget*>())
        if (view->isVisible())
            return view;
    return nullptr;
}

// Pixels of a colour family: the landmark green, the outline red, the help line blue.
int Count(const QImage& image, bool (*match)(const QColor&))
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (match(image.pixelColor(x, y)))
                ++count;
    return count;
}

} // namespace

TEST(TracingWindow, OpenedStudyShowsTheTracingOverTheXRay)
{
    TestEnv::InitResources();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("traced.qel"));
    {
        std::unique_ptr<Mivo::Studies::Study> made(MakeStudy());
        made->SetSaveFile(path.toStdWString(), nullptr, false);
        ASSERT_TRUE(made->Save());
    }
    Mivo::History::HistoryManager::Instance().Clear();

    MainWindow window;
    window.resize(1280, 900);
    window.show();
    // A view grabbed before its window is on the screen gives back whatever the server's
    // memory held, a frame of an earlier test among it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestUtil::kWindowWaitMs));
    QAction* open = window.GetFileAction("openStudyAction");
    ASSERT_NE(open, nullptr);
    open->trigger();
    ASSERT_TRUE(Choose(window, path));
    ASSERT_NE(window.GetStudy(), nullptr);
    Mivo::Geometry::Geometry* scene = window.GetStudy()->GetActiveGeometry();
    ASSERT_NE(scene, nullptr);
    Mivo::Cephalometry::Cephalometry* tracing = Mivo::Cephalometry::ItemsOf(scene).GetCephalometry();
    ASSERT_NE(tracing, nullptr);
    ASSERT_EQ(tracing->contours.size(), 2u);
    ASSERT_EQ(tracing->helpLines.size(), 1u);

    Mivo::Components::GLWidget* view = ShownView(window);
    ASSERT_NE(view, nullptr);
    const QImage before = Frame(view);
    // What the cephalometry panel does when it is shown: the tracing switch on, the view
    // turned to the side.
    scene->Panels().ShowCephalometryTab(true, true, nullptr);
    QAction* side = window.GetAction(QStringLiteral("LeftViewAction"));
    ASSERT_NE(side, nullptr);
    side->trigger();
    QApplication::processEvents();
    // The whole picture in sight and its lower part raised a little, as the user zooms and
    // pans the view.
    const float out = -10.0f;
    view->ZoomBy(&out);
    const Mivo::Math::Point up(0.0f, 60.0f, 0.0f);
    view->PanBy(&up);
    const QImage shown = Frame(view);

    const auto green = [](const QColor& c) { return c.green() > 150 && c.red() < 90 && c.blue() < 90; };
    const auto red = [](const QColor& c) { return c.red() > 150 && c.green() < 70 && c.blue() < 70; };
    const auto blue = [](const QColor& c) { return c.blue() > 150 && c.red() < 70 && c.green() < 90; };
    EXPECT_GT(Count(shown, green), 100) << "landmarks and the current outline's points";
    EXPECT_GT(Count(shown, red), 50) << "the outlines";
    EXPECT_GT(Count(shown, blue), 50) << "the analysis lines";
    EXPECT_LT(Count(before, green), Count(shown, green));
    // The picture itself faces the view under its tracing (its dark film, not seen edge-on).
    const auto film = [](const QColor& c) {
        return c.red() >= 8 && c.red() <= 24 && std::abs(c.red() - c.green()) < 4 &&
               std::abs(c.green() - c.blue()) < 4;
    };
    EXPECT_GT(Count(shown, film), 100000) << "the X-ray under the tracing";

    const QString shots = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
    if (!shots.isEmpty()) {
        QDir().mkpath(shots);
        shown.save(QDir(shots).filePath(QStringLiteral("tracing_window_view.png")));
        window.grab().save(QDir(shots).filePath(QStringLiteral("tracing_window.png")));
    }
}
