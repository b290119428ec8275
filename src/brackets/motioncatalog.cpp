#include "brackets/motioncatalog.h"

namespace Mivo {
namespace Brackets {

namespace {
MotionCatalogFunctions& Table()
{
    static MotionCatalogFunctions table;
    return table;
}
} // namespace

void SetMotionCatalog(const MotionCatalogFunctions& functions)
{
    Table() = functions;
}
const MotionCatalogFunctions& GetMotionCatalog()
{
    return Table();
}

int GetNumberOfMotionLibrary()
{
    return Table().GetNumberOfMotionLibrary ? Table().GetNumberOfMotionLibrary() : 0;
}
bool GetAvalibleMotion(int library, int length, int variant, int right, int upper)
{
    return Table().GetAvalibleMotion ? Table().GetAvalibleMotion(library, length, variant, right, upper)
                                     : false;
}
const char* GetMotionLengthName(int library, int length, int variant, int right, int upper)
{
    return Table().GetMotionLengthName ? Table().GetMotionLengthName(library, length, variant, right, upper)
                                       : nullptr;
}
const char* GetMotionCatalogNr(int library, int length, int variant, int right, int upper)
{
    return Table().GetMotionCatalogNr ? Table().GetMotionCatalogNr(library, length, variant, right, upper)
                                      : nullptr;
}
const char* GetMotionCatalogNrAdditonalInfo(int library, int length, int variant, int right, int upper)
{
    return Table().GetMotionCatalogNrAdditonalInfo
               ? Table().GetMotionCatalogNrAdditonalInfo(library, length, variant, right, upper)
               : nullptr;
}
int GetNumberOfVerticesForHead(int library, int length, int variant, int right, int upper)
{
    return Table().GetNumberOfVerticesForHead
               ? Table().GetNumberOfVerticesForHead(library, length, variant, right, upper)
               : 0;
}
int GetNumberOfFaceForHead(int library, int length, int variant, int right, int upper)
{
    return Table().GetNumberOfFaceForHead
               ? Table().GetNumberOfFaceForHead(library, length, variant, right, upper)
               : 0;
}
void GetVerticeForHeadAtIndex(int library, int length, int variant, int right, int upper, int index, float* x,
                              float* y, float* z)
{
    if (Table().GetVerticeForHeadAtIndex)
        Table().GetVerticeForHeadAtIndex(library, length, variant, right, upper, index, x, y, z);
}
void GetFaceForHeadAtIndex(int library, int length, int variant, int right, int upper, int index, int* a,
                           int* b, int* c)
{
    if (Table().GetFaceForHeadAtIndex)
        Table().GetFaceForHeadAtIndex(library, length, variant, right, upper, index, a, b, c);
}
int GetNumberOfCriticalPointsForHead(int library, int length, int variant, int right, int upper)
{
    return Table().GetNumberOfCriticalPointsForHead
               ? Table().GetNumberOfCriticalPointsForHead(library, length, variant, right, upper)
               : 0;
}
int GetNumberOfCriticalPointsForArm(int library, int length, int variant, int right, int upper)
{
    return Table().GetNumberOfCriticalPointsForArm
               ? Table().GetNumberOfCriticalPointsForArm(library, length, variant, right, upper)
               : 0;
}
void GetCriticalPointsForHeadAtIndex(int library, int length, int variant, int right, int upper, int index,
                                     float* x, float* y, float* z)
{
    if (Table().GetCriticalPointsForHeadAtIndex)
        Table().GetCriticalPointsForHeadAtIndex(library, length, variant, right, upper, index, x, y, z);
}
void GetCriticalPointsForArmAtIndex(int library, int length, int variant, int right, int upper, int index,
                                    float* x, float* y, float* z)
{
    if (Table().GetCriticalPointsForArmAtIndex)
        Table().GetCriticalPointsForArmAtIndex(library, length, variant, right, upper, index, x, y, z);
}
void OGLRenderHead(int library, int length, int variant, int right, int upper)
{
    if (Table().OGLRenderHead)
        Table().OGLRenderHead(library, length, variant, right, upper);
}
void OGLRenderArm(int library, int length, int variant, int right, int upper)
{
    if (Table().OGLRenderArm)
        Table().OGLRenderArm(library, length, variant, right, upper);
}

} // namespace Brackets
} // namespace Mivo
