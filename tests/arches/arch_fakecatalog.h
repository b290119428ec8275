/*
 * Stands in for a wire catalogue by filling a table with plain functions. These take no context
 * argument, so the forms, the library count and the call log live in function-local statics shared
 * by the whole test program. FakeWireCatalog fills those statics and then installs the table, so
 * one instance at a time is meant to be alive, and it has to exist before the arches that read
 * from it. FakeWidth is independent of the table and only answers measurement queries.
 */
#pragma once
// A wire catalogue of our own for the arch tests: one library (id 7) with straight forms
// along x, installed for the lifetime of a FakeWireCatalog and replaced by the empty table
// afterwards. Tooth widths come from FakeWidth measurements put into the scene.
#include "arches/wirecatalog.h"
#include "math/point.h"
#include "measurements/measurement.h"

#include <string>
#include <vector>

namespace ArchTest {

struct FakeForm
{
    int id;
    const char* name; // may be null
    std::vector<Mivo::Math::Point> points;
};

constexpr int kLibrary = 7;

// Returned by reference so that a test can change it; each FakeWireCatalog sets it back to 1. With
// 2, index 1 yields library id -1, for which both size functions return 0.
inline int& LibraryCount()
{
    static int count = 1;
    return count;
}
inline std::vector<FakeForm>& UpperForms()
{
    static std::vector<FakeForm> forms;
    return forms;
}
inline std::vector<FakeForm>& LowerForms()
{
    static std::vector<FakeForm> forms;
    return forms;
}
// Every call the arches made, in order, as "name(arguments)".
inline std::vector<std::string>& Calls()
{
    static std::vector<std::string> calls;
    return calls;
}

// Wire ids the library accepts.
inline std::vector<int>& AcceptedWires()
{
    // Starts empty, so FakeAcceptWire answers 0 for each wire until a test adds its id. The
    // FakeWireCatalog constructor does not touch this list.
    static std::vector<int> wires;
    return wires;
}

// Gives the first form with that id, or null for another library or an unknown id. The pointer
// goes into the vector, so it holds only until the list is changed.
inline const FakeForm* Find(const std::vector<FakeForm>& forms, int library, int wire)
{
    if (library != kLibrary)
        return nullptr;
    for (const FakeForm& form : forms)
        if (form.id == wire)
            return &form;
    return nullptr;
}

extern "C" {
inline int FakeAcceptWire(int wire)
{
    for (int accepted : AcceptedWires())
        if (accepted == wire)
            return 1;
    return 0;
}
inline int FakeNumberOfLibraries()
{
    return LibraryCount();
}
inline int FakeLibraryID(int index)
{
    // Logged before the index is looked at, so a request outside the range shows up too.
    Calls().push_back("GetWireLibraryID(" + std::to_string(index) + ")");
    return index == 0 ? kLibrary : -1;
}
inline int FakeUpperSize(int library)
{
    return library == kLibrary ? static_cast<int>(UpperForms().size()) : 0;
}
inline int FakeUpperID(int library, int index)
{
    Calls().push_back("GetMaxillaWireID(" + std::to_string(library) + "," + std::to_string(index) + ")");
    // at() throws std::out_of_range for a bad index; a negative one becomes a huge size_t and
    // throws as well.
    return UpperForms().at(static_cast<size_t>(index)).id;
}
inline const char* FakeUpperName(int library, int wire)
{
    const FakeForm* form = Find(UpperForms(), library, wire);
    // Null means either an unknown wire or a form without a name.
    return form ? form->name : nullptr;
}
inline int FakeUpperPointsSize(int library, int wire)
{
    const FakeForm* form = Find(UpperForms(), library, wire);
    return form ? static_cast<int>(form->points.size()) : 0;
}
inline void FakeUpperPoints(int library, int wire, int index, float* x, float* y, float* z)
{
    // The wire must exist here. The size function returns 0 for an unknown one, so a loop bounded
    // by it makes no call.
    const FakeForm* form = Find(UpperForms(), library, wire);
    const Mivo::Math::Point& p = form->points.at(static_cast<size_t>(index));
    *x = p.x;
    *y = p.y;
    *z = p.z;
}
inline int FakeLowerSize(int library)
{
    return library == kLibrary ? static_cast<int>(LowerForms().size()) : 0;
}
inline int FakeLowerID(int library, int index)
{
    Calls().push_back("GetMandibleWireID(" + std::to_string(library) + "," + std::to_string(index) + ")");
    return LowerForms().at(static_cast<size_t>(index)).id;
}
inline const char* FakeLowerName(int library, int wire)
{
    const FakeForm* form = Find(LowerForms(), library, wire);
    return form ? form->name : nullptr;
}
inline int FakeLowerPointsSize(int library, int wire)
{
    const FakeForm* form = Find(LowerForms(), library, wire);
    return form ? static_cast<int>(form->points.size()) : 0;
}
inline void FakeLowerPoints(int library, int wire, int index, float* x, float* y, float* z)
{
    const FakeForm* form = Find(LowerForms(), library, wire);
    const Mivo::Math::Point& p = form->points.at(static_cast<size_t>(index));
    *x = p.x;
    *y = p.y;
    *z = p.z;
}
}

// Points along x from -20 to 20 in steps of 10: four segments, 40 long, middle at x = 0.
inline std::vector<Mivo::Math::Point> StraightForm()
{
    return {{-20, 0, 0}, {-10, 0, 0}, {0, 0, 0}, {10, 0, 0}, {20, 0, 0}};
}

// Installs the catalogue with the given forms (the default: a straight form 101, an empty
// form 102 without a name, and a form 103 with a Latin-1 name; lower: 201 straight).
class FakeWireCatalog
{
public:
    FakeWireCatalog()
        : FakeWireCatalog({{101, "Straight", StraightForm()},
                           {102, nullptr, {}},
                           {103, "Br\xe9sil", {{0, 0, 0}, {30, 0, 0}}}},
                          {{201, "Lower straight", StraightForm()}})
    {
    }
    FakeWireCatalog(std::vector<FakeForm> upper, std::vector<FakeForm> lower)
    {
        // The statics are filled before the table is installed, so nothing read through it comes
        // from an earlier catalogue.
        UpperForms() = std::move(upper);
        LowerForms() = std::move(lower);
        LibraryCount() = 1;
        Calls().clear();
        Mivo::Arches::WireCatalogFunctions table;
        table.GetNumberOfWiresLibrary = &FakeNumberOfLibraries;
        table.GetWireLibraryID = &FakeLibraryID;
        table.GetMaxillaWiresSize = &FakeUpperSize;
        table.GetMaxillaWireID = &FakeUpperID;
        table.GetMaxillaWireName = &FakeUpperName;
        table.GetMaxillaWirePointsSize = &FakeUpperPointsSize;
        table.GetMaxillaWirePoints = &FakeUpperPoints;
        table.GetMandibleWiresSize = &FakeLowerSize;
        table.GetMandibleWireID = &FakeLowerID;
        table.GetMandibleWireName = &FakeLowerName;
        table.GetMandibleWirePointsSize = &FakeLowerPointsSize;
        table.GetMandibleWirePoints = &FakeLowerPoints;
        table.GetAcceptWireByWireLibrary = &FakeAcceptWire;
        Mivo::Arches::SetWireCatalog(table);
    }
    // Only the table is reset; the forms and the log stay until the next constructor. The ArchWire
    // fixture declares its catalogue before the scene, so it is destroyed after it.
    ~FakeWireCatalog() { Mivo::Arches::SetWireCatalog(Mivo::Arches::WireCatalogFunctions()); }

    // A copy's destructor would remove the table while the first instance still needs it.
    FakeWireCatalog(const FakeWireCatalog&) = delete;
    FakeWireCatalog& operator=(const FakeWireCatalog&) = delete;
};

// A tooth's width measurement with a fixed value.
class FakeWidth : public Mivo::Measurements::Measurement
{
public:
    explicit FakeWidth(float width, bool defined = true, bool missing = false)
        : Measurement(nullptr), width(width), defined(defined)
    {
        unavailable = missing;
    }
    // The width is not derived from the points: GetValue returns the given number even if their
    // distance differs.
    FakeWidth(float width, const Mivo::Math::Point& first, const Mivo::Math::Point& second) : FakeWidth(width)
    {
        points[0] = first;
        points[1] = second;
        pointsSet = true;
    }
    float GetValue() const override { return width; }
    // A missing tooth counts as complete even when defined is false, and GetValue still returns
    // its width.
    bool IsComplete() const override { return defined || unavailable; }
    bool GetPoint(int index, Mivo::Math::Point& point) const override
    {
        // On failure the caller's point is left unchanged.
        if (!pointsSet || index < 0 || index > 1)
            return false;
        point = points[index];
        return true;
    }

    float width;
    bool defined;
    bool pointsSet = false;
    Mivo::Math::Point points[2];
};

} // namespace ArchTest
