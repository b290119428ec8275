// The save question of the reports: a name typed without a suffix is given the default one,
// a name with any suffix is kept, and a cancelled dialog gives no name.
#include "reports/savefiledialog.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace SaveFileDialogTests {

// Answers the next file dialog as a user would: types the name and accepts, or cancels when
// the name is empty. The dialog is looked for until it is shown.
void AnswerSaveDialog(const QString& typed, QString* caption)
{
    auto attempt = std::make_shared<std::function<void(int)>>();
    *attempt = [typed, caption, attempt](int left) {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            if (left > 0)
                QTimer::singleShot(20, [attempt, left]() { (*attempt)(left - 1); });
            return;
        }
        *caption = dialog->windowTitle();
        if (typed.isEmpty()) {
            dialog->reject();
            return;
        }
        dialog->selectFile(typed);
        if (auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            edit->setText(typed);
        static_cast<QDialog*>(dialog)->accept();
    };
    QTimer::singleShot(0, [attempt]() { (*attempt)(500); });
}

TEST(SaveFileDialog, DefaultSuffixOnlyForANameWithoutOne)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Case
    {
        const char* typed; // empty: cancelled
        const char* saved; // empty: no name
    };
    const Case cases[] = {
        {"report", "report.pdf"},
        {"report.pdf", "report.pdf"},
        {"notes.txt", "notes.txt"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        QString caption;
        AnswerSaveDialog(QString::fromLatin1(c.typed).isEmpty() ? QString()
                                                                : dir.filePath(QString::fromLatin1(c.typed)),
                         &caption);
        const QString chosen = Mivo::Reports::GetSaveFileNameWithSuffix(
            nullptr, QStringLiteral("Save PDF as"), dir.path(), QStringLiteral("PDF files (*.pdf)"),
            QStringLiteral("pdf"));
        EXPECT_EQ(caption, QStringLiteral("Save PDF as"));
        if (c.saved[0] == '\0')
            EXPECT_TRUE(chosen.isEmpty()) << chosen.toStdString();
        else
            EXPECT_EQ(QDir::cleanPath(chosen), QDir::cleanPath(dir.filePath(QString::fromLatin1(c.saved))));
    }
}

} // namespace SaveFileDialogTests
