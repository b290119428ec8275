#pragma once

class QString;

namespace Mivo {
namespace Arches {

// Entry points of the wire catalogue library, loaded at start. Null entries (no
// library) make the wrappers answer 0 or a null text: the arches then have no forms.
struct WireCatalogFunctions
{
    int (*GetNumberOfWiresLibrary)() = nullptr;
    int (*GetWireLibraryID)(int index) = nullptr;
    int (*GetMaxillaWiresSize)(int library) = nullptr;
    int (*GetMaxillaWireID)(int library, int index) = nullptr;
    const char* (*GetMaxillaWireName)(int library, int wire) = nullptr;
    int (*GetMaxillaWirePointsSize)(int library, int wire) = nullptr;
    void (*GetMaxillaWirePoints)(int library, int wire, int index, float* x, float* y,
                                 float* z) = nullptr;
    int (*GetMandibleWiresSize)(int library) = nullptr;
    int (*GetMandibleWireID)(int library, int index) = nullptr;
    const char* (*GetMandibleWireName)(int library, int wire) = nullptr;
    int (*GetMandibleWirePointsSize)(int library, int wire) = nullptr;
    void (*GetMandibleWirePoints)(int library, int wire, int index, float* x, float* y,
                                  float* z) = nullptr;
    int (*GetAcceptWireByWireLibrary)(int wire) = nullptr;
};

void SetWireCatalog(const WireCatalogFunctions& functions);
const WireCatalogFunctions& GetWireCatalog();
// Loads the library from the folder; false (and nothing installed) when it is missing.
bool LoadWireCatalog(const QString& folder);

int GetNumberOfWiresLibrary();
int GetWireLibraryID(int index);
int GetMaxillaWiresSize(int library);
int GetMaxillaWireID(int library, int index);
const char* GetMaxillaWireName(int library, int wire);
int GetMaxillaWirePointsSize(int library, int wire);
void GetMaxillaWirePoints(int library, int wire, int index, float* x, float* y, float* z);
int GetMandibleWiresSize(int library);
int GetMandibleWireID(int library, int index);
const char* GetMandibleWireName(int library, int wire);
int GetMandibleWirePointsSize(int library, int wire);
void GetMandibleWirePoints(int library, int wire, int index, float* x, float* y, float* z);
int GetAcceptWireByWireLibrary(int wire);

} // namespace Arches
} // namespace Mivo
