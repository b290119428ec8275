// The analysis comparison PDF from the real main window with its own file dialog: a study
// of three model sets, the dialog offering the study's name as a PDF, the written file
// opened, and a target that cannot be written reported in a message box over the window.
// VELUNDA_SCREENSHOT_DIR, when set, receives the dialog and the first page.
#include "applicationsettings/applicationsettings.h"
#include "components/measurements/analysisreportdialog.h"
#include "filedialogdriver.h"
#include "geometry/geometry.h"
#include "geometry/geometryobjecttypes.h"
#include "history/historymanager.h"
#include "mainwindow/mainwindow.h"
#include "math/geometryobjectpoint.h"
#include "measurements/measurement.h"
#include "measurements/measurementitems.h"
#include "modalsequence.h"
#include "studies/study.h"
#include "support/testutil.h"
#include "testenvironment.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <vector>

using Mivo::ApplicationSettings::ApplicationSettings;
using Mivo::Math::GeometryObjectPoint;
using Mivo::Math::Point;

namespace {

// The twelve front widths of a model set, each scene a little wider than the one before.
void MeasureFront(Mivo::Geometry::Geometry& scene, float extra)
{
    const int ids[] = {0, 1, 2, 8, 9, 10, 16, 17, 18, 24, 25, 26};
    const float widths[] = {8.5f, 6.5f, 8.0f, 8.5f, 6.5f, 8.0f, 5.4f, 6.0f, 6.4f, 5.4f, 6.0f, 6.4f};
    for (int i = 0; i < 12; ++i) {
        Mivo::Measurements::Measurement* m = Mivo::Measurements::ItemsOf(scene).GetToothMeasurement(ids[i]);
        ASSERT_NE(m, nullptr);
        GeometryObjectPoint a;
        a.point = Point(0.0f, 0.0f, 0.0f);
        a.typeCode = Mivo::Geometry::GeometryObjectTypes::GetNoType();
        GeometryObjectPoint b = a;
        b.point.x = widths[i] + extra;
        m->SetPoint(0, a);
        m->SetPoint(1, b);
    }
}

void Save(QWidget* widget, const char* name)
{
    const QString shots = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
    if (shots.isEmpty())
        return;
    QDir().mkpath(shots);
    widget->grab().save(QDir(shots).filePath(QString::fromLatin1(name)));
}

} // namespace

TEST(AnalysisReportWindow, ThreeModelSetsWrittenThroughTheFileDialogAndOpened)
{
    TestEnv::InitResources();
    ApplicationSettings::Instance().disableUpdate = true;
    Mivo::History::HistoryManager::Instance().Clear();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());

    MainWindow window;
    window.resize(1200, 800);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestUtil::kWindowWaitMs));
    window.NewModelFileActionTrigered();
    Mivo::Studies::Study* study = window.GetStudy();
    ASSERT_NE(study, nullptr);
    while (study->GetGeometryCount() < 3)
        study->CreateGeometry();
    for (int i = 0; i < 3; ++i)
        MeasureFront(*study->GetGeometry(i), 0.1f * i);
    study->fileName = dir.filePath(QStringLiteral("cases/smith.vel")).toStdWString();

    ApplicationSettings& settings = ApplicationSettings::Instance();
    settings.openPathFlag = false;
    settings.workingDirectory = dir.filePath(QStringLiteral("start/"));
    ASSERT_TRUE(QDir().mkpath(settings.workingDirectory));
    std::vector<QUrl> opened;
    const auto previous = Mivo::Components::SetAnalysisReportUrlOpener([&opened](const QUrl& url) {
        opened.push_back(url);
        return true;
    });

    // The dialog offers the study's name as a PDF in the start folder; the answer is typed.
    const QString target = dir.filePath(QStringLiteral("out/smith.pdf"));
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("out"))));
    QString offered;
    {
        ModalSequence sequence({[&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            if (auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                offered = QDir(dialog->directory()).filePath(edit->text());
            Save(dialog, "analysisreport_dialog.png");
            MainWindowTest::SelectFile(dialog, target);
            static_cast<QDialog*>(dialog)->accept();
        }});
        Mivo::Components::CreateAnalysisJuxtaposition(&window, study);
        EXPECT_EQ(sequence.Done(), 1u);
        EXPECT_EQ(sequence.titles.value(0), QStringLiteral("Save analyse PDF as"));
    }
    EXPECT_EQ(offered, dir.filePath(QStringLiteral("start/smith.pdf")));
    EXPECT_TRUE(TestUtil::ReadAll(target).startsWith("%PDF"));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], QUrl::fromLocalFile(target));
    EXPECT_EQ(settings.workingDirectory, dir.filePath(QStringLiteral("out/")));
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (!pdftotext.isEmpty()) {
        QProcess process;
        process.start(pdftotext, {QStringLiteral("-layout"), target, QStringLiteral("-")});
        ASSERT_TRUE(process.waitForFinished(60000));
        const QString text = QString::fromUtf8(process.readAllStandardOutput());
        // Only the front teeth measured: Bolton open in every set, Tonn's upper incisors
        // 30.0 mm in the first set and 0.4 mm more in each next one.
        EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Partial index\\s+-\\s+-\\s+-\\n"))))
            << text.toStdString();
        EXPECT_TRUE(
            text.contains(QRegularExpression(QStringLiteral("Upper measured\\s+30\\.0\\s+30\\.4\\s+30\\.8"))))
            << text.toStdString();
    } else if (TestUtil::UnderCI()) {
        ADD_FAILURE() << "pdftotext (poppler-utils) is missing";
    }

    // The same file again, now behind a folder that takes the temporary name: the error
    // over the window, the earlier report kept, nothing opened.
    const QByteArray earlier = TestUtil::ReadAll(target);
    ASSERT_TRUE(QDir().mkdir(target + QStringLiteral(".tmpsave")));
    opened.clear();
    {
        ModalSequence sequence({[&](QWidget* modal) {
                                    auto* dialog = qobject_cast<QFileDialog*>(modal);
                                    ASSERT_NE(dialog, nullptr);
                                    MainWindowTest::SelectFile(dialog, target);
                                    // Queued: the replace question it asks must find this
                                    // sequence free to answer it.
                                    QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
                                },
                                // The dialog's own question about replacing the file.
                                [&](QWidget* modal) {
                                    auto* box = qobject_cast<QMessageBox*>(modal);
                                    ASSERT_NE(box, nullptr);
                                    ASSERT_NE(box->button(QMessageBox::Yes), nullptr);
                                    box->button(QMessageBox::Yes)->click();
                                },
                                [&](QWidget* modal) {
                                    Save(modal, "analysisreport_error.png");
                                    modal->close();
                                }});
        Mivo::Components::CreateAnalysisJuxtaposition(&window, study);
        EXPECT_EQ(sequence.Done(), 3u);
        EXPECT_EQ(sequence.titles.value(2), QStringLiteral("Saving error"));
        EXPECT_EQ(sequence.texts.value(2), QStringLiteral("Error during saving PDF file"));
    }
    EXPECT_EQ(TestUtil::ReadAll(target), earlier);
    EXPECT_TRUE(opened.empty());

    // Cancelled: nothing opened, the working folder as it was.
    {
        ModalSequence sequence({[](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); }});
        Mivo::Components::CreateAnalysisJuxtaposition(&window, study);
        EXPECT_EQ(sequence.Done(), 1u);
    }
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(settings.workingDirectory, dir.filePath(QStringLiteral("out/")));

    Mivo::Components::SetAnalysisReportUrlOpener(previous);
    Mivo::History::HistoryManager::Instance().Clear();
}
