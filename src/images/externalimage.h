#pragma once

#include <QPointer>

#include <memory>
#include <string>
#include <vector>

class QImage;
class QObject;

namespace Mivo {
namespace Images {

class ExternalImageObserver;

// A picture kept as an image file beside the study, with an information file (the same
// name with ".xml") that names its model and holds a description. Every change rewrites
// the file in place as JPEG with quality 100 and can be undone: rotations and mirrors by
// replaying their inverse, other changes from backups kept in the temporary folder.
class ExternalImage
{
public:
    // What Apply does; an undo command holds the operation that takes its change back,
    // which is also the code the change is recorded under.
    enum Operation
    {
        RotatePlus90 = 0,
        RotateMinus90 = 1,
        MirrorTopBottom = 2,
        MirrorLeftRight = 3
    };

    // Copies the four strings; nothing is decoded.
    explicit ExternalImage(const std::wstring& path, const std::wstring& name = std::wstring(),
                           const std::wstring& description = std::wstring(),
                           const std::wstring& model = std::wstring());
    ~ExternalImage();

    const std::wstring& GetPath() const { return path; }
    const std::wstring& GetName() const { return name; }
    const std::wstring& GetDescription() const { return description; }
    const std::wstring& GetModel() const { return model; }
    void AddObserver(ExternalImageObserver* observer);
    void ClearObservers() { observers.clear(); }

    // The decoded picture and a thumbnail 150 pixels high, cached; null when the file
    // cannot be decoded (a later call tries again).
    QImage* GetImage();
    QImage* GetSmallImageVersion();

    // Transform the picture, save it as JPEG with quality 100 (through a temporary file
    // renamed over it) and tell the observers. With record, an undo command holding the
    // inverse operation goes to the history. False when the file cannot be read or
    // written: the file is then unchanged and nothing is recorded.
    bool RotateRight(bool record);
    bool RotateLeft(bool record);
    bool MirrorVertically(bool record);
    bool MirrorHorizontally(bool record);
    bool Apply(int operation, bool record);

    // Changes of the content, always recorded: the former picture file and information
    // file are kept as backups that undo puts back. False, with nothing changed or
    // recorded, when the picture cannot be read, the backup cannot be made or the new
    // content cannot be written.
    bool RotateAndMirror(int angle, bool horizontal, bool vertical);
    bool ReplaceImage(const QImage& image);
    bool Adjust(int brightness, int contrast, int gamma);

    // Takes the picture file and its information file away: to undoable backups when
    // the picture has an observer, for good otherwise. True when the picture file is gone.
    bool Remove();
    // New name and description: the file becomes name.jpg in its folder (content
    // unchanged) and the information file is written anew. False, changing nothing, when
    // the name is not a plain file name, another file holds the new name or the file
    // cannot be moved; also false when the new information file cannot be written.
    bool SetInfo(const std::wstring& newName, const std::wstring& newDescription);
    // Writes the information file name.xml beside the picture; false when it cannot be
    // written (the former file then stays as it was).
    bool SaveInfo() const;
    // Deletes the target, then copies the picture file there.
    bool CopyTo(const std::wstring& target) const;

    // The picture's own floating viewer: the window is owned from now on (hidden and
    // deleted with the picture); the viewer is not.
    void SetFloatingWindow(QObject* window, QObject* viewer);
    QObject* GetFloatingWindow() const { return floatingWindow.data(); }
    QObject* GetFloatingViewer() const { return floatingViewer.data(); }

    // The operation that takes operation back (rotations turn round, mirrors undo
    // themselves).
    static int InverseOperation(int operation);
    // Moves a file; an existing file at the target is replaced. False on failure.
    static bool RenameFile(const std::wstring& from, const std::wstring& to);
    // The information file of a picture file: its path with the extension ".xml".
    static std::wstring InfoPath(const std::wstring& picturePath);
    // Reads "Model" and "Description" from the root element of an information file;
    // each stays empty when missing, and both when the file cannot be read or parsed.
    static void ReadInfo(const std::wstring& infoPath, std::wstring& model, std::wstring& description);
    // A fresh name in the temporary folder for a backup of file: the date and time, the
    // infix and the file's name (with a counter when that name is taken).
    static std::wstring BackupPath(const std::wstring& file, const std::wstring& infix);

    ExternalImage(const ExternalImage&) = delete;
    ExternalImage& operator=(const ExternalImage&) = delete;

private:
    bool SaveImage(const QImage& picture) const;
    bool StoreContent(const QImage& picture);
    void NotifyObservers();
    ExternalImageObserver* FirstObserver() const { return observers.empty() ? nullptr : observers.front(); }

    std::wstring name;
    std::wstring description;
    std::wstring path;
    std::wstring model;
    std::unique_ptr<QImage> image;
    std::unique_ptr<QImage> smallImage;
    std::vector<ExternalImageObserver*> observers;
    QPointer<QObject> floatingWindow;
    QPointer<QObject> floatingViewer;
};

} // namespace Images
} // namespace Mivo
