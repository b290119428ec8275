/*
 * Turns tooth measurements 54 to 75 into contact and segment scores, and the scores entered by
 * hand into five component scores. The setters write signed bytes into values through SetScores,
 * which also records the undo step and notifies the scene. Calculate reads values and the
 * measurements and fills the arrays that the getters return. SetScores does not call Calculate
 * itself, so the results are as old as the last Calculate.
 */
#include "measurements/parindexanalyse.h"

#include "geometry/geometry.h"
#include "history/historymanager.h"
#include "measurements/historycommandparindexanalyse.h"

#include <QCoreApplication>

#include <algorithm>
#include <new>

namespace Mivo {
namespace Measurements {

namespace {

// Contact ids of each segment, in the order of the segment scores.
struct ContactRange
{
    int first;
    int last;
};
// Both ends are inclusive, and the six ranges cover 54 to 75 once each. The lower arch is numbered
// from left to right, so its ranges stand in descending order to match the Segment enum.
const ContactRange kSegments[6] = {{54, 56}, {57, 61}, {62, 64}, {73, 75}, {68, 72}, {65, 67}};

// One negative score makes the whole sum unset: {1, 0, 2} gives 3, but {1, -1, 2} gives -1. The
// sum is narrowed at the end, so it has to stay within 127.
int8_t SumOrUnset(std::initializer_list<int8_t> scores)
{
    int sum = 0;
    for (int8_t score : scores) {
        if (score < 0)
            return -1;
        sum += score;
    }
    return int8_t(sum);
}

} // namespace

PARIndexAnalyse::PARIndexAnalyse(Geometry::Geometry* geometry) : Analyse(geometry)
{
    // 0xFF reads back as -1, not chosen. The contact and segment scores start at 0 instead, so
    // before the first Calculate a 0 there does not mean a measured result.
    std::fill(values, values + kValueCount, uint8_t(0xFF));
    std::fill(segmentScores, segmentScores + 6, 0);
    std::fill(contactScores, contactScores + 22, 0);
    std::fill(componentScores, componentScores + 5, int8_t(-1));
}

std::wstring PARIndexAnalyse::GetName() const
{
    return QCoreApplication::translate("QLabel", "PAR Index").toStdWString();
}

bool PARIndexAnalyse::UsesToothMeasurement(int id) const
{
    return id >= 54 && id <= 75;
}

int PARIndexAnalyse::GetFirstToothMeasurement() const
{
    return 54;
}

int PARIndexAnalyse::GetContactScore(int id)
{
    // An unmeasured contact scores the worst displacement and more.
    if (!IsToothMeasurementComplete(id))
        return 5;
    // A limit belongs to the higher score: 0.9 gives 0, 1.0 gives 1, 4.0 gives 3 and 8.0 gives 4.
    const float d = GetToothMeasurementPlanarDistance(id);
    if (d < 1.0f)
        return 0;
    if (d < 2.0f)
        return 1;
    if (d < 4.0f)
        return 2;
    if (d < 8.0f)
        return 3;
    return 4;
}

void PARIndexAnalyse::Calculate()
{
    std::fill(segmentScores, segmentScores + 6, -1);
    // Contacts come first because the segment sums below read them.
    for (int id = 54; id <= 75; ++id)
        contactScores[id - 54] = GetContactScore(id);
    for (int s = 0; s < 6; ++s) {
        int32_t sum = 0;
        // An unfinished contact counts with its 5, so contacts of 0, 2 and unfinished make 7. A
        // negative score would end the loop and leave the segment at -1.
        for (int id = kSegments[s].first; id <= kSegments[s].last && sum >= 0; ++id)
            sum = contactScores[id - 54] < 0 ? -1 : sum + contactScores[id - 54];
        segmentScores[s] = sum;
    }

    const auto score = [this](int n) { return int8_t(values[n]); };
    componentScores[kRightBuccalOcclusion] = SumOrUnset(
        {score(kRightBuccalAnteroPosterior), score(kRightBuccalVertical), score(kRightBuccalTransverse)});
    componentScores[kLeftBuccalOcclusion] = SumOrUnset(
        {score(kLeftBuccalAnteroPosterior), score(kLeftBuccalVertical), score(kLeftBuccalTransverse)});
    // The confirmation only says that the overjet was judged at all.
    componentScores[kOverjet] = score(kOverjetConfirmation) < 0
                                    ? int8_t(-1)
                                    : SumOrUnset({score(kOverjetScore), score(kAnteriorCrossbiteScore)});
    // Selector 0 settles the component at 0 whatever the other two scores hold. Selector 1 takes
    // the second score and a higher one the first: with first 3 and second 2, selector 1 gives 2.
    const int8_t selector = score(kOverbiteSelector);
    if (selector < 0)
        componentScores[kOverbite] = -1;
    else if (selector == 0)
        componentScores[kOverbite] = 0;
    else {
        const int8_t chosen = selector == 1 ? score(kOverbiteSecondScore) : score(kOverbiteFirstScore);
        componentScores[kOverbite] = chosen < 0 ? int8_t(-1) : chosen;
    }
    componentScores[kCenterlineComponent] = score(kCenterline) < 0 ? int8_t(-1) : score(kCenterline);
}

void PARIndexAnalyse::SetScores(int first, std::initializer_list<int> scores)
{
    bool changed = false;
    int n = first;
    // Once a difference is found the short circuit also stops n from advancing, which is why n is
    // set again before the writing loop.
    for (int score : scores)
        changed = changed || int8_t(values[n++]) != int8_t(score);
    if (!changed)
        return;
    // The command is made while values still holds the old scores; after the loop below it could
    // only see the new ones.
    History::HistoryManager::Instance().AddCommand(
        new (std::nothrow) History::Measurements::HistoryCommandPARIndexAnalyse(nullptr, this, nullptr));
    n = first;
    for (int score : scores)
        values[n++] = uint8_t(int8_t(score));
    if (geometry) {
        // The scores are saved with the study.
        geometry->Modified();
        geometry->Changed0();
    }
}

void PARIndexAnalyse::SetRightBuccalOcclusion(int anteroPosterior, int vertical, int transverse)
{
    // The arguments must follow the enum order, since SetScores fills consecutive positions from
    // the first and checks no bounds.
    SetScores(kRightBuccalAnteroPosterior, {anteroPosterior, vertical, transverse});
}

void PARIndexAnalyse::SetOverjet(int confirmation, int overjet, int anteriorCrossbite)
{
    SetScores(kOverjetConfirmation, {confirmation, overjet, anteriorCrossbite});
}

void PARIndexAnalyse::SetOverbite(int selector, int first, int second)
{
    SetScores(kOverbiteSelector, {selector, first, second});
}

void PARIndexAnalyse::SetCenterline(int centerline)
{
    SetScores(kCenterline, {centerline});
}

void PARIndexAnalyse::SetLeftBuccalOcclusion(int anteroPosterior, int vertical, int transverse)
{
    SetScores(kLeftBuccalAnteroPosterior, {anteroPosterior, vertical, transverse});
}

} // namespace Measurements
} // namespace Mivo
