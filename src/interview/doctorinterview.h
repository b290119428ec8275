#pragma once

#include <QColor>
#include <QDate>

#include <array>
#include <cstdint>
#include <string>

namespace Mivo {
namespace Interview {

// The answers of the fourteen-topic clinical examination. Answer codes: 0 not answered,
// 1 the topic's first choice, 2 its second (YES is 1, NO is 2); oral hygiene holds the
// grade 1 to 5. The topic number of the wizard is given in brackets.
class DoctorInterview
{
public:
    // One entry per tooth index of the tooth picker: 1 picked, 0 not.
    using TeethList = std::array<int32_t, 32>;

    // Dated today, the translated default name, everything unanswered.
    DoctorInterview();

    // A pick on the tooth chart: the entry of the tooth index (0 = tooth 11 ... 31 = tooth
    // 48) turns from 0 to 1 or back to 0; an index outside the chart changes nothing.
    static void ToggleTooth(TeethList& teeth, int toothIndex);

    // Completion colours of the fourteen topics, each one of the section colours of the
    // settings, read at the time of the call.
    QColor GetSpeechColor() const;                    // [1]
    QColor GetFaceProportionColor() const;            // [2]
    QColor GetGingivalSmileColor() const;             // [3]
    QColor GetDuringSmileColor() const;               // [4]
    QColor GetBlackCorridorsColor() const;            // [5]
    QColor GetMandibleMotionColor() const;            // [6]
    QColor GetTeethProportionColor() const;           // [7]
    QColor GetGingivaConstructionColor() const;       // [8]
    QColor GetOralHygieneColor() const;               // [9]
    QColor GetProfessionalHygienisationColor() const; // [10]
    QColor GetNecessaryTreatmentColor() const;        // [11]
    QColor GetInflammationColor() const;              // [12]
    QColor GetOtherNotesColor() const;                // [13]
    QColor GetRtgColor() const;                       // [14]
    // The whole interview: empty when no topic is complete, complete when all fourteen
    // are, partial otherwise.
    QColor GetInterviewColor() const;
    // The colour of a field nobody filled in.
    QColor GetEmptyFieldColor() const;

    QDate date;
    std::wstring name;
    int32_t oralHygiene;                   // [9]
    int32_t treatmentNeeded;               // [11]
    std::wstring treatmentDescription;     // [11]
    TeethList treatmentTeeth;              // [11]
    int32_t gingivitis;                    // [12]
    std::wstring gingivitisDescription;    // [12]
    TeethList gingivitisTeeth;             // [12]
    int32_t periodontitis;                 // [12]
    std::wstring periodontitisDescription; // [12]
    TeethList periodontitisTeeth;          // [12]
    // Carried for older files; no topic shows them.
    int32_t legacyAnswer;
    std::wstring legacyDescription;
    int32_t mandibleMotion;                            // [6]
    std::wstring mandibleMotionDescription;            // [6]
    int32_t speech;                                    // [1]
    std::wstring speechDescription;                    // [1]
    int32_t faceProportion;                            // [2]
    std::wstring faceProportionDescription;            // [2]
    int32_t gingivalSmile;                             // [3]
    std::wstring gingivalSmileDescription;             // [3]
    int32_t lipCoversIncisors;                         // [4]
    int32_t blackCorridors;                            // [5]
    int32_t teethProportion;                           // [7]
    std::wstring teethProportionDescription;           // [7]
    int32_t gingivaConstruction;                       // [8]
    std::wstring gingivaConstructionDescription;       // [8]
    int32_t professionalHygienisation;                 // [10]
    std::wstring professionalHygienisationDescription; // [10]
    int32_t otherNotes;                                // [13]
    std::wstring otherNotesText;                       // [13]
    bool pantomogram;                                  // [14]
    bool cephalogram;                                  // [14]
    TeethList teethRtg;                                // [14]
    bool tmjInClose;                                   // [14]
    bool tmjInOpen;                                    // [14]
    bool tomographyMaxilla;                            // [14]
    bool tomographyMandible;                           // [14]
    std::wstring otherRtg;                             // [14]
    // Stored and copied; nothing shows or changes it.
    QDate secondDate;
};

} // namespace Interview
} // namespace Mivo
