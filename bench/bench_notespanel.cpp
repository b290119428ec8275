// The notes panel's rebuild (it runs after every change of the study) with 254 region and
// 254 consultation notes of three lines each, against filling two bare QListWidgets with the
// same row texts. Prints both times (best of the rounds) and their ratio.
//   bench_notespanel [rounds]
#include "components/tabwidgets/notestabwidget.h"
#include "geometry/geometry.h"
#include "studies/regionnote.h"
#include "studies/study.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

using Mivo::Components::NotesTabWidget;

int main(int argc, char** argv)
{
    // Must run before the QApplication is built, which is when Qt picks its platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;

    Mivo::Studies::Study study(true);
    Mivo::Geometry::Geometry& scene = *study.GetGeometry(0);
    // The row texts are made once, ahead of the timing, so the baseline pays only for clearing and
    // filling the lists.
    QStringList regionTexts, consultationTexts;
    // Pass 0 fills the region notes and pass 1 the consultation notes.
    for (int kind = 0; kind < 2; ++kind)
        for (int id = 0; id < 254; ++id) {
            auto* note = new Mivo::Studies::RegionNote(&scene);
            // The remainders keep each date and time valid, with days no higher than 28 to suit
            // any month. Id 253 gives 2013-02-02, 13:13:13.
            note->year = 2000 + id % 20;
            note->month = 1 + id % 12;
            note->day = 1 + id % 28;
            note->hour = id % 24;
            note->minute = note->second = id % 60;
            note->text = L"Upper molar check, bracket re-glued\nsecond line of the note\nthird line";
            note->visible = true;
            (kind ? scene.GetConsultationNotes() : scene.GetRegionNotes())[static_cast<uint8_t>(id)] = note;
            (kind ? consultationTexts : regionTexts) << NotesTabWidget::RowText(*note);
        }

    NotesTabWidget panel(nullptr);
    // -1 marks that no round has run yet, so the first time is taken as it is and later ones only
    // lower it.
    qint64 best = -1;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        panel.SetStudy(&study);
        const qint64 spent = timer.nsecsElapsed();
        best = best < 0 ? spent : std::min(best, spent);
    }
    QListWidget first, second;
    qint64 baseline = -1;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        first.clear();
        second.clear();
        first.addItems(regionTexts);
        second.addItems(consultationTexts);
        const qint64 spent = timer.nsecsElapsed();
        baseline = baseline < 0 ? spent : std::min(baseline, spent);
    }
    std::printf("NotesTabWidget::SetStudy, 254 + 254 notes: %.3f ms\n", best / 1e6);
    std::printf("two bare QListWidgets, same texts:        %.3f ms\n", baseline / 1e6);
    // Above 1 the panel is the slower one: 3 ms against 2 ms prints 1.50.
    std::printf("ratio: %.2f\n", baseline > 0 ? double(best) / double(baseline) : 0.0);
    // The row count decides the exit status, so a panel that did not list the 254 region notes
    // fails the run however fast it was.
    return panel.GetRegionList()->count() == 254 ? 0 : 1;
}
