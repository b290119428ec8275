#pragma once

#include "arches/alignerdataquestion.h"

// The main window's answer to the scene's aligner-data questions: warning boxes without a
// parent window, as the scene asks them.
class MainWindowAlignerQuestion : public Mivo::Arches::AlignerDataQuestion
{
public:
    bool AskAttachmentChange(const QString& title, const QString& text, const QString& checkLabel,
                             bool& dontShowAgain) override;
    bool AskSetupChange(const QString& title, const QString& text) override;
};
