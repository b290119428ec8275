// Our wire catalogue library: arch forms of our own design for the upper and the lower
// jaw in two libraries, behind the plain C exports that the program loads at start.
//
// A form is a polyline in its own frame, millimetres, in the plane z = 0 with z up (the
// wire's direction is measured about it). It runs from the patient's right end through
// the front to the left end: the first point lies on the side of teeth 11..18 (upper) or
// 41..48 (lower) at +x, the last on the side of 21..28 or 31..38 at -x, the front of
// the arch towards -y. The program mirrors imported models in x, so the patient's right
// lies at +x in its frame. Points are spaced evenly along the form.
//
// Library ids and wire ids are identifiers, not positions; wire ids are unique over
// both libraries and both jaws, so that the permission query needs no library. Wire ids
// are the program's arch-form numbers: each upper form's partner number is the lower form
// of the same shape in the same library (1/33, 2/34, 4/37; 5/38, 6/39, 7/40), so switching
// a form in the settings switches its partner. No id is 0. Calls with an id or position
// the catalogue does not hold answer 0 or a null text and write nothing. The catalogue is built once, on
// first use, and only read afterwards.
#include "arches/wirecatalog.h"

#include <array>
#include <cmath>
#include <string>
#include <type_traits>
#include <vector>

#define VELUNDA_CATALOGUE_EXPORT extern "C" __attribute__((visibility("default")))

namespace VelundaCatalogue {
namespace {

enum class Shape
{
    Ovoid,   // rounded front, nearly parallel ends
    Tapered, // parabolic, narrow canine region
    Square,  // flat front, broad canine region
};

struct FormSpec
{
    int id;
    const char* name;
    Shape shape;
    float width; // between the two ends, along x
    float depth; // from the front to the ends, along y
    int points;
    bool accept; // brackets may be placed on the wire
};

struct LibrarySpec
{
    int id;
    std::vector<FormSpec> maxilla;
    std::vector<FormSpec> mandible;
};

// The front of the upper form sits further forward than the lower one, so that both
// come near the labial faces of the teeth in the arches' starting placement.
constexpr float kMaxillaFront = -8.0f;
constexpr float kMandibleFront = -4.0f;

const LibrarySpec kLibraries[] = {
    {1,
     {{1, "Ovoid", Shape::Ovoid, 56.0f, 44.0f, 41, true},
      {2, "Tapered", Shape::Tapered, 52.0f, 45.0f, 41, true},
      {4, "Square", Shape::Square, 58.0f, 42.0f, 41, true}},
     {{33, "Ovoid", Shape::Ovoid, 50.0f, 38.0f, 41, true},
      {34, "Tapered", Shape::Tapered, 46.0f, 39.0f, 41, true},
      {37, "Square", Shape::Square, 52.0f, 36.0f, 41, true}}},
    {2,
     {{5, "Ovoid large", Shape::Ovoid, 60.0f, 47.0f, 55, true},
      {6, "Ovoid small", Shape::Ovoid, 52.0f, 41.0f, 35, true},
      {7, "Expansion guide", Shape::Square, 62.0f, 44.0f, 31, false}},
     {{38, "Ovoid large", Shape::Ovoid, 54.0f, 41.0f, 55, true},
      {39, "Ovoid small", Shape::Ovoid, 46.0f, 35.0f, 35, true},
      {40, "Expansion guide", Shape::Square, 56.0f, 38.0f, 31, false}}},
};

struct Form
{
    int id = 0;
    std::string name;
    bool accept = false;
    std::vector<std::array<float, 3>> points;
};

struct Library
{
    int id = 0;
    std::vector<Form> maxilla;
    std::vector<Form> mandible;
};

struct Point2
{
    double x;
    double y;
};

// Point of the form at parameter u: 1 at the right end, 0 at the front, -1 at the left
// end; y from the front.
Point2 Evaluate(const FormSpec& spec, double u)
{
    const double halfWidth = spec.width * 0.5;
    if (spec.shape == Shape::Tapered)
        return {halfWidth * u, spec.depth * u * u};
    // Ovoid and square: a (super)ellipse around the front, stopped before its ends turn
    // parallel, so that the ends open slightly like a real arch.
    const double kPi = 3.14159265358979323846;
    const double limit = 80.0 * kPi / 180.0;
    const double exponent = spec.shape == Shape::Ovoid ? 1.0 : 2.0 / 3.5; // 2 / r
    const double theta = u * limit;
    const double s = std::sin(theta);
    const double c = std::cos(theta);
    const double sEnd = std::pow(std::sin(limit), exponent);
    const double cEnd = std::pow(std::cos(limit), exponent);
    const double x = (s < 0 ? -1.0 : 1.0) * std::pow(std::fabs(s), exponent) / sEnd;
    const double y = (1.0 - std::pow(std::fabs(c), exponent)) / (1.0 - cEnd);
    return {halfWidth * x, spec.depth * y};
}

Form MakeForm(const FormSpec& spec, float front)
{
    Form form;
    form.id = spec.id;
    form.name = spec.name;
    form.accept = spec.accept;

    // A fine polyline from the right end to the left end, then points at even arc lengths.
    const int fine = 4000;
    std::vector<Point2> curve(fine + 1);
    std::vector<double> length(fine + 1, 0.0);
    for (int i = 0; i <= fine; ++i) {
        curve[i] = Evaluate(spec, 1.0 - 2.0 * i / fine);
        if (i > 0)
            length[i] = length[i - 1] + std::hypot(curve[i].x - curve[i - 1].x, curve[i].y - curve[i - 1].y);
    }
    int segment = 1;
    for (int k = 0; k < spec.points; ++k) {
        const double wanted = length[fine] * k / (spec.points - 1);
        while (segment < fine && length[segment] < wanted)
            ++segment;
        const double span = length[segment] - length[segment - 1];
        const double f = span > 0.0 ? (wanted - length[segment - 1]) / span : 0.0;
        const Point2& a = curve[segment - 1];
        const Point2& b = curve[segment];
        form.points.push_back({static_cast<float>(a.x + (b.x - a.x) * f),
                               static_cast<float>(a.y + (b.y - a.y) * f + front), 0.0f});
    }
    return form;
}

std::vector<Library> BuildCatalogue()
{
    std::vector<Library> libraries;
    for (const LibrarySpec& spec : kLibraries) {
        Library library;
        library.id = spec.id;
        for (const FormSpec& form : spec.maxilla)
            library.maxilla.push_back(MakeForm(form, kMaxillaFront));
        for (const FormSpec& form : spec.mandible)
            library.mandible.push_back(MakeForm(form, kMandibleFront));
        libraries.push_back(library);
    }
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

const std::vector<Form>* Forms(int library, bool upper)
{
    const Library* lib = FindLibrary(library);
    if (!lib)
        return nullptr;
    return upper ? &lib->maxilla : &lib->mandible;
}

const Form* FormAt(int library, bool upper, int index)
{
    const std::vector<Form>* forms = Forms(library, upper);
    if (!forms || index < 0 || index >= static_cast<int>(forms->size()))
        return nullptr;
    return &(*forms)[index];
}

const Form* FindForm(int library, bool upper, int wire)
{
    const std::vector<Form>* forms = Forms(library, upper);
    if (!forms)
        return nullptr;
    for (const Form& form : *forms)
        if (form.id == wire)
            return &form;
    return nullptr;
}

int WiresSize(int library, bool upper)
{
    const std::vector<Form>* forms = Forms(library, upper);
    return forms ? static_cast<int>(forms->size()) : 0;
}

int WireID(int library, bool upper, int index)
{
    const Form* form = FormAt(library, upper, index);
    return form ? form->id : 0;
}

const char* WireName(int library, bool upper, int wire)
{
    const Form* form = FindForm(library, upper, wire);
    return form ? form->name.c_str() : nullptr;
}

int PointsSize(int library, bool upper, int wire)
{
    const Form* form = FindForm(library, upper, wire);
    return form ? static_cast<int>(form->points.size()) : 0;
}

void PointAt(int library, bool upper, int wire, int index, float* x, float* y, float* z)
{
    const Form* form = FindForm(library, upper, wire);
    if (!form || index < 0 || index >= static_cast<int>(form->points.size()))
        return;
    const std::array<float, 3>& p = form->points[index];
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

VELUNDA_CATALOGUE_EXPORT int GetNumberOfWiresLibrary()
{
    return static_cast<int>(Catalogue().size());
}

VELUNDA_CATALOGUE_EXPORT int GetWireLibraryID(int index)
{
    const std::vector<Library>& all = Catalogue();
    return index >= 0 && index < static_cast<int>(all.size()) ? all[index].id : 0;
}

VELUNDA_CATALOGUE_EXPORT int GetMaxillaWiresSize(int library)
{
    return WiresSize(library, true);
}

VELUNDA_CATALOGUE_EXPORT int GetMaxillaWireID(int library, int index)
{
    return WireID(library, true, index);
}

VELUNDA_CATALOGUE_EXPORT const char* GetMaxillaWireName(int library, int wire)
{
    return WireName(library, true, wire);
}

VELUNDA_CATALOGUE_EXPORT int GetMaxillaWirePointsSize(int library, int wire)
{
    return PointsSize(library, true, wire);
}

VELUNDA_CATALOGUE_EXPORT void GetMaxillaWirePoints(int library, int wire, int index, float* x, float* y,
                                                   float* z)
{
    PointAt(library, true, wire, index, x, y, z);
}

VELUNDA_CATALOGUE_EXPORT int GetMandibleWiresSize(int library)
{
    return WiresSize(library, false);
}

VELUNDA_CATALOGUE_EXPORT int GetMandibleWireID(int library, int index)
{
    return WireID(library, false, index);
}

VELUNDA_CATALOGUE_EXPORT const char* GetMandibleWireName(int library, int wire)
{
    return WireName(library, false, wire);
}

VELUNDA_CATALOGUE_EXPORT int GetMandibleWirePointsSize(int library, int wire)
{
    return PointsSize(library, false, wire);
}

VELUNDA_CATALOGUE_EXPORT void GetMandibleWirePoints(int library, int wire, int index, float* x, float* y,
                                                    float* z)
{
    PointAt(library, false, wire, index, x, y, z);
}

#ifndef VELUNDA_CATALOGUE_WITHOUT_ACCEPT
VELUNDA_CATALOGUE_EXPORT int GetAcceptWireByWireLibrary(int wire)
{
    for (const Library& library : Catalogue()) {
        for (const std::vector<Form>* forms : {&library.maxilla, &library.mandible})
            for (const Form& form : *forms)
                if (form.id == wire)
                    return form.accept ? 1 : 0;
    }
    return 0;
}
#endif

// The exports must keep the signatures of the program's entry-point table.
#define VELUNDA_SAME_SIGNATURE(name)                                                                         \
    static_assert(                                                                                           \
        std::is_same<decltype(&::name), decltype(Mivo::Arches::WireCatalogFunctions::name)>::value,          \
        #name " does not match the entry-point table")
VELUNDA_SAME_SIGNATURE(GetNumberOfWiresLibrary);
VELUNDA_SAME_SIGNATURE(GetWireLibraryID);
VELUNDA_SAME_SIGNATURE(GetMaxillaWiresSize);
VELUNDA_SAME_SIGNATURE(GetMaxillaWireID);
VELUNDA_SAME_SIGNATURE(GetMaxillaWireName);
VELUNDA_SAME_SIGNATURE(GetMaxillaWirePointsSize);
VELUNDA_SAME_SIGNATURE(GetMaxillaWirePoints);
VELUNDA_SAME_SIGNATURE(GetMandibleWiresSize);
VELUNDA_SAME_SIGNATURE(GetMandibleWireID);
VELUNDA_SAME_SIGNATURE(GetMandibleWireName);
VELUNDA_SAME_SIGNATURE(GetMandibleWirePointsSize);
VELUNDA_SAME_SIGNATURE(GetMandibleWirePoints);
#ifndef VELUNDA_CATALOGUE_WITHOUT_ACCEPT
VELUNDA_SAME_SIGNATURE(GetAcceptWireByWireLibrary);
#endif
