// The model information: each model's save counter, its current digest and whether that
// still equals the checksum stored with it, and the study's save history.
#include "components/setup/modelinfodialog.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "geometry/vertex.h"
#include "history/historymanager.h"
#include "math/md5.h"
#include "opengl/scenefixture.h"
#include "studies/study.h"

using Mivo::Components::ModelInfoDialog;
using Mivo::Studies::Study;

namespace {

// Computes the expected text apart from the dialog: 16 digest bytes become 32 upper-case hex
// digits. The length is passed explicitly, so a zero byte inside the digest does not cut it short.
QString DigestOf(const Mivo::Geometry::Geometry& model)
{
    Mivo::Math::MD5 md5;
    model.CalculateMD5(md5);
    unsigned char digest[16];
    md5.Final(digest);
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(digest), 16).toHex().toUpper());
}

class ModelInfoDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Mivo::History::HistoryManager::Instance().Clear();
        study = SceneFixture::MakeStudy();
        study->CreateGeometry();
        study->GetGeometry(0)->SetName(L"ORIGINAL");
        study->GetGeometry(1)->SetName(L"Set-up");
        // The boxes differ in size, 10 against 5, so the two models do not hold the same geometry.
        // The first box is kept because a test moves one of its vertices.
        box = SceneFixture::AddBox(study->GetGeometry(0), {0, 0, 0}, {10, 10, 10}, 1);
        SceneFixture::AddBox(study->GetGeometry(1), {0, 0, 0}, {5, 5, 5}, 1);
    }
    void TearDown() override
    {
        // Released here because the member's own destructor would run only after TearDown, and the
        // history is to be cleared once the study is gone.
        study.reset();
        Mivo::History::HistoryManager::Instance().Clear();
    }

    std::unique_ptr<Study> study;
    // Not owned: it belongs to the study's first model and must not be used after the study is
    // reset.
    Mivo::Geometry::GeometryObject* box = nullptr;
};

} // namespace

TEST_F(ModelInfoDialogTest, StartsEmptyAndANullStudyChangesNothing)
{
    ModelInfoDialog dialog(nullptr);
    // With no study set before, the null one must leave the texts and the empty choice as the
    // constructor made them.
    dialog.SetStudy(nullptr);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Model information"));
    EXPECT_EQ(dialog.size(), QSize(300, 300));
    EXPECT_EQ(dialog.GetCounterLabel()->text(), QStringLiteral("0"));
    EXPECT_EQ(dialog.GetStatusLabel()->text(), QStringLiteral("Checksum not found"));
    EXPECT_EQ(dialog.GetDigestLabel()->text(), QStringLiteral("Checksum details"));
    EXPECT_EQ(dialog.GetModelChoice()->count(), 0);
}

TEST_F(ModelInfoDialogTest, DigestAndStatusFollowTheModelState)
{
    Mivo::Geometry::Geometry* model = study->GetGeometry(0);
    Mivo::Math::MD5 md5;
    model->CalculateMD5(md5);
    // Stores the current digest as the model's checksum. The status below still reads as original,
    // so neither the stored checksum nor the counter set after it can be part of what is hashed.
    md5.Final(model->modelSignature);
    model->modificationCounter = 7;

    ModelInfoDialog dialog(nullptr);
    dialog.SetStudy(study.get());
    ASSERT_EQ(dialog.GetModelChoice()->count(), 2);
    EXPECT_EQ(dialog.GetModelChoice()->itemText(1), QStringLiteral("Set-up"));
    // The item's data holds the index of the model in the study, so the choice does not rely on
    // names, which may repeat.
    EXPECT_EQ(dialog.GetModelChoice()->itemData(1).toInt(), 1);
    const QString original = dialog.GetDigestLabel()->text();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-F]{32}$")).match(original).hasMatch())
        << original.toStdString();
    EXPECT_EQ(original, DigestOf(*model));
    EXPECT_EQ(dialog.GetStatusLabel()->text(), QStringLiteral("Model is original"));
    EXPECT_TRUE(dialog.GetStatusLabel()->styleSheet().isEmpty());
    EXPECT_EQ(dialog.GetCounterLabel()->text(), QStringLiteral("7"));

    // The other model has no stored checksum.
    dialog.GetModelChoice()->setCurrentIndex(1);
    // The test stored no checksum for this model, and the dialog reports that as a mismatch, not
    // with the "Checksum not found" text it starts with.
    EXPECT_EQ(dialog.GetStatusLabel()->text(), QStringLiteral("Model was modified"));
    EXPECT_EQ(dialog.GetStatusLabel()->styleSheet(), QStringLiteral("color:red"));
    EXPECT_EQ(dialog.GetCounterLabel()->text(), QStringLiteral("0"));
    EXPECT_EQ(dialog.GetDigestLabel()->text(), DigestOf(*study->GetGeometry(1)));

    // A moved vertex is another model.
    box->GetVertices()[0].position.x += 0.5f;
    // Index 1 was current, so this is a real change and the combo box signals it; setting the same
    // index again would emit nothing. The digest is computed anew on selection, which is how the
    // moved vertex shows.
    dialog.GetModelChoice()->setCurrentIndex(0);
    EXPECT_EQ(dialog.GetStatusLabel()->text(), QStringLiteral("Model was modified"));
    EXPECT_EQ(dialog.GetStatusLabel()->styleSheet(), QStringLiteral("color:red"));
    EXPECT_NE(dialog.GetDigestLabel()->text(), original);
    EXPECT_EQ(dialog.GetDigestLabel()->text(), DigestOf(*model));
}

TEST_F(ModelInfoDialogTest, ThreeSavesCountThreeAndListTheHistory)
{
    QTemporaryDir folder;
    study->SetSaveFile(folder.filePath(QStringLiteral("counted.qel")).toStdWString(), nullptr, false);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(study->Save());
    // Guards the loop below, which would pass without checking anything if the history were empty.
    ASSERT_FALSE(study->saveHistory.empty());

    ModelInfoDialog dialog(nullptr);
    dialog.SetStudy(study.get());
    // SetStudy shows model 0 first, whose counter has gone from 0 to 3, one for each save.
    EXPECT_EQ(dialog.GetCounterLabel()->text(), QStringLiteral("3"));
    // Stops the test on a mismatch, because item() returns null for a missing row and the loop
    // would dereference it.
    ASSERT_EQ(dialog.GetHistoryList()->count(), static_cast<int>(study->saveHistory.size()));
    for (size_t i = 0; i < study->saveHistory.size(); ++i)
        EXPECT_EQ(dialog.GetHistoryList()->item(static_cast<int>(i))->text(),
                  QString::fromStdWString(study->saveHistory[i]));
    // Choosing another model leaves the history as it is.
    dialog.GetModelChoice()->setCurrentIndex(1);
    // The history belongs to the study, not to the chosen model, so the number of rows must not
    // change.
    EXPECT_EQ(dialog.GetHistoryList()->count(), static_cast<int>(study->saveHistory.size()));
}
