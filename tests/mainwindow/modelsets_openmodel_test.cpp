// The real main window: a new study with both generated jaws imported, saved as a model
// file and opened again through File > Open model, comes back as one model set with both
// jaws. VELUNDA_SCREENSHOT_DIR, when set, receives a screenshot of the reopened window.
#include "applicationsettings/applicationsettings.h"
#include "components/setup/stlimportdialog.h"
#include "geometry/geometry.h"
#include "geometry/geometryobject.h"
#include "history/historymanager.h"
#include "mainwindow/mainwindow.h"
#include "meshimportdriver.h"
#include "studies/study.h"
#include "support/testutil.h"
#include "filedialogdriver.h"
#include "testenvironment.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using Mivo::ApplicationSettings::ApplicationSettings;
using Mivo::Components::STLImportDialog;

using namespace MainWindowTest;

TEST(ModelSetsMainWindow, NewStudySavedAndOpenedAsModelIsOneModelSet)
{
    TestEnv::InitResources();
    ApplicationSettings::Instance().disableUpdate = true;
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
    Mivo::History::HistoryManager::Instance().Clear();
    QTemporaryDir dir;
    const QString saved = dir.filePath(QStringLiteral("jaws.qel"));

    MainWindow window;
    window.resize(1200, 800);
    window.show();
    window.NewModelFileActionTrigered();
    Import(window, MainWindow::MaxillaImport, TestUtil::DataPath(QStringLiteral("sample_upper_10k.stl")));
    Import(window, MainWindow::MandibleImport, TestUtil::DataPath(QStringLiteral("sample_lower_10k.stl")));
    ASSERT_NE(window.GetStudy(), nullptr);
    ASSERT_EQ(window.GetStudy()->GetActiveGeometry()->objects.size(), 2u);

    window.SaveStudyAsActionTriggered();
    ASSERT_TRUE(Choose(window, saved));
    ASSERT_TRUE(QFile::exists(saved));

    window.LoadMIVOFileActionTriggered();
    ASSERT_TRUE(Choose(window, saved));
    Mivo::Studies::Study* opened = window.GetStudy();
    ASSERT_NE(opened, nullptr);
    // A new study is a zero model: its saved file opens as the one model set it was.
    ASSERT_EQ(opened->GetGeometryCount(), 1);
    EXPECT_EQ(window.GetModelSetComboBox()->count(), 1);
    const Mivo::Geometry::Geometry* scene = opened->GetActiveGeometry();
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->objects.size(), 2u);
    EXPECT_NE(scene->GetGeometryObjectOfType(0), nullptr);
    EXPECT_NE(scene->GetGeometryObjectOfType(0x10000), nullptr);
    EXPECT_TRUE(scene->IsModelSignatureValid());

    for (int i = 0; i < 20; ++i) {
        QCoreApplication::processEvents();
        QTest::qWait(25);
    }
    const QByteArray shots = qgetenv("VELUNDA_SCREENSHOT_DIR");
    if (!shots.isEmpty() && window.windowHandle() && window.windowHandle()->screen()) {
        const QPixmap shot = window.windowHandle()->screen()->grabWindow(window.winId());
        shot.save(QDir(QString::fromLocal8Bit(shots)).filePath(QStringLiteral("modelsets_openmodel.png")));
    }
    window.close();
}
