// The two model choice dialogs, and the semi-professional batch's launcher and write rule
// with a stand-in job in place of the contour rebuild.
#include "comparisonfixture.h"
#include "components/setup/choosemodelforsuperimpositiondialog.h"
#include "components/setup/howaddnewmodeldialog.h"
#include "geometry/geometry.h"
#include "history/historymanager.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/semiprobatch.h"
#include "studies/study.h"
#include "../testenvironment.h"

#include <QCryptographicHash>
#include <QFile>
#include <QListWidget>
#include <QMutex>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <set>

using Mivo::Components::ChooseModelForSuperimpositionDialog;
using Mivo::Components::HowAddNewModelDialog;
using Mivo::Studies::Study;

namespace {

// Builds a study with one model set per name, in the order given. Passing false leaves the study
// without a set of its own, so three names give exactly three rows in the dialog.
std::unique_ptr<Study> StudyWithSets(const std::vector<std::wstring>& names)
{
    std::unique_ptr<Study> study(new Study(false));
    for (const std::wstring& name : names)
        study->CreateGeometry()->GetParameters().name = name;
    return study;
}

// An unreadable file gives an empty array instead of a digest. The batch test asserts that both
// files were written before it takes the first sums, so an output that disappears during the run
// compares as empty against 32 bytes and fails.
QByteArray Sha256(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

TEST(ModelChoiceDialogs, SecondListSkipsTheFirstChoiceAndMapsRowsToSceneIndices)
{
    TestEnv::InitResources();
    std::unique_ptr<Study> study = StudyWithSets({L"ORIGINAL", L"SETUP", L"Later"});
    ChooseModelForSuperimpositionDialog dialog(study.get(), nullptr);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Choose models to superimposition"));
    ASSERT_EQ(dialog.GetFirstList()->count(), 3);
    EXPECT_EQ(dialog.GetFirstList()->item(0)->text(), QStringLiteral("Model A - ORIGINAL"));
    EXPECT_EQ(dialog.GetFirstList()->item(2)->text(), QStringLiteral("Model C - Later"));
    EXPECT_FALSE(dialog.GetCompareButton()->isEnabled());

    dialog.GetFirstList()->setCurrentRow(1); // B
    ASSERT_EQ(dialog.GetSecondList()->count(), 2);
    EXPECT_EQ(dialog.GetSecondList()->item(0)->text(), QStringLiteral("Model A - ORIGINAL"));
    EXPECT_EQ(dialog.GetSecondList()->item(1)->text(), QStringLiteral("Model C - Later"));
    // With B (scene index 1) taken out, the second list holds A and C at rows 0 and 1. Row 1
    // therefore has to give index 2, one more than the row, while row 0 lies before the gap and
    // stays index 0.
    const struct
    {
        int row;
        int index;
    } cases[] = {{1, 2}, {0, 0}};
    for (const auto& c : cases) {
        dialog.GetSecondList()->setCurrentRow(c.row);
        EXPECT_EQ(dialog.GetFirstIndex(), 1);
        EXPECT_EQ(dialog.GetSecondIndex(), c.index);
        EXPECT_TRUE(dialog.GetCompareButton()->isEnabled());
    }
    // A new first choice disables Compare until the second is chosen anew.
    dialog.GetFirstList()->setCurrentRow(2);
    EXPECT_FALSE(dialog.GetCompareButton()->isEnabled());
    // With C (index 2) as the first choice the second list is A and B, so row 1 maps to index 1
    // without a shift.
    dialog.GetSecondList()->setCurrentRow(1);
    EXPECT_EQ(dialog.GetSecondIndex(), 1);

    // A study of one model set: nothing to compare with.
    std::unique_ptr<Study> single = StudyWithSets({L"Only"});
    dialog.SetStudy(single.get());
    ASSERT_EQ(dialog.GetFirstList()->count(), 1);
    EXPECT_EQ(dialog.GetFirstList()->item(0)->text(), QStringLiteral("Model A - Only"));
    dialog.GetFirstList()->setCurrentRow(0);
    EXPECT_EQ(dialog.GetSecondList()->count(), 0);
    EXPECT_FALSE(dialog.GetCompareButton()->isEnabled());
    // Without a study the list empties. This also detaches the dialog from the single-set study,
    // which was declared later and so is destroyed before the dialog.
    dialog.SetStudy(nullptr);
    EXPECT_EQ(dialog.GetFirstList()->count(), 0);
}

TEST(ModelChoiceDialogs, HowAddNewModelGivesItsThreeResults)
{
    TestEnv::InitResources();
    const struct
    {
        int button; // 0 only the model, 1 merge, 2 closed
        // The two buttons end exec() with codes of their own; 0 is QDialog::Rejected, which
        // reject() returns.
        int result;
    } cases[] = {{0, 9998}, {1, 9999}, {2, 0}};
    for (const auto& c : cases) {
        HowAddNewModelDialog dialog(nullptr);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("How to add a new model?"));
        EXPECT_EQ(dialog.minimumSize(), QSize(300, 150));
        EXPECT_EQ(dialog.maximumSize(), QSize(300, 150));
        // exec() blocks in its own event loop, so the click is queued beforehand and fires inside
        // that loop. The references captured here stay valid because exec() returns before the
        // loop body ends.
        QTimer::singleShot(50, &dialog, [&]() {
            if (c.button == 0)
                QTest::mouseClick(dialog.GetOnlySTLButton(), Qt::LeftButton);
            else if (c.button == 1)
                QTest::mouseClick(dialog.GetMergeButton(), Qt::LeftButton);
            else
                dialog.reject();
        });
        EXPECT_EQ(dialog.exec(), c.result);
    }
}

TEST(SemiProBatch, OutputNamesFollowTheFirstLowerCaseExtension)
{
    // The search for .mvd is case-sensitive and takes the first match. So x.mvd.mvd gets _semi_pro
    // once and keeps one .mvd before .qel, while B.MVD gets no marker and only changes its
    // extension. A name without an extension just gains .qel.
    const struct
    {
        const char* source;
        const char* output;
    } cases[] = {{"/m/case.mvd", "/m/case_semi_pro.qel"},
                 {"/m/B.MVD", "/m/B.qel"},
                 {"/m/x.mvd.mvd", "/m/x_semi_pro.mvd.qel"},
                 {"/m/plain", "/m/plain.qel"}};
    for (const auto& c : cases)
        EXPECT_EQ(SemiProBatch::OutputName(QString::fromLatin1(c.source)), QString::fromLatin1(c.output))
            << c.source;
}

TEST(SemiProBatch, ExistingOutputsAreNeverOverwrittenAndTheirSourcesAreSkipped)
{
    TestEnv::InitResources();
    QTemporaryDir dir;
    const QString a = dir.filePath("a.mvd");
    const QString b = dir.filePath("B.MVD");
    const QString c = dir.filePath("c.mvd");
    for (const QString& source : {a, b, c})
        ASSERT_TRUE(TestUtil::WriteAll(source, "source"));
    // These are the names the batch will derive for a.mvd and B.MVD, the second without a marker
    // because of its upper-case extension. Both exist before the run, which leaves only the output
    // of c.mvd free.
    const QString aOut = dir.filePath("a_semi_pro.qel");
    const QString bOut = dir.filePath("B.qel");
    ASSERT_TRUE(TestUtil::WriteAll(aOut, "kept a"));
    ASSERT_TRUE(TestUtil::WriteAll(bOut, "kept B"));
    const QByteArray aSum = Sha256(aOut);
    const QByteArray bSum = Sha256(bOut);

    MainWindow window;
    // Cleared after the window is built, so that CanUndo at the end speaks only for the batch.
    Mivo::History::HistoryManager::Instance().Clear();
    // Jobs run on pool threads, so this guards both sets while they are filled. They are read
    // later without the lock, which relies on all jobs having ended when RunSemiProBatch returns.
    QMutex mutex;
    std::set<QString> written;
    std::set<Qt::HANDLE> threads;
    const QStringList skipped =
        window.RunSemiProBatch({a, b, c}, [&](const QString& source, const QString& output) {
            // The stand-in job: the real one rebuilds the tooth contours and saves.
            TestUtil::WriteAll(output, "prepared from " + source.toUtf8());
            QMutexLocker lock(&mutex);
            written.insert(output);
            threads.insert(QThread::currentThreadId());
        });
    EXPECT_EQ(Sha256(aOut), aSum);
    EXPECT_EQ(Sha256(bOut), bSum);
    // Compared as sets, so the order in which sources are skipped does not matter.
    EXPECT_EQ(std::set<QString>(skipped.begin(), skipped.end()), std::set<QString>({a, b}));
    EXPECT_EQ(written, std::set<QString>({dir.filePath("c_semi_pro.qel")}));
    EXPECT_EQ(TestUtil::ReadAll(dir.filePath("c_semi_pro.qel")), "prepared from " + c.toUtf8());
    EXPECT_EQ(threads.count(QThread::currentThreadId()), 0u); // on the pool, not the GUI thread
    EXPECT_FALSE(Mivo::History::HistoryManager::Instance().CanUndo());
}

TEST(SemiProBatch, TwoSourcesWithOneOutputWriteItOnce)
{
    QTemporaryDir dir;
    QMutex mutex;
    int runs = 0;
    SemiProBatch batch;
    // Both sources resolve to x.qel, and the test creates no file at all. The skip must therefore
    // come from the clash within the list, not from an output already on disk.
    QFuture<void> future =
        batch.Launch({dir.filePath("x.qel"), dir.filePath("x.MVD")}, [&](const QString&, const QString&) {
            QMutexLocker lock(&mutex);
            ++runs;
        });
    // The wait has to come before runs is read without the lock, and before the captured mutex and
    // counter go out of scope.
    future.waitForFinished();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(batch.Skipped().size(), 1);
}

} // namespace
