// The case reports of the File menu in the real window: offered only while a study with
// models is open, and a six-view report started without models says why instead of asking
// for the case data and then ending without a word.
#include "applicationsettings/applicationsettings.h"
#include "geometry/geometry.h"
#include "mainwindow/mainwindow.h"
#include "modalsequence.h"
#include "studies/study.h"
#include "testenvironment.h"

#include <QAction>
#include <QDialog>
#include <QMessageBox>
#include <QTest>

#include <gtest/gtest.h>

using Mivo::ApplicationSettings::ApplicationSettings;

TEST(ReportActionsWindow, CaseReportsNeedAStudyWithModels)
{
    TestEnv::InitResources();
    ApplicationSettings::Instance().disableUpdate = true;
    MainWindow window;
    window.resize(1200, 900);
    window.show();
    window.ReleasePendingActionsForTest();
    window.UpdateActions();
    QAction* sixViews = window.GetFileAction("GeneratePDFWithSixViewsAction");
    QAction* xml = window.GetFileAction("GenerateXMLAction");
    ASSERT_TRUE(sixViews && xml);
    EXPECT_FALSE(sixViews->isEnabled()) << "no study is open";
    EXPECT_FALSE(xml->isEnabled()) << "no study is open";

    // Reached all the same (a shortcut, a script): one message, no case-data dialog.
    ModalSequence sequence({[](QWidget* modal) { modal->close(); }});
    QMetaObject::invokeMethod(&window, "GeneratePDFwithSixViews", Qt::QueuedConnection);
    ASSERT_TRUE(sequence.WaitDone());
    QTRY_VERIFY_WITH_TIMEOUT(QApplication::activeModalWidget() == nullptr, 5000);
    ASSERT_EQ(sequence.titles.size(), 1);
    EXPECT_EQ(sequence.titles[0], QStringLiteral("Generate PDF with six views"));
    EXPECT_EQ(sequence.texts[0], QStringLiteral("Open a study with models first."));

    auto* study = new Mivo::Studies::Study(false);
    study->CreateGeometry();
    window.SetStudy(study, true);
    window.UpdateActions();
    EXPECT_TRUE(sixViews->isEnabled());
    EXPECT_TRUE(xml->isEnabled());
}
