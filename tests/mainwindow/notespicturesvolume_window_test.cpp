// A study with notes, pictures, attached files, texts, the custom layout and a volume,
// opened with File > Load study file and written again with File > Save model file as:
// the new file holds the same chunks apart from the save history and the checksum counter.
#include "applicationsettings/applicationsettings.h"
#include "geometry/geometry.h"
#include "images/internalimage.h"
#include "layers/layer.h"
#include "mainwindow/mainwindow.h"
#include "studies/attachedfile.h"
#include "studies/regionnote.h"
#include "studies/study.h"
#include "support/testutil.h"
#include "filedialogdriver.h"
#include "testenvironment.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

using Mivo::Studies::Study;

using namespace MainWindowTest;

namespace {

// A saved study of two model sets with the family's content.
bool WriteNotesPicturesStudy(const QString& path)
{
    Study study(true);
    std::shared_ptr<Mivo::Geometry::Geometry> second = study.CreateGeometry();
    Mivo::Geometry::Geometry& first = *study.GetGeometry(0);
    auto* note = new Mivo::Studies::RegionNote(&first);
    note->header = L"Kontrola \U0001F600";
    note->text = L"zęby 16 i 17";
    note->position = Mivo::Math::Point(-0.5f, 0.25f, 0.0f);
    first.regionNotes[3] = note;
    QImage image(32, 24, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    auto* picture = new Mivo::Images::InternalImage(-1);
    picture->LoadFromFile(image, L"Zdjęcie", L"opis");
    picture->number = 4;
    first.internalImages.push_back(picture);
    auto* file = new Mivo::Studies::AttachedFile;
    file->Allocate(3, L"plik.bin");
    file->buffer = {0x00, 0xFF, 0x7F};
    second->attachedFiles.push_back(file);
    first.notes = L"Notatki";
    first.comment = L"Lab 5";
    study.customViewLayout.SetCustomViewCellPicture(2, 4);
    for (int z = 0; z < 4; ++z) {
        Mivo::Layers::Layer* layer = study.layers.AddLayer(16, 8, 12);
        for (size_t i = 0; i < layer->GetSamples().size(); ++i)
            layer->GetSamples()[i] = static_cast<uint16_t>(z * 100 + i);
    }
    study.layers.scanDate = "2026.12.01";
    study.SetSaveFile(path.toStdWString(), nullptr, false);
    return study.Save();
}

TEST(NotesPicturesVolumeWindowTest, LoadStudyThenSaveAsKeepsEveryChunk)
{
    TestEnv::InitResources();
    Mivo::ApplicationSettings::ApplicationSettings::Instance().disableUpdate = true;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString written = dir.filePath("written.qel");
    ASSERT_TRUE(WriteNotesPicturesStudy(written));

    MainWindow window;
    window.resize(1280, 900);
    window.show();
    QCoreApplication::processEvents();

    // Load study file, then Save model file as, twice: the second round starts from a file
    // in the state the window's load leaves a study in (its initial named matrices and
    // the like) and must give it back unchanged.
    QAction* load = window.GetFileAction("openStudyAction");
    QAction* saveAs = window.GetFileAction("saveStudyAsAction");
    ASSERT_NE(load, nullptr);
    ASSERT_NE(saveAs, nullptr);
    const QString original = dir.filePath("original.qel");
    const QString copy = dir.filePath("copy.qel");
    const QString sources[] = {written, original};
    const QString targets[] = {original, copy};
    for (int round = 0; round < 2; ++round) {
        load->trigger();
        ASSERT_TRUE(Choose(window, sources[round]));
        Study* opened = window.GetStudy();
        ASSERT_NE(opened, nullptr);
        ASSERT_EQ(opened->GetGeometryCount(), 2);
        EXPECT_EQ(opened->GetGeometry(0)->regionNotes.size(), 1u);
        EXPECT_EQ(opened->GetGeometry(1)->attachedFiles.size(), 1u);
        EXPECT_EQ(opened->layers.GetLayers().size(), 4u);
        EXPECT_EQ(opened->GetPictureByNumber(4), opened->GetGeometry(0)->internalImages.at(0));
        EXPECT_EQ(opened->customViewLayout.pictureIds[1], 4);
        saveAs->trigger();
        ASSERT_TRUE(Choose(window, targets[round]));
        ASSERT_TRUE(QFile::exists(targets[round]));
    }

    const std::vector<Chunk> a = Chunks(TestUtil::ReadAll(original));
    const std::vector<Chunk> b = Chunks(TestUtil::ReadAll(copy));
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        ASSERT_EQ(a[i].id, b[i].id) << i;
        if (a[i].id == 0x2700)
            continue; // the save history gains a stamp
        if (a[i].id == 0xb00) {
            EXPECT_EQ(a[i].payload.mid(4), b[i].payload.mid(4)) << i;
            continue; // the checksum counter rises
        }
        EXPECT_EQ(a[i].payload, b[i].payload) << std::hex << a[i].id;
    }

    const QString shot = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
    if (!shot.isEmpty())
        window.grab().save(QDir(shot).filePath("notespicturesvolume.png"));
    window.close();
}

} // namespace
