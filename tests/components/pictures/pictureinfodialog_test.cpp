// The picture information dialog: names from the view and tag buttons, the OK rules, the
// three results, and calibration, crop, rotation and adjustment of its working picture.
#include "applicationsettings/applicationsettings.h"
#include "components/pictures/pictureinfodialog.h"
#include "components/pictures/picturewidget.h"
#include "components/pictures/rotatepicturewidget.h"
#include "components/pictures/scaledviewpicturewidget.h"
#include "components/pictures/viewpicturewidget.h"
#include "images/internalimage.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSlider>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using Mivo::Components::PictureInfoDialog;
using Settings = Mivo::ApplicationSettings::ApplicationSettings;

// The view icons are embedded in the program's resources.
static void InitPictureResources()
{
    // This macro must be used outside any namespace, which is why the function stands before the
    // unnamed one.
    Q_INIT_RESOURCE(resources);
}

namespace {

// Keeps the picture settings the tests change, which are shared by the whole process, and puts
// them back afterwards, so that the tests do not depend on their order.
class PictureInfoDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitPictureResources();
        Settings& settings = Settings::Instance();
        savedAppend = settings.GetAppendNameInPictureDialog();
        savedUse = {settings.useUserPictureTag1, settings.useUserPictureTag2, settings.useUserPictureTag3};
        // Two texts are enough: no test here writes a third one.
        savedText = {settings.userPictureTag1, settings.userPictureTag2};
    }
    // Also runs after a failed assertion, so a broken test does not leave its settings to the
    // next.
    void TearDown() override
    {
        Settings& settings = Settings::Instance();
        settings.SetAppendNameInPictureDialog(savedAppend);
        settings.useUserPictureTag1 = savedUse[0];
        settings.useUserPictureTag2 = savedUse[1];
        settings.useUserPictureTag3 = savedUse[2];
        settings.userPictureTag1 = savedText[0];
        settings.userPictureTag2 = savedText[1];
    }

    bool savedAppend = false;
    std::vector<bool> savedUse;
    std::vector<QString> savedText;
};

// A photo-like picture: a face-coloured oval on a blue-grey background with a smile.
QImage PictureInfoDialogTestPhoto(int width = 480, int height = 640)
{
    // All shapes are placed by fractions of the size, so the picture can be made at any size. At
    // 480 x 640 the face spans x 96 to 384 and y 64 to 512.
    QImage image(width, height, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so the whole area is filled before anything is drawn.
    image.fill(qRgb(90, 110, 140));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(236, 200, 170));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRectF(width * 0.2, height * 0.1, width * 0.6, height * 0.7));
    painter.setBrush(QColor(60, 40, 30));
    painter.drawEllipse(QRectF(width * 0.36, height * 0.35, width * 0.06, height * 0.04));
    painter.drawEllipse(QRectF(width * 0.58, height * 0.35, width * 0.06, height * 0.04));
    painter.setBrush(Qt::white);
    // Angles are in sixteenths of a degree. Starting at three o'clock, a negative span runs
    // clockwise, so -180 degrees draws the lower half of the ellipse: the smile.
    painter.drawChord(QRectF(width * 0.38, height * 0.52, width * 0.24, height * 0.12), 0, -180 * 16);
    return image;
}

// Runs action on the next modal dialog that opens, from the event loop.
void PictureInfoDialogTestWhenModalOpens(const std::function<void(QWidget*)>& action, bool* seen)
{
    // The function captures the shared pointer that holds it, so it is still there when a timer
    // fires after this helper has returned.
    auto poll = std::make_shared<std::function<void(int)>>();
    *poll = [action, seen, poll](int tries) {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) {
            // 200 more tries, 20 ms apart, make about four seconds. After that the search ends and
            // seen stays false, which the callers check.
            if (tries > 0)
                QTimer::singleShot(20, [poll, tries]() { (*poll)(tries - 1); });
            return;
        }
        *seen = true;
        // Runs with seen already set, so a check that fails inside the action is not mistaken for
        // a dialog that never opened.
        action(modal);
    };
    // Only arms the timer and returns. The caller then opens the dialog, whose event loop runs the
    // search, so seen must live until that dialog has closed.
    QTimer::singleShot(20, [poll]() { (*poll)(200); });
}

// Finds a button by its exact text, for dialogs whose buttons are not reached through a getter.
// The text includes any spaces, and the result is null if none matches.
QPushButton* ButtonWithText(QWidget* parent, const QString& text)
{
    for (QPushButton* button : parent->findChildren<QPushButton*>())
        if (button->text() == text)
            return button;
    return nullptr;
}

std::vector<uint8_t> Bytes(Mivo::Images::InternalImage* picture)
{
    // A copy, so it stays comparable after a tool has changed or replaced the working picture.
    return std::vector<uint8_t>(picture->GetBuffer(), picture->GetBuffer() + picture->GetBufferSize());
}

} // namespace

TEST_F(PictureInfoDialogTest, ViewButtonsNameThePictureAndSetTheXRayFlag)
{
    // With appending off, the name is the view's alone and can be compared as a whole.
    Settings::Instance().SetAppendNameInPictureDialog(false);
    PictureInfoDialog dialog(nullptr, PictureInfoDialogTestPhoto(), true);
    // Slots count from 0, while the ButtonNClicked methods count from 1: Button4Clicked is slot 3,
    // Smile.
    const struct
    {
        int slot;
        const char* name;
        bool xRay;
    } views[] = {{0, "Left_Profile", false},      {1, "Left_Semi_Profile", false}, {2, "Anfas", false},
                 {3, "Smile", false},             {4, "Right_Semi_Profile", false}, {5, "Right_Profile", false},
                 {6, "Cephalometry", true},       {7, "Pantomogram", true},         {8, "PA", true},
                 {9, "Maxilla", false},           {10, "Mandible", false},          {11, "Occlusion", false},
                 {12, "Right_In_Mounth", false},  {13, "Left_In_Mounth", false}};
    for (const auto& view : views) {
        // Each after an X-ray view, so that a false flag is really cleared.
        dialog.GetViewButton(6)->click();
        // Clicking the real button also checks that it is connected to its view; calling the slot
        // method would not.
        dialog.GetViewButton(view.slot)->click();
        EXPECT_EQ(dialog.GetNameEdit()->text(), QLatin1String(view.name)) << view.slot;
        EXPECT_EQ(dialog.IsXRayView(), view.xRay) << view.slot;
        EXPECT_FALSE(dialog.GetViewButton(view.slot)->icon().isNull()) << view.slot;
        EXPECT_EQ(dialog.GetViewButton(view.slot)->size(), QSize(55, 70));
    }
    EXPECT_TRUE(dialog.GetOkButton()->isEnabled());
    // The dialog was built with true as its last argument, for the last picture: the button reads
    // Finish instead of Next, and there is nothing further to cancel.
    EXPECT_EQ(dialog.GetOkButton()->text(), QStringLiteral(" Finish "));
    EXPECT_TRUE(dialog.GetCancelAllButton()->isHidden());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Picture information"));
}

TEST_F(PictureInfoDialogTest, TextsAreNeverCutNorOverlapTheViewPictures)
{
    // A large font, as a translation or a system font makes texts wider: every label, button
    // and the date field still gets the width its text needs, inside the dialog, and no text
    // widget lies over a view button.
    const QFont original = QApplication::font();
    QFont large = original;
    // pointSizeF is -1 for a font whose size is set in pixels, so 9 points stand in for it then. A
    // 10 point font becomes 15 points.
    large.setPointSizeF((original.pointSizeF() > 0 ? original.pointSizeF() : 9.0) * 1.5);
    // Set before the dialog is built, so that its layout is made for the large font from the
    // start.
    QApplication::setFont(large);
    {
        // The inner block destroys the dialog before the font is put back.
        PictureInfoDialog dialog(nullptr, PictureInfoDialogTestPhoto(), false);
        dialog.show();
        QApplication::processEvents();
        const QRect inside = dialog.rect();
        std::vector<QWidget*> texts;
        for (QWidget* w : dialog.findChildren<QWidget*>()) {
            if (!w->isVisible())
                continue;
            // Buttons without text are left out, since the view buttons show pictures and are
            // compared with the texts further down.
            const bool text = qobject_cast<QLabel*>(w) || qobject_cast<QCheckBox*>(w) ||
                              qobject_cast<QDateEdit*>(w) ||
                              (qobject_cast<QPushButton*>(w) && !qobject_cast<QPushButton*>(w)->text().isEmpty());
            if (!text || (qobject_cast<QLabel*>(w) && qobject_cast<QLabel*>(w)->text().isEmpty()))
                continue;
            texts.push_back(w);
            // Positions are relative to each widget's parent. Mapping them to the dialog makes
            // widgets from different parents comparable.
            const QRect r(w->mapTo(&dialog, QPoint(0, 0)), w->size());
            SCOPED_TRACE(w->metaObject()->className() + std::string(" ") + w->objectName().toStdString());
            EXPECT_TRUE(inside.contains(r)) << "outside the dialog";
            // The size hint is the width Qt reckons the widget needs for its text in the current
            // font.
            EXPECT_GE(w->width(), w->sizeHint().width()) << "its text is cut";
        }
        // Guards the loop itself: if it had found no text widgets, the checks inside it would pass
        // without testing anything.
        EXPECT_GT(texts.size(), 10u);
        for (int i = 0; i < PictureInfoDialog::kViewCount; ++i) {
            QPushButton* view = dialog.GetViewButton(i);
            const QRect v(view->mapTo(&dialog, QPoint(0, 0)), view->size());
            for (QWidget* w : texts)
                EXPECT_FALSE(v.intersects(QRect(w->mapTo(&dialog, QPoint(0, 0)), w->size())))
                    << "view " << i << " lies under " << w->metaObject()->className();
        }
    }
    // The checks above are EXPECTs, which do not leave the function, so the font is put back even
    // when one fails.
    QApplication::setFont(original);
}

TEST_F(PictureInfoDialogTest, AppendNameBuildsOnTheGivenNameEachTime)
{
    // Set before the dialog is built, which reads it to tick its box.
    Settings::Instance().SetAppendNameInPictureDialog(true);
    PictureInfoDialog dialog(nullptr, PictureInfoDialogTestPhoto(), false);
    EXPECT_TRUE(dialog.GetAppendCheckBox()->isChecked());
    // This becomes the base that the view names are added to.
    dialog.SetName(QStringLiteral("IMG_0012"));
    dialog.Button4Clicked(); // Smile
    EXPECT_EQ(dialog.GetNameEdit()->text(), QStringLiteral("IMG_0012_Smile"));
    dialog.Button3Clicked(); // Anfas
    // The view name replaces the one added before, so the result is not IMG_0012_Smile_Anfas.
    EXPECT_EQ(dialog.GetNameEdit()->text(), QStringLiteral("IMG_0012_Anfas"));
    dialog.SetPrefix(QStringLiteral("P1_"));
    dialog.Button3Clicked();
    // The prefix is put in front as it is; the underscore after P1 is part of the prefix, not
    // added by the dialog.
    EXPECT_EQ(dialog.GetFullNameLabel()->text(), QStringLiteral("P1_IMG_0012_Anfas"));
    EXPECT_EQ(dialog.GetFullName(), QStringLiteral("P1_IMG_0012_Anfas"));
    EXPECT_EQ(dialog.GetPrefix(), QStringLiteral("P1_"));

    // Unticking writes the setting at once and names by the view alone.
    dialog.GetAppendCheckBox()->setChecked(false);
    EXPECT_FALSE(Settings::Instance().GetAppendNameInPictureDialog());
    dialog.Button3Clicked();
    // The base name is dropped here as well, not just the view name added to it.
    EXPECT_EQ(dialog.GetNameEdit()->text(), QStringLiteral("Anfas"));
}

TEST_F(PictureInfoDialogTest, OkFollowsTheNameAndThePrefix)
{
    PictureInfoDialog dialog(nullptr, PictureInfoDialogTestPhoto(), false);
    dialog.show();
    EXPECT_FALSE(dialog.GetOkButton()->isEnabled());
    EXPECT_EQ(dialog.GetOkButton()->text(), QStringLiteral(" Next "));
    EXPECT_FALSE(dialog.GetCancelAllButton()->isHidden());
    // Typed as real key presses, so the edit field reports them as it would for a user.
    QTest::keyClicks(dialog.GetPrefixEdit(), QStringLiteral("X"));
    // A prefix alone is enough to enable OK, even while the name is empty.
    EXPECT_TRUE(dialog.GetOkButton()->isEnabled());
    EXPECT_EQ(dialog.GetFullNameLabel()->text(), QStringLiteral("X"));
    dialog.SetName(QString());
    // Setting an empty name disables OK although the prefix is still X, as the full name Xa shows
    // after the next key.
    EXPECT_FALSE(dialog.GetOkButton()->isEnabled());
    QTest::keyClicks(dialog.GetNameEdit(), QStringLiteral("a"));
    EXPECT_TRUE(dialog.GetOkButton()->isEnabled());
    EXPECT_EQ(dialog.GetFullName(), QStringLiteral("Xa"));
    dialog.SetDescription(QStringLiteral("line one\nline two"));
    EXPECT_EQ(dialog.GetDescription(), QStringLiteral("line one\nline two"));
    dialog.SetDate(QDate(2020, 2, 29));
    EXPECT_EQ(dialog.GetDate(), QDate(2020, 2, 29));
}

TEST_F(PictureInfoDialogTest, ResultsOfOkCancelAndCancelAll)
{
    // 9999 differs from Accepted and Rejected, so a caller can tell giving up the whole series
    // from skipping one picture. Cancel all is not tried for the last picture, where its button is
    // hidden.
    const struct
    {
        bool last;
        int button; // 0 OK, 1 Cancel, 2 Cancel all
        int result;
    } cases[] = {{false, 0, QDialog::Accepted}, {false, 1, QDialog::Rejected}, {false, 2, 9999},
                 {true, 1, QDialog::Rejected}};
    for (const auto& c : cases) {
        PictureInfoDialog dialog(nullptr, PictureInfoDialogTestPhoto(), c.last);
        // OK is disabled while name and prefix are empty, and a click on a disabled button does
        // nothing, so the dialog would not close.
        dialog.SetName(QStringLiteral("n"));
        // In the order of the button numbers in the table above.
        QPushButton* buttons[] = {dialog.GetOkButton(), dialog.GetCancelButton(), dialog.GetCancelAllButton()};
        bool seen = false;
        // Has to be set up before exec, which blocks. The references stay valid because exec
        // returns before this round of the loop ends.
        PictureInfoDialogTestWhenModalOpens([&buttons, &c](QWidget*) { buttons[c.button]->click(); }, &seen);
        EXPECT_EQ(dialog.exec(), c.result) << c.button;
        EXPECT_TRUE(seen);
    }
}

TEST_F(PictureInfoDialogTest, TagButtonsFollowTheSettingsAndTheirPictures)
{
    Settings& settings = Settings::Instance();
    settings.useUserPictureTag1 = true;
    settings.useUserPictureTag2 = true;
    settings.useUserPictureTag3 = false;
    settings.userPictureTag1 = QStringLiteral("Before");
    settings.userPictureTag2 = QStringLiteral("After");
    const QDir images(QString::fromStdWString(settings.GetImagesFolder()));
    ASSERT_TRUE(QDir().mkpath(images.path()));
    // A file left by an earlier run would give the first tag an icon and break the check for a
    // missing one.
    QFile::remove(images.filePath(QStringLiteral("tag1.png")));
    QImage tag(20, 20, QImage::Format_RGB32);
    tag.fill(Qt::yellow);
    ASSERT_TRUE(tag.save(images.filePath(QStringLiteral("tag2.png"))));

    PictureInfoDialog dialog(nullptr, PictureInfoDialogTestPhoto(), true);
    // The icon was read when the dialog was built, so the file can go before the checks.
    QFile::remove(images.filePath(QStringLiteral("tag2.png")));
    // isHidden is used because the dialog is never shown here: isVisible would be false for all
    // the buttons, wanted or not.
    EXPECT_FALSE(dialog.GetTagButton(0)->isHidden());
    EXPECT_TRUE(dialog.GetTagButton(0)->icon().isNull()); // no tag1.png
    EXPECT_FALSE(dialog.GetTagButton(1)->icon().isNull());
    EXPECT_TRUE(dialog.GetTagButton(2)->isHidden());
    // Sets the X-ray flag first, so that the tag button is seen to clear it.
    dialog.Button7Clicked();
    EXPECT_TRUE(dialog.IsXRayView());
    dialog.GetTagButton(1)->click();
    EXPECT_EQ(dialog.GetNameEdit()->text(), QStringLiteral("After"));
    EXPECT_FALSE(dialog.IsXRayView());
}

TEST_F(PictureInfoDialogTest, CancelledToolsLeaveTheWorkingPictureUnchanged)
{
    PictureInfoDialog dialog(nullptr, PictureInfoDialogTestPhoto(), true);
    dialog.show();
    const std::vector<uint8_t> before = Bytes(dialog.GetWorkingPicture());
    // Two empty buffers would compare equal and make the checks below worthless.
    ASSERT_FALSE(before.empty());
    EXPECT_FALSE(dialog.IsSetAsCephalometry());
    const std::vector<std::pair<QPushButton*, const char*>> tools = {
        {dialog.GetCropButton(), "crop"}, {dialog.GetRotateButton(), "rotate"},
        {dialog.GetAdjustmentButton(), "adjustment"}};
    for (const auto& tool : tools) {
        bool seen = false;
        PictureInfoDialogTestWhenModalOpens(
            [](QWidget* modal) {
                // Change something first, so that only Cancel keeps the picture.
                if (auto* rotate = modal->findChild<Mivo::Components::RotatePictureWidget*>())
                    rotate->RotateRight();
                // Sliders are moved just in dialogs without the rotation widget, where the turn
                // above is already the change to be cancelled.
                for (QSlider* slider : modal->findChildren<QSlider*>())
                    if (!modal->findChild<Mivo::Components::RotatePictureWidget*>())
                        slider->setValue(slider->maximum());
                QPushButton* cancel = ButtonWithText(modal, QStringLiteral("Cancel"));
                ASSERT_NE(cancel, nullptr);
                cancel->click();
            },
            &seen);
        // Blocks until the action has pressed Cancel, so the bytes are compared after the tool has
        // ended.
        tool.first->click();
        EXPECT_TRUE(seen) << tool.second;
        EXPECT_EQ(Bytes(dialog.GetWorkingPicture()), before) << tool.second;
        // The preview was refreshed at its size.
        EXPECT_EQ(dialog.GetPreview()->size(), QSize(300, 375)) << tool.second;
    }
}

TEST_F(PictureInfoDialogTest, AppliedToolsChangeTheWorkingPicture)
{
    PictureInfoDialog dialog(nullptr, PictureInfoDialogTestPhoto(480, 640), true);
    dialog.show();
    bool seen = false;
    PictureInfoDialogTestWhenModalOpens(
        [](QWidget* modal) {
            auto* rotate = modal->findChild<Mivo::Components::RotatePictureWidget*>();
            ASSERT_NE(rotate, nullptr);
            rotate->RotateRight();
            ButtonWithText(modal, QStringLiteral("Apply"))->click();
        },
        &seen);
    dialog.GetRotateButton()->click();
    ASSERT_TRUE(seen);
    // A quarter turn swaps the sides: 480 x 640 becomes 640 x 480.
    EXPECT_EQ(dialog.GetWorkingPicture()->GetImage()->size(), QSize(640, 480));
    // The preview follows the turned picture, scaled to 270 px wide: 480 x 270 / 640 = 202.5, cut
    // to 202.
    EXPECT_EQ(dialog.GetPreview()->GetSourceImage().size(), QSize(270, 202));

    // Taken after the turn, so that the next comparison shows the adjustment alone.
    const std::vector<uint8_t> rotated = Bytes(dialog.GetWorkingPicture());
    // The flag is used again and would otherwise still be true from the first dialog.
    seen = false;
    PictureInfoDialogTestWhenModalOpens(
        [](QWidget* modal) {
            for (QSlider* slider : modal->findChildren<QSlider*>())
                slider->setValue(slider->maximum());
            ButtonWithText(modal, QStringLiteral("Apply"))->click();
        },
        &seen);
    dialog.GetAdjustmentButton()->click();
    ASSERT_TRUE(seen);
    EXPECT_NE(Bytes(dialog.GetWorkingPicture()), rotated);
    EXPECT_EQ(dialog.GetWorkingPicture()->GetImage()->size(), QSize(640, 480));
}

TEST_F(PictureInfoDialogTest, CalibrationReplacesTheWorkingPictureWithTheResampledOne)
{
    // Wider than the 800 px that a calibrated picture ends up with, so the resampling shows in its
    // size.
    QImage wide(2000, 400, QImage::Format_RGB32);
    wide.fill(qRgb(128, 128, 128));
    PictureInfoDialog dialog(nullptr, wide, true);
    dialog.show();
    // Unlike the other tools, this one opens a window and returns at once, so the test can work
    // the viewer directly without a timer.
    dialog.GetCalibrateButton()->click();
    Mivo::Components::ViewPictureWidget* viewer = dialog.GetCalibrationViewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(dialog.GetCalibrationScrollArea()->isVisible());
    EXPECT_EQ(dialog.GetCalibrationScrollArea()->windowModality(), Qt::ApplicationModal);
    // Ok without a calibration changes nothing.
    viewer->OkClickedSlot();
    // Still at full width and not marked as calibrated: closing the viewer with Ok does not
    // calibrate by itself.
    EXPECT_EQ(dialog.GetWorkingPicture()->GetImage()->width(), 2000);
    EXPECT_FALSE(dialog.GetWorkingPicture()->calibrated);

    // Calibrate again: a new viewer replaces the old one.
    dialog.GetCalibrateButton()->click();
    // Fetched again, because the pointer from the first round no longer refers to the current
    // viewer.
    viewer = dialog.GetCalibrationViewer();
    viewer->GetNoseLeftButton()->setChecked(true);
    Mivo::Components::PictureWidget* picture = viewer->GetPictureWidget();
    QTest::mouseClick(picture, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    QTest::mouseClick(picture, Qt::LeftButton, Qt::NoModifier, QPoint(300, 100));
    viewer->GetCalibrateButton()->click();
    viewer->GetOkButton()->click();
    EXPECT_FALSE(dialog.GetCalibrationScrollArea()->isVisible());
    Mivo::Images::InternalImage* working = dialog.GetWorkingPicture();
    // Both sides shrink by the same factor, 2000 / 800 = 2.5, so the height becomes 400 / 2.5 =
    // 160.
    EXPECT_EQ(working->GetImage()->size(), QSize(800, 160));
    EXPECT_TRUE(working->calibrated);
    EXPECT_TRUE(dialog.IsSetAsCephalometry());
    // Follows the nose left choice made before calibrating.
    EXPECT_FALSE(working->noseDirectionRight);

    // The stored bytes are the 800-pixel picture, as an outside tool reads them.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("calibrated.jpg"));
    ASSERT_TRUE(working->SaveToFile(file.toStdWString()));
    QProcess identify;
    identify.start(QStringLiteral("identify"), {QStringLiteral("-format"), QStringLiteral("%w"), file});
    // identify is the ImageMagick command line tool. If it is not installed, fails or takes over
    // ten seconds, Qt reads the file instead, so the width is checked either way.
    if (!identify.waitForFinished(10000) || identify.exitCode() != 0) {
        QImage read(file);
        EXPECT_EQ(read.width(), 800);
    } else {
        // Trimmed because a tool may end its output with a line break.
        EXPECT_EQ(identify.readAllStandardOutput().trimmed(), QByteArray("800"));
    }
}

TEST_F(PictureInfoDialogTest, ScreenshotWithAPhoto)
{
    Settings& settings = Settings::Instance();
    // Makes a tag button appear in the picture; TearDown puts the setting back.
    settings.useUserPictureTag1 = true;
    settings.userPictureTag1 = QStringLiteral("Before");
    PictureInfoDialog dialog(nullptr, PictureInfoDialogTestPhoto(), false);
    dialog.SetName(QStringLiteral("IMG_0012"));
    dialog.SetPrefix(QStringLiteral("P1_"));
    dialog.SetDescription(QStringLiteral("Frontal photo before treatment"));
    dialog.Button3Clicked();
    dialog.show();
    // Lets pending layout and paint events run before the dialog is captured.
    QApplication::processEvents();
    const QImage shot = dialog.grab().toImage();
    // The preview shows the photo: the face colour near the centre of the preview.
    const QPoint preview = dialog.GetPreview()->mapTo(&dialog, QPoint(150, 150));
    const QRgb face = shot.pixel(preview);
    // 236 and 200 are the red and green of the oval's brush. The margin of 8 allows for small
    // shifts on the way to the preview, while the background, with 90 and 110, is far outside it.
    EXPECT_NEAR(qRed(face), 236, 8);
    EXPECT_NEAR(qGreen(face), 200, 8);
    const QString dir = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
    // Saving is optional: without the variable no file is written, and the colour checks above
    // have run all the same.
    if (!dir.isEmpty())
        shot.save(QDir(dir).filePath(QStringLiteral("pictureinfodialog.png")));
}
