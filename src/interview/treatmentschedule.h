#pragma once

#include <QColor>
#include <QDate>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Mivo {
namespace Interview {

class TreatmentScheduleItem;

// A named, dated plan of an orthodontic treatment in five sections: main problem,
// pre-treatment, diagnosis, the schedule itself and other information. Held by pointer,
// never copied; it owns the items of its three lists.
class TreatmentSchedule
{
public:
    TreatmentSchedule();
    ~TreatmentSchedule();
    TreatmentSchedule(const TreatmentSchedule&) = delete;
    TreatmentSchedule& operator=(const TreatmentSchedule&) = delete;

    // Completion colours of the five sections and of the whole schedule, each one of the
    // section colours of the settings, read at every call. A text counts as filled when it
    // is not empty (blanks fill it).
    QColor GetMainProblemColor() const;  // 1: the main problem
    QColor GetPreTreatmentColor() const; // 2: "NO", or "YES" with teeth or a description
    QColor GetDiagnosisColor() const;    // 3: the diagnosis
    QColor GetScheduleColor() const;     // 4: the treatment goal and main description
    QColor GetOtherInfoColor() const;    // 5: "NO", or "YES" with notes
    // Empty when no section is complete, complete when all five are, partial otherwise.
    QColor GetOverallColor() const;

    std::wstring Name;
    QDate Date;
    std::wstring MainProblem;
    int32_t PreTreatment; // 0 not answered, 1 "NO", 2 "YES"
    std::wstring PreTreatmentDescription;
    std::array<int32_t, 32> PreTreatmentTeeth; // tooth-index order: 0 not picked, 1 picked
    std::wstring TreatmentGoal;
    std::wstring TreatmentMainDescription;
    int32_t Brackets; // 0 none, 1 to 3 the offered bracket systems
    std::wstring BracketsDescription;
    std::vector<TreatmentScheduleItem*> Wires;
    std::vector<TreatmentScheduleItem*> Devices;
    std::wstring VisitFrequency;
    std::vector<TreatmentScheduleItem*> AdditionalTreatments;
    std::wstring TreatmentRecommendations;
    std::wstring RetentionRecommendations;
    int32_t OtherInfo; // 0 not answered, 1 "NO", 2 "YES"
    std::wstring OtherNotes;
    std::wstring Diagnosis;
};

} // namespace Interview
} // namespace Mivo
