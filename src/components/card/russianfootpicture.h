#pragma once

#include <QWidget>

class QTextEdit;

namespace Mivo {
namespace Studies {
class RusianCardData;
}

namespace Components {

// Twenty free texts of the card, one multi-line field each; Save writes them into the
// card in field order.
class RussianFootPicture : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kTextCount = 20;

    // The fields start with the card's texts (empty without a card).
    RussianFootPicture(Studies::RusianCardData* card, QWidget* parent = nullptr);

    // Every text of the card is overwritten with its field's plain text.
    void Save();

    QTextEdit* TextField(int index) const;

private:
    Studies::RusianCardData* card;
    QTextEdit* fields[kTextCount] = {};
};

} // namespace Components
} // namespace Mivo
