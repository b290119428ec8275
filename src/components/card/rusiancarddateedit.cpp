#include "components/card/rusiancarddateedit.h"

#include <QCalendarWidget>

namespace Mivo {
namespace Components {

QDate RusianCardDateEdit::NotSetDate()
{
    return QDate(1752, 9, 14);
}

RusianCardDateEdit::RusianCardDateEdit(QWidget* parent) : QDateEdit(parent)
{
    setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    setCalendarPopup(true);
    setMinimumDate(NotSetDate());
    setSpecialValueText(QStringLiteral("not set"));
    setDate(NotSetDate());
    // The popup of a field that is not set opens on today, not on the stand-in date.
    connect(calendarWidget(), &QCalendarWidget::currentPageChanged, this, [this](int year, int) {
        if (year == NotSetDate().year() && IsNotSet())
            calendarWidget()->setCurrentPage(QDate::currentDate().year(), QDate::currentDate().month());
    });
}

void RusianCardDateEdit::SetCardDate(const QDate& value)
{
    setDate(value.isValid() && value > NotSetDate() ? value : NotSetDate());
}

QDate RusianCardDateEdit::CardDate() const
{
    return IsNotSet() ? QDate() : date();
}

bool RusianCardDateEdit::IsNotSet() const
{
    return date() <= NotSetDate();
}

QDateTime RusianCardDateEdit::CombineDateTime(const QDate& value, const QTime& time)
{
    if (!value.isValid())
        return QDateTime();
    return QDateTime(value, time.isValid() ? time : QTime(0, 0));
}

void RusianCardDateEdit::stepBy(int steps)
{
    // Stepping a field that is not set starts from today.
    if (IsNotSet() && steps != 0) {
        setDate(QDate::currentDate());
        return;
    }
    QDateEdit::stepBy(steps);
}

} // namespace Components
} // namespace Mivo
