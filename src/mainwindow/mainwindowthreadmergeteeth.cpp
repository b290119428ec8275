/*
 * Runs the merger for the upper or the lower jaw, as chosen at construction, in the worker's
 * thread; without a merger the work ends at once.
 */
#include "mainwindow/mainwindowthreadmergeteeth.h"

#include "geometry/geometryjob/geometryjobmerger.h"

MainWindowThreadMergeTeeth::MainWindowThreadMergeTeeth(QObject* parent, Mivo::Geometry::GeometryJobMerger* jawMerger,
                                                       bool upperJaw)
    : MainWindowThreadWorker(parent)
    , merger(jawMerger)
    , upper(upperJaw)
{
}

void MainWindowThreadMergeTeeth::Work()
{
    if (!merger)
        return;
    if (upper)
        merger->mergeUpperObjects();
    else
        merger->mergeLowerObjects();
}
