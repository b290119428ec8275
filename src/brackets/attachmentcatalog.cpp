#include "brackets/attachmentcatalog.h"

namespace Mivo {
namespace Brackets {

namespace {
AttachmentCatalogFunctions& Table()
{
    static AttachmentCatalogFunctions table;
    return table;
}
} // namespace

void SetAttachmentCatalog(const AttachmentCatalogFunctions& functions)
{
    Table() = functions;
}
const AttachmentCatalogFunctions& GetAttachmentCatalog()
{
    return Table();
}

int A_GetNumberOfLibrary()
{
    return Table().A_GetNumberOfLibrary ? Table().A_GetNumberOfLibrary() : 0;
}
int A_GetLibraryID(int index)
{
    return Table().A_GetLibraryID ? Table().A_GetLibraryID(index) : 0;
}
int A_GetType(int library)
{
    return Table().A_GetType ? Table().A_GetType(library) : 0;
}
const char* A_GetImage(int library)
{
    return Table().A_GetImage ? Table().A_GetImage(library) : nullptr;
}
int A_GetNumberOfAttachments(int library)
{
    return Table().A_GetNumberOfAttachments ? Table().A_GetNumberOfAttachments(library) : 0;
}
const int* A_GetSizes(int library)
{
    return Table().A_GetSizes ? Table().A_GetSizes(library) : nullptr;
}
const char* const* A_GetNames(int library)
{
    return Table().A_GetNames ? Table().A_GetNames(library) : nullptr;
}
int A_GetNOBP(int library, int attachment)
{
    return Table().A_GetNOBP ? Table().A_GetNOBP(library, attachment) : 0;
}
int A_GetNOBF(int library, int attachment)
{
    return Table().A_GetNOBF ? Table().A_GetNOBF(library, attachment) : 0;
}
void A_GetBP(int library, int attachment, int index, float* x, float* y, float* z)
{
    if (Table().A_GetBP)
        Table().A_GetBP(library, attachment, index, x, y, z);
}
void A_GetBF(int library, int attachment, int index, int* a, int* b, int* c)
{
    if (Table().A_GetBF)
        Table().A_GetBF(library, attachment, index, a, b, c);
}
int A_GetNOCP(int library, int attachment)
{
    return Table().A_GetNOCP ? Table().A_GetNOCP(library, attachment) : 0;
}
void A_GetCP(int library, int attachment, int index, float* x, float* y, float* z)
{
    if (Table().A_GetCP)
        Table().A_GetCP(library, attachment, index, x, y, z);
}

} // namespace Brackets
} // namespace Mivo
