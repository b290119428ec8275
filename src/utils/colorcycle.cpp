/*
 * Hands out the rows of a fixed colour table in order, with one counter shared by all callers
 * remembering the next row. The table holds untranslated names, which are looked up on each call,
 * so a name follows the translators installed at that moment. The counter has no lock.
 */
#include "utils/colorcycle.h"

#include <QCoreApplication>

namespace Mivo {
namespace Utils {

namespace {

struct CycleColor
{
    const char* name;
    uint8_t red, green, blue;
};

// The macro only marks each name for the translation tools and leaves the plain literal. Its
// context must stay the same as the one GetNextColor passes to translate, or the lookup finds
// nothing and returns the English name.
const CycleColor kCycle[] = {
    {QT_TRANSLATE_NOOP("QLabel", "Blue"), 0x40, 0x40, 0xFF},
    {QT_TRANSLATE_NOOP("QLabel", "Coral"), 0xFF, 0x7F, 0x50},
    {QT_TRANSLATE_NOOP("QLabel", "Cyan"), 0x00, 0xFF, 0xFF},
    {QT_TRANSLATE_NOOP("QLabel", "Grey"), 0x80, 0x80, 0x80},
    {QT_TRANSLATE_NOOP("QLabel", "Green"), 0x00, 0x80, 0x00},
    {QT_TRANSLATE_NOOP("QLabel", "Lime"), 0x00, 0xFF, 0x00},
    {QT_TRANSLATE_NOOP("QLabel", "Magenta"), 0xFF, 0x00, 0xFF},
    {QT_TRANSLATE_NOOP("QLabel", "Maroon"), 0x80, 0x00, 0x00},
    {QT_TRANSLATE_NOOP("QLabel", "Navy"), 0x00, 0x00, 0x80},
    {QT_TRANSLATE_NOOP("QLabel", "Olive"), 0x80, 0x80, 0x00},
    {QT_TRANSLATE_NOOP("QLabel", "Orange"), 0xFF, 0xA5, 0x00},
    {QT_TRANSLATE_NOOP("QLabel", "Orchid"), 0xDA, 0x70, 0xD6},
    {QT_TRANSLATE_NOOP("QLabel", "Pink"), 0xFF, 0xC0, 0xCB},
    {QT_TRANSLATE_NOOP("QLabel", "Plum"), 0xDD, 0xA0, 0xDD},
    {QT_TRANSLATE_NOOP("QLabel", "Purple"), 0x80, 0x00, 0x80},
    {QT_TRANSLATE_NOOP("QLabel", "Red"), 0xFF, 0x00, 0x00},
    {QT_TRANSLATE_NOOP("QLabel", "Silver"), 0xC0, 0xC0, 0xC0},
    {QT_TRANSLATE_NOOP("QLabel", "Tomato"), 0xFF, 0x63, 0x47},
    {QT_TRANSLATE_NOOP("QLabel", "Turquoise"), 0x40, 0xE0, 0xD0},
    {QT_TRANSLATE_NOOP("QLabel", "Violet"), 0xEE, 0x82, 0xEE},
    {QT_TRANSLATE_NOOP("QLabel", "Yellow"), 0xFF, 0xFF, 0x00},
};

const int kCycleLength = sizeof(kCycle) / sizeof(kCycle[0]);

// Starts at 0 when the program starts and is never reset.
int counter = 0;

} // namespace

uint32_t GetNextColor(std::wstring& name)
{
    // The counter is always a valid row here, because it is wrapped before it is stored.
    const CycleColor& color = kCycle[counter];
    name = QCoreApplication::translate("QLabel", color.name).toStdWString();
    counter = counter + 1 >= kCycleLength ? 0 : counter + 1;
    // Red takes the lowest byte: Coral (FF, 7F, 50) gives 0x00507FFF.
    return uint32_t(color.red) | (uint32_t(color.green) << 8) | (uint32_t(color.blue) << 16);
}

} // namespace Utils
} // namespace Mivo
