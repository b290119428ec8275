#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Mivo {
namespace Interview {

class InterviewMessages;
class InterviewQuestion;

// A questionnaire: a named, dated, ordered list of questions. The same record serves as
// the questionnaire being edited and saved to its file, as the record loaded from a file
// and as the answered record the study keeps.
class Interview
{
public:
    // Questionnaire files larger than this are refused before they are parsed.
    static constexpr int64_t kMaximumFileSize = 16 * 1024 * 1024;

    // Dated today, no name, not superseded, no questions.
    Interview();
    Interview(const Interview& other);
    ~Interview();
    Interview& operator=(const Interview&) = delete;

    // Appends the questions of the questionnaire file at path and takes its name. True
    // once the file could be read, whether or not anything was found in it; a file that
    // is no well-formed XML leaves the record as it was. False, with the message
    // "Can not open interview file", when it cannot be opened or is too large.
    bool LoadInterview(const std::wstring& path);
    // Writes the questionnaire to the interview folder as name + ".xml", creating the
    // folder when it is missing. False, with the message "Can not save interview file",
    // when the file cannot be written; an earlier file of that name is then kept whole.
    bool SaveInterview() const;

    // The question at index, or null outside the list.
    InterviewQuestion* GetQuestion(int index) const;
    // Takes the question out of the list (the caller decides what becomes of it); an index
    // outside the list changes nothing.
    InterviewQuestion* RemoveQuestion(int index);
    void SwapQuestions(int first, int second);

    // Where the file operations report failures; returns the previous receiver. Without
    // one the texts go to the warning output.
    static InterviewMessages* SetMessages(InterviewMessages* messages);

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
