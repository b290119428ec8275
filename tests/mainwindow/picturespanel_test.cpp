// The pictures panel on a study of its own (no main window): the filtered list and the
// resolution of a selected tile, the context menu, removing, moving, cancelled and applied
// edits, calibration, picture roles, importing files, exporting and printing. The settings
// folders live in the tests' private home.
#include "applicationsettings/applicationsettings.h"
#include "components/pictures/imagecropper.h"
#include "components/pictures/pictureinfodialog.h"
#include "components/pictures/picturelistview.h"
#include "components/pictures/picturewidget.h"
#include "components/pictures/singlepicturedelegate.h"
#include "components/pictures/viewpicturewidget.h"
#include "components/tabwidgets/picturetabwidget.h"
#include "filedialogdriver.h"
#include "geometry/geometry.h"
#include "geometry/geometryparameters.h"
#include "history/historymanager.h"
#include "images/externalimagelist.h"
#include "images/internalimage.h"
#include "modalsequence.h"
#include "settingsinstance.h"
#include "studies/personalinformation.h"
#include "studies/study.h"
#include "testenvironment.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QSlider>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using Mivo::Components::PictureInfoDialog;
using Mivo::Components::PictureTabWidget;
using Mivo::Geometry::Geometry;
using Mivo::History::HistoryManager;
using Mivo::Images::InternalImage;
using Mivo::Studies::Study;

using MainWindowTest::Settings;

namespace {

// Builds a study of two models in code, drives the pictures panel over it through its slots,
// actions and list, and reads the outcome back from the models' picture lists, the role indices,
// the picture bytes and the undo count. Most tests follow one path: select a tile by its row in
// the combined list, fire a slot, compare. Where a slot opens modal windows, a ModalSequence with
// one handler per expected window, in order, has to exist before the slot is called, because the
// call blocks until the handlers have closed them. Study, panel and the process-wide history are
// set up and torn down around each fixture test; the file name and painting tests call static
// functions of the panel and need no study.
QImage Pattern(int width, int height, QRgb colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QPainter painter(&image);
    // The white block in one corner breaks the symmetry. On a flat colour a mirror would leave
    // every pixel as it was, and the byte comparisons could not tell an edit from no edit.
    painter.fillRect(0, 0, width / 4, height / 4, Qt::white);
    return image;
}

// Puts a picture straight into the model, past the panel: no undo step is recorded and the panel's
// tiles stay as they are until it refreshes. The model is registered as observer before the
// picture enters its list.
InternalImage* AddPicture(Geometry& model, const QString& name, int width = 120, int height = 80,
                          QRgb colour = qRgb(40, 90, 160))
{
    auto* picture = new InternalImage(-1);
    // EXPECT rather than ASSERT, since a fatal assertion can't be used in a function that returns
    // a value. A failed load is reported and the picture is still added.
    EXPECT_TRUE(picture->LoadFromFile(Pattern(width, height, colour), name.toStdWString(), L"description"));
    picture->AddObserver(&model);
    model.internalImages.push_back(picture);
    return picture;
}

// A folder of the test home that stays after the test: the file dialog of the process
// remembers the last folder it visited, and a later dialog must not open in one that is gone.
QString KeptFolder(const QString& name)
{
    const QString path = TestEnv::HomeFolder() + QStringLiteral("/pictures-") + name;
    // Emptied before use because the folder outlives the run: leftovers would change the numbered
    // names and the exact file lists that the export tests compare.
    QDir(path).removeRecursively();
    QDir().mkpath(path);
    return path;
}

// Offers the calls of QTemporaryDir that these tests use, but deletes nothing when it goes out of
// scope. It only wraps the path; KeptFolder has to create the folder first.
struct KeptDir
{
    QString folder;
    bool isValid() const { return QDir(folder).exists(); }
    QString path() const { return folder; }
    QString filePath(const QString& name) const { return folder + QLatin1Char('/') + name; }
};

// A deep copy of the picture's encoded content, so a snapshot taken before an edit stays valid
// when the edit replaces the picture's buffer.
QByteArray Bytes(const InternalImage* picture)
{
    return QByteArray(reinterpret_cast<const char*>(picture->GetBuffer()), int(picture->GetBufferSize()));
}

// Matches the whole text after trimming, so "Apply" does not find "Apply to new" in the crop
// dialog. Returns null when no button has that text.
QPushButton* Button(QWidget* dialog, const QString& text)
{
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
        if (button->text().trimmed() == text)
            return button;
    return nullptr;
}

// A dialog without the button is closed instead, so the slot that waits on it still returns. The
// text is captured by value because the handler runs long after this call.
std::function<void(QWidget*)> Press(const QString& text)
{
    return [text](QWidget* w) {
        if (QPushButton* button = Button(w, text))
            button->click();
        else
            w->close();
    };
}

// Does nothing when the window is not a message box. The box must offer the given button, since
// QMessageBox::button returns null for one it lacks.
std::function<void(QWidget*)> Answer(QMessageBox::StandardButton which)
{
    return [which](QWidget* w) {
        if (auto* box = qobject_cast<QMessageBox*>(w))
            box->button(which)->click();
    };
}

std::function<void(QWidget*)> ChooseFile(const QString& path)
{
    return [path](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        // A failed assertion in here leaves the handler alone, not the test around it; the test
        // goes on to its own checks.
        ASSERT_NE(dialog, nullptr);
        MainWindowTest::SelectFile(dialog, path);
        // accept() is protected in QFileDialog but public in QDialog, hence the cast. The call is
        // virtual and still runs the file dialog's own accept.
        static_cast<QDialog*>(dialog)->accept();
    };
}

// A study of two models: the first holds "Scan front", "Photo" and "scan x-ray" (its X-ray),
// the second "Scan side".
class PicturesPanelTest : public ::testing::Test
{
protected:
    // The order matters: the models are filled and the X-ray index set before the panel receives
    // the study, so its first refresh already lists all four pictures.
    void SetUp() override
    {
        TestEnv::InitResources();
        // The history is shared by the whole process. Steps left by an earlier test would shift
        // the absolute undo counts checked below.
        HistoryManager::Instance().Clear();
        study.reset(new Study(true));
        first = study->GetGeometry(0);
        study->CreateGeometry();
        second = study->GetGeometry(1);
        ASSERT_TRUE(first && second);
        AddPicture(*first, QStringLiteral("Scan front"));
        // Portrait, 90 x 120, so that a quarter turn shows in the size alone: it becomes 120 x 90.
        AddPicture(*first, QStringLiteral("Photo"), 90, 120, qRgb(200, 150, 120));
        AddPicture(*first, QStringLiteral("scan x-ray"), 160, 100, qRgb(20, 20, 20));
        // A position in this model's own list, counted from 0: 2 is the third picture added.
        // Adding, removing or moving pictures above it has to adjust this number, which several
        // tests check.
        first->GetParameters().xRayIndex = 2;
        AddPicture(*second, QStringLiteral("Scan side"));
        study->RenumberPictures();
        panel.reset(new PictureTabWidget(QString(), nullptr));
        panel->resize(300, 700);
        panel->SetStudy(study.get());
        panel->Refresh();
    }
    void TearDown() override
    {
        // The undo records point into the study.
        HistoryManager::Instance().Clear();
        // The file dialogs keep their folders and history for the next dialog of the
        // process; later tests start from a dialog as it comes.
        QSettings(QSettings::UserScope, QStringLiteral("QtProject")).remove(QStringLiteral("FileDialog"));
        // The panel holds a plain pointer to the study, so it is destroyed first.
        panel.reset();
        study.reset();
    }
    // The row counts the tiles now listed, across both models. Unfiltered, rows 0 to 2 are the
    // first model's pictures and row 3 is the second model's; with a filter the rows close up.
    void Select(int row) { panel->GetListView()->Select(unsigned(row), false); }
    int Tiles() const { return int(panel->GetListView()->GetTiles().size()); }
    // There is no range check here, so the row must be below Tiles().
    QString Label(int row) const { return panel->GetListView()->GetTiles()[size_t(row)]->Label(); }

    std::unique_ptr<Study> study;
    // Both models are borrowed from the study and not deleted here; they must not be used after
    // the study is reset.
    Geometry* first = nullptr;
    Geometry* second = nullptr;
    std::unique_ptr<PictureTabWidget> panel;
};

} // namespace

// One run through typing, losing the study and switching tabs. The parts build on each other: the
// tile counts near the end rely on the filter having been emptied when the study was taken away.
TEST_F(PicturesPanelTest, ListsEveryModelsPicturesFilteredByNameAndResolvesTheSelectedTile)
{
    ASSERT_EQ(Tiles(), 4);
    EXPECT_TRUE(Label(0).startsWith(QStringLiteral("Model A - Scan front ["))) << Label(0).toStdString();
    // Row 2 is the picture that the first model's xRayIndex names, and its label carries the mark
    // (*).
    EXPECT_TRUE(Label(2).contains(QStringLiteral("scan x-ray (*)")));
    EXPECT_TRUE(Label(3).startsWith(QStringLiteral("Model B - Scan side")));

    // Typing refreshes at every edit; the filter ignores case.
    panel->show();
    QTest::keyClicks(panel->GetFilterEdit(), QStringLiteral("SCAN"));
    // "Photo" drops out, which leaves Scan front, scan x-ray and Scan side in rows 0 to 2.
    ASSERT_EQ(Tiles(), 3);
    Select(2);
    const PictureTabWidget::Selection picked = panel->GetSelection();
    ASSERT_NE(picked.internal, nullptr);
    EXPECT_EQ(picked.internal->GetName(), L"Scan side");
    // Row 2 of the filtered list has to resolve to position 0 of the second model. Using the row
    // as an index into the first model would give "scan x-ray" instead.
    EXPECT_EQ(picked.model, second);
    EXPECT_EQ(picked.indexInModel, 0);
    // The external list stays empty: every row is an internal picture.
    EXPECT_TRUE(panel->GetExternalImageList()->GetImages().empty());

    // Without a study Add picture goes off and the filter empties; Take picture stays.
    panel->SetStudy(nullptr);
    EXPECT_FALSE(panel->GetAction(PictureTabWidget::AddPictureIndex)->isEnabled());
    EXPECT_TRUE(panel->GetAction(PictureTabWidget::TakePictureIndex)->isEnabled());
    EXPECT_TRUE(panel->GetFilterEdit()->text().isEmpty());
    panel->SetStudy(study.get());
    EXPECT_TRUE(panel->GetAction(PictureTabWidget::AddPictureIndex)->isEnabled());

    // Hiding does not refresh; showing does.
    panel->SetTabActive(true);
    // Four again, "Photo" included, because the filter text went with the study.
    EXPECT_EQ(Tiles(), 4);
    // Added behind the panel's back, so the tile count tells whether the panel has read the models
    // again: 4 while it has not, 5 once it has.
    AddPicture(*second, QStringLiteral("later"));
    panel->SetTabActive(false);
    EXPECT_EQ(Tiles(), 4);
    EXPECT_FALSE(panel->IsTabActive());
    panel->SetTabActive(true);
    EXPECT_EQ(Tiles(), 5);
    // isHidden reports a child that was hidden itself, whereas isVisible would also be false
    // merely because a parent is not shown.
    EXPECT_TRUE(panel->GetToolbar()->isHidden());
    EXPECT_TRUE(panel->GetTakeButton()->isHidden());
}

// The slot returns with the menu still open, so the test can pick it up as the active popup and
// read its actions without a modal handler.
TEST_F(PicturesPanelTest, TheContextMenuOffersTheTwentySixActions)
{
    panel->show();
    Select(0);
    panel->customContextMenuRequestedSlot(QPoint(20, 20));
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QStringList texts;
    for (QAction* action : menu->actions())
        texts << action->text();
    // Comparing whole lists checks the wording and the order together. A separator would show up
    // as an empty text and fail the comparison.
    EXPECT_EQ(texts, (QStringList{"Take picture",
                                  "Add picture",
                                  "Remove picture",
                                  "Export picture",
                                  "Export all pictures",
                                  "Calibrate picture",
                                  "Change picture name and description",
                                  "Rotate left",
                                  "Rotate right",
                                  "Mirror horizontaly",
                                  "Mirror verticaly",
                                  "Crop picture",
                                  "Adjustments",
                                  "Rotate",
                                  "Move up",
                                  "Move down",
                                  "Print picture",
                                  "Generate cephalometry picture",
                                  "Set as cephalogram",
                                  "Set as personal",
                                  "Background",
                                  "Foreground",
                                  "Left",
                                  "Right",
                                  "Reset picture planes",
                                  "Show as floating window"}));
    for (QAction* action : menu->actions())
        EXPECT_TRUE(action->isVisible() && action->isEnabled()) << action->text().toStdString();
    // Left open, the menu would remain the active popup and take the input of later tests.
    menu->close();
}

// The picture removed stands above the X-ray, so both the removal and its undo have to correct the
// X-ray index as well as the list.
TEST_F(PicturesPanelTest, RemovingAsksFirstAndUndoPutsThePictureBackWithTheXRayMark)
{
    // Kept to check identity: undo has to put back this very object, not an equal copy.
    InternalImage* photo = first->internalImages[1];
    Select(1);
    {
        // Each sequence has its own block, so the first is gone before the second begins to answer
        // windows.
        ModalSequence answers({Answer(QMessageBox::No)});
        panel->RemovePictureActionTriggered();
        ASSERT_TRUE(answers.WaitDone());
        EXPECT_EQ(answers.titles, QStringList{"Question"});
        EXPECT_EQ(answers.texts, QStringList{"Do you want delete picture?"});
    }
    EXPECT_EQ(first->internalImages.size(), 3u);
    {
        ModalSequence answers({Answer(QMessageBox::Yes)});
        panel->RemovePictureActionTriggered();
        ASSERT_TRUE(answers.WaitDone());
    }
    ASSERT_EQ(first->internalImages.size(), 2u);
    // The X-ray slides from position 2 to 1 when position 1 is removed; left at 2, the index would
    // point past the end of the two remaining pictures.
    EXPECT_EQ(first->GetParameters().xRayIndex, 1);
    EXPECT_EQ(Tiles(), 3);
    HistoryManager::Instance().Undo();
    ASSERT_EQ(first->internalImages.size(), 3u);
    EXPECT_EQ(first->internalImages[1], photo);
    EXPECT_EQ(first->GetParameters().xRayIndex, 2);
}

// Starts from front, photo, xray with the mark at 2. Rows and positions agree for the first model,
// as no filter is set.
TEST_F(PicturesPanelTest, MovingKeepsTheXRayMarkOnItsPictureAndStopsAtTheEnds)
{
    InternalImage* front = first->internalImages[0];
    InternalImage* photo = first->internalImages[1];
    InternalImage* xray = first->internalImages[2];
    // The picture above the X-ray moves down: the mark moves up with the X-ray.
    Select(1);
    // Swaps positions 1 and 2. The X-ray was not the picture moved, yet its index has to follow
    // from 2 to 1.
    panel->MoveDownClickedSlot();
    EXPECT_EQ(first->internalImages, (std::vector<InternalImage*>{front, xray, photo}));
    EXPECT_EQ(first->GetParameters().xRayIndex, 1);
    // The X-ray itself moves up: the mark goes with it.
    Select(1);
    panel->MoveUpClickedSlot();
    EXPECT_EQ(first->internalImages, (std::vector<InternalImage*>{xray, front, photo}));
    EXPECT_EQ(first->GetParameters().xRayIndex, 0);
    // The first up and the last down change nothing; neither is recorded.
    Select(0);
    panel->MoveUpClickedSlot();
    Select(2);
    panel->MoveDownClickedSlot();
    // Row 3 is the second model's single picture, first and last in its list at once. A move must
    // not carry it into the neighbouring model.
    Select(3);
    panel->MoveDownClickedSlot();
    EXPECT_EQ(first->internalImages, (std::vector<InternalImage*>{xray, front, photo}));
    EXPECT_EQ(second->internalImages.size(), 1u);
    // Still zero although two of the moves above did reorder the list: moving a picture leaves no
    // undo step at all, unlike removing or cropping.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
}

// Runs three dialogs through the same checks, then applies one of them, which shows that the
// unchanged bytes come from cancelling and not from a dialog without effect.
TEST_F(PicturesPanelTest, CancelledRotateAdjustAndCropChangeNothing)
{
    InternalImage* photo = first->internalImages[1];
    const QByteArray before = Bytes(photo);
    Select(1);
    // Pointers to member functions, so that one loop can call each slot; the name is there to tell
    // in a failure message which edit it was.
    const struct
    {
        const char* name;
        void (PictureTabWidget::*slot)();
    } edits[] = {{"rotate", &PictureTabWidget::RotateClickedSlot},
                 {"adjust", &PictureTabWidget::AdjustmentClickedSlot},
                 {"crop", &PictureTabWidget::CadrClickedSlot}};
    for (const auto& edit : edits) {
        // Built anew in each pass and before the slot, since the slot does not return until its
        // dialog is closed.
        ModalSequence answers({Press(QStringLiteral("Cancel"))});
        (panel.get()->*edit.slot)();
        ASSERT_TRUE(answers.WaitDone()) << edit.name;
        EXPECT_EQ(Bytes(photo), before) << edit.name;
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0) << edit.name;
        // Once the slot has returned, the panel must hold no pointer to a crop dialog that has
        // already closed. It is checked after all three edits.
        EXPECT_EQ(panel->GetCropDialog(), nullptr);
    }
    // Applied, the same rotation dialog turns the picture in one undo step.
    ModalSequence turn({[](QWidget* w) {
        // Takes the first slider in the dialog. Set to 90, it turns the 90 x 120 photo into 120 x
        // 90.
        w->findChild<QSlider*>()->setValue(90);
        Button(w, QStringLiteral("Apply"))->click();
    }});
    panel->RotateClickedSlot();
    ASSERT_TRUE(turn.WaitDone());
    EXPECT_EQ(photo->GetImage()->size(), QSize(120, 90));
    HistoryManager::Instance().Undo();
    EXPECT_EQ(photo->GetImage()->size(), QSize(90, 120));
}

// A left turn, both mirrors and a right turn add up to a half turn, not to the original. With the
// white corner the bytes differ until undone, so the final comparison really tests the four undo
// steps.
TEST_F(PicturesPanelTest, QuarterTurnsAndMirrorsAreOneUndoStepEach)
{
    InternalImage* photo = first->internalImages[1];
    const QByteArray before = Bytes(photo);
    Select(1);
    panel->GetAction(PictureTabWidget::RotateLeftIndex)->trigger();
    EXPECT_EQ(photo->GetImage()->size(), QSize(120, 90));
    panel->GetAction(PictureTabWidget::MirrorHorizontalyIndex)->trigger();
    panel->GetAction(PictureTabWidget::MirrorVerticalyIndex)->trigger();
    panel->GetAction(PictureTabWidget::RotateRightIndex)->trigger();
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 4);
    for (int i = 0; i < 4; ++i)
        HistoryManager::Instance().Undo();
    EXPECT_EQ(Bytes(photo), before);
}

// Covers both ways out of the crop dialog: the first adds a picture and leaves the original alone,
// the second overwrites the original. The second part starts from the redone state with four
// pictures.
TEST_F(PicturesPanelTest, CropApplyToNewAddsOnePictureAfterTheOriginalInOneStep)
{
    InternalImage* front = first->internalImages[0];
    const QByteArray before = Bytes(front);
    Select(0);
    ModalSequence answers({[](QWidget* w) {
        auto* cropper = w->findChild<ImageCropper*>();
        const QSizeF size = cropper->size();
        // Given as fractions of the cropper's own size, so it holds whatever size the dialog has:
        // the rectangle runs from 30 to 60 percent in both directions.
        cropper->setCroppingRect(
            QRectF(size.width() * 0.3, size.height() * 0.3, size.width() * 0.3, size.height() * 0.3));
        Button(w, QStringLiteral("Apply to new"))->click();
    }});
    panel->CadrClickedSlot();
    ASSERT_TRUE(answers.WaitDone());
    ASSERT_EQ(first->internalImages.size(), 4u);
    EXPECT_EQ(first->internalImages[0], front);
    EXPECT_EQ(Bytes(front), before);
    InternalImage* crop = first->internalImages[1];
    EXPECT_EQ(crop->GetName(), L"Scan front");
    EXPECT_LT(crop->GetImage()->width(), front->GetImage()->width());
    // The X-ray moved one place down and its mark with it.
    EXPECT_EQ(first->GetParameters().xRayIndex, 3);
    // Inserting the picture and shifting the X-ray mark from 2 to 3 are one step, so the single
    // undo below has to revert both.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(first->internalImages.size(), 3u);
    EXPECT_EQ(first->GetParameters().xRayIndex, 2);
    HistoryManager::Instance().Redo();
    ASSERT_EQ(first->internalImages.size(), 4u);
    // Redo brings back the same object, so the picture has to stay alive while it is out of the
    // model's list and held by the undo record.
    EXPECT_EQ(first->internalImages[1], crop);
    EXPECT_EQ(first->GetParameters().xRayIndex, 3);

    // "Apply" replaces the picture's own content.
    Select(0);
    ModalSequence apply({[](QWidget* w) {
        auto* cropper = w->findChild<ImageCropper*>();
        const QSizeF size = cropper->size();
        cropper->setCroppingRect(
            QRectF(size.width() * 0.3, size.height() * 0.3, size.width() * 0.3, size.height() * 0.3));
        // Needs the exact match in Button, as the same dialog also has "Apply to new".
        Button(w, QStringLiteral("Apply"))->click();
    }});
    panel->CadrClickedSlot();
    ASSERT_TRUE(apply.WaitDone());
    EXPECT_EQ(first->internalImages.size(), 4u);
    EXPECT_NE(Bytes(front), before);
}

// Opens the calibration window three times: with nothing selected, confirmed without calibrating,
// and calibrated. The result belongs to the picture for which the window was opened, not to the
// tile selected when Ok is pressed.
TEST_F(PicturesPanelTest, CalibrationReplacesThePictureMarkedCalibratedInOneStep)
{
    // Without a selected picture the window is built but not shown.
    panel->CalibratePictureActionTriggered();
    ASSERT_NE(panel->GetCalibrationWindow(), nullptr);
    EXPECT_FALSE(panel->GetCalibrationWindow()->isVisible());

    InternalImage* photo = first->internalImages[1];
    const QByteArray before = Bytes(photo);
    Select(1);
    panel->CalibratePictureActionTriggered();
    Mivo::Components::ViewPictureWidget* viewer = panel->GetCalibrationViewer();
    ASSERT_TRUE(viewer && panel->GetCalibrationWindow()->isVisible());
    // Ok before calibrating stores nothing.
    viewer->GetOkButton()->setEnabled(true);
    viewer->GetOkButton()->click();
    EXPECT_EQ(Bytes(photo), before);

    panel->CalibratePictureActionTriggered();
    // Asked for again after the window is reopened, so that the clicks below go to the viewer now
    // in use.
    viewer = panel->GetCalibrationViewer();
    Mivo::Components::PictureWidget* picture = viewer->GetPictureWidget();
    // Two points on one horizontal line, 40 widget pixels apart; the length entered below, 20, is
    // what that distance stands for.
    for (const QPoint& at : {QPoint(10, 20), QPoint(50, 20)}) {
        QTest::mousePress(picture, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(picture, Qt::LeftButton, Qt::NoModifier, at);
    }
    viewer->GetLengthSpinBox()->setValue(20);
    // This button has to come on by itself from the two points and the length, unlike Ok above,
    // which the test enabled.
    ASSERT_TRUE(viewer->GetCalibrateButton()->isEnabled());
    viewer->GetCalibrateButton()->click();
    // The tile elsewhere changes nothing: the result goes to the picture opened.
    Select(0);
    viewer->GetOkButton()->click();
    EXPECT_TRUE(photo->calibrated);
    EXPECT_NE(Bytes(photo), before);
    EXPECT_FALSE(first->internalImages[0]->calibrated);
    panel->Refresh();
    EXPECT_TRUE(Label(1).contains(QStringLiteral("Photo (CA)")));
    // The calibrated flag and the new content form one step; the one undo has to restore both.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_FALSE(photo->calibrated);
    EXPECT_EQ(Bytes(photo), before);
}

// The slot's argument picks the entry of pictureIndices. The value stored is the picture's
// position in its own model's list, and -1 means that no picture is set.
TEST_F(PicturesPanelTest, RolesGoToThePicturesOwnModelAndRecordOnlyChanges)
{
    // "Background" twice records once.
    Select(1);
    panel->SetImageClickedSlot(0);
    panel->SetImageClickedSlot(0);
    EXPECT_EQ(first->GetParameters().pictureIndices[0], 1);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);

    // A picture of the second model becomes that model's picture plane 2 and its X-ray.
    Select(3);
    panel->SetImageClickedSlot(2);
    // Row 3 of the combined list is stored as 0, its position in the second model. The first
    // model's entry stays -1 although that model is the active one.
    EXPECT_EQ(second->GetParameters().pictureIndices[2], 0);
    EXPECT_EQ(first->GetParameters().pictureIndices[2], -1);
    panel->SetAsCephalogramClickedSlot();
    EXPECT_EQ(second->GetParameters().xRayIndex, 0);
    EXPECT_EQ(first->GetParameters().xRayIndex, 2);
    // Undone in reverse order: first the X-ray, then the picture plane. The "Background" step from
    // the start remains, so the reset below still has a plane to clear.
    HistoryManager::Instance().Undo();
    HistoryManager::Instance().Undo();
    EXPECT_EQ(second->GetParameters().pictureIndices[2], -1);
    EXPECT_EQ(second->GetParameters().xRayIndex, -1);

    // Reset clears the active model's planes in one step; with none set it records nothing.
    const int steps = HistoryManager::Instance().GetUndoCount();
    panel->ResetPicturePlanesClickedSlot();
    EXPECT_EQ(first->GetParameters().pictureIndices[0], -1);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), steps + 1);
    panel->ResetPicturePlanesClickedSlot();
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), steps + 1);
}

TEST_F(PicturesPanelTest, FloatingWindowsAndTheBrowser)
{
    Select(1);
    panel->ShowFloatingActionTriggered();
    QObject* window = first->internalImages[1]->GetFloatingWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(qobject_cast<QWidget*>(window)->windowTitle(), QStringLiteral("Picture - Photo"));
    // A second one for the same picture replaces it; another picture has its own.
    QPointer<QObject> former(window);
    panel->ShowFloatingActionTriggered();
    EXPECT_TRUE(former.isNull());
    Select(0);
    panel->ShowFloatingActionTriggered();
    EXPECT_NE(first->internalImages[0]->GetFloatingWindow(), nullptr);
    EXPECT_NE(first->internalImages[1]->GetFloatingWindow(), nullptr);

    // A double click opens the browser at the tile.
    ModalSequence browser({[](QWidget* w) {
        // Compared by class name as text, which needs no header for the dialog class. The name has
        // to include the namespaces.
        EXPECT_TRUE(w->inherits("Mivo::Components::ViewPicturesListFloatingDialog"));
        w->close();
    }});
    panel->show();
    // The double click itself blocks while the browser is open, so the handler has to be in place
    // beforehand.
    QTest::mouseDClick(panel->GetListView()->GetTiles()[2], Qt::LeftButton);
    ASSERT_TRUE(browser.WaitDone());
}

// Three files are chosen and the middle one is unreadable. The import has to report it and go on,
// and the two that load share one undo step.
TEST_F(PicturesPanelTest, ImportAddsTheReadableFilesInOneStepWithTheTypedPrefix)
{
    const KeptDir dir{KeptFolder(QStringLiteral("import"))};
    ASSERT_TRUE(dir.isValid());
    const QString good1 = dir.filePath(QStringLiteral("front.png"));
    const QString broken = dir.filePath(QStringLiteral("broken.jpg"));
    const QString good2 = dir.filePath(QStringLiteral("lateral.jpg"));
    // The images come from the external program "convert". When it can't be started, execute
    // returns a negative code and the test stops here.
    for (const auto& made : {std::make_pair(good1, QStringLiteral("xc:#3060a0")),
                             std::make_pair(good2, QStringLiteral("gradient:black-white"))})
        ASSERT_EQ(
            QProcess::execute(QStringLiteral("convert"),
                              {QStringLiteral("-size"), QStringLiteral("200x150"), made.second, made.first}),
            0);
    {
        // The block ends the file's life, which flushes and closes it before the import reads it.
        QFile file(broken);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("this is not a picture");
    }
    const int steps = HistoryManager::Instance().GetUndoCount();
    QString offered;
    // Four windows in this order: the file dialog, the details of front.png, the error box for
    // broken.jpg, the details of lateral.jpg. Index 2 in titles and texts is therefore the error
    // box.
    ModalSequence answers({
        ChooseFile(QStringLiteral("\"front.png\" \"broken.jpg\" \"lateral.jpg\"")),
        [](QWidget* w) {
            auto* dialog = qobject_cast<PictureInfoDialog*>(w);
            ASSERT_NE(dialog, nullptr);
            QTest::keyClicks(dialog->GetPrefixEdit(), QStringLiteral("pre_"));
            dialog->GetOkButton()->click();
        },
        Answer(QMessageBox::Ok),
        [&offered](QWidget* w) {
            auto* dialog = qobject_cast<PictureInfoDialog*>(w);
            ASSERT_NE(dialog, nullptr);
            // Read before anything is typed, so it shows what the dialog offers by itself: the
            // prefix entered for the first file.
            offered = dialog->GetPrefixEdit()->text();
            dialog->GetWorkingPicture()->secondPicture = true; // marked for cephalometry
            dialog->GetOkButton()->click();
        },
    });
    // Set before the import starts, because the handler types bare file names, which have to be
    // found in the folder where the dialog opens.
    Settings().SetImagePath(dir.path() + QLatin1Char('/'));
    panel->AddPictureActionTriggered();
    ASSERT_TRUE(answers.WaitDone());
    EXPECT_EQ(answers.texts[2], QStringLiteral("File load error. Format is not recognizable."));
    EXPECT_EQ(answers.titles[2], QStringLiteral("Add picture to the model"));
    EXPECT_EQ(offered, QStringLiteral("pre_"));
    ASSERT_EQ(first->internalImages.size(), 5u);
    EXPECT_EQ(first->internalImages[3]->GetName(), L"pre_front");
    EXPECT_EQ(first->internalImages[4]->GetName(), L"pre_lateral");
    // The three pictures already there fill positions 0 to 2, so the imports land at 3 and 4. The
    // mark goes to 4, the one flagged in its dialog, and the undo returns it to 2.
    EXPECT_EQ(first->GetParameters().xRayIndex, 4);
    EXPECT_EQ(Tiles(), 6);
    EXPECT_EQ(Settings().GetImagePath(), dir.path() + QLatin1Char('/'));
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), steps + 1);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(first->internalImages.size(), 3u);
    EXPECT_EQ(first->GetParameters().xRayIndex, 2);
}

// With the second model active the panel first asks for the target. Closing that question counts
// as a refusal, and no file dialog may follow.
TEST_F(PicturesPanelTest, ImportIntoAnotherActiveModelAsksWhereAndStopsWhenRefused)
{
    study->SetActiveGeometry(1);
    ModalSequence answers({[](QWidget* w) { w->close(); }});
    panel->AddPictureActionTriggered();
    ASSERT_TRUE(answers.WaitDone());
    EXPECT_EQ(answers.titles, QStringList{"Where to add?"});
    // Gives a window opened late through the event loop time to appear before its absence is
    // checked.
    QTest::qWait(100);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(PicturesPanelExportNames, NamesStayInTheFolderAndNeverOverwrite)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.path();
    // The temporary QFile closes at the end of the statement and leaves an empty scan.jpg behind,
    // which takes that name.
    QFile(folder + QStringLiteral("/scan.jpg")).open(QIODevice::WriteOnly);
    // Characters that can't stay in a file name become underscores. "../../x" gives four of them,
    // as many as its two ".." and two "/" together; an empty name still yields a usable one, "_".
    const struct
    {
        const char* name;
        const char* file;
    } cases[] = {{"scan", "scan_1.jpg"},  {"photo", "photo.jpg"},        {"../../x", "____x.jpg"},
                 {"a/b\\c", "a_b_c.jpg"}, {"tab\there", "tab_here.jpg"}, {"", "_.jpg"},
                 {"..", "_.jpg"}};
    for (const auto& c : cases) {
        const QString file = PictureTabWidget::ExportFileName(folder, QString::fromUtf8(c.name));
        EXPECT_EQ(file, folder + QLatin1Char('/') + QString::fromLatin1(c.file)) << c.name;
        // Checks the resolved folder as well as the text: no name may lead out of the chosen
        // folder.
        EXPECT_EQ(QFileInfo(file).absolutePath(), QDir(folder).absolutePath()) << c.name;
    }
    // With scan.jpg and scan_1.jpg both taken, the number has to go on to 2.
    QFile(folder + QStringLiteral("/scan_1.jpg")).open(QIODevice::WriteOnly);
    EXPECT_EQ(PictureTabWidget::ExportFileName(folder, QStringLiteral("scan")),
              folder + QStringLiteral("/scan_2.jpg"));
}

// Exports the same six pictures twice into a folder that already holds one clashing file, then
// repeats the export to a folder that refuses writing.
TEST_F(PicturesPanelTest, ExportAllWritesTheListedPicturesBesideExistingFiles)
{
    const KeptDir dir{KeptFolder(QStringLiteral("exportall"))};
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.path();
    {
        QFile existing(folder + QStringLiteral("/Scan side.jpg"));
        ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
        existing.write("keep me");
    }
    // A picture from a PNG file small enough to keep the file's own bytes, and one whose
    // name came from an exchanged study.
    const QString png = folder + QStringLiteral("/source.png");
    ASSERT_TRUE(Pattern(40, 30, qRgb(1, 2, 3)).save(png));
    auto* fromPng = new InternalImage(-1);
    ASSERT_TRUE(fromPng->LoadFromFile(png.toStdWString(), L"plain", L""));
    fromPng->AddObserver(second);
    second->internalImages.push_back(fromPng);
    AddPicture(*second, QStringLiteral("../../x"));
    // Removed so that the folder listing holds nothing but the old file and the exports, and so
    // that the bytes have to come from the picture in memory.
    QFile::remove(png);
    panel->Refresh();

    // Twelve exports and the existing file make 13 names. "Scan side.jpg" is taken from the start,
    // so that picture gets _1 in the first round and _2 in the second, while the others begin
    // without a number.
    for (int round = 0; round < 2; ++round) {
        ModalSequence answers({ChooseFile(folder)});
        panel->ExportAllPictureActionTriggered();
        ASSERT_TRUE(answers.WaitDone());
        EXPECT_EQ(answers.Done(), 1u); // no error box
    }
    QStringList files = QDir(folder).entryList(QDir::Files);
    // Sorted again by character code, which puts capitals before the underscore and the underscore
    // before small letters, as in the expected list.
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files,
              (QStringList{"Photo.jpg", "Photo_1.jpg", "Scan front.jpg", "Scan front_1.jpg", "Scan side.jpg",
                           "Scan side_1.jpg", "Scan side_2.jpg", "____x.jpg", "____x_1.jpg", "plain.jpg",
                           "plain_1.jpg", "scan x-ray.jpg", "scan x-ray_1.jpg"}));
    QFile kept(folder + QStringLiteral("/Scan side.jpg"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("keep me"));
    QFile plain(folder + QStringLiteral("/plain.jpg"));
    ASSERT_TRUE(plain.open(QIODevice::ReadOnly));
    // The name ends in .jpg but the content still begins with the PNG signature: the picture's
    // stored bytes are written as they are, without encoding them again.
    EXPECT_TRUE(plain.readAll().startsWith("\x89PNG"));
    EXPECT_EQ(Settings().GetExportImagePath(), folder);
    EXPECT_EQ(panel->GetListView()->GetSelectedIndex(), Tiles() - 1);

    // A folder that cannot be written, even by the superuser, reports each picture (its
    // listing is short, so the dialog opens at once).
    panel->GetFilterEdit()->setText(QStringLiteral("scan"));
    panel->Refresh();
    // The filter limits the export too: Scan front, scan x-ray and Scan side are left, hence three
    // error boxes after the folder dialog.
    ASSERT_EQ(Tiles(), 3);
    ModalSequence failing({ChooseFile(QStringLiteral("/sys")), Answer(QMessageBox::Ok),
                           Answer(QMessageBox::Ok), Answer(QMessageBox::Ok)});
    panel->ExportAllPictureActionTriggered();
    ASSERT_TRUE(failing.WaitDone());
    // mid(1) skips the entry that belongs to the folder dialog.
    EXPECT_EQ(failing.texts.mid(1), (QStringList{"File save error", "File save error", "File save error"}));
    EXPECT_EQ(failing.titles[1], QStringLiteral("Export picture"));
}

// Prints to a PDF, turns the page into an image and measures the dark area, so position and size
// are judged from the finished output rather than from the painter's settings.
TEST(PicturesPanelPrint, ThePictureSitsFiftyPixelsInWithItsProportions)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("picture.pdf"));
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    // With the full page in use, coordinates start at the paper's corner; otherwise the printer's
    // margins would be added to the 50 pixels.
    printer.setFullPage(true);
    printer.setPageSize(QPageSize(QPageSize::A4));
    QImage picture(400, 100, QImage::Format_RGB32);
    picture.fill(qRgb(0, 0, 0));
    ASSERT_TRUE(PictureTabWidget::PaintPicture(&printer, picture));
    // Relies on the external program "pdftoppm". At 72 dpi one pixel is one PDF point, and
    // -singlefile keeps the page number out of the name, which gives page.png.
    ASSERT_EQ(QProcess::execute(QStringLiteral("pdftoppm"),
                                {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"),
                                 QStringLiteral("-singlefile"), pdf, dir.filePath(QStringLiteral("page"))}),
              0);
    const QImage page(dir.filePath(QStringLiteral("page.png")));
    ASSERT_FALSE(page.isNull());
    QRect box;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (qGray(page.pixel(x, y)) < 128)
                box |= QRect(x, y, 1, 1);
    // Device pixels at the printer's resolution, seen at 72 dpi.
    const double scale = 72.0 / printer.resolution();
    EXPECT_NEAR(box.left(), 50 * scale, 1.0);
    EXPECT_NEAR(box.top(), 50 * scale, 1.0);
    EXPECT_NEAR(double(box.width()) / box.height(), 4.0, 0.05);
    // The picture is widened until it also ends 50 pixels from the right edge; its height then
    // follows from the 4 : 1 proportion checked above.
    EXPECT_NEAR(box.right(), page.width() - 50 * scale, 2.0);
    const QString shots = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
    if (!shots.isEmpty())
        page.save(QDir(shots).filePath(QStringLiteral("picturespanel-print.png")));

    // A printer that cannot be painted on is a failure, never a blank success.
    QPrinter broken(QPrinter::ScreenResolution);
    broken.setOutputFormat(QPrinter::PdfFormat);
    // No file can be created under /proc, so the printer can't begin the page and PaintPicture has
    // to return false.
    broken.setOutputFileName(QStringLiteral("/proc/no-such-folder/picture.pdf"));
    EXPECT_FALSE(PictureTabWidget::PaintPicture(&broken, picture));
}

TEST_F(PicturesPanelTest, ExportOnePrintPreviewAndThePatientPhoto)
{
    const KeptDir dir{KeptFolder(QStringLiteral("exportone"))};
    ASSERT_TRUE(dir.isValid());
    InternalImage* photo = first->internalImages[1];
    Select(1);
    const QString target = dir.filePath(QStringLiteral("chosen.jpg"));
    ModalSequence save({ChooseFile(target)});
    panel->ExportPictureActionTriggered();
    ASSERT_TRUE(save.WaitDone());
    EXPECT_EQ(save.titles, QStringList{"Export picture"});
    QFile written(target);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // The exported file equals the picture's stored bytes exactly, so exporting loses no quality.
    EXPECT_EQ(written.readAll(), Bytes(photo));
    // Stored with a closing slash here, while exporting all pictures stores the folder without
    // one. Code that joins a file name to this setting has to cope with both.
    EXPECT_EQ(Settings().GetExportImagePath(), dir.path() + QLatin1Char('/'));

    // The preview paints the selected picture; closing it prints nothing.
    ModalSequence preview({[](QWidget* w) {
        EXPECT_TRUE(w->inherits("QPrintPreviewDialog"));
        // Lets the event loop run so that the preview gets to paint the page before it is closed.
        QTest::qWait(100);
        w->close();
    }});
    panel->PrintPictureClickedSlot();
    ASSERT_TRUE(preview.WaitDone());

    // The patient photo becomes a copy of the picture.
    Mivo::Studies::PersonalInformation* information = study->GetPersonalInformation();
    ASSERT_NE(information, nullptr);
    // ... and the personal information dialog opens with it.
    ModalSequence personal({[](QWidget* w) {
        EXPECT_TRUE(w->inherits("Mivo::Components::PersonalInformationDialog")) << w->metaObject()->className();
        w->close();
    }});
    panel->SetAsPersonalClickedSlot();
    ASSERT_TRUE(personal.WaitDone());
    ASSERT_NE(information->GetPhoto(), nullptr);
    EXPECT_EQ(*information->GetPhoto(), *photo->GetImage());
    // Equal pixels in a separate image: the patient's photo does not depend on the picture staying
    // in the model.
    EXPECT_NE(information->GetPhoto(), photo->GetImage());
}
