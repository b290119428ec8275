/*
 * Holds the one table of wire catalogue functions and forwards each query to its entry.
 * SetWireCatalog replaces the table as a whole, and the wrappers look it up at each call, so a new
 * table takes effect at once.
 */
#include "arches/wirecatalog.h"

namespace Mivo {
namespace Arches {

namespace {
// A static inside the function is built on first use, so the table can be reached even while other
// files' statics are being initialised.
WireCatalogFunctions& Table()
{
    static WireCatalogFunctions table;
    return table;
}
} // namespace

void SetWireCatalog(const WireCatalogFunctions& functions) { Table() = functions; }
// The reference is to the live table, so a later SetWireCatalog shows through it.
const WireCatalogFunctions& GetWireCatalog() { return Table(); }

int GetNumberOfWiresLibrary()
{
    // Each wrapper tests only its own entry. A count of 0 lets a caller's loop over the libraries
    // end without a pass.
    return Table().GetNumberOfWiresLibrary ? Table().GetNumberOfWiresLibrary() : 0;
}
int GetWireLibraryID(int index)
{
    return Table().GetWireLibraryID ? Table().GetWireLibraryID(index) : 0;
}
int GetMaxillaWiresSize(int library)
{
    return Table().GetMaxillaWiresSize ? Table().GetMaxillaWiresSize(library) : 0;
}
int GetMaxillaWireID(int library, int index)
{
    return Table().GetMaxillaWireID ? Table().GetMaxillaWireID(library, index) : 0;
}
const char* GetMaxillaWireName(int library, int wire)
{
    // Without the entry the result is null, not an empty text, so test it before building a string
    // from it.
    return Table().GetMaxillaWireName ? Table().GetMaxillaWireName(library, wire) : nullptr;
}
int GetMaxillaWirePointsSize(int library, int wire)
{
    return Table().GetMaxillaWirePointsSize ? Table().GetMaxillaWirePointsSize(library, wire) : 0;
}
void GetMaxillaWirePoints(int library, int wire, int index, float* x, float* y, float* z)
{
    // Without the entry x, y and z are left untouched, so callers should set them beforehand.
    if (Table().GetMaxillaWirePoints)
        Table().GetMaxillaWirePoints(library, wire, index, x, y, z);
}
int GetMandibleWiresSize(int library)
{
    return Table().GetMandibleWiresSize ? Table().GetMandibleWiresSize(library) : 0;
}
int GetMandibleWireID(int library, int index)
{
    return Table().GetMandibleWireID ? Table().GetMandibleWireID(library, index) : 0;
}
const char* GetMandibleWireName(int library, int wire)
{
    return Table().GetMandibleWireName ? Table().GetMandibleWireName(library, wire) : nullptr;
}
int GetMandibleWirePointsSize(int library, int wire)
{
    return Table().GetMandibleWirePointsSize ? Table().GetMandibleWirePointsSize(library, wire)
                                             : 0;
}
void GetMandibleWirePoints(int library, int wire, int index, float* x, float* y, float* z)
{
    if (Table().GetMandibleWirePoints)
        Table().GetMandibleWirePoints(library, wire, index, x, y, z);
}
int GetAcceptWireByWireLibrary(int wire)
{
    return Table().GetAcceptWireByWireLibrary ? Table().GetAcceptWireByWireLibrary(wire) : 0;
}

} // namespace Arches
} // namespace Mivo
