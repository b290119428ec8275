/*
 * Holds the one table of attachment catalogue functions and forwards each query to its entry. An
 * entry that is null makes its wrapper answer 0 or a null pointer, or leave the output arguments
 * alone, so callers need not ask first whether a catalogue is installed.
 */
#include "brackets/attachmentcatalog.h"

namespace Mivo {
namespace Brackets {

namespace {
// Built on first use, which makes it independent of the order in which other files' statics are
// initialised.
AttachmentCatalogFunctions& AttachmentTable()
{
    static AttachmentCatalogFunctions table;
    return table;
}
} // namespace

void SetAttachmentCatalog(const AttachmentCatalogFunctions& functions)
{
    // The whole table is overwritten, so entries that are null in the new one do not keep their
    // former function.
    AttachmentTable() = functions;
}
const AttachmentCatalogFunctions& GetAttachmentCatalog()
{
    return AttachmentTable();
}

int A_GetNumberOfLibrary()
{
    return AttachmentTable().A_GetNumberOfLibrary ? AttachmentTable().A_GetNumberOfLibrary() : 0;
}
int A_GetLibraryID(int index)
{
    return AttachmentTable().A_GetLibraryID ? AttachmentTable().A_GetLibraryID(index) : 0;
}
int A_GetType(int library)
{
    return AttachmentTable().A_GetType ? AttachmentTable().A_GetType(library) : 0;
}
const char* A_GetImage(int library)
{
    return AttachmentTable().A_GetImage ? AttachmentTable().A_GetImage(library) : nullptr;
}
int A_GetNumberOfAttachments(int library)
{
    // A missing entry gives 0, so a loop over a library's attachments makes no pass.
    return AttachmentTable().A_GetNumberOfAttachments ? AttachmentTable().A_GetNumberOfAttachments(library)
                                                      : 0;
}
const int* A_GetSizes(int library)
{
    // The pointer is passed on as the catalogue gives it, without a length, and is null when the
    // entry is missing; test it before indexing.
    return AttachmentTable().A_GetSizes ? AttachmentTable().A_GetSizes(library) : nullptr;
}
const char* const* A_GetNames(int library)
{
    return AttachmentTable().A_GetNames ? AttachmentTable().A_GetNames(library) : nullptr;
}
int A_GetNOBP(int library, int attachment)
{
    return AttachmentTable().A_GetNOBP ? AttachmentTable().A_GetNOBP(library, attachment) : 0;
}
int A_GetNOBF(int library, int attachment)
{
    return AttachmentTable().A_GetNOBF ? AttachmentTable().A_GetNOBF(library, attachment) : 0;
}
void A_GetBP(int library, int attachment, int index, float* x, float* y, float* z)
{
    // Without the entry nothing is written to x, y and z, so they keep what the caller put there.
    if (AttachmentTable().A_GetBP)
        AttachmentTable().A_GetBP(library, attachment, index, x, y, z);
}
void A_GetBF(int library, int attachment, int index, int* a, int* b, int* c)
{
    // The same holds for the three integers: they are only written when the entry exists.
    if (AttachmentTable().A_GetBF)
        AttachmentTable().A_GetBF(library, attachment, index, a, b, c);
}
int A_GetNOCP(int library, int attachment)
{
    return AttachmentTable().A_GetNOCP ? AttachmentTable().A_GetNOCP(library, attachment) : 0;
}
void A_GetCP(int library, int attachment, int index, float* x, float* y, float* z)
{
    if (AttachmentTable().A_GetCP)
        AttachmentTable().A_GetCP(library, attachment, index, x, y, z);
}

} // namespace Brackets
} // namespace Mivo
