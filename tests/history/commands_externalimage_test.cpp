// Picture files beside the study: rotations undone by their inverse, deleted pictures
// kept for undo, and file contents exchanged byte for byte.
#include "historytestsupport.h"

#include "images/historycommandexternalimage.h"
#include "images/externalimage.h"
#include "images/externalimageobserver.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

namespace {

using namespace Mivo;
using History::Images::HistoryCommandExternalImage;
using TestSupport::HistoryFixture;

// Runs picture operations on real files in a temporary folder and checks sizes, pixels, bytes and
// the list of files after each Undo and Redo. Rotations and mirrors re-encode the JPEG, so they
// are compared by size or rough colour, while exchanged files must match byte for byte. The
// deletion test follows a renamed file through the history, whose clearing decides whether it is
// removed. The observer counts notifications.
struct CountingObserver : Images::ExternalImageObserver
{
    void OnExternalImageChanged() override { ++changed; }
    void OnExternalImageContentsChanged() override { ++contents; }
    int changed = 0;
    int contents = 0;
};

// A file that cannot be opened gives an empty array, so a missing picture fails any comparison
// with real contents.
QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces existing contents and succeeds only if the full byte count was accepted; the file is
// closed when the function returns.
bool Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// An unreadable picture gives 0 x 0, which matches none of the expected sizes.
QSize SizeOf(const QString& path)
{
    return QImage(path).size();
}

class ExternalImageCommandTest : public HistoryFixture
{
protected:
    void SetUp() override
    {
        HistoryFixture::SetUp();
        ASSERT_TRUE(folder.isValid());
        path = folder.filePath("photo.jpg");
        // Unequal sides make a quarter turn visible in the size. Red rises along x from 0 to 252
        // and green along y from 0 to 248, which gives each direction a recognisable order.
        QImage image(64, 32, QImage::Format_RGB32);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 64; ++x)
                image.setPixel(x, y, qRgb(x * 4, y * 8, 128));
        ASSERT_TRUE(image.save(path, "JPEG", 95));
    }
    // Sorted by name, so "photo.edit.jpg" is listed before "photo.jpg".
    QStringList Files() const { return QDir(folder.path()).entryList(QDir::Files, QDir::Name); }

    QTemporaryDir folder;
    QString path;
};

TEST_F(ExternalImageCommandTest, RotationUndoRedoGivesTheExpectedSizes)
{
    CountingObserver observer;
    Images::ExternalImage picture(path.toStdWString());
    picture.AddObserver(&observer);

    // Passing true asks for an undo record; the corner test passes false and finds the history
    // empty.
    ASSERT_TRUE(picture.RotateRight(true));
    EXPECT_EQ(SizeOf(path), QSize(32, 64));
    ASSERT_EQ(History().GetUndoCount(), 1);

    History().Undo();
    EXPECT_EQ(SizeOf(path), QSize(64, 32));
    History().Redo();
    EXPECT_EQ(SizeOf(path), QSize(32, 64));
    History().Undo();
    EXPECT_EQ(SizeOf(path), QSize(64, 32));
    // The operation and each exchange told the observer.
    EXPECT_EQ(observer.changed, 4);
    // One rotation plus undo, redo and undo makes four.
    EXPECT_EQ(observer.contents, 4);
    // Saves go through a temporary file that is renamed over the picture.
    EXPECT_EQ(Files(), QStringList{"photo.jpg"});
}

TEST_F(ExternalImageCommandTest, RotationTurnsTheTopLeftCornerToTheRight)
{
    Images::ExternalImage picture(path.toStdWString());
    // A clockwise turn sends (x, y) to (31 - y, x), so the white 8 x 8 corner lands on x 24 to 31,
    // y 0 to 7. Pixel (28, 3) lies inside it and (3, 3) outside; the loose grey limits allow for
    // JPEG loss.
    QImage marked(64, 32, QImage::Format_RGB32);
    marked.fill(Qt::black);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            marked.setPixel(x, y, qRgb(255, 255, 255));
    ASSERT_TRUE(marked.save(path, "JPEG", 100));
    ASSERT_TRUE(picture.RotateRight(false));
    const QImage turned(path);
    ASSERT_EQ(turned.size(), QSize(32, 64));
    // Clockwise: the top-left corner ends at the top right.
    EXPECT_GT(qGray(turned.pixel(28, 3)), 200);
    EXPECT_LT(qGray(turned.pixel(3, 3)), 60);
    EXPECT_EQ(History().GetUndoCount(), 0);
}

TEST_F(ExternalImageCommandTest, MirrorsUndoThemselves)
{
    const QImage original(path);
    Images::ExternalImage picture(path.toStdWString());
    ASSERT_TRUE(picture.MirrorHorizontally(true));
    History().Undo();
    const QImage back(path);
    ASSERT_EQ(back.size(), original.size());
    // Re-encoded twice, so only close: the gradient runs the original way again.
    EXPECT_LT(qRed(back.pixel(2, 16)), qRed(back.pixel(61, 16)));
}

TEST_F(ExternalImageCommandTest, FailedOperationRecordsNothing)
{
    // This file was never created, so the operation fails and adds no undo step even though one
    // was requested.
    Images::ExternalImage missing(folder.filePath("none.jpg").toStdWString());
    EXPECT_FALSE(missing.RotateRight(true));
    EXPECT_EQ(History().GetUndoCount(), 0);
}

TEST_F(ExternalImageCommandTest, ExchangeRestoresTheEarlierBytesExactly)
{
    const QByteArray original = Bytes(path);
    const QString edited = folder.filePath("photo.edit.jpg");
    QByteArray newer = original;
    // The extra bytes only have to make the two files differ, as the test compares contents and
    // never decodes them.
    newer.append("-edited-version");
    ASSERT_TRUE(Write(edited, newer));

    // The edit puts the new contents in place; the command is recorded after doing it once.
    CountingObserver observer;
    auto* set = new History::HistorySet;
    set->Add(
        new HistoryCommandExternalImage(nullptr, 3, &observer, edited.toStdWString(), path.toStdWString()));
    // Performs the exchange once. AddSet must not repeat it, because a second exchange would put
    // the original bytes back under the picture's name.
    set->Toggle();
    History().AddSet(set);
    EXPECT_EQ(Bytes(path), newer);
    EXPECT_EQ(Bytes(edited), original);

    History().Undo();
    EXPECT_EQ(Bytes(path), original);
    EXPECT_EQ(Bytes(edited), newer);
    History().Redo();
    EXPECT_EQ(Bytes(path), newer);
    History().Undo();
    EXPECT_EQ(Bytes(path), original);
    EXPECT_EQ(Files(), (QStringList{"photo.edit.jpg", "photo.jpg"}));

    // Clearing a kind 3 command deletes neither file, in contrast to the deletion command of kind
    // 2.
    History().Clear();
    EXPECT_EQ(Files(), (QStringList{"photo.edit.jpg", "photo.jpg"}));
}

TEST_F(ExternalImageCommandTest, DeletedPictureIsRemovedOnlyWhenItsDeletionCanNoLongerBeUndone)
{
    const QByteArray original = Bytes(path);
    const QString kept = folder.filePath("photo.jpg.deleted");

    // Deleted: moved under the second name; the command holds it as a leftover.
    ASSERT_TRUE(Images::ExternalImage::RenameFile(path.toStdWString(), kept.toStdWString()));
    // The first path is where the file lies now, the second where undo returns it. Cleared without
    // an undo, the command removes the kept file, so the folder ends up empty.
    History().AddCommand(
        new HistoryCommandExternalImage(nullptr, 2, nullptr, kept.toStdWString(), path.toStdWString()));
    History().Clear();
    EXPECT_EQ(Files(), QStringList{});

    // Undone before the clear: the file comes back and stays.
    ASSERT_TRUE(Write(path, original));
    ASSERT_TRUE(Images::ExternalImage::RenameFile(path.toStdWString(), kept.toStdWString()));
    History().AddCommand(
        new HistoryCommandExternalImage(nullptr, 2, nullptr, kept.toStdWString(), path.toStdWString()));
    History().Undo();
    EXPECT_EQ(Bytes(path), original);
    // After the undo the file is back under its own name, and clearing must leave it there.
    History().Clear();
    EXPECT_EQ(Files(), QStringList{"photo.jpg"});
    EXPECT_EQ(Bytes(path), original);
}

} // namespace
