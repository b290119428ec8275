#pragma once

class QString;

namespace Mivo {
namespace Brackets {

// Entry points of the brackets catalogue library. The library is a separate module
// loaded at start; until then (or when it is missing) every entry is null and the
// wrappers below give 0, false or a null text, so the bracket features stay off.
struct BracketCatalogFunctions
{
    int (*GetNumberOfLibrary)() = nullptr;
    int (*GetLibraryID)(int index) = nullptr;
    const char* (*GetLibraryName)(int library) = nullptr;
    const char* (*GetLibraryVersion)(int library) = nullptr;
    int (*GetNOBP)(int library, int bracketNr, int tork) = nullptr;
    int (*GetNOBF)(int library, int bracketNr, int tork) = nullptr;
    void (*GetBP)(int library, int bracketNr, int tork, int index, float* x, float* y,
                  float* z) = nullptr;
    void (*GetBF)(int library, int bracketNr, int tork, int index, int* a, int* b,
                  int* c) = nullptr;
    int (*GetNOCP)(int library, int bracketNr, int tork) = nullptr;
    void (*GetCP)(int library, int bracketNr, int tork, int index, float* x, float* y,
                  float* z) = nullptr;
    float (*GetTorkValue)(int library, int bracketNr, int tork) = nullptr;
    int (*GetNumberOfAvalibleTorks)(int library, int bracketNr) = nullptr;
    const char* (*GetNameOfTork)(int library, int bracketNr, int tork) = nullptr;
    bool (*IsLingual)(int library, int bracketNr, int tork) = nullptr;
    const char* (*GetCatalogNr)(int library, int bracketNr, int tork) = nullptr;
    const char* (*GetCatalogNrAdditonalInfo)(int library, int bracketNr, int tork) = nullptr;
    float (*GetDistansToEdge)(int library, int bracketNr, int tork) = nullptr;
    bool (*IsBracketAvalible)(int library, int bracketNr, int tork) = nullptr;
    void (*OGLR)(int library, int bracketNr, int tork) = nullptr;
};

// Installs the entry points (tests install their own catalogue this way).
void SetBracketCatalog(const BracketCatalogFunctions& functions);
const BracketCatalogFunctions& GetBracketCatalog();
// Loads the library from the folder and installs its entry points; false (and nothing
// installed) when the module or one of its exports is missing.
bool LoadBracketCatalog(const QString& folder);

// The calls of the bracket code, named after the exports.
int GetNumberOfLibrary();
int GetLibraryID(int index);
const char* GetLibraryName(int library);
const char* GetLibraryVersion(int library);
int GetNOBP(int library, int bracketNr, int tork);
int GetNOBF(int library, int bracketNr, int tork);
void GetBP(int library, int bracketNr, int tork, int index, float* x, float* y, float* z);
void GetBF(int library, int bracketNr, int tork, int index, int* a, int* b, int* c);
int GetNOCP(int library, int bracketNr, int tork);
void GetCP(int library, int bracketNr, int tork, int index, float* x, float* y, float* z);
float GetTorkValue(int library, int bracketNr, int tork);
int GetNumberOfAvalibleTorks(int library, int bracketNr);
const char* GetNameOfTork(int library, int bracketNr, int tork);
bool IsLingual(int library, int bracketNr, int tork);
const char* GetCatalogNr(int library, int bracketNr, int tork);
const char* GetCatalogNrAdditonalInfo(int library, int bracketNr, int tork);
float GetDistansToEdge(int library, int bracketNr, int tork);
bool IsBracketAvalible(int library, int bracketNr, int tork);
void OGLR(int library, int bracketNr, int tork);

} // namespace Brackets
} // namespace Mivo
