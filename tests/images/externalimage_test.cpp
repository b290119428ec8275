// Pictures beside the study: changes written to the file with their undo, the
// information file, renaming, removal and the list of a folder.
#include "imagestestsupport.h"

#include "history/historymanager.h"
#include "images/externalimage.h"
#include "images/externalimagelist.h"
#include "images/externalimageobserver.h"
#include "support/testutil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>

namespace {

using ImagesTest::PictureFixture;
using Mivo::Images::ExternalImage;

// One history serves the whole process. The fixture clears it before and after each test, which is
// why the undo counts below can be compared with fixed numbers.
Mivo::History::HistoryManager& History()
{
    return Mivo::History::HistoryManager::Instance();
}

// Keeps the two kinds of notification in separate counters, so a test can tell a missing or
// doubled one of either kind. The tests create it before the picture or list that is given its
// address, so it is destroyed after them.
struct CountingObserver : Mivo::Images::ExternalImageObserver
{
    void OnExternalImageChanged() override { ++changed; }
    void OnExternalImageContentsChanged() override { ++pictures; }
    int changed = 0;
    int pictures = 0;
};

class ExternalImageTest : public PictureFixture
{
protected:
    // The base part runs first, since it checks the scratch folder and clears the history before
    // the picture is written there.
    void SetUp() override
    {
        PictureFixture::SetUp();
        photo = Path("photo.jpg");
        // The sides differ, so a quarter turn shows in the size alone (64 x 40 becomes 40 x 64).
        // Quality 100 keeps the encoding loss small enough for the pixel comparisons.
        ASSERT_TRUE(ImagesTest::Smooth(64, 40).save(photo, "JPEG", 100));
    }
    // Lists plain files only, sorted by name. Subfolders do not appear, and expected lists have to
    // be written in name order.
    QStringList Files() const { return QDir(folder.path()).entryList(QDir::Files, QDir::Name); }
    static std::wstring W(const QString& text) { return text.toStdWString(); }

    QString photo;
};

TEST_F(ExternalImageTest, RotateLeftMatchesImageMagickAndUndoesByTurningRight)
{
    if (!ImagesTest::HaveTool("convert") || !ImagesTest::HaveTool("compare")) {
        SKIP_OR_FAIL("ImageMagick's convert and compare are needed");
    }
    const QString reference = Path("reference.png");
    // ImageMagick counts positive angles clockwise, so -90 is the turn to the left. The reference
    // is a PNG, so its own encoding adds no loss to the comparison.
    ASSERT_EQ(ImagesTest::Run("convert", {photo, "-rotate", "-90", reference}), 0);
    CountingObserver observer;
    ExternalImage picture(W(photo), L"photo", L"", L"");
    picture.AddObserver(&observer);
    ASSERT_TRUE(picture.RotateLeft(true));
    EXPECT_EQ(QImage(photo).size(), QSize(40, 64));
    QString out;
    // The exit code is left unchecked on purpose: compare also returns non-zero when the pictures
    // merely differ. It prints the figure on the error channel, which Run merges into out.
    ImagesTest::Run("compare", {"-metric", "PSNR", photo, reference, Path("diff.png")}, &out);
    // Only the text before the first blank is parsed, because some versions print a second value
    // after the figure. Identical pictures give "inf", accepted separately below.
    const double psnr = out.section(' ', 0, 0).toDouble();
    EXPECT_TRUE(out.startsWith("inf") || psnr > 40.0) << out.toStdString();

    History().Undo();
    EXPECT_EQ(QImage(photo).size(), QSize(64, 40));
    // Turned back: close to the original again.
    const QImage back(photo);
    const QImage original = ImagesTest::Smooth(64, 40);
    // A picture turned by 180 degrees would also have the right size, so two points are checked.
    // Red follows x: 50 * 255 / 64 = 199 here, but about 51 if upside down. Green follows y: 35 *
    // 255 / 40 = 223 below, against 25. The tolerance of 6 allows for the JPEG encoding.
    EXPECT_LE(std::abs(qRed(back.pixel(50, 5)) - qRed(original.pixel(50, 5))), 6);
    EXPECT_LE(std::abs(qGreen(back.pixel(50, 35)) - qGreen(original.pixel(50, 35))), 6);
    History().Redo();
    EXPECT_EQ(QImage(photo).size(), QSize(40, 64));
    // The rotation, the undo and the redo each tell the observer once, in both ways.
    EXPECT_EQ(observer.changed, 3);
    EXPECT_EQ(observer.pictures, 3);
}

TEST_F(ExternalImageTest, MirrorsUndoByMirroringAndUnreadableRecordsNothing)
{
    ExternalImage picture(W(photo));
    const QImage before(photo);
    ASSERT_TRUE(picture.MirrorVertically(true));
    // The former top row must now be the bottom row 39. Green runs from 0 at the top to 248 at the
    // bottom, so an unmirrored picture misses the bound of 24 by far.
    EXPECT_LT(std::abs(qGreen(QImage(photo).pixel(3, 39)) - qGreen(before.pixel(3, 0))), 24);
    History().Undo();
    EXPECT_LT(std::abs(qGreen(QImage(photo).pixel(3, 0)) - qGreen(before.pixel(3, 0))), 24);
    ASSERT_TRUE(picture.MirrorHorizontally(true));
    // The vertical mirroring was undone and no longer counts, so only the horizontal one is left
    // to undo.
    EXPECT_EQ(History().GetUndoCount(), 1);

    // Starts the count at zero again, so that the check below sees only what the unreadable
    // picture records.
    History().Clear();
    ASSERT_TRUE(TestUtil::WriteAll(Path("broken.jpg"), "not a picture"));
    ExternalImage broken(W(Path("broken.jpg")));
    EXPECT_FALSE(broken.RotateRight(true));
    EXPECT_FALSE(broken.Adjust(10, 100, 100));
    EXPECT_EQ(History().GetUndoCount(), 0);
    // A refused change must leave the file as it was, not emptied or half written.
    EXPECT_EQ(TestUtil::ReadAll(Path("broken.jpg")), QByteArray("not a picture"));
}

// The changes follow each other at once, so their backups must not share a name. If the second
// backup replaced the first, the second Undo would bring back the wrong bytes.
TEST_F(ExternalImageTest, ContentChangesWithinOneSecondEachUndoToTheirOwnBytes)
{
    CountingObserver observer;
    ExternalImage picture(W(photo), L"photo", L"", L"");
    picture.AddObserver(&observer);
    // Writes photo.xml, which the list of files at the end of the test expects.
    ASSERT_TRUE(picture.SaveInfo());
    const QByteArray first = TestUtil::ReadAll(photo);
    ASSERT_TRUE(picture.Adjust(30, 100, 100));
    const QByteArray second = TestUtil::ReadAll(photo);
    ASSERT_TRUE(picture.RotateAndMirror(90, true, false));
    const QByteArray third = TestUtil::ReadAll(photo);
    // If a step changed nothing, the comparisons after Undo and Redo would prove nothing, so the
    // test stops here.
    ASSERT_NE(first, second);
    ASSERT_NE(second, third);
    EXPECT_EQ(QImage(photo).size(), QSize(40, 64));
    EXPECT_EQ(History().GetUndoCount(), 2);

    History().Undo();
    EXPECT_EQ(TestUtil::ReadAll(photo), second);
    History().Undo();
    EXPECT_EQ(TestUtil::ReadAll(photo), first);
    History().Redo();
    EXPECT_EQ(TestUtil::ReadAll(photo), second);
    History().Redo();
    EXPECT_EQ(TestUtil::ReadAll(photo), third);

    // Cropping replaces the content the same way.
    const QImage crop = QImage(photo).copy(0, 0, 10, 12);
    ASSERT_TRUE(picture.ReplaceImage(crop));
    EXPECT_EQ(QImage(photo).size(), QSize(10, 12));
    // Both steps were redone before the crop, so undoing the crop leads back to the third content
    // and not to the first.
    History().Undo();
    EXPECT_EQ(TestUtil::ReadAll(photo), third);
    // The folder holds only the picture and its information file: backups are elsewhere.
    EXPECT_EQ(Files(), (QStringList{"photo.jpg", "photo.xml"}));
}

TEST_F(ExternalImageTest, BackupNamesAreUnique)
{
    const std::wstring a = ExternalImage::BackupPath(W(photo), L"");
    // Creates the file under the first name, so the second call finds that name taken and has to
    // choose another.
    ASSERT_TRUE(TestUtil::WriteAll(QString::fromStdWString(a), "x"));
    const std::wstring b = ExternalImage::BackupPath(W(photo), L"");
    EXPECT_NE(a, b);
    EXPECT_TRUE(QString::fromStdWString(b).endsWith("photo.jpg"));
    EXPECT_TRUE(
        QString::fromStdWString(ExternalImage::BackupPath(W(photo), L"_p_")).contains("_p_photo.jpg"));
    // The backup does not lie in the scratch folder, so it is removed by hand.
    QFile::remove(QString::fromStdWString(a));
}

TEST_F(ExternalImageTest, InformationFileIsWellFormedAndReadsBack)
{
    // Holds the characters XML has to escape. The line break matters too: a parser turns a raw one
    // inside an attribute into a space, so it comes back only if written as a character reference.
    ExternalImage picture(W(photo), L"photo", L"Tom & Jerry <\"smile\">\n'second line'", L"Model <A&B>");
    ASSERT_TRUE(picture.SaveInfo());
    const QString info = Path("photo.xml");
    const QByteArray text = TestUtil::ReadAll(info);
    EXPECT_TRUE(
        text.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE ImageInfo>\n<ImageInfo "))
        << text.toStdString();
    // An outside parser judges the file, so writer and reader cannot agree on the same mistake.
    // Without the tool the test goes on to the read-back, except under CI, where it fails.
    if (ImagesTest::HaveTool("xmllint")) {
        QString out;
        EXPECT_EQ(ImagesTest::Run("xmllint", {"--noout", info}, &out), 0) << out.toStdString();
    } else if (TestUtil::UnderCI()) {
        FAIL() << "xmllint is missing";
    }
    std::wstring model, description;
    ExternalImage::ReadInfo(W(info), model, description);
    EXPECT_EQ(model, L"Model <A&B>");
    EXPECT_EQ(description, L"Tom & Jerry <\"smile\">\n'second line'");
}

TEST_F(ExternalImageTest, InformationFilesOfOtherShapesAndBadOnes)
{
    // The name of the root element does not matter, and a missing attribute reads as empty. An
    // error later in the file discards attributes already seen, as in the unclosed element. The
    // external entity must give an empty model, never the contents of the file it names.
    const struct
    {
        const char* content;
        const wchar_t* model;
        const wchar_t* description;
    } cases[] = {
        {"<Other Model=\"m\" Description=\"d\"/>", L"m", L"d"},
        {"<ImageInfo Description=\"only\"/>", L"", L"only"},
        {"<ImageInfo Model=\"m\" Description=\"d\">", L"", L""}, // not closed
        {"garbage \x01\x02", L"", L""},
        {"", L"", L""},
        {"<!DOCTYPE x [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><ImageInfo Model=\"&e;\"/>", L"", L""},
    };
    for (const auto& c : cases) {
        const QString info = Path("case.xml");
        ASSERT_TRUE(TestUtil::WriteAll(info, c.content));
        // Starting from text that is not empty shows that ReadInfo clears both results even when
        // it can read nothing.
        std::wstring model = L"stale", description = L"stale";
        ExternalImage::ReadInfo(W(info), model, description);
        EXPECT_EQ(model, c.model) << c.content;
        EXPECT_EQ(description, c.description) << c.content;
    }
    std::wstring model = L"stale", description = L"stale";
    ExternalImage::ReadInfo(W(Path("missing.xml")), model, description);
    EXPECT_TRUE(model.empty() && description.empty());
}

TEST_F(ExternalImageTest, SaveInfoFailsWhereNothingCanBeWritten)
{
    // The folder "gone" does not exist, and SaveInfo is expected to fail rather than create it.
    ExternalImage picture(W(Path("gone/photo.jpg")), L"photo", L"d", L"m");
    EXPECT_FALSE(picture.SaveInfo());
    // A folder without write permission (root may write anyway, so only checked when the
    // permission holds).
    QDir(folder.path()).mkdir("locked");
    QFile::setPermissions(Path("locked"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // Tries a real write instead of trusting the permission bits, since root can write in spite of
    // them.
    const bool writable = TestUtil::WriteAll(Path("locked/probe"), "x");
    ExternalImage locked(W(Path("locked/photo.jpg")), L"photo", L"d", L"m");
    if (!writable) {
        EXPECT_FALSE(locked.SaveInfo());
    }
    // The write permission must come back before the fixture ends, or the temporary folder could
    // not delete what lies inside this one.
    QFile::setPermissions(Path("locked"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST_F(ExternalImageTest, SetInfoMovesToJpgAndUndoes)
{
    const QString png = Path("shot.png");
    ASSERT_TRUE(ImagesTest::Pattern(20, 10).save(png, "PNG"));
    const QByteArray content = TestUtil::ReadAll(png);
    CountingObserver observer;
    ExternalImage picture(W(png), L"shot", L"", L"m");
    picture.AddObserver(&observer);
    // Puts an information file with an empty description on disk first, so that Undo has an
    // earlier state to bring back.
    ASSERT_TRUE(picture.SaveInfo());
    ASSERT_TRUE(picture.SetInfo(L"shot", L"new text"));
    // Only the name changes to .jpg. The PNG bytes are moved as they are and not encoded again.
    EXPECT_EQ(picture.GetPath(), W(Path("shot.jpg")));
    EXPECT_EQ(TestUtil::ReadAll(Path("shot.jpg")), content); // content unchanged
    EXPECT_FALSE(QFile::exists(png));
    std::wstring model, description;
    ExternalImage::ReadInfo(W(Path("shot.xml")), model, description);
    EXPECT_EQ(description, L"new text");
    EXPECT_EQ(model, L"m");

    History().Undo();
    EXPECT_TRUE(QFile::exists(png));
    EXPECT_FALSE(QFile::exists(Path("shot.jpg")));
    // Both picture names share shot.xml, so Undo has to restore the text inside that file as well
    // as the picture's name.
    ExternalImage::ReadInfo(W(Path("shot.xml")), model, description);
    EXPECT_EQ(description, L"");
    History().Redo();
    EXPECT_TRUE(QFile::exists(Path("shot.jpg")));
    ExternalImage::ReadInfo(W(Path("shot.xml")), model, description);
    EXPECT_EQ(description, L"new text");

    // Unchanged: true, nothing recorded.
    const int undo = History().GetUndoCount();
    EXPECT_TRUE(picture.SetInfo(L"shot", L"new text"));
    EXPECT_EQ(History().GetUndoCount(), undo);
}

TEST_F(ExternalImageTest, SetInfoRefusesTakenAndUnsafeNames)
{
    ASSERT_TRUE(ImagesTest::Pattern(8, 8).save(Path("other.jpg"), "JPEG"));
    ExternalImage picture(W(photo), L"photo", L"", L"");
    // Three refusals: a name another picture already uses, one that would leave the folder, and an
    // empty one.
    EXPECT_FALSE(picture.SetInfo(L"other", L"x"));
    EXPECT_FALSE(picture.SetInfo(L"../escape", L"x"));
    EXPECT_FALSE(picture.SetInfo(L"", L"x"));
    EXPECT_EQ(picture.GetPath(), W(photo));
    // No photo.xml in the list: a refused call must not write the information file either.
    EXPECT_EQ(Files(), (QStringList{"other.jpg", "photo.jpg"}));
    EXPECT_EQ(History().GetUndoCount(), 0);
}

TEST_F(ExternalImageTest, SetInfoWithAnotherLetterCaseKeepsThePathNamingTheFile)
{
    const QByteArray content = TestUtil::ReadAll(photo);
    ExternalImage picture(W(photo), L"photo", L"", L"");
    // Where the file system ignores letter case, Photo.jpg already seems to exist, but it is the
    // picture itself and must not count as taken.
    ASSERT_TRUE(picture.SetInfo(L"Photo", L""));
    EXPECT_EQ(picture.GetPath(), W(Path("Photo.jpg")));
    EXPECT_EQ(TestUtil::ReadAll(QString::fromStdWString(picture.GetPath())), content);
    EXPECT_NE(picture.GetImage(), nullptr);
}

TEST_F(ExternalImageTest, RemoveWithAndWithoutObservers)
{
    ExternalImage lonely(W(photo), L"photo", L"", L"");
    ASSERT_TRUE(lonely.SaveInfo());
    EXPECT_TRUE(lonely.Remove());
    EXPECT_EQ(Files(), QStringList{});
    // With no observer attached the removal is final: the files go and nothing is recorded for
    // undo.
    EXPECT_EQ(History().GetUndoCount(), 0);

    // The first half deleted the picture, so a new one is needed for the removal with an observer.
    ASSERT_TRUE(ImagesTest::Pattern(8, 8).save(photo, "JPEG"));
    const QByteArray content = TestUtil::ReadAll(photo);
    CountingObserver observer;
    ExternalImage watched(W(photo), L"photo", L"", L"");
    watched.AddObserver(&observer);
    ASSERT_TRUE(watched.SaveInfo());
    EXPECT_TRUE(watched.Remove());
    EXPECT_EQ(Files(), QStringList{});
    // SaveInfo does not count as a change of the picture, so the single notification comes from
    // the removal.
    EXPECT_EQ(observer.pictures, 1);
    History().Undo();
    EXPECT_EQ(Files(), (QStringList{"photo.jpg", "photo.xml"}));
    EXPECT_EQ(TestUtil::ReadAll(photo), content);
}

TEST_F(ExternalImageTest, CopyToReplacesTheTarget)
{
    ExternalImage picture(W(photo));
    const QString target = Path("copy.jpg");
    ASSERT_TRUE(TestUtil::WriteAll(target, "old"));
    EXPECT_TRUE(picture.CopyTo(W(target)));
    EXPECT_EQ(TestUtil::ReadAll(target), TestUtil::ReadAll(photo));
    // The target's folder is not created when it is missing; the copy fails.
    EXPECT_FALSE(picture.CopyTo(W(Path("gone/copy.jpg"))));
}

TEST_F(ExternalImageTest, ThumbnailAndFloatingWindow)
{
    ExternalImage picture(W(photo));
    QImage* small = picture.GetSmallImageVersion();
    ASSERT_NE(small, nullptr);
    // The thumbnail is 150 high and keeps the proportions, even if that enlarges the picture: 64 *
    // 150 / 40 = 240.
    EXPECT_EQ(small->size(), QSize(240, 150));
    bool destroyed = false;
    {
        ExternalImage owner(W(photo));
        auto* window = new QObject;
        QObject::connect(window, &QObject::destroyed, [&] { destroyed = true; });
        // The picture takes over the window. The test never deletes it, and leaving the block must
        // destroy it together with its owner.
        owner.SetFloatingWindow(window, nullptr);
        EXPECT_EQ(owner.GetFloatingWindow(), window);
    }
    EXPECT_TRUE(destroyed);
}

TEST_F(ExternalImageTest, ListLoadsPicturesSortedWithTheirInformation)
{
    QDir(folder.path()).mkdir("images");
    QDir(folder.path()).mkdir("study");
    const QString images = Path("images/");
    ASSERT_TRUE(ImagesTest::Pattern(8, 8).save(images + "B.PNG", "PNG"));
    ASSERT_TRUE(ImagesTest::Pattern(8, 8).save(images + "a.png", "PNG"));
    ASSERT_TRUE(ImagesTest::Pattern(8, 8).save(images + "a.jpg", "JPEG"));
    ASSERT_TRUE(TestUtil::WriteAll(images + "notes.txt", "x"));
    ASSERT_TRUE(TestUtil::WriteAll(images + "a.xml", "<ImageInfo Model=\"m1\" Description=\"shared\"/>"));
    ASSERT_TRUE(ImagesTest::Pattern(8, 8).save(Path("study/s.bmp"), "BMP"));

    CountingObserver owner;
    Mivo::Images::ExternalImageList list(&owner);
    list.Load(true, true, W(Path("study")), L"case.qel", W(images));
    // Three pictures from images and one from study. The text file and the information file are
    // passed over, and B.PNG shows that the extension's letter case does not matter.
    ASSERT_EQ(list.GetImages().size(), 4u);
    QStringList paths;
    for (const ExternalImage* picture : list.GetImages())
        paths << QFileInfo(QString::fromStdWString(picture->GetPath())).fileName();
    // Sorted by name ignoring case; the study folder comes after the images folder.
    EXPECT_EQ(paths, (QStringList{"a.jpg", "a.png", "B.PNG", "s.bmp"}));
    EXPECT_EQ(list.GetImages()[2]->GetName(), L"B");
    // photo.jpg and photo.png of one folder share photo.xml.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(list.GetImages()[size_t(i)]->GetName(), L"a");
        EXPECT_EQ(list.GetImages()[size_t(i)]->GetDescription(), L"shared");
        EXPECT_EQ(list.GetImages()[size_t(i)]->GetModel(), L"m1");
    }
    // s.bmp has no information file beside it, so its model stays empty.
    EXPECT_TRUE(list.GetImages()[3]->GetModel().empty());

    // The owner hears of every change of a listed picture.
    ASSERT_TRUE(list.GetImages()[2]->MirrorHorizontally(false));
    EXPECT_EQ(owner.pictures, 1);

    // With both flags off nothing is loaded, and the pictures of the earlier call must be gone as
    // well.
    list.Load(false, false, W(Path("study")), L"", W(images));
    EXPECT_TRUE(list.GetImages().empty());
}

} // namespace
