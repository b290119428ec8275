/*
 * Forwards motion catalogue calls through one table of function pointers shared by the whole
 * program. SetMotionCatalog fills the table, and each wrapper tests its own entry before calling
 * it, so a catalogue may provide just some of the functions. A missing entry gives 0, false or
 * null, or leaves the output arguments untouched. Calls made before the table is set therefore
 * behave like calls to an empty catalogue.
 */
#include "brackets/motioncatalog.h"

namespace Mivo {
namespace Brackets {

namespace {
// A local static is constructed on first use, so the table is ready even when another source file
// needs it during its own static initialisation.
MotionCatalogFunctions& MotionTable()
{
    static MotionCatalogFunctions table;
    return table;
}
} // namespace

// Replaces the whole table rather than merging: an entry that is null in functions also clears the
// one set before. The table is a copy, so the caller's object may go away, but the functions it
// points to must stay loaded.
void SetMotionCatalog(const MotionCatalogFunctions& functions)
{
    MotionTable() = functions;
}
// The reference is to the live table, so it shows a later SetMotionCatalog too.
const MotionCatalogFunctions& GetMotionCatalog()
{
    return MotionTable();
}

int GetNumberOfMotionLibrary()
{
    return MotionTable().GetNumberOfMotionLibrary ? MotionTable().GetNumberOfMotionLibrary() : 0;
}
bool GetAvalibleMotion(int library, int length, int variant, int right, int upper)
{
    return MotionTable().GetAvalibleMotion
               ? MotionTable().GetAvalibleMotion(library, length, variant, right, upper)
               : false;
}
const char* GetMotionLengthName(int library, int length, int variant, int right, int upper)
{
    return MotionTable().GetMotionLengthName
               ? MotionTable().GetMotionLengthName(library, length, variant, right, upper)
               : nullptr;
}
// Null when the entry is missing, so callers must test the result before using it as text.
const char* GetMotionCatalogNr(int library, int length, int variant, int right, int upper)
{
    return MotionTable().GetMotionCatalogNr
               ? MotionTable().GetMotionCatalogNr(library, length, variant, right, upper)
               : nullptr;
}
const char* GetMotionCatalogNrAdditonalInfo(int library, int length, int variant, int right, int upper)
{
    return MotionTable().GetMotionCatalogNrAdditonalInfo
               ? MotionTable().GetMotionCatalogNrAdditonalInfo(library, length, variant, right, upper)
               : nullptr;
}
// A result of 0 makes Motion::BuildHeadMesh return null without asking for a vertex.
int GetNumberOfVerticesForHead(int library, int length, int variant, int right, int upper)
{
    return MotionTable().GetNumberOfVerticesForHead
               ? MotionTable().GetNumberOfVerticesForHead(library, length, variant, right, upper)
               : 0;
}
int GetNumberOfFaceForHead(int library, int length, int variant, int right, int upper)
{
    return MotionTable().GetNumberOfFaceForHead
               ? MotionTable().GetNumberOfFaceForHead(library, length, variant, right, upper)
               : 0;
}
// Without the entry x, y and z keep the caller's values, so they must be initialised before the
// call; BuildHeadMesh starts them at 0.
void GetVerticeForHeadAtIndex(int library, int length, int variant, int right, int upper, int index, float* x,
                              float* y, float* z)
{
    if (MotionTable().GetVerticeForHeadAtIndex)
        MotionTable().GetVerticeForHeadAtIndex(library, length, variant, right, upper, index, x, y, z);
}
// The same rule holds for a, b and c, which BuildHeadMesh starts at -1 so that an unfilled face is
// recognised as invalid.
void GetFaceForHeadAtIndex(int library, int length, int variant, int right, int upper, int index, int* a,
                           int* b, int* c)
{
    if (MotionTable().GetFaceForHeadAtIndex)
        MotionTable().GetFaceForHeadAtIndex(library, length, variant, right, upper, index, a, b, c);
}
int GetNumberOfCriticalPointsForHead(int library, int length, int variant, int right, int upper)
{
    return MotionTable().GetNumberOfCriticalPointsForHead
               ? MotionTable().GetNumberOfCriticalPointsForHead(library, length, variant, right, upper)
               : 0;
}
// With 0 the loop in Motion::GetArmCriticalPoints does not run and its list stays empty.
int GetNumberOfCriticalPointsForArm(int library, int length, int variant, int right, int upper)
{
    return MotionTable().GetNumberOfCriticalPointsForArm
               ? MotionTable().GetNumberOfCriticalPointsForArm(library, length, variant, right, upper)
               : 0;
}
void GetCriticalPointsForHeadAtIndex(int library, int length, int variant, int right, int upper, int index,
                                     float* x, float* y, float* z)
{
    if (MotionTable().GetCriticalPointsForHeadAtIndex)
        MotionTable().GetCriticalPointsForHeadAtIndex(library, length, variant, right, upper, index, x, y, z);
}
void GetCriticalPointsForArmAtIndex(int library, int length, int variant, int right, int upper, int index,
                                    float* x, float* y, float* z)
{
    if (MotionTable().GetCriticalPointsForArmAtIndex)
        MotionTable().GetCriticalPointsForArmAtIndex(library, length, variant, right, upper, index, x, y, z);
}
// Draws nothing when the catalogue has no head renderer; the arm has its own entry and may still
// be drawn.
void OGLRenderHead(int library, int length, int variant, int right, int upper)
{
    if (MotionTable().OGLRenderHead)
        MotionTable().OGLRenderHead(library, length, variant, right, upper);
}
void OGLRenderArm(int library, int length, int variant, int right, int upper)
{
    if (MotionTable().OGLRenderArm)
        MotionTable().OGLRenderArm(library, length, variant, right, upper);
}

} // namespace Brackets
} // namespace Mivo
