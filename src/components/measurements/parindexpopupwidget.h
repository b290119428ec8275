#pragma once

#include <QFrame>
#include <QStringList>

class QButtonGroup;
class QVBoxLayout;

namespace Mivo {
namespace Components {

// What the PAR index pop-ups share: a framed panel of titled boxes of exclusive choices
// with Apply and Cancel at the bottom. Apply reports the choices and hides; Cancel only
// hides. The texts come translated from the pop-up that shows them.
class PARIndexPopupWidget : public QFrame
{
    Q_OBJECT

signals:
    void applyChanges();

public slots:
    virtual void ApplyButtonClicked();
    void CancelButtonClicked();

protected:
    explicit PARIndexPopupWidget(QWidget* parent);

    // A titled box with one radio button per text, their ids counting up from firstId in
    // group (a new group of the panel when null); returns the group.
    QButtonGroup* AddChoiceBox(const QString& title, const QStringList& texts, QButtonGroup* group = nullptr,
                               int firstId = 0);
    // The Apply and Cancel row, last.
    void AddApplyCancelRow(const QString& applyText, const QString& cancelText);

    QVBoxLayout* layout;
};

} // namespace Components
} // namespace Mivo
