#pragma once

namespace Mivo {
namespace Geometry {
class GeometryObject;
}
namespace Brackets {

// What the user chose for an attachment: its type (0 classic, 1 recessed, 2 other), the
// catalogue shape (library id) and size (attachment number), the side, free movement,
// and when editing whether it is to be deleted.
struct AttachmentChoice
{
    int type = 0;
    int shape = 0;
    int size = 0;
    bool lingual = false;
    bool freeMovement = false;
    bool remove = false;
};

// The attachment dialog as the scene sees it: the main window installs the real dialog,
// tests a scripted one. Without one installed no attachment is added or edited.
class AttachmentChooser
{
public:
    virtual ~AttachmentChooser() = default;
    // Shows the choices for the tooth, filled from choice when editing; true when accepted,
    // with choice holding what the user chose.
    virtual bool Choose(Geometry::GeometryObject* tooth, bool editing, AttachmentChoice& choice) = 0;

    // The installed chooser (not owned); null installs none.
    static void Install(AttachmentChooser* chooser);
    static AttachmentChooser* Installed();
};

} // namespace Brackets
} // namespace Mivo
