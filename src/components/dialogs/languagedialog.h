#pragma once

#include <QDialog>

class QListWidget;
class QPushButton;

namespace Mivo {
namespace Components {

// Lets the user pick the interface language. The choice is stored in the settings
// at once; the caller applies it (at start-up, or after a switch while running).
class LanguageDialog : public QDialog
{
    Q_OBJECT

public:
    explicit LanguageDialog(QWidget* parent = nullptr);

    // Number of languages in the list; their codes are 1 .. LanguageCount.
    static constexpr int LanguageCount = 14;
    // The list texts, in list order (never translated: every language is listed
    // under its English name).
    static QStringList LanguageNames();
    // List row for a stored language code: code - 1 for 2..14, else row 0.
    static int RowForCode(int code);
    // Stored code for a list row: row + 1 for rows 1..13, else 1 (English).
    static int CodeForRow(int row);

public slots:
    void ApplyPushButtonClickedSlot();
    void CancelPushButtonClickedSlot();

private:
    QListWidget* list;
    QPushButton* applyButton;
    QPushButton* cancelButton;
};

} // namespace Components
} // namespace Mivo
