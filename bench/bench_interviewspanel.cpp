// The interviews panel's refresh (it runs after every action refresh of the window) with 50
// questionnaire files in the interview folder and 40 records of each of the four kinds,
// against filling four bare QListWidgets with the same row texts. Prints both times (best of
// the rounds) and their ratio. HOME is pointed at a temporary folder first.
//   bench_interviewspanel [rounds]
#include "applicationsettings/applicationsettings.h"
#include "components/tabwidgets/interviewtabwidget.h"
#include "interview/diagnostic.h"
#include "interview/doctorinterview.h"
#include "interview/interview.h"
#include "interview/treatmentschedule.h"
#include "studies/study.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

using Mivo::Components::InterviewTabWidget;
namespace I = Mivo::Interview;

// Fills the folder and the study first, then times the panel and the bare lists over the same
// number of rounds. The exit code is 0 only if the panel ends with 40 diagnostics and 50
// questionnaire files, so a refresh that did nothing cannot pass for a fast one.
int main(int argc, char** argv)
{
    // Qt picks its platform plugin while QApplication is constructed, so the default has to be in
    // the environment before that. A value set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    // Set before the settings object is first asked for a folder, so that a path derived from HOME
    // lands in the temporary directory.
    qputenv("HOME", home.path().toLocal8Bit());
    QApplication application(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;

    const QString folder = QString::fromStdWString(
        Mivo::ApplicationSettings::ApplicationSettings::Instance().GetInterviewFolder());
    QDir().mkpath(folder);
    for (int i = 0; i < 50; ++i) {
        // The name is joined to the folder without a separator, so the folder string has to end in
        // one. The number is padded to two digits: i = 7 gives "Questionnaire 07.xml".
        QFile file(folder + QStringLiteral("Questionnaire %1.xml").arg(i, 2, 10, QLatin1Char('0')));
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        file.write("<Interview Name=\"q\"><Questions/></Interview>");
    }

    Mivo::Studies::Study study(true);
    QStringList texts[4];
    const QDate date(2024, 5, 6);
    for (int i = 0; i < 40; ++i) {
        const std::wstring name = QStringLiteral("Record %1").arg(i).toStdWString();
        auto* answered = new I::Interview();
        answered->name = name;
        // This kind of record holds its date as three numbers; the other three kinds take the
        // QDate itself.
        answered->day = date.day();
        answered->month = date.month();
        answered->year = date.year();
        study.interviews.push_back(answered);
        auto* doctor = new I::DoctorInterview();
        doctor->name = name;
        doctor->date = date;
        study.doctorInterviews.push_back(doctor);
        auto* schedule = new I::TreatmentSchedule();
        schedule->Name = name;
        schedule->Date = date;
        study.treatmentSchedules.push_back(schedule);
        auto* diagnosis = new I::Diagnostic();
        diagnosis->name = name;
        diagnosis->date = date;
        study.diagnostics.push_back(diagnosis);
        // The date is written out here and has to agree with the QDate above, or the two sides
        // would show different texts. Record 7 gives "Record 7 : 2024-05-06" in each of the four
        // lists.
        for (QStringList& list : texts)
            list << QString::fromStdWString(name) + QStringLiteral(" : 2024-05-06");
    }

    InterviewTabWidget panel(nullptr);
    // -1 means that no round has been timed yet; the first time is then taken as it is, since
    // std::min would keep the -1.
    qint64 best = -1;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        // Study and folder stay the same between rounds, so the first call meets an empty panel
        // and later ones a filled panel.
        panel.Refresh(&study);
        const qint64 spent = timer.nsecsElapsed();
        best = best < 0 ? spent : std::min(best, spent);
    }
    QListWidget lists[4];
    qint64 baseline = -1;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        // One baseline round covers all four lists, clearing included: 160 rows, as many as the
        // panel's records.
        for (int i = 0; i < 4; ++i) {
            lists[i].clear();
            lists[i].addItems(texts[i]);
        }
        const qint64 spent = timer.nsecsElapsed();
        baseline = baseline < 0 ? spent : std::min(baseline, spent);
    }
    std::printf("InterviewTabWidget::Refresh, 50 files, 4 x 40 records: %.3f ms\n", best / 1e6);
    std::printf("four bare QListWidgets, same texts:                  %.3f ms\n", baseline / 1e6);
    std::printf("ratio: %.2f\n", baseline > 0 ? double(best) / double(baseline) : 0.0);
    return panel.DiagnosticList()->count() == 40 && panel.InterviewFileComboBox()->count() == 50 ? 0 : 1;
}
