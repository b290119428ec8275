// The medical card panel in the real main window: a generated study with measured tooth
// widths, the panel's tab button (the dock reads "Medical card"), the card wizard opened
// from the panel and closed with the patient's surname changed in it (the record and the
// patient follow), the protocol written to the place the file dialog is answered with and
// checked for its two A4 pages, and the card PDF of the unsaved study written where asked.
// VELUNDA_SCREENSHOT_DIR, when set, receives the panel and the protocol's first page.
#include "applicationsettings/applicationsettings.h"
#include "components/card/rusiancardwizard.h"
#include "components/tabwidgets/rusianplugintabwidget.h"
#include "components/widgets/mydockwidget.h"
#include "components/widgets/mytoolbar.h"
#include "filedialogdriver.h"
#include "geometry/geometry.h"
#include "history/historymanager.h"
#include "mainwindow/mainwindow.h"
#include "math/geometryobjectpoint.h"
#include "measurements/measurement.h"
#include "measurements/measurementitems.h"
#include "rusiancardwindow.h"
#include "studies/personalinformation.h"
#include "studies/rusiancarddata.h"
#include "studies/study.h"
#include "testenvironment.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>
#include "support/testutil.h"

using Mivo::Components::RusianCardWizard;
using Mivo::Components::RusianPluginTabWidget;
using Mivo::Math::GeometryObjectPoint;
using Mivo::Math::Point;

using namespace MainWindowTest;

namespace {

void Measure(Mivo::Geometry::Geometry& scene, int id, float width)
{
    Mivo::Measurements::Measurement* m = Mivo::Measurements::ItemsOf(scene).GetToothMeasurement(id);
    ASSERT_NE(m, nullptr);
    GeometryObjectPoint a;
    a.point = Point(0.0f, 0.0f, 0.0f);
    a.typeCode = 0;
    GeometryObjectPoint b = a;
    b.point.x = width;
    m->SetPoint(0, a);
    m->SetPoint(1, b);
}

QString RunTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

TEST(CardPanelMainWindow, TabWizardProtocolAndCardPdf)
{
    TestEnv::InitResources();
    auto& settings = Mivo::ApplicationSettings::ApplicationSettings::Instance();
    settings.disableUpdate = true;
    settings.showTips = false;
    Mivo::History::HistoryManager::Instance().Clear();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());

    std::vector<QString> opened;
    // The panel's hooks go back to the standard dialogs however the test ends.
    struct HooksReset
    {
        ~HooksReset() { RusianPluginTabWidget::GetDialogs() = RusianPluginTabWidget::Dialogs(); }
    } hooksReset;
    auto& hooks = RusianPluginTabWidget::GetDialogs();
    hooks.open = [&](const QUrl& url) { opened.push_back(url.toLocalFile()); };

    MainWindow window;
    window.resize(1400, 1000);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestUtil::kWindowWaitMs));
    window.NewModelFileActionTrigered();
    Mivo::Studies::Study* study = window.GetStudy();
    ASSERT_NE(study, nullptr);
    Mivo::Geometry::Geometry* scene = study->GetActiveGeometry();
    ASSERT_NE(scene, nullptr);
    const int upperIds[12] = {5, 4, 3, 2, 1, 0, 8, 9, 10, 11, 12, 13};
    const float upperWidths[12] = {10.0f, 6.6f, 7.0f, 7.9f, 7.0f, 8.6f, 8.5f, 6.9f, 7.8f, 7.1f, 6.6f, 9.0f};
    for (int c = 0; c < 12; ++c)
        Measure(*scene, upperIds[c], upperWidths[c]);
    Mivo::Studies::PersonalInformation* person = study->GetPersonalInformation();
    ASSERT_NE(person, nullptr);
    person->firstName = L"Иван";
    person->lastName = L"Петров";
    person->birthDate = QDate(2009, 12, 31);
    window.UpdateActions();

    // The card tab button shows the panel under the dock title "Medical card".
    window.GetSidePanelDock()->show();
    QApplication::processEvents();
    auto* panel = qobject_cast<RusianPluginTabWidget*>(window.GetSidePanel(MainWindow::RussianCardPanel));
    ASSERT_NE(panel, nullptr);
    QAction* tab = window.GetSidePanelButton(MainWindow::RussianCardPanel);
    ASSERT_NE(tab, nullptr);
    auto* panelsMenu = window.findChild<QMenu*>(QStringLiteral("PanelsMenu"));
    ASSERT_NE(panelsMenu, nullptr);
    EXPECT_TRUE(panelsMenu->actions().contains(tab));
    QWidget* tabButton = window.GetTabBar()->widgetForAction(tab);
    ASSERT_NE(tabButton, nullptr);
    QTest::mouseClick(tabButton, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(window.GetSidePanelStack()->currentWidget(), panel);
    EXPECT_EQ(window.GetSidePanelDock()->windowTitle(), QStringLiteral("Medical card"));
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(panel->FillCardButton()->isEnabled());
    // The cephalometry report is connected: the command is offered.
    EXPECT_TRUE(panel->CephalometryButton()->isVisible());
    const QString shots = Shots();
    if (!shots.isEmpty())
        window.grab().save(QDir(shots).filePath("cardpanel_window.png"));

    // The wizard opens with the patient's names; a surname changed in it comes back.
    bool wizardSeen = false;
    QTimer::singleShot(200, &window, [&] {
        auto* wizard = qobject_cast<RusianCardWizard*>(QApplication::activeModalWidget());
        ASSERT_NE(wizard, nullptr);
        wizardSeen = true;
        EXPECT_TRUE(wizard->windowTitle().contains(QStringLiteral("Петров Иван")));
        QTest::mouseClick(wizard->NextTopicButton(), Qt::LeftButton); // page 2, the passport part
        QLineEdit* surname = wizard->CurrentPage()
                                 ? wizard->CurrentPage()->findChild<QLineEdit*>(QStringLiteral("lastName"))
                                 : nullptr;
        ASSERT_NE(surname, nullptr);
        EXPECT_EQ(surname->text(), QStringLiteral("Петров"));
        surname->clear();
        // Typed as key presses carrying the text: QTest's own typing takes Latin letters only.
        for (const QChar c : QStringLiteral("Сидоров")) {
            QTest::sendKeyEvent(QTest::Press, surname, Qt::Key_unknown, QString(c), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, surname, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
        if (!shots.isEmpty())
            wizard->grab().save(QDir(shots).filePath("cardpanel_wizard.png"));
        QTest::keyClick(wizard, Qt::Key_Escape);
    });
    study->modified = false;
    QTest::mouseClick(panel->FillCardButton(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(wizardSeen);
    ASSERT_NE(scene->rusianCardData, nullptr);
    EXPECT_EQ(scene->rusianCardData->lastName, L"Сидоров");
    EXPECT_EQ(person->lastName, L"Сидоров");
    EXPECT_TRUE(study->modified);

    // The protocol of the unsaved study goes where the file dialog is answered.
    scene->rusianCardData->archSizes[0] = 95.2f;
    scene->rusianCardData->archSizes[2] = 44.0f;
    const QString pdf = dir.filePath("protocol.pdf");
    bool dialogAnswered = false;
    QTimer::singleShot(300, &window, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        SelectFile(dialog, pdf);
        static_cast<QDialog*>(dialog)->accept();
        dialogAnswered = true;
    });
    QTest::mouseClick(panel->ProtocolButton(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(dialogAnswered);
    ASSERT_EQ(opened, std::vector<QString>{pdf});
    const QString info = RunTool("pdfinfo", {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+2\\n"))) << info.toStdString();
    EXPECT_TRUE(info.contains("(A4)")) << info.toStdString();
    const QString text = RunTool("pdftotext", {pdf, "-"});
    EXPECT_TRUE(text.contains(QStringLiteral("Пациент: Сидоров Иван, ")));
    EXPECT_TRUE(text.contains(QStringLiteral("Уменьшенo")));
    if (!shots.isEmpty())
        RunTool("pdftoppm",
                {"-r", "50", "-f", "1", "-l", "2", "-png", pdf, QDir(shots).filePath("cardpanel_protocol")});

    // The card PDF of the unsaved study also goes where the file dialog is answered.
    const QString card = dir.filePath("card.pdf");
    bool cardDialogAnswered = false;
    QTimer::singleShot(300, &window, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        SelectFile(dialog, card);
        static_cast<QDialog*>(dialog)->accept();
        cardDialogAnswered = true;
    });
    QTest::mouseClick(panel->CardPdfButton(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(cardDialogAnswered);
    const QString cardInfo = RunTool("pdfinfo", {card});
    EXPECT_TRUE(cardInfo.contains(QRegularExpression("Pages:\\s+9\\n"))) << cardInfo.toStdString();
    // The card is not opened.
    EXPECT_EQ(opened, std::vector<QString>{pdf});

    window.close();
}
