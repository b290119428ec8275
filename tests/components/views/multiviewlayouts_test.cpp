// The four-view, six-view, occlusion and custom layouts: their views, focus, indexed
// operations, splitters, picking relay and composed screenshots.
#include "components/views/customviewwidget.h"
#include "components/views/fourviewwidget.h"
#include "components/views/occlusionviewwidget.h"
#include "components/views/sixviewwidget.h"

#include <QApplication>
#include <QImage>
#include <QInputDialog>
#include <QSplitter>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

#include <GL/gl.h>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "components/pictures/custompicturewidget.h"
#include "components/views/glwidget.h"
#include "components/widgets/scrolltextwidget.h"
#include "history/historymanager.h"
#include "history/historyset.h"
#include "images/internalimage.h"
#include "opengl/scenefixture.h"
#include "studies/regionnote.h"
#include "support/testutil.h"

using Mivo::Components::BaseViewWidget;
using Mivo::Components::CustomViewWidget;
using Mivo::Components::FourViewWidget;
using Mivo::Components::GLWidget;
using Mivo::Components::OcclusionViewWidget;
using Mivo::Components::SixViewWidget;
using Mivo::History::HistoryManager;
using Mivo::History::HistorySet;
using Mivo::Math::Point;

namespace {

// Exercises the multi-view layouts as real widgets sharing one study, which the fixture rebuilds
// for each test with a box in its scene. The tests drive a layout through its public calls or by
// emitting its views' signals, then read the result back from view state, splitter sizes, the
// scene's picked points or screenshot pixels. Screenshot tests need a shown window and a study
// before the views are prefilled and shot. The helpers turn an indexed operation into a list
// position, give a view a known colour, and count differing pixels.
class MultiViewLayoutsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The history is a process-wide singleton, so entries left by an earlier test are dropped
        // before this test's study exists.
        HistoryManager::Instance().Clear();
        study = SceneFixture::MakeStudy();
        // Edges of 60, 40 and 30 around the origin give the box a different outline along each
        // axis.
        SceneFixture::AddBox(study->GetActiveGeometry(), Point(-30, -20, -15), Point(30, 20, 15), 0,
                             Mivo::Geometry::ColorRGBA(0.9f, 0.1f, 0.1f, 1.0f))
            ->CalculateNormals();
    }
    // Runs before the fixture's members are destroyed, so the history is emptied while the study
    // is still alive.
    void TearDown() override { HistoryManager::Instance().Clear(); }

    // Layouts are locals of the test bodies and hold this pointer raw. They are destroyed when the
    // body ends, before the fixture releases the study.
    std::unique_ptr<Mivo::Studies::Study> study;
};

// Which view of the list an indexed jaw operation reached: the one whose upper jaw is off.
int ViewHiddenByIndex(BaseViewWidget& layout, const std::vector<GLWidget*>& views, int index)
{
    // Start with the upper jaw on in each listed view, so a flag left off by an earlier call
    // cannot be mistaken for this one's effect.
    for (GLWidget* view : views)
        view->GetViewState().showUpperJaw = true;
    HistorySet set;
    layout.SetViewJawsShown(false, true, index, &set);
    // Result: -1 when no view changed, the list position when exactly one did, -2 when several
    // did. With views 1 and 3 hidden, reached goes -1, 1, -2, and a further hit keeps it at -2.
    int reached = -1;
    for (size_t i = 0; i < views.size(); ++i)
        if (!views[i]->GetViewState().showUpperJaw)
            reached = reached == -1 ? static_cast<int>(i) : -2;
    return reached;
}

// Gives a view a frame of its own: the scene seen at its own zoom over a colour of its own.
void MultiViewLayoutsTestPrefill(GLWidget* view, float r, float g, float b)
{
    view->updateGL();
    // The scene goes to the front buffer first; the clear below then lands in the back buffer and
    // leaves the drawn frame alone.
    view->swapBuffers();
    view->makeCurrent();
    // glClear obeys the scissor box but not the viewport, so a scissor left enabled by the drawing
    // would leave part of the buffer uncleared.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, view->width(), view->height());
    glClearColor(r, g, b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Waits until the clear has been carried out, so the colour is in place before another view's
    // context becomes current.
    glFinish();
}

// The number of pixels of a that differ from b by more than tolerance in some channel.
int DifferingPixels(const QImage& a, const QImage& b, const QPoint& offset, int tolerance)
{
    // Walks the whole of b and reads a shifted by offset, so a must cover b's rectangle at that
    // place. Alpha is ignored. With tolerance 8, a channel difference of 8 still matches and 9
    // counts the pixel once, however many channels differ. An empty b gives 0.
    int differing = 0;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) {
            const QRgb p = a.pixel(x + offset.x(), y + offset.y());
            const QRgb q = b.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) > tolerance || std::abs(qGreen(p) - qGreen(q)) > tolerance ||
                std::abs(qBlue(p) - qBlue(q)) > tolerance)
                ++differing;
        }
    return differing;
}

// A six-view layout that can shoot one of its views alone by the same tiled path, giving the
// view's own frame without the marks that only the screen shows.
class ShotSixView : public SixViewWidget
{
public:
    QImage ShotOf(GLWidget* view)
    {
        // The list holds just this view at the origin and the output has the view's own size, so
        // no scaling or offset enters the comparison. The returned image is owned here and copied
        // out; a null result becomes a null QImage that the caller can test for.
        std::unique_ptr<QImage> shot(ComposeScreenShot(view->width(), view->height(), view->width(),
                                                       view->height(), {{view, 0, 0}}, nullptr, nullptr));
        return shot ? *shot : QImage();
    }
};

} // namespace

// Pins the fixed tables of the four layouts: which view starts focused, the default direction of
// each view, and which view an index reaches. No study is set, so these hold for freshly built
// layouts.
TEST_F(MultiViewLayoutsTest, FocusDirectionsAndIndexTables)
{
    FourViewWidget four;
    EXPECT_EQ(four.GetFocusedGLWidget(), four.GetBottomRightView());
    EXPECT_EQ(four.GetBottomRightView()->GetDefaultViewDirection(), 6);
    const std::vector<int> fourDirections = {2, 3, 0, 6};
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(four.Views()[i]->GetDefaultViewDirection(), fourDirections[i]) << i;
    EXPECT_TRUE(four.GetBottomRightView()->showTransformText);
    EXPECT_FALSE(four.GetTopLeftView()->showTransformText);

    SixViewWidget six;
    EXPECT_EQ(six.GetFocusedGLWidget(), six.GetFrontView());
    // Listed in the order of Views(), not by column: the first column holds the top view in its
    // second place, yet the expected directions follow the list.
    const std::vector<int> sixDirections = {3, 0, 2, 5, 1, 4};
    for (size_t i = 0; i < 6; ++i)
        EXPECT_EQ(six.Views()[i]->GetDefaultViewDirection(), sixDirections[i]) << i;
    EXPECT_EQ(six.GetOuterSplitter()->widget(0), six.GetFirstColumn());
    EXPECT_EQ(six.GetFirstColumn()->widget(1), six.GetTopView());
    EXPECT_EQ(six.GetThirdColumn()->widget(0), six.GetLeftView());

    OcclusionViewWidget occlusion;
    EXPECT_EQ(occlusion.GetFocusedGLWidget(), occlusion.GetFrontView());
    EXPECT_FLOAT_EQ(occlusion.GetTopView()->GetViewState().zoom, 1.2f);
    EXPECT_TRUE(occlusion.GetFrontView()->showViewIcons);
    EXPECT_FALSE(occlusion.GetTopView()->showOrientationMarks);
    EXPECT_FALSE(occlusion.IsVolumeShown(occlusion.GetFrontView()));
    EXPECT_FALSE(occlusion.CanShowVolume());

    CustomViewWidget custom;
    EXPECT_EQ(custom.GetFocusedGLWidget(), custom.GetCellView(1));
    // Indexed by cell number, which is not the position in Views(): position 3 of that list is
    // cell 5, so the two numberings cannot be swapped.
    const int cellDirections[6] = {3, 0, 2, 4, 1, 5};
    for (int cell = 0; cell < 6; ++cell) {
        EXPECT_EQ(custom.GetCellView(cell)->GetDefaultViewDirection(), cellDirections[cell]) << cell;
        EXPECT_EQ(custom.GetCellView(cell)->GetViewIndex(), cell);
        EXPECT_TRUE(custom.GetCellView(cell)->IsCustomCell());
        EXPECT_EQ(custom.GetCellStack(cell)->count(), 3);
    }

    struct IndexCase
    {
        BaseViewWidget* layout;
        std::vector<GLWidget*> views;
        int index;
        // Expected position in views, or -1 when the index lies outside the layout and must change
        // nothing.
        int reached;
    };
    // Six views take index 5 and ignore 6; the three occlusion views take 2 and ignore 3. Index -1
    // is out of range too and does not mean all views: that would come back as -2.
    const IndexCase cases[] = {
        {&four, four.Views(), 3, 3},
        {&four, four.Views(), 4, -1},
        {&four, four.Views(), -1, -1},
        {&six, six.Views(), 5, 5},
        {&six, six.Views(), 6, -1},
        {&occlusion, occlusion.Views(), 2, 2},
        {&occlusion, occlusion.Views(), 3, -1},
        {&custom, custom.Views(), 3, 3},
        {&custom, custom.Views(), 6, -1},
    };
    for (const IndexCase& c : cases)
        EXPECT_EQ(ViewHiddenByIndex(*c.layout, c.views, c.index), c.reached) << c.index;
    // Index 5 of the six views is the bottom view; index 3 of the custom layout is cell 5.
    EXPECT_EQ(six.Views()[5], six.GetBottomView());
    EXPECT_EQ(custom.Views()[3], custom.GetCellView(5));
}

// Splitter sizes mean little before the window has its real geometry, so each layout is shown and
// exposed before SetStudy is called.
TEST_F(MultiViewLayoutsTest, SetStudyArrangesTheSplitters)
{
    OcclusionViewWidget occlusion;
    occlusion.resize(1000, 800);
    occlusion.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&occlusion, TestUtil::kWindowWaitMs));
    // The 600 and 400 below are shares of 1000 pixels, so a window given another width by the
    // platform must stop the test here.
    ASSERT_EQ(occlusion.width(), 1000);
    occlusion.SetStudy(study.get());
    // The handle takes one pixel from the 1000.
    const QList<int> sizes = occlusion.GetOuterSplitter()->sizes();
    ASSERT_EQ(sizes.size(), 2);
    // The handle leaves 999 pixels for a 3:2 split, about 599.4 and 399.6, hence the tolerance of
    // one pixel.
    EXPECT_NEAR(sizes[0], 600, 1);
    EXPECT_NEAR(sizes[1], 400, 1);
    for (GLWidget* view : occlusion.Views())
        EXPECT_EQ(view->GetStudy(), study.get());

    // No study still arranges the splitters and hands the null study on.
    SixViewWidget six;
    six.resize(900, 600);
    six.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&six, TestUtil::kWindowWaitMs));
    six.SetStudy(nullptr);
    const QList<int> outer = six.GetOuterSplitter()->sizes();
    const QList<int> inner = six.GetInnerSplitter()->sizes();
    // A third of 900 goes to the first column; the inner splitter shares the rest equally between
    // the other two, again give or take a handle pixel.
    EXPECT_NEAR(outer[0], 300, 1);
    EXPECT_NEAR(inner[0], inner[1], 1);
    for (GLWidget* view : six.Views())
        EXPECT_EQ(view->GetStudy(), nullptr);
}

// Emits the views' signals directly, so no mouse or rendering is involved and only the layout's
// relay is tested. The scene's list of picked points grows from 0 to 1, 2 and 3 as picks are
// accepted.
TEST_F(MultiViewLayoutsTest, OcclusionHandsMeshPointsFromTheFrontViewOnlyAndVolumePointsFromEveryView)
{
    OcclusionViewWidget occlusion;
    occlusion.SetStudy(study.get());
    Mivo::Geometry::Geometry* scene = study->GetActiveGeometry();
    scene->GetParameters().toolMode = 2; // the orientation tool collects mesh points
    Mivo::Math::GeometryObjectPoint point;
    point.typeCode = 0;
    point.point = Point(1.0f, 2.0f, 3.0f);

    emit occlusion.GetTopView()->GeometryObjectPointPicked(occlusion.GetTopView(), point);
    emit occlusion.GetBottomView()->GeometryObjectPointPicked(occlusion.GetBottomView(), point);
    EXPECT_TRUE(scene->GetParameters().pickedPoints.empty());
    emit occlusion.GetFrontView()->GeometryObjectPointPicked(occlusion.GetFrontView(), point);
    EXPECT_EQ(scene->GetParameters().pickedPoints.size(), 1u);
    // A volume point reaches the scene from the bottom view as well.
    Mivo::Math::VolumePoint volumePoint;
    volumePoint.point = Point(40.0f, 2.0f, 3.0f);
    emit occlusion.GetBottomView()->VolumePointPicked(occlusion.GetBottomView(), volumePoint);
    EXPECT_EQ(scene->GetParameters().pickedPoints.size(), 2u);

    // In the six views every view hands its points on.
    SixViewWidget six;
    six.SetStudy(study.get());
    point.point = Point(20.0f, 2.0f, 3.0f);
    emit six.GetTopView()->GeometryObjectPointPicked(six.GetTopView(), point);
    // Both layouts show the same study, so this point joins the two already collected through the
    // occlusion layout.
    EXPECT_EQ(scene->GetParameters().pickedPoints.size(), 3u);
}

// Compares the composed shot cell by cell with each view shot alone. Each view has its own zoom
// and colour, so two swapped cells or a wrong offset show up as a large pixel difference.
TEST_F(MultiViewLayoutsTest, SixViewShotPlacesEachViewAtItsCell)
{
    ShotSixView six;
    six.resize(903, 602);
    six.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&six, TestUtil::kWindowWaitMs));
    six.SetStudy(study.get());
    QApplication::processEvents();
    const float colours[6][3] = {{0.8f, 0.1f, 0.1f}, {0.1f, 0.8f, 0.1f}, {0.1f, 0.1f, 0.8f},
                                 {0.8f, 0.8f, 0.1f}, {0.1f, 0.8f, 0.8f}, {0.8f, 0.1f, 0.8f}};
    const std::vector<GLWidget*> views = six.Views();
    std::vector<QImage> grabs;
    for (size_t i = 0; i < views.size(); ++i) {
        // Zooms run from 0.2 to 2.7 in steps of 0.5, so the box also has a different size in each
        // view.
        views[i]->GetViewState().zoom = 0.2f + 0.5f * static_cast<float>(i);
        MultiViewLayoutsTestPrefill(views[i], colours[i][0], colours[i][1], colours[i][2]);
    }
    // Each view's own frame.
    for (GLWidget* view : views)
        grabs.push_back(six.ShotOf(view));
    // The expected size is the sum of view sizes without splitter handles, so the cells of the
    // shot touch although the widgets on screen do not.
    const int W = six.GetScreenShotWidth();
    const int H = six.GetScreenShotHeight();
    EXPECT_EQ(W, six.GetRightView()->width() + six.GetFrontView()->width() + six.GetLeftView()->width());
    EXPECT_EQ(H, six.GetRightView()->height() + six.GetTopView()->height());
    std::unique_ptr<QImage> shot(six.ScreenShot(W, H));
    ASSERT_TRUE(shot);
    // In Views() order: right, front, left on the upper row, then top, back, bottom. An x offset
    // adds the widths to the left in the same row; a y offset is the height of the view above in
    // the same column.
    const QPoint cells[6] = {
        {0, 0},
        {six.GetRightView()->width(), 0},
        {six.GetRightView()->width() + six.GetFrontView()->width(), 0},
        {0, six.GetRightView()->height()},
        {six.GetTopView()->width(), six.GetFrontView()->height()},
        {six.GetTopView()->width() + six.GetBackView()->width(), six.GetLeftView()->height()}};
    // Tolerance: at most 0.5 % of a cell's pixels may differ by more than 8 levels.
    for (size_t i = 0; i < 6; ++i) {
        const QImage& grab = grabs[i];
        ASSERT_FALSE(grab.isNull());
        // Dividing by 200 gives the 0.5 %: a 300 x 300 cell may have 450 differing pixels.
        EXPECT_LE(DifferingPixels(*shot, grab, cells[i], 8), grab.width() * grab.height() / 200) << i;
    }
    // A failed EXPECT above does not end the test, so the images are written on a mismatch too.
    // The result of save is ignored and cannot fail the test.
    shot->save(QStringLiteral("/tmp/sixview-shot.png"));
    for (size_t i = 0; i < 6; ++i)
        grabs[i].save(QStringLiteral("/tmp/sixview-grab%1.png").arg(i));

    // The first column collapsed to width 0: its two views are left out, the front and back
    // cells start at x = 0.
    six.GetRightView()->setMinimumSize(0, 0);
    // Minimum sizes of the column and its views would keep the splitter from reaching width 0, so
    // they are lifted before the sizes are set.
    six.GetTopView()->setMinimumSize(0, 0);
    six.GetFirstColumn()->setMinimumSize(0, 0);
    six.GetOuterSplitter()->setSizes({0, 903});
    QApplication::processEvents();
    ASSERT_EQ(six.GetRightView()->width(), 0);
    // Shot again because the front view has grown with the collapse; the earlier grab has the old
    // size.
    const QImage front = six.ShotOf(six.GetFrontView());
    std::unique_ptr<QImage> narrow(six.ScreenShot(six.GetScreenShotWidth(), six.GetScreenShotHeight()));
    ASSERT_TRUE(narrow);
    EXPECT_EQ(narrow->width(), six.GetFrontView()->width() + six.GetLeftView()->width());
    EXPECT_LE(DifferingPixels(*narrow, front, QPoint(0, 0), 8), front.width() * front.height() / 200);
}

// A cell's record may name a picture or note that does not exist yet. The cell then shows its 3D
// view and changes page only when the contents are updated after the item has been added.
TEST_F(MultiViewLayoutsTest, CustomCellsFollowTheRecord)
{
    CustomViewWidget custom;
    custom.resize(900, 600);
    Mivo::Geometry::Geometry* scene = study->GetActiveGeometry();
    study->customViewLayout.SetCustomViewCellPicture(0, 9);
    study->customViewLayout.SetCustomViewCellNote(2, Mivo::Studies::CustomViewLayout::kNewestNote, 0);
    study->customViewLayout.SetCustomViewCellModel(4, 5, 0);
    custom.SetStudy(study.get());
    // No picture 9 and no notes: both cells fall back to their 3D views.
    EXPECT_EQ(custom.GetCellStack(0)->currentIndex(), CustomViewWidget::kModelViewPage);
    EXPECT_EQ(custom.GetCellStack(2)->currentIndex(), CustomViewWidget::kModelViewPage);
    // Cell 4's view turned to the direction its slot holds.
    EXPECT_EQ(custom.GetCellView(4)->GetStudy(), study.get());

    auto* picture = new Mivo::Images::InternalImage(-1);
    QImage source(400, 100, QImage::Format_RGB32);
    source.fill(QColor(0, 200, 0));
    ASSERT_TRUE(picture->LoadFromFile(source, L"Smile", L"front smile"));
    // The number is what the cell's record refers to: cell 0 asks for picture 9, so this picture
    // fills it on the next update.
    picture->number = 9;
    scene->internalImages.push_back(picture);
    auto* note = new Mivo::Studies::RegionNote(scene);
    note->text = L"Check the midline";
    note->id = 3;
    // Stored under its own id. Cell 2 asks for the newest note rather than a number, and this is
    // the only one added here.
    scene->GetRegionNotes()[3] = note;
    // The layout is not told about the additions above; this call makes it read the record again.
    custom.UpdateLayoutContents();
    EXPECT_EQ(custom.GetCellStack(0)->currentIndex(), CustomViewWidget::kPicturePage);
    EXPECT_EQ(custom.GetCellPicture(0)->GetPictureNumber(), 9);
    EXPECT_EQ(custom.GetCellPicture(0)->GetCaption(), QStringLiteral("Smile"));
    EXPECT_EQ(custom.GetCellStack(2)->currentIndex(), CustomViewWidget::kNotePage);
    EXPECT_TRUE(custom.GetCellNote(2)->GetText().contains(QStringLiteral("Check the midline")));

    // Leaving the layout empties the picture pages; no study shows six 3D views.
    custom.Deactivate();
    for (int cell = 0; cell < 6; ++cell)
        EXPECT_EQ(custom.GetCellStack(cell)->currentIndex(), CustomViewWidget::kPicturePage);
    EXPECT_EQ(custom.GetCellPicture(0)->GetPictureNumber(), -1);
    custom.SetStudy(nullptr);
    for (int cell = 0; cell < 6; ++cell)
        EXPECT_EQ(custom.GetCellStack(cell)->currentIndex(), CustomViewWidget::kModelViewPage);
}

// Checks one shot that mixes page kinds by sampling single pixels: a picture in cell 1, a note in
// cell 2 and 3D views in the other four.
TEST_F(MultiViewLayoutsTest, CustomShotKeepsThePictureAspectAndTilesOnlyModelCells)
{
    CustomViewWidget custom;
    custom.resize(900, 600);
    custom.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&custom, TestUtil::kWindowWaitMs));
    Mivo::Geometry::Geometry* scene = study->GetActiveGeometry();
    auto* picture = new Mivo::Images::InternalImage(-1);
    QImage source(400, 100, QImage::Format_RGB32);
    source.fill(QColor(0, 200, 0));
    ASSERT_TRUE(picture->LoadFromFile(source, L"Wide", L""));
    picture->number = 4;
    scene->internalImages.push_back(picture);
    auto* note = new Mivo::Studies::RegionNote(scene);
    note->text = L"Note text";
    note->id = 1;
    scene->GetRegionNotes()[1] = note;
    study->customViewLayout.SetCustomViewCellPicture(1, 4);
    study->customViewLayout.SetCustomViewCellNote(2, 1, 0);
    custom.SetStudy(study.get());
    QApplication::processEvents();
    ASSERT_EQ(custom.GetCellStack(1)->currentIndex(), CustomViewWidget::kPicturePage);
    ASSERT_EQ(custom.GetCellStack(2)->currentIndex(), CustomViewWidget::kNotePage);
    // Only the cells showing 3D views are prefilled, in magenta, a colour found neither in the
    // green picture nor expected in the note.
    for (int cell : {0, 3, 4, 5})
        MultiViewLayoutsTestPrefill(custom.GetCellView(cell), 0.9f, 0.0f, 0.9f);

    const int W = custom.GetScreenShotWidth();
    const int H = custom.GetScreenShotHeight();
    std::unique_ptr<QImage> shot(custom.ScreenShot(W, H));
    ASSERT_TRUE(shot);
    shot->save(QStringLiteral("/tmp/custom-shot.png"));
    // Cell 1 (middle column, top): a 4:1 picture fitted to the cell's width, centred
    // vertically with background above and below.
    const QStackedWidget* stack = custom.GetCellStack(1);
    // Cell 0's width is where the middle column starts in the shot, since handles take no space
    // there.
    const int x0 = custom.GetCellStack(0)->width();
    const int cw = stack->width();
    const int ch = stack->height();
    // For a cell 300 wide and 300 high the picture is 75 high and starts at y = 112. The samples
    // at 107 and 192 then fall 5 pixels outside it, while the one at y = 150 falls inside.
    const int pictureHeight = cw / 4;
    const int top = (ch - pictureHeight) / 2;
    const QRgb centre = shot->pixel(x0 + cw / 2, ch / 2);
    // Exact equality works because the source has a single colour, which scaling does not alter.
    EXPECT_EQ(qGreen(centre), 200);
    EXPECT_EQ(qRed(centre), 0);
    const QRgb above = shot->pixel(x0 + cw / 2, top - 5);
    const QRgb below = shot->pixel(x0 + cw / 2, top + pictureHeight + 5);
    EXPECT_NE(qGreen(above), 200);
    EXPECT_NE(qGreen(below), 200);
    // The note cell shows the text box, not a 3D frame.
    const QRgb inNote = shot->pixel(x0 + cw + 20, ch / 2);
    // Prefill magenta is about (230, 0, 230), so a 3D frame drawn here would meet all three
    // conditions.
    EXPECT_FALSE(qRed(inNote) > 200 && qBlue(inNote) > 200 && qGreen(inNote) < 30);
}

TEST_F(MultiViewLayoutsTest, StrippingSidesAndTheBoundedDialog)
{
    struct SideCase
    {
        int fdi;
        int distal;
    };
    // Upper teeth have code FDI x 0x100, lower teeth 0x10000 + FDI x 0x100.
    const SideCase cases[] = {{23, 1}, {13, 2}, {44, 1}, {34, 2}, {28, 1}, {48, 1}, {11, 2}, {31, 2}};
    // The side depends on the quadrant: distal is 1 in quadrants 2 and 4, and 2 in quadrants 1 and
    // 3. The mesial side is the other one, so 3 - distal swaps 1 and 2. Tooth 44 gets code 65536 +
    // 44 * 256 = 76800.
    for (const SideCase& c : cases) {
        const int code = (c.fdi >= 30 ? 0x10000 : 0) + c.fdi * 0x100;
        EXPECT_EQ(GLWidget::StrippingSide(code, true), c.distal) << c.fdi;
        EXPECT_EQ(GLWidget::StrippingSide(code, false), 3 - c.distal) << c.fdi;
    }

    GLWidget view(nullptr, nullptr, 0, 0.7f, -1);
    view.SetStudy(study.get(), -1);
    double shown = -100.0;
    QString title;
    // The call below blocks in the dialog's own event loop, so the timer is queued first and fires
    // inside that loop. If no input dialog is active then, title stays empty and shown stays -100,
    // and both checks fail.
    QTimer::singleShot(0, [&]() {
        auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        title = dialog->windowTitle();
        // The dialog limits the value to its range, so the 2.5 entered reads back as its maximum
        // of 2.0.
        dialog->setDoubleValue(2.5);
        shown = dialog->doubleValue();
        // Closes the dialog without accepting, which lets the blocked call return.
        dialog->reject();
    });
    view.SetToothDistalStrippingTriggered();
    EXPECT_EQ(title, QStringLiteral("Set tooth distal stripping (-)"));
    EXPECT_DOUBLE_EQ(shown, 2.0);
}
