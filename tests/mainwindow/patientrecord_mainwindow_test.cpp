// The patient record through the real main window: a study holding the personal
// information with a photo, guardians, a medical card and the four questionnaires is
// opened with File > Open model and saved with File > Save as, twice; the patient chunks
// come through unchanged and the second pass gives the first one's bytes apart from the
// save history and the checksum counter.
#include "applicationsettings/applicationsettings.h"
#include "geometry/geometry.h"
#include "interview/diagnostic.h"
#include "interview/doctorinterview.h"
#include "interview/interview.h"
#include "interview/interviewquestion.h"
#include "interview/treatmentschedule.h"
#include "interview/treatmentscheduleitem.h"
#include "mainwindow/mainwindow.h"
#include "studies/personalinformation.h"
#include "studies/rusiancarddata.h"
#include "studies/study.h"
#include "support/testutil.h"
#include "filedialogdriver.h"
#include "testenvironment.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

using Mivo::Studies::Study;

using namespace MainWindowTest;

namespace {

// A saved study holding one of every patient-record kind.
bool WritePatientStudy(const QString& path)
{
    Study study(true);
    auto& record = *study.GetPersonalInformation();
    record.firstName = L"Zuzanna \U0001F600";
    record.lastName = L"Kowal";
    record.birthDate = QDate(2011, 5, 6);
    QImage photo(24, 32, QImage::Format_ARGB32);
    photo.fill(QColor(30, 120, 200));
    record.SetPhoto(new QImage(photo));
    for (int i = 0; i < 2; ++i) {
        Mivo::Studies::Guardian guardian;
        guardian.identifier = i + 1;
        guardian.firstName = i ? L"Ewa" : L"Jan";
        guardian.state = i + 2;
        record.guardians.push_back(guardian);
    }
    auto* card = new Mivo::Studies::RusianCardData;
    card->lastName = L"Коваль";
    card->sex = 2;
    card->archForms[0] = 1;
    card->lateralValues[3] = 2.5f;
    card->diary[7] = true;
    card->consentDateTime = QDateTime(QDate(2026, 1, 2), QTime(10, 11, 12));
    card->profilePhotograph = photo;
    study.GetGeometry(0)->rusianCardData = card;
    auto* interview = new Mivo::Interview::Interview;
    interview->name = L"Ankieta";
    interview->questions.push_back(new Mivo::Interview::InterviewQuestion(L"Q", L"A"));
    study.interviews.push_back(interview);
    study.doctorInterviews.push_back(new Mivo::Interview::DoctorInterview);
    auto* schedule = new Mivo::Interview::TreatmentSchedule;
    schedule->Wires.push_back(new Mivo::Interview::TreatmentScheduleItem);
    study.treatmentSchedules.push_back(schedule);
    study.diagnostics.push_back(new Mivo::Interview::Diagnostic);
    study.SetSaveFile(path.toStdWString(), nullptr, false);
    return study.Save();
}

} // namespace

TEST(PatientRecordMainWindow, OpenModelThenSaveAsKeepsEveryPatientChunk)
{
    TestEnv::InitResources();
    Mivo::ApplicationSettings::ApplicationSettings::Instance().disableUpdate = true;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString first = dir.filePath("patient.qel");
    const QString second = dir.filePath("again.qel");
    ASSERT_TRUE(WritePatientStudy(first));

    MainWindow window;
    window.show();
    QCoreApplication::processEvents();
    // Open model, then Save as; the window's own load steps (such as the scene's named
    // matrices) settle in the first pass, so the second pass must give the same bytes.
    const QString third = dir.filePath("third.qel");
    const QString passes[][2] = {{first, second}, {second, third}};
    for (const auto& pass : passes) {
        window.LoadMIVOFileActionTriggered();
        ASSERT_TRUE(Choose(window, pass[0]));
        Study* opened = window.GetStudy();
        ASSERT_NE(opened, nullptr);
        ASSERT_EQ(opened->GetPersonalInformation()->guardians.size(), 2u);
        ASSERT_NE(opened->GetGeometry(0)->rusianCardData, nullptr);
        EXPECT_EQ(opened->GetGeometry(0)->rusianCardData->lastName, L"Коваль");
        window.SaveStudyAsActionTriggered();
        ASSERT_TRUE(Choose(window, pass[1]));
        QCoreApplication::processEvents();
    }
    const QString shot = qEnvironmentVariable("VELUNDA_SCREENSHOT_DIR");
    if (!shot.isEmpty())
        window.grab().save(QDir(shot).filePath("patientrecord_mainwindow.png"));

    const std::vector<Chunk> a = Chunks(TestUtil::ReadAll(second));
    const std::vector<Chunk> b = Chunks(TestUtil::ReadAll(third));
    ASSERT_EQ(a.size(), b.size());
    std::vector<uint32_t> ids;
    for (size_t i = 0; i < a.size(); ++i) {
        ASSERT_EQ(a[i].id, b[i].id) << i;
        ids.push_back(a[i].id);
        if (a[i].id == 0x2700)
            continue;
        if (a[i].id == 0xb00) {
            uint32_t ca = 0, cb = 0;
            std::memcpy(&ca, a[i].payload.constData(), 4);
            std::memcpy(&cb, b[i].payload.constData(), 4);
            EXPECT_EQ(cb, ca + 1);
            EXPECT_EQ(a[i].payload.mid(4), b[i].payload.mid(4));
            continue;
        }
        EXPECT_EQ(a[i].payload, b[i].payload) << std::hex << a[i].id;
    }
    // The patient chunks came through the first pass unchanged as well.
    const std::vector<Chunk> original = Chunks(TestUtil::ReadAll(first));
    for (const Chunk& chunk : original) {
        if (chunk.id < 0x1882u || chunk.id == 0x1890u || chunk.id == 0x2700u)
            continue;
        const auto same = std::find_if(a.begin(), a.end(), [&](const Chunk& c) {
            return c.id == chunk.id && c.payload == chunk.payload;
        });
        EXPECT_NE(same, a.end()) << std::hex << chunk.id;
    }
    for (uint32_t id : {0x1882u, 0x2800u, 0x1b13u, 0x1b32u, 0x1b53u, 0x1c51u, 0x1d51u})
        EXPECT_NE(std::find(ids.begin(), ids.end(), id), ids.end()) << std::hex << id;
}
