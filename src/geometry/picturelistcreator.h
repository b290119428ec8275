#pragma once

#include <QString>

#include <vector>

namespace Mivo {
namespace Geometry {
class SceneOwner;
}

namespace Images {

class InternalImage;

// Lists the internal pictures of a study in the order the rest of the program numbers
// them (a position in this list is a picture index) and stamps each listed picture with
// the model set it came from and its position there.
class PictureListCreator
{
public:
    // currentOnly: only the active model set's pictures, whose names contain filter with
    // case significant. Otherwise every model set's pictures, whose names contain filter
    // ignoring case; with addMain also the pictures of the model set being loaded, stamped
    // with the model-set count as their index.
    static std::vector<InternalImage*> GetInternalImageList(const Geometry::SceneOwner* study,
                                                            bool currentOnly, const QString& filter,
                                                            bool addMain);
};

} // namespace Images
} // namespace Mivo
