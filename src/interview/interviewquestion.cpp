/*
 * Builds a question from its two texts; the starting text is left empty.
 */
#include "interview/interviewquestion.h"

namespace Mivo {
namespace Interview {

InterviewQuestion::InterviewQuestion(const std::wstring& questionText, const std::wstring& answerText)
    : question(questionText), answer(answerText)
{
}

} // namespace Interview
} // namespace Mivo
