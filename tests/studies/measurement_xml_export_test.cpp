// The launcher of the measurements XML export: it offers nothing without a model set or
// without the export job, and with a job it asks for the file, keeps its folder as the open
// path and runs the job on the answer.
#include "applicationsettings/applicationsettings.h"
#include "geometry/geometry.h"
#include "studies/measurementsxmlexportjob.h"
#include "studies/roundtrip/roundtripstudy.h"
#include "studies/study.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace Mivo;
using Studies::MeasurementsXmlExportJob;

namespace {

struct JobLog
{
    int made = 0;
    int runs = 0;
    std::wstring file;
    bool occlusion = false;
    QString title;
};

// Stands in for the program's export job: records what it is given.
class StandInJob : public MeasurementsXmlExportJob
{
public:
    explicit StandInJob(JobLog& log) : log(log) {}
    void SetFileName(const std::wstring& path) override { log.file = path; }
    void SetIncludeOcclusion(bool include) override { log.occlusion = include; }
    bool Run(Utils::Progress*, const QString& title) override
    {
        ++log.runs;
        log.title = title;
        return true;
    }

private:
    JobLog& log;
};

// Registers the stand-in for the life of the test.
class StandInMaker
{
public:
    explicit StandInMaker(JobLog& log)
    {
        previous = MeasurementsXmlExportJob::SetMaker([&log](Geometry::Geometry&) {
            ++log.made;
            return std::unique_ptr<MeasurementsXmlExportJob>(new StandInJob(log));
        });
    }
    ~StandInMaker() { MeasurementsXmlExportJob::SetMaker(previous); }

private:
    MeasurementsXmlExportJob::Maker previous;
};

struct Question
{
    int asked = 0;
    QString title, start, filter, answer;
    void AttachTo(Studies::Study& study)
    {
        study.saveFileQuestion = [this](const QString& t, const QString& s, const QString& f) {
            ++asked;
            title = t;
            start = s;
            filter = f;
            return answer;
        };
    }
};

} // namespace

TEST(MeasurementXmlExport, NothingIsOfferedWithoutModelSetOrJob)
{
    JobLog log;
    Question question;
    {
        // No model set: false before any question, even with a job.
        StandInMaker maker(log);
        Studies::Study empty(false);
        ASSERT_EQ(empty.GetActiveGeometry(), nullptr);
        question.AttachTo(empty);
        EXPECT_FALSE(empty.ExportMeasurementsXml(false));
    }
    // A model set but no export job in the program: no question either.
    std::unique_ptr<Studies::Study> study = RoundTrip::MakeBaseStudy();
    ASSERT_TRUE(study);
    question.AttachTo(*study);
    EXPECT_FALSE(study->ExportMeasurementsXml(false));
    EXPECT_EQ(question.asked, 0);
    EXPECT_EQ(log.made, 0);
}

TEST(MeasurementXmlExport, CancelledQuestionAndAnsweredQuestion)
{
    ApplicationSettings::ApplicationSettings& settings = ApplicationSettings::ApplicationSettings::Instance();
    const QString savedPath = settings.openPath;
    const bool savedFlag = settings.openPathFlag;
    settings.openPath = QStringLiteral("/data/models/");
    settings.openPathFlag = true;

    JobLog log;
    StandInMaker maker(log);
    std::unique_ptr<Studies::Study> study = RoundTrip::MakeBaseStudy();
    ASSERT_TRUE(study);
    study->fileName = L"/somewhere/Kowalski Jan.qel";
    Question question;
    question.AttachTo(*study);

    // Cancelled: false, the job does not run and the open path is left empty.
    EXPECT_FALSE(study->ExportMeasurementsXml(true));
    EXPECT_EQ(question.asked, 1);
    EXPECT_EQ(question.title, QStringLiteral("Save XML as"));
    EXPECT_EQ(question.filter, QStringLiteral("XML files (*.xml)"));
    EXPECT_EQ(question.start, QStringLiteral("/data/models/Kowalski Jan.xml"));
    EXPECT_EQ(log.runs, 0);
    EXPECT_TRUE(settings.GetOpenPath().empty());

    // Answered: the job writes the chosen file with the occlusion switch given.
    question.answer = QStringLiteral("/exports/out.xml");
    EXPECT_TRUE(study->ExportMeasurementsXml(true));
    EXPECT_EQ(log.runs, 1);
    EXPECT_EQ(log.file, L"/exports/out.xml");
    EXPECT_TRUE(log.occlusion);
    EXPECT_EQ(log.title, QStringLiteral("Generating XML..."));
    EXPECT_EQ(settings.GetOpenPath(), L"/exports/");

    settings.openPath = savedPath;
    settings.openPathFlag = savedFlag;
}
