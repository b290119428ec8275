// The mask view of the set-up picture (points placed, dragged, zoomed) and the set-up
// picture controls of the contour panel: the mask dialog, the picture choice and the
// placement buttons, each one undo step.
#include "applicationsettings/applicationsettings.h"
#include "components/pictures/imagealphamaskchanger.h"
#include "components/tabwidgets/contourtabwidget.h"
#include "geometry/geometry.h"
#include "geometry/scenesegmentation.h"
#include "history/historymanager.h"
#include "images/internalimage.h"
#include "studies/study.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using Mivo::Components::ContourTabWidget;
using Mivo::Components::ImageAlphaMaskChanger;
using Mivo::Geometry::Geometry;
using Mivo::History::HistoryManager;
using Mivo::Studies::Study;

namespace {

// Sends a full click straight to the widget. sendEvent returns once the widget has handled the
// event, so the caller can check the result on the next line without running an event loop.
void MaskEditorTestPress(QWidget* widget, Qt::MouseButton button, QPointF at)
{
    QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at.toPoint()), button, button,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    // A release lists the buttons still held after it, hence NoButton here, while the press above
    // lists its own button as held.
    QMouseEvent release(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at.toPoint()), button,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

// Turns the wheel by delta eighths of a degree, so 120 is one notch. The pointer is put at (5, 5),
// which still lies inside the view at its smallest tested size, 20 x 10.
void MaskEditorTestWheel(QWidget* widget, int delta)
{
    QWheelEvent event(QPointF(5, 5), widget->mapToGlobal(QPoint(5, 5)), QPoint(), QPoint(0, delta),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

// Edge i runs from point i to point i + 1, and the closing edge from the last point back to the
// first: top, right, bottom, then the left side at x = 10.
const QVector<QPointF> kSquare = {QPointF(10, 10), QPointF(110, 10), QPointF(110, 110), QPointF(10, 110)};

// Runs once on the next modal dialog (the mask dialog), then lets it go on.
struct DialogAnswer
{
    // Has to be created before the call that opens the dialog: that call blocks, and the timer
    // then fires inside the dialog's own event loop. The lambda holds this, so the object must
    // stay where it was built until the dialog has closed.
    explicit DialogAnswer(std::function<void(QDialog*, ImageAlphaMaskChanger*)> then) : then(std::move(then))
    {
        QObject::connect(&timer, &QTimer::timeout, [this]() {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            // Nothing modal is up yet. The timer keeps running and looks again 10 ms later.
            if (!dialog)
                return;
            // Stopped before the callback, so that an event loop run by the callback cannot start
            // it a second time.
            timer.stop();
            ++opened;
            // The member needs this-> because the constructor's parameter has the same name. The
            // view is null when the dialog holds no mask view, so callbacks that use it check it
            // first.
            this->then(dialog, dialog->findChild<ImageAlphaMaskChanger*>());
        });
        timer.start(10);
    }
    std::function<void(QDialog*, ImageAlphaMaskChanger*)> then;
    QTimer timer;
    // Lets a test tell that the dialog really came up; without it, checks placed inside the
    // callback could be skipped unnoticed.
    int opened = 0;
};

} // namespace

// ------------------------------------------------------------------ the view

TEST(MaskView, RightClicksInsertOnTheNearEdgeOrAppend)
{
    // A right click adds exactly one point; expectedIndex is its place in the list afterwards.
    struct Case
    {
        const char* name;
        QVector<QPointF> points;
        QPointF click;
        int expectedIndex;
    };
    // (60, 12) is 2 px from the edge between points 0 and 1, so the new point goes between them,
    // at index 1. (12, 60) is 2 px from the closing edge, whose slot is the end of the list, index
    // 4. (60, 60) is 50 px from all four edges and is appended, also at index 4.
    const Case cases[] = {
        {"on the first edge", kSquare, QPointF(60, 12), 1},
        {"on the third edge", kSquare, QPointF(60, 108), 3},
        {"on the closing edge", kSquare, QPointF(12, 60), 4},
        {"inside, on no edge", kSquare, QPointF(60, 60), 4},
        {"no point yet", {}, QPointF(60, 60), 0},
        {"one point, near it", {QPointF(60, 61)}, QPointF(60, 60), 1},
        {"one point, far", {QPointF(10, 10)}, QPointF(60, 60), 1},
    };
    QImage picture(200, 150, QImage::Format_RGB32);
    picture.fill(Qt::white);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QScrollArea area;
        // The scroll area is the parent and deletes the view, so each case starts with a new one.
        auto* view = new ImageAlphaMaskChanger(&area);
        view->SetImageAndPoints(&picture, c.points);
        // At the starting zoom the widget is as large as the picture. Widget and picture
        // coordinates are therefore the same, and the click can be compared with the stored point
        // directly.
        EXPECT_EQ(view->size(), picture.size());
        MaskEditorTestPress(view, Qt::RightButton, c.click);
        const QVector<QPointF> after = view->GetPoints();
        ASSERT_EQ(after.size(), c.points.size() + 1);
        EXPECT_EQ(after[c.expectedIndex], c.click);
        // The polygon drawn on screen has to gain the point together with the picture points.
        EXPECT_EQ(view->GetDisplayPolygon().size(), after.size());
    }
}

// One view goes through all the steps, so each step starts from the points and the zoom that the
// step before left.
TEST(MaskView, DragZoomAndReset)
{
    QImage picture(200, 100, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QScrollArea area;
    auto* view = new ImageAlphaMaskChanger(&area);
    view->SetImageAndPoints(&picture, kSquare);
    // The picture without alpha is worked on as an ARGB32 copy.
    EXPECT_TRUE(view->GetDisplayImage().hasAlphaChannel());

    // A press 8 px from a point grabs it, the move drags it.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(118, 10), QPointF(118, 10), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    // Point 1 is at (110, 10), so a press at (118, 10) is near enough to take it although it is
    // not on it.
    QApplication::sendEvent(view, &press);
    QMouseEvent move(QEvent::MouseMove, QPointF(150, 40), QPointF(150, 40), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(view, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(150, 40), QPointF(150, 40), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view, &release);
    // The point takes the pointer's own position; the 8 px between press and point are not kept as
    // an offset. Its neighbour stays.
    EXPECT_EQ(view->GetPoints()[1], QPointF(150, 40));
    EXPECT_EQ(view->GetPoints()[0], QPointF(10, 10));
    // After release a move drags nothing.
    QApplication::sendEvent(view, &move);
    // Ends somewhere other than the drag did, so a point still following the pointer would show a
    // changed position.
    QMouseEvent away(QEvent::MouseMove, QPointF(20, 90), QPointF(20, 90), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(view, &away);
    EXPECT_EQ(view->GetPoints()[1], QPointF(150, 40));

    // Zoom in: display image, polygon and widget follow; picture points stay.
    MaskEditorTestWheel(view, 120);
    // One notch adds 0.1 to the zoom, here from 1.0 to 1.1.
    EXPECT_DOUBLE_EQ(view->GetZoom(), 1.1);
    EXPECT_EQ(view->GetDisplayImage().size(), QSize(220, 110));
    EXPECT_EQ(view->size(), QSize(220, 110));
    // Point 1 has x = 150 in the picture, and 150 x 1.1 = 165 on the display. The comparison has a
    // tolerance because 1.1 has no exact binary value.
    EXPECT_NEAR(view->GetDisplayPolygon()[1].x(), 165.0, 1e-9);
    // A right click on the zoomed view lands at the picture point under it.
    MaskEditorTestPress(view, Qt::RightButton, QPointF(110, 55));
    // The click is divided by the zoom: 110 / 1.1 = 100 and 55 / 1.1 = 50. That spot is near no
    // edge of the dragged shape, so the new point is the last one.
    EXPECT_NEAR(view->GetPoints().last().x(), 100.0, 1e-9);
    EXPECT_NEAR(view->GetPoints().last().y(), 50.0, 1e-9);

    // The zoom stays within 0.1 .. 3.1 and always comes back.
    for (int i = 0; i < 40; ++i)
        MaskEditorTestWheel(view, 120);
    // Going from 1.1 to 3.1 takes 20 notches; the other 20 must leave the zoom at the limit.
    EXPECT_NEAR(view->GetZoom(), 3.1, 1e-9);
    // A single notch back has an effect at once, so notches turned beyond the limit are not stored
    // up.
    MaskEditorTestWheel(view, -120);
    EXPECT_NEAR(view->GetZoom(), 3.0, 1e-9);
    // 29 notches lead from 3.0 down to 0.1, so 60 run well into the lower limit.
    for (int i = 0; i < 60; ++i)
        MaskEditorTestWheel(view, -120);
    EXPECT_NEAR(view->GetZoom(), 0.1, 1e-9);
    EXPECT_EQ(view->GetDisplayImage().size(), QSize(20, 10));
    MaskEditorTestWheel(view, 120);
    // The lowest zoom must not be a dead end: the step is added, not multiplied, and gives 0.2.
    EXPECT_NEAR(view->GetZoom(), 0.2, 1e-9);

    view->resetPoints();
    EXPECT_TRUE(view->GetPoints().isEmpty());
    EXPECT_TRUE(view->GetDisplayPolygon().isEmpty());
    // Painting with and without points does not fail.
    view->grab();
}

// ------------------------------------------------------------------ the panel's picture controls

class SetupPicture : public ::testing::Test
{
protected:
    // Builds a study whose set-up geometry holds one picture, named Smile, and a panel showing
    // that study. A failed assertion here skips the test body, but TearDown still runs.
    void SetUp() override
    {
        // The history is one object for the whole process, so steps from an earlier test would
        // otherwise be counted here.
        HistoryManager::Instance().Clear();
        Mivo::ApplicationSettings::ApplicationSettings::Instance().showTips = false;
        study = std::make_unique<Study>(true);
        g = study->GetSetupGeometry();
        ASSERT_NE(g, nullptr);
        study->ActivateSetupGeometry();
        g->GetParameters().segmentationStage = 5;
        g->CreateInitialMatrices(nullptr);
        picture = new Mivo::Images::InternalImage(-1);
        QImage photo(120, 90, QImage::Format_RGB32);
        photo.fill(Qt::darkYellow);
        ASSERT_TRUE(picture->LoadFromFile(photo, L"Smile", L""));
        // The geometry takes the picture over; the fixture keeps a plain pointer to it and never
        // deletes it.
        g->AddInternalImage(picture, nullptr, false);
        panel = std::make_unique<ContourTabWidget>(nullptr);
        panel->SetStudy(study.get());
        // Cleared once more, so that steps recorded while building the study do not count and each
        // test starts at zero.
        HistoryManager::Instance().Clear();
    }
    void TearDown() override
    {
        // The panel goes first because it was given a plain pointer to the study.
        panel.reset();
        study.reset();
        HistoryManager::Instance().Clear();
    }

    std::unique_ptr<Study> study;
    // Belongs to the study; valid until TearDown resets it.
    Geometry* g = nullptr;
    Mivo::Images::InternalImage* picture = nullptr;
    std::unique_ptr<ContourTabWidget> panel;
};

TEST_F(SetupPicture, TheSelectorListsNoneAndTheScenesPictures)
{
    // Each entry's data is the picture's index in the geometry, with -1 for None. Entry 1
    // therefore stands for picture 0, and the two numbers must not be mixed up.
    QComboBox* combo = panel->GetSetupPictureComboBox();
    ASSERT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->itemText(0), QStringLiteral("None"));
    EXPECT_EQ(combo->itemData(0).toInt(), -1);
    EXPECT_EQ(combo->itemText(1), QStringLiteral("Smile"));
    EXPECT_EQ(combo->itemData(1).toInt(), 0);
    EXPECT_EQ(combo->currentIndex(), 0);

    g->Segmentation().SetSetupPicture(0, false, false, nullptr);
    g->Segmentation().SetSetupPictureRotation(33.7f);
    g->Segmentation().SetSetupPictureTransparency(40);
    // The values were set on the geometry behind the panel's back; giving it the study again makes
    // it read them anew.
    panel->SetStudy(study.get());
    EXPECT_EQ(combo->currentIndex(), 1);
    // The slider holds whole numbers and 33.7 is cut to 33, not rounded to 34.
    EXPECT_EQ(panel->GetSetupPictureRotationSlider()->value(), 33);
    EXPECT_EQ(panel->GetSetupPictureAlphaSlider()->value(), 40);
    // Filling the controls from the study must not look like an edit by the user, which would
    // record a step.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
}

TEST_F(SetupPicture, ChoosingAPictureOpensTheMaskEditorFirstAndSwitchesTheProjection)
{
    QSignalSpy perspective(panel.get(), &ContourTabWidget::SetPerspectiveView);
    // Start values that the callback could not produce: a signal count is not negative, and the
    // picture index at that moment is expected to be -1. If the callback never ran, the checks
    // below fail.
    int spyAtDialog = -1;
    int pictureAtDialog = -2;
    DialogAnswer answer([&](QDialog* dialog, ImageAlphaMaskChanger* view) {
        spyAtDialog = perspective.count();
        pictureAtDialog = g->Segmentation().GetSetupPictureIndex();
        ASSERT_NE(view, nullptr);
        MaskEditorTestPress(view, Qt::RightButton, QPointF(10, 10));
        MaskEditorTestPress(view, Qt::RightButton, QPointF(80, 10));
        MaskEditorTestPress(view, Qt::RightButton, QPointF(40, 60));
        dialog->findChild<QPushButton*>(QStringLiteral("okButton"))->click();
    });
    // Returns after the dialog has been closed, so the lines below see the finished choice.
    panel->GetSetupPictureComboBox()->setCurrentIndex(1);
    EXPECT_EQ(answer.opened, 1);
    // While the dialog is open, nothing has been switched or set yet; the projection signal and
    // the picture index follow after it closes.
    EXPECT_EQ(spyAtDialog, 0);
    EXPECT_EQ(pictureAtDialog, -1);
    EXPECT_EQ(g->Segmentation().GetSetupPictureIndex(), 0);
    EXPECT_TRUE(g->Segmentation().IsSetupPictureReloadPending());
    ASSERT_EQ(perspective.count(), 1);
    EXPECT_FALSE(perspective.at(0).at(0).toBool());
    EXPECT_EQ(picture->GetPoints().size(), 3u);
    // The points placed in the dialog and the choice of picture together make one step.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);

    // "None": no dialog, back to perspective.
    panel->GetSetupPictureComboBox()->setCurrentIndex(0);
    EXPECT_EQ(g->Segmentation().GetSetupPictureIndex(), -1);
    ASSERT_EQ(perspective.count(), 2);
    EXPECT_TRUE(perspective.at(1).at(0).toBool());
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 2);
    // Takes back just the change to None, so picture 0 is chosen again.
    HistoryManager::Instance().Undo();
    EXPECT_EQ(g->Segmentation().GetSetupPictureIndex(), 0);
}

TEST_F(SetupPicture, TheDialogStoresThePointsHoweverItEnds)
{
    picture->SetPoints({QPointF(1, 1), QPointF(50, 1), QPointF(50, 50)});
    // Escape: the points placed are kept.
    {
        // The braces end each answer's life, and with it its timer, before the next one is set up.
        DialogAnswer answer([](QDialog*, ImageAlphaMaskChanger* view) {
            ASSERT_NE(view, nullptr);
            EXPECT_EQ(view->GetPoints().size(), 3);
            MaskEditorTestPress(view, Qt::RightButton, QPointF(100, 80));
            // QDialog turns Escape into a rejection, so this closes the dialog without the OK
            // button.
            QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape);
        });
        panel->EditSetupPictureMask(0);
        EXPECT_EQ(answer.opened, 1);
        // Three stored points plus the one placed: a rejected dialog keeps its points just as OK
        // does.
        EXPECT_EQ(picture->GetPoints().size(), 4u);
    }
    // Reset points, then OK: no mask left.
    {
        DialogAnswer answer([](QDialog* dialog, ImageAlphaMaskChanger*) {
            // Clears the four points left by the block above; OK then stores the empty list.
            dialog->findChild<QPushButton*>(QStringLiteral("resetPointsButton"))->click();
            dialog->findChild<QPushButton*>(QStringLiteral("okButton"))->click();
        });
        panel->EditSetupPictureMask(0);
        EXPECT_EQ(answer.opened, 1);
        EXPECT_TRUE(picture->GetPoints().empty());
    }
    // No picture at that index: no dialog.
    panel->EditSetupPictureMask(5);
    // Calling the mask editor directly records no step; the step comes from the control that opens
    // it.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
}

TEST_F(SetupPicture, EachControlClickIsOneUndoStep)
{
    // The picture is chosen on the geometry itself, which opens no mask dialog and leaves the
    // history empty for the counts below.
    g->Segmentation().SetSetupPicture(0, false, false, nullptr);
    panel->SetStudy(study.get());
    ASSERT_EQ(panel->GetSetupPictureComboBox()->currentIndex(), 1);
    // function is the number of the control to click, value reads the quantity it changes, and
    // expected is that quantity after one click from the untouched placement.
    struct Case
    {
        int function;
        std::function<float(Geometry*)> value;
        float expected;
    };
    // Controls 3 and 4 have the opposite order of signs to the pairs 1, 2 and 5, 6: the first of
    // them lowers its offset. Shrinking gives 0.97, not 1 / 1.03, which would be about 0.971.
    const Case cases[] = {
        {1, [](Geometry* s) { return s->Segmentation().GetSetupPictureOffset(0); }, 1.0f},
        {2, [](Geometry* s) { return s->Segmentation().GetSetupPictureOffset(0); }, -1.0f},
        {3, [](Geometry* s) { return s->Segmentation().GetSetupPictureOffset(1); }, -1.0f},
        {4, [](Geometry* s) { return s->Segmentation().GetSetupPictureOffset(1); }, 1.0f},
        {5, [](Geometry* s) { return s->Segmentation().GetSetupPictureOffset(2); }, 1.0f},
        {6, [](Geometry* s) { return s->Segmentation().GetSetupPictureOffset(2); }, -1.0f},
        {7, [](Geometry* s) { return s->Segmentation().GetSetupPictureScale(); }, 1.03f},
        {8, [](Geometry* s) { return s->Segmentation().GetSetupPictureScale(); }, 0.97f},
    };
    HistoryManager& history = HistoryManager::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.function);
        const float before = c.value(g);
        panel->GetSetupPictureControl(c.function)->click();
        EXPECT_FLOAT_EQ(c.value(g), c.expected);
        EXPECT_EQ(history.GetUndoCount(), 1);
        // Undoing also puts the placement back to its start, which the next case relies on for its
        // expected value.
        history.Undo();
        EXPECT_FLOAT_EQ(c.value(g), before);
        history.Clear();
    }
    // The tilt box.
    panel->GetTiltCheckBox()->click();
    EXPECT_TRUE(g->GetTiltFlag());
    EXPECT_EQ(history.GetUndoCount(), 1);
    history.Undo();
    EXPECT_FALSE(g->GetTiltFlag());
    history.Clear();
    // The mask button opens the dialog for the chosen picture; the snapshot is its step.
    DialogAnswer answer([](QDialog* dialog, ImageAlphaMaskChanger*) { dialog->reject(); });
    // The click blocks until the dialog is rejected, so the answer has to be set up before it.
    panel->GetSetupPictureControl(0)->click();
    EXPECT_EQ(answer.opened, 1);
    EXPECT_EQ(g->Segmentation().GetSetupPictureIndex(), 0);
    // The rotation slider records each value; the transparency slider none.
    history.Clear();
    // A slider reports a change only when its value differs; going from 0 to 20 gives one report
    // and so one step.
    panel->GetSetupPictureRotationSlider()->setValue(20);
    EXPECT_FLOAT_EQ(g->Segmentation().GetSetupPictureRotation(), 20.0f);
    EXPECT_EQ(history.GetUndoCount(), 1);
    panel->GetSetupPictureAlphaSlider()->setValue(55);
    EXPECT_EQ(g->Segmentation().GetSetupPictureTransparency(), 55);
    // Still the single step of the rotation, so the undo below reaches the rotation and not the
    // transparency.
    EXPECT_EQ(history.GetUndoCount(), 1);
    history.Undo();
    EXPECT_FLOAT_EQ(g->Segmentation().GetSetupPictureRotation(), 0.0f);
}
