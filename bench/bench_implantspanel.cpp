// The implants panel's refresh (it runs after every action refresh of the window) on a
// scene of 40 implants, against rebuilding a bare QListWidget of 40 items with the same
// texts. Prints both times (best of the rounds) and their ratio.
//   bench_implantspanel [rounds]
#include "components/tabwidgets/implantstabwidget.h"
#include "components/widgets/listwidget.h"
#include "geometry/geometry.h"
#include "implants/implant.h"
#include "implants/implantitems.h"
#include "implants/implantlayer.h"
#include "implants/implantsettings.h"
#include "studies/study.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

using Mivo::Components::ImplantsTabWidget;

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;

    Mivo::Studies::Study study(true);
    Mivo::Geometry::Geometry& scene = *study.GetGeometry(0);
    Mivo::Implants::ImplantSettings type;
    type.name = L"Bench";
    type.GetLayer(0)->SetHeightVector({10.0});
    type.GetLayer(0)->SetRadiusVector({2.0, 1.5});
    QStringList texts;
    for (int i = 0; i < 40; ++i) {
        Mivo::Math::Matrix at;
        at.Translate(float(i) * 6.0f, 0.0f, 0.0f);
        if (!Mivo::Implants::ItemsOf(scene).CreateImplant(&type, at))
            return 2;
    }
    for (int i = 0; i < 40; ++i)
        texts << ImplantsTabWidget::GetImplantItemText(*scene.implants[size_t(i)], i);

    ImplantsTabWidget panel(nullptr);
    // Every round sees a changed scene (the colour of the first implant), so the list is
    // rebuilt as after a real edit; an unchanged scene costs only the comparison.
    qint64 best = -1;
    for (int round = 0; round < rounds; ++round) {
        scene.implants[0]->parameters.color.red = (round % 2) ? 0.25f : 0.75f;
        QElapsedTimer timer;
        timer.start();
        panel.SetStudy(&study, true);
        const qint64 spent = timer.nsecsElapsed();
        best = best < 0 ? spent : std::min(best, spent);
    }
    QListWidget bare;
    qint64 baseline = -1;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        bare.clear();
        bare.addItems(texts);
        const qint64 spent = timer.nsecsElapsed();
        baseline = baseline < 0 ? spent : std::min(baseline, spent);
    }
    std::printf("ImplantsTabWidget::SetStudy, 40 implants: %.3f ms\n", best / 1e6);
    std::printf("bare QListWidget, 40 items:             %.3f ms\n", baseline / 1e6);
    std::printf("ratio: %.2f\n", baseline > 0 ? double(best) / double(baseline) : 0.0);
    return panel.GetList()->count() == 40 ? 0 : 1;
}
