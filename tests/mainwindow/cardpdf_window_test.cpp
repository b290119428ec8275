// The medical card PDF from the real main window: a saved study holding a filled card, the
// card tab button, then the card PDF button; the progress dialog names the work and the
// nine-page "<study>_card.pdf" lands beside the study. A second run asks before replacing
// it; a study whose folder is gone gets the error message and no file.
// VELUNDA_SCREENSHOT_DIR, when set, receives the panel and the card's pages at 50 dpi.
#include "applicationsettings/applicationsettings.h"
#include "components/dialogs/progressdialog.h"
#include "components/tabwidgets/rusianplugintabwidget.h"
#include "components/widgets/mydockwidget.h"
#include "components/widgets/mytoolbar.h"
#include "filedialogdriver.h"
#include "geometry/geometry.h"
#include "history/historymanager.h"
#include "mainwindow/mainwindow.h"
#include "rusiancardwindow.h"
#include "studies/personalinformation.h"
#include "studies/rusiancarddata.h"
#include "studies/study.h"
#include "testenvironment.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>
#include "support/testutil.h"

using Mivo::Components::RusianPluginTabWidget;
using namespace MainWindowTest;

namespace {

QString PdfToolOutput(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Answers the next message box with the given button and keeps its text. The box may come
// after the progress dialog of a job, so it is waited for.
void AnswerMessage(QWidget* context, QMessageBox::StandardButton button, QString* text)
{
    auto* poll = new QTimer(context);
    auto* waited = new int(0);
    QObject::connect(poll, &QTimer::timeout, context, [poll, waited, button, text] {
        QMessageBox* box = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* shown = qobject_cast<QMessageBox*>(top))
                if (shown->isVisible())
                    box = shown;
        if (!box) {
            if (++*waited > 300) {
                poll->stop();
                poll->deleteLater();
                delete waited;
            }
            return;
        }
        poll->stop();
        poll->deleteLater();
        delete waited;
        *text = box->text();
        if (QAbstractButton* b = box->button(button))
            b->click();
        else
            box->accept();
    });
    poll->start(100);
}

// Remembers the label of the progress dialog each time it is shown.
struct ShownLabels : QObject
{
    QStringList labels;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            if (auto* dialog = qobject_cast<QProgressDialog*>(watched))
                labels << dialog->labelText();
        return false;
    }
};

void FillCard(Mivo::Studies::RusianCardData& card)
{
    card.fillDate = QDate(2024, 3, 7);
    card.lastName = L"Иванова";
    card.firstName = L"Анна";
    card.patronymic = L"Петровна";
    card.sex = 2;
    card.birthDate = QDate(2011, 9, 4);
    card.registration[2] = L"Казань";
    card.locality = 1;
    card.education = 5;
    card.paymentKind = 1;
    card.mainDiagnosis = L"Дистальная окклюзия";
    card.complaints[0] = true;
    card.anamnesis[2] = 2;
    card.anamnesis[3] = 6;
    card.frontFace[0] = 121;
    card.profileFace[3] = 3;
    card.occlusionKind = 2;
    card.toothAnomalies[3][0] = 10;
}

} // namespace

TEST(CardPdfMainWindow, TheCardButtonWritesTheNinePageCard)
{
    TestEnv::InitResources();
    auto& settings = Mivo::ApplicationSettings::ApplicationSettings::Instance();
    settings.disableUpdate = true;
    settings.showTips = false;
    Mivo::History::HistoryManager::Instance().Clear();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());

    MainWindow window;
    window.resize(1400, 1000);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestUtil::kWindowWaitMs));
    window.NewModelFileActionTrigered();
    Mivo::Studies::Study* study = window.GetStudy();
    ASSERT_NE(study, nullptr);
    Mivo::Geometry::Geometry* scene = study->GetActiveGeometry();
    ASSERT_NE(scene, nullptr);
    study->GetPersonalInformation()->identificationNumber = L"11091204567";
    delete scene->rusianCardData;
    scene->rusianCardData = new Mivo::Studies::RusianCardData();
    FillCard(*scene->rusianCardData);

    // Saved through the File menu's dialog, so the card has a folder and a name.
    const QString studyPath = dir.filePath(QStringLiteral("anna.qel"));
    window.SaveStudyAsActionTriggered();
    ASSERT_TRUE(Choose(window, studyPath));
    if (!QTest::qWaitFor([&] { return QFile::exists(studyPath); }, 30000)) {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            FAIL() << "saving stopped at " << modal->metaObject()->className() << ": "
                   << (box ? box->text().toStdString() : std::string());
        }
        FAIL() << "the study was not saved within 30 s";
    }
    ASSERT_EQ(window.GetStudy(), study);
    ASSERT_EQ(QString::fromStdWString(study->fileName), studyPath);

    // The side panels are opened from the toolbar, then the card's tab button is clicked.
    if (auto* pictures = window.findChild<QAction*>(QStringLiteral("ViewerPictureAction")))
        pictures->trigger();
    window.GetSidePanelDock()->show();
    QApplication::processEvents();
    auto* panel = qobject_cast<RusianPluginTabWidget*>(window.GetSidePanel(MainWindow::RussianCardPanel));
    ASSERT_NE(panel, nullptr);
    QAction* tab = window.GetSidePanelButton(MainWindow::RussianCardPanel);
    ASSERT_NE(tab, nullptr);
    QWidget* tabButton = window.GetTabBar()->widgetForAction(tab);
    ASSERT_NE(tabButton, nullptr);
    QTest::mouseClick(tabButton, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(window.GetSidePanelStack()->currentWidget(), panel);
    ASSERT_TRUE(panel->CardPdfButton()->isVisible());
    ASSERT_TRUE(panel->CardPdfButton()->isEnabled());
    EXPECT_EQ(panel->CardPdfButton()->text(), QStringLiteral("Medical card PDF"));
    const QString shots = Shots();
    if (!shots.isEmpty())
        window.grab().save(QDir(shots).filePath("cardpdf_panel.png"));

    ShownLabels shown;
    window.GetProgressDialog()->installEventFilter(&shown);
    const QString card = dir.filePath(QStringLiteral("anna_card.pdf"));
    QTest::mouseClick(panel->CardPdfButton(), Qt::LeftButton);
    QApplication::processEvents();
    window.GetProgressDialog()->removeEventFilter(&shown);
    EXPECT_TRUE(shown.labels.contains(QStringLiteral("Generating medical card...")))
        << shown.labels.join('|').toStdString();
    ASSERT_TRUE(QFile::exists(card));
    const QString info = PdfToolOutput("pdfinfo", {card});
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+9\\n"))) << info.toStdString();
    EXPECT_TRUE(info.contains("(A4)")) << info.toStdString();
    const QString page1 = PdfToolOutput("pdftotext", {"-f", "1", "-l", "1", card, "-"});
    EXPECT_TRUE(page1.contains(QStringLiteral("07-03-2024"))) << page1.toStdString();
    EXPECT_TRUE(page1.contains(QStringLiteral("Иванова Анна Петровна")));
    EXPECT_TRUE(page1.contains(QStringLiteral("Казань")));
    EXPECT_TRUE(page1.contains(QStringLiteral("11091204567")));
    EXPECT_FALSE(page1.contains(QStringLiteral("Выбрать")));
    const QString page3 = PdfToolOutput("pdftotext", {"-f", "3", "-l", "3", card, "-"});
    EXPECT_TRUE(page3.contains(QStringLiteral("Рт"))) << page3.toStdString();
    EXPECT_TRUE(page3.contains(QStringLiteral("121")));
    if (!shots.isEmpty())
        PdfToolOutput("pdftoppm", {"-r", "50", "-png", card, QDir(shots).filePath("cardpdf_page")});

    // A card already there is replaced only after a Yes.
    const QByteArray first = Contents(card);
    {
        QFile older(card);
        ASSERT_TRUE(older.open(QIODevice::WriteOnly));
        older.write("an older card");
    }
    QString question;
    AnswerMessage(&window, QMessageBox::No, &question);
    QTest::mouseClick(panel->CardPdfButton(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(question.contains(QStringLiteral("anna_card.pdf"))) << question.toStdString();
    EXPECT_EQ(Contents(card), QByteArray("an older card"));
    AnswerMessage(&window, QMessageBox::Yes, &question);
    QTest::mouseClick(panel->CardPdfButton(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(Contents(card).startsWith("%PDF"));
    EXPECT_EQ(QDir(dir.path()).entryList({"*.pdf*"}, QDir::Files | QDir::Hidden),
              QStringList{"anna_card.pdf"});

    // A study whose folder has gone: the error is said, nothing is written.
    const std::wstring savedPath = study->fileName;
    study->fileName = dir.filePath(QStringLiteral("gone/anna.qel")).toStdWString();
    QString error;
    AnswerMessage(&window, QMessageBox::Ok, &error);
    QTest::mouseClick(panel->CardPdfButton(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(error.contains(QStringLiteral("could not be written"))) << error.toStdString();
    EXPECT_FALSE(QDir(dir.filePath("gone")).exists());
    study->fileName = savedPath;
    EXPECT_FALSE(first.isEmpty());

    // Writing the card marks the study changed; closing would ask to save it.
    study->modified = false;
    window.close();
}
