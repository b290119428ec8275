#pragma once

#include <string>

namespace Mivo {
namespace Interview {

// One question of a questionnaire with its answer.
class InterviewQuestion
{
public:
    InterviewQuestion() = default;
    InterviewQuestion(const std::wstring& questionText, const std::wstring& answerText);

    std::wstring question;
    // The template answer in a questionnaire file, the given answer in an answered record.
    std::wstring answer;
    // What the answer box showed when the answer was given; empty in files and fresh records.
    std::wstring startingText;
};

} // namespace Interview
} // namespace Mivo
