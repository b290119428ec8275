#pragma once
// Helpers of the interview tests: a home folder of their own (the questionnaire files go to
// the documents folder below it), a receiver of the records' messages and a way to take
// away root's right to write into read-only folders.
#include "interview/interviewmessages.h"

#include <QString>
#include <QStringList>

#include <linux/capability.h>

#include <utility>
#include <vector>

namespace InterviewTest {

// Every message shown, as (title, text), while it is installed.
class RecordingMessages : public Mivo::Interview::InterviewMessages
{
public:
    RecordingMessages();
    ~RecordingMessages() override;
    void Critical(const QString& title, const QString& text) override;

    std::vector<std::pair<QString, QString>> shown;

private:
    Mivo::Interview::InterviewMessages* previous;
};

// The interview folder of the settings, below the tests' own home folder.
QString InterviewFolder();

// Runs a program; its standard output, and ok when it ended with status 0.
QString Run(const QString& program, const QStringList& arguments, bool& ok);

// Takes the right to write into read-only folders away from this thread while it lives
// (the tests may run as root).
class WithoutDacOverride
{
public:
    WithoutDacOverride();
    ~WithoutDacOverride();

private:
    __user_cap_header_struct header{};
    __user_cap_data_struct saved[2]{};
    bool changed = false;
};

} // namespace InterviewTest
