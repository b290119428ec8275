// A study read on a worker thread leaves the settings to the GUI thread: the recent-file
// list, which the menus read while a load runs, changes only when the GUI thread takes
// the name the worker handed back.
#include "applicationsettings/applicationsettings.h"
#include "history/historymanager.h"
#include "studies/study.h"

#include "support/testutil.h"

#include <QCoreApplication>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>

using Mivo::Studies::Study;

TEST(StudyLoadRecentFiles, AWorkerLoadHandsTheFileNameToTheGuiThread)
{
    Mivo::ApplicationSettings::ApplicationSettings& settings =
        Mivo::ApplicationSettings::ApplicationSettings::Instance();
    const QString file = TestUtil::DataPath("studies/two_scenes.qel");
    settings.AddLastOpenedModel(QStringLiteral("/elsewhere/first.qel"));

    struct Case
    {
        const char* name;
        bool onWorker;
    } cases[] = {{"worker", true}, {"gui", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings.AddLastOpenedModel(QStringLiteral("/elsewhere/first.qel"));
        ASSERT_EQ(settings.GetLastOpenedModel(0), QStringLiteral("/elsewhere/first.qel"));
        std::unique_ptr<Study> study(new Study(false));
        study->SetStudyFile(file.toStdWString(), nullptr);
        bool loaded = false;
        if (c.onWorker) {
            std::unique_ptr<QThread> worker(
                QThread::create([&] { loaded = study->Load(nullptr, false, false); }));
            worker->start();
            ASSERT_TRUE(worker->wait(60000));
            // Nothing was written from the worker; the name waits for the GUI thread.
            EXPECT_EQ(settings.GetLastOpenedModel(0), QStringLiteral("/elsewhere/first.qel"));
            QCoreApplication::processEvents();
        } else {
            loaded = study->Load(nullptr, false, false);
        }
        ASSERT_TRUE(loaded);
        EXPECT_EQ(settings.GetLastOpenedModel(0), file);
        EXPECT_EQ(settings.GetLastOpenedModel(1), QStringLiteral("/elsewhere/first.qel"));
        Mivo::History::HistoryManager::Instance().Clear();
    }
}
