#pragma once

#include <QDate>
#include <QDateEdit>
#include <QDateTime>
#include <QTime>

namespace Mivo {
namespace Components {

// The date field of the card pages. A card date that was never entered stays null: the field
// shows "not set" for it and gives null back until the user enters a date, so opening and
// leaving a page never stores a date by itself. A stored date comes back unchanged.
class RusianCardDateEdit : public QDateEdit
{
    Q_OBJECT

public:
    explicit RusianCardDateEdit(QWidget* parent);

    void SetCardDate(const QDate& date);
    // Null while the field shows "not set".
    QDate CardDate() const;
    bool IsNotSet() const;

    // The date of a date field combined with a time; null when the date is null.
    static QDateTime CombineDateTime(const QDate& date, const QTime& time);

    void stepBy(int steps) override;

private:
    // The lowest date of the field stands for "not set".
    static QDate NotSetDate();
};

} // namespace Components
} // namespace Mivo
