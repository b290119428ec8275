#pragma once

#include <string>
#include <vector>

namespace Mivo {
namespace Images {

class ExternalImageObserver;

// A picture kept as a file beside the study. Its operations change the file itself and
// can be undone: the undo command holds the inverse operation.
class ExternalImage
{
public:
    enum Operation
    {
        RotatePlus90 = 0,
        RotateMinus90 = 1,
        MirrorTopBottom = 2,
        MirrorLeftRight = 3
    };

    explicit ExternalImage(const std::wstring& path);
    virtual ~ExternalImage();

    const std::wstring& GetPath() const { return path; }
    void AddObserver(ExternalImageObserver* observer);
    void ClearObservers() { observers.clear(); }

    // Loads the file, transforms it, saves it as JPEG with quality 100 (through a temporary
    // file renamed over it) and tells the observers. With record, an undo command holding
    // the inverse operation goes to the history first. False when the file cannot be read
    // or written (the file is then unchanged and nothing is recorded).
    bool Rotate90(bool record);
    bool RotateMinus90Degrees(bool record);
    bool MirrorVertically(bool record);
    bool MirrorHorizontally(bool record);
    bool Apply(int operation, bool record);

    // The operation that takes operation back (rotations turn round, mirrors undo
    // themselves).
    static int InverseOperation(int operation);
    // Moves a file; an existing file at the target is replaced. False on failure.
    static bool RenameFile(const std::wstring& from, const std::wstring& to);

    ExternalImage(const ExternalImage&) = delete;
    ExternalImage& operator=(const ExternalImage&) = delete;

private:
    void NotifyObservers();

    std::wstring path;
    std::vector<ExternalImageObserver*> observers;
};

} // namespace Images
} // namespace Mivo
