// Our attachment catalogue library: three libraries of our own design, one of each type
// (classic, recessed, other), each with three sizes, behind the plain C exports that the
// program loads at start.
//
// A library is named by its id; an attachment by its index in its library, which is also
// its size code (A_GetSizes answers 0 .. n - 1). Calls with an id or index the catalogue
// does not hold answer 0 or null and write nothing. Names are UTF-8.
//
// Library coordinates, millimetres, as in the brackets catalogue: the base lies on the
// plane x = 0 facing the tooth at +x and the attachment stands out towards -x; y runs
// mesio-distally, z occluso-gingivally. The catalogue is built once, on first use, and only
// read afterwards, so the exports may be called from several threads at once.
#include "../common/extrudedsolid.h"

#include "brackets/attachmentcatalog.h"

#include <array>
#include <string>
#include <type_traits>
#include <vector>

#define VELUNDA_CATALOGUE_EXPORT extern "C" __attribute__((visibility("default")))

namespace VelundaCatalogue {
namespace {

enum Type
{
    Classic = 0,
    Recessed = 1,
    Other = 2,
};

struct Attachment
{
    SolidMesh body;
    std::vector<std::array<float, 3>> contacts;
};

struct Library
{
    int id = 0;
    int type = Classic;
    const char* image = nullptr;
    std::vector<std::string> nameTexts;
    std::vector<const char*> names; // into nameTexts
    std::vector<int> sizes;
    std::vector<Attachment> attachments;
};

// 32 x 32 pictures of each kind, PNG in Base64.
const char* const kClassicImage = "iVBORw0KGgoAAAANSUhEUgAAACAAAAAgCAIAAAD8GO2jAAAAMUlEQVR42mP4T2PAMGrBqAWjFg"
                                  "yIBTZ5J8hGoxaMWjBqwagF1LJgtLgetWDUgiFnAQB/"
                                  "e4JH2lHQsQAAAABJRU5ErkJggg==";
const char* const kRecessedImage = "iVBORw0KGgoAAAANSUhEUgAAACAAAAAgCAIAAAD8GO2jAAAAOElEQVR42mP4T2PAMGrBqAWjF"
                                   "gyIBTZ5J7AiOaM8OMKlZtSCUQtGLRi1gFoWjBbXoxaMWjDk"
                                   "LAAA4rhgh/KD+FYAAAAASUVORK5CYII=";
const char* const kOtherImage = "iVBORw0KGgoAAAANSUhEUgAAACAAAAAgCAIAAAD8GO2jAAAAUElEQVR42mP4T2PAMGrBqAWjFhBn"
                                "gU3eCayIUgtwmUuSTQyUm47fDgbKjcZvDd0toMR0rHaM"
                                "WkCyBUM/FdEjo9GpqKBHYTda4YxaMGoBlQAAEGB8G8ti0v0AAAAASUVORK5CYII=";

// Five points on the base: the corners moved inwards and the middle.
std::vector<std::array<float, 3>> BaseContacts(float width, float height)
{
    const float y = width * 0.5f - 0.25f;
    const float z = height * 0.5f - 0.25f;
    return {{0.0f, -y, -z}, {0.0f, y, -z}, {0.0f, y, z}, {0.0f, -y, z}, {0.0f, 0.0f, 0.0f}};
}

// Rectangular block with bevelled outer edges.
Attachment MakeClassic(float width, float height, float depth)
{
    const float h = height * 0.5f, c = 0.2f;
    Attachment a;
    a.body = ExtrudeProfile(
        {{0.0f, -h}, {depth - c, -h}, {depth, -h + c}, {depth, h - c}, {depth - c, h}, {0.0f, h}},
        -width * 0.5f, width * 0.5f);
    a.contacts = BaseContacts(width, height);
    return a;
}

// Block with a groove across its outer face, where an elastic or aligner edge engages.
Attachment MakeRecessed(float width, float height, float depth)
{
    const float h = height * 0.5f, g = 0.3f, dg = depth * 0.5f;
    Attachment a;
    a.body = ExtrudeProfile(
        {{0.0f, -h}, {depth, -h}, {depth, -g}, {dg, -g}, {dg, g}, {depth, g}, {depth, h}, {0.0f, h}},
        -width * 0.5f, width * 0.5f);
    a.contacts = BaseContacts(width, height);
    return a;
}

// Bevelled wedge: thick at the gingival side, running out towards the occlusal edge.
Attachment MakeOther(float width, float height, float depth)
{
    const float h = height * 0.5f;
    Attachment a;
    a.body = ExtrudeProfile({{0.0f, -h}, {0.3f, -h}, {depth, h - 0.4f}, {depth, h}, {0.0f, h}}, -width * 0.5f,
                            width * 0.5f);
    a.contacts = BaseContacts(width, height);
    a.contacts.pop_back(); // four suffice on the narrow wedge
    return a;
}

Library MakeLibrary(int id, int type, const char* image, const std::vector<std::string>& names)
{
    Library library;
    library.id = id;
    library.type = type;
    library.image = image;
    library.nameTexts = names;
    for (size_t k = 0; k < names.size(); ++k) {
        const float scale = 1.0f + 0.5f * static_cast<float>(k);
        library.sizes.push_back(static_cast<int>(k));
        if (type == Classic)
            library.attachments.push_back(MakeClassic(2.0f * scale, 2.0f + 0.5f * k, 0.8f + 0.2f * k));
        else if (type == Recessed)
            library.attachments.push_back(MakeRecessed(2.0f * scale, 2.5f + 0.5f * k, 1.0f + 0.2f * k));
        else
            library.attachments.push_back(MakeOther(2.0f + 0.5f * k, 3.0f * scale, 1.0f + 0.25f * k));
    }
    return library;
}

std::vector<Library> BuildCatalogue()
{
    std::vector<Library> libraries;
    libraries.push_back(
        MakeLibrary(1, Classic, kClassicImage, {"Rectangular 2 mm", "Rectangular 3 mm", "Rectangular 4 mm"}));
    libraries.push_back(MakeLibrary(2, Recessed, kRecessedImage, {"Grooved S", "Grooved M", "Grooved L"}));
    // One name outside ASCII: the multiplication sign.
    libraries.push_back(MakeLibrary(3, Other, kOtherImage,
                                    {"Bevelled 2\xc3\x97"
                                     "3 mm",
                                     "Bevelled 2.5\xc3\x97"
                                     "4.5 mm",
                                     "Bevelled 3\xc3\x97"
                                     "6 mm"}));
    for (Library& library : libraries)
        for (const std::string& name : library.nameTexts)
            library.names.push_back(name.c_str());
    return libraries;
}

const std::vector<Library>& Catalogue()
{
    static const std::vector<Library> catalogue = BuildCatalogue();
    return catalogue;
}

const Library* FindLibrary(int id)
{
    for (const Library& library : Catalogue())
        if (library.id == id)
            return &library;
    return nullptr;
}

const Attachment* Find(int library, int attachment)
{
    const Library* lib = FindLibrary(library);
    if (!lib || attachment < 0 || attachment >= static_cast<int>(lib->attachments.size()))
        return nullptr;
    return &lib->attachments[attachment];
}

void Put(const std::vector<std::array<float, 3>>& points, int index, float* x, float* y, float* z)
{
    if (index < 0 || index >= static_cast<int>(points.size()))
        return;
    if (x)
        *x = points[index][0];
    if (y)
        *y = points[index][1];
    if (z)
        *z = points[index][2];
}

} // namespace
} // namespace VelundaCatalogue

using namespace VelundaCatalogue;

VELUNDA_CATALOGUE_EXPORT int A_GetNumberOfLibrary()
{
    return static_cast<int>(Catalogue().size());
}

VELUNDA_CATALOGUE_EXPORT int A_GetLibraryID(int index)
{
    const std::vector<Library>& all = Catalogue();
    return index >= 0 && index < static_cast<int>(all.size()) ? all[index].id : 0;
}

VELUNDA_CATALOGUE_EXPORT int A_GetType(int library)
{
    const Library* lib = FindLibrary(library);
    return lib ? lib->type : 0;
}

VELUNDA_CATALOGUE_EXPORT const char* A_GetImage(int library)
{
    const Library* lib = FindLibrary(library);
    return lib ? lib->image : nullptr;
}

VELUNDA_CATALOGUE_EXPORT int A_GetNumberOfAttachments(int library)
{
    const Library* lib = FindLibrary(library);
    return lib ? static_cast<int>(lib->attachments.size()) : 0;
}

VELUNDA_CATALOGUE_EXPORT const int* A_GetSizes(int library)
{
    const Library* lib = FindLibrary(library);
    return lib ? lib->sizes.data() : nullptr;
}

VELUNDA_CATALOGUE_EXPORT const char* const* A_GetNames(int library)
{
    const Library* lib = FindLibrary(library);
    return lib ? lib->names.data() : nullptr;
}

VELUNDA_CATALOGUE_EXPORT int A_GetNOBP(int library, int attachment)
{
    const Attachment* a = Find(library, attachment);
    return a ? static_cast<int>(a->body.points.size()) : 0;
}

VELUNDA_CATALOGUE_EXPORT int A_GetNOBF(int library, int attachment)
{
    const Attachment* a = Find(library, attachment);
    return a ? static_cast<int>(a->body.faces.size()) : 0;
}

VELUNDA_CATALOGUE_EXPORT void A_GetBP(int library, int attachment, int index, float* x, float* y, float* z)
{
    const Attachment* a = Find(library, attachment);
    if (a)
        Put(a->body.points, index, x, y, z);
}

VELUNDA_CATALOGUE_EXPORT void A_GetBF(int library, int attachment, int index, int* a, int* b, int* c)
{
    const Attachment* found = Find(library, attachment);
    if (!found || index < 0 || index >= static_cast<int>(found->body.faces.size()))
        return;
    const std::array<int, 3>& face = found->body.faces[index];
    if (a)
        *a = face[0];
    if (b)
        *b = face[1];
    if (c)
        *c = face[2];
}

VELUNDA_CATALOGUE_EXPORT int A_GetNOCP(int library, int attachment)
{
    const Attachment* a = Find(library, attachment);
    return a ? static_cast<int>(a->contacts.size()) : 0;
}

#ifndef VELUNDA_CATALOGUE_WITHOUT_CP
VELUNDA_CATALOGUE_EXPORT void A_GetCP(int library, int attachment, int index, float* x, float* y, float* z)
{
    const Attachment* a = Find(library, attachment);
    if (a)
        Put(a->contacts, index, x, y, z);
}
#endif

// The exports must keep the signatures of the program's entry-point table.
#define VELUNDA_SAME_SIGNATURE(name)                                                                         \
    static_assert(                                                                                           \
        std::is_same<decltype(&::name), decltype(Mivo::Brackets::AttachmentCatalogFunctions::name)>::value,  \
        #name " does not match the entry-point table")
VELUNDA_SAME_SIGNATURE(A_GetNumberOfLibrary);
VELUNDA_SAME_SIGNATURE(A_GetLibraryID);
VELUNDA_SAME_SIGNATURE(A_GetType);
VELUNDA_SAME_SIGNATURE(A_GetImage);
VELUNDA_SAME_SIGNATURE(A_GetNumberOfAttachments);
VELUNDA_SAME_SIGNATURE(A_GetSizes);
VELUNDA_SAME_SIGNATURE(A_GetNames);
VELUNDA_SAME_SIGNATURE(A_GetNOBP);
VELUNDA_SAME_SIGNATURE(A_GetNOBF);
VELUNDA_SAME_SIGNATURE(A_GetBP);
VELUNDA_SAME_SIGNATURE(A_GetBF);
VELUNDA_SAME_SIGNATURE(A_GetNOCP);
#ifndef VELUNDA_CATALOGUE_WITHOUT_CP
VELUNDA_SAME_SIGNATURE(A_GetCP);
#endif
