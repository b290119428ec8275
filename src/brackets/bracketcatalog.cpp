/*
 * Forwards catalogue calls through one shared table of function pointers. SetBracketCatalog fills
 * the table, and each wrapper looks up its entry at call time, so a newly installed catalogue
 * takes effect from the next call. A wrapper whose entry is null returns a neutral value or does
 * nothing, which lets callers run before a catalogue is installed. Nothing here locks the table or
 * checks the arguments passed on.
 */
#include "brackets/bracketcatalog.h"

namespace Mivo {
namespace Brackets {

namespace {
BracketCatalogFunctions& BracketTable()
{
    // Being local to the function, the table is built on first use, so it is ready even for calls
    // made while other static objects are being initialised.
    static BracketCatalogFunctions table;
    return table;
}
} // namespace

// The whole table is replaced, so an entry left null in the new one switches that call off even if
// it was set before.
void SetBracketCatalog(const BracketCatalogFunctions& functions) { BracketTable() = functions; }
// The reference is to the live table and shows later installs too; copy it to keep the old entries
// for restoring.
const BracketCatalogFunctions& GetBracketCatalog() { return BracketTable(); }

int GetNumberOfLibrary()
{
    return BracketTable().GetNumberOfLibrary ? BracketTable().GetNumberOfLibrary() : 0;
}
// A result of 0 can also mean that no entry is installed, so it does not prove that a library has
// that ID.
int GetLibraryID(int index) { return BracketTable().GetLibraryID ? BracketTable().GetLibraryID(index) : 0; }
const char* GetLibraryName(int library)
{
    // Check text results for null before building a std::string from them.
    return BracketTable().GetLibraryName ? BracketTable().GetLibraryName(library) : nullptr;
}
const char* GetLibraryVersion(int library)
{
    return BracketTable().GetLibraryVersion ? BracketTable().GetLibraryVersion(library) : nullptr;
}
int GetNOBP(int library, int bracketNr, int tork)
{
    return BracketTable().GetNOBP ? BracketTable().GetNOBP(library, bracketNr, tork) : 0;
}
int GetNOBF(int library, int bracketNr, int tork)
{
    return BracketTable().GetNOBF ? BracketTable().GetNOBF(library, bracketNr, tork) : 0;
}
void GetBP(int library, int bracketNr, int tork, int index, float* x, float* y, float* z)
{
    // Without an entry x, y and z keep whatever they held, so set them beforehand or loop only up
    // to GetNOBP, which is 0 when its own entry is null.
    if (BracketTable().GetBP)
        BracketTable().GetBP(library, bracketNr, tork, index, x, y, z);
}
void GetBF(int library, int bracketNr, int tork, int index, int* a, int* b, int* c)
{
    // As with GetBP, the three outputs stay unwritten when the entry is null.
    if (BracketTable().GetBF)
        BracketTable().GetBF(library, bracketNr, tork, index, a, b, c);
}
int GetNOCP(int library, int bracketNr, int tork)
{
    return BracketTable().GetNOCP ? BracketTable().GetNOCP(library, bracketNr, tork) : 0;
}
void GetCP(int library, int bracketNr, int tork, int index, float* x, float* y, float* z)
{
    if (BracketTable().GetCP)
        BracketTable().GetCP(library, bracketNr, tork, index, x, y, z);
}
float GetTorkValue(int library, int bracketNr, int tork)
{
    return BracketTable().GetTorkValue ? BracketTable().GetTorkValue(library, bracketNr, tork) : 0.0f;
}
int GetNumberOfAvalibleTorks(int library, int bracketNr)
{
    return BracketTable().GetNumberOfAvalibleTorks
               ? BracketTable().GetNumberOfAvalibleTorks(library, bracketNr)
               : 0;
}
const char* GetNameOfTork(int library, int bracketNr, int tork)
{
    return BracketTable().GetNameOfTork ? BracketTable().GetNameOfTork(library, bracketNr, tork) : nullptr;
}
bool IsLingual(int library, int bracketNr, int tork)
{
    return BracketTable().IsLingual ? BracketTable().IsLingual(library, bracketNr, tork) : false;
}
const char* GetCatalogNr(int library, int bracketNr, int tork)
{
    return BracketTable().GetCatalogNr ? BracketTable().GetCatalogNr(library, bracketNr, tork) : nullptr;
}
const char* GetCatalogNrAdditonalInfo(int library, int bracketNr, int tork)
{
    return BracketTable().GetCatalogNrAdditonalInfo
               ? BracketTable().GetCatalogNrAdditonalInfo(library, bracketNr, tork)
               : nullptr;
}
float GetDistansToEdge(int library, int bracketNr, int tork)
{
    return BracketTable().GetDistansToEdge ? BracketTable().GetDistansToEdge(library, bracketNr, tork) : 0.0f;
}
bool IsBracketAvalible(int library, int bracketNr, int tork)
{
    return BracketTable().IsBracketAvalible ? BracketTable().IsBracketAvalible(library, bracketNr, tork)
                                            : false;
}
void OGLR(int library, int bracketNr, int tork)
{
    if (BracketTable().OGLR)
        BracketTable().OGLR(library, bracketNr, tork);
}

} // namespace Brackets
} // namespace Mivo
