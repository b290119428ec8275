#pragma once

#include <string>

#include "history/historycommand.h"

namespace Mivo {
namespace Images {
class ExternalImageObserver;
}
namespace History {
namespace Images {

// Undo record of a picture file beside the study; the one command that changes files.
// Mode 0: the file was moved (deleted pictures are kept under a second name); mode 1: a
// picture operation, undone by its inverse; mode 2: the contents of two files exchanged.
class HistoryCommandExternalImage : public HistoryCommand
{
public:
    // Mode 1: operation is the operation that takes the recorded change back.
    HistoryCommandExternalImage(HistorySet* set, int operation,
                                ::Mivo::Images::ExternalImageObserver* observer, const std::wstring& path);
    // fileState 3: mode 2 (contents of path and otherPath exchanged); 1 or 2: mode 0 (the
    // file is at path and moves to otherPath; 2 marks it as a leftover to delete when the
    // command goes).
    HistoryCommandExternalImage(HistorySet* set, int fileState,
                                ::Mivo::Images::ExternalImageObserver* observer, const std::wstring& path,
                                const std::wstring& otherPath);
    ~HistoryCommandExternalImage() override;

    void BeforeSwap() override {}
    void Swap() override;
    void AfterSwap() override;
    void Release() override;

    int GetMode() const { return mode; }
    int GetOperation() const { return operation; }
    int GetFileState() const { return fileState; }
    const std::wstring& GetPath() const { return path; }
    const std::wstring& GetOtherPath() const { return otherPath; }

private:
    ::Mivo::Images::ExternalImageObserver* observer;
    int mode;
    int operation;
    int fileState;
    std::wstring path;
    std::wstring otherPath;
};

} // namespace Images
} // namespace History
} // namespace Mivo
