#pragma once

#include "mainwindow/mainwindowthreadworker.h"

namespace Mivo {
namespace Geometry {
class GeometryJobMerger;
}
} // namespace Mivo

// Merges the teeth of one jaw for every set-up step off the GUI thread, behind the main
// window's progress dialog and its GL context hand-over: the merger moves the teeth through
// the steps, and no view may draw them meanwhile. The merger itself stays with the GUI
// thread, so that its signals reach the dialog and the window queued.
class MainWindowThreadMergeTeeth : public MainWindowThreadWorker
{
    Q_OBJECT

public:
    MainWindowThreadMergeTeeth(QObject* parent, Mivo::Geometry::GeometryJobMerger* merger, bool upper);

protected:
    void Work() override;

private:
    Mivo::Geometry::GeometryJobMerger* merger; // not owned
    bool upper;
};
