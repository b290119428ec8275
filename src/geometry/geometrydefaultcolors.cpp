// The model colours of the settings.
#include "geometry/geometry.h"

#include "applicationsettings/applicationsettings.h"
#include "geometry/face.h"
#include "geometry/geometryobject.h"
#include "geometry/geometryobjecttypes.h"

namespace Mivo {
namespace Geometry {

namespace {

// Recolours the scene's objects from the settings, by type code and by whether the scene holds
// teeth. A first pass over the objects looks for a tooth, and a second assigns the colours, so the
// outcome doesn't depend on the order of the list. Attachments keep their colour.
constexpr int32_t kGingivaColour = 29;
constexpr int32_t kToothColour = 33;
constexpr int32_t kJawColour = 34;

bool IsJawOrBase(int32_t code)
{
    // Bases count here, but not in the branch for scenes without teeth, where a base keeps the
    // colour it has.
    return GeometryObjectTypes::IsMaxilla(code) || GeometryObjectTypes::IsMandible(code) ||
           GeometryObjectTypes::IsMaxillaBase(code) || GeometryObjectTypes::IsMandibleBase(code);
}

} // namespace

void SceneStudyMembers::SetDefaultColors()
{
    const ApplicationSettings::ApplicationSettings& settings =
        ApplicationSettings::ApplicationSettings::Instance();
    bool teeth = false;
    for (const GeometryObject* object : Self().objects) {
        if (object && GeometryObjectTypes::IsToothOrAttachment(object->GetType()))
            teeth = true;
    }
    for (GeometryObject* object : Self().objects) {
        if (!object || object->IsAttachment())
            continue;
        const int32_t code = object->GetType();
        if (teeth) {
            if (IsJawOrBase(code)) {
                object->GetParameters().color = settings.GetColor(kGingivaColour);
                // Faces picked on the jaw before it was cut no longer stand out; the shading
                // and the region-note marks stay.
                Face* faces = object->GetFaces();
                // Clears one bit and keeps the other flags; the cast is needed because ~ widens
                // its operand to int.
                for (uint32_t f = 0; f < object->GetFaceCount(); ++f)
                    faces[f].flags &= static_cast<uint8_t>(~Face::SelectedFlag);
                object->colorsOutOfDate = true;
            } else if (GeometryObjectTypes::IsToothOrAttachment(code)) {
                object->GetParameters().color = settings.GetColor(kToothColour);
            }
        } else if (GeometryObjectTypes::IsMaxilla(code) || GeometryObjectTypes::IsMandible(code)) {
            object->GetParameters().color = settings.GetColor(kJawColour);
        }
    }
}

} // namespace Geometry
} // namespace Mivo
