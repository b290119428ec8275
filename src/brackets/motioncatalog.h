#pragma once

class QString;

namespace Mivo {
namespace Brackets {

// Entry points of the motion-appliance catalogue library, loaded at start. Every call but
// the first takes one selection: the library (its index), the appliance length (12..34),
// the variant, the side (right when non-zero) and the jaw (upper when non-zero). Null
// entries (no library) make the wrappers answer 0, false or a null text and write
// nothing, so the motion appliances stay off.
struct MotionCatalogFunctions
{
    int (*GetNumberOfMotionLibrary)() = nullptr;
    bool (*GetAvalibleMotion)(int library, int length, int variant, int right, int upper) = nullptr;
    const char* (*GetMotionLengthName)(int library, int length, int variant, int right, int upper) = nullptr;
    const char* (*GetMotionCatalogNr)(int library, int length, int variant, int right, int upper) = nullptr;
    const char* (*GetMotionCatalogNrAdditonalInfo)(int library, int length, int variant, int right,
                                                   int upper) = nullptr;
    int (*GetNumberOfVerticesForHead)(int library, int length, int variant, int right, int upper) = nullptr;
    int (*GetNumberOfFaceForHead)(int library, int length, int variant, int right, int upper) = nullptr;
    void (*GetVerticeForHeadAtIndex)(int library, int length, int variant, int right, int upper, int index,
                                     float* x, float* y, float* z) = nullptr;
    void (*GetFaceForHeadAtIndex)(int library, int length, int variant, int right, int upper, int index,
                                  int* a, int* b, int* c) = nullptr;
    int (*GetNumberOfCriticalPointsForHead)(int library, int length, int variant, int right,
                                            int upper) = nullptr;
    int (*GetNumberOfCriticalPointsForArm)(int library, int length, int variant, int right,
                                           int upper) = nullptr;
    void (*GetCriticalPointsForHeadAtIndex)(int library, int length, int variant, int right, int upper,
                                            int index, float* x, float* y, float* z) = nullptr;
    void (*GetCriticalPointsForArmAtIndex)(int library, int length, int variant, int right, int upper,
                                           int index, float* x, float* y, float* z) = nullptr;
    void (*OGLRenderHead)(int library, int length, int variant, int right, int upper) = nullptr;
    void (*OGLRenderArm)(int library, int length, int variant, int right, int upper) = nullptr;
};

// Installs the entry points (tests install their own catalogue this way).
void SetMotionCatalog(const MotionCatalogFunctions& functions);
const MotionCatalogFunctions& GetMotionCatalog();
// Loads the library from the folder and installs its entry points; false (and nothing
// installed) when the module or one of its exports is missing.
bool LoadMotionCatalog(const QString& folder);

// The calls of the appliance code, named after the exports.
int GetNumberOfMotionLibrary();
bool GetAvalibleMotion(int library, int length, int variant, int right, int upper);
const char* GetMotionLengthName(int library, int length, int variant, int right, int upper);
const char* GetMotionCatalogNr(int library, int length, int variant, int right, int upper);
const char* GetMotionCatalogNrAdditonalInfo(int library, int length, int variant, int right, int upper);
int GetNumberOfVerticesForHead(int library, int length, int variant, int right, int upper);
int GetNumberOfFaceForHead(int library, int length, int variant, int right, int upper);
void GetVerticeForHeadAtIndex(int library, int length, int variant, int right, int upper, int index, float* x,
                              float* y, float* z);
void GetFaceForHeadAtIndex(int library, int length, int variant, int right, int upper, int index, int* a,
                           int* b, int* c);
int GetNumberOfCriticalPointsForHead(int library, int length, int variant, int right, int upper);
int GetNumberOfCriticalPointsForArm(int library, int length, int variant, int right, int upper);
void GetCriticalPointsForHeadAtIndex(int library, int length, int variant, int right, int upper, int index,
                                     float* x, float* y, float* z);
void GetCriticalPointsForArmAtIndex(int library, int length, int variant, int right, int upper, int index,
                                    float* x, float* y, float* z);
void OGLRenderHead(int library, int length, int variant, int right, int upper);
void OGLRenderArm(int library, int length, int variant, int right, int upper);

} // namespace Brackets
} // namespace Mivo
