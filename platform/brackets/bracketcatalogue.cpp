// Our brackets catalogue library: a few bracket systems of our own design with their
// torque variants, catalogue numbers, bonding heights, base contact points and generated
// bodies, behind the plain C exports that the program loads at start.
//
// Arguments: a library id (1, 2, 3 for the listed systems; 0 means "no brackets" to the
// program and is never a library), a bracket number (the tooth index 0-31 of the library
// bracket: FDI 11-18, 21-28, 31-38, 41-48) and a tork index (the torque variant). Any call
// with a triple the catalogue does not hold answers 0, false or a null text and writes
// nothing. Library 38 is the flat pad the program bonds attachments with: it serves every
// bracket number but is not listed, so no chooser offers it. The catalogue is built once, on first use,
// and only read afterwards, so the exports may be called from several threads at once.
#include "bracketbody.h"

#include "brackets/bracketcatalog.h"

#include <GL/gl.h>

#include <algorithm>
#include <array>
#include <cstdarg>
#include <cstdio>
#include <string>
#include <type_traits>
#include <vector>

#define VELUNDA_CATALOGUE_EXPORT extern "C" __attribute__((visibility("default")))

namespace VelundaCatalogue {
namespace {

constexpr int kBracketNumbers = 32;
constexpr int kPositions = 7; // central incisor .. second molar; third molars are not made

struct Variant
{
    std::string name;
    float torque = 0.0f; // degrees
    std::string catalogNr;
    std::string info;
};

struct Item
{
    bool available = false;
    float distanceToEdge = 0.0f; // millimetres from the incisal edge or cusp tip
    std::vector<Variant> variants;
    BodyMesh body;
    std::vector<std::array<float, 3>> contacts;
};

struct Library
{
    int id = 0;
    std::string name;
    std::string version;
    bool lingual = false;
    std::array<Item, kBracketNumbers> items;
};

// What one bracket system offers per tooth position (0 central incisor .. 6 second
// molar), upper jaw first.
struct System
{
    int id;
    const char* name;
    const char* version;
    const char* prefix; // of the catalogue numbers
    const char* kind;   // for the additional information
    bool lingual;
    int positions; // positions made per quadrant, from the central incisor
    float torque[2][kPositions];
    float distance[2][kPositions];
    float scale; // of the body size
    float depth; // body height over the tooth surface
};

const System kSystems[] = {
    {1,
     "Velunda Twin",
     "3.2",
     "VT22",
     "twin, slot .022 x .028",
     false,
     7,
     {{12.0f, 8.0f, -2.0f, -7.0f, -7.0f, -14.0f, -14.0f},
      {-1.0f, -1.0f, -11.0f, -17.0f, -22.0f, -30.0f, -30.0f}},
     {{4.5f, 4.0f, 5.0f, 4.5f, 4.5f, 4.0f, 3.5f}, {4.0f, 4.0f, 4.5f, 4.5f, 4.5f, 3.5f, 3.5f}},
     1.0f,
     2.0f},
    {2,
     "Velunda Mini Twin",
     "1.4",
     "VM22",
     "low-profile mini twin, slot .022 x .028",
     false,
     7,
     {{17.0f, 10.0f, -7.0f, -7.0f, -7.0f, -14.0f, -14.0f},
      {-6.0f, -6.0f, -6.0f, -12.0f, -17.0f, -20.0f, -10.0f}},
     {{4.0f, 3.5f, 4.5f, 4.0f, 4.0f, 3.5f, 3.0f}, {3.5f, 3.5f, 4.0f, 4.0f, 4.0f, 3.0f, 3.0f}},
     0.85f,
     1.7f},
    {3,
     "Velunda Lingual",
     "2.0",
     "VL18",
     "lingual, slot .018 x .025",
     true,
     5,
     {{13.0f, 8.0f, 4.0f, -7.0f, -7.0f, 0.0f, 0.0f}, {-4.0f, -4.0f, -6.0f, -12.0f, -17.0f, 0.0f, 0.0f}},
     {{4.0f, 3.5f, 4.0f, 3.5f, 3.5f, 0.0f, 0.0f}, {3.5f, 3.5f, 4.0f, 3.5f, 3.5f, 0.0f, 0.0f}},
     0.9f,
     1.4f},
};

const char* const kQuadrants[4] = {"upper right", "upper left", "lower left", "lower right"};
const char* const kTeeth[kPositions] = {"central incisor", "lateral incisor", "canine",      "first premolar",
                                        "second premolar", "first molar",     "second molar"};

// Base pad of each tooth position (upper, lower): mesio-distal width and height.
const float kWidth[2][kPositions] = {{3.6f, 3.0f, 3.4f, 3.0f, 3.0f, 4.2f, 4.0f},
                                     {2.6f, 2.6f, 3.2f, 3.0f, 3.0f, 4.0f, 3.8f}};
const float kHeight[2][kPositions] = {{3.0f, 3.0f, 3.4f, 3.2f, 3.2f, 3.6f, 3.6f},
                                      {2.8f, 2.8f, 3.2f, 3.2f, 3.2f, 3.6f, 3.6f}};

// Torque variants as changes of the standard torque: incisors and canines come in
// three, premolars and molars in two.
struct VariantKind
{
    const char* name;
    char code;
    float change;
};
const VariantKind kIncisorVariants[] = {{"Standard", 'S', 0.0f}, {"High", 'H', 5.0f}, {"Low", 'L', -5.0f}};
const VariantKind kCanineVariants[] = {{"Standard", 'S', 0.0f}, {"High", 'H', 7.0f}, {"Low", 'L', -7.0f}};
const VariantKind kPosteriorVariants[] = {{"Standard", 'S', 0.0f}, {"Low", 'L', 5.0f}};

std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Format(const char* format, ...)
{
    char text[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof(text), format, args);
    va_end(args);
    return text;
}

Item MakeItem(const System& system, int number)
{
    Item item;
    const int quadrant = number / 8;
    const int position = number % 8;
    const int jaw = quadrant < 2 ? 0 : 1;
    if (position >= system.positions)
        return item;
    item.available = true;
    item.distanceToEdge = system.distance[jaw][position];

    const int fdi = (quadrant + 1) * 10 + position + 1;
    const VariantKind* kinds = kPosteriorVariants;
    size_t count = sizeof(kPosteriorVariants) / sizeof(kPosteriorVariants[0]);
    if (position <= 1) {
        kinds = kIncisorVariants;
        count = sizeof(kIncisorVariants) / sizeof(kIncisorVariants[0]);
    } else if (position == 2) {
        kinds = kCanineVariants;
        count = sizeof(kCanineVariants) / sizeof(kCanineVariants[0]);
    }
    const char* hook = position == 2 || position == 4 ? "ball hook" : "no hook";
    if (position >= 5)
        hook = "convertible tube";
    for (size_t k = 0; k < count; ++k) {
        Variant v;
        v.torque = system.torque[jaw][position] + kinds[k].change;
        v.name = Format("%s %+.0f", kinds[k].name, v.torque);
        v.catalogNr = Format("%s-%d%c", system.prefix, fdi, kinds[k].code);
        v.info = Format("%s %s, %s, torque %+.0f, %s", kQuadrants[quadrant], kTeeth[position], system.kind,
                        v.torque, hook);
        item.variants.push_back(v);
    }

    BodySize size;
    size.width = kWidth[jaw][position] * system.scale;
    size.height = kHeight[jaw][position] * system.scale;
    size.depth = system.depth;
    item.body = MakeBracketBody(size);
    item.contacts = MakeContactPoints(size);
    return item;
}

constexpr int kAttachmentLibrary = 38;

// The attachment pad: one variant without torque on every tooth, a thin pad body.
Library MakeAttachmentLibrary()
{
    Library library;
    library.id = kAttachmentLibrary;
    library.name = "Velunda Attachment Pad";
    library.version = "1.0";
    for (int number = 0; number < kBracketNumbers; ++number) {
        Item& item = library.items[number];
        const int quadrant = number / 8;
        const int position = number % 8;
        const int jaw = quadrant < 2 ? 0 : 1;
        item.available = true;
        item.distanceToEdge = position <= 2 ? 4.5f : 3.5f;
        Variant v;
        v.name = "Pad 0";
        v.catalogNr = Format("VA-%d", (quadrant + 1) * 10 + position + 1);
        v.info = Format("%s attachment pad", kQuadrants[quadrant]);
        item.variants.push_back(v);
        BodySize size;
        size.width = position < kPositions ? std::min(kWidth[jaw][position], 3.0f) : 3.0f;
        size.height = 2.6f;
        size.depth = 0.4f;
        item.body = MakePadBody(size);
        item.contacts = MakeContactPoints(size);
    }
    return library;
}

std::vector<Library> BuildCatalogue()
{
    std::vector<Library> libraries;
    for (const System& system : kSystems) {
        Library library;
        library.id = system.id;
        library.name = system.name;
        library.version = system.version;
        library.lingual = system.lingual;
        for (int number = 0; number < kBracketNumbers; ++number)
            library.items[number] = MakeItem(system, number);
        libraries.push_back(library);
    }
    return libraries;
}

// The listed libraries, in the order of their ids.
const std::vector<Library>& Catalogue()
{
    static const std::vector<Library> catalogue = BuildCatalogue();
    return catalogue;
}

const Library& AttachmentLibrary()
{
    static const Library library = MakeAttachmentLibrary();
    return library;
}

const Library* FindLibrary(int id)
{
    if (id == kAttachmentLibrary)
        return &AttachmentLibrary();
    for (const Library& library : Catalogue())
        if (library.id == id)
            return &library;
    return nullptr;
}

const Item* FindItem(int library, int bracketNr)
{
    const Library* lib = FindLibrary(library);
    if (!lib || bracketNr < 0 || bracketNr >= kBracketNumbers)
        return nullptr;
    const Item& item = lib->items[bracketNr];
    return item.available ? &item : nullptr;
}

// The bracket of a library, number and torque variant, or null.
const Item* Find(int library, int bracketNr, int tork)
{
    const Item* item = FindItem(library, bracketNr);
    if (!item || tork < 0 || tork >= static_cast<int>(item->variants.size()))
        return nullptr;
    return item;
}

const Variant* FindVariant(int library, int bracketNr, int tork)
{
    const Item* item = Find(library, bracketNr, tork);
    return item ? &item->variants[tork] : nullptr;
}

void Put(const std::array<float, 3>& p, float* x, float* y, float* z)
{
    if (x)
        *x = p[0];
    if (y)
        *y = p[1];
    if (z)
        *z = p[2];
}

} // namespace
} // namespace VelundaCatalogue

using namespace VelundaCatalogue;

VELUNDA_CATALOGUE_EXPORT int GetNumberOfLibrary()
{
    return static_cast<int>(Catalogue().size());
}

VELUNDA_CATALOGUE_EXPORT int GetLibraryID(int index)
{
    const std::vector<Library>& all = Catalogue();
    return index >= 0 && index < static_cast<int>(all.size()) ? all[index].id : 0;
}

VELUNDA_CATALOGUE_EXPORT const char* GetLibraryName(int library)
{
    const Library* lib = FindLibrary(library);
    return lib ? lib->name.c_str() : nullptr;
}

VELUNDA_CATALOGUE_EXPORT const char* GetLibraryVersion(int library)
{
    const Library* lib = FindLibrary(library);
    return lib ? lib->version.c_str() : nullptr;
}

VELUNDA_CATALOGUE_EXPORT int GetNOBP(int library, int bracketNr, int tork)
{
    const Item* item = Find(library, bracketNr, tork);
    return item ? static_cast<int>(item->body.points.size()) : 0;
}

VELUNDA_CATALOGUE_EXPORT int GetNOBF(int library, int bracketNr, int tork)
{
    const Item* item = Find(library, bracketNr, tork);
    return item ? static_cast<int>(item->body.faces.size()) : 0;
}

VELUNDA_CATALOGUE_EXPORT void GetBP(int library, int bracketNr, int tork, int index, float* x, float* y,
                                    float* z)
{
    const Item* item = Find(library, bracketNr, tork);
    if (item && index >= 0 && index < static_cast<int>(item->body.points.size()))
        Put(item->body.points[index], x, y, z);
}

VELUNDA_CATALOGUE_EXPORT void GetBF(int library, int bracketNr, int tork, int index, int* a, int* b, int* c)
{
    const Item* item = Find(library, bracketNr, tork);
    if (!item || index < 0 || index >= static_cast<int>(item->body.faces.size()))
        return;
    const std::array<int, 3>& face = item->body.faces[index];
    if (a)
        *a = face[0];
    if (b)
        *b = face[1];
    if (c)
        *c = face[2];
}

VELUNDA_CATALOGUE_EXPORT int GetNOCP(int library, int bracketNr, int tork)
{
    const Item* item = Find(library, bracketNr, tork);
    return item ? static_cast<int>(item->contacts.size()) : 0;
}

VELUNDA_CATALOGUE_EXPORT void GetCP(int library, int bracketNr, int tork, int index, float* x, float* y,
                                    float* z)
{
    const Item* item = Find(library, bracketNr, tork);
    if (item && index >= 0 && index < static_cast<int>(item->contacts.size()))
        Put(item->contacts[index], x, y, z);
}

VELUNDA_CATALOGUE_EXPORT float GetTorkValue(int library, int bracketNr, int tork)
{
    const Variant* variant = FindVariant(library, bracketNr, tork);
    return variant ? variant->torque : 0.0f;
}

VELUNDA_CATALOGUE_EXPORT int GetNumberOfAvalibleTorks(int library, int bracketNr)
{
    const Item* item = FindItem(library, bracketNr);
    return item ? static_cast<int>(item->variants.size()) : 0;
}

VELUNDA_CATALOGUE_EXPORT const char* GetNameOfTork(int library, int bracketNr, int tork)
{
    const Variant* variant = FindVariant(library, bracketNr, tork);
    return variant ? variant->name.c_str() : nullptr;
}

VELUNDA_CATALOGUE_EXPORT bool IsLingual(int library, int bracketNr, int tork)
{
    const Library* lib = FindLibrary(library);
    return lib && Find(library, bracketNr, tork) && lib->lingual;
}

VELUNDA_CATALOGUE_EXPORT const char* GetCatalogNr(int library, int bracketNr, int tork)
{
    const Variant* variant = FindVariant(library, bracketNr, tork);
    return variant ? variant->catalogNr.c_str() : nullptr;
}

VELUNDA_CATALOGUE_EXPORT const char* GetCatalogNrAdditonalInfo(int library, int bracketNr, int tork)
{
    const Variant* variant = FindVariant(library, bracketNr, tork);
    return variant ? variant->info.c_str() : nullptr;
}

VELUNDA_CATALOGUE_EXPORT float GetDistansToEdge(int library, int bracketNr, int tork)
{
    const Item* item = Find(library, bracketNr, tork);
    return item ? item->distanceToEdge : 0.0f;
}

VELUNDA_CATALOGUE_EXPORT bool IsBracketAvalible(int library, int bracketNr, int tork)
{
    return Find(library, bracketNr, tork) != nullptr;
}

#ifndef VELUNDA_CATALOGUE_WITHOUT_OGLR
// Draws the body in library coordinates with the caller's colour and matrices, with the
// face normals the program computes for its own meshes.
VELUNDA_CATALOGUE_EXPORT void OGLR(int library, int bracketNr, int tork)
{
    const Item* item = Find(library, bracketNr, tork);
    if (!item)
        return;
    const BodyMesh& body = item->body;
    glBegin(GL_TRIANGLES);
    for (size_t i = 0; i < body.faces.size(); ++i) {
        glNormal3f(body.normals[i][0], body.normals[i][1], body.normals[i][2]);
        for (int corner : body.faces[i]) {
            const std::array<float, 3>& p = body.points[corner];
            glVertex3f(p[0], p[1], p[2]);
        }
    }
    glEnd();
}
#endif

// The exports must keep the signatures of the program's entry-point table.
#define VELUNDA_SAME_SIGNATURE(name)                                                                         \
    static_assert(                                                                                           \
        std::is_same<decltype(&::name), decltype(Mivo::Brackets::BracketCatalogFunctions::name)>::value,     \
        #name " does not match the entry-point table")
VELUNDA_SAME_SIGNATURE(GetNumberOfLibrary);
VELUNDA_SAME_SIGNATURE(GetLibraryID);
VELUNDA_SAME_SIGNATURE(GetLibraryName);
VELUNDA_SAME_SIGNATURE(GetLibraryVersion);
VELUNDA_SAME_SIGNATURE(GetNOBP);
VELUNDA_SAME_SIGNATURE(GetNOBF);
VELUNDA_SAME_SIGNATURE(GetBP);
VELUNDA_SAME_SIGNATURE(GetBF);
VELUNDA_SAME_SIGNATURE(GetNOCP);
VELUNDA_SAME_SIGNATURE(GetCP);
VELUNDA_SAME_SIGNATURE(GetTorkValue);
VELUNDA_SAME_SIGNATURE(GetNumberOfAvalibleTorks);
VELUNDA_SAME_SIGNATURE(GetNameOfTork);
VELUNDA_SAME_SIGNATURE(IsLingual);
VELUNDA_SAME_SIGNATURE(GetCatalogNr);
VELUNDA_SAME_SIGNATURE(GetCatalogNrAdditonalInfo);
VELUNDA_SAME_SIGNATURE(GetDistansToEdge);
VELUNDA_SAME_SIGNATURE(IsBracketAvalible);
#ifndef VELUNDA_CATALOGUE_WITHOUT_OGLR
VELUNDA_SAME_SIGNATURE(OGLR);
#endif
