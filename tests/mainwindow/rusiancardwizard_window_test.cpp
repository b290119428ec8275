// The medical card wizard over the real main window: opened on the active scene's card of a
// loaded study with the main window as its owner (as the card panel opens it), stepped with
// its navigation buttons to "ПАСПОРТНАЯ ЧАСТЬ", 19.3 and 29, closed with Esc; the card's
// stored bytes do not change. The card's pictures are embedded at their sizes.
#include "applicationsettings/applicationsettings.h"
#include "components/card/rusiancardwizard.h"
#include "filedialogdriver.h"
#include "geometry/geometry.h"
#include "mainwindow/mainwindow.h"
#include "studies/rusiancarddata.h"
#include "studies/study.h"
#include "studies/studyfilewriter.h"
#include "studies/studypatientchunks.h"
#include "support/testutil.h"
#include "testenvironment.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

using Mivo::Components::RusianCardWizard;
using Mivo::Studies::RusianCardData;
using Mivo::Studies::Study;

using namespace MainWindowTest;

namespace {

QByteArray Serialised(RusianCardData& card)
{
    Mivo::Studies::StudyFileWriter out;
    out.OpenInMemory();
    EXPECT_TRUE(Mivo::Studies::PatientChunks::WriteRusianData(out, card));
    const std::vector<uint8_t>& data = out.Data();
    return QByteArray(reinterpret_cast<const char*>(data.data()), static_cast<int>(data.size()));
}

void Shot(QWidget& widget, const QString& name)
{
    const QString dir = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        widget.grab().save(QDir(dir).filePath(name));
}

std::string CurrentKey(const RusianCardWizard& wizard)
{
    const int entry = wizard.EntryOf(wizard.Tree()->currentItem());
    return entry >= 0 ? RusianCardWizard::Entries()[entry].key : "(none)";
}

TEST(RusianCardWizardWindowTest, OpenedOverTheMainWindowAndClosedWithEscape)
{
    TestEnv::InitResources();
    Mivo::ApplicationSettings::ApplicationSettings::Instance().disableUpdate = true;

    MainWindow window;
    window.resize(1280, 900);
    window.show();
    QCoreApplication::processEvents();
    window.GetFileAction("openStudyAction")->trigger();
    ASSERT_TRUE(Choose(window, TestUtil::DataPath("studies/two_scenes.qel")));
    Study* study = window.GetStudy();
    ASSERT_NE(study, nullptr);
    Mivo::Geometry::Geometry* scene = study->GetActiveGeometry();
    ASSERT_NE(scene, nullptr);
    // The card panel gives the wizard the scene's card, made for a scene without one.
    if (!scene->rusianCardData)
        scene->rusianCardData = new RusianCardData();
    RusianCardData* card = scene->rusianCardData;
    card->lastName = L"Петров";
    card->firstName = L"Иван";
    card->sex = 1;
    card->complaints[0] = true;
    card->upperLipFrenulum[0] = card->upperLipFrenulum[3] = true;
    const QByteArray before = Serialised(*card);

    RusianCardWizard wizard(study, card, QStringLiteral("МЕДИЦИНСКАЯ КАРТА"), &window);
    EXPECT_EQ(wizard.parentWidget(), &window);
    // The desktop of the test server is 1600 x 1200.
    EXPECT_EQ(wizard.size(), QSize(1366, 768));
    EXPECT_EQ(wizard.minimumSize(), QSize(1366, 768));
    EXPECT_EQ(wizard.windowTitle(), QStringLiteral("МЕДИЦИНСКАЯ КАРТА - Петров Иван "));

    std::vector<std::string> reached;
    QTimer::singleShot(0, &wizard, [&] {
        Shot(wizard, "rusiancardwizard_wholecard.png");
        QTest::mouseClick(wizard.NextTopicButton(), Qt::LeftButton);
        reached.push_back(CurrentKey(wizard));
        Shot(wizard, "rusiancardwizard_passport.png");
        QTest::mouseClick(wizard.NextTopicButton(), Qt::LeftButton);
        for (int i = 0; i < 3; ++i)
            QTest::mouseClick(wizard.NextItemButton(), Qt::LeftButton);
        reached.push_back(CurrentKey(wizard));
        for (int i = 0; i < 9; ++i)
            QTest::mouseClick(wizard.NextTopicButton(), Qt::LeftButton);
        reached.push_back(CurrentKey(wizard));
        Shot(wizard, "rusiancardwizard_colours_on.png");
        QTest::mouseClick(wizard.ShowColorsBox(), Qt::LeftButton);
        Shot(wizard, "rusiancardwizard_colours_off.png");
        QTest::mouseClick(wizard.ShowColorsBox(), Qt::LeftButton);
        QTest::mouseClick(wizard.ShowOnlyUnfilledBox(), Qt::LeftButton);
        Shot(wizard, "rusiancardwizard_unfilled.png");
        QTest::keyClick(&wizard, Qt::Key_Escape);
    });
    EXPECT_EQ(wizard.exec(), QDialog::Rejected);
    EXPECT_EQ(reached, (std::vector<std::string>{"passport", "19.3", "29"}));
    EXPECT_EQ(wizard.CurrentPage(), nullptr);
    EXPECT_EQ(wizard.Card(), card);
    EXPECT_EQ(Serialised(*card).toHex(), before.toHex());

    // The card's pictures are embedded at the sizes their widgets and documents place them.
    const struct
    {
        const char* path;
        QSize size;
    } pictures[] = {
        {":/resources/rus_pdf/edit-1.png", {4792, 6851}}, {":/resources/rus_pdf/19-b.png", {1490, 205}},
        {":/resources/rusiantooth.png", {874, 393}},      {":/resources/rusianmeasurearc.png", {800, 550}},
        {":/resources/russianjurnal.PNG", {850, 330}},    {":/resources/rusianfacemeasure2.png", {400, 500}}};
    for (const auto& p : pictures)
        EXPECT_EQ(QImage(QString::fromLatin1(p.path)).size(), p.size) << p.path;
    window.close();
}

} // namespace
