#pragma once

#include "history/historycommand.h"
#include "history/historydicomviewwidgettarget.h"

namespace Mivo {
namespace History {
namespace Components {

// Undo record of the DICOM layout's mode; it also holds the picture widget the
// layout showed, which goes back in when the mode is restored.
class HistoryCommandDICOMViewWidget : public HistoryCommand
{
public:
    // pair null: copy the layout's current pair.
    HistoryCommandDICOMViewWidget(HistorySet* set, int kind, HistoryDICOMViewWidgetTarget* layout,
                                  const DICOMViewLayoutPair* pair, QWidget* pictureWidget);
    ~HistoryCommandDICOMViewWidget() override;

    void BeforeSwap() override;
    void Swap() override;
    void AfterSwap() override;
    void Release() override;

    int GetKind() const { return kind; }
    const DICOMViewLayoutPair& GetPair() const { return pair; }
    QWidget* GetPictureWidget() const { return pictureWidget; }

private:
    int kind;
    HistoryDICOMViewWidgetTarget* layout;
    DICOMViewLayoutPair pair;
    QWidget* pictureWidget;
};

} // namespace Components
} // namespace History
} // namespace Mivo
