// One paint of the interview tooth chart (the background and 32 full-chart tooth layers, some
// highlighted), at the editing scale 1.0 and the read-only scale 0.92, against drawing one
// picture of the same size that holds the composed chart, in the same run. A paint above
// about 16 ms would be felt when a tooth is clicked.
//   bench_interviewtoothpicker [paints]
#include "components/interview/interviewtoothpicker.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

double Median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const int paints = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;

    int32_t teeth[32] = {};
    for (int i = 0; i < 32; i += 3)
        teeth[i] = 1;

    // The composed chart as one picture, drawn below the same way at the same scale.
    QImage composed(870, 414, QImage::Format_ARGB32_Premultiplied);
    composed.fill(Qt::transparent);
    {
        Mivo::Components::InterviewToothPicker picker(nullptr, 1.0f);
        picker.resize(picker.minimumSize());
        picker.SetSelectedTeeth(teeth);
        picker.render(&composed);
    }

    for (float scale : {1.0f, 0.92f}) {
        Mivo::Components::InterviewToothPicker picker(nullptr, scale);
        picker.resize(picker.minimumSize());
        picker.SetSelectedTeeth(teeth);
        QImage target(picker.size(), QImage::Format_ARGB32_Premultiplied);

        std::vector<double> chartTimes;
        for (int i = 0; i < paints; ++i) {
            QElapsedTimer timer;
            timer.start();
            picker.render(&target);
            chartTimes.push_back(timer.nsecsElapsed() / 1e6);
        }

        std::vector<double> oneTimes;
        for (int i = 0; i < paints; ++i) {
            QElapsedTimer timer;
            timer.start();
            QPainter painter(&target);
            if (scale != 1.0f) {
                painter.setRenderHint(QPainter::SmoothPixmapTransform);
                painter.scale(scale, scale);
            }
            painter.drawImage(0, 0, composed);
            painter.end();
            oneTimes.push_back(timer.nsecsElapsed() / 1e6);
        }

        const double chart = Median(chartTimes);
        const double one = Median(oneTimes);
        std::printf("scale %.2f: chart paint %.3f ms, one picture %.3f ms (median of %d), ratio %.1f\n",
                    scale, chart, one, paints, one > 0 ? chart / one : 0.0);
    }
    return 0;
}
