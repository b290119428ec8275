#include "brackets/bracketcatalog.h"

namespace Mivo {
namespace Brackets {

namespace {
BracketCatalogFunctions& Table()
{
    static BracketCatalogFunctions table;
    return table;
}
} // namespace

void SetBracketCatalog(const BracketCatalogFunctions& functions) { Table() = functions; }
const BracketCatalogFunctions& GetBracketCatalog() { return Table(); }

int GetNumberOfLibrary() { return Table().GetNumberOfLibrary ? Table().GetNumberOfLibrary() : 0; }
int GetLibraryID(int index) { return Table().GetLibraryID ? Table().GetLibraryID(index) : 0; }
const char* GetLibraryName(int library)
{
    return Table().GetLibraryName ? Table().GetLibraryName(library) : nullptr;
}
const char* GetLibraryVersion(int library)
{
    return Table().GetLibraryVersion ? Table().GetLibraryVersion(library) : nullptr;
}
int GetNOBP(int library, int bracketNr, int tork)
{
    return Table().GetNOBP ? Table().GetNOBP(library, bracketNr, tork) : 0;
}
int GetNOBF(int library, int bracketNr, int tork)
{
    return Table().GetNOBF ? Table().GetNOBF(library, bracketNr, tork) : 0;
}
void GetBP(int library, int bracketNr, int tork, int index, float* x, float* y, float* z)
{
    if (Table().GetBP)
        Table().GetBP(library, bracketNr, tork, index, x, y, z);
}
void GetBF(int library, int bracketNr, int tork, int index, int* a, int* b, int* c)
{
    if (Table().GetBF)
        Table().GetBF(library, bracketNr, tork, index, a, b, c);
}
int GetNOCP(int library, int bracketNr, int tork)
{
    return Table().GetNOCP ? Table().GetNOCP(library, bracketNr, tork) : 0;
}
void GetCP(int library, int bracketNr, int tork, int index, float* x, float* y, float* z)
{
    if (Table().GetCP)
        Table().GetCP(library, bracketNr, tork, index, x, y, z);
}
float GetTorkValue(int library, int bracketNr, int tork)
{
    return Table().GetTorkValue ? Table().GetTorkValue(library, bracketNr, tork) : 0.0f;
}
int GetNumberOfAvalibleTorks(int library, int bracketNr)
{
    return Table().GetNumberOfAvalibleTorks ? Table().GetNumberOfAvalibleTorks(library, bracketNr)
                                            : 0;
}
const char* GetNameOfTork(int library, int bracketNr, int tork)
{
    return Table().GetNameOfTork ? Table().GetNameOfTork(library, bracketNr, tork) : nullptr;
}
bool IsLingual(int library, int bracketNr, int tork)
{
    return Table().IsLingual ? Table().IsLingual(library, bracketNr, tork) : false;
}
const char* GetCatalogNr(int library, int bracketNr, int tork)
{
    return Table().GetCatalogNr ? Table().GetCatalogNr(library, bracketNr, tork) : nullptr;
}
const char* GetCatalogNrAdditonalInfo(int library, int bracketNr, int tork)
{
    return Table().GetCatalogNrAdditonalInfo
               ? Table().GetCatalogNrAdditonalInfo(library, bracketNr, tork)
               : nullptr;
}
float GetDistansToEdge(int library, int bracketNr, int tork)
{
    return Table().GetDistansToEdge ? Table().GetDistansToEdge(library, bracketNr, tork) : 0.0f;
}
bool IsBracketAvalible(int library, int bracketNr, int tork)
{
    return Table().IsBracketAvalible ? Table().IsBracketAvalible(library, bracketNr, tork) : false;
}
void OGLR(int library, int bracketNr, int tork)
{
    if (Table().OGLR)
        Table().OGLR(library, bracketNr, tork);
}

} // namespace Brackets
} // namespace Mivo
