#pragma once

#include <memory>

#include "history/historycommand.h"

namespace Mivo {
namespace Images {
class InternalImage;
class InternalImageListOwner;
struct InternalImageRecord;
} // namespace Images
namespace History {
namespace Images {

// Undo record of a picture inside the study. Kind 0 exchanges its information record;
// kind 1 holds the picture outside the scene's picture list (and destroys it with the
// command); kind 2 finds it inside; kind 3 exchanges the picture itself (its encoded
// bytes with the record). The scene is seen as the owner of the picture list.
class HistoryCommandInternalImage : public HistoryCommand
{
public:
    // Kinds 1 and 2: index is where kind 1 puts the picture back (-1 appends).
    HistoryCommandInternalImage(HistorySet* set, int kind, ::Mivo::Images::InternalImageListOwner* geometry,
                                ::Mivo::Images::InternalImage* picture, int index);
    // Kinds 0 and 3: record null copies the picture's record as it is now.
    HistoryCommandInternalImage(HistorySet* set, int kind, ::Mivo::Images::InternalImageListOwner* geometry,
                                ::Mivo::Images::InternalImage* picture,
                                const ::Mivo::Images::InternalImageRecord* record);
    ~HistoryCommandInternalImage() override;

    void BeforeSwap() override;
    void Swap() override;
    void AfterSwap() override;
    void Release() override;

    int GetKind() const { return kind; }
    ::Mivo::Images::InternalImage* GetPicture() const { return picture; }

private:
    ::Mivo::Images::InternalImageListOwner* geometry;
    ::Mivo::Images::InternalImage* picture;
    int kind;
    int index;
    std::unique_ptr<::Mivo::Images::InternalImageRecord> record;
};

} // namespace Images
} // namespace History
} // namespace Mivo
