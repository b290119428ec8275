#pragma once

#include "history/removalquestion.h"

class QWidget;

// The main window's answer to the model's removal questions: a message box over the window
// with Yes and No and no default button.
class MainWindowRemovalQuestion : public Mivo::History::RemovalQuestion
{
public:
    explicit MainWindowRemovalQuestion(QWidget* parent);
    bool AskRemoval(const QString& title, const QString& text) override;

private:
    QWidget* parent;
};
