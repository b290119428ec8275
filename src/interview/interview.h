#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Mivo {
namespace Interview {

class InterviewQuestion;

// A questionnaire: a named, dated, ordered list of questions. The same record serves as
// the questionnaire being edited and as the answered record the study keeps.
class Interview
{
public:
    // Dated today, no name, not superseded, no questions.
    Interview();
    Interview(const Interview& other);
    ~Interview();
    Interview& operator=(const Interview&) = delete;

    // The question at index, or null outside the list.
    InterviewQuestion* GetQuestion(int index) const;
    // Takes the question out of the list (the caller decides what becomes of it); an index
    // outside the list changes nothing.
    InterviewQuestion* RemoveQuestion(int index);
    void SwapQuestions(int first, int second);

    // The date is kept as three numbers, not as a date value.
    int32_t day;
    int32_t month;
    int32_t year;
    std::wstring name;
    // Set when a newer answered record has taken this one's place.
    bool superseded;
    // Owned, in display order.
    std::vector<InterviewQuestion*> questions;
};

} // namespace Interview
} // namespace Mivo
