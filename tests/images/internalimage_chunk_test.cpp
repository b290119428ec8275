// A picture chunk of an older writer that declares 4 bytes more than it holds: the
// reader goes on right after the year, and a new save writes the exact length.
#include "imagestestsupport.h"

#include "geometry/geometry.h"
#include "images/internalimage.h"
#include "studies/regionnote.h"
#include "studies/study.h"
#include "support/testutil.h"

#include <QDir>
#include <QtEndian>

#include <memory>

namespace {

using namespace Mivo;

// Prepares the study before reading: it needs a current scene, observed by the study, and the mark
// that the first scene is still pending. If the mark is still set after a successful load, the
// scene was not added on the way, so it is added here and GetGeometry(0) finds it.
bool LoadInto(Studies::Study& study, const QString& path)
{
    study.fileName = path.toStdWString();
    study.currentGeometry = study.MakeScene();
    study.currentGeometry->AddObserver(&study);
    study.firstGeometryPending = 1;
    const bool ok = study.LoadStudyFile(false);
    if (ok && study.firstGeometryPending)
        study.geometries.push_back(study.currentGeometry);
    return ok;
}

TEST(InternalImageChunkTest, OlderLengthIsReadAndSavedExactly)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString pictureFile = folder.filePath("p.jpg");
    ASSERT_TRUE(ImagesTest::Pattern(12, 8).save(pictureFile, "JPEG"));
    const QString older = folder.filePath("older.qel");
    const QString script = QDir(TestUtil::DataPath("..")).filePath("images/pictures_study.py");
    QString out;
    // The script writes the study file with the older length and puts the bytes of p.jpg into it.
    ASSERT_EQ(ImagesTest::Run(ImagesTest::Python(), {script, older, pictureFile}, &out), 0)
        << out.toStdString();

    Studies::Study study(false);
    ASSERT_TRUE(LoadInto(study, older));
    Geometry::Geometry& scene = *study.GetGeometry(0);
    ASSERT_EQ(scene.internalImages.size(), 1u);
    const Images::InternalImage& picture = *scene.internalImages[0];
    EXPECT_EQ(picture.GetName(), L"Photo");
    EXPECT_EQ(picture.GetDescription(), L"front");
    EXPECT_EQ(picture.GetDate(), QDate(2019, 12, 24));
    EXPECT_TRUE(picture.calibrated);
    EXPECT_FALSE(picture.noseDirectionRight);
    const QByteArray stored(reinterpret_cast<const char*>(picture.GetBuffer()), int(picture.GetBufferSize()));
    EXPECT_EQ(stored, TestUtil::ReadAll(pictureFile));
    // The note follows the picture in the file. A reader that trusted the declared length would
    // start 4 bytes too late and miss it.
    ASSERT_EQ(scene.regionNotes.count(5), 1u);
    EXPECT_EQ(scene.regionNotes.at(5)->text, L"after the picture");

    // Saved again: the chunk's length is exactly what it holds.
    const QString saved = folder.filePath("saved.qel");
    study.SetSaveFile(saved.toStdWString(), nullptr, false);
    ASSERT_TRUE(study.Save());
    const QByteArray bytes = TestUtil::ReadAll(saved);
    // Walks the saved file chunk by chunk, starting after its first 4 bytes. Each chunk has an id
    // and a length of 4 bytes each, then its contents.
    int at = 4;
    bool found = false;
    while (at + 8 <= bytes.size()) {
        const uint32_t id = qFromLittleEndian<uint32_t>(bytes.constData() + at);
        const uint32_t length = qFromLittleEndian<uint32_t>(bytes.constData() + at + 4);
        if (id == 0x604) {
            found = true;
            // Both texts have five characters, stored as a 4-byte count and 4 bytes per character,
            // 24 bytes each. With the fixed fields this makes the picture's size plus 71.
            const uint32_t expected = (4 + 4 * 5) + (4 + 4 * 5) + 4 + 4 + uint32_t(stored.size()) + 3 + 12;
            EXPECT_EQ(length, expected);
        }
        at += 8 + int(length);
    }
    EXPECT_TRUE(found);
    // Landing exactly on the end shows that every length on the way was right; one wrong length
    // would shift all later steps.
    EXPECT_EQ(at, bytes.size());
}

} // namespace
