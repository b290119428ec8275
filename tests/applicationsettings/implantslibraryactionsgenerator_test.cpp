// The implants-library actions: keys, texts, icons of the theme, connections and regeneration.
#include "applicationsettings/applicationsettings.h"
#include "components/implants/implantslibraryactionsgeneratorimpl.h"
#include "components/widgets/createicon.h"

#include <QAction>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

using Mivo::ApplicationSettings::ApplicationSettings;
using Mivo::ApplicationSettings::ImplantsLibraryActionsGenerator;
using Mivo::ApplicationSettings::ImplantsLibraryActionsGeneratorImpl;

namespace {

// Receives the actions' signals and records them. Q_OBJECT makes the slots known to Qt's
// meta-object system; because the class is defined in a .cpp file, the generated .moc file has to
// be included after it, at the end.
class LibraryDialog : public QWidget
{
    Q_OBJECT
public:
    // Keeps the order and the number of calls, so a slot reached twice or by the wrong action
    // shows up.
    QStringList calls;
public slots:
    void CreateNewImplantActionTriggered() { calls << "create"; }
    void EditImplantActionTriggered() { calls << "edit"; }
    void RemoveImplantActionTriggered() { calls << "remove"; }
    void ImportLibraryActionTriggered() { calls << "import"; }
    void ExportLibraryActionTriggered() { calls << "export"; }
};

// Each text is both the lookup key and the visible text of its action. The order matches the calls
// expected when all of them are triggered in turn.
const char* const kKeys[] = {"Create new implant", "Edit implant", "Remove implant", "Import library",
                             "Export library"};

TEST(ImplantsLibraryActionsGenerator, BuildsFiveKeyedActionsOwnedByTheParent)
{
    LibraryDialog dialog;
    ImplantsLibraryActionsGeneratorImpl generator(&dialog);
    for (const char* key : kKeys) {
        QAction* action = generator.GetAction(key);
        ASSERT_NE(action, nullptr) << key;
        EXPECT_EQ(action->text(), QString::fromLatin1(key));
        // As children of the dialog the actions are deleted with it by Qt, not by the generator.
        EXPECT_EQ(action->parent(), &dialog);
    }
    // The lookup is case-sensitive, and an unknown key gives null, so callers have to check the
    // result before using it.
    EXPECT_EQ(generator.GetAction("create new implant"), nullptr);
    EXPECT_EQ(generator.GetAction("Unknown"), nullptr);
    EXPECT_EQ(dialog.findChildren<QAction*>().size(), 5);
}

TEST(ImplantsLibraryActionsGenerator, EachActionReachesItsSlot)
{
    LibraryDialog dialog;
    ImplantsLibraryActionsGeneratorImpl generator(&dialog);
    // One trigger per action must leave exactly five entries; a doubled connection would add a
    // sixth.
    for (const char* key : kKeys)
        generator.GetAction(key)->trigger();
    EXPECT_EQ(dialog.calls, (QStringList{"create", "edit", "remove", "import", "export"}));
}

TEST(ImplantsLibraryActionsGenerator, RegenerateMakesNewActionsAndKeepsTheOldOnesWorking)
{
    LibraryDialog dialog;
    ImplantsLibraryActionsGeneratorImpl generator(&dialog);
    QAction* old = generator.GetAction("Edit implant");
    generator.Regenerate();
    QAction* fresh = generator.GetAction("Edit implant");
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, old);
    // The old five actions stay children of the dialog beside the new five. Each further
    // regeneration adds to them until the dialog is destroyed.
    EXPECT_EQ(dialog.findChildren<QAction*>().size(), 10);
    // A menu or toolbar that still holds the old action therefore keeps working after a
    // regeneration.
    old->trigger();
    fresh->trigger();
    EXPECT_EQ(dialog.calls, (QStringList{"edit", "edit"}));
}

TEST(ImplantsLibraryActionsGenerator, IconsComeFromTheThemeFolder)
{
    ApplicationSettings& settings = ApplicationSettings::Instance();
    // The settings object is shared by the whole process, so the theme must be put back for the
    // tests that follow.
    const int32_t savedLayout = settings.layout;
    settings.layout = 1;
    EXPECT_EQ(settings.GetLayoutPath(L"toolbar/implantcreate.png"),
              L":/layout_light/toolbar/implantcreate.png");

    // A theme without a folder resolves icons against the current folder; put a picture there
    // to see that the action's icon is the theme's picture with its greyed copy.
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("toolbar")));
    QImage picture(4, 4, QImage::Format_ARGB32);
    picture.fill(qRgba(200, 100, 50, 255));
    ASSERT_TRUE(picture.save(dir.path() + QStringLiteral("/toolbar/implantcreate.png")));
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    // Theme 7 makes GetLayoutPath return the bare relative name, which now resolves inside the
    // temporary folder. It is set after the last assertion that could leave the test before the
    // theme is restored.
    settings.layout = 7;
    LibraryDialog dialog;
    ImplantsLibraryActionsGeneratorImpl generator(&dialog);
    // Theme and folder are restored before anything is checked, so a failed assertion cannot leave
    // them changed. The icon must already hold its picture by now, since its relative path no
    // longer leads to the file.
    settings.layout = savedLayout;
    QDir::setCurrent(previous);

    const QIcon created = generator.GetAction("Create new implant")->icon();
    ASSERT_FALSE(created.isNull());
    const QImage normal = created.pixmap(QSize(4, 4), QIcon::Normal).toImage();
    EXPECT_EQ(normal.pixelColor(1, 1).red(), 200);
    const QImage disabled = created.pixmap(QSize(4, 4), QIcon::Disabled).toImage();
    // The weights add up to 32 and the divisor is 128, so the grey is a quarter of the weighted
    // mean: (2200 + 1600 + 250) / 128 = 31 in whole numbers.
    const int grey = (11 * 200 + 16 * 100 + 5 * 50) / 128;
    EXPECT_NEAR(disabled.pixelColor(1, 1).red(), grey, 1);
    EXPECT_NEAR(disabled.pixelColor(1, 1).green(), grey, 1);
    // The disabled copy keeps a third of the alpha: 255 / 3 = 85.
    EXPECT_EQ(disabled.pixelColor(1, 1).alpha(), 85);
    // The edit icon file does not exist: an empty icon, nothing else happens.
    EXPECT_TRUE(generator.GetAction("Edit implant")->icon().isNull());
}

TEST(CreateIcon, DisabledPictureIsGreyAndFaded)
{
    QTemporaryDir dir;
    QImage picture(3, 1, QImage::Format_ARGB32);
    // Red, mostly green and blue test the three weights separately, giving greys of 21, 33 and 9.
    // The last pixel is partly transparent, so its alpha has to fall from 200 to 66 rather than to
    // a fixed value.
    const QRgb pixels[] = {qRgba(255, 0, 0, 255), qRgba(10, 250, 30, 255), qRgba(0, 0, 255, 200)};
    for (int x = 0; x < 3; ++x)
        picture.setPixel(x, 0, pixels[x]);
    const QString path = dir.path() + QStringLiteral("/p.png");
    ASSERT_TRUE(picture.save(path));

    const QIcon icon = Mivo::Components::CreateIcon(path);
    // Converting to plain ARGB undoes the premultiplied storage, so that the channels can be
    // compared with the computed grey.
    const QImage disabled =
        icon.pixmap(QSize(3, 1), QIcon::Disabled).toImage().convertToFormat(QImage::Format_ARGB32);
    // The pixel reads below are valid only if the picture came back unscaled.
    ASSERT_EQ(disabled.size(), QSize(3, 1));
    for (int x = 0; x < 3; ++x) {
        const QRgb p = pixels[x];
        const int grey = (11 * qRed(p) + 16 * qGreen(p) + 5 * qBlue(p)) / 128;
        const QRgb d = disabled.pixel(x, 0);
        EXPECT_EQ(qAlpha(d), qAlpha(p) / 3) << x;
        // Pictures are held premultiplied, which can shift a faded channel by one step.
        EXPECT_NEAR(qRed(d), grey, 1) << x;
        EXPECT_NEAR(qGreen(d), grey, 1) << x;
        EXPECT_NEAR(qBlue(d), grey, 1) << x;
    }
    // The normal picture stays unchanged. An exact comparison works here because pixel 0 is opaque
    // and premultiplying does not alter it.
    EXPECT_EQ(
        icon.pixmap(QSize(3, 1), QIcon::Normal).toImage().convertToFormat(QImage::Format_ARGB32).pixel(0, 0),
        pixels[0]);

    // A missing file gives a null icon, not an icon with an empty picture.
    EXPECT_TRUE(Mivo::Components::CreateIcon(dir.path() + QStringLiteral("/missing.png")).isNull());
}

} // namespace

#include "implantslibraryactionsgenerator_test.moc"
