#pragma once
// A phantom tooth: the program's own mesh of a tooth, loaded into the active scene as that
// tooth. The 3D objects panel and the arch measurements panel both offer it.
#include <QString>

#include <cstdint>

class QWidget;

namespace Mivo {
namespace Studies {
class Study;
}
namespace Components {

class PhantomTooth
{
public:
    static constexpr int32_t kToothCount = 32;
    // Tooth index 0-31 runs through FDI 11-18, 21-28, 31-38, 41-48.
    static int ToothNumber(int32_t index);
    // The FDI number in the upper jaw, 256 more in the lower jaw: the tooth's value.
    static int32_t ToothValue(int32_t index);
    // "Tooth 11" ... "Tooth 48" (untranslated; callers translate in their own context).
    static QString ToothText(int32_t index);

    // Loads the phantom mesh of the tooth value into the study's active scene as one undo
    // step. A tooth that is already there is replaced after the user agrees (its set-up
    // positions are kept). False when nothing was added: no scene, the user declined, or
    // the mesh could not be read (the error is shown, the scene is as before).
    static bool Add(Studies::Study* study, int32_t value, QWidget* parent);
};

} // namespace Components
} // namespace Mivo
