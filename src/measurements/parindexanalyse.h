#pragma once

#include "measurements/analyse.h"

#include <cstdint>

namespace Mivo {
namespace Measurements {

// The PAR index: contact-point displacements scored per arch segment from the tooth
// measurements 54-75, and the five occlusal components from the scores the user enters.
class PARIndexAnalyse : public Analyse
{
public:
    explicit PARIndexAnalyse(Geometry::Geometry* geometry);

    std::wstring GetName() const override;
    bool UsesToothMeasurement(int id) const override;
    int GetFirstToothMeasurement() const override;

    // Positions of the thirteen manual scores in values.
    enum ManualScore
    {
        kRightBuccalAnteroPosterior,
        kRightBuccalVertical,
        kRightBuccalTransverse,
        kOverjetConfirmation,
        kOverjetScore,
        kAnteriorCrossbiteScore,
        kOverbiteSelector,
        kOverbiteFirstScore,
        kOverbiteSecondScore,
        kCenterline,
        kLeftBuccalAnteroPosterior,
        kLeftBuccalVertical,
        kLeftBuccalTransverse
    };
    // Segments in the order of the segment scores.
    enum Segment
    {
        kUpperRight,
        kUpperAnterior,
        kUpperLeft,
        kLowerRight,
        kLowerAnterior,
        kLowerLeft
    };
    // Components in the order of the component scores.
    enum Component
    {
        kRightBuccalOcclusion,
        kOverjet,
        kOverbite,
        kCenterlineComponent,
        kLeftBuccalOcclusion
    };

    // Scores every contact and segment and the five components; -1 where an input is unset.
    void Calculate();
    // Score of contact measurement id (54-75): 5 while it is not finished, else 0 to 4 by
    // its displacement in the horizontal plane.
    int GetContactScore(int id);

    int32_t GetSegmentScore(int segment) const
    {
        return segment >= 0 && segment < 6 ? segmentScores[segment] : -1;
    }
    int32_t GetContactScoreOf(int id) const { return id >= 54 && id <= 75 ? contactScores[id - 54] : -1; }
    int8_t GetComponentScore(int component) const
    {
        return component >= 0 && component < 5 ? componentScores[component] : int8_t(-1);
    }
    // Manual score n (a ManualScore), -1 when not chosen.
    int8_t GetManualScore(int n) const { return n >= 0 && n < kValueCount ? int8_t(values[n]) : int8_t(-1); }

    // Store manual scores; one undo step of their own when a value changes, nothing when
    // all are equal.
    void SetRightBuccalOcclusion(int anteroPosterior, int vertical, int transverse);
    void SetOverjet(int confirmation, int overjet, int anteriorCrossbite);
    void SetOverbite(int selector, int first, int second);
    void SetCenterline(int centerline);
    void SetLeftBuccalOcclusion(int anteroPosterior, int vertical, int transverse);

    // The thirteen manual scores as signed bytes (-1 not chosen), in the order the study
    // file stores them.
    static const int kValueCount = 13;
    uint8_t values[kValueCount];

private:
    void SetScores(int first, std::initializer_list<int> scores);

    int32_t segmentScores[6];
    int32_t contactScores[22];
    int8_t componentScores[5];
};

} // namespace Measurements
} // namespace Mivo
