#include "interview/interview.h"

#include "interview/interviewquestion.h"

#include <QDate>

#include <utility>

namespace Mivo {
namespace Interview {

Interview::Interview() : day(0), month(0), year(0), superseded(false)
{
    const QDate today = QDate::currentDate();
    day = today.day();
    month = today.month();
    year = today.year();
}

Interview::Interview(const Interview& other)
    : day(other.day), month(other.month), year(other.year), name(other.name), superseded(other.superseded)
{
    questions.reserve(other.questions.size());
    for (const InterviewQuestion* question : other.questions)
        questions.push_back(new InterviewQuestion(question ? *question : InterviewQuestion()));
}

Interview::~Interview()
{
    for (InterviewQuestion* question : questions)
        delete question;
}

InterviewQuestion* Interview::GetQuestion(int index) const
{
    if (index < 0 || static_cast<size_t>(index) >= questions.size())
        return nullptr;
    return questions[static_cast<size_t>(index)];
}

InterviewQuestion* Interview::RemoveQuestion(int index)
{
    if (index < 0 || static_cast<size_t>(index) >= questions.size())
        return nullptr;
    InterviewQuestion* question = questions[static_cast<size_t>(index)];
    questions.erase(questions.begin() + index);
    return question;
}

void Interview::SwapQuestions(int first, int second)
{
    const int count = static_cast<int>(questions.size());
    if (first < 0 || second < 0 || first >= count || second >= count)
        return;
    std::swap(questions[static_cast<size_t>(first)], questions[static_cast<size_t>(second)]);
}

} // namespace Interview
} // namespace Mivo
