#pragma once

class QString;

namespace Mivo {
namespace Brackets {

// Entry points of the attachment catalogue library, loaded at start. A library is named by
// its id, an attachment by its index in the library, which is also its size code. Null
// entries (no library) make the wrappers answer 0 or null and write nothing, so the
// attachment features stay off.
struct AttachmentCatalogFunctions
{
    int (*A_GetNumberOfLibrary)() = nullptr;
    int (*A_GetLibraryID)(int index) = nullptr;
    // 0 classic, 1 recessed, 2 other.
    int (*A_GetType)(int library) = nullptr;
    // The library's picture: a PNG file in Base64.
    const char* (*A_GetImage)(int library) = nullptr;
    int (*A_GetNumberOfAttachments)(int library) = nullptr;
    // Both arrays hold exactly A_GetNumberOfAttachments entries; the names are UTF-8.
    const int* (*A_GetSizes)(int library) = nullptr;
    const char* const* (*A_GetNames)(int library) = nullptr;
    int (*A_GetNOBP)(int library, int attachment) = nullptr;
    int (*A_GetNOBF)(int library, int attachment) = nullptr;
    void (*A_GetBP)(int library, int attachment, int index, float* x, float* y, float* z) = nullptr;
    void (*A_GetBF)(int library, int attachment, int index, int* a, int* b, int* c) = nullptr;
    int (*A_GetNOCP)(int library, int attachment) = nullptr;
    void (*A_GetCP)(int library, int attachment, int index, float* x, float* y, float* z) = nullptr;
};

// Installs the entry points (tests install their own catalogue this way).
void SetAttachmentCatalog(const AttachmentCatalogFunctions& functions);
const AttachmentCatalogFunctions& GetAttachmentCatalog();
// Loads the library from the folder and installs its entry points; false (and nothing
// installed) when the module or one of its exports is missing.
bool LoadAttachmentCatalog(const QString& folder);

// The calls of the attachment code, named after the exports.
int A_GetNumberOfLibrary();
int A_GetLibraryID(int index);
int A_GetType(int library);
const char* A_GetImage(int library);
int A_GetNumberOfAttachments(int library);
const int* A_GetSizes(int library);
const char* const* A_GetNames(int library);
int A_GetNOBP(int library, int attachment);
int A_GetNOBF(int library, int attachment);
void A_GetBP(int library, int attachment, int index, float* x, float* y, float* z);
void A_GetBF(int library, int attachment, int index, int* a, int* b, int* c);
int A_GetNOCP(int library, int attachment);
void A_GetCP(int library, int attachment, int index, float* x, float* y, float* z);

} // namespace Brackets
} // namespace Mivo
