// The client account's displayed name, composed from the dialog's fields.
#include "components/lab/clientaccountdialog.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QLineEdit>

#include <gtest/gtest.h>

using Mivo::Components::ClientAccountDialog;

// One dialog serves all the cases, so a case sets all four texts and the jaw box anew and nothing
// is left over from the one before. The date is set once, ahead of the loop.
TEST(ClientAccountName, ComposedFromTheFieldsTable)
{
    struct Case
    {
        const char* first;
        const char* second;
        const char* third;
        const char* fourth;
        bool lowerJaw;
        // After "ID:" come up to three characters of the fourth text, then up to three of the
        // third, in capitals: " clinic " and "doctor" give DOCCLI, "ab" and "x" give XAB. Texts
        // such as "%1" must come out as typed, not be taken for placeholders.
        const char* expected;
    };
    // The date of every case is 2024-02-03 04:05:06.
    const Case cases[] = {
        {"", "", "", "", false, "-, ID:-20240203-040506-UJ"},
        {"  Anna  Maria ", "van der Berg", "", "", false, "AnnaMaria-van der Berg, ID:-20240203-040506-UJ"},
        {"Jo", "Li", " clinic ", "doctor", true, "Jo-Li, ID:DOCCLI-20240203-040506-LJ"},
        {"Jo", "Li", "ab", "x", false, "Jo-Li, ID:XAB-20240203-040506-UJ"},
        {"%2", "%1", "%3", "%4", false, "%2-%1, ID:%4%3-20240203-040506-UJ"},
        {"\tTab\tbed", "", "", "", false, "Tabbed-, ID:-20240203-040506-UJ"},
    };
    ClientAccountDialog dialog;
    auto field = [&](const char* name) { return dialog.findChild<QLineEdit*>(QLatin1String(name)); };
    auto* jaw = dialog.findChild<QCheckBox*>(QStringLiteral("lowerJawCheckBox"));
    auto* when = dialog.findChild<QDateTimeEdit*>(QStringLiteral("dateTimeEdit"));
    // findChild gives null when no child has the name, so these pointers are checked before they
    // are used.
    ASSERT_TRUE(jaw && when && field("firstNameLineEdit") && field("displayedNameLineEdit"));
    when->setDateTime(QDateTime(QDate(2024, 2, 3), QTime(4, 5, 6)));
    for (const Case& c : cases) {
        field("firstNameLineEdit")->setText(QString::fromUtf8(c.first));
        field("secondNameLineEdit")->setText(QString::fromUtf8(c.second));
        field("thirdLineEdit")->setText(QString::fromUtf8(c.third));
        field("fourthLineEdit")->setText(QString::fromUtf8(c.fourth));
        jaw->setChecked(c.lowerJaw);
        EXPECT_EQ(dialog.ComposeDisplayedName(), QString::fromUtf8(c.expected)) << c.first;
        // The displayed-name field follows every change.
        EXPECT_EQ(field("displayedNameLineEdit")->text(), QString::fromUtf8(c.expected)) << c.first;
    }
}
