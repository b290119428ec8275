// The tooth formula chart's repaint while the arrow keys walk through all 52 teeth (each step
// announces the tooth, the wizard moves the codes and both widgets repaint), against drawing
// the chart's background picture alone in the same run. A step above about 16 ms is felt.
//   bench_rusiantooth [rounds]
#include "components/card/rusiancardwizard.h"
#include "components/card/russiantoothpicture.h"
#include "studies/rusiancarddata.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTreeWidget>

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
    Q_INIT_RESOURCE(resources);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;

    using Mivo::Components::RusianCardWizard;
    using Mivo::Components::RussianToothPicture;
    Mivo::Studies::RusianCardData card;
    // A filled formula: every text holds a code, so every label is drawn.
    const wchar_t letters[] = L"СКПГФR";
    for (int i = 0; i < Mivo::Studies::RusianCardData::kDentalFormulaTextCount; ++i)
        card.dentalFormula[i] = std::wstring(1, letters[i % 6]);
    RusianCardWizard wizard(nullptr, &card, QStringLiteral("МЕДИЦИНСКАЯ КАРТА"), nullptr);
    wizard.show();
    wizard.Tree()->setCurrentItem(wizard.EntryItem(RusianCardWizard::EntryIndex("21.2.4")));
    QApplication::processEvents();
    RussianToothPicture* chart = wizard.ToothPicture();
    if (!chart || chart->Background().isNull()) {
        std::printf("no chart or no background picture\n");
        return 1;
    }
    // Each row is entered with a click on its leftmost tooth and walked with Right, so every
    // one of the 52 teeth is visited; only the arrow steps are timed.
    const int rowStarts[4] = {18, 48, 55, 85};
    const int rowLengths[4] = {16, 16, 10, 10};
    std::vector<double> steps, backgrounds;
    QImage target(chart->size(), QImage::Format_ARGB32_Premultiplied);
    for (int round = 0; round < rounds; ++round) {
        for (int row = 0; row < 4; ++row) {
            const QRect rect =
                RussianToothPicture::ToothRect(RussianToothPicture::ToothIndex(rowStarts[row]));
            QMouseEvent press(QEvent::MouseButtonPress, rect.center(), Qt::LeftButton, Qt::LeftButton,
                              Qt::NoModifier);
            QApplication::sendEvent(chart, &press);
            for (int i = 1; i < rowLengths[row]; ++i) {
                QElapsedTimer timer;
                timer.start();
                QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
                QApplication::sendEvent(chart, &right);
                steps.push_back(timer.nsecsElapsed() / 1e6);

                timer.restart();
                QPainter painter(&target);
                painter.drawImage(0, 0, chart->Background());
                painter.end();
                backgrounds.push_back(timer.nsecsElapsed() / 1e6);
            }
        }
    }
    const double step = Median(steps);
    const double background = Median(backgrounds);
    std::printf("arrow step with repaint: %.3f ms (median of %zu)\n", step, steps.size());
    std::printf("background picture alone: %.3f ms (median of %zu)\n", background, backgrounds.size());
    std::printf("ratio step / background: %.2f\n", background > 0 ? step / background : 0.0);
    std::printf("%s\n", step > 16.0 ? "above 16 ms: felt" : "below 16 ms");
    return 0;
}
