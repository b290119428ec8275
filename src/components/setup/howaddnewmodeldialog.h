#pragma once

#include <QDialog>

#include <cstdint>

class QPushButton;

namespace Mivo {
namespace Components {

// Asks how a further model file joins the open study: alone (result 9998) or merged with
// another model (9999); closing the window gives 0.
class HowAddNewModelDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int OnlyModelResult = 9998;
    static constexpr int MergeResult = 9999;

    explicit HowAddNewModelDialog(QWidget* parent);

    QPushButton* GetOnlySTLButton() const { return onlySTLButton; }
    QPushButton* GetMergeButton() const { return mergeButton; }

public slots:
    void OnlySTL();
    void MergeModels();

private:
    QPushButton* onlySTLButton;
    QPushButton* mergeButton;
    int32_t value;
};

} // namespace Components
} // namespace Mivo
