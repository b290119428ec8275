// The settings dialog: filling from the settings, the controls' ranges, the colour rows
// that share an entry, the restart notice, the live grid preview, and OK writing a
// settings file that outside tools read back, with the passwords kept apart.
#include "components/settings/applicationsettingsdialog.h"

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "applicationsettings/applicationsettings.h"
#include "components/dialogs/modalrunner.h"
#include "components/widgets/doublespinbox.h"
#include "geometry/geometry.h"
#include "geometry/gridsettings.h"
#include "geometry/sceneplacement.h"
#include "studies/study.h"
#include "support/testutil.h"

using Mivo::ApplicationSettings::ApplicationSettings;
using Mivo::Components::ApplicationSettingsDialog;
using Mivo::Components::ModalRunner;

namespace {

// Hands out the shared instance that the dialog is filled from and that Ok writes to. Whatever a
// test changes here outlives the test, so the fixture puts the defaults back on both sides of it.
ApplicationSettings& SettingsDialogTestSettings()
{
    return ApplicationSettings::Instance();
}

// Looks a control up by its Qt object name and type, so the names used in the tests are a contract
// with the dialog: renaming a control there needs the same change here. The failure is recorded
// without stopping the test, and the null still goes back to the caller.
template <typename T> T* SettingsDialogTestField(QWidget& dialog, const char* name)
{
    T* field = dialog.findChild<T*>(QLatin1String(name));
    EXPECT_NE(field, nullptr) << name;
    return field;
}

// Finds the box by its exact visible label and returns the first match. Changing a label in the
// dialog therefore means changing it here too.
QCheckBox* SettingsDialogTestBox(QWidget& dialog, const QString& text)
{
    for (QCheckBox* box : dialog.findChildren<QCheckBox*>())
        if (box->text() == text)
            return box;
    ADD_FAILURE() << text.toStdString();
    return nullptr;
}

QPushButton* SettingsDialogTestButton(QWidget& dialog, const QString& text)
{
    // Labels are compared without their outer spaces, so a caption padded for looks, such as " Ok
    // ", is found as "Ok".
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        if (button->text().trimmed() == text)
            return button;
    ADD_FAILURE() << text.toStdString();
    return nullptr;
}

// A user's change of a decimal field: typed, then confirmed with Enter.
void SettingsDialogTestType(QDoubleSpinBox* field, const QString& text)
{
    // Focus needs a window that is on screen, which is why the tests that type first show the
    // dialog and wait until it is exposed.
    field->setFocus();
    // Selecting the old text makes the typed characters replace it; otherwise they would be
    // inserted into the present value.
    field->selectAll();
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
}

// Gives the tests known settings and stands in for the user when a modal dialog opens. Message
// boxes are noted and answered with Ok, and other dialogs are rejected, so nothing waits for a
// click.
class SettingsDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SettingsDialogTestSettings().SetDefaults();
        // Reset keeps these.
        SettingsDialogTestSettings().xPosGrid = SettingsDialogTestSettings().yPosGrid = SettingsDialogTestSettings().zPosGrid = 0.0f;
        // The runner keeps a pointer to this fixture for as long as it is installed, which is why
        // TearDown has to take it out again.
        ModalRunner::SetRunner([this](QDialog& dialog) {
            if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
                boxes << box->windowTitle() + QStringLiteral(": ") + box->text();
                return static_cast<int>(QMessageBox::Ok);
            }
            // Anything that is not a message box ends as if the user had cancelled it.
            return static_cast<int>(QDialog::Rejected);
        });
    }
    void TearDown() override
    {
        // The installed lambda writes to this fixture's list, so it must be gone before the
        // fixture is destroyed.
        ModalRunner::SetRunner(nullptr);
        SettingsDialogTestSettings().SetDefaults();
    }

    // The boxes shown during a test, in order, as "title: text". Tests compare the whole list, so
    // an unexpected extra box fails as well as a missing one.
    QStringList boxes;
};

// Reset writes to the shared settings at once and refills the controls, without waiting for Ok.
// Cancel afterwards does not bring the old values back: the width goes from 640 to 1920 and stays
// there.
TEST_F(SettingsDialogTest, ResetThenCancelKeepsTheDefaultsWhichTheNextSaveAndStartShow)
{
    SettingsDialogTestSettings().maxPicturesWidth = 640;
    SettingsDialogTestSettings().showRuler = false;
    SettingsDialogTestSettings().gridZX = false;
    SettingsDialogTestSettings().yPosGrid = 4.0f;
    SettingsDialogTestSettings().userPictureTag2 = QStringLiteral("Smile");
    {
        ApplicationSettingsDialog dialog(nullptr, nullptr);
        EXPECT_EQ(SettingsDialogTestField<QSpinBox>(dialog, "MaxPicturesWidth")->value(), 640);
        SettingsDialogTestButton(dialog, QStringLiteral("Reset to defaults"))->click();
        EXPECT_EQ(SettingsDialogTestField<QSpinBox>(dialog, "MaxPicturesWidth")->value(), 1920);
        EXPECT_TRUE(SettingsDialogTestBox(dialog, QStringLiteral("Show ruler"))->isChecked());
        EXPECT_TRUE(SettingsDialogTestBox(dialog, QStringLiteral("ZX-plane grid"))->isChecked());
        EXPECT_EQ(SettingsDialogTestField<QLineEdit>(dialog, "UserPictureTag2")->text(), QString());
        SettingsDialogTestButton(dialog, QStringLiteral("Cancel"))->click();
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
    }
    EXPECT_EQ(SettingsDialogTestSettings().maxPicturesWidth, 1920);
    EXPECT_TRUE(SettingsDialogTestSettings().showRuler);
    EXPECT_TRUE(SettingsDialogTestSettings().gridZX);
    EXPECT_TRUE(SettingsDialogTestSettings().userPictureTag2.isEmpty());
    // Reset leaves these alone.
    EXPECT_FLOAT_EQ(SettingsDialogTestSettings().yPosGrid, 4.0f);

    ASSERT_TRUE(SettingsDialogTestSettings().Save());
    // A separate instance that loads from disk, as the next start would, so the check does not
    // lean on what the shared instance still holds in memory.
    ApplicationSettings next;
    next.Load();
    EXPECT_EQ(next.maxPicturesWidth, 1920);
    EXPECT_TRUE(next.showRuler);
    EXPECT_TRUE(next.gridZX);
    // Neither the reset nor the Cancel after it may bring up the restart notice.
    EXPECT_TRUE(boxes.isEmpty());
}

// Follows values that do not fit their controls through to what Ok stores: numbers out of range,
// tooth texts that are not plain decimals, an emptied path, a thickness without a list item, and
// an option whose parent is off.
TEST_F(SettingsDialogTest, OkStoresClampedValuesToothValuesAndTheOcclusionExportOnlyWithItsParent)
{
    // Out-of-range settings are pulled to the nearest limit while the dialog is filled: 20000
    // becomes 9999, 10 becomes 50 and 500 becomes 150. Ok then stores the limited numbers,
    // although the user never touched the fields.
    SettingsDialogTestSettings().maxPicturesWidth = 20000;
    SettingsDialogTestSettings().maxPicturesHeight = 10;
    SettingsDialogTestSettings().eyesDistanceInStereoMode = 500;
    SettingsDialogTestSettings().exportToXml = true;
    SettingsDialogTestSettings().exportOcclusionToXml = true;
    SettingsDialogTestSettings().openPath = QStringLiteral("/models/kept");
    SettingsDialogTestSettings().thickness[6] = 7;
    ApplicationSettingsDialog dialog(nullptr, nullptr);
    EXPECT_EQ(SettingsDialogTestField<QSpinBox>(dialog, "MaxPicturesWidth")->value(), 9999);
    EXPECT_EQ(SettingsDialogTestField<QSpinBox>(dialog, "MaxPicturesHeight")->value(), 50);
    EXPECT_EQ(SettingsDialogTestField<QSpinBox>(dialog, "EyesDistanceInStereoMode")->value(), 150);
    EXPECT_EQ(SettingsDialogTestField<QLineEdit>(dialog, "Tooth11")->text(), QStringLiteral("2.50"));
    EXPECT_EQ(SettingsDialogTestField<QLineEdit>(dialog, "BoneThickness")->text(), QStringLiteral("2.50"));

    QCheckBox* exportBox = SettingsDialogTestBox(dialog, QStringLiteral("Export measurements and analysis to XML file"));
    QCheckBox* occlusion = SettingsDialogTestBox(dialog, QStringLiteral("Force export occlusion statistics to XML file"));
    EXPECT_TRUE(occlusion->isEnabled());
    // The click turns the export off. The dependent box is greyed out but keeps its tick, so Ok
    // has to look at the parent as well: the stored occlusion flag becomes false even though the
    // box is still ticked.
    exportBox->click();
    EXPECT_FALSE(occlusion->isEnabled());
    EXPECT_TRUE(occlusion->isChecked());

    // A decimal comma is accepted, so "3,5" is stored as 3.5. Text that is no number, like the "x"
    // below, is stored as 0.
    SettingsDialogTestField<QLineEdit>(dialog, "Tooth11")->setText(QStringLiteral("3,5"));
    SettingsDialogTestField<QLineEdit>(dialog, "Tooth47")->setText(QStringLiteral("x"));
    // An emptied path does not erase the stored one; after Ok the setting still reads
    // "/models/kept".
    SettingsDialogTestField<QLineEdit>(dialog, "OpenPath")->clear();
    // Row 6 "Measurements" has a stored thickness of 7, which no item shows.
    SettingsDialogTestField<QListWidget>(dialog, "Colors")->setCurrentRow(6);
    // With no matching item the combo box shows no choice at all. Ok must not write this -1 back,
    // so the stored 7 has to survive.
    EXPECT_EQ(SettingsDialogTestField<QComboBox>(dialog, "Thickness")->currentIndex(), -1);

    SettingsDialogTestButton(dialog, QStringLiteral("Ok"))->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(SettingsDialogTestSettings().maxPicturesWidth, 9999);
    EXPECT_EQ(SettingsDialogTestSettings().maxPicturesHeight, 50);
    EXPECT_EQ(SettingsDialogTestSettings().eyesDistanceInStereoMode, 150);
    EXPECT_FALSE(SettingsDialogTestSettings().exportToXml);
    EXPECT_FALSE(SettingsDialogTestSettings().exportOcclusionToXml);
    // The array is indexed by the tooth number itself, so the field "Tooth11" belongs to element
    // 11.
    EXPECT_DOUBLE_EQ(SettingsDialogTestSettings().teeth[11], 3.5);
    EXPECT_DOUBLE_EQ(SettingsDialogTestSettings().teeth[47], 0.0);
    EXPECT_DOUBLE_EQ(SettingsDialogTestSettings().teeth[12], 2.5);
    EXPECT_EQ(SettingsDialogTestSettings().openPath, QStringLiteral("/models/kept"));
    EXPECT_EQ(SettingsDialogTestSettings().thickness[6], 7);
    // The export switch is one of the changes that need a new start.
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Warning: To apply settings please restart application")});
}

// A row's position in the list is not its index in the colour table, and two rows can stand for
// the same entry. Each case picks a colour on one row, checks the sharing row if there is one, and
// then checks the entry that Ok stored.
TEST_F(SettingsDialogTest, ColourRowsSharingAnIndexEditEachOther)
{
    ApplicationSettingsDialog dialog(nullptr, nullptr);
    auto* list = SettingsDialogTestField<QListWidget>(dialog, "Colors");
    ASSERT_EQ(list->count(), 36);
    QWidget* swatch = SettingsDialogTestField<QWidget>(dialog, "ColorSwatch");

    struct Case
    {
        int pickedRow;
        int sharingRow; // -1: no other row shows the colour
        int index;
    };
    // Rows 29 and 30 share entry 30, and rows 28 and 35 share entry 29. Rows 33 and 34 are
    // crossed: row 34 edits entry 33 and row 33 edits entry 34.
    const Case cases[] = {{29, 30, 30}, {28, 35, 29}, {27, -1, 28}, {34, -1, 33}, {33, -1, 34}};
    // Each round gets its own red value: 30, 50, 70, 90 and 110. A colour left from an earlier
    // round therefore cannot pass, and at the end entry 28 holds 70 while entry 29 holds 50.
    int shade = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pickedRow);
        shade += 20;
        const QColor picked(shade, 100, 200);
        list->setCurrentRow(c.pickedRow);
        // Hands the colour over directly, as if it had been chosen, so no colour dialog has to be
        // operated.
        dialog.ApplyPickedColor(picked);
        const QString style =
            QStringLiteral("background-color: rgb(%1, 100, 200);background-image: url(none);").arg(shade);
        if (c.sharingRow >= 0) {
            // Going through another row first means the swatch has to be filled again when the
            // sharing row is selected.
            list->setCurrentRow(0);
            list->setCurrentRow(c.sharingRow);
            EXPECT_EQ(swatch->styleSheet(), style);
        }
        // Ok ends the dialog but the object lives on, so the next round goes on using the same
        // one.
        SettingsDialogTestButton(dialog, QStringLiteral("Ok"))->click();
        const auto& color = SettingsDialogTestSettings().colors.at(c.index);
        // Colours are stored as fractions from 0 to 1. A shade of 30 is kept as about 0.1176, and
        // rounding after multiplying by 255 gives 30 again.
        EXPECT_EQ(qRound(color.red * 255.0f), shade);
        EXPECT_EQ(qRound(color.blue * 255.0f), 200);
    }
    // Index 28 has its own entry: picking it leaves 29 and 30 as they were.
    EXPECT_NE(qRound(SettingsDialogTestSettings().colors.at(28).red * 255.0f), qRound(SettingsDialogTestSettings().colors.at(29).red * 255.0f));
}

TEST_F(SettingsDialogTest, RestartNoticeOnlyAfterAUserChangeEvenWhenUndone)
{
    {
        ApplicationSettingsDialog dialog(nullptr, nullptr);
        // Filling the controls also changes their values, but that must not count as a user's
        // change.
        SettingsDialogTestButton(dialog, QStringLiteral("Ok"))->click();
        EXPECT_FALSE(dialog.IsRestartNeeded());
    }
    EXPECT_TRUE(boxes.isEmpty());
    {
        ApplicationSettingsDialog dialog(nullptr, nullptr);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog, TestUtil::kWindowWaitMs));
        auto* step = SettingsDialogTestField<QDoubleSpinBox>(dialog, "RotationStep");
        // Two confirmed edits in a row. The second does not clear the mark left by the first, so
        // the notice still appears on Ok.
        SettingsDialogTestType(step, QStringLiteral("5"));
        SettingsDialogTestType(step, QStringLiteral("0.1"));
        EXPECT_TRUE(dialog.IsRestartNeeded());
        SettingsDialogTestButton(dialog, QStringLiteral("Ok"))->click();
    }
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Warning: To apply settings please restart application")});
    EXPECT_FLOAT_EQ(SettingsDialogTestSettings().rotationStep, 0.1f);
}

// The grid fields act on the open study's scene while the dialog is up, and the stored settings
// stay as they were. The scene's axes are not those of the fields: the Y field drives scene z, the
// Z field drives scene y with the sign turned, and X keeps its axis but is negated.
TEST_F(SettingsDialogTest, GridFieldsPreviewOnTheSceneWithoutTouchingTheSettings)
{
    Mivo::Studies::Study study(true);
    ASSERT_NE(study.GetActiveGeometry(), nullptr);
    Mivo::Geometry::GridSettings* grid = study.GetActiveGeometry()->Placement().GetGridSettings();
    ASSERT_NE(grid, nullptr);
    // Starts the grid from the settings that the fixture has just reset, so its position is zero
    // before the first edit.
    grid->ReloadFromSettings();
    ApplicationSettingsDialog dialog(nullptr, &study);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog, TestUtil::kWindowWaitMs));
    // Page 3 is "Grid". Its fields have to be on the visible page to take the focus for typing.
    dialog.GetTabWidget()->setCurrentIndex(3);

    SettingsDialogTestType(SettingsDialogTestField<QDoubleSpinBox>(dialog, "YPosGrid"), QStringLiteral("10"));
    EXPECT_FLOAT_EQ(grid->GetGridPosition().z, 10.0f);
    SettingsDialogTestType(SettingsDialogTestField<QDoubleSpinBox>(dialog, "XPosGrid"), QStringLiteral("3"));
    EXPECT_FLOAT_EQ(grid->GetGridPosition().x, -3.0f);
    SettingsDialogTestType(SettingsDialogTestField<QDoubleSpinBox>(dialog, "ZPosGrid"), QStringLiteral("4"));
    EXPECT_FLOAT_EQ(grid->GetGridPosition().y, -4.0f);
    SettingsDialogTestType(SettingsDialogTestField<QDoubleSpinBox>(dialog, "YRotGrid"), QStringLiteral("30"));
    // Rotation follows the same swap of axes but also changes sign, so 30 about the field's Y is
    // -30 about scene z.
    EXPECT_FLOAT_EQ(grid->GetGridRotation().z, -30.0f);
    SettingsDialogTestBox(dialog, QStringLiteral("XY-plane grid"))->click();
    EXPECT_TRUE(grid->IsGridXYVisible());
    // The scene has moved by now, yet the setting still holds the zero from SetUp, because the
    // preview goes to the grid alone.
    EXPECT_FLOAT_EQ(SettingsDialogTestSettings().yPosGrid, 0.0f);
    EXPECT_FALSE(SettingsDialogTestSettings().gridXY);

    SettingsDialogTestButton(dialog, QStringLiteral("Cancel"))->click();
    // The opener re-reads the grid from the settings, which undoes the preview.
    grid->ReloadFromSettings();
    EXPECT_FLOAT_EQ(grid->GetGridPosition().z, 0.0f);
    EXPECT_FALSE(grid->IsGridXYVisible());
}

// Checks what Ok leaves on disk with tools that share no code with the program, then loads it
// again through the settings class. The password must be in the credentials file, must not be in
// the settings file, and must still come back on loading.
TEST_F(SettingsDialogTest, SavedFileReadsBackOutsideAndPasswordsStayInTheCredentialsFile)
{
    const QString password = QStringLiteral("s3cret-Pa55");
    {
        ApplicationSettingsDialog dialog(nullptr, nullptr);
        SettingsDialogTestField<QSpinBox>(dialog, "MaxPicturesWidth")->setValue(1234);
        SettingsDialogTestBox(dialog, QStringLiteral("Show tips"))->setChecked(true);
        SettingsDialogTestField<QLineEdit>(dialog, "LabFtpHost")->setText(QStringLiteral("ftp.lab.example"));
        SettingsDialogTestField<QLineEdit>(dialog, "LabSmtpHost")->setText(QStringLiteral("smtp.lab.example"));
        auto* secret = SettingsDialogTestField<QLineEdit>(dialog, "LabSmtpPassword");
        EXPECT_EQ(secret->echoMode(), QLineEdit::Password);
        secret->setText(password);
        SettingsDialogTestField<QLineEdit>(dialog, "UserPictureTag3")->setText(QStringLiteral("Profile"));
        SettingsDialogTestButton(dialog, QStringLiteral("Ok"))->click();
    }
    const QString settingsPath = QString::fromStdWString(SettingsDialogTestSettings().GetSettingsFilePath());
    const QString credentialsPath = QString::fromStdWString(SettingsDialogTestSettings().GetCredentialsFilePath());
    const QByteArray settingsText = TestUtil::ReadAll(settingsPath);
    ASSERT_FALSE(settingsText.isEmpty());
    EXPECT_FALSE(settingsText.contains(password.toUtf8()));
    EXPECT_TRUE(TestUtil::ReadAll(credentialsPath).contains(password.toUtf8()));
    // Masks out the owner's bits and expects nothing to remain: group and others may neither read
    // nor write the credentials file.
    EXPECT_EQ(QFileInfo(credentialsPath).permissions() &
                  (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
              QFileDevice::Permissions());

    QProcess lint;
    lint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), settingsPath});
    // A machine without xmllint skips this check, but under CI its absence counts as a failure.
    if (lint.waitForStarted()) {
        ASSERT_TRUE(lint.waitForFinished());
        EXPECT_EQ(lint.exitCode(), 0) << lint.readAllStandardError().toStdString();
    } else {
        EXPECT_FALSE(TestUtil::UnderCI()) << "xmllint missing";
    }
    // Reads every element's text and value attributes by key, whatever the layout.
    const QString script = QStringLiteral(
        "import sys, xml.etree.ElementTree as E\n"
        "r = E.parse(sys.argv[1]).getroot()\n"
        "for k in sys.argv[2:]:\n"
        "    e = r.find('.//' + k)\n"
        "    print(k, '' if e is None else (e.text or '').strip() + '|' + '|'.join(e.attrib.values()))\n");
    QProcess python;
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"), script, settingsPath, QStringLiteral("MaxPicturesWidth"),
                  QStringLiteral("ShowTips"), QStringLiteral("LabFtpHost"), QStringLiteral("LabSmtpHost"),
                  QStringLiteral("UserPictureTag3")});
    // Unlike xmllint, python3 is required here: if it cannot be started, the wait fails and the
    // test ends.
    ASSERT_TRUE(python.waitForFinished());
    const QString out = QString::fromUtf8(python.readAllStandardOutput());
    // The output ends with a line break; skipping empty parts drops the empty piece after it,
    // which leaves five lines for five keys.
    const QStringList lines = out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 5) << out.toStdString() << python.readAllStandardError().toStdString();
    EXPECT_TRUE(lines[0].contains(QStringLiteral("1234"))) << out.toStdString();
    EXPECT_TRUE(lines[2].contains(QStringLiteral("ftp.lab.example"))) << out.toStdString();
    EXPECT_TRUE(lines[3].contains(QStringLiteral("smtp.lab.example"))) << out.toStdString();
    EXPECT_TRUE(lines[4].contains(QStringLiteral("Profile"))) << out.toStdString();

    ApplicationSettings next;
    next.Load();
    EXPECT_EQ(next.maxPicturesWidth, 1234);
    EXPECT_TRUE(next.showTips);
    // Load has to bring the two files together, since the settings file does not contain the
    // password.
    EXPECT_EQ(next.labSmtpPassword, password);
}

// A tag icon does not wait for Ok: it is written to the images folder when it is applied, so
// Cancel leaves it in place and a dialog opened later shows it.
TEST_F(SettingsDialogTest, PickedTagIconIsSavedAtOnceAndShownByLaterDialogs)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The source is wider than it is high, 300 by 200, while the icon is upright, 75 by 100, so a
    // mere proportional scaling would not give the expected size.
    QImage source(300, 200, QImage::Format_RGB32);
    source.fill(Qt::red);
    const QString file = dir.filePath(QStringLiteral("icon.png"));
    ASSERT_TRUE(source.save(file));
    {
        ApplicationSettingsDialog dialog(nullptr, nullptr);
        dialog.ApplyTagIcon(2, file);
        SettingsDialogTestButton(dialog, QStringLiteral("Cancel"))->click();
    }
    // The file name is appended directly, so the folder string has to end with a separator. The 2
    // is the tag number passed to ApplyTagIcon.
    const QImage saved(QString::fromStdWString(SettingsDialogTestSettings().GetImagesFolder()) + QStringLiteral("tag2.png"));
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.size(), QSize(75, 100));
    ApplicationSettingsDialog later(nullptr, nullptr);
    EXPECT_EQ(SettingsDialogTestField<QLabel>(later, "PictureTagIcon2")->pixmap(Qt::ReturnByValue).size(), QSize(75, 100));
}

TEST_F(SettingsDialogTest, WindowPagesAndWidthThatHoldsEveryPage)
{
    ApplicationSettingsDialog dialog(nullptr, nullptr);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Settings"));
    EXPECT_EQ(dialog.minimumWidth(), 450);
    // Every page, the laboratory's with its long fields included, fits the dialog as shown:
    // nothing is cut at a fixed edge.
    dialog.show();
    QCoreApplication::processEvents();
    for (int i = 0; i < dialog.GetTabWidget()->count(); ++i) {
        QWidget* page = dialog.GetTabWidget()->widget(i);
        // A page gets its real size when it becomes the current one and the pending layout events
        // have run, so both steps come before its width is measured.
        dialog.GetTabWidget()->setCurrentIndex(i);
        QCoreApplication::processEvents();
        EXPECT_GE(page->width(), page->minimumSizeHint().width()) << dialog.GetTabWidget()->tabText(i).toStdString();
    }
    QStringList tabs;
    for (int i = 0; i < dialog.GetTabWidget()->count(); ++i)
        tabs << dialog.GetTabWidget()->tabText(i);
    // The order matters beyond looks: the grid test above opens its page by index 3.
    EXPECT_EQ(tabs,
              (QStringList{QStringLiteral("General"), QStringLiteral("Colors"), QStringLiteral("Paths"),
                           QStringLiteral("Grid"), QStringLiteral("Pictures"), QStringLiteral("Laboratory"),
                           QStringLiteral("Tooth values"), QStringLiteral("Arch forms")}));
    // The tooth values have a page of their own.
    EXPECT_EQ(dialog.GetTabWidget()->indexOf(dialog.GetToothValuesPanel()), 6);
}

} // namespace
