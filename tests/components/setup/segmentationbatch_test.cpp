// The segmentation batch: its dialog's list (each file checked by the main window first),
// and the batch itself over generated older model files, which become "_semi_pro" model
// files beside them; an output that exists already keeps its bytes and its source is named.
#include "applicationsettings/applicationsettings.h"
#include "components/setup/teethsegmentationbatchdialog.h"
#include "geometry/geometry.h"
#include "geometry/scenesegmentation.h"
#include "history/historymanager.h"
#include "mainwindow/mainwindow.h"
#include "studies/study.h"
#include "support/testutil.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using Mivo::Components::TeethSegmentationBatchDialog;

namespace {

// An older model file of the generator's full scenario; unsegmented: without its tooth
// meshes (its contours make the segmentation startable).
QString SegmentationBatchTestGenerate(const QTemporaryDir& dir, const QString& name, bool unsegmented)
{
    // The generator module is located relative to the test data and put first on Python's search
    // path, so the import works from any working directory.
    const QString folder = QDir(TestUtil::DataPath("..")).filePath(QStringLiteral("studies/mvd"));
    const QString out = dir.filePath(name);
    // A short Python script built from three markers: the module folder, an optional line and the
    // output path. All three are replaced in a single arg() call, so a percent sign inside a path
    // is not taken for another marker. The optional line changes the KEYS list in place, and must
    // come before full_chunks() is called for the shorter list to count.
    const QString code =
        QStringLiteral("import sys; sys.path.insert(0, %1); import mvd_generator as g\n"
                       "%2"
                       "open(%3, 'wb').write(g.assemble(4, g.full_chunks()))\n")
            .arg(QStringLiteral("'") + folder + QStringLiteral("'"),
                 unsegmented ? QStringLiteral("g.KEYS[:] = [(0, 0), (0, 7), (1, 0), (1, 7), (1, 8)]\n")
                             : QString(),
                 QStringLiteral("'") + out + QStringLiteral("'"));
    // Waits for Python to end. A failed start and a failing script both give a non-zero code and
    // so an empty path, which the tests look for before they go on.
    if (QProcess::execute(QStringLiteral("python3"), {QStringLiteral("-c"), code}) != 0)
        return QString();
    return out;
}

// A file that cannot be opened gives an empty array, while an empty file still gives a 32-byte
// digest, so the two cases stay distinct.
QByteArray Sha256Digest(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// Answers every message box with its default button, keeping title and text.
struct Boxes
{
    // Polls every 20 ms for an open message box. A modal box runs its own event loop, in which the
    // timer still fires, so the box gets closed although the code that opened it is blocked. The
    // object must exist before any call that may open a box.
    Boxes()
    {
        QObject::connect(&timer, &QTimer::timeout, [this]() {
            // Other modal windows fail the cast and are left alone, so the batch dialog stays open
            // for whoever drives it.
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                titles << box->windowTitle();
                texts << box->text();
                box->accept();
            }
        });
        timer.start(20);
    }
    QStringList titles;
    QStringList texts;
    // Declared last and therefore destroyed first: no tick can reach the two lists once they are
    // gone.
    QTimer timer;
};

// Gives each test its own main window and its own temporary folder. The folder is removed with the
// fixture, after TearDown has destroyed the window.
class SegmentationBatch : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Set before the window is constructed, so that it already holds while the window starts
        // up.
        Mivo::ApplicationSettings::ApplicationSettings::Instance().disableUpdate = true;
        Mivo::History::HistoryManager::Instance().Clear();
        window = std::make_unique<MainWindow>();
    }
    void TearDown() override
    {
        // The window lets go of its study first and is destroyed afterwards.
        window->SetStudy(nullptr, true);
        window.reset();
    }
    std::unique_ptr<MainWindow> window;
    QTemporaryDir dir;
};

TEST_F(SegmentationBatch, ListKeepsEachFileOnceAndDropsTheUncheckedOnes)
{
    const QString a = SegmentationBatchTestGenerate(dir, QStringLiteral("a.mvd"), true);
    const QString b = SegmentationBatchTestGenerate(dir, QStringLiteral("b.mvd"), true);
    // Generated with the full key list, unlike the other two, so this one counts as already
    // segmented.
    const QString finished = SegmentationBatchTestGenerate(dir, QStringLiteral("finished.mvd"), false);
    ASSERT_FALSE(a.isEmpty());
    ASSERT_FALSE(finished.isEmpty());
    // Must be there before files are added: the warning about the finished file is modal and would
    // otherwise hold the test up.
    Boxes boxes;
    TeethSegmentationBatchDialog dialog(window.get());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Teeth segmentation batch mode"));
    EXPECT_EQ(dialog.GetSelectAllNoneButton()->text(), QStringLiteral(" Select none "));
    // The same path is given twice within one call and once more in a second call, since both ways
    // could produce a duplicate row.
    dialog.AddFiles({a, a});
    dialog.AddFiles({a});
    ASSERT_EQ(dialog.GetFileList()->count(), 1);
    EXPECT_EQ(dialog.GetFileList()->item(0)->text(), a);
    EXPECT_EQ(dialog.GetFileList()->item(0)->checkState(), Qt::Checked);

    dialog.AddFiles({finished});
    // The refused file adds no row and raises exactly one box.
    EXPECT_EQ(dialog.GetFileList()->count(), 1);
    ASSERT_EQ(boxes.texts.size(), 1);
    EXPECT_EQ(boxes.titles[0], QStringLiteral("Warning"));
    EXPECT_EQ(boxes.texts[0], QStringLiteral("finished.mvd: teeth segmentation is finished!"));

    // Select none unchecks all; a file added then is checked; Remove keeps only that one.
    dialog.SelectAllNoneButtonClickedSlot();
    EXPECT_EQ(dialog.GetSelectAllNoneButton()->text(), QStringLiteral("Select all"));
    EXPECT_EQ(dialog.GetFileList()->item(0)->checkState(), Qt::Unchecked);
    dialog.AddFiles({b});
    ASSERT_EQ(dialog.GetFileList()->count(), 2);
    // The dialog hands out strings allocated on the heap and the caller owns them, hence the loop
    // that deletes them.
    std::vector<QString*> checked;
    dialog.GetCheckedFiles(checked);
    ASSERT_EQ(checked.size(), 1u);
    EXPECT_EQ(*checked[0], b);
    for (QString* path : checked)
        delete path;
    // Removes the unchecked rows and keeps the checked ones: file a goes, file b stays.
    dialog.RemoveFilesFromBatchListButtonClickedSlot();
    ASSERT_EQ(dialog.GetFileList()->count(), 1);
    EXPECT_EQ(dialog.GetFileList()->item(0)->text(), b);
    // The caption still reads "Select all" here, as adding and removing rows did not switch it, so
    // this click checks. The next click unchecks again, and the removal after it empties the list.
    dialog.SelectAllNoneButtonClickedSlot();
    EXPECT_EQ(dialog.GetSelectAllNoneButton()->text(), QStringLiteral("Select none"));
    EXPECT_EQ(dialog.GetFileList()->item(0)->checkState(), Qt::Checked);
    dialog.SelectAllNoneButtonClickedSlot();
    dialog.RemoveFilesFromBatchListButtonClickedSlot();
    EXPECT_EQ(dialog.GetFileList()->count(), 0);

    // Without the main window nothing is accepted.
    TeethSegmentationBatchDialog orphan(nullptr);
    orphan.AddFiles({a});
    EXPECT_EQ(orphan.GetFileList()->count(), 0);
}

TEST_F(SegmentationBatch, SourcesBecomeSemiProModelsAndAnExistingOutputIsKept)
{
    const QString a = SegmentationBatchTestGenerate(dir, QStringLiteral("first.mvd"), true);
    const QString b = SegmentationBatchTestGenerate(dir, QStringLiteral("second.mvd"), true);
    const QString c = SegmentationBatchTestGenerate(dir, QStringLiteral("third.mvd"), true);
    ASSERT_FALSE(c.isEmpty());
    // The output name is the source's base name plus the suffix, so third.mvd leads to this file
    // and the batch meets it as already present.
    const QString existing = dir.filePath(QStringLiteral("third_semi_pro.qel"));
    {
        QFile file(existing);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not to be overwritten");
    }
    // Taken after the block above has closed the file, so the digest covers the bytes really
    // written.
    const QByteArray kept = Sha256Digest(existing);

    Boxes boxes;
    bool listed = false;
    QTimer driver;
    // The action below opens its dialog modally and does not return until that is over, so the
    // dialog is driven from a timer. The locals are captured by reference and outlive the timer's
    // last tick.
    QObject::connect(&driver, &QTimer::timeout, [&]() {
        auto* dialog = qobject_cast<TeethSegmentationBatchDialog*>(QApplication::activeModalWidget());
        if (!dialog || listed)
            return;
        // Set before the dialog is touched. The timer keeps ticking during any event loop that the
        // next two calls run, and would otherwise add the files and press OK again.
        listed = true;
        dialog->AddFiles({a, b, c});
        dialog->GetOkButton()->click();
    });
    driver.start(20);
    window->TeethSegmentationBatchActionTriggered();
    ASSERT_TRUE(listed);
    // The results are read right after the action returns, so the whole batch has to be finished
    // by then.
    EXPECT_EQ(Sha256Digest(existing), kept);
    // The list names the source file, not the output that was in the way.
    EXPECT_EQ(window->GetLastBatchSkipped(), QStringList{c});
    ASSERT_FALSE(boxes.texts.isEmpty());
    EXPECT_TRUE(boxes.texts.last().contains(c)) << boxes.texts.last().toStdString();
    // The batch works on many studies in turn and must leave no undo step behind in the shared
    // history.
    EXPECT_EQ(Mivo::History::HistoryManager::Instance().GetUndoCount(), 0);

    for (const QString& name :
         {QStringLiteral("first_semi_pro.qel"), QStringLiteral("second_semi_pro.qel")}) {
        SCOPED_TRACE(name.toStdString());
        const QString output = dir.filePath(name);
        ASSERT_TRUE(QFileInfo::exists(output));
        // A new study reads the output back from disk, so the check does not lean on anything the
        // window still holds in memory.
        Mivo::Studies::Study reopened(false);
        reopened.SetStudyFile(output.toStdWString(), nullptr);
        ASSERT_TRUE(reopened.Load(nullptr, false, false));
        ASSERT_NE(reopened.GetActiveGeometry(), nullptr);
        // Step and stage are read from the reopened file, which shows that they were saved along
        // with the model.
        EXPECT_EQ(reopened.GetActiveGeometry()->Segmentation().GetSegmentationStep(), 3);
        EXPECT_EQ(reopened.GetActiveGeometry()->Segmentation().GetSegmentationStage(), 2);
    }
}

} // namespace
