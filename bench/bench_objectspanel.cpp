// The objects panel's refresh (it runs after every change of the study) on a scene of 300
// objects in both jaws and 20 groups: an unchanged scene, where only the current rows are
// set, and a scene whose object list changed, where both lists are rebuilt. Each against
// filling two bare QListWidgets with the same checkable rows. Prints the times (best of
// the rounds) and their ratios.
//   bench_objectspanel [rounds]
#include "components/tabwidgets/objects3dtabwidget.h"
#include "components/widgets/listwidget.h"
#include "geometry/geometry.h"
#include "geometry/geometrygroup.h"
#include "geometry/geometryobject.h"
#include "studies/study.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>

using Mivo::Components::Objects3DTabWidget;
using Mivo::Geometry::GeometryObject;

namespace {

qint64 Best(int rounds, const std::function<void()>& work)
{
    qint64 best = -1;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        work();
        const qint64 spent = timer.nsecsElapsed();
        best = best < 0 ? spent : std::min(best, spent);
    }
    return best;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;

    Mivo::Studies::Study study(false);
    study.CreateGeometry();
    study.activeGeometryIndex = 0;
    Mivo::Geometry::Geometry& scene = *study.GetActiveGeometry();
    QStringList upperRows, lowerRows;
    for (int i = 0; i < 300; ++i) {
        const bool upper = i % 2 == 0;
        auto* object = new GeometryObject(&scene, false);
        object->SetTypeCode((upper ? 0x100 : 0x10100) + (i / 2) * 256);
        const std::wstring name = L"Object " + std::to_wstring(i);
        object->SetNameWithoutHistory(name);
        scene.AppendGeometryObject(object);
        (upper ? upperRows : lowerRows) << QString::fromStdWString(name);
    }
    const std::vector<GeometryObject*> objects = scene.GetGeometryObjects();
    for (int g = 0; g < 20; ++g) {
        Mivo::Geometry::GeometryGroup* group = scene.AddGeometryGroup();
        group->SetId(scene.GetNewGeometryGroupId());
        group->GetParameters().name = L"Group " + std::to_wstring(g);
        // Five objects of one jaw per group.
        for (int k = 0; k < 5; ++k)
            objects[size_t(g * 10 + 2 * k + (g % 2))]->AccessParameters().groupId = group->GetId();
        (g % 2 ? lowerRows : upperRows) << QString::fromStdWString(group->GetParameters().name);
    }

    Objects3DTabWidget panel(nullptr);
    panel.SetStudy(&study);
    const qint64 unchanged = Best(rounds, [&]() { panel.SetStudy(&study); });
    const qint64 rebuilt = Best(rounds, [&]() {
        scene.objectListRefresh = 1;
        panel.SetStudy(&study);
    });

    QListWidget first, second;
    const qint64 baseline = Best(rounds, [&]() {
        for (auto* pair : {&first, &second}) {
            pair->clear();
            const QStringList& rows = pair == &first ? upperRows : lowerRows;
            for (const QString& text : rows) {
                auto* item = new QListWidgetItem(text);
                item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
                item->setCheckState(Qt::Checked);
                pair->addItem(item);
            }
        }
    });
    std::printf("Objects3DTabWidget::SetStudy, 300 objects + 20 groups, unchanged: %.3f ms\n",
                unchanged / 1e6);
    std::printf("Objects3DTabWidget::SetStudy, 300 objects + 20 groups, rebuilt:   %.3f ms\n", rebuilt / 1e6);
    std::printf("two bare QListWidgets, same checkable rows:                      %.3f ms\n", baseline / 1e6);
    std::printf("ratio unchanged: %.2f\n", baseline > 0 ? double(unchanged) / double(baseline) : 0.0);
    std::printf("ratio rebuilt:   %.2f\n", baseline > 0 ? double(rebuilt) / double(baseline) : 0.0);
    const int rows = panel.GetUpperList()->count() + panel.GetLowerList()->count();
    return rows == 320 ? 0 : 1;
}
