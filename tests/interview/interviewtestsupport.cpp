/*
 * Provides the interview tests with scoped changes of global state and with access to outside
 * programs. Both guard classes keep the earlier state in their constructor and put it back in
 * their destructor, so nested guards must end in reverse order. Messages raised in between are
 * collected for the test to inspect.
 */
#include "interviewtestsupport.h"

#include "applicationsettings/applicationsettings.h"
#include "interview/interview.h"

#include <QDir>
#include <QProcess>

#include <gtest/gtest.h>

#include <sys/syscall.h>
#include <unistd.h>

namespace InterviewTest {

RecordingMessages::RecordingMessages() : previous(Mivo::Interview::Interview::SetMessages(this)) {}

RecordingMessages::~RecordingMessages()
{
    Mivo::Interview::Interview::SetMessages(previous);
}

void RecordingMessages::Critical(const QString& title, const QString& text)
{
    shown.emplace_back(title, text);
}

QString InterviewFolder()
{
    return QString::fromStdWString(
        Mivo::ApplicationSettings::ApplicationSettings::Instance().GetInterviewFolder());
}

QString Run(const QString& program, const QStringList& arguments, bool& ok)
{
    QProcess process;
    process.start(program, arguments);
    // A program that does not start or exceeds 30 seconds fails the first condition.
    ok = process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit &&
         process.exitCode() == 0;
    const QString output = QString::fromUtf8(process.readAllStandardOutput());
    return ok ? output : output + QString::fromUtf8(process.readAllStandardError());
}

WithoutDacOverride::WithoutDacOverride()
{
    header.version = _LINUX_CAPABILITY_VERSION_3;
    header.pid = 0;
    if (syscall(SYS_capget, &header, saved) != 0)
        return;
    __user_cap_data_struct reduced[2] = {saved[0], saved[1]};
    // Only the effective bit goes; the permitted one stays, which lets the destructor raise it
    // again.
    reduced[0].effective &= ~(1u << CAP_DAC_OVERRIDE);
    changed = syscall(SYS_capset, &header, reduced) == 0;
}

WithoutDacOverride::~WithoutDacOverride()
{
    if (changed)
        syscall(SYS_capset, &header, saved);
}

} // namespace InterviewTest
