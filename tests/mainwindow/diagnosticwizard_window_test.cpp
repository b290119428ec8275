// The diagnostic wizard over the real main window: opened on a loaded study with the window as
// its owner, a click path to a class II "TREAT" and "Save" give a record that, appended to the
// study's diagnoses, survives File > Save as and opening the saved file again.
#include "applicationsettings/applicationsettings.h"
#include "components/interview/diagnosticwizard.h"
#include "filedialogdriver.h"
#include "interview/diagnostic.h"
#include "mainwindow/mainwindow.h"
#include "studies/study.h"
#include "testenvironment.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

using Mivo::Components::DiagnosticWizard;
using Mivo::Interview::Diagnostic;
using Mivo::Studies::Study;

using namespace MainWindowTest;

namespace {

bool WriteStudy(const QString& path)
{
    Study study(true);
    study.SetSaveFile(path.toStdWString(), nullptr, false);
    return study.Save();
}

bool Click(DiagnosticWizard& wizard, const std::string& stem, const QString& text)
{
    QWidget* page = wizard.PageWidget(stem);
    if (!page)
        return false;
    for (QRadioButton* radio : page->findChildren<QRadioButton*>())
        if (radio->text() == text && radio->isEnabled()) {
            radio->click();
            // The replaced summary goes once the event loop is back.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
            return true;
        }
    return false;
}

void Shot(QWidget& widget, const QString& name)
{
    const QString dir = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        widget.grab().save(QDir(dir).filePath(name));
}

TEST(DiagnosticWizardWindowTest, ClickPathToTreatIsSavedWithTheStudy)
{
    TestEnv::InitResources();
    Mivo::ApplicationSettings::ApplicationSettings::Instance().disableUpdate = true;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString written = dir.filePath("written.qel");
    ASSERT_TRUE(WriteStudy(written));

    MainWindow window;
    window.resize(1280, 900);
    window.show();
    QCoreApplication::processEvents();
    window.GetFileAction("openStudyAction")->trigger();
    ASSERT_TRUE(Choose(window, written));
    Study* study = window.GetStudy();
    ASSERT_NE(study, nullptr);
    const size_t before = study->diagnostics.size();

    DiagnosticWizard wizard(nullptr, nullptr, false, &window);
    // The desktop of the test server is 1600 x 1200.
    EXPECT_EQ(wizard.size(), QSize(1366, 768));
    bool driven = false;
    QTimer::singleShot(0, &wizard, [&] {
        Shot(wizard, "diagnosticwizard_first.png");
        const struct
        {
            const char* stem;
            const char* option;
        } path[] = {
            {"Problems", "Class II, gr. 1"},
            {"Problems", "skeletal"},
            {"Age", "kid"},
            {"ItemKidDefect", "skeletal defect"},
            {"ItemKidSkeletalTreatmentEffectivnes", "YES"},
            {"ItemKidSkeletalTreatmentEffectivnesEndGrowth", "NO"},
            {"ItemKidSkeletalTreatmentEffectivnesNoEndGrowthSurgery", "NO"},
            {"ItemKidSkeletalTreatmentEffectivnesNoEndGrowthNoSurgeryTreatment", "YES"},
            {"DefectType", "Defects class 2"},
        };
        for (const auto& step : path)
            if (!Click(wizard, step.stem, step.option)) {
                ADD_FAILURE() << "no option " << step.option << " on " << step.stem;
                wizard.reject();
                return;
            }
        Shot(wizard, "diagnosticwizard_class2.png");
        if (!Click(wizard, "ItemClass2Orto", "NO")) {
            ADD_FAILURE() << "no class II page";
            wizard.reject();
            return;
        }
        Shot(wizard, "diagnosticwizard_diagnosis.png");
        driven = true;
        for (QPushButton* button : wizard.findChildren<QPushButton*>())
            if (button->text() == "Save")
                button->click();
    });
    ASSERT_EQ(wizard.exec(), QDialog::Accepted);
    ASSERT_TRUE(driven);
    ASSERT_EQ(wizard.SummaryPath().back(), "DiagnosisTreat");
    EXPECT_EQ(wizard.PageWidget("DiagnosisTreat")->findChild<QLabel*>()->text(), "TREAT");
    // The class II answer "NO" unfolded its "Treat" item.
    EXPECT_FALSE(wizard.TreeItem(84)->isHidden());

    study->diagnostics.push_back(new Diagnostic(*wizard.Record()));
    const QString saved = dir.filePath("saved.qel");
    window.GetFileAction("saveStudyAsAction")->trigger();
    ASSERT_TRUE(Choose(window, saved));
    window.GetFileAction("openStudyAction")->trigger();
    ASSERT_TRUE(Choose(window, saved));
    Study* reopened = window.GetStudy();
    ASSERT_NE(reopened, nullptr);
    ASSERT_EQ(reopened->diagnostics.size(), before + 1);
    const Diagnostic& r = *reopened->diagnostics.back();
    EXPECT_EQ(r.frontBackClass, 2);
    EXPECT_EQ(r.frontBackKind, 1);
    EXPECT_EQ(r.patient, 2);
    EXPECT_EQ(r.defect, 2);
    EXPECT_EQ(r.childGrowthAffectsTreatment, 1);
    EXPECT_EQ(r.childGrowthEnded, 2);
    EXPECT_EQ(r.childSurgeryDuringGrowth, 2);
    EXPECT_EQ(r.childOrthopedicTreatment, 1);
    EXPECT_EQ(r.skeletalDefectType, 3);
    EXPECT_EQ(r.class2OrthopedicEffect, 2);

    // Opened read-only on the stored diagnosis, as a double click in the list does.
    DiagnosticWizard viewer(reopened->diagnostics.back(), nullptr, true, &window);
    EXPECT_EQ(viewer.SummaryPath().back(), "DiagnosisTreat");
    window.close();
}

} // namespace
