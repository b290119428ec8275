// The medical card panel's "Cephalometry PDF..." in the real window: the command is offered,
// the doctor chooses the picture whose analysis is complete, and the results PDF of that
// picture's analysis (not the scene's X-ray) is written where the doctor says.
#include "applicationsettings/applicationsettings.h"
#include "cephalometry/cephalometry.h"
#include "cephalometry/cephalometryfunction.h"
#include "cephalometry/cephalometrypoint.h"
#include "reports/cephalometryreports.h"
#include "components/widgets/mydockwidget.h"
#include "components/pictures/picturelistview.h"
#include "components/tabwidgets/rusianplugintabwidget.h"
#include "geometry/geometry.h"
#include "history/historymanager.h"
#include "images/internalimage.h"
#include "mainwindow/mainwindow.h"
#include "studies/personalinformation.h"
#include "studies/study.h"
#include "support/testutil.h"
#include "testenvironment.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using Mivo::Components::RusianPluginTabWidget;

namespace {

// Puts two analyses into one scene and proves by the text of the written PDF which of them was
// reported. CardCephPicture builds a picture with one placed point and one function row and
// appends it to the scene, so the order of calls decides the picture's index. The two pictures
// differ in analysis name, row heading and useR, and only the one with useR set may be offered.
// The dialogs on the way are replaced by hooks in shared objects, which have to be set before the
// button is clicked and cleared before the test's locals go away.
Mivo::Images::InternalImage* CardCephPicture(Mivo::Geometry::Geometry* scene, const wchar_t* analysis,
                                             const wchar_t* heading, bool useR)
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::gray);
    auto* picture = new Mivo::Images::InternalImage(-1);
    EXPECT_TRUE(picture->LoadFromFile(image, L"ceph", L""));
    // The first call makes picture 0, which xRayIndex names later.
    scene->internalImages.push_back(picture);
    auto* tracing = new Mivo::Cephalometry::Cephalometry(scene);
    auto* point = new Mivo::Cephalometry::CephalometryPoint;
    point->id = 0;
    // The tracing's single point is placed, so no point is left open and the analysis counts as
    // complete.
    point->placed = true;
    tracing->AppendPoint(point);
    auto* row = new Mivo::Cephalometry::CephalometryFunction;
    row->name = heading;
    row->task = 7;
    tracing->AppendFunction(row);
    tracing->name = analysis;
    tracing->useR = useR;
    picture->SetCephalometry(tracing);
    return picture;
}

} // namespace

TEST(CardCephalometryPdfWindow, WritesTheChosenAnalysisResults)
{
    TestEnv::InitResources();
    Mivo::ApplicationSettings::ApplicationSettings::Instance().disableUpdate = true;
    Mivo::History::HistoryManager::Instance().Clear();
    QTemporaryDir dir;
    MainWindow window;
    window.resize(1400, 900);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestUtil::kWindowWaitMs));

    auto* study = new Mivo::Studies::Study(false);
    // The raw pointer is good only as long as the study keeps the scene.
    Mivo::Geometry::Geometry* scene = study->CreateGeometry().get();
    study->GetPersonalInformation()->firstName = L"Anna";
    study->GetPersonalInformation()->lastName = L"Nowak";
    // The scene's X-ray (picture 0) has another analysis than the one chosen.
    CardCephPicture(scene, L"XRayAnalysis", L"Xray heading", false);
    CardCephPicture(scene, L"CardAnalysis", L"Card heading", true);
    // Points the scene at the analysis that must not be printed. A report that took the scene's
    // X-ray instead of the chosen picture would contain "Xray heading" and fail below.
    scene->GetParameters().xRayIndex = 0;
    // The study is handed over once both pictures are in place, so the panel meets a finished
    // scene.
    window.SetStudy(study, true);

    window.GetSidePanelDock()->show();
    QAction* tab = window.GetSidePanelButton(MainWindow::RussianCardPanel);
    ASSERT_NE(tab, nullptr);
    tab->trigger();
    QApplication::processEvents();
    auto* panel = qobject_cast<RusianPluginTabWidget*>(window.GetSidePanel(MainWindow::RussianCardPanel));
    ASSERT_NE(panel, nullptr);
    QPushButton* button = panel->CephalometryButton();
    ASSERT_TRUE(button->isVisible());
    ASSERT_TRUE(button->isEnabled());

    // The choice offers the one complete "UseR" analysis; the doctor takes it.
    auto& choice = RusianPluginTabWidget::GetDialogs();
    // Written by the hook through a reference capture, as askedToOpen is below, so the hooks must
    // not outlive this function.
    int offered = 0;
    choice.runChoice = [&](QDialog* dialog, Mivo::Components::PictureListView* view) {
        offered = int(view->GetTiles().size());
        // With no tile nothing is selected, and the hook ends in Rejected unless "Apply" is
        // enabled anyway.
        if (offered > 0)
            view->Select(0u, false);
        auto* apply = dialog->findChild<QPushButton*>("ApplyButton");
        // "Apply" follows the selection a moment later, as the doctor sees it.
        const bool applicable = apply && QTest::qWaitFor([apply] { return apply->isEnabled(); }, 5000);
        // The returned number stands in for the result of the dialog. A missing or still disabled
        // "Apply" gives Rejected, so a broken choice shows up as a missing PDF and not as a hang.
        return applicable ? int(QDialog::Accepted) : int(QDialog::Rejected);
    };
    const QString target = dir.filePath(QStringLiteral("card_ceph"));
    auto& report = Mivo::Components::GetCephalometryReportDialogs();
    report.savePath = [&](QWidget*, const QString&, const QString&, const QString&) { return target; };
    bool askedToOpen = false;
    // Answering false declines to open the PDF, while the flag records that the question was put.
    report.question = [&](QWidget*, const QString&, const QString&) {
        askedToOpen = true;
        return false;
    };
    report.open = [](const QUrl&) {};
    QTest::mouseClick(button, Qt::LeftButton);
    QApplication::processEvents();
    // Cleared straight after the click because the lambdas refer to locals. No ASSERT stands
    // between setting and clearing, so an early return cannot leave them behind.
    choice.runChoice = nullptr;
    report = Mivo::Components::CephalometryReportDialogs();
    EXPECT_EQ(offered, 1);
    EXPECT_TRUE(askedToOpen);

    // The save hook answered "card_ceph" without an extension, so the file is expected as
    // card_ceph.pdf.
    const QString pdf = target + QStringLiteral(".pdf");
    ASSERT_TRUE(QFile::exists(pdf)) << pdf.toStdString();
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(5).startsWith("%PDF"));
    QProcess text;
    // The "-" argument sends the text to standard output. pdftotext must be installed, since
    // waitForFinished returns false when the program cannot start.
    text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString words = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(words.contains(QStringLiteral("CardAnalysis"))) << words.toStdString();
    EXPECT_TRUE(words.contains(QStringLiteral("Card heading"))) << words.toStdString();
    // The other analysis went through the same builder, so its heading would be found here if the
    // wrong picture had been reported.
    EXPECT_FALSE(words.contains(QStringLiteral("Xray heading")));
    EXPECT_TRUE(words.contains(QStringLiteral("Anna"))) << words.toStdString();
    // Takes the study out while the window still exists.
    window.SetStudy(nullptr, true);
}
