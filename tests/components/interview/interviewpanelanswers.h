#pragma once
// Answers the modal windows of the questionnaire and guardian dialogs in place of the user:
// each window opened through ModalRunner takes the next step in order; the titles and
// texts of every window are noted.
#include "components/dialogs/modalrunner.h"

#include <QDialog>
#include <QMessageBox>
#include <QStringList>

#include <gtest/gtest.h>

#include <deque>
#include <functional>

namespace InterviewPanelTest {

class Answers
{
public:
    using Step = std::function<int(QDialog&)>;

    Answers()
    {
        Mivo::Components::ModalRunner::SetRunner([this](QDialog& dialog) {
            titles << dialog.windowTitle();
            if (auto* box = qobject_cast<QMessageBox*>(&dialog))
                texts << (box->text().isEmpty() ? box->informativeText() : box->text());
            else
                texts << QString();
            if (steps.empty()) {
                ADD_FAILURE() << "unexpected window " << dialog.windowTitle().toStdString();
                return static_cast<int>(QDialog::Rejected);
            }
            Step step = steps.front();
            steps.pop_front();
            return step(dialog);
        });
    }
    ~Answers() { Mivo::Components::ModalRunner::SetRunner(nullptr); }

    void Then(Step step) { steps.push_back(std::move(step)); }
    void ThenButton(int button)
    {
        Then([button](QDialog&) { return button; });
    }
    bool AllUsed() const { return steps.empty(); }

    QStringList titles;
    QStringList texts;

private:
    std::deque<Step> steps;
};

} // namespace InterviewPanelTest
