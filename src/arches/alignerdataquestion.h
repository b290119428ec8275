#pragma once

#include <QString>

namespace Mivo {
namespace Arches {

// The questions the scene asks before a change that aligner data rest on is kept. The main
// window installs its message boxes; tests install one that answers for them. Without one
// installed every change is taken back, so no aligner data are lost unasked.
class AlignerDataQuestion
{
public:
    virtual ~AlignerDataQuestion() = default;
    // OK (true) or Cancel; dontShowAgain becomes true once the user ticks the check box
    // labelled checkLabel (unticking it again does not clear it).
    virtual bool AskAttachmentChange(const QString& title, const QString& text, const QString& checkLabel,
                                     bool& dontShowAgain) = 0;
    // Yes (true) or No.
    virtual bool AskSetupChange(const QString& title, const QString& text) = 0;

    // The installed question (not owned); null installs none.
    static void Install(AlignerDataQuestion* question);
    static AlignerDataQuestion* Installed();
};

} // namespace Arches
} // namespace Mivo
