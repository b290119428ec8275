// The four pictures placed around the models: loaded into their tile textures when the
// picture they show changes, and drawn with their axes.
#include "geometry/geometryplacedpictures.h"

#include "geometry/geometry.h"
#include "geometry/picturelistcreator.h"
#include "geometry/scenedrawing.h"
#include "images/internalimage.h"

#include <QImage>

#include <GL/gl.h>

namespace Mivo {
namespace Geometry {

void DrawPlacedPictures(Geometry& scene, SceneOwner* picturesStudy)
{
    if (!scene.placedPicturesShown || !picturesStudy)
        return;
    const int32_t* indices = scene.GetParameters().pictureIndices;
    if (indices[0] < 0 && indices[1] < 0 && indices[2] < 0 && indices[3] < 0)
        return;
    const std::vector<Images::InternalImage*> pictures =
        Images::PictureListCreator::GetInternalImageList(picturesStudy, false, QString(), false);
    glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_TEXTURE_BIT);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    for (int i = 0; i < 4; ++i) {
        OpenGL::BigImageWithMatrix& placed = scene.placedPictures[i];
        const int index = indices[i];
        QImage* image = nullptr;
        if (index >= 0 && static_cast<size_t>(index) < pictures.size() && pictures[index])
            image = pictures[index]->GetImage();
        if (!image || image->isNull()) {
            placed.axes.visible = false;
            continue;
        }
        // A picture that changed since the last load gets its tiles again.
        const int64_t key = image->cacheKey();
        if (scene.placedPictureKeys[i] != key) {
            if (!placed.Load(image))
                continue;
            scene.placedPictureKeys[i] = key;
        }
        placed.axes.visible = true;
        scene.Drawing().RecordDraw("PlacedPicture", &placed, {double(i), double(index)});
        placed.Draw(0.0f, 0.0f, 0.0f, 0.0f, true);
    }
    glPopAttrib();
}

} // namespace Geometry
} // namespace Mivo
