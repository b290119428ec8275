#pragma once
// How the questionnaire file reports a failure to the user. The records live below the
// widgets, so the program installs an implementation that shows a critical message box
// (without a parent window); tests install one that records the texts.
#include <QString>

namespace Mivo {
namespace Interview {

class InterviewMessages
{
public:
    virtual ~InterviewMessages() = default;
    // title and text are already translated.
    virtual void Critical(const QString& title, const QString& text) = 0;
};

} // namespace Interview
} // namespace Mivo
